// The check of the three-way branch ３又, its two bent legs and the fits of its centre leg, driven as the user
// drives them: the shape chosen, sizes typed with Enter, the messages answered. A recording figure takes what
// each run hands on; at the end the real sketch draws an item entered box by box in each offset kind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/branch/3mata_check.h"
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
namespace branch_3mata_check_test {
namespace {

using namespace Sym;

constexpr int kPlain = vb::vbOKOnly;
constexpr int kError = vb::vbOKOnly + vb::vbExclamation;

// The places of the values the check hands its sketch (0-based).
enum Arg : std::size_t {
  aS1, aS2, aS3, aW1, aH1, aW2, aH2, aW3, aH3, aW4, aH4, aL1, aL2, aL3, aF1, aF2, aF3, aF4, aSita1, aSita2,
  aR1, aR2, aR3, aR4, aR5, aR6, aR7, aR8, aC1, aC2, aC3, aC4, aLeg1, aLeg2, aLeg3, aLeg4,
  aAngle1, aAngle2, aAngle3, aAngle4, aR1Max, aR2Max, aR3Max, aR4Max, aRest1, aRest2, aInputError,
};

// The boxes of a ３又 as its first pass leaves the sizes, in box order.
const std::vector<std::pair<int, const char*>> kFilled = {
    {Sita1, "90"}, {Sita2, "90"}, {W1, "900"}, {H1, "300"}, {S1, "300"}, {S3, "300"}, {S2, "300"},
    {W2, "400"},   {H2, "300"},   {C1, "200"}, {C2, "200"}, {R1, "200"}, {R2, "500"}, {W3, "400"},
    {H3, "300"},   {C3, "200"},   {C4, "200"}, {R3, "200"}, {R4, "500"}, {W4, "400"}, {H4, "300"},
    {F1, "-50"},   {F2, "50"},    {L1, "750"}, {L2, "150"}, {L3, "150"},
};

// The bend angle of an S bend of offset f over the run a: 2·atan(f / a), in degrees.
double S_Angle(double f, double a) { return 2 * std::atan(std::fabs(f) / a) * 180 / PI; }

class Branch3MataCheckTest : public testing::CheckTest {
 protected:
  Branch3MataCheckTest() : CheckTest({Register_Branch_Checks}) {}
  void SetUp() override {
    testing::Plain_Entry_Forms();
    CheckTest::SetUp();
    testing::Family_Shape_Rows(branch_rows::Family);
    // The recorder stands in the figure and is handed the sizes by the names the figure gives them.
    Register_Branch_Figures();
    Register_Figure("３又", [this](Figure_Args args) {
      figures.push_back({"３又", std::vector<double>(args.begin(), args.end())});
    });
    Setu_Count = 4;
    Setu_Names = {"共板", "共板", "共板", "共板"};
    Fure_Kind = "芯ﾌﾚ";
  }
  void TearDown() override {
    Silent_Check = 0;
    CheckTest::TearDown();
  }
  // The shape chosen, its first pass run, and then its boxes filled as that pass left the sizes.
  void Start() {
    Choose("３又");
    for (const auto& [sym, text] : kFilled) Box(sym).Text = text;
  }
  struct Msg {
    std::string text;
    int form;
  };
  // Typed with Enter, the focus put where the last run named it as the form does; every message it must
  // bring, in order, with its form.
  void Type(int sym, const std::string& text, const std::vector<Msg>& messages = {}) {
    for (const Msg& m : messages) dialogs.Answer(vb::vbOK, m.text, m.form == kError ? "入力ｴﾗｰ" : vb::App_Title());
    const std::size_t before = dialogs.Transcript().size();
    Next_Size_Index = 99;
    Enter(sym, text);
    EXPECT_EQ(dialogs.Pending(), 0u) << "message not shown";
    const auto& shown = dialogs.Transcript();
    ASSERT_EQ(shown.size() - before, messages.size());
    for (std::size_t k = 0; k < messages.size(); ++k) EXPECT_EQ(shown[before + k].buttons, messages[k].form);
  }
  // A run of a stored item: quiet, on the first pass, as the reload runs it.
  void Silent_Run(int entered) {
    Silent_Check = -1;
    First_Pass = "True";
    Next_Size_Index = 99;
    Size_Index = Box_Index(entered);
    NumSet_Call(Entry_Sizes());
    Silent_Check = 0;
  }
  const std::vector<double>& Args() { return Last_Figure(); }
  // Each side of the centre leg closes its S bend: its two arcs together carry it across the run and
  // sideways by the offset.
  void Expect_S_Bends_Close() {
    const std::vector<double>& f = Args();
    const struct {
      std::size_t r_a, r_b, angle, run, offset;
    } sides[] = {{aR5, aR6, aAngle1, aF3, aF1}, {aR7, aR8, aAngle3, aF4, aF2}};
    for (const auto& s : sides) {
      SCOPED_TRACE(s.r_a);
      const double r = f[s.r_a] + f[s.r_b];
      const double a = f[s.angle] * PI / 180;
      EXPECT_NEAR(r * std::sin(a), f[s.run], 0.01);
      EXPECT_NEAR(r * (1 - std::cos(a)), std::fabs(f[s.offset]), 0.01);
    }
  }
};

// The first pass worked by hand (FG margins 0, all boxes empty):
//   θ1 = θ2 = 90; W2 = W3 = W4 = Round_UpTo(300, 50) + 100 = 400; C1 = W2 / 2 = 200 = C2 (θ1 > 50), so
//   R1_Max = 200, Leg1_Straight = 200 + 400 = 600, Leg2_Straight = 200 + 300 = 500, R2_Max = 300 + 200 = 500;
//   (200 + 400) - (200 + 300) = 100 >= 50: R1 = 200; R1 + S1 = 500 not above 500: R2 = 200 + 300 = 500; the
//   right leg alike. Bend1_Rest = 600 - 500 · tan 45° = 100; Bend1_Rise = Int((0 + 600 + 9) / 10) · 10 = 600.
//   F1 = (300 - 400) / 2 = -50, F2 = -50 + 400 - 300 = 50: the centre kind. Clearance
//   √(500² - 450²) + 100 + 30 = 347.945 on both sides; L1 = 600 + 150 = 750.
//   First runs 750 - 100 = 650: straight (650² + 50²) / 100 - 500 = 3750 on the ladder: L2 = L3 = 150.
//   Runs F3 = F4 = 750 - 100 - 150 = 500: straight (500² + 50²) / 100 - 500 = 2025 at 2·atan(0.1) = 11.421°.
TEST_F(Branch3MataCheckTest, FirstPassByHand) {
  Choose("３又");
  EXPECT_TRUE(dialogs.Transcript().empty());
  for (const auto& [sym, text] : kFilled) EXPECT_EQ(Shown(sym), "") << Size_Symbol_Name(sym);
  EXPECT_EQ(Fure_Kind, "芯ﾌﾚ");
  ASSERT_EQ(figures.size(), 1u);
  const std::vector<double>& f = Args();
  ASSERT_EQ(f.size(), 47u);
  const double bend = S_Angle(50, 500);
  EXPECT_NEAR(bend, 11.421, 0.001);
  const double expected[47] = {300,  300,  300,  900,  300,  400,  300,  400,  300,  400,  300,  750,
                               150,  150,  -50,  50,   500,  500,  90,   90,   200,  500,  200,  500,
                               500,  2025, 500,  2025, 200,  200,  200,  200,  600,  500,  600,  500,
                               bend, bend, bend, bend, 200,  500,  200,  500,  100,  100,  0};
  for (std::size_t k = 0; k < 47; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_NEAR(f[k], expected[k], 1e-6);
  }
  Expect_S_Bends_Close();
}

// The flange margins beside a leg bent by less than 90°, each end's laid straight raised with its flange
// width as the joint lists give them. θ1 (θ2) = 60 typed on the first pass's sizes gives its leg the straights
// of its split (S1 = S3 = 300: C1 = C2 = 125, C3 = C4 = 125) and the inner radius 125 / tan 30° = 216.506; an
// outlet W2 (W3) of 620 typed then leaves the outer side beside the outlet's end tan 30° · ((216.506 + 300) /
// cos 60° - (216.506 + 620)) = 113.452: a margin of 103 on that end (113.452 >= 103 + 10) brings no message;
// 104 on end 2 or end 3 makes the side beside it too short, and the outlet goes back to its proposal 400.
// L1 1500 first keeps the centre leg clear of the wider outlets' arcs. (At 90° the straights, held past the
// margins, always leave the outer sides C + W and C + S beyond them, and no margin makes a side short.)
TEST_F(Branch3MataCheckTest, FlangeMarginsBesideAnAngledLeg) {
  const struct {
    const char* name;
    double fg1, fg2, fg3;
    int leg;  // the angle whose entry finds its outer side short, or -1
  } cases[] = {
      {"all at 103", 103, 103, 103, -1},
      {"end 2 at 104", 103, 104, 103, Sita1},
      {"end 3 at 104", 103, 103, 104, Sita2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FG_Siro[1].FG_W = TyokuSun_W1 = c.fg1;
    FG_Siro[2].FG_W = TyokuSun_W2 = c.fg2;
    FG_Siro[3].FG_W = TyokuSun_W3 = c.fg3;
    FG_Siro[4].FG_W = TyokuSun_W4 = c.fg3;
    Start();
    Type(L1, "1500");
    for (const int sita : {Sita1, Sita2}) {
      const bool short_side = sita == c.leg;
      const int outlet = sita == Sita1 ? W2 : W3;
      const std::string text = sita == Sita1 ? "外Rが取れません W2・C1・C2のいずれかを変更して下さい"
                                             : "外Rが取れません W3・C3・C4のいずれかを変更して下さい";
      Type(sita, "60");
      EXPECT_EQ(Shown(sita == Sita1 ? C1 : C3), "125");
      EXPECT_EQ(Shown(sita == Sita1 ? C2 : C4), "125");
      Type(outlet, "620", short_side ? std::vector<Msg>{{text, kPlain}} : std::vector<Msg>{});
      EXPECT_EQ(Shown(outlet), short_side ? "400" : "620");
      EXPECT_EQ(Next_Size_Index, short_side ? Box_Index(outlet) : 99);
      EXPECT_EQ(Input_Error, 0);
    }
  }
  for (int end = 1; end <= 4; ++end) FG_Siro[static_cast<std::size_t>(end)].FG_W = 0;
  TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = TyokuSun_W4 = 0;
}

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

class Branch3MataCases : public Branch3MataCheckTest {
 protected:
  void Run(const std::vector<Entry_Case>& cases) {
    for (const Entry_Case& c : cases) {
      SCOPED_TRACE(c.name);
      Start();
      for (const auto& [sym, text] : c.before) Type(sym, text);
      std::vector<Msg> messages;
      for (const auto& [text, form] : c.messages) messages.push_back({text, form});
      Type(c.sym, c.text, messages);
      for (const auto& [sym, text] : c.shown) EXPECT_EQ(Shown(sym), text) << Size_Symbol_Name(sym);
      EXPECT_EQ(Next_Size_Index, c.focus < 0 ? 99 : Box_Index(c.focus));
      EXPECT_EQ(Input_Error, c.input_error);
      EXPECT_EQ(figures.back().shape, "３又");  // the sketch ends every run, refused or not
      EXPECT_EQ(figures.back().sizes.size(), 47u);
    }
  }
};

TEST_F(Branch3MataCases, AnglesEnd1AndItsSplit) {
  Run({
      // θ1 entered: C1 and C2 go back to their proposals (W2 / 2 = 200), R1 to 200.
      {"θ1 0", {}, Sita1, "0", {{"角度は0値以下の入力はできません", kPlain}}, {{Sita1, "90"}, {C1, "200"}}, Sita1, 1},
      {"θ1 91", {}, Sita1, "91", {{"角度は90° 以下にして下さい", kPlain}}, {{Sita1, "90"}}, Sita1, 1},
      {"θ2 0", {}, Sita2, "0", {{"角度は0値以下の入力はできません", kPlain}}, {{Sita2, "90"}}, Sita2, 0},
      {"θ2 91", {}, Sita2, "91", {{"角度は90° 以下にして下さい", kPlain}}, {{Sita2, "90"}}, Sita2, 0},
      {"W1 20", {}, W1, "20", {{"W1 75以上を入力して下さい", kPlain}}, {{W1, "900"}, {S1, "300"}}, W1, 0},
      // Below 75 a third of W1 is more than the W1 − 50 S1 takes, and W1 30 would split 10, 20 and 0.
      {"W1 74", {}, W1, "74", {{"W1 75以上を入力して下さい", kPlain}}, {{W1, "900"}, {S1, "300"}, {S2, "300"}}, W1, 0},
      {"W1 6001", {}, W1, "6001", {{"W1 6000以下を入力して下さい", kPlain}}, {{W1, "900"}}, W1, 0},
      {"H1 7000", {}, H1, "7000", {{"H1 6000以下を入力して下さい", kPlain}}, {{H1, "900"}}, H1, 0},
      {"H1 20", {}, H1, "20", {{"H1 30以上を入力して下さい", kPlain}}, {{H1, "300"}}, H1, 0},
      // W1 1200: S1 = Int(1200 / 3) = 400, S3 = S1 = 400, S2 = 1200 - 800 = 400; end 4 centred on S2 = 400:
      // F1 0, F2 0. The right bend's boxes follow W1: R3_Max 200, (200 + 400) - (200 + 400) < 50, R3 = 150;
      // R4 = 150 + 400 = 550 within 400 + 200. The left outer radius too: R2 = 200 + 400 = 600.
      {"W1 1200",
       {},
       W1,
       "1200",
       {},
       {{S1, "400"}, {S3, "400"}, {S2, "400"}, {F1, "0"}, {F2, "0"}, {R2, "600"}, {R3, "150"}, {R4, "550"}},
       -1,
       0},
      // S1 may leave 50 of W1: above 850 it is refused and goes back to Int(900 / 3).
      {"S1 851", {}, S1, "851", {{"S1は850以下を入力して下さい", kPlain}}, {{S1, "300"}, {S3, "300"}}, S1, 0},
      {"S3 too large", {}, S3, "581", {{"S3ｻｲｽﾞが大きすぎます", kPlain}}, {{S3, "300"}}, S2, 0},
      {"S3 at its largest", {}, S3, "580", {}, {{S3, "580"}, {S2, "20"}}, -1, 0},
      {"S3 19", {}, S3, "19", {{"S3 20以上を入力して下さい", kPlain}}, {{S3, "300"}}, S3, 0},
      // S2 500 leaves 100 for S3, without a word; end 4 (400) is then narrower than S2 + 5 and, tested on every
      // run, goes to Round_UpTo(500, 50) + 100 = 600; F1 = (500 - 600) / 2 = -50, F2 = -50 + 100 = 50.
      {"S2 500",
       {},
       S2,
       "500",
       {{"同径にするか505以上を入力して下さい", kPlain}},
       {{S2, "500"}, {S3, "100"}, {W4, "600"}, {F1, "-50"}, {F2, "50"}},
       W4,
       0},
      {"S2 19", {}, S2, "19", {{"S2 20以上を入力して下さい", kPlain}}, {{S2, "300"}}, S2, 0},
      // S3 following S1 500 would leave S2 900 - 1000 = -100: the two share the 400 S1 leaves.
      {"S1 500", {}, S1, "500", {}, {{S1, "500"}, {S3, "200"}, {S2, "200"}}, -1, 0},
      // Taken from S3, an S2 past 900 - 300 - 20 would leave S3 below 20 (here -10). End 4 then follows the
      // 580 left, as for S2 500: Round_UpTo(580, 50) + 100 = 700.
      {"S2 610",
       {},
       S2,
       "610",
       {{"S2は580以下を入力して下さい", kPlain}, {"同径にするか585以上を入力して下さい", kPlain}},
       {{S2, "580"}, {S3, "20"}, {W4, "700"}},
       W4,
       0},
  });
}

TEST_F(Branch3MataCases, EndsAndShiftsOfEnd4) {
  Run({
      {"W2 19", {}, W2, "19", {{"20以上を入力して下さい", kPlain}}, {{W2, "400"}}, W2, 0},
      {"W2 3001", {}, W2, "3001", {{"3000以下を入力して下さい", kPlain}}, {{W2, "400"}}, W2, 0},
      {"W3 19", {}, W3, "19", {{"20以上を入力して下さい", kPlain}}, {{W3, "400"}}, W3, 0},
      {"H4 19", {}, H4, "19", {{"20以上を入力して下さい", kPlain}}, {{H4, "300"}}, H4, 0},
      {"H4 3001", {}, H4, "3001", {{"3000以下を入力して下さい", kPlain}}, {{H4, "300"}}, H4, 0},
      // H2 may differ from H1 on a radiused inner side, not on a square corner (R1 0), at any angle.
      {"H2 250 on R1 200", {}, H2, "250", {}, {{H2, "250"}}, -1, 0},
      {"H2 250 on R1 0", {{R1, "0"}}, H2, "250", {{"内角の時、落ち付できません。", kPlain}}, {{H2, "300"}}, H2, 0},
      {"H2 250 on R1 0 at 60°",
       {{Sita1, "60"}, {R1, "0"}},
       H2,
       "250",
       {{"内角の時、落ち付できません。", kPlain}},
       {{H2, "300"}},
       H2,
       0},
      {"H3 250 on R3 0", {{R3, "0"}}, H3, "250", {{"内角の時、落ち付できません。", kPlain}}, {{H3, "300"}}, H3, 0},
      {"W4 = S2", {}, W4, "300", {}, {{W4, "300"}, {F1, "0"}, {F2, "0"}, {L2, "0"}, {L3, "0"}}, -1, 0},
      {"W4 = S2 + 3", {}, W4, "303", {{"同径にするか305以上を入力して下さい", kPlain}}, {{W4, "400"}}, W4, 0},
      {"W4 320, F1 empty", {{F1, ""}}, W4, "320", {}, {{F1, "-10"}, {F2, "10"}}, -1, 0},
      {"W4 310, F1 empty", {{F1, ""}}, W4, "310", {}, {{F1, "0"}, {F2, "10"}}, -1, 0},
      {"F1 3", {}, F1, "3", {{"5以上を入力して下さい！", kPlain}}, {{F1, "0"}, {F2, "100"}}, F1, 0},
      {"F1 0", {}, F1, "0", {}, {{F1, "0"}, {F2, "100"}}, -1, 0},
      {"F2 3", {}, F2, "3", {{"5以上を入力して下さい！", kPlain}}, {{F2, "0"}, {F1, "-100"}}, F2, 0},
      {"F2 120 moves F1", {}, F2, "120", {}, {{F2, "120"}, {F1, "20"}}, -1, 0},
      // An F2 that moves F1 to 1 to 4 would bend the left side by an S of almost no angle: it goes
      // straight, F2 back to W4 - S2 = 100.
      {"F2 103 leaves F1 3", {}, F2, "103", {{"5以上を入力して下さい！", kPlain}}, {{F2, "100"}, {F1, "0"}}, F2, 0},
      {"F2 96 leaves F1 -4", {}, F2, "96", {{"5以上を入力して下さい！", kPlain}}, {{F2, "100"}, {F1, "0"}}, F2, 0},
  });
}

TEST_F(Branch3MataCases, BentLegs) {
  FG_Siro[1].FG_W = 50;  // C1 and C3 at least 60
  FG_Siro[2].FG_W = 60;  // C2 at least 70
  FG_Siro[3].FG_W = 70;  // C4 at least 80
  Run({
      {"C1 59", {}, C1, "59", {{"C1は60以上を入力して下さい", kPlain}}, {{C1, "200"}}, C1, 0},
      {"C1 60", {}, C1, "60", {}, {{C1, "60"}}, -1, 0},
      {"C2 69", {}, C2, "69", {{"C2は70以上を入力して下さい", kPlain}}, {{C2, "200"}}, C2, 0},
      // The right leg refuses as an input error and keeps the straight it held (250, not the proposal 200).
      {"C3 59", {{C3, "250"}}, C3, "59", {{"C3は60以上を入力して下さい", kError}}, {{C3, "250"}}, C3, 0},
      {"C4 79", {{C4, "250"}}, C4, "79", {{"C4は80以上を入力して下さい", kError}}, {{C4, "250"}}, C4, 0},
      // θ1 90 with W2 301: C1 = 301 / 2 = 150.5 = C2.
      {"C1 at W2 301", {{W2, "301"}}, Sita1, "90", {}, {{C1, "150.5"}, {C2, "150.5"}}, -1, 0},
      // θ1 50, S1 300: C1 125 and, at 50 or less, C2 = C1 + 200 = 325. R1_Max = cut3(125 / tan 25°) =
      // 268.063; R1 = 268, R2 = 268 + 300 = 568.
      {"θ1 50", {}, Sita1, "50", {}, {{C1, "125"}, {C2, "325"}, {R1, "268"}, {R2, "568"}}, -1, 0},
      {"θ1 60", {}, Sita1, "60", {}, {{C1, "125"}, {C2, "125"}}, -1, 0},
      // C2 300 with W2 300: (200 + 300) - (300 + 300) = -100 below 50, so R1 = 200 - 50 = 150; R2 = 150 + 300
      // = 450.
      {"R1 proposal 50 less", {{W2, "300"}}, C2, "300", {}, {{R1, "150"}, {R2, "450"}}, -1, 0},
      {"R1 201", {}, R1, "201", {{"内Rが大きすぎます 200以下で入力して下さい", kPlain}}, {{R1, "200"}}, R1, 0},
      {"R1 -5", {}, R1, "-5", {{"内R 0以上を入力して下さい", kPlain}}, {{R1, "200"}}, R1, 0},
      // At 60° (C1 = C2 = 125, R1_Max = cut3(125 / tan 30°) = 216.506) a square corner takes no drop.
      {"R1 0 at 60° with a drop",
       {{Sita1, "60"}, {H2, "250"}},
       R1,
       "0",
       {{"落ちがある時は内角できません！ 内RにするかH1・H2を修正して下さい。", kPlain}},
       {{R1, "216"}},
       R1,
       0},
      {"R1 0 at 90° with a drop", {{H2, "250"}}, R1, "0", {}, {{R1, "0"}}, -1, 0},
      {"R3 0 at 60° with a drop",
       {{Sita2, "60"}, {H3, "250"}},
       R3,
       "0",
       {{"落ちがある時は内角できません！ 内RにするかH1・H3を修正して下さい。", kPlain}},
       {{R3, "216"}},
       R3,
       0},
      {"R2 501", {}, R2, "501", {{"外Rが大きすぎます 500以下で入力して下さい", kPlain}}, {{R2, "500"}}, R2, 0},
      {"R4 501", {}, R4, "501", {{"外Rが大きすぎます 500以下で入力して下さい", kPlain}}, {{R4, "500"}}, R4, 0},
      // The chamfer code 1 survives a new angle and takes the largest outer radius: at 60° the outer sides
      // are 413.674 and 240.469, R2_Max = cut3(240.469 / tan 30°) = 416.504.
      {"R1 1 and θ1 60", {{R1, "1"}}, Sita1, "60", {}, {{R1, "1"}, {R2, "416.504"}}, -1, 0},
  });
}

// A narrow left leg at 90° (S1 31 beside W2 69, C1 384, C2 465): the straights allow 31 + 384 = 415, but
// beside R1 173 the outer arc clears the inner one only while R2 − 173 ≤ 31 + 69 + √(2·31·69) = 165.407,
// so up to 338; past it the walls cross in the bend. The chamfer code 1 asks for the largest and takes 0 + 165.
TEST_F(Branch3MataCheckTest, AnOuterArcCuttingIntoTheInnerOneIsRefused) {
  Start();
  const std::pair<int, const char*> leg[] = {{S1, "31"},  {S3, "569"}, {W4, "569"}, {W2, "69"},
                                             {C1, "384"}, {C2, "465"}, {R1, "173"}, {R2, "204"}};
  for (const auto& [sym, text] : leg) Box(sym).Text = text;
  Type(R2, "409", {{"外Rが大きすぎます 338以下で入力して下さい", kPlain}});
  EXPECT_EQ(Shown(R2), "338");
  EXPECT_EQ(Next_Size_Index, Box_Index(R2));
  EXPECT_EQ(Leg_RoutMax[1], 415);
  for (const char* kept : {"338", "204"}) {
    SCOPED_TRACE(kept);
    Type(R2, kept);
    EXPECT_EQ(Shown(R2), kept);
  }
  Type(R1, "1");
  EXPECT_EQ(Shown(R2), "165");
}

// Bad values met on another box's entry: the angle and end boxes are tested on every run.
// A leg bent below 90 on a sharp inner corner cannot join ends of different heights: its side plates would
// miss by the difference. The boxes let it through one at a time (the outlet raised while the corner is
// rounded, R 0 typed at 90, then the angle lowered, the corner code staying 0), so the run that lowers the
// angle refuses the item, names the heights and shows the outlet at H1 again.
TEST_F(Branch3MataCheckTest, ASharpInnerCornerBelow90JoinsOnlyEndsOfOneHeight) {
  const struct {
    int sita, h_out, r_in;
    const char* text;
  } legs[] = {
      {Sita1, H2, R1, "内角の時 \r H1とH2ｻｲｽﾞ違いはできません"},
      {Sita2, H3, R3, "内角の時 \r H1とH3ｻｲｽﾞ違いはできません"},
  };
  for (const auto& leg : legs) {
    SCOPED_TRACE(Size_Symbol_Name(leg.sita));
    Start();
    Type(leg.h_out, "400");
    Type(leg.r_in, "0");
    EXPECT_EQ(Input_Error, 0);  // at 90 the leg is an elbow, which takes the drop
    dialogs.Answer(vb::vbOK, std::string(leg.text) + "\r\r上記条件の形状は展開できません。", "入力チェック");
    Enter(leg.sita, "60");
    EXPECT_EQ(dialogs.Pending(), 0u) << "not refused";
    EXPECT_EQ(Input_Error, 1);
    EXPECT_EQ(Shown(leg.h_out), "300");
    EXPECT_EQ(Next_Size_Index, Box_Index(leg.h_out));
    // With the outlet back at H1 the same corner is taken.
    Enter(leg.h_out, "300");
    EXPECT_EQ(Input_Error, 0);
    EXPECT_EQ(Shown(leg.r_in), "0");
  }
}

TEST_F(Branch3MataCheckTest, BadBoxesMetOnAnotherEntry) {
  Start();
  Box(Sita2).Text = "-5";
  Box(W2).Text = "10";
  Type(H4, "300", {{"角度は0値以下の入力はできません", kPlain}, {"20以上を入力して下さい", kPlain}});
  EXPECT_EQ(Shown(Sita2), "90");
  EXPECT_EQ(Shown(W2), "400");
  EXPECT_EQ(Next_Size_Index, Box_Index(W2));
  EXPECT_EQ(Input_Error, 0);
}

// An outer side short is found on whichever box's run, and on both legs in one run. On legs bent by 60° with
// the straights of their split (125, as above) and margins of 30 on every end (the laid straights raised with
// them), outlets W2 and W3 of 800 left in their boxes leave each leg's side beside its outlet tan 30° ·
// ((216.506 + 300) / cos 60° - (216.506 + 800)) = 9.529, short of 30 + 10: H4 entered puts both outlets back
// to their proposal 400, each with its message, the focus on the last, W3.
TEST_F(Branch3MataCheckTest, ShortOuterSidesOnEveryRun) {
  for (int end = 1; end <= 4; ++end) FG_Siro[static_cast<std::size_t>(end)].FG_W = 30;
  TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = TyokuSun_W4 = 30;
  Start();
  Type(Sita1, "60");
  Type(Sita2, "60");
  Box(W2).Text = "800";
  Box(W3).Text = "800";
  Type(H4, "300",
       {{"外Rが取れません W2・C1・C2のいずれかを変更して下さい", kPlain},
        {"外Rが取れません W3・C3・C4のいずれかを変更して下さい", kPlain}});
  EXPECT_EQ(Shown(W2), "400");
  EXPECT_EQ(Shown(W3), "400");
  EXPECT_EQ(Next_Size_Index, Box_Index(W3));
  EXPECT_EQ(Input_Error, 0);
  for (int end = 1; end <= 4; ++end) FG_Siro[static_cast<std::size_t>(end)].FG_W = 0;
  TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = TyokuSun_W4 = 0;
}

TEST_F(Branch3MataCases, CentreFit) {
  Run({
      // L1 must exceed the larger rest (100) and reach the clearance 347.945; the default is 750.
      {"L1 100", {}, L1, "100", {{"L1値を大きくして入力して下さい", kPlain}}, {{L1, "750"}}, L1, 0},
      {"L1 347", {}, L1, "347", {{"L1値を大きくして入力して下さい", kPlain}}, {{L1, "750"}}, L1, 0},
      // L1 348 is taken, but leaves each straight end at most 348 - 347.945: both go to 0, the focus on L3.
      {"L1 348",
       {},
       L1,
       "348",
       {{"L2値が大きすぎます。", kPlain}, {"L3値が大きすぎます。", kPlain}},
       {{L1, "348"}, {L2, "0"}, {L3, "0"}},
       L3,
       0},
      {"L2 402 at most", {}, L2, "402", {}, {{L2, "402"}}, -1, 0},
      {"L2 403", {}, L2, "403", {{"L2値が大きすぎます。", kPlain}}, {{L2, "0"}}, L2, 0},
      // W4 350 and F1 -50 put F2 at 0: the right side runs straight, L3 0.
      {"F2 0", {{W4, "350"}}, F1, "-50", {}, {{F2, "0"}, {L3, "0"}}, -1, 0},
      // A left outer radius of 20 leaves its bend a rest of 600 - 20 = 580 and, set in by 50, is passed as
      // deep as its whole arc: the left side's S then runs at least its offset, 50 + 580 + 30 = 660 of L1,
      // and L2 is at most 750 - 660 = 90 (the L2 150 held would leave that side a run of 20 for its offset
      // of 50, an S turned past 90°); the right side still asks 347.945 of L1.
      {"R2 20", {}, R2, "20", {{"L2値が大きすぎます。", kPlain}}, {{R2, "20"}, {L2, "0"}}, L2, 0},
      {"R2 20 then L2 90 at most", {{L2, "0"}, {R2, "20"}}, L2, "90", {}, {{L2, "90"}}, -1, 0},
      {"R2 20 then L2 91", {{L2, "0"}, {R2, "20"}}, L2, "91", {{"L2値が大きすぎます。", kPlain}}, {{L2, "0"}}, L2, 0},
      // W4 1600 centres end 4 at F1 -650, F2 650, both sides set in past their arcs (R2 = R4 = 500): L1 must
      // reach 650 + 100 + 30 = 780, beyond the default 750, and a refused L1 goes back to that reach, which
      // the next Enter takes; the straight ends then have nothing of L1 left.
      {"W4 1600",
       {},
       W4,
       "1600",
       {{"L1値を大きくして入力して下さい", kPlain}, {"L2値が大きすぎます。", kPlain}, {"L3値が大きすぎます。", kPlain}},
       {{F1, "-650"}, {F2, "650"}, {L1, "780"}, {L2, "0"}, {L3, "0"}},
       L3,
       0},
      {"R2 20 then L1 659", {{L2, "0"}, {R2, "20"}}, L1, "659", {{"L1値を大きくして入力して下さい", kPlain}}, {{L1, "750"}}, L1, 0},
  });
}

// With F2 = 0 the right run is all of L1: nothing of the right bend is taken from it.
TEST_F(Branch3MataCheckTest, RightSideWithoutOffsetRunsAllOfL1) {
  Start();
  Type(W4, "350");
  Type(F1, "-50");
  const std::vector<double>& f = Args();
  EXPECT_EQ(f[aF2], 0);
  EXPECT_EQ(f[aF4], 750);
  EXPECT_EQ(f[aR7], 0);
  EXPECT_EQ(f[aR8], 0);
  EXPECT_EQ(f[aAngle3], 0);
  EXPECT_EQ(f[aRest2], 100);  // the sketch still gets the rest of the right bend
}

// The inner offset (F1 -100, F2 -20: W4 = 300 - 20 + 100 = 380) fits with the left leg: rise 600, rest 100,
// radius R2 500. L1 750, straight end L2 150, runs 750 - 100 - 150 = 500.
//   Side A: (500² + 100²) / 200 - 500 = 800 at 2·atan(0.2).
//   Side B: radius Int((500² + 20² - 2 · 380 · 20) / 80) = 2940, straight (500² + 20²) / 40 - 2940 = 3320 at
//   2·atan(0.04). R7 takes side B's straight, R8 its radius.
TEST_F(Branch3MataCheckTest, InnerOffsetFitsWithTheLeftLeg) {
  Start();
  Type(W4, "380");
  Type(F1, "-100");
  EXPECT_EQ(Fure_Kind, "内ﾌﾚ");
  EXPECT_EQ(Shown(F2), "-20");
  EXPECT_EQ(Shown(L3), "150");
  const std::vector<double>& f = Args();
  const double expected[][2] = {
      {aL1, 750}, {aL2, 150}, {aL3, 150}, {aF3, 500}, {aF4, 500}, {aR5, 500}, {aR6, 800}, {aR7, 3320}, {aR8, 2940},
      {aAngle1, S_Angle(100, 500)}, {aAngle2, S_Angle(100, 500)}, {aAngle3, S_Angle(20, 500)},
      {aAngle4, S_Angle(20, 500)},
  };
  for (const auto& [k, v] : expected) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(f[static_cast<std::size_t>(k)], v, 1e-6);
  }
  Expect_S_Bends_Close();
}

// The outer offset (F1 20, F2 120 with W4 400) fits with the right leg, every pair mirrored: side A is the
// right side (offset 120 on R4 500), side B the left (offset 20); the straight end comes from the L3 box.
//   Side A: (500² + 120²) / 240 - 500 = 601.667 at 2·atan(0.24).
//   Side B: radius Int((500² + 20² - 2 · 400 · 20) / 80) = 2930, straight (500² + 20²) / 40 - 2930 = 3330.
//   R7, R8 take side A's radius and straight; R5 side B's straight, R6 its radius.
TEST_F(Branch3MataCheckTest, OuterOffsetFitsWithTheRightLegInMirror) {
  Start();
  Box(L2).Text = "0";  // only the L3 box counts
  Type(F2, "120");
  EXPECT_EQ(Fure_Kind, "外ﾌﾚ");
  EXPECT_EQ(Shown(F1), "20");
  EXPECT_EQ(Shown(L3), "150");
  EXPECT_EQ(Shown(L2), "0");  // the check writes the L3 box only
  const std::vector<double>& f = Args();
  const double expected[][2] = {
      {aL1, 750},          {aL2, 150},  {aL3, 150},  {aF3, 500},  {aF4, 500},
      {aR7, 500},          {aR8, 500.0 * 1.0576 / 0.48 - 500},   {aR5, 3330}, {aR6, 2930},
      {aAngle3, S_Angle(120, 500)},     {aAngle4, S_Angle(120, 500)},
      {aAngle1, S_Angle(20, 500)},      {aAngle2, S_Angle(20, 500)},
  };
  for (const auto& [k, v] : expected) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(f[static_cast<std::size_t>(k)], v, 1e-6);
  }
  Expect_S_Bends_Close();
}

TEST_F(Branch3MataCases, InnerAndOuterFits) {
  const std::vector<std::pair<int, const char*>> inner = {{W4, "380"}, {F1, "-100"}};
  const std::vector<std::pair<int, const char*>> outer = {{F2, "120"}};
  const char* const no_room_b = "Rがとれません\rL1・L2のいずれかを修正して下さい";
  Run({
      // L1 must exceed the rest 100; the default is the rise 600 + 200.
      {"内ﾌﾚ L1 100", inner, L1, "100", {{"L1値を大きくして入力して下さい", kPlain}}, {{L1, "800"}}, L1, 0},
      // L1 400: side A's run 300 leaves (300² + 100²) / 200 - 500 = 0, no straight beside its arc.
      {"内ﾌﾚ L1 400",
       inner,
       L1,
       "400",
       {{"Rが取れません、L1を修正して下さい。", kPlain}},
       {{L1, "800"}, {L3, "150"}},
       L1,
       1},
      // L2 650 leaves side B no run at all.
      {"内ﾌﾚ L2 650", inner, L2, "650", {{no_room_b, kPlain}}, {{L1, "800"}, {L2, "0"}, {L3, "0"}}, L1, 0},
      // The outer kind reads and resets the L3 box; the prompt still names L2, and the L2 box is not written.
      {"外ﾌﾚ L3 650", outer, L3, "650", {{no_room_b, kPlain}}, {{L1, "800"}, {L3, "0"}, {L2, "150"}}, L1, 0},
      {"外ﾌﾚ L3 200", outer, L3, "200", {}, {{L3, "200"}, {L2, "150"}}, -1, 0},
  });
}

// A stored item run quietly: the corrections are made, no box appears. The L3 limit holds there, the L1 and
// L2 limits do not; a bad W2 is replaced all the same.
TEST_F(Branch3MataCheckTest, SilentRunCorrectsWithoutAWord) {
  Shape_Name = "３又";
  Set_SizeSlots(Entry_Sizes());
  for (const auto& [sym, text] : kFilled) Box(sym).Text = text;
  Box(W2).Text = "10";
  Box(L1).Text = "348";
  Silent_Run(H4);
  EXPECT_TRUE(dialogs.Transcript().empty());
  EXPECT_EQ(Shown(W2), "400");
  EXPECT_EQ(Shown(L1), "348");
  EXPECT_EQ(Shown(L2), "150");
  EXPECT_EQ(Shown(L3), "0");
  EXPECT_EQ(Next_Size_Index, Box_Index(L3));
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(Branch3MataCheckTest, SilentRunTakesASmallF2) {
  Shape_Name = "３又";
  Set_SizeSlots(Entry_Sizes());
  for (const auto& [sym, text] : kFilled) Box(sym).Text = text;
  Box(F2).Text = "-3";
  Silent_Run(F2);
  EXPECT_TRUE(dialogs.Transcript().empty());
  EXPECT_EQ(Shown(F2), "-3");
  EXPECT_EQ(Shown(F1), "-103");  // -3 + 300 - 400
  EXPECT_EQ(Fure_Kind, "内ﾌﾚ");
  EXPECT_EQ(Next_Size_Index, 99);
}

TEST(EndStraightLadderTest, ByTheStraightRun) {
  const double cases[][2] = {{0, 0},       {3499.99, 0},  {3500, 150}, {3750, 150}, {4500, 150}, {4500.5, 200},
                             {5500, 200},  {5500.5, 300}, {6500, 300}, {6500.5, 350}, {9000, 350}};
  for (const auto& [straight, end] : cases) {
    SCOPED_TRACE(straight);
    EXPECT_EQ(End_Straight_Ladder(straight), end);
  }
}

// ---- With the real sketch: an item entered box by box in each offset kind, for a person to look at.

std::string Output(const std::string& name) {
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  return (dir && *dir ? std::string(dir) : std::string(".")) + "/" + name;
}

// θ1 20 with S1 300 and W2 400: C2 150 beside C1 125 gives R1_Max = 125 / tan 10° = 708.9 and, past the
// corner, the outer side (150 − 125) + tan 70° · (1009 · 1.0642 − 1109) = 25 − 97 = −72: no outer radius
// can be made, and the outlet 400 is already its proposal. The straights go back to theirs (125 and, at 50
// or less, 125 + 200): the outer side is 200 − 97 = 103, R1 708 and R2 = 103 / tan 10° = 584.992, within
// which 708 + 300 is not. Kept, R2 came out below 0 and the top plate could not be developed.
TEST_F(Branch3MataCheckTest, StraightsThatLeaveNoOuterRadiusGoBackToTheirProposals) {
  Start();
  Type(Sita1, "20", {{"L2値が大きすぎます。", kPlain}});
  Type(C2, "150", {{"外Rが取れません W2・C1・C2のいずれかを変更して下さい", kPlain}});
  EXPECT_EQ(Shown(W2), "400");
  EXPECT_EQ(Shown(C1), "125");
  EXPECT_EQ(Shown(C2), "325");
  EXPECT_EQ(Shown(R1), "708");
  EXPECT_EQ(Shown(R2), "584.992");
  EXPECT_EQ(Next_Size_Index, Box_Index(W2));  // the short outer side's refusal names the outlet
}

TEST_F(Branch3MataCheckTest, EnteredBoxByBoxWithItsSketch) {
  Register_Branch_Figures();
  Input_F->Pic1.Move(0, 0, 9000, 6500);
  Figure_Base_X = 2000;
  Figure_Base_Y = 6500 - 2000;
  Muki_LR = Muki_LR2 = "左";
  for (auto& row : Siyo_Heibei_Ary) row.係数.fill(1);
  const struct {
    const char* file;
    std::vector<std::pair<int, const char*>> last;
    const char* kind;
  } kinds[] = {
      {"branch_3mata_check_centre", {}, "芯ﾌﾚ"},
      {"branch_3mata_check_inner", {{W4, "380"}, {F1, "-100"}}, "内ﾌﾚ"},
      {"branch_3mata_check_outer", {{F2, "120"}}, "外ﾌﾚ"},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    Choose("３又");
    Size_Entered = -1;
    for (const auto& [sym, text] : kFilled) Type(sym, text);
    for (const auto& [sym, text] : k.last) Type(sym, text);
    EXPECT_EQ(Input_Error, 0);
    EXPECT_EQ(Fure_Kind, k.kind);
    EXPECT_EQ(Shown(L2), Shown(L3));
    vb::WriteSvg(Input_F->Pic1, Output(std::string(k.file) + ".svg"));
    vb::WritePng(Input_F->Pic1, Output(std::string(k.file) + ".png"));
  }
}

}  // namespace
}  // namespace branch_3mata_check_test
}  // namespace mrx6
