// The part set-up that every development procedure runs first for each of its parts: it fills the kind,
// report and display-order records that travel with the flat patterns to Ruza, heads the part's marking
// record, picks the branch set-backs and the round cut width by thickness, prepares the development sizes
// and clears the part's sheet-area entries. Also the small list helpers that keep a part's fold and rib
// groups in step with its plates, and the rib stations at the fixed pitch.
//
// The item values below are set by whoever hands an item to the development (the entry form's
// development button, the development window, the Ruza hand-over) before the run; the set-up only reads
// them.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace mrx6 {

struct Item;
struct Size_View;

// ---- The item being developed.
extern double Item_Quantity;      // 数量
extern double Item_NyuryokuID;    // 入力ＩＤ of the item handed over; 0 when none
extern int16_t Item_MaterialID;   // material-name ID (材質) for the material/thickness code
extern std::string Item_GenbaName;  // 現場名 of the job
extern std::string Item_TanpinNo1;  // 単品番号1 (empty when the 系統名 marking is off)
extern double Item_TanpinNo2;       // 単品番号2

// ---- Marking text of the item: 単品番号1, separator, 単品番号2, separator, part number (split items).
extern std::string Marking_ItemText;
extern std::string Marking_Sep1, Marking_Sep2;

// The run's state that the development reads beside the item (the ends' top and bottom offsets, the
// hand, the branch elbow's direction and flange setting, the division counts and joints, the guide and
// the rib), set from the item as it is stored, so that an item develops the same whatever form showed
// what last. Whoever hands an item over sets it before the run.
void Development_Run_State_Set(const Item& item);

// The division count the development takes for an item: the pieces its shape's figure lays it in where
// the shape fixes them (the S pipe, the divided wrap), else the division stored with it. The run's state
// above and the development window both take it from here, so the window shows the division the item
// develops in.
int16_t Development_Division_Count(const Item& item);

// ---- Written by the set-up.
// The set-back (控え寸法) of branch legs 1-3 by each leg's plate thickness; element 0 unused.
extern std::array<double, 4> Hikae_Leg;
// The cut width of the round developments by the item's thickness class.
extern double Maru_CutWidth;

// The thickness of part p (0-3) of the item handed: the value of its thickness name (Item::thicknesses,
// parts 1-3; 0 for part 0).
double Piece_Thick(int16_t p);

// Fills the part's records and prepares the development sizes in the block of the sizes it is handed (the
// block the run hands the part's procedures), as described above. A development shape that has no row in
// the shape table of the job database cannot be handed to Ruza: Tenkai_Error.
void Tenkai_ItemSetup(const Size_View& sizes);

// Appends count empty groups (99, 253) to the fold lines, or to the rib lines; none for count <= 0.
void Ori_Blank_Add(int16_t count);
void Rib_Blank_Add(int16_t count);

// Rib stations of a plate length at the fixed pitch 300: the count Int(length / 300 + 0.99999) - 1 into
// Rib_Pitch_Count and the centring margin (length - (n·300 - 300)) / 2 into Rib_Pitch_Margin. A length of
// 33,300.003 mm or more, whose span (n - 1)·300 passes a 16-bit count, is a development error.
extern int16_t Rib_Pitch_Count;
extern double Rib_Pitch_Margin;
void Rib_Pitch_Set(const double& length);

// ---- Part marking. Marking_Clear empties Marking_Now; the marking builders belong to the marking library
// and stand as hooks that do nothing until it points them.
void Marking_Clear();
// The marking entries of the plates of a straight duct, box or plate part of those sizes.
extern std::function<void(const Size_View&, int16_t)> Making_TyokkanBox;

// The development sizes of the part (copy, remap, corrections, the report sizes) into the block the set-up
// is handed and its centimetre and metre copies into the copies beside it: Tenkai_Size_Set (core/sizes.h)
// of the item handed to the development, after a reset; a test may watch the set-up through it.
extern std::function<void(const Size_View& sizes)> Tenkai_Size_Set_Hook;
// Points Tenkai_Size_Set_Hook at Tenkai_Size_Set: without it every part develops from zero sizes. The
// program's start-up and the reset below both call it.
void Tenkai_Item_Setup_Install();

void Reset_Tenkai_Item_Setup_State();

}  // namespace mrx6
