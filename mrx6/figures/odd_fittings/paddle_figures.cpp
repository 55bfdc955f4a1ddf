// The paddles: a duct of section W1 × H1 whose one connection end lies on the x axis from (0, 0) to
// (W1, 0), running up for its length and closed at the top by a rounded end; on the entry form a side
// view H1 deep stands to the right.
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/later_frame/later_frame.h"
#include "mrx6/figures/odd_fittings/later_figures.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr Size_Order<KataR_Hagoita_Sizes, 4> KataR_Order = {&KataR_Hagoita_Sizes::W1, &KataR_Hagoita_Sizes::H1,
                                                            &KataR_Hagoita_Sizes::L1, &KataR_Hagoita_Sizes::R1};
constexpr Size_Order<Hanen_Hagoita_Sizes, 5> Hanen_Order = {&Hanen_Hagoita_Sizes::W1, &Hanen_Hagoita_Sizes::H1,
                                                            &Hanen_Hagoita_Sizes::L1, &Hanen_Hagoita_Sizes::L2,
                                                            &Hanen_Hagoita_Sizes::R1};
// The sizes, then the two straights beside the arcs.
constexpr std::array<int16_t, 6> KataR_Slots = {Sym::W1, Sym::H1, Sym::L1, Sym::R1, Sym::C1, Sym::C2};
constexpr std::array<int16_t, 7> Hanen_Slots = {Sym::W1, Sym::H1, Sym::L1, Sym::L2, Sym::R1, Sym::C1, Sym::C2};

bool Paddle_Printed() { return Print_Mode == vb::Text_True; }

// The end W1 × H1 and its joint: the pair of boxes under the end, the end symbol, its label and, printed,
// the outer radius at the sheet's corner and the end's short code.
void Paddle_End(double W1, double R1) {
  Pic_DimPairFix(Size_Box(Sym::W1), 1, 0, 0, W1, 0, 0, 270, 300, -100);
  if (Paddle_Printed()) Pic_TextXY("外R=" + vb::Str(vb::Int(R1)), 2700, 0);
}
void Paddle_Joint(double W1) {
  Setuzoku_Call(W1, 0, 180, W1, 1);
  Pic_SetuNum(1, W1 + 200, 0, 270, 200);
  if (Paddle_Printed()) Print_End_Code(1, W1, 0, 315, 150);
}

// The side view T high: H1 deep, but no deeper than 900 on an end up to 1000 wide, 1500 on a wider one.
void Paddle_Side(double W1, double H1, double T) {
  const double most = W1 <= 1000 ? 900 : 1500;
  const double D = H1 > most ? most : H1;
  Pic_Line(0, 0, 0, T, 2);
  Pic_Line(D, 0, D, T, 2);
  Pic_Line(0, T, D, T, 2);
  Setuzoku_Call(D, 0, 180, D, 1);
}

}  // namespace

KataR_Hagoita_Sizes KataR_Hagoita_Sizes::From(std::span<const double> args) { return Sizes_From(KataR_Order, args); }
std::array<double, 4> KataR_Hagoita_Sizes::As_Args() const { return Sizes_As_Args(*this, KataR_Order); }
Hanen_Hagoita_Sizes Hanen_Hagoita_Sizes::From(std::span<const double> args) { return Sizes_From(Hanen_Order, args); }
std::array<double, 5> Hanen_Hagoita_Sizes::As_Args() const { return Sizes_As_Args(*this, Hanen_Order); }

// The end face, the four walls over the straight length: the rounded end counts as straight.
double Hagoita_Area(double W1, double H1, double L1) { return W1 * H1 / 1000000 + 2 * (W1 + H1) * L1 / 1000000; }

namespace {

// Each paddle's run of the frame, the figure's or its sizes part's.
Figure_Worked KataR_Hagoita(const KataR_Hagoita_Sizes& s, Later_Pass pass) {
  const double W1 = s.W1, L1 = s.L1, R1 = s.R1;
  const double A = Later_Left(W1, R1), B = Later_Left(L1, R1);
  const std::array<double, 6> values = {W1, s.H1, L1, R1, B, A};
  Later_Figure f;
  f.figure = "Byouga_KataRHagoita";
  f.slots = KataR_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({W1, L1});
  f.sides = {W1, s.H1};
  f.ends = {{W1, s.H1}};
  f.draw = [&] {
    Paddle_End(W1, R1);
    Pic_DimPair(Size_Box(Sym::L1), 0, 0, -20, 0, L1, 0, 180, 150, 100);
    Pic_SizeBox(Size_Box(Sym::R1), W1, L1, "右");
    Pic_Line(0, 0, 0, L1, 2);
    Pic_Line(0, L1, A, L1, 2);
    Pic_Circle(A, L1 - R1, R1, 0, 90, 1, 2);
    Pic_Line(W1, L1 - R1, W1, 0, 2);
    Paddle_Joint(W1);
  };
  f.second_view = [&] { Paddle_Side(W1, s.H1, L1); };
  f.area = Hagoita_Area(W1, s.H1, L1);
  f.outer_length = Arc_Len(R1, 90) + L1 + B + A;
  return pass(f);
}

Figure_Worked Hanen_Hagoita(const Hanen_Hagoita_Sizes& s, Later_Pass pass) {
  const double W1 = s.W1, L1 = s.L1, L2 = s.L2, R1 = s.R1;
  const double A = Later_Left(W1, 2 * R1), G = Later_Left(L2, R1);
  const std::array<double, 7> values = {W1, s.H1, L1, L2, R1, A, G};
  Later_Figure f;
  f.figure = "Byouga_HanenHagoita";
  f.slots = Hanen_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({W1, L1 + L2});
  f.sides = {W1, s.H1};
  f.ends = {{W1, s.H1}};
  f.draw = [&] {
    Paddle_End(W1, R1);
    // Without a straight part the L1 box sits on a line of no length at the foot of the L2 line.
    if (L1 > 0) {
      Pic_DimPair(Size_Box(Sym::L1), 0, 0, -20, 0, L1, 0, 180, 150, 100);
      Pic_DimPair(Size_Box(Sym::L2), 0, 0, L1, 0, L1 + L2, 0, 180, 150, 100);
    } else if (L1 == 0) {
      Pic_DimPair(Size_Box(Sym::L1), 0, 0, -20, 0, -20, 0, 180, 150, 100);
      Pic_DimPair(Size_Box(Sym::L2), 0, 0, -20, 0, L2, 0, 180, 150, 100);
    }
    Pic_Line(0, 0, 0, L1 + G, 2);
    Pic_Line(W1, 0, W1, L1 + G, 2);
    Pic_Circle(R1, L1 + G, R1, 90, 180, 1, 2);
    Pic_Line(R1, L1 + L2, A + R1, L1 + L2, 2);
    Pic_Circle(W1 - R1, L1 + L2 - R1, R1, 0, 90, 1, 2);
    Paddle_Joint(W1);
  };
  f.second_view = [&] { Paddle_Side(W1, s.H1, L1 + L2); };
  f.area = Hagoita_Area(W1, s.H1, L1);
  // One side's run: the quarter arcs, the straight below them and the top between them.
  f.outer_length = 2 * Arc_Len(R1, 90) + L1 + A + G;
  return pass(f);
}

}  // namespace

Figure_Worked Byouga_KataRHagoita(const KataR_Hagoita_Sizes& s) { return KataR_Hagoita(s, Later_Figure_Run); }
Figure_Worked KataR_Hagoita_Figure_Sizes(const KataR_Hagoita_Sizes& s) { return KataR_Hagoita(s, Later_Figure_Sizes); }
Figure_Worked Byouga_HanenHagoita(const Hanen_Hagoita_Sizes& s) { return Hanen_Hagoita(s, Later_Figure_Run); }
Figure_Worked Hanen_Hagoita_Figure_Sizes(const Hanen_Hagoita_Sizes& s) { return Hanen_Hagoita(s, Later_Figure_Sizes); }

}  // namespace mrx6
