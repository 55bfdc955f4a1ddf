// The single-item sheets of the T and cross pipes and the louvre chamber: the report's redraw hands each
// sketch the list it builds from the stored sizes, and the sketch draws on the print form with the stored
// values printed in place of the entry boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/satellite_figures.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/reports/print_sheet_fixture.h"
#include "mrx6/reports/print_size_call.h"
#include "mrx6/reports/reports_state_reset.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/forms/forms.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

class TeeCrossPrint : public testing::PrintSheetTest {
 protected:
  void SetUp() override {
    PrintSheetTest::SetUp();
    Register_Tee_Cross_Figures();
    Register_Garari_Figure();
    for (vb::TextBox& box : Input_F->Size) box.Visible = false;
    for (std::size_t e = 0; e < 4; ++e) Print_Setu_Texts[e] = {"FG", "F" + std::to_string(e + 1), "False"};
  }

  // The stored item by slot; every size the shape has a box for is also the value printed for it (the
  // symbols of the size block stand in slot order).
  static void Item(const char* shape, const std::vector<std::pair<int, double>>& slots) {
    Shape_Name = shape;
    Print_Size.fill(0);
    Size_Value.fill(0);
    for (const auto& [slot, v] : slots) Print_Size[static_cast<std::size_t>(slot)] = v;
    Set_SizeSlots(Print_Size);
    for (int symbol = 0; symbol < 38; ++symbol) {
      const int16_t box = Size_Map[static_cast<std::size_t>(symbol)];
      if (box != 99) Size_Value[static_cast<std::size_t>(box)] = Print_Size[static_cast<std::size_t>(symbol)];
    }
    Print_F->Pic1.Cls();
  }
};

// W1 = W2 = 500, W3 300, H 300, F1 = F2 = 300, L1 = L2 = 400, L 1100.
const std::vector<std::pair<int, double>> Tee_Slots = {{0, 500}, {1, 300}, {2, 500}, {3, 300}, {4, 300},
                                                        {5, 300}, {8, 300}, {9, 300}, {12, 400}, {13, 400},
                                                        {14, 1100}, {16, 100}, {17, 100}, {31, 150}, {32, 150}};
// W1 = W4 = 500, W2 = W3 = 300, H 300, F 300, L1 = L2 = L3 = L4 = 400, radii 100, tapers 150.
const std::vector<std::pair<int, double>> Cross_Slots = {
    {0, 500}, {1, 300}, {2, 300}, {3, 300}, {4, 300}, {5, 300}, {6, 500}, {7, 300}, {8, 300}, {9, 300},
    {10, 300}, {11, 300}, {12, 400}, {13, 400}, {14, 400}, {15, 400}, {16, 100}, {17, 100}, {18, 100},
    {19, 100}, {31, 150}, {33, 150}};

TEST_F(TeeCrossPrint, EachShapePrintsItsSketchWithItsValues) {
  struct Case {
    const char* shape;
    const std::vector<std::pair<int, double>>* slots;
    int arcs;
    std::vector<std::string> texts;
  } cases[] = {
      {"T管両R", &Tee_Slots, 2, {"500", "300", "400", "100"}},
      {"T管ﾃｰﾊﾟｰR", &Tee_Slots, 1, {"150", "100"}},
      {"T管両ﾃｰﾊﾟｰ", &Tee_Slots, 0, {"150"}},
      {"ｸﾛｽ管両R", &Cross_Slots, 4, {"500", "300", "400", "100"}},
      {"ｸﾛｽ管両ﾃｰﾊﾟｰ", &Cross_Slots, 2, {"150", "100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Item(c.shape, *c.slots);
    PrintSize_Call();
    EXPECT_GE(Count<vb::LineOp>(), 10);
    EXPECT_EQ(Count<vb::CircleOp>(), c.arcs);
    for (const std::string& t : c.texts) EXPECT_TRUE(Printed(t)) << t;
    // The entry form is neither drawn on nor its boxes moved.
    EXPECT_TRUE(Input_F->Pic1.DisplayList().empty());
    for (const vb::TextBox& box : Input_F->Size) EXPECT_FALSE(box.Visible.get());
    const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
    const std::string base = (dir != nullptr && *dir != '\0' ? std::string(dir) : std::string(".")) + "/print-" + c.shape;
    vb::WriteSvg(Print_F->Pic1, base + ".svg");
    vb::WritePng(Print_F->Pic1, base + ".png");
  }
}

TEST_F(TeeCrossPrint, LouvreChamberPrintsItsEndCodesAndTopBottomText) {
  // 600 × 400 to 400 × 300 over L 1000, S1 200, S2 100: the redraw hands the eight stored sizes.
  Item("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", {{0, 600}, {1, 400}, {2, 400}, {3, 300}, {12, 1000}, {28, 200}, {29, 100}});
  Print_Tenchi_Texts[1] = "上下芯";
  const Item_Size entry_form = Entry_Sizes();
  PrintSize_Call();
  for (const char* t : {"600", "400", "1000", "200", "F1", "F2", "上下芯"}) EXPECT_TRUE(Printed(t)) << t;
  // Drawn on a block of its own: the entry form's is left as it stood.
  EXPECT_EQ(Entry_Sizes(), entry_form);
  EXPECT_TRUE(Input_F->Pic1.DisplayList().empty());
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  const std::string base = (dir != nullptr && *dir != '\0' ? std::string(dir) : std::string(".")) + "/print-ｶﾞﾗﾘﾁｬﾝﾊﾞｰ";
  vb::WriteSvg(Print_F->Pic1, base + ".svg");
  vb::WritePng(Print_F->Pic1, base + ".png");
}

}  // namespace
}  // namespace mrx6
