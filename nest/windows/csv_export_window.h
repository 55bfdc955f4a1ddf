// The CSV export window: finished cut jobs of Ruza.mdb go to the shop's office system as three files,
// Ductcam.csv (one line per duct copy), DuctcamCut.csv (cut areas per job, material and thickness) and
// DuctcamTDC.csv (one line per duct copy with the corner counts of its common-plate joints). The user
// checks the jobs in a list of D_Ductcam's jobs, may narrow the export to a range of cut dates and may
// merge a second installation's Ruza.mdb into the same files. Exported rows are flagged, so a job is
// offered only once; the maintenance window can take the flags back.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nest/data/database.h"
#include "platform/forms/actions.h"
#include "platform/forms/forms.h"
#include "platform/forms/list_view.h"
#include "platform/forms/panels.h"
#include "platform/forms/small_controls.h"

namespace nest {

// Dates of Ruza.mdb are stored as "yyyy-mm-dd" with " hh:nn:ss" when they carry a time.
// The stored date in the short date form "yyyy/mm/dd", the time after a blank as "h:nn:ss" when it is
// not midnight; a text that is no date comes back as it is.
std::string ShortDateText(std::string_view stored);
// The short date form without the time ("yyyy/mm/dd"); "" for an empty or unreadable text.
std::string ShortDayText(std::string_view stored);
// A shown date (short form, with or without its time) as it is stored; "" when it is no date.
std::string StoredDateText(std::string_view shown);
// A picker's "yyyy/mm/dd" as the stored "yyyy-mm-dd".
std::string StoredDay(std::string_view picker_date);
// Today as "yyyy/mm/dd" (the clock of the windows of Ruza.mdb, settable by tests).
extern std::function<std::string()> RuzaToday;
// A number stored in a Single column as its shortest general text (seven significant digits).
std::string SingleText(double value);

// The corner pattern of a duct copy: its kind, the sizes of far ends 2 and 3 and its four methods.
int32_t GetCornerPattern(std::string_view duct_kind, int32_t far2_a, int32_t far3_a,
                         const std::vector<std::string>& methods);
// The material word of a common-plate corner, from the material text of the row.
std::string NormalizeMaterialName(std::string_view material);
// Whether a joint of this method makes common-plate corners on a duct of this kind.
bool IsCommonPlateCorner(std::string_view method, std::string_view duct_kind);

// One value of a CSV line as the office system reads it: quotes of a quoted text taken off, trimmed,
// "なし" emptied, a date column cut after its first blank, then enclosed in double quotes.
std::string CsvValue(std::string_view text, bool date_column);

class TfrmCSV出力 : public vb::Form {
 public:
  vb::Label Label_管理データベース{this, "Label_管理データベース"};
  vb::ButtonEdit ButtonedEdit_DataBaseName{this, "ButtonedEdit_DataBaseName"};
  vb::PageControl PageControl1{this, "PageControl1"};
  vb::TabSheet TabSheet_詳細{PageControl1, "TabSheet_詳細"};
  vb::ListView ListView_詳細{TabSheet_詳細, "ListView_詳細"};
  vb::TabSheet TabSheet_設定{PageControl1, "TabSheet_設定"};
  vb::Label Label_CSV保存先フォルダー{TabSheet_設定, "Label_CSV保存先フォルダー"};
  vb::ButtonEdit ButtonedEdit_CSVSaveFolderName{TabSheet_設定, "ButtonedEdit_CSVSaveFolderName"};
  vb::Label Label_他のMRXフォルダー{TabSheet_設定, "Label_他のMRXフォルダー"};
  vb::ButtonEdit ButtonedEdit_OtherNestFolderName{TabSheet_設定, "ButtonedEdit_OtherNestFolderName"};
  vb::Frame Panel_Right{this, "Panel_Right"};
  vb::CommandButton Button_CSV出力{Panel_Right, "Button_CSV出力"};
  vb::CommandButton Button_部品数合計{Panel_Right, "Button_部品数合計"};
  vb::CommandButton Button_終了{Panel_Right, "Button_終了"};
  vb::CommandButton SpeedButton_すべてのチェックをはずす{Panel_Right, "SpeedButton_すべてのチェックをはずす"};
  vb::Frame GroupBox_開始日{Panel_Right, "GroupBox_開始日"};
  vb::DateTimePicker DateTimePicker_SDate{GroupBox_開始日, "DateTimePicker_SDate"};
  vb::Frame GroupBox_終了日{Panel_Right, "GroupBox_終了日"};
  vb::DateTimePicker DateTimePicker_EDate{GroupBox_終了日, "DateTimePicker_EDate"};
  vb::Frame GroupBox_対象データベース{Panel_Right, "GroupBox_対象データベース"};
  vb::CheckBox CheckBox_Machine1{GroupBox_対象データベース, "CheckBox_Machine1"};
  vb::CheckBox CheckBox_Machine2{GroupBox_対象データベース, "CheckBox_Machine2"};
  vb::CommandButton Button_表示更新{GroupBox_対象データベース, "Button_表示更新"};

  vb::Action Action_CSV出力{this, "Action_CSV出力"};
  vb::Action Action_部品数合計{this, "Action_部品数合計"};
  vb::Action Action_終了{this, "Action_終了"};
  vb::Action Action_詳細_選択{this, "Action_詳細_選択"};
  vb::Action Action_詳細_解除{this, "Action_詳細_解除"};
  vb::Action Action_詳細_すべて選択{this, "Action_詳細_すべて選択"};
  vb::Action Action_詳細_すべて解除{this, "Action_詳細_すべて解除"};
  vb::Action Action_開始日抽出{this, "Action_開始日抽出"};
  vb::Action Action_終了日抽出{this, "Action_終了日抽出"};
  vb::PopupMenu PopupMenu_詳細{this, "PopupMenu_詳細"};

  // List columns of a job row (sub-item positions).
  enum : int32_t { kSub納期 = 0, kSub現場番号, kSub伝票NO, kSub現場名, kSub出力済, kSub号機, kSub本数 };

  TfrmCSV出力();

  void FormCreate();
  void FormShow();
  void FormDestroy();
  void GroupBox_開始日Click();
  void GroupBox_終了日Click();
  void ButtonedEdit_CSVSaveFolderNameRightButtonClick();
  void ButtonedEdit_OtherNestFolderNameRightButtonClick();
  void ButtonedEdit_OtherNestFolderNameExit();
  void ButtonedEdit_DataBaseNameRightButtonClick();
  void CheckBox_Machine1Click();
  void CheckBox_Machine2Click();
  void Button_表示更新Click();
  void Action_詳細_すべて選択Execute();
  void Action_詳細_すべて解除Execute();
  void Action_詳細_選択Execute();
  void Action_詳細_解除Execute();
  void SetCheckOnSelected(bool check);
  void SpeedButton_すべてのチェックをはずすClick();
  void Action_開始日抽出Execute();
  void Action_終了日抽出Execute();
  void Action_部品数合計Execute();
  void Action_終了Execute();
  void ListView_詳細ColumnClick(int32_t column);
  void Action_CSV出力Execute();

  bool OpenMachineDataBase(int32_t machine);
  void FillJobList();
  void ExportCSVFiles(bool append, bool report);
  // The condition of the pickers on a date column, its values appended to `params`.
  std::string GetDateCondition(std::string_view column, std::vector<db::Value>& params) const;

  std::unique_ptr<T_DataBaseClass> DataBase;
  std::string MachineMark;

 private:
  void SortJobList();
  void PaintRow(int32_t index);
  void ToggleDateBox(vb::Frame& box, vb::DateTimePicker& picker, const char* name);
  std::filesystem::path CsvFolder() const;
  void WriteDuctcamFile(bool append, bool report, bool corners);
  void WriteDuctcamCutFile(bool append, bool report);
  void SaveCsv(const std::filesystem::path& file, const std::vector<std::string>& lines, bool report);
  std::vector<std::string> StartLines(const std::filesystem::path& file, bool append, const char* header) const;

  bool bulk_ = false;
};
inline auto& frmCSV出力 = vb::DefaultInstance<TfrmCSV出力>("frmCSV出力");

// The sort column of the job list, column number + 1, negative descending, 0 unsorted.
extern int32_t CSVExportSortKey;
// Where the part sum goes as text: the run time's clipboard (the system clipboard on screen).
extern std::function<void(const std::string&)> SetClipboardText;

void Reset_CSV_Export_Window_State();

}  // namespace nest
