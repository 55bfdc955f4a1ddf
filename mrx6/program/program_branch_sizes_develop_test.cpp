// Branch items and Y pipes whose sizes the check lets through develop: on a new installation with the
// shop's first specification and job, each case's sizes are typed into the entry form box by box (a click
// into the box, the size, Enter), the piece is completed and registered, and its plates are developed for
// their plasma area. A size the check refuses is refused with its bound; whatever it leaves develops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/db/recordset.h"
#include "platform/files/text_file.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace branch_sizes_develop_test {
namespace {

namespace fs = std::filesystem;

using Typed = std::vector<std::pair<std::string, std::string>>;

class Shop_Answers : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    said.push_back(title + ": " + prompt);
    if (title == "展開エラー") undeveloped.push_back(prompt);
    switch (buttons & 7) {
      case vb::vbYesNo:
      case vb::vbYesNoCancel: return vb::vbYes;
      case vb::vbRetryCancel: return vb::vbCancel;
      default: return vb::vbOK;
    }
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> said, undeveloped;
};

class BranchSizesDevelopTest : public testing::FreshCADLinkTest {
 protected:
  void SetUp() override {
    ::setenv("HELMCAM_LANG", "ja", 1);
    FreshCADLinkTest::SetUp();
    First_Specification();
    First_Job();
  }
  void TearDown() override {
    Silent_Check = 0;
    FreshCADLinkTest::TearDown();
    ::unsetenv("HELMCAM_LANG");
    std::error_code ec;
    if (!HasFailure()) fs::remove_all(home, ec);
  }

  static int16_t Box_Of(const std::string& symbol) {
    for (int16_t i = 0; i <= 25; ++i)
      if (Input_F_E->Size[i].Visible && Input_F_E->LabelN[i].Caption.get() == symbol) return i;
    return -1;
  }

  // The shape chosen (turned up or down by the elbow's direction when one is given, to the side given), its
  // proposals taken (Enter in each box), then each size typed after a click.
  void Typed_Sizes(const std::string& shape, const Typed& typed, const std::string& direction = "",
                   const std::string& side = "") {
    Input_F_Entry& f = *Input_F_E;
    Shape_Name = shape;
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    if (!direction.empty()) f.CBox_R_Muki.UserSelect(direction);
    if (!side.empty()) f.OB_Muki[side == "右" ? 0 : 1].UserClick();
    Sizes_Typed({});
    for (const auto& [symbol, text] : typed) {
      const int16_t i = Box_Of(symbol);
      ASSERT_GE(i, 0) << symbol;
      f.Size[i].UserClick();
      f.Size[i].Type(text + "\r");
    }
  }

  // The sizes as the form shows them.
  static std::string Shown() {
    std::string out;
    for (int16_t i = 0; i <= 25; ++i)
      if (Input_F_E->Size[i].Visible)
        out += Input_F_E->LabelN[i].Caption.get() + " " + Input_F_E->Size[i].Text.get() + ", ";
    return out;
  }

  // The piece completed and registered: whether it was stored, and the development's refusals.
  bool Registered() { return Completed_With_Joints() && Registered_As_Completed(); }
  // The piece completed and its joints chosen, as registration begins.
  static bool Completed_With_Joints() {
    Input_F_Entry& f = *Input_F_E;
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    if (Figure_Ready != -1) return false;
    for (int16_t end = 0; end < 4; ++end) {
      vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
      if (joint.Visible && joint.Enabled && joint.Text.get().empty()) joint.UserSelect(std::string_view(Word_TFD));
    }
    return true;
  }
  // Registered and developed: stored, without a development refusal.
  void Expect_Developed() {
    host.undeveloped.clear();
    const std::string shown = Shown();
    EXPECT_TRUE(Registered()) << shown;
    EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();
  }
  // The same for a piece already completed, its joints as they stand.
  void Expect_Developed_As_Completed() {
    host.undeveloped.clear();
    const std::string shown = Shown();
    EXPECT_TRUE(Registered_As_Completed()) << shown;
    EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();
  }
  static bool Registered_As_Completed() {
    Input_F_Entry& f = *Input_F_E;
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    f.CB_Out.UserClick();
    return Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32() > before;
  }

  Shop_Answers host;
};

// Sizes found registered without their plasma area, each with the size its check now refuses, the text
// of the refusal and the size typed again at the bound it states.
struct Refused_Case {
  const char* shape;
  Typed typed;
  std::pair<std::string, std::string> refused;
  const char* said;
  const char* bound;
};

// Leg 1 of ２又_S-S bends each side by two opposite arcs at one angle a, whose radii share Ls / sin a;
// the R1 and R3 boxes hold the smaller of the two. Found: W1 418 ... L1 750 with R3 1166 (F2 = 407 + 92
// - 172 = 327 over Ls = 750 beside W2 172: smaller radius (327² + 750² - 2·172·327) / (4·327) = 425.8,
// a = asin(750 / (172 + 2·425.8)) = 47.1°, Ls / sin a = 1023.6) left the reverse arc -143, which leg 2
// took as its radius: its hopper had an arc too tight for its chord. Likewise L1 500 with R3 742 (F2 = 336
// beside W2 43: 248.5, a = 67.8°, Ls / sin a = 540.0).
TEST_F(BranchSizesDevelopTest, TheSmallerRadiusOfAnSBendStopsAtHalfItsArcs) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const Refused_Case cases[] = {
      {"２又_S-S",
       {{"W1", "418"}, {"H1", "15"}, {"S1", "92"}, {"S2", "326"}, {"W2", "172"}, {"H2", "27"}, {"W3", "1066"},
        {"H3", "112"}, {"F1", "407"}, {"L1", "750"}, {"C1", "0"}, {"C2", "0"}, {"R1", "408"}},
       {"R3", "1166"},
       "R3は､511以下を入力して下さい",
       "511"},
      {"２又_S-S",
       {{"W1", "175"}, {"H1", "128"}, {"S1", "109"}, {"S2", "66"}, {"W2", "43"}, {"H2", "122"}, {"W3", "486"},
        {"H3", "32"}, {"F1", "270"}, {"L1", "500"}, {"C1", "0"}, {"C2", "0"}, {"R1", "231"}},
       {"R3", "742"},
       "R3は､270以下を入力して下さい",
       "270"},
  };
  const Typed leg2[] = {{{"F3", "-224"}, {"F4", "516"}, {"L2", "2124"}, {"C3", "178"}, {"C4", "65"}},
                        {{"F3", "-48"}, {"F4", "372"}, {"L2", "1494"}, {"C3", "194"}, {"C4", "72"}}};
  int n = 0;
  for (const Refused_Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.refused.first + " " + c.refused.second);
    Item_Number("SA", std::to_string(n + 1));
    Typed_Sizes(c.shape, c.typed);
    host.said.clear();
    const int16_t box = Box_Of(c.refused.first);
    Input_F_E->Size[box].UserClick();
    Input_F_E->Size[box].Type(c.refused.second + "\r");
    ASSERT_FALSE(host.said.empty());
    EXPECT_NE(host.said.back().find(c.said), std::string::npos) << host.said.back();
    EXPECT_EQ(Size_Index, box);
    // What the refusal leaves in the box is taken by the next Enter, and so is the bound it states.
    const std::string left = Input_F_E->Size[box].Text.get();
    host.said.clear();
    Input_F_E->Size[box].Type("\r");
    EXPECT_TRUE(host.said.empty()) << left << ": " << (host.said.empty() ? "" : host.said.back());
    host.said.clear();
    Input_F_E->Size[box].UserClick();
    Input_F_E->Size[box].Type(std::string(c.bound) + "\r");
    EXPECT_TRUE(host.said.empty()) << (host.said.empty() ? "" : host.said.back());
    for (const auto& [symbol, text] : leg2[n]) {
      const int16_t i = Box_Of(symbol);
      ASSERT_GE(i, 0) << symbol;
      Input_F_E->Size[i].UserClick();
      Input_F_E->Size[i].Type(text + "\r");
    }
    Expect_Developed();
    ++n;
  }
}

// R1 and R3 typed, or derived, against one bend and read again after a size that gives leg 1 another bend:
// S2 351.5 typed into ２又_S-S of W1 703 splits it again (S1 351.5), and W2 350, F1 167.75 and L1 750 are
// derived again, but the radii were read as they stood for L1 2064 (R1 7320, R3 7244), past the new
// bend's arcs: the reverse arc came out -5498 (and, on other sizes, the hopper of leg 2 registered without
// its plates). They take the new bend's smaller radii (f² + Ls² - 2·w·f) / (4·f): F1 167.75 beside S1
// 351.5, and F2 = 167.75 + 351.5 - 350 = 169.25 beside W2 350, over Ls = 750.
TEST_F(BranchSizesDevelopTest, SBendRadiiReadAgainFollowANewBend) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_S-S", {{"W1", "703"}, {"H1", "300"}, {"L1", "2064"}, {"S2", "351.5"}});
  const auto radius = [](double f, double w) { return (f * f + 750 * 750 - 2 * w * f) / (4 * f); };
  EXPECT_EQ(Input_F_E->Size[Box_Of("L1")].Text.get(), "750");
  EXPECT_NEAR(vb::Val(Input_F_E->Size[Box_Of("R1")].Text.get()), radius(167.75, 351.5), 1e-6);
  EXPECT_NEAR(vb::Val(Input_F_E->Size[Box_Of("R3")].Text.get()), radius(169.25, 350), 1e-6);
  EXPECT_GT(vb::Val(Input_F_E->Size[Box_Of("R7")].Text.get()), 0);
  Expect_Developed();
}

// Leg 2 of ２又_S-S offset inwards on both sides (F3 and F4 below 0) bends its far side over its run
// L2 - C3 - C4 by |F4| beside W3 with the radius (run² + F4² - 2·|F4|·W3) / (4·|F4|): an L2 of 400 typed
// before F3 -300 (F4 = -300 + 600 - 500 = -200) gives (400² + 200² - 2·200·600) / 800 = -50, no bend at
// all (found registered with its joint cut at 90°). The lengths are refused as when L2 is typed too
// short: L2 back to L1 + 200 = 950, C4 50, the radius (900² + 200² - 2·200·600) / 800 = 762.5, whole 762.
TEST_F(BranchSizesDevelopTest, AnInwardLegWithNoRoomForItsBendIsRefused) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_S-S", {{"W1", "1000"}, {"H1", "300"}, {"W3", "600"}, {"F1", "600"}, {"L2", "400"}});
  host.said.clear();
  const int16_t f3 = Box_Of("F3"), l2 = Box_Of("L2");
  Input_F_E->Size[f3].UserClick();
  Input_F_E->Size[f3].Type("-300\r");
  ASSERT_FALSE(host.said.empty());
  EXPECT_NE(host.said.back().find("Rがとれません"), std::string::npos) << host.said.back();
  EXPECT_EQ(Input_F_E->Size[Box_Of("F4")].Text.get(), "-200");
  EXPECT_EQ(Input_F_E->Size[l2].Text.get(), "950");
  EXPECT_EQ(Input_F_E->Size[Box_Of("C4")].Text.get(), "50");
  EXPECT_EQ(Input_F_E->Size[Box_Of("R8")].Text.get(), "762");
  EXPECT_EQ(Size_Index, l2);
  host.said.clear();
  Input_F_E->Size[l2].Type("\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  Expect_Developed();
}

// A Y pipe's inner corner radius typed while the gap L1 between the branches was wide keeps within the
// gap once L1 is made narrower: found W1 1063 ... L1 145 with R1 147 (typed against L1 1263) and R3 17,
// whose crotch L1 - R1 - R3 came out -19. R1 comes down to L1 - R3 = 128 in its box, the item develops.
TEST_F(BranchSizesDevelopTest, AYPipesCornerRadiiKeepWithinAGapMadeNarrower) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("Y管", {{"W1", "1063"}, {"H1", "892"}, {"W2", "879"}, {"W3", "879"}, {"C1", "326"}, {"C2", "112"},
                      {"C3", "167"}, {"C4", "167"}, {"R3", "17"}, {"R1", "147"}, {"R2", "39"}, {"L1", "145"}});
  EXPECT_EQ(Input_F_E->Size[Box_Of("L1")].Text.get(), "145");
  EXPECT_EQ(Input_F_E->Size[Box_Of("R1")].Text.get(), "128");
  EXPECT_EQ(Input_F_E->Size[Box_Of("R3")].Text.get(), "17");
  Expect_Developed();
}

// ３又 refuses an S3 that leaves its centre part S2 = W1 - S1 - S3 less than 20, putting S1 into the S3
// box: found W1 2103 with S1 1370, S3 1035 typed, whose refusal left S3 1370 and S2 -637. The refusal puts
// back what leaves the centre part 20, 2103 - 1370 - 20 = 713, which the next Enter takes; beside an S1
// that fits twice (S1 600) an S3 of 1500 still goes back to S1.
TEST_F(BranchSizesDevelopTest, AThreeWayBranchsRefusedS3LeavesItsCentrePart) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  struct Case {
    const char *s1, *typed, *s3;
  };
  const Case cases[] = {{"1370", "1035", "713"}, {"600", "1500", "600"}};
  int n = 0;
  for (const auto& [s1, typed, s3] : cases) {
    SCOPED_TRACE(std::string("S1 ") + s1);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("３又", {{"W1", "2103"}, {"S1", s1}});
    host.said.clear();
    const int16_t box = Box_Of("S3");
    Input_F_E->Size[box].UserClick();
    Input_F_E->Size[box].Type(std::string(typed) + "\r");
    ASSERT_FALSE(host.said.empty());
    EXPECT_NE(host.said.back().find("S3ｻｲｽﾞが大きすぎます"), std::string::npos) << host.said.back();
    EXPECT_EQ(Input_F_E->Size[box].Text.get(), s3);
    EXPECT_EQ(Input_F_E->Size[Box_Of("S2")].Text.get(), Num_Text(2103 - vb::Val(s1) - vb::Val(s3)));
    host.said.clear();
    Input_F_E->Size[box].UserClick();
    Input_F_E->Size[box].Type("\r");
    EXPECT_TRUE(host.said.empty()) << host.said.front();
    Expect_Developed();
  }
}

// The centre leg of ３又 shifts its right side out by F2 past the right leg's outer arc, bending it by an
// S over what L1 leaves beyond the right bend's straight rest and the straight end L3. Found (typed along
// the chain): θ 43 and 59, W1 204 split 68 / 68 / 68, W4 686 (F1 -309, F2 309), the right leg C3 167, C4
// 111, R4 38, L1 750 and L3 429. R4 38 has no chord at a depth of 309, past its diameter, and L3 was let
// through whole: the right side's run came out 750 - 338 - 429 = -17 and its hopper missed its start by
// 650 mm. A side set in as deep as its arc or deeper runs at least its offset: the right bend's rest is
// 359.5 - 38 · tan 29.5° = 337.97 (its outer straight (167 - 111) + 303.5), so L3 may leave 309 + 337.97 +
// 30 of L1, at most 73; L3 429 is refused to 0, which the next Enter takes, and the item develops.
TEST_F(BranchSizesDevelopTest, AThreeWayCentreSidePastItsNeighboursArcRunsAtLeastItsOffset) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("３又", {{"W1", "204"}, {"H1", "300"}, {"S1", "68"}, {"S3", "68"}, {"W2", "200"}, {"H2", "300"},
                      {"W3", "200"}, {"H3", "316"}, {"W4", "686"}, {"H4", "300"}, {"F1", "-309"}, {"L1", "750"},
                      {"L2", "70"}});
  // The angles last, as the straights follow them, then the right leg's straights and radii.
  for (const auto& [symbol, text] : Typed{{"θ", "43"}, {"C1", "125"}, {"C2", "325"}, {"R1", "317"}, {"R2", "385"}}) {
    const int16_t i = Box_Of(symbol);
    Input_F_E->Size[i].UserClick();
    Input_F_E->Size[i].Type(text + "\r");
  }
  int16_t sita2 = -1;
  for (int16_t i = 25; i >= 0; --i)
    if (Input_F_E->Size[i].Visible && Input_F_E->LabelN[i].Caption.get() == "θ") sita2 = i;
  ASSERT_GE(sita2, 0);
  ++sita2;  // the second angle box follows the first
  for (const auto& [box, text] : std::vector<std::pair<int16_t, std::string>>{
           {sita2, "59"}, {Box_Of("C3"), "167"}, {Box_Of("C4"), "111"}, {Box_Of("R3"), "62"}, {Box_Of("R4"), "38"}}) {
    Input_F_E->Size[box].UserClick();
    Input_F_E->Size[box].Type(text + "\r");
  }
  host.said.clear();
  const int16_t l3 = Box_Of("L3");
  Input_F_E->Size[l3].UserClick();
  Input_F_E->Size[l3].Type("429\r");
  ASSERT_FALSE(host.said.empty()) << Shown();
  EXPECT_NE(host.said.back().find("L3値が大きすぎます。"), std::string::npos) << host.said.back();
  EXPECT_EQ(Input_F_E->Size[l3].Text.get(), "0");
  host.said.clear();
  Input_F_E->Size[l3].Type("\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  host.said.clear();
  Input_F_E->Size[l3].UserClick();
  Input_F_E->Size[l3].Type("73\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  host.said.clear();
  Input_F_E->Size[l3].UserClick();
  Input_F_E->Size[l3].Type("74\r");
  EXPECT_FALSE(host.said.empty()) << Shown();
  // An L1 too short for that run goes back to a length the next Enter takes: at least 676.97.
  host.said.clear();
  const int16_t l1 = Box_Of("L1");
  Input_F_E->Size[l1].UserClick();
  Input_F_E->Size[l1].Type("676\r");
  ASSERT_FALSE(host.said.empty()) << Shown();
  EXPECT_NE(host.said.front().find("L1値を大きくして入力して下さい"), std::string::npos) << host.said.front();
  EXPECT_GE(vb::Val(Input_F_E->Size[l1].Text.get()), 677);
  host.said.clear();
  Input_F_E->Size[l1].Type("\r");
  EXPECT_TRUE(host.said.empty()) << Input_F_E->Size[l1].Text.get() << ": " << host.said.front();
  host.undeveloped.clear();
  const std::string shown = Shown();
  EXPECT_NE(shown.find("R4 38, "), std::string::npos) << shown;
  EXPECT_NE(shown.find("F2 309, "), std::string::npos) << shown;
  EXPECT_TRUE(Registered()) << shown;
  EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();
}

// The second angle box of ３又 follows the first, both captioned θ.
int16_t Second_Angle_Box() {
  for (int16_t i = 0; i <= 25; ++i)
    if (Input_F_E->Size[i].Visible && Input_F_E->LabelN[i].Caption.get() == "θ") return static_cast<int16_t>(i + 1);
  return -1;
}

// ３又's angles stand in the sketch's corner, apart from the sizes a shop types from W1 on. Begun at W1
// (a click, then Enter box after box), the chain proposes every size and both angles 90, and the item
// completes with "+"; an angle box emptied and entered proposes its 90 itself. An angle of 0 is refused
// and 90 put back.
TEST_F(BranchSizesDevelopTest, AThreeWayProposesItsAnglesWhereverTheChainBegins) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Input_F_Entry& f = *Input_F_E;
  Shape_Name = "３又";
  Silent_Check = -1;
  Shape_Reselect();
  Silent_Check = 0;
  const int16_t w1 = Box_Of("W1"), sita2 = Second_Angle_Box(), sita1 = static_cast<int16_t>(sita2 - 1);
  ASSERT_GE(sita1, 0);
  f.Size[w1].UserClick();
  for (int enter = 0; enter < 40 && Size_Index <= 25; ++enter) f.Size[Size_Index].Type("\r");
  EXPECT_EQ(f.Size[sita1].Text.get(), "90") << Shown();
  EXPECT_EQ(f.Size[sita2].Text.get(), "90") << Shown();
  ASSERT_TRUE(Completed_With_Joints()) << Shown();

  for (const int16_t angle : {sita1, sita2}) {
    SCOPED_TRACE(angle);
    f.Size[angle].UserClick();
    f.Size[angle].Type("\b\b\r");
    EXPECT_EQ(f.Size[angle].Text.get(), "90");
    host.said.clear();
    f.Size[angle].UserClick();
    f.Size[angle].Type("0\r");
    EXPECT_EQ(host.said, std::vector<std::string>{"MRX6: 角度は0値以下の入力はできません"});
    EXPECT_EQ(f.Size[angle].Text.get(), "90");
  }
  host.undeveloped.clear();
  EXPECT_TRUE(Registered()) << Shown();
  EXPECT_TRUE(host.undeveloped.empty()) << host.undeveloped.front();
}

// A leg of ３又 bent at 90° proposes its inner radius 50 inside the shorter straight when the outer sides
// leave less than 50 between them: found (random sweep) C1 45 beside C2 200, W2 490 and S1 845, whose outer
// sides 535 and 1045 gave the proposal 45 - 50 = -5, a corner no elbow has (a plate 5 mm open). Straights
// under 50 propose a square corner (0), as the two-way branches' elbow legs do, and the item develops.
TEST_F(BranchSizesDevelopTest, AThreeWayRightAngledLegProposesNoRadiusBelowZero) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("３又", {{"θ", "90"}});
  const int16_t sita2 = Second_Angle_Box();
  ASSERT_GE(sita2, 0);
  Input_F_E->Size[sita2].UserClick();
  Input_F_E->Size[sita2].Type("24\r");
  for (const auto& [symbol, text] :
       Typed{{"W1", "1721"}, {"H1", "642"}, {"S1", "845"}, {"S3", "845"}, {"S2", "31"}, {"W2", "490"}, {"H2", "462"},
             {"C1", "45"}, {"C2", "200"}, {"W3", "950"}, {"H3", "874"}, {"C3", "225"}, {"C4", "425"}, {"R3", "1058"},
             {"R4", "1215"}}) {
    const int16_t i = Box_Of(symbol);
    ASSERT_GE(i, 0) << symbol;
    Input_F_E->Size[i].UserClick();
    Input_F_E->Size[i].Type(text + "\r");
  }
  EXPECT_EQ(Input_F_E->Size[Box_Of("R1")].Text.get(), "0") << Shown();
  EXPECT_EQ(Input_F_E->Size[Box_Of("R2")].Text.get(), "535") << Shown();
  Expect_Developed();
}

// A leg of ３又 is laid from the straight its joint takes at each end on (ﾊｾﾞ抜き: 50), and the check held
// its straights only to the flange margin and 10: the random sweep's seed 47 left C4 41 beside ﾊｾﾞ抜き at
// end 4, the right leg's outlet, whose dropping elbow had an inner leg of -9 and was refused
// (「R付きの落ちｴﾙﾎﾞの板は両方のR・幅・辺の長さ・落ちを0より大きくしてください。」); seed 219 a square inner
// corner with C3 42 beside ﾊｾﾞ抜き at end 1, its plates 15 mm open. A straight is held to the joint's
// straight and 10, 60: a joint chosen after the sizes raises it with the check's message, and one typed
// shorter beside the joint is refused to that least, which the next Enter takes. Each item develops.
TEST_F(BranchSizesDevelopTest, AThreeWayLegsStraightsTakeTheirJointsStraights) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const struct {
    const char* name;
    Typed before;       // typed before the completion
    int16_t joint_end;  // 1 to 4, the end given ﾊｾﾞ抜き once the item is complete
    const char* said;   // the check's word on that choice ("" none)
    Typed after;        // typed once the joint stands
    const char* refused;
    const char* box;
  } cases[] = {
      {"C4 left short beside the outlet's joint chosen after it",
       {{"H3", "200"}, {"C4", "41"}, {"R3", "41"}}, 4, "MRX6: C4は60以上を入力して下さい", {}, "", "C4"},
      {"a square corner's C3 left short beside end 1's joint chosen after it",
       {{"H3", "300"}, {"C3", "42"}, {"R3", "0"}}, 1, "MRX6: C3は60以上を入力して下さい", {}, "", "C3"},
      {"C4 typed short beside the outlet's joint", {{"H3", "200"}}, 4, "", {{"C4", "41"}}, "C4は60以上を入力して下さい",
       "C4"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("３又", c.before);
    ASSERT_TRUE(Completed_With_Joints()) << Shown();
    host.said.clear();
    f.CB_Kuti[static_cast<int16_t>(3 * (c.joint_end - 1))].UserSelect(std::string_view("ﾊｾﾞ抜き"));
    EXPECT_EQ(host.said, *c.said == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.said}) << Shown();
    for (const auto& [symbol, text] : c.after) {
      const int16_t i = Box_Of(symbol);
      ASSERT_GE(i, 0) << symbol;
      host.said.clear();
      f.Size[i].UserClick();
      f.Size[i].Type(text + "\r");
      ASSERT_EQ(host.said.size(), 1u) << Shown();
      EXPECT_EQ(host.said.front().substr(host.said.front().find(": ") + 2), c.refused);
      host.said.clear();
      f.Size[i].Type("\r");
      EXPECT_TRUE(host.said.empty()) << host.said.front();
    }
    EXPECT_EQ(f.Size[Box_Of(c.box)].Text.get(), "60") << Shown();
    Expect_Developed_As_Completed();
  }
}

// Every joint the form offers at the right leg's ends, beside straights at the check's own least (10, the
// ends having no joint before "+") with the inner radius as long and a drop to the outlet: once the joint is
// chosen each item develops, its straight raised where the joint's straight needs it.
TEST_F(BranchSizesDevelopTest, AThreeWayLegDevelopsBesideEveryJointItsEndsOffer) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  int n = 0;
  for (const auto& [end, straight] : {std::pair<int16_t, const char*>{4, "C4"}, {1, "C3"}}) {
    for (int16_t joint = 0;; ++joint) {
      Item_Number("SJ", std::to_string(++n));
      Typed_Sizes("３又", {{"H3", "200"}, {straight, "10"}, {"R3", "10"}});
      ASSERT_TRUE(Completed_With_Joints()) << Shown();
      vb::ComboBox& box = f.CB_Kuti[static_cast<int16_t>(3 * (end - 1))];
      if (joint >= box.ListCount()) break;
      SCOPED_TRACE("end " + std::to_string(end) + " " + box.List(joint));
      box.UserSelect(joint);
      Expect_Developed_As_Completed();
    }
  }
}

// The centre leg of ３又 shifted by F2 50 beside the right leg bent at 90° (R4 500, C3 = C4 200 beside W3 400
// and S3 300: outer sides 600 and 500) is laid between the joints' straights: the right leg's outer arc,
// whose tangent 500 runs into the 18 of the outlet's TFD joint, is laid on 482, its straight at end 1
// 600 - 482 = 118, and the centre leg bends after its own 18 at end 1. Its S keeps a second arc of 10 when
// it runs the chord of 482 + 10 at a depth of 50, √(2·492·50 - 50²) = 216.10: L3 may leave 18 + 118 +
// 216.10 of L1 750, at most 397.9. The check's own margin (the chord of 500 and 30 past the bent leg's
// rest 100) let L3 reach 402.06, and L3 401 left the second arc below 0 and the plate 7 mm open. The
// joints are chosen after the sizes: their choice runs the check again, which refuses an L3 past that
// most (to 0), and the item develops. A new item's ends have no joint until "+", so no joint's straight:
// its S then has √(2·510·50 - 50²) = 220.23 beside the bent leg's 100, and the check's own 402.06 holds L3
// (403 refused, 402 kept). "+" joins its ends and refuses that 402 as the first item's choice did; typed
// again with the joints standing, an L3 past 397.9 is refused as it is typed.
TEST_F(BranchSizesDevelopTest, AThreeWayCentreLegKeepsRoomForItsSBetweenTheJoints) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const auto said_l3 = [&] {
    return std::find(host.said.begin(), host.said.end(), "MRX6: L3値が大きすぎます。") != host.said.end();
  };
  Item_Number("SA", "1");
  host.said.clear();
  Typed_Sizes("３又", {{"L3", "401"}});
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  host.undeveloped.clear();
  std::string shown = Shown();
  EXPECT_TRUE(Registered()) << shown;
  EXPECT_TRUE(said_l3());
  EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();

  Item_Number("SA", "2");
  Typed_Sizes("３又", {});
  const int16_t l3 = Box_Of("L3");
  const auto typed_l3 = [&](const std::vector<std::pair<const char*, const char*>>& typed_kept) {
    for (const auto& [typed, kept] : typed_kept) {
      host.said.clear();
      Input_F_E->Size[l3].UserClick();
      Input_F_E->Size[l3].Type(std::string(typed) + "\r");
      EXPECT_EQ(said_l3(), std::string(kept) == "0") << typed;
      EXPECT_EQ(Input_F_E->Size[l3].Text.get(), kept);
    }
  };
  typed_l3({{"403", "0"}, {"402", "402"}});
  host.said.clear();
  ASSERT_TRUE(Completed_With_Joints());
  EXPECT_TRUE(said_l3());
  EXPECT_EQ(Input_F_E->Size[l3].Text.get(), "0");
  typed_l3({{"398", "0"}, {"397", "397"}});
  host.said.clear();
  host.undeveloped.clear();
  shown = Shown();
  EXPECT_TRUE(Registered()) << shown;
  EXPECT_FALSE(said_l3());
  EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();
}

// ２又_S-S's centre leg (芯ﾌﾚ, F4 52.25 over L2 447, no straight parts C3, C4) is laid by its hopper between
// the joints' straights, 18 on TFD at both ends: its S turns by 2·atan(52.25 / 411), sine 0.25021, over the
// body 447 - 36 = 411, the two radii adding up to 411 / 0.25021 = 1642.6. Side B, without a straight part
// at end 1, starts its first arc after the joint's 18, as far along as R7 on the angle of leg 1's S
// reaches (52.26° here, the larger of its two sides' angles: sine 0.79110), so R7 leaves the second arc
// its least 10 up to ((1642.6 - 10)·0.25021 + 18) / 0.79110 = 539.1, whole 539. Found (random sweep):
// R7 601 typed below its proposal, whose second arc came out below 0 and the plate 4 mm open. Before the
// joints are chosen the body is all of 447 (sine 0.23063): R7 601 goes down to 562 as it is typed, and
// the joints' choice takes it to 539; an item whose joints are chosen first takes 539 at once.
// Where side B's S is the steeper, that reach passes the arcs' span itself, and the span less the least
// arc holds R7. Found (random sweep): W1 285 split 142.5 / 142.5, W2 150, F1 256.25 over L1 500 (leg 1's
// steeper side turns 2·atan(256.25 / 500) = 54.27°, sine 0.8116), F4 329.75 over L2 600: between the
// joints side B turns 2·atan(329.75 / 564) = 60.63°, sine 0.87144, its arcs adding up to (329.75² + 564²)
// / (2·329.75) = 647.20, and the reach gave ((647.20 - 10)·0.87144 + 18) / 0.8116 = 706: R7 673 left the
// second arc below 0 and the plate 16 mm open. R7 is now held between the joints to 647.20 - 10, whole
// 637, and before the joints to (329.75² + 600²) / (2·329.75) - 10 = 700.74, whole 700.
TEST_F(BranchSizesDevelopTest, ATwoWaySCentreLegsRadiusLeavesItsSecondArcBetweenTheJoints) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const auto said = [&](const std::string& text) {
    return std::find(host.said.begin(), host.said.end(), "入力ｴﾗｰ: " + text) != host.said.end();
  };
  struct Case {
    Typed typed;          // R7 last
    const char* before;   // what R7 is held to before the joints are chosen
    const char* between;  // and between the joints
  };
  const Case cases[] = {
      {{{"W1", "871"}, {"H1", "469"}, {"W2", "450"}, {"W3", "540"}, {"H3", "469"}, {"F1", "362"}, {"C2", "12"},
        {"L2", "447"}, {"R7", "601"}},
       "562", "539"},
      {{{"W1", "285"}, {"H1", "279"}, {"S1", "142.5"}, {"S2", "142.5"}, {"W2", "150"}, {"W3", "651"}, {"H3", "712"},
        {"F1", "256.25"}, {"L1", "500"}, {"F3", "-178.75"}, {"F4", "329.75"}, {"L2", "600"}, {"C3", "0"},
        {"C4", "0"}, {"R7", "701"}},
       "700", "637"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.between);
    const std::string held_between = std::string("Rは、") + c.between + "以下を入力して下さい";
    // The sizes typed first: R7 held as typed, and again when the joints are chosen.
    Item_Number("SA", std::to_string(++n));
    host.said.clear();
    Typed_Sizes("２又_S-S", c.typed);
    EXPECT_TRUE(said(std::string("Rは、") + c.before + "以下を入力して下さい")) << Shown();
    EXPECT_EQ(Input_F_E->Size[Box_Of("R7")].Text.get(), c.before);
    EXPECT_EQ(Size_Index, Box_Of("R7"));
    host.said.clear();
    host.undeveloped.clear();
    std::string shown = Shown();
    EXPECT_TRUE(Registered()) << shown;
    EXPECT_TRUE(said(held_between)) << shown;
    EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();

    // The joints chosen first: R7 held between them as it is typed.
    Item_Number("SA", std::to_string(++n));
    Typed typed = c.typed;
    const std::string r7 = typed.back().second;
    typed.pop_back();
    Typed_Sizes("２又_S-S", typed);
    ASSERT_TRUE(Completed_With_Joints()) << Shown();
    host.said.clear();
    const int16_t box = Box_Of("R7");
    Input_F_E->Size[box].UserClick();
    Input_F_E->Size[box].Text = "";
    Input_F_E->Size[box].Type(r7 + "\r");
    EXPECT_TRUE(said(held_between)) << Shown();
    EXPECT_EQ(Input_F_E->Size[box].Text.get(), c.between);
    host.said.clear();
    host.undeveloped.clear();
    shown = Shown();
    EXPECT_TRUE(Registered()) << shown;
    EXPECT_FALSE(said(held_between));
    EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();
  }
}

// ３又 with both sides of its centre leg shifted outwards (外ﾌﾚ) bends side A, next to the right leg, on the
// right leg's outer radius over L1 less the bend's rest, and side B by an S whose radius is
// (run² + F1² - 2·W4·F1) / (4·F1) beside W4. W4 1400 with F1 50 (F2 = 50 + 1400 - 300 = 1150) and L1 400
// left side A a run of 400 - 100 = 300 for its offset of 1150, an S turned to 151°, and side B the radius
// (300² + 50² - 2·1400·50) / 200 = -237 (found on W4 1450, F1 402 over L1 950: -64, a joint cut at 90°).
// L1 goes back to what runs side A further than its offset, 100 + 1150 + 1 = 1251, which also gives side
// B a run past √(4·50 + 2·1400·50 - 50²) = 371.1; an L1 typed shorter goes back to it again.
TEST_F(BranchSizesDevelopTest, AThreeWayOuterOffsetLegRunsBothSidesSBends) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("３又", {{"W4", "1400"}});
  const int16_t f1 = Box_Of("F1"), l1 = Box_Of("L1");
  host.said.clear();
  Input_F_E->Size[f1].UserClick();
  Input_F_E->Size[f1].Type("50\r");
  EXPECT_EQ(Input_F_E->Size[Box_Of("F2")].Text.get(), "1150");
  ASSERT_FALSE(host.said.empty()) << Shown();
  EXPECT_NE(host.said.back().find("Rがとれません"), std::string::npos) << host.said.back();
  EXPECT_EQ(Input_F_E->Size[l1].Text.get(), "1251");
  host.said.clear();
  Input_F_E->Size[l1].UserClick();
  Input_F_E->Size[l1].Type("400\r");
  ASSERT_FALSE(host.said.empty()) << Shown();
  EXPECT_NE(host.said.back().find("Rがとれません"), std::string::npos) << host.said.back();
  EXPECT_EQ(Input_F_E->Size[l1].Text.get(), "1251");
  EXPECT_EQ(Size_Index, l1);
  host.said.clear();
  Input_F_E->Size[l1].Type("\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  Expect_Developed();
}

// The outer-offset leg of the two-way branches bends side B by an S of two arcs of the radius in its box
// (R5 for ２又_R-S) with a straight between them over its run: a radius past the run over the sine of the
// bend, (run² + F4²) / (2·F4), leaves that straight below 0. Found: W1 934, S1 600, S2 334, W3 1157, F3 265
// (F4 1088), L1 2733, C1 256, C2 188 and R5 3081: a run of 2733 - 256 - 188 = 2289, the most
// Int((2289² + 1088²) / 2176) = 2951, the straight R6 -129.13, and the leg's hopper was left out of the
// hand-over ("0°から0°の円弧に角度がありません"). R5 is refused with that most; the radius it puts back and
// the most itself are taken and leave a straight of 0 or more.
TEST_F(BranchSizesDevelopTest, AnOuterOffsetLegsRadiusLeavesItsSBendAStraight) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_R-S", {{"W1", "934"}, {"H1", "493"}, {"S1", "600"}, {"W2", "594"}, {"H2", "206"},
                          {"W3", "1157"}, {"H3", "758"}, {"F1", "223"}, {"F3", "265"}, {"L1", "2733"},
                          {"C1", "256"}, {"C2", "188"}, {"R1", "107"}, {"R2", "370"}});
  ASSERT_EQ(Input_F_E->Size[Box_Of("F4")].Text.get(), "1088") << Shown();
  const int16_t r5 = Box_Of("R5"), r6 = Box_Of("R6");
  host.said.clear();
  Input_F_E->Size[r5].UserClick();
  Input_F_E->Size[r5].Type("3081\r");
  ASSERT_FALSE(host.said.empty()) << Shown();
  EXPECT_NE(host.said.back().find("Rは、2951以下を入力して下さい"), std::string::npos) << host.said.back();
  EXPECT_EQ(Size_Index, r5);
  EXPECT_GE(vb::Val(Input_F_E->Size[r6].Text.get()), 0);
  host.said.clear();
  Input_F_E->Size[r5].Type("\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  host.said.clear();
  Input_F_E->Size[r5].UserClick();
  Input_F_E->Size[r5].Type("2951\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  // The straight between the arcs: (run - R·sin θ) / sin θ, θ = 2·(90° - atan(run / F4)).
  const double theta = 2 * (PI / 2 - std::atan(2289.0 / 1088.0));
  EXPECT_NEAR(vb::Val(Input_F_E->Size[r6].Text.get()), (2289 - 2951 * std::sin(theta)) / std::sin(theta), 1e-6);
  Expect_Developed();
}

// The outer-offset leg of ２又_R-S bends both sides over the run L1 - C1 - C2. Found: W1 708, S1 = S2 354,
// W2 400, F1 = F2 200, R2 500, W3 400, F3 118 (F4 164), L1 444, C1 179 and C2 293: a run of -28, which the
// test of a typed length let through (side A's own radius over it comes out below 0, and its straight
// above 50), and R5 57 then left side B's straight R6 at -141.39; its plate was 31 mm open. Side B's
// straight below 0, whether C2 or an L1 shorter than C1 leaves it so, refuses the lengths as a typed length is refused:
// L1 back to the rise F1 + W2 + 150, C2 to 0, and what the refusal leaves is taken and develops.
TEST_F(BranchSizesDevelopTest, AnOuterOffsetLegsStraightsPastItsLengthAreRefused) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const Typed sizes = {{"W1", "708"}, {"H1", "300"}, {"S1", "354"}, {"W2", "400"}, {"H2", "300"},
                       {"F1", "200"}, {"R1", "200"}, {"R2", "500"}, {"W3", "400"}, {"H3", "300"},
                       {"F3", "118"}, {"L1", "444"}, {"C1", "179"}};
  const std::pair<std::string, std::string> lasts[] = {{"C2", "293"}, {"L1", "150"}};
  int n = 0;
  for (const auto& [symbol, text] : lasts) {
    SCOPED_TRACE(symbol + " " + text);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("２又_R-S", sizes);
    ASSERT_EQ(Input_F_E->Size[Box_Of("F4")].Text.get(), "164") << Shown();
    const int16_t box = Box_Of(symbol), l1 = Box_Of("L1");
    host.said.clear();
    Input_F_E->Size[box].UserClick();
    Input_F_E->Size[box].Type(text + "\r");
    ASSERT_FALSE(host.said.empty()) << Shown();
    EXPECT_NE(host.said.back().find("Rがとれません"), std::string::npos) << host.said.back();
    EXPECT_EQ(Size_Index, l1);
    EXPECT_EQ(Input_F_E->Size[l1].Text.get(), "750") << Shown();
    EXPECT_EQ(Input_F_E->Size[Box_Of("C2")].Text.get(), "0") << Shown();
    EXPECT_GE(vb::Val(Input_F_E->Size[Box_Of("R6")].Text.get()), 0) << Shown();
    host.said.clear();
    Input_F_E->Size[l1].Type("\r");
    EXPECT_TRUE(host.said.empty()) << host.said.front();
    EXPECT_GE(vb::Val(Input_F_E->Size[Box_Of("R6")].Text.get()), 0) << Shown();
    Expect_Developed();
  }
}

// ２又_KR-S takes F1 = F2 + S2 - W3 from a typed F2, and holds it to what a typed F1 is: found W1 762 (S1
// 615, S2 147), W3 201 and F2 53, which left F1 -1, an S of almost no angle on side A whose arc the
// hand-over refused. F2 is refused, side A goes straight (F1 0) and F2 back to W3 - S2 = 54.
TEST_F(BranchSizesDevelopTest, AFarOffsetLeavingTheNearOneUnder5IsRefused) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_KR-S", {{"W1", "762"}, {"H1", "594"}, {"S1", "615"}, {"W3", "201"}});
  ASSERT_EQ(Input_F_E->Size[Box_Of("S2")].Text.get(), "147");
  const int16_t f2 = Box_Of("F2");
  host.said.clear();
  Input_F_E->Size[f2].UserClick();
  Input_F_E->Size[f2].Type("53\r");
  ASSERT_FALSE(host.said.empty()) << Shown();
  EXPECT_NE(host.said.back().find("5以上を入力して下さい！"), std::string::npos) << host.said.back();
  EXPECT_EQ(Input_F_E->Size[Box_Of("F1")].Text.get(), "0");
  EXPECT_EQ(Input_F_E->Size[f2].Text.get(), "54");
  EXPECT_EQ(Size_Index, f2);
  host.said.clear();
  Input_F_E->Size[f2].Type("\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  Expect_Developed();
}

// A Y pipe's branches and the gap between them span its body, W2 + L1 + W3 = F1 + W1 + F2, with neither
// overhang below 0: found W1 1060 with W2 218, W3 65 and L1 265, whose overhangs came out -256. A branch
// or the gap typed too narrow to span the trunk is refused with the least that spans it: W3 beside W2 500
// and L1 265, 1060 - 500 - 265 = 295; L1 beside W2 = W3 400, 1060 - 800 = 260; W2 (W3 follows it) beside
// L1 265, (1060 - 265) / 2 = 397.5, whole 398.
TEST_F(BranchSizesDevelopTest, AYPipesBranchesSpanItsTrunk) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  struct Case {
    Typed before;
    std::pair<std::string, std::string> refused;
    const char* least;
  };
  const Case cases[] = {
      {{{"W1", "1060"}, {"W2", "500"}, {"L1", "265"}}, {"W3", "65"}, "295"},
      {{{"W1", "1060"}, {"W2", "400"}}, {"L1", "200"}, "260"},
      {{{"W1", "1060"}, {"L1", "265"}}, {"W2", "218"}, "398"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused.first + " " + c.refused.second);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("Y管", c.before);
    host.said.clear();
    const int16_t box = Box_Of(c.refused.first);
    Input_F_E->Size[box].UserClick();
    Input_F_E->Size[box].Type(c.refused.second + "\r");
    ASSERT_FALSE(host.said.empty());
    EXPECT_NE(host.said.back().find(std::string(c.least) + "以上を入力して下さい！"), std::string::npos)
        << host.said.back();
    EXPECT_EQ(Input_F_E->Size[box].Text.get(), c.least);
    EXPECT_EQ(Size_Index, box);
    host.said.clear();
    Input_F_E->Size[box].Type("\r");
    EXPECT_TRUE(host.said.empty()) << host.said.front();
    const double w1 = 1060, w2 = vb::Val(Input_F_E->Size[Box_Of("W2")].Text.get()),
                 w3 = vb::Val(Input_F_E->Size[Box_Of("W3")].Text.get()),
                 l1 = vb::Val(Input_F_E->Size[Box_Of("L1")].Text.get()),
                 f1 = vb::Val(Input_F_E->Size[Box_Of("F1")].Text.get()),
                 f2 = vb::Val(Input_F_E->Size[Box_Of("F2")].Text.get());
    EXPECT_GE(f1, 0);
    EXPECT_GE(f2, 0);
    EXPECT_EQ(w2 + l1 + w3, f1 + w1 + f2);
    Expect_Developed();
  }
}

// A straight part of a ２又_C-C leg shorter than the 100 its parts keep between them: found W1 221 ... L2
// 96 (taken, being above 0), where C3 typed was refused to L2 - C4 - 100 = -4, a length the sketch has no
// dimension for, so that its box was hidden where the refusal sent the user. The part is refused to 0.
TEST_F(BranchSizesDevelopTest, AStraightPartOfAShortLegIsRefusedToZero) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_C-C", {{"W1", "221"}, {"H1", "650"}, {"S1", "133"}, {"W2", "302"}, {"H2", "341"}, {"W3", "390"},
                          {"H3", "300"}, {"F1", "-269"}, {"F2", "240"}, {"L1", "950"}, {"C1", "13"}, {"C2", "168"},
                          {"L2", "96"}});
  const int16_t c3 = Box_Of("C3");
  ASSERT_GE(c3, 0);
  host.said.clear();
  Input_F_E->Size[c3].UserClick();
  Input_F_E->Size[c3].Type("40\r");
  ASSERT_FALSE(host.said.empty());
  EXPECT_NE(host.said.back().find("C3値が大きすぎます。"), std::string::npos) << host.said.back();
  EXPECT_TRUE(Input_F_E->Size[c3].Visible);
  EXPECT_EQ(Input_F_E->Size[c3].Text.get(), "0");
  EXPECT_EQ(Size_Index, c3);
  host.said.clear();
  Input_F_E->Size[c3].Type("\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  Expect_Developed();
}

// Leg 2 of ２又_KR-S spans from its split part S2 to W3 (S2 + F2 - F1 = W3) whatever is typed after its
// offsets: found W1 1756 (S1 = S2 = 878) with W3 400, F1 -50 and F2 50 held from a narrower W1, whose
// centre hopper missed its start by 878 + 100 - 400 = 578. A W3 that S2 has grown past is refused with the
// bound S2 + 5 named and S2 + 100 = 978 left in its box, and F2 follows F1 across the widths:
// -50 + 978 - 878 = 50.
TEST_F(BranchSizesDevelopTest, ABranchLegKeepsSpanningAfterAWidthTypedLast) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_KR-S", {{"W1", "700"}, {"W3", "400"}, {"F1", "-50"}, {"W1", "1756"}});
  EXPECT_EQ(Input_F_E->Size[Box_Of("S2")].Text.get(), "878");
  EXPECT_NE(std::find(host.said.begin(), host.said.end(), "入力ｴﾗｰ: 同径にするか883以上を入力して下さい"), host.said.end());
  EXPECT_EQ(Input_F_E->Size[Box_Of("W3")].Text.get(), "978");
  EXPECT_EQ(Input_F_E->Size[Box_Of("F1")].Text.get(), "-50");
  EXPECT_EQ(Input_F_E->Size[Box_Of("F2")].Text.get(), "50");
  Expect_Developed();
}


// The stored outline of part `part` walked contour by contour, as the development's own check walks it:
// how far each contour ends from where it began.
std::vector<std::pair<double, double>> Contour_Gaps(int part) {
  std::vector<std::pair<double, double>> gaps;
  const int last = static_cast<int>(Item_Zahyou_Last[static_cast<std::size_t>(part)]) + 1;
  bool open = false;
  double sx = 0, sy = 0, x = 0, y = 0;
  const auto close = [&] {
    if (open) gaps.push_back({x - sx, y - sy});
    open = false;
  };
  for (int i = 0; i < last;) {
    const double code = Item_Zahyou(part, i);
    const auto at = [&](int k) { return i + k < last ? Item_Zahyou(part, i + k) : 0.0; };
    if (code == Op::Start_Point || code == Op::Opening_Start) {
      close();
      sx = x = at(1), sy = y = at(2);
      open = at(3) != Op::Circle;
      i += 3;
    } else if (code == Op::Small_Hole) {
      i += 3;
    } else if (code == Op::Circle || code == Op::Part_Head) {
      i += 2;
    } else if (code == Op::Arc_CCW || code == Op::Arc_CW) {
      x += at(1), y += at(2);
      i += 5;
    } else if ((static_cast<int>(code) & 0xFF) == 1 && code == std::trunc(code) && code >= 1 && code < 8192) {
      x += at(1), y += at(2);
      i += 3;
    } else if (code == Op::Piece_End || code == Op::List_End) {
      close();
      i += 1;
    } else {
      i += 1;
    }
  }
  close();
  return gaps;
}

// The drawn lines of each plate's inner shape (the body's edges, without its seams) of part `part`.
std::vector<std::vector<std::pair<double, double>>> Body_Lines(int part) {
  std::vector<std::vector<std::pair<double, double>>> plates;
  const int end = Item_Kei.Used_End(part);
  for (int i = 0; i + 3 < end; ++i) {
    if (Item_Kei(part, i) != Op::Piece_Start || Item_Kei(part, i + 1) != Op::Start_Point) continue;
    std::vector<std::pair<double, double>> lines;
    int j = i + 4;
    for (; j + 2 < end && Item_Kei(part, j) != Op::Kei_Piece_End;) {
      const double code = Item_Kei(part, j);
      if (code == Op::Line) lines.push_back({Item_Kei(part, j + 1), Item_Kei(part, j + 2)});
      j += code == Op::Arc_CCW || code == Op::Arc_CW ? 5 : 3;
    }
    plates.push_back(lines);
    i = j;
  }
  return plates;
}

// The centre leg of ２又_R-S (and of ２又_S-S) spans from its split part S2 to W3 with its near side offset
// by F3 and its far side by F4, so S2 + F4 - F3 = W3. Offsets typed and then left standing while S2 or W3
// changed laid a leg whose plates could not meet: found W1 1670, H1 156, S1 1301 (S2 369), W2 475, H2 435,
// F1 152, F2 565, L1 1858, C1 404, C2 150, H3 83 with F3 -499 and F4 24 worked out beside a W3 of 892,
// then S2 typed again, which sets W3 back to 500: its R hopper missed its start by 892 - 500 = 392 along
// end 1, on the plate left flat beside the end-3 rise (its height 83 against H1 156, bottoms level).
// F4 follows F3 across the new widths, -499 + 500 - 369 = -368, both sides inwards. Typed the other way
// round, S1 last on a leg worked out for S2 835 (F4 24 typed beside W3 892 gives F3 -33), S2 comes to 369
// and F4 to -33 + 892 - 369 = 490: the R hopper widens from 369 less its collar to 892 and each plate
// closes, its side plates' ends as high as the duct's at each end (H1 156, H3 83) and its top and bottom
// plates' end 3 as wide as W3.
TEST_F(BranchSizesDevelopTest, ACentreLegsOffsetsFollowItsWidthsTypedAfterThem) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  struct Case {
    const char* shape;
    Typed typed;
    const char *s2, *f3, *f4;
    bool r_hopper;
  };
  const Typed common = {{"W1", "1670"}, {"H1", "156"}, {"W2", "475"}, {"H2", "435"}, {"F1", "152"}, {"F2", "565"},
                        {"W3", "892"},  {"H3", "83"}};
  const Typed tail = {{"L1", "1858"}, {"C1", "404"}, {"C2", "150"}};
  Typed a = common, b = common;
  a.insert(a.begin() + 2, {"S1", "1301"});
  a.push_back({"F3", "-499"});
  a.insert(a.end(), tail.begin(), tail.end());
  a.push_back({"S2", "369"});
  b.insert(b.begin() + 2, {"S1", "835"});
  b.push_back({"F4", "24"});
  b.push_back({"S1", "1301"});
  b.insert(b.end(), tail.begin(), tail.end());
  // ２又_S-S 1000 × 300 split 500 / 500 to W3 800, 200 high: F3 -100 and F4 200; S1 400 makes S2 600 and
  // F4 -100 + 800 - 600 = 100.
  const Typed ss = {{"W1", "1000"}, {"H1", "300"}, {"W3", "800"}, {"H3", "200"}, {"S1", "400"}, {"H3", "200"}};
  const Case cases[] = {{"２又_R-S", a, "369", "-499", "-368", false},
                        {"２又_R-S", b, "369", "-33", "490", true},
                        {"２又_S-S", ss, "600", "-100", "100", true}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + (c.typed.back().first == "S2" ? "S2" : "S1") + " typed after the offsets");
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes(c.shape, c.typed);
    const std::string shown = Shown();
    EXPECT_EQ(Input_F_E->Size[Box_Of("S2")].Text.get(), c.s2) << shown;
    EXPECT_EQ(Input_F_E->Size[Box_Of("F3")].Text.get(), c.f3) << shown;
    EXPECT_EQ(Input_F_E->Size[Box_Of("F4")].Text.get(), c.f4) << shown;
    const double h1 = vb::Val(Input_F_E->Size[Box_Of("H1")].Text.get());
    const double h3 = vb::Val(Input_F_E->Size[Box_Of("H3")].Text.get());
    const double w3 = vb::Val(Input_F_E->Size[Box_Of("W3")].Text.get());
    host.undeveloped.clear();
    Input_F_Entry& f = *Input_F_E;
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1) << shown;
    for (int16_t end = 0; end < 4; ++end) {
      vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
      if (joint.Visible && joint.Enabled && joint.Text.get().empty()) joint.UserSelect(std::string_view(Word_TFD));
    }
    f.CB_Tenkai.UserClick();
    ASSERT_EQ(Tenkai_Error_Text, "") << shown;
    ASSERT_EQ(Part_Count[0], 2);
    for (int part = 1; part <= 2; ++part) {
      const auto gaps = Contour_Gaps(part);
      EXPECT_GE(gaps.size(), 4u) << "part " << part;
      for (std::size_t k = 0; k < gaps.size(); ++k)
        EXPECT_LT(std::hypot(gaps[k].first, gaps[k].second), 0.5)
            << shown << "part " << part << ", contour " << k + 1 << ": " << gaps[k].first << ", " << gaps[k].second;
    }
    if (c.r_hopper) {
      // The R hopper's plates: the top and bottom plates, which cross end 3 as wide as W3, then the two
      // side plates, whose lines across the body are the end heights, H1 at end 1 and H3 at end 3.
      const auto plates = Body_Lines(2);
      ASSERT_EQ(plates.size(), 4u) << shown;
      for (std::size_t p = 0; p < 2; ++p) {
        bool end3 = false;
        for (const auto& [dx, dy] : plates[p]) end3 = end3 || std::fabs(std::hypot(dx, dy) - w3) < 0.01;
        EXPECT_TRUE(end3) << "plate " << p + 1 << " has no edge " << w3 << " long";

      }
      for (std::size_t p = 2; p < 4; ++p) {
        int end1 = 0, end3 = 0;
        for (const auto& [dx, dy] : plates[p]) {
          if (dy != 0) continue;
          const bool at1 = std::fabs(std::fabs(dx) - h1) < 0.01, at3 = std::fabs(std::fabs(dx) - h3) < 0.01;
          EXPECT_TRUE(at1 || at3) << "plate " << p + 1 << ": a line " << dx << " across";
          end1 += at1, end3 += at3;
        }
        EXPECT_GT(end1, 0) << "plate " << p + 1;
        EXPECT_GT(end3, 0) << "plate " << p + 1;
      }
    }
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
  }
}

// The piece completed, its joints chosen and developed: every contour of each of its parts closes.
void Contours_Closed(const std::string& shown);

void Develops_Closed(const std::string& shown) {
  Input_F_Entry& f = *Input_F_E;
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1) << shown;
  for (int16_t end = 0; end < 4; ++end) {
    vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
    if (joint.Visible && joint.Enabled && joint.Text.get().empty()) joint.UserSelect(std::string_view(Word_TFD));
  }
  Contours_Closed(shown);
}

// 展開図 on the item as it stands: developed, every contour of every part back at its start.
void Contours_Closed(const std::string& shown) {
  Input_F_Entry& f = *Input_F_E;
  f.CB_Tenkai.UserClick();
  ASSERT_EQ(Tenkai_Error_Text, "") << shown;
  for (int part = 1; part <= Part_Count[0]; ++part) {
    const auto gaps = Contour_Gaps(part);
    EXPECT_GE(gaps.size(), 4u) << "part " << part;
    for (std::size_t k = 0; k < gaps.size(); ++k)
      EXPECT_LT(std::hypot(gaps[k].first, gaps[k].second), 0.5)
          << shown << "part " << part << ", contour " << k + 1 << ": " << gaps[k].first << ", " << gaps[k].second;
  }
  if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
}

// An outlet W3 that the split grew past: W1 typed after the offset leg's outlet and offsets splits end 1
// anew (S1 = S2 = W1 / 2), and an S2 wider than W3 can leave the offsets of no kind, F3 > 0 with F4 = F3 +
// W3 - S2 <= 0. Found: ２又_R-S W1 4656 retyped beside W3 377 and F3 1087 (S2 2328, F4 -864) was told
// 「同径にするか2333以上を入力して下さい」 but kept W3 377 and the S leg of the split before, and its plates
// missed their starts by 1.7 m. W3 is refused as when typed so narrow and S2 + 100 left in its box:
// ２又_R-S on its proposals with F3 100 and W1 1600 (S2 800) takes W3 900 and F4 100 + 900 - 800 = 200,
// outward. Rising, W1 821 alone (S2 410.5) would bend the far side inwards, -50 + 400 - 410.5 = -60.5,
// which a rising leg refuses, leaving F3 410.5 - 400 = 10.5 beside F4 0, of no kind either: it takes W3
// 510.5 and F4 110.5. ２又_S-S works its offsets out again from a split typed (S1 50: S2 550 beside W3
// 400, inwards), and F3 100 typed then leaves F4 100 + 400 - 550 = -50: it takes W3 650 and F4 100 + 650
// - 550 = 200.
TEST_F(BranchSizesDevelopTest, AnOutletTheSplitGrewPastIsWidenedAndTheLegDevelops) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* shape;
    const char* direction;
    Typed typed;
    const char* said;
    const char *w3, *f3, *f4;
  } cases[] = {
      {"２又_R-S", "", {{"F3", "100"}, {"W1", "1600"}}, "同径にするか805以上を入力して下さい", "900", "100", "200"},
      {"２又_R-S", "立上げ", {{"W1", "821"}}, "同径にするか415.5以上を入力して下さい", "510.5", "10.5", "110.5"},
      {"２又_S-S", "", {{"S1", "50"}, {"F3", "100"}}, "同径にするか555以上を入力して下さい", "650", "100", "200"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.direction);
    Item_Number("SG", std::to_string(++n));
    Typed_Sizes(c.shape, {}, c.direction);
    Develops_Closed(Shown());
    host.said.clear();
    for (const auto& [symbol, text] : c.typed) {
      Input_F_E->Size[Box_Of(symbol)].UserClick();
      Input_F_E->Size[Box_Of(symbol)].Type(text + "\r");
    }
    const std::string shown = Shown();
    ASSERT_FALSE(host.said.empty()) << shown;
    EXPECT_NE(host.said.back().find(c.said), std::string::npos) << host.said.back();
    EXPECT_EQ(Input_F_E->Size[Box_Of("W3")].Text.get(), c.w3) << shown;
    EXPECT_EQ(Input_F_E->Size[Box_Of("F3")].Text.get(), c.f3) << shown;
    EXPECT_EQ(Input_F_E->Size[Box_Of("F4")].Text.get(), c.f4) << shown;
    EXPECT_EQ(Size_Index, Box_Of("W3"));
    // The width put back is taken, and the item develops closed as it stands and once completed again.
    host.said.clear();
    Input_F_E->Size[Size_Index].Type("\r");
    EXPECT_TRUE(host.said.empty()) << host.said.front();
    Contours_Closed(Shown());
    Develops_Closed(Shown());
    host.undeveloped.clear();
    EXPECT_TRUE(Registered_As_Completed()) << Shown();
    EXPECT_TRUE(host.undeveloped.empty()) << host.undeveloped.front();
  }
}

// Leg 1 of ２又_S-S bends side 1 out by F1 over its run Ls = L1 - C1 - C2 beside the split part S1, the
// smaller radius of that S (F1² + Ls² - 2·S1·F1) / (4·F1). Found: W1 1238 split 619 / 619, C1 186, then W2
// 251 typed: F1 was proposed 251 + 70 + 19 - 619 + 50 = -229, inwards, whose radius (52441 + 1000000 +
// 283502) / (-916) = -1458 (on the run put back to 950, -1353) no S has; S2 typed afterwards proposed W2
// 650 and F1 216.5 again but left R1 at -1353, and leg 1 developed open by 16 mm. An F1 below 0 is now
// refused with the least that bends and keeps the gap (251 + 70 - 619 < 5: 5), and the radii follow S2 as
// they follow W1 and S1.
TEST_F(BranchSizesDevelopTest, AnSLegsFirstSideStaysOutwardsAndItsRadiusFollowsTheSplit) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_S-S", {{"W1", "1238"}, {"H1", "2973"}, {"W3", "657"}, {"H3", "6866"}, {"C1", "186"},
                           {"W2", "251"}});
  const auto value = [](const char* symbol) { return vb::Val(Input_F_E->Size[Box_Of(symbol)].Text.get()); };
  const auto s_radius = [&] {
    const double f = value("F1"), ls = value("L1") - value("C1") - value("C2");
    return (f * f + ls * ls - 2 * value("S1") * f) / (4 * f);
  };
  std::string shown = Shown();
  EXPECT_NE(std::find(host.said.begin(), host.said.end(), "入力ｴﾗｰ: F1は､5以上を入力して下さい"), host.said.end());
  EXPECT_EQ(value("F1"), 5) << shown;
  EXPECT_NEAR(value("R1"), s_radius(), 0.01) << shown;
  Input_F_E->Size[Box_Of("S2")].UserClick();
  Input_F_E->Size[Box_Of("S2")].Type("619\r");
  shown = Shown();
  EXPECT_EQ(value("W2"), 650) << shown;
  EXPECT_NEAR(value("R1"), s_radius(), 0.01) << shown;
  Input_F_E->Size[Box_Of("L2")].UserClick();
  Input_F_E->Size[Box_Of("L2")].Type("2862\r");
  Develops_Closed(Shown());
}

// Leg 2 of ２又_R-S offset outwards (F3 and F4 above 0) bends both sides over the run L1 - C1 - C2, side B
// by two arcs whose radii R5 and R6 add up to the run over the sine of its bend. Found: W1 708, F4 164,
// L1 444, C1 179, then C2 293 typed: the run came to 444 - 179 - 293 = -28, which no S spans, yet was
// taken, and R5 57 then left R6 at -141 and the leg developed open by 31 mm. Straight parts that leave no
// run are refused as a run too short for the bend is, the lengths put back.
TEST_F(BranchSizesDevelopTest, AnOuterOffsetLegsStraightPartsLeaveItARun) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_R-S", {{"W1", "708"}, {"F4", "164"}, {"L1", "444"}, {"C1", "179"}, {"C2", "293"}});
  const auto value = [](const char* symbol) { return vb::Val(Input_F_E->Size[Box_Of(symbol)].Text.get()); };
  std::string shown = Shown();
  EXPECT_NE(std::find(host.said.begin(), host.said.end(), "入力ｴﾗｰ: Rがとれません\rL1・C3・C4のいずれかを修正して下さい"),
            host.said.end())
      << shown;
  EXPECT_GT(value("L1") - value("C1") - value("C2"), 0) << shown;
  Input_F_E->Size[Box_Of("R5")].UserClick();
  Input_F_E->Size[Box_Of("R5")].Type("57\r");
  shown = Shown();
  EXPECT_GE(value("R6"), 0) << shown;
  Develops_Closed(shown);
}

// Leg 2 of ２又_R-S offset outwards bends side B by two arcs over the run its S is laid on, which is L1 -
// C1 - C2 less what the ends' joints take past C1 and C2: a C2 of 0 beside a joint whose straight is 18
// leaves the S 18 less. Found on W1 708, S1 = S2 354, W2 400, F1 = F2 200, R1 200, R2 500, W3 400, F3 118
// (F4 164), L1 750, C1 179, C2 0: the check held R5 to (571² + 164²) / 328 = 1076 over 750 - 179, but the
// S is laid over 750 - 179 - 18 - 18 = 553 (the joints' 18 at end 1 within C1), where the arcs' radii add
// up to (553² + 164²) / 328 = 1014.34: R5 1015 to 1076 left the second arc below 0 and the plate 2.59, 8.72
// mm open. With the joints chosen, a radius past that run is refused with its most, Int(1014.34) = 1014,
// and held ones (typed before the joints) take the proposal; C1 100 (632: 1299) and C1 0 (714: 1636) alike.
TEST_F(BranchSizesDevelopTest, AnOuterOffsetLegsRadiusIsHeldToTheRunItsJointsLeave) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const auto value = [](const char* symbol) { return vb::Val(Input_F_E->Size[Box_Of(symbol)].Text.get()); };
  const Typed sizes = {{"W1", "708"}, {"H1", "300"}, {"S1", "354"}, {"W2", "400"}, {"H2", "300"},
                       {"F1", "200"}, {"R1", "200"}, {"R2", "500"}, {"W3", "400"}, {"H3", "300"},
                       {"F3", "118"}, {"L1", "750"}, {"C2", "0"}};
  // Typed before any joint is chosen: the joints chosen then take the run, the held radius the proposal.
  Item_Number("SA", "1");
  Typed typed = sizes;
  typed.push_back({"C1", "179"});
  typed.push_back({"R5", "1031"});
  Typed_Sizes("２又_R-S", typed);
  ASSERT_EQ(Input_F_E->Size[Box_Of("F4")].Text.get(), "164") << Shown();
  ASSERT_EQ(value("R5"), 1031) << Shown();
  Develops_Closed(Shown());
  EXPECT_LE(value("R5"), 1014) << Shown();

  struct Case {
    const char* c1;
    const char* r5;
    double most;
  };
  const Case cases[] = {{"179", "1015", 1014}, {"179", "1076", 1014}, {"100", "1300", 1299}, {"0", "1730", 1636}};
  int n = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("C1 ") + c.c1 + ", R5 " + c.r5);
    Item_Number("SA", std::to_string(++n));
    typed = sizes;
    typed.push_back({"C1", c.c1});
    Typed_Sizes("２又_R-S", typed);
    // The joints chosen first, as a shop holding the radius to them does ("+", TFD at every end).
    ASSERT_TRUE(Completed_With_Joints()) << Shown();
    const int16_t r5 = Box_Of("R5");
    host.said.clear();
    Input_F_E->Size[r5].UserClick();
    Input_F_E->Size[r5].Type(std::string(c.r5) + "\r");
    ASSERT_FALSE(host.said.empty()) << Shown();
    EXPECT_NE(host.said.back().find("Rは、" + Num_Text(c.most) + "以下を入力して下さい"), std::string::npos)
        << host.said.back();
    host.said.clear();
    Input_F_E->Size[r5].UserClick();
    Input_F_E->Size[r5].Type(Num_Text(c.most) + "\r");
    EXPECT_TRUE(host.said.empty()) << host.said.front();
    ASSERT_EQ(value("R5"), c.most) << Shown();
    Develops_Closed(Shown());
  }

  // ２又_KR-S lays its outward S leg alike: W1 127, S1 31, W3 112, F1 49, F2 65, L1 1968, C3 253, C4 0 run
  // it over 1968 - 253 - 18 = 1697 beside the joints, (1697² + 65²) / 130 = 22184.9; over 1715, the most
  // 22657 left its plate 1.22 mm open.
  Item_Number("SA", std::to_string(++n));
  Typed_Sizes("２又_KR-S", {{"W1", "127"}, {"H1", "585"}, {"S1", "31"}, {"W2", "69"}, {"H2", "845"}, {"C1", "384"},
                           {"C2", "465"}, {"R1", "173"}, {"R2", "409"}, {"W3", "112"}, {"H3", "311"}, {"F1", "49"},
                           {"F2", "65"}, {"L1", "1968"}, {"C3", "253"}, {"C4", "0"}});
  ASSERT_TRUE(Completed_With_Joints()) << Shown();
  const int16_t r5 = Box_Of("R5");
  host.said.clear();
  Input_F_E->Size[r5].UserClick();
  Input_F_E->Size[r5].Type("22657\r");
  ASSERT_FALSE(host.said.empty()) << Shown();
  EXPECT_NE(host.said.back().find("Rは、22184以下を入力して下さい"), std::string::npos) << host.said.back();
  host.said.clear();
  Input_F_E->Size[r5].UserClick();
  Input_F_E->Size[r5].Type("22184\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  ASSERT_EQ(value("R5"), 22184) << Shown();
  Develops_Closed(Shown());

  // And ２又_S-S's, its side B radius in R7: W1 708, F3 118 (F4 164), L2 750, C3 179, C4 0 lay it over 553
  // as ２又_R-S's above; R7 1076, the most over 571, left its plate 2.59, 8.72 mm open.
  Item_Number("SA", std::to_string(++n));
  Typed_Sizes("２又_S-S", {{"W1", "708"}, {"F3", "118"}, {"L2", "750"}, {"C3", "179"}, {"C4", "0"}});
  ASSERT_EQ(Input_F_E->Size[Box_Of("F4")].Text.get(), "164") << Shown();
  ASSERT_TRUE(Completed_With_Joints()) << Shown();
  const int16_t r7 = Box_Of("R7");
  host.said.clear();
  Input_F_E->Size[r7].UserClick();
  Input_F_E->Size[r7].Type("1076\r");
  ASSERT_FALSE(host.said.empty()) << Shown();
  EXPECT_NE(host.said.back().find("Rは、1014以下を入力して下さい"), std::string::npos) << host.said.back();
  host.said.clear();
  Input_F_E->Size[r7].UserClick();
  Input_F_E->Size[r7].Type("1014\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  ASSERT_EQ(value("R7"), 1014) << Shown();
  Develops_Closed(Shown());
}


// Whether one of the part's plates has a line `length` long.
bool Has_Line(int part, double length) {
  for (const auto& plate : Body_Lines(part))
    for (const auto& [dx, dy] : plate)
      if (std::fabs(std::hypot(dx, dy) - length) < 0.05) return true;
  return false;
}

// An S leg offset outwards by more than its run turns each side past a quarter and back. Side A of
// ２又_R-S's leg 2 (W1 727 split 584 / 143 to W3 438, F3 709, F4 1004, L1 698, C1 291, C2 255: run 152)
// bends on an arc of R5 + S2 = 64 + 143 = 207 at end 1 and on its own radius at end 2, which the check
// rolls at 100 ((152² + 709² - 2·438·709) / (4·709) is below 0), with a tangent between them: the centres
// (207, 0) and (709 - 100, 152) lie d = √(402² + 152²) apart, so the tangent runs √(d² - 307²) = 300.76 and
// each arc turns atan(402 / 152) + asin(307 / d) = 114.88°. The end-1 arc was taken as turning 180° less
// that and the plate missed its start by 174 mm. Side B's arcs (R5 64 and R4 + W3 = 538) overlap past its
// span (152² + 1004²) / (2·1004) = 513.51 and meet without a straight, turning 2·atan(1004 / 152) each. The
// side plates run from joint to joint (18 at each end within C1 and C2) as long as those paths;
// ２又_KR-S's and ２又_S-S's outward legs, drawn by the sweep, close alike.
TEST_F(BranchSizesDevelopTest, AnOuterOffsetLegPastItsRunTurnsPastAQuarterAndCloses) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  struct Case {
    const char* shape;
    Typed typed;
  };
  const Case cases[] = {
      {"２又_R-S",
       {{"W1", "727"}, {"H1", "701"}, {"S1", "584"}, {"S2", "143"}, {"W2", "806"}, {"H2", "825"}, {"F1", "204"},
        {"F2", "124"}, {"R1", "82"}, {"R2", "326"}, {"W3", "438"}, {"H3", "749"}, {"F3", "709"}, {"F4", "1004"},
        {"L1", "698"}, {"C1", "291"}, {"C2", "255"}, {"R5", "64"}}},
      {"２又_KR-S",
       {{"W1", "1300"}, {"H1", "300"}, {"S1", "650"}, {"S2", "650"}, {"W2", "700"}, {"H2", "300"}, {"θ", "45"},
        {"C1", "175"}, {"C2", "175"}, {"R1", "301"}, {"W3", "1462"}, {"H3", "882"}, {"F1", "2136"},
        {"L1", "799"}, {"C3", "231"}, {"C4", "87"}, {"R5", "205"}}},
      {"２又_S-S",
       {{"W1", "183"}, {"H1", "1797"}, {"S1", "109"}, {"S2", "74"}, {"W2", "166"}, {"H2", "3137"}, {"W3", "444"},
        {"H3", "3427"}, {"F1", "412"}, {"L1", "1137"}, {"C1", "174"}, {"C2", "28"}, {"R1", "246"}, {"R3", "645"},
        {"F3", "1164"}, {"L2", "809"}, {"C3", "210"}, {"C4", "49"}, {"R7", "244"}}},
  };
  const double rad = std::acos(-1.0) / 180, run = 152, straights = 291 - 18 + 255 - 18;
  const double d = std::hypot(709 - 100 - 207, run);
  const double turn_a = std::atan2(709 - 100 - 207, run) / rad + std::asin(307 / d) / rad;
  const double side_a = 307 * turn_a * rad + std::sqrt(d * d - 307 * 307) + straights;
  const double side_b = (run * run + 1004 * 1004) / (2 * 1004) * 2 * std::atan(1004 / run) + straights;
  EXPECT_NEAR(turn_a, 114.88, 0.01);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes(c.shape, c.typed);
    Develops_Closed(Shown());
    if (n > 1) continue;
    EXPECT_TRUE(Has_Line(2, side_a)) << side_a;
    EXPECT_TRUE(Has_Line(2, side_b)) << side_b;
  }
}

// Side A of an outward S leg bends on a radius the check works out beside W3, (run² + F² - 2·W3·F) / (4·F),
// rolled at 100 where it comes out 20 or less; both arcs of the side must fit within (run² + F²) / (2·F).
// Found: ２又_R-S W3 1311 beside F3 47 over L1 363 - C1 254 - C2 96 = 13, whose arcs span (13² + 47²) /
// 94 = 25.3, and ２又_KR-S W3 221 beside F1 145 over 312 - 155 - 83 = 74 (span 91.4): the radius came out
// below 0, was rolled at 100, and the test of the lengths, taken on the radius below 0, let them through;
// the side's far arc came out below 0 and the plate missed its start by 30 and 29 mm. The lengths are
// refused as any run too short for the bend, L1 put back, and what they leave develops.
TEST_F(BranchSizesDevelopTest, AnOuterOffsetLegsSideAIsGivenARunItsArcsFit) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const Typed cases[] = {
      {{"W1", "1536"}, {"H1", "152"}, {"S1", "459"}, {"S2", "1077"}, {"W2", "930"}, {"H2", "815"}, {"F1", "411"},
       {"F2", "497"}, {"R1", "332"}, {"R2", "845"}, {"W3", "1311"}, {"H3", "501"}, {"F3", "47"}, {"F4", "281"},
       {"L1", "363"}, {"C1", "254"}, {"C2", "96"}, {"R5", "100"}},
      {{"W1", "397"}, {"H1", "237"}, {"S1", "209"}, {"S2", "188"}, {"W2", "200"}, {"H2", "299"}, {"θ", "82"},
       {"C1", "149"}, {"C2", "98"}, {"R1", "82"}, {"R2", "299"}, {"W3", "221"}, {"H3", "565"}, {"F1", "145"},
       {"L1", "312"}, {"C3", "155"}, {"C4", "83"}, {"R5", "104"}},
  };
  const char* const shapes[] = {"２又_R-S", "２又_KR-S"};
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE(shapes[n]);
    Item_Number("SA", std::to_string(n + 1));
    host.said.clear();
    Typed_Sizes(shapes[n], cases[n]);
    const std::string shown = Shown();
    EXPECT_NE(std::find(host.said.begin(), host.said.end(), "入力ｴﾗｰ: Rがとれません\rL1・C3・C4のいずれかを修正して下さい"),
              host.said.end())
        << shown;
    EXPECT_NE(Input_F_E->Size[Box_Of("L1")].Text.get(), n == 0 ? "363" : "312") << shown;
    Develops_Closed(shown);
  }
}

// Leg 1 of ２又_S-S bends side 2 out by F2 = F1 + S1 - W2 over its room Lm = L1 - C1 - C2. Found: W1 268
// split 138 / 130, W2 106, F1 133 (F2 165), L1 351, C1 113, C2 73: a room of 165, exactly F2, was neither
// bent nor refused, so side 2 kept no angle to bound its radius by, and R3 185 was taken beside arcs that
// add up to only (165² + 165²) / (2·165) = 165: the far arc came out -20 and the leg missed its start by 16
// mm. Such a room bends a quarter each way: R3 is held to half of 165 / sin 90°, 82, and falls back to the
// bend's smaller radius (165² + 165² - 2·106·165) / (4·165) = 29.5.
TEST_F(BranchSizesDevelopTest, AnSLegsRoomAsLongAsItsOffsetBendsAQuarterAndBoundsItsRadius) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_S-S", {{"W1", "268"}, {"H1", "144"}, {"S1", "138"}, {"S2", "130"}, {"W2", "106"}, {"H2", "407"},
                           {"W3", "516"}, {"H3", "616"}, {"F1", "133"}, {"L1", "351"}, {"C1", "113"}, {"C2", "73"},
                           {"R1", "7"}, {"R3", "185"}, {"F3", "66"}, {"L2", "988"}, {"C3", "195"}, {"C4", "286"},
                           {"R7", "192"}});
  const std::string shown = Shown();
  EXPECT_NE(std::find(host.said.begin(), host.said.end(), "入力ｴﾗｰ: R3は､82以下を入力して下さい"), host.said.end())
      << shown;
  EXPECT_NEAR(vb::Val(Input_F_E->Size[Box_Of("R3")].Text.get()), 29.5, 1e-9) << shown;
  Develops_Closed(shown);
}

// ２又_KR-S's centre leg (芯ﾌﾚ) is laid by an R hopper whose side A, beside the angled leg, bends its S on
// the radius the angled leg's outer arc is laid with between the joints (18 on TFD) after the straight that
// arc leaves at end 1. Found: W1 1421, S1 992, W2 1050, θ 45, C1 = C2 275 (R2 1515.882) with L1 1000
// typed before W3 2378 and F1 -974.5, which left side A's second arc -254 and the plate 590 mm open. The
// outer sides 767.923 and 627.899 less the joints' 18 are 749.923 and 609.899; the tangent 1515.882 tan
// 22.5° = 627.899 shrinks to 609.899, the radius to 609.899 / tan 22.5° = 1472.43 and the straight at end 1
// to 140.02. Over a run A the two arcs add up to (A² + 974.5²) / (2·974.5), which leaves the second arc 10
// from A = √(974.5·(2·1482.43 - 974.5)) = 1392.69: L1 at least 18 + 140.02 + 1392.69 + 18 = 1568.71.
// Typed, L1 is held to 1590 by the reach past the angled leg's outer arc: the L1 1000 held follows W3 and
// F1 to a length its box takes, past both, and the joints' choice leaves it. θ 30 on the proposals with
// W3 1500 (F1 -600) needs only 18 + 186.6 + √(600·(2·386.12 - 600)) + 18 = 544.08 (its shrunk radius
// 100.782 / tan 15° = 376.12), but its box asks more of L1 than the rule's 560: it is proposed the least
// length past 560 in steps of 50 that its box takes, which the joints' choice leaves too, and closes.
TEST_F(BranchSizesDevelopTest, AKRSCentreLegsSideAKeepsRoomForItsSBesideTheAngledLegsArc) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const auto said = [&](const std::string& text) {
    return std::find(host.said.begin(), host.said.end(), "入力ｴﾗｰ: " + text) != host.said.end();
  };
  const std::string no_room = "Rがとれません\rL1・C3・C4のいずれかを修正して下さい";
  const Typed seed3 = {{"W1", "1421"}, {"H1", "735"}, {"S1", "992"},     {"W2", "1050"}, {"H2", "574"},
                       {"θ", "45"},    {"C1", "275"}, {"C2", "275"},     {"R1", "663"},  {"L1", "1000"},
                       {"C3", "140"},  {"C4", "0"},   {"W3", "2378"},    {"H3", "545"},  {"F1", "-974.5"},
                       {"R5", "218"}};
  Item_Number("SA", "1");
  Typed_Sizes("２又_KR-S", seed3);
  ASSERT_EQ(Input_F_E->Size[Box_Of("R2")].Text.get(), "1515.882") << Shown();
  const auto type = [&](const std::string& symbol, const std::string& text) {
    host.said.clear();
    Input_F_E->Size[Box_Of(symbol)].UserClick();
    Input_F_E->Size[Box_Of(symbol)].Type(text + "\r");
  };
  const std::string l1 = Input_F_E->Size[Box_Of("L1")].Text.get();
  EXPECT_GE(vb::Val(l1), 1590) << Shown();
  host.said.clear();
  Develops_Closed(Shown());
  EXPECT_FALSE(said(no_room));
  EXPECT_EQ(Input_F_E->Size[Box_Of("L1")].Text.get(), l1) << Shown();
  type("L1", l1);
  EXPECT_TRUE(host.said.empty()) << host.said.front() << ": " << Shown();
  host.said.clear();
  host.undeveloped.clear();
  EXPECT_TRUE(Registered()) << Shown();
  EXPECT_TRUE(host.undeveloped.empty()) << Shown() << host.undeveloped.front();

  Item_Number("SA", "2");
  host.said.clear();
  Typed_Sizes("２又_KR-S", {{"θ", "30"}, {"W3", "1500"}});
  ASSERT_EQ(Input_F_E->Size[Box_Of("F1")].Text.get(), "-600") << Shown();
  ASSERT_EQ(Input_F_E->Size[Box_Of("R2")].Text.get(), "443.3") << Shown();
  const std::string proposed = Input_F_E->Size[Box_Of("L1")].Text.get();
  EXPECT_GT(vb::Val(proposed), 560) << Shown();
  EXPECT_EQ(std::fmod(vb::Val(proposed) - 560, 50), 0) << Shown();
  Develops_Closed(Shown());
  EXPECT_FALSE(said(no_room));
  EXPECT_EQ(Input_F_E->Size[Box_Of("L1")].Text.get(), proposed) << Shown();
  type("L1", proposed);
  EXPECT_TRUE(host.said.empty()) << host.said.front() << ": " << Shown();
  // 50 less is refused by the box: the proposal is the least step that it takes.
  type("L1", vb::CStr(vb::Val(proposed) - 50));
  EXPECT_FALSE(host.said.empty()) << Shown();
}

// The same side A ends at the straight end C4, which a C4 typed after L1 holds: L1's box lays side A to the
// end its entry derives, so the held C4 is what the length must leave room for. W1 1540 split 299 / 1241,
// W2 601 at θ 60 (C1 = C2 = 125, R1_Max 125 / tan 30° = 216.506): the outer side ((216.506 + 601) / cos
// 60° - (216.506 + 299))·tan 30° = 646.35 past the joint's 18, the outer arc's tangent 213.504·tan 30° =
// 123.27, its straight 523.07, so side A's S starts 18 + 523.07 = 541.07 from end 1. F1 -1047 is past
// twice the arcs' radii (213.504 + 10), which any run lays, so side A asks for L1 ≥ 541.07 + C4 170 =
// 711.07. Found (random sweep): L1 typed, then C3 72 and C4 170, L1 590 after the joints' choice: side A's
// run came out below 0 and its joint could not be cut (「接続口の角度 175.98…° はカットできません。」),
// the item registered without its plasma area. The joints' choice now takes the held L1 700 on to 750,
// in steps of 50; with the joints chosen first, C4 170 typed is refused as leaving no room, and the lengths
// go back to a length that lays side A to C4 100 (541.07 + 100 = 641.07).
TEST_F(BranchSizesDevelopTest, AKRSCentreLegsSideAKeepsRoomForItsSUpToTheEndStraightHeld) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::string no_room = "入力ｴﾗｰ: Rがとれません\rL1・C3・C4のいずれかを修正して下さい";
  const auto said_no_room = [&] { return std::find(host.said.begin(), host.said.end(), no_room) != host.said.end(); };
  const Typed typed = {{"W1", "1540"}, {"H1", "601"}, {"S1", "299"}, {"W2", "601"}, {"H2", "142"}, {"W3", "3335"},
                       {"H3", "540"},  {"F1", "-1047"}, {"L1", "700"}, {"C3", "72"}, {"C4", "170"}};
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    Item_Number("SA", std::to_string(n));
    host.said.clear();
    const auto shown = [](const char* symbol) { return Input_F_E->Size[Box_Of(symbol)].Text.get(); };
    if (n == 1) {
      Typed_Sizes("２又_KR-S", typed);
    } else {
      Typed_Sizes("２又_KR-S", Typed(typed.begin(), typed.end() - 1));
      ASSERT_TRUE(Completed_With_Joints()) << Shown();
      host.said.clear();
      const int16_t c4 = Box_Of("C4");
      Input_F_E->Size[c4].UserClick();
      Input_F_E->Size[c4].Text = "";
      Input_F_E->Size[c4].Type(typed.back().second + "\r");
    }
    ASSERT_EQ(shown("θ"), "60") << Shown();
    ASSERT_EQ(shown("R2"), "213.504") << Shown();
    ASSERT_EQ(shown("F2"), "1047") << Shown();
    if (n == 1) {
      EXPECT_EQ(shown("L1"), "700") << Shown();
      EXPECT_EQ(shown("C4"), "170") << Shown();
      host.said.clear();
      ASSERT_TRUE(Completed_With_Joints());
      EXPECT_TRUE(said_no_room()) << Shown();
      EXPECT_EQ(shown("L1"), "750") << Shown();
      EXPECT_EQ(shown("C4"), "170") << Shown();
    } else {
      EXPECT_TRUE(said_no_room()) << Shown();
      EXPECT_EQ(shown("C4"), "100") << Shown();
      EXPECT_GE(vb::Val(shown("L1")), 641.07) << Shown();
    }
    host.undeveloped.clear();
    const std::string sizes = Shown();
    Develops_Closed(sizes);
    EXPECT_TRUE(Registered()) << sizes;
    EXPECT_TRUE(host.undeveloped.empty()) << sizes << host.undeveloped.front();
  }
}

// Side B of the same leg, with its straight part C3 past the joint's 18, bends its S on R5 as the box
// holds it, over L1 less C3 and the joint's 18 at end 3 (C4 0): W1 842, S1 421, W2 500, θ 45, C1 = C2 150,
// W3 732, F1 -214 (F2 97), L1 760, C3 236 give the run 760 - 236 - 18 = 506, whose arcs add up to
// (506² + 97²) / (2·97) = 1368.27. R5 1383, typed before the joints were chosen, left the second arc -14.7
// and the plate 16 mm open; the joints' choice takes it to the most that leaves that arc 10, 1358.
TEST_F(BranchSizesDevelopTest, AKRSCentreLegsSideBRadiusLeavesItsSecondArcBetweenTheJoints) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_KR-S", {{"W1", "842"}, {"H1", "300"}, {"S1", "421"}, {"W2", "500"}, {"H2", "300"}, {"θ", "45"},
                           {"C1", "150"}, {"C2", "150"}, {"R1", "301"}, {"R2", "481.063"}, {"W3", "732"},
                           {"H3", "212"}, {"F1", "-214"}, {"L1", "760"}, {"C3", "236"}, {"C4", "0"},
                           {"R5", "1383"}});
  ASSERT_EQ(Input_F_E->Size[Box_Of("F2")].Text.get(), "97") << Shown();
  ASSERT_EQ(Input_F_E->Size[Box_Of("R5")].Text.get(), "1383") << Shown();
  Develops_Closed(Shown());
  EXPECT_EQ(Input_F_E->Size[Box_Of("R5")].Text.get(), "1358") << Shown();
}

// ２又_S-S's centre leg bends side A on the reverse radius of leg 1's S, which it is handed: L1 typed after
// L2 lays leg 1 over a longer run and gives a larger reverse radius, 1523.23 on L1 1592 (F1 589, S1 470,
// W2 500, R3 1023.23). Found by the random sweep typing these boxes in this order: L2 981 and C4 100 held
// left side A (F3 -439) the run 881, whose arcs add up to (881² + 439²) / (2·439) = 1103.5, its second arc
// -420 on the check's radius (-354 as laid) and the plate 59 mm open. The lengths are refused as when
// typed, L2 going back to L1 + 150 = 1742.
TEST_F(BranchSizesDevelopTest, ATwoWaySCentreLegsSideAIsRefusedAReverseRadiusPastItsRun) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_S-S", {{"F4", "67"},  {"F3", "6"},    {"R1", "747"},  {"C2", "83"},   {"R8", "442"},
                           {"S1", "184"}, {"C4", "294"},  {"F1", "264"},  {"W2", "553"},  {"L2", "2334"},
                           {"S2", "132"}, {"S2", "370"},  {"S2", "416"},  {"W3", "1348"}, {"R3", "914"},
                           {"R3", "179"}, {"C1", "192"},  {"W1", "940"},  {"H2", "1830"}, {"C3", "184"},
                           {"H1", "418"}, {"L1", "1592"}, {"H3", "982"},  {"R7", "929"}});
  EXPECT_NE(std::find(host.said.begin(), host.said.end(), "入力ｴﾗｰ: Rがとれません\rL1・C3・C4のいずれかを修正して下さい"),
            host.said.end());
  EXPECT_EQ(Input_F_E->Size[Box_Of("F3")].Text.get(), "-439") << Shown();
  EXPECT_EQ(Input_F_E->Size[Box_Of("L2")].Text.get(), "1742") << Shown();
  Develops_Closed(Shown());
}

// ２又_KR-S with both sides of leg 2 offset outwards (外ﾌﾚ) bends each side over the whole run between C3
// and C4. Found by the random sweep typing these boxes in this order: L1 went back to 700 while leg 2
// was offset inwards (to 750, the first length past 700 in steps of 50 whose sides its box takes), then W3
// and F2 1516 (F1 = 1516 + 180 - 550 = 1146) made it an outward leg over that held run of 750, whose S
// turns by 2·atan(1516 / 750) = 127°, past a right angle. The S leg lays each
// side's arcs past a quarter as they turn, so the held lengths stand and the leg develops closed.
TEST_F(BranchSizesDevelopTest, AnOuterOffsetLegsHeldRunShorterThanItsOffsetsDevelopsClosed) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_KR-S", {{"C3", "278"},  {"H2", "824"},  {"R5", "1367"}, {"R5", "590"},  {"C4", "20"},
                           {"R6", "622"},  {"H1", "330"},  {"L1", "1165"}, {"W1", "905"},  {"θ", "39"},
                           {"W2", "466"},  {"W3", "287"},  {"W3", "1310"}, {"C1", "125"},  {"F1", "161"},
                           {"S2", "409"},  {"S2", "170"},  {"S2", "452.5"}, {"C2", "351"}, {"H3", "188"},
                           {"S1", "859"},  {"S1", "725"},  {"F2", "1516"}, {"R2", "1777"}, {"R2", "746"},
                           {"R1", "1337"}, {"R1", "387"}});
  EXPECT_EQ(Input_F_E->Size[Box_Of("F1")].Text.get(), "1146") << Shown();
  EXPECT_EQ(Input_F_E->Size[Box_Of("F2")].Text.get(), "1516") << Shown();
  EXPECT_EQ(Input_F_E->Size[Box_Of("C3")].Text.get(), "0") << Shown();
  EXPECT_EQ(Input_F_E->Size[Box_Of("L1")].Text.get(), "750") << Shown();
  Develops_Closed(Shown());
}

// ２又_R-S's centre leg (芯ﾌﾚ) is laid alike: side A on the radius its elbow leg hands it, side B on R5
// where its straight part C1 runs past the joint's. Found by the random sweep typing these boxes in these
// orders. Side A: L1 888 typed before W3 1179 and F3 47 (F3 -506 once W2 1052 came) left it a run too
// short for its S on R2 1318, the second arc below 0 and the plate 237 mm open: the lengths are refused
// as when typed. Side B: L1 550, C1 37, C2 0 and F4 87 lay side B over 550 - 37 - 18 = 495 between the
// TFD joints, whose arcs add up to (495² + 87²) / (2·87) = 1451.69; R5 1502 left the second arc below 0
// and the plate 16 mm open. Before the joints are chosen the run is 550 - 37 = 513, the arcs (513² + 87²)
// / 174 = 1555.97, and R5 1502 stands; the joints' choice refuses it with the most that leaves that arc 10
// between them, Int(1441.69) = 1441.
TEST_F(BranchSizesDevelopTest, AnRSCentreLegsSidesKeepRoomForTheirSBetweenTheJoints) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const auto said = [&](const std::string& text) {
    return std::find(host.said.begin(), host.said.end(), "入力ｴﾗｰ: " + text) != host.said.end();
  };
  Item_Number("SA", "1");
  Typed_Sizes("２又_R-S", {{"R1", "590"},  {"R1", "189"},  {"H2", "772"},  {"C1", "275"},  {"H3", "742"},
                          {"F4", "58"},   {"F1", "319"},  {"S2", "339"},  {"S2", "390"},  {"S2", "300"},
                          {"W1", "1297"}, {"L1", "372"},  {"L1", "421"},  {"L1", "888"},  {"R6", "492"},
                          {"H1", "802"},  {"F2", "316"},  {"C2", "53"},   {"S1", "1130"}, {"R2", "1065"},
                          {"R2", "247"},  {"F3", "47"},   {"W3", "1179"}, {"R5", "158"},  {"W2", "1052"}});
  EXPECT_EQ(Input_F_E->Size[Box_Of("F3")].Text.get(), "-506") << Shown();
  EXPECT_TRUE(said("Rがとれません\rL1・C3・C4のいずれかを修正して下さい")) << Shown();
  EXPECT_GT(vb::Val(Input_F_E->Size[Box_Of("L1")].Text.get()), 772) << Shown();
  Develops_Closed(Shown());

  Item_Number("SA", "2");
  host.said.clear();
  Typed_Sizes("２又_R-S", {{"W2", "200"},  {"H2", "65"},   {"S1", "850"},  {"S1", "144"},  {"H1", "113"},
                          {"C2", "139"},  {"R2", "434"},  {"R2", "380"},  {"R6", "3547"}, {"W1", "457"},
                          {"L1", "1326"}, {"W3", "138"},  {"W3", "993"},  {"S2", "571"},  {"S2", "314"},
                          {"S2", "228.5"}, {"H3", "547"}, {"F3", "147"},  {"C1", "94"},   {"F2", "564"},
                          {"F1", "372"},  {"R1", "743"},  {"R1", "335"},  {"F4", "87"},   {"R5", "1502"}});
  ASSERT_EQ(Input_F_E->Size[Box_Of("L1")].Text.get(), "550") << Shown();
  ASSERT_EQ(Input_F_E->Size[Box_Of("C1")].Text.get(), "37") << Shown();
  ASSERT_EQ(Input_F_E->Size[Box_Of("C2")].Text.get(), "0") << Shown();
  EXPECT_TRUE(std::none_of(host.said.begin(), host.said.end(),
                           [](const std::string& text) { return text.rfind("入力ｴﾗｰ: Rは、", 0) == 0; }))
      << Shown();
  EXPECT_EQ(Input_F_E->Size[Box_Of("R5")].Text.get(), "1502") << Shown();
  ASSERT_TRUE(Completed_With_Joints()) << Shown();
  EXPECT_TRUE(said("Rは、1441以下を入力して下さい")) << Shown();
  EXPECT_EQ(Input_F_E->Size[Box_Of("R5")].Text.get(), "1441") << Shown();
  Develops_Closed(Shown());
}

// ２又_R-S with its S leg set inwards (F3 and F4 below 0) bends the side beside the elbow leg on the outer
// radius that leg is laid with, from where that arc leaves the main run: R2 420 shrunk to the elbow's
// legs less the joints' 18, min(589 - 18, 283 - 18) + min(W2 802, S1 137) = 402, from 802 + 589 - 402 =
// 989 on. Found by the random sweep: L1 1345 left that side 1345 - 989 - 18 = 338 before the joint's
// straight at end 3, whose arcs add up to (338² + 192²) / 384 = 393.5, less than the first arc's 402,
// and the plate 14 mm open. Typed before the joints were chosen (none: R2 stays 420, from 971 on, least
// 971 + √(192 (2·430 - 192)) = 1329.1) L1 1345 stands; the joints' choice refuses it and puts in the
// least that leaves the second arc 10, 989 + √(192 (2·412 - 192)) + 18 = 1355.3, so 1356; typed again
// past the joints, 1355 is refused with that bound.
TEST_F(BranchSizesDevelopTest, AnRSInwardLegsSideBesideTheElbowKeepsRoomForItsSOnTheLaidArc) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const auto said = [&](const std::string& text) {
    return std::find(host.said.begin(), host.said.end(), "入力ｴﾗｰ: " + text) != host.said.end();
  };
  const Typed seed23 = {{"W1", "368"}, {"H1", "175"}, {"S1", "137"}, {"W2", "802"}, {"H2", "77"},
                        {"F1", "589"}, {"F2", "283"}, {"R1", "283"}, {"R2", "420"}, {"W3", "300"},
                        {"H3", "637"}, {"F3", "-192"}, {"L1", "1345"}, {"C2", "0"}};
  Item_Number("SA", "1");
  Typed_Sizes("２又_R-S", seed23);
  ASSERT_EQ(Input_F_E->Size[Box_Of("S2")].Text.get(), "231") << Shown();
  ASSERT_EQ(Input_F_E->Size[Box_Of("F4")].Text.get(), "-123") << Shown();
  ASSERT_EQ(Input_F_E->Size[Box_Of("C1")].Text.get(), "971") << Shown();
  EXPECT_EQ(Input_F_E->Size[Box_Of("L1")].Text.get(), "1345") << Shown();
  host.said.clear();
  Develops_Closed(Shown());
  EXPECT_TRUE(said("Rがとれません\rL1・C3・C4のいずれかを修正して下さい"));
  EXPECT_EQ(Input_F_E->Size[Box_Of("L1")].Text.get(), "1356") << Shown();

  host.said.clear();
  Input_F_E->Size[Box_Of("L1")].UserClick();
  Input_F_E->Size[Box_Of("L1")].Type("1355\r");
  EXPECT_TRUE(said("1356以上を入力して下さい")) << Shown();
  EXPECT_EQ(Input_F_E->Size[Box_Of("L1")].Text.get(), "1356") << Shown();
  host.said.clear();
  host.undeveloped.clear();
  EXPECT_TRUE(Registered()) << Shown();
  EXPECT_TRUE(host.undeveloped.empty()) << Shown() << host.undeveloped.front();
}

// The far side of an inward S leg is laid between the joints' straights, its first arc on the radius in
// its box and its second on what that run leaves. Found by the random sweep on ２又_S-S: F3 -28, F4 -84,
// L2 850, C3 = C4 0 and R8 4014 typed before the joints were chosen left the far side 850 - 18 - 18 = 814,
// whose arcs add up to (814² + 84²) / 168 = 3986.02, below R8, and the plate 3 mm open. Typed, with no
// joints yet, 4014 stands (arcs of (850² + 84²) / 168 = 4342.6); the joints' choice takes it to the most
// that leaves the second arc 10, Int(3976.02) = 3976.
TEST_F(BranchSizesDevelopTest, AnInwardSLegsFarRadiusLeavesItsSecondArcBetweenTheJoints) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_S-S", {{"W3", "578"}, {"W1", "1268"}, {"H1", "77"},  {"W2", "650"}, {"F1", "164"},
                           {"L1", "1000"}, {"C1", "0"},   {"C2", "0"},   {"H3", "624"}, {"F4", "-84"},
                           {"L2", "850"},  {"C3", "0"},   {"C4", "0"},   {"R8", "4014"}});
  ASSERT_EQ(Input_F_E->Size[Box_Of("S2")].Text.get(), "634") << Shown();
  ASSERT_EQ(Input_F_E->Size[Box_Of("F3")].Text.get(), "-28") << Shown();
  ASSERT_EQ(Input_F_E->Size[Box_Of("R8")].Text.get(), "4014") << Shown();
  host.said.clear();
  Develops_Closed(Shown());
  EXPECT_NE(std::find(host.said.begin(), host.said.end(), "入力ｴﾗｰ: Rは、3976以下を入力して下さい"), host.said.end());
  EXPECT_EQ(Input_F_E->Size[Box_Of("R8")].Text.get(), "3976") << Shown();
}

// ２又_R-S's inward S leg lays both its sides from where the elbow's outer arc leaves the main run, and C1
// shows that start. Found by the random sweep typing these boxes in this order: R1 83 with S1 547 derived
// R2 630, and W1 194 split S1 to 97 with R2 held; the elbow lays that R2 shrunk to its legs, min(204,
// 137) + min(752, 97) = 234, from 752 + 204 - 234 = 722 on, where C1 had kept 752 + 204 - 630 = 326. The
// completion, the Enter chain standing in H1, derives R2 again, R1 83 beyond S1 97 = 180 (inside its legs'
// min(204 - 18, 137 - 18) + 97 = 216 between the joints): the arc leaves the run at 752 + 204 - 180 = 776,
// and C1 had still shown 326. R6 360 was held to the far side's run from C1, 1073 - 326 - 18 = 729 (arcs
// (729² + 424²) / 848 = 838.7), but the side is laid from 776 over 1073 - 776 - 18 = 279, whose arcs add
// up to (279² + 424²) / 848 = 303.77: its second arc came out -56 and the plate missed its start by
// 22.33, 14.69 mm. With C1 at 722 when W1 was typed, R6 is proposed on the run from there, Int((351² +
// 424² - 2·424·150) / 1696) = 103, which the run laid from 776 takes (at most 293.77 - 10), and the leg
// closes.
TEST_F(BranchSizesDevelopTest, AnRSInwardLegsFarSideIsHeldToTheRunFromTheLaidElbowArc) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_R-S", {{"F4", "74"}, {"R2", "528"}, {"R2", "147"}, {"H1", "322"}, {"F2", "137"}, {"F3", "267"}, {"C1", "285"}, {"L1", "1890"}, {"R5", "2663"}, {"S1", "689"}, {"S1", "547"}, {"H2", "816"}, {"F1", "204"}, {"W2", "752"}, {"C2", "127"}, {"W3", "1007"}, {"R6", "334"}, {"H3", "244"}, {"S2", "106"}, {"S2", "97"}, {"S2", "53"}, {"R1", "395"}, {"R1", "83"}, {"W1", "194"}});
  ASSERT_EQ(Input_F_E->Size[Box_Of("R2")].Text.get(), "630") << Shown();
  EXPECT_EQ(Input_F_E->Size[Box_Of("C1")].Text.get(), "722") << Shown();
  ASSERT_EQ(Input_F_E->Size[Box_Of("L1")].Text.get(), "1073") << Shown();
  ASSERT_EQ(Input_F_E->Size[Box_Of("F4")].Text.get(), "-424") << Shown();
  host.said.clear();
  Develops_Closed(Shown());
  EXPECT_EQ(Input_F_E->Size[Box_Of("R2")].Text.get(), "180") << Shown();
  EXPECT_EQ(Input_F_E->Size[Box_Of("C1")].Text.get(), "776") << Shown();
  EXPECT_EQ(Input_F_E->Size[Box_Of("R6")].Text.get(), "103") << Shown();
  // Typed on the next item, whose joints stand from the first, R6 is held as it is typed.
  Item_Number("SA", "2");
  host.said.clear();
  host.undeveloped.clear();
  Typed_Sizes("２又_R-S", {{"F4", "74"}, {"R2", "528"}, {"R2", "147"}, {"H1", "322"}, {"F2", "137"}, {"F3", "267"}, {"C1", "285"}, {"L1", "1890"}, {"R5", "2663"}, {"S1", "689"}, {"S1", "547"}, {"H2", "816"}, {"F1", "204"}, {"W2", "752"}, {"C2", "127"}, {"W3", "1007"}, {"R6", "334"}, {"H3", "244"}, {"S2", "106"}, {"S2", "97"}, {"S2", "53"}, {"R1", "395"}, {"R1", "83"}, {"W1", "194"}});
  EXPECT_TRUE(Registered()) << Shown();
  EXPECT_TRUE(host.undeveloped.empty()) << Shown() << host.undeveloped.front();
}

// The far side of an inward S leg starts where leg 1's run ends (a start typed elsewhere is refused), and
// its box shows that start whatever moved it: the sizes that move it are not all ones whose entry names
// the box. Each case types the start's box first, then a size that moves the run, and the piece develops
// with its contours closed.
// ２又_R-S (W1 510: S1 = S2 255; W2 666, F2 486, W3 294, F3 -102.5: F4 -63.5, L1 943), F1 typed last as
// 127: R1 follows as min(127, 486) = 127 ((127 + 666) - (486 + 255) = 52, not under 50), R2 as 127 + 255 =
// 382, and the elbow's outer arc leaves the main run at 666 + 127 - 382 = 411, which C1 had not followed
// (found by the random sweep on seed 34, C1 192 beside that arc, -0.59, -4.3 mm open). Between the TFD
// joints' 18 the arc is laid min(127 - 18, 486 - 18) + 255 = 364, from 666 + 127 - 364 = 429 on.
// ２又_S-S (W1 1737: S1 = S2 868.5; W2 900, W3 450 held from before W1: F3 -209.25, F4 -627.75, L1 1000,
// L2 732), C1 typed last as 247 after C3 247 was refused beside C1 0: C3 follows to 247 (found by the
// random sweep on seed 2 with C3 247 held beside another C1, 5.35, 11.94 mm open).
TEST_F(BranchSizesDevelopTest, AnInwardLegsFarSideStartFollowsTheRunOfLeg1) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  struct Case {
    const char* shape;
    Typed typed;
    const char* start_box;
    const char* start_typed, *start_shown, *start_laid;
  };
  const Case cases[] = {
      {"２又_R-S",
       {{"W1", "510"}, {"W2", "666"}, {"F1", "300"}, {"F2", "486"}, {"W3", "294"}, {"F3", "-102.5"},
        {"L1", "943"}, {"C2", "0"}, {"C1", "192"}, {"F1", "127"}},
       "C1", "192", "411", "429"},
      {"２又_S-S",
       {{"W3", "450"}, {"W1", "1737"}, {"W2", "900"}, {"H3", "250"}, {"F1", "390.75"}, {"L1", "1000"},
        {"C1", "0"}, {"C2", "0"}, {"F3", "-209.25"}, {"L2", "732"}, {"C4", "0"}, {"C3", "247"}, {"C1", "247"}},
       "C3", "247", "247", "247"},
  };
  int item = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Item_Number("SA", std::to_string(++item));
    host.said.clear();
    Typed_Sizes(c.shape, c.typed);
    EXPECT_NE(std::find(host.said.begin(), host.said.end(), "入力ｴﾗｰ: C3値を入力できません"), host.said.end())
        << c.start_typed;
    EXPECT_EQ(Input_F_E->Size[Box_Of(c.start_box)].Text.get(), c.start_shown) << Shown();
    host.said.clear();
    host.undeveloped.clear();
    ASSERT_TRUE(Completed_With_Joints()) << Shown();
    EXPECT_EQ(Input_F_E->Size[Box_Of(c.start_box)].Text.get(), c.start_laid) << Shown();
    EXPECT_TRUE(Registered_As_Completed()) << Shown();
    EXPECT_TRUE(host.undeveloped.empty()) << Shown() << host.undeveloped.front();
  }
}

// An elbow leg whose dropping plate (H2 700 beside H1 300) splits its outer edge where the arc meets its
// straight leaves a piece of arc 0.039 mm long on R 571.31 (its centre 0.0004 across, 571.31 below its
// start): the directions of its two ends from the centre both count as 90°, so no angle was left to
// divide, and the item, registered and developed, was not handed over ("90°から90°の円弧に角度が
// ありません。"). Found by the random sweep on seed 38 (２又_R-S W1 1247, S1 1090, W2 130, F1 529, F2
// 447, R1 303, R2 577, W3 300, F3 -50, F4 93, L1 2010, C1 76, C2 163, R5 613, typed along the Enter
// chain). Such a piece is laid as its chord, and the item is handed over.
TEST_F(BranchSizesDevelopTest, AnArcPieceTooShortToTurnIsHandedOverAsItsChord) {
  vb::ScopedDialogHost guard(host);
  // Ruza's stand-in on PATH: the hand-over starts it when its files are written.
  const fs::path ruza = home / "bin" / "ruza";
  fs::create_directories(ruza.parent_path());
  vb::WriteFileBytes(ruza, "#!/bin/sh\nexit 0\n");
  fs::permissions(ruza, fs::perms::owner_all);
  const std::string old_path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  ::setenv("PATH", ((home / "bin").string() + ":" + old_path).c_str(), 1);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_R-S", {{"W1", "1247"}, {"H1", "300"}, {"S1", "1090"}, {"W2", "130"}, {"H2", "700"},
                          {"F1", "529"}, {"F2", "447"}, {"R1", "303"}, {"R2", "577"}, {"W3", "300"},
                          {"F3", "-50"}, {"F4", "93"}, {"L1", "2010"}, {"C1", "76"}, {"C2", "163"}, {"R5", "613"}});
  host.undeveloped.clear();
  ASSERT_TRUE(Completed_With_Joints()) << Shown();
  Input_F_E->CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "") << Shown();
  if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
  EXPECT_TRUE(Registered_As_Completed()) << Shown();
  EXPECT_TRUE(host.undeveloped.empty()) << Shown() << host.undeveloped.front();
  Input_F_E->CB_Cancel.UserClick();
  host.said.clear();
  for (int16_t group = 0; group <= 2; ++group) {
    if (!SelectNest_F.IsLoaded() || !SelectNest_F->Visible) Start_F->CB_Purazuma.UserClick();
    SelectNest_F->CB_ItaBun[group].UserClick();
    if (SelectNest_F->List_Data.ListCount() == 0) continue;
    SelectNest_F->CB_CKOnOFF[0].UserClick();
    SelectNest_F->CB_Send.UserClick();
  }
  if (SelectNest_F.IsLoaded() && SelectNest_F->Visible) SelectNest_F->CB_Exit.UserClick();
  ::setenv("PATH", old_path.c_str(), 1);
  std::string said;
  for (const std::string& text : host.said) said += " [" + text + "]";
  EXPECT_TRUE(Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_角_単体設定").AsBool(false)) << said;
}

// ２又_KR-S's S leg set inwards is handed the straight its angled leg's outer arc leaves at end 1 and lays it
// past the joint's: both sides start where that arc begins, and the far side is held to the run from there.
// W1 842 (S1 = S2 421), W2 500, θ 45, C1 = C2 150 give the outer sides cut3(tan 45° ((362.132 + 500) / cos
// 45° - (362.132 + 421))) = 436.106 and 245.383 (inner most 150 / tan 22.5° = 362.132); R2 481.063's
// tangent 481.063 tan 22.5° = 199.263 fits both sides less the TFD joints' 18, so the arc begins at 18 +
// cut2(418.106 - 199.263) = 236.84, which C3 shows (cut2(436.106 - 199.263) = 236.84 before the joints too,
// where it showed 236.844).
// F1 -200 beside W3 500 gives F2 -121; over L1 800 with C4 0 the far side runs 800 - 236.84 - 18 = 545.16,
// whose arcs add up to (545.16² + 121²) / 242 = 1288.6, so R6 1250 keeps a second arc of 38.6. The far
// side had been held to a run 18 shorter, the joint's straight counted twice ((527.16² + 121²) / 242 - 10 =
// 1198.8), and R6 1250 refused though it develops.
TEST_F(BranchSizesDevelopTest, AKRSInwardLegsFarSideIsHeldToTheRunFromWhereTheAngledArcBegins) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_KR-S", {{"W1", "842"}, {"H1", "300"}, {"W2", "500"}, {"H2", "300"}, {"θ", "45"}, {"C1", "150"},
                           {"C2", "150"}, {"R1", "301"}, {"R2", "481.063"}, {"W3", "500"}, {"H3", "300"},
                           {"F1", "-200"}, {"L1", "800"}, {"C4", "0"}, {"R6", "1250"}});
  ASSERT_EQ(Input_F_E->Size[Box_Of("S2")].Text.get(), "421") << Shown();
  ASSERT_EQ(Input_F_E->Size[Box_Of("F2")].Text.get(), "-121") << Shown();
  EXPECT_EQ(Input_F_E->Size[Box_Of("C3")].Text.get(), "236.84") << Shown();
  EXPECT_EQ(Input_F_E->Size[Box_Of("R6")].Text.get(), "1250") << Shown();
  host.said.clear();
  Develops_Closed(Shown());
  EXPECT_EQ(Input_F_E->Size[Box_Of("C3")].Text.get(), "236.84") << Shown();
  EXPECT_EQ(Input_F_E->Size[Box_Of("R6")].Text.get(), "1250") << Shown();
  for (const std::string& said : host.said) ADD_FAILURE() << said;
}

// ２又_S-S's centre leg whose offsets grow past its length after the length was typed. Found by the random
// sweep (seed 34, typing these boxes in this order): L2 322, typed while leg 2 was offset outwards (F3 143
// beside S2 805 and W3 1117), stood while S1 1372 split S2 to 238 and leg 2 came out centred on F3 -356 and
// F4 356, each past its run of 322 (C3 = C4 0, R7 42): its centre hopper had an arc "from 180° to 180°"
// without an angle, and the item was not handed over. The lengths are refused as when typed
// ("Rがとれません"), L2 put back to the rule's length (L1 + 150, or L1 + C1 - C2 + 50 beside a longer C1)
// or the first step of 50 past it that its box takes, which it takes when typed back, and the item
// registers and develops.
TEST_F(BranchSizesDevelopTest, ATwoWaySCentreLegsOffsetsGrownPastItsLengthRefuseTheLength) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_S-S", {{"H1", "3853"}, {"W1", "1610"}, {"F4", "16"}, {"R8", "6942"}, {"H2", "4821"},
                           {"H3", "5648"}, {"R3", "811"}, {"F1", "545"}, {"W3", "162"}, {"W3", "1117"},
                           {"C3", "263"}, {"S2", "1513"}, {"S2", "1775"}, {"S2", "805"}, {"R7", "51624"},
                           {"R7", "55157"}, {"R7", "27978.5000000003"}, {"F3", "143"}, {"C4", "84"}, {"R1", "1949"},
                           {"R1", "826"}, {"L1", "2590"}, {"C1", "239"}, {"C2", "132"}, {"L2", "322"},
                           {"S1", "1372"}, {"W2", "2986"}});
  ASSERT_EQ(Input_F_E->Size[Box_Of("F3")].Text.get(), "-356") << Shown();
  ASSERT_EQ(Input_F_E->Size[Box_Of("F4")].Text.get(), "356") << Shown();
  EXPECT_NE(std::find(host.said.begin(), host.said.end(), "入力ｴﾗｰ: Rがとれません\rL1・C3・C4のいずれかを修正して下さい"),
            host.said.end());
  const auto size = [](const char* symbol) { return vb::Val(Input_F_E->Size[Box_Of(symbol)].Text.get()); };
  const double rule = size("C1") > size("C2") ? size("L1") + size("C1") - size("C2") + 50 : size("L1") + 150;
  EXPECT_GE(size("L2"), rule) << Shown();
  EXPECT_EQ(std::fmod(size("L2") - rule, 50), 0) << Shown();
  host.said.clear();
  Input_F_E->Size[Box_Of("L2")].UserClick();
  Input_F_E->Size[Box_Of("L2")].Type(Input_F_E->Size[Box_Of("L2")].Text.get() + "\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front() << ": " << Shown();
  host.undeveloped.clear();
  EXPECT_TRUE(Registered()) << Shown();
  EXPECT_TRUE(host.undeveloped.empty()) << Shown() << host.undeveloped.front();
}

// The same leg's side A, beside the angled leg, is bent on that leg's outer radius as laid from where its
// arc begins, as ２又_R-S's beside its elbow: between the TFD joints, R2 481.063 whole (its tangent fits),
// from 236.84, it needs √(200 (2 · 491.063 - 200)) = 395.51 for an S whose second arc keeps 10, and the
// joint's 18 at end 3: L1 at least 650.35. L1 640, typed before the joints were chosen, left that side's
// plate 6.8, 13.09 mm open; the joints' choice refuses it and puts in 651, and 650 typed again past the
// joints is refused with that bound.
TEST_F(BranchSizesDevelopTest, AKRSInwardLegsSideAKeepsRoomForItsSOnTheAngledArc) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const auto said = [&](const std::string& text) {
    return std::find(host.said.begin(), host.said.end(), "入力ｴﾗｰ: " + text) != host.said.end();
  };
  Item_Number("SA", "1");
  Typed_Sizes("２又_KR-S", {{"W1", "842"}, {"H1", "300"}, {"W2", "500"}, {"H2", "300"}, {"θ", "45"}, {"C1", "150"},
                           {"C2", "150"}, {"R1", "301"}, {"R2", "481.063"}, {"W3", "500"}, {"H3", "300"},
                           {"F1", "-200"}, {"L1", "640"}, {"C4", "0"}});
  ASSERT_EQ(Input_F_E->Size[Box_Of("F2")].Text.get(), "-121") << Shown();
  ASSERT_EQ(Input_F_E->Size[Box_Of("L1")].Text.get(), "640") << Shown();
  host.said.clear();
  Develops_Closed(Shown());
  EXPECT_TRUE(said("Rがとれません\rL1・C3・C4のいずれかを修正して下さい"));
  EXPECT_EQ(Input_F_E->Size[Box_Of("L1")].Text.get(), "651") << Shown();

  host.said.clear();
  Input_F_E->Size[Box_Of("L1")].UserClick();
  Input_F_E->Size[Box_Of("L1")].Type("650\r");
  EXPECT_TRUE(said("651以上を入力して下さい")) << Shown();
  EXPECT_EQ(Input_F_E->Size[Box_Of("L1")].Text.get(), "651") << Shown();
  host.said.clear();
  host.undeveloped.clear();
  EXPECT_TRUE(Registered()) << Shown();
  EXPECT_TRUE(host.undeveloped.empty()) << Shown() << host.undeveloped.front();
}


// ２又_R-S's centre leg with F3 0 bends side B alone, on the S-bend radius over side A's run within the
// elbow's radius R2. Found by the random sweep typing these boxes in this order: R2 477 typed after L1 691
// and C1 246 left that run too short for F4 479.5, the S-bend radius came out at -85, which was taken as
// R5 and kept, and the leg's plate was 149 mm open. A radius at or below 0 is no arc: side B takes the
// elbow's radius instead, as it does when side A is offset too, and a run that cannot take it is refused.
// What the check leaves shows a real radius and the straight between the two arcs over side B's run
// 691 - 246 - 0 = 445, (445 - R5·sin θ) / sin θ with θ = 2·(90° - atan(445 / 479.5)), and develops closed.
TEST_F(BranchSizesDevelopTest, AnRSCentreLegsSideBRadiusIsNeverBelowZero) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_R-S", {{"L1", "1254"}, {"S2", "235"},  {"S2", "546"},  {"S2", "300"},   {"F1", "141"},
                          {"C2", "362"},  {"R6", "558"},  {"W3", "148"},  {"W3", "890"},   {"R1", "181"},
                          {"R1", "128"},  {"H3", "362"},  {"S1", "613"},  {"S1", "212"},   {"R5", "484"},
                          {"W1", "821"},  {"F4", "435"},  {"F3", "0"},    {"C1", "246"},   {"H2", "258"},
                          {"F2", "363"},  {"W2", "983"},  {"R2", "1122"}, {"R2", "477"},   {"H1", "379"}});
  const auto size = [](const char* symbol) { return vb::Val(Input_F_E->Size[Box_Of(symbol)].Text.get()); };
  ASSERT_EQ(size("F3"), 0) << Shown();
  ASSERT_EQ(size("F4"), 479.5) << Shown();
  const double run = size("L1") - size("C1") - size("C2");
  ASSERT_EQ(run, 445) << Shown();
  EXPECT_GE(size("R5"), 5) << Shown();
  const double theta = 2 * (PI / 2 - std::atan(run / 479.5));
  EXPECT_NEAR(size("R6"), (run - size("R5") * std::sin(theta)) / std::sin(theta), 1e-6) << Shown();
  EXPECT_GE(size("R6"), 0) << Shown();
  Develops_Closed(Shown());
}

// The same leg turned up bends side B over its own run on the S-bend radius of that run, and proposed it
// however short the run: W1 821, S1 = S2 410.5, W2 983, F1 141, F2 363, R1 141, R2 399, W3 890, F3 0 (F4
// 479.5) and L1 900 with C1 800 showed R5 (100² + 479.5² - 2·479.5·410.5) / 1918 = -81. A radius at or
// below 0 gives way to the elbow's R2, as lying. The run is laid between C1 and the straight end 3's joint
// takes (18 for the TFD joints, longer than C2 0): C1 482 leaves the run 900 - 482 - 18 = 400, whose
// S-bend radius is -2, and R2 399 leaves the straight 400 / sin θ - 399 = 7.58 between the arcs, θ = 2·(90°
// - atan(400 / 479.5)) = 100.33°. The run 82 cannot take it either: L1 is refused and the lengths go back
// to their proposals, L1 the rise F1 + H2 = 441 and 250, C1 = F1 / 2 and C2 0, whose run 691 - 70.5 - 18 =
// 602.5 bends on (602.5² + 479.5² - 2·479.5·410.5) / 1918 = 103.89.
TEST_F(BranchSizesDevelopTest, ARisingRSCentreLegsSideBRadiusIsNeverBelowZero) {
  const auto said = [&](const std::string& text) {
    return std::find(host.said.begin(), host.said.end(), "入力ｴﾗｰ: " + text) != host.said.end();
  };
  const auto size = [](const char* symbol) { return vb::Val(Input_F_E->Size[Box_Of(symbol)].Text.get()); };
  struct Case {
    const char* c1;
    bool refused;
    double l1, c1_left, r5;
  };
  for (const Case& c : {Case{"482", false, 900, 482, 399}, Case{"800", true, 691, 70.5, 103}}) {
    SCOPED_TRACE(c.c1);
    vb::ScopedDialogHost guard(host);
    Start_F->CB_KakuInput.UserClick();
    Item_Number("SA", "1");
    Typed_Sizes("２又_R-S", {{"W1", "821"}, {"S1", "410.5"}, {"W2", "983"}, {"F1", "141"}, {"F2", "363"},
                            {"R1", "141"}, {"R2", "399"}, {"W3", "890"}, {"F3", "0"}, {"L1", "900"}},
                "立上げ");
    ASSERT_EQ(Muki_Tate, "立上げ");
    ASSERT_EQ(size("F4"), 479.5) << Shown();
    ASSERT_EQ(size("S2"), 410.5) << Shown();
    ASSERT_TRUE(Completed_With_Joints()) << Shown();
    host.said.clear();
    Input_F_E->Size[Box_Of("C1")].UserClick();
    Input_F_E->Size[Box_Of("C1")].Type(std::string(c.c1) + "\r");
    EXPECT_EQ(said("Rがとれません\rL1・C3・C4のいずれかを修正して下さい"), c.refused) << Shown();
    EXPECT_EQ(size("L1"), c.l1) << Shown();
    EXPECT_EQ(size("C1"), c.c1_left) << Shown();
    EXPECT_EQ(size("C2"), 0) << Shown();
    EXPECT_EQ(size("R5"), c.r5) << Shown();
    Develops_Closed(Shown());
    host.said.clear();
    host.undeveloped.clear();
    EXPECT_TRUE(Registered()) << Shown();
    EXPECT_TRUE(host.undeveloped.empty()) << Shown() << host.undeveloped.front();
  }
}

// The same leg kept the radius held in R5 while W3, F3 or F4 was typed, which only the split, the elbow and
// the lengths propose again: W1 821 splits end 1 past the proposed W3 400, whose rising leg's inward
// refusal leaves F3 10.5 beside F4 0, and W3 is widened to 510.5 (F4 110.5, outwards, fitted with R5 2140
// and C1 0); S1 = S2 410.5, W2 983, F1 141, F2 363, R1 141, R2 399, then W3 890 moves F3 to -239.75 and F4
// to 239.75 (F3 + W3 - S2) and L1 to 780.75, and R5 stayed 2140 over side B's run, which is laid between
// the straights of the joints of ends 1 and 3, 18 each (C1 0 is shorter): 780.75 - 18 - 18 = 744.75. Its S
// turns θ = 2·atan(239.75 / 744.75) = 35.69° and holds no arc past 744.75 / sin θ = 1276.6: the straight
// between the arcs was below 0 and the leg's plate open. A held radius the run cannot hold gives way to
// the proposal (on the run before the joints, (780.75² + 239.75² - 2·239.75·410.5) / 959 = 490.3); the
// same 2140 typed into R5 is refused to the most the run holds, 1276, and is not kept as typed. Side A
// runs past the turned leg's F1 + H2 = 441: the run left it, 780.75 - 441 - 18 = 321.75, turns it by
// 2·atan(239.75 / 321.75) = 73.38°. Its centre hopper, which the elbow hands the run it ends with, laid
// that run on side B too, and bent side B's S on R5 over it: 1.75 mm open. F3 0 typed after it (F4
// 479.5) bends side B alone, over 744.75, on the elbow's R2 399 or the R5 kept.
TEST_F(BranchSizesDevelopTest, ARisingRSCentreLegKeepsNoRadiusItsRunCannotHold) {
  const auto size = [](const char* symbol) { return vb::Val(Input_F_E->Size[Box_Of(symbol)].Text.get()); };
  // The most side B's run holds once the joints are chosen, and whether its radius stays within it.
  const double theta = 2 * std::atan(239.75 / 744.75);
  const double most = 744.75 / std::sin(theta);
  ASSERT_NEAR(most, 1276.6, 0.05);
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_R-S", {{"W1", "821"}, {"S1", "410.5"}, {"W2", "983"}, {"F1", "141"}, {"F2", "363"},
                          {"R1", "141"}, {"R2", "399"}, {"W3", "890"}},
              "立上げ");
  ASSERT_EQ(Muki_Tate, "立上げ");
  ASSERT_EQ(size("F3"), -239.75) << Shown();
  ASSERT_EQ(size("F4"), 239.75) << Shown();
  ASSERT_EQ(size("L1"), 780.75) << Shown();
  ASSERT_EQ(size("C1"), 0) << Shown();
  ASSERT_EQ(size("C2"), 0) << Shown();
  EXPECT_EQ(size("R5"), 490) << Shown();
  Develops_Closed(Shown());
  EXPECT_GT(size("R5"), 0) << Shown();
  EXPECT_LE(size("R5"), most) << Shown();
  host.said.clear();
  Input_F_E->Size[Box_Of("R5")].UserClick();
  Input_F_E->Size[Box_Of("R5")].Type("2140\r");
  EXPECT_NE(std::find(host.said.begin(), host.said.end(), "入力ｴﾗｰ: Rは、1276以下を入力して下さい"), host.said.end())
      << Shown();
  EXPECT_EQ(size("R5"), 1276) << Shown();
  Develops_Closed(Shown());
  Input_F_E->Size[Box_Of("F3")].UserClick();
  Input_F_E->Size[Box_Of("F3")].Type("0\r");
  ASSERT_EQ(size("F4"), 479.5) << Shown();
  Develops_Closed(Shown());
  host.undeveloped.clear();
  EXPECT_TRUE(Registered()) << Shown();
  EXPECT_TRUE(host.undeveloped.empty()) << Shown();
}

// A turned ２又_R-S's centre leg bends each side between the straights its joints take (18 at end 1 and at
// end 3 for TFD joints): side B from the longer of C1 and end 1's, side A from the turned leg's F1 + H2, each
// to the longer of its end straight (C2, C5) and end 3's. Found by the turned legs' sweep: C1 0 left side B
// no straight at end 1, and its hopper worked its first radius out again from a bend angle that was side
// A's or none, 16 mm open (rising, on the right: W1 234, H1 867, S1 = S2 117, W2 287,
// H2 377, F1 339, F2 381, R1 241, R2 618, W3 645, F3 -264, L1 1080, C1 = C2 0, C5 91, R5 1112); C5 0
// bent side A over the run to end 3 with no straight there, 18 mm longer than laid (falling, on the right: W1 439,
// S1 = S2 219.5, W2 788, H2 482, F1 292, F2 337, R1 292, R2 497, W3 394, F3 -149, L1 2120, C1 146, C2
// 115, R3 6107, R5 33777, 16 mm); and R3 0, shown while F3 was 0, was kept once F3 moved to -424.5, which
// no hopper bends (falling, on the left: W1 632, H1 530, S1 217, S2 415, W2 531, H2 753, F1 226, F2 172,
// R1 172, R2 702, W3 1264, F3 -424.5, L1 1503.5, C1 = C2 = C5 0, R5 1229). Each develops closed, with
// each side's radius at most the arc its laid run holds.
TEST_F(BranchSizesDevelopTest, ATurnedRSCentreLegBendsEachSideBetweenItsJoints) {
  const auto size = [](const char* symbol) { return vb::Val(Input_F_E->Size[Box_Of(symbol)].Text.get()); };
  struct Case {
    const char* direction;
    const char* side;
    Typed typed;
  };
  const Case cases[] = {
      {"立上げ", "右",
       {{"W1", "234"}, {"H1", "867"}, {"S1", "117"}, {"W2", "287"}, {"H2", "377"}, {"F1", "339"}, {"F2", "381"},
        {"R1", "241"}, {"R2", "618"}, {"W3", "645"}, {"H3", "616"}, {"F3", "-264"}, {"L1", "1080"}, {"C1", "0"},
        {"C2", "0"}, {"C5", "91"}, {"R5", "1112"}}},
      {"立下げ", "右",
       {{"W1", "439"}, {"H1", "205"}, {"S1", "219.5"}, {"W2", "788"}, {"H2", "482"}, {"F1", "292"}, {"F2", "337"},
        {"R1", "292"}, {"R2", "497"}, {"W3", "394"}, {"H3", "630"}, {"F3", "-149"}, {"L1", "2120"}, {"C1", "146"},
        {"C2", "115"}, {"C5", "0"}, {"R3", "6107"}, {"R5", "33777"}}},
      {"立下げ", "左",
       {{"W1", "632"}, {"H1", "530"}, {"S1", "217"}, {"W2", "531"}, {"H2", "753"}, {"F1", "226"}, {"F2", "172"},
        {"R1", "172"}, {"R2", "702"}, {"W3", "1264"}, {"H3", "148"}, {"L1", "1503.5"}, {"C1", "0"}, {"C2", "0"},
        {"C5", "0"}, {"R5", "1229"}, {"F3", "0"}, {"F3", "-424.5"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.direction) + c.side);
    vb::ScopedDialogHost guard(host);
    Start_F->CB_KakuInput.UserClick();
    Item_Number("SA", "1");
    Typed_Sizes("２又_R-S", c.typed, c.direction, c.side);
    ASSERT_TRUE(Completed_With_Joints()) << Shown();
    ASSERT_EQ(TyokuSun_W1, 18);
    ASSERT_EQ(TyokuSun_W3, 18);
    Develops_Closed(Shown());
    // Each side's S: its offset over its run as laid, the radius at most what that run holds.
    const double l1 = size("L1"), rise = size("F1") + size("H2");
    const double run_b = l1 - std::max(size("C1"), 18.0) - std::max(size("C2"), 18.0);
    const double run_a = l1 - rise - std::max(size("C5"), 18.0);
    const double b = size("F4"), a = std::fabs(size("F3"));
    EXPECT_GT(size("R5"), 0) << Shown();
    EXPECT_LE(size("R5"), run_b / std::sin(2 * std::atan(b / run_b))) << Shown();
    EXPECT_GT(size("R3"), 0) << Shown();
    EXPECT_LE(size("R3"), run_a / std::sin(2 * std::atan(a / run_a))) << Shown();
    host.undeveloped.clear();
    EXPECT_TRUE(Registered()) << Shown();
    EXPECT_TRUE(host.undeveloped.empty()) << Shown();
  }
}

// A box left holding 0 as the offsets move the leg into an outward offset was kept as its radius: found by
// the turned legs' sweep (falling, on the left), W3 660 beside S2 114, then S2 typed 278 (W3 250, F3
// -136, F4 0: side B straight), H1 522, which splits S1 = S2 300 past W3 (the inward refusal leaves F3
// 50 beside F4 0, and W3 is widened to 400: F4 150), and W1 400, which splits S1 = S2 200 (F4 50 + 400 -
// 200 = 250): both sides offset outwards, where the box of R5 stood at 0 and the S leg was laid on it,
// which no S pipe bends ("S管_R_中直の角がRの内側に入り"; W2 1026, H2 521, F1 175, F2 253, R1 175, R2 696,
// L1 848, C1 = C2 0). A held 0 takes the proposal for the run, whose S closes.
TEST_F(BranchSizesDevelopTest, AnOuterOffsetLegTakesNoRadiusOfZeroHeldFromAStraightSide) {
  const auto size = [](const char* symbol) { return vb::Val(Input_F_E->Size[Box_Of(symbol)].Text.get()); };
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_R-S",
              {{"F1", "175"}, {"F2", "253"}, {"S1", "486"}, {"F3", "193"}, {"H3", "465"}, {"W3", "660"},
               {"R1", "140"}, {"S2", "278"}, {"W2", "1026"}, {"H1", "522"}, {"W1", "400"}, {"H2", "521"}},
              "立下げ", "左");
  ASSERT_EQ(size("W3"), 400) << Shown();
  ASSERT_EQ(size("F4"), 250) << Shown();
  EXPECT_GT(size("R5"), 0) << Shown();
  Develops_Closed(Shown());
  host.undeveloped.clear();
  EXPECT_TRUE(Registered()) << Shown();
  EXPECT_TRUE(host.undeveloped.empty()) << Shown();
}

// ２又_S-S's centre leg bends side A on leg 1's arc as leg 1 is laid, over its own run between the straights
// of ends 1 and 3. Found on the branch sweep (seed 29): H1 158, W3 1067, W1 738 (S1 = S2 369, F3 -349, F4
// 349), H3 187, TFD joints (18 at each end), then W2 1082, which proposes F1 1182 (F2 1182 + 369 - 1082 =
// 469) and L1 1268; leg 1 is laid over 1268 - 36 = 1232, its arc at end 1 side 1's R1 across the split,
// 451.06 + 369 = 820.06. The L2 that W3 proposes is the least in steps of 50 past L1 + 100 = 850 that its
// own box takes, each side a straight past 50 between its arcs on the elbow's radius: 850 leaves a side
// none, 1150 both. W2 is taken beside it, without a word, and the item develops.
TEST_F(BranchSizesDevelopTest, ATwoWaySCentreLegsSideAIsHeldToLeg1AsLaid) {
  const auto size = [](const char* symbol) { return vb::Val(Input_F_E->Size[Box_Of(symbol)].Text.get()); };
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_S-S", {{"H1", "158"}, {"W3", "1067"}, {"W1", "738"}, {"H3", "187"}});
  ASSERT_EQ(size("F3"), -349) << Shown();
  ASSERT_EQ(size("L2"), 1150) << Shown();
  ASSERT_TRUE(Completed_With_Joints()) << Shown();
  host.said.clear();
  Input_F_E->Size[Box_Of("W2")].UserClick();
  Input_F_E->Size[Box_Of("W2")].Type("1082\r");
  EXPECT_TRUE(std::none_of(host.said.begin(), host.said.end(),
                           [](const std::string& said) { return said.find("Rがとれません") != std::string::npos; }))
      << Shown();
  EXPECT_EQ(size("F1"), 1182) << Shown();
  EXPECT_EQ(size("L1"), 1268) << Shown();
  EXPECT_NEAR(size("R1"), 451.064, 0.001) << Shown();
  EXPECT_NEAR(size("R3"), 433.299, 0.001) << Shown();
  EXPECT_EQ(size("L2"), 1150) << Shown();
  Develops_Closed(Shown());
  host.undeveloped.clear();
  EXPECT_TRUE(Registered()) << Shown();
  EXPECT_TRUE(host.undeveloped.empty()) << Shown();
}

// A ２又_R-S rising on the left lays its elbow leg as ｴﾙﾎﾞ on the heights, from 211 to 725 with its top set
// off by W2 − S1 = 630 − 365.5 = 264.5, on F1 86, F2 267, R1 86 and R2 212: the outer edge of its dropping
// plate runs 248 along one straight, 333.01 round the arc and 581 along the other, whose middle falls
// 0.005 mm from a tangent point, and the plate was 15.84, 2.23 mm open (the random sweep's seed 44: W1
// 731, H1 211, S1 = S2 365.5, W2 630, H2 725, W3 420, H3 409, F3 −27.25, L1 2978, C1 28, C5 59, R3 40591,
// R5 78692). Every part closes and the item registers with its plasma area.
TEST_F(BranchSizesDevelopTest, ARisingRSElbowLegSplitAHairFromATangentPointCloses) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_R-S", {{"W1", "731"}, {"H1", "211"}, {"S1", "365.5"}, {"W2", "630"}, {"H2", "725"}, {"F1", "86"},
                          {"F2", "267"}, {"R1", "86"}, {"R2", "212"}, {"W3", "420"}, {"H3", "409"}, {"F3", "-27.25"},
                          {"L1", "2978"}, {"C1", "28"}, {"C5", "59"}, {"R3", "40591"}, {"R5", "78692"}},
              "立上げ", "左");
  ASSERT_EQ(Muki_Tate, "立上げ");
  const std::string shown = Shown();
  for (const auto& [symbol, size] : Typed{{"S2", "365.5"}, {"F4", "27.25"}, {"R2", "212"}, {"R3", "40591"}, {"R5", "78692"}})
    EXPECT_EQ(Input_F_E->Size[Box_Of(symbol)].Text.get(), size) << symbol << ": " << shown;
  Develops_Closed(shown);
  host.undeveloped.clear();
  EXPECT_TRUE(Registered()) << shown;
  EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();
}

// A turned ２又_R-S centre leg runs past the turned leg's rise (F1 + H2) and X = max(|F3|, 200) before its
// end straight C5, which is refused past L1 − X − (F1 + H2) whatever box is entered. A rise typed after
// L1 pushed that past 0: with the proposals (F1 150, F3 −50, L1 750), H2 500 leaves 750 − 200 − 650 = −100,
// every entry refused C5 (and C2) as too long with the focus kept on it, even the 0 it held. The held L1
// takes the proposal instead, rise + X + 100 = 650 + 200 + 100 = 950, as W3, F1 and F2 give it.
TEST_F(BranchSizesDevelopTest, ATurnedRSCentreLegsLengthFollowsARiseTypedAfterIt) {
  const auto size = [](const char* symbol) { return vb::Val(Input_F_E->Size[Box_Of(symbol)].Text.get()); };
  const auto type = [](const char* symbol, const char* text) {
    Input_F_E->Size[Box_Of(symbol)].UserClick();
    Input_F_E->Size[Box_Of(symbol)].Type(std::string(text) + "\r");
  };
  int n = 0;
  for (const char* direction : {"立上げ", "立下げ"}) {
    SCOPED_TRACE(direction);
    vb::ScopedDialogHost guard(host);
    if (n == 0) Start_F->CB_KakuInput.UserClick();
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("２又_R-S", {}, direction);
    ASSERT_EQ(Muki_Tate, direction);
    ASSERT_EQ(size("L1"), 750) << Shown();
    ASSERT_EQ(size("F1"), 150) << Shown();
    ASSERT_EQ(size("F3"), -50) << Shown();
    host.said.clear();
    type("H2", "500");
    EXPECT_TRUE(host.said.empty()) << host.said.front() << ": " << Shown();
    EXPECT_EQ(size("L1"), 950) << Shown();
    host.said.clear();
    type("C5", "0");
    EXPECT_TRUE(host.said.empty()) << host.said.front() << ": " << Shown();
    EXPECT_NE(Size_Index, Box_Of("C5")) << Shown();
    Develops_Closed(Shown());
    host.undeveloped.clear();
    EXPECT_TRUE(Registered()) << Shown();
    EXPECT_TRUE(host.undeveloped.empty()) << Shown() << host.undeveloped.front();
  }
}

// A size typed after others that its check lets through leaves each earlier box a value its own check
// takes when typed back: the later size is refused with its bound and put back, or the earlier box is
// proposed a value it takes. Each case types the earlier sizes, then the later one, and checks what it
// says and leaves; the earlier box's value is then typed back without a word, and the item develops.
struct Typed_Back_Case {
  const char* shape;
  Typed earlier;
  std::pair<std::string, std::string> later;
  const char* said;  // what the later size says ("" none)
  Typed left;        // what the boxes hold then
  const char* back;  // the box typed back
  const char* direction = "", *side = "";  // a turned elbow's, where the shape offers one
};

// ２又_KR-KR's legs develop as inner-edge variable elbows, each inner straight part less the straight its
// joint takes at that end. A ﾊｾﾞ抜き joint takes 50: the inner straight C4 of 27 to end 3 (or C1 of 30 from
// end 1) left leg 2's inner side 23 short of it, and the leg's plates were open by some 300 mm; one of 50
// leaves a leg of 0, and the branch's plates missed by up to 19 mm. Beside the joint such a straight is
// refused with the least it takes, 51, which the box then shows and Enter takes, and the item develops. One typed beside another joint and left short by ﾊｾﾞ抜き chosen after it is refused so
// at the completion, its box set to that least.
TEST_F(BranchSizesDevelopTest, AnAngledBranchLegsInnerStraightHoldsItsJointsStraight) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  struct Case {
    int16_t end;  // the end given ﾊｾﾞ抜き
    const char* box;
    const char* typed;
    bool joint_after = false;  // the joint chosen after the straight is typed
  } cases[] = {{3, "C4", "27"}, {1, "C1", "50"}, {3, "C4", "27", true}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    Item_Number("KK", std::to_string(++n));
    Typed_Sizes("２又_KR-KR", {});
    ASSERT_TRUE(Completed_With_Joints()) << Shown();
    vb::ComboBox& joint = Input_F_E->CB_Kuti[static_cast<int16_t>(3 * (c.end - 1))];
    if (!c.joint_after) joint.UserSelect(std::string_view("ﾊｾﾞ抜き"));
    host.said.clear();
    const int16_t box = Box_Of(c.box);
    Input_F_E->Size[box].UserClick();
    Input_F_E->Size[box].Text = "";
    Input_F_E->Size[box].Type(std::string(c.typed) + "\r");
    if (c.joint_after) {
      // Taken beside the joint it was typed at; the joint chosen after it, the completion refuses it.
      ASSERT_TRUE(host.said.empty()) << host.said.front();
      joint.UserSelect(std::string_view("ﾊｾﾞ抜き"));
      Input_F_E->Size[26].Text = "";
      Input_F_E->Size[26].Type("1+");
    }
    ASSERT_FALSE(host.said.empty()) << Shown();
    EXPECT_NE(host.said.back().find(std::string(c.box) + "は51以上を入力して下さい"), std::string::npos) << host.said.back();
    EXPECT_GE(vb::Val(Input_F_E->Size[box].Text.get()), 51);
    if (!c.joint_after) {
      EXPECT_EQ(Size_Index, box);
      host.said.clear();
      Input_F_E->Size[box].Type("\r");
      EXPECT_TRUE(host.said.empty()) << host.said.front();
    }
    Expect_Developed();
  }
}

// The angled leg of ２又_R-C and ２又_KR-S takes an inner straight of at least its end's flange and 10 typed
// (ﾊｾﾞ抜き: 50, so 60), and past the straight the joint lays (50, so 51). C1 and C2 of 31, taken beside the
// joints the completion proposes, were held to the joint's straight alone once ﾊｾﾞ抜き was chosen at ends 1
// and 2: 51 stood where Enter in the box says 60, and the leg, laid as an inner variable elbow, was open by
// 3.94, -22.62 mm (W1 674, S1 337, W2 400, H2 690, θ 45, C1 51, C2 28). A straight typed below the least
// kept the one held, 31 below 40 beside ﾒｯﾂ, which the next Enter refused again. A straight held short of
// a joint chosen since is raised to the least its own Enter takes, and one refused is given back a
// straight the next Enter takes.
TEST_F(BranchSizesDevelopTest, AnAngledLegsStraightHeldShortOfAJointChosenSinceTakesTheLeastItsEnterTakes) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  int n = 0;
  for (const char* shape : {"２又_R-C", "２又_KR-S"}) {
    SCOPED_TRACE(shape);
    Item_Number("KA", std::to_string(++n));
    Typed_Sizes(shape, {{"C1", "31"}, {"C2", "31"}});
    ASSERT_EQ(Input_F_E->Size[Box_Of("C2")].Text.get(), "31") << Shown();
    ASSERT_TRUE(Completed_With_Joints()) << Shown();
    host.said.clear();
    f.CB_Kuti[0].UserSelect(std::string_view("ﾊｾﾞ抜き"));
    f.CB_Kuti[3].UserSelect(std::string_view("ﾊｾﾞ抜き"));
    const auto said = [&](const std::string& text) {
      return std::any_of(host.said.begin(), host.said.end(),
                         [&](const std::string& s) { return s.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(said("C1は60以上を入力して下さい")) << Shown();
    EXPECT_TRUE(said("C2は60以上を入力して下さい")) << Shown();
    for (const char* box : {"C1", "C2"}) {
      SCOPED_TRACE(box);
      const int16_t i = Box_Of(box);
      EXPECT_EQ(f.Size[i].Text.get(), "60");
      // Typed below the least, the box is given back one the next Enter takes.
      host.said.clear();
      f.Size[i].UserClick();
      f.Size[i].Text = "";
      f.Size[i].Type("1\r");
      ASSERT_FALSE(host.said.empty());
      EXPECT_NE(host.said.back().find(std::string(box) + "は60以上を入力して下さい"), std::string::npos) << host.said.back();
      EXPECT_EQ(f.Size[i].Text.get(), "60");
      host.said.clear();
      f.Size[i].UserClick();
      f.Size[i].Type("\r");
      EXPECT_TRUE(host.said.empty()) << host.said.front();
    }
    Expect_Developed();
  }
}

// An angled leg's outer sides must each take its end's flange and 10, or no outer radius fits; the check
// then puts back the angle's default, which does not always give the room back. Where no size typed took
// it (a joint chosen after the sizes asks a longer outer side), the item stood complete on sizes every pass
// refused, and developed open: ２又_R-C W1 848, S1 722, W2 180, θ 60 (its default), C1 225, C2 419 beside
// ﾒｯﾂ ﾒｯﾂ 内曲げ, whose outer side before the corner, tan 30° · ((R + 180) / cos 60° − (R + 722)) with R =
// 225 / tan 30° = 389.71, is 16.00: the plates 8, 13.86 mm open; ２又_KR-KR's leg 2 S2 96, W3 146 (the
// S2 + 50 its refusal sets), θ 45, C3 166, C4 51 beside ﾊｾﾞ抜き at end 3, whose outer side after the corner,
// tan 45° · ((R + 96) / cos 45° − (R + 146)) with R = 51 / tan 22.5° = 123.12, is 40.76, short of 60: the
// leg laid as an inner variable elbow open by 5.2, 2.62 mm. The angle goes up to the least whole degree
// that gives both sides their room, and the radii follow it: ２又_R-C 62° (R = 225 / tan 31° = 374.46, its
// side 44.97; at 61° 30.59, short of ﾒｯﾂ's 40), ２又_KR-KR 53° (R = 51 / tan 26.5° = 102.29, its side
// 61.19; at 52° 58.76). Enter takes the angle, and the item develops.
TEST_F(BranchSizesDevelopTest, AnAngledLegLeftNoRoomByAJointChosenSinceTakesTheLeastAngleThatGivesIt) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const struct {
    const char* shape;
    Typed typed;
    std::vector<const char*> joints;
    int angle;      // the angle box, by its place among the θ boxes
    const char* raised;
    const char* refusal;
  } cases[] = {
      {"２又_R-C",
       {{"W1", "848"}, {"H1", "243"}, {"S1", "722"}, {"W2", "180"}, {"H2", "231"}, {"θ", "60"}, {"C1", "225"},
        {"C2", "419"}, {"R1", "389"}, {"R2", "10"}, {"W3", "391"}, {"H3", "184"}, {"L1", "1326"}},
       {"ﾒｯﾂ", "ﾒｯﾂ", "内曲げ"}, 0, "62", "外Rが取れません W2・C1・C2・Sita1のいずれかを変更して下さい"},
      {"２又_KR-KR",
       {{"W1", "153"}, {"H1", "573"}, {"S1", "57"}, {"W2", "120"}, {"H2", "898"}, {"C1", "117"}, {"C2", "80"},
        {"W3", "146"}, {"H3", "786"}, {"C3", "166"}, {"C4", "51"}},
       {"ﾒｯﾂ", "共板", "ﾊｾﾞ抜き"}, 1, "53", "外Rが取れません W3・C3・C4のいずれかを変更して下さい"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    Item_Number("KB", std::to_string(++n));
    Typed_Sizes(c.shape, c.typed);
    ASSERT_TRUE(Completed_With_Joints()) << Shown();
    std::vector<int16_t> angles;
    for (int16_t i = 0; i <= 25; ++i)
      if (f.Size[i].Visible && f.LabelN[i].Caption.get() == "θ") angles.push_back(i);
    ASSERT_GT(angles.size(), static_cast<std::size_t>(c.angle));
    const int16_t angle = angles[static_cast<std::size_t>(c.angle)];
    const std::string before = f.Size[angle].Text.get();
    host.said.clear();
    for (std::size_t end = 0; end < c.joints.size(); ++end)
      f.CB_Kuti[static_cast<int16_t>(3 * end)].UserSelect(std::string_view(c.joints[end]));
    ASSERT_FALSE(host.said.empty()) << Shown();
    EXPECT_NE(host.said.back().find(c.refusal), std::string::npos) << host.said.back();
    EXPECT_LT(vb::Val(before), vb::Val(c.raised));
    EXPECT_EQ(f.Size[angle].Text.get(), c.raised) << Shown();
    host.said.clear();
    f.Size[angle].UserClick();
    f.Size[angle].Type("\r");
    EXPECT_TRUE(host.said.empty()) << Shown() << host.said.front();
    EXPECT_EQ(f.Size[angle].Text.get(), c.raised);
    host.undeveloped.clear();
    const std::string shown = Shown();
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1) << shown;
    EXPECT_TRUE(host.said.empty()) << shown << host.said.front();
    EXPECT_TRUE(Registered_As_Completed()) << shown;
    EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();
  }
}

TEST_F(BranchSizesDevelopTest, AnEarlierBoxsValueIsTakenWhenTypedBackAfterALaterSize) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const Typed_Back_Case cases[] = {
      // Leg 1's F1 of 1892 beside S1 865 and W2 1492 (side 2 by 1892 + 865 - 1492 = 1265) bends over no
      // L1 of the table's 1000: the reset proposes the least length in 50s whose room takes the offsets
      // and both S bends (f² + r² - 2·w·f ≥ 0, r / (w + 2·SR) ≤ 1), 2050.
      {"２又_S-C",
       {{"W1", "1652"}, {"H1", "132"}, {"S1", "865"}, {"W2", "1492"}},
       {"F1", "1892"},
       "L1･C1・C2・F1を変更して下さい",
       {{"L1", "2050"}, {"C1", "50"}, {"C2", "0"}},
       "L1"},
      // An outlet W2 874 beside S1 300 would leave side 2 with 200 + 300 - 874 < 10 and no S bend: F1
      // proposes the least its own box takes, 874 + 10 - 300 = 584, over the table's L1 700.
      {"２又_S-C", {}, {"W2", "874"}, "", {{"F1", "584"}, {"L1", "700"}}, "F1"},
      // W2 827 beside S1 300 takes the angle 60 (527 apart) and the straights 125: the inner radius 125 /
      // tan 30° = 216.5 leaves side 2 ((216.5 + 300) / cos 60° - (216.5 + 827)) · tan 30° = -6.1, and the
      // angle's default is that 60 again. W2 goes back to its 350, the angle to its 45.
      {"２又_R-C", {}, {"W2", "827"}, "外Rが取れません W2・C1・C2・Sita1のいずれかを変更して下さい",
       {{"W2", "350"}, {"θ", "45"}, {"C1", "125"}}, "θ"},
      {"２又_KR-S", {}, {"W2", "827"}, "外Rが取れません W2・C1・C2・Sita1のいずれかを変更して下さい",
       {{"W2", "350"}, {"θ", "45"}, {"C1", "125"}}, "θ"},
      // θ 5 on W2 350 beside S1 300 (straights 125): the inner radius 125 / tan 2.5° = 2863 leaves side 2
      // ((2863 + 300) / cos 5° - (2863 + 350)) · tan 85° = -433, and the outlet's S1 + 50 is that 350 again.
      // The angle goes back to 45.
      {"２又_KR-KR", {{"W2", "350"}}, {"θ", "5"}, "外Rが取れません W2・C1・C2のいずれかを変更して下さい",
       {{"W2", "350"}, {"θ", "45"}}, "W2"},
      // θ1 10 sets the straights to 125 and 325 (200 apart below 50°): the inner radius 125 / tan 5° =
      // 1428.8 leaves side 2 200 + ((1428.8 + 300) / cos 10° - (1428.8 + 400)) · tan 80° = -215.9 beside
      // W2 400, its proposal. θ1 goes back to 90, its straights to W2 / 2 = 200.
      {"３又", {}, {"θ", "10"}, "外Rが取れません W2・C1・C2のいずれかを変更して下さい",
       {{"θ", "90"}, {"W2", "400"}, {"C1", "200"}, {"C2", "200"}}, "W2"},
      // Leg 3 at θ 15 on W3 300 beside S3 300 (straights 125 and 325, the inner radius 125 / tan 7.5° =
      // 949.5) has the outer sides ((949.5 + 300) / cos 15° - 1249.5) · tan 75° = 164.5 and 200 + 164.5. S1
      // 342 makes S3 342: side A ((949.5 + 300) / cos 15° - 1291.5) · tan 75° = 7.7, below its
      // flange, and beside the outlet's proposal 450 side B is short instead, ((949.5 + 342) / cos 15° -
      // 1399.5) · tan 75° + 200 = -33. The split goes back to 300, so that W3 300 is taken when typed back.
      {"３又", {{"W3", "300"}, {"θ2", "15"}}, {"S1", "342"}, "外Rが取れません W3・C3・C4のいずれかを変更して下さい",
       {{"S1", "300"}, {"S3", "300"}, {"S2", "300"}, {"W3", "300"}, {"θ2", "15"}, {"C3", "125"}, {"C4", "325"}}, "W3"},
      // The rising centre leg's side B, not raised to 50 as side A is, proposes over its run 798 - 119 -
      // 21 = 658 with the offset F4 374 beside S2 732 the radius Int((658² + 374² - 2·374·732) / (4·374))
      // = 16, which is taken when typed back.
      // Leg 2 at θ 3 on W3 300 = S2 has the room ((4773 + 300) / cos 3° - (4773 + 300)) / tan 3° = 132.8 on
      // each side; S1 250 leaves S2 350, and side A 132.8 - 50 / tan 3° = -821 whatever the outlet (widened
      // to S2 + 50 = 400, side B is short instead). S1 goes back to 300.
      {"２又_KR-KR",
       {{"W3", "300"}, {"θ2", "3"}},
       {"S1", "250"},
       "外Rが取れません W3・C3・C4のいずれかを変更して下さい",
       {{"S1", "300"}, {"S2", "300"}, {"W3", "300"}, {"θ2", "3"}},
       "W3"},
      // θ 10 typed after C2 227 beside S1 271 and W2 300 leaves leg 1's outer sides 315.7 and 86.2 and is
      // taken. W2 typed back as it stood proposes the straights anew at that angle (both 125), which leave
      // side 2 no room even beside the widened outlet S1 + 50: the leg keeps the sizes it stood at, and W2
      // is taken without a word.
      {"２又_KR-KR", {{"W1", "548"}, {"S1", "271"}, {"C2", "227"}}, {"θ", "10"}, "",
       {{"W2", "300"}, {"C1", "125"}, {"C2", "227"}}, "W2"},
      // At 90° a square inner corner typed beside a drop is taken; the outlet's height is then taken again
      // when typed back, not refused "内角の時、落ち付できません。" as a new drop beside the corner is.
      {"３又", {{"H2", "250"}}, {"R1", "0"}, "", {{"R1", "0"}, {"H2", "250"}}, "H2"},
      {"２又_KR-S", {{"θ", "90"}, {"H2", "250"}}, {"R1", "0"}, "", {{"R1", "0"}, {"H2", "250"}}, "H2"},
      {"２又_KR-KR", {{"θ", "90"}, {"H2", "250"}}, {"R1", "0"}, "", {{"R1", "0"}, {"H2", "250"}}, "H2"},
      // A new drop typed there is refused, and the box goes back to the drop the corner was taken beside,
      // which it takes when typed back (H1 would leave that drop refused as new in turn).
      {"３又", {{"H2", "250"}, {"R1", "0"}}, {"H2", "500"}, "内角の時、落ち付できません。", {{"H2", "250"}}, "H2"},
      {"３又", {{"H3", "250"}, {"R3", "0"}}, {"H3", "500"}, "内角の時、落ち付できません。", {{"H3", "250"}}, "H3"},
      {"２又_KR-S", {{"θ", "90"}, {"H2", "250"}, {"R1", "0"}}, {"H2", "500"}, "内角の時、落ち付できません。",
       {{"H2", "250"}}, "H2"},
      {"２又_KR-KR", {{"θ", "90"}, {"H2", "250"}, {"R1", "0"}}, {"H2", "500"}, "内角の時、落ち付できません。",
       {{"H2", "250"}}, "H2"},
      {"２又_KR-KR", {{"θ2", "90"}, {"H3", "250"}, {"R3", "0"}}, {"H3", "500"}, "内角の時、落ち付できません。",
       {{"H3", "250"}}, "H3"},
      // Where the corner was taken with no drop beside it, the refusal brings H1.
      {"３又", {{"R1", "0"}}, {"H2", "500"}, "内角の時、落ち付できません。", {{"H2", "300"}}, "H2"},
      // W1 183 splits end 1 into 91.5 and takes θ 60 (W2 350 258.5 wider): R1_Max 125 / tan 30° = 216.506,
      // the outer sides ((216.506 + 350) / cos 60° − 308.006) · tan 30° = 476.3 and (616.012 − 566.506) ·
      // tan 30° = 28.58, R2_Max 28.58 / tan 30° = 49.505, below R1 216 + 91.5: R2 follows to it, as S1
      // typed makes it do, and is not left at 481.063.
      {"２又_R-C", {}, {"W1", "183"}, "", {{"R1", "216"}, {"R2", "49.505"}}, "R2"},
      // ２又_S-S's L2 1100 (L1 1000 + 100, proposed by W3 3407) keeps both sides of the centre leg a
      // straight past 50 on leg 1's radius. F1 446 typed after it gives F2 446 + 217 - 488 = 175, the duct
      // gap 70 (L1 and L2 100 apart), F3 70 - 175 = -105 and F4 -105 + 3407 - 1490 = 1812: side B would have
      // to cross 1812 over the 1100 its box held, which L2's own box refuses. F1 is refused with L2's
      // message and goes back to 936 (488 + 70 + 958.5 - 217 + 50 proposed by W2), L2 stays and is taken.
      {"２又_S-S",
       {{"W1", "1707"}, {"H1", "609"}, {"S1", "217"}, {"W2", "488"}, {"W3", "3407"}, {"H3", "630"}},
       {"F1", "446"},
       "Rがとれません",
       {{"F1", "936"}, {"F3", "-595"}, {"F4", "1322"}, {"L2", "1100"}},
       "L2"},
      // ２又_KR-S's L1 980 typed beside W3 2319 and F1 -599 (F2 1420) is taken; W1 1354 typed after it
      // splits end 1 into 677 and 677 and proposes W2 750 and the straights 175, moving the angled leg's
      // outer radius to 923.248 and its reach past the 980 held. L1 follows to a length its own box takes
      // (the focus there), and that length is taken when typed back.
      {"２又_KR-S",
       {{"W3", "2319"}, {"F1", "-599"}, {"L1", "980"}},
       {"W1", "1354"},
       "Rがとれません",
       {{"S1", "677"}, {"W2", "750"}, {"C1", "175"}, {"F1", "-599"}, {"F2", "1043"}},
       "L1"},
      // ２又_KR-S's side A not offset (F1 0 beside W3 1126 and S2 431.5, F2 694.5): the length's entry
      // derives the straight end held, C4 0, beside which the L1 held, 860, was taken. L1 240 leaves side B
      // no room and is refused, the length put back to what its box takes beside that C4, which stays, so
      // that L1 860 is taken again when typed back too.
      {"２又_KR-S", {{"W1", "863"}, {"W3", "1126"}, {"F1", "0"}}, {"L1", "240"}, "Rがとれません",
       {{"F2", "694.5"}, {"C4", "0"}}, "L1"},
      // ２又_KR-KR's leg 1 at θ 11 stands on C2 358 typed (R1 1248, R2 1356.55). S1 651 is past W1 620 - 50
      // and refused back to 310, but its entry proposed the straights anew (C1 = C2 = 125), which at θ 11
      // leave the outer sides no room: the leg keeps the straights it stood at, and R2 is taken when typed
      // back, not refused "外Rが取れません" for C2 125.
      {"２又_KR-KR",
       {{"W1", "620"}, {"W2", "360"}, {"C2", "358"}, {"θ", "11"}},
       {"S1", "651"},
       "S1は570以下を入力して下さい",
       {{"S1", "310"}, {"C1", "125"}, {"C2", "358"}, {"θ", "11"}, {"R2", "1356.55"}},
       "R2"},
      // S1 183 splits end 1 anew (S2 417) and proposes W2 200 and F1 200 + 70 + 202.5 - 183 + 50 = 339.5
      // (half the widening (822 - 417) / 2 = 202.5, the gap 70 with L1 750 and L2 850): side 2 moves by
      // F2 339.5 + 183 - 200 = 322.5, past 70 + 202.5, and leg 2 is proposed F3 -202.5 and F4 -202.5 + 822 -
      // 417 = 202.5, 322.5 - 202.5 = 120 from leg 1. The F3 held from the split before (-261) would leave
      // F4 144 only 61.5 from it, which F4's box refuses.
      {"２又_S-S", {{"W3", "822"}, {"H1", "600"}}, {"S1", "183"}, "",
       {{"W2", "200"}, {"F1", "339.5"}, {"F3", "-202.5"}, {"F4", "202.5"}}, "F4"},
      // ２又_S-S's leg set inwards by S1 359 typed last (F3 -8, F4 -24) bends side B over L2 1106 - C4 278 = 828
      // on R8 6847 held: R7 shows its straight (828² + 24²) / (2·24) - 6847 = 14295 - 6847 = 7448, worked out
      // a hair below; typed back as shown, it is taken, not refused "R5は入力できません".
      {"２又_S-S",
       {{"W1", "975"}, {"H2", "525"}, {"C3", "0"}, {"W3", "556"}, {"F1", "309"}, {"R1", "358"}, {"H1", "492"},
        {"H3", "830"}, {"R8", "17484"}, {"C2", "250"}, {"R3", "251"}, {"F3", "66"}, {"W2", "855"}, {"S2", "487.5"},
        {"F4", "34"}, {"L1", "1006"}, {"C1", "210"}, {"C4", "278"}},
       {"S1", "359"},
       "",
       {{"F3", "-8"}, {"F4", "-24"}, {"L2", "1106"}, {"C3", "0"}, {"C4", "278"}, {"R8", "6847"}, {"R7", "7448"}},
       "R7"},
      // A falling ２又_R-S set outwards beside a wide S2: over the run 339 its S radius (339² + 171² -
      // 2·171·795) / (4·171) = -346.5 is below 0. R5 30 is refused, and R5 goes back to the least its box
      // takes, 50, not to that radius, which its box refused in turn. F3 566 typed first keeps both sides
      // outwards while W1 splits end 1 past the outlet W3 400 (F4 566 + 400 - 795 = 171).
      {"２又_R-S",
       {{"F3", "566"}, {"W1", "1590"}, {"H1", "357"}, {"S1", "795"}, {"W2", "254"}, {"H2", "609"}, {"F2", "374"}, {"R1", "100"},
        {"R2", "303"}, {"F3", "566"}, {"F4", "171"}, {"L1", "339"}, {"C1", "264"}},
       {"R5", "30"},
       "Rは、50以上入力して下さい",
       {{"R5", "50"}},
       "R5",
       "立下げ",
       "左"},
      {"２又_R-S",
       {{"W1", "1464"}, {"W3", "1125"}, {"H3", "650"}, {"F4", "374"}, {"L1", "798"}, {"C1", "119"}},
       {"C2", "21"},
       "",
       {{"R5", "16"}},
       "R5",
       "立上げ",
       "右"},
  };
  // A box by its symbol; "θ2" is the second angle's.
  const auto box_of = [](const std::string& symbol) {
    if (symbol != "θ2") return Box_Of(symbol);
    bool first = true;
    for (int16_t i = 0; i <= 25; ++i) {
      if (!Input_F_E->Size[i].Visible || Input_F_E->LabelN[i].Caption.get() != "θ") continue;
      if (!first) return i;
      first = false;
    }
    return int16_t{-1};
  };
  int n = 0;
  // Each case on its own, so that one case's failed assertion leaves the others to run.
  const auto one = [&](const Typed_Back_Case& c) {
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes(c.shape, {}, c.direction, c.side);
    for (const auto& [symbol, text] : c.earlier) {
      const int16_t i = box_of(symbol);
      ASSERT_GE(i, 0) << symbol;
      Input_F_E->Size[i].UserClick();
      Input_F_E->Size[i].Type(text + "\r");
    }
    host.said.clear();
    const int16_t later = box_of(c.later.first);
    ASSERT_GE(later, 0);
    Input_F_E->Size[later].UserClick();
    Input_F_E->Size[later].Type(c.later.second + "\r");
    if (*c.said == '\0') {
      EXPECT_TRUE(host.said.empty()) << host.said.front() << ": " << Shown();
    } else {
      ASSERT_FALSE(host.said.empty()) << Shown();
      EXPECT_NE(host.said.back().find(c.said), std::string::npos) << host.said.back();
    }
    for (const auto& [symbol, text] : c.left) {
      const int16_t i = box_of(symbol);
      ASSERT_GE(i, 0) << symbol;
      EXPECT_EQ(Input_F_E->Size[i].Text.get(), text) << symbol << ": " << Shown();
    }
    const int16_t back = box_of(c.back);
    ASSERT_GE(back, 0);
    host.said.clear();
    Input_F_E->Size[back].UserClick();
    Input_F_E->Size[back].Type(Input_F_E->Size[back].Text.get() + "\r");
    EXPECT_TRUE(host.said.empty()) << host.said.front() << ": " << Shown();
    Develops_Closed(Shown());
    host.undeveloped.clear();
    EXPECT_TRUE(Registered()) << Shown();
    EXPECT_TRUE(host.undeveloped.empty()) << Shown() << host.undeveloped.front();
  };
  for (const Typed_Back_Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.later.first + " " + c.later.second);
    one(c);
  }
}

// ２又_R-S's centre leg (F3 -531, F4 200 beside S2 266 and W3 997) bends side A, beside the elbow, on the
// elbow's outer arc as its development lays it: R2 774 shrunk to the elbow's legs less their joints'
// straights (18 each beside TFD), min(291 - 18, 279 - 18) + min(W2 979, S1 495) = 756, from where it
// leaves the main run, 979 + 291 - 756 = 514, to the end straight C2 100. Its two arcs add up to (run² +
// 531²) / (2·531), and a second arc of 10 takes the run √(531 (2 (756 + 10) - 531)) = 729.06: L1 at least
// 514 + 729.06 + 100 = 1343.06. The check held side A on R2 774 unshrunk from 496, where L1 1332 leaves a
// second arc of (736² + 531²) / 1062 - 774 = 1.57, and took it; laid, its second arc came to 750.93 - 756 =
// -5.07 and the plate was 2 mm open. Before the joints (no straights) the arc stays 774 from 496 and the
// least is 496 + √(531 (2·784 - 531)) + 100 = 1338.06: W2 typed beside L1 1332 refuses the length and puts
// in 1382, in steps of 50. L1 1340 stands there; the joints chosen at completion shrink the arc and refuse
// it to 1390.
TEST_F(BranchSizesDevelopTest, AnRSCentreLegsSideABesideTheElbowKeepsRoomForItsSOnTheLaidArc) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::string no_room = "入力ｴﾗｰ: Rがとれません\rL1・C3・C4のいずれかを修正して下さい";
  const struct {
    const char* length;
    const char* at_w2;      // L1 once W2 is typed
    const char* completed;  // and once the joints are chosen
  } cases[] = {{"1332", "1382", "1382"}, {"1340", "1340", "1390"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("L1 ") + c.length);
    Item_Number("SA", std::to_string(++n));
    // W2 comes last: the elbow's arc then moves under the lengths held.
    Typed_Sizes("２又_R-S", {{"W1", "761"}, {"S1", "495"}, {"F1", "291"}, {"F2", "279"}, {"W3", "997"},
                            {"F3", "-531"}, {"L1", c.length}, {"C2", "100"}});
    host.said.clear();
    Input_F_E->Size[Box_Of("W2")].UserClick();
    Input_F_E->Size[Box_Of("W2")].Type("979\r");
    const bool moved = std::string(c.at_w2) != c.length;
    EXPECT_EQ(host.said, moved ? std::vector<std::string>{no_room} : std::vector<std::string>{}) << Shown();
    EXPECT_EQ(Input_F_E->Size[Box_Of("R2")].Text.get(), "774") << Shown();
    EXPECT_EQ(Input_F_E->Size[Box_Of("L1")].Text.get(), c.at_w2) << Shown();
    host.said.clear();
    ASSERT_TRUE(Completed_With_Joints()) << Shown();
    const bool refused = std::string(c.completed) != c.at_w2;
    EXPECT_EQ(!host.said.empty() && host.said.back() == no_room, refused) << Shown();
    EXPECT_EQ(Input_F_E->Size[Box_Of("L1")].Text.get(), c.completed) << Shown();
    Develops_Closed(Shown());
  }
}

// ２又_S-S's leg 1 beside an outlet W2 59 much narrower than its split S1 235.5 (W1 471) and dropping to H2
// 1125: F1 typed 0 passes the least its box names, W2 + 70 - S1 = -106.5, but leaves side 1 without an
// offset, no S bend, which a dropping S pipe cannot lay. The radii's reset asked for another F1 at every
// entry and kept the 0, and the item was registered with leg 1 undeveloped. F1 0 is refused with the
// least that bends, 5, as an offset below 0 is.
TEST_F(BranchSizesDevelopTest, AnSLegsFirstSideWithoutOffsetIsRefusedToTheLeastThatBends) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_S-S", {{"W1", "471"}, {"W2", "59"}, {"H2", "1125"}});
  host.said.clear();
  Input_F_E->Size[Box_Of("F1")].UserClick();
  Input_F_E->Size[Box_Of("F1")].Type("0\r");
  EXPECT_EQ(host.said, std::vector<std::string>{"入力ｴﾗｰ: F1は､5以上を入力して下さい"}) << Shown();
  EXPECT_EQ(Input_F_E->Size[Box_Of("F1")].Text.get(), "5") << Shown();
  host.said.clear();
  Input_F_E->Size[Box_Of("F1")].Type("\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  Develops_Closed(Shown());
}

// ２又_S-C's leg 1 dropping from H1 324 to H2 909 over L1 681 with the straights C1 293 and C2 110: side 1's
// S (F1 148 across S1 334.5 over the run 278) has the smaller radius (148² + 278² - 2·334.5·148) / (4·148)
// = 0.3, cut to the whole 0, a square inner corner beside side 2's arc of 1. The check took it and the
// item was registered with leg 1 undeveloped: a dropping S cannot lay an arc on one side and a corner on
// the other. It is sent to the sizes that bend, as a side that cannot bend is: L1 700 with C1 50 and C2 0,
// R1 = Int((148² + 650² - 2·334.5·148) / (4·148)) = 583. Level, the same sizes lay the corner square.
TEST_F(BranchSizesDevelopTest, ADroppingSLegsSideWhoseRadiusCutsToZeroIsSentToSizesThatBend) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_S-C", {{"W1", "669"}, {"H1", "324"}, {"W2", "342"}, {"H2", "909"}, {"W3", "921"}, {"H3", "678"},
                           {"F1", "148"}, {"L1", "681"}, {"C1", "293"}});
  host.said.clear();
  Input_F_E->Size[Box_Of("C2")].UserClick();
  Input_F_E->Size[Box_Of("C2")].Type("110\r");
  const std::string shown = Shown();
  EXPECT_EQ(host.said, std::vector<std::string>{"入力ｴﾗｰ: L1･C1・C2・F1を変更して下さい"}) << shown;
  const auto value = [](const char* symbol) { return vb::Val(Input_F_E->Size[Box_Of(symbol)].Text.get()); };
  EXPECT_EQ(value("L1"), 700) << shown;
  EXPECT_EQ(value("C1"), 50) << shown;
  EXPECT_EQ(value("C2"), 0) << shown;
  EXPECT_EQ(value("R1"), 583) << shown;
  EXPECT_GT(value("R3"), 0) << shown;
  Develops_Closed(shown);
}

// Leg 1 of ２又_S-C and ２又_S-S is laid by the top and bottom offsets that the setting of its outlet's frame
// (the first frame, end 2) gives it, whether its heights differ or not: between equal heights a raise or a
// lowering by an amount (地上り, 地下り, 天上り, 天下り 50) shifts its top and its bottom both by 50 and it
// is laid as a dropping S, as a leg whose heights differ is; the other four settings leave it level. The
// setting of end 3's frame shifts leg 2 only. Each leg has one side whose S radius is 0 beside the other's
// arc: ２又_S-C, F1 148 across S1 334.5 over the run 681 - 293 - 110 = 278, (148² + 278² - 2·334.5·148) /
// (4·148) = 0.3, cut to the whole 0, beside F2 = 148 + 334.5 - 342 = 140.5 across W2 342, 1.64, cut to 1;
// ２又_S-S, F1 100 across S1 250 over the run 300 - 50 - 50 = 200, (100² + 200² - 2·250·100) / 400 = 0 exactly, beside F2 =
// 100 + 250 - 200 = 150 across W2 200, 4.17. Chosen last, a dropping setting was taken: the check weighed
// the offsets the sketch had worked out before it, and the item was registered with leg 1 undeveloped
// (「内角のS管_R_中直はR1がないため展開できません。」). Such a leg is now sent to the sizes that bend at once:
// the table's L1 with C1 50 and C2 0, whole radii over the run L1 - 50 (２又_S-C: L1 700, R1 Int((148² +
// 650² - 2·334.5·148) / 592) = 583, R3 Int((140.5² + 650² - 2·342·140.5) / 562) = 615; ２又_S-S: L1 750,
// R1 Int((100² + 700² - 2·250·100) / 400) = 1125, R3 Int((150² + 700² - 2·200·150) / 600) = 754). A level
// leg keeps its square corner and develops as it stands.
TEST_F(BranchSizesDevelopTest, AnSLegDroppedByItsOutletsTopBottomSettingIsHeldAsOneDroppingByItsHeights) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  struct Reset {
    double l1, r1, r3;
  };
  const struct {
    const char* shape;
    Typed typed;
    bool sharp;     // leg 1 has a side of radius 0
    double r1, r3;  // as the level leg shows them
    Reset reset;
    std::vector<std::string> said;  // when it drops
  } shapes[] = {
      {"２又_S-C",
       {{"W1", "669"}, {"H1", "324"}, {"W2", "342"}, {"H2", "324"}, {"W3", "921"}, {"H3", "324"}, {"F1", "148"},
        {"L1", "681"}, {"C1", "293"}, {"C2", "110"}},
       true, 0, 1, {700, 583, 615}, {"入力ｴﾗｰ: L1･C1・C2・F1を変更して下さい"}},
      {"２又_S-S",
       {{"W1", "500"}, {"H1", "300"}, {"W2", "200"}, {"H2", "300"}, {"F1", "100"}, {"L1", "300"}, {"C1", "50"},
        {"C2", "50"}},
       true, 0, (150.0 * 150 + 200 * 200 - 2 * 200 * 150) / 600, {750, 1125, 754},
       // Its centre leg 2 then has no room for its bends beside the new L1, and says so.
       {"入力ｴﾗｰ: L1･C1・C2・F1を変更して下さい", "入力ｴﾗｰ: Rがとれません\rL1・C3・C4のいずれかを修正して下さい"}},
      // The S leg 2 of ２又_R-S and ２又_KR-S, offset outwards (F3, F1 100 beside W3 400) and inwards (-100
      // beside W3 300), is laid as an S pipe too, dropping by end 3's frame; its fits roll a radius of 20 or
      // less at 100 and refuse an inward side without a radius above 0, so it always has both arcs.
      {"２又_R-S", {{"F3", "100"}}, false, 0, 0, {}, {}},
      {"２又_R-S", {{"W3", "300"}, {"F3", "-100"}}, false, 0, 0, {}, {}},
      {"２又_KR-S", {{"F1", "100"}}, false, 0, 0, {}, {}},
      {"２又_KR-S", {{"W3", "300"}, {"F1", "-100"}}, false, 0, 0, {}, {}},
  };
  const auto value = [](const char* symbol) { return vb::Val(Input_F_E->Size[Box_Of(symbol)].Text.get()); };
  int n = 0;
  for (const auto& c : shapes) {
    for (const int16_t frame : {int16_t{0}, int16_t{2}}) {
      for (int16_t setting = 0; setting < 8; ++setting) {
        Item_Number("SA", std::to_string(++n));
        Typed_Sizes(c.shape, c.typed);
        if (c.sharp) {
          ASSERT_EQ(value("R1"), c.r1) << c.shape << " " << Shown();
          ASSERT_NEAR(value("R3"), c.r3, 0.01) << c.shape << " " << Shown();
        }
        // The focus stands in a box of leg 2 when the setting is chosen.
        f.Size[Box_Of(c.sharp ? "F3" : "H3")].UserClick();
        ASSERT_TRUE(Completed_With_Joints()) << Shown();
        ASSERT_TRUE(f.F_Tenchi[frame].Visible);
        ASSERT_EQ(f.CBox_Tenchi[frame].ListCount(), 8);
        host.said.clear();
        f.CBox_Tenchi[frame].UserSelect(setting);
        // The last four take an amount.
        const bool amount = setting >= 4;
        if (amount) {
          ASSERT_TRUE(f.TB_Tenchi[frame].Visible);
          f.TB_Tenchi[frame].UserClick();
          f.TB_Tenchi[frame].Text = "";
          f.TB_Tenchi[frame].Type("50\r");
        }
        const std::string shown = Shown();
        SCOPED_TRACE(std::string(c.shape) + ", frame " + std::to_string(frame + 1) + " " +
                     f.CBox_Tenchi[frame].Text.get() + ": " + shown);
        const bool drops = c.sharp && frame == 0 && amount;
        EXPECT_EQ(host.said, drops ? c.said : std::vector<std::string>{});
        if (drops) {
          EXPECT_EQ(value("L1"), c.reset.l1);
          EXPECT_EQ(value("C1"), 50);
          EXPECT_EQ(value("C2"), 0);
          EXPECT_EQ(value("R1"), c.reset.r1);
          EXPECT_EQ(value("R3"), c.reset.r3);
        } else if (c.sharp) {
          EXPECT_EQ(value("R1"), c.r1);
        }
        Develops_Closed(shown);
      }
    }
  }
}

// The centre leg of ３又 offset to one side (外ﾌﾚ, 内ﾌﾚ mirrored) bends its side next to a right-angled leg
// from that leg's elbow as laid (outer radius and straight), and lays the S between the straights its
// joints take at end 1 and at its own end 3. Found (a random sweep): 外ﾌﾚ beside the right leg C3 247, C4
// 299, S3 389, R4 636 with 差込W at end 1 (20) and KD共板 at its outlet: the elbow lays min(247 - 20, 299 -
// 18) + 389 = 616 and its outer straight 149 + 20 = 169, and the side bent by F2 206 has L1 637 - 169 less
// ﾄﾞﾝ付共板's straight 18 at end 3, 450, where its second arc needs a run past √(206·(2·616 - 206)) = 459.7:
// the check ran it over 468, without end 3's straight, and the centre leg's plate missed its start by 5.54,
// 12.11. Mirrored on the left leg (内ﾌﾚ) the same. The check now refuses L1 ("Rがとれません") and puts back
// a length whose side keeps a second arc above 0, beside every joint end 3 offers and every top/bottom
// setting of end 1.
TEST_F(BranchSizesDevelopTest, AThreeWayCentreLegsSBesideALaidElbowRunsBetweenItsJoints) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const struct {
    const char* name;
    Typed typed;
    std::array<const char*, 4> joints;
    const char* c_a;  // the laid leg's straights and its outlet's end
    const char* c_b;
    int outlet_end;
    const char* split;  // its part of W1
    const char* offset;  // the centre leg's side next to it
  } cases[] = {
      {"外ﾌﾚ",
       {{"W1", "2057"}, {"H1", "719"}, {"S1", "1645"}, {"S3", "389"}, {"S2", "23"}, {"W2", "881"}, {"H2", "439"},
        {"C1", "475"}, {"C2", "374"}, {"R1", "112"}, {"R2", "1255"}, {"W3", "538"}, {"H3", "421"}, {"C3", "247"},
        {"C4", "299"}, {"R3", "247"}, {"R4", "636"}, {"W4", "168"}, {"H4", "228"}, {"F1", "61"}, {"F2", "206"},
        {"L1", "637"}, {"L2", "18"}},
       {"差込W", "ﾐﾐ付共板", "ﾄﾞﾝ付共板", "KD共板"}, "C3", "C4", 4, "S3", "F2"},
      {"内ﾌﾚ",
       {{"W1", "2057"}, {"H1", "719"}, {"S1", "389"}, {"S3", "1645"}, {"S2", "23"}, {"W2", "538"}, {"H2", "421"},
        {"C1", "247"}, {"C2", "299"}, {"R1", "247"}, {"R2", "636"}, {"W3", "881"}, {"H3", "439"}, {"C3", "475"},
        {"C4", "374"}, {"R3", "112"}, {"R4", "1255"}, {"W4", "168"}, {"H4", "228"}, {"F1", "-206"}, {"L1", "637"}},
       {"差込W", "KD共板", "ﾄﾞﾝ付共板", "ﾐﾐ付共板"}, "C1", "C2", 2, "S1", "F1"},
  };
  const auto value = [&](const char* symbol) { return vb::Val(f.Size[Box_Of(symbol)].Text.get()); };
  int n = 0;
  for (const auto& c : cases) {
    // Each joint end 3 offers beside the found ones at the other ends.
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("３又", c.typed);
    ASSERT_TRUE(Completed_With_Joints()) << c.name << " " << Shown();
    std::vector<std::string> centre_joints;
    for (int16_t k = 0; k < f.CB_Kuti[6].ListCount(); ++k) centre_joints.push_back(f.CB_Kuti[6].List(k));
    ASSERT_FALSE(centre_joints.empty());
    // Then, beside the found joints, each setting of the top/bottom frames the item shows (end 1, the centre
    // leg's end 3, the right leg's end 4), and last the settings found with the item: end 1 lowered by 30
    // (its eighth), end 3 its second, end 4 its first.
    constexpr int16_t kFrames[] = {0, 2, 3};
    const int joints = static_cast<int>(centre_joints.size());
    for (int round = 0; round <= joints + 8 * 3; ++round) {
      const bool by_joint = round < joints;
      const bool found = round == joints + 8 * 3;
      const int16_t frame = by_joint || found ? 0 : kFrames[(round - joints) / 8];
      const int16_t setting = static_cast<int16_t>(by_joint ? 0 : found ? 7 : (round - joints) % 8);
      Item_Number("SA", std::to_string(++n));
      Typed_Sizes("３又", c.typed);
      ASSERT_TRUE(Completed_With_Joints()) << c.name << " " << Shown();
      for (int16_t end = 0; end < 4; ++end)
        f.CB_Kuti[static_cast<int16_t>(3 * end)].UserSelect(
            std::string_view(end == 2 && by_joint ? centre_joints[static_cast<std::size_t>(round)] : c.joints[end]));
      if (!by_joint) {
        ASSERT_TRUE(f.F_Tenchi[frame].Visible) << frame;
        f.CBox_Tenchi[frame].UserSelect(setting);
        // The last four take an amount.
        if (setting >= 4) {
          f.TB_Tenchi[frame].UserClick();
          f.TB_Tenchi[frame].Text = "";
          f.TB_Tenchi[frame].Type("30\r");
        }
      }
      if (found) {
        f.CBox_Tenchi[2].UserSelect(int16_t{1});
        f.CBox_Tenchi[3].UserSelect(int16_t{0});
      }
      const std::string shown = Shown();
      SCOPED_TRACE(std::string(c.name) + ", end 3 " + f.CB_Kuti[6].Text.get() + ", frame " +
                   std::to_string(frame + 1) + " " + f.CBox_Tenchi[frame].Text.get() + ": " + shown);
      // The side next to the laid leg: its first arc the elbow's outer radius, from the elbow's outer
      // straight (its outer side C + the outlet's width, less that radius), its second arc what the run
      // between the joints' straights leaves of the two radii together, (run² + F²) / 2F.
      const bool outer = std::string_view(c.name) == "外ﾌﾚ";
      const double joint1 = End_Joint_Straight(1), joint3 = End_Joint_Straight(3);
      const double out_w = value(outer ? "W3" : "W2");
      const double laid = std::min(std::min(value(c.c_a) - joint1, value(c.c_b) - End_Joint_Straight(c.outlet_end)) +
                                       std::min(value(c.split), out_w),
                                   value(outer ? "R4" : "R2"));
      const double start = std::max(value(c.c_a) + out_w - laid, joint1);
      const double end_straight = Box_Of("L2") >= 0 ? value("L2") : 0;
      const double run = value("L1") - start - std::max(end_straight, joint3);
      const double off = std::fabs(value(c.offset));
      EXPECT_GT((run * run + off * off) / (2 * off) - laid, 0) << "L1 " << value("L1") << ", laid " << laid;
      Contours_Closed(shown);
      host.undeveloped.clear();
      EXPECT_TRUE(Registered_As_Completed());
      EXPECT_TRUE(host.undeveloped.empty()) << (host.undeveloped.empty() ? "" : host.undeveloped.front());
    }
  }
}

// A leg of ３又 bent at 90° is laid as an elbow whose outer radius is no more than its shorter inner leg (a
// straight less its joint's straight) and its narrower width, whatever the box holds, and the centre leg
// shifted outwards (外ﾌﾚ) bends its side next to the right leg on that radius after the elbow's outer
// straight. Found (a random sweep): C3 382 and C4 200 beside ﾐﾐ付共板 at end 1 (18) and ﾊｾﾞ抜き at the right
// leg's outlet (50), S3 200, R4 400: the elbow lays min(382 - 18, 200 - 50) + 200 = 350, its outer straight
// 889 + 382 - 350 = 921, 50 longer than the check took, and the side bent by F2 283 over L1 1410 - 921 - 150
// = 339 needs an S of the two radii (339² + 283²) / (2·283) = 344.5 together, less than the 350 it starts
// on: its second arc had the radius -5.5 and the centre leg's side plate missed its start by 13.14, 15.74.
// The check bends that side on what the elbow lays: once ﾊｾﾞ抜き is chosen L1 goes back to the fallback, the
// bend's rise and 200, 1480, which runs the side 1480 - 921 - 150 = 409, the second arc's radius
// (409² + 283²) / 566 - 350 = 87.
TEST_F(BranchSizesDevelopTest, AThreeWayCentreLegBendsBesideTheOuterRadiusItsRightElbowLays) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  Typed_Sizes("３又", {{"θ", "90"},   {"W1", "964"},  {"H1", "821"},  {"S1", "415"}, {"S3", "200"}, {"S2", "349"},
                       {"W2", "1058"}, {"H2", "272"},  {"C1", "56"},   {"C2", "232"}, {"R1", "19"},  {"R2", "144"},
                       {"W3", "889"},  {"H3", "274"},  {"C3", "382"},  {"C4", "200"}, {"R3", "200"}, {"R4", "400"},
                       {"W4", "400"},  {"H4", "500"},  {"F1", "232"},  {"F2", "283"}, {"L1", "1410"}});
  ASSERT_TRUE(Completed_With_Joints()) << Shown();
  const auto value = [&](const char* symbol) { return vb::Val(f.Size[Box_Of(symbol)].Text.get()); };
  ASSERT_EQ(value("L1"), 1410) << Shown();
  const char* joints[] = {"ﾐﾐ付共板", "ﾄﾞﾝ付共板", "ﾒｯﾂ", "ﾊｾﾞ抜き"};
  host.said.clear();
  for (int16_t end = 0; end < 4; ++end) {
    vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
    joint.UserSelect(std::string_view(joints[end]));
    ASSERT_EQ(joint.Text.get(), joints[end]) << "end " << end + 1;
  }
  ASSERT_FALSE(host.said.empty()) << Shown();
  EXPECT_NE(host.said.back().find("Rがとれません"), std::string::npos) << host.said.back();
  EXPECT_EQ(value("L1"), 1480) << Shown();
  host.undeveloped.clear();
  const std::string shown = Shown();
  EXPECT_TRUE(Registered_As_Completed()) << shown;
  EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();
  ASSERT_EQ(Part_Count[0], 3);
  for (int part = 1; part <= Part_Count[0]; ++part) {
    for (const auto& [dx, dy] : Contour_Gaps(part)) EXPECT_LT(std::hypot(dx, dy), 0.5) << shown << "part " << part;
  }
}

}  // namespace
// ２又_R-R whose legs are elbows laid by their ends' top/bottom settings (天平 at end 1, 天下り 50 at end 3),
// so each plate drops and is developed as a dropping elbow: leg 1's plate 2 (R 226 beside net legs of 261
// and 35, 78) has an inner edge of 113 + 113π = 468.0 less 3e-5, whose straight of 78 is two of its twelve
// pitches and 5e-6 over. That hair was laid as a fan triangle's side, too short to lay, and the item was
// registered without its plasma area (a random sweep). It now registers developed and every contour closes.
TEST_F(BranchSizesDevelopTest, ATwoWayElbowLegWhoseInnerStraightIsAHairPastWholePitchesDevelops) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  Typed_Sizes("２又_R-R", {{"W1", "1440"}, {"H1", "288"}, {"S1", "504"}, {"S2", "936"}, {"W2", "456"}, {"H2", "580"},
                          {"F1", "319"}, {"F2", "276"}, {"R1", "226"}, {"R2", "682"}, {"W3", "830"}, {"H3", "705"},
                          {"F3", "88"}, {"F4", "238"}, {"R3", "38"}, {"R4", "868"}});
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Kuti[0].UserSelect(std::string_view("相FG"));
  f.CB_Kuti[3].UserSelect(std::string_view("内FG"));
  f.CB_Kuti[6].UserSelect(std::string_view("ﾒｯﾂ"));
  f.CB_Haze.UserSelect(std::string_view("ｽﾎﾟｯﾄ溶接"));
  f.CB_Kuti[1].UserSelect(std::string_view("L-50"));
  f.CBox_Tenchi[0].UserSelect(std::string_view("天平"));
  f.CBox_Tenchi[2].UserSelect(std::string_view("天下り"));
  f.TB_Tenchi[2].UserClick();
  f.TB_Tenchi[2].Text = "";
  f.TB_Tenchi[2].Type("50\r");
  const std::string shown = Shown();
  Contours_Closed(shown);
  host.undeveloped.clear();
  ASSERT_TRUE(Registered_As_Completed()) << shown;
  EXPECT_TRUE(host.undeveloped.empty()) << host.undeveloped.front();
}

}  // namespace branch_sizes_develop_test
}  // namespace mrx6

namespace mrx6 {
namespace branch_sizes_develop_test {
namespace {
// The legs of ２又_R-S and ２又_R-R turned up or down are elbows whose bottom plate ends in the branch's end
// plate: its end edge runs from the outer corner, seamed with the seam, to the inner corner, seamed with
// the inner seam. Each corner steps over its own seam's allowance; the edge stepped over the seam's at
// both, and a leg whose two seams differ (BP beside ｽﾎﾟｯﾄ溶接: 8 mm) was open by the difference. Every
// seam and inner seam the form lists, on each side, rising and falling.
TEST_F(BranchSizesDevelopTest, ATurnedBranchsElbowLegStepsOverEachCornersOwnSeam) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  int n = 0;
  for (const char* shape : {"２又_R-S", "２又_R-R"})
    for (const char* direction : {"立上げ", "立下げ"})
      for (const char* side : {"右", "左"}) {
        Item_Number("SA", std::to_string(++n));
        Typed_Sizes(shape, {}, direction, side);
        f.Size[26].Text = "";
        f.Size[26].Type("1+");
        ASSERT_EQ(Figure_Ready, -1) << shape;
        for (int16_t k : {0, 3, 6}) f.CB_Kuti[k].UserSelect(std::string_view("共板"));
        ASSERT_GE(f.CB_Haze.ListCount(), 2);
        for (const std::string& seam : f.CB_Haze.Items())
          for (const std::string& inner : f.CB_Haze2.Items()) {
            SCOPED_TRACE(std::string(shape) + " " + direction + " " + side + ", " + seam + " / " + inner);
            f.CB_Haze.UserSelect(std::string_view(seam));
            f.CB_Haze2.UserSelect(std::string_view(inner));
            Contours_Closed(Shown());
          }
      }
}

}  // namespace
}  // namespace branch_sizes_develop_test
}  // namespace mrx6

namespace mrx6 {
namespace branch_sizes_develop_test {
namespace {

// One drawn step of a plate's inner shape: a line or an arc, its length and its unit tangents at either end.
struct Kei_Step {
  double length = 0, tx0 = 0, ty0 = 0, tx1 = 0, ty1 = 0;
};

// The inner shape of plate `plate` (0 first) of the stored part `part`, cut into pieces at the pen's jumps.
std::vector<std::vector<Kei_Step>> Kei_Pieces(int part, std::size_t plate) {
  const int end = Item_Kei.Used_End(part);
  int i = 0;
  for (std::size_t seen = 0; i + 3 < end; ++i)
    if (Item_Kei(part, i) == Op::Piece_Start && Item_Kei(part, i + 1) == Op::Start_Point && seen++ == plate) break;
  std::vector<std::vector<Kei_Step>> out(1);
  for (i += 4; i + 2 < end && Item_Kei(part, i) != Op::Kei_Piece_End;) {
    const double code = Item_Kei(part, i);
    Kei_Step s;
    if (code == Op::Arc_CCW || code == Op::Arc_CW) {
      const double ex = Item_Kei(part, i + 1), ey = Item_Kei(part, i + 2), cx = Item_Kei(part, i + 3),
                   cy = Item_Kei(part, i + 4);
      const double r = std::hypot(cx, cy), turn = code == Op::Arc_CCW ? 1 : -1;
      const double rx0 = -cx / r, ry0 = -cy / r, rx1 = (ex - cx) / r, ry1 = (ey - cy) / r;
      s.tx0 = -turn * ry0, s.ty0 = turn * rx0, s.tx1 = -turn * ry1, s.ty1 = turn * rx1;
      double sweep = turn * (std::atan2(ry1, rx1) - std::atan2(ry0, rx0));
      while (sweep <= 1e-9) sweep += 2 * M_PI;
      s.length = r * sweep;
      out.back().push_back(s);
      i += 5;
      continue;
    }
    const double dx = Item_Kei(part, i + 1), dy = Item_Kei(part, i + 2);
    if (code == Op::Line) {
      s.length = std::hypot(dx, dy);
      if (s.length > 0) s.tx0 = s.tx1 = dx / s.length, s.ty0 = s.ty1 = dy / s.length;
      out.back().push_back(s);
    } else {
      out.emplace_back();
    }
    i += 3;
  }
  return out;
}

// The lengths of the runs between sharp corners of steps [from, to): an arc rolls on from the line before
// it into the one after it.
std::vector<double> Runs_Of(const std::vector<Kei_Step>& steps, std::size_t from, std::size_t to) {
  std::vector<double> runs;
  const Kei_Step* prev = nullptr;
  for (std::size_t k = from; k < to && k < steps.size(); ++k) {
    const Kei_Step& s = steps[k];
    if (s.length == 0) continue;
    if (prev == nullptr || std::fabs(prev->tx1 * s.tx0 + prev->ty1 * s.ty0 - 1) > 1e-9) {
      runs.push_back(s.length);
    } else {
      runs.back() += s.length;
    }
    prev = &s;
  }
  return runs;
}

// A Y pipe whose F1 is typed so near the whole room beside the trunk, W2 + L1 + W3 - W1, that the F2 it
// leaves is under the 20 an F2 typed must reach: 400 + 700 + 400 - 500 = 1000 on the proposals, F1 995
// leaves F2 5, F1 999 leaves 1, F1 981 beside an R4 of 30 typed before it leaves 19 and brings R4 down to
// it. The F2 worked out is taken without a word; the plate lays it. The end-3 side of the top plate runs
// out3, the arc R4, the step F2 - R4 and e1 from end 3 to end 1, and the outer wall on that side is
// those runs bend for bend (rolled through the arc), as every wall is the runs of the outline it wraps;
// each contour closes and the item registers developed and is handed over. Enter in the F2 box, where
// the form leaves the focus, then tests it as typed: 「20以上を入力して下さい！」, the nearer of the
// overhangs both take put back (0 beside F1 1000, or 20 beside F1 980) and taken by the next Enter.
TEST_F(BranchSizesDevelopTest, AYPipesF2ThatItsF1LeavesUnderTwentyIsLaidAndAnEnterInItTestsIt) {
  vb::ScopedDialogHost guard(host);
  const fs::path ruza = home / "bin" / "ruza";
  fs::create_directories(ruza.parent_path());
  vb::WriteFileBytes(ruza, "#!/bin/sh\nexit 0\n");
  fs::permissions(ruza, fs::perms::owner_all);
  const std::string old_path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  ::setenv("PATH", ((home / "bin").string() + ":" + old_path).c_str(), 1);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  struct Case {
    Typed before;
    const char *f1, *f2, *r4;
    const char *put_back_f1, *put_back_f2;
  };
  const Case cases[] = {
      {{}, "995", "5", "0", "1000", "0"},
      {{}, "999", "1", "0", "1000", "0"},
      {{{"R4", "30"}}, "981", "19", "19", "980", "20"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("F1 ") + c.f1);
    for (const bool entered : {false, true}) {
      SCOPED_TRACE(entered ? "Enter in F2" : "F2 as worked out");
      Item_Number("SY", std::to_string(++n));
      Typed_Sizes("Y管", c.before);
      const int16_t f1_box = Box_Of("F1"), f2_box = Box_Of("F2");
      ASSERT_GE(f1_box, 0);
      ASSERT_GE(f2_box, 0);
      host.said.clear();
      f.Size[f1_box].UserClick();
      f.Size[f1_box].Text = "";
      f.Size[f1_box].Type(std::string(c.f1) + "\r");
      EXPECT_TRUE(host.said.empty()) << host.said.front();
      EXPECT_EQ(f.Size[f2_box].Text.get(), c.f2);
      EXPECT_EQ(f.Size[Box_Of("R4")].Text.get(), c.r4);
      EXPECT_EQ(Size_Index, f2_box);
      // A size as its box shows it; a corner without its overhang has no box (R4 beside an F2 of 0).
      const auto value = [&](const char* symbol) {
        const int16_t box = Box_Of(symbol);
        return box < 0 ? 0.0 : vb::Val(f.Size[box].Text.get());
      };
      const double w1 = value("W1"), w2 = value("W2"), w3 = value("W3"), l1 = value("L1");
      ASSERT_EQ(w2 + l1 + w3 - w1, 1000) << Shown();
      if (entered) {
        f.Size[f2_box].Type("\r");
        ASSERT_EQ(host.said.size(), 1u);
        EXPECT_EQ(host.said[0].substr(host.said[0].find(": ") + 2), "20以上を入力して下さい！");
        EXPECT_EQ(f.Size[f2_box].Text.get(), c.put_back_f2);
        EXPECT_EQ(f.Size[f1_box].Text.get(), c.put_back_f1);
        EXPECT_EQ(Size_Index, f2_box);
        host.said.clear();
        f.Size[f2_box].Type("\r");
        EXPECT_TRUE(host.said.empty()) << host.said.front();
      }
      // The quantity clicked and "+" typed there: the item completed as it stands.
      const std::string shown = Shown();
      f.Size[26].UserClick();
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
      ASSERT_EQ(Figure_Ready, -1) << shown;
      EXPECT_TRUE(host.said.empty()) << host.said.front();
      EXPECT_EQ(Shown(), shown);
      for (int16_t end = 0; end < 4; ++end) {
        vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
        if (joint.Visible && joint.Enabled && joint.Text.get().empty()) joint.UserSelect(std::string_view(Word_TFD));
      }
      EXPECT_EQ(value("F1") + value("F2"), 1000) << shown;
      const double f2 = value("F2"), r4 = value("R4");
      f.CB_Tenkai.UserClick();
      ASSERT_EQ(Tenkai_Error_Text, "") << shown;
      ASSERT_EQ(Part_Count[0], 1);
      const auto gaps = Contour_Gaps(1);
      EXPECT_EQ(gaps.size(), 5u) << shown;
      for (std::size_t k = 0; k < gaps.size(); ++k)
        EXPECT_LT(std::hypot(gaps[k].first, gaps[k].second), 1e-6) << shown << "contour " << k + 1;
      // The top plate's pieces: end 2's side up to end 2, the crotch between the ends' joint boxes, end 3's
      // side down to end 1; the walls' segments are the first step of each of their pieces but the last two.
      const auto top = Kei_Pieces(1, 0);
      ASSERT_EQ(top.size(), 4u) << shown;
      std::vector<double> side3 = Runs_Of(top[2], 3, top[2].size() - 1);
      std::reverse(side3.begin(), side3.end());
      const std::vector<double> wraps[3] = {Runs_Of(top[0], 0, top[0].size() - 1), Runs_Of(top[1], 3, top[1].size() - 1),
                                            side3};
      for (std::size_t w = 0; w < 3; ++w) {
        SCOPED_TRACE("wall " + std::to_string(w + 3));
        const auto pieces = Kei_Pieces(1, 2 + w);
        std::vector<double> segments;
        for (std::size_t k = 0; k + 2 < pieces.size(); ++k) segments.push_back(pieces[k].front().length);
        ASSERT_EQ(segments.size(), wraps[w].size()) << shown;
        for (std::size_t k = 0; k < segments.size(); ++k) EXPECT_NEAR(segments[k], wraps[w][k], 1e-6) << shown;
      }
      // End 3's side from end 1: e1, then the step F2 - R4 at a sharp corner (rolled on into the arc and
      // out3 where R4 rounds it).
      if (f2 > 0) {
        ASSERT_GE(side3.size(), 2u) << shown;
        if (r4 == 0) {
          ASSERT_EQ(side3.size(), 3u) << shown;
          EXPECT_NEAR(side3[1], f2, 1e-6) << shown;
        } else {
          // R4 as large as F2 leaves no step: the side rolls from the bend at the step through the arc.
          ASSERT_EQ(side3.size(), 2u) << shown;
          EXPECT_TRUE(std::any_of(top[2].begin(), top[2].end(),
                                  [&](const Kei_Step& s) { return std::fabs(s.length - M_PI * r4 / 2) < 1e-6; }))
              << shown;
        }
      }
      if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
      host.undeveloped.clear();
      EXPECT_TRUE(Registered_As_Completed()) << shown;
      EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();
    }
  }
  Input_F_E->CB_Cancel.UserClick();
  for (int16_t group = 0; group <= 2; ++group) {
    if (!SelectNest_F.IsLoaded() || !SelectNest_F->Visible) Start_F->CB_Purazuma.UserClick();
    SelectNest_F->CB_ItaBun[group].UserClick();
    if (SelectNest_F->List_Data.ListCount() == 0) continue;
    SelectNest_F->CB_CKOnOFF[0].UserClick();
    SelectNest_F->CB_Send.UserClick();
  }
  if (SelectNest_F.IsLoaded() && SelectNest_F->Visible) SelectNest_F->CB_Exit.UserClick();
  ::setenv("PATH", old_path.c_str(), 1);
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定 WHERE ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ").AsInt32(), n);
}


}  // namespace
}  // namespace branch_sizes_develop_test
}  // namespace mrx6
