#include "mrx6/reports/print_dates.h"

#include <filesystem>

#include "mrx6/common/current_job.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/report_state.h"
#include "mrx6/forms/print_f.h"
#include "platform/db/recordset.h"
#include "platform/text/cp932.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

std::vector<std::array<double, 3>> Print_DateCounts;
std::vector<Print_DateFlag> Print_DateFlags;

namespace {

// The row's date cell, then a count cell: a tab and eight blanks, the count cut to four bytes.
std::string Count_Cell(double count) { return "\t        " + vb::CutToBytes(vb::CStr(count) + "    ", 4); }

void Ensure_Flag_Entry(std::size_t index) {
  if (Print_DateFlags.size() <= index) Print_DateFlags.resize(index + 1);
}

}  // namespace

std::string Print_Date_Shown(const std::string& stored_date) {
  // Dates are stored as YYYY-MM-DD (a time may follow); the list shows the day alone, with slashes.
  if (stored_date.size() >= 10 && stored_date[4] == '-' && stored_date[7] == '-') {
    std::string day = stored_date.substr(0, 10);
    day[4] = day[7] = '/';
    return day;
  }
  return stored_date;
}

std::string Print_DateRow_Text(const std::string& stored_date, double duct, double block, double parts) {
  return "  " + vb::CutToBytes(Print_Date_Shown(stored_date) + "      ", 15) + Count_Cell(duct) + Count_Cell(block) +
         Count_Cell(parts) + "\t";
}

namespace {

// The job's dates and their counts written anew into 印刷_日付 and 印刷_フラグ, all or nothing.
void Print_Date_Rows_Make() {
  db::Transaction tr(Data_Con);
  Data_Con.Execute("DELETE FROM 印刷_日付");
  Data_Con.Execute("DELETE FROM 印刷_フラグ");
  struct Source {
    const char* sql;
    const char* column;
  };
  // A square item counts once whatever its quantity; blocks and secondary materials count their quantity.
  static constexpr Source sources[] = {
      {"SELECT 入力日付, Count(数量) FROM Data_角_単体設定 WHERE ﾃﾞｰﾀＩＤ = ? GROUP BY ﾃﾞｰﾀＩＤ, 入力日付 ORDER BY 入力日付",
       "ダクト数量"},
      {"SELECT 入力日付, Sum(数量) FROM Data_ﾌﾞﾛｯｸ_単体設定 WHERE ﾃﾞｰﾀID = ? GROUP BY ﾃﾞｰﾀID, 入力日付 ORDER BY 入力日付",
       "ブロック数量"},
      {"SELECT 入力日付, Sum(数量) FROM Data_丸副_単体設定 WHERE ﾃﾞｰﾀID = ? GROUP BY ﾃﾞｰﾀID, 入力日付 ORDER BY 入力日付",
       "副資材数量"},
  };
  for (const Source& s : sources) {
    db::Recordset rs;
    rs.Open(Data_Con, s.sql, {Bukken_ID});
    const std::string insert = std::string("INSERT INTO 印刷_日付 (日付, ") + s.column + ") VALUES (?, ?)";
    for (; !rs.Eof(); rs.MoveNext()) Data_Con.Execute(insert, {rs[0].Get(), rs[1].AsDouble(0)});
    rs.Close();
  }
  db::Recordset sums;
  sums.Open(Data_Con,
            "SELECT 日付, Sum(ダクト数量), Sum(ブロック数量), Sum(副資材数量) FROM 印刷_日付 GROUP BY 日付 ORDER BY 日付 DESC");
  // Only the newest date is chosen at first.
  bool first = true;
  for (; !sums.Eof(); sums.MoveNext()) {
    Data_Con.Execute(
        "INSERT INTO 印刷_フラグ (日付, ダクト数量, ブロック数量, 副資材数量, 日付フラグ) VALUES (?, ?, ?, ?, ?)",
        {sums[0].Get(), sums[1].AsDouble(0), sums[2].AsDouble(0), sums[3].AsDouble(0), first});
    first = false;
  }
  sums.Close();
  tr.Commit();
}

}  // namespace

void Print_Date_Make() {
  try {
    Print_Date_Rows_Make();
  } catch (const db::Error& e) {
    // A database the disk refuses (full, read only) is told with its cause; the menu then lists the
    // dates as they were last stored, which the failed write left as they were.
    Msg_Db_Error(e, std::filesystem::path(Data_Folder) / Data_DBName);
  }
  Print_DateList_Load();
}

void Print_DateList_Load() {
  Print_DateCounts.clear();
  Print_DateFlags.assign(1, {});
  vb::ListBox& list = Print_F->PrintList_Data;
  list.Clear();
  db::Recordset rs;
  rs.OpenTable(Data_Con, "印刷_フラグ");
  for (std::size_t i = 0; !rs.Eof(); rs.MoveNext(), ++i) {
    const std::string date = rs["日付"].AsString("");
    const double duct = rs["ダクト数量"].AsDouble(0), block = rs["ブロック数量"].AsDouble(0),
                 parts = rs["副資材数量"].AsDouble(0);
    const bool chosen = rs["日付フラグ"].AsBool(false);
    Print_DateCounts.push_back({duct, parts, block});
    Ensure_Flag_Entry(i + 1);
    Print_DateFlags[i + 1] = {date, static_cast<int16_t>(chosen ? -1 : 0)};
    list.AddItem(Print_DateRow_Text(date, duct, block, parts));
    if (chosen) list.SetSelected(static_cast<int16_t>(i), true);
  }
  rs.Close();
}

void Print_DateFlags_Read() {
  vb::ListBox& list = Print_F->PrintList_Data;
  for (int16_t i = 0; i < list.ListCount(); ++i) {
    Ensure_Flag_Entry(static_cast<std::size_t>(i) + 1);
    Print_DateFlags[i + 1].flag = list.Selected(i) ? -1 : 0;
  }
}

void Print_DateFlag_Get(const std::string& date, int16_t& flag) {
  for (std::size_t i = 1; i < Print_DateFlags.size() && !Print_DateFlags[i].date.empty(); ++i) {
    if (Print_DateFlags[i].date == date) {
      flag = Print_DateFlags[i].flag;
      return;
    }
  }
  flag = 0;
}

void Print_DateFlags_Save() {
  vb::ListBox& list = Print_F->PrintList_Data;
  db::Transaction tr(Data_Con);
  db::Recordset rs;
  rs.OpenTable(Data_Con, "印刷_フラグ");
  for (int16_t i = 0; !rs.Eof(); rs.MoveNext(), ++i) {
    rs["日付フラグ"] = i < list.ListCount() && list.Selected(i);
    rs.Update();
  }
  rs.Close();
  tr.Commit();
}

void Print_DateTotals() {
  Print_Done_Duct = Print_Done_Block = Print_Done_Parts = 0;
  Print_Total_Duct = Print_Total_Block = Print_Total_Parts = 0;
  vb::ListBox& list = Print_F->PrintList_Data;
  for (int16_t i = 0; i < list.ListCount() && static_cast<std::size_t>(i) < Print_DateCounts.size(); ++i) {
    if (!list.Selected(i)) continue;
    Print_Total_Duct += Print_DateCounts[i][0];
    Print_Total_Parts += Print_DateCounts[i][1];
    Print_Total_Block += Print_DateCounts[i][2];
  }
}

void Reset_Print_Dates_State() {
  Print_DateCounts.clear();
  Print_DateFlags.assign(1, {});
}

}  // namespace mrx6
