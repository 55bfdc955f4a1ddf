// Items of the catalogue whose sizes the check lets through develop, typed through the entry form as a
// shop types them (see sizes_develop_fixture.h): a size the check refuses is refused with its message, and
// whatever it leaves develops.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/beam_wrap/wrap_checks.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/detour_sides.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/program/sizes_develop_fixture.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {
namespace catalogue_sizes_develop_test {
namespace {

using Typed = testing::Typed_Size;

class CatalogueSizesDevelopTest : public testing::SizesDevelopTest {
 protected:
  // The piece completed (quantity 1), which offers end 1's joint as TFD, and that joint chosen, as the
  // shop chooses it once the sizes are in: what the check says to them.
  std::vector<std::string> Joint_1_TFD() {
    Input_F_Entry& f = *Input_F_E;
    host.said.clear();
    Piece_Completed();
    f.CB_Kuti[0].UserSelect(std::string_view(Word_TFD));
    return host.said;
  }
  // The piece completed (quantity 1), as "+" in the last box does.
  static void Piece_Completed() {
    Input_F_E->Size[26].Text = "";
    Input_F_E->Size[26].Type("1+");
  }
  // A divided beam wrap begun on its proposals and completed, its joints at ends 1 to 4 chosen.
  void Divided_Wrap_Joined(const std::array<const char*, 4>& joints) {
    Item_Number("SA", "1");
    Typed_Sizes("ﾊﾘﾏｷ_分割", {});
    Piece_Completed();
    for (int16_t end = 0; end < 4; ++end)
      Input_F_E->CB_Kuti[static_cast<int16_t>(3 * end)].UserSelect(std::string_view(joints[static_cast<std::size_t>(end)]));
  }
  static std::string Box_Text(const char* symbol) { return Input_F_E->Size[Box_Of(symbol, 1)].Text.get(); }
  // Registered and developed: stored, with its plates' plasma area.
  void Expect_Developed() {
    const std::string shown = Shown();
    host.undeveloped.clear();
    EXPECT_TRUE(Registered()) << shown;
    EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();
  }
  // Registered as it stands after a choice made on the completed item (a joint, a division), without
  // another completion, as the shop registers it: stored and developed.
  void Expect_Developed_As_It_Stands() {
    const std::string shown = Shown();
    host.undeveloped.clear();
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    Input_F_E->CB_Out.UserClick();
    EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before + 1) << shown;
    EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();
  }
};

// The offset fixture pipe lays the straight of end 1's joint (TFD: 18 on a new installation) at end 1,
// where it takes up S2 or, beside a shorter S2, the offset part: S1 287 and S2 0 on L1 305 (the check's
// S1 + S2 + 10 = 297) left the offset part 305 - 287 - 18 = 0, its plates leaning 90° at the joint
// (「接続口の角度 90° はカットできません。」), and the item was registered without its plasma area. The
// offset part keeps its 10 beside the joint's straight: a joint chosen afterwards gives L1 287 + 18 + 10 =
// 315; with the joint chosen first S1 is refused as S1 + S2 + 10 past L1 is (S1 10); a length typed after
// the straights, which the check did not weigh against them, and straights on two ends of one size set off
// across the width (no S1 test there), give L1 what the straights need.
TEST_F(CatalogueSizesDevelopTest, OffsetFixturePipeKeepsItsOffsetPartBesideTheJointsStraight) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::string refused = "S1かS2かL1を修正して下さい";
  const std::vector<Typed> drawn = {{"W1", 1, "294", ""}, {"H1", 1, "52", ""}, {"W2", 1, "218", ""},
                                    {"H2", 1, "242", ""}, {"L1", 1, "305", ""}, {"F1", 1, "-4", ""},
                                    {"S1", 1, "287", ""},  {"S2", 1, "0", ""}};
  Item_Number("SA", "1");
  Typed_Sizes("器具短管ﾌﾚ", drawn);
  EXPECT_EQ(Joint_1_TFD(), std::vector<std::string>{vb::App_Title() + ": " + refused});
  EXPECT_EQ(Box_Text("L1"), "315");
  Expect_Developed();

  Item_Number("SA", "2");
  Typed_Sizes("器具短管ﾌﾚ", {{"W1", 1, "294", ""}, {"H1", 1, "52", ""}, {"W2", 1, "218", ""}, {"H2", 1, "242", ""},
                             {"L1", 1, "305", ""}, {"F1", 1, "-4", ""}, {"S2", 1, "0", ""}});
  EXPECT_EQ(Joint_1_TFD(), std::vector<std::string>{});
  Type_Sizes({{"S1", 1, "287", refused.c_str()}});
  EXPECT_EQ(Box_Text("S1"), "10");
  Expect_Developed();

  Item_Number("SA", "3");
  Typed_Sizes("器具短管ﾌﾚ", {{"W1", 1, "294", ""}, {"H1", 1, "52", ""}, {"W2", 1, "218", ""}, {"H2", 1, "242", ""},
                             {"S2", 1, "0", ""}, {"S1", 1, "250", ""}});
  Joint_1_TFD();
  Type_Sizes({{"L1", 1, "270", refused.c_str()}});
  EXPECT_EQ(Box_Text("L1"), "278");  // 250 + 18 + 10
  Expect_Developed();

  Item_Number("SA", "4");
  Typed_Sizes("器具短管ﾌﾚ", {{"W1", 1, "300", ""}, {"H1", 1, "300", ""}, {"W2", 1, "300", ""}, {"H2", 1, "300", ""},
                             {"L1", 1, "350", ""}, {"F1", 1, "20", ""}, {"S2", 1, "0", ""}});
  Joint_1_TFD();
  Type_Sizes({{"S1", 1, "330", refused.c_str()}});
  EXPECT_EQ(Box_Text("L1"), "358");  // 330 + 18 + 10
  Expect_Developed();
}

// The offset fixture pipe draws its bottom straight seamed from 10 past the free run C1 on, and the
// flared part above an unoffset side went on in that seam only from beyond 10: at exactly 10 it stepped
// out square a second time and the plate missed its start by the seam's 8 (seed 103: W1 212, H1 82, W2
// 211, H2 176, L1 467, F1 0, S1 88, C1 78, S2 0; the top and bottom plate of that side 8 mm open, 16 with
// both sides unoffset, registered without its plasma area). The side plates beside ends of one height
// take the same cut. At 10 the flared part goes on in the seam, and each item develops.
TEST_F(CatalogueSizesDevelopTest, OffsetFixturePipeSeamsItsFlareOnFromABottomStraightSeamedOverTen) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* w2;
    const char* h2;
    const char* f1;
    const char* s1;
    const char* c1;
  } cases[] = {{"211", "176", "0", "88", "78"},  // seed 103
               {"212", "176", "0", "88", "78"},  // both sides unoffset
               {"211", "82", "1", "88", "78"},   // ends of one height: the side plates too
               {"211", "176", "0", "10", "0"}};  // a straight of 10 with no free run
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("W2 ") + c.w2 + " H2 " + c.h2 + " F1 " + c.f1 + " S1 " + c.s1 + " C1 " + c.c1);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("器具短管ﾌﾚ", {{"W1", 1, "212", ""}, {"H1", 1, "82", ""}, {"W2", 1, c.w2, ""}, {"H2", 1, c.h2, ""},
                               {"L1", 1, "467", ""}, {"F1", 1, c.f1, ""}, {"S1", 1, c.s1, ""}, {"C1", 1, c.c1, ""},
                               {"S2", 1, "0", ""}});
    EXPECT_EQ(Box_Text("C1"), c.c1);
    Expect_Developed();
  }
}

// ﾊﾘﾏｷ_R whose side 1 is an S (θ 0) bent sharp at end 1 (R1 0) behind a straight past the joint's
// (S1 97 over TFD's 18) and whose side 2 stands at 90° with sharp bends and no straight beyond them (R3,
// R4, C3 0) gives its second side plate one V-notched bend, beside end 1's straight. The layout of a side
// plate with one sharp end at 90° took that bend beside end 2 (an edge of G13 + E2 = 0 there, the other
// 997.85 − 79 long from a square cut), while end 1's connection edge, behind the straight, took no cut:
// the plate missed its start by the two seams (20 mm) and the item was registered without its plasma
// area; the same sides the other way round (side 1 at 90°, side 2 the S behind S2 97) took the bend
// beside end 1 and were open by as much. The bend is laid where the end straight is, 79 from its end,
// and both items develop. Seed 115 came to these sizes over L1 405 (L3 405), typed before S1 (S2) and
// past the refusals of a side left without radii, which now refuse the size typed last and put it back;
// here they are typed over 500, each after a click into its box, in an order the check takes as typed.
// Side 1's corner straight C1 is typed as long as the TFD straight its end takes (18): before the
// completion the end has no joint and C1 stands at 0.
TEST_F(CatalogueSizesDevelopTest, RadiusBeamWrapLaysItsSidePlateBendBesideTheEndStraight) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    std::vector<Typed> typed;
    const char* shown;
  } cases[] = {
      {{{"W1", 1, "423", ""}, {"F1", 1, "132", ""}, {"F2", 1, "251", ""}, {"L3", 1, "167", ""}, {"H1", 1, "356", ""},
        {"H2", 1, "279", ""}, {"L1", 1, "500", ""}, {"L2", 1, "245", ""}, {"S1", 1, "97", ""}, {"R2", 1, "144", ""},
        {"R1", 1, "0", ""}},
       "H1 356, H2 279, H3 200, F1 132, F2 251, L1 500, L2 245, L3 167, S1 97, θ 0, R2 144, R1 0, θ 90, C3 0, "
       "C4 0, R3 0, R4 0, W1 423, "},
      {{{"W1", 1, "423", ""}, {"F2", 1, "132", ""}, {"F1", 1, "251", ""}, {"L1", 1, "167", ""}, {"H2", 1, "356", ""},
        {"H1", 1, "279", ""}, {"L3", 1, "500", ""}, {"L2", 1, "245", ""}, {"S2", 1, "97", ""}, {"C1", 1, "18", ""},
        {"R3", 1, "144", ""}, {"R4", 1, "0", ""}},
       "H1 279, H2 356, H3 200, F1 251, F2 132, L1 167, L2 245, L3 500, S2 97, θ 90, C1 18, C2 0, R2 0, R1 0, "
       "θ 0, R3 144, R4 0, W1 423, "},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    Item_Number("SA", std::to_string(++n));
    Shape_Name = "ﾊﾘﾏｷ_R";
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    Sizes_Typed({});
    for (const Typed& t : c.typed) {
      const int16_t i = Box_Of(t.symbol, t.nth);
      ASSERT_GE(i, 0) << t.symbol;
      host.said.clear();
      Input_F_E->Size[i].UserClick();
      Input_F_E->Size[i].Type(std::string(t.size) + "\r");
      EXPECT_TRUE(host.said.empty()) << t.symbol << " " << t.size << ": " << host.said.front();
    }
    EXPECT_EQ(Shown(), c.shown);
    Expect_Developed();
  }
}

// The flat S90 lays side A round bend 1's outer arc, the middle run's straight L2 + W1 − R2 − R3 and bend
// 2's inner arc; with the straight below 0 the plate has no edge there and did not close (seed 10: W1 522,
// W2 615, F1 374, W3 570, F2 298, L1 1009, R1 197, R2 896 (laid 356 + 522 = 878), R3 197: 394 + 522 −
// 878 − 197 = −159, the plate 159 mm open). R3 is held to what R1 and R2 leave of the run, as over a
// rising top: 394 − 197 − (896 − 197 − 522) = 20, and R4 to it and the narrower width, 570 + 20 = 590;
// the item then develops (side A's straight 394 + 522 − 878 − 20 = 18).
TEST_F(CatalogueSizesDevelopTest, FlatS90HoldsTheMiddleRunBetweenTheArcsOfSideA) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  // The widths and legs between two entries of L1, the last of which gives every radius its proposal (R1
  // 197, R2 719, R3 197, R4 767); R2 typed then leaves R3 20 and R4 590 of the run.
  Typed_Sizes("S90", {{"L1", 1, "1009", ""}, {"W1", 1, "522", ""}, {"W2", 1, "615", ""}, {"W3", 1, "570", ""}, {"F1", 1, "374", ""},
                      {"F2", 1, "298", ""}, {"L1", 1, "1009", ""}, {"H1", 1, "346", ""}, {"H2", 1, "346", ""},
                      {"R1", 1, "197", ""}, {"R4", 1, "767", ""}, {"R3", 1, "197", ""},
                      {"R2", 1, "896", "20以下を入力して下さい！\n590以下を入力して下さい！"}});
  EXPECT_EQ(Box_Text("R3"), "20");
  EXPECT_EQ(Box_Text("R4"), "590");
  Expect_Developed();
}

// S管_内角 holds an outer radius to the largest its corner allows (C1 / tan(θ / 2), θ the bend of the
// default radius over the check's run), but the development bends the radius typed itself, over L1 less
// both joints' straights (18 with TFD) and the far straight beyond its joint, after the corner's straight
// beyond the arc's tangent: a larger radius at θ overshoots the offset, its circle takes in the far
// end's point and the arc has no tangent straight (「S管_内角の角がRの内側に入り、接線の直部が取れま
// せん。」). Seed 55: W1 = W2 240, F1 = F2 113, L1 297, S1 107, S2 20: θ 46.29°, C1 168.99, R2 at most
// 395.3, but the development lays no R2 past 365 (R2 395 was registered undeveloped); seed 65: W1 98, F1
// 200, W2 99, L1 321, S1 90, S2 129: θ 88.32°, C2 225.14, R4 at most 231.8, laid up to 220. A radius past
// what the development lays is refused to it; seed 20's R2 193 (W1 193, F1 401, W2 483, L1 221, S1 115,
// S2 16), typed before the joints are known, gives way to the default when the completion brings them in;
// seeds 55 and 65 type their radius once the completion has joined the ends.
TEST_F(CatalogueSizesDevelopTest, InnerCornerSPipeHoldsItsOuterRadiiToWhatTheDevelopmentLays) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* name;
    std::vector<Typed> typed;
    std::vector<Typed> completed;  // typed once the completion has joined the ends TFD
    const char* radius;
    const char* left;
  } cases[] = {
      // No joint chosen yet, whose straight the completion brings in.
      {"seed 20",
       {{"W1", 1, "193", ""}, {"F1", 1, "401", ""}, {"W2", 1, "483", ""}, {"L1", 1, "221", ""},
        {"S1", 1, "115", ""}, {"S2", 1, "16", ""}, {"R2", 1, "193", ""}, {"R4", 1, "67", ""}},
       {}, nullptr, nullptr},
      // The radius typed once the joints stand, with their straights.
      {"seed 55",
       {{"W1", 1, "240", ""}, {"F1", 1, "113", ""}, {"W2", 1, "240", ""}, {"L1", 1, "297", ""},
        {"S1", 1, "107", ""}, {"S2", 1, "20", ""}, {"R4", 1, "101", ""}},
       {{"R2", 1, "395", "R2ｻｲｽﾞが大きすぎます\r365以下にして下さい "}},
       "R2", "364"},
      {"seed 65",
       {{"W2", 1, "99", ""}, {"W1", 1, "98", ""}, {"F1", 1, "200", ""}, {"L1", 1, "321", ""},
        {"S1", 1, "90", ""}, {"S2", 1, "129", ""}, {"R2", 1, "35", ""}},
       {{"R4", 1, "227", "R4ｻｲｽﾞが大きすぎます\r220以下にして下さい "}},
       "R4", "219"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("S管_内角", c.typed);
    if (!c.completed.empty()) {
      EXPECT_EQ(Joint_1_TFD(), std::vector<std::string>{});
      Type_Sizes(c.completed);
    }
    if (c.radius != nullptr) EXPECT_EQ(Box_Text(c.radius), c.left);
    Expect_Developed();
  }
}

// S管_R_中直 with a sharp corner on one side (R3 0: side A) lays that side from the corner straight to a
// tangent on bend 1's arc of R1 beyond W1; the run between the joints' straights (728 − 18 − 18 = 692)
// must leave end 2's corner, F2 = 252 + 590 − 250 = 592 across, outside that arc's circle:
// (R1 + 590 − 592)² + 692² ≥ (R1 + 590)², R1 at most (692² + 592²) / (2 · 592) − 590 = 110.4. The
// check's own limit took R1 222 (seed 76), and the development found no tangent (「S管_R_中直の角がRの
// 内側に入り、接線の直部が取れません。」). R1 is refused to 110 as R3 0 is typed beside it or R1 beside R3
// 0 once the joints are chosen; before that the run is the whole 728 (R1 at most
// (728² + 592²) / 1184 − 590 = 153) and the completion, which brings the joints in, refuses R1 to 110.
TEST_F(CatalogueSizesDevelopTest, SPipeWithAMiddleStraightHoldsTheRadiusBesideASharpCorner) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::string most = "110以下を入力して下さい！";
  const std::vector<Typed> sizes = {{"W1", 1, "590", ""}, {"H1", 1, "350", ""}, {"F1", 1, "252", ""},
                                    {"W2", 1, "250", ""}, {"H2", 1, "350", ""}, {"L1", 1, "728", ""},
                                    {"S1", 1, "0", ""},   {"S2", 1, "0", ""}};
  Item_Number("SA", "1");
  std::vector<Typed> first = sizes;
  first.push_back({"R3", 1, "0", "153以下を入力して下さい！"});  // the proposed R1 past it
  first.push_back({"R1", 1, "222", "153以下を入力して下さい！"});
  Typed_Sizes("S管_R_中直", first);
  EXPECT_EQ(Joint_1_TFD(), std::vector<std::string>{"入力ｴﾗｰ: " + most});
  EXPECT_EQ(Box_Text("R1"), "110");
  Expect_Developed();

  // Typed once the completion has joined the ends: R3 0 beside R1 222 is refused to 110 at once.
  Item_Number("SA", "2");
  Typed_Sizes("S管_R_中直", sizes);
  Joint_1_TFD();  // the proposed radii held to the run the joints leave, as the completion holds them
  Type_Sizes({{"R1", 1, "222", ""}, {"R3", 1, "0", most.c_str()}});
  EXPECT_EQ(Box_Text("R1"), "110");
  Expect_Developed();
}

// S管_R's side B turns F1 across W1 over the run between the straights the ends take (the joints' 18 and
// S2): its inner radius (run² + F1² − 2·W1·F1) / (4·F1) must be above 0, not 0 or more. Seed 68: W1 =
// F1 401, W2 291, L1 687, S2 268 over TFD joints leaves the run 687 − 18 − 268 = 401, the radius exactly
// 0, and the development could not lay the S (「S管_Rはこの寸法では展開できません。」). The least length
// is the next whole one past √(2·401·401 − 401²) + 18 + 268 = 687: 688, on which the item develops.
TEST_F(CatalogueSizesDevelopTest, RadiusSPipeKeepsItsInnerRadiiAboveZero) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::vector<Typed> sizes = {{"W1", 1, "401", ""}, {"H1", 1, "270", ""}, {"F1", 1, "401", ""},
                                    {"W2", 1, "291", ""}, {"H2", 1, "588", ""}, {"L1", 1, "687", ""},
                                    {"S1", 1, "0", ""}};
  // Typed before the joints are known (the run 687 − 268 = 419); the completion brings them in.
  Item_Number("SA", "1");
  std::vector<Typed> first = sizes;
  first.push_back({"S2", 1, "268", ""});
  Typed_Sizes("S管_R", first);
  EXPECT_EQ(Joint_1_TFD(), std::vector<std::string>{"入力ｴﾗｰ: L1は688以上を入力して下さい"});
  EXPECT_EQ(Box_Text("L1"), "688");
  Expect_Developed();
  // With the joints known (typed after the completion), S2 itself is refused.
  Item_Number("SA", "2");
  Typed_Sizes("S管_R", sizes);
  EXPECT_EQ(Joint_1_TFD(), std::vector<std::string>{});
  Type_Sizes({{"S2", 1, "268", "S2が長すぎます！S2かL1を修正して下さい"}});
  EXPECT_EQ(Box_Text("S2"), "0");
  Expect_Developed();
}

// The louvre chamber box divides its sides along the length at depth C2 below the top of the lower end;
// the line must cut the other end too, whose top lies F3 lower (H1 < H2) or −F3 lower (H1 ≥ H2), or the
// upper piece has no end there and its plate stays open. Seed 66: H1 268, H2 2839, F3 138, C2 64 put the
// line 64 − 138 = −74 into end 2 (the check held C2 only to 10 … Min(H1, H2) − 10) and the third plate
// was 148 mm open. C2 keeps 10 of each end either side: here 138 + 10 = 148 at least, and where end 1 is
// the taller, H1 800, H2 300, F3 600, at most 800 − 600 − 10 = 190; a refused C2 falls to the proposal,
// Min(H1, H2) / 2 held inside those bounds (148, and 150).
TEST_F(CatalogueSizesDevelopTest, LouvreChamberBoxDividesItsSidesAcrossBothEnds) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* h1;
    const char* h2;
    const char* f3;
    const char* refusal;
    const char* left;
  } cases[] = {{"268", "2839", "138", "148以上を入力して下さい！", "148"},
               {"800", "300", "600", "190以下を入力して下さい！", "150"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型",
                {{"W1", 1, "812", ""}, {"H1", 1, c.h1, ""}, {"W2", 1, "627", ""}, {"H2", 1, c.h2, ""},
                 {"F1", 1, "339", ""}, {"L1", 1, "222", ""}, {"S1", 1, "126", ""}, {"S2", 1, "90", ""},
                 {"F3", 1, c.f3, ""}, {"C1", 1, "1", ""}, {"C2", 1, n == 1 ? "64" : "250", c.refusal}});
    EXPECT_EQ(Box_Text("C2"), c.left);
    Expect_Developed();
  }
}

// The louvre chamber box's division line must cut both ends with 10 of each either side, so divided
// sides need the ends to overlap by 20 in height: end 2's top lies F3 below end 1's, F3 within 20 − H2 …
// H1 − 20. Past that every C2 was refused and the refusal left the refused C2 in its box (H1 268, H2 2839,
// F3 300: C2 at least 310, at most 258). Of H1, H2 and F3 with the sides divided, the one typed last is
// refused with its bound: F3 (or C1 1 typed after it) goes back to the centred (H1 − H2) / 2, H1 stays
// as it was, H2 goes back to H1; the C2 proposed then develops.
TEST_F(CatalogueSizesDevelopTest, LouvreChamberBoxKeepsTheEndsOverlappingWhereItsSidesAreDivided) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::vector<Typed> plan = {{"W1", 1, "812", ""}, {"W2", 1, "627", ""}, {"F1", 1, "339", ""},
                                   {"L1", 1, "222", ""}, {"S1", 1, "126", ""}, {"S2", 1, "90", ""}};
  const struct {
    const char* name;
    std::vector<Typed> typed;
    const char* h1;
    const char* h2;
    const char* f3;
    const char* c2;
  } cases[] = {
      // 268 − 20 = 248 at most; back to (268 − 2839) / 2, C2 the proposal 268 / 2.
      {"F3 typed last",
       {{"H1", 1, "268", ""}, {"H2", 1, "2839", ""}, {"C1", 1, "1", ""},
        {"F3", 1, "300", "248以下を入力して下さい！"}},
       "268", "2839", "-1285.5", "134"},
      {"C1 typed last",
       {{"H1", 1, "268", ""}, {"H2", 1, "2839", ""}, {"F3", 1, "300", ""},
        {"C1", 1, "1", "248以下を入力して下さい！"}},
       "268", "2839", "-1285.5", "134"},
      // End 2 245 lower wants H1 of 265 at least; H1 268 kept, C2 proposed at 245 + 10 (at most 258).
      {"H1 typed last",
       {{"H1", 1, "268", ""}, {"H2", 1, "2839", ""}, {"F3", 1, "245", ""}, {"C1", 1, "1", ""},
        {"H1", 1, "260", "265以上を入力して下さい！"}},
       "268", "2839", "245", "255"},
      // End 2 290 higher wants H2 of 310 at least; back to H1 800, where the C2 proposed beside H2 500
      // (290 + 10) still cuts both ends.
      {"H2 typed last",
       {{"H1", 1, "800", ""}, {"H2", 1, "500", ""}, {"F3", 1, "-290", ""}, {"C1", 1, "1", ""},
        {"H2", 1, "300", "310以上を入力して下さい！"}},
       "800", "800", "-290", "300"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number("SA", std::to_string(++n));
    std::vector<Typed> typed = plan;
    typed.insert(typed.end(), c.typed.begin(), c.typed.end());
    Typed_Sizes("ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", typed);
    EXPECT_EQ(Box_Text("H1"), c.h1);
    EXPECT_EQ(Box_Text("H2"), c.h2);
    EXPECT_EQ(Box_Text("F3"), c.f3);
    EXPECT_EQ(Box_Text("C2"), c.c2);
    Expect_Developed();
  }
}

// The louvre chamber box holds S1 to L1 − 10 and S2 to L1 − S1: a length typed below S1 + 10 after S1
// left S2 no size (L1 228 after S1 259: S2 at least 0, at most −31) and S1 refused as it stood. Such a
// length is refused with its least and L1 goes back; S1 + 10 itself is taken, S2 then within 0 … 10.
TEST_F(CatalogueSizesDevelopTest, LouvreChamberBoxLengthKeepsRoomForItsStraights) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* typed;
    const char* refusal;
    const char* l1;
  } cases[] = {{"228", "269以上を入力して下さい！", "500"}, {"269", "", "269"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", {{"W1", 1, "800", ""}, {"H1", 1, "1000", ""}, {"W2", 1, "1145", ""},
                                      {"H2", 1, "2450", ""}, {"F1", 1, "144", ""}, {"S1", 1, "259", ""},
                                      {"L1", 1, c.typed, c.refusal}, {"F3", 1, "261", ""}});
    EXPECT_EQ(Box_Text("L1"), c.l1);
    EXPECT_EQ(Box_Text("S1"), "259");
    Expect_Developed();
  }
}

// The collared offset pipe holds the first collar of its second end within 10 … the side less 50, so a
// second end below 60 wide or high left that collar no size (W2 41: C2 at least 10, at most −9) and the
// collar refused as it stood. Such a side is refused with its least and goes back (W2 to the 100 it
// followed from W1 100, H2 to H1 157); 60 is taken, C2 and C3 then exactly 10.
TEST_F(CatalogueSizesDevelopTest, CollaredOffsetFixturePipeKeepsRoomForItsSecondEndsCollars) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::string least = "60以上の入力して下さい";
  const std::string collar = "10以下の入力して下さい";  // the 20 a new installation's collar stands at
  const struct {
    const char* box;
    const char* typed;
    std::string refusal;
    const char* left;
  } cases[] = {{"W2", "41", least, "100"}, {"W2", "60", collar, "60"}, {"H2", "59", least, "157"},
               {"H2", "60", collar, "60"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("器具短管ﾌﾚ内ﾋｮｯﾄｺ", {{"W1", 1, "100", ""}, {"H1", 1, "157", ""}, {c.box, 1, c.typed, c.refusal.c_str()},
                                     {"L1", 1, "763", ""}});
    EXPECT_EQ(Box_Text(c.box), c.left);
    Expect_Developed();
  }
  // An empty W2 follows W1 100 narrower above 150, which from W1 151 to 159 gave a side below 60 and its
  // collar no size: it is held to 60, where C2 is held to 10.
  for (const char* w1 : {"151", "159"}) {
    SCOPED_TRACE(std::string("W2 following W1 ") + w1);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("器具短管ﾌﾚ内ﾋｮｯﾄｺ", {{"W1", 1, w1, collar.c_str()}, {"H1", 1, "157", ""}, {"L1", 1, "763", ""}});
    EXPECT_EQ(Box_Text("W2"), "60");
    EXPECT_EQ(Box_Text("C2"), "10");
    Expect_Developed();
  }
  // The straight collared pipe holds its collars in the first end's sides the same way (C2 within 10 …
  // W1 − 50, C4 within 10 … H1 − 50).
  for (const char* box : {"W1", "H1"}) {
    SCOPED_TRACE(std::string("straight ") + box);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("器具短管内ﾋｮｯﾄｺ", {{box, 1, "59", least.c_str()}});
    EXPECT_EQ(Box_Text(box), "300");
    Type_Sizes({{"W1", 1, "300", ""}, {"H1", 1, "300", ""}, {"L1", 1, "250", ""}, {"C1", 1, "100", ""}});
    Expect_Developed();
  }
}

// The divided beam wrap's radius box takes 0 (a sharp corner), 1 (the bend's largest radius) or 50 up to
// the largest. L1 278 and L2 517 on a new installation's sizes leave the first S's bends 46 at most: every
// number was refused "Rは50以上を入力して下さい", then "Rは46以下で入力して下さい", and the 46 left in the
// box was refused again. There the box says what it takes and keeps the largest radius, 1; 0 is taken.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapBendTooShortForFiftyTakesItsLargestRadius) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::string only = "Rは0か1を入力して下さい";
  const struct {
    const char* box;
    const char* typed;
    std::string refusal;
    const char* left;
  } cases[] = {{"R1", "30", only, "1"}, {"R1", "100", only, "1"}, {"R1", "0", "", "0"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("ﾊﾘﾏｷ_分割", {{"L1", 1, "278", ""}, {"L2", 1, "517", ""}, {c.box, 1, c.typed, c.refusal.c_str()}});
    EXPECT_EQ(Box_Text(c.box), c.left);
    Expect_Developed();
  }
}

// Each beam wrap's H3 box takes a middle section only below both raised faces (F1 + H1 and F2 + H2). A
// height or offset typed after H3 that brought a face down to it was taken, and H3 was then refused as it
// stood (両角: H2 50 beside F2 150 under H3 200, 「190以下の入力をして下さい。」). Such a size is refused
// with the least whole size that keeps H3 below its face, and the box shows the size it had; that least is
// taken, and so is H3 typed back. H3 250 beside F2 150: H2 at least 101; beside H2 200: F2 at least 51.
TEST_F(CatalogueSizesDevelopTest, BeamWrapsKeepTheMiddleSectionBelowFacesTypedAfterIt) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* shape;
    const char* box;
    const char* typed;
    const char* refusal;
    const char* least;
  } cases[] = {
      {"ﾊﾘﾏｷ_R", "H2", "50", "101以上の入力をして下さい。", "101"},
      {"ﾊﾘﾏｷ_内角", "H2", "50", "101以上の入力をして下さい。", "101"},
      {"ﾊﾘﾏｷ_両角", "H2", "50", "101以上の入力をして下さい。", "101"},
      {"ﾊﾘﾏｷ_R", "F2", "40", "51以上の入力をして下さい。", "51"},
      {"ﾊﾘﾏｷ_両角", "F2", "40", "51以上の入力をして下さい。", "51"},
      // The divided wrap's division joints take no middle this close to a face: its least is not typed.
      {"ﾊﾘﾏｷ_分割", "H2", "50", "101以上の入力をして下さい。", nullptr},
      {"ﾊﾘﾏｷ_分割", "F2", "40", "51以上の入力をして下さい。", nullptr},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.box + " " + c.typed);
    Item_Number("SA", std::to_string(++n));
    const std::string kept = c.box == std::string("H2") ? "200" : "150";
    Typed_Sizes(c.shape, {{"H1", 1, "200", ""}, {"H2", 1, "200", ""}, {"F1", 1, "150", ""}, {"F2", 1, "150", ""},
                          {"H3", 1, "250", ""}, {c.box, 1, c.typed, c.refusal}});
    EXPECT_EQ(Box_Text(c.box), kept);
    Type_Sizes({{"H3", 1, "250", ""}});
    if (c.least != nullptr) Type_Sizes({{c.box, 1, c.least, ""}, {"H3", 1, "250", ""}});
    Expect_Developed();
  }
}

// The square-cornered beam wrap's top running level along a whole leg (C1 = L1 or C6 = L3) keeps the ends
// unshifted: W2 and W3 follow W1, and a shift typed past 0 is refused. The shifts proposed before (F3 and
// F4 100 beside W3 600) stayed in their boxes and were refused when typed back. They follow to 0 as the
// widths follow W1, and 0 is taken.
TEST_F(CatalogueSizesDevelopTest, SquareCorneredBeamWrapShiftsFollowALevelTop) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* box;
    const char* length;
  } cases[] = {{"C1", "350"}, {"C6", "350"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("ﾊﾘﾏｷ_両角", {{"F3", 1, "100", ""}, {"F4", 1, "100", ""}, {c.box, 1, c.length, ""}});
    EXPECT_EQ(Box_Text("W3"), Box_Text("W1"));
    EXPECT_EQ(Box_Text("F3"), "0");
    EXPECT_EQ(Box_Text("F4"), "0");
    Type_Sizes({{"F3", 1, "0", ""}, {"F4", 1, "0", ""}});
    Expect_Developed();
  }
}

// The square-cornered beam wrap gives a leg typed shorter than its level lengths the length they need (the
// top one C6, or the bottom ones C5 + C4). On a leg with a drop the Enter that takes that length bends the
// leg again over it, and the longer slope's tangent asked for more: the length written in was refused in
// turn and left in its box (seed 9: L3 274, then 278). The length given is the one the bend over it
// needs: Enter takes it, and the level lengths lie within the leg.
TEST_F(CatalogueSizesDevelopTest, SquareCorneredBeamWrapLegTakesTheLengthItsBendNeeds) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_両角", {{"H1", 1, "350", ""}, {"F1", 1, "350", ""}, {"H2", 1, "307", ""}, {"F2", 1, "340", ""},
                            {"H3", 1, "424", ""}, {"C5", 1, "104", ""}});
  const int16_t l3 = Box_Of("L3", 1);
  ASSERT_GE(l3, 0);
  host.said.clear();
  Input_F_E->Size[l3].UserClick();
  Input_F_E->Size[l3].Type("200\r");
  ASSERT_EQ(host.said.size(), 1u);
  const std::string given = Input_F_E->Size[l3].Text.get();
  EXPECT_EQ(host.said.front(), "入力ｴﾗｰ: L3のｻｲｽﾞを" + given + "以上に変更して下さい");
  EXPECT_GT(vb::Val(given), 200);
  host.said.clear();
  Input_F_E->Size[l3].Type("\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  EXPECT_EQ(Box_Text("L3"), given);
  const double L3 = vb::Val(given);
  EXPECT_LE(vb::Val(Box_Text("C6")), L3);
  EXPECT_LE(vb::Val(Box_Text("C5")) + vb::Val(Box_Text("C4")), L3);
  Expect_Developed();
}

// The inner-corner beam wrap resets a side's straight to 50 when the side's length is typed, and holds the
// straight to 100 short of the length; on an S side (θ 0) the corners' radii, at least 50, take the rest.
// A length typed below 150 left the straight refused as it stood and proposed radii below 50 that their
// boxes refused (L1 70: R1 and R2 20). Such a length is refused with its least and goes back; 150 is
// taken, its radii proposed at the 100 the straight leaves.
TEST_F(CatalogueSizesDevelopTest, InnerCornerBeamWrapLengthKeepsRoomForItsStraight) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* box;
    const char* radius;
    const char* refusal;
  } cases[] = {{"L1", "R2", "L1は150以上で入力して下さい"}, {"L3", "R3", "L3は150以上で入力して下さい"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("ﾊﾘﾏｷ_内角", {{c.box, 1, "70", c.refusal}});
    EXPECT_EQ(Box_Text(c.box), "350");
    // The radii the boxes held (200) pass the 100 left: each box says so and takes that.
    Type_Sizes({{c.box, 1, "150", "Rは100以下で入力して下さい"}});
    EXPECT_EQ(Box_Text(c.radius), "100");
    Type_Sizes({{c.radius, 1, "100", ""}});
    Expect_Developed();
  }
}

// The divided beam wrap's radius box takes 0, 1 or 50 and more. L1 278 and L2 517 on a new installation's
// sizes work the first S out with a radius of 46.605, which both its radius boxes proposed and refused
// when typed back (「Rは0か1を入力して下さい」); R2 19 typed there became 1 and left R1 at its 46.605, and
// the piece could not be completed. A bend whose radius comes out below 50 is proposed as 1, which its box
// takes.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapProposesOnlyRadiiItsBoxesTake) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_分割", {{"L1", 1, "278", ""}, {"L2", 1, "517", ""}});
  EXPECT_EQ(Box_Text("R1"), "1");
  EXPECT_EQ(Box_Text("R2"), "1");
  Type_Sizes({{"R2", 1, "19", "Rは0か1を入力して下さい"}, {"R1", 1, "1", ""}, {"R2", 1, "1", ""}});
  Expect_Developed();
}

// The divided beam wrap gives its radius boxes the radii worked out for the bends, which could pass the
// whole part of the bend's largest that a typed radius is held to: on L1 493, H1 350, H2 and H3 404, L2
// 606, S1 67 the second S's radii were given 67, and refused when typed back ("Rは66以下で入力して下さい").
// Each radius given is taken when typed back, and the wrap develops.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapGivesRadiiNoLargerThanItsBoxesTake) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_分割", {{"L1", 1, "493", ""}, {"H1", 1, "350", ""}, {"H2", 1, "404", ""}, {"H3", 1, "404", ""},
                            {"L2", 1, "606", ""}, {"S1", 1, "67", ""}});
  for (const char* r : {"R1", "R2", "R3", "R4"}) {
    const std::string given = Box_Text(r);
    Type_Sizes({{r, 1, given.c_str(), ""}});
    EXPECT_EQ(Box_Text(r), given) << r;
  }
  Expect_Developed();
}

// The divided beam wrap's S takes its free length from its length less the end straight. An end straight
// typed after the length that left the S no shape (S1 200 on L1 350 beside F1 200: a free length of 150
// under the offset, and no room for a right angle, 2 · 0 + H3 200 + 40 past F1) was taken, and L1 was
// then refused as it stood ("形状成立しません！　L1かF1を修正して下さい"). The straight is refused with the
// longest that leaves the S a shape, its end straights (straight 1, and 2 of the second S) at least the
// joint's allowance, 0 before a joint is chosen: 106 there, one more is refused too, and the most is
// taken and develops. L1 (L3) is taken as it was.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapEndStraightLeavesItsSAShape) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* box;
    const char* length;
    const char* offset;
  } cases[] = {{"S1", "L1", "F1"}, {"S2", "L3", "F2"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    Item_Number("SA", std::to_string(++n));
    const std::string most = "106";
    const std::string refusal = std::string(c.box) + "が大きすぎます。" + c.box + "は" + most + "以下で入力して下さい。";
    Typed_Sizes("ﾊﾘﾏｷ_分割", {{c.offset, 1, "200", ""}, {c.length, 1, "350", ""}, {c.box, 1, "200", refusal.c_str()}});
    EXPECT_EQ(Box_Text(c.box), "0");
    Type_Sizes({{c.length, 1, "350", ""}, {c.box, 1, "107", refusal.c_str()}, {c.box, 1, most.c_str(), ""}});
    EXPECT_EQ(Box_Text(c.length), "350");
    Expect_Developed();
  }
}

// The divided beam wrap refuses a middle height with which an S's outer straights at its division joint
// fall short of the joint's, and where no height holds both S's (a low end 1, H1 53, beside a tall end 2,
// H2 409, at H3 194) it refuses the S's length with the longest that holds them. That length can leave
// the S's end straight below the joint's: F1 152 typed wrote L1 141, and L1 141 was then refused when
// typed back ("形状成立しません！　L1かF1を修正して下さい"). The length written also leaves the S its
// shape; where none does, as here, the offset typed is refused and goes back, L1 kept as it was and taken
// when typed back. With end 1's joint (TFD) chosen H3 is held to 170 to 188, and the wrap develops.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapLengthForTheJointsOuterStraightKeepsItsSAShape) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_分割", {{"H1", 1, "53", ""}, {"H2", 1, "409", ""}, {"H3", 1, "194", ""},
                            {"F1", 1, "152", "分割継手の外側の直線が取れません。F1を修正して下さい。"}});
  EXPECT_EQ(Box_Text("F1"), "200");
  EXPECT_EQ(Box_Text("L1"), "350");
  Type_Sizes({{"L1", 1, "350", ""}, {"H3", 1, "180", ""}});
  Expect_Developed();
}

// The radiused beam wrap refuses a side whose S has no radius of 50 with the side's length to change. A
// height typed after the length that took the side's radii (H1 554 beside L1 350 and F1 150: the face
// across moves 504 over the 350) was taken, and L1 350 was then refused as it stood. The size typed
// last is refused and goes back, and L1 is taken as it was; a length typed too short itself goes back too.
TEST_F(CatalogueSizesDevelopTest, RadiusBeamWrapRefusesTheSizeThatTakesASidesRadii) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* box;
    const char* typed;
    const char* refusal;
    const char* kept;
    const char* length;
  } cases[] = {
      {"H1", "554", "1側のRが取れません！H1を修正して下さい", "200", "L1"},
      {"H2", "554", "2側のRが取れません！H2を修正して下さい", "200", "L3"},
      {"S1", "200", "1側のRが取れません！S1を修正して下さい", "0", "L1"},
      {"L1", "200", "1側のRが取れません！L1・F1を修正して下さい", "350", "L1"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("ﾊﾘﾏｷ_R", {{c.box, 1, c.typed, c.refusal}});
    EXPECT_EQ(Box_Text(c.box), c.kept);
    Type_Sizes({{c.length, 1, "350", ""}});
    Expect_Developed();
  }
}

// A sharp bend on an S side of the radiused beam wrap is laid as an arc on the other face and a straight
// from it to the sharp corner. Side 1 beside H1 413, H3 121, F1 120, L1 425 turns the face across by
// D1 = 120 + 413 − 121 = 412, sharp at the middle (R2 0: its S arc would stand at 90°), on an arc of
// H1 = 413 (shorter than the run 425). End 1's joint TFD, chosen once the sizes are in, leaves the bend
// 425 − 18 = 407: 2 · 413 · 412 = 340312 passes 407² + 412² = 335393, the corner lies inside the arc's
// circle and no straight reaches it. The wrap was registered without its plasma area; the side's length
// is refused, and L1 450 (R2 165 then) develops.
TEST_F(CatalogueSizesDevelopTest, RadiusBeamWrapRefusesASharpBendWhoseArcHidesItsCorner) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_R", {{"L1", 1, "425", ""}, {"L2", 1, "180", ""}, {"L3", 1, "484", ""}, {"F1", 1, "120", ""},
                         {"H3", 1, "121", ""}, {"H1", 1, "413", ""}, {"F2", 1, "374", ""}, {"H2", 1, "310", ""},
                         {"S1", 1, "0", ""}});
  EXPECT_EQ(Box_Text("R2"), "0");
  EXPECT_EQ(Joint_1_TFD(), std::vector<std::string>{"入力ｴﾗｰ: 1側のRが取れません！L1・F1を修正して下さい"});
  Type_Sizes({{"L1", 1, "450", ""}});
  Expect_Developed();
}

// A side of the radiused beam wrap whose offset passes its run stands at right angles: the riser takes the
// lower of the end and middle heights and the straights share the rest, each held 100 short of the run by
// its own box. F2 400 over L3 350 beside H2 60 gives C3 and C4 (350 − 60) / 2 = 145 each. A length typed
// after them that left the straights it splits no such room (L3 120: 30 each, 90 short of the run) was
// taken, and the straights were then refused as they stood; (l + 60) / 2 ≥ 100 wants L3 140. C4 typed
// with C3 past what the run leaves the riser (C3 200 and C4 200 on 350 beside H2 200) was taken, and the
// side plate did not close. Both are refused with their bound and go back (C4 to the 75 the run splits);
// what the boxes then show is taken. C3 typed short beside a low riser (20 beside H2 60) left C4 what the
// riser leaves, 350 − 60 − 20 = 270, 80 short of the run, refused when typed back: C4 stops at 250, the
// riser's place taking the other 80.
TEST_F(CatalogueSizesDevelopTest, RadiusBeamWrapSideAtRightAnglesKeepsRoomForItsStraightsAndRiser) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* name;
    std::vector<Typed> typed;
    const char* l3;
    const char* c3;
    const char* c4;
  } cases[] = {
      {"L3 typed short", {{"H2", 1, "60", ""}, {"L3", 1, "120", "L3は140以上で入力して下さい"}}, "350", "145", "145"},
      {"C4 past the riser", {{"C3", 1, "200", ""}, {"C4", 1, "200", "C4は150以下で入力して下さい"}}, "350", "200", "75"},
      {"C3 short beside a low riser", {{"H2", 1, "60", ""}, {"C3", 1, "20", ""}}, "350", "20", "250"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number("SA", std::to_string(++n));
    std::vector<Typed> typed = {{"F2", 1, "400", ""}};
    typed.insert(typed.end(), c.typed.begin(), c.typed.end());
    Typed_Sizes("ﾊﾘﾏｷ_R", typed);
    EXPECT_EQ(Box_Text("θ"), "0");
    EXPECT_EQ(Input_F_E->Size[Box_Of("θ", 2)].Text.get(), "90");
    EXPECT_EQ(Box_Text("L3"), c.l3);
    EXPECT_EQ(Box_Text("C3"), c.c3);
    EXPECT_EQ(Box_Text("C4"), c.c4);
    Type_Sizes({{"C3", 1, c.c3, ""}, {"C4", 1, c.c4, ""}});
    Expect_Developed();
  }
}

// The separated BL box stands its short pipe on the box's face with 10 of the face's width either side
// (its offset F1 within 10 … W1 − W2 − 10), so the pipe must be 20 narrower than the box. A wider pipe
// left that range empty: every F1 typed was refused and the refusal left the centred offset, itself
// outside it (W1 300, W2 290: F1 round(5) = 5, at least 10 and at most 0), in the box. Of W1 and W2 the
// one typed last past W1 − 20 is refused with its bound and kept as it was; F1 typed then develops.
TEST_F(CatalogueSizesDevelopTest, SeparatedBLBoxKeepsItsShortPipeInsideTheFace) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* name;
    std::vector<Typed> typed;
    const char* w1;
    const char* w2;
  } cases[] = {
      {"W2 typed last", {{"W1", 1, "300", ""}, {"W2", 1, "290", "280以下を入力して下さい！"}, {"F1", 1, "170", ""}},
       "300", "100"},
      {"W1 typed last",
       // The proposed F1 100 past the 300 − 250 − 10 = 40 the narrower face leaves, as before.
       {{"W1", 1, "300", ""}, {"W2", 1, "250", "40以下を入力して下さい！"}, {"W1", 1, "260", "270以上を入力して下さい！"},
        {"F1", 1, "40", ""}},
       "300", "250"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("BL6面ﾎﾞｯｸｽ分離", c.typed);
    EXPECT_EQ(Box_Text("W1"), c.w1);
    EXPECT_EQ(Box_Text("W2"), c.w2);
    Expect_Developed();
  }
}

// The T box pairs its side offsets across the width, F1 with F3 and F2 with F4 summing to W1, and refuses
// an offset past W1 − 30. A width typed after them left them as they stood, and the earlier offset was
// refused when typed back (W1 600 → 300 beside F1 300: at most 270); an offset below 30 completed its
// partner past W1 − 30 (F3 9 on W1 309: F1 300). An offset past the new width follows it, completing its
// partner's pair where the partner holds 30 … W1 − 30, else both take W1 / 2; an offset below 30 and a width
// below 60, where no pair fits, are refused, the box emptied and its value kept. Each box's value then
// typed back is taken, and the box develops.
TEST_F(CatalogueSizesDevelopTest, TeeBoxOffsetsStayInsideTheWidthTypedAfterThem) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* name;
    std::vector<Typed> typed;
    const char *w1, *f1, *f2, *f3, *f4;
  } cases[] = {
      // F1 400 leaves F3 200, within 30 … 270 on W1 300: F1 completes it, 300 − 200. F2 and F4 both 300.
      {"W1 typed smaller",
       {{"F1", 1, "400", ""}, {"W1", 1, "300", ""}, {"F1", 1, "100", ""}, {"F2", 1, "150", ""}, {"F3", 1, "200", ""},
        {"F4", 1, "150", ""}},
       "300", "100", "150", "200", "150"},
      // Both of a pair past W1 − 30 = 45 on W1 75: both 37.5.
      {"W1 typed at the least but one pair",
       {{"W1", 1, "75", ""}, {"F1", 1, "37.5", ""}, {"F4", 1, "37.5", ""}}, "75", "37.5", "37.5", "37.5", "37.5"},
      {"offset below 30",
       {{"W1", 1, "309", ""}, {"F3", 1, "9", "F3を30以上にしてください。もう一度入力してください。"},
        {"F3", 1, "30", ""}, {"F1", 1, "279", ""}},
       "309", "279", "154.5", "30", "154.5"},
      {"width below 60",
       {{"W1", 1, "59", "W1を60以上にしてください。もう一度入力してください。"}, {"F2", 1, "300", ""}},
       "600", "300", "300", "300", "300"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("変形ﾎﾞｯｸｽ_T", c.typed);
    EXPECT_EQ(Box_Text("W1"), c.w1);
    EXPECT_EQ(Box_Text("F1"), c.f1);
    EXPECT_EQ(Box_Text("F2"), c.f2);
    EXPECT_EQ(Box_Text("F3"), c.f3);
    EXPECT_EQ(Box_Text("F4"), c.f4);
    Expect_Developed();
  }
}

// The top and bottom plates of a divided hopper are cut across the width at C1, which must leave 20 of
// both ends beside an offset end: on 273 to 297 with F1 −158 (F2 182) it lies within 158 + 20 … 273 − 20.
// Widths typed move the cut to its default, offsets did not, and the cut proposed on the widths (half
// the narrower, 136.5) was refused when typed back after F1. Offsets typed now move a cut they leave
// outside its range to its default there, the middle 215.5; one inside stays.
TEST_F(CatalogueSizesDevelopTest, DividedHopperCutFollowsTheOffsetsTypedAfterIt) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::vector<Typed> widths = {{"W1", 1, "273", ""}, {"H1", 1, "685", ""}, {"W2", 1, "297", ""},
                                     {"H2", 1, "122", ""}, {"L1", 1, "413", ""}};
  const struct {
    const char* name;
    std::vector<Typed> typed;
    const char* c1;
  } cases[] = {
      {"proposed cut outside", {{"F1", 1, "-158", ""}}, "215.5"},
      {"typed cut inside", {{"C1", 1, "200", ""}, {"F1", 1, "-158", ""}}, "200"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number("SA", std::to_string(++n));
    std::vector<Typed> typed = widths;
    typed.insert(typed.end(), c.typed.begin(), c.typed.end());
    // The hopper's button, then its top and bottom plates divided.
    Typed_Sizes("ﾎｯﾊﾟｰ", {});
    Input_F_E->CB_Tenbun[1].UserClick();
    ASSERT_EQ(Shape_Name, "ﾎｯﾊﾟｰ天地分割");
    Type_Sizes(typed);
    EXPECT_EQ(Box_Text("F2"), "182");
    EXPECT_EQ(Box_Text("C1"), c.c1);
    Type_Sizes({{"C1", 1, c.c1, ""}});  // its own value typed back is taken
    Expect_Developed();
  }
}

// Straights over the whole length (S1 + S2 = L1) leave a plain duct, which takes no negative offset.
// W2 486 under W1 600 with F2 148 leaves F1 600 − 148 − 486 = −34, taken while the hopper has a slope.
// The length or a straight typed afterwards that closed the step was left standing and F1 refused,
// whose own −34 was then refused each time it was typed back: the size typed last is refused and goes
// back to what it was, and F1's own value is taken.
TEST_F(CatalogueSizesDevelopTest, HopperStraightsClosingTheStepBesideANegativeOffsetAreRefused) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::string plain = "L1 = S1 + S2 時\rF1 又は F2 は、ﾏｲﾅｽ値を入力出来ません！";
  const std::vector<Typed> offset = {{"W2", 1, "486", ""}, {"F2", 1, "148", ""}};
  const struct {
    const char* name;
    bool end_plates_split;
    std::vector<Typed> typed;
    const char *box, *back;
  } cases[] = {
      {"S2 typed last", false, {{"L1", 1, "300", ""}, {"S1", 1, "100", ""}, {"S2", 1, "200", plain.c_str()}}, "S2", "0"},
      // The length proposed for the shape, 500, comes back.
      {"L1 typed last", false, {{"S1", 1, "100", ""}, {"S2", 1, "200", ""}, {"L1", 1, "300", plain.c_str()}}, "L1", "500"},
      {"S1 typed last, end plates split", true, {{"L1", 1, "300", ""}, {"S1", 1, "300", plain.c_str()}}, "S1", "0"},
  };
  // S1 400 past L1 300 is brought to the bound its message names, 300, which closes the step in turn.
  const std::string past = "S1 入力エラー！ ～ 300\n" + plain;
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("ﾎｯﾊﾟｰ", offset);
    if (c.end_plates_split) {
      Input_F_E->CB_TumaBun[1].UserClick();
      ASSERT_EQ(Shape_Name, "ﾎｯﾊﾟｰﾂﾏ分割");
    }
    ASSERT_EQ(Box_Text("F1"), "-34");
    Type_Sizes(c.typed);
    EXPECT_EQ(Box_Text(c.box), c.back);
    Type_Sizes({{"F1", 1, "-34", ""}});  // its own value typed back is taken
    if (!c.end_plates_split) {
      Type_Sizes({{"S1", 1, "400", past.c_str()}});
      EXPECT_EQ(Box_Text("S1"), "100");
    }
    Expect_Developed();
  }
}

// ﾎｯﾊﾟｰR tests L1 only when it is typed: room past both joints' flanges for the larger offset, and
// the least run Lmin over which the S curve keeps a radius of 50 (Int √(200M − M² + 2·W1·M) + 1, M the
// larger offset), between side 1's straight parts. A width or offset typed after L1 left a length its own
// test refused when typed back: L1 now follows such a size to the least its tests take.
TEST_F(CatalogueSizesDevelopTest, RadiusedHopperLengthFollowsTheSizesThatAskForMoreRoom) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* name;
    std::vector<Typed> typed;
    const char *l1, *f1, *f2;
  } cases[] = {
      // F2 2367 − 400 − 150 = 1817 past L1 770, no joint chosen yet: L1 1817 + 10 (an offset past what
      // the curve reaches over W1 400 has no Lmin).
      {"W2 typed after L1", {{"L1", 1, "770", ""}, {"W2", 1, "2367", ""}}, "1827", "150", "1817"},
      // No joint chosen yet either, whatever the item before was joined with: W2 2000 gives L1 1450 + 10;
      // F1 10 then leaves F2 2000 − 400 − 10 = 1590, and L1 1590 + 10.
      {"F1 typed after L1", {{"L1", 1, "770", ""}, {"W2", 1, "2000", ""}, {"F1", 1, "10", ""}}, "1600", "10", "1590"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("ﾎｯﾊﾟｰR", c.typed);
    EXPECT_EQ(Box_Text("L1"), c.l1);
    EXPECT_EQ(Box_Text("F1"), c.f1);
    EXPECT_EQ(Box_Text("F2"), c.f2);
    Type_Sizes({{"L1", 1, c.l1, ""}});  // its own value typed back is taken
    Expect_Developed();
  }
  // A width typed past the offsets gives them back half the widening, 0 below 10 as an empty F1 box is
  // given; the halves (5 on 690 to 700) were refused in turn "10以上を入力して下さい！" when Enter took them,
  // where F2's box was still empty (F1 typed before W2 was).
  Item_Number("SA", std::to_string(++n));
  Shape_Name = "ﾎｯﾊﾟｰR";
  Silent_Check = -1;
  Shape_Reselect();
  Silent_Check = 0;
  Type_Sizes({{"W1", 1, "400", ""}, {"H1", 1, "250", ""}, {"F1", 1, "150", ""},
              {"W1", 1, "690", "W2を超える入力はできません"}});
  EXPECT_EQ(Box_Text("F1"), "0");
  Type_Sizes({{"W2", 1, "700", ""}, {"H2", 1, "250", ""}, {"F2", 1, "10", ""}, {"L1", 1, "770", ""},
              {"C3", 1, "0", ""}, {"C4", 1, "0", ""}});
  EXPECT_EQ(Box_Text("F1"), "0");
  Expect_Developed();
}

// The divided BL box lays its pieces along L1: the end pieces reach 50 past the rims at their ends
// (C1 from F2 + 50, C2 from L1 − L2 − F2 + 50), and each middle piece of (L1 − C1 − C2) / (n − 2) is
// at least 100, or a piece typed is told "分割最低サイズ（100）を下回ります。分割数を変更して下さい。". A
// rim typed wider after the pieces left an end piece short of its rim, and an L1 typed short laid pieces
// whose middle one was below 100: each end piece was then refused when typed back. An end piece short of
// its rim is now laid again as the division lays it (the larger of its least and L1 / n), and its least
// is taken; where the middle pieces come out short, the size typed goes back with the pieces it had.
TEST_F(CatalogueSizesDevelopTest, DividedBLBoxPiecesFollowTheLengthAndRimsTypedAfterThem) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const char* short_middle = "分割最低サイズ（100）を下回ります。分割数を変更して下さい。";
  const struct {
    const char* name;
    std::vector<Typed> typed;
    const char *l1, *l2, *f2, *c1, *c2;
  } cases[] = {
      // Three pieces of L1 387 beside rims of 100: 150 and 150 leave 87 in the middle.
      {"L1 too short for its pieces", {{"L1", 1, "387", short_middle}}, "1500", "1300", "100", "500", "500"},
      // F2 559 on L1 1500, L2 909: C1 at least 609, the middle 1500 − 609 − 500 = 391.
      {"F2 past C1 − 50", {{"L2", 1, "909", ""}, {"F2", 1, "559", ""}, {"C1", 1, "609", ""}, {"C2", 1, "500", ""}},
       "1500", "909", "559", "609", "500"},
      // L2 190 on L1 1000 (pieces of 333): rims of 405 want end pieces of 455, leaving the middle 90.
      {"L2 leaving the middle short", {{"L1", 1, "1000", ""}, {"L2", 1, "190", short_middle}, {"C1", 1, "333", ""}},
       "1000", "800", "100", "333", "333"},
      // C1 140 beside F2 60, C2 906: L2 1300 typed back centres F2 at 100 again, C1 needs 150, and laid at
      // L1 / 3 = 500 it left the middle 1500 − 500 − 906 = 94; at 150 the middle is 444.
      {"L2 typed back beside a long piece",
       {{"F2", 1, "60", ""}, {"C1", 1, "140", ""}, {"C2", 1, "906", ""}, {"L2", 1, "1300", ""}},
       "1500", "1300", "100", "150", "906"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("BL6面ﾎﾞｯｸｽ分割", c.typed);
    EXPECT_EQ(Box_Text("L1"), c.l1);
    EXPECT_EQ(Box_Text("L2"), c.l2);
    EXPECT_EQ(Box_Text("F2"), c.f2);
    EXPECT_EQ(Box_Text("C1"), c.c1);
    EXPECT_EQ(Box_Text("C2"), c.c2);
    Expect_Developed();
  }
}

// The sloped hopper's plates draw an end straight below 10 beyond the joint's plain, without its ear, on
// the plate's edge, where the connection edge ends square. A slope that runs on in line beside it (its
// offsets 0) started on its flap line instead, and the outline missed its start by the seam's allowance
// (seed 68: S1 22 over TFD's 18 leaves 4; side 2, with F2 0 and no rise of its own, 25 mm open and
// registered without its plasma area). The slope steps out square from the straight; the item develops,
// and so it does with a short straight at end 2 too (S2 23: 5) and with that one alone.
TEST_F(CatalogueSizesDevelopTest, SlopedHopperSlopeStepsOutBesideAPlainShortStraight) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* S1;
    const char* S2;
  } cases[] = {{"22", "279"}, {"22", "23"}, {"100", "23"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.S1) + " " + c.S2);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("勾配_ﾎｯﾊﾟｰ", {{"W1", 1, "444", ""}, {"H1", 1, "137", ""}, {"W2", 1, "266", ""}, {"H2", 1, "809", ""},
                              {"L1", 1, "971", ""}, {"F1", 1, "178", ""}, {"F2", 1, "0", ""}, {"S1", 1, c.S1, ""},
                              {"S2", 1, c.S2, ""}, {"UP", 1, "51", ""}});
    Expect_Developed();
  }
}

// The sloped hopper lays at each end the longer of its straight part and its joint's straight (TFD: 18 on
// a new installation), and the slope takes what is left of L1. S1 167 beside S2 0 on L1 185 passed the
// straights' range (167 + 0 within 185) while end 2's joint took the 18 left: the slope had no length
// against an offset of 450, its plates stood at 90° at the joint (「接続口の角度 90° はカットできません。」)
// and the item was registered without its plasma area (seed 17). The slope keeps at least 1: joints chosen
// after the sizes give L1 167 + 18 + 1 = 186; with them chosen first a straight typed past that is refused
// with its range message and the bound (S1 185 − 18 − 1 = 166; S2 200 − 18 − 1 = 181), and a length typed
// short of it likewise (L1 186). Each item develops.
TEST_F(CatalogueSizesDevelopTest, SlopedHopperKeepsASlopeBesideTheJointsStraight) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::vector<Typed> ends = {{"W1", 1, "942", ""}, {"H1", 1, "276", ""}, {"W2", 1, "605", ""},
                                   {"H2", 1, "403", ""}, {"F2", 1, "450", ""},  {"UP", 1, "21", ""}};
  const auto joints_tfd = [&] {
    Input_F_Entry& f = *Input_F_E;
    host.said.clear();
    Piece_Completed();
    for (const int16_t end : {0, 1}) f.CB_Kuti[static_cast<int16_t>(3 * end)].UserSelect(std::string_view(Word_TFD));
    // The seam's question the joints ask is not a refusal.
    std::vector<std::string> refused;
    for (const std::string& said : host.said)
      if (said.starts_with("入力ｴﾗｰ: ")) refused.push_back(said);
    return refused;
  };
  const std::string s1_most = "S1 入力エラー！ ～ 166", s2_most = "S2 入力エラー！ ～ 181";
  const std::string l1_least = "L1 入力エラー！186 ～ ";
  const struct {
    const char* name;
    std::vector<Typed> before_joints, after_joints;
    std::vector<std::string> joints_said;
    const char *l1, *s1, *s2;
  } cases[] = {
      {"the draw, joints chosen last",
       {{"L1", 1, "185", ""}, {"F1", 1, "-113", ""}, {"S1", 1, "167", ""}, {"S2", 1, "0", ""}},
       {},
       {"入力ｴﾗｰ: " + l1_least},
       "186", "167", "0"},
      {"S1 typed past the joint",
       {{"L1", 1, "185", ""}, {"S2", 1, "0", ""}},
       {{"S1", 1, "167", s1_most.c_str()}},
       {},
       "185", "166", "0"},
      {"S2 typed past the joint",
       {{"L1", 1, "200", ""}, {"S1", 1, "10", ""}},
       {{"S2", 1, "182", s2_most.c_str()}},
       {},
       "200", "10", "181"},
      {"L1 typed short of the joint",
       {{"S1", 1, "167", ""}, {"S2", 1, "0", ""}},
       {{"L1", 1, "185", l1_least.c_str()}},
       {},
       "186", "167", "0"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("勾配_ﾎｯﾊﾟｰ", ends);
    Type_Sizes(c.before_joints);
    EXPECT_EQ(joints_tfd(), c.joints_said);
    Type_Sizes(c.after_joints);
    EXPECT_EQ(Box_Text("L1"), c.l1);
    EXPECT_EQ(Box_Text("S1"), c.s1);
    EXPECT_EQ(Box_Text("S2"), c.s2);
    Expect_Developed();
  }
}

// The divided beam wrap turns an S right-angled when its offset reaches the free length (L1 − S1 for the
// first), and a right-angled S has no end straight: the next pass drops S1. The pass that turned it worked
// its straights out on the free length less S1 all the same, and the next Enter in a box that does not
// show them again (the second S's angle) took them from their boxes. Seed 82: S1 288 typed last on L1
// 439, F1 366, H1 126, H3 253 gave (439 − 288 − 189.5) / 2 = −19.25, refused to L1's rule 475.8 and still
// −0.85, the end plate 20 mm open. The S gives S1 back at once: straights 1 and 4 are (439 − (126 + 253)
// / 2) / 2 = 124.75 each, and nothing is refused.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapTurnedRightAngledGivesItsEndStraightBack) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_分割", {{"H1", 1, "126", ""}, {"L3", 1, "1587", ""}, {"H2", 1, "428", ""}, {"H3", 1, "253", ""},
                             {"F2", 1, "1066", ""}, {"L2", 1, "247", ""}, {"L1", 1, "439", ""}, {"F1", 1, "366", ""},
                             {"W1", 1, "1252", ""}, {"S2", 1, "89", ""}, {"S1", 1, "288", ""}, {"θ", 2, "25", ""}});
  EXPECT_EQ(Box_Text("θ"), "90");
  EXPECT_EQ(Box_Text("L1"), "439");
  EXPECT_EQ(Box_Text("C1"), "124.75");
  EXPECT_EQ(Box_Text("C4"), "124.75");
  Expect_Developed();
}

// S管_内角 W1 119, F1 48, W2 132 over L1 1295 (S1 15, S2 10) turns its S by a few degrees only: the
// development window draws the part at a scale that leaves a piece of its arc rising less than 0.1, and
// both its ends then lie in one direction from its centre, a component under 0.1 counting as 0 (「0°から
// 0°の円弧に角度がありません。」, seed 71): the item was registered without its plasma area. Such a piece
// is drawn as its chord, and the item develops. (F1 48 first meets the refusal the proposed radii give.)
TEST_F(CatalogueSizesDevelopTest, InnerCornerSPipeWithAShallowTurnDrawsItsShortArcs) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("S管_内角", {{"W1", 1, "119", ""}, {"F1", 1, "48", "157以下を入力して下さい。"}, {"W2", 1, "132", ""}, {"L1", 1, "1295", ""},
                          {"S1", 1, "15", ""}, {"S2", 1, "10", ""}, {"R2", 1, "164", ""}, {"R4", 1, "275", ""}});
  EXPECT_EQ(Box_Text("F1"), "48");
  Expect_Developed();
}


// S管_2分割 whose heights step develops each piece's top and bottom plates as dropping plates, divided
// along their sides only up to 9999 on the inner side and 19998 on the outer; over lengths of 20 to 30 m
// (seed 57: W1 133, W2 198, F1 98, L1 29434; seed 28: W1 160, W2 205, F1 68, L1 21816, S1 166) the check
// took the length and the development refused the plates (「…が長すぎるため分割できません」). The S
// turns by a fraction of a degree there, so each piece's side is half the bend run less the end joint's
// straight, plus what an end straight has beyond it (the division joint's straight is not known to the
// entry and is not taken off): with no joint chosen yet the run may be 2 · 9999 = 19998; with S1 166
// beyond no joint yet, 166 + (L1 − 166) / 2 ≤ 9999 gives L1 ≤ 19832. The
// longest is told with the check's own refusal of a length that forms no pipe, and the item develops.
// (Widths of an even sum keep the joint width the check sets, the whole part of their mean, on the mean
// itself; W2 204 beside W1 160 keeps the step of the ends within twice the offset 68.)
TEST_F(CatalogueSizesDevelopTest, TwoPieceSPipeHoldsItsDroppingPlatesToTheRunsTheyAreDividedAlong) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("S管_2分割", {{"W2", 1, "198", ""}, {"W1", 1, "134", ""}, {"H1", 1, "300", ""}, {"H2", 1, "680", ""},
                          {"L1", 1, "19000", ""}, {"F1", 1, "98", ""}, {"L1", 1, "29434", "形状成立しません！L1を19998以下にして下さい。"}});
  EXPECT_EQ(Box_Text("L1"), "19998");
  Expect_Developed();

  Item_Number("SA", "2");
  Typed_Sizes("S管_2分割", {{"W2", 1, "204", ""}, {"W1", 1, "160", ""}, {"H1", 1, "835", ""}, {"H2", 1, "237", ""},
                          {"L1", 1, "19000", ""}, {"F1", 1, "68", ""},
                          {"S1", 1, "166", ""}, {"L1", 1, "21816", "形状成立しません！L1を19832以下にして下さい。"}});
  EXPECT_EQ(Box_Text("L1"), "19832");
  Expect_Developed();
}

// S管_2分割 of one height lays each piece's top and bottom plates flat, their sides the plan itself. Over
// 29 m (W1 133, W2 198, F1 98, L1 29434) the S turns by about 0.255° and a piece's outer legs (14643 and
// 38) lie some 7300 longer and shorter than its inner (7340 each): the bend angle kept to 0.01° (0.26)
// beside the lengths fitted at 0.255 put the outer side's end (7300 · 0.005° ≈ 0.64) off the inner's, the
// plate's contour missed its start by 0.64 and the item was registered without its plasma area. With the
// radius and lengths taken at 0.26 itself the plates close and the item develops at its full length. S管_3分割,
// which keeps its angle to 0.001° and takes its tangent lengths from that angle, lays its flat bend
// pieces closed over 30 m too (C1 12000, which its dropping pieces are held below). At 30 m the bends turn
// about 1°, so each leg grows with its tangent length one for one: the tangent lengths the proposals
// leave are brought to the least whole ones whose legs keep a millimetre beyond the joints' straights.
TEST_F(CatalogueSizesDevelopTest, TwoPieceSPipeOfOneHeightLaysItsFlatPlatesClosedOverLongLengths) {
  vb::ScopedDialogHost guard(host);
  // Widths of an odd sum: the joint goes back to their mean, 165.5, told as a joint width to mend.
  const char* w3 = "形状成立しません！W3を修正して下さい。";
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("S管_2分割", {{"W2", 1, "198", ""}, {"W1", 1, "133", ""}, {"H1", 1, "300", ""}, {"H2", 1, "300", ""},
                          {"L1", 1, "19000", ""}, {"F1", 1, "98", w3}, {"L1", 1, "29434", w3}});
  EXPECT_EQ(Box_Text("L1"), "29434");
  EXPECT_EQ(Box_Text("W3"), "165.5");
  Expect_Developed();

  Item_Number("SA", "2");
  Typed_Sizes("S管_3分割", {{"W1", 1, "600", ""}, {"H1", 1, "500", ""}, {"F1", 1, "400", ""}, {"W2", 1, "500", ""},
                          {"H2", 1, "500", ""},
                          {"L1", 1, "30000", "C1が小さすぎます。C1を24以上で入力して下さい。\nC4が小さすぎます。C4を23以上で入力して下さい。"},
                          {"C4", 1, "100", ""},
                          {"C1", 1, "12000", ""}});
  EXPECT_EQ(Box_Text("C1"), "12000");
  Expect_Developed();
}

// S管_3分割 lays its bend pieces' dropping plates with the same division as S管_2分割's: W1 600, W2 500,
// F1 400, H1 500, H2 700 over L1 30000 with the tangent length C1 12000 was accepted and its first piece's
// plates (sides of about 24 m) refused by the development. C1 is brought to the longest whole length whose
// piece keeps its inner side within 9999: the bend of 90° − atan((30000 − C1 − C4) / 450) ≈ 1.03° (the
// centre line offset by 300 + 400 − 250 = 450) lays the inner line's two legs C1 − 300 · tan(θ / 2) ≈
// C1 − 2.7 each, no joint being chosen yet on the first item: 2 · (C1 − 2.7) ≤ 9999, C1 5002.
TEST_F(CatalogueSizesDevelopTest, ThreePieceSPipeHoldsItsDroppingBendPiecesToTheRunsTheyAreDividedAlong) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("S管_3分割", {{"W1", 1, "600", ""}, {"H1", 1, "500", ""}, {"F1", 1, "400", ""}, {"W2", 1, "500", ""},
                          {"H2", 1, "700", ""},
                          {"L1", 1, "30000", "C1が小さすぎます。C1を24以上で入力して下さい。\nC4が小さすぎます。C4を23以上で入力して下さい。"},
                          {"C4", 1, "100", ""},
                          {"C1", 1, "12000", "C1が大きすぎます。C1を5002以下で入力して下さい。"}});
  EXPECT_EQ(Box_Text("C1"), "5002");
  Expect_Developed();
}

// An elbow dropping 264.5 (H1 630 to H2 365.5) from 725 wide to 211 on R1 86 (the least the shop's
// radius allows, which the form says), R2 212, F1 86 and F2 267, the TFD joints' straights of 18: its
// outer edge runs 248 along one end's straight, 333.01 round the arc and 581 along the other's, so that
// its middle, where the top plate's outer edge is split for laying, falls 0.005 mm from where the arc
// meets the straight of 581. The half beside it kept a piece of arc 0.005 mm long, whose fitted arc came
// out turned the wrong way, and the plate was 0, −16 mm open; turned round (211 to 725, F1 267, F2 86, as
// the random sweep's rising ２又_R-S on seed 44 lays its elbow leg) 15.84, 2.23 mm. Both register with
// their plasma area.
TEST_F(CatalogueSizesDevelopTest, ElbowWhoseDroppingPlateSplitsAHairFromATangentPointCloses) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  int n = 0;
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "211 to 725" : "725 to 211");
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("ｴﾙﾎﾞ", {{"W1", 1, turned ? "211" : "725", ""}, {"H1", 1, "630", ""},
                        {"W2", 1, turned ? "725" : "211", ""}, {"H2", 1, "365.5", ""},
                        {"F1", 1, turned ? "267" : "86", ""}, {"F2", 1, turned ? "86" : "267", ""},
                        {"R1", 1, "86", "Ｒ値86です！"}, {"R2", 1, "212", ""}});
    Expect_Developed();
  }
}

// 丸WRTYB管's ports stay 15 below the main pipe's diameter at their seat; a port distance typed after the
// port moves the seat towards the narrow end and the port is refused with the diameter left there. The
// correction was the proposed port, W2 itself on a branch of 75 or less, which may be past that limit too
// (W1 85, W2 60: W4 60 against 54), and the box kept a port its check refuses: it now gets the limit.
TEST_F(CatalogueSizesDevelopTest, RoundWRTYBPortRefusedPastItsSeatGetsTheLimit) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("丸WRTYB管", {{"W2", 1, "60", ""}, {"W1", 1, "85", "51以下を入力して下さい！"}, {"W3", 1, "50", ""},
                            {"W4", 1, "50", ""}, {"C2", 1, "300", "49以下を入力して下さい！"}});
  EXPECT_EQ(Box_Text("W4"), "49");
  Expect_Developed();
}

// A width or the offset typed after an end straight proposes the S pipe's length again, and the proposal
// did not weigh the straights: the run left beside them could not turn the offset, and the straights'
// own test then refused each, even 0, when typed back ("S1が長すぎます！…"). The length is proposed at
// least as long as the run needs. S管_R: S2 137, then W1 455 and W2 193 turn F2 = 200 + 455 − 193 = 462
// across W1, which needs a run of √(2 · 455 · 462 − 462²) = 454.95: L1 1.3 · 455 = 591.5 left 454.5, and
// it is now floor(137 + 454.95) + 1 = 592. S管_ﾀｲｺ's arc needs a run of the larger offset: W1 402 and
// W2 103 give F2 499, past L1 500 (the proposal 1.2 · 402, at least 500) less the joints' straights
// (TFD, 18 each, once the completion has chosen them): L1 18 + 499 + 18 = 535, and an L1 typed short is
// refused with that least, not with 18 + F1 200 + 18 = 236, which the length's test refuses too.
TEST_F(CatalogueSizesDevelopTest, SPipesProposeTheirLengthAgainWithTheRunTheStraightsLeave) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* shape;
    std::vector<Typed> typed;
    std::vector<Typed> joined;  // typed once the completion has joined the ends
    const char* l1;
  } cases[] = {
      {"S管_R", {{"S2", 1, "137", ""}, {"W1", 1, "455", ""}, {"W2", 1, "193", ""}}, {}, "592"},
      {"S管_ﾀｲｺ", {{"W1", 1, "402", ""}, {"W2", 1, "103", ""}}, {{"L1", 1, "534", "535以上を入力して下さい "}}, "535"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes(c.shape, c.typed);
    if (!c.joined.empty()) {
      Joint_1_TFD();  // the proposed 500 held to the joints' straights as the completion holds it
      Type_Sizes(c.joined);
    }
    EXPECT_EQ(Box_Text("L1"), c.l1);
    Type_Sizes({{"S1", 1, "0", ""}, {"S2", 1, Box_Text("S2").c_str(), ""}, {"L1", 1, c.l1, ""}});
    Expect_Developed();
  }
}

// The split S pipes hold L1 at least to the larger offset and 50 (the two-piece pipe; the three-piece to
// the offset), and a length short of it is replaced by the least length of the widths' and offsets' table,
// which stops at 1500 by the widths: W1 1751 beside W2 600 gives F2 300 + 1751 − 600 = 1451, a least of
// 1501, and the L1 1500 the table proposed was refused in turn. The proposal is now 1501.
TEST_F(CatalogueSizesDevelopTest, SplitSPipeProposesNoLengthBelowItsLeast) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("S管_2分割", {{"W1", 1, "1751", "1501以上の入力して下さい"}});
  EXPECT_EQ(Box_Text("L1"), "1501");
  Type_Sizes({{"L1", 1, "1501", ""}});
  Expect_Developed();
}

// The split S pipes hold the second end inside the first side's offset, W2 at most F1 + W1 − 20 (two
// pieces) or − 100 (three), on every pass: an offset typed afterwards below W2 + 100 − W1 left W2 no size
// (S管_3分割 W1 100, W2 60, then F1 20: W2 at most 20 and at least 50). F1 is refused with that least,
// 60 + 100 − 100 = 60, and kept; the two-piece pipe likewise with 20 (W1 600, W2 590: F1 at least 10).
TEST_F(CatalogueSizesDevelopTest, SplitSPipeOffsetKeepsTheSecondEndInside) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* shape;
    std::vector<Typed> typed;
    const char* f1_kept;
    const char* f1_least;
  } cases[] = {
      {"S管_3分割", {{"W1", 1, "100", ""}, {"H1", 1, "100", ""}, {"W2", 1, "60", ""}, {"F1", 1, "20", "60以上のｻｲｽﾞを入力して下さい"}}, "100",
       "60"},
      {"S管_2分割", {{"W1", 1, "600", ""}, {"W2", 1, "590", ""}, {"F1", 1, "5", "10以上のｻｲｽﾞを入力して下さい"}}, "300",
       "10"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes(c.shape, c.typed);
    EXPECT_EQ(Box_Text("F1"), c.f1_kept);
    Type_Sizes({{"W2", 1, Box_Text("W2").c_str(), ""}});
    Expect_Developed();
  }
}

// The round S pipes hold their length to the offset at least (L1 ≥ F1), tested when the length is typed;
// an offset typed past the length afterwards was taken, and the length was then refused when typed back,
// its correction the standard run 2 · W1 = 400, short of it too (F1 527). The offset is refused past the
// length in its box and kept; typed after a longer length it is taken.
TEST_F(CatalogueSizesDevelopTest, RoundSPipesKeepTheirLengthPastTheOffset) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  int n = 0;
  for (const char* shape : {"丸S管", "丸異径S管"}) {
    SCOPED_TRACE(shape);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes(shape, {{"W1", 1, "200", ""}, {"L1", 1, "400", ""}, {"F1", 1, "527", "400以下を入力して下さい！"}});
    EXPECT_EQ(Box_Text("F1"), "200");
    Type_Sizes({{"L1", 1, "400", ""}, {"L1", 1, "600", ""}, {"F1", 1, "527", ""}, {"L1", 1, "600", ""}});
    Expect_Developed();
  }
}

// A length typed beside the legs of the standard run a refusal brought (W1 375: L1 750, each leg
// (750² + 200²) / (4 · 750) = 200.83) takes the equal legs it proposes itself where they form: L1 400
// gives legs (400² + 200²) / 1600 = 125 turning 2 · atan(200 / 400) = 53.13°, a bend radius of
// 125 / tan 26.57° = 250, past 375 / 2 + 5. Beside the standard run's legs it was refused, its own value.
TEST_F(CatalogueSizesDevelopTest, RoundSPipeLengthTypedBesideTheStandardRunTakesItsOwnLegs) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("丸S管", {{"W1", 1, "375", ""}, {"L2", 1, "300", "L寸法が短すぎます。L1・L2・L3を修正して下さい！"}});
  EXPECT_EQ(Box_Text("L1"), "750");
  Type_Sizes({{"L1", 1, "400", ""}});
  EXPECT_EQ(Box_Text("L2"), "125");
  EXPECT_EQ(Box_Text("L3"), "125");
  Expect_Developed();
}

// The S pipe with a middle straight holds its bend radii to those of two bends of one radius over its
// run; a wide pipe over a short run leaves none (the bound below 0), which left R1 and R3 unbounded.
// Where the run is too short for both bends and a straight, a side is laid as two arcs of one angle
// 2·atan(F / run) meeting each other, the radius given kept and the other solved as (run² + F²) / (2F)
// less it: none at or past that. W1 292, W2 300, F1 141 (F2 = 141 + 292 − 300 = 133), L1 308, S2 114, R1
// 60 and R3 164: end 1's ﾊｾﾞ抜き takes 50 of L1 and end 2's S2 carries its ﾄﾞﾝ付FG, a run of
// 308 − 50 − 114 = 144, side A's bound (144² + 133²) / 266 = 144.47; side A's other arc came out −19.5
// and the plate opened by 14.73, 15.95. R3 is held to 144 when the joints are chosen, and when typed.
TEST_F(CatalogueSizesDevelopTest, SPipeMiddleStraightHoldsItsRadiiToWhatTheRunBends) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const std::vector<Typed> sizes = {{"W1", 1, "292", ""}, {"H1", 1, "163", ""}, {"F1", 1, "141", ""},
                                    {"W2", 1, "300", ""}, {"H2", 1, "163", ""}, {"L1", 1, "308", ""},
                                    {"S1", 1, "0", ""},   {"S2", 1, "114", ""}, {"R1", 1, "60", ""},
                                    {"R3", 1, "164", ""}};
  const std::string held = "入力ｴﾗｰ: 144以下を入力して下さい！";
  for (const bool typed_after : {false, true}) {
    SCOPED_TRACE(typed_after ? "typed after the joints" : "typed before the joints");
    Item_Number("SM", typed_after ? "2" : "1");
    Typed_Sizes("S管_R_中直", typed_after ? std::vector<Typed>(sizes.begin(), sizes.end() - 1) : sizes);
    Piece_Completed();
    ASSERT_EQ(Figure_Ready, -1) << Shown();
    host.said.clear();
    f.CB_Kuti[0].UserSelect(std::string_view("ﾊｾﾞ抜き"));
    f.CB_Kuti[3].UserSelect(std::string_view(Word_Don_FG));
    if (typed_after) {
      EXPECT_TRUE(host.said.empty()) << host.said.front();
      Type_Sizes({{"R3", 1, "164", "144以下を入力して下さい！"}});
    } else {
      EXPECT_EQ(host.said, std::vector<std::string>{held});
    }
    EXPECT_EQ(Box_Text("R3"), "144");
    EXPECT_EQ(Box_Text("R1"), "60");
    Expect_Developed();
  }
}

// The S pipe in three pieces holds each bend piece's legs to its joints' allowance (an angle flange's
// steel, L-65: 65) and 1 beyond, and the middle piece to its two joints'. Where no tangent lengths within
// L1 hold them, it looks for the least L1 that does; its radius choice flattens the bends as L1 grows and
// their tangent lengths shrink with them, so beside flanges of 65 at end 1 and at the second division
// joint it found none (W1 218, W2 190, F1 82, L1 402), and the item was let through with the legs of its
// last piece 5.88, the joints taking them whole and its plates open by 23 mm. The tangent lengths at each
// length are lengthened to the least that hold, as a short one typed is: the L1 found forms the pipe.
TEST_F(CatalogueSizesDevelopTest, SPipeInThreeFindsALengthWhoseBendsHoldTheirFlanges) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("ST", "1");
  Typed_Sizes("S管_3分割", {{"W1", 1, "218", ""}, {"H1", 1, "54", ""}, {"W2", 1, "190", ""}, {"H2", 1, "185", ""},
                            {"L1", 1, "402", ""}, {"F1", 1, "82", ""}});
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1) << Shown();
  host.said.clear();
  for (const int16_t end : {0, 3}) {
    f.CB_Kuti[static_cast<int16_t>(3 * end)].UserSelect(std::string_view(Word_FG));
    f.CB_Kuti[static_cast<int16_t>(3 * end + 1)].UserSelect(std::string_view("L-65"));
  }
  const std::string told = vb::App_Title() + ": 形状成立しません！L1を";
  ASSERT_FALSE(host.said.empty());
  const std::string& last = host.said.back();
  ASSERT_EQ(last.rfind(told, 0), 0u) << last;
  const std::string length = last.substr(told.size(), last.find("以上") - told.size());
  EXPECT_GT(vb::Val(length), 402);
  EXPECT_EQ(Box_Text("L1"), length);
  // Each leg of both bends and the tangent lengths keep 1 beyond the flange's 65; the middle piece holds
  // the flange and the division joint's TFD (20) beside it.
  const NumSet_M& s = Check_Sizes;
  for (const double leg : {s.A1, s.B1, s.A2, s.B2, s.A3, s.B3, s.A4, s.B4, s.C1, s.C4}) EXPECT_GE(leg, 66);
  EXPECT_GE(s.Lm, 85);
  Expect_Developed();
}

// The sloped S pipe without an inner radius at its first bend (R1 0) lays wall A's first arc on the R2 its
// check derives: W1, or shorter where W1 passes the run. The wall was bent on R1 + W1 = W1 whatever R2
// was, so beside a W1 of 300 past the run of 263 (F1 195, W2 438, R3 50, end 1 cut off, end 2 差込S) it
// was bent on 300, laid on the shorter R2, and the level plate missed its start by 37 mm. The wall is
// bent on the radius it is laid on.
TEST_F(CatalogueSizesDevelopTest, SlopedSPipeWithoutR1BendsWallAOnTheRadiusItLays) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const auto joints = [&] {
    f.CB_Kuti[0].UserSelect(std::string_view("切放"));
    f.CB_Kuti[3].UserSelect(std::string_view("差込S"));
  };
  Item_Number("SK", "1");
  Typed_Sizes("勾配_S管_R", {});
  Piece_Completed();
  joints();
  Type_Sizes({{"W1", 1, "300", ""}, {"H1", 1, "296", ""}, {"F1", 1, "195", ""}, {"W2", 1, "438", ""},
              {"H2", 1, "296", ""}, {"L1", 1, "263", ""}, {"R1", 1, "0", ""}, {"R3", 1, "50", ""}});
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1) << Shown();
  joints();
  Expect_Developed_As_It_Stands();
}

// A sloped S pipe with neither inner radius (R1 = R3 = 0) bends each wall on one outer arc whose radius
// is the run the joints leave past their straights. W1 372, F1 310, W2 300, L1 140 between a ﾊｾﾞ抜き end
// (straight 50) and a 差込W end (20): the run is 140 − 50 − 20 = 70 and the arc's radius 70 − 50 − 20 = 0,
// a corner of no length the plates cannot be cut round. The joints chosen after the sizes refuse the
// length to the least whose arcs have a radius and reach across: 141 (a run of 71, arcs of 1).
TEST_F(CatalogueSizesDevelopTest, SlopedSPipeWhoseJointsLeaveItsArcsNoRadiusIsRefusedItsLength) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SK", "1");
  Typed_Sizes("勾配_S管_R", {});
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1) << Shown();
  Type_Sizes({{"W1", 1, "372", ""}, {"H1", 1, "133", ""}, {"F1", 1, "310", ""}, {"W2", 1, "300", ""},
              {"H2", 1, "73", ""}, {"L1", 1, "140", ""}, {"R1", 1, "0", ""}, {"R3", 1, "0", ""},
              {"UP", 1, "34", ""}});
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1) << Shown();
  host.said.clear();
  f.CB_Kuti[0].UserSelect(std::string_view("ﾊｾﾞ抜き"));
  f.CB_Kuti[3].UserSelect(std::string_view("差込W"));
  ASSERT_FALSE(host.said.empty()) << Shown();
  EXPECT_EQ(host.said.back().substr(host.said.back().find(": ") + 2), "曲げが取れません！L1は、141以上の入力をして下さい！");
  EXPECT_EQ(Box_Text("L1"), "141");
  Type_Sizes({{"L1", 1, "141", ""}});
  Expect_Developed_As_It_Stands();
}

// The round elbow refuses a middle piece shorter than 10 along its inner side (2 · R1 · tan(θ / 2(C1 − 1)))
// and brings back the count by the angle and the radius by the diameter; on a narrow pipe that radius
// may leave it short still: W1 124, θ 15 over 3 pieces, R1 62 + 10 = 72 gives 2 · 72 · tan 3.75° = 9.4,
// and the count was refused again when typed back. The radius goes to the least whole one that gives 10:
// 5 / tan 3.75° = 76.3, so 77.
TEST_F(CatalogueSizesDevelopTest, RoundElbowRefusingAShortMiddlePieceGivesItTen) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("丸ｴﾙﾎﾞ_内繋ぎ", {{"W1", 1, "124", ""}, {"θ", 1, "15", "ピース数かR1を修正して下さい！"}});
  EXPECT_EQ(Box_Text("C1"), "3");
  EXPECT_EQ(Box_Text("R1"), "77");
  Type_Sizes({{"C1", 1, "3", ""}, {"R1", 1, "77", ""}, {"C1", 1, "3", ""}});
  Expect_Developed();
}

// The drains' arc R2 is refused at W2 or past it ("R値が大きすぎます！"), but an R2 following F3 (F3 + 50, or
// F3 itself where the run is laid out again) was not held to it: W2 364, F2 430 and F3 367 gave R2 417,
// refused when typed back, and its correction F3 367 refused too. It now stays 1 below W2, 363. A W2
// typed down to the arc (R2 200, W2 183: F2 150, run 333, F3 100) takes it back to F3.
TEST_F(CatalogueSizesDevelopTest, DrainArcStaysBelowW2) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* shape;
    std::vector<Typed> typed;
    const char* r2;
  } cases[] = {
      {"ﾄﾞﾚﾝR直", {{"W2", 1, "364", ""}, {"F2", 1, "430", ""}, {"F3", 1, "367", ""}}, "363"},
      {"ﾄﾞﾚﾝRR", {{"W2", 1, "364", ""}, {"F2", 1, "430", ""}, {"F3", 1, "367", ""}}, "363"},
      {"ﾄﾞﾚﾝR直", {{"R2", 1, "200", ""}, {"W2", 1, "183", ""}}, "100"},
      {"ﾄﾞﾚﾝRR", {{"R2", 1, "200", ""}, {"W2", 1, "183", ""}}, "100"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes(c.shape, c.typed);
    EXPECT_EQ(Box_Text("R2"), c.r2);
    Type_Sizes({{"R2", 1, c.r2, ""}});
    Expect_Developed();
  }
}

// The straight drain's C2 keeps 50 of the run T = W2 + F2 beyond C1 and itself (its own test), but the rule
// it follows gave it W2 − C1 whatever F2 left: with F2 45 beside W2 266 (T 311) C1 140 gave C2 126, and 126
// + 140 + 50 = 316 past the run was refused when typed back (seed 21). It now follows up to T − C1 − 50 =
// 121; F2 45 typed beside W2 266 gives C1 100 and C2 311 − 150 = 161 (W2 − C1 166 past it); and a C1 past T −
// 100 = 211, which leaves no C2 of 50, is refused as one past W2 is, C1 staying 100. The C1 it proposes, 100
// on a run of 300 or more, is held to W2 − 20 as a typed one is (W2 100, F2 250: 80, C2 its least 50).
TEST_F(CatalogueSizesDevelopTest, StraightDrainC2KeepsItsRunBesideAShortF2) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    std::vector<Typed> typed;
    const char *c1, *c2;
  } cases[] = {
      {{{"W1", 1, "118", ""}, {"W2", 1, "266", ""}, {"F3", 1, "49", ""}, {"F2", 1, "45", ""}, {"H1", 1, "771", ""},
        {"C1", 1, "140", ""}, {"F1", 1, "316", ""}},
       "140", "121"},
      {{{"W2", 1, "266", ""}, {"F2", 1, "45", ""}}, "100", "161"},
      {{{"W2", 1, "100", ""}, {"F2", 1, "250", ""}}, "80", "50"},
      {{{"W2", 1, "266", ""}, {"F2", 1, "45", ""}, {"C1", 1, "230", "C1値が大きすぎます。W2以下にして下さい！"}},
       "100", "161"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(n);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("ﾄﾞﾚﾝ直直", c.typed);
    EXPECT_EQ(Box_Text("C1"), c.c1);
    EXPECT_EQ(Box_Text("C2"), c.c2);
    Type_Sizes({{"C1", 1, c.c1, ""}, {"C2", 1, c.c2, ""}});
    Expect_Developed();
  }
}

// The inner-corner wrap's side at right angles (θ 90) holds its end radius to D1 = F1 + H1 − H3 and its
// inner one to F1, and its radius boxes take none below 50. θ 90 typed beside H1 171, H3 364, F1 201 (D1
// 8) left R1 refused at most 8 and at least 50, whatever it held (seed 29). The size typed that leaves a
// right-angled side less than 50 there is refused and goes back: θ to 0 with the radius's message, F1
// with its least 300 − 200 + 50 = 150, H1 likewise 150, H3 with its most 200 + 200 − 50 = 350; and each
// item develops.
TEST_F(CatalogueSizesDevelopTest, InnerCornerWrapKeepsARightAngledSideItsRadiusOfFifty) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::string fifty = "Rは,50以上で入力して下さい\r外角にしたい時は、両角で入力して下さい！";
  const std::vector<Typed> square = {{"H1", 1, "200", ""}, {"H2", 1, "200", ""}, {"F2", 1, "300", ""},
                                     {"H3", 1, "300", ""}, {"R1", 1, "100", ""}, {"R2", 1, "100", ""},
                                     {"θ", 1, "90", ""}};
  const struct {
    const char* name;
    std::vector<Typed> typed;
    const char *sita, *f1, *h1, *h3;
  } cases[] = {
      {"θ typed beside D1 8",
       {{"H1", 1, "171", ""}, {"H2", 1, "239", ""}, {"H3", 1, "364", ""}, {"F1", 1, "201", ""}, {"F2", 1, "535", ""},
        {"L1", 1, "1016", ""}, {"L2", 1, "91", ""}, {"L3", 1, "657", ""}, {"θ", 1, "90", fifty.c_str()}},
       "0", "201", "171", "364"},
      {"F1 typed at right angles", {{"F1", 1, "140", "150以上の入力をして下さい。"}}, "90", "200", "200", "300"},
      {"H1 typed at right angles", {{"H1", 1, "140", "150以上の入力をして下さい。"}}, "90", "200", "200", "300"},
      {"H3 typed at right angles", {{"H3", 1, "360", "350以下の入力をして下さい。"}}, "90", "200", "200", "300"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("ﾊﾘﾏｷ_内角", n == 1 ? std::vector<Typed>{} : square);
    Type_Sizes(c.typed);
    EXPECT_EQ(Input_F_E->Size[Box_Of("θ", 1)].Text.get(), c.sita);
    EXPECT_EQ(Box_Text("F1"), c.f1);
    EXPECT_EQ(Box_Text("H1"), c.h1);
    EXPECT_EQ(Box_Text("H3"), c.h3);
    Type_Sizes({{"R1", 1, Box_Text("R1").c_str(), ""}, {"R2", 1, Box_Text("R2").c_str(), ""}});
    Expect_Developed();
  }
}

// The cross pipe's right branch stands on L3 with its corner (R3, or the taper C3), which L3's own test
// holds no longer than L3. L3 follows L1, and comes down when a wider W3 leaves end 4 less than its least
// (Lb − W3 − 30); the corner stayed, and L3 was refused when typed back with the corner as its least. The
// corner now comes down with L3. W4 is held 100 narrower than the body (Fb − 100) when typed; a narrower
// W1 or F1 afterwards took it down only where F3 and F4 lost their least, and W4 was refused when typed
// back: it now goes to Fb − 50 − 50 beside a body narrower than W4 + 100 too.
TEST_F(CatalogueSizesDevelopTest, CrossPipeCornersAndEndFourFollowTheBody) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* shape;
    std::vector<Typed> typed;
    const char* box;
    const char* value;
  } cases[] = {
      {"ｸﾛｽ管両R", {{"R3", 1, "112", ""}, {"L1", 1, "104", ""}}, "R3", "104"},
      {"ｸﾛｽ管Rﾃｰﾊﾟｰ", {{"C3", 1, "265", ""}, {"L1", 1, "238", ""}}, "C3", "238"},
      // Lb = 300 + 109 + 150 = 559: L3 559 − 432 − 30 = 97.
      {"ｸﾛｽ管Rﾃｰﾊﾟｰ", {{"W2", 1, "109", ""}, {"W3", 1, "432", "97φ以下にして下さい。"}}, "C3", "97"},
      // W1 208: Fb 508, F3 down to 508 − 350 − 30 = 128 as before; F1 75: Fb 433, W4 350 past 333 goes
      // to 433 − 50 − 50.
      {"ｸﾛｽ管ﾃｰﾊﾟｰR",
       {{"W4", 1, "350", ""}, {"W1", 1, "208", "128φ以下にして下さい。"}, {"F1", 1, "75", "333φ以下にして下さい。"}},
       "W4", "333"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.box);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes(c.shape, c.typed);
    EXPECT_EQ(Box_Text(c.box), c.value);
    Type_Sizes({{"L3", 1, Box_Text("L3").c_str(), ""}, {c.box, 1, c.value, ""}, {"W4", 1, Box_Text("W4").c_str(), ""}});
    Expect_Developed();
  }
}

// A refusal that writes its correction into the box leaves no refused size there: the box shows the
// length or width the check proposes, Enter takes it, and the item develops with it. S管_2分割 W1 986
// beside W2 600 and F1 300 leaves the inner tangents of L1 764 below 50; the length goes to the least of
// the shape, 1.3 · W1 = 1281.8 (the wider end beyond the larger offset 300 + 986 − 600 = 686). 丸WOT's
// second port W3 19 is refused below 20 and brought to W1 − 25 = 275 (W1 300). U字管's legs of 200 leave the
// outer corners no radius once the first is typed 588 and then the middle 553: each time the next leg (H3,
// then H2) goes to a height that gives one.
TEST_F(CatalogueSizesDevelopTest, RefusalsWriteTheirCorrectionWhichEnterTakesAndTheItemDevelops) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("S管_2分割", {{"W2", 1, "600", ""}, {"W1", 1, "986", "形状成立しません！L1を長くして下さい。"}});
  EXPECT_EQ(Box_Text("L1"), "1281.8");
  Expect_Developed();

  Item_Number("SA", "2");
  Typed_Sizes("丸WOT", {{"W3", 1, "19", "20以上を入力して下さい！"}});
  EXPECT_EQ(Box_Text("W3"), "275");
  Expect_Developed();

  Item_Number("SA", "3");
  Typed_Sizes("U字管", {{"H1", 1, "588", "外Rが取れません H3・C1・C2のいずれかを変更して下さい"}});
  EXPECT_NE(Box_Text("H3"), "200");
  Type_Sizes({{"H3", 1, "553", "外Rが取れません H2・C3・C4のいずれかを変更して下さい"}});
  EXPECT_NE(Box_Text("H2"), "200");
  EXPECT_GE(vb::Val(Box_Text("H2")), 50);
  Expect_Developed();
}

// The collared offset fixture pipe with a top straight of 10 (S2 10, no joint straight under a raised top)
// beside an end in line (F1 0 across the width, end 1 level with end 2 on one side of the height): the
// long edge's seam runs on to the top without a corner cut, where a connection edge turns it but the
// raised profile did not, and plate 2 was 8 mm open at its top left, the left side plate 10 mm at its top
// right (registered without its plasma area). The seam ends square before the profile and starts again
// after it, and every plate closes.
TEST_F(CatalogueSizesDevelopTest, CollaredOffsetFixturePipeEndsItsSeamBesideTheRaisedTop) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("器具短管ﾌﾚ内ﾋｮｯﾄｺ", {{"W1", 1, "293", ""}, {"H1", 1, "181", ""}, {"W2", 1, "171", ""}, {"C2", 1, "26", ""},
     {"W3", 1, "131", ""}, {"H2", 1, "146", ""}, {"C3", 1, "31", ""}, {"H3", 1, "95", ""}, {"L1", 1, "797", ""},
     {"C4", 1, "10", ""}, {"F1", 1, "0", ""}, {"S1", 1, "288", ""}, {"C1", 1, "0", ""}, {"S2", 1, "10", ""}});
  Expect_Developed();
}

// The diagonal elbow falls back, when the diagonals make no shape, to defaults that assume both leg
// distances at 300 but took S1 at the start angle and S3 and S2 at the angle a long S1 corrects it to:
// beside ends as far apart as W1 406 and W2 1058 (S1 1145 at 40 degrees, S3 1418 and S2 718 at 80) they
// made no bend, and the S2 the box then showed was refused each time it was typed back. A diagonal typed
// past the shape put every diagonal back to those defaults, so that the S2 it had stood beside, typed back,
// was refused beside the others. The fallback diagonals now are those of one bend, and a typed diagonal
// puts back the ones that stood: each box's own value is taken when typed back, and the item develops.
TEST_F(CatalogueSizesDevelopTest, DiagonalElbowFallsBackToDiagonalsThatStand) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const char* no_shape = "形状が成立しません！S2かS3を修正して下さい。";
  Item_Number("SA", "1");
  Typed_Sizes("可変ｴﾙﾎﾞ_対角", {{"W1", 1, "406", ""}, {"W2", 1, "1058", "90°を超えます。1077以上入力して下さい！\n形状が成立しません！S2かS3を修正して下さい。"}});
  // The diagonals of one bend of both leg distances 300 at a whole angle: the angle from S1 by the law
  // of cosines, each diagonal the distance between its corners, whole as the defaults are (0.9 added).
  const double a = 300, w1 = 406, w2 = 1058;
  const double s1 = std::stod(Box_Text("S1")), s2 = std::stod(Box_Text("S2")), s3 = std::stod(Box_Text("S3"));
  const double cos_t = (a * a + (a + w2) * (a + w2) - s1 * s1) / (2 * a * (a + w2));
  const double t = std::round(std::acos(cos_t) * 180 / M_PI) * M_PI / 180;
  const auto whole = [](double x, double y) { return std::floor(std::hypot(x, y) + 0.9); };
  EXPECT_EQ(s1, whole(a - (a + w2) * std::cos(t), (a + w2) * std::sin(t)));
  EXPECT_EQ(s3, whole(a + w1 - (a + w2) * std::cos(t), (a + w2) * std::sin(t)));
  EXPECT_EQ(s2, whole(a + w1 - a * std::cos(t), a * std::sin(t)));
  Type_Sizes({{"S2", 1, Box_Text("S2").c_str(), ""}, {"S1", 1, Box_Text("S1").c_str(), ""}});
  Type_Sizes({{"S2", 1, Box_Text("S2").c_str(), ""}, {"S3", 1, Box_Text("S3").c_str(), ""}});
  Type_Sizes({{"S2", 1, Box_Text("S2").c_str(), ""}});
  Expect_Developed();

  // S3 560 on the proposals of W1 = W2 = 400 (S1 532, S2 532) and S2 600 stand; S2 740 leaves end 2's
  // inner edge below 0 (about -400) and is refused, S1, S3 and S2 standing as they were.
  Item_Number("SA", "2");
  Typed_Sizes("可変ｴﾙﾎﾞ_対角", {{"S3", 1, "560", ""}, {"S2", 1, "600", ""}, {"S2", 1, "740", no_shape}});
  EXPECT_EQ(Box_Text("S1"), "532");
  EXPECT_EQ(Box_Text("S3"), "560");
  EXPECT_EQ(Box_Text("S2"), "600");
  Expect_Developed();
}

// The height elbow proposes S2 again after S1 or a width, at 52 degrees (45 for ends of near one width),
// and S2's own test refuses a height whose outer edges fall below 0 at the angle it gives: W1 1087 beside
// W2 400 on S1 212 proposed 527, which its box refused typed back ("形状成立しません。…"). The test let
// through heights that left outer edges of a millimetre or two, above 0 but with no offset S3 that keeps
// them above 20 (W1 208, W2 389, S1 77, S2 380: the top and bottom plates did not close). The proposal is
// the nearest height above that holds the outer edges and leaves an S3 (worked from the rules of the
// three boxes: 563, 551 and 384), the test refuses a height that leaves none, and the inner radius, set
// beside the old bend, starts again from its default after a width.
TEST_F(CatalogueSizesDevelopTest, HeightElbowProposesAnS2ThatItsOwnTestTakes) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::string no_shape = "形状成立しません。S2値かS1値を修正して下さい！";
  const struct {
    const char* name;
    std::vector<Typed> typed;
    const char* s2;
    bool r1_back;  // the inner radius typed back too (a radius below the job's least is warned of)
  } cases[] = {
      {"wide end 1", {{"W1", 1, "1087", ""}}, "563", true},
      {"narrow end 1", {{"W1", 1, "96", ""}}, "551", false},
      {"outer edges of a millimetre",
       {{"W1", 1, "208", ""}, {"W2", 1, "389", ""}, {"S1", 1, "77", ""}, {"S2", 1, "380", no_shape.c_str()}},
       "384", false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("可変ｴﾙﾎﾞ_高さ", c.typed);
    EXPECT_EQ(Box_Text("S2"), c.s2);
    Type_Sizes({{"S2", 1, c.s2, ""}, {"S3", 1, Box_Text("S3").c_str(), ""}});
    if (c.r1_back) Type_Sizes({{"R1", 1, Box_Text("R1").c_str(), ""}});
    Expect_Developed();
  }
}

// The radius elbow tested a typed distance against the inner legs only: L1 400 beside L2 300 on W1 780,
// W2 478 leaves the outer leg C5 = (778 / cos 45° − 1180) / tan 45° about −80, which was let through and the
// angle then refused typed back. Its range keeps the outer legs too: from (20·tan θ + L2)·cos θ + 1 = 227
// to (L2 + W2) / cos θ − 20·tan θ − W1 = 300. A refused distance keeps the focus where the sharp inner
// corner it leaves puts end 2's height back to H1 (ends of two heights, L1 500): Enter in L1
// then takes it with L2 following, rather than in H2, which left the refused L1 and an empty L2.
TEST_F(CatalogueSizesDevelopTest, RadiusElbowHoldsItsDistancesToEveryLeg) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* name;
    std::vector<Typed> typed;
    const char* l2;
  } cases[] = {
      {"outer leg", {{"W2", 1, "478", ""}, {"W1", 1, "780", ""}, {"L1", 1, "400", "L1 入力エラー 227 ～ 300"}}, "400"},
      // The second item's ends have no joint before its completion, whatever the first was joined with:
      // every leg passes 20 (a joint's length and 5 only past that), at θ 45 and L2 300 from
      // (20·tan θ + L2)·cos θ + 1 = 227.3 to L2 / cos θ − 20·tan θ = 404.3.
      {"two heights",
       {{"H2", 1, "300", ""},
        {"L1", 1, "500", "L1 入力エラー 227 ～ 404\n内角の時 \r H1とH2ｻｲｽﾞ違いはできません\r\r上記条件の形状は展開できません。"}},
       "500"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("可変ｴﾙﾎﾞ_半径", c.typed);
    EXPECT_EQ(Box_Text("L1"), c.l2);
    EXPECT_EQ(Box_Text("L2"), c.l2);
    Type_Sizes({{"θ", 1, "45", ""}});
    Expect_Developed();
  }
  // L1 451 beside L2 245 on W1 400, W2 667 at 42°, no joint chosen yet (every leg past 20), is refused from
  // (20·tan θ + L2 + W2)·cos θ − W1 + 1 = 292.1 to L2 / cos θ − 20·tan θ = 311.7, and the L2 box emptied to
  // follow an L1 typed again. An L1 typed inside
  // that range (303), or the 300 it stood at, was refused beside an L2 following it, whose outer leg C6 =
  // L·tan 21° − (667 − 400 / cos 42°) / tan 42° is below 0 up to 433: it takes the L2 back.
  for (const char* back : {"303", "300"}) {
    SCOPED_TRACE(back);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("可変ｴﾙﾎﾞ_半径", {{"L1", 1, "300", ""},
                                   {"L2", 1, "245", ""},
                                   {"W2", 1, "667", ""},
                                   {"θ", 1, "42", ""}});
    // Typed over the refused 451 in the box the refusal keeps, without taking it first.
    Input_F_Entry& f = *Input_F_E;
    const int16_t l1 = Box_Of("L1", 1);
    host.said.clear();
    f.Size[l1].UserClick();
    f.Size[l1].Type("451\r");
    ASSERT_FALSE(host.said.empty());
    EXPECT_EQ(host.said.front().substr(host.said.front().find(": ") + 2), "L1 入力エラー 292 ～ 311");
    EXPECT_EQ(Box_Text("L2"), "");
    host.said.clear();
    f.Size[l1].Text = "";
    f.Size[l1].Type(std::string(back) + "\r");
    EXPECT_TRUE(host.said.empty()) << host.said.front();
    EXPECT_EQ(Box_Text("L2"), "245");
    Expect_Developed();
  }
}

// The wide-angle elbows' F3 follows an F2 above 50 and may never pass F2, but an F2 of 50 or less left it
// as it was: the proposed F2 150 and F3 150, then F2 36, left F3 150, refused when typed back. It now
// comes down to F2 as well, on both shapes.
TEST_F(CatalogueSizesDevelopTest, WideAngleElbowsKeepF3WithinASmallF2) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  int n = 0;
  for (const char* shape : {"広角ｴﾙﾎﾞ", "広角内角ｴﾙﾎﾞ"}) {
    SCOPED_TRACE(shape);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes(shape, {{"F2", 1, "150", ""}, {"F3", 1, "150", ""}, {"F2", 1, "36", ""}});
    EXPECT_EQ(Box_Text("F3"), "36");
    Type_Sizes({{"F3", 1, "36", ""}});
    Expect_Developed();
  }
  // An F3 within the short F2 stays as it was.
  Item_Number("SA", std::to_string(++n));
  Typed_Sizes("広角ｴﾙﾎﾞ", {{"F2", 1, "40", ""}, {"F3", 1, "20", ""}, {"F2", 1, "32", ""}});
  EXPECT_EQ(Box_Text("F3"), "20");
  Type_Sizes({{"F3", 1, "20", ""}});
  Expect_Developed();
}

// The centre-line elbow tests an angle typed against the centre lines that stand: beside ends as unlike as
// W1 496 and W2 304, C3 300 and C4 400 leave, at a bend θ, L1 = (C3 + C4/cos θ)/tan θ − W1/2,
// L2 = (C4 + C3/cos θ)/tan θ − W2/2 and the outer edge C5 = ((L2 + W2)/cos θ − L1 − W1)/tan θ, which is
// 8.7 at 17° and 28.6 at 18°, and below 0 at 6° (the inner edge C2 too, −526). Every edge holds above 20
// from 18° to 89° (at 89° C3/tan 44.5° = 305 still leaves the inner radius its 50 past W1/2). The small
// angle was taken and the centre lines set back to a default of that angle that stood no better (39), refused
// each time they were typed back; now the angle is refused with that band and the one before it put back.
TEST_F(CatalogueSizesDevelopTest, CentreLineElbowRefusesAnAngleItsCentreLinesDoNotBend) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const char* band = "θ 入力エラー 18 ～ 89";
  Item_Number("SA", "1");
  Typed_Sizes("可変ｴﾙﾎﾞ_芯", {{"C3", 1, "300", ""}, {"C4", 1, "400", ""}, {"W1", 1, "496", ""}, {"W2", 1, "304", ""}});
  ASSERT_EQ(Box_Text("W2"), "304") << Shown();
  for (const char* small : {"6", "17"}) {
    Type_Sizes({{"θ", 1, small, band}});
    EXPECT_EQ(Box_Text("θ"), "45");
    EXPECT_EQ(Box_Text("C3"), "300");
    EXPECT_EQ(Box_Text("C4"), "400");
  }
  Type_Sizes({{"θ", 1, "18", ""}, {"C3", 1, "300", ""}, {"W1", 1, "496", ""}, {"W2", 1, "304", ""}});
  EXPECT_EQ(Box_Text("θ"), "18");
  Expect_Developed();

  // C3 typed gives C4 = C3 + 100 beside a leg 1 wider by 150 or more; beside W1 2249, W2 1156 at 48° C3 618
  // and C4 718 leave the inner edge C2 = ((L1/cos θ) − L2)/tan θ at −275, C4 1113 typed leaves it 120: C3
  // typed back keeps that C4 instead of being refused beside the one it would give.
  Item_Number("SA", "2");
  Typed_Sizes("可変ｴﾙﾎﾞ_芯", {{"C3", 1, "618", ""}, {"C4", 1, "1113", ""}, {"θ", 1, "48", ""}, {"W1", 1, "1000", ""},
                           {"W2", 1, "1156", ""}, {"W1", 1, "2249", ""}, {"C3", 1, "618", ""}});
  EXPECT_EQ(Box_Text("C4"), "1113");
  Expect_Developed();
}

// Its top and bottom plates, dropping between ends of two heights, are divided along their sides only up
// to 9999 (inner) and 19998 (outer): centre lines of 12325 at a bend of 4° beside W1 427 and W2 1052 left
// an inner side near 22439 and the item was registered without its development once H2 dropped. The drop
// brings the centre lines down, refused with the longest that keeps the sides, and the item develops.
TEST_F(CatalogueSizesDevelopTest, CentreLineElbowKeepsADroppingPlateWithinItsRuns) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("可変ｴﾙﾎﾞ_芯", {{"C3", 1, "12325", ""}, {"W1", 1, "427", ""}, {"W2", 1, "1052", ""}, {"θ", 1, "4", ""}});
  ASSERT_EQ(Box_Text("C4"), "12325");
  Input_F_Entry& f = *Input_F_E;
  const int16_t h2 = Box_Of("H2", 1);
  host.said.clear();
  f.Size[h2].UserClick();
  f.Size[h2].Type("450\r");
  ASSERT_FALSE(host.said.empty()) << Shown();
  const std::string said = host.said.back().substr(host.said.back().find(": ") + 2);
  ASSERT_EQ(said, Box_Text("C3") + "以下入力して下さい。") << Shown();
  const double c3 = std::stod(Box_Text("C3")), c4 = std::stod(Box_Text("C4"));
  EXPECT_LT(c3, 12325);
  // Each edge pair along a side, less nothing for the joints, is within the run it is divided along.
  const double t = std::tan(4 * M_PI / 180), c = std::cos(4 * M_PI / 180);
  const double l1 = (c3 + c4 / c) / t - 427.0 / 2, l2 = (c4 + c3 / c) / t - 1052.0 / 2;
  const auto leg = [&](double own, double other) { return (other / c - own) / t; };
  EXPECT_LE(leg(l1, l2) + leg(l2, l1), 9999 + 1);
  EXPECT_LE(leg(l1 + 427, l2 + 1052) + leg(l2 + 1052, l1 + 427), 19998 + 1);
  host.said.clear();
  f.Size[Size_Index].Type("\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  Type_Sizes({{"C3", 1, Box_Text("C3").c_str(), ""}});
  Expect_Developed();
}

// A divided centre-line elbow is developed as two half bends, from end 1 to the mean width Wm and from it to
// end 2, each about the inner radius r = R1 with its inner parts r·tan(θ/4): the outer part of the first
// half at the joint is ((r + W1)/cos(θ/2) − (r + Wm))/tan(θ/2). Beside W1 326, W2 659 (Wm 492.5), C3 656
// and C4 985 at 45° the inner edges are 353.02 and 1083.98, R1 their largest radius 353.02/tan 22.5° =
// 852.26, and that part (1275.33 − 1344.76)/tan 22.5° = −167.6: the half runs backwards at its joint. Taken
// without its sign it passed, 2分割 was kept and the halves' plates missed by (−57, −86) mm; it is refused
// and the item develops whole. W1 400, W2 440 on the proposed C3 = C4 = 208 (R1 233.9, Wm 420) leave the
// outer parts 178.4 and 77.8 on the first half and 182.3 and 81.8 on the second, and both halves develop.
TEST_F(CatalogueSizesDevelopTest, DividedCentreLineElbowKeepsEachHalfsOuterEdgeAtItsJoint) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  struct Case {
    std::vector<Typed> sizes;
    bool refused;
  };
  const Case cases[] = {
      {{{"W1", 1, "326", ""}, {"H1", 1, "504", ""}, {"C3", 1, "656", ""}, {"C4", 1, "985", ""}, {"W2", 1, "659", ""},
        {"H2", 1, "410", ""}, {"R2", 1, "1577", ""}, {"F1", 1, "59", ""}, {"F2", 1, "297", ""}},
       true},
      {{{"W1", 1, "400", ""}, {"W2", 1, "440", ""}}, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("可変ｴﾙﾎﾞ_芯", c.sizes);
    Input_F_Entry& f = *Input_F_E;
    Piece_Completed();
    ASSERT_EQ(Figure_Ready, -1) << Shown();
    host.said.clear();
    f.CB_Bunkatu.UserSelect(std::string_view("2分割"));
    if (c.refused) {
      ASSERT_EQ(host.said, std::vector<std::string>{vb::App_Title() + ": このｻｲｽﾞでは分割展開できません！"}) << Shown();
      EXPECT_EQ(f.CB_Bunkatu.ListIndex, 0);
      EXPECT_EQ(Bunkatu_Su[0], 1);
    } else {
      EXPECT_TRUE(host.said.empty()) << host.said.front();
      EXPECT_EQ(Bunkatu_Su[0], 2);
    }
    // Developed in the parts it is divided into.
    Expect_Developed_As_It_Stands();
    EXPECT_EQ(Part_Count[0], c.refused ? 1 : 2);
  }
}

// A taper elbow's leg straights F1 and F2 run from the bend to the far ends, F1 to end 2 and F2 to end 1,
// and the development takes that end's joint straight out of them (on a new installation 50 for ﾊｾﾞ抜き, 30
// for ﾒｯﾂ, 20 for 差込S). F1 49 beside ﾊｾﾞ抜き at end 2 left the inner edge of its leg at -1, the bend's
// radius -1 with it, and the top and bottom plates missed their starts by (-16, 16): registered without
// their plasma area. So did F2 44 beside ﾊｾﾞ抜き at end 1 with the joints chosen after the sizes. F now
// keeps 1 past that straight, 51, refused and raised to it whether the size or the joint comes last, and
// the items develop.
TEST_F(CatalogueSizesDevelopTest, TaperElbowLegStraightsRunPastTheJointsStraights) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const auto completed = [&f] {
    Piece_Completed();
    ASSERT_EQ(Figure_Ready, -1) << Shown();
  };
  const auto joints = [&f](const char* end1, const char* end2) {
    f.CB_Kuti[0].UserSelect(std::string_view(end1));
    f.CB_Kuti[3].UserSelect(std::string_view(end2));
    EXPECT_EQ(f.CB_Kuti[0].Text.get(), end1);
    EXPECT_EQ(f.CB_Kuti[3].Text.get(), end2);
  };

  // The joints first (seed 71), then the sizes.
  Item_Number("ST", "1");
  Typed_Sizes("外ﾃｰﾊﾟｰｴﾙﾎﾞ", {});
  completed();
  joints("ﾒｯﾂ", "ﾊｾﾞ抜き");
  Type_Sizes({{"W1", 1, "119", ""}, {"H1", 1, "374", ""}, {"W2", 1, "597", ""},
              {"F1", 1, "49", "F1を51以上の入力をして下さい"}, {"F2", 1, "758", ""}, {"C1", 1, "39", ""},
              {"C2", 1, "100", ""}});
  EXPECT_EQ(Box_Text("F1"), "51");
  Expect_Developed_As_It_Stands();

  // The sizes first (seed 32), then the joints.
  Item_Number("ST", "2");
  Typed_Sizes("外ﾃｰﾊﾟｰｴﾙﾎﾞ", {{"W1", 1, "774", ""}, {"H1", 1, "600", ""}, {"W2", 1, "285", ""}, {"F1", 1, "1111", ""},
                             {"F2", 1, "44", ""}, {"C1", 1, "138", ""}, {"C2", 1, "167", ""}});
  completed();
  host.said.clear();
  joints("ﾊｾﾞ抜き", "差込S");
  EXPECT_NE(std::find(host.said.begin(), host.said.end(), vb::App_Title() + ": F2を51以上の入力をして下さい"),
            host.said.end())
      << Shown();
  EXPECT_EQ(Box_Text("F2"), "51");
  Expect_Developed_As_It_Stands();

  // The double taper's legs alike: F1 45 passes ﾒｯﾂ's 30 at end 2, F2 45 falls short of ﾊｾﾞ抜き's 50 at end 1.
  Item_Number("ST", "3");
  Typed_Sizes("両ﾃｰﾊﾟｰｴﾙﾎﾞ", {});
  completed();
  joints("ﾊｾﾞ抜き", "ﾒｯﾂ");
  Type_Sizes({{"F1", 1, "45", ""}, {"F2", 1, "45", "F2を51以上の入力をして下さい"}});
  EXPECT_EQ(Box_Text("F1"), "45");
  EXPECT_EQ(Box_Text("F2"), "51");
  Expect_Developed_As_It_Stands();
}

// A divided taper elbow is split on its bisector, each piece taking half of one outer taper: outer taper
// legs that differ cross the bisector off the middle. 両ﾃｰﾊﾟｰｴﾙﾎﾞ W1 = W2 614, F1 769, F2 731, S1 285, S2
// 323 (a taper at 45°), C1 281 and C2 130 in two pieces (seed 46) missed the top plate's start by
// (√((281/2)² + (130/2)²) − 130)/√2 = 44.47 each way: registered without its plasma area. The division is
// refused as it is for the outer taper elbow with a radius, and the item develops in one piece; with equal
// legs it divides.
TEST_F(CatalogueSizesDevelopTest, DividedTaperElbowsTakeEqualOuterTapers) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  struct Case {
    const char* shape;
    std::vector<Typed> sizes;
    bool refused;
  };
  const std::vector<Typed> both = {{"W1", 1, "614", ""}, {"H1", 1, "494", ""}, {"W2", 1, "614", ""},
                                   {"F1", 1, "769", ""}, {"F2", 1, "731", ""}, {"S1", 1, "285", ""},
                                   {"S2", 1, "323", ""}};
  std::vector<Typed> unequal = both, equal = both;
  unequal.insert(unequal.end(), {{"C1", 1, "281", ""}, {"C2", 1, "130", ""}});
  equal.insert(equal.end(), {{"C1", 1, "130", ""}, {"C2", 1, "130", ""}});
  const Case cases[] = {
      {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", unequal, true},
      {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", equal, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + std::to_string(n));
    Item_Number("SD", std::to_string(++n));
    Typed_Sizes(c.shape, c.sizes);
    Piece_Completed();
    ASSERT_EQ(Figure_Ready, -1) << Shown();
    host.said.clear();
    f.CB_Bunkatu.UserSelect(std::string_view("2分割"));
    if (c.refused) {
      EXPECT_NE(std::find(host.said.begin(), host.said.end(),
                          std::string("入力ｴﾗｰ: C1とC2のｻｲｽﾞ違いの時\r分割できません！")),
                host.said.end())
          << Shown();
      EXPECT_EQ(Bunkatu_Su[0], 1);
    } else {
      EXPECT_TRUE(host.said.empty()) << host.said.front();
      EXPECT_EQ(Bunkatu_Su[0], 2);
    }
    Expect_Developed_As_It_Stands();
    EXPECT_EQ(Part_Count[0], c.refused ? 1 : 2);
  }
}

// The sloped angle elbows' corner offsets must clear their ends' joint bases (on a new installation 50 for
// ﾊｾﾞ抜き, 30 for ﾒｯﾂ, 18 for TFD), the outer ones 20 as well. A joint chosen after the sizes, or a width
// typed beside it, left an offset inside its base: the radius there came out 0 beside a straight running
// past the corner and the top plate missed its start (by 7.46, −605.27 mm below). At θ 45 (cos θ = 0.7071,
// tan θ = 1):
// - 勾配角度ｴﾙﾎﾞ_R W1 323, W2 404, L1 156, L2 195: C2 = L1/cos θ − L2 = 25.62, inside ﾒｯﾂ's 30 at end 2.
//   Beside L1 156, C1 = L2/cos θ − L1 > 50 needs L2 > (50 + 156)·cos θ = 145.66 and C2 > 30 needs L2 <
//   156/cos θ − 30 = 190.62 (the outer offsets bound it less): L2 146 to 190, set to 190.
// - The same with its proposals and L1 = L2 = 60 (C1 = C2 = 60·(1/cos θ − 1) = 24.85, past TFD's 18): no
//   L2 beside L1 60 clears both bases (above 77.8 and below 54.85); both lengths go to the least x with
//   x·0.41421 > 50 + 0.41421, a radius of 1's tangent past the straight the joint lays from the offset (the
//   ends have none of their own): 122 (121 leaves C1 50.12, a radius of 0.29 past ﾊｾﾞ抜き's 50).
// - 勾配角度ｴﾙﾎﾞ_内 W1 180, W2 350 on the proposed C1 = C2 = 125: C6 = C2 + (W1/cos θ − W2) = 29.56, inside
//   ﾊｾﾞ抜き's 50; C2 is raised to the least whole that clears it, 146.
// - 勾配角度ｴﾙﾎﾞ_内 with ﾊｾﾞ抜き at both ends chosen first, W1 190 typed (C1 = C2 = 125 proposed again, L1 =
//   L2 = 301.78): C6 > 50 needs W1 > (301.78 + 350 + 50)·cos θ − 301.78 = 194.45 and C5 > 50 needs W1 <
//   651.78/cos θ − 50 − 301.78 = 569.99: the range is 195 to 569, W1 set to 195.
TEST_F(CatalogueSizesDevelopTest, SlopedAngleElbowsKeepTheirCornerOffsetsPastTheJointBases) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  struct Case {
    const char* shape;
    std::vector<Typed> before;  // typed before the joints are chosen
    const char *joint1, *joint2;
    std::vector<Typed> after;  // typed after them
    const char* refusal;       // said when the joints are chosen ("" for none)
    const char* box;           // the box the refusal set (the joint's choice leaves the focus on the
                               // quantity), and what it holds
    const char* value;
  };
  const Case cases[] = {
      {"勾配角度ｴﾙﾎﾞ_R",
       {{"W1", 1, "323", ""}, {"H1", 1, "44", ""}, {"W2", 1, "404", ""}, {"H2", 1, "504", ""}, {"L1", 1, "156", ""},
        {"L2", 1, "195", ""}, {"R1", 1, "148", ""}, {"R2", 1, "407", ""}, {"F1", 1, "273", ""}, {"F2", 1, "13", ""},
        {"UP", 1, "16", ""}},
       "ﾊｾﾞ抜き", "ﾒｯﾂ", {}, "内Rが取れません！L2を 146 ～ 190の範囲で入力して下さい！", "L2", "190"},
      {"勾配角度ｴﾙﾎﾞ_R", {{"L1", 1, "60", ""}}, "ﾊｾﾞ抜き", "ﾒｯﾂ", {}, "内Rが取れません！L1を 122以上入力して下さい！", "L1",
       "122"},
      {"勾配角度ｴﾙﾎﾞ_内", {{"W1", 1, "180", ""}, {"W2", 1, "350", ""}}, "ﾊｾﾞ抜き", "ﾊｾﾞ抜き", {}, "146以上入力して下さい。",
       "C2", "146"},
      {"勾配角度ｴﾙﾎﾞ_内", {}, "ﾊｾﾞ抜き", "ﾊｾﾞ抜き",
       {{"W1", 1, "190", "W1 を195 ～ 569の範囲で入力するか、\r角度を入力するか修正して下さい！"}}, "", "W1", "195"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + std::to_string(n));
    Item_Number("SA", std::to_string(++n));
    Input_F_Entry& f = *Input_F_E;
    const auto completed = [&f] {
      Piece_Completed();
      ASSERT_EQ(Figure_Ready, -1) << Shown();
    };
    // The ends set to TFD first, as a new item's are: the check reads the joints' margins that the last
    // item's joints left until the item is completed.
    Typed_Sizes(c.shape, {});
    completed();
    for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view(Word_TFD));
    Type_Sizes(c.before);
    completed();
    host.said.clear();
    f.CB_Kuti[0].UserSelect(std::string_view(c.joint1));
    f.CB_Kuti[3].UserSelect(std::string_view(c.joint2));
    if (*c.refusal == '\0') {
      EXPECT_TRUE(host.said.empty()) << host.said.front();
    } else {
      EXPECT_EQ(host.said, std::vector<std::string>{std::string("入力ｴﾗｰ: ") + c.refusal}) << Shown();
    }
    Type_Sizes(c.after);
    EXPECT_EQ(Box_Text(c.box), c.value);
    EXPECT_EQ(f.CB_Kuti[0].Text.get(), c.joint1);
    EXPECT_EQ(f.CB_Kuti[3].Text.get(), c.joint2);
    Expect_Developed_As_It_Stands();
  }
}

// 勾配角度ｴﾙﾎﾞ_R takes its inner radius from the legs, as the largest whose tangents fit both inner corner
// offsets; below 1 that is no radius, and the top plate cannot be developed with it. On a new item (joint
// bases 0 until it is completed) at θ 45 with L1 72 (L2 follows it): L2 51 gives C1 = 51/cos θ − 72 =
// 0.125 and C2 = 72/cos θ − 51 = 50.82, a limit of 0.125/tan 22.5° = 0.30, which was taken as R1 and the
// item registered without its plates. A radius of 1 needs both offsets past tan 22.5° = 0.414: L2 above
// (0.414 + 72)·cos θ = 51.21 and below 72/cos θ − 0.414 = 101.41 (the outer offsets bound it less), 52 to
// 101; L2 52 gives C1 1.54 and R1 1.54/0.414 = 3.72.
TEST_F(CatalogueSizesDevelopTest, SlopedAngleElbowTakesNoInnerRadiusBelowOneFromItsLegs) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* l2;
    const char* refusal;
    const char* shown_l2;
    double r1;
  } cases[] = {
      {"51", "内Rが取れません！L2を 52 ～ 101の範囲で入力して下さい！", "72", 72},
      {"52", "", "52", (52 / std::cos(M_PI / 4) - 72) / std::tan(M_PI / 8)},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.l2);
    Item_Number("SR", std::to_string(++n));
    Typed_Sizes("勾配角度ｴﾙﾎﾞ_R", {{"L1", 1, "72", ""}, {"L2", 1, c.l2, c.refusal}});
    EXPECT_EQ(Box_Text("L2"), c.shown_l2);
    EXPECT_NEAR(vb::Val(Box_Text("R1")), c.r1, 1e-9);
    Expect_Developed();
  }
}

// ﾄﾞﾚﾝR直 takes an R3 of 0 (its box has only an upper bound): the bend is then a sharp corner from the
// outer wall into the straight tangent. The development laid an arc of radius 0 there, which has no
// centre to turn about, and refused the item (「ﾄﾞﾚﾝR直はこの寸法では展開できません。」, seed 637). The
// corner is laid sharp, with and without the straight C1 above it and the straight above end 1; a radius
// below 0 is refused.
TEST_F(CatalogueSizesDevelopTest, DrainWithRisingArcOfRadiusZeroDevelopsASharpCorner) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* c1;
    const char* c2;
  } cases[] = {{"250", "300"}, {"0", "300"}, {"100", "200"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("C1 ") + c.c1 + " C2 " + c.c2);
    Item_Number("DR", std::to_string(++n));
    Typed_Sizes("ﾄﾞﾚﾝR直", {{"C1", 1, c.c1, ""}, {"C2", 1, c.c2, ""}, {"R3", 1, "0", ""}});
    EXPECT_EQ(Box_Text("R3"), "0");
    Expect_Developed();
  }
  // Below 0 the bend turns back against the wall and the side plate cannot close: refused, the R3 held
  // put back.
  Item_Number("DR", std::to_string(++n));
  Typed_Sizes("ﾄﾞﾚﾝR直", {{"R3", 1, "120", ""}, {"R3", 1, "-10", "ﾏｲﾅｽ入力できません。！"}});
  EXPECT_EQ(Box_Text("R3"), "120");
  Expect_Developed();
}

// A radius of 0 is a sharp corner or is refused, and one below 0 is refused or taken as sharp: every
// radius box of the drain and sloped shapes, typed 0 or -10 over the proposals, leaves an item that
// develops. ﾄﾞﾚﾝR直 took an R3 of -10, and its side plate, bent back against the wall, missed its start
// by (1.85, 7.46): the item was registered without its plasma area.
TEST_F(CatalogueSizesDevelopTest, DrainAndSlopedShapesDevelopEveryRadiusTypedZeroOrBelow) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  int n = 0, typed = 0;
  for (const Shape_Family& family : MRX6_Catalogue()) {
    if (std::string_view(family.stem) != "drain_slope") continue;
    for (const Family_Shape& shape : family.shapes) {
      if (shape.check == nullptr) continue;
      for (const char* typed_radius : {"0", "-10"})
      for (int16_t box = 0; box <= 25; ++box) {
        Shape_Name = shape.name;
        Silent_Check = -1;
        Shape_Reselect();
        Silent_Check = 0;
        Sizes_Typed({});
        const std::string caption = f.LabelN[box].Caption.get();
        if (!f.Size[box].Visible || caption.size() < 2 || caption[0] != 'R' || caption[1] < '0' || caption[1] > '9')
          continue;
        SCOPED_TRACE(std::string(shape.name) + " " + caption + " " + typed_radius);
        Item_Number("RZ", std::to_string(++n));
        host.said.clear();
        f.Size[box].UserClick();
        f.Size[box].Type(std::string(typed_radius) + "\r");
        // A refusal leaves the focus in its box, and Enter there takes what it leaves.
        if (!host.said.empty()) f.Size[Size_Index].Type("\r");
        ++typed;
        Expect_Developed();
      }
    }
  }
  EXPECT_GT(typed, 0);
}

// The sloped drain shapes with 内FG at end 1 (its straight 15 on a new installation) and 切放 at end 2
// (none), chosen on the completed item as the shop chooses them:
// - 勾配_ｴﾙﾎﾞ F1 98, F2 99 takes R1 = 98, the shorter leg typed; but the leg F2 turns on ends at 内FG,
//   whose straight leaves it 99 - 15 = 84, and the radius ran 14 past it ("接合1側の内側の直線が -14").
// - 勾配_S管_R with its top level at end 1 (天平: the top offset 0, the bottom falling the whole 224
//   between H1 291 and H2 515) beside the wall UP 60 raises: the top leans across, and cut as a level
//   plate it missed its start by (-0.02, -0.75).
TEST_F(CatalogueSizesDevelopTest, SlopedDrainShapesDevelopBesideJointsOfUnequalStraights) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const auto completed = [&f] {
    Piece_Completed();
    ASSERT_EQ(Figure_Ready, -1) << Shown();
  };
  const auto joints = [&f] {
    f.CB_Kuti[0].UserSelect(std::string_view("内FG"));
    f.CB_Kuti[3].UserSelect(std::string_view("切放"));
    EXPECT_EQ(f.CB_Kuti[0].Text.get(), "内FG");
    EXPECT_EQ(f.CB_Kuti[3].Text.get(), "切放");
  };
  Item_Number("SD", "1");
  Typed_Sizes("勾配_ｴﾙﾎﾞ", {{"W1", 1, "956", ""}, {"H1", 1, "423", ""}, {"W2", 1, "646", ""}, {"H2", 1, "341", ""},
                            {"F1", 1, "98", ""}, {"F2", 1, "99", ""}});
  EXPECT_EQ(Box_Text("R1"), "98");
  EXPECT_EQ(Box_Text("R2"), "744");
  completed();
  joints();
  Expect_Developed_As_It_Stands();

  Item_Number("SD", "2");
  Typed_Sizes("勾配_S管_R", {{"W1", 1, "429", ""}, {"H1", 1, "291", ""}, {"F1", 1, "82", ""}, {"W2", 1, "78", ""},
                              {"H2", 1, "515", ""}, {"L1", 1, "813", ""}, {"S1", 1, "298", ""}, {"S2", 1, "0", ""},
                              {"R1", 1, "652", ""}, {"R3", 1, "201", ""}, {"UP", 1, "60", ""}});
  completed();
  joints();
  f.CBox_Tenchi[0].UserSelect(std::string_view(Word_Top_Even));
  EXPECT_EQ(Tenchi_Top[0], 0);
  EXPECT_EQ(Tenchi_Bottom[0], -224);
  Expect_Developed_As_It_Stands();
}

// The sloped elbows with their joints, seams and top/bottom settings chosen on the completed item:
// - 勾配_ｴﾙﾎﾞ whose top plate leans across by UP without rising (end 1 中央, end 2 天合せ): R1 = F1 less
//   end 2's straight (ﾒｯﾂ, 30) runs the inner arc into end 2's edge, which the fitted arc meets out of
//   square; its uncut seam stopped short of the edge's line and the top plate missed its start by
//   (-0.59, 0.13).
// - 勾配ｴﾙﾎﾞ立 of a narrow end 1 beside a wide end 2, the outer radius a hair past half of end 2's width
//   (298 beside 592, 462 beside 908): the top plate's outer edge was split at the very end of its arc,
//   and the sliver of arc left beside the long straight laid it some 19 mm long, the plate 16 mm open.
TEST_F(CatalogueSizesDevelopTest, SlopedElbowsCloseTheirFoldedPlatesOnTheirOptions) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const struct {
    const char* name;
    const char* shape;
    std::vector<Typed> typed;
    const char* joint1;
    const char* joint2;
    int16_t seam, inner_seam;
    const std::string* tenchi1;
    const char* amount1;
    const std::string* tenchi2;
    const char* amount2;
  } cases[] = {
      {"seed 18",
       "勾配_ｴﾙﾎﾞ",
       {{"W1", 1, "202", ""}, {"H1", 1, "389", ""}, {"W2", 1, "197", ""}, {"H2", 1, "568", ""}, {"F1", 1, "309", ""},
        {"F2", 1, "425", ""}, {"R1", 1, "309", ""}, {"R2", 1, "506", ""}, {"UP", 1, "70", ""}},
       "差込W", "ﾒｯﾂ", 1, 1, &Word_Tenchi_Middle, nullptr, &Word_Top_Even, nullptr},
      {"seed 32",
       "勾配ｴﾙﾎﾞ立",
       {{"W1", 1, "78", ""}, {"H1", 1, "415", ""}, {"W2", 1, "592", ""}, {"H2", 1, "422", ""}, {"F1", 1, "487", ""},
        {"F2", 1, "518", ""}, {"R1", 1, "220", ""}, {"R2", 1, "298", ""}, {"UP", 1, "52", ""}},
       "外曲げ", "外曲げ", 0, 1, &Word_Top_Up, "0", &Word_Top_Down, "40"},
      {"seed 37",
       "勾配ｴﾙﾎﾞ立",
       {{"W1", 1, "72", ""}, {"H1", 1, "497", ""}, {"W2", 1, "908", ""}, {"H2", 1, "293", ""}, {"F1", 1, "445", ""},
        {"F2", 1, "432", ""}, {"R1", 1, "432", ""}, {"R2", 1, "462", ""}, {"UP", 1, "8", ""}},
       "ﾒｯﾂ", "KDFG", 1, 0, &Word_Top_Even, nullptr, &Word_Tenchi_Middle, nullptr},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number("SE", std::to_string(++n));
    Typed_Sizes(c.shape, c.typed);
    Piece_Completed();
    ASSERT_EQ(Figure_Ready, -1) << Shown();
    f.CB_Kuti[0].UserSelect(std::string_view(c.joint1));
    f.CB_Kuti[3].UserSelect(std::string_view(c.joint2));
    f.CB_Haze.UserSelect(c.seam);
    f.CB_Haze2.UserSelect(c.inner_seam);
    const std::pair<const std::string*, const char*> settings[] = {{c.tenchi1, c.amount1}, {c.tenchi2, c.amount2}};
    for (int16_t end = 0; end < 2; ++end) {
      f.CBox_Tenchi[end].UserSelect(std::string_view(*settings[end].first));
      if (settings[end].second == nullptr) continue;
      f.TB_Tenchi[end].UserClick();
      f.TB_Tenchi[end].Text = "";
      f.TB_Tenchi[end].Type(std::string(settings[end].second) + "\r");
    }
    for (const Typed& t : c.typed) EXPECT_EQ(Box_Text(t.symbol), t.size) << t.symbol;
    Expect_Developed_As_It_Stands();
  }
}

// The angle hopper proposes L2 at L1 + 50, a rise its W2 must span: beside a W2 of 29 (W1 180, H1 100) the
// rise was refused and the same L2 put back, refused again each time it was typed back. The proposal
// beside a W2 shorter than the rise is a level top, L2 = L1 (450 for ends up to 1200 wide), and the L2
// typed back stands.
TEST_F(CatalogueSizesDevelopTest, AngleHopperProposesARiseItsW2Spans) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("角度ﾎｯﾊﾟｰ", {{"W1", 1, "180", ""}, {"H1", 1, "100", ""}, {"L2", 1, "500", ""}, {"W2", 1, "29", ""}});
  EXPECT_EQ(Box_Text("L1"), "450");
  EXPECT_EQ(Box_Text("L2"), "450");
  Type_Sizes({{"L2", 1, "450", ""}, {"W2", 1, "29", ""}});
  Expect_Developed();
  // A W2 that spans the rise keeps the proposal L1 + 50.
  Item_Number("SA", "2");
  Typed_Sizes("角度ﾎｯﾊﾟｰ", {{"W1", 1, "180", ""}, {"W2", 1, "50", ""}});
  EXPECT_EQ(Box_Text("L2"), "500");
  Expect_Developed();
}

// The sloped S pipe drops its straights where a size typed leaves a bend of 0. W1 783 across F1 497 over
// L1 500 leaves end 1 no radius and bends no wall, and is refused: the straight S2 18 it dropped was left
// at 0, where W1 300, which stood beside it, takes radii of 90 over the whole run 500 that bend no wall
// (those of 81 over the run of 482 the straight leaves do). The straight comes back with the width the
// refusal gives. F1 536 on W1 300, W2 388 over L1 513 with S1 121 leaves end 2 (F2 448 over the run 392)
// no radius: its straights dropped, the radii proposed over the short run stood, and W1 300 typed back
// proposed them over the whole run 513 and was refused, with W2 brought to 80 (whose plate then did not
// close). The pass that drops the straights proposes the radii again over the run they leave.
TEST_F(CatalogueSizesDevelopTest, SlopedSPipeKeepsTheStraightsARefusedWidthDropped) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("勾配_S管_R", {{"W1", 1, "300", ""}, {"W2", 1, "300", ""}, {"F1", 1, "497", ""},
                              {"L1", 1, "500", ""}, {"S2", 1, "18", ""}});
  Input_F_Entry& f = *Input_F_E;
  const int16_t w1 = Box_Of("W1", 1);
  host.said.clear();
  f.Size[w1].UserClick();
  f.Size[w1].Text = "";
  f.Size[w1].Type("783\r");
  ASSERT_FALSE(host.said.empty());
  EXPECT_NE(host.said.back().find("曲げが取れません！"), std::string::npos) << host.said.back();
  EXPECT_EQ(Box_Text("S2"), "18");
  host.said.clear();
  f.Size[w1].Text = "";
  f.Size[w1].Type("300\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  EXPECT_EQ(Box_Text("S2"), "18");
  Expect_Developed();

  Item_Number("SA", "2");
  Typed_Sizes("勾配_S管_R", {{"W1", 1, "300", ""}, {"W2", 1, "388", ""}, {"L1", 1, "513", ""},
                              {"S1", 1, "121", ""}});
  const int16_t f1 = Box_Of("F1", 1);
  host.said.clear();
  f.Size[f1].UserClick();
  f.Size[f1].Text = "";
  f.Size[f1].Type("536\r");
  host.said.clear();
  f.Size[f1].Type("\r");
  f.Size[w1].UserClick();
  f.Size[w1].Text = "";
  f.Size[w1].Type("300\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  Expect_Developed();
}


// S管_2分割 W1 1055, F1 568 with S1 171 and W2 1520 forms over L1 1371.5 (the run 1200.5 beside the
// straight). L1 817 typed leaves the inner tangents below 50 and is refused, the length going to the
// shape's least, 1500 (W1 and W2 at least 1500 and wider than the offset 568): the straight was dropped
// with it, and over the whole run 1371.5 no longer formed the pipe, so the length that stood was refused
// when typed back ("L1を1353以下"). Beside the run 1329 the straight leaves at 1500 the pipe forms, and the
// straight stays.
TEST_F(CatalogueSizesDevelopTest, SplitSPipeKeepsItsStraightBesideTheLengthARefusalPutsBack) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("S管_2分割", {{"W1", 1, "1055", "1371.5以上の入力して下さい"}, {"F1", 1, "568", ""},
                              {"S1", 1, "171", ""}, {"W2", 1, "1520", ""},
                              {"L1", 1, "817", "形状成立しません！L1を長くして下さい。"}});
  EXPECT_EQ(Box_Text("L1"), "1500");
  EXPECT_EQ(Box_Text("S1"), "171");
  Type_Sizes({{"L1", 1, "1371.5", ""}});
  EXPECT_EQ(Box_Text("S1"), "171");
  Expect_Developed();
}


// S管_2分割 W1 981, W2 1743, F1 841 forms over lengths from the offset's least up to 1240 only (beyond, the
// outer walls lose their tangents), with S1 22 and S2 132 over a run as long. A length short of its least
// (F1 + 50 = 891) went to the widths' proposal 1500 and was refused in turn at 1240, the notice telling
// 1500 at least; one leaving the inner walls no room beside the straights went to 1500 too, its
// straights dropped, so that the 1372 that had stood with them was refused when typed back. The short
// length now goes to the least that forms, which its notice names (one less is refused), and the
// length too short beside its straights to the shortest that forms with them.
TEST_F(CatalogueSizesDevelopTest, SplitSPipeLengthRefusalsWriteALengthThatForms) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::vector<Typed> ends = {{"F1", 1, "841", "1041以上の入力して下さい"}, {"W1", 1, "981", "1422以上の入力して下さい"},
                                   {"W2", 1, "1743", "形状成立しません！L1を1240以下にして下さい。"}};
  Item_Number("SA", "1");
  Typed_Sizes("S管_2分割", ends);
  Type_Sizes({{"L1", 1, "1240", ""}, {"L1", 1, "1241", "形状成立しません！L1を1240以下にして下さい。"}});
  host.said.clear();
  Input_F_E->Size[Box_Of("L1", 1)].UserClick();
  Input_F_E->Size[Box_Of("L1", 1)].Type("373\r");
  EXPECT_EQ(host.said.size(), 1u) << Shown();
  const std::string said = host.said.front().substr(host.said.front().find(": ") + 2);
  const std::string least = Box_Text("L1");
  EXPECT_EQ(said, least + "以上の入力して下さい");
  EXPECT_GE(vb::Val(least), 891);
  EXPECT_LE(vb::Val(least), 1240);
  Type_Sizes({{"L1", 1, least.c_str(), ""},
              {"L1", 1, std::to_string(static_cast<long>(vb::Val(least)) - 1).c_str(), "形状成立しません！L1を長くして下さい。"},
              {"L1", 1, least.c_str(), ""}});
  Expect_Developed();

  Item_Number("SA", "2");
  Typed_Sizes("S管_2分割", ends);
  Type_Sizes({{"L1", 1, "1240", ""}, {"S2", 1, "132", "形状成立しません！L1を長くして下さい。"}, {"S1", 1, "22", "形状成立しません！L1を長くして下さい。"},
              {"L1", 1, "1372", ""},
              {"L1", 1, "1223", "形状成立しません！L1を長くして下さい。"}});
  EXPECT_GT(vb::Val(Box_Text("L1")), 1223);
  EXPECT_LE(vb::Val(Box_Text("L1")), 1394);
  EXPECT_EQ(Box_Text("S1"), "22");
  EXPECT_EQ(Box_Text("S2"), "132");
  Type_Sizes({{"L1", 1, "1372", ""}});
  Expect_Developed();
}

// S管_2分割 W1 1469, W2 396, F1 184 with S2 60 forms over L1 up to 1468 with the joint at the ends' mean,
// 932. A joint of 1404 typed over the length standing leaves the inner walls no room; the length it was
// moved to (1552) stood only until L1 was typed back, which brings the joint back to the mean, and was
// then refused as too long. Where the length it would move to forms no pipe beside the mean, the joint
// typed is refused and the mean put back; the length stands.
TEST_F(CatalogueSizesDevelopTest, SplitSPipeJointTypedPastTheLengthIsPutBack) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("S管_2分割", {{"F1", 1, "184", ""}, {"W2", 1, "396", ""}, {"S2", 1, "60", ""},
                              {"L1", 1, "1400", ""}, {"W1", 1, "1469", ""},
                              {"W3", 1, "1404", "形状成立しません！W3を修正して下さい。"}});
  EXPECT_EQ(Box_Text("W3"), "932");
  EXPECT_EQ(Box_Text("L1"), "1400");
  Type_Sizes({{"L1", 1, "1400", ""}, {"L1", 1, "1469", "形状成立しません！L1を1468以下にして下さい。"}});
  Expect_Developed();
}

// ﾎｯﾊﾟｰR W1 400, W2 700: side 1 takes what side 2's offset leaves of the widening of 300, so F2 292 left F1
// 8, which its own box refuses below 10 (typed back, it was refused and the offsets shared again). F2 is
// refused with the most that leaves side 1 its 10, 290, and the widening shared evenly; 290 is taken.
TEST_F(CatalogueSizesDevelopTest, HopperRSecondOffsetLeavesTheFirstItsTen) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾎｯﾊﾟｰR", {{"F2", 1, "292", "290以下を入力して下さい！"}});
  EXPECT_EQ(Box_Text("F1"), "150");
  EXPECT_EQ(Box_Text("F2"), "150");
  Type_Sizes({{"F2", 1, "290", ""}});
  EXPECT_EQ(Box_Text("F1"), "10");
  Type_Sizes({{"F1", 1, "10", ""}});
  Expect_Developed();
}

// 可変ｴﾙﾎﾞ_芯 holds C3 to what leaves the inner radius 50: C3 / tan(θ / 2) at least W1 / 2 + 50. W1 882
// typed at 75° beside C3 208 (208 / tan 37.5° = 271, short of 491) was taken, C3 refused with its box put
// back as it stood, and so refused again when typed back. The box now takes the least that holds,
// 491 · tan 37.5° = 376.76, whole 377, which Enter takes.
TEST_F(CatalogueSizesDevelopTest, VariableElbowCentreLineRefusedShortTakesItsLeast) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("可変ｴﾙﾎﾞ_芯", {{"C4", 1, "493", ""}, {"θ", 1, "75", ""}, {"F1", 1, "280", ""},
                              {"W1", 1, "882", "内Rが取れません。C3を長く入力して下さい！"}});
  EXPECT_EQ(Box_Text("W1"), "882");
  EXPECT_EQ(Box_Text("C3"), "377");
  Type_Sizes({{"C3", 1, "376", "内Rが取れません。C3を長く入力して下さい！"}});
  EXPECT_EQ(Box_Text("C3"), "377");
  Expect_Developed();
}

// The diagonal elbow of W1 604, W2 1089 with S1 761 and S3 909 lays end 2's outer corner at (506.6, 754.8)
// from end 1's outer corner; S2 702 then lays its inner corner at (620.6, -328.3), behind end 1's face:
// the leg distances come out negative (L1 -18, L2 -330) and the inner edge C1 = (L2 - L1 cos θ) / sin θ
// = -330 at θ 84°. The legs were taken from a formula that loses the sign of a negative distance (C1 13,
// above the 内共板 joint's), the shape let through, and its plates missed their start by (51.69, 335.92).
// No end 2 makes an elbow beside that S1 and S3 (wherever end 2's line meets end 1's, C1 stays below 0):
// each is refused as the shape is, the diagonals that stood put back, and S2 702 beside them develops.
TEST_F(CatalogueSizesDevelopTest, DiagonalElbowWithEnd2BehindEnd1sFaceIsRefused) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  Typed_Sizes("可変ｴﾙﾎﾞ_対角", {});
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1) << Shown();
  for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view("内共板"));
  const std::string no_shape = "形状が成立しません！S2かS3を修正して下さい。";
  const std::string past_90 = "90°を超えます。1083以上入力して下さい！\n" + no_shape;
  Type_Sizes({{"W1", 1, "604", ""}, {"H1", 1, "124", ""}, {"W2", 1, "1089", past_90.c_str()}, {"H2", 1, "129", ""}});
  const std::string s1 = Box_Text("S1"), s3 = Box_Text("S3");
  Type_Sizes({{"S1", 1, "761", no_shape.c_str()}, {"S3", 1, "909", no_shape.c_str()}});
  EXPECT_EQ(Box_Text("S1"), s1);
  EXPECT_EQ(Box_Text("S3"), s3);
  Type_Sizes({{"S2", 1, "702", ""}, {"R1", 1, "14", "Ｒ値14です！"}, {"F1", 1, "109", ""}, {"F2", 1, "129", ""}});
  Expect_Developed_As_It_Stands();
}

// ﾊﾘﾏｷ_分割 whose second S is right-angled (F2 1034 beside L3 641) sets straight 1 (C7) from straight 4 (C5)
// typed, the leg between them the S's width: (H2 + H3) / 2 = (78 + 75) / 2 = 76.5 left C7 641 − 101 − 76.5
// = 463.5, past the 641 − 101 − 80 = 460 C7's own box holds it to (a leg of 80), and C7 was refused when
// typed back. The leg is laid at 80 at least: C7 460, which its box takes.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapStraightTypedLeavesItsPartnerALegOfEighty) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_分割", {{"H1", 1, "261", ""}, {"H2", 1, "78", ""}, {"H3", 1, "75", ""}, {"F1", 1, "549", ""},
                            {"F2", 1, "1034", ""}, {"L1", 1, "707", ""}, {"L2", 1, "642", ""}, {"L3", 1, "641", ""},
                            {"C5", 1, "101", ""}});
  EXPECT_EQ(Box_Text("C7"), "460");
  Type_Sizes({{"C7", 1, "461", "C7が大きすぎます。C7は460以下で入力して下さい。"}, {"C7", 1, "460", ""}});
  Expect_Developed();
}

// The divided beam wrap's end elbow takes each joint's straight off the leg beside it, the division
// joint's off the straight that meets it and the end's off straight 1, and lays the end bend on what they
// leave. A radius whose tangent does not fit there was shrunk to it: the plate was not the radius shown,
// and a split S whose arcs meet at the division joint (straight 2 is the arc's tangent, 18.03 beside
// ﾐﾐ付共板's 18) or whose straight 1 is a hair past its joint's (51.15 beside ﾊｾﾞ抜き's 50) had its
// arc shrunk under its seam's allowance (R 0.09, 1.24), and the plate missed its start (-1.32, 4.39;
// 0.51, -0.02). The check holds each end bend to the radius its legs lay, and one too short for a radius
// of 50 takes the corner without arc (1). Beside a corner without arc whose leg the division joint's
// straight takes whole (an 18 straight laid at 11.42°, open by 17.64, 3.57) the inner straight there
// holds the joint's and 1 more, as the outer ones do. Sizes as the option sweep drew them (seeds 179,
// 190 and 230), typed in the order of the boxes, each refused one taken as its refusal leaves it; the
// joints chosen before the sizes or after them. A split S narrowing from a tall end leaves its outer
// straight 1 short of the end's joint straight while the inner one holds it (seed 238: outer 29.78 beside
// ﾊｾﾞ抜き's 50, chosen after the sizes): the elbow's outer leg fell below 0 and the item was registered
// undeveloped; the S is refused as one whose straight 1 does not hold its joint, its offset box given the
// nearest offset with which it does.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapEndBendTakesTheRadiusItsLegsLayBesideTheJoints) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const struct {
    const char* seed;
    bool joints_first;
    std::vector<std::pair<const char*, const char*>> sizes;
    const char* joints[4];
    const char* refusal;  // said on the joints' choice, "" for an item that develops
  } cases[] = {
      {"179", true, {{"H1", "200"}, {"H2", "260"}, {"H3", "273"}, {"F1", "96"}, {"F2", "735"}, {"L1", "197"},
                     {"L2", "560"}, {"L3", "1500"}, {"C5", "128"}, {"R4", "112"}, {"W1", "779"}},
       {"内共板", "ﾐﾐ付共板", "ﾐﾐ付共板", "FG"}, ""},
      {"190", false, {{"H1", "476"}, {"H2", "254"}, {"H3", "240"}, {"F1", "315"}, {"F2", "1114"}, {"L1", "467"},
                      {"L2", "718"}, {"L3", "1271"}, {"C5", "512"}, {"R3", "437"}, {"R4", "437"}, {"W1", "586"}},
       {"ﾊｾﾞ抜き", "内共板", "共板", "共板"}, ""},
      {"230", true, {{"H1", "375"}, {"H2", "323"}, {"H3", "143"}, {"F1", "127"}, {"F2", "997"}, {"L1", "297"},
                     {"L2", "236"}, {"L3", "648"}, {"C5", "207.5"}, {"R4", "1"}, {"W1", "583"}},
       {"切放", "差込S", "ﾐﾐ付共板", "共板"}, ""},
      {"238", false, {{"H1", "480"}, {"H2", "370"}, {"H3", "367"}, {"F1", "47"}, {"F2", "109"}, {"L1", "624"},
                      {"L2", "777"}, {"L3", "795"}, {"S2", "121"}, {"R1", "453"}, {"R3", "438"}, {"W1", "542"}},
       {"ﾊｾﾞ抜き", "共板FG", "ﾐﾐ付共板", "FG"}, "形状成立しません！　L1かF1を修正して下さい"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("seed ") + c.seed);
    Item_Number("SA", std::to_string(++n));
    const auto joints = [&] {
      Piece_Completed();
      for (int16_t end = 0; end < 4; ++end) f.CB_Kuti[static_cast<int16_t>(3 * end)].UserSelect(std::string_view(c.joints[end]));
    };
    Typed_Sizes("ﾊﾘﾏｷ_分割", {});
    if (c.joints_first) joints();
    for (const auto& [symbol, size] : c.sizes) {
      const int16_t i = Box_Of(symbol, 1);
      ASSERT_GE(i, 0) << symbol;
      host.said.clear();
      f.Size[i].UserClick();
      f.Size[i].Type(std::string(size) + "\r");
      if (!host.said.empty() && Size_Index <= 25) f.Size[Size_Index].Type("\r");
    }
    host.said.clear();
    if (!c.joints_first || Figure_Ready != -1) joints();
    if (*c.refusal != '\0') {
      // Refused on the joints' choice, the item keeps the offset it was refused on: the refusal gives the
      // offset box the nearest offset with which the S holds its joint, and the item registered as the
      // boxes then stand is stored with it and develops.
      EXPECT_NE(std::find(host.said.begin(), host.said.end(), std::string("入力ｴﾗｰ: ") + c.refusal), host.said.end())
          << Shown();
      EXPECT_NE(Box_Text("F1"), "47");
      const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
      host.undeveloped.clear();
      f.CB_Out.UserClick();
      EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before + 1);
      EXPECT_TRUE(host.undeveloped.empty());
      continue;
    }
    for (int16_t end = 0; end < 4; ++end) EXPECT_EQ(f.CB_Kuti[static_cast<int16_t>(3 * end)].Text.get(), c.joints[end]);
    Expect_Developed_As_It_Stands();
  }
}

// At a right-angled end bend the end elbow's leg at the end is C1 less the joint's straight (ﾊｾﾞ抜き: 50 on
// a new installation): C1 150 lays R1 100 and no more. R1 101 was taken (with a millimetre to spare) and
// laid as 100, and beside C1 51 an R1 of 50 was laid as 1. 101 is refused with the 100 the legs lay, which
// the end elbow then lays whole; C1 51 leaves the bend the corner without arc.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapRightAngledEndBendLaysTheRadiusEntered) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const struct {
    const char *C1, *R1, *refusal, *kept;
    double laid;
  } cases[] = {{"150", "101", "Rは100以下で入力して下さい", "100", 100},
               {"150", "100", "", "100", 100},
               {"51", "50", "Rは0か1を入力して下さい", "1", 0}};  // 1 at a right angle: the sharp corner
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("C1 ") + c.C1 + ", R1 " + c.R1);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("ﾊﾘﾏｷ_分割", {{"H1", 1, "207", ""}, {"H2", 1, "314", ""}, {"H3", 1, "288", ""}, {"F1", 1, "750", ""},
                              {"L1", 1, "600", ""}});
    ASSERT_EQ(Box_Text("θ"), "90");
    // The second S is an angle elbow, which leaves the end elbow's radius as the elbow laid it.
    ASSERT_NE(f.Size[Box_Of("θ", 2)].Text.get(), "90");
    Piece_Completed();
    f.CB_Kuti[0].UserSelect(std::string_view("ﾊｾﾞ抜き"));
    ASSERT_EQ(f.CB_Kuti[0].Text.get(), "ﾊｾﾞ抜き");
    Type_Sizes({{"C1", 1, c.C1, ""}, {"R1", 1, c.R1, c.refusal}});
    EXPECT_EQ(Box_Text("R1"), c.kept);
    Expect_Developed_As_It_Stands();
    EXPECT_EQ(Erubo_Ri, c.laid);
  }
}


// A middle run raised to 710 beside ends of 562 and 354 leaves the second S no shape on L3 520 (its leg
// 532 wide, with 内FG's 65 at end 2), nor on the 520 its default rule gives for F2 400; nor does any offset
// on that length. The check sent the focus to F2 as it stood, and Enter on that 400 was refused by the
// same message. The S is given the length nearest 520 with which it forms a shape (582), and the middle
// run the nearest height at which both S's keep theirs and their division joints hold, which Enter takes.
// Sizes as the option sweep drew them (joints chosen first).
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapWithoutShapeOnItsDefaultLengthPutsBackASizeThatHasOne) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Divided_Wrap_Joined({"切放", "内FG", "FG", "ﾐﾐ付共板"});
  f.CB_Kuti[4].UserSelect(std::string_view("L-65"));
  Type_Sizes({{"L1", 1, "618.2", ""}, {"L2", 1, "300", ""}, {"L3", 1, "520", ""}, {"H1", 1, "562", ""},
              {"H2", 1, "354", ""}, {"F1", 1, "222", ""}, {"F2", 1, "400", ""}});
  const int16_t h3 = Box_Of("H3", 1);
  host.said.clear();
  f.Size[h3].UserClick();
  f.Size[h3].Type("710\r");
  ASSERT_EQ(host.said.size(), 2u) << Shown();
  EXPECT_EQ(host.said[0], "入力ｴﾗｰ: 形状成立しません！　L3かF2を修正して下さい");
  EXPECT_EQ(Box_Text("L3"), "582");
  // On 582 the S has its shape below a middle run of 598 at most, where its division joint holds: the
  // middle run's refusal comes last and gives the box the height it is to take.
  EXPECT_EQ(host.said[1], "入力ｴﾗｰ: 分割継手の外側の直線が取れません。H3は50～598で入力して下さい。");
  ASSERT_EQ(Size_Index, h3);
  EXPECT_EQ(Box_Text("H3"), "598");
  host.said.clear();
  f.Size[h3].Type("\r");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  EXPECT_EQ(Box_Text("L3"), "582");
  Expect_Developed();
}

// A right-angled first S (F1 499 past L1 200) lays its leg 200 wide ((H1 + H3) / 2) across the whole
// free length: straight 1 comes out 0. Beside a 切放 end 1 (no allowance, no straight) that was taken as a
// shape, and the C1 box then refused the 0 it showed (「C1が小さすぎます。C1を1以上で入力して下さい。」).
// A right-angled S's straight 1 holds the joint's straight and 1 more, as its box does: the S is refused
// and given a size with which it has one, which Enter takes.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapRightAngledSWithoutEndStraightIsRefused) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Divided_Wrap_Joined({"切放", "共板", "共板", "共板"});
  Type_Sizes({{"F1", 1, "499", ""}, {"L1", 1, "200", "形状成立しません！　L1かF1を修正して下さい"}});
  EXPECT_NE(Box_Text("C1"), "0");
  Expect_Developed();
}

// A split S whose radius works out below 50 proposes 1 in the radius boxes (the largest radius), while
// the S keeps the radius it worked out (49.276 for the first S of H1 534, H3 550, F1 381, L1 582; R2 may
// be 50 with its 1 to spare). R2 3,
// refused as below 50, put that radius back, and Enter on it was refused by the same message; the box is
// given back the 1 it proposed, which Enter takes. Sizes as the option sweep drew them.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapRadiusRefusedBelowFiftyPutsBackWhatItsBoxTakes) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_分割", {{"L1", 1, "582", ""}, {"L2", 1, "345", ""}, {"L3", 1, "677", ""}, {"F1", 1, "381", ""},
                            {"F2", 1, "734", ""}, {"H1", 1, "534", ""}, {"H2", 1, "581", ""}, {"H3", 1, "550", ""}});
  ASSERT_EQ(Box_Text("R2"), "1");
  Type_Sizes({{"R2", 1, "3", "Rは50以上を入力して下さい"}});
  EXPECT_EQ(Box_Text("R2"), "1");
  Expect_Developed();
}

// A right-angled S whose straight 4 is typed long sets its straight 1 to what it leaves with the S's width
// for the leg: C5 1174 on the second S's free length of 1517 (L3, no S2) leaves C7 1517 - 1174 - 292 = 51,
// ﾊｾﾞ抜き's 50 and 1 more. C7 typed past the 1517 - 1174 - 80 = 263 its box holds it to is refused and puts
// back those 51: it put back the S's own split of the free length (612.5), which with C5 1174 passed the free
// length, and the U piece was laid with a leg below 0 wide (its outer radius below 0, registered
// undeveloped). C5 1175 left C7 the joint's 50 alone, which the end bend has no leg beyond: refused with the
// 1174 that leaves it 51. Sizes as the option sweep drew them (seed 442), the joints chosen first.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapRefusedStraightPutsBackWhatItsPartnerLeaves) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const std::array<const char*, 4> joints = {"差込S", "ﾊｾﾞ抜き", "共板", "ﾐﾐ付共板"};
  Divided_Wrap_Joined(joints);
  Type_Sizes({{"H1", 1, "151", ""}, {"H2", 1, "397", ""}, {"H3", 1, "187", ""}, {"F1", 1, "493", ""},
              {"F2", 1, "535", ""}, {"L1", 1, "725", ""}, {"L2", 1, "222", ""}, {"L3", 1, "1517", ""},
              {"C1", 1, "186", ""}, {"R1", 1, "62", ""}});
  ASSERT_EQ(f.Size[Box_Of("θ", 2)].Text.get(), "90");
  Type_Sizes({{"C5", 1, "1175", "C5が大きすぎます。C5は1174以下で入力して下さい。"}, {"C5", 1, "1174", ""}});
  EXPECT_EQ(Box_Text("C7"), "51");
  Type_Sizes({{"C7", 1, "612.5", "C7が大きすぎます。C7は263以下で入力して下さい。"}});
  EXPECT_EQ(Box_Text("C5"), "1174");
  EXPECT_EQ(Box_Text("C7"), "51");
  Type_Sizes({{"R3", 1, "78", ""}, {"W1", 1, "672", ""}});
  for (int16_t end = 0; end < 4; ++end) EXPECT_EQ(f.CB_Kuti[static_cast<int16_t>(3 * end)].Text.get(), joints[end]);
  Expect_Developed_As_It_Stands();
}

// ﾊﾘﾏｷ_R whose right-angled side 2 splits its whole run between its straights (L3 325 = C3 158 + C4 167)
// leaves its corners no room for an arc: the radii beside its riser come out 0 (R3, R4 0 and both outer
// radii min(0, H) + 0), and the corners are sharp. The plates laid those corners as arcs of radius 0 and
// the item was registered without its plasma area (seed 390, draw 17).
TEST_F(CatalogueSizesDevelopTest, RadiusBeamWrapLaysSharpOuterCornersOfARightAngledSide) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_R", {{"H1", 1, "128", ""}, {"H2", 1, "337", ""}, {"H3", 1, "105", ""}, {"F1", 1, "278", ""},
                         {"F2", 1, "150", ""}, {"L1", 1, "778", ""}, {"L2", 1, "532", ""}, {"L3", 1, "325", ""},
                         {"S1", 1, "252", ""}, {"R2", 1, "252", ""}, {"R1", 1, "254", ""}, {"C3", 1, "158", ""},
                         {"C4", 1, "167", ""}, {"R3", 1, "0", ""}, {"R4", 1, "0", ""}, {"W1", 1, "1037", ""}});
  Piece_Completed();
  f.CB_Kuti[0].UserSelect(std::string_view("ﾄﾞﾝ付共板"));
  f.CB_Kuti[3].UserSelect(std::string_view("内共板"));
  EXPECT_EQ(Shown(), "H1 128, H2 337, H3 105, F1 278, F2 150, L1 778, L2 532, L3 325, S1 252, θ 0, R2 252, R1 254, "
                     "θ 90, C3 158, C4 167, R3 0, R4 0, W1 1037, ");
  Expect_Developed_As_It_Stands();
}

// ﾊﾘﾏｷ_R whose side 1 stands at 90° with its end straight C1 50 and R1 50, the joint ﾊｾﾞ抜き chosen after
// the sizes: its straight of 50 takes C1 whole, and the end bend has no straight to turn on, so it is laid
// sharp (the radius the development lays is the least of the radius, the straight left, 0, and the half
// offset). The wrap plate cut and angled that corner by the R1 50 asked for, as a rounded one: its last
// edge kept its seam allowance to the end-1 corner, the plate was 8 mm open there and the item was
// registered without its plasma area (seed 1264, draw 9). The check now makes R1 0 there as well.
TEST_F(CatalogueSizesDevelopTest, RadiusBeamWrapEndBendBesideAStraightTheJointTakesWhole) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_R", {{"H1", 1, "129", ""}, {"H2", 1, "200", ""}, {"H3", 1, "111", ""}, {"F1", 1, "388", ""},
                         {"F2", 1, "335", ""}, {"L1", 1, "206", "C1の値が大きすぎます。"}, {"L2", 1, "423", ""},
                         {"L3", 1, "816", ""}, {"S2", 1, "296", ""}, {"C1", 1, "50", ""}, {"C2", 1, "45", ""}, {"R2", 1, "0", ""},
                         {"R1", 1, "50", ""}, {"R3", 1, "209", ""}, {"R4", 1, "74", ""}, {"W1", 1, "1059", ""}});
  Piece_Completed();
  f.CB_Kuti[0].UserSelect(std::string_view("ﾊｾﾞ抜き"));
  f.CB_Kuti[3].UserSelect(std::string_view("内曲げ"));
  f.CB_Haze.UserSelect(1);
  EXPECT_EQ(Shown(), "H1 129, H2 200, H3 111, F1 388, F2 335, L1 206, L2 423, L3 816, S2 296, θ 90, C1 50, C2 45, "
                     "R2 0, R1 0, θ 0, R3 209, R4 74, W1 1059, ");
  Expect_Developed_As_It_Stands();
}

// ﾊﾘﾏｷ_R whose side 1 is an S bent sharp at end 1 (R1 0, S1 32 within ﾊｾﾞ抜き's 50) and whose side 2 stands
// at 90° bent sharp at both bends (R3, R4 0) with its end straight C4 77 past KD共板's 18: the second side
// plate takes its bend beside end 2 (G13 from it), and its end 2 is cut as its connection edge's corners
// are, by C4 against the joint's straight: none. It was given the base cut there while the connection edge
// took none, the plate was left open and the item was registered without its plasma area (seed 1546,
// draw 3); the mirrored sides (side 1 at 90°) already went by C1.
TEST_F(CatalogueSizesDevelopTest, RadiusBeamWrapSidePlateEndCutBesideARightAngledSideGoesByItsStraight) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_R", {{"H1", 1, "130", ""}, {"H2", 1, "200", ""}, {"H3", 1, "200", ""}, {"F1", 1, "415", ""},
                         {"F2", 1, "287", ""}, {"L1", 1, "466", ""}, {"L2", 1, "100", ""}, {"L3", 1, "262", ""},
                         {"S1", 1, "32", ""}, {"R2", 1, "122", ""}, {"R1", 1, "0", ""}, {"C3", 1, "36", ""},
                         {"C4", 1, "77", ""}, {"R3", 1, "0", ""}, {"R4", 1, "0", ""}, {"W1", 1, "1418", ""}});
  Piece_Completed();
  f.CB_Kuti[0].UserSelect(std::string_view("ﾊｾﾞ抜き"));
  f.CB_Kuti[3].UserSelect(std::string_view("KD共板"));
  f.CB_Haze.UserSelect(1);
  EXPECT_EQ(Shown(), "H1 130, H2 200, H3 200, F1 415, F2 287, L1 466, L2 100, L3 262, S1 32, θ 0, R2 122, R1 0, "
                     "θ 90, C3 36, C4 77, R3 0, R4 0, W1 1418, ");
  Expect_Developed_As_It_Stands();
}

// ﾊﾘﾏｷ_R whose side 1 stands at 90° with its end straight C1 50 and R1 50 typed before the joints: the
// end bend turns on what the joint's straight leaves of C1, so the completion's joint (a straight of 18)
// leaves 32, below the radius boxes' least of 50, and ﾊｾﾞ抜き chosen after it (a straight of 50) nothing.
// The completion's run makes R1 0 (silently, as a silent run corrects), and the joint finds it so. The box
// said R1 50 while the plates laid the bend on 32, then sharp. Side 1 (Run 206 =
// C1 50 + the riser 111 + C2 45, the ends 388 − 111 = 277 apart) has its outer corners on radii
// min(111, H) + 0 = 111 and both inner bends sharp: beyond the joint's 50 the top line turns the quarter
// of 111 at once and drops 517 − 111 − 111 = 295 to the sharp R2, where side plate 1 folds (55.5π + 295);
// the bottom line bends sharp at R1 right where the joint's straight ends, so side plate 2 starts there
// with the square cut and needs no fold. Every contour comes back to its start.
TEST_F(CatalogueSizesDevelopTest, RadiusBeamWrapShowsTheEndBendItLaysBesideAStraightTheJointTakesWhole) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_R", {{"H1", 1, "129", ""}, {"H2", 1, "200", ""}, {"H3", 1, "111", ""}, {"F1", 1, "388", ""},
                         {"F2", 1, "335", ""}, {"L1", 1, "206", "C1の値が大きすぎます。"}, {"L2", 1, "423", ""},
                         {"L3", 1, "816", ""}, {"S2", 1, "296", ""}, {"C1", 1, "50", ""}, {"C2", 1, "45", ""},
                         {"R2", 1, "0", ""}, {"R1", 1, "50", ""}, {"R3", 1, "209", ""}, {"R4", 1, "74", ""},
                         {"W1", 1, "1059", ""}});
  Piece_Completed();
  EXPECT_EQ(Box_Text("R1"), "0");
  host.said.clear();
  f.CB_Kuti[0].UserSelect(std::string_view("ﾊｾﾞ抜き"));
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  f.CB_Kuti[3].UserSelect(std::string_view("内曲げ"));
  f.CB_Haze.UserSelect(1);
  EXPECT_EQ(Box_Text("R1"), "0");
  EXPECT_EQ(Shown(), "H1 129, H2 200, H3 111, F1 388, F2 335, L1 206, L2 423, L3 816, S2 296, θ 90, C1 50, C2 45, "
                     "R2 0, R1 0, θ 0, R3 209, R4 74, W1 1059, ");
  Expect_Developed_As_It_Stands();
  EXPECT_NEAR(Hari_Edge[1][1][1].dy, 295 + 55.5 * PI, 0.01);
  EXPECT_EQ(Hari_Edge[1][1][1].Cut_E, Tuma_Cut_V);
  EXPECT_NEAR(Hari_Edge[1][2][2].dy, -(295 + 55.5 * PI), 0.01);
  EXPECT_EQ(Hari_Edge[2][1][1].Cut_S, Tuma_Cut_Square);
  EXPECT_EQ(Hari_Edge[2][1][2].dy, 0);
  const int last = static_cast<int>(Item_Zahyou_Last[1]);
  int contours = 0;
  for (int i = 2; i < last; ++i) {
    if (Item_Zahyou(1, i) != Op::Piece_Start || Item_Zahyou(1, i + 1) != Op::Start_Point) continue;
    double x = 0, y = 0;
    int j = i + 4;
    for (; j <= last && Item_Zahyou(1, j) != Op::Piece_End;) {
      const int kind = static_cast<int>(Item_Zahyou(1, j)) % 256;
      x += Item_Zahyou(1, j + 1), y += Item_Zahyou(1, j + 2);
      j += kind == 2 || kind == 3 ? 5 : 3;
    }
    ++contours;
    EXPECT_LT(std::hypot(x, y), 0.01) << "contour " << contours;
    i = j;
  }
  EXPECT_GE(contours, 3);
}

// ﾊﾘﾏｷ_R with a side at 90° whose end straight is 150 and its end bend's radius 150 typed before any joint
// (the least of the straight and half the offset beyond the middle height, (500 − 111) / 2 = 194.5): the
// bend turns on what the joint's straight leaves of the end straight, so the completion's joint (a straight
// of 18) leaves 132 and ﾊｾﾞ抜き chosen after it (50) leaves 100. The plates laid the bend on 100 while the
// box, the item and its report kept 150. Each joint's run now brings the radius to what is left, with the
// message a radius typed there gets. Side plate 1 seams the side's outer line: beyond the joint it turns
// the end corner on the middle height and the radius, 111 + 100 = 211, and drops the rest of its
// 500 + 129 to the sharp opposite corner, which turns on 111 alone: 629 − 211 − 111 = 307. Side 1 and,
// mirrored, side 2.
TEST_F(CatalogueSizesDevelopTest, RadiusBeamWrapEndBendTypedBeforeAJointIsBroughtToWhatItsStraightLeaves) {
  struct Case {
    const char* radius;
    int sym;
    int16_t joint_box, plate;
    std::vector<testing::Typed_Size> sizes;
  };
  const Case cases[] = {
      {"R1", Sym::R1, 0, 1,
       {{"H1", 1, "129", ""}, {"H2", 1, "200", ""}, {"H3", 1, "111", ""}, {"F1", 1, "500", ""},
        {"F2", 1, "335", ""}, {"L1", 1, "306", ""}, {"L2", 1, "423", ""}, {"L3", 1, "816", ""},
        {"S2", 1, "296", ""}, {"C1", 1, "150", ""}, {"C2", 1, "45", ""}, {"R2", 1, "0", ""},
        {"R1", 1, "150", ""}, {"R3", 1, "209", ""}, {"R4", 1, "74", ""}, {"W1", 1, "1059", ""}}},
      {"R4", Sym::R4, 3, 2,
       {{"H1", 1, "200", ""}, {"H2", 1, "129", ""}, {"H3", 1, "111", ""}, {"F1", 1, "335", ""},
        {"F2", 1, "500", ""}, {"L1", 1, "816", ""}, {"L2", 1, "423", ""}, {"L3", 1, "306", ""},
        {"S1", 1, "296", ""}, {"R2", 1, "209", ""}, {"R1", 1, "74", ""}, {"C3", 1, "45", ""},
        {"C4", 1, "150", ""}, {"R3", 1, "0", ""}, {"R4", 1, "150", ""}, {"W1", 1, "1059", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    vb::ScopedDialogHost guard(host);
    Start_F->CB_KakuInput.UserClick();
    Input_F_Entry& f = *Input_F_E;
    Item_Number("SA", std::to_string(c.plate));
    Typed_Sizes("ﾊﾘﾏｷ_R", c.sizes);
    ASSERT_EQ(Box_Text(c.radius), "150");
    host.said.clear();
    Piece_Completed();
    EXPECT_EQ(host.said, std::vector<std::string>{"入力ｴﾗｰ: " + std::string(c.radius) + "は132以下で入力して下さい"});
    EXPECT_EQ(Box_Text(c.radius), "132");
    host.said.clear();
    f.CB_Kuti[c.joint_box].UserSelect(std::string_view("ﾊｾﾞ抜き"));
    EXPECT_EQ(host.said, std::vector<std::string>{"入力ｴﾗｰ: " + std::string(c.radius) + "は100以下で入力して下さい"});
    f.CB_Kuti[static_cast<int16_t>(3 - c.joint_box)].UserSelect(std::string_view("内曲げ"));
    f.CB_Haze.UserSelect(1);
    EXPECT_EQ(Box_Text(c.radius), "100");
    EXPECT_EQ(Input_F->Sizes()[c.sym], 100);
    Expect_Developed_As_It_Stands();
    // Side plate 1 is laid from end 1, side plate 2's mirror from end 2: the edge beside the ﾊｾﾞ抜き end.
    const auto& edge = c.plate == 1 ? Hari_Edge[1][1][1] : Hari_Edge[1][1][2];
    EXPECT_NEAR(std::abs(edge.dy), 307 + 105.5 * PI, 0.01);
  }
}

// S管_R_中直 without straights, level (H1 = H2 585), its side A turned at a square corner (R3 0) beside
// side B's arc R1 16: laid level, an arc pairs with a square corner. End 2's top/bottom setting, chosen
// after the sizes, lays the plates by its offsets: 地上り, 地下り, 天上り and 天下り with an amount of 20
// shift both edges by 20 and the pipe drops, and a dropping plate has an outline only when both bends are
// square or both are arcs. The check took a drop from the heights alone; the item was registered with
// its plates undeveloped (「内角のS管_R_中直はR3がないため展開できません。」, a random sweep). The drop a
// setting gives now takes R1 to 0 as a drop of the heights does, with its message; the settings that
// leave equal heights level keep R1.
TEST_F(CatalogueSizesDevelopTest, SPipeWithAMiddleStraightDroppedByItsTopBottomSettingTurnsBothBendsAlike) {
  const struct {
    const char* setting;
    bool drops;
  } settings[] = {{"地上り", true}, {"地下り", true}, {"天上り", true}, {"天下り", true},
                  {"上下芯", false}, {"天平", false}};
  int n = 0;
  for (const auto& c : settings) {
    SCOPED_TRACE(c.setting);
    vb::ScopedDialogHost guard(host);
    Start_F->CB_KakuInput.UserClick();
    Input_F_Entry& f = *Input_F_E;
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("S管_R_中直", {{"W1", 1, "210", ""}, {"H1", 1, "585", ""}, {"F1", 1, "373", ""}, {"W2", 1, "439", ""},
                               {"H2", 1, "585", ""}, {"L1", 1, "473", ""}, {"S1", 1, "0", ""}, {"S2", 1, "0", ""},
                               {"R1", 1, "16", ""}, {"R3", 1, "0", ""}});
    Piece_Completed();
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Kuti[0].UserSelect(std::string_view("内共板"));
    f.CB_Kuti[3].UserSelect(std::string_view("差込S"));
    host.said.clear();
    ASSERT_TRUE(f.F_Tenchi[1].Visible);
    f.CBox_Tenchi[1].UserSelect(std::string_view(c.setting));
    if (f.TB_Tenchi[1].Visible) {
      f.TB_Tenchi[1].UserClick();
      f.TB_Tenchi[1].Text = "";
      f.TB_Tenchi[1].Type("20\r");
    }
    EXPECT_EQ(host.said, c.drops ? std::vector<std::string>{"入力ｴﾗｰ: 落ち付でR3=0の時、R1=0 になります。！"}
                                 : std::vector<std::string>{});
    EXPECT_EQ(Box_Text("R1"), c.drops ? "0" : "16");
    EXPECT_EQ(Box_Text("R3"), "0");
    Expect_Developed_As_It_Stands();
  }
}

// 勾配角度ｴﾙﾎﾞ_R at θ 45 (tan 22.5° = 0.41421) with short legs, L1 90 and L2 99, and end 1's own straight F1
// 13: ﾊｾﾞ抜き chosen after the sizes lays its straight of 50 from the inner corner offset C1 = 99/cos 45° − 90
// = 50.007, and the development shrinks the inner radius to the 0.007 left: 0.017, as a radius none, and the
// top plate was open by 2.34, 5.64 mm (a random sweep). The inner offset needs a radius of 1's tangent past
// the joint, C1 > 50.414: L2 > (50.414 + 90)·cos 45° = 99.29; C2 = 90/cos 45° − L2 past the base of 18 of
// 切放 (F2 43 is past it, so nothing more) bounds it below 109.28, the outer offsets less: L2 is refused to
// 100 to 109 and set to 100, which develops (C1 51.42, a radius of 3.4 laid).
TEST_F(CatalogueSizesDevelopTest, SlopedAngleElbowKeepsARadiusPastTheStraightItsJointLaysFromTheOffset) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  Typed_Sizes("勾配角度ｴﾙﾎﾞ_R", {{"W1", 1, "348", ""}, {"H1", 1, "103", ""}, {"W2", 1, "363", ""}, {"H2", 1, "419", ""},
                                 {"θ", 1, "45", ""}, {"L1", 1, "90", ""}, {"L2", 1, "99", ""}, {"R1", 1, "243", ""},
                                 {"R2", 1, "671", ""}, {"F1", 1, "13", ""}, {"F2", 1, "43", ""}, {"UP", 1, "55", ""}});
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1);
  host.said.clear();
  f.CB_Kuti[0].UserSelect(std::string_view("ﾊｾﾞ抜き"));
  f.CB_Kuti[3].UserSelect(std::string_view("切放"));
  EXPECT_EQ(host.said, std::vector<std::string>{"入力ｴﾗｰ: 内Rが取れません！L2を 100 ～ 109の範囲で入力して下さい！"});
  EXPECT_EQ(Box_Text("L2"), "100");
  Expect_Developed_As_It_Stands();
}

// 角度ﾎｯﾊﾟｰ whose end 2 stands upright along H2: L1 = L2 268 leave W2 level, and L3 539 = L2 + H2 271
// makes H2 span its whole height, which the check takes (it spans no more than its side). The sketch took
// the slope of that side from the safe arctangent of its rise over no run, 0, so corner 4 stood at L1
// where it lies at L1 + L3 − L2 = 539, and the plates were laid from it: the first plate missed its start
// by 35.63, 184.02 mm (a random sweep, with 外曲げ, 内共板, 三井). With either straight 0, or falling by H2
// (L1 = L2 400, L3 129), the same; each now develops, every contour closed.
TEST_F(CatalogueSizesDevelopTest, AngleHopperWithItsTopUprightAlongH2Develops) {
  const struct {
    const char *L1, *L2, *L3, *S1, *S2;
  } cases[] = {{"268", "268", "539", "124", "109"}, {"268", "268", "539", "0", "109"},
               {"268", "268", "539", "124", "0"},   {"400", "400", "129", "124", "109"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.L3) + " " + c.S1 + " " + c.S2);
    vb::ScopedDialogHost guard(host);
    Start_F->CB_KakuInput.UserClick();
    Input_F_Entry& f = *Input_F_E;
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("角度ﾎｯﾊﾟｰ", {{"W1", 1, "139", ""}, {"H1", 1, "294", ""}, {"W2", 1, "44", ""}, {"H2", 1, "271", ""},
                              {"L1", 1, c.L1, ""}, {"L2", 1, c.L2, ""}, {"F1", 1, "116", ""}, {"S1", 1, c.S1, ""},
                              {"S2", 1, c.S2, ""}, {"L3", 1, c.L3, ""}, {"C2", 1, "166", ""}});
    Piece_Completed();
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Kuti[0].UserSelect(std::string_view("外曲げ"));
    f.CB_Kuti[3].UserSelect(std::string_view("内共板"));
    f.CB_Haze.UserSelect(std::string_view("三井"));
    EXPECT_EQ(Box_Text("L3"), c.L3);
    EXPECT_EQ(Input_F->Sizes()[Sym::L4], vb::Val(c.L1) + vb::Val(c.L3) - vb::Val(c.L2));
    Expect_Developed_As_It_Stands();
  }
}

// 角度ﾎｯﾊﾟｰ's bottom straight S1 typed at the height where a side ends (L1 96 or L2 268) leaves nothing to
// develop: it is told 「展開出来ません！　S1を変更して下さい」 and put 100 below L1. Beside an L1 under 100 that
// was −4, shown in a box the figure then hid, and the item was registered without its plasma area
// (「角度ﾎｯﾊﾟｰのS1が -4 で0より小さいため展開できません。…」, a random sweep). It goes no lower than no straight at
// all, 0, and the item develops.
TEST_F(CatalogueSizesDevelopTest, AngleHopperStraightAtASidesHeightIsPutBackNoLowerThanNone) {
  int n = 0;
  for (const char* s1 : {"96", "268"}) {
    SCOPED_TRACE(s1);
    vb::ScopedDialogHost guard(host);
    Start_F->CB_KakuInput.UserClick();
    Input_F_Entry& f = *Input_F_E;
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("角度ﾎｯﾊﾟｰ", {{"W1", 1, "1320", ""}, {"H1", 1, "115", ""}, {"W2", 1, "1476", ""}, {"H2", 1, "198", ""},
                              {"L1", 1, "96", ""}, {"L2", 1, "268", ""}, {"F1", 1, "206", ""},
                              {"S1", 1, s1, "展開出来ません！　S1を変更して下さい"}, {"S2", 1, "156", ""}, {"L3", 1, "346", ""},
                              {"C2", 1, "91", ""}});
    EXPECT_EQ(Box_Text("S1"), "0");
    EXPECT_TRUE(f.Size[Box_Of("S1", 1)].Visible);
    Piece_Completed();
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Kuti[0].UserSelect(std::string_view("差込S"));
    f.CB_Kuti[3].UserSelect(std::string_view("共板FG"));
    EXPECT_EQ(Input_F->Sizes()[Sym::S1], 0);
    Expect_Developed_As_It_Stands();
  }
}

// The T pipe raises a side shorter than a joint chosen after it needs (message 47), and its back side's
// offset is the difference the raised sides leave: F4 = (F1 + W1) - (F2 + W2). Sizes taken beside the
// new installation's 共板 ends (F2 30, their least), then the ends made KDFG, KDFG and ﾄﾞﾝ付FG (an L-25
// flange: F2 at least 25 + 12 = 37): F2 was raised after the offset was worked out from 30, F4 stood at
// (340 + 625) - (30 + 807) = 128 against the 121 the raised F2 leaves, and the top plate missed its start by
// the 7 between them. Registered, it develops with the back side the ends leave.
TEST_F(CatalogueSizesDevelopTest, TeePipeSideRaisedForAJointChosenAfterItMovesTheBackSideWithIt) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("T管両R", {{"W1", 1, "625", ""}, {"H1", 1, "228", ""}, {"W2", 1, "807", ""}, {"W3", 1, "329", ""},
                         {"L1", 1, "222", ""}, {"L2", 1, "350", ""}, {"F1", 1, "340", ""}, {"F2", 1, "30", ""},
                         {"R1", 1, "212", ""}, {"R2", 1, "0", ""}, {"S1", 1, "223", ""}, {"S2", 1, "254", ""}});
  Input_F_Entry& f = *Input_F_E;
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1);
  host.said.clear();
  f.CB_Kuti[0].UserSelect(std::string_view(Word_KD_FG));
  f.CB_Kuti[3].UserSelect(std::string_view(Word_KD_FG));
  f.CB_Kuti[6].UserSelect(std::string_view(Word_Don_FG));
  EXPECT_NE(std::find(host.said.begin(), host.said.end(),
                      "入力エラー: F2を37以上にしてください。もう一度入力してください。"),
            host.said.end())
      << Shown();
  EXPECT_EQ(Box_Text("F2"), "37");
  EXPECT_EQ(Input_F->Sizes()[Sym::F4], (340 + 625) - (37 + 807));
  EXPECT_EQ(Input_F->Sizes()[Sym::F3], 0);
  Expect_Developed();
}

// S管_内角 places the corner of its bend beside end 1 at S1 plus the tangent of the proposed radius, and the
// development lays side A's arc after end 1's joint straight. S1 11 beside a ﾊｾﾞ抜き end (its straight 50)
// put the corner inside that straight (C1 = 11 + 207 · tan(0.20°) = 11.73: the offset F2 = 100 + 207 -
// 300 = 7 turns the bend by 0.40°), and R2 273, below the check's largest, was laid from the straight's end
// through the point its own arc ends at, an arc of radius some 102,000 whose circle takes in end 2's
// point: no tangent, and the item was registered without its plasma area (「S管_内角の角がRの内側に入り、
// 接線の直部が取れません。」, the option sweep's seed 992). The corner now stands past the joint's straight.
TEST_F(CatalogueSizesDevelopTest, InnerCornerSPipeDevelopsBesideAJointStraightLongerThanItsOwn) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  Typed_Sizes("S管_内角", {{"W1", 1, "207", ""}, {"F1", 1, "100", ""}, {"W2", 1, "300", ""},
                          {"L1", 1, "1072", ""}, {"S1", 1, "11", ""}, {"S2", 1, "29", ""}, {"R2", 1, "273", ""},
                          {"R4", 1, "243", ""}});
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Kuti[0].UserSelect(std::string_view("ﾊｾﾞ抜き"));
  f.CB_Kuti[3].UserSelect(std::string_view(Word_In_FG));
  Expect_Developed_As_It_Stands();
}

// The same corner beside every joint the form offers at either end: W1 = W2 300 and F1 10 give F2 10, each
// bend turns by 0.55° and its corner stood at 11 + 300 · tan(0.275°) = 12.44, inside the straight of every
// joint with one (FG 15, 共板 18, ﾒｯﾂ 30, ﾊｾﾞ抜き 50...). Side A's R2 273 was then laid as an arc of 717
// beside 共板 at end 1 or 63 beside FG, side B's R4 243 as 861 beside 共板 at end 2, and beside ﾊｾﾞ抜き
// there the item did not develop. End 1's joints weigh on side A (R2), end 2's on side B (R4).
TEST_F(CatalogueSizesDevelopTest, InnerCornerSPipeDevelopsBesideEveryJointAtEitherEnd) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  int n = 0;
  for (const int16_t end : {1, 2}) {
    for (int16_t joint = 0;; ++joint) {
      Item_Number("SJ", std::to_string(++n));
      Typed_Sizes("S管_内角", {{"W1", 1, "300", ""}, {"F1", 1, "10", ""}, {"W2", 1, "300", ""}, {"L1", 1, "1072", ""},
                              {"S1", 1, "11", ""}, {"S2", 1, "11", ""}, {"R2", 1, "273", ""}, {"R4", 1, "243", ""}});
      Piece_Completed();
      ASSERT_EQ(Figure_Ready, -1) << Shown();
      vb::ComboBox& box = f.CB_Kuti[static_cast<int16_t>(3 * (end - 1))];
      if (joint >= box.ListCount()) break;
      SCOPED_TRACE("end " + std::to_string(end) + " " + box.List(joint));
      box.UserSelect(joint);
      Expect_Developed_As_It_Stands();
      // Each outer wall is bent to the radius typed and leaves its arc along the tangent to its corner.
      const SKan_Module& m = SKan_M;
      EXPECT_NEAR(m.SKan_ArcA1.R, 273, 1e-9);
      EXPECT_NEAR(m.SKan_ArcB2.R, 243, 1e-9);
      EXPECT_NEAR(std::atan2(m.SKan_DiagA.DX, m.SKan_DiagA.DY) * 180 / PI, m.SKan_ArcA1.Ang, 1e-9);
      EXPECT_NEAR(std::atan2(m.SKan_DiagB.DX, m.SKan_DiagB.DY) * 180 / PI, m.SKan_ArcB2.Ang, 1e-9);
    }
  }
}

// The cross pipe holds each branch's side beside end 4 (F3, F4) at the straight the branch's joint takes:
// a 差込W end takes its straight of 20 (a new installation), past the 12 the joint's list gives it. KDFG,
// 差込W, 差込W, 切放 chosen first, then sizes that leave F4 = (411 + 257 + 31) - (335 + 350) = 14: the
// plate's corner beside end 3 was 14 - 20 = -6 long, and the top plate missed its start by 6. F3 now comes
// down to leave F4 its 20, F3 = 699 - 350 - 20 = 329, and the item develops.
TEST_F(CatalogueSizesDevelopTest, CrossPipeHoldsTheSideBesideEndFourAtItsJointsStraight) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Shape_Name = "ｸﾛｽ管両R";
  Silent_Check = -1;
  Shape_Reselect();
  Silent_Check = 0;
  Sizes_Typed({});
  Input_F_Entry& f = *Input_F_E;
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Kuti[0].UserSelect(std::string_view(Word_KD_FG));
  f.CB_Kuti[3].UserSelect(std::string_view(Word_In_W));
  f.CB_Kuti[6].UserSelect(std::string_view(Word_In_W));
  f.CB_Kuti[9].UserSelect(std::string_view(Word_Free_Seam));
  Type_Sizes({{"W1", 1, "257", ""}, {"H1", 1, "251", ""}, {"W2", 1, "351", ""}, {"L1", 1, "437", ""},
              {"L2", 1, "210", ""}, {"W3", 1, "534", ""}, {"W4", 1, "350", ""}, {"L3", 1, "350", ""},
              {"F1", 1, "411", ""}, {"F3", 1, "335", ""}, {"R1", 1, "131", ""}, {"R2", 1, "0", ""},
              {"R3", 1, "0", ""}, {"R4", 1, "0", ""}, {"F2", 1, "31", "329φ以下にして下さい。"}});
  EXPECT_EQ(Box_Text("F3"), "329");
  EXPECT_EQ(Input_F->Sizes()[Sym::F4], 20);
  Expect_Developed();
}

// The vertically divided hopper with 内FG on both ends (W1 1053, H1 118, W2 1003, H2 98, L1 158, F1 -6, F2
// 56, S1 54, S2 0), which was 8 mm open with a top/bottom setting: each setting of either end, 20 where it
// takes an amount, with each seam, develops. The inner flange stands inside the plate, and each end of the
// edge beside it steps over its own corner's allowance whatever the seam.
TEST_F(CatalogueSizesDevelopTest, VerticallyDividedHopperWithInnerFlangeEndsDevelopsOnEachTopBottomSetting) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  int n = 0;
  for (int16_t end = 0; end < 2; ++end) {
    for (int16_t setting = 0;; ++setting) {
      bool more = false;
      for (int16_t seam = 0;; ++seam) {
        Item_Number("SA", std::to_string(++n));
        Shape_Name = "ﾎｯﾊﾟｰ";
        Silent_Check = -1;
        Shape_Reselect();
        Silent_Check = 0;
        Input_F_Entry& f = *Input_F_E;
        f.CB_Tenbun[1].UserClick();
        f.CB_TumaBun[1].UserClick();
        Sizes_Typed({});
        Type_Sizes({{"W1", 1, "1053", ""}, {"H1", 1, "118", ""}, {"W2", 1, "1003", ""}, {"H2", 1, "98", ""},
                    {"L1", 1, "158", ""}, {"F1", 1, "-6", ""}, {"F2", 1, "56", ""}, {"S1", 1, "54", ""},
                    {"S2", 1, "0", ""}});
        ASSERT_EQ(Shape_Name, "ﾎｯﾊﾟｰ縦分割");
        Piece_Completed();
        ASSERT_EQ(Figure_Ready, -1);
        f.CB_Kuti[0].UserSelect(std::string_view(Word_In_FG));
        f.CB_Kuti[3].UserSelect(std::string_view(Word_In_FG));
        more = setting + 1 < f.CBox_Tenchi[end].ListCount();
        if (seam >= f.CB_Haze.ListCount() || setting >= f.CBox_Tenchi[end].ListCount()) break;
        f.CB_Haze.UserSelect(seam);
        f.CBox_Tenchi[end].UserSelect(setting);
        if (f.TB_Tenchi[end].Visible && f.TB_Tenchi[end].Enabled) {
          f.TB_Tenchi[end].UserClick();
          f.TB_Tenchi[end].Text = "";
          f.TB_Tenchi[end].Type("20\r");
        }
        SCOPED_TRACE("end " + std::to_string(end + 1) + " " + f.CBox_Tenchi[end].Text.get() + ", seam " +
                     f.CB_Haze.Text.get());
        Expect_Developed();
      }
      if (!more) break;
    }
  }
  EXPECT_GT(n, 2 * 7);
}

// The cross pipe raises the sides beside an end whose joint is chosen after the lengths to the straight the
// joint takes (ﾊｾﾞ抜き: 50 on a new installation, past the 30 the 共板 ends left): F1 30 beside end 2 and F3,
// which follows it, come up to 50; L3 30 and W3 590 leave end 4's side L4 = (300 + 200 + 150) - (30 + 590) =
// 30, and with L3 already at end 1's least only L2 can give it the 20 it lacks: L2 150 + 20 = 170, the run
// 670 and L4 50. Left at 30, the top plate's sides beside ends 2 and 4 were 20 below 0 and it did not close.
TEST_F(CatalogueSizesDevelopTest, CrossPipeRaisesTheSidesBesideAJointChosenAfterTheLengths) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ｸﾛｽ管両R", {{"L3", 1, "30", ""}, {"W3", 1, "590", ""}, {"F1", 1, "30", ""}});
  ASSERT_EQ(Box_Text("F3"), "30");
  Input_F_Entry& f = *Input_F_E;
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1);
  host.said.clear();
  f.CB_Kuti[3].UserSelect(std::string_view(Word_No_Seam));
  f.CB_Kuti[9].UserSelect(std::string_view(Word_No_Seam));
  for (const char* raised : {"F1を50以上", "F3を50以上", "L2を170以上"}) {
    EXPECT_NE(std::find(host.said.begin(), host.said.end(),
                        std::string("入力エラー: ") + raised + "にしてください。もう一度入力してください。"),
              host.said.end())
        << raised << ": " << Shown() << [&] { std::string a; for (const auto& x : host.said) a += "\n" + x; return a; }();
  }
  EXPECT_EQ(Box_Text("F1"), "50");
  EXPECT_EQ(Box_Text("F3"), "50");
  EXPECT_EQ(Box_Text("L2"), "170");
  EXPECT_EQ(Input_F->Sizes()[Sym::L4], 50);
  EXPECT_EQ(Input_F->Sizes()[Sym::F4], (50 + 350 + 150) - (50 + 350));
  Expect_Developed();
}

// The cross pipe's side beside end 4 as long as end 4's straight (ﾊｾﾞ抜き: 50 on a new installation, its
// least): L3 400 and W3 200 leave L4 = (300 + 200 + 150) - (400 + 200) = 50, all taken by the collar, so
// the sharp corner between end 4 and branch 3 has no straight on the run side. Its side plate folds at
// end 4 and is one straight; with a notch before a straight of 0 it missed its start by its two seam
// allowances across the end, and the item was registered without its plasma area.
TEST_F(CatalogueSizesDevelopTest, CrossPipeSideTheEndsCollarTakesWholeDevelops) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ｸﾛｽ管両R", {});
  Input_F_Entry& f = *Input_F_E;
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Kuti[9].UserSelect(std::string_view(Word_No_Seam));
  Type_Sizes({{"L3", 1, "400", ""}});
  ASSERT_EQ(Figure_Ready, -1);
  ASSERT_EQ(f.CB_Kuti[9].Text.get(), Word_No_Seam);
  EXPECT_EQ(Input_F->Sizes()[Sym::L4], 50);
  EXPECT_EQ(Input_F->Sizes()[Sym::R4], 0);
  // Registered as it stands, the joints as chosen.
  host.undeveloped.clear();
  const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
  f.CB_Out.UserClick();
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before + 1);
  EXPECT_TRUE(host.undeveloped.empty()) << host.undeveloped.front();
}

// A round short pipe whose notched end is a hair short of a whole number of notch pitches: D 339 gives a
// girth of 1064.9999, and with a pitch of 71 the half beside the middle notch is seven pitches to the
// thousandth. The notched run was laid two pitches (142 mm) short of the girth and the plate registered
// without its plasma area; it now closes.
TEST_F(CatalogueSizesDevelopTest, RoundShortPipeNotchedOverAGirthJustShortOfWholePitchesDevelops) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("丸短管", {{"W1", 1, "339", ""}, {"L1", 1, "214", ""}, {"C1", 1, "71", ""}, {"C2", 1, "42", ""}});
  EXPECT_EQ(Box_Text("W1"), "339");
  EXPECT_EQ(Box_Text("C1"), "71");
  Expect_Developed();
}

// 短管_管末勾配 takes end 1's joint margin X off both sides: its short face is L2 - X long. L2 is held to
// X + 10 when typed, but L2 20 typed before ﾒｯﾂ or ﾊｾﾞ抜き (margins of 30 and more) was chosen at end 1 was
// let through when the choice ran the check again: the short face came out negative, its plates folded
// back over end 1 and missed their start by a whole end strip (ﾒｯﾂ with FG at end 2: -100, 0), and the
// item was registered without its plasma area, whether end 2 is a joint or the sloped end is wrapped
// closed. The choice now holds L2 to the new margin with the box's own message; an L2 of exactly X + 10
// stands.
TEST_F(CatalogueSizesDevelopTest, SlopedEndDuctShortSideIsHeldToAJointChosenAfterIt) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  struct Case {
    const char *joint1, *joint2;
  };
  const Case cases[] = {{"ﾒｯﾂ", "FG"}, {"ﾊｾﾞ抜き", "FG"}, {"ﾒｯﾂ", "ｸﾞﾙ巻き"}, {"ﾊｾﾞ抜き", "KD共板"}};
  int n = 0;
  for (const Case& c : cases) {
    for (const bool at_least : {false, true}) {
      SCOPED_TRACE(std::string(c.joint1) + " " + c.joint2 + (at_least ? " at its least" : " short"));
      Item_Number("SE", std::to_string(++n));
      Typed_Sizes("短管_管末勾配", {{"W1", 1, "694", ""}, {"H1", 1, "621", ""}, {"L1", 1, "837", ""}, {"L2", 1, "20", ""}});
      Piece_Completed();
      ASSERT_EQ(Figure_Ready, -1) << Shown();
      host.said.clear();
      f.CB_Kuti[0].UserSelect(std::string_view(c.joint1));
      f.CB_Kuti[3].UserSelect(std::string_view(c.joint2));
      ASSERT_EQ(f.CB_Kuti[0].Text.get(), c.joint1);
      ASSERT_EQ(f.CB_Kuti[3].Text.get(), c.joint2);
      const double margin = FG_Siro[1].FG_W;
      ASSERT_GE(margin, 30);
      const std::string least = std::to_string(static_cast<int>(margin) + 10);
      if (at_least) {
        host.said.clear();
        Type_Sizes({{"L2", 1, least.c_str(), ""}});
      } else {
        EXPECT_EQ(host.said, std::vector<std::string>{"MRX6: " + least + "以上を入力して下さい！"}) << Shown();
      }
      EXPECT_EQ(Box_Text("L2"), least);
      Expect_Developed_As_It_Stands();
    }
  }
}

// 消音短管 weighed L1 against the end lengths L2 and L3 of the run before, as its box comes before theirs:
// with the joints chosen first (切放 at both ends), L1 237 then L2 121 and L3 134 typed left the lined
// middle 237 - 121 - 134 = -18, and the item was registered without its plasma area. L1 is now weighed
// against the ends of the same run: the end typed last gives L1 the ends and 30 of lining (121 + 134 + 30
// = 285) with L1's message, and an L1 that holds them stands. Registered as it stands, without another
// completion to run the check once more.
TEST_F(CatalogueSizesDevelopTest, SilencerDuctLengthTakesTheEndLengthsTypedAfterIt) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  struct Case {
    std::vector<Typed> typed;
    const char* l1;
  };
  const Case cases[] = {
      {{{"L1", 1, "237", ""}, {"L2", 1, "121", ""}, {"L3", 1, "134", "285以上を入力して下さい！"}}, "285"},
      {{{"L3", 1, "134", ""}, {"L1", 1, "237", ""}, {"L2", 1, "121", "285以上を入力して下さい！"}}, "285"},
      {{{"L1", 1, "285", ""}, {"L2", 1, "121", ""}, {"L3", 1, "134", ""}}, "285"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    Item_Number("SL", std::to_string(++n));
    Typed_Sizes("消音短管", {{"W1", 1, "571", ""}, {"H1", 1, "272", ""}});
    Piece_Completed();
    ASSERT_EQ(Figure_Ready, -1) << Shown();
    for (const int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view("切放"));
    Type_Sizes(c.typed);
    EXPECT_EQ(Box_Text("L1"), c.l1);
    EXPECT_EQ(Box_Text("L2"), "121");
    EXPECT_EQ(Box_Text("L3"), "134");
    Expect_Developed_As_It_Stands();
  }
}

// The height elbow's inner edges hold the straight of end 1's joint where the F1 typed is shorter and the
// straight comes off the legs. W1 1110, W2 1090, S1 78 and S2 848 bend by θ = asin(770 / 1090) = 44.945°,
// L2 = 78 / sin θ = 110.43; an S3 keeps C2 = S3 / sin θ at 40 from 40·sin θ = 28.3, and C1, which S3
// shortens, at ﾊｾﾞ抜き's 50 + 1 only up to L2 / cos θ − L2·cos θ − 51·tan θ = 156.02 − 78.16 − 50.90 = 27.0:
// no S3 keeps both.
// S3 32 left C1 45.9, 4 short of the straight, and the top plate dropping from H1 125 to H2 303 (地平 at
// both ends) was 8 mm open. The choice of the joint is answered by S2's refusal, and an S1 of 200 gives
// sizes that develop.
TEST_F(CatalogueSizesDevelopTest, HeightElbowInnerEdgesHoldTheStraightOfANotchedJoint) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("可変ｴﾙﾎﾞ_高さ", {{"W1", 1, "1110", ""}, {"H1", 1, "125", ""}, {"W2", 1, "1090", ""},
                              {"H2", 1, "303", ""}, {"S1", 1, "78", ""}, {"S2", 1, "848", ""},
                              {"S3", 1, "32", ""}, {"R1", 1, "109", ""}, {"R2", 1, "1152", ""},
                              {"F1", 1, "7", ""}, {"F2", 1, "185", ""}});
  Input_F_Entry& f = *Input_F_E;
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1) << Shown();
  f.CB_Kuti[3].UserSelect(std::string_view(Word_FG));
  f.CBox_Tenchi[0].UserSelect(std::string_view(Word_Bot_Even));
  f.CBox_Tenchi[1].UserSelect(std::string_view(Word_Bot_Even));
  host.said.clear();
  f.CB_Kuti[0].UserSelect(std::string_view(Word_No_Seam));
  ASSERT_FALSE(host.said.empty()) << Shown();
  EXPECT_EQ(host.said.front(), "入力ｴﾗｰ: 形状成立しません。S2値かS1値を修正して下さい！");
  Type_Sizes({{"S1", 1, "200", ""}});
  const Item_Size& sizes = Input_F->Sizes();
  EXPECT_GE(sizes[Sym::C1], 51) << Shown();
  EXPECT_GE(sizes[Sym::C2], 40) << Shown();
  Expect_Developed();

  // S1 200 and S2 971 bend by asin(771 / 1090) = 45.02°, L2 = 200 / sin θ = 282.7: S3 155 keeps C1 at 40
  // (up to 399.9 − 199.8 − 40·tan θ = 160.1) but not at ﾊｾﾞ抜き's 51 (up to 149.1). Typed before the joint
  // was chosen, it is held to the joint's range when the choice runs the check again.
  Item_Number("SA", "2");
  Typed_Sizes("可変ｴﾙﾎﾞ_高さ", {{"W1", 1, "1110", ""}, {"H1", 1, "125", ""}, {"W2", 1, "1090", ""},
                              {"H2", 1, "303", ""}, {"S1", 1, "200", ""}, {"S2", 1, "971", ""},
                              {"S3", 1, "155", ""}, {"F1", 1, "7", ""}, {"F2", 1, "185", ""}});
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1) << Shown();
  f.CB_Kuti[3].UserSelect(std::string_view(Word_FG));
  f.CBox_Tenchi[0].UserSelect(std::string_view(Word_Bot_Even));
  f.CBox_Tenchi[1].UserSelect(std::string_view(Word_Bot_Even));
  host.said.clear();
  f.CB_Kuti[0].UserSelect(std::string_view(Word_No_Seam));
  ASSERT_FALSE(host.said.empty()) << Shown();
  EXPECT_EQ(host.said.front(), "入力ｴﾗｰ: S3は､29～149の間で入力して下さい。");
  EXPECT_EQ(Box_Text("S3"), "149");
  Type_Sizes({{"S3", 1, "149", ""}});
  EXPECT_GE(Input_F->Sizes()[Sym::C1], 51) << Shown();
  Expect_Developed();
}

// A divided variable elbow is developed as two half bends about the inner radius r, whose inner parts are
// r·tan(θ/4) long at each end of a half, and each half's ends at the division take the division joint's
// straight (共板: 18 on a new installation) off those parts. The check held them only to the flange
// margins of end 1's and end 2's joints and 10 (内共板 and 内曲げ have none): r = 75.56 at 45° leaves
// 75.56·tan 11.25° = 15.03, and 71 leaves 14.12, short of 18, and the item was registered without its
// development ("分割1の内側の辺が 15.03 mm で、18 mm 以上要ります"). 2分割 is refused and the item develops
// whole.
TEST_F(CatalogueSizesDevelopTest, DividedVariableElbowKeepsItsHalvesPartsAtTheDivisionJoint) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* shape;
    std::vector<Typed> sizes;
    const char* joint1;
    const char* joint2;
  } cases[] = {
      {"可変ｴﾙﾎﾞ_半径",
       {{"W1", 1, "400", ""}, {"H1", 1, "487", ""}, {"W2", 1, "400", ""}, {"H2", 1, "221", ""}, {"L1", 1, "277", ""},
        {"L2", 1, "218", ""}, {"θ", 1, "45", ""}, {"F1", 1, "216", ""}, {"F2", 1, "232", ""}},
       "内共板", "内曲げ"},
      {"可変ｴﾙﾎﾞ_内",
       {{"W1", 1, "400", ""}, {"H1", 1, "434", ""}, {"W2", 1, "400", ""}, {"H2", 1, "1018", ""}, {"C1", 1, "67", ""},
        {"C2", 1, "53", ""}, {"θ", 1, "45", ""}, {"R1", 1, "71", "Ｒ値71です！"}, {"F1", 1, "184", ""}, {"F2", 1, "232", ""}},
       "外曲げ", "内共板"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes(c.shape, c.sizes);
    Input_F_Entry& f = *Input_F_E;
    Piece_Completed();
    ASSERT_EQ(Figure_Ready, -1) << Shown();
    f.CB_Kuti[0].UserSelect(std::string_view(c.joint1));
    f.CB_Kuti[3].UserSelect(std::string_view(c.joint2));
    host.said.clear();
    f.CB_Bunkatu.UserSelect(std::string_view("2分割"));
    EXPECT_EQ(host.said, std::vector<std::string>{vb::App_Title() + ": このｻｲｽﾞでは分割展開できません！"}) << Shown();
    EXPECT_EQ(Bunkatu_Su[0], 1);
    Expect_Developed_As_It_Stands();
  }
}

// The radius elbow's legs pass its ends' joints by 5, and a joint chosen after the sizes is refused where
// they do not. L1 396 and L2 300 at 45° leave the inner leg C1 = L2/cos θ − L1 = 424.26 − 396 = 28.26, past
// the 20 of no joint but inside ﾒｯﾂ's 30 + 5: ﾒｯﾂ chosen at end 1 (F1 18, shorter than its straight) was
// told "形状が成立しません！" and registered, and the top plate dropping by the settings of both ends,
// whose inner side the straight takes off C1, was 8 mm open. It is refused; L1 380 leaves C1 = 44.26 and
// the item develops.
TEST_F(CatalogueSizesDevelopTest, RadiusElbowRefusesLegsAJointChosenAfterThemTakes) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("可変ｴﾙﾎﾞ_半径", {{"W1", 1, "251", ""}, {"W2", 1, "400", ""}, {"H1", 1, "486", ""}, {"H2", 1, "486", ""},
                              {"L1", 1, "396", ""}, {"L2", 1, "300", ""}, {"θ", 1, "45", ""}, {"F1", 1, "18", ""},
                              {"F2", 1, "41", ""}});
  ASSERT_EQ(Box_Text("L1"), "396") << Shown();
  Input_F_Entry& f = *Input_F_E;
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1) << Shown();
  f.CB_Kuti[3].UserSelect(std::string_view(Word_In_Bend));
  f.CBox_Tenchi[0].UserSelect(std::string_view(Word_Top_Down));
  f.TB_Tenchi[0].UserClick();
  f.TB_Tenchi[0].Text = "";
  f.TB_Tenchi[0].Type("30\r");
  f.CBox_Tenchi[1].UserSelect(std::string_view(Word_Top_Up));
  f.TB_Tenchi[1].UserClick();
  f.TB_Tenchi[1].Text = "";
  f.TB_Tenchi[1].Type("40\r");
  host.said.clear();
  f.CB_Kuti[0].UserSelect(std::string_view(Word_Metz));
  EXPECT_NE(std::find(host.said.begin(), host.said.end(), vb::App_Title() + ": 形状が成立しません！"), host.said.end())
      << Shown();
  host.undeveloped.clear();
  const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
  f.CB_Out.UserClick();
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before);
  EXPECT_TRUE(host.undeveloped.empty()) << host.undeveloped.front();
  Type_Sizes({{"L1", 1, "380", ""}});
  Expect_Developed();
}

// The variable elbow by its inner edges takes an inner edge at its joint's length as a sharp inner
// corner (no radius), for which no dropping top or bottom plate is made. C1 50 beside ﾊｾﾞ抜き (50 on a new
// installation, F1 7 below it) on ends of two heights (H1 404, H2 295) was let through and refused by the
// development (「可変ｴﾙﾎﾞ_内はこの寸法では展開できません。」). Beside a plate that drops the edge is held past
// the joint by 15, as when both edges stand at their joints: 65, and the item develops.
TEST_F(CatalogueSizesDevelopTest, InnerEdgeElbowAtItsJointBesideADroppingPlateIsHeldPastIt) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("可変ｴﾙﾎﾞ_内", {{"W1", 1, "400", ""}, {"H1", 1, "404", ""}, {"W2", 1, "417", ""}, {"H2", 1, "295", ""},
                            {"C1", 1, "50", ""}, {"C2", 1, "137", ""}, {"θ", 1, "45", ""}, {"F1", 1, "7", ""},
                            {"F2", 1, "122", ""}});
  Input_F_Entry& f = *Input_F_E;
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1) << Shown();
  f.CB_Kuti[3].UserSelect(std::string_view(Word_Metz));
  host.said.clear();
  f.CB_Kuti[0].UserSelect(std::string_view(Word_No_Seam));
  ASSERT_FALSE(host.said.empty()) << Shown();
  EXPECT_EQ(host.said.front(), "入力ｴﾗｰ: 65以上入力して下さい。");
  EXPECT_EQ(Box_Text("C1"), "65");
  Type_Sizes({{"C1", 1, "65", ""}});
  Expect_Developed();
}

// The divided beam wrap's end elbow measures its legs from the end straight S1, which stands before the
// S. An S1 shorter than end 1's joint straight (S1 21 beside ﾊｾﾞ抜き's 50) was dropped from the piece,
// the joint taken from the legs alone: the piece came out 21 short, and as it narrows from H1 444 to the
// division's (444 + 318) / 2 = 381 its outer leg (about 30 from the S's start) fell below 0 and the top
// plate stayed open by (-0.77, 4.91). The joint takes S1 and the rest of its straight from the legs: each
// leg of the piece at end 1, joint straight included, is S1 plus the leg the S has there.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapKeepsAnEndStraightShorterThanItsJointsInTheEndElbow) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_分割", {{"H1", 1, "444", "形状成立しません！　L1かF1を修正して下さい"}, {"H2", 1, "259", ""},
                            {"H3", 1, "318", ""}, {"F1", 1, "57", ""}, {"F2", 1, "885", ""}, {"L1", 1, "786", ""},
                            {"L2", 1, "205", ""}, {"L3", 1, "1006", ""}, {"S1", 1, "21", ""}, {"R3", 1, "196", ""},
                            {"R4", 1, "103", ""}, {"W1", 1, "1452", ""}});
  ASSERT_NE(Input_F->Sizes()[Sym::Sita1], 90);
  ASSERT_EQ(Input_F->Sizes()[Sym::Sita2], 90);
  Input_F_Entry& f = *Input_F_E;
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1) << Shown();
  f.CB_Kuti[0].UserSelect(std::string_view("ﾊｾﾞ抜き"));
  ASSERT_EQ(f.CB_Kuti[0].Text.get(), "ﾊｾﾞ抜き");
  Expect_Developed_As_It_Stands();
  // The first piece's legs at end 1 (the last piece, at 90 degrees, is an elbow of another kind) against
  // the first S's straights at its start, on its free length 786 - 21 over the offset 57.
  const Split_S first = Split_S_Calc(444, 318, (444 + 318) / 2.0, 57, 786 - 21);
  const SKan_Module& m = SKan_M;
  EXPECT_EQ(m.Piece_TyokuSun1, 50);
  EXPECT_NEAR(m.Kakudo_InLeg1 + m.Piece_TyokuSun1, 21 + first.inner[1], 1e-3);
  EXPECT_NEAR(m.Kakudo_OutLeg1 + m.Piece_TyokuSun1, 21 + first.outer[1], 1e-3);
  EXPECT_GT(m.Kakudo_OutLeg1, 0);
}

// The divided beam wrap's division joints take a straight (18 for 共板) whose outer side the S's taper
// must leave: H1 74 widening to H3 338 over L1 365 with the offset F1 315 leaves the first S an outer
// straight of about 1 at the division. The check refuses such a middle height with the heights that hold,
// and where it was typed before the ends had their joints (no straight yet) it was let through: on the
// completion, and on each joint chosen after, no middle height and no steeper S held, nothing typed could
// be put back, and the item was registered with the first piece open by (-6.43, 12.83). It is refused
// until a size is changed, and is not registered.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapWhoseDivisionJointNoSizeHoldsIsRefused) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_分割", {{"H1", 1, "74", ""}, {"H2", 1, "547", "形状成立しません！　L3かF2を修正して下さい"},
                            {"H3", 1, "338", "264以下の入力をして下さい。"}, {"F1", 1, "315", ""}, {"F2", 1, "89", ""},
                            {"L1", 1, "365", ""}, {"L2", 1, "657", ""},
                            {"L3", 1, "1109", "分割継手の外側の直線が取れません。H3は314～338で入力して下さい。"},
                            {"S1", 1, "0", ""}, {"S2", 1, "76", ""}, {"W1", 1, "1397", ""}, {"H3", 1, "338", ""},
                            {"L3", 1, "1109", ""}});
  const std::string refusal = "入力ｴﾗｰ: 分割継手の外側の直線が取れません。L1かF1を修正して下さい。";
  Input_F_Entry& f = *Input_F_E;
  host.said.clear();
  Piece_Completed();
  EXPECT_EQ(host.said, std::vector<std::string>{refusal});
  host.said.clear();
  f.CB_Kuti[6].UserSelect(std::string_view("ﾐﾐ付共板"));
  EXPECT_EQ(host.said, std::vector<std::string>{refusal});
  EXPECT_EQ(Box_Text("L1"), "365");
  EXPECT_EQ(Box_Text("H3"), "338");
  host.said.clear();
  f.CB_Out.UserClick();
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), 0);
  EXPECT_NE(std::find(host.said.begin(), host.said.end(), "入力エラー: 入力エラーがある為登録出来ません。"), host.said.end())
      << ::testing::PrintToString(host.said);
}

// A right-angled S of the divided beam wrap whose end bend is a sharp corner (R1 0) lays its end elbow's
// inner plate with a seamed piece per leg; its straight 1 of exactly the joint's allowance (C1 20 beside
// 共板 on a new installation) left the leg at end 1 no length, and the plate stayed open by its two
// corner allowances, (-20, 0). As beside a corner without arc, the straight holds the joint's and 1 more:
// typed, 20 is refused with 21 and the box keeps what it had; typed beside an end without a joint and
// standing in its box when the joint is chosen, it is raised to 21, which develops.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapSharpEndCornerLeavesItsLegBeyondTheJointsStraight) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const std::vector<Typed> sizes = {{"H1", 1, "207", ""},  {"H2", 1, "314", ""}, {"H3", 1, "288", ""},
                                    {"F1", 1, "400", ""},  {"F2", 1, "970", ""}, {"L1", 1, "360", ""},
                                    {"L2", 1, "260", ""},  {"L3", 1, "932", ""}};
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_分割", sizes);
  ASSERT_EQ(Box_Text("θ"), "90");
  Type_Sizes({{"R1", 1, "0", ""}, {"C1", 1, "20", "C1が小さすぎます。C1を21以上で入力して下さい。"}});
  EXPECT_EQ(Box_Text("C1"), "56.25");  // (360 - (207 + 288) / 2) / 2, as the box had it
  Expect_Developed();

  Item_Number("SA", "2");
  Typed_Sizes("ﾊﾘﾏｷ_分割", sizes);
  Input_F_Entry& f = *Input_F_E;
  Piece_Completed();
  f.CB_Kuti[0].UserSelect(std::string_view("切放"));
  Type_Sizes({{"C1", 1, "20", ""}, {"R1", 1, "0", ""}});
  host.said.clear();
  f.CB_Kuti[0].UserSelect(std::string_view("共板"));
  EXPECT_EQ(host.said, std::vector<std::string>{"入力ｴﾗｰ: C1が小さすぎます。C1を21以上で入力して下さい。"});
  EXPECT_EQ(Box_Text("C1"), "21");
  EXPECT_EQ(Box_Text("R1"), "0");
  Expect_Developed();
}
// A right-angled S of the divided beam wrap lays its end bend in the end elbow, which takes the joint's
// straight off its legs: a straight 1 of exactly the joint's allowance beside an arc (C1 50 and R1 50
// beside ﾊｾﾞ抜き's 50) left the elbow a leg of 0 at the end, its arc no tangent, and the item was
// registered undeveloped (「ｴﾙﾎﾞはこの寸法では展開できません」). As beside a corner without arc or a sharp
// one, the straight holds the joint's and 1 more: 50 is refused with 51 and the box keeps what it had;
// 51 is taken and develops, its leg of 1 beyond the joint's straight too short for the arc of 50, which
// gives way to the corner without arc (1) the elbow lays there.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapRightAngledEndArcLeavesItsLegBeyondTheJointsStraight) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_分割", {{"H1", 1, "207", ""}, {"H2", 1, "314", ""}, {"H3", 1, "288", ""}, {"F1", 1, "450", ""},
                            {"F2", 1, "970", ""}, {"L1", 1, "360", ""}, {"L2", 1, "260", ""}, {"L3", 1, "932", ""},
                            {"C1", 1, "50", ""}, {"R1", 1, "50", ""}});
  ASSERT_EQ(Box_Text("θ"), "90");
  Input_F_Entry& f = *Input_F_E;
  Piece_Completed();
  host.said.clear();
  f.CB_Kuti[0].UserSelect(std::string_view("ﾊｾﾞ抜き"));
  ASSERT_EQ(f.CB_Kuti[0].Text.get(), "ﾊｾﾞ抜き");
  EXPECT_EQ(host.said, std::vector<std::string>{"入力ｴﾗｰ: C1が小さすぎます。C1を51以上で入力して下さい。"});
  EXPECT_EQ(Box_Text("C1"), "51");
  EXPECT_EQ(Box_Text("R1"), "1");
  Expect_Developed();
}

// The divided beam wrap's end bend takes 差込W's 20 off its leg at end 1 and ﾐﾐ付共板's 18 off the one at
// the division. H1 291 and H3 401 on L1 378.3 (F1 249, L3 1267) leave no outer straight at the second
// S's division joint, and the middle height is refused with the heights that hold, 392 nearest: the first
// S worked out again for it has its four inner straights 31.018, which leave the end bend's legs 11.018,
// a largest radius of 11.018 / tan(55.373° / 2) = 21, and the bend lays a corner without arc (R1 1), which
// has no straight at the end. The radius it worked out (59.115) stood in R1, the S1 box was shown, and
// the next pass took R1 down to 1: S1 typed there (269) was refused with 25 in a box that pass hid, and
// the cursor stood where the user cannot type. A sharp corner typed (R1 0) shows S1 again; S1 typed
// then turns the bend back into the radius the S works out, 1 here, and is not refused where its box goes.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapEndStraightRefusedOnlyWhereItsBoxStaysShown) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_分割", {});
  Input_F_Entry& f = *Input_F_E;
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1) << Shown();
  f.CB_Kuti[0].UserSelect(std::string_view("差込W"));
  f.CB_Kuti[6].UserSelect(std::string_view("ﾐﾐ付共板"));
  f.CB_Kuti[9].UserSelect(std::string_view("ﾐﾐ付共板"));
  ASSERT_EQ(End_Joint_Straight(1), 20);
  ASSERT_EQ(End_Joint_Straight(3), 18);
  const char* no_shape = "形状成立しません！　L1かF1を修正して下さい";
  Type_Sizes({{"H1", 1, "291", ""}, {"H2", 1, "185", ""}, {"H3", 1, "401", ""}, {"F1", 1, "249", no_shape},
              {"F2", 1, "309", ""}, {"L2", 1, "382", ""}});
  // The refusal's pass alone, without Enter in the box it refused: what it shows is what the user sees.
  host.said.clear();
  f.Size[Box_Of("L3", 1)].UserClick();
  f.Size[Box_Of("L3", 1)].Type("1267\r");
  ASSERT_EQ(host.said, std::vector<std::string>{"入力ｴﾗｰ: 分割継手の外側の直線が取れません。H3は50～392で入力して下さい。"});
  ASSERT_EQ(Box_Text("L1"), "378.3");  // 1.3 × 291
  ASSERT_EQ(Box_Text("H3"), "392");
  const Split_S first = Split_S_Calc(291, 392, (291 + 392) / 2.0, 249, 378.3);
  const double leg = std::floor(first.inner[1] * 1000) / 1000 - 20;
  EXPECT_NEAR(leg, 11.018, 1e-9);
  EXPECT_LT(leg / std::tan(first.angle / 2 * M_PI / 180), 50);
  EXPECT_EQ(Box_Text("R1"), "1");
  EXPECT_EQ(Box_Of("S1", 1), -1) << Shown();
  Type_Sizes({{"R1", 1, "0", ""}});
  ASSERT_GE(Box_Of("S1", 1), 0) << Shown();
  Type_Sizes({{"S1", 1, "269", ""}});
  EXPECT_EQ(Box_Text("R1"), "1");
  EXPECT_EQ(Box_Of("S1", 1), -1) << Shown();
  EXPECT_EQ(Input_F->Sizes()[Sym::S1], 0);
  ASSERT_LE(Size_Index, 25);
  EXPECT_TRUE(f.Size[Size_Index].Visible) << Size_Index;
  Expect_Developed();
}

// The same end bend beside a sharp corner typed (R1 0): S1 typed then (25, the longest that leaves the S
// a shape) is among the sizes that work the radius out again, and the box shows the S's radius held to the
// bend's largest, again below 50, 1. The straight is given back in that pass as beside any corner without
// arc: weighed against the 0 that stood in the box, it was kept, and the item registered as it stood had
// its end piece open by (0, -4.99).
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapEndStraightTypedBesideASharpCornerItsBendCannotHoldIsGivenBack) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_分割", {});
  Input_F_Entry& f = *Input_F_E;
  Piece_Completed();
  ASSERT_EQ(Figure_Ready, -1) << Shown();
  f.CB_Kuti[0].UserSelect(std::string_view("差込W"));
  for (const int16_t division : {6, 9}) f.CB_Kuti[division].UserSelect(std::string_view("ﾐﾐ付共板"));
  Type_Sizes({{"H1", 1, "291", ""}, {"H2", 1, "185", ""}, {"H3", 1, "401", ""},
              {"F1", 1, "249", "形状成立しません！　L1かF1を修正して下さい"}, {"F2", 1, "309", ""}, {"L2", 1, "382", ""},
              {"L3", 1, "1267", "分割継手の外側の直線が取れません。H3は50～392で入力して下さい。"}, {"R1", 1, "0", ""},
              {"S1", 1, "25", ""}});
  // At S1 25 the free length is 353.3: its end straight beyond 差込W's 20 still holds no radius of 50.
  const Split_S at_25 = Split_S_Calc(291, 392, (291 + 392) / 2.0, 249, 378.3 - 25);
  const double leg =
      Min_Of(std::floor(at_25.inner[1] * 1000) / 1000 - 20, std::floor(at_25.inner[2] * 1000) / 1000 - 18);
  EXPECT_LT(leg / std::tan(at_25.angle / 2 * M_PI / 180), 50);
  EXPECT_EQ(Box_Text("R1"), "1");
  EXPECT_EQ(Box_Of("S1", 1), -1) << Shown();
  EXPECT_EQ(Input_F->Sizes()[Sym::S1], 0);
  // Worked out again on the whole free length 378.3, as the S of the item without S1.
  EXPECT_EQ(Box_Text("θ"), vb::CStr(std::round(Split_S_Calc(291, 392, 341.5, 249, 378.3).angle * 1000) / 1000));
  Expect_Developed_As_It_Stands();
}

// Every refusal of the divided beam wrap's check leaves the cursor in a box the pass leaves shown: from a
// few items (the proposals; ends with joints of their own beside a split S; a right-angled S), each box the
// form shows is typed with sizes about the edges its check weighs (0, 1, a joint's straight and 1 more,
// either side of 50, a fifth and three times what the box had, one far past any length), a refused size
// typed back as the box had it, as a shop does.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapEveryRefusalLeavesTheCursorInAShownBox) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  // An item's sizes are typed before its joints are chosen, or after them (joints_first).
  struct Item {
    const char* name;
    int16_t joint_box;  // the joint box of the end whose joint is chosen
    const char* joint;
    bool joints_first;
    std::vector<Typed> sizes;
  };
  const char* no_shape = "形状成立しません！　L1かF1を修正して下さい";
  const std::vector<Typed> split = {{"H1", 1, "291", ""}, {"H2", 1, "185", ""}, {"H3", 1, "401", ""},
                                    {"F1", 1, "249", no_shape}, {"F2", 1, "309", ""}, {"L2", 1, "382", ""}};
  std::vector<Typed> sharp = split;
  sharp.insert(sharp.end(), {{"L3", 1, "1267", "分割継手の外側の直線が取れません。H3は50～392で入力して下さい。"},
                             {"R1", 1, "0", ""}});
  // The same two S's the other way round: the end bend at end 2 beside a sharp corner.
  const std::vector<Typed> sharp_2 = {
      {"H1", 1, "185", ""}, {"H2", 1, "291", ""}, {"F1", 1, "309", ""}, {"F2", 1, "249", ""},
      {"H3", 1, "401", ""}, {"L3", 1, "378.3", ""}, {"L2", 1, "382", ""},
      {"L1", 1, "1267", "分割継手の外側の直線が取れません。H3は50～392で入力して下さい。"}, {"R4", 1, "0", ""}};
  const Item items[] = {
      {"proposals", 0, nullptr, false, {}},
      {"split S beside 差込W", 0, "差込W", true, split},
      {"sharp end corner where the legs hold no radius of 50", 0, "差込W", true, sharp},
      {"sharp end corner at end 2 where the legs hold no radius of 50", 3, "差込W", true, sharp_2},
      {"right-angled S beside ﾊｾﾞ抜き", 0, "ﾊｾﾞ抜き", false,
       {{"H1", 1, "207", ""}, {"H2", 1, "314", ""}, {"H3", 1, "288", ""}, {"F1", 1, "450", ""},
        {"F2", 1, "970", ""}, {"L1", 1, "360", ""}, {"L2", 1, "260", ""}, {"L3", 1, "932", ""}}},
  };
  Input_F_Entry& f = *Input_F_E;
  int n = 0;
  for (const Item& item : items) {
    SCOPED_TRACE(item.name);
    int refusals = 0;
    // Each size is typed into the item as it was made: a size typed before it can hide the box.
    for (int16_t i = 0; i <= 25; ++i) {
      for (const char* kind : {"0", "1", "joint", "49", "51", "fifth", "thrice", "5000"}) {
        Item_Number("SA", std::to_string(++n));
        Typed_Sizes("ﾊﾘﾏｷ_分割", item.joints_first ? std::vector<Typed>{} : item.sizes);
        Piece_Completed();
        ASSERT_EQ(Figure_Ready, -1) << Shown();
        if (item.joint != nullptr) f.CB_Kuti[item.joint_box].UserSelect(std::string_view(item.joint));
        for (const int16_t division : {6, 9}) f.CB_Kuti[division].UserSelect(std::string_view("ﾐﾐ付共板"));
        if (item.joints_first) Type_Sizes(item.sizes);
        if (!f.Size[i].Visible) break;
        const std::string before = f.Size[i].Text.get(), caption = f.LabelN[i].Caption.get();
        const double now = vb::Val(before);
        std::string size = kind;
        if (size == "joint") size = vb::CStr(End_Joint_Straight(1) + 1);
        if (size == "fifth") size = vb::CStr(std::round(now / 5));
        if (size == "thrice") size = vb::CStr(std::round(now * 3));
        SCOPED_TRACE(caption + " " + size + " after " + Shown());
        host.said.clear();
        f.Size[i].UserClick();
        f.Size[i].Text = "";
        f.Size[i].Type(size + "\r");
        if (host.said.empty()) continue;
        ++refusals;
        ASSERT_LE(Size_Index, 25) << host.said.back();
        EXPECT_TRUE(f.Size[Size_Index].Visible)
            << "refused into " << f.LabelN[Size_Index].Caption.get() << ": " << host.said.back() << "; " << Shown();
        if (Size_Index != i || !f.Size[i].Visible) continue;
        host.said.clear();
        f.Size[i].Text = "";
        f.Size[i].Type(before + "\r");
        if (!host.said.empty() && Size_Index <= 25)
          EXPECT_TRUE(f.Size[Size_Index].Visible)
              << "typed back, refused into " << f.LabelN[Size_Index].Caption.get() << ": " << host.said.back();
      }
    }
    EXPECT_GT(refusals, 0);
  }
}

// A Y pipe's leg as long as its joint's straight or shorter (C4 45 beside ﾊｾﾞ抜き, whose straight is 50 on a
// new installation) has no side beside its crotch corner, and a radius entered there (R3 4, within the
// check's C4) is cut down to none: the corner is sharp, and the crotch runs in line into the end. The
// crotch seam ran on without falling back from its allowance there, and the top plate missed its start by
// the 8 of the allowance. Either leg, beside the other leg's rounded corner, develops.
TEST_F(CatalogueSizesDevelopTest, YPipesLegTheJointsStraightTakesWholeHasASharpCrotchCorner) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  struct Leg {
    int16_t joint;
    const char *straight, *radius, *other;
    std::vector<Typed> typed;
  };
  // C4 follows a C3 typed: beside a short C3, C4 is typed back to 150 after it.
  const Leg legs[] = {
      {6, "C4", "R3", "C3", {{"R1", 1, "13", ""}, {"R3", 1, "13", ""}, {"C4", 1, "45", ""}, {"R3", 1, "4", ""}}},
      {3, "C3", "R1", "C4",
       {{"R1", 1, "13", ""}, {"R3", 1, "13", ""}, {"C3", 1, "45", ""}, {"C4", 1, "150", ""}, {"R1", 1, "4", ""}}},
  };
  int n = 0;
  for (const Leg& leg : legs) {
    SCOPED_TRACE(leg.straight);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("Y管", {});
    Input_F_Entry& f = *Input_F_E;
    Piece_Completed();
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Kuti[leg.joint].UserSelect(std::string_view(Word_No_Seam));
    Type_Sizes(leg.typed);
    ASSERT_EQ(Figure_Ready, -1);
    ASSERT_EQ(f.CB_Kuti[leg.joint].Text.get(), Word_No_Seam);
    EXPECT_EQ(Box_Text(leg.straight), "45");
    EXPECT_EQ(Box_Text(leg.radius), "4");
    EXPECT_EQ(Box_Text(leg.other), "150");
    Expect_Developed_As_It_Stands();
  }
}

// A right-angled S keeps its right angle only while its offset leaves room for it above the middle run
// (F1 at least H3 + 40 beside ends without joints). H1 174 and F1 283 typed at 90 (θ), beside H2 490 and
// F2 20, whose split S holds the outer straights at its division joint only beside a middle run about
// H2's top: L3 637 typed then was refused with the middle heights 442 to 447, which leave the right angle
// no room. Confirmed, the first S turned split, its length went back to its default (1.3 × 283 = 367.9),
// which holds no middle run either, and an L1 typed after was put back to that 367.9 and refused again
// when confirmed. A refusal offers only what keeps the S as it is, and Enter takes what it leaves.
TEST_F(CatalogueSizesDevelopTest, DividedBeamWrapMiddleHeightOfferedKeepsARightAngledSItsRoom) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾊﾘﾏｷ_分割", {{"H1", 1, "174", ""}, {"H2", 1, "490", "形状成立しません！　L3かF2を修正して下さい"},
                            {"H3", 1, "120", ""}, {"F1", 1, "283", ""},
                            {"F2", 1, "20", "分割継手の外側の直線が取れません。L3は334以下で入力して下さい。"},
                            {"L1", 1, "765", ""}, {"L2", 1, "376", ""}, {"θ", 1, "90", ""}});
  ASSERT_EQ(Box_Text("θ"), "90");
  Input_F_Entry& f = *Input_F_E;
  // A size typed: a refusal that puts back another size leaves one the next Enter takes.
  const auto typed = [&](const char* symbol, const std::string& size) {
    SCOPED_TRACE(std::string(symbol) + " " + size);
    host.said.clear();
    f.Size[Box_Of(symbol, 1)].UserClick();
    f.Size[Box_Of(symbol, 1)].Text = "";
    f.Size[Box_Of(symbol, 1)].Type(size + "\r");
    if (host.said.empty()) return;
    for (const std::string& said : host.said) {
      // A middle height offered leaves the right angle its room: at most F1 - 40.
      const size_t at = said.find("H3は");
      if (at != std::string::npos) EXPECT_LE(vb::Val(said.substr(said.find("～", at) + 3)), 283 - 40) << said;
    }
    const int16_t refused = Size_Index;
    ASSERT_LE(refused, 25);
    const std::string left = f.Size[refused].Text.get();
    if (refused == Box_Of(symbol, 1) && left == size) return;  // refused as it stands
    host.said.clear();
    f.Size[refused].Type("\r");
    EXPECT_TRUE(host.said.empty()) << left << ": " << host.said.front() << "; " << Shown();
  };
  for (const char* L3 : {"637", "1"}) {
    typed("L3", L3);
    EXPECT_EQ(Box_Text("θ"), "90") << Shown();
    EXPECT_EQ(Box_Text("L1"), "765") << Shown();
  }
  for (const char* L1 : {"700", "1200"}) typed("L1", L1);
}

}  // namespace
}  // namespace catalogue_sizes_develop_test
}  // namespace mrx6
