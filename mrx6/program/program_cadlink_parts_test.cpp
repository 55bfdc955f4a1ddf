// The shared steps of the CAD-link filling on the program's own entry form and words: the shape selection
// by member code, the top/bottom rows and their offsets, the joints and the plate thickness.
#include <gtest/gtest.h>

#include "mrx6/cadlink/fill/fill_parts.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/program/cadlink_entry_fixture.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/shell/job_header.h"

namespace mrx6 {
namespace {

using CADLinkPartsTest = testing::CADLinkEntryTest;

TEST_F(CADLinkPartsTest, ShapeSelectionByCode) {
  const struct {
    double code, fg1, no;
    const char* shape;
  } cases[] = {
      {30001, 0, 0, "短管"},
      {30010, 0, 0, "定尺"},
      {70008, 4, 0, "閉止板共板"},
      {70008, 2, 0, "閉止板FG"},
      {10001, 0, 0, "可変ｴﾙﾎﾞ_半径"},
      {10099, 0, 0, "可変ｴﾙﾎﾞ_内"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Member(c.code);
    Link_Member.Windward_Shape_Fg1 = c.fg1;
    Link_Size.no = c.no;
    CADLink_ShapeSelect();
    EXPECT_EQ(Shape_Name, c.shape);
  }
  // The right-rising branch: the offset kind by the sign of Ly, which is then made positive.
  for (double ly : {-120.0, 120.0}) {
    Member(10050301);
    Link_Size.Ly = ly;
    CADLink_ShapeSelect();
    EXPECT_EQ(CADLink_FureID, ly > 0 ? 3 : 2);
    EXPECT_EQ(Link_Size.Ly, 120);
  }
  // An R-S branch without a usable outlet offset: kind 3 and the flag made 3.
  Member(50012);
  Link_Member.Buzai_Fure_Fg2 = 2;
  CADLink_ShapeSelect();
  EXPECT_EQ(Link_Member.Mata_Kind, 3);
  EXPECT_EQ(Link_Member.Buzai_Fure_Fg2, 3);
}

TEST_F(CADLinkPartsTest, TopAndBottomRows) {
  // Rise flag 1 with a rise of -30: 天上り and 天下り, 30 each.
  Member(30002);
  Link_Member.Buzai_Agari_Fg1 = 1;
  Link_Member.Buzai_Agari_Size1 = -30;
  Link_Size.HA = 300;
  Link_Size.HB = 300;
  CADLink_TenchiSet();
  EXPECT_EQ(CADLink_Tenchi[0].Name, "天上り");
  EXPECT_EQ(CADLink_Tenchi[1].Name, "天下り");
  EXPECT_EQ(CADLink_Tenchi[0].Value, 30);
  EXPECT_EQ(CADLink_Tenchi[1].Value, 30);
  // Row 2's 天下り against heights 300 and 300: T = -v, B = a - b - v.
  EXPECT_EQ(CADLink_Tenchi[0].Top, -30);
  EXPECT_EQ(CADLink_Tenchi[0].Bottom, -30);
  // Flag 3 stores no value.
  Member(30002);
  Link_Member.Buzai_Agari_Fg1 = 3;
  Link_Member.Buzai_Agari_Size1 = 40;
  CADLink_TenchiSet();
  EXPECT_EQ(CADLink_Tenchi[0].Name, "上下芯");
  EXPECT_EQ(CADLink_Tenchi[0].Value, 0);
  // The kinds keep the rise's sign.
  Member(99950101);
  Link_Member.Buzai_Agari_Fg1 = 4;
  Link_Member.Buzai_Agari_Size1 = -30;
  CADLink_TenchiSetKind();
  EXPECT_EQ(CADLink_Tenchi[0].Name, "地下り");
  EXPECT_EQ(CADLink_Tenchi[1].Name, "地上り");
  EXPECT_EQ(CADLink_Tenchi[1].Value, -30);
}

TEST_F(CADLinkPartsTest, OffsetCalculators) {
  Tenchi_Names[1] = "地上り";
  Tenchi_Values[1] = 20;
  CADLink_TenchiCalcMax(1, 2, 300, 200);  // T = b - a - v = -120, B = -v
  EXPECT_EQ(Tenchi_Top[0], -120);
  EXPECT_EQ(Tenchi_Bottom[0], -20);
  CADLink_TenchiCalcMax(1, 2, 200, 300);  // T = 300 - 200 - 20
  EXPECT_EQ(Tenchi_Top[0], 80);
  EXPECT_EQ(Tenchi_Bottom[0], -20);
  CADLink_TenchiCalc(1, 2, 300, 200);  // T = b - a + v, B = v
  EXPECT_EQ(Tenchi_Top[0], -80);
  EXPECT_EQ(Tenchi_Bottom[0], 20);
  Tenchi_Names[1] = "上下芯";
  CADLink_TenchiCalcFwd(1, 2, 300, 200);  // T = (a - b) / 2, B = (b - a) / 2
  EXPECT_EQ(Tenchi_Top[0], 50);
  EXPECT_EQ(Tenchi_Bottom[0], -50);
  Tenchi_Names[1] = "";  // no setting: the offsets stay
  CADLink_TenchiCalcRev(1, 2, 0, 999);
  EXPECT_EQ(Tenchi_Top[0], 50);
}

// In a branch member each rise setting goes with its own row's value before its offsets are worked out.
TEST_F(CADLinkPartsTest, MultiEndRowsPairTheirOwnValues) {
  Member(40001);
  Link_Member.Buzai_Agari_Fg1 = 2;
  Link_Member.Buzai_Agari_Size1 = 30;  // row 3: 地上り 30
  Link_Size.HA = 300;
  Link_Size.HB = 300;
  Link_Size.HC = 250;
  Tenchi_Values = {7, 7, 7, 7};
  CADLink_TenchiSet3();
  EXPECT_EQ(CADLink_Tenchi[2].Name, "地上り");
  EXPECT_EQ(CADLink_Tenchi[2].Value, 30);
  // Setting 3 between HA 300 and HC 250, 地上り with v 30: T = b + v - a = -20, B = v = 30, into row 2.
  EXPECT_EQ(CADLink_Tenchi[1].Top, -20);
  EXPECT_EQ(CADLink_Tenchi[1].Bottom, 30);
}

TEST_F(CADLinkPartsTest, JointsAndThickness) {
  Input_F_Entry& f = *Input_F_E;
  Member(30001);
  CADLink_ShapeSelect();
  CADLink_Settings.CAD設定1 = 1;
  Link_Member.Windward_Shape_Fg1 = 1;
  Link_Member.Windward_Shape_Fg2 = 5;  // an unknown code is 共板
  CADLink_KutiSet();
  EXPECT_EQ(f.CB_Kuti[0].Text.get(), Word_FG);
  EXPECT_EQ(f.CB_Kuti[3].Text.get(), Word_TFD);
  const std::string kept = f.CB_Kuti[0].Text;
  Link_Member.Windward_Shape_Fg1 = 9999;  // keeps the end's joint
  CADLink_KutiSet();
  EXPECT_EQ(f.CB_Kuti[0].Text.get(), kept);

  // The standard list of eight thicknesses.
  vb::ComboBox& t1 = f.CB_Tepp_Size[0];
  t1.Clear();
  for (const char* t : {"0.5", "0.6", "0.8", "1.0", "1.2", "1.5", "1.6", "2.3"}) t1.AddItem(t);
  f.CB_Tepp_Zai.Clear();
  for (const char* z : {"GI", "SUS304", "SUS316", "GL", "AL", "SPCC"}) f.CB_Tepp_Zai.AddItem(z);
  const struct {
    double t;
    int16_t index;
  } cases[] = {{0.5, 0}, {0.8, 2}, {1.2, 4}, {2.3, 7}, {1.60000001, 0}, {1.6, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    t1.ListIndex = 3;
    Link_Member.Board_Thickness = c.t;
    CADLink_TeppSizeSet();
    EXPECT_EQ(t1.ListIndex.get(), c.index);
  }
  // 1.6 also chooses the sixth material.
  EXPECT_EQ(f.CB_Tepp_Zai.ListIndex.get(), 5);
  // A shorter list finds the thickness by its text.
  t1.Clear();
  for (const char* t : {"0.8", "1.2"}) t1.AddItem(t);
  Link_Member.Board_Thickness = 1.2;
  CADLink_TeppSizeSet();
  EXPECT_EQ(t1.Text.get(), "1.2");
  Link_Member.Board_Thickness = 9999;  // leaves the combos
  t1.ListIndex = 0;
  CADLink_TeppSizeSet();
  EXPECT_EQ(t1.ListIndex.get(), 0);
}

// W1 = W2 = 600, R1 150, F1 100, F2 50, largest side 600, pitch 250: Int(600 / 250) + 1 = 3 pieces of 30°.
TEST_F(CADLinkPartsTest, ElbowDivision) {
  Input_F_Entry& f = *Input_F_E;
  Member(10011);
  Link_Member.Keitou_Name = "E";
  Link_Member.Keitou_No = 1;
  CADLink_ShapeSelect();
  ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");
  Job_Length[3] = 250;
  const auto divide = [&](double r1, const std::string& joint) {
    Entry_Sizes() = {};
    Entry_Sizes()[0] = Entry_Sizes()[2] = 600;
    Entry_Sizes()[16] = r1;
    Entry_Sizes()[8] = 100;
    Entry_Sizes()[9] = 50;
    MaxSize_List = {600, 0, 0};
    Bunkatu_Su[0] = 1;
    f.CB_Kuti[0].Text = joint;
    CADLink_ElbowDivision();
  };
  divide(150, Word_TFD);
  EXPECT_EQ(Bunkatu_Su[0], 3);
  EXPECT_EQ(Entry_Sizes()[38], 30);
  EXPECT_EQ(Entry_Sizes()[39], 30);  // 90 - 2 x 30
  EXPECT_EQ(f.CB_Bunkatu.ListIndex.get(), 2);
  EXPECT_EQ(f.CB_Kuti[6].Text.get(), Word_TFD);
  divide(300, Word_TFD);  // R1 - max(F1, F2) = 200: no division
  EXPECT_EQ(Bunkatu_Su[0], 1);
  EXPECT_TRUE(CADLink_ErrList.empty());
  // End 1 neither 共板 nor FG: no pitch, one piece and a warning.
  divide(150, "");
  EXPECT_EQ(Bunkatu_Su[0], 1);
  EXPECT_EQ(CADLink_ErrList, std::vector<std::string>{"警告　エルボ分割  E  1"});
}

}  // namespace
}  // namespace mrx6
