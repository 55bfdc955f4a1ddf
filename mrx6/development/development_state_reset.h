// The state of every module of mrx6/development (the development settings, the development core and the
// shape developments, each family's by the reset its descriptor names) back to where the program starts.
// Unlike the other libraries' resets, it leaves the entry's (and so every library's below the entry) to its
// callers, so that the development names no entry header: the hand-over's reset runs the entry's first,
// then this one, and the development's tests start from Reset_Development_And_Entry_State()
// (state_reset_fixture.h).
#pragma once

namespace mrx6 {

void Reset_Development_State();

}  // namespace mrx6
