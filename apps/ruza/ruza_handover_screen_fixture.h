// A screen test of Ruza over a hand-over folder: every state of Ruza reset before and after, Ruza's own
// install as main() runs it, the test's home folder as Ruza's home, and the windows shown on the screen
// rather than kept headless.
#pragma once
#include <cstdlib>

#include "nest/exchange/handover_test_fixture.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/forms/runtime.h"
#include "platform/qt/qt_forms_host.h"

namespace nest::testing {

class RuzaHandoverScreenTest : public HandoverReaderTest {
 protected:
  void SetUp() override {
    Reset_All_State();
    HandoverReaderTest::SetUp();
    Install_Ruza();
    setenv("HELMCAM_HOME", home.c_str(), 1);
    unsetenv("HELMCAM_HEADLESS");
  }
  void TearDown() override {
    HandoverReaderTest::TearDown();
    Reset_All_State();
  }
  static vb::QtFormsHost* Host() { return dynamic_cast<vb::QtFormsHost*>(vb::CurrentFormsHost()); }
};

}  // namespace nest::testing
