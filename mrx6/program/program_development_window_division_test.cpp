// The development window's end-plate division as a user meets it: elbows
// entered on a new job, one divided and registered, one undivided typed after
// it, then the divided one loaded back, each opened with 展開図. The window
// shows the division of the item it opens on, the one the entry form holds for
// that item.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/program/program_fixture.h"

namespace mrx6 {
namespace development_window_division_test {
namespace {

// The window opened with 展開図 on the item the entry form shows: whether it
// shows the end-plate division (an undivided elbow) or the part buttons (a
// divided one), beside the entry form's own count.
struct Shown_Division {
  bool end_plates, parts;
  int16_t entry_count;
};

class WindowDivisionTest : public testing::ProgramTest {
protected:
  // An elbow of 600 x 300 bent at outer radius 500 (inner 200), its ends 共板,
  // in `division` ("無", "2分割"), completed with "+".
  static void Elbow_Typed(const char *number, const char *division) {
    Input_F_Entry &f = *Input_F_E;
    f.CBb_Erubo.UserClick();
    ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");
    Item_Number("E", number);
    Sizes_Typed({{"W1", "600"},
                 {"H1", "300"},
                 {"W2", "600"},
                 {"H2", "300"},
                 {"R1", "200"}});
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    for (int16_t k : {0, 3})
      f.CB_Kuti[k].UserSelect(std::string_view("共板"));
    ASSERT_TRUE(f.CB_Bunkatu.Visible && f.CB_Bunkatu.Enabled);
    f.CB_Bunkatu.UserSelect(std::string_view(division));
    ASSERT_EQ(f.CB_Bunkatu.Text.get(), division);
  }

  static Shown_Division Opened() {
    Input_F_E->CB_Tenkai.UserClick();
    EXPECT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
    Purazuma_F_Form &w = *Purazuma_F;
    const Shown_Division shown{w.F_TumaBun.EffectiveVisible(false),
                               w.F_BunNum.EffectiveVisible(false),
                               Bunkatu_Su[0]};
    w.CB_Cancel.UserClick();
    return shown;
  }
};

TEST_F(WindowDivisionTest, TheWindowShowsTheDivisionOfTheItemItOpensOn) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry &f = *Input_F_E;

  Elbow_Typed("1", "2分割");
  const Shown_Division divided = Opened();
  EXPECT_FALSE(divided.end_plates);
  EXPECT_TRUE(divided.parts);
  EXPECT_EQ(divided.entry_count, 2);
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  f.CB_Out.UserClick();
  ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(),
            1);

  // Typed after the divided one: its own count, not the one registered before
  // it.
  Elbow_Typed("2", "無");
  const Shown_Division undivided = Opened();
  EXPECT_TRUE(undivided.end_plates);
  EXPECT_FALSE(undivided.parts);
  EXPECT_EQ(undivided.entry_count, 1);

  // The divided one loaded back while the undivided one was on the form.
  f.CB_ReDel.UserClick();
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(f.CB_Bunkatu.Text.get(), "2分割");
  // 戻る on a stored item asks to store the window's settings: not stored.
  dialogs.Answer(2, "変更した設定を保存しますか?", "設定保存選択");
  const Shown_Division loaded = Opened();
  EXPECT_FALSE(loaded.end_plates);
  EXPECT_TRUE(loaded.parts);
  EXPECT_EQ(loaded.entry_count, 2);
}

} // namespace
} // namespace development_window_division_test
} // namespace mrx6
