/*
 * Works out the marking rows for the plates of a part: plate number, size key, label and position,
 * taken from the part's sizes. The _Texts functions only compute and return rows; each Making_
 * function hands its builder's rows to Marking_Texts_Store together with the sizes. Besides their
 * arguments, builders read shared state such as the seam allowances, TumaIta_Bunkatu, the marking
 * settings and the current shape, so that state must be set for the part before the call. A
 * division or piece flag that a builder has no case for adds no rows and raises no error.
 */
#include "mrx6/development/set5/marking_texts.h"

#include <initializer_list>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/marking/plate_anchors.h"
#include "mrx6/development/marking/plate_rows.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

Marking_Texts SirentE_Box_Texts(const Size_View& sizes, const std::string& cut_kind) {
  const Size_View& s = sizes;
  // The seam allowance counts only while the top and bottom plates are uncut. With W1 400, F2 15
  // and a seam of 6, x is 200 + 15 + 6 = 221; with any cut it is 215.
  const double x = s.W1 / 2 + s.F2 + Marking_Seam_S_If(cut_kind == Tuma_Cut_None);
  Marking_Texts rows = TenChi_Texts(x, 20, 0, x, 30, 0);
  const double side = s.H1 / 2;
  if (TumaIta_Bunkatu == 1) {
    rows.push_back(Plate_Row(3, Marking_Key_HW, Plate_Label(Plate_Letter::左板), side, 30));
  } else if (TumaIta_Bunkatu == 2) {
    // Each half is a plate of its own, so both take the same anchor and differ only in plate
    // number and label suffix.
    Marking_Texts_Append(rows, {Plate_Row(3, Marking_Key_HW, Plate_Label(Plate_Letter::左板, "1"), side, 30),
                                Plate_Row(4, Marking_Key_HW, Plate_Label(Plate_Letter::左板, "2"), side, 30)});
  }
  return rows;
}

Marking_Texts TankanKoubai_Texts(const Size_View& sizes) {
  const Size_View& s = sizes;
  // Left and right differ in seam allowance: with H1 200, HazeSiro_W 8 and UchiHazeSiro_W 5 the
  // left text sits at 108, the right one at 105.
  return Four_Plates_Texts(s.W1 / 2 + HazeSiro_S, s.H1 / 2 + HazeSiro_W, s.H1 / 2 + UchiHazeSiro_W);
}

Marking_Texts Gakubuchi_Texts(const Size_View& sizes, double k) {
  const Size_View& s = sizes;
  // The frame's pieces carry no size: line 1 is empty, the pieces numbered behind the part label, the
  // texts below the base line (and, taken in two, the second above the first piece's far edge).
  const double below = -25, along = s.W2 / 2;
  // k is a double compared exactly, so only whole values match. Pieces 1 and 2 are centred on W2,
  // pieces 3 and 4 on H2: W2 300 and H2 260 give 150 and 130.
  if (k == 0) {
    const double across = s.H2 / 2;
    return {Plate_Own_Row(1, "", Item_Label("-1"), along, below), Plate_Own_Row(2, "", Item_Label("-2"), along, below),
            Plate_Own_Row(3, "", Item_Label("-3"), across, below), Plate_Own_Row(4, "", Item_Label("-4"), across, below)};
  }
  if (k == 1 || k == 2) {
    return {Plate_Own_Row(1, "", Item_Label("-1"), along, below),
            Plate_Own_Row(2, "", Item_Label("-2"), along, s.H1 + s.F3 + 30)};
  }
  // Any other k gives an empty list, so the store receives no rows for the part.
  return {};
}

Marking_Texts YKan_Texts(const Size_View& sizes) {
  const Size_View& s = sizes;
  // The top and bottom anchor takes F1 as well as the seam: W1 400, F1 30 and a seam of 6 give
  // 236. The three side plates share one anchor, and the end plate division plays no part here.
  const double top = s.W1 / 2 + s.F1 + HazeSiro_S, side = s.H1 / 2 + HazeSiro_W;
  Marking_Texts rows = TenChi_Texts(top, 0, 0, top, 0, 0);
  Marking_Texts_Append(rows, {Plate_Row(3, Marking_Key_HW, Plate_Label(Plate_Letter::左板), side),
                              Plate_Row(4, Marking_Key_HW, Plate_Label(Plate_Letter::前板), side),
                              Plate_Row(5, Marking_Key_HW, Plate_Label(Plate_Letter::右板), side)});
  return rows;
}

Marking_Texts KoubaiBox_Texts(const Size_View& sizes) {
  const Size_View& s = sizes;
  using Letter = Plate_Letter;
  // The sloped box stands on its sides: they take the W×H size, the plates round them the H×W one.
  const double side = s.W1 / 2, round = s.H1 / 2;
  Marking_Texts rows = {Plate_Row(1, Marking_Key_WH, Plate_Label(Letter::左板), side),
                        Plate_Row(2, Marking_Key_WH, Plate_Label(Letter::右板), side)};
  auto add = [&](std::initializer_list<Letter> letters) {
    // Plates 1 and 2 are the sides, so numbering goes on from 3. The order of the letters in each
    // list therefore fixes the plate numbers and must match the order in which the plates are
    // developed.
    int16_t n = 3;
    for (Letter l : letters) rows.push_back(Plate_Row(n++, Marking_Key_HW, Plate_Label(l), round));
  };
  switch (TumaIta_Bunkatu) {
    case 1: add({Letter::天板}); break;
    case 2:
    case 3: add({Letter::天板, Letter::地板}); break;
    case 4:
      // With a length L1 the front plate comes first and the four plates are 3 to 6. At L1 0 it
      // drops out and top, back and bottom move up to 3, 4 and 5. A negative L1 leaves the two
      // sides alone.
      if (s.L1 > 0) {
        add({Letter::前板, Letter::天板, Letter::後板, Letter::地板});
      } else if (s.L1 == 0) {
        add({Letter::天板, Letter::後板, Letter::地板});
      }
      break;
    default: break;
  }
  return rows;
}

Marking_Texts Hood_Texts(const Size_View& sizes) {
  const Size_View& s = sizes;
  Marking_Texts rows = TenChi_Texts(s.W1 / 2, 0, 0, s.W1 / 2, 0, 0);
  rows.push_back(Plate_Row(3, Marking_Key_HW, Plate_Label(Plate_Letter::左板), s.H1 / 2));
  return rows;
}

Marking_Texts JingasaMaru_Texts(const Size_View& sizes, double x, double y) {
  const Size_View& s = sizes;
  // Worked on as a copy, because appending to Marking_ItemText itself would carry the size over
  // into later texts. Item text "12" with W1 500 becomes "12 500"; a setting other than 1 leaves
  // "12".
  std::string text2 = Marking_ItemText;
  if (Marking_Settings.文字列2_サイズ == 1) text2 += " " + vb::CStr(s.W1);
  return {Plate_Own_Row(1, "", text2, x, y)};
}

Marking_Texts JingasaKaku_Texts(double x, double y, int16_t j) {
  // Line 1 is the square cap's own size text, keyed by its shape.
  const std::string& key = Tenkai_Shape;
  if (j == 0) return {Plate_Row(1, key, Item_Label(""), x, y)};
  if (j == 1) return {Plate_Row(1, key, Item_Label("-1"), x, y), Plate_Row(2, key, Item_Label("-2"), x, y)};
  // Only flags 0 and 1 have rows; any other j leaves the cap without texts.
  return {};
}

Marking_Texts KoubaiHeisiban_Texts(const Size_View& sizes, double a, double b) {
  const Size_View& s = sizes;
  return {Plate_Row(1, Marking_Key_WH, Item_Label(ItaNo_Hyphen), a + b + s.W1 / 2)};
}

Marking_Texts HenkeiTankan_Texts(const Size_View& sizes) {
  const Size_View& s = sizes;
  const double side = s.H1 / 2;
  Marking_Texts rows = TenChi_Texts(s.W1 / 2, 0, 0, s.W1 / 2, 0, 0);
  rows.push_back(Plate_Row(3, Marking_Key_HW, Plate_Label(Plate_Letter::左板), side));
  switch (TumaIta_Bunkatu) {
    case 1: rows.push_back(Plate_Row(4, Marking_Key_HW, Plate_Label(Plate_Letter::右板), side)); break;
    case 2:
    case 3:
      // The pieces follow the left plate, so piece 1 is plate 4: three pieces fill plates 4 to 6,
      // labelled R 1, R 2 and R 3 with a space before the number.
      for (int16_t piece = 1; piece <= TumaIta_Bunkatu; ++piece) {
        rows.push_back(Plate_Row(static_cast<int16_t>(3 + piece), Marking_Key_HW,
                                 Plate_Label(Plate_Letter::右板, " " + vb::CStr(piece)), side));
      }
      break;
    default: break;
  }
  return rows;
}

void Making_SirentE_Box(const Size_View& sizes, const std::string& cut_kind) { Marking_Texts_Store(SirentE_Box_Texts(sizes, cut_kind), sizes); }
void Making_TankanKoubai(const Size_View& sizes) { Marking_Texts_Store(TankanKoubai_Texts(sizes), sizes); }
void Making_Gakubuchi(const Size_View& sizes, double k) { Marking_Texts_Store(Gakubuchi_Texts(sizes, k), sizes); }
void Making_YKan(const Size_View& sizes) { Marking_Texts_Store(YKan_Texts(sizes), sizes); }
void Making_KoubaiBox(const Size_View& sizes) { Marking_Texts_Store(KoubaiBox_Texts(sizes), sizes); }
void Making_Hood(const Size_View& sizes) { Marking_Texts_Store(Hood_Texts(sizes), sizes); }
void Making_JingasaMaru(const Size_View& sizes, double x, double y) { Marking_Texts_Store(JingasaMaru_Texts(sizes, x, y), sizes); }
// The builder needs no sizes for this cap, but the store still takes them.
void Making_JingasaKaku(const Size_View& sizes, double x, double y, int16_t j) {
  Marking_Texts_Store(JingasaKaku_Texts(x, y, j), sizes);
}
void Making_KoubaiHeisiban(const Size_View& sizes, double a, double b) { Marking_Texts_Store(KoubaiHeisiban_Texts(sizes, a, b), sizes); }
void Making_HenkeiTankan(const Size_View& sizes) { Marking_Texts_Store(HenkeiTankan_Texts(sizes), sizes); }

namespace {

using L = Plate_Letter;

}  // namespace

Marking_Texts SyouonTankan_Texts(const Size_View& sizes) {
  const Size_View& s = sizes;
  // S1 widens both anchors: W1 400, H1 200 and S1 30 give 230 for top and bottom and 130 for the
  // sides.
  const double tb = s.W1 / 2 + s.S1, lr = s.H1 / 2 + s.S1;
  return Marking_Texts{{1, Marking_Key_WH, Plate_Label(L::天板), tb, 0, 0},
                       {2, Marking_Key_WH, Plate_Label(L::地板), tb, 0, 0},
                       {3, Marking_Key_HW, Plate_Label(L::左板), lr, 0, 0},
                       {4, Marking_Key_HW, Plate_Label(L::右板), lr, 0, 0}};
}

Marking_Texts KataRHagoita_Texts(const Size_View& sizes) {
  const Size_View& s = sizes;
  const double tb = s.W1 / 2 + HazeSiro_S, left = s.H1 / 2 + HazeSiro_W;
  Marking_Texts rows = Marking_Texts{{1, Marking_Key_WH, Plate_Label(L::天板), tb, 0, 0},
                                     {2, Marking_Key_WH, Plate_Label(L::地板), tb, 0, 0}};
  if (TumaIta_Bunkatu == 1) {
    Marking_Texts_Append(rows, Marking_Texts{{3, Marking_Key_HW, Plate_Label(L::左板), left, 0, 0}});
  } else if (TumaIta_Bunkatu == 2) {
    // Only the first piece carries HazeSiro_W at its start, so with H1 200 and an allowance of 8
    // the texts sit at 108 and 100. KataRHagoita_Tuma2 likewise gives its second strip no offset.
    Marking_Texts_Append(rows, Marking_Texts{{3, Marking_Key_HW, Plate_Label(L::左板, "1"), left, 0, 0},
                                             {4, Marking_Key_HW, Plate_Label(L::左板, "2"), s.H1 / 2, 0, 0}});
  }
  return rows;
}

void Making_SyouonTankan(const Size_View& sizes) { Marking_Texts_Store(SyouonTankan_Texts(sizes), sizes); }
void Making_KataRHagoita(const Size_View& sizes) { Marking_Texts_Store(KataRHagoita_Texts(sizes), sizes); }

Marking_Texts KoukakuErubo_Texts(const Size_View& sizes, double rise) {
  const Size_View& s = sizes;
  const double x = s.W1 / 2 + HazeSiro_S;
  // The rise counts only at an angle of exactly 180 and when positive; otherwise the texts stay on
  // the base line.
  const double y = s.Sita1 == 180 && rise > 0 ? rise : 0;
  Marking_Texts rows = TenChi_Texts(x, y, 0, x, y, 0);
  const double side = s.H1 / 2 + HazeSiro_W;
  if (TumaIta_Bunkatu == 1) {
    // The right plate is numbered after the left pieces, so it is plate 4 beside a whole left
    // plate and plate 5 beside a divided one.
    Marking_Texts_Append(rows, {{3, Marking_Key_HW, Plate_Label(L::左板), side, 0, 0},
                                {4, Marking_Key_HW, Plate_Label(L::右板), side, 0, 0}});
  } else if (TumaIta_Bunkatu == 2) {
    Marking_Texts_Append(rows, {{3, Marking_Key_HW, Plate_Label(L::左板, " 1"), side, 0, 0},
                                {4, Marking_Key_HW, Plate_Label(L::左板, " 2"), s.H1 / 2, 0, 0},
                                {5, Marking_Key_HW, Plate_Label(L::右板), side, 0, 0}});
  }
  return rows;
}
void Making_KoukakuErubo(const Size_View& sizes, double rise) { Marking_Texts_Store(KoukakuErubo_Texts(sizes, rise), sizes); }

}  // namespace mrx6
