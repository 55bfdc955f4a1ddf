#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/beam_wrap/wrap_checks.h"
#include "mrx6/common/check_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/checks/offset_check_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/beam_wrap/rows.h"

namespace mrx6 {
namespace beam_wrap_checks_test {
namespace {

using namespace Sym;
using testing::Offset_Boxes;
using testing::Offset_Entry;

const std::string kErr = "入力ｴﾗｰ";

double Asin_Degrees(double ratio) { return std::asin(ratio) * 180 / 3.14159265358979323846; }

// ---- ﾊﾘﾏｷ_R
// Figure order: W1 0, H1 1, W2 2, H2 3, W3 4, H3 5, L1 6, L2 7, L3 8, L 9, F2 10, F1 11, D1 12, D2 13,
// R1 14, Ang1 15, R2 16, Ang2 17, R3 18, Ang3 19, R4 20, Ang4 21, S1 22, S2 23, θ1 24, θ2 25, C1-C4
// 26-29, Input_Error 30.

class WrapRTest : public testing::OffsetCheckTest {
 protected:
  WrapRTest() : OffsetCheckTest({Register_Beam_Wrap_Checks}) {}
  void SetUp() override {
    testing::Plain_Entry_Forms();
    OffsetCheckTest::SetUp();
    testing::Family_Shape_Rows(beam_wrap_rows::Family);
    FG_Siro[1].FG_W = 25;
    FG_Siro[2].FG_W = 25;
    Choose("ﾊﾘﾏｷ_R");
  }
};

TEST_F(WrapRTest, FirstPassBendsBothSidesAsEqualArcs) {
  // Each face moves 150 over 350: R = Int((350² + 150² - 2 · 200 · 150) / 600) = Int(85000 / 600) = 141,
  // the angle asin(350 / (200 + 282)); the limit is half the arc through the run and offset,
  // (350² + 150²) / (2 · 150) / 2 = 145000 / 600. Empty boxes give L2 = 300 and L = 1000.
  const std::vector<double>& f = Last_Figure();
  ASSERT_EQ(f.size(), 31u);
  const std::vector<double> sizes = {500, 200, 500, 200, 500, 200, 350, 300, 350, 1000, 150, 150, 150, 150};
  for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(f[i], sizes[i]) << i;
  for (std::size_t i : {14u, 16u, 18u, 20u}) EXPECT_EQ(f[i], 141) << i;
  for (std::size_t i : {15u, 17u, 19u, 21u}) {
    EXPECT_NEAR(f[i], Asin_Degrees(350.0 / 482), 1e-9) << i;
    EXPECT_NEAR(f[i], 46.564, 5e-4) << i;
  }
  for (std::size_t i = 22; i < 29; ++i) EXPECT_EQ(f[i], 0) << i;
  EXPECT_EQ(f[30], 0);
  for (double r : {s.Rmax1, s.Rmax2, s.Rmax3, s.Rmax4}) EXPECT_NEAR(r, 145000.0 / 600, 1e-9);
  // The inner straights of an S-bend side are 0, and say so.
  EXPECT_EQ(Shown(C2), "0");
  EXPECT_EQ(Shown(C3), "0");
  EXPECT_EQ(Shown(R1), "");
}

TEST_F(WrapRTest, EveryRefusalWithItsMessageAndFocus) {
  Run_Cases("ﾊﾘﾏｷ_R", {}, {
      {"W1 below 50", {}, W1, "40", {{"50以上入力して下さい。", kErr}}, {{W1, "500"}}, W1, 1},
      {"H2 below 50", {}, H2, "49", {{"50以上入力して下さい。", kErr}}, {{H2, "200"}}, H2, 1},
      // The lower offset face is 150 + 200 = 350: H3 at most 340.
      {"H3 reaching the offset faces", {}, H3, "350", {{"340以下の入力をして下さい。", kErr}}, {{H3, "200"}}, H3, 1},
      {"H3 below 50", {}, H3, "49", {{"50以上入力して下さい。", kErr}}, {{H3, "200"}}, H3, 1},
      {"H3 of 340", {}, H3, "340", {}, {{H3, "340"}}, -1, 0},
      {"F1 negative", {}, F1, "-5", {{"F1はﾏｲﾅｽ値入力できません！", kErr}}, {{F1, "100"}}, F1, 1},
      {"F2 negative", {}, F2, "-5", {{"F2はﾏｲﾅｽ値入力できません！", kErr}}, {{F2, "100"}}, F2, 1},
      {"F1 of 0 with H1 = H3", {}, F1, "0", {{"H1かH3のｻｲｽﾞを変更して下さい", kErr}}, {{F1, "100"}}, F1, 1},
      {"H1 entered while F1 is 0", {{F1, "0"}}, H1, "200", {{"H1かH3のｻｲｽﾞを変更して下さい", kErr}}, {{H1, ""}}, H1,
       1},
      {"F2 of 0 with H2 = H3", {}, F2, "0", {{"H2かH3のｻｲｽﾞを変更して下さい", kErr}}, {{F2, "100"}}, F2, 1},
      {"θ1 at 90 while F1 does not pass H3", {}, Sita1, "90",
       {{"90度できません！　90度にするにはF1を修正して下さい", kErr}}, {{Sita1, "0"}}, Sita1, 1},
      {"θ2 at 90 while F2 does not pass H3", {}, Sita2, "90",
       {{"90度できません！　90度にするにはF2を修正して下さい", kErr}}, {{Sita2, "0"}}, Sita2, 1},
      {"θ1 other than 90", {}, Sita1, "45", {}, {{Sita1, "0"}}, -1, 0},
      {"R1 between 0 and 50", {}, R1, "30", {{"Rは50以上か0で入力して下さい", kErr}}, {{R1, "141"}}, R1, 1},
      {"R1 of 0", {}, R1, "0", {}, {{R1, "0"}}, -1, 0},
      {"R1 above its limit", {}, R1, "300", {{"R1は241.666666666667以下で入力して下さい", kErr}}, {{R1, "141"}}, R1,
       1},
      {"R3 above its limit", {}, R3, "250", {{"R3は241.666666666667以下で入力して下さい", kErr}}, {{R3, "141"}}, R3,
       1},
      // F1 = 250 reaches the run 250, but H3 + 2 · 25 = 250 leaves no room for corners: an S-bend side
      // without a radius, which cannot be laid out with sharp bends off 90°: the side's length is refused.
      {"a radius where the offset leaves none", {{F1, "250"}, {L1, "250"}}, R2, "100",
       {{"内R取れません！0にします。", kErr}, {"1側のRが取れません！L1・F1を修正して下さい", kErr}}, {{R2, "0"}}, L1, 1},
      // A W1 typed without Enter is refused whichever box is entered; the last refusal takes the focus.
      {"several failures, the last one focused", {{W1, "40"}}, H3, "350",
       {{"50以上入力して下さい。", kErr}, {"340以下の入力をして下さい。", kErr}}, {{W1, "500"}, {H3, "200"}}, H3, 1},
  });
}

TEST_F(WrapRTest, AnEmptySideLengthTakesAShareOfItsHeight) {
  struct Case {
    const char* h1;
    const char* f1;
    const char* l1;
  } cases[] = {
      {"1000", "100", "700"},  // 0.7 x 1000
      {"200", "150", "350"},   // 1.3 x 200 = 260, raised to 350
      {"600", "100", "660"},   // 1.1 x 600
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.l1);
    Choose("ﾊﾘﾏｷ_R");
    Type({{H1, c.h1}, {H2, c.h1}, {H3, c.h1}, {F1, c.f1}, {F2, c.f1}});
    Enter(L1, "");
    EXPECT_EQ(Shown(L1), c.l1);
  }
}

TEST_F(WrapRTest, ZeroOffsetOnALowerMiddleLeavesTheFFaceStraight) {
  Type({{H1, "300"}, {H3, "200"}, {L1, "350"}, {L3, "350"}});
  Enter(F1, "0");
  // D1 = 0 + 300 - 200 = 100: the opposite face alone bends, R2 = Int((350² + 100² - 400 · 100) / 400).
  const std::vector<double>& f = Last_Figure();
  EXPECT_EQ(f[14], 0);
  EXPECT_EQ(f[15], 0);
  EXPECT_EQ(f[16], 231);
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(WrapRTest, RightAngleSideSplitsItsRunAndKeepsTheFlange) {
  Type({{F1, "300"}, {L1, "600"}});
  Enter(Sita1, "90");
  // F1 300 passes H3 200; the riser takes Min(H1, H3) = 200 of the run 600, the straights share the rest.
  EXPECT_EQ(Shown(Sita1), "90");
  EXPECT_EQ(Shown(C1), "200");
  EXPECT_EQ(Shown(C2), "200");
  // Corners: half of 300 - 200 = 50 is the limit of both radii, and it covers the flange margin 25.
  const std::vector<double>& f = Last_Figure();
  EXPECT_EQ(f[14], 50);
  EXPECT_EQ(f[15], 90);
  EXPECT_EQ(f[16], 50);
  EXPECT_EQ(f[24], 90);

  dialogs.Answer(vb::vbOK, "ﾌﾗﾝｼﾞ用の直寸法が取れません！　C1・C2を修正して下さい。", kErr);
  Enter(C1, "20");
  EXPECT_EQ(Shown(C1), "25");
  EXPECT_EQ(Shown(C2), "375");  // 600 - 25 - 200
  EXPECT_EQ(Next_Size_Index, Box_Index(C1));
  EXPECT_EQ(Size_Index, Box_Index(C1));
  EXPECT_EQ(Input_Error, 1);

  // A right-angle side has no end straight.
  Enter(S1, "100");
  EXPECT_EQ(Shown(S1), "0");
  EXPECT_EQ(Last_Figure()[22], 0);
}

// Side 2 runs from bend R1 to bend R4. Both sharp, it takes an edge of its own beyond each offset end whose
// straight passes the joint's, and is laid as one edge, or three; two edges join only across one side at
// 90° and one not. Offsets of 300 over runs of 150, within the middle height 200, leave every radius
// below 50 (so 0) and stand at 90, each end straight the flange margin 25: beside joints of 0 and 30 (one end past its joint,
// the other not) side 2 has no layout, and L3 is refused and goes back to the length it had.
TEST_F(WrapRTest, RightAngleSidesRefuseASide2OfTwoEdges) {
  const std::string refused = "ﾊﾘﾏｷ_Rの2側は両端の曲げが角で辺が2つ、側面の角度がどちらも90°のため割り付けられません。";
  struct Case {
    const char* name;
    double joint1, joint2;
    bool refused;
  } cases[] = {
      {"both ends past their joints", 0, 0, false},
      {"neither end past its joint", 30, 30, false},
      {"only end 1 past its joint", 0, 30, true},
      {"only end 2 past its joint", 30, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose("ﾊﾘﾏｷ_R");
    TyokuSun_W1 = c.joint1, TyokuSun_W2 = c.joint2;
    Type({{F1, "300"}, {F2, "300"}, {L1, "150"}});
    const std::size_t before = dialogs.Transcript().size();
    if (c.refused) dialogs.Answer(vb::vbOK, refused, kErr);
    Enter(L3, "150");
    TyokuSun_W1 = TyokuSun_W2 = 0;
    EXPECT_EQ(s.Sita1, 90);
    EXPECT_EQ(s.C1, 25);
    EXPECT_EQ(s.R1, 0);
    EXPECT_EQ(dialogs.Transcript().size() - before, c.refused ? 1u : 0u);
    EXPECT_EQ(Input_Error, c.refused ? 1 : 0);
    if (c.refused) {
      // The length typed goes back to the 350 over which side 2 was an S whose offsets fit.
      EXPECT_EQ(Next_Size_Index, Box_Index(L3));
      EXPECT_EQ(Shown(L3), "350");
      EXPECT_EQ(s.Sita2, 0);
    } else {
      EXPECT_EQ(s.Sita2, 90);
      EXPECT_EQ(s.C4, 25);
      for (double r : {s.R2, s.R3, s.R4}) EXPECT_EQ(r, 0);
    }
  }
}

TEST_F(WrapRTest, SilentRunCorrectsOnlyANegativeF1) {
  Type({{W1, "40"}, {H3, "45"}, {F1, "-5"}, {F2, "-5"}, {R1, "30"}});
  Silent_Run(Box_Index(H1));
  // No box appears: the negative F1 is set to 100 and marked all the same; F2 stays negative.
  EXPECT_TRUE(dialogs.Transcript().empty());
  const std::vector<double>& f = Last_Figure();
  EXPECT_EQ(f[0], 40);
  EXPECT_EQ(f[5], 45);
  EXPECT_EQ(f[11], 100);
  EXPECT_EQ(f[10], -5);
  EXPECT_EQ(Shown(F1), "100");
  EXPECT_EQ(Next_Size_Index, Box_Index(F1));
  EXPECT_EQ(Input_Error, 1);
}

// ---- ﾊﾘﾏｷ_内角
// Figure order: W1 0, H1 1, W2 2, H2 3, W3 4, H3 5, L1 6, L2 7, L3 8, L 9, F2 10, F1 11, D1 12, D2 13,
// R1-R4 14-17, C1 18, C2 19, θ1 20, θ2 21, Input_Error 22.

class WrapCornerTest : public testing::OffsetCheckTest {
 protected:
  WrapCornerTest() : OffsetCheckTest({Register_Beam_Wrap_Checks}) {}
  void SetUp() override {
    testing::Plain_Entry_Forms();
    OffsetCheckTest::SetUp();
    testing::Family_Shape_Rows(beam_wrap_rows::Family);
    Choose("ﾊﾘﾏｷ_内角");
  }
};

TEST_F(WrapCornerTest, FirstPassKeepsItsDefaultsAndMarksTheConversion) {
  const std::vector<double>& f = Last_Figure();
  ASSERT_EQ(f.size(), 23u);
  const std::vector<double> sizes = {500, 200, 500, 200, 500, 200, 350, 300, 350, 1000, 150, 200, 200, 150,
                                     200, 200, 200, 200, 50,  50,  0,   0,   0};
  for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(f[i], sizes[i]) << i;
  EXPECT_EQ(MRX_Reason, "内角 の時 ");
  EXPECT_EQ(MRX_NG, -1);
  // Every limit is the run 350 - 50 = 300.
  for (int sym : {R1, R2, R3, R4}) {
    SCOPED_TRACE(std::string(Size_Symbol_Name(sym)));
    dialogs.Answer(vb::vbOK, "Rは300以下で入力して下さい", kErr);
    Enter(sym, "301");
    EXPECT_EQ(Shown(sym), "300");
    EXPECT_EQ(Next_Size_Index, Box_Index(sym));
    EXPECT_EQ(MRX_Reason, "内角 の時 ");
  }
}

TEST_F(WrapCornerTest, SidesRadiiFollowTheRun) {
  struct Case {
    const char* name;
    Offset_Boxes typed;
    const char* l1;
    double r1, r2;
  } cases[] = {
      // Run1 = 1000 - 50 = 950 passes H1 400 and H3 200.
      {"a long run", {{H1, "400"}, {H3, "200"}}, "1000", 400, 200},
      // Run1 = 350 does not pass H1 500 (>= 350): Int(350 x 0.9) = 315; it passes H3 200.
      {"a tall end on a short run", {{H1, "500"}, {H3, "200"}}, "400", 315, 200},
      // Run1 = 250 passes neither H1 300 nor H3 300, both below 350: the run itself.
      {"a low end on a short run", {{H1, "300"}, {H3, "300"}, {F1, "300"}}, "300", 250, 250},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Choose("ﾊﾘﾏｷ_内角");
    Type(c.typed);
    Enter(L1, c.l1);
    EXPECT_EQ(Last_Figure()[14], c.r1);
    EXPECT_EQ(Last_Figure()[15], c.r2);
    EXPECT_EQ(Input_Error, 0);
  }
}

TEST_F(WrapCornerTest, RightAngleSideRunsItsStraightToTheRiser) {
  Type({{Sita1, "90"}, {H1, "200"}, {H3, "300"}});
  Enter(L1, "600");
  // C1 = 600 - Min(200, 300) = 400; D1 = 200 + 200 - 300 = 100, so R1 <= Min(H3, D1) = 100 and
  // R2 <= Min(H3, F1) = 200.
  EXPECT_EQ(Shown(C1), "400");
  EXPECT_EQ(Last_Figure()[14], 100);
  EXPECT_EQ(Last_Figure()[15], 200);
  dialogs.Answer(vb::vbOK, "Rは100以下で入力して下さい", kErr);
  Enter(R1, "150");
  EXPECT_EQ(Shown(R1), "100");
  dialogs.Answer(vb::vbOK, "Rは200以下で入力して下さい", kErr);
  Enter(R2, "250");
  EXPECT_EQ(Shown(R2), "200");
}

// At right angles a radius turns its quarter arc within the run the side leaves beside its straight: C1
// 250 on L1 350 (C2 250 on L3 350) leaves 100, below the middle height 200 and the offsets the radii turn
// across (D1 200, F1 200; D2 150, F2 150). A radius of 150 is refused with the run as its bound, and the
// run left in the box is taken by the next Enter.
TEST_F(WrapCornerTest, RightAngleRadiiStayWithinTheRun) {
  struct Case {
    const char* name;
    Offset_Boxes typed;
    int straight, radius;
  } cases[] = {
      {"R1", {{Sita1, "90"}, {H1, "200"}, {H3, "200"}, {F1, "200"}, {L1, "350"}}, C1, R1},
      {"R2", {{Sita1, "90"}, {H1, "200"}, {H3, "200"}, {F1, "200"}, {L1, "350"}}, C1, R2},
      {"R4", {{Sita2, "90"}, {H2, "200"}, {H3, "200"}, {F2, "150"}, {L3, "350"}}, C2, R4},
      {"R3", {{Sita2, "90"}, {H2, "200"}, {H3, "200"}, {F2, "150"}, {L3, "350"}}, C2, R3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose("ﾊﾘﾏｷ_内角");
    Type(c.typed);
    Enter(c.straight, "250");
    EXPECT_EQ(Input_Error, 0);
    dialogs.Answer(vb::vbOK, "Rは100以下で入力して下さい", kErr);
    Enter(c.radius, "150");
    EXPECT_EQ(Shown(c.radius), "100");
    EXPECT_EQ(Next_Size_Index, Box_Index(c.radius));
    EXPECT_EQ(Input_Error, 1);
    Enter(c.radius, Shown(c.radius));
    EXPECT_EQ(Input_Error, 0);
  }
}

// A radius standing in its box from an earlier pass follows the side typed shorter down to the run it now
// leaves: a tall end 2 (H2 400 beside H1 200) keeps R4 200 on a short run, and L3 242 with C2 reset to 50
// leaves 192 beside the 200 standing in the box. The refusal that names the bound leaves the bound in the box and in the item, not the 200
// it refused, and the next Enter takes it.
TEST_F(WrapCornerTest, AStandingRadiusFollowsTheRunItsSideIsCutTo) {
  Type({{H2, "400"}, {R4, "200"}});
  dialogs.Answer(vb::vbOK, "Rは192以下で入力して下さい", kErr);
  Enter(L3, "242");
  EXPECT_EQ(Shown(C2), "50");
  EXPECT_EQ(Shown(R4), "192");
  EXPECT_EQ(Last_Figure()[17], 192);
  EXPECT_EQ(Next_Size_Index, Box_Index(R4));
  Enter(R4, Shown(R4));
  EXPECT_EQ(Input_Error, 0);
  EXPECT_EQ(Last_Figure()[17], 192);
}

// A straight typed shorter than the joint's at its end is laid as long as the joint's straight, and the
// run the radii turn within is what the joint leaves: L3 200 with a flange margin of 30 at end 2 and C2 10
// leaves 170, not 190.
TEST_F(WrapCornerTest, ARightAngleRadiusStaysWithinTheRunTheJointLeaves) {
  FG_Siro[2].FG_W = 30;
  Type({{Sita2, "90"}, {H2, "200"}, {H3, "200"}, {F2, "200"}, {L3, "200"}});
  Enter(C2, "10");
  EXPECT_EQ(Input_Error, 0);
  dialogs.Answer(vb::vbOK, "Rは170以下で入力して下さい", kErr);
  Enter(R3, "180");
  EXPECT_EQ(Shown(R3), "170");
  EXPECT_EQ(Next_Size_Index, Box_Index(R3));
  Enter(R3, "170");
  EXPECT_EQ(Input_Error, 0);
}

// With a straight C1 no longer than the joint's at end 1 (a flange margin of 30 there) the drop of side 1
// leaves nothing beyond the joint: at right angles its bend would stand square on the joint, so C1 is
// refused up to 31; on a sloped side its radius R2 stays short of the run, L1 200 less the joint's 30.
TEST_F(WrapCornerTest, ADropStandsOffTheJointOfItsEnd) {
  FG_Siro[1].FG_W = 30;
  Type({{Sita1, "90"}, {H1, "200"}, {H3, "200"}, {F1, "200"}, {L1, "350"}});
  dialogs.Answer(vb::vbOK, "C1は31以上で入力して下さい", kErr);
  Enter(C1, "20");
  EXPECT_EQ(Shown(C1), "31");
  EXPECT_EQ(Next_Size_Index, Box_Index(C1));
  Enter(C1, "31");
  EXPECT_EQ(Input_Error, 0);

  Choose("ﾊﾘﾏｷ_内角");
  Type({{H1, "200"}, {H3, "200"}, {F1, "200"}, {L1, "200"}});
  Enter(C1, "20");
  EXPECT_EQ(Input_Error, 0);
  EXPECT_EQ(Last_Figure()[15], 169);  // the run 170 less 1, where the run alone would be taken
  dialogs.Answer(vb::vbOK, "Rは169以下で入力して下さい", kErr);
  Enter(R2, "170");
  EXPECT_EQ(Shown(R2), "169");
  Enter(R2, "169");
  EXPECT_EQ(Input_Error, 0);
}

TEST_F(WrapCornerTest, EveryRefusalWithItsMessageAndFocus) {
  Run_Cases("ﾊﾘﾏｷ_内角", {}, {
      {"W1 below 50", {}, W1, "40", {{"50以上入力して下さい。", kErr}}, {{W1, "500"}}, W1, 1},
      // F1 + H1 = 400, F2 + H2 = 350: at most 340.
      {"H3 reaching the offset faces", {}, H3, "350", {{"340以下の入力をして下さい。", kErr}}, {{H3, "200"}}, H3, 1},
      {"F1 negative", {}, F1, "-1", {{"F1はﾏｲﾅｽ値入力できません！", kErr}}, {{F1, "100"}}, F1, 1},
      {"F2 negative", {}, F2, "-1", {{"F2はﾏｲﾅｽ値入力できません！", kErr}}, {{F2, "100"}}, F2, 1},
      {"F1 of 0 with H1 = H3", {}, F1, "0", {{"H1かH3のｻｲｽﾞを変更して下さい", kErr}}, {{F1, "100"}}, F1, 1},
      {"H3 entered while F2 is 0", {{F2, "0"}}, H3, "200", {{"H2かH3のｻｲｽﾞを変更して下さい", kErr}}, {{H3, ""}}, H3,
       1},
      {"θ1 other than 90 puts C1 back to 50", {{C1, "80"}}, Sita1, "45", {}, {{Sita1, "0"}, {C1, "50"}}, -1, 0},
      // 350 - 300 < 100; the box gets back the straight of 50.
      {"C1 too long", {}, C1, "300", {{"C1の値が大きすぎます。", kErr}}, {{C1, "50"}}, C1, 1},
      {"C2 too long", {}, C2, "251", {{"C2値が大きすぎます。", kErr}}, {{C2, "50"}}, C2, 1},
      {"R1 below 50 takes the limit", {}, R1, "30",
       {{"Rは,50以上で入力して下さい\r外角にしたい時は、両角で入力して下さい！", kErr}}, {{R1, "300"}}, R1, 1},
      {"R2 below 50 takes the limit", {{L1, "350"}}, R2, "0",
       {{"Rは50以上で入力して下さい\r外角にしたい時は、両角で入力して下さい！", kErr}}, {{R2, "300"}}, R2, 1},
      {"R3 above its limit", {{L3, "350"}}, R3, "999", {{"Rは300以下で入力して下さい", kErr}}, {{R3, "300"}}, R3,
       1},
  });
}

TEST_F(WrapCornerTest, SilentRunStillCorrectsNegativeOffsets) {
  Type({{F1, "-5"}, {F2, "-5"}, {H3, "45"}});
  Silent_Run(Box_Index(H1));
  EXPECT_TRUE(dialogs.Transcript().empty());
  EXPECT_EQ(Shown(F1), "100");
  EXPECT_EQ(Shown(F2), "100");
  EXPECT_EQ(Last_Figure()[5], 45);
  EXPECT_EQ(Next_Size_Index, Box_Index(F2));
  EXPECT_EQ(Input_Error, 1);
  EXPECT_EQ(MRX_NG, -1);
}

// ---- ﾊﾘﾏｷ_両角

class WrapSquareTest : public testing::OffsetCheckTest {
 protected:
  WrapSquareTest() : OffsetCheckTest({Register_Beam_Wrap_Checks}) {}
  void SetUp() override {
    testing::Plain_Entry_Forms();
    OffsetCheckTest::SetUp();
    testing::Family_Shape_Rows(beam_wrap_rows::Family);
    Choose("ﾊﾘﾏｷ_両角");
  }
};

// Figure order: ... L1 6, L2 7, L3 8, L 9, ..., C1-C6 14-19.
TEST_F(WrapSquareTest, ALegShortenedBelowItsLevelLengthsTakesTheLengthTheyNeed) {
  const NumSet_M& s = Check_Sizes;
  // The bottom level length of leg 3 held in its box; then L3 typed shorter than that level length.
  Enter(L3, "400");
  Enter(C6, "105");
  Enter(C5, "60");
  ASSERT_EQ(Input_Error, 0);
  dialogs.Answer(vb::vbOK);
  Enter(L3, "50");
  EXPECT_EQ(s.C5, 60);  // kept from its box
  // The top level length and the two bottom ones end inside the leg: L3 takes the longer reach.
  const double need = std::max(s.C6, s.C5 + s.C4);
  ASSERT_EQ(dialogs.Transcript().size(), 1u);
  EXPECT_EQ(dialogs.Transcript().back().prompt, "L3のｻｲｽﾞを" + Num_Text(need) + "以上に変更して下さい");
  EXPECT_EQ(s.L3, need);
  EXPECT_EQ(Shown(L3), Num_Text(need));
  EXPECT_EQ(Next_Size_Index, Box_Index(L3));
  EXPECT_EQ(Input_Error, 1);
  EXPECT_EQ(Last_Figure()[9], s.L1 + s.L2 + s.L3);
}

// The joint at end 2 takes a straight of 38 (its flange margin) at the wrap's end: the bottom's level
// length there, 20, is taken up by it, and the slope down to the middle part starts only after it.
TEST_F(WrapSquareTest, TheJointStraightAtTheEndLeavesTheSlopeTheRestOfTheLeg) {
  const NumSet_M& s = Check_Sizes;
  FG_Siro[2].FG_W = 38;
  Enter(L3, "400");
  Enter(C6, "105");
  Enter(C5, "20");
  ASSERT_EQ(Input_Error, 0);
  ASSERT_GT(s.F2, 0);
  // C4 typed past the leg less the joint's straight: the box takes 400 − 38.
  dialogs.Answer(vb::vbOK, "C4のｻｲｽﾞを362以下に変更して下さい", "入力ｴﾗｰ");
  Enter(C4, "370");
  EXPECT_EQ(s.C4, 362);
  EXPECT_EQ(Shown(C4), "362");
  EXPECT_EQ(Next_Size_Index, Box_Index(C4));
  EXPECT_EQ(Input_Error, 1);
  Enter(C4, "362");
  EXPECT_EQ(Input_Error, 0);
  // A joint given afterwards whose straight is longer still (50, from the straight lengths of the
  // development settings): the next check run, here after an Enter in W1, gives the leg the length the
  // straight and C4 need.
  TyokuSun_W2 = 50;
  dialogs.Answer(vb::vbOK, "L3のｻｲｽﾞを412以上に変更して下さい", "入力ｴﾗｰ");
  Enter(W1, Shown(W1));
  EXPECT_EQ(s.C4, 362);
  EXPECT_EQ(s.L3, 412);
  EXPECT_EQ(Shown(L3), "412");
  EXPECT_EQ(Next_Size_Index, Box_Index(L3));
  EXPECT_EQ(Last_Figure()[9], s.L1 + s.L2 + 412);
  TyokuSun_W2 = 0;
}

// A level bottom length at an end typed past its leg leaves the bend no run to slope over, and a joint
// whose straight passes the leg leaves the level length beside the middle part no room: neither level
// length nor the bend's go below 0, and the leg takes the length its end needs.
TEST_F(WrapSquareTest, ALevelLengthPastItsLegLengthensTheLegInsteadOfGoingBelowZero) {
  const NumSet_M& s = Check_Sizes;
  struct Case {
    const char* name;
    int leg;
    const char* leg_text;
    double straight2;  // the joint straight at end 2
    int key;
    const char* typed;
    std::vector<std::string> said;
    double leg_after;
  } cases[] = {
      {"C5 past L3", L3, "122", 0, C5, "183", {"L3のｻｲｽﾞを183以上に変更して下さい"}, 183},
      {"C2 past L1", L1, "226", 0, C2, "228", {"L1のｻｲｽﾞを228以上に変更して下さい"}, 228},
      // Beside the joint's 200 the leg's bend over L3 200 lays a level length beside the middle part
      // again: L3 is given the length the bend over it needs, which the Enter that takes it keeps.
      {"C4 beside a joint straight past L3", L3, "150", 200, C4, "50",
       {"C4のｻｲｽﾞを0以下に変更して下さい", "L3のｻｲｽﾞを312以上に変更して下さい"}, 312},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose("ﾊﾘﾏｷ_両角");
    Type({{c.leg, c.leg_text}});
    TyokuSun_W2 = c.straight2;
    const std::size_t before = dialogs.Transcript().size();
    for (std::size_t k = 0; k < c.said.size(); ++k) dialogs.Answer(vb::vbOK);
    Enter(c.key, c.typed);
    TyokuSun_W2 = 0;
    std::vector<std::string> said;
    for (std::size_t k = before; k < dialogs.Transcript().size(); ++k) said.push_back(dialogs.Transcript()[k].prompt);
    EXPECT_EQ(said, c.said);
    for (double level : {s.C1, s.C2, s.C3, s.C4, s.C5, s.C6}) EXPECT_GE(level, 0);
    EXPECT_GE(s.L1, std::max(s.C1, s.C2 + s.C3));
    EXPECT_GE(s.L3, std::max(s.C6, s.C5 + s.C4));
    EXPECT_EQ(c.leg == L1 ? s.L1 : s.L3, c.leg_after);
    EXPECT_EQ(Next_Size_Index, Box_Index(c.leg));
    EXPECT_EQ(Input_Error, 1);
    // The length given is taken as it stands.
    TyokuSun_W2 = c.straight2;
    const std::size_t given = dialogs.Transcript().size();
    Enter(c.leg, Shown(c.leg));
    TyokuSun_W2 = 0;
    EXPECT_EQ(dialogs.Transcript().size(), given);
    EXPECT_EQ(c.leg == L1 ? s.L1 : s.L3, c.leg_after);
    EXPECT_GE(s.L3, std::max(s.C6, s.C5 + s.C4));
  }
}

}  // namespace
}  // namespace beam_wrap_checks_test
}  // namespace mrx6
