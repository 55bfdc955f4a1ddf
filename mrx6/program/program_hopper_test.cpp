// The hopper as a user enters and develops it in the program: the hopper button, the sizes typed with
// Enter, then the development button.
#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/common/item.h"
#include "mrx6/development/core/sizes.h"

namespace mrx6 {
namespace hopper_program_test {
namespace {

using testing::ProgramTest;

// A hopper 600 × 300 at end 1 narrowing to 400 × 300 at end 2 over 1000, both sides stepping in by 100,
// straights of 100: developed from the entry form without a word, into one part of two top/bottom and two
// side plates with their areas.
TEST_F(ProgramTest, AHopperTypedOnTheEntryFormIsDeveloped) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_Hopper.UserClick();
  ASSERT_EQ(Shape_Name, "ﾎｯﾊﾟｰ");
  const std::map<std::string, std::string> typed{{"W1", "600"}, {"H1", "300"}, {"W2", "400"}, {"H2", "300"},
                                                 {"F1", "100"}, {"F2", "100"}, {"L1", "1000"}, {"S1", "100"},
                                                 {"S2", "100"}};
  while (Size_Index <= 25) {
    const std::string symbol = f.LabelN[Size_Index].Caption.get();
    const auto it = typed.find(symbol);
    if (it != typed.end()) f.Size[Size_Index].Text = "";
    f.Size[Size_Index].Type((it == typed.end() ? std::string() : it->second) + "\r");
  }
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  ASSERT_EQ(Part_Count[0], 1);
  // The plates are the groups from a piece start to its end mark, walked record by record after the part
  // header (98, n): a coordinate that happens to equal a code is no plate.
  int plates = 0;
  const int last = static_cast<int>(Item_Zahyou_Last[1]);
  for (int i = 2; i <= last;) {
    const double code = Item_Zahyou(1, i);
    const int kind = static_cast<int>(code) % 256;
    if (code == Op::Piece_Start) ++plates;
    if (code == Op::Piece_Start || code == Op::Piece_End || code == Op::List_End) ++i;
    else if (kind == 2 || kind == 3) i += 5;  // arcs: dx, dy, cx, cy
    else if (code == Op::Circle) i += 2;
    else i += 3;  // segments, start points, openings and holes: two values
  }
  EXPECT_EQ(plates, 4);
  for (std::size_t k = 9; k <= 12; ++k) EXPECT_GT(Item_Kind[1][k], 0) << "plate area " << k - 8;
}

// A straight or a length the hopper's range test refuses does not stay in its box: the box takes the bound
// the message names, and the hopper completed and developed from there closes. On the defaults (600 to
// 400 over 500, straights 0): S2 279 is taken, S1 346 is refused "～ 221" (500 - 279) and S1 becomes 221;
// with both straights 100, L1 30 typed is refused "200 ～" (100 + 100) and L1 becomes 200.
TEST_F(ProgramTest, AHopperStraightOrLengthRefusedTakesTheBoundItsMessageNames) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> typed;  // after the proposals, each after a click
    std::vector<std::string> messages;
    const char* box;
    const char* shown;
  };
  const Case cases[] = {
      {"S1 past what S2 leaves", {{"S2", "279"}, {"S1", "346"}}, {"S1 入力エラー！ ～ 221"}, "S1", "221"},
      {"L1 below both straights", {{"S1", "100"}, {"S2", "100"}, {"L1", "30"}}, {"L1 入力エラー！200 ～ "}, "L1",
       "200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.CB_Hopper.UserClick();
    ASSERT_EQ(Shape_Name, "ﾎｯﾊﾟｰ");
    std::map<std::string, int> boxes;
    while (Size_Index <= 25) {
      boxes[f.LabelN[Size_Index].Caption.get()] = Size_Index;
      f.Size[Size_Index].Type("\r");
    }
    for (const std::string& m : c.messages) dialogs.Answer(vb::vbOK, m);
    for (const auto& [symbol, value] : c.typed) {
      vb::TextBox& box = f.Size[static_cast<int16_t>(boxes.at(symbol))];
      box.UserClick();
      box.Type(std::string(value) + "\r");
    }
    EXPECT_EQ(f.Size[static_cast<int16_t>(boxes.at(c.box))].Text.get(), c.shown);
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Tenkai.UserClick();
    EXPECT_EQ(Tenkai_Error_Text, "");
    EXPECT_EQ(Part_Count[0], 1);
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
  }
}

// The stored part's outline walked contour by contour (a piece start then its start point, to the
// piece's end mark): how far each contour ends from where it began.
std::vector<std::pair<double, double>> Outline_Gaps() {
  std::vector<std::pair<double, double>> gaps;
  const int last = static_cast<int>(Item_Zahyou_Last[1]);
  for (int i = 2; i < last; ++i) {
    if (Item_Zahyou(1, i) != Op::Piece_Start || Item_Zahyou(1, i + 1) != Op::Start_Point) continue;
    double x = 0, y = 0;
    int j = i + 4;
    for (; j <= last && Item_Zahyou(1, j) != Op::Piece_End;) {
      const int kind = static_cast<int>(Item_Zahyou(1, j)) % 256;
      x += Item_Zahyou(1, j + 1), y += Item_Zahyou(1, j + 2);
      j += kind == 2 || kind == 3 ? 5 : 3;
    }
    gaps.push_back({x, y});
    i = j;
  }
  return gaps;
}

// The points of the first plate's body (the top plate's, or its side-1 half), as its inner shape draws it
// from its first point.
std::vector<std::pair<double, double>> Top_Plate_Body() {
  std::vector<std::pair<double, double>> points;
  const int end = Item_Kei.Used_End(1);
  for (int i = 0; i + 3 < end; ++i) {
    if (Item_Kei(1, i) != Op::Piece_Start || Item_Kei(1, i + 1) != Op::Start_Point) continue;
    double x = Item_Kei(1, i + 2), y = Item_Kei(1, i + 3);
    points.push_back({x, y});
    for (int j = i + 4; j + 2 < end && Item_Kei(1, j) != Op::Kei_Piece_End; j += 3) {
      x += Item_Kei(1, j + 1), y += Item_Kei(1, j + 2);
      points.push_back({x, y});
    }
    break;
  }
  return points;
}

// A hopper without sloped part steps between its two straights (S1 + S2 = L1). Where one straight fills
// the whole length the other end still has its joint: the step lies where that joint begins, and every
// plate meets its neighbours there. Each hopper shape, split or whole, 600 wide at end 1 stepping in 100
// on both sides to 400 at end 2, 300 high, 1000 long: every contour of its part closes, and its top plate
// runs from its end-1 joint to its end-2 joint as long as the piece, with the 100 step across on side 1.
// On the shop's first specification, made in the editors of a new installation, whose joints carry
// straight lengths of their own.
class First_Spec_Hopper_Test : public testing::FreshCADLinkTest {
 protected:
  void SetUp() override {
    FreshCADLinkTest::SetUp();
    First_Specification();
    First_Job();
  }
};

TEST_F(First_Spec_Hopper_Test, AHopperWhoseStraightsFillItsLengthClosesAtItsStep) {
  struct Case {
    const char* shape;
    bool top_bottom, ends;  // the split buttons that make the shape of the hopper
    const char *s1, *s2;
  };
  const Case cases[] = {
      {"ﾎｯﾊﾟｰ", false, false, "1000", "0"},        {"ﾎｯﾊﾟｰﾂﾏ分割", false, true, "1000", "0"},
      {"ﾎｯﾊﾟｰ縦分割", true, true, "1000", "0"},     {"ﾎｯﾊﾟｰ天地分割", true, false, "1000", "0"},
      {"ﾎｯﾊﾟｰﾂﾏ分割", false, true, "0", "1000"},   {"ﾎｯﾊﾟｰ縦分割", true, true, "0", "1000"},
      {"ﾎｯﾊﾟｰﾂﾏ分割", false, true, "900", "100"},  {"ﾎｯﾊﾟｰ縦分割", true, true, "900", "100"},
  };
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " S1 " + c.s1 + " S2 " + c.s2);
    f.CB_Hopper.UserClick();
    if (c.top_bottom) f.CB_Tenbun[1].UserClick();
    if (c.ends) f.CB_TumaBun[1].UserClick();
    ASSERT_EQ(Shape_Name, c.shape);
    Sizes_Typed({{"W1", "600"}, {"H1", "300"}, {"W2", "400"}, {"H2", "300"}, {"F1", "100"}, {"F2", "100"},
                 {"L1", "1000"}, {"S1", c.s1}, {"S2", c.s2}});
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Tenkai.UserClick();
    ASSERT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 1);
    const auto gaps = Outline_Gaps();
    EXPECT_GE(gaps.size(), 4u);
    for (std::size_t k = 0; k < gaps.size(); ++k) {
      EXPECT_NEAR(gaps[k].first, 0, 0.01) << "contour " << k + 1;
      EXPECT_NEAR(gaps[k].second, 0, 0.01) << "contour " << k + 1;
    }
    // The body closes, spans the piece's length from joint to joint, and its side 1 steps across 100
    // once, at neither end: the corner it is seamed along runs 1000 along the piece and 100 across.
    const auto body = Top_Plate_Body();
    ASSERT_GE(body.size(), 4u);
    EXPECT_NEAR(body.back().first, body.front().first, 0.01);
    EXPECT_NEAR(body.back().second, body.front().second, 0.01);
    double low = body.front().second, high = low;
    for (const auto& [x, y] : body) low = std::min(low, y), high = std::max(high, y);
    EXPECT_NEAR(high - low, 1000, 0.01);
    const double left = body.front().first;
    int steps = 0;
    for (std::size_t k = 1; k < body.size(); ++k) {
      const auto [x0, y0] = body[k - 1];
      const auto [x1, y1] = body[k];
      const bool across = std::fabs(y1 - y0) < 1e-9 && std::fabs(std::fabs(x1 - x0) - 100) < 0.01;
      if (across && std::min(x0, x1) >= left - 0.01 && std::min(x0, x1) <= left + 0.01 && y0 > low + 1e-6 &&
          y0 < high - 1e-6)
        ++steps;
    }
    EXPECT_EQ(steps, 1);
    Purazuma_F->CB_Cancel.UserClick();
  }
}


// An R hopper whose sides have no straight run at end 1 starts each curve where the joint's straight ends
// and ends its first arc as far along as the curve laid from end 1: found 400 × 358 to 700 × 250 over 770,
// offsets 157 and 143, R1 1960, where the second arc had no room between the 共板 straights and the plate
// missed its start by 6 mm. The first radius is held to what leaves the second arc a radius of 10 over the
// body between the joints' straights j1 and j2: both arcs turn by θ' = 2 atan(157 / (770 − j1 − j2)), their
// radii adding up to that body over sin θ', and the first reaches R1 sin θ along, θ = 2 atan(157 / 770).
// The most is in the box, taken by the next Enter, one more is refused alike, and the hopper develops.
TEST_F(First_Spec_Hopper_Test, AnRHoppersFirstRadiusLeavesItsSecondArcRoomBetweenTheJoints) {
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Shape_Name = "ﾎｯﾊﾟｰR";
  Silent_Check = -1;
  Shape_Reselect();
  Silent_Check = 0;
  const auto boxes = Sizes_Typed({{"H1", "358"}, {"F1", "157"}, {"F2", "143"}, {"R3", "50"}});
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view("共板"));
  const double j1 = TyokuSun_W1, j2 = TyokuSun_W2;
  ASSERT_GT(j1, 0);
  ASSERT_GT(j2, 0);
  const double body = 770 - j1 - j2, sine = std::sin(2 * std::atan(157 / body));
  const double most = std::floor(((body / sine - 10) * sine + j1) / std::sin(2 * std::atan(157.0 / 770)));
  ASSERT_LT(most, 1960);
  vb::TextBox& r1 = f.Size[static_cast<int16_t>(boxes.at("R1"))];
  const std::string said = "Rが大きすぎます。\r" + vb::CStr(most) + "以下を入力して下さい！";
  dialogs.Answer(vb::vbOK, said, "入力ｴﾗｰ");
  r1.UserClick();
  r1.Type("1960\r");
  EXPECT_EQ(r1.Text.get(), vb::CStr(most));
  r1.Type("\r");
  dialogs.Answer(vb::vbOK, said, "入力ｴﾗｰ");
  r1.UserClick();
  r1.Type(vb::CStr(most + 1) + "\r");
  EXPECT_EQ(r1.Text.get(), vb::CStr(most));
  r1.Type("\r");
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Tenkai.UserClick();
  ASSERT_EQ(Tenkai_Error_Text, "");
  const auto gaps = Outline_Gaps();
  EXPECT_EQ(gaps.size(), 4u);
  for (std::size_t k = 0; k < gaps.size(); ++k)
    EXPECT_LT(std::hypot(gaps[k].first, gaps[k].second), 0.01) << "contour " << k + 1;
  if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
}

// An R hopper's sides span end 2 (W1 + F1 + F2 = W2) whatever width is typed after its offsets: found W1
// 508, W2 1052 with F1 30 and F2 622 (typed for a W2 of 1160), whose plates missed their start by the
// 108 between them. F2 takes what F1 leaves of the widening; where F1 leaves less than 10, both share it.
TEST_F(First_Spec_Hopper_Test, AnRHoppersSidesSpanEnd2AfterAWidthTypedLast) {
  using Typed = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    Typed typed;
    const char *f1, *f2;
  };
  const Case cases[] = {
      {{{"W1", "508"}, {"W2", "1160"}, {"F1", "30"}, {"W2", "1052"}}, "30", "514"},
      {{{"W1", "508"}, {"W2", "1160"}, {"F2", "622"}, {"W2", "1052"}}, "30", "514"},
      {{{"W1", "508"}, {"W2", "1160"}, {"F1", "30"}, {"W1", "400"}}, "30", "730"},
      {{{"W1", "508"}, {"W2", "1160"}, {"F1", "600"}, {"W2", "1110"}}, "301", "301"},
  };
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.back().first + " " + c.typed.back().second + " after F1 " + c.f1);
    Shape_Name = "ﾎｯﾊﾟｰR";
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    const auto boxes = Sizes_Typed({});
    for (const auto& [symbol, value] : c.typed) {
      vb::TextBox& box = f.Size[static_cast<int16_t>(boxes.at(symbol))];
      box.UserClick();
      box.Type(value + "\r");
    }
    const auto shown = [&](const char* symbol) { return f.Size[static_cast<int16_t>(boxes.at(symbol))].Text.get(); };
    EXPECT_EQ(shown("F1"), c.f1);
    EXPECT_EQ(shown("F2"), c.f2);
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Tenkai.UserClick();
    ASSERT_EQ(Tenkai_Error_Text, "");
    const auto gaps = Outline_Gaps();
    EXPECT_EQ(gaps.size(), 4u);
    for (std::size_t k = 0; k < gaps.size(); ++k)
      EXPECT_LT(std::hypot(gaps[k].first, gaps[k].second), 0.01) << "contour " << k + 1;
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
  }
}

// Every message answered OK and kept, as a shop reads them.
class Kept_Messages : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    said.push_back(prompt);
    return (buttons & 7) == vb::vbYesNo || (buttons & 7) == vb::vbYesNoCancel ? vb::vbYes : vb::vbOK;
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> said;
};

// An R hopper's straight runs leave room in L1 for the curve between them whenever they stand, not only
// when one is typed: side 2's runs, typed before a shorter L1, escaped the test of the run, and the
// offsets widened after them. Found W1 689, L1 175 with C3 378, F2 1228 (the plate 2472 mm open) and
// W1 370, L1 942 with C3 246, C4 744, F2 1275 (its end-2 edge at 170°, not cut). When the shorter L1 is
// typed the run that gives way takes the most that leaves side 2 the least run Lmin a straight part typed
// there is held to, Int √(200M − M² + 2·W1·M) + 1 with M the larger offset: held only to the room its
// curve needs (a body between the straights passing √(40F − F²)), it was refused when typed back. The box
// holds that most, which the curve's room takes too, and the hopper, its widening typed after, develops
// closed. A C1 typed mirrors into C3 and is held alike: C1 158 beside C4 107 on L1 912 (W1 578, F2 688,
// Lmin 678) left side 2 a run of 647, and C3 158 was refused when typed back; C3 gives way, C1 stays.
TEST_F(First_Spec_Hopper_Test, AnRHoppersStraightRunsLeaveRoomForItsCurveWhateverIsTypedAfterThem) {
  using Typed = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    Typed before;      // up to the straights, on a long L1
    const char* box;   // the size typed after them: a shorter length, or a straight of side 1
    const char* value;
    Typed after;       // the widening and the rest
    const char* part;  // the straight that gives way
  };
  const Case cases[] = {
      {{{"W1", "689"}, {"W2", "699"}, {"F1", "0"}, {"L1", "1000"}, {"C3", "378"}}, "L1", "175",
       {{"W2", "1917"}, {"H1", "171"}, {"H2", "705"}, {"R3", "50"}}, "C3"},
      {{{"W1", "370"}, {"W2", "500"}, {"L1", "2000"}, {"C1", "246"}, {"C2", "282"}, {"C4", "744"}}, "L1", "942",
       {{"W2", "1739"}, {"F1", "94"}, {"H1", "534"}, {"H2", "360"}, {"R1", "294"}, {"R3", "134"}}, "C4"},
      {{{"W1", "578"}, {"W2", "1507"}, {"F1", "241"}, {"L1", "912"}, {"C3", "0"}, {"C4", "107"}}, "C1", "158",
       {{"H1", "215"}, {"R1", "360"}}, "C3"},
  };
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.value + ", " + c.part + " giving way");
    Kept_Messages host;
    vb::ScopedDialogHost guard(host);
    Shape_Name = "ﾎｯﾊﾟｰR";
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    const auto boxes = Sizes_Typed({});
    const auto box = [&](const std::string& symbol) -> vb::TextBox& {
      return f.Size[static_cast<int16_t>(boxes.at(symbol))];
    };
    const auto typed = [&](const Typed& sizes) {
      for (const auto& [symbol, value] : sizes) {
        box(symbol).UserClick();
        box(symbol).Type(value + "\r");
      }
    };
    const auto shown = [&](const std::string& symbol) { return vb::Val(box(symbol).Text.get()); };
    typed(c.before);
    const double other = shown(c.part == std::string("C3") ? "C4" : "C3");
    const double m = std::max(shown("F1"), shown("F2")), w1 = shown("W1");
    const double l1 = c.box == std::string("L1") ? vb::Val(c.value) : shown("L1"), j1 = TyokuSun_W1, j2 = TyokuSun_W2;
    const double lmin = std::floor(std::sqrt(200 * m - m * m + 2 * w1 * m)) + 1;
    const double most = l1 - lmin - other;
    const double offset = shown("F2");
    ASSERT_GT(l1 - other - most, offset < 40 ? std::sqrt(40 * offset - offset * offset) : 0);
    ASSERT_GE(c.part == std::string("C3") ? most : other, j1);
    ASSERT_GE(c.part == std::string("C4") ? most : other, j2);
    host.said.clear();
    typed({{c.box, c.value}});
    const std::string refusal = "Rが取れません\r" + vb::CStr(most) + "以下を入力して下さい！";
    EXPECT_NE(std::find(host.said.begin(), host.said.end(), refusal), host.said.end());
    EXPECT_EQ(shown(c.part), most);
    EXPECT_EQ(shown(c.box), vb::Val(c.value));
    // Each of side 2's straight parts is then taken as it stands when typed back.
    for (const char* part : {"C3", "C4"}) {
      host.said.clear();
      const std::string value = box(part).Text.get();
      typed({{part, value}});
      EXPECT_EQ(host.said, std::vector<std::string>{}) << part << " " << value;
      EXPECT_EQ(box(part).Text.get(), value);
    }
    typed(c.after);
    EXPECT_EQ(shown(c.part), most);
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Tenkai.UserClick();
    ASSERT_EQ(Tenkai_Error_Text, "");
    const auto gaps = Outline_Gaps();
    EXPECT_EQ(gaps.size(), 4u);
    for (std::size_t k = 0; k < gaps.size(); ++k)
      EXPECT_LT(std::hypot(gaps[k].first, gaps[k].second), 0.01) << "contour " << k + 1;
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
  }
}

// The stored part's contours (a piece start then its start point, to the piece's end mark) as the points a
// cut runs through, each arc by steps of at most 2°.
std::vector<std::vector<std::pair<double, double>>> Contour_Paths() {
  std::vector<std::vector<std::pair<double, double>>> paths;
  const int last = static_cast<int>(Item_Zahyou_Last[1]);
  for (int i = 2; i < last; ++i) {
    if (Item_Zahyou(1, i) != Op::Piece_Start || Item_Zahyou(1, i + 1) != Op::Start_Point) continue;
    double x = 0, y = 0;
    std::vector<std::pair<double, double>> path{{x, y}};
    int j = i + 4;
    for (; j <= last && Item_Zahyou(1, j) != Op::Piece_End;) {
      const int kind = static_cast<int>(Item_Zahyou(1, j)) % 256;
      const double dx = Item_Zahyou(1, j + 1), dy = Item_Zahyou(1, j + 2);
      if (kind == 2 || kind == 3) {
        const double ox = x + Item_Zahyou(1, j + 3), oy = y + Item_Zahyou(1, j + 4);
        const double r = std::hypot(x - ox, y - oy), a0 = std::atan2(y - oy, x - ox);
        double sweep = std::atan2(y + dy - oy, x + dx - ox) - a0;
        if (kind == 2 && sweep <= 0) sweep += 2 * std::numbers::pi;
        if (kind == 3 && sweep >= 0) sweep -= 2 * std::numbers::pi;
        const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / (std::numbers::pi / 90))));
        for (int k = 1; k < steps; ++k)
          path.push_back({ox + r * std::cos(a0 + sweep * k / steps), oy + r * std::sin(a0 + sweep * k / steps)});
      }
      x += dx, y += dy;
      if (dx != 0 || dy != 0) path.push_back({x, y});
      j += kind == 2 || kind == 3 ? 5 : 3;
    }
    paths.push_back(path);
    i = j;
  }
  return paths;
}

// How many times a closed path crosses itself: pairs of its steps that cross more than 0.05 from the ends
// of both (steps that only touch, as a cut drawn out and back along itself does, do not count).
int Self_Crossings(const std::vector<std::pair<double, double>>& p) {
  constexpr double clear = 0.05;
  const std::size_t n = p.size() - 1;  // steps; the last point is back on the first
  int crossings = 0;
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = a + 1; b < n; ++b) {
      const double ax = p[a + 1].first - p[a].first, ay = p[a + 1].second - p[a].second;
      const double bx = p[b + 1].first - p[b].first, by = p[b + 1].second - p[b].second;
      const double den = ax * by - ay * bx;
      if (den == 0) continue;
      const double wx = p[b].first - p[a].first, wy = p[b].second - p[a].second;
      const double t = (wx * by - wy * bx) / den, u = (wx * ay - wy * ax) / den;
      const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
      if (t * la > clear && (1 - t) * la > clear && u * lb > clear && (1 - u) * lb > clear) ++crossings;
    }
  return crossings;
}

// An R hopper set off in height lays its sloped plate from triangles and fits each arc of a side through
// its laid corners, so an arc meets the straight before it and the arc after it at a kink; each seam
// line is drawn on its own edge's allowance, and at every kink the two are joined where the allowances
// of the two laid edges end. Found W1 695 × 250 to 2367 × 524 over 1608, offsets 110 and 1562, runs 293,
// 109, 844 and 285, R1 2650, R3 29, where each seam line was drawn on from where the last one ended and
// the sloped plate missed its start by 10.7 mm (its side-2 arcs turn 145° and meet at kinks of 38° and
// 43°). Side 2 takes its corner cuts at its own corners when only one of its runs is left past the
// collars: W1 787 × 56 to 3005 × 686 over 705 (2465 now, as L1 follows the offsets), offsets 87 and 2131, runs 116 and 0 on both sides, R1 625,
// R3 213, where the end-1 and end-2 cuts of side 2 were swapped, the seam dropped to the edge between its
// first arc and its straight, and the plate missed by 0.62 mm. Risen at the top (地平, as the frame comes
// for H2 above H1) or falling at the bottom (天平), every contour of the part closes.
TEST_F(First_Spec_Hopper_Test, AnRHoppersSlopedPlateClosesAtTheKinksOfItsFittedArcs) {
  using Typed = std::vector<std::pair<std::string, std::string>>;
  const Typed items[] = {
      {{"W2", "2367"}, {"W1", "695"}, {"H1", "250"}, {"H2", "524"}, {"F1", "110"}, {"F2", "1562"}, {"L1", "1608"},
       {"C1", "293"}, {"C2", "109"}, {"C3", "844"}, {"C4", "285"}, {"R1", "2650"}, {"R3", "29"}},
      // L1 before the offsets, which it follows: W2 3005 leaves F2 3005 − 400 − 150 = 2455, past the
      // flanges of its 705; its ends have no joint before "+", so no flange: L1 2455 + 10 = 2465.
      {{"L1", "705"}, {"W2", "3005"}, {"W1", "787"}, {"H1", "56"}, {"H2", "686"}, {"F1", "87"}, {"F2", "2131"},
       {"C1", "116"}, {"C2", "0"}, {"C3", "116"}, {"C4", "0"}, {"R1", "625"}, {"R3", "213"}},
  };
  // What the boxes hold where it is not what was typed.
  const std::map<std::string, std::string> followed[] = {{}, {{"L1", "2465"}}};
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  for (std::size_t item = 0; item < std::size(items); ++item) {
    const Typed& typed = items[item];
    const auto size = [&](const char* symbol) {
      for (const auto& [s, v] : typed)
        if (s == symbol) return std::stod(v);
      return 0.0;
    };
    const double rise = size("H2") - size("H1");
    for (const int16_t setting : {2, 3}) {  // the frame's setting at end 1: 地平, 天平
      SCOPED_TRACE("W1 " + typed[typed[0].first == "L1" ? 2 : 1].second + ", setting " + std::to_string(setting));
      Shape_Name = "ﾎｯﾊﾟｰR";
      Silent_Check = -1;
      Shape_Reselect();
      Silent_Check = 0;
      const auto boxes = Sizes_Typed({});
      for (const auto& [symbol, value] : typed) {
        vb::TextBox& box = f.Size[static_cast<int16_t>(boxes.at(symbol))];
        box.UserClick();
        box.Type(value + "\r");
      }
      for (const auto& [symbol, value] : typed) {
        const auto kept = followed[item].find(symbol);
        ASSERT_EQ(f.Size[static_cast<int16_t>(boxes.at(symbol))].Text.get(),
                  kept == followed[item].end() ? value : kept->second)
            << symbol;
      }
      f.CBox_Tenchi[0].UserSelect(setting);
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
      ASSERT_EQ(Figure_Ready, -1);
      f.CB_Tenkai.UserClick();
      ASSERT_EQ(Tenkai_Error_Text, "");
      // The part's offsets, made from the item the development was handed as the run's set-up makes them.
      std::array<double, 70> part{};
      Tenkai_Size_Set(Development_Item(), part);
      EXPECT_EQ(part[Size_Slot::Tenchi_Top], setting == 2 ? rise : 0);
      EXPECT_EQ(part[Size_Slot::Tenchi_Bottom], setting == 2 ? 0 : -rise);
      const auto gaps = Outline_Gaps();
      EXPECT_EQ(gaps.size(), 4u);
      for (std::size_t k = 0; k < gaps.size(); ++k)
        EXPECT_LT(std::hypot(gaps[k].first, gaps[k].second), 0.01)
            << "contour " << k + 1 << ": " << gaps[k].first << ", " << gaps[k].second;
      // Where the laid side turns towards its seam the seam lines are cut where they cross: the cut
      // runs round no loop.
      const auto paths = Contour_Paths();
      for (std::size_t k = 0; k < paths.size(); ++k) EXPECT_EQ(Self_Crossings(paths[k]), 0) << "contour " << k + 1;
      if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
    }
  }
}


// A louvre chamber whose louvre length S1 fills its length L1 has no sloped part; where its heights differ
// the wrap plate has no edge to change them over and stays open by the step (found 598 × 126 to 945 × 556,
// S2 205, L1 126, S1 126: 215 mm open, registered without its plasma area). Such an S1 is refused with the
// size error, the box emptied and the focus kept on it; a height typed after it drops it to 0. One filling L1 between equal heights
// is a plain step and is kept. Each case then develops with every contour closed.
TEST_F(First_Spec_Hopper_Test, ALouvreChamberHoldsItsLouvreInsideAChangeOfHeight) {
  using Typed = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* h2;  // H2 typed with the other sizes
    Typed after;     // typed box by box afterwards
    bool refused;    // the last one refused with the size error
    const char* s1;  // what the S1 box then shows
  };
  const Case cases[] = {
      {"556", {{"S1", "126"}}, true, ""},
      {"126", {{"S1", "126"}}, false, "126"},
      {"126", {{"S1", "126"}, {"H2", "556"}}, false, "0"},
      {"556", {{"S1", "125"}}, false, "125"},
  };
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("H2 ") + c.h2 + " then " + c.after.back().first + " " + c.after.back().second);
    Shape_Name = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ";
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    const auto boxes = Sizes_Typed(
        {{"W1", "598"}, {"H1", "126"}, {"W2", "945"}, {"H2", c.h2}, {"S2", "205"}, {"L1", "126"}, {"S1", "50"}});
    if (c.refused) dialogs.Answer(vb::vbOK, "サイズ入力エラーです。もう一度入力してください。", "入力エラー");
    for (const auto& [symbol, value] : c.after) {
      vb::TextBox& box = f.Size[static_cast<int16_t>(boxes.at(symbol))];
      box.UserClick();
      box.Type(value + "\r");
    }
    vb::TextBox& s1 = f.Size[static_cast<int16_t>(boxes.at("S1"))];
    EXPECT_EQ(s1.Text.get(), c.s1);
    if (c.refused) {  // the focus kept on S1, which takes one the chamber holds
      EXPECT_EQ(Size_Index, boxes.at("S1"));
      s1.Type("125\r");
      EXPECT_EQ(s1.Text.get(), "125");
    }
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Tenkai.UserClick();
    ASSERT_EQ(Tenkai_Error_Text, "");
    const auto gaps = Outline_Gaps();
    EXPECT_GE(gaps.size(), 3u);
    for (std::size_t k = 0; k < gaps.size(); ++k)
      EXPECT_LT(std::hypot(gaps[k].first, gaps[k].second), 0.5)
          << "contour " << k + 1 << ": " << gaps[k].first << ", " << gaps[k].second;
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
  }
}

}  // namespace
}  // namespace hopper_program_test
}  // namespace mrx6
