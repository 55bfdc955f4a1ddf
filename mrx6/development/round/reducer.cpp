#include "mrx6/development/round/reducer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/core/view.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/common/development_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/geometry/point2.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru_rejyu {

constexpr double Curve_First = 256, Curve_Last = 512, Long_Edge = 3072;

using Pt = vb::Point2;
Pt Of(const Rejyu_Point& p) { return {p.x, p.y}; }
Pt Unit(Pt d) {
  const double l = std::hypot(d.x, d.y);
  return l > 0 ? Pt{d.x / l, d.y / l} : Pt{};
}

// A flat point after `prev`, with its step, length and slope.
Rejyu_Point Flat(const Rejyu_Point* prev, double x, double y) {
  Rejyu_Point p{x, y, x, y, 0, 0};
  if (prev != nullptr) p.dx = x - prev->x, p.dy = y - prev->y;
  p.len = std::hypot(p.dx, p.dy);
  p.slope = std::fabs(Atn_Deg(p.dy, p.dx));
  return p;
}

Rejyu_Row Generator(const Maru_Rejyu& rj, std::size_t i, double sign) {
  Rejyu_Row r;
  r.a = static_cast<double>(i) * rj.A1;
  r.x1 = sign * Mul_Sin(rj.R1, r.a);
  r.y1 = Mul_Cos(rj.R1, r.a);
  r.x2 = rj.F11 + sign * Mul_Sin(rj.R2, r.a);
  r.y2 = rj.F10 + Mul_Cos(rj.R2, r.a);
  r.dxp = r.x1 - r.x2;
  r.dyp = r.y1 - r.y2;
  r.gen_plan = std::sqrt(r.dxp * r.dxp + r.dyp * r.dyp);
  r.gen = std::sqrt(r.gen_plan * r.gen_plan + rj.L2 * rj.L2);
  return r;
}

// The diagonal of row i, from large point i − 1 to small point i.
void Diagonal(Rejyu_Row& r, const Rejyu_Row& prev, double L2) {
  r.diag_plan = std::hypot(r.x2 - prev.x1, r.y2 - prev.y1);
  r.diag = std::sqrt(r.diag_plan * r.diag_plan + L2 * L2);
}

// The true crossing of the line through a, b with the line through c, d: a reducer of a large D1 that is
// nearly flat has its corners far out, and a fixed bound would put them on the strip line instead.
Pt Cross(Pt a, Pt b, Pt c, Pt d) {
  Pt out;
  if (!Line_Intersect(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, 0, out.x, out.y))
    throw Tenkai_Error(Tenkai_Msg::Sizes_Not_Developable, Tenkai_Shape);
  return out;
}

// One corner of a strip: the strip corner C, the allowance end point S, the V notch's points P1 (on the
// end edge continued beyond S) and P2 (on the cut edge), the corner cut's point K (C moved along the
// generator towards the other end), and whether a strip is there to finish.
struct Corner {
  Pt C, S, P1, P2, K;
  int16_t pattern = 0;
  bool on = false;
  bool Cut() const { return on && pattern == 2; }
  bool Notch() const { return on && pattern == 1; }
};

struct Corners {
  Corner s1, b1, s2, b2;
};

Corner Corner_At(Pt C, Pt S, Pt e_end, Pt e_gen, int16_t pattern, double width, bool on, const Maru_Rejyu& rj) {
  return {C, S, S + rj.VW * e_end, S + rj.VH * e_gen, C + width * e_gen, pattern, on};
}

Corners Corners_Of(const Maru_Rejyu& rj) {
  const auto n = static_cast<std::size_t>(rj.NH);
  const auto& T = rj.Rejyu_Ten;
  const auto& W = rj.Rejyu_Siro;
  const Pt s = Of(T[1][n]), b = Of(T[2][n]), s2 = Of(T[3][n]), b2 = Of(T[4][n]);
  auto end_unit = [&](std::size_t k) { return Unit(Of(T[k][n]) - Of(T[k][n - 1])); };
  Corners c;
  c.s1 = Corner_At({rj.C1s_x, rj.C1s_y}, Of(W[1][n]), end_unit(1), Unit(b - s), rj.PSU, rj.WSU, rj.HZ1 > 0, rj);
  c.b1 = Corner_At({rj.C1b_x, rj.C1b_y}, Of(W[2][n]), end_unit(2), Unit(s - b), rj.PSD, rj.WSD, rj.HZ1 > 0, rj);
  c.s2 = Corner_At({rj.C2s_x, rj.C2s_y}, Of(W[3][n]), end_unit(3), Unit(b2 - s2), rj.PWU, rj.WWU, rj.HZ2 > 0, rj);
  c.b2 = Corner_At({rj.C2b_x, rj.C2b_y}, Of(W[4][n]), end_unit(4), Unit(s2 - b2), rj.PWD, rj.WWD, rj.HZ2 > 0, rj);
  return c;
}

// The strip's outer edge ends at K where its corner is cut, else at C.
Pt Strip_End(const Corner& c) { return c.Cut() ? c.K : c.C; }

// An outline as absolute points, each with the flags of the line that reaches it.
struct Path {
  std::vector<Pt> p;
  std::vector<double> f;
  void To(Pt q, double flags = 0) { p.push_back(q), f.push_back(flags); }
  void Rel(double dx, double dy, double flags = 0) { To(p.back() + Pt{dx, dy}, flags); }
  // A corner left from the strip's end: the chamfer or the notch down to S (nothing when square: the
  // next line leaves from C).
  void Off_Strip(const Corner& c) {
    if (c.Cut()) To(c.S);
    if (c.Notch()) To(c.P1), To(c.P2), To(c.S);
  }
  // A corner entered at S towards the strip's end: the chamfer to K or the notch out to C.
  void Onto_Strip(const Corner& c) {
    if (c.Cut()) To(c.K);
    if (c.Notch()) To(c.P2), To(c.P1), To(c.C);
  }
  // The line that reaches the corner's S (or C when the corner is square).
  static Pt Arrive(const Corner& c) { return c.Cut() || c.Notch() ? c.S : c.C; }
  // An end run from its strip corner back along the allowance points to row 0: the corner, the first
  // line into row NH − 1 starting the curve run, `last` on the line into row 0.
  void Run_In(const Corner& c, const std::vector<Rejyu_Point>& w, std::size_t n, double last) {
    Off_Strip(c);
    To(Of(w[n - 1]), Curve_First);
    for (std::size_t i = n - 1; i >= 1; --i) To(Of(w[i - 1]), i == 1 ? last : 0);
  }
  // An end run from row 0 out to its strip corner: `first` on the line leaving row 0, the curve run's
  // last line into the corner.
  void Run_Out(const std::vector<Rejyu_Point>& w, std::size_t n, const Corner& c, double first) {
    for (std::size_t i = 1; i < n; ++i) To(Of(w[i]), i == 1 ? first : 0);
    To(Arrive(c), Curve_Last);
    Onto_Strip(c);
  }
  void Write(double x_shift) const {
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, p[0].x - x_shift, p[0].y});
    for (std::size_t i = 1; i < p.size(); ++i) Outline_Add(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y, f[i]);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  }
};

// The area of the closed polygon through the points, by the program's polygon rule.
double Area(const std::vector<Pt>& pts) {
  std::vector<double> dx{0}, dy{0};
  for (std::size_t i = 1; i <= pts.size(); ++i) {
    const Pt a = pts[i - 1], b = pts[i % pts.size()];
    dx.push_back(b.x - a.x), dy.push_back(b.y - a.y);
  }
  return Polygon_Area(dy, dx, vb::CInt(static_cast<double>(dx.size() - 1))) / 1000000;
}

void Kei_To(Pt d) { Kei_Move(d.x, d.y); }

}  // namespace maru_rejyu

void Rejyu_Settings(Maru_Rejyu& rj, double D1, double D2, double L2, double F10, double F11) {
  rj.R1 = D1 / 2, rj.R2 = D2 / 2, rj.L2 = L2, rj.F10 = F10, rj.F11 = F11;
  rj.N1 = Maru_BunkatuSu(D1);
  rj.NH = rj.N1 / 2;
  rj.A1 = 180 / rj.NH;
  rj.P1 = PI * D1 / 2 / rj.NH;
  rj.P2 = PI * D2 / 2 / rj.NH;
  rj.HZ1 = Maru_M.US, rj.HZ2 = Maru_M.UW;
  // The corner-cut widths of the size band of D1: band 2 above the first band's limit.
  const std::size_t k = D1 > Maru_RCut[1].上限サイズ[1] ? 2 : 1;
  rj.PSU = Maru_RCut[1].カットパターン, rj.PSD = Maru_RCut[2].カットパターン;
  rj.PWU = Maru_RCut[3].カットパターン, rj.PWD = Maru_RCut[4].カットパターン;
  rj.WSU = Maru_RCut[1].コーナーカットW[k], rj.WSD = Maru_RCut[2].コーナーカットW[k];
  rj.WWU = Maru_RCut[3].コーナーカットW[k], rj.WWD = Maru_RCut[4].コーナーカットW[k];
  rj.VW = Maru_RCut[1].Vカット_W, rj.VH = Maru_RCut[1].Vカット_H;
  rj.MarkingSet = Maru_Marking_Mode;
}

void Rejyu_Build(Maru_Rejyu& rj) {
  using namespace maru_rejyu;
  const std::size_t n = static_cast<std::size_t>(vb::CInt(rj.NH));
  if (n < 1) throw Tenkai_Error(Tenkai_Msg::Internal, "Rejyu NH " + vb::CStr(rj.NH));
  // 1. Generators of both halves, row 0 shared.
  rj.Rejyu_Tbl1.assign(n + 1, {});
  rj.Rejyu_Tbl2.assign(n + 1, {});
  for (std::size_t i = 0; i <= n; ++i) {
    rj.Rejyu_Tbl1[i] = Generator(rj, i, -1);
    if (i > 0) Diagonal(rj.Rejyu_Tbl1[i], rj.Rejyu_Tbl1[i - 1], rj.L2);
  }
  rj.Rejyu_Tbl2[0] = rj.Rejyu_Tbl1[0];
  for (std::size_t i = 1; i <= n; ++i) {
    rj.Rejyu_Tbl2[i] = Generator(rj, i, 1);
    Diagonal(rj.Rejyu_Tbl2[i], rj.Rejyu_Tbl2[i - 1], rj.L2);
  }
  rj.T0 = rj.Rejyu_Tbl1[0].gen;
  auto& T = rj.Rejyu_Ten;
  for (std::size_t k = 1; k <= 4; ++k) T[k].assign(n + 1, {});
  T[1][0] = T[3][0] = Flat(nullptr, 0, rj.T0);
  T[2][0] = T[4][0] = Flat(nullptr, 0, 0);
  // 2. The first half, triangle by triangle to the left of generator 0.
  for (std::size_t i = 1; i <= n; ++i) {
    const Rejyu_Row& g = rj.Rejyu_Tbl1[i];
    double x1, y1, x2, y2;
    Circle_Cross(g.diag, T[2][i - 1].x, T[2][i - 1].y, rj.P2, T[1][i - 1].x, T[1][i - 1].y, x1, y1, x2, y2);
    T[1][i] = Flat(&T[1][i - 1], x1, y1);
    Circle_Cross(g.gen, T[1][i].x, T[1][i].y, rj.P1, T[2][i - 1].x, T[2][i - 1].y, x1, y1, x2, y2);
    T[2][i] = Flat(&T[2][i - 1], x2, y2);
  }
  // 3. The second half, to the right.
  for (std::size_t i = 1; i <= n; ++i) {
    const Rejyu_Row& g = rj.Rejyu_Tbl2[i];
    double x1, y1, x2, y2;
    Circle_Cross(g.diag, T[4][i - 1].x, T[4][i - 1].y, rj.P2, T[3][i - 1].x, T[3][i - 1].y, x1, y1, x2, y2);
    T[3][i] = Flat(&T[3][i - 1], x2, y2);
    Circle_Cross(rj.P1, T[4][i - 1].x, T[4][i - 1].y, g.gen, T[3][i].x, T[3][i].y, x1, y1, x2, y2);
    T[4][i] = Flat(&T[4][i - 1], x2, y2);
  }
  // 4. Generator directions.
  rj.g1.assign(n + 1, 0);
  rj.g2.assign(n + 1, 0);
  for (std::size_t i = 1; i <= n; ++i) {
    rj.g1[i] = Atn_Deg(T[1][i].y - T[2][i].y, T[1][i].x - T[2][i].x);
    rj.g2[i] = Atn_Deg(T[3][i].y - T[4][i].y, T[3][i].x - T[4][i].x);
  }
  // 5. Each end point moved along its own generator, away from the other end, by its end's allowance.
  auto& W = rj.Rejyu_Siro;
  for (std::size_t k = 1; k <= 4; ++k) W[k].assign(n + 1, {});
  W[1][0] = W[3][0] = Flat(nullptr, 0, rj.T0 + rj.Js);
  W[2][0] = W[4][0] = Flat(nullptr, 0, -rj.Jr);
  for (std::size_t i = 1; i <= n; ++i) {
    const double g = rj.g1[i], h = rj.g2[i];
    const double cs = std::fabs(Mul_Cos(rj.Js, g)), ss = std::fabs(Mul_Sin(rj.Js, g));
    const double cb = std::fabs(Mul_Cos(rj.Jr, g)), sb = std::fabs(Mul_Sin(rj.Jr, g));
    const double cs2 = std::fabs(Mul_Cos(rj.Js, h)), ss2 = std::fabs(Mul_Sin(rj.Js, h));
    const double cb2 = std::fabs(Mul_Cos(rj.Jr, h)), sb2 = std::fabs(Mul_Sin(rj.Jr, h));
    W[1][i] = Flat(&W[1][i - 1], T[1][i].x + cs, g >= 0 ? T[1][i].y + ss : T[1][i].y - ss);
    W[2][i] = Flat(&W[2][i - 1], T[2][i].x - cb, g >= 0 ? T[2][i].y - sb : T[2][i].y + sb);
    W[3][i] = Flat(&W[3][i - 1], T[3][i].x - cs2, h > 0 ? T[3][i].y - ss2 : T[3][i].y + ss2);
    W[4][i] = Flat(&W[4][i - 1], T[4][i].x + cb2, h > 0 ? T[4][i].y + sb2 : T[4][i].y - sb2);
  }
  // 6. The strip lines: the cut edges moved square to themselves, off the sheet, by the strip widths.
  const double u1 = 90 - std::fabs(rj.g1[n]), u2 = 90 - std::fabs(rj.g2[n]);
  const Pt d1 = rj.g1[n] >= 0 ? Pt{-Mul_Cos(rj.HZ1, u1), Mul_Sin(rj.HZ1, u1)} : Pt{Mul_Cos(rj.HZ1, u1), Mul_Sin(rj.HZ1, u1)};
  const Pt d2 = rj.g2[n] > 0 ? Pt{-Mul_Cos(rj.HZ2, u2), Mul_Sin(rj.HZ2, u2)} : Pt{Mul_Cos(rj.HZ2, u2), Mul_Sin(rj.HZ2, u2)};
  const Pt s = Of(T[1][n]), b = Of(T[2][n]), s2 = Of(T[3][n]), b2 = Of(T[4][n]);
  // 7. The strip corners on the last allowance edges; none without the strip.
  Pt C1s = Of(W[1][n]), C1b = Of(W[2][n]), C2s = Of(W[3][n]), C2b = Of(W[4][n]);
  if (rj.HZ1 > 0) {
    C1s = Cross(Of(W[1][n]), Of(W[1][n - 1]), s + d1, b + d1);
    C1b = Cross(Of(W[2][n]), Of(W[2][n - 1]), s + d1, b + d1);
  }
  if (rj.HZ2 > 0) {
    C2s = Cross(Of(W[3][n]), Of(W[3][n - 1]), s2 + d2, b2 + d2);
    C2b = Cross(Of(W[4][n]), Of(W[4][n - 1]), s2 + d2, b2 + d2);
  }
  rj.C1s_x = C1s.x, rj.C1s_y = C1s.y, rj.C1b_x = C1b.x, rj.C1b_y = C1b.y;
  rj.C2s_x = C2s.x, rj.C2s_y = C2s.y, rj.C2b_x = C2b.x, rj.C2b_y = C2b.y;
}

double Rejyu_Piece(const Maru_Rejyu& rj) {
  using namespace maru_rejyu;
  const auto n = static_cast<std::size_t>(vb::CInt(rj.NH));
  const auto& T = rj.Rejyu_Ten;
  const auto& W = rj.Rejyu_Siro;
  const Corners c = Corners_Of(rj);
  const Pt b = Of(T[2][n]), s = Of(T[1][n]), s2 = Of(T[3][n]), b2 = Of(T[4][n]);

  // 9. The outline: first strip, small end (one curve run), second strip, large end (another).
  Path o;
  o.To(Strip_End(c.b1));
  o.To(Strip_End(c.s1), Long_Edge);
  o.Run_In(c.s1, W[1], n, 0);
  o.Run_Out(W[3], n, c.s2, 0);
  o.To(Strip_End(c.b2), Long_Edge);
  o.Run_In(c.b2, W[4], n, 0);
  o.Run_Out(W[2], n, c.b1, 0);
  o.Write(b.x);

  // 10. The net without allowances.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, b.y});
  Kei_To(s - b);
  for (std::size_t i = n; i >= 1; --i) Kei_Move(-T[1][i].dx, -T[1][i].dy);
  for (std::size_t i = 1; i <= n; ++i) Kei_Move(T[3][i].dx, T[3][i].dy);
  Kei_To(b2 - s2);
  for (std::size_t i = n; i >= 1; --i) Kei_Move(-T[4][i].dx, -T[4][i].dy);
  for (std::size_t i = 1; i <= n; ++i) Kei_Move(T[2][i].dx, T[2][i].dy);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // 11. The seam lines along the cut edges.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (rj.HZ1 <= 0 && rj.HZ2 <= 0) {
    Rib_Ari = 0;
  } else {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Start_Point, 0, b.y});
    if (rj.MarkingSet == 2 || rj.MarkingSet == 3) {
      if (rj.HZ1 > 0 && rj.HZ2 > 0) {
        const Pt a = s - b, m = s2 - s, d = b2 - s2;
        Rib_Line(a.x, a.y), Rib_Move(m.x, m.y), Rib_Line(d.x, d.y);
      } else if (rj.HZ1 > 0) {
        const Pt a = s - b;
        Rib_Line(a.x, a.y);
      } else {
        const Pt m = b2 - b, d = s2 - b2;
        Rib_Move(m.x, m.y), Rib_Line(d.x, d.y);
      }
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // 12. The sheet without its notches and cuts.
  std::vector<Pt> poly{c.b1.C, c.s1.C};
  for (std::size_t i = n; i-- > 0;) poly.push_back(Of(W[1][i]));
  for (std::size_t i = 1; i < n; ++i) poly.push_back(Of(W[3][i]));
  poly.push_back(c.s2.C);
  poly.push_back(c.b2.C);
  for (std::size_t i = n - 1; i >= 1; --i) poly.push_back(Of(W[4][i]));
  for (std::size_t i = 0; i < n; ++i) poly.push_back(Of(W[2][i]));
  return Area(poly);
}

std::array<double, 2> Rejyu_Two_Pieces(const Maru_Rejyu& rj) {
  using namespace maru_rejyu;
  const auto n = static_cast<std::size_t>(vb::CInt(rj.NH));
  const auto& T = rj.Rejyu_Ten;
  const auto& W = rj.Rejyu_Siro;
  const Corners c = Corners_Of(rj);
  const Pt b = Of(T[2][n]), s = Of(T[1][n]), s2 = Of(T[3][n]), b2 = Of(T[4][n]);
  const Pt s0 = Of(T[1][0]), b0 = Of(T[2][0]);
  const double h = W[1][0].y - W[2][0].y;
  const double HZ1 = rj.HZ1, HZ2 = rj.HZ2, VW = rj.VW, VH = rj.VH;
  const bool marks = rj.MarkingSet == 2 || rj.MarkingSet == 3;
  auto ribs_open = [&](Pt start) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
    Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
    if (HZ1 <= 0 && HZ2 <= 0) {
      Rib_Ari = 0;
      return false;
    }
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Start_Point, start.x, start.y});
    return true;
  };
  auto ribs_close = [] {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
    Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
  };
  std::array<double, 2> area{};

  // Piece 1: the first half, its cut-edge strip HZ1 and a centre strip HZ1 along generator 0.
  Path o;
  o.To(Strip_End(c.b1));
  o.To(Strip_End(c.s1), Long_Edge);
  o.Run_In(c.s1, W[1], n, Curve_Last);
  if (HZ1 > 0 && rj.PSU == 1) {
    o.Rel(0, -VH), o.Rel(VW, VH), o.Rel(HZ1 - VW, 0), o.Rel(0, -h, Long_Edge);
    o.Rel(-(HZ1 - VW), 0), o.Rel(-VW, VH), o.Rel(0, -VH);
  } else if (HZ1 > 0 && rj.PSU == 2) {
    o.Rel(HZ1, -rj.WSU), o.Rel(0, -(h - rj.WSU - rj.WSD), Long_Edge), o.Rel(-HZ1, -rj.WSD);
  } else if (HZ1 > 0) {
    o.Rel(HZ1, 0), o.Rel(0, -h, Long_Edge), o.Rel(-HZ1, 0);
  } else {
    o.Rel(0, -h, Long_Edge);
  }
  o.Run_Out(W[2], n, c.b1, Curve_First);
  o.Write(b.x);

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, b.y});
  Kei_To(s - b);
  for (std::size_t i = n; i >= 1; --i) Kei_Move(-T[1][i].dx, -T[1][i].dy);
  Kei_To(b0 - s0);
  for (std::size_t i = 1; i <= n; ++i) Kei_Move(T[2][i].dx, T[2][i].dy);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  if (ribs_open({0, b.y}) && marks && HZ1 > 0) {
    const Pt a = s - b, m = s0 - s, d = b0 - s0;
    Rib_Line(a.x, a.y), Rib_Move(m.x, m.y), Rib_Line(d.x, d.y);
  }
  ribs_close();
  std::vector<Pt> poly{c.b1.C, c.s1.C};
  for (std::size_t i = n; i-- > 0;) poly.push_back(Of(W[1][i]));
  if (HZ1 > 0) poly.push_back(Of(W[1][0]) + Pt{HZ1, 0}), poly.push_back(Of(W[2][0]) + Pt{HZ1, 0});
  for (std::size_t i = 0; i < n; ++i) poly.push_back(Of(W[2][i]));
  area[0] = Area(poly);

  // Piece 2: the second half in the triangulation's own frame, a centre strip HZ2 on its −x side. A corner
  // pattern other than 0-2 is square, as everywhere else: the strip is drawn and the outline closes.
  const int16_t pwu = rj.PWU == 1 || rj.PWU == 2 ? rj.PWU : 0;
  Path o2;
  o2.To(Of(W[4][0]) + Pt{-std::max(HZ2, 0.0), HZ2 > 0 && pwu == 2 ? rj.WWD : 0});
  if (HZ2 > 0 && pwu == 1) {
    o2.Rel(0, h, Long_Edge), o2.Rel(HZ2 - VW, 0), o2.Rel(VW, -VH), o2.Rel(0, VH);
  } else if (HZ2 > 0 && pwu == 2) {
    o2.Rel(0, h - rj.WWU - rj.WWD, Long_Edge), o2.Rel(HZ2, rj.WWU);
  } else if (HZ2 > 0) {
    o2.Rel(0, h, Long_Edge), o2.Rel(HZ2, 0);
  } else {
    o2.Rel(0, h, Long_Edge);
  }
  o2.Run_Out(W[3], n, c.s2, Curve_First);
  o2.To(Strip_End(c.b2), Long_Edge);
  o2.Run_In(c.b2, W[4], n, Curve_Last);
  if (HZ2 > 0 && pwu == 1) {
    o2.Rel(0, VH), o2.Rel(-VW, -VH), o2.Rel(-(HZ2 - VW), 0);
  } else if (HZ2 > 0 && pwu == 2) {
    o2.Rel(-HZ2, rj.WWD);
  } else if (HZ2 > 0) {
    o2.Rel(-HZ2, 0);
  }
  o2.Write(0);

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Kei_To(s0 - b0);
  for (std::size_t i = 1; i <= n; ++i) Kei_Move(T[3][i].dx, T[3][i].dy);
  Kei_To(b2 - s2);
  for (std::size_t i = n; i >= 1; --i) Kei_Move(-T[4][i].dx, -T[4][i].dy);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  if (ribs_open({0, 0}) && marks && HZ2 > 0) {
    const Pt a = s0 - b0, m = s2 - s0, d = b2 - s2;
    Rib_Line(a.x, a.y), Rib_Move(m.x, m.y), Rib_Line(d.x, d.y);
  }
  ribs_close();
  std::vector<Pt> poly2{Of(W[4][0])};
  if (HZ2 > 0) poly2.push_back(Of(W[4][0]) + Pt{-HZ2, 0}), poly2.push_back(Of(W[3][0]) + Pt{-HZ2, 0});
  for (std::size_t i = 0; i < n; ++i) poly2.push_back(Of(W[3][i]));
  poly2.push_back(c.s2.C);
  poly2.push_back(c.b2.C);
  for (std::size_t i = n - 1; i >= 1; --i) poly2.push_back(Of(W[4][i]));
  area[1] = Area(poly2);
  return area;
}

double Rejyu_Mark_X(const Maru_Rejyu& rj) { return std::fabs(rj.Rejyu_Siro[2][static_cast<std::size_t>(vb::CInt(rj.NH))].x); }

double Outlet_Piece(double G, double L, double J, double HZ1, double HZ2, bool turned) {
  using namespace maru_rejyu;
  const Maru_Module& m = Maru_M;
  const double VW = m.VW, VH = m.VH, CS = m.CSW, CW = m.CWW, H = J + L;
  const int16_t CP = m.KP;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, HZ1 > 0 && CP == 2 ? CS : 0});
  if (CP == 1) {
    Outline_Add(0, H, Long_Edge);
    if (HZ1 > 0) Outline_Add(HZ1 - VW, 0, 0), Outline_Add(VW, -VH, 0), Outline_Add(0, VH, 0);
    Outline_Add(G, 0, 0);
    if (HZ2 > 0) Outline_Add(0, -VH, 0), Outline_Add(VW, VH, 0), Outline_Add(HZ2 - VW, 0, 0);
    Outline_Add(0, -H, Long_Edge);
    if (HZ2 > 0) Outline_Add(-(HZ2 - VW), 0, 0), Outline_Add(-VW, VH, 0), Outline_Add(0, -VH, 0);
    Outline_Add(-G, 0, 0);
    if (HZ1 > 0) Outline_Add(0, VH, 0), Outline_Add(-VW, -VH, 0), Outline_Add(-(HZ1 - VW), 0, 0);
  } else if (CP == 2) {
    if (HZ1 > 0) {
      Outline_Add(0, H - 2 * CS, Long_Edge), Outline_Add(HZ1, CS, 0);
    } else {
      Outline_Add(0, H, Long_Edge);
    }
    Outline_Add(G, 0, 0);
    if (HZ2 > 0) {
      Outline_Add(HZ2, -CW, 0), Outline_Add(0, -(H - 2 * CW), Long_Edge), Outline_Add(-HZ2, -CW, 0);
    } else {
      Outline_Add(0, -H, Long_Edge);
    }
    Outline_Add(-G, 0, 0);
    if (HZ1 > 0) Outline_Add(-HZ1, CS, 0);
  } else {
    Outline_Add(0, H, Long_Edge), Outline_Add(HZ1 + G + HZ2, 0, 0);
    Outline_Add(0, -H, Long_Edge), Outline_Add(-(HZ1 + G + HZ2), 0, 0);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The body's sides are drawn where a strip folds there; without one they lie on the outline.
  auto side = [](bool strip, double dy) { strip ? Kei_Move(0, dy) : Kei_Line(0, dy); };
  if (turned) {
    Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, HZ1, 0});
    side(HZ1 > 0, L);
    Kei_Move(G, 0);
    side(HZ2 > 0, -L);
    Kei_Line(-G, 0);
  } else {
    Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, HZ1 + G, H});
    side(HZ2 > 0, -L);
    Kei_Move(-G, 0);
    side(HZ1 > 0, L);
    Kei_Line(G, 0);
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (HZ1 <= 0 && HZ2 <= 0) {
    Rib_Ari = 0;
  } else {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Start_Point, HZ1, 0});
    if (Maru_M.BR.Maru_MarkingSet == 2 || Maru_M.BR.Maru_MarkingSet == 3) {
      if (HZ1 > 0 && HZ2 > 0) {
        Rib_Line(0, H), Rib_Move(G, 0), Rib_Line(0, -H);
      } else if (HZ1 > 0) {
        Rib_Line(0, H);
      } else {
        Rib_Move(G, 0), Rib_Line(0, H);
      }
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
  return (HZ1 + G + HZ2) * H / 1000000;
}

void Tenkai_MaruRKan(const Size_View& sizes) {
  Rib_Ari = -1;
  Tenkai_ItemSetup(sizes);
  Tenkai_DrawMode = "描画_上";
  Maru_M = Maru_Module{};
  Maru_Strip_Settings_Copy();
  Maru_M.BR.Maru_MarkingSet = Maru_Marking_Mode;
  const auto& t = sizes.slot;
  const double D1 = t[Sym::W1], D2 = t[Sym::W2], R1 = D1 / 2;
  const double L_large = t[Sym::S1], L_small = t[Sym::S2];
  // Only 2 takes the body from two half sheets; any other value is one sheet in the pieces, the marking
  // and the layout alike.
  const bool two = t[Sym::C1] == 2;
  // At each joint one part carries the A allowance and the other the B allowance; R・RTﾊｾﾞ形式 1 turns the
  // large end round, any other value keeps the rule of 0.
  const double A = HazeSiro_S_Org, B = HazeSiro_W_Org;
  const bool turned = Maru_Duct.R_RTﾊｾﾞ形式 == 1;
  Maru_Rejyu& rj = Maru_M.RJ;
  Rejyu_Settings(rj, D1, D2, t[Sym::L1], R1 - t[Sym::F1], R1 - t[Sym::F2]);
  rj.Js = A;
  rj.Jr = turned ? A : B;
  Rejyu_Build(rj);
  Tenkai_DrawMode = "描画_WRTYB";
  Draw_Rows[1] = two ? 3 : 2;
  Draw_Rows[2] = 10;
  int count = 0;
  auto store = [&count](double area) { Kind_Now[static_cast<std::size_t>(8 + ++count)] = area; };
  if (two) {
    const std::array<double, 2> halves = Rejyu_Two_Pieces(rj);
    store(halves[0]), store(halves[1]);
  } else {
    store(Rejyu_Piece(rj));
  }
  if (L_large > 0) store(Outlet_Piece(PI * D1, L_large, turned ? B : A, rj.HZ1, rj.HZ2, true));
  if (L_small > 0) store(Outlet_Piece(PI * D2, L_small, B, rj.HZ1, rj.HZ2, false));
  Making_MaruRKan(sizes, PI * D1, PI * D2, Rejyu_Mark_X(rj));
}

void Register_Tenkai_MaruRKan() {
  Register_Tenkai("Tenkai_MaruRKan", [](Tenkai_Args& a) { Tenkai_MaruRKan(a.Sizes); });
}

}  // namespace mrx6
