// One block of the entry-form state kept in the common library (entry_state.h gathers them): a file
// includes the blocks it uses, so a change to one block rebuilds only its users.
// Entry-form values the checks, the message texts and the development read: the silent re-evaluation
// switch, the seam and the joint names and the quantity of the current item.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mrx6 {

// Non-zero (-1) while stored or imported items are re-evaluated: the checks then run without showing
// any message box.
extern int16_t Silent_Check;
// True (-1) while the CAD-link import drives the entry form itself, member by member; warnings meant for
// a person at the form stay quiet then.
extern int16_t CADLink_Running;

// The seam kind of the current item (the text of Input_F's CB_Haze).
extern std::string Haze_Name;
// The joint method of each connection end as shown on the entry form, element k for end k + 1.
extern std::vector<std::string> Setu_Names;
// The quantity box's value rounded to a whole number: the development's reading of the item and the
// header row writer set it from the entry form; the header row and the closing plates read it.
extern int16_t Item_Suryo;

// Everything above back to its state before the form is first used.
void Reset_Entry_Values_State();

}  // namespace mrx6
