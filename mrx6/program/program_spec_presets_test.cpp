#include "mrx6/shell/spec_presets.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/shell/angle_editor_form.h"
#include "mrx6/shell/joint_lists.h"
#include "mrx6/shell/spec_master_fixture.h"
#include "mrx6/sketch/block_sketch.h"

namespace mrx6 {
namespace {

void Fill(vb::ListControl& box, const std::vector<std::string>& items) {
  box.Clear();
  for (const std::string& s : items) box.AddItem(s);
}

const std::vector<std::string> Thicknesses = {"0.5", "0.6", "0.8", "1.0", "1.2", "1.6", "2.0"};
const std::vector<std::string> Steel_Sizes = {"L25", "L30", "L40", "L50", "L65", "L75"};

class SpecPresetsTest : public testing::SpecMasterTest, protected testing::Entry_Sizes_Handed {
 protected:
  void SetUp() override {
    SpecMasterTest::SetUp();
    testing::Shape_Rows_On_The_Plain_Forms();
    Input_Form_Name = "Input_F";
    // Thickness bands up to 450, 750, 1500, 2200, 3000; joint codes 1-5 (positions 0-4 of list A);
    // steel bands up to 300, 600, 1000, 1500, 2000 with classes 1-5.
    Job_ItaThick = {450, 750, 1500, 2200, 3000};
    Job_Kouhou_Tei = {1, 2, 3, 4, 5};
    Job_Angle_Size = {300, 600, 1000, 1500, 2000};
    Job_Angle_Kubun = {1, 2, 3, 4, 5};
    Job_Tepp_Zai = "亜鉛";
    Job_Angle_Zai = "SS";
    Job_Lib = "ﾘﾌﾞ有";
    Job_Haze = "ﾎﾞﾀﾝ";
    auto& f = *Input_F;
    Fill(f.CB_Tepp_Zai, {"亜鉛", "SUS", "ｶﾞﾙﾊﾞ", "ﾎﾞﾝﾃﾞ", "鋼板", "ｽﾃﾝﾚｽ"});
    for (int k = 0; k < 3; ++k) Fill(f.CB_Tepp_Size[k], Thicknesses);
    for (int e = 0; e < 4; ++e) Fill(f.CB_Kuti[3 * e + 1], Steel_Sizes);
    Fill(f.CB_Haze, {"BP", "三井"});
    Fill(f.CB_Haze2, {"BP", "三井"});
  }

  // A shape with its joint lists as Siyo_Set builds them.
  static void Shape(const char* name, int16_t ends) {
    Shape_Name = name;
    Setu_Count = ends;
    Kuti_Extra_Set();
    Kuti_Group_Set();
  }
};

TEST_F(SpecPresetsTest, BandEdgesSelectThicknessJointAndSteel) {
  Shape("定尺", 2);
  auto& f = *Input_F;
  // -1: beyond the last band, the sentinel choice stays.
  const struct {
    double size;
    int thickness;  // band of 450, 750, 1500, 2200, 3000
    int steel;      // band of 300, 600, 1000, 1500, 2000
  } cases[] = {
      {300, 0, 0},  {301, 0, 1},   {450, 0, 1},   {451, 1, 1},   {750, 1, 2},   {751, 2, 2},  {1500, 2, 3},
      {1501, 3, 4}, {2000, 3, 4},  {2001, 3, -1}, {2200, 3, -1}, {2201, 4, -1}, {3000, 4, -1}, {3001, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    f.CB_Tepp_Size[0].ListIndex = 6;
    f.CB_Kuti[0].ListIndex = 10;
    f.CB_Kuti[1].ListIndex = 5;
    MaxSize_List = {c.size, 0, 0};
    EndSize_List = {c.size, c.size, 0, 0};
    Siyo_Apply_Input(Entry_Sizes());
    // Thickness band i selects entry i; joint code i + 1 selects position i; steel class i + 1 likewise.
    EXPECT_EQ(f.CB_Tepp_Size[0].ListIndex, c.thickness < 0 ? 6 : c.thickness);
    EXPECT_EQ(f.CB_Kuti[0].ListIndex, c.thickness < 0 ? 10 : c.thickness);
    EXPECT_EQ(f.CB_Kuti[1].ListIndex, c.steel < 0 ? 5 : c.steel);
  }
  EXPECT_EQ(f.CB_Tepp_Zai.Text, "亜鉛");
  EXPECT_EQ(f.CB_Kuti[2].Text, "SS");
  EXPECT_EQ(f.CB_Kuti[5].Text, "SS");
  EXPECT_EQ(f.CB_Lib.Text, "ﾘﾌﾞ有");
  EXPECT_EQ(f.CB_Haze.Text, "ﾎﾞﾀﾝ");
  EXPECT_EQ(f.CB_Haze2.Text, "ﾎﾞﾀﾝ");
  EXPECT_TRUE(f.F_Setu.Visible);
}

TEST_F(SpecPresetsTest, AngleSetEditedThenAppliedToAnEnd) {
  // The shop enters an angle set as a user would; the job takes it over; the presets follow it.
  for (int i = 1; i <= 6; ++i) Siyo_Name_List[4][static_cast<std::size_t>(i)] = Steel_Sizes[static_cast<std::size_t>(i - 1)];
  auto& ed = *Set_Angle_F;
  const char* limits[] = {"400", "800", "1200", "1600", "9999"};
  const int classes[] = {2, 3, 4, 5, 6};
  for (int k = 0; k < 5; ++k) {
    ed.TB_ItaSize[k].Text = "";
    ed.TB_ItaSize[k].Type(limits[k]);
    ed.CB_Angle_Size[k].UserSelect(static_cast<int16_t>(classes[k] - 1));
  }
  ed.TB_NewName.Type("現場A");
  ed.CB_New.UserClick();
  Siyo_Main_Ary[1].ｱﾝｸﾞﾙID = 1;
  Siyo_Job_Set(1, 0);

  Shape("S管_R", 2);
  auto& f = *Input_F;
  const struct {
    double size;
    int position;  // class - 1 of the band
  } cases[] = {{400, 1}, {401, 2}, {1600, 4}, {1601, 5}, {9999, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    f.CB_Kuti[4].ListIndex = 0;
    MaxSize_List = {100, 0, 0};
    EndSize_List = {100, c.size, 0, 0};
    Siyo_Apply_Input(Entry_Sizes());
    EXPECT_EQ(f.CB_Kuti[4].ListIndex, c.position);
  }
}

TEST_F(SpecPresetsTest, ShapeRulesForThicknessAndJoints) {
  auto& f = *Input_F;
  // Branch legs each get their own thickness: 400 -> 0.5, 800 -> 0.8, 1600 -> 1.0.
  Shape("２又_R-S", 3);
  MaxSize_List = {400, 800, 1600};
  f.CB_Tepp_Size[2].ListIndex = 6;
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(f.CB_Tepp_Size[0].Text, "0.5");
  EXPECT_EQ(f.CB_Tepp_Size[1].Text, "0.8");
  EXPECT_EQ(f.CB_Tepp_Size[2].Text, "2.0");
  Shape("３又", 4);
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(f.CB_Tepp_Size[2].Text, "1.0");

  // A sleeve: sixth material, seventh thickness, first joint on each end whatever its size.
  Shape("ｽﾘｰﾌﾞ_ﾂﾊﾞ付", 2);
  MaxSize_List = {400, 0, 0};
  EndSize_List = {2000, 2000, 0, 0};
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(f.CB_Tepp_Zai.Text, "ｽﾃﾝﾚｽ");
  EXPECT_EQ(f.CB_Tepp_Size[0].Text, "2.0");
  EXPECT_EQ(f.CB_Kuti[0].ListIndex, 0);
  EXPECT_EQ(f.CB_Kuti[3].ListIndex, 0);

  // ﾊｺﾞｲﾀ: end 1 by band (1600 -> code 4, 内共板), end 2 its first (only) entry ｸﾞﾙ巻き.
  Shape("ﾊｺﾞｲﾀ", 2);
  EndSize_List = {1600, 1600, 0, 0};
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(f.CB_Kuti[0].Text, "内共板");
  EXPECT_EQ(f.CB_Kuti[3].Text, "ｸﾞﾙ巻き");

  // 角丸: end 1 is position 2 (共板FG) whatever the band.
  Shape("角丸", 2);
  EndSize_List = {100, 100, 0, 0};
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(f.CB_Kuti[0].Text, "共板FG");
  EXPECT_EQ(f.CB_Kuti[3].Text, "共板");
}

TEST_F(SpecPresetsTest, PositionsPastShortListsLeaveTheControl) {
  auto& f = *Input_F;
  // Three materials and five thicknesses: a sleeve's sixth and seventh entries do not exist.
  Fill(f.CB_Tepp_Zai, {"亜鉛", "SUS", "ｶﾞﾙﾊﾞ"});
  Fill(f.CB_Tepp_Size[0], {"0.5", "0.6", "0.8", "1.0", "1.2"});
  f.CB_Tepp_Zai.ListIndex = 1;
  f.CB_Tepp_Size[0].ListIndex = 3;
  Shape("ｽﾘｰﾌﾞ_ﾂﾊﾞ無", 2);
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(f.CB_Tepp_Zai.Text, "SUS");
  EXPECT_EQ(f.CB_Tepp_Size[0].ListIndex, 3);

  // A joint code of 3 on the two-entry list of "BL6面ﾎﾞｯｸｽ分割" and a steel class of 9 on six sizes.
  Shape("BL6面ﾎﾞｯｸｽ分割", 1);
  Job_Angle_Kubun = {9, 9, 9, 9, 9};
  f.CB_Kuti[0].ListIndex = 1;
  f.CB_Kuti[1].ListIndex = 2;
  MaxSize_List = {1000, 0, 0};
  EndSize_List = {1000, 0, 0, 0};  // thickness band 2: code 3
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(f.CB_Kuti[0].ListIndex, 1);
  EXPECT_EQ(f.CB_Kuti[1].ListIndex, 2);
}

TEST_F(SpecPresetsTest, RoundPaletteUsesRoundMaximumSizes) {
  Shape("丸直管", 0);
  RoundMax_Size = {200, 400, 600, 800, 1000};
  MaxSize_List = {500, 0, 0};  // square band 1 (450 < 500 <= 750); round band 2 (400 < 500 <= 600)
  Input_Kind = "角ダクト入力";
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(Input_F->CB_Tepp_Size[0].Text, "0.8");
  Input_Kind = "丸ダクト入力";
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(Input_F->CB_Tepp_Size[0].Text, "0.6");
}

TEST_F(SpecPresetsTest, BpSeamQuestion) {
  auto& f = *Input_F;
  Job_Haze = "BP  ";  // trailing blanks still mean BP, and the list shows its item BP
  Haze_Conv_L = 300;
  Shape("ｴﾙﾎﾞ", 2);

  // Equal to the limit: no question.
  Haze_CheckLen = 300;
  Haze_CheckLenKind = 1;
  Siyo_Apply_Input(Entry_Sizes());

  // Elbow shorter: message 62, OK changes only the inner seam.
  Haze_CheckLen = 299;
  dialogs.Answer(vb::vbOK, "内R長さ300未満です。\r内ハゼ　三井にしますか？", "ハゼ");
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(f.CB_Haze.Text, "BP");
  EXPECT_EQ(f.CB_Haze2.Text, "三井");

  // A straight length: message 60; Cancel keeps BP, OK sets both.
  Shape("定尺", 2);
  Haze_CheckLenKind = 0;
  dialogs.Answer(vb::vbCancel, "L 300未満です。\rハゼ　三井にしますか？", "ハゼ");
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(f.CB_Haze.Text, "BP");
  EXPECT_EQ(f.CB_Haze2.Text, "BP");
  dialogs.Answer(vb::vbOK, "L 300未満です。\rハゼ　三井にしますか？", "ハゼ");
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(f.CB_Haze.Text, "三井");
  EXPECT_EQ(f.CB_Haze2.Text, "三井");

  // Stored items are re-evaluated without questions.
  Silent_Check = -1;
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(f.CB_Haze.Text, "BP");
}

// The sloped-end short duct's second length is its L2: the question names it, and OK changes only the
// inner seam.
TEST_F(SpecPresetsTest, TheSlopedEndShortDuctsSeamQuestionNamesL2) {
  auto& f = *Input_F;
  Job_Haze = "BP";
  Haze_Conv_L = 300;
  Haze_CheckLen = 299;
  Haze_CheckLenKind = 1;
  Shape("短管_管末勾配", 2);
  dialogs.Answer(vb::vbOK, "L2 300未満です。\r内ハゼ　三井にしますか？", "ハゼ");
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(f.CB_Haze.Text, "BP");
  EXPECT_EQ(f.CB_Haze2.Text, "三井");
}

// Every shape the program knows whose name holds ｽﾘｰﾌﾞ is a sleeve and takes the sleeve's material, and
// no other shape does.
TEST_F(SpecPresetsTest, TheSleevesMaterialIsTheRowOfEveryShapeNamedSleeve) {
  int sleeves = 0;
  for (const Shape_Family& family : Shape_Families())
    for (const Family_Shape& shape : family.shapes) {
      SCOPED_TRACE(shape.name);
      const bool named = std::string(shape.name).find("ｽﾘｰﾌﾞ") != std::string::npos;
      EXPECT_EQ(shape.spec_preset.sixth_material, named);
      sleeves += named ? 1 : 0;
    }
  EXPECT_EQ(sleeves, 2);  // ｽﾘｰﾌﾞ_ﾂﾊﾞ無 and ｽﾘｰﾌﾞ_ﾂﾊﾞ付
}

TEST_F(SpecPresetsTest, BoxSeamFromPlateTakingCodes) {
  ItaTori6Men_Haze = 2;
  ItaToriBL_Haze = {4, 0};
  const struct {
    const char* shape;
    const char* seam;
  } cases[] = {{"6面ﾎﾞｯｸｽ", "ｽﾎﾟｯﾄ溶接"}, {"BL5面ﾎﾞｯｸｽ", "三井"}, {"BL6面ﾎﾞｯｸｽ", ""}, {"5面ﾎﾞｯｸｽ", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    Shape(c.shape, 0);
    Siyo_Apply_Input(Entry_Sizes());
    EXPECT_EQ(Input_F->CB_Haze.Text, c.seam);
    EXPECT_EQ(Input_F->CB_Haze2.Text, "ﾎﾞﾀﾝ");
  }
}

TEST_F(SpecPresetsTest, FixtureStubsTakeTheirFirstJointAndTheSeparatedBoxItsFourth) {
  auto& f = *Input_F;
  // A size of 1600 is band 3, code 4: 内共板 where an end follows the band.
  EndSize_List = {1600, 1600, 0, 0};
  Shape("器具短管", 2);
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(f.CB_Kuti[0].Text, "共板");
  EXPECT_EQ(f.CB_Kuti[3].Text, "共板");

  // The separated BL box keeps the list the specification gave its end; end 1 takes the fourth entry
  // whatever its band (100: band 0, 共板), its seam the six-face box's setting.
  Shape("BL6面ﾎﾞｯｸｽ分離", 1);
  Fill(f.CB_Kuti[0], {"共板", "FG", "共板FG", "内共板", "内FG"});
  EndSize_List = {100, 0, 0, 0};
  ItaTori6Men_Haze = 2;
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(f.CB_Kuti[0].Text, "内共板");
  EXPECT_EQ(f.CB_Haze.Text, "ｽﾎﾟｯﾄ溶接");
}

TEST_F(SpecPresetsTest, ThicknessMaterialRunsItsHandler) {
  int clicks = 0;
  Input_F->CB_Tepp_Zai.Click = [&] { ++clicks; };
  Shape("定尺", 2);
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(clicks, 0);
  Job_Tepp_Zai = "ﾎﾞﾝﾃﾞ";
  Siyo_Apply_Input(Entry_Sizes());
  EXPECT_EQ(clicks, 1);
}

TEST_F(SpecPresetsTest, CanvasAndWireMeshOnTheRoundForm) {
  auto& f = *InputMF_F;
  Fill(f.CB_Kuti[0], {"共板", "FG", "差込"});
  Fill(f.CB_Kuti[1], {"共板", "FG", "差込"});
  Fill(f.CB_Angle_Size, Steel_Sizes);
  MaxSize_List = {800, 0, 0};  // thickness band 2: code 3
  EndSize_List = {1200, 0, 0, 0};  // steel band 3: class 4

  MF_Hood_Name = "ｷｬﾝﾊﾞｽ_丸";
  Siyo_Apply_MF();
  EXPECT_EQ(f.CB_Kuti[0].ListIndex, -1);
  EXPECT_EQ(f.CB_Angle_Size.ListIndex, -1);

  MF_Hood_Name = "金網";
  Siyo_Apply_MF();
  EXPECT_EQ(f.CB_Kuti[0].ListIndex, -1);
  EXPECT_EQ(f.CB_Angle_Size.ListIndex, 3);

  MF_Hood_Name = "ｷｬﾝﾊﾞｽ";
  EndSize_List = {1800, 0, 0, 0};  // above the fourth limit: the fifth does not count here
  Siyo_Apply_MF();
  EXPECT_EQ(f.CB_Kuti[0].ListIndex, 2);
  EXPECT_EQ(f.CB_Kuti[1].ListIndex, 2);
  EXPECT_EQ(f.CB_Angle_Size.ListIndex, 3);
}

TEST_F(SpecPresetsTest, BlockFormPresets) {
  auto& f = *Input_Blk_K_F;
  Input_Form_Name = "Input_Blk_K_F";
  Fill(f.CB_Tepp_Size, Thicknesses);
  Fill(f.CB_Kouhou, {"共板", "FG"});
  Fill(f.CB_Angle_Size, Steel_Sizes);
  Job_Kouhou_Tei = {1, 2, 2, 1, 3};
  Job_Length = {150, 0, 0, 0, 0, 3};
  Teisyaku_Index = 0;
  Teisyaku_List[0] = {1, 1, 1, 1820, 1760};
  Job_Tepp_Zai = "鋼板";
  int16_t busy_in_handler = 0;
  f.CB_Tepp_Zai.Click = [&] { busy_in_handler = Blk_Refresh_Busy; };

  MaxSize_List = {800, 0, 0};  // thickness band 2 (code 2 = FG), steel band 2 (class 3)
  Siyo_Apply_Blk();
  EXPECT_EQ(f.CB_Tepp_Size.Text, "0.8");
  EXPECT_EQ(f.CB_Kouhou.Text, "FG");
  EXPECT_EQ(Bunkatu_Kouhou[0], 2);
  EXPECT_EQ(f.CB_Angle_Size.Text, "L40");
  EXPECT_EQ(f.TB_Choku_Size.Text, "1760");
  // The block's own standard length; the entry form's straight length is left alone.
  EXPECT_EQ(Blk_ChokuSize, 1760);
  EXPECT_EQ(Choku_Len, 0);
  EXPECT_TRUE(f.CB_Choku_Size.Enabled);
  EXPECT_EQ(f.CB_Tankan_Size.Text, "150");
  EXPECT_EQ(Blk_TankanMin, 150);
  EXPECT_EQ(Blk_Nobi, 3);
  EXPECT_EQ(busy_in_handler, -1);
  EXPECT_EQ(Blk_Refresh_Busy, 0);

  // Band 4 asks for code 3 of a two-entry list: the method stays FG.
  MaxSize_List = {2500, 0, 0};
  Siyo_Apply_Blk();
  EXPECT_EQ(f.CB_Tepp_Size.Text, "1.2");
  EXPECT_EQ(f.CB_Kouhou.Text, "FG");
  EXPECT_EQ(Bunkatu_Kouhou[0], 2);
}

}  // namespace
}  // namespace mrx6
