#include "mrx6/development/set5/silencer_box.h"

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/strips.h"
#include "mrx6/development/set5/marking_texts.h"
#include "mrx6/development/set5/band.h"
#include "mrx6/development/set5/frame.h"
#include "mrx6/development/set5/profile.h"
#include "mrx6/development/set5/wide_elbow.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

namespace {

const std::string SB_Sgl = "ﾊｾﾞｼﾝｸﾞﾙ";
const std::string SB_Shape = "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型";

// The developed length of each notch edge: the chamfer, or the fillet with its straight parts.
void SB_Notch_Lengths(double& g1, double& g2) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  g1 = d.R1 == 0 ? std::sqrt(d.F2 * d.F2 + d.F1 * d.F1) : Arc_Len(d.R1, 90) + d.C1 + d.C2;
  g2 = d.R2 == 0 ? std::sqrt(d.F4 * d.F4 + d.F3 * d.F3) : Arc_Len(d.R2, 90) + d.C3 + d.C4;
}

// The strip round the outline: the top, the right-hand part, the bottom and the left-hand part.
double SB_Strip_Length(double g1, double g2) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const double right = d.F3 > 0 ? d.W3 + g2 : d.F1 + d.W2;
  const double left = d.F2 > 0 ? g1 + d.W2 : d.F4 + d.W3;
  return d.W4 + right + d.W1 + left;
}

Profile_Edge SB_Seam(double dx, double dy, const std::string& cs, const std::string& ce, double length,
                     double flag = 0) {
  Profile_Edge e = Profile_Seam(dx, dy, cs, ce, SB_Sgl, length);
  e.Flag = flag;
  return e;
}

// A concave quarter fillet: a counter-clockwise arc whose segment the plate leaves out.
Profile_Edge SB_Fillet(double cx, double cy, double ex, double ey, const std::string& cs, const std::string& ce) {
  Profile_Edge e = Profile_Arc(cx, cy, ex, ey, cs, ce, "2", 0, 90, 90);
  e.Bulge = -1;
  return e;
}

// The outline of the two large faces, clockwise from the bottom end of the first notch.
std::vector<Profile_Edge> SB_Face_Edges(const SirentE_Box_Cuts& a, const SirentE_Box_Cuts& b, double g1, double g2) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  std::vector<Profile_Edge> e;
  if (d.F2 > 0 && d.R1 > 0) {
    if (d.C1 > 0) e.push_back(SB_Seam(0, d.C1, a.c1, a.c2, d.C1));
    e.push_back(SB_Fillet(-d.R1, 0, -d.R1, d.R1, a.c2, a.c3));
    if (d.C2 > 0) e.push_back(SB_Seam(-d.C2, 0, a.c3, a.c4, d.C2));
  } else if (d.F2 > 0) {
    e.push_back(SB_Seam(-d.F2, d.F1, a.c1, a.c4, g1));
  } else {
    e.push_back(SB_Seam(0, d.F4 + d.W3, Tuma_Cut_Corner, Tuma_Cut_Corner, d.F4 + d.W3));
  }
  if (d.F2 != 0) e.push_back(SB_Seam(0, d.W2, a.c4, Tuma_Cut_Corner, d.W2));
  // The top and the bottom are the connection edges of the elbow's two ends.
  e.push_back(SB_Seam(d.W4, 0, Tuma_Cut_Corner, Tuma_Cut_Corner, d.W4, Dev5_Mark_Both));
  if (d.F3 != 0) e.push_back(SB_Seam(0, -d.W3, Tuma_Cut_Corner, b.c4, d.W3));
  if (d.F3 > 0 && d.R2 > 0) {
    if (d.C4 > 0) e.push_back(SB_Seam(-d.C4, 0, b.c4, b.c3, d.C4));
    e.push_back(SB_Fillet(0, -d.R2, -d.R2, -d.R2, b.c3, b.c2));
    if (d.C3 > 0) e.push_back(SB_Seam(0, -d.C3, b.c2, b.c1, d.C3));
  } else if (d.F3 > 0) {
    e.push_back(SB_Seam(-d.F3, -d.F4, b.c4, b.c1, g2));
  } else {
    e.push_back(SB_Seam(0, -(d.F1 + d.W2), Tuma_Cut_Corner, Tuma_Cut_Corner, d.F1 + d.W2));
  }
  e.push_back(SB_Seam(-d.W1, 0, b.c1, a.c1, d.W1, Dev5_Mark_Both));
  return e;
}

// The seam-free lengths of the strip by ハゼ抜きパターン: j at both ends of a joint edge, e on the long edges
// beside a joint; none while either end-plate allowance is 0.
void SB_Unseamed(double& j, double& e) {
  double single = 0, single_overlap = 0;
  Tuma_HazeNuki_Lengths(j, e, single, single_overlap);
}

// The reference edge across the strip by 反転選択: the reverse measures from the second edge; any other
// choice places no openings (0).
int16_t SB_Opening_Ref() {
  if (Hanten_Sentaku == -1) return 2;
  if (Hanten_Sentaku == 0) return 1;
  return 0;
}

// A section's edge beside a joint corner: leaving it (5120) or arriving at it (4096) the edge is marked
// while the end-plate allowance it takes is 0, so the cutting route starts and ends the joint there.
double SB_Mark(double allowance, double mark) { return allowance == 0 ? mark : 0; }

Strip_Segment SB_Section(double length, const std::string& cut_a, const std::string& cut_b) {
  Strip_Segment g;
  g.Length = length, g.Cut_A = cut_a, g.Cut_B = cut_b;
  g.Side = Strip_Side_Kind::Seam;
  return g;
}

// The section beside a joint of the band: square at the joint, a V notch at its other end, and the
// joint's start (5120) and end (4096) marks on it where the joint has no seam allowance. `first`: the
// joint at its start, else at its end.
Strip_Segment SB_Joint_Section(double length, bool first, double allowance) {
  Strip_Segment g = first ? SB_Section(length, Tuma_Cut_Square, Tuma_Cut_V) : SB_Section(length, Tuma_Cut_V, Tuma_Cut_Square);
  g.Flag_Up = SB_Mark(allowance, first ? 5120 : 4096), g.Flag_Down = SB_Mark(allowance, first ? 4096 : 5120);
  return g;
}

// The left-hand part's last section, up to the joint corner: the left side above the first notch, or the
// full left side; its long edges box record edges that leave e unseamed at the joint.
Strip_Segment SB_Left_Side(double e) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  Strip_Segment g = SB_Joint_Section(d.F2 > 0 ? d.W2 : d.F4 + d.W3, false, TumaHazeSiro_W);
  g.Side = Strip_Side_Kind::Record_Box;
  g.Free_B = e;
  return g;
}

}  // namespace

SirentE_Box_Cuts SirentE_Box_Notch_Cuts(double along, double r, double first, double second) {
  if (along == 0) return {Tuma_Cut_Corner, "", "", Tuma_Cut_Corner};
  if (r == 0) return {Tuma_Cut_Slope, Tuma_Cut_Slope, Tuma_Cut_Slope, Tuma_Cut_Slope};
  SirentE_Box_Cuts n;
  if (first > 0) {
    n.c1 = Tuma_Cut_Corner, n.c2 = Tuma_Cut_None;
  } else {
    n.c1 = n.c2 = Tuma_Cut_Slope;
  }
  if (second > 0) {
    n.c3 = Tuma_Cut_None, n.c4 = Tuma_Cut_Corner;
  } else {
    n.c3 = n.c4 = Tuma_Cut_Slope;
  }
  return n;
}

void Tenkai_SirentE_Box(const Size_View& sizes) {
  Dev5_Start(sizes, Dev5_Entry::SirentE_Box);
  Dev5_Dims_Rec& d = Dev5.Dims;
  // Without either notch the strip has no rule for its length: an outline the check never lets through.
  if (d.F2 == 0 && d.F3 == 0) throw Tenkai_Error(Tenkai_Msg::Notches_None, SB_Shape, d.F2, d.F3);
  double g1 = 0, g2 = 0;
  SB_Notch_Lengths(g1, g2);
  const SirentE_Box_Cuts a = SirentE_Box_Notch_Cuts(d.F2, d.R1, d.C1, d.C2);
  const SirentE_Box_Cuts b = SirentE_Box_Notch_Cuts(d.F3, d.R2, d.C3, d.C4);
  const std::vector<Profile_Edge> edges = SB_Face_Edges(a, b, g1, g2);
  for (Dev5.Loop = 1; Dev5.Loop <= 2; ++Dev5.Loop) {
    Profile_Plate p;
    p.Plate = Dev5.Loop;
    p.X0 = p.Kei_X0 = d.F2;
    p.Edges = edges;
    Profile_Write(p);
  }

  // The strip wraps the outline as entered: the correction widened the large faces only.
  const double h = Hosei_Applied;
  d.W1 -= h, d.W2 -= h, d.W3 -= h, d.W4 -= h;
  SB_Notch_Lengths(g1, g2);
  Dev5.TumaLen = SB_Strip_Length(g1, g2);
  if (Dev5_Tuma_Count(Dev5.TumaLen) == 1) {
    SirentE_Box_Tuma1(Dev5.TumaLen, g1, g2);
  } else {
    SirentE_Box_Tuma2(Dev5.TumaLen, g1, g2);
  }
  Dev5_Part_End();
  Making_SirentE_Box(sizes, a.c1);
}

void SirentE_Box_Tuma1(double /*total*/, double g1, double g2) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  double j = 0, e = 0;
  SB_Unseamed(j, e);
  const double s_mark = TumaHazeSiro_S;
  Strip_Plate s = Band_Strip(3, Tuma_Seam_Double);
  Strip_Segment top = SB_Joint_Section(d.W4, true, s_mark);
  top.Side = Strip_Side_Kind::Record;
  top.Free_A = e;
  s.Segments.push_back(top);
  if (d.F3 > 0) {
    s.Segments.push_back(SB_Section(d.W3, Tuma_Cut_V, Tuma_Cut_V));
    s.Segments.push_back(SB_Section(g2, Tuma_Cut_V, Tuma_Cut_V));
  } else {
    s.Segments.push_back(SB_Section(d.F1 + d.W2, Tuma_Cut_V, Tuma_Cut_V));
  }
  s.Segments.push_back(SB_Section(d.W1, Tuma_Cut_V, Tuma_Cut_V));
  if (d.F2 > 0) s.Segments.push_back(SB_Section(g1, Tuma_Cut_V, Tuma_Cut_V));
  s.Segments.push_back(SB_Left_Side(e));
  // The far joint seams to the near one.
  s.End2 = Band_Joint(Strip_End_Kind::Joint_Box, "ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ", Tuma_Cut_Square, j, TumaHazeSiro_W);
  s.End1 = Band_Joint(Strip_End_Kind::Joint, "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", Tuma_Cut_Square, j, TumaHazeSiro_S);
  const int16_t rh = SB_Opening_Ref();
  const double right = d.F3 > 0 ? d.W3 + g2 : d.F1 + d.W2;
  if (rh != 0) {
    s.Face_Openings = [=] {
      Kaikou_Outline(1, 0, d.W4 + right, rh, 2, -1);
      Kaikou_Outline(2, 0, d.W4 + right + d.W1 + g1, rh, 1, 0);
      Kaikou_Outline(3, 0, d.W4, rh, 1, 0);
    };
  }
  Strip_Write(s);
}

void SirentE_Box_Tuma2(double /*total*/, double g1, double g2) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  double j = 0, e = 0;
  SB_Unseamed(j, e);
  const int16_t rh = SB_Opening_Ref();

  // Plate 3: the top and the right-hand part, its joints single end-plate seams.
  const double s_mark = TumaHazeSiro_S;
  Strip_Plate p3 = Band_Strip(3, Tuma_Seam_Double);
  Strip_Segment top = SB_Joint_Section(d.W4, true, s_mark);
  p3.Segments.push_back(top);
  if (d.F3 > 0) p3.Segments.push_back(SB_Section(d.W3, Tuma_Cut_V, Tuma_Cut_V));
  Strip_Segment right = SB_Joint_Section(d.F3 > 0 ? g2 : d.F1 + d.W2, false, s_mark);
  p3.Segments.push_back(right);
  p3.End2 = Band_Joint(Strip_End_Kind::Joint, "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", Tuma_Cut_Square, j, TumaHazeSiro_S);
  p3.End1 = p3.End2;
  if (rh != 0) p3.Face_Openings = [=] { Kaikou_Outline(3, 0, d.W4, rh, 1, 0); };
  Strip_Write(p3);

  // Plate 4: the bottom and the left-hand part, its joints the joining double seams that take plate 3's.
  const double w_mark = TumaHazeSiro_W;
  Strip_Plate p4 = Band_Strip(4, Tuma_Seam_Double);
  Strip_Segment bottom = SB_Joint_Section(d.W1, true, w_mark);
  bottom.Side = Strip_Side_Kind::Record_Box;
  bottom.Free_A = e;
  p4.Segments.push_back(bottom);
  if (d.F2 > 0) p4.Segments.push_back(SB_Section(g1, Tuma_Cut_V, Tuma_Cut_V));
  p4.Segments.push_back(SB_Left_Side(e));
  p4.End2 = Band_Joint(Strip_End_Kind::Joint_Box, "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", Tuma_Cut_Square, j, TumaHazeSiro_W);
  p4.End1 = p4.End2;
  if (rh != 0) {
    p4.Face_Openings = [=] {
      Kaikou_Outline(1, 0, 0, rh, 2, -1);
      Kaikou_Outline(2, 0, d.W1 + g1, rh, 1, 0);
    };
  }
  Strip_Write(p4);
}

}  // namespace mrx6
