// The filling of the entry form with the CAD member being imported: the set-up of every member, the
// dispatch of its member code to one filling family, and the common tail that recomputes the item,
// applies the 仕様, transfers openings, joints, plate, seams and material, lists the item in the check
// list and presses 登録. The families register by group from their own files; a group nothing
// registered fills nothing, and the member is listed as not transferable.
//
// The families write the entry form in the notation of the shop's import rules:
//   Box_Set(Sym::W1, Link_Size.WA);    // W1 ← WA: the text of W1's box (Size_Map; 99 the spare box)
//   Box_Enter(Sym::L1, Link_Size.La);  // L1 ⇐ La: the same, then confirmed as after Enter
//   Slot(12) = Link_Size.La;           // S12 := La
//   Box_Val(Sym::F1)                   // Val(F1)
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/common/figure_state.h"

namespace mrx6 {

void Box_Set(int symbol, double v);
void Box_Enter(int symbol, double v);
// The entry form's size block, as the link drives the form: what the form's checks left there is read
// back (and a few slots written) through here alone, and each check the link runs is handed it.
Item_Size& Form_Sizes();
double& Slot(int k);
double Box_Val(int symbol);

// The runs of the families, in the order given: each box or slot with the member of Link_Size it takes.
//   Boxes_Set({{W1, &Link_Size_Type::WA}, {H1, &Link_Size_Type::HA}});  // W1 ← WA, H1 ← HA
struct Size_Field {
  int place;                         // a dimension symbol, or a slot number
  double Link_Size_Type::*member;
};
using Size_Fields = std::initializer_list<Size_Field>;
void Boxes_Set(Size_Fields boxes);    // X ← v
void Boxes_Enter(Size_Fields boxes);  // X ⇐ v, each confirmed before the next is typed
void Slots_Set(Size_Fields slots);    // Sk := v
void Slots_Take(Size_Fields slots);   // v := Sk, what the check left taken back
void Slots_Clear(std::initializer_list<int> slots);  // Sk := 0

// A family: fills the form for the member and sets `filled` to -1 when it took the member.
using Fill_Family = void (*)(int16_t& filled);
// Registers the family of dispatch group `group` (1-58); a group outside the table is a helmcam::Error.
void Fill_Register(int16_t group, Fill_Family family);
Fill_Family Fill_Registered(int16_t group);
// The dispatch group of a member code, 0 for none.
int16_t Fill_Group_Of(double code);

// The name of the blanking plate the closing-plate family makes: "閉止板" or "切板角角" by 閉止板種類.
extern std::string Link_ClosureName;

// One member: set-up, the family of its code, the common tail.
void CADLink_InputSet();
// The common tail after the family, from the transfer check to 登録.
void CADLink_InputSet_Tail(int16_t& filled);

// Points the import run at the filling and registers every family; called once at start-up.
void CADLink_Fill_Install();

void Reset_Fill_Frame_State();

}  // namespace mrx6
