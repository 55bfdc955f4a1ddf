/*
 * Drives the entry form's joint combos as a user would and checks what each choice leaves in the
 * shared globals, the visibility of other controls and the size array. The combos run in threes
 * per end: joint, steel size, material, so end 1 has 0 to 2 and end 2 has 3 to 5, while 6 carries
 * the joint of a split. Each test calls Shape_Ready first, then selects. Where a message box is
 * expected, its answer is queued before the selection that raises it.
 */
#include <gtest/gtest.h>

#include "mrx6/entry/ends_options_fixture.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/program/changed_row_fixture.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/startup.h"

namespace mrx6::testing {
namespace {

// The shapes' rows the program's start-up registers say whose faces follow a joint change.
class ConnectionEndsTest : public Entry_With_Shape_Rows<EndsOptionsTest>, protected Entry_Sizes_Handed {
 protected:
  void SetUp() override {
    Entry_With_Shape_Rows::SetUp();
    Fill_Joints();
    // Both caption lists run 天, 地, 左, 右, the order in which the left frame's buttons show them.
    Tomo_Men_Names = {"共板　天", "共板　地", "共板　左", "共板　右"};
    UchiTomo_Men_Names = {"内共　天", "内共　地", "内共　左", "内共　右"};
    Input_F->F_Setu.Visible = true;
    for (vb::ComboBox& c : Input_F->CB_Kuti) c.Visible = true;
  }
  static std::string Text(int16_t k) { return Input_F->CB_Kuti[k].Text; }
};

TEST_F(ConnectionEndsTest, ASecondClosedEndIsRefusedAndTheChangedEndGoesBack) {
  auto& f = *Input_F_E;
  Shape_Ready("短管", 2);
  f.CB_Kuti[0].UserSelect("共板");
  f.CB_Kuti[3].UserSelect("ｸﾞﾙ巻き");
  EXPECT_EQ(Guru_Flag, -1);
  dialogs.Answer(vb::vbOK, "ｸﾞﾙ巻きは片方しか指定できません。\rどちらかの接続形状を修正して下さい。", "注意");
  f.CB_Kuti[0].UserSelect("ｸﾞﾙ巻き");
  // The refused combo returns to 共板, the joint it held before, not to a blank; end 2 keeps its
  // wrapped joint, so Guru_Flag stays -1.
  EXPECT_EQ(Text(0), "共板");
  EXPECT_EQ(Setu_Names[0], "共板");
  EXPECT_EQ(Setu_Names[1], "ｸﾞﾙ巻き");
  EXPECT_EQ(Joint_Rule_NG, 0);
  EXPECT_EQ(Guru_Flag, -1);
}

TEST_F(ConnectionEndsTest, TheDevelopmentsJointOfAnEndFollowsItsCombo) {
  auto& f = *Input_F_E;
  Shape_Ready("短管", 2);
  f.CB_Kuti[3].UserSelect("ｸﾞﾙ巻き");
  f.CB_Kuti[0].UserSelect("共板");
  // The development's joints count ends from 1 and Setu_Names from 0: combo 0 feeds Setu_Names[0]
  // and Tenkai_Setu_Names[1], combo 3 feeds Setu_Names[1] and Tenkai_Setu_Names[2].
  EXPECT_EQ(Tenkai_Setu_Names[1], "共板");
  EXPECT_EQ(Tenkai_Setu_Names[2], "ｸﾞﾙ巻き");
  // A second wrapped end is sent back to the first entry, and the development's joint with it.
  dialogs.Answer(vb::vbOK, "ｸﾞﾙ巻きは片方しか指定できません。\rどちらかの接続形状を修正して下さい。", "注意");
  f.CB_Kuti[0].UserSelect("ｸﾞﾙ巻き");
  EXPECT_EQ(Tenkai_Setu_Names[1], Setu_Names[0]);
  EXPECT_NE(Tenkai_Setu_Names[1], "ｸﾞﾙ巻き");
}

TEST_F(ConnectionEndsTest, SteelBoxesFollowTheMethodAndKeepTheirChoices) {
  auto& f = *Input_F_E;
  Shape_Ready("短管", 2);
  f.CB_Kuti[4].UserSelect("L-40");
  f.CB_Kuti[3].UserSelect("FG");
  EXPECT_TRUE(f.CB_Kuti[4].Visible && f.CB_Kuti[5].Visible);
  f.CB_Kuti[3].UserSelect("共板");
  EXPECT_FALSE(f.CB_Kuti[4].Visible || f.CB_Kuti[5].Visible);
  // Hiding the box does not clear it: L-40, chosen before either joint, survives both FG and 共板.
  EXPECT_EQ(Text(4), "L-40");
  // Every FG kind carries the angle frame; 内共板 does not.
  for (const char* joint : {"FG", "相FG"}) {
    // Only 相FG raises this notice, so the answer is queued for that pass alone.
    if (std::string(joint) == "相FG") dialogs.Answer(vb::vbOK, "相ＦＧの場合ダクト寸法控えて入力して下さい。", "注意");
    f.CB_Kuti[0].UserSelect(joint);
    EXPECT_TRUE(f.CB_Kuti[1].Visible) << joint;
  }
  f.CB_Kuti[0].UserSelect("内共板");
  EXPECT_FALSE(f.CB_Kuti[1].Visible);
}

TEST_F(ConnectionEndsTest, OneMaterialForTheWholeItemAndTheSteelSizesOfItsEnds) {
  auto& f = *Input_F_E;
  Shape_Ready("短管", 2);
  f.CB_Kuti[1].UserSelect("L-30");
  f.CB_Kuti[5].UserSelect("SUS");
  // A material picked at combo 5 reaches every third combo from 2, including 8 and 11, which lie
  // beyond this shape's two ends.
  for (int16_t k : {2, 5, 8, 11}) EXPECT_EQ(Text(k), "SUS") << k;
  EXPECT_EQ(Setu_Steel_Sizes[0], "L-30");
  EXPECT_EQ(Setu_Steel_Sizes[2], "");  // beyond the two ends
}

TEST_F(ConnectionEndsTest, InnerJointKindOfASplitShape) {
  auto& f = *Input_F_E;
  Shape_Ready("S管_2分割", 2);
  // Makes room for index 2, the slot that combo 6 writes (6 / 3 = 2) and that each pass reads
  // back.
  Setu_Names.resize(3);
  f.L_Bunkatu[0].Visible = true;
  struct Case {
    const char* joint;
    int16_t kind;
  };
  // 内共板 comes last, after FG has left 2, so its 0 has to be written and cannot be a leftover.
  for (const Case& c : {Case{"共板", 1}, Case{"ﾐﾐ付共板", 1}, Case{"FG", 2}, Case{"内共板", 0}}) {
    SCOPED_TRACE(c.joint);
    f.CB_Kuti[6].UserSelect(c.joint);
    EXPECT_EQ(Bunkatu_Kouhou[0], c.kind);
    EXPECT_EQ(Setu_Names[2], c.joint);
  }
}

TEST_F(ConnectionEndsTest, StraightLengthAndEndPlateDivisionAreWorkedOutAgain) {
  auto& f = *Input_F_E;
  Shape_Ready("短管", 2);
  TyokuSun_W1 = 300;
  TyokuSun_W2 = 300;
  TumaIta_Bunkatu = 2;
  f.CB_Kuti[1].UserSelect("L-25");  // steel size of end 1
  // A steel size clears the straight length of its own end only; the other end's 300 and the plate
  // division stay.
  EXPECT_EQ(TyokuSun_W1, 0);
  EXPECT_EQ(TyokuSun_W2, 300);
  EXPECT_EQ(TumaIta_Bunkatu, 2);
  TyokuSun_W1 = 300;
  f.CB_Kuti[2].UserSelect("ZAM");  // a material leaves them
  EXPECT_EQ(TyokuSun_W1, 300);
  // Unlike a steel size, a new joint also resets the end plate division.
  f.CB_Kuti[0].UserSelect("FG");
  EXPECT_EQ(TyokuSun_W1, 0);
  EXPECT_EQ(TumaIta_Bunkatu, 0);
}

TEST_F(ConnectionEndsTest, AJointChangeRerunsTheCheckOutsideTheCompletionAndFirstPass) {
  auto& f = *Input_F_E;
  Shape_Ready("短管", 2);
  f.CB_Kuti[0].UserSelect("FG");
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(Option_Changed, 0);  // the run took the change
  Size_Entered = -1;
  f.CB_Kuti[0].UserSelect("共板");
  EXPECT_EQ(Option_Changed, -1);  // left for the completion's own run
  Size_Entered = 0;
  First_Pass = "True";
  f.CB_Kuti[3].UserSelect("FG");
  // Still 1 from the first selection: neither the change made with Size_Entered at -1 nor the one
  // in the first pass ran the check.
  EXPECT_EQ(checks, 1);
}

TEST_F(ConnectionEndsTest, BlankingPlateTickRerunsTheCheckAfterTheFirstPass) {
  auto& f = *Input_F_E;
  Shape_Ready("短管", 2);
  First_Pass = "True";
  // Assigning Value is enough to reach the tick's handler, without a UserClick.
  f.CK_Mekura[0].Value = vb::vbChecked;
  EXPECT_EQ(checks, 0);
  First_Pass = "False";
  f.CK_Mekura[0].Value = vb::vbUnchecked;
  EXPECT_EQ(checks, 1);
}

TEST_F(ConnectionEndsTest, FaceButtonsOfTheInnerCommonPlateShape) {
  auto& f = *Input_F_E;
  Shape_Ready("内共板面指定", 2);
  UchiTomo_Men_R = {1, 0, 1, 0};  // faces of end 2 chosen earlier
  f.CB_Kuti[0].UserSelect("内共板");
  f.CB_Kuti[3].UserSelect("FG");
  EXPECT_TRUE(f.F_L_UchitomoMen.Visible);
  EXPECT_EQ(f.F_L_UchitomoMen.Top, 1620);
  EXPECT_EQ(f.F_L_UchitomoMen.Left, 4200);
  const char* const pink[] = {"内共　天", "内共　地", "内共　左", "内共　右"};
  for (int16_t k = 0; k < 4; ++k) {
    EXPECT_EQ(std::string(f.CB_L_SelectMen[k].Caption), pink[k]);
    EXPECT_EQ(f.CB_L_SelectMen[k].BackColor, vb::RGB(255, 128, 255));
    // Sizes 16 to 19 hold the faces of end 1 and 20 to 23 those of end 2; 1 stands for an 内共 face
    // and 0 for a 共板 face.
    EXPECT_EQ(Input_F->Sizes()[16 + k], 1);
  }
  EXPECT_FALSE(f.F_R_UchitomoMen.Visible);
  // End 2 is no 共板 kind: its faces keep their kinds.
  EXPECT_EQ((std::array<double, 4>{Input_F->Sizes()[20], Input_F->Sizes()[21], Input_F->Sizes()[22], Input_F->Sizes()[23]}),
            (std::array<double, 4>{1, 0, 1, 0}));

  f.CB_Kuti[3].UserSelect("共板");
  EXPECT_EQ(f.F_R_UchitomoMen.Left, 9300);
  EXPECT_EQ(std::string(f.CB_R_SelectMen[2].Caption), "共板　右");  // the right frame shows 右 third
  // Joint selections rerun the check too, so the count restarts here and the final 2 belongs to
  // the two clicks.
  checks = 0;
  // Each click flips one face and its size: button 2 of the right frame maps to size 20 + 2 = 22,
  // which goes 0, 1, 0.
  f.CB_R_SelectMen[2].UserClick();
  EXPECT_EQ(std::string(f.CB_R_SelectMen[2].Caption), "内共　右");
  EXPECT_EQ(Input_F->Sizes()[22], 1);
  f.CB_R_SelectMen[2].UserClick();
  EXPECT_EQ(std::string(f.CB_R_SelectMen[2].Caption), "共板　右");
  EXPECT_EQ(f.CB_R_SelectMen[2].BackColor, vb::RGB(255, 255, 0));
  EXPECT_EQ(Input_F->Sizes()[22], 0);
  EXPECT_EQ(checks, 2);
}

// Whose faces follow a joint change is the shape's row: taken from the inner common plate's, a joint
// change leaves the faces of that end as they were.
TEST_F(ConnectionEndsTest, TheFacesFollowTheJointByTheShapesRow) {
  // The altered row is in place before Shape_Ready and stays in scope for the whole test.
  Catalogue_With_Row rows("内共板面指定", [](Family_Shape& r) { r.faces_follow_joint = false; });
  auto& f = *Input_F_E;
  Shape_Ready("内共板面指定", 2);
  UchiTomo_Men_L = {0, 1, 0, 0};
  for (int16_t k = 0; k < 4; ++k) Input_F->Sizes()[16 + k] = UchiTomo_Men_L[static_cast<std::size_t>(k)];
  f.CB_Kuti[0].UserSelect("内共板");
  // With the unaltered row, 内共板 sets all four faces to 1, as the test above shows, so 0, 1, 0, 0
  // can only remain if the joint change left them alone.
  EXPECT_EQ((std::array<double, 4>{Input_F->Sizes()[16], Input_F->Sizes()[17], Input_F->Sizes()[18], Input_F->Sizes()[19]}),
            (std::array<double, 4>{0, 1, 0, 0}));
}

}  // namespace
}  // namespace mrx6::testing
