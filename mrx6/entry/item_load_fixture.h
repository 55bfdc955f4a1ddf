// The fixture of the item load: the item records' fixture on the entry form Input_F, the shipped division
// master naming "no division" as the form does, with a registration of a straight duct and the load of
// the item list's newest line. Header only, for the test executables.
#pragma once
#include <functional>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/item_records_fixture.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/start_f.h"

namespace mrx6::testing {

class ItemLoadTest : public ItemRecordsTest {
 protected:
  void SetUp() override {
    ItemRecordsTest::SetUp();
    Target_Form = &Input_F.Instance();
    Input_Form_Name = "Input_F";
    Print_Mode = "False";
    // The shipped division master names "no division" (id 1) as the form's vocabulary does.
    Data_Con.Execute("UPDATE Spec_分割数 SET 分割数 = '無' WHERE 分割数ID = 1");
  }
  void TearDown() override {
    Register_Figure("ｴﾙﾎﾞ", nullptr);
    Job_Siel_Zai.clear();
    Silent_Check = 0;
    Renban_Mode = 0;
    ItemRecordsTest::TearDown();
  }
  // Registers a straight duct numbered `number`, as `vary` leaves the form after the fixture's; its id.
  double Register_Straight(int number, const char* quantity = "2", const std::function<void()>& vary = {}) {
    Straight_Item(quantity);
    Input_F_E->TB_TanpinNbr2.Text = std::to_string(number);
    if (vary) vary();
    Input_F_E->CB_Out.Caption = Cap_Touroku;
    Nyuryoku_ID = 0;
    dialogs.Answer(vb::vbOK, "登録しますか?");
    Register();
    return Nyuryoku_ID;
  }
  // Opens the item list and loads its first (newest) line.
  void Load_Newest() {
    int16_t mode = 0;
    DataSelect_Make_List(Input_F->Size_Block, mode);
    DataSelect_F->CB_Load.UserClick();
  }
};

// Development values as the development window leaves them after a user's changes: every one differs
// from the others and from what a classification would give.
inline void Window_Choices() {
  for (int n = 1; n <= 4; ++n) {
    FG_Siro[n].FG_W = 10 + n;
    FG_Siro[n].FG_Kaesi = 20 + n;
  }
  TyokuSun_W1 = 31, TyokuSun_W2 = 32, TyokuSun_W3 = 33, TyokuSun_W4 = 34;
  HazeSiro_S = 7.5, HazeSiro_W = 15.5, UchiHazeSiro_S = 6.5, UchiHazeSiro_W = 12.5;
  Mimi_Set = {0, 2, 3};
  FG_Cut = {0, 2, 1};
  TumaIta_Bunkatu = 2;
  TumaHazeSiro_S = 8.5, TumaHazeSiro_W = 16.5;
  Rakka_Haze = -1;
  BoxHazeSiro_S = 9.5, BoxHazeSiro_W = 17.5, TunagiHazeSiro_S = 5.5, TunagiHazeSiro_W = 11.5;
  Teisyaku_Itadori = 3;
  Kigu_Itadori = 2;
  KakuMaru_Set = {4.5, 9, 3.5, 3, 25, 0, 2, 30, 1.5};
  Hopper2Mai_Pattern = 1;
}

// Values another item left behind.
inline void Other_Values() {
  Item_Development_Values_Clear();
  for (int n = 1; n <= 4; ++n) FG_Siro[n].FG_W = FG_Siro[n].FG_Kaesi = 99;
  TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = TyokuSun_W4 = 99;
  HazeSiro_S = HazeSiro_W = UchiHazeSiro_S = UchiHazeSiro_W = 99;
  Mimi_Set = {0, 9, 9};
  FG_Cut = {0, 9, 9};
  TumaHazeSiro_S = TumaHazeSiro_W = BoxHazeSiro_S = BoxHazeSiro_W = TunagiHazeSiro_S = TunagiHazeSiro_W = 99;
  Teisyaku_Itadori = Maru_Bun = Kigu_Itadori = Jingasa_Itadori = Box_ItaTori = BLBox_Itadori = 9;
  Hopper2Mai_Pattern = 9;
  KakuMaru_Set = {99, 99, 99, 9, 99, 0, 99, 99, 99};
}

}  // namespace mrx6::testing
