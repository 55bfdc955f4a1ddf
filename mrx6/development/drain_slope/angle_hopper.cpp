#include "mrx6/development/drain_slope/angle_hopper.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/drain_slope/frame.h"
#include "mrx6/development/drain_slope/marking_texts.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {
namespace {

double Root(double v, int plate) {
  if (v < 0) throw Tenkai_Error(Tenkai_Msg::Koubai_Plate_Not_Laid, Tenkai_Shape, plate);
  return std::sqrt(v);
}

double Len3(double a, double b, double c) { return std::sqrt(a * a + b * b + c * c); }

// The first intersection of the circle r1 about (x1, y1) and r2 about (x2, y2): the one on the left of the
// line from the first centre to the second.
void CC(double x1, double y1, double r1, double x2, double y2, double r2, double& X, double& Y, int plate) {
  double x_2 = 0, y_2 = 0;
  try {
    Circle_Cross(r1, x1, y1, r2, x2, y2, X, Y, x_2, y_2);
  } catch (const MathError&) {
    throw Tenkai_Error(Tenkai_Msg::Koubai_Plate_Not_Laid, Tenkai_Shape, plate);
  }
}

// A plate on its bottom edge from (0, 0) to (B, 0) laid by two triangles: its left and right edges, its
// top and the diagonal from the lower top corner (the left one when left_low) to the far bottom corner.
// The right top corner comes back as a vector from the bottom-right corner.
void Lay_Plate(double B, double top, double left, double right, double diagonal, bool left_low, double& Lx,
               double& Ly, double& Rx, double& Ry, int plate) {
  if (left_low) {
    CC(0, 0, left, B, 0, diagonal, Lx, Ly, plate);
    CC(Lx, Ly, top, B, 0, right, Rx, Ry, plate);
  } else {
    CC(0, 0, diagonal, B, 0, right, Rx, Ry, plate);
    CC(0, 0, left, Rx, Ry, top, Lx, Ly, plate);
  }
  Rx -= B;
}

// A straight strip beyond a joint: the part of S beyond the joint's straight E, 0 when S does not pass it.
double Strip_Beyond(double S, double E) { return S > E ? S - E : 0; }

}  // namespace

Kakudo_Hopper Kakudo_Hopper_Values() {
  const Dev4_State& d = Dev4;
  Kakudo_Hopper k;
  k.W1 = d.Wk_W1, k.H1 = d.Wk_H1, k.W2 = d.Wk_W2, k.H2 = d.Wk_H2;
  k.L1 = d.Wk_L1, k.L2 = d.Wk_L2, k.L3 = d.Wk_L3;
  const double L1 = k.L1, L2 = k.L2, L3 = k.L3, F1 = d.Wk_F1, F2 = d.Wk_F2, S1 = d.Wk_S1, S2 = d.Wk_S2;
  const std::array<double, 5> L{0, L1, L2, L3, d.Wk_L4};
  // A negative straight sets no strip and no heights the plates could be laid from.
  if (S1 < 0) throw Tenkai_Error(Tenkai_Msg::Size_Below_Zero, Tenkai_Shape, "S1", S1);
  if (S2 < 0) throw Tenkai_Error(Tenkai_Msg::Size_Below_Zero, Tenkai_Shape, "S2", S2);
  k.E1 = d.Tyoku_A, k.E2 = d.Tyoku_B;
  const double E1 = k.E1, E2 = k.E2;

  k.runW = Root(k.W2 * k.W2 - (L2 - L1) * (L2 - L1), 1);
  k.aW = std::fabs(Atn_Deg(L2 - L1, k.runW));
  k.runH = Root(k.H2 * k.H2 - (L3 - L2) * (L3 - L2), 3);
  k.aH = std::fabs(Atn_Deg(L3 - L2, k.runH));

  k.Xb = Strip_Beyond(S1, E1);
  k.Xt = Strip_Beyond(S2, E2);
  // The top is a rectangle: its back edge is displaced along x against the front edge.
  k.t = Mul_Tan(std::fabs(L2 - L3), k.aW);
  k.s = (L3 > L2 && L1 > L2) || (L3 < L2 && L1 <= L2) ? 1 : -1;
  const double back = L2 == L3 ? 0 : k.s * k.t;
  // With no straight at the top the joint of end 2 stands square on the tilted top: the plates end its
  // straight below the opening along the opening's normal, the same step at all four corners, so that
  // the front and back plates meet the side plates on hips of one length.
  double ox = 0, oy = 0, oz = 0;
  if (S2 == 0) {
    const double ux = k.W1 + F2 - F1, uz = L2 - L1;
    const double vx = back, vy = k.H1 + d.Wk_C2 - d.Wk_C1, vz = L[4] - L1;
    double nx = -uz * vy, ny = uz * vx - ux * vz, nz = ux * vy;
    const double n = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (n == 0) throw Tenkai_Error(Tenkai_Msg::Koubai_Plate_Not_Laid, Tenkai_Shape, 1);
    if (nz < 0) nx = -nx, ny = -ny, nz = -nz;
    ox = -E2 * nx / n, oy = -E2 * ny / n, oz = E2 * nz / n;
  }
  for (std::size_t c = 1; c <= 4; ++c) k.hW[c] = k.hH[c] = L[c] - E1 - oz - k.Xb;
  k.x[1] = F1 + ox, k.x[2] = F2 + ox;
  k.x[4] = F1 + back + ox, k.x[3] = F2 + back + ox;
  k.yF = d.Wk_C1 + oy, k.yB = d.Wk_C2 + oy;

  const auto& x = k.x;
  const auto& hW = k.hW;
  const auto& hH = k.hH;
  const double yF = k.yF, yB = k.yB, W1 = k.W1, H1 = k.H1;
  k.e[1] = Len3(yF, hW[1], x[1]), k.e[2] = Len3(yF, hW[2], x[2]);
  k.e[4] = Len3(yB, hW[4], x[4]), k.e[3] = Len3(yB, hW[3], x[3]);
  if (L1 <= L2) {
    k.dF = Len3(yF, hW[1], W1 - x[1]), k.dB = Len3(yB, hW[4], W1 - x[4]);
  } else {
    k.dF = Len3(yF, hW[2], x[2] + W1), k.dB = Len3(yB, hW[3], x[3] + W1);
  }
  k.f[1] = Len3(yF, hH[1], x[1]), k.f[2] = Len3(yF, hH[2], x[2]);
  k.f[3] = Len3(yB, hH[3], x[3]), k.f[4] = Len3(yB, hH[4], x[4]);
  if (L3 <= L2) {
    k.dR = Len3(H1 + yB, hH[3], x[3]), k.dL = Len3(H1 + yB, hH[4], x[4]);
  } else {
    k.dR = Len3(H1 - yF, hH[2], x[2]), k.dL = Len3(H1 - yF, hH[1], x[1]);
  }

  // The flat corners, each plate on its bottom edge from (0, 0); the diagonal from the lower top corner. A
  // top level along the plate needs no triangles: its corners stand straight above their shifts.
  auto& Tx = k.Tx;
  auto& Ty = k.Ty;
  auto& Px = k.Px;
  auto& Py = k.Py;
  if (L1 != L2) {
    Lay_Plate(W1, k.W2, k.e[1], k.e[2], k.dF, L1 < L2, Tx[1], Ty[1], Tx[2], Ty[2], 1);
    Lay_Plate(W1, k.W2, k.e[4], k.e[3], k.dB, L1 < L2, Tx[4], Ty[4], Tx[3], Ty[3], 2);
  } else {
    Tx[1] = x[1], Ty[1] = std::hypot(yF, hW[1]);
    Tx[2] = x[2], Ty[2] = std::hypot(yF, hW[2]);
    Tx[4] = x[4], Ty[4] = std::hypot(yB, hW[4]);
    Tx[3] = x[3], Ty[3] = std::hypot(yB, hW[3]);
  }
  if (L2 != L3) {
    Lay_Plate(H1, k.H2, k.f[2], k.f[3], k.dR, L2 < L3, Px[2], Py[2], Px[3], Py[3], 4);
    Lay_Plate(H1, k.H2, k.f[1], k.f[4], k.dL, L2 < L3, Px[1], Py[1], Px[4], Py[4], 3);
  } else {
    Px[1] = yF, Py[1] = std::hypot(x[1], hH[1]);
    Px[4] = yB, Py[4] = std::hypot(x[1], hH[1]);
    Px[2] = yF, Py[2] = std::hypot(x[2], hH[2]);
    Px[3] = yB, Py[3] = std::hypot(x[2], hH[2]);
  }
  return k;
}

Slope_Plate Kakudo_Plate_Run(const Kakudo_Hopper& k, const Kakudo_Plate_Args& a, std::string& corner_cut) {
  Edge_CutKind_Clear4();
  Dev4.HazeCut_S = Tuma_Cut_Slope;
  const std::string& None = Tuma_Cut_None;
  const std::string& Slope = Tuma_Cut_Slope;
  auto& c = Dev4.Edge_Cut4;
  const double Xb = k.Xb, Xt = k.Xt;
  // A side edge leaning in takes the slanted cut at its foot, one leaning out at its head; an upright edge
  // with depth takes the slope cut at both, one without depth none.
  const auto side = [&](double lean, double depth, bool left, int foot, int strip_foot, int strip_in, int head,
                        int strip_head, int strip_out, bool level_head) {
    const bool in = left ? lean > 0 : lean < 0, out = left ? lean < 0 : lean > 0;
    const bool plain = lean == 0 && depth == 0;
    c[static_cast<std::size_t>(foot)] = in ? Tuma_Cut_Skew : plain ? None : Slope;
    if (Xb > 0) c[static_cast<std::size_t>(strip_foot)] = None, c[static_cast<std::size_t>(strip_in)] = plain ? None : Slope;
    c[static_cast<std::size_t>(head)] = out ? Tuma_Cut_Skew : plain ? (level_head ? None : Slope) : Slope;
    if (Xt > 0) {
      c[static_cast<std::size_t>(strip_head)] = None;
      c[static_cast<std::size_t>(strip_out)] = plain && level_head ? None : Slope;
      if (plain) c[static_cast<std::size_t>(head)] = level_head ? None : Slope;
    }
  };
  // The front and back plates' upright edge without depth still meets a top that slopes along x.
  const bool level_left = !a.front_back || (Xt == 0 && k.L1 == k.L2);
  side(a.dL, a.gL, true, 2, 0, 1, 3, 5, 4, level_left);
  side(a.dR, a.gR, false, 9, 11, 10, 8, 6, 7, true);

  const double lamL = Vec_Deg(std::fabs(a.PLy), std::fabs(a.PLx));
  const double lamR = Vec_Deg(std::fabs(a.PRy), std::fabs(a.PRx));
  const auto cut = [&](int i) -> const std::string& { return c[static_cast<std::size_t>(i)]; };
  const auto edge = [&](double dx, double dy, int i, double len, double a1, double a2) {
    Slope_Edge e;
    e.dx = dx, e.dy = dy, e.cut_s = cut(i), e.cut_e = cut(i + 1), e.length = len, e.angle1 = a1, e.angle2 = a2;
    return e;
  };
  Slope_Plate p;
  p.area_index = a.n;
  p.seam = a.seam;
  p.N1 = Dev4.SetuNo_A, p.N2 = Dev4.SetuNo_B;
  p.T1 = k.E1, p.T2 = k.E2;
  p.start_x = a.dL < 0 ? std::fabs(a.dL) : 0;
  if (Xb > 0) {
    Slope_Edge e = edge(0, Xb, 0, Xb, 180, a.dL < 0 ? lamL + 180 : 180);
    e.across = true, e.across_x = a.B, e.across_y = 0;
    p.left.push_back(e);
  }
  {
    const bool rises_in = a.dL > 0 && a.hL < a.hR;
    Slope_Edge e = edge(a.PLx, a.PLy, 2, a.lenL, rises_in ? 180 : a.dL < 0 ? lamL + 180 : 180,
                        rises_in ? lamL + 180 : 180);
    if (Xt > 0) e.across = true, e.across_x = a.Vx, e.across_y = a.Vy;
    p.left.push_back(e);
  }
  if (Xt > 0) p.left.push_back(edge(a.Xx, a.Xy, 4, Xt, a.dL > 0 && a.hL < a.hR ? lamL + 180 : 180, 180));

  p.q3 = Xt > 0 ? cut(5) : cut(3);
  p.q4 = Xt > 0 ? cut(6) : cut(8);
  p.end2_x = a.Vx, p.end2_y = a.Vy, p.end2_length = a.T;
  // The top edge runs as its laid corners do: on a plate whose depth or lean lays the higher corner of
  // the two the lower on the flat, the heights would turn it the wrong way and the contour stay open.
  p.end2_direction = a.Vy < 0 ? 90 - a.a : 90 + a.a;
  p.end2_angle1 = a.dL > 0 && Xt == 0 && a.hL <= a.hR ? lamL + k.aW / 2 : 0;
  p.end2_angle2 = a.dR < 0 && Xt == 0 && a.hL >= a.hR ? lamR + k.aW / 2 : 0;
  // The top joint's straight stands square to the top edge, on the side the top rises to.
  const double js = Mul_Sin(k.E2, a.a), jc = Mul_Cos(k.E2, a.a);
  p.joint2_x = a.p <= a.q ? -js : js, p.joint2_y = jc;

  if (Xt > 0) p.right.push_back(edge(-a.Xx, -a.Xy, 6, Xt, 180, a.dR < 0 && a.hL > a.hR ? lamR + 180 : 180));
  {
    const bool falls_in = a.dR < 0 && a.hL > a.hR;
    p.right.push_back(edge(-a.PRx, -a.PRy, 8, a.lenR, falls_in ? lamL + 180 : 180,
                           falls_in ? 180 : a.dL > 0 ? lamL + 180 : 180));
  }
  if (Xb > 0) p.right.push_back(edge(0, -Xb, 10, Xb, a.dR > 0 ? lamL + 180 : 180, 180));

  p.q1 = Xb > 0 ? cut(11) : cut(9);
  p.q2 = Xb > 0 ? cut(0) : cut(2);
  p.w1 = a.B;
  p.end1_angle1 = a.dR > 0 && Xb == 0 ? lamR : 0;
  // The bottom-left corner meets the leaning left edge itself only when there is no bottom strip.
  p.end1_angle2 = a.dL < 0 && Xb == 0 ? lamL : 0;
  corner_cut = p.q2;
  p.kei_start_x = a.dL < 0 ? std::fabs(a.dL) + (Xb > 0 ? a.A : 0) : p.q2 == None ? a.A : 0;
  Slope_Plate_Write(p);
  return p;
}

void Tenkai_KakudoHopper(const Size_View& sizes) {
  Dev4_Start(sizes);
  Kakudo_Hopper k = Kakudo_Hopper_Values();
  const auto& Tx = k.Tx;
  const auto& Ty = k.Ty;
  const auto& Px = k.Px;
  const auto& Py = k.Py;
  // The top strip square to the top edge, leaning back against the way the edge rises on the flat.
  const auto extra = [&](Kakudo_Plate_Args& a) {
    a.a = std::fabs(Atn_Deg(a.Vy, a.Vx));
    if (a.Vy > 0) {
      a.Xx = -Mul_Sin(k.Xt, a.a), a.Xy = Mul_Cos(k.Xt, a.a);
    } else if (a.Vy < 0) {
      a.Xx = Mul_Sin(k.Xt, a.a), a.Xy = Mul_Cos(k.Xt, a.a);
    } else {
      a.Xx = 0, a.Xy = k.Xt;
    }
  };
  const auto fb = [&](int16_t n, int l, int r) {
    Kakudo_Plate_Args a;
    const auto L = static_cast<std::size_t>(l), R = static_cast<std::size_t>(r);
    a.B = k.W1, a.T = k.W2;
    a.PLx = Tx[L], a.PLy = Ty[L], a.PRx = Tx[R], a.PRy = Ty[R];
    a.lenL = k.e[L], a.lenR = k.e[R];
    a.Vx = Tx[R] + k.W1 - Tx[L], a.Vy = Ty[R] - Ty[L];
    extra(a);
    a.dL = k.x[L], a.dR = k.x[R], a.hL = k.hW[L], a.hR = k.hW[R];
    a.gL = a.gR = n == 1 ? k.yF : k.yB;
    a.seam = Seam_Single, a.A = HazeSiro_S, a.p = k.L1, a.q = k.L2, a.n = n, a.front_back = true;
    return a;
  };
  const auto sd = [&](int16_t n, int l, int r) {
    Kakudo_Plate_Args a;
    const auto L = static_cast<std::size_t>(l), R = static_cast<std::size_t>(r);
    a.B = k.H1, a.T = k.H2;
    a.PLx = Px[L], a.PLy = Py[L], a.PRx = Px[R], a.PRy = Py[R];
    a.lenL = std::hypot(Px[L], Py[L]), a.lenR = std::hypot(Px[R], Py[R]);
    a.Vx = Px[R] + k.H1 - Px[L], a.Vy = Py[R] - Py[L];
    extra(a);
    a.dL = k.yF, a.dR = k.yB, a.hL = k.hH[L], a.hR = k.hH[R];
    a.gL = k.x[L], a.gR = k.x[R];
    a.seam = Seam_Double, a.A = HazeSiro_W, a.p = k.L2, a.q = k.L3, a.n = n, a.front_back = false;
    return a;
  };
  k.Plates[1] = Kakudo_Plate_Run(k, fb(1, 1, 2), k.Corner_Cut[1]);
  k.Plates[2] = Kakudo_Plate_Run(k, fb(2, 4, 3), k.Corner_Cut[2]);
  k.Plates[3] = Kakudo_Plate_Run(k, sd(3, 1, 4), k.Corner_Cut[3]);
  k.Plates[4] = Kakudo_Plate_Run(k, sd(4, 2, 3), k.Corner_Cut[4]);
  double at = Outline_Cnt;
  Stream_Put(Outline_List, at, {Op::List_End});
  Making_KakudoHopper(sizes, k.Corner_Cut[1], k.Corner_Cut[2], k.Corner_Cut[3], k.Corner_Cut[4]);
}

void Register_Tenkai_KakudoHopper() {
  Register_Tenkai("Tenkai_KakudoHopper", [](Tenkai_Args& a) { Tenkai_KakudoHopper(a.Sizes); });
}

}  // namespace mrx6
