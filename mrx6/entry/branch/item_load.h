// What the item load restores for the forks (the descriptor's load rules): the top/bottom offset of the
// third end.
#pragma once
#include <array>
#include <string>

namespace mrx6 {

// A fork turned to the right and not lying takes its third end's stored top/bottom setting again after
// the redraw, and the end's offset is worked out again from the loaded heights H1 and H3.
void Fork_Right_Offsets(const std::array<std::string, 4>& tenchi_names, const std::array<double, 4>& tenchi_values);

}  // namespace mrx6
