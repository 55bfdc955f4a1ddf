/*
 * Draws the flat plate of an S pipe by walking the same closed path three times: as the outline
 * with seams, as the plate's lines without allowances, and as a list of edge vectors for the area.
 * Each walk branches on the shape, since the straights, arcs and diagonals that make up a side
 * differ between the variants. The curve is read from SKan_M and the results are appended to the
 * shared streams, so the curve and the cut kinds must be ready before the call. Vectors are stored
 * as seen going from end 1 to end 2, and side B negates them because it is walked downwards.
 */
#include "mrx6/development/s_pipe/plate.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {
namespace skan_plate_detail {

const std::string Seam_S = "ﾊｾﾞｼﾝｸﾞﾙ";

void Seam(double dx, double dy, const std::string& s, const std::string& e, double len) {
  Haze_Edge(dx, dy, s, e, Seam_S, len);
}
// A straight next to a connection end: seamed, or plain where the end is too short for a seam.
void End_Straight(bool short_end, double dx, double dy, const std::string& s, const std::string& e, double len) {
  if (short_end) {
    Outline_Add(dx, dy, 0);
  } else {
    Seam(dx, dy, s, e, len);
  }
}
void Arc(double cx, double cy, double dx, double dy, const std::string& s, const std::string& e, const char* turn,
         double angle) {
  Haze_Arc(cx, cy, dx, dy, s, e, turn, 0.0, angle);
}
void Angles(double a, double b) {
  Edge_Angle1 = a;
  Edge_Angle2 = b;
}
// The diagonal's direction measured from the y axis.
double V(const SKan_Diag& d) { return Vec_Deg(d.DY, d.DX); }

// A radius of 0 means there is no arc and adds nothing. The chord is taken by its absolute
// components, so the side and direction of the bend do not change the size of the segment; the
// caller decides whether to add or subtract it.
double Seg(const SKan_Arc& a) {
  return a.R > 0 ? Segment_Area(a.R, a.Ang, std::fabs(a.DX), std::fabs(a.DY)) : 0;
}

}  // namespace skan_plate_detail

void SKan_Plate_HiraR(const Size_View& s, int16_t ribCount, int16_t plateNo) {
  using namespace skan_plate_detail;
  SKan_Module& m = SKan_M;
  const std::string& shape = Tenkai_Shape;
  const bool R_kind = shape == "S管_R" || shape == "S管_R_中直";
  const bool In = shape == "S管_内角", Sq = shape == "S管_両角", Drum = shape == "S管_ﾀｲｺ";
  // An unknown shape is refused before anything is written to a stream, so no half-drawn piece is
  // left behind by this check.
  if (!R_kind && !In && !Sq && !Drum) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "SKan_Plate " + shape);
  }
  const double W1 = s.W1, W2 = s.W2, R1 = s.R1, R3 = s.R3;
  const double S1 = m.SKan_S1, S2 = m.SKan_S2, T1 = m.Piece_TyokuSun1, T2 = m.Piece_TyokuSun2;
  const SKan_Arc &A1 = m.SKan_ArcA1, &A2 = m.SKan_ArcA2, &B1 = m.SKan_ArcB1, &B2 = m.SKan_ArcB2;
  const SKan_Diag &DA = m.SKan_DiagA, &DB = m.SKan_DiagB;
  const double IA1 = m.SKan_InA1, IB2 = m.SKan_InB2;
  const double KA1 = m.SKan_KakuA1, KA2 = m.SKan_KakuA2, KB1 = m.SKan_KakuB1, KB2 = m.SKan_KakuB2;
  // Cut kinds in the order of the outline walk: 1 to 6 belong to side A going up, 7 to 12 to side
  // B going down, in pairs for the start and end of a stretch.
  const auto& E = m.Edge_CutKind;
  const bool Short1 = Corner_RightCut_S[1] == -1, Short2 = Corner_RightCut_S[2] == -1;
  const double HS = HazeSiro_S;
  // Used at joints inside a side, where an arc and a diagonal run into each other and no corner is
  // cut.
  const std::string& K = Tuma_Cut_None;

  const Arcs_Through through;
  // ---- Outline.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Edge_Angle1 = 180;
  // The angles are shared state, so they are set ahead of the seams. Without a second bend the
  // diagonal meets the end straight at a corner: a diagonal with equal positive DX and DY lies 45
  // degrees from the y axis and gives 180 - 45 = 135.
  if (R3 > 0 || Drum) {
    Edge_Angle2 = 180;
  } else if (R3 == 0) {
    Edge_Angle2 = 180 - V(DA);
  }

  // Side A, up from end 1.
  if (R_kind) {
    if (S1 > 0) Seam(0, S1, E[1], E[2], S1);
    Arc(A1.CX, A1.CY, A1.DX, A1.DY, E[3], K, "3", A1.Ang);
    if (DA.Len > 0) {
      // With a second bend the diagonal ends in an arc and stays uncut there; with R3 at 0 it ends
      // at the corner itself and takes the cut kind E[4] that the arc would have carried.
      if (R3 > 0) {
        Seam(DA.DX, DA.DY, K, K, DA.Len);
      } else if (R3 == 0) {
        Seam(DA.DX, DA.DY, K, E[4], DA.Len);
      }
    }
    // The second bend curves against the first, hence the negated centre x and the turn "2" in
    // place of "3". Side B keeps the same pairing with its signs reversed.
    if (R3 > 0) Arc(-A2.CX, A2.CY, A2.DX, A2.DY, K, E[4], "2", A2.Ang);
    if (S2 > 0) End_Straight(Short2, 0, S2, E[5], E[6], S2);
  } else if (In) {
    if (IA1 > 0) Seam(0, IA1, E[1], E[2], IA1);
    // The arc leaves a vertical straight, so its centre lies level with its start, R to the side.
    Arc(A1.R, 0, A1.DX, A1.DY, E[3], K, "3", A1.Ang);
    Angles(180, 180 - V(DA));
    Seam(DA.DX, DA.DY, K, E[4], DA.Len);
    if (S2 > 0) {
      // The corner angle passes from the end of the diagonal to the start of the straight: with
      // the diagonal at 45 degrees it has 180 and 135, and the straight then has 135 and 180.
      Angles(180 - V(DA), 180);
      End_Straight(Short2, 0, S2, E[5], E[6], S2);
    }
  } else if (Sq) {
    if (KA1 > 0) {
      Angles(180, 180);
      if (Short1) {
        Outline_Add(0, KA1, 0);
        m.Setu_CutKind_1S = m.Setu_CutKind_1E = Tuma_Cut_Square;
      } else {
        Seam(0, KA1, E[1], E[2], KA1);
      }
    }
    Angles(180, 180 - V(DA));
    Seam(DA.DX, DA.DY, E[3], E[4], DA.Len);
    if (KA2 > 0) {
      Angles(180 - V(DA), 180);
      End_Straight(Short2, 0, KA2, E[5], E[6], KA2);
      if (Short2) m.Setu_CutKind_2S = m.Setu_CutKind_2E = Tuma_Cut_Square;
    }
  } else {
    if (S1 > 0) Seam(0, S1, E[1], E[2], S1);
    Arc(A1.CX, A1.CY, A1.DX, A1.DY, E[3], E[4], "3", A1.Ang);
    if (S2 > 0) {
      Angles(90, 180);
      End_Straight(Short2, 0, S2, E[5], E[6], S2);
    }
  }

  // End 2.
  if (Short2) m.Setu_CutKind_2S = Tuma_Cut_Square;
  Setu_Edge(90, m.Piece_EndNo[2], Seam_S, 0, Erubo_ExtB, m.Setu_CutKind_2S, m.Setu_CutKind_2E, W2);

  // Side B, down from end 2.
  if (R_kind) {
    if (S2 > 0) Seam(0, -S2, E[7], E[8], S2);
    Arc(-B2.CX, -B2.CY, -B2.DX, -B2.DY, E[9], K, "3", B2.Ang);
    if (DB.Len > 0) {
      if (R1 > 0) {
        Seam(-DB.DX, -DB.DY, K, K, DB.Len);
      } else if (R1 == 0) {
        Seam(-DB.DX, -DB.DY, K, E[10], DB.Len);
      }
    }
    if (R1 > 0) Arc(B1.CX, -B1.CY, -B1.DX, -B1.DY, K, E[10], "2", B1.Ang);
    if (S1 > 0) End_Straight(Short1, 0, -S1, E[11], E[12], S1);
  } else if (In) {
    if (IB2 > 0) Seam(0, -IB2, E[7], E[8], IB2);
    Arc(-B2.R, 0, -B2.DX, -B2.DY, E[9], K, "3", B2.Ang);
    // The absolute value gives a diagonal leaning either way the same corner: -30 and 30 both make
    // 150.
    Angles(180, 180 - std::fabs(V(DB)));
    Seam(-DB.DX, -DB.DY, K, E[10], DB.Len);
    if (S1 > 0) {
      Angles(180 - std::fabs(V(DB)), 180);
      End_Straight(Short1, 0, -S1, E[11], E[12], S1);
    }
  } else if (Sq) {
    if (KB2 > 0) {
      Angles(180, 180);
      End_Straight(Short2, 0, -KB2, E[7], E[8], KB2);
    }
    Angles(180, 180 - V(DB));
    Seam(-DB.DX, -DB.DY, E[9], E[10], DB.Len);
    if (KB1 > 0) {
      Angles(180 - V(DB), 180);
      End_Straight(Short1, 0, -KB1, E[11], E[12], KB1);
    }
  } else {
    if (S2 > 0) Seam(0, -S2, E[7], E[8], S2);
    Arc(-B2.CX, -B2.CY, -B2.DX, -B2.DY, E[9], E[10], "3", B2.Ang);
    if (S1 > 0) {
      Angles(90, 180);
      End_Straight(Short1, 0, -S1, E[11], E[12], S1);
    }
  }

  // End 1.
  if (Short1) m.Setu_CutKind_1S = Tuma_Cut_Square;
  Setu_Edge(270, m.Piece_EndNo[1], Seam_S, 0, Erubo_ExtA, m.Setu_CutKind_1S, m.Setu_CutKind_1E, W1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // ---- The plate's lines without allowances, with the boxes of the end straights beyond both ends.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, m.Setu_CutKind_1E == Tuma_Cut_None ? HS : 0, 0});
  if (!In && S1 > 0) Kei_Move(0, S1);
  if (R_kind) {
    Arc_Edge(A1.CX, A1.CY, A1.DX, A1.DY, "3");
    if (DA.Len > 0) Kei_Move(DA.DX, DA.DY);
    if (R3 > 0) Arc_Edge(-A2.CX, A2.CY, A2.DX, A2.DY, "2");
  } else if (In) {
    if (IA1 > 0) Kei_Move(0, IA1);
    Arc_Edge(A1.R, 0, A1.DX, A1.DY, "3");
    Kei_Move(DA.DX, DA.DY);
    if (S2 > 0) Kei_Move(0, S2);
  } else if (Sq) {
    Kei_Move(0, KA1);
    Kei_Move(DA.DX, DA.DY);
    if (KA2 > 0) Kei_Move(0, KA2);
  } else {
    Arc_Edge(A1.CX, A1.CY, A1.DX, A1.DY, "3");
  }
  if (!In && S2 > 0) Kei_Move(0, S2);
  // Goes across the end and back, then round the box beyond it; sign is 1 for end 2 and -1 for end
  // 1. With w 500, t 30 and sign 1 the steps are (500, 0), (-500, 0), (0, 30), (500, 0), (0, -30),
  // a net move of (500, 0), which is where the next side begins. With t 0 the box collapses onto
  // the end line.
  const auto end_box = [](double w, double t, double sign) {
    Kei_Move(sign * w, 0);
    Kei_Line(-sign * w, 0);
    const auto side = t > 0 ? Kei_Move : Kei_Line;
    side(0, sign * t);
    side(sign * w, 0);
    side(0, -sign * t);
  };
  end_box(W2, T2, 1);
  if (!In && S2 > 0) Kei_Move(0, -S2);
  if (R_kind) {
    Arc_Edge(-B2.CX, -B2.CY, -B2.DX, -B2.DY, "3");
    if (DB.Len > 0) Kei_Move(-DB.DX, -DB.DY);
    if (R1 > 0) Arc_Edge(B1.CX, -B1.CY, -B1.DX, -B1.DY, "2");
  } else if (In) {
    if (IB2 > 0) Kei_Move(0, -IB2);
    Arc_Edge(-B2.R, 0, -B2.DX, -B2.DY, "3");
    Kei_Move(-DB.DX, -DB.DY);
    if (S1 > 0) Kei_Move(0, -S1);
  } else if (Sq) {
    Kei_Move(0, -KB2);
    Kei_Move(-DB.DX, -DB.DY);
    if (KB1 > 0) Kei_Move(0, -KB1);
  } else {
    Arc_Edge(-B2.CX, -B2.CY, -B2.DX, -B2.DY, "3");
  }
  if (!In && S1 > 0) Kei_Move(0, -S1);
  end_box(W1, T1, -1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // ---- Rib lines, alternately from side A to side B and back; the fold group stays empty.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1 && R_kind) {
    // The count must stay below the size of both position lists, so lists of 20 entries take at
    // most 19 ribs. A negative count is raised to 0 first, because converted to an unsigned size
    // it would become huge.
    if (static_cast<std::size_t>(std::max<int16_t>(ribCount, 0)) >= m.SKan_RibPos1.size() ||
        static_cast<std::size_t>(std::max<int16_t>(ribCount, 0)) >= m.SKan_RibPos2.size()) {
      throw Tenkai_Error(Tenkai_Msg::List_Full, "SKan_RibPos " + std::to_string(ribCount));
    }
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, HS, 0});
    SKan_Zigzag_Ribs(m.SKan_RibPos1, m.SKan_RibPos2, ribCount);
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // ---- Area: the polygon of the chords, the outer arcs' segments added, the inner arcs' taken off, the
  // end straights as rectangles.
  std::vector<double> xs{0}, ys{0};
  // Takes edge vectors, not corner positions, so a stretch left out here must be one that has no
  // length in the outline.
  const auto edge = [&](double dx, double dy) {
    xs.push_back(dx);
    ys.push_back(dy);
  };
  if (Sq) {
    if (KA1 > 0) edge(0, KA1);
    edge(DA.DX, DA.DY);
    if (KA2 > 0) edge(0, KA2);
    edge(W2, 0);
    if (KB2 > 0) edge(0, -KB2);
    edge(-DB.DX, -DB.DY);
    if (KB1 > 0) edge(0, -KB1);
    edge(-W1, 0);
  } else {
    if (In && IA1 > 0) edge(0, IA1);
    if (!In && S1 > 0) edge(0, S1);
    edge(A1.DX, A1.DY);
    if (DA.Len > 0) edge(DA.DX, DA.DY);
    if (A2.R > 0) edge(A2.DX, A2.DY);
    if (S2 > 0) edge(0, S2);
    edge(W2, 0);
    if (In && IB2 > 0) edge(0, -IB2);
    if (!In && S2 > 0) edge(0, -S2);
    edge(-B2.DX, -B2.DY);
    if (DB.Len > 0) edge(-DB.DX, -DB.DY);
    if (B1.R > 0) edge(-B1.DX, -B1.DY);
    if (S1 > 0) edge(0, -S1);
    edge(-W1, 0);
  }
  const double poly = Polygon_Area(ys, xs, static_cast<int16_t>(xs.size() - 1));
  // Each term is divided by 1e6: an end 500 wide with a straight length of 40 adds 500 * 40 / 1e6
  // = 0.02.
  const double area = poly / 1e6 + Seg(A1) / 1e6 + Seg(B2) / 1e6 + (W1 * T1 + W2 * T2) / 1e6 - Seg(B1) / 1e6 -
                      Seg(A2) / 1e6;
  // Catches a NaN or infinity from the geometry before it can reach the stored area.
  if (!std::isfinite(area)) throw Tenkai_Error(Tenkai_Msg::Area_No_Value, Tenkai_Shape);
  Plate_Area(plateNo) = area;
}

}  // namespace mrx6
