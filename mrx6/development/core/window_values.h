// Development values that only the development window writes and the developments read: the window stands
// above the families, so the values it hands them live here.
#pragma once
#include <cstdint>

namespace mrx6 {

// The joining-seam box of the caps left last: 0 S, 1 W.
extern int16_t Jingasa_EditSide;
// Developed lengths of the inner-R and outer-R end plates of an elbow, or of the right and left plate of
// an S-pipe, as the elbow and S-pipe developments leave them; the outer one bounds the end-plate split.
extern double TumaLong_UchiR, TumaLong_SotoR;

void Reset_Tenkai_Window_Values_State();

}  // namespace mrx6
