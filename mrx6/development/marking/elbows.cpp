/*
 * Works out where the marking text of each plate of an elbow, S pipe or beam-like bent piece
 * stands and which labels it carries. The functions ending in _Texts only return rows; the Making_
 * functions and hooks pass these on to Marking_Texts_Store. Anchors combine the development's
 * arguments with shared state (sizes, seam allowances, direction, part count, division), so all of
 * it must belong to the current piece when a call is made. Marking_Elbows_Install has to run
 * before the hooks it sets are used.
 */
#include "mrx6/development/marking/elbows.h"

#include <cmath>
#include <cstddef>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/elbow_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/tenkai_setting_row.h"

namespace mrx6 {

namespace {


constexpr const char* Elbow_WxH = "マーキングW×H";
constexpr const char* Elbow_HxW = "マーキングH×W";
constexpr const char* Elbow_W2xH2 = "マーキングW2×H2";
constexpr const char* Elbow_H2xW2 = "マーキングH2×W2";

// Slots 0 and 1 are the width and height at end 1, slots 2 and 3 those at end 2; slot 52 serves as
// the offset that moves the side plates' anchors.
double Elbow_S(int k) { return Tenkai_Size[static_cast<std::size_t>(k)]; }

Marking_Text Elbow_Row(int16_t n, const char* key, const std::string& text2, double x, double y = 0, double angle = 0) {
  return {n, key, text2, x, y, angle};
}

// A side plate's letter by the item's direction; a direction other than left or right leaves the label
// and the separator.
std::string Elbow_Side_Label(bool right_plate, const std::string& suffix = "") {
  // The suffix is kept, so the two pieces of a split plate can still be told apart when left and
  // right cannot.
  if (Muki_LR != "左" && Muki_LR != "右") return Marking_ItemText + ItaNo_Hyphen + suffix;
  return Plate_Label(right_plate ? Plate_Letter::右板 : Plate_Letter::左板, suffix);
}
// The direction swap: a left-hand elbow shows its right plate first.
std::string Elbow_Swap_First(const std::string& suffix = "") { return Elbow_Side_Label(Muki_LR == "左", suffix); }
// The reverse test of Elbow_Swap_First: a right-hand piece gets 左板 first and 右板 second. With no
// valid direction both give the same label.
std::string Elbow_Swap_Second(const std::string& suffix = "") { return Elbow_Side_Label(Muki_LR != "左", suffix); }

// A side plate's anchor by its offset o: an offset plate starts past it; a plate without offset starts past
// its seam allowance (zero_extra).
double Elbow_By_Offset(double half, double o, double zero_extra, double negative = 0) {
  // With half = 200 and zero_extra = 12, an offset of 30 gives 230, 0 gives 212 and -30 gives 200
  // plus `negative`.
  if (o > 0) return std::abs(o) + half;
  if (o == 0) return half + zero_extra;
  return half + negative;
}

// The top and bottom plates of the elbows whose anchors are moved when the plate is offset.
Marking_Texts Elbow_Offset_TopBottom(const char* key, double top_x, bool top_offset, double tx, double ty, double t_angle,
                               double bottom_x, bool bottom_offset, double bx, double by, double b_angle) {
  // The point (tx, ty) or (bx, by) counts only for an offset plate, so one plate can take the
  // development's anchor while the other stays on the base line.
  return {top_offset ? Elbow_Row(1, key, Plate_Label(Plate_Letter::天板), tx, ty, t_angle)
                     : Elbow_Row(1, key, Plate_Label(Plate_Letter::天板), top_x, 0, t_angle),
          bottom_offset ? Elbow_Row(2, key, Plate_Label(Plate_Letter::地板), bx, by, b_angle)
                        : Elbow_Row(2, key, Plate_Label(Plate_Letter::地板), bottom_x, 0, b_angle)};
}

void Elbow_Append(Marking_Texts& to, const Marking_Texts& rows) { Marking_Texts_Append(to, rows); }

}  // namespace

Marking_Texts KahenErubo_Texts(double a1, double a2, double, double a4, double, double) {
  // The angle in slot 38 goes in as its complement to 90: at 90 Mul_Sin gets an angle of 0, at 60
  // it gets 30.
  const double x = a1 + a2 + Elbow_S(0) / 2 + Mul_Sin(a4, 90 - Elbow_S(38));
  const double half = Elbow_S(1) / 2;
  const double o = Elbow_S(52);
  // The two side plates differ only when the offset is not positive. At 0 the first clears the
  // inner seam and the second the outer one; below 0 the first still adds HazeSiro_W and the
  // second stays at half the height.
  const double x3 = Elbow_By_Offset(half, o, UchiHazeSiro_W, HazeSiro_W);
  const double x4 = Elbow_By_Offset(half, o, HazeSiro_W);
  return {Elbow_Row(1, Elbow_WxH, Plate_Label(Plate_Letter::天板), x), Elbow_Row(2, Elbow_WxH, Plate_Label(Plate_Letter::地板), x),
          Elbow_Row(3, Elbow_HxW, Elbow_Swap_First(), x3), Elbow_Row(4, Elbow_HxW, Elbow_Swap_Second(), x4)};
}

// The top plate is centred on a5 and the bottom one on the width in slot 0. With a1 + a2 = 50, a5
// = 420, a width of 400 and no turn, they stand at 260 and 250. The side plates take half of a7
// and a6 with no seam allowance.
Marking_Texts KoubaiKakudoErubo_Texts(double a1, double a2, double, double a4, double a5, double a6, double a7) {
  const double turn = Mul_Sin(a4, 90 - Elbow_S(38));
  return {Elbow_Row(1, Elbow_WxH, Plate_Label(Plate_Letter::天板), a1 + a2 + a5 / 2 + turn),
          Elbow_Row(2, Elbow_WxH, Plate_Label(Plate_Letter::地板), a1 + a2 + Elbow_S(0) / 2 + turn), Elbow_Row(3, Elbow_HxW, Elbow_Swap_First(), a7 / 2),
          Elbow_Row(4, Elbow_HxW, Elbow_Swap_Second(), a6 / 2)};
}

// a6 chooses the side plates: 1 gives two whole ones, 2 splits the first in two, and any other
// value leaves only the top and bottom rows. It is compared exactly, so it must arrive as a whole
// number.
Marking_Texts Erubo_Texts(double, double, double, double a4, double, double a6, double a7, double a8, double a9,
                          double a10, double a11, double a12, double a13, double a14) {
  // With a width of 300 at end 2, slot 9 at 50 and a4 = 10 this is 150 + 50 - 10 = 190. It holds
  // only for a plate without offset: slot 52 decides for the top plate, slot 53 for the bottom
  // one.
  const double base = Elbow_S(2) / 2 + Elbow_S(9) - a4;
  Marking_Texts rows =
      Elbow_Offset_TopBottom(Elbow_W2xH2, base, Elbow_S(52) != 0, a11, a12, a9, base, Elbow_S(53) != 0, a13, a14, a10);
  const double half = Elbow_S(3) / 2;
  const double o = Elbow_S(52);
  // Without an offset the first plate starts past the outer seam, the second past the inner one, unless
  // end 2 is the narrower and the inner seam lies beyond the plate.
  const double x3 = Elbow_By_Offset(half, o, HazeSiro_W);
  const double x4 = Elbow_By_Offset(half, o, Elbow_S(3) < Elbow_S(1) ? 0 : UchiHazeSiro_W);
  if (a6 == 1.0) {
    Elbow_Append(rows, {Elbow_Row(3, Elbow_H2xW2, Elbow_Swap_First(), x3), Elbow_Row(4, Elbow_H2xW2, Elbow_Swap_Second(), x4)});
  } else if (a6 == 2.0) {
    // The inner plate in two: its second piece is anchored on its own length.
    double x_second = half;
    // A positive offset takes the size of a7; no offset, or equal heights at both ends, takes half
    // of a8. The starting value, half the height at end 2, is left only for a negative offset with
    // unequal heights.
    if (o > 0) {
      x_second = std::abs(a7);
    } else if (o == 0 || Elbow_S(3) == Elbow_S(1)) {
      x_second = a8 / 2;
    }
    // The second piece takes number 4, which moves the opposite plate to 5.
    Elbow_Append(rows, {Elbow_Row(3, Elbow_H2xW2, Elbow_Swap_First("1"), x3), Elbow_Row(4, Elbow_H2xW2, Elbow_Swap_First("2"), x_second),
                  Elbow_Row(5, Elbow_H2xW2, Elbow_Swap_Second(), x4)});
  }
  return rows;
}

// a6 is the number of pieces the wrap-around plate is made in, 1 to 3; any other value gives the
// top and bottom rows alone. a2 is the height at which the far piece's text stands.
Marking_Texts Erubo3Mai_Texts(double a2, double a4, double a6) {
  const double base = Elbow_S(2) / 2 + Elbow_S(9) - a4;
  Marking_Texts rows{Elbow_Row(1, Elbow_WxH, Plate_Label(Plate_Letter::天板), base), Elbow_Row(2, Elbow_WxH, Plate_Label(Plate_Letter::地板), base)};
  const double half = Elbow_S(3) / 2;
  const double near_x = half + HazeSiro_W;
  // The wrap-around plate starts at the near side; the far piece is read from its other end, turned over.
  const std::string near = Elbow_Side_Label(Muki_LR == "右");
  // For a direction other than left or right, near and far carry the same bare label and differ
  // only in number and anchor.
  const std::string far = Elbow_Side_Label(Muki_LR == "左");
  if (a6 == 1.0) {
    // A single piece covers both sides, so it carries no side letter.
    Elbow_Append(rows, {Elbow_Row(3, Elbow_HxW, Marking_ItemText + ItaNo_Hyphen, near_x)});
  } else if (a6 == 2.0) {
    Elbow_Append(rows, {Elbow_Row(3, Elbow_HxW, near, near_x), Elbow_Row(4, Elbow_HxW, far, half, a2, 180)});
  } else if (a6 == 3.0) {
    // The middle piece has no seam allowance in its anchor and no side letter; it takes number 4,
    // so the far piece becomes 5.
    Elbow_Append(rows, {Elbow_Row(3, Elbow_HxW, near, near_x), Elbow_Row(4, Elbow_HxW, Marking_ItemText + ItaNo_Hyphen + ItaNo_Hyphen + "中", half),
                  Elbow_Row(5, Elbow_HxW, far, half, a2, 180)});
  }
  return rows;
}

Marking_Texts Erubo2Mai_Texts(double a1, double a2, double a3) {
  // A part number of 0 counts as piece 1, so both give the same labels.
  const int16_t piece = Part_Count[1] == 0 ? 1 : Part_Count[1];
  std::string first, second;
  if (piece == 1) {
    first = Elbow_Swap_First(), second = Elbow_Swap_Second();
  } else if (piece == 2) {
    // The second piece has its side plates the other way round. For a left-hand elbow, piece 1 has
    // 右板 as plate 3 and 左板 as plate 4, piece 2 the reverse; a later piece gets no letters.
    first = Elbow_Swap_Second(), second = Elbow_Swap_First();
  } else {
    first = second = Marking_ItemText + ItaNo_Hyphen;
  }
  const double x12 = Elbow_S(2) / 2 + a1;
  return {Elbow_Row(1, Elbow_WxH, Plate_Label(Plate_Letter::天板), x12), Elbow_Row(2, Elbow_WxH, Plate_Label(Plate_Letter::地板), x12),
          Elbow_Row(3, Elbow_HxW, first, Elbow_S(3) / 2 + a2), Elbow_Row(4, Elbow_HxW, second, Elbow_S(3) / 2 + a3)};
}

Marking_Texts KoubaiEruboTate_Texts(double a1, double, double a3, double a4, double a5, double a6, double a7,
                                    double a8, double a9, double a10, double a11, double a12, double a13,
                                    double a14) {
  // The top plate is centred on a4 and the bottom one on a5, both shifted by a1 - a3, so plates of
  // unequal width get their own anchors.
  Marking_Texts rows = Elbow_Offset_TopBottom(Elbow_W2xH2, a4 / 2 + a1 - a3, Elbow_S(52) != 0, a9, a10, a7, a5 / 2 + a1 - a3,
                                        Elbow_S(53) != 0, a11, a12, a8);
  const double g = a14;
  // The first side plate goes by a14 instead of slot 52, and here a negative value moves the
  // anchor while a positive one does not. With a6 = 300 and a13 = 10, 40 gives 150, -40 gives 40 +
  // 10 + 150 = 200, and 0 gives 150 + HazeSiro_W.
  const double x3 = g > 0 ? a6 / 2 : g == 0 ? a6 / 2 + HazeSiro_W : std::abs(g) + a13 + a6 / 2;
  const double x4 = Elbow_By_Offset(Elbow_S(3) / 2, Elbow_S(52), UchiHazeSiro_W);
  Elbow_Append(rows, {Elbow_Row(3, Elbow_HxW, Elbow_Swap_First(), x3), Elbow_Row(4, Elbow_HxW, Elbow_Swap_Second(), x4)});
  return rows;
}

Marking_Texts KoubaiErubo_Texts(double a1, double, double, double, double a5, double, double a7, double, double a9,
                                double, double a11, double a12, double a13, double a14, double a15, double a16,
                                double a17, double a18, double a19) {
  Marking_Texts rows = Elbow_Offset_TopBottom(Elbow_W2xH2, a7 / 2 + a1 - a5, Elbow_S(52) != 0, a16, a17, a14, Elbow_S(2) / 2 + a1 - a5,
                                        Elbow_S(53) != 0, a18, a19, a15);
  // Each side plate has its own width and offset: a9 with a12 for the first, a11 with a13 for the
  // second.
  const double x3 = Elbow_By_Offset(a9 / 2, a12, HazeSiro_W);
  // The inner seam counts only when end 2 is at least as high as end 1: heights of 400 and then
  // 300 add nothing at offset 0.
  const double x4 = Elbow_By_Offset(a11 / 2, a13, Elbow_S(3) >= Elbow_S(1) ? UchiHazeSiro_W : 0);
  Elbow_Append(rows, {Elbow_Row(3, Elbow_HxW, Elbow_Swap_First(), x3), Elbow_Row(4, Elbow_HxW, Elbow_Swap_Second(), x4)});
  return rows;
}

Marking_Texts KoukakuErubo_Texts(double rise) {
  const double x = Elbow_S(0) / 2 + HazeSiro_S;
  // Only a 180 turn with a positive rise lifts the text; every other case keeps it on the base
  // line.
  const double y = Elbow_S(38) == 180 && rise > 0 ? rise : 0;
  Marking_Texts rows{Elbow_Row(1, Elbow_WxH, Plate_Label(Plate_Letter::天板), x, y), Elbow_Row(2, Elbow_WxH, Plate_Label(Plate_Letter::地板), x, y)};
  const double side = Elbow_S(1) / 2 + HazeSiro_W;
  // The direction is not consulted here: the left plate comes first whichever way the elbow turns.
  // A division other than 1 or 2 leaves only the top and bottom rows.
  if (TumaIta_Bunkatu == 1) {
    Elbow_Append(rows, {Elbow_Row(3, Elbow_HxW, Plate_Label(Plate_Letter::左板), side), Elbow_Row(4, Elbow_HxW, Plate_Label(Plate_Letter::右板), side)});
  } else if (TumaIta_Bunkatu == 2) {
    // Only the first piece of the left plate adds the seam: with a height of 300 and HazeSiro_W =
    // 10, piece 1 stands at 160 and piece 2 at 150.
    Elbow_Append(rows, {Elbow_Row(3, Elbow_HxW, Plate_Label(Plate_Letter::左板, " 1"), side), Elbow_Row(4, Elbow_HxW, Plate_Label(Plate_Letter::左板, " 2"), Elbow_S(1) / 2),
                  Elbow_Row(5, Elbow_HxW, Plate_Label(Plate_Letter::右板), side)});
  }
  return rows;
}

Marking_Texts SKan_Texts() {
  // Without a left or right direction no rows are returned at all, unlike the elbows, which fall
  // back to labels without a letter.
  if (Muki_LR != "左" && Muki_LR != "右") return {};
  const bool both_angled = Family_Rows_Of(Tenkai_Shape).marking.square_bends;
  // The left-hand pipe is marked at the top anchor, where a square-cornered pipe without offset has no seam.
  const double x = Elbow_S(0) / 2 + (Muki_LR == "左" && both_angled && Elbow_S(31) == 0 ? 0 : HazeSiro_S);
  const double half = Elbow_S(1) / 2;
  // Square bends add the offset with its sign and the seam in every case. With half = 150 and
  // HazeSiro_W = 10, an offset of 40 gives 200 and -40 gives 120; the other shapes give 190 and
  // 150.
  const double side = both_angled ? half + Elbow_S(52) + HazeSiro_W : Elbow_By_Offset(half, Elbow_S(52), HazeSiro_W);
  const bool right = Muki_LR == "右";
  return {Elbow_Row(1, Elbow_WxH, Plate_Label(Plate_Letter::天板), x), Elbow_Row(2, Elbow_WxH, Plate_Label(Plate_Letter::地板), x),
          Elbow_Row(3, Elbow_HxW, Plate_Label(right ? Plate_Letter::左板 : Plate_Letter::右板), side),
          Elbow_Row(4, Elbow_HxW, Plate_Label(right ? Plate_Letter::右板 : Plate_Letter::左板), side)};
}

Marking_Texts KoubaiSKan_Texts(double top_width, double left_width, double right_width) {
  if (Muki_LR != "左" && Muki_LR != "右") return {};
  const bool left = Muki_LR == "左";
  // Both plates share one x, taken from the top plate's width on a left-hand piece and from slot 0
  // on a right-hand one.
  const double x = left ? top_width / 2 + HazeSiro_S : Elbow_S(0) / 2 + HazeSiro_S;
  auto side = [](double width) {
    // The offset and the seam exclude each other: a positive offset is added, an offset of 0 adds
    // the seam, and a negative one leaves half the width.
    return width / 2 + (Elbow_S(52) > 0 ? Elbow_S(52) : 0) + (Elbow_S(52) == 0 ? HazeSiro_W : 0);
  };
  // left_width goes with row 3 and right_width with row 4, whichever letter the direction gives
  // those rows.
  return {Elbow_Row(1, Elbow_WxH, Plate_Label(Plate_Letter::天板), x), Elbow_Row(2, Elbow_WxH, Plate_Label(Plate_Letter::地板), x),
          Elbow_Row(3, Elbow_HxW, Plate_Label(left ? Plate_Letter::右板 : Plate_Letter::左板), side(left_width)),
          Elbow_Row(4, Elbow_HxW, Plate_Label(left ? Plate_Letter::左板 : Plate_Letter::右板), side(right_width))};
}

// Width and height change places against the elbows: the top and bottom plates are centred on slot
// 1 under the H×W key, the sides on slot 0 under the W×H key. The direction plays no part.
Marking_Texts Hari_Texts() {
  double x12 = Elbow_S(1) / 2 + HazeSiro_S;
  double x34 = Elbow_S(0) / 2 + HazeSiro_W;
  if (Family_Rows_Of(Tenkai_Shape).marking.square_bends) {
    x12 = Elbow_S(1) / 2;
    // With slot 4 at 500, slot 0 at 400 and slot 10 at 50, d is 150 and the sides stand at 75 +
    // 200 + HazeSiro_W. At 0 or below the plain anchor stays.
    const double d = Elbow_S(4) - Elbow_S(0) + Elbow_S(10);
    if (d > 0) x34 = d / 2 + Elbow_S(0) / 2 + HazeSiro_W;
  }
  return {Elbow_Row(1, Elbow_HxW, Plate_Label(Plate_Letter::天板), x12), Elbow_Row(2, Elbow_HxW, Plate_Label(Plate_Letter::地板), x12),
          Elbow_Row(3, Elbow_WxH, Plate_Label(Plate_Letter::左板), x34), Elbow_Row(4, Elbow_WxH, Plate_Label(Plate_Letter::右板), x34)};
}

void Making_KahenErubo(double a1, double a2, double a3, double a4, double a5, double a6) {
  Marking_Texts_Store(KahenErubo_Texts(a1, a2, a3, a4, a5, a6));
}
void Making_KoubaiKakudoErubo(double a1, double a2, double a3, double a4, double a5, double a6, double a7) {
  Marking_Texts_Store(KoubaiKakudoErubo_Texts(a1, a2, a3, a4, a5, a6, a7));
}
void Making_Erubo3Mai(double a2, double a4, double a6) { Marking_Texts_Store(Erubo3Mai_Texts(a2, a4, a6)); }
void Making_KoubaiEruboTate(double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8,
                            double a9, double a10, double a11, double a12, double a13, double a14) {
  Marking_Texts_Store(KoubaiEruboTate_Texts(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14));
}
void Making_KoubaiErubo(double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8,
                        double a9, double a10, double a11, double a12, double a13, double a14, double a15,
                        double a16, double a17, double a18, double a19) {
  // All the arguments are doubles, so two in the wrong order still compile; keep the order the
  // same in both functions.
  Marking_Texts_Store(
      KoubaiErubo_Texts(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19));
}
void Making_KoukakuErubo(double rise) { Marking_Texts_Store(KoukakuErubo_Texts(rise)); }
void Making_SKan() { Marking_Texts_Store(SKan_Texts()); }
void Making_KoubaiSKan(double top_width, double left_width, double right_width) {
  Marking_Texts_Store(KoubaiSKan_Texts(top_width, left_width, right_width));
}
void Making_Hari() { Marking_Texts_Store(Hari_Texts()); }

// Sets the hooks for Making_Erubo, Making_Erubo_Guru and Making_Erubo2Mai; the other Making_
// functions above are ordinary functions and need no installing.
void Marking_Elbows_Install() {
  Making_Erubo = [](double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8, double a9,
                    double a10, double a11, double a12, double a13, double a14) {
    Marking_Texts_Store(Erubo_Texts(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14));
  };
  // The wrap-around side plate: the outer length is the far piece's, the part count the pieces'.
  Making_Erubo_Guru = [](double, double out_len, double, double straight_a, double, double count) {
    Making_Erubo3Mai(out_len, straight_a, count);
  };
  // Only the first three arguments enter the texts. Which piece is marked comes from
  // Part_Count[1], so that must be set before the hook is called.
  Making_Erubo2Mai = [](double a1, double a2, double a3, double, double, double) {
    Marking_Texts_Store(Erubo2Mai_Texts(a1, a2, a3));
  };
}

}  // namespace mrx6
