#include "mrx6/development/core/size_view.h"
#include "mrx6/development/hopper/side_ribs.h"

#include <cmath>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/hopper/piece.h"
#include "mrx6/development/hopper/work_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace hopper_side_ribs {

enum class Piece_Kind { Sloped, Stepped, Overlong };

Piece_Kind Kind(const Size_View& sz) {
  const double sum = sz.S1 + sz.S2, L = sz.L1;
  return sum < L ? Piece_Kind::Sloped : sum == L ? Piece_Kind::Stepped : Piece_Kind::Overlong;
}

// One edge of the side plate: its line at end 1 lies `base` across the plate; a rise turns it by `rise`
// over the slope at the angle `angle`, in the direction `sign`. A split line has no rise (`flat`).
struct Rib_Edge {
  double base = 0;
  double rise = 0, angle = 0, sign = 1;
  bool flat = false;
};

// The rib ends on one edge into `table` (records of side s), each with its step from the previous one.
void Rib_Ends(const Size_View& sz, int16_t s, const Rib_Edge& e, HopRib_Table& table) {
  const Hopper_Module& m = Hop_M;
  const double S = m.Hop_Straight1, K = m.Hop_SlopeLen, F = std::fabs(m.Hop_Fure);
  const Piece_Kind kind = Kind(sz);
  auto d = [&](double x) { return Div_Sin(x, m.Tuma_AtnFure); };
  auto shift = [&](double x) {
    if (e.flat || e.rise == 0) return 0.0;
    return e.sign * Div_Tan(d(x), e.angle);
  };
  for (int i = 1; i <= Rib_Pitch_Count; ++i) {
    TumaRib_Rec& r = table[HopRib_Index(i, s)];
    const TumaRib_Rec prev = i == 1 ? TumaRib_Rec{} : table[HopRib_Index(i - 1, s)];
    const double P = m.Rib_Start + (i - 1) * 300.0;
    double X = prev.X, Y = prev.Y;
    if (S > 0 && P <= S) {
      X = e.base;
      Y = P;
    } else if (P < S + K) {
      if (kind == Piece_Kind::Sloped) {
        X = e.base + shift(P - S);
        Y = S + d(P - S);
      } else if (kind == Piece_Kind::Stepped) {
        X = e.base;
        Y = F + S + d(P - S);
      }
    } else {
      if (kind == Piece_Kind::Sloped) {
        X = e.base + (e.flat || e.rise == 0 ? 0.0 : e.sign * std::fabs(e.rise));
        Y = S + d(K) + (P - S - K);
      } else if (kind == Piece_Kind::Stepped) {
        X = e.base;
        Y = F + S + d(K) + (P - S - K);
      }
    }
    r = {X, Y, X - prev.X, Y - prev.Y};
  }
}

Rib_Edge Top(const Size_View& sz) {
  return {0, sz.Tenchi_Top, Hop_M.Tuma_AtnTop, Hop_M.Tuma_SgnTop, false};
}
Rib_Edge Bottom(const Size_View& sz, double base) {
  return {base, sz.Tenchi_Bottom, Hop_M.Tuma_AtnBottom, Hop_M.Tuma_SgnBottom, false};
}
Rib_Edge Split(double base) { return {base, 0, 0, 1, true}; }


void Set_Whole(const Size_View& sz, int16_t s) {
  Rib_Ends(sz, s, Top(sz), HopRib_Pt1);
  Rib_Ends(sz, s, Bottom(sz, sz.H1), HopRib_Pt2);
}

void Set_Upper(const Size_View& sz, int16_t s, double h1) {
  Rib_Ends(sz, s, Top(sz), HopRibBun1_Pt1);
  Rib_Ends(sz, s, Split(h1), HopRibBun1_Pt2);
}

void Set_Lower(const Size_View& sz, int16_t s, double h1) {
  Rib_Ends(sz, s, Split(0), HopRibBun2_Pt1);
  Rib_Ends(sz, s, Bottom(sz, h1), HopRibBun2_Pt2);
}

}  // namespace hopper_side_ribs

void TumaRib_Set(const Size_View& sz, int16_t s) { hopper_side_ribs::Set_Whole(sz, s); }
void TumaRib_Set_Bun1(const Size_View& sz, int16_t s, double h1, double /*h2*/) { hopper_side_ribs::Set_Upper(sz, s, h1); }
void TumaRib_Set_Bun2(const Size_View& sz, int16_t s, double h1, double /*h2*/) { hopper_side_ribs::Set_Lower(sz, s, h1); }

}  // namespace mrx6
