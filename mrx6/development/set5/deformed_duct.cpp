#include "mrx6/development/set5/deformed_duct.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/set5/marking_texts.h"
#include "mrx6/development/set5/frame.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

namespace {

const std::string HK_Shape = "変形短管";
const std::string HK_Sgl = "ﾊｾﾞｼﾝｸﾞﾙ";

// The developed rise of a transition: the part of it that the joint's straight length of its end does
// not take.
double HK_Rise(double c, double straight, double ty) {
  if (c <= 0) return 0;
  if (straight == 0) return c - ty;
  if (straight > ty) return c;
  return c - (ty - straight);
}

// The cut kinds of an end of the stepped outline: the straight's two ends, then the transition's.
std::array<std::string, 4> HK_End_Cuts(double seg, double rise, double rad, double step) {
  if (seg <= 0) return {"", "", Tuma_Cut_Slope, Tuma_Cut_Slope};
  if (rise > 0 || rad <= 0) return {Tuma_Cut_None, Tuma_Cut_Slope, Tuma_Cut_Slope, Tuma_Cut_Slope};
  if (step <= 0) return {Tuma_Cut_None, Tuma_Cut_Slope, "", ""};
  return {Tuma_Cut_None, Tuma_Cut_None, Tuma_Cut_None, ""};
}

// One plate written straight through the primitives, keeping its contour's vectors for the area (arcs
// as their chords) and the steps of its stepped side for the inner-shape lines.
class HK_Plate {
 public:
  struct Step {
    bool arc = false;
    double dx = 0, dy = 0, cx = 0, cy = 0;
  };

  void Seam(double dx, double dy, const std::string& a, const std::string& b, const std::string& kind, double len) {
    Haze_Edge(dx, dy, a, b, kind, len);
    Add(dx, dy);
  }
  void SeamR(bool box, double dx, double dy, const std::string& a, const std::string& b, const std::string& kind,
             double len, double free_a, double free_b) {
    if (box) {
      Haze_EdgeR_Box(dx, dy, a, b, kind, len, free_a, free_b);
    } else {
      Haze_EdgeR(dx, dy, a, b, kind, len, free_a, free_b);
    }
    Add(dx, dy);
  }
  // A joint seam across the strip: the cutting route takes it as a connection edge of the piece.
  void Joint(bool box, double dx, const std::string& kind, double len, double free) {
    Edge_Flag = 3072;
    SeamR(box, dx, 0, Tuma_Cut_Slope, Tuma_Cut_Slope, kind, len, free, free);
    Edge_Flag = 0;
  }
  void Plain(double dx, double dy) {
    Outline_Add(dx, dy, 0);
    Add(dx, dy);
  }
  // A quarter fillet turning counter-clockwise, its seam strip inside it.
  void Arc(double cx, double cy, double ex, double ey, const std::string& a, const std::string& b, double a1,
           double a2) {
    Haze_Arc(cx, cy, ex, ey, a, b, "2", a1, a2);
    x_.push_back(ex), y_.push_back(ey);
    steps_.push_back({true, ex, ey, cx, cy});
  }
  void Setu(double dx, int16_t end, const std::string& seam, const std::string& c1, const std::string& c2) {
    Setu_Edge(dx > 0 ? 90 : 270, end, seam, Dev5.SetuAngle1, Dev5.SetuAngle2, c1, c2, std::fabs(dx));
    x_.push_back(dx), y_.push_back(0);
  }
  double Polygon() const { return Polygon_Area(y_, x_, static_cast<int16_t>(x_.size() - 1)); }
  const std::vector<Step>& Steps() const { return steps_; }
  void Steps_Clear() { steps_.clear(); }

 private:
  void Add(double dx, double dy) {
    x_.push_back(dx), y_.push_back(dy);
    steps_.push_back({false, dx, dy, 0, 0});
  }
  std::vector<double> x_{0}, y_{0};
  std::vector<Step> steps_;
};

void HK_Begin() { Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start}); }

void HK_Start() {
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Dev5_Angles_Start();
}

void HK_End() { Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End}); }

// The openings of a face at their places on the plate: each entered opening up to the first blank one,
// measured from the plate's offsets (across from X or X2; along from Y, less the joint straight of end 1
// except on the stepped wall, whose opening places are developed lengths already).
void HK_Openings(int16_t face, int16_t refX, double xoff, double yoff) {
  const auto f = static_cast<std::size_t>(face);
  for (std::size_t slot = 0; slot < 10; ++slot) {
    const Kaikou_Rec& k = Kaikou_List[f][slot];
    if (k.Kijyun == 0) break;
    const double y = face == 4 ? k.Y + yoff : k.Y - Dev5.TyokuSun1 + yoff;
    Kaikou_PosTable[f][slot] = {xoff + (refX == 1 ? k.X : k.X2), y};
  }
  Kaikou_Outline_Pos(face, refX, 1, 0);
}

void HK_Shape_Start(double x0) { Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0, 0}); }

void HK_Shape_End() {
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();
}

double HK_M1() { return FG_Siro[1].FG_W; }
double HK_M2() { return FG_Siro[2].FG_W; }

// The fillet's circular segment, m², to five decimals as the sheet area books it.
double HK_Segment(double r) { return r > 0 ? Round_Off(Segment_Area(r, 90, r, r) / 1000000, -5) : 0; }

// ---- Plates 1 and 2, the W1-wide walls with the stepped outline.

// A straight part of the stepped side, down: seamed from 10 up, a plain move below.
void HK_Straight(HK_Plate& p, double len, const std::string& a, const std::string& b) {
  if (len >= 10) {
    p.Seam(0, -len, a, b, HK_Sgl, len);
  } else {
    p.Plain(0, -len);
  }
}

void HK_Front(const HenkeiTankan_Values& v, int16_t n) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const auto& S = Dev5.EdgeCutS;
  const auto& E = Dev5.EdgeCutE;
  const double seg1 = Dev5.Seg[1], seg2 = Dev5.Seg[2], seg3 = Dev5.Seg[3], seg4 = Dev5.Seg[4];
  const double rad1 = Dev5.Rad[1], rad2 = Dev5.Rad[2];
  const std::string cut2s = Tuma_Cut_None;
  const std::string cut2e = seg4 == 0 && seg3 > 0 ? Tuma_Cut_Slope : seg4 < 10 ? Tuma_Cut_Square : Tuma_Cut_None;
  const std::string cut1s = seg1 == 0 && seg2 > 0 ? Tuma_Cut_Slope : seg1 < 10 ? Tuma_Cut_Square : Tuma_Cut_None;
  const std::string cut1e = Tuma_Cut_None;

  HK_Begin();
  HK_Openings(n, n, HazeSiro_S, 0);
  HK_Start();
  HK_Plate p;
  p.Seam(0, Dev5.Len[1], Tuma_Cut_None, Tuma_Cut_None, HK_Sgl, Dev5.Len[1]);
  p.Setu(d.W1, Dev5.EndNo2, HK_Sgl, cut2s, cut2e);
  p.Steps_Clear();
  // Transition 2 and the straight at end 2. A square step with no developed straight beside it is a
  // step all the same: its seam runs the full F1.
  if (seg4 <= 0 || seg3 != 0) {
    if (seg4 > 0 && seg3 > 0) {
      Edge_Angle2 = 180 - v.ang2, Edge_Angle1 = 180;
      HK_Straight(p, seg4, E[5], S[5]);
      Edge_Angle1 = 180 - v.ang2;
    } else {
      Edge_Angle1 = 180;
    }
    Edge_Angle2 = 180;
    p.Seam(d.F1, -seg3, E[4], S[4], HK_Sgl, d.C3 > 0 ? v.slant2 : d.F1);
  } else if (rad2 <= 0) {
    Edge_Angle1 = 180, Edge_Angle2 = 90;
    HK_Straight(p, seg4, E[5], S[5]);
    Edge_Angle1 = 90, Edge_Angle2 = 180;
    p.Seam(d.F1, 0, E[4], S[4], HK_Sgl, d.F1);
  } else {
    if (v.rest2 > 0) p.Seam(0, -v.rest2, E[5], Tuma_Cut_None, HK_Sgl, v.rest2);
    p.Arc(rad2, 0, rad2, -rad2, Tuma_Cut_None, S[5], 180, 270);
    if (v.step2 > 0) p.Seam(v.step2, 0, E[4], E[3], HK_Sgl, v.step2);
  }
  Edge_Angle1 = Edge_Angle2 = 180;
  p.Seam(0, -d.W2, E[3], S[3], HK_Sgl, d.W2);
  // Transition 1 and the straight at end 1.
  if (seg2 > 0 && seg1 > 0) {
    Edge_Angle2 = 180 - v.ang1, Edge_Angle1 = 180;
    p.Seam(-d.F1, -seg2, E[2], S[2], HK_Sgl, v.slant1);
    Edge_Angle1 = 180 - v.ang1, Edge_Angle2 = 180;
    HK_Straight(p, seg1, E[1], S[1]);
  } else if (seg1 <= 0 || seg2 < 0) {
    Edge_Angle1 = Edge_Angle2 = 180;
    p.Seam(-d.F1, -seg2, E[2], S[2], HK_Sgl, d.C2 > 0 ? v.slant1 : d.F1);
  } else if (rad1 <= 0) {
    Edge_Angle1 = 180, Edge_Angle2 = 90;
    p.Seam(-d.F1, 0, E[2], S[2], HK_Sgl, d.F1);
    Edge_Angle1 = 90, Edge_Angle2 = 180;
    HK_Straight(p, seg1, E[1], S[1]);
  } else {
    if (v.step1 > 0) p.Seam(-v.step1, 0, S[3], S[2], HK_Sgl, v.step1);
    p.Arc(0, -rad1, -rad1, -rad1, E[1], Tuma_Cut_None, 90, 180);
    if (v.rest1 > 0) p.Seam(0, -v.rest1, Tuma_Cut_None, S[1], HK_Sgl, v.rest1);
  }
  Edge_Angle1 = Edge_Angle2 = 180;
  const std::vector<HK_Plate::Step> side = p.Steps();
  p.Setu(-d.W1, Dev5.EndNo1, HK_Sgl, cut1s, cut1e);
  HK_End();

  HK_Shape_Start(HazeSiro_S);
  const double m1 = HK_M1(), m2 = HK_M2();
  Kei_Move(0, Dev5.Len[1]);
  Kei_End_Straight(d.W1, m2);
  for (const HK_Plate::Step& s : side) {
    if (s.arc) {
      Arc_Edge(s.cx, s.cy, s.dx, s.dy, "2");
    } else {
      Kei_Move(s.dx, s.dy);
    }
  }
  Kei_End_Straight(-d.W1, -m1);
  HK_Shape_End();

  // The fillets lie inside their chords.
  Plate_Area(n) = (Dev5.TyokuSun1 * d.W1 + Dev5.TyokuSun2 * d.W1) / 1000000 + p.Polygon() / 1000000 -
                  HK_Segment(rad1) - HK_Segment(rad2);
}

// ---- Plate 3, the flat H1-wide wall.

void HK_Flat() {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const double len = Dev5.Len[1];
  HK_Begin();
  HK_Openings(3, 2, HazeSiro_W, 0);
  HK_Start();
  HK_Plate p;
  p.Seam(0, len, Tuma_Cut_None, Tuma_Cut_None, Tuma_Seam_Double, len);
  p.Setu(d.H1, Dev5.EndNo2, Tuma_Seam_Double, Tuma_Cut_None, Tuma_Cut_None);
  p.Seam(0, -len, Tuma_Cut_None, Tuma_Cut_None, Tuma_Seam_Double, len);
  p.Setu(-d.H1, Dev5.EndNo1, Tuma_Seam_Double, Tuma_Cut_None, Tuma_Cut_None);
  HK_End();
  const double m1 = HK_M1(), m2 = HK_M2();
  HK_Shape_Start(HazeSiro_W);
  Kei_Move(0, len);
  Kei_End_Straight(d.H1, m2);
  Kei_Move(0, -len);
  Kei_End_Straight(-d.H1, -m1);
  HK_Shape_End();
  Plate_Area(3) = len * d.H1 / 1000000 + (Dev5.TyokuSun1 * d.H1 + Dev5.TyokuSun2 * d.H1) / 1000000;
}

// ---- The stepped wall.

void HK_Segment_Add(HenkeiTankan_Values& v, double len, const std::string& lo, const std::string& hi) {
  ++v.N;
  const auto j = static_cast<std::size_t>(v.N);
  v.SegLen[j] = len, v.SegCutLo[j] = lo, v.SegCutHi[j] = hi;
  v.Total += len;
}

// The segments from end 1: every corner of the step is a fold, a fillet rolls inside its segment.
void HK_Segments(HenkeiTankan_Values& v) {
  const double f1 = Dev5.Dims.F1;
  const double seg1 = Dev5.Seg[1], seg2 = Dev5.Seg[2], seg3 = Dev5.Seg[3], seg4 = Dev5.Seg[4];
  v.N = 0, v.Total = 0;
  v.SegLen.fill(0);
  v.SegCutLo.fill(""), v.SegCutHi.fill("");
  if (seg1 > 0 && Dev5.Rad[1] > 0) {
    HK_Segment_Add(v, v.rest1 + v.arc1 + v.step1, Tuma_Cut_None, Tuma_Cut_V);
  } else if (seg1 > 0 && seg2 <= 0) {
    HK_Segment_Add(v, seg1, Tuma_Cut_None, Tuma_Cut_V);
    HK_Segment_Add(v, f1, Tuma_Cut_V, Tuma_Cut_V);
  } else if (seg1 > 0) {
    HK_Segment_Add(v, seg1, Tuma_Cut_None, Tuma_Cut_V);
  } else if (seg2 == 0) {
    // A square step straight off the joint: the front plates carry it, so the wall folds round it too.
    HK_Segment_Add(v, f1, Tuma_Cut_Slope, Tuma_Cut_V);
  }
  if (seg2 > 0) HK_Segment_Add(v, v.slant1, seg1 > 0 ? Tuma_Cut_V : Tuma_Cut_Slope, Tuma_Cut_V);
  v.J1 = v.N;
  HK_Segment_Add(v, Dev5.Dims.W2, Tuma_Cut_V, Tuma_Cut_V);
  v.J2 = v.N;
  if (seg3 > 0) HK_Segment_Add(v, v.slant2, Tuma_Cut_V, seg4 > 0 ? Tuma_Cut_V : Tuma_Cut_Slope);
  if (seg4 > 0 && Dev5.Rad[2] > 0) {
    HK_Segment_Add(v, v.step2 + v.arc2 + v.rest2, Tuma_Cut_V, Tuma_Cut_None);
  } else if (seg4 > 0 && seg3 <= 0) {
    HK_Segment_Add(v, f1, Tuma_Cut_V, Tuma_Cut_V);
    HK_Segment_Add(v, seg4, Tuma_Cut_V, Tuma_Cut_None);
  } else if (seg4 > 0) {
    HK_Segment_Add(v, seg4, Tuma_Cut_V, Tuma_Cut_None);
  } else if (seg3 == 0) {
    HK_Segment_Add(v, f1, Tuma_Cut_V, Tuma_Cut_Slope);
  }
}

// A segment at a connection end whose developed straight is under 10 carries no seam.
bool HK_Plain_Segment(const HenkeiTankan_Values& v, int16_t j) {
  return (j == 1 && Dev5.Seg[1] > 0 && Dev5.Seg[1] < 10) || (j == v.N && Dev5.Seg[4] > 0 && Dev5.Seg[4] < 10);
}

void HK_Long_Edge(HK_Plate& p, const HenkeiTankan_Values& v, int16_t j, double sign) {
  const auto k = static_cast<std::size_t>(j);
  const double len = v.SegLen[k];
  if (HK_Plain_Segment(v, j)) {
    p.Plain(0, sign * len);
  } else if (sign > 0) {
    p.Seam(0, len, v.SegCutLo[k], v.SegCutHi[k], Tuma_Seam_Double, len);
  } else {
    p.Seam(0, -len, v.SegCutHi[k], v.SegCutLo[k], Tuma_Seam_Double, len);
  }
}

std::string HK_End_Corner(double seg) { return seg < 10 ? Tuma_Cut_Square : Tuma_Cut_None; }

double HK_Sum(const HenkeiTankan_Values& v, int16_t from, int16_t to) {
  double s = 0;
  for (int16_t j = from; j <= to; ++j) s += v.SegLen[static_cast<std::size_t>(j)];
  return s;
}

// Where the offset part starts along the developed wall: the segments before it.
double HK_Offset_Y(const HenkeiTankan_Values& v) { return HK_Sum(v, 1, v.J1); }

void HK_Wall_One(const HenkeiTankan_Values& v) {
  const double h1 = Dev5.Dims.H1;
  const std::string c2 = HK_End_Corner(Dev5.Seg[4]), c1 = HK_End_Corner(Dev5.Seg[1]);
  HK_Begin();
  HK_Openings(4, 1, c1 == Tuma_Cut_None ? HazeSiro_W : 0, HK_Offset_Y(v));
  HK_Start();
  HK_Plate p;
  for (int16_t j = 1; j <= v.N; ++j) HK_Long_Edge(p, v, j, 1);
  p.Setu(h1, Dev5.EndNo2, Tuma_Seam_Double, c2, c2);
  for (int16_t j = v.N; j >= 1; --j) HK_Long_Edge(p, v, j, -1);
  p.Setu(-h1, Dev5.EndNo1, Tuma_Seam_Double, c1, c1);
  HK_End();
  const double m1 = HK_M1(), m2 = HK_M2();
  HK_Shape_Start(c1 == Tuma_Cut_Square ? 0 : HazeSiro_W);
  Kei_Across(h1);
  for (int16_t j = 1; j <= v.N; ++j) {
    Kei_Move(0, v.SegLen[static_cast<std::size_t>(j)]);
    Kei_Across(h1);
  }
  Kei_Move(0, m2);
  Kei_Move(h1, 0);
  Kei_Move(0, -m2);
  Kei_Move(0, -v.Total);
  Kei_Move(0, -m1);
  Kei_Move(-h1, 0);
  Kei_Move(0, m1);
  HK_Shape_End();
  Plate_Area(4) = h1 * v.Total / 1000000 + (Dev5.TyokuSun1 * h1 + Dev5.TyokuSun2 * h1) / 1000000;
}

// The segment of a piece that meets a joint: slope-cut at the joint with the long edge left unseamed
// over `kaihi` there, on both long edges alike; a segment under 10 at a connection end stays plain.
void HK_Joint_Segment(HK_Plate& p, const HenkeiTankan_Values& v, int16_t j, double sign, bool joint_above,
                      bool box, double kaihi) {
  if (HK_Plain_Segment(v, j)) {
    HK_Long_Edge(p, v, j, sign);
    return;
  }
  const auto k = static_cast<std::size_t>(j);
  const double len = v.SegLen[k];
  const std::string& lo = joint_above ? v.SegCutLo[k] : Tuma_Cut_Slope;
  const std::string& hi = joint_above ? Tuma_Cut_Slope : v.SegCutHi[k];
  const double free_lo = joint_above ? 0 : kaihi, free_hi = joint_above ? kaihi : 0;
  if (!box) {
    p.Seam(0, sign * len, sign > 0 ? lo : hi, sign > 0 ? hi : lo, Tuma_Seam_Double, len);
  } else if (sign > 0) {
    p.SeamR(true, 0, len, lo, hi, Tuma_Seam_Double, len, free_lo, free_hi);
  } else {
    p.SeamR(true, 0, -len, hi, lo, Tuma_Seam_Double, len, free_hi, free_lo);
  }
}

// The piece at end 1: segments 1 to K, a double joint seam at its top.
void HK_Piece_End1(const HenkeiTankan_Values& v, int16_t k, bool openings) {
  const double h1 = Dev5.Dims.H1;
  const std::string c1 = HK_End_Corner(Dev5.Seg[1]);
  HK_Begin();
  if (openings) HK_Openings(4, 1, c1 == Tuma_Cut_None ? HazeSiro_W : 0, HK_Offset_Y(v));
  HK_Start();
  HK_Plate p;
  for (int16_t j = 1; j < k; ++j) HK_Long_Edge(p, v, j, 1);
  if (k >= 1) HK_Joint_Segment(p, v, k, 1, true, true, v.KaihiW);
  p.Joint(true, h1, "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", h1, v.NukiW);
  if (k >= 1) HK_Joint_Segment(p, v, k, -1, true, true, v.KaihiW);
  for (int16_t j = static_cast<int16_t>(k - 1); j >= 1; --j) HK_Long_Edge(p, v, j, -1);
  p.Setu(-h1, Dev5.EndNo1, Tuma_Seam_Double, c1, c1);
  HK_End();
  const double m1 = HK_M1(), sum = HK_Sum(v, 1, k);
  HK_Shape_Start(c1 == Tuma_Cut_Square ? 0 : HazeSiro_W);
  for (int16_t j = 1; j <= k; ++j) {
    Kei_Move(0, v.SegLen[static_cast<std::size_t>(j)]);
    Kei_Move(h1, 0);
    if (j != k) Kei_Line(-h1, 0);
  }
  for (int16_t j = k; j >= 1; --j) Kei_Move(0, -v.SegLen[static_cast<std::size_t>(j)]);
  Kei_End_Straight(-h1, -m1);
  HK_Shape_End();
  Plate_Area(4) = sum * h1 / 1000000 + Dev5.TyokuSun1 * h1 / 1000000 + TumaHazeSiro_W * h1 / 1000000;
}

// The middle piece of three: the offset part alone between two single joint seams, with face 4's
// openings.
void HK_Piece_Middle(const HenkeiTankan_Values& v) {
  const double h1 = Dev5.Dims.H1, w2 = v.SegLen[static_cast<std::size_t>(v.J2)];
  const bool kaihi = Tuma_Set.ハゼ抜きパターン == 2;
  HK_Begin();
  HK_Openings(4, 1, 0, 0);
  HK_Start();
  HK_Plate p;
  p.SeamR(kaihi, 0, w2, Tuma_Cut_Slope, Tuma_Cut_Slope, Tuma_Seam_Double, w2, kaihi ? v.KaihiS : 0, kaihi ? v.KaihiS : 0);
  p.Joint(false, h1, "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", h1, v.NukiS);
  p.SeamR(kaihi, 0, -w2, Tuma_Cut_Slope, Tuma_Cut_Slope, Tuma_Seam_Double, w2, kaihi ? v.KaihiS : 0, kaihi ? v.KaihiS : 0);
  p.Joint(false, -h1, "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", h1, v.NukiS);
  HK_End();
  HK_Shape_Start(0);
  Kei_Move(0, w2);
  Kei_Move(h1, 0);
  Kei_Move(0, -w2);
  Kei_Move(-h1, 0);
  HK_Shape_End();
  Plate_Area(5) = w2 * h1 / 1000000 + 2 * TumaHazeSiro_S * h1 / 1000000;
}

// The piece at end 2: segments J2 + 1 to N, a joint seam at its foot (single after two pieces, double
// after three).
void HK_Piece_End2(const HenkeiTankan_Values& v, int16_t plate, bool three) {
  const double h1 = Dev5.Dims.H1;
  const auto f = static_cast<int16_t>(v.J2 + 1);
  const bool box = Tuma_Set.ハゼ抜きパターン == 2;
  const double kaihi = three ? v.KaihiW : v.KaihiS;
  HK_Begin();
  HK_Start();
  HK_Plate p;
  if (f <= v.N) HK_Joint_Segment(p, v, f, 1, false, box, kaihi);
  for (int16_t j = static_cast<int16_t>(f + 1); j <= v.N; ++j) HK_Long_Edge(p, v, j, 1);
  const std::string c2 = HK_End_Corner(Dev5.Seg[4]);
  p.Setu(h1, Dev5.EndNo2, Tuma_Seam_Double, c2, c2);
  for (int16_t j = v.N; j > f; --j) HK_Long_Edge(p, v, j, -1);
  if (f <= v.N) HK_Joint_Segment(p, v, f, -1, false, box, kaihi);
  if (three) {
    p.Joint(false, -h1, "ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ", h1, v.NukiW);
  } else {
    p.Joint(false, -h1, "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", h1, v.NukiS);
  }
  HK_End();
  const double m2 = HK_M2(), sum = HK_Sum(v, f, v.N);
  HK_Shape_Start(0);
  for (int16_t j = f; j <= v.N; ++j) {
    Kei_Move(0, v.SegLen[static_cast<std::size_t>(j)]);
    Kei_Across(h1);
  }
  Kei_Move(0, m2);
  Kei_Move(h1, 0);
  Kei_Move(0, -m2);
  Kei_Move(0, -sum);
  Kei_Move(-h1, 0);
  HK_Shape_End();
  Plate_Area(plate) = sum * h1 / 1000000 + Dev5.TyokuSun2 * h1 / 1000000 +
                      (three ? TumaHazeSiro_W : TumaHazeSiro_S) * h1 / 1000000;
}

void HK_Nuki(HenkeiTankan_Values& v) {
  Tuma_HazeNuki_Lengths(v.NukiW, v.KaihiW, v.NukiS, v.KaihiS);
}

}  // namespace

HenkeiTankan_Values HenkeiTankan_Prepare() {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const double ty1 = Dev5.TyokuSun1, ty2 = Dev5.TyokuSun2;
  Dev5.Len[1] = d.L1 - ty1 - ty2;
  Dev5.Seg[1] = d.C1 >= ty1 ? d.C1 - ty1 : 0;
  Dev5.Seg[4] = d.C4 >= ty2 ? d.C4 - ty2 : 0;
  Dev5.Seg[2] = HK_Rise(d.C2, d.C1, ty1);
  Dev5.Seg[3] = HK_Rise(d.C3, d.C4, ty2);
  Dev5.Rad[1] = d.R1 <= 0 ? 0 : Min_Of(Min_Of(d.R1, d.F1), Dev5.Seg[1]);
  Dev5.Rad[2] = d.R2 <= 0 ? 0 : Min_Of(Min_Of(d.R2, d.F1), Dev5.Seg[4]);
  const double rad1 = Dev5.Rad[1], rad2 = Dev5.Rad[2];
  HenkeiTankan_Values v;
  v.rest1 = rad1 > 0 && Dev5.Seg[1] > rad1 ? Dev5.Seg[1] - rad1 : 0;
  v.step1 = rad1 > 0 && d.F1 > rad1 ? d.F1 - rad1 : 0;
  v.rest2 = rad2 > 0 && Dev5.Seg[4] > rad2 ? Dev5.Seg[4] - rad2 : 0;
  v.step2 = rad2 > 0 && d.F1 > rad2 ? d.F1 - rad2 : 0;
  if (d.C2 > 0) {
    v.slant1 = std::sqrt(Dev5.Seg[2] * Dev5.Seg[2] + d.F1 * d.F1);
    v.ang1 = Atn_Deg(d.F1, Dev5.Seg[2]);
  }
  if (d.C3 > 0) {
    v.slant2 = std::sqrt(Dev5.Seg[3] * Dev5.Seg[3] + d.F1 * d.F1);
    v.ang2 = Atn_Deg(d.F1, Dev5.Seg[3]);
  }
  v.arc1 = rad1 > 0 ? Arc_Len(rad1, 90) : 0;
  v.arc2 = rad2 > 0 ? Arc_Len(rad2, 90) : 0;

  auto& S = Dev5.EdgeCutS;
  auto& E = Dev5.EdgeCutE;
  const auto c1 = HK_End_Cuts(Dev5.Seg[1], Dev5.Seg[2], rad1, v.step1);
  S[1] = c1[0], E[1] = c1[1], S[2] = c1[2], E[2] = c1[3];
  S[3] = E[3] = Tuma_Cut_Slope;
  const auto c2 = HK_End_Cuts(Dev5.Seg[4], Dev5.Seg[3], rad2, v.step2);
  E[5] = c2[0], S[5] = c2[1], E[4] = c2[2], S[4] = c2[3];
  HK_Segments(v);
  return v;
}

void Tenkai_HenkeiTankan(const Size_View& sizes) {
  Dev5_Start(sizes, Dev5_Entry::HenkeiTankan);
  HenkeiTankan_Values v = HenkeiTankan_Prepare();
  Kaikou_PosTable = {};
  for (Dev5.Loop = 1; Dev5.Loop <= 2; ++Dev5.Loop) HK_Front(v, Dev5.Loop);
  HK_Flat();
  const int16_t pieces = Dev5_Tuma_Split(v.Total);
  HK_Nuki(v);
  switch (pieces) {
    case 1: HK_Wall_One(v); break;
    case 2:
      HK_Piece_End1(v, v.J2, true);
      HK_Piece_End2(v, 5, false);
      break;
    case 3:
      HK_Piece_End1(v, v.J1, false);
      HK_Piece_Middle(v);
      HK_Piece_End2(v, 6, true);
      break;
    default: throw Tenkai_Error(Tenkai_Msg::Tuma_Pieces_Three, HK_Shape, pieces);
  }
  Dev5_Part_End();
  Making_HenkeiTankan(sizes);
}

}  // namespace mrx6
