// The rows by which the transfer to the MRX4 nesting chooses the writer of a square item: a shape's rows,
// tried in their order, take the item when every term holds, and the first that takes it names the
// writer. A term holds when one of its comparisons does; a comparison with a Null column holds for no
// operator. The rows stand in the shape's descriptor row (`Family_Shape::mrx4_rows`).
//
// Data and names only, as the descriptor is.
#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace mrx6::mrx4 {

enum class Op : uint8_t { Eq, Ne, Gt, Le };
struct Cmp {
  const char* left = nullptr;   // a column of the item row, or Inp_Koho(1), Inp_Koho(2), Inp_TankanKind, ItaKazu_Kigu
  Op op = Op::Eq;
  double value = 0;
  const char* right = nullptr;  // a column compared instead of the value
};
struct Term {
  Cmp a, b, c;
};
struct Select_Row {
  std::array<Term, 7> all;  // a term whose first comparison is empty is no term
  const char* writer;       // nullptr: no writer, the item gets no record
};

constexpr Cmp Eq(const char* l, double v) { return {l, Op::Eq, v}; }
constexpr Cmp Ne(const char* l, double v) { return {l, Op::Ne, v}; }
constexpr Cmp Gt(const char* l, double v) { return {l, Op::Gt, v}; }
constexpr Cmp Le(const char* l, double v) { return {l, Op::Le, v}; }
constexpr Cmp Ne_Col(const char* l, const char* r) { return {l, Op::Ne, 0, r}; }
constexpr Term T(Cmp a, Cmp b = {}, Cmp c = {}) { return {a, b, c}; }

// How the openings of an item are written into the MRX4 opening record (the hole file), row by row: the
// first row that holds for the record's flag and the opening's face (開口面) gives the face written (0:
// the opening's own; -1: none, face, X and Y left 0 and the sizes written by the row) and the X and Y
// written, each a column of the opening row by its sign, with half the S or W seam correction, the
// closing plate's フカシ, or a size of the item taken off (F1; L1 less S2) added; the W and H sizes are
// written crosswise (its H first) when the row says so. A shape whose openings take rows of their own
// under its writer's code names them in its descriptor row (Item_Rules::holes); the code's rows hold for
// every shape.
struct Hole_Coord {
  const char* column = nullptr;
  int8_t sign = 1;
  bool half_s = false;
  bool half_w = false;
  bool depth = false;
  const char* less = nullptr;
  const char* more = nullptr;  // added back to `less` before it is taken off
};
struct Hole_Row {
  int16_t flag = -1;  // -1: any flag
  std::array<int16_t, 4> faces{};  // the 開口面 values it takes (0 ends the list); none: any face
  int16_t face = 0;
  Hole_Coord x{}, y{};
  bool crosswise = false;
};
struct Shape_Holes {
  const char* code = nullptr;  // the writer code whose openings take the rows
  std::span<const Hole_Row> rows{};
};
namespace hole_at {
constexpr int16_t Keep_Face = 0;  // the opening's own face
constexpr int16_t No_Face = -1;   // face, X and Y stay 0; the sizes follow the row
constexpr int16_t Any_Flag = -1;
constexpr const char* Col_X = "開口座標Ｘ";
constexpr const char* Col_Y = "開口座標Ｙ";
constexpr const char* Col_X2 = "開口座標Ｘ2";
constexpr const char* Col_Y2 = "開口座標Ｙ2";
constexpr Hole_Coord X{Col_X}, Y{Col_Y}, X2{Col_X2}, Y2{Col_Y2};
constexpr Hole_Coord Neg_X{Col_X, -1}, Neg_X2{Col_X2, -1};
constexpr Hole_Coord X_S{Col_X, 1, true}, Y_S{Col_Y, 1, true}, X2_S{Col_X2, 1, true}, Y2_S{Col_Y2, 1, true};
constexpr Hole_Coord X_W{Col_X, 1, false, true}, X2_W{Col_X2, 1, false, true}, Y2_W{Col_Y2, 1, false, true};
constexpr Hole_Coord X2_F{Col_X2, 1, false, false, true}, Y2_F{Col_Y2, 1, false, false, true};
constexpr Hole_Coord Y2_F1{Col_Y2, 1, false, false, false, "F1"};
constexpr Hole_Coord Y_L1S2{Col_Y, 1, false, false, false, "L1", "S2"};
constexpr bool S = false, C = true;  // the sizes straight or crosswise
}  // namespace hole_at

// The transfer's other rules of a shape: the rows of the correction table (補正表) its seams take; the
// element of the end-plate table (TumaBun_Tbl) that is its spot-weld allowance (-1: none); the element of
// the straight-length table (ChokuSun_Tbl) its 共板 ends take instead of the writer code's (-1: the code's);
// whether it is a closing plate whose フカシ the depth table gives, and which; the shape it is sent as when
// the straight-duct settings cut it by plasma (nullptr: its own); the rows its openings take in the
// opening record under its writer's code (none: the code's rows alone).
enum class Correction_Rows : uint8_t { Other, Straight, Box, Fixture };
enum class Closing_Depth : uint8_t { None, Flange, Kyoita };
struct Item_Rules {
  Correction_Rows correction = Correction_Rows::Other;
  int8_t spot_element = -1;
  int8_t straight_element = -1;
  Closing_Depth closing = Closing_Depth::None;
  const char* plasma_cut_as = nullptr;
  Shape_Holes holes{};
};

// The joint methods of the item's ends 1 and 2, as the transfer reads them.
constexpr const char* K1 = "Inp_Koho(1)";
constexpr const char* K2 = "Inp_Koho(2)";
constexpr Term R1_0 = T(Eq("R1", 0)), R2_0 = T(Eq("R2", 0)), R1_Not_0 = T(Ne("R1", 0)), R2_Not_0 = T(Ne("R2", 0));
constexpr Term R1_Over_0 = T(Gt("R1", 0)), R2_Over_0 = T(Gt("R2", 0));

}  // namespace mrx6::mrx4
