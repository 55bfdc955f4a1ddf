// The single-item sheets of the round branch fittings, collars and multi-port fittings: the redraw hands each
// installed sketch its print argument list from the stored slots, and the sketch draws its outline and
// curves on the print form with the stored values, diameters and angles printed in place of the boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/reports/print_round_fixture.h"
#include "mrx6/reports/print_size_call.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

using PrintRoundBranchFigures = testing::PrintRoundSheetTest;

// Runs one stored item per shape through the redraw and checks the sheet both ways: for texts that
// must be printed and for texts that must not. The second check matters for labels and sizes that
// a sketch leaves out, which a search for expected texts alone would not notice.
TEST_F(PrintRoundBranchFigures, EachShapePrintsItsSketchWithItsValues) {
  using namespace Sym;
  // One shape and what its sheet must show. The leading space in texts such as " 45°" belongs to
  // the expected text.
  struct Case {
    const char* shape;
    // Some sizes are derived from others and have to stay in step when a case is edited. In 丸TY管,
    // C2 is W2 / sin 45° = 250 / 0.7071 = 353.553, and C1 + C2 + C3 = 198.223 + 353.553 + 448.223
    // comes to the length L1 of 1000. 丸RTY管 follows the same pattern with 200 / 0.7071 = 282.843
    // and a length of 800.
    std::vector<std::pair<int, double>> sizes;
    // Fractions are expected as whole numbers, taken upwards: the C1 of 丸TY管, 198.223, is looked
    // for as 199, where the nearest whole number would be 198.
    std::vector<std::string> texts;
    // Texts that must not appear. For 丸Y管 the angle is expected as a number, so a bare θ counts as
    // a failure; for 丸TY管 the 354 that C2 would give must stay off the sheet.
    std::vector<std::string> absent;
  } cases[] = {
      {"丸R管",
       {{W1, 250}, {W2, 150}, {S1, 100}, {S2, 100}, {L1, 200}, {F1, 125}, {F2, 125}, {F3, 125}, {F4, 125},
        {R1, 125}, {R2, 75}, {C1, 2}},
       {"250φ", "150φ", " 200", "主管板取り", "1枚取・2枚取"},
       {}},
      {"丸T管",
       {{W1, 250}, {W2, 150}, {L1, 110}, {L2, 120}, {L3, 380}, {F1, 130}, {F2, 125}},
       {"250φ", "150φ", " 120", " 130"},
       {}},
      {"丸Y管",
       {{Sita1, 45}, {W1, 250}, {W2, 150}, {L1, 513}, {L2, 150}, {L3, 150}, {L4, 213}, {F1, 110}, {F2, 125}},
       {"角度", " 45°", "250φ", "213", " 513"},
       {"θ"}},
      {"丸ｸﾛｽ管",
       {{Sita1, 45}, {Sita2, 90}, {W1, 250}, {W2, 150}, {W3, 100}, {L1, 400}, {C1, 100}, {C2, 120}, {C3, 87},
        {C4, 213}, {C5, 180}, {C6, 100}, {F1, 110}, {F2, 110}, {F3, 125}, {F4, 125}},
       {"上側角度", " 45°", "下側角度", " 90°", "250φ", "87", "180"},
       {"θ"}},
      {"丸RT管",
       {{Sita1, 90}, {W1, 250}, {W2, 200}, {W3, 200}, {L1, 360}, {L2, 100}, {L3, 110}, {C1, 110}, {C2, 50},
        {C3, 200}, {F1, 110}, {F2, 125}, {F3, 125}, {F4, 125}, {S1, 140}, {S2, 125}},
       {"上側角度", " 90°", "250φ", " 360"},
       {"θ"}},
      {"丸TY管",
       {{Sita1, 45}, {W1, 350}, {W2, 250}, {F1, 200}, {F2, 400}, {F3, 600}, {F4, 200}, {C1, 198.223},
        {C2, 353.553}, {C3, 448.223}, {L1, 1000}, {R1, 250}},
       {"角度", " 45°", "350φ", "250φ", "199", "1000"},
       {"354"}},
      {"丸RTY管",
       {{Sita1, 45}, {W1, 350}, {W2, 250}, {W3, 200}, {F1, 200}, {F2, 400}, {F3, 600}, {F4, 200}, {C1, 233.579},
        {C2, 282.843}, {C3, 283.579}, {L1, 800}, {L2, 200}, {L3, 110}, {R1, 200}},
       {"角度", " 45°", "350φ", "250φ", "200φ", "234", "110"},
       {}},
      {"丸ﾋﾟﾝｷｰ",
       {{Sita1, 90}, {W1, 250}, {W2, 200}, {L1, 340}, {C1, 70}, {C2, 70}, {C3, 50}, {C4, 200}, {F1, 110}, {F2, 125}},
       {"上側角度", " 90°", "250φ", " 110", "340"},
       {"θ"}},
      {"丸Oﾋﾟﾝｷｰ",
       {{W1, 250}, {W2, 200}, {F1, 150}, {S1, 110}, {C1, 100}, {C2, 100}, {C3, 100}, {C4, 50}},
       {" 250", " 200", " 150", " 50"},
       {}},
      {"丸WOT",
       {{W1, 300}, {W2, 250}, {W3, 250}, {F1, 150}, {F2, 150}, {S1, 110}, {S2, 110}, {C1, 125}, {C2, 100},
        {C3, 125}, {C4, 150}, {C5, 100}, {C6, 100}, {L1, 600}},
       {" 300", " 600", "125"},
       {}},
      {"丸WRE管",
       {{W1, 200}, {W2, 200}, {W3, 200}, {Sita1, 45}, {F1, 300}, {F2, 250}, {F3, 250}, {Size_Slot::SitaR1, 67.5}, {C1, 141.421},
        {C2, 10}, {C3, 10}, {C4, 10}, {C5, 10}, {C6, 10}, {C7, 10}},
       {"角度", " 45°", "300", "250"},
       {"A_W1ﾊｾﾞ"}},
      {"丸WRTYB管",
       {{Sita1, 45}, {Sita2, 45}, {W1, 350}, {W2, 200}, {W3, 150}, {W4, 150}, {L1, 450}, {L2, 456.193}, {S1, 110},
        {S2, 110}, {C1, 133}, {C2, 133}, {C3, 184.336}, {C4, 138.872}, {C5, 184.336}, {C6, 138.872}, {F1, 150},
        {F2, 150}, {F3, 175}, {F4, 175}, {R1, 1}, {Size_Slot::SitaR1, 9.4623}},
       {"上側角度", "下側角度", " 45°", "350φ", "200φ", "450", "133"},
       {"W3角度"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    // Must come before the redraw, which is given no arguments and works from the stored item.
    Item(c.shape, c.sizes);
    PrintSize_Call();
    // A lower bound shared by all the shapes, so it catches a sketch that is hardly drawn but does
    // not fix the number of lines of any one shape.
    EXPECT_GE(Count_Lines(), 12);
    for (const std::string& t : c.texts) EXPECT_TRUE(Printed(t)) << t;
    for (const std::string& t : c.absent) EXPECT_FALSE(Printed(t)) << t;
    const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
    // The variable may be set but empty; both that and an unset one lead to the working directory,
    // so the path never starts at the root by accident.
    const std::string base = (dir != nullptr && *dir != '\0' ? std::string(dir) : std::string(".")) + "/print-" + c.shape;
    // The expectations above let the loop go on, so a shape that fails them still leaves its
    // pictures for comparison.
    vb::WriteSvg(Print_F->Pic1, base + ".svg");
    vb::WritePng(Print_F->Pic1, base + ".png");
  }
}

}  // namespace
}  // namespace mrx6
