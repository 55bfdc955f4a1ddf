// Points the seams of the main menu and the development at the hand-over: the development's
// NestData_Handover, which Zahyou_Rewrite runs last, and the main menu's NestData_Clear and its
// opening of the transfer form SelectNest_F.
#pragma once

namespace mrx6 {

void Handover_Install();

}  // namespace mrx6
