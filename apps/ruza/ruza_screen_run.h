// What Ruza's screen tests share: Ruza run on the screen as main() runs it, and a look taken once its main
// window stands on screen after the start-up. Any message box that comes up is answered No, and a run
// still going after a minute fails the test and is ended. Header only, for the screen tests.
#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "apps/ruza/ruza_on_screen.h"
#include "nest/shell/nest_main.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_test_support.h"

namespace nest {

inline vb::QtFormsHost* Ruza_Screen_Host() { return dynamic_cast<vb::QtFormsHost*>(vb::CurrentFormsHost()); }

// A home folder where Ruza never ran, for a screen test: every state reset, Ruza's own install as main()
// runs it, the windows on screen, and NestPath.dat naming an empty hand-over folder (NESTData/1). Returns
// the home folder.
inline std::filesystem::path Fresh_Ruza_Home() {
  Reset_All_State();
  Install_Ruza();
  std::filesystem::path home = vb::testing::FreshTestFolder() / "home";
  std::filesystem::create_directories(home / "NESTData" / "1");
  std::ofstream(home / "NestPath.dat", std::ios::binary) << (home / "NESTData" / "1").string() << "\r\n";
  setenv("HELMCAM_HOME", home.c_str(), 1);
  unsetenv("HELMCAM_HEADLESS");
  return home;
}

// Ruza's main window stands on screen, its start-up done.
inline bool Ruza_Main_On_Screen() {
  return frmNestMain.IsLoaded() && frmNestMain->Startup_Idle_Done() && Ruza_Screen_Host() != nullptr &&
         Ruza_Screen_Host()->WindowOf(*frmNestMain) != nullptr &&
         Ruza_Screen_Host()->WindowOf(*frmNestMain)->isVisible();
}

// How a test answers a message box: true when it answered the box itself.
using Ruza_Box_Answer = std::function<bool(QMessageBox& box)>;

// The shop goes on with the NC data when Ruza asks whether to, in either language (the sample's round piece
// has its label beyond the top edge of its sheet, and every NC run asks about it); true when it answered.
inline bool Ruza_Go_On_With_NC(QMessageBox& box) {
  const std::string text = box.text().toStdString();
  if (text.find("継続しますか") == std::string::npos && text.find("Go on making NC data?") == std::string::npos) return false;
  QAbstractButton* ok = box.button(QMessageBox::Ok);
  if (ok == nullptr) return false;
  ok->click();
  return true;
}

// Runs Ruza with the boot commands `boot` until its main window closes, with message boxes answered No
// (unless `answer` answers one) and the one-minute watch kept on `owner`; the run ends with exit code 0.
inline void Run_Ruza_Watched(QObject& owner, const std::vector<std::string>& boot = {},
                             const Ruza_Box_Answer& answer = nullptr) {
  QTimer::singleShot(60000, &owner, [] {
    ADD_FAILURE() << "Ruza still running after a minute";
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    vb::EndQtApplication();
  });
  // Every box as it comes, not only the first.
  QTimer answering;
  QObject::connect(&answering, &QTimer::timeout, [&answer] {
    QMessageBox* box = vb::testing::VisibleMessageBox();
    if (box != nullptr && !(answer && answer(*box))) box->reject();
  });
  answering.start(10);
  static char name[] = "ruza";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  EXPECT_EQ(Run_Ruza_On_Screen(argc, argv, boot, "ruza"), 0);
}

// Runs Ruza so; `look` gets the main window and its widget once the window stands on screen, and closes
// the window when it is done. The look must have been taken.
inline void Run_Ruza_And_Look(const std::function<void(TfrmNestMain& main, QWidget* window)>& look,
                              const std::vector<std::string>& boot = {}, const Ruza_Box_Answer& answer = nullptr) {
  vb::testing::TestApp();
  QObject owner;
  bool looked = false;
  vb::testing::WhenReady(&owner, Ruza_Main_On_Screen, [&] {
    looked = true;
    TfrmNestMain& main = *frmNestMain;
    look(main, Ruza_Screen_Host()->WindowOf(main));
  });
  Run_Ruza_Watched(owner, boot, answer);
  EXPECT_TRUE(looked) << "the main window never came on screen";
}

}  // namespace nest
