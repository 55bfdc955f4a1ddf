// The printers Ruza prints its sheet lists and NC sheets on: the printer choice list (every system
// printer with a mark), kept in NestFolder/PrinterName.txt, and the printer information window in which
// the user marks printers and rebuilds the list from the system's printers.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace nest {

// What the current printer lets a job set. The print system's jobs take the number of copies, the
// orientation and collation as options, so every printer it lists can.
struct PrinterCapabilities {
  bool Copies = false;
  bool Orientation = false;
  bool Collate = false;
};
PrinterCapabilities CurrentPrinterCapabilities();

// The printer choice list: names in order and their marks (1 print on it, 0 not), at most 100 entries.
constexpr std::size_t kMaxPrinterChoices = 100;
extern std::vector<std::string> PrinterChoiceNames;
extern std::vector<uint8_t> PrinterChoiceFlags;
// The system printer made current (its position in the system's list), -1 none.
extern int32_t CurrentPrinterIndex;

std::filesystem::path PrinterChoiceFile();
// Reads "flag,name" lines (CP932) into the list; a flag that is not a number counts as 0 and leaves a
// warning line naming the file and the line.
void LoadPrinterChoices(const std::filesystem::path& file);
void SavePrinterChoices(const std::filesystem::path& file);
void SavePrinterChoiceFile();
// Every system printer, unmarked, except the default printer, which is marked and made current.
void ResetPrinterChoices();
// True when the system's printers are not the listed ones (in any order, letter case aside).
bool PrinterChoicesChanged();
// The start-up's look at the list: the file is read, and rebuilt and written when it is missing or the
// system's printers changed (the latter with a warning line).
void InitPrinterChoices();

// The printer information window.
class Tfrmプリンタ情報 : public vb::Form {
 public:
  vb::Label Label_プリンタ一覧{this, "Label_プリンタ一覧"};
  // One row per entry of the choice list, its check box the entry's mark.
  vb::CheckListBox CheckListBox_Printer{this, "CheckListBox_Printer"};
  vb::Label Label_通常使うプリンタ{this, "Label_通常使うプリンタ"};
  vb::TextBox Edit_PrinterName{this, "Edit_PrinterName"};
  vb::Frame GroupBox_プリンタで指定できるかどうか{this, "GroupBox_プリンタで指定できるかどうか"};
  vb::CheckBox CheckBox_印刷部数{GroupBox_プリンタで指定できるかどうか, "CheckBox_印刷部数"};
  vb::CheckBox CheckBox_印刷方向{GroupBox_プリンタで指定できるかどうか, "CheckBox_印刷方向"};
  vb::CheckBox CheckBox_部単位での印刷{GroupBox_プリンタで指定できるかどうか, "CheckBox_部単位での印刷"};
  vb::CommandButton Button_更新{this, "Button_更新"};
  vb::CommandButton Button_閉じる{this, "Button_閉じる"};

  Tfrmプリンタ情報();

  bool Checked(int32_t row) const;
  void SetChecked(int32_t row, bool checked);

  void FormShow();
  // `rebuild`: the user pressed the button, so the list is rebuilt from the system first.
  void Refresh(bool rebuild);
  void FormClose();

};
inline auto& frmプリンタ情報 = vb::DefaultInstance<Tfrmプリンタ情報>("frmプリンタ情報");

void Reset_Printer_Selection_State();

}  // namespace nest
