// Ruza's NC output of a whole nesting cut off by SIGKILL at every point of its writing: Ruza started as
// main() starts it, without a screen, on the sample hand-over MRX6 made for a small job, every piece
// nested, the NC programs of all sheets made once and released, and made again. The programs, their
// pictures and copies, each folder's Location.txt and Setup.Ent, Ruza's settings and the run's rows in
// Ruza.mdb: after each kill every file is the one before or the one after, whole (or not there where the
// run makes it), never missing where the run writes it again, and Ruza.mdb is whole; the next run leaves
// nothing of the killed one's temporaries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "kill_tests/kill_points.h"
#include "kill_tests/killed_program_fixture.h"
#include "nest/data/database.h"
#include "nest/shell/ruza_database.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_folders.h"
#include "nest/windows/sheet_list_window.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/db/connection.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/dialogs/msgbox.h"
#include "platform/forms/form.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"

namespace {

namespace fs = std::filesystem;
using helmcam::kill::Killed_Run;
using helmcam::kill::Run_Killed_At;
using helmcam::kill::testing::Files_Of;
using helmcam::kill::testing::Neither_Old_Nor_New;
using helmcam::kill::testing::Temporaries_Of;

fs::path Handover_Sample() {
  const char* source = std::getenv("HELMCAM_SOURCE_DIR");
  return fs::path(source != nullptr ? source : ".") / "nest" / "exchange" / "testdata" / "handover_sample";
}

// Ruza's copies of the programs (NCTempSave/<n>/<name>) as a kill left them, against the program
// folders (<nc>/<n>, `nc` relative to the home folder): a copy new since before the run stands only
// where its program folder is wholly the run's, for the copies never tell of a program the folder does
// not hold. What is not so, one line a copy; empty when all are.
std::string Copies_Ahead_Of_Their_Folder(const std::map<fs::path, std::string>& before,
                                         const std::map<fs::path, std::string>& after,
                                         const std::map<fs::path, std::string>& now, const fs::path& nc) {
  std::string bad;
  for (const auto& [name, bytes] : now) {
    auto part = name.begin();
    if (part == name.end() || *part != "NCTempSave" || ++part == name.end()) continue;
    const fs::path folder = nc / *part;
    const auto b = before.find(name), a = after.find(name);
    const bool is_new = a != after.end() && bytes == a->second && (b == before.end() || b->second != bytes);
    if (!is_new) continue;
    for (const auto& [other, other_bytes] : after) {
      if (other.parent_path() != folder) continue;
      const auto n = now.find(other);
      if (n == now.end() || n->second != other_bytes) {
        bad += name.string() + " is new, but " + other.string() + " is not\n";
        break;
      }
    }
  }
  return bad;
}

// The shop's user: the first start's settings dialogs are not opened (No), every other question goes on
// (Yes, OK) and every box that only tells is taken with OK, every file dialog cancelled.
class Answer_Go_On : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string&) override {
    const bool settings = prompt.find("設定しますか") != std::string::npos;
    switch (buttons & 7) {
      case vb::vbYesNo:
      case vb::vbYesNoCancel: return settings ? vb::vbNo : vb::vbYes;
      case vb::vbOKCancel:
      case vb::vbRetryCancel: return settings ? vb::vbCancel : vb::vbOK;
      default: return vb::vbOK;
    }
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
};

class RuzaNestingKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    nest::Reset_All_State();
    nest::Install_Ruza();
    home = vb::testing::FreshTestFolder() / "home";
    const fs::path folder = home / "NESTData" / "1";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(Handover_Sample() / "handover"))
      fs::copy_file(entry.path(), folder / entry.path().filename());
    const fs::path job = home / "Data" / "Main";
    fs::create_directories(job);
    fs::copy_file(Handover_Sample() / "job" / "Data.mdb", job / "Data.mdb");
    std::string address = job.string();
    address.resize(200, ' ');
    vb::WriteFileBytes(folder / "DBAddress.dat", address);
    vb::WriteFileBytes(home / "NestPath.dat", folder.string() + "\r\n");
    setenv("HELMCAM_HOME", home.c_str(), 1);
    setenv("HELMCAM_HEADLESS", "1", 1);
    // The clock the job line of Location.txt takes its time from stands still: each run writes the same.
    nest::LogClock = [] {
      std::tm t{};
      t.tm_year = 2026 - 1900;
      t.tm_mon = 11;
      t.tm_mday = 18;
      t.tm_hour = 7;
      return t;
    };
  }
  void TearDown() override {
    if (nest::frmNestMain.IsLoaded()) vb::Unload(*nest::frmNestMain);  // the normal close
    unsetenv("HELMCAM_HEADLESS");
    nest::Reset_All_State();
  }

  fs::path home;
  Answer_Go_On user;
  vb::ScopedDialogHost answering{user};
};

TEST_F(RuzaNestingKillTest, TheNCOutputOfANestingIsTheOldOrTheNewWhereverItIsKilled) {
  nest::TfrmNestMain& main = *nest::frmNestMain;
  main.Show();
  main.StartupIdle();
  ASSERT_TRUE(nest::MainSetting);
  nest::MainSetting->Record().SetFlag(nest::main_offset::ConfirmTable + 1, false);
  nest::MainSetting->Record().SetFlag(nest::main_offset::ConfirmTable + 2, false);
  main.ActionOf("Action_自動ネスティングすべて").Run();
  ASSERT_GE(nest::frmDuctSheetList->ListView.ItemCount(), 1);
  main.ActionOf("Action_NCデータ作成すべて").Run();
  ASSERT_TRUE(nest::frmDuctSheetList->ReleaseNCData());

  // Ruza.mdb stays open as Ruza holds it; each run writes its rows through that connection in its own
  // process, and the file is put back whole before the next.
  ASSERT_TRUE(nest::NestDataBase);
  const auto before = Files_Of(home);
  const fs::path nc = fs::relative(fs::u8path(nest::MainSetting->GetCurrentMachine().GetNCDataFolderName()), home);
  // Ruza.mdb of before, for the whole file to be put back with the others.
  std::map<fs::path, std::string> databases;
  for (const auto& entry : fs::recursive_directory_iterator(home))
    if (entry.path().extension() == ".mdb") databases[entry.path()] = vb::ReadFileBytes(entry.path());
  // The folders of before: the run makes the next program folder and its copies' folder, which go
  // again with its files, so that each run starts from the same folders.
  std::set<fs::path> folders_before;
  for (const auto& entry : fs::recursive_directory_iterator(home))
    if (entry.is_directory()) folders_before.insert(entry.path());
  const auto back = [&] {
    helmcam::kill::testing::Put_Back(home, before);
    std::vector<fs::path> made;
    for (const auto& entry : fs::recursive_directory_iterator(home))
      if (entry.is_directory() && !folders_before.count(entry.path())) made.push_back(entry.path());
    for (const fs::path& folder : made) fs::remove_all(folder);
    for (const auto& [path, bytes] : databases) {
      std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      fs::remove(path.string() + "-journal");
    }
  };
  const auto make = [] {
    // The run's own connection to Ruza.mdb, as a process of its own opens it.
    if (nest::NestDataBase->Connect(nest::NestDataBase->FileName())) throw std::runtime_error("Ruza.mdb did not open");
    if (!nest::frmDuctSheetList->MakeNCDataAll()) throw std::runtime_error("no NC program made");
  };
  const Killed_Run whole = Run_Killed_At(0, make);
  ASSERT_TRUE(whole.Finished);
  const auto after = Files_Of(home);
  ASSERT_TRUE(after != before);
  ASSERT_GT(whole.Calls, 10);
  RecordProperty("kill_points", whole.Calls);
  for (int n = 1; n <= whole.Calls; ++n) {
    SCOPED_TRACE("killed before file-changing call " + std::to_string(n) + " of " + std::to_string(whole.Calls));
    back();
    ASSERT_FALSE(Run_Killed_At(n, make).Finished);
    const auto now = Files_Of(home);
    ASSERT_EQ(Neither_Old_Nor_New(before, after, now), "");
    ASSERT_EQ(Copies_Ahead_Of_Their_Folder(before, after, now, nc), "");
    db::Connection con;
    con.Open(nest::NestFolder / "Ruza.mdb");
    ASSERT_EQ(con.Scalar("PRAGMA quick_check").AsString(), "ok");
    con.Close();
    // Ruza's start on what the kill left clears what the killed run built beside its files and
    // folders, and leaves the files of before or after as they stand.
    nest::Ruza_Seams.Clear_Output_Leftovers();
    ASSERT_EQ(Temporaries_Of(home), "");
    ASSERT_EQ(Neither_Old_Nor_New(before, after, Files_Of(home)), "");
    // The next run on what the kill left makes the whole set again.
    ASSERT_TRUE(Run_Killed_At(0, make).Finished);
    ASSERT_EQ(Temporaries_Of(home), "");
  }
  back();
}

}  // namespace
