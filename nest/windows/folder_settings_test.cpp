// Every folder setting of Ruza, set as a user sets it on its form, with names of any length and bytes: a
// name that fits its field is stored as it was typed; one too long for the field or for the file system,
// or with bytes that are no text, is refused with a message in the user's language and the setting keeps
// its value, where before the name was cut short or its bytes changed and stored without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "nest/data/database.h"
#include "nest/shell/folder_settings.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/machine_setting_form.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/report_file_form.h"
#include "nest/shell/ruza_database.h"
#include "nest/shell/ui_words.h"
#include "nest/windows/csv_export_window.h"
#include "nest/windows/stock_parts_window.h"
#include "nest/windows/windows_test_fixture.h"

namespace nest {
namespace {

class FolderSettingsTest : public testing::WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    LaserSetting = std::make_unique<T_LaserSettingClass>();
    InitDataSetPool();
    ASSERT_EQ(OpenNestDataBase(NestFolder / "Ruza.mdb"), 0);
  }
  void TearDown() override {
    NestDataBase.reset();
    FreeDataSetPool();
    ::setenv("HELMCAM_LANG", "ja", 1);
    WindowsTest::TearDown();
  }
  static RecordImage& RecordOf(const FolderSetting& s) {
    return s.machine ? MainSetting->GetCurrentMachine().Record() : MainSetting->Record();
  }
  static std::string Stored(const FolderSetting& s) { return RecordOf(s).Text(s.offset, kTextUnits); }
};

// How a user gives each setting its folder: typed into its box and the form closed or confirmed, or
// chosen in the folder dialog its box's button opens; `told` queues the OK to the refusal's box.
using Set_As_User = std::function<void(vb::ScriptedDialogHost&, const std::string&, const std::function<void()>& told)>;
const std::map<std::string, Set_As_User>& Forms() {
  static const std::map<std::string, Set_As_User> forms = {
      {"NCDataFolderName",
       [](auto&, const std::string& text, const auto& told) {
         told();
         frm機械設定->FormShow();
         frm機械設定->Show(vb::vbModal);
         frm機械設定->ButtonedEdit_NCDataFolderName.Text = text;
         frm機械設定->Button_OK.UserClick();
       }},
      {"AWSCSVSaveFolderName",
       [](auto&, const std::string& text, const auto& told) {
         told();
         frm機械設定->FormShow();
         frm機械設定->Show(vb::vbModal);
         frm機械設定->ButtonedEdit_AWSCSVSaveFolderName.Text = text;
         frm機械設定->Button_OK.UserClick();
       }},
      {"CSVSaveFolderName",
       [](auto&, const std::string& text, const auto& told) {
         told();
         frmCSV出力->Show(vb::vbModal);
         frmCSV出力->ButtonedEdit_CSVSaveFolderName.Text = text;
         vb::Unload(frmCSV出力);
       }},
      {"OtherNestFolderName",
       [](auto&, const std::string& text, const auto& told) {
         told();
         frmCSV出力->Show(vb::vbModal);
         frmCSV出力->ButtonedEdit_OtherNestFolderName.Text = text;
         vb::Unload(frmCSV出力);
       }},
      {"ReportFolderName",
       [](auto&, const std::string& text, const auto& told) {
         told();
         frm報告ファイル->Show(vb::vbModal);
         frm報告ファイル->ButtonedEdit_報告ファイル保存フォルダー.Text = text;
         frm報告ファイル->Button_閉じる.UserClick();
       }},
      {"StockDataFolderName",
       [](auto& dialogs, const std::string& text, const auto& told) {
         frmストック部品->FormShow();
         dialogs.AnswerFolder(text);
         told();
         frmストック部品->ButtonedEdit_ストック部品保存フォルダー.UserClickButton();
         vb::Unload(frmストック部品);
       }},
  };
  return forms;
}

TEST_F(FolderSettingsTest, EveryFolderSettingStoresANameThatFitsAndRefusesAnyOtherInTheUsersLanguage) {
  const std::string fits = "/" + std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + std::string(52, 'c');
  ASSERT_EQ(fits.size(), 255u);  // the field's 256 units less its end
  struct Case {
    const char* what;
    std::string text;
    bool stored;
  };
  std::string kana;  // 85 characters of 3 bytes: 86 units, and 255 bytes in one name
  for (int i = 0; i < 85; ++i) kana += "フ";
  const Case cases[] = {
      {"255 characters", fits, true},
      {"85 kana in one name of 255 bytes", "/" + kana, true},
      {"256 characters", fits + "d", false},
      {"one name of 300 bytes", "/" + kana + "フフフフフ", false},
      {"4,000 bytes", "/" + std::string(4000, 'e'), false},
      {"bytes that are no UTF-8", "/data/\xff\xfe", false},
      {"a control character", std::string("/data/a\0b", 9), false},
  };
  for (const bool english : {false, true}) {
    CloseLanguageFile(true, false);
    ::setenv("HELMCAM_LANG", english ? "en" : "ja", 1);
    OpenSuiteLanguageFile(NestFolder);
    const std::string too_long = english ? "The folder name is too long." : "フォルダー名が長すぎます。";
    const std::string bad_bytes = english ? "The folder name holds bytes or characters that cannot be used"
                                          : "フォルダー名にフォルダー名として使えない文字やバイトがあります。";
    for (const FolderSetting& setting : kFolderSettings) {
      SCOPED_TRACE(std::string(setting.name) + (english ? " in English" : " in Japanese"));
      const auto form = Forms().find(setting.name);
      if (std::string(setting.name) == "DXFFolderName") continue;  // no form sets it: Ruza's own DXF folder
      ASSERT_NE(form, Forms().end()) << "a folder setting no form of the test reaches";
      for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = Stored(setting);
        const auto boxes = [this] {
          return std::count_if(dialogs.Transcript().begin(), dialogs.Transcript().end(),
                               [](const auto& d) { return d.kind == vb::ScriptedDialogHost::Kind::Message; });
        };
        const auto shown = boxes();
        form->second(dialogs, c.text, [&] {
          if (!c.stored) dialogs.Answer(vb::vbOK);
        });
        if (c.stored) {
          EXPECT_EQ(Stored(setting), c.text);
          EXPECT_EQ(boxes(), shown);
          continue;
        }
        EXPECT_EQ(Stored(setting), before);
        ASSERT_EQ(boxes(), shown + 1);
        const std::string& told = dialogs.Transcript().back().prompt;
        const bool bytes = c.text.find('\xff') != std::string::npos || c.text.find('\0') != std::string::npos;
        EXPECT_NE(told.find(bytes ? bad_bytes : too_long), std::string::npos) << told;
      }
    }
  }
}

}  // namespace
}  // namespace nest
