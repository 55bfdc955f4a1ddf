// The hand-over of a job cut off by SIGKILL at every point of its writing: the files copied into the new
// hand-over folder, NestPath.dat, the counter, and the transferred flags of the items in Data.mdb. After
// each kill Ruza's reader reads what NestPath.dat names, and what it reads must be exactly the last whole
// hand-over (the one before) or the new one; an item may be flagged only when the new folder is whole.
// Then Ruza's run records of that hand-over in Ruza.mdb, killed the same way: the rows of the run and the
// counters that number them are there together or not at all. The job is MRX6's sample job (its Data.mdb
// and the development files its four items leave in the work folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kill_tests/kill_points.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/job_data_fixture.h"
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

class HandoverKillTest : public mrx6::testing::JobDataTest {
 protected:
  void Reset_Tested_State() override {
    mrx6::Reset_Handover_State();
    nest::Reset_Nest_Exchange_State();
  }
  void New_Database(const fs::path& file) override { fs::copy_file(Sample() / "job" / "Data.mdb", file); }

  void SetUp() override {
    JobDataTest::SetUp();
    mrx6::Data_Con.Execute("UPDATE Data_角_単体設定 SET ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = 0");
    mrx6::Bukken_ID = 1;
    for (double id : {1.0, 2.0, 3.0, 4.0}) mrx6::Nest_Item_List.push_back({id, -1, 1, "0.5"});
    mrx6::Nest_Item_Last = mrx6::Nest_Item_LastKaku = mrx6::Nest_Item_LastMaru = 3;
    mrx6::Nest_Target = "NEST";
    work = home / "TenkaiData" / "Main";
    fs::create_directories(work);
    for (const auto& entry : fs::directory_iterator(Sample() / "handover")) {
      fs::copy_file(entry.path(), work / entry.path().filename());
    }
    mrx6::Nest_Folder = work.string();
    mrx6::DataInf_Rec.Data_Path = mrx6::DataInf_Field(mrx6::Data_Folder);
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
  std::string Flags() const {
    db::Connection con;
    con.Open(fs::path(mrx6::Data_Folder) / "Data.mdb");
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

  static void Restore(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
  }

  fs::path work;
};

// The transfer as MRX6 runs it once the items are developed: the hand-over, then the flags.
void Transfer() {
  mrx6::Data_Con.Open(fs::path(mrx6::Data_Folder) / "Data.mdb");
  mrx6::NestData_Handover_Run();
  mrx6::NestFlag_Set(1);
  mrx6::Data_Con.Close();
}

TEST_F(HandoverKillTest, RuzaReadsTheLastWholeHandoverWhereverTheTransferIsKilled) {
  // The hand-over before: the same job handed over once already, into folder 1.
  mrx6::NestData_Handover_Run();
  mrx6::Data_Con.Close();
  const std::string before = Ruza_Reading();
  ASSERT_EQ(before.substr(0, 7), "1 read ") << before;
  const fs::path snapshot = dir / "before";
  Restore(home, snapshot);

  const helmcam::kill::Killed_Run whole = helmcam::kill::Run_Killed_At(0, Transfer);
  ASSERT_TRUE(whole.Finished);
  const std::string after = Ruza_Reading();
  ASSERT_EQ(after.substr(0, 7), "2 read ") << after;
  ASSERT_EQ(Flags(), "1111");
  // The copies, NestPath.dat, the counter and the flags' transaction: many points to be killed at.
  ASSERT_GT(whole.Calls, 20);

  int killed_before = 0, killed_after = 0;
  for (int n = 1; n <= whole.Calls; ++n) {
    SCOPED_TRACE("killed before file-changing call " + std::to_string(n) + " of " + std::to_string(whole.Calls));
    Restore(snapshot, home);
    ASSERT_FALSE(helmcam::kill::Run_Killed_At(n, Transfer).Finished);
    const std::string reading = Ruza_Reading();
    const std::string flags = Flags();
    ASSERT_TRUE(reading == before || reading == after) << reading;
    ASSERT_TRUE(flags == "0000" || flags == "1111") << flags;
    if (flags == "1111") {
      ASSERT_EQ(reading, after);
      ASSERT_TRUE(Folder_Whole(home / "NESTData" / "2"));
    }
    ++(reading == before ? killed_before : killed_after);
  }
  // The kills fell on both sides of the swap.
  EXPECT_GT(killed_before, 0);
  EXPECT_GT(killed_after, 0);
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
  mrx6::Data_Con.Close();
  // Ruza's database as its first start leaves it.
  nest::InitDataSetPool();
  ASSERT_EQ(nest::OpenNestDataBase(home / "Ruza.mdb"), 0);
  nest::NestDataBase.reset();
  nest::FreeDataSetPool();
  const std::string before = Run_Records(home);
  const fs::path snapshot = dir / "before";
  Restore(home, snapshot);

  const auto run = [this] { Write_Run_Records(home); };
  const helmcam::kill::Killed_Run whole = helmcam::kill::Run_Killed_At(0, run);
  ASSERT_TRUE(whole.Finished);
  const std::string after = Run_Records(home);
  ASSERT_NE(after, before);
  ASSERT_GT(whole.Calls, 3);

  for (int n = 1; n <= whole.Calls; ++n) {
    SCOPED_TRACE("killed before file-changing call " + std::to_string(n) + " of " + std::to_string(whole.Calls));
    Restore(snapshot, home);
    ASSERT_FALSE(helmcam::kill::Run_Killed_At(n, run).Finished);
    const std::string records = Run_Records(home);
    ASSERT_TRUE(records == before || records == after) << records << "\nbefore: " << before << "\nafter: " << after;
  }
}

}  // namespace
