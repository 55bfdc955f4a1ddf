#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/round/wot.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/geometry/point2.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru_oval {

constexpr double Curve_First = 256, Curve_Last = 512, Long_Edge = 3072;

using P = vb::Point2;
P Fin(const Oval_Pt& p) { return {p.X, p.Y}; }
P Cut(const Oval_Pt& p) { return {p.CX, p.CY}; }

Maru_Oval& St() { return Maru_M.OV; }

// The seam corners of the N end and the points of their corner treatments.
struct Corners {
  P X1, X2, X3, X4, C1, C2, C3, C4, Va, Vb, Wa, Wb, PS, QS, PW, QW;
  double c1 = 0, c2 = 0, c3 = 0, c4 = 0;
};

// The true crossing of the line through a, b with the line through c, d: the shifted end line's own point
// would put the lower corner on the upper one's place.
P Cross(P a, P b, P c, P d) {
  P out;
  if (!Line_Intersect(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, 0, out.x, out.y))
    throw Tenkai_Error(Tenkai_Msg::Koubai_Plate_Not_Laid, Tenkai_Shape, St().Plate_Area_Idx);
  return out;
}

// A V cut's point on the cut edge continued beyond its end point by vw.
P Beyond(P end, P before, double vw) {
  const double l = std::hypot(end.x - before.x, end.y - before.y);
  if (!(l > 0)) throw Tenkai_Error(Tenkai_Msg::Koubai_Plate_Not_Laid, Tenkai_Shape, St().Plate_Area_Idx);
  return end + (vw / l) * (end - before);
}

Corners Corners_Of(const Oval_Set& t, int16_t row) {
  const Maru_Oval& s = St();
  const auto N = static_cast<std::size_t>(vb::CInt(s.Oval_Div));
  const double S = s.Maru_UchiHazeSiro_S, W = s.Maru_UchiHazeSiro_W;
  const auto r = static_cast<std::size_t>(row);
  Corners k;
  k.c1 = Maru_RCut[1].コーナーカットW[r], k.c2 = Maru_RCut[2].コーナーカットW[r];
  k.c3 = Maru_RCut[3].コーナーカットW[r], k.c4 = Maru_RCut[4].コーナーカットW[r];
  const double th = t.Up2[N].CrossAng, al = std::fabs(th);
  const P e{Mul_Sin(1, al), Mul_Cos(1, al)}, n{Mul_Cos(1, th), -Mul_Sin(1, th)};
  const P U = Fin(t.Up2[N]), L = Fin(t.Lo2[N]), Uc = Cut(t.Up2[N]), Lc = Cut(t.Lo2[N]);
  const P Uc1 = Cut(t.Up2[N - 1]), Lc1 = Cut(t.Lo2[N - 1]);
  const P Q1 = U + W * n, Q2 = L + W * n, Q3 = U + S * n, Q4 = L + S * n;
  k.X1 = Cross(Uc, Uc1, Q1, Q2), k.X2 = Cross(Lc, Lc1, Q1, Q2);
  k.X3 = Cross(Uc, Uc1, Q3, Q4), k.X4 = Cross(Lc, Lc1, Q3, Q4);
  k.C1 = k.X3 - k.c1 * e, k.C2 = k.X4 + k.c2 * e, k.C3 = k.X1 - k.c3 * e, k.C4 = k.X2 + k.c4 * e;
  k.Va = Uc - s.Maru_VCut_H * e, k.Vb = Beyond(Uc, Uc1, s.Maru_VCut_W);
  k.Wa = Lc + s.Maru_VCut_H * e, k.Wb = Beyond(Lc, Lc1, s.Maru_VCut_W);
  k.PS = s.Maru_CutPat_SD == 2 ? k.C2 : k.X4, k.QS = s.Maru_CutPat_SU == 2 ? k.C1 : k.X3;
  k.PW = s.Maru_CutPat_WU == 2 ? k.C3 : k.X1, k.QW = s.Maru_CutPat_WD == 2 ? k.C4 : k.X2;
  return k;
}

// A contour as plate points, each with the flag of the move that reaches it.
struct Path {
  std::vector<P> p;
  std::vector<double> f;
  void To(P q, double flag = 0) { p.push_back(q), f.push_back(flag); }
  void By(P d, double flag = 0) { To(p.back() + d, flag); }
  void Write() const {
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, p[0].x, p[0].y});
    for (std::size_t i = 1; i < p.size(); ++i) Outline_Add(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y, f[i]);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  }
};

// The shape points of a plate: its finished edges from the start point.
void Kei_Write(const std::vector<P>& pts) {
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, pts[0].x, pts[0].y});
  for (std::size_t i = 1; i < pts.size(); ++i) Kei_Move(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
}

// The marking lines of a plate from its start point: lines and pen moves to plate points.
struct Ribs {
  P at;
  void Line(P q) { Rib_Line(q.x - at.x, q.y - at.y), at = q; }
  void Move(P q) { Rib_Move(q.x - at.x, q.y - at.y), at = q; }
};
void Ribs_Write(P start, const std::function<void(Ribs&)>& lines) {
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, start.x, start.y});
  Ribs r{start};
  lines(r);
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
}

// The plate's area from its plain polygon (no V or corner cuts), into the next plate slot.
void Area_Store(const std::vector<P>& pts) {
  Maru_Oval& s = St();
  s.Area_DX.assign(pts.size() + 1, 0), s.Area_DY.assign(pts.size() + 1, 0);
  s.Area_Cnt = 0;
  for (std::size_t i = 1; i <= pts.size(); ++i) {
    const P d = pts[i % pts.size()] - pts[i - 1];
    ++s.Area_Cnt;
    s.Area_DX[static_cast<std::size_t>(s.Area_Cnt)] = d.x, s.Area_DY[static_cast<std::size_t>(s.Area_Cnt)] = d.y;
  }
  s.Plate_Area = Polygon_Area(s.Area_DY, s.Area_DX, vb::CInt(static_cast<double>(s.Area_Cnt))) / 1000000;
  Kind_Now[static_cast<std::size_t>(8 + s.Plate_Area_Idx)] = s.Plate_Area;
  ++s.Plate_Area_Idx;
}

double Flag_Down(std::size_t i, std::size_t N) { return i == N ? Curve_First : i == 1 ? Curve_Last : 0; }
double Flag_Up(std::size_t i, std::size_t N) { return i == 1 ? Curve_First : i == N ? Curve_Last : 0; }

using Map = std::function<P(P)>;

// The S end and the S half's upper edge back to point 0 of the toe section (mirrored by `Ms`): the seam
// edge with its upper corner, then the heel and the toe section.
void S_End_And_Upper(Path& o, std::vector<P>& area, const Oval_Set& t, const Corners& k, const Map& Ms, std::size_t N) {
  const Maru_Oval& s = St();
  const P Uc = Cut(t.Up2[N]);
  o.To(Ms(s.Maru_UchiHazeSiro_S > 0 ? k.PS : k.X4));
  area.push_back(Ms(k.X4));
  area.push_back(Ms(k.X3));
  if (s.Maru_UchiHazeSiro_S > 0) {
    o.To(Ms(k.QS), Long_Edge);
    if (s.Maru_CutPat_SU == 1) o.To(Ms(k.Vb)), o.To(Ms(k.Va));
    o.To(Ms(Uc));
    area.push_back(Ms(Uc));
  } else {
    o.To(Ms(k.X3), Long_Edge);
  }
  for (std::size_t i = N; i >= 1; --i) o.To(Ms(Cut(t.Up2[i - 1])), Flag_Down(i, N)), area.push_back(o.p.back());
  for (std::size_t i = N + 1; i >= 1; --i) o.To(Ms(Cut(t.Up1[i - 1])), Flag_Down(i, N)), area.push_back(o.p.back());
}

// The W half's upper edge from point 0 of the toe section, the W end with its seam edge and corners, and
// the lower edge back to the heel section's row 0 (as it stands, placed by `Mw`).
void W_Upper_End_And_Lower(Path& o, std::vector<P>& area, const Oval_Set& t, const Corners& k, const Map& Mw,
                           std::size_t N) {
  const Maru_Oval& s = St();
  const P Lc = Cut(t.Lo2[N]);
  for (std::size_t i = 1; i <= N + 1; ++i) o.To(Mw(Cut(t.Up1[i])), Flag_Up(i, N)), area.push_back(o.p.back());
  for (std::size_t i = 1; i <= N; ++i) o.To(Mw(Cut(t.Up2[i])), Flag_Up(i, N)), area.push_back(o.p.back());
  if (s.Maru_UchiHazeSiro_W > 0) {
    if (s.Maru_CutPat_WU == 1) o.To(Mw(k.Va)), o.To(Mw(k.Vb)), o.To(Mw(k.X1));
    else if (s.Maru_CutPat_WU == 2) o.To(Mw(k.C3));
    else o.To(Mw(k.X1));
    o.To(Mw(k.QW), Long_Edge);
    if (s.Maru_CutPat_WD == 1) o.To(Mw(k.Wb)), o.To(Mw(k.Wa));
    o.To(Mw(Lc));
    area.push_back(Mw(k.X1)), area.push_back(Mw(k.X2)), area.push_back(Mw(Lc));
  } else {
    o.To(Mw(k.X2), Long_Edge);
    area.push_back(Mw(k.X2));
  }
  for (std::size_t i = N; i >= 1; --i) o.To(Mw(Cut(t.Lo2[i - 1])), Flag_Down(i, N)), area.push_back(o.p.back());
}

// The S half's lower edge from row 0 of the heel section out to the N end and its lower corner.
void S_Lower(Path& o, std::vector<P>& area, const Oval_Set& t, const Corners& k, const Map& Ms, std::size_t N) {
  const Maru_Oval& s = St();
  for (std::size_t i = 1; i <= N; ++i) o.To(Ms(Cut(t.Lo2[i])), Flag_Up(i, N)), area.push_back(o.p.back());
  if (s.Maru_UchiHazeSiro_S > 0) {
    if (s.Maru_CutPat_SD == 1) o.To(Ms(k.Wa)), o.To(Ms(k.Wb));
    o.To(Ms(s.Maru_CutPat_SD == 2 ? k.C2 : k.X4));
  }
}

}  // namespace maru_oval

void Oval_Part_One_Plate(const Oval_Set& t, int16_t size_row) {
  using namespace maru_oval;
  const Maru_Oval& s = St();
  const auto N = static_cast<std::size_t>(vb::CInt(s.Oval_Div));
  const double S = s.Maru_UchiHazeSiro_S, W = s.Maru_UchiHazeSiro_W;
  const Corners k = Corners_Of(t, size_row);
  // The S half mirrored, the W half as it stands; they meet at point 0 of the toe section.
  auto Ms = [&](P q) { return P{k.X3.x - q.x, q.y - 2 * k.X4.y}; };
  auto Mw = [&](P q) { return P{k.X3.x + q.x, q.y - 2 * k.X4.y}; };

  Path o;
  std::vector<P> area;
  S_End_And_Upper(o, area, t, k, Ms, N);
  W_Upper_End_And_Lower(o, area, t, k, Mw, N);
  o.To(Ms(Cut(t.Lo2[0]))), area.push_back(o.p.back());
  S_Lower(o, area, t, k, Ms, N);
  o.Write();

  // The finished edges.
  std::vector<P> kei{Ms(Fin(t.Lo2[N])), Ms(Fin(t.Up2[N]))};
  for (std::size_t i = N; i >= 1; --i) kei.push_back(Ms(Fin(t.Up2[i - 1])));
  for (std::size_t i = N + 1; i >= 1; --i) kei.push_back(Ms(Fin(t.Up1[i - 1])));
  for (std::size_t i = 1; i <= N + 1; ++i) kei.push_back(Mw(Fin(t.Up1[i])));
  for (std::size_t i = 1; i <= N; ++i) kei.push_back(Mw(Fin(t.Up2[i])));
  kei.push_back(Mw(Fin(t.Lo2[N])));
  for (std::size_t i = N; i >= 1; --i) kei.push_back(Mw(Fin(t.Lo2[i - 1])));
  for (std::size_t i = 0; i <= N; ++i) kei.push_back(Ms(Fin(t.Lo2[i])));
  Kei_Write(kei);

  // The joint lines at the N ends that carry their allowance, the centre lines between the sections.
  const int16_t m = Maru_Marking_Mode;
  Ribs_Write(kei[0], [&](Ribs& r) {
    auto centre = [&](bool from_start) {
      if (from_start) r.Move(Ms(Fin(t.Up2[0])));
      r.Line(Ms(Fin(t.Lo2[0])));
      r.Line(Ms(Fin(t.Up1[N])));
      r.Move(Mw(Fin(t.Up1[N])));
      r.Line(Mw(Fin(t.Lo1[N])));
      r.Line(Mw(Fin(t.Up1[N + 1])));
    };
    auto s_joint = [&] { r.Line(Ms(Fin(t.Up2[N]))), r.Move(Ms(Fin(t.Up2[0]))); };
    auto w_joint = [&] { r.Move(Mw(Fin(t.Up2[N]))), r.Line(Mw(Fin(t.Lo2[N]))); };
    if (m == 1) {
      centre(true);
    } else if (m == 2) {
      if (S > 0 && W > 0) s_joint(), centre(false), w_joint();
      else if (S == 0 && W > 0) centre(true), w_joint();
      else if (S > 0 && W == 0) s_joint(), centre(false);
      else centre(true);
    } else if (m == 3) {
      if (S > 0 && W > 0) r.Line(Ms(Fin(t.Up2[N]))), r.Move(Mw(Fin(t.Up2[N]))), r.Line(Mw(Fin(t.Lo2[N])));
      else if (S == 0 && W > 0) r.Move(Ms(Fin(t.Up2[N]))), r.Move(Mw(Fin(t.Up2[N]))), r.Line(Mw(Fin(t.Lo2[N])));
      else if (S > 0 && W == 0) r.Line(Ms(Fin(t.Up2[N])));
    }
  });
  Area_Store(area);
}

void Oval_Part_Two_Plates(const Oval_Set& t, double G, int16_t size_row) {
  using namespace maru_oval;
  const Maru_Oval& s = St();
  const auto N = static_cast<std::size_t>(vb::CInt(s.Oval_Div));
  const double S = s.Maru_UchiHazeSiro_S, W = s.Maru_UchiHazeSiro_W;
  const double vw = s.Maru_VCut_W, vh = s.Maru_VCut_H;
  const Corners k = Corners_Of(t, size_row);
  const int16_t SU = s.Maru_CutPat_SU, WU = s.Maru_CutPat_WU;
  const double V = t.Up1[0].CY - t.Lo1[0].CY;
  const int16_t m = Maru_Marking_Mode;

  // Plate 1, the S side: the half mirrored, its allowance at both ends.
  {
    auto Ms = [&](P q) { return P{k.X3.x - q.x, q.y - 2 * k.X4.y}; };
    Path o;
    std::vector<P> area;
    S_End_And_Upper(o, area, t, k, Ms, N);
    // The 0 end takes the S側上 treatment at both of its corners.
    if (S > 0 && SU == 1) {
      o.By({0, -vh}), o.By({vw, vh}), o.By({S - vw, 0}), o.By({0, -V}, Long_Edge), o.By({-(S - vw), 0}), o.By({-vw, vh}), o.By({0, -vh});
    } else if (S > 0 && SU == 2) {
      o.By({S, -k.c1}), o.By({0, -(V - 2 * k.c1)}, Long_Edge), o.By({-S, -k.c1});
    } else if (S > 0) {
      o.By({S, 0}), o.By({0, -V}, Long_Edge), o.By({-S, 0});
    } else {
      o.By({0, -V}, Long_Edge);
    }
    if (S > 0) area.push_back(area.back() + P{S, 0}), area.push_back(area.back() + P{0, -V});
    else area.push_back(area.back() + P{0, -V});
    if (S > 0) area.push_back(area.back() + P{-S, 0});
    o.By({-G / 2, 0}), area.push_back(o.p.back());
    S_Lower(o, area, t, k, Ms, N);
    if (!(S > 0)) area.pop_back();  // L2[N]′ is X4 itself
    o.Write();

    std::vector<P> kei{Ms(Fin(t.Lo2[N])), Ms(Fin(t.Up2[N]))};
    for (std::size_t i = N; i >= 1; --i) kei.push_back(Ms(Fin(t.Up2[i - 1])));
    for (std::size_t i = N + 1; i >= 1; --i) kei.push_back(Ms(Fin(t.Up1[i - 1])));
    kei.push_back(Ms(Fin(t.Lo1[0])));
    for (std::size_t i = 0; i <= N; ++i) kei.push_back(Ms(Fin(t.Lo2[i])));
    Kei_Write(kei);
    Ribs_Write(kei[0], [&](Ribs& r) {
      if (m == 2 && S > 0) {
        r.Line(Ms(Fin(t.Up2[N]))), r.Move(Ms(Fin(t.Up2[0]))), r.Line(Ms(Fin(t.Lo2[0])));
        r.Line(Ms(Fin(t.Up1[N]))), r.Move(Ms(Fin(t.Up1[0]))), r.Line(Ms(Fin(t.Lo1[0])));
      } else if (m == 1 || m == 2) {
        r.Move(Ms(Fin(t.Up2[0]))), r.Line(Ms(Fin(t.Lo2[0]))), r.Line(Ms(Fin(t.Up1[N])));
      } else if (m == 3 && S > 0) {
        r.Line(Ms(Fin(t.Up2[N]))), r.Move(Ms(Fin(t.Up1[0]))), r.Line(Ms(Fin(t.Lo1[0])));
      }
    });
    Area_Store(area);
  }

  // Plate 2, the W side: the half as it stands, its allowance at both ends; the outline starts at the
  // lower outer corner of the 0-end allowance, and the finished edges lie where that places them.
  {
    const double w = W > 0 ? W : 0;
    const P shift{w, -k.X4.y - t.Lo1[0].CY};
    auto M2 = [&](P q) { return q + shift; };
    Path o;
    const P corner{0, -k.X4.y};
    o.To(corner + P{0, W > 0 && WU == 2 ? k.c3 : 0});
    std::vector<P> area{corner, corner + P{0, V}};
    if (W > 0 && WU == 1) {
      o.By({0, V}, Long_Edge), o.By({W - vw, 0}), o.By({vw, -vh}), o.By({0, vh});
    } else if (W > 0 && WU == 2) {
      o.By({0, V - 2 * k.c3}, Long_Edge), o.By({W, k.c3});
    } else if (W > 0) {
      o.By({0, V}, Long_Edge), o.By({W, 0});
    } else {
      o.By({0, V}, Long_Edge);
    }
    if (W > 0) area.push_back(area.back() + P{W, 0});
    W_Upper_End_And_Lower(o, area, t, k, M2, N);
    o.By({-G / 2, 0}), area.push_back(o.p.back());
    if (W > 0) {
      if (WU == 1) o.By({0, vh}), o.By({-vw, -vh}), o.By({-(W - vw), 0});
      else if (WU == 2) o.By({-W, k.c3});
      else o.By({-W, 0});
    }
    o.Write();

    std::vector<P> kei{M2(Fin(t.Lo1[0])), M2(Fin(t.Up1[0]))};
    for (std::size_t i = 1; i <= N + 1; ++i) kei.push_back(M2(Fin(t.Up1[i])));
    for (std::size_t i = 1; i <= N; ++i) kei.push_back(M2(Fin(t.Up2[i])));
    kei.push_back(M2(Fin(t.Lo2[N])));
    for (std::size_t i = N; i >= 1; --i) kei.push_back(M2(Fin(t.Lo2[i - 1])));
    kei.push_back(M2(Fin(t.Lo1[0])));
    Kei_Write(kei);
    Ribs_Write(kei[0], [&](Ribs& r) {
      if (m == 2 && W > 0) {
        r.Line(M2(Fin(t.Up1[0]))), r.Move(M2(Fin(t.Up1[N]))), r.Line(M2(Fin(t.Lo1[N])));
        r.Line(M2(Fin(t.Up1[N + 1]))), r.Move(M2(Fin(t.Up2[N]))), r.Line(M2(Fin(t.Lo2[N])));
      } else if (m == 1 || m == 2) {
        r.Move(M2(Fin(t.Up1[N]))), r.Line(M2(Fin(t.Lo1[N]))), r.Line(M2(Fin(t.Up1[N + 1])));
      } else if (m == 3 && W > 0) {
        r.Line(M2(Fin(t.Up1[0]))), r.Move(M2(Fin(t.Up2[N]))), r.Line(M2(Fin(t.Lo2[N])));
      }
    });
    Area_Store(area);
  }
}

void Tenkai_OvalPart1A() { Oval_Part_One_Plate(Maru_M.OV.OvalA, Maru_M.OV.Port_SizeRow1); }
void Tenkai_OvalPart1B() { Oval_Part_One_Plate(Maru_M.OV.OvalB, Maru_M.OV.Port_SizeRow2); }
void Tenkai_OvalPart2A() { Oval_Part_Two_Plates(Maru_M.OV.OvalA, Maru_M.OV.Port_HalfGirth1, Maru_M.OV.Port_SizeRow1); }
void Tenkai_OvalPart2B() { Oval_Part_Two_Plates(Maru_M.OV.OvalB, Maru_M.OV.Port_HalfGirth2, Maru_M.OV.Port_SizeRow2); }

void Tenkai_MaruWOT(const Size_View& sizes) {
  Rib_Ari = -1;
  Tenkai_ItemSetup(sizes);
  MaruWOT_Tables(sizes);
  MaruWOT_Main_Plate();
  const Maru_Oval& s = Maru_M.OV;
  const int16_t pattern = Maru_Cut.オーバル板取りパターン;
  if (s.W2 > 0) {
    if (pattern == 1) Tenkai_OvalPart1A();
    else if (pattern == 2) Tenkai_OvalPart2A();
  }
  if (s.W3 > 0) {
    if (pattern == 1) Tenkai_OvalPart1B();
    else if (pattern == 2) Tenkai_OvalPart2B();
  }
  MaruWOT_Stub(1);
  MaruWOT_Stub(2);
  // The marking places: on each oval plate below its outlet edge at the middle of the heel section.
  const auto Q = static_cast<std::size_t>(vb::CInt(s.Oval_Div));
  auto at = [&](const std::vector<Oval_Pt>& v, std::size_t i, bool y) {
    if (i >= v.size()) return 0.0;
    return y ? std::fabs(v[i].Y) + 30 : v[i].X;
  };
  double d = 0, e = 0, f = 0, g = 0, h = 0, l = 0, m = 0, o = 0;
  const Oval_Set& A = s.OvalA;
  const Oval_Set& B = s.OvalB;
  if (pattern == 1) {
    d = at(A.Up2, Q, false), e = at(A.Lo2, Q, true), f = at(B.Up2, Q, false), g = at(B.Lo2, Q, true);
  } else if (pattern == 2) {
    d = at(A.Up2, Q, false) - at(A.Up1, Q, false), e = at(A.Lo2, Q, true);
    f = at(B.Up2, Q, false) - at(B.Up1, Q, false), g = at(B.Lo2, Q, true);
    if (Q >= 2) h = at(A.Up1, Q - 2, false), l = at(A.Lo1, Q - 2, true), m = at(B.Up1, Q - 2, false), o = at(B.Lo1, Q - 2, true);
  }
  Making_MaruWOT(sizes, s.Maru_HalfGirth, s.Port_HalfGirth1, s.Port_HalfGirth2, d, e, f, g, h, l, m, o);
}

void Register_Tenkai_MaruWOT() {
  Register_Tenkai("Tenkai_MaruWOT", [](Tenkai_Args& a) { Tenkai_MaruWOT(a.Sizes); });
}

}  // namespace mrx6
