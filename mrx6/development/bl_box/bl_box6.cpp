/*
 * Lays out the plates of a box with a collar standing on one face, appending outline, net and
 * plate area for each plate to shared state. Tenkai_BL6Box sets the edge angles and item data,
 * then picks a layout by BLBox_Itadori: a wrap plate with two ends, five loose plates, or a box
 * and collar made apart. The first two share Tenkai_BL6Box_End, and all of them start from Sizes,
 * which works out the shoulders between collar and box edge. Areas go into consecutive slots from
 * 9 in plate order, so the order of the calls decides which plate a slot describes. Edge_Flag and
 * the edge angles are global and are put back after each special edge.
 */
#include "mrx6/development/bl_box/bl_box6.h"

#include <cmath>
#include <cstdint>

#include "mrx6/common/development_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/development/bl_box/common.h"
#include "mrx6/development/core/body_plates.h"
#include "mrx6/development/core/face_plates.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/flat_plates.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// The box and collar sizes, which the development copy holds as entered, and the shoulders they leave.
struct BL6_Sizes {
  // w and t are the shoulders across the width, E the one along the length opposite F2. With W1
  // 500, W2 300, F1 120, L1 800, L2 400 and F2 150: w = 120, t = 80, E = 250.
  double W1, H1, W2, H2, F1, F2, L1, L2;
  double w, t, E;
};
BL6_Sizes Sizes(const Size_View& sizes) {
  const Size_View& z = sizes;
  BL6_Sizes s{z.W1, z.H1, z.W2, z.H2, z.F1, z.F2, z.L1, z.L2, 0, 0, 0};
  s.w = std::fabs(s.F1);
  // w and t are absolute, so they stay usable as lengths when the collar passes the box edge. E
  // keeps its sign, and the layouts test it to choose between a shoulder and a seamed edge.
  s.t = std::fabs(s.W1 - s.W2 - s.F1);
  s.E = s.L1 - s.L2 - s.F2;
  return s;
}

void Angles(double a) { Edge_Angle1 = Edge_Angle2 = a; }

}  // namespace

// A and B are the shoulders left and right of the collar, C the rise of the slope between collar
// and wall. The net closes only if A + W2 + B = W1, which the rows in Tenkai_BL6Box_End satisfy.
// With A 120, B 80 and W2 300 it starts at x = 120 and covers 0 to 500.
void BL_End_Wall_Net(double A, double B, double C, double W1, double H1, double W2, double H2, double fold, int slot) {
  const double first = bl_box::Kei_Open(A);
  Kei_Move(0, H2);
  Kei_Move(-A, C);
  Kei_Move(0, H1);
  Kei_Move(W1, 0);
  Kei_Move(0, -H1);
  Kei_Move(-B, -C);
  Kei_Move(0, -H2);
  Kei_Move(-W2, 0);
  // Called once the closed outline is in the list and before the fold lines are added. The extra
  // W2 * fold is the fold margin, which the net itself does not draw.
  bl_box::Plate_Area(slot, first, W2 * fold);
  Kei_Line(0, H2);
  Kei_Move(W2, 0);
  // From the end of the collar's fold at A + W2 this jumps to the right end of the box's fold at
  // W1; the last jump returns to the start.
  Kei_Line(B, C);
  Kei_Move(-W1, 0);
  Kei_Line(A, -(C + H2));
}

// Splits a shoulder of length s into a slant of at most 5 and a straight rest. The steps add up to
// (along * s, across * width) for any positive s. With s 250, width 120, along -1, across 1 and
// the straight first they are (-245, 0) and (-5, 120); s 3 gives the single step (-3, 120).
std::vector<std::pair<double, double>> BL_Shoulder_Steps(double s, double width, double along, double across,
                                                         bool straightFirst) {
  // Written as a negated test so that zero and negative values both end here, as a plain step
  // across with no movement along.
  if (!(s > 0)) return {{0, across * width}};
  const double slant = s > 5 ? 5 : s;
  const std::pair<double, double> cross{along * slant, across * width};
  if (!(s > 5)) return {cross};
  const std::pair<double, double> straight{along * (s - 5), 0};
  // The flag keeps the slant next to the box on either way round: straight first when leaving the
  // collar, slant first when coming back to it.
  if (straightFirst) return {straight, cross};
  return {cross, straight};
}

void Tenkai_BL6Box_U(const Size_View& sizes, const std::string& seam, double fold) {
  const BL6_Sizes z = Sizes(sizes);
  const double W1 = z.W1, H1 = z.H1, H2 = z.H2, L1 = z.L1, L2 = z.L2, F2 = z.F2, E = z.E, w = z.w, t = z.t;
  // Gives the signed move and its absolute length separately, so one helper serves the way up and
  // the way down.
  const auto H = [&](double dy, const std::string& a, const std::string& b) {
    Haze_Edge(0, dy, a, b, bl_box::Body_D, std::fabs(dy));
  };

  // The wrap plate round the box across its width, the box end of the E side at x = 0.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  // Face 1 begins above the collar wall and the shoulder, at H2 + w, and face 2 one H1 further.
  // With H2 50, w 120 and H1 300 that is 170 and 470.
  Kaikou_Outline(1, 0, H2 + w, 2, 1, 0);
  Kaikou_Outline(2, 0, H2 + w + H1, 2, 1, 0);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, E, 0});
  Outline_Add(0, H2, 0);
  // Three cases for this end. A real shoulder is an unseamed stepped edge; with the collar flush
  // (E not above 0) the shoulder w becomes a seamed edge of its own with a V cut at the fold; with
  // w also 0 the wall H1 follows the collar directly.
  if (E > 0) {
    bl_box::Plain_Steps(BL_Shoulder_Steps(E, w, -1, +1, true));
    H(H1, Tuma_Cut_Slope, Tuma_Cut_V);
  } else if (w > 0) {
    H(w, Tuma_Cut_Slope, Tuma_Cut_V);
    H(H1, Tuma_Cut_V, Tuma_Cut_V);
  } else {
    H(H1, Tuma_Cut_Slope, Tuma_Cut_V);
  }
  H(W1, Tuma_Cut_V, Tuma_Cut_V);
  // The closing cut depends on what comes next: a V if the seamed edge t continues the line, a
  // slope if a shoulder or the collar follows.
  H(H1, Tuma_Cut_V, (!(E > 0) && t > 0) ? Tuma_Cut_V : Tuma_Cut_Slope);
  if (E > 0) {
    bl_box::Plain_Steps(BL_Shoulder_Steps(E, t, +1, +1, false));
  } else if (t > 0) {
    H(t, Tuma_Cut_V, Tuma_Cut_Slope);
  }
  Outline_Add(0, H2, 0);
  bl_box::Collar_End_Far(L2, fold);
  Outline_Add(0, -H2, 0);
  // The way down mirrors the way up, with F2 in place of E, and t is met before w because the
  // plate is now crossed from the far end.
  if (F2 > 0) {
    bl_box::Plain_Steps(BL_Shoulder_Steps(F2, t, +1, -1, true));
    H(-H1, Tuma_Cut_Slope, Tuma_Cut_V);
  } else if (t > 0) {
    H(-t, Tuma_Cut_Slope, Tuma_Cut_V);
    H(-H1, Tuma_Cut_V, Tuma_Cut_V);
  } else {
    H(-H1, Tuma_Cut_Slope, Tuma_Cut_V);
  }
  H(-W1, Tuma_Cut_V, Tuma_Cut_V);
  if (F2 > 0) {
    H(-H1, Tuma_Cut_V, Tuma_Cut_Slope);
    bl_box::Plain_Steps(BL_Shoulder_Steps(F2, w, -1, -1, false));
  } else if (w > 0) {
    H(-H1, Tuma_Cut_V, Tuma_Cut_V);
    H(-w, Tuma_Cut_V, Tuma_Cut_Slope);
  } else {
    H(-H1, Tuma_Cut_V, Tuma_Cut_Slope);
  }
  Outline_Add(0, -H2, 0);
  bl_box::Collar_End_Near(L2, fold);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The net repeats the outline's path without seams or margins. Its shoulder steps must use the
  // same arguments as the outline above, or the two shapes part.
  const double first = bl_box::Kei_Open(E);
  Kei_Move(0, H2);
  bl_box::Kei_Steps(BL_Shoulder_Steps(E, w, -1, +1, true));
  Kei_Move(0, 2 * H1 + W1);
  bl_box::Kei_Steps(BL_Shoulder_Steps(E, t, +1, +1, false));
  Kei_Move(0, H2);
  Kei_Move(L2, 0);
  Kei_Move(0, -H2);
  bl_box::Kei_Steps(BL_Shoulder_Steps(F2, t, +1, -1, true));
  Kei_Move(0, -(2 * H1 + W1));
  bl_box::Kei_Steps(BL_Shoulder_Steps(F2, w, -1, -1, false));
  Kei_Move(0, -H2);
  Kei_Move(-L2, 0);
  // Two collar ends, each L2 long, carry a fold margin, hence twice L2 * fold.
  bl_box::Plate_Area(9, first, 2 * L2 * fold);
  // Fold lines: the collar's open ends and the four long corners of the box.
  Kei_Line(0, H2);
  Kei_Move(L2, 0);
  // The folds are traced alternately right and left, so each jump between the box corners is
  // purely vertical.
  Kei_Line(-(L2 + E), z.F1);
  Kei_Move(L1, 0);
  Kei_Line(0, H1);
  Kei_Move(-L1, 0);
  Kei_Line(0, W1);
  Kei_Move(L1, 0);
  Kei_Line(0, H1);
  Kei_Move(-L1, 0);
  Kei_Line(E, t);
  Kei_Move(L2, 0);
  Kei_Line(-L2, -(2 * H1 + W1 + H2 + w + t));
  bl_box::Plate_End_Rib();

  Tenkai_BL6Box_End(sizes, seam, fold);
}

void Tenkai_BL6Box_End(const Size_View& sizes, const std::string& seam, double fold) {
  const BL6_Sizes z = Sizes(sizes);
  const double W1 = z.W1, H1 = z.H1, W2 = z.W2, H2 = z.H2;
  double w = 0, wOverlap = 0, s = 0, sOverlap = 0;
  // The lengths stay 0 unless this seam is the double one. The ends take the s pair, while the
  // loose plates in Tenkai_BL6Box_Bara take the w pair.
  if (seam == bl_box::Body_D) Box_HazeNuki_Lengths(w, wOverlap, s, sOverlap);
  // Chosen from the global pattern, not from an argument, so BLBox_Itadori must still hold the
  // pattern being laid out. In the loose-plate patterns the single join here meets the double join
  // on the side plates.
  const std::string& wall = BLBox_Itadori == 1 ? bl_box::Body_S : bl_box::Join_S;
  struct End_Row {
    double A, B, C;
  };
  // The second end is seen from the other side, so its left and right shoulders are swapped and
  // its rise is E instead of F2. With the shoulders 120 and 80 the first end starts at x = 120,
  // the second at x = 80.
  const End_Row ends[] = {{z.F1, W1 - W2 - z.F1, z.F2}, {W1 - W2 - z.F1, z.F1, z.E}};
  for (int i = 1; i <= 2; ++i) {
    const double A = ends[i - 1].A, B = ends[i - 1].B, C = ends[i - 1].C;
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, A, 0});
    if (C == 0) {
      // The collar wall meets the box end wall in one plane: its edges turn square corners.
      Angles(90);
      Haze_Edge(0, H2, Tuma_Cut_Square, Tuma_Cut_Slope, bl_box::Cover, H2);
      if (A > 0) Haze_Edge(-A, 0, Tuma_Cut_Slope, Tuma_Cut_Slope, bl_box::Body_S, A);
      Angles(180);
    } else {
      Haze_Edge(0, H2, Tuma_Cut_Square, Tuma_Cut_Slope, bl_box::Cover, H2);
      // Without a side shoulder the rise C is an upright edge and can take a seam. With one it
      // becomes a plain slope: A 120 and C 150 give the single unseamed move (-120, 150).
      if (A == 0) {
        Haze_Edge(0, C, Tuma_Cut_Slope, Tuma_Cut_Slope, bl_box::Body_S, C);
      } else {
        Outline_Add(-A, C, 0);
      }
    }
    // The unseamed length sits at the end next to the W1 edge; the end by the collar has none. The
    // return edge below swaps the two arguments because it is drawn downwards.
    Haze_EdgeR_Box(0, H1, Tuma_Cut_Slope, Tuma_Cut_Corner, wall, H1, 0, sOverlap);
    Edge_Flag = 3072;
    Haze_EdgeR_Box(W1, 0, Tuma_Cut_Corner, Tuma_Cut_Corner, seam, W1, s, s);
    Edge_Flag = 0;
    Haze_EdgeR_Box(0, -H1, Tuma_Cut_Corner, Tuma_Cut_Slope, wall, H1, sOverlap, 0);
    if (C == 0) {
      // The same square setting for the right half, put back to 180 afterwards so that the second
      // end starts from the normal angles.
      Angles(90);
      if (B > 0) Haze_Edge(-B, 0, Tuma_Cut_Slope, Tuma_Cut_Slope, bl_box::Body_S, B);
      Haze_Edge(0, -H2, Tuma_Cut_Slope, Tuma_Cut_Square, bl_box::Cover, H2);
      Angles(180);
    } else {
      if (B == 0) {
        Haze_Edge(0, -C, Tuma_Cut_Slope, Tuma_Cut_Slope, bl_box::Body_S, C);
      } else {
        Outline_Add(-B, -C, 0);
      }
      Haze_Edge(0, -H2, Tuma_Cut_Slope, Tuma_Cut_Square, bl_box::Cover, H2);
    }
    bl_box::Collar_End_Near(W2, fold);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

    BL_End_Wall_Net(A, B, C, W1, H1, W2, H2, fold, 9 + i);
    bl_box::Plate_End_Rib();
  }
}

void Tenkai_BL6Box_Bara(const Size_View& sizes, const std::string& seamA, const std::string& seamB, double fold) {
  const BL6_Sizes z = Sizes(sizes);
  const double H1 = z.H1, H2 = z.H2, L1 = z.L1, L2 = z.L2;
  {
    double w = 0, wOverlap = 0, s = 0, sOverlap = 0;
    if (seamA == bl_box::Body_D) Box_HazeNuki_Lengths(w, wOverlap, s, sOverlap);
    const bool single = seamA == bl_box::Body_S;
    // Width and length take the correction of the same seam, the first for the single form and the
    // second for the double. Wc runs up the plate, Lc along it.
    const double Wc = single ? sizes[BL_Slot::W_C1] : sizes[BL_Slot::W_C2];
    const double Lc = single ? sizes[BL_Slot::L_C1] : sizes[BL_Slot::L_C2];
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
    Kaikou_Outline(2, 0, 0, 2, 1, 0);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
    Haze_EdgeR_Box(0, Wc, Tuma_Cut_Corner, Tuma_Cut_Corner, seamA, Wc, wOverlap, wOverlap);
    Edge_Flag = 3072;
    Haze_EdgeR_Box(Lc, 0, Tuma_Cut_Corner, Tuma_Cut_Corner, seamA, Lc, w, w);
    Edge_Flag = 0;
    Haze_EdgeR_Box(0, -Wc, Tuma_Cut_Corner, Tuma_Cut_Corner, seamA, Wc, wOverlap, wOverlap);
    Edge_Flag = 3072;
    Haze_EdgeR_Box(-Lc, 0, Tuma_Cut_Corner, Tuma_Cut_Corner, seamA, Lc, w, w);
    Edge_Flag = 0;
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    const double first = bl_box::Kei_Open(0);
    Kei_Move(0, Wc);
    Kei_Move(Lc, 0);
    Kei_Move(0, -Wc);
    Kei_Move(-Lc, 0);
    // The closed face has no collar, so no fold margin is added to its area.
    bl_box::Plate_Area(9, first, 0);
    bl_box::Plate_End_Rib();
  }

  // Must stay between the closed face and the sides: the ends fill slots 10 and 11, the sides 12
  // and 13.
  Tenkai_BL6Box_End(sizes, seamB, fold);

  struct Side_Row {
    double m, P, Q;
  };
  // m is the shoulder across, P and Q the shoulders at the left and right along the length. The
  // sides face opposite ways, so P and Q change places. P + L2 + Q = L1 in both rows, which is
  // what lets the contour close.
  const Side_Row sides[] = {{z.F1, z.E, z.F2}, {z.W1 - z.W2 - z.F1, z.F2, z.E}};
  for (int i = 1; i <= 2; ++i) {
    const double m = sides[i - 1].m, P = sides[i - 1].P, Q = sides[i - 1].Q;
    double w = 0, wOverlap = 0, s = 0, sOverlap = 0;
    if (seamB == bl_box::Body_D) Box_HazeNuki_Lengths(w, wOverlap, s, sOverlap);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
    // Only the first side carries the openings of face 1, placed above the collar wall and its
    // shoulder.
    if (i == 1) Kaikou_Outline(1, 0, H2 + z.F1, 2, 1, 0);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, P, 0});
    Outline_Add(0, H2, 0);
    if (P > 0) {
      bl_box::Plain_Steps(BL_Shoulder_Steps(P, m, -1, +1, true));
      Haze_EdgeR_Box(0, H1, Tuma_Cut_Slope, Tuma_Cut_Corner, bl_box::Join_D, H1, 0, wOverlap);
    } else if (m > 0) {
      Haze_EdgeR_Box(0, m, Tuma_Cut_Slope, Tuma_Cut_V, bl_box::Join_D, m, 0, 0);
      Haze_EdgeR_Box(0, H1, Tuma_Cut_V, Tuma_Cut_Corner, bl_box::Join_D, H1, 0, wOverlap);
    } else {
      Haze_EdgeR_Box(0, H1, Tuma_Cut_Slope, Tuma_Cut_Corner, bl_box::Join_D, H1, 0, wOverlap);
    }
    Edge_Flag = 3072;
    Haze_EdgeR_Box(L1, 0, Tuma_Cut_Corner, Tuma_Cut_Corner, seamB, L1, w, w);
    Edge_Flag = 0;
    if (Q > 0) {
      Haze_EdgeR_Box(0, -H1, Tuma_Cut_Corner, Tuma_Cut_Slope, bl_box::Join_D, H1, wOverlap, 0);
      bl_box::Plain_Steps(BL_Shoulder_Steps(Q, m, -1, -1, false));
    } else if (m > 0) {
      Haze_EdgeR_Box(0, -H1, Tuma_Cut_Corner, Tuma_Cut_V, bl_box::Join_D, H1, wOverlap, 0);
      Haze_EdgeR_Box(0, -m, Tuma_Cut_V, Tuma_Cut_Slope, bl_box::Join_D, m, 0, 0);
    } else {
      Haze_EdgeR_Box(0, -H1, Tuma_Cut_Corner, Tuma_Cut_Slope, bl_box::Join_D, H1, wOverlap, 0);
    }
    Outline_Add(0, -H2, 0);
    bl_box::Collar_End_Near(L2, fold);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

    const double first = bl_box::Kei_Open(P);
    Kei_Move(0, H2);
    bl_box::Kei_Steps(BL_Shoulder_Steps(P, m, -1, +1, true));
    Kei_Move(0, H1);
    Kei_Move(L1, 0);
    Kei_Move(0, -H1);
    bl_box::Kei_Steps(BL_Shoulder_Steps(Q, m, -1, -1, false));
    Kei_Move(0, -H2);
    Kei_Move(-L2, 0);
    bl_box::Plate_Area(11 + i, first, L2 * fold);
    Kei_Line(0, H2);
    Kei_Move(L2, 0);
    Kei_Line(-(P + L2), m);
    Kei_Move(L1, 0);
    Kei_Line(-(Q + L2), -(m + H2));
    bl_box::Plate_End_Rib();
  }
}

// The result is matched against the kind of the six-face box's side plates. The numbers do not run
// parallel (4 gives 2, 5 gives 1), and 0 stands for a pattern that is not made apart.
int16_t BL6_Bunri_Box_Kind(int16_t pattern) {
  switch (pattern) {
    case 4: return 2;  // one side plate joined at the middle of a W1 face
    case 5: return 1;  // one side plate joined at a corner
    case 6: return 3;  // two side plates, each a W1 face and an L1 face
    default: return 0;
  }
}

void Tenkai_BL6Box_Collar(const Size_View& sizes, double fold, int slot) {
  const BL6_Sizes z = Sizes(sizes);
  const double W2 = z.W2, L2 = z.L2, H2 = z.H2;
  // G is the girth of the collar, developed as one strip: W2 300 and L2 400 give 1400.
  const double G = 2 * (W2 + L2);
  const double faces[] = {W2, L2, W2, L2};

  // Up the joint at a corner, across the open end with its fold margin, down the other side of the
  // joint, and back along the foot face by face with a V notch at each fold.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  // The strip's two ends meet when it is wrapped round, so one carries the single join and the
  // other the double.
  Haze_Edge(0, H2, Tuma_Cut_Slope, Tuma_Cut_Slope, bl_box::Join_S, H2);
  bl_box::Collar_End_Far(G, fold);
  Haze_Edge(0, -H2, Tuma_Cut_Slope, Tuma_Cut_Slope, bl_box::Join_D, H2);
  // The foot is drawn from right to left, so the faces are taken from last to first. Slope cuts go
  // to the two outer ends and V cuts to the three folds between.
  for (int k = 3; k >= 0; --k) {
    const double len = faces[k];
    Haze_Edge(-len, 0, k == 3 ? Tuma_Cut_Slope : Tuma_Cut_V, k == 0 ? Tuma_Cut_Slope : Tuma_Cut_V,
              bl_box::Body_S, len);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  const double first = bl_box::Kei_Open(0);
  Kei_Move(0, H2);
  Kei_Move(G, 0);
  Kei_Move(0, -H2);
  Kei_Move(-G, 0);
  bl_box::Plate_Area(slot, first, G * fold);
  // Fold lines: the collar's three corners, then its open end.
  Kei_Line(W2, 0);
  Kei_Move(0, H2);
  Kei_Line(L2, -H2);
  Kei_Move(0, H2);
  Kei_Line(W2, -H2);
  Kei_Move(0, H2);
  // The corner folds stand at W2, W2 + L2 and 2 * W2 + L2, for example 300, 700 and 1000. This
  // jump goes back along the top to x = 0, so the open end can be traced over the full girth.
  Kei_Line(-(2 * W2 + L2), 0);
  Kei_Move(G, 0);
  Kei_Line(-G, -H2);
  bl_box::Plate_End_Rib();
}

void BL6_Bunri_Collar_Check(const Size_View& sizes) {
  const BL6_Sizes z = Sizes(sizes);
  // The collar's hole must lie inside the face it stands on: a collar out over the edge has no box face
  // to be fastened to once it is made apart from the box.
  if (z.W2 <= 0 || z.L2 <= 0 || z.H2 <= 0 || z.F1 < 0 || z.W1 - z.W2 - z.F1 < 0 || z.F2 < 0 || z.E < 0) {
    throw Tenkai_Error(Tenkai_Msg::Collar_Outside_Face, z.W2, z.L2, z.F1, z.F2, z.W1, z.L1);
  }
}

int16_t Tenkai_BL6Box_Bunri(const Size_View& sizes, double fold) {
  const BL6_Sizes z = Sizes(sizes);
  const int16_t kind = BL6_Bunri_Box_Kind(BLBox_Itadori);
  // Runs before any plate is laid out, so a rejected collar leaves no half-finished set in the
  // lists. It also means the absolute value in t changes nothing below.
  BL6_Bunri_Collar_Check(sizes);
  // This E goes on to Box_Side_Lists and is not the shoulder z.E used for the hole.
  int16_t E = 0;
  Box_NukiMimi_Check(E);

  // The collar face with the collar's hole and the opposite face (face 2), each L1 along x and W1 across;
  // across, the hole starts past the shoulder t, as the wrap plate meets it coming round from face 2.
  Box_End_Plate_Hole(-1, z.L1, z.W1, 1, z.E, z.t, z.L2, z.W2);
  // The area is the full rectangle; the hole is not taken off. L1 800 and W1 500 give 0.4.
  Kind_Now[9] = z.L1 * z.W1 / 1000000;
  Box_End_Plate(2, z.L1, z.W1, 2);
  Kind_Now[10] = z.L1 * z.W1 / 1000000;

  // The four walls as the six-face box takes them, from the box end on the E side round face 1; face 1
  // carries its openings as it does on the wrap plate: across from the collar face, along from the E end.
  int16_t slot = 11;
  for (const Box_Side_Plate& p : Box6_Side_Plates()) {
    if (p.kind != kind) continue;
    std::vector<double> lengths;
    std::vector<int16_t> flags;
    std::vector<Box_Opening> sixFace;
    Box_Side_Lists(p, E, z.W1, z.L1, lengths, flags, sixFace);
    std::vector<Box_Opening> openings;
    // The six-face box's opening entries for face 3 are the ones kept. They are rewritten as face
    // 1 of this box with their offset unchanged, and entries for other faces are dropped.
    for (const Box_Opening& o : sixFace)
      if (o.face == 3) openings.push_back({1, 1, 2, o.offset, -1});
    Tenkai_6Box_Body(lengths, z.H1, Box_Join_S, Box_Join_W, openings, 0, flags,
                     p.centre ? Box_Centre_Join : Box_Corner_Join);
    Rib_Line_Tyokkan(0, 0, 0);
    // The wall's area is the sum of its face lengths times H1, and each wall takes the next slot.
    double girth = 0;
    for (double l : lengths) girth += l;
    Kind_Now[static_cast<std::size_t>(slot++)] = girth * z.H1 / 1000000;
  }

  Tenkai_BL6Box_Collar(sizes, fold, slot);
  // At this point slot is the collar's own, and slots start at 9, so slot - 8 is the plate count.
  // With one side plate the collar is in slot 12 and the result is 4; with two it is 13 and 5.
  return static_cast<int16_t>(slot - 8);
}

void Tenkai_BL6Box(const Size_View& sizes) {
  Angles(180);
  const double fold = Development_Item().sizes[BL6_Slot::Fold];
  Ochi_CutLen_Set();
  Tenkai_ItemSetup(sizes);
  Making_TyokkanBox(sizes, 0);
  switch (BLBox_Itadori) {
    case 1:
      Tenkai_BL6Box_U(sizes, "", fold);
      // The wrap plate and two ends make 3; the loose layouts make 5 from the closed face, two
      // ends and two sides.
      Ori_Blank_Add(3);
      break;
    case 2:
      Tenkai_BL6Box_Bara(sizes, bl_box::Body_S, bl_box::Body_D, fold);
      Ori_Blank_Add(5);
      break;
    case 3:
      Tenkai_BL6Box_Bara(sizes, bl_box::Body_D, bl_box::Body_S, fold);
      Ori_Blank_Add(5);
      break;
    case 4:
    case 5:
    // The count varies with the pattern, so it comes from the layout itself, which has finished
    // before the fold groups are added.
    case 6: Ori_Blank_Add(Tenkai_BL6Box_Bunri(sizes, fold)); break;
    default: break;
  }
}

void Register_Tenkai_BL6Box() {
  Register_Tenkai("Tenkai_BL6Box", [](Tenkai_Args& a) { Tenkai_BL6Box(a.Sizes); });
}

}  // namespace mrx6
