// The angle elbow over tables of pieces and cases: the ends of every shape, the cut kinds, the plate kinds
// and the sizes that make no plate, and pieces of 30° to 120° with radii, a chamfer and sharp corners,
// each checked as a shop would check the flat patterns.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/angle_elbow/angle_elbow.h"
#include "mrx6/development/angle_elbow/cuts.h"
#include "mrx6/development/angle_elbow/fixture.h"
#include "mrx6/development/angle_elbow/sides.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/part_block_fixture.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {
namespace kakudo_tables_test {

TEST_F(Kakudo_Test, TheEndsOfEachShapesPieces) {
  TyokuSun_W1 = 11, TyokuSun_W2 = 22, TyokuSun_W3 = 33, TyokuSun_W4 = 44;
  struct Case {
    const char* shape;
    int16_t n, N, a, b;
  };
  const std::vector<Case> cases = {
      {"可変ｴﾙﾎﾞ", 1, 1, 1, 2},      {"可変ｴﾙﾎﾞ_半径", 1, 2, 1, 3}, {"可変ｴﾙﾎﾞ_内", 2, 2, 3, 2},
      {"可変ｴﾙﾎﾞ_芯", 3, 2, 0, 0},   {"可変ｴﾙﾎﾞ_高さ", 2, 2, 1, 2}, {"可変ｴﾙﾎﾞ_対角", 1, 1, 1, 2},
      {"２又_R-R", 1, 1, 1, 2},      {"２又_KR-KR", 2, 1, 1, 3},    {"２又_KR-KR", 3, 1, 0, 0},
      {"３又", 1, 1, 1, 2},          {"３又", 2, 1, 1, 4},          {"２又_R-S", 2, 1, 1, 2},
      {"２又_KR-S", 1, 1, 1, 2},     {"２又_R-C", 1, 1, 1, 2},      {"S管_2分割", 1, 1, 1, 3},
      {"S管_2分割", 2, 1, 3, 2},     {"S管_3分割", 1, 1, 1, 3},     {"S管_3分割", 2, 1, 0, 0},
      {"S管_3分割", 3, 1, 4, 2},     {"ﾊﾘﾏｷ_分割", 3, 1, 4, 2},     {"ｴﾙﾎﾞ", 1, 3, 1, 3},
      {"ｴﾙﾎﾞ", 2, 3, 3, 3},          {"ｴﾙﾎﾞ", 3, 3, 3, 2},          {"定尺", 1, 1, 0, 0},
  };
  const double by_end[] = {0, 11, 22, 33, 44};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " piece " + std::to_string(c.n) + " of " + std::to_string(c.N));
    Entered_Shape(c.shape);
    Part_Count = {c.N, c.n};
    Bunkatu_Su = {c.N, 0};
    SKan_M.Piece_SetuEnds_Clear();
    Kakudo_Piece_Ends();
    EXPECT_EQ(SKan_M.Piece_EndNo[1], c.a);
    EXPECT_EQ(SKan_M.Piece_EndNo[2], c.b);
    EXPECT_EQ(SKan_M.Piece_TyokuSun1, by_end[c.a]);
    EXPECT_EQ(SKan_M.Piece_TyokuSun2, by_end[c.b]);
  }
}

TEST_F(Kakudo_Test, LegsStraightsAndTheChamfer) {
  // An entered straight as long as the joint's keeps the legs and adds nothing; one shorter takes the
  // joint off the legs; a longer one adds the rest.
  struct Case {
    double entered, leg, add;
  };
  for (const Case& c : std::vector<Case>{{30, 300, 0}, {29, 270, 0}, {0, 270, 0}, {80, 300, 50}}) {
    SCOPED_TRACE(c.entered);
    Piece(90, 300, 300, 300, 200, 500);
    Entered_Sizes[Sym::F1] = c.entered;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Kakudo_Piece_Ends();
    Kakudo_Plan(Part_View);
    EXPECT_EQ(SKan_M.Kakudo_InLeg1, c.leg);
    EXPECT_EQ(SKan_M.Kakudo_AddTyoku1, c.add);
  }
  // Straights are cut to hundredths, not rounded: a leg of 12.349 beside a sharp corner is 12.34.
  Piece(90, 300, 12.349, 300, 0, 500);
  Entered_Sizes[Sym::F1] = Kakudo_T;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  Kakudo_Piece_Ends();
  Kakudo_Plan(Part_View);
  EXPECT_DOUBLE_EQ(SKan_M.Kakudo_InStr1, 12.34);
  // A radius too large for the shorter leg shrinks to it: the tangent is the leg, the straight only the
  // added part.
  Piece(60, 300, 130, 330, 400, 900);
  Entered_Sizes[Sym::F1] = 80;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  Kakudo_Piece_Ends();
  Kakudo_Plan(Part_View);
  EXPECT_NEAR(SKan_M.Kakudo_InR, 130 / std::tan(30 * PI / 180), 1e-9);
  EXPECT_DOUBLE_EQ(SKan_M.Kakudo_InStr1, 50);
  // The chamfer of inner legs 270 and 270 at 60°: √(270² + 270² + 2·270·270·cos 60°).
  Piece(60, 300, 300, 300, 1, 500);
  Kakudo_Piece_Ends();
  Kakudo_Plan(Part_View);
  EXPECT_NEAR(SKan_M.Kakudo_DiagLen, std::sqrt(3 * 270.0 * 270.0), 1e-9);
  EXPECT_NEAR(SKan_M.Kakudo_DiagLen, 467.654, 5e-4);
  EXPECT_EQ(SKan_M.Kakudo_InLen, SKan_M.Kakudo_DiagLen);
  EXPECT_EQ(SKan_M.Kakudo_InR, 1);
}

TEST_F(Kakudo_Test, TheCutKindsOfThePlatesSeamEnds) {
  const std::string N = Tuma_Cut_None, K = Tuma_Cut_Slope, R = Tuma_Cut_Square, E;
  struct Case {
    const char* name;
    double r1, r2, drop;
    int16_t ears;
    double i1, i2, o2, o1;
    std::vector<std::string> cuts;  // the twelve, then corners 1S, 1E, 2S, 2E
  };
  const std::vector<Case> cases = {
      {"flat, both radii", 200, 500, 0, 1, 70, 70, 70, 70, {N, N, N, N, N, N, N, N, N, N, N, N, N, N, N, N}},
      {"drop, ears", 200, 500, 40, 2, 70, 70, 70, 70, {K, N, N, N, N, K, K, N, N, N, N, K, K, K, K, K}},
      {"drop, no ears", 200, 500, 40, 1, 70, 70, 70, 70, {R, N, N, N, N, R, R, N, N, N, N, R, R, R, R, R}},
      {"sharp inner corner", 0, 500, 0, 1, 70, 70, 70, 70, {N, K, E, E, K, N, N, N, N, N, N, N, N, N, N, N}},
      {"sharp outer corner", 200, 0, 0, 1, 70, 70, 70, 70, {N, N, N, N, N, N, N, K, E, E, K, N, N, N, N, N}},
      {"drop, no outer straight at end 1", 200, 500, 40, 1, 70, 70, 70, 0,
       {R, N, N, N, N, R, R, N, N, R, E, E, R, R, R, R}},
      {"drop, no inner straights", 200, 500, -40, 1, 0, 0, 70, 70, {E, E, R, R, E, E, R, N, N, N, N, R, R, R, R, R}},
      {"negative inner straight", 200, 500, 0, 1, 70, -0.01, 70, 70, {N, N, E, E, E, E, N, N, N, N, N, N, N, N, E, N}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Entered_Sizes[Sym::R1] = c.r1, Entered_Sizes[Sym::R2] = c.r2, Tenchi_Top[0] = c.drop;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Mimi_Set[1] = c.ears;
    SKan_Module& m = SKan_M;
    m.Kakudo_InStr1 = c.i1, m.Kakudo_InStr2 = c.i2, m.Kakudo_OutStr2 = c.o2, m.Kakudo_OutStr1 = c.o1;
    m.Edge_CutKind_Clear();
    m.Setu_CutKind_1S = m.Setu_CutKind_1E = m.Setu_CutKind_2S = m.Setu_CutKind_2E = "";
    Edge_CutKind_Set(Part_View, "Ten");
    EXPECT_EQ(m.Kakudo_Drop, c.drop);
    std::vector<std::string> got(m.Edge_CutKind.begin() + 1, m.Edge_CutKind.end());
    for (const std::string* s : {&m.Setu_CutKind_1S, &m.Setu_CutKind_1E, &m.Setu_CutKind_2S, &m.Setu_CutKind_2E}) {
      got.push_back(*s);
    }
    EXPECT_EQ(got, c.cuts);
  }
  // The bottom plate takes its own drop.
  Tenchi_Bottom[0] = 25;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  Edge_CutKind_Set(Part_View, "Chi");
  EXPECT_EQ(SKan_M.Kakudo_Drop, 25);
}

// Radii and drops that make no plate, and sizes that leave a side plate without an edge, end the run
// with the reason.
TEST_F(Kakudo_Test, SizesThatMakeNoPlateAreDevelopmentErrors) {
  struct Case {
    const char* name;
    double r1, r2, top, bottom, straight1, in1, in2;
    Tenkai_Msg msg;
  };
  const std::vector<Case> cases = {
      {"drop with a sharp inner corner", 0, 500, 20, 0, 0, 300, 300, Tenkai_Msg::Kahen_Plate_Kind},
      {"bottom drop with a sharp outer corner", 200, 0, 0, -20, 0, 300, 300, Tenkai_Msg::Kahen_Plate_Kind},
      {"inner radius between 0 and 1", 0.5, 500, 0, 0, 0, 300, 300, Tenkai_Msg::Kahen_Plate_Kind},
      {"negative inner radius", -5, 500, 0, 0, 0, 300, 300, Tenkai_Msg::Kahen_Plate_Kind},
      {"negative straight at end 1", 200, 500, 0, 0, -10, 300, 300, Tenkai_Msg::Negative_End_Straight},
      {"sharp inner corner without inner straights", 0, 500, 0, 0, 0, 30, 30, Tenkai_Msg::Kahen_Inner_No_Straight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Piece(90, 300, c.in1, c.in2, c.r1, c.r2);
    Tenchi_Top[0] = c.top, Tenchi_Bottom[0] = c.bottom;
    Entered_Sizes[Sym::F1] = c.straight1;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    try {
      Develop();
      ADD_FAILURE() << "developed";
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), c.msg);
    }
  }
  EXPECT_EQ(Kakudo_Plate_Kind(Part_View, 20), "");  // the last case's radii: sharp inner corner
  Entered_Sizes[Sym::R1] = 200;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  EXPECT_EQ(Kakudo_Plate_Kind(Part_View, 20), "落ち両R角度ｴﾙﾎﾞ");
  Entered_Sizes[Sym::R1] = 1;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  EXPECT_EQ(Kakudo_Plate_Kind(Part_View, -20), "落ち内直外R角度ｴﾙﾎﾞ");
  EXPECT_EQ(Kakudo_Plate_Kind(Part_View, 0), "平角度ｴﾙﾎﾞ");
  // Plain "可変ｴﾙﾎﾞ" in two pieces has no piece sizes.
  Shape("可変ｴﾙﾎﾞ");
  Bunkatu_Su = {2, 0};
  Piece(90, 300, 300, 300, 200, 500);
  try {
    Develop();
    ADD_FAILURE() << "developed";
  } catch (const Tenkai_Error& e) {
    EXPECT_EQ(e.id(), Tenkai_Msg::Kahen_Two_Pieces);
  }
}

// A variable elbow divided in two is developed as two half bends of θ/2 from the parts its figure worked out:
// piece 1 from W1 to the mean width Wm, the inner parts the radius's tangents r·tan(θ/4), the outer ones
// ((r + Wm)/cos(θ/2) − (r + W1))/tan(θ/2) at end 1 and ((r + W1)/cos(θ/2) − (r + Wm))/tan(θ/2) at the joint.
// A stored or imported item never met the entry form's division check: W1 400 beside W2 603 (Wm 501.5) at
// 45° about r 300 leaves the outer part at the joint at −105.8 (the outer corner past the joint), and r 100
// leaves inner parts of 19.89, shorter than the joint straight of 30. Each is refused with the edge and the
// length it needs; W2 440 divides, and its piece develops into plates that close.
TEST_F(Kakudo_Test, ADividedPieceWhosePartsCannotCloseIsRefusedWithTheEdge) {
  struct Case {
    double w2, r;
    Tenkai_Msg refused;  // Internal: developed
  };
  const std::vector<Case> cases = {
      {603, 300, Tenkai_Msg::Kahen_Division_Outer}, {440, 100, Tenkai_Msg::Kahen_Division_Inner}, {440, 300, Tenkai_Msg::Internal}};
  Shape("可変ｴﾙﾎﾞ_内");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w2) + " r " + std::to_string(c.r));
    const double w1 = 400, wm = (w1 + c.w2) / 2, phi = 22.5;
    const double co = std::cos(phi * PI / 180), ta = std::tan(phi * PI / 180), tq = std::tan(phi / 2 * PI / 180);
    const double inner = c.r * tq;
    const double outer_end = ((c.r + wm) / co - (c.r + w1)) / ta, outer_joint = ((c.r + w1) / co - (c.r + wm)) / ta;
    Part_Count = {1, 1};
    Bunkatu_Su = {1, 0};
    Remap_Flag = 0;
    Piece(45, w1, c.r * ta, c.r * ta, c.r, c.r + w1);
    auto& in = Entered_Sizes;
    in[Sym::W2] = c.w2;
    in[4] = wm, in[5] = Kakudo_H;  // the joint's W and H
    in[18] = std::max(0.0, std::min(outer_end, outer_joint)) / tq;  // piece 1's outer radius
    in[39] = phi;
    in[Size_Slot::SitaR1] = in[Size_Slot::SitaR2] = inner;
    in[Size_Slot::SitaR5] = outer_end, in[Size_Slot::SitaR6] = outer_joint;
    Part_Count = {2, 1};
    Bunkatu_Su = {2, 0};
    Tenkai_Size_Set(Development_Item(), Part_Block);
    ASSERT_EQ(Part_View.C6, outer_joint);
    try {
      Develop();
      EXPECT_EQ(c.refused, Tenkai_Msg::Internal) << "developed";
      const std::vector<std::vector<double>> contours = Split_Contours(Stream(Outline_List, Outline_Cnt));
      ASSERT_EQ(contours.size(), 4u);
      for (const std::vector<double>& k : contours) {
        const Contour_Walk w = Walk_Contour(k, 0);
        EXPECT_NEAR(w.points.back().first, w.points.front().first, 0.02);
        EXPECT_NEAR(w.points.back().second, w.points.front().second, 0.02);
      }
    } catch (const Tenkai_Error& e) {
      ASSERT_EQ(e.id(), c.refused) << e.what();
      const double part = c.refused == Tenkai_Msg::Kahen_Division_Outer ? outer_joint : inner;
      EXPECT_EQ(e.values(), (std::vector<std::string>{"可変ｴﾙﾎﾞ_内", "1", vb::CStr(std::round(part * 100) / 100),
                                                      vb::CStr(Kakudo_T)}));
    }
  }
}

// A sharp-cornered side splits into its two straights, each rising in proportion: the rises add up to
// the plate's drop.
TEST_F(Kakudo_Test, ASharpSidesTwoStraightsRiseByTheDrop) {
  Piece(75, 300, 400, 500, 0, 0);
  Tenchi_Top[0] = 36;
  Tenchi_Bottom[0] = -24;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  // The top falling by 36 and the bottom by -24 leave end 2 300 + 36 + 24 high.
  Entered_Sizes[Sym::H2] = 360;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  Kakudo_Piece_Ends();
  Kakudo_Plan(Part_View);
  Lists_Empty();
  Part_Next();
  Kakudo_Side_Plates(Part_View);
  for (const Erubo_Edge_Table* t : {&Erubo_SotoEdge, &Erubo_UchiEdge}) {
    const bool soto = t == &Erubo_SotoEdge;
    SCOPED_TRACE(soto ? "outer" : "inner");
    const double s1 = soto ? SKan_M.Kakudo_OutStr1 : SKan_M.Kakudo_InStr1;
    const double s2 = soto ? SKan_M.Kakudo_OutStr2 : SKan_M.Kakudo_InStr2;
    EXPECT_EQ((*t)[1][1].dy, s1);
    EXPECT_EQ((*t)[2][1].dy, s2);
    EXPECT_NEAR((*t)[1][1].dx + (*t)[2][1].dx, -36, 1e-9);  // the top edge falls with the top plate
    EXPECT_NEAR((*t)[1][2].dx + (*t)[2][2].dx, -24, 1e-9);
    EXPECT_NEAR((*t)[1][1].dx / (*t)[2][1].dx, s1 / s2, 1e-9);
    EXPECT_NEAR((*t)[1][1].length, std::hypot((*t)[1][1].dx, s1), 1e-12);
  }
  Expect_Contours_Closed(Split_Contours(Stream(Outline_List, Outline_Cnt)));
}

// A divided item's second piece as the form holds the item: what Piece() entered as a single piece stands
// in the slots the part set-up takes that piece's sizes from. The elbow is entered whole, 90° in three
// pieces of W 300 about an inner radius of 250, its end pieces 30° each: the division gives the middle
// piece 30° with tangent legs of 250 · tan 15° = 66.99 and an outer radius of 550, and builds its table of
// pieces when piece 1 is prepared, as the run prepares it first. The joint straights of 30 come off those
// legs, so the piece's radii shrink to 36.99 / tan 15° = 138.04 and 438.04, still 300 apart about one
// centre.
void Enter_Second_Piece(const std::string& shape, std::array<double, 70>& block) {
  const auto& in = Entered_Sizes;
  struct Move {
    int to, from;
  };
  const auto take = [&in](std::initializer_list<Move> moves) {
    for (const Move m : moves) in[static_cast<std::size_t>(m.to)] = in[static_cast<std::size_t>(m.from)];
  };
  if (shape == "可変ｴﾙﾎﾞ_芯") {
    // The end-2 part: its joint's W and H in slots 4 and 5, its legs in 43, 44, 47 and 48, its angle in 39,
    // its outer radius in 19.
    take({{4, 0}, {5, 1}, {43, 31}, {44, 32}, {47, 35}, {48, 36}, {39, 38}, {19, 17}});
  } else if (shape == "S管_2分割") {
    // The second elbow: W and H in 4 and 5, its straight in 29, its radii in 17 and 19, its legs in 24-27,
    // its angle in 42.
    take({{4, 0}, {5, 1}, {29, 9}, {19, 17}, {17, 16}, {24, 31}, {25, 32}, {26, 35}, {27, 36}, {42, 38}});
  } else if (shape == "ｴﾙﾎﾞ") {
    in = {};
    in[Sym::W1] = in[Sym::W2] = 300;
    in[Sym::H1] = in[Sym::H2] = Kakudo_H;
    in[Sym::R1] = 250;
    in[Sym::Sita1] = in[Sym::Sita2] = 30;
    const std::array<int16_t, 2> piece = Part_Count;
    Part_Count = {piece[0], 1};
    Tenkai_Size_Set(Development_Item(), block);
    Part_Count = piece;
  }
}

// Pieces of 30° to 120°, W 300, each radius kind and each end row, as a shop checks them: every plate
// closes; concentric arcs stay concentric; each side plate is as long as the plate side it wraps; every
// rib on the arc is radial and R2 − R1 long when the arcs share a centre; the area against the textbook.
TEST_F(Kakudo_Test, PiecesAsAShopChecksThem) {
  struct Case {
    const char* shape;
    int16_t n, N;
    double angle, in1, in2, r1, r2;
  };
  const std::vector<Case> cases = {
      {"可変ｴﾙﾎﾞ_半径", 1, 1, 30, 400, 500, 150, 450},  {"可変ｴﾙﾎﾞ_内", 1, 1, 45, 500, 400, 200, 500},
      {"可変ｴﾙﾎﾞ_芯", 2, 2, 60, 450, 450, 300, 600},    {"可変ｴﾙﾎﾞ_高さ", 1, 1, 90, 300, 300, 200, 500},
      {"可変ｴﾙﾎﾞ_対角", 1, 1, 120, 700, 700, 200, 500}, {"可変ｴﾙﾎﾞ_半径", 1, 1, 75, 400, 400, 150, 700},
      {"可変ｴﾙﾎﾞ_半径", 1, 1, 60, 400, 400, 1, 500},    {"可変ｴﾙﾎﾞ_半径", 1, 1, 105, 500, 450, 0, 400},
      {"可変ｴﾙﾎﾞ_半径", 1, 1, 45, 500, 500, 200, 0},    {"可変ｴﾙﾎﾞ_半径", 1, 1, 90, 400, 400, 0, 0},
      {"S管_2分割", 2, 2, 30, 400, 400, 300, 600},      {"ｴﾙﾎﾞ", 2, 3, 30, 66.99, 66.99, 250, 550},
  };
  Rib_Ari = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + std::to_string(c.angle) + "° R " + std::to_string(c.r1) + "/" +
                 std::to_string(c.r2));
    Shape(c.shape);
    if (std::string(c.shape) == "ｴﾙﾎﾞ") Tenkai_Shape = "可変ｴﾙﾎﾞ_内";
    // Each row a new item, undivided until the division below, as the run starts one.
    Part_Count = {1, 1};
    Bunkatu_Su = {1, 0};
    Remap_Flag = 0;
    Piece(c.angle, 300, c.in1, c.in2, c.r1, c.r2);
    // A divided shape's row is one piece of it, with the sizes the part set-up gives that piece.
    Part_Count = {c.N, c.n};
    Bunkatu_Su = {c.N, 0};
    if (c.N > 1) Enter_Second_Piece(c.shape, Part_Block);
    Develop();
    const SKan_Module& m = SKan_M;
    // Each plate closes within the hundredths its straights are cut to (two straights of one side, when
    // the two sides' straights are cut apart).
    const std::vector<std::vector<double>> contours = Split_Contours(Stream(Outline_List, Outline_Cnt));
    ASSERT_EQ(contours.size(), 4u);
    for (const std::vector<double>& k : contours) {
      const Contour_Walk w = Walk_Contour(k, 0);
      EXPECT_NEAR(w.points.back().first, w.points.front().first, 0.02);
      EXPECT_NEAR(w.points.back().second, w.points.front().second, 0.02);
    }
    // The plate's net outline walked: the inner side before the end-2 group of five, the outer side
    // between it and the end-1 group of five.
    const std::vector<double> kei = Stream(Kei_List, Kei_Cnt);
    const std::vector<std::vector<double>> e = [&] {
      std::vector<std::vector<double>> out;
      std::size_t i = 4;
      while (kei[i] != 254) {
        const std::size_t n = (kei[i] == Op::Arc_CCW || kei[i] == Op::Arc_CW) ? 5 : 3;
        out.emplace_back(kei.begin() + static_cast<long>(i), kei.begin() + static_cast<long>(i + n));
        i += n;
      }
      return out;
    }();
    std::size_t end2 = 0;
    while (end2 + 1 < e.size() && !(e[end2 + 1][0] == Op::Kei_Pen_Move)) ++end2;
    double inner = 0, outer = 0;
    for (std::size_t i = 0; i < end2; ++i) {
      const auto& v = e[i];
      inner += (v[0] == Op::Arc_CCW || v[0] == Op::Arc_CW)
                   ? 2 * std::hypot(v[3], v[4]) * std::asin(std::min(1.0, std::hypot(v[1], v[2]) / (2 * std::hypot(v[3], v[4]))))
                   : std::hypot(v[1], v[2]);
    }
    for (std::size_t i = end2 + 5; i + 5 < e.size(); ++i) {
      const auto& v = e[i];
      outer += (v[0] == Op::Arc_CCW || v[0] == Op::Arc_CW)
                   ? 2 * std::hypot(v[3], v[4]) * std::asin(std::min(1.0, std::hypot(v[1], v[2]) / (2 * std::hypot(v[3], v[4]))))
                   : std::hypot(v[1], v[2]);
    }
    // The side plates' long edges are as long as the plate sides they wrap.
    double soto = 0, uchi = 0;
    for (std::size_t k = 1; k <= 3; ++k) soto += Erubo_SotoEdge[k][1].dy, uchi += Erubo_UchiEdge[k][1].dy;
    EXPECT_NEAR(soto, m.Kakudo_OutLen, 1e-9);
    EXPECT_NEAR(uchi, m.Kakudo_InLen, 1e-9);
    EXPECT_NEAR(outer, m.Kakudo_OutLen, 2e-3);
    EXPECT_NEAR(inner, m.Kakudo_InLen, 2e-3);
    // Concentric arcs: the outer arc's centre (W − R2, OutStr1) is the inner one's (−R1, InStr1).
    if (c.r1 > 1 && c.r2 == c.r1 + 300) {
      EXPECT_NEAR(300 - m.Kakudo_OutR, -m.Kakudo_InR, 1e-9);
      EXPECT_NEAR(m.Kakudo_OutStr1, m.Kakudo_InStr1, 0.011);
      // The plate: the annulus sector between the arcs, the straights as rectangles W wide, the joints.
      const double ann = (m.Kakudo_OutR * m.Kakudo_OutR - m.Kakudo_InR * m.Kakudo_InR) * c.angle * PI / 360;
      const double rect = 300 * (m.Kakudo_OutStr1 + m.Kakudo_OutStr2);
      EXPECT_NEAR(Plate_Area(1), (ann + rect + 2 * Kakudo_T * 300) / 1e6, 2e-5);
      for (std::size_t k = 1; k < m.Kakudo_RibIn.size(); ++k) {
        const Kakudo_Rib_Rec &o = m.Kakudo_RibOut[k], &i = m.Kakudo_RibIn[k];
        const double s = o.Pos - m.Kakudo_OutStr1;
        if (s <= 0 || s >= m.Kakudo_OutArc) continue;
        SCOPED_TRACE("rib " + std::to_string(k));
        EXPECT_NEAR(std::hypot(o.X - i.X, o.Y - i.Y), 300, 0.02);
        const double cx = -m.Kakudo_InR, cy = m.Kakudo_InStr1;
        EXPECT_NEAR((o.X - cx) * (i.Y - cy) - (o.Y - cy) * (i.X - cx), 0, 1e-6 * 300 * 300);
      }
    }
    // Every inner rib point lies on the inner side at its position.
    if (m.Kakudo_OutR > 0) {
      ASSERT_EQ(m.Kakudo_RibIn.size(), static_cast<std::size_t>(m.Kakudo_RibCount) + 1);
      for (std::size_t k = 1; k < m.Kakudo_RibIn.size(); ++k) {
        const Kakudo_Rib_Rec& i = m.Kakudo_RibIn[k];
        EXPECT_GE(i.Pos, 0);
        EXPECT_LE(i.Pos, m.Kakudo_InLen + 1e-6);
      }
    }
  }
}

}  // namespace kakudo_tables_test
}  // namespace mrx6
