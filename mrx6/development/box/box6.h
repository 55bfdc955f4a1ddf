// The six-face box "6面ﾎﾞｯｸｽ" (the plates it is made of: core/body_plates.h).
#pragma once

namespace mrx6 {

struct Size_View;

// Develops the six-face box into the open part.
void Tenkai_6Box(const Size_View& s);

// Registers the six-face box with the development run (core/run.h).
void Register_Tenkai_Box6();

}  // namespace mrx6
