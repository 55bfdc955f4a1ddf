// The flat top or bottom plate of an elbow piece (平ｴﾙﾎﾞ): the L-shaped plate of the elbow's plan frame,
// laid out as it stands. The outline runs clockwise from the outer corner of end A: the outer edge (outer
// straight A, the outer corner, outer straight B) with single seams, the connection edge of end B, the
// inner edge back to end A with inner seams, and the connection edge of end A. A corner is a quarter arc
// (the R kinds), a straight taper line (the taper kinds) or nothing, where the two straights meet square.
// The openings of the plate's face, the inner-shape lines with both connection strips, an empty fold group
// and the rib lines come with it; the plate's area goes to its element of the kind record.
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/elbow/plates.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

namespace {

const std::string Hira_Seam_Single = "ﾊｾﾞｼﾝｸﾞﾙ";
const std::string Hira_Seam_Inner = "ﾊｾﾞｼﾝｸﾞﾙ(内ﾊｾﾞ)";

// The outer corner is an arc for the plain and the inner taper elbow; the inner corner for the plain and
// the outer taper elbow. The other two kinds cut that corner with a straight taper line.
bool Hira_Outer_Is_R() { return Tenkai_Shape == "ｴﾙﾎﾞ" || Tenkai_Shape == "内ﾃｰﾊﾟｰｴﾙﾎﾞ"; }
bool Hira_Inner_Is_R() { return Tenkai_Shape == "ｴﾙﾎﾞ" || Tenkai_Shape == "外ﾃｰﾊﾟｰｴﾙﾎﾞ"; }

// The connection corners take the cut kinds of the edge ends they stand on: the end's straight when it
// has one, else the corner edge.
void Hira_EndA_Cuts_Copy() {
  ErCut_EndA_Out = Erubo_OutStraightA > 0 ? ErCut_OutA_S : ErCut_OutArc_S;
  ErCut_EndA_In = Erubo_InStraightA > 0 ? ErCut_InA_E : ErCut_InArc_E;
}
void Hira_EndB_Cuts_Copy() {
  ErCut_EndB_Out = Erubo_OutStraightB > 0 ? ErCut_OutB_E : ErCut_OutArc_E;
  ErCut_EndB_In = Erubo_InStraightB > 0 ? ErCut_InB_S : ErCut_InArc_S;
}

// The cuts at end A: a closed second end makes end A a seam edge met by corner cuts; an inner flange at
// end 2 or at end 1 slopes the cuts of the edges that meet that end.
void Hira_Joint_Cuts_Set(bool wraps) {
  if (wraps) {
    if (Erubo_OutStraightA > 0) {
      ErCut_OutA_S = Tuma_Cut_Corner;
    } else {
      ErCut_OutArc_S = Hira_Outer_Is_R() ? Tuma_Cut_Corner : Tuma_Cut_Slope;
    }
    if (Erubo_InStraightA > 0) {
      ErCut_InA_E = Tuma_Cut_Corner;
    } else {
      ErCut_InArc_E = Hira_Inner_Is_R() ? Tuma_Cut_Corner : Tuma_Cut_Slope;
    }
    Hira_EndA_Cuts_Copy();
  }
  if (Development_Joint(2) == Stored_In_FG) {
    (Erubo_OutStraightA > 0 ? ErCut_OutA_S : ErCut_OutArc_S) = Tuma_Cut_Slope;
    (Erubo_InStraightA > 0 ? ErCut_InA_E : ErCut_InArc_E) = Tuma_Cut_Slope;
    Hira_EndA_Cuts_Copy();
  }
  if (Development_Joint(1) == Stored_In_FG) {
    (Erubo_OutStraightB > 0 ? ErCut_OutB_E : ErCut_OutArc_E) = Tuma_Cut_Slope;
    (Erubo_InStraightB > 0 ? ErCut_InB_S : ErCut_InArc_S) = Tuma_Cut_Slope;
    Hira_EndB_Cuts_Copy();
  }
}

// The openings of the plate's face, placed from the plate corner at the connection lines of both ends.
// Seen from above, the top plate of an elbow turning right is the mirror of one turning left, so it
// measures its openings from the other reference; the bottom plate the other way round.
void Hira_Openings_Add(int16_t face, bool top) {
  for (auto& f : Kaikou_PosTable) f.fill({});
  const bool right = Muki_LR == "右";
  const int16_t ref = (top == !right) ? 1 : 2;
  const bool second_x = top ? right : Muki_LR == "左";
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  const auto fi = static_cast<std::size_t>(face);
  for (std::size_t n = 0; n < 10; ++n) {
    const Kaikou_Rec& k = Kaikou_List[fi][n];
    if (k.Kijyun == 0) break;
    Kaikou_PosTable[fi][n] = {(second_x ? k.X2 : k.X) - Erubo_StraightA, k.Y - Erubo_StraightB};
  }
  Kaikou_Outline_Pos(face, ref, 1, 0);
}

enum class Hira_EndB_Kind { Inner_Corner, Plain, Tuma_A, Tuma_B, None };

// Which edge closes end B. A branch piece whose end B runs into the branch's end plate has that plate's
// edge on its bottom plate instead of a connection edge.
Hira_EndB_Kind Hira_EndB_Kind_Get(bool top, bool wraps) {
  const bool updown = Muki_Tate == "立上げ" || Muki_Tate == "立下げ";
  if (Development_Item().shape == "２又_R-S") {
    if (Muki_Tate == "横") return Hira_EndB_Kind::Inner_Corner;
    if (updown && (Muki_LR2 == "左" || Muki_LR2 == "右")) return top ? Hira_EndB_Kind::Inner_Corner : Hira_EndB_Kind::Tuma_B;
    return Hira_EndB_Kind::None;
  }
  if (Development_Item().shape == "２又_R-R") {
    if (Muki_Tate == "横") return Hira_EndB_Kind::Inner_Corner;
    const int16_t piece = Part_Count[1];
    if (Muki_LR2 == "右") {
      if (piece == 1 && updown) return top ? Hira_EndB_Kind::Inner_Corner : Hira_EndB_Kind::Tuma_B;
      if (piece == 2) return Hira_EndB_Kind::Inner_Corner;
    } else if (Muki_LR2 == "左") {
      if (piece == 1) return Hira_EndB_Kind::Inner_Corner;
      if (piece == 2 && updown) return top ? Hira_EndB_Kind::Inner_Corner : Hira_EndB_Kind::Tuma_A;
    }
    return Hira_EndB_Kind::None;
  }
  return (wraps && TumaIta_Bunkatu != 3) ? Hira_EndB_Kind::Plain : Hira_EndB_Kind::Inner_Corner;
}

}  // namespace

void Tenkai_Erubo_Hira(const Size_View& s, int16_t& index) {
  const bool wraps = Development_Joint(2) == Stored_Close;
  const bool top = index == 1;
  const bool outer_r = Hira_Outer_Is_R(), inner_r = Hira_Inner_Is_R();
  const double W1 = s.W1, W2 = s.W2;
  const double R1 = s.R1, R2 = s.R2;
  const double TA = Erubo_TaperLegA, TB = Erubo_TaperLegB;
  const double IA = Erubo_InStraightA, IB = Erubo_InStraightB;
  const int16_t endA = Erubo_EndNo[0], endB = Erubo_EndNo[1];

  // Fail before anything is written: an end B that no rule gives an edge would leave the contour open.
  const Hira_EndB_Kind endB_kind = Hira_EndB_Kind_Get(top, wraps);
  if (endB_kind == Hira_EndB_Kind::None) {
    throw Tenkai_Error(Tenkai_Msg::Flat_Erubo_End_B, Development_Item().shape, Part_Count[1], Muki_Tate, Muki_LR2);
  }

  Hira_Joint_Cuts_Set(wraps);
  Hira_Openings_Add(top ? 1 : 2, top);

  // The outline starts on the seam line above the outer corner of end A, or on the corner itself where
  // no seam runs along the start: an inner flange at end 2, an outer taper that starts at end A, or a
  // seam cut at that corner (a dropping plate laid flat), whose strip rises from the corner as the plate
  // lines start there.
  const double h = W1 + s.F1 - Erubo_StraightB;
  const bool on_corner = Development_Joint(2) == Stored_In_FG || (!outer_r && Erubo_OutStraightA == 0) ||
                         (!wraps && ErCut_EndA_Out != Tuma_Cut_None);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, on_corner ? h : h + HazeSiro_S});

  if (outer_r) {
    Edge_Angle1 = Edge_Angle2 = 180;
  } else {
    Edge_Angle1 = 180 - Vec_Deg(Erubo_OutTaperLegB, Erubo_OutTaperLegA);
    Edge_Angle2 = 180 - Vec_Deg(Erubo_OutTaperLegA, Erubo_OutTaperLegB);
  }
  // The corners between the inner taper line and the connection edges, where no inner straight is between.
  Erubo_ExtA = Erubo_ExtB = 0;
  if (!inner_r) {
    if (TA == 0 && TB > 0) {
      Erubo_ExtA = Vec_Deg(Erubo_LegA, Erubo_LegB - TB);
    } else if (TA > 0 && TB == 0) {
      Erubo_ExtB = Vec_Deg(Erubo_LegB, Erubo_LegA - TA);
    } else if (TA == 0 && TB == 0) {
      Erubo_ExtA = Vec_Deg(Erubo_LegA, Erubo_LegB);
      Erubo_ExtB = Vec_Deg(Erubo_LegB, Erubo_LegA);
    }
  }

  // Outer edge.
  if (Erubo_OutStraightA > 0) {
    Haze_Edge(Erubo_OutStraightA, 0, ErCut_OutA_S, ErCut_OutA_E, Hira_Seam_Single, Erubo_OutStraightA);
  }
  if (outer_r) {
    if (R2 > 0) {
      Haze_Arc(0, -Erubo_Ro, Erubo_Ro, -Erubo_Ro, ErCut_OutArc_S, ErCut_OutArc_E, "3", 90.0, 0.0);
    }
  } else {
    if (wraps && W1 + s.F1 == Erubo_OutTaperLegB) ErCut_OutArc_E = Tuma_Cut_Slope;
    Haze_Edge(Erubo_OutTaperLegA, -Erubo_OutTaperLegB, ErCut_OutArc_S, ErCut_OutArc_E, Hira_Seam_Single,
              Erubo_OutTaperLen);
  }
  if (Erubo_OutStraightB > 0) {
    Haze_Edge(0, -Erubo_OutStraightB, ErCut_OutB_S, ErCut_OutB_E, Hira_Seam_Single, Erubo_OutStraightB);
  }

  // End B.
  switch (endB_kind) {
    case Hira_EndB_Kind::Inner_Corner:
    case Hira_EndB_Kind::Plain:
      if (Corner_RightCut_S[2] == -1) ErCut_EndB_In = Tuma_Cut_Square;
      if (endB_kind == Hira_EndB_Kind::Inner_Corner) {
        Setu_Edge_Uchi(270.0, endB, Hira_Seam_Single, 0.0, Erubo_ExtB, ErCut_EndB_Out, ErCut_EndB_In, W2, 0, -1);
      } else {
        Setu_Edge(270.0, endB, Hira_Seam_Single, 0.0, Erubo_ExtB, ErCut_EndB_Out, ErCut_EndB_In, W2);
      }
      break;
    // The end plate's edge runs from the outer corner, seamed with the seam, to the inner one, seamed with
    // the inner seam: each steps over its own seam's allowance, as the inner-corner edge above does.
    case Hira_EndB_Kind::Tuma_A:
      TumaIta_Edge_A(W2, Erubo_StraightB, ErCut_EndB_Out, ErCut_EndB_In, HazeSiro_S, UchiHazeSiro_S);
      break;
    case Hira_EndB_Kind::Tuma_B:
      TumaIta_Edge_B(W2, Erubo_StraightB, ErCut_EndB_Out, ErCut_EndB_In, HazeSiro_S, UchiHazeSiro_S);
      break;
    case Hira_EndB_Kind::None:
      break;
  }

  // Inner edge, from end B back to end A.
  if (inner_r) {
    Edge_Angle1 = Edge_Angle2 = R1 > 0 ? 0.0 : 90.0;
  } else {
    Edge_Angle1 = 180 - Vec_Deg(Erubo_LegB - TB, Erubo_LegA - TA);
    Edge_Angle2 = 180 - Vec_Deg(Erubo_LegA - TA, Erubo_LegB - TB);
  }
  auto inner_corner = [&](bool inner_arc_seam) {
    if (inner_r) {
      if (R1 > 0) {
        if (inner_arc_seam) ArcHaze_Uchi = -1;
        Haze_Arc(-Erubo_Ri, 0, -Erubo_Ri, Erubo_Ri, ErCut_InArc_S, ErCut_InArc_E, "2", 0.0, 90.0);
        ArcHaze_Uchi = 0;
      }
    } else {
      Haze_Edge(-(Erubo_LegA - TA), Erubo_LegB - TB, ErCut_InArc_S, ErCut_InArc_E, Hira_Seam_Inner, Erubo_TaperLen);
    }
  };
  if (!wraps) {
    // A short inner straight next to a connection corner cut square carries no seam.
    if (IB > 0) {
      if (Corner_RightCut_S[2] == 0) {
        Haze_Edge(0, IB, ErCut_InB_S, ErCut_InB_E, Hira_Seam_Inner, IB);
      } else {
        Outline_Add(0, IB, 0);
      }
    }
    inner_corner(true);
    if (IA > 0) {
      if (Corner_RightCut_S[1] == 0) {
        Haze_Edge(-IA, 0, ErCut_InA_S, ErCut_InA_E, Hira_Seam_Inner, IA);
      } else {
        Outline_Add(-IA, 0, 0);
      }
    }
  } else {
    // Around a closed end the inner straights are seamed to the wrap-around plate; only a wrap taken in
    // three parts joins the inner edge with inner seams.
    const std::string& s = TumaIta_Bunkatu == 3 ? Hira_Seam_Inner : Hira_Seam_Single;
    if (IB > 0) Haze_Edge(0, IB, ErCut_InB_S, ErCut_InB_E, s, IB);
    inner_corner(TumaIta_Bunkatu == 3);
    if (IA > 0) Haze_Edge(-IA, 0, ErCut_InA_S, ErCut_InA_E, s, IA);
  }

  // End A, and the close.
  if (!wraps) {
    if (Corner_RightCut_S[1] == -1) ErCut_EndA_In = Tuma_Cut_Square;
    Setu_Edge_Uchi(180.0, endA, Hira_Seam_Single, Erubo_ExtA, 0.0, ErCut_EndA_In, ErCut_EndA_Out, W1, -1, 0);
  } else {
    Edge_Flag = 3072.0;
    Haze_Edge(0, W1, ErCut_EndA_In, ErCut_EndA_Out, Hira_Seam_Single, W1);
    Edge_Flag = 0;
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // Inner shape: the plate without allowances, both end lines and both connection strips.
  const double yk = wraps ? h + HazeSiro_S : h;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, yk});
  if (Erubo_OutStraightA > 0) Kei_Move(Erubo_OutStraightA, 0);
  if (outer_r) {
    if (R2 > 0) Arc_Edge(0, -Erubo_Ro, Erubo_Ro, -Erubo_Ro, "3");
  } else {
    Kei_Move(Erubo_OutTaperLegA, -Erubo_OutTaperLegB);
  }
  if (Erubo_OutStraightB > 0) Kei_Move(0, -Erubo_OutStraightB);
  Kei_End_Straight(-W2, -Erubo_StraightB);
  if (IB > 0) Kei_Move(0, IB);
  if (inner_r) {
    if (R1 > 0) Arc_Edge(-Erubo_Ri, 0, -Erubo_Ri, Erubo_Ri, "2");
  } else {
    Kei_Move(-(Erubo_LegA - TA), Erubo_LegB - TB);
  }
  if (IA > 0) Kei_Move(-IA, 0);
  Kei_Move(0, W1);
  Kei_Line(0, -W1);
  Kei_Move(-Erubo_StraightA, 0);
  Kei_Move(0, W1);
  Kei_Move(Erubo_StraightA, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // No folds on a flat plate. The rib lines run across the plate from station to station, drawn
  // alternately from the outer and from the inner edge so the pen never travels back.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1 && Tenkai_Shape != "両ﾃｰﾊﾟｰｴﾙﾎﾞ" && Tenkai_Shape != "外ﾃｰﾊﾟｰｴﾙﾎﾞ" && Erubo_Ro > 0) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, 0, yk});
    for (int16_t i = 1; i <= Erubo_RibCount; ++i) {
      const Erubo_Rib_Rec& o = Erubo_RibOut.at(static_cast<std::size_t>(i));
      const Erubo_Rib_Rec& n = Erubo_RibIn.at(static_cast<std::size_t>(i));
      Rib_Zigzag_Line(i, o.x, o.y, o.dx, o.dy, n.x, n.y, n.dx, n.dy);
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // Area: the polygon of the plate's corners with the arcs as chords, plus the circular segments of an
  // outer arc, plus the connection strips, less the segment of an inner arc (which the chord cuts off
  // the plate's outside, not its inside).
  std::array<double, 15> dx{}, dy{};
  int16_t k = 0;
  auto step = [&](double x, double y) {
    ++k;
    dx.at(static_cast<std::size_t>(k)) = x;
    dy.at(static_cast<std::size_t>(k)) = y;
  };
  if (Erubo_OutStraightA > 0) step(Erubo_OutStraightA, 0);
  if (outer_r) {
    if (Erubo_Ro > 0) step(Erubo_Ro, -Erubo_Ro);
  } else {
    step(Erubo_OutTaperLegA, -Erubo_OutTaperLegB);
  }
  if (Erubo_OutStraightB > 0) step(0, -Erubo_OutStraightB);
  step(-W2, 0);
  if (IB > 0) step(0, IB);
  if (inner_r) {
    if (Erubo_Ri > 0) step(-Erubo_Ri, Erubo_Ri);
  } else {
    step(-(Erubo_LegA - TA), Erubo_LegB - TB);
  }
  if (IA > 0) step(-IA, 0);
  step(0, W1);
  const double Ap = Polygon_Area(dy, dx, k) / 1000000;
  auto segment = [](double r) { return r > 0 ? Round_Off(Segment_Area(r, 90, r, r) / 1000000, -5) : 0.0; };
  const double So = outer_r ? segment(Erubo_Ro) : 0.0;
  const double Si = inner_r ? segment(Erubo_Ri) : 0.0;
  const double St = (W1 * Erubo_StraightA + W2 * Erubo_StraightB) / 1000000;
  Kind_Now.at(static_cast<std::size_t>(8 + index)) = So + Ap + St - Si;
}

}  // namespace mrx6
