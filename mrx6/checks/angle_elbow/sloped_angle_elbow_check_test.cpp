// The sloped angle elbow's check, both variants: the new item's sizes, the angle and straight tests, the
// radius tests with their titles, the W range rule and the rise, as a user meets them on the entry form.
#include "mrx6/checks/angle_elbow/sloped_angle_elbow_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/offset_check_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/angle_elbow/rows.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6 {
namespace sloped_angle_elbow_check_test {
namespace {

using namespace Sym;

constexpr const char* kUchi = "勾配角度ｴﾙﾎﾞ_内";
constexpr const char* kR = "勾配角度ｴﾙﾎﾞ_R";

// The figure's arguments, in their order.
enum Arg_No { aW1, aH1, aW2, aH2, aF1, aF2, aR1, aR2, aSita, aC1, aC2, aC3, aC4, aC5, aC6, aL1, aL2, aRin, aRout, aUP };

class SlopedAngleElbowCheckTest : public testing::OffsetCheckTest {
 protected:
  SlopedAngleElbowCheckTest() : OffsetCheckTest({Register_Angle_Elbow_Checks}) {}
  void SetUp() override {
    testing::Plain_Entry_Forms();
    OffsetCheckTest::SetUp();
    testing::Family_Shape_Rows(angle_elbow_rows::Family);
    FG_Siro[1].FG_W = 30;
    FG_Siro[2].FG_W = 30;
    Tenchi_Top[0] = Tenchi_Bottom[0] = 0;
    // The figure names its sizes and is handed them by name: the recorder names them as it does.
    using namespace Sym;
    using namespace Size_Slot;
    static constexpr std::array<int16_t, 20> kNamed = {W1, H1, W2, H2, F1, F2, R1, R2, Sita1, C1,
                                                       C2, C3, C4, C5, C6, L1, L2, R1_Max, R2_Max, UP};
    for (const char* name : {kUchi, kR}) {
      const std::string shape = name;
      Register_Figure(shape, kNamed, [this, shape](Figure_Args args) {
        figures.push_back({shape, std::vector<double>(args.begin(), args.end())});
      });
    }
  }
  double Arg(int k) { return Last_Figure().at(static_cast<std::size_t>(k)); }
  void Expect_Plain(const std::string& text) { Expect_Box(text, vb::App_Title()); }
  std::string Range(const char* head, int low, int high) {
    return std::string(head) + std::to_string(low) + " ～ " + std::to_string(high) + "の範囲で入力するか、\r" +
           "角度を入力するか修正して下さい！";
  }
};

// A new elbow from W 350, θ 45, UP 30 with H 200 and no straights: 内 places the bend by C1 = C2 = 125
// (300·tan 22.5° made whole upwards), L = 125/cos 45° + 125 = 301.777; the R variant by L = 300,
// C = 300(√2 - 1) = 124.264. With equal ends the common offsets are (W/2 + L)(√2 - 1) and (W + L)(√2 - 1):
// C3 197.487 and C5 269.975 (内), 196.751 and 269.239 (R); the radius limits C/tan 22.5°, whole for 内.
TEST_F(SlopedAngleElbowCheckTest, ANewElbowTakesItsSizes) {
  struct Row {
    const char* shape;
    double C, L, C3, C5, Rin, Rout;
  } rows[] = {{kUchi, 125, 301.777, 197.487, 269.975, 301, 651}, {kR, 124.264, 300, 196.7514, 269.239, 300, 650}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.shape);
    Choose(r.shape);
    EXPECT_EQ(dialogs.Transcript().size(), 0u);
    EXPECT_EQ(Arg(aW1), 350);
    EXPECT_EQ(Arg(aH1), 200);
    EXPECT_EQ(Arg(aW2), 350);
    EXPECT_EQ(Arg(aH2), 200);
    EXPECT_EQ(Arg(aF1), 0);
    EXPECT_EQ(Arg(aF2), 0);
    EXPECT_EQ(Arg(aSita), 45);
    EXPECT_EQ(Arg(aUP), 30);
    for (int k : {aC1, aC2}) EXPECT_NEAR(Arg(k), r.C, 5e-4);
    for (int k : {aL1, aL2}) EXPECT_NEAR(Arg(k), r.L, 5e-4);
    for (int k : {aC3, aC4}) EXPECT_NEAR(Arg(k), r.C3, 5e-4);
    for (int k : {aC5, aC6}) EXPECT_NEAR(Arg(k), r.C5, 5e-4);
    EXPECT_NEAR(Arg(aRin), r.Rin, 1e-9);
    EXPECT_NEAR(Arg(aRout), r.Rout, 1e-9);
    EXPECT_NEAR(Arg(aR1), r.Rin, 1e-9);
    EXPECT_NEAR(Arg(aR2), r.Rout, 1e-9);  // R1 + W1 = 651 (650) is not above the limit
  }
}

// The angle: 2 up to below 90 typed in its box, else 45; H1 from W1 when its box is left empty.
TEST_F(SlopedAngleElbowCheckTest, TheAngleAndTheHeightByWidth) {
  // θ 2 places C1 = 300 tan 1° (6, made whole upwards) inside the joint base 30: it is raised to 50, which
  // C2 follows.
  struct Angle {
    const char* typed;
    const char* message;
    double taken;
    bool titled = false;
  } angles[] = {{"1.5", "2以上を入力して下さい！", 45}, {"2", "50以上入力して下さい。", 2, true},
                {"90", "90未満を入力して下さい！", 45}, {"89.9", nullptr, 89.9}};
  for (const Angle& a : angles) {
    SCOPED_TRACE(a.typed);
    Choose(kUchi);
    if (a.message && a.titled) Expect_Box(a.message);
    else if (a.message) Expect_Plain(a.message);
    Enter(Sita1, a.typed);
    EXPECT_EQ(Arg(aSita), a.taken);
    EXPECT_EQ(Shown(Sita1), vb::CStr(a.taken));
  }
  struct Height {
    const char* w1;
    const char* h1;
  } heights[] = {{"300", "150"}, {"350", "200"}, {"410", "250"}, {"1500", "750"}, {"1501", "1000"}};
  for (const Height& h : heights) {
    SCOPED_TRACE(h.w1);
    Choose(kUchi);
    // Ends alike, so that the widest keeps an outer side.
    Box(W1).Text = h.w1;
    Box(W2).Text = h.w1;
    Enter(H1, "");
    EXPECT_EQ(Shown(H1), h.h1);
    EXPECT_EQ(Shown(H2), h.h1);
  }
}

// A straight at an end is refused while the inner side is straight; a negative one is taken.
TEST_F(SlopedAngleElbowCheckTest, NoStraightOnAStraightInnerSide) {
  Choose(kUchi);
  Enter(R1, "1");
  EXPECT_EQ(Arg(aR1), 1);
  Expect_Plain("内直の時は入力できません！");
  Enter(F1, "50");
  EXPECT_EQ(Shown(F1), "0");
  EXPECT_EQ(Arg(aF1), 0);
  Enter(F1, "-10");
  EXPECT_EQ(Arg(aF1), -10);
}

// The W range rule: an end width that leaves an outer corner offset of 20 or less is set to the least
// width that does not, with the placing lengths that width gives. 内, W2 350, θ 45, W1 1000: C1 = C2 = 208
// (500·tan 22.5° whole upwards), L = 502.156 and C5 = -297 give 115; but W1 115 takes C1 = 125 (300·tan
// 22.5°) and L = 125·√2 + 125 = 301.777, where C6 = 416.777·√2 - 651.777 = -62.4: the bend would have no
// outer side. With those lengths low Int(671.777·cos 45° - 301.777) + 1 = 174, high Int(651.777/cos 45°
// - 20 - 301.777) = 599, and W1 174 stands (C6 = 21.07). R: W1 700 gives L = 350 and 160, where L falls
// back to 300 and C6 = 460·√2 - 650 = 0.54; with L 300, low Int(670·cos 45° - 300) + 1 = 174, high
// Int(650/cos 45° - 320) = 599. From W1 350, W2 900 gives L = 175: low Int(545·cos 45° - 175) + 1 = 211,
// high Int(525/cos 45° - 195) = 547; W2 211 with L 300 stands (C5 = 511·√2 - 650 = 72.7). These
// ranges are those of joints whose base is within the 20 (TFD, 18); a joint of base 30 (ﾒｯﾂ) needs its
// outer offsets past 30, where the outer radius's tangents start, and past it the tangent of a radius of 1,
// tan 22.5° = 0.414 (the ends have no straight of their own, so the joint's is laid from the offsets): R,
// W2 350, W1 700 is told low Int(680.414·cos 45° - 300) + 1 = 182 and high Int(650/cos 45° - 330.414) = 588,
// and W1 182 leaves C6 = 482·√2 - 650 = 31.66.
TEST_F(SlopedAngleElbowCheckTest, AnEndWidthOutsideTheBendsRangeIsSetToItsLeast) {
  FG_Siro[1].FG_W = FG_Siro[2].FG_W = 18;
  Choose(kUchi);
  Enter(W2, "350");
  Expect_Plain(Range("W1 を", 174, 599));
  Enter(W1, "1000");
  EXPECT_EQ(Shown(W1), "174");
  EXPECT_EQ(Arg(aW1), 174);
  EXPECT_EQ(Arg(aC1), 125);  // the figure gets the sizes of the width it shows
  EXPECT_NEAR(Arg(aL1), 301.777, 5e-4);
  EXPECT_GT(Arg(aC6), 20);
  EXPECT_EQ(Next_Size_Index, Box_Index(W1));  // the focus goes to W1

  Choose(kR);
  Enter(W2, "350");
  Expect_Plain(Range("W1 を", 174, 599));
  Enter(W1, "700");
  EXPECT_EQ(Arg(aW1), 174);
  EXPECT_EQ(Arg(aL1), 300);
  EXPECT_NEAR(Arg(aC6), 474 * std::sqrt(2.0) - 650, 1e-9);

  Choose(kR);
  Enter(W1, "350");
  EXPECT_EQ(Shown(W2), "350");
  Expect_Plain(Range("W2 を ", 211, 547));
  Enter(W2, "900");
  EXPECT_EQ(Arg(aW2), 211);
  EXPECT_EQ(Shown(W2), "211");
  EXPECT_EQ(Arg(aL2), 300);

  FG_Siro[1].FG_W = FG_Siro[2].FG_W = 30;
  Choose(kR);
  Enter(W2, "350");
  Expect_Plain(Range("W1 を", 182, 588));
  Enter(W1, "700");
  EXPECT_EQ(Arg(aW1), 182);
  EXPECT_NEAR(Arg(aC6), 482 * std::sqrt(2.0) - 650, 1e-9);
  EXPECT_GT(Arg(aRout), 0);
}

// A width so large that its placing lengths follow it (L = W1 / 2 above 600) is not told a range found
// with those lengths: R, W2 350, θ 45, W1 99999 would give L 49999.5 and a least width of -14382. With L
// 300 the range is 174 to 599, and W1 174.
TEST_F(SlopedAngleElbowCheckTest, AWidthFarOutOfRangeIsToldTheRangeOfTheBend) {
  FG_Siro[1].FG_W = FG_Siro[2].FG_W = 18;  // TFD: the range of the outer offsets past 20
  Choose(kR);
  Enter(W2, "350");
  Expect_Plain(Range("W1 を", 174, 599));
  Enter(W1, "99999");
  EXPECT_EQ(Shown(W1), "174");
  EXPECT_EQ(Arg(aW1), 174);
  EXPECT_EQ(Arg(aL1), 300);
  EXPECT_EQ(Arg(aL2), 300);
}

// The angle or a placing length that leaves the bend no outer side (an outer corner offset of 0 or less)
// is refused with the W1 range, and its box gets back what it held. R, W1 174, W2 50, θ 45, L 300: θ 2
// gives C5 = (350/cos 2° - 474)/tan 2° = -3545, with W1 low Int((350 + 20·tan 2°)·cos 2° - 300) + 1 = 51
// and high Int(350/cos 2° - 20·tan 2° - 300) = 49; L1 50 at θ 45 gives C5 = 100·√2 - 224 = -82.6, low
// Int((100 + 20)·cos 45° - 50) + 1 = 35, high Int(100/cos 45° - 70) = 71. θ 2 on the new elbow leaves C5
// = (650/cos 2° - 650)/tan 2° = 11.3, above 0, and is taken.
TEST_F(SlopedAngleElbowCheckTest, AnAngleOrLengthThatLeavesNoOuterSideIsRefused) {
  FG_Siro[1].FG_W = FG_Siro[2].FG_W = 18;  // TFD: W2 50 leaves C5 = 350·√2 - 474 = 20.97, past its base
  Choose(kR);
  Enter(W1, "174");
  Enter(W2, "50");
  ASSERT_EQ(Arg(aW2), 50);
  ASSERT_GT(Arg(aC5), 20);
  Expect_Plain(Range("W1 を", 51, 49));
  Enter(Sita1, "2");
  EXPECT_EQ(Shown(Sita1), "45");
  EXPECT_EQ(Arg(aSita), 45);
  EXPECT_GT(Arg(aC5), 0);  // the sizes the figure gets are those of the angle put back
  EXPECT_EQ(Next_Size_Index, Box_Index(Sita1));

  Expect_Plain(Range("W1 を", 35, 71));
  Enter(L1, "50");
  EXPECT_EQ(Shown(L1), "300");
  EXPECT_EQ(Arg(aL1), 300);
  EXPECT_EQ(Arg(aL2), 300);
  EXPECT_GT(Arg(aC5), 0);

  // θ 2 keeps an outer side, but its inner offsets (300/cos 2° - 300)/tan 2° = 5.2 lie inside the joint
  // bases: no inner radius, see below.
  Choose(kR);
  Expect_Box("内Rが取れません！角度を修正して下さい！");
  Enter(Sita1, "2");
  EXPECT_EQ(Arg(aSita), 45);
}

// The R variant takes its radii from the corner offsets, 0 where one lies inside its joint base (30):
// a corner, which a sloped top plate cannot be developed with. A length or angle typed that leaves one
// there is refused and put back, the message giving the lengths that keep all four offsets clear. On the
// new elbow (W 350, L1 = L2 = 300, θ 45, the ends without straights of their own) the joint's straight is
// laid from each offset and the bend needs a radius of 1's tangent, tan 22.5° = 0.414, past it: L2 needs
// C1 = L2/cos 45° - 300 > 30.414, L2 > 233.64, and C2 = 300/cos 45° - L2 > 30.414, L2 < 393.85 (394 leaves
// C2 30.26, a radius of 0.64 past the joint); the outer offsets (L + 350) bound it less.
TEST_F(SlopedAngleElbowCheckTest, ALengthThatLeavesACornerOffsetInsideItsJointIsRefused) {
  for (const char* typed : {"400", "394", "233"}) {
    SCOPED_TRACE(typed);
    Choose(kR);
    Expect_Box("内Rが取れません！L2を 234 ～ 393の範囲で入力して下さい！");
    Enter(L2, typed);
    EXPECT_EQ(Shown(L2), "300");
    EXPECT_EQ(Arg(aL2), 300);
    EXPECT_GT(Arg(aR1), 0);
    EXPECT_EQ(Next_Size_Index, Box_Index(L2));
  }
  for (const char* typed : {"393", "234"}) {
    SCOPED_TRACE(typed);
    Choose(kR);
    Enter(L2, typed);
    EXPECT_EQ(Shown(L2), typed);
    EXPECT_GT(Arg(aRin), 0);
    EXPECT_GT(Arg(aR1), 0);
    EXPECT_GT(Arg(aR2), 0);
  }
}

// The corner variant's radii need its offsets past their joint bases (30): an inner offset C1 or C2 left
// there, typed or placed by a small angle, is raised to the least whole value past it and at least 50,
// which the next Enter takes; an angle or offset typed that leaves an outer offset C5 = C1 + (W2/cos θ −
// W1)/tan θ (C6 likewise) at its base or 20 is refused and put back. Either way both radii stay above 0.
TEST_F(SlopedAngleElbowCheckTest, TheCornerVariantKeepsItsOffsetsPastTheJoints) {
  // θ 6 places C1 = 300 tan 3° = 16: raised to 50, C2 following it.
  Choose(kUchi);
  Expect_Box("50以上入力して下さい。");
  Enter(Sita1, "6");
  EXPECT_EQ(Shown(C1), "50");
  EXPECT_EQ(Arg(aC1), 50);
  EXPECT_EQ(Arg(aC2), 50);
  EXPECT_EQ(Next_Size_Index, Box_Index(C1));
  EXPECT_GT(Arg(aRin), 0);
  EXPECT_GT(Arg(aR1), 0);
  EXPECT_GT(Arg(aR2), 0);
  Enter(C1, "50");
  EXPECT_EQ(Arg(aC1), 50);

  // W1 219, W2 394 at θ 42: C6 = C2 + (219/cos 42° − 394)/tan 42° = C2 − 110.31, 14.69 on C2 125. The
  // range told keeps the outer offsets past the base 30: with L1 = L2 = (125/cos 42° + 125)/tan 42° =
  // 325.65, low Int((719.65 + 30·tan 42°)·cos 42° − 325.65) + 1 = 230 and high Int(719.65/cos 42° −
  // 30·tan 42° − 325.65) = 615.
  Choose(kUchi);
  Enter(W1, "219");
  Enter(W2, "394");
  Enter(C1, "125");
  Enter(C2, "125");
  ASSERT_EQ(Arg(aSita), 45);
  ASSERT_NEAR(Arg(aC6), 40.71, 0.005);
  Expect_Plain(Range("W1 を", 230, 615));
  Enter(Sita1, "42");
  EXPECT_EQ(Shown(Sita1), "45");
  EXPECT_EQ(Arg(aSita), 45);
  EXPECT_GT(Arg(aC6), 30);
  EXPECT_GT(Arg(aR2), 0);
  // C2 100 at θ 45 leaves C6 15.71, refused likewise; L1 = 100·√2 + 125 = 266.42, L2 = 125·√2 + 100 =
  // 276.78, the outer offsets needing 30 + tan 22.5° = 30.414 (the joint's straight laid from them and a
  // radius of 1 past it): low Int(701.19·cos 45° − 266.42) + 1 = 230, high Int(670.78/cos 45° − 30.414 −
  // 266.42) = 651.
  Expect_Plain(Range("W1 を", 230, 651));
  Enter(C2, "100");
  EXPECT_EQ(Shown(C2), "125");
  EXPECT_EQ(Arg(aC2), 125);
}

// The R variant offers its placing lengths alike, 300 on these widths, but at a small angle no shorter
// than puts its inner offsets L tan(θ / 2) past the joint bases (30) by a radius of 1's tangent, tan 2°: at
// θ 4 a width typed takes both lengths to 30/tan 2° + 1 = 860.09, made the next whole 861, where 300 left
// C1 at 10.48 and the inner radius 0 (860 leaves C1 30.03, past the joint by a radius of 0.92).
TEST_F(SlopedAngleElbowCheckTest, TheOfferedLengthsClearTheJointsAtASmallAngle) {
  Choose(kR);
  Enter(L1, "1000");
  Enter(Sita1, "4");
  ASSERT_EQ(Arg(aSita), 4);
  Enter(W1, "350");
  EXPECT_EQ(Arg(aL1), 861);
  EXPECT_EQ(Arg(aL2), 861);
  EXPECT_NEAR(Arg(aC1), 861 * std::tan(2 * M_PI / 180), 1e-6);
  EXPECT_GT(Arg(aC1), 30);
  EXPECT_GT(Arg(aRin), 0);
  EXPECT_GT(Arg(aR1), 0);
  // At θ 45 the lengths a width gives stay 300.
  Choose(kR);
  Enter(L1, "1000");
  Enter(W1, "350");
  EXPECT_EQ(Arg(aL1), 300);
}

// The radii: 内 holds R1 to 5 (or 1) up to its whole limit, refusals to the limit, untitled; the R
// variant refuses a sharp corner only with a drop at end 1, titled, keeping the last radius.
TEST_F(SlopedAngleElbowCheckTest, TheRadiusTests) {
  struct Row {
    const char* typed;
    const char* message;
    double r1, r2;
  } rows[] = {{"3", "内Rは5以上を入力してください！", 301, 651},
              {"400", "内Rは301以下を入力してください！", 301, 651},
              {"1", nullptr, 1, 651},
              {"0", "内角はできません！", 301, 651},
              {"100", nullptr, 100, 450}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    Choose(kUchi);
    if (r.message) Expect_Plain(r.message);
    Enter(R1, r.typed);
    EXPECT_EQ(Arg(aR1), r.r1);
    EXPECT_EQ(Arg(aR2), r.r2);  // R1 + W1 within the outer limit, else the limit
  }
  Choose(kUchi);
  Expect_Plain("外Rは651以下を入力してください！");
  Enter(R2, "700");
  EXPECT_EQ(Arg(aR2), 651);

  Choose(kR);
  Expect_Box("内Rは5以上を入力してください！");
  Enter(R1, "0");
  EXPECT_NEAR(Arg(aR1), 300, 1e-9);
  Enter(R1, "2000");  // no upper bound
  EXPECT_EQ(Arg(aR1), 2000);
  Tenchi_Top[0] = 50;  // the figure left a drop at end 1
  Expect_Box("落ちがある時は、内角できません！");
  Enter(R1, "0");
  EXPECT_EQ(Arg(aR1), 2000);
  Expect_Box("落ちがある時は、外角できません！");
  Enter(R2, "0");
  EXPECT_NEAR(Arg(aR2), 650, 1e-9);
}

// The rise is held to 5-100 either way on every run, whichever box was entered, silent runs too.
TEST_F(SlopedAngleElbowCheckTest, TheRiseOnEveryRun) {
  Choose(kR);
  Expect_Plain("UPは、 5以上の入力をして下さい！");
  Enter(UP, "3");
  EXPECT_EQ(Arg(aUP), 30);
  Enter(UP, "-50");
  EXPECT_EQ(Arg(aUP), -50);
  Box(UP).Text = "120";
  Expect_Plain("UPは、 100以下の入力をして下さい！");
  Enter(H1, "200");
  EXPECT_EQ(Arg(aUP), -50);
  EXPECT_EQ(Shown(UP), "-50");
  // Re-evaluated, the first pass starts from 30 and the 0 in the box is refused without a word.
  Box(UP).Text = "0";
  Silent_Run(Box_Index(W1));
  EXPECT_EQ(dialogs.Transcript().size(), 2u);
  EXPECT_EQ(Arg(aUP), 30);
  EXPECT_EQ(Shown(UP), "30");
}

// An angle of 90 typed in its box while another box is entered is taken untested; the range rule, which
// divides by cos θ, stands aside for it. Here C1 = C2 = 5 and W2 = 10 leave C5 near 15.
TEST_F(SlopedAngleElbowCheckTest, ARightAngleTakenUntestedSkipsTheRangeRule) {
  Choose(kUchi);
  Type({{Sita1, "90"}, {C1, "5"}, {C2, "5"}});
  Enter(W2, "10");
  EXPECT_EQ(dialogs.Transcript().size(), 0u);
  EXPECT_EQ(Arg(aSita), 90);
  EXPECT_LE(Arg(aC5), 20);
  EXPECT_EQ(Arg(aW2), 10);
  EXPECT_EQ(Shown(W2), "10");
}

}  // namespace
}  // namespace sloped_angle_elbow_check_test
}  // namespace mrx6
