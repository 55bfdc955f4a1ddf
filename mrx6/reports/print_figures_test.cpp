// The single-item sheet of each shape whose sketch is drawn: the redraw hands the registered figure its
// print argument list, and the figure draws on the print form's picture with the stored values printed
// in place of the entry boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/figures/bl_box/bl_box_figure.h"
#include "mrx6/figures/box/box_figure.h"
#include "mrx6/figures/box_opening/box_opening_figure.h"
#include "mrx6/figures/box/deformed_box_figure.h"
#include "mrx6/figures/plates/plate_figures.h"
#include "mrx6/figures/hood_sleeve_figures.h"
#include "mrx6/figures/straight/straight_figure.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/reports/print_sheet_fixture.h"
#include "mrx6/reports/print_size_call.h"
#include "mrx6/reports/reports_state_reset.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/forms/forms.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

// Prepares the print form for shapes whose figures are registered by hand, and gives the test a
// way to put one stored item in place. A shape added to the test needs its registration in SetUp,
// and any size symbol it brings needs a line in Symbol_Slot.
class PrintFigures : public testing::PrintSheetTest {
 protected:
  void SetUp() override {
    PrintSheetTest::SetUp();
    Register_Straight_Figures();
    Register_Box_Figures();
    Register_BL_Box_Figures();
    Register_Box_Opening_Figures();
    Register_BL_Box_Opening_Figures();
    Register_Deformed_Box_Figures();
    Register_Plate_Figures();
    Register_Hood_Figures();
    Register_Sleeve_Figures();
    // The plates, hoods and sleeves draw the sketch of their families' descriptor rows.
    Register_Shape_Families(MRX6_Catalogue());
  }

  // The stored item: its sizes by slot, and the values printed in place of its boxes.
  void Item(const char* shape, const std::vector<std::pair<int, double>>& sizes) {
    Shape_Name = shape;
    // The same arrays serve one shape after another. Without the reset, a size the next shape does
    // not list, such as the UP of 勾配_短管, would still be there for 6面ﾎﾞｯｸｽ.
    Print_Size.fill(0);
    Size_Value.fill(0);
    for (const auto& [symbol, v] : sizes) Print_Size[static_cast<std::size_t>(Symbol_Slot(symbol))] = v;
    Set_SizeSlots(Print_Size);
    // A second pass, after Set_SizeSlots, because the printed values are placed through Size_Map
    // while the stored sizes above go by Symbol_Slot.
    for (const auto& [symbol, v] : sizes) {
      Size_Value[static_cast<std::size_t>(Size_Map[static_cast<std::size_t>(symbol)])] = v;
    }
    // Empties the picture, so the line count and the text search that follow see the current shape
    // alone.
    Print_F->Pic1.Cls();
  }
  // The slot of the stored item that holds a size symbol: W1 goes to slot 0, L1 to 12 and L2 to
  // 13. Symbols without a line here all share slot 99, where they would overwrite one another and
  // miss the slot meant for them.
  static int Symbol_Slot(int symbol) {
    switch (symbol) {
      case Sym::W1: return 0;
      case Sym::H1: return 1;
      case Sym::W2: return 2;
      case Sym::H2: return 3;
      case Sym::L2: return 13;
      case Sym::S1: return 28;
      case Sym::S2: return 29;
      case Sym::L1: return 12;
      case Sym::UP: return 40;
      case Sym::C1: return 31;
      case Sym::C2: return 32;
      case Sym::C3: return 33;
      case Sym::C4: return 34;
      case Sym::R1: return 16;
      case Sym::F1: return 8;
      case Sym::F2: return 9;
      default: return 99;
    }
  }
};

// Takes the shapes one at a time through the same steps: store the item, redraw, then look at what
// the print form's picture holds. The expectations do not stop the loop, so one failing shape does
// not hide the results of those after it.
TEST_F(PrintFigures, EachShapePrintsItsSketchWithItsValues) {
  using namespace Sym;
  // One shape with its stored sizes as pairs of symbol and value, and texts that must turn up on
  // the sheet. The texts need not cover every size: 定尺 is given a length of 1820, but only 500 and
  // 300 are looked for. A text can also be more than the number, as with 勾配_直管, where an UP of 50
  // is expected as 勾配_上50.
  struct Case {
    const char* shape;
    std::vector<std::pair<int, double>> sizes;
    std::vector<std::string> texts;
  } cases[] = {
      {"定尺", {{W1, 500}, {H1, 300}, {L1, 1820}}, {"500", "300"}},
      {"短管", {{W1, 700}, {H1, 300}, {L1, 2000}}, {"700", "300", "2000"}},
      {"ﾁｬﾝﾊﾞｰ", {{W1, 900}, {H1, 600}, {L1, 1200}}, {"900", "600", "1200"}},
      {"勾配_直管", {{W1, 500}, {H1, 300}, {L1, 1820}, {UP, 50}}, {"500", "勾配_上50"}},
      {"勾配_短管", {{W1, 500}, {H1, 300}, {L1, 1000}, {UP, 50}}, {"1000", "勾配_上50"}},
      {"6面ﾎﾞｯｸｽ", {{W1, 600}, {H1, 400}, {L1, 500}}, {"600", "400", "500"}},
      {"5面ﾎﾞｯｸｽ", {{W1, 600}, {H1, 400}, {L1, 500}, {C1, 80}}, {"600", "400", "500", "80"}},
      {"変形ﾎﾞｯｸｽ_T", {{W1, 700}, {H1, 450}, {F1, 200}, {F2, 300}}, {"700", "450"}},
      {"閉止板FG", {{W1, 800}, {H1, 500}}, {"800", "500"}},
      {"切板_角", {{W1, 900}, {H1, 450}}, {"900", "450"}},
      {"閉止板共板", {{W1, 400}, {H1, 300}, {C1, 30}, {C2, 15}}, {"400", "300"}},
      {"切板_丸", {{R1, 600}}, {"600"}},
      {"ﾌｰﾄﾞ箱形", {{W1, 600}, {H1, 400}, {L1, 1000}}, {"600", "400", "1000"}},
      {"ｽﾘｰﾌﾞ_ﾂﾊﾞ無", {{W1, 400}, {H1, 300}, {L1, 200}}, {"400", "300", "200"}},
      {"ｽﾘｰﾌﾞ_ﾂﾊﾞ付", {{W1, 400}, {H1, 300}, {L1, 600}, {C1, 150}}, {"400", "600", "150"}},
      {"切板_角R", {{W1, 1000}, {H1, 500}, {C1, 100}, {C2, 100}, {C3, 100}, {C4, 100}}, {"1000", "500", "100"}},
      {"BL5面ﾎﾞｯｸｽ", {{W1, 600}, {H1, 450}, {L1, 2400}, {R1, 15}}, {"600", "450", "2400"}},
      {"BL6面ﾎﾞｯｸｽ", {{W1, 800}, {H1, 450}, {L1, 2400}, {W2, 300}, {H2, 120}, {L2, 1900}, {F1, 150}, {F2, 250}, {R1, 15}},
       {"800", "450", "2400", "300", "120", "1900", "150", "250"}},
      {"BL6面ﾎﾞｯｸｽ分割", {{W1, 800}, {H1, 450}, {L1, 2400}, {W2, 300}, {H2, 120}, {L2, 1900}, {F1, 150}, {F2, 250},
                          {R1, 15}, {C1, 800}, {C2, 800}},
       {"800", "450", "2400", "1900", "250"}},
      {"6面ﾎﾞｯｸｽ_開口", {{W1, 700}, {H1, 650}, {L1, 1800}, {R1, 250}, {F1, 600}, {F2, 300}}, {"700", "650", "1800", "250", "600", "300"}},
      {"5面ﾎﾞｯｸｽ_開口", {{W1, 700}, {H1, 650}, {L1, 1800}, {C1, 90}, {R1, 250}, {F1, 600}, {F2, 300}}, {"1800", "90", "250"}},
      {"BL5面ﾎﾞｯｸｽ_開口", {{W1, 600}, {H1, 450}, {L1, 2400}, {R1, 200}, {S1, 900}, {S2, 210}}, {"600", "450"}},
      {"BL6面ﾎﾞｯｸｽ_開口", {{W1, 800}, {H1, 450}, {L1, 2400}, {W2, 300}, {H2, 120}, {L2, 1900}, {F1, 150}, {F2, 250},
                           {R1, 200}, {S1, 900}, {S2, 210}},
       {"2400", "800", "450", "900", "210", "200"}},
  };
  // A printed sheet does not change the item's openings.
  Kaikou_List_Erase();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Item(c.shape, c.sizes);
    // Takes no arguments: the shape and its sizes reach the redraw through the globals that Item
    // has just set.
    PrintSize_Call();
    EXPECT_GE(Count_Lines(), 3);  // at least one dimension line with its marks
    for (const std::string& t : c.texts) EXPECT_TRUE(Printed(t)) << t;
    // The entry form is not drawn on.
    EXPECT_TRUE(Input_F->Pic1.DisplayList().empty());
    // Checked after each shape and not once at the end, so a figure that writes to the openings is
    // named by the trace above.
    EXPECT_EQ(Kaikou_List[1][0].Men + Kaikou_List[3][0].Men, 0);
    // The printed sketch stays behind as a picture to look at.
    const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
    // An unset or empty variable means the working directory, which gives ./print-定尺.svg for the
    // first shape. The shape name in the file name keeps the pictures apart.
    const std::string base = (dir != nullptr && *dir != '\0' ? std::string(dir) : std::string(".")) + "/print-" + c.shape;
    // Reached even when an expectation above has failed, so the picture of a failing shape can be
    // looked at too.
    vb::WriteSvg(Print_F->Pic1, base + ".svg");
    vb::WritePng(Print_F->Pic1, base + ".png");
  }
}

}  // namespace
}  // namespace mrx6
