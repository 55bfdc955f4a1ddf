// The square-metre coefficients of an item, from its shape's rows the program registers.
#include "mrx6/checks/heibei_coeff.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/program/shape_rows_fixture.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

class HeibeiTest : public testing::CheckTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    CheckTest::SetUp();
    // The shapes' rows, as the program's start-up registers them first.
    Register_Shape_Families(MRX6_Catalogue());
    // Row r holds r + column / 10, so a coefficient names its row and column.
    for (std::size_t r = 1; r <= 13; ++r) {
      for (std::size_t c = 0; c < 6; ++c) Siyo_Heibei_Ary[r].係数[c] = static_cast<double>(r) + c / 10.0;
    }
  }
  void TearDown() override {
    Siyo_Heibei_Ary = {};
    CheckTest::TearDown();
  }
  void Combo(int16_t leg, const char* text) {
    Input_F->CB_Tepp_Size[leg].Visible = true;
    Input_F->CB_Tepp_Size[leg].Text = text;
  }
};

TEST_F(HeibeiTest, RowByFamilyColumnByThicknessText) {
  Shape_Name = "ｴﾙﾎﾞ";
  Combo(0, "0.8");
  Shape_KindCode();
  EXPECT_FLOAT_EQ(Heibei_Keisu[0], 2.2f);  // エルボ類 (row 2), 08t
  EXPECT_FLOAT_EQ(Heibei_Keisu[1], 1);     // hidden combo outside a completion
  EXPECT_FLOAT_EQ(Heibei_Keisu[2], 1);

  Shape_Name = "２又_R-S";
  Combo(0, "0.5");
  Combo(1, "1.2");
  Shape_KindCode();
  EXPECT_FLOAT_EQ(Heibei_Keisu[0], 2.0f);  // エルボ類 05t
  EXPECT_FLOAT_EQ(Heibei_Keisu[1], 5.4f);  // Ｓ管 (row 5) 12t

  EXPECT_EQ(Heibei_Family("３又"), (std::array<int, 3>{1, 1, 4}));
  EXPECT_EQ(Heibei_Family("何か"), (std::array<int, 3>{0, 0, 0}));
  for (auto [text, column] : {std::pair{"0", 0}, {"0.6", 1}, {"1.0", 3}, {"1.5", 5}, {"1.6", 5}, {"2.3", 5}, {"", 5}}) {
    EXPECT_EQ(Heibei_Column(text), column) << text;
  }
}

TEST_F(HeibeiTest, ACompletionWithHiddenCombosUsesTheMemberThickness) {
  Shape_Name = "可変ｴﾙﾎﾞ_芯";
  Buzai_Thickness = 0.6;
  Shape_KindCode();
  EXPECT_FLOAT_EQ(Heibei_Keisu[0], 1);  // not a completion: stays 1
  Size_Entered = -1;
  Shape_KindCode();
  EXPECT_FLOAT_EQ(Heibei_Keisu[0], 3.1f);  // 角度ｴﾙﾎﾞ類 (row 3), 06t
  EXPECT_FLOAT_EQ(Heibei_Keisu[1], 1.1f);  // 直管 row, 06t
  Buzai_Thickness = 9999;
  Shape_KindCode();
  EXPECT_FLOAT_EQ(Heibei_Keisu[0], 3.5f);  // 16t
}

TEST_F(HeibeiTest, EachShapeTakesItsFamilysRowOnEveryLeg) {
  // The shop's coefficient rows by family: 1 エルボ類 ... 12 器具短管・閉止板; every other shape, the straight
  // ducts among them, the 直管 row (0).
  const struct {
    int code;
    std::vector<const char*> shapes;
  } families[] = {
      {0, {"定尺", "短管", "勾配_直管", "勾配_短管", "ﾁｬﾝﾊﾞｰ", "ｽﾘｰﾌﾞ_ﾂﾊﾞ無", "ｽﾘｰﾌﾞ_ﾂﾊﾞ付", "短管_管末勾配"}},
      {1, {"ｴﾙﾎﾞ", "勾配_ｴﾙﾎﾞ", "ﾃｰﾊﾟｰｴﾙﾎﾞ", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ"}},
      {2, {"可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_高さ", "可変ｴﾙﾎﾞ_対角", "広角ｴﾙﾎﾞ", "広角内角ｴﾙﾎﾞ"}},
      {3, {"勾配_ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰ", "ﾊｺﾞｲﾀ", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", "ﾎｯﾊﾟｰR", "ﾎｯﾊﾟｰ2枚取り", "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割",
           "ﾎｯﾊﾟｰ縦分割"}},
      {4, {"S管_R", "S管_内角", "S管_両角", "S管_ﾀｲｺ", "勾配_S管_R", "S管_R_中直"}},
      {5, {"ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_内角", "ﾊﾘﾏｷ_両角", "U字管", "ﾊﾘﾏｷ_分割"}},
      {6, {"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型"}},
      {7, {"T管", "T管両R", "T管Rﾃｰﾊﾟｰ", "T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ", "ｸﾛｽ管", "ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ", "ｸﾛｽ管ﾃｰﾊﾟｰR",
           "ｸﾛｽ管両ﾃｰﾊﾟｰ"}},
      {8, {"角丸"}},
      {9, {"6面ﾎﾞｯｸｽ", "6面ﾎﾞｯｸｽ_開口", "変形ﾎﾞｯｸｽ_L", "変形ﾎﾞｯｸｽ_U", "変形ﾎﾞｯｸｽ_T", "変形ﾎﾞｯｸｽ_山"}},
      {10, {"5面ﾎﾞｯｸｽ", "5面ﾎﾞｯｸｽ_開口", "BL5面ﾎﾞｯｸｽ", "BL5面ﾎﾞｯｸｽ_開口"}},
      {11, {"BL6面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ_開口", "BL6面ﾎﾞｯｸｽ分割"}},
      {12, {"器具短管", "器具短管内ﾋｮｯﾄｺ", "器具短管ﾌﾚ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ", "閉止板FG", "閉止板共板"}},
  };
  for (const auto& family : families)
    for (const char* shape : family.shapes) EXPECT_EQ(Heibei_Family(shape), (std::array<int, 3>{family.code, 0, 0})) << shape;

  // The branches take a row per leg: 左 and 右 by their two legs' families, 中 the 直管 row, but the
  // three-way branch's middle leg the Ｓ管 row.
  const struct {
    const char* shape;
    std::array<int, 3> legs;
  } branches[] = {
      {"２又_R-R", {1, 1, 0}},   {"２又_R-S", {1, 4, 0}}, {"２又_S-S", {4, 4, 0}}, {"２又_C-C", {3, 3, 0}},
      {"２又_KR-KR", {2, 2, 0}}, {"２又_KR-S", {2, 4, 0}}, {"２又_R-C", {2, 3, 0}}, {"２又_S-C", {4, 3, 0}},
      {"３又", {1, 1, 4}},
  };
  for (const auto& b : branches) EXPECT_EQ(Heibei_Family(b.shape), b.legs) << b.shape;
}

// Through the program: the shop's elbow coefficient reaches the elbow the palette chooses, and a short
// pipe keeps the straight ducts' row a new installation makes (1).
TEST_F(ProgramTest, ThePaletteShapeTakesItsFamilysCoefficient) {
  Exec("UPDATE 仕様_㎡係数 SET [05t] = 1.1, [06t] = 1.1, [08t] = 1.1, [10t] = 1.1, [12t] = 1.1, [16t] = 1.1 "
       "WHERE 仕様名 = 'エルボ類'");
  Spec_LoadAll();
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CBb_Erubo.UserClick();
  ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");
  EXPECT_FLOAT_EQ(Heibei_Keisu[0], 1.1f);
  f.CB_Tyoku.UserClick();
  f.CBs_Choku[1].UserClick();
  ASSERT_EQ(Shape_Name, "短管");
  EXPECT_FLOAT_EQ(Heibei_Keisu[0], 1);
}

}  // namespace
}  // namespace mrx6
