// The single-item sheets of the round straight pieces, offsets, collar and H pipe: the redraw hands each
// installed sketch its print argument list from the stored slots, and the sketch draws on the print
// form with the stored values printed in place of the entry boxes.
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
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/reports/print_round_fixture.h"
#include "mrx6/reports/print_size_call.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/forms/forms.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

using PrintRoundFigures = testing::PrintRoundSheetTest;

// Every shape runs through the same loop: load the stored sizes, redraw, then read Pic1's display
// list back. The expected texts are fragments of what is printed.
TEST_F(PrintRoundFigures, EachShapePrintsItsSketchWithItsValues) {
  using namespace Sym;
  // Equals 2·atan(200 / 400), from the F1 and L1 of s_pipe; the sheet is expected to print it to
  // one decimal, as 53.1°.
  const double theta = 53.13010235415598;
  const std::vector<std::pair<int, double>> s_pipe = {{W1, 200}, {F1, 200}, {L1, 400}, {L2, 125}, {L3, 125},
                                                      {L4, 150}, {S1, 60},  {S2, 60},  {C1, 3},   {Sita1, theta}};
  // Leading spaces in texts belong to the match. In 丸両角度短管 the stored 250.2 is expected as 251, so
  // rounding to nearest would fail.
  struct Case {
    const char* shape;
    std::vector<std::pair<int, double>> sizes;
    std::vector<std::string> texts;
  } cases[] = {
      {"丸短管", {{W1, 200}, {L1, 300}, {L2, 500}, {Sita1, 45}, {C1, 10}, {C2, 20}}, {"200φ", "45°", " 300"}},
      {"丸両角度短管",
       {{W1, 200}, {L1, 150}, {L2, 50}, {L3, 50}, {L4, 250.2}, {Sita1, 14}, {Sita2, 14}, {C1, 10}, {C2, 10}, {C3, 2}},
       {"200φ", "251", "14°"}},
      {"丸S管", s_pipe, {"200φ", " 3ﾋﾟｰｽ", " 53.1°", " 400"}},
      {"丸S管_一筆書き", s_pipe, {"200φ", " 3ﾋﾟｰｽ"}},
      {"丸異径S管",
       {{W1, 300}, {W2, 200}, {F1, 200}, {F2, 50}, {L1, 400}, {L2, 175}, {L3, 125}, {L4, 100}, {S1, 60}, {S2, 60},
        {C1, 3}, {Sita1, 63.4349488}},
       {"300φ", "200φ", " 3ﾋﾟｰｽ"}},
      {"丸FG", {{W1, 300}, {W2, 350}, {W3, 325}, {C1, 0}, {C2, 12}, {C3, 9}}, {" 300", " 350", "穴数12個", "穴径9φ"}},
      {"丸Oｶﾗｰ",
       {{W1, 200}, {F1, 100}, {S1, 60}, {C1, 100}, {C2, 20}, {C3, 30}, {C4, 40}, {C5, 50}, {L1, 350}, {L2, 290}},
       {"350×290", " 200"}},
      {"丸H管",
       {{W1, 200}, {W2, 200}, {W3, 150}, {W4, 100}, {L1, 350}, {L2, 400}, {L3, 600}, {L4, 500}, {C1, 100}, {C2, 100},
        {C3, 100}, {C4, 150}, {C5, 200}, {C6, 300}, {S1, 1}, {S2, 1}, {S3, 1}},
       {"150", "500", " 600"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    // Has to come before the redraw: it zeroes both size arrays and clears Pic1, so no size, line
    // or text of the previous shape can satisfy this one's checks.
    Item(c.shape, c.sizes);
    PrintSize_Call();
    // PrintSize_Call returns silently when a shape has no sheet sketch, so this minimum catches a
    // sheet left empty.
    EXPECT_GE(Count_Lines(), 6);
    for (const std::string& t : c.texts) EXPECT_TRUE(Printed(t)) << t;
    // An unset or empty variable falls back to the working directory.
    const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
    const std::string base = (dir != nullptr && *dir != '\0' ? std::string(dir) : std::string(".")) + "/print-" + c.shape;
    // Failed EXPECTs do not stop the loop, so the pictures are still written for a failing shape.
    vb::WriteSvg(Print_F->Pic1, base + ".svg");
    vb::WritePng(Print_F->Pic1, base + ".png");
  }
}

}  // namespace
}  // namespace mrx6
