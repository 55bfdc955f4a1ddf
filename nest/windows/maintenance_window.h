// The maintenance window: tidies a Ruza database. It withdraws the job data of one NC folder, sets the
// delivery dates of jobs, takes back the exported state of jobs so the CSV export offers them again,
// recomputes the areas of the duct rows from the job database, and physically deletes old rows. It works
// through a connection of its own, on Ruza.mdb or on another database file the user picks.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "nest/data/database.h"
#include "platform/forms/actions.h"
#include "platform/forms/forms.h"
#include "platform/forms/list_view.h"
#include "platform/forms/panels.h"
#include "platform/forms/small_controls.h"

namespace nest {

class Tfrm保守管理 : public vb::Form {
 public:
  vb::Label Label_管理データベースファイル{this, "Label_管理データベースファイル"};
  vb::ButtonEdit ButtonedEdit_DataBaseFileName{this, "ButtonedEdit_DataBaseFileName"};
  vb::CommandButton Button_終了{this, "Button_終了"};
  vb::PageControl PageControl1{this, "PageControl1"};

  vb::TabSheet TabSheet_フォルダーデータ削除{PageControl1, "TabSheet_フォルダーデータ削除"};
  vb::ListView ListView_NCFolder{TabSheet_フォルダーデータ削除, "ListView_NCFolder"};
  vb::Label Label_フォルダー注意{TabSheet_フォルダーデータ削除, "Label_フォルダー注意"};
  vb::CheckBox CheckBox_切断完了は非表示{TabSheet_フォルダーデータ削除, "CheckBox_切断完了は非表示"};

  vb::TabSheet TabSheet_納期{PageControl1, "TabSheet_納期"};
  vb::ListView ListView_納期{TabSheet_納期, "ListView_納期"};
  vb::Label Label_納期注意{TabSheet_納期, "Label_納期注意"};
  vb::CheckBox CheckBox_納期ありは非表示{TabSheet_納期, "CheckBox_納期ありは非表示"};
  vb::Label Label_納期{TabSheet_納期, "Label_納期"};
  vb::DateTimePicker DateTimePicker_DueDate{TabSheet_納期, "DateTimePicker_DueDate"};

  vb::TabSheet TabSheet_CSV出力済解除{PageControl1, "TabSheet_CSV出力済解除"};
  vb::ListView ListView_CSV出力済{TabSheet_CSV出力済解除, "ListView_CSV出力済"};
  vb::Label Label_CSV出力済注意{TabSheet_CSV出力済解除, "Label_CSV出力済注意"};

  vb::TabSheet TabSheet_再構成{PageControl1, "TabSheet_再構成"};
  vb::CommandButton Button_再構成開始{TabSheet_再構成, "Button_再構成開始"};
  vb::CheckBox CheckBox_ダクト面積の再構成{TabSheet_再構成, "CheckBox_ダクト面積の再構成"};
  vb::CheckBox CheckBox_CSV出力済も対象とする{TabSheet_再構成, "CheckBox_CSV出力済も対象とする"};
  vb::ProgressBar ProgressBar1{TabSheet_再構成, "ProgressBar1"};

  vb::TabSheet TabSheet_データ物理削除{PageControl1, "TabSheet_データ物理削除"};
  vb::ListView ListView_データ物理削除{TabSheet_データ物理削除, "ListView_データ物理削除"};
  vb::CheckBox CheckBox_不要データを表示{TabSheet_データ物理削除, "CheckBox_不要データを表示"};
  vb::Label Label_条件指定納期{TabSheet_データ物理削除, "Label_条件指定納期"};
  vb::DateTimePicker DateTimePicker_条件納期{TabSheet_データ物理削除, "DateTimePicker_条件納期"};

  vb::Action Action_FolderDataDelete{this, "Action_FolderDataDelete"};
  vb::Action Action_納期設定{this, "Action_納期設定"};
  vb::Action Action_CSV出力済解除{this, "Action_CSV出力済解除"};
  vb::Action Action_再構成開始{this, "Action_再構成開始"};
  vb::Action Action_指定納期以前に削除チェックをつける{this, "Action_指定納期以前に削除チェックをつける"};
  vb::Action Action_削除フラグをすべてクリア{this, "Action_削除フラグをすべてクリア"};
  vb::Action Action_データ物理削除{this, "Action_データ物理削除"};
  vb::Action Action_保守管理_終了{this, "Action_保守管理_終了"};

  Tfrm保守管理();

  void FormCreate();
  void FormShow();
  void FormDestroy();
  void RefreshLists();
  void FillFolderList();
  void FillDueDateList();
  void FillExportedList();
  void FillPhysicalDeleteList(bool unneeded);
  void ButtonedEdit_DataBaseFileNameRightButtonClick();
  void ListView_NCFolderColumnClick(vb::ListView& list, int32_t column);
  void ListView_NCFolderKeyDown(int16_t& key);
  void Action_FolderDataDeleteExecute();
  void Action_納期設定Execute();
  void ListView_CSV出力済DblClick();
  void Action_CSV出力済解除Execute();
  void Action_再構成開始Execute();
  void ListView_データ物理削除Click();
  void Action_指定納期以前に削除チェックをつけるExecute();
  void Action_削除フラグをすべてクリアExecute();
  void Action_データ物理削除Execute();

  void DeleteFolderData(const std::string& folder, const std::string& site_no, const std::string& voucher);
  void SetDueDate(const std::string& site_no, const std::string& voucher, const std::string& date);
  std::string GetDueDate(const std::string& site_no, const std::string& voucher, int32_t nest_index);
  void RebuildAreas();
  void PhysicalDelete();

  std::unique_ptr<T_DataBaseClass> MaintenanceDataBase;

 private:
  void SortList(vb::ListView& list);
  void PaintDeleteRows();
  bool refreshing_ = false;
};
inline auto& frm保守管理 = vb::DefaultInstance<Tfrm保守管理>("frm保守管理");

// The sort column of the window's lists, column number + 1, negative descending, 0 unsorted.
extern int32_t MaintenanceSortKey;

void Reset_Maintenance_Window_State();

}  // namespace nest
