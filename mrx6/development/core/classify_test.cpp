#include "mrx6/development/core/classify.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/joining_seam.h"
#include "mrx6/development/core/joint_margins.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/install.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/ends_options_fixture.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/entry_item.h"
#include "platform/db/quote_ident.h"
#include "platform/files/test_folder.h"

namespace mrx6::testing {
namespace {

// The entry form with its handlers, a new 展開Data.mdb with four materials, and settings tables whose every
// cell tells where it sits, so an expected margin names the table, material, kind, row and column it
// comes from:
//   joint-kind table  1000 m + 100 k + 10 row + column
//   angle table       1000 m + 100 k + 10 row + column + 0.5
//   seam margins      1000 m + 100 class + 10 side + column
//   straight lengths  10000 + 100 group + column
//   round seams       100 row + 10 side + column
// Materials: ZAM class 1 (id 11), SUS class 2 (12), 鋼板 class 4 (14); 謎 is listed without a class and
// ｱﾙﾐ not at all.
class ClassifyTest : public EndsOptionsTest {
 protected:
  void SetUp() override {
    Input_F_Install();
    Reset_Development_And_Entry_State();
    EndsOptionsTest::SetUp();
    // The classification reads the families' descriptors, which the start-up registers with the catalogue;
    // the families' checks stay out, so that no check answers the entries these tests make.
    Register_Shape_Families(MRX6_Catalogue());
    Lang_Caption_Words();
    home_ = vb::testing::FreshTestFolder();
    ::setenv("HELMCAM_HOME", home_.c_str(), 1);
    mrx6::testing::New_TenkaiMdb(home_ / "展開Data.mdb");
    Tenkai_Con.Open(home_ / "展開Data.mdb");
    const std::string names = db::QuoteIdent("材質（ﾀﾞｸﾄ）"), codes = db::QuoteIdent("設定_材質別ｺｰﾄﾞ");
    Tenkai_Con.Execute("DELETE FROM " + names);
    Tenkai_Con.Execute("DELETE FROM " + codes);
    int id = 0;
    for (const char* name : {"ZAM", "SUS", "鋼板", "謎"})
      Tenkai_Con.Execute("INSERT INTO " + names + " (ﾀﾞｸﾄ材質ID, 材質名) VALUES (?, ?)", {++id, name});
    for (int material : {1, 2, 3})
      Tenkai_Con.Execute("INSERT INTO " + codes + " (材質ID, 展開設定ID, 材質・板厚ID) VALUES (?, ?, ?)",
                         {material, material == 3 ? 4 : material, material == 3 ? 14 : 10 + material});
    Tenkai_Settings_Install();
    Fill_Settings();

    auto& f = *Input_F_E;
    Fill_Joints();
    for (int16_t k = 0; k < 12; k += 3)
      for (const char* j : {"ﾒｯﾂ", "内ﾋｮｯﾄｺ"}) f.CB_Kuti[k].AddItem(j);
    for (int16_t k = 0; k < 3; ++k) Fill(f.CB_Tepp_Size[k], {"0.5", "0.6", "0.8", "1.0", "1.2", "1.6", "2.3"});
    Fill(f.CB_Tepp_Zai, {"ZAM", "SUS", "鋼板", "謎", "ｱﾙﾐ"});
    Fill(f.CB_Haze, {"BP", "三井", "ｽﾎﾟｯﾄ溶接", "溶接", "ﾋﾟｯﾂﾊﾞｰｸﾞ"});
    Fill(f.CB_Haze2, {"BP", "三井", "ｽﾎﾟｯﾄ溶接", "溶接", "ﾋﾟｯﾂﾊﾞｰｸﾞ"});
    Entries("ｴﾙﾎﾞ", "ZAM", "1.0", "BP");
  }
  void TearDown() override {
    Tenkai_Con.Close();
    ::unsetenv("HELMCAM_HOME");
    EndsOptionsTest::TearDown();
    Reset_Development_And_Entry_State();
    // The other tests of this library use the form without the entry's procedures.
    Input_F.Build_As<Input_F_Form>();
  }

  static void Fill_Settings() {
    for (int m = 1; m <= 4; ++m)
      for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 8; ++c) {
          for (int k = 1; k <= Setu_Kinds; ++k) Siro_Setu_Ary[m][k][r][c] = 1000 * m + 100 * k + 10 * r + c;
          for (int k = 1; k <= Angle_Kinds; ++k) Siro_Angle_Ary[m][k][r][c] = 1000 * m + 100 * k + 10 * r + c + 0.5;
          for (int k = 1; k <= 9; ++k) HazeSiro_Table[m][k][r][c] = 1000 * m + 100 * k + 10 * r + c;
        }
    for (int g = 1; g <= TyokuSun_Rows; ++g)
      for (int c = 1; c <= 8; ++c) TyokuSun_Ary[g][c] = 10000 + 100 * g + c;
    for (int side = 1; side <= 2; ++side)
      for (int r = 1; r <= 16; ++r)
        for (int c = 1; c <= 8; ++c) Maru_HazeSiro[side][r][c] = 100 * r + 10 * side + c;
    // Inner common plate pattern p: 10 p + 1 to 10 p + 6.
    for (int p = 1; p <= 4; ++p) {
      const double b = 10.0 * p;
      Naikyou_Ary[p] = {b + 1, b + 2, b + 3, b + 4, b + 5, b + 6};
    }
    SetuKuti.内共板設定 = 2;
    SetuKuti.接合部カットパターン_S = 2;
    SetuKuti.接合部カットパターン_W = 3;
    SetuKuti.FGカット_S = 2;
    SetuKuti.FGカット_W = 2;
    for (int r = 1; r <= 7; ++r) ItaAtsu_Hosei[r] = r / 10.0;
  }

  // The item's shape, material, first thickness and first seam as the form holds them (no handler runs).
  static void Entries(const std::string& shape, const std::string& material, const std::string& thickness,
                      const std::string& seam) {
    auto& f = *Input_F_E;
    Shape_Name = shape;
    Entered_Shape(Shape_Name);
    f.CB_Tepp_Zai.Text = material;
    f.CB_Tepp_Size[0].Text = thickness;
    f.CB_Haze.Text = seam;
  }
  // End n's joint and steel size as the form holds them (no handler runs).
  static void Joint(int n, const std::string& joint, const std::string& steel = "") {
    Input_F_E->CB_Kuti[static_cast<int16_t>(3 * n - 3)].Text = joint;
    Input_F_E->CB_Kuti[static_cast<int16_t>(3 * n - 2)].Text = steel;
  }
  // The item on the form, with the sizes entered, classified as the form hands it over.
  static void Classify() {
    Item item = Item_Of_Entry_Form(*Input_F);
    item.sizes = Entered_Sizes;
    Kei_Classify(item);
  }

  std::filesystem::path home_;
};

TEST_F(ClassifyTest, ThicknessTextsGiveTheirClassOnlyWhenExact) {
  auto& f = *Input_F_E;
  Joint(1, "共板");
  struct Case {
    const char* text;
    int16_t cls;
  };
  const Case cases[] = {{"0.5", 1}, {"0.6", 2}, {"0.8", 3}, {"1.0", 4}, {"1.2", 5},
                        {"1.6", 6}, {"0.50", 6}, {"1", 6},  {"", 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    f.CB_Tepp_Size[0].Text = c.text;
    Classify();
    EXPECT_EQ(ItaAtsu_Code, c.cls);
    EXPECT_EQ(Tenkai_ItaAtsu_Code, c.cls);
    EXPECT_DOUBLE_EQ(ItaAtsu_Hosei2, 2 * c.cls / 10.0);
    // ZAM, 共板 (kind 1), row 1, the thickness column.
    EXPECT_EQ(FG_Siro[1].FG_W, 1110 + c.cls);
  }
  // The thickness combo classifies the item again, except while a block item is converted.
  f.CB_Tepp_Size[0].UserSelect("0.8");
  EXPECT_EQ(ItaAtsu_Code, 3);
  Auto_Input_ID = 7;
  f.CB_Tepp_Size[0].UserSelect("1.2");
  EXPECT_EQ(ItaAtsu_Code, 3);
}

TEST_F(ClassifyTest, TheMaterialComboGivesTheMaterialClassAndUnknownMaterialsZeroMargins) {
  auto& f = *Input_F_E;
  Joint(1, "共板");
  struct Case {
    const char* material;
    int16_t cls, thickness_id, t, seam;
  };
  // BP on an elbow is seam class 2. 鋼板 also chooses the seventh thickness, 2.3 (class 6), for which the
  // form offers welding (class 6).
  const Case cases[] = {{"SUS", 2, 12, 4, 2}, {"ZAM", 1, 11, 4, 2}, {"謎", 0, 0, 4, 2}, {"ｱﾙﾐ", 0, 0, 4, 2},
                        {"鋼板", 4, 14, 6, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.material);
    f.CB_Tepp_Zai.UserSelect(c.material);
    EXPECT_EQ(Zai_TenkaiID, c.cls);
    EXPECT_EQ(Zai_ItaAtsuID, c.thickness_id);
    // The development codes the item's plates by the same id.
    EXPECT_EQ(Item_MaterialID, c.thickness_id);
    EXPECT_EQ(ItaAtsu_Code, c.t);
    const double m = c.cls;
    // 共板: kind 1.
    EXPECT_EQ(FG_Siro[1].FG_W, m == 0 ? 0 : 1000 * m + 110 + c.t);
    EXPECT_EQ(FG_Siro[1].FG_Kaesi, m == 0 ? 0 : 1000 * m + 120 + c.t);
    EXPECT_EQ(HazeSiro_S, m == 0 ? 0 : 1000 * m + 100 * c.seam + 10 + c.t);
    EXPECT_EQ(HazeSiro_W, m == 0 ? 0 : 1000 * m + 100 * c.seam + 20 + c.t);
  }
  // A material id stored as a text that is no number is no class either.
  Tenkai_Con.Execute("UPDATE " + db::QuoteIdent("材質（ﾀﾞｸﾄ）") + " SET ﾀﾞｸﾄ材質ID = 'x' WHERE 材質名 = 'SUS'");
  f.CB_Tepp_Zai.UserSelect("SUS");
  EXPECT_EQ(Zai_TenkaiID, 0);
  // A stored item's load sets the text without the click: the material alone is classified again.
  const int16_t before = Item_MaterialID;
  f.CB_Tepp_Zai.Text = "ZAM";
  EXPECT_EQ(Item_MaterialID, before);
  Material_Classify_Item(Item_Of_Entry_Form(*Input_F));
  EXPECT_EQ(Zai_TenkaiID, 1);
  EXPECT_EQ(Item_MaterialID, 11);
  // The same material classified again after its code changed in the settings takes the new code.
  Tenkai_Con.Execute("UPDATE " + db::QuoteIdent("設定_材質別ｺｰﾄﾞ") + " SET " + db::QuoteIdent("材質・板厚ID") +
                     " = 21 WHERE 材質ID = (SELECT ﾀﾞｸﾄ材質ID FROM " + db::QuoteIdent("材質（ﾀﾞｸﾄ）") +
                     " WHERE 材質名 = 'ZAM')");
  Material_Classify_Item(Item_Of_Entry_Form(*Input_F));
  EXPECT_EQ(Item_MaterialID, 21);
}

TEST_F(ClassifyTest, EachJointTakesItsMarginsAndStraightLength) {
  // An elbow (straight-length group 1) of ZAM at 1.0 (column 4); one joint on end 1 at a time.
  struct Case {
    const char* joint;
    const char* steel;
    double fg, kaesi, metz, straight;
  };
  const Case cases[] = {
      {"共板", "", 1114, 1124, 0, 10104},           // kind 1; straight length from group 1
      {"FG", "L-40", 1113.5, 1123.5, 0, 1113.5},    // angle kind 1, angle column 3
      {"相FG", "L-25", 1311.5, 1321.5, 0, 1311.5},  // angle kind 3, column 1
      {"FG", "L-4x", 0, 0, 0, 0},                   // no angle class on end 1: column 0
      {"ﾒｯﾂ", "", 1714.5, 0, 1724.5, 1714.5},       // angle kind 7 by thickness; set-back in Metz_Siro
      {"ﾐﾐ付共板", "", 1814, 1824, 0, 1814},        // kind 8; no table length, raised to the margin
      {"ｸﾞﾙ巻き", "", 0, 0, 0, 0},
      {"溶接口", "", 0, 0, 0, 0},                   // no joint of the table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.joint) + " " + c.steel);
    Joint(1, c.joint, c.steel);
    Metz_Siro[1] = 0;
    TyokuSun_W1 = 0;
    Classify();
    EXPECT_EQ(FG_Siro[1].Kouhou, c.joint);
    EXPECT_EQ(FG_Siro[1].FG_W, c.fg);
    EXPECT_EQ(FG_Siro[1].FG_Kaesi, c.kaesi);
    EXPECT_EQ(Metz_Siro[1], c.metz);
    EXPECT_EQ(TyokuSun_W1, c.straight);
  }
}

TEST_F(ClassifyTest, KindsAndAngleClassesCarryFromEndToEnd) {
  // 内ﾋｮｯﾄｺ clears the ends done before it; the ends after it are done as usual.
  Joint(1, "共板");
  Joint(2, "内ﾋｮｯﾄｺ");
  Joint(3, "共板");
  Classify();
  EXPECT_EQ(FG_Siro[1].FG_W, 0);
  EXPECT_EQ(FG_Siro[1].FG_Kaesi, 0);
  EXPECT_EQ(FG_Siro[3].FG_W, 1114);
  // An FG end whose steel size names no angle keeps the angle class of the end before (column 3).
  Joint(2, "FG", "L-40");
  Joint(3, "FG", "角");
  Classify();
  EXPECT_EQ(FG_Siro[3].FG_W, 1113.5);
  // An end without a joint name adds nothing: what it held from the item classified before goes.
  Joint(4, "");
  FG_Siro[4] = {"FG", 7, 8};
  Metz_Siro[4] = 9;
  Classify();
  EXPECT_EQ(FG_Siro[4].Kouhou, "");
  EXPECT_EQ(FG_Siro[4].FG_W, 0);
  EXPECT_EQ(FG_Siro[4].FG_Kaesi, 0);
  EXPECT_EQ(Metz_Siro[4], 0);
  EXPECT_EQ(TyokuSun_W4, 0);
  // BL6面ﾎﾞｯｸｽ分割 has no flange margin at end 1; another shape classified after it developed has its own.
  Shape_Name = "BL6面ﾎﾞｯｸｽ分割";
  Entered_Shape(Shape_Name);
  Joint(1, "共板");
  Classify();
  EXPECT_EQ(FG_Siro[1].FG_W, 0);
  EXPECT_EQ(FG_Siro[1].FG_Kaesi, 1124);
  Tenkai_Shape = "BL6面ﾎﾞｯｸｽ分割";
  Shape_Name = "定尺";
  Entered_Shape(Shape_Name);
  Classify();
  EXPECT_EQ(FG_Siro[1].FG_W, 1114);
}

TEST_F(ClassifyTest, InnerCommonPlateEndsUseThePatternOfThePreviousFetch) {
  Joint(1, "内共板");
  Classify();
  // The pattern values are fetched after the margins: the first classification finds zeros.
  EXPECT_EQ(FG_Siro[1].FG_W, 0);
  EXPECT_EQ(Naikyou_Work.FG_Siro, 21);
  EXPECT_EQ(Naikyou_Work.Size4, 26);
  Classify();
  EXPECT_EQ(FG_Siro[1].FG_W, 21);
  EXPECT_EQ(FG_Siro[1].FG_Kaesi, 22);
  EXPECT_EQ(TyokuSun_W1, 10104);
  // A pattern outside the table gives zeros.
  SetuKuti.内共板設定 = 9;
  Naikyou_Pattern_Get();
  EXPECT_EQ(Naikyou_Work.FG_Siro, 0);
}

TEST_F(ClassifyTest, StraightLengthsFillOnlyWhereZeroAndReachTheFlangeMargin) {
  auto& f = *Input_F_E;
  Shape_Ready("ｴﾙﾎﾞ", 2);
  Joint(1, "共板");
  Joint(2, "FG", "L-40");
  struct Case {
    double typed1, typed2, straight1, straight2;
  };
  // End 1: flange margin 1114, table 10104; end 2: flange margin 1113.5.
  const Case cases[] = {{0, 0, 10104, 1113.5}, {1200, 2000, 1200, 2000}, {1000, 12, 1114, 1113.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed1);
    TyokuSun_W1 = c.typed1;
    TyokuSun_W2 = c.typed2;
    Classify();
    EXPECT_EQ(TyokuSun_W1, c.straight1);
    EXPECT_EQ(TyokuSun_W2, c.straight2);
  }
  // A joint change works the straight length of its end out afresh.
  f.F_Setu.Visible = true;
  f.CB_Kuti[0].Visible = true;
  TyokuSun_W1 = 5000;
  f.CB_Kuti[0].UserSelect("ﾐﾐ付共板");
  EXPECT_EQ(FG_Siro[1].FG_W, 1814);
  EXPECT_EQ(TyokuSun_W1, 1814);
  f.CB_Kuti[0].UserSelect("共板");
  EXPECT_EQ(TyokuSun_W1, 10104);
  // The job-spec refresh takes every straight length afresh from the settings.
  TyokuSun_W1 = 1200;
  TyokuSun_W2 = 2000;
  Input_Form_Name.clear();
  Siyo_Refresh(Item_Size{});
  EXPECT_EQ(TyokuSun_W1, 10104);
  EXPECT_EQ(TyokuSun_W2, 1113.5);
  // Other groups read their own row; a shape of no group gets no table length.
  struct Shape_Case {
    const char* shape;
    double straight1;
  };
  for (const Shape_Case& c : {Shape_Case{"ﾎｯﾊﾟｰ", 10304}, Shape_Case{"３又", 11004}, Shape_Case{"ﾁｬﾝﾊﾞｰ", 1114},
                              Shape_Case{"定尺", 0}, Shape_Case{"短管", 0}}) {
    SCOPED_TRACE(c.shape);
    Shape_Name = c.shape;
    Entered_Shape(Shape_Name);
    TyokuSun_W1 = TyokuSun_W2 = 0;
    Classify();
    EXPECT_EQ(TyokuSun_W1, c.straight1);
    if (Shape_Name == "定尺" || Shape_Name == "短管") {
      EXPECT_EQ(TyokuSun_W2, 0);
    }
  }
}

TEST_F(ClassifyTest, CommonPlateStraightLengthsFollowTheShapesFamilyRows) {
  // ZAM at 1.0 reads column 4 of the straight-length row: 10000 + 100 row + 4; a shape of no row keeps its
  // ends' flange margin 1114.
  Joint(1, "共板");
  Joint(2, "共板");
  Joint(3, "共板");
  struct Case {
    int16_t row;
    std::vector<const char*> shapes;
  };
  const Case cases[] = {
      {1, {"ｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "ﾄﾞﾚﾝRR", "ﾄﾞﾚﾝR直", "ﾄﾞﾚﾝ直直",
           "ﾌｰﾄﾞR", "ﾌｰﾄﾞ角"}},
      {2, {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ"}},
      {3, {"ﾎｯﾊﾟｰ", "角丸", "ﾊｺﾞｲﾀ", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", "ﾎｯﾊﾟｰR", "ﾎｯﾊﾟｰ2枚取り", "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割",
           "ﾎｯﾊﾟｰ縦分割", "片Rﾊｺﾞｲﾀ", "半円ﾊｺﾞｲﾀ", "勾配_ﾎｯﾊﾟｰ", "角度ﾎｯﾊﾟｰ", "器具短管", "器具短管ﾌﾚ", "短管_管末勾配",
           "変形短管", "BL6面ﾎﾞｯｸｽ分離"}},
      {4, {"可変ｴﾙﾎﾞ", "可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_高さ", "広角ｴﾙﾎﾞ", "広角内角ｴﾙﾎﾞ",
           "S管_2分割", "S管_3分割"}},
      {5, {"S管_R", "S管_内角", "S管_両角", "S管_ﾀｲｺ", "S管_R_中直", "S90"}},
      {6, {"T管", "T管両R", "T管Rﾃｰﾊﾟｰ", "T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ"}},
      {7, {"ｸﾛｽ管", "ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ", "ｸﾛｽ管ﾃｰﾊﾟｰR", "ｸﾛｽ管両ﾃｰﾊﾟｰ"}},
      {8, {"ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_内角", "ﾊﾘﾏｷ_両角", "U字管", "ﾊﾘﾏｷ_分割"}},
      {9, {"２又_R-S", "２又_R-R", "２又_S-S", "２又_C-C", "２又_KR-S", "２又_KR-KR", "２又_R-C", "２又_S-C", "Y管"}},
      {10, {"３又"}},
      {0, {"ﾁｬﾝﾊﾞｰ", "勾配_直管", "ﾃｰﾊﾟｰｴﾙﾎﾞ", "5面ﾎﾞｯｸｽ", "6面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ"}},
  };
  for (const Case& c : cases) {
    for (const char* shape : c.shapes) {
      SCOPED_TRACE(shape);
      EXPECT_EQ(TyokuSun_Group(shape), c.row);
      Shape_Name = shape;
      Entered_Shape(Shape_Name);
      TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = 0;
      Classify();
      const double straight = c.row > 0 ? 10004 + 100 * c.row : 1114;
      EXPECT_EQ(TyokuSun_W1, straight);
      EXPECT_EQ(TyokuSun_W2, straight);
      EXPECT_EQ(TyokuSun_W3, straight);
    }
  }
  // The straight ducts and the stubs with an inner bend run straight to ends 1 and 2; end 3 keeps its row.
  for (const Case& c : {Case{0, {"定尺", "短管", "勾配_短管"}}, Case{3, {"器具短管内ﾋｮｯﾄｺ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ"}}}) {
    for (const char* shape : c.shapes) {
      SCOPED_TRACE(shape);
      Shape_Name = shape;
      Entered_Shape(Shape_Name);
      TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = 0;
      Classify();
      EXPECT_EQ(TyokuSun_W1, 0);
      EXPECT_EQ(TyokuSun_W2, 0);
      EXPECT_EQ(TyokuSun_W3, c.row > 0 ? 10004 + 100 * c.row : 1114);
    }
  }
  // The rows are the registered families': without the elbow family an elbow has none, and without the
  // straight family a short pipe keeps straight lengths at its ends.
  std::vector<Shape_Family> without;
  for (const Shape_Family& family : MRX6_Catalogue())
    if (std::string_view(family.stem) != "elbow" && std::string_view(family.stem) != "straight")
      without.push_back(family);
  Register_Shape_Families(without);
  for (const char* shape : {"ｴﾙﾎﾞ", "短管"}) {
    SCOPED_TRACE(shape);
    Shape_Name = shape;
    Entered_Shape(Shape_Name);
    TyokuSun_W1 = TyokuSun_W2 = 0;
    Classify();
    EXPECT_EQ(TyokuSun_W1, 1114);
    EXPECT_EQ(TyokuSun_W2, 1114);
  }
  Register_Shape_Families(MRX6_Catalogue());
}

TEST_F(ClassifyTest, SeamAllowancesBySeamKindAndShapeFamily) {
  struct Case {
    const char* shape;
    const char* seam;
    int16_t cls;
  };
  const Case kinds[] = {{"定尺", "BP", 1},         {"ｴﾙﾎﾞ", "BP", 2},    {"短管", "三井", 3}, {"S管_R", "三井", 4},
                        {"ｴﾙﾎﾞ", "ｽﾎﾟｯﾄ溶接", 5}, {"定尺", "溶接", 6}, {"定尺", "", 7},     {"定尺", "ﾋﾟｯﾂﾊﾞｰｸﾞ", 0}};
  for (const Case& c : kinds) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.seam);
    Entries(c.shape, "ZAM", "1.0", c.seam);
    EXPECT_EQ(Haze_Kind_No(c.seam), c.cls);
    Classify();
    EXPECT_EQ(HazeSiro_S, c.cls == 0 ? 0 : 1014 + 100 * c.cls);
    EXPECT_EQ(HazeSiro_W, c.cls == 0 ? 0 : 1024 + 100 * c.cls);
  }
  // Box bodies: 三井 reads class 3, 溶接 none; a deformed box takes its seam allowances.
  struct Box_Case {
    const char* shape;
    const char* seam;
    double box_s;
  };
  for (const Box_Case& c : {Box_Case{"5面ﾎﾞｯｸｽ", "三井", 1314}, Box_Case{"5面ﾎﾞｯｸｽ", "BP", 1114},
                            Box_Case{"5面ﾎﾞｯｸｽ", "ｽﾎﾟｯﾄ溶接", 1514}, Box_Case{"5面ﾎﾞｯｸｽ", "溶接", 0},
                            Box_Case{"変形ﾎﾞｯｸｽ_U", "溶接", 1614}}) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.seam);
    Entries(c.shape, "ZAM", "1.0", c.seam);
    Classify();
    EXPECT_EQ(BoxHazeSiro_S, c.box_s);
    EXPECT_EQ(BoxHazeSiro_W, c.box_s == 0 ? 0 : c.box_s + 10);
  }
  // The inner seam from the second combo: empty is class 7. The seam combos set the allowances alone.
  auto& f = *Input_F_E;
  Entries("定尺", "SUS", "0.8", "BP");
  Classify();
  f.CB_Haze2.Text = "";
  f.CB_Haze2.Click();
  EXPECT_EQ(UchiHazeSiro_S, 2713);
  EXPECT_EQ(UchiHazeSiro_W, 2723);
  f.CB_Haze.UserSelect("三井");
  EXPECT_EQ(HazeSiro_S, 2313);
  // Round ducts of SUS (rows 3 and 4) and their take-off seams (rows 11, 12 of the single side).
  EXPECT_EQ(HazeSiro_S_Org, 313);
  EXPECT_EQ(HazeSiro_W_Org, 323);
  EXPECT_EQ(UchiHazeSiro_S_Org, 413);
  EXPECT_EQ(UchiHazeSiro_W_Org, 423);
  EXPECT_EQ(Toridasi_HazeSiro_T, 1113);
  EXPECT_EQ(Toridasi_HazeSiro_Y, 1213);
  Shape_Name = "丸RT管";
  Entered_Shape(Shape_Name);
  Entered_Sizes[38] = 90;
  HazeSiro_Set("0");
  EXPECT_EQ(Maru_Haze_TY, 1113);
  Entered_Sizes[38] = 89.9;
  HazeSiro_Set("0");
  EXPECT_EQ(Maru_Haze_TY, 1213);
  // A shape without a take-off has no take-off allowance, whatever the shape before left.
  Shape_Name = "丸ｴﾙﾎﾞ";
  Entered_Shape(Shape_Name);
  Maru_Haze_TY = 5;
  HazeSiro_Set("0");
  EXPECT_EQ(Maru_Haze_TY, 0);
}

TEST_F(ClassifyTest, EarsAndFlangeCutsFollowTheShapeAndTheSeamAllowance) {
  Classify();
  EXPECT_EQ(Mimi_Set[1], 2);
  EXPECT_EQ(Mimi_Set[2], 3);
  EXPECT_EQ(FG_Cut[1], 2);
  EXPECT_EQ(FG_Cut[2], 2);
  Entries("短管", "ｱﾙﾐ", "1.0", "BP");  // no material class: no seam allowance to cut
  Classify();
  EXPECT_EQ(Mimi_Set[1], 1);
  EXPECT_EQ(Mimi_Set[2], 1);
  EXPECT_EQ(FG_Cut[1], 1);
  EXPECT_EQ(FG_Cut[2], 1);
  // A negative allowance leaves the cut as it was.
  Entries("短管", "ZAM", "1.0", "BP");
  HazeSiro_Table[1][1][1][4] = -3;
  FG_Cut[1] = 9;
  Classify();
  EXPECT_EQ(FG_Cut[1], 9);
  EXPECT_EQ(FG_Cut[2], 2);
}

TEST_F(ClassifyTest, StraightDuctsTakeTheirPlatesBySizeAndWrap) {
  Tuma_Set.ﾂﾏ板長さ_1枚取 = 2000;
  KeijoBetu_Set.直管短管板取りﾊﾟﾀｰﾝ = 3;
  KeijoBetu_Set.板取り1最大サイズ = 1000;
  KeijoBetu_Set.直管短管接続サイズ_共板 = 40;
  KeijoBetu_Set.直管短管接続サイズ_その他 = 50;
  KeijoBetu_Set.器具短管板取りﾊﾟﾀｰﾝ = 2;
  KeijoBetu_Set.器具短管板取り1最大サイズ = 800;
  struct Case {
    const char* shape;
    const char* end2;
    double w1, h1, l1;
    int16_t taking, division, kigu, tomo;
  };
  const Case cases[] = {
      {"定尺", "ｸﾞﾙ巻き", 400, 300, 1000, 6, 2, 2, 40},  // 2 × 1000 + 400 = 2400 > 2000
      {"定尺", "ｸﾞﾙ巻き", 400, 300, 800, 5, 1, 2, 40},   // 2000 is not above 2000
      {"短管", "共板", 1000, 1000, 500, 3, 1, 1, 40},     // at the limit: the configured pattern
      {"短管", "共板", 1001, 200, 500, 1, 1, 1, 40},      // one millimetre more
      {"定尺", "共板", 300, 800, 500, 3, 1, 2, 40},       // the fixture limit is inclusive too
      {"器具短管", "共板", 801, 200, 500, 0, 1, 1, 40},   // connection sizes only
      {"ｴﾙﾎﾞ", "共板", 200, 200, 500, 0, 1, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.end2 + " " + std::to_string(c.w1) + " " + std::to_string(c.l1));
    Entries(c.shape, "ZAM", "1.0", "BP");
    Joint(1, "共板");
    Joint(2, c.end2);
    Entered_Sizes[0] = c.w1;
    Entered_Sizes[1] = c.h1;
    Entered_Sizes[12] = c.l1;
    TumaIta_Bunkatu = 1;
    Classify();
    EXPECT_EQ(Teisyaku_Itadori, c.taking);
    EXPECT_EQ(TumaIta_Bunkatu, c.division);
    EXPECT_EQ(Kigu_Itadori, c.kigu);
    EXPECT_EQ(Tyoku_SetuSize_Tomo, c.tomo);
    EXPECT_EQ(Tyoku_SetuSize_Sonota, c.tomo == 0 ? 0 : 50);
  }
  // The square cap's plate taking is the cap's: another item classified leaves it, even with a cap developed
  // last; a cap classified takes its plate as one piece again, whatever was developed last.
  Jingasa_Itadori = 3;
  Tenkai_Shape = "陣笠_角";
  Classify();
  EXPECT_EQ(Jingasa_Itadori, 3);
  Entries("陣笠_角", "ZAM", "1.0", "BP");
  Tenkai_Shape = "T管ﾃｰﾊﾟｰR";
  Classify();
  EXPECT_EQ(Jingasa_Itadori, 0);
}

TEST_F(ClassifyTest, BoxesAndTransitionsTakeTheirPlatesByPerimeter) {
  ItaTori6Men_Set = {};
  ItaTori6Men_Set.ﾂﾏ板長さ_3枚取 = 2000;
  ItaTori6Men_Set.ﾂﾏ板長さ_4枚取 = 3000;
  ItaTori6Men_Set.繋ぎ_3枚 = 2;
  ItaTori6Men_Set.繋ぎ_4枚 = 1;
  ItaTori6Men_Set.落ち防止カット = -1;
  ItaTori5Men_Set.ﾂﾏ板長さ_2枚取 = 2000;
  ItaTori5Men_Set.ﾂﾏ板長さ_3枚取 = 3000;
  ItaTori5Men_Set.繋ぎ_2枚 = 4;
  ItaTori5Men_Set.繋ぎ_3枚 = 2;
  Tuma_Set.ﾂﾏ板長さ_1枚取 = 2000;
  落ち防止カット = -1;
  struct Case {
    const char* shape;
    double l1, w1, f1;
    int16_t before, after, rakka;
  };
  const Case cases[] = {
      {"6面ﾎﾞｯｸｽ", 600, 400, 0, 0, 2, -1},        // 2 × (600 + 400) = 2000: three plates, joining 2
      {"6面ﾎﾞｯｸｽ", 1000, 500, 0, 0, 3, -1},       // 3000: four plates, joining 1 → 3
      {"BL6面ﾎﾞｯｸｽ分離", 1000, 501, 0, 0, 5, -1},  // above the four-plate length
      {"5面ﾎﾞｯｸｽ", 600, 400, 0, 0, 4, 0},
      {"5面ﾎﾞｯｸｽ", 1000, 500, 0, 0, 4, 0},        // joining 2 → 4
      {"5面ﾎﾞｯｸｽ", 1000, 501, 0, 0, 6, 0},
      {"変形ﾎﾞｯｸｽ_L", 600, 400, 0, 0, 1, -1},     // 2 × 600 + 2 × 400 = 2000
      {"変形ﾎﾞｯｸｽ_U", 600, 400, 1, 0, 2, -1},     // + 2 × 1 = 2002
      {"変形ﾎﾞｯｸｽ_T", 600, 400, 1, 2, 2, -1},     // chosen in the window: kept
      {"ﾁｬﾝﾊﾞｰ", 600, 400, 0, 3, 3, 7},           // no box: unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + std::to_string(c.l1 + c.w1));
    Entries(c.shape, "ZAM", "1.0", "BP");
    Entered_Sizes[12] = c.l1;
    Entered_Sizes[0] = c.w1;
    Entered_Sizes[8] = c.f1;
    Box_ItaTori = c.before;
    Rakka_Haze = 7;
    Classify();
    EXPECT_EQ(Box_ItaTori, c.after);
    EXPECT_EQ(Rakka_Haze, c.rakka);
  }
  // The deformed-box buttons clear the entry form's plate taking, which is the classification's.
  Entries("変形ﾎﾞｯｸｽ_U", "ZAM", "1.0", "BP");
  Box_ItaTori = 2;
  Box_ItaTori = 0;
  Entered_Sizes[8] = 0;
  Classify();
  EXPECT_EQ(Box_ItaTori, 1);
  // BL boxes read their row of the BL settings.
  ItaToriBL_Set[1].展開ﾊﾟﾀｰﾝ = 4;
  ItaToriBL_Set[2].展開ﾊﾟﾀｰﾝ = 6;
  for (auto [shape, taking] : {std::pair{"BL5面ﾎﾞｯｸｽ", 4}, std::pair{"BL6面ﾎﾞｯｸｽ", 6}}) {
    Entries(shape, "ZAM", "1.0", "BP");
    Classify();
    EXPECT_EQ(BLBox_Itadori, taking);
  }
  // 角丸: the transition's values, no seams at 1.6, the plate taking by 2 × (W1 + H1).
  ItaToriKakuMaru_Set = {1000, 2000, 3000, 11, 12, 13, 14, 15, 16, 17, 4.5, 0};
  struct KakuMaru_Case {
    const char* thickness;
    double w1, h1;
    int16_t before, taking;
    double seam;
  };
  for (const KakuMaru_Case& c : {KakuMaru_Case{"1.0", 300, 200, 0, 1, 11}, KakuMaru_Case{"1.6", 600, 400, 0, 2, 0},
                                 KakuMaru_Case{"1.0", 1000, 500, 0, 4, 11},  // 4.5 to even
                                 KakuMaru_Case{"1.0", 1000, 501, 3, 3, 11}}) {
    SCOPED_TRACE(c.w1 + c.h1);
    Entries("角丸", "ZAM", c.thickness, "BP");
    Entered_Sizes[0] = c.w1;
    Entered_Sizes[1] = c.h1;
    KakuMaru_Set.Itadori = c.before;
    Classify();
    EXPECT_EQ(KakuMaru_Set.Itadori, c.taking);
    EXPECT_EQ(KakuMaru_Set.Haze_S, c.seam);
    EXPECT_EQ(KakuMaru_Set.Haze_W, c.seam == 0 ? 0 : 12);
    EXPECT_EQ(KakuMaru_Set.Arc_Haze, 13);
    EXPECT_EQ(KakuMaru_Set.Nipple_Siro, 14);
    EXPECT_EQ(KakuMaru_Set.Nipple_Hosei, 17);
  }
  // The round one-stroke elbow is taken undivided.
  Entries("丸ｴﾙﾎﾞ_一筆書き", "ZAM", "1.0", "BP");
  Classify();
  EXPECT_EQ(Maru_Bun, 1);
  Entries("丸ｴﾙﾎﾞ", "ZAM", "1.0", "BP");
  Classify();
  EXPECT_EQ(Maru_Bun, 0);
}

TEST_F(ClassifyTest, TheCapsPlateResetAndTheRoundDivisionAreTheFamiliesRows) {
  // Through the catalogue the start-up registers: the square cap classified starts its plates over, the
  // one-stroke elbow takes the undivided strip.
  Jingasa_Itadori = 2;
  Entries("陣笠_角", "ZAM", "1.0", "BP");
  Classify();
  EXPECT_EQ(Jingasa_Itadori, 0);
  Entries("丸ｴﾙﾎﾞ_一筆書き", "ZAM", "1.0", "BP");
  Classify();
  EXPECT_EQ(Maru_Bun, 1);
  // Without the families that hold the two shapes, neither rule holds.
  std::vector<Shape_Family> without;
  for (const Shape_Family& family : MRX6_Catalogue())
    if (std::string_view(family.stem) != "set5" && std::string_view(family.stem) != "round") without.push_back(family);
  ASSERT_EQ(without.size() + 2, MRX6_Catalogue().size());
  Register_Shape_Families(without);
  Jingasa_Itadori = 2;
  Entries("陣笠_角", "ZAM", "1.0", "BP");
  Classify();
  EXPECT_EQ(Jingasa_Itadori, 2);
  Entries("丸ｴﾙﾎﾞ_一筆書き", "ZAM", "1.0", "BP");
  Classify();
  EXPECT_EQ(Maru_Bun, 0);
  Register_Shape_Families(MRX6_Catalogue());
}

TEST_F(ClassifyTest, JoiningSeamPairByShapeJointsAndPlateTaking) {
  Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S = 1;
  Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W = 2;
  Tuma_Set.一般繋ぎﾊｾﾞ_ｺｰﾅｰ_S = 3;
  Tuma_Set.一般繋ぎﾊｾﾞ_ｺｰﾅｰ_W = 4;
  Tuma_Set.Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S = 5;
  Tuma_Set.Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_W = 6;
  Tuma_Set.Box繋ぎﾊｾﾞ_ｺｰﾅｰ_S = 7;
  Tuma_Set.Box繋ぎﾊｾﾞ_ｺｰﾅｰ_W = 8;
  Tuma_Set.Box5面繋ぎﾊｾﾞ_ｾﾝﾀｰ_S = 9;
  Tuma_Set.Box5面繋ぎﾊｾﾞ_ｾﾝﾀｰ_W = 10;
  Tuma_Set.Box5面繋ぎﾊｾﾞ_ｺｰﾅｰ_S = 11;
  Tuma_Set.Box5面繋ぎﾊｾﾞ_ｺｰﾅｰ_W = 12;
  struct Case {
    const char* shape;
    const char* end2;
    double outer_r;
    int16_t division, box;
    double s;  // W is always S + 1
  };
  const Case cases[] = {
      {"ｴﾙﾎﾞ", "ｸﾞﾙ巻き", 150, 0, 0, 3},  {"ｴﾙﾎﾞ", "共板", 0, 0, 0, 3},    {"ｴﾙﾎﾞ", "共板", 150, 0, 0, 1},
      {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", "共板", -1, 0, 0, 3}, {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", "共板", 0, 0, 0, 1}, {"消音ｴﾙﾎﾞ内角", "", 150, 0, 0, 3},
      {"ﾊｺﾞｲﾀ", "", 0, 1, 0, 3},            {"ﾊｺﾞｲﾀ", "", 0, 4, 0, 3},        {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", "", 0, 3, 0, 1},
      {"２又_R-R", "", 150, 0, 0, 1},       {"３又", "", 0, 0, 0, 3},         {"5面ﾎﾞｯｸｽ", "", 0, 0, 6, 11},
      {"5面ﾎﾞｯｸｽ", "", 0, 0, 4, 9},         {"5面ﾎﾞｯｸｽ", "", 0, 0, 0, 0},     {"6面ﾎﾞｯｸｽ", "", 0, 0, 6, 0},
      {"BL6面ﾎﾞｯｸｽ分離", "", 0, 0, 2, 5},   {"6面ﾎﾞｯｸｽ", "", 0, 0, 5, 7},     {"勾配ﾎﾞｯｸｽ", "", 0, 0, 0, 7},
      {"定尺", "", 0, 0, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.end2 + " R" + std::to_string(c.outer_r));
    Shape_Name = c.shape;
    Entered_Shape(Shape_Name);
    Entered_Joint(2, c.end2);
    Entered_Sizes[17] = c.outer_r;
    TumaIta_Bunkatu = c.division;
    Box_ItaTori = c.box;
    TunagiHaze_Set(0);
    EXPECT_EQ(TunagiHazeSiro_S, c.s);
    EXPECT_EQ(TunagiHazeSiro_W, c.s == 0 ? 0 : c.s + 1);
    EXPECT_EQ(TumaHazeSiro_S, TunagiHazeSiro_S);
    EXPECT_EQ(TumaHazeSiro_W, TunagiHazeSiro_W);
  }
  // The classification ends with it; targets 1 and 2 also show the pair in the window.
  Entries("ｴﾙﾎﾞ", "ZAM", "1.0", "BP");
  Joint(2, "共板");
  Entered_Sizes[17] = 150;
  Classify();
  EXPECT_EQ(TunagiHazeSiro_S, 1);
  Shape_Name = "6面ﾎﾞｯｸｽ";
  Entered_Shape(Shape_Name);
  Box_ItaTori = 4;
  TunagiHaze_Set(1);
  EXPECT_EQ(Purazuma_F->TB_Box_TunagiHaze[0].Text.get(), "5");
  EXPECT_EQ(Purazuma_F->TB_Box_TunagiHaze[1].Text.get(), "6");
  Tuma_Set.Box繋ぎﾊｾﾞ_ｺｰﾅｰ_S = 7.5;
  Box_ItaTori = 3;
  TunagiHaze_Set(2);
  EXPECT_EQ(Purazuma_F->TB_TunagiH_Siro[0].Text.get(), "7.5");
  EXPECT_EQ(Purazuma_F->TB_Box_TunagiHaze[0].Text.get(), "5");
}

TEST_F(ClassifyTest, FaceCaptionNamesTheFaceAndThePartShown) {
  Hanten_Sentaku = 0;
  Part_Count = {1, 1};
  Tenkai_Bun_No = 1;
  struct Case {
    const char* shape;
    int16_t face;
    const char* caption;
  };
  const Case cases[] = {{"定尺", 0, "オモテ面"},
                        {"ｴﾙﾎﾞ", 0, "オモテ面    1本目"},
                        {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, "オモテ面"},
                        {"２又_R-R", -1, "ウラ面    1本目"},
                        {"２又_R-R", 5, "ウラ面    1本目"}};  // any other face leaves the label
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Shape_Name = c.shape;
    Entered_Shape(Shape_Name);
    Hanten_Sentaku = c.face;
    Face_Caption_Set();
    EXPECT_EQ(Purazuma_F->L_Mode.Caption.get(), c.caption);
  }
  Shape_Name = "２又_R-R";
  Entered_Shape(Shape_Name);
  Hanten_Sentaku = 0;
  Tenkai_Bun_No = 2;
  Face_Caption_Set();
  EXPECT_EQ(Purazuma_F->L_Mode.Caption.get(), "オモテ面    2本目");
}

}  // namespace
}  // namespace mrx6::testing
