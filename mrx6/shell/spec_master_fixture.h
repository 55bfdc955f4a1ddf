// Test fixture of spec presets, division defaults, joint lists and the four spec-set editors: a
// fresh job database under the test output (HELMCAM_HOME there), the Japanese vocabulary and messages,
// every entry-form and spec value these modules read back to its start. Header only, for the shell's
// tests.
#pragma once
#include "mrx6/common/check_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_data_fixture.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/shell/spec_lists.h"
#include "mrx6/shell/spec_presets.h"

namespace mrx6::testing {

class SpecMasterTest : public JobDataTest {
 protected:
  void SetUp() override {
    JobDataTest::SetUp();
    Reset_State();
  }
  void TearDown() override {
    JobDataTest::TearDown();
    Reset_State();
  }
  static void Reset_State() {
    Reset_Spec_Tables_State();
    Reset_Name_Lists_State();
    Reset_Entry_State();
    Reset_Entry_Figure_State();
    Reset_Entry_Shape_State();
    Reset_Entry_Option_State();
    Reset_Check_Values_State();
    Reset_Figure_State();
    Reset_Menu_Entry_State();
    Reset_Development_Settings_State();
    Reset_Job_Header_Record_State();
    Reset_Spec_Apply_State();
    Reset_Spec_Lists_State();
    Reset_Division_Defaults_State();
    Reset_Spec_Presets_State();
  }
};

}  // namespace mrx6::testing
