#include "mrx6/reports/print_size_call.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/reports/reports_state_reset.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/error.h"

namespace mrx6 {
namespace {

class Redraw_Test : public ::testing::Test, protected testing::Entry_Sizes_Handed {
 protected:
  void SetUp() override {
    Reset_Reports_State();
    // The sketches are their families' descriptor rows and the figures are the families' own, as the
    // start-up registers them: a recorder put in a figure's place is handed what the figure names.
    Install_Catalogue();
    Print_Size.fill(0);
    Size_Value.fill(0);
    Size_Map.fill(Spare_Box);
  }

  // Records what the figure of each shape name receives: its sizes, and the item it runs on.
  void Record(const std::string& shape) {
    Register_Figure(shape, [this, shape](Figure_Args a, const Figure_Item& item) {
      calls[shape].assign(a.begin(), a.end());
      for (int k = 0; k < Item_Size_Slots; ++k) items[shape][static_cast<std::size_t>(k)] = item[k];
    });
  }
  std::vector<double> Redraw(const std::string& shape) {
    Record(shape);
    Shape_Name = shape;
    calls.erase(shape);
    PrintSize_Call();
    return calls.count(shape) ? calls[shape] : std::vector<double>{};
  }

  std::map<std::string, std::vector<double>> calls;
  std::map<std::string, Item_Size> items;
};

TEST_F(Redraw_Test, SketchIsTheRowOfTheShapesRegisteredFamily) {
  // A family the catalogue does not hold: its shape is redrawn from its own row, as no table names it.
  static constexpr Family_Shape shapes[] = {
      {.name = "試験ﾎﾞｯｸｽ", .sheet_sketch = {.procedure = "Byouga_Test", .arguments = "H2 W3=H1-W2 C1=#40", .first_pass = true}},
      {.name = "試験板"},
      // A sum and a constant stand for no size by themselves: a row must name the size each is.
      {.name = "試験管", .sheet_sketch = {.procedure = "Byouga_Test", .arguments = "W1 H1-W2"}},
      {.name = "試験箱", .sheet_sketch = {.procedure = "Byouga_Test", .arguments = "W1 W1=#40"}},
  };
  static const Shape_Family families[] = {{.stem = "test", .shapes = shapes}};
  Register_Shape_Families(families);
  Print_Size[1] = 700, Print_Size[2] = 250, Print_Size[3] = 90;
  First_Pass = "False";
  // Handed by name, in the order of the item's slots to a figure that names none: H2, W3, C1.
  EXPECT_EQ(Redraw("試験ﾎﾞｯｸｽ"), (std::vector<double>{90, 450, 40}));
  EXPECT_EQ(First_Pass, "True");
  for (const char* shape : {"試験管", "試験箱"}) {
    SCOPED_TRACE(shape);
    EXPECT_THROW(Redraw(shape), helmcam::Error);
    EXPECT_FALSE(calls.count(shape));
  }
  // A row without a sketch, and a shape of a family no longer registered, are not redrawn.
  EXPECT_TRUE(Redraw("試験板").empty());
  EXPECT_EQ(Sheet_Sketch_Of("ｴﾙﾎﾞ"), nullptr);
  EXPECT_TRUE(Redraw("ｴﾙﾎﾞ").empty());
}

TEST_F(Redraw_Test, ArgumentsInTheFiguresParameterOrder) {
  for (int s = 0; s < 70; ++s) Print_Size[s] = 1000 + s;  // slot s holds 1000 + s
  // ｴﾙﾎﾞ: 0 1 2 3 8 9 16 17 40 38 39 50.
  EXPECT_EQ(Redraw("ｴﾙﾎﾞ"),
            (std::vector<double>{1000, 1001, 1002, 1003, 1008, 1009, 1016, 1017, 1040, 1038, 1039, 1050}));
  // ２又_KR-S: ... 37, then slot 12 − slot 33 − slot 34 = 1012 − 1033 − 1034 = −1055, then 38.
  const std::vector<double> krs = Redraw("２又_KR-S");
  ASSERT_EQ(krs.size(), 34u);
  EXPECT_EQ(krs[19], 0);       // 0d
  EXPECT_EQ(krs[26], 1037);
  EXPECT_EQ(krs[27], -1055);
  EXPECT_EQ(krs[28], 1038);
  EXPECT_EQ(krs[33], 0);       // 0i
  // ３又 takes 47 values; ﾊﾘﾏｷ_分割 D1 = 1012 − 1028 = −16 and D2 = 1014 − 1029 = −15 after slot 30.
  EXPECT_EQ(Redraw("３又").size(), 47u);
  const std::vector<double> bun = Redraw("ﾊﾘﾏｷ_分割");
  ASSERT_EQ(bun.size(), 52u);
  EXPECT_EQ(bun[27], 1030);
  EXPECT_EQ(bun[28], -16);
  EXPECT_EQ(bun[29], -15);
  EXPECT_EQ(bun[34], 1004);
  EXPECT_EQ(bun[35], 1006);
  EXPECT_EQ(bun[44], 1041);
  // ﾎｯﾊﾟｰ2枚取り: slot 12 − 28 − 29 = 1012 − 1028 − 1029 = −1045 after 12.
  EXPECT_EQ(Redraw("ﾎｯﾊﾟｰ2枚取り"),
            (std::vector<double>{1000, 1001, 1002, 1003, 1008, 1012, -1045, 1028, 1029}));
  // 丸FG: three fixed drawing values, then slots 31 32 33.
  EXPECT_EQ(Redraw("丸FG"), (std::vector<double>{350, 450, 400, 1031, 1032, 1033}));
  // 6面ﾎﾞｯｸｽ: fixed values whatever its sizes.
  EXPECT_EQ(Redraw("6面ﾎﾞｯｸｽ"), (std::vector<double>{1000, 1000, 1000, 200, 0, 0, 0}));
  // The round elbows, all five seam layouts: D, Ri, Rc, S1, S2, θ, N from slots 0 16 17 28 29 38 31.
  for (const char* name : {"丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_一筆書き", "丸ｴﾙﾎﾞ_外繋ぎ", "丸ｴﾙﾎﾞ_横繋ぎ"})
    EXPECT_EQ(Redraw(name), (std::vector<double>{1000, 1016, 1017, 1028, 1029, 1038, 1031})) << name;
}

TEST_F(Redraw_Test, BoxRuleReadsThePrintedC1AndL1) {
  Size_Map[Sym::L1] = 2;
  Size_Map[Sym::C1] = 3;
  struct Case {
    double l1, c1;
    double L, C;
  };
  constexpr Case cases[] = {{499, 0, 500, 0}, {500, 0, 1300, 0}, {499, 100, 500, 150}, {1200, 0.5, 1300, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.l1);
    Size_Value[2] = c.l1;
    Size_Value[3] = c.c1;
    EXPECT_EQ(Redraw("5面ﾎﾞｯｸｽ_開口"), (std::vector<double>{500, 1000, c.L, c.C, 250, 700, 300}));
    EXPECT_EQ(Redraw("5面ﾎﾞｯｸｽ"), (std::vector<double>{500, 1000, 500, c.C}));
  }
  // The rule only reads the printed values.
  EXPECT_EQ(Size_Value[2], 1200);
}

TEST_F(Redraw_Test, HopperWidenedAndRescaledInPlace) {
  struct Case {
    double w1, w2, l1, s1, s2;
    double W1, W2, L1, S1, S2;
  };
  constexpr Case cases[] = {
      // K = 250 ≤ 300: widths + 100, K = 350; L1 800 ≥ 500 → 500, f = 0.625; 500 < 1000; 500 > 200.
      {250, 200, 800, 80, 160, 350, 300, 500, 50, 100},
      // K = 1000: not widened, not in the 500 band; L1 1200 ≥ 1000 → f = 1000 / 1200.
      {1000, 600, 1200, 300, 120, 1000, 600, 1000, 250, 100},
      // K = 2000, L1 150 ≤ 200 → 200, f = 4/3.
      {600, 2000, 150, 30, 60, 600, 2000, 200, 40, 80},
      // K = 3200 is past every band.
      {3200, 3000, 150, 30, 60, 3200, 3000, 150, 30, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w1);
    Print_Size[0] = c.w1, Print_Size[2] = c.w2, Print_Size[12] = c.l1, Print_Size[28] = c.s1, Print_Size[29] = c.s2;
    const std::vector<double> a = Redraw("ﾎｯﾊﾟｰ");
    EXPECT_DOUBLE_EQ(Print_Size[0], c.W1);
    EXPECT_DOUBLE_EQ(Print_Size[2], c.W2);
    EXPECT_DOUBLE_EQ(Print_Size[12], c.L1);
    EXPECT_DOUBLE_EQ(Print_Size[28], c.S1);
    EXPECT_DOUBLE_EQ(Print_Size[29], c.S2);
    ASSERT_EQ(a.size(), 12u);
    EXPECT_DOUBLE_EQ(a[2], c.L1);  // the figure gets the adjusted slots: 0 1 12 2 ...
  }
}

TEST_F(Redraw_Test, StraightPieceDrawnAtLeast200Long) {
  struct Case {
    double w1, l1, drawn;
  };
  constexpr Case cases[] = {{3000, 150, 200}, {3001, 150, 150}, {500, 200, 200}, {500, 201, 201}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w1);
    Print_Size[0] = c.w1, Print_Size[1] = 300, Print_Size[12] = c.l1, Print_Size[40] = 7;
    EXPECT_EQ(Redraw("定尺"), (std::vector<double>{c.w1, 300, c.drawn, 7}));
  }
}

TEST_F(Redraw_Test, BranchCapsOnlyAtNinetyDegrees) {
  struct Case {
    double angle, w1, w2, w3;
    double c1, c2, c3, c4;
  };
  // Before: C1 600, C2 300, C3 350, C4 400.
  constexpr Case cases[] = {
      {90, 200, 0, 0, 400, 200, 350, 200},     // W ≤ 200
      {90, 250, 0, 0, 400, 175, 350, 175},     // 200 < W ≤ 300
      {90, 800, 0, 0, 500, 200, 350, 200},     // 300 < W ≤ 800
      {90, 1000, 500, 700, 500, 250, 350, 350},  // W > 800: C2 ≤ W2 / 2, C4 ≤ W3 / 2
      {89.9, 250, 0, 0, 600, 300, 350, 400},   // not 90: unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle * 10000 + c.w1);
    Print_Size[38] = c.angle, Print_Size[0] = c.w1, Print_Size[2] = c.w2, Print_Size[4] = c.w3;
    Print_Size[31] = 600, Print_Size[32] = 300, Print_Size[33] = 350, Print_Size[34] = 400;
    const std::vector<double> a = Redraw("２又_KR-KR");
    EXPECT_EQ(Print_Size[31], c.c1);
    EXPECT_EQ(Print_Size[32], c.c2);
    EXPECT_EQ(Print_Size[33], c.c3);
    EXPECT_EQ(Print_Size[34], c.c4);
    ASSERT_EQ(a.size(), 27u);
    EXPECT_EQ(a[14], c.c1);
  }
  struct Middle {
    double w1, c2;
  };
  constexpr Middle middles[] = {{300, 175}, {600, 200}, {800, 225}, {1000, 250}, {1001, 300}};
  for (const Middle& m : middles) {
    SCOPED_TRACE(m.w1);
    Print_Size[38] = 90, Print_Size[0] = m.w1, Print_Size[32] = 1000;
    Redraw("３又");
    EXPECT_EQ(Print_Size[32], m.c2);
  }
}

// The cap follows the pipe's own larger height, whatever size the sketch drawn before left.
TEST_F(Redraw_Test, UPipeCappedByItsOwnHeights) {
  struct Case {
    double h1, h2, l1;
  };
  constexpr Case cases[] = {{300, 200, 500}, {200, 301, 700}, {800, 500, 700}, {500, 801, 800}};
  for (const float before : {0.0F, 300.0F, 5000.0F}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.h1) + " " + std::to_string(c.h2) + " after " + std::to_string(before));
      Scale_BaseSize = before;
      Print_Size[1] = c.h1, Print_Size[3] = c.h2, Print_Size[12] = 2000;
      Redraw("U字管");
      EXPECT_EQ(Print_Size[12], c.l1);
    }
  }
  Scale_BaseSize = 5000;
  Print_Size[1] = 300, Print_Size[3] = 300, Print_Size[12] = 450;  // below the cap: kept
  Redraw("U字管");
  EXPECT_EQ(Print_Size[12], 450);
}

TEST_F(Redraw_Test, FixturesDrawnInFixedProportions) {
  // W1 600 > H1 400: 500, 300; C2 50 > C3 20: 80, 20; C4 = C5: 30, 30; C1 0: T 0.
  Print_Size[0] = 600, Print_Size[1] = 400, Print_Size[32] = 50, Print_Size[33] = 20, Print_Size[34] = 70,
  Print_Size[35] = 70;
  EXPECT_EQ(Redraw("器具短管"), (std::vector<double>{500, 300, 400, 400, 240, 0, 80, 20, 30, 30, 30}));
  // W1 = H1 with C1: 500, 500, T 80; C2 < C3: 20, 80.
  Print_Size = {};
  Print_Size[0] = Print_Size[1] = 400, Print_Size[31] = 10, Print_Size[32] = 5, Print_Size[33] = 9;
  EXPECT_EQ(Redraw("器具短管内ﾋｮｯﾄｺ"), (std::vector<double>{500, 500, 400, 400, 440, 80, 20, 80, 30, 30, 30}));

  // Offset fixture: W1 600 > H1 400 with W2 700 > W1: X1 400, Y1 300; W2 > H2 500, W2 ≥ W1: X2 500,
  // Y2 300; C2 10 < C5 20: P 20, Q 80; C3 = C6 = 0 and C4 30 > C5: R = S = 0; F1 200 > 0 and
  // min(600, 700) + 200 = 800 > 700: E 150; G = 500 − (400 + 150) = −50; S1 > 0: H 80; S2 0: J 0; C1 > 0: T 80.
  Print_Size = {};
  Print_Size[0] = 600, Print_Size[1] = 400, Print_Size[2] = 700, Print_Size[3] = 500, Print_Size[8] = 200;
  Print_Size[28] = 10, Print_Size[31] = 5, Print_Size[32] = 10, Print_Size[34] = 30, Print_Size[35] = 20;
  EXPECT_EQ(Redraw("器具短管ﾌﾚ"), (std::vector<double>{400, 300, 500, 300, 400, 300, 150, -50, 400, 320, 80, 0, 80,
                                                      20, 0, 30, 80, 0}));
  // W1 < H1, W2 < H2 with W2 < W1: X1 300, Y1 500, X2 200, Y2 500; all C equal: 30s; F1 < 0: E −50.
  Print_Size = {};
  Print_Size[0] = 300, Print_Size[1] = 500, Print_Size[2] = 200, Print_Size[3] = 400, Print_Size[8] = -20;
  EXPECT_EQ(Redraw("器具短管ﾌﾚ内ﾋｮｯﾄｺ"), (std::vector<double>{300, 500, 200, 500, 140, 440, -50, 150, 400, 400, 0, 0,
                                                            0, 30, 30, 30, 30, 30}));
}

TEST_F(Redraw_Test, TBoxDrawnFromFixedSizesInTheSizeBlock) {
  struct Case {
    double f1, f2, i8, i9;
  };
  constexpr Case cases[] = {{400, 100, 300, 200}, {100, 400, 200, 300}, {250, 250, 300, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f1);
    // The entry form's block holds another item: the box is drawn from its own width and height, and
    // the entry form's block stays as it was.
    Entry_Sizes().fill(0);
    Entry_Sizes()[0] = 700, Entry_Sizes()[1] = 300;
    const Item_Size entry_form = Entry_Sizes();
    Print_Size[0] = 600, Print_Size[1] = 500;
    Print_Size[8] = c.f1, Print_Size[9] = c.f2;
    EXPECT_TRUE(Redraw("変形ﾎﾞｯｸｽ_T").empty());
    const Item_Size& drawn = items["変形ﾎﾞｯｸｽ_T"];
    EXPECT_EQ(drawn[0], 600);
    EXPECT_EQ(drawn[1], 500);
    EXPECT_EQ(drawn[8], c.i8);
    EXPECT_EQ(drawn[9], c.i9);
    EXPECT_EQ(drawn[31], 250);
    EXPECT_EQ(drawn[33], 250);
    EXPECT_EQ(drawn[12], 750);
    EXPECT_EQ(Entry_Sizes(), entry_form);
  }
}

TEST_F(Redraw_Test, PlatesHoodsAndSleevesDrawnFromTheStoredSizes) {
  // No entry check runs: the figure of the name gets the item's own sizes, the entry form's block stays,
  // and the flag of a fresh set-up is raised as for the other default-drawn cases.
  Print_Size[0] = 640, Print_Size[1] = 420, Print_Size[12] = 900, Print_Size[16] = 150, Print_Size[31] = 35,
  Print_Size[32] = 45, Print_Size[23] = 12, Print_Size[37] = 8;
  Entry_Sizes().fill(5);
  struct Case {
    const char* shape;
    std::vector<double> args;
  };
  const Case cases[] = {
      {"閉止板FG", {640, 420}},          {"切板_角", {640, 420}},          {"閉止板共板", {640, 420, 35, 45}},
      {"切板_丸", {150}},                {"ﾌｰﾄﾞ箱形", {640, 420, 900}},    {"ｽﾘｰﾌﾞ_ﾂﾊﾞ無", {640, 420, 900}},
      {"ｽﾘｰﾌﾞ_ﾂﾊﾞ付", {640, 420, 900, 35}},
      {"ﾌｰﾄﾞ山形", {640, 420, 900, 35, 45, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    First_Pass = "False";
    EXPECT_EQ(Redraw(c.shape), c.args);
    EXPECT_EQ(First_Pass, "True");
  }
  EXPECT_EQ(Entry_Sizes()[0], 5);
  // The corner cut plates read the item they run on: the stored sizes, their radius and last cut
  // included; the entry form's block is not it.
  EXPECT_TRUE(Redraw("切板_角R").empty());
  const Item_Size& drawn = items["切板_角R"];
  EXPECT_EQ(drawn[0], 640);
  EXPECT_EQ(drawn[23], 12);
  EXPECT_EQ(drawn[37], 8);
  EXPECT_EQ(Entry_Sizes()[0], 5);
}

TEST_F(Redraw_Test, FirstPassRaisedOnlyForTheDefaultDrawnCases) {
  First_Pass = "False";
  Redraw("ｴﾙﾎﾞ");
  EXPECT_EQ(First_Pass, "False");
  Redraw("２又_R-R");
  EXPECT_EQ(First_Pass, "True");
  Redraw("ｴﾙﾎﾞ");  // not reset by the redraw
  EXPECT_EQ(First_Pass, "True");
}

TEST_F(Redraw_Test, OnlyTheExactNameDraws) {
  for (const char* name : {"ｴﾙﾎﾞ ", "エルボ", "ＥＬＢ", "", "ﾃｰﾊﾟｰｴﾙﾎﾞ2"}) {
    SCOPED_TRACE(name);
    Record(name);
    Shape_Name = name;
    PrintSize_Call();
    EXPECT_FALSE(calls.count(name));
  }
  // A known case whose figure is not registered draws nothing either.
  Register_Figure(std::string("ｴﾙﾎﾞ"), nullptr);
  Shape_Name = "ｴﾙﾎﾞ";
  EXPECT_NO_THROW(PrintSize_Call());
}

TEST_F(Redraw_Test, CrossPipeTakesItsBodyLengthFromTheCopiedBlock) {
  Print_Size[2] = 300, Print_Size[12] = 500, Print_Size[13] = 400;
  // W2 + L1 + L2 = 300 + 500 + 400.
  EXPECT_EQ(Redraw("ｸﾛｽ管両R"), (std::vector<double>{1200}));
  EXPECT_EQ(items["ｸﾛｽ管両R"][12], 500);
  EXPECT_EQ(Entry_Sizes()[12], 0);
}

}  // namespace
}  // namespace mrx6
