/*
 * Gathers the program's text, settings and data files in a staging folder, packs them into a zip
 * with a time stamp in its name and copies that to the folder the user chose. MakeReportFile runs
 * the sequence: it writes fresh information and log files, queues the copy steps, runs them as a
 * batch, zips the result and delivers it. The target folder is edited in the window and stored in
 * the main settings record when it is picked and when the window closes. Report_Seams supplies the
 * job database and the DXF copy steps through hooks, which are skipped while unset.
 */
#include "nest/shell/folder_settings.h"
#include "nest/shell/report_file_form.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/ui_words.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"
#include "platform/text/error.h"

namespace nest {

Report_File_Seams Report_Seams;

namespace {

namespace fs = std::filesystem;

double P(double pixels) { return pixels * 15; }

// MRX6's DataInf.txt: the folder of Data.mdb and the folder of 展開Data.mdb, 200 CP932 bytes each.
constexpr std::size_t kDataInfFieldBytes = 200;

// Cuts characters up to and including the space at both ends, which covers NUL padding and line
// breaks too.
std::string Trim(std::string s) {
  // Taking the byte as unsigned matters: CP932 lead bytes lie above 0x7F and as negative chars
  // would count as blanks.
  auto blank = [](unsigned char c) { return c <= ' '; };
  while (!s.empty() && blank(static_cast<unsigned char>(s.back()))) s.pop_back();
  std::size_t i = 0;
  while (i < s.size() && blank(static_cast<unsigned char>(s[i]))) ++i;
  return s.substr(i);
}

// The files of a folder (not its sub-folders) whose names end in one of the extensions (lower case
// compared; an empty list takes every file).
std::vector<fs::path> FilesOf(const fs::path& folder, std::initializer_list<const char*> extensions) {
  std::vector<fs::path> files;
  std::error_code ec;
  // The error_code forms do not throw, so a folder that is missing or cannot be read gives an
  // empty list and the report goes on.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string ext = it->path().extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool wanted = extensions.size() == 0;
    for (const char* e : extensions) wanted = wanted || ext == e;
    if (wanted) files.push_back(it->path());
  }
  // A directory is listed in no fixed order; sorting makes the copy steps come in the same order
  // each time.
  std::sort(files.begin(), files.end());
  return files;
}

void AddCopies(T_FindWindowClass& batch, const std::vector<fs::path>& files, const fs::path& folder) {
  for (const fs::path& f : files) batch.AddLine({FileStep::Kind::CopyFile, f, folder / f.filename()});
}

// The message list and the log as text files named after their lists, in the program folder, so that
// the program folder's text files carry them into the report.
void SaveMessageLists() {
  if (frmNestMain.IsLoaded()) {
    TfrmNestMain& main = *frmNestMain;
    main.SetActivePage(0);
    std::string text;
    for (const std::string& line : main.ListBox_Message.Items()) text += line + "\r\n";
    try {
      vb::WriteTextFile(AppFolder / "ListBox_Message.txt", text, vb::TextEncoding::CP932);
    } catch (const helmcam::Error& e) {
      // A failed write becomes a log line instead of ending the report.
      WarningDetail("ListBox_Message.txt", e.what());
    }
    main.SetActivePage(1);
  }
  // Saved after the message list, so that a warning raised while writing that list is in the saved
  // log.
  SaveMessageLogFile(MessageLog, AppFolder / "ListView_Log.txt");
}

}  // namespace

// There are three outcomes. Without DataInf.txt the path lies under the program folder; with it,
// the folder in its second field is used; if that field is absent, blank or cannot be decoded, the
// path is empty and MakeReportFile leaves the database out.
fs::path TenkaiDatabasePath() {
  const fs::path file = AppFolder / "DataInf.txt";
  std::string folder;
  if (vb::File_Exists(file)) {
    const std::string bytes = vb::ReadFileBytes(file);
    // The second field starts at byte 200, so a file of 200 bytes or fewer does not have one.
    if (bytes.size() > kDataInfFieldBytes) {
      try {
        // The padding is cut from the raw bytes before decoding, then the decoded text is trimmed
        // once more.
        folder = Trim(vb::FromCP932(Trim(bytes.substr(kDataInfFieldBytes))));
      } catch (const vb::RuntimeError&) {
        WarningDetail(file.string(), "DataInf.txt");
      }
    }
    if (folder.empty()) return {};
    return MapStoredFolder(folder) / "展開Data.mdb";
  }
  return AppFolder / "TenkaiData" / "Main" / "展開Data.mdb";
}

std::string ReportArchiveName() {
  const std::tm t = LogClock();
  char stamp[32];
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 become "24" and "03". The stamp goes
  // down to seconds, so two names made within the same second are equal.
  std::snprintf(stamp, sizeof stamp, "_%02d%02d%02d_%02d%02d%02d", t.tm_year % 100, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                t.tm_min, t.tm_sec);
  return "Ruza" + GetWord(149) + stamp + ".zip";
}

Tfrm報告ファイル::Tfrm報告ファイル() {
  Caption = "報告ファイル";
  Width = P(560);
  Height = P(420);
  Label_報告ファイル保存先フォルダー.Caption = "報告ファイル保存先フォルダー";
  Label_報告ファイル保存先フォルダー.Move(P(12), P(12), P(400), P(20));
  ButtonedEdit_報告ファイル保存フォルダー.Move(P(12), P(36), P(490), P(22));
  ButtonedEdit_報告ファイル保存フォルダー.ToolTipText = "フォルダーを指定する。";
  ButtonedEdit_報告ファイル保存フォルダーRightButton.Caption = "...";
  ButtonedEdit_報告ファイル保存フォルダーRightButton.Move(P(506), P(36), P(30), P(22));
  Button_報告ファイル作成.Caption = "報告ファイル作成";
  Button_報告ファイル作成.Move(P(12), P(70), P(160), P(30));
  CheckBox_確認.Caption = "確認";
  CheckBox_確認.Move(P(190), P(74), P(80), P(22));
  Button_閉じる.Caption = "閉じる";
  Button_閉じる.Cancel = true;
  Button_閉じる.Move(P(420), P(70), P(116), P(30));
  Memo.MultiLine = true;
  Memo.ScrollBars = 2;
  Memo.Move(P(12), P(112), P(524), P(150));
  ListBox.Move(P(12), P(270), P(524), P(100));

  Load = [this] { TranslateForm(*this); };
  Activate = [this] { FormShow(); };
  ButtonedEdit_報告ファイル保存フォルダーRightButton.Click = [this] { ButtonedEdit_報告ファイル保存フォルダーRightButtonClick(); };
  Button_報告ファイル作成.Click = [this] { MakeReportFile(); };
  // Closing only hides the window, so the form and its Memo stay loaded. The folder text is stored
  // here because Unload does not run on this path.
  Button_閉じる.Click = [this] {
    FormClose();
    Hide();
  };
  Unload = [this](int16_t&) {
    FormClose();
    WriteFormTextsIfMissing(*this);
  };
}

fs::path Tfrm報告ファイル::StagingFolder() const { return ReportWorkFolder / "MRX6"; }

// Runs at each activation and takes the folder from the settings again, replacing what the box
// showed.
void Tfrm報告ファイル::FormShow() {
  CentreOnMainWindow(*this);
  ButtonedEdit_報告ファイル保存フォルダー.Text = MainSetting->GetReportFolderName();
  ListBox.Clear();
}

// Stores the box as it stands, which also catches a folder typed by hand without the selection
// button.
void Tfrm報告ファイル::FormClose() {
  StoreFolderSetting(FolderSettingNamed("ReportFolderName"), MainSetting->Record(), ButtonedEdit_報告ファイル保存フォルダー.Text.get());
}

void Tfrm報告ファイル::ButtonedEdit_報告ファイル保存フォルダーRightButtonClick() {
  const std::string chosen =
      SelectFolder(fs::path(ButtonedEdit_報告ファイル保存フォルダー.Text.get()) / "", GetWords3(149, 6, 8));
  // An empty result means that no folder was chosen; the box and the setting keep their values.
  if (chosen.empty()) return;
  ButtonedEdit_報告ファイル保存フォルダー.Text = chosen;
  ButtonedEdit_報告ファイル保存フォルダー.ToolTipText = chosen;
  StoreFolderSetting(FolderSettingNamed("ReportFolderName"), MainSetting->Record(), chosen);
}

void Tfrm報告ファイル::WriteNestInf() {
  const std::string text = "Version " + GetVersionText(true) + "\r\n" + "Application " + (AppFolder / "").string() +
                           "\r\n" + "DevelopmentPath " + HandOverFolder + "\r\n" + "ReportFolderName " +
                           MainSetting->GetReportFolderName() + "\r\n";
  vb::WriteTextFile(NestFolder / "NestInf.txt", text, vb::TextEncoding::CP932);
}

void Tfrm報告ファイル::MakeReportFile() {
  // Looked up before the log is saved, so that a warning about DataInf.txt is part of the report.
  const fs::path tenkai_database = TenkaiDatabasePath();
  // This and the next call create text files that the FilesOf calls below must find, so they have
  // to run before the steps are queued.
  WriteNestInf();
  SaveMessageLists();

  // Gather the files in this process, one step after the other; a step that fails (a file that is not
  // there) does not stop the others.
  const fs::path s = StagingFolder();
  T_FindWindowClass batch;
  // The staging folder is removed first, so that files from an earlier report do not get into this
  // archive.
  batch.AddLine({FileStep::Kind::RemoveFolder, s, {}});
  batch.AddLine({FileStep::Kind::MakeFolder, ReportWorkFolder, {}});
  // Parent folders stand before their children: "Data" is made before "Data/Main".
  for (const fs::path& folder : {s, s / "Ruza", s / "DXF", s / "NCData", s / "NESTData", s / "Data", s / "Data" / "Main"}) {
    batch.AddLine({FileStep::Kind::MakeFolder, folder, {}});
  }
  AddCopies(batch, FilesOf(AppFolder, {".txt"}), s);
  AddCopies(batch, FilesOf(AppFolder, {".dat"}), s);
  AddCopies(batch, FilesOf(AppFolder, {".ini"}), s);
  AddCopies(batch, FilesOf(AppFolder, {".bat"}), s);
  if (!Ruza_Executable.empty() && vb::File_Exists(Ruza_Executable)) {
    AddCopies(batch, {fs::path(Ruza_Executable)}, s);
  }
  AddCopies(batch, FilesOf(NestFolder, {}), s / "Ruza");
  if (Report_Seams.Open_Job_Database) {
    const fs::path job = Report_Seams.Open_Job_Database();
    if (!job.empty()) AddCopies(batch, {job}, s / "Data" / "Main");
  }
  if (!tenkai_database.empty()) AddCopies(batch, {tenkai_database}, s / "Data" / "Main");
  // The hook gets the batch's own list of steps, so what it appends runs with the other copies.
  if (Report_Seams.Add_DXF_Copy_Steps) Report_Seams.Add_DXF_Copy_Steps(batch.GetLines(), s / "DXF");
  if (!HandOverFolder.empty()) AddCopies(batch, FilesOf(HandOverPath, {}), s / "NESTData");
  batch.RunBatch();

  const std::string folder_text = ButtonedEdit_報告ファイル保存フォルダー.Text.get();
  ButtonedEdit_報告ファイル保存フォルダー.ToolTipText = folder_text;
  // Taken from the box and not from the stored setting, so a folder just typed counts at once. An
  // empty box means the program folder.
  const fs::path destination_folder = folder_text.empty() ? AppFolder : MapStoredFolder(folder_text);

  // Asked for once and kept, as a second call could carry a later time and the archive and its
  // copy would then differ in name.
  const std::string name = ReportArchiveName();
  archive_ = ReportWorkFolder / name;
  LogMessage("報告ファイル名 ( " + archive_.string() + " )");
  LogMessage("報告ファイル対象パス ( " + s.string() + " )");
  // Stops before packing to show the staging path, when the box is ticked or the folder does not
  // exist. The answer is not read, so packing follows either way.
  if (!vb::Dir_Exists(s) || CheckBox_確認.Value == vb::vbChecked) AskWarning("確認。OKを押してください。", s.string(), 0);

  T_ZipClass zip;
  std::string output;
  zip.Execute(archive_, s, output);
  char version[48];
  std::snprintf(version, sizeof version, "Version %6d.%02d ", zip.GetVersion(), zip.GetSubVersion());
  Memo.Text = std::string(version) + "\r\n" + output;

  const fs::path destination = destination_folder / name;
  std::error_code error;
  // The archive is copied, not moved, so it is still in the work folder when the copy fails. The
  // error number is shown in hexadecimal: 13 appears as d.
  if (CopyFileTo(archive_, destination, &error)) {
    AskWordsQuestion(164, 0, 0, 0, destination.string());
    LogWords(165, 0, 0, 0, destination.string());
  } else {
    char text[80];
    std::snprintf(text, sizeof text, "コピーで異常が発生しました。( %x )", static_cast<unsigned>(error.value()));
    AskOkCancelWarning(text, destination.string());
  }
}

// Removes the hooks, after which a report holds neither the job database nor the DXF copies.
void Reset_Report_File_State() { Report_Seams = {}; }

}  // namespace nest
