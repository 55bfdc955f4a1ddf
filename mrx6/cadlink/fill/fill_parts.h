// The shared steps of the filling of the entry form: the shape selection by member code and the stored-size
// copy, the opening transfer, the top/bottom rows, the joints, plate, seams and material, the check list,
// and the plain families (straight ducts, hoppers, boxes, chambers, closing plates).
#pragma once
#include <cstdint>

namespace mrx6 {

// ---- Shape selection (shape_select.cpp).
// Presses the member code's palette and kind buttons and sets its options, as a user would.
void CADLink_ShapeSelect();
// Link_Size into the stored-size record from which Shape_Recalc recomputes the item.
void Link_Size_ToLoad();
// The item's size block back into Link_Size.
void Link_Size_FromInput();

// An ordinary elbow of equal widths divided into pieces by the job's pitch (fill_frame.cpp).
void CADLink_ElbowDivision();

// ---- Openings (openings.cpp).
void CADLink_KaikouSet();
// The same for the cut plate made of a closing plate (member code 77778): positions moved by 14.
void CADLink_KaikouSet_Shift();

// ---- Top and bottom rows (tenchi_set.cpp), each on CADLink_Tenchi.
void CADLink_TenchiSet();
void CADLink_TenchiSetKind();
void CADLink_TenchiSet3();
// The four offset calculators: end i and setting j (1-4) against sizes a and b.
void CADLink_TenchiCalc(int16_t i, int16_t j, double a, double b);
void CADLink_TenchiCalcMax(int16_t i, int16_t j, double a, double b);
void CADLink_TenchiCalcRev(int16_t i, int16_t j, double a, double b);
void CADLink_TenchiCalcFwd(int16_t i, int16_t j, double a, double b);

// ---- Joints, plate, seams, material and the check list (joints_seams.cpp).
void CADLink_KutiSet();
void CADLink_TeppSizeSet();
void CADLink_HazeSet(int16_t haze, int16_t flag);
void CADLink_ZaiSet(int16_t zai);
void CADLink_CheckListAdd(int16_t flag);

// ---- The plain families (plain_families.cpp): their filling groups, and their conversion rows.
void Fill_Plain_Install();
void Plain_Conv_Install();

}  // namespace mrx6
