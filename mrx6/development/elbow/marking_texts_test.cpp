/*
 * Checks the elbow marking rows in two ways: by calling the three builders directly and comparing
 * whole rows, and by calling the Making_Erubo hook and reading the text lengths it leaves in
 * Marking_Now. The inputs are global, so each test sets its sizes, and where needed the direction
 * or piece number, before the call. The fixture supplies the item text 12 and the seam allowances,
 * 8 outer and 5 inner, that the expected anchors contain.
 */
#include "mrx6/development/elbow/marking_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/marking/texts_fixture.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

// The last two keys are spelled out, so a change to the text of the builders' own keys makes these
// tests fail; WH and HW follow the Size_Key constants.
const std::string WH = Size_Key_WH, HW = Size_Key_HW, W2H2 = "マーキングW2×H2", H2W2 = "マーキングH2×W2";

// The elbow with separate side plates: end 2 is 400 × 300, S9 20, straight length 50, so the top and
// bottom texts sit at 400/2 + 20 − 50 = 170 unless the plate is offset.
TEST_F(Marking_Bends_Test, ElbowSidesByOffsetAndDirection) {
  struct Case {
    const char* what;
    std::string muki;
    double s1, s3, s52, count;
    Marking_Texts expected;
  };
  // Shared by the cases whose top and bottom plates have no offset; a case with an offset lists
  // its rows in full.
  const Marking_Texts top_bottom = {{1, W2H2, "12-T", 170, 0, 0}, {2, W2H2, "12-B", 170, 0, 0}};
  auto with = [&](Marking_Texts sides) {
    Marking_Texts all = top_bottom;
    all.insert(all.end(), sides.begin(), sides.end());
    return all;
  };
  // The side anchors start from half of size 3: 300 gives 150, plus 8 is 158 and plus 5 is 155.
  // With size 3 at 200, below size 1 at 300, they are 100 + 8 = 108 and plain 100, as the inner
  // allowance drops out.
  const std::vector<Case> cases = {
      {"left-hand: right plate first, outer then inner seam", "左", 300, 300, 0, 1,
       with({{3, H2W2, "12-R", 158, 0, 0}, {4, H2W2, "12-L", 155, 0, 0}})},
      {"right-hand: left plate first", "右", 300, 300, 0, 1,
       with({{3, H2W2, "12-L", 158, 0, 0}, {4, H2W2, "12-R", 155, 0, 0}})},
      {"no direction: number and separator only", "", 300, 300, 0, 1,
       with({{3, H2W2, "12-", 158, 0, 0}, {4, H2W2, "12-", 155, 0, 0}})},
      {"negative offset: the top at the development's anchor, the sides in the middle", "左", 300, 300, -30, 1,
       {{1, W2H2, "12-T", 11, 12, 0},
        {2, W2H2, "12-B", 170, 0, 0},
        {3, H2W2, "12-R", 150, 0, 0},
        {4, H2W2, "12-L", 150, 0, 0}}},
      {"narrower end 2 without offset: no inner seam", "左", 300, 200, 0, 1,
       with({{3, H2W2, "12-R", 108, 0, 0}, {4, H2W2, "12-L", 100, 0, 0}})},
      {"inner plate in two pieces", "左", 300, 300, 0, 2,
       with({{3, H2W2, "12-R1", 158, 0, 0}, {4, H2W2, "12-R2", 45, 0, 0}, {5, H2W2, "12-L", 155, 0, 0}})},
      {"a piece count of 3 marks top and bottom only", "左", 300, 300, 0, 3, top_bottom},
  };
  Size(2, 400), Size(9, 20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Muki_LR = c.muki;
    Size(1, c.s1), Size(3, c.s3), Size(52, c.s52);
    // The arguments 30 and 90 tell the branches apart: without an offset the second inner piece
    // sits at 90 / 2 = 45, not at 30. Likewise 11 to 14 all differ, so a row shows which anchor it
    // took.
    EXPECT_EQ(Erubo_Texts(Part_View, 0, 0, 0, 50, 0, c.count, 30, 90, 0, 0, 11, 12, 13, 14), c.expected);
  }
  // An offset top plate takes the development's anchor and angle; the side plates start past the offset.
  Muki_LR = "左";
  // Size 52 is the top offset and size 53 the bottom one. Both side plates move to 150 + 30 = 180,
  // the offset replacing both seam allowances.
  Size(1, 300), Size(3, 300), Size(52, 30), Size(53, 0);
  // The angle 25 reaches the bottom plate although that plate has no offset and keeps its base
  // anchor of 170.
  EXPECT_EQ(Erubo_Texts(Part_View, 0, 0, 0, 50, 0, 1, 0, 0, 15, 25, 11, 12, 13, 14),
            (Marking_Texts{{1, W2H2, "12-T", 11, 12, 15},
                           {2, W2H2, "12-B", 170, 0, 25},
                           {3, H2W2, "12-R", 180, 0, 0},
                           {4, H2W2, "12-L", 180, 0, 0}}));
}

TEST_F(Marking_Bends_Test, WrapAroundSidePlateInOneToThreePieces) {
  // Size 1 is left unset because this builder does not read it.
  Size(2, 400), Size(9, 20), Size(3, 300);
  EXPECT_EQ(Erubo3Mai_Texts(Part_View, 600, 50, 3), (Marking_Texts{{1, WH, "12-T", 170, 0, 0},
                                                                        {2, WH, "12-B", 170, 0, 0},
                                                                        {3, HW, "12-L", 158, 0, 0},
                                                                        {4, HW, "12--中", 150, 0, 0},
                                                                        {5, HW, "12-R", 150, 600, 180}}));
  // The other direction swaps the letters, so the far piece changes from R to L. Only the last row
  // is compared from here on.
  Muki_LR = "右";
  EXPECT_EQ(Erubo3Mai_Texts(Part_View, 600, 50, 2).back(), (Marking_Text{4, HW, "12-L", 150, 600, 180}));
  // A single plate carries no letter whatever the direction, and as the near piece it includes the
  // allowance: 150 + 8 = 158.
  EXPECT_EQ(Erubo3Mai_Texts(Part_View, 600, 50, 1).back(), (Marking_Text{3, HW, "12-", 158, 0, 0}));
}

TEST_F(Marking_Bends_Test, TwoPieceTaperElbowSwapsTheLettersOfItsSecondPiece) {
  Size(2, 400), Size(3, 300);
  struct Case {
    int16_t piece;
    std::string third, fourth;
  };
  for (const Case& c : std::vector<Case>{{1, "12-R", "12-L"}, {2, "12-L", "12-R"}, {3, "12-", "12-"}}) {
    SCOPED_TRACE(c.piece);
    // The builder reads element 1 as the piece number; element 0 does not affect its rows.
    Part_Count = {3, c.piece};
    // The arguments go straight into the anchors: 200 + 10 = 210, 150 + 8 = 158 and 150 + 3 = 153.
    // The 8 here is an argument, not the seam allowance.
    EXPECT_EQ(Erubo2Mai_Texts(Part_View, 10, 8, 3), (Marking_Texts{{1, WH, "12-T", 210, 0, 0},
                                                                        {2, WH, "12-B", 210, 0, 0},
                                                                        {3, HW, c.third, 158, 0, 0},
                                                                        {4, HW, c.fourth, 153, 0, 0}}));
  }
}

// The elbow development's seams store into the part's record once installed.
TEST_F(Marking_Bends_Test, SeamsStoreTheElbowsEntries) {
  Marking_Settings.文字列2 = -1, Marking_Settings.ﾏｰｷﾝｸﾞ印字設定 = 1;
  Erubo_Marking_Install();
  Size(2, 400), Size(3, 300), Size(1, 300);
  Making_Erubo(Part_View, 0, 0, 0, 50, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Marking_Now.Marking[static_cast<std::size_t>(n)].Len2, 4) << n;
  // An inner plate in one piece gives four rows, so entry 5 must stay empty.
  EXPECT_EQ(Marking_Now.Marking[5].Len2, 0);
  // The hooks are global and outlive the test, so they are emptied again at its end.
  Making_Erubo = nullptr, Making_Erubo_Guru = nullptr, Making_Erubo2Mai = nullptr;
}

// The fixture's reset leaves the seams at the elbow's builders without an install: the shared elbow
// state's reset empties them and the elbow family's reset, run after it, points them again.
TEST_F(Marking_Bends_Test, TheResetPointsTheSeamsAtTheElbowsBuilders) {
  Marking_Settings.文字列2 = -1, Marking_Settings.ﾏｰｷﾝｸﾞ印字設定 = 1;
  Size(2, 400), Size(3, 300), Size(1, 300);
  // An assertion that stops the test, because the next step calls Making_Erubo and an empty hook
  // cannot be called.
  ASSERT_TRUE(Making_Erubo && Making_Erubo_Guru && Making_Erubo2Mai);
  // Plates 1-4 carry the texts "12-T", "12-B", "12-R", "12-L", four characters each.
  Making_Erubo(Part_View, 0, 0, 0, 50, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Marking_Now.Marking[static_cast<std::size_t>(n)].Len2, 4) << n;
  EXPECT_EQ(Marking_Now.Marking[5].Len2, 0);
}

}  // namespace
}  // namespace mrx6
