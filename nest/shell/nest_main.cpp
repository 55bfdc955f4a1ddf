#include "nest/shell/nest_main.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <thread>

#include "formats/handover_files.h"
#include "nest/data/database.h"
#include "nest/shell/old_setting_convert.h"
#include "nest/shell/printer_selection.h"
#include "nest/shell/layout_file.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/name_tables.h"
#include "nest/shell/ruza_database.h"
#include "nest/shell/ui_words.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/dialogs/headless_dialog_host.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/process/launch.h"
#include "platform/process/local_socket.h"
#include "platform/text/cp932.h"
#include "platform/text/ui_language.h"

namespace nest {

Ruza_Start_Seams Ruza_Seams;

std::filesystem::path TempFolder;
std::filesystem::path CSVFolder;
std::filesystem::path ZipFolder;
std::filesystem::path ZipDXFFolder;
std::filesystem::path ReportWorkFolder;
std::string HandOverFolder;
std::filesystem::path HandOverPath;

bool KeepLanguageFile = true;
bool CSVMode = false;
bool WriteLanguageFileOnExit = false;
bool NestingDone = false;
bool AllNCDone = false;
bool DXFOutDone = false;
bool HelpAvailable = false;

std::vector<std::string> Ruza_Params;
std::function<void()> Ruza_Terminate;
std::string Ruza_Executable;

namespace {

vb::InstanceLock instance_lock;
vb::LocalListener instance_listener;

// The log view shows the message log, newest line on top.
void Show_Message_Log() {
  if (!frmNestMain.IsLoaded()) return;
  vb::ListView& view = frmNestMain->ListView_Log;
  view.ClearItems();
  for (const LogItem& item : MessageLog) view.AddItem(item.Caption, {item.DateTime}, item.ImageIndex);
}

template <class F, class... A>
void Call(const F& seam, A&&... args) {
  if (seam) seam(std::forward<A>(args)...);
}

// Debugger output: a line on standard error.
void Debug_Output(const std::string& text) { std::fprintf(stderr, "Ruza: %s\n", text.c_str()); }

bool Make_Folder(const std::filesystem::path& folder) {
  try {
    vb::MkDirs(folder);
    return vb::Dir_Exists(folder);
  } catch (const vb::FileError&) {
    return false;
  }
}

// A fatal folder error: its English box, the program ends, and nothing is written at exit.
void Folder_Error(const char* text, int32_t code) {
  vb::MsgBox(text, vb::vbOKOnly | vb::vbCritical, "Error");
  if (Ruza_Terminate) Ruza_Terminate();
  LastSystemError = code;
}

}  // namespace

TfrmNestMain::TfrmNestMain() {
  Caption = "Ruza";
  // The default layout's placement, 1033 x 908 pixels, in twips; its sizes when floated or docked.
  Move(133 * 15, 44 * 15, 1033 * 15, 908 * 15);
  ScaleWidth = 1017 * 15;
  ScaleHeight = 870 * 15;
  Dock.UndockWidth = Dock.LRDockWidth = 1033;
  Dock.UndockHeight = Dock.TBDockHeight = 784;
  Panel_DockSite.BorderStyle = 0;
  Panel_DockSite.Move(0, 0, 250 * 15, 787 * 15);
  Panel_Statas_展開フォルダー名.BorderStyle = 1;
  Panel_Bottom.BorderStyle = 0;
  Panel_Bottom.Move(0, 809 * 15, 1017 * 15, 61 * 15);
  const char* captions[] = {"メッセージ", "ログ", "デバッグ"};
  vb::Frame* pages[] = {&TabSheet_Message, &TabSheet_Log, &TabSheet_Debug};
  for (int16_t i = 0; i < 3; ++i) {
    pages[i]->BorderStyle = 0;
    pages[i]->Caption = captions[i];
    PageControl_Message[i].Caption = captions[i];
  }
  ListBox_Debug.FontName = "Monospace";
  ListView_Log.AddColumn("ログ", 650 * 15);
  ListView_Log.AddColumn("日時", 140 * 15, 2);
  FontSize = 8;
  // The message pane at the bottom edge, its splitter and the status line above it.
  Panel_Bottom.Align = vb::vbAlignBottom;
  Panel_Status.Align = vb::vbAlignBottom;
  Panel_Status.Height = 20 * 15;
  Panel_Status.BevelOuter = 0;
  Panel5.Container = &Panel_Status;
  Panel_Statas_展開フォルダー名.Container = &Panel_Status;
  const struct {
    vb::Control* panel;
    double width;
  } status[] = {{&Panel5, 24}, {&Panel_Statas_展開フォルダー名, 750}, {&Panel4, 24}, {&Panel3, 56}, {&Panel2, 56}, {&Panel1, 16}};
  for (const auto& p : status) {
    p.panel->Align = vb::vbAlignLeft;
    p.panel->Width = p.width * 15;
  }
  for (vb::Panel* p : {&Panel5, &Panel4, &Panel3, &Panel2, &Panel1}) p->BevelOuter = 2;
  Panel3.Caption = "0.00";
  Panel2.Caption = "0.00";
  BuildActions();
  BuildMenus();
  BuildCommandBars();
  BuildDockArea();
  SetCommandBarStyle(0);
  KeyPreview = true;
  KeyDown = [this](int16_t& key, int16_t shift) {
    if (key == vb::vbKeyF1 && shift == 0) FormHelp();
  };
  ArrangeMessagePane();
  PageControl_Message.Click = [this](int16_t Index) {
    if (PageControl_Message[Index].Value) SetActivePage(Index);
  };
  SetActivePage(0);

  // The shell's state belongs to this window from now on; the data sets start empty; the message pane
  // becomes the program's log; the settings objects are made (read in FormCreate).
  InitGlobalProcess(*this);
  InitDataSetPool();
  SetMessageLogView(Show_Message_Log, [this](const LogItem&) { ShowLogPage(); });
  SetMessageListBox(&ListBox_Message);
  SetDebugListBox(&ListBox_Debug);
  MaterialNameList.clear();
  ThicknessCodeList.clear();
  MainSetting = std::make_unique<T_MainSettingClass>();
  LaserSetting = std::make_unique<T_LaserSettingClass>();
  Load = [this] { FormCreate(); };
  Unload = [this](int16_t&) {
    FormClose();
    // The program ends with its main window: the other windows (the progress window, the version box,
    // the lists) go with it, before it, while the database they hold tables of is still open and the
    // language file still takes their texts.
    for (vb::Form* f : vb::Forms::Loaded()) {
      if (f != this) vb::Unload(*f);
    }
    FormDestroy();
  };
}

void TfrmNestMain::ArrangeMessagePane() {
  constexpr double tab_height = 22 * 15;
  Realign();
  const double width = Panel_Bottom.Width;
  const double page_height = std::max(0.0, Panel_Bottom.Height - tab_height);
  vb::Frame* pages[] = {&TabSheet_Message, &TabSheet_Log, &TabSheet_Debug};
  for (int16_t i = 0; i < 3; ++i) {
    pages[i]->Move(0, 0, width, page_height);
    PageControl_Message[i].Move(i * 100 * 15, page_height, 100 * 15, tab_height);
  }
  for (vb::ListBox* list : {&ListBox_Message, &ListBox_Debug}) list->Move(0, 0, width, page_height);
  ListView_Log.Move(0, 0, width, page_height);
}

int16_t TfrmNestMain::ActivePageIndex() const {
  for (int16_t i = 0; i < 3; ++i) {
    if (PageControl_Message[i].Value) return i;
  }
  return 0;
}

void TfrmNestMain::SetActivePage(int16_t index) {
  vb::Frame* pages[] = {&TabSheet_Message, &TabSheet_Log, &TabSheet_Debug};
  for (int16_t i = 0; i < 3; ++i) pages[i]->Visible = i == index;
  if (!PageControl_Message[index].Value) PageControl_Message[index].Value = true;
}

void TfrmNestMain::ParseCommandLine() {
  KeepLanguageFile = true;
  for (const std::string& p : Ruza_Params) {
    if (p == "/LangReset") {
      Debug_Output(p);
      KeepLanguageFile = false;
    }
    if (p == "/CSV") {
      Debug_Output(p);
      CSVMode = true;
    }
  }
}

void TfrmNestMain::FormCreate() {
  ParseCommandLine();
  Wait_Single_Instance();
  WriteLanguageFileOnExit = true;
  NestingDone = AllNCDone = DXFOutDone = false;
  ReportWorkFolder = MapStoredFolder("C:\\NestWork\\");

  SetRuzaFolders(vb::HomeFolder());
  TempFolder = AppFolder / "Temp";
  CSVFolder = AppFolder / "CSV";
  if (!Make_Folder(NestFolder)) return Folder_Error("Ruza Floder Error!", 1);
  ZipFolder = NestFolder / "Zip";
  ZipDXFFolder = NestFolder / "Zip" / "DXF";
  if (!Make_Folder(TempFolder)) return Folder_Error("Ruza Temp Floder Error!", 2);
  if (!Make_Folder(CSVFolder)) return Folder_Error("Ruza CSV Floder Error!", 2);

  // The language file of the suite's language: deleted on request, then opened; a missing Japanese file
  // leaves the built-in texts and is written at exit, a missing English one is first written from the
  // built-in English texts. Where no Ruza has closed yet the Japanese file is not there to be missed: a
  // close writes it with the settings (MainSetting.ini), and a run that never closed (killed, or gone
  // with the desktop's session) wrote neither, so the shop is not warned of it at each start after.
  const bool never_run_here = !vb::File_Exists(MainSetting->GetFileName());
  const std::filesystem::path language = LanguageFileOf(NestFolder, vb::UiLanguage() == vb::Ui_Language::English);
  if (!KeepLanguageFile && vb::File_Exists(language)) {
    std::error_code ec;
    std::filesystem::remove(language, ec);
    WarningDetail("ファイルを削除しました。( Delete File )", language.string());
  }
  if (OpenSuiteLanguageFile(NestFolder) == 0) {
    LogWord(157, language.string());
  } else if (!never_run_here) {
    WarningWord(156, language.string());
  }
  // The log's headings never come from the language file; in English they are the English words.
  if (WordsSpaced) {
    const std::vector<vb::ColumnHeader> headers = ListView_Log.Columns();
    ListView_Log.ClearColumns();
    const char* const english[] = {"Log", "Date and time"};
    for (std::size_t i = 0; i < headers.size(); ++i)
      ListView_Log.AddColumn(i < 2 ? english[i] : headers[i].Text, headers[i].Width, headers[i].Alignment);
  }

  // The layout file, written from the default layout when missing.
  const std::filesystem::path layout = NestFolder / "Ruza.ini";
  if (!vb::File_Exists(layout)) WriteDefaultLayoutFile(layout);
  if (OpenLayoutFile(layout) == 0) {
    LogWord(157, layout.string());
  } else {
    WarningWord(156, layout.string());
  }

  // Settings: defaults used ask whether to set them up at the first idle moment. Ruza always starts on
  // machine 1; the micro-joint checks belong to laser machines only.
  if (MainSetting->LoadFromFile()) {
    if (AskWordsWarning(158, 77, 0, 0, "")) MainSetting->Record().SetByte(main_offset::SetupRequest, 1);
  }
  MainSetting->SelectMachine(1);
  LaserSetting->LoadFromFile();
  if (!MainSetting->GetCurrentMachine().IsLaser()) {
    MainSetting->Record().SetByte(main_offset::MicroJointEditChecked, 0);
    MainSetting->Record().SetByte(main_offset::MicroJointShowChecked, 0);
  }
  Call(Ruza_Seams.Clear_Output_Leftovers);

  // The command bar and the checks the main settings keep.
  SetCommandBarStyle(MainSetting->Record().I16(main_offset::CommandBarStyle));
  if (MainSetting->Record().Flag(main_offset::CommandToolBarAlign) && ActionToolBar_NewCommand.Visible) {
    ActionToolBar_NewCommandDblClick();
  }
  ActionOf("Action_ミクロジョイント_編集チェック").Checked = MainSetting->Record().Flag(main_offset::MicroJointEditChecked);
  ActionOf("Action_ミクロジョイント_表示チェック").Checked = MainSetting->Record().Flag(main_offset::MicroJointShowChecked);

  // Ruza's database, written from the empty template when missing, rebuilt without M_Condition.
  OpenNestDataBase(NestFolder / "Ruza.mdb");
  Call(Ruza_Seams.Load_Yadome);

  TabSheet_Debug.Visible = false;
  PageControl_Message[2].Visible = false;
  TranslateForm(*this);
  LoadWordTable(WordTable);
  LoadDockState(static_cast<vb::Form&>(*this));
  LoadControlLayout(Panel_Bottom, Name);
  ArrangeMessagePane();
  // The material names as the UI words name them, then the material and thickness lists.
  ApplyMaterialWords();
  HelpAvailable = vb::File_Exists(NestFolder / "Ruza.chm");
  // The printers the user marked, checked against the system's.
  InitPrinterChoices();
}

void TfrmNestMain::StartupIdle() {
  if (idle_done_) return;
  idle_done_ = true;
  Call(Ruza_Seams.Create_Dock_Forms, *this);
  // The lists exist from here on, so the dock panel takes back the clients its layout names now.
  LoadDockState(MyPanel);
  // Lists docked into the dock panel open it at its width.
  if (MyPanel.DockClientCount() > 0) ShowDockPanel(MyPanel, true);
  ReadNestPath();
  if (Ruza_Seams.Read_Hand_Over) Ruza_Seams.Read_Hand_Over(HandOverPath, HandOverFolder);
  if (MainSetting->Record().Flag(main_offset::SetupRequest)) {
    Call(Ruza_Seams.Show_First_Start_Dialogs);
    // A later start may have asked this one to close while the dialogs stood open: the window is gone
    // with its settings, and nothing of the start is left to do.
    if (destroyed_ || !MainSetting) return;
    MainSetting->Record().SetByte(main_offset::SetupRequest, 0);
  }
  MainSetting->Record().SetByte(main_offset::ShapeInfoChecked, 0);
  LastSystemError = 0;
  frmOldSettingConvert->ConvertAtStart();
  AddNCDataColumns();
  Call(Ruza_Seams.Check_Parts_Size);
  LogBootCommands();
  SetMicroJointActions(MainSetting->GetCurrentMachine().IsLaser());
  const std::filesystem::path header = NestFolder / "DXFHeader.txt";
  if (!vb::File_Exists(header)) Call(Ruza_Seams.Write_DXF_Header, header);
  // No policy of mapped network drives to check here: a share is a folder under the home folder.
}

bool TfrmNestMain::ReadNestPath() {
  const std::filesystem::path file = AppFolder / formats::NestPath_File_Name;
  if (vb::File_Exists(file)) {
    std::string bytes = vb::ReadFileBytes(file);
    std::string text;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
      text = bytes.substr(3);
    } else {
      try {
        text = vb::FromCP932(bytes);
      } catch (const vb::RuntimeError&) {
        text = bytes;  // a path this system wrote in UTF-8
      }
    }
    const std::size_t end = text.find_first_of("\r\n");
    const std::string line = text.substr(0, end);
    // A file with no line at all names no folder.
    HandOverFolder = text.empty() ? std::string() : line + "/";
  } else {
    ErrorWord(156, file.string());
    HandOverFolder = "C:\\Program Files\\BRENMORE\\MRX6\\";
  }
  HandOverPath = HandOverFolder.empty() ? std::filesystem::path() : MapStoredFolder(HandOverFolder);
  if (!HandOverFolder.empty() && vb::Dir_Exists(HandOverPath)) {
    LogWord(160, HandOverPath.string());
    Panel_Statas_展開フォルダー名.Caption = HandOverPath.string();
    return false;
  }
  if (!HandOverFolder.empty()) ErrorWord(159, HandOverPath.string());
  Panel_Statas_展開フォルダー名.Caption = "";
  return true;
}

void TfrmNestMain::WriteNestPath(const std::string& folder) {
  // Ruza at its next start and MRX6 at its next hand-over read the pointer: it takes the old one's place
  // whole and flushed, so a kill never leaves a part of a path.
  const std::filesystem::path file = AppFolder / formats::NestPath_File_Name;
  std::string bytes;
  try {
    bytes = vb::ToCP932(folder + "\r\n");
  } catch (const vb::RuntimeError& e) {
    throw vb::FileError(e.what(), file);
  }
  vb::Write_File_Whole(file, bytes);
}

void TfrmNestMain::LogBootCommands() {
  for (const std::string& p : Ruza_Params) LogMessage("Boot Command: ( " + p + " )");
}

void TfrmNestMain::Restart(const std::string& extra) {
  Debug_Output(Ruza_Executable + " /Reboot " + extra);
  // One argument per word, as a command line would have split it; an empty extra text passes nothing.
  std::vector<std::string> args = {"/Reboot"};
  std::size_t start = 0;
  while (start < extra.size()) {
    const std::size_t end = extra.find(' ', start);
    const std::string word = extra.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!word.empty()) args.push_back(word);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  vb::Launch(Ruza_Executable, args, {.working_folder = {}, .window = vb::WindowStyle::Maximized, .wait = false});
  vb::Unload(*this);
}

void TfrmNestMain::FormClose() {
  if (CSVMode && NestingDone && (AllNCDone || DXFOutDone)) Call(Ruza_Seams.Export_CSV_At_Close);
  Call(Ruza_Seams.Release_Hand_Over);
  WriteFormTextsIfMissing(*this);
  SaveWordTable(WordTable);
  SaveDockState(static_cast<vb::Form&>(*this));
  SaveControlLayout(Panel_Bottom, Name);
  Call(Ruza_Seams.Save_Dock_Forms, *this);
  Call(Ruza_Seams.Save_Yadome);
}

void TfrmNestMain::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // After a system error this run's layout, words and settings are not written.
  if (LastSystemError == 0) {
    FreeLayoutFile();
    if (WriteLanguageFileOnExit) CloseLanguageFile(true, true);
    if (MainSetting) MainSetting->SaveToFile();
  }
  DoneGlobalProcess();
  // The lists go after this window, no longer able to find it to take themselves out of its entries.
  for (DockFormEntry& entry : DockForms) entry.Form = nullptr;
  // A run ended without its close (the End of a later start) still holds the hand-over: it goes before
  // the data sets it read through.
  Call(Ruza_Seams.Release_Hand_Over);
  FreeDataSetPool();
  NestDataBase.reset();
  MainSetting.reset();
  LaserSetting.reset();
  CurrentMachineSetting = nullptr;
  MaterialNameList.clear();
  ThicknessCodeList.clear();
  // The next Ruza waits for this lock: it goes once every file of this one is written.
  Release_Single_Instance();
}

std::filesystem::path Ruza_Instance_File() { return vb::HomeFolder() / "Ruza.lock"; }

void Settle_Single_Instance() {
  const std::string first = Ruza_Params.empty() ? std::string() : Ruza_Params.front();
  if (first == "/Reboot") {
    Debug_Output(first);
    return;
  }
  const std::filesystem::path file = Ruza_Instance_File();
  for (;;) {
    if (instance_lock.Acquire(file)) return;
    // The running Ruza closes through its normal close; this one waits until it has ended. One that
    // does not listen yet is still starting: ask again shortly.
    if (vb::SendLocalMessage(file, "close")) {
      instance_lock.AcquireWaiting(file);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

void Wait_Single_Instance() {
  const std::filesystem::path file = Ruza_Instance_File();
  instance_lock.AcquireWaiting(file);
  // The previous holder stops listening before it lets the lock go.
  for (int tries = 0; !instance_listener.Listen(file) && tries < 100; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void Release_Single_Instance() {
  instance_listener.Close();
  instance_lock.Release();
}

std::vector<std::string> Take_Instance_Messages(int wait_ms) {
  return instance_listener.Receive(std::chrono::milliseconds(wait_ms));
}

int Instance_Descriptor() { return instance_listener.Descriptor(); }

namespace {

volatile std::sig_atomic_t close_signal = 0;
void On_Close_Signal(int) { close_signal = 1; }

}  // namespace

int Run_Ruza_Headless(const std::vector<std::string>& params, const std::string& executable) {
  Ruza_Params = params;
  Ruza_Executable = executable;
  vb::Set_App_Title("Ruza");
  vb::HeadlessDialogHost host;
  vb::ScopedDialogHost dialogs(host);
  bool terminated = false;
  Ruza_Terminate = [&terminated] { terminated = true; };
  std::signal(SIGTERM, On_Close_Signal);
  std::signal(SIGINT, On_Close_Signal);

  Settle_Single_Instance();
  TfrmNestMain& main = *frmNestMain;  // built and loaded: FormCreate
  // Headless the log pane shows on standard output, newest line last.
  std::size_t shown = 0;
  auto echo_log = [&main, &shown] {
    const int32_t count = main.ListView_Log.ItemCount();
    for (int32_t i = count - static_cast<int32_t>(shown) - 1; i >= 0; --i) {
      std::printf("LOG %d %s\n", main.ListView_Log.Item(i).ImageIndex, main.ListView_Log.Item(i).Text.c_str());
    }
    shown = static_cast<std::size_t>(count);
    std::fflush(stdout);
  };
  if (!terminated) {
    main.Show();
    main.StartupIdle();
    echo_log();
    std::printf("RUNNING %d\n", static_cast<int>(getpid()));
    std::fflush(stdout);
    while (!terminated && !close_signal && frmNestMain.IsLoaded()) {
      bool close = false;
      for (const std::string& m : Take_Instance_Messages(200)) close = close || m == "close";
      if (close) break;
    }
    if (frmNestMain.IsLoaded() && !terminated) vb::Unload(main);  // the normal close
  } else {
    echo_log();
  }
  if (frmNestMain.IsLoaded()) {
    main.FormDestroy();
    vb::Forms::Reset();
  }
  Release_Single_Instance();
  std::printf("ENDED %d\n", static_cast<int>(getpid()));
  std::fflush(stdout);
  Ruza_Terminate = nullptr;
  return 0;
}

void Reset_Nest_Main_State() {
  Ruza_Seams = {};
  AppFolder.clear();
  NestFolder.clear();
  TempFolder.clear();
  CSVFolder.clear();
  ZipFolder.clear();
  ZipDXFFolder.clear();
  ReportWorkFolder.clear();
  HandOverFolder.clear();
  HandOverPath.clear();
  LastSystemError = 0;
  KeepLanguageFile = true;
  CSVMode = false;
  WriteLanguageFileOnExit = false;
  NestingDone = AllNCDone = DXFOutDone = false;
  HelpAvailable = false;
  ActionDone = false;
  SheetPrintAccepted = false;
  FileOpenerProgram = "xdg-open";
  Ruza_Actions = {};
  Ruza_Params.clear();
  Ruza_Terminate = nullptr;
  Ruza_Executable.clear();
  Release_Single_Instance();
}

}  // namespace nest
