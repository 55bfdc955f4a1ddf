// The consumables lists "消耗品ﾘｽﾄ" (square items) and "消耗品ﾘｽﾄ(丸副資材)" (round and secondary items):
// bolts, nuts, clips, packing, corners, rivets, flanges, guides, tape and bands, counted over the items
// of the chosen input dates only, so that an item of a date not chosen is never bought for.
#include <string>
#include <vector>

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_db.h"
#include "mrx6/reports/report_cells.h"
#include "mrx6/reports/report_lists.h"
#include "mrx6/reports/report_rows.h"
#include "mrx6/reports/report_run.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// Builds two consumables sheets for the current job, Bukken_ID, read through Data_Con. Each report
// first fetches the material name and all its sums, and only then copies template rows 1-45, fills
// the header and writes lines, so a throw while reading leaves no half-written sheet. A Cursor
// carries the row from block to block and adds pages, and Line fills one row of the global
// Report_Sheet. The square report hands its sums to Shoumou_Kaku_Write, which also works on sums
// made by hand; the round report writes its lines in place.
constexpr const char* Pieces = "0 \"個\"";
constexpr const char* Units = "0 \"台\"";
constexpr const char* Metres = "0.00 \"m\"";

// The inner join gives no record when the job's 消耗品材質ID has no row in Spec_消耗品材質, and
// Material_Name then throws.
constexpr const char* Material_Query =
    "SELECT Spec_消耗品材質.材質名 FROM Data_ﾒｲﾝ_設定 "
    "INNER JOIN Spec_消耗品材質 ON Spec_消耗品材質.消耗品材質ＩＤ = Data_ﾒｲﾝ_設定.消耗品材質ID "
    "WHERE Data_ﾒｲﾝ_設定.ﾃﾞｰﾀＩＤ = ?";

// The square items of the job on chosen dates, with their consumables row.
constexpr const char* Kaku_From =
    "FROM Data_角_消耗品関連 "
    "INNER JOIN Data_角_単体設定 ON Data_角_単体設定.入力ＩＤ = Data_角_消耗品関連.入力ID "
    "INNER JOIN Data_ﾒｲﾝ_設定 ON Data_ﾒｲﾝ_設定.ﾃﾞｰﾀＩＤ = Data_角_単体設定.ﾃﾞｰﾀＩＤ "
    "INNER JOIN 印刷_フラグ ON 印刷_フラグ.日付 = Data_角_単体設定.入力日付 ";
// Kept apart from Kaku_From so that the packing query can put its own joins between the two. It
// binds one parameter, the job, and ends in a space because callers append AND or GROUP BY
// directly.
constexpr const char* Kaku_Where = "WHERE Data_角_単体設定.ﾃﾞｰﾀＩＤ = ? AND 印刷_フラグ.日付フラグ <> 0 ";

// The same for the round and secondary items.
constexpr const char* Maru_From =
    "FROM Data_丸副_消耗品関連 "
    "INNER JOIN Data_丸副_単体設定 ON Data_丸副_単体設定.丸副入力ID = Data_丸副_消耗品関連.入力ID "
    "INNER JOIN Data_ﾒｲﾝ_設定 ON Data_ﾒｲﾝ_設定.ﾃﾞｰﾀＩＤ = Data_丸副_単体設定.ﾃﾞｰﾀID "
    "INNER JOIN 印刷_フラグ ON 印刷_フラグ.日付 = Data_丸副_単体設定.入力日付 ";
constexpr const char* Maru_Where = "WHERE Data_丸副_単体設定.ﾃﾞｰﾀID = ? AND 印刷_フラグ.日付フラグ <> 0 ";

// The job's consumable material; a job without one ends the list before its sheet is touched.
std::string Material_Name() {
  db::Recordset rs;
  rs.Open(Data_Con, Material_Query, {Bukken_ID});
  if (rs.Eof())
    throw db::Error("job " + vb::CStr(Bukken_ID) + " has no consumable material: the consumables list is not made");
  return rs[0].AsString("");
}

// Columns are read by position: the query must select the count first, then the two sizes, and
// take the job as its one parameter. A kind with a single size selects a constant 0 as its third
// column.
std::vector<Shoumou_Size> Sizes(const std::string& sql) {
  std::vector<Shoumou_Size> sizes;
  db::Recordset rs;
  rs.Open(Data_Con, sql, {Bukken_ID});
  for (; !rs.Eof(); rs.MoveNext()) sizes.push_back({rs[1].AsDouble(0), rs[2].AsDouble(0), rs[0].AsDouble(0)});
  return sizes;
}

// The row cursor of a consumables sheet: the first page is rows 1-45, each further page 40 rows copied
// from template rows 6-45.
struct Cursor {
  const char* sheet;
  int32_t row = 6;
  int32_t page_last = 45;

  // Starting from page_last 45, the new page is rows 46-85 and writing goes on at 46; the page
  // after that is 86-125. Rows 1-5 of the template are not repeated.
  void New_Page() {
    const int32_t first = page_last + 1;
    page_last = first + 39;
    Report_CopyRows(6, 45, first, page_last, sheet);
    row = first;
  }
  // From row 44 this steps to 45, from 45 it opens the page at 46. The test is >= because callers
  // also step with a plain ++: a cursor pushed to 46 that way still gets its page here, and stays
  // on 46. A plain ++ must therefore be followed by Next_Line before a line is written near the
  // page end.
  void Next_Line() {
    if (row >= page_last)
      New_Page();
    else
      ++row;
  }
};

// Empty texts leave their cells untouched. The count goes in as a number and the unit comes from
// the format alone, so 1.5 with Metres shows as "1.50 m" and can still be calculated with.
void Line(int32_t row, const std::string& label, const std::string& material, const std::string& c,
          const std::string& d, const std::string& e, double count, const char* format) {
  sheet::Worksheet& s = *Report_Sheet;
  s.SetText(row, 1, "  " + label);
  if (!material.empty()) s.Set(row, 2, material);
  if (!c.empty()) s.Set(row, 3, c);
  if (!d.empty()) s.Set(row, 4, d);
  if (!e.empty()) s.Set(row, 5, e);
  s.SetNumber(row, 6, count);
  s.SetNumberFormat(Cell_At(row, 6), format);
}

void Set_Shoumou_Header_Cells() {
  // Saved before the reset below, which clears every cell address; this one alone is carried over
  // from the earlier settings.
  const std::string angle_paint = Header_Cells.Cell_AnglePaint;
  Header_Cells = {};
  Header_Cells.Cell_Site = "A2";
  Header_Cells.Cell_JobNo = "A3";
  Header_Cells.Cell_Floor = "B3";
  Header_Cells.Cell_System = "C2";
  Header_Cells.Cell_Orderer = "C3";
  Header_Cells.Cell_Date = "F2";
  Header_Cells.Cell_DueDate = "F3";
  Header_Cells.Cell_AnglePaint = angle_paint;
}

}  // namespace

// Expects rows 1-45 to be on Report_Sheet already. With no totals and empty lists it writes
// nothing, not even a heading.
void Shoumou_Kaku_Write(const std::string& material, const Shoumou_Kaku_Sets& sets) {
  Cursor at{"消耗品ﾘｽﾄ"};
  sheet::Worksheet& s = *Report_Sheet;
  if (sets.totals || !sets.packing.empty()) {
    s.SetText(at.row, 1, "取　付　消　耗　品");
    ++at.row;
    if (sets.totals) {
      // Four lines in fixed places; a count of 0 leaves its row empty.
      if (sets.bolts > 0) Line(at.row, "ﾎﾞﾙﾄ", material, "M8", "×", "20", sets.bolts, Pieces);
      if (sets.bolts > 0) Line(at.row + 1, "ﾅｯﾄ", material, "M8", "", "", sets.bolts, Pieces);
      if (sets.clips > 0) Line(at.row + 2, "ｸﾘｯﾌﾟ", material, "", "", "", sets.clips, Pieces);
      if (sets.hex > 0) Line(at.row + 3, "ﾍｸｽ", material, "", "", "", sets.hex, Pieces);
      // Leaves the cursor on the hex row, not below it: bolts on 7 put hex on 10, and the step
      // before the packing lines then gives 11. Without totals that same step leaves row 7 empty
      // and packing starts on 8.
      at.row += 3;
    }
    if (!sets.packing.empty()) {
      ++at.row;
      for (const Shoumou_Packing& p : sets.packing) {
        if (!(p.total_mm > 0)) continue;
        // "3×15" is split into "3" and "15" around the × written in its own column; a lone "5"
        // appears on both sides.
        const std::string right = vb::Len(p.size) < 2 ? p.size : vb::Right(p.size, 2);
        Line(at.row, "ﾊﾟｯｷﾝ", p.material, vb::Left(p.size, 1), "×", right, p.total_mm / 1000, Metres);
        at.Next_Line();
      }
    }
  }
  if (sets.totals || !sets.flanges.empty() || !sets.guides.empty()) {
    // Keeps the heading on a page: from row 43 it goes to 45, from 44 it opens the next page
    // instead. After hex on 10 and no packing it lands on 12.
    if (at.row + 2 > at.page_last)
      at.New_Page();
    else
      at.row += 2;
    s.SetText(at.row, 1, "製　作　消　耗　品");
    ++at.row;
    if (sets.totals) {
      // Unlike the mounting lines above, these close up. With the heading on 12, corners take 14
      // and rivets 16; without corners the rivets move up to 15.
      at.Next_Line();
      if (sets.corners > 0) {
        Line(at.row, "共板ｺｰﾅｰ", material, "", "", "", sets.corners, Pieces);
        ++at.row;
      }
      at.Next_Line();
      if (sets.rivets > 0) {
        Line(at.row, "ﾘﾍﾞｯﾄ", material, "", "", "", sets.rivets, Pieces);
        ++at.row;
      }
    }
    if (!sets.flanges.empty()) {
      // The cursor already stands below the last line written, so this step makes the empty row
      // between blocks: rivets on 16, cursor on 17, first flange on 18.
      at.Next_Line();
      for (const Shoumou_Size& f : sets.flanges) {
        if (!(f.count > 0)) continue;
        Line(at.row, "共板FG", material, Plain_Number(f.a), "×", Plain_Number(f.b), f.count, Pieces);
        at.Next_Line();
      }
    }
    if (!sets.guides.empty()) {
      at.Next_Line();
      for (const Shoumou_Size& g : sets.guides) {
        if (!(g.count > 0)) continue;
        Line(at.row, "ｶﾞｲﾄﾞ", material, Plain_Number(g.a), "×", Plain_Number(g.b), g.count, Units);
        at.Next_Line();
      }
    }
  }
}

void Report_ShoumouList() {
  const std::string material = Material_Name();
  Shoumou_Kaku_Sets sets;
  {
    db::Recordset rs;
    rs.Open(Data_Con,
            std::string("SELECT Sum(ﾎﾞﾙﾄﾅｯﾄ合計数) AS ﾎﾞﾙﾄﾅｯﾄ合計数の合計, Sum(ｸﾘｯﾌﾟ合計数) AS ｸﾘｯﾌﾟ合計数の合計, "
                        "Sum(ﾍｸｽ合計数) AS ﾍｸｽ合計数の合計, Sum(共板ｺｰﾅｰ合計数) AS 共板ｺｰﾅｰ合計数の合計, "
                        "Sum(ﾘﾍﾞｯﾄ合計数) AS ﾘﾍﾞｯﾄ合計数の合計 ") +
                Kaku_From + Kaku_Where + "GROUP BY Data_角_単体設定.ﾃﾞｰﾀＩＤ",
            {Bukken_ID});
    // Because of the GROUP BY, a job with no item on a chosen date yields no record rather than
    // one record of nulls. That is how totals stays false and its lines are left out.
    if (!rs.Eof()) {
      sets.totals = true;
      sets.bolts = rs["ﾎﾞﾙﾄﾅｯﾄ合計数の合計"].AsDouble(0);
      sets.clips = rs["ｸﾘｯﾌﾟ合計数の合計"].AsDouble(0);
      sets.hex = rs["ﾍｸｽ合計数の合計"].AsDouble(0);
      sets.corners = rs["共板ｺｰﾅｰ合計数の合計"].AsDouble(0);
      sets.rivets = rs["ﾘﾍﾞｯﾄ合計数の合計"].AsDouble(0);
    }
  }
  // One line per size, summing pieces over the items: quantities 1 and 2 of 500×300 give 3. Both
  // sides must be above 0, so an item with only one of them set adds no line.
  sets.flanges = Sizes(std::string("SELECT Sum(Data_角_消耗品関連.数量) AS 数量の合計, [共板FG（W)], [共板FG（H)] ") +
                       Kaku_From + Kaku_Where + "AND [共板FG（W)] > 0 AND [共板FG（H)] > 0 " +
                       "GROUP BY [共板FG（W)], [共板FG（H)] ORDER BY [共板FG（W)], [共板FG（H)]");
  sets.guides = Sizes(std::string("SELECT Sum(Data_角_消耗品関連.数量) AS 数量の合計, [ｶﾞｲﾄﾞ（H)], [ｶﾞｲﾄﾞ（L)] ") +
                      Kaku_From + Kaku_Where + "AND [ｶﾞｲﾄﾞ（H)] > 0 AND [ｶﾞｲﾄﾞ（L)] > 0 " +
                      "GROUP BY [ｶﾞｲﾄﾞ（H)], [ｶﾞｲﾄﾞ（L)] ORDER BY [ｶﾞｲﾄﾞ（H)], [ｶﾞｲﾄﾞ（L)]");
  {
    db::Recordset rs;
    // The inner joins drop items whose packing size or kind has no row in its Spec table. Grouping
    // and order go by the IDs, so two IDs with equal names stay separate lines.
    rs.Open(Data_Con,
            std::string("SELECT Sum(Data_角_消耗品関連.ﾊﾟｯｷﾝ合計数) AS ﾊﾟｯｷﾝ合計数の合計, Spec_ﾊﾟｯｷﾝ種類.材質名, "
                        "Spec_ﾊﾟｯｷﾝｻｲｽﾞ.ｻｲｽﾞ ") +
                Kaku_From +
                "INNER JOIN Spec_ﾊﾟｯｷﾝｻｲｽﾞ ON Spec_ﾊﾟｯｷﾝｻｲｽﾞ.ﾊﾟｯｷﾝｻｲｽﾞＩＤ = Data_角_消耗品関連.ﾊﾟｯｷﾝｻｲｽﾞID "
                "INNER JOIN Spec_ﾊﾟｯｷﾝ種類 ON Spec_ﾊﾟｯｷﾝ種類.ﾊﾟｯｷﾝ種類ＩＤ = Data_角_消耗品関連.ﾊﾟｯｷﾝ材質ID " +
                Kaku_Where +
                "GROUP BY Data_角_消耗品関連.ﾊﾟｯｷﾝ材質ID, Data_角_消耗品関連.ﾊﾟｯｷﾝｻｲｽﾞID, Spec_ﾊﾟｯｷﾝ種類.材質名, "
                "Spec_ﾊﾟｯｷﾝｻｲｽﾞ.ｻｲｽﾞ "
                "ORDER BY Data_角_消耗品関連.ﾊﾟｯｷﾝ材質ID, Data_角_消耗品関連.ﾊﾟｯｷﾝｻｲｽﾞID",
            {Bukken_ID});
    for (; !rs.Eof(); rs.MoveNext())
      sets.packing.push_back({rs["材質名"].AsString(""), rs["ｻｲｽﾞ"].AsString(""), rs["ﾊﾟｯｷﾝ合計数の合計"].AsDouble(0)});
  }

  Report_CopyRows(0, 0, 1, 45, "消耗品ﾘｽﾄ");
  Set_Shoumou_Header_Cells();
  Report_JobHeader("消耗品ﾘｽﾄ");
  Shoumou_Kaku_Write(material, sets);
  Report_Sheet->SetActiveCell("A1");
  // Cleared only once the writer is done, since its New_Page may still copy template rows.
  Report_TemplateSheet = nullptr;
}

void Report_ShoumouMaruList() {
  const std::string material = Material_Name();
  // `any` tells a job with no chosen items from one whose sums are all 0; the latter still gets
  // its heading.
  struct Totals {
    bool any = false;
    double m8 = 0, inch = 0, clips = 0, hex = 0, corners = 0, rivets = 0, tape = 0, screws = 0;
  } t;
  {
    db::Recordset rs;
    rs.Open(Data_Con,
            std::string("SELECT Sum([M8ﾎﾞﾙﾄﾅｯﾄ合計数]) AS M8ﾎﾞﾙﾄﾅｯﾄ合計数の合計, "
                        "Sum([3/8ﾎﾞﾙﾄﾅｯﾄ合計数]) AS [3/8ﾎﾞﾙﾄﾅｯﾄ合計数の合計], Sum(ｸﾘｯﾌﾟ合計数) AS ｸﾘｯﾌﾟ合計数の合計, "
                        "Sum(ﾍｸｽ合計数) AS ﾍｸｽ合計数の合計, Sum(共板ｺｰﾅｰ合計数) AS 共板ｺｰﾅｰ合計数の合計, "
                        "Sum(ﾘﾍﾞｯﾄ合計数) AS ﾘﾍﾞｯﾄ合計数の合計, Sum(ﾃｰﾌﾟ合計数) AS ﾃｰﾌﾟ合計数の合計, "
                        "Sum(ﾋﾞｽ合計数) AS ﾋﾞｽ合計数の合計 ") +
                Maru_From + Maru_Where + "GROUP BY Data_丸副_単体設定.ﾃﾞｰﾀID",
            {Bukken_ID});
    if (!rs.Eof()) {
      // Filled by position, so the SELECT and the members must keep the same order, tape before
      // screws, although the sheet prints screws first.
      t = {true, rs[0].AsDouble(0), rs[1].AsDouble(0), rs[2].AsDouble(0), rs[3].AsDouble(0),
           rs[4].AsDouble(0), rs[5].AsDouble(0), rs[6].AsDouble(0), rs[7].AsDouble(0)};
    }
  }
  const std::vector<Shoumou_Size> flanges =
      Sizes(std::string("SELECT Sum(Data_丸副_単体設定.数量) AS 数量の合計, [共板FG（W)], [共板FG（H)] ") + Maru_From +
            Maru_Where + "AND [共板FG（W)] > 0 AND [共板FG（H)] > 0 " +
            "GROUP BY [共板FG（W)], [共板FG（H)] ORDER BY [共板FG（W)], [共板FG（H)]");
  // The constant 0 fills the second size that Sizes reads; a band has only its diameter.
  const std::vector<Shoumou_Size> bands =
      Sizes(std::string("SELECT Sum(Data_丸副_消耗品関連.数量) AS 数量の合計, ﾌﾚｷﾊﾞﾝﾄﾞ, 0 ") + Maru_From + Maru_Where +
            "AND ﾌﾚｷﾊﾞﾝﾄﾞ > 0 GROUP BY ﾌﾚｷﾊﾞﾝﾄﾞ ORDER BY ﾌﾚｷﾊﾞﾝﾄﾞ");

  const char* sheet_name = "消耗品ﾘｽﾄ(丸副資材)";
  Report_CopyRows(0, 0, 1, 45, sheet_name);
  Set_Shoumou_Header_Cells();
  Report_JobHeader("消耗品ﾘｽﾄ");
  sheet::Worksheet& s = *Report_Sheet;
  Cursor at{"消耗品ﾘｽﾄ"};

  if (t.any) {
    // Lines of a zero count take no row: each group closes up, and one empty row follows it.
    s.SetText(at.row, 1, "取　付　消　耗　品");
    ++at.row;
    if (t.m8 > 0) Line(at.row++, "ﾎﾞﾙﾄ", material, "M8", "×", "20", t.m8, Pieces);
    // The leading apostrophe makes the cell text, so it shows 3/8 and is not taken for a date or a
    // fraction.
    if (t.inch > 0) Line(at.row++, "ﾎﾞﾙﾄ", material, "'3/8", "×", "32", t.inch, Pieces);
    // This step is taken even when the group wrote nothing, so gaps add up: with both bolt sizes
    // present but no clips, rows 12 and 13 stay empty and hex is on 14. Plain steps are enough
    // here, as the fullest block ends with rivets on 23, well inside the first page.
    ++at.row;
    if (t.m8 > 0) Line(at.row++, "ﾅｯﾄ", material, "M8", "", "", t.m8, Pieces);
    if (t.inch > 0) Line(at.row++, "ﾅｯﾄ", material, "'3/8", "", "", t.inch, Pieces);
    ++at.row;
    if (t.clips > 0) Line(at.row++, "ｸﾘｯﾌﾟ", material, "", "", "", t.clips, Pieces);
    ++at.row;
    if (t.hex > 0) Line(at.row++, "ﾍｸｽ", material, "", "", "", t.hex, Pieces);
    ++at.row;
    if (t.screws > 0) Line(at.row++, "ﾜﾝﾀｯﾁﾋﾞｽ", material, "", "", "", t.screws, Pieces);
    ++at.row;
    // Tape has no material, and its sum is printed as stored, without the division by 1000 that
    // packing gets: 12.5 shows as 12.50 m.
    if (t.tape > 0) Line(at.row++, "ﾃｰﾌﾟ", "", "", "", "", t.tape, Metres);
    at.Next_Line();
    if (t.corners > 0) Line(at.row++, "共板ｺｰﾅｰ", material, "", "", "", t.corners, Pieces);
    at.Next_Line();
    if (t.rivets > 0) Line(at.row++, "ﾘﾍﾞｯﾄ", material, "", "", "", t.rivets, Pieces);
  }
  // Flanges and bands come from the same joins and date filter as the totals, so their lines
  // follow the heading written above.
  if (!flanges.empty()) {
    at.Next_Line();
    for (const Shoumou_Size& f : flanges) {
      if (!(f.count > 0)) continue;
      Line(at.row, "共板FG", material, Plain_Number(f.a), "×", Plain_Number(f.b), f.count, Pieces);
      at.Next_Line();
    }
  }
  if (!bands.empty()) {
    at.Next_Line();
    for (const Shoumou_Size& b : bands) {
      if (!(b.count > 0)) continue;
      // The diameter takes the first size column alone, 150 as "150φ", and the material column
      // stays empty.
      Line(at.row, "ﾌﾚｷﾊﾞﾝﾄﾞ", "", Plain_Number(b.a) + "φ", "", "", b.count, Pieces);
      at.Next_Line();
    }
  }
  s.SetActiveCell("A1");
  Report_TemplateSheet = nullptr;
}

}  // namespace mrx6
