// The short pipe with a sloped end "勾配_短管": four separate plates, one per face, in the order W1, W2,
// H1, H2. The slope lives in the prepared sizes and in the connection edges; the plates are laid out as
// straight plates without openings.
#pragma once

namespace mrx6 {

struct Size_View;

void Tenkai_KoubaiTankan(const Size_View& s);

// Registers the sloped short pipe with the development run (core/run.h).
void Register_Tenkai_Sloped_Pipe();

}  // namespace mrx6
