// Item-number presets and duplicate checks on a real Data.mdb.
#include <gtest/gtest.h>

#include "mrx6/common/job_data_fixture.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/tanpin_no.h"
#include "platform/db/connection.h"

namespace mrx6 {
namespace {

class TanpinNoTest : public testing::JobDataTest {
 protected:
  void SetUp() override {
    JobDataTest::SetUp();
    Next_TanpinNo = Next_TanpinNo_Kaku;  // another module's test may have stood in for it
    Job_Keitou = "OA";
    job = Job();
    Bukken_ID = job;
  }
  std::pair<std::string, std::string> Boxes() {
    return {Input_F->TB_TanpinNbr1.Text, Input_F->TB_TanpinNbr2.Text};
  }
  using Pair = std::pair<std::string, std::string>;
  double job = 0;
};

TEST_F(TanpinNoTest, SquarePresetContinuesTheItemEnteredLast) {
  Kaku(job, 0, 0, "SA", "12");
  Kaku(job, 0, 0, "RA", "7");
  Kaku(Job(), 0, 0, "XX", "40");  // another job's item entered later
  Next_TanpinNo();
  EXPECT_EQ(Boxes(), Pair("RA", "8"));
  Tanpin_Prefix = "K";
  Next_TanpinNo();
  EXPECT_EQ(Boxes(), Pair("K", "8"));
}

TEST_F(TanpinNoTest, SquarePresetFallsBackToTheJobsSystem) {
  Kaku(job, 0, Block(job), "SA", "3");  // block-made items do not count
  Next_TanpinNo();
  EXPECT_EQ(Boxes(), Pair("OA", "1"));
  Kaku(job, 0, 0, "SA", "3A");  // number 2 read by its leading number: 3 + 1
  Next_TanpinNo();
  EXPECT_EQ(Boxes(), Pair("SA", "4"));
  Data_Con.Execute("UPDATE Data_角_単体設定 SET 単品番号2 = NULL WHERE ﾌﾞﾛｯｸID = 0");
  Next_TanpinNo();
  EXPECT_EQ(Boxes(), Pair("OA", "1"));
}

// The preset is asked again for every item a job's development loads; it follows the current job and a
// change another program commits to the file as well as the connection's own writes.
TEST_F(TanpinNoTest, SquarePresetFollowsTheJobAndAnotherProgramsChange) {
  Kaku(job, 0, 0, "SA", "12");
  const double other_job = Job();
  Kaku(other_job, 0, 0, "XX", "40");
  Next_TanpinNo();
  EXPECT_EQ(Boxes(), Pair("SA", "13"));
  Bukken_ID = other_job;
  Next_TanpinNo();
  EXPECT_EQ(Boxes(), Pair("XX", "41"));
  {
    db::Connection another;
    another.Open(Data_Con.path());
    another.Execute("UPDATE Data_角_単体設定 SET 単品番号2 = 50 WHERE ﾃﾞｰﾀＩＤ = ?", {other_job});
  }
  Next_TanpinNo();
  EXPECT_EQ(Boxes(), Pair("XX", "51"));
  Bukken_ID = job;
  Next_TanpinNo();
  EXPECT_EQ(Boxes(), Pair("SA", "13"));
}

TEST_F(TanpinNoTest, SquarePresetLeavesTheBoxesWhileTheSystemDrivesTheForm) {
  Kaku(job, 0, 0, "SA", "12");
  Input_F->TB_TanpinNbr1.Text = "CAD";
  Input_F->TB_TanpinNbr2.Text = "99";
  Auto_Input_ID = 5;
  Next_TanpinNo();
  EXPECT_EQ(Boxes(), Pair("CAD", "99"));
}

TEST_F(TanpinNoTest, BlockAndRoundPresets) {
  EXPECT_EQ(TanpinNo_Preset_Blk().Nbr1, "OA");
  EXPECT_EQ(TanpinNo_Preset_Blk().Nbr2, "1");
  Block(job, "B", 4);
  Block(job, "BB", 2);
  EXPECT_EQ(TanpinNo_Preset_Blk().Nbr1, "BB");
  EXPECT_EQ(TanpinNo_Preset_Blk().Nbr2, "3");
  Tanpin_Prefix = "K";  // the item symbol is for square items only
  Maru(job, 9, "M9", 20);
  Maru(job, 3, "M3", 5);  // entered later, lower shape-name id
  EXPECT_EQ(TanpinNo_Preset_MF().Nbr1, "M9");
  EXPECT_EQ(TanpinNo_Preset_MF().Nbr2, "21");
}

// Number 2 of a square item is a number column: "05" and "5.0" are stored as 5 and are the same item.
TEST_F(TanpinNoTest, SquareCheckComparesNumberTwoAsANumber) {
  Kaku(job, 0, 0, "SA", "4");
  Kaku(job, 0, 0, "SA", "5.5");
  Kaku(Job(), 0, 0, "SA", "5");  // another job
  EXPECT_FALSE(Check_TanpinNo("SA", 5));
  EXPECT_TRUE(Check_TanpinNo("SA", 5.5));
  Kaku(job, 0, Block(job), "SA", "05");  // block-made items count here
  EXPECT_TRUE(Check_TanpinNo("SA", 5));
  EXPECT_FALSE(Check_TanpinNo("SA", 6));
  EXPECT_FALSE(Check_TanpinNo("RA", 5));
}

TEST_F(TanpinNoTest, NumberOneIsComparedLiterally) {
  Kaku(job, 0, 0, "S'A", "1");
  EXPECT_TRUE(Check_TanpinNo("S'A", 1));
  EXPECT_FALSE(Check_TanpinNo("X' OR '1'='1", 1));
  Kaku(job, 0, 0, "", "2");  // an empty number 1 is no duplicate
  EXPECT_FALSE(Check_TanpinNo("", 2));
}

TEST_F(TanpinNoTest, BlockAndRoundChecksCompareNumberTwoAsANumber) {
  Block(job, "B", 5);
  Maru(job, 1, "M", 7);
  EXPECT_TRUE(Check_TanpinNo_Blk("B", 5));
  EXPECT_FALSE(Check_TanpinNo_Blk("B", 6));
  EXPECT_FALSE(Check_TanpinNo_Blk("M", 7));
  EXPECT_TRUE(Check_TanpinNo_MF("M", 7));
  EXPECT_FALSE(Check_TanpinNo_MF("M", 5));
  Bukken_ID = Job();  // the other job holds none of them
  EXPECT_FALSE(Check_TanpinNo_Blk("B", 5));
  EXPECT_FALSE(Check_TanpinNo_MF("M", 7));
}

}  // namespace
}  // namespace mrx6
