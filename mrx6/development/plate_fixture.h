// The elbow of the top and bottom plate tests, its module state set by hand as the elbow driver would
// leave it: legs 400 wide at both ends (W1 = W2 = 400, H 300), 465 along the inner edge to the end lines
// (slots 8 and 9), connection straights of 15 at both ends (the FG flange), so each net leg is 450; end A
// is connection end 2 and end B end 1, both FG with a flange of 15 and a return of 5 (the straight-duct
// fixture's), an inner single seam of 6 beside the single seam of 8. Radii, drops and cut kinds are each
// test's.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/detour_sides.h"
#include "mrx6/development/core/view.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/development/elbow/plates.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {

inline constexpr double Erubo_W = 400, Erubo_Leg = 450, Erubo_Tyoku = Shapes_F, Erubo_U = 6;

// The developed outer and inner edge of a dropping round plate: its outer edge runs from corner A to the
// end-B line, its inner edge from E back to the end-A line.
struct Drop_Edges {
  double outer = 0, inner = 0;
};
inline Drop_Edges Drop_Plate_Edges(const std::vector<double>& k) {
  const std::pair<double, double> s = Plate_Sides(k);
  return {s.first, s.second};
}

class Erubo_Plate_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Lang_Init();  // the joint words ｸﾞﾙ巻き and 内FG
    EnkoBun_Tbl[1] = {100000, 36, 36};  // one arc-division band for the pictures
    // The single-seam cuts a shop sets: slope runs of 10, a corner cut 3 by 4, the fold-line V notch 6
    // wide and 3 short of the seam line.
    HazeCut_Rec& c = HazeCut_Table[1];
    c.勾配カット_ha1 = c.円弧勾配カット_ha1 = 10;
    c.コーナーカット_ha1 = 3;
    c.コーナーカット_ha2 = 4;
    c.折線Ｖノッチ_ha1 = 6;
    c.折線Ｖノッチ_ha2 = 3;
    Shape("ｴﾙﾎﾞ");
    Sizes(Erubo_W, Shapes_H, 1000);
    // Entered, and as development sizes for the tests that call a plate's builder without the part set-up.
    Entered_Sizes[Sym::F1] = Entered_Sizes[Sym::F2] = Erubo_Leg + Erubo_Tyoku;
    Part_Block[Sym::F1] = Part_Block[Sym::F2] = Erubo_Leg + Erubo_Tyoku;
    UchiHazeSiro_S = Erubo_U;
    TyokuSun_W1 = TyokuSun_W2 = Erubo_Tyoku;
    Erubo_StraightA = Erubo_StraightB = Erubo_Tyoku;
    Erubo_EndNo = {2, 1};
    Erubo_LegA = Erubo_LegB = Erubo_Leg;
    Corner_RightCut_S = {0, 0, 0};
    Kind_Now = {};
    Lists_Empty();
  }

  // The plan of an "ｴﾙﾎﾞ" with radii R1 and R2 as entered: the effective radii are clamped to the legs
  // (inner) and to the legs plus the width (outer), the straights are what the corners leave.
  void Plan_R(double R1, double R2) {
    Part_Block[Sym::R1] = Entered_Sizes[Sym::R1] = R1;
    Part_Block[Sym::R2] = Entered_Sizes[Sym::R2] = R2;
    Erubo_Ri = std::min(Erubo_Leg, R1);
    Erubo_Ro = std::min(Erubo_Leg + Erubo_W, R2);
    Erubo_OutStraightA = Erubo_OutStraightB = Erubo_W + Erubo_Leg - Erubo_Ro;
    Erubo_InStraightA = Erubo_InStraightB = Erubo_Leg - Erubo_Ri;
    Erubo_OutArc = PI * Erubo_Ro / 2;
    Erubo_InArc = PI * Erubo_Ri / 2;
    Erubo_OutLen = 2 * Erubo_OutStraightA + Erubo_OutArc;
    Erubo_InLen = 2 * Erubo_InStraightA + Erubo_InArc;
    Erubo_TaperLegA = Erubo_TaperLegB = Erubo_OutTaperLegA = Erubo_OutTaperLegB = 0;
    Erubo_OutTaperLen = Erubo_TaperLen = Erubo_TaperAngle = 0;
  }
  // Every edge end uncut, as the edge cut step leaves a flat plate with both radii.
  static void Cuts_None() {
    for (std::string* s : {&ErCut_OutA_S, &ErCut_OutA_E, &ErCut_OutArc_S, &ErCut_OutArc_E, &ErCut_OutB_S,
                           &ErCut_OutB_E, &ErCut_InB_S, &ErCut_InB_E, &ErCut_InArc_S, &ErCut_InArc_E, &ErCut_InA_S,
                           &ErCut_InA_E, &ErCut_EndA_In, &ErCut_EndA_Out, &ErCut_EndB_Out, &ErCut_EndB_In})
      *s = Tuma_Cut_None;
  }
  // A drop on the plate being built: the edge angles whose tangent is the plan length over the drop.
  static void Drop(double d) {
    Erubo_Drop = d;
    Erubo_OutSlope = std::atan(Erubo_OutLen / std::fabs(d)) * 180 / PI;
    Erubo_InSlope = std::atan(Erubo_InLen / std::fabs(d)) * 180 / PI;
  }

  // The stored part drawn through the window at the scale the elbow development sets.
  static void Picture(const std::string& name) {
    View_Scale = Preview_Scale(Erubo_W + Erubo_Leg, Erubo_W + Erubo_Leg);
    Png(1, name);
  }

  // The plates' groups: the n-th 99 ... 253 of each list is the n-th plate (the inner-shape list ends its
  // groups with 254).
  static int Groups(const Tenkai_List& list, double count, double end) {
    int n = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
      if (list[i] == end) ++n;
    return n;
  }
  // What the wrap-plate items (the beam wraps and the U pipe, built on the side plates core shares) start
  // from: no ribs, the ear setting of the straight-duct fixture, no square corner cuts on either seam, the
  // item in one part.
  static void Wrap_Item_Plain() {
    Rib_Ari = 0;
    Mimi_Set = {0, 1, 1};
    Corner_RightCut_S = {0, 0, 0};
    Corner_RightCut_W = {0, 0, 0};
    Part_Count = {1, 1};
  }
  // One group per plate in each list the plates write: the outline, rib and fold lists' groups ended by
  // 253, the inner-shape list's by 254.
  static void Expect_Plate_Groups(int plates) {
    EXPECT_EQ(Groups(Outline_List, Outline_Cnt, 253), plates) << "outline";
    EXPECT_EQ(Groups(Kei_List, Kei_Cnt, 254), plates) << "inner shape";
    EXPECT_EQ(Groups(Rib_List, Rib_Cnt, 253), plates) << "rib lines";
    EXPECT_EQ(Groups(Ori_List, Ori_Cnt, 253), plates) << "fold lines";
  }
};

// The length of edges 1 to `count` of line `line` on side `side` of the wrap's side-plate edge table: what
// the wrap-plate line seamed to that side plate must run.
inline double Hari_Edge_Sum(int side, int line, int count) {
  double sum = 0;
  for (int k = 1; k <= count; ++k) sum += Hari_Edge[side][line][k].length;
  return sum;
}

// The corners of a contour, each point once, for length checks.
inline double Dist(std::pair<double, double> a, std::pair<double, double> b) {
  return std::hypot(a.first - b.first, a.second - b.second);
}

}  // namespace mrx6
