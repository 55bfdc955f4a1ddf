// The flat plates: outlines that close, dimension lines as long as their boxes' values (or the enlarged
// drawing of a small cornered plate), the flanged blank of 閉止板共板 by its corner form, and the areas.
#include <cmath>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/plates/plate_figures.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/plates/rows.h"

namespace mrx6 {
namespace plate_figures_test {
namespace {

class PlateFigure : public testing::With_Family_Rows<testing::ElbowFigureTest, plates_rows::Family> {
 protected:
  void SetUp() override {
    With_Family_Rows::SetUp();
    Size_Entered = -1;
    Figure_Ready = -1;
    // The colour of the outline pen; the dimension lines are grey.
    Pic_Line(0, 0, 1, 1, 2);
    outline_colour = Lines().back().color;
    Input_F->Pic1.Cls();
  }
  void Shape(const char* name) {
    Shape_Name = name;
    Set_SizeSlots(Entry_Sizes());
    Input_F->Pic1.Cls();
  }
  // The lines in the outline's colour: the outline, and the fold lines where there are any.
  std::vector<vb::LineOp> Outline() const {
    std::vector<vb::LineOp> out;
    for (const vb::LineOp& l : Lines())
      if (l.color == outline_colour) out.push_back(l);
    return out;
  }
  // Every end of every outline line meets the end of another line: the outline is closed.
  static void Expect_Closed(const std::vector<vb::LineOp>& lines) {
    auto meets = [&](double x, double y, std::size_t self) {
      for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k == self) continue;
        const vb::LineOp& o = lines[k];
        if ((std::fabs(o.x1 - x) < 1e-6 && std::fabs(o.y1 - y) < 1e-6) ||
            (std::fabs(o.x2 - x) < 1e-6 && std::fabs(o.y2 - y) < 1e-6))
          return true;
      }
      return false;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_TRUE(meets(lines[i].x1, lines[i].y1, i)) << "line " << i << " start";
      EXPECT_TRUE(meets(lines[i].x2, lines[i].y2, i)) << "line " << i << " end";
    }
  }
  // A dimension line (pen 21) as long as `length` model mm, horizontal or vertical.
  bool Has_Dim(double length, bool horizontal) const {
    for (const vb::LineOp& l : Lines()) {
      if (l.color == outline_colour) continue;
      const double along = horizontal ? std::fabs(l.x2 - l.x1) : std::fabs(l.y2 - l.y1);
      const double across = horizontal ? std::fabs(l.y2 - l.y1) : std::fabs(l.x2 - l.x1);
      if (across < 1e-9 && std::fabs(along - Pic_Scale(length)) < 1e-6) return true;
    }
    return false;
  }
  vb::Color outline_colour{};
  static void Corners(std::initializer_list<std::pair<int, double>> slots) {
    for (const auto& [slot, v] : slots) Input_F->Sizes()[static_cast<std::size_t>(slot)] = v;
  }
};

TEST_F(PlateFigure, RectangularPlate) {
  Shape("閉止板FG");
  double W = 800, H = 500;
  Register_Plate_Figures();  // through the dispatcher, as the check calls it: the item keeps its sizes
  Call_Figure(Shape_Name, {W, H});
  EXPECT_EQ(Entry_Sizes()[0], 800);
  EXPECT_EQ(Entry_Sizes()[1], 500);
  EXPECT_EQ(MaxSize_List[0], 800);
  ASSERT_EQ(Outline().size(), 4u);
  Expect_Closed(Outline());
  EXPECT_TRUE(Has_Dim(800, true));
  EXPECT_TRUE(Has_Dim(500, false));
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.40");
}

TEST_F(PlateFigure, FlangedClosingPlateByCornerForm) {
  Shape("閉止板共板");
  for (double kind : {0.0, 1.0}) {
    SCOPED_TRACE(kind);
    Input_F->Pic1.Cls();
    Tomo_Heishiban_Kind = kind;
    double W = 400, H = 300, C1 = 30, C2 = 15;
    Register_Plate_Figures();
    Call_Figure(Shape_Name, {W, H, C1, C2});
    // f = 45: the blank is 490 x 390, the plate (45, 45)-(445, 345).
    const std::vector<vb::LineOp> outline = Outline();
    // The flange edges, the corners (four lines per notch, one per diagonal) and the two fold rectangles.
    EXPECT_EQ(outline.size(), kind == 0 ? 4u + 16u + 8u : 4u + 4u + 8u);
    Expect_Closed(outline);
    if (kind == 0) {
      // The lower left notch, C2 x C2.
      EXPECT_TRUE(Has_Line(15, 0, 15, 15));
      EXPECT_TRUE(Has_Line(0, 15, 15, 15));
    } else {
      EXPECT_TRUE(Has_Line(0, 45, 45, 0));
    }
    // The folds are the same for both forms.
    EXPECT_TRUE(Has_Line(15, 15, 475, 15));   // outer fold (C2, C2)-(f + W + C1, f + H + C1)
    EXPECT_TRUE(Has_Line(45, 45, 445, 45));   // inner fold along the plate
    EXPECT_TRUE(Has_Dim(400, true));
    EXPECT_TRUE(Has_Dim(300, false));
    EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.12");  // the plate alone, 400 x 300
  }
  Write(Input_F->Pic1, "plate_tomo_diagonal");
}

TEST_F(PlateFigure, RoundCutPlate) {
  Shape("切板_丸");
  double D = 600;
  EXPECT_EQ(Byouga_Kiriita_Maru(D).Of(16), 600);
  EXPECT_EQ(MaxSize_List[0], 600);
  EXPECT_NE(Arc(300, 300, 300), nullptr);
  EXPECT_TRUE(Has_Dim(600, true));
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.28");  // π·0.09
}

TEST_F(PlateFigure, CorneredPlatesDrawnAtAMinimumSize) {
  struct Case {
    const char* shape;
    double W, H, X, Y;  // sizes and drawn extents
  } cases[] = {
      {"切板_角角", 180, 100, 180, 100},   // s 8: as it is
      {"切板_角角", 250, 100, 300, 200},   // s 7: enlarged
      {"切板_角直", 250, 100, 300, 200},
      {"切板_角角", 1000, 500, 1000, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.shape << " " << c.W << " x " << c.H);
    Shape(c.shape);
    Entry_Sizes().fill(0);
    Entry_Sizes()[0] = c.W, Entry_Sizes()[1] = c.H;
    Corners({{31, 20}, {32, 30}, {33, 30}, {34, 20}, {35, 20}, {36, 30}, {37, 30}, {23, 20}});
    Byouga_Kiriita_Kakukaku(Figure_Item(Entry_Sizes()));
    Expect_Closed(Outline());
    // The W1 and H1 lines measure the drawn extents, the corner lines their sizes.
    EXPECT_TRUE(Has_Dim(c.X, true));
    EXPECT_TRUE(Has_Dim(c.Y, false));
    EXPECT_TRUE(Has_Dim(30, true));
    EXPECT_TRUE(Has_Dim(20, false));
    EXPECT_EQ(MaxSize_List[0], std::max(c.W, c.H));
    EXPECT_EQ(Input_F->LabelN[Slot(Sym::R8)].Caption.get(), "C8");
  }
  Write(Input_F->Pic1, "plate_corners_1000");
}

TEST_F(PlateFigure, RoundedCornersMeetTheirEdges) {
  Shape("切板_角R");
  Entry_Sizes().fill(0);
  Entry_Sizes()[0] = 1000, Entry_Sizes()[1] = 500;
  Corners({{31, 100}, {32, 100}, {33, 100}, {34, 100}});
  Byouga_Kiriita_Kakukaku(Figure_Item(Entry_Sizes()));
  EXPECT_TRUE(Has_Line(0, 100, 0, 400));
  EXPECT_TRUE(Has_Line(100, 500, 900, 500));
  EXPECT_TRUE(Has_Line(1000, 400, 1000, 100));
  EXPECT_TRUE(Has_Line(900, 0, 100, 0));
  for (auto [x, y] : {std::pair{100.0, 100.0}, {100.0, 400.0}, {900.0, 100.0}, {900.0, 400.0}})
    EXPECT_NE(Arc(x, y, 100), nullptr) << x << ", " << y;
  EXPECT_TRUE(Has_Dim(1000, true));
  EXPECT_TRUE(Has_Dim(500, false));
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "0.49");  // 0.491416
  // Without Figure_Ready the label keeps its caption.
  Figure_Ready = 0;
  Input_F->LB_Heibei.Caption = "9.99";
  Byouga_Kiriita_Kakukaku(Figure_Item(Entry_Sizes()));
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "9.99");
  Write(Input_F->Pic1, "plate_rounded");
}

}  // namespace
}  // namespace plate_figures_test
}  // namespace mrx6
