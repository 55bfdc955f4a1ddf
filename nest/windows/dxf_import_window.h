// The DXF window: shops draw special flat pieces in their CAD and bring them in here. The user opens one
// DXF file or every DXF file of a folder, sees the outlines found in a numbered preview, sets per part
// whether and how many times it is registered, gives each layer a role (cut, mark or not used), chooses
// the site and system names, material and thickness all parts get, and adds them to the part list as
// parts of the DXF kind. The window also holds the settings of Ruza's own DXF output: its folder, pen
// numbers and the text and piercing options.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "nest/draw/draw_class.h"
#include "nest/dxf/dxf_reader.h"
#include "nest/shape/geometry.h"
#include "nest/shape/shape_data.h"
#include "platform/forms/actions.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms.h"
#include "platform/forms/list_view.h"
#include "platform/forms/panels.h"
#include "platform/forms/small_controls.h"

namespace nest {

class TfrmDuctPartsList;

// The duct kind of a part brought in from DXF ("ＤＸＦ部品").
constexpr uint8_t kDuctKindDXFParts = 161;

class TfrmDXFMain : public vb::Form {
 public:
  vb::MainMenu ActionMainMenuBar{this, "ActionMainMenuBar"};
  vb::ToolBar ActionToolBar{this, "ActionToolBar"};
  vb::Action Action_ファイル_DXF開く{this, "Action_ファイル_DXF開く"};
  vb::Action Action_ファイル_DXFフォルダー開く{this, "Action_ファイル_DXFフォルダー開く"};
  vb::Action Action_実行_ダクト部品出力{this, "Action_実行_ダクト部品出力"};
  vb::Action Action_実行_デバッグ出力{this, "Action_実行_デバッグ出力"};
  vb::Action Action_未使用なリスト部品の削除{this, "Action_未使用なリスト部品の削除"};
  vb::Action Action_ファイル_閉じる{this, "Action_ファイル_閉じる"};
  vb::Action Action_ヘルプ_ヘルプ{this, "Action_ヘルプ_ヘルプ"};
  vb::Action Action_実行_分類先既定値に登録する{this, "Action_実行_分類先既定値に登録する"};
  vb::Action Action_ファイル_クリアー{this, "Action_ファイル_クリアー"};
  vb::Action Action_DXF_ファイル{this, "Action_DXF_ファイル"};
  vb::Action Action_DXF_実行{this, "Action_DXF_実行"};
  vb::Action Action_DXF_ヘルプ{this, "Action_DXF_ヘルプ"};
  // The menu bar: ファイル, 実行, ヘルプ.
  vb::MenuItem Menu_ファイル{ActionMainMenuBar, "Menu_ファイル"};
  vb::MenuItem Menu_ファイル_DXF開く{Menu_ファイル, "Menu_ファイル_DXF開く"};
  vb::MenuItem Menu_ファイル_閉じる{Menu_ファイル, "Menu_ファイル_閉じる"};
  vb::MenuItem Menu_実行{ActionMainMenuBar, "Menu_実行"};
  vb::MenuItem Menu_実行_ダクト部品出力{Menu_実行, "Menu_実行_ダクト部品出力"};
  vb::MenuItem Menu_実行_デバッグ出力{Menu_実行, "Menu_実行_デバッグ出力"};
  vb::MenuItem Menu_ヘルプ{ActionMainMenuBar, "Menu_ヘルプ"};
  vb::MenuItem Menu_ヘルプ_ヘルプ{Menu_ヘルプ, "Menu_ヘルプ_ヘルプ"};
  // The tool bar, in its order; the main window's DXF output stands fourth.
  vb::ToolButton ToolButton_DXF開く{ActionToolBar, "ToolButton_DXF開く"};
  vb::ToolButton ToolButton_ダクト部品出力{ActionToolBar, "ToolButton_ダクト部品出力"};
  vb::ToolButton ToolButton_デバッグ出力{ActionToolBar, "ToolButton_デバッグ出力"};
  vb::ToolButton ToolButton_DXFOut{ActionToolBar, "ToolButton_DXFOut"};
  vb::ToolButton ToolButton_リスト部品の削除{ActionToolBar, "ToolButton_リスト部品の削除"};
  vb::ToolButton ToolButton_DXFフォルダー開く{ActionToolBar, "ToolButton_DXFフォルダー開く"};
  vb::ToolButton ToolButton_閉じる{ActionToolBar, "ToolButton_閉じる"};
  vb::ToolButton ToolButton_ヘルプ{ActionToolBar, "ToolButton_ヘルプ"};

  vb::PageControl PageControl{this, "PageControl"};
  vb::TabSheet TabSheet_部品{PageControl, "TabSheet_部品"};
  vb::ListView ListView_Parts{TabSheet_部品, "ListView_Parts"};
  vb::Panel Panel_数量操作説明{TabSheet_部品, "Panel_数量操作説明"};
  vb::Label Label_数量操作説明{Panel_数量操作説明, "Label_数量操作説明"};
  vb::CommandButton Button_数量をすべて０にする{TabSheet_部品, "Button_数量をすべて０にする"};
  vb::CommandButton Button_数量をすべて１にする{TabSheet_部品, "Button_数量をすべて１にする"};
  vb::TabSheet TabSheet_属性{PageControl, "TabSheet_属性"};
  vb::Label Label_現場名{TabSheet_属性, "Label_現場名"};
  vb::TextBox Edit_現場名{TabSheet_属性, "Edit_現場名"};
  vb::Label Label_系統名{TabSheet_属性, "Label_系統名"};
  vb::TextBox Edit_系統名{TabSheet_属性, "Edit_系統名"};
  vb::Label Label_材質名{TabSheet_属性, "Label_材質名"};
  vb::ComboBox ComboBox_材質名{TabSheet_属性, "ComboBox_材質名"};
  vb::Label Label_板厚名{TabSheet_属性, "Label_板厚名"};
  vb::ComboBox ComboBox_板厚名{TabSheet_属性, "ComboBox_板厚名"};
  vb::Label Label_現場番号{TabSheet_属性, "Label_現場番号"};
  vb::TextBox Edit_現場番号{TabSheet_属性, "Edit_現場番号"};
  vb::Label Label_伝票NO{TabSheet_属性, "Label_伝票NO"};
  vb::TextBox Edit_伝票NO{TabSheet_属性, "Edit_伝票NO"};
  vb::Label Label_納期{TabSheet_属性, "Label_納期"};
  vb::TextBox Edit_納期{TabSheet_属性, "Edit_納期"};
  vb::TabSheet TabSheet_レイヤ{PageControl, "TabSheet_レイヤ"};
  vb::ListView ListView_Layer{TabSheet_レイヤ, "ListView_Layer"};
  vb::Panel Panel_分類先操作説明{TabSheet_レイヤ, "Panel_分類先操作説明"};
  vb::Label Label_分類先操作説明{Panel_分類先操作説明, "Label_分類先操作説明"};
  vb::CheckBox CheckBox_レイヤを区別する{TabSheet_レイヤ, "CheckBox_レイヤを区別する"};
  vb::CommandButton Button_部品を再構成{TabSheet_レイヤ, "Button_部品を再構成"};
  vb::TabSheet TabSheet_設定{PageControl, "TabSheet_設定"};
  vb::CheckBox CheckBox_部品を読み込んだ時管理の項目を有効にする{TabSheet_設定, "CheckBox_部品を読み込んだ時管理の項目を有効にする"};
  vb::TabSheet TabSheet_DXF書込{PageControl, "TabSheet_DXF書込"};
  vb::Label Label_DXF保存フォルダー{TabSheet_DXF書込, "Label_DXF保存フォルダー"};
  vb::ButtonEdit ButtonedEdit_DXF保存フォルダー{TabSheet_DXF書込, "ButtonedEdit_DXF保存フォルダー"};
  vb::Frame GroupBox_ペン番号{TabSheet_DXF書込, "GroupBox_ペン番号"};
  vb::Label Label_書込_ペン番号_切断{GroupBox_ペン番号, "Label_書込_ペン番号_切断"};
  vb::SpinEdit SpinEdit_書込_ペン番号_切断{GroupBox_ペン番号, "SpinEdit_書込_ペン番号_切断"};
  vb::Label Label_書込_ペン番号_マーキング{GroupBox_ペン番号, "Label_書込_ペン番号_マーキング"};
  vb::SpinEdit SpinEdit_書込_ペン番号_マーキング{GroupBox_ペン番号, "SpinEdit_書込_ペン番号_マーキング"};
  vb::Label Label_書込_ペン番号_リブ{GroupBox_ペン番号, "Label_書込_ペン番号_リブ"};
  vb::SpinEdit SpinEdit_書込_ペン番号_リブ{GroupBox_ペン番号, "SpinEdit_書込_ペン番号_リブ"};
  vb::Label Label_書込_ペン番号_内切断{GroupBox_ペン番号, "Label_書込_ペン番号_内切断"};
  vb::SpinEdit SpinEdit_書込_ペン番号_内切断{GroupBox_ペン番号, "SpinEdit_書込_ペン番号_内切断"};
  vb::Label Label_書込_ペン番号_ピアシング{GroupBox_ペン番号, "Label_書込_ペン番号_ピアシング"};
  vb::SpinEdit SpinEdit_書込_ペン番号_ピアシング{GroupBox_ペン番号, "SpinEdit_書込_ペン番号_ピアシング"};
  vb::CheckBox CheckBox_DXF文字を文字として出力する{TabSheet_DXF書込, "CheckBox_DXF文字を文字として出力する"};
  vb::CheckBox CheckBox_DXFピアシングを出力する{TabSheet_DXF書込, "CheckBox_DXFピアシングを出力する"};
  vb::TabSheet TabSheet_DXF読込{PageControl, "TabSheet_DXF読込"};
  vb::CheckBox CheckBox_DXF読込時ペン番号を区別する{TabSheet_DXF読込, "CheckBox_DXF読込時ペン番号を区別する"};
  vb::Splitter Splitter{this, "Splitter"};
  vb::Panel Panel_Draw{this, "Panel_Draw"};
  vb::PictureBox PaintBox{Panel_Draw, "PaintBox"};
  vb::StatusBar StatusBar{this, "StatusBar"};
  vb::TextBox Edit_Focus{this, "Edit_Focus"};

  // The status bar's panels: the file path (Panel_DXFFileName), then x (Panel3) and y (Panel2).
  static constexpr int32_t kPanelDXFFileName = 0;
  static constexpr int32_t kPanelX = 1;
  static constexpr int32_t kPanelY = 2;
  // The parts list's columns.
  static constexpr int32_t kColumnName = 1;
  static constexpr int32_t kColumnQuantity = 2;
  static constexpr int32_t kColumnFile = 3;
  static constexpr int32_t kColumnManaged = 4;
  static constexpr int32_t kMaxQuantity = 100;

  TfrmDXFMain();
  ~TfrmDXFMain() override;

  void FormCreate();
  void FormShow();
  void FormClose();
  void FormDestroy();
  void FormConstrainedResize(double& min_width, double& min_height) const;
  void ActionManagerExecute(vb::Action& action, const std::function<void()>& handler);

  void Action_ファイル_DXF開くExecute();
  void Action_ファイル_DXFフォルダー開くExecute();
  void Action_実行_ダクト部品出力Execute();
  void Action_実行_デバッグ出力Execute();
  void Action_未使用なリスト部品の削除Execute();
  void Action_ファイル_閉じるExecute();

  void ListView_PartsMouseDown(int16_t button, int16_t shift);
  void ListView_PartsDblClick();
  void ListView_PartsSelectItem();
  void Button_数量をすべて０にするClick();
  void Button_数量をすべて１にするClick();
  void ListView_LayerMouseDown(int16_t button, int16_t shift);
  void Button_部品を再構成Click();
  void PageControlChange();
  void SpinEditMouseDown(vb::SpinEdit& edit, int16_t button, int16_t shift);
  void ButtonedEdit_DXF保存フォルダーRightButtonClick();
  void FormMouseWheel(int32_t delta, double x, double y, bool& handled);
  void PaintBoxMouseDown(int16_t button, double x, double y);
  void PaintBoxMouseUp(int16_t button, double x, double y);
  void PaintBoxMouseMove(double x, double y);
  void PaintBoxDblClick();
  void PaintBoxPaint();

  // Reads one DXF file that exists in place of what was read before, and lists its parts.
  void OpenDXFFile(const std::filesystem::path& path);
  // Adds one row's outline to the part list; false when the row adds nothing.
  bool AddPartOfRow(int32_t row);

  // The part list that parts are added to (none: the program's one).
  TfrmDuctPartsList* PartsList = nullptr;
  std::unique_ptr<T_ShapeDataClass> PreviewStore;
  std::unique_ptr<T_DrawClass> PreviewSink;
  std::unique_ptr<T_DXFClass> Reader;
  DPoint LastMouse;
  bool Panning = false;
  bool FileRead = false;
  double MinWidth = 0, MinHeight = 0;
  DPoint WorldPoint;

 private:
  void FitPreviewToPaintBox();
  TfrmDuctPartsList& List();
  void SettingsToControls();
  void ControlsToSettings();
  void ReadSettingsOfReading();
  void ReadOneFile(const std::filesystem::path& path);
  void AfterRead(const std::filesystem::path& last);
};
inline auto& frmDXFMain = vb::DefaultInstance<TfrmDXFMain>("frmDXFMain");

// The main window's "DXF" shows this window modally.
void Install_DXF_Import_Window();


}  // namespace nest
