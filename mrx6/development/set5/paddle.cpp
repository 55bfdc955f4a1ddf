/*
 * Develops the two rounded paddles. Each Tenkai_ function starts the part, splits the outline into
 * straight seams and arcs, writes top and bottom plates from one edge table, then lays the end
 * plate as a strip in one or two pieces. Lengths, radii and cuts pass through the shared Dev5
 * record, so they must be settled before the edges are built, and SetuCutS and SetuCutE before
 * PD_End1 reads them. Both shapes close the part with Dev5_Part_End and then share
 * Making_KataRHagoita for their texts.
 */
#include "mrx6/development/set5/paddle.h"

#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/strips.h"
#include "mrx6/development/set5/marking_texts.h"
#include "mrx6/development/set5/frame.h"
#include "mrx6/development/set5/profile.h"
#include "mrx6/development/set5/wide_elbow.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

namespace {

const std::string PD_Sgl = "ﾊｾﾞｼﾝｸﾞﾙ";

// The top and the bottom plate from one edge table, each with the openings of its face.
void PD_Plates(const std::vector<Profile_Edge>& edges, bool face_ref_k) {
  // The counter is the shared Dev5.Loop itself; k holds the plate number as a plain value for the
  // openings callback to capture.
  for (Dev5.Loop = 1; Dev5.Loop <= 2; ++Dev5.Loop) {
    const int16_t k = Dev5.Loop;
    Profile_Plate p;
    p.Plate = k;
    p.Kei_X0 = HazeSiro_S;
    // With face_ref_k each plate uses its own number as the reference; without it both plates use
    // reference 1.
    p.Openings = [k, face_ref_k] { Kaikou_Outline(k, HazeSiro_S, -Dev5.TyokuSun1, face_ref_k ? k : 1, 1, 0); };
    p.Edges = edges;
    Profile_Write(p);
  }
}

// The closing edge: it runs back over the whole W1, so the edges before it must add up to W1
// across and 0 in height.
Profile_Edge PD_End1() {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  Profile_Edge e = Profile_Setu(-d.W1, 0, 270, Dev5.EndNo1, Dev5.SetuCutS, Dev5.SetuCutE, d.W1, 0,
                                -Dev5.TyokuSun1);
  e.Corner_Seam = PD_Sgl;
  return e;
}

// A quarter arc of radius r as one piece with its segment.
Profile_Edge PD_Quarter(double cx, double cy, double ex, double ey, const std::string& cs, const std::string& ce,
                        double a1, double a2) {
  return Profile_Arc(cx, cy, ex, ey, cs, ce, "3", a1, a2, 90);
}

// The strip's openings, face 3 laid by the cut face: the reverse takes the second reference pair across.
void PD_Strip_Face(Strip_Plate& s) {
  // For other values of Hanten_Sentaku the strip's face fields keep their defaults.
  if (Hanten_Sentaku != -1 && Hanten_Sentaku != 0) return;
  s.Face = 3;
  s.Face_X = HazeSiro_W;
  s.Face_Y = -FG_Siro[1].FG_W;
  s.Face_Ref = Hanten_Sentaku == -1 ? 2 : 1;
}


}  // namespace

void Tenkai_KataRHagoita(const Size_View& sizes) {
  Dev5_Start(sizes, Dev5_Entry::KataRHagoita);
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const double t = Dev5.TyokuSun1;
  double& len1 = Dev5.Len[1];
  double& r = Dev5.Rad[1];
  double& seg1 = Dev5.Seg[1];
  double& seg2 = Dev5.Seg[2];
  len1 = d.L1 - t;
  // The far side needs more than t left beside the radius. L1 500, R1 200, t 30 give len1 470, r
  // 200, seg1 270. With L1 220 only 20 is left, so the arc takes the whole len1 of 190 and seg1 is
  // 0.
  if (d.L1 == d.R1) {
    r = len1, seg1 = 0;
  } else if (d.L1 - d.R1 > t) {
    r = d.R1, seg1 = len1 - d.R1;
  } else {
    r = len1, seg1 = 0;
  }
  seg2 = d.W1 > r ? d.W1 - r : 0;

  Edge_CutKind_Clear5();
  auto& cs = Dev5.EdgeCutS;
  auto& ce = Dev5.EdgeCutE;
  cs[1] = Tuma_Cut_None, ce[1] = Tuma_Cut_Corner;
  if (seg2 > 0) {
    cs[2] = Tuma_Cut_Corner, ce[2] = Tuma_Cut_None;
  }
  cs[3] = seg2 > 0 ? Tuma_Cut_None : Tuma_Cut_Slope;
  ce[3] = cs[4] = ce[4] = Tuma_Cut_None;
  // Without a radius (sizes from stored data) the corner is square: the seams meet with corner cuts.
  if (r == 0) ce[2] = cs[4] = Tuma_Cut_Corner;
  // The connection end meets whichever edge comes last, the far seam or else the arc, and takes
  // its end cut.
  Dev5.SetuCutS = seg1 > 0 ? ce[4] : ce[3];
  Dev5.SetuCutE = cs[1];

  std::vector<Profile_Edge> edges;
  // Edges are steps from one corner to the next, in order, and empty ones are left out. With W1
  // 400 and the lengths 470, 200, 200 and 270, heights go 470 - 200 - 270 = 0 and widths 200 + 200
  // - 400 = 0, so the outline closes.
  edges.push_back(Profile_Seam(0, len1, cs[1], ce[1], PD_Sgl, len1));
  if (seg2 > 0) edges.push_back(Profile_Seam(seg2, 0, cs[2], ce[2], PD_Sgl, seg2));
  if (r > 0) edges.push_back(PD_Quarter(0, -r, r, -r, cs[3], ce[3], 90, 0));
  if (seg1 > 0) edges.push_back(Profile_Seam(0, -seg1, cs[4], ce[4], PD_Sgl, seg1));
  edges.push_back(PD_End1());
  PD_Plates(edges, true);

  Dev5.ArcLen1 = Arc_Len(r, 90);
  Dev5.TumaLen1 = Dev5.ArcLen1 + seg1 + seg2;
  Dev5.TumaLen = Dev5.TumaLen1 + len1;
  // The count goes by the run beyond the first straight side, not by the full TumaLen that the
  // half-round paddle uses.
  if (Dev5_Tuma_Count(Dev5.TumaLen1) == 1) {
    KataRHagoita_Tuma1(len1, Dev5.TumaLen1);
  } else {
    KataRHagoita_Tuma2(len1, Dev5.TumaLen1);
  }
  Dev5_Part_End();
  Making_KataRHagoita(sizes);
}

void KataRHagoita_Tuma1(double a, double b) {
  Dev5_Angles_Start();
  Strip_Plate s;
  s.Plate = 3;
  s.Seam = Tuma_Seam_Double;
  s.Offset_X = HazeSiro_W;
  PD_Strip_Face(s);
  // The straight side a and the rounded run b stay in one strip, meeting at a V cut.
  s.Segments = {{a, Tuma_Cut_None, Tuma_Cut_V}, {b, Tuma_Cut_V, Tuma_Cut_None}};
  s.End1 = Dev5_End1_Uncut();
  s.End2 = Dev5_End1_Uncut();
  // Both ends are connection end 1; the sheet counts one joint straight.
  s.End2.Area_Width = 0;
  Strip_Write(s);
}

void KataRHagoita_Tuma2(double a, double b) {
  // The unseamed lengths of the joint: J and K across it, E and D along the long sides beside it.
  double j = 0, k = 0, e = 0, dd = 0;
  // The results come back through the arguments in the order j, e, k, dd, which differs from the
  // declaration above.
  Tuma_HazeNuki_Lengths(j, e, k, dd);
  const double h1 = Dev5.Dims.H1;

  Dev5_Angles_Start();
  Strip_Plate p1;
  p1.Plate = 3;
  p1.Seam = Tuma_Seam_Double;
  p1.Box_Sides = true;
  p1.Offset_X = HazeSiro_W;
  PD_Strip_Face(p1);
  p1.Segments = {{a, Tuma_Cut_None, Tuma_Cut_Square, 0, e}};
  p1.End1 = Dev5_End1_Uncut();
  p1.End2.Kind = Strip_End_Kind::Joint_Box;
  p1.End2.Width = h1;
  p1.End2.Cut1 = p1.End2.Cut2 = Tuma_Cut_Square;
  p1.End2.Seam = "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ";
  p1.End2.Free = j;
  p1.End2.Depth = TumaHazeSiro_W;
  Strip_Write(p1);

  // The angles are started afresh for each strip. This one takes neither offset nor face, so the
  // face 3 openings are set on plate 3 alone.
  Dev5_Angles_Start();
  Strip_Plate p2;
  p2.Plate = 4;
  p2.Seam = Tuma_Seam_Double;
  p2.Box_Sides = true;
  p2.Segments = {{b, Tuma_Cut_Square, Tuma_Cut_None, dd, 0}};
  p2.End2 = Dev5_End1_Uncut();
  p2.End1.Kind = Strip_End_Kind::Joint;
  p2.End1.Width = h1;
  p2.End1.Cut1 = p2.End1.Cut2 = Tuma_Cut_Square;
  p2.End1.Seam = "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ";
  p2.End1.Free = k;
  p2.End1.Depth = TumaHazeSiro_S;
  Strip_Write(p2);
}

void Tenkai_HanenHagoita(const Size_View& sizes) {
  Dev5_Start(sizes, Dev5_Entry::HanenHagoita);
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const double t = Dev5.TyokuSun1;
  double& len1 = Dev5.Len[1];
  double& len2 = Dev5.Len[2];
  double& r = Dev5.Rad[1];
  double& seg1 = Dev5.Seg[1];
  double& seg2 = Dev5.Seg[2];
  // If L1 is shorter than t, the rest comes off L2: L1 20, t 30 and L2 300 give len1 0 and len2
  // 290.
  if (d.L1 >= t) {
    len1 = d.L1 - t, len2 = d.L2;
  } else {
    len1 = 0, len2 = d.L2 - (t - d.L1);
  }
  // The radius cannot exceed the depth left: len2 290 with R1 200 leaves seg2 90, while R1 300 is
  // cut to 290.
  if (len2 >= d.R1) {
    r = d.R1, seg2 = len2 - d.R1;
  } else {
    r = len2, seg2 = 0;
  }
  // A flat top remains only if two radii fit within W1: W1 500 with r 200 leaves 100.
  seg1 = d.W1 / 2 > r ? d.W1 - 2 * r : 0;
  const double s = len1 + seg2;
  const bool sides = len1 > 0 || seg2 > 0;
  // Without a radius (sizes from stored data) the far corners are square, the seams meeting with corner
  // cuts.
  const std::string corner = r > 0 ? Tuma_Cut_None : Tuma_Cut_Corner;

  Dev5.SetuCutS = Dev5.SetuCutE = Tuma_Cut_None;
  std::vector<Profile_Edge> edges;
  if (sides) edges.push_back(Profile_Seam(0, s, Tuma_Cut_None, corner, PD_Sgl, s));
  if (seg1 > 0) {
    if (r > 0) edges.push_back(PD_Quarter(r, 0, r, r, Tuma_Cut_None, Tuma_Cut_None, 180, 90));
    edges.push_back(Profile_Seam(seg1, 0, corner, corner, PD_Sgl, seg1));
    if (r > 0) edges.push_back(PD_Quarter(0, -r, r, -r, Tuma_Cut_None, Tuma_Cut_None, 90, 0));
  } else if (r > 0) {
    // One half circle, its area as two quarter chords with their segments.
    Profile_Edge half = Profile_Arc(r, 0, 2 * r, 0, Tuma_Cut_None, Tuma_Cut_None, "3", 180, 0, 180);
    half.Area_Pieces = {{r, 0, r, r, 90}, {0, -r, r, -r, 90}};
    edges.push_back(half);
  }
  if (sides) edges.push_back(Profile_Seam(0, -s, corner, Tuma_Cut_None, PD_Sgl, s));
  edges.push_back(PD_End1());
  PD_Plates(edges, false);

  Dev5.ArcLen1 = 2 * Arc_Len(r, 90);
  // ArcLen1 already holds both quarters, while the straight sides are counted here once for each
  // side.
  Dev5.TumaLen = Dev5.ArcLen1 + seg1 + 2 * seg2 + 2 * len1;
  if (Dev5_Tuma_Count(Dev5.TumaLen) == 1) {
    TumaIta_Koukaku(Dev5.TumaLen, "Soto", Tuma_Cut_None);
  } else {
    TumaIta_Koukaku2(Dev5.TumaLen, Tuma_Cut_None);
  }
  Dev5_Part_End();
  Making_KataRHagoita(sizes);
}

}  // namespace mrx6
