/*
 * Edits the main settings in a dialog whose three pages share one area, with panels at the left
 * choosing the page. FormShow copies the settings record into the controls and the OK handler
 * copies them back; in between, edits live in the controls alone, while the button for initial
 * values changes the settings at once. Static tables tie check boxes and option buttons to record
 * offsets, so both copies walk the same rows. The saved layout is loaded with the window and
 * written back on unload.
 */
#include "nest/shell/global_setting_form.h"

#include <algorithm>
#include <string>

#include "nest/shell/layout_file.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/setting_dialog.h"
#include "nest/shell/ui_words.h"

namespace nest {

namespace {

namespace mso = main_offset;
using F = Tfrm全体設定;

// Converts pixels to twips at 15 per pixel (96 dpi), the unit of the form's measures: P(800) is
// 12000.
double P(double pixels) { return pixels * 15; }

// Row i of the list box stands for confirm flag i, both when reading and when writing, so a text
// moved here would end up beside another question's flag.
constexpr const char* kConfirmTexts[kConfirmActionCount] = {
    "干渉チェック後に確認する。",   "自動ネスティング時に確認する。", "NCデータ作成時に確認する。",
    "シート印刷時に確認する。",     "シート削除時に確認する。",       "終了時に確認する。",
    "集計結果なしの確認をする。",   "集計印刷時に確認する。",         "DXF部品登録の前に確認する。",
    "DXF部品登録の後に確認する。", "DXF部品登録の後に閉じる。",
};

// Holds a member pointer rather than a control, so one static table serves any instance of the
// form.
struct CheckRow {
  vb::CheckBox F::*box;
  std::size_t offset;
};
const CheckRow kChecks[] = {
    {&F::CheckBox_有効範囲外の部材は削除する, mso::DeleteOutsideParts},
    {&F::CheckBox_干渉チェックをする, mso::InterferenceCheckOnClose},
    {&F::CheckBox_シートをダブルクリックした時に表示倍率を調整する, 4267},
};
// Each option button has a flag of its own in the record; a pair is not stored as one number.
struct OptionRow {
  vb::OptionButton F::*button;
  std::size_t offset;
};
const OptionRow kOptions[] = {
    {&F::RadioButton_すべての部品を配置しない, mso::PlaceNoneWhenNotAll},
    {&F::RadioButton_配置できた部品はそのまま, mso::KeepPlacedWhenNotAll},
    {&F::RadioButton_部材幅, mso::YieldByPartWidth},
    {&F::RadioButton_板幅, mso::YieldByPlateWidth},
};

}  // namespace

Tfrm全体設定::Tfrm全体設定() {
  Caption = "全体設定";
  Width = P(800);
  Height = P(740);
  ScaleWidth = P(790);
  ScaleHeight = P(705);
  CategoryPanel_全体.Caption = "全体";
  CategoryPanel_全体.Move(P(8), P(8), P(180), P(84));
  Action_全体_確認.Caption = "確認";
  Action_全体_確認.Move(P(8), P(22), P(164), P(24));
  Action_初期化.Caption = "言語設定初期化";
  Action_初期化.Move(P(8), P(50), P(164), P(24));
  CategoryPanel_シート.Caption = "シート";
  CategoryPanel_シート.Move(P(8), P(96), P(180), P(56));
  Action_シート_シート.Caption = "シート";
  Action_シート_シート.Move(P(8), P(22), P(164), P(24));
  CategoryPanel_ネスティング.Caption = "自動ネスティング";
  CategoryPanel_ネスティング.Move(P(8), P(156), P(180), P(56));
  Action_ネスティング_自動.Caption = "自動ネスティング";
  Action_ネスティング_自動.Move(P(8), P(22), P(164), P(24));

  PageControl.BorderStyle = 0;
  PageControl.Move(P(196), P(8), P(590), P(640));
  for (vb::Frame* page : {&TabSheet_確認, &TabSheet_自動ネスティング, &TabSheet_シート}) page->Move(0, 0, P(590), P(640));
  TabSheet_確認.Caption = "確認";
  TabSheet_自動ネスティング.Caption = "自動ネスティング";
  TabSheet_シート.Caption = "シート";
  // The three pages lie on the same spot, so only the one shown first may start visible.
  TabSheet_自動ネスティング.Visible = false;
  TabSheet_シート.Visible = false;

  CheckListBox_Check.Move(P(16), P(24), P(400), P(300));
  // The rows must exist before FormCreate ticks them by index.
  for (const char* t : kConfirmTexts) CheckListBox_Check.AddItem(t);

  GroupBox_ネスティングシートを開く数.Caption = "ネスティングシートを開く時の、シート数。";
  GroupBox_ネスティングシートを開く数.Move(P(16), P(24), P(400), P(64));
  // The number cannot be typed, only stepped with the up-down control, which keeps it within 1 to
  // 30.
  Edit_ネスティングシートを開く数.Locked = true;
  Edit_ネスティングシートを開く数.Move(P(16), P(28), P(60), P(22));
  UpDown_ネスティングシートを開く数.Min = 1;
  UpDown_ネスティングシートを開く数.Max = 30;
  UpDown_ネスティングシートを開く数.Associate = &Edit_ネスティングシートを開く数;
  UpDown_ネスティングシートを開く数.Move(P(78), P(26), P(18), P(26));
  GroupBox_入らない部品.Caption = "自動ネスティング時に入らない部品があった場合の対処方法。";
  GroupBox_入らない部品.Move(P(16), P(100), P(500), P(80));
  GroupBox_入らない部品.Visible = false;
  RadioButton_すべての部品を配置しない.Caption = "すべての部品を配置しない";
  RadioButton_すべての部品を配置しない.Move(P(16), P(22), P(400), P(22));
  RadioButton_配置できた部品はそのまま.Caption = "配置できた部品はそのまま";
  RadioButton_配置できた部品はそのまま.Move(P(16), P(48), P(400), P(22));

  GroupBox_シートを閉じる時.Caption = "シートを閉じる時";
  GroupBox_シートを閉じる時.Move(P(16), P(24), P(400), P(80));
  CheckBox_有効範囲外の部材は削除する.Caption = "有効範囲外の部材は削除する";
  CheckBox_有効範囲外の部材は削除する.Move(P(16), P(22), P(360), P(22));
  CheckBox_干渉チェックをする.Caption = "干渉チェックをする";
  CheckBox_干渉チェックをする.Move(P(16), P(48), P(360), P(22));
  GroupBox_歩留まりの計算方法.Caption = "歩留まりの計算方法";
  GroupBox_歩留まりの計算方法.Move(P(16), P(116), P(400), P(80));
  RadioButton_部材幅.Caption = "部材幅";
  RadioButton_部材幅.Move(P(16), P(22), P(200), P(22));
  RadioButton_板幅.Caption = "板幅";
  RadioButton_板幅.Move(P(16), P(48), P(200), P(22));
  CheckBox_シートをダブルクリックした時に表示倍率を調整する.Caption = "シートをダブルクリックした時に表示倍率を調整する";
  CheckBox_シートをダブルクリックした時に表示倍率を調整する.Move(P(16), P(210), P(460), P(22));

  Button_Initialize.Caption = "初期値";
  Button_Initialize.Move(P(196), P(664), P(120), P(30));
  Button_OK.Caption = "OK";
  Button_OK.Move(P(540), P(664), P(110), P(30));
  Button_Cansel.Caption = "キャンセル";
  Button_Cansel.Cancel = true;
  Button_Cansel.Move(P(664), P(664), P(110), P(30));

  Load = [this] { FormCreate(); };
  Resize = [this] { FitToWindow(); };
  Action_全体_確認.Click = [this] { ShowPage(TabSheet_確認); };
  Action_シート_シート.Click = [this] { ShowPage(TabSheet_シート); };
  Action_ネスティング_自動.Click = [this] { ShowPage(TabSheet_自動ネスティング); };
  CategoryPanel_全体.Click = [this] { ShowPage(TabSheet_確認); };
  CategoryPanel_シート.Click = [this] { ShowPage(TabSheet_シート); };
  CategoryPanel_ネスティング.Click = [this] { ShowPage(TabSheet_自動ネスティング); };
  Action_初期化.Click = [this] { Action_初期化Execute(); };
  Button_Initialize.Click = [this] { Button_InitializeClick(); };
  Wire_Dialog_Closing(*this, Button_OK, Button_Cansel, [this] { Button_OKClick(); }, [this] { FormClose(); });
  Unload = [this](int16_t&) { FormDestroy(); };
  // The user may not make the dialog smaller than its pages need; the rule counts screen pixels.
  CanResize = [this](double& width, double& height, bool& resize) {
    // The sizes arrive in twips and the cast drops the fraction: 11669 twips are 777.9 pixels,
    // tested as 777 and refused.
    if (!FormCanResize(static_cast<int32_t>(width / P(1)), static_cast<int32_t>(height / P(1)))) resize = false;
  };
}

void Tfrm全体設定::FormCreate() {
  TranslateForm(*this);
  for (int16_t i = 0; i < kConfirmActionCount; ++i) CheckListBox_Check.SetChecked(i, MainSetting->ConfirmFlag(i));
  LoadDockState(*this);
  LoadControlLayout(PageControl, Name);
  for (vb::Frame* c : {&CategoryPanel_全体, &CategoryPanel_シート, &CategoryPanel_ネスティング}) LoadControlLayout(*c, Name);
  // Comes after the layouts are loaded, because the pages take their size from the page control as
  // restored.
  FitToWindow();
}

// The window's size comes from the saved layout (or the user), not from the design: the pages fill the
// page control, 初期値 stands at the foot, OK and キャンセル at the foot of the right edge.
void Tfrm全体設定::FitToWindow() {
  for (vb::Frame* page : {&TabSheet_確認, &TabSheet_自動ネスティング, &TabSheet_シート}) {
    page->Move(0, 0, PageControl.Width, PageControl.Height);
  }
  // The margins repeat the design positions: at a scale height of 705 the buttons stand at 705 -
  // 41 = 664, and at a scale width of 790 OK stands at 790 - 250 = 540.
  const double top = ScaleHeight - P(41);
  Button_Initialize.Top = top;
  Button_OK.Move(ScaleWidth - P(250), top);
  Button_Cansel.Move(ScaleWidth - P(126), top);
}

// The form is loaded first so that its controls are set up before they are filled. Each call reads
// the settings afresh, so edits left in the controls by an earlier showing are overwritten.
void Tfrm全体設定::FormShow() {
  if (!IsLoaded()) vb::Load(*this);
  confirmed_ = false;
  SettingsToControls();
}

// Logs the caption of the button that matches the outcome; closing without OK counts as キャンセル,
// because FormShow cleared the mark.
void Tfrm全体設定::FormClose() {
  LogMessage(GetWord(80) + " -> " + (confirmed_ ? Button_OK.Caption.get() : Button_Cansel.Caption.get()));
}

// Saves the same page control and panels that FormCreate loads, under the same form name; the two
// lists must stay alike.
void Tfrm全体設定::FormDestroy() {
  WriteFormTextsIfMissing(*this);
  SaveDockState(*this);
  SaveControlLayout(PageControl, Name);
  for (vb::Frame* c : {&CategoryPanel_全体, &CategoryPanel_シート, &CategoryPanel_ネスティング}) SaveControlLayout(*c, Name);
}

// The two limits differ in kind: a width of 778 is accepted, but a height of 700 is not, so the
// smallest size is 778 by 701.
bool Tfrm全体設定::FormCanResize(int32_t new_width, int32_t new_height) const {
  return new_width >= 778 && new_height > 700;
}

void Tfrm全体設定::Button_OKClick() {
  confirmed_ = true;
  ControlsToSettings();
}

void Tfrm全体設定::ShowPage(vb::Frame& page) {
  for (vb::Frame* p : {&TabSheet_確認, &TabSheet_自動ネスティング, &TabSheet_シート}) p->Visible = p == &page;
}

void Tfrm全体設定::Button_InitializeClick() {
  if (!AskWordsQuestion(80, 134, 0, 0, "")) return;
  // The defaults go into the settings here, without waiting for OK; the controls are then refilled
  // to match.
  MainSetting->SetDefault();
  SettingsToControls();
  InfoWords(80, 76, 0, 0, "");
}

void Tfrm全体設定::Action_初期化Execute() {
  if (!AskWordsQuestion(153, 134, 0, 0, "")) return;
  // The flag is cleared along with the deletion so that leaving the program does not write the
  // language file again.
  WriteLanguageFileOnExit = false;
  DeleteLanguageFile();
  InfoWords(153, 76, 0, 0, "");
}

void Tfrm全体設定::SettingsToControls() {
  const RecordImage& r = MainSetting->Record();
  for (int16_t i = 0; i < kConfirmActionCount; ++i) CheckListBox_Check.SetChecked(i, MainSetting->ConfirmFlag(i));
  // A stored count outside the up-down control's range is pulled into it: 0 shows as 1 and 500 as
  // 30.
  const int32_t sheets = std::clamp<int32_t>(r.U16(mso::NestingSheetCount), 1, 30);
  UpDown_ネスティングシートを開く数.Position = sheets;
  for (const CheckRow& c : kChecks) (this->*c.box).Value = r.Flag(c.offset) ? vb::vbChecked : vb::vbUnchecked;
  // All buttons are cleared before any is set, so no choice from an earlier filling remains; a
  // pair with neither flag set shows no choice.
  for (const OptionRow& o : kOptions) (this->*o.button).Value = false;
  for (const OptionRow& o : kOptions) {
    if (r.Flag(o.offset)) (this->*o.button).Value = true;
  }
}

void Tfrm全体設定::ControlsToSettings() {
  RecordImage& r = MainSetting->Record();
  for (int16_t i = 0; i < kConfirmActionCount; ++i) r.SetFlag(mso::ConfirmTable + static_cast<std::size_t>(i), CheckListBox_Check.Checked(i));
  r.SetU16(mso::NestingSheetCount, static_cast<uint16_t>(UpDown_ネスティングシートを開く数.Position.get()));
  for (const CheckRow& c : kChecks) r.SetFlag(c.offset, (this->*c.box).Value == vb::vbChecked);
  // Writes the unchosen buttons too, so that the flag of the earlier choice is cleared.
  for (const OptionRow& o : kOptions) r.SetFlag(o.offset, (this->*o.button).Value.get());
}

}  // namespace nest
