#include "mrx6/development/s90/s90.h"

#include <cmath>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/s90/marking_texts.h"
#include "mrx6/development/s90/area.h"
#include "mrx6/development/s90/state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

S90_Module S90_M;

void Reset_Tenkai_S90_State() { S90_M = S90_Module{}; }

namespace {

const std::string Seam_S = "ﾊｾﾞｼﾝｸﾞﾙ", Seam_W = "ﾊｾﾞﾀﾞﾌﾞﾙ";

// A lower bound of a bend: a radius above it is reduced to it, one equal to it stays as entered.
double Limit(double r, double limit) { return r <= limit ? r : limit; }

// The circular segment between a quarter arc of radius r and its chord, in m² to 5 decimals.
double Quarter_Segment(double r) { return Round_Off(Segment_Area(r, 90, r, r) / 1000000, -5); }

void Plate_Lists_Start(double kei_x) {
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, kei_x, 0});
  Edge_Angle1 = Edge_Angle2 = 180;
}

}  // namespace

// Element 0 stays unread, as the area routine takes its increments from element 1.
void S90_Area_Clear() {
  S90_M.S90_AreaDX.assign(1, 0);
  S90_M.S90_AreaDY.assign(1, 0);
  S90_M.S90_AreaN = 0;
}
void S90_Area_Add(double dx, double dy) {
  S90_M.S90_AreaDX.push_back(dx);
  S90_M.S90_AreaDY.push_back(dy);
  ++S90_M.S90_AreaN;
}
double S90_Area_Polygon() { return Polygon_Area(S90_M.S90_AreaDY, S90_M.S90_AreaDX, S90_M.S90_AreaN) / 1000000; }

void S90_Work_Values() {
  S90_Module& m = S90_M;
  m.S90_F1Net = m.S90_F1 - m.S90_T1;
  m.S90_F2Net = m.S90_F2 - m.S90_T2;
  m.S90_Rad1 = Limit(m.S90_R1, m.S90_F1Net);
  m.S90_Rad2 = Limit(m.S90_R2, m.S90_F1Net + Min_Of(m.S90_W1, m.S90_W3));
  m.S90_Rad3 = Limit(m.S90_R3, m.S90_F2Net);
  m.S90_Rad4 = Limit(m.S90_R4, m.S90_F2Net + Min_Of(m.S90_W2, m.S90_W3));
  m.S90_Shift1 = m.S90_Rad1 + m.S90_W1 - m.S90_Rad2;
  m.S90_Leg1In = m.S90_F1Net - m.S90_Rad1;
  m.S90_Leg1Out = m.S90_F1Net + m.S90_W3 - m.S90_Rad2;
  m.S90_Extra1 = m.S90_W1 >= m.S90_W3 ? 0 : m.S90_Leg1Out - m.S90_Leg1In;
  m.S90_Shift2 = m.S90_Rad3 + m.S90_W2 - m.S90_Rad4;
  m.S90_Leg2In = m.S90_F2Net - m.S90_Rad3;
  m.S90_Leg2Out = m.S90_F2Net + m.S90_W3 - m.S90_Rad4;
  m.S90_Extra2 = m.S90_W2 >= m.S90_W3 ? 0 : m.S90_Leg2Out - m.S90_Leg2In;
  m.S90_Mid = m.S90_L2 - m.S90_Rad1 - m.S90_Rad3;
  m.S90_MidA = m.S90_Mid + m.S90_Shift1;
  m.S90_MidB = m.S90_Mid + m.S90_Shift2;
  // A difference within rounding of 0 is none, as the flat plate's straights of 0 are.
  constexpr double eps = 1e-9;
  const auto part = [](double v) { return v > eps ? v : 0.0; };
  const double ex1 = m.S90_W1 < m.S90_W3 ? m.S90_Extra1 : m.S90_Leg1Out - m.S90_Leg1In;
  const double ex2 = m.S90_W2 < m.S90_W3 ? m.S90_Extra2 : m.S90_Leg2Out - m.S90_Leg2In;
  m.S90_ExA1 = part(ex1), m.S90_ExB1 = part(-ex1);
  m.S90_ShA1 = part(m.S90_Shift1), m.S90_ShB1 = part(-m.S90_Shift1);
  m.S90_ShB2 = part(m.S90_Shift2), m.S90_ShA2 = part(-m.S90_Shift2);
  m.S90_ExB2 = part(ex2), m.S90_ExA2 = part(-ex2);
  m.S90_Leg1 = m.S90_Leg1In - m.S90_ExB1;
  m.S90_Leg2 = m.S90_Leg2In - m.S90_ExA2;
  m.S90_MidC = m.S90_Mid - m.S90_ShB1 - m.S90_ShA2;
  m.S90_Arc1 = Arc_Len(m.S90_Rad1, 90);
  m.S90_Arc2 = Arc_Len(m.S90_Rad2, 90);
  m.S90_Arc3 = Arc_Len(m.S90_Rad3, 90);
  m.S90_Arc4 = Arc_Len(m.S90_Rad4, 90);
  m.S90_SideA = m.S90_Leg1Out + m.S90_Arc2 + m.S90_MidA + m.S90_Arc3 + m.S90_Leg2In;
  m.S90_SideB = m.S90_Leg1In + m.S90_Arc1 + m.S90_MidB + m.S90_Arc4 + m.S90_Leg2Out;
  const double up = m.S90_TopUp, down = m.S90_BotUp;
  m.S90_SideA_TopHyp = std::sqrt(m.S90_SideA * m.S90_SideA + up * up);
  m.S90_SideA_BotHyp = std::sqrt(m.S90_SideA * m.S90_SideA + down * down);
  m.S90_SideB_TopHyp = std::sqrt(m.S90_SideB * m.S90_SideB + up * up);
  m.S90_SideB_BotHyp = std::sqrt(m.S90_SideB * m.S90_SideB + down * down);
  m.S90_SlopeA_Top = Atn_Deg(up, m.S90_SideA);
  m.S90_SlopeA_Bot = Atn_Deg(down, m.S90_SideA);
  m.S90_SlopeB_Top = Atn_Deg(up, m.S90_SideB);
  m.S90_SlopeB_Bot = Atn_Deg(down, m.S90_SideB);
}

// The two parts of a bend's zone, each taking the half less what lies before (a) or after (b) the arc on
// the outer side; a part below 30 becomes 30 and the other takes the rest, the first part's rule first.
static void Zone_Parts(double zone, double a_less, double b_less, double& a, double& b) {
  a = zone / 2 - a_less;
  b = zone / 2 - b_less;
  if (a < 30) {
    a = 30;
    b = zone - 30 - b_less - a_less;
  }
  if (b < 30) {
    b = 30;
    a = zone - 30 - a_less - b_less;
  }
}

void S90_Zones() {
  S90_Module& m = S90_M;
  // The zone is the stretch of the outer side that faces the inner arc: the arc with what lies beside it
  // on the outer side only.
  m.S90_Zone1 = m.S90_Arc2 + m.S90_ExA1 + m.S90_ShA1;
  Zone_Parts(m.S90_Zone1, m.S90_ExA1, m.S90_ShA1, m.S90_Part1A, m.S90_Part1B);
  m.S90_Zone2 = m.S90_Arc4 + m.S90_ExB2 + m.S90_ShB2;
  Zone_Parts(m.S90_Zone2, m.S90_ShB2, m.S90_ExB2, m.S90_Part2A, m.S90_Part2B);
}

void S90_Rise_Check() {
  const S90_Module& m = S90_M;
  constexpr double eps = 1e-9;
  // A side that has more than the other beside a bend lays it out on its own, so every size of the plan
  // has its layout but one: outer radii so large that the two bends' arcs overlap along the middle run.
  if (m.S90_MidC < -eps) throw Tenkai_Error(Tenkai_Msg::Sizes_Not_Developable, Development_Item().shape);
  // Both parts of an outer arc are at least 30 long once the arc is; a shorter arc leaves one part with
  // no length or a negative one, whose points would run back along the arc.
  S90_Zones();
  S90_Module& w = S90_M;
  if (w.S90_Part1A <= eps || w.S90_Part1B <= eps) {
    throw Tenkai_Error(Tenkai_Msg::S90_Rise_Arc, Development_Item().shape, 1, Round_Off(m.S90_Arc2, -3));
  }
  if (w.S90_Part2A <= eps || w.S90_Part2B <= eps) {
    throw Tenkai_Error(Tenkai_Msg::S90_Rise_Arc, Development_Item().shape, 2, Round_Off(m.S90_Arc4, -3));
  }
}

void Tenkai_S90(const Size_View& s) {
  Tenkai_ItemSetup(s);
  Reset_Tenkai_S90_State();
  S90_Module& m = S90_M;
  m.S90_W1 = s.W1, m.S90_H1 = s.H1, m.S90_W2 = s.W2, m.S90_H2 = s.H2;
  m.S90_W3 = s.W3, m.S90_F1 = s.F1, m.S90_F2 = s.F2;
  m.S90_L1 = s.L1, m.S90_L2 = s.L2;
  m.S90_R1 = s.R1, m.S90_R2 = s.R2, m.S90_R3 = s.R3, m.S90_R4 = s.R4;
  m.S90_T1 = TyokuSun_W1, m.S90_T2 = TyokuSun_W2;
  m.S90_End1 = 1, m.S90_End2 = 2;
  m.S90_TopUp = s.Tenchi_Top, m.S90_BotUp = s.Tenchi_Bottom;
  S90_Work_Values();
  if (m.S90_TopUp != 0 || m.S90_BotUp != 0) S90_Rise_Check();

  for (int16_t k = 1; k <= 2; ++k) {
    m.S90_PlateNo = k;
    m.S90_Rise = k == 1 ? m.S90_TopUp : m.S90_BotUp;
    if (m.S90_Rise == 0) {
      Tenkai_S90_FlatPlate(k);
    } else {
      Tenkai_S90_RisePlate(k, m.S90_Rise);
    }
  }
  for (int16_t j = 1; j <= 2; ++j) {
    m.S90_SideLen = j == 1 ? m.S90_SideA : m.S90_SideB;
    m.S90_SideTopHyp = j == 1 ? m.S90_SideA_TopHyp : m.S90_SideB_TopHyp;
    m.S90_SideBotHyp = j == 1 ? m.S90_SideA_BotHyp : m.S90_SideB_BotHyp;
    Tenkai_S90_SidePlate(j);
  }
  Making_S90(s);
}

void Tenkai_S90_FlatPlate(double plate) {
  S90_Module& m = S90_M;
  const int16_t k = static_cast<int16_t>(plate);
  const double R1 = m.S90_Rad1, R2 = m.S90_Rad2, R3 = m.S90_Rad3, R4 = m.S90_Rad4;
  const double W1 = m.S90_W1, W2 = m.S90_W2;
  m.S90_Corner1 = m.S90_Corner2 = 0;
  Plate_Lists_Start(HazeSiro_S);

  // The twelve edges clockwise from the end-1 corner of side A: (kind, vector, centre, direction).
  struct Edge {
    char kind;  // 'L' straight, 'A' arc, '2' / '1' connection end 2 / 1
    double dx, dy, cx, cy;
    const char* dir;
    double a1, a2;
  };
  const Edge edges[] = {
      {'L', 0, m.S90_Leg1Out, 0, 0, "", 0, 0},
      {'A', R2, R2, R2, 0, "3", 180, 90},
      {'L', m.S90_MidA, 0, 0, 0, "", 0, 0},
      {'A', R3, R3, 0, R3, "2", 270, 360},
      {'L', 0, m.S90_Leg2In, 0, 0, "", 0, 0},
      {'2', W2, 0, 0, 0, "", 0, 0},
      {'L', 0, -m.S90_Leg2Out, 0, 0, "", 0, 0},
      {'A', -R4, -R4, -R4, 0, "3", 360, 270},
      {'L', -m.S90_MidB, 0, 0, 0, "", 0, 0},
      {'A', -R1, -R1, 0, -R1, "2", 90, 180},
      {'L', 0, -m.S90_Leg1In, 0, 0, "", 0, 0},
      {'1', -W1, 0, 0, 0, "", 0, 0},
  };
  // A straight whose working value is 0 or less is left out, and an arc of radius 0.
  const double straights[] = {m.S90_Leg1Out, m.S90_MidA, m.S90_Leg2In, m.S90_Leg2Out, m.S90_MidB, m.S90_Leg1In};
  const double radii[] = {R2, R3, R4, R1};
  int si = 0, ri = 0;
  bool keep[12];
  for (int i = 0; i < 12; ++i) {
    const char kind = edges[i].kind;
    keep[i] = kind == 'L' ? straights[si++] > 0 : kind == 'A' ? radii[ri++] > 0 : true;
  }

  S90_Area_Clear();
  for (int i = 0; i < 12; ++i) {
    if (!keep[i]) continue;
    const Edge& e = edges[i];
    if (e.kind == 'L') {
      Haze_Edge(e.dx, e.dy, Tuma_Cut_None, Tuma_Cut_None, Seam_S, std::hypot(e.dx, e.dy));
    } else if (e.kind == 'A') {
      Haze_Arc(e.cx, e.cy, e.dx, e.dy, Tuma_Cut_None, Tuma_Cut_None, e.dir, e.a1, e.a2);
    } else if (e.kind == '2') {
      Setu_Edge(90, m.S90_End2, Seam_S, m.S90_Corner1, m.S90_Corner2, Tuma_Cut_None, Tuma_Cut_None, W2);
    } else {
      Setu_Edge(270, m.S90_End1, Seam_S, 0, 0, Tuma_Cut_None, Tuma_Cut_None, W1);
    }
    S90_Area_Add(e.dx, e.dy);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The net outline again without allowances, and beyond each end its line and the flange margin.
  for (int i = 0; i < 12; ++i) {
    if (!keep[i]) continue;
    const Edge& e = edges[i];
    if (e.kind == 'L') {
      Kei_Move(e.dx, e.dy);
    } else if (e.kind == 'A') {
      Arc_Edge(e.cx, e.cy, e.dx, e.dy, e.dir);
    } else if (e.kind == '2') {
      Kei_End_Box(W2, 1, 0, FG_Siro[2].FG_W, 0, 1);
    } else {
      Kei_End_Box(W1, -1, 0, FG_Siro[1].FG_W, 0, -1);
    }
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();

  // Convex corners (the outer arcs) add their segments to the chord polygon, concave ones take theirs off.
  m.S90_AreaPoly = S90_Area_Polygon();
  m.S90_AreaStraight = (m.S90_T2 * W2 + m.S90_T1 * W1) / 1000000;
  m.S90_AreaSlot = k;
  Kind_Now[8 + k] = m.S90_AreaPoly + m.S90_AreaStraight + Quarter_Segment(R2) + Quarter_Segment(R4) -
                    Quarter_Segment(R1) - Quarter_Segment(R3);
}

void Tenkai_S90_SidePlate(double side) {
  S90_Module& m = S90_M;
  const int16_t j = static_cast<int16_t>(side);
  const double dT = -m.S90_TopUp, dB = m.S90_BotUp;
  const double L = m.S90_SideLen, H1 = m.S90_H1, H2 = m.S90_H2;
  m.S90_SideCut = Mimi_Set[1] == 2 || Mimi_Set[1] == 3 ? "ハゼ勾配カット" : "ハゼ直角カット";
  auto& C = m.S90_Cut;
  C[1] = C[2] = dT != 0 ? m.S90_SideCut : Tuma_Cut_None;
  C[3] = C[4] = dB != 0 ? m.S90_SideCut : Tuma_Cut_None;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Edge_Angle1 = Edge_Angle2 = 180;
  Haze_Edge(dT, L, C[1], C[2], Seam_W, m.S90_SideTopHyp);
  m.S90_Corner1 = dT > 0 ? Vec_Deg(L, std::fabs(dT)) : 0;
  m.S90_Corner2 = dB > 0 ? Vec_Deg(L, std::fabs(dB)) : 0;
  Setu_Edge(90, m.S90_End2, Seam_W, m.S90_Corner1, m.S90_Corner2, C[2], C[3], H2);
  Haze_Edge(dB, -L, C[3], C[4], Seam_W, m.S90_SideBotHyp);
  m.S90_Corner1 = dB < 0 ? Vec_Deg(L, std::fabs(dB)) : 0;
  m.S90_Corner2 = dT < 0 ? Vec_Deg(L, std::fabs(dT)) : 0;
  Setu_Edge(270, m.S90_End1, Seam_W, m.S90_Corner1, m.S90_Corner2, C[4], C[1], H1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, C[1] == Tuma_Cut_None ? HazeSiro_W : 0, 0});
  Kei_Move(dT, L);
  Kei_End_Box(H2, 1, 0, FG_Siro[2].FG_W, 0, 1);
  Kei_Move(dB, -L);
  Kei_End_Box(H1, -1, 0, FG_Siro[1].FG_W, 0, -1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();

  // The polygon as appended: it is the plate only when H2 = H1 + 天板UP − 地板UP, which the check keeps.
  S90_Area_Clear();
  S90_Area_Add(dT, L);
  S90_Area_Add(H2, 0);
  S90_Area_Add(dB, -L);
  S90_Area_Add(-H1, 0);
  m.S90_AreaPoly = S90_Area_Polygon();
  m.S90_AreaStraight = (m.S90_T2 * H2 + m.S90_T1 * H1) / 1000000;
  m.S90_AreaSlot = static_cast<int16_t>(j + 2);
  Kind_Now[8 + m.S90_AreaSlot] = m.S90_AreaPoly + m.S90_AreaStraight;
}

void Register_Tenkai_S90() {
  Register_Tenkai("Tenkai_S90", [](Tenkai_Args& a) { Tenkai_S90(a.Sizes); });
}

}  // namespace mrx6
