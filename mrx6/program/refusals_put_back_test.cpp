// What a check leaves when it refuses or corrects a size, typed through a new installation's entry form as
// a shop types it (see sizes_develop_fixture.h): either the size is refused with its message and the
// sizes it found are put back, or the sizes it leaves develop; in both cases the item registers and
// develops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/program/sizes_develop_fixture.h"

namespace mrx6 {
namespace check_put_back_test {
namespace {

using Typed = testing::Typed_Size;

class CheckPutBackTest : public testing::SizesDevelopTest {
 protected:
  static std::string Box_Text(const char* symbol, int nth = 1) {
    return Input_F_E->Size[Box_Of(symbol, nth)].Text.get();
  }
  // A size typed after a click, with what was said to it (without the titles); the shop goes on from
  // there, with no second Enter in a box a refusal sent it to.
  std::vector<std::string> Typed_Once(const char* symbol, const char* size) {
    host.said.clear();
    const int16_t i = Box_Of(symbol, 1);
    Input_F_E->Size[i].UserClick();
    Input_F_E->Size[i].Type(std::string(size) + "\r");
    std::vector<std::string> said;
    for (const std::string& s : host.said) said.push_back(s.substr(s.find(": ") + 2));
    return said;
  }
  void Expect_Developed() {
    const std::string shown = Shown();
    host.undeveloped.clear();
    EXPECT_TRUE(Registered()) << shown;
    EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();
  }
};

// 片Rﾊｺﾞｲﾀ proposes its corner radius 50 below the smaller of W1 and L1 (L1 = W1 + 100 here, so below
// W1), but never below the 10 its box takes: a width of 60 or less left a radius of 10 or less, down to
// -2 for W1 48, taken without a word, and the plate's corner arc turned the wrong way (the plate missed its
// start by 6 mm each way). A width typed after the proposals moves the radius with it.
TEST_F(CheckPutBackTest, OneRadiusPaddleProposesARadiusItsBoxTakesForEveryWidth) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* w1;
    const char* r1;
  } cases[] = {{"30", "10"}, {"48", "10"}, {"60", "10"}, {"61", "11"}, {"100", "50"}, {"500", "450"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("W1 ") + c.w1);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("片Rﾊｺﾞｲﾀ", {{"W1", 1, c.w1, ""}});
    EXPECT_EQ(Box_Text("R1"), c.r1);
    Expect_Developed();
  }
  // The radius typed within its bounds on the narrowest paddle: the whole width, and the least.
  for (const char* r1 : {"30", "10"}) {
    SCOPED_TRACE(std::string("R1 ") + r1);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("片Rﾊｺﾞｲﾀ", {{"W1", 1, "30", ""}, {"R1", 1, r1, ""}});
    Expect_Developed();
  }
}

// 広角ｴﾙﾎﾞ falls back to 80 degrees when the angle typed leaves a side shorter than its joint. Below 90
// degrees the outer sides come from A = L1 + W1 and B = L2 + W2 and are above 0 only while
// B cos θ < A < B / cos θ; at 80 degrees (cos 0.1736) that is A below 5.76 B. W1 1000 beside W2 40 (L1 = L2
// = 150: A 1150, B 190, 5.76 B = 1094) has no outer side at 80 degrees either: the fallback was taken
// untested and the item developed into plates open by up to 200 mm. The angle the item had (120, whose
// sides hold) is put back. W1 400 beside W2 600 (A 550, B 750) holds at 80 and keeps the fallback, as a
// shape whose angle holds keeps it.
TEST_F(CheckPutBackTest, WideAngleElbowsPutBackTheAngleWhereTheFallbackDoesNotHold) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::string no_shape = "形状が成立しません、角度かWｻｲｽﾞを変更して下さい！";
  const struct {
    const char* shape;
    const char* w1;
    const char* w2;
    const char* angle;
    const char* refusal;
    const char* left;
  } cases[] = {
      {"広角ｴﾙﾎﾞ", "1000", "40", "30", no_shape.c_str(), "120"},
      {"広角ｴﾙﾎﾞ", "1000", "40", "60", no_shape.c_str(), "120"},
      {"広角ｴﾙﾎﾞ", "40", "1000", "30", no_shape.c_str(), "120"},
      {"広角ｴﾙﾎﾞ", "400", "600", "30", no_shape.c_str(), "80"},
      {"広角ｴﾙﾎﾞ", "1000", "40", "90", "", "90"},
      {"広角ｴﾙﾎﾞ", "1000", "40", "180", "", "180"},
      // The inner-corner elbow: at 80 degrees its legs from C1 300, C2 250 (W1 above 300) are L1 306.75
      // and L2 348.71, so A = L1 + W1 past 5.76 (L2 + W2) wants W1 above 1875 beside W2 30: W1 2000 has no
      // outer side at 80 degrees either, and the angle it had (105) is put back.
      {"広角内角ｴﾙﾎﾞ", "2000", "30", "20", no_shape.c_str(), "105"},
      {"広角内角ｴﾙﾎﾞ", "400", "550", "20", no_shape.c_str(), "80"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " W1 " + c.w1 + " W2 " + c.w2 + " θ " + c.angle);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes(c.shape, {{"W1", 1, c.w1, ""}, {"W2", 1, c.w2, ""}, {"θ", 1, c.angle, c.refusal}});
    EXPECT_EQ(Box_Text("θ"), c.left);
    Expect_Developed();
  }
}

// The S90's rising top or bottom plate is unfolded round each outer arc in two parts of at least 30 each,
// so the arc must be longer than 30: a quarter circle of 20 (31.4) is, one of 19 (29.8) is not. The box
// took an outer radius from 10, and the development refused R2 or R4 of 11 to 19 over a rise. Over a rise
// the outer radii take 20 and more; a flat plate keeps 10.
TEST_F(CheckPutBackTest, S90OverARiseTakesOuterRadiiWhoseArcsItsPlateCanBeUnfoldedRound) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* h2;
    const char* radius;
    const char* size;
    const char* refusal;
  } cases[] = {
      {"300", "R2", "19", "R2は20以上を入力して下さい！"}, {"300", "R2", "20", ""},
      {"300", "R4", "11", "R4は20以上を入力して下さい！"}, {"300", "R4", "20", ""},
      {"200", "R2", "11", ""},                               {"200", "R4", "11", ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("H2 ") + c.h2 + " " + c.radius + " " + c.size);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("S90", {{"H1", 1, "200", ""}, {"H2", 1, c.h2, ""}, {c.radius, 1, c.size, c.refusal}});
    if (*c.refusal == '\0') EXPECT_EQ(Box_Text(c.radius), c.size);
    else EXPECT_GE(std::stod(Box_Text(c.radius)), 20);
    Expect_Developed();
  }
}

// 勾配角度ｴﾙﾎﾞ_R places its bend by L1 and L2; at θ 55 beside W1 363 and W2 183 the outer corner offset
// C5 = ((L2 + W2) / cos θ - (L1 + W1)) / tan θ. L1 typed 89 (L2 following it) leaves C5 15.56: above 0,
// and past the joint bases of no joint chosen yet, it was taken, the joints the completion brings in
// (18) left its outer radius's tangent inside the joint's straight, and the plate missed its start. The
// outer offsets are held above 20 as the W range rule holds them: with L1 = L2 = x, C5 = (0.7434 x +
// 319.05 - 363) / 1.4281 > 20 wants x above 97.53; an L2 typed beside L1 300, C5 > 20 wants L2 above
// (20 tan θ + 663) cos θ - 183 = 213.66, and C2 = (300 / cos θ - L2) / tan θ above end 2's joint base,
// 0 while no joint is chosen, and above tan(θ / 2) = 0.52, short of which the inner radius would be below
// 1, below 300 / cos θ - 0.52 tan θ = 522.29.
TEST_F(CheckPutBackTest, SlopedAngleElbowByLengthsHoldsItsOuterOffsetsAbove20) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::vector<Typed> ends = {{"W1", 1, "363", ""}, {"W2", 1, "183", ""}, {"θ", 1, "55", ""}};
  const struct {
    Typed typed;
    const char* left;
  } cases[] = {
      {{"L1", 1, "89", "外Rが取れません！L1を 98以上入力して下さい！"}, "300"},
      {{"L1", 1, "97", "外Rが取れません！L1を 98以上入力して下さい！"}, "300"},
      {{"L1", 1, "98", ""}, "98"},
      {{"L2", 1, "200", "外Rが取れません！L2を 214 ～ 522の範囲で入力して下さい！"}, "300"},
      {{"L2", 1, "214", ""}, "214"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed.symbol) + " " + c.typed.size);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("勾配角度ｴﾙﾎﾞ_R", ends);
    Type_Sizes({c.typed});
    EXPECT_EQ(Box_Text(c.typed.symbol), c.left);
    Expect_Developed();
  }
}

// A hopper's length typed shorter than its straights (L1 30 beside S1 = S2 = 100) is refused, and the
// length goes back to the 600 it found: set to S1 + S2 exactly, it closed the step, the rule that a closed
// step takes no drop then made H2 equal to H1, and the item was stored with L1 200 and H2 500 in place of
// the 300 typed. A straight typed to close the step beside the drop goes back likewise, H2 standing.
TEST_F(CheckPutBackTest, HopperRefusingALengthOrAStraightKeepsTheHeightsTyped) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::vector<Typed> sizes = {{"W1", 1, "700", ""}, {"H1", 1, "500", ""}, {"W2", 1, "400", ""},
                                    {"H2", 1, "300", ""}, {"L1", 1, "600", ""}, {"S1", 1, "100", ""},
                                    {"S2", 1, "100", ""}};
  const struct {
    Typed typed;
    const char* box;
    const char* left;
  } cases[] = {
      {{"L1", 1, "30", "L1 入力エラー！200 ～ "}, "L1", "600"},
      {{"L1", 1, "200", "L1 = S1 + S2 時\r落ち付 展開出来ません！"}, "L1", "600"},
      {{"S1", 1, "500", "L1 = S1 + S2 時\r落ち付 展開出来ません！"}, "S1", "100"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed.symbol) + " " + c.typed.size);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("ﾎｯﾊﾟｰ", sizes);
    Type_Sizes({c.typed});
    EXPECT_EQ(Box_Text(c.box), c.left);
    EXPECT_EQ(Box_Text("H2"), "300");
    EXPECT_EQ(Entry_Sizes()[Sym::H2], 300);
    EXPECT_EQ(Entry_Sizes()[Sym::L1], 600);
    Expect_Developed();
  }
}

// ﾎｯﾊﾟｰR fits its radii to the runs of the length: a length typed too short for the curves (L1 400 for an
// offset of 200 beside W1 400) is refused and goes back to the one it found, and the radii, the runs and
// the sketch stay as they were: set back to the proposed length, the radii stayed fitted to the length
// refused (50 each) and the sketch stayed drawn short, and so they were stored when the shop went on to
// complete the item.
TEST_F(CheckPutBackTest, RadiusHopperRefusingALengthKeepsTheRadiiFittedToTheLengthItFound) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾎｯﾊﾟｰR", {{"W1", 1, "400", ""}, {"H1", 1, "300", ""}, {"W2", 1, "700", ""}, {"H2", 1, "500", ""},
                         {"F2", 1, "200", ""}});
  const Item_Size found = Entry_Sizes();
  const std::string l1 = Box_Text("L1"), r1 = Box_Text("R1"), r3 = Box_Text("R3");
  ASSERT_GT(found[Sym::R1], 50);
  // Too short for the larger offset past the joints' flanges, and then for the curves' runs.
  EXPECT_EQ(Typed_Once("L1", "400"),
            (std::vector<std::string>{"L1値を大きくして入力して下さい", "Rが取れません\rL1・C1・C2のいずれかを修正して下さい"}));
  EXPECT_EQ(Box_Text("L1"), l1);
  EXPECT_EQ(Box_Text("R1"), r1);
  EXPECT_EQ(Box_Text("R3"), r3);
  for (int sym : {Sym::L1, Sym::R1, Sym::R2, Sym::R3, Sym::R4, Sym::C5, Sym::C6})
    EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(sym)], found[static_cast<std::size_t>(sym)]) << sym;
  Expect_Developed();
}

// A straight part typed too long for its curve's run (C1 700 on L1 770) is brought down to what leaves
// the run its least, and mirrored on the other side; the runs the sketch is drawn with are those of the
// straights it leaves (C5 = L1 - C1 - C2, C6 = L1 - C3 - C4), not the run of 70 the typed one left.
TEST_F(CheckPutBackTest, RadiusHopperFitsItsRadiiToTheStraightPartsARefusalLeaves) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾎｯﾊﾟｰR", {{"W1", 1, "400", ""}, {"H1", 1, "300", ""}, {"W2", 1, "700", ""}, {"H2", 1, "500", ""},
                         {"F2", 1, "200", ""}});
  ASSERT_EQ(Box_Text("L1"), "770");
  EXPECT_EQ(Typed_Once("C1", "700"), std::vector<std::string>{"Rが取れません\rL1・C1・C2のいずれかを修正して下さい"});
  const auto size = [](int sym) { return Entry_Sizes()[static_cast<std::size_t>(sym)]; };
  EXPECT_LT(size(Sym::C1), 700);
  EXPECT_EQ(size(Sym::C3), size(Sym::C1));
  EXPECT_EQ(size(Sym::C5), size(Sym::L1) - size(Sym::C1) - size(Sym::C2));
  EXPECT_EQ(size(Sym::C6), size(Sym::L1) - size(Sym::C3) - size(Sym::C4));
  Expect_Developed();
}


// A straight part of side 2 typed past its curve's run was brought down to what leaves the run its least,
// which the straights' own test, wanting the curve's two arcs past their least radius between the joints'
// straights, could refuse at once naming one less (W1 135, W2 1933: offsets of 899 each, over L1 942 beside
// C4 193). The part put back is the longest that test takes: Enter on it says nothing, and one more is
// refused.
TEST_F(CheckPutBackTest, RadiusHopperPutsBackAStraightPartItsCurveTakes) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾎｯﾊﾟｰR", {{"W1", 1, "135", ""}, {"W2", 1, "1933", ""}, {"F1", 1, "899", ""}, {"L1", 1, "942", ""},
                         {"C1", 1, "178", ""}, {"C2", 1, "65", ""}, {"C4", 1, "193", ""}});
  EXPECT_EQ(Typed_Once("C3", "1202"), std::vector<std::string>{"Rが取れません\rL1・C1・C2のいずれかを修正して下さい"});
  const std::string most = Box_Text("C3");
  EXPECT_EQ(Size_Index, Box_Of("C3", 1));
  host.said.clear();
  Input_F_E->Size[Box_Of("C3", 1)].Type("\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  EXPECT_FALSE(Typed_Once("C3", vb::CStr(std::stod(most) + 1).c_str()).empty());
}

// ﾎｯﾊﾟｰR's radius box takes a first radius above 10, up to the one arc that spans the run (RmaxL =
// (F² + C5²) / 2F) and up to what leaves the second arc its 10 between the joints' straights. On a short run
// (W1 255, F1 34 beside an F2 past the curves' reach, L1 2160, C1 67, C2 2063: C5 30, RmaxL 30.2, the
// second arc's room 20.2) a radius too big went back to RmaxL − 30 = 0.2, which the test of a radius of 10
// or less refused at once with 「Rが10以下の入力はできません。」 said to the 32091 typed, and put back 50,
// which was too big again; a radius of 10 or less went back to that same 50. Each refusal now puts back the
// nearest radius the box takes, said once. A straight part typed past the run (C2 99999) went back to the
// most that left the second arc past 10 (2078: room 10.3), whose whole radius, 10, the box refused.
TEST_F(CheckPutBackTest, RadiusHopperPutsBackARadiusItsBoxTakes) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::vector<Typed> short_run = {{"W1", 1, "255", ""},  {"H1", 1, "266", ""}, {"W2", 1, "1935", ""},
                                        {"F1", 1, "34", ""},   {"L1", 1, "2160", ""}, {"C1", 1, "67", ""},
                                        {"C2", 1, "2063", "Rが大きすぎます。\r20以下を入力して下さい！"}};
  const struct {
    const char* r1;
    const char* refusal;
  } cases[] = {{"32091", "Rが大きすぎます。"}, {"31", "Rが大きすぎます。"}, {"21", "Rが大きすぎます。\r20以下を入力して下さい！"},
               {"5", "Rが10以下の入力はできません。"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("R1 ") + c.r1);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("ﾎｯﾊﾟｰR", short_run);
    ASSERT_EQ(Box_Text("F2"), "1646");
    ASSERT_EQ(Box_Text("R1"), "20");
    EXPECT_EQ(Typed_Once("R1", c.r1), std::vector<std::string>{c.refusal});
    EXPECT_EQ(Size_Index, Box_Of("R1", 1));
    EXPECT_EQ(Box_Text("R1"), "20");
    host.said.clear();
    Input_F_E->Size[Box_Of("R1", 1)].Type("\r");
    EXPECT_TRUE(host.said.empty()) << host.said.front();
    Expect_Developed();
  }
  // Within the bounds the radius stands.
  for (const char* r1 : {"11", "20"}) {
    SCOPED_TRACE(std::string("R1 ") + r1);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("ﾎｯﾊﾟｰR", short_run);
    EXPECT_EQ(Typed_Once("R1", r1), std::vector<std::string>{});
    EXPECT_EQ(Box_Text("R1"), r1);
    Expect_Developed();
  }
  // The straight part typed past the run goes back to the most that leaves a whole radius above 10: a
  // run C5 of 17 (17² ≥ 21 · 2F − F² = 272), C2 2160 − 67 − 17 = 2076, where the second arc's room is
  // (34² + 17²) / 68 − 10 = 11.25; the radius fitted to the run, 50, goes back to 11, and Enter takes it.
  Item_Number("SA", std::to_string(++n));
  Typed_Sizes("ﾎｯﾊﾟｰR", {short_run.begin(), short_run.end() - 1});
  EXPECT_EQ(Typed_Once("C2", "99999"),
            (std::vector<std::string>{"Rが取れません\rL1・C1・C2のいずれかを修正して下さい",
                                      "Rが大きすぎます。\r11以下を入力して下さい！"}));
  EXPECT_EQ(Box_Text("C2"), "2076");
  EXPECT_EQ(Box_Text("R1"), "11");
  EXPECT_EQ(Size_Index, Box_Of("R1", 1));
  host.said.clear();
  Input_F_E->Size[Box_Of("R1", 1)].Type("\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  Expect_Developed();
}

// ﾎｯﾊﾟｰR's second offset below 10 goes back to half the widening, which on a widening below 20 is below 10
// too: F2 1 beside W1 400 and W2 416 was refused 「10以上を入力して下さい！」 and 8 put back, refused at once
// for the 8 it left side 1 (「6以下を入力して下さい！」). There side 2 takes no offset, side 1 all 16, and Enter
// takes it; on a wider hopper half the widening stands.
TEST_F(CheckPutBackTest, RadiusHopperPutsBackASecondOffsetItsBoxTakes) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* w2;
    const char* f1;
    const char* f2;
  } cases[] = {{"416", "16", "0"}, {"413", "13", "0"}, {"419", "19", "0"}, {"420", "10", "10"}, {"700", "150", "150"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("W2 ") + c.w2);
    Item_Number("SA", std::to_string(++n));
    // The proposed offsets of 150 are past a narrow end 2, and go back to half the widening.
    const bool narrow = std::stod(c.w2) < 700;
    Typed_Sizes("ﾎｯﾊﾟｰR", {{"W1", 1, "400", ""}, {"W2", 1, c.w2, narrow ? "W2を超える入力はできません" : ""}});
    EXPECT_EQ(Typed_Once("F2", "1"), std::vector<std::string>{"10以上を入力して下さい！"});
    EXPECT_EQ(Size_Index, Box_Of("F2", 1));
    EXPECT_EQ(Box_Text("F2"), c.f2);
    EXPECT_EQ(Box_Text("F1"), c.f1);
    host.said.clear();
    Input_F_E->Size[Box_Of("F2", 1)].Type("\r");
    EXPECT_TRUE(host.said.empty()) << host.said.front();
    EXPECT_EQ(Box_Text("F1"), c.f1);
    Expect_Developed();
  }
}

// A radius hopper 200 m long over offsets of 268 and 32 bends its sides by a few hundredths of a degree:
// the first radius on side 2 put back where its second arc keeps its 10 (R3 about 614 km) leaves that arc a
// few micrometres long. The sloped plates lay each corner by a triangle from the corners before it, one of
// them some 150 m off: the height of the triangle, the root of the difference of two squares of that size,
// lost the micrometres to rounding: the arc's corners came out farther apart than the arc is long
// (「ﾎｯﾊﾟｰRはこの寸法では展開できません。」), or its end corner made no triangle, and the item was registered
// without its plates. Laid from the near corner, it develops.
TEST_F(CheckPutBackTest, RadiusHopperHundredsOfMetresLongWithAFlatSideDevelops) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾎｯﾊﾟｰR", {{"W2", 1, "1190", ""},  {"W1", 1, "890", ""}, {"H1", 1, "276", ""}, {"H2", 1, "734", ""},
                         {"F1", 1, "268", ""},   {"F2", 1, "32", ""},  {"L1", 1, "198413", ""}, {"C1", 1, "283", ""},
                         {"C2", 1, "13", ""},    {"C3", 1, "81", ""},  {"C4", 1, "17", ""},
                         {"R3", 1, "999999999", "Rが大きすぎます。"}});
  Input_F_E->Size[26].Text = "";
  Input_F_E->Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1) << Shown();
  Input_F_E->CB_Kuti[0].UserSelect(std::string_view("KD共板"));
  Input_F_E->CB_Kuti[3].UserSelect(std::string_view("共板FG"));
  Input_F_E->CBox_Tenchi[1].UserSelect(std::string_view("地下り"));
  Input_F_E->TB_Tenchi[1].UserClick();
  Input_F_E->TB_Tenchi[1].Text = "";
  Input_F_E->TB_Tenchi[1].Type("20\r");
  Expect_Developed();
}

// A hood's side plates are laid from end 1's joint straight, and the slope (ﾌｰﾄﾞ角) or the arc (ﾌｰﾄﾞR) runs
// over the rest of the projection L1. L1 37 beside ﾊｾﾞ抜き, whose straight is 50, left them -13 to run over
// and the plates were open by 13 mm. The projection is held past the straight, the least being the next
// whole millimetre (51): refused when typed beside the joint, and put back when the joint is chosen after
// it; a projection past it stands, and each item develops.
TEST_F(CheckPutBackTest, HoodsHoldTheirProjectionPastEnd1sJointStraight) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const struct {
    const char* shape;
    bool joint_first;
    const char* l1;
    const char* refusal;
    const char* left;
  } cases[] = {
      {"ﾌｰﾄﾞ角", false, "37", "51以上を入力して下さい！", "51"}, {"ﾌｰﾄﾞ角", true, "37", "51以上を入力して下さい！", "51"},
      {"ﾌｰﾄﾞ角", true, "50", "51以上を入力して下さい！", "51"}, {"ﾌｰﾄﾞ角", true, "51", "", "51"},
      {"ﾌｰﾄﾞR", false, "37", "51以上を入力して下さい！", "51"},  {"ﾌｰﾄﾞR", true, "37", "51以上を入力して下さい！", "51"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + (c.joint_first ? " ﾊｾﾞ抜き, then L1 " : " L1 ") + c.l1);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes(c.shape, {});
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    host.said.clear();
    std::vector<std::string> said;
    if (c.joint_first) {
      f.CB_Kuti[0].UserSelect(std::string_view("ﾊｾﾞ抜き"));
      ASSERT_TRUE(host.said.empty()) << host.said.front();
      said = Typed_Once("L1", c.l1);
    } else {
      EXPECT_TRUE(Typed_Once("L1", c.l1).empty());
      f.CB_Kuti[0].UserSelect(std::string_view("ﾊｾﾞ抜き"));
      for (const std::string& s : host.said) said.push_back(s.substr(s.find(": ") + 2));
    }
    EXPECT_EQ(said, *c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
    EXPECT_EQ(Box_Text("L1"), c.left);
    EXPECT_EQ(Entry_Sizes()[Sym::L1], std::stod(c.left));
    // Registered as it stands, the joint kept.
    if (Figure_Ready != -1) {
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
      f.CB_Kuti[0].UserSelect(std::string_view("ﾊｾﾞ抜き"));
    }
    ASSERT_EQ(f.CB_Kuti[0].Text.get(), "ﾊｾﾞ抜き");
    host.undeveloped.clear();
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    f.CB_Out.UserClick();
    EXPECT_GT(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before);
    EXPECT_TRUE(host.undeveloped.empty()) << host.undeveloped.front();
  }
}


// The sloped angle elbows' side plates run their top edge across by their own drop: the ends' difference
// H1 − H2, less the slope's rise where the slope raises end 2's side (右上 and 左上, by the elbow's side).
// A rise past the difference leaves that drop below 0, and both side plates were turned over there: open
// by twice the difference (H1 200, H2 150, UP 60: 100 mm). Every slope button the form shows, on either
// side, with end 2 lower by less than, as much as and more than the rise, and higher.
TEST_F(CheckPutBackTest, SlopedAngleElbowsDevelopOnEverySlopeButtonWithEndsOfDifferentHeight) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  int n = 0;
  for (const char* shape : {"勾配角度ｴﾙﾎﾞ_内", "勾配角度ｴﾙﾎﾞ_R"})
    for (const int16_t side : {0, 1})
      for (const char* h2 : {"150", "140", "100", "260"})
        for (int16_t button = 0; button <= 7; ++button) {
          Item_Number("SA", std::to_string(++n));
          Typed_Sizes(shape, {{"H2", 1, h2, ""}, {"UP", 1, "60", ""}});
          f.OB_Muki[side].UserClick();
          if (!f.CB_Incline[button].EffectiveVisible(false)) continue;
          SCOPED_TRACE(std::string(shape) + (side == 0 ? " 右" : " 左") + ", H2 " + h2 + ", button " +
                       std::to_string(button));
          f.CB_Incline[button].UserClick();
          EXPECT_EQ(Koubai_Muki, button);
          f.Size[26].Text = "";
          f.Size[26].Type("1+");
          ASSERT_EQ(Figure_Ready, -1);
          for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view("共板"));
          host.undeveloped.clear();
          const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
          f.CB_Out.UserClick();
          EXPECT_GT(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before);
          EXPECT_TRUE(host.undeveloped.empty()) << Shown() << host.undeveloped.front();
        }
}


// 可変ｴﾙﾎﾞ_内 lays an end's joint straight from its outer corner offset when the end has no straight of its
// own, and the outer radius on what is left. W1 209, W2 74 over θ 33 from C1 = C2 206 leave C5 20.038,
// and the check sets R2 to the most that fits it (67.65, below R1 161); 差込W at end 1, whose straight is
// 20, left 0.038 for the radius (0.13), drawn as no arc: the top plate was open by 1.31, 4.41 mm. The
// outer offset keeps a radius of 1's tangent, tan 16.5° = 0.296, past the joint: chosen after the sizes,
// the joint raises C1 to the least whole edge that holds it, C1 − C5 + 20.296 = 206.26: 207. The item then
// develops, with 差込W and with ﾒｯﾂ; 共板 (18) leaves 2.04 and takes the sizes as they are.
TEST_F(CheckPutBackTest, VariableInnerElbowKeepsARadiusPastTheJointItsOuterOffsetLays) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const struct {
    const char* joint;
    bool raised;
  } cases[] = {{"差込W", true}, {"ﾒｯﾂ", true}, {"共板", false}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.joint);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("可変ｴﾙﾎﾞ_内", {{"W1", 1, "209", ""}, {"H1", 1, "258", ""}, {"W2", 1, "74", ""},
                              {"H2", 1, "120", ""}, {"C1", 1, "206", ""}, {"C2", 1, "206", ""},
                              {"θ", 1, "33", ""}, {"R1", 1, "161", ""}});
    ASSERT_EQ(Box_Text("C1"), "206");
    ASSERT_NEAR(Entry_Sizes()[Sym::C5], 20.038, 1e-3);
    const auto joints = [&] {
      host.said.clear();
      f.CB_Kuti[0].UserSelect(std::string_view(c.joint));
      f.CB_Kuti[3].UserSelect(std::string_view("共板"));
    };
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    joints();
    if (c.raised) {
      ASSERT_FALSE(host.said.empty()) << Shown();
      const std::string said = host.said.front().substr(host.said.front().find(": ") + 2);
      const double least = std::stod(Box_Text("C1"));
      EXPECT_EQ(said, Box_Text("C1") + "以上入力して下さい。");
      if (std::string(c.joint) == "差込W") EXPECT_EQ(least, 207);
      EXPECT_GT(least, 206);
      // The shop takes the edge and completes the item again, with the joint chosen again.
      f.Size[Size_Index].Type("\r");
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
      ASSERT_EQ(Figure_Ready, -1);
      joints();
    }
    EXPECT_TRUE(host.said.empty()) << host.said.front();
    ASSERT_EQ(f.CB_Kuti[0].Text.get(), c.joint);
    host.undeveloped.clear();
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    f.CB_Out.UserClick();
    EXPECT_GT(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before) << Shown();
    EXPECT_TRUE(host.undeveloped.empty()) << Shown() << host.undeveloped.front();
  }
}

// 可変ｴﾙﾎﾞ_芯 whose top and bottom plates drop (H2 150 beside H1 200), on its proposals (W1 = W2 400, θ 45,
// C3 = C4 208), a width typed tens of metres wide: the centre lines were reset for that width (41431, the
// default's tangent of 99999 and 10), the range told against them, 30 ～ 58846, and 30 put back, which
// beside them leaves a dropping plate of 78 m, refused by the development as too long to divide. The
// width refused keeps the centre lines the item had and is told against them: with the other width 400,
// L = 208 + 208 / cos 45° − 200 = 302.16 on the other end, from 2 · (200 / cos 45° − 208 + 20) + 1 = 190
// to 2 · (502.16 / cos 45° − 208 − 322.16 · cos 45°) = 548, put back at 190, which Enter takes and the
// item develops with.
TEST_F(CheckPutBackTest, CentreLineElbowPutsBackAWidthItsCentreLinesTake) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::string range = "の範囲で入力するか、\r角度を入力するか修正して下さい！";
  int n = 0;
  for (const char* width : {"W1", "W2"}) {
    SCOPED_TRACE(width);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("可変ｴﾙﾎﾞ_芯", {{"H2", 1, "150", ""}});
    Input_F_E->Size[26].Text = "";
    Input_F_E->Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    const std::vector<std::string> said = Typed_Once(width, "99999");
    ASSERT_FALSE(said.empty()) << Shown();
    EXPECT_EQ(said.back(), std::string(width) + " を 190 ～ 548" + range);
    EXPECT_EQ(Size_Index, Box_Of(width, 1));
    EXPECT_EQ(Box_Text(width), "190");
    EXPECT_EQ(Box_Text("C3"), "208");
    EXPECT_EQ(Box_Text("C4"), "208");
    host.said.clear();
    Input_F_E->Size[Size_Index].Type("\r");
    EXPECT_TRUE(host.said.empty()) << host.said.front();
    EXPECT_EQ(Box_Text(width), "190");
    Expect_Developed();
  }
}

// Centre lines typed beside a width no centre lines lay: W1 58846 taken beside C3 41431 on a flat plate,
// then H2 150 that makes it drop. No centre lines keep that plate within the runs the development divides
// it over, and the reset put back the default's 24385, refused again by every Enter. The centre lines keep
// what they held and the focus goes to W1, the wider width, which closed them; a W1 of 400 there is taken,
// the dropping plate brings the centre lines down to the longest that keep its runs, Enter takes them and
// the item develops.
TEST_F(CheckPutBackTest, CentreLineElbowWithNoCentreLinesForItsWidthsSendsTheFocusToTheWiderWidth) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("可変ｴﾙﾎﾞ_芯", {{"C3", 1, "41431", ""}, {"W1", 1, "58846", ""}, {"H2", 1, "150", ""}});
  ASSERT_EQ(Box_Text("C4"), "41431");
  const std::vector<std::string> said = Typed_Once("C3", "30000");
  ASSERT_FALSE(said.empty()) << Shown();
  for (const std::string& s : said) EXPECT_EQ(s, "内Rが取れません。C3・C4を長く入力して下さい！");
  EXPECT_EQ(Size_Index, Box_Of("W1", 1));
  EXPECT_EQ(Box_Text("C3"), "41431");
  const std::vector<std::string> down = Typed_Once("W1", "400");
  ASSERT_EQ(down.size(), 1u) << Shown();
  EXPECT_EQ(down.front(), Box_Text("C3") + "以下入力して下さい。");
  EXPECT_EQ(Size_Index, Box_Of("C3", 1));
  EXPECT_LT(std::stod(Box_Text("C3")), 9999);
  host.said.clear();
  Input_F_E->Size[Size_Index].Type("\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  Expect_Developed();
}

// A check run by the completion ("+") weighs the joints the completion brings in: 片Rﾊｺﾞｲﾀ's L1 holds its
// joint's flange and 15, so L1 18, taken while no joint is chosen (least 15), is refused beside the 共板 the
// first specification brings in (flange 18: least 33). The refusal kept the 18 and the item was completed
// with it, registered undeveloped and open by 20 mm. The refusal puts back the least it states, which the
// item completes and develops with, also where a size typed after L1 left the focus in it (the completion
// then reads L1 as typed: L1 15 and H1 933 kept 15, open by 40 mm); a length typed below it is refused and
// keeps the one it had.
TEST_F(CheckPutBackTest, ALengthRefusedOnTheCompletionIsPutBackAtTheLeastItStates) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  int n = 0;
  const std::vector<std::vector<Typed>> cases = {
      {{"L1", 1, "18", ""}},
      {{"L1", 1, "32", ""}},
      {{"W1", 1, "146", ""}, {"L1", 1, "15", ""}, {"H1", 1, "933", ""}},
  };
  for (const std::vector<Typed>& typed : cases) {
    SCOPED_TRACE(std::string(typed.back().symbol) + " " + typed.back().size);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("片Rﾊｺﾞｲﾀ", typed);
    EXPECT_EQ(Box_Text("R1"), "10");
    host.said.clear();
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(host.said.size(), 1u);
    EXPECT_EQ(host.said.front(), "MRX6: 33以上を入力して下さい！");
    ASSERT_EQ(Figure_Ready, -1);
    EXPECT_EQ(Box_Text("L1"), "33");
    EXPECT_EQ(Entry_Sizes()[Sym::L1], 33);
    host.said.clear();
    host.undeveloped.clear();
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    f.CB_Out.UserClick();
    EXPECT_GT(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before);
    EXPECT_TRUE(host.undeveloped.empty()) << host.undeveloped.front();
  }
  // Beside the joint, a length typed below the least is refused and the one it had stays.
  Item_Number("SA", std::to_string(++n));
  Typed_Sizes("片Rﾊｺﾞｲﾀ", {});
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  EXPECT_EQ(Typed_Once("L1", "32"), std::vector<std::string>{"33以上を入力して下さい！"});
  EXPECT_EQ(Box_Text("L1"), "600");
}

// A round check refusing a size puts back a usual value of the box (the diameter's proposal, the length its
// fall gives, the usual bolt hole), worked out for sizes other than the ones typed: beside them it may lie
// past the very limit the refusal states, and Enter on it was refused again. Where the sizes around leave
// the usual value out, the limit the refusal states is put back; where they let it in, it stays.
//   丸R管 W1 100, W2 99: a fall of 1 takes a cone of 50 or more; the usual value, twice the fall, is 2.
//   丸R管 W1 300, W2 240: a fall of 60 takes 70 or more; twice the fall (120) is taken and stays.
//   丸WOT W1 66, W2 26: the second port fits within 2 · (66 − 26 / 2 − 20) = 66; the usual W1 − 50 = 16 is
//   below the 20 a port takes.
//   丸FG W1 300, W2 314: the ring is 7 wide, so its bolt holes are at most 7; the usual hole is 9 (the ring
//   narrowed under the 9 proposed refuses it at once, and puts back the 7).
TEST_F(CheckPutBackTest, RoundChecksPutBackASizeTheSizesAroundLetThemTake) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* shape;
    std::vector<Typed> sizes;
    const char* symbol;
    const char* put_back;
  } cases[] = {
      {"丸R管", {{"W2", 1, "99", ""}, {"W1", 1, "100", ""}, {"L1", 1, "40", "50以上を入力して下さい！"}}, "L1", "50"},
      {"丸R管", {{"W2", 1, "240", ""}, {"W1", 1, "300", ""}, {"L1", 1, "60", "70以上を入力して下さい！"}}, "L1", "120"},
      {"丸WOT", {{"W2", 1, "26", ""}, {"W3", 1, "30", ""}, {"W1", 1, "66", ""}, {"W3", 1, "83", "66以下を入力して下さい！"}}, "W3", "66"},
      {"丸FG", {{"W1", 1, "300", ""}, {"W2", 1, "314", "7以下にして下さい！"}, {"C3", 1, "10", "7以下にして下さい！"}}, "C3", "7"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.symbol);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes(c.shape, c.sizes);
    EXPECT_EQ(Box_Text(c.symbol), c.put_back);
    Expect_Developed();
  }
}

// The T and cross pipes hold each straight length above its corner, above what its end's joint needs
// and, along the body, long enough for the branch to stand between the ends' joints; a length short of
// the corner was refused naming the corner, and the corner was put back, which the next Enter refused
// again naming the joint or the run. The refusal still names the first bound the length falls short of,
// and the box takes the least the length can be taken at, which Enter takes.
TEST_F(CheckPutBackTest, TeeAndCrossPipesPutBackTheLeastEveryBoundOfALengthTakes) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  // A corner R1 of 14 beside the 30 the first specification's end joint asks of L1: L1 1 is refused
  // naming the corner, and the 30 is put back.
  int n = 0;
  for (const char* shape : {"T管両R", "ｸﾛｽ管両R"}) {
    SCOPED_TRACE(shape);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes(shape, {{"R1", 1, "14", ""}, {"L1", 1, "1", "14以上にして下さい。"}});
    EXPECT_EQ(Box_Text("L1"), "30");
    Expect_Developed();
  }
}

// A size refused past a limit is put back as the check held it only while the sizes typed since leave it
// within the limits; past them the box takes the nearer limit, which Enter then takes (Type_Sizes presses
// it on what the refusal left). Each limit below is worked out from the sizes typed:
//   the two-way branches keep the second leg 50 wide, S1 at most W1 − 50: W1 71 leaves S1 its derived
//   W1 / 2 = 35.5, past 21, so S1 48 puts back 21;
//   the separated BL box keeps C1 at most H2 − 10: H2 30 leaves the proposed 70 past 20, and C1 is refused
//   with 20 put back;
//   the BL boxes' opening runs from 20 to the box itself, as their message states (W1 60 halves into the
//   proposed 30, which stays); the divided box's end pieces reach 50 past their rims (150 on its proposals
//   L1 1500, L2 1300) and leave the middle piece (three pieces) its least 100: 1500 − 500 − 100 = 900;
//   the divided beam wrap's right-angled S leaves its leg 80 at least: C4 at most L1 − C1 − 80, which
//   beside L1 761.8 and C1 456 is 225.8, weighed as the box shows it;
//   the Y pipe's overhangs share the room its branches and gap leave beside the trunk (69 + 280 + 118 −
//   406 = 61), each 0 or at least 20: F1 47 leaves F2 the 14 no overhang takes, and F2 7 puts back the
//   nearest the two can share, 20 (F1 41);
//   the sloped hopper keeps a slope of at least 1 between its straights (straights over the whole length
//   are refused): beside L1 500 and S1 300, S2 takes 199 at most, and S2 400 puts back 199;
//   the tapering main pipe's ports stay 15 below its diameter at their seat: W1 50 over W2 20 along L1 450
//   slants 1.909° (tan = 15 / 450, slant L2 450.25); a port of 20 at 45° reaches 20 / cos 43.09° = 27.35,
//   and from C1 214 leaves 208.9 to the narrow end, where the pipe is 2 · 208.9 · sin 1.909° + 20 = 33.9,
//   33 rounded down: the ports take 18 at most, no port of 20 (the least a port is) or more fits its seat,
//   and both put back 0, no port; a port of 381 at 45° on W1 929 (the main length raised to the 520 it
//   asks) leaves its distance C1 at most 1.67, short of the 10 a distance other than 0 takes: 0, the port
//   at the end, is put back;
//   the two-way S branch keeps the duct gap of 70 between its legs' outlets, F1 + W1 + F4 − (W3 + W2) ≥ 70:
//   on its proposals (W1 600, W2 300, F1 200) W3 500 leaves F4 at least 70, and F4 1, no offset below 5,
//   puts back 70 where no offset, 0, would close the gap.
TEST_F(CheckPutBackTest, ARefusalPutsBackTheNearerLimitWhereTheSizesTypedSinceLeaveTheHeldSizePastIt) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* shape;
    std::vector<Typed> sizes;
    const char* symbol;
    const char* put_back;
  } cases[] = {
      {"２又_R-S", {{"W1", 1, "71", ""}, {"S1", 1, "48", "S1は21以下を入力して下さい"}}, "S1", "21"},
      {"２又_R-R", {{"W1", 1, "71", ""}, {"S1", 1, "48", "S1は21以下を入力して下さい"}}, "S1", "21"},
      {"２又_S-C", {{"W1", 1, "71", ""}, {"S1", 1, "48", "S1は21以下を入力して下さい"}}, "S1", "21"},
      {"２又_C-C", {{"W1", 1, "71", ""}, {"S1", 1, "48", "S1は21以下を入力して下さい"}}, "S1", "21"},
      {"BL6面ﾎﾞｯｸｽ分離", {{"H2", 1, "30", "20以下を入力して下さい！"}}, "C1", "20"},
      {"勾配_ﾎｯﾊﾟｰ", {{"L1", 1, "500", ""}, {"S1", 1, "300", ""}, {"S2", 1, "400", "S2 入力エラー！ ～ 199"}}, "S2", "199"},
      {"丸WRTYB管", {{"W2", 1, "20", "129以下を入力して下さい！"}, {"W1", 1, "50", "18以下を入力して下さい！"}}, "W3", "0"},
      {"丸WRTYB管", {{"W1", 1, "929", ""}, {"W2", 1, "928", ""}, {"W3", 1, "381", "520以上を入力して下さい！"}, {"C1", 1, "13", "1.6740248143791以下にして下さい！"}}, "C1", "0"},
      {"ﾊﾘﾏｷ_分割", {{"H1", 1, "51", ""}, {"H3", 1, "107", ""}, {"F1", 1, "586", ""}, {"L1", 1, "761.8", ""},
                    {"C1", 1, "456", ""}, {"C4", 1, "358", "C4が大きすぎます。C4は225.8以下で入力して下さい。"}}, "C4", "225.8"},
      {"Y管", {{"W1", 1, "406", ""}, {"W2", 1, "69", ""}, {"W3", 1, "118", ""}, {"L1", 1, "280", ""}, {"F1", 1, "47", ""},
               {"F2", 1, "7", "20以上を入力して下さい！"}}, "F2", "20"},
      {"BL6面ﾎﾞｯｸｽ", {{"W1", 1, "60", ""}, {"W2", 1, "100", "W2入力エラー。20 ～ 60"}}, "W2", "30"},
      {"BL6面ﾎﾞｯｸｽ分割", {{"C1", 1, "1200", "C1入力エラー。150 ～ 900"}}, "C1", "500"},
      {"BL6面ﾎﾞｯｸｽ分割", {{"C2", 1, "75", "C2入力エラー。150 ～ 900"}}, "C2", "500"},
      {"丸WRTYB管", {{"W2", 1, "20", "129以下を入力して下さい！"}, {"W1", 1, "50", "18以下を入力して下さい！"}}, "W4", "0"},
      {"２又_S-S", {{"W3", 1, "500", ""}, {"F4", 1, "1", "5以上を入力して下さい！"}}, "F4", "70"},
      {"ﾄﾞﾚﾝRR", {{"F3", 1, "40", ""}, {"R2", 1, "600", "R値が大きすぎます！"}}, "R2", "50"},
      {"ﾄﾞﾚﾝR直", {{"F3", 1, "40", ""}, {"R2", 1, "600", "R値が大きすぎます！"}}, "R2", "50"},
      // Divided in two once W2 500 (F2 following it to 250) and F1 500 are typed, then R1 300 past F2 set
      // back to 250 with the outer radius 350 + 300 = 650 laid on the 300, then R2 700 typed: the divisions
      // take only the standard 350 + 250 = 600, not the 650 held since.
      {"ｴﾙﾎﾞ", {{"W2", 1, "500", ""}, {"F1", 1, "500", ""}, {"R1", 1, "300", ""}, {"R2", 1, "700", ""}}, "R2", "600"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.symbol);
    Item_Number("SA", std::to_string(++n));
    if (std::string(c.shape) == "ｴﾙﾎﾞ") {
      // The item completed and divided after all but its last two sizes; those typed once each.
      Typed_Sizes(c.shape, {c.sizes.begin(), c.sizes.end() - 2});
      Input_F_E->Size[26].Text = "";
      Input_F_E->Size[26].Type("1+");
      Input_F_E->CB_Bunkatu.UserSelect(std::string_view("2分割"));
      ASSERT_EQ(Bunkatu_Su[0], 2);
      for (auto t = c.sizes.end() - 2; t != c.sizes.end(); ++t) EXPECT_FALSE(Typed_Once(t->symbol, t->size).empty());
      EXPECT_EQ(Box_Text(c.symbol), c.put_back);
      // The Enter confirming it is taken.
      host.said.clear();
      Input_F_E->Size[Box_Of(c.symbol, 1)].Type("\r");
      EXPECT_TRUE(host.said.empty()) << host.said.front();
      continue;
    }
    Typed_Sizes(c.shape, c.sizes);
    EXPECT_EQ(Box_Text(c.symbol), c.put_back);
  }
}

// The Y pipe's overhangs F1 and F2 stand out beside the trunk by what the branches and their gap leave,
// W2 + L1 + W3 − W1, and each is 0 or at least 20. An overhang refused is put back at the nearest the two
// can share, and the other overhang follows, so that the body still spans the branches: left as it was,
// the top plate missed its start by the difference where the shop went on without a second Enter in the
// box. Each case's room is worked out from its widths:
//   69 + 280 + 118 − 406 = 61: F1 47 leaves F2 14, and F2 7 puts back 20, F1 41;
//   400 + 700 + 400 − 500 = 1000: F1 995 leaves F2 5, and F2 12 puts back 0, F1 the whole 1000;
//   69 + 249 + 118 − 406 = 30: L1 halves it into 15 and 15, and F1 5 puts back 0, F2 the whole 30.
// The top plate closes and its body is as wide across as the branches and their gap, W2 + L1 + W3.
TEST_F(CheckPutBackTest, YPipePutsBackOverhangsThatSpanTheBranches) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    std::vector<Typed> sizes;
    const char *refused, *typed, *f1, *f2;
    double span;
  } cases[] = {
      {{{"W1", 1, "406", ""}, {"W2", 1, "69", ""}, {"W3", 1, "118", ""}, {"L1", 1, "280", ""}, {"F1", 1, "47", ""}},
       "F2", "7", "41", "20", 69 + 280 + 118},
      {{{"W1", 1, "500", ""}, {"W2", 1, "400", ""}, {"W3", 1, "400", ""}, {"L1", 1, "700", ""}, {"F1", 1, "995", ""}},
       "F2", "12", "1000", "0", 400 + 700 + 400},
      {{{"W1", 1, "406", ""}, {"W2", 1, "69", ""}, {"W3", 1, "118", ""}, {"L1", 1, "249", ""}}, "F1", "5", "0", "30",
       69 + 249 + 118},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.refused) + " " + c.typed);
    Item_Number("SY", std::to_string(++n));
    Typed_Sizes("Y管", c.sizes);
    // Refused once; the shop goes on to complete the item without a second Enter in the box.
    EXPECT_EQ(Typed_Once(c.refused, c.typed), std::vector<std::string>{"20以上を入力して下さい！"});
    EXPECT_EQ(Box_Text("F1"), c.f1);
    EXPECT_EQ(Box_Text("F2"), c.f2);
    Expect_Developed();
    // The top plate's inner shape, from its first point, step by step (lines and arcs alike end dx, dy on).
    const int end = Item_Kei.Used_End(1);
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i + 3 < end && points.empty(); ++i) {
      if (Item_Kei(1, i) != Op::Piece_Start || Item_Kei(1, i + 1) != Op::Start_Point) continue;
      double x = Item_Kei(1, i + 2), y = Item_Kei(1, i + 3);
      points.push_back({x, y});
      for (int j = i + 4; j + 2 < end && Item_Kei(1, j) != Op::Kei_Piece_End;) {
        const double code = Item_Kei(1, j);
        x += Item_Kei(1, j + 1), y += Item_Kei(1, j + 2);
        points.push_back({x, y});
        j += code == Op::Arc_CCW || code == Op::Arc_CW ? 5 : 3;
      }
    }
    ASSERT_GT(points.size(), 4u);
    EXPECT_NEAR(points.back().first, points.front().first, 1e-6);
    EXPECT_NEAR(points.back().second, points.front().second, 1e-6);
    const auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                              [](const auto& a, const auto& b) { return a.first < b.first; });
    EXPECT_NEAR(hi->first - lo->first, c.span, 1e-6);
  }
}

// Where the sizes typed leave no size between a box's limits, a refusal has none it takes to put back: the
// focus goes to the size that closed them, and the box keeps what it held. A branch 40 wide leaves S1 at
// most −10; a top-and-bottom divided hopper whose narrower end W2 is 30 leaves its cut from 20 to 10; a
// sloped elbow whose shorter leg F1 is 15 leaves its inner radius from 20 to 15; a straight drain's W2 of
// 15 leaves its first straight C1 from 0 to W2 − 20 = −5. A variable elbow by height 99999 wide beside
// its outlet's 400 keeps end 2's outer edges at no height S2 between its limits (S1 212 + 400 sin 1° = 219
// to S1 + 400 sin 89° = 611): its kept 527 was put back and refused again, and so was the S2 an Enter in S1
// proposes. The focus goes to the width far from the other, W1, and a W1 of 400 beside W2 400 is taken
// with the height it leaves and the item goes on to develop.
TEST_F(CheckPutBackTest, ARefusalWithNoSizeBetweenItsLimitsSendsTheFocusToTheSizeThatClosedThem) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* shape;
    Typed narrow;
    Typed typed;
    const char* refusal;
    const char* to;
  } cases[] = {
      {"２又_R-S", {"W1", 1, "40", ""}, {"S1", 1, "30", ""}, "S1は-10以下を入力して下さい", "W1"},
      {"２又_C-C", {"W1", 1, "40", ""}, {"S1", 1, "30", ""}, "S1は-10以下を入力して下さい", "W1"},
      {"ﾎｯﾊﾟｰ天地分割", {"W2", 1, "30", ""}, {"C1", 1, "15", ""}, "C1は、20 以上の入力をして下さい！", "W2"},
      {"勾配_ｴﾙﾎﾞ", {"F1", 1, "15", ""}, {"R1", 1, "30", ""}, "R1は15以下の入力をして下さい！", "F1"},
      {"ﾄﾞﾚﾝ直直", {"W2", 1, "15", ""}, {"C1", 1, "10", ""}, "C1値が大きすぎます。W2以下にして下さい！", "W2"},
      {"ﾄﾞﾚﾝRR", {"W2", 1, "40", ""}, {"R2", 1, "60", ""}, "R値が大きすぎます！", "W2"},
      {"ﾄﾞﾚﾝR直", {"W2", 1, "40", ""}, {"R2", 1, "60", ""}, "R値が大きすぎます！", "W2"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    Item_Number("SA", std::to_string(++n));
    if (std::string(c.shape) == "ﾎｯﾊﾟｰ天地分割") {
      // The hopper's button, then its top and bottom plates divided.
      Typed_Sizes("ﾎｯﾊﾟｰ", {});
      Input_F_E->CB_Tenbun[1].UserClick();
      ASSERT_EQ(Shape_Name, c.shape);
      Type_Sizes({c.narrow});
    } else {
      Typed_Sizes(c.shape, {c.narrow});
    }
    const std::string held = Box_Text(c.typed.symbol);
    EXPECT_EQ(Typed_Once(c.typed.symbol, c.typed.size), std::vector<std::string>{c.refusal});
    EXPECT_EQ(Size_Index, Box_Of(c.to, 1));
    EXPECT_EQ(Box_Text(c.typed.symbol), held);
  }
  Item_Number("SA", std::to_string(++n));
  Typed_Sizes("可変ｴﾙﾎﾞ_高さ", {});
  const std::vector<std::string> no_shape{"形状成立しません。S2値かS1値を修正して下さい！"};
  EXPECT_EQ(Typed_Once("W1", "99999"), no_shape);
  EXPECT_EQ(Size_Index, Box_Of("W1", 1));
  const std::string held = Box_Text("S2");
  EXPECT_EQ(Typed_Once("S2", "494"), no_shape);
  EXPECT_EQ(Size_Index, Box_Of("W1", 1));
  EXPECT_EQ(Box_Text("S2"), held);
  EXPECT_EQ(Typed_Once("W1", "400"), std::vector<std::string>{});
  EXPECT_EQ(Box_Text("W1"), "400");
  Expect_Developed();
}

// A two-way branch whose offset leg bends over no length (W2 99999 beside W1 1441 and S1 1275 proposes an
// offset F1 of 98734) is reset, and the reset finds no length that bends: the length, a radius or an offset
// typed then has nothing to put back that Enter takes. A radius typed (R3 822) was weighed against the
// bend the reset left (R3 −27435) and refused 「5以上を入力して下さい」 with −27435 put back; the reset
// now sends the focus to the offset, and an offset typed sends it on to the outlet's width.
TEST_F(CheckPutBackTest, ABranchWhoseOffsetNoLengthBendsSendsTheFocusToTheSizeThatSetIt) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_S-C", {{"W1", 1, "1441", ""}, {"S1", 1, "1275", ""}});
  const std::vector<std::string> reset(2, "L1･C1・C2・F1を変更して下さい");
  EXPECT_EQ(Typed_Once("W2", "99999"), reset);
  EXPECT_EQ(Box_Text("F1"), "98734");
  EXPECT_EQ(Size_Index, Box_Of("F1", 1));
  EXPECT_EQ(Typed_Once("R3", "822"), reset);
  EXPECT_EQ(Size_Index, Box_Of("F1", 1));
  // A length or an offset typed is refused with its own bound, and the reset follows.
  EXPECT_EQ(Typed_Once("L1", "1200").back(), reset.back());
  EXPECT_EQ(Size_Index, Box_Of("F1", 1));
  EXPECT_EQ(Typed_Once("F1", "200").back(), reset.back());
  EXPECT_EQ(Size_Index, Box_Of("W2", 1));
}

// The two-piece S pipe holds a narrower end 2 within twice the offset of W1 (W2 at least W1 − 2 F1) and 20
// inside the first side's offset (at most F1 + W1 − 20): an offset of 1 beside W1 1726 leaves W2 from 1724
// to 1707, none. The W2 put back (1724) was refused by the next Enter; W2 keeps what it held
// (600) and the focus goes to the offset, whether the offset or W2 was typed.
TEST_F(CheckPutBackTest, TwoPieceSPipeWithNoSecondEndBetweenItsLimitsSendsTheFocusToTheOffset) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("S管_2分割", {{"W1", 1, "1726", "1500以上の入力して下さい"}});
  ASSERT_EQ(Box_Text("W2"), "600");
  EXPECT_EQ(Typed_Once("F1", "1"), std::vector<std::string>{"形状成立しません！W2を1724以上にして下さい。"});
  EXPECT_EQ(Size_Index, Box_Of("F1", 1));
  EXPECT_EQ(Box_Text("W2"), "600");
  EXPECT_EQ(Typed_Once("W2", "1272").back(), "形状成立しません！W2を1724以上にして下さい。");
  EXPECT_EQ(Size_Index, Box_Of("F1", 1));
  EXPECT_EQ(Box_Text("W2"), "600");
}

// ２又_S-S works out leg 1's radii from its offsets over the run between the straight ends: F2 183 (F1 29
// beside S1 596 and W2 442) over the run 362 (L1 781 less C1 273 and C2 146) makes R3 3.77, below the 5
// its box takes. R3 typed 1 is refused and the least is put back: the radius it held was put back and
// refused by the next Enter. The item develops on the radius taken.
TEST_F(CheckPutBackTest, TwoWayBranchPutsBackTheLeastRadiusItsBoxTakes) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_S-S", {{"W1", 1, "1390", ""}, {"H1", 1, "316", ""}, {"S1", 1, "596", ""}, {"W2", 1, "442", ""},
                           {"H2", 1, "243", ""}, {"W3", 1, "889", ""}, {"H3", 1, "310", ""}, {"F1", 1, "29", ""},
                           {"L1", 1, "781", ""}, {"C1", 1, "273", ""}, {"C2", 1, "146", ""}});
  ASSERT_EQ(Box_Text("R3"), "3.77185792349727");
  Type_Sizes({{"R3", 1, "1", "5以上を入力して下さい"}});
  EXPECT_EQ(Box_Text("R3"), "5");
  Expect_Developed();
}

// S管_2分割 beside W1 186, W2 386 and F1 300 with end 1 内FG, end 2 ﾄﾞﾝ付共板 and its joint ﾐﾐ付共板, whose
// heights step, forms no pipe at any length: L1 99999 brings W2 to 385, the joint width to the ends' mean,
// and the length to the longest that forms the pipe. That length was found beside the mean 285.5, but L1
// typed back brings the joint to its whole millimetre 285, beside which the pipe forms only up to 1244, and
// the length told (20065) was refused again. The length told forms beside the joint its Enter brings, and
// the item develops on it.
TEST_F(CheckPutBackTest, TwoPieceSPipeTellsALengthThatFormsBesideTheJointItsEnterBrings) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("S管_2分割", {});
  Input_F_Entry& f = *Input_F_E;
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1) << Shown();
  f.CB_Kuti[0].UserSelect(std::string_view("内FG"));
  f.CB_Kuti[3].UserSelect(std::string_view("ﾄﾞﾝ付共板"));
  f.CB_Kuti[6].UserSelect(std::string_view("ﾐﾐ付共板"));
  for (const auto& [symbol, size] : {std::pair{"W1", "186"}, {"H1", "836"}, {"W2", "386"}, {"H2", "571"}})
    Typed_Once(symbol, size);
  ASSERT_EQ(Shown().rfind("W1 186, H1 836, W2 386, H2 571, F1 300, ", 0), 0u) << Shown();
  const std::vector<std::string> said = Typed_Once("L1", "99999");
  ASSERT_EQ(said.size(), 2u) << Shown();
  EXPECT_EQ(said[0], "形状成立しません！W2を385以下にして下さい。");
  EXPECT_EQ(said[1], "形状成立しません！L1を1244以下にして下さい。");
  EXPECT_EQ(Box_Text("L1"), "1244");
  EXPECT_EQ(Box_Text("W3"), "285");
  ASSERT_EQ(Size_Index, Box_Of("L1", 1));
  host.said.clear();
  f.Size[Size_Index].Type("\r");
  EXPECT_TRUE(host.said.empty()) << Shown() << host.said.front();
  EXPECT_EQ(Box_Text("L1"), "1244");
  for (int16_t k : {1, 2})
    if (f.CB_Kuti[k].Visible && f.CB_Kuti[k].Text.get().empty() && f.CB_Kuti[k].ListCount() > 0) f.CB_Kuti[k].UserSelect(int16_t{0});
  Expect_Developed();
}

// The U pipe's second bend holds its outer straight: a height H2 typed past what the bend leaves it is
// refused and a height put back, and H2 typed proposes the straights of its bend (C3 = C4 = 150 from 401 to
// 500, 175 to 700). The height put back was worked out on the bend of the height refused, its straights
// and inner radius, and the next Enter, proposing the straights anew, refused it again. Whatever it puts
// back, Enter takes it with the straights it proposes.
TEST_F(CheckPutBackTest, UPipePutsBackASecondHeightWhoseBendTheNextEnterTakes) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::string no_outer = "外Rが取れません H2・C3・C4のいずれかを変更して下さい";
  const struct {
    const char* h1;
    const char* h2;
  } cases[] = {{"79", "505"}, {"85", "805"}, {"71", "1016"}, {"242", "662"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("H1 ") + c.h1 + " H2 " + c.h2);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("U字管", {{"H1", 1, c.h1, ""}, {"H2", 1, c.h2, no_outer.c_str()}});
    const double h2 = std::stod(Box_Text("H2"));
    EXPECT_LT(h2, std::stod(c.h2));
    EXPECT_EQ(Box_Text("C3"), h2 <= 400 ? "125" : h2 <= 500 ? "150" : h2 <= 700 ? "175" : "225");
    EXPECT_EQ(Box_Text("C4"), Box_Text("C3"));
  }
}

// 可変ｴﾙﾎﾞ_対角's diagonal S2 is at least W1 + 50 (its box's own least) and long enough that end 2's face
// stands below 90°: beside W1 281 and an end 2 of 1073, S2 99999 is refused naming the diagonal the face
// asks for (170), which is short of the 331 the box takes; 331 is put back, and Enter takes it. An end 2
// of 1 makes no shape at any bend: a diagonal typed is refused, keeps what it held, and the focus goes to
// W2.
TEST_F(CheckPutBackTest, DiagonalElbowPutsBackADiagonalItsBoxTakesOrSendsTheFocusToTheEndWidth) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("可変ｴﾙﾎﾞ_対角", {{"W1", 1, "281", ""}});
  Typed_Once("W2", "1073");
  EXPECT_EQ(Typed_Once("S2", "99999"), std::vector<std::string>{"90°を超えます。170以上入力して下さい！"});
  EXPECT_EQ(Box_Text("S2"), "331");
  EXPECT_EQ(Size_Index, Box_Of("S2", 1));
  EXPECT_TRUE(Typed_Once("S2", "331").empty());
  const std::string no_shape = "形状が成立しません！S2かS3を修正して下さい。";
  EXPECT_EQ(Typed_Once("W2", "1"), std::vector<std::string>{no_shape});
  EXPECT_EQ(Typed_Once("S2", "476"), std::vector<std::string>{no_shape});
  EXPECT_EQ(Size_Index, Box_Of("W2", 1));
  EXPECT_EQ(Box_Text("S2"), "331");
}

// ２又_R-S whose S leg turns outwards (F3 −499, F4 −399 beside W1 1498, S1 1 and W3 1597) refuses a branch
// length that leaves side B no room for its bends and puts back a length: the rule's (the rise and 200) was
// put back whatever the Enter on it derives (no straight end, leg B from the elbow leg's run), which left
// side B no room either, and the Enter was refused again. The length put back, the rule's or the first past
// it in steps of 50, is one its Enter takes.
TEST_F(CheckPutBackTest, TwoWayBranchPutsBackALengthItsEnterTakes) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("２又_R-S", {{"W1", 1, "1498", ""}, {"S1", 1, "1", ""}, {"W3", 1, "1597", ""}});
  const std::string no_room = "Rがとれません\rL1・C3・C4のいずれかを修正して下さい";
  Typed_Once("F3", "-499");
  Typed_Once("F4", "-399");
  EXPECT_EQ(Typed_Once("L1", "750"), std::vector<std::string>{no_room});
  EXPECT_EQ(Size_Index, Box_Of("L1", 1));
  EXPECT_GT(std::stod(Box_Text("L1")), 750);
  host.said.clear();
  Input_F_E->Size[Box_Of("L1", 1)].Type("\r");
  EXPECT_TRUE(host.said.empty()) << Box_Text("L1") << ": " << host.said.front();
}

// 角度ﾎｯﾊﾟｰ states the longest bottom straight S1 whose plates can still be cut and puts it back. Typed
// before any joint is chosen, that most weighs no joint; the completion brings in the first specification's
// joints, whose straight at the bottom end takes from the hips, and states and puts back the most beside
// them. Each most is one the check takes (Enter on it says nothing, one more is refused), the item completes
// on the second, and what is stored and developed is that S1.
TEST_F(CheckPutBackTest, AngleHopperPutsBackTheLongestStraightItTakesBesideTheJointsOfTheTime) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const std::string head = "展開出来ません！　S1を", tail = "以下に変更して下さい";
  // The most a refusal states, which the box must show.
  const auto most_said = [&](const std::vector<std::string>& said) {
    EXPECT_EQ(said.size(), 1u);
    if (said.empty() || said.front().rfind(head, 0) != 0) return -1.0;
    const std::string most = said.front().substr(head.size(), said.front().size() - head.size() - tail.size());
    EXPECT_EQ(said.front(), head + most + tail);
    EXPECT_EQ(Box_Text("S1"), most);
    return std::stod(most);
  };
  const auto said_now = [&] {
    std::vector<std::string> said;
    for (const std::string& s : host.said) said.push_back(s.substr(s.find(": ") + 2));
    host.said.clear();
    return said;
  };
  Item_Number("SA", "1");
  Typed_Sizes("角度ﾎｯﾊﾟｰ", {});
  const double most = most_said(Typed_Once("S1", "600"));
  ASSERT_GT(most, 0);
  ASSERT_LT(most, 600);
  EXPECT_EQ(most_said(Typed_Once("S1", vb::CStr(most + 1).c_str())), most);
  EXPECT_TRUE(Typed_Once("S1", vb::CStr(most).c_str()).empty());
  host.said.clear();
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  const double beside_joints = most_said(said_now());
  ASSERT_GT(beside_joints, 0);
  EXPECT_LE(beside_joints, most);
  ASSERT_EQ(Figure_Ready, -1);
  EXPECT_EQ(Entry_Sizes()[Sym::S1], beside_joints);
  f.Size[Size_Index].Type("\r");
  EXPECT_TRUE(said_now().empty());
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  EXPECT_TRUE(said_now().empty());
  host.undeveloped.clear();
  const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
  f.CB_Out.UserClick();
  EXPECT_GT(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before);
  EXPECT_TRUE(host.undeveloped.empty()) << host.undeveloped.front();
  EXPECT_EQ(Data_Con.Scalar("SELECT S1 FROM Data_角_ｻｲｽﾞ WHERE 入力ＩＤ = (SELECT MAX(入力ＩＤ) FROM Data_角_ｻｲｽﾞ)")
                .AsDouble(),
            beside_joints);
}

// A short pipe with a ｸﾞﾙ巻き end wraps its body in one plate whose seams run along what end 1's flange
// leaves of the length. A length of just the flange (共板FG 18, KDFG 15) was taken, and the wrap plate,
// its seams of no length, missed its start by its corner cuts (20 mm on 500 x 300, 50 mm on 1494 x 234).
// The length is held past the flange, the least being the next whole millimetre; a length past it stands,
// and each item develops.
TEST_F(CheckPutBackTest, ShortPipeWrappedAtOneEndKeepsItsBodyPastTheFlange) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const struct {
    const char* joint;
    const char* l1;
    const char* refusal;
    const char* left;
  } cases[] = {
      {"共板FG", "18", "19以上にして下さい。", "19"}, {"共板FG", "19", "", "19"},
      {"KDFG", "15", "16以上にして下さい。", "16"},   {"KDFG", "16", "", "16"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.joint) + ", ｸﾞﾙ巻き, L1 " + c.l1);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("短管", {{"W1", 1, "1494", ""}, {"H1", 1, "234", ""}});
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Kuti[0].UserSelect(std::string_view(c.joint));
    f.CB_Kuti[3].UserSelect(std::string_view("ｸﾞﾙ巻き"));
    const std::vector<std::string> said = Typed_Once("L1", c.l1);
    EXPECT_EQ(said, *c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
    EXPECT_EQ(Box_Text("L1"), c.left);
    // Registered as it stands.
    if (Figure_Ready != -1) {
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
    }
    ASSERT_EQ(f.CB_Kuti[0].Text.get(), c.joint);
    ASSERT_EQ(f.CB_Kuti[3].Text.get(), "ｸﾞﾙ巻き");
    host.undeveloped.clear();
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    f.CB_Out.UserClick();
    EXPECT_GT(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before);
    EXPECT_TRUE(host.undeveloped.empty()) << host.undeveloped.front();
  }
}

// A drain's legs are crossed: F1 meets end 2's joint and F2 end 1's, and the development lays each joint's
// own straight along the leg it meets. The legs were held to the joint's flange margin and 12 alone; on
// 塩ﾋﾞ両面 1.5, whose joints take no flange margin, that is 12, and F1 26 beside ﾒｯﾂ's straight of 30 was taken:
// the side plate missed its start by 100 mm. A leg is held past the straight it meets as well, the least
// being the next whole millimetre (31); the leg refused keeps the one it had, and each item develops.
TEST_F(CheckPutBackTest, DrainLegsHoldTheJointStraightTheyMeet) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const struct {
    const char* shape;
    const char* f1;
    const char* refusal;
    const char* left;
  } cases[] = {
      {"ﾄﾞﾚﾝRR", "26", "31以上の入力をして下さい", "150"}, {"ﾄﾞﾚﾝRR", "30", "31以上の入力をして下さい", "150"},
      {"ﾄﾞﾚﾝRR", "31", "", "31"},                           {"ﾄﾞﾚﾝR直", "30", "31以上の入力をして下さい", "150"},
      {"ﾄﾞﾚﾝR直", "31", "", "31"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " F1 " + c.f1);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes(c.shape, {});
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Kuti[0].UserSelect(std::string_view("内曲げ"));
    f.CB_Kuti[3].UserSelect(std::string_view("ﾒｯﾂ"));
    f.CB_Tepp_Zai.UserSelect(std::string_view("塩ﾋﾞ両面"));
    f.CB_Tepp_Size[0].UserSelect(std::string_view("1.5"));
    Type_Sizes({{"W1", 1, "158", ""}, {"H1", 1, "796", ""}, {"W2", 1, "674", ""}});
    EXPECT_EQ(Typed_Once("F1", c.f1), *c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
    EXPECT_EQ(Box_Text("F1"), c.left);
    Type_Sizes({{"F2", 1, "742", ""}, {"F3", 1, "150", ""}, {"R2", 1, "140", ""}, {"C1", 1, "140", ""},
                {"F2", 1, "742", ""}});
    if (Figure_Ready != -1) {
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
    }
    ASSERT_EQ(f.CB_Kuti[3].Text.get(), "ﾒｯﾂ");
    host.undeveloped.clear();
    const std::string shown = Shown();
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    f.CB_Out.UserClick();
    EXPECT_GT(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before);
    EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();
  }
}

// The inner common plate box lays each joint's own straight at its end and seams the body between them; its
// length was held to the two flange margins and 10 alone. On ﾎﾞﾝﾃﾞ 1.6, whose joints take no flange
// margin, L1 37 beside ﾒｯﾂ and ﾐﾐ付共板 (straights 30 and 18) was taken and left no body: registered
// undeveloped. The length is held past the two straights, the least being the next whole millimetre (49);
// a length refused is put back at it, and the item develops.
TEST_F(CheckPutBackTest, InnerCommonPlateBoxKeepsABodyBetweenItsJointStraights) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const struct {
    const char* l1;
    const char* refusal;
    const char* left;
  } cases[] = {{"37", "49以上を入力して下さい！", "49"}, {"48", "49以上を入力して下さい！", "49"}, {"49", "", "49"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("L1 ") + c.l1);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("内共板面指定", {{"W1", 1, "205", ""}, {"H1", 1, "148", ""}, {"L1", 1, "600", ""}});
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Kuti[0].UserSelect(std::string_view("ﾒｯﾂ"));
    f.CB_Kuti[3].UserSelect(std::string_view("ﾐﾐ付共板"));
    f.CB_Tepp_Zai.UserSelect(std::string_view("ﾎﾞﾝﾃﾞ"));
    f.CB_Tepp_Size[0].UserSelect(std::string_view("1.6"));
    EXPECT_EQ(Typed_Once("L1", c.l1), *c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
    EXPECT_EQ(Box_Text("L1"), c.left);
    if (Figure_Ready != -1) {
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
    }
    ASSERT_EQ(f.CB_Kuti[0].Text.get(), "ﾒｯﾂ");
    host.undeveloped.clear();
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    f.CB_Out.UserClick();
    EXPECT_GT(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before);
    EXPECT_TRUE(host.undeveloped.empty()) << host.undeveloped.front();
  }
}

// A sloped S pipe whose walls bend back over the run is refused with the nearest size that bends them, which
// the box then holds. The completion ("+") runs the check beside the joints it brings in, which shorten the
// run, and reads the box the focus was left in as typed: with L1 40 refused back to 349 beside F1 370 (W1
// 284, H1 105, W2 64, H2 324, UP 32) no length lay between the one typed and the one held, and "+" said
// 「曲げが取れません！L1を長くするか、F1を小さくして下さい！」, kept 349 and completed: registered undeveloped
// (「接続口の角度 114.726668000625° はカットできません」). The nearest length either way is then asked for and
// held, longer than 349, and the item develops.
TEST_F(CheckPutBackTest, SlopedSPipeCompletedBesideItsJointsHoldsALengthThatBends) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  Typed_Sizes("勾配_S管_R", {{"W1", 1, "284", ""}, {"H1", 1, "105", ""}, {"F1", 1, "370", ""}, {"W2", 1, "64", ""},
                            {"H2", 1, "324", ""}, {"L1", 1, "112", "曲げが取れません！L1は、349以上の入力をして下さい！"},
                            {"UP", 1, "32", ""}});
  EXPECT_EQ(Typed_Once("L1", "40"), std::vector<std::string>{"曲げが取れません！L1は、349以上の入力をして下さい！"});
  EXPECT_EQ(Box_Text("L1"), "349");
  host.said.clear();
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  ASSERT_EQ(host.said.size(), 1u);
  const std::string said = host.said.front();
  const std::string asked = "入力ｴﾗｰ: 曲げが取れません！L1は、";
  ASSERT_EQ(said.rfind(asked, 0), 0u) << said;
  const double held = std::stod(said.substr(asked.size()));
  EXPECT_GT(held, 349);
  EXPECT_EQ(said, asked + Box_Text("L1") + "以上の入力をして下さい！");
  EXPECT_EQ(Entry_Sizes()[Sym::L1], held);
  ASSERT_EQ(Figure_Ready, -1);
  host.undeveloped.clear();
  const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
  f.CB_Out.UserClick();
  EXPECT_GT(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before);
  EXPECT_TRUE(host.undeveloped.empty()) << host.undeveloped.front();
}

// An elbow divided in two before its sizes, then typed W1 421, H1 361, W2 651, H2 102, F1 211, F2 62, R1 62
// and R2 535, by clicks or along the Enter chain: the inner arc (2·62·3.14/4 = 97.3) cannot give two pieces
// 100 of straight each, so the division goes back to one piece and R2 stays the standard 421 + 62 = 483
// (「R2変更できません！…」). What the development window and the registration take is what is stored: one
// piece, R2 483, developed.
TEST_F(CheckPutBackTest, ElbowDividedBeforeItsSizesStoresTheDivisionItDevelops) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const std::vector<std::pair<const char*, const char*>> sizes = {
      {"W1", "421"}, {"H1", "361"}, {"W2", "651"}, {"H2", "102"}, {"F1", "211"}, {"F2", "62"}, {"R1", "62"}, {"R2", "535"}};
  const auto completed = [&f] {
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
  };
  int n = 0;
  for (const bool chain : {false, true}) {
    SCOPED_TRACE(chain ? "Enter chain" : "clicks");
    Item_Number("SE", std::to_string(++n));
    Typed_Sizes("ｴﾙﾎﾞ", {});
    completed();
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Bunkatu.UserSelect(std::string_view("2分割"));
    ASSERT_EQ(Bunkatu_Su[0], 2);
    host.said.clear();
    if (chain) f.Size[Box_Of("W1", 1)].UserClick();
    for (const auto& [symbol, size] : sizes) {
      const int16_t i = Box_Of(symbol, 1);
      if (!chain) f.Size[i].UserClick();
      ASSERT_EQ(Size_Index, i) << symbol;
      f.Size[i].Text = "";
      f.Size[i].Type(std::string(size) + "\r");
    }
    EXPECT_NE(std::find(host.said.begin(), host.said.end(), "お知らせ: R2変更できません！\r分割or横補強ﾎﾞﾀﾝを なし にして下さい！"),
              host.said.end());
    completed();
    ASSERT_EQ(Figure_Ready, -1);
    EXPECT_EQ(Bunkatu_Su[0], 1);
    EXPECT_EQ(Box_Text("R2"), "483");
    if (chain) {
      // The development window lays what is then stored.
      f.CB_Tenkai.UserClick();
      EXPECT_EQ(Part_Count[0], 1);
      ASSERT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
      Purazuma_F->CB_Cancel.UserClick();
      ASSERT_TRUE(Input_F->Enabled);
    }
    host.undeveloped.clear();
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    f.CB_Out.UserClick();
    ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before + 1);
    EXPECT_TRUE(host.undeveloped.empty()) << host.undeveloped.front();
    EXPECT_EQ(Data_Con.Scalar("SELECT 分割数 FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {Nyuryoku_ID}).AsInt32(), 1);
  }
}

// A ３又 of several metres, W1 5268, H1 2360, W2 2552, H4 2399, with ﾊｾﾞ抜き on end 4 chosen before or after
// the sizes, typed by clicks or answering each refusal with Enter: every leg, the one laid as an inner
// variable elbow too, develops closed, and the item registers with its plasma area.
TEST_F(CheckPutBackTest, LongThreeWayBranchWithASeamlessEndFourDevelops) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const std::vector<std::pair<const char*, const char*>> sizes = {
      {"W1", "5268"}, {"H1", "2360"}, {"W2", "2552"}, {"H4", "2399"}};
  int n = 0;
  for (const bool answered : {false, true}) {
    for (const bool joint_first : {true, false}) {
      SCOPED_TRACE(std::string(answered ? "Enter on each refusal" : "clicks") + (joint_first ? ", joint first" : ", joint after"));
      Item_Number("SB", std::to_string(++n));
      Typed_Sizes("３又", {});
      if (joint_first) {
        f.Size[26].Text = "";
        f.Size[26].Type("1+");
        ASSERT_EQ(Figure_Ready, -1);
        f.CB_Kuti[9].UserSelect(std::string_view("ﾊｾﾞ抜き"));
      }
      for (const auto& [symbol, size] : sizes) {
        const int16_t i = Box_Of(symbol, 1);
        host.said.clear();
        f.Size[i].UserClick();
        f.Size[i].Text = "";
        f.Size[i].Type(std::string(size) + "\r");
        if (answered && !host.said.empty() && Size_Index <= 25) f.Size[Size_Index].Type("\r");
      }
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
      ASSERT_EQ(Figure_Ready, -1);
      // The sizes typed made the item incomplete again, and its completion proposes the joints anew: the
      // shop chooses ﾊｾﾞ抜き again, as it was chosen first.
      if (f.CB_Kuti[9].Text.get() != "ﾊｾﾞ抜き") f.CB_Kuti[9].UserSelect(std::string_view("ﾊｾﾞ抜き"));
      ASSERT_EQ(f.CB_Kuti[9].Text.get(), "ﾊｾﾞ抜き");
      EXPECT_EQ(Box_Text("W1"), "5268");
      EXPECT_EQ(Box_Text("H4"), "2399");
      host.undeveloped.clear();
      const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
      f.CB_Out.UserClick();
      EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before + 1);
      EXPECT_TRUE(host.undeveloped.empty()) << host.undeveloped.front();
    }
  }
}

// 可変ｴﾙﾎﾞ_高さ's S2 box emptied and left with Enter (W1 235, H1 61, W2 617, H2 323, S1 149: S2 proposed
// 678) was left empty while the check worked out the bend from the start angle beside it: the outer corner
// fell to R2 0 and H2 to H1, and with the sizes typed after it the item registered with S2 0, its top and
// bottom plates open by tens to hundreds of mm. The empty box takes and shows the height S1 proposes, as it
// held, and the item develops with the sizes typed after it too.
TEST_F(CheckPutBackTest, HeightElbowS2LeftEmptyTakesTheHeightS1Proposes) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const auto typed = [&f](const char* symbol, const char* size) {
    const int16_t i = Box_Of(symbol, 1);
    const std::string before = f.Size[i].Text.get();
    f.Size[i].UserClick();
    f.Size[i].Text = "";
    f.Size[i].Type(std::string(size) + "\r");
    // A refusal is answered by typing back what the box had.
    if (Size_Index == i && *size != '\0' && f.Size[i].Text.get() != size) {
      f.Size[i].Text = "";
      f.Size[i].Type(before + "\r");
    }
  };
  int n = 0;
  for (const bool joints : {false, true}) {
    for (const bool more : {false, true}) {
      SCOPED_TRACE(std::string(joints ? "ﾊｾﾞ抜き, 共板FG" : "proposed joints") + (more ? ", sizes after" : ""));
      Item_Number("SK", std::to_string(++n));
      Typed_Sizes("可変ｴﾙﾎﾞ_高さ", {{"W1", 1, "235", ""}, {"H1", 1, "61", ""}, {"W2", 1, "617", ""},
                                    {"H2", 1, "323", ""}, {"S1", 1, "149", ""}});
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
      ASSERT_EQ(Figure_Ready, -1);
      if (joints) {
        f.CB_Kuti[0].UserSelect(std::string_view("ﾊｾﾞ抜き"));
        f.CB_Kuti[3].UserSelect(std::string_view("共板FG"));
      }
      const std::string proposed = Box_Text("S2");
      EXPECT_FALSE(proposed.empty());
      typed("S2", "");
      EXPECT_EQ(Box_Text("S2"), proposed);
      EXPECT_EQ(Box_Text("H2"), "323");
      if (more)
        for (const auto& [symbol, size] :
             std::vector<std::pair<const char*, const char*>>{{"S3", "166"}, {"R1", "552"}, {"R2", "90"}, {"F1", "211"}, {"F2", "297"}})
          typed(symbol, size);
      EXPECT_FALSE(Box_Text("S2").empty());
      if (Figure_Ready != -1) {
        f.Size[26].Text = "";
        f.Size[26].Type("1+");
      }
      host.undeveloped.clear();
      const std::string shown = Shown();
      const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
      f.CB_Out.UserClick();
      EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before + 1) << shown;
      EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();
    }
  }
}

// A ３又's end 1 is split in three, S1 a third of W1, S3 beside it and S2 the rest: S1 takes no more than
// W1 − 50, and each of S3 and S2 no less than 20. Below 75 the third is more than W1 − 50 (W1 60: S1 20,
// refused when typed back as it stands), and W1 30 was taken and split 10, 20 and 0: the leg of 0 width
// did not develop (its elbow, its S or its hopper refused the sizes), and the item registered without its
// plates. Such a W1 is refused, and the 900 the box proposes is put back with its split; from 75 each part
// holds its bounds (25 each) and the item develops.
TEST_F(CheckPutBackTest, ThreeWayBranchRefusesAnInletTooNarrowToSplit) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  int n = 0;
  for (const char* w1 : {"30", "60", "74"}) {
    SCOPED_TRACE(std::string("W1 ") + w1);
    Item_Number("SC", std::to_string(++n));
    Typed_Sizes("３又", {{"W1", 1, w1, "W1 75以上を入力して下さい"}});
    EXPECT_EQ(Box_Text("W1"), "900");
    for (const char* s : {"S1", "S2", "S3"}) EXPECT_EQ(Box_Text(s), "300") << s;
    Expect_Developed();
  }
  Item_Number("SC", std::to_string(++n));
  Typed_Sizes("３又", {});
  // W1 is taken; the side legs' runs proposed for the 900 inlet are too long beside it, and are told so.
  const std::vector<std::string> said = Typed_Once("W1", "75");
  EXPECT_EQ(said, (std::vector<std::string>{"L2値が大きすぎます。", "L3値が大きすぎます。"}));
  EXPECT_EQ(Box_Text("W1"), "75");
  for (const char* s : {"S1", "S2", "S3"}) EXPECT_EQ(Box_Text(s), "25") << s;
  Expect_Developed();
}

// What a ３又's refusals put back is taken by the same check. H4 over 3000 went back to H1, which takes up to
// 6000: beside H1 4000 it was refused again. S3 under 20 went back to S1 where S1 leaves the centre part
// room, and beside S1 10 it was refused again. H4 goes back to H1 within 3000, S3 to no less than 20.
TEST_F(CheckPutBackTest, ThreeWayBranchPutsBackSizesItTakes) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SE", "1");
  Typed_Sizes("３又", {{"H1", 1, "4000", ""}, {"H4", 1, "99999", "3000以下を入力して下さい"}});
  EXPECT_EQ(Box_Text("H4"), "3000");
  Item_Number("SE", "2");
  Typed_Sizes("３又", {});
  // End 4, as wide as S2 was, is then narrower than the S2 that S1 10 leaves: told, and taken on Enter.
  if (!Typed_Once("S1", "10").empty() && Size_Index <= 25) Input_F_E->Size[Size_Index].Type("\r");
  ASSERT_EQ(Box_Text("S1"), "10");
  Type_Sizes({{"S3", 1, "9", "S3 20以上を入力して下さい"}});
  EXPECT_EQ(Box_Text("S3"), "20");
  Expect_Developed();
}

// ３又 bodies of 70 m and 520 m whose legs hardly bend over their length: the corners of the centre leg's
// hopper and of a side leg's S are laid by triangles so slender that an arc piece of a few hundredths of a
// millimetre came out some nanometres shorter than the distance between its laid corners, and the item
// registered without its plates. The sizes are typed until the form holds them all (a check sets some
// from others on the way, as it does for the shop); each item develops and registers with its plasma area.
TEST_F(CheckPutBackTest, ThreeWayBranchHundredsOfMetresLongDevelops) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::vector<std::vector<std::pair<const char*, const char*>>> items = {
      // The centre leg's hopper.
      {{"W1", "792"}, {"H1", "583"}, {"S1", "254"}, {"S3", "139"}, {"S2", "399"}, {"W2", "154"}, {"H2", "700"},
       {"C1", "137"}, {"C2", "397"}, {"R1", "87"}, {"R2", "291"}, {"W3", "342"}, {"H3", "531"}, {"C3", "60"},
       {"C4", "190"}, {"R3", "60"}, {"R4", "84"}, {"W4", "500"}, {"H4", "264"}, {"F1", "-96"}, {"F2", "5"},
       {"L1", "70571"}, {"L2", "15"}, {"L3", "253"}},
      // A side leg's S.
      {{"W1", "1763"}, {"H1", "398"}, {"S1", "148"}, {"S3", "20"}, {"S2", "1595"}, {"W2", "978"}, {"H2", "744"},
       {"C1", "130"}, {"C2", "479"}, {"R1", "130"}, {"R2", "278"}, {"W3", "960"}, {"H3", "573"}, {"C3", "119"},
       {"C4", "582"}, {"R3", "119"}, {"R4", "139"}, {"W4", "1600"}, {"H4", "811"}, {"F1", "155"}, {"F2", "160"},
       {"L1", "520379"}, {"L2", "117"}},
  };
  int n = 0;
  for (const auto& item : items) {
    SCOPED_TRACE(std::string("L1 ") + item[21].second);
    Item_Number("SD", std::to_string(++n));
    Typed_Sizes("３又", {});
    const auto held = [&] {
      for (const auto& [symbol, size] : item)
        if (Box_Text(symbol) != size) return false;
      return true;
    };
    for (int pass = 0; pass < 4 && !held(); ++pass)
      for (const auto& [symbol, size] : item) {
        vb::TextBox& box = Input_F_E->Size[Box_Of(symbol, 1)];
        box.UserClick();
        box.Text = "";
        box.Type(std::string(size) + "\r");
      }
    ASSERT_TRUE(held()) << Shown();
    Input_F_E->Size[26].Text = "";
    Input_F_E->Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1) << Shown();
    Expect_Developed();
  }
}

}  // namespace
}  // namespace check_put_back_test
}  // namespace mrx6
