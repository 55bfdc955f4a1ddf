// What the item load restores for the divided hoppers and the louvre chamber (the descriptor's load
// rules): their split buttons pressed; the chamber's top/bottom offset of end 2.
#pragma once

namespace mrx6 {

void Hopper_Split_Top_Bottom();
void Hopper_Split_Ends();
void Hopper_Split_Both();

// The louvre chamber's top/bottom setting is entered at end 1 alone: end 2 takes it, and its offset is
// worked out again from the loaded heights H1 and H2.
void End2_Offsets_From_End1();

}  // namespace mrx6
