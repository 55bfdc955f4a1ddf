// The short pipe with a sloped end "勾配_短管": four separate plates, one per face, in the order W1, W2,
// H1, H2. The slope lives in the prepared sizes and in the connection edges; the plates are laid out as
// straight plates without openings.
#pragma once

namespace mrx6 {

void Tenkai_KoubaiTankan();

}  // namespace mrx6
