#include "mrx6/development/set5/rain_caps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/set5/marking_texts.h"
#include "mrx6/development/set5/frame.h"
#include "mrx6/development/core/window_values.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/development/core/window_values.h"
#include "mrx6/development/core/purazuma_f.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

Dev5_JkWork_Rec Dev5_JkWork;

namespace {

using Pt = Jk_Pt;

// The flap directions are scaled by the hypot length, which can differ from the plane's own length in the
// last digit.
double Hypot(Pt a) { return std::hypot(a.x, a.y); }

// The unit step at `angle` degrees from +x.
Pt Unit(double angle) { return {std::cos(PI / 180 * angle), std::sin(PI / 180 * angle)}; }

// ---- The seam boxes of the development window.

// The labels of the two seam boxes, which name the widths in the errors.
constexpr const char* kSeamLabel[2] = {"繋ぎハゼ S側", "繋ぎハゼW側"};

// The box shows the width developed: its text first (the plain number; setting it runs nothing), then
// the setting the item's development settings store.
void Seam_Box_Show(int16_t box, double width) {
  Purazuma_F->TB_Jingasa[box].Text = vb::CStr(width);
  (box == 0 ? TunagiHazeSiro_S : TunagiHazeSiro_W) = width;
}

// A negative seam width from the stored settings has no flange to draw: it would leave the contour
// open or take the root of a negative number.
void Widths_Not_Negative(const char* shape) {
  const double widths[2] = {TunagiHazeSiro_S, TunagiHazeSiro_W};
  for (int16_t box = 0; box <= 1; ++box)
    if (widths[box] < 0) throw Tenkai_Error(Tenkai_Msg::Size_Below_Zero, shape, kSeamLabel[box], widths[box]);
}

// ---- Does a seam flap fit? A flap lies along a straight edge that leaves the apex (`dir`, a unit
// step), on the outer side of it: its end cut runs from the apex out to its inner corner, its outer edge
// from there to its outer corner at the rim or base, parallel to the edge.
struct Flap {
  bool present = false;
  Pt apex, dir, inner, outer;
};

double Along(const Flap& f, Pt p) { return (p.x - f.apex.x) * f.dir.x + (p.y - f.apex.y) * f.dir.y; }
double Across(const Flap& f, Pt p) {
  return std::fabs(f.dir.x * (p.y - f.apex.y) - f.dir.y * (p.x - f.apex.x));
}
// The angle at the apex between the edge and the flap's farthest point from it.
double Wedge(const Flap& f) {
  const double rad_deg = 180 / PI;
  return std::max(std::atan2(Across(f, f.inner), Along(f, f.inner)),
                  std::atan2(Across(f, f.outer), Along(f, f.outer))) *
         rad_deg;
}
// The inner corner stands between the apex and the outer corner: otherwise the outer edge runs back past
// the rim or base corner, or the end cut crosses the apex.
bool End_Inside(const Flap& f) {
  constexpr double kTol = 1e-9;
  const double in = Along(f, f.inner);
  return in > kTol && in <= Along(f, f.outer) + kTol;
}

// Both flaps inside the plate, and apart: two flaps that share the apex cross exactly when the angles
// they cover there add up to more than the free angle between their edges.
void Flaps_Fit(const char* shape, double s, double w, const Flap& a, const Flap& b, double free_angle) {
  bool fits = true;
  for (const Flap* f : {&a, &b})
    if (f->present && !End_Inside(*f)) fits = false;
  if (a.present && b.present && Wedge(a) + Wedge(b) > free_angle + 1e-9) fits = false;
  if (!fits) throw Tenkai_Error(Tenkai_Msg::Jingasa_Seams_Fit, shape, s, w);
}

}  // namespace

// ---- 陣笠_丸.

void Tenkai_JingasaMaru(const Size_View& sizes) {
  Dev5_Start(sizes, Dev5_Entry::JingasaMaru);
  Widths_Not_Negative("陣笠_丸");
  const double W1 = Dev5.Dims.W1, H1 = Dev5.Dims.H1;
  double s = TunagiHazeSiro_S, w = TunagiHazeSiro_W;

  const double r = W1 / 2;
  const double Ls = std::sqrt(r * r + H1 * H1);
  const double th = Div_Checked(PI * W1, 2 * Ls * PI) * 360;
  const double ga = 360 - th;

  // Each flange at least 10 short of the rim's radius. A cone under 10 leaves no room at all: the
  // flange goes, rather than turning negative.
  if (Ls - 10 < s) {
    s = std::max(vb::Int(Ls - 10), 0.0);
    Seam_Box_Show(0, s);
  }
  if (Ls - 10 < w) {
    w = std::max(vb::Int(Ls - 10), 0.0);
    Seam_Box_Show(1, w);
  }

  // The angles the flanges cover at the rim.
  double q_s = Sqrt_Checked(Ls * Ls - s * s);
  double ds = s > 0 ? Atn_Deg(s, q_s) : 0;
  const double q_w0 = Sqrt_Checked(Ls * Ls - w * w);
  const double dw = w > 0 ? Atn_Deg(w, q_w0) : 0;

  // A wide sector (over 240°) leaves a narrow gap: the flange of the box left last is narrowed into it.
  if (Jingasa_EditSide == 0) {
    const double m = ga - dw >= 8 ? ga - dw - 7 : 0;
    const double lim = vb::Int(Mul_Sin(Ls, m));
    if (th > 240 && s > lim) {
      s = lim;
      Seam_Box_Show(0, s);
    }
  } else if (Jingasa_EditSide == 1) {
    const double rest = ga - ds;
    const double m = rest >= 8 ? rest - 7 : rest >= 2 ? ga - 2 : 0;
    const double lim = vb::Int(Mul_Sin(Ls, m));
    if (th > 240 && w > lim) {
      w = lim;
      Seam_Box_Show(1, w);
    }
  }

  // The S flange with its final width; without it the contour starts at the rim end S. The rim angle
  // keeps its first value then, as the end step below reads it.
  double beta = 0;
  if (s > 0) {
    q_s = std::sqrt(Ls * Ls - s * s);
    ds = Atn_Deg(s, q_s);
    beta = Atn_Deg(Ls - q_s, s);
  } else {
    q_s = Ls;
  }
  // The W flange with its final width.
  const double q_w = std::sqrt(Ls * Ls - w * w);
  const double aw = Atn_Deg(q_w, w);
  const double dwp = 90 - aw;

  // Placement: the apex A at (Ls, Ay), the lowest point of the plate on y = 0.
  const Pt u_th = Unit(th);
  const double Ay = th + aw >= 270 ? Ls : std::fabs(Min_Of(s > 0 ? -s : 0, Ls * Unit(th + dwp).y));
  const Pt A{Ls, Ay};
  const Pt S = A + Pt{Ls, 0};
  const Pt E = A + Ls * u_th;
  const Pt P0 = A + Pt{q_s, -s};
  const Pt P1 = S - 2 * Pt{std::sin(PI / 180 * beta), std::cos(PI / 180 * beta)};
  const Pt P2 = S - Pt{2, 0};
  const Pt F = A + Ls * Unit(th + dwp);
  const Pt G = E - 2 * u_th;
  // H: 2 from E towards F, its signs by the quadrant of θ (a boundary value in the higher range).
  const double psi = std::fabs(Atn_Deg(F.y - E.y, F.x - E.x));
  const double sx = th < 180 ? -1 : 1;
  const double sy = th < 90 || th >= 270 ? 1 : -1;
  const Pt H = E + 2 * Pt{sx * std::cos(PI / 180 * psi), sy * std::sin(PI / 180 * psi)};

  // The flange ends: below 180° a 45° cut at the width from the apex; from 180° each outer edge runs
  // from its rim corner to c beyond it, the two ends about 4° apart across the free gap g.
  const double g = ga - ds - dwp;
  Pt J, K;
  if (th < 180) {
    J = F - (q_w - w) * u_th;
    K = A + Pt{s, -s};
  } else {
    double c = 0;
    if (th < 270) {
      c = g > 95 ? 45 : vb::Int(g / 2) - 2;
    } else if (s > 0 && w > 0) {
      c = vb::Int(g / 2) - 2;
    } else if (s == 0 && w > 0) {
      c = vb::Int((ga - dwp) / 2);
    } else if (s > 0 && w == 0) {
      c = vb::Int((ga - ds) / 2);
    }
    J = A + Div_Sin(w, dwp + c) * Unit(th + dwp + c);
    K = A + Pt{Div_Tan(s, ds + c), -s};
  }
  Flaps_Fit("陣笠_丸", s, w, {s > 0, A, {1, 0}, K, P0}, {w > 0, A, u_th, J, F}, ga);

  Dev5_Plate p(1);
  auto edge = [&p](Pt from, Pt to, double flags = 0) { p.Edge(to.x - from.x, to.y - from.y, flags); };
  p.Start(P0.x, P0.y);
  if (s > 0) {
    edge(P0, P1, 2048);
    edge(P1, P2);
    edge(P2, S);
  }
  // The rim, one arc from S to E about the apex.
  Outline_Add5(E.x - S.x, E.y - S.y, A.x - S.x, 0, Op::Arc_CCW);
  if (w > 0) {
    edge(E, G);
    edge(G, H);
    edge(H, F, 1024);
    edge(F, J, 2048);
    edge(J, A);
  } else {
    edge(E, A, 2048);
  }
  if (s > 0) {
    edge(A, K);
    edge(K, P0, 1024);
  } else {
    edge(A, S, 1024);
  }
  p.Close();
  // The flange bend lines S-A and A-E, and back to S unseen.
  p.Shape_Start(S.x, S.y);
  p.Draw(A.x - S.x, 0);
  p.Draw(E.x - A.x, E.y - A.y);
  p.Jump(S.x - E.x, S.y - E.y);
  p.Shape_End();

  // The sheet: the sector and the two flanges, each flange the polygon from its rim corner to the apex
  // (the rim arc is no edge of the plate's polygon, so the plate's own area gives way to this one).
  double area = (Ls / 1000) * (Ls / 1000) * PI * th / 360;
  auto polygon = [](std::initializer_list<Pt> steps) {
    std::vector<double> xs{0}, ys{0};
    for (const Pt& d : steps) {
      xs.push_back(d.x);
      ys.push_back(d.y);
    }
    return Polygon_Area(ys, xs, static_cast<int16_t>(steps.size())) / 1000000;
  };
  if (s > 0) area += polygon({P1 - P0, P2 - P1, A - P2, K - A, P0 - K});
  if (w > 0) area += polygon({H - G, F - H, J - F, A - J, G - A});
  Kind_Now[9] = area;

  Dev5_Part_End();
  Making_JingasaMaru(sizes, 2 * Ls - Ls / 2 - 50, Ay - 30);
}

// ---- 陣笠_角.

namespace {

Dev5_JkWork_Rec& Jk() { return Dev5_JkWork; }

// The first (left of the way from the first centre to the second) or second point where the circle r1
// about a meets the circle r2 about b.
Pt Cross_First(double r1, Pt a, double r2, Pt b) {
  Pt p, q;
  Circle_Cross(r1, a.x, a.y, r2, b.x, b.y, p.x, p.y, q.x, q.y);
  return p;
}
Pt Cross_Second(double r1, Pt a, double r2, Pt b) {
  Pt p, q;
  Circle_Cross(r1, a.x, a.y, r2, b.x, b.y, p.x, p.y, q.x, q.y);
  return q;
}

// The width of a wedge of `angle` at `x` from its point, whole millimetres down.
double Tan_Width(double x, double angle) { return vb::Int(Mul_Tan(x, angle)); }

void Limit_S() {
  Dev5_JkWork_Rec& k = Jk();
  if (k.SeamS > k.SeamMaxS) {
    k.SeamS = k.SeamMaxS;
    Seam_Box_Show(0, k.SeamS);
  }
}
void Limit_W() {
  Dev5_JkWork_Rec& k = Jk();
  if (k.SeamW > k.SeamMaxW) {
    k.SeamW = k.SeamMaxW;
    Seam_Box_Show(1, k.SeamW);
  }
}

// The seam widths that fit into the gap of the fan, by its band: the angles set aside for the flaps
// leave 2° between them with the W flap alone, 4° or more in the middle bands, Gap − 90 above.
void Seam_Limits(double S, double W) {
  Dev5_JkWork_Rec& k = Jk();
  const double A = vb::Int(k.Gap / 2) - 2;
  auto by_signs = [&](double one_sided) {
    k.FlapAngS = k.SeamMaxS = k.FlapAngW = k.SeamMaxW = 0;
    if (S > 0 && W > 0) {
      k.FlapAngS = k.FlapAngW = A;
      k.SeamMaxS = Tan_Width(k.Hip - S, A);
      k.SeamMaxW = Tan_Width(k.Hip - W, A);
    } else if (S == 0 && W > 0) {
      k.FlapAngW = one_sided;
      k.SeamMaxW = Tan_Width(k.Hip - W, one_sided);
    } else if (S > 0 && W == 0) {
      k.FlapAngS = one_sided;
      k.SeamMaxS = Tan_Width(k.Hip - S, one_sided);
    }
  };
  if (k.Gap < 2) {
    k.FlapAngS = k.FlapAngW = k.SeamMaxS = k.SeamMaxW = 0;
    k.SeamS = k.SeamW = 0;
    Seam_Box_Show(0, 0);
    Seam_Box_Show(1, 0);
  } else if (k.Gap <= 5) {
    k.FlapAngS = k.SeamMaxS = 0;
    k.FlapAngW = k.Gap - 2;
    k.SeamMaxW = Tan_Width(k.Hip - W, k.FlapAngW);
    k.SeamS = 0;
    Seam_Box_Show(0, 0);
    Limit_W();
  } else if (k.Gap <= 15) {
    by_signs(k.Gap - 4);
    Limit_S();
    Limit_W();
  } else if (k.Gap < 90) {
    // Only the width of the box left last is narrowed; the other is developed as it stands.
    by_signs(A);
    if (Jingasa_EditSide == 0) Limit_S();
    else if (Jingasa_EditSide == 1) Limit_W();
  } else {
    k.FlapAngS = k.FlapAngW = 45;
    k.SeamMaxS = k.SeamMaxW = 150;
    Limit_S();
    Limit_W();
  }
}

// A seam flap `width` wide along a hip: from the base corner a 45° end (diag) out to its base corner, the
// edge parallel to the hip, and back to the apex along a line at `angle` to the hip, which it leaves
// `set` from the apex (slant from the apex to that corner). apex_base and base_top are the distances of
// the two flap corners from the apex and from the base corner.
void Flap_Sizes(double width, double angle, double& diag, double& apex_base, double& slant, double& set,
                double& base_top) {
  const double hip = Jk().Hip;
  diag = std::sqrt(2 * width * width);
  apex_base = std::sqrt((hip - width) * (hip - width) + width * width);
  slant = Div_Sin(width, angle);
  set = Mul_Cos(slant, angle);
  base_top = std::sqrt((hip - set) * (hip - set) + width * width);
}

// The skirt, corner tabs, seam flaps and the moves the plates are drawn from.
void Skirt_Tabs_Flaps() {
  Dev5_JkWork_Rec& k = Jk();
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const auto& P = k.P;
  auto& Q = k.Q;
  auto& K = k.K;

  // A rectangle S1 high hangs from each base edge, on its side away from the apex.
  if (d.S1 > 0) {
    k.DiagW = std::sqrt(d.S1 * d.S1 + d.W1 * d.W1);
    k.DiagL = std::sqrt(d.S1 * d.S1 + d.L1 * d.L1);
    Q[1] = {0, -d.S1};
    Q[2] = {-d.W1, -d.S1};
    Q[3] = Cross_First(d.S1, P[1], k.DiagL, P[2]);
    Q[4] = Cross_Second(d.S1, P[2], k.DiagL, P[1]);
    Q[5] = Cross_First(d.S1, P[2], k.DiagW, P[3]);
    Q[6] = Cross_Second(d.S1, P[3], k.DiagW, P[2]);
    Q[7] = Cross_First(d.S1, P[3], k.DiagL, P[4]);
    Q[8] = Cross_Second(d.S1, P[4], k.DiagL, P[3]);
  }

  // The corner tabs keep 5° of the turn at each corner clear of the next skirt rectangle.
  k.CornerAng = std::fabs(Atn_Deg(P[2].y - P[1].y, P[2].x - P[1].x));
  k.TabAng = k.CornerAng >= 49 ? 45 : k.CornerAng > 5 ? k.CornerAng - 5 : 0;
  k.TabW = k.TabAng > 0 ? Min_Of(k.SeamW, 30) : 0;
  if (k.TabAng > 0) k.TabSet = Div_Tan(k.TabW, k.TabAng);
  k.Tab45 = std::sqrt(2 * k.TabW * k.TabW);
  k.TabPTop = std::sqrt(k.TabSet * k.TabSet + k.TabW * k.TabW);
  if (k.TabW > 0 && d.S1 > 0) {
    k.TabP45 = std::sqrt((d.S1 - k.TabW) * (d.S1 - k.TabW) + k.TabW * k.TabW);
    k.TabQTop = std::sqrt((d.S1 - k.TabSet) * (d.S1 - k.TabSet) + k.TabW * k.TabW);
    K[1] = {Q[2].x - k.TabW, Q[2].y + k.TabW};
    K[2] = {K[1].x, K[1].y + d.S1 - k.TabW - k.TabSet};
    K[3] = Cross_First(k.Tab45, Q[4], k.TabP45, P[2]);
    K[4] = Cross_First(k.TabQTop, Q[4], k.TabPTop, P[2]);
    K[5] = Cross_First(k.Tab45, Q[6], k.TabP45, P[3]);
    K[6] = Cross_First(k.TabQTop, Q[6], k.TabPTop, P[3]);
    K[7] = Cross_Second(k.TabP45, P[4], k.Tab45, Q[8]);
    K[8] = Cross_Second(k.TabPTop, P[4], k.TabQTop, Q[8]);
  }

  // The W flap along P5-P4, the S flap along P5-P0, the S flap built with the W flap's angle, 0
  // included.
  if (k.SeamW > 0) {
    Flap_Sizes(k.SeamW, k.FlapAngW, k.WDiag, k.WApexBase, k.WSlant, k.WSet, k.WBaseTop);
    k.WF[1] = Cross_Second(k.WApexBase, P[5], k.WDiag, P[4]);
    k.WF[2] = Cross_Second(k.WSlant, P[5], k.WBaseTop, P[4]);
  }
  if (k.SeamS > 0) {
    k.FlapAngS = k.FlapAngW;
    Flap_Sizes(k.SeamS, k.FlapAngS, k.SDiag, k.SApexBase, k.SSlant, k.SSet, k.SBaseTop);
    k.SF[1] = Cross_First(k.SSlant, P[5], k.SBaseTop, P[0]);
    k.SF[2] = Cross_First(k.SApexBase, P[5], k.SDiag, P[0]);
  }

  auto& D = k.D;
  if (d.S1 > 0) {
    const Pt path[] = {P[0], Q[1], Q[2], P[1], Q[3], Q[4], P[2], Q[5], Q[6], P[3], Q[7], Q[8], P[4], P[5], P[0]};
    for (std::size_t i = 0; i < 14; ++i) D[i] = path[i + 1] - path[i];
  } else {
    for (std::size_t i = 1; i <= 5; ++i) D[i] = P[i] - P[i - 1];
    D[0] = P[0] - P[5];
  }
  if (k.SeamW > 0) {
    k.WD[1] = k.WF[1] - P[4];
    k.WD[2] = k.WF[2] - k.WF[1];
    k.WD[3] = P[5] - k.WF[2];
  }
  // The tab moves from the tab points; a cap too slender for tabs keeps its plain skirt sides.
  if (k.SeamW > 0 && d.S1 > 0 && k.TabW > 0) {
    const Pt corners[4][2] = {{Q[2], P[1]}, {Q[4], P[2]}, {Q[6], P[3]}, {Q[8], P[4]}};
    for (std::size_t c = 0; c < 4; ++c) {
      const Pt& from = corners[c][0];
      const Pt& to = corners[c][1];
      k.T[3 * c + 1] = K[2 * c + 1] - from;
      k.T[3 * c + 2] = K[2 * c + 2] - K[2 * c + 1];
      k.T[3 * c + 3] = to - K[2 * c + 2];
    }
  }
  if (k.SeamS > 0) {
    k.SD[1] = k.SF[1] - P[5];
    k.SD[2] = k.SF[2] - k.SF[1];
    k.SD[3] = P[0] - k.SF[2];
  }
}

// The captions of the plate-taking buttons, which name a taking without a pattern.
constexpr const char* kTaking[3] = {"1枚取り", "2枚取り", "4枚取り"};

double Start_X() {
  const Dev5_JkWork_Rec& k = Jk();
  return Dev5.Dims.S1 > 0 ? std::fabs(k.Q[4].x) : std::fabs(k.P[2].x);
}
double Start_Y() { return Dev5.Dims.S1 > 0 ? Dev5.Dims.S1 : 0; }

void Edge(Dev5_Plate& p, const Pt& m, double flags = 0) { p.Edge(m.x, m.y, flags); }
void Draw(Dev5_Plate& p, Pt from, Pt to) { p.Draw(to.x - from.x, to.y - from.y); }
void Jump(Dev5_Plate& p, Pt from, Pt to) { p.Jump(to.x - from.x, to.y - from.y); }

// The corner of the skirt at base corner n (1-4): its tab where the cap takes tabs, else the plain side.
void Skirt_Corner(Dev5_Plate& p, std::size_t n) {
  const Dev5_JkWork_Rec& k = Jk();
  if (k.TabW > 0) {
    for (std::size_t j = 1; j <= 3; ++j) Edge(p, k.T[3 * (n - 1) + j]);
  } else {
    Edge(p, k.D[3 * n - 1]);
  }
}
// The free hip P5-P0 with its S flap, or the plain hip `plain`.
void S_Hip(Dev5_Plate& p, const Pt& plain) {
  const Dev5_JkWork_Rec& k = Jk();
  if (k.SeamS > 0) {
    for (std::size_t j = 1; j <= 3; ++j) Edge(p, k.SD[j]);
  } else {
    Edge(p, plain);
  }
}

// The shape lines of two neighbouring faces a-b and b-c, from the apex back to it: the hips, and with a
// skirt the base folds and the end sides of the skirt rectangles at b and c (qb, qc their skirt corners).
void Face_Pair_Lines(Dev5_Plate& p, Pt a, Pt b, Pt c, Pt qb, Pt qc) {
  const Pt apex = Jk().P[5];
  Draw(p, apex, b);
  if (Dev5.Dims.S1 > 0) {
    Draw(p, b, a);
    Jump(p, a, b);
    Draw(p, b, qb);
    Jump(p, qb, b);
    Draw(p, b, c);
    Draw(p, c, qc);
    Jump(p, qc, c);
  } else {
    Jump(p, b, c);
  }
  Draw(p, c, apex);
}

Flap S_Flap() {
  const Dev5_JkWork_Rec& k = Jk();
  const Pt dir = k.P[0] - k.P[5];
  return {k.SeamS > 0, k.P[5], (1 / Hypot(dir)) * dir, k.SF[1], k.SF[2]};
}

}  // namespace

void Tenkai_JingasaKaku(const Size_View& sizes) {
  Dev5_Start(sizes, Dev5_Entry::JingasaKaku);
  const int16_t kind = Jingasa_Itadori;
  if (kind != 0 && kind != 1) {
    const std::string taking = kind == 2 ? kTaking[2] : vb::CStr(kind);
    throw Tenkai_Error(Tenkai_Msg::Plate_Taking_None, "陣笠_角", taking);
  }
  Widths_Not_Negative("陣笠_角");
  const Dev5_Dims_Rec& d = Dev5.Dims;
  Dev5_JkWork_Rec& k = Jk();
  k.P = {};
  k.Q = {};
  k.K = {};
  k.WF = {};
  k.SF = {};
  k.D = {};
  k.T = {};
  k.WD = {};
  k.SD = {};

  k.HalfW = d.W1 / 2;
  k.HalfL = d.L1 / 2;
  k.Hip = std::sqrt(k.HalfL * k.HalfL + k.HalfW * k.HalfW + d.H1 * d.H1);
  k.FaceW = Cos_Law_Deg(k.Hip, k.Hip, d.W1);
  k.FaceL = Cos_Law_Deg(k.Hip, k.Hip, d.L1);
  k.Fan = 2 * k.FaceL + 2 * k.FaceW;
  k.Gap = 360 - k.Fan;
  const double S = TunagiHazeSiro_S, W = TunagiHazeSiro_W;
  k.SeamS = S;
  k.SeamW = W;
  Seam_Limits(S, W);

  // The fan, clockwise about the apex from the first face's base edge P0-P1.
  auto& P = k.P;
  P[0] = {0, 0};
  P[1] = {-d.W1, 0};
  P[5] = Cross_First(k.Hip, P[1], k.Hip, P[0]);
  P[2] = Cross_First(d.L1, P[1], k.Hip, P[5]);
  P[3] = Cross_First(d.W1, P[2], k.Hip, P[5]);
  P[4] = Cross_First(d.L1, P[3], k.Hip, P[5]);

  Skirt_Tabs_Flaps();
  if (kind == 0) JingasaKaku_1Mai(sizes);
  else JingasaKaku_2Mai(sizes);
}

void JingasaKaku_1Mai(const Size_View& sizes) {
  const Dev5_JkWork_Rec& k = Jk();
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const auto& P = k.P;
  const auto& D = k.D;
  const Pt to_p4 = P[4] - P[5];
  Flaps_Fit("陣笠_角", k.SeamS, k.SeamW, S_Flap(),
            {k.SeamW > 0, P[5], (1 / Hypot(to_p4)) * to_p4, k.WF[2], k.WF[1]}, k.Gap);

  const double x0 = Start_X(), y0 = Start_Y();
  Dev5_Plate p(1);
  p.Start(x0, 0);
  auto w_hip = [&](const Pt& plain) {
    if (k.SeamW > 0) {
      for (std::size_t j = 1; j <= 3; ++j) Edge(p, k.WD[j]);
    } else {
      Edge(p, plain);
    }
  };
  if (d.S1 > 0) {
    for (std::size_t n = 1; n <= 4; ++n) {
      Edge(p, D[3 * n - 2], 2048);  // the foot of the skirt under face n
      Skirt_Corner(p, n);
      if (n < 4) Edge(p, D[3 * n]);
    }
    w_hip(D[12]);
    S_Hip(p, D[13]);
    Edge(p, D[0]);
  } else {
    Edge(p, D[1], 2048);
    Edge(p, D[2]);
    Edge(p, D[3]);
    Edge(p, D[4], 1024);
    w_hip(D[5]);
    S_Hip(p, D[0]);
  }
  p.Close();

  p.Shape_Start(x0, y0);
  const auto& Q = k.Q;
  Draw(p, P[0], P[5]);
  Face_Pair_Lines(p, P[0], P[1], P[2], Q[2], Q[4]);
  Face_Pair_Lines(p, P[2], P[3], P[4], Q[6], Q[8]);
  if (d.S1 == 0) Jump(p, P[5], P[0]);
  p.Shape_End();

  Dev5_Part_End();
  Making_JingasaKaku(sizes, x0 - d.W1 / 2, 0, 0);
}

void JingasaKaku_2Mai(const Size_View& sizes) {
  const Dev5_JkWork_Rec& k = Jk();
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const auto& P = k.P;
  const auto& D = k.D;

  // The cut hip P2-P5 of each half meets the hip P5-P0 of the other: its flap, a 45° end at the base,
  // parallel to the hip, back to the apex at CutAng.
  Pt C1, C2;
  if (k.SeamW > 0) {
    const double sw = k.SeamW;
    const double cut_ang = k.FaceW > 45 ? 45 : k.FaceW - 2;
    const double cut_set = Div_Tan(sw, cut_ang);
    const double cut_diag = std::sqrt(2 * sw * sw);
    const double cut_p_top = std::sqrt(sw * sw + cut_set * cut_set);
    const double cut_apex_base = std::sqrt((k.Hip - sw) * (k.Hip - sw) + sw * sw);
    const double cut_base_top = std::sqrt((k.Hip - cut_set) * (k.Hip - cut_set) + sw * sw);
    C1 = Cross_First(cut_diag, P[2], cut_apex_base, P[5]);
    C2 = Cross_First(cut_base_top, P[2], cut_p_top, P[5]);
  }
  const Pt to_p2 = P[2] - P[5];
  Flaps_Fit("陣笠_角", k.SeamS, k.SeamW, S_Flap(), {k.SeamW > 0, P[5], (1 / Hypot(to_p2)) * to_p2, C2, C1},
            360 - k.FaceW - k.FaceL);

  const double x0 = Start_X(), y0 = Start_Y();
  for (Dev5.Loop = 1; Dev5.Loop <= 2; ++Dev5.Loop) {
    Dev5_Plate p(Dev5.Loop);
    p.Start(x0, 0);
    auto cut_hip = [&] {
      if (k.SeamW > 0) {
        Edge(p, C1 - P[2]);
        Edge(p, C2 - C1);
        Edge(p, P[5] - C2);
      } else {
        Edge(p, P[5] - P[2]);
      }
    };
    if (d.S1 > 0) {
      Edge(p, D[1], 2048);
      Skirt_Corner(p, 1);
      Edge(p, D[3]);
      Edge(p, D[4], 2048);
      Skirt_Corner(p, 2);
      cut_hip();
      S_Hip(p, D[13]);
      Edge(p, D[0]);
    } else {
      Edge(p, D[1], 2048);
      Edge(p, D[2], 1024);
      cut_hip();
      S_Hip(p, D[0]);
    }
    p.Close();
    p.Shape_Start(x0, y0);
    Draw(p, P[0], P[5]);
    Face_Pair_Lines(p, P[0], P[1], P[2], k.Q[2], k.Q[4]);
    if (d.S1 == 0) Jump(p, P[5], P[0]);
    p.Shape_End();
  }

  Dev5_Part_End();
  Making_JingasaKaku(sizes, x0 - d.W1 / 2, 0, 1);
}

void Reset_Rain_Caps_State() { Dev5_JkWork = {}; }

}  // namespace mrx6
