// The box-type louvre chamber "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型": a chamber from a duct connection at end 1 (W1 × H1) to
// a front plate closing end 2 (W2 × H2). Between them a straight part S1 at end 1, a sloped part L2 and a
// straight part S2 at end 2; end 2 sits F1/F2 across the width and F3/F4 across the height from end 1.
// The top and bottom carry single seams along their long sides and a double seam at end 2, the sides
// double seams throughout, the front single seams round it, so that the front hooks into the end-2 edges
// of the four body plates. With 板分割 (C1) 1 the sides are split along their length at depth C2 and the
// front in two pieces that hook together with an end-plate seam pair.
//
// Each plate lies with the length along +y from its end-1 edge at y = 0; its outline runs up the first
// long side (end-1 straight D1, sloped part, end-2 straight S2), across end 2, down the second long side
// and back along the end-1 connection edge.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/core/edge_words.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/special_seams.h"
#include "mrx6/development/core/split_plate_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/variant_box/marking_texts.h"
#include "mrx6/development/variant_box/variant_box.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {
namespace {

constexpr const char* Tuma_S = "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ";
constexpr const char* Tuma_W = "ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ";

std::string& Cut(int n) { return Box_Unit.Garari_Cut[static_cast<std::size_t>(n)]; }

int16_t Pattern() { return Tuma_Set.ハゼ抜きパターン; }

// The angle a sloped edge leaves the straight at, from the developed length q of the sloped part and the
// offset x it runs across.
double Phi(double x) { return Vec_Deg(Box_Unit.Box_BodyLen, std::fabs(x)) - 180; }

// No sloped part: both straight parts together make the whole length.
bool Step() {
  const Box_Unit_Data& u = Box_Unit;
  return u.Box_S2 + u.Box_S1 == u.Box_L1;
}

// The straight parts drawn without a seam: end 1's first straight, and both straights at end 2.
bool NoSeam_S1() { return Corner_RightCut_S[1] == -1; }
bool NoSeam_W2() { return Corner_RightCut_W[2] == -1; }

void Area_Reset() {
  Box_Unit_Data& u = Box_Unit;
  u.Area_X = {};
  u.Area_Y = {};
  u.Area_Cnt = 0;
}
void Area_Add(double dx, double dy) {
  Box_Unit_Data& u = Box_Unit;
  ++u.Area_Cnt;
  u.Area_X[static_cast<std::size_t>(u.Area_Cnt)] = dx;
  u.Area_Y[static_cast<std::size_t>(u.Area_Cnt)] = dy;
}
double Area_Close() {
  Box_Unit_Data& u = Box_Unit;
  u.Area_Poly = Polygon_Area(u.Area_X, u.Area_Y, u.Area_Cnt) / 1000000;
  return u.Area_Poly;
}

// The plate's area into the part's record under the plate counter, which then moves on.
void Plate_Area_Store(double joint_width) {
  Box_Unit_Data& u = Box_Unit;
  u.Garari_JointArea = u.Box_Choku1 * joint_width / 1000000;
  Plate_Area(static_cast<int>(u.Garari_PlateNo)) = u.Garari_JointArea + Area_Close();
  u.Garari_PlateNo += 1;
}

void Lists_Close() {
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();
}

// The end-1 edge and the joint strip below it, on the inner shape, from the end of the second side.
void Kei_End1(double w) {
  const double c = Box_Unit.Box_Choku1;
  Kei_End_Straight(-w, -c);
}

// The cut kinds of the long edges of a plate whose sides are tilted as given; `slope` names the cut of a
// tilted sloped edge at its ends (the side plates take a V notch where their own offset is 0).
void Cuts_Set(bool tilt1, const char* slope1, bool tilt2, const char* slope2, bool side_plate) {
  Box_Unit_Data& u = Box_Unit;
  Garari_Cut_Clear();
  const double D1 = u.Garari_Straight1, S2 = u.Garari_Straight2;
  if (D1 > 0) {
    Cut(1) = Edge_Cut_None;
    Cut(2) = Cut(3) = tilt1 ? slope1 : Edge_Cut_None;
    Cut(12) = Edge_Cut_None;
    Cut(11) = Cut(10) = tilt2 ? slope2 : Edge_Cut_None;
    u.Setu_Cut1 = Cut(12);
    u.Setu_Cut2 = Cut(1);
  } else {
    Cut(3) = Edge_Cut_Slope;
    Cut(10) = Edge_Cut_Slope;
    u.Setu_Cut1 = side_plate ? Edge_Cut_Slope : Cut(10);
    u.Setu_Cut2 = side_plate ? Edge_Cut_Slope : Cut(3);
  }
  if (S2 > 0) {
    Cut(6) = Edge_Cut_Corner;
    Cut(5) = Cut(4) = tilt1 ? slope1 : Edge_Cut_None;
    Cut(7) = Edge_Cut_Corner;
    Cut(8) = Cut(9) = tilt2 ? slope2 : Edge_Cut_None;
  } else {
    Cut(4) = Edge_Cut_Slope;
    Cut(9) = tilt2 ? Edge_Cut_Slope : "";
  }
}

// A straight drawn without seam between seam edges runs on the plate edge. The seam edge or connection
// edge before it may end on its flap line (its end cut "カットなし"), and the one after it may start there:
// the straight steps in from the flap line first and out to it after, by the allowance `out` (negative
// on the first long side, whose flaps stand at -x), so the outline stays closed.
void Plain_Straight(double dy, double out, bool from_flap, bool to_flap) {
  if (from_flap) Outline_Add(-out, 0, 0);
  Outline_Add(0, dy, 0);
  if (to_flap) Outline_Add(out, 0, 0);
}

// An edge along an end-2 straight or a sloped part: the plain seam edge, or under pattern 2 its record
// form with the overlap-avoiding lengths (a, b).
void Long_Edge(bool side_plate, double dx, double dy, const std::string& cs, const std::string& ce, const char* seam,
               double len, bool record, double a, double b) {
  if (!record) {
    Haze_Edge(dx, dy, cs, ce, seam, len);
  } else if (side_plate) {
    Haze_EdgeR_Garari(dx, dy, cs, ce, seam, len, a, b);
  } else {
    Haze_EdgeR(dx, dy, cs, ce, seam, len, a, b);
  }
}

// ---- Top and bottom plates.

void Top_Bottom_Plate(int16_t k) {
  Box_Unit_Data& u = Box_Unit;
  const double D1 = u.Garari_Straight1, S2 = u.Garari_Straight2, q = u.Box_BodyLen;
  const double F1 = u.Garari_OffF1, F2 = -u.Garari_OffF2, Fh = u.Garari_FaceOff;
  const double W1 = u.Box_W1, W2 = u.Box_W2;
  const bool step1 = Step() && F2 != 0, step2 = Step() && F1 != 0;
  const bool pB = Pattern() == 2;
  Cuts_Set(F2 != 0 || Fh != 0, Edge_Cut_Slope, F1 != 0 || Fh != 0, Edge_Cut_Slope, false);

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Kaikou_Outline(k == 1 ? 2 : 3, 0.0, 0.0, 2, k, -1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  u.Setu_Angle1 = u.Setu_Angle2 = 0;

  if (D1 > 0) {
    Edge_Angle1 = 180;
    Edge_Angle2 = F2 > 0 ? Phi(F2) : 180;
    if (NoSeam_S1()) {
      Plain_Straight(D1, -HazeSiro_S, u.Setu_Cut2 == Edge_Cut_None, Cut(3) == Edge_Cut_None);
    } else {
      Haze_Edge(0, D1, Cut(1), Cut(2), Edge_Seam_Single, D1);
    }
  }
  if (step1) {
    Edge_Angle1 = 180, Edge_Angle2 = 90;
    Haze_Edge(-F2, 0, Cut(3), Cut(4), Edge_Seam_Single, std::fabs(F2));
  } else if (S2 >= 0) {
    Edge_Angle1 = F2 > 0 ? Phi(F2) : 180;
    Edge_Angle2 = F2 < 0 ? Phi(F2) : 180;
    Long_Edge(false, -F2, q, Cut(3), Cut(4), Edge_Seam_Single, u.Garari_SlantA, S2 == 0 && pB, 0, u.Nuki_Kasane_S);
  }
  if (S2 > 0) {
    Edge_Angle1 = step1 ? 90 : F2 < 0 ? Phi(F2) : 180;
    Edge_Angle2 = 180;
    if (NoSeam_W2()) {
      Plain_Straight(S2, -HazeSiro_S, Cut(4) == Edge_Cut_None, false);
    } else {
      Long_Edge(false, 0, S2, Cut(5), Cut(6), Edge_Seam_Single, S2, pB, 0, u.Nuki_Kasane_S);
    }
  }
  Edge_Angle1 = Edge_Angle2 = 180;
  Edge_Flag = 3072;
  Haze_EdgeR(W2, 0, Edge_Cut_Slope, Edge_Cut_Slope, Edge_Seam_Double, W2, u.Nuki_S, u.Nuki_S);
  Edge_Flag = 0;
  if (S2 > 0) {
    Edge_Angle1 = 180;
    Edge_Angle2 = step2 ? 90 : F1 > 0 ? Phi(F1) : 180;
    if (NoSeam_W2()) {
      Plain_Straight(-S2, HazeSiro_S, false, Cut(9) == Edge_Cut_None);
    } else {
      Long_Edge(false, 0, -S2, Cut(7), Cut(8), Edge_Seam_Single, S2, pB, u.Nuki_Kasane_S, 0);
    }
  }
  if (step2) {
    Edge_Angle1 = 90, Edge_Angle2 = 180;
    Haze_Edge(F1, 0, Cut(9), Cut(10), Edge_Seam_Single, std::fabs(F1));
  } else if (S2 >= 0) {
    Edge_Angle1 = F1 > 0 ? Phi(F1) : 180;
    Edge_Angle2 = F1 < 0 ? Phi(F1) : 180;
    Long_Edge(false, F1, -q, Cut(9), Cut(10), Edge_Seam_Single, u.Garari_SlantB, S2 == 0 && pB, u.Nuki_Kasane_S, 0);
  }
  if (D1 > 0) {
    Edge_Angle1 = F1 < 0 ? Phi(F1) : 180;
    Edge_Angle2 = 180;
    Haze_Edge(0, -D1, Cut(11), Cut(12), Edge_Seam_Single, D1);
  }
  u.Setu_Angle1 = F1 < 0 && D1 == 0 ? Vec_Deg(q, -F1) : 0;
  u.Setu_Angle2 = F2 > 0 && D1 == 0 ? -Vec_Deg(q, -F2) : 0;
  Setu_Edge(270, u.Box_EndNo1, Edge_Seam_Single, u.Setu_Angle1, u.Setu_Angle2, u.Setu_Cut1, u.Setu_Cut2, W1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  const double X0 = u.Setu_Cut2 == Edge_Cut_None ? HazeSiro_S : 0;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, X0, 0});
  if (D1 > 0) {
    Kei_Move(0, D1);
    Kei_Across(W1);
  }
  Kei_Move(-F2, step1 ? 0 : q);
  if (S2 > 0) {
    Kei_Across(W2);
    Kei_Move(0, S2);
  }
  Kei_Move(W2, 0);
  if (S2 > 0) Kei_Move(0, -S2);
  Kei_Move(F1, step2 ? 0 : -q);
  if (D1 > 0) Kei_Move(0, -D1);
  Kei_End1(W1);
  Lists_Close();

  Area_Reset();
  if (D1 > 0) Area_Add(0, D1);
  Area_Add(-F2, step1 ? 0 : q);
  if (S2 > 0) Area_Add(0, S2);
  Area_Add(W2, 0);
  if (S2 > 0) Area_Add(0, -S2);
  Area_Add(F1, step2 ? 0 : -q);
  if (D1 > 0) Area_Add(0, -D1);
  Area_Add(-W1, 0);
  Plate_Area_Store(W1);
}

// ---- Side plates: x across the side from its top edge, y along the length.

struct Side {
  double D1, S2, F3, mF4, Fw, q, H1, H2;
  bool step, pB;
};

Side Side_Now() {
  const Box_Unit_Data& u = Box_Unit;
  return {u.Garari_Straight1, u.Garari_Straight2, u.Garari_OffF3, u.Garari_OffF4, u.Garari_SideOff, u.Box_BodyLen,
          u.Box_H1, u.Box_H2, Step() && u.Garari_SideOff != 0, Pattern() == 2};
}

// The cut kinds of the side: a tilted long side takes a slope cut where its own height offset is not 0
// and a V notch where it is tilted by the width offset alone.
void Side_Cuts(const Side& s) {
  const auto T = [](double x) { return x != 0 ? Edge_Cut_Slope : Edge_Cut_V; };
  Cuts_Set(s.F3 != 0 || s.Fw != 0, T(s.F3), s.mF4 != 0 || s.Fw != 0, T(s.mF4), true);
}

void Side_Start(const Side& s) {
  Box_Unit_Data& u = Box_Unit;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  u.Setu_Angle1 = u.Setu_Angle2 = 0;
  Edge_Angle1 = 180;
  Edge_Angle2 = s.F3 < 0 ? Phi(s.F3) : 180;
}

// The first long side up to end 2: end-1 straight, sloped part, end-2 straight.
void Side_First_Long(const Side& s) {
  Box_Unit_Data& u = Box_Unit;
  if (s.D1 > 0) {
    if (NoSeam_S1()) {
      Plain_Straight(s.D1, -HazeSiro_W, u.Setu_Cut2 == Edge_Cut_None, Cut(3) == Edge_Cut_None);
    } else {
      Haze_Edge(0, s.D1, Cut(1), Cut(2), Edge_Seam_Double, s.D1);
    }
  }
  if (s.step) {
    Edge_Angle1 = Edge_Angle2 = 180;
    Haze_Edge(0, std::fabs(s.Fw), Cut(3), Cut(4), Edge_Seam_Double, std::fabs(s.Fw));
  } else if (s.S2 >= 0) {
    Edge_Angle1 = s.F3 < 0 ? Phi(s.F3) : 180;
    Edge_Angle2 = s.F3 > 0 ? Phi(s.F3) : 180;
    Long_Edge(true, s.F3, s.q, Cut(3), Cut(4), Edge_Seam_Double, u.Garari_SlantA, s.S2 == 0 && s.pB, 0,
              u.Nuki_Kasane_W);
  }
  if (s.S2 > 0) {
    Edge_Angle1 = !s.step && s.F3 > 0 ? Phi(s.F3) : 180;
    Edge_Angle2 = 180;
    if (NoSeam_W2()) {
      Plain_Straight(s.S2, -HazeSiro_W, Cut(4) == Edge_Cut_None, false);
    } else {
      Long_Edge(true, 0, s.S2, Cut(5), Cut(6), Edge_Seam_Double, s.S2, s.pB, 0, u.Nuki_Kasane_W);
    }
  }
}

// The second long side down from end 2: end-2 straight, sloped part, end-1 straight.
void Side_Second_Long(const Side& s) {
  Box_Unit_Data& u = Box_Unit;
  if (s.S2 > 0) {
    Edge_Angle1 = 180;
    Edge_Angle2 = !s.step && s.mF4 > 0 ? Phi(s.mF4) : 180;
    if (NoSeam_W2()) {
      Plain_Straight(-s.S2, HazeSiro_W, false, Cut(9) == Edge_Cut_None);
    } else {
      Long_Edge(true, 0, -s.S2, Cut(7), Cut(8), Edge_Seam_Double, s.S2, s.pB, u.Nuki_Kasane_W, 0);
    }
  }
  if (s.step) {
    Edge_Angle1 = Edge_Angle2 = 180;
    Haze_Edge(0, -std::fabs(s.Fw), Cut(9), Cut(10), Edge_Seam_Double, std::fabs(s.Fw));
  } else if (s.S2 >= 0) {
    Edge_Angle1 = s.mF4 > 0 ? Phi(s.mF4) : 180;
    Edge_Angle2 = s.mF4 < 0 ? Phi(s.mF4) : 180;
    Long_Edge(true, s.mF4, -s.q, Cut(9), Cut(10), Edge_Seam_Double, u.Garari_SlantB, s.S2 == 0 && s.pB,
              u.Nuki_Kasane_W, 0);
  }
  if (s.D1 > 0) {
    Edge_Angle1 = s.mF4 < 0 ? Phi(s.mF4) : 180;
    Edge_Angle2 = 180;
    Haze_Edge(0, -s.D1, Cut(11), Cut(12), Edge_Seam_Double, s.D1);
  }
}

// The corner values of the end-1 edge where the sloped part starts at it.
double Side_Setu_Angle1(const Side& s) { return s.mF4 < 0 && s.D1 == 0 ? Vec_Deg(s.q, -s.mF4) : 0; }
double Side_Setu_Angle2(const Side& s) { return s.F3 < 0 && s.D1 == 0 ? -Vec_Deg(s.q, s.F3) : 0; }

double Side_X0() { return Box_Unit.Setu_Cut2 == Edge_Cut_None ? HazeSiro_W : 0; }

// The inner shape of the first long side from the start, with the bend line at end 1 across `w1` and
// the one at end 2 across `w2`.
void Side_Kei_First(const Side& s, double w1, double w2) {
  if (s.D1 > 0) {
    Kei_Move(0, s.D1);
    Kei_Across(w1);
  }
  if (s.step) {
    Kei_Move(0, std::fabs(s.Fw));
  } else {
    Kei_Move(s.F3, s.q);
  }
  if (s.S2 > 0) {
    Kei_Across(w2);
    Kei_Move(0, s.S2);
  }
}

void Side_Area_First(const Side& s) {
  if (s.D1 > 0) Area_Add(0, s.D1);
  if (s.step) {
    Area_Add(0, std::fabs(s.Fw));
  } else {
    Area_Add(s.F3, s.q);
  }
  if (s.S2 > 0) Area_Add(0, s.S2);
}

void Side_Area_Second(const Side& s) {
  if (s.S2 > 0) Area_Add(0, -s.S2);
  if (s.step) {
    Area_Add(0, -std::fabs(s.Fw));
  } else {
    Area_Add(s.mF4, -s.q);
  }
  if (s.D1 > 0) Area_Add(0, -s.D1);
}

}  // namespace

void Garari_Cut_Clear() {
  for (std::string& c : Box_Unit.Garari_Cut) c.clear();
}

void Garari_Side_Plate(double /*side*/) {
  Box_Unit_Data& u = Box_Unit;
  const Side s = Side_Now();
  Side_Cuts(s);
  Side_Start(s);
  Side_First_Long(s);
  Edge_Flag = 3072;
  Haze_EdgeR_Garari(s.H2, 0, Edge_Cut_Slope, Edge_Cut_Slope, Edge_Seam_Double, s.H2, u.Nuki_W, u.Nuki_W);
  Edge_Flag = 0;
  Side_Second_Long(s);
  u.Setu_Angle1 = Side_Setu_Angle1(s);
  u.Setu_Angle2 = Side_Setu_Angle2(s);
  Setu_Edge(270, u.Box_EndNo1, Edge_Seam_Double, u.Setu_Angle1, u.Setu_Angle2, u.Setu_Cut1, u.Setu_Cut2, s.H1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, Side_X0(), 0});
  Side_Kei_First(s, s.H1, s.H2);
  Kei_Move(s.H2, 0);
  if (s.S2 > 0) Kei_Move(0, -s.S2);
  if (s.step) {
    Kei_Move(0, -std::fabs(s.Fw));
  } else {
    Kei_Move(s.mF4, -s.q);
  }
  if (s.D1 > 0) Kei_Move(0, -s.D1);
  Kei_End1(s.H1);
  Lists_Close();

  Area_Reset();
  Side_Area_First(s);
  Area_Add(s.H2, 0);
  Side_Area_Second(s);
  Area_Add(-s.H1, 0);
  Plate_Area_Store(s.H1);
}

void Garari_Side_Plate_Div(double /*side*/) {
  Box_Unit_Data& u = Box_Unit;
  const Side s = Side_Now();
  // The division runs along the axis C2 below the top of the lower end.
  const double C2 = u.Box_C2;
  if (s.H1 >= s.H2) {
    u.Garari_Div2A = C2;
    u.Garari_Div2B = s.H2 - C2;
    u.Garari_Div1A = C2 + s.F3;
    u.Garari_Div1B = s.H1 - u.Garari_Div1A;
  } else {
    u.Garari_Div1A = C2;
    u.Garari_Div2A = C2 - s.F3;
    u.Garari_Div2B = s.H2 - u.Garari_Div2A;
    u.Garari_Div1B = s.H1 - C2;
  }
  const double run = s.q + s.D1 + s.S2;
  const double d1a = u.Garari_Div1A, d1b = u.Garari_Div1B, d2a = u.Garari_Div2A, d2b = u.Garari_Div2B;
  Side_Cuts(s);

  // The upper piece: the single end-plate seam on its division edge.
  Side_Start(s);
  Side_First_Long(s);
  Edge_Flag = 3072;
  Haze_EdgeR_Garari(d2a, 0, Edge_Cut_Slope, Edge_Cut_Square, Edge_Seam_Double, d2a, u.Nuki_W, 0);
  Edge_Flag = 0;
  Haze_Edge(0, -run, Edge_Cut_Square, Edge_Cut_Square, Tuma_S, run);
  u.Setu_Angle2 = Side_Setu_Angle2(s);
  Setu_Edge_Hopper({-d1a, 0, 270, u.Box_EndNo1, "繋ぎﾊｾﾞｼﾝｸﾞﾙ", Edge_Seam_Double, 0, u.Setu_Angle2, Edge_Cut_Square,
                    u.Setu_Cut2, d1a});
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, Side_X0(), 0});
  Side_Kei_First(s, d1a, d2a);
  Kei_Move(d2a, 0);
  Kei_Move(0, -run);
  Kei_End1(d1a);
  Lists_Close();
  Area_Reset();
  Side_Area_First(s);
  Area_Add(d2a, 0);
  Area_Add(0, -run);
  Area_Add(-d1a, 0);
  Plate_Area_Store(d1a);

  // The lower piece: the double end-plate seam on its division edge.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Edge_Angle1 = Edge_Angle2 = 180;
  u.Setu_Angle1 = u.Setu_Angle2 = 0;
  Haze_Edge(0, run, Edge_Cut_Square, Edge_Cut_Square, Tuma_W, run);
  Edge_Flag = 3072;
  Haze_EdgeR_Garari(d2b, 0, Edge_Cut_Square, Edge_Cut_Slope, Edge_Seam_Double, d2b, 0, u.Nuki_W);
  Edge_Flag = 0;
  Side_Second_Long(s);
  u.Setu_Angle1 = Side_Setu_Angle1(s);
  Setu_Edge_Hopper({-d1b, 0, 270, u.Box_EndNo1, Edge_Seam_Double, "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", u.Setu_Angle1, 0, u.Setu_Cut1,
                    Edge_Cut_Square, d1b});
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Kei_Move(0, run);
  Kei_Move(d2b, 0);
  if (s.S2 > 0) {
    Kei_Move(0, -s.S2);
    Kei_Move(-d2b, 0);
    Kei_Line(d2b, 0);
  }
  if (s.step) {
    Kei_Move(0, -std::fabs(s.Fw));
  } else {
    Kei_Move(s.mF4, -s.q);
  }
  if (s.D1 > 0) {
    Kei_Move(-d1b, 0);
    Kei_Line(d1b, 0);
    Kei_Move(0, -s.D1);
  }
  Kei_End1(d1b);
  Lists_Close();
  Area_Reset();
  Area_Add(0, run);
  Area_Add(d2b, 0);
  Side_Area_Second(s);
  Area_Add(-d1b, 0);
  Plate_Area_Store(d1b);
}

namespace {

// A front plate or piece: W2 along y and its height h along x, the openings of `face`, seams by edge.
struct Front_Edge {
  const char* cut;
  const char* seam;
};
void Front_Plate(int16_t face, double h, const std::array<Front_Edge, 4>& e) {
  Box_Unit_Data& u = Box_Unit;
  const double W2 = u.Box_W2;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Kaikou_Outline(face, 0.0, 0.0, 2, 1, 0);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Edge_Angle1 = Edge_Angle2 = 180;
  u.Setu_Angle1 = u.Setu_Angle2 = 0;
  Haze_Edge(0, W2, e[0].cut, e[0].cut, e[0].seam, W2);
  Edge_Flag = 3072;
  Haze_Edge(h, 0, e[1].cut, e[1].cut, e[1].seam, h);
  Edge_Flag = 0;
  Haze_Edge(0, -W2, e[2].cut, e[2].cut, e[2].seam, W2);
  Edge_Flag = 3072;
  Haze_Edge(-h, 0, e[3].cut, e[3].cut, e[3].seam, h);
  Edge_Flag = 0;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Kei_Move(0, W2);
  Kei_Move(h, 0);
  Kei_Move(0, -W2);
  Kei_Move(-h, 0);
  Lists_Close();
  u.Area_Poly = h * W2 / 1000000;
  Plate_Area(static_cast<int>(u.Garari_PlateNo)) = u.Area_Poly;
}

// The seam-free lengths by the seam-omission pattern; any pattern but 1 and 2 leaves every end seamed.
void Nuki_Set() {
  Box_Unit_Data& u = Box_Unit;
  u.Nuki_W = u.Nuki_S = u.Nuki_Kasane_W = u.Nuki_Kasane_S = 0;
  HazeNuki_Lengths_Of(Pattern(), u.Nuki_W, u.Nuki_Kasane_W, u.Nuki_S, u.Nuki_Kasane_S);
}

}  // namespace

void Tenkai_Garari_Box(const Size_View& sizes) {
  const Size_View& s = sizes;
  Reset_Box_Unit_State();
  Tenkai_ItemSetup(sizes);
  SKan_M.Piece_SetuEnds_Clear();
  Box_Unit_Data& u = Box_Unit;
  u.Box_W1 = s.W1, u.Box_H1 = s.H1, u.Box_W2 = s.W2, u.Box_H2 = s.H2;
  u.Box_F1 = s.F1, u.Box_F2 = s.F2, u.Box_F3 = s.F3, u.Box_F4 = s.F4;
  u.Box_L1 = s.L1, u.Box_L2 = s.L2, u.Box_S1 = s.S1, u.Box_S2 = s.S2;
  u.Box_C1 = s.C1, u.Box_C2 = s.C2;
  u.Box_Choku1 = TyokuSun_W1;
  u.Box_EndNo1 = 1;
  u.Garari_ChokuNet = TyokuSun_W1 - FG_Siro[1].FG_W;
  u.Garari_Joint1 = Development_Joint(1);
  Nuki_Set();

  u.Garari_OffF1 = u.Box_F1, u.Garari_OffF2 = -u.Box_F2, u.Garari_OffF3 = u.Box_F3, u.Garari_OffF4 = -u.Box_F4;
  const double D1 = u.Box_S1 > u.Box_Choku1 ? u.Box_S1 - u.Box_Choku1 : 0;
  u.Garari_Straight1 = D1;
  u.Garari_Straight2 = u.Box_S2;
  const double R = D1 != 0 ? u.Box_L2 : u.Box_L2 - u.Box_Choku1;
  u.Garari_Run = R;
  // A straight beyond the joint too short for its seam is drawn plain.
  if (D1 > 0 && D1 < 10) {
    if (Mimi_Set[1] != 2 || (u.Garari_Joint1 == Stored_Kind_TFD && u.Garari_ChokuNet < 10)) Corner_RightCut_S[1] = -1;
  }
  Corner_RightCut_W[2] = u.Nuki_Kasane_W + 20 > u.Box_S2 ? -1 : 0;

  // The sloped lengths of every plate: the developed length q of its sloped part and its two sloped
  // edges as long as the 3D edges they wrap.
  const double F1 = u.Box_F1, F2 = u.Box_F2, F3 = u.Box_F3, F4 = u.Box_F4;
  const auto hyp = [](double a, double b) { return std::sqrt(a * a + b * b); };
  struct Row {
    double q, a, b, off;
  };
  const double qt = hyp(F3, R), qb = hyp(F4, R), ql = hyp(F2, R), qr = hyp(F1, R);
  const std::array<Row, 4> rows{{{qt, hyp(F2, qt), hyp(F1, qt), F3},
                                  {qb, hyp(F2, qb), hyp(F1, qb), F4},
                                  {ql, hyp(F3, ql), hyp(F4, ql), F2},
                                  {qr, hyp(F3, qr), hyp(F4, qr), F1}}};

  // The top and bottom are as wide as the box corrected for its seams.
  u.Box_Hosei1 = Box_Hosei_Set(u, 2, 1);
  u.Box_Hosei2 = Box_Hosei_Set(u, 2, 2);
  u.Box_W1 += u.Box_Hosei1;
  u.Box_W2 += u.Box_Hosei1;
  u.Garari_PlateNo = 1;
  for (u.Face_Loop = 1; u.Face_Loop <= 2; ++u.Face_Loop) {
    const Row& r = rows[static_cast<std::size_t>(u.Face_Loop - 1)];
    u.Box_BodyLen = r.q, u.Garari_SlantA = r.a, u.Garari_SlantB = r.b, u.Garari_FaceOff = r.off;
    Top_Bottom_Plate(u.Face_Loop);
  }

  u.Box_W1 -= u.Box_Hosei1;
  u.Box_W2 -= u.Box_Hosei1;
  u.Box_H1 += u.Box_Hosei2;
  u.Box_H2 += u.Box_Hosei2;
  for (u.Face_Loop = 1; u.Face_Loop <= 2; ++u.Face_Loop) {
    const Row& r = rows[static_cast<std::size_t>(u.Face_Loop + 1)];
    u.Box_BodyLen = r.q, u.Garari_SlantA = r.a, u.Garari_SlantB = r.b, u.Garari_SideOff = r.off;
    if (u.Box_C1 == 0) Garari_Side_Plate(u.Face_Loop);
    if (u.Box_C1 == 1) Garari_Side_Plate_Div(u.Face_Loop);
  }
  u.Box_H1 -= u.Box_Hosei2;
  u.Box_H2 -= u.Box_Hosei2;

  u.Box_W2 += u.Box_Hosei1;
  u.Box_H2 += u.Box_Hosei1;
  const Front_Edge corner{Edge_Cut_Corner, Edge_Seam_Single};
  if (u.Box_C1 == 0) {
    Front_Plate(1, u.Box_H2, {{corner, corner, corner, corner}});
  } else if (u.Box_C1 == 1) {
    Front_Plate(4, u.Garari_Div2B, {{corner, corner, {Edge_Cut_Square, Tuma_S}, corner}});
    u.Garari_PlateNo += 1;
    Front_Plate(1, u.Garari_Div2A, {{{Edge_Cut_Square, Tuma_W}, corner, corner, corner}});
  }
  u.Box_W2 -= u.Box_Hosei1;
  u.Box_H2 -= u.Box_Hosei1;
  Making_GarariBox(sizes, u.Garari_Div1A, u.Garari_Div1B, u.Garari_Div2A, u.Garari_Div2B);
}

}  // namespace mrx6
