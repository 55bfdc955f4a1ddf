#include "mrx6/development/drain_slope/sloped_elbow.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/drain_slope/frame.h"
#include "mrx6/development/drain_slope/zigzag.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/drain_slope/marking_texts.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {
namespace drain_slope_sloped_elbow {
namespace {

const std::string None = Tuma_Cut_None;
const std::string Square = Tuma_Cut_Square;
const std::string Slope = Tuma_Cut_Slope;
const std::string Seam_S = "ﾊｾﾞｼﾝｸﾞﾙ";
const std::string Seam_S_In = "ﾊｾﾞｼﾝｸﾞﾙ(内ﾊｾﾞ)";

std::string& C(int i) { return Dev4.Edge_Cut4[static_cast<std::size_t>(i)]; }

double Hyp(double a, double b) { return std::sqrt(a * a + b * b); }

// A straight the radii leave below 0 has no edge to draw: the sizes are rejected, naming the edge.
void Straight_Check(double value, bool outer, int end) {
  if (value < 0)
    throw Tenkai_Error(outer ? Tenkai_Msg::Koubai_Erubo_Outer_Straight : Tenkai_Msg::Koubai_Erubo_Inner_Straight,
                       Tenkai_Shape, end, value);
}

// The inner radius from R1, the first rule that applies (the comparisons are of the values as stored).
double Inner_Radius(const Koubai_Erubo& e) {
  const double R1 = e.R1, s8 = e.F_A, s9 = e.F_B, N1 = e.Leg1_Net, N2 = e.Leg2_Net;
  if (R1 == s8 && R1 == s9) return R1 - e.Tyoku_Max;
  if (R1 == s8) return R1 - TyokuSun_W1;
  if (R1 == s9) return R1 - TyokuSun_W2;
  if (R1 == 0) return 0;
  if (R1 > N1 && R1 > N2) return s8 > s9 ? N2 : s8 < s9 ? N1 : s8 - e.Tyoku_Max;
  if (R1 > N1) return N1;
  if (R1 > N2) return N2;
  return R1;
}

// The outer radius from R2 and the outer leg lengths.
double Outer_Radius(const Koubai_Erubo& e) {
  const double R2 = e.R2, s0 = e.W2, s2 = e.W1, s8 = e.F_A, s9 = e.F_B;
  const double Oa = s0 + e.Leg1_Net, Ob = s2 + e.Leg2_Net;
  if (R2 == s0 + s8 || R2 == s2 + s9 || R2 == s2 + s8) return R2 - e.Tyoku_Max;
  if (R2 == s0 + s9) return R2 - TyokuSun_W2;
  if (R2 == 0) return 0;
  if (Oa < R2 && Ob < R2) return Oa < Ob ? Oa : Ob;
  if (Oa < R2) return Oa;
  if (Ob < R2) return Ob;
  return R2;
}

// A radius of 0 (a corner) stays one; any other is held to the shorter of the two legs it turns between.
double Within_Legs(double radius, double leg_a, double leg_b) {
  if (radius <= 0) return radius;
  return std::min(radius, std::max(0.0, std::min(leg_a, leg_b)));
}

}  // namespace
}  // namespace drain_slope_sloped_elbow

Koubai_Erubo Koubai_Erubo_Values(const Size_View& s, bool tate) {
  using namespace drain_slope_sloped_elbow;
  Koubai_Erubo e;
  e.Tate = tate;
  e.Muki = Development_Item().options.slope;
  e.W2 = s.W1, e.H2 = s.H1, e.W1 = s.W2, e.H1 = s.H2;
  e.F_A = s.F1, e.F_B = s.F2, e.UP = s.UP;
  e.R1 = s.R1, e.R2 = s.R2;
  e.Rise1 = s.Tenchi_Top, e.Rise2 = s.Tenchi_Bottom;
  if (e.Muki < 0 || e.Muki > (tate ? 3 : 5)) throw Tenkai_Error(Tenkai_Msg::Koubai_Erubo_Slope_Code, Tenkai_Shape, e.Muki);

  e.Leg1_Net = e.F_A - TyokuSun_W1;
  e.Leg2_Net = e.F_B - TyokuSun_W2;
  e.Tyoku_Max = Max_Of(TyokuSun_W1, TyokuSun_W2);
  // The rules above pick the leg that bounds a radius by the sizes typed (R1 equal to F1, say), not by
  // what the joints' straights leave of the legs: beside a joint with a longer straight at the other
  // end (内FG's 15 against 切放's 0, F1 98, F2 99, R1 98) the radius ran 14 mm past that leg and its
  // inner straight came out negative, undeveloped. A radius is held to the shorter leg it turns between.
  e.Uchi_R = Within_Legs(Inner_Radius(e), e.Leg1_Net, e.Leg2_Net);
  e.Soto_R = Within_Legs(Outer_Radius(e), e.W2 + e.Leg1_Net, e.W1 + e.Leg2_Net);
  const double N1 = e.Leg1_Net, N2 = e.Leg2_Net;
  e.Uchi_Tyoku2 = N2 - e.Uchi_R;
  e.Uchi_Tyoku1 = N1 - e.Uchi_R;
  e.Uchi_ArcLen = PI * e.Uchi_R / 2;
  e.Uchi_Len = e.Uchi_ArcLen + e.Uchi_Tyoku2 + e.Uchi_Tyoku1;
  Straight_Check(e.Uchi_Tyoku2, false, 2);
  Straight_Check(e.Uchi_Tyoku1, false, 1);

  const double H2 = e.H2, H1 = e.H1, T = e.Rise1, UP = e.UP;
  if (!tate) {
    e.Soto_Tyoku2 = e.W1 + N2 - e.Soto_R;
    e.Soto_Tyoku1 = e.W2 + N1 - e.Soto_R;
    e.Soto_ArcLen = PI * e.Soto_R / 2;
    e.Soto_Len = e.Soto_ArcLen + e.Soto_Tyoku2 + e.Soto_Tyoku1;
    Straight_Check(e.Soto_Tyoku2, true, 2);
    Straight_Check(e.Soto_Tyoku1, true, 1);
    // Where UP lifts the top plate: along the whole outer (0) or inner (1) side, or at one end only.
    struct Row {
      double s2, s1, u2, u1, ks, ku;
    };
    const Row rows[] = {{H2 + UP, H1 + UP, H2, H1, T, T},      {H2, H1, H2 + UP, H1 + UP, T, T},
                        {H2 + UP, H1, H2, H1, T + UP, T},      {H2, H1, H2 + UP, H1, T, T + UP},
                        {H2, H1, H2, H1 + UP, T, T - UP},      {H2, H1 + UP, H2, H1, T - UP, T}};
    const Row& r = rows[e.Muki];
    e.TumaH_Soto2 = r.s2, e.TumaH_Soto1 = r.s1, e.TumaH_Uchi2 = r.u2, e.TumaH_Uchi1 = r.u1;
    e.Koubai_Soto1 = r.ks, e.Koubai_Uchi1 = r.ku;
  } else {
    e.TumaH_Soto2 = e.TumaH_Uchi2 = H2;
    e.TumaH_Soto1 = e.TumaH_Uchi1 = H1;
    e.Koubai_Soto1 = e.Koubai_Uchi1 = T;
    // UP widens one plate at its outer edge, at end 2 (codes 0, 1) or at both ends (2, 3).
    const double W2 = e.W2, W1 = e.W1, R = e.Soto_R;
    const bool both = e.Muki >= 2, first = e.Muki == 1 || e.Muki == 3;
    e.Tate_SotoH2 = Hyp(H2, UP);
    e.Tate_SotoH1 = both ? Hyp(H1, UP) : H1;
    e.Tate_WA = {0, first ? W2 + UP : W2, first ? W2 : W2 + UP};
    e.Tate_WB = {0, both && first ? W1 + UP : W1, both && !first ? W1 + UP : W1};
    e.Tate_SotoR = {0, both && first ? R + UP : R, both && !first ? R + UP : R};
    for (std::size_t k : {1, 2}) {
      e.Tate_SotoTyoku2[k] = e.Tate_WB[k] + N2 - e.Tate_SotoR[k];
      e.Tate_SotoTyoku1[k] = e.Tate_WA[k] + N1 - e.Tate_SotoR[k];
      e.Tate_SotoArc[k] = PI * e.Tate_SotoR[k] / 2;
      e.Tate_SotoLen[k] = e.Tate_SotoArc[k] + e.Tate_SotoTyoku2[k] + e.Tate_SotoTyoku1[k];
      Straight_Check(e.Tate_SotoTyoku2[k], true, 2);
      Straight_Check(e.Tate_SotoTyoku1[k], true, 1);
    }
  }
  const double lift = Max_Of(e.Rise2, 0);
  e.Takasa_Soto2 = e.TumaH_Soto2 + lift;
  e.Takasa_Uchi2 = e.TumaH_Uchi2 + lift;
  Dev4.HazeCut_S = Mimi_Set[1] == 2 ? Slope : Square;
  return e;
}

void Koubai_Erubo_Plate_Set(Koubai_Erubo& e, int16_t k) {
  using namespace drain_slope_sloped_elbow;
  const auto ki = static_cast<std::size_t>(k);
  e.Piece_No4 = k;
  e.Piece_Koubai = k == 1 ? e.Rise1 : e.Rise2;
  if (!e.Tate) {
    const bool lifted2 = k == 1 && e.Muki <= 3;
    const bool lifted1 = k == 1 && (e.Muki <= 1 || e.Muki >= 4);
    e.Hashi_Len2 = lifted2 ? Hyp(e.UP, e.W2) : e.W2;
    e.Hashi_Len1 = lifted1 ? Hyp(e.UP, e.W1) : e.W1;
  } else {
    e.Soto_R = e.Tate_SotoR[ki];
    e.Soto_ArcLen = e.Tate_SotoArc[ki];
    e.Soto_Len = e.Tate_SotoLen[ki];
    e.Soto_Tyoku2 = e.Tate_SotoTyoku2[ki];
    e.Soto_Tyoku1 = e.Tate_SotoTyoku1[ki];
    e.Hashi_Len2 = e.Tate_WA[ki];
    e.Hashi_Len1 = e.Tate_WB[ki];
  }
  Edge_CutKind_Clear4();
  if (!e.Tate && e.Piece_Koubai == 0) {
    for (int i = 0; i < 12; ++i) C(i) = None;
  } else {
    // The slope cut at the corner beside a connection edge, none where a straight meets its arc; a
    // straight of 0 hands its corner cut to the arc.
    const std::string& S = Dev4.HazeCut_S;
    const auto set = [&](double straight, int corner, int joint1, int joint2, int arc) {
      if (straight > 0) {
        C(corner) = S, C(joint1) = None, C(joint2) = None;
      } else if (straight == 0) {
        C(arc) = S;
      }
    };
    set(e.Soto_Tyoku2, 0, 1, 2, 2);
    set(e.Soto_Tyoku1, 5, 3, 4, 3);
    set(e.Uchi_Tyoku1, 6, 7, 8, 8);
    set(e.Uchi_Tyoku2, 11, 9, 10, 9);
  }
  e.Setu_Cut11 = e.Soto_Tyoku1 > 0 ? C(5) : C(3);
  e.Setu_Cut12 = e.Uchi_Tyoku1 > 0 ? C(6) : C(8);
  e.Setu_Cut21 = e.Uchi_Tyoku2 > 0 ? C(11) : C(9);
  e.Setu_Cut22 = e.Soto_Tyoku2 > 0 ? C(0) : C(2);
}

// ---- The flat plate: straights and quarter arcs, clockwise from the outer corner of end 2.

void KoubaiErubo_HiraIta(const Koubai_Erubo& e) {
  using namespace drain_slope_sloped_elbow;
  const auto k = static_cast<std::size_t>(e.Piece_No4);
  const double Wa = e.Tate ? e.Tate_WA[k] : e.W2, Wb = e.Tate ? e.Tate_WB[k] : e.W1;
  const double T2 = e.Soto_Tyoku2, T1 = e.Soto_Tyoku1, U1 = e.Uchi_Tyoku1, U2 = e.Uchi_Tyoku2;
  const double Ro = e.Soto_R, Ri = e.Uchi_R;
  const double top = e.F_A + Wa;
  const std::string& first_cut = T2 > 0 ? C(0) : C(2);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, top + (first_cut == None ? HazeSiro_S : 0)});
  Edge_Angle1 = Edge_Angle2 = 180;
  if (T2 > 0) Haze_Edge(T2, 0, C(0), C(1), Seam_S, T2);
  // An arc of radius 0 has no length: the corner is square and nothing is drawn for it.
  if (Ro > 0) Haze_Arc(0, -Ro, Ro, -Ro, C(2), C(3), "3", 90, 0);
  if (T1 > 0) Haze_Edge(0, -T1, C(4), C(5), Seam_S, T1);
  Setu_Edge_Uchi(270, Dev4.SetuNo_B, Seam_S, 0, 0, e.Setu_Cut11, e.Setu_Cut12, Wb, 0, -1);
  if (U1 > 0) Haze_Edge(0, U1, C(6), C(7), Seam_S_In, U1);
  if (Ri > 0) {
    ArcHaze_Uchi = -1;
    Haze_Arc(-Ri, 0, -Ri, Ri, C(8), C(9), "2", 0, 90);
    ArcHaze_Uchi = 0;
  }
  if (U2 > 0) Haze_Edge(-U2, 0, C(10), C(11), Seam_S_In, U2);
  Setu_Edge_Uchi(180, Dev4.SetuNo_A, Seam_S, 0, 0, e.Setu_Cut21, e.Setu_Cut22, Wa, -1, 0);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  const double TA = Dev4.Tyoku_A, TB = Dev4.Tyoku_B;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, top});
  if (T2 > 0) Kei_Move(T2, 0);
  if (Ro > 0) Arc_Edge(0, -Ro, Ro, -Ro, "3");
  if (T1 > 0) Kei_Move(0, -T1);
  Kei_End_Straight(-Wb, -TB);
  if (U1 > 0) Kei_Move(0, U1);
  if (Ri > 0) Arc_Edge(-Ri, 0, -Ri, Ri, "2");
  if (U2 > 0) Kei_Move(-U2, 0);
  Kei_Move(0, Wa);
  Kei_Line(0, -Wa);
  Kei_Move(-TA, 0);
  Kei_Move(0, Wa);
  Kei_Move(TA, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Blank_Add(1);
  Ori_Blank_Add(1);

  std::vector<std::pair<double, double>> inc;
  if (T2 > 0) inc.emplace_back(T2, 0);
  inc.emplace_back(Ro, -Ro);
  if (T1 > 0) inc.emplace_back(0, -T1);
  inc.emplace_back(-Wb, 0);
  if (U1 > 0) inc.emplace_back(0, U1);
  inc.emplace_back(-Ri, Ri);
  if (U2 > 0) inc.emplace_back(-U2, 0);
  inc.emplace_back(0, Wa);
  const double polygon = Dev4_Polygon_Area(inc);
  const double outer = Dev4_Segment_Area(Ro, 90, Ro, Ro), inner = Dev4_Segment_Area(Ri, 90, Ri, Ri);
  Plate_Area(e.Piece_No4) = outer + polygon + (TB * Wb + TA * Wa) / 1000000 - inner;
}

// ---- The side plates.

void KoubaiErubo_TumaIta(const Koubai_Erubo& e, bool soto, double p, double q, double r, double s) {
  using namespace drain_slope_sloped_elbow;
  Dev4.HazeCut_W = Mimi_Set[2] == 2 ? Slope : Square;
  const std::string& W = Dev4.HazeCut_W;
  Edge_CutKind_Clear4();
  if (r > 0) {
    C(0) = W, C(1) = Tuma_Cut_Skew;
  } else if (r < 0) {
    C(0) = Tuma_Cut_Skew, C(1) = W;
  } else {
    C(0) = C(1) = None;
  }
  const double b = e.Rise2;
  if (b > 0) {
    C(2) = Tuma_Cut_Skew, C(3) = W;
  } else if (b < 0) {
    C(2) = W, C(3) = Tuma_Cut_Skew;
  } else {
    C(2) = C(3) = None;
  }
  Edge_Angle1 = Edge_Angle2 = 180;
  // Laid with its length along y and its height along x: the top edge shifts by -r over the length, the
  // bottom edge by the bottom plate's rise.
  Strip_Plate st;
  st.Plate = soto ? 3 : 4;
  st.Seam = soto ? Tuma_Seam_Double : Tuma_Seam_Inner;
  st.Left = {{{-r, s}}, C(0), C(1)};
  st.Right = {{{-b, s}}, C(2), C(3)};
  st.End2 = {Dev4.SetuNo_A, q, Dev4.Tyoku_A, C(1), C(2), !soto, -1, -1, Tuma_Seam_Double};
  st.End1 = {Dev4.SetuNo_B, p, Dev4.Tyoku_B, C(3), C(0), !soto, -1, -1, Tuma_Seam_Double};
  st.Start_X = r > 0 ? r : 0;
  st.Offset_X = r > 0 ? r : r == 0 ? (soto ? HazeSiro_W : UchiHazeSiro_W) : 0;
  Strip_Write(st);
}

void KoubaiErubo_TumaIta_Soto(const Koubai_Erubo& e, double L1, double L2, double& result1, double& result2) {
  using namespace drain_slope_sloped_elbow;
  const int16_t code = e.Muki;
  const double L = code == 1 || code == 3 ? e.Tate_SotoLen[2] : e.Tate_SotoLen[1];
  const auto n = static_cast<std::size_t>(code <= 3 ? std::floor(L / 80) + 1 : 1);
  const double N1 = e.Leg1_Net, N2 = e.Leg2_Net;
  // The plan points of edge k (1 the top plate's, 2 the bottom plate's), i = 1 at end 2 to n + 1 at end 1.
  std::array<std::vector<Zigzag_Point3>, 3> edge;
  std::array<double, 3> d{};
  for (std::size_t k : {1, 2}) {
    const double R = e.Tate_SotoR[k], T2 = e.Tate_SotoTyoku2[k], T1 = e.Tate_SotoTyoku1[k], A = e.Tate_SotoArc[k];
    d[k] = e.Tate_SotoLen[k] / static_cast<double>(n);
    edge[k].resize(n + 2);
    for (std::size_t i = 1; i <= n + 1; ++i) {
      const double t = static_cast<double>(i - 1) * d[k];
      Zigzag_Point3& pt = edge[k][i];
      if (i == n + 1) {
        pt = {N2 + e.Tate_WB[k], 0, 0};
      } else if (t == 0 || t <= T2) {
        pt = {t, N1 + e.Tate_WA[k], 0};
      } else if (t <= T2 + A) {
        const double phi = Arc_Deg(t - T2, R);
        pt = {T2 + Mul_Sin(R, phi), T1 + Mul_Cos(R, phi), 0};
      } else {
        pt = {N2 + e.Tate_WB[k], T1 - (t - T2 - A), 0};
      }
    }
  }
  // Heights on one vertical axis: the top edge at end 1 at 0, the bottom edge there at H1.
  const double th1 = Atn_Deg(e.Rise1, L1), th2 = Atn_Deg(e.Rise2, L2);
  for (std::size_t i = 1; i <= n + 1; ++i) {
    const double back = static_cast<double>(n + 1 - i);
    edge[1][i].z = i == n + 1 ? 0 : i == 1 ? -e.Rise1 : -Mul_Tan(back * d[1], th1);
    edge[2][i].z = i == n + 1 ? e.H1 : i == 1 ? e.H1 - e.Rise2 : e.H1 - Mul_Tan(back * d[2], th2);
  }
  // Laid from end 1: chains P (top) and Q (bottom) numbered from end 1. The edge segments are their path
  // lengths along the slope, not the chords of the arc.
  std::vector<Zigzag_Point3> P, Q;
  for (std::size_t i = n + 1; i >= 1; --i) {
    P.push_back(edge[1][i]);
    Q.push_back(edge[2][i]);
  }
  Zigzag_Lengths len = Zigzag_Lengths_Of(P, Q);
  len.P_Seg.assign(n, Div_Cos(d[1], std::fabs(th1)));
  len.Q_Seg.assign(n, Div_Cos(d[2], std::fabs(th2)));
  const auto [TP, BQ] = Zigzag_Unfold(len);
  const Zigzag_Point T1p = TP[n], B1p = BQ[n];  // the developed corners of end 2

  Dev4.HazeCut_W = Mimi_Set[2] == 2 || Mimi_Set[2] == 3 ? Slope : Square;
  const std::string& W = Dev4.HazeCut_W;
  Edge_CutKind_Clear4();
  C(0) = e.Rise1 != 0 || code >= 2 ? W : Square;
  C(1) = W;
  C(2) = W;
  C(3) = e.Rise2 != 0 || code >= 2 ? W : Square;

  const double th = Atn_Deg(std::fabs(T1p.y - B1p.y), std::fabs(T1p.x - B1p.x));
  const double signed_th = T1p.y < B1p.y ? th : T1p.y > B1p.y ? -th : 0;
  const double TA = Dev4.Tyoku_A;
  result1 = std::fabs(Mul_Sin(TA, signed_th));
  result2 = T1p.x;
  const double x0 = T1p.x >= 0 ? 0 : std::fabs(T1p.x) + Mul_Sin(TA, th) + Mul_Sin(FG_Siro[1].FG_Kaesi, th);

  Edge_Angle1 = Edge_Angle2 = 180;
  Strip_Plate st;
  st.Plate = 3;
  st.Seam = Tuma_Seam_Double;
  for (std::size_t k = 0; k < n; ++k) {
    st.Left.Steps.emplace_back(TP[k + 1].x - TP[k].x, TP[k + 1].y - TP[k].y);
    st.Right.Steps.emplace_back(BQ[k + 1].x - BQ[k].x, BQ[k + 1].y - BQ[k].y);
  }
  st.Left.Cut_Start = st.Left.Cut_End = Square;
  st.Right.Cut_Start = st.Right.Cut_End = Square;
  st.End2 = {Dev4.SetuNo_A, e.Tate_SotoH2, TA, C(1), C(2)};
  st.End1 = {Dev4.SetuNo_B, e.Tate_SotoH1, Dev4.Tyoku_B, C(3), C(0)};
  st.End2_Angle = signed_th;
  st.Start_X = st.Offset_X = x0;
  Strip_Write(st);
}

// ---- The entries.

namespace drain_slope_sloped_elbow {
namespace {

void Develop(const Size_View& sizes, bool tate) {
  // The folded plates' arcs end on their own developed points, so each outline closes.
  const Arcs_Through through;
  Dev4_Start(sizes, true);
  Piece_SetuEnds_Clear();
  Koubai_Erubo e = Koubai_Erubo_Values(sizes, tate);
  std::array<double, 3> dir{}, px{}, py{};
  for (int16_t k : {1, 2}) {
    Koubai_Erubo_Plate_Set(e, k);
    const auto ki = static_cast<std::size_t>(k);
    if ((!tate && k == 1) || e.Piece_Koubai != 0) {
      KoubaiErubo_OriIta(e, dir[ki], px[ki], py[ki]);
    } else {
      KoubaiErubo_HiraIta(e);
    }
  }
  double r1 = 0, r2 = 0;
  if (!tate) {
    KoubaiErubo_TumaIta(e, true, e.TumaH_Soto1, e.TumaH_Soto2, e.Koubai_Soto1, e.Soto_Len);
  } else {
    KoubaiErubo_TumaIta_Soto(e, e.Tate_SotoLen[1], e.Tate_SotoLen[2], r1, r2);
  }
  KoubaiErubo_TumaIta(e, false, e.TumaH_Uchi1, e.TumaH_Uchi2, e.Koubai_Uchi1, e.Uchi_Len);
  // The part's end mark takes one place of the outline and leaves the count on it for the run's close.
  double at = Outline_Cnt;
  Stream_Put(Outline_List, at, {Op::List_End});
  const Dev4_State& d = Dev4;
  if (!tate) {
    Making_KoubaiErubo(sizes, e.Leg2_Net, e.Soto_Len, e.Uchi_Len, d.Tyoku_A, d.Tyoku_B, e.Hashi_Len2, e.Hashi_Len1,
                       e.TumaH_Soto2, e.TumaH_Soto1, e.TumaH_Uchi2, e.TumaH_Uchi1, e.Koubai_Soto1, e.Koubai_Uchi1,
                       dir[1], dir[2], px[1], py[1], px[2], py[2]);
  } else {
    Making_KoubaiEruboTate(sizes, e.Leg2_Net, d.Tyoku_A, d.Tyoku_B, e.Tate_WB[1], e.Tate_WB[2], e.Tate_SotoH1, dir[1],
                           dir[2], px[1], py[1], px[2], py[2], r1, r2);
  }
}

}  // namespace
}  // namespace drain_slope_sloped_elbow

void Tenkai_EruboK(const Size_View& sizes) {
  using namespace drain_slope_sloped_elbow;
  Develop(sizes, false);
}

void Tenkai_EruboK_Tate(const Size_View& sizes) {
  using namespace drain_slope_sloped_elbow;
  Develop(sizes, true);
}

void Register_Tenkai_EruboK() {
  Register_Tenkai("Tenkai_KoubaiErubo_Yoko", [](Tenkai_Args& a) { Tenkai_EruboK(a.Sizes); });
  Register_Tenkai("Tenkai_KoubaiErubo_Tate", [](Tenkai_Args& a) { Tenkai_EruboK_Tate(a.Sizes); });
}

}  // namespace mrx6
