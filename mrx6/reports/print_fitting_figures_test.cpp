// The single-item sheets of the hoppers, the fixture short pipes and 角丸: the redraw hands each
// installed figure its print argument list, and the figure draws its sketch on the print form with the
// stored values printed in place of the entry boxes.
#include <gtest/gtest.h>

#include <cmath>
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
#include "mrx6/reports/print_sheet_fixture.h"
#include "mrx6/reports/print_size_call.h"
#include "mrx6/reports/reports_state_reset.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/forms/forms.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

class PrintFittingFigures : public testing::PrintSheetTest {
 protected:
  void SetUp() override {
    PrintSheetTest::SetUp();
    Install_Hopper();
    Install_Fixture_Pipe();
    Install_Square_To_Round();
    Bunkatu_Su[0] = 1;
  }

  // The stored item: each size in the slot of its symbol, and its value printed in place of its box.
  void Item(const char* shape, const std::vector<std::pair<int, double>>& sizes) {
    Shape_Name = shape;
    Print_Size.fill(0);
    Size_Value.fill(0);
    for (const auto& [symbol, v] : sizes) Print_Size[static_cast<std::size_t>(symbol)] = v;
    Set_SizeSlots(Print_Size);
    for (const auto& [symbol, v] : sizes) {
      Size_Value[static_cast<std::size_t>(Size_Map[static_cast<std::size_t>(symbol)])] = v;
    }
    Print_F->Pic1.Cls();
  }
};

TEST_F(PrintFittingFigures, EachShapePrintsItsSketchWithItsValues) {
  using namespace Sym;
  const std::vector<std::pair<int, double>> hopper = {{W1, 600}, {H1, 400}, {W2, 400}, {H2, 300}, {L1, 1000},
                                                      {F1, 100}, {F2, 100}, {S1, 100}, {S2, 100}};
  auto with = [](std::vector<std::pair<int, double>> v, std::vector<std::pair<int, double>> more) {
    v.insert(v.end(), more.begin(), more.end());
    return v;
  };
  struct Case {
    const char* shape;
    std::vector<std::pair<int, double>> sizes;
    std::vector<std::string> texts;
  } cases[] = {
      {"ﾎｯﾊﾟｰ", hopper, {"600", "400", "1000"}},
      {"ﾊｺﾞｲﾀ", hopper, {"600", "1000"}},
      {"勾配_ﾎｯﾊﾟｰ", with(hopper, {{UP, 30}}), {"600", "○印のHｻｲｽﾞ 30UP"}},
      {"ﾎｯﾊﾟｰ天地分割", with(hopper, {{C1, 250}}), {"600", "250", "天地板分割"}},
      {"ﾎｯﾊﾟｰﾂﾏ分割", with(hopper, {{C2, 150}}), {"600", "ﾂﾏ板分割"}},
      {"ﾎｯﾊﾟｰ縦分割", with(hopper, {{C1, 250}, {C2, 150}}), {"250", "天地板分割", "ﾂﾏ板分割"}},
      {"ﾎｯﾊﾟｰR",
       {{W1, 400}, {H1, 300}, {W2, 700}, {H2, 300}, {F1, 150}, {F2, 150}, {L1, 770}, {C1, 100}, {C2, 100},
        {C3, 100}, {C4, 100}, {C5, 570}, {C6, 570}, {R1, 579}, {R2, 579}, {R3, 579}, {R4, 579}},
       {"400", "700", "770"}},
      {"ﾎｯﾊﾟｰ2枚取り", {{W1, 500}, {H1, 300}, {W2, 400}, {L1, 1000}, {S1, 200}, {S2, 200}}, {"500", "1000", "200"}},
      {"器具短管", {{W1, 300}, {H1, 300}, {L1, 1000}, {C1, 100}}, {"300", "1000"}},
      {"器具短管内ﾋｮｯﾄｺ",
       {{W1, 400}, {H1, 300}, {L1, 600}, {W2, 200}, {H2, 150}, {C1, 50}, {C2, 100}, {C3, 100}, {C4, 80}, {C5, 70}, {C6, 30}},
       {"400", "600"}},
      {"器具短管ﾌﾚ", {{W1, 400}, {H1, 300}, {W2, 380}, {H2, 300}, {F1, 30}, {F2, 10}, {L1, 200}, {S1, 20}, {S2, 30}},
       {"380", "200"}},
      {"器具短管ﾌﾚ内ﾋｮｯﾄｺ",
       {{W1, 400}, {H1, 300}, {W2, 380}, {H2, 300}, {W3, 200}, {H3, 150}, {F1, 30}, {F2, 10}, {L1, 200},
        {S1, 20}, {S2, 30}, {C2, 60}, {C3, 50}, {C4, 40}},
       {"380", "200"}},
      {"角丸", {{W1, 400}, {H1, 300}, {L1, 300}, {R1, 200}, {F1, 200}, {F2, 150}, {C1, 70}}, {"400", "φ200"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Item(c.shape, c.sizes);
    // The bends of ﾎｯﾊﾟｰR: two arcs of 579 sweeping atan(570 / (2 × 579 − 150)) each.
    if (Shape_Name == "ﾎｯﾊﾟｰR")
      for (std::size_t slot = 41; slot <= 44; ++slot) Print_Size[slot] = std::atan2(570.0, 1008.0) * 180 / std::acos(-1.0);
    PrintSize_Call();
    EXPECT_GE(Count_Lines(), 6);  // the outline and its dimension lines
    for (const std::string& t : c.texts) EXPECT_TRUE(Printed(t)) << t;
    const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
    const std::string base = (dir != nullptr && *dir != '\0' ? std::string(dir) : std::string(".")) + "/print-" + c.shape;
    vb::WriteSvg(Print_F->Pic1, base + ".svg");
    vb::WritePng(Print_F->Pic1, base + ".png");
  }
}

}  // namespace
}  // namespace mrx6
