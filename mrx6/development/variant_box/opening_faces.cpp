/*
 * Builds a bit mask of extra opening faces from the entered sizes, each test adding its bit
 * independently.
 */
#include "mrx6/development/variant_box/opening_faces.h"

#include <array>

#include "mrx6/common/figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

uint8_t Louvre_Box_More_Faces(const Opening_Item& item) {
  const std::array<double, 70>& s = item.entered;
  // F3 = 0, F4 = 5 and C1 = 1 give faces 2 and 4.
  uint8_t faces = 0;
  if (s[Sym::F3] == 0) faces |= Opening_Face_Bit(2);
  if (s[Sym::F4] == 0) faces |= Opening_Face_Bit(3);
  if (s[Sym::C1] == 1) faces |= Opening_Face_Bit(4);
  return faces;
}

}  // namespace mrx6
