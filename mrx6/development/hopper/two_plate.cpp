#include "mrx6/development/core/size_view.h"
#include "mrx6/development/hopper/two_plate.h"

#include <cmath>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/hopper/marking_texts.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/shape3_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace hopper_2mai {

// The cut words of the plate's twelve edge ends, in the cut-kind slots: side A's straight run at end 1,
// its slope and its run at end 2, each edge's end toward end 1 (Sta) and toward end 2 (End), then side
// B's the same; side B is drawn back from end 2, so its edges take their End cut first.
enum Cut_End : int {
  A_Run1_Sta,
  A_Run1_End,
  A_Slope_Sta,
  A_Slope_End,
  A_Run2_Sta,
  A_Run2_End,
  B_Run1_Sta,
  B_Run1_End,
  B_Slope_Sta,
  B_Slope_End,
  B_Run2_Sta,
  B_Run2_End,
};
std::string& Cut(Cut_End e) { return Cut_Slots[static_cast<std::size_t>(e)]; }

void Angles(double a1, double a2) {
  Edge_Angle1 = a1;
  Edge_Angle2 = a2;
}

// A straight run along the length: a seam edge, or a plain edge where the run is too short for a seam.
void Run_Edge(double dy, const std::string& cut1, const std::string& cut2, const std::string& seam, int16_t end) {
  if (ShortRun_Flag[static_cast<std::size_t>(end)] == -1) {
    Outline_Add(0, dy, 0);
  } else {
    Haze_Edge(0, dy, cut1, cut2, seam, std::fabs(dy));
  }
}

void Closes_Or_Fail(const Hopper2Mai_Sizes& s) {
  const double across1 = 2 * s.W1 + s.H1 - (2 * s.W2 + s.H2 + 2 * s.F1);
  const double across2 = s.H1 - s.H2;
  if (std::fabs(across1) > 0.01) {
    throw Tenkai_Error(Tenkai_Msg::Hopper2_Plate1_Open, 2 * s.W1 + s.H1, 2 * s.W2 + s.H2 + 2 * s.F1);
  }
  if (std::fabs(across2) > 0.01) {
    throw Tenkai_Error(Tenkai_Msg::Hopper2_Plate2_Open, s.H1, s.H2);
  }
}

}  // namespace hopper_2mai

Hopper2Mai_Sizes Hopper2Mai_Sizes_Of(const Size_View& sz) {
  Hopper2Mai_Sizes s;
  s.W1 = sz.W1;
  s.H1 = sz.H1;
  s.W2 = sz.W2;
  s.H2 = sz.H2;
  s.F1 = sz.F1;
  s.L1 = sz.L1;
  s.S1 = sz.S1;
  s.S2 = sz.S2;
  s.St1 = TyokuSun_W1;
  s.St2 = TyokuSun_W2;
  s.C1 = s.S1 > 0 && s.S1 >= s.St1 ? s.S1 - s.St1 : 0;
  s.C2 = s.S2 > 0 && s.S2 >= s.St2 ? s.S2 - s.St2 : 0;
  s.Lb = s.L1 - s.St1 - s.St2;
  s.Lr = s.Lb - s.C1 - s.C2;
  s.Slant = std::sqrt(s.F1 * s.F1 + s.Lr * s.Lr);
  s.dev = Vec_Deg(s.Lr, std::fabs(s.F1));
  return s;
}

void Tenkai_Hopper_2Mai(const Size_View& sz) {
  using namespace hopper_2mai;
  Tenkai_ItemSetup(sz);
  const Hopper2Mai_Sizes s = Hopper2Mai_Sizes_Of(sz);
  Closes_Or_Fail(s);
  const double F1 = s.F1, C1 = s.C1, C2 = s.C2, Lr = s.Lr, Slant = s.Slant, dev = s.dev;
  Tyoku_Len1 = s.St1;
  Tyoku_Len2 = s.St2;
  Setu_No1 = 1;
  Setu_No2 = 2;

  // A straight run shorter than 10 cannot carry a seam; with ears only where the end is a common-plate
  // joint whose collar leaves under 10 beyond the flange.
  const struct {
    double c;
    std::size_t end;
  } runs[] = {{C1, 1}, {C2, 2}};
  for (const auto& r : runs) {
    if (!(r.c > 0 && r.c < 10)) continue;
    const FG_Siro_Rec& joint = FG_Siro[r.end];
    const double gap = (r.end == 1 ? s.St1 : s.St2) - joint.FG_W;
    if (Mimi_Set[1] != 2 || (Development_Joint(static_cast<int>(r.end)) == Stored_TFD && gap < 10)) ShortRun_Flag[r.end] = -1;
  }

  Cut_Slots_Clear();
  const std::string corner_cut = Ear_Word(2);
  const std::string &N = Tuma_Cut_None, &G = Tuma_Cut_Slope, &J = Tuma_Cut_Joint;
  if (F1 != 0) {
    if (C1 > 0) {
      Cut(A_Run1_Sta) = Cut(B_Run1_Sta) = N;
      Cut(A_Run1_End) = Cut(B_Run1_End) = Cut(A_Slope_Sta) = Cut(B_Slope_Sta) = G;
    } else {
      Cut(A_Slope_Sta) = Cut(B_Slope_Sta) = corner_cut;
    }
    if (C2 > 0) {
      Cut(A_Run2_End) = Cut(B_Run2_End) = N;
      Cut(A_Run2_Sta) = Cut(B_Run2_Sta) = Cut(A_Slope_End) = Cut(B_Slope_End) = G;
    } else {
      Cut(A_Slope_End) = Cut(B_Slope_End) = corner_cut;
    }
  } else {
    for (int i = A_Run1_Sta; i <= B_Run2_End; ++i) Cut(static_cast<Cut_End>(i)) = N;
  }

  // Seam kinds by the pattern: the W pattern puts the double seam on plate 1, the S pattern the single.
  std::string seamA, seamB;
  double allowA = 0, allowB = 0;
  if (Hopper2Mai_Pattern == 1) {
    seamA = "ﾊｾﾞｼﾝｸﾞﾙ", allowA = HazeSiro_S, seamB = "ﾊｾﾞﾀﾞﾌﾞﾙ", allowB = HazeSiro_W;
  } else if (Hopper2Mai_Pattern == 0) {
    seamA = "ﾊｾﾞﾀﾞﾌﾞﾙ", allowA = HazeSiro_W, seamB = "ﾊｾﾞｼﾝｸﾞﾙ", allowB = HazeSiro_S;
  }
  const bool short1 = ShortRun_Flag[1] == -1, short2 = ShortRun_Flag[2] == -1;
  const double slope = 180 - dev;

  // ---- Plate 1: up the side, across end 2's three faces, down the other side, back across end 1.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, F1 >= 0 ? 0 : std::fabs(F1), 0});
  if (C1 > 0) {
    if (F1 > 0) Angles(180, 180);
    if (F1 < 0) Angles(180, slope);
    if (F1 == 0) Edge_Angle1 = 180;
    Run_Edge(C1, Cut(A_Run1_Sta), Cut(A_Run1_End), seamA, 1);
  }
  if (F1 > 0) Angles(180, slope);
  if (F1 < 0) Angles(slope, 180);
  if (F1 == 0) Angles(180, 180);
  Haze_Edge(F1, Lr, Cut(A_Slope_Sta), Cut(A_Slope_End), seamA, Slant);
  if (C2 > 0) {
    if (F1 > 0) Angles(slope, 180);
    if (F1 < 0) Angles(180, 180);
    if (F1 == 0) Edge_Angle2 = 180;
    Run_Edge(C2, Cut(A_Run2_Sta), Cut(A_Run2_End), seamA, 2);
  }
  const bool dev_at_2 = F1 > 0 && C2 == 0, dev_at_1 = F1 < 0 && C1 == 0;
  Setu_Angle1 = dev_at_2 ? dev : 0;
  Setu_Angle2 = 0;
  Setu_Cut1 = short2 ? Tuma_Cut_Square : (F1 != 0 && C2 > 0 ? Cut(A_Run2_End) : Cut(A_Slope_End));
  Edge_Flag = 2048;
  Setu_Edge(90, Setu_No2, seamA, Setu_Angle1, Setu_Angle2, Setu_Cut1, J, s.W2);
  Edge_Flag = 0;
  Setu_Edge(90, Setu_No2, seamA, 0, 0, J, J, s.H2);
  Setu_Angle1 = 0;
  Setu_Angle2 = dev_at_2 ? dev : 0;
  Setu_Cut2 = short2 ? Tuma_Cut_Square : (F1 != 0 && C2 > 0 ? Cut(B_Run2_End) : Cut(B_Slope_End));
  Edge_Flag = 1024;
  Setu_Edge(90, Setu_No2, seamA, Setu_Angle1, Setu_Angle2, J, Setu_Cut2, s.W2);
  Edge_Flag = 0;
  if (C2 > 0) {
    if (F1 > 0) Angles(180, slope);
    if (F1 < 0) Angles(180, 180);
    if (F1 == 0) Edge_Angle1 = 180;
    Run_Edge(-C2, Cut(B_Run2_End), Cut(B_Run2_Sta), seamA, 2);
  }
  if (F1 > 0) Angles(slope, 180);
  if (F1 < 0) Angles(180, slope);
  if (F1 == 0) Angles(180, 180);
  Haze_Edge(F1, -Lr, Cut(B_Slope_End), Cut(B_Slope_Sta), seamA, Slant);
  if (C1 > 0) {
    if (F1 > 0) Angles(180, 180);
    if (F1 < 0) Angles(slope, 180);
    if (F1 == 0) Edge_Angle2 = 180;
    Run_Edge(-C1, Cut(B_Run1_End), Cut(B_Run1_Sta), seamA, 1);
  }
  Setu_Angle1 = dev_at_1 ? dev : 0;
  Setu_Angle2 = 0;
  Setu_Cut1 = short1 ? Tuma_Cut_Square : (F1 != 0 && C1 > 0 ? Cut(B_Run1_Sta) : Cut(B_Slope_Sta));
  const std::string first_end1_cut = Setu_Cut1;
  Edge_Flag = 2048;
  Setu_Edge(270, Setu_No1, seamA, Setu_Angle1, Setu_Angle2, Setu_Cut1, J, s.W1);
  Edge_Flag = 0;
  Setu_Edge(270, Setu_No1, seamA, 0, 0, J, J, s.H1);
  Setu_Angle1 = 0;
  Setu_Angle2 = dev_at_1 ? dev : 0;
  Setu_Cut2 = short1 ? Tuma_Cut_Square : (F1 != 0 && C1 > 0 ? Cut(A_Run1_Sta) : Cut(A_Slope_Sta));
  Edge_Flag = 1024;
  Setu_Edge(270, Setu_No1, seamA, Setu_Angle1, Setu_Angle2, J, Setu_Cut2, s.W1);
  Edge_Flag = 0;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // Plate 1's inner-shape lines: the side, each face's joint line and collar at end 2 with the two folds,
  // the other side, the faces at end 1.
  double x1 = 0;
  if (first_end1_cut == N) {
    x1 = F1 >= 0 ? allowA : std::fabs(F1) + allowA;
  } else {
    x1 = F1 > 0 ? 0 : F1 < 0 ? std::fabs(F1) : allowA;
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x1, 0});
  if (C1 > 0) Kei_Move(0, C1);
  Kei_Move(F1, Lr);
  if (C2 > 0) Kei_Move(0, C2);
  const double faces2[] = {s.W2, s.H2, s.W2};
  for (int f = 0; f < 3; ++f) {
    const double w = faces2[f];
    Kei_End_Straight(w, s.St2);
    if (f < 2) {
      Kei_Move(0, -s.Lb);
      Kei_Line(0, s.Lb);
    }
  }
  if (C2 > 0) Kei_Move(0, -C2);
  Kei_Move(F1, -Lr);
  if (C1 > 0) Kei_Move(0, -C1);
  for (const double w : {s.W1, s.H1, s.W1}) {
    Kei_End_Straight(-w, -s.St1);
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();

  std::vector<double> dx(1, 0), dy(1, 0);
  auto inc = [&](double x, double y) {
    dx.push_back(x);
    dy.push_back(y);
  };
  if (C1 > 0) inc(0, C1);
  inc(F1, Lr);
  if (C2 > 0) inc(0, C2);
  inc(2 * s.W2 + s.H2, 0);
  if (C2 > 0) inc(0, -C2);
  inc(F1, -Lr);
  if (C1 > 0) inc(0, -C1);
  inc(-(2 * s.W1 + s.H1), 0);
  Plate_Area(1) = Polygon_Area(dx, dy, static_cast<int16_t>(dx.size() - 1)) / 1000000 +
                  (2 * s.W1 * s.St1 + s.H1 * s.St1 + 2 * s.W2 * s.St2 + s.H2 * s.St2) / 1000000;

  // ---- Plate 2: the fourth face, its long edges straight and as long as plate 1's seams.
  auto end_cut = [&](double c) { return F1 == 0 || c > 0 ? N : corner_cut; };
  const std::string cutA = F1 == 0 ? N : (C1 > 0 ? Tuma_Cut_V : corner_cut);
  const std::string cutB = F1 == 0 ? N : (C2 > 0 ? Tuma_Cut_V : corner_cut);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Angles(180, 180);
  if (C1 > 0) Run_Edge(C1, N, cutA, seamB, 1);
  Haze_Edge(0, Slant, cutA, cutB, seamB, Slant);
  if (C2 > 0) Run_Edge(C2, cutB, N, seamB, 2);
  Setu_Cut1 = Setu_Cut2 = short2 ? Tuma_Cut_Square : end_cut(C2);
  Setu_Edge(90, Setu_No2, seamB, 0, 0, Setu_Cut1, Setu_Cut2, s.H2);
  if (C2 > 0) Run_Edge(-C2, N, cutB, seamB, 2);
  Haze_Edge(0, -Slant, cutB, cutA, seamB, Slant);
  if (C1 > 0) Run_Edge(-C1, cutA, N, seamB, 1);
  Setu_Cut1 = Setu_Cut2 = short1 ? Tuma_Cut_Square : end_cut(C1);
  Setu_Edge(270, Setu_No1, seamB, 0, 0, Setu_Cut1, Setu_Cut2, s.H1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // Plate 2's inner-shape lines: the folds where the straight runs meet the sloped part, the joint lines
  // and collars of both ends.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, Setu_Cut1 == N || F1 == 0 ? allowB : 0, 0});
  if (C1 > 0) {
    Kei_Move(0, C1);
    Kei_Across(s.H1);
  }
  Kei_Move(0, Slant);
  if (C2 > 0) {
    Kei_Across(s.H2);
    Kei_Move(0, C2);
  }
  Kei_End_Straight(s.H2, s.St2);
  if (C2 > 0) Kei_Move(0, -C2);
  Kei_Move(0, -Slant);
  if (C1 > 0) Kei_Move(0, -C1);
  Kei_End_Straight(-s.H1, -s.St1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();
  Plate_Area(2) = (C1 + Slant + C2) * s.H1 / 1000000 + (s.H2 * s.St2 + s.H1 * s.St1) / 1000000;

  Making_Hopper_2Mai(sz, s.St1, allowA, allowB);
}

void Register_Tenkai_Hopper_2Mai() {
  Register_Tenkai("Tenkai_Hopper_2Mai", [](Tenkai_Args& a) { Tenkai_Hopper_2Mai(a.Sizes); });
}

}  // namespace mrx6
