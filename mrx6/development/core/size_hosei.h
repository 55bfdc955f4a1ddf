// Size corrections (寸法補正値): the duct-size correction settings add a little to the developed sizes of
// BP (ボタンパンチ) and 三井 seamed items, by section of the settings (straight ducts, boxes, other shapes,
// two-plate hoppers, closing plates, cut plates), group and row, and by the item's thickness class.
// Tenkai_Size_Hosei corrects the development sizes as the last step of Tenkai_Size_Set; SizeHosei_Get
// leaves the values that apply to the item for the developments that place openings and plates.
#pragma once
#include <array>
#include <cstdint>

#include "mrx6/common/size_correction.h"

namespace mrx6 {

// The row-1 correction that Tenkai_Size_Hosei added to the item, 0 when none: the developments that must
// take it back for some plates read it.
extern double Hosei_Applied;
// The L-size corrections of R-pipe end plates for the item's thickness: 内Ｒ and 外Ｒ.
extern double LSun_Hosei_In, LSun_Hosei_Out;

// The corrections that apply to the current item: width (row 1), height (row 2) and length of a duct,
// width and height of a closing or cut plate, and the four face values of the one-piece and U-shaped
// plate-takings (elements 1-4).
extern double Hosei_W, Hosei_H, Hosei_L, Hosei_PlateW, Hosei_PlateH;
extern std::array<double, 5> Hosei_Face;

// Corrects the block it is handed for Tenkai_Shape, the seam type of the item the development was handed
// (Development_Item().seam) and the thickness class of the item (Tenkai_ItaAtsu_Code, mrx6/common/item.h),
// then calls SizeHosei_Get. Only Tenkai_Size_Set calls it.
void Tenkai_Size_Hosei(std::array<double, 70>& block);

// Sets the correction values of the item from the settings. An item whose seam is neither BP nor 三井
// gets no correction: every value becomes 0.
void SizeHosei_Get();

// The size correction of a shape that takes none whatever the seam (the round ducts, the hoods, the
// fixture stubs): a descriptor's size_correction for them.
void No_Size_Correction(const Size_Correction_Context& c);

// What the six-face and deformed boxes hand on (box group 1), and what a shape that hands on nothing does
// (the sloped closing plates): descriptors' correction_values shared by several families.
void Box_Corrections_Handed(const Handed_Corrections& c);
void No_Corrections_Handed(const Handed_Corrections& c);

// A corner radius enlarged by the smaller of the two corrections; never below 0.
void Hosei_AddMin(double a, double b, double& target);

// The legs (x, y) of a chamfered corner after the plate grows by the allowances a (along x) and b (along
// y); a corner without a chamfer (a leg of 0) stays as it is.
void Koubai_Offset(double& x, double& y, double a, double b);

void Reset_Tenkai_Size_Hosei_State();

}  // namespace mrx6
