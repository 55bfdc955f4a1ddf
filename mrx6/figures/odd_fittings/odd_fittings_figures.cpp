#include "mrx6/figures/odd_fittings/odd_fittings_figures.h"

#include <array>
#include <cstdint>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/fitting_store_figures.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

// The slot of each size in the order the check hands them over.
// W1 H1 W2 H2 L1 L2 θ R1 R2 F1 F2 F3 C1-C4
constexpr std::array<int16_t, 16> kKoukaku = {0, 1, 2, 3, 12, 13, 38, 16, 17, 8, 9, 10, 31, 32, 33, 34};
// W1 H1 W2 H2 L1 L2 θ R2 F1 F2 F3 C1-C4
constexpr std::array<int16_t, 15> kUchikaku = {0, 1, 2, 3, 12, 13, 38, 17, 8, 9, 10, 31, 32, 33, 34};
constexpr std::array<int16_t, 4> kKataR = {0, 1, 12, 16};                                   // W1 H1 L1 R1
constexpr std::array<int16_t, 5> kHanen = {0, 1, 12, 13, 16};                               // W1 H1 L1 L2 R1
// W1 H1 W2 W3 W4 F1 F2 F3 F4 R1 R2 L1
constexpr std::array<int16_t, 12> kSirentBox = {0, 1, 2, 4, 6, 8, 9, 10, 11, 16, 17, 12};
constexpr std::array<int16_t, 5> kKanmatu = {0, 1, 2, 12, 13};                             // W1 H1 W2 L1 L2
// W1 H1 W2 H2 F1 F2 F3 F4 C1 C2 S1 S2
constexpr std::array<int16_t, 12> kGakubuchi = {0, 1, 2, 3, 8, 9, 10, 11, 31, 32, 28, 29};
// W1 H1 W2 H2 W3 H3 F1 F2 C1-C4 L1 L2 L3 R1-R4
constexpr std::array<int16_t, 19> kYKan = {0, 1, 2, 3, 4, 5, 8, 9, 31, 32, 33, 34, 12, 13, 14, 16, 17, 18, 19};

// A straight part beside an arc: what the arc leaves of the side, 0 when nothing is left.
double Straight_Left(double length, double taken) { return length > taken ? length - taken : 0; }

void Store_Slot(int16_t slot, double value) {
  const std::array<int16_t, 1> at = {slot};
  const std::array<double, 1> v = {value};
  Store_Figure_Sizes(at, v);
}

// 片Rﾊｺﾞｲﾀ (W1 H1 L1 R1): the straights beside the rounded corner.
void KataR_Straights(Figure_Args a) {
  Store_Slot(Sym::C1, Straight_Left(a[2], a[3]));
  Store_Slot(Sym::C2, Straight_Left(a[0], a[3]));
}

// 半円ﾊｺﾞｲﾀ (W1 H1 L1 L2 R1): the straight across the end and the one along it beyond the arc.
void Hanen_Straights(Figure_Args a) {
  Store_Slot(Sym::C1, Straight_Left(a[0], 2 * a[4]));
  Store_Slot(Sym::C2, Straight_Left(a[3], a[4]));
}

// 消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型 (W1 H1 W2 W3 W4 F1 F2 F3 F4 R1 R2 L1): each F's straight beside its corner radius.
void Sirent_Straights(Figure_Args a) {
  const double f1 = a[5], f2 = a[6], f3 = a[7], f4 = a[8], r1 = a[9], r2 = a[10];
  Store_Slot(Sym::C1, Straight_Left(f1, r1));
  Store_Slot(Sym::C2, Straight_Left(f2, r1));
  Store_Slot(Sym::C3, Straight_Left(f4, r2));
  Store_Slot(Sym::C4, Straight_Left(f3, r2));
}

}  // namespace

void Register_Odd_Fitting_Figures() {
  Register_Store_Figure("広角ｴﾙﾎﾞ", kKoukaku, nullptr);
  Register_Store_Figure("広角内角ｴﾙﾎﾞ", kUchikaku, nullptr);
  Register_Store_Figure("片Rﾊｺﾞｲﾀ", kKataR, KataR_Straights);
  Register_Store_Figure("半円ﾊｺﾞｲﾀ", kHanen, Hanen_Straights);
  Register_Store_Figure("消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", kSirentBox, Sirent_Straights);
  Register_Store_Figure("短管_管末勾配", kKanmatu, nullptr);
  Register_Store_Figure("額縁", kGakubuchi, nullptr);
  Register_Store_Figure("Y管", kYKan, nullptr);
}

}  // namespace mrx6
