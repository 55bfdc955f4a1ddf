// The round multi-port fittings' checks through the dispatcher: the reducer, the tapering main pipe with two
// branch ports, the breeches piece and the main pipe with two shoe outlets. The figure's arguments are read
// back from the item size block the round figures store.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/round/round_values.h"
#include "mrx6/figures/round/round_check_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/round/rows.h"
#include "platform/text/vb_number.h"

namespace mrx6::testing {
namespace round_multi_port_check_test {
namespace {

using namespace Sym;

constexpr std::initializer_list<int> kRKanArgs = {W1, W2, S1, S2, L1, F1, F2, F3, F4, R1, R2, C1};
constexpr std::initializer_list<int> kWOTArgs = {W1, W2, W3, F1, F2, S1, S2, C1, C2, C3, C4, C5, C6, L1};
constexpr int kAuxSlot = Size_Slot::SitaR1;  // where the multi-port sketches keep their own angle

class RoundMultiPortTest : public RoundCheckTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    RoundCheckTest::SetUp();
    testing::Family_Shape_Rows(round_rows::Family);
  }
  static double Rad(double a) { return a * M_PI / 180; }
  void Expect_No_Message() { EXPECT_TRUE(dialogs.Transcript().empty()); }
  double Aux() { return At(kAuxSlot); }
  static double At(int slot) { return Input_F->Sizes()[static_cast<std::size_t>(slot)]; }
};

// ---- 丸R管 ----------------------------------------------------------------------------------------------

TEST_F(RoundMultiPortTest, ReducerFirstPassDrawsItsDefaults) {
  Choose("丸R管");
  EXPECT_EQ(Stored(kRKanArgs), (std::vector<double>{250, 200, 110, 110, 100, 125, 125, 125, 125, 125, 100, 1}));
  Expect_Empty({W1, W2, L1, S1, S2, F1, F2, C1});
  Enter(W2, "");
  for (const auto& [sym, text] : {std::pair{W1, "250"}, {L1, "100"}, {S1, "110"}, {S2, "110"}, {F1, "125"},
                                  {F2, "125"}}) {
    EXPECT_EQ(Shown(sym), text) << "symbol " << sym;
  }
  Enter(F1, "");
  EXPECT_EQ(Shown(C1), "1");
  Expect_No_Message();
}

TEST_F(RoundMultiPortTest, ReducerSmallEndFollowsTheLargeOneAndStaysBelowIt) {
  Choose("丸R管");
  for (const auto& [w1, w2] : {std::pair{"100", "75"}, {"101", "51"}}) {
    Enter(W1, w1);
    EXPECT_EQ(Shown(W2), w2);
    Box(W2).Text = "";
  }
  Enter(W1, "250");
  Expect_Refusal("249以下を入力して下さい！");
  Enter(W2, "250");
  EXPECT_EQ(Shown(W2), "225");
  Expect_Focus(W2);
  Expect_Refusal("20以上を入力して下さい！");
  Enter(W2, "10");
  EXPECT_EQ(Shown(W2), "225");
  Expect_Focus(W2);
  Expect_Refusal("50以上を入力して下さい！");
  Enter(W1, "40");
  EXPECT_EQ(Maru_Value.W1, 250);
  Expect_Focus(W1);
}

TEST_F(RoundMultiPortTest, ReducerLengthHasTheLongerMinimumOnASteepConeAndFollowsTheDiameters) {
  Choose("丸R管");
  Fill({{W1, "250"}, {W2, "175"}});
  Expect_Refusal("70以上を入力して下さい！");
  Enter(L1, "60");
  EXPECT_EQ(Shown(L1), "150");
  Expect_Focus(L1);
  Box(W2).Text = "220";
  Expect_Refusal("50以上を入力して下さい！");
  Enter(L1, "40");
  EXPECT_EQ(Shown(L1), "60");  // twice the fall, not raised to 100
  Expect_Focus(L1);
  Box(L1).Text = "40";
  Enter(S1, "110");  // tested only in its own box
  EXPECT_EQ(Maru_Value.L1, 40);
  Fill({{F1, "80"}, {F2, "90"}});
  Enter(W1, "300");  // the cone and the offsets are worked out anew from the diameters
  EXPECT_EQ(Shown(L1), "160");
  EXPECT_EQ(Shown(F1), "150");
  EXPECT_EQ(Shown(F2), "150");
  Enter(F1, "100");
  EXPECT_EQ(Stored({F1, F3, F2, F4, R1, R2}), (std::vector<double>{100, 200, 150, 150, 150, 110}));
}

TEST_F(RoundMultiPortTest, ThePlateLayoutTakesAnythingButZeroUpToTwo) {
  struct Case {
    const char* shape;
    int sym;
    const char* typed;
    const char* message;  // nullptr: taken as typed
    double kept;
  };
  for (const Case& c : {Case{"丸R管", C1, "0", "1か2しか入力できません！", 1}, Case{"丸R管", C1, "3", "2を超える入力はできません！", 2},
                        Case{"丸R管", C1, "1.5", nullptr, 1.5}, Case{"丸R管", C1, "-3", nullptr, -3},
                        Case{"丸WRTYB管", R1, "0", "1か2しか入力できません！", 1},
                        Case{"丸WRTYB管", R1, "2", nullptr, 2}}) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.typed);
    Choose(c.shape);
    if (c.message != nullptr) Expect_Refusal(c.message);
    Enter(c.sym, c.typed);
    EXPECT_EQ(At(c.sym), c.kept);
    if (c.message != nullptr) Expect_Focus(c.sym);
  }
  Choose("丸R管");
  Expect_Refusal("ﾏｲﾅｽ値の入力できません！");
  Enter(S1, "-1");
  EXPECT_EQ(Shown(S1), "110");
}

TEST_F(RoundMultiPortTest, ReducerRefusalsAreLiftedWhileItemsAreReadBack) {
  Choose("丸R管");
  Fill({{W1, "250"}, {W2, "250"}, {L1, "10"}, {C1, "5"}});
  Silently(L1);
  EXPECT_EQ(Stored({W2, L1, C1}), (std::vector<double>{250, 10, 5}));
  Expect_No_Message();
}

// ---- 丸WRTYB管 -----------------------------------------------------------------------------------------

constexpr std::initializer_list<int> kWRTYBArgs = {Sita1, Sita2, W1, W2, W3, W4, L1, L2, S1, S2, C1,
                                                   C2,    C3,    C4, C5, C6, F1, F2, F3, F4, R1};

class TaperedMainPipeTest : public RoundMultiPortTest {
 protected:
  // The first pass's taper: τ = atan(75 / 450), the slant 450 / cos τ, a 150 port at 45° reaching
  // 150 / cos(45° − τ) along it.
  const double tau = std::atan(75.0 / 450) * 180 / M_PI;
  const double slant = 450 / std::cos(Rad(tau));
  double Reach(double w) const { return w / std::cos(Rad(45 - tau)); }
  // The cone's diameter at the far edge of a port set C from the wide end: W1 less the taper over C + reach.
  double Seat_Diameter(double c, double reach) const { return std::floor(350 - 2 * (c + reach) * std::sin(Rad(tau))); }
};

TEST_F(TaperedMainPipeTest, FirstPassCentresBothPortsOnTheTaper) {
  Choose("丸WRTYB管");
  const std::vector<double> got = Stored(kWRTYBArgs);
  const double reach = Reach(150);
  const std::vector<double> want = {45,  45,  350,   200,   150,           150, 450, slant, 110, 110, 133,
                                    133, reach, slant - reach - 133, reach, slant - reach - 133, 150, 150, 175, 175, 1};
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "argument " << i;
  EXPECT_NEAR(Aux(), 9.4623, 1e-4);
  EXPECT_NEAR(slant, 456.207, 1e-3);
  EXPECT_NEAR(reach, 184.336, 1e-3);
  EXPECT_NEAR(slant - reach - 133, 138.872, 1e-3);
  // The seat: the same diameter worked from either end of the cone.
  EXPECT_EQ(Seat_Diameter(133, reach), 245);
  EXPECT_NEAR(350 - 2 * (133 + reach) * std::sin(Rad(tau)), 200 + 2 * (slant - reach - 133) * std::sin(Rad(tau)),
              1e-9);
  Expect_No_Message();
}

TEST_F(TaperedMainPipeTest, APortWiderThanItsSeatIsRefusedByTheLimitItNames) {
  Choose("丸WRTYB管");
  // 240 spans 340, rounded to 300: L1 stays 450; C1 re-centres to 78 and the seat narrows to 227.
  const double seat = Seat_Diameter(78, Reach(240));
  EXPECT_EQ(seat, 227);
  Expect_Refusal(vb::CStr(seat - 15) + "以下を入力して下さい！");
  Enter(W3, "240");
  EXPECT_EQ(Shown(W3), "150");
  EXPECT_EQ(Shown(C1), "133");
  EXPECT_NEAR(At(C4), slant - Reach(150) - 133, 1e-9);
  EXPECT_EQ(At(L1), 450);
  Expect_Focus(W3);
  // A port within its seat is taken: 212 re-centres to 95 and seats in 233, limit 218.
  EXPECT_EQ(Seat_Diameter(95, Reach(212)), 233);
  Enter(W3, "212");
  EXPECT_EQ(At(W3), 212);
  EXPECT_EQ(At(C1), 95);
}

TEST_F(TaperedMainPipeTest, PortLimitAndRoomAfterThePortHoldAlsoWhileItemsAreReadBack) {
  Choose("丸WRTYB管");
  Box(W3).Text = "240";
  Silently(W1);
  EXPECT_EQ(Shown(W3), "150");
  EXPECT_EQ(Shown(C1), "133");
  Expect_Focus(W3);
  Box(C1).Text = "270";
  Silently(C1);
  EXPECT_EQ(Shown(C1), "133");
  Expect_Focus(C1);
  Box(C1).Text = "5";  // the minimum alone is lifted
  Silently(C1);
  EXPECT_EQ(At(C1), 5);
  Expect_No_Message();
}

TEST_F(TaperedMainPipeTest, PortDistanceIsHeldOnTheSlantItIsMeasuredOn) {
  Choose("丸WRTYB管");
  // 10 of slant must be left after the port; the message names that same bound.
  Expect_Refusal(vb::CStr(slant - Reach(150) - 10) + "以下にして下さい！");
  Enter(C1, "270");
  EXPECT_EQ(Shown(C1), "133");
  Expect_Focus(C1);
  Enter(C1, "258");  // beyond L1 − C3 − 10 (255.7) but within the slant
  EXPECT_EQ(At(C1), 258);
  Expect_Refusal("10 以上を入力して下さい！");
  Enter(C1, "5");
  EXPECT_EQ(Shown(C1), "133");
  Expect_Focus(C1);
  Enter(C1, "0");
  EXPECT_EQ(At(C1), 0);
  Expect_Refusal(vb::CStr(slant - Reach(150) - 10) + "以下にして下さい！");
  Enter(C2, "270");
  EXPECT_EQ(Shown(C2), "133");
  Expect_Focus(C2);
}

TEST_F(TaperedMainPipeTest, PortAnglesFollowTheirDiameterBoxes) {
  struct Case {
    const char* w3;
    const char* sita1;
    bool refused;
    double sita;
  };
  for (const Case& c : {Case{"150", "10", true, 45}, Case{"150", "0", false, 45}, Case{"150", "90", false, 90},
                        Case{"150", "91", true, 45}, Case{"0", "30", false, 0}}) {
    SCOPED_TRACE(std::string(c.w3) + " " + c.sita1);
    Choose("丸WRTYB管");
    Box(W3).Text = c.w3;
    if (c.refused) Expect_Refusal("15°～　90°の範囲で入力して下さい！");
    Enter(Sita1, c.sita1);
    EXPECT_EQ(At(Sita1), c.sita);
    EXPECT_EQ(Shown(Sita1), vb::CStr(c.sita));
  }
  // A port of 0 is left out with its angle; its distance centres on the whole length.
  Choose("丸WRTYB管");
  Enter(W3, "0");
  EXPECT_EQ(Shown(Sita1), "0");
  EXPECT_EQ(Stored({W3, Sita1, C3, C1}), (std::vector<double>{0, 0, 0, 225}));
}

TEST_F(TaperedMainPipeTest, DiametersLengthAndLegsTakeTheirDefaultsWhenRefused) {
  Choose("丸WRTYB管");
  Expect_Refusal("349以下を入力して下さい！");
  Enter(W2, "350");
  EXPECT_EQ(Shown(W2), "200");
  Expect_Focus(W2);
  Expect_Refusal("220以上を入力して下さい！");
  Enter(L1, "200");
  EXPECT_EQ(Shown(L1), "450");
  Expect_Focus(L1);
  Expect_Refusal("20 以上を入力して下さい！");
  Enter(F1, "10");
  EXPECT_EQ(Shown(F1), "150");
  Expect_Focus(F1);
  Box(F1).Text = "10";
  Enter(S1, "110");
  EXPECT_EQ(At(F1), 10);
  Enter(L1, "500");  // a new length re-seats the legs and the ports
  EXPECT_EQ(Shown(F1), "150");
  Expect_Refusal("20以上を入力して下さい！");
  Enter(W4, "10");
  EXPECT_EQ(Shown(W4), "150");
  Expect_Focus(W4);
  // The main pipe's narrow end and the ports by the main diameter.
  struct Case {
    const char* w1;
    double w2, port, length;
  };
  for (const Case& c : {Case{"150", 125, 100, 350}, Case{"250", 150, 125, 350}, Case{"251", 200, 150, 450},
                        Case{"451", 251, 150, 550}, Case{"600", 400, 200, 550}}) {
    SCOPED_TRACE(c.w1);
    Choose("丸WRTYB管");
    Enter(W1, c.w1);
    EXPECT_EQ(Stored({W2, W3, W4}), (std::vector<double>{c.w2, c.port, c.port}));
    EXPECT_EQ(At(L1), c.length);
  }
}

// ---- 丸WRE管 -------------------------------------------------------------------------------------------

constexpr std::initializer_list<int> kWREArgs = {W1, W2, W3, Sita1, F1, F2, F3, C2, C3, C4, C5, C6, C7};

TEST_F(RoundMultiPortTest, BreechesFirstPassAndItsLegTable) {
  Choose("丸WRE管");
  EXPECT_EQ(Stored(kWREArgs), (std::vector<double>{350, 300, 300, 45, 350, 450, 450, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Aux(), 67.5);
  EXPECT_NEAR(At(C1), 175 / std::sin(Rad(45)), 1e-9);
  Expect_Empty({W1, W2, W3, Sita1, F1, F2, F3, C2, C7});
  struct Case {
    const char* w1;
    double f1, f23;
  };
  for (const Case& c : {Case{"150", 150, 200}, Case{"151", 200, 250}, Case{"250", 300, 350}, Case{"600", 500, 600},
                        Case{"1000", 700, 1000}}) {
    SCOPED_TRACE(c.w1);
    Enter(W1, c.w1);
    EXPECT_EQ(Stored({F1, F2, F3}), (std::vector<double>{c.f1, c.f23, c.f23}));
  }
  Choose("丸WRE管");
  Enter(W1, "126");
  EXPECT_EQ(Shown(W2), "76");
  Expect_No_Message();
}

TEST_F(RoundMultiPortTest, BreechesLegsClearTheCutAtTheMainPipesEdge) {
  Choose("丸WRE管");
  Expect_Refusal("102.487373415292以上を入力して下さい！");
  Enter(F1, "100");
  EXPECT_EQ(Shown(F1), "302.487373415292");
  Expect_Focus(F1);
  Expect_Refusal("122.487373415292以上を入力して下さい！");
  Enter(F2, "122.48");
  Expect_Focus(F2);
  Enter(F2, "122.49");
  EXPECT_EQ(At(F2), 122.49);
  // The cut between the branches meets the main pipe's edge (W1 / 2)·tan(θ / 2) below the crotch.
  for (double sita : {15.0, 30.0, 45.0, 60.0, 79.0}) {
    SCOPED_TRACE(sita);
    Choose("丸WRE管");
    Enter(Sita1, vb::CStr(sita));
    dialogs.Answer(vb::vbOK);
    Enter(F1, "0");
    EXPECT_NEAR(At(F1) - 200 - 30, 175 * std::tan(Rad(sita / 2)), 1e-9);
  }
  Choose("丸WRE管");
  Expect_Refusal("15°～　79°の範囲で入力して下さい！");
  Enter(Sita1, "79.5");
  EXPECT_EQ(Shown(Sita1), "45");
}

TEST_F(RoundMultiPortTest, BreechesPairedSeamsCarryTheSameAllowanceOrNone) {
  Choose("丸WRE管");
  Enter(C2, "50");
  EXPECT_EQ(At(C2), 50);
  Expect_Refusal("50以下を入力して下さい！");
  Enter(C2, "50.5");
  EXPECT_EQ(Shown(C2), "0");
  Expect_Focus(C2);
  Expect_Refusal("0以上を入力して下さい！");
  Enter(C3, "-1");
  EXPECT_EQ(Shown(C3), "0");
  Expect_Focus(C3);
  Box(C4).Text = "10";
  for (const char* ok : {"10", "0"}) {
    Enter(C6, ok);
    EXPECT_EQ(At(C6), std::stod(ok));
  }
  Expect_Refusal("C4とC6は同じサイズを入力して下さい！");
  Enter(C6, "12");
  EXPECT_EQ(Shown(C6), "0");
  Expect_Focus(C6);
  Expect_Refusal("50以下を入力して下さい！");
  Expect_Refusal("C4とC6は同じサイズを入力して下さい！");
  Enter(C6, "60");
  EXPECT_EQ(At(C6), 0);
  Expect_Focus(C6);
  Box(C4).Text = "0";
  Expect_Refusal("50以下を入力して下さい！");
  Enter(C6, "60");
  EXPECT_EQ(At(C6), 0);
  Expect_Focus(C6);
  Box(C5).Text = "5";
  Expect_Refusal("C5とC7は同じサイズを入力して下さい！");
  Enter(C7, "6");
  EXPECT_EQ(Shown(C7), "0");
}

TEST_F(RoundMultiPortTest, BreechesTakeEverythingAsReadWhileItemsAreReadBack) {
  Choose("丸WRE管");
  Fill({{W1, "350"}, {Sita1, "0"}, {F1, "10"}, {C4, "10"}, {C6, "60"}});
  Silently(W1);
  EXPECT_EQ(Stored({Sita1, F1, C6, C1}), (std::vector<double>{0, 10, 60, 175}));
  Expect_No_Message();
}

// ---- 丸WOT ---------------------------------------------------------------------------------------------

TEST_F(RoundMultiPortTest, ShoeOutletPipeFirstPassAndItsPortSwitches) {
  Choose("丸WOT");
  EXPECT_EQ(Stored(kWOTArgs),
            (std::vector<double>{300, 250, 250, 150, 150, 110, 110, 125, 100, 125, 150, 100, 100, 600}));
  Expect_Empty({W1, W2, W3, F1, F2, S1, S2, C1, C2, C4, C5, L1});
  // Port 1 switched off: what its boxes hold goes to 0; an empty box keeps its value for the run.
  Fill({{W1, "300"}, {W3, "250"}, {F1, "200"}, {S1, "110"}, {C1, "125"}, {F2, "160"}});
  Enter(W2, "0");
  EXPECT_EQ(Shown(F1), "0");
  EXPECT_EQ(Shown(S1), "0");
  EXPECT_EQ(Shown(C1), "0");
  Expect_Empty({C2});
  EXPECT_EQ(Stored({F1, S1, C1, C2, F2, C4}), (std::vector<double>{0, 0, 0, 100, 160, 150}));
  // Port 2 on: its empty boxes show their values.
  EXPECT_EQ(Shown(C4), "150");
  EXPECT_EQ(Shown(S2), "110");
  // The main pipe length: the longer port run, 500, and 100 more; C1 reads 0, so its box stays empty.
  EXPECT_EQ(Stored({L1, C3, C6}), (std::vector<double>{600, 500, 100}));
  Expect_Empty({L1});
  Expect_No_Message();
}

TEST_F(RoundMultiPortTest, ShoeOutletPortWidthsAndLengthsAreHeldOnEveryRun) {
  Choose("丸WOT");
  Enter(W1, "300");
  Expect_Refusal("20以上を入力して下さい！");
  Enter(W2, "10");
  EXPECT_EQ(Shown(W2), "275");
  Expect_Focus(W2);
  Expect_Refusal("300以下を入力して下さい！");
  Enter(W2, "305");
  EXPECT_EQ(Shown(W2), "250");
  Expect_Focus(W2);
  Box(W2).Text = "280";
  Enter(W3, "280");
  EXPECT_EQ(At(W3), 280);
  Expect_Refusal("280以下を入力して下さい！");
  Enter(W3, "281");
  EXPECT_EQ(Shown(W3), "250");
  Expect_Focus(W3);
  Box(W2).Text = "250";
  // Spans 475 and 500: at least 520.
  Expect_Refusal("520以上を入力して下さい！");
  Enter(L1, "519");
  EXPECT_EQ(Shown(L1), "600");
  Expect_Focus(L1);
  Enter(L1, "520");
  EXPECT_EQ(Stored({L1, C3, C6}), (std::vector<double>{520, 45, 20}));
  Enter(S1, "0");
  EXPECT_EQ(At(S1), 0);
  struct Case {
    int sym;
    const char* typed;
    const char* message;
    const char* after;
  };
  for (const Case& c : {Case{S1, "30", "50以上を入力して下さい！", "150"}, Case{F1, "0", "50以上を入力して下さい！", "150"},
                        Case{C1, "19", "20以上を入力して下さい！", "100"}, Case{C5, "9", "10以上を入力して下さい！", "50"}}) {
    SCOPED_TRACE(c.typed);
    Expect_Refusal(c.message);
    Enter(c.sym, c.typed);
    EXPECT_EQ(Shown(c.sym), c.after);
    Expect_Focus(c.sym);
  }
  // A value out of range is refused in whichever box it stands, not only the one just entered.
  Box(C2).Text = "5";
  Expect_Refusal("10以上を入力して下さい！");
  Enter(W1, "300");
  EXPECT_EQ(Shown(C2), "50");
  Expect_Focus(C2);
}

}  // namespace
}  // namespace round_multi_port_check_test
}  // namespace mrx6::testing
