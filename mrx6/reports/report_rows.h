// How every report sheet is assembled: its header rows copied from the template sheet into the job's
// report workbook, the job header written into the header block, further template rows copied as the
// body grows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sheet {
class Worksheet;
}

namespace mrx6 {

// The cells (addresses such as "B3") of the report sheet that receive the job header's fields; an empty
// address leaves that field off the sheet. A sheet procedure sets them before Report_JobHeader.
struct Report_Header_Cells {
  std::string Cell_Supplier;
  std::string Cell_Site;
  std::string Cell_JobNo;
  std::string Cell_Floor;
  std::string Cell_System;
  std::string Cell_Seal;
  std::string Cell_SealPlace;
  std::string Cell_Curing;
  std::string Cell_Orderer;
  std::string Cell_Company;
  std::string Cell_Date;
  std::string Cell_DueDate;
  std::string Cell_DueTime;
  std::string Cell_DuePlace;
  std::string Cell_AnglePaint;
};
extern Report_Header_Cells Header_Cells;

// With r1 = 0: prepares the report sheet named `sheet` (copied in from Report_TemplateSheet before the
// first sheet when the workbook lacks it, else emptied where it stands) and copies the template's rows
// 1 to r4 onto it; Report_Sheet is that sheet from then on. With r1 other than 0: copies template rows
// r1..r2 onto report rows r3..r4, the block repeated when r3..r4 is a whole multiple of it.
// Each call lays out one page of the sheet: rows 1 to r4 the first, r3 to r4 each further one.
void Report_CopyRows(double r1, double r2, double r3, double r4, const std::string& sheet);

// A stored date (YYYY-MM-DD, a time possibly following) into the cell as a date shown yyyy/mm/dd; any
// other text as it stands.
void Report_Put_Date(sheet::Worksheet& s, const std::string& address, const std::string& stored_date);

// The last row of each page of Report_Sheet so far, as Report_CopyRows laid the pages out.
extern std::vector<int32_t> Report_Page_Ends;
// Sets Report_Sheet to print each of its pages on a sheet of paper of its own.
void Report_Print_Pages();

// Writes the current job's header block into Report_Sheet at the addresses of Header_Cells; the kind
// (a sheet name) chooses the supplier: "単品図_角" and "単品図_ﾌﾞﾛｯｸ" the square-duct supplier, "単品図_丸副"
// the round and secondary one, "ﾌﾗﾝｼﾞﾘｽﾄ" the flange one (and then the angle paint too), any other none.
void Report_JobHeader(const std::string& kind);

void Reset_Report_Rows_State();

}  // namespace mrx6
