// The MRX4 transfer as the program starts it: the main menu's MRX4転送 lists the job's transfer groups,
// 転送へ opens the chosen group for the transfer form, 戻る after a run flags the items the run wrote, and
// the restore form sends whole groups again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "mrx6/common/current_job.h"
#include "mrx6/forms/mrx4_select_f.h"
#include "mrx6/forms/mrx4_settings_f.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/transfers/mrx4_select.h"
#include "mrx6/transfers/mrx4_settings.h"
#include "mrx6/transfers/transfer_settings.h"
#include "platform/files/binary_file.h"
#include "platform/picture/picture.h"
#include "mrx6/transfers/transfer_state.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLimit =
    "転送本数が転送最大本数を超えたため以降のデータは転送されません。\nMRXネスティング終了後にもう一度転送をして下さい。";

class ProgramMRX4Test : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    New_Job();
    target = home / "MRX4転送";
    fs::create_directories(target);
  }
  static double Shape(const char* table, const std::string& name, bool developable = true) {
    const std::string t = std::string("[") + table + "]";
    db::Value id = Data_Con.Scalar("SELECT 形状名ID FROM " + t + " WHERE 形状名 = ?", {name});
    if (id.IsNull()) {
      const double next = Data_Con.Scalar("SELECT MAX(形状名ID) + 1 FROM " + t).AsDouble(1);
      Data_Con.Execute("INSERT INTO " + t + " (形状名ID, 形状名) VALUES (?, ?)", {next, name});
      id = next;
    }
    if (std::string(table) == "Spec_形状名（角）")
      Data_Con.Execute("UPDATE " + t + " SET 展開ﾌﾗｸﾞ = ? WHERE 形状名 = ?", {developable, name});
    return id.AsDouble();
  }
  // A 短管 W1 300 H1 200 of the job (or of another shape), ends 共板 on both sides.
  static double Square(double material, double thickness, const std::string& shape = "短管", bool developable = true) {
    Data_Con.Execute("INSERT INTO Data_角_単体設定 (ﾃﾞｰﾀＩＤ, 単品番号1, 単品番号2, 形状名ID, ﾀﾞｸﾄ材質ＩＤ, 板厚ＩＤ1, 板厚ＩＤ2, 板厚ＩＤ3, "
                     "数量, ﾊｾﾞＩＤ) VALUES (?, 'SA', 1, ?, ?, ?, ?, ?, 1, 1)",
                     {Bukken_ID, Shape("Spec_形状名（角）", shape, developable), material, thickness, thickness, thickness});
    const double id = static_cast<double>(Data_Con.LastInsertId());
    for (const char* t : {"Data_角_ｻｲｽﾞ", "Data_角_接続口", "Data_角_補強", "Data_角_天平地平", "Data_角_㎡数", "Data_角_消耗品関連",
                          "Data_角_展開設定"})
      Data_Con.Execute(std::string("INSERT INTO ") + t + " (入力ＩＤ) VALUES (?)", {id});
    Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET W1 = 300, H1 = 200, L1 = 1000 WHERE 入力ＩＤ = ?", {id});
    Data_Con.Execute("UPDATE Data_角_接続口 SET 1工法ID = 1, 2工法ID = 1 WHERE 入力ＩＤ = ?", {id});
    return id;
  }
  static double Round(double material, double thickness, bool plasma) {
    Data_Con.Execute("INSERT INTO Data_丸副_単体設定 (ﾃﾞｰﾀID, 丸副名ID, 単品No1, 単品No2, 鉄板材質, 鉄板寸度, 数量, ﾌﾟﾗｽﾞﾏ変換設定ﾌﾗｸﾞ) "
                     "VALUES (?, ?, 'R', 1, ?, ?, 1, ?)",
                     {Bukken_ID, Shape("Spec_形状名（丸副）", "丸_ｴﾙﾎﾞ"), material, thickness, plasma});
    const double id = static_cast<double>(Data_Con.LastInsertId());
    Data_Con.Execute("INSERT INTO Data_丸副_ｻｲｽﾞ (丸副入力ＩＤ) VALUES (?)", {id});
    return id;
  }
  static bool Flagged(double id, bool round = false) {
    return round ? Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_丸副_単体設定 WHERE 丸副入力ID = ?", {id}).AsBool()
                 : Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsBool();
  }
  static int Flagged_Count() {
    return Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定 WHERE ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ <> 0").AsInt32();
  }
  // The two folder settings as the settings dialogs store them.
  void Folders(const fs::path& transfer, const fs::path& mrx4 = {}, int start = 0) const {
    const fs::path masters = home / "src" / "ﾏｽﾀ";
    fs::create_directories(masters);
    vb::WriteTextFile(masters / "ファイル保存.txt", transfer.string() + "\r\n", vb::TextEncoding::CP932);
    vb::WriteTextFile(masters / "MRX保存.txt", "\"" + mrx4.string() + "\"\r\n" + std::to_string(start) + "\r\n",
                      vb::TextEncoding::CP932);
  }
  static SelectPurazuma_F_Entry& Select() { return static_cast<SelectPurazuma_F_Entry&>(*SelectPurazuma_F); }
  // MRX4転送 of the main menu, line `line` chosen and sent.
  void Send(int16_t line = 0) {
    Start_F->CB_MRX4.UserClick();
    ASSERT_TRUE(SelectPurazuma_F.IsLoaded());
    Select().List_Data.ListIndex = line;
    Select().CB_Send.UserClick();
    ASSERT_TRUE(frmMRX変換.IsLoaded());
  }
  void Run() {
    dialogs.Answer(vb::vbOK, "終了");
    frmMRX変換->cmd変換開始.UserClick();
    ASSERT_EQ(mrx4::Tensou_End_Flag, -1);
  }

  fs::path target;
};

std::string Line(const std::string& zai, int zai_blanks, int gap, const std::string& ita) {
  return zai + std::string(static_cast<std::size_t>(zai_blanks), ' ') + "\t" + std::string(static_cast<std::size_t>(gap), ' ') + ita + " ";
}

// Two materials (亜鉛 1, SUS304 3) in both classes, a round group of its own, a round group that a square
// line already holds, round items not set up for plasma and a square item whose shape cannot be developed.
TEST_F(ProgramMRX4Test, TheGroupsAreListedOnceAndTheChosenClassOpensOnlyItsItems) {
  const double thin = Square(1, 2), thin5 = Square(1, 5), thick = Square(1, 6), sus = Square(3, 3);
  Round(1, 2, true);    // 亜鉛 1.2以下 is a square line already
  const double r_sus = Round(3, 7, true);
  const double r_off = Round(1, 3, false);
  Round(8, 2, false);   // SUS430 not set up for plasma: no line
  const double undeveloped = Square(8, 2, "試験不展開", false);

  // With no job chosen the menu asks for one first.
  const double job = Bukken_ID;
  Bukken_ID = 0;
  dialogs.Answer(vb::vbOK);
  Start_F->CB_MRX4.UserClick();
  EXPECT_FALSE(SelectPurazuma_F.IsLoaded());
  Bukken_ID = job;

  Start_F->CB_MRX4.UserClick();
  ASSERT_TRUE(SelectPurazuma_F.IsLoaded());
  vb::ListBox& list = Select().List_Data;
  ASSERT_EQ(list.ListCount(), 4);
  EXPECT_EQ(list.List(0), Line("亜鉛", 8, 2, "1.2以下"));
  EXPECT_EQ(list.List(1), Line("亜鉛", 8, 2, "1.5以上"));
  EXPECT_EQ(list.List(2), Line("SUS304", 6, 2, "1.2以下"));
  EXPECT_EQ(list.List(3), Line("SUS304", 6, 2, "1.5以上"));
  EXPECT_EQ(list.ListIndex.get(), 0);

  Select().CB_Send.UserClick();
  EXPECT_EQ(mrx4::Tensou_Zai_ID, 1);
  EXPECT_EQ(mrx4::Tensou_Ita_Jouken, "<=5");
  std::vector<double> ids;
  for (mrx4::Tensou_Kaku_Rs.MoveFirst(); !mrx4::Tensou_Kaku_Rs.Eof(); mrx4::Tensou_Kaku_Rs.MoveNext())
    ids.push_back(mrx4::Tensou_Kaku_Rs["入力ＩＤ"].AsDouble());
  EXPECT_EQ(ids, (std::vector<double>{thin, thin5}));
  EXPECT_EQ(mrx4::Tensou_Maru_Rs.RecordCount(), 1);
  ASSERT_TRUE(frmMRX変換.IsLoaded());
  EXPECT_FALSE(Start_F->Enabled);
  EXPECT_FALSE(Purazuma_F->Enabled);
  frmMRX変換->cmd戻る.UserClick();
  EXPECT_FALSE(frmMRX変換.IsLoaded());
  EXPECT_TRUE(Start_F->Enabled);
  EXPECT_TRUE(Purazuma_F->Enabled);
  EXPECT_EQ(Flagged_Count(), 0);  // 戻る without a run flags nothing

  // Everything transferred: the selection list is empty, the restore list shows the groups.
  Data_Con.Execute("UPDATE Data_角_単体設定 SET ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = ?", {true});
  Data_Con.Execute("UPDATE Data_丸副_単体設定 SET ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = ?", {true});
  dialogs.Answer(vb::vbOK, "転送データがありません", "データエラー");
  Start_F->CB_MRX4.UserClick();
  EXPECT_EQ(list.ListCount(), 0);
  dialogs.Answer(vb::vbOK, "物件がないため転送できません", "選択エラー");
  Select().CB_Send.UserClick();

  Select().CB_Reset.UserClick();
  ASSERT_TRUE(SelectCheck_F.IsLoaded());
  vb::ListBox& restore = SelectCheck_F->List_Data;
  ASSERT_EQ(restore.ListCount(), 4);
  EXPECT_EQ(restore.List(0), Line("亜鉛", 6, 10, "1.2以下"));
  EXPECT_EQ(restore.List(2), Line("SUS304", 4, 10, "1.2以下"));
  EXPECT_EQ(restore.List(3), Line("SUS304", 6, 2, "1.5以上"));  // a round group
  restore.SetSelected(0, true);
  restore.SetSelected(3, true);
  SelectCheck_F->CB_RePair.UserClick();
  EXPECT_FALSE(SelectCheck_F.IsLoaded());
  // Every item of the two groups, also the round one not set up for plasma; nothing of the others.
  EXPECT_FALSE(Flagged(thin));
  EXPECT_FALSE(Flagged(thin5));
  EXPECT_FALSE(Flagged(r_off, true));
  EXPECT_FALSE(Flagged(r_sus, true));
  EXPECT_TRUE(Flagged(thick));
  EXPECT_TRUE(Flagged(sus));
  EXPECT_TRUE(Flagged(undeveloped));
  ASSERT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.List(0), Line("亜鉛", 8, 2, "1.2以下"));
  EXPECT_EQ(list.List(1), Line("SUS304", 6, 2, "1.5以上"));
  EXPECT_TRUE(dialogs.Failures().empty());
}

// The line tables grow with the list: 23 groups (23 materials of one class) are all listed and the last one
// can be sent.
TEST_F(ProgramMRX4Test, AListHoldsMoreThanTwentyOneGroups) {
  for (int m = 1; m <= 23; ++m) {
    if (Data_Con.Scalar("SELECT COUNT(*) FROM Spec_ﾀﾞｸﾄ材質 WHERE ﾀﾞｸﾄ材質ＩＤ = ?", {m}).AsInt32() == 0)
      Data_Con.Execute("INSERT INTO Spec_ﾀﾞｸﾄ材質 (ﾀﾞｸﾄ材質ＩＤ, 材質名) VALUES (?, ?)", {m, "材" + std::to_string(m)});
    Square(m, 2);
  }
  Send(22);
  EXPECT_EQ(mrx4::Tensou_Zai_ID, 23);
}

// A class the shop added to Spec_板厚 gives no thickness condition: the message names it, nothing opens.
TEST_F(ProgramMRX4Test, AnUnknownClassIsNamedAndNotSent) {
  Data_Con.Execute("UPDATE Spec_板厚 SET 板厚区分 = '2.0以上' WHERE 板厚ＩＤ = 7");
  Square(1, 7);
  Start_F->CB_MRX4.UserClick();
  ASSERT_EQ(Select().List_Data.ListCount(), 1);
  dialogs.Answer(vb::vbOK, "板厚区分「2.0以上」には板厚の条件がないため転送できません", "選択エラー");
  Select().CB_Send.UserClick();
  EXPECT_FALSE(frmMRX変換.IsLoaded());
}

// A new installation has chosen no transfer folder yet: its first run goes to the default folder, made
// for it, and the settings files are made naming it (MRX4 not started), so the settings dialog shows where
// the files went. A folder chosen later that has gone is told before the run writes anything.
TEST_F(ProgramMRX4Test, ANewInstallationsFirstRunGoesToTheDefaultFolder) {
  fs::remove_all(target);  // the fixture's folder: a new installation has none
  Square(1, 2);
  Send();
  Run();
  for (const char* name : {"List.ent", "Inpfile.ent", "Hole.ent"}) EXPECT_TRUE(fs::exists(target / name)) << name;
  EXPECT_EQ(fs::file_size(target / "Inpfile.ent"), 256U);
  const fs::path masters = home / "src" / "ﾏｽﾀ";
  EXPECT_EQ(vb::ReadTextFile(masters / "ファイル保存.txt", vb::TextEncoding::CP932), target.string() + "\r\n");
  EXPECT_EQ(vb::ReadTextFile(masters / "MRX保存.txt", vb::TextEncoding::CP932), "\"\"\r\n0\r\n");
  frmMRX変換->cmd変換設定.UserClick();
  frm各種設定->cmdファイル保存.UserClick();
  EXPECT_EQ(frmファイル保存設定->txtText1.Text.get(), target.string());
  frmファイル保存設定->cmd戻る.UserClick();
  frm各種設定->cmd戻る.UserClick();

  Folders(home / "gone");
  dialogs.Answer(vb::vbOK, "保存先が見つかりません！。変換設定のファイル保存場所を指定し直して再度変換して下さい。", "確認");
  frmMRX変換->cmd変換開始.UserClick();
  EXPECT_EQ(mrx4::Tensou_End_Flag, 0);
  EXPECT_EQ(fs::file_size(home / "src" / "Inpfile.ent"), 256U);  // the first run's, not emptied for a run that cannot end
  EXPECT_TRUE(dialogs.Failures().empty());
}

// 150 one-record items: the run writes 149, 戻る flags exactly those with the limit message, and the group
// stays listed with the one left.
TEST_F(ProgramMRX4Test, BackAfterARunFlagsExactlyTheItemsWritten) {
  Data_Con.BeginTrans();
  std::vector<double> ids;
  ids.reserve(150);
  for (int i = 0; i < 150; ++i) ids.push_back(Square(1, 2));
  Data_Con.CommitTrans();
  Folders(target);
  Send();
  Run();
  ASSERT_TRUE(fs::exists(target / "Inpfile.ent"));
  EXPECT_EQ(fs::file_size(target / "Inpfile.ent"), 149U * 256);
  dialogs.Answer(vb::vbOK, kLimit, "確認");
  frmMRX変換->cmd戻る.UserClick();
  EXPECT_EQ(Flagged_Count(), 149);
  EXPECT_FALSE(Flagged(ids.back()));
  EXPECT_TRUE(Flagged(ids[148]));
  ASSERT_EQ(Select().List_Data.ListCount(), 1);
  EXPECT_TRUE(dialogs.Failures().empty());
}

// An item that took no record (its shape has no writer) stays unflagged and is named; the others are
// flagged and no limit message shows.
TEST_F(ProgramMRX4Test, AnItemWithoutARecordStaysUnflaggedAndIsNamed) {
  const double a = Square(1, 2), odd = Square(1, 2, "試験形状"), b = Square(1, 2);
  Folders(target);
  Send();
  Run();
  dialogs.Answer(vb::vbOK, std::nullopt, "確認");
  frmMRX変換->cmd戻る.UserClick();
  EXPECT_TRUE(Flagged(a));
  EXPECT_TRUE(Flagged(b));
  EXPECT_FALSE(Flagged(odd));
  const std::string shown = dialogs.Transcript().back().prompt;
  EXPECT_NE(shown.find("入力ＩＤ " + vb::CStr(odd) + " 試験形状"), std::string::npos) << shown;
  EXPECT_TRUE(dialogs.Failures().empty());
}

// Closing the form by its close box after a run, and a run whose copy fails, flag nothing.
TEST_F(ProgramMRX4Test, NoFlagsWithoutBackAfterACompletedRun) {
  Square(1, 2);
  Square(1, 2);
  Folders(target);
  Send();
  Run();
  vb::Unload(*frmMRX変換);
  EXPECT_EQ(Flagged_Count(), 0);

  // The transfer folder is gone: the run tells so, 戻る flags nothing, even after an earlier good run.
  Send();
  Run();
  fs::remove_all(target);
  dialogs.Answer(vb::vbOK, "保存先が見つかりません！。変換設定のファイル保存場所を指定し直して再度変換して下さい。", "確認");
  frmMRX変換->cmd変換開始.UserClick();
  EXPECT_EQ(mrx4::Tensou_End_Flag, 0);
  frmMRX変換->cmd戻る.UserClick();
  EXPECT_EQ(Flagged_Count(), 0);
  EXPECT_TRUE(dialogs.Failures().empty());
}

// With the start option on, closing the form starts the MRX4 menu program through the compatibility
// runner found on PATH and ends MRX6; without menu.exe in the folder the message shows and MRX6 goes on.
TEST_F(ProgramMRX4Test, TheMRX4MenuProgramStartsAfterTheTransferWhenSet) {
  const fs::path mrx4 = home / "MRX4";
  fs::create_directories(mrx4);
  // The machine's runner: a stand-in named as the real one, first on PATH.
  const fs::path bin = home / "bin";
  fs::create_directories(bin);
  const fs::path fake = bin / "wine";
  const fs::path record = home / "started.txt";
  vb::WriteTextFile(fake, "#!/bin/sh\npwd > '" + record.string() + "'\necho \"$@\" >> '" + record.string() + "'\n",
                    vb::TextEncoding::Utf8);
  fs::permissions(fake, fs::perms::owner_all);
  const char* path_was = std::getenv("PATH");
  const std::string kept_path = path_was ? path_was : "";
  ::setenv("PATH", (bin.string() + ":" + kept_path).c_str(), 1);
  struct Path_Back {
    std::string path;
    ~Path_Back() { ::setenv("PATH", path.c_str(), 1); }
  } path_back{kept_path};
  Square(1, 2);
  Folders(target, mrx4, 1);

  // menu.exe missing: the message, the sets closed, MRX6 goes on.
  Send();
  Run();
  dialogs.Answer(vb::vbOK, "転送データがありません", "データエラー");  // the one item is flagged
  dialogs.Answer(vb::vbOK, "ＭＲＸ起動に失敗しました。変換設定のＭＲＸ４保存場所を指定し直して下さい。", "確認");
  frmMRX変換->cmd戻る.UserClick();
  EXPECT_FALSE(Program_Ended);
  EXPECT_FALSE(mrx4::Tensou_Kaku_Rs.IsOpen());
  EXPECT_TRUE(Data_Con.IsOpen());
  Data_Con.Execute("UPDATE Data_角_単体設定 SET ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = ?", {false});

  vb::WriteTextFile(mrx4 / "menu.exe", "", vb::TextEncoding::Utf8);
  Send();
  Run();
  dialogs.Answer(vb::vbOK, "転送データがありません", "データエラー");
  frmMRX変換->cmd戻る.UserClick();
  EXPECT_TRUE(Program_Ended);
  EXPECT_FALSE(mrx4::Tensou_Kaku_Rs.IsOpen());
  EXPECT_FALSE(Data_Con.IsOpen());
  for (int i = 0; i < 100 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const std::string started = vb::ReadTextFile(record, vb::TextEncoding::Utf8);
  EXPECT_EQ(started, fs::canonical(mrx4).string() + "\n" + (mrx4 / "menu.exe").string() + "\n");
  EXPECT_TRUE(dialogs.Failures().empty());
}

}  // namespace
}  // namespace mrx6

namespace mrx6 {
namespace {

// The settings dialogs reached as the user reaches them: 転 送 設 定 of the transfer form, then the hub.
class ProgramMRX4SettingsTest : public ProgramMRX4Test {
 protected:
  void SetUp() override {
    ProgramMRX4Test::SetUp();
    Square(1, 2);
    Send();
    frmMRX変換->cmd変換設定.UserClick();
    ASSERT_TRUE(frm各種設定.IsLoaded());
    ASSERT_FALSE(frmMRX変換->Enabled);
  }
  std::string File(const char* name) const { return vb::ReadFileBytes(home / "src" / "ﾏｽﾀ" / name); }
  static int At(const std::string& bytes, std::size_t offset) {
    return static_cast<int16_t>(static_cast<uint8_t>(bytes.at(offset)) | (static_cast<uint8_t>(bytes.at(offset + 1)) << 8));
  }
  static void Typed(Sunpou_Settei_Form& f, int box, const std::string& keys) {
    f.txtサイズ[box].Text = "";
    f.txtサイズ[box].Type(keys);
  }
};

TEST_F(ProgramMRX4SettingsTest, TheEndPlateDialogFiltersKeysFillsOnEnterAndStoresOnlyAWholeRecord) {
  frm各種設定->cmdツマ板分割設定.UserClick();
  ASSERT_TRUE(frmツマ板分割設定.IsLoaded());
  Sunpou_Settei_Form& f = *frmツマ板分割設定;
  EXPECT_FALSE(frm各種設定->Enabled);
  for (int i = 0; i < 23; ++i) EXPECT_EQ(f.txtサイズ[i].Text.get(), "0") << i;  // no file yet
  EXPECT_EQ(f.ActiveControl(), &f.txtサイズ[0]);
  EXPECT_EQ(f.txtサイズ[0].MaxLength.get(), 4);
  EXPECT_EQ(f.txtサイズ[5].MaxLength.get(), 2);
  EXPECT_EQ(f.txtサイズ[13].MaxLength.get(), 1);
  for (int i = 0; i < 23; ++i) EXPECT_EQ(f.txtサイズ[i].IMEMode.get(), vb::vbIMEOff) << i;  // sizes: no input method

  // Plate counts take only 1, 2 and 4; an empty one left by Enter becomes "1", another box "0".
  Typed(f, 12, "03");
  EXPECT_EQ(f.txtサイズ[12].Text.get(), "");
  f.txtサイズ[12].Type("\r");
  EXPECT_EQ(f.txtサイズ[12].Text.get(), "1");
  EXPECT_EQ(f.ActiveControl(), &f.txtサイズ[13]);
  Typed(f, 13, "4");
  EXPECT_EQ(f.txtサイズ[13].Text.get(), "4");
  Typed(f, 5, "a7\r");
  EXPECT_EQ(f.txtサイズ[5].Text.get(), "7");
  Typed(f, 6, "\r");
  EXPECT_EQ(f.txtサイズ[6].Text.get(), "0");
  Typed(f, 22, "\r");
  EXPECT_EQ(f.ActiveControl(), &f.txtサイズ[0]);  // Enter in the last box wraps

  // Two empty boxes: one message each; 角丸 limits equal: the two-line message; nothing stored.
  f.txtサイズ[1].Text = "";
  f.txtサイズ[2].Text = "";
  for (int i = 0; i < 2; ++i) dialogs.Answer(vb::vbOK, "空白をすべて埋めて下さい！", "入力ｴﾗｰ");
  dialogs.Answer(vb::vbOK, "角丸　２枚取りの数値\r１枚取りより大きい数値を入力してください！", "入力ｴﾗｰ");
  f.cmd登録.UserClick();
  EXPECT_FALSE(fs::exists(home / "src" / "ﾏｽﾀ" / "ツマ板分割.txt"));
  EXPECT_EQ(f.ActiveControl(), &f.txtサイズ[20]);

  Typed(f, 1, "1200");
  Typed(f, 2, "0");
  Typed(f, 19, "900");
  Typed(f, 20, "1800");
  f.cmd登録.UserClick();
  const std::string bytes = File("ツマ板分割.txt");
  ASSERT_EQ(bytes.size(), 46U);
  const struct {
    std::size_t offset;
    int value;
  } cells[] = {{2, 1200}, {10, 7}, {24, 1}, {26, 4}, {38, 900}, {40, 1800}, {44, 0}};
  for (const auto& c : cells) EXPECT_EQ(At(bytes, c.offset), c.value) << c.offset;
  f.cmd戻る.UserClick();
  EXPECT_TRUE(frm各種設定->Enabled);
  EXPECT_TRUE(dialogs.Failures().empty());
}

TEST_F(ProgramMRX4SettingsTest, TheStraightLengthRulesHoldOnEnterAndOnRegistration) {
  frm各種設定->cmd形状別直寸法設定.UserClick();
  Sunpou_Settei_Form& f = *frm形状別直寸法設定;
  EXPECT_EQ(f.txtサイズ[4].BackColor.get(), vb::RGB(255, 192, 192));
  EXPECT_EQ(f.txtサイズ[6].BackColor.get(), vb::RGB(192, 192, 192));
  dialogs.Answer(vb::vbOK, "基準外の数値です！");
  Typed(f, 4, "25\r");
  EXPECT_EQ(f.txtサイズ[4].Text.get(), "40");
  EXPECT_EQ(f.ActiveControl(), &f.txtサイズ[4]);
  dialogs.Answer(vb::vbOK, "ハリマキは　０固定値です！");
  Typed(f, 6, "5\r");
  EXPECT_EQ(f.txtサイズ[6].Text.get(), "0");
  Typed(f, 1, "0\r");
  EXPECT_EQ(f.txtサイズ[1].Text.get(), "0");

  // 25 typed into box 4 and registered without Enter: refused with the same message and corrected.
  Typed(f, 4, "25");
  dialogs.Answer(vb::vbOK, "基準外の数値です！");
  f.cmd登録.UserClick();
  EXPECT_FALSE(fs::exists(home / "src" / "ﾏｽﾀ" / "形状別直寸法.txt"));
  EXPECT_EQ(f.txtサイズ[4].Text.get(), "40");
  Typed(f, 20, "15");
  f.cmd登録.UserClick();
  const std::string bytes = File("形状別直寸法.txt");
  ASSERT_EQ(bytes.size(), 42U);
  EXPECT_EQ(At(bytes, 8), 40);
  EXPECT_EQ(At(bytes, 40), 15);
  EXPECT_TRUE(dialogs.Failures().empty());
}

TEST_F(ProgramMRX4SettingsTest, EachDialogStoresItsBoxesAtTheirPlacesInTheRecord) {
  struct Case {
    vb::CommandButton frm各種設定_Form::*button;
    vb::FormHandleBase* dialog;
    const char* file;
    int box;
    const char* typed;
    std::size_t offset;
    int value;
  } cases[] = {
      {&frm各種設定_Form::cmdダクト補正設定, &frmダクト補正設定, "ダクト補正.txt", 9, "-12", 42, -12},  // (2, 3)
      {&frm各種設定_Form::cmdダクト補正設定, &frmダクト補正設定, "ダクト補正.txt", 69, "5", 138, 5},    // (10, 7)
      {&frm各種設定_Form::cmd閉止板フカシ設定, &frm閉止板フカシ設定, "閉止板フカシ.txt", 1, "8", 6, 8},    // (1, 2)
      {&frm各種設定_Form::cmd閉止板フカシ設定, &frm閉止板フカシ設定, "閉止板フカシ.txt", 7, "9", 2, 9},    // (2, 1)
      {&frm各種設定_Form::cmd閉止板フカシ設定, &frm閉止板フカシ設定, "閉止板フカシ.txt", 14, "11", 4, 11}, // (3, 1)
      {&frm各種設定_Form::cmd接続口寸法設定, &frm接続口寸法設定, "接続口寸法.txt", 3, "-5", 6, -5},
      {&frm各種設定_Form::cmd返しシロ設定, &frm返しシロ設定, "返しシロ.txt", 2, "15", 4, 15},
      {&frm各種設定_Form::cmd直管短管設定, &frm直管短管設定, "直管短管.txt", 0, "1500", 2, 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.box));
    ((*frm各種設定).*c.button).UserClick();
    auto& f = dynamic_cast<Sunpou_Settei_Form&>(*c.dialog->Peek());
    Typed(f, c.box, c.typed);
    f.cmd登録.UserClick();
    EXPECT_EQ(At(File(c.file), c.offset), c.value);
    f.cmd戻る.UserClick();
  }
  // 直管短管: the check box sets 切断 at once; Enter keeps the focus in the only box.
  frm各種設定->cmd直管短管設定.UserClick();
  Sunpou_Settei_Form& t = *frm直管短管設定;
  t.txtサイズ[0].Type("\r");
  EXPECT_EQ(t.ActiveControl(), &t.txtサイズ[0]);
  t.chk切断.UserClick();
  EXPECT_EQ(mrx4::Tyokkan_Rec.Plasma_Cut, 1);
  // 返しシロ with one empty box: the message once, nothing stored.
  t.cmd戻る.UserClick();
  frm各種設定->cmd返しシロ設定.UserClick();
  Sunpou_Settei_Form& k = *frm返しシロ設定;
  Typed(k, 2, "99");
  k.txtサイズ[1].Text = "";
  dialogs.Answer(vb::vbOK, "空白をすべて埋めて下さい！", "入力ｴﾗｰ");
  k.cmd登録.UserClick();
  EXPECT_EQ(At(File("返しシロ.txt"), 4), 15);
  EXPECT_TRUE(dialogs.Failures().empty());
}

TEST_F(ProgramMRX4SettingsTest, TheFolderDialogsShowTheStoredFolderAndStoreTheChosenOne) {
  Folders(home / "gone", home / "gone", 1);
  frm各種設定->cmdファイル保存.UserClick();
  ASSERT_TRUE(frmファイル保存設定.IsLoaded());
  Folder_Settei_Form& f = *frmファイル保存設定;
  EXPECT_EQ(f.txtText1.Text.get(), "");
  EXPECT_FALSE(frm各種設定->Enabled);
  f.dirDir1.Path = target.string();
  EXPECT_EQ(f.txtText1.Text.get(), target.string());
  f.cmd戻る.UserClick();
  EXPECT_TRUE(frm各種設定->Enabled);
  EXPECT_EQ(vb::ReadTextFile(home / "src" / "ﾏｽﾀ" / "ファイル保存.txt", vb::TextEncoding::CP932), target.string() + "\r\n");

  frm各種設定->cmdMRX保存.UserClick();
  Folder_Settei_Form& m = *frmMRX保存設定;
  EXPECT_EQ(m.txtText1.Text.get(), "");
  EXPECT_EQ(m.chk起動確認.Value.get(), vb::vbUnchecked);
  m.dirDir1.Path = target.string();
  m.chk起動確認.UserClick();
  m.cmd戻る.UserClick();
  EXPECT_EQ(vb::ReadTextFile(home / "src" / "ﾏｽﾀ" / "MRX保存.txt", vb::TextEncoding::CP932), "\"" + target.string() + "\"\r\n1\r\n");
  frm各種設定->cmd戻る.UserClick();
  EXPECT_TRUE(frmMRX変換->Enabled);
}

}  // namespace
}  // namespace mrx6
