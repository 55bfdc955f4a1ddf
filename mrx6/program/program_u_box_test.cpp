// The U-shaped variant box as a user develops it in the program: entered on the entry form, registered,
// opened in the development window, and its band taken with the window's band buttons.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/select.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/program/program_fixture.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

// The shop's worked box: columns 800 and 700 high with tops of 300, a valley 400 wide and 300 deep on
// the left, 200 on the right, square bottom corners, 300 deep. The two faces and the band: one plate
// round the profile, the top of the box and the rest, the top with one plate per straight side, or the
// tops and the valley apart with one plate per straight side.
TEST_F(ProgramTest, TheUBoxTakesItsBandByTheDevelopmentWindowsButtons) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CBb_HBox_Click();
  f.CBs_HBox[0].UserClick();
  ASSERT_EQ(Shape_Name, "変形ﾎﾞｯｸｽ_U");
  Item_Number("UB", "1");
  const std::map<std::string, std::string> typed{{"W1", "800"}, {"H1", "300"}, {"F1", "300"}, {"F2", "200"},
                                                 {"C1", "300"}, {"C2", "400"}, {"C3", "300"}, {"R1", "0"},
                                                 {"R2", "0"}};
  Sizes_Typed(typed);
  ASSERT_NO_FATAL_FAILURE(Registered_And_Developed());
  Purazuma_F_Form& w = *Purazuma_F;
  ASSERT_TRUE(w.F_Ubox.Visible);
  ASSERT_EQ(Tenkai_Error_Text, "");
  const struct {
    int16_t button;
    int plates;
  } cases[] = {{0, 3}, {1, 4}, {2, 6}, {3, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    w.CB_Ubox_Bun[c.button].UserClick();
    EXPECT_EQ(Box_ItaTori, c.button + 1);
    EXPECT_EQ(w.CB_Ubox_Bun[c.button].BackColor.get(), Purazuma_Chosen_Color);
    ASSERT_EQ(Tenkai_Error_Text, "");
    EXPECT_EQ(Stored_Plates(), c.plates);
    // The faces are the profile, 0.3·0.8 + 0.4·0.5 + 0.3·0.7 = 0.65 m² and a little for the seams.
    EXPECT_GE(Item_Kind[1][9], 0.65);
    EXPECT_LT(Item_Kind[1][9], 0.75);
    EXPECT_EQ(Item_Kind[1][9], Item_Kind[1][10]);
  }
  dialogs.Answer(2, "変更した設定を保存しますか?", "設定保存選択");
  Purazuma_F->CB_Cancel.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("Purazuma_F"));
}

}  // namespace
}  // namespace mrx6
