#include "mrx6/development/set5/y_pipe.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/strips.h"
#include "mrx6/development/set5/marking_texts.h"
#include "mrx6/development/set5/frame.h"
#include "mrx6/development/set5/profile.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

namespace {

const std::string YK_Shape = "Y管";
const std::string YK_Sgl = "ﾊｾﾞｼﾝｸﾞﾙ";

struct YK_Term {
  const char* name;
  double value;
};

// The smallest of the terms that limit a radius; one below 0 leaves no outline to develop, so the
// development stops and names it.
double YK_Least(std::initializer_list<YK_Term> terms) {
  const YK_Term* least = terms.begin();
  for (const YK_Term& t : terms) {
    if (t.value < least->value) least = &t;
  }
  if (least->value < 0) throw Tenkai_Error(Tenkai_Msg::Size_Below_Zero, YK_Shape, least->name, least->value);
  return least->value;
}

// A straight piece left by subtractions: a difference that is 0 but for the last bits of the arithmetic
// (L1 less both crotch radii) counts as 0; one truly below 0 stops the development.
double YK_Piece(const char* name, double value) {
  if (value < 0 && value > -1e-9) return 0;
  if (value < 0) throw Tenkai_Error(Tenkai_Msg::Size_Below_Zero, YK_Shape, name, value);
  return value;
}

// The cut kinds of the top plate's thirteen seam edges, set once in this order, a later line overriding
// an earlier one.
void YK_Cuts(const YKan_Pieces& p) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  auto& S = Dev5.EdgeCutS;
  auto& E = Dev5.EdgeCutE;
  const std::string X;
  if (d.F1 > 0 && p.e1 >= 12) S[1] = Tuma_Cut_None, E[1] = Tuma_Cut_Slope;
  if (d.F1 > 0 && p.e1 < 12) S[1] = Tuma_Cut_Square, E[1] = X;
  if (d.F1 > 0 && p.stepL > 0) S[2] = Tuma_Cut_Slope, E[2] = Tuma_Cut_None, S[3] = Tuma_Cut_None;
  if (d.F1 > 0 && p.stepL == 0) S[2] = X, E[2] = X, S[3] = Tuma_Cut_Slope;
  if (d.F1 > 0 && p.out2 > 0) E[3] = S[4] = E[4] = Tuma_Cut_None;
  if (d.F1 > 0 && p.out2 == 0) E[3] = Tuma_Cut_None, S[4] = X, E[4] = X;
  if (d.F1 > 0 && d.R2 == 0) E[2] = S[4] = Tuma_Cut_Corner;
  if (d.F1 == 0) S[1] = E[4] = Tuma_Cut_None, E[1] = S[2] = E[2] = S[3] = E[3] = S[4] = X;
  if (p.in2 > 0) S[5] = E[5] = S[6] = E[6] = Tuma_Cut_None;
  if (p.in2 == 0) S[5] = X, E[5] = X, S[6] = Tuma_Cut_None;
  if (p.crotch > 0) E[6] = S[7] = E[7] = S[8] = Tuma_Cut_None;
  if (p.crotch == 0) E[6] = S[7] = E[7] = S[8] = X;
  if (p.in3 > 0) E[8] = S[9] = E[9] = Tuma_Cut_None;
  if (p.in3 == 0) E[8] = Tuma_Cut_None, S[9] = X, E[9] = X;
  // A crotch corner is sharp where it has no arc, entered or not: a radius entered beside a leg whose
  // joint's straight takes it all is cut down to 0, and the crotch must then rise to and fall from its
  // allowance there as at any sharp crotch corner, or it runs on the crotch line without one and the
  // plate is open by the allowance where only one corner lost its arc.
  if (p.r1 == 0) E[5] = S[7] = Tuma_Cut_Slope;
  if (p.r3 == 0) E[7] = S[9] = Tuma_Cut_Slope;
  if (d.F2 > 0 && p.out3 > 0) S[10] = E[10] = S[11] = Tuma_Cut_None;
  if (d.F2 > 0 && p.out3 == 0) S[10] = X, E[10] = X, S[11] = Tuma_Cut_None;
  if (d.F2 > 0 && p.stepR > 0) E[11] = Tuma_Cut_None, S[12] = Tuma_Cut_None, E[12] = Tuma_Cut_Slope;
  if (d.F2 > 0 && p.stepR == 0) E[11] = Tuma_Cut_Slope, S[12] = X, E[12] = X;
  if (d.F2 > 0 && d.R4 == 0) E[10] = S[12] = Tuma_Cut_Corner;
  if (d.F2 == 0) S[10] = E[13] = Tuma_Cut_None, E[10] = S[11] = E[11] = S[12] = E[12] = S[13] = X;
  if (d.F2 > 0 && p.e1 >= 12) S[13] = Tuma_Cut_Slope, E[13] = Tuma_Cut_None;
  if (d.F2 > 0 && p.e1 < 12) S[13] = X, E[13] = Tuma_Cut_Square;
  // A crotch corner with neither arc nor leg side (C3 or C4 all the end's straight) has the crotch meet
  // the end in line: the end takes the arc's start slot as an empty cut, as beside any edge not laid, and
  // does not step over an allowance the crotch's sharp-corner cut has already taken back.
  if (p.in2 == 0 && p.r1 == 0) S[6] = X;
  if (p.in3 == 0 && p.r3 == 0) E[8] = X;
}

Profile_Edge YK_Seam(double dx, double dy, std::size_t cutS, std::size_t cutE, double a1, double a2) {
  Profile_Edge e = Profile_Seam(dx, dy, Dev5.EdgeCutS[cutS], Dev5.EdgeCutE[cutE], YK_Sgl, std::hypot(dx, dy));
  e.Angle1 = a1, e.Angle2 = a2;
  return e;
}

// A quarter arc whose circular segment the area adds by its own rounded value (Bulge 0 here).
Profile_Edge YK_Arc(double cx, double cy, double ex, double ey, std::size_t k, const char* turn, double a1, double a2) {
  Profile_Edge e = Profile_Arc(cx, cy, ex, ey, Dev5.EdgeCutS[k], Dev5.EdgeCutE[k], turn, a1, a2, 90);
  e.Bulge = 0;
  return e;
}

Profile_Edge YK_Plain(double dx, double dy) {
  Profile_Edge e;
  e.Kind = Profile_Kind::Plain;
  e.dx = dx, e.dy = dy;
  e.Moves = {{dx, dy, 0}};
  return e;
}

Profile_Edge YK_Setu(double dx, double angle, int16_t end, const std::string& cutS, const std::string& cutE,
                     double width, double tyoku) {
  Profile_Edge e = Profile_Setu(dx, 0, angle, end, cutS, cutE, width, 0, angle == 90 ? tyoku : -tyoku);
  e.Corner_Seam = YK_Sgl;
  return e;
}

// The top plate's edge table, from the start at end 1's leg-2 corner round the plate.
std::vector<Profile_Edge> YK_Top_Edges(const YKan_Pieces& p) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const auto& S = Dev5.EdgeCutS;
  const auto& E = Dev5.EdgeCutE;
  std::vector<Profile_Edge> v;
  if (d.F1 > 0) {
    if (p.e1 > 0 && p.e1 < 12) v.push_back(YK_Plain(0, p.e1));
    if (p.e1 >= 12) v.push_back(YK_Seam(0, p.e1, 1, 1, 180, 90));
    if (p.stepL > 0) v.push_back(YK_Seam(-p.stepL, 0, 2, 2, 90, 180));
    if (p.r2 > 0) v.push_back(YK_Arc(0, p.r2, -p.r2, p.r2, 3, "3", 270, 180));
    if (p.out2 > 0) v.push_back(YK_Seam(0, p.out2, 4, 4, 180, 180));
  } else {
    v.push_back(YK_Seam(0, Dev5.Len[2], 1, 4, 180, 180));
  }
  const std::string& c2s = d.F1 > 0 && p.out2 == 0 ? E[3] : E[4];
  v.push_back(YK_Setu(d.W2, 90, 2, c2s, p.in2 > 0 ? S[5] : S[6], d.W2, Dev5.TyokuSun2));
  if (p.in2 > 0) v.push_back(YK_Seam(0, -p.in2, 5, 5, 180, 90));
  if (p.r1 > 0) v.push_back(YK_Arc(p.r1, 0, p.r1, -p.r1, 6, "2", 180, 270));
  if (p.crotch > 0) v.push_back(YK_Seam(p.crotch, 0, 7, 7, 90, 90));
  if (p.r3 > 0) v.push_back(YK_Arc(0, p.r3, p.r3, p.r3, 8, "2", 270, 360));
  if (p.in3 > 0) v.push_back(YK_Seam(0, p.in3, 9, 9, 90, 180));
  const std::string& c3e = d.F2 > 0 && p.out3 == 0 ? S[11] : S[10];
  v.push_back(YK_Setu(d.W3, 90, 3, p.in3 > 0 ? E[9] : E[8], c3e, d.W3, Dev5.TyokuSun3));
  if (d.F2 > 0) {
    if (p.out3 > 0) v.push_back(YK_Seam(0, -p.out3, 10, 10, 180, 180));
    if (p.r4 > 0) v.push_back(YK_Arc(-p.r4, 0, -p.r4, -p.r4, 11, "3", 360, 270));
    if (p.stepR > 0) v.push_back(YK_Seam(-p.stepR, 0, 12, 12, 180, 90));
    if (p.e1 > 0 && p.e1 < 12) v.push_back(YK_Plain(0, -p.e1));
    if (p.e1 >= 12) v.push_back(YK_Seam(0, -p.e1, 13, 13, 90, 180));
  } else {
    v.push_back(YK_Seam(0, -Dev5.Len[3], 10, 13, 180, 180));
  }
  const std::string& c1s = d.F2 > 0 && p.e1 == 0 ? E[12] : E[13];
  const std::string& c1e = d.F1 > 0 && p.e1 == 0 ? S[2] : S[1];
  v.push_back(YK_Setu(-d.W1, 270, 1, c1s, c1e, d.W1, Dev5.TyokuSun1));
  return v;
}

// The circular segment of a quarter fillet, m², to five decimals as the sheet area books it.
double YK_Segment(double r) { return r > 0 ? Round_Off(Segment_Area(r, 90, r, r) / 1000000, -5) : 0; }

void YK_Top_Plates(const YKan_Pieces& p) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  Profile_Plate plate;
  plate.X0 = d.F1;
  plate.Kei_X0 = HazeSiro_S + d.F1;
  plate.Edges = YK_Top_Edges(p);
  for (Dev5.Loop = 1; Dev5.Loop <= 2; ++Dev5.Loop) {
    plate.Plate = Dev5.Loop;
    // The polygon of the chords and the joint strips, then the fillets: the step corners bulge beyond
    // their chords, the crotch corners fall short of theirs.
    const double area = Profile_Write(plate);
    Plate_Area(Dev5.Loop) = area + YK_Segment(p.r2) + YK_Segment(p.r4) - YK_Segment(p.r1) - YK_Segment(p.r3);
  }
}

struct YK_Wall_Ends {
  double lowerW, upperW, lowerTS, upperTS;
  int16_t lowerEnd, upperEnd;
};

void YK_Walls(const YKan_Pieces& p) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const YK_Wall_Ends ends[3] = {
      {d.H1, d.H2, Dev5.TyokuSun1, Dev5.TyokuSun2, Dev5.EndNo1, Dev5.EndNo2},
      {d.H1, d.H2, Dev5.TyokuSun2, Dev5.TyokuSun3, Dev5.EndNo2, Dev5.EndNo3},
      {d.H1, d.H3, Dev5.TyokuSun1, Dev5.TyokuSun3, Dev5.EndNo1, Dev5.EndNo3},
  };
  for (Dev5.Loop = 1; Dev5.Loop <= 3; ++Dev5.Loop) {
    // A piece the end's straight takes up whole (C4 or C3 no longer than its end's straight leaves the
    // crotch side 0) is no face of the wall: the wall bends at the end itself. Kept, it was notched for a
    // bend with no face after it to stand the seam out again, and the wall was open by both allowances.
    std::vector<double> segs;
    for (const double g : p.walls[static_cast<std::size_t>(Dev5.Loop - 1)])
      if (g > 0) segs.push_back(g);
    const YK_Wall_Ends& w = ends[Dev5.Loop - 1];
    Dev5_Angles_Start();
    Strip_Plate s;
    s.Plate = static_cast<int16_t>(2 + Dev5.Loop);
    s.Seam = Tuma_Seam_Double;
    s.Folds = Strip_Folds::After_Each;
    s.Offset_X = HazeSiro_W;
    // Every bend notches both seams; the ends of the strip are uncut.
    for (std::size_t i = 0; i < segs.size(); ++i)
      s.Segments.push_back({segs[i], i == 0 ? Tuma_Cut_None : Tuma_Cut_V, i + 1 == segs.size() ? Tuma_Cut_None : Tuma_Cut_V});
    s.End1.End = w.lowerEnd;
    s.End1.Width = w.lowerW;
    s.End1.Tyoku = w.lowerTS;
    s.End1.Cut1 = s.End1.Cut2 = Tuma_Cut_None;
    s.End2.End = w.upperEnd;
    s.End2.Width = w.upperW;
    s.End2.Tyoku = w.upperTS;
    s.End2.Cut1 = s.End2.Cut2 = Tuma_Cut_None;
    Strip_Write(s);
  }
}

}  // namespace

YKan_Pieces YKan_Prepare() {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  // Sizes below 0 leave no outline: a development from them would skip pieces and keep stale walls.
  for (const YK_Term& t : {YK_Term{"W1", d.W1}, {"W2", d.W2}, {"W3", d.W3}, {"H1", d.H1}, {"F1", d.F1}, {"F2", d.F2},
                           {"L1", d.L1}, {"R1", d.R1}, {"R2", d.R2}, {"R3", d.R3}, {"R4", d.R4}, {"C1", d.C1},
                           {"C2", d.C2}, {"C3", d.C3}, {"C4", d.C4}}) {
    if (t.value < 0) throw Tenkai_Error(Tenkai_Msg::Size_Below_Zero, YK_Shape, t.name, t.value);
  }
  YKan_Pieces p;
  // The plate body stops short of each end by the joint's straight length.
  p.e1 = d.C1 > Dev5.TyokuSun1 ? d.C1 - Dev5.TyokuSun1 : 0;
  p.e2 = d.C3 > Dev5.TyokuSun2 ? d.C3 - Dev5.TyokuSun2 : 0;
  p.e3 = d.C4 > Dev5.TyokuSun3 ? d.C4 - Dev5.TyokuSun3 : 0;
  Dev5.Seg[1] = p.e1, Dev5.Seg[2] = d.C2, Dev5.Seg[3] = p.e2, Dev5.Seg[4] = p.e3;
  Dev5.Len[1] = d.L1;
  Dev5.Len[2] = p.e1 + d.C2 + p.e2;
  Dev5.Len[3] = p.e1 + d.C2 + p.e3;
  // Each crotch radius is limited by the other's entered radius, not by its effective one.
  p.r1 = YK_Least({{"R1", d.R1}, {"C3", p.e2}, {"L1 − R3", d.L1 - d.R3}});
  p.r2 = YK_Least({{"R2", d.R2}, {"C3 + C2", p.e2 + d.C2}, {"F1", d.F1}});
  p.r3 = YK_Least({{"R3", d.R3}, {"C4", p.e3}, {"L1 − R1", d.L1 - d.R1}});
  p.r4 = YK_Least({{"R4", d.R4}, {"C4 + C2", p.e3 + d.C2}, {"F2", d.F2}});
  Dev5.Rad[1] = p.r1, Dev5.Rad[2] = p.r2, Dev5.Rad[3] = p.r3, Dev5.Rad[4] = p.r4;
  p.stepL = YK_Piece("F1 − R2", d.F1 - p.r2);
  p.out2 = YK_Piece("C3 + C2 − R2", p.e2 + d.C2 - p.r2);
  p.in2 = YK_Piece("C3 − R1", p.e2 - p.r1);
  p.crotch = YK_Piece("L1 − R1 − R3", d.L1 - p.r1 - p.r3);
  p.in3 = YK_Piece("C4 − R3", p.e3 - p.r3);
  p.out3 = YK_Piece("C4 + C2 − R4", p.e3 + d.C2 - p.r4);
  p.stepR = YK_Piece("F2 − R4", d.F2 - p.r4);

  const double r[5] = {0, p.r1, p.r2, p.r3, p.r4};
  for (std::size_t n = 1; n <= 4; ++n) p.arc[n] = r[n] > 0 ? Arc_Len(r[n], 90) : 0;
  const auto& a = p.arc;
  // A wall bends where the plate's outline has a sharp corner and rolls through its arcs.
  if (d.F1 == 0) {
    p.walls[0] = {Dev5.Len[2]};
  } else if (p.r2 > 0) {
    p.walls[0] = {p.e1, p.stepL + a[2] + p.out2};
  } else {
    p.walls[0] = {p.e1, p.stepL, p.out2};
  }
  if (p.r1 > 0 && p.r3 > 0) {
    p.walls[1] = {a[1] + p.in2 + p.crotch + a[3] + p.in3};
  } else if (p.r3 > 0) {
    p.walls[1] = {p.in2, p.crotch + a[3] + p.in3};
  } else if (p.r1 > 0) {
    p.walls[1] = {a[1] + p.in2 + p.crotch, p.in3};
  } else {
    p.walls[1] = {p.in2, p.crotch, p.in3};
  }
  if (d.F2 == 0) {
    p.walls[2] = {Dev5.Len[3]};
  } else if (p.r4 > 0) {
    p.walls[2] = {p.e1, p.stepR + a[4] + p.out3};
  } else {
    p.walls[2] = {p.e1, p.stepR, p.out3};
  }
  return p;
}

void Tenkai_YKan(const Size_View& sizes) {
  Dev5_Start(sizes, Dev5_Entry::YKan);
  const YKan_Pieces p = YKan_Prepare();
  YK_Cuts(p);
  YK_Top_Plates(p);
  YK_Walls(p);
  Dev5_Part_End();
  Making_YKan(sizes);
}

}  // namespace mrx6
