/*
 * Lists the jobs in a date-range form and hands the chosen ones to the take-off form or to the ㎡
 * summary. The constructor ties the form's events to its methods; loading fills the date boxes and
 * the first list, and リスト更新 checks the typed range before listing again. Both ways end in
 * Make_List, which rebuilds List_Data, Job_Table and Job_IDs together, so one row index serves all
 * three. 選択 copies the marked rows into the global selection, unloads the form and opens the next
 * step. Select_Main_Mode decides both list and next step, so it must be set before the form is
 * shown.
 */
#include "mrx6/transfers/job_select.h"

#include <cstdio>
#include <string_view>

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/forms/tovan_f.h"
#include "mrx6/reports/report_run.h"
#include "mrx6/shell/dataapp_form.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/transfers/tovan_f_entry.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

// A job is listed only with its site, system, client and 仕様 set rows.
constexpr std::string_view Jobs_Query =
    "SELECT M.ﾃﾞｰﾀＩＤ, M.物件No, G.現場名, M.階, K.系統名, M.日付, C.客先名, S.仕様名 "
    "FROM Data_ﾒｲﾝ_設定 AS M "
    "INNER JOIN Spec_現場名 AS G ON G.物件名ID = M.物件名ID "
    "INNER JOIN Spec_系統名 AS K ON K.系統ID = M.系統ＩＤ "
    "INNER JOIN Spec_客先名 AS C ON C.客先名ID = M.客先名ＩＤ "
    "INNER JOIN 仕様_総合設定 AS S ON S.ID = M.仕様ＩＤ ";
// Stops before GROUP BY, because Make_List may have to put In_Range between the join and the
// grouping. The inner join gives no row for a job without pieces; Make_List counts such a job as
// 0.
constexpr std::string_view Counts_Query =
    "SELECT M.ﾃﾞｰﾀＩＤ, Sum(Q.数量) AS 数量の合計, M.日付 "
    "FROM Data_ﾒｲﾝ_設定 AS M INNER JOIN Data_角_単体設定 AS Q ON Q.ﾃﾞｰﾀＩＤ = M.ﾃﾞｰﾀＩＤ ";
// Fits both queries because each names the job table M. The two marks take Start_Date and End_Date
// in that order.
constexpr std::string_view In_Range = "WHERE date(M.日付) BETWEEN ? AND ? ";

// The date of the stored "yyyy-mm-dd" text of today: year, month and day.
struct Ymd {
  int y = 0, m = 0, d = 0;
};
Ymd Today() {
  const std::string t = Date_Today();
  // The size tests keep substr from throwing when the text is shorter than a full date; a missing
  // part becomes 0. "2024-08-31" gives 2024, 8 and 31.
  return {static_cast<int>(vb::Val(t.substr(0, 4))), static_cast<int>(vb::Val(t.size() > 5 ? t.substr(5, 2) : "")),
          static_cast<int>(vb::Val(t.size() > 8 ? t.substr(8, 2) : ""))};
}

std::string Iso_Date(double y, double m, double d) {
  char buf[32];
  // The zero padding makes the texts sort in date order: 2024, 1, 2 becomes "2024-01-02".
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
  return buf;
}

// The box emptied and given the numbers first to last, showing `shown`.
void Number_Box(vb::ComboBox& box, int first, int last, int shown) {
  box.Clear();
  for (int n = first; n <= last; ++n) box.AddItem(std::to_string(n));
  box.Text = std::to_string(shown);
}

bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Whether "Y/M/D" names a day of the calendar.
bool Valid_Date(const std::string& text) {
  const auto parts = vb::Split(text, "/");
  if (parts.size() != 3) return false;
  // Only digits get through, so std::stoi below never meets an empty part, a sign or a letter:
  // "x/2/25" is refused here.
  for (const std::string& p : parts)
    if (p.empty() || p.find_first_not_of("0123456789") != std::string::npos) return false;
  const int y = std::stoi(parts[0]), m = std::stoi(parts[1]), d = std::stoi(parts[2]);
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month has to be checked before it is used as an index into days. For 2024/2/29 the next
  // line then allows 28 + 1 days, for 2023/2/29 only 28.
  if (y < 100 || m < 1 || m > 12 || d < 1) return false;
  return d <= days[m - 1] + (m == 2 && Leap(y) ? 1 : 0);
}

}  // namespace

// For the date boxes the index is the side, 0 the start and 1 the end, so leaving a year or month
// box rebuilds only the day box of its own side.
Select_DataMain_Entry::Select_DataMain_Entry() {
  Load = [this] { Form_Load(); };
  CB_ReList.Click = [this] { CB_ReList_Click(); };
  CB_CKOnOFF.Click = [this](int16_t i) { CB_CKOnOFF_Click(i); };
  CB_Select.Click = [this] { CB_Select_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  OB_Date.Click = [this](int16_t i) { OB_Date_Click(i); };
  OB_M2.Click = [this](int16_t i) { OB_M2_Click(i); };
  CBox_Year.LostFocus = [this](int16_t i) { 日付_Set_D(i); };
  CBox_Month.LostFocus = [this](int16_t i) { 日付_Set_D(i); };
}

void Select_DataMain_Entry::Form_Load() {
  フォーム_各種変更();
  日付_Set_Y(0);
  日付_Set_Y(1);
  // The months come after the years: a day box depends on both texts, and 日付_Set_M rebuilds it
  // once both are filled.
  日付_Set_M(0);
  日付_Set_M(1);
  OB_Date[0].Value = true;
  // 0 lists every job, so the first list needs no Start_Date or End_Date.
  int16_t filter = 0;
  if (Select_Main_Mode == "トヴァン")
    Make_ListTovan(filter);
  else if (Select_Main_Mode == "集計表")
    Make_ListM2(filter);
  // Leaving by 終了 stores nothing, so without this the ids of an earlier choice would still stand.
  Select_BukkenIDs.clear();
}

void Select_DataMain_Entry::フォーム_各種変更() {
  F_Print_Total.Visible = false;
  if (Select_Main_Mode != "集計表") return;
  F_Print_Total.Visible = true;
  OB_M2[1].Value = true;
  Area_Basis = 1;
  CB_Select.Caption = "出　力";
}

void Select_DataMain_Entry::日付_Set_Y(int16_t side) {
  Number_Box(CBox_Year[side], 2012, 2030, Today().y);
  日付_Set_D(side);
}

void Select_DataMain_Entry::日付_Set_M(int16_t side) {
  Number_Box(CBox_Month[side], 1, 12, Today().m);
  日付_Set_D(side);
}

void Select_DataMain_Entry::日付_Set_D(int16_t side) {
  vb::ComboBox& box = CBox_Day[side];
  box.Clear();
  const std::string head = CBox_Year[side].Text.get() + "/" + CBox_Month[side].Text.get() + "/";
  // Finds the month's last day by trial: every month has days 25 to 28, and the first refused day
  // ends the search. For 2023/2 the days 25 to 28 pass and 29 fails, so last is 28. An unreadable
  // year already fails at 25 and leaves last at 0 and the box empty.
  int last = 0;
  for (int d = 25; d <= 31; ++d) {
    int16_t valid = 0;
    日付_確認(valid, head + std::to_string(d));
    if (valid == 0) break;
    last = d;
  }
  for (int d = 1; d <= last; ++d) box.AddItem(std::to_string(d));
  if (last == 0) return;
  const int today = Today().d;
  // On the 31st, a 30-day month shows 30.
  box.Text = std::to_string(today > last ? last : today);
}

void Select_DataMain_Entry::日付_確認(int16_t& flag, const std::string& date_text) {
  flag = Valid_Date(date_text) ? -1 : 0;
}

void Select_DataMain_Entry::OB_Date_Click(int16_t index) {
  F_Date.Visible = index == 1;
  // Only remembered here; the list changes at the next リスト更新.
  Date_Filter = index;
}

void Select_DataMain_Entry::OB_M2_Click(int16_t index) { Area_Basis = index; }

void Select_DataMain_Entry::CB_ReList_Click() {
  double v[2][3];
  for (int16_t side = 0; side <= 1; ++side) {
    v[side][0] = vb::Val(CBox_Year[side].Text.get());
    v[side][1] = vb::Val(CBox_Month[side].Text.get());
    v[side][2] = vb::Val(CBox_Day[side].Text.get());
  }
  // The first part that differs, from year to day, decides. 2023/12/31 to 2024/1/1 is settled by
  // the year and passes although month and day are greater; equal dates leave later false.
  bool later = false;
  for (int k = 0; k < 3; ++k) {
    if (v[0][k] == v[1][k]) continue;
    later = v[0][k] > v[1][k];
    break;
  }
  if (later) {
    vb::MsgBox("開始日と終了日の期間が間違ってます", vb::vbOKOnly, "日付エラー");
    return;
  }
  // Set only after the check, so a refused range leaves the former one in place along with its
  // list.
  Start_Date = Iso_Date(v[0][0], v[0][1], v[0][2]);
  End_Date = Iso_Date(v[1][0], v[1][1], v[1][2]);
  if (Select_Main_Mode == "トヴァン")
    Make_ListTovan(Date_Filter);
  else if (Select_Main_Mode == "集計表")
    Make_ListM2(Date_Filter);
}

void Select_DataMain_Entry::Make_ListTovan(int16_t& filter) { Make_List(filter, false); }

void Select_DataMain_Entry::Make_ListM2(int16_t& filter) { Make_List(filter, true); }

// Merges two recordsets in one pass instead of querying the pieces of each job. This works only
// while both are sorted by job id descending and limited by the same range.
void Select_DataMain_Entry::Make_List(int16_t filter, bool counted_only) {
  const bool ranged = filter == 1;
  std::vector<db::Value> range;
  if (ranged) range = {Start_Date, End_Date};
  db::Recordset jobs, counts;
  jobs.Open(Data_Con, std::string(Jobs_Query) + (ranged ? std::string(In_Range) : "") + "ORDER BY M.ﾃﾞｰﾀＩＤ DESC", range);
  counts.Open(Data_Con,
              std::string(Counts_Query) + (ranged ? std::string(In_Range) : "") +
                  "GROUP BY M.ﾃﾞｰﾀＩＤ, M.日付 ORDER BY M.ﾃﾞｰﾀＩＤ DESC",
              range);

  List_Data.Clear();
  Job_Table.clear();
  Job_IDs.clear();
  for (; !jobs.Eof(); jobs.MoveNext()) {
    const double id = jobs[0].AsDouble();
    // Both queries run newest first. A counted job that the job query leaves out (one lacking a name
    // row) is passed over, so that it cannot hold back the counts of the jobs after it.
    while (!counts.Eof() && counts[0].AsDouble() > id) counts.MoveNext();
    double count = 0;
    // A matching count row is used up here; with no match the count stays 0 and the count row
    // waits for an older job.
    if (!counts.Eof() && counts[0].AsDouble() == id) {
      count = counts[1].AsDouble(0);
      counts.MoveNext();
    }
    // Skips before anything is added, so list, Job_Table and Job_IDs keep the same row numbers.
    if (counted_only && !(count > 0)) continue;
    std::array<std::string, 8> t;
    t[0] = vb::CStr(id);
    t[1] = jobs[2].AsString("");
    t[2] = jobs[1].AsString("");
    t[3] = jobs[3].AsString("");
    t[4] = jobs[4].AsString("");
    t[5] = Date_Show(jobs[5].AsString(""));
    t[6] = vb::Left(t[1], 12);
    List_Data.AddItem(Job_Line_Head(t, jobs[7].AsString("")) + "\t" + vb::Space(5) + vb::CStr(count));
    Job_Table.push_back(std::move(t));
    Job_IDs.push_back(id);
  }
  Listed_Count = static_cast<double>(Job_IDs.size());
  if (Listed_Count > 0) {
    List_Data.ListIndex = 0;
  } else {
    Msg_Show(1);
  }
  // Tested after the loop, so the warning cuts nothing from the list.
  if (Listed_Count > Job_Count_Warn) Msg_Show(3);
}

void Select_DataMain_Entry::CB_CKOnOFF_Click(int16_t index) {
  for (int16_t i = 0; i < static_cast<int16_t>(Listed_Count); ++i) List_Data.SetSelected(i, index == 0);
}

void Select_DataMain_Entry::物件ID_保存(int16_t& flag) {
  // Emptied first, so a refused choice leaves no ids, name or count from an earlier one.
  Select_BukkenIDs.clear();
  Select_GenbaName.clear();
  Selected_Count = 0;
  for (int16_t i = 0; i < List_Data.ListCount(); ++i) {
    if (!List_Data.Selected(i)) continue;
    // The list row is the index into Job_Table, which holds as long as rows are added in Make_List
    // alone.
    const auto& t = Job_Table[static_cast<std::size_t>(i)];
    Select_BukkenIDs.push_back(vb::Val(t[0]));
    ++Selected_Count;
    if (Select_GenbaName.empty()) Select_GenbaName = t[1];
  }
  flag = Selected_Count > 0 ? -1 : 0;
}

void Select_DataMain_Entry::CB_Select_Click() {
  int16_t flag = 0;
  物件ID_保存(flag);
  if (flag == 0) {
    vb::MsgBox("物件選択を一つ以上して下さい。", vb::vbOKOnly, "選択エラー");
    return;
  }
  // Copied before the unload, since Area_Basis belongs to the form; the lines after it read no
  // member of the form.
  int16_t basis = Area_Basis;
  vb::Unload(*this);
  if (Select_Main_Mode == "トヴァン")
    Tovan_F->Show();
  else if (Select_Main_Mode == "集計表")
    Print_Make(basis);
}

void Select_DataMain_Entry::CB_Exit_Click() { vb::Unload(*this); }

void Job_Select_Install() {
  Select_DataMain.Build_As<Select_DataMain_Entry>();
  Tovan_F_Install();
  Select_DataMain_Show = [] { Select_DataMain->Show(); };
}

}  // namespace mrx6
