// The fixture of the secondary-material sketches on the real entry form: the program's form and item
// records installed, the sketches registered, a job chosen and the form opened from the main menu with an
// item number; a size typed into its slot's box as a user types it (click, text, Enter).
#pragma once
#include <gtest/gtest.h>

#include "mrx6/common/entry_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_data_fixture.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/entry/entry_state_reset.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/entry/item_register.h"
#include "mrx6/figures/round_fittings/round_fittings.h"
#include "mrx6/forms/entry_sizes.h"
#include "mrx6/shell/spec_lists.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6::testing {

class MF_Sketch_Entry_Test : public JobDataTest {
 protected:
  void Reset_Tested_State() override { Reset_Entry_State(); }

  void SetUp() override {
    JobDataTest::SetUp();
    Entry_Sizes_Hand();
    InputMF_F_Install();
    Item_Records_Install();
    Register_Round_Fitting_Sketches();
    Spec_LoadAll();
    Bukken_ID = Job();
    Start_F->CB_MFINput.Value = true;  // 副資材入力 on the main menu
    F().Show();
    F().TB_TanpinNbr1.Text = "SA";
    F().TB_TanpinNbr2.Text = "1";
  }
  static InputMF_F_Entry& F() { return InputMF_F_E(); }
  static vb::TextBox& Box_Of(int slot) { return F().Size[Size_Map[static_cast<std::size_t>(slot)]]; }
  static void Type(int slot, const char* text) {
    vb::TextBox& box = Box_Of(slot);
    box.SetFocus();
    box.Click();
    box.Text = text;
    box.Type("\r");
  }
};

}  // namespace mrx6::testing
