// 戻る of the development window as a user meets it in the program: a straight duct entered on a new job,
// developed unregistered, then registered and loaded back for correction, each time opened with 展開図.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/program/program_fixture.h"

namespace mrx6 {
namespace development_window_return_test {
namespace {

using testing::ProgramTest;

// 戻る asks about storing whenever the entry form is correcting a stored item, whether or not anything was
// changed in the window, and never for a new item; it stores only on OK, through the entry form's 修正
// without its own question. The entry form's 修正 is the program's own, observed.
TEST_F(ProgramTest, ReturnAsksToStoreWhileCorrectingAStoredItem) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_Tyoku.UserClick();
  f.CBs_Choku[0].UserClick();
  f.CB_Choku_Size.UserSelect(std::string_view("3尺"));
  ASSERT_EQ(Shape_Name, "定尺");
  Item_Number("SA", "1");
  Sizes_Typed({{"W1", "500"}, {"H1", "300"}});
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view("共板"));

  int stored = 0;
  int16_t no_confirm_seen = 0;
  f.CB_Out.Click = [&, real = f.CB_Out.Click] {
    ++stored;
    no_confirm_seen = No_Confirm;
    real();
  };
  enum Change { None, Option_Pressed, Box_Left_As_It_Was, Box_Typed };
  const struct {
    const char* caption;
    Change change;
    int answer;  // 0: no question
    int stores;
  } cases[] = {{"登  録", Option_Pressed, 0, 0},  {"登  録", None, 0, 0},           {"修  正", None, 2, 0},
               {"修  正", None, 1, 1},           {"修  正", Box_Left_As_It_Was, 1, 1}, {"修  正", Option_Pressed, 2, 0},
               {"修  正", Option_Pressed, 1, 1}, {"修  正", Box_Typed, 1, 1}};
  bool registered = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " " + std::to_string(c.change) + " " + std::to_string(c.answer));
    if (std::string(c.caption) == Cap_Syusei) {
      // The piece registered once, then loaded back from the item list for each correction.
      if (!registered) {
        dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
        f.CB_Out.UserClick();
        ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), 1);
        registered = true;
      }
      f.CB_ReDel.UserClick();
      DataSelect_F->CB_Load.UserClick();
    }
    ASSERT_EQ(f.CB_Out.Caption.get(), c.caption);
    ASSERT_TRUE(f.CB_Tenkai.Enabled);
    stored = 0;
    f.CB_Tenkai.UserClick();
    ASSERT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
    Purazuma_F_Form& w = *Purazuma_F;
    // A click into the box, the text typed, then the focus moved on by a click elsewhere.
    const auto type_and_leave = [&w](vb::TextBox& box, const std::string& text) {
      box.UserClick();
      box.Text = text;
      w.List1.UserClick();
    };
    if (c.change == Option_Pressed) w.CB_TyokuIta[1].UserClick();
    if (c.change == Box_Left_As_It_Was) type_and_leave(w.TB_Haze_Siro[0], w.TB_Haze_Siro[0].Text.get());
    if (c.change == Box_Typed) type_and_leave(w.TB_Haze_Siro[0], "9");
    if (c.answer != 0) dialogs.Answer(c.answer, "変更した設定を保存しますか?", "設定保存選択");
    w.CB_Cancel.UserClick();
    EXPECT_EQ(stored, c.stores);
    if (c.stores) {
      EXPECT_EQ(no_confirm_seen, -1);
    }
    EXPECT_EQ(No_Confirm, 0);
    EXPECT_FALSE(vb::Forms::IsLoaded("Purazuma_F"));
    EXPECT_TRUE(Input_F->Enabled);
    EXPECT_TRUE(Input_F->Visible);
  }
  // The corrections rewrote the one item in place, the last with the seam allowance typed in the window.
  ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), 1);
  EXPECT_EQ(Data_Con
                .Scalar("SELECT ﾊｾﾞｼﾛ_S FROM Data_角_展開設定 WHERE 入力ID = (SELECT 入力ＩＤ FROM Data_角_単体設定)")
                .AsDouble(),
            9);
}

}  // namespace
}  // namespace development_window_return_test
}  // namespace mrx6
