// The checks of the two-way branches ２又_KR-S and ２又_R-C and the leg fits of their offset leg, driven as
// the user drives them: the shape chosen, sizes typed with Enter, the messages answered. A recording
// figure takes what each run hands on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "mrx6/checks/branch/check_frame.h"
#include "mrx6/checks/branch/leg_fits.h"
#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/figures/branch/figure_registry.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/branch/rows.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace branch_kr_check_test {
namespace {

using namespace Sym;

constexpr int kPlain = vb::vbOKOnly;
constexpr int kError = vb::vbOKOnly + vb::vbExclamation;
const char* const kNoRoom = "Rがとれません\rL1・C3・C4のいずれかを修正して下さい";

// The boxes of a ２又_KR-S as its first pass leaves the sizes (W1 600 split in two 300s).
const std::vector<std::pair<int, const char*>> kKRSFilled = {
    {W1, "600"}, {H1, "300"}, {S1, "300"}, {S2, "300"},     {W2, "350"}, {H2, "300"},  {Sita1, "45"},
    {C1, "125"}, {C2, "125"}, {R1, "301"}, {R2, "481.063"}, {W3, "400"}, {H3, "300"},  {F1, "-50"},
    {F2, "50"},  {L1, "610"}, {C3, "120"}, {C4, "0"},       {R5, "481"}, {R6, "1945"},
};
const std::vector<std::pair<int, const char*>> kRCFilled = {
    {W1, "600"},   {H1, "300"}, {S1, "300"}, {S2, "300"}, {W2, "350"},     {H2, "300"},
    {Sita1, "45"}, {C1, "125"}, {C2, "125"}, {R1, "301"}, {R2, "481.063"}, {W3, "350"},
    {H3, "300"},   {F1, "0"},   {F2, "50"},  {L1, "600"}, {C3, "0"},       {C4, "0"},
};

class BranchKRCheckTest : public testing::CheckTest {
 protected:
  BranchKRCheckTest() : CheckTest({Register_Branch_Checks}) {}
  void SetUp() override {
    testing::Plain_Entry_Forms();
    CheckTest::SetUp();
    testing::Family_Shape_Rows(branch_rows::Family);
    // The recorders stand in the figures and are handed the sizes by the names the figures give them.
    Register_Branch_Figures();
    for (const char* name : {"２又_KR-S", "２又_R-C"}) {
      const std::string shape = name;
      Register_Figure(shape, [this, shape](Figure_Args args) {
        figures.push_back({shape, std::vector<double>(args.begin(), args.end())});
      });
    }
  }
  // The shape chosen, its first pass run, and then its boxes filled as that pass left the sizes.
  void Start(const std::string& shape) {
    Choose(shape);
    for (const auto& [sym, text] : shape == "２又_KR-S" ? kKRSFilled : kRCFilled) Box(sym).Text = text;
  }
  // Typed with Enter; every message it must bring, in order, with its form.
  struct Msg {
    std::string text;
    int form;
    std::string title;
  };
  void Type(int sym, const std::string& text, const std::vector<Msg>& messages = {}) {
    for (const Msg& m : messages) dialogs.Answer(vb::vbOK, m.text, m.title);
    const std::size_t before = dialogs.Transcript().size();
    Enter(sym, text);
    EXPECT_EQ(dialogs.Pending(), 0u) << "message not shown";
    const auto& shown = dialogs.Transcript();
    ASSERT_EQ(shown.size() - before, messages.size());
    for (std::size_t k = 0; k < messages.size(); ++k) EXPECT_EQ(shown[before + k].buttons, messages[k].form);
  }
  static Msg Plain(const std::string& text) { return {text, kPlain, vb::App_Title()}; }
  static Msg Error(const std::string& text) { return {text, kError, "入力ｴﾗｰ"}; }
  static int16_t Focus_Box(int sym) { return Size_Map[static_cast<std::size_t>(sym)]; }
};

// ---- The cut angle.

TEST(BranchAngleTest, ByTheSmallerSizeAndTheDifference) {
  // Rows d, columns m; the threshold is 100 up to 150, 150 up to 300, 300 up to 500, 400 up to 850, 500 above.
  const double m[] = {120, 200, 400, 700, 851, 1200};
  const struct {
    double d;
    int angle[6];
  } rows[] = {
      {100, {45, 45, 45, 45, 45, 45}}, {101, {60, 45, 45, 45, 45, 45}}, {301, {60, 60, 60, 45, 45, 45}},
      {401, {60, 60, 60, 60, 45, 45}}, {501, {60, 60, 60, 60, 60, 60}},
  };
  for (const auto& row : rows) {
    for (int k = 0; k < 6; ++k) {
      SCOPED_TRACE(std::to_string(m[k]) + " / " + std::to_string(row.d));
      EXPECT_EQ(Branch_Angle(m[k], m[k] + row.d), row.angle[k]);
      EXPECT_EQ(Branch_Angle(m[k] + row.d, m[k]), row.angle[k]);  // either order
    }
  }
  // The class edges: 850 is still below 851's threshold of 500, 850.5 is not.
  EXPECT_EQ(Branch_Angle(850, 1251), 60);
  EXPECT_EQ(Branch_Angle(850.5, 1251.5), 45);
  EXPECT_EQ(Branch_Angle(851, 1252), 45);
  EXPECT_EQ(Branch_Angle(850.5, 1351.5), 60);
  EXPECT_EQ(Branch_Angle(600, 300), 60);
  EXPECT_EQ(Branch_Angle(300, 300), 45);
}

// ---- ２又_KR-S.

// Its first pass worked by hand (θ 45, tan 22.5° = 0.414213562, cos 45° = 0.707106781):
//   W2 = 300 + 50 = 350; θ = 45 (|350 - 300| = 50, not above 150); C1 = 125 (S1 up to 400); C2 = C1.
//   R1_Max = cut3(125 / tan 22.5°) = 301.776
//   a = cut3(651.776 / cos 45° - 601.776) = 319.974 = Leg1_Straight; b = cut3(601.776 / cos 45° - 651.776)
//   = 199.263 = Leg2_Straight; R2_Max = cut3(199.263 / tan 22.5°) = 481.063.
//   R1 = Int(301.776) = 301; R1 + S1 = 601 > R2_Max, so R2 = 481.063.
//   W3 = 300 + 100 = 400 (over the 450 of the first pass); F1 = (300 - 400) / 2 = -50; F2 = -50 + 100 = 50.
//   Outer tangent cut3(481.063 · tan 22.5°) = 199.263; leg-1 run 319.974 - 199.263 = 120.711;
//   rise Int((0 + cut3(651.776 · sin 45°) + 9) / 10) · 10 = Int(46.9875) · 10 = 460.
//   Centre kind: L1 = 460 + 150 = 610; C3 = Int(120.711) = 120; side A run 610 - 120.711 = 489.289, side B
//   run 610 - 120 = 490; C4 0 (straights below 3500); side A radius R2, side B radius Int(R2) = 481.
TEST_F(BranchKRCheckTest, KRSFirstPassByHand) {
  Choose("２又_KR-S");
  EXPECT_TRUE(dialogs.Transcript().empty());
  for (int sym : {W1, H1, S1, S2, W2, H2, Sita1, C1, C2, R1, R2, W3, H3, F1, F2, L1, C3, C4, R5, R6}) {
    EXPECT_EQ(Shown(sym), "") << Size_Symbol_Name(sym);
  }
  EXPECT_EQ(Fure_Kind, "芯ﾌﾚ");
  ASSERT_EQ(figures.size(), 1u);
  const std::vector<double>& f = Last_Figure();
  ASSERT_EQ(f.size(), 34u);
  const double angle_a = 2 * std::atan(50 / 489.289) * 180 / PI;
  const double angle_b = 2 * std::atan(50 / 490.0) * 180 / PI;
  const double expected[34] = {300,     300,     600,     300,     350,     300,      400,     300,      610,
                               -50,     50,      301,     481.063, 481.063, 1937.974, 481,     1945.000, 301.776,
                               481.063, 120.711, 125,     125,     120,     0,        319.974, 199.263,  489.289,
                               490,     45,      angle_a, angle_a, angle_b, angle_b,  0};
  for (int k = 0; k < 34; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_NEAR(f[static_cast<std::size_t>(k)], expected[k], 0.0006);
  }
}

// The S bends the fit hands on close over their runs: (first + second radius) · sin(angle) = run and
// (first + second) · (1 - cos(angle)) = |offset|, for each side and each offset kind.
TEST_F(BranchKRCheckTest, KRSBendsCloseForEveryKind) {
  struct Row {
    const char* kind;
    int sym;
    const char* text;
    double F1, F2;
  } rows[] = {
      {"芯ﾌﾚ", L1, "700", -50, 50},
      {"外ﾌﾚ", F2, "150", 50, 150},    // F1 = 150 + 300 - 400
      {"内ﾌﾚ", F2, "-20", -120, -20},  // F1 = -20 + 300 - 400
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    Start("２又_KR-S");
    Type(row.sym, row.text);
    EXPECT_EQ(Fure_Kind, row.kind);
    const std::vector<double>& f = Last_Figure();
    EXPECT_EQ(f[9], row.F1);
    EXPECT_EQ(f[10], row.F2);
    // Arguments 14-17: the arcs of side A and of side B; 27, 28 the runs; 30-33 the angles.
    const double sides[2][4] = {{f[13], f[14], f[26], f[29]}, {f[15], f[16], f[27], f[31]}};
    const double offsets[2] = {row.F1, row.F2};
    for (int s = 0; s < 2; ++s) {
      SCOPED_TRACE(s == 0 ? "side A" : "side B");
      const double sum = sides[s][0] + sides[s][1], run = sides[s][2], angle = sides[s][3] * PI / 180;
      EXPECT_GT(angle, 0);
      EXPECT_NEAR(sum * std::sin(angle), run, 0.01);
      EXPECT_NEAR(sum * (1 - std::cos(angle)), std::fabs(offsets[s]), 0.01);
    }
    EXPECT_EQ(Input_Error, 0);
  }
}

// One entry into a filled ２又_KR-S: the messages it brings, what the boxes show after it, the box that
// gets the focus and the error flag.
struct Entry_Case {
  const char* name;
  std::vector<std::pair<int, const char*>> before;  // accepted entries first
  int sym;
  const char* text;
  std::vector<std::pair<std::string, int>> messages;  // text, form
  std::vector<std::pair<int, const char*>> shown;
  int focus;  // the symbol whose box gets the focus; -1 for none
  int16_t input_error;
};

class BranchKRCases : public BranchKRCheckTest {
 protected:
  void Run(const std::string& shape, const std::vector<Entry_Case>& cases) {
    for (const Entry_Case& c : cases) {
      SCOPED_TRACE(c.name);
      Start(shape);
      for (const auto& [sym, text] : c.before) Type(sym, text);
      std::vector<Msg> messages;
      for (const auto& [text, form] : c.messages) messages.push_back(form == kError ? Error(text) : Plain(text));
      Type(c.sym, c.text, messages);
      for (const auto& [sym, text] : c.shown) EXPECT_EQ(Shown(sym), text) << Size_Symbol_Name(sym);
      EXPECT_EQ(Next_Size_Index, c.focus < 0 ? 99 : Focus_Box(c.focus));
      EXPECT_EQ(Input_Error, c.input_error);
      EXPECT_EQ(figures.back().shape, shape);  // the figure ends every run, refused or not
    }
  }
};

TEST_F(BranchKRCases, KRSMainSizes) {
  Run("２又_KR-S",
      {
          {"S1 past W1 - 50",
           {},
           S1,
           "560",
           {{"S1は550以下を入力して下さい", kPlain}},
           {{S1, "300"}, {S2, "300"}},
           S1,
           1},
          // W3 follows S2 only when S2 itself is entered.
          {"S1 within W1 - 50", {}, S1, "350", {}, {{S1, "350"}, {S2, "250"}, {W2, "400"}, {W3, "400"}}, -1, 0},
          {"S2 unlike W1 - S1",
           {},
           S2,
           "250",
           {{"W1ｻｲｽﾞと合いません！ S2かS1・W1を修正して下さい。", kPlain}},
           {{S1, "300"}, {S2, "300"}},
           S2,
           1},
          {"W1 splits anew", {}, W1, "800", {}, {{S1, "400"}, {S2, "400"}, {W2, "450"}, {W3, "400"}}, -1, 0},
          {"a drop on a square inner corner",
           {{R1, "0"}},
           H2,
           "250",
           {{"内角の時、落ち付できません。", kPlain}},
           {{H2, "300"}},
           H2,
           1},
          {"θ above 90",
           {},
           Sita1,
           "95",
           {{"角度入力エラー 90° 以下にして下さい", kError}},
           // θ 90: C1 = 150 (the smaller of S1 and W2 is 300), R1_Max 150, R2_Max 300 + 150 = 450,
           // R1 Int(150), R2 = 150 + 300.
           {{Sita1, "90"}, {C1, "150"}, {C2, "150"}, {R1, "150"}, {R2, "450"}},
           Sita1,
           1},
          {"θ of 0",
           {},
           Sita1,
           "0",
           {{"角度入力エラー 0値です再度角度入力して下さい", kError}},
           {{Sita1, "45"}},
           Sita1,
           1},
          {"C1 below the flange",
           {},
           C1,
           "5",
           {{"C1は10以上を入力して下さい", kError}},
           {{C1, "125"}, {C2, "125"}},
           C1,
           1},
          {"C2 below the flange", {}, C2, "9", {{"C2は10以上を入力して下さい", kError}}, {{C2, "125"}}, C2, 1},
          {"R1 past its limit",
           {},
           R1,
           "400",
           {{"内Rが大きすぎます 301.776以下で入力して下さい", kError}},
           {{R1, "301"}},
           R1,
           1},
          {"square inner corner with a drop",
           {{H2, "250"}},
           R1,
           "0",
           {{"落ちがある時は内角できません！ 内RにするかH1・H2を修正して下さい。", kError}},
           {{R1, "301"}},
           R1,
           1},
          {"square inner corner with a drop at 90°", {{Sita1, "90"}, {H2, "250"}}, R1, "0", {}, {{R1, "0"}}, -1, 0},
          {"R2 past its limit",
           {},
           R2,
           "500",
           {{"外Rが大きすぎます 481.063以下で入力して下さい", kError}},
           {{R2, "481"}},
           R2,
           1},
      });
}

TEST_F(BranchKRCases, KRSThirdEnd) {
  Run("２又_KR-S",
      {
          {"W3 neither S2 nor S2 + 5",
           {},
           W3,
           "304",
           {{"同径にするか305以上を入力して下さい", kError}},
           {{W3, "400"}, {F1, "-50"}, {F2, "50"}},
           W3,
           1},
          {"W3 the same as S2", {}, W3, "300", {}, {{W3, "300"}, {F1, "0"}, {F2, "0"}}, -1, 0},
          {"F1 of 3", {}, F1, "3", {{"5以上を入力して下さい！", kError}}, {{F1, "0"}, {F2, "100"}}, F1, 1},
          {"F1 of 5", {}, F1, "-5", {}, {{F1, "-5"}, {F2, "95"}}, -1, 0},
          {"F2 of -3", {}, F2, "-3", {{"5以上を入力して下さい！", kError}}, {{F2, "0"}, {F1, "-100"}}, F2, 1},
          {"F2 moves F1", {}, F2, "60", {}, {{F2, "60"}, {F1, "-40"}}, -1, 0},
          // F2 97 would move F1 to -3, an S of almost no angle on side A: side A goes straight, F2 back to
          // W3 - S2 = 100.
          {"F2 leaving F1 -3", {}, F2, "97", {{"5以上を入力して下さい！", kError}}, {{F2, "100"}, {F1, "0"}}, F2, 1},
      });
}

// The outer sides of leg 1 against the flange margins of ends 1 and 2, rounded half to even and worked
// in 32 bits: a margin of 32757.5 rounds to 32758, whose least straight 32768 no 16-bit number holds.
TEST_F(BranchKRCheckTest, KRSFlangeMarginsAndShortOuterSides) {
  FG_Siro[1].FG_W = 30.5;     // 30, least 40
  FG_Siro[2].FG_W = 32757.5;  // 32758, least 32768
  // Leg2_Straight 199.263 is short for end 2 in every run: the angle goes back to its default.
  const Msg short_side = Error("外Rが取れません W2・C1・C2・Sita1のいずれかを変更して下さい");
  dialogs.Answer(vb::vbOK, short_side.text, short_side.title);
  Choose("２又_KR-S");
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(Shown(Sita1), "45");
  EXPECT_EQ(Next_Size_Index, Focus_Box(Sita1));
  EXPECT_EQ(Input_Error, 1);
  for (const auto& [sym, text] : kKRSFilled) Box(sym).Text = text;
  // Two refusals in one run: C1 below 40, then the short side; the focus goes to the later one.
  Type(C1, "35", {Error("C1は40以上を入力して下さい"), short_side});
  EXPECT_EQ(Shown(C1), "125");
  EXPECT_EQ(Next_Size_Index, Focus_Box(Sita1));
  // A straight held below the least is not put back: the box takes the least, which the next Enter takes,
  // and which leaves end 2 its room.
  Type(C2, "100", {Error("C2は32768以上を入力して下さい")});
  EXPECT_EQ(Shown(C2), "32768");
  Type(C2, "32768");
  Box(C2).Text = "120";
  // Both sides short (end 1 now asks for 410 > 319.974): the message twice, θ reset twice.
  FG_Siro[1].FG_W = 400;
  Type(H3, "300", {short_side, short_side});
  EXPECT_EQ(Input_Error, 1);
}

// The joints of ends 1 and 2 lay a straight of 18 (a 共板 end's classification, past its flange margin),
// which the inner side's straights C1 and C2 must pass: leg 1 is laid with its inner legs C − 18, which at
// C 18 or less run back past the joint. A shorter straight is refused with the bound, 19, and the box takes
// it; at the flange margin (10) and below, the margin's own refusal stands. Both shapes share leg 1.
TEST_F(BranchKRCheckTest, InnerStraightsPassTheJointsOfTheirEnds) {
  const struct {
    int sym;
    const char* typed;
    std::vector<Msg> messages;
    const char* shown;
  } cases[] = {
      {C1, "10", {Error("C1は19以上を入力して下さい")}, "19"},
      {C1, "18", {Error("C1は19以上を入力して下さい")}, "19"},
      {C1, "9", {Error("C1は10以上を入力して下さい")}, "125"},
      {C1, "19", {}, "19"},
      {C2, "10", {Error("C2は19以上を入力して下さい")}, "19"},
      {C2, "19", {}, "19"},
  };
  for (const char* shape : {"２又_KR-S", "２又_R-C"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(shape) + " " + std::string(Size_Symbol_Name(c.sym)) + " " + c.typed);
      Start(shape);
      TyokuSun_W1 = TyokuSun_W2 = 18;
      Type(c.sym, c.typed, c.messages);
      EXPECT_EQ(Shown(c.sym), c.shown);
      EXPECT_EQ(Input_Error, c.messages.empty() ? 0 : 1);
      if (!c.messages.empty()) EXPECT_EQ(Next_Size_Index, Focus_Box(c.sym));
    }
  }
  TyokuSun_W1 = TyokuSun_W2 = 0;
}

// The joints are often chosen after the sizes: a straight taken while its end had no joint straight is
// refused on the next run that knows the joint, whichever box that run was entered from.
TEST_F(BranchKRCheckTest, AStraightHeldIsRefusedOnceItsJointTakesItUp) {
  for (const char* shape : {"２又_KR-S", "２又_R-C"}) {
    SCOPED_TRACE(shape);
    Start(shape);
    Type(C1, "12");
    Type(C2, "15");
    TyokuSun_W1 = TyokuSun_W2 = 18;
    Type(H3, "300", {Error("C1は19以上を入力して下さい"), Error("C2は19以上を入力して下さい")});
    EXPECT_EQ(Shown(C1), "19");
    EXPECT_EQ(Shown(C2), "19");
    EXPECT_EQ(Input_Error, 1);
    Type(H3, "300");  // the next run takes them
    EXPECT_EQ(Input_Error, 0);
    TyokuSun_W1 = TyokuSun_W2 = 0;
  }
}

// W2 1 beside S1 300 takes the angle 60 and leaves the inlet side ((216.506 + 1) / cos 60° − 516.506)·tan 30°
// = −47.051: no outer straight, refused, and its R2_Max T(−47.051 / tan 30°) = −81.495 is no radius. The
// angle's default is that 60 again: W2 goes back to its 350 and the angle to its 45, where the leg had the
// room, and R2 keeps 481.063 (had it taken −81.495, the rule that keeps radii not above 1 would have kept
// it for good).
TEST_F(BranchKRCheckTest, AnOuterRadiusIsNotTakenFromALegWithoutRoomForIt) {
  for (const char* shape : {"２又_KR-S", "２又_R-C"}) {
    SCOPED_TRACE(shape);
    Start(shape);
    Type(W2, "1", {Error("外Rが取れません W2・C1・C2・Sita1のいずれかを変更して下さい")});
    EXPECT_EQ(Shown(W2), "350");
    EXPECT_EQ(Shown(Sita1), "45");
    EXPECT_NEAR(Leg_RoutMax[1], 481.063, 1e-9);
    EXPECT_EQ(Shown(R1), "301");  // Int(125 / tan 22.5°)
    EXPECT_EQ(Shown(R2), "481.063");
    EXPECT_EQ(Next_Size_Index, Focus_Box(Sita1));
    EXPECT_EQ(Input_Error, 1);
    Type(W2, "350");
    EXPECT_EQ(Shown(R1), "301");
    EXPECT_EQ(Shown(R2), "481.063");
  }
}

// Leg 1 at 90° split 31 wide beside W2 69 (the branch sweep's ２又_KR-S on seed 36): its straights C1 384
// and C2 465 allow an outer radius of 384 + 31 = 415, but beside R1 173 the outer arc clears the inner one
// only while R2 − 173 ≤ 31 + 69 + √(2·31·69) = 165.407, so up to 338. R2 409 crossed the walls by 25 mm and
// is refused with the largest that clears; within it a radius is kept. With the square corner of code 1,
// which asks for the largest radius, the leg takes 0 + 165 in place of 415.
TEST_F(BranchKRCheckTest, AnOuterArcCuttingIntoTheInnerOneIsRefused) {
  for (const char* shape : {"２又_KR-S", "２又_R-C"}) {
    SCOPED_TRACE(shape);
    Start(shape);
    const std::pair<int, const char*> leg[] = {{W1, "127"}, {H1, "585"}, {S1, "31"},  {S2, "96"},
                                               {W2, "69"},  {H2, "845"}, {Sita1, "90"}, {C1, "384"},
                                               {C2, "465"}, {R1, "173"}, {R2, "204"}, {W3, "112"}};
    for (const auto& [sym, text] : leg) Box(sym).Text = text;
    Type(R2, "409", {Error("外Rが大きすぎます 338以下で入力して下さい")});
    EXPECT_EQ(Shown(R2), "338");
    EXPECT_EQ(Next_Size_Index, Focus_Box(R2));
    EXPECT_EQ(Input_Error, 1);
    EXPECT_EQ(Leg_RoutMax[1], 415);
    for (const char* kept : {"338", "204"}) {
      SCOPED_TRACE(kept);
      Type(R2, kept);
      EXPECT_EQ(Shown(R2), kept);
      EXPECT_EQ(Input_Error, 0);
    }
    Type(R1, "1");
    EXPECT_EQ(Shown(R2), "165");
  }
}

// S2 grown past the filled W3 (S1 150: S2 450 beside W3 400) is refused on W3 as a W3 typed so narrow, with
// S2 + 100 left in the box, and F2 follows F1 across the widths (-50 + 550 - 450 = 50): offsets held from
// the earlier split (F1 -50, F2 50 beside W3 400) would not span leg 2 and its hopper would not close.
// An F1 typed then keeps F2 on the rule: 20 + 550 - 450 = 120.
TEST_F(BranchKRCheckTest, KRSW3ThatS2GrewPastIsRefusedAndF2Follows) {
  Start("２又_KR-S");
  Type(S1, "150", {Error("同径にするか455以上を入力して下さい")});
  EXPECT_EQ(Shown(S2), "450");
  EXPECT_EQ(Shown(W3), "550");
  EXPECT_EQ(Shown(F2), "50");
  EXPECT_EQ(Next_Size_Index, Focus_Box(W3));
  EXPECT_EQ(Input_Error, 1);
  EXPECT_EQ(Fure_Kind, "芯ﾌﾚ");
  Type(W3, "550");
  EXPECT_EQ(Shown(W3), "550");
  Type(F1, "20");
  EXPECT_EQ(Shown(F2), "120");
  EXPECT_EQ(Fure_Kind, "外ﾌﾚ");
}

// An outer radius too small for the offset has no point where side A clears it: the reach stays 0 and
// the run goes on (R2 20, F1 -50: 20² - (20 - 50)² < 0).
TEST_F(BranchKRCheckTest, KRSOffsetReachOfASmallOuterRadiusIsZero) {
  Start("２又_KR-S");
  Type(R2, "20");
  // Leg-1 run: 319.974 - cut3(20 · tan 22.5°) = 319.974 - 8.284 = 311.69. L1 311 is not beyond it:
  // refused, back to reach + 50 = 50; the room test of the same run then finds no room on either side.
  Type(L1, "311", {Error("L1値を大きくして入力して下さい"), Error(kNoRoom), Error(kNoRoom)});
  EXPECT_EQ(Shown(L1), "610");
  EXPECT_EQ(Shown(C3), "311");
  EXPECT_EQ(Shown(C4), "100");
  // L1 330 is beyond it, and beyond Int(0) + 5.
  Type(L1, "1000");
  EXPECT_EQ(Shown(L1), "1000");
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(BranchKRCases, CentreOffsetFit) {
  // Reach with F1 -50: sqrt(481.063² - 431.063²) + 120.711 + 30 = 213.556 + 150.711 = 364.267.
  Run("２又_KR-S",
      {
          {"L1 not beyond the leg-1 run",
           {},
           L1,
           "120",
           {{"L1値を大きくして入力して下さい", kError}},
           {{C3, "120"}},
           L1,
           1},
          {"L1 short of the reach",
           {},
           L1,
           "300",
           {{"369以上を入力して下さい", kError}},
           {{L1, "369"}, {C3, "120"}},
           L1,
           1},
          {"L1 long enough", {}, L1, "700", {}, {{L1, "700"}, {C3, "120"}, {C4, "0"}}, -1, 0},
          // C4 300: side A runs 610 - 120.711 - 300 = 189.289 and side B 190 on R2 481.063; each straight
          // (run² + 50²) / 100 - 481.063 is below 50: both sides refuse, L1 460 + 150, C3 120, C4 100.
          {"no room on either side",
           {},
           C4,
           "300",
           {{kNoRoom, kError}, {kNoRoom, kError}},
           {{L1, "610"}, {C3, "120"}, {C4, "100"}},
           L1,
           1},
          {"side B radius below 5", {}, R5, "4", {{"5以上を入力して下さい", kError}}, {{R5, "481.063"}}, R5, 0},
          {"side B radius typed", {}, R5, "300", {}, {{R5, "300"}}, -1, 0},
      });
  // The radius typed gives side B's straight: (490 - 300 sin a) / sin a with a = 2 atan(50 / 490).
  const double a = 2 * std::atan(50 / 490.0);
  EXPECT_NEAR(Box_Value(R6), (490 - 300 * std::sin(a)) / std::sin(a), 1e-6);
  EXPECT_NEAR(Box_Value(L1), 610, 0);
}

TEST_F(BranchKRCheckTest, CentreOffsetFitRefusalFallsBackToTheReach) {
  Start("２又_KR-S");
  Type(L1, "120", {Error("L1値を大きくして入力して下さい")});
  EXPECT_NEAR(Box_Value(L1), std::sqrt(481.063 * 481.063 - 431.063 * 431.063) + 120.711 + 30 + 50, 1e-6);
}

// The flange of end 2 may hit leg 2 where leg 1 turns sharply: at θ 30 (R1_Max = cut3(125 / tan 15°) =
// 466.506) a W3 of 1500 gives F1 -600 and d = (466.506 + 1530) cos 30° - 466.506 = 1262.5 > 600 + 600;
// t = cut3(466.506 · tan 15°) = 124.999 leaves e = 0.001 · cos 30°.
// A size typed after the lengths of the S leg can leave side B's run too short for its bend: side B bends
// on R5 over the run 2000 − 1500 − 150 = 350 with the offset 50, whose two arcs add up to
// (350² + 50²) / (2·50) = 1250, so R5 5000 would leave its straight below 0, no bend a shop can make. It
// is refused with the most that leaves the second arc 10, 1240, which stays in its box and leaves the
// straight 10.
TEST_F(BranchKRCheckTest, ASizeTypedAfterTheLengthsMustLeaveRoomForTheBend) {
  Start("２又_KR-S");
  Type(L1, "2000");
  Type(C3, "1500");
  ASSERT_EQ(Input_Error, 0);
  ASSERT_EQ(Shown(C4), "150");
  ASSERT_EQ(Shown(F2), "50");
  Type(R5, "5000", {Error("Rは、1240以下を入力して下さい")});
  EXPECT_EQ(Shown(R5), "1240");
  EXPECT_EQ(Next_Size_Index, Focus_Box(R5));
  EXPECT_NEAR(Box_Value(R6), 10, 1e-6);
}

TEST_F(BranchKRCheckTest, FlangeWarningChangesNothing) {
  Start("２又_KR-S");
  Type(Sita1, "30");
  const std::string warning = "接続口があたる可能性があります。\rC2・W2・角度・S1・W3・F1のいずれかを修正して下さい";
  dialogs.Answer(vb::vbOK, warning, std::string("FGあたり判定"));
  Enter(W3, "1500");
  ASSERT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(dialogs.Transcript().back().buttons, kError);
  EXPECT_EQ(Shown(W3), "1500");
  EXPECT_EQ(Shown(F1), "-600");
  EXPECT_EQ(Next_Size_Index, 99);
  EXPECT_EQ(Input_Error, 0);
  // Not while the CAD-link import drives the form, and not for a box that is not one of its sizes.
  CADLink_Running = -1;
  Type(W3, "1500");
  CADLink_Running = 0;
  Type(H3, "300");
}

TEST_F(BranchKRCases, OuterOffsetFit) {
  // F2 150 with W3 400, S2 300: F1 = 50, the outer kind. Run 610; side B radius Int((610² + 150² - 2·150·300)
  // / 600) = Int(507.67) = 507.
  Run("２又_KR-S", {
                       {"kind from F2", {}, F2, "150", {}, {{F1, "50"}, {C3, "0"}, {C4, "0"}, {R5, "507"}}, -1, 0},
                       {"side B radius below 50",
                        {{F2, "150"}},
                        R5,
                        "40",
                        {{"Rは、50以上入力して下さい", kError}},
                        {{R5, "507.666666666667"}},
                        R5,
                        1},
                       // C3 700 leaves no run: no straight on side A; L1 460 + 150, C4 0, C3 as held. The
                       // start typed lies past the length put back, which its Enter would refuse again:
                       // the focus stays on the start.
                       {"no room for side A",
                        {{F2, "150"}, {L1, "700"}},
                        C3,
                        "700",
                        {{kNoRoom, kError}},
                        {{L1, "610"}, {C3, "700"}, {C4, "0"}},
                        C3,
                        1},
                   });
}

TEST_F(BranchKRCases, InnerOffsetFit) {
  // F2 -20 with W3 400, S2 300: F1 = -120, the inner kind. C3 = where the angled leg's outer arc begins as
  // that leg lays it, the outer side less the arc's tangent cut to 2 decimals (120.711 uncut to 3): 120.71;
  // side B runs 489.29, its radius Int((489.29² + 20² - 2·20·400) / 80) = Int(2797.56) = 2797.
  Run("２又_KR-S",
      {
          {"kind from F2", {}, F2, "-20", {}, {{F1, "-120"}, {C3, "120.71"}, {C4, "0"}, {R6, "2797"}}, -1, 0},
          {"L1 not beyond the leg-1 run",
           {{F2, "-20"}},
           L1,
           "100",
           {{"L1値を大きくして入力して下さい", kError}},
           {{L1, "560"}},
           L1,
           1},
          {"C3 other than the leg-1 run",
           {{F2, "-20"}},
           C3,
           "100",
           {{"C3値を入力できません", kError}},
           {{C3, "120.71"}},
           C3,
           1},
          {"C3 equal to the leg-1 run", {{F2, "-20"}}, C3, "120.71", {}, {{C3, "120.71"}}, -1, 0},
          {"first radius box typed", {{F2, "-20"}}, R5, "5", {{"R5は入力できません", kError}}, {}, R5, 1},
      });
}

// The centre offset of a ２又_R-S whose leg turns up: offsets F3 -50 and F4 50, F1 200 beside the elbow,
// rise 460, leg-1 run 120. L1 = 460 + 200 + 100 (the offset is below 200); C1 = 200 / 2; side A runs
// 760 - 120 = 640 on Int((640² + 50² - 2·50·300) / 200) = Int(1910.5); side B 760 - 100 = 660 on
// Int((660² + 2500 - 30000) / 200) = Int(2040.5); both straights below 3500, so no straight ends.
TEST_F(BranchKRCheckTest, TurnedLegCentreFit) {
  Shape_Name = "２又_R-S";
  Muki_Tate = "立上げ";
  Entry_Sizes()[10] = -50;
  Entry_Sizes()[11] = 50;
  Set_SizeSlots(Entry_Sizes());
  ASSERT_NE(Box_Index(C5), 99);
  Leg_Fit_Tate_Values v{600, 400, 400, 300, 300, -50, 50, 200, 200, 500, 90, 400, 460, 120};
  double &l1 = v.L1, &c1 = v.C1, &c2 = v.C2, &run_b = v.Run_B, &run_a = v.Run_A, &c5 = v.C5, &ra = v.Radius_A,
         &sa = v.Straight_A, &rb = v.Radius_B, &sb = v.Straight_B, &a1 = v.Angle_A1, &a2 = v.Angle_A2,
         &b1 = v.Angle_B1, &b2 = v.Angle_B2;
  auto fit = [&] { Fit_2Mata_ShinTate(v); };
  Size_Index = Box_Index(W3);
  fit();
  EXPECT_EQ(l1, 760);
  EXPECT_EQ(Shown(L1), "760");
  EXPECT_EQ(c1, 100);
  EXPECT_EQ(Shown(C1), "");  // written only when L1 is the box entered
  EXPECT_EQ(run_a, 640);
  EXPECT_EQ(run_b, 660);
  EXPECT_EQ(ra, 1910);
  EXPECT_EQ(rb, 2040);
  EXPECT_EQ(c2, 0);
  EXPECT_EQ(c5, 0);
  EXPECT_EQ(a1, a2);
  EXPECT_EQ(b1, b2);
  EXPECT_NEAR(a2, 2 * std::atan(50 / 640.0) * 180 / PI, 1e-9);
  for (const auto& [r, st, run, angle] : {std::tuple{ra, sa, run_a, a2}, std::tuple{rb, sb, run_b, b2}}) {
    EXPECT_NEAR((r + st) * std::sin(angle * PI / 180), run, 0.01);
    EXPECT_NEAR((r + st) * (1 - std::cos(angle * PI / 180)), 50, 0.01);
  }
  // L1 below the leg-1 run + 200: refused back to its default; the boxes that follow L1 are written.
  Box(L1).Text = "300";
  Box(C3).Text = "";
  Size_Index = Box_Index(L1);
  Expect_Box("L1値を大きくして入力して下さい");
  fit();
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(Shown(L1), "760");
  EXPECT_EQ(Shown(C1), "100");
  EXPECT_EQ(Shown(C2), "0");
  EXPECT_EQ(Shown(C5), "0");
  EXPECT_EQ(Shown(R3), "1910");
  EXPECT_EQ(Shown(R5), "2040");
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
  EXPECT_EQ(Input_Error, 1);
}

// Centre kind without a side-B offset (W3 = S2: F1 = F2 = 0): side B has no bend, so its radius,
// straight and angles are 0, and its radius box keeps its text.
TEST_F(BranchKRCheckTest, CentreFitWithoutASideBOffset) {
  Start("２又_KR-S");
  Type(W3, "300");
  EXPECT_EQ(Fure_Kind, "芯ﾌﾚ");
  const std::vector<double>& f = Last_Figure();
  for (int k : {13, 14, 15, 16, 29, 30, 31, 32}) EXPECT_EQ(f[static_cast<std::size_t>(k)], 0) << k + 1;
  EXPECT_EQ(f[23], 0);  // C4: no straight end
  EXPECT_EQ(Shown(R5), "481");
}

// The outer fit's radii come from the S-bend radius of the common run: one of 20 or less (also a
// negative one) cannot be rolled and becomes 100. SBend_R(run, F, side) = (run² + F² − 2·F·side) / (4F):
//   (610, 150, 300): 507.67 -> 507;  (200, 50, 400): 12.5 -> 12 -> 100;
//   (40, 2, 360): 20.5 -> 20 -> 100;  (100, 50, 400): -137.5 -> -138 -> 100.
TEST_F(BranchKRCheckTest, OuterFitRadiusOfTwentyOrLessBecomesHundred) {
  Shape_Name = "２又_KR-S";
  Set_SizeSlots(Entry_Sizes());
  const struct {
    double run, offset, side, radius;
  } rows[] = {{610, 150, 300, 507}, {200, 50, 400, 100}, {40, 2, 360, 100}, {100, 50, 400, 100}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.run);
    Box(L1).Text = Num_Text(row.run);
    Box(C3).Text = "0";
    Box(C4).Text = "0";
    Size_Index = Box_Index(H1);
    // Side B 10 off beside S2 300 keeps a straight between its arcs over each run but the shortest, where
    // its radius of 100 would leave none (refused): there it is as far off as side A.
    const double far = std::min(10.0, row.offset);
    Leg_Fit_Values v{600, 350, row.side, 300, 300, row.offset, far, 125, 125, 481, 45, 0, 460, 120};
    Fit_2Mata_Soto(v);
    const double run_a = v.Run_A, run_b = v.Run_B, sa = v.Result1, ra = v.Result2, a2 = v.Angle_A2;
    EXPECT_EQ(run_a, row.run);
    EXPECT_EQ(run_b, row.run);
    EXPECT_EQ(ra, row.radius);
    // Whatever the radius, the two arcs of side A close over the run and the offset.
    EXPECT_NEAR((sa + ra) * std::sin(a2 * PI / 180), row.run, 0.01);
    EXPECT_NEAR((sa + ra) * (1 - std::cos(a2 * PI / 180)), row.offset, 0.01);
  }
  EXPECT_TRUE(dialogs.Transcript().empty());
}

// The inner fit finds no room for side B only beside a narrow outlet: W3 60 and F2 -20 over a run of
// 150 - 120 = 30 give side B the radius Int((900 + 400 - 2·20·60) / 80) = -14 and the straight
// (30 + 14 sin 67.38°) / sin 67.38° = 46.5 (angle 2 atan(20 / 30)), not above 50: L1 460 + 200, C3
// Int(120), C4 50.
TEST_F(BranchKRCheckTest, InnerFitWithoutRoomForSideB) {
  Shape_Name = "２又_KR-S";
  Set_SizeSlots(Entry_Sizes());
  Box(L1).Text = "150";
  Size_Index = Box_Index(L1);
  Expect_Box(kNoRoom);
  Leg_Fit_Values v{600, 100, 60, 550, 50, -30, -20, 125, 125, 481, 45, 0, 460, 120};
  Fit_2Mata_Uchi(v);
  const double run_b = v.Run_B, ra = v.Result1;
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(Shown(L1), "660");
  EXPECT_EQ(Shown(C3), "120");
  EXPECT_EQ(Shown(C4), "50");
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
  EXPECT_EQ(Input_Error, 1);
  EXPECT_EQ(run_b, 30);  // side B keeps the run it was refused on
  EXPECT_EQ(ra, 481);    // side A bends on the radius it is given
}

// A silent first pass (an item reloaded or imported) shows no message but corrects what it refuses: L1
// 120 is not refused there, but leaves no run, so both sides refuse their bend quietly.
TEST_F(BranchKRCheckTest, KRSSilentRunCorrectsWithoutAWord) {
  Shape_Name = "２又_KR-S";
  Set_SizeSlots(Entry_Sizes());
  for (const auto& [sym, text] : kKRSFilled) Box(sym).Text = text;
  Box(L1).Text = "120";
  Silent_Check = -1;
  First_Pass = "True";
  Size_Index = Box_Index(L1);
  NumSet_Call(Entry_Sizes());
  Silent_Check = 0;
  EXPECT_TRUE(dialogs.Transcript().empty());
  EXPECT_EQ(Shown(L1), "610");
  EXPECT_EQ(Shown(C3), "120");
  EXPECT_EQ(Shown(C4), "100");
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
  EXPECT_EQ(Input_Error, 1);
}

// ---- ２又_R-C.

// First pass: as ２又_KR-S up to R2; W3 = 300 + 50 = 350, so F1 = 0 and F2 = 50; the L1 base
// 319.974 + 199.263 · cos 45° = 460.874, L1 = Round_UpTo(560.874, 50) = 600; C3 = C4 = 0.
TEST_F(BranchKRCheckTest, RCFirstPassByHand) {
  Fure_Kind = "内ﾌﾚ";
  Choose("２又_R-C");
  EXPECT_TRUE(dialogs.Transcript().empty());
  EXPECT_EQ(Shown(W3), "");
  ASSERT_EQ(figures.size(), 1u);
  const std::vector<double>& f = Last_Figure();
  ASSERT_EQ(f.size(), 22u);
  const double expected[22] = {300, 300,     600, 300, 350, 300, 350,     300,     600, 0,       50,
                               301, 481.063, 125, 125, 0,   0,   319.974, 199.263, 45,  301.776, 481.063};
  for (int k = 0; k < 22; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_NEAR(f[static_cast<std::size_t>(k)], expected[k], 1e-9);
  }
  EXPECT_EQ(Fure_Kind, "内ﾌﾚ");  // the straight leg has no offset kind
}

TEST_F(BranchKRCases, RCBoxes) {
  Run("２又_R-C",
      {
          {"W2 follows S1 only", {}, W1, "700", {}, {{S1, "350"}, {S2, "350"}, {W2, "350"}, {W3, "350"}}, -1, 0},
          {"W2 derived from S1", {}, S1, "350", {}, {{S2, "250"}, {W2, "400"}, {W3, "300"}}, -1, 0},
          {"F1 negative", {}, F1, "-10", {{"ﾏｲﾅｽ値の入力はできません。", kPlain}}, {{F1, "0"}, {F2, "50"}}, F1, 1},
          {"F2 pulls F1 below 0",
           {},
           F2,
           "40",
           {{"F1がﾏｲﾅｽ値にならないようにして下さい！", kPlain}},
           {{F2, "50"}, {F1, "0"}},
           F2,
           1},
          {"F2 moves F1", {}, F2, "80", {}, {{F2, "80"}, {F1, "30"}}, -1, 0},
          {"L1 below the base",
           {},
           L1,
           "450",
           {{"460.874218539575以上を入力してください。", kPlain}},
           {{L1, "550"}},
           L1,
           1},
          {"L1 below the base with F1 30", {{F2, "80"}}, L1, "450", {}, {{L1, "450"}}, -1, 0},
          // θ 90: C1 = C2 = 150, the base 150 + 350 + 0 = 500; fallback Round_UpTo(550, 50).
          {"L1 below 300 at 90°",
           {{Sita1, "90"}},
           L1,
           "299",
           {{"300以上を入力してください。", kPlain}},
           {{L1, "550"}},
           L1,
           1},
          {"C3 past L1 - (C4 + 50)", {}, C3, "551", {{"550以下を入力してください。", kPlain}}, {{C3, "0"}}, C3, 1},
          {"C3 at L1 - (C4 + 50)", {}, C3, "550", {}, {{C3, "550"}}, -1, 0},
          // Typed after the straight ends, L1 leaves them and 50: 300 + 200 + 50.
          {"L1 below the straight ends",
           {{C3, "300"}, {C4, "200"}},
           L1,
           "500",
           {{"550以上を入力してください。", kPlain}},
           {{L1, "550"}, {C3, "300"}, {C4, "200"}},
           L1,
           1},
          // W3 works L1 out again (600): the ends give way, the second first, 50 staying between them.
          {"L1 worked out again below the straight ends",
           {{L1, "1000"}, {C3, "600"}, {C4, "300"}},
           W3,
           "400",
           {},
           {{L1, "600"}, {C3, "550"}, {C4, "0"}},
           -1,
           0},
          {"C4 past L1 - (C3 + 50)",
           {{C3, "100"}},
           C4,
           "451",
           {{"450以下を入力してください。", kPlain}},
           {{C4, "0"}},
           C4,
           1},
      });
}

// ---- With the real sketches: the item entered box by box, for a person to look at.

std::string Output(const std::string& name) {
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  return (dir && *dir ? std::string(dir) : std::string(".")) + "/" + name;
}

TEST_F(BranchKRCheckTest, KRSEnteredBoxByBoxWithItsSketch) {
  Register_Branch_Figures();
  Input_F->Pic1.Move(0, 0, 9000, 6500);
  Figure_Base_X = 2000;
  Figure_Base_Y = 6500 - 2000;
  Muki_LR = Muki_LR2 = "左";
  Setu_Count = 3;
  Setu_Names = {"共板", "共板", "共板"};
  for (auto& row : Siyo_Heibei_Ary) row.係数.fill(1);  // every leg at its full area
  Choose("２又_KR-S");
  Size_Entered = -1;
  for (const auto& [sym, text] : kKRSFilled) {
    if (sym == H3) break;
    Type(sym, text);
  }
  for (const auto& [sym, text] : kKRSFilled) Box(sym).Text = text;
  Type(H3, "300");
  EXPECT_EQ(std::string(Input_F->LB_Heibei.Caption), "1.26");
  EXPECT_EQ(Input_Error, 0);
  vb::WriteSvg(Input_F->Pic1, Output("branch_krs_check.svg"));
  vb::WritePng(Input_F->Pic1, Output("branch_krs_check.png"));
}

// W1 700 splits into S1 and S2 of 350 while W3 350 and the offsets F1 0, F2 50 stand: leg 2 then narrows
// by W3 - S2 = 0, so F2 = F1 + W3 - S2 = 0. Kept at 50, the widths and the offsets disagreed and its top
// plate did not close. S1 250 moves S2 to 350 and W3 with it to 400: F2 stays 0 + 400 - 350 = 50.
TEST_F(BranchKRCheckTest, RCOffsetsFollowAnS2MovedByW1) {
  Start("２又_R-C");
  Type(W1, "700");
  EXPECT_EQ(Shown(S2), "350");
  EXPECT_EQ(Shown(W3), "350");
  EXPECT_EQ(Shown(F1), "0");
  EXPECT_EQ(Shown(F2), "0");
  EXPECT_EQ(Box_Value(W3) - Box_Value(S2), Box_Value(F2) - Box_Value(F1));
  Start("２又_R-C");
  Type(S1, "250");
  EXPECT_EQ(Shown(W3), "400");
  EXPECT_EQ(Shown(F2), "50");
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(BranchKRCheckTest, RCEnteredWithItsSketch) {
  Register_Branch_Figures();
  Input_F->Pic1.Move(0, 0, 9000, 6500);
  Figure_Base_X = 2000;
  Figure_Base_Y = 6500 - 2000;
  Muki_LR = Muki_LR2 = "左";
  Setu_Count = 3;
  Setu_Names = {"共板", "共板", "共板"};
  for (auto& row : Siyo_Heibei_Ary) row.係数.fill(1);  // every leg at its full area
  Choose("２又_R-C");
  Size_Entered = -1;
  for (const auto& [sym, text] : kRCFilled) Box(sym).Text = text;
  Type(H3, "300");
  // The sketch keeps what the check handed it: L2 = L1 - C3 - C4 = 600, Rf 301.776; and the area of the
  // first pass, 0.4816 for the bent leg and 0.75 for the straight one.
  EXPECT_EQ(Input_Error, 0);
  EXPECT_EQ(Entry_Sizes()[13], 600);
  EXPECT_NEAR(Entry_Sizes()[49], 301.776, 1e-9);
  EXPECT_EQ(std::string(Input_F->LB_Heibei.Caption), "1.23");
  vb::WriteSvg(Input_F->Pic1, Output("branch_rc_check.svg"));
  vb::WritePng(Input_F->Pic1, Output("branch_rc_check.png"));
}

}  // namespace
}  // namespace branch_kr_check_test
}  // namespace mrx6
