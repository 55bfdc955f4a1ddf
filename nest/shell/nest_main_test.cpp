#include "nest/shell/nest_main.h"

#include <gtest/gtest.h>

#include <fstream>

#include "nest/shell/shell_state_reset.h"
#include "platform/dialogs/dialog_fixture.h"
#include "platform/files/test_folder.h"
#include "platform/forms/forms.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

class NestMainTest : public vb::DialogTest {
 protected:
  void SetUp() override {
    vb::DialogTest::SetUp();
    Reset_All_State();
    home_ = vb::testing::FreshTestFolder() / "home";
    fs::create_directories(home_);
    setenv("HELMCAM_HOME", home_.c_str(), 1);
  }
  void TearDown() override {
    vb::Forms::Reset();
    Reset_All_State();
    vb::DialogTest::TearDown();
  }
  fs::path home_;
};

// Windows paths of the original land inside the home folder; paths of this system stay.
TEST_F(NestMainTest, WindowsPathsMapIntoTheHomeFolder) {
  struct Case {
    const char* text;
    fs::path expected;
  };
  const fs::path h = home_;
  const Case cases[] = {
      {"C:\\MRX\\Data", h / "MRX" / "Data"},
      {"C:\\NestWork\\", h / "NestWork"},
      {"c:\\program files\\BRENMORE\\MRX6\\", h},
      {"C:\\Program Files\\BRENMORE\\MRX6\\NESTData\\2\\", h / "NESTData" / "2"},
      {"C:\\Program Files\\BRENMORE\\MRX60", h / "Program Files" / "BRENMORE" / "MRX60"},
      {"NESTData\\1", h / "NESTData" / "1"},
      {"D:\\..\\..\\etc", h / "etc"},  // never out of the home folder
      {"/srv/jobs/3/", "/srv/jobs/3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Home_Path(c.text), c.expected);
  }
}

// Start-up calls the other modules in its order; the question after default settings decides the
// first-start mark; the idle step reads NestPath.dat (here naming no folder), clears LastSystemError
// and logs the parameters; with the error flag set nothing is written at exit.
TEST_F(NestMainTest, StartUpRunsItsStepsInOrder) {
  std::vector<std::string> calls;
  auto note = [&calls](std::string what) { return [&calls, what](auto&&...) { calls.push_back(what); }; };
  Ruza_Seams.Open_Language_File = [&calls](const fs::path&) { calls.push_back("language"); return true; };
  Ruza_Seams.Write_Default_Layout_File = [&calls](const fs::path& f) {
    calls.push_back("layout default");
    std::ofstream(f) << "[frmNestMain]\r\n";
  };
  Ruza_Seams.Open_Layout_File = [&calls](const fs::path&) { calls.push_back("layout"); return true; };
  Ruza_Seams.Load_Settings = [&calls] { calls.push_back("settings"); return true; };
  Ruza_Seams.Set_First_Start = note("first start");
  Ruza_Seams.Take_Current_Machine = note("machine");
  Ruza_Seams.Write_Default_Database = note("database default");
  Ruza_Seams.Open_Database = [&calls](const fs::path&) { calls.push_back("database"); return false; };
  Ruza_Seams.Rebuild_Database = note("rebuild");
  Ruza_Seams.Load_Yadome = note("yadome");
  Ruza_Seams.Translate_Form = note("translate");
  Ruza_Seams.Load_Word_Table = note("words");
  Ruza_Seams.Load_Layout = note("restore layout");
  Ruza_Seams.Load_Name_Table_Words = note("name words");
  Ruza_Seams.Fill_Name_Lists = note("name lists");
  Ruza_Seams.Read_Hand_Over = [&calls](const fs::path&, const std::string& text) {
    calls.push_back("hand-over [" + text + "]");
    return 0;
  };
  Ruza_Seams.Show_First_Start_Dialogs = note("first-start dialogs");
  Ruza_Seams.Add_NC_Data_Columns = note("columns");
  Ruza_Seams.Write_DXF_Header = note("dxf header");
  Ruza_Seams.Save_Settings = note("save settings");
  Ruza_Seams.Free_Layout_File = note("write layout");
  Ruza_Seams.Close_Language_File = note("write language");
  std::ofstream(home_ / "NestPath.dat");  // empty
  Ruza_Params = {"/CSV", "x"};
  dialogs.Answer(vb::vbOK, "設定が初期化されました。設定しますか？", "確認");

  TfrmNestMain& main = *frmNestMain;
  EXPECT_EQ(calls, (std::vector<std::string>{"language", "layout default", "layout", "settings", "first start", "machine",
                                            "database default", "database", "rebuild", "yadome", "translate", "words",
                                            "restore layout", "name words", "name lists"}));
  EXPECT_TRUE(CSVMode);
  EXPECT_TRUE(KeepLanguageFile);
  EXPECT_FALSE(main.TabSheet_Debug.Visible);
  EXPECT_FALSE(main.PageControl_Message[2].Visible);
  EXPECT_EQ(main.ListView_Log.Columns()[0].Text, "ログ");
  calls.clear();
  LastSystemError = 7;  // forgotten at the idle step
  main.StartupIdle();
  EXPECT_EQ(calls, (std::vector<std::string>{"hand-over []", "first-start dialogs", "columns", "dxf header"}));
  EXPECT_EQ(LastSystemError, 0);
  EXPECT_EQ(HandOverFolder, "");
  ASSERT_GE(main.ListView_Log.ItemCount(), 2);
  EXPECT_EQ(main.ListView_Log.Item(0).Text, "Boot Command: ( x )");  // newest on top
  EXPECT_EQ(main.ListView_Log.Item(1).Text, "Boot Command: ( /CSV )");
  EXPECT_EQ(main.Panel_Statas_展開フォルダー名.Caption, "");

  calls.clear();
  LastSystemError = 3;
  vb::Unload(main);
  EXPECT_TRUE(calls.empty()) << calls.front();
}

// Cancel keeps the defaults without the first-start dialogs; a clean close writes layout, language and
// settings in that order.
TEST_F(NestMainTest, CancelledSettingsQuestionAndACleanClose) {
  std::vector<std::string> calls;
  Ruza_Seams.Load_Settings = [] { return true; };
  Ruza_Seams.Set_First_Start = [&calls] { calls.push_back("first start"); };
  Ruza_Seams.Free_Layout_File = [&calls] { calls.push_back("write layout"); };
  Ruza_Seams.Close_Language_File = [&calls](bool write) { calls.push_back(write ? "write language" : "close language"); };
  Ruza_Seams.Save_Settings = [&calls] { calls.push_back("save settings"); };
  dialogs.Answer(vb::vbCancel, "設定が初期化されました。設定しますか？", "確認");
  TfrmNestMain& main = *frmNestMain;
  main.StartupIdle();
  EXPECT_TRUE(calls.empty());
  vb::Unload(main);
  EXPECT_EQ(calls, (std::vector<std::string>{"write layout", "write language", "save settings"}));
}

}  // namespace
}  // namespace nest
