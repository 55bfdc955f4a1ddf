// Every form of Glimmark on a screen (a virtual X server in CTest): the viewer starts as main() starts it on
// a fresh home folder, then each form it declares is opened in turn. Each must open at its own size, not at
// the bare default window's 312 x 206, with every control the user sees whole inside its window. A
// screenshot of each goes to the test output folder.
#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "apps/glimmark/glimmark_on_screen.h"
#include "glimmark/glimmark_install.h"
#include "glimmark/glimmark_main.h"
#include "glimmark/glimmark_state_reset.h"
#include "glimmark/version_form.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_layout_check.h"

namespace glimmark {
namespace {

namespace fs = std::filesystem;

TEST(GlimmarkAllFormsScreenTest, EveryFormOpensAtItsSizeWithEveryControlInView) {
  const char* source = std::getenv("HELMCAM_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const std::set<std::string> declared = vb::testing::DeclaredForms(source, {"glimmark"});
  const fs::path home = vb::testing::FreshTestFolder() / "home";
  fs::create_directories(home);
  setenv("HELMCAM_HOME", home.c_str(), 1);
  Reset_All_State();
  Install_Glimmark();  // as main() does before the start-up
  vb::testing::TestApp();
  QObject owner;
  bool looked = false;
  vb::testing::WhenReady(
      &owner, [] { return frmGlimmark3DMain.IsLoaded() && frmGlimmark3DMain->Visible; },
      [&] {
        looked = true;
        auto* host = dynamic_cast<vb::QtFormsHost*>(vb::CurrentFormsHost());
        ASSERT_NE(host, nullptr);
        vb::testing::OpenEveryForm(*host, declared, {{}, {}, {"frmGlimmark3DMain"}});
        vb::Unload(*frmGlimmark3DMain);
      });
  QTimer::singleShot(60000, &owner, [] {
    ADD_FAILURE() << "Glimmark still running after a minute";
    vb::EndQtApplication();
  });
  int argc = 1;
  char name[] = "glimmark";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(Run_Glimmark_On_Screen(argc, argv, {}, "glimmark"), 0);
  EXPECT_TRUE(looked) << "the main window never came on screen";
  Reset_All_State();
}

}  // namespace
}  // namespace glimmark
