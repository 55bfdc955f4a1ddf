// The viewer's tests start from a fresh home folder (the program folder) and the state the program
// starts with; the main window is made as the program makes it. Header only, for the test executable.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "glimmark/glimmark_install.h"
#include "glimmark/glimmark_main.h"
#include "glimmark/glimmark_state_reset.h"
#include "platform/files/test_folder.h"
#include "platform/forms/forms_fixture.h"

namespace glimmark {

class GlimmarkTest : public vb::FormsTest {
 protected:
  void SetUp() override {
    home = vb::testing::FreshTestFolder() / "home";
    std::filesystem::create_directories(home);
    ::setenv("HELMCAM_HOME", home.c_str(), 1);
    Reset_All_State();
    Install_Glimmark();
  }
  void TearDown() override {
    vb::FormsTest::TearDown();
    Reset_All_State();
    ::unsetenv("HELMCAM_HOME");
  }
  // The main window as the program makes it (FormCreate runs on load), laid out at its designed size.
  TfrmGlimmark3DMain& Main() {
    TfrmGlimmark3DMain& f = *frmGlimmark3DMain;
    f.Realign();
    return f;
  }
  bool LogHas(const std::string& line) {
    for (const std::string& l : frmGlimmark3DMain->LogLines()) {
      if (l == line) return true;
    }
    return false;
  }

  std::filesystem::path home;
};

}  // namespace glimmark
