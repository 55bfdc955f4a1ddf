// The fixture stubs' steps of the development window's set-up (the descriptor's window rows).
#pragma once
#include <cstdint>

#include "mrx6/development/core/window_panel.h"

namespace mrx6 {

// The fixture stubs' option frame: their plate taking.
void Fixture_Stub_Option(Purazuma_F_Panel& f, const Size_View& sizes);

}  // namespace mrx6
