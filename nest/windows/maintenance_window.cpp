/*
 * Fills four lists of jobs and sheets from a Ruza database and writes the user's changes back
 * through MaintenanceDataBase, a connection separate from the shell's. Loading the form opens it,
 * each activation refills the lists through RefreshLists, and the actions that write ask for
 * confirmation first. The list cells are the working state: marks and dates are read back from
 * them when an action runs, so column numbers and mark strings must agree between filling and
 * reading. refreshing_ keeps check box clicks from refilling lists during a refresh, and
 * MaintenanceSortKey carries one sort order across the lists.
 */
#include "nest/windows/maintenance_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <tuple>
#include <vector>

#include "nest/exchange/handover_reader.h"
#include "nest/exchange/ruza_records.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ruza_database.h"
#include "nest/shell/shell_utilities.h"
#include "nest/shell/ui_words.h"
#include "nest/windows/csv_export_window.h"
#include "nest/windows/window_actions.h"
#include "platform/db/connection.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/forms/runtime.h"
#include "platform/text/collation.h"
#include "platform/text/vb_string.h"

namespace nest {

namespace fs = std::filesystem;

// One key serves all four lists and, being global, outlives the form;
// Reset_Maintenance_Window_State sets it back to 0.
int32_t MaintenanceSortKey = 0;

namespace {

// Layout figures are written in pixels and scaled by 15 to the form's units: a width of 1042
// becomes 15630.
double MaintPx(double pixels) { return pixels * 15; }

// The marks are data as well as display: kExported and kDeleteMark are compared with cell texts to
// decide which rows an action changes, so filling and reading must use the same constants.
constexpr const char* kCutDone = "済";
constexpr const char* kCutOpen = "　";
constexpr const char* kExported = "■";
constexpr const char* kDeleteMark = "Ｘ";

// The columns of the lists after the folder number or the hidden first column.
enum : int32_t { kCol現場番号 = 1, kCol伝票NO = 2, kCol現場名 = 3, kCol納期 = 4, kColCSV出力 = 5, kCol削除 = 6 };
enum : int32_t { kCol切断 = 5 };

// An area rounded to two decimals, halves to the even neighbour.
double MaintRoundTwoDecimals(double value) { return std::nearbyint(value * 100.0) / 100.0; }

// The statement's condition on a stored date column equal to a shown date; an empty date matches an
// empty column.
std::string MaintDateEquals(const char* column, const std::string& shown, std::vector<db::Value>& params) {
  // A value is added to params only when the text holds a "?", so the caller must have added the
  // values of all earlier placeholders first. The empty case is put in brackets because it
  // contains an OR and the caller joins it with AND.
  const std::string stored = StoredDateText(shown);
  if (stored.empty()) return std::string("(") + column + " IS NULL OR " + column + " = '')";
  params.emplace_back(stored);
  return std::string(column) + " = ?";
}

}  // namespace

// Builds the layout, then the actions, then the events; no database is touched until Load runs
// FormCreate. The check boxes get their starting values before their Click handlers are attached,
// so setting them here fills no list.
Tfrm保守管理::Tfrm保守管理() {
  Caption = "保守管理";
  Width = MaintPx(1042 + 16);
  Height = MaintPx(645 + 39);
  ScaleWidth = MaintPx(1042);
  ScaleHeight = MaintPx(645);
  Label_管理データベースファイル.Caption = "管理データベースファイル";
  Label_管理データベースファイル.Move(MaintPx(8), MaintPx(12), MaintPx(150), MaintPx(16));
  ButtonedEdit_DataBaseFileName.Locked = true;
  ButtonedEdit_DataBaseFileName.Move(MaintPx(160), MaintPx(8), MaintPx(700), MaintPx(22));
  Button_終了.Caption = "終了";
  Button_終了.Move(MaintPx(940), MaintPx(6), MaintPx(90), MaintPx(28));
  PageControl1.Move(MaintPx(8), MaintPx(40), MaintPx(1026), MaintPx(596));
  TabSheet_フォルダーデータ削除.Caption = "フォルダーデータ削除";
  TabSheet_納期.Caption = "納期";
  TabSheet_CSV出力済解除.Caption = "CSV出力済解除";
  TabSheet_再構成.Caption = "再構成";
  TabSheet_データ物理削除.Caption = "データ物理削除";
  PageControl1.PageIndex = 0;
  // Each list lies on its own page, so all four can share one position and size.
  for (vb::ListView* list : {&ListView_NCFolder, &ListView_納期, &ListView_CSV出力済, &ListView_データ物理削除}) {
    list->FullRowSelect = true;
    list->Move(MaintPx(4), MaintPx(36), MaintPx(1010), MaintPx(520));
  }
  // Here the first column is the visible folder number. The other lists start with a zero-width
  // column instead, which puts 現場番号, 伝票NO, 現場名 and 納期 at columns 1 to 4 everywhere and lets the
  // kCol constants and the sorting serve every list.
  ListView_NCFolder.AddColumn("フォルダー", MaintPx(80));
  ListView_NCFolder.AddColumn("現場番号", MaintPx(80), 1);
  ListView_NCFolder.AddColumn("伝票NO", MaintPx(90));
  ListView_NCFolder.AddColumn("現場名", MaintPx(160));
  ListView_NCFolder.AddColumn("納期", MaintPx(100));
  ListView_NCFolder.AddColumn("切断", MaintPx(50), 2);
  ListView_NCFolder.AddColumn("シート数", MaintPx(70), 1);
  ListView_NCFolder.AddColumn("部品数", MaintPx(60), 1);
  Label_フォルダー注意.Caption = "※不要なデータを削除します。１行ずつ。";
  Label_フォルダー注意.Move(MaintPx(8), MaintPx(10), MaintPx(300), MaintPx(16));
  CheckBox_切断完了は非表示.Caption = "切断完了は非表示";
  CheckBox_切断完了は非表示.Value = vb::vbChecked;
  CheckBox_切断完了は非表示.Move(MaintPx(320), MaintPx(8), MaintPx(160), MaintPx(20));

  ListView_納期.Checkboxes = true;
  ListView_納期.AddColumn("dummy", 0);
  ListView_納期.AddColumn("現場番号", MaintPx(80));
  ListView_納期.AddColumn("伝票NO", MaintPx(90));
  ListView_納期.AddColumn("現場名", MaintPx(160));
  ListView_納期.AddColumn("納期", MaintPx(100));
  Label_納期注意.Caption = "※納期を変更する。１行ずつ。";
  Label_納期注意.Move(MaintPx(8), MaintPx(10), MaintPx(240), MaintPx(16));
  CheckBox_納期ありは非表示.Caption = "納期ありは非表示";
  CheckBox_納期ありは非表示.Value = vb::vbChecked;
  CheckBox_納期ありは非表示.Move(MaintPx(260), MaintPx(8), MaintPx(150), MaintPx(20));
  Label_納期.Caption = "納期";
  Label_納期.Move(MaintPx(420), MaintPx(10), MaintPx(40), MaintPx(16));
  DateTimePicker_DueDate.Move(MaintPx(460), MaintPx(6), MaintPx(120), MaintPx(22));

  ListView_CSV出力済.Checkboxes = true;
  ListView_CSV出力済.AddColumn("dummy", 0);
  ListView_CSV出力済.AddColumn("現場番号", MaintPx(80));
  ListView_CSV出力済.AddColumn("伝票NO", MaintPx(90));
  ListView_CSV出力済.AddColumn("現場名", MaintPx(160));
  ListView_CSV出力済.AddColumn("納期", MaintPx(100));
  ListView_CSV出力済.AddColumn("CSV出力", MaintPx(100), 2);
  Label_CSV出力済注意.Caption = "※CSV出力済データを解除し、もう一度出力対象にする。ダブルクリックで、解除。";
  Label_CSV出力済注意.Move(MaintPx(8), MaintPx(10), MaintPx(600), MaintPx(16));

  Button_再構成開始.Caption = "再構成開始";
  Button_再構成開始.Move(MaintPx(8), MaintPx(8), MaintPx(120), MaintPx(30));
  CheckBox_ダクト面積の再構成.Caption = "ダクト面積の再構成";
  CheckBox_ダクト面積の再構成.Value = vb::vbChecked;
  CheckBox_ダクト面積の再構成.Move(MaintPx(8), MaintPx(48), MaintPx(200), MaintPx(20));
  CheckBox_CSV出力済も対象とする.Caption = "CSV出力済も対象とする。";
  CheckBox_CSV出力済も対象とする.Value = vb::vbChecked;
  CheckBox_CSV出力済も対象とする.Move(MaintPx(8), MaintPx(72), MaintPx(200), MaintPx(20));
  ProgressBar1.Visible = false;
  ProgressBar1.Move(MaintPx(8), MaintPx(100), MaintPx(400), MaintPx(18));

  ListView_データ物理削除.Checkboxes = true;
  ListView_データ物理削除.AddColumn("dummy", 0);
  ListView_データ物理削除.AddColumn("現場番号", MaintPx(80));
  ListView_データ物理削除.AddColumn("伝票NO", MaintPx(90));
  ListView_データ物理削除.AddColumn("現場名", MaintPx(160));
  ListView_データ物理削除.AddColumn("納期", MaintPx(100));
  ListView_データ物理削除.AddColumn("CSV出力", MaintPx(100), 2);
  ListView_データ物理削除.AddColumn("削除", MaintPx(50), 2);
  CheckBox_不要データを表示.Caption = "不要データを表示";
  CheckBox_不要データを表示.Move(MaintPx(8), MaintPx(8), MaintPx(150), MaintPx(20));
  Label_条件指定納期.Caption = "条件指定納期";
  Label_条件指定納期.Move(MaintPx(170), MaintPx(10), MaintPx(90), MaintPx(16));
  DateTimePicker_条件納期.Move(MaintPx(260), MaintPx(6), MaintPx(120), MaintPx(22));

  // Buttons and keys run these actions rather than calling the Execute methods directly, so each
  // operation has one way in.
  const auto action = AttachLoggedAction;
  action(Action_FolderDataDelete, "フォルダーデータ　削除", [this] { Action_FolderDataDeleteExecute(); });
  action(Action_納期設定, "納期設定", [this] { Action_納期設定Execute(); });
  action(Action_CSV出力済解除, "CSV出力済　解除", [this] { Action_CSV出力済解除Execute(); });
  action(Action_再構成開始, "再構成開始", [this] { Action_再構成開始Execute(); });
  action(Action_指定納期以前に削除チェックをつける, "指定納期以前の削除にチェック",
         [this] { Action_指定納期以前に削除チェックをつけるExecute(); });
  action(Action_削除フラグをすべてクリア, "削除チェックをすべてクリア", [this] { Action_削除フラグをすべてクリアExecute(); });
  action(Action_データ物理削除, "データ物理削除", [this] { Action_データ物理削除Execute(); });
  // Ending hides the form without unloading it; the database connection stays until Unload calls
  // FormDestroy.
  action(Action_保守管理_終了, "終了", [this] { Hide(); });
  Button_終了.Click = [this] { Action_保守管理_終了.Run(); };
  Button_再構成開始.Click = [this] { Action_再構成開始.Run(); };

  Load = [this] { FormCreate(); };
  Activate = [this] { FormShow(); };
  Unload = [this](int16_t&) { FormDestroy(); };
  // Setting Value in code raises Click just as the user does, hence the refreshing_ test in these
  // three handlers.
  CheckBox_切断完了は非表示.Click = [this] {
    if (!refreshing_) FillFolderList();
  };
  CheckBox_納期ありは非表示.Click = [this] {
    if (!refreshing_) FillDueDateList();
  };
  CheckBox_不要データを表示.Click = [this] {
    if (!refreshing_) RefreshLists();
  };
  ButtonedEdit_DataBaseFileName.ButtonClick = [this] { ButtonedEdit_DataBaseFileNameRightButtonClick(); };
  // The lists share their handlers; the list pointer is captured by value so that a column click
  // sorts the list that was clicked.
  for (vb::ListView* list : {&ListView_NCFolder, &ListView_納期, &ListView_CSV出力済, &ListView_データ物理削除}) {
    list->ColumnClick = [this, list](int32_t column) { ListView_NCFolderColumnClick(*list, column); };
    list->KeyDown = [this](int16_t& key, int16_t) { ListView_NCFolderKeyDown(key); };
  }
  ListView_CSV出力済.DblClick = [this] { ListView_CSV出力済DblClick(); };
  ListView_データ物理削除.Click = [this] { ListView_データ物理削除Click(); };
}

// Opens a second connection to the file the shell has open. Without a shell database
// MaintenanceDataBase stays null, and the lists stay empty until the user picks a file.
void Tfrm保守管理::FormCreate() {
  TranslateForm(*this);
  if (NestDataBase) MaintenanceDataBase = std::make_unique<T_DataBaseClass>(NestDataBase->FileName(), "");
}

// Runs at every activation, not just the first: both date pickers go back to today, the
// unneeded-data box is cleared, and the refill drops any marks not yet carried out.
void Tfrm保守管理::FormShow() {
  BeginCursor(vb::vbHourglass);
  try {
    DateTimePicker_DueDate.Date = RuzaToday();
    DateTimePicker_条件納期.Date = RuzaToday();
    // Without the flag, clearing a checked box would raise Click and fill all lists once more
    // before the call below.
    refreshing_ = true;
    CheckBox_不要データを表示.Value = vb::vbUnchecked;
    refreshing_ = false;
    RefreshLists();
  } catch (...) {
    // The flag and the wait cursor are both put back before the exception goes on; a flag left set
    // would make the check boxes dead.
    refreshing_ = false;
    EndCursor();
    throw;
  }
  EndCursor();
}

// Releases the connection when the form unloads; the next load opens a new one in FormCreate.
void Tfrm保守管理::FormDestroy() {
  WriteFormTextsIfMissing(*this);
  MaintenanceDataBase.reset();
}

// Refills every list from the current database and then shows its path. The path comes last, so if
// a fill throws, the old path is still displayed.
void Tfrm保守管理::RefreshLists() {
  if (!MaintenanceDataBase) return;
  refreshing_ = true;
  try {
    FillFolderList();
    FillDueDateList();
    FillExportedList();
    FillPhysicalDeleteList(CheckBox_不要データを表示.Value == vb::vbChecked);
  } catch (...) {
    refreshing_ = false;
    throw;
  }
  refreshing_ = false;
  ButtonedEdit_DataBaseFileName.Text = MaintenanceDataBase->FileName().string();
  ButtonedEdit_DataBaseFileName.ToolTipText = MaintenanceDataBase->FileName().string();
}

// Shows one row per folder, job and run. NestIndex is part of the group, so a job nested twice
// into folder 3 gives two rows that look alike apart from their counts.
void Tfrm保守管理::FillFolderList() {
  ListView_NCFolder.ClearItems();
  if (!MaintenanceDataBase) return;
  // The cut filter works on the sheets before they are grouped, so while it is on, the sheet and
  // part counts cover uncut sheets only.
  const bool hide_cut = CheckBox_切断完了は非表示.Value == vb::vbChecked;
  // Bare columns of a group come from the row of its smallest ID: the group's first row.
  struct Group {
    std::string folder, site_no, voucher, site;
    int32_t nest_index;
    bool cut;
    int32_t sheets, parts;
  };
  // The groups are collected and the query closed before the rows are added, because GetDueDate
  // runs a query of its own for each row.
  std::vector<Group> groups;
  DataSet* q = MaintenanceDataBase->GetQuery(
      std::string("SELECT FolderNumber, 現場番号, 伝票NO, 現場名, NestIndex, CutFg, COUNT(*), SUM(PartsCnt), MIN(ID) "
                  "FROM D_NCData WHERE DeleteFg = 0") +
      (hide_cut ? " AND CutFg = 0" : "") +
      " GROUP BY FolderNumber, 現場番号, 伝票NO, 現場名, NestIndex ORDER BY FolderNumber");
  q->Open();
  for (; !q->Eof(); q->MoveNext()) {
    groups.push_back({(*q)[0].AsString(""), (*q)[1].AsString(""), vb::Trim((*q)[2].AsString("")),
                      vb::Trim((*q)[3].AsString("")), (*q)[4].AsInt32(0), (*q)[5].AsBool(false), (*q)[6].AsInt32(0),
                      (*q)[7].AsInt32(0)});
  }
  q->Close();
  for (const Group& g : groups) {
    ListView_NCFolder.AddItem(g.folder, {g.site_no, g.voucher, g.site,
                                         GetDueDate(g.site_no, g.voucher, g.nest_index),
                                         g.cut ? kCutDone : kCutOpen, std::to_string(g.sheets),
                                         std::to_string(g.parts)});
  }
  SortList(ListView_NCFolder);
}

// Takes the date from the first duct row of the job's run, or returns an empty text when there is
// none. IFNULL lets an empty number from the list match a null column. DeleteFg is not tested, so
// the date is found for withdrawn duct rows too.
std::string Tfrm保守管理::GetDueDate(const std::string& site_no, const std::string& voucher, int32_t nest_index) {
  DataSet* q = MaintenanceDataBase->GetQuery(
      "SELECT 納期 FROM D_Ductcam WHERE IFNULL(現場番号, '') = ? AND IFNULL(伝票NO, '') = ? AND NestIndex = ? "
      "ORDER BY ID LIMIT 1");
  q->Open({site_no, voucher, nest_index});
  std::string due = q->Eof() ? std::string() : ShortDateText((*q)[0].AsString(""));
  q->Close();
  return due;
}

// Lists each job that is not withdrawn once, with the date of its first duct row.
void Tfrm保守管理::FillDueDateList() {
  ListView_納期.ClearItems();
  if (!MaintenanceDataBase) return;
  const bool hide_dated = CheckBox_納期ありは非表示.Value == vb::vbChecked;
  // 納期 is not in the GROUP BY; MIN(ID) is never read, but its presence makes the date come from
  // the row with the smallest ID.
  DataSet* q = MaintenanceDataBase->GetQuery(
      "SELECT 現場番号, 伝票NO, 現場名, 納期, MIN(ID) FROM D_Ductcam WHERE DeleteFg = 0 "
      "GROUP BY 現場番号, 伝票NO, 現場名 ORDER BY 現場番号, 伝票NO, 現場名");
  q->Open();
  for (; !q->Eof(); q->MoveNext()) {
    const std::string due = ShortDateText((*q)[3].AsString(""));
    // The filter sits here rather than in the SQL because it concerns the date chosen for the
    // whole group, after conversion; null and empty dates both arrive as an empty text.
    if (hide_dated && !due.empty()) continue;
    ListView_納期.AddItem("", {(*q)[0].AsString(""), vb::Trim((*q)[1].AsString("")), vb::Trim((*q)[2].AsString("")), due});
  }
  q->Close();
  SortList(ListView_納期);
}

// Lists the exported jobs that are not withdrawn, each starting with the mark that the release
// action reads back.
void Tfrm保守管理::FillExportedList() {
  ListView_CSV出力済.ClearItems();
  if (!MaintenanceDataBase) return;
  DataSet* q = MaintenanceDataBase->GetQuery(
      "SELECT 現場番号, 伝票NO, 現場名, 納期, MIN(ID) FROM D_Ductcam WHERE EndFg <> 0 AND DeleteFg = 0 "
      "GROUP BY 現場番号, 伝票NO, 現場名 ORDER BY 現場番号, 伝票NO");
  q->Open();
  for (; !q->Eof(); q->MoveNext()) {
    ListView_CSV出力済.AddItem("", {(*q)[0].AsString(""), vb::Trim((*q)[1].AsString("")), vb::Trim((*q)[2].AsString("")),
                                   ShortDateText((*q)[3].AsString("")), kExported});
  }
  q->Close();
  SortList(ListView_CSV出力済);
}

// Has two selections: jobs without 納期 whatever their EndFg, or exported jobs. Neither tests
// DeleteFg, so withdrawn rows can be listed for deletion as well. Grouping by 納期 in the first one
// gives a job with both null and empty dates two rows.
void Tfrm保守管理::FillPhysicalDeleteList(bool unneeded) {
  ListView_データ物理削除.ClearItems();
  if (!MaintenanceDataBase) return;
  DataSet* q = MaintenanceDataBase->GetQuery(
      unneeded ? "SELECT 現場番号, 伝票NO, 現場名, 納期, MIN(ID) FROM D_Ductcam WHERE 納期 IS NULL OR 納期 = '' "
                 "GROUP BY 現場番号, 伝票NO, 現場名, 納期 ORDER BY 現場番号"
               : "SELECT 現場番号, 伝票NO, 現場名, 納期, MIN(ID) FROM D_Ductcam WHERE EndFg <> 0 "
                 "GROUP BY 現場番号, 伝票NO, 現場名 ORDER BY 現場番号, 伝票NO");
  q->Open();
  for (; !q->Eof(); q->MoveNext()) {
    // The last cell starts empty, so a refill leaves no row marked for deletion.
    ListView_データ物理削除.AddItem("", {(*q)[0].AsString(""), vb::Trim((*q)[1].AsString("")),
                                     vb::Trim((*q)[2].AsString("")), ShortDateText((*q)[3].AsString("")), kExported,
                                     ""});
  }
  q->Close();
  SortList(ListView_データ物理削除);
  // Colours are set after sorting because SortList rebuilds the rows from their texts and check
  // states.
  PaintDeleteRows();
}

// Cancelling, a path longer than 256 bytes or a file that does not exist leaves the current
// database in use.
void Tfrm保守管理::ButtonedEdit_DataBaseFileNameRightButtonClick() {
  const std::string folder = MaintenanceDataBase ? MaintenanceDataBase->FileName().parent_path().string() : "";
  const std::optional<std::string> chosen =
      vb::OpenFileDialog("ファイルを開く", folder, "", "DataBase(*.mdb)|*.mdb|すべて(*.*)|*.*");
  if (!chosen || chosen->size() > 256 || !fs::exists(*chosen)) return;
  // The new database object is built before the old one is released, so an exception while
  // building it keeps the old one.
  MaintenanceDataBase = std::make_unique<T_DataBaseClass>(*chosen, "");
  RefreshLists();
}

void Tfrm保守管理::ListView_NCFolderColumnClick(vb::ListView& list, int32_t column) {
  // Only the folder and the four job columns can be sorted; counts, cut states and marks are
  // ignored.
  if (column < 0 || column > 4) return;
  // The same column again turns the order round, another column starts ascending: column 3 gives
  // 4, then -4, then 4 again. The key is shared, so a click in one list also decides the direction
  // of the next click in another.
  MaintenanceSortKey = MaintenanceSortKey == column + 1 ? -MaintenanceSortKey : column + 1;
  SortList(list);
}

// Copies the rows out, sorts the copy and adds them again with their check states. The fill
// methods call it last, so a chosen order survives a refresh; key 0 leaves the order of the query.
void Tfrm保守管理::SortList(vb::ListView& list) {
  const int32_t key = MaintenanceSortKey;
  if (key == 0) return;
  const int32_t k = key < 0 ? -key : key;
  std::vector<vb::ListItem> items = list.Items();
  // A row may have fewer sub items than columns; a missing one counts as an empty text.
  const auto sub = [](const vb::ListItem& item, std::size_t i) {
    return i < item.SubItems.size() ? item.SubItems[i] : std::string();
  };
  // Folder and site numbers compare as whole numbers; a site number that is not one compares as 0 and
  // then by its text, so equal numbers still come out in a fixed order. Slip numbers, site names and dates
  // are in the order a Japanese reader expects.
  std::stable_sort(items.begin(), items.end(), [&](const vb::ListItem& a, const vb::ListItem& b) {
    int c = 0;
    // Key 1 is the row's own text and key 2 the first sub item, both numeric, so 9 comes before
    // 10.
    if (k == 1 || k == 2) {
      const std::string x = k == 1 ? a.Text : sub(a, 0);
      const std::string y = k == 1 ? b.Text : sub(b, 0);
      const int32_t nx = StrToIntDef0(x), ny = StrToIntDef0(y);
      c = nx < ny ? -1 : nx > ny ? 1 : x.compare(y);
    } else {
      // Key k stands for column k - 1, which is sub item k - 2: 現場名 has key 4 and is sub item 2.
      c = vb::CompareJapaneseText(sub(a, static_cast<std::size_t>(k - 2)), sub(b, static_cast<std::size_t>(k - 2)));
    }
    // The comparison is negated, not the final result, so equal rows still give false both ways.
    // The sort needs that, and it keeps their previous order.
    if (key < 0) c = -c;
    return c < 0;
  });
  list.ClearItems();
  for (const vb::ListItem& item : items) {
    const int32_t row = list.AddItem(item.Text, item.SubItems);
    list.SetItemChecked(row, item.Checked);
  }
}

void Tfrm保守管理::ListView_NCFolderKeyDown(int16_t& key) {
  if (key == 46) Action_FolderDataDelete.Run();
}

// Withdraws the chosen row's data after confirmation. The list is not refilled: just this row is
// removed, so the place in the list is kept.
void Tfrm保守管理::Action_FolderDataDeleteExecute() {
  const int32_t row = ListView_NCFolder.SelectedIndex;
  if (row < 0) return;
  const std::string folder = ListView_NCFolder.CellText(row, 0);
  const std::string voucher = ListView_NCFolder.CellText(row, kCol伝票NO);
  char text[1024];
  std::snprintf(text, sizeof text,
                "フォルダーデータ: %s    \r\n伝票NO : %s\r\n納期 : %s\r\n  を削除します。よろしいですか？", folder.c_str(),
                voucher.c_str(), ListView_NCFolder.CellText(row, kCol納期).c_str());
  if (!AskOkCancelWarning(text, "")) return;
  // The cells must be read before RemoveItem, since afterwards the same index belongs to another
  // row.
  DeleteFolderData(folder, ListView_NCFolder.CellText(row, kCol現場番号), voucher);
  ListView_NCFolder.RemoveItem(row);
  // The row that took the withdrawn one's place (or the new last one) is chosen, in view and in focus.
  const int32_t count = ListView_NCFolder.ItemCount();
  if (count > 0) {
    // With five rows, removing row 1 chooses the new row 1, and removing row 4 chooses min(4, 3) =
    // 3.
    const int32_t next = std::min(row, count - 1);
    ListView_NCFolder.SelectedIndex = next;
    ListView_NCFolder.MakeVisible(next);
  }
  ListView_NCFolder.SetFocus();
}

// Withdraws by setting DeleteFg to -1; no row is removed from the tables. The NestIndex of the
// first live sheet is looked up before any update, because the first update flags the very rows
// the lookup searches. If there is no such sheet, nothing is changed.
void Tfrm保守管理::DeleteFolderData(const std::string& folder, const std::string& site_no, const std::string& voucher) {
  T_DataBaseClass& base = *MaintenanceDataBase;
  const int32_t folder_number = StrToIntDef0(folder);
  DataSet* q = base.GetQuery(
      "SELECT NestIndex FROM D_NCData WHERE FolderNumber = ? AND IFNULL(現場番号, '') = ? AND IFNULL(伝票NO, '') = ? "
      "AND DeleteFg = 0 ORDER BY ID LIMIT 1");
  q->Open({folder_number, site_no, voucher});
  const bool found = !q->Eof();
  const int32_t nest_index = found ? (*q)[0].AsInt32(0) : 0;
  q->Close();
  if (!found) return;
  // The three tables change together or not at all.
  db::Transaction tr(base.Connection());
  // Sheets are flagged for every run of the job in the folder, while the two updates below reach
  // just the NestIndex found above. For a job with runs 1 and 2 in folder 3, both sheets are
  // flagged but only the parts and ducts of run 1.
  base.ExecSQL("UPDATE D_NCData SET DeleteFg = -1 WHERE FolderNumber = ? AND IFNULL(現場番号, '') = ? AND "
               "IFNULL(伝票NO, '') = ?",
               {folder_number, site_no, voucher});
  base.ExecSQL("UPDATE D_DuctcamParts SET DeleteFg = -1 WHERE NCFolderNo = ? AND NestIndex = ?",
               {folder_number, nest_index});
  base.ExecSQL("UPDATE D_Ductcam SET DeleteFg = -1 WHERE IFNULL(現場番号, '') = ? AND IFNULL(伝票NO, '') = ? AND "
               "NestIndex = ?",
               {site_no, voucher, nest_index});
  tr.Commit();
}

// Writes the picked date for the chosen job and puts it into the cell directly. Without a refill
// the row stays in view even when jobs with a date are hidden.
void Tfrm保守管理::Action_納期設定Execute() {
  const int32_t row = ListView_納期.SelectedIndex;
  if (row < 0) return;
  const std::string site_no = ListView_納期.CellText(row, kCol現場番号);
  const std::string voucher = ListView_納期.CellText(row, kCol伝票NO);
  char text[1024];
  std::snprintf(text, sizeof text, "現場番号: %s    \r\n伝票NO : %s\r\n  の納期を設定します。よろしいですか？",
                site_no.c_str(), voucher.c_str());
  if (!AskOkCancelWarning(text, "")) return;
  const std::string date = DateTimePicker_DueDate.Date.get();
  SetDueDate(site_no, voucher, date);
  ListView_納期.SetCellText(row, kCol納期, date);
}

// Changes all duct rows of the job, whatever their run or flags. The shown form 2027/01/15 is
// stored as 2027-01-15.
void Tfrm保守管理::SetDueDate(const std::string& site_no, const std::string& voucher, const std::string& date) {
  MaintenanceDataBase->ExecSQL(
      "UPDATE D_Ductcam SET 納期 = ? WHERE IFNULL(現場番号, '') = ? AND IFNULL(伝票NO, '') = ?",
      {StoredDateText(date), site_no, voucher});
}

// Toggles the mark in the cell only; the database follows when the release action runs.
void Tfrm保守管理::ListView_CSV出力済DblClick() {
  const int32_t row = ListView_CSV出力済.SelectedIndex;
  if (row < 0) return;
  ListView_CSV出力済.SetCellText(row, kColCSV出力,
                                 ListView_CSV出力済.CellText(row, kColCSV出力).empty() ? kExported : "");
}

// Writes the state of every listed job, not just the changed ones: a row still marked gets -1
// again, a cleared one gets 0. Ducts and sheets change in one transaction, so their export flags
// cannot part.
void Tfrm保守管理::Action_CSV出力済解除Execute() {
  if (!AskOkCancelWarning("CSV出力解除しますか？", "")) return;
  T_DataBaseClass& base = *MaintenanceDataBase;
  db::Transaction tr(base.Connection());
  for (int32_t i = 0; i < ListView_CSV出力済.ItemCount(); ++i) {
    const int flag = ListView_CSV出力済.CellText(i, kColCSV出力) == kExported ? -1 : 0;
    const std::string site_no = ListView_CSV出力済.CellText(i, kCol現場番号);
    const std::string voucher = ListView_CSV出力済.CellText(i, kCol伝票NO);
    base.ExecSQL("UPDATE D_Ductcam SET EndFg = ? WHERE IFNULL(現場番号, '') = ? AND IFNULL(伝票NO, '') = ?",
                 {flag, site_no, voucher});
    base.ExecSQL("UPDATE D_NCData SET CSVEndFG = ? WHERE IFNULL(現場番号, '') = ? AND IFNULL(伝票NO, '') = ?",
                 {flag, site_no, voucher});
  }
  tr.Commit();
}

// Does nothing unless the area box is checked. The progress bar stays visible until the closing
// message has been answered.
void Tfrm保守管理::Action_再構成開始Execute() {
  if (CheckBox_ダクト面積の再構成.Value != vb::vbChecked) return;
  if (!AskOkCancelWarning("再構成開始しますか？", "")) return;
  RebuildAreas();
  InfoBox("再構成終了しました。", "");
  ProgressBar1.Visible = false;
}

// Recomputes the two areas of each duct row from the job database. The reader is borrowed through
// RecordsHandOverReader and is not released here; without one the rows are walked but left
// unchanged.
void Tfrm保守管理::RebuildAreas() {
  const bool include_exported = CheckBox_CSV出力済も対象とする.Value == vb::vbChecked;
  T_DuctDataClass* reader = RecordsHandOverReader ? RecordsHandOverReader() : nullptr;
  T_DataBaseClass& base = *MaintenanceDataBase;
  DataSet* table = base.OpenTable("D_Ductcam");
  if (table == nullptr) return;
  ProgressBar1.Max = static_cast<int32_t>(table->RecordCount());
  ProgressBar1.Position = 0;
  ProgressBar1.Visible = true;
  {
    // Locals are destroyed in reverse order, so the transaction ends before the guard closes the
    // table it was writing to.
    db::RecordsetGuard closing(*table);
    db::Transaction tr(base.Connection());
    int32_t row_number = 0;
    for (table->MoveFirst(); !table->Eof(); table->MoveNext()) {
      // Counted before the row can be skipped, so the bar reaches its maximum even when few rows
      // are changed.
      ProgressBar1.Position = ++row_number;
      if ((*table)["EndFg"].AsBool(false) && !include_exported) continue;
      if (reader == nullptr || reader->GetDataBase() == nullptr) continue;
      const int32_t duct_id = (*table)["DuctID"].AsInt32(0);
      DataSet* item = reader->GetKakuTantaiFields(duct_id);
      // A duct that the job database does not know keeps the areas it has.
      if (item == nullptr) continue;
      // Field 9 divides the whole item's areas among its parts. It is copied before the next
      // request to the reader, so item is not needed afterwards.
      int32_t divisions = (*item)[9].AsInt32(0);
      DataSet* area = reader->GetKakuAreaFields(duct_id);
      if (area == nullptr) continue;
      // A null or zero count means one undivided item and also avoids a division by zero.
      if (divisions < 1) divisions = 1;
      (*table)["仕上面積"] = MaintRoundTwoDecimals((*area)[1].AsDouble(0) / divisions);
      (*table)["切断面積"] = MaintRoundTwoDecimals((*area)[2].AsDouble(0) / divisions);
      table->Update();
    }
    tr.Commit();
  }
}

// One click marks the row for deletion, the next takes the mark away; nothing is deleted yet.
void Tfrm保守管理::ListView_データ物理削除Click() {
  const int32_t row = ListView_データ物理削除.SelectedIndex;
  if (row < 0) return;
  ListView_データ物理削除.SetCellText(row, kCol削除,
                                  ListView_データ物理削除.CellText(row, kCol削除).empty() ? kDeleteMark : "");
  PaintDeleteRows();
}

// Derives the colour from the mark of each row, so calling it after any change of marks is enough.
void Tfrm保守管理::PaintDeleteRows() {
  for (int32_t i = 0; i < ListView_データ物理削除.ItemCount(); ++i) {
    const bool marked = ListView_データ物理削除.CellText(i, kCol削除) == kDeleteMark;
    ListView_データ物理削除.SetItemColors(i, marked ? vb::vbRed : vb::vbBlack, vb::vbWindowBackground);
  }
}

// Adds marks to the exported rows due on or before the picked day. It never clears one, so marks
// set by hand stay.
void Tfrm保守管理::Action_指定納期以前に削除チェックをつけるExecute() {
  const std::string limit = DateTimePicker_条件納期.Date.get();
  if (!AskOkCancelWarning(limit + "  以前のCSV出力済みデータに削除チェックをつけます。よろしいですか？", "")) return;
  for (int32_t i = 0; i < ListView_データ物理削除.ItemCount(); ++i) {
    if (ListView_データ物理削除.CellText(i, kColCSV出力).empty()) continue;
    // Going through the stored form brings the cell to the picker's year-first layout, where
    // comparing texts is comparing dates.
    const std::string due = ShortDayText(StoredDateText(ListView_データ物理削除.CellText(i, kCol納期)));
    // The limit itself counts: 2026/11/30 is marked for a limit of 2026/11/30. The test for an
    // empty date is needed because an empty text would sort before every limit.
    if (!due.empty() && due <= limit) ListView_データ物理削除.SetCellText(i, kCol削除, kDeleteMark);
  }
  PaintDeleteRows();
}

void Tfrm保守管理::Action_削除フラグをすべてクリアExecute() {
  if (!AskOkCancelWarning("削除フラグをすべてクリアしますか？", "")) return;
  for (int32_t i = 0; i < ListView_データ物理削除.ItemCount(); ++i) ListView_データ物理削除.SetCellText(i, kCol削除, "");
  PaintDeleteRows();
}

// The marks live in the list alone, so the deletion must be finished before the refresh wipes
// them.
void Tfrm保守管理::Action_データ物理削除Execute() {
  if (!AskOkCancelWarning("削除チェックされたデータを物理削除を実行しますか？", "")) return;
  PhysicalDelete();
  RefreshLists();
}

// Deletes the marked rows from both tables for good, in one transaction. Each job is matched by
// number, slip, date and, for exported jobs, by flag.
void Tfrm保守管理::PhysicalDelete() {
  T_DataBaseClass& base = *MaintenanceDataBase;
  // Clicking this box refills the list at once, so its state tells which selection the rows came
  // from.
  const bool unneeded = CheckBox_不要データを表示.Value == vb::vbChecked;
  db::Transaction tr(base.Connection());
  for (int32_t i = 0; i < ListView_データ物理削除.ItemCount(); ++i) {
    if (ListView_データ物理削除.CellText(i, kCol削除) != kDeleteMark) continue;
    const std::string site_no = ListView_データ物理削除.CellText(i, kCol現場番号);
    const std::string voucher = ListView_データ物理削除.CellText(i, kCol伝票NO);
    const std::string due = ListView_データ物理削除.CellText(i, kCol納期);
    const bool exported = !ListView_データ物理削除.CellText(i, kColCSV出力).empty();
    // A job's sheets are found through their cut end date, which the export set to the job's 納期.
    for (const auto& [table, date_column, flag_column] :
         {std::tuple{"D_NCData", "切断終了時間", "CSVEndFG"}, std::tuple{"D_Ductcam", "納期", "EndFg"}}) {
      // The values start anew for each table because MaintDateEquals may or may not add the date
      // as a third one.
      std::vector<db::Value> params = {site_no, voucher};
      std::string sql = std::string("DELETE FROM ") + table +
                        " WHERE IFNULL(現場番号, '') = ? AND IFNULL(伝票NO, '') = ? AND " +
                        MaintDateEquals(date_column, due, params);
      // In the exported selection the flag keeps unexported rows of the same job and date from
      // being deleted. In the unneeded selection the missing date alone decides, and the flags are
      // ignored.
      if (!unneeded) sql += std::string(" AND ") + flag_column + (exported ? " <> 0" : " = 0");
      base.ExecSQL(sql, params);
    }
  }
  tr.Commit();
}

// Brings the window back to its starting state: unsorted lists and an unloaded form.
void Reset_Maintenance_Window_State() {
  MaintenanceSortKey = 0;
  vb::Unload(frm保守管理);
}

}  // namespace nest
