#include "mrx6/reports/report_rows.h"

#include <algorithm>
#include <chrono>
#include <sstream>

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_db.h"
#include "mrx6/reports/report_run.h"
#include "platform/db/recordset.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

Report_Header_Cells Header_Cells;

namespace {

int32_t Row_Number(double r) { return vb::CLng(r); }

sheet::Worksheet& Template_Sheet() {
  if (!Report_TemplateSheet) throw sheet::Error("the template has no sheet for this report");
  return *Report_TemplateSheet;
}

sheet::Worksheet& Current_Sheet() {
  if (!Report_Sheet) throw sheet::Error("no report sheet has been prepared");
  return *Report_Sheet;
}

// Query A: the job's own fields and the names its ids stand for.
constexpr const char* Query_A =
    "SELECT Data_ﾒｲﾝ_設定.ﾃﾞｰﾀＩＤ, Data_ﾒｲﾝ_設定.物件No, Spec_現場名.現場名, Data_ﾒｲﾝ_設定.階, Data_ﾒｲﾝ_設定.日付, "
    "Data_ﾒｲﾝ_設定.納期, Spec_納品場所.場所名, Spec_制限時間.時間名称, Spec_系統名.系統名, Spec_ｱﾝｸﾞﾙ塗装.名称, "
    "Spec_ｼｰﾙ.ｼｰﾙ名称, Data_ﾒｲﾝ_設定.養生ＩＤ, Data_ﾒｲﾝ_設定.[ｼｰﾙ場所（ﾊｾﾞ）], Data_ﾒｲﾝ_設定.[ｼｰﾙ場所（ｱﾝｸﾞﾙ）], "
    "Data_ﾒｲﾝ_設定.[ｼｰﾙ場所（ﾘﾍﾞｯﾄ）] "
    "FROM Data_ﾒｲﾝ_設定 "
    "INNER JOIN Spec_現場名 ON Spec_現場名.物件名ID = Data_ﾒｲﾝ_設定.物件名ID "
    "INNER JOIN Spec_制限時間 ON Spec_制限時間.制限時間ID = Data_ﾒｲﾝ_設定.納期時間ID "
    "INNER JOIN Spec_納品場所 ON Spec_納品場所.納品場所ID = Data_ﾒｲﾝ_設定.納期場所ID "
    "INNER JOIN Spec_系統名 ON Spec_系統名.系統ID = Data_ﾒｲﾝ_設定.系統ＩＤ "
    "INNER JOIN Spec_ｱﾝｸﾞﾙ塗装 ON Spec_ｱﾝｸﾞﾙ塗装.ｱﾝｸﾞﾙ塗装ＩＤ = Data_ﾒｲﾝ_設定.ｱﾝｸﾞﾙ塗装ＩＤ "
    "INNER JOIN Spec_ｼｰﾙ ON Spec_ｼｰﾙ.ｼｰﾙＩＤ = Data_ﾒｲﾝ_設定.ｼｰﾙ材質ＩＤ "
    "WHERE Data_ﾒｲﾝ_設定.ﾃﾞｰﾀＩＤ = ?";
// Query B: the parties of the job. Position 1 (the client) keeps its place and goes to no cell.
constexpr const char* Query_B =
    "SELECT Data_ﾒｲﾝ_設定.ﾃﾞｰﾀＩＤ, Spec_客先名.客先名, Spec_発注者名称.名称, Spec_自社名.会社名, "
    "[Spec_発注先（角ﾀﾞｸﾄ）].角ﾀﾞｸﾄ発注先名, [Spec_発注先（丸・副資材）].丸・副資材発注先名, [Spec_発注先（FG）].FG発注先名 "
    "FROM Data_ﾒｲﾝ_設定 "
    "INNER JOIN Spec_客先名 ON Spec_客先名.客先名ID = Data_ﾒｲﾝ_設定.客先名ＩＤ "
    "INNER JOIN Spec_発注者名称 ON Spec_発注者名称.発注者ＩＤ = Data_ﾒｲﾝ_設定.発注者ＩＤ "
    "INNER JOIN Spec_自社名 ON Spec_自社名.自社名ＩＤ = Data_ﾒｲﾝ_設定.自社名ＩＤ "
    "INNER JOIN [Spec_発注先（角ﾀﾞｸﾄ）] ON [Spec_発注先（角ﾀﾞｸﾄ）].角ﾀﾞｸﾄ発注先ＩＤ = Data_ﾒｲﾝ_設定.角ﾀﾞｸﾄ発注先ＩＤ "
    "INNER JOIN [Spec_発注先（FG）] ON [Spec_発注先（FG）].FG発注先ＩＤ = Data_ﾒｲﾝ_設定.FG発注先ＩＤ "
    "INNER JOIN [Spec_発注先（丸・副資材）] ON [Spec_発注先（丸・副資材）].丸・副資材発注先ＩＤ = "
    "Data_ﾒｲﾝ_設定.丸・副資材発注先ＩＤ "
    "WHERE Data_ﾒｲﾝ_設定.ﾃﾞｰﾀＩＤ = ?";

enum class Q { A, B };
// The header's plain fields in the order they are written, with the marker of a field that is not set
// and whether the field is a date.
struct Plain_Field {
  std::string Report_Header_Cells::*cell;
  Q query;
  int position;
  const char* unset;
  bool date = false;
};
constexpr Plain_Field Plain_Fields[] = {
    {&Report_Header_Cells::Cell_JobNo, Q::A, 1, "-"},
    {&Report_Header_Cells::Cell_Site, Q::A, 2, "なし"},
    {&Report_Header_Cells::Cell_System, Q::A, 8, "なし"},
    {&Report_Header_Cells::Cell_Date, Q::A, 4, "なし", true},
    {&Report_Header_Cells::Cell_DueDate, Q::A, 5, "なし", true},
    {&Report_Header_Cells::Cell_DuePlace, Q::A, 6, "なし"},
    {&Report_Header_Cells::Cell_DueTime, Q::A, 7, "なし"},
    {&Report_Header_Cells::Cell_Orderer, Q::B, 2, "なし"},
    {&Report_Header_Cells::Cell_Floor, Q::A, 3, "-"},
    {&Report_Header_Cells::Cell_Company, Q::B, 3, "なし"},
    {&Report_Header_Cells::Cell_Seal, Q::A, 10, "なし"},
};

// A value as the cell takes it: numbers as numbers, texts as they are.
void Write_Value(sheet::Worksheet& s, const std::string& address, const db::Value& v) {
  if (v.type() == db::Value::Type::Integer || v.type() == db::Value::Type::Double)
    s.SetNumber(address, v.AsDouble());
  else
    s.SetText(address, v.AsString(""));
}

std::string Seal_Places(bool h, bool a, bool r) {
  if (h && a && r) return "全周";
  if (!h && !a && !r) return "四角";
  std::string text;
  if (h) text = "ﾊｾﾞ";
  if (a) text += text.empty() ? "ｱﾝｸﾞﾙ" : "・ｱﾝｸﾞﾙ";
  if (r) text += text.empty() ? "ﾘﾍﾞｯﾄ" : "・ﾘﾍﾞｯﾄ";
  return text;
}

}  // namespace

std::vector<int32_t> Report_Page_Ends;

void Report_Put_Date(sheet::Worksheet& s, const std::string& address, const std::string& stored_date) {
  // Dates are stored as YYYY-MM-DD, a time of day possibly following; the cell takes the day.
  int y = 0, m = 0, d = 0;
  char dash1 = 0, dash2 = 0;
  std::istringstream in(stored_date.substr(0, 10));
  in >> y >> dash1 >> m >> dash2 >> d;
  const std::chrono::year_month_day day{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                        std::chrono::day{static_cast<unsigned>(d)}};
  if (!in || dash1 != '-' || dash2 != '-' || stored_date.size() < 10 || !day.ok()) {
    // Not a stored date: shown as it stands.
    s.SetText(address, stored_date);
    return;
  }
  // The spreadsheet counts days from 30 December 1899.
  constexpr std::chrono::sys_days epoch = std::chrono::year{1899} / std::chrono::December / 30;
  s.SetNumber(address, static_cast<double>((std::chrono::sys_days{day} - epoch).count()));
  s.SetNumberFormat(address, "yyyy/mm/dd");
}

void Report_CopyRows(double r1, double r2, double r3, double r4, const std::string& sheet_name) {
  if (Row_Number(r1) != 0) {
    Current_Sheet().CopyRows(Template_Sheet(), Row_Number(r1), Row_Number(r2), Row_Number(r3), Row_Number(r4));
    Report_Page_Ends.push_back(Row_Number(r4));
    return;
  }
  Report_Page_Ends.clear();
  // The tolerant stretch: a workbook without the sheet gets it from the template; whatever else fails
  // here is passed over, and the row copy below reports what is still wrong.
  try {
    if (Report_Book) {
      Report_Sheet = Report_Book->Find(sheet_name);
      if (!Report_Sheet && Report_TemplateSheet) Report_Sheet = &Report_Book->CopySheetFirst(*Report_TemplateSheet);
      if (Report_Sheet) {
        Report_Book->Activate(sheet_name);
        Report_Sheet->Clear();
      }
    }
  } catch (const sheet::Error&) {
  }
  Current_Sheet().CopyRows(Template_Sheet(), 1, Row_Number(r4), 1, Row_Number(r4));
  Report_Page_Ends.push_back(Row_Number(r4));
}

void Report_Print_Pages() {
  if (!Report_Sheet || Report_Page_Ends.empty()) return;
  // A body line may stand below the last page laid out (a total); it prints with that page.
  std::vector<int32_t> ends = Report_Page_Ends;
  ends.back() = std::max(ends.back(), Report_Sheet->LastRow());
  Report_Sheet->PrintPages(ends);
}

void Report_JobHeader(const std::string& kind) {
  sheet::Worksheet& s = Current_Sheet();
  db::Recordset a, b;
  a.Open(Data_Con, Query_A, {Bukken_ID});
  b.Open(Data_Con, Query_B, {Bukken_ID});
  if (a.Eof() || b.Eof()) throw db::Error("the header of job " + vb::CStr(Bukken_ID) + " names a row that is gone");
  for (const Plain_Field& f : Plain_Fields) {
    const std::string& address = Header_Cells.*f.cell;
    if (address.empty()) continue;
    const db::Value& v = (f.query == Q::A ? a : b)[f.position].Get();
    if (v.IsNull() || v.AsString() == f.unset) continue;
    if (f.date)
      Report_Put_Date(s, address, v.AsString(""));
    else
      Write_Value(s, address, v);
  }
  if (!Header_Cells.Cell_SealPlace.empty())
    s.SetText(Header_Cells.Cell_SealPlace, Seal_Places(a[12].AsBool(false), a[13].AsBool(false), a[14].AsBool(false)));
  if (!Header_Cells.Cell_Curing.empty() && !a[11].IsNull())
    s.SetText(Header_Cells.Cell_Curing, a[11].AsBool() ? "養生あり" : "");
  int supplier = 0;
  if (kind == "単品図_角" || kind == "単品図_ﾌﾞﾛｯｸ") supplier = 4;
  if (kind == "単品図_丸副") supplier = 5;
  if (kind == "ﾌﾗﾝｼﾞﾘｽﾄ") supplier = 6;
  if (supplier != 0) {
    const db::Value& v = b[supplier].Get();
    if (!v.IsNull() && v.AsString() != "なし") Write_Value(s, Header_Cells.Cell_Supplier, v);
  }
  if (kind == "ﾌﾗﾝｼﾞﾘｽﾄ") Write_Value(s, Header_Cells.Cell_AnglePaint, a[9].Get());
  a.Close();
  b.Close();
}

void Reset_Report_Rows_State() {
  Header_Cells = {};
  Report_Page_Ends.clear();
}

}  // namespace mrx6
