// The working state one item of the entry form leaves in the figure layer's shared variables while it is
// drawn and checked: its ends' top/bottom settings and the drops they give (Tenchi_*), its division joints
// (Bunkatu_Kouhou) and their sizes, the split S pipe's work values, and its accessory list with the division
// steel it names (Hokyo_Sizes), and the span its horizontal reinforcement is spaced over (YokoHo_Span). Registration, the checks and the development read these as the item's
// own; a new item begins with none of them, so that one whose sketch sets no such value (a straight has no
// top/bottom setting, a closing plate no division) stores none rather than the one the item drawn, loaded or
// developed before it left.
#pragma once

namespace mrx6 {

// Every value above replaced whole by a new item's: no setting, no drop, no division joint, no steel.
// Called wherever the entry form begins a new item (a shape chosen, a stored shape put on the form again
// before its rows are read into it).
void Item_Working_State_New();

}  // namespace mrx6
