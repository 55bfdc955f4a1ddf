// The sheet area label of the shapes whose area is worked out in parts, the T-shaped deformed box and the
// cornered cut plates, and the two list steps their sizes parts share. Their label follows Figure_Ready, not
// the completing-run flags of the other figures (figure_steps.h).
#pragma once
#include <cstdint>

namespace mrx6 {

// Scale_BaseSize from 0 up to the largest of the first n members, each taken as a Single.
void ScaleBase_FromList(const double* list, int16_t n);
// MaxSize_List erased, then element 0 the largest of the first n members.
void MaxSize_FromList(const double* list, int16_t n);

// The sheet area from its parts (the whole plate or wrap, what cut-outs or second plates add or take off,
// what rounded corners give back), summed as a Single, times the first coefficient, into LB_Heibei; while
// Figure_Ready is 0 the label keeps its text.
void Show_Sheet_Area(double first, double second, double third = 0);

}  // namespace mrx6
