// A GoogleTest fixture for the item load: the square-item records' fixture on Input_F, with the item
// list's load of its newest line and the registration of a straight duct by number. Header only, for
// the test executables.
#pragma once
#include <functional>
#include <string>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/item_records_fixture.h"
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
    DataSelect_Make_List(mode);
    DataSelect_F->CB_Load.UserClick();
  }
};

}  // namespace mrx6::testing
