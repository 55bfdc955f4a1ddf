// The checks of the separated BL box, the box-type louvre chamber and the inner common-plate face duct:
// defaults, every rule with its message, the reading of every box on every run, silent re-evaluation.
#include "mrx6/checks/later_box/later_box_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/offset_check_fixture.h"
#include "mrx6/common/development_state.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/variant_box/rows.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace later_box_checks_test {
namespace {

using namespace Sym;
using testing::Offset_Entry;

constexpr const char* kBunri = "BL6面ﾎﾞｯｸｽ分離";
constexpr const char* kGarari = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型";
constexpr const char* kUtiTomo = "内共板面指定";

// The sizes each figure receives, in its argument order.
enum Bunri { bW1, bH1, bW2, bH2, bF1, bF2, bF3, bF4, bL1, bL2, bC1, bR1, bR2, bR3, bR4 };
enum Garari { gW1, gH1, gW2, gH2, gF1, gF2, gF3, gF4, gL1, gL2, gS1, gS2, gC1, gC2 };

class LaterBoxCheckTest : public testing::OffsetCheckTest {
 protected:
  LaterBoxCheckTest() : OffsetCheckTest({Register_Later_Box_Checks}) {}
  void SetUp() override {
    testing::Plain_Entry_Forms();
    OffsetCheckTest::SetUp();
    testing::Family_Shape_Rows(variant_box_rows::Family);
    ItaToriBL_Kaesi = {8, 15};
    FG_Siro[1].FG_W = 25;
    FG_Siro[2].FG_W = 25;
    for (const char* name : {kGarari, kUtiTomo}) {
      const std::string shape = name;
      Register_Figure(shape, [this, shape](Figure_Args args) {
        figures.push_back({shape, std::vector<double>(args.begin(), args.end())});
      });
    }
    // The separated box's sketch names its sizes in an order of its own.
    static constexpr int16_t bunri[] = {W1, H1, W2, H2, F1, F2, F3, F4, L1, L2, C1, R1, R2, R3, R4};
    Register_Figure(std::string(kBunri), bunri, [this](Figure_Args args) {
      figures.push_back({kBunri, std::vector<double>(args.begin(), args.end())});
    });
  }
  double Arg(int k) { return Last_Figure().at(static_cast<std::size_t>(k)); }
  void Expect_Args(const std::vector<double>& args) {
    ASSERT_EQ(Last_Figure().size(), args.size());
    for (std::size_t k = 0; k < args.size(); ++k) EXPECT_EQ(Last_Figure()[k], args[k]) << "argument " << k;
  }
  std::size_t Said() { return dialogs.Transcript().size(); }
};

// ---- BL6面ﾎﾞｯｸｽ分離 -------------------------------------------------------------------------------------

TEST_F(LaterBoxCheckTest, SeparatedBoxFirstPassCentresTheShortPipe) {
  Choose(kBunri);
  // F1 = (300 − 100) / 2, L2 = 1200 − 200, F2 = (1200 − 1000) / 2, the fold from the second BL row.
  Expect_Args({300, 500, 100, 200, 100, 100, 100, 100, 1200, 1000, 70, 15, 3, 2, 0});
  for (int sym : {W1, H1, W2, F1, H2, L1, L2, F2, C1, R1, R2, R3, R4}) EXPECT_EQ(Shown(sym), "") << sym;
  EXPECT_EQ(Said(), 0u);
}

TEST_F(LaterBoxCheckTest, SeparatedBoxRules) {
  const auto bad = [](const char* text) { return testing::Offset_Message{text}; };
  Run_Cases(kBunri, {}, {
      // W2 95: the centred offset Round_Off(102.5) = 103 is shown in the empty F1 box.
      Offset_Entry{"W2 95 centres F1", {}, W2, "95", {}, {{F1, "103"}}, -1, 0},
      Offset_Entry{"F1 past W1 − W2 − 10", {{W2, "95"}}, F1, "196", {bad("195以下を入力して下さい！")},
                   {{F1, "103"}}, F1, 0},
      Offset_Entry{"F1 under 10", {}, F1, "5", {bad("10以上を入力して下さい！")}, {{F1, "100"}}, F1, 0},
      // Every box is read on every run: W1 typed earlier is told before the H1 just entered, and the
      // focus goes to the later one.
      Offset_Entry{"two bad boxes", {{W1, "10"}}, H1, "20",
                   {bad("30以上を入力して下さい！"), bad("30以上を入力して下さい！")}, {{W1, "300"}, {H1, "500"}}, H1, 0},
      Offset_Entry{"L2 past L1 − 20", {}, L2, "1181", {bad("1180以下を入力して下さい！")}, {{L2, "1000"}}, L2, 0},
      Offset_Entry{"F2 under 10", {}, F2, "5", {bad("10以上を入力して下さい！")}, {{F2, "100"}}, F2, 0},
      Offset_Entry{"F2 past L1 − L2 − 10", {}, F2, "195", {bad("190以下を入力して下さい！")}, {{F2, "100"}}, F2, 0},
      Offset_Entry{"C1 past H2 − 10", {}, C1, "191", {bad("190以下を入力して下さい！")}, {{C1, "70"}}, C1, 0},
      Offset_Entry{"R1 below 0", {}, R1, "-1", {bad("0以上を入力して下さい！")}, {{R1, "15"}}, R1, 0},
      Offset_Entry{"R2 2.7 taken whole", {}, R2, "2.7", {}, {{R2, "2"}}, -1, 0},
      Offset_Entry{"R2 4", {}, R2, "4", {bad("1･2･3しか入力出来ません！")}, {{R2, "3"}}, R2, 0},
      Offset_Entry{"R3 2.5", {}, R3, "2.5", {bad("1･2･4しか入力出来ません！")}, {{R3, "2"}}, R3, 0},
      Offset_Entry{"R3 4", {}, R3, "4", {}, {{R3, "4"}}, -1, 0},
      Offset_Entry{"R4 9.5", {}, R4, "9.5", {}, {{R4, "9"}}, -1, 0},
      // Towards zero: −9.5 is inside the ±10 and stays −9, not −10.
      Offset_Entry{"R4 -9.5", {}, R4, "-9.5", {}, {{R4, "-9"}}, -1, 0},
      Offset_Entry{"R4 -10", {}, R4, "-10", {bad("開口補正値は、+-10未満を入力して下さい！")}, {{R4, "0"}}, R4, 0},
      // Cleared option boxes take their values back; the box shows it after Enter in its trigger.
      Offset_Entry{"R2 and R3 cleared", {}, C1, "70", {}, {{R2, "3"}, {R3, "2"}}, -1, 0,
                   [] { FT_Work.R2 = 1, FT_Work.R3 = 4; }},
  });
  Enter(R4, "-9.5");
  EXPECT_EQ(Arg(bR4), -9);
}

TEST_F(LaterBoxCheckTest, SeparatedBoxLengthDefaultsByBand) {
  // The short pipe's default length by the box length, and F2 centred on it.
  const struct {
    const char* L1;
    double L2, F2;
  } cases[] = {{"150", 100, 25}, {"151", 51, 50}, {"300", 200, 50}, {"301", 101, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.L1);
    Choose(kBunri);
    Enter(L1, c.L1);
    EXPECT_EQ(Arg(bL2), c.L2);
    EXPECT_EQ(Arg(bF2), c.F2);
    EXPECT_EQ(Shown(L2), Num_Text(c.L2));
  }
}

TEST_F(LaterBoxCheckTest, SeparatedBoxSilentRunTakesTheBoxesAsTheyStand) {
  Choose(kBunri);
  Type({{W1, "10"}, {R3, "3"}, {R4, "-9.5"}});
  Silent_Run(Box_Index(R4));
  EXPECT_EQ(Said(), 0u);
  EXPECT_EQ(Arg(bW1), 10);
  EXPECT_EQ(Arg(bR3), 3);
  EXPECT_EQ(Arg(bR4), -9);
  EXPECT_EQ(Shown(R4), "-9.5");  // a silent run rewrites no box
}

// ---- ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型 ----------------------------------------------------------------------------------

TEST_F(LaterBoxCheckTest, LouvreBoxFirstPass) {
  Choose(kGarari);
  Expect_Args({800, 1000, 650, 1000, 150, 0, 0, 0, 500, 400, 100, 0, 0, 0});
  EXPECT_EQ(Shown(C2), "0");
  for (int sym : {W1, H1, W2, H2, F1, L1, S1, S2, F3, C1}) EXPECT_EQ(Shown(sym), "") << sym;
}

TEST_F(LaterBoxCheckTest, LouvreBoxRules) {
  const auto bad = [](const char* text) { return testing::Offset_Message{text}; };
  constexpr const char* kSquare = "H側にフレがある時は角形状は入力できません！";
  Run_Cases(kGarari, {}, {
      Offset_Entry{"S1 past L1 − 10", {}, S1, "491", {bad("490以下を入力して下さい！")}, {{S1, "100"}}, S1, 0},
      Offset_Entry{"S2 past L1 − S1", {}, S2, "401", {bad("400以下を入力して下さい！")}, {{S2, "0"}}, S2, 0},
      Offset_Entry{"square form with H offset", {{H2, "900"}}, S2, "400", {bad(kSquare)}, {{S2, "0"}}, S2, 0},
      Offset_Entry{"square form with F3 offset", {{F3, "20"}}, S2, "400", {bad(kSquare)}, {{S2, "0"}}, S2, 0},
      Offset_Entry{"C1 2", {}, C1, "2", {bad("0か1しか入力できません！")}, {{C1, "0"}, {C2, "0"}}, C1, 0},
      Offset_Entry{"C1 1 proposes half the lower height", {{H2, "800"}}, C1, "1", {}, {{C2, "400"}}, -1, 0},
      Offset_Entry{"C2 790", {{H2, "800"}, {C1, "1"}}, C2, "790", {}, {{C2, "790"}}, -1, 0},
      Offset_Entry{"C2 791", {{H2, "800"}, {C1, "1"}}, C2, "791", {bad("790以下を入力して下さい！")}, {{C2, "400"}}, C2, 0},
      // The bound told is the one tested, whatever the height offset.
      Offset_Entry{"C2 791 with F3", {{H2, "800"}, {C1, "1"}, {F3, "50"}}, C2, "791", {bad("790以下を入力して下さい！")},
                   {{C2, "400"}}, C2, 0},
      Offset_Entry{"C2 5", {{H2, "800"}, {C1, "1"}}, C2, "5", {bad("10以上を入力して下さい！")}, {{C2, "400"}}, C2, 0},
      Offset_Entry{"C2 without division", {}, C2, "300", {}, {{C2, "0"}}, -1, 0},
  });
}

TEST_F(LaterBoxCheckTest, LouvreBoxSquareFormRedrawsWithTheTransition) {
  // Both shape rules clear S2; the sketch of that same run has the transition L1 − S1 = 400.
  for (const testing::Offset_Boxes& typed : {testing::Offset_Boxes{{H2, "900"}}, testing::Offset_Boxes{{F3, "20"}}}) {
    Choose(kGarari);
    Type(typed);
    Expect_Box("H側にフレがある時は角形状は入力できません！", vb::App_Title());
    Enter(S2, "400");
    EXPECT_EQ(Arg(gS2), 0);
    EXPECT_EQ(Arg(gL2), 400);
  }
  EXPECT_EQ(Arg(gF3), 20);
  EXPECT_EQ(Arg(gF4), 20);  // F3 + H2 − H1
}

TEST_F(LaterBoxCheckTest, LouvreBoxDivisionRuleHoldsInSilentRuns) {
  Choose(kGarari);
  Type({{C1, "2"}, {C2, "5"}, {W1, "10"}});
  Silent_Run(Box_Index(C2));
  EXPECT_EQ(Said(), 0u);  // quiet, but the division is still 0 or 1
  EXPECT_EQ(Arg(gC1), 0);
  EXPECT_EQ(Arg(gC2), 0);
  EXPECT_EQ(Arg(gW1), 10);
  // A typed division height is taken as it stands in a silent run.
  Type({{C1, "1"}, {C2, "5"}});
  Silent_Run(Box_Index(C2));
  EXPECT_EQ(Arg(gC1), 1);
  EXPECT_EQ(Arg(gC2), 5);
}

TEST_F(LaterBoxCheckTest, LouvreBoxSecondWidthByBand) {
  const struct {
    const char* W1;
    double W2;
  } cases[] = {{"100", 80}, {"101", 51}, {"200", 150}, {"300", 200}, {"301", 151}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.W1);
    Choose(kGarari);
    Enter(W1, c.W1);
    EXPECT_EQ(Arg(gW2), c.W2);
    EXPECT_EQ(Arg(gF1), vb::Val(c.W1) - c.W2);
  }
}

// ---- 内共板面指定 ----------------------------------------------------------------------------------------

TEST_F(LaterBoxCheckTest, InnerFaceDuctStartsAtItsShortestLength) {
  // Another shape left its length behind; the new item starts at the flanges' length.
  FT_Work.L1 = 5000;
  FG_Siro[1].FG_W = 12.5;
  FG_Siro[2].FG_W = 13.5;
  Choose(kUtiTomo);
  Expect_Args({250, 200, 250, 200, 36});  // CInt 12 + CInt 14 + 10
  Expect_Box("36以上を入力して下さい！", vb::App_Title());
  Enter(L1, "30");
  EXPECT_EQ(Shown(L1), "36");
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
}

TEST_F(LaterBoxCheckTest, InnerFaceDuctRules) {
  const auto bad = [](const char* text) { return testing::Offset_Message{text}; };
  Run_Cases(kUtiTomo, {}, {
      Offset_Entry{"L1 59", {}, L1, "59", {bad("60以上を入力して下さい！")}, {{L1, "60"}}, L1, 0},
      Offset_Entry{"L1 60", {}, L1, "60", {}, {{L1, "60"}}, -1, 0},
      Offset_Entry{"W1 29.9", {}, W1, "29.9", {bad("30以上を入力して下さい！")}, {{W1, "250"}}, W1, 0},
      Offset_Entry{"letters", {}, H1, "ab", {bad("30以上を入力して下さい！")}, {{H1, "200"}}, H1, 0},
      Offset_Entry{"W1 400", {}, W1, "400", {}, {{H1, ""}, {L1, ""}}, -1, 0},
  });
  EXPECT_EQ(Arg(2), 400);  // W2 follows W1
}

}  // namespace
}  // namespace later_box_checks_test
}  // namespace mrx6
