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
// The three ends of the 9995-series branches from the rise kinds: kinds 4 and 5 read too, kind 2 with a
// positive size falling, and the values set before the offsets are worked out.
void CADLink_TenchiSet3Kind();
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

// ---- The elbows and silencer elbows (elbow_fill.cpp), the S-pipes and wraps (spipe_fill.cpp): their
// filling groups.
void Fill_Elbow_Install();
void Fill_SPipe_Install();
// The branch members (branch_fill.cpp): the two-way and three-way branches, tees and crosses.
void Fill_Branch_Install();
// The square-to-round pieces and the later hoppers (transition_fill.cpp).
void Fill_Transition_Install();
// The second filling of the 9995-series two-way branches and closing plates, for the member code `code`;
// sets `filled` to -1 for the five codes it fills and leaves it for any other.
void CADLink_InputSet2(double code, int16_t& filled);
// The radii of a wrap's four bends into slots 16-23 and their angles into 41-48 (spipe_fill.cpp).
struct Link_Size_Type;
// The direction flag of the 9999-series members from their first offset kind, rounded half to even; a
// kind beyond a 16-bit flag sets nothing and gives false: the member is refused (elbow_fill.cpp).
bool Direction_From_Offset_Kind();
void Wrap_Bend_Slots(const Link_Size_Type& s);
// The radii, corner lengths and angles the S-pipe and branch checks work out, taken back from the item's
// slots into Link_Size: Ri..R4 and R8 from 16-19 and 23, L3..T2 and the next from 33-37, T3 and T4 from
// 49 and 50, A3 and A4 from 43 and 44 (spipe_fill.cpp).
void Checked_Sizes_Back();

}  // namespace mrx6
