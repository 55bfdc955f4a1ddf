#include "mrx6/checks/heibei_coeff.h"

#include <gtest/gtest.h>

#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/common/spec_tables.h"

namespace mrx6 {
namespace {

class HeibeiTest : public testing::CheckTest {
 protected:
  void SetUp() override {
    CheckTest::SetUp();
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

}  // namespace
}  // namespace mrx6
