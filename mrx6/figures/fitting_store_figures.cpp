#include "mrx6/figures/fitting_store_figures.h"

#include <array>
#include <cstdint>

#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

// The slot of each size in the order the check hands them over.
constexpr std::array<int16_t, 8> kKakumaru = {0, 1, 12, 16, 8, 9, 31, 32};                  // W1 H1 L1 R1 F1 F2 C1 C2
constexpr std::array<int16_t, 11> kKigu = {0, 1, 12, 2, 3, 31, 32, 33, 34, 35, 36};         // W1 H1 L1 W2 H2 C1-C6
// W1 H1 W2 H2 W3 H3 F1 F2 L1 L2 S1 S2 C1-C6
constexpr std::array<int16_t, 18> kKiguFure = {0, 1, 2, 3, 4, 5, 8, 9, 12, 13, 28, 29, 31, 32, 33, 34, 35, 36};
constexpr std::array<int16_t, 9> kHopper2Mai = {0, 1, 2, 3, 8, 12, 13, 28, 29};            // W1 H1 W2 H2 F1 L1 L2 S1 S2
constexpr std::array<int16_t, 12> kHopper = {0, 1, 12, 2, 3, 8, 9, 28, 29, 40, 31, 32};     // W1 H1 L1 W2 H2 F1 F2 S1 S2 UP C1 C2
// W1 H1 W2 H2 F1 F2 L1 C1-C6 R1-R4 and the bend angles θL θL θR θR
constexpr std::array<int16_t, 21> kHopperR = {0, 1, 2, 3, 8, 9, 12, 31, 32, 33, 34, 35, 36, 16, 17, 18, 19, 41, 42, 43, 44};

}  // namespace

void Show_Fitting_Boxes() {
  for (int16_t box = 0; box <= Size_Last && box < 27; ++box) Pic_SizeBoxAbs(box, 120, 4800 - 400.0 * box);
}

void Register_Square_To_Round_Figure() { Register_Fitting_Store("角丸", kKakumaru, nullptr); }

void Register_Fixture_Pipe_Figures() {
  Register_Fitting_Store("器具短管", kKigu, nullptr);
  Register_Fitting_Store("器具短管内ﾋｮｯﾄｺ", kKigu, nullptr);
  Register_Fitting_Store("器具短管ﾌﾚ", kKiguFure, nullptr);
  Register_Fitting_Store("器具短管ﾌﾚ内ﾋｮｯﾄｺ", kKiguFure, nullptr);
}

void Register_Hopper_Figures() {
  Register_Fitting_Store("ﾎｯﾊﾟｰ2枚取り", kHopper2Mai, nullptr);
  for (Routed_Shape shape : {Routed_Shape("ﾎｯﾊﾟｰ"), Routed_Shape("ﾊｺﾞｲﾀ"), Routed_Shape("勾配_ﾎｯﾊﾟｰ"),
                             Routed_Shape("ﾎｯﾊﾟｰ天地分割"), Routed_Shape("ﾎｯﾊﾟｰﾂﾏ分割"), Routed_Shape("ﾎｯﾊﾟｰ縦分割")})
    Register_Fitting_Store(shape, kHopper, nullptr);
  Register_Fitting_Store("ﾎｯﾊﾟｰR", kHopperR, nullptr);
}

}  // namespace mrx6
