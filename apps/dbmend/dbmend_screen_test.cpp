// Dbmend's window on a screen: a version-13 job database and a version-3 development-settings database
// chosen (the file dialog and the messages answered by a script) and brought to the newest version. The window is saved before and after, at its designed
// size and widened so that the service controls show.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "apps/dbmend/dbmend_on_screen.h"
#include "dbmend/dbmend_state_reset.h"
#include "dbmend/form1.h"
#include "dbmend/old_files_fixture.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/tenkai_schema.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/dialogs/msgbox.h"
#include "platform/dialogs/scripted_dialog_host.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_caption_fit.h"
#include "platform/qt/qt_layout_check.h"
#include "platform/qt/qt_test_support.h"

namespace dbmend {
namespace {

namespace fs = std::filesystem;

class DbmendScreenTest : public vb::testing::QtHostTest {};

TEST_F(DbmendScreenTest, AVersion13FileIsChosenAndUpdatedOnScreen) {
  const fs::path dir = vb::testing::FreshTestFolder();
  fs::create_directories(dir / "home");
  setenv("HELMCAM_HOME", (dir / "home").c_str(), 1);
  const fs::path file = dir / "job" / "Data.mdb";
  fs::create_directories(file.parent_path());
  mrx6::testing::New_DataMdb(file);
  {
    db::Connection con;
    con.Open(file);
    testing::Back_To_Version(con, 13);
  }
  vb::ScriptedDialogHost dialogs;
  vb::ScopedDialogHost scripted(dialogs);
  Reset_All_State();
  Form1_Form& f = *Form1;
  f.Show();
  QCoreApplication::processEvents();
  QWidget* window = host_->WindowOf(f);
  vb::testing::Screenshot(window, "dbmend_start.png");

  dialogs.AnswerOpenFile(file.string());
  f.CB_DataDB.Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.L_Ver[0].Caption.get(), " Ver 13");
  EXPECT_EQ(vb::testing::Cut_Off(*host_, f), std::vector<std::string>{});
  vb::testing::Screenshot(window, "dbmend_version13.png");

  dialogs.Answer(vb::vbOK, "Ver 27 に更新しました。\n更新前のファイル: Data.mdb.v13.bak", "Dbmend");
  f.CB_DB_Up.Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.L_Ver[0].Caption.get(), " Ver 27");
  EXPECT_FALSE(f.CB_DB_Up.Visible.get());
  vb::testing::Screenshot(window, "dbmend_updated.png");
  // Widened, the reinforcement list and the service buttons come into view.
  f.Width = 17500;
  QCoreApplication::processEvents();
  vb::testing::Screenshot(window, "dbmend_widened.png");
  vb::Unload(f);
  Reset_All_State();
  unsetenv("HELMCAM_HOME");
}

// A version-3 development-settings database chosen beside it and brought to 22.
TEST_F(DbmendScreenTest, AVersion3DevelopmentSettingsFileIsChosenAndUpdatedOnScreen) {
  const fs::path dir = vb::testing::FreshTestFolder();
  fs::create_directories(dir / "home");
  setenv("HELMCAM_HOME", (dir / "home").c_str(), 1);
  const fs::path file = dir / "settings" / "展開Data.mdb";
  fs::create_directories(file.parent_path());
  mrx6::testing::New_TenkaiMdb(file);
  {
    db::Connection con;
    con.Open(file);
    testing::Tenkai_Back_To_Version(con, 3);
  }
  vb::ScriptedDialogHost dialogs;
  vb::ScopedDialogHost scripted(dialogs);
  Reset_All_State();
  Form1_Form& f = *Form1;
  f.Show();
  QCoreApplication::processEvents();
  QWidget* window = host_->WindowOf(f);

  dialogs.AnswerOpenFile(file.string());
  f.CB_TenkaiDB.Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.L_Ver[1].Caption.get(), " Ver 3");
  EXPECT_TRUE(f.CB_TenkaiDB_Up.Visible.get());
  EXPECT_EQ(vb::testing::Cut_Off(*host_, f), std::vector<std::string>{});
  vb::testing::Screenshot(window, "dbmend_tenkai_version3.png");

  dialogs.Answer(vb::vbOK, "Ver 22 に更新しました。\n更新前のファイル: 展開Data.mdb.v3.bak", "Dbmend");
  f.CB_TenkaiDB_Up.Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.L_Ver[1].Caption.get(), " Ver 22");
  EXPECT_FALSE(f.CB_TenkaiDB_Up.Visible.get());
  vb::testing::Screenshot(window, "dbmend_tenkai_updated.png");
  vb::Unload(f);
  Reset_All_State();
  {
    db::Connection con;
    con.Open(file);
    EXPECT_EQ(con.Scalar("SELECT Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号").AsInt32(), 22);
    EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM 丸ダクト設定").AsInt32(), 24);
  }
  unsetenv("HELMCAM_HOME");
}

// Every form Dbmend declares opened in turn on a fresh home: each at its own size, every control in view,
// none covering another, every caption whole. (Dbmend speaks Japanese only.)
TEST_F(DbmendScreenTest, EveryFormIsLaidOutWithItsCaptionsWhole) {
  const char* source = std::getenv("HELMCAM_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const fs::path dir = vb::testing::FreshTestFolder();
  fs::create_directories(dir / "home");
  setenv("HELMCAM_HOME", (dir / "home").c_str(), 1);
  vb::ScriptedDialogHost dialogs;
  vb::ScopedDialogHost scripted(dialogs);
  Reset_All_State();
  const std::set<std::string> declared = vb::testing::DeclaredForms(source, {"dbmend"});
  EXPECT_FALSE(declared.empty());
  // The reinforcement list and the service buttons lie right of the window's first inner area, shown
  // when the window is widened.
  const auto beyond_first_area = [](const std::string& form, const vb::Control& c) {
    static const std::set<std::string> service = {"List1", "Command1", "Command4", "Command5"};
    return form == "Form1" && service.count(c.Name) > 0;
  };
  vb::testing::OpenEveryForm(*host_, declared, {{}, beyond_first_area, {}});
  Reset_All_State();
  unsetenv("HELMCAM_HOME");
}

// Dbmend started from the desktop's menu on a home that cannot be set up (a file stands where its data
// folder goes): the reason, naming that path, comes in a box before the program ends, not on stderr alone.
TEST(DbmendStart, AHomeThatCannotBeSetUpIsToldInABox) {
  vb::testing::TestApp();
  const fs::path dir = vb::testing::FreshTestFolder();
  const fs::path home = dir / "home";
  fs::create_directories(home);
  std::ofstream(home / "Data") << "a file where the data folder goes";
  setenv("HELMCAM_HOME", home.c_str(), 1);
  QObject owner;
  std::string shown;
  vb::testing::WhenReady(&owner, [] { return vb::testing::VisibleMessageBox() != nullptr; }, [&shown] {
    QMessageBox* box = vb::testing::VisibleMessageBox();
    shown = box->text().toStdString();
    box->accept();
  });
  int argc = 1;
  char name[] = "dbmend";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(Run_On_Screen(argc, argv), 1);
  EXPECT_NE(shown.find((home / "Data" / "Main").string()), std::string::npos) << shown;
  unsetenv("HELMCAM_HOME");
}

}  // namespace
}  // namespace dbmend
