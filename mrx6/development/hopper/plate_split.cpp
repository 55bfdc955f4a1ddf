#include "mrx6/development/core/size_view.h"
#include "mrx6/development/hopper/plate_split.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/split_plate_edges.h"
#include "mrx6/development/hopper/piece.h"
#include "mrx6/development/hopper/plate.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace hopper_plate_split {

const std::string Seam_Single = "ﾊｾﾞｼﾝｸﾞﾙ";
const std::string Seam_Join = "繋ぎﾊｾﾞｼﾝｸﾞﾙ";
const std::string& Cut_None = Tuma_Cut_None;
const std::string& Cut_Slope = Tuma_Cut_Slope;
const std::string& Cut_Square = Tuma_Cut_Square;


void Seam(double dx, double dy, const std::string& c1, const std::string& c2, const std::string& kind, double len,
          double a1, double a2) {
  Edge_Angle1 = a1;
  Edge_Angle2 = a2;
  Haze_Edge(dx, dy, c1, c2, kind, len);
}
// A straight part of an outer edge: a plain line where the straight at its end is too short for a seam.
void Outer_Straight(int end, double dx, double dy, const std::string& c1, const std::string& c2, double len,
                    double a1, double a2) {
  if (Corner_RightCut_S[static_cast<std::size_t>(end)] == -1) {
    Outline_Add(dx, dy, 0);
  } else {
    Seam(dx, dy, c1, c2, Seam_Single, len, a1, a2);
  }
}

// The split line, upward (dir +1, the side-2 half) or downward (dir -1, the side-1 half): the sloped
// part of it stands vertical, H high; the corners are cut on the slope where a straight part meets it.
void Split_Edge(int dir, const std::string& kind, Hopper_Case c) {
  const Hopper_Module& m = Hop_M;
  const double S1 = m.Hop_Straight1, S2 = m.Hop_Straight2, H = m.Hop_Slant;
  const std::string& U = S2 > 0 ? Cut_Slope : Cut_Square;
  const std::string& D = S1 > 0 ? Cut_Slope : Cut_Square;
  if (c == Hopper_Case::A) {
    if (dir < 0) {
      if (S2 > 0) Seam(0, -S2, Cut_Square, U, kind, S2, 180, 180);
      Seam(0, -H, U, D, kind, H, 180, 180);
      if (S1 > 0) Seam(0, -S1, D, Cut_Square, kind, S1, 180, 180);
    } else {
      if (S1 > 0) Seam(0, S1, Cut_Square, D, kind, S1, 180, 180);
      Seam(0, H, D, U, kind, H, 180, 180);
      if (S2 > 0) Seam(0, S2, U, Cut_Square, kind, S2, 180, 180);
    }
  } else if (c == Hopper_Case::B) {
    Seam(0, dir * (S1 + S2), Cut_Square, Cut_Square, kind, S1 + S2, 180, 180);
  }
}

// A stepped hopper's outer side without an offset: one seam from end to end while both ends have a
// straight part that carries a seam; otherwise each straight is laid as the sloped hopper lays it, meeting
// the other, or the end's edge where the other is not there, with the cut of a sloped part of no length.
bool One_Seam_Side() {
  const Hopper_Module& m = Hop_M;
  return m.Hop_Straight1 > 0 && m.Hop_Straight2 > 0 && Corner_RightCut_S[1] != -1 && Corner_RightCut_S[2] != -1;
}

// Side 1 of the plate as the outer edge of the side-1 half, upward.
void Outer_Side1(const Size_View& sz, Hopper_Case c) {
  const Hopper_Module& m = Hop_M;
  const auto& K = m.Edge_CutKind;
  const double S1 = m.Hop_Straight1, S2 = m.Hop_Straight2, F1 = m.Hop_FureL, f1 = sz.F1;
  const double lam = Vec_Deg(m.Hop_Slant, std::fabs(f1));
  const bool outward = F1 < 0;
  if (c == Hopper_Case::A) {
    if (S1 > 0) Outer_Straight(1, 0, S1, K[1], K[2], S1, 180, outward ? 180 - lam : 180);
    Seam(F1, m.Hop_Slant, K[3], K[4], Seam_Single, m.Hop_EdgeLenL, outward ? 180 - lam : 180,
         outward ? 180 : 180 - lam);
    if (S2 > 0) Outer_Straight(2, 0, S2, K[5], K[6], S2, outward ? 180 : 180 - lam, 180);
  } else if (c == Hopper_Case::B && f1 != 0) {
    if (sz.W1 <= sz.W2) {
      if (S1 > 0) Outer_Straight(1, 0, S1, K[1], Cut_Slope, S1, 180, 90);
      Seam(F1, 0, Cut_Slope, Tuma_Cut_Corner, Seam_Single, m.Hop_EdgeLenL, 90, 180);
      if (S2 > 0) Outer_Straight(2, 0, S2, Tuma_Cut_Corner, K[6], S2, 180, 180);
    } else {
      if (S1 > 0) Outer_Straight(1, 0, S1, K[1], Tuma_Cut_Corner, S1, 180, 180);
      Seam(F1, 0, Tuma_Cut_Corner, Cut_Slope, Seam_Single, m.Hop_EdgeLenL, 180, 90);
      if (S2 > 0) Outer_Straight(2, 0, S2, Cut_Slope, K[6], S2, 90, 180);
    }
  } else if (c == Hopper_Case::B && One_Seam_Side()) {
    Seam(0, S1 + S2, K[1], K[6], Seam_Single, S1 + S2, 180, 180);
  } else if (c == Hopper_Case::B) {
    if (S1 > 0) Outer_Straight(1, 0, S1, K[1], K[4], S1, 180, 180);
    if (S2 > 0) Outer_Straight(2, 0, S2, K[3], K[6], S2, 180, 180);
  }
}

// Side 2 of the plate as the outer edge of the side-2 half, downward.
void Outer_Side2(const Size_View& sz, Hopper_Case c) {
  const Hopper_Module& m = Hop_M;
  const auto& K = m.Edge_CutKind;
  const double S1 = m.Hop_Straight1, S2 = m.Hop_Straight2, F2 = m.Hop_FureR, f2 = sz.F2;
  const double lam = Vec_Deg(m.Hop_Slant, std::fabs(f2));
  const bool outward = F2 < 0;
  if (c == Hopper_Case::A) {
    if (S2 > 0) Outer_Straight(2, 0, -S2, K[7], K[8], S2, 180, outward ? 180 : 180 - lam);
    Seam(F2, -m.Hop_Slant, K[9], K[10], Seam_Single, m.Hop_EdgeLenR, outward ? 180 : 180 - lam,
         outward ? 180 - lam : 180);
    if (S1 > 0) Outer_Straight(1, 0, -S1, K[11], K[12], S1, outward ? 180 - lam : 180, 180);
  } else if (c == Hopper_Case::B && f2 != 0) {
    if (sz.W1 <= sz.W2) {
      if (S2 > 0) Outer_Straight(2, 0, -S2, K[7], Tuma_Cut_Corner, S2, 180, 180);
      Seam(F2, 0, Tuma_Cut_Corner, Cut_Slope, Seam_Single, m.Hop_EdgeLenR, 180, 90);
      if (S1 > 0) Outer_Straight(1, 0, -S1, Cut_Slope, K[12], S1, 90, 180);
    } else {
      if (S2 > 0) Outer_Straight(2, 0, -S2, K[7], Cut_Slope, S2, 180, 90);
      Seam(F2, 0, Cut_Slope, Tuma_Cut_Corner, Seam_Single, m.Hop_EdgeLenR, 90, 180);
      if (S1 > 0) Outer_Straight(1, 0, -S1, Tuma_Cut_Corner, K[12], S1, 180, 180);
    }
  } else if (c == Hopper_Case::B && One_Seam_Side()) {
    Seam(0, -(S1 + S2), K[7], K[12], Seam_Single, S1 + S2, 180, 180);
  } else if (c == Hopper_Case::B) {
    if (S2 > 0) Outer_Straight(2, 0, -S2, K[7], K[10], S2, 180, 180);
    if (S1 > 0) Outer_Straight(1, 0, -S1, K[9], K[12], S1, 180, 180);
  }
}

// The corner cuts of the two connection edges and the upper leans, as the whole plate takes them.
void Corner_Cuts() {
  Hopper_Module& m = Hop_M;
  const auto& K = m.Edge_CutKind;
  auto& C = m.Setu_CutKind;
  const double S1 = m.Hop_Straight1, S2 = m.Hop_Straight2;
  C[3] = S2 > 0 ? K[6] : K[4];
  C[4] = S2 > 0 ? K[7] : K[9];
  if (Corner_RightCut_S[2] == -1) C[3] = C[4] = Cut_Square;
  C[1] = S1 > 0 ? K[12] : K[10];
  C[2] = S1 > 0 ? K[1] : K[3];
  if (Corner_RightCut_S[1] == -1) C[1] = C[2] = Cut_Square;
}

void Upper_Leans() {
  Hopper_Module& m = Hop_M;
  if (m.Hop_Slant > 0) {
    m.Hop_AngL = Vec_Deg(m.Hop_Slant, m.Hop_FureL);
    m.Hop_AngR = Vec_Deg(m.Hop_Slant, m.Hop_FureR);
  } else {
    m.Hop_AngL = m.Hop_AngR = 0;
  }
}

// The leans of the end-1 edge, which runs from right to left.
void Lower_Leans(const Size_View& sz) {
  Hopper_Module& m = Hop_M;
  const double H = m.Hop_Slant;
  if (sz.W1 >= sz.W2 && H > 0) {
    m.Hop_AngL = sz.F1 == 0 ? 0 : Vec_Deg(H, -m.Hop_FureL);
    m.Hop_AngR = sz.F2 == 0 ? 0 : Vec_Deg(H, -m.Hop_FureR);
  } else if (sz.W1 < sz.W2 && H != 0) {
    m.Hop_AngL = 180 - Vec_Deg(-H, m.Hop_FureL);
    m.Hop_AngR = 180 - Vec_Deg(-H, m.Hop_FureR);
  } else {
    m.Hop_AngL = m.Hop_AngR = 0;
  }
}

void Joint_Strip_End2(double B, double a2) {
  Kei_Move(B, 0), Kei_Line(-B, 0), Kei_Move(0, a2), Kei_Move(B, 0), Kei_Move(0, -a2);
}
void Joint_Strip_End1(double A, double a1) {
  Kei_Move(-A, 0), Kei_Line(A, 0), Kei_Move(0, -a1), Kei_Move(-A, 0), Kei_Move(0, a1);
}

// The ribs of the half: the ends on side 1 and side 2, then the lines from (x, 0). The split line takes
// the heights of the side whose place it takes, with no shift across.
void Ribs(const Size_View& sz, double x, double A, bool side1_half) {
  const Hopper_Module& m = Hop_M;
  const double W1 = sz.W1, W2 = sz.W2, f1 = sz.F1, f2 = sz.F2;
  const bool wide = W1 >= W2;
  const double s1 = (wide && f1 >= 0) || (!wide && f1 < 0) ? 1 : -1;
  const double s2 = (wide && f2 >= 0) || (!wide && f2 < 0) ? -1 : 1;
  const double b1 = m.Hop_PlateNo == 1 ? m.Hop_AtnSlant1F1 : m.Hop_AtnSlant2F1;
  const double b2 = m.Hop_PlateNo == 1 ? m.Hop_AtnSlant1F2 : m.Hop_AtnSlant2F2;
  Hopper_Rib_Points(sz, 1, 0, m.Hop_FureL, s1, m.Hop_AtnSlopeF1, b1, !side1_half);
  Hopper_Rib_Points(sz, 2, A, m.Hop_FureR, s2, m.Hop_AtnSlopeF2, b2, side1_half);
  Hopper_Rib_Lines(x);
}

double Area(const std::vector<std::pair<double, double>>& steps) {
  std::vector<double> dx(1, 0), dy(1, 0);
  for (const auto& [x, y] : steps) {
    dx.push_back(x);
    dy.push_back(y);
  }
  return Polygon_Area(dx, dy, static_cast<int16_t>(steps.size())) / 1000000;
}

// One half: `side1_half` the side-1 half (outer edge on the left), else the side-2 half.
void Half(const Size_View& sz, double A, double B, int16_t n, bool side1_half) {
  Hopper_Module& m = Hop_M;
  const Hopper_Case c = Hopper_Case_Now(sz);
  const double S1 = m.Hop_Straight1, S2 = m.Hop_Straight2, H = m.Hop_Slant;
  const double a1 = m.Piece_TyokuSun1, a2 = m.Piece_TyokuSun2;
  const double x0 = side1_half ? Hopper_StartX(sz) : 0;
  const bool in_fg = Development_Joint(2) == Stored_In_FG;

  const double start = Outline_Cnt + 1;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, x0, 0});
  Upper_Leans();
  Corner_Cuts();
  if (side1_half) {
    Outer_Side1(sz, c);
    Setu_Edge_Hopper({.dx = B, .angle = 90, .end = m.Piece_EndNo[2], .seam1 = Seam_Single, .seam2 = Seam_Join,
                      .angle1 = m.Hop_AngL, .angle2 = 0, .cut1 = m.Setu_CutKind[3], .cut2 = Cut_Square,
                      .length = B});
  } else {
    Split_Edge(+1, "ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ", c);
    if (in_fg) m.Setu_CutKind[4] = Cut_Square;
    Setu_Edge_Hopper({.dx = B, .angle = 90, .end = m.Piece_EndNo[2], .seam1 = Seam_Join, .seam2 = Seam_Single,
                      .angle1 = 0, .angle2 = m.Hop_AngR, .cut1 = Cut_Square, .cut2 = m.Setu_CutKind[4],
                      .length = B});
  }
  Lower_Leans(sz);
  if (side1_half) {
    Split_Edge(-1, "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", c);
    Setu_Edge_Hopper({.dx = -A, .angle = 270, .end = m.Piece_EndNo[1], .seam1 = Seam_Join, .seam2 = Seam_Single,
                      .angle1 = 0, .angle2 = m.Hop_AngL, .cut1 = Cut_Square, .cut2 = m.Setu_CutKind[2],
                      .length = A});
  } else {
    // An inner flange at end 2 stands inside the plate: the side-2 edge is cut square where it meets it,
    // at the end-2 straight's start where there is one, else at the slanted part's. The slanted part's
    // start beside that straight stays as the chooser paired it with the straight's end, or the plate is
    // open by the seam allowance at that bend.
    if (in_fg) {
      if (S2 > 0) {
        m.Edge_CutKind[7] = Cut_Square;
      } else {
        m.Edge_CutKind[9] = Cut_Square;
      }
    }
    Outer_Side2(sz, c);
    Setu_Edge_Hopper({.dx = -A, .angle = 270, .end = m.Piece_EndNo[1], .seam1 = Seam_Single, .seam2 = Seam_Join,
                      .angle1 = m.Hop_AngR, .angle2 = 0, .cut1 = m.Setu_CutKind[1], .cut2 = Cut_Square,
                      .length = A});
  }
  Tuma_Contour_Check(start, std::string(side1_half ? "side-1" : "side-2") + " half of plate " +
                                std::to_string(m.Hop_PlateNo) + " of " + Tenkai_Shape);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // Inner shape.
  const double xk = side1_half ? x0 + (m.Setu_CutKind[2] == Cut_None ? HazeSiro_S : 0) : 0;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, xk, 0});
  if (side1_half) {
    if (c == Hopper_Case::A) {
      if (S1 > 0) Kei_Move(0, S1), Kei_Move(A, 0), Kei_Line(-A, 0);
      Kei_Move(m.Hop_FureL, H);
      if (S2 > 0) Kei_Move(B, 0), Kei_Line(-B, 0), Kei_Move(0, S2);
    } else if (c == Hopper_Case::B) {
      Kei_Move(0, S1);
      if (sz.F1 != 0) Kei_Move(m.Hop_FureL, 0);
      Kei_Move(0, S2), Kei_Move(B, 0), Kei_Line(-B, 0);
    }
    Joint_Strip_End2(B, a2);
    if (S2 > 0) Kei_Move(0, -S2);
    Kei_Move(0, -H);
    if (S1 > 0) Kei_Move(0, -S1);
  } else {
    if (S1 > 0) Kei_Move(0, S1), Kei_Move(A, 0), Kei_Line(-A, 0);
    Kei_Move(0, H);
    if (S2 > 0) Kei_Move(B, 0), Kei_Line(-B, 0), Kei_Move(0, S2);
    Joint_Strip_End2(B, a2);
    if (c == Hopper_Case::A) {
      if (S2 > 0) Kei_Move(0, -S2);
      Kei_Move(m.Hop_FureR, -H);
      if (S1 > 0) Kei_Move(0, -S1);
    } else if (c == Hopper_Case::B) {
      Kei_Move(0, -S2);
      if (sz.F2 != 0) Kei_Move(m.Hop_FureR, 0);
      Kei_Move(0, -S1), Kei_Move(-A, 0), Kei_Line(A, 0);
    }
  }
  Joint_Strip_End1(A, a1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1) {
    m.Rib_Start = Rib_Pitch_Margin - a1;
    Ribs(sz, xk, A, side1_half);
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  std::vector<std::pair<double, double>> steps;
  if (S1 > 0) steps.push_back({0, S1});
  steps.push_back({side1_half ? m.Hop_FureL : 0, H});
  if (S2 > 0) steps.push_back({0, S2});
  steps.push_back({B, 0});
  if (S2 > 0) steps.push_back({0, -S2});
  steps.push_back({side1_half ? 0 : m.Hop_FureR, -H});
  if (S1 > 0) steps.push_back({0, -S1});
  steps.push_back({-A, 0});
  Plate_Area(n) = Area(steps) + (a2 * B + a1 * A) / 1000000;
}

}  // namespace hopper_plate_split

void TenchiIta_Hopper_Bun1(const Size_View& s, double& A, double& B, int16_t& n) { hopper_plate_split::Half(s, A, B, n, true); }
void TenchiIta_Hopper_Bun2(const Size_View& s, double& A, double& B, int16_t& n) { hopper_plate_split::Half(s, A, B, n, false); }

}  // namespace mrx6
