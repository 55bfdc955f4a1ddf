/*
 * Builds the marking text rows for the plates of several box kinds: for each plate a number, a
 * label and a text position taken as half of a working size or piece height. Each builder returns
 * its rows in ascending plate number, and the matching storing function passes them with the same
 * sizes to Marking_Texts_Store. Labels start from the item text current at the call. The variant
 * boxes and the first part of the separated box also read Box_ItaTori, so both globals must be set
 * beforehand.
 */
#include "mrx6/development/variant_box/marking_texts.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "mrx6/common/entry_frame_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/marking/plate_anchors.h"
#include "mrx6/development/marking/plate_rows.h"
#include "mrx6/development/settings/nest_settings.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

using L = Plate_Letter;

// A plate numbered instead of lettered: part label, separator, plate number.
std::string Numbered(int16_t n) { return Marking_ItemText + ItaNo_Hyphen + vb::CStr(n); }

// A working size in centimetres in its shortest decimal form, as the BL boxes write line 1.
std::string Cm(double size) { return vb::CStr(size / 10); }
// Keeps the argument order and drops needless decimals: 305 and 1200 give "30.5ｘ120".
std::string Cm_Pair(double a, double b) { return Cm(a) + "ｘ" + Cm(b); }

// The variant boxes' plates 3 on, numbered, by their plate taking: how many end plates the kind has.
int16_t Henkei_Last_Plate(bool extra_end_plate) {
  // The result is the last plate's number, with the two body plates counted, so 2 means no end
  // plates. Taking 3 gives 5, that is end plates 3, 4 and 5. The extra plate matters for takings 3
  // and 4 alone.
  switch (Box_ItaTori) {
    case 1: return 3;
    case 2: return 4;
    case 3: return extra_end_plate ? 6 : 5;
    case 4: return extra_end_plate ? 8 : 7;
    default: return 2;
  }
}

Marking_Texts HenkeiBox_Texts(const Size_View& sizes, bool extra_end_plate) {
  const Size_View& s = sizes;
  Marking_Texts rows = {Plate_Row(1, Marking_Key_WH, Numbered(1), s.L1 / 2),
                        Plate_Row(2, Marking_Key_WH, Numbered(2), s.L1 / 2)};
  const int16_t last = Henkei_Last_Plate(extra_end_plate);
  // Does not run when the last plate is 2, leaving the two body rows.
  for (int16_t n = 3; n <= last; ++n) rows.push_back(Plate_Row(n, Marking_Key_HW, Numbered(n), s.H1 / 2));
  return rows;
}

}  // namespace

// One nonzero size is enough to drop the extra plate: with taking 3, sizes 0 and 30 end at plate
// 5, and 0 and 0 at plate 6.
Marking_Texts HenkeiBoxU_Texts(const Size_View& sizes) {
  const Size_View& s = sizes;
  // The U box has one more end plate when its sizes S16 and S17 are both 0.
  return HenkeiBox_Texts(sizes, s.R1 == 0 && s.R2 == 0);
}

// Passing false keeps R1 and R2 out of the count, so taking 4 ends at plate 7 whatever they hold.
Marking_Texts HenkeiBoxL_Texts(const Size_View& sizes) { return HenkeiBox_Texts(sizes, false); }

// Gives four rows whatever Box_ItaTori holds.
Marking_Texts BL5Box_Texts(const Size_View& sizes) {
  const Size_View& s = sizes;
  const std::string body = Cm_Pair(s.H1, s.L1), ends = Cm_Pair(s.H1, s.W1);
  const double along = s.L1 / 2, across = s.W1 / 2;
  return {Plate_Own_Row(1, body, Numbered(1), along), Plate_Own_Row(2, body, Numbered(2), along),
          Plate_Own_Row(3, ends, Numbered(3), across), Plate_Own_Row(4, ends, Numbered(4), across)};
}

Marking_Texts BL6BoxBunri_Texts(const Size_View& sizes) {
  const Size_View& s = sizes;
  // The side plates carry this same W1 by L1 text; H1 enters through their text position alone.
  const std::string size = Cm_Pair(s.W1, s.L1);
  const double body = s.L1 / 2, side = s.H1 / 2;
  Marking_Texts rows = {Plate_Own_Row(1, size, Plate_Label(L::天板), body), Plate_Own_Row(2, size, Plate_Label(L::地板), body)};
  auto add = [&](std::initializer_list<L> letters) {
    // Numbers follow the order of the letters, so reordering a list below moves the labels to
    // other plates. Taking 5 gives left 3, back 4, right 5 and front 6.
    int16_t n = 3;
    for (L l : letters) rows.push_back(Plate_Own_Row(n++, size, Plate_Label(l), side));
  };
  switch (Box_ItaTori) {
    case 1:
    case 2: add({L::左板}); break;
    case 3:
    case 4: add({L::左板, L::右板}); break;
    case 5: add({L::左板, L::後板, L::右板, L::前板}); break;
    default: break;
  }
  return rows;
}

Marking_Texts BL6BoxBunri2_Texts(const Size_View& sizes) {
  const Size_View& s = sizes;
  const std::string size = Cm_Pair(s.W2, s.L2);
  const double across = s.L2 / 2, along = s.W2 / 2;
  // The second part by how many plates it is taken in (S18): one, two, or four lettered round it.
  const double kind = s.R3;
  if (kind == 1) return {Plate_Own_Row(1, size, Item_Label(ItaNo_Hyphen), across)};
  // The separator alone tells the two plates apart: item 12 gives "12" and then "12-".
  if (kind == 2) return {Plate_Own_Row(1, size, Item_Label(""), across), Plate_Own_Row(2, size, Item_Label(ItaNo_Hyphen), across)};
  if (kind == 4) {
    // Positions alternate with the letters: L2 700 and W2 400 give 350, 200, 350, 200.
    return {Plate_Own_Row(1, size, Plate_Label(L::左板), across), Plate_Own_Row(2, size, Plate_Label(L::天板), along),
            Plate_Own_Row(3, size, Plate_Label(L::右板), across), Plate_Own_Row(4, size, Plate_Label(L::地板), along)};
  }
  // Kind 3, for example, yields no rows, and the empty list is still handed on to be stored.
  return {};
}

Marking_Texts GarariBox_Texts(const Size_View& sizes, double a, double b, double c, double d) {
  const Size_View& s = sizes;
  Marking_Texts rows = TenChi_Texts(s.W1 / 2, 0, 0, s.W1 / 2, 0, 0);
  // Any other C1, such as 2, leaves the top and bottom rows alone.
  if (s.C1 == 0) {
    Marking_Texts_Append(rows, {Plate_Row(3, Marking_Key_HW, Plate_Label(L::左板), s.H1 / 2),
                                Plate_Row(4, Marking_Key_HW, Plate_Label(L::右板), s.H1 / 2),
                                Plate_Row(5, Marking_Key_HW, Plate_Label(L::前板), s.H2 / 2)});
  } else if (s.C1 == 1) {
    // The side and front plates divided in two pieces each.
    Marking_Texts_Append(rows, {Plate_Row(3, Marking_Key_HW, Plate_Label(L::左板, " 1"), a / 2),
                                Plate_Row(4, Marking_Key_HW, Plate_Label(L::左板, " 2"), b / 2),
                                Plate_Row(5, Marking_Key_HW, Plate_Label(L::右板, " 1"), a / 2),
                                Plate_Row(6, Marking_Key_HW, Plate_Label(L::右板, " 2"), b / 2),
                                Plate_Row(7, Marking_Key_HW, Plate_Label(L::前板, " 1"), d / 2),
                                Plate_Row(8, Marking_Key_HW, Plate_Label(L::前板, " 2"), c / 2)});
  }
  return rows;
}

Marking_Texts UchiTomoMen_Texts(const Size_View& sizes) {
  const Size_View& s = sizes;
  return Four_Plates_Texts(s.W1 / 2, s.H1 / 2, s.H1 / 2);
}

void Making_HenkeiBoxU(const Size_View& sizes) { Marking_Texts_Store(HenkeiBoxU_Texts(sizes), sizes); }
void Making_HenkeiBoxL(const Size_View& sizes) { Marking_Texts_Store(HenkeiBoxL_Texts(sizes), sizes); }
void Making_BL5Box(const Size_View& sizes) { Marking_Texts_Store(BL5Box_Texts(sizes), sizes); }
void Making_BL6BoxBunri(const Size_View& sizes) { Marking_Texts_Store(BL6BoxBunri_Texts(sizes), sizes); }
void Making_BL6BoxBunri2(const Size_View& sizes) { Marking_Texts_Store(BL6BoxBunri2_Texts(sizes), sizes); }
void Making_GarariBox(const Size_View& sizes, double a, double b, double c, double d) { Marking_Texts_Store(GarariBox_Texts(sizes, a, b, c, d), sizes); }
void Making_UchiTomoMen(const Size_View& sizes) { Marking_Texts_Store(UchiTomoMen_Texts(sizes), sizes); }

}  // namespace mrx6
