// The faces of the opening sketch on their display lists, in item millimetres from the face's drawing
// origin, and the marks of the openings on them. Values worked out from each face's plates.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <numbers>

#include "mrx6/entry/input_f_entry.h"
#include "mrx6/program/opening_fixture.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "platform/text/vb_number.h"

namespace mrx6::testing {
namespace {

constexpr vb::Color kGrey = vb::RGB(128, 128, 128);
constexpr vb::Color kDarkRed = vb::RGB(128, 0, 0);

class KaikouFacesTest : public OpeningTest {
 protected:
  void SetUp() override {
    Input_F_Install();
    OpeningTest::SetUp();
    testing::Program_Shape_Rows();
  }
  // Draws face `index` of the current shape on the opening form as a redraw does.
  void Face(int16_t index) {
    Kaikou_Men_Index = index;
    Target_Picture().Cls();
    Kaikou_Men_Set(Input_F->Sizes());
  }
  std::string Box_Text(int sym) { return Form().Size[Box(sym)].Text; }
  // The top-left corner of a printed text in picture units, or NaN when it was not printed.
  static std::pair<double, double> Text_At(const std::string& text) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* t = std::get_if<vb::TextOp>(&op.op); t && t->text == text) return {t->x, t->y};
    return {NAN, NAN};
  }
  static std::vector<vb::CircleOp> Circles() {
    std::vector<vb::CircleOp> out;
    for (const vb::DrawOp& op : Ops())
      if (const auto* c = std::get_if<vb::CircleOp>(&op.op)) out.push_back(*c);
    return out;
  }
  static std::vector<vb::BoxOp> Filled_Boxes() {
    std::vector<vb::BoxOp> out;
    for (const vb::DrawOp& op : Ops())
      if (const auto* b = std::get_if<vb::BoxOp>(&op.op); b && b->filled) out.push_back(*b);
    return out;
  }
};

// ---- Straight ducts and the chamber.

TEST_F(KaikouFacesTest, StraightDuctFacesAreDrawn40ShortFromTheDuctEnd) {
  Entry_Sizes()[12] = 1820;
  Entry_Sizes()[0] = 500;
  Entry_Sizes()[1] = 300;
  Shape("定尺");
  struct Case {
    int16_t index;
    double h;
    const char *up, *down;
  };
  const Case cases[] = {{0, 500, "↓3面", "↑4面"}, {1, 500, "↓4面", "↑3面"}, {2, 300, "↓2面", "↑1面"}, {3, 300, "↓1面", "↑2面"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Kaikou_Size = {};
    Kaikou_Size.L1 = 1820, Kaikou_Size.W1 = 500, Kaikou_Size.H1 = 300;
    Face(c.index);
    // 1820 less 20 of connection at each end: the long edges are 1780, the short ones carry the joints.
    Expect_Segments(Outlines(), {{0, c.h, 1780, c.h}, {0, 0, 1780, 0}});
    EXPECT_TRUE(Has_Segment(Dim_Lines(), {-20, c.h + 100, 1800, c.h + 100}));  // L1 from the duct end
    EXPECT_TRUE(Has_Segment(Dim_Lines(), {-100, 0, -100, c.h}));
    EXPECT_EQ(Form().Size[2].Text.get(), "1820");
    EXPECT_EQ(Form().LabelN[2].Caption.get(), "L1");
    EXPECT_EQ(Texts(), (std::vector<std::string>{c.up, c.down}));
    EXPECT_EQ(Kaikou_Men_W, 1820);
    EXPECT_EQ(Kaikou_Men_H, c.h);
    EXPECT_DOUBLE_EQ(Kaikou_PicOfs_X, -20 * K());
  }
  Face(4);  // a duct has four faces
  EXPECT_EQ(Ops().size(), 1u);  // the Cls alone
  EXPECT_EQ(Kaikou_Men_H, 300);
}

TEST_F(KaikouFacesTest, ShortPipeTakesItsOwnLengthBox) {
  Shape("短管");
  Kaikou_Size.L1 = 800, Kaikou_Size.W1 = 400;
  Face(0);
  EXPECT_EQ(Box_Text(Sym::L1), "800");
  EXPECT_EQ(Box_Text(Sym::W1), "400");
}

TEST_F(KaikouFacesTest, LabelsAboveAndBelowTheFaceEdges) {
  Shape("短管");
  Figure_Origin_X = 2000, Figure_Origin_Y = 6400;
  const double k = K();
  Kaikou_MenLabel(3, 100, 200, "上", 100);
  Kaikou_MenLabel(4, 100, 0, "下", 100);
  Kaikou_MenLabel(5, 0, 100, "左", 0);
  Kaikou_MenLabel(6, 300, 100, "右", 0);
  Kaikou_MenLabel(0, 0, 0, "上", 100);  // no neighbour
  Kaikou_MenLabel(9, 0, 0, "上", 100);  // no face text: the arrow alone
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓3面", "↑4面", "5面→", "←6面", "↓"}));
  // h = 300, the height of the entry box.
  EXPECT_DOUBLE_EQ(Text_At("↓3面").first, 2000 + 100 * k - 150);
  EXPECT_DOUBLE_EQ(Text_At("↓3面").second, 6400 - 200 * k - (100 * k + 900));
  EXPECT_DOUBLE_EQ(Text_At("↑4面").second, 6400 + 100 * k + 300 + 100 - 200);  // 200 higher on screen
  EXPECT_DOUBLE_EQ(Text_At("5面→").first, 2000 - 1700);
  EXPECT_DOUBLE_EQ(Text_At("←6面").first, 2000 + 300 * k + 600);

  // On paper the side labels are left out and the one below stands 200 lower.
  Print_Mode = "True";
  Target_Form = &Print_F.Instance();
  Kaikou_MenLabel(4, 100, 0, "下", 100);
  Kaikou_MenLabel(5, 0, 100, "左", 0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↑4面"}));
  EXPECT_DOUBLE_EQ(Text_At("↑4面").second, 6400 + 100 * K() + 400);
}

class KaikouChamberTest : public KaikouFacesTest {
 protected:
  void SetUp() override {
    KaikouFacesTest::SetUp();
    Shape("ﾁｬﾝﾊﾞｰ");
    Kaikou_Heisi_Settings = [] { return Kaikou_Heisi_Values{0, 0, 0, 1}; };  // diagonal corners
  }
  void End_Face(int16_t index) {
    Kaikou_Size = {};
    Kaikou_Size.W1 = 500, Kaikou_Size.H1 = 300, Kaikou_Size.L1 = 1000;
    Face(index);
  }
};

TEST_F(KaikouChamberTest, AnEndWithIntegralFlangeShowsItsPlateInA40Flange) {
  Setu_Names = {"共板", "FG"};
  End_Face(4);
  // t = 20 + 20: the plate 500 × 300 at (40, 40) in its unfolded flange 580 × 380.
  Expect_Segments(Outlines(), {{0, 40, 0, 340},
                               {580, 40, 580, 340},
                               {40, 380, 540, 380},
                               {40, 0, 540, 0},
                               {0, 40, 40, 0},
                               {0, 340, 40, 380},
                               {540, 0, 580, 40},
                               {540, 380, 580, 340}});
  Expect_Segments(Faint_Lines(), {{20, 20, 560, 20}, {560, 20, 560, 360}, {560, 360, 20, 360}, {20, 360, 20, 20},
                                  {40, 40, 540, 40}, {540, 40, 540, 340}, {540, 340, 40, 340}, {40, 340, 40, 40}});
  EXPECT_EQ(Kaikou_Men_W, 500);
  EXPECT_EQ(Kaikou_Men_H, 300);
  EXPECT_EQ(Kaikou_Mark_DY, 40);
  EXPECT_DOUBLE_EQ(Kaikou_PicOfs_X, 40 * K());
  EXPECT_DOUBLE_EQ(Kaikou_PicOfs_Y, -40 * K());
  // Face 1's label 80 above the plate's top edge (300 + 2 × 40).
  const double h = 300;
  EXPECT_DOUBLE_EQ(Text_At("↓1面").second, Figure_Origin_Y - 380 * K() - (100 * K() + 3 * h));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓1面", "↑2面"}));
}

TEST_F(KaikouChamberTest, AnFGEndIsAPlainPlateAndAnyOtherJointOnlyLabels) {
  Setu_Names = {"共板", "FG"};
  End_Face(5);
  Expect_Segments(Outline_Boxes(), {{0, 0, 500, 300}});
  EXPECT_EQ(Kaikou_Mark_DY, 0);
  EXPECT_EQ(Kaikou_Size.C1, 0);

  Setu_Names = {"切放", "切放"};
  Kaikou_Men_W = 7;
  End_Face(4);
  EXPECT_TRUE(Outlines().empty());
  EXPECT_TRUE(Outline_Boxes().empty());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓1面", "↑2面"}));
  EXPECT_EQ(Kaikou_Men_W, 7);  // no plate, no face size

  // The four duct faces are those of the straight duct, with the chamber's own length box (ends without
  // a joint symbol here).
  Setu_Names.clear();
  End_Face(2);
  Expect_Segments(Outlines(), {{0, 300, 960, 300}, {0, 0, 960, 0}});
  EXPECT_EQ(Box_Text(Sym::L1), "1000");
}

// ---- The end plates.

TEST_F(KaikouFacesTest, IntegralFlangeEndPlateCornersByTheSetting) {
  Shape("閉止板共板");
  // W1 400, H1 200, flange widths C1 15 and C2 25: t = 40, the outline 480 × 280.
  auto draw = [this](double kind) {
    static double k;
    k = kind;
    Kaikou_Heisi_Settings = [] { return Kaikou_Heisi_Values{0, 0, 0, k}; };
    Kaikou_Size = {};
    Kaikou_Size.W1 = 400, Kaikou_Size.H1 = 200, Kaikou_Size.C1 = 15, Kaikou_Size.C2 = 25;
    Face(3);  // one face, whatever the index
  };
  const std::vector<Seg> outer = {{0, 40, 0, 240}, {480, 40, 480, 240}, {40, 280, 440, 280}, {40, 0, 440, 0}};
  draw(0);
  std::vector<Seg> notched = outer;
  for (const Seg& s : std::vector<Seg>{{0, 25, 0, 40},      {25, 0, 40, 0},       {25, 0, 25, 25},     {0, 25, 25, 25},
                                       {0, 240, 0, 255},    {25, 280, 40, 280},   {25, 280, 25, 255},  {0, 255, 25, 255},
                                       {480, 25, 480, 40},  {440, 0, 455, 0},     {455, 0, 455, 25},   {455, 25, 480, 25},
                                       {480, 240, 480, 255}, {440, 280, 455, 280}, {455, 255, 455, 280}, {455, 255, 480, 255}})
    notched.push_back(s);
  Expect_Segments(Outlines(), notched);
  EXPECT_EQ(Box_Text(Sym::W1), "400");
  EXPECT_EQ(Box_Text(Sym::H1), "200");
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {40, 380, 440, 380}));  // W1 100 above the flange
  EXPECT_TRUE(Texts().empty());                                 // no neighbours
  draw(2);
  Expect_Segments(Outlines(), outer);  // corners left open
}

TEST_F(KaikouFacesTest, FGEndPlateAndPlainCutPlate) {
  for (const char* shape : {"閉止板FG", "切板_角"}) {
    SCOPED_TRACE(shape);
    Shape(shape);
    Kaikou_Size = {};
    Kaikou_Size.W1 = 600, Kaikou_Size.H1 = 450;
    Kaikou_Mark_DX = 5;
    Face(0);
    Expect_Segments(Outline_Boxes(), {{0, 0, 600, 450}});
    EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, 550, 600, 550}));
    EXPECT_TRUE(Has_Segment(Dim_Lines(), {-100, 0, -100, 450}));
    EXPECT_EQ(Kaikou_Men_W, 600);
    EXPECT_EQ(Kaikou_Men_H, 450);
  }
}

TEST_F(KaikouFacesTest, CircularCutPlate) {
  Shape("切板_丸");
  Kaikou_Size.R1 = 600;
  Face(0);
  Expect_Segments(Boxes_Of(1, 0, vb::RGB(150, 150, 150)), {{0, 0, 600, 600}});
  const auto circles = Circles();
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_DOUBLE_EQ(MX(circles[0].x), 300);
  EXPECT_DOUBLE_EQ(MY(circles[0].y), 300);
  EXPECT_DOUBLE_EQ(circles[0].radius, 300 * K());
  EXPECT_EQ(Kaikou_Men_W, 600);
  EXPECT_EQ(Kaikou_Men_H, 600);
}

TEST_F(KaikouFacesTest, SlopedEndPlatesFollowTheSlope) {
  // W1 400, the flange e = 15 (FG: f; 共板: a, with the return b = 10). With H1 300 and H2 500 the slope is
  // θ = atan(200 / 400): tan θ = 1/2, cos θ = 2/√5, so T = 7.5 and K = 15·√5/2 = 16.7705.
  const double r5 = std::sqrt(5.0), Kf = 15 * r5 / 2;
  Kaikou_Heisi_Settings = [] { return Kaikou_Heisi_Values{15, 10, 15, 0}; };
  struct Case {
    double h1, h2, y2, y3;
  };
  const Case cases[] = {
      {300, 500, 300 - 7.5 + Kf, 500 + 7.5 + Kf},
      {300, 300, 315, 315},  // level: the flange's top is level at H1 + e
      {500, 300, 500 + 7.5 + Kf, 300 - 7.5 + Kf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h1 - c.h2);
    Shape("勾配閉止板_FG");
    Kaikou_Size = {};
    Kaikou_Size.W1 = 400, Kaikou_Size.H1 = c.h1, Kaikou_Size.H2 = c.h2;
    Face(0);
    Expect_Segments(Outlines(), {{-15, -15, -15, c.y2}, {-15, c.y2, 415, c.y3}, {415, c.y3, 415, -15}, {415, -15, -15, -15}});
    Expect_Segments(Lines_Of(1, 2, vb::RGB(150, 150, 150)),
                    {{0, 0, 400, 0}, {0, 0, 0, c.h1}, {400, 0, 400, c.h2}, {0, c.h1, 400, c.h2}});
    EXPECT_EQ(Kaikou_Men_W, 400);
    EXPECT_EQ(Kaikou_Men_H, std::max(c.h1, c.h2));
    EXPECT_EQ(Box_Text(Sym::H2), Kaikou_Size.H2 == 500 ? "500" : "300");
  }
  // The 共板 plate adds its return of 10, square to the sloped edge: P7 = P2 + 10·(−sin θ, cos θ).
  Shape("勾配閉止板_共板");
  Kaikou_Size = {};
  Kaikou_Size.W1 = 400, Kaikou_Size.H1 = 300, Kaikou_Size.H2 = 500;
  Face(0);
  const double y2 = 300 - 7.5 + Kf, y3 = 500 + 7.5 + Kf, sx = 10 / r5, cy = 20 / r5;
  Expect_Segments(Outlines(), {{-15, -15, -25, -15},
                               {-25, -15, -25, y2},
                               {-25, y2, -15, y2},
                               {-15, y2, -15 - sx, y2 + cy},
                               {-15 - sx, y2 + cy, 415 - sx, y3 + cy},
                               {415 - sx, y3 + cy, 415, y3},
                               {415, y3, 425, y3},
                               {425, y3, 425, -15},
                               {425, -15, 415, -15},
                               {415, -15, 415, -25},
                               {415, -25, -15, -25},
                               {-15, -25, -15, -15}});
}

// ---- Boxes.

TEST_F(KaikouFacesTest, SixFaceBoxFacesAndNeighbours) {
  Shape("6面ﾎﾞｯｸｽ");
  struct Case {
    int16_t index;
    double w, h;
    std::vector<std::string> labels;
  };
  // W1 600, H1 400, L1 800.
  const Case cases[] = {
      {0, 600, 800, {"↓6面", "↑5面", "3面→", "←4面"}}, {1, 600, 800, {"↓5面", "↑6面", "3面→", "←4面"}},
      {2, 800, 400, {"↓1面", "↑2面", "6面→", "←5面"}}, {3, 800, 400, {"↓1面", "↑2面", "5面→", "←6面"}},
      {4, 600, 400, {"↓1面", "↑2面", "3面→", "←4面"}}, {5, 600, 400, {"↓1面", "↑2面", "4面→", "←3面"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Kaikou_Size = {};
    Kaikou_Size.W1 = 600, Kaikou_Size.H1 = 400, Kaikou_Size.L1 = 800;
    Face(c.index);
    Expect_Segments(Outline_Boxes(), {{0, 0, c.w, c.h}});
    EXPECT_EQ(Texts(), c.labels);
    EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, c.h + 100, c.w, c.h + 100}));
    EXPECT_TRUE(Has_Segment(Dim_Lines(), {-100, 0, -100, c.h}));
    EXPECT_EQ(Kaikou_Men_W, c.w);
    EXPECT_EQ(Kaikou_Men_H, c.h);
  }
  Face(6);
  EXPECT_EQ(Ops().size(), 1u);
}

TEST_F(KaikouFacesTest, FiveFaceBoxSidesShowTheFlangeHeight) {
  Shape("5面ﾎﾞｯｸｽ");
  auto draw = [this](int16_t index, double c1) {
    Kaikou_Size = {};
    Kaikou_Size.W1 = 600, Kaikou_Size.H1 = 400, Kaikou_Size.L1 = 800, Kaikou_Size.C1 = c1;
    Face(index);
  };
  draw(1, 50);
  Expect_Segments(Faint_Lines(), {{0, 50, 800, 50}});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓1面", "5面→", "←4面"}));  // open below
  draw(0, 50);
  EXPECT_TRUE(Faint_Lines().empty());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓5面", "↑4面", "2面→", "←3面"}));
  draw(4, 0);
  EXPECT_TRUE(Faint_Lines().empty());
  EXPECT_EQ(Kaikou_Men_W, 600);
  EXPECT_EQ(Kaikou_Men_H, 400);
  draw(5, 0);
  EXPECT_EQ(Ops().size(), 1u);
}

class KaikouTBoxTest : public KaikouFacesTest {
 protected:
  void SetUp() override {
    KaikouFacesTest::SetUp();
    Shape("変形ﾎﾞｯｸｽ_T");
  }
  // L1 1500 = C1 400 + C2 500 + C3 600; the stem 600 high, shoulders S1 300 and S2 400; sides H1 350.
  void Draw(int16_t index) {
    Kaikou_Size = {};
    Kaikou_Size_Rec& s = Kaikou_Size;
    s.L1 = 1500, s.W1 = 600, s.S1 = 300, s.S2 = 400, s.C1 = 400, s.C2 = 500, s.C3 = 600, s.H1 = 350;
    s.F1 = 300, s.F2 = 200, s.F3 = 300, s.F4 = 400;
    Face(index);
  }
};

TEST_F(KaikouTBoxTest, TheTPlatesAndTheirMirror) {
  Draw(0);
  Expect_Segments(Outlines(), {{0, 0, 0, 300},
                               {0, 300, 400, 300},
                               {400, 300, 400, 600},
                               {400, 600, 900, 600},
                               {900, 600, 900, 400},
                               {900, 400, 1500, 400},
                               {1500, 400, 1500, 0},
                               {1500, 0, 0, 0}});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓6面", "↑5面", "3面→", "←4面", "1500 L"}));
  EXPECT_EQ(Box_Text(Sym::C2), "500");
  EXPECT_EQ(Kaikou_Men_W, 1500);
  EXPECT_EQ(Kaikou_Men_H, 600);
  Draw(1);
  Expect_Segments(Outlines(), {{0, 0, 0, 400},
                               {0, 400, 600, 400},
                               {600, 400, 600, 600},
                               {600, 600, 1100, 600},
                               {1100, 600, 1100, 300},
                               {1100, 300, 1500, 300},
                               {1500, 300, 1500, 0},
                               {1500, 0, 0, 0}});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓6面", "↑5面", "4面→", "←3面", "1500 L"}));
}

TEST_F(KaikouTBoxTest, TheSidePlates) {
  Draw(2);  // the S1 shoulder's side: H1 × F3, the stem band F1 above it
  Expect_Segments(Outline_Boxes(), {{0, 0, 350, 300}});
  Expect_Segments(Faint_Lines(), {{0, 300, 0, 600}, {0, 600, 350, 600}, {350, 300, 350, 600}});
  EXPECT_EQ(Form().LabelN[Box(Sym::F3)].Caption.get(), "F3");
  EXPECT_EQ(Box_Text(Sym::H1), "350");
  EXPECT_EQ(Box_Text(Sym::F3), "300");
  EXPECT_EQ(Kaikou_Men_W, 350);
  EXPECT_EQ(Kaikou_Men_H, 300);
  Draw(3);  // the S2 shoulder's side: H1 × S2
  EXPECT_EQ(Form().LabelN[Box(Sym::F4)].Caption.get(), "F4");
  EXPECT_EQ(Kaikou_Men_H, 400);
  Draw(4);  // the long side, its length as text only
  Expect_Segments(Outline_Boxes(), {{0, 0, 1500, 350}});
  Expect_Segments(Faint_Lines(), {{400, 0, 400, 350}, {900, 0, 900, 350}});
  EXPECT_EQ(Texts().back(), "1500 L");
}

TEST_F(KaikouTBoxTest, TheStemFaceMovesTheOrigin) {
  Kaikou_Men_Set(Input_F->Sizes());  // the figure origin of the shape
  const double origin = Figure_Origin_X;
  Draw(5);
  EXPECT_DOUBLE_EQ(Figure_Origin_X, origin + 600 * K());
  // From the moved origin: the stem 500 × 350, the shoulder parts on either side of it.
  Expect_Segments(Outline_Boxes(), {{0, 0, 500, 350}});
  Expect_Segments(Boxes_Of(1, 2, vb::vbBlack), {{-600, 0, 0, 350}, {500, 0, 900, 350}});
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {-650, 0, -650, 350}));  // H1 beside the left shoulder's edge
  EXPECT_EQ(Kaikou_Men_W, 500);
  // An opening at X = 0 stands on the stem's left edge.
  Kaikou_Mark(0, 100, 100, 0, 0);
  EXPECT_DOUBLE_EQ(MX(Circles().back().x), 0);
}

// ---- The routing and the shape-independent steps.

TEST_F(KaikouFacesTest, ShapesWithoutAFaceHereDrawNothingAndTheLouvreNote) {
  Shape("ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型");
  Kaikou_Size.C1 = 2;  // neither whole nor divided: its face 1 has no plate to draw
  Kaikou_Men_Set(Input_F->Sizes());
  EXPECT_TRUE(Ops().empty());
  EXPECT_EQ(Form().L_Inf.Caption.get(), "");
  Shape("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ");
  Kaikou_Men_Set(Input_F->Sizes());
  EXPECT_EQ(Form().L_Inf.Caption.get(), "※ 天板・地板はフレがある場合は開口できません。");
  Kaikou_Scale = 0.5, Kaikou_Min_Y = 20, Kaikou_PicOfs_X = 9;
  Shape("ｴﾙﾎﾞ");
  Kaikou_Men_Set(Input_F->Sizes());
  EXPECT_EQ(Kaikou_Scale, 1);
  EXPECT_EQ(Kaikou_Min_Y, 0);
  EXPECT_EQ(Kaikou_PicOfs_X, 0);
}

TEST_F(KaikouFacesTest, PrintedPositionOfTheFirstOpening) {
  Shape("6面ﾎﾞｯｸｽ");
  Print_Mode = "True";
  Target_Form = &Print_F.Instance();
  Kaikou_Rows[0] = {1, "四角", 100, 60, 500, 340, 80, 40, 1, 1, 1};
  for (int i = 90; i <= 93; ++i) Size_Value[static_cast<std::size_t>(i)] = 1;
  Kaikou_Scale = 0.5;
  Kaikou_Org_X = 0;
  Kaikou_Org_Y = 40;
  Kaikou_PrintDims();
  EXPECT_EQ(Kaikou_Org_Y, 20);  // left scaled
  // X 50 and the rest to 300 along the bottom, Y 30 and the rest to 200 at the far edge.
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, -100, 50, -100}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {50, -100, 300, -100}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {400, 20, 400, 50}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {400, 50, 400, 220}));
}

// ---- Marks.

TEST_F(KaikouFacesTest, RectangleAndCircleMarks) {
  Shape("6面ﾎﾞｯｸｽ");
  Figure_Origin_X = 2000, Figure_Origin_Y = 6400;
  const double k = K();
  Kaikou_Mark(100, 50, 200, 100, 0);
  const double cx = 2000 + 100 * k, cy = 6400 - 50 * k;
  ASSERT_EQ(Filled_Boxes().size(), 1u);
  const vb::BoxOp b = Filled_Boxes()[0];
  EXPECT_DOUBLE_EQ(b.x1, cx - 100 * k);
  EXPECT_DOUBLE_EQ(b.y1, cy - 50 * k);
  EXPECT_DOUBLE_EQ(b.x2, cx + 100 * k);
  EXPECT_DOUBLE_EQ(b.y2, cy + 50 * k);
  EXPECT_EQ(b.color, kGrey);
  // The centre lines reach 100 picture units past the outline, dotted dark red.
  const auto red = Lines_Of(1, 2, kDarkRed);
  ASSERT_EQ(red.size(), 2u);
  EXPECT_NEAR(MY(cy - 50 * k - 100), red[0].y1, 1e-9);
  EXPECT_NEAR(MX(cx + 100 * k + 100), red[1].x2, 1e-9);

  Target_Picture().Cls();
  Kaikou_Mark(100, 50, 200, 0, 0);  // no second size: a circle of diameter 200
  ASSERT_EQ(Circles().size(), 1u);
  EXPECT_DOUBLE_EQ(Circles()[0].radius, 100 * k);
  EXPECT_EQ(Ops()[1].state.FillStyle, 0);  // after the Cls
  EXPECT_EQ(Target_Picture().state.FillStyle, 1);  // transparent again afterwards
  Target_Picture().Cls();
  Kaikou_Mark(100, 50, 200, -1, 0);
  EXPECT_EQ(Ops().size(), 1u);  // the Cls alone
}

TEST_F(KaikouFacesTest, OvalMarks) {
  Shape("6面ﾎﾞｯｸｽ");
  Figure_Origin_X = 2000, Figure_Origin_Y = 6400;
  const double k = K(), cx = 2000 + 500 * k, cy = 6400 - 300 * k;
  struct Case {
    const char* name;
    int16_t code;
    double s1, s2;
    double r, half_l;  // end radius and half the distance of the end centres, in mm
    bool horizontal;
    int boxes;
  };
  const double pi = std::numbers::pi;
  const Case cases[] = {
      {"lying oval 400 × 200", 2, 400, 200, 100, 100, true, 1},
      {"upright oval 200 × 400", 2, 200, 400, 100, 100, false, 1},
      {"oval of φ300, 200 high", 4, 300, 200, 100, pi * 100 / 4, true, 1},  // L = π(300 − 200)/2
      {"oval of φ300, 200 wide", 3, 300, 200, 100, pi * 100 / 4, false, 1},
      {"oval as round as its duct", 3, 300, 300, 150, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target_Picture().Cls();
    Kaikou_Byouga(500, 300, c.s1, c.s2, c.code, 0, 0);
    const auto circles = Circles();
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0].radius, c.r * k, 1e-9);
    const double dx = c.horizontal ? c.half_l * k : 0, dy = c.horizontal ? 0 : c.half_l * k;
    EXPECT_NEAR(circles[0].x, cx - dx, 1e-9);
    EXPECT_NEAR(circles[0].y, cy - dy, 1e-9);
    EXPECT_NEAR(circles[1].x, cx + dx, 1e-9);
    EXPECT_NEAR(circles[1].y, cy + dy, 1e-9);
    EXPECT_EQ(static_cast<int>(Filled_Boxes().size()), c.boxes);
  }
  Target_Picture().Cls();
  Kaikou_Byouga(500, 300, 300, 300, 2, 0, 0);  // equal sides: a circle
  ASSERT_EQ(Circles().size(), 1u);
  EXPECT_DOUBLE_EQ(Circles()[0].radius, 150 * k);
  Target_Picture().Cls();
  Kaikou_Byouga(500, 300, 200, 300, 3, 0, 0);  // wider than its duct: not drawn
  Kaikou_Byouga(500, 300, 200, 300, 5, 0, 0);  // no such shape
  Kaikou_Byouga(500, 300, 200, 300, -1, 0, 0);
  EXPECT_EQ(Ops().size(), 1u);
}

TEST_F(KaikouFacesTest, CornerDotOnTheFormOnly) {
  Shape("6面ﾎﾞｯｸｽ");
  Figure_Origin_X = 2000, Figure_Origin_Y = 6400;
  const double k = K();
  Kaikou_Byouga(100, 50, 200, 100, 0, 1, 2);  // measured from corner C at the opening's corner
  const auto circles = Circles();
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0].color, vb::RGB(0, 255, 0));
  EXPECT_DOUBLE_EQ(circles[0].radius, 50);
  EXPECT_DOUBLE_EQ(circles[0].x, 2000);             // left edge of the opening
  EXPECT_DOUBLE_EQ(circles[0].y, 6400 - 100 * k);   // its top
  Print_Mode = "True";
  Target_Form = &Print_F.Instance();
  Kaikou_Byouga(100, 50, 200, 100, 0, 1, 2);
  EXPECT_TRUE(Circles().empty());
}

TEST(KaikouMarkCenter, CornerEntriesBecomeCentres) {
  struct Case {
    int16_t corner, base;
    double x, y;
  };
  // A face 1000 × 600; entered 100 and 50 from the corner; the opening 200 × 80.
  const Case cases[] = {
      {0, 1, 200, 90}, {1, 1, 800, 90}, {2, 1, 200, 510}, {3, 1, 800, 510},
      {1, 0, 900, 50}, {3, 0, 900, 550}, {4, 1, 100, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.corner << "/" << c.base);
    double x = 100, y = 50;
    Kaikou_MarkCenter(x, y, 1000, 600, c.corner, 200, 80, c.base);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

TEST_F(KaikouFacesTest, TheOriginMarkStandsAtTheDuctEnd) {
  Entry_Sizes()[12] = 1000;
  Entry_Sizes()[0] = 400;
  Shape("短管");
  Form().Kaikou_Call(Input_F->Size_Block, 0);
  const double k = K();
  const auto circles = Circles();
  ASSERT_FALSE(circles.empty());
  const vb::CircleOp mark = circles.back();
  EXPECT_EQ(mark.color, vb::RGB(255, 0, 0));
  EXPECT_DOUBLE_EQ(mark.radius, 100);
  EXPECT_DOUBLE_EQ(mark.x, Figure_Origin_X - 20 * k);
  EXPECT_DOUBLE_EQ(mark.y, Figure_Origin_Y);
  const auto cross = Lines_Of(1, 0, kDarkRed);
  ASSERT_EQ(cross.size(), 2u);
  EXPECT_NEAR(cross[0].x2 - cross[0].x1, 240 / k, 1e-9);
}

}  // namespace
}  // namespace mrx6::testing

namespace mrx6::testing {
namespace {

std::string Face_Output(const std::string& name) {
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  return (dir && *dir ? std::string(dir) : std::string(".")) + "/" + name;
}

// Every face built here with a square and a round opening typed into its rows and the three ovals of the
// alternative form, written as a PNG (the entry boxes framed with their texts) for a person to look at.
TEST_F(KaikouFacesTest, PicturesOfEveryFaceWithItsOpenings) {
  struct Sheet {
    const char* shape;
    int16_t faces;
  };
  const Sheet sheets[] = {{"定尺", 4},           {"ﾁｬﾝﾊﾞｰ", 6},     {"閉止板共板", 1}, {"閉止板FG", 1},
                          {"勾配閉止板_共板", 1}, {"勾配閉止板_FG", 1}, {"切板_角", 1},   {"切板_丸", 1},
                          {"6面ﾎﾞｯｸｽ", 6},        {"5面ﾎﾞｯｸｽ", 5},   {"変形ﾎﾞｯｸｽ_T", 6}};
  Kaikou_Heisi_Settings = [] { return Kaikou_Heisi_Values{15, 10, 15, 0}; };
  Setu_Names = {"共板", "FG"};
  auto& f = Form();
  int written = 0;
  for (const Sheet& sheet : sheets) {
    for (int16_t face = 0; face < sheet.faces; ++face) {
      SCOPED_TRACE(std::string(sheet.shape) + " " + std::to_string(face + 1));
      Entry_Sizes().fill(0);
      Item_Size& s = Entry_Sizes();
      s[0] = 600, s[1] = 400, s[12] = 1500, s[3] = 550, s[16] = 600;                // W1 H1 L1 H2 R1
      s[28] = 250, s[29] = 300, s[8] = 350, s[9] = 300, s[10] = 250, s[11] = 300;   // S1 S2 F1-F4
      s[31] = std::string(sheet.shape) == "閉止板共板" ? 15 : 400, s[32] = 500, s[33] = 600;
      if (std::string(sheet.shape) == "5面ﾎﾞｯｸｽ") s[31] = 50;
      Shape(sheet.shape);
      Scale_BaseSize = 1500;
      Kaikou_Men_Index = face;
      for (int16_t k = 0; k <= 9; ++k) f.CBox_Kei[k].Text = "";
      Kaikou_Draw(Input_F->Sizes());  // the face alone, for its size
      const double w = Kaikou_Men_W, h = Kaikou_Men_H;
      auto row = [&f](int16_t k, const char* shape, double x, double y, double w1, double h1) {
        f.CBox_Kei[k].Text = shape;
        f.TB_X[k].Text = vb::CStr(x);
        f.TB_Y[k].Text = vb::CStr(y);
        f.TB_Size1[k].Text = vb::CStr(w1);
        f.TB_Size2[k].Text = h1 > 0 ? vb::CStr(h1) : "";
        f.TB_Size2[k].Visible = h1 > 0;
      };
      const double d = std::min(w, h) / 5;
      row(0, "四角", w * 0.2, h * 0.5, d * 1.5, d);
      row(1, "丸", w * 0.45, h * 0.5, d, 0);
      Kaikou_Draw(Input_F->Sizes());
      EXPECT_EQ(Kaikou_Fail, 0);
      EXPECT_FALSE(f.TB_X2[0].Text.get().empty());
      Kaikou_Byouga(w * 0.65, h * 0.5, d * 1.6, d * 0.8, 2, 0, 0);
      Kaikou_Byouga(w * 0.78, h * 0.5, d, d * 0.6, 3, 0, 0);
      Kaikou_Byouga(w * 0.9, h * 0.5, d * 0.8, d * 0.5, 4, 0, 0);
      vb::PictureBox& pic = f.Pic1;
      auto frame = [&pic](const vb::Control& c, const std::string& text) {
        pic.Box(c.Left, c.Top, c.Left + c.Width, c.Top + c.Height, vb::RGB(0, 0, 255));
        pic.CurrentX = c.Left + 30;
        pic.CurrentY = c.Top + 30;
        pic.Print(text);
      };
      for (const vb::Label& label : f.LabelN)
        if (label.Visible) frame(label, label.Caption);
      for (const vb::TextBox& box : f.Size)
        if (box.Visible) frame(box, box.Text);
      vb::WritePng(pic, Face_Output("kaikou_" + std::string(sheet.shape) + "_" + std::to_string(face + 1) + ".png"));
      ++written;
    }
  }
  EXPECT_EQ(written, 33);
}

}  // namespace
}  // namespace mrx6::testing
