#include "mrx6/development/elbow/cuts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {
namespace erubo_cuts_test {
namespace {

const char* const C = "カットなし";
const char* const K = "ハゼ勾配カット";
const char* const S = "ハゼ直角カット";
const char* const N = "ハゼ勾配斜めカット";
const char* const Q = "ハゼコーナーカット";
const char* const E = "";

struct Cut_Case {
  const char* name;
  const char* shape;
  double R1, R2, drop_top, drop_bottom;
  const char* which;
  int16_t mimi_s;
  double OSA, OSB, ISB, ISA;
  // OutA S/E, OutArc S/E, OutB S/E, InB S/E, InArc S/E, InA S/E, EndA_In, EndA_Out, EndB_Out, EndB_In
  std::array<const char*, 16> cuts;
};

TEST(Erubo_EdgeCut_Set, CutKindsByShapeRadiiDropAndStraights) {
  const Cut_Case cases[] = {
      {"flat elbow, both radii, all straights", "ｴﾙﾎﾞ", 100, 300, 0, 0, "Ten", 2, 100, 100, 100, 100,
       {C, C, C, C, C, C, C, C, C, C, C, C, C, C, C, C}},
      // A dropping plate meets the side plates at a slope at both connection ends: sloped with S ears.
      {"dropping elbow, S ears", "ｴﾙﾎﾞ", 100, 300, 50, 0, "Ten", 2, 100, 100, 100, 100,
       {K, C, C, C, C, K, K, C, C, C, C, K, K, K, K, K}},
      {"dropping elbow, no S ears", "ｴﾙﾎﾞ", 100, 300, 50, 0, "Ten", 1, 100, 100, 100, 100,
       {S, C, C, C, C, S, S, C, C, C, C, S, S, S, S, S}},
      // The bottom plate reads the bottom drop only.
      {"bottom plate of a top drop", "ｴﾙﾎﾞ", 100, 300, 50, 0, "Chi", 2, 100, 100, 100, 100,
       {C, C, C, C, C, C, C, C, C, C, C, C, C, C, C, C}},
      {"bottom drop", "ｴﾙﾎﾞ", 100, 300, 0, -40, "Chi", 2, 100, 100, 100, 100,
       {K, C, C, C, C, K, K, C, C, C, C, K, K, K, K, K}},
      // Sharp corners: no corner edges; the straights meet with corner and sloped cuts.
      {"sharp elbow", "ｴﾙﾎﾞ", 0, 0, 0, 0, "Ten", 2, 100, 100, 100, 100,
       {C, Q, E, E, Q, C, C, K, E, E, K, C, C, C, C, C}},
      // No outer straight A and no inner straight B: the curves run into the connection edges, whose
      // corners take the curve's cut kind.
      {"curves meet ends A out and B in", "ｴﾙﾎﾞ", 100, 300, 50, 0, "Ten", 2, 0, 100, 0, 100,
       {E, E, K, C, C, K, E, E, K, C, C, K, K, K, K, K}},
      {"curves meet every end, flat", "ｴﾙﾎﾞ", 100, 300, 0, 0, "Ten", 2, 0, 0, 0, 0,
       {E, E, C, C, E, E, E, E, C, C, E, E, C, C, C, C}},
      {"curves meet every end, dropping", "ｴﾙﾎﾞ", 100, 300, 50, 0, "Ten", 1, 0, 0, 0, 0,
       {E, E, S, S, E, E, E, E, S, S, E, E, S, S, S, S}},
      // Outer taper: its taper line is cut sloped, skewed where it runs into end B; the inner edge of an
      // outer taper is an R.
      {"outer taper into end B", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", 100, 0, 0, 0, "Ten", 2, 100, 0, 100, 100,
       {C, K, K, N, E, E, C, C, C, C, C, C, C, C, N, C}},
      {"double taper, no straights, dropping", "両ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, 0, 30, 30, "Chi", 1, 0, 0, 0, 0,
       {E, E, N, N, E, E, E, E, K, K, E, E, K, N, N, K}},
      // Inner taper: the outer edge is an R; a negative straight leaves the outer corner's cuts empty.
      {"inner taper, negative outer straight A", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", 1, 300, 0, 0, "Ten", 2, -5, 100, 100, 100,
       {E, E, E, E, C, C, C, K, K, K, K, C, C, E, C, C}},
  };
  for (const Cut_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Development_And_Entry_State();
    std::array<double, 70> Part_Block{};
    const Size_View Part_View{Part_Block};
    Tenkai_Shape = c.shape;
    Part_Block[16] = c.R1;
    Part_Block[17] = c.R2;
    Part_Block[52] = c.drop_top;
    Part_Block[53] = c.drop_bottom;
    Mimi_Set[1] = c.mimi_s;
    Erubo_OutStraightA = c.OSA;
    Erubo_OutStraightB = c.OSB;
    Erubo_InStraightB = c.ISB;
    Erubo_InStraightA = c.ISA;
    Edge_CutKind_Clear();
    Erubo_EdgeCut_Set(Part_View, c.which);
    EXPECT_EQ(Erubo_Drop, std::string(c.which) == "Ten" ? c.drop_top : c.drop_bottom);
    const std::array<std::string*, 16> got{&ErCut_OutA_S,   &ErCut_OutA_E,  &ErCut_OutArc_S, &ErCut_OutArc_E,
                                           &ErCut_OutB_S,   &ErCut_OutB_E,  &ErCut_InB_S,    &ErCut_InB_E,
                                           &ErCut_InArc_S,  &ErCut_InArc_E, &ErCut_InA_S,    &ErCut_InA_E,
                                           &ErCut_EndA_In,  &ErCut_EndA_Out, &ErCut_EndB_Out, &ErCut_EndB_In};
    for (std::size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(*got[i], c.cuts[i]);
    }
  }
}

// The driver empties the twelve edge cut kinds before each plate: an edge the second plate leaves out
// does not keep the first plate's cuts.
TEST(Erubo_EdgeCut_Set, ClearedEdgesDoNotCarryOver) {
  std::array<double, 70> Part_Block{};
  const Size_View Part_View{Part_Block};
  Reset_Development_And_Entry_State();
  Tenkai_Shape = "ｴﾙﾎﾞ";
  Part_Block[16] = 100;
  Part_Block[17] = 300;
  Erubo_OutStraightA = Erubo_OutStraightB = Erubo_InStraightA = Erubo_InStraightB = 100;
  Edge_CutKind_Clear();
  Erubo_EdgeCut_Set(Part_View, "Ten");
  ASSERT_EQ(ErCut_OutA_S, C);
  Erubo_OutStraightA = 0;
  Edge_CutKind_Clear();
  Erubo_EdgeCut_Set(Part_View, "Chi");
  EXPECT_EQ(ErCut_OutA_S, "");
  EXPECT_EQ(ErCut_OutA_E, "");
  EXPECT_EQ(ErCut_EndA_Out, ErCut_OutArc_S);
}

}  // namespace
}  // namespace erubo_cuts_test
}  // namespace mrx6
