// The input checks of the beam wrap with square corners (ﾊﾘﾏｷ_両角) and of the U pipe (U字管), on the
// frame of wrap_check_frame.h. Each ends by handing its sizes to the shape's figure.
#pragma once

namespace mrx6 {

// One pass of the ﾊﾘﾏｷ_両角 check.
void NumSet_Hari_Ryoukaku();
// One pass of the U字管 check.
void NumSet_UjiKan();

// The straight beside a bend of the U pipe that its first pass proposes for a height and a bend angle.
double C_Default(double H, double angle);

// Registers both checks with the dispatcher.
void Register_Wrap_Checks();

}  // namespace mrx6
