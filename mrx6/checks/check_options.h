// The division combo of the entry form as the checks set it back from code, and what a division, a side
// reinforcement or guide vanes chosen there do to the item: the entry form's handlers (which then move
// the focus) and the checks' tests both take a choice through here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "mrx6/common/figure_state.h"

namespace mrx6 {

// The division combo back to its first entry (no division); its handler runs. With an empty combo the
// division count is set to 1 directly.
void Division_To_First();

// The division count a division's stored name ("2分割") stands for; 0 for any other text.
int16_t Division_Count(const std::string& word);

// `sizes` is the item's size block, which the check run again is handed.
// The side reinforcement chosen: its kind list shown where the job lets the kind be chosen, and the item
// checked again where no box is being entered.
void Side_Reinforcement_Taken(Item_Size& sizes);

// The side reinforcement turned off: none chosen, its kind list hidden, and the item checked again
// where sizes stand and no first pass runs.
void Side_Reinforcement_Dropped(Item_Size& sizes);

// Guide vanes chosen, or none (their length cleared): the item checked again where no box is being
// entered.
void Guide_Vanes_Taken(Item_Size& sizes);
void Guide_Vanes_Dropped(Item_Size& sizes);

// The division combo's choice taken: the count stored, the pieces' angles shared evenly, the side
// reinforcement and the angle boxes shown or hidden as the shape's division rule says, the ends'
// division set, and the item checked again. `sizes` the item's sizes as the checks leave them (the angle
// boxes follow its R2, the inner joints of a split shape its widths); `reinforcement_off` is what turns
// the side reinforcement off where the rule wants it off when divided (the entry form's option handler,
// which also moves the focus; none: Side_Reinforcement_Dropped).
void Division_Chosen(Item_Size& sizes, const std::function<void()>& reinforcement_off = nullptr);

}  // namespace mrx6
