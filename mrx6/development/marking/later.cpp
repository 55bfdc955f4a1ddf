#include "mrx6/development/marking/later.h"

#include <cstddef>
#include <initializer_list>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/marking/plate_anchors.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/core/elbow_state.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

const std::string Later_WH = "マーキングW×H";
const std::string Later_HW = "マーキングH×W";

using L = Plate_Letter;

// Reads the table at the time of the call, so a builder sees the sizes of the part being developed
// now. Not every entry is a length: S18 and S31 are compared with small whole numbers as codes
// that choose a plate layout.
double Later_S(std::size_t k) { return Tenkai_Size[k]; }

Marking_Text Later_Row(int16_t n, const std::string& key, const std::string& text2, double x, double y = 0) {
  return {n, key, text2, x, y, 0};
}
// A row whose line 1 is written here rather than looked up by a size key.
Marking_Text Later_Own(int16_t n, const std::string& text1, const std::string& text2, double x, double y = 0) {
  return {n, text1, text2, x, y, 0, true};
}

// Gives a braced list of rows a definite type, so it can be passed to Marking_Texts_Append or
// returned directly.
Marking_Texts Later_Rows(std::initializer_list<Marking_Text> rows) { return Marking_Texts(rows); }

// The usual four plates: top and bottom at one anchor with the W×H size text, left and right with H×W.
Marking_Texts Later_Four_Plates(double top_bottom_x, double left_x, double right_x) {
  // TenChi_Texts supplies the first two rows, so the side plates are numbered from 3.
  // HopperR_Guru_Texts relies on this order when it picks the left plate by its index.
  Marking_Texts rows = TenChi_Texts(top_bottom_x, 0, 0, top_bottom_x, 0, 0);
  Marking_Texts_Append(rows, Later_Rows({Later_Row(3, Later_HW, Plate_Label(L::左板), left_x),
                                   Later_Row(4, Later_HW, Plate_Label(L::右板), right_x)}));
  return rows;
}

// An empty or different direction gives false, and the silencer elbows then leave out their top
// and bottom rows.
bool Later_Left_Or_Right() { return Muki_LR == "左" || Muki_LR == "右"; }

// A plate numbered instead of lettered: part label, separator, plate number.
std::string Later_Numbered(int16_t n) { return Marking_ItemText + ItaNo_Hyphen + vb::CStr(n); }

// A working size in centimetres in its shortest decimal form, as the BL boxes write line 1.
std::string Later_Cm(std::size_t k) { return vb::CStr(Later_S(k) / 10); }
// The first index is printed first. With S1 = 600 and S12 = 455, the pair (1, 12) gives "60ｘ45.5".
std::string Later_Cm_Pair(std::size_t a, std::size_t b) { return Later_Cm(a) + "ｘ" + Later_Cm(b); }

// The variant boxes' plates 3 on, numbered, by their plate taking: how many end plates the kind has.
int16_t Later_Henkei_Last_Plate(bool extra_end_plate) {
  // The result is the number of the last plate, not a count: kind 3 with the extra plate gives 6,
  // so plates 3 to 6 follow the two main ones. The default of 2 makes the caller's loop run zero
  // times, leaving just plates 1 and 2.
  switch (Box_ItaTori) {
    case 1: return 3;
    case 2: return 4;
    case 3: return extra_end_plate ? 6 : 5;
    case 4: return extra_end_plate ? 8 : 7;
    default: return 2;
  }
}

Marking_Texts Later_HenkeiBox_Texts(bool extra_end_plate) {
  Marking_Texts rows = Later_Rows({Later_Row(1, Later_WH, Later_Numbered(1), Later_S(12) / 2), Later_Row(2, Later_WH, Later_Numbered(2), Later_S(12) / 2)});
  const int16_t last = Later_Henkei_Last_Plate(extra_end_plate);
  // Numbers replace letters here because kind 4 runs up to plate 7 or 8. All these plates share
  // one anchor at half of S1.
  for (int16_t n = 3; n <= last; ++n) rows.push_back(Later_Row(n, Later_HW, Later_Numbered(n), Later_S(1) / 2));
  return rows;
}

}  // namespace

Marking_Texts SirentE_Texts() {
  // Index 2 is connection end 2. Its return is the height of the texts on the neck and also part
  // of body_y.
  const double kaesi2 = FG_Siro[2].FG_Kaesi;
  // The texts of the long plates stand past the straight run of end 2 and its flange return; those of
  // the end plates sit on the neck, which stands out by the neck ear beyond the duct.
  const double body_y = TyokuSun_W2 + kaesi2;
  // With a neck ear of 10 and S3 = 300, the text stands at 10 + 150 = 160.
  const double neck_x = Sirent_NeckEar + Later_S(3) / 2;
  Marking_Texts rows;
  // Without a left or right direction rows stays empty here, yet an undivided end plate still adds
  // rows 3 and 4 below.
  if (Later_Left_Or_Right()) {
    const double x = Later_S(2) / 2 + Later_S(9);
    rows = TenChi_Texts(x, body_y, 0, x, body_y, 0);
  }
  if (TumaIta_Bunkatu == 1) {
    Marking_Texts_Append(rows, Later_Rows({Later_Row(3, Later_HW, Plate_Label(L::左板), neck_x, kaesi2),
                                     Later_Row(4, Later_HW, Plate_Label(L::右板), neck_x, kaesi2)}));
  } else if (TumaIta_Bunkatu == 2 && Later_Left_Or_Right()) {
    // The end plate in two pieces lies on the side opposite the item's direction.
    const L pieces = Muki_LR == "左" ? L::右板 : L::左板;
    // The pieces take numbers 3 and 4 and the whole plate 5, whichever side is divided. For a
    // left-hand item that is right "1", right "2", left.
    const L whole = Muki_LR == "左" ? L::左板 : L::右板;
    // Only the first piece lies on the neck. The second is anchored on the body, from S1 and
    // HazeSiro_W and at body_y, like the long plates.
    Marking_Texts_Append(rows, Later_Rows({Later_Row(3, Later_HW, Plate_Label(pieces, "1"), neck_x, kaesi2),
                                     Later_Row(4, Later_HW, Plate_Label(pieces, "2"), Later_S(1) / 2 + HazeSiro_W, body_y),
                                     Later_Row(5, Later_HW, Plate_Label(whole), neck_x, kaesi2)}));
  }
  return rows;
}

Marking_Texts SirentE_Bun_Texts(int16_t piece, double s) {
  // Each piece is marked below the flange of its own connection end.
  double w = 0, h = 0, m = 0;
  // Piece 1 takes the sizes S0 and S1 with the flange of end 1, piece 2 takes S2 and S3 with that
  // of end 2. Any other number leaves all three values at 0.
  if (piece == 1) {
    w = Later_S(0), h = Later_S(1), m = FG_Siro[1].FG_W;
  } else if (piece == 2) {
    w = Later_S(2), h = Later_S(3), m = FG_Siro[2].FG_W;
  }
  Marking_Texts rows;
  // The flange width goes in negative, which puts the text below the base line. With S0 = 400 and
  // a flange of 30 the anchor is (200, -30).
  if (Later_Left_Or_Right()) rows = TenChi_Texts(w / 2, -m, 0, w / 2, -m, 0);
  Marking_Texts_Append(rows, Later_Rows({Later_Row(3, Later_HW, Plate_Label(L::左板), h / 2 + s, -m),
                                   Later_Row(4, Later_HW, Plate_Label(L::右板), h / 2 + s, -m)}));
  return rows;
}

Marking_Texts HopperR_Texts() {
  // HazeSiro_W is added only when S52 is exactly 0; otherwise the text stands at plain half of S1.
  const double side = Later_S(1) / 2 + (Later_S(52) == 0 ? HazeSiro_W : 0.0);
  return Later_Four_Plates(Later_S(0) / 2 + Later_S(8), side, side);
}

Marking_Texts HopperR_Guru_Texts() {
  Marking_Texts rows = HopperR_Texts();
  // The wrapped end plate: its first piece as the plain R hopper's left plate, the others 20 up.
  const Marking_Text left = rows[2];
  // Cuts the rows back to top and bottom before the wrapped plates are added. The left row is
  // copied first, because the resize destroys it.
  rows.resize(2);
  const double x = Later_S(1) / 2;
  // Divisions 2 and 3 give the same two rows, and 4 puts the front plate between left and right.
  // The added plates stand at plain half of S1, while the left row keeps the allowance
  // HopperR_Texts gave it. An unknown division leaves only top and bottom.
  switch (TumaIta_Bunkatu) {
    case 1: rows.push_back(left); break;
    case 2:
    case 3: Marking_Texts_Append(rows, Later_Rows({left, Later_Row(4, Later_HW, Plate_Label(L::右板), x, 20)})); break;
    case 4:
      Marking_Texts_Append(rows, Later_Rows({left, Later_Row(4, Later_HW, Plate_Label(L::前板), x, 20),
                                       Later_Row(5, Later_HW, Plate_Label(L::右板), x, 20)}));
      break;
    default: break;
  }
  return rows;
}

Marking_Texts KiguTan_Texts() {
  const double W = Later_S(0), H = Later_S(1);
  // The plate layout comes from the descriptor row of the shape and not from its name, so a shape
  // of neither stub kind gets no rows at all.
  const Marking_Rows::Plates stub = Family_Rows_Of(Tenkai_Shape).marking.plates;
  if (stub == Marking_Rows::Plates::Flanged_Stub) {
    // Only a positive S52 moves the side texts; zero or a negative value leaves them at H / 2.
    const double side = H / 2 + (Later_S(52) > 0 ? Later_S(52) : 0.0);
    // The top anchor comes from the marking rule for this width, unlike the plain stub, which uses
    // W / 2.
    const double top = Marking_Rule_T(W);
    return Later_Four_Plates(top, side, side);
  }
  if (stub != Marking_Rows::Plates::Stub) return {};
  // Taken in one or two sheets, the stub's text stands on the top face, past the first side face.
  switch (Kigu_Itadori) {
    case 1: return Later_Four_Plates(W / 2, H / 2, H / 2);
    // With W = 300 and H = 200 the text stands at 150 + 200 = 350, against 150 when the four
    // plates are separate.
    case 2: return Later_Rows({Later_Row(1, Later_WH, Item_Label("-1"), W / 2 + H), Later_Row(2, Later_WH, Item_Label("-2"), W / 2 + H)});
    case 3: return Later_Rows({Later_Row(1, Later_WH, Item_Label(""), W / 2 + H)});
    default: return {};
  }
}

Marking_Texts Doren_Texts(double a, double b, double c) { return Later_Four_Plates(Later_S(0) / 2 + a, Later_S(1) / 2 + b, Later_S(1) / 2 + c); }

Marking_Texts SirentE_Box_Texts(const std::string& cut_kind) {
  // The extra HazeSiro_S applies only when the edge is Tuma_Cut_None; each other cut kind leaves
  // the anchor at S0 / 2 + S9.
  const double x = Later_S(0) / 2 + Later_S(9) + (cut_kind == Tuma_Cut_None ? HazeSiro_S : 0.0);
  Marking_Texts rows = TenChi_Texts(x, 20, 0, x, 30, 0);
  const double side = Later_S(1) / 2;
  // The end plate carries the left letter alone, with "1" and "2" added when it is in two pieces.
  // Other divisions add no end row.
  if (TumaIta_Bunkatu == 1) {
    rows.push_back(Later_Row(3, Later_HW, Plate_Label(L::左板), side, 30));
  } else if (TumaIta_Bunkatu == 2) {
    Marking_Texts_Append(rows, Later_Rows({Later_Row(3, Later_HW, Plate_Label(L::左板, "1"), side, 30),
                                     Later_Row(4, Later_HW, Plate_Label(L::左板, "2"), side, 30)}));
  }
  return rows;
}

Marking_Texts TankanKoubai_Texts() {
  // The two side plates differ in their allowance: the left one takes HazeSiro_W, the right one
  // UchiHazeSiro_W.
  return Later_Four_Plates(Later_S(0) / 2 + HazeSiro_S, Later_S(1) / 2 + HazeSiro_W, Later_S(1) / 2 + UchiHazeSiro_W);
}

Marking_Texts Gakubuchi_Texts(double k) {
  // The frame's pieces carry no size: line 1 is empty, the pieces numbered behind the part label, the
  // texts below the base line (and, taken in two, the second above the first piece's far edge).
  const double below = -25;
  // In four pieces, -1 and -2 are centred on S2, and -3 and -4 on S3.
  if (k == 0) {
    return Later_Rows({Later_Own(1, "", Item_Label("-1"), Later_S(2) / 2, below), Later_Own(2, "", Item_Label("-2"), Later_S(2) / 2, below),
                 Later_Own(3, "", Item_Label("-3"), Later_S(3) / 2, below), Later_Own(4, "", Item_Label("-4"), Later_S(3) / 2, below)});
  }
  if (k == 1 || k == 2) {
    // The second text shares the x of the first and is lifted over it: with S1 = 500 and S10 = 20
    // it stands at y = 550.
    return Later_Rows({Later_Own(1, "", Item_Label("-1"), Later_S(2) / 2, below),
                 Later_Own(2, "", Item_Label("-2"), Later_S(2) / 2, Later_S(1) + Later_S(10) + 30)});
  }
  return {};
}

Marking_Texts YKan_Texts() {
  const double top = Later_S(0) / 2 + Later_S(8) + HazeSiro_S, side = Later_S(1) / 2 + HazeSiro_W;
  Marking_Texts rows = TenChi_Texts(top, 0, 0, top, 0, 0);
  // Three plates go round the body here, so the front plate takes number 4 and the right plate
  // moves to 5.
  Marking_Texts_Append(rows, Later_Rows({Later_Row(3, Later_HW, Plate_Label(L::左板), side),
                                   Later_Row(4, Later_HW, Plate_Label(L::前板), side),
                                   Later_Row(5, Later_HW, Plate_Label(L::右板), side)}));
  return rows;
}

Marking_Texts KoubaiBox_Texts() {
  // The sloped box stands on its sides: they take the W×H size, the plates round them the H×W one.
  const double side = Later_S(0) / 2, round = Later_S(1) / 2;
  Marking_Texts rows =
      Later_Rows({Later_Row(1, Later_WH, Plate_Label(L::左板), side), Later_Row(2, Later_WH, Plate_Label(L::右板), side)});
  // Numbers the plates from 3 in the order of the list, so reordering the letters changes which
  // plate each one marks.
  auto add = [&](std::initializer_list<L> letters) {
    int16_t n = 3;
    for (L l : letters) rows.push_back(Later_Row(n++, Later_HW, Plate_Label(l), round));
  };
  switch (TumaIta_Bunkatu) {
    case 1: add({L::天板}); break;
    case 2:
    case 3: add({L::天板, L::地板}); break;
    case 4:
      // With S12 at 0 there is no front plate, and the top plate moves up from number 4 to 3. A
      // negative S12 adds nothing beyond the two sides.
      if (Later_S(12) > 0) {
        add({L::前板, L::天板, L::後板, L::地板});
      } else if (Later_S(12) == 0) {
        add({L::天板, L::後板, L::地板});
      }
      break;
    default: break;
  }
  return rows;
}

Marking_Texts Hood_Texts() {
  // The hood has three plates: top, bottom and one more with the left letter.
  Marking_Texts rows = TenChi_Texts(Later_S(0) / 2, 0, 0, Later_S(0) / 2, 0, 0);
  rows.push_back(Later_Row(3, Later_HW, Plate_Label(L::左板), Later_S(1) / 2));
  return rows;
}

Marking_Texts JingasaMaru_Texts(double x, double y) {
  std::string text2 = Marking_ItemText;
  // The size follows the label only when this setting is 1, and as it is, not in centimetres: S0 =
  // 450 adds " 450".
  if (Marking_Settings.文字列2_サイズ == 1) text2 += " " + vb::CStr(Later_S(0));
  return Later_Rows({Later_Own(1, "", text2, x, y)});
}

Marking_Texts JingasaKaku_Texts(double x, double y, int16_t j) {
  // The shape name itself serves as the size key here, in place of the W×H and H×W keys.
  const std::string& key = Tenkai_Shape;
  if (j == 0) return Later_Rows({Later_Row(1, key, Item_Label(""), x, y)});
  if (j == 1) return Later_Rows({Later_Row(1, key, Item_Label("-1"), x, y), Later_Row(2, key, Item_Label("-2"), x, y)});
  return {};
}

Marking_Texts KoubaiHeisiban_Texts(double a, double b) {
  // The label ends in the bare separator with no plate number, as this is a single plate. With a =
  // 10, b = 5 and S0 = 400 the anchor is 215.
  return Later_Rows({Later_Row(1, Later_WH, Item_Label(ItaNo_Hyphen), a + b + Later_S(0) / 2)});
}

Marking_Texts HenkeiTankan_Texts() {
  const double side = Later_S(1) / 2;
  Marking_Texts rows = TenChi_Texts(Later_S(0) / 2, 0, 0, Later_S(0) / 2, 0, 0);
  rows.push_back(Later_Row(3, Later_HW, Plate_Label(L::左板), side));
  switch (TumaIta_Bunkatu) {
    case 1: rows.push_back(Later_Row(4, Later_HW, Plate_Label(L::右板), side)); break;
    case 2:
    case 3:
      // The loop bound is the division itself, so division 3 gives right plates " 1" to " 3" on
      // rows 4 to 6. All pieces share the anchor of the undivided plate.
      for (int16_t piece = 1; piece <= TumaIta_Bunkatu; ++piece) {
        rows.push_back(Later_Row(static_cast<int16_t>(3 + piece), Later_HW, Plate_Label(L::右板, " " + vb::CStr(piece)), side));
      }
      break;
    default: break;
  }
  return rows;
}

Marking_Texts HenkeiBoxU_Texts() {
  // The U box has one more end plate when its sizes S16 and S17 are both 0.
  return Later_HenkeiBox_Texts(Later_S(16) == 0 && Later_S(17) == 0);
}

// The L box has no extra end plate, so its rows end at plate 7 at most.
Marking_Texts HenkeiBoxL_Texts() { return Later_HenkeiBox_Texts(false); }

Marking_Texts BL5Box_Texts() {
  // With S0 = 300, S1 = 600 and S12 = 450, plates 1 and 2 read "60ｘ45" and plates 3 and 4 "60ｘ30".
  const std::string body = Later_Cm_Pair(1, 12), ends = Later_Cm_Pair(1, 0);
  return Later_Rows({Later_Own(1, body, Later_Numbered(1), Later_S(12) / 2), Later_Own(2, body, Later_Numbered(2), Later_S(12) / 2),
               Later_Own(3, ends, Later_Numbered(3), Later_S(0) / 2), Later_Own(4, ends, Later_Numbered(4), Later_S(0) / 2)});
}

Marking_Texts BL6BoxBunri_Texts() {
  // One size text serves every plate of this box, the side, back and front plates included.
  const std::string size = Later_Cm_Pair(0, 12);
  const double body = Later_S(12) / 2, side = Later_S(1) / 2;
  Marking_Texts rows = Later_Rows({Later_Own(1, size, Plate_Label(L::天板), body), Later_Own(2, size, Plate_Label(L::地板), body)});
  auto add = [&](std::initializer_list<L> letters) {
    int16_t n = 3;
    for (L l : letters) rows.push_back(Later_Own(n++, size, Plate_Label(l), side));
  };
  // Kinds 1 and 2 mark a single side plate and 3 and 4 a pair. Kind 5 goes round the box: left,
  // back, right, front on plates 3 to 6.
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

Marking_Texts BL6BoxBunri2_Texts() {
  const std::string size = Later_Cm_Pair(2, 13);
  const double across = Later_S(13) / 2, along = Later_S(2) / 2;
  // The second part by how many plates it is taken in (S18): one, two, or four lettered round it.
  const double kind = Later_S(18);
  // The kind is compared for exact equality, so 3 or a fractional value falls through to the empty
  // result. A single plate and the second of two both end in the separator, while the first of two
  // has the label alone.
  if (kind == 1) return Later_Rows({Later_Own(1, size, Item_Label(ItaNo_Hyphen), across)});
  if (kind == 2) {
    return Later_Rows({Later_Own(1, size, Item_Label(""), across), Later_Own(2, size, Item_Label(ItaNo_Hyphen), across)});
  }
  if (kind == 4) {
    // The left and right plates are centred on S13, the top and bottom ones on S2. The numbering
    // goes round from the left, so top is 2 and bottom 4, unlike the builders that start with top
    // and bottom.
    return Later_Rows({Later_Own(1, size, Plate_Label(L::左板), across), Later_Own(2, size, Plate_Label(L::天板), along),
                 Later_Own(3, size, Plate_Label(L::右板), across), Later_Own(4, size, Plate_Label(L::地板), along)});
  }
  return {};
}

Marking_Texts GarariBox_Texts(double a, double b, double c, double d) {
  Marking_Texts rows = TenChi_Texts(Later_S(0) / 2, 0, 0, Later_S(0) / 2, 0, 0);
  // S31 is a layout code: 0 gives whole plates sized from S1 and S3, 1 gives the pieces whose
  // lengths are passed in. Other values leave only top and bottom.
  if (Later_S(31) == 0) {
    Marking_Texts_Append(rows, Later_Rows({Later_Row(3, Later_HW, Plate_Label(L::左板), Later_S(1) / 2),
                                     Later_Row(4, Later_HW, Plate_Label(L::右板), Later_S(1) / 2),
                                     Later_Row(5, Later_HW, Plate_Label(L::前板), Later_S(3) / 2)}));
  } else if (Later_S(31) == 1) {
    // The side and front plates divided in two pieces each.
    Marking_Texts_Append(rows, Later_Rows({Later_Row(3, Later_HW, Plate_Label(L::左板, " 1"), a / 2),
                                     Later_Row(4, Later_HW, Plate_Label(L::左板, " 2"), b / 2),
                                     Later_Row(5, Later_HW, Plate_Label(L::右板, " 1"), a / 2),
                                     Later_Row(6, Later_HW, Plate_Label(L::右板, " 2"), b / 2),
                                     Later_Row(7, Later_HW, Plate_Label(L::前板, " 1"), d / 2),
                                     Later_Row(8, Later_HW, Plate_Label(L::前板, " 2"), c / 2)}));
  }
  return rows;
}

// No seam allowance is added: each text stands at plain half of the plate's size.
Marking_Texts UchiTomoMen_Texts() { return Later_Four_Plates(Later_S(0) / 2, Later_S(1) / 2, Later_S(1) / 2); }

// The wrappers from here on build the rows from the state as it is at the call and store them at
// once, so they must run before the next part's sizes replace the current ones.
void Making_SirentE() { Marking_Texts_Store(SirentE_Texts()); }
void Making_SirentE_Bun(int16_t piece, double s) { Marking_Texts_Store(SirentE_Bun_Texts(piece, s)); }
void Making_HopperR() { Marking_Texts_Store(HopperR_Texts()); }
void Making_HopperR_Guru() { Marking_Texts_Store(HopperR_Guru_Texts()); }
void Making_KiguTan() { Marking_Texts_Store(KiguTan_Texts()); }
void Making_Doren(double a, double b, double c) { Marking_Texts_Store(Doren_Texts(a, b, c)); }
void Making_SirentE_Box(const std::string& cut_kind) { Marking_Texts_Store(SirentE_Box_Texts(cut_kind)); }
void Making_TankanKoubai() { Marking_Texts_Store(TankanKoubai_Texts()); }
void Making_Gakubuchi(double k) { Marking_Texts_Store(Gakubuchi_Texts(k)); }
void Making_YKan() { Marking_Texts_Store(YKan_Texts()); }
void Making_KoubaiBox() { Marking_Texts_Store(KoubaiBox_Texts()); }
void Making_Hood() { Marking_Texts_Store(Hood_Texts()); }
void Making_JingasaMaru(double x, double y) { Marking_Texts_Store(JingasaMaru_Texts(x, y)); }
void Making_JingasaKaku(double x, double y, int16_t j) { Marking_Texts_Store(JingasaKaku_Texts(x, y, j)); }
void Making_KoubaiHeisiban(double a, double b) { Marking_Texts_Store(KoubaiHeisiban_Texts(a, b)); }
void Making_HenkeiTankan() { Marking_Texts_Store(HenkeiTankan_Texts()); }
void Making_HenkeiBoxU() { Marking_Texts_Store(HenkeiBoxU_Texts()); }
void Making_HenkeiBoxL() { Marking_Texts_Store(HenkeiBoxL_Texts()); }
void Making_BL5Box() { Marking_Texts_Store(BL5Box_Texts()); }
void Making_BL6BoxBunri() { Marking_Texts_Store(BL6BoxBunri_Texts()); }
void Making_BL6BoxBunri2() { Marking_Texts_Store(BL6BoxBunri2_Texts()); }
void Making_GarariBox(double a, double b, double c, double d) { Marking_Texts_Store(GarariBox_Texts(a, b, c, d)); }
void Making_UchiTomoMen() { Marking_Texts_Store(UchiTomoMen_Texts()); }

}  // namespace mrx6
