#include "mrx6/development/drain_slope/sloped_hopper.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/drain_slope/frame.h"
#include "mrx6/development/drain_slope/slope_plate.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/drain_slope/marking_texts.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/shared_procedures.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {
namespace drain_slope_sloped_hopper {
namespace {

double Hyp(double a, double b) { return std::sqrt(a * a + b * b); }

// Where UP raises the top: side 2 for the 右 directions, side 1 for the 左 ones, at end 2 (上), at end 1
// (下) or along the whole side.
struct Raise {
  int16_t code;
  bool side2, end1, end2;
};
constexpr Raise Raises[] = {{1, true, false, true},  {2, true, true, true},  {3, true, true, false},
                            {5, false, true, false}, {6, false, true, true}, {7, false, false, true}};

// What the scheme takes alike for every plate: its area index, the seam of its kind with the default cut,
// the allowance and the ear-off flags of that seam, the straights and the joint straights.
Slope_Scheme Scheme_Of(const Koubai_Hopper& h, int16_t index, bool single) {
  Slope_Scheme sc;
  sc.area_index = index;
  sc.seam = single ? Seam_Single : Seam_Double;
  sc.C = single ? Dev4.HazeCut_S : Dev4.HazeCut_W;
  sc.Z = single ? HazeSiro_S : HazeSiro_W;
  const auto& off = single ? Dev4.Mimi_Off_S : Dev4.Mimi_Off_W;
  sc.F1 = off[1], sc.F2 = off[2];
  sc.E1 = h.E1, sc.E2 = h.E2;
  sc.T1 = h.T1, sc.T2 = h.T2;
  // The flat plates' end-2 straights run along the plate, their joint straight beyond them.
  sc.e2y = h.E2, sc.jy = h.T2;
  return sc;
}

}  // namespace
}  // namespace drain_slope_sloped_hopper

Koubai_Hopper Koubai_Hopper_Values(const Size_View& s) {
  using namespace drain_slope_sloped_hopper;
  const Dev4_State& d = Dev4;
  Koubai_Hopper h;
  h.Muki = Development_Item().options.slope;
  h.W1 = s.W1, h.H1 = s.H1, h.W2 = s.W2, h.H2 = s.H2, h.UP = s.UP;
  h.Top = s.Tenchi_Top, h.Bot = s.Tenchi_Bottom;
  const Raise* raise = nullptr;
  for (const Raise& r : Raises)
    if (r.code == h.Muki) raise = &r;
  // Directions 0 and 4 raise nothing the plates could be laid from.
  if (!raise) throw Tenkai_Error(Tenkai_Msg::Koubai_Slope_Code, Tenkai_Shape, h.Muki);

  h.T1 = d.Tyoku_A, h.T2 = d.Tyoku_B;
  const double F1 = s.F1, F2 = s.F2, S1 = s.S1, S2 = s.S2;
  h.G1 = h.W1 >= h.W2 ? F1 : -F1;
  h.G2 = h.W1 >= h.W2 ? F2 : -F2;
  h.E1 = S1 > h.T1 ? S1 - h.T1 : 0;
  h.E2 = S2 > h.T2 ? S2 - h.T2 : 0;
  Dev4_Mimi_Off(1, h.E1);
  Dev4_Mimi_Off(2, h.E2);

  const double UP = h.UP;
  const double up11 = !raise->side2 && raise->end1 ? UP : 0, up12 = !raise->side2 && raise->end2 ? UP : 0;
  const double up21 = raise->side2 && raise->end1 ? UP : 0, up22 = raise->side2 && raise->end2 ? UP : 0;
  h.A1 = raise->end1 ? Hyp(UP, h.W1) : h.W1;
  h.A2 = raise->end2 ? Hyp(UP, h.W2) : h.W2;
  h.h11 = h.H1 + up11, h.h12 = h.H2 + up12, h.h21 = h.H1 + up21, h.h22 = h.H2 + up22;
  h.o1 = h.Top + up12 - up11;
  h.o2 = h.Top + up22 - up21;

  h.Lt = s.L1 - h.E1 - h.E2 - h.T1 - h.T2;
  h.Ltop = Hyp(h.Top, h.Lt);
  h.Lbot = Hyp(h.Bot, h.Lt);
  h.P1 = Hyp(h.G1, h.Lt);
  h.P2 = Hyp(h.G2, h.Lt);
  h.B2 = Hyp(h.o2, h.P2);
  h.B1 = Hyp(h.o1, h.P1);
  return h;
}

void KoubaiHopper_TenIta(Koubai_Hopper& h, double& result) {
  using namespace drain_slope_sloped_hopper;
  Dev4.HazeCut_S = Mimi_Set[1] == 2 ? Tuma_Cut_Slope : Tuma_Cut_Square;
  auto& X = h.Px;
  auto& Y = h.Py;
  X[1] = 0, Y[1] = 0, X[2] = 0, Y[2] = h.E1, X[7] = h.A1, Y[7] = h.E1, X[8] = h.A1, Y[8] = 0;
  const int16_t m = h.Muki;
  double x2 = 0, y2 = 0;
  // The top is warped whenever UP raises one side of a taper, or one corner: it is laid as two triangles
  // about the diagonal that joins a corner of end 1 and a corner of end 2 off the raised corner's hips.
  // The diagonal rises by the difference of the two corners' heights above the end-1 bottom.
  try {
    if (m == 3 || m == 7) {
      const double rise = h.h11 + h.o1 - h.h21;
      h.d = std::sqrt((h.W1 - h.G1) * (h.W1 - h.G1) + h.Lt * h.Lt + rise * rise);
      Circle_Cross(h.B1, X[2], Y[2], h.d, X[7], Y[7], X[3], Y[3], x2, y2);
      Circle_Cross(h.A2, X[3], Y[3], h.B2, X[7], Y[7], X[6], Y[6], x2, y2);
    } else {
      const double rise = h.h21 + h.o2 - h.h11;
      h.d = std::sqrt((h.W1 - h.G2) * (h.W1 - h.G2) + h.Lt * h.Lt + rise * rise);
      Circle_Cross(h.d, X[2], Y[2], h.B2, X[7], Y[7], X[6], Y[6], x2, y2);
      Circle_Cross(h.B1, X[2], Y[2], h.A2, X[6], Y[6], X[3], Y[3], x2, y2);
    }
  } catch (const MathError&) {
    throw Tenkai_Error(Tenkai_Msg::Koubai_Plate_Not_Laid, Tenkai_Shape, 1);
  }
  h.theta = Atn_Deg(Y[6] - Y[3], X[6] - X[3]);
  // The end-2 straights stand square to the end-2 edge.
  const double sx = Mul_Sin(h.E2, -h.theta), sy = Mul_Cos(h.E2, std::fabs(h.theta));
  X[5] = X[6] + sx, Y[5] = Y[6] + sy, X[4] = X[3] + sx, Y[4] = Y[3] + sy;

  Slope_Scheme sc = Scheme_Of(h, 1, true);
  sc.e2x = X[4] - X[3], sc.e2y = Y[4] - Y[3];
  sc.w1 = h.A1, sc.w2 = h.A2;
  sc.ex = X[5] - X[4], sc.ey = Y[5] - Y[4];
  sc.end2_direction = h.theta + 90;
  sc.jx = Mul_Sin(h.T2, -h.theta), sc.jy = Mul_Cos(h.T2, std::fabs(h.theta));
  const double lx = X[3] - X[2], ly = Y[3] - Y[2], rx = X[7] - X[6], ry = Y[7] - Y[6];
  sc.L = {h.G1, h.o1, lx, ly, h.B1, Vec_Deg(std::fabs(ly), std::fabs(lx))};
  sc.R = {h.G2, h.o2, rx, ry, h.B2, Vec_Deg(std::fabs(ry), std::fabs(rx))};
  h.Plates[1] = Slope_Scheme_Write(sc);
  result = h.G1;
}

void KoubaiHopper_ChiIta(Koubai_Hopper& h) {
  using namespace drain_slope_sloped_hopper;
  Dev4.HazeCut_S = Mimi_Set[1] == 2 ? Tuma_Cut_Slope : Tuma_Cut_Square;
  Slope_Scheme sc = Scheme_Of(h, 2, true);
  sc.w1 = h.W1, sc.w2 = h.W2;
  sc.ex = h.W2;
  sc.L = {h.G1, h.Bot, h.G1, h.Lbot, Hyp(h.G1, h.Lbot), Vec_Deg(h.Lbot, std::fabs(h.G1))};
  sc.R = {h.G2, h.Bot, h.G2, -h.Lbot, Hyp(h.G2, h.Lbot), Vec_Deg(h.Lbot, std::fabs(h.G2))};
  h.Plates[2] = Slope_Scheme_Write(sc);
}

void KoubaiHopper_TumaIta(Koubai_Hopper& h, int n, double q, double p, double& top_offset, double bottom_offset,
                          double plan, double offset) {
  using namespace drain_slope_sloped_hopper;
  top_offset = -top_offset;
  const double on = top_offset, b = bottom_offset;
  Dev4.HazeCut_W = Mimi_Set[2] == 2 ? Tuma_Cut_Slope : Tuma_Cut_Square;
  Slope_Scheme sc = Scheme_Of(h, static_cast<int16_t>(n + 2), false);
  sc.w1 = p, sc.w2 = q;
  sc.ex = q;
  sc.L = {on, offset, on, plan, Hyp(on, plan), Vec_Deg(plan, std::fabs(on))};
  sc.R = {b, offset, b, -plan, Hyp(b, plan), Vec_Deg(plan, std::fabs(b))};
  h.Plates[static_cast<std::size_t>(n + 2)] = Slope_Scheme_Write(sc);
}

Koubai_Hopper KoubaiHopper_Plates(const Size_View& sizes) {
  Koubai_Hopper h = Koubai_Hopper_Values(sizes);
  KoubaiHopper_TenIta(h, h.Top_Result);
  KoubaiHopper_ChiIta(h);
  KoubaiHopper_TumaIta(h, 1, h.h12, h.h11, h.o1, h.Bot, h.P1, h.G1);
  KoubaiHopper_TumaIta(h, 2, h.h22, h.h21, h.o2, h.Bot, h.P2, h.G2);
  return h;
}

void Tenkai_KoubaiHopper(const Size_View& sizes) {
  Dev4_Start(sizes);
  Piece_SetuEnds_Clear();
  const Koubai_Hopper h = KoubaiHopper_Plates(sizes);
  // The part's end mark takes one place of the outline and leaves the count on it for the run's close.
  double at = Outline_Cnt;
  Stream_Put(Outline_List, at, {Op::List_End});
  // The side plates left their top offsets negated: the marking reads them so.
  Making_KoubaiHopper(sizes, h.A1, h.Top_Result, h.h11, h.h21, h.o1, h.o2, h.T1);
}

void Register_Tenkai_KoubaiHopper() {
  Register_Tenkai(shared_tenkai::Sloped_Hopper, [](Tenkai_Args& a) { Tenkai_KoubaiHopper(a.Sizes); });
}

}  // namespace mrx6
