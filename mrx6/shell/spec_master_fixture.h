// Test fixture of spec presets, division defaults, joint lists and the four spec-set editors: a
// fresh job database under the test output (HELMCAM_HOME there), the Japanese vocabulary and messages,
// every entry-form and spec value these modules read back to its start. Header only, for the shell's
// tests.
#pragma once
#include "mrx6/shell/shell_state_reset.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/development_state.h"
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
  void Reset_Tested_State() override { Reset_Shell_State(); }
};

}  // namespace mrx6::testing
