#include "mrx6/reports/syukei_sheet.h"

#include <string>
#include <vector>

#include "mrx6/common/job_db.h"
#include "mrx6/reports/report_rows.h"
#include "mrx6/reports/report_run.h"
#include "mrx6/reports/report_text.h"
#include "platform/db/recordset.h"
#include "platform/sheet/workbook.h"

namespace mrx6 {

namespace {

constexpr const char* Summary_Sheet_Name = "総合集計㎡ﾘｽﾄ";
constexpr int32_t Summary_Page_End = 31;
constexpr int32_t Summary_Page_Rows = 29;  // template rows 3 to 31 repeat as each further page

// Every square item of the chosen jobs, by job and thickness; columns by position. The ids are bound
// in one IN list.
constexpr const char* Summary_Query_Head =
    "SELECT Data_ﾒｲﾝ_設定.ﾃﾞｰﾀＩＤ, Data_ﾒｲﾝ_設定.物件No, Spec_現場名.現場名, Data_ﾒｲﾝ_設定.階, Spec_系統名.系統名, "
    "Data_ﾒｲﾝ_設定.日付, Data_角_単体設定.板厚ＩＤ1, Data_角_単体設定.数量, Data_角_㎡数.㎡数, Data_角_㎡数.ﾌﾟﾗｽﾞﾏ㎡数 "
    "FROM Data_ﾒｲﾝ_設定 "
    "INNER JOIN Data_角_単体設定 ON Data_角_単体設定.ﾃﾞｰﾀＩＤ = Data_ﾒｲﾝ_設定.ﾃﾞｰﾀＩＤ "
    "INNER JOIN Data_角_㎡数 ON Data_角_㎡数.入力ＩＤ = Data_角_単体設定.入力ＩＤ "
    "INNER JOIN Spec_現場名 ON Spec_現場名.物件名ID = Data_ﾒｲﾝ_設定.物件名ID "
    "INNER JOIN Spec_系統名 ON Spec_系統名.系統ID = Data_ﾒｲﾝ_設定.系統ＩＤ "
    "WHERE Data_ﾒｲﾝ_設定.ﾃﾞｰﾀＩＤ IN (";
constexpr const char* Summary_Query_Tail = ") ORDER BY Data_ﾒｲﾝ_設定.ﾃﾞｰﾀＩＤ, Data_角_単体設定.板厚ＩＤ1";

struct Summary_Page {
  int32_t row = 3, page_end = Summary_Page_End;

  // The next row; past the page end a new page is copied from the template's rows 3 to 31.
  void Step() {
    if (row != page_end) {
      ++row;
      return;
    }
    const int32_t start = page_end + 1;
    page_end = start + Summary_Page_Rows - 1;
    Report_CopyRows(3, 31, start, page_end, Summary_Sheet_Name);
    row = start;
  }
};

struct Summary_Job_Row {
  std::array<std::string, 5> texts;  // 物件No, 現場名, 階 with a leading blank; 系統名; 日付 as stored
  std::array<double, 7> buckets{};   // by thickness id, 6 for every id above 5; 0 never written
};

void Summary_Write_Job(sheet::Worksheet& s, int32_t row, const Summary_Job_Row& job) {
  for (int c = 0; c < 4; ++c) s.SetText(row, c + 1, job.texts[static_cast<std::size_t>(c)]);
  Report_Put_Date(s, sheet::Address(row, 5), job.texts[4]);
  for (int b = 1; b <= 6; ++b) s.SetNumber(row, b + 5, job.buckets[static_cast<std::size_t>(b)]);
  s.SetFormula(row, 12, "=Sum(F" + std::to_string(row) + ":K" + std::to_string(row) + ")");
}

Summary_Job_Row Summary_Texts_Of(db::Recordset& rs) {
  Summary_Job_Row job;
  job.texts = {" " + rs[1].AsString(""), " " + rs[2].AsString(""), " " + rs[3].AsString(""), rs[4].AsString(""),
               rs[5].AsString("")};
  return job;
}

}  // namespace

void Print_Syukei(int16_t mode) {
  std::vector<db::Value> ids;
  std::string marks;
  for (const double id : Select_BukkenIDs) {
    if (id == 0) break;
    ids.emplace_back(id);
    marks += marks.empty() ? "?" : ",?";
  }
  db::Recordset rs;
  if (!ids.empty()) rs.Open(Data_Con, std::string(Summary_Query_Head) + marks + Summary_Query_Tail, ids);

  Report_CopyRows(0, 0, 1, Summary_Page_End, Summary_Sheet_Name);
  sheet::Worksheet& s = *Report_Sheet;
  Summary_Page page;
  const bool plasma = mode == 1;
  s.SetText("L1", plasma ? "プラズマ㎡" : "周長㎡");
  const int area_column = plasma ? 9 : 8;

  if (rs.IsOpen() && !rs.Eof()) {
    double current = rs[0].AsDouble(0);
    Summary_Job_Row job = Summary_Texts_Of(rs);
    for (; !rs.Eof(); rs.MoveNext()) {
      const double id = rs[0].AsDouble(0);
      if (id != current) {
        page.Step();
        Summary_Write_Job(s, page.row, job);
        job = Summary_Texts_Of(rs);
        current = id;
      }
      const int16_t thickness = rs[6].AsInt16(0);
      const std::size_t bucket = thickness <= 5 ? static_cast<std::size_t>(thickness < 0 ? 0 : thickness) : 6;
      // An empty quantity or area counts 0.
      job.buckets[bucket] += rs[7].AsDouble(0) * rs[area_column].AsDouble(0);
    }
    page.Step();
    Summary_Write_Job(s, page.row, job);
  }
  if (rs.IsOpen()) rs.Close();

  // The total row: one blank row below the last job row, none when that would be the page end, or on
  // the row after the page end.
  page.Step();
  if (page.row + 1 != page.page_end) ++page.row;
  const std::string r = std::to_string(page.row);
  s.MergeCenter("A" + r + ":E" + r);
  s.SetText(page.row, 1, "合           計");
  for (int c = 6; c <= 12; ++c)
    s.SetFormula(page.row, c, "=Sum(" + Excel_Col(c) + "3:" + Excel_Col(c) + std::to_string(page.row - 1) + ")");

  s.SetActiveCell("A1");
  Report_TemplateSheet = nullptr;
}

// The chosen jobs belong to the current-job state; the sheet keeps none of its own.
void Reset_Syukei_Sheet_State() {}

}  // namespace mrx6
