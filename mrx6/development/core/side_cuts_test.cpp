#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/side_cuts.h"

#include <gtest/gtest.h>

#include "mrx6/development/entered_item_fixture.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

const std::string N = Tuma_Cut_None;
const std::string Sq = Tuma_Cut_Square;
const std::string Sl = Tuma_Cut_Slope;
const std::string Sk = Tuma_Cut_Skew;
const std::string V = Tuma_Cut_V;

using Cuts = std::pair<std::string, std::string>;  // start, end of a piece

struct Slot_Value {
  int slot;
  double value;
};

struct Case {
  const char* name;
  std::string shape;
  std::string side;
  int16_t n;
  std::vector<Slot_Value> slots;
  int16_t ears;                      // Mimi_Set(2): 1 no ears (PC square), 2 ears (PC slope)
  std::vector<Cuts> edge1, edge2;    // pieces 1 to n
  std::vector<std::string> corners;  // corners 1 to 4
};

class Tenkai_Tuma_Cuts_Test : public ::testing::Test, public Part_Block_Fixture {
 protected:
  void SetUp() override {
    Reset_Development_And_Entry_State();
    Register_Shape_Families(MRX6_Catalogue());
  }
  void TearDown() override { Reset_Development_And_Entry_State(); }

  // Fills the piece table with the kinds a previous plate left, decides both edges and compares.
  // setup runs after the reset, for the state a case needs beyond its slots.
  void Check(const Case& c, const std::function<void()>& setup = {}) {
    SCOPED_TRACE(c.name);
    Reset_Development_And_Entry_State();
    Part_Block = {};  // each case starts from a fresh part
    // The shapes' side-plate rows are their descriptors', as the program's start-up registers them.
    Register_Shape_Families(MRX6_Catalogue());
    Word_In_FG = "内FG";  // as the start-up sets the joint words
    if (setup) setup();
    Tenkai_Shape = c.shape;
    Entered_Shape(Tenkai_Shape);
    for (const Slot_Value& s : c.slots) Part_Block[static_cast<std::size_t>(s.slot)] = s.value;
    Mimi_Set[2] = c.ears;
    for (auto* table : {&Erubo_SotoEdge, &Erubo_UchiEdge}) {
      for (auto& piece : *table) {
        for (auto& e : piece) e.Cut_S = e.Cut_E = "stale";
      }
    }
    TumaR_CutA = TumaR_CutB = "stale";
    TumaR_Cut1 = TumaR_Cut2 = TumaR_Cut3 = TumaR_Cut4 = "stale";
    TumaR_Cut_Select(Part_View, c.n, c.side, 1);
    TumaR_Cut_Select(Part_View, c.n, c.side, 2);
    const Erubo_Edge_Table& t = c.side == "Soto" ? Erubo_SotoEdge : Erubo_UchiEdge;
    for (int h = 1; h <= c.n; ++h) {
      SCOPED_TRACE(h);
      EXPECT_EQ(Cuts(t[h][1].Cut_S, t[h][1].Cut_E), c.edge1[h - 1]) << "edge 1";
      EXPECT_EQ(Cuts(t[h][2].Cut_S, t[h][2].Cut_E), c.edge2[h - 1]) << "edge 2";
    }
    const auto& corners = c.side == "Soto" ? Soto_Cut : Uchi_Cut;
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(corners[k], c.corners[k - 1]) << "corner " << k;
  }
};

// The elbow family: f1 = slot 52, f2 = slot 53. Edge 1 runs pieces 1 to n, edge 2 n down to 1; a leaning
// edge takes PC at its low corner and the skew cut at its high one, the slope cut between pieces; a level
// edge takes V notches between pieces and its taper tests at the corners.
TEST_F(Tenkai_Tuma_Cuts_Test, ElbowCutsFollowTheLeanOfEachEdgeAndTheTaperTests) {
  const Case cases[] = {
      {"plain elbow, three pieces",
       "ｴﾙﾎﾞ",
       "Soto",
       3,
       {},
       1,
       {{N, V}, {V, V}, {V, N}},
       {{V, N}, {V, V}, {N, V}},
       {N, N, N, N}},
      // Edge 1 leans up by 50 without ears: PC is square.
      {"top edge leaning, three pieces",
       "ｴﾙﾎﾞ",
       "Uchi",
       3,
       {{52, 50}},
       1,
       {{Sq, Sl}, {Sl, Sl}, {Sl, Sk}},
       {{V, N}, {V, V}, {N, V}},
       {Sk, N, N, Sq}},
      // Edge 1 leans by -30, edge 2 by 20; with ears PC is the slope cut.
      {"both edges leaning, one piece, ears",
       "ｴﾙﾎﾞ",
       "Soto",
       1,
       {{52, -30}, {53, 20}},
       2,
       {{Sk, Sl}},
       {{Sl, Sk}},
       {Sl, Sl, Sk, Sk}},
      // Inner taper, inner plate: T1 (slot 28 = 0) holds, T2 (slot 29 = 100) fails.
      {"inner taper, inner plate",
       "内ﾃｰﾊﾟｰｴﾙﾎﾞ",
       "Uchi",
       2,
       {{28, 0}, {29, 100}},
       1,
       {{N, V}, {V, Sq}},
       {{V, N}, {Sq, V}},
       {Sq, Sq, N, N}},
      {"inner taper, outer plate",
       "内ﾃｰﾊﾟｰｴﾙﾎﾞ",
       "Soto",
       2,
       {{28, 0}, {29, 100}},
       1,
       {{N, V}, {V, N}},
       {{V, N}, {N, V}},
       {N, N, N, N}},
      // Double taper, inner plate: the inner taper's plate. Leg A keeps a straight of 40 (slot 28), leg B
      // none (slot 29 = 0): piece 1 is the taper, meeting end B (corners 3 and 4, cut square), piece 2 the
      // straight at end A, whose seam runs through (corners 1 and 2 uncut).
      {"double taper, inner plate",
       "両ﾃｰﾊﾟｰｴﾙﾎﾞ",
       "Uchi",
       2,
       {{28, 40}, {29, 0}},
       1,
       {{Sq, V}, {V, N}},
       {{V, Sq}, {N, V}},
       {N, N, Sq, Sq}},
      // Outer taper, outer plate of two pieces: the taper's leg on leg A is leg A's whole outer edge (200 +
      // 300 = 500), the one on leg B is 400 of 250 + 350 = 600. Piece 1 is the straight at end B (seam
      // through, corners 3 and 4), piece 2 the taper meeting end A (corners 1 and 2 cut square).
      {"outer taper reaching end A only",
       "外ﾃｰﾊﾟｰｴﾙﾎﾞ",
       "Soto",
       2,
       {{0, 250}, {8, 350}, {32, 400}, {2, 200}, {9, 300}, {31, 500}},
       1,
       {{N, V}, {V, Sq}},
       {{V, N}, {Sq, V}},
       {Sq, Sq, N, N}},
      // The mirror: the taper's leg on leg A (490) stops short of 500, the one on leg B is the whole 600.
      {"outer taper reaching end B only",
       "外ﾃｰﾊﾟｰｴﾙﾎﾞ",
       "Soto",
       2,
       {{0, 250}, {8, 350}, {32, 600}, {2, 200}, {9, 300}, {31, 490}},
       1,
       {{Sq, V}, {V, N}},
       {{V, Sq}, {N, V}},
       {N, N, Sq, Sq}},
      // Outer taper, outer plate: 200 + 300 = 500 (slot 2 + slot 9 = slot 31) and 250 + 350 = 600.
      {"outer taper, both tapers reach the ends",
       "外ﾃｰﾊﾟｰｴﾙﾎﾞ",
       "Soto",
       1,
       {{0, 250}, {8, 350}, {32, 600}, {2, 200}, {9, 300}, {31, 500}},
       2,
       {{Sl, Sl}},
       {{Sl, Sl}},
       {Sl, Sl, Sl, Sl}},
      {"outer taper, one taper short of its end",
       "外ﾃｰﾊﾟｰｴﾙﾎﾞ",
       "Soto",
       1,
       {{0, 250}, {8, 350}, {32, 590}, {2, 200}, {9, 300}, {31, 500}},
       2,
       {{N, N}},
       {{N, N}},
       {N, N, N, N}},
  };
  for (const Case& c : cases) Check(c);
  // Beside connection straights of 15, a taper leg of 485 on leg A runs up to the straight and leaves the
  // leg no outer straight: it meets end A as the whole edge of 500 does. One of 484 leaves a straight of 1.
  const auto straights = [] { Erubo_StraightA = Erubo_StraightB = 15; };
  Check({"outer taper running up to end A's straight", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "Soto", 2,
         {{0, 250}, {8, 350}, {32, 400}, {2, 200}, {9, 300}, {31, 485}}, 1, {{N, V}, {V, Sq}}, {{V, N}, {Sq, V}},
         {Sq, Sq, N, N}},
        straights);
  Check({"outer taper a millimetre short of end A's straight", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "Soto", 2,
         {{0, 250}, {8, 350}, {32, 400}, {2, 200}, {9, 300}, {31, 484}}, 1, {{N, V}, {V, N}}, {{V, N}, {N, V}},
         {N, N, N, N}},
        straights);
}

// An inner flange at an end of a one-piece elbow plate takes the slope cut at both corners of that end
// whatever the lean: end 1 is the start of edge 1 and the end of edge 2.
TEST_F(Tenkai_Tuma_Cuts_Test, TheCutRuleIsTheShapesFamilyRow) {
  // A family left out of the catalogue leaves its shapes without a cut rule: the piece table keeps what the
  // last plate left. The families that stay keep theirs.
  std::vector<Shape_Family> without;
  for (const Shape_Family& family : MRX6_Catalogue())
    if (std::string_view(family.stem) != "elbow" && std::string_view(family.stem) != "s_pipe")
      without.push_back(family);
  Register_Shape_Families(without);
  for (const auto& [shape, cut] : {std::pair{"ｴﾙﾎﾞ", false}, {"S管_R", false}, {"勾配_S管_R", true}}) {
    SCOPED_TRACE(shape);
    Tenkai_Shape = shape;
    Entered_Shape(Tenkai_Shape);
    Erubo_SotoEdge[1][1].Cut_S = "stale";
    TumaR_Cut_Select(Part_View, 1, "Soto", 1);
    EXPECT_EQ(Erubo_SotoEdge[1][1].Cut_S != "stale", cut);
  }
}

TEST_F(Tenkai_Tuma_Cuts_Test, InnerFlangeEndTakesTheSlopeCutAtBothItsCorners) {
  Check({"inner flange at end 1", "ｴﾙﾎﾞ", "Soto", 1, {{52, 40}}, 1, {{Sl, Sk}}, {{N, Sl}}, {Sk, N, Sl, Sl}},
        [] { Entered_Joint(1, Word_In_FG); });
  Check({"inner flange at end 2", "ｴﾙﾎﾞ", "Soto", 1, {{52, 40}}, 1, {{Sq, Sl}}, {{Sl, N}}, {Sl, Sl, N, Sq}},
        [] { Entered_Joint(2, Word_In_FG); });
}

TEST_F(Tenkai_Tuma_Cuts_Test, VariableElbowAndSPipeCuts) {
  const Case cases[] = {
      // Both radii: one piece, low and high corners of each lean; corners 2, 3 from edge 1, 4, 1 from 2.
      {"variable elbow, one piece",
       "可変ｴﾙﾎﾞ",
       "Soto",
       1,
       {{16, 200}, {17, 500}, {52, 10}, {53, -10}},
       1,
       {{Sq, Sk}},
       {{Sk, Sq}},
       {Sq, Sq, Sk, Sk}},
      {"variable elbow, inner radius 1",
       "可変ｴﾙﾎﾞ_半径",
       "Uchi",
       1,
       {{16, 1}, {17, 500}, {52, 10}},
       2,
       {{Sl, Sl}},
       {{Sl, Sl}},
       {Sl, Sl, Sl, Sl}},
      // Only one piece is decided: the pieces of a two-piece plate stay uncut, not stale.
      {"variable elbow, two pieces",
       "可変ｴﾙﾎﾞ",
       "Soto",
       2,
       {{16, 200}, {17, 500}},
       1,
       {{N, N}, {N, N}},
       {{N, N}, {N, N}},
       {N, N, N, N}},
      // Sharp inner corner, inner plate: the two-piece rule, V notch at the corner of level edges.
      {"sharp inner corner, inner plate",
       "可変ｴﾙﾎﾞ",
       "Uchi",
       2,
       {{16, 0}, {17, 500}},
       1,
       {{N, V}, {V, N}},
       {{V, N}, {N, V}},
       {N, N, N, N}},
      {"sharp inner corner, outer plate leaning",
       "S管_2分割",
       "Soto",
       1,
       {{16, 0}, {17, 500}, {52, -5}},
       1,
       {{Sk, Sq}},
       {{N, N}},
       {N, Sk, Sq, N}},
      {"sharp outer corner, leaning edges",
       "可変ｴﾙﾎﾞ_内",
       "Soto",
       2,
       {{16, 100}, {17, 0}, {52, 8}, {53, 8}},
       1,
       {{Sq, Sl}, {Sl, Sk}},
       {{Sl, Sq}, {Sk, Sl}},
       {Sq, Sq, Sk, Sk}},
      // Inner plate of radius 1 with a sharp outer corner: piece 1 plain at both ends, piece 2 uncut.
      {"sharp outer corner, inner radius 1",
       "可変ｴﾙﾎﾞ",
       "Uchi",
       2,
       {{16, 1}, {17, 0}},
       2,
       {{Sl, Sl}, {N, N}},
       {{Sl, Sl}, {N, N}},
       {Sl, Sl, Sl, Sl}},
      {"sharp outer corner, inner radius 5",
       "可変ｴﾙﾎﾞ",
       "Uchi",
       1,
       {{16, 5}, {17, 0}},
       2,
       {{N, N}},
       {{N, N}},
       {N, N, N, N}},
      {"drum S-pipe, level", "S管_ﾀｲｺ", "Soto", 1, {}, 1, {{Sq, Sq}}, {{Sq, Sq}}, {Sq, Sq, Sq, Sq}},
      {"drum S-pipe, leaning", "S管_ﾀｲｺ", "Soto", 1, {{52, 5}, {53, -5}}, 1, {{Sq, Sk}}, {{Sk, Sq}}, {Sq, Sq, Sk, Sk}},
      {"sharp inner S-pipe, one piece", "S管_内角", "Uchi", 1, {{52, 5}}, 1, {{N, N}}, {{N, N}}, {N, N, N, N}},
      {"sharp inner S-pipe, two pieces",
       "S管_内角",
       "Soto",
       2,
       {{52, 10}, {53, -10}},
       1,
       {{Sq, Sl}, {Sl, Sk}},
       {{Sl, Sk}, {Sq, Sl}},
       {Sk, Sq, Sk, Sq}},
      // Both corners sharp, three pieces, level: the middle piece is square where the straight beside it
      // has no seam (end 1 on the inner plate).
      {"sharp S-pipe, three pieces",
       "S管_両角",
       "Uchi",
       3,
       {},
       1,
       {{N, V}, {V, V}, {V, N}},
       {{V, N}, {V, V}, {N, V}},
       {N, N, N, N}},
      {"sharp S-pipe, two pieces leaning inner",
       "S管_両角",
       "Uchi",
       2,
       {{52, 10}, {53, 4}},
       2,
       {{Sl, Sl}, {Sl, Sl}},
       {{Sl, N}, {Sl, Sl}},
       {N, Sl, Sl, Sl}},
      {"round S-pipe, leaning", "S管_R", "Soto", 1, {{52, 3}, {53, -3}}, 1, {{Sq, Sk}}, {{Sk, Sq}}, {Sq, Sq, Sk, Sk}},
  };
  for (const Case& c : cases) Check(c);
}

// The three-piece sharp S-pipe with the seam-free short straights flagged at both ends.
TEST_F(Tenkai_Tuma_Cuts_Test, SharpSPipeMiddlePieceIsSquareBesideASeamFreeStraight) {
  const Case inner{"inner plate", "S管_両角", "Uchi", 3, {}, 1, {{N, V}, {Sq, V}, {V, N}}, {{V, N}, {V, Sq}, {N, V}},
                   {N, N, N, N}};
  const Case outer{"outer plate", "S管_両角", "Soto", 3, {}, 1, {{N, V}, {V, Sq}, {V, N}}, {{V, N}, {Sq, V}, {N, V}},
                   {N, N, N, N}};
  for (const Case* c : {&inner, &outer}) Check(*c, [] { Corner_RightCut_W = {0, -1, -1}; });
}

// The round S-pipe with a middle straight: a level one-piece plate cuts PC only where the bend beside it
// has no radius; a two-piece plate slopes the cut between its bends beside a seam-free straight.
TEST_F(Tenkai_Tuma_Cuts_Test, RoundSPipeWithMiddleStraight) {
  Check({"outer, no outer radius", "S管_R_中直", "Soto", 1, {{18, 0}}, 1, {{N, Sq}}, {{Sq, N}}, {N, N, Sq, Sq}});
  Check({"inner, no inner radius",
         "S管_R_中直",
         "Uchi",
         1,
         {{16, 0}, {18, 300}},
         1,
         {{Sq, N}},
         {{N, Sq}},
         {Sq, Sq, N, N}});
  Check({"outer with radius", "S管_R_中直", "Soto", 1, {{18, 300}}, 1, {{N, N}}, {{N, N}}, {N, N, N, N}});
  Check({"two pieces beside a seam-free straight at end 2",
         "S管_R_中直",
         "Soto",
         2,
         {},
         1,
         {{N, Sl}, {V, N}},
         {{Sl, N}, {N, V}},
         {N, N, N, N}},
        [] {
          Corner_RightCut_W = {0, 0, -1};
        });
}

// A shape outside the curved-plate families decides nothing: the corners of the last plate stay.
TEST_F(Tenkai_Tuma_Cuts_Test, ShapeOutsideTheFamiliesLeavesEveryStringAsItWas) {
  Tenkai_Shape = "消音ｴﾙﾎﾞ";
  Soto_Cut = {"", Sq, Sl, Sk, V};
  Erubo_SotoEdge[1][1].Cut_S = "kept";
  TumaR_Cut_Select(Part_View, 1, "Soto", 1);
  TumaR_Cut_Select(Part_View, 1, "Soto", 2);
  EXPECT_EQ(Soto_Cut, (std::array<std::string, 5>{"", Sq, Sl, Sk, V}));
  EXPECT_EQ(Erubo_SotoEdge[1][1].Cut_S, "kept");
}

TEST_F(Tenkai_Tuma_Cuts_Test, PieceCountOrEdgeOutsideTheTableIsADevelopmentError) {
  Tenkai_Shape = "ｴﾙﾎﾞ";
  EXPECT_THROW(TumaR_Cut_Select(Part_View, 4, "Soto", 1), Tenkai_Error);
  EXPECT_THROW(TumaR_Cut_Select(Part_View, 0, "Soto", 1), Tenkai_Error);
  EXPECT_THROW(TumaR_Cut_Select(Part_View, 2, "Soto", 3), Tenkai_Error);
}

}  // namespace
}  // namespace mrx6
