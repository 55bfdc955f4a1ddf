// The main menu's square-duct entry as the program runs it: the entry form's own set-up, opening, item
// number preset and input kind, in the order the menu calls them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/sketch/tanpin_no.h"

namespace mrx6 {
namespace {

using MenuEntryTest = testing::ProgramTest;

TEST_F(MenuEntryTest, SquareDuctEntryRunsItsStepsInOrder) {
  Exec("INSERT INTO Data_ﾒｲﾝ_設定 (系統ID, 物件名ID, 仕様ID, 物件No) VALUES (2, 1, 1, 'A-1')");
  Bukken_ID = static_cast<double>(Data_Con.LastInsertId());
  Bukken_Name = "なし";
  Job_Keitou = "RA";
  Shape_Name = "定尺";
  Print_Mode = "True";
  Data3D_Open = 0;

  // The entry's procedures the program installed, each seen as the menu calls it.
  std::vector<std::string> steps;
  Menu_Hooks.InputF_Syoki_Set = [&steps, real = Menu_Hooks.InputF_Syoki_Set] {
    steps.push_back("Syoki_Set");
    real();
  };
  Menu_Hooks.InputF_Call = [&steps, real = Menu_Hooks.InputF_Call](int16_t mode) {
    steps.push_back("InputF_Call " + std::to_string(mode) + (Input_Mode == "True" ? " square" : ""));
    real(mode);
  };
  Next_TanpinNo = [&steps, real = Next_TanpinNo] {
    steps.push_back("Next_TanpinNo");
    real();
  };
  Menu_Hooks.InputF_Select_Input_Kind = [&steps, real = Menu_Hooks.InputF_Select_Input_Kind](const std::string& kind) {
    steps.push_back("Select_Input_Kind " + kind);
    real(kind);
  };

  Start_F->CB_KakuInput.UserClick();
  // The reset of the form for a new shape presets the item numbers once more.
  EXPECT_EQ(steps, (std::vector<std::string>{"Syoki_Set", "InputF_Call 0 square", "Next_TanpinNo", "Next_TanpinNo",
                                             "Select_Input_Kind 角ダクト入力"}));
  EXPECT_TRUE(Input_F->Visible);
  EXPECT_EQ(Target_Form, &Input_F.Instance());
  EXPECT_EQ(Input_Form_Name, "Input_F");
  EXPECT_EQ(Shape_Name, "");
  EXPECT_EQ(Print_Mode, "False");
  EXPECT_EQ(Renban_Mode, 0);
  // No square item yet: number 1 is the job's system, number 2 is 1; number 1 is selected whole.
  EXPECT_EQ(Input_F->TB_TanpinNbr1.Text, "RA");
  EXPECT_EQ(Input_F->TB_TanpinNbr2.Text, "1");
  EXPECT_TRUE(Input_F->TB_TanpinNbr1.HasFocus());
  EXPECT_EQ(Input_F->TB_TanpinNbr1.SelLength, 2);
  EXPECT_FALSE(Input_F->CB_3D.Visible);
}

}  // namespace
}  // namespace mrx6
