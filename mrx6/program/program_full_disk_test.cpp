// MRX6's outputs on a full disk, as the program starts them on the transfer form's job of three straight
// ducts: each output made once, then its disk filled to the last byte and the output made again. The user
// is told in the interface's language which file could not be written and why (the disk is full); the
// file made before stands whole, no temporary is left beside it, and the job database is as it was. A
// hand-over that fails so takes its half-filled folder with it and flags no item.
#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "mrx6/cadlink/csv_forms.h"
#include "mrx6/cadlink/csv_select.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/mrx4_select_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/forms/select_datamain_f.h"
#include "mrx6/forms/tovan_f.h"
#include "mrx6/handover/dxf_name_f.h"
#include "mrx6/handover/nest_items.h"
#include "mrx6/handover/nest_transfer.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/transfer_form_fixture.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/transfers/mrx4_select.h"
#include "mrx6/transfers/transfer_state.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/test_mounts.h"
#include "platform/files/text_file.h"
#include "platform/process/testing/path_first.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

class FullDiskTest : public testing::TransferFormTest {
 protected:
  void SetUp() override {
    TransferFormTest::SetUp();
    suite.emplace(MRX6_PROGRAM_FOLDER);  // the suite's folder on PATH, MRX6's shipped files beside it
    old_home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    setenv("HOME", (home / "user").c_str(), 1);
  }
  void TearDown() override {
    disk.reset();
    setenv("HOME", old_home.c_str(), 1);
    suite.reset();
    TransferFormTest::TearDown();
  }

  // `folder` on a small disk of its own, with what it held copied onto it; false where none can be mounted.
  bool Own_Disk(const fs::path& folder, std::uintmax_t bytes = 1u << 20) {
    const fs::path aside = home / ".aside";
    fs::remove_all(aside);
    if (fs::exists(folder)) fs::rename(folder, aside);
    disk.emplace(folder, bytes);
    if (fs::exists(aside)) {
      for (const auto& entry : fs::directory_iterator(aside))
        fs::copy(entry.path(), folder / entry.path().filename(), fs::copy_options::recursive);
      fs::remove_all(aside);
    }
    return disk->Mounted();
  }
  // The disk under `folder` filled to the last `leave` blocks of 4 KiB.
  static void Fill(const fs::path& folder, unsigned long leave = 0) {
    const std::string block(4096, 'f');
    for (;;) {
      struct statvfs st {};
      ::statvfs(folder.c_str(), &st);
      if (st.f_bavail * st.f_frsize <= leave * 4096) return;
      try {
        vb::Append_File_Flushed(folder / ".filler", block);
      } catch (const vb::FileError&) {
        return;
      }
    }
  }
  static std::string Full(const fs::path& file, bool english = false) {
    return english ? "The disk is full: " + file.string() + " cannot be written."
                   : "ディスクに空きがないため " + file.string() + " に書き込めません。";
  }
  // No temporary a swap builds is left in `folder`.
  static void Expect_No_Temporary(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      EXPECT_FALSE(entry.path().filename().string().ends_with(".new")) << entry.path();
  }
  static std::string Jobs_And_Flags() {
    return Data_Con.Scalar("SELECT group_concat(入力ＩＤ || ':' || 数量 || ':' || IFNULL(ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ, 0)) FROM Data_角_単体設定")
        .AsString("");
  }

  std::optional<vb::testing::Small_Disk> disk;
  std::string old_home;
  std::optional<vb::testing::Path_First> suite;
};

#define REQUIRE_DISK(folder)                                                   \
  if (!Own_Disk(folder)) GTEST_SKIP() << "no small disk can be mounted here"

TEST_F(FullDiskTest, TheLineDataOnAFullDiskIsToldWithItsCauseAndTheOldFileStays) {
  // 直管.dat stands on a disk of its own through a link, the home folder's name for it.
  REQUIRE_DISK(home / "disk");
  const fs::path file = home / "disk" / "直管.dat";
  vb::WriteFileBytes(file, "");
  fs::create_symlink(file, home / "直管.dat");
  Start_F->CB_Purazuma.UserClick();
  dialogs.Answer(vb::vbOK, "直管ラインのデータを作成しました。", "確認");
  SelectNest_F->Command1.UserClick();
  const std::string before = vb::ReadFileBytes(file);
  ASSERT_FALSE(before.empty());
  const std::string jobs = Jobs_And_Flags();

  Fill(home / "disk");
  dialogs.Answer(vb::vbOK, "直管ラインのデータを作成できません。\r" + Full(file), "直管ラインエラー");
  SelectNest_F->Command1.UserClick();
  EXPECT_EQ(vb::ReadFileBytes(file), before);
  EXPECT_TRUE(fs::is_symlink(home / "直管.dat"));
  Expect_No_Temporary(home / "disk");
  EXPECT_EQ(Jobs_And_Flags(), jobs);
}

TEST_F(FullDiskTest, TheDXFDrawingOnAFullDiskIsToldWithItsCauseAndTheOldOneStays) {
  REQUIRE_DISK(home / "DXF");
  const fs::path file = home / "DXF" / "DXFLink.dxf";
  Start_F->CB_Purazuma.UserClick();
  SelectNest_F->TB_SavePath.Text = "物件B";
  SelectNest_F->CB_DXF.UserClick();
  dialogs.Answer(vb::vbOK, "DXF出力終了");
  DXF_Name_F->CB_DXF_Make.UserClick();
  const std::string before = vb::ReadFileBytes(file);
  // The items sent again, onto a full disk.
  vb::Unload(*DXF_Name_F);
  vb::Unload(*SelectNest_F);
  Data_Con.Execute("UPDATE Data_角_単体設定 SET ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = 0");
  Fill(home / "DXF");
  Start_F->CB_Purazuma.UserClick();
  SelectNest_F->TB_SavePath.Text = "物件B";
  // The work folder of the same name is developed into again.
  dialogs.Answer(vb::vbYes, "同じ名称のﾌｫﾙﾀﾞがあります。上書きしても良いですか？", "ﾃﾞｰﾀ確認");
  SelectNest_F->CB_DXF.UserClick();
  dialogs.Answer(vb::vbOK, "DXFファイルを作成できませんでした。\r" + Full(file), "DXF出力エラー");
  DXF_Name_F->CB_DXF_Make.UserClick();
  EXPECT_EQ(vb::ReadFileBytes(file), before);
  Expect_No_Temporary(home / "DXF");
}

TEST_F(FullDiskTest, TheTakeoffOnAFullDiskIsToldWithItsCauseInTheUsersLanguage) {
  const fs::path folder = home / "user" / "Documents" / "TovanData";
  fs::create_directories(folder);
  REQUIRE_DISK(folder);
  const fs::path file = folder / "第一工場.txt";
  const auto send = [&] {
    Start_F->CB_Tovan.UserClick();
    Select_DataMain->List_Data.SetSelected(0, true);
    Select_DataMain->CB_Select.UserClick();
    Tovan_F->TB_FileName.Text = "第一工場";
    Tovan_F->CB_Send.UserClick();
    vb::Unload(*Tovan_F);
    vb::Unload(*Select_DataMain);
  };
  dialogs.Answer(vb::vbOK, "転送終了しました。", "確認");
  send();
  const std::string before = vb::ReadFileBytes(file);
  Fill(folder);
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Japanese");
    UI_Language = english ? "英語" : "日本語";
    dialogs.Answer(vb::vbOK, (english ? "The items could not be transferred.\r" : "転送できませんでした。\r") + Full(file, english),
                   english ? "Transfer error" : "転送エラー");
    send();
    EXPECT_EQ(vb::ReadFileBytes(file), before);
    Expect_No_Temporary(folder);
  }
  UI_Language = "日本語";
}

TEST_F(FullDiskTest, TheReportOnAFullDiskIsToldWithItsCauseAndTheOldWorkbookStays) {
  const auto make = [] {
    Start_F->Command1.UserClick();
    for (int16_t i = 0; i <= 11; ++i) Print_F->CBox_Print[i].Value = i == 0 ? vb::vbChecked : vb::vbUnchecked;
    Print_F->CB_Make.UserClick();
    vb::Unload(*Print_F);
  };
  dialogs.Answer(vb::vbOK, std::nullopt, "確認");
  make();
  fs::path book;
  for (const auto& entry : fs::directory_iterator(Data_Folder))
    if (entry.path().extension() == ".xlsx") book = entry.path();
  ASSERT_FALSE(book.empty());
  const std::string before = vb::ReadFileBytes(book);
  // The workbook stands on a disk of its own through a link, the data folder's name for it; the job
  // database stays where it is.
  REQUIRE_DISK(home / "disk");
  const fs::path on_disk = home / "disk" / book.filename();
  fs::copy_file(book, on_disk);
  fs::remove(book);
  fs::create_symlink(on_disk, book);
  const fs::path folder = home / "disk";
  const std::string jobs = Jobs_And_Flags();
  Fill(folder);
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Japanese");
    UI_Language = english ? "英語" : "日本語";
    dialogs.Answer(vb::vbOK,
                   (english ? "The report workbook could not be saved.\r" : "帳票を保存できませんでした。\r") + Full(book, english),
                   english ? "Print error" : "印刷エラー");
    make();
    EXPECT_EQ(vb::ReadFileBytes(on_disk), before);
    EXPECT_TRUE(fs::is_symlink(book));
    for (const fs::path& f : {folder, fs::path(Data_Folder)})
      for (const auto& entry : fs::directory_iterator(f))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".~save.")) << entry.path();
  }
  UI_Language = "日本語";
  EXPECT_EQ(Jobs_And_Flags(), jobs);
}

// The report menu with the job database on the full disk too: the menu's own write of the job's dates is
// refused first, and so is the make's write of the dates the user chose when they differ from those
// stored. Each is told as the database's failure with its cause, in the user's language; the make then
// builds nothing (with the dates as stored it goes on and is told the workbook's failure), the workbook
// before stays, and the job database is as it was, whole.
TEST_F(FullDiskTest, TheReportMenuWithTheJobDatabaseOnAFullDiskTellsTheDatabasesCause) {
  const auto make = [](bool all_dates) {
    Start_F->Command1.UserClick();
    for (int16_t i = 0; i <= 11; ++i) Print_F->CBox_Print[i].Value = i == 0 ? vb::vbChecked : vb::vbUnchecked;
    if (!all_dates) Print_F->CB_CKOnOFF[1].UserClick();  // every date unticked
    Print_F->CB_Make.UserClick();
    vb::Unload(*Print_F);
  };
  dialogs.Answer(vb::vbOK, std::nullopt, "確認");
  make(true);
  fs::path book;
  for (const auto& entry : fs::directory_iterator(Data_Folder))
    if (entry.path().extension() == ".xlsx") book = entry.path();
  ASSERT_FALSE(book.empty());
  const std::string before = vb::ReadFileBytes(book);
  // The workbook and the job database stand on a disk of their own through links, the data folder's names
  // for them; the program's connection is opened again through its link.
  REQUIRE_DISK(home / "disk");
  const fs::path folder = home / "disk";
  const fs::path data = fs::path(Data_Folder) / "Data.mdb";
  Data_Con.Close();
  for (const fs::path& file : {book, data}) {
    fs::copy_file(file, folder / file.filename());
    fs::remove(file);
    fs::create_symlink(folder / file.filename(), file);
  }
  Data_Con.Open(data);
  const auto dates = [] {
    return Data_Con.Scalar("SELECT group_concat(日付 || ':' || 日付フラグ) FROM 印刷_フラグ").AsString("") + "/" +
           Data_Con.Scalar("SELECT count(*) FROM 印刷_日付").AsString("");
  };
  const std::string jobs = Jobs_And_Flags(), printed = dates();
  Fill(folder);
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Japanese");
    UI_Language = english ? "英語" : "日本語";
    // The database is named where it stands, at the end of its link.
    const auto database_full = [&] {
      dialogs.Answer(vb::vbOK, Full(folder / "Data.mdb", english), english ? "Database error" : "データベースエラー");
    };
    database_full();
    dialogs.Answer(vb::vbOK,
                   (english ? "The report workbook could not be saved.\r" : "帳票を保存できませんでした。\r") + Full(book, english),
                   english ? "Print error" : "印刷エラー");
    make(true);
    database_full();
    database_full();
    make(false);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(vb::ReadFileBytes(folder / book.filename()), before);
    for (const fs::path& f : {folder, fs::path(Data_Folder)})
      for (const auto& entry : fs::directory_iterator(f))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".~save.")) << entry.path();
  }
  UI_Language = "日本語";
  EXPECT_EQ(Jobs_And_Flags(), jobs);
  EXPECT_EQ(dates(), printed);
  EXPECT_EQ(Data_Con.Scalar("PRAGMA quick_check").AsString(), "ok");
}

TEST_F(FullDiskTest, TheCSVOnAFullDiskIsToldWithItsCauseAndTheOldFileStays) {
  const fs::path folder = home / "CSV";
  fs::create_directories(folder);
  REQUIRE_DISK(folder);
  const fs::path file = folder / "CSVIta.csv";
  const auto csv = [] {
    Start_F->CB_CSV.UserClick();
    CSV_Main_F->CB_Select.UserClick();
    CSV_Select_Form& f = *Select_CSV_Ita_F;
    for (int16_t i = 0; i < f.List_Data.ListCount(); ++i) f.List_Data.SetSelected(i, true);
    f.CB_Select.UserClick();
    if (Select_CSV_Ita_F.IsLoaded()) vb::Unload(*Select_CSV_Ita_F);
    if (CSV_Main_F.IsLoaded()) vb::Unload(*CSV_Main_F);
  };
  dialogs.Answer(vb::vbOK);  // written
  csv();
  const std::string before = vb::ReadFileBytes(file);
  Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET W1 = 650 WHERE 入力ＩＤ = ?", {ids[0]});
  Fill(folder);
  dialogs.Answer(vb::vbOK, "CSVファイルを出力できませんでした。\r" + Full(file), "CSV出力エラー");
  csv();
  EXPECT_EQ(vb::ReadFileBytes(file), before);
  Expect_No_Temporary(folder);
}

// The hand-over to Ruza on a full NESTData: Ruza keeps the hand-over before, whole; the new folder does not
// stay; no item is flagged.
TEST_F(FullDiskTest, AHandoverOnAFullDiskIsToldWithItsCauseAndLeavesRuzaTheOneBefore) {
  const auto select_all = [this] {
    Nest_Item_List.clear();
    for (double id : ids) Nest_Item_List.push_back({id, -1, 1, "0.5"});
    Nest_Item_LastKaku = Nest_Item_LastMaru = Nest_Item_Last = static_cast<int32_t>(ids.size()) - 1;
  };
  select_all();
  ASSERT_TRUE(Nest_Items_Handover());
  NestFlag_Set(2);
  const fs::path root = home / "NESTData";
  REQUIRE_DISK(root);
  const std::string pointer = vb::ReadFileBytes(home / "NestPath.dat");
  const std::string coordinates = vb::ReadFileBytes(root / "1" / "座標.dat");
  const std::string jobs = Jobs_And_Flags();
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Japanese");
    UI_Language = english ? "英語" : "日本語";
    // Room for the counter and the folder's first small files, none for the coordinates.
    Fill(root, 2);
    select_all();
    dialogs.Answer(vb::vbOK, std::nullopt, english ? "Transfer error" : "転送エラー");
    EXPECT_FALSE(Nest_Items_Handover());
    const std::string told = dialogs.Transcript().back().prompt;
    EXPECT_NE(told.find(english ? "The items were not handed over to Ruza" : "Ruzaへの転送ができませんでした"), std::string::npos)
        << told;
    EXPECT_NE(told.find(english ? "The disk is full: " + root.string() : "ディスクに空きがないため " + root.string()),
              std::string::npos)
        << told;
    EXPECT_EQ(vb::ReadFileBytes(home / "NestPath.dat"), pointer);
    EXPECT_EQ(vb::ReadFileBytes(root / "1" / "座標.dat"), coordinates);
    EXPECT_FALSE(fs::exists(root / "2"));
    Expect_No_Temporary(root);
    EXPECT_EQ(Jobs_And_Flags(), jobs);
    fs::remove(root / ".filler");
  }
  UI_Language = "日本語";
}

// The MRX4 transfer into a full transfer folder: the set before stays whole, the first file that cannot
// be copied is named with the cause.
TEST_F(FullDiskTest, TheMRX4TransferIntoAFullFolderIsToldWithItsCauseAndTheOldSetStays) {
  const fs::path target = home / "MRX4転送";
  fs::create_directories(target);
  const fs::path masters = home / "src" / "ﾏｽﾀ";
  fs::create_directories(masters);
  vb::WriteTextFile(masters / "ファイル保存.txt", target.string() + "\r\n", vb::TextEncoding::CP932);
  vb::WriteTextFile(masters / "MRX保存.txt", "\"\"\r\n0\r\n", vb::TextEncoding::CP932);
  Data_Con.Execute("INSERT INTO Data_角_単体設定 (ﾃﾞｰﾀＩＤ, 単品番号1, 単品番号2, 形状名ID, ﾀﾞｸﾄ材質ＩＤ, 板厚ＩＤ1, 板厚ＩＤ2, 板厚ＩＤ3, "
                   "数量, ﾊｾﾞＩＤ) VALUES (?, 'SB', 1, (SELECT 形状名ID FROM [Spec_形状名（角）] WHERE 形状名 = '短管'), 1, 2, 2, 2, 1, 1)",
                   {Bukken_ID});
  const double pipe = static_cast<double>(Data_Con.LastInsertId());
  for (const char* t : {"Data_角_ｻｲｽﾞ", "Data_角_接続口", "Data_角_補強", "Data_角_天平地平", "Data_角_㎡数", "Data_角_消耗品関連",
                        "Data_角_展開設定"})
    Data_Con.Execute(std::string("INSERT INTO ") + t + " (入力ＩＤ) VALUES (?)", {pipe});
  Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET W1 = 300, H1 = 200, L1 = 1000 WHERE 入力ＩＤ = ?", {pipe});
  Data_Con.Execute("UPDATE Data_角_接続口 SET 1工法ID = 1, 2工法ID = 1 WHERE 入力ＩＤ = ?", {pipe});
  const auto transfer = [] {
    Start_F->CB_MRX4.UserClick();
    auto& select = static_cast<SelectPurazuma_F_Entry&>(*SelectPurazuma_F);
    select.List_Data.ListIndex = 0;
    select.CB_Send.UserClick();
    frmMRX変換->cmd変換開始.UserClick();
    vb::Unload(*frmMRX変換);
    vb::Unload(*SelectPurazuma_F);
  };
  dialogs.Answer(vb::vbOK, "終了");
  transfer();
  REQUIRE_DISK(target);
  const char* names[] = {"List.ent", "Inpfile.ent", "Hole.ent"};
  std::string before;
  for (const char* name : names) before += vb::ReadFileBytes(target / name);
  NestFlag_Set(2);
  Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET L1 = 1500 WHERE 入力ＩＤ = ?", {pipe});
  Fill(target);
  dialogs.Answer(vb::vbOK, "List.ent を " + target.string() + " へコピーできませんでした。\r" + Full(target / "List.ent"), "転送エラー");
  transfer();
  std::string after;
  for (const char* name : names) after += vb::ReadFileBytes(target / name);
  EXPECT_EQ(after, before);
  Expect_No_Temporary(target);
  EXPECT_FALSE(fs::exists(home / "src" / "MRX4Transfer.dat"));
}

}  // namespace
}  // namespace mrx6
