// The round-fitting sketches of the secondary-material form, drawn through the round form's dispatcher
// as the kind buttons and the single-item sheet draw them: what each draws (lines by pen, arcs, plates,
// boxes), the points that fix its proportions, the plasma-cut range checks box by box, and the printed
// figures. Each test leaves its last picture as SVG and PNG under $HELMCAM_TEST_OUTPUT.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "mrx6/checks/maru_figure_call.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figures_state_reset.h"
#include "mrx6/figures/round_fittings/round_fittings.h"
#include "mrx6/figures/round_fittings/sketch_state.h"
#include "mrx6/figures/round_fittings/sketch_test_fixture.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/sketch/figure_controls.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"
#include "platform/dialogs/scripted_dialog_host.h"
#include "platform/forms/forms.h"
#include "platform/picture/picture.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

using testing::Group;
using testing::Model_Line;
using testing::RoundSketchTest;

// What each sketch draws on the entry form with the kind buttons' fitting ends (J 70). Every fitting end
// is five body lines and a centre line, with two band arcs (three when its end line is turned past 90°).
struct Drawn_Row {
  Group group;
  const char* kind;
  int thin, body, thick, centre, arcs, plates, boxes;
};

TEST_F(RoundSketchTest, EachSketchDrawsItsListsByPen) {
  const Drawn_Row rows[] = {
      {Group::Kisei, "丸_直", 0, 9, 0, 1, 0, 0, 2},
      {Group::Kisei, "丸_ｽﾘｰﾌﾞ", 0, 4, 0, 0, 0, 1, 2},
      {Group::Kisei, "丸_1.6", 0, 0, 0, 0, 0, 1, 2},
      {Group::Kisei, "丸_90", 0, 13, 0, 2, 7, 0, 1},
      {Group::Kisei, "丸_90ﾌﾟﾚｽ", 0, 10, 0, 2, 7, 0, 1},
      {Group::Kisei, "丸_45", 0, 12, 0, 2, 7, 0, 1},
      {Group::Kisei, "丸_45ﾌﾟﾚｽ", 0, 10, 0, 2, 7, 0, 1},
      {Group::Kisei, "丸_ﾚｼﾞｭｰｻｰ", 0, 18, 0, 3, 4, 0, 2},
      {Group::Kisei, "丸_T", 2, 20, 0, 5, 7, 0, 2},
      {Group::Kisei, "丸_TM", 2, 15, 1, 4, 5, 0, 2},
      {Group::Kisei, "丸_RT", 2, 26, 0, 5, 7, 0, 3},
      {Group::Kisei, "丸_ｸﾛｽ", 4, 28, 0, 6, 8, 0, 3},
      {Group::Kisei, "丸_ｸﾛｽM", 4, 23, 1, 5, 6, 0, 3},
      {Group::Kisei, "丸_Rｸﾛｽ", 4, 34, 0, 6, 8, 0, 4},
      {Group::Kisei, "丸_ﾆｯﾌﾟﾙ", 0, 8, 0, 2, 2, 0, 1},
      {Group::Kisei, "丸_ﾈｯｸ", 0, 10, 0, 3, 4, 1, 1},
      {Group::Kisei, "丸_ｷｬｯﾌﾟ", 0, 0, 1, 1, 0, 1, 1},
      {Group::Kisei, "丸_ｶﾗｰ", 0, 1, 0, 1, 0, 1, 1},
      {Group::Kisei, "丸_ﾋﾟﾝｷｰ", 0, 9, 0, 2, 2, 0, 2},
      {Group::Kisei, "丸_Y", 2, 20, 0, 5, 7, 0, 2},
      {Group::Kisei, "丸_RY", 2, 26, 0, 5, 7, 0, 3},
      {Group::Kisei, "丸_TY", 2, 21, 0, 5, 9, 0, 2},
      {Group::Kisei, "丸_RTY", 2, 27, 0, 5, 9, 0, 3},
      {Group::Kisei, "丸_S", 0, 18, 0, 5, 4, 0, 3},
      {Group::Kisei, "ﾌﾚｷ一般", 8, 4, 0, 1, 0, 0, 1},
      {Group::Kisei, "ﾌﾚｷ消音", 5, 2, 0, 1, 4, 2, 1},
      // The elbow undivided has its one piece line on the far end line.
      {Group::Pz, "丸_ｴﾙﾎﾞ", 2, 11, 0, 2, 7, 0, 3},
      {Group::Pz, "丸_S", 0, 18, 0, 5, 4, 0, 5},
      {Group::Pz, "丸_T", 2, 20, 0, 5, 7, 0, 5},
      {Group::Pz, "丸_Y", 2, 20, 0, 5, 7, 0, 5},
      {Group::Pz, "丸_ﾚｼﾞｭｰｻｰ", 0, 18, 0, 3, 4, 0, 5},
      {Group::Pz, "丸_ﾆｯﾌﾟﾙ", 0, 8, 0, 2, 2, 0, 2},
  };
  for (const Drawn_Row& row : rows) {
    SCOPED_TRACE(row.kind);
    On_Form();
    Choose(row.group, row.kind);
    Expect_Pen_Counts(row.thin, row.body, row.thick);
    EXPECT_EQ(Count_Lines(6), row.centre);
    EXPECT_EQ(Count_Arcs(), row.arcs);
    EXPECT_EQ(static_cast<int>(Plates().size()), row.plates);
    EXPECT_EQ(Shown_Boxes(), row.boxes);
    Write(std::string("RoundSketch.Form.") + (row.group == Group::Pz ? "Pz_" : "Kisei_") + row.kind);
    // The same kind on a report picture, with every stored value 100.
    std::vector<std::pair<int, double>> values;
    for (int slot = 0; slot <= 38; ++slot)
      if (Box(slot) != 99) values.push_back({slot, 100});
    Print(row.group, row.kind, values);
    EXPECT_GT(Lines().size() + Plates().size(), 0u);
    Write(std::string("RoundSketch.Sheet.") + (row.group == Group::Pz ? "Pz_" : "Kisei_") + row.kind);
  }
}

TEST_F(RoundSketchTest, ReadyMadeProportionsWithTheKindButtonsEnds) {
  // Elbow: the first end line lies at y = J with its spigot down to y = 0, where C1 is measured.
  Choose(Group::Kisei, "丸_90");
  EXPECT_TRUE(Has_Line(270, 70, 470, 70, 2));
  EXPECT_TRUE(Has_Line(270, 0, 470, 0, 2));
  // The second end on the vertical at x = J, turned by 90°.
  EXPECT_TRUE(Has_Line(70, 270, 70, 470, 2));
  // Cross: 540 square, the main from y 170 to 370.
  Choose(Group::Kisei, "丸_ｸﾛｽ");
  EXPECT_EQ(Maru_Sketch.Side, 540);
  EXPECT_TRUE(Has_Line(70, 170, 70, 370, 2));
  EXPECT_TRUE(Has_Line(0, 270, 540, 270, 6));
  EXPECT_TRUE(Has_Line(270, 0, 270, 540, 6));
  // Neck: two ends one behind the other at the nipple's own spigot, and a plate 20 wide after them.
  Choose(Group::Kisei, "丸_ﾈｯｸ");
  EXPECT_EQ(End_Length, 110);
  EXPECT_TRUE(Has_Line(110, 0, 110, 250, 2));
  EXPECT_TRUE(Has_Line(220, 0, 220, 250, 2));
  ASSERT_EQ(Plates().size(), 1u);
  EXPECT_NEAR(MX(Plates()[0].x1), 220, 1e-6);
  EXPECT_NEAR(MX(Plates()[0].x2), 240, 1e-6);
  EXPECT_EQ(Target_Picture().DisplayList().back().state.FillStyle, 1);
  // Typing a diameter changes nothing in the picture.
  const auto before = Lines().size();
  Enter(Sym::C1, "500");
  EXPECT_EQ(Lines().size(), before);
  EXPECT_TRUE(Has_Line(110, 0, 110, 250, 2));
  EXPECT_EQ(Entry_Sizes()[Sym::C1], 500);
  // Reducing tee: the C2 dimension at the reduced end's spigot, x 2J + L + c + b.
  Choose(Group::Kisei, "丸_RT");
  EXPECT_TRUE(Has_Line(520, 25, 520, 175, 2));  // the reduced end line at J + L + c + b = 520
}

TEST_F(RoundSketchTest, CapAndCollarAre3JLongAfterANipple) {
  for (const char* kind : {"丸_ｷｬｯﾌﾟ", "丸_ｶﾗｰ"}) {
    SCOPED_TRACE(kind);
    Choose(Group::Kisei, "丸_ﾆｯﾌﾟﾙ");
    EXPECT_EQ(End_Length, 110);
    Choose(Group::Kisei, kind);  // the kind button sets the ends back
    ASSERT_EQ(Plates().size(), 1u);
    EXPECT_NEAR(MX(Plates()[0].x2) - MX(Plates()[0].x1), 210, 1e-6);
    // On a report after a nipple drawn on the form, the same length.
    On_Form();
    Choose(Group::Kisei, "丸_ﾆｯﾌﾟﾙ");
    Print(Group::Kisei, kind, {{Sym::C1, 250}});
    ASSERT_EQ(Plates().size(), 1u);
    EXPECT_NEAR(MX(Plates()[0].x2) - MX(Plates()[0].x1), 210, 1e-6);
    On_Form();
  }
}

TEST_F(RoundSketchTest, PrintedFiguresAfterANippleDrawSpigots60) {
  // A ready-made nipple on the form leaves End_Siro 100 behind; every printed figure draws its own 60.
  Choose(Group::Kisei, "丸_ﾆｯﾌﾟﾙ");
  EXPECT_EQ(End_Siro, 100);
  Print(Group::Kisei, "丸_90", {{Sym::C1, 200}});
  // The elbow's first end at y = 70: band to y 60, spigot to y 0.
  EXPECT_TRUE(Has_Line(270, 0, 470, 0, 1));
  EXPECT_TRUE(Has_Line(270, 60, 270, 0, 1));
  Print(Group::Pz, "丸_T", {{Sym::C1, 200}});
  EXPECT_TRUE(Has_Line(0, 0, 60, 0, 1));  // the tee's left spigot, 60 from its band at x 60
  EXPECT_EQ(End_Siro, 60);
}

TEST_F(RoundSketchTest, YBranchPointsAndTheirGeometry) {
  Choose(Group::Kisei, "丸_RTY");
  const Maru_Sketch_State& n = Maru_Sketch;
  struct Expected {
    const char* name;
    Sketch_Point got, want;
  };
  const Expected points[] = {
      {"P1", n.P1, {170, 200}},           {"P2", n.P2, {382.132, 200}},      {"P3", n.P3, {311.421, 341.421}},
      {"P4", n.P4, {417.487, 235.355}},   {"Q", n.Q, {176.066, 100}},         {"M", n.M, {364.454, 288.388}},
      {"E", n.E, {340.711, 412.132}},     {"O", n.O, {240.711, 412.132}},
  };
  for (const Expected& p : points) {
    SCOPED_TRACE(p.name);
    EXPECT_NEAR(p.got.x, p.want.x, 5e-4);
    EXPECT_NEAR(p.got.y, p.want.y, 5e-4);
  }
  const auto dist = [](Sketch_Point a, Sketch_Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
  // The bend is tangent to the branch end: its centre is R from both the bend's end and the branch corner.
  EXPECT_NEAR(dist(n.O, n.E), 100, 1e-9);
  EXPECT_NEAR(dist(n.O, n.P3), 100, 1e-9);
  EXPECT_NEAR(dist(n.P3, n.P4), 150, 1e-9);
  // Both branch sides run at 45°.
  EXPECT_NEAR(std::atan2(n.P3.y - n.P1.y, n.P3.x - n.P1.x) * 180 / M_PI, 45, 1e-9);
  EXPECT_NEAR(std::atan2(n.P4.y - n.P2.y, n.P4.x - n.P2.x) * 180 / M_PI, 45, 1e-9);
  // The bend's end line is drawn upward from E, as wide as the branch; the reduced end's C2 at x 690.
  EXPECT_TRUE(Has_Line(n.E.x, n.E.y, n.E.x + 150, n.E.y, 2));
  EXPECT_TRUE(Has_Line(690 - 70, 25, 690 - 70, 175, 2));  // the reduced end line, J short of its C2 line
}

TEST_F(RoundSketchTest, FlexibleDuctLengthIsKeptOnASheetAndReadBackOnTheForm) {
  InputMF_F->CB_Fureki_L.AddItem("3");
  InputMF_F->CB_Fureki_L.Text = "3";
  Choose(Group::Kisei, "ﾌﾚｷ一般");
  EXPECT_EQ(Entry_Sizes()[Sym::L1], 0);  // the read-back of the form put the spare box in its place
  Print(Group::Kisei, "ﾌﾚｷ消音", {{Sym::C1, 200}});
  EXPECT_EQ(Entry_Sizes()[Sym::L1], 3000);
  InputMF_F->CB_Fureki_L.Text = "長さ";
  Print(Group::Kisei, "ﾌﾚｷ一般", {{Sym::C1, 200}});
  EXPECT_EQ(Entry_Sizes()[Sym::L1], 0);
}

TEST_F(RoundSketchTest, PrintedDimensionsWithoutAValueAreLeftOut) {
  // A printed reducing tee without C2: its C2 line is left out, the reduced end is drawn all the same.
  Print(Group::Kisei, "丸_RT", {{Sym::C1, 250}, {Sym::C3, 150.7}});
  int texts = 0;
  std::vector<std::string> printed;
  for (const vb::DrawOp& op : Target_Picture().DisplayList())
    if (const auto* t = std::get_if<vb::TextOp>(&op.op)) printed.push_back(t->text), ++texts;
  EXPECT_EQ(texts, 2);
  bool whole = false;
  for (const std::string& t : printed) whole = whole || t.find("150") != std::string::npos;
  EXPECT_TRUE(whole);
  for (const std::string& t : printed) EXPECT_EQ(t.find("150.7"), std::string::npos);
  EXPECT_TRUE(Has_Line(520, 25, 520, 175, 1));
}

// The plasma-cut checks, each for the box just entered: the text, the limit back into the value and the
// box, and the box that gets the focus again (99: none).
struct Check_Row {
  const char* kind;
  int16_t allowance;
  std::vector<std::pair<int, const char*>> typed_before;  // box texts left without Enter
  int slot;
  const char* text;
  const char* message;  // nullptr: none
  const char* title;
  std::vector<std::pair<int, const char*>> boxes_after;
  std::optional<int> refocus;  // slot whose box takes the focus back
  double Maru_Sketch_State::*dimension;
  double value;
};

TEST_F(RoundSketchTest, PlasmaCutChecksHoldTheBoxJustEntered) {
  using St = Maru_Sketch_State;
  const Check_Row rows[] = {
      {"丸_T", 60, {{Sym::C2, "200"}}, Sym::L1, "340", "L1入力エラー 341 ～ ", "入力ｴﾗｰ", {{Sym::L1, "341"}}, Sym::L1, &St::L1, 341},
      {"丸_T", 60, {}, Sym::L1, "340.5", nullptr, nullptr, {{Sym::L1, "340.5"}}, std::nullopt, &St::L1, 340.5},
      {"丸_T", 60, {}, Sym::S1, "69", "S1入力エラー 70 ～ ", "入力ｴﾗｰ", {{Sym::S1, "70"}}, Sym::S1, &St::S1, 70},
      {"丸_T", 60, {}, Sym::S1, "70", nullptr, nullptr, {}, std::nullopt, &St::S1, 70},
      {"丸_T", 60, {}, Sym::F1, "0", "F1入力エラー 70 ～ ", "入力ｴﾗｰ", {{Sym::F1, "70"}}, Sym::F1, &St::F1, 70},
      {"丸_T", 60, {}, Sym::F1, "70", nullptr, nullptr, {}, std::nullopt, &St::F1, 70},
      // With no allowance a joint is the band alone, J = 10.
      {"丸_T", 0, {}, Sym::S1, "9", "S1入力エラー 10 ～ ", "入力ｴﾗｰ", {{Sym::S1, "10"}}, Sym::S1, &St::S1, 10},
      {"丸_T", 0, {}, Sym::F1, "10", nullptr, nullptr, {}, std::nullopt, &St::F1, 10},
      {"丸_T", 0, {}, Sym::L1, "220", "L1入力エラー 221 ～ ", "入力ｴﾗｰ", {{Sym::L1, "221"}}, Sym::L1, &St::L1, 221},
      // The Y branch checks nothing.
      {"丸_Y", 60, {}, Sym::S1, "0", nullptr, nullptr, {}, std::nullopt, &St::S1, 0},
      // Reducer: a new large end sets the small end 50 smaller over what was typed there.
      {"丸_ﾚｼﾞｭｰｻｰ", 60, {{Sym::C2, "250"}}, Sym::C1, "350", nullptr, nullptr, {{Sym::C2, "300"}}, std::nullopt, &St::D2, 300},
      {"丸_ﾚｼﾞｭｰｻｰ", 60, {{Sym::S2, "40"}}, Sym::S1, "10", nullptr, nullptr, {{Sym::S2, "40"}}, std::nullopt, &St::S1, 10},
      {"丸_ﾚｼﾞｭｰｻｰ", 60, {{Sym::S2, "40"}}, Sym::S1, "9.5", "S1入力エラー 10 ～ ", "入力ｴﾗｰ", {{Sym::S1, "10"}}, Sym::S1, &St::S1, 10},
      {"丸_ﾚｼﾞｭｰｻｰ", 60, {}, Sym::S2, "5", "S2入力エラー 10 ～ ", "入力ｴﾗｰ", {{Sym::S2, "10"}}, Sym::S2, &St::S2, 10},
      // S1 into an empty S2 box; a filled one keeps its value.
      {"丸_S", 60, {}, Sym::S1, "120", nullptr, nullptr, {{Sym::S2, "120"}}, std::nullopt, &St::S2, 120},
      {"丸_S", 60, {{Sym::S2, "80"}}, Sym::S1, "120", nullptr, nullptr, {{Sym::S2, "80"}}, std::nullopt, &St::S1, 120},
      // Nipple: the length follows from the allowance alone.
      {"丸_ﾆｯﾌﾟﾙ", 60, {}, Sym::L1, "150", "接続ｼﾛで変更して下さい！", "お知らせ", {{Sym::L1, "130"}}, std::nullopt, &St::L1, 130},
      {"丸_ﾆｯﾌﾟﾙ", 60, {}, Sym::L1, "130", nullptr, nullptr, {{Sym::L1, "130"}}, std::nullopt, &St::L1, 130},
      {"丸_ﾆｯﾌﾟﾙ", 75, {}, Sym::C1, "250", nullptr, nullptr, {{Sym::L1, "160"}}, std::nullopt, &St::L1, 160},
      // An empty C1 box is not read: the diameter stays.
      {"丸_ﾆｯﾌﾟﾙ", 60, {}, Sym::C1, "", nullptr, nullptr, {}, std::nullopt, &St::D1, 300},
  };
  for (const Check_Row& row : rows) {
    SCOPED_TRACE(std::string(row.kind) + " " + row.text);
    Choose(Group::Pz, row.kind);
    Set_Siro = row.allowance;
    for (auto [slot, text] : row.typed_before) Box_Of(slot).Text = text;
    if (row.message != nullptr) dialogs.Answer(vb::vbOK, row.message, row.title);
    Enter(row.slot, row.text);
    EXPECT_EQ(dialogs.Pending(), 0u);
    if (row.message != nullptr) {
      ASSERT_FALSE(dialogs.Transcript().empty());
      EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbOKOnly | vb::vbExclamation);
    }
    for (auto [slot, text] : row.boxes_after) EXPECT_EQ(Box_Of(slot).Text.get(), text);
    EXPECT_EQ(Next_Size_Index, row.refocus ? Box(*row.refocus) : 99);
    EXPECT_EQ(Maru_Sketch.*row.dimension, row.value);
  }
}

TEST_F(RoundSketchTest, AValueBelowItsLimitAlreadyInABoxRaisesNothingUntilEntered) {
  Choose(Group::Pz, "丸_T");
  Box_Of(Sym::S1).Text = "5";
  Enter(Sym::C1, "250");  // S1 is not the box entered
  EXPECT_TRUE(dialogs.Transcript().empty());
  EXPECT_EQ(Maru_Sketch.D1, 250);
  EXPECT_EQ(Entry_Sizes()[Sym::S1], 5);
}

TEST_F(RoundSketchTest, PlasmaTeeWithEmptyBoxesCentresTheBranch) {
  Choose(Group::Pz, "丸_T");
  Enter(Sym::C2, "300");
  EXPECT_EQ(Maru_Sketch.L1, 500);
  EXPECT_EQ(Maru_Sketch.S1, 100);
  EXPECT_EQ(Box_Of(Sym::L1).Text.get(), "");
  EXPECT_EQ(Box_Of(Sym::S1).Text.get(), "");
  EXPECT_EQ(Entry_Sizes()[Sym::L1], 0);
  EXPECT_EQ(Entry_Sizes()[Sym::S1], 0);
  EXPECT_EQ(Entry_Sizes()[Sym::C2], 300);
  // The main pipe from J to J + 500, the branch feet at J + 100 and J + 400 on its top.
  EXPECT_TRUE(Has_Line(70, 0, 570, 0, 2));
  EXPECT_TRUE(Has_Line(170, 200, 170, 300, 2));
  EXPECT_TRUE(Has_Line(470, 200, 470, 300, 2));
  // The Y branch takes 0.3 of what the branch leaves: L1 400, C2 200 gives S1 60.
  Choose(Group::Pz, "丸_Y");
  Enter(Sym::L1, "400");
  EXPECT_NEAR(Maru_Sketch.S1, 60, 1e-9);
}

TEST_F(RoundSketchTest, ElbowPieceLinesOnTheFormOnly) {
  Bun_Count[0] = 3;
  Choose(Group::Pz, "丸_ｴﾙﾎﾞ");
  Enter(Sym::Sita1, "60");
  const Sketch_Point O{70, 70};
  for (double phi : {20.0, 40.0, 60.0}) {
    SCOPED_TRACE(phi);
    EXPECT_TRUE(Has_Line(O.x + 200 * std::cos(phi * M_PI / 180), O.y + 200 * std::sin(phi * M_PI / 180),
                         O.x + 400 * std::cos(phi * M_PI / 180), O.y + 400 * std::sin(phi * M_PI / 180), 2));
  }
  EXPECT_EQ(Count_Lines(2), 13);
  // Printed with the stored item's angle and no piece lines.
  Print_Angle = 30;
  Print(Group::Pz, "丸_ｴﾙﾎﾞ", {{Sym::C1, 200}, {Sym::R1, 200}, {Sym::Sita1, 30}});
  EXPECT_EQ(Maru_Sketch.Theta, 30);
  EXPECT_EQ(Count_Arcs(), 7);
  EXPECT_EQ(Lines().size() - static_cast<std::size_t>(Count_Lines(21)), 14u);  // 2 ends, 2 centre marks
}

TEST_F(RoundSketchTest, SPipeWithoutASlopeLengthStillDraws) {
  Choose(Group::Pz, "丸_S");
  Enter(Sym::L1, "0");
  for (const Model_Line& l : Lines()) {
    ASSERT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2));
  }
  // The seams stand upright at J + S1 and J + S1 + L1, both x 170.
  EXPECT_TRUE(Has_Line(170, 0, 170, 200, 2));
  EXPECT_TRUE(Has_Line(170, 300, 170, 500, 2));
  EXPECT_EQ(First_Pass, vb::Text_False);
}

TEST_F(RoundSketchTest, APrintedPlasmaSketchReadsNoBoxOfTheEntryForm) {
  // The form holds a tee with a short L1 in the box last entered; the sheet's tee must not take it, nor
  // show its check.
  Choose(Group::Pz, "丸_T");
  Box_Of(Sym::L1).Text = "100";
  Size_Index = Box(Sym::L1);
  Print(Group::Pz, "丸_T", {{Sym::C1, 200}, {Sym::L1, 1000}});
  EXPECT_TRUE(dialogs.Transcript().empty());
  EXPECT_EQ(Maru_Sketch.L1, 400);
  EXPECT_EQ(Box_Of(Sym::L1).Text.get(), "100");
  EXPECT_EQ(Next_Size_Index, 99);
  // The nipple's length is not written into the form's box from a sheet either.
  Choose(Group::Pz, "丸_ﾆｯﾌﾟﾙ");
  Box_Of(Sym::L1).Text = "150";
  Size_Index = Box(Sym::L1);
  Print(Group::Pz, "丸_ﾆｯﾌﾟﾙ", {{Sym::C1, 200}});
  EXPECT_TRUE(dialogs.Transcript().empty());
  EXPECT_EQ(Box_Of(Sym::L1).Text.get(), "150");
}

}  // namespace
}  // namespace mrx6
