#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>
#include <string>

#include "mrx6/checks/offset_check_fixture.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/checks/s_pipe/s_pipe_check.h"
#include "mrx6/figures/s_pipe/2div_figure.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/s_pipe/rows.h"

namespace mrx6 {
namespace s_pipe_split_checks_test {
namespace {

using namespace Sym;
using testing::Offset_Boxes;
using testing::Offset_Entry;
using testing::Offset_Message;

constexpr int kExclaim = vb::vbExclamation;

// ---- S管_2分割

// The first-pass sizes typed into their boxes: L1 at its least, 780 (1.3 x Wmax 600).
const Offset_Boxes kTwoPiece = {{W1, "600"}, {H1, "300"}, {W2, "500"}, {H2, "300"},
                             {F1, "300"}, {L1, "780"}, {W3, "550"}, {H3, "300"}};

class TwoPieceTest : public testing::OffsetCheckTest {
 protected:
  TwoPieceTest() : OffsetCheckTest({Register_S_Pipe_Checks}) {}
  void SetUp() override {
    testing::Plain_Entry_Forms();
    OffsetCheckTest::SetUp();
    testing::Family_Shape_Rows(s_pipe_rows::Family);
    Choose("S管_2分割");
  }
};

TEST_F(TwoPieceTest, FirstPassFitsTheRadiusToBothOffsets) {
  // F2 = 300 + 600 - 500 = 400 < Wmax 600, so Lmin = 1.3 x 600 = 780 = L1 = Lb. With d = W2 - F1 = 200:
  // the fit (550² - 780² - 200²) / (4 (200 - 550)) = 345900 / 1400 = 247.07 gives θ = atan(780 / (200 +
  // 2 · 247.07)) = 48.333, kept to 0.01 as 48.33. The pieces are cut to 48.33, so the radius is taken
  // again at it over the same run: the inner arcs' centres 2R + 550 apart make sin θ = 780 / (2R + 550),
  // R = (780 / sin 48.33° - 550) / 2 = 247.098. Both inner tangents R tan(θ / 2) = 110.9 pass 50: no message.
  const std::vector<double>& f = Last_Figure();
  ASSERT_EQ(f.size(), 26u);
  const double rfit = (780 / std::sin(48.33 * M_PI / 180) - 550) / 2;
  const std::vector<double> head = {600, 300, 500, 300, 550, 300, 780, 780};
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(f[i], head[i]) << i;
  for (std::size_t i : {8u, 9u, 14u, 15u, 16u, 17u}) EXPECT_DOUBLE_EQ(f[i], rfit) << i;
  EXPECT_EQ(f[10], 0);  // S1
  EXPECT_EQ(f[11], 0);  // S2
  EXPECT_EQ(f[12], 300);
  EXPECT_EQ(f[13], 400);
  for (std::size_t i = 18; i < 22; ++i) EXPECT_DOUBLE_EQ(f[i], 48.33) << i;
  // The centre-line length of piece 1, W1 / 2 + R along less the cut of the joint: positive and shorter
  // than the bend length.
  EXPECT_GT(f[22], 0);
  EXPECT_LT(f[22], 780);
  EXPECT_EQ(Input_Error, 0);
  EXPECT_EQ(Shown(L1), "");
  EXPECT_EQ(Shown(R1), "");
}

TEST_F(TwoPieceTest, RadiusBoxesTakeTheFittedRadiusAndItsWholePartLimits) {
  Type(kTwoPiece);
  Box(R1).Text = "100";
  Enter(W1, "600");
  EXPECT_EQ(Shown(R1), "247.097863198301");
  EXPECT_EQ(Shown(R2), "247.097863198301");
  // 247.9 rounds down to 247, not above 247.098 (the fit at 48.33°): taken as typed.
  Enter(R1, "247.9");
  EXPECT_EQ(Last_Figure()[14], 247.9);
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(TwoPieceTest, ShortestLengthByWidthOrOffset) {
  // W1 = W2 = Wmax, so F2 = F1 = Fmax; an empty L1 box shows Lmin when F1 is entered.
  struct Case {
    const char* w;
    const char* f;
    const char* lmin;
  } cases[] = {
      {"400", "300", "650"},     // Wmax above Fmax, below 500
      {"1000", "300", "1300"},   // 1.3 x 1000
      {"1500", "300", "1500"},   // from 1500 on
      {"400", "500", "650"},     // Fmax governs, 500 included
      {"400", "700", "900"},     // 700 + 200
      {"400", "1300", "1500"},   // the band from 1200 to 1500 keeps the 200
      {"400", "1600", "1700"},   // 1600 + 100
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lmin);
    Choose("S管_2分割");
    Type({{W1, c.w}, {W2, c.w}, {H1, "300"}, {H2, "300"}, {W3, c.w}, {H3, "300"}});
    Enter(F1, c.f);
    EXPECT_EQ(Shown(L1), c.lmin);
  }
}

TEST_F(TwoPieceTest, EveryRefusalWithItsMessageAndFocus) {
  const std::string kAnyTitle = "入力ｴﾗｰ";
  const std::string rfit = "247.097863198301";
  Run_Cases("S管_2分割", kTwoPiece, {
      {"W1 below 50", {}, W1, "40", {{"50以上入力して下さい。", kAnyTitle}}, {{W1, "600"}, {W3, "550"}}, W1, 1},
      {"H1 of 50 is taken and H3 follows", {}, H1, "50", {}, {{H1, "50"}, {H3, "175"}}, -1, 0},
      {"H1 below 50", {}, H1, "49", {{"50以上入力して下さい。", kAnyTitle}}, {{H1, "300"}}, H1, 1},
      {"W2 of 50 stays as typed", {}, W2, "50", {{"50以上の入力して下さい"}}, {{W2, "50"}, {W3, "550"}}, W2, 1},
      // F1 + W1 - 20 = 880; the joint width follows the new ends: Int((600 + 880) / 2) = 740.
      // At the far side F2 = 20 and the step of 280 is more than 2 F2 = 40: no length forms the pipe with
      // the mean joint, and W2 comes to the widest step that does, W1 + 2 F1 / 3 = 800.
      {"W2 one past the far side", {}, W2, "881",
       {{"880以下のｻｲｽﾞを入力して下さい"}, {"形状成立しません！W2を800以下にして下さい。"}}, {{W2, "800"}, {W3, "700"}},
       W2, 1},
      {"W2 at the far side", {}, W2, "880", {{"形状成立しません！W2を800以下にして下さい。"}},
       {{W2, "800"}, {W3, "700"}}, W2, 1},
      {"W2 of the widest step", {}, W2, "800", {}, {{W2, "800"}, {W3, "700"}}, -1, 0},
      {"H2 of 50 stays as typed", {}, H2, "50", {{"50以上の入力して下さい"}}, {{H2, "50"}, {H3, "300"}}, H2, 1},
      {"F1 of 0", {}, F1, "0", {{"0以下の入力はできません"}}, {{F1, "300"}}, F1, 1},
      {"F1 emptied and H2 entered shows 300", {{F1, ""}}, H2, "300", {}, {{F1, "300"}}, -1, 0},
      // Fmax 400: 449 is below 450; the pass is not failed.
      {"L1 of Fmax + 49", {}, L1, "449", {{"780以上の入力して下さい"}}, {{L1, "780"}}, L1, 0},
      // 450 passes the length test, but (550² - 450² - 200²) / -1400 is below 0: no bend exists.
      {"L1 of Fmax + 50 forms no shape", {}, L1, "450", {{"形状成立しません！L1を長くして下さい。"}},
       {{L1, "780"}, {S1, "0"}, {S2, "0"}}, L1, 1},
      {"S1 beside a sharp corner at a height step", {{H2, "250"}}, S1, "100",
       {{"R1=0で落ち付の時は、直取れません\rS1かR1を修正して下さい ", kAnyTitle, kExclaim}}, {{S1, "0"}}, S1, 1},
      {"S2 beside a sharp corner at a height step", {{H2, "250"}}, S2, "100",
       {{"R2=0で落ち付の時は、直取れません\rS2かR2を修正して下さい ", kAnyTitle, kExclaim}}, {{S2, "0"}}, S2, 1},
      {"S1 on a level pipe", {}, S1, "100", {}, {{S1, "100"}}, -1, 0},
      // 780 - 400 - 0 <= Fmax 400: at most 780 - 400 - 0 = 380.
      {"S1 leaving no room for the offset", {}, S1, "400", {{"380以下か0を入力して下さい！"}}, {{S1, "0"}}, -1, 0},
      {"S2 leaving no room for the offset", {}, S2, "381", {{"380以下か0を入力して下さい！"}}, {{S2, "0"}}, -1, 0},
      {"W3 outside the end widths", {}, W3, "650", {{"600～500間のｻｲｽﾞを入力して下さい"}}, {{W3, "550"}}, W3, 1},
      // An end narrowed below the joint: W3 follows the mean of the ends, Int((520 + 500) / 2).
      {"W3 above an end narrowed after it", {}, W1, "520", {}, {{W3, "510"}}, -1, 0},
      {"H3 above both heights", {}, H3, "350", {{"300以下のｻｲｽﾞを入力して下さい"}}, {{H3, "300"}}, H3, 1},
      // Below Hmin the message still names Hmax; H3 becomes the mean (300 + 250) / 2.
      {"H3 below both heights", {{H2, "250"}}, H3, "200", {{"300以下のｻｲｽﾞを入力して下さい"}}, {{H3, "275"}}, H3,
       1},
      {"H3 out of range met from another box", {{H3, "400"}}, W1, "600", {}, {{H3, "300"}}, -1, 0},
      {"R1 a whole number above the fit", {}, R1, "248", {{rfit + "以下の入力をして下さい"}}, {{R1, rfit}}, R1, 1},
      {"R2 sharp at a height step", {{H2, "250"}}, R2, "0", {{"落ち付の時は内角できません"}}, {{R2, rfit}}, R2, 1},
      {"R1 sharp at a top offset", {}, R1, "0", {{"落ち付の時は内角できません"}}, {{R1, rfit}}, R1, 1,
       [] { Tenchi_Top[0] = 50; }},
      {"R1 sharp on a level pipe", {}, R1, "0", {}, {{R1, "0"}}, -1, 0},
      // W2 - F1 = 200 = W3 leaves the fit without a solution: no shape.
      // No length forms it either: the joint goes back to the mean of the ends.
      {"joint width at W2 - F1", {{W3, "200"}}, H3, "300",
       {{"形状成立しません！L1を長くして下さい。"}, {"形状成立しません！W3を修正して下さい。"}},
       {{L1, "780"}, {W3, "550"}}, W3, 1},
      {"several failures, the last one focused", {{W1, "40"}, {H1, "30"}}, W3, "700",
       {{"50以上入力して下さい。", kAnyTitle}, {"50以上入力して下さい。", kAnyTitle},
        {"600～500間のｻｲｽﾞを入力して下さい"}},
       {{W1, "600"}, {H1, "300"}, {W3, "550"}}, W3, 1},
  });
}

// The bend lengths of each wall (inner and outer, on the end side and on the joint side) for an overall
// length, from the figure's own solver call at the angle that length is laid at (to 0.01): end 1's sides,
// bend 1's joint sides, end 2's, bend 2's.
std::array<double, 8> Two_Piece_Legs(const std::vector<double>& f, double L1) {
  const double run = L1 - f[10] - f[11];
  double R = 0, angle = 0, L[12] = {};
  SKan_2Bunkatu_Fit(f[0], f[2], f[4], f[12], run, R, angle, L);
  SKan2_Sizes z{f[0], f[1], f[2], f[3], f[4], f[5], L1, run, f[8], f[9], f[10], f[11], f[12],
                f[13], f[14], f[15], f[16], f[17], angle, f[22], f[23], f[24], f[25]};
  const SKan2_Geometry g = SKan2_Compute(z);
  const SKan2_Bend &a = g.bend[0], &b = g.bend[1];
  return {a.Ti_e, a.To_e, a.Ti_m, a.To_m, b.Ti_e, b.To_e, b.Ti_m, b.To_m};
}

// The longest whole overall length from `from` down whose walls each keep a millimetre of tangent beyond
// the straight its joint takes there: `end1`, `end2` at the end sides, `joint` at the joint sides.
double Longest_Holding(const std::vector<double>& f, double from, double end1, double end2, double joint) {
  const double takes[8] = {end1, end1, joint, joint, end2, end2, joint, joint};
  for (double L1 = from; L1 > 0; --L1) {
    const std::array<double, 8> legs = Two_Piece_Legs(f, L1);
    bool hold = true;
    for (std::size_t k = 0; k < 8; ++k) hold = hold && legs[k] - takes[k] >= 1;
    if (hold) return L1;
  }
  return 0;
}

// Sizes the random sweep drew that left a wall of a bend no tangent beyond its joint: with d = W2 - F1
// and the fitted radius R, cos θ = (2R + d) / (2R + W3), and an outer wall of end width w keeps its
// tangents while (3 W3 - d - 2w) R + W3² - wd and (2w - W3 - d) R + W3 (w - d) stay above 0; the 共板 at
// an end without a straight takes 20 of its bend's tangents there (a tangent left of less than a
// millimetre leaves an arc with no angle on the plate). A joint as wide as end 1 bounds R, so the length:
// the longest whole L1 that keeps them is told and set. A joint as narrow as end 2 that no length forms
// goes back to the mean of the ends; ends whose width step is more than twice the smaller offset form no
// pipe with any joint at the length typed, and W2 comes to W1 - 2 F1.
TEST_F(TwoPieceTest, SizesLeavingAWallNoTangentBeyondItsJointAreBroughtToTheNearestThatForms) {
  // The figure's sizes of a widened and of an almost level pipe at their typed lengths, for the bounds.
  const auto figure_of = [this](const Offset_Boxes& typed) {
    Choose("S管_2分割");
    Type(kTwoPiece);
    Type(typed);
    Silent_Run(Box_Index(W3));
    return Last_Figure();
  };
  const Offset_Boxes widening = {{W1, "1050"}, {W2, "1210"}, {F1, "430"}, {L1, "3140"}, {W3, "1050"}};
  const Offset_Boxes hair = {{W1, "815"}, {H1, "862"}, {W2, "870"}, {H2, "346"}, {F1, "75"}, {L1, "662"}, {W3, "842"}};
  // Both ends 共板 without straights, no division joint: 20 at each end side.
  const std::string widest = Num_Text(Longest_Holding(figure_of(widening), 3140, 20, 20, 0));
  const std::string level = Num_Text(Longest_Holding(figure_of(hair), 662, 20, 20, 0));
  const std::vector<Offset_Entry> cases = {
      // d = 260: the joint side of bend 1 keeps a tangent while R < 540 · 260 / (2 · 540 - 540 - 260) =
      // 501.4 (L1 < 1427.4); 1413 is the longest whole L1 that leaves it 1 mm or more.
      {"narrowing, joint as wide as end 1", {{W1, "540"}, {W2, "380"}, {F1, "120"}, {L1, "2990"}}, W3, "540",
       {{"形状成立しません！L1を1413以下にして下さい。"}}, {{L1, "1413"}, {W3, "540"}}, L1, 1},
      // End 2's outer wall gives way first, taking 20 of its tangent on the end side.
      {"widening, joint as wide as end 1", widening, W3, "1050", {{"形状成立しません！L1を" + widest + "以下にして下さい。"}},
       {{L1, widest}, {W3, "1050"}}, L1, 1},
      // The swept hand-over's plate: at L1 662 the end side of bend 2 keeps 0.026 of a tangent.
      {"an outer tangent of a hair", hair, W3, "842", {{"形状成立しません！L1を" + level + "以下にして下さい。"}},
       {{L1, level}, {W3, "842"}}, L1, 1},
      {"joint as narrow as end 2", {{W2, "380"}, {F1, "190"}}, W3, "380", {{"形状成立しません！W3を修正して下さい。"}},
       {{W3, "490"}, {L1, "780"}}, W3, 1},
      // W1 - W2 = 500 against 2 F1 = 40: W2 = 960 and the joint their mean, 980.
      {"a width step beyond the offsets", {{W1, "1000"}, {W3, "750"}}, F1, "20",
       {{"形状成立しません！W2を960以上にして下さい。"}}, {{W2, "960"}, {W3, "980"}, {L1, "780"}, {F1, "20"}}, W2, 1},
  };
  for (const Offset_Entry& c : cases) {
    Run_Cases("S管_2分割", kTwoPiece, {c});
    // The sizes left give each bend of the sketch an outer radius above 0, and the next Enter takes them.
    SCOPED_TRACE(c.name);
    const std::vector<double>& f = Last_Figure();
    SKan2_Sizes z{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14],
                  f[15], f[16], f[17], f[18], f[22], f[23], f[24], f[25]};
    const SKan2_Geometry g = SKan2_Compute(z);
    for (const SKan2_Bend& b : g.bend) {
      EXPECT_GE(b.To_e, 1);
      EXPECT_GE(b.To_m, 1);
      EXPECT_GT(b.Ro, 0);
    }
    const std::size_t before = dialogs.Transcript().size();
    Next_Size_Index = 99;
    Enter(c.focus, Shown(c.focus));
    EXPECT_EQ(dialogs.Transcript().size(), before);
    EXPECT_EQ(Input_Error, 0);
  }
}

// A narrow pipe the random sweep drew with a long straight at end 1 (W1 130, W2 326, F1 250, L1 458, S1
// 101, W3 228): laid at 46.13° (the fit's 46.126 to 0.01), over the run 357 the radius is
// (357 / sin 46.13° - 228) / 2 = 133.60 and the outer wall of bend 1 keeps 18.04 of tangent on the joint side,
// which the 共板 of the division joint takes whole (the development then bent it on an outer radius of a
// hair, an arc with no angle). The longest whole L1 that leaves each wall a millimetre beyond its joint's
// 20 (none at end 1, whose straight carries its joint) is told and set, and the next Enter takes it.
TEST_F(TwoPieceTest, AWallTangentTheDivisionJointTakesWholeBringsL1ToTheLongestThatHoldsIt) {
  Type(kTwoPiece);
  Type({{W1, "130"}, {W2, "326"}, {F1, "250"}, {L1, "458"}, {W3, "228"}});
  Setu_Names = {"共板", "共板", "共板"};
  Silent_Run(Box_Index(S1));
  std::vector<double> f = Last_Figure();
  f[10] = 101;  // S1 as it is entered
  const std::array<double, 8> at_458 = Two_Piece_Legs(f, 458);
  EXPECT_NEAR(at_458[3], 18.04, 0.01);
  const double longest = Longest_Holding(f, 458, 0, 20, 20);
  ASSERT_GT(longest, 0);
  ASSERT_LT(longest, 458);
  dialogs.Answer(vb::vbOK, "形状成立しません！L1を" + Num_Text(longest) + "以下にして下さい。", vb::App_Title());
  Next_Size_Index = 99;
  Enter(S1, "101");
  EXPECT_EQ(Shown(L1), Num_Text(longest));
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
  EXPECT_EQ(Input_Error, 1);
  EXPECT_EQ(Last_Figure()[10], 101);
  const std::size_t told = dialogs.Transcript().size();
  Enter(L1, Num_Text(longest));
  EXPECT_EQ(dialogs.Transcript().size(), told);
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(TwoPieceTest, AJointWidthWithoutAFitReachesTheFigureAsNoShape) {
  Type(kTwoPiece);
  Box(W3).Text = "200";
  Silent_Run(Box_Index(H3));
  EXPECT_TRUE(dialogs.Transcript().empty());
  const std::vector<double>& f = Last_Figure();
  EXPECT_EQ(f[4], 200);
  EXPECT_EQ(f[8], 0);   // Rfit
  EXPECT_EQ(f[18], 0);  // θ
  EXPECT_EQ(f[14], 0);  // R1 follows the fit
}

TEST_F(TwoPieceTest, SilentRunTakesWhatItMayAndKeepsTheRest) {
  Type({{W1, "40"}, {H1, "300"}, {W2, "50"}, {H2, "300"}, {F1, "0"}, {L1, "100"}, {S1, "100"}, {H3, "200"}});
  Silent_Run(Box_Index(W1));
  EXPECT_TRUE(dialogs.Transcript().empty());
  EXPECT_EQ(Input_Error, 0);
  const std::vector<double>& f = Last_Figure();
  EXPECT_EQ(f[0], 40);    // W1 below 50 taken
  EXPECT_EQ(f[2], 500);   // W2 of 50 not taken: the first-pass 500
  EXPECT_EQ(f[12], 300);  // F1 of 0 not taken
  EXPECT_EQ(f[6], 764);   // L1 below Fmax + 50 not taken: the first-pass 764
  EXPECT_EQ(f[10], 0);    // S1 not read
  EXPECT_EQ(f[5], 200);   // H3 up to Hmax taken
  EXPECT_EQ(Shown(W3), "270");  // Int((40 + 500) / 2)
}

// ---- S管_3分割

const Offset_Boxes kThreePiece = {{W1, "600"}, {H1, "500"}, {F1, "400"}, {W2, "500"},
                               {H2, "500"}, {W3, "600"}, {W4, "500"}};

class ThreePieceTest : public testing::OffsetCheckTest {
 protected:
  ThreePieceTest() : OffsetCheckTest({Register_S_Pipe_Checks}) {}
  void SetUp() override {
    testing::Plain_Entry_Forms();
    OffsetCheckTest::SetUp();
    testing::Family_Shape_Rows(s_pipe_rows::Family);
    Choose("S管_3分割");
  }
  // The worked entry: L1 = 1000 with the other sizes of kThreePiece.
  void Enter_Worked() {
    Type(kThreePiece);
    Enter(L1, "1000");
  }
  // Figure order: ... L1 8, Lm 9, R1t 10, R2t 11, F1 12, F2 13, R1 14, R2 15, (two) 16-17, B1 18, A1 19,
  // A3 20, B3 21, B2 22, A2 23, A4 24, B4 25, Rmax1 26, Rmax2 27, θ 28-31, C1 32, C1c 33, C4c 34, C4 35.
};

TEST_F(ThreePieceTest, WorkedEntryChoosesTheRadiiAndDerivesTheTangents) {
  Enter_Worked();
  // Fc = 300 + 400 - 250 = 450; D = √(1000² + 450²); t = (D / 4) / cos(atan(1000 / 450)) = 668.06, so the
  // limits are Int(668.06 - 310) = 358 and Int(668.06 - 260) = 408; F1 >= 200 and W1 >= 600 ask for
  // 600 / 1.5 = 400, cut to 358; W2 < 600 asks for 300. The reverse curve of 658 and 550 whose centres
  // lie 1000 along and (358 + 600) - (500 - 300) = 758 across gives θ 37.137 and the tangent 339.56;
  // C1 = 658 tan 18.5685° = 221.03, C4 = 550 tan 18.5685° = 184.75; the diagonal of 1000 - 405.78 over
  // 450 makes θ 37.136 in the end.
  EXPECT_EQ(s.Fc, 450);
  const std::vector<double>& f = Last_Figure();
  ASSERT_EQ(f.size(), 36u);
  EXPECT_DOUBLE_EQ(f[9], 339.56);
  EXPECT_DOUBLE_EQ(f[32], 221.03);
  EXPECT_DOUBLE_EQ(f[33], 221.03);
  EXPECT_DOUBLE_EQ(f[34], 184.75);
  EXPECT_DOUBLE_EQ(f[35], 184.75);
  for (std::size_t i = 28; i < 32; ++i) EXPECT_DOUBLE_EQ(f[i], 37.136) << i;
  // R1t = 221.03 / tan 18.568° - 300 = 357.99; R2t = 299.98; the inner bend lengths of bend 1 are both
  // 120.25, of bend 2 100.76 and 100.77, so Rmax1 = 120.25 / tan 18.568° = 357.97 and Rmax2 = 299.95.
  EXPECT_DOUBLE_EQ(f[10], 357.99);
  EXPECT_DOUBLE_EQ(f[11], 299.98);
  EXPECT_DOUBLE_EQ(f[19], 120.25);
  EXPECT_DOUBLE_EQ(f[18], 120.25);
  EXPECT_DOUBLE_EQ(f[20], 100.76);
  EXPECT_DOUBLE_EQ(f[21], 100.77);
  EXPECT_DOUBLE_EQ(f[26], 357.97);
  EXPECT_DOUBLE_EQ(f[27], 299.95);
  EXPECT_EQ(Shown(R1), "357.97");
  EXPECT_EQ(Shown(R2), "299.95");
  EXPECT_EQ(Shown(C1), "221.03");
  // An empty C4 box is filled only after C1.
  EXPECT_EQ(Shown(C4), "");
  EXPECT_EQ(Shown(H3), "500");
  EXPECT_EQ(Shown(H4), "500");
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(ThreePieceTest, ATangentLengthEnteredMovesAngleMiddlePieceAndRadii) {
  Enter_Worked();
  Enter(C1, "250");
  // m = 1000 - 250 - 184.75 = 565.25; Lm = √(450² + 565.25²) - 250 - 184.75 = 287.7509...; θ = 90 -
  // atan(565.25 / 450) = 38.523; R1t = 250 / tan 19.2615° - 300 = 415.42, R2t = 278.7; the limits follow
  // as 415.4 and 278.67 and both radius boxes take them, without the radius choice.
  const std::vector<double>& f = Last_Figure();
  EXPECT_NEAR(f[9], 287.7509083, 1e-6);
  EXPECT_EQ(Shown(L2), vb::CStr(f[9]));
  EXPECT_DOUBLE_EQ(f[28], 38.523);
  EXPECT_DOUBLE_EQ(f[10], 415.42);
  EXPECT_DOUBLE_EQ(f[11], 278.7);
  EXPECT_EQ(Shown(R1), "415.4");
  EXPECT_EQ(Shown(R2), "278.67");
  EXPECT_EQ(Shown(C4), "184.75");
}

TEST_F(ThreePieceTest, ATangentEnteredWithBothTangentBoxesEmptyKeepsTheAngle) {
  Enter_Worked();
  Box(C4).Text = "";
  Enter(C1, "");
  EXPECT_DOUBLE_EQ(Last_Figure()[28], 37.136);
}

TEST_F(ThreePieceTest, JointHeightsStepAThirdInTens) {
  struct Case {
    const char* h1;
    const char* h2;
    const char* h3;
    const char* h4;
  } cases[] = {
      {"600", "300", "500", "400"},  // a third of 300 is 100
      {"500", "460", "490", "470"},  // 13.3 rounds to 10
      {"300", "600", "400", "500"},  // rising: H1 + 100, H2 - 100
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.h1) + " " + c.h2);
    Choose("S管_3分割");
    Type(kThreePiece);
    Type({{H1, c.h1}, {L1, "1000"}, {H3, "450"}, {H4, "450"}});
    Enter(H2, c.h2);
    EXPECT_EQ(Shown(H3), c.h3);
    EXPECT_EQ(Shown(H4), c.h4);
  }
}

TEST_F(ThreePieceTest, EveryRefusalWithItsMessageAndFocus) {
  // From the worked entry: C1 221.03, R1 357.97 and R2 299.95 in their boxes, F1 400 held.
  Run_Cases("S管_3分割", kThreePiece, {
      {"W1 of 50 stays as typed", {}, W1, "50", {{"50以上の入力して下さい"}}, {{W1, "50"}}, W1, 1},
      {"H1 of 50 stays as typed", {}, H1, "50", {{"50以上の入力して下さい"}}, {{H1, "50"}}, H1, 1},
      // The far side is tested against the F1 of the last pass: at most 400 + 600 - 100 = 900.
      {"W2 one past the far side", {}, W2, "901", {{"900以下のｻｲｽﾞを入力して下さい"}}, {{W2, "900"}, {W4, "900"}},
       W2, 1},
      {"W2 at the far side", {}, W2, "900", {}, {{W2, "900"}, {W4, "900"}}, -1, 0},
      {"F1 of 0", {}, F1, "0", {{"0以下の入力はできません"}}, {{F1, "100"}}, F1, 1},
      {"F1 emptied and H2 entered shows 100", {{F1, ""}, {R1, ""}, {R2, ""}}, H2, "500", {}, {{F1, "100"}}, -1, 0},
      // Fmax 500 and Wmax 600: Lmin 1.3 x 600 = 780; the pass is not failed.
      {"L1 below Fmax", {}, L1, "499", {{"780以上の入力して下さい"}}, {{L1, "780"}}, L1, 0},
      {"W3 outside the end widths", {}, W3, "700", {{"600～500間のｻｲｽﾞを入力して下さい"}}, {{W3, "600"}}, W3, 1},
      {"W4 outside the end widths", {}, W4, "450", {{"600～500間のｻｲｽﾞを入力して下さい"}}, {{W4, "500"}}, W4, 1},
      // End 1 narrowed to 450 below both joints (W3 600, W4 550): each takes its end's width again.
      {"joints above an end narrowed after them", {{W4, "550"}}, W1, "450", {}, {{W3, "450"}, {W4, "500"}}, -1, 0},
      {"H3 above both heights", {}, H3, "600", {{"500以下のｻｲｽﾞを入力して下さい"}}, {{H3, "500"}}, H3, 1},
      {"H4 below both heights", {}, H4, "400", {{"500以下のｻｲｽﾞを入力して下さい"}}, {{H4, "500"}}, H4, 1},
      {"H3 out of range met from another box", {{H3, "700"}}, R1, "0", {}, {{H3, "500"}}, -1, 0},
      // Int(357.97) = 357.
      {"R1 beyond its limit", {}, R1, "357.99", {{"357以下の入力をして下さい"}}, {{R1, "357.97"}}, R1, 1},
      {"R1 within 0.01 but not the limit", {}, R1, "357.975", {{"0か1しか入力できません"}}, {{R1, "357.97"}}, R1,
       1},
      {"R1 a free radius", {}, R1, "200", {{"0か1しか入力できません"}}, {{R1, "357.97"}}, R1, 1},
      {"R1 of 0 on a level bend", {}, R1, "0", {}, {{R1, "0"}}, -1, 0},
      {"R1 of 1", {}, R1, "1", {}, {{R1, "1"}}, -1, 0},
      {"R1 at its limit", {}, R1, "357.97", {}, {{R1, "357.97"}}, -1, 0},
      {"R1 sharp at a bottom offset", {}, R1, "0", {{"落ち付の時は内角できません"}}, {{R1, "357.97"}}, R1, 1,
       [] { Tenchi_Bottom[0] = 20; }},
      {"R2 beyond its limit", {}, R2, "300", {{"299以下の入力をして下さい"}}, {{R2, "299.95"}}, R2, 1},
      {"R2 sharp where H4 steps from H2", {{H4, "490"}, {H2, "480"}, {H3, "490"}}, R2, "0",
       {{"落ち付の時は内角できません"}}, {{R2, "299.95"}}, R2, 1},
      {"several failures, the last one focused", {{W1, "20"}}, R1, "2",
       {{"50以上の入力して下さい"}, {"0か1しか入力できません"}}, {{W1, "20"}, {R1, "357.97"}}, R1, 1},
  }, [this] { Enter(L1, "1000"); });
}

// Tangent lengths the random sweep drew: each bend piece's legs (inner and outer, at its end and at its
// joint) carry the joints of its ends with a tangent of a millimetre beyond them, and the middle piece
// carries its two division joints; 共板 takes 20 of a piece.
TEST_F(ThreePieceTest, TangentLengthsHoldTheJointsOfTheirPieces) {
  Setu_Names = {"共板", "共板", "共板", "共板"};
  // A long flat pipe (Fc = 114 + 38 - 48.5 = 103.5 over 1680): θ = 3.6°, and a C1 of 21 leaves its inner
  // legs 19.4, a C4 of 19 leaves 19.46. The least whole lengths whose legs hold 20 and 1 beyond are 25 and
  // then 23 (24 and 22 left a leg below 21).
  Choose("S管_3分割");
  Type({{W1, "228"}, {H1, "145"}, {F1, "38"}, {W2, "97"}, {H2, "257"}, {L1, "1680"}, {C4, "19"}, {W3, "228"},
        {W4, "97"}});
  dialogs.Answer(vb::vbOK, "C1が小さすぎます。C1を25以上で入力して下さい。", vb::App_Title());
  dialogs.Answer(vb::vbOK, "C4が小さすぎます。C4を23以上で入力して下さい。", vb::App_Title());
  Enter(C1, "21");
  EXPECT_EQ(Shown(C1), "25");
  EXPECT_EQ(Shown(C4), "23");
  EXPECT_EQ(Next_Size_Index, Box_Index(C4));
  EXPECT_EQ(Input_Error, 1);
  // Figure order: B1 18, A1 19, A3 20, B3 21, B2 22, A2 23, A4 24, B4 25; C1 32, C4 35. The diagonal
  // they leave, 1680 - 48 by 103.5, turns 3.6288°, kept as 3.628.
  const std::vector<double>& f = Last_Figure();
  EXPECT_DOUBLE_EQ(f[28], 3.628);
  for (std::size_t i = 18; i <= 25; ++i) EXPECT_GE(f[i], 21) << i;
  EXPECT_GE(f[9], 40);
  Enter(C4, "23");
  EXPECT_EQ(Input_Error, 0);

  // A short pipe (L1 196, Fc = 99.5) whose bends leave no tangent lengths that hold their joints within
  // it: the least whole L1 whose radius choice gives both pieces legs of 21 and the middle piece 40 is
  // 243, both radii at their limits Int(t - W / 2 - 10) with t = (243² + 99.5²) / (4 · 99.5) = 173.24, 65
  // and 99. The S of centre radii 162.5 and 163 over 243 by 99.5 turns 35.848°: C1 = 162.5 tan 17.924° =
  // 52.56 and C4 = 163 tan 17.924° = 52.72.
  Choose("S管_3分割");
  Type({{W1, "195"}, {H1, "152"}, {F1, "66"}, {W2, "128"}, {H2, "152"}, {C1, "40"}, {C4, "40"}});
  dialogs.Answer(vb::vbOK, "形状成立しません！L1を243以上にして下さい。", vb::App_Title());
  Enter(L1, "196");
  EXPECT_EQ(Shown(L1), "243");
  EXPECT_EQ(Shown(C1), "52.56");
  EXPECT_EQ(Shown(C4), "52.72");
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
  for (std::size_t i = 18; i <= 25; ++i) EXPECT_GE(Last_Figure()[i], 21) << i;
  Enter(L1, "243");
  EXPECT_EQ(Input_Error, 0);

  // The worked entry with C1 typed far too long: the middle piece √(450² + (1000 - C1 - 184.75)²) - C1 -
  // 184.75 holds its two joints, 40, up to C1 = (450² + 1000² - 40²) / 2080 - 184.75 = 392.6.
  Enter_Worked();
  dialogs.Answer(vb::vbOK, "C1が大きすぎます。C1を392以下で入力して下さい。", vb::App_Title());
  Enter(C1, "900");
  EXPECT_EQ(Shown(C1), "392");
  EXPECT_EQ(Next_Size_Index, Box_Index(C1));
  EXPECT_NEAR(Last_Figure()[9], 41.02, 0.01);
  Enter(C1, "392");
  EXPECT_EQ(Input_Error, 0);
}

// A joint 2 the random sweep drew wider than end 2 (W4 106 beside W2 81) on a flat bend: with C4 45.06
// and θ 21.093, R2t = 45.06 / tan 10.5465° - 40.5 = 201.52 and the inner leg beside the joint B3 =
// 201.52 tan 21.093° - 69.92 / cos 21.093° = 2.79, less than the 共板's 20, and no tangent length or
// overall length gives it more while the joint steps so (the piece's inner radius came out below 0 on
// the plate, which did not close). The joint takes its end width again, told, and with it each leg of
// the bend is R2t tan(θ / 2) or more.
TEST_F(ThreePieceTest, AJointStepNoLengthHoldsTheJointsOfTakesItsEndWidthAgain) {
  Setu_Names = {"共板", "共板", "共板", "共板"};
  Choose("S管_3分割");
  Type({{W1, "127"}, {H1, "181"}, {F1, "90"}, {W2, "81"}, {H2, "144"}, {W4, "81"}});
  Enter(L1, "558");
  Enter(C1, "220");
  Enter(C4, "45.06");
  Enter(H3, "171");
  ASSERT_EQ(Input_Error, 0);
  dialogs.Answer(vb::vbOK, "形状成立しません！W3・W4を修正して下さい。", vb::App_Title());
  Next_Size_Index = 99;
  Enter(W4, "106");
  EXPECT_EQ(Shown(W4), "81");
  EXPECT_EQ(Shown(W3), "127");  // bend 1's legs hold theirs: its joint is not moved
  EXPECT_EQ(Next_Size_Index, Box_Index(W4));
  EXPECT_EQ(Input_Error, 1);
  // Figure order: A3 20, B3 21, A4 24, B4 25; R2t 11, θ 28.
  const std::vector<double>& f = Last_Figure();
  const double tangent = f[11] * std::tan(f[28] / 2 * M_PI / 180);
  for (std::size_t i : {20u, 21u, 24u, 25u}) EXPECT_GE(f[i], std::min(20.0, tangent - 0.01)) << i;
  EXPECT_NEAR(f[20], tangent, 0.01);
  EXPECT_NEAR(f[21], tangent, 0.01);
  const std::size_t told = dialogs.Transcript().size();
  Enter(W4, "81");
  EXPECT_EQ(dialogs.Transcript().size(), told);
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(ThreePieceTest, ALimitMissedByMoreThanOneHundredthKeepsTheWholePartOfR2) {
  Enter_Worked();
  dialogs.Answer(vb::vbOK, "299以下の入力をして下さい", vb::App_Title());
  Enter(R2, "300");
  EXPECT_EQ(Last_Figure()[15], 299);
  EXPECT_EQ(Shown(R2), "299.95");
}

TEST_F(ThreePieceTest, SilentRunWithoutACurveKeepsTheMiddlePiece) {
  // Ends of 300 with F1 = L1 = 20: the limits Int(t - 160) with t = (20² + 20²) / (4 · 20) = 10 are
  // -150, so both radii are -150 and the curve's radii W / 2 + R are 0: no curve. The first pass's
  // middle piece 250 stays; the angle still follows the diagonal of 20 over 20.
  Type({{W1, "300"}, {H1, "300"}, {F1, "20"}, {W2, "300"}, {H2, "300"}, {L1, "20"}});
  Silent_Run(Box_Index(L1));
  EXPECT_TRUE(dialogs.Transcript().empty());
  const std::vector<double>& f = Last_Figure();
  EXPECT_EQ(f[9], 250);
  EXPECT_DOUBLE_EQ(f[28], 45);
}

TEST_F(ThreePieceTest, SilentRunTakesWhatItMayAndKeepsTheRest) {
  Type({{W1, "50"}, {H1, "500"}, {F1, "-5"}, {W2, "500"}, {H2, "500"}, {L1, "100"}, {W3, "40"}, {R1, "7"}});
  Silent_Run(Box_Index(H3));
  EXPECT_TRUE(dialogs.Transcript().empty());
  EXPECT_EQ(Input_Error, 0);
  const std::vector<double>& f = Last_Figure();
  EXPECT_EQ(f[0], 600);   // W1 of 50 not taken
  EXPECT_EQ(f[12], 400);  // F1 not above 0: the first-pass 400
  EXPECT_EQ(f[8], 1000);  // L1 below Fmax not taken
  EXPECT_EQ(f[4], 40);    // W3 up to Wmax taken
  EXPECT_EQ(f[14], 7);    // R1 taken as typed
}

}  // namespace
}  // namespace s_pipe_split_checks_test
}  // namespace mrx6
