// The body plates of the pieces of the split BL six-face box: the middle pieces' uniform sleeves and the
// first and last pieces' sleeves closed at one end by the box end. A plate runs x along the box from its
// piece's left end and y round the cross-section; its joint ends are connection edges of end 1.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/development/bl_box/bl_box6.h"
#include "mrx6/development/bl_box/split.h"
#include "mrx6/development/bl_box/common.h"
#include "mrx6/development/core/face_plates.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/special_seams.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

// Sizes of the cross-section and the values every plate of a piece shares.
struct Split_Values {
  double W1, H1, W2, H2, F1, F2, L1, L2, C3;
  double t, w, E;
  double R1;  // the return margin of connection end 1
  // The unseamed lengths of the long seams (u) and of the box-end seams (u2), shared out to the edges with
  // the top-plate seam s (D) and with the side seam r (S).
  double uS, uD, uS2, uD2;
};

Split_Values Values(const Size_View& sizes, const std::string& s) {
  const Size_View& z = sizes;
  Split_Values v{z.W1, z.H1, z.W2, z.H2, z.F1, z.F2, z.L1, z.L2, z.C3, 0, 0, 0, FG_Siro[1].FG_Kaesi, 0, 0, 0, 0};
  v.t = std::fabs(v.W1 - v.W2 - v.F1);
  v.w = std::fabs(v.F1);
  v.E = v.L1 - v.L2 - v.F2;
  double u = 0, u2 = 0, single = 0, single2 = 0;
  Box_HazeNuki_Lengths(u, u2, single, single2);
  if (BoxHazeSiro_W == 0) u = u2 = 0;
  if (s == bl_box::Body_D) {
    v.uD = u, v.uD2 = u2;
  } else {
    v.uS = u, v.uS2 = u2;
  }
  return v;
}

// One stretch of a plate's joint end, in the order the outline takes it.
enum class Seg_Kind : uint8_t { Plain, Joint, Cover };
struct Seg {
  double dy;
  Seg_Kind kind;
};

// A shoulder at a joint is joined with the connection only when it is wide enough to carry it.
Seg Shoulder(double dy) { return {dy, std::fabs(dy) >= 30 ? Seg_Kind::Joint : Seg_Kind::Plain}; }

void Joint_Edge(double dy, const std::string& cutStart, const std::string& cutEnd) {
  // The joint stands away from the plate: to the left on an edge drawn upwards, to the right downwards.
  Setu_Edge(dy > 0 ? 180 : 0, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 0, 0, cutStart, cutEnd, std::fabs(dy));
}

// The collar wall of a joint at the right end: covered by the next piece's collar while the joint has a
// return margin, a plain edge without one, and left out when the margin is negative.
void Cover_Edge(double dy, double R1) {
  if (R1 > 0) {
    Haze_Edge(0, dy, Tuma_Cut_Slope, Tuma_Cut_Slope, bl_box::Cover, std::fabs(dy));
  } else if (R1 == 0) {
    Outline_Add(0, dy, 0);
  }
}

// A joint end: two joint edges meet with the connection cut, a joint edge beside a plain edge or a plate
// corner ends square.
void Joint_Column(const std::vector<Seg>& segs, double R1) {
  for (std::size_t i = 0; i < segs.size(); ++i) {
    const Seg& g = segs[i];
    switch (g.kind) {
      case Seg_Kind::Plain: Outline_Add(0, g.dy, 0); break;
      case Seg_Kind::Cover: Cover_Edge(g.dy, R1); break;
      case Seg_Kind::Joint: {
        const bool before = i > 0 && segs[i - 1].kind == Seg_Kind::Joint;
        const bool after = i + 1 < segs.size() && segs[i + 1].kind == Seg_Kind::Joint;
        Joint_Edge(g.dy, before ? Tuma_Cut_Joint : Tuma_Cut_Square, after ? Tuma_Cut_Joint : Tuma_Cut_Square);
        break;
      }
    }
  }
}

// The W1 plate's joint end: a joint edge cut for the connection at both corners, or a plain edge when the
// joint has no return margin.
void W1_Joint_End(double dy, double R1) {
  if (R1 == 0) {
    Outline_Add(0, dy, 0);
  } else {
    Joint_Edge(dy, Tuma_Cut_Joint, Tuma_Cut_Joint);
  }
}

// A long edge seamed to the neighbouring plate; the ear of the unseamed pattern only where noEar is 0.
void Long_Seam(double dx, const std::string& seam, double u, int16_t noEarStart, int16_t noEarEnd) {
  Edge_Flag = 3072;
  Haze_EdgeR_BL(dx, 0, Tuma_Cut_Corner, Tuma_Cut_Corner, seam, std::fabs(dx), u, u, noEarStart, noEarEnd);
  Edge_Flag = 0;
}

// A plate edge seamed to the end wall.
void Box_End_Seam(double dy, const std::string& seam, double uStart, double uEnd) {
  Edge_Flag = 0;
  Haze_EdgeR_Box(0, dy, Tuma_Cut_Slope, Tuma_Cut_Slope, seam, std::fabs(dy), uStart, uEnd);
}

void Plain(double dx, double dy, double flags = 0) { Outline_Add(dx, dy, flags); }

void Plate_Open(double x0) { Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, x0, 0}); }
void Plate_Close() { Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End}); }
void Kei_End() { Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End}); }

// Fold lines across a plate `length` long at each boundary of the girth, from the bottom up: a pen-up
// move by the part below the boundary, then a line across, back and forth from the left.
void Fold_Lines(double length, const std::vector<double>& parts) {
  double dir = 1;
  for (double p : parts) {
    Kei_Line(0, p);
    Kei_Move(dir * length, 0);
    dir = -dir;
  }
}

// A shoulder `width` wide at a box end, then the collar wall H2 beyond it, both in the direction
// `across`: stepped by the set-back S where there is one, else straight along the box end.
void Shoulder_Run(double S, double width, double along, double across, double H2) {
  if (S > 0) {
    bl_box::Plain_Steps(BL_Shoulder_Steps(S, width, along, across, false));
    Plain(0, across * H2);
  } else {
    Plain(0, across * (H2 + width));
  }
}

// The net outline of a plate that is the rectangle len × h from the origin, with its area into `slot`.
void Net_Rect(double len, double h, int slot) {
  const double first = bl_box::Kei_Open(0);
  Kei_Move(0, h);
  Kei_Move(len, 0);
  Kei_Move(0, -h);
  Kei_Move(-len, 0);
  bl_box::Plate_Area(slot, first, 0);
}

// The W1 plate of a piece len long, with face 2's openings: up its left end, along its top, down its
// right end and back. An end at the box is seamed to the end wall, the long seams keeping their ears
// only there; an end at a joint is the W1 joint end.
void W1_Plate(double b, double len, const Split_Values& v, const std::string& s, bool boxLeft, bool boxRight,
              int slot) {
  const int16_t earLeft = boxLeft ? 0 : -1, earRight = boxRight ? 0 : -1;
  const auto end = [&](double dy, bool box) {
    if (box) {
      Box_End_Seam(dy, s, v.uD2, v.uD2);
    } else {
      W1_Joint_End(dy, v.R1);
    }
  };
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Kaikou_Outline_Range(2, 0, 0, 1, 1, 0, b, b + len);
  Plate_Open(0);
  end(v.W1, boxLeft);
  Long_Seam(len, s, v.uD, earLeft, earRight);
  end(-v.W1, boxRight);
  Long_Seam(-len, s, v.uD, earRight, earLeft);
  Plate_Close();
  Net_Rect(len, v.W1, slot);
  Kei_End();
}

}  // namespace

void BL6Bun_MiddlePlates(const Size_View& sizes, double b, int16_t a, const std::string& s, const std::string& r, double fold) {
  if (a != 1 && a != 3) return;
  const Split_Values v = Values(sizes, s);
  const double C3 = v.C3, H1 = v.H1, H2 = v.H2, W1 = v.W1, t = v.t, w = v.w;
  const Seg_Kind P = Seg_Kind::Plain, J = Seg_Kind::Joint, K = Seg_Kind::Cover;

  if (a == 1) {
    const double G = 2 * fold + 2 * H2 + t + 2 * H1 + W1 + w;
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
    Kaikou_Outline_Range(1, 0, fold + H2 + t, 1, 1, 0, b, b + C3);
    Kaikou_Outline_Range(2, 0, fold + H2 + t + H1, 1, 1, 0, b, b + C3);
    Plate_Open(0);
    Joint_Column({{fold, P}, {H2, P}, Shoulder(t), {H1, J}, {W1, J}, {H1, J}, Shoulder(w), {H2, P}, {fold, P}},
                 v.R1);
    Plain(C3, 0, 3072);
    Joint_Column({{-fold, P}, {-H2, K}, Shoulder(-w), {-H1, J}, {-W1, J}, {-H1, J}, Shoulder(-t), {-H2, K},
                  {-fold, P}},
                 v.R1);
    Plain(-C3, 0, 3072);
    Plate_Close();
    Net_Rect(C3, G, 9);
    Fold_Lines(C3, {fold, H2, t, H1, W1, H1, w, H2});
    Kei_Move(0, -(G - fold));
    Kei_End();
    return;
  }

  // The side plate on the t side, with face 1's openings.
  const double G1 = fold + H2 + t + H1;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Kaikou_Outline_Range(1, 0, fold + H2 + t, 1, 1, 0, b, b + C3);
  Plate_Open(0);
  Joint_Column({{fold, P}, {H2, P}, Shoulder(t), {H1, J}}, v.R1);
  Long_Seam(C3, r, v.uS, -1, -1);
  Joint_Column({{-H1, J}, Shoulder(-t), {-H2, K}, {-fold, P}}, v.R1);
  Plain(-C3, 0, 3072);
  Plate_Close();
  Net_Rect(C3, G1, 9);
  Fold_Lines(C3, {fold, H2, t, H1});
  Kei_Move(0, -G1);
  Kei_End();

  W1_Plate(b, C3, v, s, false, false, 10);

  // The side plate on the w side.
  const double G3 = H1 + w + H2 + fold;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Plate_Open(0);
  Joint_Column({{H1, J}, Shoulder(w), {H2, P}, {fold, P}}, v.R1);
  Plain(C3, 0, 3072);
  Joint_Column({{-fold, P}, {-H2, K}, Shoulder(-w), {-H1, J}}, v.R1);
  Long_Seam(-C3, r, v.uS, -1, -1);
  Plate_Close();
  Net_Rect(C3, G3, 11);
  Fold_Lines(C3, {H1, w, H2, fold});
  Kei_Move(0, -G3);
  Kei_End();
}

void BL6Bun_EndPlates(const Size_View& sizes, double b, int16_t a, const std::string& s, const std::string& r, double fold,
                      const std::string& side) {
  if ((a != 1 && a != 3) || (side != "左" && side != "右")) return;
  const Split_Values v = Values(sizes, s);
  const double H1 = v.H1, H2 = v.H2, W1 = v.W1, t = v.t, w = v.w;
  const Seg_Kind J = Seg_Kind::Joint, K = Seg_Kind::Cover;
  const bool first_piece = side == "左";
  const double P = first_piece ? sizes.C1 : sizes.C2;
  const double S = first_piece ? v.F2 : v.E;
  const double collar = P - S;  // the collar walls stop the set-back short of the box end

  if (a == 1) {
    const double girth_walls = 2 * H1 + W1;
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
    Kaikou_Outline_Range(1, 0, H2 + t, 1, 1, 0, b, b + P);
    Kaikou_Outline_Range(2, 0, H2 + t + H1, 1, 1, 0, b, b + P);
    const auto wall = [&](double dy, const std::string& a1, const std::string& a2) {
      Haze_Edge(0, dy, a1, a2, bl_box::Body_D, std::fabs(dy));
    };
    double first = 0;
    if (first_piece) {
      Plate_Open(S);
      Plain(0, H2);
      // Where the collar is flush with the box start the shoulders are seamed to the end wall.
      const bool flush = !(S > 0);
      if (!flush) {
        bl_box::Plain_Steps(BL_Shoulder_Steps(S, t, -1, +1, true));
      } else if (t != 0) {
        wall(t, Tuma_Cut_Slope, Tuma_Cut_V);
      } else {
        Plain(0, t);
      }
      wall(H1, flush && t != 0 ? Tuma_Cut_V : Tuma_Cut_Slope, Tuma_Cut_V);
      wall(W1, Tuma_Cut_V, Tuma_Cut_V);
      if (!flush) {
        wall(H1, Tuma_Cut_V, Tuma_Cut_Slope);
        bl_box::Plain_Steps(BL_Shoulder_Steps(S, w, +1, +1, false));
      } else if (w != 0) {
        wall(H1, Tuma_Cut_V, Tuma_Cut_V);
        wall(w, Tuma_Cut_V, Tuma_Cut_Slope);
      } else {
        wall(H1, Tuma_Cut_V, Tuma_Cut_Slope);
        Plain(0, w);
      }
      Plain(0, H2);
      bl_box::Collar_End_Far(collar, fold);
      Joint_Column({{-H2, K}, Shoulder(-w), {-H1, J}, {-W1, J}, {-H1, J}, Shoulder(-t), {-H2, K}}, v.R1);
      bl_box::Collar_End_Near(collar, fold);
      Plate_Close();
      first = bl_box::Kei_Open(S);
      Kei_Move(0, H2);
      bl_box::Kei_Steps(BL_Shoulder_Steps(S, t, -1, +1, true));
      Kei_Move(0, girth_walls);
      bl_box::Kei_Steps(BL_Shoulder_Steps(S, w, +1, +1, false));
      Kei_Move(0, H2);
      Kei_Move(collar, 0);
      Kei_Move(0, -(2 * H2 + t + girth_walls + w));
      Kei_Move(-collar, 0);
      bl_box::Plate_Area(10, first, 2 * collar * fold);
      Kei_Line(0, H2);
      Kei_Move(collar, 0);
      Kei_Line(0, t);
      Kei_Move(-P, 0);
      Kei_Line(0, H1);
      Kei_Move(P, 0);
      Kei_Line(0, W1);
      Kei_Move(-P, 0);
      Kei_Line(0, H1);
      Kei_Move(P, 0);
      Kei_Line(0, w);
      Kei_Move(-collar, 0);
      Kei_Line(0, -(H2 + t + girth_walls + w));
    } else {
      Plate_Open(0);
      Plain(0, H2);
      Joint_Column({Shoulder(t), {H1, J}, {W1, J}, {H1, J}, Shoulder(w)}, v.R1);
      Plain(0, H2);
      bl_box::Collar_End_Far(collar, fold);
      Plain(0, -H2);
      bl_box::Plain_Steps(BL_Shoulder_Steps(S, w, +1, -1, true));
      wall(-H1, Tuma_Cut_Slope, Tuma_Cut_V);
      wall(-W1, Tuma_Cut_V, Tuma_Cut_V);
      wall(-H1, Tuma_Cut_V, Tuma_Cut_Slope);
      Shoulder_Run(S, t, -1, -1, H2);
      bl_box::Collar_End_Near(collar, fold);
      Plate_Close();
      first = bl_box::Kei_Open(0);
      Kei_Move(0, 2 * H2 + t + girth_walls + w);
      Kei_Move(collar, 0);
      Kei_Move(0, -H2);
      bl_box::Kei_Steps(BL_Shoulder_Steps(S, w, +1, -1, true));
      Kei_Move(0, -girth_walls);
      bl_box::Kei_Steps(BL_Shoulder_Steps(S, t, -1, -1, false));
      Kei_Move(0, -H2);
      Kei_Move(-collar, 0);
      bl_box::Plate_Area(10, first, 2 * collar * fold);
      Kei_Line(0, H2);
      Kei_Move(collar, 0);
      Kei_Line(S, 0);
      Kei_Line(0, t);
      Kei_Move(-P, 0);
      Kei_Line(0, H1);
      Kei_Move(P, 0);
      Kei_Line(0, W1);
      Kei_Move(-P, 0);
      Kei_Line(0, H1);
      Kei_Move(P, 0);
      Kei_Line(-P, w);
      Kei_Move(collar, 0);
      Kei_Line(-collar, -(H2 + t + girth_walls + w));
    }
    Kei_End();
    return;
  }

  if (first_piece) {
    // The side plate on the t side: box end at the left, joint at the right.
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
    Kaikou_Outline_Range(1, 0, H2 + t, 1, 1, 0, b, b + P);
    Plate_Open(S);
    Plain(0, H2);
    bl_box::Plain_Steps(BL_Shoulder_Steps(S, t, -1, +1, true));
    Box_End_Seam(H1, bl_box::Join_D, 0, v.uS2);
    Long_Seam(P, r, v.uS, 0, -1);
    Joint_Column({{-H1, J}, Shoulder(-t), {-H2, K}}, v.R1);
    bl_box::Collar_End_Near(collar, fold);
    Plate_Close();
    double first = bl_box::Kei_Open(S);
    Kei_Move(0, H2);
    bl_box::Kei_Steps(BL_Shoulder_Steps(S, t, -1, +1, true));
    Kei_Move(0, H1);
    Kei_Move(P, 0);
    Kei_Move(0, -(H2 + t + H1));
    Kei_Move(-collar, 0);
    bl_box::Plate_Area(10, first, collar * fold);
    Kei_Line(0, H2);
    Kei_Move(collar, 0);
    Kei_Line(0, t);
    Kei_Move(-P, 0);
    Kei_Line(0, H1);
    Kei_Move(P, 0);
    Kei_Line(-collar, -(H1 + H2 + t));
    Kei_End();

    W1_Plate(b, P, v, s, true, false, 11);

    // The side plate on the w side.
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
    Plate_Open(0);
    Box_End_Seam(H1, bl_box::Join_D, v.uS2, 0);
    Shoulder_Run(S, w, +1, +1, H2);
    bl_box::Collar_End_Far(collar, fold);
    Joint_Column({{-H2, K}, Shoulder(-w), {-H1, J}}, v.R1);
    Long_Seam(-P, r, v.uS, -1, 0);
    Plate_Close();
    first = bl_box::Kei_Open(0);
    Kei_Move(0, H1);
    bl_box::Kei_Steps(BL_Shoulder_Steps(S, w, +1, +1, false));
    Kei_Move(0, H2);
    Kei_Move(collar, 0);
    Kei_Move(0, -(H2 + w + H1));
    Kei_Move(-P, 0);
    bl_box::Plate_Area(12, first, collar * fold);
    Kei_Line(0, H1);
    Kei_Move(P, 0);
    Kei_Line(0, w);
    Kei_Move(-collar, 0);
    Kei_Line(-S, -(H1 + w));
    Kei_End();
    return;
  }

  // Last piece: joint at the left, box end at the right. The collar walls at this joint stay plain.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Kaikou_Outline_Range(1, 0, H2 + t, 1, 1, 0, b, b + P);
  Plate_Open(0);
  Plain(0, H2);
  Joint_Column({Shoulder(t), {H1, J}}, v.R1);
  Long_Seam(P, r, v.uS, -1, 0);
  Box_End_Seam(-H1, bl_box::Join_D, v.uS2, 0);
  Shoulder_Run(S, t, -1, -1, H2);
  bl_box::Collar_End_Near(collar, fold);
  Plate_Close();
  double first = bl_box::Kei_Open(0);
  Kei_Move(0, H2 + t + H1);
  Kei_Move(P, 0);
  Kei_Move(0, -H1);
  bl_box::Kei_Steps(BL_Shoulder_Steps(S, t, -1, -1, false));
  Kei_Move(0, -H2);
  Kei_Move(-collar, 0);
  bl_box::Plate_Area(10, first, collar * fold);
  Kei_Line(0, H2);
  Kei_Move(collar, 0);
  Kei_Line(S, t);
  Kei_Move(-P, 0);
  Kei_Line(0, -(H2 + t));
  Kei_End();

  W1_Plate(b, P, v, s, false, true, 11);

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Plate_Open(0);
  Joint_Column({{H1, J}, Shoulder(w)}, v.R1);
  Plain(0, H2);
  bl_box::Collar_End_Far(collar, fold);
  Plain(0, -H2);
  bl_box::Plain_Steps(BL_Shoulder_Steps(S, w, +1, -1, true));
  Box_End_Seam(-H1, bl_box::Join_D, 0, v.uS2);
  Long_Seam(-P, r, v.uS, 0, -1);
  Plate_Close();
  first = bl_box::Kei_Open(0);
  Kei_Move(0, H2 + w + H1);
  Kei_Move(collar, 0);
  Kei_Move(0, -H2);
  bl_box::Kei_Steps(BL_Shoulder_Steps(S, w, +1, -1, true));
  Kei_Move(0, -H1);
  Kei_Move(-P, 0);
  bl_box::Plate_Area(12, first, collar * fold);
  Kei_Line(0, H1);
  Kei_Across(P);
  Kei_Line(0, w);
  Kei_Across(collar);
  Kei_Line(0, -(H1 + w));
  Kei_End();
}

void BL6Bun_BunriSleeve(const Size_View& sizes, double b, double C, bool boxStart, bool boxEnd, int slot) {
  const Split_Values v = Values(sizes, bl_box::Body_S);
  const double W1 = v.W1, H1 = v.H1, W2 = v.W2, t = v.t, w = v.w;
  // Round the girth from the hole's edge on the t side: the shoulder t, face 1, face 2, the other wall,
  // the shoulder w, then the band the collar's hole lies in, which closes the girth with a seam.
  const double G = t + H1 + W1 + H1 + w + W2;
  // The hole's stretch within the piece.
  const double xa = std::clamp(v.F2 - b, 0.0, C), xb = std::clamp(v.F2 + v.L2 - b, 0.0, C);
  const bool hole = xb > xa;
  const bool bandLeft = !hole || xa > 0, bandRight = !hole || xb < C;
  const double topLeft = bandLeft ? G : G - W2, topRight = bandRight ? G : G - W2;
  const Seg_Kind J = Seg_Kind::Joint;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Kaikou_Outline_Range(1, 0, t, 1, 1, 0, b, b + C);
  Kaikou_Outline_Range(2, 0, t + H1, 1, 1, 0, b, b + C);
  Plate_Open(0);
  // The left end: seamed face by face to the start wall, or the joint to the piece before.
  std::vector<Seg> up{Shoulder(t), {H1, J}, {W1, J}, {H1, J}, Shoulder(w)};
  if (bandLeft) up.push_back({W2, J});
  if (boxStart) {
    for (const Seg& g : up)
      if (g.dy > 0) Box_End_Seam(g.dy, bl_box::Join_D, 0, 0);
  } else {
    Joint_Column(up, v.R1);
  }
  // Along the closing seam where the band is whole, round the hole where it is cut.
  if (!hole) {
    Long_Seam(C, bl_box::Body_S, 0, -1, -1);
  } else {
    if (xa > 0) {
      Long_Seam(xa, bl_box::Body_S, 0, -1, -1);
      Plain(0, -W2);
    }
    Plain(xb - xa, 0);
    if (xb < C) {
      Plain(0, W2);
      Long_Seam(C - xb, bl_box::Body_S, 0, -1, -1);
    }
  }
  // The right end, down.
  std::vector<Seg> down;
  if (bandRight) down.push_back({-W2, J});
  for (const Seg& g : {Shoulder(-w), Seg{-H1, J}, Seg{-W1, J}, Seg{-H1, J}, Shoulder(-t)}) down.push_back(g);
  if (boxEnd) {
    for (const Seg& g : down)
      if (g.dy < 0) Box_End_Seam(g.dy, bl_box::Join_D, 0, 0);
  } else {
    Joint_Column(down, v.R1);
  }
  // Back along the girth's start, the other side of the closing seam: free along the hole.
  if (!hole) {
    Long_Seam(-C, bl_box::Body_D, 0, -1, -1);
  } else {
    if (xb < C) Long_Seam(-(C - xb), bl_box::Body_D, 0, -1, -1);
    Plain(-(xb - xa), 0);
    if (xa > 0) Long_Seam(-xa, bl_box::Body_D, 0, -1, -1);
  }
  Plate_Close();

  // The net outline, the same contour without seams, and the folds at the box's four long corners.
  const double first = bl_box::Kei_Open(0);
  Kei_Move(0, topLeft);
  if (hole && xa > 0) {
    Kei_Move(xa, 0);
    Kei_Move(0, -W2);
  }
  if (hole) Kei_Move(xb - xa, 0);
  if (hole && xb < C) {
    Kei_Move(0, W2);
    Kei_Move(C - xb, 0);
  }
  if (!hole) Kei_Move(C, 0);
  Kei_Move(0, -topRight);
  Kei_Move(-C, 0);
  bl_box::Plate_Area(slot, first, 0);
  Fold_Lines(C, {t, H1, W1, H1});
  Kei_Line(0, -(t + 2 * H1 + W1));
  Kei_End();
}

}  // namespace mrx6
