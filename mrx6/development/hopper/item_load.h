// What the item load restores for the divided hoppers (the descriptor's load rules): their split
// buttons pressed.
#pragma once

namespace mrx6 {

void Hopper_Split_Top_Bottom();
void Hopper_Split_Ends();
void Hopper_Split_Both();

}  // namespace mrx6
