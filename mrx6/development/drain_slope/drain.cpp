#include "mrx6/development/drain_slope/drain.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/drain_slope/frame.h"
#include "mrx6/development/drain_slope/marking_texts.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/figures/drain_slope/drain_geometry.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {
namespace {

const std::string None = Tuma_Cut_None;
const std::string Square = Tuma_Cut_Square;
const std::string Slope = Tuma_Cut_Slope;
const std::string V = Tuma_Cut_V;
const std::string Empty;
const std::string Seam_S = "ﾊｾﾞｼﾝｸﾞﾙ";
const std::string Seam_S_In = "ﾊｾﾞｼﾝｸﾞﾙ(内ﾊｾﾞ)";

enum class Form { RR, RC, Straight };

// The drain's derived values. The profile's corner points, from the foot of the inner wall (F1, 0): up
// the inner wall and round its corner to the end-2 joint, end 2 across, along the top, down the outer
// wall through the bend, and back along end 1.
struct Drain {
  Form form = Form::RR;
  double a = 0, b = 0;    // inner runs from the end-2 and the end-1 joint to the inner corner
  double e = 0;           // inner corner: above 1 a radius, 1 a chamfer, 0 square
  double bp = 0, ap = 0;  // the straights of the inner wall beside the corner (b', a')
  double k = 0;           // the chamfer's length
  double E1 = 0;          // the straight of the outer wall above the end-1 joint
  // Arc forms: the top's straight, the bend's run and rise, its radius, angle, one arc's rise and offset,
  // and the tangent's length (ﾄﾞﾚﾝR直).
  double t = 0, x = 0, y = 0, R = 0, phi = 0, h = 0, o = 0, s = 0;
  // Straight form: the top, the height of the lower slope, the lengths of the two slopes.
  double T = 0, g = 0, u1 = 0, u2 = 0;
  double Li = 0, Lo = 0;  // developed inner and outer walls
  // ﾄﾞﾚﾝR直 with R3 0: the wall turns sharp into the tangent, a corner cut and notched as ﾄﾞﾚﾝ直直's slopes
  // are, where an arc of no radius has no centre to lay it about.
  bool sharp = false;
};

std::string& C(int i) { return Dev4.Edge_Cut4[static_cast<std::size_t>(i)]; }

Drain Drain_Start(const Size_View& sizes, Form form) {
  Dev4_Start(sizes);
  const Dev4_State& d = Dev4;
  Drain v;
  v.form = form;
  v.a = d.Wk_F1 - d.Tyoku_B;
  v.b = d.Wk_F2 - d.Tyoku_A;
  v.e = d.Wk_R1 > 1 ? Min_Of(Min_Of(v.a, v.b), d.Wk_R1) : d.Wk_R1 == 1 ? 1 : 0;
  v.bp = v.b > v.e ? v.b - v.e : 0;
  v.ap = v.a - v.e;
  v.k = v.e == 1 ? Sqrt_Checked(v.a * v.a + v.b * v.b) : 0;
  v.Li = v.e > 1 ? v.bp + Arc_Len(v.e, 90) + v.ap : v.e == 1 ? v.k : v.a + v.b;
  if (form == Form::Straight) {
    v.T = d.Wk_C1 > 0 ? v.a + d.Wk_W1 : v.a + d.Wk_W1 + d.Wk_F3;
    v.E1 = d.Wk_C4 > 0 && d.Wk_C4 >= d.Tyoku_A ? d.Wk_C4 - d.Tyoku_A : 0;
    v.g = d.Wk_C4 < d.Tyoku_A ? d.Wk_C3 - (d.Tyoku_A - d.Wk_C4) : d.Wk_C3;
    v.u1 = d.Wk_C1 > 0 ? Sqrt_Checked(d.Wk_F3 * d.Wk_F3 + d.Wk_C1 * d.Wk_C1) : 0;
    v.u2 = Sqrt_Checked(d.Wk_F3 * d.Wk_F3 + v.g * v.g);
    v.Lo = v.u1 + v.T + d.Wk_C2 + v.u2 + v.E1;
  } else {
    v.t = d.Wk_L1 - d.Tyoku_B - d.Wk_R2;
    v.E1 = d.Wk_C3 > 0 && d.Wk_C3 >= d.Tyoku_A ? d.Wk_C3 - d.Tyoku_A : 0;
    v.y = d.Wk_C3 < d.Tyoku_A ? d.Wk_C2 - (d.Tyoku_A - d.Wk_C3) : d.Wk_C2;
    v.x = d.Wk_F3;
    double bend = 0;
    if (form == Form::RR) {
      Doren_RR_Calc(v.x, v.y, v.R, v.phi, v.h, v.o);
      bend = 2 * Arc_Len(v.R, v.phi);
    } else {
      v.R = d.Wk_R3;
      v.sharp = v.R == 0;
      Doren_RC_Calc(v.x, v.y, v.R, v.h, v.o, v.phi, v.s);
      bend = Arc_Len(v.R, v.phi) + v.s;
    }
    v.Lo = Arc_Len(d.Wk_R2, 90) + v.t + bend + d.Wk_C1 + v.E1;
  }
  // ﾄﾞﾚﾝRR keeps its ears whatever the straight above end 1.
  if (form != Form::RR) Dev4_Mimi_Off(1, v.E1);
  return v;
}

// The cut kinds of the side plates.
void Side_Cuts(const Drain& v) {
  Dev4_State& d = Dev4;
  Edge_CutKind_Clear4();
  d.HazeCut_S = Mimi_Set[1] == 2 ? Slope : Square;
  if (v.e > 1) {
    for (int i = 0; i <= 5; ++i) C(i) = None;
  } else if (v.e == 1) {
    C(0) = C(5) = d.HazeCut_S;
  } else {
    C(0) = C(5) = None;
    C(1) = C(4) = Slope;
  }
  if (v.form == Form::Straight) {
    if (v.e <= 1) C(5) = d.HazeCut_S;
    C(6) = None;
    if (d.Wk_C1 > 0) {
      C(7) = C(8) = C(9) = C(10) = Slope;
    } else {
      C(7) = C(10) = Tuma_Cut_Corner;
    }
    C(11) = C(12) = v.g > 0 ? Slope : Tuma_Cut_Corner;
    if (v.E1 > 0 && d.Mimi_Off_S[1] == 0) {
      C(13) = C(14) = Slope;
      C(15) = None;
    } else {
      C(13) = v.E1 > 0 ? Slope : d.HazeCut_S;
    }
    return;
  }
  for (int i = 6; i <= 14; ++i) C(i) = None;
  if (v.form == Form::RR) {
    C(15) = C(16) = C(17) = None;
  } else if (v.E1 > 0 && d.Mimi_Off_S[1] == 0) {
    C(15) = C(16) = Slope;
    C(17) = None;
  } else {
    C(15) = v.E1 > 0 ? Slope : d.HazeCut_S;
  }
  // The sharp corner: the edge above it (C1, or the top corner's arc) and the tangent meet on slope cuts.
  if (v.sharp) (d.Wk_C1 > 0 ? C(11) : C(9)) = C(14) = Slope;
}

void Angles(double a1, double a2) {
  Edge_Angle1 = a1;
  Edge_Angle2 = a2;
}

// The outer wall from the top's start to the foot above end 1.
void Outer_Edges(const Drain& v) {
  const Dev4_State& d = Dev4;
  const double R2 = d.Wk_R2, C1 = d.Wk_C1, F3 = d.Wk_F3;
  if (v.form == Form::Straight) {
    Haze_Edge(v.T, 0, C(6), C(7), Seam_S, v.T);
    if (C1 > 0) Haze_Edge(F3, -C1, C(8), C(9), Seam_S, v.u1);
    Haze_Edge(0, -d.Wk_C2, C(10), C(11), Seam_S, d.Wk_C2);
    const double delta = Vec_Deg(v.g, F3);
    if (v.E1 > 0) Angles(180, 180 - delta);
    Haze_Edge(-F3, -v.g, C(12), C(13), Seam_S, v.u2);
    if (v.E1 > 0) {
      Angles(180 - delta, 180);
      if (d.Mimi_Off_S[1] == 0) {
        Haze_Edge(0, -v.E1, C(14), C(15), Seam_S, v.E1);
      } else {
        Outline_Add(0, -v.E1, 0);
      }
    }
    return;
  }
  Haze_Edge(v.t, 0, C(6), C(7), Seam_S, v.t);
  Haze_Arc(0, -R2, R2, -R2, C(8), C(9), "3", 90, 0);
  if (C1 > 0) Haze_Edge(0, -C1, C(10), C(11), Seam_S, C1);
  if (!v.sharp) Haze_Arc(-v.R, 0, -v.o, -v.h, C(12), C(13), "3", 360, 360 - v.phi);
  if (v.form == Form::RR) {
    Haze_Arc(v.R - v.o, -v.h, -v.o, -v.h, C(14), C(15), "2", 270 - v.phi, 270);
    if (v.E1 > 0) Haze_Edge(0, -v.E1, C(16), C(17), Seam_S, v.E1);
    return;
  }
  // The tangent's angle from the vertical.
  const double delta = Vec_Deg(v.y - v.h, v.x - v.o);
  if (v.E1 > 0) Angles(180, 180 - delta);
  Haze_Edge(-(v.x - v.o), -(v.y - v.h), C(14), C(15), Seam_S, v.s);
  if (v.E1 > 0) {
    Angles(180 - delta, 180);
    if (d.Mimi_Off_S[1] == 0) {
      Haze_Edge(0, -v.E1, C(16), C(17), Seam_S, v.E1);
    } else {
      Outline_Add(0, -v.E1, 0);
    }
  }
}

// The same wall as net lines of the inner shape.
void Outer_Lines(const Drain& v) {
  const Dev4_State& d = Dev4;
  const double R2 = d.Wk_R2, C1 = d.Wk_C1, F3 = d.Wk_F3;
  if (v.form == Form::Straight) {
    Kei_Move(v.T, 0);
    if (C1 > 0) Kei_Move(F3, -C1);
    Kei_Move(0, -d.Wk_C2);
    Kei_Move(-F3, -v.g);
  } else {
    Kei_Move(v.t, 0);
    Arc_Edge(0, -R2, R2, -R2, "3");
    if (C1 > 0) Kei_Move(0, -C1);
    if (!v.sharp) Arc_Edge(-v.R, 0, -v.o, -v.h, "3");
    if (v.form == Form::RR) {
      Arc_Edge(v.R - v.o, -v.h, -v.o, -v.h, "2");
    } else {
      Kei_Move(-(v.x - v.o), -(v.y - v.h));
    }
  }
  if (v.E1 > 0) Kei_Move(0, -v.E1);
}

// The side plate's area: the chord polygon, the arcs' segments, the joint strips.
double Side_Area(const Drain& v) {
  const Dev4_State& d = Dev4;
  std::vector<std::pair<double, double>> inc;
  if (v.e == 1) {
    inc.push_back({-v.a, v.b});
  } else {
    if (v.bp > 0) inc.push_back({0, v.bp});
    if (v.e > 1) inc.push_back({-v.e, v.e});
    if (v.ap > 0) inc.push_back({-v.ap, 0});
  }
  inc.push_back({0, d.Wk_W2});
  double segments = v.e > 0 ? -Dev4_Segment_Area(v.e, 90, v.e, v.e) : 0;
  if (v.form == Form::Straight) {
    inc.push_back({v.T, 0});
    if (d.Wk_C1 > 0) inc.push_back({d.Wk_F3, -d.Wk_C1});
    inc.push_back({0, -d.Wk_C2});
    inc.push_back({-d.Wk_F3, -v.g});
  } else {
    inc.push_back({v.t, 0});
    inc.push_back({d.Wk_R2, -d.Wk_R2});
    if (d.Wk_C1 > 0) inc.push_back({0, -d.Wk_C1});
    if (!v.sharp) inc.push_back({-v.o, -v.h});
    if (v.form == Form::RR) {
      inc.push_back({-v.o, -v.h});
    } else {
      inc.push_back({-(v.x - v.o), -(v.y - v.h)});
    }
    segments += Dev4_Segment_Area(d.Wk_R2, 90, d.Wk_R2, d.Wk_R2);
    if (!v.sharp) segments += Dev4_Segment_Area(v.R, v.phi, v.h, v.o);
    if (v.form == Form::RR) segments -= Dev4_Segment_Area(v.R, v.phi, v.h, v.o);
  }
  if (v.E1 > 0) inc.push_back({0, -v.E1});
  inc.push_back({-d.Wk_W1, 0});
  return Dev4_Polygon_Area(inc) + segments + (d.Tyoku_B * d.Wk_W2 + d.Tyoku_A * d.Wk_W1) / 1000000;
}

// Both side plates; returns the x where their inner-shape lines start.
double Side_Plates(const Drain& v) {
  Dev4_State& d = Dev4;
  const double W1 = d.Wk_W1, W2 = d.Wk_W2, F1 = d.Wk_F1;
  double side_x = F1;
  for (d.Piece_Loop = 1; d.Piece_Loop <= 2; ++d.Piece_Loop) {
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, F1 - UchiHazeSiro_S, 0});
    Angles(180, 180);
    d.SetuAng_1 = d.SetuAng_2 = 0;
    // The inner corner, on inner seams.
    if (v.e == 1) {
      Haze_Edge(-v.a, v.b, C(0), C(5), Seam_S_In, v.k);
    } else {
      if (v.bp > 0) {
        if (v.e == 0) Angles(180, 90);
        Haze_Edge(0, v.bp, C(0), C(1), Seam_S_In, v.bp);
      }
      if (v.e > 1) {
        ArcHaze_Uchi = -1;
        Haze_Arc(-v.e, 0, -v.e, v.e, C(2), C(3), "2", 0, 90);
        ArcHaze_Uchi = 0;
      }
      if (v.ap > 0) {
        if (v.e == 0) Angles(90, 180);
        Haze_Edge(-v.ap, 0, C(4), C(5), Seam_S_In, v.ap);
      }
    }
    // End 2; a corner with no straight beside it takes the arc's cut.
    d.SetuCut_1 = v.ap <= 0 && v.e != 1 ? C(3) : C(5);
    d.SetuCut_2 = C(6);
    Setu_Edge_Uchi(180, d.SetuNo_B, Seam_S, d.SetuAng_1, d.SetuAng_2, d.SetuCut_1, d.SetuCut_2, W2, -1, 0);
    if (v.form == Form::Straight) {
      Angles(180, 180);
      d.SetuAng_1 = d.SetuAng_2 = 0;
    }
    Outer_Edges(v);
    // End 1.
    if (v.form == Form::Straight) {
      d.SetuCut_1 = v.E1 > 0 ? C(15) : C(13);
    } else {
      d.SetuCut_1 = v.E1 > 0 ? C(17) : C(15);
    }
    d.SetuCut_2 = v.bp <= 0 && v.e != 1 ? C(2) : C(0);
    Setu_Edge_Uchi(270, d.SetuNo_A, Seam_S, d.SetuAng_1, d.SetuAng_2, d.SetuCut_1, d.SetuCut_2, W1, 0, -1);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

    // The net profile, with the fold lines and joint boxes of both ends.
    side_x = d.SetuCut_2 == None ? F1 : F1 - UchiHazeSiro_S;
    Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, side_x, 0});
    if (v.e == 1) {
      Kei_Move(-v.a, v.b);
    } else {
      if (v.bp > 0) Kei_Move(0, v.bp);
      if (v.e > 1) Arc_Edge(-v.e, 0, -v.e, v.e, "2");
      if (v.ap > 0) Kei_Move(-v.ap, 0);
    }
    Kei_Move(0, W2);
    Kei_Line(0, -W2);
    Kei_Move(-d.Tyoku_B, 0);
    Kei_Move(0, W2);
    Kei_Move(d.Tyoku_B, 0);
    Outer_Lines(v);
    Kei_End_Straight(-W1, -d.Tyoku_A);
    Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
    Rib_Blank_Add(1);
    Ori_Blank_Add(1);
    Plate_Area(d.Piece_Loop) = Side_Area(v);
  }
  return side_x;
}

// The inner and the outer wrap; returns their x offsets.
std::pair<double, double> Wrap_Plates(const Drain& v) {
  Dev4_State& d = Dev4;
  d.HazeCut_W23 = Mimi_Set[2] == 2 || Mimi_Set[2] == 3 ? Slope : Square;
  const std::string& W23 = d.HazeCut_W23;
  const bool ear_off = d.Mimi_Off_W[1] == -1;

  Strip_Plate in;
  in.Plate = 3;
  in.Seam = Tuma_Seam_Inner;
  if (v.e > 1) {
    in.Segments = {{v.Li, None, None}};
  } else if (v.e == 1) {
    in.Segments = {{v.k, W23, W23}};
  } else {
    in.Segments = {{v.b, None, V}, {v.a, V, None}};
  }
  const std::string& in_cut = v.e == 1 ? W23 : None;
  in.End1 = {d.SetuNo_A, d.Wk_H1, d.Tyoku_A, in_cut, in_cut, true, -1, -1};
  in.End2 = {d.SetuNo_B, d.Wk_H2, d.Tyoku_B, in_cut, in_cut, true, -1, -1};
  in.Offset_X = v.e == 1 ? 0 : UchiHazeSiro_W;

  Strip_Plate out;
  out.Plate = 4;
  out.Seam = Tuma_Seam_Double;
  out.Plain_First = ear_off;
  const Strip_Segment first = ear_off ? Strip_Segment{v.E1, Square, Slope} : Strip_Segment{v.E1, None, V};
  const std::string& after_first = ear_off ? Slope : V;
  double Yh = 0;
  if (v.form == Form::Straight) {
    out.Folds = Strip_Folds::After_Each;
    if (v.E1 > 0) {
      out.Segments = {first, {v.u2, after_first, V}};
    } else {
      out.Segments = {{v.u2, W23, V}};
    }
    out.Segments.push_back({d.Wk_C2, V, V});
    if (d.Wk_C1 > 0) out.Segments.push_back({v.u1, V, V});
    out.Segments.push_back({v.T, V, None});
    Yh = v.u2 + v.E1 + (v.b + d.Wk_W2 - d.Wk_S1 - v.g - v.E1);
    out.Offset_X = v.E1 > 0 && !ear_off ? HazeSiro_W : 0;
  } else {
    if (v.form == Form::RR) {
      out.Segments = {{v.Lo, None, None}};
    } else if (v.sharp) {
      // The tangent and the wall above the sharp corner, notched and folded where they meet.
      out.Folds = Strip_Folds::After_Each;
      if (v.E1 > 0) {
        out.Segments = {first, {v.s, after_first, V}};
      } else {
        out.Segments = {{v.s, W23, V}};
      }
      out.Segments.push_back({v.Lo - v.E1 - v.s, V, None});
    } else if (v.E1 == 0) {
      out.Segments = {{v.Lo, W23, None}};
    } else {
      out.Segments = {first, {v.Lo - v.E1, after_first, None}};
    }
    const double first_arc = Arc_Len(v.R, v.phi);
    Yh = (v.form == Form::RR ? first_arc : v.s) + v.E1 + first_arc + d.Wk_C1 - (d.Wk_S1 - d.Wk_R2);
    if (v.E1 > 0) {
      out.Offset_X = ear_off ? 0 : HazeSiro_W;
    } else {
      out.Offset_X = v.form == Form::RR ? HazeSiro_W : 0;
    }
  }
  const bool plain_end1 = v.E1 == 0 && v.form != Form::RR;
  const std::string& out_cut1 = plain_end1 ? W23 : ear_off ? Square : None;
  out.End1 = {d.SetuNo_A, d.Wk_H1, d.Tyoku_A, out_cut1, out_cut1};
  out.End2 = {d.SetuNo_B, d.Wk_H2, d.Tyoku_B, None, None};
  if (d.Wk_R5 > 0) {
    Kaikou_Rec hole;
    hole.Men = 2;
    hole.Keijyou = "丸";
    hole.W = d.Wk_R5;
    hole.X = d.Wk_S2;
    hole.Y = Yh;
    hole.X2 = d.Wk_H1 - d.Wk_S2;
    hole.Y2 = v.Lo - Yh;
    out.Openings.push_back(hole);
  }

  d.Piece_Loop = 1;
  Strip_Write(in);
  d.Piece_Loop = 2;
  Strip_Write(out);
  return {in.Offset_X, out.Offset_X};
}

void Develop(const Size_View& sizes, Form form) {
  // The arcs end on the profile's own points, so the side plates close and their walls are exactly as
  // long as the wraps that close them.
  const Arcs_Through through;
  const Drain v = Drain_Start(sizes, form);
  Side_Cuts(v);
  const double side_x = Side_Plates(v);
  const auto [in_x, out_x] = Wrap_Plates(v);
  // The part's end mark takes one place of the outline and leaves the count on it for the run's close.
  double at = Outline_Cnt;
  Stream_Put(Outline_List, at, {Op::List_End});
  Making_Doren(sizes, side_x, in_x, out_x);
}

}  // namespace

void Tenkai_Doren_R(const Size_View& sizes) { Develop(sizes, Tenkai_Shape == "ﾄﾞﾚﾝR直" ? Form::RC : Form::RR); }

void Tenkai_Doren_Tyoku(const Size_View& sizes) { Develop(sizes, Form::Straight); }

void Register_Tenkai_Doren() {
  Register_Tenkai("Tenkai_Doren", [](Tenkai_Args& a) { Tenkai_Doren_R(a.Sizes); });
  Register_Tenkai("Tenkai_Doren_ChokuChoku", [](Tenkai_Args& a) { Tenkai_Doren_Tyoku(a.Sizes); });
}

}  // namespace mrx6
