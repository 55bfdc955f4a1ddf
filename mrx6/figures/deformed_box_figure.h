// The T-shaped deformed box, 変形ﾎﾞｯｸｽ_T, drawn in elevation from its size block (the mountain-shaped
// 変形ﾎﾞｯｸｽ_山 goes through the same selector and draws nothing yet), and the area label that the T box
// shares with the cornered cut plates. The label of these shapes follows Figure_Ready, not the
// completing-run flags of the other figures.
#pragma once
#include <cstdint>

namespace mrx6 {

// The selector the checks and the recalculation call: picture cleared unless the opening form draws or
// a sheet is printed, the origin, the T box's figure, the area label.
void Byouga_HBox();
// The T box: left section C1 long with its top F1 below the full height W1, middle section C2 at W1,
// right section C3 with its top F2 below W1; the depth H1 is shown beside W1. Writes the end heights
// W1 - F1 and W1 - F2 into F3, S1 and F4, S2.
void Byouga_HBox_T();
// What the T box works out from its size block before it draws, and runs first: the end heights into the
// size block and the largest size.
void HBox_T_Sizes();
// The sheet area of 変形ﾎﾞｯｸｽ_T, 切板_角角, 切板_角直 and 切板_角R from the size block, times the
// coefficient, into LB_Heibei; while Figure_Ready is 0 the label keeps its text.
void KeiKind_Heibei();
// Scale_BaseSize from 0 up to the largest of the first n members, each taken as a Single.
void ScaleBase_FromList(const double* list, int16_t n);
// MaxSize_List erased, then element 0 the largest of the first n members.
void MaxSize_FromList(const double* list, int16_t n);

void Register_Deformed_Box_Figures();

}  // namespace mrx6
