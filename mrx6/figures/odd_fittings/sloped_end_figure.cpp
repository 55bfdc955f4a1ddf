// The short duct with a sloped end from the side: the duct along x with its W side upright, end 1 the
// upright end at x = 0, the top edge L1 and the bottom edge L2 long, end 2 the sloped face from (L1, W1)
// down to (L2, 0).
#include <array>
#include <cmath>
#include <cstdint>

#include "mrx6/common/check_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/later_frame/later_frame.h"
#include "mrx6/figures/odd_fittings/later_figures.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using S = Tankan_Kanmatu_Sizes;
constexpr Size_Order<S, 5> Tankan_Kanmatu_Order = {&S::W1, &S::H1, &S::W2, &S::L1, &S::L2};
constexpr std::array<int16_t, 5> Tankan_Kanmatu_Slots = {Sym::W1, Sym::H1, Sym::W2, Sym::L1, Sym::L2};

bool Printed() { return Print_Mode == vb::Text_True; }

void Side(const S& s, bool free_end) {
  const double W1 = s.W1, L1 = s.L1, L2 = s.L2;
  Pic_DimPairFix(Size_Box(Sym::W1), 1, 0, 0, 0, W1, 0, 180, 300, 150);
  Pic_DimPairFix(Size_Box(Sym::L1), 0, -20, W1, L1, W1, 0, 90, 300, -150);
  Pic_DimPairFix(Size_Box(Sym::L2), 0, -20, 0, L2, 0, 0, 270, 300, -150);
  // The sloped face's length beside it, once the bottom edge is known.
  if (Printed()) {
    Pic_Text((L1 + L2) / 2 + 100, W1 / 2, vb::CStr(Round_Off(s.W2, 0)));
  } else if (Size_Box_Number(Sym::L2) > 0) {
    Pic_Text((L1 + L2) / 2 + 100, W1 / 2, vb::CStr(s.W2));
  }
  Pic_Line(0, 0, L2, 0, 2);
  Pic_Line(0, W1, L1, W1, 2);
  Pic_Line(L2, -50, L2, 50, 25);
  Pic_Line(L1, W1 - 50, L1, W1 + 50, 25);
  if (free_end) Pic_Line(L1, W1, L2, 0, 1);
  Setuzoku_Call(0, 0, 90, W1, 1);
  if (!free_end) {
    const double run = L1 - L2;
    Setuzoku_Call(L1, W1, 270 - Atn_Deg(run, W1), std::sqrt(W1 * W1 + run * run), 2);
  }
  Pic_SetuNum(1, 0, W1, 90, 200);
  Pic_SetuNum(2, L1, W1, 90, 200);
  if (Printed()) {
    Print_End_Code(1, 0, W1 + 100, 180, 100);
    Print_End_Code(2, L1, W1 + 100, 0, 100);
  }
}

}  // namespace

S S::From(std::span<const double> args) { return Sizes_From(Tankan_Kanmatu_Order, args); }
std::array<double, 5> S::As_Args() const { return Sizes_As_Args(*this, Tankan_Kanmatu_Order); }

// The girth over the mean of the two edge lengths, in single precision as the label keeps it.
double Tankan_Kanmatu_Area(const S& s) {
  const float girth = static_cast<float>(2 * (s.W1 + s.H1));
  const float mean = static_cast<float>((s.L1 + s.L2) / 2);
  return static_cast<float>(static_cast<double>(girth) * mean / 1000000);
}

namespace {

// The frame's run, then the straight the seam check measures, which the completion reads.
Figure_Worked Tankan_Kanmatu(const S& s, Later_Pass pass) {
  const std::array<double, 5> values = s.As_Args();
  // End 2's joint is this item's: the entry form's, the reloaded item's, or the printed item's.
  const std::string_view end2 = Later_End_Joint(1);
  Later_Figure f;
  f.figure = "Byouga_Tankan_KanmatuKoubai";
  f.slots = Tankan_Kanmatu_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.W1, s.L1});
  f.sides = {s.W1, s.H1, s.W2, s.H1};
  f.ends = {{s.W1, s.H1}, {s.W2, s.H1}};
  f.draw = [&] { Side(s, end2 == Stored_Free_Seam); };
  f.area = Tankan_Kanmatu_Area(s);
  Figure_Worked worked = pass(f);
  // The bottom edge is the straight the seam must fit along, unless end 2 is closed round.
  if (end2 != Stored_Close) {
    Haze_CheckLen = vb::CLng(s.L2);
    Haze_CheckLenKind = 1;
  }
  return worked;
}

}  // namespace

Figure_Worked Byouga_Tankan_KanmatuKoubai(const S& s) { return Tankan_Kanmatu(s, Later_Figure_Run); }
Figure_Worked Tankan_Kanmatu_Figure_Sizes(const S& s) { return Tankan_Kanmatu(s, Later_Figure_Sizes); }

}  // namespace mrx6
