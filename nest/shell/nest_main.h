// Ruza's main window and its start-up: the folders, the language and layout files, the settings, Ruza.mdb,
// the message pane (log, message list, hidden debug page), the one-shot step when the program first
// becomes idle (the hand-over folder named in NestPath.dat, the boot command lines), the orderly close and
// the restart of Ruza by itself.
//
// The settings records, the log, the UI words, the layout file, the database and the nesting engine are
// modules of their own; start-up reaches them through Ruza_Seams, which their installers fill. Until a
// module is installed its seam does nothing, except the log, the words and the question, which default
// to the message log and the UI words of this library.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "nest/shell/message_log.h"
#include "nest/shell/ruza_folders.h"
#include "platform/forms/forms.h"

namespace nest {

// Kinds of log lines, as the log shows their pictures.
enum class LogKind { Information = 0, Warning = 1, Error = 2 };

class TfrmNestMain;

// What start-up and close call of the other modules of Ruza. Every member may be left empty: start-up
// then skips that step (the log, the words and the question use the message log and the UI words).
struct Ruza_Start_Seams {
  // Message log: a line composed of a UI word and a detail ("word( detail )"; the error kind brings the
  // log page forward), a warning line of a text and a detail ("text ( detail )"), a plain information
  // line.
  std::function<void(LogKind kind, int16_t word, const std::string& detail)> Log_Word;
  std::function<void(const std::string& text, const std::string& detail)> Warning_Detail;
  std::function<void(const std::string& text)> Log_Message;
  // The log, the message list and the debug list of the main window become the program's.
  std::function<void(TfrmNestMain& main)> Register_Message_Views;
  // A UI word by number (built-in or from Ruza.lng).
  std::function<std::string(int16_t number)> Get_Word;
  // The OK/Cancel warning built from two words, logged with its answer; true on OK.
  std::function<bool(int16_t first, int16_t second)> Ask_Words_Warning;

  // Language file: open (true when the file existed), apply to a form, load the word table; at close
  // write the form texts when the file is missing and save the word table; at exit close (with writing).
  std::function<bool(const std::filesystem::path& file)> Open_Language_File;
  std::function<void(vb::Form& form)> Translate_Form;
  std::function<void()> Load_Word_Table;
  std::function<void(vb::Form& form)> Write_Form_Texts_If_Missing;
  std::function<void()> Save_Word_Table;
  std::function<void(bool write)> Close_Language_File;

  // Layout file Ruza.ini: the default file written when missing, open (true when the file existed),
  // restore and save the main window's layout, close writing the file.
  std::function<void(const std::filesystem::path& file)> Write_Default_Layout_File;
  std::function<bool(const std::filesystem::path& file)> Open_Layout_File;
  std::function<void(TfrmNestMain& main)> Load_Layout;
  std::function<void(TfrmNestMain& main)> Save_Layout;
  std::function<void()> Free_Layout_File;

  // Settings: load (true when defaults were used), mark the first start (the settings dialogs show at
  // the idle step), take the current machine and the laser table, show the first-start dialogs and
  // clear the mark, save everything at exit.
  std::function<bool()> Load_Settings;
  std::function<void()> Set_First_Start;
  std::function<void()> Take_Current_Machine;
  std::function<void()> Show_First_Start_Dialogs;
  std::function<void()> Save_Settings;

  // Ruza.mdb: the template written when missing, opened (true when M_Condition is in it), rebuilt,
  // Yadome loaded and saved, the later columns added, closed at exit.
  std::function<void(const std::filesystem::path& file)> Write_Default_Database;
  std::function<bool(const std::filesystem::path& file)> Open_Database;
  std::function<void()> Rebuild_Database;
  std::function<void()> Load_Yadome;
  std::function<void()> Save_Yadome;
  std::function<void()> Add_NC_Data_Columns;
  std::function<void()> Close_Database;

  // Name tables: the material names from the UI words, then the material and thickness lists.
  std::function<void()> Load_Name_Table_Words;
  std::function<void()> Fill_Name_Lists;

  // Later parts of Ruza, called at the idle step and the close: the docked lists, the hand-over data
  // (0 when read, also for an empty folder), old settings files, parts that do not fit the sheet, the
  // micro-joint actions, DXFHeader.txt, the network drive check, and the CSV export at close.
  std::function<void(TfrmNestMain& main)> Create_Dock_Forms;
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

// A path as the original wrote it on Windows, inside the home folder: "C:\MRX\Data" is <home>/MRX/Data,
// "C:\Program Files\BRENMORE\MRX6\" (the suite's own folder) is the home folder itself, a path without a
// root lies under the home folder, a path of this system stays as it is.
std::filesystem::path Home_Path(std::string_view text);

// The main window.
class TfrmNestMain : public vb::Form {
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
