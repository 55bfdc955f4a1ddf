// A GoogleTest fixture for tests that drive forms: a scripted dialog host (see dialog_fixture.h) and, at
// the end of each test, every form unloaded and disposed, so the next test builds its forms afresh.
// Header only, for test executables.
#pragma once
#include <string>

#include "platform/dialogs/dialog_fixture.h"
#include "platform/forms/form.h"

namespace vb {

class FormsTest : public DialogTest {
 protected:
  void TearDown() override {
    Forms::Reset();
    DialogTest::TearDown();
  }
};

// The message a RuntimeError carries, or "" when `f` throws none.
template <class F>
std::string ErrorOf(F f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.what();
  }
  return "";
}

}  // namespace vb
