// The input dates of the current job that the report sheets cover. The job database keeps one row per
// input date in 印刷_フラグ (rebuilt through 印刷_日付 whenever the report menu opens) with the item counts
// of that date and whether it is chosen; the menu's date list shows the rows in the table's order, newest
// date first, and the choice reaches the sheets through 日付フラグ, which the sheet queries join on the
// items' input date.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mrx6 {

// Per row of the date list: duct count, secondary-material count, block count.
extern std::vector<std::array<double, 3>> Print_DateCounts;
// Entry i + 1 belongs to row i of the date list (entry 0 is unused): the date as stored, and -1 when
// the row is chosen, 0 when not. Both tables grow with the job's number of dates.
struct Print_DateFlag {
  std::string date;
  int16_t flag = 0;
};
extern std::vector<Print_DateFlag> Print_DateFlags;

// The text of a row of the date list: the date shown as YYYY/MM/DD and the duct, block and
// secondary-material counts, cut to the columns of the form's labels by Shift-JIS bytes.
std::string Print_DateRow_Text(const std::string& stored_date, double duct, double block, double parts);
// A stored date (YYYY-MM-DD ...) as the list shows it (YYYY/MM/DD).
std::string Print_Date_Shown(const std::string& stored_date);

// Rebuilds 印刷_日付 and 印刷_フラグ for the current job (Bukken_ID) and fills the date list, with the
// newest date alone chosen.
void Print_Date_Make();
// Fills the list, Print_DateCounts and Print_DateFlags from 印刷_フラグ.
void Print_DateList_Load();
// The list's selection into the flags of Print_DateFlags.
void Print_DateFlags_Read();
// The flag of the date (as stored) in Print_DateFlags; 0 for a date that is not there.
void Print_DateFlag_Get(const std::string& date, int16_t& flag);
// The list's selection into 日付フラグ of 印刷_フラグ, row by row in the table's order.
void Print_DateFlags_Save();
// Clears the drawings made and totals the items due over the chosen rows of the date list.
void Print_DateTotals();

void Reset_Print_Dates_State();

}  // namespace mrx6
