// The BL six-face box as a user develops it in the program: entered on the entry form, registered, opened
// in the development window, and its plates chosen there with the window's BL6 kind buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/select.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/program/program_fixture.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

// A box 600 wide, 300 high, 1000 long with a collar 400 × 100 × 700, set back 80 across and 120 along,
// fold margin 15. 短管分離型 makes the box and the collar apart: the collar face and the opposite face
// 600 × 1000 each, the walls 300 high round 2 × (600 + 1000) in one plate (センター繋ぎ, コーナー繋ぎ) or two
// (４枚取), and the collar round 2 × (400 + 700), 100 high plus the fold margin of 15. The run stores the
// areas to the hundredth.
TEST_F(ProgramTest, TheBLSixFaceBoxTakesTheCollarSeparatedKindsChosenInTheDevelopmentWindow) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CBF_Box_Click();
  f.CB_Box[3].UserClick();
  ASSERT_EQ(Shape_Name, "BL6面ﾎﾞｯｸｽ");
  Item_Number("BX", "1");
  // The collar's width and length re-centre its set-backs, so the set-backs are typed after them.
  const std::map<std::string, std::string> typed{{"W1", "600"}, {"H1", "300"}, {"L1", "1000"},
                                                 {"W2", "400"}, {"H2", "100"}, {"L2", "700"}};
  const std::map<std::string, std::string> after{{"F1", "80"}, {"F2", "120"}, {"R1", "15"}};
  std::map<std::string, int> boxes = Sizes_Typed(typed);
  for (const auto& [symbol, value] : after) {
    SCOPED_TRACE(symbol);
    ASSERT_EQ(boxes.count(symbol), 1u);
    Size_Index = static_cast<int16_t>(boxes[symbol]);
    f.Size[Size_Index].Text = "";
    f.Size[Size_Index].Type(value + "\r");
  }
  ASSERT_NO_FATAL_FAILURE(Registered_And_Developed());
  Purazuma_F_Form& w = *Purazuma_F;
  ASSERT_TRUE(w.F_BL6Box.Visible);
  const struct {
    int16_t button;
    std::vector<double> areas;  // m², plate by plate
  } cases[] = {{3, {0.6, 0.6, 0.96, 0.25}}, {4, {0.6, 0.6, 0.96, 0.25}}, {5, {0.6, 0.6, 0.48, 0.48, 0.25}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    w.CB_BL6Box[c.button].UserClick();
    EXPECT_EQ(BLBox_Itadori, c.button + 1);
    EXPECT_EQ(w.CB_BL6Box[c.button].BackColor.get(), Purazuma_Chosen_Color);
    ASSERT_EQ(Tenkai_Error_Text, "");
    EXPECT_EQ(Stored_Plates(), static_cast<int>(c.areas.size()));
    for (std::size_t k = 0; k < c.areas.size(); ++k) EXPECT_NEAR(Item_Kind[1][9 + k], c.areas[k], 0.005) << k;
    EXPECT_EQ(Item_Kind[1][9 + c.areas.size()], 0);
  }
  // The kind is a setting of the item: 戻る offers to keep it.
  dialogs.Answer(2, "変更した設定を保存しますか?", "設定保存選択");
  Purazuma_F->CB_Cancel.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("Purazuma_F"));
}

}  // namespace
}  // namespace mrx6
