// The entry form's item options on the shapes' rows as the program's start-up registers them: what the
// division list does to a shape's other options and the legs a steel or bonded plate sets are the
// shapes' descriptor rows.
#include <gtest/gtest.h>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/install.h"
#include "mrx6/entry/ends_options_fixture.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6::testing {
namespace {

class ItemOptionsTest : public EndsOptionsTest, protected Entry_Sizes_Handed {
 protected:
  void SetUp() override {
    // The entry form with its procedures and the shapes' rows, as the program's start-up makes them.
    Input_F_Install();
    EndsOptionsTest::SetUp();
    Register_Shape_Families(MRX6_Catalogue());
    auto& f = *Input_F_E;
    Fill(f.CB_Bunkatu, {"無", "2分割", "3分割", "4分割", "5分割", "6分割"});
    Fill(f.CB_Haze, {"ﾋﾟｯﾂﾊﾞｰｸﾞ", "ｽﾅｯﾌﾟ", "BP", "三井", "溶接"});
    Fill(f.CB_Haze2, {"ﾋﾟｯﾂﾊﾞｰｸﾞ", "ｽﾅｯﾌﾟ", "BP", "三井", "溶接"});
    for (int16_t k = 0; k < 3; ++k) Fill(f.CB_Tepp_Size[k], {"0.5", "0.6", "0.8", "1.0", "1.2", "1.6", "2.3"});
    Fill(f.CB_Tepp_Zai, {"ZAM", "SUS", "鋼板"});
    // The seam allowances are the development's, installed as the program's start-up installs them; the
    // form is seen asking for them, and they are worked out.
    Tenkai_Settings_Install();
    HazeSiro_Set = [this, real = HazeSiro_Set](const std::string& mode) {
      ++seam_allowances;
      real(mode);
    };
    // The sketch finds room for reinforcement, so the dispatcher keeps a reinforcement choice.
    on_check = [] {
      Yoko_Hokyo_Su = 1;
      Tate_Hokyo_Su = 1;
    };
  }
  void TearDown() override {
    HazeSiro_Set = nullptr;
    EndsOptionsTest::TearDown();
  }
  static std::string Angle(int16_t k) { return Input_F->TB_BunSita[k].Text; }
  int seam_allowances = 0;
};

TEST_F(ItemOptionsTest, DivisionCountSharesTheBendEvenlyAndRerunsTheCheck) {
  auto& f = *Input_F_E;
  Shape_Ready("短管", 2);
  struct Case {
    const char* word;
    int16_t count;
    const char* angle;  // 90 / count
  };
  const Case cases[] = {{"4分割", 4, "22.5"}, {"3分割", 3, "30"}, {"6分割", 6, "15"}, {"無", 1, "90"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    checks = 0;
    f.CB_Bunkatu.UserSelect(c.word);
    EXPECT_EQ(Bunkatu_Su[0], c.count);
    EXPECT_EQ(Angle(0), c.angle);
    EXPECT_EQ(Angle(1), c.angle);
    EXPECT_EQ(Div_Angle_List[0], vb::Val(c.angle));
    EXPECT_EQ(checks, 1);
  }
  // Even while the completion runs the division reruns the check.
  Size_Entered = -1;
  checks = 0;
  f.CB_Bunkatu.UserSelect("2分割");
  EXPECT_EQ(checks, 1);
}

TEST_F(ItemOptionsTest, BLBoxPartCountComesFromItsCombo) {
  auto& f = *Input_F_E;
  Fill(f.CBox_Bun, {"1", "2", "3", "4", "5"});
  Shape_Ready("BL5面ﾎﾞｯｸｽ", 0);
  BL_Bunkatu = {1, 1};
  // The frame of the combo stays hidden on this form: a choice made in code reaches the count (while
  // a completion runs, so no second check starts).
  Size_Entered = -1;
  f.CBox_Bun.ListIndex = 2;
  EXPECT_EQ(BL_Bunkatu[0], 3);
  f.CBox_Bun.ListIndex = 0;
  EXPECT_EQ(BL_Bunkatu[0], 1);
  EXPECT_EQ(BL_Bunkatu[1], 1);  // the joint of the parts is not the combo's
}

TEST_F(ItemOptionsTest, ElbowDivisionAnglesShowOnlyWithAnOuterRadius) {
  auto& f = *Input_F_E;
  Shape_Ready("ｴﾙﾎﾞ", 2);
  Input_F->Sizes()[17] = 0;
  f.CB_Bunkatu.UserSelect("3分割");
  EXPECT_FALSE(f.F_BunSita.Visible);
  Input_F->Sizes()[17] = 500;
  f.CB_Bunkatu.UserSelect("2分割");
  EXPECT_TRUE(f.F_BunSita.Visible);
  Input_F->Sizes()[17] = -1;  // left as it is
  f.CB_Bunkatu.UserSelect("4分割");
  EXPECT_TRUE(f.F_BunSita.Visible);
  f.CB_Bunkatu.UserSelect("無");
  EXPECT_FALSE(f.F_BunSita.Visible);
}

TEST_F(ItemOptionsTest, DividedHoppersAndVariableElbowsTakeNoHorizontalReinforcement) {
  auto& f = *Input_F_E;
  Shape_Ready("ﾎｯﾊﾟｰ", 2);
  f.OB_Ho_Yoko_Ari.Value = true;
  f.CB_Yoko_Ho.Visible = true;
  Yoko_Hokyo_List.assign(2, {});
  f.CB_Bunkatu.UserSelect("2分割");
  EXPECT_FALSE(f.F_Yoko_Ho.Visible);
  EXPECT_EQ(Yoko_Hokyo[0], 0);
  EXPECT_TRUE(f.CB_Yoko_Ho.Visible);  // the なし handling is not run for hoppers
  EXPECT_EQ(Yoko_Hokyo_List.size(), 2u);

  Shape_Ready("可変ｴﾙﾎﾞ_芯", 2);
  f.CB_Bunkatu.UserSelect("無");
  EXPECT_TRUE(f.F_Yoko_Ho.Visible);
  f.CB_Bunkatu.UserSelect("2分割");
  EXPECT_FALSE(f.F_Yoko_Ho.Visible);
  EXPECT_FALSE(f.CB_Yoko_Ho.Visible);
  EXPECT_TRUE(Yoko_Hokyo_List.empty());
}

// Three pieces, end angles a and b: each middle piece takes 90 - a - b; the inner joint needs room on the
// inner radius R1 at that angle, R1 * tan(middle).
TEST_F(ItemOptionsTest, DivisionAnglesAreRefusedWhenTheyDoNotFit) {
  auto& f = *Input_F_E;
  Shape_Ready("ｴﾙﾎﾞ", 2);
  Setu_Names.resize(3);
  f.CB_Bunkatu.UserSelect("3分割");  // both boxes 30, Div_Angle_List 30, 30
  struct Case {
    const char* joint;
    const char* steel;
    double r1;
    const char* a0;
    const char* a1;
    int message;  // 0: taken
  };
  const Case cases[] = {
      {"共板", "", 300, "50", "45", 80},     // 95 degrees for the ends
      {"共板", "", 300, "40", "40", 81},     // room 300 tan 10 = 52.9 < 60
      {"共板", "", 400, "40", "40", 0},      // 70.5 >= 60
      {"FG", "L-40", 400, "40", "40", 81},   // needs 40 + 40 = 80 > 70.5
      {"FG", "L-40", 500, "40", "40", 0},    // 88.2
      {"ﾐﾐ付共板", "", 10, "40", "40", 0},  // needs nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.joint) + " R1 " + std::to_string(c.r1) + " " + c.a0 + "/" + c.a1);
    Setu_Names[2] = c.joint;
    f.CB_Kuti[7].Text = c.steel;
    Input_F->Sizes()[16] = c.r1;
    Div_Angle_List = {30, 30};
    f.TB_BunSita[0].Text = c.a0;
    f.TB_BunSita[1].Text = c.a1;
    checks = 0;
    if (c.message == 80) dialogs.Answer(vb::vbOK, "角度が90度を超えます。もう一度入力してください。", "角度エラー");
    if (c.message == 81) dialogs.Answer(vb::vbOK, "ＦＧシロが取れません。もう一度入力してください。", "角度エラー");
    f.TB_BunSita_LostFocus(1);
    if (c.message != 0) {
      EXPECT_EQ(Angle(1), "30");
      EXPECT_EQ(Div_Angle_List[1], 30);
      EXPECT_EQ(checks, 0);
    } else {
      EXPECT_EQ(Div_Angle_List[1], 40);
      EXPECT_EQ(checks, 1);
    }
  }
}

TEST_F(ItemOptionsTest, TwoPiecesShareTheRightAngle) {
  auto& f = *Input_F_E;
  Shape_Ready("ｴﾙﾎﾞ", 2);
  f.CB_Bunkatu.UserSelect("2分割");
  f.TB_BunSita[0].Text = "30";
  f.TB_BunSita_LostFocus(0);
  EXPECT_EQ(Angle(1), "60");
  EXPECT_EQ(Div_Angle_List[0], 30);
  EXPECT_EQ(Div_Angle_List[1], 60);
  f.TB_BunSita[1].Text = "120";  // no range check with two pieces
  f.TB_BunSita_LostFocus(1);
  EXPECT_EQ(Angle(0), "-30");
}

TEST_F(ItemOptionsTest, AThickPlateMovesTheSeamUnlessWelded) {
  auto& f = *Input_F_E;
  Shape_Ready("短管", 2);
  f.CB_Haze.ListIndex = 0;
  f.CB_Haze2.ListIndex = 1;
  f.CB_Tepp_Size[2].UserSelect("1.6");  // sixth entry, beyond the five band thicknesses
  EXPECT_EQ(std::string(f.CB_Haze.Text), "三井");
  EXPECT_EQ(std::string(f.CB_Haze2.Text), "三井");
  EXPECT_EQ(Haze_Name, "三井");
  EXPECT_EQ(UchiHaze_Name, "三井");
  f.CB_Haze.UserSelect("溶接");
  f.CB_Tepp_Size[0].UserSelect("2.3");
  EXPECT_EQ(std::string(f.CB_Haze.Text), "溶接");
}

TEST_F(ItemOptionsTest, SteelOrBondedPlateTakesTheSeventhThicknessOnEveryLeg) {
  auto& f = *Input_F_E;
  struct Case {
    const char* shape;
    int16_t legs;
  };
  for (const Case& c : {Case{"３又", 3}, Case{"２又_R-S", 2}, Case{"短管", 1}}) {
    SCOPED_TRACE(c.shape);
    Shape_Ready(c.shape, 2);
    for (int16_t k = 0; k < 3; ++k) f.CB_Tepp_Size[k].ListIndex = 0;
    f.CB_Tepp_Zai.ListIndex = 0;
    f.CB_Tepp_Zai.UserSelect("鋼板");
    for (int16_t k = 0; k < 3; ++k) EXPECT_EQ(f.CB_Tepp_Size[k].ListIndex, k < c.legs ? 6 : 0) << k;
  }
}

TEST_F(ItemOptionsTest, OnOffOptionsStoreTheirValueAndRerunTheCheckOutsideTheCompletion) {
  auto& f = *Input_F_E;
  Shape_Ready("短管", 2);
  struct Case {
    vb::OptionButton* button;
    std::function<bool()> stored;
  };
  const Case cases[] = {
      {&f.OB_Ho_Yoko_Ari, [] { return Yoko_Hokyo[0] == -1; }},
      {&f.OB_Ho_Yoko_Nasi, [] { return Yoko_Hokyo[0] == 0 && Yoko_Hokyo_List.empty(); }},
      {&f.OB_Ho_Tate_Ari, [] { return Tate_Hokyo == -1; }},
      {&f.OB_Ho_Tate_Nasi, [] { return Tate_Hokyo == 0 && Tate_Hokyo_Len[0] == 0 && Tate_Hokyo_Len[1] == 0; }},
      {&f.OB_Guide_Ari, [] { return Guide_Ari == -1; }},
      {&f.OB_Guide_Nasi, [] { return Guide_Ari == 0 && Guide_Len == 0; }},
  };
  for (int16_t entered : {0, -1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.button->Name + " Size_Entered " + std::to_string(entered));
      Size_Entered = entered;
      Yoko_Hokyo_List.assign(3, {});
      Tate_Hokyo_Len = {800, 800};
      Guide_Len = 120;
      checks = 0;
      c.button->Value = true;
      EXPECT_TRUE(c.stored());
      EXPECT_EQ(checks, entered == 0 ? 1 : 0);
    }
  }
}

TEST_F(ItemOptionsTest, ReinforcementNoneOnANewShapeStartsNoSecondCheck) {
  auto& f = *Input_F_E;
  Shape_Ready("短管", 2);
  Size_Entered = -1;
  f.OB_Ho_Yoko_Ari.Value = true;
  f.OB_Ho_Tate_Ari.Value = true;
  Size_Entered = 0;
  First_Pass = "True";
  checks = 0;
  f.OB_Ho_Yoko_Nasi.Value = true;
  f.OB_Ho_Tate_Nasi.Value = true;
  EXPECT_EQ(checks, 0);
}

TEST_F(ItemOptionsTest, HorizontalReinforcementKindShowsOnlyWhereTheSketchAllowsIt) {
  auto& f = *Input_F_E;
  Shape_Ready("短管", 2);
  f.CB_Yoko_Ho.Visible = false;
  YokoHo_Enable = 0;
  f.OB_Ho_Yoko_Ari.Value = true;
  EXPECT_EQ(Yoko_Hokyo[0], -1);
  EXPECT_FALSE(f.CB_Yoko_Ho.Visible);
  f.OB_Ho_Yoko_Nasi.Value = true;
  YokoHo_Enable = -1;
  f.OB_Ho_Yoko_Ari.Value = true;
  EXPECT_TRUE(f.CB_Yoko_Ho.Visible && f.LB_Yoko_Ho.Visible);
  Fill(f.CB_Yoko_Ho, {"四方補強", "Wﾊﾞﾗ補強", "ﾊﾞﾗ補強", "三方W抜き補強", "三方H抜き補強", "L型補強"});
  checks = 0;
  f.CB_Yoko_Ho.UserSelect(5);
  EXPECT_EQ(Yoko_Hokyo_Kind, "L型補強");
  EXPECT_EQ(checks, 1);  // the sketch has placed reinforcements: it draws them anew
  YokoHo_Setting = -1;   // the default kind chosen by the presets: no run of its own
  f.CB_Yoko_Ho.UserSelect(1);
  YokoHo_Setting = 0;
  EXPECT_EQ(Yoko_Hokyo_Kind, "Wﾊﾞﾗ補強");
  EXPECT_EQ(checks, 1);
}

TEST_F(ItemOptionsTest, LiningRibAndSeamValues) {
  auto& f = *Input_F_E;
  Shape_Ready("消音ｴﾙﾎﾞ内Ｒ", 2);
  First_Pass = "True";
  f.OB_Uchibari[1].Value = true;
  EXPECT_EQ(Uchibari_Atsu, 50);
  EXPECT_EQ(checks, 0);
  First_Pass = "False";
  f.OB_Uchibari[0].Value = true;
  EXPECT_EQ(Uchibari_Atsu, 25);
  EXPECT_EQ(checks, 1);

  Fill(f.CB_Lib, {"無", "Nothing", "ﾘﾌﾞ有"});
  struct Rib {
    const char* text;
    int16_t ari;
  };
  for (const Rib& r : {Rib{"ﾘﾌﾞ有", -1}, Rib{"無", 0}, Rib{"ﾘﾌﾞ有", -1}, Rib{"Nothing", 0}}) {
    f.CB_Lib.UserSelect(r.text);
    EXPECT_EQ(Rib_Ari, r.ari) << r.text;
  }

  Haze_NG = -1;
  f.CB_Haze2.UserSelect("BP");
  EXPECT_EQ(Haze_NG, 0);
  EXPECT_EQ(UchiHaze_Name, "BP");
  EXPECT_EQ(seam_allowances, 1);
}

}  // namespace
}  // namespace mrx6::testing
