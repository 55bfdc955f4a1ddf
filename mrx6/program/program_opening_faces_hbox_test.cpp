// The faces of the U- and L-shaped deformed boxes on their display lists, in item millimetres from the
// face's frame before any origin shift, on screen and on paper, with and without rounded corners; and a
// PNG of every face with an opening on it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/variant_box/opening_faces.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/program/opening_fixture.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "platform/geometry/curves.h"
#include "platform/picture/picture.h"

namespace mrx6::testing {
namespace hbox_face_tests {

using vb::Circle2;  // written {x, y, r} in the tables

class HBoxFacesTest : public OpeningTest {
 protected:
  void SetUp() override {
    // The entry form with its procedures, as the entry's tests have it, and the shapes' rows as the
    // program's start-up registers them: a face stands at its shape's origin.
    Input_F_Install();
    OpeningTest::SetUp();
    Register_Shape_Families(MRX6_Catalogue());
    Kaikou_Size = {};
  }
  // The U box of the tests: L1 1000 = C1 300 + C2 400 + C3 300, W1 600 = F4 200 + F1 400, F3 500 =
  // F4 + F2 300, 250 deep, corners R1 and R2.
  void U_Box(double R1, double R2) {
    Shape("変形ﾎﾞｯｸｽ_U");
    Kaikou_Size_Rec& k = Kaikou_Size;
    k.L1 = 1000, k.W1 = 600, k.H1 = 250, k.C1 = 300, k.C2 = 400, k.C3 = 300;
    k.F1 = 400, k.F2 = 300, k.F3 = 500, k.F4 = 200, k.R1 = R1, k.R[2] = R2;
  }
  // The L box: L1 1000 = C1 300 + C2 700, W1 800 = F1 500 + F2 300, 250 deep.
  void L_Box(double R1, double R2) {
    Shape("変形ﾎﾞｯｸｽ_L");
    Kaikou_Size_Rec& k = Kaikou_Size;
    k.L1 = 1000, k.W1 = 800, k.H1 = 250, k.C1 = 300, k.C2 = 700, k.F1 = 500, k.F2 = 300, k.R1 = R1, k.R[2] = R2;
  }
  // Draws a face; the origin the dispatcher set is kept as the frame the display list is read in, and the
  // shift the face left is the difference to it.
  void Face(int16_t index) {
    Kaikou_Men_Index = index;
    Target_Picture().Cls();
    Kaikou_Men_Set(Input_F->Sizes());
    shift_x_ = Figure_Origin_X;
    shift_y_ = Figure_Origin_Y;
    Figure_Origin(0);
    shift_x_ = (shift_x_ - Figure_Origin_X) / K();
    shift_y_ = (Figure_Origin_Y - shift_y_) / K();
  }
  void Print_On() {
    Print_Mode = "True";
    Target_Form = &Print_F.Instance();
    Size_Value.fill(1);
  }
  std::string Box_Text(int sym) { return Form().Size[Box(sym)].Text; }
  static bool Has_Text(const std::string& text) {
    for (const std::string& t : Texts())
      if (t == text) return true;
    return false;
  }
  static std::vector<Circle2> Arcs() {
    std::vector<Circle2> out;
    for (const vb::DrawOp& op : Ops())
      if (const auto* c = std::get_if<vb::CircleOp>(&op.op)) out.push_back({MX(c->x), MY(c->y), c->radius / K()});
    return out;
  }
  static void Expect_Arcs(const std::vector<Circle2>& want) {
    const std::vector<Circle2> got = Arcs();
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(got[i].centre.x, want[i].centre.x, 1e-6);
      EXPECT_NEAR(got[i].centre.y, want[i].centre.y, 1e-6);
      EXPECT_NEAR(got[i].radius, want[i].radius, 1e-6);
    }
  }
  // The picture y of a text's top.
  static double Text_Top(const std::string& text) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* t = std::get_if<vb::TextOp>(&op.op); t && t->text == text) return t->y;
    return NAN;
  }
  double shift_x_ = 0, shift_y_ = 0;  // item millimetres: right and up
};

// ---- The U-shaped box.

TEST_F(HBoxFacesTest, UFrontWithRoundedCornersOnScreen) {
  U_Box(100, 150);
  Face(0);
  // M = 1000 − 100 − 150 = 750; the right arm's top at F4 + F2 = 500.
  Expect_Segments(Outlines(), {{0, 100, 0, 600}, {1000, 150, 1000, 500}, {100, 0, 850, 0}, {0, 600, 300, 600},
                               {300, 600, 300, 200}, {300, 200, 700, 200}, {700, 200, 700, 500}, {700, 500, 1000, 500}});
  Expect_Arcs({{100, 100, 100}, {850, 150, 150}});
  EXPECT_EQ(Box_Text(Sym::W1), "600");
  EXPECT_EQ(Box_Text(Sym::C1), "300");
  EXPECT_EQ(Box_Text(Sym::C2), "400");
  EXPECT_EQ(Box_Text(Sym::C3), "300");
  EXPECT_EQ(Box_Text(Sym::F1), "400");
  EXPECT_EQ(Box_Text(Sym::F2), "300");
  // F3 and L1 are derived: fixed texts, after the labels of the neighbours.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓7面", "↓6面", "↑5面", "3面→", "←4面", "500", "1000"}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {1100, 200, 1100, 500}));  // F2, 100 right of the right arm
  // The top lines stand over the higher arm: F1 400 ≥ F2 300, so at W1 + 100.
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, 700, 300, 700}));
  // 下 label: 150 below on screen, and the screen's 200 higher.
  EXPECT_DOUBLE_EQ(Text_Top("↑5面"), Figure_Origin_Y + 150 * K() + 300 + 100 - 200);
  EXPECT_EQ(Kaikou_Men_W, 1000);
  EXPECT_EQ(Kaikou_Men_H, 600);
  EXPECT_EQ(shift_x_, 0);
  EXPECT_EQ(shift_y_, 0);
}

TEST_F(HBoxFacesTest, UFrontAndBackWithSquareCornersAndTheHigherRightArm) {
  U_Box(0, 0);
  Kaikou_Size.F2 = 500, Kaikou_Size.F3 = 700;  // right arm 700 high, above the left arm's 600
  Face(0);
  Expect_Segments(Outlines(), {{0, 0, 0, 600}, {1000, 0, 1000, 700}, {0, 0, 1000, 0}, {0, 600, 300, 600},
                               {300, 600, 300, 200}, {300, 200, 700, 200}, {700, 200, 700, 700}, {700, 700, 1000, 700}});
  EXPECT_TRUE(Arcs().empty());
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, 800, 300, 800}));  // Top = F4 + F2 = 700
  Face(1);
  Expect_Segments(Outlines(), {{0, 0, 0, 700}, {0, 700, 300, 700}, {300, 700, 300, 200}, {300, 200, 700, 200},
                               {700, 200, 700, 600}, {700, 600, 1000, 600}, {1000, 0, 1000, 600}, {0, 0, 1000, 0}});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓6面", "↓7面", "↑5面", "4面→", "←3面", "700", "1000"}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {-200 / K(), 0, -200 / K(), 700}));  // F3 200 picture units out on screen
  EXPECT_EQ(Kaikou_Men_W, 1000);
  EXPECT_EQ(Kaikou_Men_H, 600);
}

TEST_F(HBoxFacesTest, USideAndBottomFacesByCorner) {
  struct Case {
    double R1, R2;
    int16_t face;
    std::vector<Seg> outline, beyond;
    std::vector<std::string> texts;
    double w, h, dx, dy;
  };
  const Case cases[] = {
      {100, 150, 2, {{0, 100, 0, 600}, {0, 600, 250, 600}, {0, 100, 250, 100}, {250, 600, 250, 100}},
       {{0, 0, 0, 100}, {250, 100, 250, 0}, {250, 0, 0, 0}}, {"100", "500", "R1部", "↓7面", "↑5面", "2面→", "←1面"},
       250, 500, 0, 100},
      {0, 150, 2, {{0, 0, 0, 600}, {0, 600, 250, 600}, {250, 600, 250, 0}, {250, 0, 0, 0}}, {},
       {"↓7面", "↑5面", "2面→", "←1面"}, 250, 600, 0, 0},
      // Face 4 stands E = F4 + F2 = 500 high; its usable height is B = F3 − R2 = 350.
      {100, 150, 3, {{0, 150, 0, 500}, {0, 500, 250, 500}, {0, 150, 250, 150}, {250, 500, 250, 150}},
       {{0, 0, 0, 150}, {250, 150, 250, 0}, {250, 0, 0, 0}}, {"500", "150", "350", "R2部", "↓6面", "↑5面", "1面→", "←2面"},
       250, 350, 0, 150},
      {100, 0, 3, {{0, 0, 0, 500}, {0, 500, 250, 500}, {250, 500, 250, 0}, {250, 0, 0, 0}}, {},
       {"500", "↓6面", "↑5面", "1面→", "←2面"}, 250, 500, 0, 0},
      // The bottom between the R parts: M = 750 from x = 100.
      {100, 150, 4, {{100, 0, 100, 250}, {100, 250, 850, 250}, {100, 0, 850, 0}, {850, 0, 850, 250}},
       {{0, 0, 0, 250}, {0, 0, 100, 0}, {0, 250, 100, 250}, {850, 250, 1000, 250}, {1000, 0, 1000, 250}, {850, 0, 1000, 0}},
       {"100", "R1部", "150", "R2部", "750", "↓1面", "↑2面", "3面→", "←4面"}, 750, 250, 100, 0},
      // Square corners: the whole bottom, its right edge drawn twice (once as the end of M, once as L1).
      {0, 0, 4, {{0, 0, 0, 250}, {0, 250, 1000, 250}, {0, 0, 1000, 0}, {1000, 0, 1000, 250}, {1000, 0, 1000, 250}}, {},
       {"1000", "↓1面", "↑2面", "3面→", "←4面"}, 1000, 250, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "face " << c.face + 1 << " R1 " << c.R1 << " R2 " << c.R2);
    U_Box(c.R1, c.R2);
    Face(c.face);
    Expect_Segments(Outlines(), c.outline);
    Expect_Segments(Faint_Lines(), c.beyond);
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(Box_Text(Sym::H1), "250");
    EXPECT_EQ(Kaikou_Men_W, c.w);
    EXPECT_EQ(Kaikou_Men_H, c.h);
    EXPECT_NEAR(shift_x_, c.dx, 1e-9);
    EXPECT_NEAR(shift_y_, c.dy, 1e-9) << "the frame starts at the top of the R part";
    EXPECT_EQ(Kaikou_Scale, 1);
  }
}

TEST_F(HBoxFacesTest, UTopFacesAndTheOpeningOnTheLeftArm) {
  U_Box(100, 150);
  Form().Size[Box(Sym::C3)].Text = "";
  Face(5);
  Expect_Segments(Outlines(), {{0, 0, 0, 250}, {0, 250, 300, 250}, {300, 0, 300, 250}, {0, 0, 300, 0}});
  Expect_Segments(Faint_Lines(), {{300, 250, 1000, 250}, {300, 0, 1000, 0}, {700, 250, 700, 0}, {1000, 250, 1000, 0}});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"400", "300", "↓1面", "↑2面", "4面→", "←3面"}));
  EXPECT_EQ(Box_Text(Sym::C3), "");  // placed on its line, its text left alone
  EXPECT_EQ(Kaikou_Men_W, 300);
  EXPECT_EQ(Kaikou_Men_H, 250);
  EXPECT_EQ(shift_x_, 0);

  Face(6);
  Expect_Segments(Outlines(), {{700, 0, 700, 250}, {700, 250, 1000, 250}, {1000, 0, 1000, 250}, {700, 0, 1000, 0}});
  Expect_Segments(Faint_Lines(), {{0, 250, 700, 250}, {0, 0, 700, 0}, {0, 250, 0, 0}, {300, 250, 300, 0}});
  EXPECT_EQ(Kaikou_Men_W, 300);
  EXPECT_NEAR(shift_x_, 700, 1e-9);
  // An opening at x = 0 of face 7 stands on the left arm's edge at C3 + C2 = 700 of the top view.
  Figure_Origin_X += 700 * K();
  Kaikou_Mark(0, 125, 100, 0, 2);
  Figure_Origin(0);
  bool found = false;
  for (const Circle2& a : Arcs()) found = found || (std::fabs(a.centre.x - 700) < 1e-6 && std::fabs(a.radius - 50) < 1e-6);
  EXPECT_TRUE(found);
}

TEST_F(HBoxFacesTest, UFacesOnPaper) {
  U_Box(100, 150);
  Print_On();
  Face(0);
  // No 左/右 labels, no screen-only lines (F2, F3, L1); the 下 label at 100, not raised.
  EXPECT_FALSE(Has_Text("3面→"));
  EXPECT_FALSE(Has_Text("1000"));
  EXPECT_FALSE(Has_Segment(Dim_Lines(), {1100, 200, 1100, 500}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {-50, 0, -50, 600}));  // W1 is printed
  EXPECT_DOUBLE_EQ(Text_Top("↑5面"), Figure_Origin_Y + 100 * K() + 300 + 100);
  Face(1);
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {-100 / K(), 0, -100 / K(), 500}));  // F3 100 picture units out on paper
  EXPECT_FALSE(Has_Segment(Dim_Lines(), {1050, 0, 1050, 600}));
  Face(2);
  EXPECT_FALSE(Has_Text("R1部"));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {-100 / K(), 0, -100 / K(), 100}));  // R1 100 picture units out on paper, not 200
  EXPECT_FALSE(Has_Segment(Dim_Lines(), {-150, 0, -150, 600}));  // W1 is screen only here
  EXPECT_NEAR(shift_y_, 100, 1e-9);
  Face(4);
  EXPECT_FALSE(Has_Text("R2部"));
  EXPECT_TRUE(Has_Text("750"));
}

TEST_F(HBoxFacesTest, AFaceIndexOutsideTheBoxDrawsNothingAndKeepsTheFace) {
  struct Case {
    bool u;
    int16_t index;
  };
  for (const Case c : {Case{true, 7}, Case{true, -1}, Case{false, 6}, Case{false, -1}}) {
    SCOPED_TRACE(c.index);
    if (c.u) U_Box(100, 150); else L_Box(100, 150);
    Face(2);  // a face that shifts the origin and sets the face size
    const double w = Kaikou_Men_W, h = Kaikou_Men_H;
    Kaikou_Scale = 0.5;
    Target_Picture().Cls();
    const double ox = Figure_Origin_X, oy = Figure_Origin_Y;
    // The layout goes by the face it is given, not by the face the form drew last.
    const Opening_Face shown{.face = c.index, .sizes = Kaikou_Size, .entered = Entry_Sizes()};
    if (c.u) Kaikou_Men_HBoxU(shown); else Kaikou_Men_HBoxL(shown);
    EXPECT_EQ(Ops().size(), 1u);  // the clearing alone
    EXPECT_EQ(Kaikou_Men_W, w);
    EXPECT_EQ(Kaikou_Men_H, h);
    EXPECT_EQ(Figure_Origin_X, ox);
    EXPECT_EQ(Figure_Origin_Y, oy);
    EXPECT_EQ(Kaikou_Scale, 1);
  }
}

// ---- The L-shaped box.

TEST_F(HBoxFacesTest, LFrontAndBackWithAndWithoutCorners) {
  L_Box(100, 150);
  Face(0);
  // S = F1 − R1 = 400: the upright leg's inner side down to 800 − 400.
  Expect_Segments(Outlines(), {{0, 150, 0, 800}, {0, 800, 300, 800}, {300, 800, 300, 400}, {400, 300, 1000, 300},
                               {1000, 300, 1000, 0}, {1000, 0, 150, 0}});
  Expect_Arcs({{150, 150, 150}, {400, 400, 100}});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓6面", "↑5面", "3面→", "←4面", "1000"}));
  EXPECT_EQ(Box_Text(Sym::W1), "800");
  EXPECT_EQ(Box_Text(Sym::C2), "700");
  EXPECT_EQ(Box_Text(Sym::F1), "500");
  EXPECT_EQ(Box_Text(Sym::F2), "300");
  EXPECT_EQ(Kaikou_Men_W, 1000);
  EXPECT_EQ(Kaikou_Men_H, 800);
  Face(1);
  // T = C2 − R1 = 600, Q = L1 − R2 = 850.
  Expect_Segments(Outlines(), {{1000, 150, 1000, 800}, {1000, 800, 700, 800}, {700, 800, 700, 400}, {0, 300, 600, 300},
                               {0, 300, 0, 0}, {0, 0, 850, 0}});
  Expect_Arcs({{850, 150, 150}, {600, 400, 100}});
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {1050, 0, 1050, 800}));  // W1 on the right on screen

  L_Box(0, 0);
  Face(0);
  Expect_Segments(Outlines(), {{0, 0, 0, 800}, {0, 800, 300, 800}, {300, 800, 300, 300}, {300, 300, 1000, 300},
                               {1000, 300, 1000, 0}, {1000, 0, 0, 0}});
  EXPECT_TRUE(Arcs().empty());
  Face(1);
  Expect_Segments(Outlines(), {{1000, 0, 1000, 800}, {1000, 800, 700, 800}, {700, 800, 700, 300}, {700, 300, 0, 300},
                               {0, 300, 0, 0}, {0, 0, 1000, 0}});

  L_Box(100, 150);
  Print_On();
  Face(1);
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {-50, 0, -50, 800}));  // W1 on the left on paper
  EXPECT_FALSE(Has_Segment(Dim_Lines(), {1050, 0, 1050, 800}));
  EXPECT_FALSE(Has_Text("1000"));
  EXPECT_FALSE(Has_Text("←3面"));
}

TEST_F(HBoxFacesTest, LSideEndAndBottomFaces) {
  struct Case {
    double R2;
    int16_t face;
    std::vector<Seg> outline, beyond, boxes, beyond_boxes;
    std::vector<std::string> texts;
    double w, h, dx, dy;
  };
  const Case cases[] = {
      // P = W1 − R2 = 650.
      {150, 2, {{0, 150, 0, 800}, {0, 800, 250, 800}, {0, 150, 250, 150}, {250, 800, 250, 150}},
       {{0, 0, 0, 150}, {250, 150, 250, 0}, {250, 0, 0, 0}}, {}, {}, {"150", "650", "R2部", "↓6面", "↑5面", "2面→", "←1面"},
       250, 650, 0, 150},
      {0, 2, {{0, 0, 0, 800}, {0, 800, 250, 800}, {250, 800, 250, 0}, {250, 0, 0, 0}}, {}, {}, {},
       {"↓6面", "↑5面", "2面→", "←1面"}, 250, 800, 0, 0},
      // The end of the lying leg: 250 × (800 − 500), the upright leg's inner side above it.
      {150, 3, {}, {{0, 800, 250, 800}, {0, 300, 0, 800}, {250, 300, 250, 800}}, {{0, 0, 250, 300}}, {},
       {"↓6面", "↑5面", "1面→", "←2面"}, 250, 300, 0, 0},
      // The top of the upright leg at C2 = 700 of the top view, the lying leg's top dashed at its left.
      {150, 5, {}, {}, {{700, 0, 1000, 250}}, {{0, 0, 700, 250}}, {"↓1面", "↑2面", "4面→", "←3面"}, 300, 250, 700, 0},
      // Q = L1 − R2 = 850 past the R2 part.
      {150, 4, {{150, 0, 150, 250}, {150, 250, 1000, 250}, {150, 0, 1000, 0}, {1000, 0, 1000, 250}},
       {{0, 0, 0, 250}, {0, 0, 150, 0}, {0, 250, 150, 250}}, {}, {}, {"150", "R2部", "850", "↓1面", "↑2面", "3面→", "←4面"},
       850, 250, 150, 0},
      {0, 4, {{0, 0, 0, 250}, {0, 250, 1000, 250}, {0, 0, 1000, 0}, {1000, 0, 1000, 250}}, {}, {}, {},
       {"1000", "↓1面", "↑2面", "3面→", "←4面"}, 1000, 250, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "face " << c.face + 1 << " R2 " << c.R2);
    L_Box(100, c.R2);
    Face(c.face);
    Expect_Segments(Outlines(), c.outline);
    Expect_Segments(Faint_Lines(), c.beyond);
    Expect_Segments(Outline_Boxes(), c.boxes);
    Expect_Segments(Boxes_Of(1, 2, vb::vbBlack), c.beyond_boxes);
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(Kaikou_Men_W, c.w);
    EXPECT_EQ(Kaikou_Men_H, c.h);
    EXPECT_NEAR(shift_x_, c.dx, 1e-9);
    EXPECT_NEAR(shift_y_, c.dy, 1e-9);
  }
  // The end faces carry their own size in the boxes: face 4's F2 box shows its height W1 − F1.
  L_Box(100, 150);
  Face(3);
  EXPECT_EQ(Box_Text(Sym::F2), "300");
  EXPECT_EQ(Box_Text(Sym::H1), "250");
  Face(5);
  EXPECT_EQ(Box_Text(Sym::C1), "300");
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {700, 300, 1000, 300}));  // C1 over the face, 50 above
  // On paper the end faces keep their 上 and 下 labels, the 下 one 100 below as on screen.
  Face(3);
  EXPECT_DOUBLE_EQ(Text_Top("↑5面"), Figure_Origin_Y + 100 * K() + 300 + 100 - 200);
  Print_On();
  Face(3);
  EXPECT_DOUBLE_EQ(Text_Top("↑5面"), Figure_Origin_Y + 100 * K() + 300 + 100);
  EXPECT_TRUE(Has_Text("↓6面"));
  EXPECT_FALSE(Has_Text("1面→"));
}

// Every face of both boxes with a square and a round opening, written as a PNG for a person to look at.
TEST_F(HBoxFacesTest, PicturesOfEveryFaceWithAnOpening) {
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  const std::string out = dir && *dir ? dir : ".";
  auto& f = Form();
  struct Box_Case {
    const char* shape;
    int16_t faces;
  };
  for (const Box_Case b : {Box_Case{"変形ﾎﾞｯｸｽ_U", 7}, Box_Case{"変形ﾎﾞｯｸｽ_L", 6}}) {
    for (int16_t face = 0; face < b.faces; ++face) {
      SCOPED_TRACE(std::string(b.shape) + " " + std::to_string(face + 1));
      Entry_Sizes().fill(0);
      Item_Size& s = Entry_Sizes();
      const bool u = std::string(b.shape) == "変形ﾎﾞｯｸｽ_U";
      s[12] = 1000, s[1] = 250, s[16] = 100, s[17] = 150, s[31] = 300;  // L1 H1 R1 R2 C1
      if (u) {
        s[0] = 600, s[8] = 400, s[9] = 300, s[10] = 500, s[11] = 200, s[32] = 400, s[33] = 300;
      } else {
        s[0] = 800, s[8] = 500, s[9] = 300, s[32] = 700;
      }
      Shape(b.shape);
      Scale_BaseSize = 1000;
      Kaikou_Men_Index = face;
      for (int16_t k = 0; k <= 9; ++k) f.CBox_Kei[k].Text = "";
      Kaikou_Draw(Input_F->Sizes());
      const double w = Kaikou_Men_W, h = Kaikou_Men_H;
      const double d = std::min(w, h) / 4;
      f.CBox_Kei[0].Text = "四角";
      f.TB_X[0].Text = vb::CStr(w * 0.3);
      f.TB_Y[0].Text = vb::CStr(h * 0.5);
      f.TB_Size1[0].Text = vb::CStr(d);
      f.TB_Size2[0].Text = vb::CStr(d * 0.6);
      f.CBox_Kei[1].Text = "丸";
      f.TB_X[1].Text = vb::CStr(w * 0.7);
      f.TB_Y[1].Text = vb::CStr(h * 0.5);
      f.TB_Size1[1].Text = vb::CStr(d);
      f.TB_Size2[1].Visible = false;
      Kaikou_Draw(Input_F->Sizes());
      EXPECT_EQ(Kaikou_Fail, 0);
      f.TB_Size2[1].Visible = true;
      vb::PictureBox& pic = f.Pic1;
      for (const vb::TextBox& box : f.Size) {
        if (!box.Visible) continue;
        pic.Box(box.Left, box.Top, box.Left + box.Width, box.Top + box.Height, vb::RGB(0, 0, 255));
        pic.CurrentX = box.Left + 30;
        pic.CurrentY = box.Top + 30;
        pic.Print(box.Text);
      }
      vb::WritePng(pic, out + "/kaikou_" + b.shape + "_" + std::to_string(face + 1) + ".png");
    }
  }
}

}  // namespace hbox_face_tests
}  // namespace mrx6::testing
