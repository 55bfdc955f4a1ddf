#include "mrx6/development/set5/marking_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/marking/texts_fixture.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {
namespace {

TEST_F(Marking_Family_Test, ShortPipesAndRoundedPaddles) {
  Tenkai_Size[28] = 30;
  EXPECT_EQ(SyouonTankan_Texts(), (Marking_Texts{{1, Size_Key_WH, "12-T", 230, 0, 0}, {2, Size_Key_WH, "12-B", 230, 0, 0},
                                                 {3, Size_Key_HW, "12-L", 130, 0, 0}, {4, Size_Key_HW, "12-R", 130, 0, 0}}));
  const Marking_Texts tb = {{1, Size_Key_WH, "12-T", 206, 0, 0}, {2, Size_Key_WH, "12-B", 206, 0, 0}};
  struct Case {
    int16_t division;
    Marking_Texts sides;
  };
  const Case cases[] = {
      {1, {{3, Size_Key_HW, "12-L", 108, 0, 0}}},
      {2, {{3, Size_Key_HW, "12-L1", 108, 0, 0}, {4, Size_Key_HW, "12-L2", 100, 0, 0}}},
      {3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.division);
    TumaIta_Bunkatu = c.division;
    Marking_Texts expected = tb;
    expected.insert(expected.end(), c.sides.begin(), c.sides.end());
    EXPECT_EQ(KataRHagoita_Texts(), expected);
  }
  TumaIta_Bunkatu = 0;
}

// The wide-angle elbow W 400, H 200: end plate in two, the rise lifts the top and bottom texts at 180°.
TEST_F(Marking_Bends_Test, WideAngleElbowRiseAndEndPlateSplit) {
  const std::string WH = Size_Key_WH, HW = Size_Key_HW;
  Size(0, 400), Size(1, 200);
  Size(38, 180);
  TumaIta_Bunkatu = 2;
  EXPECT_EQ(KoukakuErubo_Texts(25), (Marking_Texts{{1, WH, "12-T", 207, 25, 0},
                                                  {2, WH, "12-B", 207, 25, 0},
                                                  {3, HW, "12-L 1", 108, 0, 0},
                                                  {4, HW, "12-L 2", 100, 0, 0},
                                                  {5, HW, "12-R", 108, 0, 0}}));
  TumaIta_Bunkatu = 3;
  EXPECT_EQ(KoukakuErubo_Texts(25).size(), 2u);
}

}  // namespace
}  // namespace mrx6
