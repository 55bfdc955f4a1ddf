#include "mrx6/figures/satellite_figures.h"

#include <array>
#include <cstdint>
#include <span>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

// The slot of each size in the order the check hands them over.
constexpr std::array<int16_t, 8> kGarari = {0, 1, 2, 3, 12, 28, 29, 31};              // W1 H1 W2 H2 L1 S1 S2 C1

// Until the sketch places them on its dimension lines, the shape's boxes stand in one column at the
// left of the picture, in box order, so that they can be typed into.
void Show_Shape_Boxes() {
  for (int16_t box = 0; box <= Size_Last && box < 27; ++box) Pic_SizeBoxAbs(box, 120, 4800 - 400.0 * box);
}

template <std::size_t N>
void Register_Store(Routed_Shape shape, const std::array<int16_t, N>& slots) {
  Register_Figure(shape, N, [&slots](Figure_Args a) {
    Store_Figure_Sizes(std::span<const int16_t>(slots), std::span<const double>(a.data(), N));
    Show_Shape_Boxes();
  });
}

}  // namespace

// These read the size block, which their checks have filled already (the cross pipe's body length is
// L1 + W2 + L2 of the block), and take no sizes.
void Register_Garari_Figure() { Register_Store("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", kGarari); }

// The cross pipe's check hands over its body length, which the sketch takes from the size block.
void Register_Tee_Cross_Figures() {
  for (Routed_Shape shape : {Routed_Shape("T管"), Routed_Shape("T管両R"), Routed_Shape("T管Rﾃｰﾊﾟｰ"),
                             Routed_Shape("T管ﾃｰﾊﾟｰR"), Routed_Shape("T管両ﾃｰﾊﾟｰ")})
    Register_Figure(shape, 0, [](Figure_Args) { Show_Shape_Boxes(); });
  for (Routed_Shape shape : {Routed_Shape("ｸﾛｽ管"), Routed_Shape("ｸﾛｽ管両R"), Routed_Shape("ｸﾛｽ管Rﾃｰﾊﾟｰ"),
                             Routed_Shape("ｸﾛｽ管ﾃｰﾊﾟｰR"), Routed_Shape("ｸﾛｽ管両ﾃｰﾊﾟｰ")})
    Register_Figure(shape, 1, [](Figure_Args) { Show_Shape_Boxes(); });
}

}  // namespace mrx6
