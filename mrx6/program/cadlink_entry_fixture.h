// The program as it starts, with a job and the entry form prepared and hidden as the CAD-link import run
// prepares it, for the tests that drive the filling's steps one by one. Header only, for the program's tests.
#pragma once
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6::testing {

class CADLinkEntryTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    New_Job();
    Input_F_Entry& f = *Input_F_E;
    f.Syoki_Set();
    Target_Form = &f;
    Input_Form_Name = "Input_F";
    Input_Mode = "True";
    int16_t hidden = 1;
    f.InputF_Call(hidden);
    CADLink_Running = -1;
  }
  void TearDown() override {
    CADLink_Running = 0;
    ProgramTest::TearDown();
  }
  // A new member of the code, with its rows erased as the filling's set-up erases them.
  static void Member(double code) {
    Link_Member = {};
    CADLink_BuzaiCode = code;
    CADLink_Tenchi = {};
    Tenchi_Top = {};
    Tenchi_Bottom = {};
  }
};

}  // namespace mrx6::testing
