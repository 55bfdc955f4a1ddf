/*
 * Builds the rows of marking text for three elbow developments, each row giving a plate number, a
 * size key, a label, x, y and an angle. The builders only return their rows; the functions that
 * Erubo_Marking_Install puts into the global hooks hand them to Marking_Texts_Store. Besides their
 * arguments the builders read shared state such as Muki_LR, the seam allowances and Part_Count, so
 * that state must belong to the current part before a hook is called.
 */
#include "mrx6/development/elbow/marking_texts.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/marking/bend_plates.h"
#include "mrx6/development/marking/plate_anchors.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

Marking_Texts Erubo_Texts(const Size_View& s, double, double, double, double a4, double, double a6, double a7,
                          double a8, double a9, double a10, double a11, double a12, double a13, double a14) {
  const double base = s.W2 / 2 + s.F2 - a4;
  // Top and bottom switch separately: with only a top offset, plate 1 goes to (a11, a12) while
  // plate 2 stays at base, still turned by its own angle a10.
  Marking_Texts rows = Marking_Offset_TopBottom(Marking_Key_W2H2, base, s.Tenchi_Top != 0, a11, a12, a9, base,
                                                s.Tenchi_Bottom != 0, a13, a14, a10);
  const double half = s.H2 / 2;
  const double o = s.Tenchi_Top;
  // Without an offset the first plate starts past the outer seam, the second past the inner one, unless
  // end 2 is the narrower and the inner seam lies beyond the plate.
  const double x3 = Marking_By_Offset(half, o, HazeSiro_W);
  // With H2 300 and an allowance of 5, x4 is 150 + 5 = 155 at offset 0, 150 + 30 = 180 at offset
  // 30, and plain 150 at a negative offset.
  const double x4 = Marking_By_Offset(half, o, s.H2 < s.H1 ? 0 : UchiHazeSiro_W);
  // The piece count arrives as a double and is compared exactly; a value other than 1 or 2 leaves
  // just the top and bottom rows.
  if (a6 == 1.0) {
    Marking_Texts_Append(rows, {{3, Marking_Key_H2W2, Marking_Side_First(), x3, 0, 0},
                                {4, Marking_Key_H2W2, Marking_Side_Second(), x4, 0, 0}});
  } else if (a6 == 2.0) {
    // The inner plate in two: its second piece is anchored on its own length.
    double x_second = half;
    if (o > 0) {
      x_second = std::abs(a7);
    } else if (o == 0 || s.H2 == s.H1) {
      // A negative offset reaches this branch only when both heights are equal; with differing
      // heights the anchor stays at half of H2. A length a8 of 90 gives 45.
      x_second = a8 / 2;
    }
    Marking_Texts_Append(rows, {{3, Marking_Key_H2W2, Marking_Side_First("1"), x3, 0, 0},
                                {4, Marking_Key_H2W2, Marking_Side_First("2"), x_second, 0, 0},
                                {5, Marking_Key_H2W2, Marking_Side_Second(), x4, 0, 0}});
  }
  return rows;
}

Marking_Texts Erubo3Mai_Texts(const Size_View& s, double a2, double a4, double a6) {
  const double base = s.W2 / 2 + s.F2 - a4;
  Marking_Texts rows = TenChi_Texts(base, 0, 0, base, 0, 0);
  const double half = s.H2 / 2;
  const double near_x = half + HazeSiro_W;
  // The wrap-around plate starts at the near side; the far piece is read from its other end, turned over.
  const std::string near = Marking_Side_Label(Muki_LR == "右");
  const std::string far = Marking_Side_Label(Muki_LR == "左");
  const std::string label = Marking_ItemText + ItaNo_Hyphen;
  if (a6 == 1.0) {
    Marking_Texts_Append(rows, {{3, Marking_Key_HW, label, near_x, 0, 0}});
  } else if (a6 == 2.0) {
    Marking_Texts_Append(rows, {{3, Marking_Key_HW, near, near_x, 0, 0}, {4, Marking_Key_HW, far, half, a2, 180}});
  } else if (a6 == 3.0) {
    // The middle piece takes number 4 and pushes the far piece to 5. Only the near piece has the
    // seam allowance in its x.
    Marking_Texts_Append(rows, {{3, Marking_Key_HW, near, near_x, 0, 0},
                                {4, Marking_Key_HW, label + ItaNo_Hyphen + "中", half, 0, 0},
                                {5, Marking_Key_HW, far, half, a2, 180}});
  }
  return rows;
}

Marking_Texts Erubo2Mai_Texts(const Size_View& s, double a1, double a2, double a3) {
  // A stored 0 counts as the first piece. Piece 2 swaps the two letters, and other values give
  // both side plates a label without a letter.
  const int16_t piece = Part_Count[1] == 0 ? 1 : Part_Count[1];
  std::string first, second;
  if (piece == 1) {
    first = Marking_Side_First(), second = Marking_Side_Second();
  } else if (piece == 2) {
    first = Marking_Side_Second(), second = Marking_Side_First();
  } else {
    first = second = Marking_ItemText + ItaNo_Hyphen;
  }
  const double x12 = s.W2 / 2 + a1;
  Marking_Texts rows = TenChi_Texts(x12, 0, 0, x12, 0, 0);
  Marking_Texts_Append(
      rows, {{3, Marking_Key_HW, first, s.H2 / 2 + a2, 0, 0}, {4, Marking_Key_HW, second, s.H2 / 2 + a3, 0, 0}});
  return rows;
}

// Overwrites all three hooks whatever they hold, so a caller that wants to keep a replacement has
// to test them first.
void Erubo_Marking_Install() {
  Making_Erubo = [](const Size_View& s, double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                    double a8, double a9, double a10, double a11, double a12, double a13, double a14) {
    Marking_Texts_Store(Erubo_Texts(s, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14), s);
  };
  // The wrap-around side plate: the outer length is the far piece's, the part count the pieces'.
  Making_Erubo_Guru = [](const Size_View& s, double, double out_len, double, double straight_a, double, double count) {
    // Of the six numbers this hook receives, the second, fourth and sixth are used.
    Marking_Texts_Store(Erubo3Mai_Texts(s, out_len, straight_a, count), s);
  };
  Making_Erubo2Mai = [](const Size_View& s, double a1, double a2, double a3, double, double, double) {
    Marking_Texts_Store(Erubo2Mai_Texts(s, a1, a2, a3), s);
  };
}

}  // namespace mrx6
