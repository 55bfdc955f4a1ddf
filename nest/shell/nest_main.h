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
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "nest/shell/message_log.h"
#include "nest/shell/ruza_folders.h"
#include "platform/forms/docking.h"
#include "platform/forms/forms.h"

namespace nest {

class TfrmNestMain;

// What start-up and close call of the later parts of Ruza. Every member may be left empty: that step is
// then skipped.
struct Ruza_Start_Seams {
  // Yadome on Ruza.mdb: loaded at start, saved at close.
  std::function<void()> Load_Yadome;
  std::function<void()> Save_Yadome;
  // The settings dialogs the first start shows when the user chose to set the settings up.
  std::function<void()> Show_First_Start_Dialogs;

  // The docked lists and their dock panel: made at the idle step, their layout saved at close. The hand-
  // over data (0 when read, also for an empty folder), old settings files, parts that do not fit the
  // sheet, the micro-joint actions, DXFHeader.txt, the network drive check, and the CSV export at close.
  std::function<void(TfrmNestMain& main)> Create_Dock_Forms;
  std::function<void(TfrmNestMain& main)> Save_Dock_Forms;
  std::function<int32_t(const std::filesystem::path& folder, const std::string& folder_text)> Read_Hand_Over;
  std::function<void()> Convert_Old_Settings_At_Start;
  std::function<void()> Check_Parts_Size;
  std::function<void(TfrmNestMain& main)> Show_Micro_Joint_Actions;
  std::function<void(const std::filesystem::path& file)> Write_DXF_Header;
  std::function<void()> Ensure_Network_Drive_Registry;
  std::function<void()> Export_CSV_At_Close;
  std::function<void()> Release_Hand_Over;
};
extern Ruza_Start_Seams Ruza_Seams;

// Folders (built from the suite's home folder, the original's program folder); AppFolder and NestFolder
// are in ruza_folders.h.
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

// The program's parameters 1..count (argv[1] on).
extern std::vector<std::string> Ruza_Params;
// Asks the program to end at once (the run sets it: headless the loop stops, on screen the event loop).
extern std::function<void()> Ruza_Terminate;

// The main window.
class TfrmNestMain : public vb::Form, public vb::Dockable {
 public:
  vb::Frame Panel_DockSite{this, "Panel_DockSite"};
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

  TfrmNestMain();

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
  bool idle_done_ = false;
  bool destroyed_ = false;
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
