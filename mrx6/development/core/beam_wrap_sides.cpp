#include "mrx6/development/core/beam_wrap_sides.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/entry/tenkai_setting_row.h"

namespace mrx6 {

std::array<std::array<std::array<Hari_Edge_Rec, Hari_EdgeMax + 1>, 3>, 3> Hari_Edge;
std::vector<TumaRib_Rec> HariRib1_Pt1(Hari_RibMax + 1), HariRib1_Pt2(Hari_RibMax + 1), HariRib2_Pt1(Hari_RibMax + 1),
    HariRib2_Pt2(Hari_RibMax + 1);

void Hari_EdgeTable_Clear() {
  // The records in use: plates 1-2, sides 1-2, edges 1-5; index 0 of each is never written or read.
  for (std::size_t plate = 1; plate <= 2; ++plate) {
    for (std::size_t side = 1; side <= 2; ++side) {
      for (std::size_t k = 1; k <= static_cast<std::size_t>(Hari_EdgeMax); ++k) {
        Hari_Edge_Rec& e = Hari_Edge[plate][side][k];
        const double x = e.EndX, y = e.EndY;
        e = {};
        e.EndX = x;
        e.EndY = y;
      }
    }
  }
}

namespace tuma_hari {

double Slot(int s) { return Tenkai_Size[static_cast<std::size_t>(s)]; }

const Hari_Edge_Rec& Edge(int16_t plate, int16_t side, int16_t k) {
  return Hari_Edge[static_cast<std::size_t>(plate)][static_cast<std::size_t>(side)][static_cast<std::size_t>(k)];
}

enum class Wrap_Kind { R, UchiKaku, RyoKaku };

Wrap_Kind Kind_Of(const std::string& shape) {
  if (shape == "ﾊﾘﾏｷ_R") return Wrap_Kind::R;
  if (shape == "ﾊﾘﾏｷ_内角") return Wrap_Kind::UchiKaku;
  if (shape == "ﾊﾘﾏｷ_両角") return Wrap_Kind::RyoKaku;
  throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_Hari_Shape " + shape);
}

void Check_Plate(int16_t n1, int16_t n2, int16_t plate, [[maybe_unused]] const std::string& what) {
  if (n1 < 0 || n1 > Hari_EdgeMax || n2 < 0 || n2 > Hari_EdgeMax) {
    throw Tenkai_Error(Tenkai_Msg::Side_Edges_Max, Tenkai_Shape, n1, n2, Hari_EdgeMax);
  }
  if (plate != 1 && plate != 2) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_Hari_Plate " + std::to_string(plate));
  }
}

// "カットなし" or the plate's seam cut by a test that knows only values above and at zero: below zero the
// corner is left without a cut kind.
std::string None_Or_Cut(bool none) { return none ? Tuma_Cut_None : Tuma_HazeCut; }
std::string By_Sign(double r, const std::string& above, const std::string& zero) {
  if (r > 0) return above;
  if (r == 0) return zero;
  return "";
}

// Plate 2 of ﾊﾘﾏｷ_R at one connection end: an end with an arc (F) needs no cut; a straight (L) longer than
// the joint's straight needs none; with neither, a square end (A = 90) goes by its other straight (M), any
// other by the side's offset (R).
std::string R_Plate2_Cut(double F, double L, double A, double M, double R, double tyoku) {
  if (F > 0) return Tuma_Cut_None;
  if (F < 0) return "";
  if (L > 0) return None_Or_Cut(L > tyoku);
  if (L < 0) return "";
  if (A == 90) return None_Or_Cut(M > tyoku);
  return By_Sign(R, Tuma_HazeCut, Tuma_Cut_None);
}

// Plate 2 of ﾊﾘﾏｷ_内角: a straight longer than the joint's needs no cut, else the side's offset decides.
std::string UchiKaku_Plate2_Cut(double L, double R, double tyoku) {
  if (L > 0 && L > tyoku) return Tuma_Cut_None;
  return By_Sign(R, Tuma_HazeCut, Tuma_Cut_None);
}

// Plate 2 of ﾊﾘﾏｷ_両角 at one corner: with a step D at that corner the straight beside it (P when the side is
// offset, else N) decides; without, P decides, and with it too short the offset R.
std::string RyoKaku_Plate2_Cut(double D, double P, double N, double R, double tyoku) {
  if (D > 0) return None_Or_Cut((R > 0 ? P : N) > tyoku);
  if (P > tyoku) return Tuma_Cut_None;
  return By_Sign(R, Tuma_HazeCut, Tuma_Cut_None);
}

// The net plate from its edges, with both ends' straight parts, in m².
double Plate_Net_Area(int16_t plate, int16_t n1, int16_t n2, double wEnd, double wStart, double tEnd, double tStart) {
  std::vector<double> dx(1, 0), dy(1, 0);
  for (int16_t k = 1; k <= n1; ++k) {
    dx.push_back(Edge(plate, 1, k).dx);
    dy.push_back(Edge(plate, 1, k).dy);
  }
  dx.push_back(wEnd);
  dy.push_back(0);
  for (int16_t k = 1; k <= n2; ++k) {
    dx.push_back(Edge(plate, 2, k).dx);
    dy.push_back(Edge(plate, 2, k).dy);
  }
  dx.push_back(-wStart);
  dy.push_back(0);
  return Polygon_Area(dx, dy, static_cast<int16_t>(dx.size() - 1)) / 1000000 + (tEnd * wEnd + tStart * wStart) / 1000000;
}

}  // namespace tuma_hari

void Hari_Corner_Cuts(int16_t Plate, double Tyoku1, double Tyoku2, std::string& CutA1, std::string& CutA2,
                      std::string& CutB1, std::string& CutB2) {
  using namespace tuma_hari;
  const Wrap_Kind kind = Kind_Of(Tenkai_Shape);
  const double s0 = Slot(0), s2 = Slot(2), s4 = Slot(4), s8 = Slot(8), s9 = Slot(9), s10 = Slot(10),
               s11 = Slot(11);
  Tuma_HazeCut = Mimi_Set[2] == 2 || Mimi_Set[2] == 3 ? Tuma_Cut_Slope : Tuma_Cut_Square;
  if (Plate == 1) {
    if (kind == Wrap_Kind::RyoKaku) {
      CutA1 = CutA2 = None_Or_Cut(Slot(31) > Tyoku1);
      CutB1 = CutB2 = None_Or_Cut(Slot(36) > Tyoku2);
    } else {
      CutA1 = CutA2 = CutB1 = CutB2 = Tuma_Cut_None;
    }
  } else if (kind == Wrap_Kind::R) {
    CutA1 = CutA2 = R_Plate2_Cut(Slot(16), Slot(28), Slot(38), Slot(31), s8, Tyoku1);
    CutB1 = CutB2 = R_Plate2_Cut(Slot(19), Slot(29), Slot(39), Slot(34), s9, Tyoku2);
  } else if (kind == Wrap_Kind::UchiKaku) {
    CutA1 = CutA2 = UchiKaku_Plate2_Cut(Slot(31), s8, Tyoku1);
    CutB1 = CutB2 = UchiKaku_Plate2_Cut(Slot(32), s9, Tyoku2);
  } else {
    CutA2 = RyoKaku_Plate2_Cut(std::fabs(s0 + s10 - s4), Slot(32), Slot(31), s8, Tyoku1);
    CutB1 = RyoKaku_Plate2_Cut(std::fabs(s2 + s11 - s4), Slot(35), Slot(36), s9, Tyoku2);
    CutA1 = RyoKaku_Plate2_Cut(std::fabs(s10), Slot(32), Slot(31), s8, Tyoku1);
    CutB2 = RyoKaku_Plate2_Cut(std::fabs(s11), Slot(35), Slot(36), s9, Tyoku2);
  }
}

void TumaIta_Harimaki(const Harimaki_Plate_Args& a) {
  using namespace tuma_hari;
  const Wrap_Kind kind = Kind_Of(Tenkai_Shape);
  Check_Plate(a.EdgeCnt1, a.EdgeCnt2, a.Plate, Tenkai_Shape);
  const std::size_t held = std::min({HariRib1_Pt1.size(), HariRib1_Pt2.size(), HariRib2_Pt1.size(), HariRib2_Pt2.size()});
  if (a.RibCnt > 0 && static_cast<std::size_t>(a.RibCnt) >= held) {
    throw Tenkai_Error(Tenkai_Msg::Ribs_Max, Tenkai_Shape, a.RibCnt, held - 1);
  }
  const bool ryo = kind == Wrap_Kind::RyoKaku;
  const double s0 = Slot(0), s2 = Slot(2), s4 = Slot(4), s8 = Slot(8), s9 = Slot(9), s10 = Slot(10),
               s11 = Slot(11);
  const int16_t nh1 = Corner_RightCut_W[1], nh2 = Corner_RightCut_W[2];
  auto E = [&](int16_t side, int16_t k) -> const Hari_Edge_Rec& { return Edge(a.Plate, side, k); };

  // The two-cornered wrap is offset by half its step at end 1.
  const double g = s4 - s0 + s10;
  const double gx = ryo && g > 0 ? g / 2 : 0;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, gx, 0});
  std::string cutA1, cutA2, cutB1, cutB2;
  Hari_Corner_Cuts(a.Plate, a.Tyoku1, a.Tyoku2, cutA1, cutA2, cutB1, cutB2);

  // A corner of the two-cornered wrap meets its end at the slant of the edge there, unless the end has a
  // straight of its own (Z) or the edge leaves the end square.
  auto square_ends = [] {
    Setu_Ang1 = Setu_Ang2 = 0;
    Edge_Angle1 = Edge_Angle2 = 180;
  };
  if (ryo) {
    const double z2 = a.Plate == 1 ? Slot(36) : Slot(35);
    Setu_Ang2 = z2 == 0 && s4 - s2 + s11 > 0 && a.EdgeCnt1 > 0 ? 180 - E(1, a.EdgeCnt1).Ang_E : 0;
    Setu_Ang1 = z2 == 0 && s11 > 0 && a.EdgeCnt2 > 0 ? 180 - E(2, 1).Ang_S : 0;
  } else {
    square_ends();
  }
  // A straight part shorter than its seam next to an end of plate 2 is a plain edge.
  auto long_side = [&](int16_t side, int16_t n, int16_t nhFirst, int16_t nhLast) {
    for (Tuma_Idx = 1; Tuma_Idx <= n; ++Tuma_Idx) {
      const Hari_Edge_Rec& e = E(side, Tuma_Idx);
      if (ryo) {
        Edge_Angle1 = e.Ang_S;
        Edge_Angle2 = e.Ang_E;
      }
      const bool plain = a.Plate == 2 && ((Tuma_Idx == 1 && nhFirst == -1) || (Tuma_Idx == n && nhLast == -1));
      if (plain) {
        Outline_Add(e.dx, e.dy, 0);
      } else {
        Haze_Edge(e.dx, e.dy, e.Cut_S, e.Cut_E, Tuma_Seam_Double, e.length);
      }
    }
  };
  long_side(1, a.EdgeCnt1, nh1, nh2);
  if (a.Plate == 2 && nh2 == -1) cutB1 = cutB2 = Tuma_Cut_Square;
  Setu_Edge(90, 2, Tuma_Seam_Double, Setu_Ang2, Setu_Ang1, cutB1, cutB2, a.Width2);

  if (ryo) {
    const double z1 = a.Plate == 1 ? Slot(31) : Slot(32);
    Setu_Ang2 = z1 == 0 && g > 0 && a.EdgeCnt1 > 0 ? 180 - E(1, 1).Ang_E : 0;
    Setu_Ang1 = z1 == 0 && s10 > 0 && a.EdgeCnt2 > 0 ? 180 - E(2, a.EdgeCnt2).Ang_S : 0;
  } else {
    square_ends();
  }
  long_side(2, a.EdgeCnt2, nh2, nh1);
  if (a.Plate == 2 && nh1 == -1) cutA1 = cutA2 = Tuma_Cut_Square;
  Setu_Edge(270, 1, Tuma_Seam_Double, Setu_Ang1, Setu_Ang2, cutA1, cutA2, a.Width1);
  Tuma_Contour_Check(start, "side plate " + std::to_string(a.Plate) + " of " + Tenkai_Shape);

  // Shape points: the lines across the plate where long side 1 bends, the joint lines of both ends round
  // their straight parts.
  const double x0 = gx + (cutA2 == Tuma_Cut_None ? HazeSiro_W : 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0, 0});
  // Plate 2 of the two-cornered wrap has no bend line at an end that runs straight on.
  const bool f1 = a.Plate == 1 || s8 != 0 || s4 - s0 - s10 != 0 || s10 != 0;
  const bool f2 = a.Plate == 1 || s9 != 0 || s4 - s2 - s11 != 0 || s11 != 0;
  for (Tuma_Idx = 1; Tuma_Idx <= a.EdgeCnt1; ++Tuma_Idx) {
    const int16_t k = Tuma_Idx;
    const Hari_Edge_Rec& e = E(1, k);
    if (!ryo) {
      Kei_Move(e.dx, e.dy);
      if (k < a.EdgeCnt1) Kei_Across(a.Width2);
    } else if (a.EdgeCnt1 == 1) {  // NOLINT(bugprone-branch-clone): a one-edge side ahead of the count tests
      Kei_Move(e.dx, e.dy);
    } else if (k <= a.SegA - 1) {
      Kei_Move(e.dx, e.dy);
      if (f1) Kei_Across(s0);
    } else if (k == a.SegA) {
      Kei_Move(e.dx, e.dy);
      if (f1) Kei_Across(s4);
    } else if (k == a.SegA + a.SegB) {
      Kei_Move(e.dx, e.dy);
      if (f2) Kei_Across(s4);
    } else if (k == a.SegA + a.SegB + 1) {
      if (!f2) {
        Kei_Move(e.dx, e.dy);
      } else if (a.Plate == 2 && s4 - s2 - s11 == 0 && s9 == 0) {
        // The line across end 2's width stands where long side 2 starts, h below the end of this edge.
        const double h = a.EdgeCnt2 > 0 ? E(2, 1).dy : 0;
        Kei_Move(e.dx, e.dy + h);
        Kei_Across(s2);
        Kei_Move(0, -h);
      } else {
        Kei_Move(e.dx, e.dy);
        Kei_Across(s2);
      }
    } else {
      // The pen follows every edge, so that the lines after it stand where the plate bends.
      Kei_Move(e.dx, e.dy);
    }
  }
  Kei_End_Straight(a.Width2, a.Tyoku2);
  for (Tuma_Idx = 1; Tuma_Idx <= a.EdgeCnt2; ++Tuma_Idx) Kei_Move(E(2, Tuma_Idx).dx, E(2, Tuma_Idx).dy);
  Kei_End_Straight(-a.Width1, -a.Tyoku1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // Ribs of a round wrap whose both sides are offset and whose ends are not square.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1 && kind == Wrap_Kind::R && s8 > 0 && s9 > 0 && Slot(38) != 90 && Slot(39) != 90) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, cutA2 == Tuma_Cut_None ? HazeSiro_W : 0, 0});
    const auto& p1 = a.Plate == 1 ? HariRib1_Pt1 : HariRib2_Pt1;
    const auto& p2 = a.Plate == 1 ? HariRib1_Pt2 : HariRib2_Pt2;
    for (Tuma_Idx = 1; Tuma_Idx <= a.RibCnt; ++Tuma_Idx) {
      const TumaRib_Rec& a = p1[static_cast<std::size_t>(Tuma_Idx)];
      const TumaRib_Rec& b = p2[static_cast<std::size_t>(Tuma_Idx)];
      Rib_Zigzag_Line(Tuma_Idx, a, b);
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  Plate_Area(a.Plate + 2) = Plate_Net_Area(a.Plate, a.EdgeCnt1, a.EdgeCnt2, a.Width2, a.Width1, a.Tyoku2, a.Tyoku1);
}

void TumaIta_UKan(int16_t EdgeCnt1, int16_t EdgeCnt2, double WidthB, double WidthA, int16_t Plate, double TyokuA,
                  double TyokuB, int16_t EndA, int16_t EndB) {
  using namespace tuma_hari;
  Check_Plate(EdgeCnt1, EdgeCnt2, Plate, "U-pipe");
  auto E = [&](int16_t side, int16_t k) -> const Hari_Edge_Rec& { return Edge(Plate, side, k); };

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Tuma_HazeCut = Mimi_Set[2] == 2 || Mimi_Set[2] == 3 ? Tuma_Cut_Slope : Tuma_Cut_Square;
  // Plate 1 is cut at an end whose corner is formed (slot 16 at end A, 18 at end B set to 1).
  std::string cutA = Tuma_Cut_None, cutB = Tuma_Cut_None;
  if (Plate == 1) {
    cutA = None_Or_Cut(Slot(16) != 1);
    cutB = None_Or_Cut(Slot(18) != 1);
  }
  auto long_side = [&](int16_t side, int16_t n) {
    Setu_Ang1 = Setu_Ang2 = 0;
    Edge_Angle1 = Edge_Angle2 = 180;
    for (Tuma_Idx = 1; Tuma_Idx <= n; ++Tuma_Idx) {
      const Hari_Edge_Rec& e = E(side, Tuma_Idx);
      Haze_Edge(e.dx, e.dy, e.Cut_S, e.Cut_E, Tuma_Seam_Double, e.length);
    }
  };
  long_side(1, EdgeCnt1);
  Setu_Edge(90, EndB, Tuma_Seam_Double, Setu_Ang2, Setu_Ang1, cutB, cutB, WidthB);
  long_side(2, EdgeCnt2);
  Setu_Edge(270, EndA, Tuma_Seam_Double, Setu_Ang1, Setu_Ang2, cutA, cutA, WidthA);
  Tuma_Contour_Check(start, "side plate " + std::to_string(Plate) + " of the U-pipe " + Tenkai_Shape);

  const double x0 = Plate == 1 && Slot(16) == 1 ? 0 : HazeSiro_W;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0, 0});
  for (Tuma_Idx = 1; Tuma_Idx <= EdgeCnt1; ++Tuma_Idx) {
    Kei_Move(E(1, Tuma_Idx).dx, E(1, Tuma_Idx).dy);
    if (Tuma_Idx < EdgeCnt1) Kei_Across(WidthB);
  }
  Kei_Across(WidthB);
  Kei_Move(0, TyokuB);
  Kei_Move(WidthB, 0);
  Kei_Move(0, -TyokuB);
  for (Tuma_Idx = 1; Tuma_Idx <= EdgeCnt2; ++Tuma_Idx) Kei_Move(E(2, Tuma_Idx).dx, E(2, Tuma_Idx).dy);
  Kei_End_Straight(-WidthA, -TyokuA);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // U-pipe plates carry no ribs.
  Rib_Fold_Groups_Empty();

  Plate_Area(Plate + 2) = Plate_Net_Area(Plate, EdgeCnt1, EdgeCnt2, WidthB, WidthA, TyokuB, TyokuA);
}

void Reset_Tenkai_Tuma_Hari_State() {
  for (auto& plate : Hari_Edge) {
    for (auto& side : plate) side.fill({});
  }
  for (auto* t : {&HariRib1_Pt1, &HariRib1_Pt2, &HariRib2_Pt1, &HariRib2_Pt2}) t->assign(Hari_RibMax + 1, {});
}

}  // namespace mrx6
