// The figures of the sloped elbows and the sloped S pipe, as far as the size block goes: each stores the sizes its check hands over into their item-size slots, so that
// registration, the print redraw and the development find them. Their sketches are still to come and
// will replace these registrations.
#pragma once

namespace mrx6 {

void Register_Drain_Slope_Figures();

}  // namespace mrx6
