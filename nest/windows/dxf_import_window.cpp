/*
 * Reads DXF drawings into a preview and turns the ticked rows of the resulting list into parts of
 * the duct parts list. An action runs through ActionManagerExecute to its handler: opening resets
 * the reader, reads one or more files and ends in AfterRead, which builds the parts and enables
 * the output; the output takes the rows through AddPartOfRow. The reader works on the preview sink
 * and the sink on the preview store, so FormCreate must have made the three before a file is
 * opened. Options and pen numbers pass from the settings record to the controls on show and back
 * on close.
 */
#include "nest/windows/dxf_import_window.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "nest/shape/part_table.h"
#include "nest/shell/layout_file.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/name_tables.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/shell_utilities.h"
#include "nest/shell/ui_words.h"
#include "nest/windows/part_list_window.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/files/text_file.h"

namespace nest {

namespace fs = std::filesystem;
namespace mso = main_offset;

namespace {

// Numbers into the word table behind GetWord and the message helpers. The calls below pass 0 where
// a message has fewer words than the helper takes.
constexpr int32_t kImportWordFile = 2;          // ファイル
constexpr int32_t kImportWordNotFound = 3;      // が見つかりませんでした。
constexpr int32_t kImportWordData = 5;          // データ
constexpr int32_t kImportWordFolder = 6;        // フォルダー
constexpr int32_t kImportWordSelect = 8;        // 選択
constexpr int32_t kImportWordRead = 10;         // を読み込みました。
constexpr int32_t kImportWordParts = 32;        // 部品
constexpr int32_t kImportWordDXF = 81;          // DXF
constexpr int32_t kImportWordOutputAsk = 89;    // DXF部品出力しますか？
constexpr int32_t kImportWordRegistered = 108;  // を登録しました。
constexpr int32_t kImportWordHowQuantity = 169;
constexpr int32_t kImportWordShiftLeft = 170;
constexpr int32_t kImportWordShiftRight = 171;
constexpr int32_t kImportWordDoubleClick = 172;
constexpr int32_t kImportWordHowRole = 173;
// The confirmations of the DXF part registration: asked before, and the window closed after.
constexpr int32_t kImportConfirmBeforeRegister = 8;
constexpr int32_t kImportConfirmCloseAfter = 10;
// Both the mark shown in the 管理 column and the state itself: the double click and the output
// compare the cell's text with it.
constexpr const char* kImportManaged = "■";
constexpr int16_t kImportCentre = 2;  // a list column's alignment

// Two decimals, padded with spaces to at least five characters, so 3.5 becomes " 3.50".
std::string ImportPointText(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%5.2f", v);
  return text;
}

// Converts at 15 twips to the pixel and drops the fraction: 100 twips give 6 pixels.
int32_t ImportPixelsOf(double twips) { return static_cast<int32_t>(twips / 15.0); }

// A quantity cell: empty counts as 0.
int32_t ImportQuantityOf(const std::string& text) { return text.empty() ? 0 : StrToIntDef0(text); }

}  // namespace

// Sets captions, layout and event handlers. The preview and the reader do not exist until
// FormCreate runs, so handlers that may fire earlier, such as Resize and Paint, test PreviewSink
// first.
TfrmDXFMain::TfrmDXFMain() {
  Name = "frmDXFMain";
  Caption = "DXF";
  Action_ファイル_DXF開く.Caption = "DXFファイル　開く";
  Action_ファイル_DXFフォルダー開く.Caption = "DXFフォルダー　開く";
  Action_実行_ダクト部品出力.Caption = "ダクト部品出力";
  Action_実行_デバッグ出力.Caption = "デバッグ出力";
  Action_未使用なリスト部品の削除.Caption = "リスト部品の削除";
  Action_ファイル_閉じる.Caption = "閉じる";
  Action_ヘルプ_ヘルプ.Caption = "ヘルプ";
  Action_実行_分類先既定値に登録する.Caption = "分類先既定値に登録する";
  Action_ファイル_クリアー.Caption = "クリアー";
  Action_DXF_ファイル.Caption = "ファイル(&F)";
  Action_DXF_実行.Caption = "実行(&R)";
  Action_DXF_ヘルプ.Caption = "ヘルプ(&H)";
  // A menu item and a tool button for the same command point at one action, so the handler
  // attached below and the action's Enabled state serve both.
  Menu_ファイル.Action = &Action_DXF_ファイル;
  Menu_ファイル_DXF開く.Action = &Action_ファイル_DXF開く;
  Menu_ファイル_閉じる.Action = &Action_ファイル_閉じる;
  Menu_実行.Action = &Action_DXF_実行;
  Menu_実行_ダクト部品出力.Action = &Action_実行_ダクト部品出力;
  Menu_実行_デバッグ出力.Action = &Action_実行_デバッグ出力;
  Menu_ヘルプ.Action = &Action_DXF_ヘルプ;
  Menu_ヘルプ_ヘルプ.Action = &Action_ヘルプ_ヘルプ;
  ToolButton_DXF開く.Action = &Action_ファイル_DXF開く;
  ToolButton_ダクト部品出力.Action = &Action_実行_ダクト部品出力;
  ToolButton_デバッグ出力.Action = &Action_実行_デバッグ出力;
  ToolButton_DXFOut.Caption = "DXF出力";
  ToolButton_リスト部品の削除.Action = &Action_未使用なリスト部品の削除;
  ToolButton_DXFフォルダー開く.Action = &Action_ファイル_DXFフォルダー開く;
  ToolButton_閉じる.Action = &Action_ファイル_閉じる;
  ToolButton_ヘルプ.Action = &Action_ヘルプ_ヘルプ;
  ActionToolBar.ShowCaptions = true;

  TabSheet_部品.Caption = "部品";
  TabSheet_属性.Caption = "属性";
  TabSheet_レイヤ.Caption = "レイヤ";
  TabSheet_設定.Caption = "設定";
  TabSheet_DXF書込.Caption = "DXF書込";
  TabSheet_DXF読込.Caption = "DXF読込";
  PageControl.PageIndex = 0;

  ListView_Parts.Checkboxes = true;
  ListView_Parts.GridLines = true;
  ListView_Parts.FullRowSelect = true;
  // The rest of the class finds cells by column numbers such as kColumnQuantity and
  // kColumnManaged, so a column added or moved here has to be matched there.
  ListView_Parts.AddColumn("No", 90 * 15.0);
  ListView_Parts.AddColumn("部品名", 200 * 15.0);
  ListView_Parts.AddColumn("数量", 70 * 15.0, kImportCentre);
  ListView_Parts.AddColumn("ファイル名", 260 * 15.0);
  ListView_Parts.AddColumn("管理", 50 * 15.0, kImportCentre);
  Panel_数量操作説明.BackColor = vb::vbYellow;
  Button_数量をすべて０にする.Caption = "数量すべて０";
  Button_数量をすべて１にする.Caption = "数量すべて１";

  Label_現場名.Caption = "現場名";
  Edit_現場名.Text = "DXF切り板";
  Label_系統名.Caption = "系統名";
  Edit_系統名.Text = "A";
  Label_材質名.Caption = "材質";
  Label_板厚名.Caption = "板厚";
  for (vb::Control* hidden : std::initializer_list<vb::Control*>{&Label_現場番号, &Edit_現場番号, &Label_伝票NO,
                                                                 &Edit_伝票NO, &Label_納期, &Edit_納期}) {
    hidden->Visible = false;
  }
  Edit_現場番号.Text = "999";

  ListView_Layer.GridLines = true;
  ListView_Layer.FullRowSelect = true;
  ListView_Layer.AddColumn("No", 60 * 15.0);
  ListView_Layer.AddColumn("レイヤ名", 160 * 15.0);
  ListView_Layer.AddColumn("分類先", 120 * 15.0);
  CheckBox_レイヤを区別する.Caption = "レイヤを区別する";
  Button_部品を再構成.Caption = "部品を再構成";
  // Hidden, though its click stays wired; the part output applies the layer roles itself.
  Button_部品を再構成.Visible = false;
  CheckBox_部品を読み込んだ時管理の項目を有効にする.Caption = "部品を読み込んだ時、管理の項目を有効にする。";
  // The box is hidden but still carries its setting: it is loaded on show and written back on
  // close and before reading.
  CheckBox_部品を読み込んだ時管理の項目を有効にする.Visible = false;

  Label_DXF保存フォルダー.Caption = "DXF保存フォルダー";
  GroupBox_ペン番号.Caption = "ペン番号";
  Label_書込_ペン番号_切断.Caption = "切断";
  Label_書込_ペン番号_マーキング.Caption = "マーキング";
  Label_書込_ペン番号_リブ.Caption = "リブ";
  Label_書込_ペン番号_内切断.Caption = "内切断";
  Label_書込_ペン番号_ピアシング.Caption = "ピアシング";
  for (vb::SpinEdit* e : {&SpinEdit_書込_ペン番号_切断, &SpinEdit_書込_ペン番号_マーキング, &SpinEdit_書込_ペン番号_リブ,
                          &SpinEdit_書込_ペン番号_内切断, &SpinEdit_書込_ペン番号_ピアシング}) {
    // Pen numbers run from 1 to 16, hence two digits at most.
    e->MinValue = 1;
    e->MaxValue = 16;
    e->MaxLength = 2;
    // The pointer is captured by value, so each box steps itself; capturing the loop variable by
    // reference would leave the handler with a dead one.
    e->MouseDown = [this, e](int16_t button, int16_t shift, double, double) { SpinEditMouseDown(*e, button, shift); };
  }
  // These pens are out of sight, yet their values still make the round trip between the settings
  // and the boxes, so hiding them does not lose what was stored.
  for (vb::Control* hidden : std::initializer_list<vb::Control*>{&Label_書込_ペン番号_内切断, &SpinEdit_書込_ペン番号_内切断,
                                                                 &Label_書込_ペン番号_ピアシング,
                                                                 &SpinEdit_書込_ペン番号_ピアシング}) {
    hidden->Visible = false;
  }
  CheckBox_DXF文字を文字として出力する.Caption = "文字を文字として出力する。";
  CheckBox_DXFピアシングを出力する.Caption = "ピアシングを出力する";
  CheckBox_DXF読込時ペン番号を区別する.Caption = "DXF読込時、ペン番号を区別する。";
  CheckBox_DXF読込時ペン番号を区別する.Visible = false;

  // The tabs on top, the splitter under them and the preview filling the rest.
  ScaleWidth = 1000 * 15.0;
  ScaleHeight = 720 * 15.0;
  PageControl.Align = vb::vbAlignTop;
  PageControl.Height = 250 * 15.0;
  Splitter.Align = vb::vbAlignTop;
  Splitter.Height = 5 * 15.0;
  Panel_Draw.Align = vb::vbAlignClient;
  Panel_Draw.BackColor = vb::vbBlack;
  PaintBox.Align = vb::vbAlignClient;
  PaintBox.BackColor = vb::vbBlack;
  PaintBox.ForeColor = vb::vbWhite;
  // Takes pixels and stores twips, so the table below can be read in pixels.
  const auto place = [](vb::Control& c, double left, double top, double width, double height) {
    c.Left = left * 15.0;
    c.Top = top * 15.0;
    c.Width = width * 15.0;
    c.Height = height * 15.0;
  };
  place(ListView_Parts, 0, 0, 700, 220);
  place(ListView_Layer, 0, 0, 360, 220);
  place(Panel_数量操作説明, 710, 5, 270, 120);
  place(Label_数量操作説明, 5, 5, 260, 110);
  place(Button_数量をすべて０にする, 710, 135, 130, 26);
  place(Button_数量をすべて１にする, 850, 135, 130, 26);
  place(Panel_分類先操作説明, 370, 5, 270, 120);
  place(Label_分類先操作説明, 5, 5, 260, 110);
  place(CheckBox_レイヤを区別する, 370, 135, 200, 22);
  place(Button_部品を再構成, 370, 165, 130, 26);
  place(Label_現場名, 10, 14, 80, 20);
  place(Edit_現場名, 100, 10, 300, 24);
  place(Label_系統名, 10, 44, 80, 20);
  place(Edit_系統名, 100, 40, 300, 24);
  place(Label_材質名, 10, 74, 80, 20);
  place(ComboBox_材質名, 100, 70, 160, 24);
  place(Label_板厚名, 10, 104, 80, 20);
  place(ComboBox_板厚名, 100, 100, 160, 24);
  place(CheckBox_部品を読み込んだ時管理の項目を有効にする, 10, 10, 400, 22);
  place(Label_DXF保存フォルダー, 10, 14, 130, 20);
  place(ButtonedEdit_DXF保存フォルダー, 150, 10, 500, 24);
  place(GroupBox_ペン番号, 10, 44, 260, 150);
  place(Label_書込_ペン番号_切断, 10, 24, 100, 20);
  place(SpinEdit_書込_ペン番号_切断, 120, 20, 60, 24);
  place(Label_書込_ペン番号_マーキング, 10, 54, 100, 20);
  place(SpinEdit_書込_ペン番号_マーキング, 120, 50, 60, 24);
  place(Label_書込_ペン番号_リブ, 10, 84, 100, 20);
  place(SpinEdit_書込_ペン番号_リブ, 120, 80, 60, 24);
  place(Label_書込_ペン番号_内切断, 10, 114, 100, 20);
  place(SpinEdit_書込_ペン番号_内切断, 120, 110, 60, 24);
  place(Label_書込_ペン番号_ピアシング, 190, 24, 60, 20);
  place(SpinEdit_書込_ペン番号_ピアシング, 190, 50, 60, 24);
  place(CheckBox_DXF文字を文字として出力する, 290, 54, 300, 22);
  place(CheckBox_DXFピアシングを出力する, 290, 84, 300, 22);
  place(CheckBox_DXF読込時ペン番号を区別する, 10, 10, 400, 22);
  // The panels are added in the order file name, x, y; kPanelDXFFileName, kPanelX and kPanelY
  // address them by position.
  StatusBar.AddPanel(500 * 15.0);
  StatusBar.AddPanel(80 * 15.0, "0.00");
  StatusBar.AddPanel(80 * 15.0, "0.00");
  // A one-pixel, locked box whose job is to take the focus when the preview is clicked, so no
  // visible edit field keeps it.
  place(Edit_Focus, 0, 0, 1, 1);
  Edit_Focus.Locked = true;

  // Wraps a method as an action's handler and sends it through this window's ActionManagerExecute.
  // The action is held by reference, which is sound because it is a member of the same window.
  const auto attach = [this](vb::Action& action, void (TfrmDXFMain::*handler)()) {
    action.Execute = [this, &action, handler] { ActionManagerExecute(action, [this, handler] { (this->*handler)(); }); };
  };
  attach(Action_ファイル_DXF開く, &TfrmDXFMain::Action_ファイル_DXF開くExecute);
  attach(Action_ファイル_DXFフォルダー開く, &TfrmDXFMain::Action_ファイル_DXFフォルダー開くExecute);
  attach(Action_実行_ダクト部品出力, &TfrmDXFMain::Action_実行_ダクト部品出力Execute);
  attach(Action_実行_デバッグ出力, &TfrmDXFMain::Action_実行_デバッグ出力Execute);
  attach(Action_未使用なリスト部品の削除, &TfrmDXFMain::Action_未使用なリスト部品の削除Execute);
  attach(Action_ファイル_閉じる, &TfrmDXFMain::Action_ファイル_閉じるExecute);
  // Menu heads, help and the default-role action get an empty handler, so running them does
  // nothing.
  for (vb::Action* nothing : {&Action_ヘルプ_ヘルプ, &Action_実行_分類先既定値に登録する, &Action_DXF_ファイル,
                              &Action_DXF_実行, &Action_DXF_ヘルプ}) {
    nothing->Execute = [] {};
  }
  // The main window's DXF output runs from this window's bar too.
  ToolButton_DXFOut.Click = [] {
    // The action belongs to the main window, so without that window the button does nothing.
    if (frmNestMain.IsLoaded()) frmNestMain->ActionOf("Action_DXFOut").Run();
  };

  vb::Form::Load = [this] { FormCreate(); };
  Unload = [this](int16_t&) { FormDestroy(); };
  // The settings are saved here when the close has not already been refused; Unload, which frees
  // the reader and the preview, is a separate step.
  QueryUnload = [this](int16_t& cancel, int16_t) {
    if (cancel == 0) FormClose();
  };
  // Pushes a size below the minimum back up, then lays the preview out again. Before FormCreate
  // the sink is null and the handler ends after the size check.
  Resize = [this] {
    if (Width < MinWidth) Width = MinWidth;
    if (Height < MinHeight) Height = MinHeight;
    if (!PreviewSink) return;
    FitPreviewToPaintBox();
    // Fitting waits until a file has been read; before that there is no drawing to fit.
    if (FileRead) PreviewSink->FitAll();
    PreviewSink->Redraw();
  };
  ListView_Parts.MouseDown = [this](int16_t button, int16_t shift, double, double) { ListView_PartsMouseDown(button, shift); };
  ListView_Parts.DblClick = [this] { ListView_PartsDblClick(); };
  ListView_Parts.Click = [this] { ListView_PartsSelectItem(); };
  Button_数量をすべて０にする.Click = [this] { Button_数量をすべて０にするClick(); };
  Button_数量をすべて１にする.Click = [this] { Button_数量をすべて１にするClick(); };
  ListView_Layer.MouseDown = [this](int16_t button, int16_t shift, double, double) { ListView_LayerMouseDown(button, shift); };
  Button_部品を再構成.Click = [this] { Button_部品を再構成Click(); };
  PageControl.Change = [this] { PageControlChange(); };
  ButtonedEdit_DXF保存フォルダー.ButtonClick = [this] { ButtonedEdit_DXF保存フォルダーRightButtonClick(); };
  PaintBox.MouseDown = [this](int16_t button, int16_t, double x, double y) { PaintBoxMouseDown(button, x, y); };
  PaintBox.MouseUp = [this](int16_t button, int16_t, double x, double y) { PaintBoxMouseUp(button, x, y); };
  PaintBox.MouseMove = [this](int16_t, int16_t, double x, double y) { PaintBoxMouseMove(x, y); };
  PaintBox.DblClick = [this] { PaintBoxDblClick(); };
  PaintBox.Click = [this] { Edit_Focus.SetFocus(); };
  PaintBox.Paint = [this] { PaintBoxPaint(); };
  PaintBox.MouseWheel = [this](int16_t, int32_t delta, double x, double y, bool& handled) {
    FormMouseWheel(delta, x, y, handled);
  };
}

TfrmDXFMain::~TfrmDXFMain() = default;

// The parts list that receives the output: the one set in PartsList if there is one, otherwise the
// default parts list window.
TfrmDuctPartsList& TfrmDXFMain::List() { return PartsList != nullptr ? *PartsList : *frmDuctPartsList; }

// Builds store, sink and reader in that order, because each is handed a plain pointer to the one
// before; FormDestroy frees them the other way round.
void TfrmDXFMain::FormCreate() {
  InitDXFRoleNames();
  PreviewStore = std::make_unique<T_ShapeDataClass>();
  PreviewSink = std::make_unique<T_DrawClass>(&PaintBox, PreviewStore.get());
  FitPreviewToPaintBox();
  Reader = std::make_unique<T_DXFClass>(PreviewSink.get());
  Reader->Pool().PartsListView = &ListView_Parts;
  Reader->Pool().LayerListView = &ListView_Layer;
  // The designed size becomes the minimum. It is taken before LoadDockState, so a restored layout
  // does not change the limit.
  MinWidth = Width;
  MinHeight = Height;
  TranslateForm(*this);
  LoadDockState(*this);
  LoadControlLayout(ListView_Parts, Name);
  ComboBox_材質名.Clear();
  ComboBox_板厚名.Clear();
  if (frmNestMain.IsLoaded()) {
    frmNestMain->FillMaterialCombo(ComboBox_材質名);
    frmNestMain->FillThicknessCombo(ComboBox_板厚名);
  } else {
    // Without the main window (tests) the same texts come from the name tables it reads.
    for (int32_t i = 1; i <= 7; ++i) ComboBox_材質名.AddItem("  " + MaterialName(i));
    // As with the materials, entry i must sit at list index i - 1, because AddPartOfRow makes the
    // material and thickness ID from the two list positions.
    for (int32_t i = 1; i <= 8; ++i) ComboBox_板厚名.AddItem("  " + ThicknessCode(i));
  }
  ComboBox_材質名.ListIndex = 0;
  ComboBox_板厚名.ListIndex = 0;
  // There is nothing to output yet; AfterRead enables this once a file has been read.
  Action_実行_ダクト部品出力.Enabled = false;
  Action_実行_デバッグ出力.Enabled = false;
  // AfterRead enables this action too, but nothing in this class makes it visible again.
  Action_実行_デバッグ出力.Visible = false;
}

void TfrmDXFMain::FitPreviewToPaintBox() {
  // The preview's picture and view follow the paint box as the window lays it out, in pixels.
  PaintBox.SetPictureSize(PaintBox.Width.get(), PaintBox.Height.get());
  // The view size is wanted in whole pixels, while the picture size above is passed in the
  // control's own twips; a box 15000 twips wide gives a view of 1000.
  PreviewSink->SetViewSize(ImportPixelsOf(PaintBox.Width), ImportPixelsOf(PaintBox.Height));
}

// Starts every showing empty: preview, reader, both lists and the file name are cleared, then the
// settings page is put in front. The window is hidden rather than destroyed on close, so the last
// drawing would otherwise still be there.
void TfrmDXFMain::FormShow() {
  PreviewSink->ClearCanvas();
  PreviewStore->Clear();
  Reader->Reset();
  ListView_Parts.ClearItems();
  ListView_Layer.ClearItems();
  StatusBar.SetPanelText(kPanelDXFFileName, "");
  // The help text is put together once, when the label is still empty; later showings and a
  // caption set by other means keep what is there.
  if (Label_数量操作説明.Caption.get().empty()) {
    Label_数量操作説明.Caption = GetWord(kImportWordHowQuantity) + "\n  " + GetWord(kImportWordShiftLeft) + "\n　" +
                                 GetWord(kImportWordShiftRight) + "\n\n " + GetWord(kImportWordDoubleClick);
  }
  if (Label_分類先操作説明.Caption.get().empty()) {
    Label_分類先操作説明.Caption =
        GetWord(kImportWordHowRole) + "\n\n　" + GetWord(kImportWordShiftLeft) + "\n\n　" + GetWord(kImportWordShiftRight);
  }
  PageControl.SetActivePage(TabSheet_設定);
  Action_ヘルプ_ヘルプ.Enabled = HelpAvailable;
  // Loads the controls from the settings again, so changes made to the record elsewhere since the
  // last showing appear.
  SettingsToControls();
}

// The counterpart of ControlsToSettings: a setting added to one has to be added to the other, or
// closing the window would overwrite or lose it.
void TfrmDXFMain::SettingsToControls() {
  const RecordImage& r = MainSetting->Record();
  CheckBox_レイヤを区別する.Value = r.Flag(mso::DXFReadLayers) ? vb::vbChecked : vb::vbUnchecked;
  CheckBox_部品を読み込んだ時管理の項目を有効にする.Value = r.Flag(mso::DXFNewRowsManaged) ? vb::vbChecked : vb::vbUnchecked;
  const std::string folder = MainSetting->GetDXFFolderName();
  ButtonedEdit_DXF保存フォルダー.Text = folder;
  ButtonedEdit_DXF保存フォルダー.ToolTipText = folder;
  SpinEdit_書込_ペン番号_切断.SetValue(r.U16(mso::DXFPenCut));
  SpinEdit_書込_ペン番号_マーキング.SetValue(r.U16(mso::DXFPenMarking));
  SpinEdit_書込_ペン番号_リブ.SetValue(r.U16(mso::DXFPenRib));
  SpinEdit_書込_ペン番号_内切断.SetValue(r.U16(mso::DXFPenInnerCut));
  SpinEdit_書込_ペン番号_ピアシング.SetValue(r.U16(mso::DXFPenPiercing));
  CheckBox_DXF読込時ペン番号を区別する.Value = r.Flag(mso::DXFReadPens) ? vb::vbChecked : vb::vbUnchecked;
  CheckBox_DXF文字を文字として出力する.Value = r.Flag(mso::DXFWriteText) ? vb::vbChecked : vb::vbUnchecked;
  CheckBox_DXFピアシングを出力する.Value = r.Flag(mso::DXFWritePiercing) ? vb::vbChecked : vb::vbUnchecked;
}

// Stores the two ticks that have to be in the record before a file is read. Both open actions call
// it first, so a tick changed a moment ago counts without closing the window.
void TfrmDXFMain::ReadSettingsOfReading() {
  RecordImage& r = MainSetting->Record();
  r.SetFlag(mso::DXFReadLayers, CheckBox_レイヤを区別する.Value == vb::vbChecked);
  r.SetFlag(mso::DXFNewRowsManaged, CheckBox_部品を読み込んだ時管理の項目を有効にする.Value == vb::vbChecked);
}

// Writes the window's whole state to the settings record. The casts to 16 bits lose nothing for
// pen numbers between 1 and 16.
void TfrmDXFMain::ControlsToSettings() {
  ReadSettingsOfReading();
  RecordImage& r = MainSetting->Record();
  MainSetting->SetDXFFolderName(ButtonedEdit_DXF保存フォルダー.Text.get());
  r.SetU16(mso::DXFPenCut, static_cast<uint16_t>(SpinEdit_書込_ペン番号_切断.Value()));
  r.SetU16(mso::DXFPenMarking, static_cast<uint16_t>(SpinEdit_書込_ペン番号_マーキング.Value()));
  r.SetU16(mso::DXFPenRib, static_cast<uint16_t>(SpinEdit_書込_ペン番号_リブ.Value()));
  r.SetU16(mso::DXFPenInnerCut, static_cast<uint16_t>(SpinEdit_書込_ペン番号_内切断.Value()));
  r.SetU16(mso::DXFPenPiercing, static_cast<uint16_t>(SpinEdit_書込_ペン番号_ピアシング.Value()));
  r.SetFlag(mso::DXFReadPens, CheckBox_DXF読込時ペン番号を区別する.Value == vb::vbChecked);
  r.SetFlag(mso::DXFWriteText, CheckBox_DXF文字を文字として出力する.Value == vb::vbChecked);
  r.SetFlag(mso::DXFWritePiercing, CheckBox_DXFピアシングを出力する.Value == vb::vbChecked);
}

// Reached from the close action, which then hides the window, and from QueryUnload. Running it
// twice is harmless, since it writes the same control values again.
void TfrmDXFMain::FormClose() {
  // Closed with the program after the settings are gone: nothing to keep.
  if (MainSetting) ControlsToSettings();
}

// Saves the form's texts and layouts while its parts are still in place, then frees the drawing
// objects.
void TfrmDXFMain::FormDestroy() {
  WriteFormTextsIfMissing(*this);
  SaveDockState(*this);
  SaveControlLayout(ListView_Parts, Name);
  // Reader first, then sink, then store: each holds a pointer to the next, so the user goes before
  // what it uses.
  Reader.reset();
  PreviewSink.reset();
  PreviewStore.reset();
}

// Reports the minimum that FormCreate took from the designed size.
void TfrmDXFMain::FormConstrainedResize(double& min_width, double& min_height) const {
  min_width = MinWidth;
  min_height = MinHeight;
}

// Runs a handler through the main window's action manager when that window is loaded, and directly
// otherwise, so the window also works alone. The handled result is not used here.
void TfrmDXFMain::ActionManagerExecute(vb::Action& action, const std::function<void()>& handler) {
  if (frmNestMain.IsLoaded()) {
    bool handled = false;
    frmNestMain->ActionManagerExecute(action, handler, handled);
  } else {
    handler();
  }
}

// Adds one file to what the reader already holds; clearing it first is the caller's task. That is
// how a folder's files end up in one parts list.
void TfrmDXFMain::ReadOneFile(const fs::path& path) {
  StatusBar.SetPanelText(kPanelDXFFileName, path.string());
  // The site name follows the file, so plate.dxf gives DXF_plate. After a folder it is the last
  // file's name, and the user can still edit it before the output.
  Edit_現場名.Text = "DXF_" + ExtractFileBaseName(path.string());
  // A file that is no DXF text at all is named with its encoding, not read as an empty drawing.
  if (Reader->ReadFile(path) == 2) {
    // Result 2 is the refusal of a file for its encoding. The warning names what was found and
    // does not stop a folder read: the next file is still tried.
    const std::string& found = Reader->RefusedEncoding();
    WarningBox(WordsSpaced ? "This file is in " + found + ", not a DXF file in Shift_JIS (CP932) or UTF-8: it is not read."
                           : "このファイルは " + found + " で、Shift_JIS (CP932) か UTF-8 のDXFファイルではないので読み込みません。",
               path.string());
  }
}

// Finishes a reading, once per open action and after the last file, so layers and parts are built
// over everything that was read.
void TfrmDXFMain::AfterRead(const fs::path& last) {
  FitPreviewToPaintBox();
  Reader->Pool().FillLayerList();
  PreviewSink->FitAll();
  // From here on a resize or a double click fits the drawing to the window.
  FileRead = true;
  Action_実行_ダクト部品出力.Enabled = true;
  Action_実行_デバッグ出力.Enabled = true;
  // The log line carries one path: the opened file or, for a folder, the last one in name order.
  LogWords(kImportWordDXF, kImportWordFile, kImportWordRead, 0, last.string());
  Reader->BuildParts();
  // Fitted a second time because BuildParts has run since the first fit; the redraw then shows the
  // final view.
  PreviewSink->FitAll();
  PreviewSink->Redraw();
}

// Asks for one file. Cancelling and a missing file both return before the reader is reset, so the
// drawing on screen stays.
void TfrmDXFMain::Action_ファイル_DXF開くExecute() {
  ReadSettingsOfReading();
  const std::optional<std::string> chosen = vb::OpenFileDialog("DXFファイル開く", "", "", "DXF|*.dxf");
  if (!chosen) {
    // Marks the action as not carried out because the user backed out; the folder and output
    // actions do the same.
    ActionDone = false;
    return;
  }
  const fs::path path = fs::u8path(*chosen);
  std::error_code ec;
  // The overload with an error code returns false instead of throwing when the path cannot be
  // examined, so such a path gets the warning too.
  if (!fs::is_regular_file(path, ec)) {
    WarningWordsBox(kImportWordDXF, kImportWordFile, kImportWordNotFound, 0, *chosen);
    return;
  }
  OpenDXFFile(path);
}

// Replaces the current drawing with this file, without a dialog. It does not store the reading
// ticks itself, so a direct caller gets the options already in the record.
void TfrmDXFMain::OpenDXFFile(const fs::path& path) {
  PreviewSink->ResetView();
  Reader->Reset();
  ReadOneFile(path);
  AfterRead(path);
}

// Reads the DXF files lying directly in the chosen folder, not those in its subfolders, into one
// common parts list.
void TfrmDXFMain::Action_ファイル_DXFフォルダー開くExecute() {
  ReadSettingsOfReading();
  std::string chosen = SelectFolder(AppFolder, "DXFフォルダーの指定");
  if (chosen.empty()) {
    ActionDone = false;
    return;
  }
  const fs::path folder = fs::u8path(chosen);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  PreviewSink->ResetView();
  Reader->Reset();
  std::vector<fs::path> files;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    std::string ext = e.path().extension().string();
    // Compares without regard to case, so PLATE.DXF is found as well. The unsigned char parameter
    // matters because tolower is undefined for negative values, which bytes of Japanese text can
    // be.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".dxf" && e.is_regular_file(ec)) files.push_back(e.path());
  }
  // Also guards files.back() below, which needs at least one entry.
  if (files.empty()) return;
  // In name order: the directory's own order differs from one file system to the next.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) ReadOneFile(f);
  AfterRead(files.back());
}

// Registers the rows that are ticked and have a quantity as parts, after a question if the user
// wants one.
void TfrmDXFMain::Action_実行_ダクト部品出力Execute() {
  // Read once and used twice: the same switch governs the question before and the message after.
  const bool confirm = IsConfirmAction(kImportConfirmBeforeRegister);
  if (confirm && !AskWordsQuestion(kImportWordOutputAsk, 0, 0, 0, "")) {
    ActionDone = false;
    return;
  }
  Reader->ClearWritten();
  // Layer roles may have been changed since the file was read, so they are applied before a row is
  // output.
  Reader->Pool().ApplyLayerRoles();
  int32_t added = 0;
  for (int32_t row = 0; row < ListView_Parts.ItemCount(); ++row) {
    if (AddPartOfRow(row)) ++added;
  }
  if (added > 0 && confirm) InfoWords(kImportWordDXF, kImportWordParts, kImportWordRegistered, 0, "");
  // Closing has its own switch and does not depend on how many rows were registered.
  if (IsConfirmAction(kImportConfirmCloseAfter)) Action_ファイル_閉じるExecute();
}

// Turns one list row into one part with its header and returns true when it was registered. A row
// that is unticked, empty or 0 in quantity, or without a part behind it, is skipped before
// anything is allocated.
bool TfrmDXFMain::AddPartOfRow(int32_t row) {
  if (!ListView_Parts.ItemChecked(row)) return false;
  const int32_t quantity = ImportQuantityOf(ListView_Parts.CellText(row, kColumnQuantity));
  if (quantity <= 0) return false;
  const std::vector<T_DXFPrimitiveData*>& rows = Reader->Pool().PartRows;
  // List row n stands for PartRows[n]; the check keeps a row beyond the pool's parts from being
  // looked up.
  if (row >= static_cast<int32_t>(rows.size())) return false;
  T_DXFPrimitiveData* head = rows[static_cast<std::size_t>(row)];
  TfrmDuctPartsList& list = List();

  T_DuctPartsHeaderDataClass* header = list.Headers.AddLocal();
  if (header == nullptr) {
    LogSystemError(11);
    return false;
  }
  RecordImage& r = MainSetting->Record();
  // The running number is kept in the settings and goes on over sessions. Zero is left out: a
  // stored -1 counts up to 0 and is saved as 1.
  int32_t counter = r.I32(mso::DXFPartNumber) + 1;
  if (counter == 0) counter = 1;
  r.SetI32(mso::DXFPartNumber, counter);

  header->Clear();
  // The fixed fields hold 39 bytes; a longer name is cut on a whole character.
  header->GenbaName.Set(Edit_現場名.Text.get());
  header->KeitouName.Set(Edit_系統名.Text.get());
  // The number within the list counts from 1, so the first row is part 1 whatever rows above or
  // below it were skipped.
  header->DuctPartsNumber = static_cast<uint16_t>(row + 1);
  header->PieceCount = 1;
  header->Quantity = static_cast<uint8_t>(quantity);
  header->DuctKindID = kDuctKindDXFParts;
  header->DuctID = 0;
  // Tens hold the material and units the thickness, both counted from 1: the third material with
  // the second thickness gives 32, and the first entries of both give 11.
  header->SetMaterialThicknessID((ComboBox_材質名.ListIndex + 1) * 10 + (ComboBox_板厚名.ListIndex + 1));

  // The part must be open before OutputPart writes its shapes into the list's store, and EndParts
  // closes it afterwards.
  T_DuctPartsDataClass* part = list.BeginParts(header, 1);
  if (part == nullptr) return false;
  // Nothing written means the row yielded no shape, so the part just begun is taken out again and
  // the row is not counted.
  const int16_t written = Reader->OutputPart(list.Store, head);
  if (written == 0) {
    list.DeleteParts(part);
    return false;
  }
  list.EndParts();
  // Only a row marked ■ carries its area; for the others it is 0.
  header->ItemPlasmaArea = ListView_Parts.CellText(row, kColumnManaged) == kImportManaged ? Reader->GetPartArea(head) : 0.0;
  header->ItemArea = 0;
  T_ShapeDataClass& store = list.Store;
  // These steps work on the shapes just written, so they come after EndParts; a failed row has
  // returned before them.
  store.AddPartsNumberText();
  store.FindMinRectAngle();
  store.RestoreCurrentParts();
  store.CollectCutSegments();
  // Joint marks are set for a laser machine alone, judged by the machine chosen at the moment of
  // output.
  if (MainSetting->GetCurrentMachine().IsLaser()) store.SetJointMarks();
  LogMessage(GetWords4(kImportWordDXF, kImportWordParts, kImportWordData, kImportWordRegistered) + GetWord(kImportWordParts) + " : " +
             ListView_Parts.Item(row).Text);
  return true;
}

// Writes the preview's shapes as CP932 text with CR LF line ends to the program folder, replacing
// the last dump, then lets the reader add its own.
void TfrmDXFMain::Action_実行_デバッグ出力Execute() {
  std::vector<std::string> lines;
  PreviewStore->DumpToList(lines);
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  vb::WriteTextFile(AppFolder / "Debug_DXF_Shape.txt", text, vb::TextEncoding::CP932);
  Reader->DumpDebug();
}

// Works on the list that receives the output, not on the rows shown in this window.
void TfrmDXFMain::Action_未使用なリスト部品の削除Execute() { List().DeleteUnusedParts(); }

// Saves the settings and hides the window instead of unloading it; the reader and preview live on,
// and the next FormShow clears them.
void TfrmDXFMain::Action_ファイル_閉じるExecute() {
  FormClose();
  Hide();
}

// Shift with the left button adds one to the selected row's quantity, with the right button takes
// one off; plain clicks change nothing here.
void TfrmDXFMain::ListView_PartsMouseDown(int16_t button, int16_t shift) {
  const int32_t row = ListView_Parts.SelectedIndex;
  if ((shift & vb::vbShiftMask) == 0 || row < 0) return;
  int32_t n = ImportQuantityOf(ListView_Parts.CellText(row, kColumnQuantity));
  if (button == vb::vbLeftButton) {
    n = std::min(n + 1, kMaxQuantity);
  } else if (button == vb::vbRightButton) {
    // Stops at 0, also from an empty cell, which counts as 0.
    n = n <= 1 ? 0 : n - 1;
  } else {
    return;
  }
  // Zero is shown as an empty cell: Shift and right click on "1" leave "", and Shift and left
  // click on that bring "1" back.
  ListView_Parts.SetCellText(row, kColumnQuantity, n == 0 ? std::string() : std::to_string(n));
}

// Toggles the ■ mark of the selected row, which decides at output whether the part carries its
// area.
void TfrmDXFMain::ListView_PartsDblClick() {
  const int32_t row = ListView_Parts.SelectedIndex;
  if (row < 0) return;
  const bool managed = ListView_Parts.CellText(row, kColumnManaged) == kImportManaged;
  ListView_Parts.SetCellText(row, kColumnManaged, managed ? "" : kImportManaged);
}

// Selects in the pool the part that belongs to the clicked row; a click with no row selected, or
// on a row without a part, leaves the selection alone.
void TfrmDXFMain::ListView_PartsSelectItem() {
  const int32_t row = ListView_Parts.SelectedIndex;
  const std::vector<T_DXFPrimitiveData*>& rows = Reader->Pool().PartRows;
  if (row < 0 || row >= static_cast<int32_t>(rows.size())) return;
  Reader->Pool().SelectPart(rows[static_cast<std::size_t>(row)]);
}

// Empty cells count as 0, so no row is output until a quantity is entered again. The ticks stay as
// they are.
void TfrmDXFMain::Button_数量をすべて０にするClick() {
  for (int32_t row = 0; row < ListView_Parts.ItemCount(); ++row) ListView_Parts.SetCellText(row, kColumnQuantity, "");
}

// Sets the quantity alone; a row still has to be ticked to be output.
void TfrmDXFMain::Button_数量をすべて１にするClick() {
  for (int32_t row = 0; row < ListView_Parts.ItemCount(); ++row) ListView_Parts.SetCellText(row, kColumnQuantity, "1");
}

// Shift with the left button moves the selected layer's role one way, with the right button the
// other. The preview is redrawn just when the pool reports a change.
void TfrmDXFMain::ListView_LayerMouseDown(int16_t button, int16_t shift) {
  const int32_t row = ListView_Layer.SelectedIndex;
  if ((shift & vb::vbShiftMask) == 0 || row < 0) return;
  bool changed = false;
  if (button == vb::vbLeftButton) changed = Reader->Pool().RaiseLayerRole(row);
  else if (button == vb::vbRightButton) changed = Reader->Pool().LowerLayerRole(row);
  if (changed) PreviewSink->Redraw();
}

void TfrmDXFMain::Button_部品を再構成Click() { Reader->Pool().ApplyLayerRoles(); }

// A change of page drops the selection in both the list and the pool, so the preview does not go
// on showing a part that is no longer selected in the list.
void TfrmDXFMain::PageControlChange() {
  ListView_Parts.SelectedIndex = -1;
  Reader->Pool().SelectPart(nullptr);
  PreviewSink->Redraw();
}

// The same Shift and click stepping as in the parts list, shared by the five pen boxes; the
// constructor passes in the box that was clicked.
void TfrmDXFMain::SpinEditMouseDown(vb::SpinEdit& edit, int16_t button, int16_t shift) {
  if ((shift & vb::vbShiftMask) == 0) return;
  if (button == vb::vbLeftButton) edit.SetValue(edit.Value() + 1);
  else if (button == vb::vbRightButton) edit.SetValue(edit.Value() - 1);
}

// Cancelling keeps the old folder. A chosen one goes to the settings at once, while a path typed
// into the box is stored when the window closes.
void TfrmDXFMain::ButtonedEdit_DXF保存フォルダーRightButtonClick() {
  const std::string chosen = SelectFolder(fs::u8path(ButtonedEdit_DXF保存フォルダー.Text.get()),
                                          GetWords3(kImportWordDXF, kImportWordFolder, kImportWordSelect));
  if (chosen.empty()) return;
  ButtonedEdit_DXF保存フォルダー.Text = chosen;
  ButtonedEdit_DXF保存フォルダー.ToolTipText = chosen;
  MainSetting->SetDXFFolderName(chosen);
}

// Zooms the preview about the mouse position.
void TfrmDXFMain::FormMouseWheel(int32_t delta, double x, double y, bool& handled) {
  if (!PreviewSink) return;
  handled = true;
  // The wheel's sign alone counts: a delta of 120 and one of 360 both zoom by one step, and 0 by
  // none. The redraw is left out when the view did not change.
  if (PreviewSink->ZoomAtPoint(delta > 0 ? 1 : (delta < 0 ? -1 : 0),
                               TPoint{static_cast<int32_t>(x), static_cast<int32_t>(y)})) {
    PreviewSink->Redraw();
  }
}

// Remembers where a drag starts; without this the first move would pan by the distance from some
// earlier mouse position.
void TfrmDXFMain::PaintBoxMouseDown(int16_t button, double x, double y) {
  LastMouse = {x, y};
  if (button == vb::vbMiddleButton) Panning = true;
}

void TfrmDXFMain::PaintBoxMouseUp(int16_t button, double x, double y) {
  LastMouse = {x, y};
  if (button == vb::vbMiddleButton) Panning = false;
}

// Pans while the middle button is held and shows the drawing coordinates under the mouse.
void TfrmDXFMain::PaintBoxMouseMove(double x, double y) {
  if (!PreviewSink) return;
  if (Panning) {
    PreviewSink->OriginX += x - LastMouse.x;
    // Screen y grows downwards and the origin's y upwards, hence the turned difference: moving
    // from (100, 100) to (110, 95) adds 10 to OriginX and 5 to OriginY.
    PreviewSink->OriginY += LastMouse.y - y;
    PreviewSink->Redraw();
    // Each move counts from the one before; leaving the start point in place would add the whole
    // distance again at every step.
    LastMouse = {x, y};
  }
  // Comes after the panning, so the coordinates shown belong to the moved view.
  PreviewSink->ScreenToWorld(static_cast<int32_t>(x), static_cast<int32_t>(y), WorldPoint);
  StatusBar.SetPanelText(kPanelX, ImportPointText(WorldPoint.x));
  StatusBar.SetPanelText(kPanelY, ImportPointText(WorldPoint.y));
}

// Brings the whole drawing back into view after zooming or panning, once a file has been read.
void TfrmDXFMain::PaintBoxDblClick() {
  if (!FileRead || !PreviewSink) return;
  PreviewSink->FitAll();
  PreviewSink->Redraw();
}

// A paint request can come before FormCreate has made the sink or after FormDestroy has freed it.
void TfrmDXFMain::PaintBoxPaint() {
  if (PreviewSink) PreviewSink->Redraw();
}

// Registers how the rest of the program opens this window; it has to run before the action table's
// ShowDXFMain is called.
void Install_DXF_Import_Window() {
  Ruza_Actions.Windows.ShowDXFMain = [] {
    vb::Load(*frmDXFMain);
    // Load comes before this because FormShow uses the reader and preview that FormCreate makes.
    // The modal Show comes after it, since it does not return until the window is closed.
    frmDXFMain->FormShow();
    frmDXFMain->Show(vb::vbModal);
  };
}

}  // namespace nest
