/*
 * Works the global settings dialog through simulated clicks and checks what reaches the main
 * settings record, down to single bytes. The fixture builds new settings objects before each test,
 * and message box answers are queued before the step that asks for them. Together the tests pin
 * down when a change takes hold: OK stores the controls, a reset to the initial values stays even
 * after Cancel, and the language reset acts only once its question is answered with OK.
 */
#include "nest/shell/global_setting_form.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/shell_test_fixture.h"
#include "nest/shell/ui_words.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

class GlobalSettingFormTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    LaserSetting = std::make_unique<T_LaserSettingClass>();
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->LoadFromFile();
  }
  // FormShow is called by hand before Show, and the tests go on to work the controls after the
  // modal Show has returned.
  Tfrm全体設定& Open() {
    frm全体設定->FormShow();
    frm全体設定->Show(vb::vbModal);
    return *frm全体設定;
  }
};

TEST_F(GlobalSettingFormTest, OkStoresTheControlsIntoTheRecordAndCancelNothing) {
  // This has to be a copy: the record changes in place, and it is compared with this state twice,
  // after Cancel and after OK.
  const std::string before = MainSetting->Record().Bytes();
  Tfrm全体設定& f = Open();
  EXPECT_EQ(f.Edit_ネスティングシートを開く数.Text.get(), "15");
  f.CheckListBox_Check.UserToggleCheck(1);  // 自動ネスティング時に確認する。
  f.CheckListBox_Check.UserToggleCheck(5);  // 終了時に確認する。
  f.Action_ネスティング_自動.UserClick();
  f.UpDown_ネスティングシートを開く数.Position = 20;
  EXPECT_EQ(f.Edit_ネスティングシートを開く数.Text.get(), "20");
  f.Action_シート_シート.UserClick();
  f.RadioButton_部材幅.UserClick();
  f.Button_Cansel.UserClick();
  EXPECT_EQ(MainSetting->Record().Bytes(), before);
  EXPECT_EQ(MessageLog.front().Caption, "全体設定 -> キャンセル");

  Tfrm全体設定& g = Open();
  EXPECT_FALSE(g.CheckListBox_Check.Checked(1));  // every showing reloads from the record
  g.Action_全体_確認.UserClick();
  g.CheckListBox_Check.UserToggleCheck(1);
  g.CheckListBox_Check.UserToggleCheck(5);
  g.Action_ネスティング_自動.UserClick();
  for (int i = 0; i < 5; ++i) g.UpDown_ネスティングシートを開く数.UserClickArrow(true);
  g.Action_シート_シート.UserClick();
  g.RadioButton_部材幅.UserClick();
  g.CheckBox_シートをダブルクリックした時に表示倍率を調整する.UserClick();
  g.Button_OK.UserClick();
  const std::string& after = MainSetting->Record().Bytes();
  // The sheet count is a 16-bit value, but 15 and 20 differ only in the low byte, so it adds a
  // single offset to the set.
  std::set<std::size_t> changed;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (after[i] != before[i]) changed.insert(i);
  }
  // 4241 and 4245 (confirmations 1 and 5), the count 15 -> 20 at 2574, 部材幅 on and 板幅 off (4253, 4254),
  // the zoom flag at 4267.
  EXPECT_EQ(changed, (std::set<std::size_t>{2574, 4241, 4245, 4253, 4254, 4267}));
  EXPECT_EQ(MessageLog.front().Caption, "全体設定 -> OK");
}

TEST_F(GlobalSettingFormTest, InitialValuesChangeTheRecordAtOnceAndCancelDoesNotUndoThem) {
  MainSetting->Record().SetU16(main_offset::NestingSheetCount, 4);
  MainSetting->Record().SetFlag(main_offset::ConfirmTable, false);
  MainSetting->SelectMachine(3);
  Tfrm全体設定& f = Open();
  EXPECT_EQ(f.Edit_ネスティングシートを開く数.Text.get(), "4");
  dialogs.Answer(vb::vbOK, "全体設定を初期化しますか？");
  dialogs.Answer(vb::vbOK, "全体設定が初期化されました。");
  f.Button_Initialize.UserClick();
  EXPECT_EQ(f.Edit_ネスティングシートを開く数.Text.get(), "15");
  for (int16_t i = 0; i < kConfirmActionCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.CheckListBox_Check.Checked(i), i != 1 && i != 6 && i != 7);
  }
  f.Button_Cansel.UserClick();
  // Comparing the whole record also catches a setting that the reset leaves out and the controls
  // checked above do not show.
  T_MainSettingClass defaults;
  defaults.SetDefault();
  EXPECT_EQ(MainSetting->Record().Bytes(), defaults.Record().Bytes());
}

TEST_F(GlobalSettingFormTest, TheLanguageResetDeletesTheFileAndKeepsItFromBeingWrittenAtExit) {
  const fs::path lng = NestFolder / "Ruza.lng";
  vb::WriteTextFile(lng, "[Message]\r\n0080=全体設定\r\n", vb::TextEncoding::CP932);
  OpenLanguageFile(lng);
  // Starts as true so that the refusal can be seen to leave it alone and the accepted reset to
  // clear it.
  WriteLanguageFileOnExit = true;
  dialogs.Answer(vb::vbCancel, "言語設定を初期化しますか？");
  frm全体設定->Action_初期化Execute();
  EXPECT_TRUE(fs::exists(lng));
  EXPECT_TRUE(WriteLanguageFileOnExit);

  dialogs.Answer(vb::vbOK, "言語設定を初期化しますか？");
  dialogs.Answer(vb::vbOK, "言語設定が初期化されました。");
  frm全体設定->Action_初期化Execute();
  EXPECT_FALSE(fs::exists(lng));
  EXPECT_FALSE(WriteLanguageFileOnExit);
}

TEST_F(GlobalSettingFormTest, TheDialogRefusesASizeBelow778By701) { testing::ExpectSettingsDialogSizeRule(Open()); }

}  // namespace
}  // namespace nest
