// MRX6's outputs cut off by SIGKILL at every point of their writing, each written once before so that the
// killed run replaces files that stand: the line data (直管.dat and its shearing list), the hand-over to
// Ruza made in one process (the development of the items into the work folder, the coordinate rewrite,
// the copies into NESTData, NestPath.dat and the flags), the DXF drawing of the cut path, the take-off
// file, the report workbook and the MRX4 transfer. MRX6 starts as main() starts it, on the transfer form's
// job of three straight ducts. After each kill every file of the home folder is the one before the run or
// the one after it, whole (or not there where the run makes it), and the job database holds the rows of
// before or of after, never a part.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "dbmend/old_files_fixture.h"
#include "kill_tests/kill_points.h"
#include "kill_tests/killed_program_fixture.h"
#include "mrx6/cadlink/csv_forms.h"
#include "mrx6/cadlink/csv_select.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/forms/select_datamain_f.h"
#include "mrx6/forms/tovan_f.h"
#include "mrx6/handover/dxf_name_f.h"
#include "mrx6/handover/nest_items.h"
#include "mrx6/handover/nest_transfer.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/transfer_form_fixture.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/forms/mrx4_select_f.h"
#include "mrx6/forms/mrx4_settings_f.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/shell/startup.h"
#include "mrx6/transfers/mrx4_records.h"
#include "mrx6/transfers/mrx4_select.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_state.h"
#include "platform/db/connection.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"
#include "platform/process/testing/path_first.h"

namespace {

namespace fs = std::filesystem;
using helmcam::kill::Killed_Run;
using helmcam::kill::Run_Killed_At;
using helmcam::kill::testing::Files_Of;
using helmcam::kill::testing::Neither_Old_Nor_New;

// A user who answers every box with its first button (OK, Yes) and cancels every file dialog, for the
// whole of a scope: the outputs' own boxes ("終了", the printed list) are not what is tested here.
class Answer_Every_Box : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string&) override {
    shown += prompt + "\n";
    const int kind = buttons & 7;
    return kind == vb::vbYesNo || kind == vb::vbYesNoCancel ? vb::vbYes : vb::vbOK;
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  // What the boxes said, one a line.
  std::string shown;

 private:
  vb::ScopedDialogHost installed_{*this};
};

class OutputsKillTest : public helmcam::kill::testing::Killed<mrx6::testing::TransferFormTest> {
 protected:
  void SetUp() override {
    Killed::SetUp();
    // The suite's folder on PATH, where the program finds the files shipped beside MRX6.
    suite.emplace(MRX6_PROGRAM_FOLDER);
    // The documents folder, where the take-off goes, is the test's own.
    old_home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    setenv("HOME", (home / "user").c_str(), 1);
    fs::create_directories(home / "user");
  }
  void TearDown() override {
    setenv("HOME", old_home.c_str(), 1);
    suite.reset();
    Killed::TearDown();
  }

  static fs::path Data_File() { return fs::path(mrx6::Data_Folder) / "Data.mdb"; }
  // Everything a reader could see in Data.mdb, as one text.
  static std::string Database_Picture() {
    db::Connection con;
    con.Open(Data_File());
    std::string picture = con.Scalar("PRAGMA quick_check").AsString() + "\n" + dbmend::testing::Dump(con);
    con.Close();
    return picture;
  }

  // What a check is handed: the files before the whole run and after it.
  using Files = std::map<fs::path, std::string>;
  using Check = std::function<void(const Files& before, const Files& after)>;

  // The output `work` killed at every point of its writing, the job database open in the child as the
  // program holds it: every file of the home folder old or new but those of the `scratch` folders (the
  // run's own working files, emptied and built again by it), the job database whole, and with `rows_together`
  // its rows those of before or of after. `check` looks at what one kill left; the run made again after
  // each kill (`again` first, what the user does to make it once more) leaves none of the killed one's
  // temporaries. The number of points.
  int Kill_Everywhere(const std::function<void()>& work, const Check& check = {}, const std::vector<fs::path>& scratch = {},
                      bool rows_together = false, const std::function<void()>& again = {}) {
    mrx6::Data_Con.Close();
    Keep_Home();
    const auto run = [&work] {
      mrx6::Data_Con.Open(Data_File());
      work();
      mrx6::Data_Con.Close();
    };
    const auto files = [&] {
      Files f = Files_Of(home);
      std::erase_if(f, [&](const auto& entry) {
        for (const fs::path& s : scratch)
          if (entry.first.parent_path() == s) return true;
        return false;
      });
      return f;
    };
    const Files before = files();
    const std::string db_before = Database_Picture();
    const Killed_Run whole = Run_Killed_At(0, run);
    EXPECT_TRUE(whole.Finished);
    const Files after = files();
    const std::string db_after = Database_Picture();
    EXPECT_TRUE(after != before) << "the run changed no file";
    EXPECT_GT(whole.Calls, 3);
    ::testing::Test::RecordProperty("kill_points", whole.Calls);
    for (int n = 1; n <= whole.Calls; ++n) {
      SCOPED_TRACE("killed before file-changing call " + std::to_string(n) + " of " + std::to_string(whole.Calls));
      Back_To_Kept();
      const Killed_Run killed = Run_Killed_At(n, run);
      EXPECT_FALSE(killed.Finished);
      const std::string bad = Neither_Old_Nor_New(before, after, files());
      EXPECT_EQ(bad, "");
      const std::string db = Database_Picture();
      EXPECT_EQ(db.substr(0, 3), "ok\n");
      if (rows_together) { EXPECT_TRUE(db == db_before || db == db_after); }
      if (check) check(before, after);
      if (start_clears) {
        // MRX6's start on what the kill left clears the copies beside its outputs (the scratch folders are
        // their run's own, emptied by it).
        mrx6::Put_Right_At_Start();
        std::string left;
        std::istringstream lines(helmcam::kill::testing::Temporaries_Of(home));
        for (std::string line; std::getline(lines, line);) {
          const fs::path rel = fs::relative(fs::path(line), home);
          if (std::none_of(scratch.begin(), scratch.end(), [&](const fs::path& s) { return rel.parent_path() == s; }))
            left += line + "\n";
        }
        EXPECT_EQ(left, "") << "after MRX6's start";
      }
      if (!bad.empty() || ::testing::Test::HasFailure()) break;
      // The next run on what the kill left clears the killed one's temporaries beside its files.
      EXPECT_TRUE(Run_Killed_At(0, [&] {
                    mrx6::Data_Con.Open(Data_File());
                    if (again) again();
                    work();
                    mrx6::Data_Con.Close();
                  }).Finished);
      EXPECT_EQ(helmcam::kill::testing::Temporaries_Of(home), "");
      if (::testing::Test::HasFailure()) break;
    }
    Back_To_Kept();
    mrx6::Data_Con.Open(Data_File());
    return whole.Calls;
  }

  // All three ducts chosen for the hand-over.
  void Select_All() {
    mrx6::Nest_Item_List.clear();
    for (double id : ids) mrx6::Nest_Item_List.push_back({id, -1, 1, "0.5"});
    mrx6::Nest_Item_LastKaku = mrx6::Nest_Item_LastMaru = mrx6::Nest_Item_Last = static_cast<int32_t>(ids.size()) - 1;
  }

  std::string old_home;
  std::optional<vb::testing::Path_First> suite;
  // Whether Kill_Everywhere also starts MRX6's clearing of its outputs' copies after each kill.
  bool start_clears = false;
};

// 直管ラインデータ作成 of the transfer form: 直管.dat replaced, the shearing list printed (kept as a PDF
// with no printer), the line's rows in Data.mdb.
TEST_F(OutputsKillTest, TheLineDataIsTheOldOrTheNewWhereverItIsKilled) {
  const auto line_data = [] {
    mrx6::Start_F->CB_Purazuma.UserClick();
    Answer_Every_Box answer_all;
    mrx6::SelectNest_F->Command1.UserClick();
  };
  line_data();
  vb::Unload(*mrx6::SelectNest_F);
  ASSERT_TRUE(fs::exists(home / "直管.dat"));
  // A duct longer: the line data of the run killed differs from the one it replaces.
  Set(ids[0], "数量", 7.0);
  start_clears = true;
  EXPECT_GT(Kill_Everywhere(line_data), 3);
}

// The hand-over of the three ducts in one process: developed into the work folder, rewritten, copied into
// NESTData/2 over the hand-over before in NESTData/1, NestPath.dat and the flags. Once NestPath.dat names
// the new folder, the folder is whole.
TEST_F(OutputsKillTest, TheHandoverInOneProcessIsTheOldOrTheNewWhereverItIsKilled) {
  const fs::path work = fs::path("TenkaiData") / "物件K";
  fs::create_directories(home / work);
  mrx6::Nest_Folder = (home / work).string();
  Select_All();
  ASSERT_TRUE(mrx6::Nest_Items_Handover());
  mrx6::NestFlag_Set(2);
  Set(ids[1], "数量", 5.0);
  const auto handover = [this] {
    Select_All();
    if (!mrx6::Nest_Items_Handover()) throw std::runtime_error("the hand-over failed");
  };
  const fs::path pointer = "NestPath.dat";
  // The work folder is the development's own, emptied and built again by each run; what Ruza reads is
  // NestPath.dat and the folder it names.
  Kill_Everywhere(
      handover,
      [this, &pointer](const Files&, const Files& after) {
        const Files now = Files_Of(home);
        if (now.at(pointer) != after.at(pointer)) return;
        for (const auto& [name, bytes] : after) {
          if (name.begin()->string() != "NESTData") continue;
          const auto it = now.find(name);
          EXPECT_TRUE(it != now.end() && it->second == bytes) << name << " of the folder NestPath.dat names";
        }
      },
      {work}, true);
}

// The DXF drawing of the developed job, made again under the same name.
TEST_F(OutputsKillTest, TheDXFDrawingIsTheOldOrTheNewWhereverItIsKilled) {
  const auto drawing = [] {
    Answer_Every_Box answer_all;
    mrx6::Start_F->CB_Purazuma.UserClick();
    mrx6::SelectNest_F->TB_SavePath.Text = "物件B";
    mrx6::SelectNest_F->CB_DXF.UserClick();
    mrx6::DXF_Name_F->CB_DXF_Make.UserClick();
  };
  drawing();
  vb::Unload(*mrx6::DXF_Name_F);
  vb::Unload(*mrx6::SelectNest_F);
  // The items are to be sent again.
  mrx6::Data_Con.Execute("UPDATE Data_角_単体設定 SET ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = 0");
  ASSERT_TRUE(fs::exists(home / "DXF" / "DXFLink.dxf"));
  // The first duct wider: another drawing under the same name. The work folder is the development's own.
  mrx6::Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET W1 = 600 WHERE 入力ＩＤ = ?", {ids[0]});
  // The items are flagged as sent only together with the new drawing: a kill before it stands leaves them
  // to be sent again. A run made again after a kill that came after the flags takes them back first, as
  // the test does before the first.
  const fs::path name = fs::path("DXF") / "DXFLink.dxf";
  start_clears = true;
  Kill_Everywhere(
      drawing,
      [this, &name](const Files&, const Files& after) {
        db::Connection con;
        con.Open(Data_File());
        const std::string flagged =
            con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定 WHERE ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ <> 0").AsString();
        con.Close();
        if (flagged == "0") return;
        const Files now = Files_Of(home);
        EXPECT_TRUE(now.count(name) != 0 && now.at(name) == after.at(name))
            << flagged << " items flagged as sent without the drawing they were sent in";
      },
      {fs::path("TenkaiData") / "物件B"}, false,
      [] { mrx6::Data_Con.Execute("UPDATE Data_角_単体設定 SET ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = 0"); });
}

// The take-off of the job, sent again under the same name.
TEST_F(OutputsKillTest, TheTakeoffFileIsTheOldOrTheNewWhereverItIsKilled) {
  const auto send = [] {
    Answer_Every_Box answer_all;
    mrx6::Start_F->CB_Tovan.UserClick();
    mrx6::Select_DataMain->List_Data.SetSelected(0, true);
    mrx6::Select_DataMain->CB_Select.UserClick();
    mrx6::Tovan_F->TB_FileName.Text = "第一工場";
    mrx6::Tovan_F->CB_Send.UserClick();
  };
  send();
  const fs::path file = home / "user" / "Documents" / "TovanData" / "第一工場.txt";
  ASSERT_TRUE(fs::exists(file));
  vb::Unload(*mrx6::Tovan_F);
  vb::Unload(*mrx6::Select_DataMain);
  Set(ids[2], "数量", 9.0);
  start_clears = true;
  Kill_Everywhere(send);
}

// The report workbook of the job's single-item sheets, made again.
TEST_F(OutputsKillTest, TheReportWorkbookIsTheOldOrTheNewWhereverItIsKilled) {
  const auto report = [] {
    Answer_Every_Box answer_all;
    mrx6::Start_F->Command1.UserClick();
    for (int16_t i = 0; i <= 11; ++i) mrx6::Print_F->CBox_Print[i].Value = i == 0 ? vb::vbChecked : vb::vbUnchecked;
    mrx6::Print_F->CB_Make.UserClick();
  };
  report();
  vb::Unload(*mrx6::Print_F);
  Set(ids[0], "数量", 6.0);
  start_clears = true;
  Kill_Everywhere(report);
}

// The CSV list of the job's items (CSVIta.csv), written again after the first duct's width changed.
TEST_F(OutputsKillTest, TheCSVIsTheOldOrTheNewWhereverItIsKilled) {
  const auto csv = [] {
    Answer_Every_Box answer_all;
    mrx6::Start_F->CB_CSV.UserClick();
    mrx6::CSV_Main_F->CB_Select.UserClick();
    mrx6::CSV_Select_Form& f = *mrx6::Select_CSV_Ita_F;
    if (f.List_Data.ListCount() == 0) throw std::runtime_error("no job listed");
    for (int16_t i = 0; i < f.List_Data.ListCount(); ++i) f.List_Data.SetSelected(i, true);
    f.CB_Select.UserClick();
    if (mrx6::Select_CSV_Ita_F.IsLoaded()) vb::Unload(*mrx6::Select_CSV_Ita_F);
    if (mrx6::CSV_Main_F.IsLoaded()) vb::Unload(*mrx6::CSV_Main_F);
  };
  csv();
  bool written = false;
  for (const auto& [name, bytes] : Files_Of(home)) written = written || name.filename() == "CSVIta.csv";
  ASSERT_TRUE(written);
  mrx6::Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET W1 = 650 WHERE 入力ＩＤ = ?", {ids[0]});
  start_clears = true;
  Kill_Everywhere(csv);
}

// The MRX4 transfer of the job's group into the transfer folder, over the files of a transfer before: the
// three files (List.ent, Inpfile.ent, Hole.ent) are all old or all new wherever it is killed, as MRX4 finds
// them before MRX6 starts again, and the next start leaves nothing of the cut-off run beside them.
TEST_F(OutputsKillTest, TheMRX4TransferLeavesTheOldSetOrTheNewOneWhereverItIsKilled) {
  // List.ent carries the minute of its run: the transfer before at 9:04, every run of the test after it,
  // cut or whole, at 9:05, so that List.ent differs between the sets as Inpfile.ent does, and a run crossing
  // into the next minute is still the old set or the new one.
  static int minute;
  minute = 4;
  mrx6::mrx4::ListEnt_Clock = [] {
    std::tm t{};
    t.tm_year = 2026 - 1900, t.tm_mon = 11, t.tm_mday = 20, t.tm_hour = 9, t.tm_min = minute;
    return t;
  };
  const fs::path target = home / "MRX4転送";
  fs::create_directories(target);
  const fs::path masters = home / "src" / "ﾏｽﾀ";
  fs::create_directories(masters);
  vb::WriteTextFile(masters / "ファイル保存.txt", target.string() + "\r\n", vb::TextEncoding::CP932);
  vb::WriteTextFile(masters / "MRX保存.txt", "\"\"\r\n0\r\n", vb::TextEncoding::CP932);
  const auto transfer = [] {
    Answer_Every_Box answer_all;
    mrx6::Start_F->CB_MRX4.UserClick();
    auto& select = static_cast<mrx6::SelectPurazuma_F_Entry&>(*mrx6::SelectPurazuma_F);
    if (select.List_Data.ListCount() == 0) throw std::runtime_error("no transfer group listed");
    select.List_Data.ListIndex = 0;
    select.CB_Send.UserClick();
    mrx6::frmMRX変換->cmd変換開始.UserClick();
    if (mrx6::mrx4::Tensou_End_Flag != -1) throw std::runtime_error("the transfer did not end");
    vb::Unload(*mrx6::frmMRX変換);
    vb::Unload(*mrx6::SelectPurazuma_F);
  };
  // A 短管 W1 300 H1 200 of the job, ends 共板: what an MRX4 transfer group takes.
  mrx6::Data_Con.Execute("INSERT INTO Data_角_単体設定 (ﾃﾞｰﾀＩＤ, 単品番号1, 単品番号2, 形状名ID, ﾀﾞｸﾄ材質ＩＤ, 板厚ＩＤ1, 板厚ＩＤ2, "
                         "板厚ＩＤ3, 数量, ﾊｾﾞＩＤ) VALUES (?, 'SB', 1, (SELECT 形状名ID FROM [Spec_形状名（角）] WHERE 形状名 = "
                         "'短管'), 1, 2, 2, 2, 1, 1)",
                         {mrx6::Bukken_ID});
  const double pipe = static_cast<double>(mrx6::Data_Con.LastInsertId());
  for (const char* t : {"Data_角_ｻｲｽﾞ", "Data_角_接続口", "Data_角_補強", "Data_角_天平地平", "Data_角_㎡数", "Data_角_消耗品関連",
                        "Data_角_展開設定"})
    mrx6::Data_Con.Execute(std::string("INSERT INTO ") + t + " (入力ＩＤ) VALUES (?)", {pipe});
  mrx6::Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET W1 = 300, H1 = 200, L1 = 1000 WHERE 入力ＩＤ = ?", {pipe});
  mrx6::Data_Con.Execute("UPDATE Data_角_接続口 SET 1工法ID = 1, 2工法ID = 1 WHERE 入力ＩＤ = ?", {pipe});
  transfer();
  minute = 5;
  const char* names[] = {"List.ent", "Inpfile.ent", "Hole.ent"};
  for (const char* name : names) ASSERT_TRUE(fs::exists(target / name)) << name;
  mrx6::NestFlag_Set(2);
  // The pipe longer: the new set differs from the old.
  mrx6::Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET L1 = 1500 WHERE 入力ＩＤ = ?", {pipe});
  int cut_in_the_set = 0;
  // src is MRX6's own working folder, built again by each run; the transfer folder is what MRX4 reads.
  // The three files as they stand: all old or all new, never old and new side by side.
  const auto one_set = [&](const Files& before, const Files& after, const char* when) {
    const auto now = Files_Of(home);
    int old_files = 0, new_files = 0;
    for (const char* name : names) {
      const fs::path file = fs::relative(target / name, home);
      const std::string bytes = now.count(file) ? now.at(file) : "";
      const bool is_old = bytes == before.at(file), is_new = bytes == after.at(file);
      ASSERT_TRUE(is_old || is_new) << name << " " << when;
      if (is_old && !is_new) ++old_files;
      if (is_new && !is_old) ++new_files;
    }
    EXPECT_TRUE(old_files == 0 || new_files == 0)
        << old_files << " old and " << new_files << " new files side by side " << when;
  };
  Kill_Everywhere(transfer, [&](const Files& before, const Files& after) {
    if (fs::exists(home / "src" / "MRX4Transfer.dat")) ++cut_in_the_set;
    // What MRX4 reads before MRX6 starts again.
    one_set(before, after, "as the kill left them");
    // MRX6's next start clears what the cut-off run built beside the folder, and the set stays one.
    mrx6::mrx4::MRX4_Transfer_Finish();
    one_set(before, after, "after the next start");
    EXPECT_EQ(helmcam::kill::testing::Temporaries_Of(home), "");
  }, {"src"});
  // Some kills fell while the set took its names.
  EXPECT_GT(cut_in_the_set, 0);
}

}  // namespace
