#include "mrx6/checks/drain_slope/drain_slope_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/offset_check_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/drain_slope/rows.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace drain_slope_check_test {
namespace {

using namespace Sym;

// The sizes each sketch is handed, in its argument order.
enum Drain_Arg { dW1, dH1, dW2, dH2, dF1, dF2, dF3, dR1, dR2, dR3, dC1, dC2, dC3, dC4, dR5, dS1, dS2 };
enum Elbow_Arg { eW1, eH1, eW2, eH2, eF1, eF2, eR1, eR2, eUP };
enum SPipe_Arg { sW1, sH1, sW2, sH2, sL1, sL2, sS1, sS2, sF1, sF2, sR1, sR2, sR3, sR4, sUP };
enum Hopper_Arg { hW1, hH1, hW2, hH2, hL1, hL2, hL3, hF1, hF2, hS1, hS2, hC1, hC2 };

constexpr const char* kRR = "ﾄﾞﾚﾝRR";
constexpr const char* kStraight = "ﾄﾞﾚﾝ直直";
constexpr const char* kRStraight = "ﾄﾞﾚﾝR直";
constexpr const char* kElbow = "勾配_ｴﾙﾎﾞ";
constexpr const char* kElbowUp = "勾配ｴﾙﾎﾞ立";
constexpr const char* kSPipe = "勾配_S管_R";
constexpr const char* kHopper = "角度ﾎｯﾊﾟｰ";

// The sizes each figure names, in its parameter order (the orders above).
const std::map<std::string, std::vector<int16_t>> kNamed = {
    {kRR, {W1, H1, W2, H2, F1, F2, F3, R1, R2, R3, C1, C2, C3, C4, R5, S1, S2}},
    {kStraight, {W1, H1, W2, H2, F1, F2, F3, R1, R2, R3, C1, C2, C3, C4, R5, S1, S2}},
    {kRStraight, {W1, H1, W2, H2, F1, F2, F3, R1, R2, R3, C1, C2, C3, C4, R5, S1, S2}},
    {kElbow, {W1, H1, W2, H2, F1, F2, R1, R2, UP}},
    {kElbowUp, {W1, H1, W2, H2, F1, F2, R1, R2, UP}},
    {kSPipe, {W1, H1, W2, H2, L1, L2, S1, S2, F1, F2, R1, R2, R3, R4, UP}},
    {kHopper, {W1, H1, W2, H2, L1, L2, L3, F1, F2, S1, S2, C1, C2}},
};

// Every figure call must hand over finite sizes (the offset checks' fixture holds to it).
class DrainSlopeCheckTest : public testing::OffsetCheckTest {
 protected:
  DrainSlopeCheckTest() : OffsetCheckTest({Register_Drain_Slope_Checks}) {}
  void SetUp() override {
    testing::Plain_Entry_Forms();
    OffsetCheckTest::SetUp();
    testing::Family_Shape_Rows(drain_slope_rows::Family);
    FG_Siro[1].FG_W = 0;
    FG_Siro[2].FG_W = 0;
    for (const char* name : {kRR, kStraight, kRStraight, kElbow, kElbowUp, kSPipe, kHopper}) {
      const std::string shape = name;
      const auto record = [this, shape](Figure_Args args) {
        figures.push_back({shape, std::vector<double>(args.begin(), args.end())});
      };
      // The figures that name their sizes are handed them by name: the recorder names them as they do.
      const auto named = kNamed.find(shape);
      if (named != kNamed.end()) {
        Register_Figure(shape, std::span<const int16_t>(named->second), record);
      } else {
        Register_Figure(shape, record);
      }
    }
  }
  double Arg(int k) { return Last_Figure().at(static_cast<std::size_t>(k)); }
  int Last_Icon() { return dialogs.Transcript().back().buttons & 0x70; }
  // A message with the program's own title.
  void Expect_Plain(const std::string& text) { Expect_Box(text, vb::App_Title()); }
  // A stored item re-evaluated: its boxes filled by the program, one silent first pass run as for the last
  // box filled.
  void Stored_Item(const std::string& shape, const testing::Offset_Boxes& boxes) {
    Shape_Name = shape;
    for (vb::TextBox& box : Input_F->Size) box.Text = "";
    Set_SizeSlots(Entry_Sizes());
    Type(boxes);
    Silent_Run(Box_Index(boxes.back().first));
  }

  // A drain's parts add up to its run T = F2 + W2.
  void Expect_Drain_Run_Closes() {
    const double T = Arg(dF2) + Arg(dW2);
    if (figures.back().shape == kStraight) {
      EXPECT_DOUBLE_EQ(Arg(dC1) + Arg(dC2) + Arg(dC3) + Arg(dC4), T);
    } else {
      EXPECT_DOUBLE_EQ(Arg(dR2) + Arg(dC1) + Arg(dC2) + Arg(dC3), T);
    }
  }
  // The hopper's width closes over the slanted W2 and its depth over the slanted H2.
  void Expect_Hopper_Closes() {
    const double dl = Arg(hL2) - Arg(hL1);
    const double dh = Arg(hL3) - Arg(hL2);
    ASSERT_LE(std::abs(dl), Arg(hW2));
    ASSERT_LE(std::abs(dh), Arg(hH2));
    const double run = std::sqrt(Arg(hW2) * Arg(hW2) - dl * dl);
    EXPECT_NEAR(Arg(hF1) + run - Arg(hF2), Arg(hW1), 1e-9);
    // The top is a rectangle W2 × H2: its back edge stands off the front one along W by the rise along H2
    // times the slope of W2, and the side from front to back, over that stand-off, the depth from C1 to
    // H1 + C2 and the rise L3 − L2, is H2 long.
    const double stand_off = std::abs(dh) * std::abs(dl) / run;
    const double depth = Arg(hH1) + Arg(hC2) - Arg(hC1);
    EXPECT_NEAR(std::sqrt(stand_off * stand_off + depth * depth + dh * dh), Arg(hH2), 1e-9);
  }
  // The first case of a drain: every box typed with the sizes a new drain takes.
  void Type_First_Drain() {
    Type({{W1, "500"}, {H1, "400"}, {W2, "500"}, {F1, "250"}, {F2, "250"}, {R1, "250"}, {F3, "150"},
          {R2, "200"}, {C1, "250"}, {C2, "300"}, {R5, "0"}, {S1, "0"}, {S2, "0"}});
  }
};

TEST_F(DrainSlopeCheckTest, ANewDrainLaysItsRunOutFromTheDefaults) {
  struct Row {
    const char* shape;
    double C1, C2, C3, C4;
  } rows[] = {{kRR, 250, 300, 0, 0}, {kStraight, 100, 400, 200, 50}, {kRStraight, 250, 300, 0, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.shape);
    Choose(r.shape);
    EXPECT_EQ(dialogs.Transcript().size(), 0u);
    const std::vector<double> common = {500, 400, 500, 400, 250, 250, 150, 250};
    for (std::size_t k = 0; k < common.size(); ++k) EXPECT_EQ(Arg(static_cast<int>(k)), common[k]) << k;
    if (r.shape != kStraight) {
      EXPECT_EQ(Arg(dR2), 200);
    }
    if (r.shape == kRStraight) {
      EXPECT_EQ(Arg(dR3), 200);
    }
    EXPECT_EQ(Arg(dC1), r.C1);
    EXPECT_EQ(Arg(dC2), r.C2);
    EXPECT_EQ(Arg(dC3), r.C3);
    if (r.shape == kStraight) {
      EXPECT_EQ(Arg(dC4), r.C4);
    }
    EXPECT_EQ(Arg(dR5), 0);
    EXPECT_EQ(Arg(dS1), 0);
    EXPECT_EQ(Arg(dS2), 0);
    Expect_Drain_Run_Closes();
    for (int sym : {W1, H1, W2, F1, F2, R1, F3, C1, C2, S1, S2}) EXPECT_EQ(Shown(sym), "") << sym;
  }
}

TEST_F(DrainSlopeCheckTest, ANarrowerSecondEndShortensTheRunAndTakesBackAnArcAsWideAsIt) {
  Choose(kRR);
  Type_First_Drain();
  Enter(W2, "200");
  EXPECT_EQ(dialogs.Transcript().size(), 0u);
  EXPECT_EQ(Shown(F2), "150");
  EXPECT_EQ(Arg(dF2), 150);
  EXPECT_EQ(Arg(dR1), 150);  // the shorter leg
  EXPECT_EQ(Arg(dF3), 100);  // run 350
  // The arc typed 200 stands as wide as the end, which its own test refuses: it goes back to F3.
  EXPECT_EQ(Arg(dR2), 100);
  EXPECT_EQ(Shown(R2), "100");
  EXPECT_EQ(Arg(dC1), 0);    // W2 / 2 ≤ R2
  EXPECT_EQ(Arg(dC2), 250);  // the rest of the run, 350 − 100
  EXPECT_EQ(Arg(dC3), 0);
  Expect_Drain_Run_Closes();
}

TEST_F(DrainSlopeCheckTest, DrainEntriesAreRefusedWithTheirMessages) {
  using testing::Offset_Entry;
  // From a new ﾄﾞﾚﾝRR with every box typed as the first case (run 750).
  const std::vector<Offset_Entry> cases = {
      {"opening below 10φ", {}, R5, "8", {{"10φ以上の入力をして下さい"}}, {{R5, "0"}}, R5, 0},
      {"arc as wide as the end", {}, R2, "500", {{"R値が大きすぎます！"}}, {{R2, "150"}}, R2, 0},
      {"arc below 50", {}, R2, "40", {{"50以上を入力して下さい。！"}}, {{R2, "200"}}, R2, 0},
      // C1 at most 750 − 200 − 150 − 0 − 10 = 390.
      {"C1 too long", {}, C1, "400", {{"C1値が長すぎます。短くして下さい！"}}, {{C1, "390"}}, C1, 0},
      // C2 must clear F3 + joint + 10 = 160 and stay within 750 − 200 − 250 = 300.
      {"C2 too short", {}, C2, "150", {{"C2値が短すぎます。長くして下さい！"}}, {{C2, "300"}}, C2, 0},
      {"C2 too long", {}, C2, "301", {{"C2値が長すぎます。短くして下さい！"}}, {{C2, "300"}}, C2, 0},
      {"F3 below 30", {}, F3, "20", {{"30以上の入力をして下さい"}}, {{F3, "150"}}, F3, 0},
      // The opening lies on C1: from R2 = 200 to C1 + R2 = 450; outside it goes to the middle 325.
      {"opening before C1", {{R5, "50"}}, S1, "100", {{"C1内に入力をして下さい！"}}, {{S1, "325"}}, S1, 0},
      {"opening past C1", {{R5, "50"}}, S1, "451", {{"C1内に入力をして下さい！"}}, {{S1, "325"}}, S1, 0},
      {"opening too low", {{R5, "50"}, {S2, "200"}}, S2, "4", {{"5以上の入力をして下さい"}}, {{S2, "0"}}, S2, 0},
  };
  Run_Cases(kRR, {}, cases, [this] { Type_First_Drain(); });
  // Taken values and the opening removed: S1 and S2 go to 0 with their boxes.
  Choose(kRR);
  Type_First_Drain();
  Type({{S1, "300"}, {S2, "100"}});
  Enter(R5, "0");
  EXPECT_EQ(Shown(S1), "0");
  EXPECT_EQ(Shown(S2), "0");
  Enter(R5, "10");
  EXPECT_EQ(Arg(dR5), 10);
}

TEST_F(DrainSlopeCheckTest, TheStraightDrainLimitsItsStraights) {
  using testing::Offset_Entry;
  const testing::Offset_Boxes start = {{W1, "500"}, {H1, "400"}, {W2, "500"}, {F1, "250"}, {F2, "250"},
                                       {R1, "250"}, {F3, "150"}, {C1, "100"}, {C2, "400"}, {C3, "200"}};
  const std::vector<Offset_Entry> cases = {
      {"C1 past W2 − 20", {}, C1, "490", {{"C1値が大きすぎます。W2以下にして下さい！"}}, {{C1, "100"}}, C1, 0},
      {"C1 negative", {}, C1, "-1", {{"ﾏｲﾅｽ入力できません。！"}}, {{C1, "100"}}, C1, 0},
      {"C2 past the run", {}, C2, "601", {{"C2値が大きすぎます。！"}}, {{C2, "400"}}, C2, 0},
      {"C2 below 50", {}, C2, "49", {{"C2値が小さすぎます。50以上にして下さい！"}}, {{C2, "400"}}, C2, 0},
      {"C3 past the rest", {}, C3, "251", {{"C3値が大きすぎます。！"}}, {{C3, "200"}}, C3, 0},
      {"C3 negative", {}, C3, "-5", {{"ﾏｲﾅｽ入力できません。！"}}, {{C3, "200"}}, C3, 0},
      // On C2: from C1 = 100 to C1 + C2 = 500, else the middle 300.
      {"opening off C2", {{R5, "50"}}, S1, "99", {{"C1内に入力をして下さい！"}}, {{S1, "300"}}, S1, 0},
  };
  Run_Cases(kStraight, start, cases);
  Choose(kStraight);
  Type(start);
  Enter(C1, "480");
  EXPECT_EQ(Arg(dC1), 480);
  Expect_Drain_Run_Closes();
}

TEST_F(DrainSlopeCheckTest, TheLegsMeetTheJointsOfTheOtherEnd) {
  Choose(kRR);
  Enter(F2, "60");  // above 12 without joints
  EXPECT_EQ(Arg(dF2), 60);
  FG_Siro[1].FG_W = 59.5;  // whole 60 (half to even)
  // Refused in its box, keeping 60; then raised to the minimum of 72 with a second message.
  Expect_Plain("72以上の入力をして下さい");
  Expect_Plain("72以上の入力をして下さい");
  Enter(F2, "50");
  EXPECT_EQ(Shown(F2), "72");
  EXPECT_EQ(Arg(dF2), 72);
  EXPECT_EQ(Next_Size_Index, Box_Index(F2));
  // The new leg leaves C2 (572 − 200 − 250 = 122) within F3 + the joint: the run is laid out again from
  // the shortest C2 = 0 + 150 + 10, the arc F3 and C1 the rest.
  EXPECT_EQ(Shown(C2), "160");
  EXPECT_EQ(Shown(R2), "150");
  EXPECT_EQ(Shown(C1), "262");
  EXPECT_EQ(Arg(dC3), 0);
  Expect_Drain_Run_Closes();
  // With a previous F2 above the minimum, only the refusal.
  Enter(F2, "300");
  Expect_Plain("72以上の入力をして下さい");
  Enter(F2, "50");
  EXPECT_EQ(Shown(F2), "300");
  EXPECT_EQ(Arg(dF2), 300);
  // F1 meets end 2's joint: 30 + 12.
  FG_Siro[2].FG_W = 30;
  Expect_Plain("42以上の入力をして下さい");
  Enter(F1, "41");
  EXPECT_EQ(Arg(dF1), 250);
}

TEST_F(DrainSlopeCheckTest, TheSecondRadiusStaysInsideTheArcOverF3AndC2) {
  Choose(kRStraight);
  Type({{W1, "500"}, {H1, "400"}, {W2, "500"}, {F1, "250"}, {F2, "250"}, {R1, "250"}, {F3, "100"},
        {R2, "200"}, {C1, "250"}, {C2, "250"}});
  // (100² + 250²) / 200 = 362.5: at most 347, and a refusal shows 337.
  Expect_Plain("R値が大きすぎます！");
  Enter(R3, "400");
  EXPECT_EQ(Shown(R3), "337");
  EXPECT_EQ(Arg(dR3), 337);
  EXPECT_EQ(Next_Size_Index, Box_Index(R3));
  Expect_Drain_Run_Closes();
  Enter(R3, "347");
  EXPECT_EQ(Arg(dR3), 347);
}

// A drain's profile closes only when no part of its run is below 0: R2 follows a typed F3, and the run
// is laid out again around the larger arc; an F3 the run cannot hold beside its shortest C2 is refused
// with the most it can hold.
TEST_F(DrainSlopeCheckTest, ALargerArcIsLaidOutInsideTheRun) {
  struct Row {
    const char* name;
    const char* shape;
    double joint;                     // end 2's joint base (a2)
    const char* w2;                   // entered after the first drain (run 750); none: kept
    const char* f3;
    const char* message;              // empty: none
    double F3, R2, C1, C2;
  } rows[] = {
      // R2 = 223 + 50 leaves 750 − 273 − 250 = 227 for C2, short of F3 + 10: the shortest C2 233, the
      // arc F3, C1 the rest 294.
      {"R2 follows F3", kRStraight, 0, nullptr, "223", "", 223, 223, 294, 233},
      {"R2 follows F3 (RR)", kRR, 0, nullptr, "223", "", 223, 223, 294, 233},
      // R2 = 90 + 50 beside C1 250 and C2 300 leaves 60 of the run to C3: the parts stand.
      {"The parts fit the run", kRStraight, 0, nullptr, "90", "", 90, 140, 250, 300},
      // At most (750 − 10) / 2 = 370, with a joint of 18 (750 − 28) / 2 = 361; the arc then F3 and C1 0.
      {"F3 past half the run", kRR, 0, nullptr, "422", "370以下の入力をして下さい", 370, 370, 0, 380},
      {"F3 past half the run beside a joint", kRStraight, 18, nullptr, "422", "361以下の入力をして下さい", 361, 361,
       0, 389},
      // A narrow end (W2 120: F2 150, run 270) lays the arc out as 50: F3 at most 270 − 10 − 50 = 210.
      {"F3 past a narrow run", kRR, 0, "120", "250", "210以下の入力をして下さい", 210, 50, 0, 220},
  };
  const auto whole = [](double v) { return std::to_string(static_cast<long long>(v)); };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    FG_Siro[2].FG_W = r.joint;
    Choose(r.shape);
    Type_First_Drain();
    if (r.w2 != nullptr) Enter(W2, r.w2);
    if (*r.message != '\0') Expect_Plain(r.message);
    Enter(F3, r.f3);
    EXPECT_EQ(Arg(dF3), r.F3);
    EXPECT_EQ(Arg(dR2), r.R2);
    EXPECT_EQ(Arg(dC1), r.C1);
    EXPECT_EQ(Arg(dC2), r.C2);
    EXPECT_GE(Arg(dC3), 0);
    Expect_Drain_Run_Closes();
    if (*r.message != '\0') {
      EXPECT_EQ(Shown(F3), whole(r.F3));
      EXPECT_EQ(Next_Size_Index, Box_Index(F3));
    }
    EXPECT_EQ(Shown(C1), whole(r.C1));
    EXPECT_EQ(Shown(C2), whole(r.C2));
  }
  // A straight typed below 0 is refused and keeps the one before.
  FG_Siro[2].FG_W = 0;
  Choose(kRR);
  Type_First_Drain();
  Expect_Plain("ﾏｲﾅｽ入力できません。！");
  Enter(C1, "-137");
  EXPECT_EQ(Shown(C1), "250");
  EXPECT_EQ(Arg(dC1), 250);
}

// The arc R2 turns the top (W1 + F1 + F3, less end 2's joint straight) into the outer wall and cannot
// be wider than it; the second radius of ﾄﾞﾚﾝR直 must leave its straight a tangent to run from over the
// rise the bend has: C2, less what end 1's joint straight takes of it beside a shorter C3.
TEST_F(DrainSlopeCheckTest, TheArcsStayWhereTheProfileReachesThem) {
  // W1 100 and F1 150 beside F3 150: a top of 400, with a joint straight of 30 at end 2 370.
  for (const double joint : {0.0, 30.0}) {
    SCOPED_TRACE(joint);
    TyokuSun_W2 = joint;
    const double top = 400 - joint;
    Choose(kRR);
    Type_First_Drain();
    Type({{W1, "100"}, {F1, "150"}});
    Expect_Plain("R値が大きすぎます！");
    Enter(R2, std::to_string(static_cast<int>(top) + 1));
    EXPECT_EQ(Shown(R2), "150");  // back to F3, as an arc as wide as the end is
    EXPECT_EQ(Arg(dR2), 150);
    EXPECT_EQ(Next_Size_Index, Box_Index(R2));
    EXPECT_EQ(Arg(dC1), 300);  // W2 − R2 − 50
    Expect_Drain_Run_Closes();
    Enter(R2, std::to_string(static_cast<int>(top)));
    EXPECT_EQ(Arg(dR2), top);
    // A narrower end 1 afterwards brings the arc back.
    Expect_Plain("R値が大きすぎます！");
    Enter(W1, "50");
    EXPECT_EQ(Arg(dR2), 150);
  }
  TyokuSun_W2 = 0;

  // ﾄﾞﾚﾝR直 with C2 200 (C3 100): the tangent has (150² + 200²) / 300 = 208.3 to run from, and R3 follows
  // R2 200 only as far as a typed R3 is held, 208 − 15 = 193: it goes 10 inside that, to 183 (kept at 200,
  // it was refused when typed back); over C2 160 (C3 140) only 160.3, so R3 goes 25 inside it, to 135.
  Choose(kRStraight);
  Type_First_Drain();
  Enter(C2, "200");
  EXPECT_EQ(Arg(dR3), 183);
  EXPECT_EQ(Shown(R3), "183");
  Enter(R3, "183");
  EXPECT_EQ(Arg(dR3), 183);
  Enter(C2, "160");
  EXPECT_EQ(Arg(dR3), 135);
  EXPECT_EQ(Shown(R3), "135");
  // End 1's joint straight of 120 beside C3 100 takes 20 of C2 200: a rise of 180, (150² + 180²) / 300 =
  // 183; a typed R3 at most 168 (its design's bound over C2 is 193), refused to 158.
  TyokuSun_W1 = 120;
  Choose(kRStraight);
  Type_First_Drain();
  Enter(C2, "200");
  EXPECT_EQ(Arg(dC3), 100);
  EXPECT_EQ(Arg(dR3), 183 - 15 - 10);
  Expect_Plain("R値が大きすぎます！");
  Enter(R3, "190");
  EXPECT_EQ(Shown(R3), "158");
  EXPECT_EQ(Arg(dR3), 158);
  EXPECT_EQ(Next_Size_Index, Box_Index(R3));
  Enter(R3, "168");
  EXPECT_EQ(Arg(dR3), 168);
  TyokuSun_W1 = 0;
}

TEST_F(DrainSlopeCheckTest, TheSlopedElbowTakesItsDefaultsAndLegMinimums) {
  Choose(kElbow);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{350, 200, 350, 200, 175, 175, 175, 525, 30}));
  // H1 follows W1 in three bands while its box is empty.
  for (auto [w1, h1] : {std::pair{"410", 250.0}, {"400", 200.0}, {"1501", 1000.0}, {"300", 150.0}}) {
    Enter(W1, w1);
    EXPECT_EQ(Arg(eH1), h1) << w1;
  }
  Choose(kElbowUp);
  Enter(H1, "");
  EXPECT_EQ(Shown(W1), "350");
  EXPECT_EQ(Shown(H1), "200");
  EXPECT_EQ(Shown(H2), "200");
  EXPECT_EQ(Shown(F1), "175");  // the W1 box filled in the same run
  EXPECT_EQ(Shown(F2), "175");
  EXPECT_EQ(Shown(UP), "30");
  EXPECT_EQ(Shown(R1), "");

  FG_Siro[2].FG_W = 30.5;  // whole 30: F1 at least 45
  Choose(kElbow);
  Type({{F1, "175"}});
  Expect_Plain("45以上の入力をして下さい");
  Enter(F1, "40");
  EXPECT_EQ(Shown(F1), "175");
  EXPECT_EQ(Arg(eF1), 175);
  Box(F1).Text = "40";
  Expect_Plain("F1を45以上の入力をして下さい");
  Enter(H1, "200");
  EXPECT_EQ(Shown(F1), "45");
  EXPECT_EQ(Arg(eF1), 45);
  EXPECT_EQ(Next_Size_Index, Box_Index(F1));
  // Silent: a short leg in its own box is ignored (the first pass's 175 stays); typed in another, it is
  // taken and the closing test skipped.
  Stored_Item(kElbow, {{W1, "350"}, {H1, "200"}, {F2, "175"}, {F1, "40"}});
  EXPECT_EQ(Arg(eF1), 175);
  Stored_Item(kElbow, {{W1, "350"}, {F1, "40"}, {H1, "200"}});
  EXPECT_EQ(Arg(eF1), 40);
  EXPECT_EQ(dialogs.Transcript().size(), 2u);
}

TEST_F(DrainSlopeCheckTest, TheSlopedElbowRadiiFollowTheLegsAndWidths) {
  Choose(kElbow);
  Type({{W1, "600"}, {W2, "600"}, {F2, "500"}, {R1, "1"}, {R2, "1"}});
  Enter(F1, "500");
  EXPECT_EQ(Shown(R1), "300");  // the legs' 500 above 400 and half the width
  EXPECT_EQ(Shown(R2), "900");  // 600 + 300
  Enter(W1, "1200");
  Enter(F1, "500");
  EXPECT_EQ(Arg(eR1), 500);

  Choose(kElbow);
  Type({{F1, "175"}, {F2, "175"}});
  Expect_Plain("R1は175以下の入力をして下さい！");
  Enter(R1, "180");
  EXPECT_EQ(Arg(eR1), 175);
  Expect_Plain("R1は、20以上の入力をして下さい！");
  Enter(R1, "10");
  EXPECT_EQ(Arg(eR1), 20);
  Expect_Plain("R2は370以下の入力をして下さい！");  // 350 + 20
  Enter(R2, "400");
  EXPECT_EQ(Shown(R2), "370");
  EXPECT_EQ(Next_Size_Index, Box_Index(R2));
}

TEST_F(DrainSlopeCheckTest, TheSlopedElbowRiseIsTestedByItsSizeOnEveryRun) {
  Choose(kElbow);
  Enter(UP, "-50");
  EXPECT_EQ(Arg(eUP), -50);
  Box(UP).Text = "3";
  Expect_Plain("UPは、 5以上の入力をして下さい！");
  Enter(W1, "350");
  EXPECT_EQ(Shown(UP), "-50");
  EXPECT_EQ(Next_Size_Index, Box_Index(UP));
  Expect_Plain("UPは、 100以下の入力をして下さい！");
  Enter(UP, "120");
  EXPECT_EQ(Arg(eUP), -50);
  // Silent too, quietly: the first pass's 30 stays.
  const std::size_t before = dialogs.Transcript().size();
  Stored_Item(kElbow, {{UP, "120"}, {W1, "350"}});
  EXPECT_EQ(Arg(eUP), 30);
  EXPECT_EQ(dialogs.Transcript().size(), before);
}

TEST_F(DrainSlopeCheckTest, TheSlopedSPipeProposesItsRadiiFromTheOffset) {
  // A new pipe starts from box 0, the W1 box: its length is 1.3 × 300 raised to 500, so the limits are
  // (200² + 500² − 2·300·200) / 800 = 212.5, between half the width and the width.
  Choose(kSPipe);
  EXPECT_EQ(Last_Figure(),
            (std::vector<double>{300, 200, 300, 200, 500, 500, 0, 0, 200, 200, 150, 450, 150, 450, 30}));
  // Over the default length 600 the limits are 350: the full width, and R1 + W1 outside.
  Enter(L1, "600");
  EXPECT_EQ(Last_Figure(),
            (std::vector<double>{300, 200, 300, 200, 600, 600, 0, 0, 200, 200, 300, 600, 300, 600, 30}));
  EXPECT_EQ(Shown(R1), "300");
  Choose(kSPipe);
  Enter(W1, "1200");
  EXPECT_EQ(Arg(sL1), 1500);  // 1.3 × 1200 lowered
  EXPECT_EQ(Shown(L1), "");
  Enter(L1, "");
  EXPECT_EQ(Shown(L1), "1500");

  // Two equal arcs: the limit P1 = 100 is below half the width, so R1 = P1 − 10. Arcs of inner radius P1
  // on a duct 300 wide turn by θ with (2·P1 + W1)(1 − cos θ) = F1; over that they cover L2 along.
  Choose(kSPipe);
  Type({{W1, "300"}, {W2, "300"}, {F1, "200"}});
  Enter(L1, "400");
  const double p1 = Arg(sR1) + 10;
  EXPECT_EQ(p1, 100);
  const double k = 2 * p1 + 300;
  const double theta = std::acos(1 - 200 / k);
  EXPECT_NEAR(k * std::sin(theta), Arg(sL2), 1e-9);
  EXPECT_EQ(Arg(sR2), 390);  // W1 is not above L2: R1 + W1
}

TEST_F(DrainSlopeCheckTest, ASlopedSPipeWithoutRoomForABendHasNoRadius) {
  FG_Siro[1].FG_W = 20;
  FG_Siro[2].FG_W = 30;
  Choose(kSPipe);
  Type({{W1, "300"}, {W2, "300"}, {F1, "50"}});
  // At L1 100 the joints leave a run of 50, and the walls' one arc is laid on that run less both joints
  // again: no radius at all. The least length whose arcs have one is 101.
  Expect_Box("曲げが取れません！L1は、101以上の入力をして下さい！");
  Enter(L1, "100");
  EXPECT_EQ(Shown(L1), "101");
  EXPECT_EQ(Arg(sR1), 0);  // P1 = (50² + 101² − 2·300·50) / 200 = −86.5
  EXPECT_EQ(Arg(sR2), 51);  // W1 ≥ L2: 101 less both joints
  Expect_Box("断面欠損が大きくなります！");
  Enter(R1, "30");
  EXPECT_EQ(Last_Icon(), vb::vbExclamation);
  EXPECT_EQ(Shown(R1), "0");
  EXPECT_EQ(Arg(sR1), 0);

  // No bend leaves no straight: both go, with the exclamation, also when the radius box is not entered;
  // the second radius of 0 then finds none left to take.
  Choose(kSPipe);
  Type({{W1, "300"}, {W2, "300"}, {F1, "50"}, {L1, "110"}, {S2, "10"}});
  const std::size_t before = dialogs.Transcript().size();
  Expect_Box("R1=0の時、S1=0・S2=0 になります。！");
  Enter(S1, "20");
  EXPECT_EQ(dialogs.Transcript().size(), before + 1);
  EXPECT_EQ(Last_Icon(), vb::vbExclamation);
  EXPECT_EQ(Shown(S1), "0");
  EXPECT_EQ(Shown(S2), "0");
  EXPECT_EQ(Arg(sL2), 110);
  EXPECT_EQ(Next_Size_Index, 99);
}

TEST_F(DrainSlopeCheckTest, ASecondWidthThatTakesTheWholeOffsetIsRefused) {
  // F2 = 200 + 300 − W2: at W2 = 500 wall A has no offset, and its arcs would not turn. The nearest width
  // towards the 300 it held is 499, one millimetre of offset.
  Choose(kSPipe);
  Type({{W1, "300"}, {F1, "200"}, {L1, "600"}});
  Expect_Box("曲げが取れません！W2は、499以下の入力をして下さい！");
  Enter(W2, "500");
  EXPECT_EQ(Shown(W2), "499");
  EXPECT_EQ(Next_Size_Index, Box_Index(W2));
  EXPECT_EQ(Arg(sF2), 1);
  // Wider still, wall A would have to bow outwards (F2 below 0): its arc about the first bend can only
  // turn towards end 2's side, so over the sharp inner corner it would turn backwards and the wall run
  // back past end 1. Refused alike.
  Expect_Box("曲げが取れません！W2は、499以下の入力をして下さい！");
  Enter(W2, "600");
  EXPECT_EQ(Shown(W2), "499");
  EXPECT_EQ(Arg(sF2), 1);
  // A second radius above 20 typed in its own box where the run leaves no room for one loses the section.
  Choose(kSPipe);
  Type({{W1, "300"}, {W2, "300"}, {F1, "50"}});
  Enter(L1, "100");
  Expect_Box("断面欠損が大きくなります！");
  Enter(R3, "100");
  EXPECT_EQ(Arg(sR3), 0);
  // Silent, with an F1 of 0 as well: no division, no message, nothing thrown.
  Stored_Item(kSPipe, {{W1, "300"}, {F1, "0"}, {W2, "300"}, {L1, "600"}});
  EXPECT_EQ(Arg(sR1), 0);
  EXPECT_EQ(Arg(sR3), 0);
}

// Sizes that leave a wall no forward bend over the run: an offset past what the run takes (wall A of
// 663 − 66 + 590 = 1187 across a run of 473 would turn past 90° and run back), an S whose bends would
// turn back on themselves, a run given away to a straight. Each is refused with the nearest size towards
// the one the box held, which the box then holds; the next Enter takes it, and one millimetre further
// towards the size typed is refused again.
TEST_F(DrainSlopeCheckTest, ASizeThatLeavesAWallNoForwardBendIsRefusedWithTheNearestThatBends) {
  FG_Siro[1].FG_W = 20;
  FG_Siro[2].FG_W = 30;
  struct Case {
    const char* name;
    testing::Offset_Boxes typed;
    int box;
    const char* symbol;
    const char* text;
    bool least;  // the bound is a least (以上); else a most (以下)
    // Whether the sizes before are taken by an Enter in L1 first (which shows the radii it proposes in
    // place of those typed); else they stand as typed when the size is entered.
    bool settled = true;
  };
  const Case cases[] = {
      {"offset past the run, L1 typed", {{W1, "663"}, {F1, "590"}, {W2, "66"}, {L1, "1500"}}, L1, "L1", "473", true},
      {"offset past the run, F1 typed", {{W1, "663"}, {F1, "100"}, {W2, "66"}, {L1, "800"}}, F1, "F1", "590", false},
      {"equal ends turned back", {{W1, "300"}, {W2, "300"}, {F1, "200"}, {L1, "473"}}, F1, "F1", "1000", false},
      {"run given to a straight", {{W1, "300"}, {W2, "300"}, {F1, "600"}, {L1, "1200"}, {S2, "0"}}, S1, "S1", "700",
       false},
      {"narrow second end", {{W1, "300"}, {W2, "300"}, {F1, "400"}, {L1, "300"}}, W2, "W2", "66", true},
      // A second end wider than the first and its offset leaves wall A an offset below 0: over a sharp second
      // bend its arc about the first would turn backwards.
      {"wide second end, sharp second bend",
       {{W1, "234"}, {H1, "598"}, {F1, "79"}, {H2, "329"}, {L1, "431"}, {R1, "234"}, {R3, "0"}, {UP, "47"}}, W2,
       "W2", "896", false},
      {"wide second end, both bends sharp",
       {{W1, "104"}, {H1, "248"}, {F1, "144"}, {H2, "584"}, {L1, "139"}, {R1, "0"}, {R3, "0"}, {UP, "78"}}, W2,
       "W2", "856", false},
      // Two radii too large for the run the joints leave: wall A's two arcs, bent without a tangent, leave
      // the one about the first bend a radius below 0, and it would turn the wall backwards.
      {"second radius leaving the first outer arc none",
       {{W1, "292"}, {H1, "249"}, {F1, "163"}, {W2, "246"}, {H2, "339"}, {L1, "300"}, {R1, "215"}, {UP, "57"}}, R3,
       "R3", "286", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(kSPipe);
    Type(c.typed);
    if (c.settled) Enter(L1, std::string(Box(L1).Text));  // the sizes before the one typed, taken as they stand
    const std::size_t before = dialogs.Transcript().size();
    dialogs.Answer(vb::vbOK);
    Enter(c.box, c.text);
    ASSERT_EQ(dialogs.Transcript().size(), before + 1);
    const std::string said = dialogs.Transcript().back().prompt;
    const std::string head = std::string("曲げが取れません！") + c.symbol + "は、";
    const std::string tail = std::string(c.least ? "以上" : "以下") + "の入力をして下さい！";
    ASSERT_EQ(said.rfind(head, 0), 0u) << said;
    ASSERT_GT(said.size(), head.size() + tail.size());
    ASSERT_EQ(said.substr(said.size() - tail.size()), tail) << said;
    const std::string bound = said.substr(head.size(), said.size() - head.size() - tail.size());
    const double v = std::stod(bound);
    EXPECT_EQ(v > std::stod(c.text), c.least);
    EXPECT_EQ(Shown(c.box), bound);
    EXPECT_EQ(Next_Size_Index, Box_Index(c.box));
    EXPECT_EQ(Last_Icon(), 0);
    EXPECT_EQ(dialogs.Transcript().back().title, "入力ｴﾗｰ");
    // The box's size is taken by the next Enter, without a word.
    Enter(c.box, bound);
    EXPECT_EQ(dialogs.Transcript().size(), before + 1);
    // One further towards the size typed is refused with the same bound.
    dialogs.Answer(vb::vbOK, said, "入力ｴﾗｰ");
    Enter(c.box, Num_Text(c.least ? v - 1 : v + 1));
    EXPECT_EQ(Shown(c.box), bound);
  }
}

TEST_F(DrainSlopeCheckTest, TheSlopedSPipeRefusesWithItsTitles) {
  using testing::Offset_Entry;
  const std::vector<Offset_Entry> cases = {
      {"W1 below 50", {}, W1, "49", {{"50以上入力して下さい。", "入力ｴﾗｰ"}}, {{W1, "300"}}, W1, 0},
      {"F1 below 10", {}, F1, "5", {{"10以上入力して下さい。", "入力ｴﾗｰ"}}, {{F1, "200"}}, F1, 0},
      {"negative straight", {}, S1, "-1", {{"0以下の入力できません！", "入力ｴﾗｰ"}}, {{S1, "0"}}, S1, 0},
      {"negative radius", {}, R1, "-5", {{"ﾏｲﾅｽ値入力できません", "入力ｴﾗｰ"}}, {{R1, "0"}}, R1, 0},
      {"rise below 5", {}, UP, "-4", {{"UPは、 5以上の入力をして下さい！"}}, {{UP, "30"}}, UP, 0},
  };
  Run_Cases(kSPipe, {}, cases);
}

TEST_F(DrainSlopeCheckTest, TheAngleHopperDerivesItsOffsetsFromTheSlantedSides) {
  Choose(kHopper);
  EXPECT_EQ(Arg(hW2), 500);
  EXPECT_EQ(Arg(hL1), 450);
  EXPECT_EQ(Arg(hL2), 500);
  EXPECT_EQ(Arg(hL3), 500);
  EXPECT_EQ(Arg(hF1), 50);
  EXPECT_NEAR(Arg(hF2), -52.51, 0.005);
  EXPECT_EQ(Arg(hC2), 0);
  EXPECT_EQ(Arg(hC1), 0);
  Expect_Hopper_Closes();
  // A deeper second end on a top level along W2: C2 from the projection of H2 across L3 − L2.
  Type({{H2, "300"}, {L1, "500"}, {L2, "500"}});
  Enter(L3, "680");  // G = √(300² − 180²) = 240; C2 = −(250 − 240) / 2 = −5
  EXPECT_EQ(Arg(hC2), -5);
  EXPECT_EQ(Arg(hC1), 5);
  Expect_Hopper_Closes();
  // The same top rising 50 along W2 as well: its back edge stands off by 180 · 50 / √(500² − 50²) =
  // 18.0907, and H2 spans the depth G = √(300² − 180² − 18.0907²) = 239.3172 only;
  // C2 = −(250 − 239.3172) / 2 = −5.3 and C1 = 250 − 5.3 − 239.3172.
  Type({{L1, "450"}});
  Enter(L3, "680");
  EXPECT_DOUBLE_EQ(Arg(hC2), -5.3);
  EXPECT_NEAR(Arg(hC1), 250 - 5.3 - 239.3172, 5e-5);
  Expect_Hopper_Closes();
}

TEST_F(DrainSlopeCheckTest, TheAngleHopperRefusesHeightsItCannotMake) {
  FG_Siro[1].FG_W = 20;
  FG_Siro[2].FG_W = 15.5;  // 16: at least 86
  Choose(kHopper);
  Expect_Plain("L1は、86以上入力して下さい！");
  Enter(L1, "80");
  EXPECT_EQ(Shown(L1), "450");
  Expect_Hopper_Closes();

  Choose(kHopper);
  Type({{W1, "600"}, {W2, "400"}, {L1, "450"}});
  Expect_Plain("形状が成立しません！\rW2 か L1・L2 を修正して下さい。");
  Enter(L2, "1000");
  EXPECT_EQ(Shown(L2), "500");
  EXPECT_EQ(Next_Size_Index, Box_Index(L2));
  Expect_Hopper_Closes();
  // A difference within W2 + 50 but beyond W2 has no slanted side either: refused alike.
  Choose(kHopper);
  Type({{W1, "500"}, {L1, "450"}});
  Expect_Plain("形状が成立しません！\rW2 か L1・L2 を修正して下さい。");
  Enter(L2, "880");
  EXPECT_EQ(Arg(hW2), 400);
  EXPECT_EQ(Arg(hL2), 500);
  Expect_Hopper_Closes();
  // H2 over L3 − L2, the focus to L2.
  Choose(kHopper);
  Type({{H2, "250"}, {L1, "450"}, {L2, "500"}});
  Expect_Plain("形状が成立しません！\rh2 か L2・L3 を修正して下さい。");
  Enter(L3, "751");
  EXPECT_EQ(Shown(L3), "500");
  EXPECT_EQ(Next_Size_Index, Box_Index(L2));
  Expect_Hopper_Closes();
  // A cut at a height where a side ends.
  Choose(kHopper);
  Type({{L1, "450"}, {L2, "500"}});
  Expect_Plain("展開出来ません！　S1を変更して下さい");
  Enter(S1, "500");
  EXPECT_EQ(Shown(S1), "350");
  EXPECT_EQ(Next_Size_Index, Box_Index(S2));
}

// The top is a rectangle W2 × H2: a top rising along W2 leaves H2 less to rise by along its own side,
// (L2 − L1)² / W2² + (L3 − L2)² / H2² at most 1. Each H2 below passes L3 − L2 yet cannot reach it beside
// the rise along W2 (no side plate could be laid): refused as a difference beyond H2 is, L3 back to L2.
// An L3 within that reach is taken.
TEST_F(DrainSlopeCheckTest, TheAngleHopperRefusesATopTooSteepInBothDirections) {
  struct Case {
    const char *W1, *H1, *W2, *H2, *L1, *L2, *refused, *taken;
  } cases[] = {
      // W2 296 over 151 runs 254.59 level, so H2 225 reaches 225 · 254.59 / 296 = 193.5 above L2 245.
      {"414", "364", "296", "225", "94", "245", "442", "438"},
      // W2 1084 over 986 runs 450.40 level, so H2 570 reaches 236.8 below L2 1572.
      {"787", "261", "1084", "570", "586", "1572", "1080", "1336"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    Choose(kHopper);
    Type({{W1, c.W1}, {H1, c.H1}, {W2, c.W2}, {H2, c.H2}, {L1, c.L1}, {L2, c.L2}});
    Expect_Plain("形状が成立しません！\rh2 か L2・L3 を修正して下さい。");
    Enter(L3, c.refused);
    EXPECT_EQ(Shown(L3), c.L2);
    EXPECT_EQ(Arg(hL3), vb::Val(c.L2));
    EXPECT_EQ(Next_Size_Index, Box_Index(L2));
    Enter(L3, c.taken);
    EXPECT_EQ(Arg(hL3), vb::Val(c.taken));
    const double dW = Arg(hL2) - Arg(hL1), dH = Arg(hL3) - Arg(hL2);
    EXPECT_LE(dW * dW / (Arg(hW2) * Arg(hW2)) + dH * dH / (Arg(hH2) * Arg(hH2)), 1);
  }
}

TEST_F(DrainSlopeCheckTest, SilentHoppersBeyondTheirSidesAreCorrectedQuietly) {
  Stored_Item(kHopper, {{W1, "500"}, {L1, "450"}, {L2, "880"}});
  EXPECT_EQ(Arg(hL2), 500);
  Expect_Hopper_Closes();
  Stored_Item(kHopper, {{W1, "600"}, {H2, "100"}, {L1, "450"}, {L2, "500"}, {L3, "700"}});
  EXPECT_EQ(Arg(hL3), 500);
  Expect_Hopper_Closes();
  // A W2 shorter than the automatic L2's rise of 50 could not span it: the automatic L2 is then a level
  // top, L1, and F2 = F1 + W2 - W1 = 290 + 20 - 600 sets end 2 off as far on the other side.
  Stored_Item(kHopper, {{W1, "600"}, {W2, "20"}, {L1, "450"}});
  EXPECT_EQ(Arg(hL2), 450);
  EXPECT_EQ(Arg(hF2), -290);
  Expect_Hopper_Closes();
  EXPECT_EQ(dialogs.Transcript().size(), 0u);
}

TEST_F(DrainSlopeCheckTest, SilentRunsOverSizesOutsideEveryLimitRaiseNothing) {
  FG_Siro[1].FG_W = 20;
  FG_Siro[2].FG_W = 30;
  for (const char* shape : {kRR, kStraight, kRStraight, kElbow, kElbowUp, kSPipe, kHopper}) {
    for (const char* text : {"0", "-100", "99999", "5", "abc"}) {
      SCOPED_TRACE(std::string(shape) + " " + text);
      Shape_Name = shape;
      Set_SizeSlots(Entry_Sizes());
      testing::Offset_Boxes boxes;
      for (int sym = 0; sym < Size_Symbol_Count; ++sym)
        if (Box_Index(sym) != 99) boxes.push_back({sym, text});
      EXPECT_NO_THROW(Stored_Item(shape, boxes));
    }
  }
  EXPECT_EQ(dialogs.Transcript().size(), 0u);
  EXPECT_EQ(Input_Error, 0);
}

}  // namespace
}  // namespace drain_slope_check_test
}  // namespace mrx6
