// The faces of the louvre chambers, the BL boxes, the sloped box and the box-type silencer elbow on their
// display lists, in item millimetres from the face's drawing origin.
#include <gtest/gtest.h>

#include <cmath>

#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/program/opening_fixture.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "platform/text/vb_string.h"

namespace mrx6::testing {
namespace box_face_tests {

class BoxFacesTest : public OpeningTest {
 protected:
  void SetUp() override {
    Input_F_Install();
    OpeningTest::SetUp();
    testing::Program_Shape_Rows();
    Setu_Names.clear();
    Kaikou_Size = {};
  }
  void Face(int16_t index) {
    Kaikou_Men_Index = index;
    Target_Picture().Cls();
    Kaikou_Men_Set(Input_F->Sizes());
  }
  std::string Box_Text(int sym) { return Form().Size[Box(sym)].Text; }
  static double Text_X(const std::string& text) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* t = std::get_if<vb::TextOp>(&op.op); t && t->text == text)
        return MX(t->x + Form_Picture("Input_F").FontSize * vb::Len(text) * 5);
    return NAN;
  }
  static bool Has_Text(const std::string& text) {
    for (const std::string& t : Texts())
      if (t == text) return true;
    return false;
  }
  void Print_On() {
    Print_Mode = "True";
    Target_Form = &Print_F.Instance();
    Size_Value.fill(1);
  }
};

// ---- Louvre chambers.

TEST_F(BoxFacesTest, LouvreChamberLongPlatesWithANegativeOffset) {
  Shape("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ");
  Kaikou_Size_Rec& k = Kaikou_Size;
  // W1 400 → W2 500, end 2 lower by S2 = −50: the plate lifts by u = 50, top reference T = 500.
  k.W1 = 400, k.W2 = 500, k.H2 = 300, k.L1 = 1040, k.S1 = 100, k.S2 = -50;
  Face(1);
  Expect_Segments(Outlines(), {{0, 450, 100, 450}, {100, 450, 1000, 500}, {0, 50, 100, 50}, {100, 50, 1000, 0}});
  const auto dims = Dim_Lines();
  EXPECT_TRUE(Has_Segment(dims, {-100, 50, -100, 450}));   // W1 end from 50 to W1 + 50
  EXPECT_TRUE(Has_Segment(dims, {-20, 600, 1020, 600}));   // L1 from the chamber end, above T
  EXPECT_TRUE(Has_Segment(dims, {-100, 50, -100, 0}));     // the offset at the left end
  EXPECT_TRUE(Has_Segment(dims, {1090, 0, 1090, 500}));    // W2 from 0
  EXPECT_EQ(Box_Text(Sym::S2), "50");
  EXPECT_EQ(Kaikou_Men_W, 1040);
  EXPECT_EQ(Kaikou_Men_H, 450);  // W1 < W2: W2 + S2
  EXPECT_DOUBLE_EQ(Kaikou_PicOfs_X, -20 * K());
  EXPECT_TRUE(Texts().empty());

  Face(2);  // the mirror, W2's end on the left
  Expect_Segments(Outlines(), {{0, 500, 900, 450}, {900, 450, 1000, 450}, {0, 0, 900, 50}, {900, 50, 1000, 50}});
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {1090, 50, 1090, 0}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {1090, 50, 1090, 450}));

  // Level top (W2 + S2 = W1): one straight upper edge, the lower keeps its knee.
  k.W2 = 450;
  Face(1);
  Expect_Segments(Outlines(), {{0, 450, 1000, 450}, {0, 50, 100, 50}, {100, 50, 1000, 0}});
  // No offset: no offset size.
  k.S2 = 0, k.W2 = 400;
  Form().Size[Box(Sym::S2)].Text = "";
  Face(1);
  EXPECT_EQ(Box_Text(Sym::S2), "");
  Face(0);
  Expect_Segments(Outline_Boxes(), {{0, 0, 300, 400}});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"2面→", "←3面"}));
  EXPECT_EQ(Kaikou_Men_W, 300);
  EXPECT_EQ(Kaikou_Men_H, 400);
}

TEST_F(BoxFacesTest, BoxTypeLouvreChamberAndItsDividedPlate) {
  Shape("ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型");
  Kaikou_Size_Rec& k = Kaikou_Size;
  // A = L1 − 20 = 1000; F1 −50 lifts by 50; straights S1 120 (k1 100) and S2 200.
  k.W1 = 400, k.W2 = 500, k.H1 = 300, k.H2 = 800, k.L1 = 1020, k.S1 = 120, k.S2 = 200, k.F1 = -50;
  Face(1);
  Expect_Segments(Outlines(), {{0, 450, 100, 450}, {100, 450, 800, 500}, {800, 500, 1000, 500},
                               {1000, 0, 800, 0}, {0, 50, 100, 50}, {100, 50, 800, 0}});
  EXPECT_EQ(Kaikou_Men_H, 450);
  EXPECT_DOUBLE_EQ(Kaikou_PicOfs_X, -20 * K());  // an opening at X 20 stands on the drawn left end
  Face(2);
  // k3 = A − (S1 − 20) = 900.
  Expect_Segments(Outlines(), {{0, 500, 200, 500}, {200, 500, 900, 450}, {900, 450, 1000, 450},
                               {0, 0, 200, 0}, {200, 0, 900, 50}, {900, 50, 1000, 50}});
  EXPECT_EQ(Kaikou_PicOfs_X, 0);  // measured from the drawn left end itself

  // Divided plate, H1 < H2: K = C2 − F3 = 600 − 100 = 500.
  k.C1 = 1, k.C2 = 600, k.F3 = 100;
  Face(0);
  Expect_Segments(Outline_Boxes(), {{0, 0, 500, 500}});
  Expect_Segments(Faint_Lines(), {{500, 0, 800, 0}, {500, 500, 800, 500}, {800, 0, 800, 500}});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"2面→", "←3面", "500"}));
  EXPECT_EQ(Kaikou_Men_W, 500);
  EXPECT_EQ(Kaikou_Men_H, 500);
  Face(3);
  Expect_Segments(Outline_Boxes(), {{500, 0, 800, 500}});
  Expect_Segments(Faint_Lines(), {{0, 0, 500, 0}, {0, 500, 500, 500}, {0, 0, 0, 500}});
  EXPECT_EQ(Texts().back(), "300");
  EXPECT_EQ(Kaikou_Men_W, 300);
  EXPECT_DOUBLE_EQ(Kaikou_PicOfs_X, 500 * K());
  // Not divided: face 4 is empty.
  k.C1 = 0;
  Face(3);
  EXPECT_EQ(Ops().size(), 1u);
  EXPECT_EQ(Kaikou_Men_W, 300);
}

// ---- BL boxes.

TEST_F(BoxFacesTest, BLBoxLengthScaleOnScreenAndOnPaper) {
  Shape("BL5面ﾎﾞｯｸｽ");
  struct Case {
    double L1;
    bool print;
    double scale;
  };
  const Case cases[] = {{400, false, 1}, {800, false, 1.25}, {4000, false, 0.5},
                        {400, true, 3.75}, {800, true, 1.875}, {4000, true, 0.375}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.L1 << (c.print ? " printed" : " on screen"));
    if (c.print) Print_On();
    Kaikou_Size = {};
    Kaikou_Size.L1 = c.L1, Kaikou_Size.H1 = 300, Kaikou_Size.W1 = 600;
    Face(0);
    EXPECT_DOUBLE_EQ(Kaikou_Scale, c.scale);
    const auto boxes = Boxes_Of(c.print ? 1 : 2, 0, vb::vbBlack);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(boxes[0].x2, c.scale * c.L1);  // 400, 1000, 2000 on screen; 1500 on paper
    EXPECT_DOUBLE_EQ(boxes[0].y2, c.scale * 300);
    EXPECT_EQ(Kaikou_Men_W, c.L1);
    EXPECT_EQ(Kaikou_Men_H, 300);
  }
}

TEST_F(BoxFacesTest, BLFiveFaceDivisionsAndFaces) {
  Shape("BL5面ﾎﾞｯｸｽ");
  BL_Bunkatu[0] = 3;
  Kaikou_Size.L1 = 900, Kaikou_Size.H1 = 300, Kaikou_Size.W1 = 600;
  Face(1);
  const double s = 1000.0 / 900;
  // The fold 40 up, unscaled; divisions at 300, 600 and 900 (the right edge), scaled.
  Expect_Segments(Faint_Lines(), {{0, 40, 1000, 40}});
  Expect_Segments(Lines_Of(1, 0, vb::vbBlack), {{s * 300, 0, s * 300, s * 300}, {s * 600, 0, s * 600, s * 300},
                                               {1000, 0, 1000, s * 300}});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓3面", "5面→", "←4面"}));
  struct Case {
    int16_t index;
    double w, h;
    std::vector<std::string> labels;
  };
  const Case cases[] = {{2, 900, 600, {"↓2面", "↑1面", "4面→", "←5面"}},
                        {3, 600, 300, {"↓3面", "2面→", "←1面"}},
                        {4, 600, 300, {"↓3面", "1面→", "←2面"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Face(c.index);
    EXPECT_TRUE(Faint_Lines().empty());
    EXPECT_EQ(Texts(), c.labels);
    EXPECT_EQ(Kaikou_Men_W, c.w);
    EXPECT_EQ(Kaikou_Men_H, c.h);
  }
  Face(5);
  EXPECT_EQ(Ops().size(), 1u);
  EXPECT_DOUBLE_EQ(Kaikou_Scale, s);  // set all the same
}

TEST_F(BoxFacesTest, BLSixFaceBandTabAndPieces) {
  Shape("BL6面ﾎﾞｯｸｽ");
  Kaikou_Size_Rec& k = Kaikou_Size;
  k.L1 = 400, k.H1 = 300, k.H2 = 100, k.W1 = 500, k.F2 = 50, k.L2 = 300;
  Face(0);
  Expect_Segments(Outline_Boxes(), {{0, 100, 400, 400}, {50, 0, 350, 100}});
  Expect_Segments(Faint_Lines(), {{50, 40, 350, 40}});
  EXPECT_EQ(Scale_BaseSize, 500);
  EXPECT_EQ(Kaikou_Org_Y, 100);  // an opening at Y 0 sits on the band's lower edge
  EXPECT_EQ(Kaikou_Men_H, 400);
  EXPECT_EQ(Kaikou_Men_HCut, 100);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓2面"}));

  // Three pieces C1 500, C3 1000, C2 400 along L1 1900 (drawn at 2000 / 1900).
  Shape("BL6面ﾎﾞｯｸｽ分割");
  Bunkatu_Su[0] = 3;
  k.L1 = 1900, k.C1 = 500, k.C3 = 1000, k.C2 = 400;
  Face(1);
  const double s = 2000.0 / 1900;
  Expect_Segments(Faint_Lines(), {{s * 500, 0, s * 500, s * 500}, {s * 1500, 0, s * 1500, s * 500}});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↑1面", "500", "1000", "400"}));
  EXPECT_NEAR(Text_X("500"), s * 250, 1e-9);
  EXPECT_NEAR(Text_X("1000"), s * 1000, 1e-9);
  EXPECT_NEAR(Text_X("400"), s * 1700, 1e-9);
  EXPECT_EQ(Kaikou_Org_Y, 0);
  EXPECT_EQ(Kaikou_Men_HCut, 0);
  Print_On();
  Face(1);
  EXPECT_FALSE(Has_Text("1000"));  // the piece lengths on screen only
  EXPECT_EQ(Faint_Lines().size(), 2u);
}

// ---- Sloped box.

TEST_F(BoxFacesTest, SlopedBoxFaces) {
  Shape("勾配ﾎﾞｯｸｽ");
  Kaikou_Size_Rec& k = Kaikou_Size;
  k.W1 = 800, k.H1 = 500, k.L1 = 600, k.L2 = 400, k.C1 = 200;
  Face(0);
  Expect_Segments(Outline_Boxes(), {{0, 0, 800, 500}});
  Expect_Segments(Lines_Of(1, 0, vb::vbBlack), {{600, 0, 600, 500}});  // where the top turns flat
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓3面", "↑4面", "5面→", "←6面"}));
  Face(2);
  Expect_Segments(Outlines(), {{0, 0, 0, 400}, {0, 400, 200, 400}, {200, 400, 800, 600}, {0, 0, 800, 0}, {800, 0, 800, 600}});
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, 500, 800, 500}));  // W1 along the L2 end's height
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↓1面", "↑2面", "6面→", "←5面"}));
  EXPECT_EQ(Kaikou_Men_H, 400);
  Face(3);
  Expect_Segments(Outlines(), {{0, 0, 0, 600}, {0, 600, 600, 400}, {600, 400, 800, 400}, {0, 0, 800, 0}, {800, 0, 800, 400}});
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {900, 0, 900, 400}));  // L2 on the right
  struct Case {
    int16_t index;
    double w, h;
  };
  for (const Case& c : {Case{4, 500, 600}, Case{5, 500, 400}}) {
    Face(c.index);
    Expect_Segments(Outline_Boxes(), {{0, 0, c.w, c.h}});
    EXPECT_EQ(Kaikou_Men_H, c.h);
  }
  k.C1 = 0;
  Face(0);
  EXPECT_TRUE(Lines_Of(1, 0, vb::vbBlack).empty());
  Face(2);
  EXPECT_EQ(Outlines().size(), 4u);  // no flat stretch
  Face(6);
  EXPECT_EQ(Ops().size(), 1u);
}

// ---- Box-type silencer elbow.

TEST_F(BoxFacesTest, SilencerElbowFacesAndTheirOrigins) {
  Shape("消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型");
  Kaikou_Size_Rec& k = Kaikou_Size;
  k.W1 = 400, k.H1 = 300, k.L1 = 900, k.F2 = 100, k.F3 = 150, k.W4 = 0, k.F1 = 0, k.W2 = 500, k.F4 = 80, k.W3 = 600;
  Face(0);
  // W4 defaulted to W1 + F2 + F3 = 650; end 1 between x = 100 and 500.
  EXPECT_EQ(k.W4, 650);
  Expect_Segments(Outlines(), {{0, 0, 650, 0}, {650, 0, 650, 300}, {650, 300, 0, 300}, {0, 300, 0, 0},
                               {100, 0, 100, 300}, {500, 0, 500, 300}});
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {100, 400, 500, 400}));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"100", "150", "2面→", "←3面"}));
  EXPECT_DOUBLE_EQ(Kaikou_PicOfs_X, 100 * K());
  EXPECT_EQ(Kaikou_Org_X, 100);
  EXPECT_EQ(Kaikou_Men_W, 400);
  EXPECT_EQ(Kaikou_Men_H, 300);

  Face(1);  // F1 0: the band line on the bottom edge, no band size
  Expect_Segments(Outline_Boxes(), {{0, 0, 300, 900}});
  Expect_Segments(Outlines(), {{0, 0, 300, 0}});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"↑1面"}));
  EXPECT_EQ(Kaikou_Men_W, 300);
  EXPECT_EQ(Kaikou_Men_H, 500);
  EXPECT_EQ(Kaikou_Mark_DY, 0);
  Face(2);  // above the band F4 80
  Expect_Segments(Faint_Lines(), {{0, 80, 300, 80}});
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {-100, 80, -100, 900}));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"80", "↑1面"}));
  EXPECT_EQ(Kaikou_Mark_DY, 80);
  EXPECT_DOUBLE_EQ(Kaikou_PicOfs_Y, -80 * K());
  EXPECT_EQ(Kaikou_Men_H, 600);
  Face(3);
  EXPECT_EQ(Ops().size(), 1u);
}

TEST_F(BoxFacesTest, SilencerElbowPrintedOpeningPosition) {
  Shape("消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型");
  Print_On();
  Kaikou_Size_Rec& k = Kaikou_Size;
  k.W1 = 400, k.H1 = 300, k.L1 = 900, k.F2 = 100, k.F3 = 150, k.F1 = 40, k.W2 = 500, k.W4 = 650;
  Kaikou_Rows[0] = {1, "四角", 100, 100, 300, 200, 50, 50, 1, 1, 1};
  Kaikou_Org_Y = 0;
  Face(0);
  // From end 1's edge (Org_X 100): X 100 to 200, the rest to 500; Y beyond F3, at 100 + 400 + 150.
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {100, -100, 200, -100}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {200, -100, 500, -100}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {750, 0, 750, 100}));
  Kaikou_Org_X = 0;
  Face(1);  // Y from the band line F1 40
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {500, 40, 500, 140}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {500, 140, 500, 340}));
  Face(3);
  EXPECT_EQ(Ops().size(), 1u);
}

}  // namespace box_face_tests
}  // namespace mrx6::testing
