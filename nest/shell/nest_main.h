// Ruza's main window and its start-up: the folders, the language and layout files, the settings, Ruza.mdb,
// the UI words, the name tables, the message pane (log, message list, hidden debug page), the one-shot
// step when the program first becomes idle (the hand-over folder named in NestPath.dat, the boot command
// lines, the later Ruza.mdb columns), the orderly close that writes Ruza.ini, Ruza.lng and the settings
// files, and the restart of Ruza by itself.
//
// The parts of Ruza that come later (the hand-over data, the dockable lists, the settings dialogs, the old
// settings converter, the nesting engine's checks) are reached through Ruza_Seams, which their installers
// fill; until one is installed its step does nothing.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "nest/shell/layout_file.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ruza_folders.h"
#include "platform/forms/actions.h"
#include "platform/forms/docking.h"
#include "platform/forms/forms.h"
#include "platform/forms/mdi.h"
#include "platform/forms/panels.h"

namespace nest {

class TfrmNestMain;

// What start-up and close call of the later parts of Ruza. Install_Ruza sets every member; a test may
// leave one empty, and that step is then skipped.
struct Ruza_Start_Seams {
  // Yadome on Ruza.mdb: loaded at start, saved at close.
  std::function<void()> Load_Yadome;
  std::function<void()> Save_Yadome;
  // The settings dialogs the first start shows when the user chose to set the settings up.
  std::function<void()> Show_First_Start_Dialogs;

  // The docked lists and their dock panel: made at the idle step, their layout saved at close. The hand-
  // over data (0 when read, also for an empty folder), parts that do not fit the sheet, DXFHeader.txt,
  // and the CSV export at close.
  std::function<void(TfrmNestMain& main)> Create_Dock_Forms;
  std::function<void(TfrmNestMain& main)> Save_Dock_Forms;
  std::function<int32_t(const std::filesystem::path& folder, const std::string& folder_text)> Read_Hand_Over;
  std::function<void()> Check_Parts_Size;
  std::function<void(const std::filesystem::path& file)> Write_DXF_Header;
  std::function<void()> Export_CSV_At_Close;
  std::function<void()> Release_Hand_Over;
  // What a killed NC run left in the program folders and NCTempSave, cleared at the start once the
  // machines' settings are read.
  std::function<void()> Clear_Output_Leftovers;
};
extern Ruza_Start_Seams Ruza_Seams;

// What the main window's actions call of the windows that come later: the sheet list, the current sheet
// window, the parts list and the windows of the nesting, NC data, DXF and Ruza.mdb parts of Ruza. Every
// member may be left empty: that call then does nothing (a question returns false, a count 0).
struct Ruza_Action_Seams {
  struct SheetListCalls {
    std::function<void()> OpenSelectedSheet;
    std::function<void()> CloseSheetWindow;
    std::function<void()> CloseAllSheetWindows;
    std::function<void()> SelectAll;
    std::function<void()> PrintSelectedSheets;
    // The area list of the sheets with NC data, on the current printer.
    std::function<void()> PrintAreaList;
    std::function<void()> DeleteSelectedSheets;
    // Takes the printed mark off the selected sheets; ReleaseNCData then their NC state.
    std::function<void()> PrintNCData;
    std::function<void()> ReleaseNCData;
    // True when some interference was found (each case is logged).
    std::function<bool()> CheckInterference;
    std::function<void()> ClearInterference;
    std::function<void()> AutoNestingSelected;
    std::function<void()> AutoNestingAll;
    std::function<void()> MakeNCDataSelected;
    std::function<void()> MakeNCDataAll;
    // The sheets without NC data.
    std::function<int32_t()> CountOpenSheets;
    std::function<void()> ResetSheetPage;
    std::function<void()> NextSheetPage;
    std::function<void()> PrevSheetPage;
    // True when some file was written.
    std::function<bool()> OutputDXFSheets;
    std::function<void()> SplitSheetLines;
    std::function<void()> TestAction;
    std::function<void()> DebugOutput;
  } SheetList;
  // The sheet window the sheet list holds as current; with none these do nothing.
  struct CurrentSheetCalls {
    std::function<void()> MirrorSelected;
    std::function<void()> UnmirrorSelected;
    std::function<void()> DeleteSelectedParts;
    // Towards a side or corner: (0, +1) up, (+1, +1) up right ... (0, 0) no direction.
    std::function<void(int16_t dx, int16_t dy)> CornerMove;
    std::function<void()> TestParts;
  } CurrentSheet;
  struct PartsListCalls {
    std::function<void()> DeleteSelectedParts;
    // True while some part is selected in the list.
    std::function<bool()> UpdatePartsActions;
    std::function<void()> SaveStockParts;
    std::function<void()> OutputDXFParts;
  } PartsList;
  struct WindowCalls {
    // The new-sheet dialog, modal: true when closed with OK.
    std::function<bool()> ShowNewSheet;
    std::function<void()> ShowDXFMain;
    std::function<void()> ShowNCDataView;
    std::function<void()> ShowSummary;
    std::function<void()> ShowMaintenance;
    std::function<void()> ShowCSVOutput;
    // Not modal.
    std::function<void()> ShowStockParts;
    // The sheets' magnifier window.
    std::function<void()> CloseMagnifier;
  } Windows;
};
extern Ruza_Action_Seams Ruza_Actions;

// Folders (built from the suite's home folder, a Windows installation's program folder); AppFolder and
// NestFolder are in ruza_folders.h.
extern std::filesystem::path TempFolder;
extern std::filesystem::path CSVFolder;
extern std::filesystem::path ZipFolder;
extern std::filesystem::path ZipDXFFolder;
extern std::filesystem::path ReportWorkFolder;
// The hand-over folder read from NestPath.dat (empty when the file names none), and where it lies.
extern std::string HandOverFolder;
extern std::filesystem::path HandOverPath;

// Process flags (LastSystemError is the message log's).
extern bool KeepLanguageFile;
extern bool CSVMode;
extern bool WriteLanguageFileOnExit;
extern bool NestingDone;
extern bool AllNCDone;
extern bool DXFOutDone;
extern bool HelpAvailable;
// Whether the action that just ran did something: an action that clears it has its log line removed.
extern bool ActionDone;
// The last sheet print's answer: false when its question was refused.
extern bool SheetPrintAccepted;
// The program that opens a file with the desktop's own viewer (help, files named in messages).
extern std::filesystem::path FileOpenerProgram;

// The confirmation flag of an action number (0 to 10) in the main settings: 0 interference warning,
// 1 automatic nesting, 2 NC data, 3 sheet print, 4 sheet delete, 5 exit.
bool IsConfirmAction(int32_t index);

// The program's parameters 1..count (argv[1] on).
extern std::vector<std::string> Ruza_Params;
// Asks the program to end at once (the run sets it: headless the loop stops, on screen the event loop).
extern std::function<void()> Ruza_Terminate;

// The main window.
// The dock tab set of the left dock area: windows docked into it are tabs; TabRemoved fires when one left.
class TDockTabSet : public vb::PageControl {
 public:
  using vb::PageControl::PageControl;
  std::function<void()> TabRemoved;
  // The tabs' text: the captions of the docked windows, one a line.
  std::string TabText() const;

 protected:
  void ClientsChanged() override;

 private:
  int32_t last_count_ = 0;
};

// A button of the old command panel: it runs an action of the window, whose caption the language file
// already holds, so the button keeps no text of its own there.
class TActionButton : public vb::CommandButton {
 public:
  using vb::CommandButton::CommandButton;
  const char* TypeName() const override { return "ActionButton"; }
};

class TfrmNestMain : public vb::MDIForm, public vb::Dockable {
 public:
  vb::ImageList ImageList_32{this, "ImageList_32"};
  vb::ImageList ImageList_16{this, "ImageList_16"};
  vb::MainMenu ActionMainMenuBar{this, "ActionMainMenuBar"};
  vb::PopupMenu PopupMenu_Command{this, "PopupMenu_Command"};
  vb::PopupMenu PopupMenu_Message{this, "PopupMenu_Message"};
  vb::Frame Panel_DockSite{this, "Panel_DockSite"};
  // The status line (in Panel_Status): hand-over folder, cursor X (Panel3) and Y (Panel2).
  vb::Panel Panel5{this, "Panel5"};
  vb::Label Panel_Statas_展開フォルダー名{this, "Panel_Statas_展開フォルダー名"};
  vb::Frame Panel_Bottom{this, "Panel_Bottom"};
  // PageControl_Message: three pages with their tabs below them.
  vb::Frame TabSheet_Message{Panel_Bottom, "TabSheet_Message"};
  vb::ListBox ListBox_Message{TabSheet_Message, "ListBox_Message"};
  vb::Frame TabSheet_Log{Panel_Bottom, "TabSheet_Log"};
  vb::ListView ListView_Log{TabSheet_Log, "ListView_Log"};
  vb::Frame TabSheet_Debug{Panel_Bottom, "TabSheet_Debug"};
  vb::ListBox ListBox_Debug{TabSheet_Debug, "ListBox_Debug"};
  vb::ControlArray<vb::OptionButton> PageControl_Message{Panel_Bottom, "PageControl_Message", {vb::Range(0, 2)}};
  vb::Splitter Splitter_Bottom{this, "Splitter_Bottom"};
  vb::Panel Panel_Status{this, "Panel_Status"};
  vb::Panel Panel4{Panel_Status, "Panel4"};
  vb::Panel Panel3{Panel_Status, "Panel3"};
  vb::Panel Panel2{Panel_Status, "Panel2"};
  vb::Panel Panel1{Panel_Status, "Panel1"};
  // The left dock area: the tab set, the dock panel of the lists and its splitter.
  TDockTabSet DockTabSet{this, "DockTabSet"};
  vb::Panel MyPanel{this, "MyPanel"};
  vb::Splitter Splitter_DockSite{this, "Splitter_DockSite"};
  // The three command bars on the right, one shown at a time.
  vb::ToolBar ActionToolBar_NewCommand{this, "ActionToolBar_NewCommand"};
  vb::ToolBar ActionToolBar_NewCommandDetails{this, "ActionToolBar_NewCommandDetails"};
  vb::Panel Panel_OldCommand{this, "Panel_OldCommand"};
  vb::ControlArray<TActionButton> Button_OldCommand{Panel_OldCommand, "Button_OldCommand", {vb::Range(0, 16)}};

  // The dockable lists and the view actions that show them: parts list, sheet list, property window.
  std::array<DockFormEntry, 3> DockForms;
  // Where a window dragged over the empty dock panel would go (form units), as the drag shows it.
  vb::Rect DockPreviewRect;

  TfrmNestMain();

  // An action of the window by name ("Action_シート_新規"); a RuntimeError when there is none.
  vb::Action& ActionOf(std::string_view name) const;
  // Runs an action the way every action runs: hourglass, log line, its handler, the log line taken away
  // again when the handler left ActionDone at 0. Other windows run their own actions through it too.
  void ActionManagerExecute(vb::Action& action, const std::function<void()>& handler, bool& handled);
  // Makes `action` run `handler` through ActionManagerExecute.
  void AttachAction(vb::Action& action, std::function<void()> handler);

  void SetCommandBarStyle(int32_t style);
  void ActionToolBar_NewCommandDblClick();
  // The menu of the menu bar that opens (the edit menu updates the parts list's actions).
  void ActionMainMenuBarPopup(const vb::MenuItem& menu);

  // A dockable list becomes entry `index` (0 parts list, 1 sheet list, 2 property window) with the check
  // mark of its view action.
  void SetDockForm(int32_t index, vb::Form& form);
  // A dockable list that goes is named by no entry after it: the lists go one after the other when Ruza
  // closes, and the dock site tells this window of each.
  void ForgetDockForm(const vb::Form& form);
  bool IsDockableForm(const vb::Dockable& control) const;
  void ShowDockPanel(vb::Panel& panel, bool show);
  void UpdateDockActionChecks();

  void ShowCursorPosition(double x, double y);
  void ClearCursorPosition() { ShowCursorPosition(0, 0); }
  bool HasMaximizedChild() const;
  // The MDI client area (form units); a maximised child takes 4 pixels off its right and bottom.
  bool GetMDIClientRect(vb::Rect& rect) const;
  void FillMaterialCombo(vb::ComboBox& combo) const;
  void FillThicknessCombo(vb::ComboBox& combo) const;
  // A message naming a file in round brackets: the open dialog at that file, which then opens.
  void OpenMessageFile(std::string_view text);
  // The help file through the desktop, when Ruza has one.
  void FormHelp();

  // The page in front (0 messages, 1 log, 2 debug) and whether a page's tab shows.
  int16_t ActivePageIndex() const;
  void SetActivePage(int16_t index);
  // The log's error hook: the log page comes to the front.
  void ShowLogPage() { SetActivePage(1); }
  // The message pane sits at the bottom of the window with its tabs below the pages, the status panel
  // above it; after its height was restored the rest follows.
  void ArrangeMessagePane();

  void ParseCommandLine();
  void FormCreate();
  void StartupIdle();
  // True on failure (the hand-over folder is not there).
  bool ReadNestPath();
  void WriteNestPath(const std::string& folder);
  void LogBootCommands();
  // Starts a new Ruza with "/Reboot" and the extra text, then closes this one.
  void Restart(const std::string& extra);
  void FormClose();
  void FormDestroy();

  bool Startup_Idle_Done() const { return idle_done_; }
  bool Destroyed() const { return destroyed_; }

 private:
  void BuildActions();
  void BuildMenus();
  void BuildCommandBars();
  void BuildDockArea();
  vb::Action& NewAction(std::string_view name);
 public:
  void SetMicroJointActions(bool laser);

 private:
  bool Ask(int32_t confirmation, int32_t w1, int32_t w2);
  void AutoNesting(bool all);
  void MakeNCData(bool all);
  void ToggleDockEntry(int32_t index);
  // The list on the page in front of the message pane: a list box, or nullptr for the log.
  vb::ListBox* ActiveMessageList();

  bool idle_done_ = false;
  bool destroyed_ = false;
  std::vector<std::unique_ptr<vb::Action>> actions_;
  std::vector<std::unique_ptr<vb::MenuItem>> menu_items_;
  std::vector<std::unique_ptr<vb::ToolButton>> tool_buttons_;
};
inline auto& frmNestMain = vb::DefaultInstance<TfrmNestMain>("frmNestMain");

// The single-instance rule and the run of the program.
// The lock file and the socket name of Ruza in the home folder.
std::filesystem::path Ruza_Instance_File();
// A normal start closes a running Ruza and waits until it has ended; "/Reboot" as first parameter only
// waits (in FormCreate). Afterwards this process holds the instance lock and listens for the close
// request of a later start.
void Settle_Single_Instance();
void Wait_Single_Instance();
void Release_Single_Instance();
// Messages a later start sent since the last look ("close": close through the normal close).
std::vector<std::string> Take_Instance_Messages(int wait_ms);
int Instance_Descriptor();

// Runs Ruza without a screen: the forms model alone, every message box and log line written to standard
// output (boxes answered with their default button), until a later start or SIGTERM asks it to close.
int Run_Ruza_Headless(const std::vector<std::string>& params, const std::string& executable);

// The executable Restart starts (argv[0] made absolute at start).
extern std::string Ruza_Executable;

void Reset_Nest_Main_State();

}  // namespace nest
