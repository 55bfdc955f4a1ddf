// The wide-angle elbows as a user draws them in the program: the kind buttons of the variable-elbow
// palette run the check and the sketch; the sketch shows the end-2 width the shop cuts from and the outer
// length it bends the outer band to, and keeps the check's sizes in the size block.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/odd_fittings/wide_angle_figures.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/dialogs/scripted_dialog_host.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace wide_angle_program_test {
namespace {

using testing::ProgramTest;

constexpr double kPi = 3.14159265358979323846;
double Dist(Figure_Point a, Figure_Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// How far each stored outline contour of part 1 ends from its start, walked as the nesting program reads
// it: the seam allowances, ear cuts and joint boxes as they are cut.
std::vector<double> Stored_Outline_Gaps() {
  std::vector<double> gaps;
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
    gaps.push_back(std::hypot(x, y));
    i = j;
  }
  return gaps;
}

// Every message answered OK and kept.
class Messages_Taken : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int, const std::string&) override {
    said.push_back(prompt);
    return vb::vbOK;
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> said;
};

class WideAngleProgramTest : public ProgramTest {
 protected:
  // The kind button of the variable-elbow palette, the hand, then every box typed with Enter; the boxes
  // by their symbols.
  std::map<std::string, int> Kind(int16_t index, int16_t hand, const std::map<std::string, std::string>& typed) {
    Input_F_Entry& f = *Input_F_E;
    f.CB_FErubo.UserClick();
    f.CB_KhenEru[index].UserClick();
    f.OB_Muki[hand].UserClick();
    return Sizes_Typed(typed);
  }
  // The check's first-pass sizes of each kind, as its boxes show them.
  const std::map<std::string, std::string> kWide{{"W1", "400"}, {"H1", "200"}, {"W2", "600"},
                                                 {"L1", "150"}, {"L2", "150"}, {"θ", "120"},
                                                 {"F1", "0"},   {"F2", "150"}, {"F3", "50"}};
  const std::map<std::string, std::string> kInner{{"W1", "400"}, {"H1", "300"}, {"W2", "550"},
                                                  {"C1", "300"}, {"C2", "250"}, {"θ", "105"},
                                                  {"F1", "0"},   {"F2", "150"}, {"F3", "50"}};
  // Enter typed into the box that carries a symbol.
  static void Type(int symbol, const std::string& text) {
    Input_F_Entry& f = *Input_F_E;
    vb::TextBox& box = f.Size[Size_Map[static_cast<std::size_t>(symbol)]];
    box.Text = "";
    Size_Index = Size_Map[static_cast<std::size_t>(symbol)];
    box.Type(text + "\r");
  }
  // The entry completed with the quantity box: the outer length is shown from then on.
  static void Complete() { Input_F_E->Size[26].Type("1+"); }
  // The arc of a model centre and radius from and to the angles given, on the sketch's origin.
  static bool Has_Arc(Figure_Point c, double r, double from, double to) {
    for (const vb::DrawOp& op : Input_F_E->Pic1.DisplayList())
      if (const auto* a = std::get_if<vb::CircleOp>(&op.op))
        if (std::fabs(a->x - (Figure_Origin_X + Pic_Scale(c.x))) < 1e-6 &&
            std::fabs(a->y - (Figure_Origin_Y - Pic_Scale(c.y))) < 1e-6 && std::fabs(a->radius - Pic_Scale(r)) < 1e-6 &&
            a->start && std::fabs(*a->start - from * kPi / 180) < 1e-9 && std::fabs(*a->end - to * kPi / 180) < 1e-9)
          return true;
    return false;
  }
  static bool Has_Text(const std::string& text) {
    for (const vb::DrawOp& op : Input_F_E->Pic1.DisplayList())
      if (const auto* t = std::get_if<vb::TextOp>(&op.op))
        if (t->text == text) return true;
    return false;
  }
  // The item completed on the form, 共板 at both ends, developed in the development window with no
  // message: every stored contour closed.
  static void Developed_Closed(Messages_Taken& host) {
    Input_F_Entry& f = *Input_F_E;
    for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view("共板"));
    f.CB_Tenkai.UserClick();
    EXPECT_EQ(host.said, std::vector<std::string>{});
    EXPECT_EQ(Tenkai_Error_Text, "");
    EXPECT_EQ(TyokuSun_W2, 18);
    EXPECT_EQ(Part_Count[0], 1);
    if (Part_Count[0] == 1) {
      // Two cheeks, the outer wrap in one piece or two, the inner wrap.
      const std::vector<double> gaps = Stored_Outline_Gaps();
      EXPECT_GE(gaps.size(), 4u);
      for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.01) << "contour " << k + 1;
    }
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
  }
  static Koukaku_Sizes Wide_Sizes() {
    const auto& v = Entry_Sizes();
    return {v[Sym::W1], v[Sym::H1], v[Sym::W2], v[Sym::H2], v[Sym::L1], v[Sym::L2], v[Sym::Sita1], v[Sym::R1],
            v[Sym::R2], v[Sym::F1], v[Sym::F2], v[Sym::F3], v[Sym::C1], v[Sym::C2], v[Sym::C3], v[Sym::C4]};
  }
  static Uchikaku_Sizes Inner_Sizes() {
    const auto& v = Entry_Sizes();
    return {v[Sym::W1], v[Sym::H1], v[Sym::W2], v[Sym::H2], v[Sym::L1], v[Sym::L2], v[Sym::Sita1], v[Sym::R2],
            v[Sym::F1], v[Sym::F2], v[Sym::F3], v[Sym::C1], v[Sym::C2], v[Sym::C3], v[Sym::C4]};
  }
};

TEST_F(WideAngleProgramTest, WideElbowAt120DegreesInBothHands) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  for (int16_t hand : {1, 0}) {
    SCOPED_TRACE(hand == 1 ? "左" : "右");
    Kind(5, hand, kWide);
    ASSERT_EQ(Shape_Name, "広角ｴﾙﾎﾞ");
    ASSERT_EQ(Muki_LR, hand == 1 ? "左" : "右");
    // The check's first-pass sizes: W 400/600, H 200, L 150/150, θ 120, F 0/150/50.
    const Koukaku_Sizes s = Wide_Sizes();
    ASSERT_EQ(s.Sita, 120);
    ASSERT_EQ(s.F2, 150);
    const Koukaku_Geometry g = Koukaku_Compute(s, Muki_LR);
    // tOut = R2·tan 60°; the outer straight stays on leg 1, the longer outer tangent.
    EXPECT_NEAR(g.tOut, 1068.098, 5e-4);
    EXPECT_NEAR(g.rOut1, 115.470, 5e-4);
    EXPECT_EQ(g.rOut2, 0);
    EXPECT_EQ(g.end.W, 609);
    EXPECT_DOUBLE_EQ(g.end.Angle, 9.462);
    // The end-2 line is the opening the shop cuts: √(600² + 100²), 609 once rounded up.
    EXPECT_NEAR(Dist(g.I[6], g.O[6]), std::sqrt(600.0 * 600 + 100 * 100), 1e-6);
    EXPECT_EQ(Round_Off(Dist(g.I[6], g.O[6]), 0), g.end.W);
    // Each arc meets its straight of leg 2 square to its radius.
    const double side = g.right ? 1 : -1;
    const Figure_Point oc{g.O[2].x + side * s.R2, g.O[2].y}, ic{g.I[2].x + side * s.R1, g.I[2].y};
    EXPECT_NEAR(Dist(oc, g.O[4]), s.R2, 1e-9);
    EXPECT_NEAR((g.O[4].x - oc.x) * g.d.x + (g.O[4].y - oc.y) * g.d.y, 0, 1e-9);
    EXPECT_NEAR((g.I[4].x - ic.x) * g.d.x + (g.I[4].y - ic.y) * g.d.y, 0, 1e-9);
    // On the sketch: both arcs over 120 degrees, the outline of end 2's straights.
    EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 600);
    EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 400);
    EXPECT_TRUE(Has_Arc(oc, s.R2, g.right ? 60 : 0, g.right ? 180 : 120));
    EXPECT_TRUE(Has_Arc(ic, s.R1, g.right ? 60 : 0, g.right ? 180 : 120));
    EXPECT_TRUE(Input_F_E->Size[Size_Map[Sym::L2]].Visible.get());
    // The outer length waits for the completed entry; the area is that of the centre legs.
    Complete();
    EXPECT_EQ(SotoR_Text, "1557");
    // (2·800·150 + (470.577 + 570.577)·1400) mm²: both centre legs from leg 2's half width.
    EXPECT_EQ(Input_F_E->LB_Heibei.Caption.get(), "1.70");
    EXPECT_EQ(Leg_MaxSize[1], 609);
  }
}

TEST_F(WideAngleProgramTest, WideElbowAtARightAngleAndStraightThrough) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Kind(5, 1, kWide);
  Type(Sym::Sita1, "90");
  Koukaku_Sizes s = Wide_Sizes();
  ASSERT_EQ(s.Sita, 90);
  Koukaku_Geometry g = Koukaku_Compute(s, "左");
  // A quarter turn: leg 2 runs in −x, the outer arc a quarter of 550 after the outer straight 200.
  EXPECT_DOUBLE_EQ(g.d.x, -1);
  EXPECT_TRUE(Has_Arc({g.O[2].x - 550, g.O[2].y}, 550, 0, 90));
  EXPECT_NEAR(Dist(g.I[6], g.O[6]), std::sqrt(600.0 * 600 + 100 * 100), 1e-9);
  Complete();
  EXPECT_EQ(SotoR_Text, std::to_string(static_cast<int>(kPi * 550 / 2 + 200 + 150)));

  Type(Sym::Sita1, "180");
  s = Wide_Sizes();
  ASSERT_EQ(s.Sita, 180);
  g = Koukaku_Compute(s, "左");
  // Straight through: half circles, leg 2 straight down from the top of F1 (0 here).
  EXPECT_TRUE(Has_Arc({650, 0}, 650, 0, 180));
  EXPECT_TRUE(Has_Arc({750, 0}, 150, 0, 180));
  EXPECT_NEAR(g.O[6].x, 0, 1e-12);
  EXPECT_NEAR(g.O[6].y, -150, 1e-12);
  EXPECT_EQ(SotoR_Text, std::to_string(static_cast<int>(kPi * 650 + 150)));
}

TEST_F(WideAngleProgramTest, InnerCornerElbowAt105DegreesInBothHands) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  for (int16_t hand : {1, 0}) {
    SCOPED_TRACE(hand == 1 ? "左" : "右");
    Kind(6, hand, kInner);
    ASSERT_EQ(Shape_Name, "広角内角ｴﾙﾎﾞ");
    // The check's defaults: W 400/550, H 300, C 300/250, θ 105, F 0/150/50, and what it derives.
    const Uchikaku_Sizes s = Inner_Sizes();
    ASSERT_EQ(s.Sita, 105);
    EXPECT_NEAR(s.L1, 178.43, 0.005);
    EXPECT_NEAR(s.L2, 243.60, 0.005);
    EXPECT_NEAR(s.C3, 976.58, 0.005);
    EXPECT_NEAR(s.C4, 811.48, 0.005);
    EXPECT_EQ(s.R2, 400);
    const Uchikaku_Geometry g = Uchikaku_Compute(s, Muki_LR, false);
    EXPECT_NEAR(g.t, 521.290, 5e-4);
    EXPECT_NEAR(g.rOut1, 455.291, 5e-3);
    EXPECT_NEAR(g.rOut2, 290.192, 5e-3);
    const double m = g.right ? -1 : 1;  // 右 is the mirror image about x = W1/2
    const double mx = g.right ? 400 : 0;
    EXPECT_NEAR(g.I[5].x, mx - m * 289.778, 5e-4);
    EXPECT_NEAR(g.I[5].y, 222.354, 5e-4);
    EXPECT_NEAR(g.O[6].x, mx - m * 528.721, 5e-3);
    EXPECT_NEAR(g.O[6].y, 727.732, 5e-3);
    EXPECT_EQ(g.end.W, 559);
    EXPECT_DOUBLE_EQ(g.end.Angle, 10.305);
    // The end-2 line is the opening: √(550² + 100²) = 559.017.
    EXPECT_NEAR(Dist(g.I[5], g.O[6]), std::sqrt(550.0 * 550 + 100 * 100), 1e-6);
    EXPECT_NEAR(Dist(g.K, g.O[4]), 400, 1e-9);
    EXPECT_NEAR((g.O[4].x - g.K.x) * g.d.x + (g.O[4].y - g.K.y) * g.d.y, 0, 1e-9);
    EXPECT_EQ(Figure_Origin_X, Figure_Base_X + (g.right ? 700 : 4000));
    EXPECT_TRUE(Has_Arc(g.K, 400, g.right ? 75 : 0, g.right ? 180 : 105));
    EXPECT_TRUE(Has_Text("559"));
    Complete();
    EXPECT_EQ(SotoR_Text, "1628");
    EXPECT_EQ(Input_F_E->LB_Heibei.Caption.get(), "2.07");
  }
  // A narrower end 2 cut from 100 over 40: 306 wide, tilted 11.31°.
  Type(Sym::W2, "300");
  Type(Sym::F2, "100");
  Type(Sym::F3, "40");
  const Uchikaku_Sizes s = Inner_Sizes();
  ASSERT_EQ(s.W2, 300);
  ASSERT_EQ(s.F3, 40);
  const Uchikaku_Geometry g = Uchikaku_Compute(s, Muki_LR, false);
  EXPECT_EQ(g.end.W, 306);
  EXPECT_DOUBLE_EQ(g.end.Angle, 11.31);
  EXPECT_TRUE(Has_Text("306"));
}


// An end-2 straight no longer than the joint's straight (共板 takes 18 at each end) leaves the cheek no
// straight of its own on that line: the arc, or the inner corner's leg, meets the end-2 edge itself and
// the seam line runs on from the joint's ear cut. Each cheek, wrap and joint box is cut as a closed
// contour, with the joint straight's length kept.
TEST_F(WideAngleProgramTest, AnEndTwoStraightTheJointTakesWholeLeavesClosedCheeks) {
  struct Case {
    int16_t kind;
    const char* shape;
    std::map<std::string, std::string> typed;
  } cases[] = {
      // F3 15 below the joint's 18 on the inner line, F2 65 past it on the outer.
      {5, "広角ｴﾙﾎﾞ",
       {{"W1", "198"}, {"H1", "454"}, {"W2", "161"}, {"L1", "271"}, {"L2", "797"}, {"θ", "143"}, {"F1", "143"},
        {"F2", "65"}, {"F3", "15"}}},
      // Both below it: the end-2 edge still leans by F2 − F3, 7 over the width.
      {5, "広角ｴﾙﾎﾞ",
       {{"W1", "400"}, {"H1", "200"}, {"W2", "400"}, {"L1", "150"}, {"L2", "150"}, {"θ", "60"}, {"F1", "0"},
        {"F2", "12"}, {"F3", "5"}}},
      {6, "広角内角ｴﾙﾎﾞ",
       {{"W1", "1008"}, {"H1", "501"}, {"W2", "761"}, {"C1", "603"}, {"C2", "199"}, {"θ", "39"}, {"F1", "65"},
        {"F2", "53"}, {"F3", "12"}}},
      {6, "広角内角ｴﾙﾎﾞ",
       {{"W1", "1165"}, {"H1", "480"}, {"W2", "738"}, {"C1", "295"}, {"C2", "323"}, {"θ", "105"}, {"F1", "199"},
        {"F2", "51"}, {"F3", "13"}}},
  };
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape + (" F3 " + c.typed.at("F3")));
    Messages_Taken host;
    vb::ScopedDialogHost guard(host);
    const std::map<std::string, int> boxes = Kind(c.kind, 1, c.typed);
    ASSERT_EQ(Shape_Name, c.shape);
    for (const auto& [symbol, text] : c.typed)
      ASSERT_EQ(f.Size[static_cast<int16_t>(boxes.at(symbol))].Text.get(), text) << symbol;
    Item_Number("KK", "1");
    Complete();
    ASSERT_EQ(Figure_Ready, -1);
    Developed_Closed(host);
  }
}

// F3 typed past F2 is refused and set 50 below F2, never below 0: on F2 31 the design set F3 to −19, an
// inner straight past the end-2 edge, and the cheeks missed their start by 12.9 mm.
TEST_F(WideAngleProgramTest, AnF3PastASmallF2IsSetBackNoLowerThan0) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Messages_Taken host;
  vb::ScopedDialogHost guard(host);
  const std::map<std::string, int> boxes =
      Kind(5, 1, {{"W1", "279"}, {"H1", "538"}, {"W2", "374"}, {"L1", "77"}, {"L2", "77"}, {"θ", "47"},
                  {"F1", "126"}, {"F2", "31"}, {"F3", "0"}});
  ASSERT_EQ(host.said, std::vector<std::string>{});
  Type(Sym::F3, "40");
  EXPECT_EQ(host.said, std::vector<std::string>{"F2を超える入力は出来ません！"});
  EXPECT_EQ(f.Size[static_cast<int16_t>(boxes.at("F3"))].Text.get(), "0");
  host.said.clear();
  Type(Sym::F3, "0");
  EXPECT_EQ(Wide_Sizes().F3, 0);
  Item_Number("KK", "1");
  Complete();
  ASSERT_EQ(Figure_Ready, -1);
  Developed_Closed(host);
}

}  // namespace
}  // namespace wide_angle_program_test
}  // namespace mrx6
