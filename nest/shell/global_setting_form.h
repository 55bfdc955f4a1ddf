// The global settings dialog: the settings that do not depend on the machine (the confirmation
// questions, the sheets opened for nesting, the yield, closing a sheet, parts that do not fit, the zoom
// on double-click). It works on the main settings record itself: 初期値 changes the record at once, OK
// stores the controls, Cancel stores nothing. It also holds the language reset.
#pragma once
#include <array>
#include <cstdint>

#include "platform/forms/forms.h"

namespace nest {

class Tfrm全体設定 : public vb::Form {
 public:
  vb::Frame CategoryPanel_全体{this, "CategoryPanel_全体"};
  vb::CommandButton Action_全体_確認{CategoryPanel_全体, "Action_全体_確認"};
  vb::CommandButton Action_初期化{CategoryPanel_全体, "Action_初期化"};
  vb::Frame CategoryPanel_シート{this, "CategoryPanel_シート"};
  vb::CommandButton Action_シート_シート{CategoryPanel_シート, "Action_シート_シート"};
  vb::Frame CategoryPanel_ネスティング{this, "CategoryPanel_ネスティング"};
  vb::CommandButton Action_ネスティング_自動{CategoryPanel_ネスティング, "Action_ネスティング_自動"};

  vb::Frame PageControl{this, "PageControl"};
  vb::Frame TabSheet_確認{PageControl, "TabSheet_確認"};
  vb::CheckListBox CheckListBox_Check{TabSheet_確認, "CheckListBox_Check"};
  vb::Frame TabSheet_自動ネスティング{PageControl, "TabSheet_自動ネスティング"};
  vb::Frame GroupBox_ネスティングシートを開く数{TabSheet_自動ネスティング, "GroupBox_ネスティングシートを開く数"};
  vb::TextBox Edit_ネスティングシートを開く数{GroupBox_ネスティングシートを開く数, "Edit_ネスティングシートを開く数"};
  vb::UpDown UpDown_ネスティングシートを開く数{GroupBox_ネスティングシートを開く数, "UpDown_ネスティングシートを開く数"};
  vb::Frame GroupBox_入らない部品{TabSheet_自動ネスティング, "GroupBox_入らない部品"};
  vb::OptionButton RadioButton_すべての部品を配置しない{GroupBox_入らない部品, "RadioButton_すべての部品を配置しない"};
  vb::OptionButton RadioButton_配置できた部品はそのまま{GroupBox_入らない部品, "RadioButton_配置できた部品はそのまま"};
  vb::Frame TabSheet_シート{PageControl, "TabSheet_シート"};
  vb::Frame GroupBox_シートを閉じる時{TabSheet_シート, "GroupBox_シートを閉じる時"};
  vb::CheckBox CheckBox_有効範囲外の部材は削除する{GroupBox_シートを閉じる時, "CheckBox_有効範囲外の部材は削除する"};
  vb::CheckBox CheckBox_干渉チェックをする{GroupBox_シートを閉じる時, "CheckBox_干渉チェックをする"};
  vb::Frame GroupBox_歩留まりの計算方法{TabSheet_シート, "GroupBox_歩留まりの計算方法"};
  vb::OptionButton RadioButton_部材幅{GroupBox_歩留まりの計算方法, "RadioButton_部材幅"};
  vb::OptionButton RadioButton_板幅{GroupBox_歩留まりの計算方法, "RadioButton_板幅"};
  vb::CheckBox CheckBox_シートをダブルクリックした時に表示倍率を調整する{TabSheet_シート, "CheckBox_シートをダブルクリックした時に表示倍率を調整する"};

  vb::CommandButton Button_Initialize{this, "Button_Initialize"};
  vb::CommandButton Button_OK{this, "Button_OK"};
  vb::CommandButton Button_Cansel{this, "Button_Cansel"};

  Tfrm全体設定();

  void FormCreate();
  void FitToWindow();
  void FormShow();
  void FormClose();
  void FormDestroy();
  bool FormCanResize(int32_t new_width, int32_t new_height) const;
  void Button_OKClick();
  void ShowPage(vb::Frame& page);
  void Button_InitializeClick();
  // The language reset: the language file is deleted and not written back when Ruza ends.
  void Action_初期化Execute();
  void SettingsToControls();
  void ControlsToSettings();

 private:
  bool confirmed_ = false;
};
inline auto& frm全体設定 = vb::DefaultInstance<Tfrm全体設定>("frm全体設定");

}  // namespace nest
