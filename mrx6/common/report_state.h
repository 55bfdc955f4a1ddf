// Report-run values that the message catalogue shows. The report run is a library above common; these live
// in common because the catalogue, and the figure layer that draws printed sheets, read them.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mrx6 {

// Sheets printed in the current report run and the totals over the selected print dates, per kind:
// square and round items, block items, secondary materials (message 32).
extern double Print_Done_Duct, Print_Total_Duct;
extern double Print_Done_Block, Print_Total_Block;
extern double Print_Done_Parts, Print_Total_Parts;
// The completion text that message 32 builds and shows.
extern std::string Print_Done_Text;
// File name of the current job's report workbook (message 15).
extern std::string Report_Book_Name;

void Reset_Report_State();

// --- Report-run values that the figure layer reads while it draws a printed sheet ---
// "True" while the report run draws item figures for printed sheets, "False" after the entry buttons
// and the CAD-link import, empty after a report run.
extern std::string Print_Mode;
// -1 while the opening single-item sheets are printed, and while openings are offered for the shape on
// the entry form (a registration then marks the item's openings for the opening-detail sheet); 0
// otherwise.
extern int16_t Kaikou_On;
// Base point of the figures on a printed sheet: 1250 and the sheet picture's Height less 1000.
extern double Print_Base_X, Print_Base_Y;
// The stored sizes of the item whose single-item sheet is drawn, one per item size slot.
extern std::array<double, 70> Print_Size;
// The angle of the printed item (its θ), which a printed plasma-cut elbow is drawn with.
extern double Print_Angle;
// The printed item's dimension values by entry-box slot (0-99), as the slot map places them.
extern std::array<double, 100> Size_Value;
// Per end of the printed item (rows 0-4): joint-method name, its converted form, blanking flag text.
extern std::array<std::array<std::string, 3>, 5> Print_Setu_Texts;
// Back to the state before any report run.
void Reset_Report_Figure_State();

}  // namespace mrx6
