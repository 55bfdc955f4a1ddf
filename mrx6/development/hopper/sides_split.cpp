#include "mrx6/development/hopper/sides_split.h"

#include <cmath>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/split_plate_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/hopper/sides.h"
#include "mrx6/development/hopper/work_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"

namespace mrx6 {

namespace tuma_hopper_split {

const std::string Joining = "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ";

// The dividing line, from end 1 up (sign +1, part 2) or from end 2 down (sign -1, part 1): square cuts at
// the ends, the slope cut where the line folds at a straight run-out or at the offset step.
void Dividing_Line(double sign, const std::string& seam, double slant, double Offset, bool taper) {
  const std::string& Q = Tuma_Cut_Square;
  const std::string& K = Tuma_Cut_Slope;
  const double T1 = Hop_Tyoku1, T2 = Hop_Tyoku2, off = std::fabs(Offset);
  const std::string& C1 = T1 > 0 ? K : Q;
  const std::string& C2 = T2 > 0 ? K : Q;
  // The pieces from end 1 to end 2: (length along, seam length, cut at end 1's side, cut at end 2's side).
  struct Piece {
    double along, length;
    const std::string *cut1, *cut2;
  };
  Piece pieces[3];
  int n = 0;
  if (taper) {
    if (T1 > 0) pieces[n++] = {T1, T1, &Q, &C1};
    pieces[n++] = {Hop_Len, slant, &C1, &C2};
    if (T2 > 0) pieces[n++] = {T2, T2, &C2, &Q};
  } else if (off > 0) {
    pieces[n++] = {T1, T1, &Q, &K};
    pieces[n++] = {off, off, &K, &K};
    pieces[n++] = {T2, T2, &K, &Q};
  } else {
    pieces[n++] = {T1 + T2, T1 + T2, &Q, &Q};
  }
  if (sign > 0) {
    for (int i = 0; i < n; ++i) Haze_Edge(0, pieces[i].along, *pieces[i].cut1, *pieces[i].cut2, seam, pieces[i].length);
  } else {
    for (int i = n - 1; i >= 0; --i) {
      Haze_Edge(0, -pieces[i].along, *pieces[i].cut2, *pieces[i].cut1, seam, pieces[i].length);
    }
  }
}

// The bottom edge's corner angles: the lean of each slanted edge where it meets end 1.
void Bottom_Angles(const Size_View& s) {
  if (Hop_Len > 0) {
    Setu_Ang1 = std::atan(s.Tenchi_Top / Hop_Len) * 180 / PI;
    Setu_Ang2 = std::atan(-s.Tenchi_Bottom / Hop_Len) * 180 / PI;
  } else {
    // A stepped plate's straights meet the end square, as a slanted part of no length would.
    Setu_Ang1 = Setu_Ang2 = 0;
  }
}

void Area(int16_t part, int16_t PlateNo, double value) {
  const bool tate = Tenkai_Shape == "ﾎｯﾊﾟｰ縦分割";
  int slot = 0;
  if (PlateNo == 1) slot = part == 1 ? (tate ? 5 : 3) : (tate ? 6 : 4);
  if (PlateNo == 2) slot = part == 1 ? (tate ? 7 : 5) : (tate ? 8 : 6);
  if (slot > 0) Plate_Area(slot) = value;
}

void Check_Plate(int16_t PlateNo) {
  if (PlateNo != 1 && PlateNo != 2) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_Hopper_Plate " + std::to_string(PlateNo));
  }
}

}  // namespace tuma_hopper_split

void TumaIta_Hopper_Bun1(const Size_View& s, const Hopper_Plate_Args& a, double Width1, double Width2) {
  using namespace tuma_hopper_split;
  Check_Plate(a.PlateNo);
  const std::string plate = "left part of side plate " + std::to_string(a.PlateNo);
  Hop_Prepare(s, a.Tyoku1, a.PlateLen, a.Tyoku2, a.Offset);
  const bool taper = Hop_Taper(s, plate);
  const double start = Outline_Cnt + 1;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, s.Tenchi_Top > 0 ? s.Tenchi_Top : 0, 0});

  if (Hop_Len > 0) {
    Edge_Angle1 = Edge_Angle2 = 180 - Vec_Deg(std::fabs(Hop_Len), Hop_FureX1);
    Setu_Ang1 = 90 - Vec_Deg(Hop_FureX1, Hop_Len);
    Setu_Ang2 = 90 - Vec_Deg(Hop_FureX2, Hop_Len);
  } else {
    Edge_Angle1 = Edge_Angle2 = 180;
    Setu_Ang1 = Setu_Ang2 = 0;
  }
  // An inner flange at end 1 stands inside the plate: the corner there is cut square, at the run-out's
  // start, or at the slanted part's where there is no run-out. The slanted part's start beside a run-out stays
  // as the chooser paired it with the run-out's end: both in line, or both cut where the side turns (a
  // lean or an offset), or the plate is open by the seam allowance at that bend.
  const bool in_fg = Development_Joint(1) == Stored_In_FG;
  if (in_fg) {
    TumaCut1_Sta = Tuma_Cut_Square;
    if (Hop_Tyoku1 == 0) TumaCut2_Sta = Tuma_Cut_Square;
  }
  Hop_Left_Edge(s, a.Offset, a.SlantLen1);
  Hop_SetuCut_A();
  Setu_Edge_Hopper({.dx = Width2, .angle = 90, .end = a.EndNo2, .seam1 = Tuma_Seam_Double, .seam2 = Joining,
                    .angle1 = Setu_Ang1, .angle2 = 0, .cut1 = SetuCut_A_Sta, .cut2 = Tuma_Cut_Square,
                    .length = Width2});
  Edge_Angle1 = Edge_Angle2 = 180;
  Bottom_Angles(s);
  Dividing_Line(-1, "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", a.SlantLen2, a.Offset, taper);
  Hop_SetuCut_B();
  if (in_fg) SetuCut_B_End = Tuma_Cut_Square;
  Setu_Edge_Hopper({.dx = -Width1, .angle = 270, .end = a.EndNo1, .seam1 = Joining, .seam2 = Tuma_Seam_Double,
                    .angle1 = 0, .angle2 = Setu_Ang1, .cut1 = Tuma_Cut_Square, .cut2 = SetuCut_B_End,
                    .length = Width1});
  Tuma_Contour_Check(start, plate + " of " + Tenkai_Shape);

  const double x = Hop_StartX(s);
  Hop_Kei_Lines(Width1, Width2, a.Allow1, a.Allow2, a.Offset, Hop_FureX1, 0, x, taper);
  Hop_Ribs_Close(HopRibBun1_Pt1, HopRibBun1_Pt2, a.PlateNo, x);
  const double net = Hop_Net_Area(Width1, Width2, a.Offset, Hop_FureX1, 0, taper);
  Area(1, a.PlateNo, net + (Width1 * a.Allow1 + Width2 * a.Allow2) / 1000000);
}

void TumaIta_Hopper_Bun2(const Size_View& sz, const Hopper_Plate_Args& a, double Width1, double Width2) {
  using namespace tuma_hopper_split;
  Check_Plate(a.PlateNo);
  const std::string plate = "right part of side plate " + std::to_string(a.PlateNo);
  Hop_Prepare(sz, a.Tyoku1, a.PlateLen, a.Tyoku2, a.Offset);
  const bool taper = Hop_Taper(sz, plate);
  const double start = Outline_Cnt + 1;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});

  Edge_Angle1 = Edge_Angle2 = 180;
  if (Hop_Len > 0) {
    Setu_Ang1 = 90 - Vec_Deg(Hop_FureX1, Hop_Len);
    Setu_Ang2 = 90 - Vec_Deg(Hop_FureX2, Hop_Len);
  } else {
    Setu_Ang1 = Setu_Ang2 = 0;
  }
  Dividing_Line(+1, "ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ", a.SlantLen1, a.Offset, taper);
  Hop_SetuCut_A();
  Setu_Edge_Hopper({.dx = Width2, .angle = 90, .end = a.EndNo2, .seam1 = Joining, .seam2 = Tuma_Seam_Double,
                    .angle1 = 0, .angle2 = Setu_Ang2, .cut1 = Tuma_Cut_Square, .cut2 = SetuCut_A_End,
                    .length = Width2});
  if (Hop_Len > 0) Edge_Angle1 = Edge_Angle2 = 180 - Vec_Deg(Hop_Len, std::fabs(Hop_FureX2));
  Bottom_Angles(sz);
  Hop_Right_Edge(sz, a.Offset, a.SlantLen2);
  Hop_SetuCut_B();
  Setu_Edge_Hopper({.dx = -Width1, .angle = 270, .end = a.EndNo1, .seam1 = Tuma_Seam_Double, .seam2 = Joining,
                    .angle1 = Setu_Ang2, .angle2 = 0, .cut1 = SetuCut_B_Sta, .cut2 = Tuma_Cut_Square,
                    .length = Width1});
  Tuma_Contour_Check(start, plate + " of " + Tenkai_Shape);

  Hop_Kei_Lines(Width1, Width2, a.Allow1, a.Allow2, a.Offset, 0, Hop_FureX2, 0, taper);
  Hop_Ribs_Close(HopRibBun2_Pt1, HopRibBun2_Pt2, a.PlateNo, 0);
  const double net = Hop_Net_Area(Width1, Width2, a.Offset, 0, Hop_FureX2, taper);
  Area(2, a.PlateNo, net + (Width1 * a.Allow1 + Width2 * a.Allow2) / 1000000);
}

}  // namespace mrx6
