/*
 * Builds the new-sheet dialog and turns its choices into a filled sheet. Picking a row in either
 * list stores a 1-based index in the Tag of the text box above it, and FillSize looks up the plate
 * size for the two Tags. Button_OKClick reads the size boxes and the Tags, takes a sheet through
 * the Sheet_List hooks, fills it and hands it on for opening. The Tags are thus the state shared
 * by the handlers, and FormCreate must have run before they hold a choice.
 */
#include "nest/windows/new_sheet_dialog.h"

#include <charconv>
#include <string>

#include "nest/model/sheet_model.h"
#include "nest/shell/layout_file.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/name_tables.h"
#include "nest/shell/ui_words.h"
#include "nest/windows/sheet_list_seams.h"
#include "platform/text/vb_string.h"

namespace nest {

namespace {

// Layout is given in pixels and stored in twips at 15 to the pixel: the 260 pixel width becomes
// 3900.
double DialogTwips(double pixels) { return pixels * 15; }

// The machine set as current wins over the one chosen in the main settings. Null when neither
// exists, so callers test the result.
T_MachineSettingClass* NewSheetMachine() {
  if (CurrentMachineSetting != nullptr) return CurrentMachineSetting;
  return MainSetting != nullptr ? &MainSetting->GetCurrentMachine() : nullptr;
}

// A size box's whole number; false when the text is not one.
bool SizeNumber(const std::string& text, int32_t& out) {
  // Blanks around the number are dropped first, because from_chars accepts no leading blank.
  const std::string t = vb::Trim(text);
  if (t.empty()) return false;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  // The whole text must be used up: "36x" stops after 36 and fails, as does a number too large for
  // int32_t. On failure `out` may already hold the leading digits, so it counts only when the
  // result is true.
  return ec == std::errc() && end == t.data() + t.size();
}

// The index a list click left in the box, or 0 when there is none; real indexes start at 1.
int32_t TagIndex(const vb::TextBox& box) {
  int32_t v = 0;
  return SizeNumber(box.Tag, v) ? v : 0;
}

}  // namespace

TfrmNewSheet::TfrmNewSheet() {
  Caption = "新規シート作成";
  BorderStyle = vb::vbFixedSingle;
  Width = DialogTwips(260);
  Height = DialogTwips(330);
  Label1.Caption = "材質";
  Label1.Move(DialogTwips(12), DialogTwips(10), DialogTwips(100), DialogTwips(16));
  Label2.Caption = "板厚";
  Label2.Move(DialogTwips(132), DialogTwips(10), DialogTwips(100), DialogTwips(16));
  Edit_Material.Locked = true;
  Edit_Material.Move(DialogTwips(12), DialogTwips(28), DialogTwips(110), DialogTwips(22));
  ListBox_Material.Move(DialogTwips(12), DialogTwips(52), DialogTwips(110), DialogTwips(150));
  Edit_Thickness.Locked = true;
  Edit_Thickness.Move(DialogTwips(132), DialogTwips(28), DialogTwips(100), DialogTwips(22));
  ListBox_Thickness.Move(DialogTwips(132), DialogTwips(52), DialogTwips(100), DialogTwips(150));
  Label3.Caption = "W";
  Label3.Move(DialogTwips(12), DialogTwips(214), DialogTwips(20), DialogTwips(16));
  // These two sizes stand only until FillSize first gets a size from a machine.
  Edit_W.Text = "3600";
  Edit_W.Alignment = 2;
  Edit_W.Move(DialogTwips(34), DialogTwips(210), DialogTwips(80), DialogTwips(22));
  Label4.Caption = "H";
  Label4.Move(DialogTwips(132), DialogTwips(214), DialogTwips(20), DialogTwips(16));
  Edit_H.Text = "1830";
  Edit_H.Alignment = 2;
  Edit_H.Move(DialogTwips(152), DialogTwips(210), DialogTwips(80), DialogTwips(22));
  Button_OK.Caption = "作成";
  Button_OK.Default = true;
  Button_OK.Move(DialogTwips(40), DialogTwips(250), DialogTwips(90), DialogTwips(28));
  Button_Cansel.Caption = "キャンセル";
  Button_Cansel.Cancel = true;
  Button_Cansel.Move(DialogTwips(140), DialogTwips(250), DialogTwips(90), DialogTwips(28));

  Load = [this] { FormCreate(); };
  Unload = [this](int16_t&) { FormDestroy(); };
  // Centred on the main window whenever it comes up.
  Activate = [this] { CentreOnMainWindow(*this); };
  ListBox_Material.Click = [this] { ListBox_MaterialClick(); };
  ListBox_Thickness.Click = [this] { ListBox_ThicknessClick(); };
  ListBox_Material.DblClick = [this] { ListBox_MaterialDblClick(); };
  ListBox_Thickness.DblClick = [this] { ListBox_ThicknessDblClick(); };
  // A refused size or a missing free sheet returns false and leaves the dialog open for another
  // try.
  Button_OK.Click = [this] {
    if (Button_OKClick()) CloseWith(vb::mrOk);
  };
  Button_Cansel.Click = [this] { CloseWith(vb::mrCancel); };
}

void TfrmNewSheet::CloseWith(int16_t result) {
  ModalResult = result;
  if (Visible) Hide();
}

void TfrmNewSheet::FormCreate() {
  TranslateForm(*this);
  ListBox_Material.Clear();
  // Names go in by ascending index from 1, so row i holds index i + 1; the click handlers rely on
  // that.
  for (int32_t m = 1; m <= 7; ++m) ListBox_Material.AddItem(MaterialName(m));
  ListBox_Thickness.Clear();
  for (int32_t t = 1; t <= 8; ++t) ListBox_Thickness.AddItem(ThicknessCode(t));
  // Choosing the first rows fires their clicks only when the choice changes: run both in any case.
  ListBox_Material.ListIndex = 0;
  ListBox_Thickness.ListIndex = 0;
  ListBox_MaterialClick();
  ListBox_ThicknessClick();
}

void TfrmNewSheet::FormDestroy() { WriteFormTextsIfMissing(*this); }

void TfrmNewSheet::ListBox_MaterialClick() {
  const int16_t i = ListBox_Material.ListIndex;
  if (i < 0) return;
  Edit_Material.Text = ListBox_Material.List(i);
  // Row 0 is stored as "1", which keeps 0 free to mean that nothing is chosen.
  Edit_Material.Tag = std::to_string(i + 1);
  FillSize();
}

void TfrmNewSheet::ListBox_ThicknessClick() {
  const int16_t i = ListBox_Thickness.ListIndex;
  if (i < 0) return;
  Edit_Thickness.Text = ListBox_Thickness.List(i);
  Edit_Thickness.Tag = std::to_string(i + 1);
  FillSize();
}

// Runs after each choice in either list and overwrites whatever the user typed into W and H.
void TfrmNewSheet::FillSize() {
  T_MachineSettingClass* machine = NewSheetMachine();
  const int32_t material = TagIndex(Edit_Material);
  const int32_t thickness = TagIndex(Edit_Thickness);
  // While FormCreate fills the first box the other Tag may still be empty; the size boxes then
  // stay as they are.
  if (machine == nullptr || material == 0 || thickness == 0) return;
  uint16_t w = 0, h = 0;
  machine->GetSheetSize(material, thickness, w, h);
  Edit_W.Text = std::to_string(w);
  Edit_H.Text = std::to_string(h);
}

bool TfrmNewSheet::Button_OKClick() {
  // The sizes are read before a sheet is taken, so that a size that is no whole number costs no sheet.
  int32_t w = 0, h = 0;
  if (!SizeNumber(Edit_W.Text, w) || !SizeNumber(Edit_H.Text, h)) {
    WarningBox("シートの大きさ（W、H）は整数で入力してください。",
               vb::Trim(Edit_W.Text.get()) + " x " + vb::Trim(Edit_H.Text.get()));
    return false;
  }
  // An unset hook is handled like a list with no free sheet.
  T_DuctSheetDataClass* sheet = Sheet_List.GetFreeSheet ? Sheet_List.GetFreeSheet() : nullptr;
  if (sheet == nullptr) {
    const std::string text = GetWord(63);
    DebugMessage(text);
    LogWarning(text);
    return false;
  }
  sheet->SetSize(w, h);
  sheet->Material = static_cast<uint16_t>(TagIndex(Edit_Material));
  sheet->Thickness = static_cast<uint16_t>(TagIndex(Edit_Thickness));
  sheet->SheetNumber = Sheet_List.NextSheetNumber ? Sheet_List.NextSheetNumber() : 0;
  // The margin is looked up by the material and thickness just stored in the sheet, so those come
  // first. With no machine the sheet keeps the margin it came with.
  if (T_MachineSettingClass* machine = NewSheetMachine(); machine != nullptr) {
    sheet->Margin = machine->GetSheetMargin(sheet->Material, sheet->Thickness);
  }
  // Opening comes last, so that the hook receives a sheet with size, material, number and margin
  // in place.
  if (Sheet_List.OpenNewSheet) Sheet_List.OpenNewSheet(sheet);
  return true;
}

void TfrmNewSheet::ListBox_MaterialDblClick() {
  Button_OKClick();
  CloseWith(vb::mrOk);
}

void TfrmNewSheet::ListBox_ThicknessDblClick() {
  Button_OKClick();
  CloseWith(vb::mrOk);
}

}  // namespace nest
