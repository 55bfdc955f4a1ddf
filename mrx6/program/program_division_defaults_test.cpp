/*
 * Checks how the entry form's division, joint, length and reinforcement defaults follow from
 * shared globals. A test puts sizes, lengths, end names and job settings into those globals, runs
 * one of the setters, then reads the result back from the combos, option buttons and counts. The
 * division combo has to be filled for its type before the defaults run, because they pick among
 * the entries it offers. Globals and controls carry over from case to case within a test, so the
 * loops write them afresh before the call.
 */
#include "mrx6/shell/division_defaults.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/shell/spec_master_fixture.h"

namespace mrx6 {
namespace {

using Words = std::vector<std::string>;

void Fill(vb::ListControl& box, const Words& items) {
  box.Clear();
  for (const std::string& s : items) box.AddItem(s);
}

// The order matters: tests preselect index 5, L型補強, which no case expects as a result, so a call
// that leaves the combo alone shows up.
const Words Yoko_Kinds = {"四方補強", "Wﾊﾞﾗ補強", "ﾊﾞﾗ補強", "三方W抜き補強", "三方H抜き補強", "L型補強"};

class DivisionDefaultsTest : public testing::SpecMasterTest, protected testing::Entry_Sizes_Handed {
 protected:
  // What the defaults do for a shape is its descriptor row, registered as the program's start-up does.
  void SetUp() override {
    SpecMasterTest::SetUp();
    testing::Shape_Rows_On_The_Plain_Forms();
  }
};

// Type 6 offers no 無 and shows 3分割, yet its count is still expected to be 1: filling the combo
// resets the count without taking it from the text shown.
TEST_F(DivisionDefaultsTest, DivisionChoicesPerType) {
  const struct {
    int16_t type;
    Words items;
    const char* shown;
    int16_t use;
  } cases[] = {
      {0, {"無"}, "無", 0},
      {1, {"無", "2分割", "3分割", "4分割", "5分割"}, "無", -1},
      {3, {"無", "3分割"}, "無", -1},
      {5, {"無", "2分割"}, "無", -1},
      {6, {"2分割", "3分割", "4分割", "5分割"}, "3分割", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Seeded away from 1 so that the 1s expected below prove a reset.
    Bunkatu_Su = {4, 3};
    Bunkatu_Type = c.type;
    Bunkatu_Set();
    Bunkatu_Set2();
    EXPECT_EQ(Input_F->CB_Bunkatu.Items(), c.items);
    EXPECT_EQ(Input_F->CB_Bunkatu.Text, c.shown);
    EXPECT_EQ(Bunkatu_Use, c.use);
    EXPECT_EQ(Input_F->CB_Bunkatu2.Items(), Words{"無"});
    EXPECT_EQ(Bunkatu_Use2, 0);
    EXPECT_EQ(Bunkatu_Su[0], 1);
    EXPECT_EQ(Bunkatu_Su[1], 1);
  }
  // During a completion the counts stay.
  Size_Entered = -1;
  // The loop left the counts at 1, so they are seeded again; with Size_Entered at -1 the same call
  // must keep the 4.
  Bunkatu_Su = {4, 3};
  Bunkatu_Set();
  EXPECT_EQ(Bunkatu_Su[0], 4);
}

// An elbow as its figure leaves it: W1 = W2 = 600, outer radius 200, division length 1000; the job's
// long side 1000 and bend lengths 共板 300, FG 400.
class ElbowDivisionTest : public DivisionDefaultsTest {
 protected:
  void SetUp() override {
    DivisionDefaultsTest::SetUp();
    // Index 2 is the long side limit, 3 the 共板 bend length and 4 the FG one; the cases below vary
    // only index 3.
    Job_Length = {0, 0, 1000, 300, 400, 0};
    Shape_Name = "ｴﾙﾎﾞ";
    Setu_Count = 2;
    Setu_Names = {"ﾒｯﾂ", "ﾒｯﾂ"};  // no joint kind: the division joint stays as given
    Bunkatu_Type = 1;
    // Type 1 must be set before this call, which then offers 無 to 5分割, the full range the cases
    // below expect.
    Bunkatu_Set();
    Bunkatu_Enable = -1;
    Bunkatu_Len = {1000, 0};
    Entry_Sizes()[0] = Entry_Sizes()[2] = 600;
    Entry_Sizes()[17] = 200;
    MaxSize_List = {1200, 0, 0};
  }
};

// The joint kind picks the divisor: 1 takes the 共板 length, 2 the FG length. The base case gives 4;
// an outer radius of 0 cuts that same 4 to 2. A largest side of 1000 equals the job's long side
// and gives 無, so the limit itself does not call for a division.
TEST_F(ElbowDivisionTest, CountsFromBendLength) {
  const struct {
    const char* what;
    int16_t kouhou;
    double w2, r2, max_side, len, tfd_bend;
    const char* shown;
  } cases[] = {
      {"共板: Int(1000/300)+1 = 4", 1, 600, 200, 1200, 1000, 300, "4分割"},
      {"FG: Int(1000/400)+1 = 3", 2, 600, 200, 1200, 1000, 300, "3分割"},
      {"outer radius 0: at most 2", 1, 600, 0, 1200, 1000, 300, "2分割"},
      {"W1 differs from W2", 1, 500, 200, 1200, 1000, 300, "無"},
      {"long side not exceeded", 1, 600, 200, 1000, 1000, 300, "無"},
      {"Int(2000/300)+1 = 7, at most 5", 1, 600, 200, 1200, 2000, 300, "5分割"},
      {"joint of neither kind: no division", 0, 600, 200, 1200, 1000, 300, "無"},
      {"R曲長さ 0 in the settings: no division", 1, 600, 200, 1200, 1000, 0, "無"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bunkatu_Kouhou = {c.kouhou, 0, 0};
    Entry_Sizes()[2] = c.w2;
    Entry_Sizes()[17] = c.r2;
    MaxSize_List[0] = c.max_side;
    Bunkatu_Len[0] = c.len;
    Job_Length[3] = c.tfd_bend;
    // Back to 無, so that a choice left by the case before cannot pass for this one's result.
    Input_F->CB_Bunkatu.ListIndex = 0;
    Bunkatu_Defaults_Set(Entry_Sizes());
    EXPECT_EQ(Input_F->CB_Bunkatu.Text, c.shown);
  }
}

// The second count reads index 1 of the lengths, largest sides and joint kinds. With 芯ﾌﾚ and kind
// 1 it is Int(1000/300)+1 = 4; 外ﾌﾚ holds the same figures to 2, and kind 3 has no bend length,
// which leaves 1.
TEST_F(ElbowDivisionTest, SecondDivisionCount) {
  Shape_Name = "２又_R-S";
  Bunkatu_Type2 = 0;
  Bunkatu_Set2();
  Bunkatu_Len = {0, 1000};
  MaxSize_List = {0, 1200, 0};
  const struct {
    const char* fure;
    int16_t kouhou;
    int16_t count;
  } cases[] = {{"芯ﾌﾚ", 1, 4}, {"外ﾌﾚ", 1, 2}, {"芯ﾌﾚ", 3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fure) + std::to_string(c.kouhou));
    Fure_Kind = c.fure;
    Bunkatu_Kouhou = {1, c.kouhou, 0};
    Bunkatu_Defaults_Set(Entry_Sizes());
    EXPECT_EQ(Bunkatu_Su[1], c.count);
    // CB_Bunkatu2 only ever offers 無: a count past it leaves the combo as it is.
    EXPECT_EQ(Input_F->CB_Bunkatu2.Text, "無");
  }
}

// One FG end and one 共板 end give kind 2 in either order, while ﾐﾐ付共板 with 内FG gives 1.
TEST_F(DivisionDefaultsTest, DivisionJointKindFromEnds) {
  const struct {
    Words ends;
    int16_t enable;
    int16_t kouhou;
  } cases[] = {
      {{"共板", "FG"}, -1, 2}, {{"FG", "共板"}, -1, 2}, {{"ﾐﾐ付共板", "内FG"}, -1, 1},
      {{"内FG", "相FG"}, -1, 7}, {{"FG", "FG"}, 0, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ends[0] + "," + c.ends[1]);
    Setu_Names = c.ends;
    Setu_Count = 2;
    Bunkatu_Enable = c.enable;
    // 7 is a kind no case derives, so finding it afterwards means the call left the joint alone.
    Bunkatu_Kouhou = {7, 0, 0};
    Bunkatu_Kind_Set();
    EXPECT_EQ(Bunkatu_Kouhou[0], c.kouhou);
  }
}

TEST_F(DivisionDefaultsTest, StandardLengthByFirstJoint) {
  Input_Form_Name = "Input_F";
  Shape_Name = "定尺";
  // For a first joint of 共板 the fourth value, 1820, is the length; for FG it is the fifth, 1760.
  Teisyaku_List[1] = {2, 1, 1, 1820, 1760};
  Teisyaku_Index = 1;
  Fill(Input_F->CB_Kuti[0], {"共板", "FG"});
  Input_F->CB_Kuti[0].ListIndex = 0;
  Choku_Size_Set();
  EXPECT_EQ(Input_F->TB_Choku_Size.Text, "1820");
  EXPECT_EQ(Choku_Len, 1820);
  EXPECT_EQ(Sumi_Size.L1, 1820);
  Input_F->CB_Kuti[0].ListIndex = 1;
  Choku_Size_Set();
  EXPECT_EQ(Input_F->TB_Choku_Size.Text, "1760");

  // The round form has no straight length.
  Input_Form_Name = "InputMF_F";
  // Cleared because the calls above left a length here.
  Choku_Len = 0;
  Choku_Size_Set();
  EXPECT_EQ(Choku_Len, 0);
}

// Wﾊﾞﾗ補強 comes from a division joint of kind 1, even between two FG ends as in the first case, or
// from an end whose name contains 共板. With neither, the kind is 四方補強.
TEST_F(DivisionDefaultsTest, HorizontalReinforcementKind) {
  Fill(Input_F->CB_Yoko_Ho, Yoko_Kinds);
  const struct {
    std::array<int16_t, 3> kouhou;
    Words ends;
    const char* kind;
  } cases[] = {
      {{2, 1, 0}, {"FG", "FG"}, "Wﾊﾞﾗ補強"},
      {{0, 0, 0}, {"FG", "ﾄﾞﾝ付共板"}, "Wﾊﾞﾗ補強"},
      {{0, 0, 0}, {"FG", "FG"}, "四方補強"},
      {{0, 0, 0}, {"KD共板", "FG"}, "Wﾊﾞﾗ補強"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ends[0] + "," + c.ends[1] + " " + c.kind);
    Bunkatu_Kouhou = c.kouhou;
    Setu_Names = c.ends;
    Setu_Count = 2;
    Input_F->CB_Yoko_Ho.ListIndex = 5;
    Yoko_Hokyo_Set();
    EXPECT_EQ(Input_F->CB_Yoko_Ho.Text, c.kind);
    EXPECT_EQ(YokoHo_Setting, 0);
  }
  // While the program drives the form the kind is set without the combo.
  Auto_Input_ID = 3;
  Input_F->CB_Yoko_Ho.ListIndex = 5;
  Bunkatu_Kouhou = {1, 0, 0};
  Yoko_Hokyo_Set();
  EXPECT_EQ(Yoko_Hokyo_Kind, "Wﾊﾞﾗ補強");
  EXPECT_EQ(Input_F->CB_Yoko_Ho.Text, "L型補強");
}

// A largest side of 1200 is over the 800 in Job_YokoHokyo, so horizontal reinforcement is needed;
// whether it is also chosen depends on the span against the 1800 interval.
TEST_F(DivisionDefaultsTest, ReinforcementPresets) {
  auto& f = *Input_F;
  Fill(f.CB_Yoko_Ho, Yoko_Kinds);
  Shape_Name = "定尺";
  Job_Hokyo_Yoko = -1;
  Job_Hokyo_Tate = {-1, 0};
  Job_YokoHokyo = {800, 0, 1800};
  Yoko_Hokyo[1] = 1800;
  // Inclusive upper limits for 0, 1 and 2 pieces: 500 takes none, 501 and 1000 take one, 1001
  // takes two. A panel past 1500 takes none, so 1600 gives 0.
  Job_TateHokyo_Tei = {500, 1000, 1500};
  YokoHo_Enable = -1;
  TateHo_Enable = -1;
  MaxSize_List = {1200, 0, 0};

  // Span 1800, equal to the interval: needed, but not chosen.
  Bunkatu_Len = {1800, 0};
  // 無 is chosen beforehand, so 有 can only come from the call.
  f.OB_Ho_Yoko_Nasi.Value = true;
  TateHo_Count = 2;
  TateHo_Len = {500, 1600};  // 0本 limit exactly; longer than every limit
  f.OB_Ho_Tate_Nasi.Value = true;
  Bunkatu_Defaults_Set(Entry_Sizes());
  EXPECT_EQ(Yoko_Hokyo_Need, -1);
  EXPECT_EQ(YokoHo_Span, 1800);
  EXPECT_FALSE(f.OB_Ho_Yoko_Ari.Value);
  EXPECT_EQ(TateHo_Num, (std::vector<int16_t>{0, 0}));
  EXPECT_FALSE(f.OB_Ho_Tate_Ari.Value);

  // Span 1801 over one piece; a panel one millimetre past the 0本 limit takes one.
  Bunkatu_Len = {1801, 0};
  TateHo_Count = 3;
  TateHo_Len = {501, 1000, 1001};
  Bunkatu_Defaults_Set(Entry_Sizes());
  EXPECT_TRUE(f.OB_Ho_Yoko_Ari.Value);
  EXPECT_EQ(TateHo_Num, (std::vector<int16_t>{1, 1, 2}));
  EXPECT_TRUE(f.OB_Ho_Tate_Ari.Value);

  // Below the job's limit nothing is needed.
  MaxSize_List = {800, 0, 0};
  // 800 equals the limit, so the need starts only above it.
  Bunkatu_Defaults_Set(Entry_Sizes());
  EXPECT_EQ(Yoko_Hokyo_Need, 0);
}

// Combos 6 to 8 are the first inner joint's type, steel size and material, and 9 to 11 the
// second's. A width of 700 lies above 600 and within 1000, the third band, hence the third steel
// size.
TEST_F(DivisionDefaultsTest, InnerJointRowsOfSplitShapes) {
  auto& f = *Input_F;
  Job_Angle_Size = {300, 600, 1000, 1500, 2000};
  Job_Angle_Kubun = {1, 2, 3, 4, 5};
  Job_Angle_Zai = "SS";
  const Words steel = {"L25", "L30", "L40", "L50", "L65"};
  Fill(f.CB_Kuti[7], steel);
  Fill(f.CB_Kuti[10], steel);
  Setu_Count = 2;
  Setu_Names = {"FG", "共板"};
  Entry_Sizes()[0] = 700;   // first inner joint: band 2 -> L40
  Entry_Sizes()[2] = 1800;  // second: above the fourth limit, the fifth does not count -> unchanged

  Shape_Name = "S管_3分割";
  f.OB_Guide_Ari.Value = true;
  Bunkatu_Defaults_Set(Entry_Sizes());
  EXPECT_EQ(Bunkatu_Su[0], 3);
  EXPECT_EQ(Bunkatu_Kouhou[0], 2);
  EXPECT_EQ(Bunkatu_Kouhou[1], 2);
  for (int16_t i : {6, 7, 8, 9, 10, 11}) EXPECT_TRUE(f.CB_Kuti[i].Visible) << i;
  EXPECT_EQ(f.CB_Kuti[6].Items(), (Words{"共板", "FG", "ﾐﾐ付共板"}));
  EXPECT_EQ(f.CB_Kuti[6].Text, "FG");
  EXPECT_EQ(f.CB_Kuti[9].Text, "FG");
  // The two end joints keep their places and the inner joints are appended after them.
  EXPECT_EQ(Setu_Names, (Words{"FG", "共板", "FG", "FG"}));
  EXPECT_EQ(f.CB_Kuti[8].Text, "SS");
  EXPECT_EQ(f.CB_Kuti[7].Text, "L40");
  EXPECT_EQ(f.CB_Kuti[10].ListIndex, -1);
  EXPECT_TRUE(f.OB_Guide_Nasi.Value);
  EXPECT_FALSE(f.CB_Tenkai.Enabled);

  // Two pieces: the second inner row stays hidden.
  Shape_Name = "S管_2分割";
  Bunkatu_Defaults_Set(Entry_Sizes());
  EXPECT_EQ(Bunkatu_Su[0], 2);
  EXPECT_TRUE(f.CB_Kuti[6].Visible);
  // The three-piece call had shown this row, so the two-piece call has to hide it again.
  EXPECT_FALSE(f.CB_Kuti[9].Visible);
  EXPECT_FALSE(f.L_Bunkatu[1].Visible);

  // Mode 0 hides the first row.
  Bunkatu_Kuti_Set(0, Entry_Sizes());
  EXPECT_FALSE(f.CB_Kuti[6].Visible);
  EXPECT_FALSE(f.L_Bunkatu[0].Visible);
}

}  // namespace
}  // namespace mrx6
