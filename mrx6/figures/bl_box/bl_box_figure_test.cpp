// The BL boxes: front and side views on the entry form, the compressed length, the division lines of
// the chosen part count, the pieces of the divided BL6 box, the printed schematics and the sheet area.
#include <algorithm>
#include <cmath>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/figures/bl_box/bl_box_figure.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/bl_box/rows.h"

namespace mrx6 {
namespace bl_box_figure_test {
namespace {

struct BL {
  double W1 = 0, L1 = 0, H1 = 0, W2 = 0, L2 = 0, H2 = 0, F1 = 0, F2 = 0, C1 = 0, R1 = 0;
};

class BLBoxFigure : public testing::With_Family_Rows<testing::ElbowFigureTest, bl_box_rows::Family> {
 protected:
  void Run(const char* shape, BL b) {
    Shape_Name = shape;
    Set_SizeSlots(Entry_Sizes());
    Store_Figure_Worked(Byouga_BLBox(b.W1, b.L1, b.H1, b.W2, b.L2, b.H2, b.F1, b.F2, b.C1, b.R1), Entry_Sizes());
  }
  // The divided box reads the size block, as its check leaves it.
  void Run_Divided(double L1, double C1, double C2, double C3, int16_t pieces) {
    Shape_Name = "BL6面ﾎﾞｯｸｽ分割";
    Set_SizeSlots(Entry_Sizes());
    Entry_Sizes()[0] = 1000, Entry_Sizes()[1] = 500, Entry_Sizes()[2] = 300, Entry_Sizes()[3] = 100;
    Entry_Sizes()[8] = 200, Entry_Sizes()[9] = 300, Entry_Sizes()[12] = L1, Entry_Sizes()[13] = L1 - 600;
    Entry_Sizes()[16] = 15, Entry_Sizes()[31] = C1, Entry_Sizes()[32] = C2, Entry_Sizes()[33] = C3;
    Bunkatu_Su[0] = pieces;
    Byouga_BL6Box_Bunkatu(Figure_Item(Entry_Sizes()));
  }
  static bool Near(double a, double b) { return std::fabs(a - b) < 1e-6; }
  static bool Has_Model_Line(double x1, double y1, double x2, double y2) {
    const double X1 = PX(x1), Y1 = PY(y1), X2 = PX(x2), Y2 = PY(y2);
    for (const vb::LineOp& l : Lines()) {
      if (Near(l.x1, X1) && Near(l.y1, Y1) && Near(l.x2, X2) && Near(l.y2, Y2)) return true;
      if (Near(l.x1, X2) && Near(l.y1, Y2) && Near(l.x2, X1) && Near(l.y2, Y1)) return true;
    }
    return false;
  }
  // The model x of every vertical line of the view that spans the heights y1 to y2 (the view to the
  // left of the origin is not counted).
  static std::vector<double> Verticals(double y1, double y2) {
    std::vector<double> xs;
    for (const vb::LineOp& l : Lines())
      if (Near(l.x1, l.x2) && l.x1 > Figure_Origin_X - 1e-6 && Near(std::min(l.y1, l.y2), PY(y2)) &&
          Near(std::max(l.y1, l.y2), PY(y1)))
        xs.push_back((l.x1 - Figure_Origin_X) / Pic_Scale(1));
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  static void Expect_Xs(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << i;
  }
  void Side_Origin() { Figure_Origin_X = Figure_Base_X + 2800, Figure_Origin_Y = Figure_Base_Y; }
};

TEST_F(BLBoxFigure, SixFaceFrontViewNeckAndDimensionLines) {
  Run("BL6面ﾎﾞｯｸｽ", {1000, 1000, 500, 300, 300, 100, 200, 300, 0, 15});
  EXPECT_EQ(Entry_Sizes()[0], 1000);
  EXPECT_EQ(Entry_Sizes()[12], 1000);
  EXPECT_EQ(Entry_Sizes()[13], 300);
  EXPECT_EQ(Entry_Sizes()[16], 15);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 500);
  EXPECT_EQ(MaxSize_List[0], 1000);
  Figure_Origin(0);
  EXPECT_DOUBLE_EQ(Figure_Origin_X, Figure_Base_X - 200);
  // Neck 300 wide, 200 in from the right side: x 500 … 800, 100 high; the body above it.
  EXPECT_TRUE(Has_Model_Line(500, 0, 500, 100));
  EXPECT_TRUE(Has_Model_Line(800, 0, 800, 100));
  EXPECT_FALSE(Has_Model_Line(500, 0, 800, 0));       // the collar's lower end is open
  EXPECT_TRUE(Has_Model_Line(500, 0, 520, 40));       // fold-seam ticks
  EXPECT_TRUE(Has_Model_Line(800, 0, 780, 40));
  EXPECT_TRUE(Has_Model_Line(0, 100, 500, 100));      // bottom plate both sides of the neck
  EXPECT_TRUE(Has_Model_Line(800, 100, 1000, 100));
  EXPECT_TRUE(Has_Model_Line(0, 100, 0, 600));
  EXPECT_TRUE(Has_Model_Line(1000, 100, 1000, 600));
  EXPECT_TRUE(Has_Model_Line(0, 600, 1000, 600));
  // Each dimension line as long as what its box holds.
  EXPECT_TRUE(Has_Model_Line(0, 700, 1000, 700));     // W1
  EXPECT_TRUE(Has_Model_Line(-50, 100, -50, 600));    // H1
  EXPECT_TRUE(Has_Model_Line(800, 0, 1000, 0));       // F1
  EXPECT_TRUE(Has_Model_Line(-100, 0, -100, 100));    // H2
  EXPECT_TRUE(Has_Model_Line(500, -150, 800, -150));  // W2
  EXPECT_TRUE(Printed("折りシロ"));
  EXPECT_TRUE(Input_F->Size[Slot(Sym::R1)].Visible.get());
  Write(Input_F->Pic1, "bl6_entry");
}

TEST_F(BLBoxFigure, SideViewCompressesLongBoxesAndDividesThem) {
  struct Case {
    const char* shape;
    double L1;
    int16_t parts;
    double D;                   // drawn length
    std::vector<double> lines;  // division lines, drawn x
  } cases[] = {
      {"BL5面ﾎﾞｯｸｽ", 1500, 1, 1500, {}},
      {"BL5面ﾎﾞｯｸｽ", 3000, 3, 1500, {500, 1000}},
      {"BL5面ﾎﾞｯｸｽ", 1200, 4, 1200, {300, 600, 900}},
      // The neck (1000 long from 300 in) is divided, drawn with the length: 1501 is compressed.
      {"BL6面ﾎﾞｯｸｽ", 1300, 2, 1300, {800}},
      {"BL6面ﾎﾞｯｸｽ", 1501, 2, 1500, {(300 + 500) * 1500 / 1501.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.shape << " L1 " << c.L1 << " in " << c.parts);
    BL_Bunkatu[0] = c.parts;
    const bool six = std::string(c.shape) == "BL6面ﾎﾞｯｸｽ";
    Run(c.shape, six ? BL{1000, c.L1, 500, 300, 1000, 100, 200, 300, 0, 15} : BL{400, c.L1, 500, 0, 0, 0, 0, 0, 100, 15});
    Side_Origin();
    const double H2 = six ? 100 : 0, top = 500 + H2;
    EXPECT_TRUE(Has_Model_Line(0, top, c.D, top));
    EXPECT_TRUE(Has_Model_Line(0, top + 300, c.D, top + 300));  // L1, its box holding the true length
    std::vector<double> want = c.lines;
    want.insert(want.begin(), 0.0);
    want.push_back(c.D);
    if (six) {
      // The full-height division lines stand between the ends of the view.
      const double k = c.D / c.L1;
      Expect_Xs(Verticals(0, top), c.lines);
      EXPECT_TRUE(Has_Model_Line(300 * k, 0, 300 * k + 1000 * k, 0));  // the neck's end
      EXPECT_TRUE(Has_Model_Line(300 * k, 40, 1300 * k, 40));          // its fold seam
    } else {
      Expect_Xs(Verticals(0, 500), want);
      EXPECT_TRUE(Has_Model_Line(0, 40, c.D, 40));    // fold seam
      EXPECT_TRUE(Has_Model_Line(0, 100, c.D, 100));  // C1
      EXPECT_TRUE(Has_Model_Line(-100, 0, -100, 100));
    }
  }
  Write(Input_F->Pic1, "bl6_entry_divided");
}

TEST_F(BLBoxFigure, NoFoldSeamWithoutItsWidth) {
  Run("BL5面ﾎﾞｯｸｽ", {1000, 1000, 500, 0, 0, 0, 0, 0, 0, 0});
  Figure_Origin(0);
  EXPECT_FALSE(Has_Model_Line(0, 0, 20, 40));
  EXPECT_TRUE(Has_Model_Line(0, 0, 0, 500));
  EXPECT_TRUE(Printed("折りシロ"));
  EXPECT_TRUE(Input_F->Size[Slot(Sym::R1)].Visible.get());
  Side_Origin();
  EXPECT_FALSE(Has_Model_Line(0, 40, 1000, 40));
  Write(Input_F->Pic1, "bl5_entry");
}

TEST_F(BLBoxFigure, SheetArea) {
  Option_Changed = -1;
  Heibei_Keisu = {1, 1, 1};
  Run("BL5面ﾎﾞｯｸｽ", {1000, 1000, 500});
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "3.00");  // 2 × 2000 × 500 + 1000 × 1000
  Run("BL6面ﾎﾞｯｸｽ", {1000, 1000, 500, 300, 300, 100, 200, 300, 0, 15});
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "4.12");  // body 2 + 2, neck 2 × 600 × 100
  Run_Divided(3000, 1000, 1000, 1000, 3);
  // Body 2 × 4000 × 500 + 2 × 3 000 000 = 10, neck 2 × 2700 × 100 = 0.54.
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "10.54");
}

TEST_F(BLBoxFigure, DividedBoxPiecesAddUpToTheLength) {
  struct Case {
    double L1, C1, C2, C3;
    int16_t n;
    std::vector<double> joints, labels;  // drawn x
  } cases[] = {
      {3000, 1000, 1000, 1000, 3, {500, 1000}, {250, 750, 1250}},
      {3000, 600, 600, 900, 4, {300, 750, 1200}, {150, 525, 975, 1350}},
      {1200, 400, 800, 0, 2, {400}, {200, 800}},
      {1200, 1200, 0, 0, 1, {}, {600}},
  };
  Figure_Ready = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.n << " pieces");
    EXPECT_DOUBLE_EQ(c.C1 + (c.n - 2) * c.C3 + (c.n > 1 ? c.C2 : 0), c.L1);
    Run_Divided(c.L1, c.C1, c.C2, c.C3, c.n);
    EXPECT_EQ(Bunkatu_Enable, -1);
    EXPECT_EQ(YokoHo_Enable, 0);
    const double D = std::min(c.L1, 1500.0);
    // The joints alone run over the full height, neck to top.
    Expect_Xs(Verticals(0, 600), c.joints);
    EXPECT_TRUE(Has_Model_Line(0, 600, D, 600));
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      const vb::Label& label = Input_F->L_Num[static_cast<int16_t>(i + 1)];
      EXPECT_TRUE(label.Visible.get()) << i;
      EXPECT_NEAR(label.Left.get() + label.Width.get() / 2, PX(c.labels[i]), 1e-6) << i;
      EXPECT_NEAR(label.Top.get() + label.Height.get() / 2, PY(100 + 250), 1e-6) << i;
    }
    // One length text over each middle piece, which has no box.
    int middle = 0;
    for (const vb::TextOp& t : Texts()) middle += t.text == vb::CStr(c.C3);
    EXPECT_EQ(middle, std::max(0, c.n - 2));
    Write(Input_F->Pic1, "bl6_divided_" + std::to_string(c.n));
  }
}

TEST_F(BLBoxFigure, PrintedSheetsShowFixedProportions) {
  Use_Print_Form();
  Shape_Name = "BL6面ﾎﾞｯｸｽ分割";
  Set_SizeSlots(Entry_Sizes());
  Entry_Sizes()[0] = 1000, Entry_Sizes()[1] = 500, Entry_Sizes()[2] = 300, Entry_Sizes()[3] = 100;
  Entry_Sizes()[8] = 200, Entry_Sizes()[9] = 300, Entry_Sizes()[12] = 3000, Entry_Sizes()[13] = 2400, Entry_Sizes()[16] = 15;
  Entry_Sizes()[31] = 600, Entry_Sizes()[32] = 600, Entry_Sizes()[33] = 900;
  for (int symbol : {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::L1, Sym::L2, Sym::F1, Sym::F2})
    Size_Value[static_cast<std::size_t>(Slot(symbol))] = 100 + symbol;
  Bunkatu_Su[0] = 4;
  Byouga_BL6Box_Side(Figure_Item(Entry_Sizes()));
  Byouga_BL6Box_Print(Figure_Item(Entry_Sizes()));
  Figure_Origin(0);
  // Side view 800 high (500 : 100), front view 600 high lifted by 1400.
  EXPECT_TRUE(Has_Model_Line(0, 800, 1500, 800));
  EXPECT_TRUE(Has_Model_Line(0, 800.0 / 6, 1500, 800.0 / 6));
  EXPECT_TRUE(Has_Model_Line(0, 1500, 0, 2000));
  EXPECT_TRUE(Has_Model_Line(500, 1400, 500, 1500));
  EXPECT_TRUE(Has_Model_Line(500, 1400, 520, 1440));
  EXPECT_TRUE(Has_Model_Line(0, 2000, 1000, 2000));
  // The piece texts alternate in height: pieces 1 and 3 above 2 and 4.
  std::vector<vb::TextOp> pieces;
  for (const vb::TextOp& t : Texts())
    if (t.text == "600" || t.text == "900") pieces.push_back(t);
  ASSERT_EQ(pieces.size(), 4u);
  std::sort(pieces.begin(), pieces.end(), [](const vb::TextOp& a, const vb::TextOp& b) { return a.x < b.x; });
  EXPECT_NEAR(pieces[0].y, pieces[2].y, 1e-6);
  EXPECT_NEAR(pieces[1].y, pieces[3].y, 1e-6);
  EXPECT_NEAR(pieces[1].y - pieces[0].y, Pic_Scale(200), 1e-6);
  Write(Print_F->Pic1, "bl6_divided_4_print");

  // Three pieces stand on one line.
  Print_F->Pic1.Cls();
  Entry_Sizes()[31] = 1000, Entry_Sizes()[32] = 1000, Entry_Sizes()[33] = 1000;
  Bunkatu_Su[0] = 3;
  Byouga_BL6Box_Side(Figure_Item(Entry_Sizes()));
  int at_500 = 0;
  for (const vb::TextOp& t : Texts()) at_500 += t.text == "1000";
  EXPECT_EQ(at_500, 3);
  Write(Print_F->Pic1, "bl6_divided_3_print");

  Print_F->Pic1.Cls();
  Shape_Name = "BL5面ﾎﾞｯｸｽ";
  Set_SizeSlots(Entry_Sizes());
  Byouga_BL5Box_Print(Figure_Item(Entry_Sizes()));
  Byouga_BL5Box_Print_Side(Figure_Item(Entry_Sizes()));
  EXPECT_TRUE(Has_Model_Line(0, 800, 1500, 800));
  EXPECT_TRUE(Has_Model_Line(0, 40, 1500, 40));
  EXPECT_TRUE(Has_Model_Line(0, 1400, 0, 2000));
  EXPECT_TRUE(Has_Model_Line(1000, 1400, 980, 1440));
  EXPECT_TRUE(Has_Model_Line(0, 2100, 1000, 2100));  // W1
  EXPECT_TRUE(Has_Model_Line(-50, 1400, -50, 2000));  // H1
  Write(Print_F->Pic1, "bl5_print");
}

}  // namespace
}  // namespace bl_box_figure_test
}  // namespace mrx6
