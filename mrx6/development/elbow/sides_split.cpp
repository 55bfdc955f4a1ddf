/*
 * Draws the elbow's outer side plate as two pieces cut apart at a cross joint: a lower one from
 * end 2 up to the joint, and an upper one from the joint up to end 1. The joint geometry is worked
 * out once and both pieces take their joint width and side offsets from it, so the two joint edges
 * match in length. Each piece in turn appends its contour, shape points, ribs and an area entry to
 * the shared lists. Edge marks, edge angles and connection cuts are passed to the drawing through
 * shared variables, so they have to be set before the edges they apply to, and the upper piece
 * reuses cuts chosen while the lower one was started.
 */
#include "mrx6/development/elbow/sides_split.h"

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/elbow/plates.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/elbow/sides.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// Seam kinds given to the joint edge. The W names go with the lower piece and the S names with the
// upper one; which of a pair is used depends on the shape and on R2.
const std::string Split_Seam_Center_W = "ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ ｾﾝﾀｰ繋ぎ";
const std::string Split_Seam_Center_S = "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ ｾﾝﾀｰ繋ぎ";
const std::string Split_Seam_Tuma_W = "ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ";
const std::string Split_Seam_Tuma_S = "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ";

// The edge marks of one side of the joint: with a joint allowance the joint itself is the marked edge;
// without one the edges on either side of it carry the marks instead.
struct Split_Flags {
  double joint = 0, before = 0, after = 0;
};
// An allowance of 12 marks the joint with 3072 and leaves its neighbours at 0. An allowance of 0
// leaves the joint at 0 and gives 4096 to the edge drawn just before it and 5120 to the one just
// after. Before and after follow the drawing order of the contour, not left and right.
Split_Flags Split_Flags_Of(double allowance) {
  return allowance > 0 ? Split_Flags{3072, 0, 0} : Split_Flags{0, 4096, 5120};
}

// An edge drawn with Edge_Flag set to flag and put back to 0 after it.
template <typename F>
void Split_Flagged(double flag, F edge) {
  // A flag of 0 draws an ordinary edge, so callers can wrap an edge without first asking whether
  // it carries a mark. The reset keeps the mark from reaching the next edge.
  Edge_Flag = flag;
  edge();
  Edge_Flag = 0;
}

// Settings for the lower piece up to and including its joint, and for the whole upper piece.
// Setu_Ang1 takes an angle here only when Tenchi_Top is not positive, Setu_Ang2 only when
// Tenchi_Bottom is positive; Split_Angles_End2 has both conditions reversed.
void Split_Angles_End1(const Size_View& s, double ArcLen) {
  const double s52 = s.Tenchi_Top, s53 = s.Tenchi_Bottom;
  Edge_Angle1 = 180 - Vec_Deg(ArcLen, s52);
  Edge_Angle2 = 180 - Vec_Deg(ArcLen, s53);
  Setu_Ang1 = s52 > 0 ? 0 : std::fabs(Vec_Deg(ArcLen, s52));
  Setu_Ang2 = s53 > 0 ? std::fabs(Vec_Deg(ArcLen, s53)) : 0;
}

// Settings for the lower piece's way down and its end 2. Both edge angles come from Tenchi_Bottom,
// because the one long edge drawn under them is the falling one.
void Split_Angles_End2(const Size_View& s, double ArcLen) {
  const double s52 = s.Tenchi_Top, s53 = s.Tenchi_Bottom;
  Edge_Angle1 = Edge_Angle2 = 180 - Vec_Deg(ArcLen, s53);
  Setu_Ang2 = s53 > 0 ? 0 : std::fabs(Vec_Deg(ArcLen, s53));
  Setu_Ang1 = s52 > 0 ? std::fabs(Vec_Deg(ArcLen, s52)) : 0;
}

// Takes the sides as successive moves, the closing one included. Index 0 of both arrays is a
// filler, since the sides count from 1; the result is divided by a million, so 120000 becomes
// 0.12.
double Split_Area(const std::vector<std::pair<double, double>>& edges) {
  std::vector<double> dx(1, 0), dy(1, 0);
  for (const auto& [x, y] : edges) {
    dx.push_back(x);
    dy.push_back(y);
  }
  return Polygon_Area(dx, dy, static_cast<int16_t>(edges.size())) / 1000000;
}

}  // namespace

// Suffix a belongs to the lower piece and b to the upper; X1 is the sideways move of the rising
// edge and X2 that of the falling edge, each signed in drawing direction. W has to satisfy X1a + W
// + X2a = lower width, or the lower contour does not close. Counts other than 1 and 2 take the
// last branch, so the caller must limit them to 1 to 3.
Tuma_Split_Geometry Tuma_Erubo_Split(const Size_View& s, int16_t PieceCount, double Width1, double Width2, double Ang1,
                                     double Ang2, double SetuTyoku1, double SetuTyoku2, double SplitPos,
                                     double SplitRest) {
  const double s52 = s.Tenchi_Top, s53 = s.Tenchi_Bottom;
  const Erubo_Edge_Table& t = Erubo_SotoEdge;
  Tuma_Split_Geometry g;
  if (PieceCount == 1) {
    // A positive Tenchi_Top makes the rising edge lean left and widens the plate upward; a
    // positive Tenchi_Bottom moves the falling edge right on its way down, which narrows the plate
    // upward.
    const double sign1 = s52 > 0 ? -1 : 1, sign2 = s53 > 0 ? 1 : -1;
    g.L1 = SplitPos - SetuTyoku1;
    g.L2 = SplitRest - SetuTyoku2;
    g.X1a = sign1 * Div_Tan(g.L1, Ang1);
    g.X1b = sign1 * Div_Tan(g.L2, Ang1);
    g.X2a = sign2 * Div_Tan(g.L1, Ang2);
    g.X2b = sign2 * Div_Tan(g.L2, Ang2);
    // With unequal ends the width is what closes the lower piece: H2 400, X1a -20 and X2a 30 give
    // 390, and -20 + 390 + 30 is 400 again.
    g.W = s.H1 != s.H2 ? s.H2 - g.X1a - g.X2a : s.H2;
  } else if (PieceCount == 2) {
    // The drop over the lower piece kept to hundredths; the upper piece takes the rest of the drop.
    g.L1 = t[1][1].dy;
    g.L2 = t[2][1].dy;
    // Taking b as the remainder, not rounding it separately, keeps a + b equal to the full drop,
    // so no rounding gap builds up between the two pieces.
    const double a1 = Round_Down(Div_Tan(g.L1, Ang1), -2), b1 = std::fabs(s52) - a1;
    const double a2 = Round_Down(Div_Tan(g.L1, Ang2), -2), b2 = std::fabs(s53) - a2;
    const double s1 = s52 >= 0 ? -1 : 1, s2 = s53 >= 0 ? 1 : -1;
    g.X1a = s1 * a1;
    g.X1b = s1 * b1;
    g.X2a = s2 * a2;
    g.X2b = s2 * b2;
    // The four sign cases are the same closing condition, started from whichever width suits. With
    // drops 40 and 30, Width2 300, a1 15.5 and a2 10, b1 is 24.5 and W = 40 + 300 - 24.5 - 10 =
    // 305.5, which equals 300 + 15.5 - 10.
    if (s52 >= 0 && s53 >= 0) {
      g.W = s52 + Width2 - b1 - a2;
    } else if (s52 >= 0) {
      g.W = Width1 - b1 - std::fabs(b2);
    } else if (s53 >= 0) {
      g.W = Width2 - std::fabs(a1) - a2;
    } else {
      g.W = std::fabs(s52) + Width1 - std::fabs(a1) - std::fabs(b2);
    }
  } else {
    // The arc between the two straights is cut in its middle.
    g.L1 = g.L2 = t[2][1].dy / 2;
    // Half the arc's height takes half of each drop, and the joint width is then the mean of the
    // two end widths.
    g.X1a = g.X1b = -s52 / 2;
    g.X2a = g.X2b = s53 / 2;
    g.W = (Width1 + Width2) / 2;
  }
  // True lengths of the slanted edges, handed to the seam drawing along with the moves: a move of
  // -30 by 40 is 50 long.
  g.la1 = std::sqrt(g.X1a * g.X1a + g.L1 * g.L1);
  g.la2 = std::sqrt(g.X1b * g.X1b + g.L2 * g.L2);
  g.lb1 = std::sqrt(g.X2a * g.X2a + g.L1 * g.L1);
  g.lb2 = std::sqrt(g.X2b * g.X2b + g.L2 * g.L2);
  return g;
}

void TumaIta_Erubo_SotoBun(const Size_View& s, const Erubo_Side_Args& a, double SplitPos, double SplitRest,
                           double& LatShift, double& JointWidth) {
  const int16_t n = a.PieceCount;
  if (n < 1 || n > 3) {
    throw Tenkai_Error(Tenkai_Msg::Side_Pieces, Tenkai_Shape, n);
  }
  if (a.RibCount > Erubo_RibMax) {
    throw Tenkai_Error(Tenkai_Msg::Ribs_Max, Tenkai_Shape, a.RibCount, Erubo_RibMax);
  }
  Erubo_Edge_Table* table = TumaR_PieceTable(a.Side);
  if (!table) throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_Erubo_Side " + a.Side);
  // h counts the segments upward from end 2; e is 1 for the rising edge and 2 for the falling one.
  // Falling edges are drawn with dy negated.
  const auto P = [&](int16_t h, int16_t e) -> const Erubo_Edge_Rec& {
    return (*table)[static_cast<std::size_t>(h)][static_cast<std::size_t>(e)];
  };
  const double s52 = s.Tenchi_Top, s16 = s.R1, s17 = s.R2;
  const std::string& shape = Tenkai_Shape;
  const bool plainElbow = shape == "ｴﾙﾎﾞ" || shape == "内ﾃｰﾊﾟｰｴﾙﾎﾞ";
  const bool outerTaper = shape == "外ﾃｰﾊﾟｰｴﾙﾎﾞ" || shape == "両ﾃｰﾊﾟｰｴﾙﾎﾞ";
  // A joint with no seam leaves the two pieces open where they should meet.
  if (!(outerTaper || (plainElbow && s17 >= 0))) {
    // Outer and double taper elbows pass with any R2, the other two elbow shapes only with R2 of 0
    // or more. Later branches rely on this: a plain elbow without a positive R2 has exactly 0
    // there.
    throw Tenkai_Error(Tenkai_Msg::Split_Side_No_Seam, shape, s17);
  }

  const Tuma_Split_Geometry g =
      Tuma_Erubo_Split(s, n, a.Width1, a.Width2, a.Ang1, a.Ang2, a.SetuTyoku1, a.SetuTyoku2, SplitPos, SplitRest);
  // Written only once the checks above have passed, so a rejected count, side or shape leaves the
  // caller's values as they were.
  LatShift = g.X1b;
  JointWidth = g.W;
  // Unseamed lengths at the joint (first) and at the long edges' joint ends (second), double and single.
  double uw = 0, uow = 0, u = 0, uo = 0;
  // All four lengths stay 0 unless both joint allowances are set.
  if (TumaHazeSiro_S != 0 && TumaHazeSiro_W != 0) HazeNuki_Lengths(uw, uow, u, uo);
  const Split_Flags fw = Split_Flags_Of(TumaHazeSiro_W), fs = Split_Flags_Of(TumaHazeSiro_S);
  const std::string& D = Tuma_Seam_Double;
  const std::string& Slope = Tuma_Cut_Slope;
  const double centerW = Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W, centerS = Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S;
  const bool ribs = Rib_Ari == -1 && s17 > 0 && s16 >= 0 && !outerTaper;

  // ---- The lower piece, from end 2 up to the joint and back.
  const double lowerStart = Outline_Cnt + 1;  // the start entry after the 99
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, s52 > 0 ? s52 : 0, 0});
  // Both selections have to run before the cut table is read below. Entries 1 and 2 are kept in
  // SetuCut_B until the upper piece draws its end 1.
  TumaR_Cut_Select(s, n, a.Side, 1);
  TumaR_Cut_Select(s, n, a.Side, 2);
  const auto& cut = a.Side == "Soto" ? Soto_Cut : Uchi_Cut;
  SetuCut_B_Sta = cut[1];
  SetuCut_B_End = cut[2];
  SetuCut_A_Sta = cut[3];
  SetuCut_A_End = cut[4];
  Split_Angles_End1(s, a.ArcLen);
  // With three segments the first straight is drawn without a flag of its own, so a mark left by
  // earlier drawing has to be cleared here.
  Edge_Flag = 0;
  if (n == 3) {
    Haze_Edge(P(1, 1).dx, P(1, 1).dy, P(1, 1).Cut_S, P(1, 1).Cut_E, D, P(1, 1).dy);
    Split_Flagged(fw.before, [&] { Haze_Edge(g.X1a, g.L1, P(2, 1).Cut_S, Slope, D, g.la1); });
  } else if (n == 2) {
    // The unseamed length goes to the end that touches the joint: last on the rising edge, first
    // on the falling one. The lower piece uses uow and the upper piece uo.
    Split_Flagged(fw.before, [&] { Haze_EdgeR_Box(g.X1a, g.L1, P(1, 1).Cut_S, Slope, D, g.la1, 0, uow); });
  } else {
    Split_Flagged(fw.before, [&] { Haze_Edge(g.X1a, g.L1, P(1, 1).Cut_S, Slope, D, g.la1); });
  }
  Split_Flagged(fw.joint, [&] {
    if (outerTaper || s17 > 0) {
      Haze_Edge_Tuma(g.W, 0, Slope, Split_Seam_Center_W, g.W);
    } else {
      Haze_EdgeR_Box(g.W, 0, Slope, Slope, Split_Seam_Tuma_W, g.W, uw, uw);
    }
  });
  // Switched only now because the rising edge and the joint need the end 1 settings; the upper
  // piece switches back before its first edge.
  Split_Angles_End2(s, a.ArcLen);
  if (n == 1) {
    Split_Flagged(fw.after, [&] { Haze_Edge(g.X2a, -g.L1, Tuma_Cut_Square, P(1, 2).Cut_E, D, g.lb1); });
  } else if (n == 2) {
    Split_Flagged(fw.after, [&] { Haze_EdgeR_Box(g.X2a, -g.L1, Slope, P(1, 2).Cut_E, D, g.lb1, uow, 0); });
  } else {
    Split_Flagged(fw.after, [&] { Haze_Edge(g.X2a, -g.L1, Slope, P(1, 2).Cut_S, D, g.lb1); });
    Haze_Edge(P(1, 2).dx, -P(1, 2).dy, P(1, 2).Cut_S, P(1, 2).Cut_E, D, P(1, 2).dy);
  }
  // Chosen once so that the contour and the area below treat end 2 alike.
  const int16_t kind = Tuma_Erubo_End2Kind(a.Side, true);
  Tuma_Erubo_End2(kind, a.Side, a.Width2, a.SetuTyoku2, a.EndNo2);
  Tuma_Contour_Check(lowerStart, "lower piece of the split outer side plate of " + shape);

  const double lowerX = Tuma_Erubo_StartX(s, HazeSiro_W);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, lowerX, 0});
  // Follows the contour without its seams and cuts, ending with the end 2 straight drawn from
  // right to left.
  if (n == 3) {
    Kei_Move(P(1, 1).dx, P(1, 1).dy);
    Kei_Across(a.Width1);
  }
  Kei_Move(g.X1a, g.L1);
  Kei_Move(g.W, 0);
  Kei_Move(g.X2a, -g.L1);
  if (n == 3) Kei_Move(P(1, 2).dx, -P(1, 2).dy);
  Kei_End_Straight(-a.Width2, -a.SetuTyoku2);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // The ribs of the whole plate, divided at the joint: below it the lower piece's, on it none.
  int16_t lowerLast = 0, onJoint = 0;
  // Each piece gets a group in both lists even when it has no ribs. With ribs, a second
  // Piece_Start and a pen move to the body's start follow the first.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (ribs) {
    TumaRib_Pt1.fill({});
    TumaRib_Pt2.fill({});
    Tuma_Erubo_RibPoints(s, a.Side, a.ArcLen, a.Ang1, a.Ang2, a.RibCount);
    // Heights are compared in whole units, and the loop stops at the first rib above the joint, so
    // the points must rise with k. With L1 500.6 and ribs at 200.3, 500.9 and 800, rib 1 goes to
    // the lower piece, rib 2 falls on the joint and is left out of both, and rib 3 starts the
    // upper piece.
    const double joint = std::floor(g.L1);
    for (int16_t k = 1; k <= a.RibCount; ++k) {
      const double y = std::floor(TumaRib_Pt1[static_cast<std::size_t>(k)].Y);
      if (y < joint) {
        lowerLast = k;
      } else if (y == joint) {
        onJoint = k;
      } else {
        break;
      }
    }
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, lowerX, 0});
    Tuma_Erubo_RibZigzag(1, lowerLast);
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  {
    std::vector<std::pair<double, double>> edges;
    if (n == 3) edges.emplace_back(P(1, 1).dx, P(1, 1).dy);
    edges.insert(edges.end(), {{g.X1a, g.L1}, {g.W, 0}, {g.X2a, -g.L1}});
    if (n == 3) edges.emplace_back(P(1, 2).dx, -P(1, 2).dy);
    edges.emplace_back(-a.Width2, 0);
    // Area of the joint seam, added to that of the end straight: 12 × 300 and 15 × 300 add 8100,
    // or 0.0081 after the division.
    const double seam = s17 > 0 ? centerW * g.W : g.W * TumaHazeSiro_W;
    Plate_Area(3) =
        Split_Area(edges) + (a.SetuTyoku2 * a.Width2 + seam) / 1000000 + Tuma_Erubo_End2Area(kind, a.Width2);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // ---- The upper piece, from the joint up to end 1 and back.
  const double upperStart = Outline_Cnt + 1;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, s52 > 0 ? g.X1b : 0, 0});
  Split_Angles_End1(s, a.ArcLen);
  if (n == 1) {
    // This contour starts at the joint's left end, so the rising edge is the one after the joint
    // and the falling edge the one before it. A single segment is shared by the pieces: going up,
    // the lower one takes its start cut and this one its end cut, while the ends at the joint are
    // sloped.
    Split_Flagged(fs.after, [&] { Haze_Edge(g.X1b, g.L2, Slope, P(1, 1).Cut_E, D, g.la2); });
  } else if (n == 2) {
    Split_Flagged(fs.after, [&] { Haze_EdgeR_Box(g.X1b, g.L2, Slope, P(2, 1).Cut_E, D, g.la2, uo, 0); });
  } else {
    Split_Flagged(fs.after, [&] { Haze_Edge(g.X1b, g.L2, Slope, P(2, 1).Cut_E, D, g.la2); });
    Haze_Edge(P(3, 1).dx, P(3, 1).dy, P(3, 1).Cut_S, P(3, 1).Cut_E, D, P(3, 1).dy);
  }
  Setu_Edge(90, a.EndNo1, D, Setu_Ang1, Setu_Ang2, SetuCut_B_Sta, SetuCut_B_End, a.Width1);
  if (n == 3) {
    Haze_Edge(P(3, 2).dx, -P(3, 2).dy, P(3, 2).Cut_S, P(3, 2).Cut_E, D, P(3, 2).dy);
    Split_Flagged(fs.before, [&] { Haze_Edge(g.X2b, -g.L2, P(2, 2).Cut_S, Slope, D, g.lb2); });
  } else if (n == 2) {
    Split_Flagged(fs.before, [&] { Haze_EdgeR_Box(g.X2b, -g.L2, P(2, 2).Cut_S, Slope, D, g.lb2, 0, uo); });
  } else {
    Split_Flagged(fs.before, [&] { Haze_Edge(g.X2b, -g.L2, P(1, 2).Cut_S, Slope, D, g.lb2); });
  }
  // The joint closes this contour, running right to left with the same W as the lower piece. Outer
  // tapers take the plain single seam here, although their lower piece uses the centre one.
  Split_Flagged(fs.joint, [&] {
    if (plainElbow && s17 > 0) {
      Haze_Edge_Tuma(-g.W, 0, Slope, Split_Seam_Center_S, g.W);
    } else if (plainElbow) {
      Haze_EdgeR(-g.W, 0, Slope, Slope, Split_Seam_Tuma_S, g.W, u, u);
    } else {
      Haze_Edge_Tuma(-g.W, 0, Slope, Split_Seam_Tuma_S, g.W);
    }
  });
  Tuma_Contour_Check(upperStart, "upper piece of the split outer side plate of " + shape);

  // The upper piece's shape points and ribs start where its body does, as the lower piece's.
  const double upperX = s52 > 0 ? g.X1b : Tuma_Erubo_StartX(s, HazeSiro_W);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, upperX, 0});
  Kei_Move(g.X1b, g.L2);
  if (n == 3) {
    Kei_Across(a.Width2);
    Kei_Move(P(3, 1).dx, P(3, 1).dy);
  }
  Kei_End_Straight(a.Width1, a.SetuTyoku1);
  if (n == 3) Kei_Move(P(3, 2).dx, -P(3, 2).dy);
  Kei_Move(g.X2b, -g.L2);
  Kei_Move(-g.W, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (ribs) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, upperX, 0});
    // Skips a rib on the joint; with none there, continues right after the lower piece's last. If
    // no rib lies above the joint, first exceeds RibCount and nothing is drawn.
    const int16_t first = static_cast<int16_t>((onJoint > 0 ? onJoint : lowerLast) + 1);
    if (first <= a.RibCount) {
      // The first rib is reached from the piece's start, the joint's left end on the whole plate.
      const auto k = static_cast<std::size_t>(first);
      // The direction follows the rib's number on the whole plate, so the zigzag goes on as if
      // uncut: rib 3 runs from Pt1 to Pt2 and rib 4 back.
      const TumaRib_Rec& from = first % 2 == 1 ? TumaRib_Pt1[k] : TumaRib_Pt2[k];
      const TumaRib_Rec& to = first % 2 == 1 ? TumaRib_Pt2[k] : TumaRib_Pt1[k];
      // Rib points are measured on the whole plate, so the joint's offset is taken off: with L1
      // 500.6, a rib at 800 lies 299.4 above the joint.
      Rib_Move(from.X - g.X1a, from.Y - g.L1);
      Rib_Line(to.X - from.X, to.Y - from.Y);
      Tuma_Erubo_RibZigzag(static_cast<int16_t>(first + 1), a.RibCount);
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  {
    // Listed from the joint's left end round by end 1, with the joint itself as the closing side.
    std::vector<std::pair<double, double>> edges{{g.X1b, g.L2}};
    if (n == 3) edges.emplace_back(P(3, 1).dx, P(3, 1).dy);
    edges.emplace_back(a.Width1, 0);
    if (n == 3) edges.emplace_back(P(3, 2).dx, -P(3, 2).dy);
    edges.insert(edges.end(), {{g.X2b, -g.L2}, {-g.W, 0}});
    const double seam = s17 > 0 ? centerS * g.W : g.W * TumaHazeSiro_S;
    Plate_Area(4) = Split_Area(edges) + (a.SetuTyoku1 * a.Width1 + seam) / 1000000;
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

}  // namespace mrx6
