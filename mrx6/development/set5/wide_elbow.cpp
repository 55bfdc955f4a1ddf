#include "mrx6/development/set5/wide_elbow.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/strips.h"
#include "mrx6/development/set5/marking_texts.h"
#include "mrx6/development/set5/frame.h"
#include "mrx6/development/set5/profile.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"

namespace mrx6 {

namespace {

const std::string WA_Sgl = "ﾊｾﾞｼﾝｸﾞﾙ";
const std::string WA_Sgl_In = "ﾊｾﾞｼﾝｸﾞﾙ(内ﾊｾﾞ)";

// A straight rest beyond an arc: below 0.001 nothing, above it kept to three decimals.
double WA_Rest(double x) {
  if (x < 0.001) return 0;
  if (x > 0.001) return Round_Off(x, -3);
  return x;
}

// The radius whose tangents of the turn are `tangent` long.
double WA_Radius(double tangent, double sita) {
  return sita < 90 ? Div_Tan(tangent, sita / 2) : Mul_Tan(tangent, (180 - sita) / 2);
}

// (R(1 - cos θ), R sin θ): the end of an arc of the turn from its start, exact at 90 and 180.
void WA_Arc_End(double r, double sita, double& x, double& y) {
  if (sita == 90) {
    x = r, y = r;
  } else if (sita == 180) {
    x = 2 * r, y = 0;
  } else {
    x = r - Mul_Cos(r, sita), y = Mul_Sin(r, sita);
  }
}

struct WA_Values {
  bool inner_corner = false;
  double sita = 0, ts1 = 0, ts2 = 0;
  double ext1 = 0, ext2 = 0, ext3 = 0, seg1 = 0, seg2 = 0, seg3 = 0, seg4 = 0;
  double r_in = 0, r_out = 0;
  double x1 = 0, x2 = 0, x3 = 0, x4 = 0;
  double beta = 0, lc = 0;
  double d2x = 0, d2y = 0;  // the direction of the end-2 leg
};

// The straight rule of an end: a joint straight longer than the extension eats into the tangent.
void WA_Straight(double f, double ts, double& ext, double& seg, double c) {
  if (f > ts) {
    ext = f - ts, seg = c;
  } else {
    ext = 0, seg = c - (ts - f);
  }
}

WA_Values WA_Prepare(bool inner_corner) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  WA_Values v;
  v.inner_corner = inner_corner;
  v.sita = d.Sita1;
  v.ts1 = Dev5.TyokuSun1, v.ts2 = Dev5.TyokuSun2;
  WA_Straight(d.F1, v.ts1, v.ext1, v.seg1, d.C1);
  v.seg3 = d.F1 > v.ts1 ? d.C3 : d.C3 - (v.ts1 - d.F1);
  WA_Straight(d.F2, v.ts2, v.ext2, v.seg4, d.C4);
  WA_Straight(d.F3, v.ts2, v.ext3, v.seg2, d.C2);
  const double s = v.sita;
  if (inner_corner) {
    v.r_out = WA_Radius(Min_Of(v.seg3, v.seg4), s);
    if (v.r_out > d.R2) v.r_out = d.R2;
    const double t = Mul_Tan(v.r_out, s / 2);
    v.x3 = WA_Rest(v.seg3 - t);
    v.x4 = WA_Rest(v.seg4 - t);
  } else {
    if (s == 180) {
      v.r_in = (d.L1 + d.L2) / 2;
      v.r_out = (d.L2 + d.L1 + d.W1 + d.W2) / 2;
    } else {
      v.r_in = WA_Radius(Min_Of(v.seg1, v.seg2), s);
      v.r_out = WA_Radius(Min_Of(v.seg3, v.seg4), s);
      if (v.seg3 >= v.seg4) v.x3 = v.seg3 - v.seg4; else v.x4 = v.seg4 - v.seg3;
      if (v.seg1 >= v.seg2) v.x1 = v.seg1 - v.seg2; else v.x2 = v.seg2 - v.seg1;
      v.x1 = WA_Rest(v.x1), v.x2 = WA_Rest(v.x2), v.x3 = WA_Rest(v.x3), v.x4 = WA_Rest(v.x4);
    }
  }
  // The end-2 edge leans by what the outer straight passes the inner, whether or not the joint straight
  // takes either whole.
  if (d.F2 != d.F3) {
    v.lc = Round_Off(std::sqrt(d.W2 * d.W2 + (d.F2 - d.F3) * (d.F2 - d.F3)), -3);
    v.beta = Round_Off(Atn_Deg(d.F2 - d.F3, d.W2), -3);
  } else {
    v.lc = d.W2, v.beta = 0;
  }
  if (s == 90) {
    v.d2x = 1, v.d2y = 0;
  } else if (s == 180) {
    v.d2x = 0, v.d2y = -1;
  } else {
    v.d2x = Sin_Deg(s), v.d2y = Cos_Deg(s);
  }
  Dev5.MimiCutS = Mimi_Set[1] == 2 ? Tuma_Cut_Slope : Tuma_Cut_Square;
  Dev5.MimiCutW = Mimi_Set[2] == 2 ? Tuma_Cut_Slope : Tuma_Cut_Square;
  Dev5.Ext[1] = v.ext1, Dev5.Ext[2] = v.ext2, Dev5.Ext[3] = v.ext3;
  Dev5.Seg[1] = v.seg1, Dev5.Seg[2] = v.seg2, Dev5.Seg[3] = v.seg3, Dev5.Seg[4] = v.seg4;
  Dev5.Rad[1] = v.r_in, Dev5.Rad[2] = v.r_out;
  return v;
}

// The arc of the turn from its start as the shape lines draw it and the area splits it: one piece up to
// a quarter, else the quarter from the start and the rest (outer), or the rest and the last quarter
// (inner, run backwards towards end 1).
std::vector<Profile_Arc_Piece> WA_Outer_Pieces(double r, double sita, double ax, double ay) {
  if (sita <= 90) return {{r, 0, ax, ay, sita}};
  return {{r, 0, r, r, 90}, {0, -r, ax - r, ay - r, sita - 90}};
}
std::vector<Profile_Arc_Piece> WA_Inner_Pieces(double r, double sita, double kx, double ky, double ax, double ay) {
  if (sita <= 90) return {{kx, ky, -ax, -ay, sita}};
  const double c = sita == 180 ? 1 : Cos_Deg(180 - sita), s = sita == 180 ? 0 : Sin_Deg(180 - sita);
  return {{-r * c, -r * s, -r * c, r - r * s, sita - 90}, {0, -r, -r, -r, 90}};
}

void WA_Cheeks(const WA_Values& v) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const double s = v.sita, ro = v.r_out, ri = v.r_in;
  double aox = 0, aoy = 0, aix = 0, aiy = 0;
  WA_Arc_End(ro, s, aox, aoy);
  WA_Arc_End(ri, s, aix, aiy);
  const double out2 = v.ext2 + v.x4, in2 = v.ext3 + v.x2;
  const double vox = out2 * v.d2x, voy = out2 * v.d2y;
  const double vix = -in2 * v.d2x;

  // The end-2 edge, its angle, its joint depth and the inner arc's centre from its start.
  double e2x = 0, e2y = 0, n2 = 0, t2x = 0, t2y = 0, kx = 0, ky = 0;
  const double lc = v.lc, ts2 = v.ts2, b = v.beta;
  if (s < 90) {
    const double dl = 90 - s - b, ad = std::fabs(dl);
    e2x = Mul_Sin(lc, dl), e2y = -Mul_Cos(lc, ad), n2 = dl;
    const double inner_reach = v.inner_corner ? std::fabs(Mul_Sin(v.seg2, s)) + d.W1
                                              : ri - Mul_Cos(ri, s) + d.W1 + vix;
    const double down = inner_reach > vox + ro - Mul_Cos(ro, s) ? -1 : 1;
    t2x = Mul_Cos(ts2, ad), t2y = down * Mul_Sin(ts2, ad);
    kx = Mul_Cos(ri, s), ky = -Mul_Sin(ri, s);
  } else if (s == 90) {
    e2x = -(d.F2 - d.F3), e2y = -d.W2, n2 = 360 - b;
    t2x = Mul_Cos(ts2, std::fabs(b)), t2y = -Mul_Sin(ts2, std::fabs(b));
    kx = 0, ky = -ri;
  } else if (s < 180) {
    const double dl = (180 - s) - b;
    e2x = -Mul_Cos(lc, dl), e2y = -Mul_Sin(lc, dl), n2 = dl + 270;
    t2x = Mul_Sin(ts2, dl), t2y = -Mul_Cos(ts2, dl);
    kx = -Mul_Cos(ri, 180 - s), ky = -Mul_Sin(ri, 180 - s);
  } else {
    e2x = -d.W2, e2y = d.F2 - d.F3, n2 = 270 - b;
    t2x = -Mul_Sin(ts2, b), t2y = -Mul_Cos(ts2, b);
    kx = -ri, ky = 0;
  }

  // The cuts at the end-2 seams.
  const std::string c2 = d.F2 > 0 && d.F2 != d.F3 ? Dev5.MimiCutS : Tuma_Cut_None;
  std::string ca, cb;
  if (d.F3 > 0) {
    ca = d.F3 != d.F2 ? Dev5.MimiCutS : Tuma_Cut_None, cb = Tuma_Cut_None;
  } else if (d.F2 != 0) {
    ca = "", cb = Dev5.MimiCutS;
  } else {
    ca = v.x2 > 0 && !v.inner_corner ? Tuma_Cut_None : "", cb = Tuma_Cut_None;
  }

  // A joint straight as long as an end-2 straight or longer takes it whole: the edge after it then meets
  // the end-2 edge itself and takes the cut the straight had there, so that the seam line the one leaves
  // is the one the other starts from.
  const bool outer_straight = v.ext2 > 0 || v.x4 > 0;
  const bool inner_straight = v.inner_corner ? v.ext3 > 0 : v.ext3 > 0 || v.x2 > 0;
  const std::string end2_cut = d.F3 > 0 ? ca : cb;
  const std::string after_end2 = inner_straight ? cb : end2_cut;

  std::vector<Profile_Edge> edges;
  if (v.ext1 > 0 || v.x3 > 0) edges.push_back(Profile_Seam(0, v.ext1 + v.x3, Tuma_Cut_None, Tuma_Cut_None, WA_Sgl, v.ext1 + v.x3));
  Profile_Edge outer = Profile_Arc(ro, 0, aox, aoy, Tuma_Cut_None, outer_straight ? Tuma_Cut_None : c2, "3", 180, 180 - s, s);
  outer.Pieces = WA_Outer_Pieces(ro, s, aox, aoy);
  edges.push_back(outer);
  if (outer_straight) edges.push_back(Profile_Seam(vox, voy, Tuma_Cut_None, c2, WA_Sgl, out2));
  Profile_Edge end2 = Profile_Setu(e2x, e2y, n2, Dev5.EndNo2, c2, end2_cut, lc, t2x, t2y);
  end2.Corner_Seam = WA_Sgl, end2.Inner = true, end2.Inner1 = 0, end2.Inner2 = -1;
  edges.push_back(end2);
  if (v.inner_corner) {
    if (inner_straight) edges.push_back(Profile_Seam(-v.ext3 * v.d2x, -v.ext3 * v.d2y, ca, cb, WA_Sgl_In, v.ext3));
    Profile_Edge leg2 = Profile_Seam(-v.seg2 * v.d2x, -v.seg2 * v.d2y, after_end2, Tuma_Cut_Slope, WA_Sgl_In, v.seg2);
    leg2.Angle2 = s;
    edges.push_back(leg2);
    Profile_Edge leg1 = Profile_Seam(0, -v.seg1, Tuma_Cut_Slope, Tuma_Cut_None, WA_Sgl_In, v.seg1);
    leg1.Angle1 = s;
    edges.push_back(leg1);
    if (v.ext1 > 0) edges.push_back(Profile_Seam(0, -v.ext1, Tuma_Cut_None, Tuma_Cut_None, WA_Sgl, v.ext1));
  } else {
    if (inner_straight) edges.push_back(Profile_Seam(vix, -in2 * v.d2y, ca, cb, WA_Sgl_In, in2));
    Profile_Edge inner = Profile_Arc(kx, ky, -aix, -aiy, after_end2, Tuma_Cut_None, "2", 180 - s, 180, s);
    inner.Uchi = true, inner.Bulge = -1;
    inner.Pieces = WA_Inner_Pieces(ri, s, kx, ky, aix, aiy);
    edges.push_back(inner);
    if (v.ext1 > 0 || v.x1 > 0)
      edges.push_back(Profile_Seam(0, -(v.ext1 + v.x1), Tuma_Cut_None, Tuma_Cut_None, WA_Sgl_In, v.ext1 + v.x1));
  }
  Profile_Edge end1 = Profile_Setu(-d.W1, 0, 270, Dev5.EndNo1, Tuma_Cut_None, Tuma_Cut_None, d.W1, 0, -v.ts1);
  end1.Corner_Seam = WA_Sgl, end1.Inner = true, end1.Inner1 = -1, end1.Inner2 = 0;
  edges.push_back(end1);

  const double y0 = s == 180 ? d.F2 : 0;
  for (Dev5.Loop = 1; Dev5.Loop <= 2; ++Dev5.Loop) {
    Profile_Plate p;
    p.Plate = Dev5.Loop;
    p.X0 = 0, p.Y0 = y0, p.Kei_X0 = HazeSiro_S, p.Kei_Y0 = y0;
    p.Edges = edges;
    Profile_Write(p);
  }
}

void WA_Wraps(const WA_Values& v) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  Dev5.ArcLen2 = Arc_Len(v.r_out, v.sita);
  Dev5.TumaLen1 = Dev5.ArcLen2 + v.ext1 + v.ext2 + v.x3 + v.x4;
  if (v.inner_corner) {
    Dev5.TumaLen2 = v.ext1 + v.seg2 + v.seg1 + v.ext3;
  } else {
    Dev5.ArcLen1 = Arc_Len(v.r_in, v.sita);
    Dev5.TumaLen2 = v.ext1 + Dev5.ArcLen1 + v.ext3 + v.x1 + v.x2;
  }
  const std::string c3 = d.F2 > 0 && d.F2 != d.F3 ? Dev5.MimiCutW : Tuma_Cut_None;
  if (Dev5_Tuma_Count(Dev5.TumaLen1) == 1) {
    TumaIta_Koukaku(Dev5.TumaLen1, "Soto", c3);
  } else {
    TumaIta_Koukaku2(Dev5.TumaLen1, c3);
  }
  TumaIta_Koukaku(Dev5.TumaLen2, "Uchi", c3);
}

void WA_Develop(const Size_View& sizes, Dev5_Entry entry) {
  Dev5_Start(sizes, entry);
  const WA_Values v = WA_Prepare(entry == Dev5_Entry::KoukakuUchikakuErubo);
  WA_Cheeks(v);
  WA_Wraps(v);
  Dev5_Part_End();
  Making_KoukakuErubo(sizes, v.ext2);
}

bool WA_Paddle() { return Development_Item().shape == "半円ﾊｺﾞｲﾀ"; }

// The strip's far end: connection end 1 for the paddle, whose strip comes back to it, else end 2.
Strip_End WA_Far_End(const std::string& c) {
  const bool paddle = WA_Paddle();
  Strip_End e;
  e.End = paddle ? Dev5.EndNo1 : Dev5.EndNo2;
  e.Width = Dev5.Dims.H1;
  e.Tyoku = paddle ? Dev5.TyokuSun1 : Dev5.TyokuSun2;
  e.Cut1 = e.Cut2 = c;
  if (!paddle) e.Area_Width = Dev5.Dims.H2;
  return e;
}


}  // namespace

int16_t Dev5_Tuma_Count(double length) {
  const int16_t n = Dev5_Tuma_Split(length);
  if (n != 1 && n != 2) throw Tenkai_Error(Tenkai_Msg::Tuma_Pieces, Development_Item().shape, n);
  return n;
}

void Tenkai_KoukakuErubo(const Size_View& sizes) { WA_Develop(sizes, Dev5_Entry::KoukakuErubo); }

void Tenkai_KoukakuUchikakuErubo(const Size_View& sizes) { WA_Develop(sizes, Dev5_Entry::KoukakuUchikakuErubo); }

void TumaIta_Koukaku(double L, const std::string& kind, const std::string& c) {
  Dev5_Angles_Start();
  Strip_Plate s;
  s.Seam = "ﾊｾﾞﾀﾞﾌﾞﾙ";
  s.Offset_X = HazeSiro_W;
  s.End1 = Dev5_End1_Uncut();
  s.End2 = WA_Far_End(c);
  if (kind == "Soto") {
    s.Plate = 3;
    s.Segments = {{L, Tuma_Cut_None, c}};
  } else if (kind == "Uchi" && (Development_Item().shape == "広角ｴﾙﾎﾞ" || Development_Item().shape == "広角内角ｴﾙﾎﾞ")) {
    s.Plate = TumaIta_Bunkatu == 1 ? 4 : 5;
    s.Seam = "ﾊｾﾞﾀﾞﾌﾞﾙ(内ﾊｾﾞ)";
    s.End2.Width = Dev5.Dims.H2;
    for (Strip_End* e : {&s.End1, &s.End2}) e->Inner = true, e->Inner1 = e->Inner2 = -1;
    if (Development_Item().shape == "広角内角ｴﾙﾎﾞ") {
      // The strip bends round the sharp inner corner: a fold at the corner, sloped cuts either side.
      s.Segments = {{Dev5.Seg[1] + Dev5.Ext[1], Tuma_Cut_None, Tuma_Cut_Slope}, {Dev5.Seg[2] + Dev5.Ext[3], Tuma_Cut_Slope, c}};
    } else {
      s.Segments = {{L, Tuma_Cut_None, c}};
    }
  } else {
    throw Tenkai_Error(Tenkai_Msg::Internal, "TumaIta_Koukaku " + kind);
  }
  Strip_Write(s);
}

void TumaIta_Koukaku2(double L, const std::string& c) {
  const double h = L / 2;
  Dev5_Angles_Start();
  Strip_Plate near;
  near.Plate = 3;
  near.Seam = "ﾊｾﾞﾀﾞﾌﾞﾙ";
  near.Offset_X = HazeSiro_W;
  near.Segments = {{h, Tuma_Cut_None, Tuma_Cut_Square}};
  near.End1 = Dev5_End1_Uncut();
  near.End2.Kind = Strip_End_Kind::Centre;
  near.End2.Width = Dev5.Dims.H1;
  near.End2.Cut1 = Tuma_Cut_Square;
  near.End2.Seam = "ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ ｾﾝﾀｰ繋ぎ";
  near.End2.Depth = Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W;
  Strip_Write(near);

  Dev5_Angles_Start();
  Strip_Plate far = near;
  far.Plate = 4;
  far.Segments = {{h, Tuma_Cut_Square, c}};
  far.End2 = WA_Far_End(c);
  far.End2.Area_Width = -1;
  far.End1 = near.End2;
  far.End1.Seam = "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ ｾﾝﾀｰ繋ぎ";
  far.End1.Depth = Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S;
  Strip_Write(far);
}

}  // namespace mrx6
