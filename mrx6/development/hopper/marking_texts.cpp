/*
 * Builds the marking-text rows for the hopper shapes and passes them to Marking_Texts_Store with
 * the same Size_View. A _Texts function works out positions from the sizes and returns the rows
 * without storing them; its Making_ twin builds and stores in one step. Several shapes start with
 * the top and bottom rows and append the side or wrap rows, so the row numbers run on across both
 * groups. TumaIta_Bunkatu and Hanten_Sentaku are read as shared state, not passed in, so they must
 * be set before the builders that use them run.
 */
#include "mrx6/development/hopper/marking_texts.h"

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/marking/plate_anchors.h"
#include "mrx6/development/marking/plate_rows.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {

Marking_Texts HopperR_Texts(const Size_View& s) {
  // Both side plates share this position; the seam term depends on Tenchi_Top being exactly 0.
  const double side = s.H1 / 2 + Marking_Seam_W_If(s.Tenchi_Top == 0);
  return Four_Plates_Texts(s.W1 / 2 + s.F1, side, side);
}

// Reuses the plain R hopper's rows and replaces everything after the first two, so a change to
// HopperR_Texts also moves the marks here.
Marking_Texts HopperR_Guru_Texts(const Size_View& s) {
  // The left plate must stay the third row of HopperR_Texts, because it is picked by index below.
  Marking_Texts rows = HopperR_Texts(s);
  // The wrapped end plate: its first piece as the plain R hopper's left plate, the others 20 up.
  const Marking_Text left = rows[2];
  // The left row was copied out first, since this cut to two rows destroys it.
  rows.resize(2);
  // Later pieces sit at plain half height without the seam term of the left row: H1 = 400 gives
  // 200.
  auto piece = [&s](int16_t n, Plate_Letter letter) {
    return Plate_Row(n, Marking_Key_HW, Plate_Label(letter), s.H1 / 2, 20);
  };
  // Splits 2 and 3 give the same rows. Split 4 puts a front-lettered piece in row 4, which pushes
  // the right plate to row 5. Any other value leaves only the two rows kept above.
  switch (TumaIta_Bunkatu) {
    case 1: rows.push_back(left); break;
    case 2:
    case 3: Marking_Texts_Append(rows, {left, piece(4, Plate_Letter::右板)}); break;
    case 4: Marking_Texts_Append(rows, {left, piece(4, Plate_Letter::前板), piece(5, Plate_Letter::右板)}); break;
    default: break;
  }
  return rows;
}

void Making_HopperR(const Size_View& sz) { Marking_Texts_Store(HopperR_Texts(sz), sz); }
void Making_HopperR_Guru(const Size_View& sz) { Marking_Texts_Store(HopperR_Guru_Texts(sz), sz); }

namespace {

using L = Plate_Letter;

}  // namespace

// Top and bottom share one position taken from W1; the side rows follow from Sayu_Texts.
Marking_Texts Hopper_Texts(const Size_View& s, double ref_straight1, double, double, double) {
  const double x = Marking_Rule_T(s, s.W1);
  Marking_Texts rows = TenChi_Texts(x, 0, 0, x, 0, 0);
  Marking_Texts_Append(rows, Sayu_Texts(s, ref_straight1));
  return rows;
}

Marking_Texts HopperTenti_Texts(const Size_View& s, double ref_straight1, double, double, double, double first_e1, double second_e1, double,
                                double) {
  // Only the first piece goes through the rule functions; the second is marked at its bare middle,
  // so second_e1 = 300 gives 150. The sides are whole here and use the full H1.
  const double x1 = Marking_Rule_T(s, first_e1), x2 = second_e1 / 2, side = Marking_Rule_S(s, s.H1, ref_straight1);
  return Marking_Texts{{1, Marking_Key_WH, Plate_Label(L::天板, "1"), x1, 0, 0},
                       {2, Marking_Key_WH, Plate_Label(L::天板, "2"), x2, 0, 0},
                       {3, Marking_Key_WH, Plate_Label(L::地板, "1"), x1, 0, 0},
                       {4, Marking_Key_WH, Plate_Label(L::地板, "2"), x2, 0, 0},
                       {5, Marking_Key_HW, Plate_Label(L::左板), side, 0, 0},
                       {6, Marking_Key_HW, Plate_Label(L::右板), side, 0, 0}};
}

Marking_Texts HopperTuma_Texts(const Size_View& s, double ref_straight1, double, double, double, double side_first_e1,
                               double side_second_e1, double, double) {
  const double x = Marking_Rule_T(s, s.W1);
  // The same scheme as the top and bottom split, turned onto the sides: left and right share s1
  // for their first pieces and s2 for their second.
  const double s1 = Marking_Rule_S(s, side_first_e1, ref_straight1), s2 = side_second_e1 / 2;
  Marking_Texts rows = TenChi_Texts(x, 0, 0, x, 0, 0);
  Marking_Texts_Append(rows, Marking_Texts{{3, Marking_Key_HW, Plate_Label(L::左板, "1"), s1, 0, 0},
                                           {4, Marking_Key_HW, Plate_Label(L::左板, "2"), s2, 0, 0},
                                           {5, Marking_Key_HW, Plate_Label(L::右板, "1"), s1, 0, 0},
                                           {6, Marking_Key_HW, Plate_Label(L::右板, "2"), s2, 0, 0}});
  return rows;
}

Marking_Texts HopperTate_Texts(const Size_View& s, double ref_straight1, double, double, double, double first_e1, double second_e1, double,
                               double, double side_first_e1, double side_second_e1, double, double) {
  // Combines both splits, so the side pieces start at row 5 instead of 3.
  const double x1 = Marking_Rule_T(s, first_e1), x2 = second_e1 / 2;
  const double s1 = Marking_Rule_S(s, side_first_e1, ref_straight1), s2 = side_second_e1 / 2;
  return Marking_Texts{{1, Marking_Key_WH, Plate_Label(L::天板, "1"), x1, 0, 0},
                       {2, Marking_Key_WH, Plate_Label(L::天板, "2"), x2, 0, 0},
                       {3, Marking_Key_WH, Plate_Label(L::地板, "1"), x1, 0, 0},
                       {4, Marking_Key_WH, Plate_Label(L::地板, "2"), x2, 0, 0},
                       {5, Marking_Key_HW, Plate_Label(L::左板, "1"), s1, 0, 0},
                       {6, Marking_Key_HW, Plate_Label(L::左板, "2"), s2, 0, 0},
                       {7, Marking_Key_HW, Plate_Label(L::右板, "1"), s1, 0, 0},
                       {8, Marking_Key_HW, Plate_Label(L::右板, "2"), s2, 0, 0}};
}

Marking_Texts Hagoita_Texts(const Size_View& s, int16_t division, double extension1, double extension2, double slant, double ref_straight) {
  const double x = Marking_Rule_T(s, s.W1);
  Marking_Texts rows = TenChi_Texts(x, 0, 0, x, 0, 0);
  const double first = Marking_Rule_H(s, s.H1, ref_straight);
  // The last wrap piece is marked 100 mm short of the far end of the run it starts on.
  const double side = s.H1 / 2 + Marking_Positive(s.Tenchi_Top);
  // With extensions of 50 and 50 and a slant of 500, run is 500.
  const double run = extension1 + extension2 + slant - 100;
  switch (division) {
    case 1:
      Marking_Texts_Append(rows, Marking_Texts{{3, Marking_Key_HW, Item_Label(" W"), first, 0, 0}});
      break;
    case 2:
    case 3: {
      // Division 2 starts the last piece's run after the whole W2, division 3 after half of it:
      // with W2 = 400 and run = 500 the mark lands at 900 or 700. The braces keep start local, as
      // the jump to case 4 may not pass its initialisation.
      const double start = division == 2 ? s.W2 : s.W2 / 2;
      Marking_Texts_Append(rows, Marking_Texts{{3, Marking_Key_HW, Item_Label(" W1"), first, 0, 0},
                                               {4, Marking_Key_HW, Item_Label(" W2"), side, start + run, 0}});
      break;
    }
    // In three pieces the middle one is centred on H2, and the last uses run with no W2 share
    // added.
    case 4:
      Marking_Texts_Append(rows, Marking_Texts{{3, Marking_Key_HW, Item_Label(" W1"), first, 0, 0},
                                               {4, Marking_Key_HW, Item_Label(" W2"), s.H2 / 2, 0, 0},
                                               {5, Marking_Key_HW, Item_Label(" W3"), side, run, 0}});
      break;
    default:
      break;
  }
  return rows;
}

Marking_Texts Hopper2Mai_Texts(const Size_View& s, double a, double b) {
  Marking_Texts rows;
  // Plate 1 is marked on its second W face, past the seam allowance where a straight run carries it.
  const double x1 = s.H1 + s.W1 + s.W1 / 2 + (s.S1 > 0 ? a : 0.0);
  // Values other than -1 and 0 add no row for plate 1.
  if (Hanten_Sentaku == -1) {
    rows = Marking_Texts{{1, Marking_Key_WH, Plate_Label(L::地板), x1, 0, 0}};
  } else if (Hanten_Sentaku == 0) {
    rows = Marking_Texts{{1, Marking_Key_WH, Plate_Label(L::天板), x1, 0, 0}};
  }
  // Plate 2 keeps number 2 even when plate 1 has no row, and b is added whatever S1 is.
  Marking_Texts_Append(rows, Marking_Texts{{2, Marking_Key_HW, Plate_Label(L::右板), s.H1 / 2 + b, 0, 0}});
  return rows;
}

// The twins from here on pass their arguments straight through in order. Nearly all are doubles,
// so two swapped by mistake would still compile.
void Making_Hopper(const Size_View& sz, double ref_straight1, double straight2, double seam1, double seam2) {
  Marking_Texts_Store(Hopper_Texts(sz, ref_straight1, straight2, seam1, seam2), sz);
}
void Making_HopperTenti(const Size_View& sz, double ref_straight1, double straight2, double seam1, double seam2, double first_e1,
                        double second_e1, double first_e2, double second_e2) {
  Marking_Texts_Store(
      HopperTenti_Texts(sz, ref_straight1, straight2, seam1, seam2, first_e1, second_e1, first_e2, second_e2), sz);
}
void Making_HopperTuma(const Size_View& sz, double ref_straight1, double straight2, double seam1, double seam2, double side_first_e1,
                       double side_second_e1, double side_first_e2, double side_second_e2) {
  Marking_Texts_Store(HopperTuma_Texts(sz, ref_straight1, straight2, seam1, seam2, side_first_e1, side_second_e1,
                                       side_first_e2, side_second_e2), sz);
}
void Making_HopperTate(const Size_View& sz, double ref_straight1, double straight2, double seam1, double seam2, double first_e1,
                       double second_e1, double first_e2, double second_e2, double side_first_e1, double side_second_e1,
                       double side_first_e2, double side_second_e2) {
  Marking_Texts_Store(HopperTate_Texts(sz, ref_straight1, straight2, seam1, seam2, first_e1, second_e1, first_e2, second_e2,
                                       side_first_e1, side_second_e1, side_first_e2, side_second_e2), sz);
}
void Making_Hagoita(const Size_View& sz, int16_t division, double extension1, double extension2, double slant, double ref_straight) {
  Marking_Texts_Store(Hagoita_Texts(sz, division, extension1, extension2, slant, ref_straight), sz);
}
// The unnamed second argument is dropped; only a and b reach the builder.
void Making_Hopper_2Mai(const Size_View& sz, double, double a, double b) { Marking_Texts_Store(Hopper2Mai_Texts(sz, a, b), sz); }

}  // namespace mrx6
