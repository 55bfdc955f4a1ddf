/*
 * Checks the marks, each a piece number with its position, that the round duct shapes put on their
 * cut pieces. Most cases write part sizes into the fixture's block, call a builder whose name ends
 * in _Marks and compare the returned list whole, so number, order and position are all pinned. The
 * last test calls the Making_ functions instead, which write into the global Marking_Now and can
 * throw. Sizes and settings are shared state that the builders read when called, so they must be
 * set before the call and cleared between unrelated cases.
 */
#include "mrx6/development/round/marking_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/marking/marking.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/text/vb_string.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

// Gives the tests a part block they can write to and a known label. The settings the builders read
// are globals, so a fresh fixture object alone would not isolate one test from the next; Reset
// does that part.
class Marking_Round_Test : public ::testing::Test, public Part_Block_Fixture {
 protected:
  // The shape families are registered here and not in Reset, so a Reset in the middle of a test
  // clears state without registering them a second time.
  void SetUp() override {
    Reset();
    Register_Shape_Families(MRX6_Catalogue());
  }
  void TearDown() override { Reset(); }
  // Each case starts from a fresh part: its sizes too.
  void Reset() {
    // The global reset runs first so that the label set at the end survives it. The stored texts
    // 12-1 to 12-8 in the last test are built from that label.
    Reset_Development_And_Entry_State();
    Part_Block = {};
    Marking_ItemText = "12";
  }
  // Needed only before the Making_ calls; the tests of the returned lists run without it. The
  // flags use -1, the Visual Basic value for True.
  static void Lines_On() {
    Marking_Settings.文字列1 = -1, Marking_Settings.文字列2 = -1, Marking_Settings.文字列2_サイズ = 1;
    Marking_Settings.ﾏｰｷﾝｸﾞ印字設定 = 1;
  }
  // The index is the S number itself, with no offset: Size(31, 2) means S31 = 2. A value stays
  // until it is overwritten or Reset clears the block, which matters where a test makes several
  // calls.
  void Size(int k, double v) { Part_Block[static_cast<std::size_t>(k)] = v; }
};

using M = Round_Mark;

// Pieces with their slot conditions: optional pieces take the next free number, so none leaves a gap.
TEST_F(Marking_Round_Test, PiecesAreNumberedWithoutGapsAndPlacedFromTheDevelopmentsValues) {
  // The sizes are held as a function, not as values, because they can only be applied after the
  // Reset that starts each case. The builder is deferred too, so that it reads the block once it
  // is filled.
  struct Case {
    const char* what;
    std::function<void()> sizes;
    std::function<Round_Marks()> build;
    // A mark reads as number, label-alone flag, position along the piece, then two heights.
    // Negative heights lie below the base line.
    Round_Marks expected;
  };
  // Many positions are the middle of a passed or stored length: S12 = 500 gives 250, and a girth
  // of 628 gives 314. Arguments within a case mostly differ, so a mix-up shows in the result. In
  // the second H pipe case S2 = 0 drops a branch although S29 = 1, and the next branch moves up to
  // number 2. The reducing elbow is called for one gore at a time, so its list starts at the gore
  // number passed in, not at 1.
  const std::vector<Case> cases = {
      {"R pipe of two wraps, both straights", [&] { Size(31, 2), Size(28, 50), Size(29, 50); },
       [&] { return MaruRKan_Marks(Part_View, 300, 400, 900); },
       {{1, false, 800, -20, -20}, {2, false, 100, -20, -20}, {3, false, 150, -30, -30}, {4, false, 200, -30, -30}}},
      {"R pipe in one wrap, straight at end 2 only", [&] { Size(31, 1), Size(28, 0), Size(29, 40); },
       [&] { return MaruRKan_Marks(Part_View, 300, 400, 900); },
       {{1, false, 900, -20, -20}, {2, false, 200, -30, -30}}},
      {"RT pipe without the fourth piece", [&] { Size(12, 500), Size(14, 0); },
       [&] { return MaruRTKan_Marks(Part_View, 80, 60, 70); },
       {{1, false, 250, -10, -10}, {2, false, 70, -10, -10}, {3, false, 30, -10, -10}}},
      {"RT pipe with the fourth piece", [&] { Size(12, 500), Size(14, 1); },
       [&] { return MaruRTKan_Marks(Part_View, 80, 60, 70); },
       {{1, false, 250, -10, -10}, {2, false, 70, -10, -10}, {3, false, 30, -10, -10}, {4, false, 40, -10, -10}}},
      {"pinky in three pieces", [&] { Size(12, 300), Size(31, 1), Size(32, 1), Size(33, 1); },
       [&] { return MaruPinky_Marks(Part_View, 90); }, {{1, false, 150, -30, -30}, {2, false, 45, -10, -10}}},
      {"pinky with S32 = 0 is one piece, label alone", [&] { Size(12, 300), Size(31, 1), Size(33, 1); },
       [&] { return MaruPinky_Marks(Part_View, 90); }, {{1, true, 45, -10, -10}}},
      {"WRTYB in two wraps with straights at end 2 and S6", [&] { Size(16, 2), Size(29, 10), Size(6, 5); },
       [&] { return MaruWRTYB_Marks(Part_View, 100, 200, 300, 400, 600); },
       {{1, false, 500, -20, -20}, {2, false, 100, -20, -20}, {3, false, 100, -30, -30}, {4, false, 200, -30, -30}}},
      {"WRTYB in one wrap with all four", [&] { Size(16, 1), Size(29, 1), Size(28, 1), Size(4, 1), Size(6, 1); },
       [&] { return MaruWRTYB_Marks(Part_View, 100, 200, 300, 400, 600); },
       {{1, false, 600, -20, -20},
        {2, false, 100, -30, -30},
        {3, false, 50, -30, -30},
        {4, false, 150, -30, -30},
        {5, false, 200, -30, -30}}},
      {"WRE", [] {}, [] { return MaruWRE_Marks(100, 20, 70, 30, 90); },
       {{1, false, 50, -30, -30}, {2, false, 20, 50, 50}, {3, false, 30, 70, 70}}},
      {"TY pipe", [&] { Size(12, 400); }, [&] { return MaruTYKan_Marks(Part_View, 60, 25); },
       {{1, false, 200, -10, -10}, {2, false, 60, -18, -18}, {3, false, 60, -25, -25}, {4, false, 60, 25, 25}}},
      {"RTY pipe with S14 > 0 gives six pieces", [&] { Size(12, 400), Size(14, 3); },
       [&] { return MaruRTYKan_Marks(Part_View, 11, 22, 33, 44); },
       {{1, false, 200, -10, -10},
        {2, false, 22, -18, -18},
        {3, false, 22, -33, -33},
        {4, false, 22, 33, 33},
        {5, false, 44, -10, -10},
        {6, false, 11, -10, -10}}},
      {"H pipe with S28 = 1 and both branches", [&] { Size(28, 1), Size(29, 1), Size(2, 5), Size(30, 1), Size(6, 5); },
       [&] { return MaruHKan_Marks(Part_View, 10, 20, 30, 40); },
       {{1, false, 10, -10, -10}, {2, false, 20, -10, -10}, {3, false, 30, -10, -10}, {4, false, 40, -10, -10}}},
      {"H pipe with S28 = 2 starts at the body, branch of S2 = 0 left out",
       [&] { Size(28, 2), Size(29, 1), Size(2, 0), Size(30, 1), Size(6, 5); },
       [&] { return MaruHKan_Marks(Part_View, 10, 20, 30, 40); }, {{1, false, 20, -10, -10}, {2, false, 40, -10, -10}}},
      {"end-angled short pipe, one angle", [&] { Size(33, 1), Size(14, 100); },
       [&] { return MaruRyoKakudoTankan_Marks(Part_View, 500); }, {{1, false, 250, -30, -30}}},
      {"end-angled short pipe, two angles: raised by S14", [&] { Size(33, 2), Size(14, 100); },
       [&] { return MaruRyoKakudoTankan_Marks(Part_View, 500); }, {{1, false, 250, 70, 70}}},
      {"end-angled short pipe of another kind", [&] { Size(33, 3); }, [&] { return MaruRyoKakudoTankan_Marks(Part_View, 500); },
       {}},
      {"short pipe", [] {}, [] { return MaruTankan_Marks(628); }, {{1, false, 314, -30, -30}}},
      {"one-stroke elbow undivided: label alone", [] {}, [] { return MaruErubo_Marks(77); },
       {{1, true, 77, -30, -30}}},
      {"one-stroke elbow divided: two pieces at one point", [] {}, [] { return MaruErubo_Ippitu2_Marks(300); },
       {{1, false, 150, -30, -30}, {2, false, 150, -30, -30}}},
      {"reducing elbow, a middle gore", [&] { Size(31, 4); }, [&] { return MaruIkeiErubo_Marks(Part_View, 2, 55); },
       {{2, false, 55, -40, -40}}},
      {"reducing elbow, the last gore sits on the base line", [&] { Size(31, 4); },
       [&] { return MaruIkeiErubo_Marks(Part_View, 4, 55); }, {{4, false, 55, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cases name only the sizes they need and count on zero elsewhere. The one-piece pinky never
    // sets S32; without this Reset it would inherit the 1 from the case before and come out in
    // three pieces.
    Reset();
    c.sizes();
    EXPECT_EQ(c.build(), c.expected);
  }
}

// The branch collar follows the joint pattern: A below the base line, B above it at the passed height,
// any other pattern no collar while the body keeps number 2.
TEST_F(Marking_Round_Test, BranchCollarFollowsTheJointPattern) {
  struct Case {
    double pattern;
    Round_Marks t, y, cross;
  };
  // The T collar sits at half of S14 (300 gives 150), the Y and cross collars at half of S12 (500
  // gives 250). For pattern 1 the passed 80 gives a height of 40 on the T and Y but 20 on the
  // cross.
  const std::vector<Case> cases = {
      {0,
       {{1, false, 150, -10, -10}, {2, false, 100, -10, -10}},
       {{1, false, 250, -10, -10}, {2, false, 100, -10, -10}},
       {{1, false, 250, -10, -10}, {2, false, 100, -10, -10}, {3, false, 60, -10, -10}}},
      {1,
       {{1, false, 150, 40, 40}, {2, false, 100, -10, -10}},
       {{1, false, 250, 40, 40}, {2, false, 100, -10, -10}},
       {{1, false, 250, 20, 20}, {2, false, 100, -10, -10}, {3, false, 60, -10, -10}}},
      {2, {{2, false, 100, -10, -10}}, {{2, false, 100, -10, -10}}, {{2, false, 100, -10, -10}, {3, false, 60, -10, -10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    Size(14, 300), Size(12, 500);
    // The pattern is not an argument: the builders read it from the global duct settings, so it
    // has to be stored before the three calls. The sizes are the same on each pass, so no Reset is
    // needed in between.
    Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定 = c.pattern;
    EXPECT_EQ(MaruTKan_Marks(Part_View, 80, 200), c.t);
    EXPECT_EQ(MaruYKan_Marks(Part_View, 80, 200), c.y);
    EXPECT_EQ(MaruCross_Marks(Part_View, 80, 200, 120), c.cross);
  }
}

// Oval fittings cut from one sheet need one plate fewer; the optional straight takes the next number.
TEST_F(Marking_Round_Test, OvalFittingsByPlateTaking) {
  Size(12, 600), Size(2, 1), Size(4, 1), Size(28, 1), Size(29, 0);
  Maru_Cut.オーバル板取りパターン = 2;
  // The values 11 to 18 all differ, so the order of the pairs is checked as well: pieces 2 to 5
  // take 11/12, 15/16, 13/14 and 17/18, the third pair ahead of the second.
  EXPECT_EQ(MaruWOT_Marks(Part_View, 200, 300, 0, 11, 12, 13, 14, 15, 16, 17, 18),
            (Round_Marks{{1, false, 300, 50, 50},
                         {2, false, 11, 12, 12},
                         {3, false, 15, 16, 16},
                         {4, false, 13, 14, 14},
                         {5, false, 17, 18, 18},
                         {6, false, 150, -20, -20}}));
  EXPECT_EQ(MaruOPinky_Marks(Part_View, 70, 300, 11, 12, 13, 14),
            (Round_Marks{{1, false, 70, -40, -40}, {2, false, 11, 12, 12}, {3, false, 13, 14, 14},
                         {4, false, 150, -20, -20}}));
  // The three pairs after 70 and before 9/10 are not all used: pattern 2 takes the halves at 5/6
  // and 7/8, pattern 1 the whole collar at 1/2. Tenkai_MaruOCollar fills in only the positions of
  // the pattern in force and leaves the others at zero, so picking the wrong one would put the
  // mark at the origin.
  EXPECT_EQ(MaruOCollar_Marks(Part_View, 70, 1, 2, 5, 6, 7, 8, 9, 10),
            (Round_Marks{{1, false, 70, -40, -40}, {2, false, 5, 6, 6}, {3, false, 7, 8, 8}, {4, false, 9, 10, 10}}));

  Maru_Cut.オーバル板取りパターン = 1;
  // The other sizes stay as set above. Both the pattern and S4 have changed by the next call, so
  // the drop from six marks to three on the WOT is their joint effect.
  Size(4, 0);
  EXPECT_EQ(MaruWOT_Marks(Part_View, 200, 300, 0, 11, 12, 13, 14, 15, 16, 17, 18),
            (Round_Marks{{1, false, 300, 50, 50}, {2, false, 11, 12, 12}, {3, false, 150, -20, -20}}));
  // Pair 13/14 is dropped with the second plate, and the straight moves from number 4 to 3 while
  // keeping its position, 150, half of the passed 300.
  EXPECT_EQ(MaruOPinky_Marks(Part_View, 70, 300, 11, 12, 13, 14),
            (Round_Marks{{1, false, 70, -40, -40}, {2, false, 11, 12, 12}, {3, false, 150, -20, -20}}));
  EXPECT_EQ(MaruOCollar_Marks(Part_View, 70, 1, 2, 5, 6, 7, 8, 9, 10),
            (Round_Marks{{1, false, 70, -40, -40}, {2, false, 1, 2, 2}, {3, false, 9, 10, 10}}));
}

// Segmented elbows: one mark per gore, the count S31 rounded to the nearest whole, halves to even.
TEST_F(Marking_Round_Test, SegmentedElbowsMarkEveryGore) {
  Size(31, 5);
  EXPECT_EQ(MaruErubo_Uchi_Marks(Part_View, 40), (Round_Marks{{1, false, 40, -30, -30},
                                                   {2, false, 40, -30, -30},
                                                   {3, false, 40, -30, -30},
                                                   {4, false, 40, -30, -30},
                                                   {5, false, 40, -30, -30}}));
  // Gore 1 stays at -30 and the later gores go up to 160, which is 40 below the passed 200. In the
  // two alternating layouts further down, the raised gores sit at 150 instead, 50 below it.
  EXPECT_EQ(MaruErubo_Soto_Marks(Part_View, 200), (Round_Marks{{1, false, 120, -30, -30},
                                                    {2, false, 120, 160, 160},
                                                    {3, false, 120, 160, 160},
                                                    {4, false, 120, 160, 160},
                                                    {5, false, 120, 160, 160}}));
  // Only the last gore is compared here. Calling back() on an empty list is undefined, so this
  // line relies on S31 still being 5.
  EXPECT_EQ(MaruErubo_Yoko_Marks(Part_View, 40).back(), (Round_Mark{5, false, 40, 10, 10}));
  EXPECT_EQ(MaruErubo_Naigai1_Marks(Part_View, 40, 200), (Round_Marks{{1, false, 40, -30, -30},
                                                           {2, false, 120, 150, 150},
                                                           {3, false, 40, -30, -30},
                                                           {4, false, 120, 150, 150},
                                                           {5, false, 40, -30, -30}}));
  // The alternation of the previous layout is reversed: odd gores are now at 120 and even ones at
  // 40. Gore 1 still keeps the height -30 although it belongs to the raised set.
  EXPECT_EQ(MaruErubo_Naigai2_Marks(Part_View, 40, 200), (Round_Marks{{1, false, 120, -30, -30},
                                                           {2, false, 40, -30, -30},
                                                           {3, false, 120, 150, 150},
                                                           {4, false, 40, -30, -30},
                                                           {5, false, 120, 150, 150}}));
  // 2.5 giving 2 rules out rounding halves up, and 3.5 giving 4 rules out cutting off the
  // fraction. Counts that round to zero or below must give an empty list, not an error or a huge
  // unsigned count.
  for (auto [s31, count] : std::vector<std::pair<double, size_t>>{{2.5, 2}, {3.5, 4}, {3.4, 3}, {0.4, 0}, {-2, 0}}) {
    SCOPED_TRACE(s31);
    Size(31, s31);
    EXPECT_EQ(MaruErubo_Uchi_Marks(Part_View, 40).size(), count);
  }
}

// Full layouts are expected for 3, 5 and 7 gores on the plain S pipe but only for 3 and 5 on the
// reducing one. Any other count tried here yields the first mark alone.
TEST_F(Marking_Round_Test, SPipesByGoreCount) {
  struct Case {
    double gores;
    Round_Marks s;
    Round_Marks ikei;
  };
  const double x = 50, y = 300;
  // Heights are the passed value less a fixed step per gore: with y = 300, five gores give 270,
  // 230, 230 and 280. Gores 3 and 6 of the seven-gore pipe are the only marks in these tests whose
  // two heights differ, 250 and 260, so they alone would reveal the two being swapped.
  const std::vector<Case> cases = {
      {3,
       {{1, false, x, -30, -30}, {2, false, x, y, y}, {3, false, x, y, y}},
       {{1, false, 10, -30, -30}, {2, false, 30, 210, 210}, {3, false, 20, 170, 170}}},
      {5,
       {{1, false, x, -30, -30}, {2, false, x, 270, 270}, {3, false, x, 230, 230}, {4, false, x, 230, 230},
        {5, false, x, 280, 280}},
       {{1, false, 10, -30, -30}, {2, false, 10, 70, 70}, {3, false, 30, 210, 210}, {4, false, 20, 170, 170},
        {5, false, 20, 170, 170}}},
      {7,
       {{1, false, x, -30, -30}, {2, false, x, 270, 270}, {3, false, x, 250, 260}, {4, false, x, 300, 300},
        {5, false, x, 270, 270}, {6, false, x, 250, 260}, {7, false, x, 270, 270}},
       {{1, false, 10, -30, -30}}},
      {4, {{1, false, x, -30, -30}}, {{1, false, 10, -30, -30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gores);
    Size(31, c.gores);
    EXPECT_EQ(MaruSKan_Marks(Part_View, x, y), c.s);
    // The arguments are three position and height pairs. With three gores the middle one takes the
    // last pair, 30 with 300 - 90 = 210, and the end one the second, 20 with 200 - 30 = 170.
    EXPECT_EQ(MaruIkeiSKan_Marks(Part_View, 10, 100, 20, 200, 30, 300), c.ikei);
  }
}

// Stored: line 1 empty, line 2 the label and number, angle 0, one entry a gore up to the eighth; a nine-gore
// elbow has a gore the record holds no entry for, and is refused naming it.
TEST_F(Marking_Round_Test, StoredMarksOfAnEightGoreElbowAndANineGoreOneRefused) {
  Lines_On();
  // Set by hand because no development runs here; the refusal further down reports this name as
  // its first value.
  Tenkai_Shape = "丸ｴﾙﾎﾞ_内繋ぎ";
  Size(31, 8);
  Making_MaruErubo_Uchi(Part_View, 40);
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    // Entries are indexed by gore number, so slot 0 stays unused, which is checked after the loop.
    const Tenkai_Marking_Entry& e = Marking_Now.Marking[static_cast<std::size_t>(n)];
    EXPECT_EQ(e.Text2, vb::FixedLength(vb::ToWide("12-" + std::to_string(n)), 40));
    // Four characters, as in 12-1: the length counts the text itself and not the padding to 40. It
    // holds for every gore here because the numbers have one digit.
    EXPECT_EQ(e.Len2, 4);
    EXPECT_EQ(e.Len1, 0);
    EXPECT_EQ(e.Angle, 0);
  }
  EXPECT_EQ(Marking_Now.Marking[0].Len2, 0);
  Size(31, 9);
  // Caught by hand so that the message id and its values can be checked too. The failure line is
  // reached only if nothing was thrown; the values are the shape, the gore asked for and the last
  // one that fits.
  try {
    Making_MaruErubo_Uchi(Part_View, 40);
    ADD_FAILURE() << "the ninth gore taken";
  } catch (const Tenkai_Error& e) {
    EXPECT_EQ(e.id(), Tenkai_Msg::Marking_Plate_Beyond);
    EXPECT_EQ(e.values(), (std::vector<std::string>{"丸ｴﾙﾎﾞ_内繋ぎ", "9", "8"}));
  }

  Reset();
  // Switched on again because the Reset just before may have cleared the settings.
  Lines_On();
  Making_MaruErubo(30);
  // The undivided elbow is a label-alone mark, so the text is the bare 12 with no dash or number.
  // It is read from Print, not from the Marking entries used above.
  EXPECT_EQ(Marking_Now.Print[1].Text2, vb::FixedLength(vb::ToWide("12"), 40));
}

}  // namespace
}  // namespace mrx6
