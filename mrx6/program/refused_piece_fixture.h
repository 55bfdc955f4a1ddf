// The program as main() starts it, with a piece at hand that the development refuses: a variable elbow
// whose inner radius of 0.5 is neither a sharp corner (0), a straight inner wall (1) nor a radius its top
// and bottom plates can be laid on. Header only, for the program's tests.
#pragma once
#include <string_view>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/program/program_fixture.h"

namespace mrx6::testing {

class RefusedPieceTest : public ProgramTest {
 protected:
  // Why the development refuses the elbow, in Japanese and in English.
  static constexpr const char* Elbow_Refused =
      "可変ｴﾙﾎﾞ_半径の天板・地板は内R 0.5、外R 600、落ち 0 の組み合わせでは展開できません。寸法を見直してください。";
  static constexpr const char* Elbow_Refused_English =
      "The top and bottom plates of 可変ｴﾙﾎﾞ_半径 cannot be developed with inner radius 0.5, outer radius 600 and "
      "drop 0. Please check the sizes.";

  // The elbow, 400 × 300 at both ends, outer radius 600 over 60°, entered on the elbow palette as
  // `letters`-`number`, completed with quantity 1 and 共板 at both ends.
  static void Refused_Elbow_Entered(const std::string& letters, const std::string& number) {
    Input_F_Entry& f = *Input_F_E;
    f.CB_FErubo.UserClick();
    f.CB_KhenEru[0].UserClick();
    ASSERT_EQ(Shape_Name, "可変ｴﾙﾎﾞ_半径");
    Item_Number(letters, number);
    Sizes_Typed({{"W1", "400"}, {"H1", "300"}, {"W2", "400"}, {"H2", "300"}, {"R1", "0.5"}, {"R2", "600"}, {"θ", "60"}});
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view("共板"));
  }
};

}  // namespace mrx6::testing
