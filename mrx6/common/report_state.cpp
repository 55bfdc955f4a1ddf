/*
 * Holds report-run values in two groups, each with its own reset, so clearing the progress counts
 * leaves the figure inputs as they stand, and the reverse.
 */
#include "mrx6/common/report_state.h"

namespace mrx6 {

double Print_Done_Duct = 0, Print_Total_Duct = 0;
double Print_Done_Block = 0, Print_Total_Block = 0;
double Print_Done_Parts = 0, Print_Total_Parts = 0;
std::string Print_Done_Text;
std::string Report_Book_Name;

void Reset_Report_State() {
  Print_Done_Duct = Print_Total_Duct = 0;
  Print_Done_Block = Print_Total_Block = 0;
  Print_Done_Parts = Print_Total_Parts = 0;
  Print_Done_Text.clear();
  Report_Book_Name.clear();
}

std::string Print_Mode;
int16_t Kaikou_On = 0;
double Print_Base_X = 0, Print_Base_Y = 0;
std::array<double, 70> Print_Size{};
std::array<double, 100> Size_Value{};
double Print_Angle = 0;
std::array<std::array<std::string, 3>, 5> Print_Setu_Texts;

void Reset_Report_Figure_State() {
  Print_Mode.clear();
  Kaikou_On = 0;
  Print_Base_X = Print_Base_Y = 0;
  // Clears all 70 slots, so a slot the next item does not fill reads 0, not an earlier item's
  // size.
  Print_Size.fill(0);
  Size_Value.fill(0);
  Print_Angle = 0;
  Print_Setu_Texts = {};
}

}  // namespace mrx6
