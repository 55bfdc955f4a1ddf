// The dropping top or bottom plate of an elbow whose edges are all straight lines but not two each: the
// inner taper elbow with a sharp outer corner (落ち内ﾃｰﾊﾟｰ外角) and the elbow tapered inside and outside
// (落ち両ﾃｰﾊﾟｰ). As on the plate with both corners sharp, the outer and the inner edge each descend evenly
// from end A to end B along their plan length, so the plate is a warped surface with no curved edge; it is
// laid flat exactly as a strip of triangles between the two edges, each with its true (3-D) sides. Where
// the sharp plate fans its four triangles about the inner corner, here the edges have up to three pieces
// each (straight, taper, straight), so each next triangle takes the nearer of the next outer and the next
// inner corner: on the plate with both corners sharp this gives its own fan back.
//
// The outline carries single seams on the outer edge, inner seams on the inner edge and connection edges
// at both ends; the triangles' inner sides are the fold lines. No rib lines are drawn on this plate.
#include "mrx6/development/elbow/drop_strip.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/elbow/drop_ends.h"
#include "mrx6/development/elbow/plates.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

const std::string Strip_Single = "ﾊｾﾞｼﾝｸﾞﾙ";
const std::string Strip_Inner = "ﾊｾﾞｼﾝｸﾞﾙ(内ﾊｾﾞ)";

// A plan piece of one edge, in the direction from end A to end B, with the cut kinds its seam edge takes
// where the outline draws it (the outer edge forwards, the inner edge back from end B).
struct Strip_Piece {
  double dx, dy;
  const std::string* cutS;
  const std::string* cutE;
};

struct Strip_Corner {
  double x, y, z;  // plan position (end A's outer corner at the origin) and drop below end A
  double u = 0, v = 0;  // laid flat
};

// The corners of one edge from its start, each piece's end dropping by its plan length over the slope.
std::vector<Strip_Corner> Strip_Edge_Corners(double x0, double y0, const std::vector<Strip_Piece>& pieces,
                                             double slope) {
  std::vector<Strip_Corner> c{{x0, y0, 0}};
  double run = 0;
  for (const Strip_Piece& p : pieces) {
    run += std::hypot(p.dx, p.dy);
    c.push_back({c.back().x + p.dx, c.back().y + p.dy, Div_Tan(run, slope)});
  }
  return c;
}

double Space(const Strip_Corner& a, const Strip_Corner& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// Lays corner p flat from the laid-flat a and b with its true distances to both, on the side of the line
// a -> b where it lies in plan: the plan turns the plate's triangles no other way than the development.
void Strip_Lay(const Strip_Corner& a, const Strip_Corner& b, Strip_Corner& p) {
  const double ra = Space(a, p), rb = Space(b, p);
  const double bu = b.u - a.u, bv = b.v - a.v;
  const double d = std::hypot(bu, bv);
  const double along = (ra * ra - rb * rb + d * d) / (2 * d);
  const double across = std::sqrt(std::max(0.0, ra * ra - along * along));
  const double side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0 ? 1.0 : -1.0;
  p.u = a.u + (along * bu - side * across * bv) / d;
  p.v = a.v + (along * bv + side * across * bu) / d;
}

std::vector<Strip_Piece> Strip_Pieces(std::initializer_list<Strip_Piece> all) {
  std::vector<Strip_Piece> kept;
  for (const Strip_Piece& p : all) {
    if (p.dx < -1e-9 || p.dy > 1e-9) {
      throw Tenkai_Error(Tenkai_Msg::Drop_Legs_Short, p.dx + p.dy);
    }
    if (std::hypot(p.dx, p.dy) > 1e-9) kept.push_back(p);
  }
  return kept;
}

}  // namespace

void Tenkai_Erubo_OchiStrip(const Size_View& s, int16_t& index, double& outAngle, double& outX, double& outY) {
  const double W1 = s.W1, W2 = s.W2;
  const double TA = Erubo_TaperLegA, TB = Erubo_TaperLegB;

  // Plan pieces: the outer edge straight A, the outer taper (none on an inner taper elbow), straight B;
  // the inner edge straight A, the taper, straight B.
  const std::vector<Strip_Piece> outer = Strip_Pieces({
      {Erubo_OutStraightA, 0, &ErCut_OutA_S, &ErCut_OutA_E},
      {Erubo_OutTaperLegA, -Erubo_OutTaperLegB, &ErCut_OutArc_S, &ErCut_OutArc_E},
      {0, -Erubo_OutStraightB, &ErCut_OutB_S, &ErCut_OutB_E},
  });
  const std::vector<Strip_Piece> inner = Strip_Pieces({
      {Erubo_InStraightA, 0, &ErCut_InA_S, &ErCut_InA_E},
      {Erubo_LegA - TA, -(Erubo_LegB - TB), &ErCut_InArc_S, &ErCut_InArc_E},
      {0, -Erubo_InStraightB, &ErCut_InB_S, &ErCut_InB_E},
  });
  std::vector<Strip_Corner> O = Strip_Edge_Corners(0, 0, outer, Erubo_OutSlope);
  std::vector<Strip_Corner> I = Strip_Edge_Corners(0, -W1, inner, Erubo_InSlope);

  // End A stands as it is drawn; each next triangle joins the current outer and inner corner to the
  // nearer next one. The diagonals between are the fold lines.
  O[0].u = 0, O[0].v = 0;
  I[0].u = 0, I[0].v = -W1;
  struct Fold {
    std::size_t o, i;
  };
  std::vector<Fold> folds;
  std::size_t o = 0, i = 0;
  while (o + 1 < O.size() || i + 1 < I.size()) {
    const bool take_outer =
        i + 1 >= I.size() || (o + 1 < O.size() && Space(O[o + 1], I[i]) <= Space(O[o], I[i + 1]));
    if (take_outer) {
      Strip_Lay(I[i], O[o], O[o + 1]);
      ++o;
    } else {
      Strip_Lay(I[i], O[o], I[i + 1]);
      ++i;
    }
    if (o + 1 < O.size() || i + 1 < I.size()) folds.push_back({o, i});
  }
  const Strip_Corner& Bo = O.back();
  const Strip_Corner& Bi = I.back();
  // End B from its inner to its outer corner.
  const double w = std::atan2(Bo.v - Bi.v, Bo.u - Bi.u) * 180 / PI;
  const double Ex = Bi.u - Bo.u, Ey = Bi.v - Bo.v;

  const double y0 = Erubo_Drop_Open(s, W1);
  for (std::size_t k = 0; k < outer.size(); ++k) {
    Haze_Edge(O[k + 1].u - O[k].u, O[k + 1].v - O[k].v, *outer[k].cutS, *outer[k].cutE, Strip_Single,
              Space(O[k], O[k + 1]));
  }
  Erubo_Drop_End_B(w, Strip_Single, W2);
  for (std::size_t k = inner.size(); k-- > 0;) {
    Haze_Edge(I[k].u - I[k + 1].u, I[k].v - I[k + 1].v, *inner[k].cutS, *inner[k].cutE, Strip_Inner,
              Space(I[k], I[k + 1]));
  }
  Erubo_Drop_End_A(Strip_Single, W1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // Inner shape: the plate's edges with the connection strip of end B square to the developed end line,
  // then the strip of end A.
  const double sB = Erubo_StraightB, sA = Erubo_StraightA;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, y0});
  for (std::size_t k = 0; k + 1 < O.size(); ++k) Kei_Move(O[k + 1].u - O[k].u, O[k + 1].v - O[k].v);
  Erubo_Drop_Net_End_B(sB, w, Ex, Ey);
  for (std::size_t k = I.size() - 1; k > 0; --k) Kei_Move(I[k - 1].u - I[k].u, I[k - 1].v - I[k].v);
  Erubo_Drop_Net_End_A(sA, W1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // Folds: each inner side of a triangle, the pen moving from the end of one to the start of the next.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start, Op::Piece_Start, Op::Pen_Move, 0, y0});
  double pu = 0, pv = 0;
  for (const Fold& f : folds) {
    if (O[f.o].u != pu || O[f.o].v != pv) Ori_Move(O[f.o].u - pu, O[f.o].v - pv);
    Ori_Line(I[f.i].u - O[f.o].u, I[f.i].v - O[f.o].v, 30000.0);
    pu = I[f.i].u, pv = I[f.i].v;
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // Area: the laid-flat polygon and both connection strips.
  std::vector<double> dx{0}, dy{0};
  auto step = [&](const Strip_Corner& from, const Strip_Corner& to) {
    dx.push_back(to.u - from.u);
    dy.push_back(to.v - from.v);
  };
  for (std::size_t k = 0; k + 1 < O.size(); ++k) step(O[k], O[k + 1]);
  step(Bo, Bi);
  for (std::size_t k = I.size() - 1; k > 0; --k) step(I[k], I[k - 1]);
  step(I[0], O[0]);
  Kind_Now.at(static_cast<std::size_t>(8 + index)) =
      Polygon_Area(dy, dx, static_cast<int16_t>(dx.size() - 1)) / 1000000 + (W1 * sA + W2 * sB) / 1000000;

  // The marking stands at the middle of end B, both coordinates in the outline's frame.
  Erubo_Drop_Marking(w, Bo.u, Bo.v, y0, W2, outAngle, outX, outY);
}

}  // namespace mrx6
