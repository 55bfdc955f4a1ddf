// The S pipe as its driver develops it: the S curve of each variant, the corner cuts of the plates, the
// rib layout, and the flat plates and side plates through the driver, checked against values worked out
// by hand and against the geometry a shop trusts (closed contours, sides as long as their side plates,
// areas by the textbook).
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/s_pipe/s_pipe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/development/plate_fixture.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/s_pipe/cuts.h"
#include "mrx6/development/s_pipe/drop.h"
#include "mrx6/development/s_pipe/geometry.h"
#include "mrx6/development/s_pipe/fixture.h"
#include "mrx6/development/core/double_bend_ribs.h"
#include "mrx6/development/s_pipe/sides.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/core/curved_sides.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace skan_test {
namespace {

const std::string N = Tuma_Cut_None, G = Tuma_Cut_Slope, Q = Tuma_Cut_Square, E = "";

double Deg(double rad) { return rad * 180 / PI; }
double Rad(double deg) { return deg * PI / 180; }


// ---- The S curve of each variant, worked by hand.

// S管_R, W 500, offsets 300 over a run of 1000 without straights: RB1 = RA2 = (1000² + 300² - 2·500·300)
// / (4·300) = 658.333; θ = asin(1000 / (500 + 2·658.333)) = 33.3985°; RA1 = RB2 = 1000 / tan θ + 300 -
// 658.333 = 1158.333; each side (1158.333 + 658.333)·θ = 1058.960.
TEST_F(SKan_Test, RadiusedCurveSolvedByHand) {
  const double RB1 = 790000.0 / 1200, th = Deg(std::asin(1000 / 1816.6666666666667)), RA1 = 1000 / std::tan(Rad(th)) + 300 - RB1;
  SKan_M.SKan_L = 1000;
  SKan_Curve_Solve(Part_View);
  SKan_Side_Lengths();
  const SKan_Module& m = SKan_M;
  EXPECT_NEAR(RB1, 658.333, 1e-3);
  EXPECT_NEAR(th, 33.3985, 1e-4);
  EXPECT_NEAR(RA1, 1158.333, 1e-3);
  EXPECT_NEAR(m.SKan_ArcB1.R, RB1, 1e-9);
  EXPECT_NEAR(m.SKan_ArcA2.R, RB1, 1e-9);
  EXPECT_NEAR(m.SKan_ArcA1.R, RA1, 1e-9);
  EXPECT_NEAR(m.SKan_ArcB2.R, RA1, 1e-9);
  for (const SKan_Arc* a : {&m.SKan_ArcA1, &m.SKan_ArcA2, &m.SKan_ArcB1, &m.SKan_ArcB2}) EXPECT_NEAR(a->Ang, th, 1e-9);
  EXPECT_NEAR(m.SKan_SotoLen, 1058.960, 1e-3);
  EXPECT_NEAR(m.SKan_UchiLen, 1058.960, 1e-3);
  // Each side reaches the offset 300 over the run 1000; the return arcs' centres lie R from their ends.
  EXPECT_NEAR(m.SKan_ArcA1.DX + m.SKan_ArcA2.DX, 300, 1e-9);
  EXPECT_NEAR(m.SKan_ArcA1.DY + m.SKan_ArcA2.DY, 1000, 1e-9);
  EXPECT_NEAR(m.SKan_ArcB1.DX + m.SKan_ArcB2.DX, 300, 1e-9);
  // Drawn up from its start, the second arc of side A turns about (-CX, CY): R from both its ends.
  EXPECT_NEAR(std::hypot(m.SKan_ArcA2.CX, m.SKan_ArcA2.CY), RB1, 1e-9);
  EXPECT_NEAR(std::hypot(-m.SKan_ArcA2.CX - m.SKan_ArcA2.DX, m.SKan_ArcA2.CY - m.SKan_ArcA2.DY), RB1, 1e-9);
}

// The other variants on the same plan (W 500, offsets 300, run 1000), each side checked as a shop would:
// its pieces chain from end 1 to end 2 and each straight leaves its arc along the tangent.
TEST_F(SKan_Test, OtherVariantsSolvedByHand) {
  const SKan_Module& m = SKan_M;
  // S管_R_中直, R1 = R3 = 200: side A is an arc of 700 (R1 + W1), a tangent straight T and an arc of 200,
  // both turning by θ: 900(1 - cos θ) + T sin θ = 300 and 900 sin θ + T cos θ = 1000.
  {
    SCOPED_TRACE("S管_R_中直");
    Item("S管_R_中直", 500, 500, 300, 300, 1000);
    Entered_Sizes[16] = Entered_Sizes[18] = 200;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    SKan_M.SKan_L = 1000;
    SKan_Curve_Solve(Part_View);
    SKan_Side_Lengths();
    const double th = m.SKan_ArcA1.Ang, T = m.SKan_DiagA.Len;
    EXPECT_NEAR(m.SKan_ArcA1.R, 700, 1e-12);
    EXPECT_NEAR(m.SKan_ArcA2.R, 200, 1e-12);
    EXPECT_NEAR(900 * (1 - std::cos(Rad(th))) + T * std::sin(Rad(th)), 300, 1e-6);
    EXPECT_NEAR(900 * std::sin(Rad(th)) + T * std::cos(Rad(th)), 1000, 1e-6);
    EXPECT_NEAR(m.SKan_ArcA2.Ang, th, 1e-6);
    EXPECT_NEAR(m.SKan_SotoLen, 900 * Rad(th) + T, 1e-6);
    EXPECT_NEAR(m.SKan_UchiLen, m.SKan_SotoLen, 1e-6);  // the mirror image
    EXPECT_NEAR(m.SKan_KakuA2, 200 * std::sin(Rad(th / 2)), 1e-9);
  }
  // S管_内角, R2 = R4 = 200 at 90°, C1 = C2 = 400: the tangent length 200·tan 45° = 200 leaves a straight of
  // 200 before the arc of 200 about (200, 200); the straight from the arc to the corner (300, 1000) is
  // tangent to it.
  {
    SCOPED_TRACE("S管_内角");
    Item("S管_内角", 500, 500, 300, 300, 1000);
    Entered_Sizes[17] = Entered_Sizes[19] = 200;
    Entered_Sizes[42] = Entered_Sizes[44] = 90;
    Entered_Sizes[31] = Entered_Sizes[32] = 400;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    SKan_Curve_Solve(Part_View);
    SKan_Side_Lengths();
    EXPECT_NEAR(m.SKan_TanA, 200, 1e-9);
    EXPECT_NEAR(m.SKan_InA1, 200, 1e-9);
    EXPECT_NEAR(m.SKan_InB2, 200, 1e-9);
    EXPECT_EQ(m.SKan_ArcA1.R, 200);
    const double qx = m.SKan_ArcA1.DX, qy = 200 + m.SKan_ArcA1.DY;  // tangent point
    EXPECT_NEAR(std::hypot(qx - 200, qy - 200), 200, 1e-9);
    EXPECT_NEAR((qx - 200) * m.SKan_DiagA.DX + (qy - 200) * m.SKan_DiagA.DY, 0, 1e-6);
    EXPECT_NEAR(qx + m.SKan_DiagA.DX, 300, 1e-9);
    EXPECT_NEAR(qy + m.SKan_DiagA.DY, 1000, 1e-9);
    // d = 100, D = √(100² + 800²): θ = 180 - atan(800 / 100) - acos(200 / D).
    const double D = std::hypot(100, 800);
    EXPECT_NEAR(m.SKan_ArcA1.Ang, 180 - Deg(std::atan(8.0)) - Deg(std::acos(200 / D)), 1e-9);
    EXPECT_NEAR(m.SKan_SotoLen, 200 + 200 * Rad(m.SKan_ArcA1.Ang) + m.SKan_DiagA.Len, 1e-9);
  }
  // S管_両角, C1-C4 100 / 200 / 100 / 200: diagonals 300 across 700 along, √(300² + 700²) = 761.577.
  {
    SCOPED_TRACE("S管_両角");
    Item("S管_両角", 500, 500, 300, 300, 1000);
    Entered_Sizes[31] = 100, Entered_Sizes[32] = 200, Entered_Sizes[33] = 100, Entered_Sizes[34] = 200;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    SKan_M.SKan_L = 1000;
    SKan_Curve_Solve(Part_View);
    SKan_Side_Lengths();
    EXPECT_EQ(m.SKan_KakuB1, 100);
    EXPECT_EQ(m.SKan_KakuA1, 200);
    EXPECT_NEAR(m.SKan_DiagA.Len, 761.577, 1e-3);
    EXPECT_NEAR(m.SKan_SotoLen, 200 + 761.577 + 100, 1e-3);
    EXPECT_NEAR(m.SKan_UchiLen, 200 + 761.577 + 100, 1e-3);
    EXPECT_NEAR(m.SKan_SotoRun, m.SKan_DiagA.Len, 1e-12);
    // A corner straight shorter than the end's straight length counts as 0, not negative.
    TyokuSun_W1 = 150;
    SKan_M.Piece_TyokuSun1 = 150;
    SKan_Curve_Solve(Part_View);
    EXPECT_EQ(m.SKan_KakuB1, 0);
    EXPECT_EQ(m.SKan_KakuA1, 50);
  }
  // S管_ﾀｲｺ: one arc (1000² + 300²) / (2·300) = 1816.667 through (300, 1000), 2·(90 - atan(1000 / 300))
  // = 33.398°, 1058.960 long; a run shorter than the offset turns the one arc past a quarter.
  {
    SCOPED_TRACE("S管_ﾀｲｺ");
    Item("S管_ﾀｲｺ", 500, 500, 300, 300, 1000);
    SKan_M.SKan_L = 1000;
    SKan_Curve_Solve(Part_View);
    SKan_Side_Lengths();
    EXPECT_NEAR(m.SKan_ArcA1.R, 1816.667, 1e-3);
    EXPECT_NEAR(m.SKan_ArcA1.Ang, 33.3985, 1e-4);
    EXPECT_NEAR(m.SKan_SotoLen, 1058.960, 1e-3);
    EXPECT_EQ(m.SKan_ArcB2.DX, 300);
    EXPECT_EQ(m.SKan_ArcB2.DY, 1000);
    // Radius (200² + 300²) / 600 = 216.667 < 300, 2·atan(300 / 200) = 112.62°: the arc's centre lies R
    // from both its ends.
    SKan_M.SKan_L = 200;
    SKan_Curve_Solve(Part_View);
    EXPECT_NEAR(m.SKan_ArcA1.R, 216.6666666666667, 1e-9);
    EXPECT_NEAR(m.SKan_ArcA1.Ang, Deg(2 * std::atan(1.5)), 1e-9);
    EXPECT_NEAR(std::hypot(300 - m.SKan_ArcA1.CX, 200 - m.SKan_ArcA1.CY), m.SKan_ArcA1.R, 1e-9);
    EXPECT_EQ(m.SKan_ArcA1.CY, 0);
  }
}

// Sizes with no S curve end the development with an error naming the case; nothing of the item is kept.
TEST_F(SKan_Test, SizesWithoutCurveAreDevelopmentErrors) {
  struct Case {
    const char* name;
    const char* shape;
    double f, l1, r1, r3;
    Tenkai_Msg says;
  };
  const Case cases[] = {
      {"no offset", "S管_R", 0, 1000, 100, 100, Tenkai_Msg::SKan_No_Offset},
      {"offsets the other way", "S管_R", -300, 1000, 100, 100, Tenkai_Msg::SKan_Run_Too_Long},
      // Side B's arc of 300 + 500 about (800, 0) holds the corner (800, 600): no tangent.
      {"no tangent", "S管_R_中直", 800, 600, 0, 300, Tenkai_Msg::SKan_No_Tangent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Item(c.shape, 500, 500, c.f, c.f, c.l1);
    Entered_Sizes[16] = c.r1, Entered_Sizes[18] = c.r3;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Part_Next();
    int16_t flag = 0;
    double radius = 0;
    try {
      Tenkai_SKan(Part_View, flag, radius);
      ADD_FAILURE() << "no error";
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), c.says) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.shape), std::string::npos) << e.what();
    }
  }
}

// ---- Corner cuts of the plates.

TEST_F(SKan_Test, CutKindsByShapeStraightsAndDrop) {
  struct Case {
    const char* name;
    const char* shape;
    double S1, S2, R1, R3, D, KA2, KB1, KA1, KB2;
    int16_t mimi;
    std::array<std::string, 12> c;
    std::array<std::string, 4> setu;  // 1S, 1E, 2S, 2E
  };
  const Case cases[] = {
      {"R, straights, flat", "S管_R", 50, 50, 100, 100, 0, 0, 0, 0, 0, 1,
       {N, N, N, N, N, N, N, N, N, N, N, N}, {N, N, N, N}},
      {"R, S1 0, drop, ears 1", "S管_R", 0, 50, 100, 100, 20, 0, 0, 0, 0, 1,
       {E, E, Q, N, N, Q, Q, N, N, Q, E, E}, {Q, Q, Q, Q}},
      {"R, S1 0, drop, R1 0, ears 1", "S管_R", 0, 0, 0, 100, -20, 0, 0, 0, 0, 1,
       {E, E, Q, Q, E, E, E, E, Q, G, E, E}, {G, Q, Q, Q}},
      {"中直, R3 0, S2 > 0", "S管_R_中直", 50, 50, 100, 0, 0, 0, 0, 0, 0, 1,
       {N, N, N, G, G, N, N, N, N, N, N, N}, {N, N, N, N}},
      {"ﾀｲｺ, straights, drop", "S管_ﾀｲｺ", 50, 50, 0, 0, 20, 0, 0, 0, 0, 1,
       {N, G, G, G, G, N, N, G, G, G, G, N}, {N, N, N, N}},
      {"ﾀｲｺ, no straights, flat", "S管_ﾀｲｺ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
       {E, E, N, G, E, E, E, E, N, G, E, E}, {G, N, G, N}},
      {"両角, all corners", "S管_両角", 0, 0, 0, 0, 20, 100, 100, 100, 100, 1,
       {N, G, G, G, G, N, N, G, G, G, G, N}, {N, N, N, N}},
      {"両角, no corners, ears 2", "S管_両角", 0, 0, 0, 0, 0, 0, 0, 0, 0, 2,
       {E, E, G, G, E, E, E, E, G, G, E, E}, {G, G, G, G}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shape(c.shape);
    Mimi_Set[1] = c.mimi;
    double v[] = {c.S1, c.S2, c.R1, c.R3, c.D, c.KA2, c.KB1, c.KA1, c.KB2};
    SKan_CutKinds(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(SKan_M.Edge_CutKind[k + 1], c.c[k]) << "cut " << k + 1;
    EXPECT_EQ(SKan_M.Setu_CutKind_1S, c.setu[0]);
    EXPECT_EQ(SKan_M.Setu_CutKind_1E, c.setu[1]);
    EXPECT_EQ(SKan_M.Setu_CutKind_2S, c.setu[2]);
    EXPECT_EQ(SKan_M.Setu_CutKind_2E, c.setu[3]);
  }
  // S管_内角: the drop is not read; a negative straight leaves its row empty and the connection cuts of
  // the previous plate stand.
  Shape("S管_内角");
  Mimi_Set[1] = 1;
  double S1 = 0, S2 = 40, R2 = 100, R4 = 100, D = 30, InA1 = 20, InB2 = 0;
  SKan_CutKinds_In(S1, S2, R2, R4, D, InA1, InB2);
  const std::array<std::string, 12> in{N, N, N, G, G, N, E, E, N, Q, E, E};
  for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(SKan_M.Edge_CutKind[k + 1], in[k]) << "cut " << k + 1;
  EXPECT_EQ(SKan_M.Setu_CutKind_1S, Q);
  EXPECT_EQ(SKan_M.Setu_CutKind_1E, N);
  EXPECT_EQ(SKan_M.Setu_CutKind_2S, N);
  EXPECT_EQ(SKan_M.Setu_CutKind_2E, N);
  // Another shape sets no connection cut: the last plate's stay.
  Shape("S管_2分割");
  SKan_CutKinds(S1, S2, R2, R4, D, InA1, InB2, InA1, InB2);
  EXPECT_EQ(SKan_M.Edge_CutKind[4], E);
  EXPECT_EQ(SKan_M.Setu_CutKind_1S, Q);
}

// ---- Rib layout.

// The number of ribs by the outer length T: N = Int(T / 300 + 0.9) - 1, the first at (T - (N - 1)·300)/2.
TEST_F(SKan_Test, RibCountAndFirstRibByOuterLength) {
  struct Case {
    double T;
    int16_t n;
    double first;
  };
  const Case cases[] = {{329, 0, 0}, {330, 1, 165}, {629, 1, 314.5}, {630, 2, 165}, {4530, 15, 165}, {5000, 16, 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.T);
    Shape("S管_R");
    SKan_Module& m = SKan_M;
    // A long straight at end 1 and two small bends: T = S1 + 100 + 100.
    m = SKan_Module{};
    m.SKan_S1 = c.T - 200;
    m.SKan_L = 400;
    for (SKan_Arc* a : {&m.SKan_ArcA1, &m.SKan_ArcA2, &m.SKan_ArcB1, &m.SKan_ArcB2}) {
      a->R = 100 * 180 / (90 * PI), a->Len = 100, a->Ang = 90;
    }
    int16_t n = -5;
    SKan_Rib_Pos(Part_View, n);
    EXPECT_EQ(n, c.n);
    if (n < 1) continue;
    ASSERT_GT(m.SKan_RibPos1.size(), static_cast<std::size_t>(n));
    EXPECT_NEAR(m.SKan_RibPos1[1].Pos, c.first, 1e-9);
    // Ribs on the straight at end 1 lie 300 apart, the last one too when beyond 15.
    if (c.first + (n - 1) * 300 <= m.SKan_S1) {
      EXPECT_NEAR(m.SKan_RibPos1[static_cast<std::size_t>(n)].Y, c.first + (n - 1) * 300, 1e-9);
      EXPECT_NEAR(m.SKan_RibPos2[static_cast<std::size_t>(n)].X, Part_Block[0], 1e-12);
    }
  }
}

// The worked item: T = 2·1158.333·θ = 1350.416 gives 4 ribs, the first 225.208 from end 1; on the flat
// plate every rib is radial (both ends and the bend's centre on one line), and the side-plate points of
// a plate without drop run straight across.
TEST_F(SKan_Test, RibsOfTheWorkedItemAreRadial) {
  Rib_Ari = -1;
  Develop(4);
  const SKan_Module& m = SKan_M;
  const double th = Rad(m.SKan_ArcA1.Ang);
  EXPECT_NEAR(2 * m.SKan_ArcA1.R * th, 1350.416, 1e-3);
  EXPECT_NEAR(m.SKan_RibPos1[1].Pos, 225.208, 1e-3);
  // Bend 1 turns about (RA1, 0); both arcs of bend 2 about (300 - RA2, 1000) = (800 - RB2, 1000).
  for (std::size_t i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const SKan_RibRec &a = m.SKan_RibPos1[i], &b = m.SKan_RibPos2[i];
    const bool bend1 = a.Pos <= m.SKan_ArcA1.Len;
    const double cx = bend1 ? m.SKan_ArcA1.R : 300 - m.SKan_ArcA2.R, cy = bend1 ? 0 : 1000;
    // Collinear: the cross product of (b - a) and (centre - a) is 0.
    EXPECT_NEAR((b.X - a.X) * (cy - a.Y) - (b.Y - a.Y) * (cx - a.X), 0, 1e-6);
    EXPECT_NEAR(std::hypot(b.X - a.X, b.Y - a.Y), 500, 1e-6);  // across the full width in a radial line
    // Flat plates: the outer side plate's ribs straight across at the rib's place along the side.
    EXPECT_NEAR(m.SKan_RibEnd1A[i].X, 0, 1e-12);
    EXPECT_NEAR(m.SKan_RibEnd1B[i].X, 300, 1e-12);
    EXPECT_NEAR(m.SKan_RibEnd1A[i].Y, a.Pos, 1e-9);
  }
  // The ribs lie 300 apart along the outer side of each bend.
  EXPECT_NEAR(m.SKan_RibPos1[2].Pos - m.SKan_RibPos1[1].Pos, 300, 1e-9);
  EXPECT_NEAR(m.SKan_RibPos2[4].Pos - m.SKan_RibPos2[3].Pos, 300, 1e-9);
}

// Plate 1 of the worked item dropping 120: the outer side plate's plate-1 edge falls 120 over the side's
// developed length, a straight line in the developed side plate, so from end 1 to each rib it is as long as
// the sloped edge it wraps, hypot(Pos, Pos · 120 / SotoLen), each step the hypotenuse of its pitch and its
// fall; the plate-2 edge stays level and counts one to one. The tables hold the four ribs and nothing after.
TEST_F(SKan_Test, SidePlateRibsOfADroppingPlateRunTheSlopedEdgesTrueLength) {
  Rib_Ari = -1;
  Drops(120, 0);
  Develop(4);
  const SKan_Module& m = SKan_M;
  const double fall = 120 / m.SKan_SotoLen;
  double sum = 0;
  for (std::size_t k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const SKan_RibRec& r = m.SKan_RibPos1[k];
    const SKan_RibSideRec &e1 = m.SKan_RibEnd1A[k], &e2 = m.SKan_RibEnd1B[k];
    EXPECT_NEAR(e1.Pitch, r.Step, 1e-12);
    EXPECT_NEAR(e1.Slant, std::hypot(r.Step, r.Step * fall), 1e-9);
    sum += e1.Slant;
    EXPECT_NEAR(e1.SlantSum, sum, 1e-9);
    EXPECT_NEAR(e1.SlantSum, r.Pos * std::hypot(1.0, fall), 1e-9);
    EXPECT_NEAR(e1.Y, r.Pos, 1e-9);
    EXPECT_NEAR(std::fabs(e1.X), r.Pos * fall, 1e-9);
    EXPECT_NEAR(e2.Slant, r.Step, 1e-12);
    EXPECT_NEAR(e2.SlantSum, r.Pos, 1e-9);
    EXPECT_NEAR(e2.X, 300, 1e-12);  // H1 across from the plate-1 edge
  }
  EXPECT_EQ(m.SKan_RibEnd1A[5].Pitch, 0);
  EXPECT_EQ(m.SKan_RibEnd1B[5].SlantSum, 0);
}

// ---- The flat plates through the driver.

// The worked S管_R: both plates "平角S菅両R", the radius of side A's first arc returned, the side-plate
// lengths shown by the window, the area W × centre-line length (Pappus: 500 × 1058.960 = 0.529480 m²),
// sides A and B as drawn as long as the side plates' long edges.
TEST_F(SKan_Test, FlatRadiusedPipeByShopChecks) {
  const double radius = Develop(4, "skan_r");
  const SKan_Module& m = SKan_M;
  EXPECT_NEAR(radius, 1158.333, 1e-3);
  EXPECT_NEAR(TumaLong_SotoR, 1058.960, 1e-3);
  EXPECT_NEAR(TumaLong_UchiR, 1058.960, 1e-3);
  EXPECT_NEAR(area_[0], 0.529480, 1e-6);
  EXPECT_NEAR(area_[0], 500 * m.SKan_SotoLen / 1e6, 1e-12);
  EXPECT_NEAR(area_[1], area_[0], 1e-15);
  const std::vector<double> kei = Group(kei_, 1, 254);
  EXPECT_NEAR(Side_A_Drawn(kei, 500), m.SKan_SotoLen, 0.05);
  double soto = 0, uchi = 0;
  for (std::size_t k = 1; k <= 3; ++k) soto += Erubo_SotoEdge[k][1].length, uchi += Erubo_UchiEdge[k][1].length;
  EXPECT_NEAR(soto, m.SKan_SotoLen, 1e-9);
  EXPECT_NEAR(uchi, m.SKan_UchiLen, 1e-9);
  // No drop: one segment per edge, straight on (180 at both ends).
  EXPECT_EQ(Erubo_SotoEdge[1][2].dx, 0);
  EXPECT_EQ(Erubo_SotoEdge[1][1].Angle_S, 180);
  EXPECT_EQ(Erubo_SotoEdge[2][1].length, 0);
}

// A small S管_R plate with a straight of 100 at end 1 (entered 130 less the end's 30), none at end 2, one
// rib. W 300, offsets 100 over the run 300: RB1 = (300² + 100² - 2·300·100) / 400 = 100, θ = asin(300 /
// 500) = 36.8699° (sin 0.6, cos 0.8), RA1 = 300 / 0.75 + 100 - 100 = 400. Arc A1: chord (80, 240) about
// (400, 0); arc A2: chord (20, 60), centre (-80, 60) from its start. T = 100 + 2·400·0.6435 = 614.80: one
// rib at m = 307.40, on bend 1 of side A at φ = 207.40 / 400 rad; side B starts 100 + 207.40·(100 / 400).
TEST_F(SKan_Test, GoldenStreamsOfASmallFlatPlate) {
  Item("S管_R", 300, 300, 100, 100, 430);
  Entered_Sizes[28] = 130;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  TyokuSun_W1 = 30;
  Rib_Ari = -1;
  Develop(4, "skan_r_small");
  const double HS = HazeSiro_S, th = std::asin(0.6);
  const double LA1 = 400 * th, m_first = (100 + 2 * LA1) / 2, phi = (m_first - 100) / 400;
  const double ax = 400 - 400 * std::cos(phi), ay = 100 + 400 * std::sin(phi);
  const double bx = 400 - 100 * std::cos(phi), by = 100 + 100 * std::sin(phi);
  // Inner shape: side A (S1, arc A1, arc A2), end 2 with its empty box (T2 = 0: pen-up moves), side B
  // down (arc B2, arc B1, S1), end 1 with its box of 30 below.
  const std::vector<double> want_kei = {
      99, 4, HS, 0,  1, 0, 100, 3, 80, 240, 400, 0, 2, 20, 60, -80, 60,  // side A
      1, 300, 0, 20, -300, 0, 20, 0, 0, 20, 300, 0, 20, 0, 0,             // end 2
      3, -80, -240, -400, 0, 2, -20, -60, 80, -60, 1, 0, -100,           // side B
      1, -300, 0, 20, 300, 0, 1, 0, -30, 1, -300, 0, 1, 0, 30, 254};     // end 1
  const std::vector<double> kei = Group(kei_, 1, 254);
  ASSERT_EQ(kei.size(), want_kei.size());
  for (std::size_t i = 0; i < kei.size(); ++i) EXPECT_NEAR(kei[i], want_kei[i], 1e-3) << i;
  // Outline, on the seam line HS = 8 outside the plate: the straight of 100; the bends with their radii
  // grown (turn 3) or shrunk (turn 2) by 8, chords R·(1 - cos θ, sin θ) = R·(0.2, 0.6); the FG edges of
  // both ends over 300, standing the flange 15, stepping over the seam 8, standing the return 5. Every
  // corner uncut: straights at end 1, none at end 2 where the arcs meet the ends tangentially.
  Entries want_out = {99, 4, 0, 0, 1, 0, 100, 3, 408 * 0.2, 408 * 0.6, 408, 0, 2, 92 * 0.2, 92 * 0.6, -92 * 0.8, 92 * 0.6};
  FG_Edge(want_out, 1, 300, HS, HS, false, false, 3073);
  Put(want_out, {3, -408 * 0.2, -408 * 0.6, -408, 0, 2, -92 * 0.2, -92 * 0.6, 92 * 0.8, -92 * 0.6, 1, 0, -100});
  FG_Edge(want_out, -1, 300, HS, HS, false, false, 3073);
  want_out.push_back(253);
  const std::vector<double> out = Group(out_, 1, 253, 2);
  ASSERT_EQ(out.size(), want_out.size());
  // The arc entries are rebuilt from angles kept to 3 decimals.
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], want_out[i], 1e-3) << i;
  // Rib: from the group's start (HS, 0) a move to side A's point, a line across to side B's.
  const std::vector<double> want_rib = {99, 99, 4, HS, 0, 4, ax, ay, 10, bx - ax, by - ay, 253};
  const std::vector<double> rib = Group(rib_, 1, 253, 2);
  ASSERT_EQ(rib.size(), want_rib.size());
  for (std::size_t i = 0; i < rib.size(); ++i) EXPECT_NEAR(rib[i], want_rib[i], 1e-9) << i;
  // The rib is radial about bend 1's centre (400, 100).
  EXPECT_NEAR(std::atan2(ay - 100, 400 - ax), std::atan2(by - 100, 400 - bx), 1e-12);
  EXPECT_EQ(Group(ori_, 1, 253, 2), (std::vector<double>{99, 253}));
  // Area: the plan 300 wide along the centre line (100 + (400 + 100)·θ... by Pappus 300 × (100 + 2·250·θ))
  // plus the end box 300 × 30.
  EXPECT_NEAR(area_[0], (300 * (100 + 2 * 250 * th) + 300 * 30) / 1e6, 1e-9);
  EXPECT_NEAR(Walk_Plan(Group(kei_, 1, 254), 300, 300).area / 1e6, area_[0], 5e-6);
  EXPECT_NEAR(SKan_M.SKan_SotoLen + 30, TumaLong_SotoR, 1e-12);
}

// The flat S管_両角 plate: straights of 200 and 100 around diagonals 761.577 long; its polygon by hand is
// 500 × 1000 plus the 300 × 100 the offset corners shift: 0.53 m².
TEST_F(SKan_Test, FlatSquarePipe) {
  Item("S管_両角", 500, 500, 300, 300, 1000);
  Entered_Sizes[31] = 100, Entered_Sizes[32] = 200, Entered_Sizes[33] = 100, Entered_Sizes[34] = 200;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  Develop(4, "skan_ryokaku");
  EXPECT_NEAR(area_[0], 0.53, 1e-9);
  const double d = std::hypot(300, 700);
  // Inner shape: the corner straights and the diagonals of both sides.
  const std::vector<double> want = {99, 4, HazeSiro_S, 0, 1, 0, 200, 1, 300, 700, 1, 0, 100,
                                    1, 500, 0, 20, -500, 0, 20, 0, 0, 20, 500, 0, 20, 0, 0,
                                    1, 0, -200, 1, -300, -700, 1, 0, -100,
                                    1, -500, 0, 20, 500, 0, 20, 0, 0, 20, -500, 0, 20, 0, 0, 254};
  EXPECT_EQ(Group(kei_, 1, 254), want);
  // Outline on the seam line 8 outside the plate. Every corner of a straight with the diagonal is cut at
  // a slope (run 10 along the edge, from the seam line to the plate edge or back: 10·u ∓ 8·n, n the
  // edge's left normal); the corners at the ends are uncut, so the FG edges start and end on the seam line.
  const double HS = HazeSiro_S, ux = 300 / d, uy = 700 / d, nx = -uy, ny = ux;
  Entries want_out = {99, 4, 0, 0, 1, 0, 190, 4097, HS, 10,                                   // KA1 200
                      4097, 10 * ux + HS * nx, 10 * uy + HS * ny, 1, (d - 20) * ux, (d - 20) * uy,  // diagonal
                      4097, 10 * ux - HS * nx, 10 * uy - HS * ny, 4097, -HS, 10, 1, 0, 90};       // KA2 100
  FG_Edge(want_out, 1, 500, HS, HS, false, false, 3073);
  Put(want_out, {1, 0, -190, 4097, -HS, -10,                                                      // KB2 200
                 4097, -10 * ux - HS * nx, -10 * uy - HS * ny, 1, -(d - 20) * ux, -(d - 20) * uy,
                 4097, -10 * ux + HS * nx, -10 * uy + HS * ny, 4097, HS, -10, 1, 0, -90});       // KB1 100
  FG_Edge(want_out, -1, 500, HS, HS, false, false, 3073);
  want_out.push_back(253);
  const std::vector<double> out = Group(out_, 1, 253, 2);
  ASSERT_EQ(out.size(), want_out.size());
  // Turned edge moves are kept to 6 decimals.
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], want_out[i], 1e-6) << i;
  EXPECT_NEAR(SKan_M.SKan_SotoLen, 300 + d, 1e-9);
  EXPECT_NEAR(Erubo_SotoEdge[1][1].dy + Erubo_SotoEdge[2][1].dy + Erubo_SotoEdge[3][1].dy, 300 + d, 1e-9);
}

// Each variant flat, through the driver, with its pictures.
TEST_F(SKan_Test, EveryVariantDevelops) {
  struct Case {
    const char* shape;
    std::vector<std::pair<std::size_t, double>> slots;
  };
  const Case cases[] = {
      {"S管_R", {}},
      {"S管_R_中直", {{16, 200}, {18, 200}}},
      {"S管_内角", {{17, 200}, {19, 200}, {42, 90}, {44, 90}, {31, 400}, {32, 400}}},
      {"S管_両角", {{31, 100}, {32, 200}, {33, 100}, {34, 200}}},
      {"S管_ﾀｲｺ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Item(c.shape, 500, 500, 300, 300, 1000);
    for (const auto& [k, v] : c.slots) Entered_Sizes[k] = v;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Rib_Ari = -1;
    Develop(4, std::string("skan_") + std::to_string(&c - cases));
    // Sides as drawn as long as the side plates' long edges; the area as the shop measures the plan.
    for (int plate = 1; plate <= 2; ++plate) {
      SCOPED_TRACE(plate);
      const Plan_Walk w = Walk_Plan(Group(kei_, plate, 254), 500, 500);
      EXPECT_NEAR(w.side_a, SKan_M.SKan_SotoLen, 0.05);
      EXPECT_NEAR(w.side_b, SKan_M.SKan_UchiLen, 0.05);
      // The drawn arcs keep their angles to 3 decimals: the walk along them is within 20 mm² of the area.
      EXPECT_NEAR(w.area / 1e6, area_[static_cast<std::size_t>(plate - 1)], 2e-5);
    }
    if (std::string(c.shape) == "S管_ﾀｲｺ") {
      // The drum by the textbook: the parallelogram 500 × 1000 between the chords and the two segments
      // bulging out, R²/2·(θ - sin θ) each, R = (1000² + 300²) / 600, θ = 2·(90° - atan(1000 / 300)).
      const double R = 1090000.0 / 600, th = PI - 2 * std::atan(1000.0 / 300);
      EXPECT_NEAR(area_[0], (500 * 1000 + R * R * (th - std::sin(th))) / 1e6, 1e-9);
    }
    double soto = 0, uchi = 0;
    for (std::size_t k = 1; k <= 3; ++k) soto += Erubo_SotoEdge[k][1].dy, uchi += Erubo_UchiEdge[k][1].dy;
    EXPECT_NEAR(soto, SKan_M.SKan_SotoLen, 1e-9);
    EXPECT_NEAR(uchi, SKan_M.SKan_UchiLen, 1e-9);
  }
  // A dropping plate is laid out by triangles now (the dropped-plate tests check it): the run develops.
  Item("S管_両角", 500, 500, 300, 300, 1000);
  Drops(50, 0);
  Develop(4);
}

// With ears on the single seam (ﾐﾐ設定_S = 2) a bend or diagonal meeting an end without a straight is
// slope-cut there, and the FG edge stands on an eared step at that corner: every plate still closes and
// its FG tabs stand the flange 15 and the return 5 beyond both ends, y = -20 and 1000 + 20, so neither
// end's edge leaves the side after it out of line. 両角 with a corner straight of 0 at end 2 of side A.
TEST_F(SKan_Test, EarsOnTheSeamKeepEveryPlateClosed) {
  struct Case {
    const char* shape;
    std::vector<std::pair<std::size_t, double>> slots;
    std::string cut2s;  // the start cut of the end-2 edge
  };
  const Case cases[] = {
      {"S管_R", {}, N},  // the arcs meet the ends tangentially
      {"S管_内角", {{17, 200}, {19, 200}, {42, 90}, {44, 90}, {31, 400}, {32, 400}}, G},
      {"S管_両角", {{31, 100}, {32, 200}, {33, 0}, {34, 200}}, G},
      {"S管_ﾀｲｺ", {}, G},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Item(c.shape, 500, 500, 300, 300, 1000);
    for (const auto& [k, v] : c.slots) Entered_Sizes[k] = v;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Mimi_Set[1] = 2;
    Develop(4);
    EXPECT_EQ(SKan_M.Setu_CutKind_2S, c.cut2s);
    for (int plate = 1; plate <= 2; ++plate) {
      SCOPED_TRACE(plate);
      const std::vector<double> g = Group(out_, plate, 253, 2);
      const Contour_Walk w = Walk_Contour(g, 1);
      double lo = 0, hi = 0;
      for (const auto& [x, y] : w.points) lo = std::min(lo, y), hi = std::max(hi, y);
      // The arc entries keep their angles to 3 decimals: the end of a large bend lands within 0.02.
      EXPECT_NEAR(lo, -20, 0.02);
      EXPECT_NEAR(hi, 1020, 0.02);
    }
  }
}

// Short ends: a straight under 10 raises the flags of its end unless the ears have room (difference of
// at least 10 with the ear settings on); S管_R never raises them.
TEST_F(SKan_Test, ShortEndFlags) {
  struct Case {
    const char* shape;
    double s28;
    double fg;  // flange margin of end 1: the difference is 20 - fg
    int16_t mimi_s, mimi_w;
    int16_t want_s, want_w;
  };
  const Case cases[] = {
      {"S管_内角", 25, 8, 2, 3, 0, 0},   // straight 5, difference 12
      {"S管_内角", 25, 12, 2, 3, -1, -1},  // difference 8
      {"S管_内角", 25, 8, 1, 1, -1, -1},
      {"S管_内角", 30, 8, 1, 1, 0, 0},    // straight 10: not short
      {"S管_R", 25, 12, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + std::to_string(c.fg));
    Item(c.shape, 500, 500, 300, 300, 1000);
    Entered_Sizes[17] = Entered_Sizes[19] = 200;
    Entered_Sizes[42] = Entered_Sizes[44] = 90;
    Entered_Sizes[31] = Entered_Sizes[32] = 400;
    Entered_Sizes[28] = c.s28;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    TyokuSun_W1 = 20;
    FG_Siro[1].FG_W = c.fg;
    Mimi_Set[1] = c.mimi_s, Mimi_Set[2] = c.mimi_w;
    Corner_RightCut_S = Corner_RightCut_W = {0, 0, 0};
    Part_Next();
    int16_t flag = 0;
    double radius = 0;
    Tenkai_SKan(Part_View, flag, radius);
    EXPECT_EQ(Corner_RightCut_S[1], c.want_s);
    EXPECT_EQ(Corner_RightCut_W[1], c.want_w);
    EXPECT_EQ(Corner_RightCut_S[2], 0);
  }
}

// The edges of the side plates on a dropping plate: rises proportional to the run (adding up to the
// drop) or the whole drop on the sloped piece, and 180 - v where the slope meets a flat or an end, v the
// slope's angle atan(drop / run). Plate 1's edge drops by -D1, plate 2's by D2.
TEST_F(SKan_Test, SideEdgesFollowTheDrop) {
  SKan_Module& m = SKan_M;
  // S管_両角: flats of 100 around a slope 700 long; the drop 70 gives v = atan(70 / 700).
  Shape("S管_両角");
  const double v = 180 - Deg(std::atan(0.1));
  struct Case {
    double ka1, ka2;
    int plate;
    double drop;  // the slot's drop: plate 1's edge drops by its negative
    std::vector<std::pair<double, double>> want;  // start and end angle per segment
  };
  const Case cases[] = {
      {100, 100, 1, -70, {{180, 180}, {180, v}, {v, 180}}}, {100, 100, 1, 70, {{180, v}, {v, 180}, {180, 180}}},
      {100, 100, 2, 70, {{180, 180}, {v, 180}, {180, v}}},  {100, 100, 2, -70, {{v, 180}, {180, v}, {180, 180}}},
      {100, 0, 1, -70, {{180, 180}, {180, v}}},             {100, 0, 1, 70, {{180, v}, {v, 180}}},
      {100, 0, 2, 70, {{v, 180}, {180, 180}}},              {100, 0, 2, -70, {{180, v}, {v, 180}}},
      {0, 100, 1, -70, {{180, v}, {v, 180}}},               {0, 100, 1, 70, {{v, 180}, {180, 180}}},
      {0, 100, 2, 70, {{v, 180}, {v, 180}}},                {0, 100, 2, -70, {{180, v}, {180, 180}}},
      {0, 0, 1, -70, {{180, v}}},                           {0, 0, 1, 70, {{v, 180}}},
      {0, 0, 2, 70, {{v, 180}}},                            {0, 0, 2, -70, {{180, v}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ka1) + " " + std::to_string(c.ka2) + " plate " + std::to_string(c.plate) + " " +
                 std::to_string(c.drop));
    Tenchi_Top[0] = c.plate == 1 ? c.drop : 0;
    Tenchi_Bottom[0] = c.plate == 2 ? c.drop : 0;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    m.SKan_KakuA1 = c.ka1, m.SKan_KakuA2 = c.ka2, m.SKan_DiagA.Len = 700;
    m.SKan_SotoRun = 700;
    SKan_Drop_Angles(Part_View);
    Erubo_Edge_Clear(Erubo_SotoEdge);
    const int16_t n = SKan_Side_Edge(Part_View, true, c.plate);
    ASSERT_EQ(n, static_cast<int16_t>(c.want.size()));
    double rise = 0;
    for (std::size_t k = 0; k < c.want.size(); ++k) {
      const Erubo_Edge_Rec& e = Erubo_SotoEdge[k + 1][static_cast<std::size_t>(c.plate)];
      EXPECT_NEAR(e.Angle_S, c.want[k].first, 1e-9) << "segment " << k + 1;
      EXPECT_NEAR(e.Angle_E, c.want[k].second, 1e-9) << "segment " << k + 1;
      EXPECT_NEAR(e.length, std::hypot(e.dx, e.dy), 1e-12);
      rise += e.dx;
    }
    EXPECT_NEAR(rise, c.plate == 1 ? -c.drop : c.drop, 1e-12);
  }

  // S管_R_中直 with a straight at end 2 and no second arc on side A: two segments whose rises share the
  // drop by their runs (A1 + S1 + diagonal = 600, S2 = 200 of 800: 45 and 15 of 60); the outer plate takes
  // 180 - v at the end of segment 1 for a rising edge, the inner plate none.
  Shape("S管_R_中直");
  m = SKan_Module{};
  m.SKan_ArcA1.Len = 400, m.SKan_S1 = 0, m.SKan_DiagA.Len = 200, m.SKan_S2 = 200, m.SKan_SotoLen = 800;
  m.SKan_UchiLen = 800;
  Tenchi_Top[0] = 0, Tenchi_Bottom[0] = 60;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  SKan_Drop_Angles(Part_View);
  Erubo_Edge_Clear(Erubo_SotoEdge);
  ASSERT_EQ(SKan_Side_Edge(Part_View, true, 2), 2);
  EXPECT_NEAR(Erubo_SotoEdge[1][2].dx, 45, 1e-9);
  EXPECT_NEAR(Erubo_SotoEdge[2][2].dx, 15, 1e-9);
  EXPECT_NEAR(Erubo_SotoEdge[1][2].Angle_E, 180 - Deg(std::atan(60.0 / 600)), 1e-9);
  EXPECT_EQ(Erubo_SotoEdge[1][2].Angle_S, 180);
  Erubo_Edge_Clear(Erubo_UchiEdge);
  ASSERT_EQ(SKan_Side_Edge(Part_View, false, 2), 1);
  EXPECT_NEAR(Erubo_UchiEdge[1][2].dx, 60, 1e-12);
  EXPECT_EQ(Erubo_UchiEdge[1][2].Angle_E, 180);
  // No drop: flat, straight on.
  ASSERT_EQ(SKan_Side_Edge(Part_View, true, 1), 2);
  EXPECT_EQ(Erubo_SotoEdge[1][1].dx, 0);
  EXPECT_EQ(Erubo_SotoEdge[1][1].Angle_S, 180);
  EXPECT_EQ(Erubo_SotoEdge[1][1].Angle_E, 180);
}

// More than 15 ribs: a straight of 4000 at end 1 makes T = 4000 + 1350.416, 17 ribs, on the plates and
// on both side plates, flat and with plate 1 dropping 100.
TEST_F(SKan_Test, LongPipeCarriesAllItsRibs) {
  for (const double drop : {0.0, 100.0}) {
    SCOPED_TRACE(drop);
    Entered_Sizes[28] = 4000;
    Entered_Sizes[12] = 5000;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    // Dropping, plate 1 takes its 17 rib points from its developed sides.
    if (drop > 0) Drops(drop, 0);
    Rib_Ari = -1;
    Develop(4, drop == 0 ? "skan_r_long" : "skan_r_long_drop");
    const auto lines = [](const std::vector<double>& g) {
      int n = 0;
      for (std::size_t i = 0; i + 2 < g.size(); ++i)
        if (g[i] == 10) ++n, i += 2;
        else if (g[i] == 4) i += 2;
      return n;
    };
    for (int g = 1; g <= 4; ++g) {
      SCOPED_TRACE(g);
      EXPECT_EQ(lines(Group(rib_, g, 253, 2)), 17);
    }
  }
}


// ---- Dropping plates.

double Heron(double a, double b, double c) {
  const double s = (a + b + c) / 2;
  return std::sqrt(s * (s - a) * (s - b) * (s - c));
}
double Len(double x, double y) { return std::hypot(x, y); }

// The drawing-board constructions the hand-worked plates below are laid out with, kept apart from the
// development's own geometry.
struct Pt {
  double x = 0, y = 0;
};
// The apex of the triangle on the base P→Q with side r from P and side s from Q, on the left of P→Q: the
// foot of its height lies f = (|PQ|² + r² - s²) / (2|PQ|) along the base, the apex √(r² - f²) across it.
Pt Apex(Pt p, double r, Pt q, double s) {
  const double dx = q.x - p.x, dy = q.y - p.y, d = std::hypot(dx, dy);
  const double f = (d * d + r * r - s * s) / (2 * d), h = std::sqrt(r * r - f * f);
  return {p.x + (f * dx - h * dy) / d, p.y + (f * dy + h * dx) / d};
}
// The centre of the circle through three points, where the perpendicular bisectors of AB and AC meet.
Pt Circumcentre(Pt a, Pt b, Pt c) {
  const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
  const double d = 2 * (bx * cy - by * cx), b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  return {a.x + (cy * b2 - by * c2) / d, a.y + (bx * c2 - cx * b2) / d};
}
// The circular segment between an arc of radius r and its chord c (the arc under a half circle).
double Segment(double r, double c) {
  const double th = 2 * std::asin(c / (2 * r));
  return r * r / 2 * (th - std::sin(th));
}
// A plate's group entry by entry: codes exact, the arcs' chord and centre within 0.01, as the arc
// primitives keep their angles to 3 decimals (R·0.0005° is 0.003 at each end of the radii near 350 here),
// other moves to 1e-4 (the square steps at an arc's ends take its angles: HS·0.0005° is 7e-5).
void Expect_Stream(const std::vector<double>& got, const std::vector<double>& want, double arc_tol = 0.01) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size();) {
    const double code = want[i];
    EXPECT_EQ(got[i], code) << i;
    const std::size_t n = code == 99 || code == 253 || code == 254 ? 1 : code == 2 || code == 3 ? 5 : 3;
    const double tol = code == 2 || code == 3 ? arc_tol : 1e-4;
    for (std::size_t k = 1; k < n && i + k < want.size(); ++k) EXPECT_NEAR(got[i + k], want[i + k], tol) << i + k;
    i += n;
  }
}
// Shoelace area of a polygon given by its corners.
double Shoelace(const std::vector<Pt>& p) {
  double s = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Pt &a = p[i], &b = p[(i + 1) % p.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return std::fabs(s) / 2;
}
// The moves of an FG connection edge of width w whose two corners are cut square, in the edge's own frame
// (x along the edge, y outwards): out over the seam allowance HS, up the flange 15, back over the
// allowance, up the return 5, the run, and the same down at the far corner; then turned by `deg`.
void FG_Square_Edge(Entries& e, double w, double deg) {
  const double HS = HazeSiro_S, F = Shapes_F, K = Shapes_K, c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
  const double local[][3] = {{1, -HS, 0}, {1, 0, F}, {1, HS, 0},  {1, 0, K},   {3073, w, 0},
                             {1, 0, -K},  {1, HS, 0}, {1, 0, -F}, {1, -HS, 0}};
  for (const auto& m : local) Put(e, {m[0], m[1] * c - m[2] * s, m[1] * s + m[2] * c});
}
// A seam arc whose corners are cut square: out along the radius by HS, the arc on the seam line (radius
// R + HS, turn 3), back along the radius at its end. The centre and the end are given from the start.
void Square_Cut_Arc(Entries& e, Pt centre, Pt end) {
  const double HS = HazeSiro_S, r = Len(centre.x, centre.y);
  const Pt e1{-centre.x / r, -centre.y / r}, e2{(end.x - centre.x) / r, (end.y - centre.y) / r};
  Put(e, {1, HS * e1.x, HS * e1.y});
  Put(e, {3, (r + HS) * (e2.x - e1.x), (r + HS) * (e2.y - e1.y), -(r + HS) * e1.x, -(r + HS) * e1.y});
  Put(e, {1, -HS * e2.x, -HS * e2.y});
}
// The moves of an inner-shape group from its start, each (code, dx, dy) or for an arc (code, dx, dy, cx, cy).
struct Kei_Entry {
  double code, dx, dy, cx = 0, cy = 0;
};
std::vector<Kei_Entry> Kei_Entries(const std::vector<double>& g) {
  std::vector<Kei_Entry> e;
  for (std::size_t i = 4; i < g.size() && g[i] != 254;) {
    if (g[i] == 2 || g[i] == 3) {
      e.push_back({g[i], g[i + 1], g[i + 2], g[i + 3], g[i + 4]});
      i += 5;
    } else {
      e.push_back({g[i], g[i + 1], g[i + 2]});
      i += 3;
    }
  }
  return e;
}

// S管_両角 W 400 both ends, offsets 300 over 1000, corner straights C1-C4 100/200/100/200 (KB1 100, KA1
// 200, KA2 100, KB2 200), plate 1 dropping 150. By hand: the diagonals 761.577 in plan, so c1 = c3 =
// √(150² + 761.577²) = 776.209; the diagonal B1-A2 c2 = √(100² + 800² + 150²) = 820.061; the corner lines
// √(400² + 100²) = 412.311; the sums of angles at A2 give ψ = 0. Area: the end parts 400·(200 + 100)/2 =
// 60,000 each and the two triangles by Heron: 436,109.16 mm².
TEST_F(SKan_Test, DroppedSquarePlateByHand) {
  Double_Seam_Cut();
  Item("S管_両角", 400, 400, 300, 300, 1000);
  Entered_Sizes[31] = 100, Entered_Sizes[32] = 200, Entered_Sizes[33] = 100, Entered_Sizes[34] = 200;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  Drops(150, 0);
  Develop(4, "skan_ryokaku_drop");
  const double c1 = std::hypot(150, std::hypot(300, 700)), c2 = std::sqrt(100 * 100 + 800 * 800 + 150 * 150);
  const double L1 = std::hypot(400, 100);
  EXPECT_NEAR(c1, 776.209, 1e-3);
  EXPECT_NEAR(c2, 820.061, 1e-3);
  const double area = 2 * 60000 + Heron(L1, c2, c1) + Heron(c2, L1, c1);
  EXPECT_NEAR(area, 436109.16, 0.01);
  EXPECT_NEAR(area_[0] * 1e6, area, 1e-6);
  // Inner shape: KA1, P1, KA2, the end-2 line (ψ = 0: along x), its box, KB2, P2, KB1, end 1.
  const std::vector<Kei_Entry> k = Kei_Entries(Group(kei_, 1, 254));
  ASSERT_EQ(k.size(), 16u);
  const Kei_Entry &P1 = k[1], &P2 = k[9];
  EXPECT_NEAR(Len(P1.dx, P1.dy), c1, 1e-9);
  EXPECT_NEAR(Len(P2.dx, P2.dy), c1, 1e-9);
  // The diagonal B1-A2 and the corner line A2-B2 as laid: A1 (0, 200), B1 (400, 100).
  EXPECT_NEAR(Len(P1.dx - 400, 200 + P1.dy - 100), c2, 1e-9);
  // (P2 here is the move down side B: B2 = B1 - P2.)
  EXPECT_NEAR(Len(400 - P2.dx - P1.dx, 100 - P2.dy - 200 - P1.dy), L1, 1e-9);
  EXPECT_NEAR(k[3].dx, 400, 1e-9);  // ψ = 0
  EXPECT_NEAR(k[3].dy, 0, 1e-9);
  // Side A as long as the outer side plate's plate-1 edge, exactly.
  double soto = 0;
  for (std::size_t s = 1; s <= 3; ++s) soto += Erubo_SotoEdge[s][1].length;
  EXPECT_NEAR(200 + c1 + 100, soto, 1e-9);
  // Folds: the corner line A1-B1 (30000 → 20), the diagonal (20000 → 10), the corner line A2-B2.
  const std::vector<double> f = Group(ori_, 1, 253, 2);
  ASSERT_EQ(f.size(), 18u);
  const std::vector<double> head = {99, 99, 4, HazeSiro_S, 0, 4, 0, 200, 20, 400, -100, 10};
  EXPECT_EQ(std::vector<double>(f.begin(), f.begin() + 12), head);
  EXPECT_NEAR(f[12], P1.dx - 400, 1e-9);
  EXPECT_NEAR(f[13], P1.dy + 100, 1e-9);
  EXPECT_EQ(f[14], 20);
  EXPECT_NEAR(Len(f[15], f[16]), L1, 1e-9);
  EXPECT_EQ(Group(rib_, 1, 253, 2), (std::vector<double>{99, 253}));

  // W2 300 (F2 400), C3 150, C4 120: the triangles leave ψ = 0.389°, and the area as drawn, the end-2
  // edge tilted with its part, is 368,404.3 mm² (the untilted (W2, 0) would give 367,280.8).
  Item("S管_両角", 400, 300, 300, 400, 1000);
  Entered_Sizes[31] = 100, Entered_Sizes[32] = 200, Entered_Sizes[33] = 150, Entered_Sizes[34] = 120;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  Drops(0, 150);
  Develop(4);
  const std::vector<Kei_Entry> k2 = Kei_Entries(Group(kei_, 2, 254));
  EXPECT_NEAR(Deg(std::atan2(-k2[3].dy, k2[3].dx)), 0.389, 5e-4);
  EXPECT_NEAR(area_[1] * 1e6, 368404.3, 0.05);
}

// S管_両角 W 400 both ends, offsets 300 over 1000, the top dropping or rising 150, where a corner straight
// at end 1 lies within the end's straight (no flat lead there): that side plate's long edge leaves end 1 on
// the slope, the diagonal's true length √(300² + (L − leads)² + 150²), and its seam strip still has to
// come back onto the plate's start. Inner side (C1 within an end straight of 20) and outer side (C2 0).
TEST_F(SKan_Test, SquareSidePlateSlopingFromItsEndCloses) {
  struct Case {
    const char* what;
    double c1, c2, t1, top, bottom = 0;
  };
  const Case cases[] = {
      {"inner, C1 within the straight, top falls", 15, 200, 20, 150},
      {"inner, C1 within the straight, top rises", 15, 200, 20, -150},
      {"outer, C2 0, top falls", 100, 0, 0, 150},
      {"outer, C2 0, top rises", 100, 0, 0, -150},
      {"inner, C1 within the straight, bottom rises", 15, 200, 20, 0, 150},
      {"outer, C2 0, bottom falls", 100, 0, 0, 0, -150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Double_Seam_Cut();
    TyokuSun_W1 = c.t1;
    Item("S管_両角", 400, 400, 300, 300, 1000);
    Entered_Sizes[31] = c.c1, Entered_Sizes[32] = c.c2, Entered_Sizes[33] = 100, Entered_Sizes[34] = 200;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Drops(c.top, c.bottom);
    Develop(4);
    const bool inner = c.c1 <= c.t1;
    const std::size_t edge = c.top != 0 ? 1 : 2;
    const Erubo_Edge_Table& t = inner ? Erubo_UchiEdge : Erubo_SotoEdge;
    // The run between the leads: L1 less the end straight, less the lead at end 2 (inner C4 200, outer
    // C3 100); no lead at end 1.
    const double run = 1000 - c.t1 - (inner ? 200 : 100);
    EXPECT_NEAR(t[1][edge].length, std::sqrt(300.0 * 300 + run * run + 150.0 * 150), 1e-6);
  }
}

// S管_ﾀｲｺ W 500, offsets 300 over 1000, dropping 120 on plate 1, then on plate 2: the ends, the middles of
// both arcs and the eight triangle sides between them as true lengths from the plan and the heights the
// slopes give; both developed arcs through their three points; the area of the two triangles by Heron
// and the two segments.
TEST_F(SKan_Test, DroppedDrumPlateByShopChecks) {
  Double_Seam_Cut();
  for (const int plate : {1, 2}) {
    SCOPED_TRACE(plate);
    const auto P = static_cast<std::size_t>(plate);
    Item("S管_ﾀｲｺ", 500, 500, 300, 300, 1000);
    Drops(plate == 1 ? 120 : 0, plate == 2 ? 120 : 0);
    Develop(4, "skan_taiko_drop_" + std::to_string(plate));
    const SKan_Module& m = SKan_M;
    const SKan_DrumDevRec& d = m.SKan_DrumDev;
    // The plan, by hand: the drum arcs of radius (1000² + 300²) / 600 through (0, 0), (300, 1000) and
    // (500, 0), (800, 1000); the middles at half the arc; the heights by the slope over half of each arc.
    const double R = 1090000.0 / 600, th = PI - 2 * std::atan(1000.0 / 300), half = R * th / 2;
    const double angA = plate == 1 ? m.SKan_DropAngA1 : m.SKan_DropAngA2;
    const double angB = plate == 1 ? m.SKan_DropAngB1 : m.SKan_DropAngB2;
    const double hA = half * std::tan(Rad(90) - Rad(angA)), hB = half * std::tan(Rad(90) - Rad(angB));
    EXPECT_NEAR(hA, 60, 1e-9);
    const double Amx = R - R * std::cos(th / 2), Amy = R * std::sin(th / 2), Bmx = 800 - Amx, Bmy = 1000 - Amy;
    const auto t3 = [](double dx, double dy, double dz) { return std::sqrt(dx * dx + dy * dy + dz * dz); };
    const double a1 = t3(Amx, Amy, hA), b1 = t3(Amx - 500, Amy, hA), a2 = t3(300 - Amx, 1000 - Amy, 120 - hA);
    const double b2 = t3(-200, 1000, 120), a3 = t3(Bmx - 300, Bmy - 1000, 120 - hB), b3 = t3(Bmx - 500, Bmy, hB);
    const double a4 = 500, b4 = t3(800 - Bmx, 1000 - Bmy, 120 - hB);
    const auto dist = [](vb::Point2 p, double x, double y) { return std::hypot(p.x - x, p.y - y); };
    EXPECT_NEAR(dist(d.Am, 0, 0), a1, 1e-6);
    EXPECT_NEAR(dist(d.Am, 500, 0), b1, 1e-6);
    EXPECT_NEAR(dist(d.Ae, d.Am.x, d.Am.y), a2, 1e-6);
    EXPECT_NEAR(dist(d.Ae, 500, 0), b2, 1e-6);
    EXPECT_NEAR(dist(d.Bm, d.Ae.x, d.Ae.y), a3, 1e-6);
    EXPECT_NEAR(dist(d.Bm, 500, 0), b3, 1e-6);
    EXPECT_NEAR(dist(d.Be, d.Ae.x, d.Ae.y), a4, 1e-6);
    EXPECT_NEAR(dist(d.Be, d.Bm.x, d.Bm.y), b4, 1e-6);
    // The developed sides: arcs through their three points (centre equally far from each), as long as the
    // side plates' edges within 1 mm (the arcs are rebuilt through their chords).
    const double cax = d.CXa, cay = -d.CYa, cbx = d.Be.x + d.CXb, cby = d.Be.y - d.CYb;
    EXPECT_NEAR(d.Ra, Len(cax, cay), 1e-6);
    EXPECT_NEAR(d.Ra, Len(cax - d.Am.x, cay - d.Am.y), 1e-6);
    EXPECT_NEAR(d.Ra, Len(cax - d.Ae.x, cay - d.Ae.y), 1e-6);
    EXPECT_NEAR(d.Rb, Len(cbx - d.Bm.x, cby - d.Bm.y), 1e-6);
    EXPECT_NEAR(d.Rb, Len(cbx - 500, cby), 1e-6);
    const double thA = 2 * std::asin(Len(d.Ae.x, d.Ae.y) / (2 * d.Ra));
    const double thB = 2 * std::asin(Len(d.Be.x - 500, d.Be.y) / (2 * d.Rb));
    EXPECT_NEAR(d.Ra * thA, Erubo_SotoEdge[1][P].length, 1.0);
    EXPECT_NEAR(d.Rb * thB, Erubo_UchiEdge[1][P].length, 1.0);
    // The lines draw those arcs, their angles kept to 3 decimals: R·0.001° = 0.03 on a radius of 1840.
    const std::vector<Kei_Entry> k = Kei_Entries(Group(kei_, plate, 254));
    ASSERT_EQ(k.size(), 12u);
    EXPECT_NEAR(k[0].dx, d.Ae.x, 0.03);
    EXPECT_NEAR(k[0].dy, d.Ae.y, 0.03);
    // The end-2 edge as wide as the plate there: both ends at the full drop.
    EXPECT_NEAR(Len(k[1].dx, k[1].dy), 500, 1e-6);
    const double quad = Heron(Len(d.Ae.x, d.Ae.y), b2, 500) + Heron(a4, b2, dist(d.Be, 500, 0));
    const double segs = d.Ra * d.Ra / 2 * (thA - std::sin(thA)) + d.Rb * d.Rb / 2 * (thB - std::sin(thB));
    EXPECT_NEAR(area_[P - 1] * 1e6, quad + segs, 1e-3);
    EXPECT_EQ(Group(rib_, plate, 253, 2), (std::vector<double>{99, 253}));
    EXPECT_EQ(Group(ori_, plate, 253, 2), (std::vector<double>{99, 253}));
  }
}

// Drum plates whose two sides have different radii near 700 (W2 = W1 + F1 - F2), flat and dropping: every
// arc ends on the point it was laid out to, so each cutting contour comes back onto its start. The flat
// plate closes to the last bits; a dropping plate's tilted end-2 edge is turned on the connection edge's
// grid of 0.000001, which is all it may miss by.
TEST_F(SKan_Test, DrumPlatesOfUnequalRadiiNear700CloseExactly) {
  Double_Seam_Cut();
  struct Case {
    double f1, f2, ra;  // offsets of side B and side A, side A's radius
    double d1, d2;
  };
  const Case cases[] = {
      {250, 300, 670, 0, 0},   {250, 300, 670, 60, 0},  {370, 300, 700, 0, -45},
      {350, 400, 712, 60, -45}, {150, 200, 705, 30, 0},  {270, 200, 688, 0, 0},
  };
  for (const Case& c : cases) {
    const double L = std::sqrt(2 * c.ra * c.f2 - c.f2 * c.f2);  // the arc (L² + F²) / 2F of radius ra
    SCOPED_TRACE(::testing::Message() << "F1 " << c.f1 << " F2 " << c.f2 << " R " << c.ra << " drops " << c.d1
                                    << ", " << c.d2);
    Item("S管_ﾀｲｺ", 500, 500 + c.f1 - c.f2, c.f1, c.f2, L);
    Drops(c.d1, c.d2);
    Develop(4);
    EXPECT_NEAR(SKan_M.SKan_ArcA1.R, c.ra, 1e-9);
    const double rb = (L * L + c.f1 * c.f1) / (2 * c.f1);
    EXPECT_NEAR(SKan_M.SKan_ArcB2.R, rb, 1e-9);
    for (int plate = 1; plate <= 2; ++plate) {
      SCOPED_TRACE(plate);
      const std::vector<double> g = Group(out_, plate, 253, 2);
      const Contour_Walk w = Walk_Contour(g, 1);
      const bool drops = (plate == 1 ? c.d1 : c.d2) != 0;
      EXPECT_LT(Dist(w.points.front(), w.points.back()), drops ? 1e-6 : 1e-9);
      // The plate's lines draw side A's arc from end 1 onto its end point as laid out: the plan point (F2,
      // L) on a flat plate, the developed point on a dropping one (the last one laid out is kept).
      if (drops && plate == 1 && c.d2 != 0) continue;
      const std::vector<Kei_Entry> k = Kei_Entries(Group(kei_, plate, 254));
      ASSERT_FALSE(k.empty());
      const double ex = drops ? SKan_M.SKan_DrumDev.Ae.x : c.f2, ey = drops ? SKan_M.SKan_DrumDev.Ae.y : L;
      EXPECT_NEAR(k[0].dx, ex, 1e-9);
      EXPECT_NEAR(k[0].dy, ey, 1e-9);
    }
  }
}

// A drum plate worked out by hand: W1 200 at end 1, W2 120 at end 2, side A offset F2 = 180 and side B
// F1 = 100 over the run L = 240 (290 less the ends' straights 30 and 20), plate 1 dropping 50.
// Plan: side A is the arc from (0, 0) tangent to the run through (180, 240): R = (240² + 180²) / 360 =
// 250, half its angle with tan 180 / 240 (sin 0.6, cos 0.8), so its middle is (250 - 200, 150) = (50,
// 150). Side B runs from (200, 0) to (300, 240), tangent to the run at its end: R = (240² + 100²) / 200 =
// 338, half angle with tan 100 / 240 (sin 5/13, cos 12/13), middle (300 - 338 + 312, 240 - 130) = (274,
// 110). Heights: the ends at 0 and 50, each middle half an arc down its slope: 25.
// True lengths: a1 = √(50² + 150² + 25²) = √25,625, b1 = √(150² + 150² + 25²) = √45,625, a2 = √(130² +
// 90² + 25²) = √25,625, b2 = √(20² + 240² + 50²) = √60,500, a3 = √(94² + 130² + 25²) = √26,361, b3 =
// √(74² + 110² + 25²) = √18,201, a4 = 120 (both ends at 50), b4 = √(26² + 130² + 25²) = √18,201.
// The first triangle puts Am' (40,000 + 25,625 - 45,625) / 400 = 50 along end 1 and √(25,625 - 50²) =
// √23,125 up; the others are laid by the same construction, each on the left of its base.
TEST_F(SKan_Test, GoldenStreamsOfADroppedDrumPlate) {
  Double_Seam_Cut();
  Item("S管_ﾀｲｺ", 200, 120, 100, 180, 290);
  TyokuSun_W1 = 30, TyokuSun_W2 = 20;
  Drops(50, 0);
  Develop(4, "skan_taiko_drop_small");
  const double W1 = 200, W2 = 120, T1 = 30, T2 = 20;
  // Plan runs across and along between the points, and the height between them.
  const auto t3 = [](double dx, double dy, double dz) { return std::sqrt(dx * dx + dy * dy + dz * dz); };
  const double a1 = t3(50, 150, 25), b1 = t3(150, 150, 25), a2 = t3(130, 90, 25), b2 = t3(20, 240, 50);
  const double a3 = t3(94, 130, 25), b3 = t3(74, 110, 25), a4 = t3(120, 0, 0), b4 = t3(26, 130, 25);
  const SKan_DrumDevRec& d = SKan_M.SKan_DrumDev;
  const double got_lengths[] = {d.a1, d.b1, d.a2, d.b2, d.a3, d.b3, d.a4, d.b4};
  const double want_lengths[] = {a1, b1, a2, b2, a3, b3, a4, b4};
  for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(got_lengths[i], want_lengths[i], 1e-9) << i;
  const Pt A0{0, 0}, B0{W1, 0};
  const Pt Am = Apex(A0, a1, B0, b1);
  EXPECT_NEAR(Am.x, 50, 1e-9);
  EXPECT_NEAR(Am.y, std::sqrt(23125.0), 1e-9);
  const Pt Ae = Apex(Am, a2, B0, b2), Bm = Apex(Ae, a3, B0, b3), Be = Apex(Ae, a4, Bm, b4);
  for (const auto& [got, want] : {std::pair{d.Am, Am}, {d.Ae, Ae}, {d.Bm, Bm}, {d.Be, Be}}) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
  }
  // The developed sides: the circles through (0, 0), Am', Ae' and through Be', Bm', (200, 0).
  const Pt CA = Circumcentre(A0, Am, Ae), CB = Circumcentre(Be, Bm, B0);
  const double Ra = Len(CA.x, CA.y), Rb = Len(CB.x - Be.x, CB.y - Be.y);
  EXPECT_NEAR(d.Ra, Ra, 1e-9);
  EXPECT_NEAR(d.Rb, Rb, 1e-9);
  EXPECT_NEAR(d.CXa, CA.x, 1e-9);
  EXPECT_NEAR(d.CYa, -CA.y, 1e-9);
  EXPECT_NEAR(d.CXb, CB.x - Be.x, 1e-9);
  EXPECT_NEAR(d.CYb, Be.y - CB.y, 1e-9);
  // End 2 across the developed ends, 120 long (both at the full drop), turned by φ2; its box T2 deep
  // square to it.
  const Pt E2{Be.x - Ae.x, Be.y - Ae.y};
  const double phi2 = Deg(std::atan(E2.y / E2.x)), n2x = -T2 * std::sin(Rad(phi2)), n2y = T2 * std::cos(Rad(phi2));
  EXPECT_NEAR(Len(E2.x, E2.y), W2, 1e-9);

  // Outline: every corner of the plate cut square (drop on the plate, ears off): arc A with its seam,
  // the FG edge of end 2 turned by φ2, arc B from Be' down to (200, 0), the FG edge of end 1 right to left.
  Entries want_out = {99, 4, 0, 0};
  Square_Cut_Arc(want_out, CA, Ae);
  FG_Square_Edge(want_out, W2, phi2);
  Square_Cut_Arc(want_out, {CB.x - Be.x, CB.y - Be.y}, {B0.x - Be.x, B0.y - Be.y});
  FG_Square_Edge(want_out, W1, 180);
  want_out.push_back(253);
  const std::vector<double> out = Group(out_, 1, 253, 2);
  Expect_Stream(out, want_out);

  // Inner shape: arc A, the end-2 line and its box T2 deep, arc B, end 1 and its box of 30 below.
  const std::vector<double> want_kei = {
      99, 4, 0, 0, 3, Ae.x, Ae.y, CA.x, CA.y,                                            // arc A
      1, E2.x, E2.y, 20, -E2.x, -E2.y, 1, n2x, n2y, 1, E2.x, E2.y, 1, -n2x, -n2y,       // end 2
      3, B0.x - Be.x, B0.y - Be.y, CB.x - Be.x, CB.y - Be.y,                             // arc B
      1, -W1, 0, 20, W1, 0, 1, 0, -T1, 1, -W1, 0, 1, 0, T1, 254};                        // end 1
  Expect_Stream(Group(kei_, 1, 254), want_kei);
  EXPECT_EQ(Group(rib_, 1, 253, 2), (std::vector<double>{99, 253}));
  EXPECT_EQ(Group(ori_, 1, 253, 2), (std::vector<double>{99, 253}));

  // Area: the two triangles over the diagonal B0-Ae' by Heron (sides known by hand: b2 and a4), both arcs'
  // segments bulging outwards, the end boxes 200 × 30 and 120 × 20.
  const double tri = Heron(Len(Ae.x, Ae.y), b2, W1) + Heron(a4, b2, Len(Be.x - W1, Be.y));
  const double segs = Segment(Ra, Len(Ae.x, Ae.y)) + Segment(Rb, Len(Be.x - W1, Be.y));
  EXPECT_NEAR(area_[0] * 1e6, tri + segs + W1 * T1 + W2 * T2, 1e-6);
}

// Dropping plates with arcs: S管_R with a straight of 200 at end 1 and none at end 2 dropping 150 on
// plate 1, S管_R without straights dropping 80 on plate 2, and S管_R_中直 with straights at both ends and
// its diagonals dropping 100 on plate 2. Each developed side and cross chord is its true length
// √(plan² + rise²), the rises shared along each side by its length; each side as long as its side plate's
// edge within 1 mm; the area the triangles' Heron areas with the arc segments (outer ones added, inner ones
// taken off).
TEST_F(SKan_Test, DroppedRadiusedPlatesByShopChecks) {
  Double_Seam_Cut();
  struct Case {
    const char* shape;
    std::vector<std::pair<std::size_t, double>> slots;
    int plate;
    double drop;
  };
  const Case cases[] = {
      {"S管_R", {{28, 200}, {12, 1200}}, 1, 150},
      {"S管_R", {}, 2, 80},
      {"S管_R_中直", {{16, 200}, {18, 200}, {28, 100}, {29, 150}, {12, 1250}}, 2, -100},
      // Inner corners: side A's arc after its own straight and a square corner before end 2, side B's
      // square corner after end 1 and its arc before its own straight; with and without end straights.
      {"S管_内角", {{17, 200}, {19, 200}, {42, 90}, {44, 90}, {31, 400}, {32, 400}}, 2, 60},
      {"S管_内角", {{17, 200}, {19, 200}, {42, 90}, {44, 90}, {31, 400}, {32, 400}, {28, 100}, {29, 150}, {12, 1250}},
       1, -100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Item(c.shape, 500, 500, 300, 300, 1000);
    for (const auto& [k, v] : c.slots) Entered_Sizes[k] = v;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Drops(c.plate == 1 ? c.drop : 0, c.plate == 2 ? c.drop : 0);
    Rib_Ari = -1;
    Develop(4, std::string("skan_drop_") + std::to_string(&c - cases));
    const SKan_Module& m = SKan_M;
    const int nA = m.SKan_PathCntA, nB = m.SKan_PathCntB;
    ASSERT_EQ(nA, nB);
    const auto& PA = m.SKan_PathA;
    const auto& PB = m.SKan_PathB;
    const auto& A = m.SKan_DevA;
    const auto& B = m.SKan_DevB;
    const double D = std::fabs(c.drop);
    // Heights: each vertex at the share of the drop its length along the side has reached.
    const auto h = [&](const std::array<SKan_PathSeg, 7>& P, int k, double len) {
      return D * P[static_cast<std::size_t>(k)].SegSum / len;
    };
    const double lenA = PA[static_cast<std::size_t>(nA)].SegSum, lenB = PB[static_cast<std::size_t>(nB)].SegSum;
    const auto dev = [](const SKan_DevPt& p, const SKan_DevPt& q) { return std::hypot(p.X - q.X, p.Y - q.Y); };
    const auto plan = [](const SKan_PathSeg& p, const SKan_PathSeg& q) { return std::hypot(p.X - q.X, p.Y - q.Y); };
    double heron = 0;
    for (int k = 2; k <= nA; ++k) {
      SCOPED_TRACE(k);
      const auto K = static_cast<std::size_t>(k);
      const double rA = h(PA, k, lenA) - h(PA, k - 1, lenA), rB = h(PB, k, lenB) - h(PB, k - 1, lenB);
      EXPECT_NEAR(dev(A[K], A[K - 1]), std::hypot(plan(PA[K], PA[K - 1]), rA), 1e-6);
      EXPECT_NEAR(dev(B[K], B[K - 1]), std::hypot(plan(PB[K], PB[K - 1]), rB), 1e-6);
      const double cA = std::hypot(plan(PA[K], PB[K - 1]), h(PA, k, lenA) - h(PB, k - 1, lenB));
      const double cB = std::hypot(plan(PB[K], PA[K]), h(PB, k, lenB) - h(PA, k, lenA));
      EXPECT_NEAR(dev(A[K], B[K - 1]), cA, 1e-6);
      EXPECT_NEAR(dev(B[K], A[K]), cB, 1e-6);
      heron += Heron(dev(A[K - 1], A[K]), cA, dev(A[K - 1], B[K - 1])) + Heron(cA, dev(B[K - 1], B[K]), cB);
    }
    // The end-2 edge as wide as the plate: both ends at the full drop.
    EXPECT_NEAR(dev(A[static_cast<std::size_t>(nA)], B[static_cast<std::size_t>(nB)]), 500, 1e-6);
    double soto = 0, uchi = 0;
    for (std::size_t s = 1; s <= 3; ++s) {
      soto += Erubo_SotoEdge[s][static_cast<std::size_t>(c.plate)].length;
      uchi += Erubo_UchiEdge[s][static_cast<std::size_t>(c.plate)].length;
    }
    EXPECT_NEAR(A[static_cast<std::size_t>(nA)].SegSum, soto, 1.0);
    EXPECT_NEAR(B[static_cast<std::size_t>(nB)].SegSum, uchi, 1.0);
    // Segments of the four developed arcs by the textbook, from their radii and chords.
    const auto seg = [](const SKan_DevPt& v) {
      const double th = 2 * std::asin(std::hypot(v.ChX, v.ChY) / (2 * v.R));
      return v.R * v.R / 2 * (th - std::sin(th));
    };
    // Side A's first bend and side B's last bulge out of the chords' polygon, the other two (where they
    // are arcs, not square corners) into it.
    double segs = 0;
    bool firstA = true;
    for (int k = 2; k <= nA; ++k) {
      if (PA[static_cast<std::size_t>(k)].R > 0) segs += (firstA ? 1 : -1) * seg(A[static_cast<std::size_t>(k)]);
      if (PA[static_cast<std::size_t>(k)].R > 0) firstA = false;
    }
    bool lastB = true;
    for (int k = nB; k >= 2; --k) {
      if (PB[static_cast<std::size_t>(k)].R > 0) segs += (lastB ? 1 : -1) * seg(B[static_cast<std::size_t>(k)]);
      if (PB[static_cast<std::size_t>(k)].R > 0) lastB = false;
    }
    if (std::string(c.shape) == "S管_内角") {
      // One arc a side: A's after its straight of 200, B's before its own, and nA = nB.
      EXPECT_EQ(PA[2].R, 0);
      EXPECT_EQ(PA[3].R, 200);
      EXPECT_EQ(PB[static_cast<std::size_t>(nB) - 1].R, 200);
      EXPECT_NEAR(PA[static_cast<std::size_t>(nA)].X, 300, 1e-9);
      EXPECT_NEAR(PB[static_cast<std::size_t>(nB)].X, 800, 1e-9);
      // Side A's straight at end 1 has no corner cut: the outline starts on its seam line, the plate's
      // lines one allowance inside it.
      EXPECT_EQ(m.Setu_CutKind_1E, N);
      const std::vector<double> kei = Group(kei_, c.plate, 254);
      EXPECT_EQ(std::vector<double>(kei.begin(), kei.begin() + 4), (std::vector<double>{99, 4, HazeSiro_S, 0}));
    }
    const double boxes = 500 * (m.Piece_TyokuSun1 + m.Piece_TyokuSun2);
    EXPECT_NEAR(area_[static_cast<std::size_t>(c.plate - 1)] * 1e6, heron + segs + boxes, 1e-3);
    // The ribs run from side A to side B of the developed plate.
    const std::vector<double> rib = Group(rib_, c.plate, 253, 2);
    EXPECT_EQ(std::vector<double>(rib.begin(), rib.begin() + 5), (std::vector<double>{99, 99, 4, 0, 0}));
  }
}


// A dropping S管_内角 checked against its plate in space, built here from the sizes alone: W 500, offsets 300
// over 1000, bends of R 200 at 90° with corner straights of 400, no end straights. Side A rises from (0, 0)
// up the straight of 400 - 200·tan 45° = 200, round the arc about (200, 200) and along its tangent to the
// square corner at (300, 1000); side B is the same path turned half round about the plate's middle (400,
// 500). Each side falls evenly along its length by the drop. Every edge the layout lays flat (the straights,
// the arcs' chords, the diagonals of its triangles) is as long as the edge it stands for in space, the end-2
// edge is 500 across, and each outline comes back onto its start.
TEST_F(SKan_Test, DroppingInnerCornerPlateAgainstItsPlateInSpace) {
  Double_Seam_Cut();
  for (const double drop : {60.0, -100.0}) {
    SCOPED_TRACE(drop);
    Item("S管_内角", 500, 500, 300, 300, 1000);
    for (const auto& [k, v] : std::vector<std::pair<std::size_t, double>>{
             {17, 200}, {19, 200}, {42, 90}, {44, 90}, {31, 400}, {32, 400}}) {
      Entered_Sizes[k] = v;
    }
    Drops(0, drop);
    Develop(4);
    // Side A in plan: the tangent point T from the corner P to the circle about C, on the side the arc
    // reaches turning clockwise from its start (-200, 0) about C.
    const double r = 200, Cx = 200, Cy = 200, Px = 300, Py = 1000;
    const double d = std::hypot(Px - Cx, Py - Cy), psi = std::atan2(Py - Cy, Px - Cx), beta = std::acos(r / d);
    const double phi = psi + beta;  // angle of T about C: the arc sweeps from 180° down to it
    const double Tx = Cx + r * std::cos(phi), Ty = Cy + r * std::sin(phi);
    ASSERT_GT((Px - Tx) * std::sin(phi) - (Py - Ty) * std::cos(phi), 0);  // the tangent runs on towards P
    const double sweep = PI - phi, tan_len = std::sqrt(d * d - r * r);
    const double side = 200 + r * sweep + tan_len;
    struct P3 {
      double x, y, s;  // plan point and length along its side from end 1
    };
    const P3 A[] = {{0, 0, 0}, {0, 200, 200}, {Tx, Ty, 200 + r * sweep}, {Px, Py, side}};
    // Side B from end 1: the half-turn image of side A read backwards.
    P3 B[4];
    for (int k = 0; k < 4; ++k) B[k] = {800 - A[3 - k].x, 1000 - A[3 - k].y, side - A[3 - k].s};
    const double D = std::fabs(drop);
    const auto space = [&](const P3& p, const P3& q) {
      return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) +
                       std::pow(D * (p.s - q.s) / side, 2));
    };
    const SKan_Module& m = SKan_M;
    ASSERT_EQ(m.SKan_PathCntA, 4);
    ASSERT_EQ(m.SKan_PathCntB, 4);
    const auto flat = [](const SKan_DevPt& p, const SKan_DevPt& q) { return std::hypot(p.X - q.X, p.Y - q.Y); };
    const auto& dA = m.SKan_DevA;
    const auto& dB = m.SKan_DevB;
    for (std::size_t k = 2; k <= 4; ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(flat(dA[k], dA[k - 1]), space(A[k - 1], A[k - 2]), 1e-6);  // side A's piece k
      EXPECT_NEAR(flat(dB[k], dB[k - 1]), space(B[k - 1], B[k - 2]), 1e-6);  // side B's piece k
      EXPECT_NEAR(flat(dA[k], dB[k - 1]), space(A[k - 1], B[k - 2]), 1e-6);  // the triangles' diagonals
      EXPECT_NEAR(flat(dB[k], dA[k]), space(B[k - 1], A[k - 1]), 1e-6);
    }
    // The seam edges carry their true lengths: the straights of side A and side B, each its own length
    // raised by its share of the drop.
    EXPECT_NEAR(dA[2].Side, std::hypot(200, D * 200 / side), 1e-9);
    EXPECT_NEAR(dA[4].Side, std::hypot(tan_len, D * tan_len / side), 1e-9);
    EXPECT_NEAR(dB[2].Side, std::hypot(tan_len, D * tan_len / side), 1e-9);
    EXPECT_NEAR(dB[4].Side, std::hypot(200, D * 200 / side), 1e-9);
    // The developed arc is as long as the side plate's edge over it, the helix in space: √((R·θ)² + rise²);
    // side B's arc the same by the half turn.
    EXPECT_NEAR(dA[3].ArcLen, std::hypot(r * sweep, D * r * sweep / side), 1e-9);
    EXPECT_NEAR(dB[3].ArcLen, std::hypot(r * sweep, D * r * sweep / side), 1e-9);
    EXPECT_NEAR(flat(dA[4], dB[4]), 500, 1e-6);
    for (int plate = 1; plate <= 2; ++plate) {
      const Contour_Walk w = Walk_Contour(Group(out_, plate, 253, 2), 1);
      EXPECT_LT(Dist(w.points.front(), w.points.back()), 1e-9) << "plate " << plate;
    }
  }
}

// S管_R_中直 without straights and with R1 = R3 = 0, dropping 60 on plate 2: each side turns once by an arc
// of R + W = 500 and once at a square corner, joined by a tangent straight T, both turning by θ with
// 500(1 - cos θ) + T sin θ = 300 and 500 sin θ + T cos θ = 1000. Side A runs from (0, 0) round the arc
// about (500, 0) and along T to its corner (300, 1000); side B is its half-turn image. The drop rises along
// each side in proportion to its length. The dropping plate is laid out like the inner-cornered pipe's.
TEST_F(SKan_Test, DroppingMiddleStraightPipeWithoutInnerRadiiAgainstItsPlateInSpace) {
  Double_Seam_Cut();
  for (const double drop : {60.0, -100.0}) {
    SCOPED_TRACE(drop);
    Item("S管_R_中直", 500, 500, 300, 300, 1000);
    Entered_Sizes[16] = Entered_Sizes[18] = 0;
    Drops(0, drop);
    Develop(4);
    // θ by halving: the corner's x as the angle grows, with T from the second equation.
    double lo = 0, hi = PI / 2;
    for (int i = 0; i < 200; ++i) {
      const double th = (lo + hi) / 2, T = (1000 - 500 * std::sin(th)) / std::cos(th);
      (500 * (1 - std::cos(th)) + T * std::sin(th) < 300 ? lo : hi) = th;
    }
    const double th = lo, T = (1000 - 500 * std::sin(th)) / std::cos(th), arc = 500 * th, side = arc + T;
    struct P3 {
      double x, y, s;
    };
    const P3 A[] = {{0, 0, 0}, {500 - 500 * std::cos(th), 500 * std::sin(th), arc}, {300, 1000, side}};
    P3 B[3];
    for (int k = 0; k < 3; ++k) B[k] = {800 - A[2 - k].x, 1000 - A[2 - k].y, side - A[2 - k].s};
    const double D = std::fabs(drop);
    const auto space = [&](const P3& p, const P3& q) {
      return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) +
                       std::pow(D * (p.s - q.s) / side, 2));
    };
    const SKan_Module& m = SKan_M;
    ASSERT_EQ(m.SKan_PathCntA, 3);
    ASSERT_EQ(m.SKan_PathCntB, 3);
    const auto flat = [](const SKan_DevPt& p, const SKan_DevPt& q) { return std::hypot(p.X - q.X, p.Y - q.Y); };
    const auto& dA = m.SKan_DevA;
    const auto& dB = m.SKan_DevB;
    EXPECT_NEAR(flat(dA[1], dB[1]), 500, 1e-6);
    for (std::size_t k = 2; k <= 3; ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(flat(dA[k], dA[k - 1]), space(A[k - 1], A[k - 2]), 1e-6);
      EXPECT_NEAR(flat(dB[k], dB[k - 1]), space(B[k - 1], B[k - 2]), 1e-6);
      EXPECT_NEAR(flat(dA[k], dB[k - 1]), space(A[k - 1], B[k - 2]), 1e-6);
      EXPECT_NEAR(flat(dB[k], dA[k]), space(B[k - 1], A[k - 1]), 1e-6);
    }
    // The tangent straights carry their true lengths, the arcs the helix's, as the side plates' edges do.
    EXPECT_NEAR(dA[3].Side, std::hypot(T, D * T / side), 1e-9);
    EXPECT_NEAR(dB[2].Side, std::hypot(T, D * T / side), 1e-9);
    EXPECT_NEAR(dA[2].ArcLen, std::hypot(arc, D * arc / side), 1e-9);
    EXPECT_NEAR(dB[3].ArcLen, std::hypot(arc, D * arc / side), 1e-9);
    for (int plate = 1; plate <= 2; ++plate) {
      const Contour_Walk w = Walk_Contour(Group(out_, plate, 253, 2), 1);
      EXPECT_LT(Dist(w.points.front(), w.points.back()), 1e-9) << "plate " << plate;
    }
  }
}

// An S管_内角 with a straight of 100 at end 1 only, dropping 50 on plate 1 or 60 on plate 2: its developed end 2
// rises by less than 0.001 across the plate's 500. The end-2 edge follows that rise rather than lying square,
// so the outline still comes back onto its start (squared off, it stayed the rise away: 0.0005 and 0.0007).
TEST_F(SKan_Test, DroppingInnerCornerPlateFollowsAHairlineRiseAtEnd2) {
  Double_Seam_Cut();
  for (const int plate : {1, 2}) {
    SCOPED_TRACE(plate);
    Item("S管_内角", 500, 500, 300, 300, 1100);
    for (const auto& [k, v] : std::vector<std::pair<std::size_t, double>>{
             {17, 200}, {19, 200}, {42, 90}, {44, 90}, {31, 400}, {32, 400}, {28, 100}}) {
      Entered_Sizes[k] = v;
    }
    Drops(plate == 1 ? 50 : 0, plate == 2 ? 60 : 0);
    Develop(4);
    const SKan_Module& m = SKan_M;
    const SKan_DevPt &a = m.SKan_DevA[static_cast<std::size_t>(m.SKan_PathCntA)],
                     &b = m.SKan_DevB[static_cast<std::size_t>(m.SKan_PathCntB)];
    ASSERT_GT(b.Y - a.Y, 0);
    ASSERT_LT(b.Y - a.Y, 0.001);
    const Contour_Walk w = Walk_Contour(Group(out_, plate, 253, 2), 1);
    // What is left is the seam and connection edges' own rounding of their slanted moves, and the steps of
    // the seam line where the arcs, laid at their side plates' lengths, meet the straights beside them at
    // a kink of a few millionths of a radian (3e-5 here): well under the hairline's 0.0005.
    EXPECT_LT(Dist(w.points.front(), w.points.back()), 1e-4);
  }
}

// The small S管_R plate of the flat golden test (W 300, offsets 100 over the run 300, a straight of 100 at
// end 1 left of the 130 entered past the end's 30, none at end 2, a box of 30 below end 1) dropping 60 on
// plate 1, worked out by hand.
// Plan vertices: side A (0, 0), (0, 100), bend A1 of R 400 through θ (sin 0.6, cos 0.8) to (80, 340), bend
// A2 of R 100 to (100, 400); side B (300, 0), (300, 100), bend B1 of R 100 to (320, 160), bend B2 of R 400
// to (400, 400). Both sides are 100 + 500θ long, and each piece rises by 60 × its length over that: the
// straights r = 6000 / side, the bends of R 100 ρ = 6000θ / side, those of R 400 4ρ.
// The triangles, A first, each apex on the left of its base:
// - A2 on (0, 0)-(300, 0) with √(100² + r²) and √(300² + 100² + r²): its foot lies at 0, A2 = (0, s),
//   s = √(100² + r²). B2: 300 from A2 at the same height and s from (300, 0): (300, s).
// - A3 on the level base A2-B2 with √(80² + 240² + 16ρ²) and √(220² + 240² + 16ρ²) (4ρ above B2): foot
//   (300² + 80² - 220²) / 600 = 80, so A3 = (80, s + 4q) with q = √(60² + ρ²), 4q = √(240² + 16ρ²).
// - B3 = (320, s + q): √(20² + 60² + ρ²) from B2, and from A3 √(240² + 9q²) = √(300² + (3ρ)²), 300 across
//   with B3 3ρ below A3.
// - A4 = (100, s + 5q): √(20² + q²) from A3; from B3 √(220² + 16q²) = √(220² + 240² + (4ρ)²), A4 at 60
//   being 4ρ above B3.
// - B4 = (400, s + 5q): 300 from A4 at the same height, √(80² + 16q²) from B3.
// Every vertex keeps its plan x and the end-2 edge lies square, 300 across (direction 90). Each bend is
// laid through its chord as long as the side plate's edge over it, the plan arc climbing by its share:
// A1 and B2 over (80, 4q) = 4·(20, q) as long as √((400θ)² + (4ρ)²) = 4·√((100θ)² + ρ²), A2 and B1 over
// (20, q) as long as √((100θ)² + ρ²). Both pairs stand in the same ratio to their chords, so all four
// sweep the same φ, φ / (2 sin(φ/2)) = √((100θ)² + ρ²) / c with c = √(20² + q²): R_small is
// c / (2 sin(φ/2)), R_big = 4·R_small, each centre off its chord's middle by h = cos(φ/2) / (2 sin(φ/2))
// times the chord turned a quarter towards the side the bend turns to.
TEST_F(SKan_Test, GoldenStreamsOfASmallDroppedPlate) {
  Item("S管_R", 300, 300, 100, 100, 430);
  Entered_Sizes[28] = 130;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  TyokuSun_W1 = 30;
  Drops(60, 0);
  Develop(4, "skan_r_small_drop");
  const SKan_Module& m = SKan_M;
  const double th = std::asin(0.6), side = 100 + 500 * th;
  const double r = 6000 / side, rho = 6000 * th / side, s = std::hypot(100, r), q = std::hypot(60, rho);
  const double c = std::hypot(20, q), ratio = std::hypot(100 * th, rho) / c;
  double lo = 0, hi = PI;
  for (int i = 0; i < 200; ++i) ((lo + hi) / 4 / std::sin((lo + hi) / 4) < ratio ? lo : hi) = (lo + hi) / 2;
  const double phi = lo, R_small = c / (2 * std::sin(phi / 2)), R_big = 4 * R_small;
  const double h = std::cos(phi / 2) / (2 * std::sin(phi / 2));
  EXPECT_NEAR(m.SKan_SotoLen, side, 1e-9);
  ASSERT_EQ(m.SKan_PathCntA, 4);
  ASSERT_EQ(m.SKan_PathCntB, 4);
  const std::vector<Pt> A = {{0, 0}, {0, s}, {80, s + 4 * q}, {100, s + 5 * q}};
  const std::vector<Pt> B = {{300, 0}, {300, s}, {320, s + q}, {400, s + 5 * q}};
  for (std::size_t k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(m.SKan_DevA[k].X, A[k - 1].x, 1e-9);
    EXPECT_NEAR(m.SKan_DevA[k].Y, A[k - 1].y, 1e-9);
    EXPECT_NEAR(m.SKan_DevB[k].X, B[k - 1].x, 1e-9);
    EXPECT_NEAR(m.SKan_DevB[k].Y, B[k - 1].y, 1e-9);
  }
  EXPECT_NEAR(m.SKan_DevA[3].R, R_big, 1e-9);
  EXPECT_NEAR(m.SKan_DevA[4].R, R_small, 1e-9);
  EXPECT_NEAR(m.SKan_DevB[3].R, R_small, 1e-9);
  EXPECT_NEAR(m.SKan_DevB[4].R, R_big, 1e-9);
  // Each bend as long as the side plate's edge it is seamed to.
  for (const auto* side : {&m.SKan_DevA, &m.SKan_DevB}) {
    const bool a = side == &m.SKan_DevA;
    EXPECT_NEAR((*side)[3].ArcLen, a ? 4 * std::hypot(100 * th, rho) : std::hypot(100 * th, rho), 1e-9);
    EXPECT_NEAR((*side)[4].ArcLen, a ? std::hypot(100 * th, rho) : 4 * std::hypot(100 * th, rho), 1e-9);
  }

  // The inner shape in the flat plate's order: the straight, bend A1 (turn 3, centre to the right of its
  // chord), bend A2 (turn 2, centre to the left), the end-2 line and its box (T2 = 0: zero lines), bend B2
  // drawn back from end 2 (turn 3), bend B1 (turn 2), the straight down, end 1 and its box of 30. Each
  // centre is given from where its bend is drawn from: side A's from their lower ends, side B's from their
  // upper ends.
  const std::vector<double> cA1 = {40 + 4 * q * h, 2 * q - 80 * h}, cA2 = {10 - q * h, q / 2 + 20 * h};
  const std::vector<double> cB2 = {-40 - 4 * q * h, -2 * q + 80 * h}, cB1 = {-10 + q * h, -q / 2 - 20 * h};
  const std::vector<double> want_kei = {
      99, 4, 0, 0, 1, 0, s,                                                        // straight
      3, 80, 4 * q, cA1[0], cA1[1], 2, 20, q, cA2[0], cA2[1],                      // bends A
      1, 300, 0, 20, -300, 0, 20, 0, 0, 20, 300, 0, 20, 0, 0,                      // end 2
      3, -80, -4 * q, cB2[0], cB2[1], 2, -20, -q, cB1[0], cB1[1],                  // bends B
      1, 0, -s,                                                                    // straight
      1, -300, 0, 20, 300, 0, 1, 0, -30, 1, -300, 0, 1, 0, 30, 254};               // end 1
  // The arcs as they are drawn, from angles kept to 3 decimals: within 0.002 on these radii.
  Expect_Stream(Group(kei_, 1, 254), want_kei, 2e-3);
  // Outline, on the seam line HS = 8 outside the plate. The drop cuts the corners at both ends square
  // (ears off): the end-1 straights step out 8 and run in by the seam cut table's set-back before they
  // go on along the seam line; the bends run on the seam line, grown (turn 3) or shrunk (turn 2) by 8,
  // chord and centre in proportion; at end 2 the bends come back to the plate's corners along their radii
  // there, (Q - C) / R = (10 + q·h, q/2 - 20h) / R_small for A2 and B2 alike; both ends are FG edges with
  // square-cut corners. The bends meet the straights at a kink of about two ten-thousandths of a radian, whose
  // step of the seam line (under 0.002) is left in: the contour misses by less than a hundredth.
  const double HS = HazeSiro_S, back = HazeCut_Table[1].勾配カット_ha1;
  const double k1 = (R_big + HS) / R_big, k2 = (R_small - HS) / R_small;
  const double ex = HS * (10 + q * h) / R_small, ey = HS * (q / 2 - 20 * h) / R_small;
  Entries want_out = {99, 4, 0, 0, 4097, -HS, back, 1, 0, s - back,                      // straight A
                      3, k1 * 80, k1 * 4 * q, k1 * cA1[0], k1 * cA1[1],                    // bend A1
                      2, k2 * 20, k2 * q, k2 * cA2[0], k2 * cA2[1], 1, ex, ey};            // bend A2
  FG_Square_Edge(want_out, 300, 0);
  Put(want_out, {1, ex, ey, 3, -k1 * 80, -k1 * 4 * q, k1 * cB2[0], k1 * cB2[1],            // bend B2
                 2, -k2 * 20, -k2 * q, k2 * cB1[0], k2 * cB1[1],                           // bend B1
                 1, 0, -(s - back), 4097, -HS, -back});                                    // straight B
  FG_Square_Edge(want_out, 300, 180);
  want_out.push_back(253);
  Expect_Stream(Group(out_, 1, 253, 2), want_out, 2e-3);
  // Area: the developed chords' polygon, the outer bends' segments added and the inner ones' taken off,
  // the box 300 × 30 below end 1.
  const double poly = Shoelace({A[0], A[1], A[2], A[3], B[3], B[2], B[1], B[0]});
  const double segs = 2 * Segment(R_big, std::hypot(80, 4 * q)) - 2 * Segment(R_small, std::hypot(20, q));
  EXPECT_NEAR(area_[0] * 1e6, poly + segs + 300 * 30, 1e-6);
}
// Rib points on a developed side by hand: side A a straight of 100 up the y axis, a quarter bend of R 100
// to (100, 200), a second quarter bend back to the y direction at (200, 300); side B the same 300 to the
// right. A rib at 100.0004 rounds onto vertex 2 and lies on the straight (the earlier piece); one at
// 100 + 25π halfway round the first bend, at 45°; one at 100 + 75π halfway round the second, measured back
// from its upper end; one at 1000 beyond the end keeps the point before it (moves 0). Plate 2 takes its
// distances from the side plates' plate-2 edges.
TEST_F(SKan_Test, RibPointsOnTheDevelopedSides) {
  SKan_Module& m = SKan_M;
  Entered_Sizes[0] = 300;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  const double q = 50 * PI;
  for (auto* side : {&m.SKan_DevA, &m.SKan_DevB}) {
    const double x0 = side == &m.SKan_DevA ? 0 : 300;
    auto& P = *side;
    P = {};
    P[1] = {};
    P[1].X = x0;
    P[2].X = x0, P[2].Y = 100, P[2].DY = 100, P[2].SegSum = 100;
    P[3].X = x0 + 100, P[3].Y = 200, P[3].DX = 100, P[3].DY = 100, P[3].R = 100, P[3].ArcLen = q, P[3].SegSum = 100 + q;
    P[4].X = x0 + 200, P[4].Y = 300, P[4].DX = 100, P[4].DY = 100, P[4].R = 100, P[4].ArcLen = q;
    P[4].SegSum = 100 + 2 * q;
  }
  const std::vector<double> sums = {100.0004, 100 + q / 2, 100 + 1.5 * q, 1000};
  for (auto* e : {&m.SKan_RibEnd1A, &m.SKan_RibEnd2A, &m.SKan_RibEnd1B, &m.SKan_RibEnd2B}) {
    e->assign(16, {});
    for (std::size_t i = 0; i < sums.size(); ++i) (*e)[i + 1].SlantSum = sums[i] + (e == &m.SKan_RibEnd1B ? 1000 : 0);
  }
  SKan_DevRibPoints(Part_View, 0, 4, 3, 4, 3, 4, 1);
  const double r = 100 / std::sqrt(2.0);
  const std::vector<std::pair<double, double>> want = {
      {0, 100}, {100 - r, 100 + r}, {100 + r, 300 - r}, {100 + r, 300 - r}};
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const SKan_DevRib &a = m.SKan_DevRibA[i + 1], &b = m.SKan_DevRibB[i + 1];
    // The distances are found to 3 decimals: within 0.0005 along the side.
    EXPECT_NEAR(a.X, want[i].first, 5e-4);
    EXPECT_NEAR(a.Y, want[i].second, 5e-4);
    EXPECT_NEAR(b.X, want[i].first + 300, 5e-4);
    EXPECT_NEAR(b.Y, want[i].second, 5e-4);
    EXPECT_NEAR(a.DX, i == 0 ? a.X : a.X - m.SKan_DevRibA[i].X, 1e-12);
  }
  EXPECT_EQ(m.SKan_DevRibA[4].DX, 0);
  EXPECT_EQ(m.SKan_DevRibA[4].DY, 0);
  EXPECT_NEAR(m.SKan_DevRibA[2].Ang, 45, 1e-3);
  // Plate 2: side A's distances are all beyond the side, so every point stays at the start.
  SKan_DevRibPoints(Part_View, 0, 4, 3, 4, 3, 4, 2);
  EXPECT_EQ(m.SKan_DevRibA[4].X, 0);
  EXPECT_EQ(m.SKan_DevRibA[4].Y, 0);
  EXPECT_NEAR(m.SKan_DevRibB[2].Y, 100 + r, 5e-4);
}

// As its drop vanishes, the dropping inner-cornered plate becomes the flat one: the same edges in the same
// order, with the same cuts, and the slope cuts at its square corners taking the corner's own angle.
TEST_F(SKan_Test, DroppingInnerCornerPlateMeetsTheFlatOneAsItsDropVanishes) {
  Item("S管_内角", 500, 500, 300, 300, 1250);
  for (const auto& [k, v] : std::vector<std::pair<std::size_t, double>>{
           {17, 200}, {19, 200}, {42, 90}, {44, 90}, {31, 400}, {32, 400}, {28, 100}, {29, 150}}) {
    Entered_Sizes[k] = v;
  }
  Drops(0, 1e-4);
  Develop(4);
  EXPECT_NEAR(SKan_M.SKan_DevA[2].Y, 200, 1e-6);  // plate 2 was laid out by triangles
  const std::vector<double> flat = Group(out_, 1, 253, 2), dropping = Group(out_, 2, 253, 2);
  ASSERT_EQ(dropping.size(), flat.size());
  double worst = 0;
  for (std::size_t i = 0; i < flat.size(); ++i) worst = std::max(worst, std::fabs(dropping[i] - flat[i]));
  EXPECT_LT(worst, 1e-3);
  const std::vector<double> kei1 = Group(kei_, 1, 254), kei2 = Group(kei_, 2, 254);
  ASSERT_EQ(kei2.size(), kei1.size());
  for (std::size_t i = 0; i < kei1.size(); ++i) EXPECT_NEAR(kei2[i], kei1[i], 1e-3) << "kei entry " << i;
}

// Sizes without a dropping pattern end the run: a bend radius of 0 with a drop (the side turns at an inner
// corner), and a drum whose drop no triangle can take.
TEST_F(SKan_Test, DroppedPlatesWithoutAPatternAreDevelopmentErrors) {
  Double_Seam_Cut();
  // A dropping pipe with a middle straight and one inner radius only.
  Item("S管_R_中直", 500, 500, 300, 300, 1000);
  Entered_Sizes[16] = 0;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  Drops(100, 0);
  Part_Next();
  int16_t flag = 0;
  double r = 0;
  EXPECT_THROW(Tenkai_SKan(Part_View, flag, r), Tenkai_Error);
  // A drum side whose arc has shrunk to nothing: its three developed points fall together, no arc runs
  // through them.
  Item("S管_ﾀｲｺ", 500, 500, 300, 300, 1000);
  Part_Next();
  SKan_M.SKan_L = 1000;
  SKan_M.SKan_ArcA1 = {};
  SKan_M.SKan_ArcB2 = {0, 0, 0, 0, 1816.667, 1058.96, 33.4};
  EXPECT_THROW(SKan_Plate_OchiTaiko(Part_View, 100, 80, 80, 1), Tenkai_Error);
}

// An offset beyond the run between the end straights: a side's S curve (or the drum's one arc) must turn
// past a quarter to reach it. Each side of radius sum Rs = (L² + F²) / 2F over the angle θ = 2·atan(F / L)
// (the drum: one arc of Rs) goes F across and L along; the plates close and their sides are Rs·θ long.
// The sizes are those a shop types and the check lets through.
TEST_F(SKan_Test, OffsetsBeyondTheRunTurnTheBendsPastAQuarter) {
  struct Case {
    const char* shape;
    double w1, w2, f1, f2, l1, s1, s2;
  };
  const Case cases[] = {
      {"S管_R", 876, 182, 530, 1224, 1138.8, 0, 96},
      {"S管_R", 716, 332, 161, 545, 930.8, 250, 153},
      {"S管_ﾀｲｺ", 636, 282, 390, 744, 763.2, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.shape << " F2 " << c.f2 << " L1 " << c.l1);
    Item(c.shape, c.w1, c.w2, c.f1, c.f2, c.l1);
    Entered_Sizes[28] = c.s1, Entered_Sizes[29] = c.s2;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Develop(4);
    const double L = c.l1 - c.s1 - c.s2;
    const auto side = [L](double f) { return (L * L + f * f) / (2 * f) * 2 * std::atan(f / L); };
    for (int plate = 1; plate <= 2; ++plate) {
      SCOPED_TRACE(plate);
      const Plan_Walk w = Walk_Plan(Group(kei_, plate, 254), c.w1, c.w2);
      EXPECT_NEAR(w.side_a, side(c.f2) + c.s1 + c.s2, 0.05);
      EXPECT_NEAR(w.side_b, side(c.f1) + c.s1 + c.s2, 0.05);
    }
    EXPECT_NEAR(SKan_M.SKan_SotoLen, side(c.f2) + c.s1 + c.s2, 1e-6);
    EXPECT_NEAR(SKan_M.SKan_UchiLen, side(c.f1) + c.s1 + c.s2, 1e-6);
  }
}

}  // namespace
}  // namespace skan_test
}  // namespace mrx6
