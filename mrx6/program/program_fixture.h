// The program as main() starts it, without a screen: a fresh home folder, every library's state back to
// the program's start, the program's own start-up (Install_MRX6), and the main menu's start-up on the new
// databases (copied from the templates where a fresh machine's start-up would make them). A test then works the forms as a user does. Header only, for the program's tests.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <variant>

#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/program/program_install.h"
#include "mrx6/program/program_state_reset.h"
#include "mrx6/shell/bukken_form.h"
#include "mrx6/shell/shell_test_fixture.h"
#include "platform/picture/picture.h"

namespace mrx6::testing {

class ProgramTest : public ShellTest {
 protected:
  void Reset_Tested_State() override { Reset_All_State(); }
  void SetUp() override {
    ShellTest::SetUp();
    Install_MRX6();
    New_Default_Databases();
    Start();
    Shop_Data();
    Shop_Item_Lists();
    Spec_LoadAll();
  }

  // The block the start-up handed the entry forms, as the entry form the test types into holds it.
  static Item_Size& Entry_Sizes() { return Input_F->Sizes(); }

  // 新規物件 of the menu: a job on the shop's standard spec set, made in the job header form.
  void New_Job() {
    Start_F->CB_Bukken.UserClick();
    Set_Bukken_F_Form& f = *Set_Bukken_F;
    f.TB_BNum.Text = "A-001";
    f.CBox_Place.Text = "第一工場増築工事";
    f.TB_Floor.Text = "3";
    f.CB_AirType.UserSelect("RA");
    f.CBox_YourN.Text = "山田設備";
    f.CB_Siyo[0].UserSelect("標準仕様");
    f.CB_Input.UserClick();
    ASSERT_GT(Bukken_ID, 0);
  }

  // The item number typed into the entry form: its letters and its number, no spare number.
  static void Item_Number(const std::string& letters, const std::string& number) {
    Input_F_Entry& f = *Input_F_E;
    f.TB_TanpinNbr1.Text = "";
    f.TB_TanpinNbr1.Type(letters + "\r");
    f.TB_TanpinNbr2.Text = "";
    f.TB_TanpinNbr2.Type(number + "\r");
    f.TB_YobiNo.Type("\r");
  }

  // The size boxes walked with Enter from the one the form chose, each box whose caption names a typed
  // symbol cleared and typed, the others kept; the boxes by their symbols.
  static std::map<std::string, int> Sizes_Typed(const std::map<std::string, std::string>& typed) {
    Input_F_Entry& f = *Input_F_E;
    std::map<std::string, int> boxes;
    while (Size_Index <= 25) {
      const std::string symbol = f.LabelN[Size_Index].Caption.get();
      boxes[symbol] = Size_Index;
      const auto it = typed.find(symbol);
      f.Size[Size_Index].Text = it == typed.end() ? f.Size[Size_Index].Text.get() : "";
      f.Size[Size_Index].Type((it == typed.end() ? std::string() : it->second) + "\r");
    }
    return boxes;
  }

  // The round palette of the entry form on a new job, for a round shape's button to be clicked.
  Input_F_Entry& Round_Palette() {
    New_Job();
    Start_F->CB_KakuInput.UserClick();
    Input_F_Entry& f = *Input_F_E;
    f.Select_Input_Kind("丸ダクト入力");
    return f;
  }

  // Every size as the checks propose it, the piece completed with "+" and opened in the development
  // window with 展開図, unregistered.
  static void Proposed_Sizes_Developed() {
    Input_F_Entry& f = *Input_F_E;
    Sizes_Typed({});
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Tenkai.UserClick();
    ASSERT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
  }

  // One piece completed with "+", registered, loaded back from the item list and opened in the
  // development window with 展開図.
  void Registered_And_Developed() {
    Input_F_Entry& f = *Input_F_E;
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    f.CB_Out.UserClick();
    ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), 1);
    f.CB_ReDel.UserClick();
    DataSelect_F->CB_Load.UserClick();
    ASSERT_TRUE(f.CB_Tenkai.Enabled);
    f.CB_Tenkai.UserClick();
    ASSERT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
  }

  // The plates of stored part 1 of the item developed last: one end mark (253) closes each plate's outline.
  static int Stored_Plates() {
    int n = 0;
    for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[1]); ++i)
      if (Item_Zahyou(1, i) == 253) ++n;
    return n;
  }
};

// The arcs a picture holds: each circle drawn from a start angle.
inline std::size_t Picture_Arcs(const vb::Picture& pic) {
  std::size_t n = 0;
  for (const vb::DrawOp& op : pic.DisplayList())
    if (const auto* c = std::get_if<vb::CircleOp>(&op.op)) n += c->start ? 1 : 0;
  return n;
}

}  // namespace mrx6::testing
