// The angle hopper (角度ﾎｯﾊﾟｰ): from W1 × H1 to W2 × H2 over the heights L1, L2 and L3, the side W2
// spanning the height difference L2 − L1 and the side H2 the difference L3 − L2, with the offsets F1 and
// F2 along W, C1 and C2 along H, and the lengths S1 and S2.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/drain_slope/drain_slope_checks.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

using namespace Sym;

namespace angle_hopper_check {

using drain_slope::Plain_Refuse;

// A height at least the two joints and 50, in silent runs too; one below it takes `fallback`.
void Height(int sym, const char* name, double& height, int16_t least, double fallback) {
  if (Box_Value(sym) < least) {
    height = fallback;
    Plain_Refuse(sym, height, std::string(name) + "は、" + std::to_string(least) + "以上入力して下さい！");
  }
}

// A side slanted across a height difference is at least as long as the difference: a longer difference
// leaves the side no projection and the hopper cannot be made, whatever the run.
bool Spans(double side, double difference) { return std::abs(difference) <= side; }

// The height difference the side H2 of the top can span. The top is a rectangle W2 × H2: the rise of W2
// along its side (L2 − L1) and that of H2 along its own are the vertical's shares on two perpendicular
// edges, whose squares, each over its edge's, add up to at most 1. A top tilted along W2 leaves H2 so much
// the less to rise by: H2 times the level run of W2 over W2. A side W2 of no length leaves H2 its own.
double Top_Reach(double W2, double H2, double rise_W) {
  if (W2 <= 0) return H2;
  return H2 * Sqrt_Checked(Max_Of(W2 * W2 - rise_W * rise_W, 0)) / W2;
}

// The projection of a slanted side across its height difference.
double Across(double side, double difference) { return Sqrt_Checked(side * side - difference * difference); }

// The depth the side H2 of the top spans on the level (G). The top is a rectangle: a top rising along W2
// too turns its side H2 against the depth, its back edge standing off the front one along W by the rise
// L3 − L2 times the slope of W2, so that H2 spans the depth, that stand-off and its rise together. A top
// level along W2 spans the depth and its rise alone.
double Top_Depth(double W2, double H2, double rise_W, double rise_H) {
  const double slope_W = std::abs(Atn_Deg(rise_W, Across(W2, rise_W)));
  const double stand_off = Mul_Tan(std::abs(rise_H), slope_W);
  double square = H2 * H2 - rise_H * rise_H - stand_off * stand_off;
  // A top that just reaches (the refusal of a steeper one lets it through) spans no depth.
  if (square < 0 && square > -1e-9 * H2 * H2) square = 0;
  return Sqrt_Checked(square);
}

// The bottom straight at most: every hip rises this far above it, and no corner of the top joint turns
// past the cut's most. Where a hip's lean and half the top's slope reach 90 the joint's tab runs along
// the seam and no cut exists; a degree is kept to spare.
constexpr double kLeast_Hip = 1;
constexpr double kCut_Most = 89;

struct V3 {
  double x = 0, y = 0, z = 0;
};
V3 operator-(const V3& a, const V3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
// The angle between two edges at their common corner, in degrees.
double Between(const V3& a, const V3& b) {
  const double na = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z), nb = std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z);
  if (na == 0 || nb == 0) return 90;
  const double c = (a.x * b.x + a.y * b.y + a.z * b.z) / (na * nb);
  return std::acos(std::clamp(c, -1.0, 1.0)) * 180 / PI;
}

// Whether the plates laid for the bottom straight `S1` can be cut. The hopper stands on its bottom
// opening, the top's corners at their heights above the bottom straight (less the top joint's straight
// along the top's normal when it has no straight of its own); each plate is laid on its bottom edge by the
// triangle of its lower top corner, and the far corner by the next triangle, so the angle a plate's side
// makes with its bottom edge on the flat is that triangle's angle, or the sum of the two beside it.
bool Hips_Cut(const FT_Num_Set_Values& w, double S1) {
  const double E1 = TyokuSun_W1, E2 = TyokuSun_W2;
  const double L4 = w.L1 + w.L3 - w.L2;
  const double aW = std::abs(Atn_Deg(w.L2 - w.L1, Across(w.W2, w.L2 - w.L1)));
  const double sign = (w.L3 > w.L2 && w.L1 > w.L2) || (w.L3 < w.L2 && w.L1 <= w.L2) ? 1 : -1;
  const double back = w.L2 == w.L3 ? 0 : sign * Mul_Tan(std::abs(w.L2 - w.L3), aW);
  double ox = 0, oy = 0, oz = 0;
  if (w.S2 == 0) {
    const double ux = w.W1 + w.F2 - w.F1, uz = w.L2 - w.L1;
    const double vx = back, vy = w.H1 + w.C2 - w.C1, vz = L4 - w.L1;
    double nx = -uz * vy, ny = uz * vx - ux * vz, nz = ux * vy;
    const double n = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (n == 0) return false;
    if (nz < 0) nx = -nx, ny = -ny, nz = -nz;
    ox = -E2 * nx / n, oy = -E2 * ny / n, oz = E2 * nz / n;
  }
  const double above = E1 + oz + (S1 > E1 ? S1 - E1 : 0);
  const double L[5] = {0, w.L1, w.L2, w.L3, L4};
  double h[5] = {};
  for (int c = 1; c <= 4; ++c) {
    h[c] = L[c] - above;
    if (h[c] < kLeast_Hip) return false;
  }
  // A top strip stands the joint square on its own straight: its corners take no angle.
  if (w.S2 > E2) return true;
  const V3 B[5] = {{}, {0, 0, 0}, {w.W1, 0, 0}, {w.W1, w.H1, 0}, {0, w.H1, 0}};
  const V3 T[5] = {{},
                   {w.F1 + ox, w.C1 + oy, h[1]},
                   {w.W1 + w.F2 + ox, w.C1 + oy, h[2]},
                   {w.W1 + w.F2 + back + ox, w.H1 + w.C2 + oy, h[3]},
                   {w.F1 + back + ox, w.H1 + w.C2 + oy, h[4]}};
  const double xF1 = w.F1 + ox, xF2 = w.F2 + ox, xB1 = w.F1 + back + ox, xB2 = w.F2 + back + ox;
  const double yF = w.C1 + oy, yB = w.C2 + oy;
  // Each plate by its bottom-left and bottom-right corners, whether its left top corner is the lower, its
  // top level along it, and how far its top corners stand to the right of the bottom ones.
  const struct {
    int l, r;
    bool left_low, level;
    double dL, dR;
  } plates[] = {{1, 2, w.L1 < w.L2, w.L1 == w.L2, xF1, xF2},
                {4, 3, w.L1 < w.L2, w.L1 == w.L2, xB1, xB2},
                {1, 4, w.L2 < w.L3, w.L2 == w.L3, yF, yB},
                {2, 3, w.L2 < w.L3, w.L2 == w.L3, yF, yB}};
  for (const auto& p : plates) {
    const V3 &bl = B[p.l], &br = B[p.r], &tl = T[p.l], &tr = T[p.r];
    const double at_l = p.level || p.left_low ? Between(br - bl, tl - bl) : Between(br - bl, tr - bl) + Between(tr - bl, tl - bl);
    const double at_r = p.level || !p.left_low ? Between(bl - br, tr - br) : Between(bl - br, tl - br) + Between(tl - br, tr - br);
    if (p.dL > 0 && h[p.l] <= h[p.r] && std::abs(at_l - 90) + aW / 2 >= kCut_Most) return false;
    if (p.dR < 0 && h[p.l] >= h[p.r] && std::abs(at_r - 90) + aW / 2 >= kCut_Most) return false;
  }
  return true;
}

// The longest whole bottom straight below `S1` whose plates can be cut, or none when even no straight of
// its own (the joint's alone) leaves them uncuttable: the hips then fail by the top, not by S1.
std::optional<double> Most_S1(const FT_Num_Set_Values& w, double S1) {
  const double joint = Max_Of(TyokuSun_W1, 0);
  double lo = 0, hi = S1;
  if (!Hips_Cut(w, lo)) return std::nullopt;
  // Below the joint's straight the straight takes nothing of the hips.
  if (joint < hi && Hips_Cut(w, std::floor(joint))) lo = std::floor(joint);
  while (hi - lo > 1) {
    const double mid = std::floor((lo + hi) / 2);
    if (mid <= lo) break;
    (Hips_Cut(w, mid) ? lo : hi) = mid;
  }
  return lo;
}

}  // namespace angle_hopper_check

void NumSet_KakudoHopper() {
  using namespace angle_hopper_check;
  FT_Num_Set_Values& w = FT_Work;
  drain_slope::Whole_Joint_Bases();
  // Summed as the shop's whole numbers are: a sum past their range is an overflow, as the joints are.
  const int16_t least = vb::CInt(w.a1 + w.a2 + 50);
  if (First_Pass == "True") {
    w.W1 = 600, w.H1 = 250, w.W2 = 400, w.H2 = 250, w.F1 = 100, w.F2 = 100, w.S1 = 0, w.S2 = 0;
  }

  Take_Or_Show(W1, w.W1, Entered(H1));
  Take_Or_Show(H1, w.H1, Entered(H1));

  const double w2_auto = w.W1 <= 100 ? w.W1 : (w.W1 <= 300 ? w.W1 - 50 : w.W1 - 100);
  if (Box_Empty(W2)) {
    w.W2 = w2_auto;
    Empty_Show(W2, w.W2, Entered(H1));
  } else if (Entered(W1)) {
    w.W2 = w2_auto;
    Box_Show(W2, w.W2);
  } else {
    w.W2 = Box_Value(W2);
  }
  if (!Box_Empty(H2)) {
    w.H2 = Box_Value(H2);
  } else if (Entered(H1)) {
    w.H2 = w.H1;
    Box_Show(H2, w.H2);
  }

  const double widest = Max_Of(w.W1, w.W2);
  const double l1_auto = widest <= 150 ? 350 : (widest <= 1200 ? 450 : 850);
  if (Box_Empty(L1)) {
    w.L1 = l1_auto;
    Empty_Show(L1, w.L1, Entered(H2));
  } else {
    w.L1 = Box_Value(L1);
    Height(L1, "L1", w.L1, least, l1_auto);
  }

  // The proposed rise is one W2 can span: a narrower W2 than the rise (W2 below 50 beside W1 above 100)
  // gets a level top, since the rise, refused beside it, was put back and refused again when typed back.
  double l2_auto = w.W1 > 100 ? w.L1 + 50 : w.L1 + 30;
  if (!Spans(w.W2, l2_auto - w.L1)) l2_auto = w.L1;
  if (Box_Empty(L2)) {
    w.L2 = l2_auto;
    Empty_Show(L2, w.L2, Entered(L1));
  } else if (Box_Value(L2) < least) {
    Height(L2, "L2", w.L2, least, l2_auto);
  } else if (Entered_Any({W1, W2, L1})) {
    w.L2 = l2_auto;
    Box_Show(L2, w.L2);
  } else {
    w.L2 = Box_Value(L2);
  }
  // W2 must reach across L2 − L1, in silent runs too (quietly there).
  if (!Spans(w.W2, w.L2 - w.L1)) {
    w.L2 = l2_auto;
    Plain_Refuse(L2, w.L2, "形状が成立しません！\rW2 か L1・L2 を修正して下さい。");
  }

  if (Box_Empty(L3)) {
    w.L3 = w.L2;
    Empty_Show(L3, w.L3, Entered(L1));
  } else if (Box_Value(L3) < least) {
    Height(L3, "L3", w.L3, least, least);
  } else if (Entered_Any({W1, W2, L1, L2})) {
    w.L3 = w.L2;
    Box_Show(L3, w.L3);
  } else {
    w.L3 = Box_Value(L3);
  }
  // H2 must reach across L3 − L2; the message sends the user to L2.
  if (!Spans(Top_Reach(w.W2, w.H2, w.L2 - w.L1), w.L3 - w.L2)) {
    w.L3 = w.L2;
    Later_Tell("形状が成立しません！\rh2 か L2・L3 を修正して下さい。", "", Later_No_Icon);
    Box_Show(L3, w.L3);
    Next_Size_Index = Box_Index(L2);
  }

  const double f1_auto = (w.W1 - w.W2) / 2;
  if (Box_Empty(F1)) {
    w.F1 = f1_auto;
    Empty_Show(F1, w.F1, Entered(H1) && Box_Value(W1) > 0);
  } else if (Entered_Any({W1, W2})) {
    w.F1 = f1_auto;
    Box_Show(F1, w.F1);
  } else {
    w.F1 = Box_Value(F1);
  }
  // A W2 too short even for the automatic L2 still has no projection: F2 stays as it was.
  Derive_Or_Keep(w.F2, [&] { return w.F1 + Across(w.W2, w.L2 - w.L1) - w.W1; });

  for (auto [sym, length] : {std::pair<int, double*>{S1, &w.S1}, {S2, &w.S2}}) {
    if (Box_Empty(sym)) *length = 0;
    Take_Or_Show(sym, *length, Entered(L1));
  }
  // A cut at a height where a side ends leaves nothing to develop, in silent runs too. It goes 100 below
  // L1, but no lower than no straight at all: beside an L1 under 100 that put a straight of −4 in the box
  // (hidden there), which the development refused.
  if (w.S1 == w.L1 || w.S1 == w.L2 || w.S1 == w.L3) {
    w.S1 = Max_Of(w.L1 - 100, 0);
    Later_Tell("展開出来ません！　S1を変更して下さい", "", Later_No_Icon);
    Box_Show(S1, w.S1);
    Next_Size_Index = Box_Index(S2);
  }

  // The H offsets follow the depth H2 spans (G); should it have none, they stay as they were.
  Step_Or_Keep([&] {
    const double g = Top_Depth(w.W2, w.H2, w.L2 - w.L1, w.L3 - w.L2);
    const double c2_auto = -Round_Off((w.H1 - g) / 2, -1);
    if (Box_Empty(C2)) {
      w.C2 = c2_auto;
      Empty_Show(C2, w.C2, Entered(H2));
    } else if (Entered_Any({H1, H2, L3})) {
      w.C2 = c2_auto;
      Box_Show(C2, w.C2);
    } else {
      w.C2 = Box_Value(C2);
    }
    w.C1 = w.H1 + w.C2 - g;
  });
  // A bottom straight reaching up to the hips leaves them flat or below it, or leans them so far that the
  // top joint's corners cannot be cut: the most it may be is stated, in silent runs too. A top so steep or
  // a side so far out that no bottom straight helps takes a top straight of its own, past the joint's, on
  // which the joint stands square. A W2 too short for its rise has no plates to lay at all: it stays.
  Step_Or_Keep([&] {
    if (Hips_Cut(w, w.S1)) return;
    if (const std::optional<double> most = w.S1 > 0 ? Most_S1(w, w.S1) : std::nullopt) {
      w.S1 = *most;
      Plain_Refuse(S1, w.S1, "展開出来ません！　S1を" + drain_slope::Whole_Text(w.S1) + "以下に変更して下さい");
    } else if (w.S2 <= TyokuSun_W2) {
      w.S2 = std::floor(Max_Of(TyokuSun_W2, 0)) + 1;
      Plain_Refuse(S2, w.S2, "展開出来ません！　S2を" + drain_slope::Whole_Text(w.S2) + "以上に変更して下さい");
    }
  });

  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .F1 = w.F1, .F2 = w.F2, .L1 = w.L1,
                           .L2 = w.L2, .L3 = w.L3, .S1 = w.S1, .S2 = w.S2, .C1 = w.C1, .C2 = w.C2});
}

}  // namespace mrx6
