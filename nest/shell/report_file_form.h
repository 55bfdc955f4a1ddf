// The support report: one zip archive of the installation's state on this computer (the program
// folder's text, data, settings and batch files and the program itself, Ruza's own folder, the job and
// development-settings databases, the DXF files read since start, the hand-over folder, the message and
// log lists and NestInf.txt), gathered in the staging folder ReportWorkFolder/MRX6 and copied to the
// folder the user chooses.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "nest/shell/shell_utilities.h"
#include "platform/forms/forms.h"

namespace nest {

// What the report takes from the later parts of Ruza; an empty member adds nothing.
struct Report_File_Seams {
  // The job database the main window's duct data holds open, empty when none.
  std::function<std::filesystem::path()> Open_Job_Database;
  // Appends a copy step per DXF file read since Ruza started (into the staging folder's DXF folder).
  std::function<void(std::vector<FileStep>& steps, const std::filesystem::path& dxf_folder)> Add_DXF_Copy_Steps;
};
extern Report_File_Seams Report_Seams;

// The development-settings database of MRX6: the folder of 展開Data.mdb as MRX6's DataInf.txt records it
// (the second of its two 200-byte fields), or <home>/TenkaiData/Main when the file is missing. Empty when
// the record names no folder.
std::filesystem::path TenkaiDatabasePath();
// "Ruza" + word 149 + "_yymmdd_hhmmss.zip" at the log clock's time.
std::string ReportArchiveName();

class Tfrm報告ファイル : public vb::Form {
 public:
  vb::Label Label_報告ファイル保存先フォルダー{this, "Label_報告ファイル保存先フォルダー"};
  vb::TextBox ButtonedEdit_報告ファイル保存フォルダー{this, "ButtonedEdit_報告ファイル保存フォルダー"};
  vb::CommandButton ButtonedEdit_報告ファイル保存フォルダーRightButton{this, "ButtonedEdit_報告ファイル保存フォルダーRightButton"};
  vb::CommandButton Button_報告ファイル作成{this, "Button_報告ファイル作成"};
  vb::CommandButton Button_閉じる{this, "Button_閉じる"};
  vb::CheckBox CheckBox_確認{this, "CheckBox_確認"};
  vb::TextBox Memo{this, "Memo"};
  vb::ListBox ListBox{this, "ListBox"};

  Tfrm報告ファイル();

  void FormShow();
  void FormClose();
  void ButtonedEdit_報告ファイル保存フォルダーRightButtonClick();
  void WriteNestInf();
  void MakeReportFile();
  // The staging folder and the archive of the last run.
  std::filesystem::path StagingFolder() const;
  const std::filesystem::path& LastArchive() const { return archive_; }

 private:
  std::filesystem::path archive_;
};
inline auto& frm報告ファイル = vb::DefaultInstance<Tfrm報告ファイル>("frm報告ファイル");

void Reset_Report_File_State();

}  // namespace nest
