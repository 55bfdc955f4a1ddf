// The presets of a new shop's first job: the sets the shop made in the editors of the settings menu decide
// the joint method and the steel size of each end of an item entered by hand, by the end's larger side.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/shell/angle_editor_form.h"
#include "mrx6/shell/spec_menu_form.h"
#include "mrx6/shell/spec_set_editors.h"

namespace mrx6 {
namespace {

class FirstJobPresetsTest : public testing::FreshCADLinkTest {
 protected:
  // 修正 of the shop's first joint-method set and first angle set: the joint method of each thickness
  // class, and each angle class's limit with the angle chosen for it.
  static void Classes(const char* const (&joints)[5], const char* const (&limits)[5], const char* const (&angles)[5]) {
    Start_F->CB_Set.UserClick();
    Set_Start_F_Form& menu = *Set_Start_F;
    menu.CB_Kouhou.UserClick();
    {
      Set_Kouhou_F_Form& f = *Set_Kouhou_F;
      for (int16_t i = 0; i < 5; ++i) f.CB_Low[i].UserSelect(std::string_view(joints[i]));
      f.CB_Input.UserClick();
      f.CB_Close.UserClick();
    }
    menu.CB_Angle.UserClick();
    {
      Set_Angle_F_Form& f = *Set_Angle_F;
      for (int16_t i = 0; i < 5; ++i) {
        f.TB_ItaSize[i].Text = "";
        f.TB_ItaSize[i].Type(limits[i]);
        f.CB_Angle_Size[i].UserSelect(std::string_view(angles[i]));
      }
      f.CB_Input.UserClick();
      f.CB_Close.UserClick();
    }
    menu.CB_Cancel.UserClick();
  }

  // A straight duct W × H on a 3尺 plate, completed with "+": the joint methods the form chose for ends 1
  // and 2, then their steel sizes.
  static std::vector<std::string> Straight_Entered(const std::string& number, const char* w, const char* h) {
    Input_F_Entry& f = *Input_F_E;
    f.CB_Tyoku.UserClick();
    f.CBs_Choku[0].UserClick();
    f.CB_Choku_Size.UserSelect(std::string_view("3尺"));
    Item_Number("SA", number);
    Sizes_Typed({{"W1", w}, {"H1", h}});
    f.Size[26].Type("1+");
    EXPECT_EQ(Figure_Ready, -1);
    return {f.CB_Kuti[0].Text.get(), f.CB_Kuti[3].Text.get(), f.CB_Kuti[1].Text.get(), f.CB_Kuti[4].Text.get()};
  }
};

// Thickness classes up to 450, 750, 1500, 2200, 9999 with 共板 for the first two and FG beyond; angle
// classes up to 300, 600, 1500, 2200, 9999 with the installation's angles L-25 to L-65 in order. A limit
// is the largest side its class takes: 300 × 200 is of the first angle class, 400 × 300 of the second (its
// larger side 400 is over 300), 1500 × 600 of the third angle class and of the third thickness class.
// Each duct, both ends made FG, registers with the angles chosen.
TEST_F(FirstJobPresetsTest, EachEndTakesTheJointAndAngleOfItsLargerSide) {
  First_Specification();
  Classes({"共板", "共板", "FG", "FG", "FG"}, {"300", "600", "1500", "2200", "9999"},
          {"L-25", "L-30", "L-40", "L-50", "L-65"});
  First_Job();
  EXPECT_EQ(Job_Angle_Size, (std::array<int16_t, 5>{300, 600, 1500, 2200, 9999}));
  EXPECT_EQ(Job_Angle_Kubun, (std::array<int16_t, 5>{1, 2, 3, 4, 5}));
  Start_F->CB_KakuInput.UserClick();
  struct Case {
    const char *w, *h, *joint, *angle;
  } const cases[] = {{"300", "200", "共板", "L-25"}, {"400", "300", "共板", "L-30"}, {"1500", "600", "FG", "L-40"}};
  int number = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.w) + " x " + c.h);
    EXPECT_EQ(Straight_Entered(std::to_string(number++), c.w, c.h), (std::vector<std::string>{c.joint, c.joint, c.angle, c.angle}));
    Input_F_Entry& f = *Input_F_E;
    f.CB_Kuti[0].UserSelect(std::string_view("FG"));
    f.CB_Kuti[3].UserSelect(std::string_view("FG"));
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    f.CB_Out.UserClick();
  }
  // The stored ends name the angle by its row of the installation's steel sizes.
  EXPECT_EQ(Rows_Of("SELECT z.W1, s1.鋼材ｻｲｽﾞ, s2.鋼材ｻｲｽﾞ FROM Data_角_接続口 c "
                    "JOIN Data_角_ｻｲｽﾞ z ON z.入力ＩＤ = c.入力ＩＤ "
                    "JOIN Spec_補強_ｻｲｽﾞ s1 ON s1.補強鋼材ｻｲｽﾞＩＤ = c.[1鋼材ｻｲｽﾞID] "
                    "JOIN Spec_補強_ｻｲｽﾞ s2 ON s2.補強鋼材ｻｲｽﾞＩＤ = c.[2鋼材ｻｲｽﾞID] ORDER BY c.入力ＩＤ"),
            (std::vector<std::vector<db::Value>>{
                {300.0, "L-25", "L-25"}, {400.0, "L-30", "L-30"}, {1500.0, "L-40", "L-40"}}));
}

}  // namespace
}  // namespace mrx6
