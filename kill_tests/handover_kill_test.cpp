// The hand-over of a job cut off by SIGKILL at every point of its writing: the files copied into the new
// hand-over folder, NestPath.dat, the counter, and the transferred flags of the items in Data.mdb; the
// ordinary hand-over and the one after the hundredth, which turns the folder number back to 1 and clears
// the old folders. After each kill Ruza's reader reads what NestPath.dat names, and what it reads must be
// exactly the last whole hand-over (the one before, its folder whole) or the new one; an item may be
// flagged only when the new folder is whole. Then Ruza's run records of that hand-over in Ruza.mdb, killed
// the same way: the rows of the run and the counters that number them are there together or not at all.
// MRX6 starts as main() starts it; the job is MRX6's sample job (its Data.mdb and the development files
// its four items leave in the work folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kill_tests/kill_points.h"
#include "kill_tests/killed_program_fixture.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/handover/handover_state_reset.h"
#include "mrx6/handover/nest_folders.h"
#include "mrx6/handover/nest_items.h"
#include "nest/data/database.h"
#include "nest/exchange/exchange_state_reset.h"
#include "nest/exchange/handover_reader.h"
#include "nest/exchange/parts_list_stand_in.h"
#include "nest/exchange/ruza_records.h"
#include "nest/shell/ruza_database.h"
#include "platform/db/recordset.h"
#include "platform/files/text_file.h"

namespace {

namespace fs = std::filesystem;

fs::path Sample() {
  const char* source = std::getenv("HELMCAM_SOURCE_DIR");
  return fs::path(source != nullptr ? source : ".") / "nest" / "exchange" / "testdata" / "handover_sample";
}

// The transfer as MRX6 runs it once the items are developed: the hand-over, then the flags.
void Transfer() {
  mrx6::Data_Con.Open(fs::path(mrx6::Data_Folder) / "Data.mdb");
  mrx6::NestData_Handover_Run();
  mrx6::NestFlag_Set(1);
  mrx6::Data_Con.Close();
}

class HandoverKillTest : public helmcam::kill::testing::KilledProgramTest {
 protected:
  void Reset_Tested_State() override {
    KilledProgramTest::Reset_Tested_State();
    nest::Reset_Nest_Exchange_State();
  }

  // The job handed over is MRX6's sample job: its Data.mdb in the data folder the start-up opened, and
  // the development files its four items leave in a work folder of their own.
  void SetUp() override {
    KilledProgramTest::SetUp();
    Close_Databases();
    fs::copy_file(Sample() / "job" / "Data.mdb", Data_File(), fs::copy_options::overwrite_existing);
    {
      db::Connection con;
      con.Open(Data_File());
      con.Execute("UPDATE Data_角_単体設定 SET ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = 0");
      con.Close();
    }
    work = home / "TenkaiData" / "Sample";
    fs::create_directories(work);
    for (const auto& entry : fs::directory_iterator(Sample() / "handover")) {
      fs::copy_file(entry.path(), work / entry.path().filename());
    }
    Choose_Items();
  }

  // The job's four items chosen for the hand-over from the work folder, as the transfer form leaves them.
  void Choose_Items() const {
    mrx6::Bukken_ID = 1;
    mrx6::Nest_Item_List.clear();
    for (double id : {1.0, 2.0, 3.0, 4.0}) mrx6::Nest_Item_List.push_back({id, -1, 1, "0.5"});
    mrx6::Nest_Item_Last = mrx6::Nest_Item_LastKaku = mrx6::Nest_Item_LastMaru = 3;
    mrx6::Nest_Target = "NEST";
    mrx6::Nest_Mode = 0;
    mrx6::Nest_Folder = work.string();
  }

  // What Ruza reads at start-up: the folder NestPath.dat names, each part of it with its name, area and
  // outline records; "none" when there is no hand-over.
  std::string Ruza_Reading() const {
    const fs::path pointer = home / "NestPath.dat";
    if (!fs::exists(pointer)) return "none";
    const std::string named = vb::ReadFileBytes(pointer);
    if (named.empty()) return "none";
    nest::Reset_Nest_Exchange_State();
    nest::testing::PartsListStandIn list;
    std::string out = fs::path(named).filename().string();
    {
      nest::T_DuctDataClass reader(&list);
      out += reader.Load(named) ? " failed" : " read";
    }
    out += " headers " + std::to_string(list.headers.HeaderCount) + " parts " + std::to_string(list.parts.PartsCount);
    for (int i = 1; i <= list.parts.PartsCount; ++i) {
      const nest::T_DuctPartsDataClass* part = list.parts.Slots[static_cast<std::size_t>(i)];
      out += "\n" + part->GetPartsName() + " " + std::to_string(part->GetArea());
    }
    nest::Reset_Nest_Exchange_State();
    return out;
  }

  // The transferred flags of the four items: "0000" none, "1111" all.
  static std::string Flags() {
    db::Connection con;
    con.Open(Data_File());
    std::string out;
    for (double id : {1.0, 2.0, 3.0, 4.0}) {
      out += con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsBool(false) ? '1' : '0';
    }
    con.Close();
    return out;
  }

  // Every file of the hand-over folder byte for byte as it left the work folder.
  bool Folder_Whole(const fs::path& folder) const {
    for (const auto& entry : fs::directory_iterator(work)) {
      const fs::path copy = folder / entry.path().filename();
      if (!fs::exists(copy) || vb::ReadFileBytes(copy) != vb::ReadFileBytes(entry.path())) return false;
    }
    return true;
  }

  // The hand-over folders and files, and the job database whose items the transfer flags.
  void Keep_Handover() { Keep({"NESTData", "NestPath.dat", fs::relative(Data_File(), home)}); }

  // The transfer of `calls` file-changing calls killed before each of them: Ruza reads the hand-over before (its
  // folder `before_folder` still whole) or the new one, never anything else; the items are flagged only
  // together with a whole new folder `after_folder`. The kills fall on both sides of the swap.
  void Kill_Everywhere(int calls, const std::string& before, const std::string& after,
                       const std::string& before_folder, const std::string& after_folder) {
    // The copies, NestPath.dat, the counter and the flags' transaction: many points to be killed at.
    ASSERT_GT(calls, 20);
    RecordProperty("kill_points", calls);
    int killed_before = 0, killed_after = 0;
    for (int n = 1; n <= calls; ++n) {
      SCOPED_TRACE("killed before file-changing call " + std::to_string(n) + " of " + std::to_string(calls));
      Back_To_Kept();
      ASSERT_FALSE(helmcam::kill::Run_Killed_At(n, Transfer).Finished);
      const std::string reading = Ruza_Reading();
      const std::string flags = Flags();
      ASSERT_TRUE(reading == before || reading == after) << reading;
      ASSERT_TRUE(flags == "0000" || flags == "1111") << flags;
      if (reading == before) {
        ASSERT_TRUE(Folder_Whole(home / "NESTData" / before_folder));
      }
      if (flags == "1111") {
        ASSERT_EQ(reading, after);
        ASSERT_TRUE(Folder_Whole(home / "NESTData" / after_folder));
      }
      ++(reading == before ? killed_before : killed_after);
    }
    EXPECT_GT(killed_before, 0);
    EXPECT_GT(killed_after, 0);
  }

  std::string Hundredth_Made();

  // The folders of NESTData, by name.
  std::vector<std::string> Handover_Folders() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(home / "NESTData"))
      if (entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path work;
};

TEST_F(HandoverKillTest, RuzaReadsTheLastWholeHandoverWhereverTheTransferIsKilled) {
  // The hand-over before: the same job handed over once already, into folder 1.
  mrx6::NestData_Handover_Run();
  const std::string before = Ruza_Reading();
  ASSERT_EQ(before.substr(0, 7), "1 read ") << before;
  Keep_Handover();

  const helmcam::kill::Killed_Run whole = helmcam::kill::Run_Killed_At(0, Transfer);
  ASSERT_TRUE(whole.Finished);
  const std::string after = Ruza_Reading();
  ASSERT_EQ(after.substr(0, 7), "2 read ") << after;
  ASSERT_EQ(Flags(), "1111");
  Kill_Everywhere(whole.Calls, before, after, "1", "2");
}

// The hand-over after the hundredth turns the folder number back to 1 and clears the old folders: the
// folder Ruza reads (100) stays whole until NestPath.dat names the new folder 1, wherever the transfer is
// killed; once it is whole, the old folders go.
// The hundredth hand-over made, two older ones beside it, and the parts of the home folder the next one
// changes kept: what Ruza reads.
std::string HandoverKillTest::Hundredth_Made() {
  fs::create_directories(home / "NESTData");
  vb::WriteFileBytes(home / "NESTData" / "FolderNo.dat", std::string("\x63\x00", 2));  // 99
  mrx6::NestData_Handover_Run();
  const std::string before = Ruza_Reading();
  // Two older hand-overs still stand.
  for (const char* old : {"1", "57"}) fs::copy(home / "NESTData" / "100", home / "NESTData" / old);
  Keep_Handover();
  return before;
}

TEST_F(HandoverKillTest, TheHandoverAfterTheHundredthLeavesRuzaTheLastWholeOneWhereverItIsKilled) {
  const std::string before = Hundredth_Made();
  ASSERT_EQ(before.substr(0, 9), "100 read ") << before;
  const helmcam::kill::Killed_Run whole = helmcam::kill::Run_Killed_At(0, Transfer);
  ASSERT_TRUE(whole.Finished);
  const std::string after = Ruza_Reading();
  ASSERT_EQ(after.substr(0, 7), "1 read ") << after;
  ASSERT_EQ(Flags(), "1111");
  EXPECT_EQ(Handover_Folders(), std::vector<std::string>{"1"});
  EXPECT_EQ(vb::ReadFileBytes(home / "NESTData" / "FolderNo.dat"), std::string("\x01\x00", 2));
  Kill_Everywhere(whole.Calls, before, after, "100", "1");
}

// Killed once the wrap has begun, then MRX6 started again: the start finishes what the wrap left, so that
// only the new folder and the one Ruza reads remain, and Ruza reads what it read before the start.
TEST_F(HandoverKillTest, AWrapCutOffByAKillHasTheOldFoldersRemovedAtTheNextStart) {
  Hundredth_Made();
  const helmcam::kill::Killed_Run whole = helmcam::kill::Run_Killed_At(0, Transfer);
  ASSERT_TRUE(whole.Finished);
  RecordProperty("kill_points", whole.Calls);
  int finished = 0;
  for (int n = 1; n <= whole.Calls; ++n) {
    SCOPED_TRACE("killed before file-changing call " + std::to_string(n) + ", then started again");
    Back_To_Kept();
    ASSERT_FALSE(helmcam::kill::Run_Killed_At(n, Transfer).Finished);
    if (!fs::exists(home / "NESTData" / "OldFolders.dat")) continue;
    const std::string reading = Ruza_Reading();
    Start();
    Close_Databases();
    Choose_Items();
    ++finished;
    EXPECT_FALSE(fs::exists(home / "NESTData" / "OldFolders.dat"));
    // What stands: the folder Ruza reads, and the new folder 1 when the wrap had made it.
    const std::string named = reading.substr(0, reading.find(' '));
    const std::vector<std::string> left = Handover_Folders();
    EXPECT_NE(std::find(left.begin(), left.end(), named), left.end());
    for (const std::string& folder : left) EXPECT_TRUE(folder == "1" || folder == named) << folder;
    EXPECT_EQ(Ruza_Reading(), reading);
  }
  EXPECT_GT(finished, 0);
}

// Ruza's records of a nesting run of the hand-over NestPath.dat names: a new NestIndex and one D_Ductcam
// row per copy of every plate, written with the counters.
void Write_Run_Records(const fs::path& home) {
  nest::InitDataSetPool();
  if (nest::OpenNestDataBase(home / "Ruza.mdb") != 0) throw helmcam::Error("Ruza.mdb did not open");
  {
    nest::testing::PartsListStandIn list;
    nest::T_DuctDataClass reader(&list);
    if (reader.Load(vb::ReadFileBytes(home / "NestPath.dat"))) throw helmcam::Error("the hand-over did not read");
    nest::T_YadomeClass yadome(nest::NestDataBase.get());
    yadome.Load();
    (void)yadome.NextNestIndex();
    yadome.WriteDuctcamRecords(list.headers, &reader);
  }
  nest::NestDataBase.reset();
  nest::FreeDataSetPool();
  nest::Reset_Nest_Exchange_State();
}

// The run rows of Ruza.mdb and the counters of M_Condition, as one text.
std::string Run_Records(const fs::path& home) {
  db::Connection con;
  con.Open(home / "Ruza.mdb");
  std::string out = "rows " + std::to_string(con.Scalar("SELECT COUNT(*) FROM D_Ductcam").AsDouble(0));
  db::Recordset rs;
  rs.Open(con, "SELECT * FROM M_Condition");
  for (; !rs.Eof(); rs.MoveNext()) {
    out += " counters";
    for (int i = 0; i < 3; ++i) out += " " + rs[i].AsString();
  }
  rs.Close();
  con.Close();
  return out;
}

TEST_F(HandoverKillTest, RuzasRunRecordsAreWholeOrNotThereWhereverTheyAreKilled) {
  mrx6::NestData_Handover_Run();
  // Ruza's database as its first start leaves it.
  nest::InitDataSetPool();
  ASSERT_EQ(nest::OpenNestDataBase(home / "Ruza.mdb"), 0);
  nest::NestDataBase.reset();
  nest::FreeDataSetPool();
  const std::string before = Run_Records(home);
  Keep({"Ruza.mdb"});

  const auto run = [this] { Write_Run_Records(home); };
  const helmcam::kill::Killed_Run whole = helmcam::kill::Run_Killed_At(0, run);
  ASSERT_TRUE(whole.Finished);
  const std::string after = Run_Records(home);
  ASSERT_NE(after, before);
  ASSERT_GT(whole.Calls, 3);

  for (int n = 1; n <= whole.Calls; ++n) {
    SCOPED_TRACE("killed before file-changing call " + std::to_string(n) + " of " + std::to_string(whole.Calls));
    Back_To_Kept();
    ASSERT_FALSE(helmcam::kill::Run_Killed_At(n, run).Finished);
    const std::string records = Run_Records(home);
    ASSERT_TRUE(records == before || records == after) << records << "\nbefore: " << before << "\nafter: " << after;
  }
}

}  // namespace
