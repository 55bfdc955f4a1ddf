/*
 * Develops a hood into two side plates with the same profile and one wrap plate that follows their
 * top, corner and front. HD_Prepare turns the sizes in Dev5 into one HD_Values; HD_Sides and
 * HD_Wrap both read it, so the wrap's segments match the side edges they are seamed to. Profiles
 * run x across the width and y along the length, from the foot of the back round to it again. The
 * start has to fill Dev5.Dims and TyokuSun1 before anything is derived from them.
 */
#include "mrx6/development/set5/hood.h"

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/item.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/strips.h"
#include "mrx6/development/set5/marking_texts.h"
#include "mrx6/development/set5/frame.h"
#include "mrx6/development/set5/profile.h"

namespace mrx6 {

namespace {

const std::string HD_Sgl = "ﾊｾﾞｼﾝｸﾞﾙ";

struct HD_Values {
  bool round = false;  // ﾌｰﾄﾞR with a corner radius
  // Straight lengths in profile order: a the top; with a radius, b the front below the arc; with a
  // chamfer, k across and b down the slope, c the front.
  double len = 0, r = 0, a = 0, b = 0, c = 0, k = 0;
  // u is how far the foot of the front lies beyond W1: positive falls lower than the back,
  // negative ends short of it, 0 is level.
  double u = 0, t0 = 0, v = 0;
};

HD_Values HD_Prepare() {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const double ts1 = Dev5.TyokuSun1;
  HD_Values h;
  h.len = d.L1 - ts1;
  // The radius cannot exceed the length left after the straight part, nor the width.
  h.r = Min_Of(Min_Of(h.len, d.W1), d.R1);
  if (Development_Item().shape == "ﾌｰﾄﾞR") {
    if (d.C1 >= ts1) {
      h.a = d.C1 - ts1, h.b = d.C2;
    } else {
      // The straight part has used up the top, so a is whatever the arc leaves, and b gains what
      // the cap took from R1. With L1 300, TyokuSun1 20, R1 300 and C2 200: len 280, r 280, a 0, b
      // 220, so the front still reaches 500.
      h.a = h.len - h.r, h.b = d.R1 + d.C2 - h.r;
    }
    // Without a radius the corner is square, developed as a square hood's corner (no chamfer).
    h.round = h.r > 0;
    if (!h.round) h.r = 0, h.c = 0, h.k = 0;
    h.u = h.b + h.r - d.W1;
  } else {
    if (d.C1 >= ts1) {
      h.a = d.C1 - ts1, h.b = d.C2, h.c = d.C3, h.k = h.len - h.a;
    } else {
      // No top is left: the chamfer starts at the straight part and spans all of len.
      h.a = 0, h.b = d.C2, h.c = d.C3, h.k = h.len;
    }
    h.r = 0;
    h.u = h.b + h.c - d.W1;
  }
  h.t0 = std::sqrt(h.len * h.len + h.u * h.u);
  // Only the size of the slope is kept; HD_Underside restores its direction from the sign of u.
  h.v = std::fabs(Atn_Deg(h.u, h.len));
  Dev5.Len[1] = h.len, Dev5.Rad[1] = h.r;
  Dev5.Seg[1] = h.a, Dev5.Seg[2] = h.b, Dev5.Seg[3] = h.c, Dev5.Seg[4] = h.k;
  return h;
}

// The underside of a side plate from the foot of the front back to the foot of the back, with its hem.
Profile_Edge HD_Underside(const HD_Values& h) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const double ex = -h.u, ey = -h.len;
  Profile_Edge e;
  e.Kind = Profile_Kind::Plain;
  e.dx = ex, e.dy = ey;
  const double f = d.F1;
  if (f <= 0) {
    e.Moves = {{ex, ey, 0}};
    return e;
  }
  // d the underside's direction, n its normal away from the plate.
  double dx = 0, dy = -1, nx = 1, ny = 0;
  if (h.u != 0) {
    const double sv = Mul_Sin(1, h.v), cv = Mul_Cos(1, h.v);
    dx = h.u > 0 ? -sv : sv, dy = -cv;
    nx = cv, ny = h.u > 0 ? -sv : sv;
  }
  Strip_Move first, last;
  // F2 of 1 gives the hem 45° ends, each using F1 of the underside's length; otherwise the ends
  // stand square to it and the outer edge keeps the full length.
  if (d.F2 == 1) {
    first = {f * (nx + dx), f * (ny + dy), 0};
    last = {f * (dx - nx), f * (dy - ny), 0};
  } else {
    first = {f * nx, f * ny, 0};
    last = {-f * nx, -f * ny, 0};
  }
  // The middle move takes what is left of the underside, so the hem's three moves add up to it.
  const Strip_Move middle{ex - first.dx - last.dx, ey - first.dy - last.dy, 0};
  e.Moves = {first, middle, last};
  return e;
}

void HD_Sides(const HD_Values& h) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  std::vector<Profile_Edge> edges;
  if (h.round) {
    if (h.a > 0) edges.push_back(Profile_Seam(0, h.a, Tuma_Cut_Slope, Tuma_Cut_None, HD_Sgl, h.a));
    // The arc runs smoothly into its neighbours, so those joints get no cut; where a straight is
    // missing, the arc's own end takes the slope cut instead.
    edges.push_back(Profile_Arc(h.r, 0, h.r, h.r, h.a > 0 ? Tuma_Cut_None : Tuma_Cut_Slope, h.b > 0 ? Tuma_Cut_None : Tuma_Cut_Slope, "3",
                                180, 90, 90));
    if (h.b > 0) edges.push_back(Profile_Seam(h.b, 0, Tuma_Cut_None, Tuma_Cut_Slope, HD_Sgl, h.b));
  } else if (h.k > 0) {
    if (h.a > 0) edges.push_back(Profile_Seam(0, h.a, Tuma_Cut_Slope, Tuma_Cut_Slope, HD_Sgl, h.a));
    edges.push_back(Profile_Seam(h.b, h.k, Tuma_Cut_Slope, Tuma_Cut_Slope, HD_Sgl, std::sqrt(h.k * h.k + h.b * h.b)));
    if (h.c > 0) edges.push_back(Profile_Seam(h.c, 0, Tuma_Cut_Slope, Tuma_Cut_Slope, HD_Sgl, h.c));
  } else {
    // With no chamfer run the top meets the front in one corner, and b and c join into a single
    // front edge: b 500 and c 0 give 500.
    edges.push_back(Profile_Seam(0, h.a, Tuma_Cut_Slope, Tuma_Cut_Corner, HD_Sgl, h.a));
    edges.push_back(Profile_Seam(h.c + h.b, 0, Tuma_Cut_Corner, Tuma_Cut_Slope, HD_Sgl, h.c + h.b));
  }
  edges.push_back(HD_Underside(h));
  // The back returns W1 across. Since u is b plus r or c, less W1, the x moves cancel; the y moves
  // cancel only when a plus r, or a plus k, equals len.
  Profile_Edge back = Profile_Setu(-d.W1, 0, 270, 1, Tuma_Cut_Square, Tuma_Cut_Square, d.W1, 0, -Dev5.TyokuSun1);
  back.Corner_Seam = HD_Sgl;
  edges.push_back(back);
  for (Dev5.Loop = 1; Dev5.Loop <= 2; ++Dev5.Loop) {
    Profile_Plate p;
    p.Plate = Dev5.Loop;
    p.Edges = edges;
    Profile_Write(p);
  }
}

void HD_Wrap(const HD_Values& h) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  std::vector<double> segs;
  // These branches have to mirror those of HD_Sides, or the wrap would no longer fit the side
  // edges. The radiused wrap is one segment, with no fold inside the arc.
  if (h.round) {
    Dev5.ArcLen1 = Arc_Len(h.r, 90);
    Dev5.TumaLen = Dev5.ArcLen1 + h.a + h.b;
    segs = {Dev5.TumaLen};
  } else {
    Dev5.ArcLen1 = 0;
    if (h.k > 0) {
      // The chamfer counts by its sloping length: k 120 and b 160 take 200 of the wrap.
      const double s = std::sqrt(h.k * h.k + h.b * h.b);
      Dev5.TumaLen = h.a + s + h.c;
      if (h.a > 0) segs.push_back(h.a);
      segs.push_back(s);
      if (h.c > 0) segs.push_back(h.c);
    } else {
      Dev5.TumaLen = h.a + h.b + h.c;
      segs = {h.a, h.c + h.b};
    }
  }
  Dev5_Angles_Start();
  Strip_Plate s;
  s.Plate = 3;
  s.Seam = "ﾊｾﾞﾀﾞﾌﾞﾙ";
  s.Folds = Strip_Folds::After_Each;
  for (std::size_t i = 0; i < segs.size(); ++i)
    s.Segments.push_back({segs[i], i == 0 ? Tuma_Cut_Slope : Tuma_Cut_V, i + 1 == segs.size() ? Tuma_Cut_Slope : Tuma_Cut_V});
  s.End1.End = 1;
  s.End1.Width = d.H1;
  // The same straight length that HD_Sides gives the back edge, so the connection end lines up on
  // all three plates.
  s.End1.Tyoku = Dev5.TyokuSun1;
  s.End1.Cut1 = s.End1.Cut2 = Tuma_Cut_Square;
  // The free end at the foot of the front, its hem's outer edge marked as a connection edge.
  Strip_End& f = s.End2;
  f.Kind = Strip_End_Kind::Free;
  f.Width = d.H1;
  if (d.F1 > 0) {
    f.Depth = d.F1;
    if (d.F2 == 1) {
      f.Moves = {{d.F1, d.F1, 0}, {d.H1 - 2 * d.F1, 0, Dev5_Mark_Both}, {d.F1, -d.F1, 0}};
    } else {
      f.Moves = {{0, d.F1, 0}, {d.H1, 0, Dev5_Mark_Both}, {0, -d.F1, 0}};
    }
  } else {
    f.Moves = {{d.H1, 0, 0}};
  }
  Strip_Write(s);
}

}  // namespace

void Tenkai_Hood_KakuR(const Size_View& sizes) {
  Dev5_Start(sizes, Dev5_Entry::Hood_KakuR);
  const HD_Values h = HD_Prepare();
  HD_Sides(h);
  HD_Wrap(h);
  Dev5_Part_End();
  Making_Hood(sizes);
}

}  // namespace mrx6
