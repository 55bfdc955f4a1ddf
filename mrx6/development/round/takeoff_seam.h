// The take-off seams of the round fittings (the descriptor's takeoff_seam): which of the take-off seam
// allowances, the T row's or the Y row's, a fitting's branch seam takes.
#pragma once

namespace mrx6 {

// The T row's: the T pipes, crosses and the other right-angled take-offs.
double Tee_Takeoff_Seam(double t_row, double y_row);
// The Y row's: the Y pipes and the other slanting take-offs.
double Y_Takeoff_Seam(double t_row, double y_row);
// The T row's at a right branch angle (Sita1 of 90), the Y row's at any other.
double Takeoff_Seam_By_Angle(double t_row, double y_row);

}  // namespace mrx6
