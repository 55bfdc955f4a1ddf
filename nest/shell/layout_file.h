// The window layout file Ruza.ini: where Ruza's windows were, how its dockable lists were docked and how
// wide their columns were, from one run to the next. One section per form (and one for the dock panel
// MyPanel), read whole when opened and written whole when closed.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/ini_file.h"

namespace vb {
class Control;
class Form;
}  // namespace vb

namespace nest {

// The dock panel windows are docked into before they move to their real dock site, or stay in when
// no dock site is named.
constexpr std::string_view kLayoutDockPanel = "LayoutDockPanel";
// The main window's dock tab set.
constexpr std::string_view kDockTabSet = "DockTabSet";
// MyPanel's description of its docked clients in the default layout, in the form a dock site saves and
// reads back: the mark of the description's kind, then the names of the lists docked in it, top to
// bottom, each ended by a line feed.
constexpr std::string_view kDefaultMyPanelDockData = "DOCK1\nfrmDuctPartsList\nfrmDuctSheetList\n";

extern std::optional<vb::IniFile> LayoutFile;
extern std::filesystem::path LayoutFilePath;
// The main window, set by InitGlobalProcess.
extern vb::Form* NestMainWindow;
// Puts a window over the middle of the main window (nothing before there is one).
void CentreOnMainWindow(vb::Form& form);

// The shell's state of the main window, the layout file, the language file, the log view, the message
// lists and the saved cursor back to empty (the error hook stays).
void ClearGlobalProcessState();
void InitGlobalProcess(vb::Form& main_window);
void DoneGlobalProcess();

// Reads the file when present; 1 when it did not exist, else 0. A second open is system error 3.
int32_t OpenLayoutFile(const std::filesystem::path& path);
// Writes the whole file (CP932, CR LF), creating its folder; releases it when `free` is set.
void CloseLayoutFile(bool free);
void FreeLayoutFile();

void WriteLayoutInteger(std::string_view section, std::string_view key, int32_t value);
void WriteLayoutString(std::string_view section, std::string_view key, std::string_view text);
// The bytes as two upper-case hexadecimal digits each.
void WriteLayoutStream(std::string_view section, std::string_view key, std::string_view bytes);
std::string ReadLayoutString(std::string_view section, std::string_view key, std::string_view fallback);
// A value that is no whole number takes the default, and a warning line names the key and the value.
int32_t ReadLayoutInteger(std::string_view section, std::string_view key, int32_t fallback);
// The bytes of a hexadecimal value; empty when the key is missing.
std::string ReadLayoutStream(std::string_view section, std::string_view key);

// Placement and docking of a form or a dock panel (a control), in pixels; a form or control that does
// not derive from vb::Dockable floats and is no dock site.
void SaveDockState(vb::Form& form);
void SaveDockState(vb::Control& control);
// Returns the stored Visible flag.
bool LoadDockState(vb::Form& form);
bool LoadDockState(vb::Control& control);

// The layout of a control by its kind: panel and splitter (Top, Left, Width, "Hieght"), page control (the
// same and PageIndex), category panel (its collapsed state under its name), list view (its column widths,
// name + "ListColumn" + index; 50 for a column without a key). LoadControlLayout also takes a tab sheet's
// caption under its name.
void SaveControlLayout(vb::Control& control, std::string_view section);
void LoadControlLayout(vb::Control& control, std::string_view section);
// Column widths of a list view (name + "ListColumn" + index) or a string grid (name + "Column" + index).
void SaveColumnWidths(std::string_view section, std::string_view key_prefix, const std::vector<int32_t>& widths);
// A column without a key gets width 50, not its current width.
std::vector<int32_t> LoadListViewColumnWidths(std::string_view section, std::string_view name, std::size_t columns);
std::vector<int32_t> LoadStringGridColumnWidths(std::string_view section, std::string_view name,
                                                const std::vector<int32_t>& current);

// A dockable list window and the check mark of the action that shows or hides it.
struct DockFormEntry {
  vb::Form* Form = nullptr;
  std::function<void(bool)> SetActionChecked;
};
void InitDockFormEntry(DockFormEntry& entry, vb::Form& form, std::function<void(bool)> set_action_checked);
bool IsDockFormShown(const DockFormEntry& entry);
// True when the form was floating.
bool ToggleDockForm(DockFormEntry& entry);
void ResetDockForm(DockFormEntry& entry);

// The layout Ruza starts with when Ruza.ini is missing.
std::string DefaultLayoutText();
void WriteDefaultLayoutFile(const std::filesystem::path& path);

void Reset_Layout_File_State();

}  // namespace nest
