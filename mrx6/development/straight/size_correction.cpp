#include "mrx6/development/straight/size_correction.h"

#include <cmath>

#include "mrx6/common/item.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

namespace {
// The straight section's group of the duct's length.
constexpr int Length_Group = 7;
}  // namespace

void Straight_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto D = [&c](int g, int r) { return c.value(Hosei_Section::Straight, g, r); };
  const int p = Teisyaku_Itadori;
  if (p == 0 || p == 1 || p == 2 || p == 5 || p == 6) {
    // The four-plate group serves every taking without a group of its own (none chosen yet, and the
    // wrap-around takings), as the opening positions read it (SizeHosei_Get): groups 5 and 6 are the
    // one-piece taking's faces, and a W face's correction must not grow an H face.
    const int g = p == 2 ? 2 : 1;
    s.W1 += D(g, 1);
    s.H1 += D(g, 2);
  } else if (p == 3 || p == 4) {
    // The U-shaped and one-piece takings correct each face on its own.
    const int g = p == 3 ? 3 : 5;
    s.W1 += D(g, 1);
    s.W2 += D(g, 2);
    s.H1 += D(g + 1, 1);
    s.H2 += D(g + 1, 2);
  }
  s.L1 += D(Length_Group, 1);
}

void Chamber_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Straight, 1);
  s.W1 += a;
  s.H1 += b;
  s.L1 += c.value(Hosei_Section::Straight, Length_Group, 1);
}

void Slope_Short_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Straight, 1);
  s.W1 += a;
  s.W2 = s.W1;
  s.H1 += b;
  s.H2 = s.H1;
}

void Slope_Short_After_Correction(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  s.W1 = std::sqrt(s.W1 * s.W1 + s.UP * s.UP);
  const int16_t slope = Development_Item().options.slope;
  if (slope == 0) {
    s.H1 += s.UP;
  } else if (slope == 4) {
    s.H2 += s.UP;
  }
}

void Straight_Duct_Corrections_Handed(const Handed_Corrections& c) {
  const auto faces = [&](int g) {
    c.face[1] = c.value(Hosei_Section::Straight, g, 1);
    c.face[2] = c.value(Hosei_Section::Straight, g, 2);
    c.face[3] = c.value(Hosei_Section::Straight, g + 1, 1);
    c.face[4] = c.value(Hosei_Section::Straight, g + 1, 2);
  };
  const int p = Teisyaku_Itadori;
  if (p == 0 || p == 1 || p == 5 || p == 6) {
    c.Pair(Hosei_Section::Straight, 1);
  } else if (p == 2) {
    c.Pair(Hosei_Section::Straight, 2);
  } else if (p == 3) {
    faces(3);
  } else if (p == 4) {
    faces(5);
  }
  c.l = c.value(Hosei_Section::Straight, 7, 1);
}

void Chamber_Corrections_Handed(const Handed_Corrections& c) {
  c.Pair(Hosei_Section::Straight, 1);
  c.l = c.value(Hosei_Section::Straight, 7, 1);
}

}  // namespace mrx6
