// A GoogleTest fixture for tests that may show dialogs: installs a ScriptedDialogHost for the test, and
// at the end fails the test for every unscripted dialog (even one that product code caught) and for every
// scripted answer that no dialog took. Header only, for test executables.
#pragma once
#include <gtest/gtest.h>

#include "platform/dialogs/scripted_dialog_host.h"

namespace vb {

class DialogTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const auto& failure : dialogs.Failures()) ADD_FAILURE() << failure;
    EXPECT_EQ(dialogs.Pending(), 0u) << "scripted but never shown: " << dialogs.PendingDescription();
  }

  ScriptedDialogHost dialogs;
  ScopedDialogHost dialog_guard{dialogs};
};

}  // namespace vb
