/*
 * Keeps the edge records of the side plates and turns one plate's records into an outline, the
 * lines in Kei_List and a net area. The records must be filled before TumaIta_UKan runs; it checks
 * the counts and plate number, passes the edges round the contour, then walks the same vectors
 * again for Kei_List and once more for the area. The seam cut, the corner angles and the edge
 * index are shared variables, so the order of the calls matters.
 */
#include "mrx6/development/core/detour_sides.h"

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
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

std::array<std::array<std::array<Hari_Edge_Rec, Hari_EdgeMax + 1>, 3>, 3> Hari_Edge;

void Hari_EdgeTable_Clear() {
  // The records in use: plates 1-2, sides 1-2, edges 1-5; index 0 of each is never written or read.
  for (std::size_t plate = 1; plate <= 2; ++plate) {
    for (std::size_t side = 1; side <= 2; ++side) {
      for (std::size_t k = 1; k <= static_cast<std::size_t>(Hari_EdgeMax); ++k) {
        Hari_Edge_Rec& e = Hari_Edge[plate][side][k];
        // The end point is saved first because the assignment below empties the whole record.
        const double x = e.EndX, y = e.EndY;
        e = {};
        e.EndX = x;
        e.EndY = y;
      }
    }
  }
}

namespace {

}  // namespace

// Indexes without a bounds check, so plate and counts must have passed Hari_Plate_Check; a
// negative number would become a huge index.
const Hari_Edge_Rec& Hari_Edge_Of(int16_t plate, int16_t side, int16_t k) {
  return Hari_Edge[static_cast<std::size_t>(plate)][static_cast<std::size_t>(side)][static_cast<std::size_t>(k)];
}

// A count of 0 passes and stands for a long side without edges.
void Hari_Plate_Check(int16_t n1, int16_t n2, int16_t plate) {
  if (n1 < 0 || n1 > Hari_EdgeMax || n2 < 0 || n2 > Hari_EdgeMax) {
    throw Tenkai_Error(Tenkai_Msg::Side_Edges_Max, Tenkai_Shape, n1, n2, Hari_EdgeMax);
  }
  if (plate != 1 && plate != 2) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_Hari_Plate " + std::to_string(plate));
  }
}

// Must run before Hari_None_Or_Cut, which hands out whatever Tuma_HazeCut holds.
void Hari_Seam_Cut_Set() { Tuma_HazeCut = Mimi_Set[2] == 2 || Mimi_Set[2] == 3 ? Tuma_Cut_Slope : Tuma_Cut_Square; }

std::string Hari_None_Or_Cut(bool none) { return none ? Tuma_Cut_None : Tuma_HazeCut; }

double Hari_Plate_Net_Area(int16_t plate, int16_t n1, int16_t n2, double wEnd, double wStart, double tEnd,
                           double tStart) {
  // Element 0 is a placeholder: the polygon's edges count from 1, hence size() - 1 below.
  std::vector<double> dx(1, 0), dy(1, 0);
  for (int16_t k = 1; k <= n1; ++k) {
    dx.push_back(Hari_Edge_Of(plate, 1, k).dx);
    dy.push_back(Hari_Edge_Of(plate, 1, k).dy);
  }
  dx.push_back(wEnd);
  dy.push_back(0);
  for (int16_t k = 1; k <= n2; ++k) {
    dx.push_back(Hari_Edge_Of(plate, 2, k).dx);
    dy.push_back(Hari_Edge_Of(plate, 2, k).dy);
  }
  dx.push_back(-wStart);
  dy.push_back(0);
  // The end straights lie outside the polygon and are added as rectangles: 50 by 400 adds 20000 /
  // 1000000 = 0.02.
  return Polygon_Area(dx, dy, static_cast<int16_t>(dx.size() - 1)) / 1000000 + (tEnd * wEnd + tStart * wStart) / 1000000;
}

void TumaIta_UKan(const Size_View& s, int16_t EdgeCnt1, int16_t EdgeCnt2, double WidthB, double WidthA, int16_t Plate, double TyokuA,
                  double TyokuB, int16_t EndA, int16_t EndB) {
  Hari_Plate_Check(EdgeCnt1, EdgeCnt2, Plate);
  auto E = [&](int16_t side, int16_t k) -> const Hari_Edge_Rec& { return Hari_Edge_Of(Plate, side, k); };

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Hari_Seam_Cut_Set();
  // Plate 1 is cut at an end whose corner is formed (R1 at end A, R3 at end B set to 1).
  std::string cutA = Tuma_Cut_None, cutB = Tuma_Cut_None;
  // Plate 2 keeps both ends uncut whatever the radii.
  if (Plate == 1) {
    cutA = Hari_None_Or_Cut(s.R1 != 1);
    cutB = Hari_None_Or_Cut(s.R3 != 1);
  }
  auto long_side = [&](int16_t side, int16_t n) {
    // Haze_Edge is given no angles, so the shared ones are set afresh for each long side.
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

  const double x0 = Plate == 1 && s.R1 == 1 ? 0 : HazeSiro_W;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0, 0});
  // With three edges the loop crosses after edges 1 and 2; the call after the loop makes the
  // crossing at the end of edge 3.
  for (Tuma_Idx = 1; Tuma_Idx <= EdgeCnt1; ++Tuma_Idx) {
    Kei_Move(E(1, Tuma_Idx).dx, E(1, Tuma_Idx).dy);
    if (Tuma_Idx < EdgeCnt1) Kei_Across(WidthB);
  }
  Kei_Across(WidthB);
  // Up, across and back down draws the straight at end B and leaves the point at the top of long
  // side 2.
  Kei_Move(0, TyokuB);
  Kei_Move(WidthB, 0);
  Kei_Move(0, -TyokuB);
  for (Tuma_Idx = 1; Tuma_Idx <= EdgeCnt2; ++Tuma_Idx) Kei_Move(E(2, Tuma_Idx).dx, E(2, Tuma_Idx).dy);
  Kei_End_Straight(-WidthA, -TyokuA);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // U-pipe plates carry no ribs.
  Rib_Fold_Groups_Empty();

  // Side plates 1 and 2 store their areas as plates 3 and 4.
  Plate_Area(Plate + 2) = Hari_Plate_Net_Area(Plate, EdgeCnt1, EdgeCnt2, WidthB, WidthA, TyokuB, TyokuA);
}

// Unlike Hari_EdgeTable_Clear, this also drops the end points and the records at index 0.
void Reset_Tenkai_Tuma_Hari_State() {
  for (auto& plate : Hari_Edge) {
    for (auto& side : plate) side.fill({});
  }
}

}  // namespace mrx6
