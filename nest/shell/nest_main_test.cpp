#include "nest/shell/nest_main.h"

#include <gtest/gtest.h>

#include <fstream>

#include "nest/shell/layout_file.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/name_tables.h"
#include "nest/shell/ruza_database.h"
#include "nest/shell/shell_state_reset.h"
#include "platform/dialogs/dialog_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/ini_file.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"
#include "platform/forms/forms.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

class NestMainTest : public vb::DialogTest {
 protected:
  void SetUp() override {
    vb::DialogTest::SetUp();
    Reset_Nest_Shell_State();
    home_ = vb::testing::FreshTestFolder() / "home";
    fs::create_directories(home_ / "Ruza");
    setenv("HELMCAM_HOME", home_.c_str(), 1);
  }
  void TearDown() override {
    vb::Forms::Reset();
    Reset_Nest_Shell_State();
    vb::DialogTest::TearDown();
  }
  fs::path Ruza(const char* name) const { return home_ / "Ruza" / name; }
  // The log's captions, oldest first.
  static std::vector<std::string> LogCaptions() {
    std::vector<std::string> captions;
    for (auto it = MessageLog.rbegin(); it != MessageLog.rend(); ++it) captions.push_back(it->Caption);
    return captions;
  }
  fs::path home_;
};

// Start-up in its order on a home folder with a language file and nothing else of Ruza's: the language
// file is read (its caption and its word for the second material apply), the default layout is written,
// read (so it is reported as loaded) and restored, defaults ask the settings question (OK marks the first start), Ruza.mdb is made. The idle
// step reads NestPath.dat (here naming no folder), shows the first-start dialogs, adds the later Ruza.mdb
// columns, clears LastSystemError and logs the parameters; with the error flag set nothing is written at
// exit.
TEST_F(NestMainTest, StartUpRunsItsStepsInOrder) {
  vb::WriteTextFile(Ruza("Ruza.lng"), "[frmNestMain]\r\nCaption=Ruza 1\r\n[Message]\r\n0019=Stainless\r\n",
                    vb::TextEncoding::CP932);
  std::vector<std::string> calls;
  Ruza_Seams.Read_Hand_Over = [&calls](const fs::path&, const std::string& text) {
    calls.push_back("hand-over [" + text + "]");
    return 0;
  };
  Ruza_Seams.Show_First_Start_Dialogs = [&calls] { calls.push_back("first-start dialogs"); };
  Ruza_Seams.Write_DXF_Header = [&calls](const fs::path&) { calls.push_back("dxf header"); };
  std::ofstream(home_ / "NestPath.dat").close();  // empty
  Ruza_Params = {"/CSV", "x"};
  dialogs.Answer(vb::vbOK, "設定が初期化されました。設定しますか？", "確認");

  TfrmNestMain& main = *frmNestMain;
  const std::string lng = Ruza("Ruza.lng").string();
  const std::string ini = Ruza("Ruza.ini").string();
  EXPECT_EQ(LogCaptions(), (std::vector<std::string>{"ファイルを読み込みました。(File load )( " + lng + " )",
                                                    "ファイルを読み込みました。(File load )( " + ini + " )",
                                                    "設定が初期化されました。設定しますか？ -> Ok"}));
  EXPECT_EQ(main.Caption.get(), "Ruza 1");
  EXPECT_EQ(MaterialNames[2], "Stainless");
  EXPECT_EQ(MaterialNameList, (std::vector<std::string>{"亜鉛", "Stainless", "ガルバ", "塩ビ", "ボンデ", "鋼板",
                                                        "スーパーダイマ"}));
  EXPECT_EQ(ThicknessCodeList.size(), 8u);
  // The printer choice list, missing on a first start, is built from the system's printers and written.
  EXPECT_TRUE(fs::exists(Ruza("PrinterName.txt")));
  // The default layout, written and restored: the message pane 61 pixels high at the window's bottom.
  ASSERT_TRUE(fs::exists(ini));
  EXPECT_EQ(main.Left.get(), 133 * 15);
  EXPECT_EQ(main.Panel_Bottom.Height.get(), 61 * 15);
  EXPECT_EQ(main.Panel_Bottom.Top.get(), 809 * 15);
  EXPECT_EQ(main.Dock.UndockHeight, 784);
  ASSERT_NE(MainSetting, nullptr);
  EXPECT_TRUE(MainSetting->Record().Flag(main_offset::SetupRequest));
  EXPECT_EQ(CurrentMachineSetting, &MainSetting->GetMachine(1));
  ASSERT_NE(NestDataBase, nullptr);
  EXPECT_TRUE(NestDataBase->TableExists("M_Condition"));
  EXPECT_TRUE(CSVMode);
  EXPECT_TRUE(KeepLanguageFile);
  EXPECT_FALSE(main.TabSheet_Debug.Visible);
  EXPECT_FALSE(main.PageControl_Message[2].Visible);
  EXPECT_EQ(main.ListView_Log.Columns()[0].Text, "ログ");

  LastSystemError = 7;  // forgotten at the idle step
  main.StartupIdle();
  EXPECT_EQ(calls, (std::vector<std::string>{"hand-over []", "first-start dialogs", "dxf header"}));
  EXPECT_FALSE(MainSetting->Record().Flag(main_offset::SetupRequest));
  EXPECT_EQ(LastSystemError, 0);
  EXPECT_EQ(HandOverFolder, "");
  DataSet* nc = NestDataBase->OpenTable("D_NCData");
  ASSERT_NE(nc, nullptr);
  for (const char* column : {"PartsKukeiArea", "NCDataSortNo", "切断長"}) EXPECT_TRUE(nc->HasField(column)) << column;
  nc->Close();
  ASSERT_GE(main.ListView_Log.ItemCount(), 2);
  EXPECT_EQ(main.ListView_Log.Item(0).Text, "Boot Command: ( x )");  // newest on top
  EXPECT_EQ(main.ListView_Log.Item(1).Text, "Boot Command: ( /CSV )");
  EXPECT_EQ(main.Panel_Statas_展開フォルダー名.Caption, "");

  const std::string layout_before = vb::ReadFileBytes(ini);
  const std::string language_before = vb::ReadFileBytes(lng);
  LastSystemError = 3;
  vb::Unload(main);
  EXPECT_FALSE(fs::exists(Ruza("MainSetting.ini")));
  EXPECT_EQ(vb::ReadFileBytes(ini), layout_before);
  EXPECT_EQ(vb::ReadFileBytes(lng), language_before);
  EXPECT_EQ(NestDataBase, nullptr);
  EXPECT_EQ(MainSetting, nullptr);
}

// Cancel keeps the defaults without the first-start dialogs; a clean close writes the layout, the
// language file with the main window's texts and the words, and every settings file at its record size.
TEST_F(NestMainTest, CancelledSettingsQuestionAndACleanClose) {
  int dialogs_shown = 0;
  Ruza_Seams.Show_First_Start_Dialogs = [&dialogs_shown] { ++dialogs_shown; };
  dialogs.Answer(vb::vbCancel, "設定が初期化されました。設定しますか？", "確認");
  TfrmNestMain& main = *frmNestMain;
  EXPECT_FALSE(MainSetting->Record().Flag(main_offset::SetupRequest));
  main.StartupIdle();
  EXPECT_EQ(dialogs_shown, 0);
  main.Left = 200 * 15;
  vb::Unload(main);

  EXPECT_EQ(vb::ReadFileBytes(Ruza("MainSetting.ini")).size(), 4368u);
  for (int m = 1; m <= 9; ++m) {
    EXPECT_EQ(vb::ReadFileBytes(Ruza(("MachinSetting0" + std::to_string(m) + ".ini").c_str())).size(), 5712u) << m;
  }
  EXPECT_FALSE(fs::exists(Ruza("MachinSetting00.ini")));
  EXPECT_EQ(vb::ReadFileBytes(Ruza("LaserSetting.dat")).size(), 4610u);
  const vb::IniFile layout = vb::IniFile::Load(Ruza("Ruza.ini"), vb::TextEncoding::CP932);
  EXPECT_EQ(layout.Get("frmNestMain", "Left"), "200");
  EXPECT_EQ(layout.Get("frmNestMain", "Panel_BottomHieght"), "61");
  EXPECT_EQ(layout.Get("frmDuctPartsList", "ListViewListColumn1"), "80");  // the default's other sections stay
  const vb::IniFile language = vb::IniFile::Load(Ruza("Ruza.lng"), vb::TextEncoding::CP932);
  EXPECT_EQ(language.Sections(), (std::vector<std::string>{"frmNestMain", "Message"}));
  EXPECT_EQ(language.Get("frmNestMain", "Caption"), "Ruza");
  EXPECT_EQ(language.Get("Message", "158"), "設定が初期化されました。");
  EXPECT_FALSE(language.HasKey("frmNestMain", "ListView_Log"));
}

// No language file yet: where no Ruza closed before (no settings file either) that is how a home starts,
// also after runs that were killed, and the log tells of nothing missing; where one closed, the lost file
// is a warning.
TEST_F(NestMainTest, AMissingLanguageFileIsWarnedOfOnlyWhereRuzaClosedBefore) {
  for (const bool ran_before : {false, true}) {
    SCOPED_TRACE(ran_before);
    vb::Forms::Reset();
    Reset_Nest_Shell_State();
    fs::remove_all(home_ / "Ruza");
    fs::create_directories(home_ / "Ruza");
    dialogs.Answer(vb::vbCancel, "設定が初期化されました。設定しますか？", "確認");
    if (ran_before) {
      // A run that closed here, then its language file lost.
      TfrmNestMain& first = *frmNestMain;
      first.StartupIdle();
      vb::Unload(first);
      fs::remove(Ruza("Ruza.lng"));
      vb::Forms::Reset();
      Reset_Nest_Shell_State();
    }
    TfrmNestMain& main = *frmNestMain;
    const std::vector<std::string> log = LogCaptions();
    ASSERT_FALSE(log.empty());
    const std::string missing = "ファイルが見つかりませんでした。( " + Ruza("Ruza.lng").string() + " )";
    EXPECT_EQ(log.front() == missing, ran_before);
    EXPECT_EQ(log[ran_before ? 1 : 0], "ファイルを読み込みました。(File load )( " + Ruza("Ruza.ini").string() + " )");
    // Either way the file is written at the close.
    main.StartupIdle();
    vb::Unload(main);
    EXPECT_TRUE(fs::exists(Ruza("Ruza.lng")));
  }
}

// A later start asks this one to close while the first-start dialogs stand open: the window closes with
// its settings written, and the start-up stops there.
TEST_F(NestMainTest, ClosedWhileTheFirstStartDialogsStandOpen) {
  Ruza_Seams.Show_First_Start_Dialogs = [] { vb::Unload(*frmNestMain); };
  dialogs.Answer(vb::vbOK, "設定が初期化されました。設定しますか？", "確認");
  TfrmNestMain& main = *frmNestMain;
  main.StartupIdle();
  EXPECT_TRUE(main.Destroyed());
  EXPECT_EQ(MainSetting, nullptr);
  EXPECT_TRUE(fs::exists(Ruza("MainSetting.ini")));
}

// A later start reads back what the first one wrote: no question, the same layout.
TEST_F(NestMainTest, ASecondStartReadsTheFilesBack) {
  dialogs.Answer(vb::vbOK, "設定が初期化されました。設定しますか？", "確認");
  {
    TfrmNestMain& first = *frmNestMain;
    first.StartupIdle();
    MainSetting->Record().SetU16(main_offset::NestingSheetCount, 23);
    first.Panel_Bottom.Height = 100 * 15;
    vb::Unload(first);
  }
  vb::Forms::Reset();
  Reset_Nest_Shell_State();
  TfrmNestMain& second = *frmNestMain;
  const std::vector<std::string> log = LogCaptions();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "ファイルを読み込みました。(File load )( " + Ruza("Ruza.lng").string() + " )");
  EXPECT_EQ(log[1], "ファイルを読み込みました。(File load )( " + Ruza("Ruza.ini").string() + " )");
  EXPECT_EQ(MainSetting->Record().U16(main_offset::NestingSheetCount), 23);
  EXPECT_EQ(second.Panel_Bottom.Height.get(), 100 * 15);
  EXPECT_EQ(second.Panel_Bottom.Top.get(), 770 * 15);  // still at the bottom of the 870-pixel inner area
}

}  // namespace
}  // namespace nest
