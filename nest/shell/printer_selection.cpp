/*
 * Keeps a list of printers and their marks in two parallel vectors, mirrors it in a text file of
 * "flag,name" lines and shows it in a window. At start-up InitPrinterChoices reads the file, or
 * rebuilds the list from the system when the file is missing or out of date. Names and flags share
 * an index, so loading and rebuilding fill both together. While the window is open its check boxes
 * hold the user's marks; closing it copies them to the flags and writes the file.
 * CurrentPrinterIndex counts in the system's printer order, and loading the file leaves it as it
 * was.
 */
#include "nest/shell/printer_selection.h"

#include <algorithm>
#include <string_view>

#include "nest/shell/message_log.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/ui_words.h"
#include "nest/shell/settings_text.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/process/printers.h"
#include "platform/text/vb_string.h"

namespace nest {

std::vector<std::string> PrinterChoiceNames;
std::vector<uint8_t> PrinterChoiceFlags;
int32_t CurrentPrinterIndex = -1;

namespace {

// Cuts at LF and drops one CR before it, so files with CRLF or plain LF both read the same. A
// final line break adds no entry, but a blank line in the middle does: "a\r\n\r\nb\r\n" gives "a",
// "" and "b".
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// A decimal whole number with an optional sign and blanks around it.
bool ParseFlag(std::string_view text, long long& value) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  // Refuses an empty text, a lone sign and more than 18 digits. Eighteen nines still fit in a long
  // long, so the sum below cannot overflow.
  if (i >= text.size() || text.size() - i > 18) return false;
  value = 0;
  for (; i < text.size(); ++i) {
    // A failure halfway leaves the digits read so far in value: "12x" returns false with 12 in it.
    // The caller therefore has to set its own fallback.
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  if (text[0] == '-') value = -value;
  return true;
}

}  // namespace

// With no current printer the default-initialised struct comes back, so the three abilities are
// false and the window shows its boxes unticked.
PrinterCapabilities CurrentPrinterCapabilities() {
  if (CurrentPrinterIndex < 0) return {};
  return {true, true, true};
}

std::filesystem::path PrinterChoiceFile() { return NestFolder / "PrinterName.txt"; }

void LoadPrinterChoices(const std::filesystem::path& file) {
  PrinterChoiceNames.clear();
  PrinterChoiceFlags.clear();
  const std::vector<std::string> lines = SplitLines(ReadSettingsText(file));
  for (std::size_t n = 0; n < lines.size() && n < kMaxPrinterChoices; ++n) {
    const std::string& line = lines[n];
    const std::size_t comma = line.find(',');
    // Without a comma, substr(0, npos) takes the whole line as the flag and the name stays empty.
    const std::string flag_text = line.substr(0, comma);
    std::string name;
    if (comma != std::string::npos) {
      // The name ends at a second comma if there is one. In "7,Laser,extra" the commas are at 1
      // and 7, so 7 - 1 - 1 = 5 characters give "Laser".
      const std::size_t next = line.find(',', comma + 1);
      name = line.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
    }
    long long flag = 0;
    if (!ParseFlag(flag_text, flag)) {
      // A hand-edited file must not keep Ruza from starting: the printer stays listed, unmarked.
      WarningDetail(file.string(), line);
      flag = 0;
    }
    PrinterChoiceNames.push_back(name);
    // Stored as 0 or 1 because Refresh ticks a row only when its flag equals 1; a 7 in the file
    // would otherwise show as unmarked.
    PrinterChoiceFlags.push_back(flag != 0 ? 1 : 0);
  }
}

void SavePrinterChoices(const std::filesystem::path& file) {
  std::string text;
  for (std::size_t i = 0; i < PrinterChoiceNames.size(); ++i) {
    // The conditional has type int, so the flag is written as a digit and not as a raw character.
    // A name without a flag is written with 0.
    text += std::to_string(i < PrinterChoiceFlags.size() ? PrinterChoiceFlags[i] : 0) + "," + PrinterChoiceNames[i] + "\r\n";
  }
  WriteSettingsText(file, text);
}

void SavePrinterChoiceFile() { SavePrinterChoices(PrinterChoiceFile()); }

// Drops the user's marks. The current index is a position in the full system list, taken before
// the cut to kMaxPrinterChoices: with 105 printers and the default at position 102 it is 102,
// while the list ends at 99 and no entry is marked.
void ResetPrinterChoices() {
  const std::vector<std::string> names = vb::Printers().Printers();
  const std::string default_printer = vb::Printers().DefaultPrinter();
  const auto at = std::find(names.begin(), names.end(), default_printer);
  CurrentPrinterIndex = at == names.end() ? -1 : static_cast<int32_t>(at - names.begin());
  PrinterChoiceNames.assign(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min(names.size(), kMaxPrinterChoices)));
  PrinterChoiceFlags.assign(PrinterChoiceNames.size(), 0);
  for (std::size_t i = 0; i < PrinterChoiceNames.size(); ++i) {
    if (PrinterChoiceNames[i] == default_printer) PrinterChoiceFlags[i] = 1;
  }
}

// The count is compared first, which lets a search in one direction do: with equal counts and
// distinct names, a listed printer that has gone means that some system printer is not listed.
bool PrinterChoicesChanged() {
  const std::vector<std::string> names = vb::Printers().Printers();
  if (names.size() != PrinterChoiceNames.size()) return true;
  for (const std::string& name : names) {
    const std::string key = vb::UCase(name);
    const bool listed = std::any_of(PrinterChoiceNames.begin(), PrinterChoiceNames.end(),
                                    [&](const std::string& n) { return vb::UCase(n) == key; });
    if (!listed) return true;
  }
  return false;
}

void InitPrinterChoices() {
  const std::filesystem::path file = PrinterChoiceFile();
  if (vb::File_Exists(file)) {
    // Loading has to come first, since PrinterChoicesChanged compares the system with the vectors
    // and not with the file.
    LoadPrinterChoices(file);
    if (PrinterChoicesChanged()) {
      std::filesystem::remove(file);
      ResetPrinterChoices();
      SavePrinterChoices(file);
      WarningWord(192, file.string());
    }
  } else {
    ResetPrinterChoices();
    SavePrinterChoices(file);
  }
}

// ---- The printer information window ---------------------------------------------------------------

Tfrmプリンタ情報::Tfrmプリンタ情報() {
  Caption = "プリンタ情報";
  Width = 6300;
  Height = 6000;
  Label_プリンタ一覧.Caption = "プリンタ一覧";
  Label_プリンタ一覧.Move(120, 120, 6000, 255);
  CheckListBox_Printer.Move(120, 400, 6000, 2400);
  Label_通常使うプリンタ.Caption = "通常使うプリンタ";
  Label_通常使うプリンタ.Move(120, 2900, 6000, 255);
  Edit_PrinterName.Locked = true;
  Edit_PrinterName.Move(120, 3180, 6000, 315);
  GroupBox_プリンタで指定できるかどうか.Caption = "プリンタで指定できるかどうか";
  GroupBox_プリンタで指定できるかどうか.Move(120, 3600, 6000, 1000);
  CheckBox_印刷部数.Caption = "印刷部数";
  CheckBox_印刷部数.Move(150, 300, 1800, 300);
  CheckBox_印刷方向.Caption = "印刷方向";
  CheckBox_印刷方向.Move(2100, 300, 1800, 300);
  CheckBox_部単位での印刷.Caption = "部単位での印刷";
  CheckBox_部単位での印刷.Move(4000, 300, 1900, 300);
  // These boxes only display what the current printer can do, so the user cannot change them.
  for (vb::CheckBox* c : {&CheckBox_印刷部数, &CheckBox_印刷方向, &CheckBox_部単位での印刷}) c->Enabled = false;
  Button_更新.Caption = "ボタンを押すと、プリンタ情報を更新します。";
  Button_更新.Move(120, 4750, 4400, 420);
  Button_閉じる.Caption = "閉じる";
  Button_閉じる.Cancel = true;
  Button_閉じる.Move(4700, 4750, 1420, 420);

  Load = [this] { TranslateForm(*this); };
  Activate = [this] { FormShow(); };
  Button_更新.Click = [this] { Refresh(true); };
  Button_閉じる.Click = [this] { vb::Unload(*this); };
  // FormClose reads the check boxes, so it runs here while the form's controls still exist.
  Unload = [this](int16_t&) {
    FormClose();
    WriteFormTextsIfMissing(*this);
  };
}

bool Tfrmプリンタ情報::Checked(int32_t row) const {
  return row >= 0 && row < CheckListBox_Printer.ListCount() && CheckListBox_Printer.Checked(static_cast<int16_t>(row));
}

void Tfrmプリンタ情報::SetChecked(int32_t row, bool checked) {
  if (row >= 0 && row < CheckListBox_Printer.ListCount()) CheckListBox_Printer.SetChecked(static_cast<int16_t>(row), checked);
}

void Tfrmプリンタ情報::FormShow() { Refresh(false); }

// Empties the controls and fills them again from the vectors and the system's default printer. It
// changes the vectors only through ResetPrinterChoices.
void Tfrmプリンタ情報::Refresh(bool rebuild) {
  CheckListBox_Printer.Clear();
  CheckBox_印刷部数.Value = vb::vbUnchecked;
  CheckBox_印刷方向.Value = vb::vbUnchecked;
  CheckBox_部単位での印刷.Value = vb::vbUnchecked;
  Edit_PrinterName.Text = "";
  // Comes before the rows are added, because they are built from the vectors it replaces. Ticks
  // not yet copied to the flags are lost here.
  if (rebuild) ResetPrinterChoices();
  const std::string default_printer = vb::Printers().DefaultPrinter();
  const std::vector<std::string> names = vb::Printers().Printers();
  const auto at = std::find(names.begin(), names.end(), default_printer);
  CurrentPrinterIndex = at == names.end() ? -1 : static_cast<int32_t>(at - names.begin());
  Edit_PrinterName.Text = default_printer;
  for (std::size_t i = 0; i < PrinterChoiceNames.size(); ++i) {
    CheckListBox_Printer.AddItem(PrinterChoiceNames[i]);
    SetChecked(static_cast<int32_t>(i), i < PrinterChoiceFlags.size() && PrinterChoiceFlags[i] == 1);
  }
  {
    // Asked only after CurrentPrinterIndex has been set above, since the answer depends on it.
    const PrinterCapabilities caps = CurrentPrinterCapabilities();
    CheckBox_印刷部数.Value = caps.Copies ? vb::vbChecked : vb::vbUnchecked;
    CheckBox_印刷方向.Value = caps.Orientation ? vb::vbChecked : vb::vbUnchecked;
    CheckBox_部単位での印刷.Value = caps.Collate ? vb::vbChecked : vb::vbUnchecked;
  }
}

// Row i belongs to entry i. The loop ends at the shorter of the two, so a flag without a row keeps
// its value. The file is written even if no mark changed.
void Tfrmプリンタ情報::FormClose() {
  for (std::size_t i = 0; i < PrinterChoiceFlags.size() && i < static_cast<std::size_t>(CheckListBox_Printer.ListCount()); ++i) {
    PrinterChoiceFlags[i] = Checked(static_cast<int32_t>(i)) ? 1 : 0;
  }
  SavePrinterChoiceFile();
}

void Reset_Printer_Selection_State() {
  PrinterChoiceNames.clear();
  PrinterChoiceFlags.clear();
  CurrentPrinterIndex = -1;
}

}  // namespace nest
