#include "mrx6/checks/site_fittings/site_fittings_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/offset_check_fixture.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/figures/site_fittings/shaped_figures.h"
#include "mrx6/figures/site_fittings/store_figures.h"
#include "mrx6/program/shape_rows_fixture.h"

namespace mrx6 {
namespace site_fittings_check_test {
namespace {

using namespace Sym;
using testing::Offset_Boxes;

constexpr const char* kBox = "勾配ﾎﾞｯｸｽ";
constexpr const char* kPlateFG = "勾配閉止板_FG";
constexpr const char* kPlateKyo = "勾配閉止板_共板";
constexpr const char* kHoodR = "ﾌｰﾄﾞR";
constexpr const char* kHoodK = "ﾌｰﾄﾞ角";
constexpr const char* kCapRound = "陣笠_丸";
constexpr const char* kCapSquare = "陣笠_角";
constexpr const char* kSilencer = "消音短管";
constexpr const char* kDuct = "変形短管";
constexpr const char* kS90 = "S90";
constexpr const char* k90R = "90°S管_R";
constexpr const char* k90Inner = "90°S管_内角";
constexpr const char* k90Both = "90°S管_両角";
constexpr const char* kUBox = "変形ﾎﾞｯｸｽ_U";
constexpr const char* kLBox = "変形ﾎﾞｯｸｽ_L";

// The sizes the figures that name theirs take, in their parameter order.
const std::map<std::string, std::vector<int16_t>> kNamed = {
    {kDuct, {W1, H1, L1, F1, C1, C2, C3, C4, W2, R1, R2}},
    {kSilencer, {W1, H1, L1, L2, L3, S1}},
    {kUBox, {W1, H1, F1, F2, F3, F4, C1, C2, C3, L1, R1, R2}},
    {kLBox, {W1, H1, F1, F2, C1, C2, L1, R1, R2}},
    {kBox, {W1, L1, L2, C1, H1}},
    {kPlateFG, {W1, H1, H2}},
    {kPlateKyo, {W1, H1, H2}},
    {kHoodR, {W1, H1, L1, R1, C1, C2, C3, C4, F1, F2}},
    {kHoodK, {W1, H1, L1, R1, C1, C2, C3, C4, F1, F2}},
    {kCapRound, {W1, H1, L1, S1}},
    {kCapSquare, {W1, H1, L1, S1}},
};

constexpr const char* k30 = "30以上を入力して下さい！";
constexpr const char* kMinus = "ﾏｲﾅｽ値の入力はできません！";

// The sizes each figure receives, in its argument order.
enum Hood { hW1, hH1, hL1, hR1, hC1, hC2, hC3, hC4, hF1, hF2 };
enum Duct { dW1, dH1, dL1, dF1, dC1, dC2, dC3, dC4, dW2, dR1, dR2 };
enum S90 { sW1, sH1, sW2, sH2, sW3, sF1, sF2, sL1, sL2, sR1, sR2, sR3, sR4 };
enum UBox { uW1, uH1, uF1, uF2, uF3, uF4, uC1, uC2, uC3, uL1, uR1, uR2 };
enum LBox { lW1, lH1, lF1, lF2, lC1, lC2, lL1, lR1, lR2 };

class SiteFittingCheckTest : public testing::OffsetCheckTest {
 protected:
  SiteFittingCheckTest() : OffsetCheckTest({Register_Site_Fitting_Checks, Register_S90_Checks, Register_U_L_Box_Checks}) {}
  void SetUp() override {
    Input_F_Install();
    OffsetCheckTest::SetUp();
    testing::Program_Shape_Rows();
    FG_Siro[1].FG_W = 0;
    FG_Siro[2].FG_W = 0;
    for (const char* name : {kBox, kPlateFG, kPlateKyo, kHoodR, kHoodK, kCapRound, kCapSquare, kSilencer, kDuct,
                             kS90, k90R, k90Inner, k90Both, kUBox, kLBox}) {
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
  void TearDown() override {
    for (const Figure_Call& call : figures) Invariants(call);
    OffsetCheckTest::TearDown();
  }
  // What holds after every run, whatever was typed: the deformed duct's length is the sum of its parts,
  // the L box's flanges share its width, the U box's outer flange is the rest of W1 beside F1 plus F2.
  static void Invariants(const Figure_Call& call) {
    const std::vector<double>& a = call.sizes;
    if (call.shape == kDuct) {
      EXPECT_DOUBLE_EQ(a[dL1], a[dC1] + a[dC2] + a[dW2] + a[dC3] + a[dC4]);
    } else if (call.shape == kLBox) {
      EXPECT_DOUBLE_EQ(a[lF1] + a[lF2], a[lW1]);
    } else if (call.shape == kUBox) {
      EXPECT_DOUBLE_EQ(a[uF3], a[uW1] - a[uF1] + a[uF2]);
      EXPECT_DOUBLE_EQ(a[uF4], a[uW1] - a[uF1]);
    }
  }
  double Arg(int k) { return Last_Figure().at(static_cast<std::size_t>(k)); }
  void Expect_Args(const std::vector<std::pair<int, double>>& args) {
    for (const auto& [k, v] : args) EXPECT_DOUBLE_EQ(Arg(k), v) << "argument " << k;
  }
  void Expect_Shown(const Offset_Boxes& boxes) {
    for (const auto& [sym, text] : boxes) EXPECT_EQ(Shown(sym), text) << Size_Symbol_Name(sym);
  }
  // A message the next run must show under the program's title.
  void Says(const std::string& text) { dialogs.Answer(vb::vbOK, text, vb::App_Title()); }
  std::size_t Said() { return dialogs.Transcript().size(); }
  // A stored item re-evaluated without a word, as for its last box.
  void Stored_Item(const std::string& shape, const Offset_Boxes& boxes) {
    Shape_Name = shape;
    for (vb::TextBox& box : Input_F->Size) box.Text = "";
    Set_SizeSlots(Entry_Sizes());
    Type(boxes);
    Silent_Run(Box_Index(boxes.back().first));
  }
};

// ---- 勾配ﾎﾞｯｸｽ ---------------------------------------------------------------------------------------------

TEST_F(SiteFittingCheckTest, SlopedBoxFillsItsBoxesFromTheShortSide) {
  Choose(kBox);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{400, 350, 380, 0, 400}));
  Expect_Shown({{W1, ""}, {L1, ""}, {L2, ""}, {C1, ""}, {H1, ""}});
  Enter(L1, "");
  // H1 shows too: the W1 box was filled earlier in the same run.
  Expect_Shown({{W1, "400"}, {L1, "350"}, {L2, "380"}, {C1, "0"}, {H1, "400"}});
  EXPECT_EQ(Next_Size_Index, 99);
  // A new short side moves the long side with it; without a short side the long one is 350.
  Enter(L1, "500");
  Expect_Shown({{L2, "530"}});
  Enter(L1, "0");
  Expect_Shown({{L2, "350"}});
  EXPECT_EQ(Last_Figure(), (std::vector<double>{400, 0, 350, 0, 400}));
}

TEST_F(SiteFittingCheckTest, SlopedBoxBoxes) {
  Run_Cases(kBox, {{W1, "400"}, {L1, "350"}, {L2, "380"}}, {
      {"L2 equal to L1, although the text says at least", {}, L2, "350", {{"350以上を入力して下さい！"}},
       {{L2, "380"}}, L2, 0},
      {"L2 just above L1", {}, L2, "351", {}, {{L2, "351"}}, -1, 0},
      {"L2 below 30", {}, L2, "29", {{k30}}, {{L2, "380"}}, L2, 0},
      {"L2 typed and another box entered stands", {{L2, "20"}}, H1, "400", {}, {{L2, "20"}}, -1, 0},
      {"L1 below 30", {}, L1, "20", {{k30}}, {{L1, "350"}}, L1, 0},
      {"L1 negative", {}, L1, "-5", {{kMinus}}, {{L1, "350"}}, L1, 0},
      {"W1 below 30", {}, W1, "29", {{k30}}, {{W1, "400"}}, W1, 0},
      {"C1 leaves less than 30", {}, C1, "380", {{"370以下を入力して下さい！"}}, {{C1, "0"}}, C1, 0},
      {"C1 at its most", {}, C1, "370", {}, {{C1, "370"}}, -1, 0},
      {"C1 below 30", {}, C1, "29", {{k30}}, {{C1, "0"}}, C1, 0},
      {"C1 tested whichever box is entered", {{C1, "380"}}, H1, "400", {{"370以下を入力して下さい！"}},
       {{C1, "0"}}, C1, 0},
      {"H1 below 30", {}, H1, "29", {{k30}}, {{H1, "400"}}, H1, 0},
  });
  // Narrowing W1 below C1 + 30 shows the C1 message in that run and in every later one.
  Choose(kBox);
  Enter(C1, "300");
  Says("290以下を入力して下さい！");
  Enter(W1, "320");
  Says("290以下を入力して下さい！");
  Enter(H1, "400");
  EXPECT_EQ(Arg(3), 300);  // C1 keeps its old value meanwhile
  EXPECT_EQ(Next_Size_Index, Box_Index(C1));
  Enter(C1, "290");
  EXPECT_EQ(Arg(3), 290);
}

// ---- 勾配閉止板 -------------------------------------------------------------------------------------------

TEST_F(SiteFittingCheckTest, SlopedClosingPlateKeepsItsHighSide30AboveUnlessTyped) {
  for (const char* shape : {kPlateFG, kPlateKyo}) {
    SCOPED_TRACE(shape);
    Choose(shape);
    EXPECT_EQ(Last_Figure(), (std::vector<double>{500, 500, 530}));
    Enter(H1, "");
    Expect_Shown({{W1, "500"}, {H1, "500"}, {H2, "530"}});
    Type({{H2, "700"}});
    Enter(H1, "600");
    Expect_Shown({{H2, "630"}});
    Says(k30);
    Enter(H2, "20");
    Expect_Shown({{H2, "630"}});
    EXPECT_EQ(Next_Size_Index, Box_Index(H2));
    // A high side below the low one is the shop's to choose.
    Enter(H2, "100");
    EXPECT_EQ(Last_Figure(), (std::vector<double>{500, 600, 100}));
    Enter(W1, "450");
    Expect_Shown({{H2, "630"}});
  }
}

// ---- ﾌｰﾄﾞR, ﾌｰﾄﾞ角 --------------------------------------------------------------------------------------------

TEST_F(SiteFittingCheckTest, NewHoodsDrawTheirDerivedProfiles) {
  Choose(kHoodR);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{450, 450, 400, 400, 0, 50, 0, 0, 0, 0}));
  Choose(kHoodK);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{450, 450, 400, 0, 100, 350, 100, 300, 0, 0}));
  for (int sym : {W1, H1, L1, C1, C2, C3, F1, F2}) EXPECT_EQ(Shown(sym), "");
  // Enter in H1 fills W1 and L1; Enter in L1 fills the profile and the seam boxes.
  Enter(H1, "450");
  Expect_Shown({{W1, "450"}, {L1, "400"}, {C1, ""}, {F1, "0"}, {F2, "0"}});
  Enter(L1, "400");
  Expect_Shown({{C1, "100"}, {C2, "350"}, {C3, "100"}});
  Choose(kHoodR);
  Enter(H1, "450");
  Enter(L1, "400");
  Expect_Shown({{R1, "400"}, {C2, "50"}});
}

TEST_F(SiteFittingCheckTest, RadiusedHoodBoxes) {
  Run_Cases(kHoodR, {{W1, "450"}, {H1, "450"}, {L1, "400"}}, {
      {"R1 above the smaller of W1 and L1", {}, R1, "500", {{"400以下を入力してください！"}}, {{R1, "400"}}, R1, 0},
      {"R1 has no lower bound", {}, R1, "-20", {}, {{R1, "-20"}}, -1, 0},
      {"R1 follows a new L1", {{R1, "100"}}, L1, "300", {}, {{R1, "300"}}, -1, 0},
      {"C2 above twice W1", {}, C2, "901", {{"C1が大きすぎます！"}}, {{C2, "50"}}, C2, 0},
      {"C2 at twice W1", {}, C2, "900", {}, {{C2, "900"}}, -1, 0},
      {"C2 negative", {}, C2, "-1", {{kMinus}}, {{C2, "50"}}, C2, 0},
      {"C2 follows R1", {{C2, "700"}}, R1, "300", {}, {{C2, "150"}}, -1, 0},
      {"L1 between 0 and 30", {}, L1, "10", {{k30}}, {{L1, "400"}}, L1, 0},
      {"L1 negative", {}, L1, "-5", {{kMinus}}, {{L1, "400"}}, L1, 0},
      {"W1 below 30", {}, W1, "29", {{k30}}, {{W1, "450"}}, W1, 0},
      {"F2 other than 0 or 1 with a seam", {{F1, "15"}, {F2, "2"}}, H1, "450", {{"0か1しか入力できません！"}},
       {{F2, "1"}}, F2, 0},
      {"F2 without a seam is 0", {{F1, "0"}, {F2, "5"}}, H1, "450", {}, {{F2, "0"}}, -1, 0},
  });
  Expect_Args({{hF1, 0}, {hF2, 0}});
  // R1 500 is refused and becomes the limit; the profile follows it.
  Choose(kHoodR);
  Type({{W1, "450"}, {H1, "450"}, {L1, "400"}});
  Says("400以下を入力してください！");
  Enter(R1, "500");
  Expect_Args({{hR1, 400}, {hC1, 0}, {hC2, 50}, {hC3, 0}, {hC4, 0}});
}

TEST_F(SiteFittingCheckTest, RadiusedHoodKeepsAnOverlongRunOutOfStoredItemsQuietly) {
  Choose(kHoodR);
  const std::size_t said = Said();
  Stored_Item(kHoodR, {{W1, "450"}, {H1, "450"}, {L1, "400"}, {R1, "400"}, {F1, "0"}, {F2, "7"}, {C2, "901"}});
  EXPECT_EQ(Said(), said);
  EXPECT_EQ(Next_Size_Index, Box_Index(C2));
  // C2 keeps the value it had; a silent run keeps any F2, whatever F1 is.
  Expect_Args({{hC2, 50}, {hF2, 7}});
}

TEST_F(SiteFittingCheckTest, SquareHoodBoxes) {
  struct Band {
    const char* l1;
    double c1;
  };
  for (const Band& b : {Band{"50", 0}, Band{"150", 50}, Band{"151", 100}}) {
    SCOPED_TRACE(b.l1);
    Choose(kHoodK);
    Type({{C1, "70"}});
    Enter(L1, b.l1);
    EXPECT_EQ(Arg(hC1), b.c1);
    EXPECT_EQ(Arg(hC4), std::stod(b.l1) - b.c1);
  }
  Run_Cases(kHoodK, {{W1, "450"}, {H1, "450"}, {L1, "400"}}, {
      {"C1 above L1", {}, C1, "401", {{"400以下を入力してください！"}}, {{C1, "100"}}, C1, 0},
      {"C1 between 0 and 30", {}, C1, "20", {{k30}}, {{C1, "100"}}, C1, 0},
      {"C1 negative", {}, C1, "-1", {{kMinus}}, {{C1, "100"}}, C1, 0},
      {"C1 equal to L1: the slope takes the whole width", {{C2, "350"}, {C3, "100"}}, C1, "400", {},
       {{C2, "450"}, {C3, "0"}}, -1, 0},
      {"C2 below 20", {}, C2, "0", {{"20以上を入力して下さい！"}}, {{C2, "350"}}, C2, 0},
      {"C2 above twice W1", {}, C2, "901", {{"900以下を入力してください！"}}, {{C2, "350"}}, C2, 0},
      {"C2 of 0 in another run drops C1", {{C2, "0"}, {C1, "100"}}, H1, "450", {}, {{C1, "0"}}, -1, 0},
      {"C3 negative", {}, C3, "-1", {{kMinus}}, {{C3, "100"}}, C3, 0},
      {"C3 above twice W1", {}, C3, "901", {{"900以下を入力してください！"}}, {{C3, "100"}}, C3, 0},
      {"C3 follows C2", {{C3, "10"}}, C2, "300", {}, {{C3, "150"}}, -1, 0},
      {"C2 past W1 leaves no far edge", {{C3, "10"}}, C2, "600", {}, {{C3, "0"}}, -1, 0},
  });
  // A C2 of 0 left in its box makes the slope vertical: no C1, the whole projection is C4.
  Choose(kHoodK);
  Type({{W1, "450"}, {L1, "400"}, {C1, "100"}, {C2, "0"}, {C3, "450"}});
  Enter(H1, "450");
  Expect_Args({{hC1, 0}, {hC2, 0}, {hC3, 450}, {hC4, 400}, {hR1, 0}});
}

// ---- 陣笠 -------------------------------------------------------------------------------------------------

TEST_F(SiteFittingCheckTest, RainCapBoxes) {
  Choose(kCapSquare);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{500, 200, 500, 0}));
  Run_Cases(kCapSquare, {{W1, "600"}}, {
      {"L1 longer than W1 is cut to W1", {}, L1, "700", {{"600以下を入力して下さい！"}}, {{L1, "600"}}, L1, 0},
      {"L1 equal to W1", {}, L1, "600", {}, {{L1, "600"}}, -1, 0},
      {"L1 below 20", {{L1, "550"}}, L1, "19", {{"20以上を入力して下さい！"}}, {{L1, "500"}}, L1, 0},
      {"S1 0: no band", {}, S1, "0", {}, {{S1, "0"}}, -1, 0},
      {"S1 negative", {}, S1, "-5", {{kMinus}}, {{S1, "0"}}, S1, 0},
      {"W1 below 30", {}, W1, "29", {{k30}}, {{W1, "500"}}, W1, 0},
      {"an empty L1 follows W1", {}, H1, "200", {}, {{L1, "600"}, {S1, "0"}}, -1, 0},
  });
  // A narrower W1 cuts a typed L1 in the same run, although the L1 box was not the one entered.
  Choose(kCapSquare);
  Type({{L1, "500"}});
  Enter(W1, "500");
  Says("400以下を入力して下さい！");
  Enter(W1, "400");
  Expect_Shown({{L1, "400"}});
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
  EXPECT_EQ(Last_Figure(), (std::vector<double>{400, 200, 400, 0}));
  // The round cap after a square one with a band: no second side, no band.
  Enter(S1, "50");
  EXPECT_EQ(Arg(3), 50);
  Choose(kCapRound);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{500, 200, 0, 0}));
  Says(k30);
  Enter(W1, "29");
  EXPECT_EQ(Shown(W1), "500");
  Enter(W1, "300");
  Expect_Shown({{H1, "200"}});
  EXPECT_EQ(Last_Figure(), (std::vector<double>{300, 200, 0, 0}));
  // A stored square cap keeps an L1 beyond W1 and sizes below the minimums, without a word.
  const std::size_t said = Said();
  Choose(kCapSquare);
  Stored_Item(kCapSquare, {{W1, "10"}, {L1, "900"}, {H1, "5"}, {S1, "-3"}});
  EXPECT_EQ(Said(), said);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{10, 5, 900, -3}));
}

// ---- 消音短管 ----------------------------------------------------------------------------------------------

// L1 holds both end lengths and 30 of lining between them, the ends as this run reads them: an end typed
// after L1 gives L1 what it needs, with L1's message.
TEST_F(SiteFittingCheckTest, SilencerDuctTestsItsLengthAgainstTheEndsOfTheSameRun) {
  Choose(kSilencer);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{600, 400, 1000, 50, 50, 25}));
  Enter(H1, "");
  Expect_Shown({{W1, "600"}, {H1, "400"}, {L1, "1000"}, {L2, "50"}, {L3, "50"}});
  Type({{L2, "200"}, {L3, "100"}});
  Enter(W1, "600");
  Says("330以上を入力して下さい！");
  Enter(L1, "329");
  Expect_Shown({{L1, "330"}});
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
  EXPECT_EQ(Last_Figure(), (std::vector<double>{600, 400, 330, 200, 100, 25}));
  Next_Size_Index = 99;
  Enter(L1, "330");
  EXPECT_EQ(Next_Size_Index, 99);
  // A longer end is weighed in the run that reads it, whichever box is entered.
  Type({{L2, "300"}});
  Says("430以上を入力して下さい！");
  Enter(L1, "330");
  Expect_Shown({{L1, "430"}});
  EXPECT_EQ(Arg(2), 430);
  Says("530以上を入力して下さい！");
  Enter(L3, "200");
  Expect_Shown({{L1, "530"}, {L3, "200"}});
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
  EXPECT_EQ(Last_Figure(), (std::vector<double>{600, 400, 530, 300, 200, 25}));
}

TEST_F(SiteFittingCheckTest, SilencerDuctEndsTakeTheirJointsAndTheLiningOfTheForm) {
  FG_Siro[1].FG_W = 35;
  FG_Siro[2].FG_W = 40.5;  // a whole number, halves to even: 40
  Run_Cases(kSilencer, {}, {
      {"L2 below the joint of end 1", {}, L2, "34", {{"35以上を入力して下さい！"}}, {{L2, "50"}}, L2, 0},
      {"L2 at the joint", {}, L2, "35", {}, {{L2, "35"}}, -1, 0},
      {"L3 below the joint of end 2", {}, L3, "39", {{"40以上を入力して下さい！"}}, {{L3, "50"}}, L3, 0},
      {"W1 below 30", {}, W1, "29", {{k30}}, {{W1, "600"}}, W1, 0},
  });
  // A joint above 50: the refused end becomes 50 and is refused again on every Enter.
  FG_Siro[1].FG_W = 60;
  Choose(kSilencer);
  Says("60以上を入力して下さい！");
  Enter(L2, "55");
  Expect_Shown({{L2, "50"}});
  Says("60以上を入力して下さい！");
  Enter(H1, "400");
  // The lining option, chosen on the form, reaches the next run.
  auto& form = *Input_F_E;
  Says("60以上を入力して下さい！");
  form.OB_Uchibari[1].Value = true;
  EXPECT_EQ(Uchibari_Atsu, 50);
  Enter(L2, "60");
  EXPECT_EQ(Arg(5), 50);
}

// ---- 変形短管 ----------------------------------------------------------------------------------------------

TEST_F(SiteFittingCheckTest, NewDeformedDuct) {
  Choose(kDuct);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{350, 600, 700, 100, 200, 100, 100, 200, 100, 0, 0}));
  Expect_Shown({{R1, "0"}, {R2, "0"}, {W1, ""}, {C1, ""}, {C4, ""}, {F1, ""}});
  Enter(F1, "100");
  Expect_Shown({{C1, "200"}, {C2, "100"}, {W2, "100"}, {C3, "100"}, {C4, "200"}});
}

TEST_F(SiteFittingCheckTest, DeformedDuctBoxes) {
  FG_Siro[1].FG_W = 30;
  FG_Siro[2].FG_W = 25;
  Run_Cases(kDuct, {{F1, "100"}}, {
      {"a radius beside no offset is at most the seam and the straight",
       {{C1, "150"}, {C2, "0"}}, R1, "120", {{"100以下を入力して下さい！"}}, {{R1, "100"}}, R1, 0},
      {"a negative radius beside no offset", {{C1, "150"}, {C2, "0"}}, R1, "-10", {}, {{R1, "-10"}}, -1, 0},
      {"an offset squares the corner", {{C3, "50"}}, R2, "80", {}, {{R2, "0"}}, -1, 0},
      {"the far radius", {{C3, "0"}, {C4, "250"}}, R2, "300", {{"100以下を入力して下さい！"}}, {{R2, "100"}}, R2, 0},
      {"C1 below the joint of end 1", {}, C1, "20", {{"30以上を入力して下さい！"}}, {{C1, "200"}}, C1, 0},
      {"C1 at the joint", {}, C1, "30", {}, {{C1, "30"}}, -1, 0},
      {"C1 of 0 beside an offset", {}, C1, "0", {}, {{C1, "0"}}, -1, 0},
      {"a negative C1", {}, C1, "-5", {}, {{C1, "-5"}}, -1, 0},
      {"C4 below the joint of end 2", {}, C4, "24", {{"25以上を入力して下さい！"}}, {{C4, "200"}}, C4, 0},
      {"a negative C2", {}, C2, "-1", {{"0以上を入力して下さい！"}}, {{C2, "100"}}, C2, 0},
      {"both C1 and C2 of 0", {{C1, "0"}}, C2, "0", {{"C1=0の時は30以上を入力して下さい！"}}, {{C2, "100"}}, C2, 0},
      {"a negative W2", {}, W2, "-1", {{"0以上を入力して下さい！"}}, {{W2, "100"}}, W2, 0},
      {"F1 below 10", {}, F1, "9", {{"10以上を入力して下さい！"}}, {{F1, "150"}}, F1, 0},
  });
  // C1 of 0 after a run that left C2 at 0 names the joint and 10 more.
  Choose(kDuct);
  Enter(C2, "0");
  EXPECT_EQ(Arg(dC2), 0);
  Says("C2=0の時は40以上を入力して下さい！");
  Enter(C1, "0");
  Expect_Shown({{C1, "200"}});
  Expect_Args({{dC1, 200}, {dC2, 0}, {dL1, 600}});
  // The same on the far side: C4 of 0 after C3 of 0 in the same run.
  Type({{C3, "0"}});
  Says("C3=0の時は35以上を入力して下さい！");
  Enter(C4, "0");
  Expect_Args({{dC3, 0}, {dC4, 200}});
  // C3 of 0 after a run that left C4 at 0 (taken while C3 was 100).
  Type({{C3, "100"}});
  Enter(C4, "0");
  EXPECT_EQ(Arg(dC4), 0);
  Says("C4=0の時は 30以上を入力して下さい！");
  Enter(C3, "0");
  EXPECT_EQ(Next_Size_Index, Box_Index(C3));
  Expect_Args({{dC3, 100}, {dC4, 0}});
}

TEST_F(SiteFittingCheckTest, DeformedDuctPutsBothZeroPartsRightInStoredItems) {
  Choose(kDuct);
  const std::size_t said = Said();
  Stored_Item(kDuct, {{W1, "10"}, {H1, "5"}, {F1, "1"}, {C1, "0"}, {C2, "0"}, {W2, "-7"}, {C3, "0"}, {C4, "0"},
                      {R1, "999"}, {R2, "999"}});
  EXPECT_EQ(Said(), said);
  // C1 sees the C2 of the run before (100) and stands; C2 is put right, and its offset squares R1. C3
  // sees the C4 of the run before (200) and stands; C4 is put right. The far side has no offset, and the
  // silent run lets its radius through.
  EXPECT_EQ(Last_Figure(), (std::vector<double>{10, 5, 293, 1, 0, 100, 0, 200, -7, 0, 999}));
}

// ---- S90, 90°S管 --------------------------------------------------------------------------------------------

TEST_F(SiteFittingCheckTest, NewS90AndItsWidth) {
  Choose(kS90);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{250, 200, 250, 200, 250, 125, 125, 700, 450, 125, 375, 125, 375}));
  Enter(W1, "400");
  EXPECT_EQ(Last_Figure(), (std::vector<double>{400, 200, 400, 200, 400, 200, 200, 1000, 600, 200, 600, 200, 600}));
  Expect_Shown({{H1, "200"}, {H2, "200"}, {W2, ""}, {W3, ""}, {F1, ""}, {L1, ""}, {R1, ""}});
  EXPECT_EQ(dialogs.Transcript().size(), 0u);
  // Enter in H1 fills W1 and W2, and H2 follows H1.
  Type({{H2, "300"}});
  Enter(H1, "250");
  Expect_Shown({{W1, "400"}, {W2, "400"}, {H2, "250"}});
}

TEST_F(SiteFittingCheckTest, S90CrossPieceDefaultsToTheMeanOfTheLegs) {
  struct Row {
    const char* w1;
    const char* w2;
    const char* w3;
  };
  for (const Row& r : {Row{"400", "500", "450"}, Row{"400", "455", "430"}, Row{"455", "455", "455"}}) {
    SCOPED_TRACE(r.w3);
    Choose(kS90);
    Type({{W1, r.w1}, {W3, "999"}});
    Enter(W2, r.w2);
    Expect_Shown({{W3, r.w3}});
  }
  Run_Cases(kS90, {}, {
      {"W3 below 30 in its own box", {}, W3, "20", {{k30}}, {{W3, "250"}}, W3, 0},
      {"W3 of 20 left while another box is entered", {{W3, "20"}}, H1, "200", {}, {{W3, "20"}}, -1, 0},
      {"W2 below 30 takes W1", {}, W2, "29", {{k30}}, {{W2, "250"}}, W2, 0},
      {"H2 below 30 takes H1", {}, H2, "29", {{k30}}, {{H2, "200"}}, H2, 0},
      {"F1 below 20", {}, F1, "19", {{"20以上を入力して下さい！"}}, {{F1, "125"}}, F1, 0},
      {"L1 below W2 + 40", {}, L1, "289", {{"290以上を入力して下さい！"}}, {{L1, "700"}}, L1, 0},
      {"L1 at W2 + 40", {}, L1, "290", {}, {{L1, "290"}}, -1, 0},
      {"R1 below 10", {}, R1, "5", {{"R1は10以上を入力して下さい！"}}, {{R1, "125"}}, R1, 0},
      {"R1 above its most", {}, R1, "126", {{"125以下を入力して下さい！"}}, {{R1, "125"}}, R1, 0},
      {"R1 at its most", {}, R1, "125", {}, {{R1, "125"}}, -1, 0},
      {"R2 above its most", {}, R2, "376", {{"375以下を入力して下さい！"}}, {{R2, "375"}}, R2, 0},
      {"R2 below 10", {}, R2, "9", {{"R2は10以上を入力して下さい！"}}, {{R2, "375"}}, R2, 0},
      {"R3 above its most", {}, R3, "126", {{"125以下を入力して下さい！"}}, {{R3, "125"}}, R3, 0},
      {"R4 below 10", {}, R4, "9", {{"R4は10以上を入力して下さい！"}}, {{R4, "375"}}, R4, 0},
      {"F1 resets the radii", {{R1, "50"}, {R2, "60"}}, F1, "100", {}, {{R1, "100"}, {R2, "350"}}, -1, 0},
      {"a shorter run refuses a radius already typed", {{R1, "125"}, {L1, "700"}}, W2, "600",
       {{"80以下を入力して下さい！"}}, {{R1, "80"}}, R1, 0},
  });
}

// Side A's arcs, bend 1's outer one and bend 2's inner one, must leave the middle run between them, on a
// rising plate warped along the outer sides and on a level one alike (whose side A has no edge for a
// straight below 0). On L1 400 (run 150) with R1 50, an R2 of 375 swings 375 - 50 - 250 = 75 past its
// leg into the run, which leaves R3 at most 150 - 50 - 75 = 25; an R2 beside its leg keeps R3's own
// most, min(F2 125, 150 - 50) = 100, and R4's, 250 + 100.
TEST_F(SiteFittingCheckTest, S90RisingPlateKeepsTheOuterArcsApart) {
  const Offset_Boxes sizes = {{L1, "400"}, {R1, "50"}, {R3, "100"}};
  Run_Cases(kS90, sizes, {
      {"rising, R2 swinging into the run", {{H2, "300"}}, R2, "375", {{"25以下を入力して下さい！"}}, {{R3, "25"}},
       R3, 0},
      {"rising, R2 beside its leg", {{H2, "300"}}, R2, "300", {}, {{R3, "100"}}, -1, 0},
      {"level, R2 swinging into the run", {}, R2, "375", {{"25以下を入力して下さい！"}}, {{R3, "25"}}, R3, 0},
      {"level, R2 beside its leg", {}, R2, "300", {}, {{R3, "100"}}, -1, 0},
      // R4 then swings no further than R3 leaves: at most 250 + 25, the middle run keeping
      // 150 - 50 - 25 - 75 = 0 between the arcs.
      {"rising, R4 past what R3 leaves", {{H2, "300"}, {R3, "25"}, {R2, "375"}}, R4, "300",
       {{"275以下を入力して下さい！"}}, {{R4, "275"}}, R4, 0},
  });
}

TEST_F(SiteFittingCheckTest, S90RadiiFollowTheirBendsWhenDerived) {
  struct Row {
    const char* name;
    Offset_Boxes typed;
    int entered;
    const char* text;
  };
  const Row rows[] = {
      {"new", {}, W1, "250"},
      {"narrow cross piece", {{W2, "500"}}, W3, "300"},
      {"long run", {}, L1, "2000"},
      {"wide first leg", {{W2, "300"}}, W1, "700"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Choose(kS90);
    Type(r.typed);
    Enter(r.entered, r.text);
    EXPECT_DOUBLE_EQ(Arg(sR2), std::min(Arg(sW1), Arg(sW3)) + Arg(sR1));
    EXPECT_DOUBLE_EQ(Arg(sR4), std::min(Arg(sW2), Arg(sW3)) + Arg(sR3));
    EXPECT_DOUBLE_EQ(Arg(sL2), Arg(sL1) - Arg(sW2));
  }
}

TEST_F(SiteFittingCheckTest, NinetyDegreeSPipesTakeTheirUnboxedSizesAsS90Does) {
  Choose(kS90);
  Enter(W1, "400");
  const std::vector<double> s90 = Last_Figure();
  for (const char* shape : {k90R, k90Inner, k90Both}) {
    SCOPED_TRACE(shape);
    Choose(shape);
    EXPECT_EQ(Last_Figure(), (std::vector<double>{250, 200, 250, 200, 250, 125, 125, 700, 450, 125, 375, 125, 375}));
    const std::size_t said = Said();
    Enter(W1, "400");
    EXPECT_EQ(Said(), said);
    EXPECT_EQ(Last_Figure(), s90);
    EXPECT_EQ(std::string(Input_F->Size[99].Text), "");
    // The boxes they have: F1 resets R1 as on S90, and R3 keeps its own limit.
    Type({{R1, "100"}});
    Enter(F1, "150");
    Expect_Shown({{R1, "150"}});
    // R3's most: the smaller of F2 (200) and what R1 leaves of the run (600 - 150).
    Says("200以下を入力して下さい！");
    Enter(R3, "201");
    Expect_Shown({{R3, "200"}});
    Expect_Args({{sR3, 200}, {sR4, 600}, {sL1, 950}, {sW2, 400}});
    // Their five boxes, every one of them shown: the S has no S1 or S2 of its own.
    Enter(H1, "200");
    EXPECT_EQ(Size_Last, 4);
    for (int16_t i = 0; i <= Size_Last; ++i) EXPECT_TRUE(Input_F->Size[i].Visible) << i;
    EXPECT_EQ(Last_Figure().size(), 13u);
  }
}

// ---- 変形ﾎﾞｯｸｽ_U, 変形ﾎﾞｯｸｽ_L --------------------------------------------------------------------------------

TEST_F(SiteFittingCheckTest, UBoxBoxes) {
  Choose(kUBox);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{600, 400, 250, 250, 600, 350, 400, 300, 400, 1100, 0, 0}));
  for (int sym : {W1, H1, C1, C2, C3, F1, F2, R1, R2}) EXPECT_EQ(Shown(sym), "");
  Run_Cases(kUBox, {}, {
      {"R1 at its most", {}, R1, "550", {}, {{R1, "550"}}, -1, 0},
      {"R1 above its most", {}, R1, "551", {{"550以下を入力して下さい！"}}, {{R1, "550"}}, R1, 0},
      {"R2 above its most", {}, R2, "551", {{"550以下を入力して下さい！"}}, {{R2, "550"}}, R2, 0},
      {"a negative radius", {}, R1, "-5", {{"0以上を入力して下さい！"}}, {{R1, "0"}}, R1, 0},
      {"F1 of a narrow box", {{W1, "150"}}, F1, "145", {{"140以下を入力して下さい！"}}, {{F1, "50"}}, F1, 0},
      {"F1 below 10", {}, F1, "5", {{"10以上を入力して下さい！"}}, {{F1, "250"}}, F1, 0},
      {"a new W1 tests the flanges", {{F2, "300"}}, W1, "300", {{"290以下を入力して下さい！"}}, {{F2, "200"}}, F2,
       0},
      {"C3 below 30", {}, C3, "29", {{k30}}, {{C3, "400"}}, C3, 0},
      {"Enter in C3 fills the flanges", {}, C3, "400", {}, {{F1, "250"}, {F2, "250"}, {C2, "300"}}, -1, 0},
      {"Enter in F2 writes the radii", {}, F2, "100", {}, {{R1, "0"}, {R2, "0"}}, -1, 0},
  });
  struct Band {
    const char* w1;
    double f;
  };
  for (const Band& b : {Band{"45", 35}, Band{"50", 10}, Band{"100", 0}, Band{"150", 50}, Band{"399", 200},
                        Band{"400", 250}}) {
    SCOPED_TRACE(b.w1);
    Choose(kUBox);
    Enter(W1, b.w1);
    Expect_Args({{uF1, b.f}, {uF2, b.f}});
  }
  // Radii start from 0 on every run: an emptied box gives 0 again.
  Choose(kUBox);
  Enter(R1, "100");
  Box_Clear(R1);
  Enter(H1, "400");
  EXPECT_EQ(Arg(uR1), 0);
}

TEST_F(SiteFittingCheckTest, LBoxFlangesShareItsWidth) {
  Choose(kLBox);
  EXPECT_EQ(Last_Figure(), (std::vector<double>{600, 400, 300, 300, 300, 400, 700, 0, 0}));
  Run_Cases(kLBox, {{W1, "600"}}, {
      {"F2 fixes F1", {}, F2, "200", {}, {{F1, "400"}}, -1, 0},
      {"F2 above W1 - 10", {}, F2, "595", {{"590以下を入力して下さい！"}}, {{F2, "300"}}, F2, 0},
      {"F2 below 10", {}, F2, "5", {{"10以上を入力して下さい！"}}, {{F2, "300"}}, F2, 0},
      {"F1 fixes F2", {{F2, "200"}, {F1, "400"}}, F1, "250", {}, {{F2, "350"}}, -1, 0},
      {"F1 above W1 - 10", {{F2, "200"}, {F1, "400"}}, F1, "591", {{"590以下を入力して下さい！"}}, {{F1, "300"}},
       F1, 0},
      {"a new W1 keeps F2", {{F2, "200"}}, W1, "800", {}, {{F2, "200"}, {F1, "600"}}, -1, 0},
      {"R1 above the smaller of F1 and C2", {}, R1, "301", {{"300以下を入力して下さい！"}}, {{R1, "300"}}, R1, 0},
      {"C1 below 30", {}, C1, "29", {{k30}}, {{C1, "300"}}, C1, 0},
      {"Enter in C1 fills the sides", {}, C1, "300", {}, {{W1, "600"}, {H1, "400"}, {C2, "400"}}, -1, 0},
      {"Enter in C2 fills the flanges", {}, C2, "400", {}, {{F2, "300"}, {F1, "300"}}, -1, 0},
  });
  Choose(kLBox);
  Says("590以下を入力して下さい！");
  Enter(F2, "595");
  Expect_Args({{lF2, 300}, {lF1, 300}});
  Choose(kLBox);
  Enter(W1, "601");
  Expect_Args({{lF2, 300}, {lF1, 301}});
  // The upper limit keeps a stored item's flanges in its width too, without a word.
  const std::size_t said = Said();
  Stored_Item(kLBox, {{W1, "600"}, {H1, "400"}, {C1, "300"}, {C2, "400"}, {F2, "700"}, {F1, "5"}});
  EXPECT_EQ(Said(), said);
  Expect_Args({{lF1, 5}, {lF2, 595}});
  Stored_Item(kLBox, {{W1, "600"}, {H1, "400"}, {C1, "300"}, {C2, "400"}, {F1, "5"}, {F2, "700"}});
  Expect_Args({{lF2, 300}, {lF1, 300}});
}

// ---- every shape --------------------------------------------------------------------------------------------

TEST_F(SiteFittingCheckTest, StoredItemsOutsideEveryLimitAreReevaluatedWithoutAWord) {
  for (const char* shape : {kBox, kPlateFG, kPlateKyo, kHoodR, kHoodK, kCapRound, kCapSquare, kSilencer, kDuct,
                            kS90, k90R, k90Inner, k90Both, kUBox, kLBox}) {
    for (const char* text : {"-5", "0", "1e6", "abc"}) {
      SCOPED_TRACE(std::string(shape) + " " + text);
      Choose(shape);
      const std::size_t said = Said();
      const std::size_t drawn = figures.size();
      Shape_Name = shape;
      for (vb::TextBox& box : Input_F->Size) box.Text = "";
      Set_SizeSlots(Entry_Sizes());
      for (int16_t k = 0; k < 14; ++k) Input_F->Size[k].Text = text;
      Silent_Run(3);
      EXPECT_EQ(Said(), said);
      EXPECT_EQ(figures.size(), drawn + 1);
    }
  }
}

// ---- the stored sizes ----------------------------------------------------------------------------------

TEST_F(SiteFittingCheckTest, FiguresStoreEachSizeInTheSlotOfItsSymbol) {
  Register_Site_Fitting_Figures();
  Register_S90_Sketch();
  Register_U_L_Box_Sketches();
  Choose(kBox);
  EXPECT_EQ(Entry_Sizes()[H1], 400);
  EXPECT_EQ(Entry_Sizes()[L2], 380);
  Choose(kPlateKyo);
  EXPECT_EQ(Entry_Sizes()[H2], 530);
  Choose(kHoodK);
  EXPECT_EQ(Entry_Sizes()[C4], 300);
  EXPECT_EQ(Entry_Sizes()[L1], 400);
  Choose(kCapSquare);
  EXPECT_EQ(Entry_Sizes()[L1], 500);
  // The silencer duct's lined middle beside its two ends, and the lining in the S1 slot.
  Choose(kSilencer);
  EXPECT_EQ(Entry_Sizes()[L4], 900);  // L1 1000 - L2 50 - L3 50
  EXPECT_EQ(Entry_Sizes()[S1], 25);
  Choose(kDuct);
  EXPECT_EQ(Entry_Sizes()[W2], 100);
  EXPECT_EQ(Entry_Sizes()[L1], 700);
  Choose(k90R);
  Enter(W1, "400");
  EXPECT_EQ(Entry_Sizes()[W3], 400);
  EXPECT_EQ(Entry_Sizes()[L2], 600);
  EXPECT_EQ(Entry_Sizes()[R4], 600);
  Choose(kUBox);
  EXPECT_EQ(Entry_Sizes()[F3], 600);
  EXPECT_EQ(Entry_Sizes()[C3], 400);
  Choose(kLBox);
  EXPECT_EQ(Entry_Sizes()[L1], 700);
  EXPECT_EQ(Entry_Sizes()[F2], 300);
}

}  // namespace
}  // namespace site_fittings_check_test
}  // namespace mrx6
