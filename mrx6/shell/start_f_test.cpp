// The start-up sequence, the single-instance rule and the main menu's buttons.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/common/data_schema.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/shipped_files.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/shell/bukken_form.h"
#include "mrx6/shell/dataapp_form.h"
#include "mrx6/shell/shell_test_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/forms/runtime.h"
#include "platform/process/launch.h"
#include "platform/text/cp932.h"

namespace mrx6 {
namespace {

using testing::ShellTest;
constexpr const char* kMsg7 = "データが選択されていません。データを選択してから再度クリックして下さい。";

TEST_F(ShellTest, StartUpOpensTheDatabasesAndShowsTheVersion) {
  // An empty Kaikou.txt chooses the second opening form; without 3DData.mdb the 3D button gives way to
  // the 仕様 frame.
  vb::WriteFileBytes(home / "Kaikou.txt", "");
  vb::MkDirs(home / "Data" / "Main");
  testing::New_DataMdb(home / "Data" / "Main" / "Data.mdb");
  Start();
  EXPECT_EQ(UI_Language, "日本語");
  EXPECT_EQ(PI, 16 * std::atan(1.0 / 5) - 4 * std::atan(1.0 / 239));
  EXPECT_TRUE(Data_Con.IsOpen());
  EXPECT_EQ(Data3D_Open, 0);
  EXPECT_FALSE(Input_F->CB_3D.Visible);
  EXPECT_FALSE(Input_F->Visible);
  EXPECT_FALSE(InputMF_F->Visible);
  EXPECT_EQ(Kaikou_Form, "Kaikou2_F");
  EXPECT_EQ(Start_F->L_DBName.Caption, "Main");
  EXPECT_EQ(Start_F->L_Date.Caption, "2024/09/30");
  EXPECT_EQ(Start_F->Label2.Caption, "Ver6.154");
  EXPECT_EQ(Start_F->L_BName.Caption, "");
  EXPECT_EQ(Bukken_ID, 0);
  EXPECT_EQ(Tomo_Men_Names[1], "共板　地");
  EXPECT_EQ(UchiTomo_Men_Names[3], "内共　右");
  EXPECT_EQ(SizeBox_Dims[0], Input_F->Size[0].Width);
  EXPECT_EQ(Nest_Folder, home.string());
}

TEST_F(ShellTest, ASecondCopyShowsMessage8AndOpensNothing) {
  vb::InstanceLock running;
  ASSERT_TRUE(running.Acquire(Instance_Lock_Path()));
  dialogs.Answer(vb::vbOK, "既に起動しています。", "MRX6");
  EXPECT_FALSE(Start_F->Form_Initialize());
  EXPECT_TRUE(vb::App.PrevInstance);
  EXPECT_FALSE(Data_Con.IsOpen());
  EXPECT_FALSE(vb::File_Exists(home / "Data" / "Main" / "Data.mdb"));
  EXPECT_FALSE(vb::Forms::IsLoaded("Input_F"));
  // Once the running copy ends, the program starts.
  running.Release();
  Start();
}

TEST_F(ShellTest, ButtonsThatNeedAJobShowMessage7AndOpenNothing) {
  Start_With_Shop_Data();
  vb::CommandButton* const buttons[] = {&Start_F->CB_KakuInput, &Start_F->CB_MFINput, &Start_F->CB_Blk_K_Input,
                                        &Start_F->Command1,     &Start_F->CB_ReSiyou, &Start_F->CB_Purazuma};
  for (vb::CommandButton* b : buttons) {
    SCOPED_TRACE(b->Name);
    dialogs.Answer(vb::vbOK, kMsg7, "選択エラー");
    b->UserClick();
  }
  EXPECT_FALSE(Input_F->Visible);
  EXPECT_FALSE(InputMF_F->Visible);
  EXPECT_FALSE(Input_Blk_K_F->Visible);
  EXPECT_FALSE(vb::Forms::IsLoaded("Set_Bukken_F"));
  EXPECT_EQ(Input_Form_Name, "");
}

TEST_F(ShellTest, TheJobListFollowsTheDisplaySetting) {
  Start_With_Shop_Data();
  struct Case {
    int16_t setting;
    const char* form;  // nullptr: no list
  };
  const Case cases[] = {{0, "DataApp_F"}, {10, "DataApp_F"}, {1, "Data_App_Ver2_F"}, {5, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    Hyouji_Koumoku = c.setting;
    Tanpin_Prefix = "K";
    if (c.form) dialogs.Answer(vb::vbOK, "物件データがありません", "物件選択エラー");  // no jobs yet
    Start_F->CB_LoadBukken.UserClick();
    EXPECT_EQ(Tanpin_Prefix, "");
    for (const char* name : {"DataApp_F", "Data_App_Ver2_F"})
      EXPECT_EQ(vb::Forms::IsLoaded(name), c.form && std::string(c.form) == name) << name;
    vb::Forms::Reset();
  }
}

TEST_F(ShellTest, TheSpecificationButtonOpensTheSettingsMenuAndDisablesTheMainMenu) {
  Start_With_Shop_Data();
  Start_F->CB_Set.UserClick();
  EXPECT_TRUE(vb::Forms::IsLoaded("Set_Start_F"));
  EXPECT_TRUE(vb::Forms::Get("Set_Start_F").Visible);
  EXPECT_FALSE(Start_F->Enabled);
}

TEST_F(ShellTest, ListsShowEveryJobWithBlanksAndTheVoucherList) {
  Start_With_Shop_Data();
  // Job 1: a site no row holds, no system row, no voucher; job 2: blank site (row 0, なし), system SOA,
  // voucher V-77.
  Exec("INSERT INTO Data_ﾒｲﾝ_設定 (物件名ID, 系統ID, 客先名ID, 仕様ID, 物件No, 階, 日付, 伝票番号) "
       "VALUES (99, 0, 0, 1, '-', '2', '2024-01-15', NULL), (0, 3, 0, 1, 'B-2', '1', '2024-02-01', 'V-77')");
  Exec("INSERT INTO Data_丸副_単体設定 (ﾃﾞｰﾀID) VALUES (1)");
  const std::string sp5(5, ' ');
  const std::string job1 = "-" + std::string(14, ' ') + "\t" + std::string(12 + 30, ' ') + "\t" + sp5 + "2" + sp5 +
                           "\t" + std::string(8, ' ') + "\t" + sp5 + "2024/01/15\t" + sp5 + "標準仕様";
  const std::string job2 = "B-2" + std::string(12, ' ') + "\t" + std::string(12, ' ') + "なし" + std::string(26, ' ') +
                           "\t" + sp5 + "1" + sp5 + "\tSOA" + sp5 + "\t" + sp5 + "2024/02/01\t" + sp5 + "標準仕様";
  const std::string count = "\t" + sp5 + "0";

  Hyouji_Koumoku = 1;
  Start_F->CB_LoadBukken.UserClick();
  ASSERT_EQ(Data_App_Ver2_F->List_Data.ListCount(), 2);
  EXPECT_EQ(Data_App_Ver2_F->List_Data.List(0), "V-77" + std::string(11, ' ') + "\t" + job2 + count);
  EXPECT_EQ(Data_App_Ver2_F->List_Data.List(1), "-" + std::string(14, ' ') + "\t" + job1 + count);
  Data_App_Ver2_F->CB_Exit.UserClick();

  // The 副資材 pattern lists the jobs with round or secondary items; its button switches the stored
  // setting for the next opening.
  Hyouji_Koumoku = 10;
  Start_F->CB_LoadBukken.UserClick();
  EXPECT_EQ(DataApp_F->CB_App_Pattern.Caption, "副資材");
  ASSERT_EQ(DataApp_F->List_Data.ListCount(), 1);
  EXPECT_EQ(DataApp_F->List_Data.List(0), job1);
  DataApp_F->CB_App_Pattern.UserClick();
  EXPECT_EQ(DataApp_F->CB_App_Pattern.Caption, "通常");
  EXPECT_EQ(Data_Con.Scalar("SELECT 表示項目追加 FROM MRX6設定").AsInt32(), 0);
  EXPECT_EQ(DataApp_F->List_Data.ListCount(), 1);  // the lines stay until the list opens again
  DataApp_F->CB_Exit.UserClick();
  Start_F->CB_LoadBukken.UserClick();
  EXPECT_EQ(DataApp_F->List_Data.ListCount(), 2);
}

TEST_F(ShellTest, MoreThan2000JobsAreWarnedOf) {
  Start_With_Shop_Data();
  {
    db::Transaction tr(Data_Con);
    for (int i = 0; i < 2000; ++i) Exec("INSERT INTO Data_ﾒｲﾝ_設定 (物件名ID, 仕様ID, 物件No) VALUES (1, 1, 'N')");
    tr.Commit();
  }
  Start_F->CB_LoadBukken.UserClick();  // 2000: no message
  EXPECT_EQ(DataApp_F->List_Data.ListCount(), 2000);
  DataApp_F->CB_Exit.UserClick();
  Exec("INSERT INTO Data_ﾒｲﾝ_設定 (物件名ID, 仕様ID, 物件No) VALUES (1, 1, 'N')");
  dialogs.Answer(vb::vbOK, std::nullopt, "物件件数注意");
  Start_F->CB_LoadBukken.UserClick();
  EXPECT_EQ(DataApp_F->List_Data.ListCount(), 2001);
}

TEST(StrCut_M, CutsAndPadsToCP932Bytes) {
  struct Case {
    const char* text;
    int32_t width;
    const char* cell;
  };
  const Case cases[] = {
      {"ABC", 5, "ABC  "},
      {"", 2, "  "},
      {"東京", 4, "東京"},
      {"ＡＢＣＤＥＦＧＨ", 15, "ＡＢＣＤＥＦＧ "},  // 16 bytes: the 8th character would be split
      {"ｱｲｳｴｵ", 3, "ｱｲｳ"},                  // half-width katakana: one byte each
      {"a東", 2, "a "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrCut_M(c.text, c.width), c.cell);
    EXPECT_EQ(vb::ByteLen(StrCut_M(c.text, c.width)), c.width);
  }
}

TEST_F(ShellTest, ClearingTheJobRereadsTheFoldersAndReopensTheDatabases) {
  // The data folder named in DataInf.txt is there at start-up and removed afterwards.
  const auto copy = home / "Data" / "Copy";
  vb::MkDirs(copy);
  vb::MkDirs(home / "TenkaiData" / "Main");
  testing::New_DataMdb(copy / "Data.mdb");
  vb::WriteFileBytes(home / "DataInf.txt", vb::ToCP932(vb::PadToBytes(copy.string(), 200) + std::string(200, ' ')));
  Start();
  EXPECT_EQ(Start_F->L_DBName.Caption, "Copy");
  Bukken_ID = 4;
  Start_F->L_BName.Caption = " 現場";
  Start_F->CB_Set.Enabled = false;

  std::filesystem::remove_all(copy);
  dialogs.Answer(vb::vbOK, copy.string() + "にData.mdbがありません。\r\r初期設定のデーターベースを開きます。",
                 "データーベースエラー");
  // The default folder has no Data.mdb either: on a machine that has opened a data folder before, a new
  // empty one is made only when the user says so.
  dialogs.Answer(vb::vbOK,
                 Default_Data_Folder() + "\rこのデータフォルダにData.mdbがありません。削除または移動された可能性があります。"
                                         "\r空のデータベースを新しく作りますか？（キャンセルすると終了します）",
                 "データベースエラー");
  Start_F->CB_CoadClear.UserClick();
  EXPECT_TRUE(Data_Con.IsOpen());
  EXPECT_EQ(Start_F->L_DBName.Caption, "Main");
  EXPECT_EQ(Bukken_ID, 0);
  EXPECT_EQ(Start_F->L_BName.Caption, "");
  EXPECT_TRUE(Start_F->CB_Set.Enabled);
}

TEST_F(ShellTest, TheTwoExitsCloseWhatTheyShould) {
  for (bool button : {true, false}) {
    SCOPED_TRACE(button ? "終了" : "window closed");
    Start();
    ASSERT_EQ(Data3D_Open, -1);
    if (button) {
      Start_F->CB_Exit.UserClick();
    } else {
      vb::Unload(Start_F);
    }
    EXPECT_TRUE(Program_Ended);
    EXPECT_FALSE(Data_Con.IsOpen());
    EXPECT_EQ(Data3D_Con.IsOpen(), !button);  // only 終了 closes 3DData.mdb
    Reset_Tested_State();
  }
}

TEST_F(ShellTest, HandOverButtonsUseTheHomeFolderAndReportAProgramThatWillNotStart) {
  Start();
  // VA-ZIV起動 before any hand-over: the development files deleted are those of the home folder.
  Nest_Folder.clear();
  std::string cleared_in;
  // The development files are cleared by the hand-over, above this library: seen, and called through.
  Menu_Hooks.NestData_Clear = [&cleared_in, real = Menu_Hooks.NestData_Clear] {
    cleared_in = Nest_Folder;
    real();
  };
  // The maker's CAD is neither beside the program nor on PATH: the message names where it belongs.
  dialogs.Answer(vb::vbOK, std::nullopt, "起動エラー");
  Start_F->CB_TWCAD.UserClick();
  EXPECT_EQ(cleared_in, home.string());
  ASSERT_EQ(dialogs.Transcript().size(), 1u);
  EXPECT_NE(dialogs.Transcript()[0].prompt.find((Program_Folder() / "TW_CAD" / "TW_CAD").string()), std::string::npos);

  // VA-ZIV NEST転送 without developed items.
  dialogs.Answer(vb::vbOK, "展開データがありません", "MRX6");
  Start_F->CB_Test.UserClick();
  EXPECT_EQ(Nest_Target, "CAD");

  // VA-ZIV NEST転送 starts Ruza only on a rewritten coordinate file: not after a refusal or a failure. The
  // rewrite is the development's, above this library, so the three outcomes are given here.
  vb::WriteFileBytes(home / "座標.dat", "");
  Menu_Hooks.Zahyou_Rewrite_Nest = [] { return false; };
  Start_F->CB_Test.UserClick();
  Menu_Hooks.Zahyou_Rewrite_Nest = []() -> bool { throw vb::FileError("Cannot replace the coordinate file", "座標.dat"); };
  dialogs.Answer(vb::vbOK, std::nullopt, "MRX6");
  Start_F->CB_Test.UserClick();
  Menu_Hooks.Zahyou_Rewrite_Nest = [] { return true; };
  dialogs.Answer(vb::vbOK, std::nullopt, "起動エラー");  // rewritten: Ruza is started (and is not there)
  Start_F->CB_Test.UserClick();
  ASSERT_EQ(dialogs.Transcript().size(), 4u);
  EXPECT_NE(dialogs.Transcript()[2].prompt.find("座標データを変換できませんでした。"), std::string::npos);
  EXPECT_EQ(dialogs.Transcript()[3].prompt.rfind("ruza を起動できません。", 0), 0u);

  // DXF NEST empties NestPath.dat before it starts Ruza.
  vb::WriteFileBytes(home / "NestPath.dat", "old");
  dialogs.Answer(vb::vbOK, std::nullopt, "起動エラー");  // no Ruza in the test's folders
  Start_F->CB_DXF.UserClick();
  EXPECT_EQ(vb::ReadFileBytes(home / "NestPath.dat"), "");
}

}  // namespace
}  // namespace mrx6
