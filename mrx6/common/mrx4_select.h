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

// The transfer's other rules of a shape: the rows of the correction table (補正表) its seams take; the
// element of the end-plate table (TumaBun_Tbl) that is its spot-weld allowance (-1: none); the element of
// the straight-length table (ChokuSun_Tbl) its 共板 ends take instead of the writer code's (-1: the code's);
// whether it is a closing plate whose フカシ the depth table gives, and which; the shape it is sent as when
// the straight-duct settings cut it by plasma (nullptr: its own).
enum class Correction_Rows : uint8_t { Other, Straight, Box, Fixture };
enum class Closing_Depth : uint8_t { None, Flange, Kyoita };
struct Item_Rules {
  Correction_Rows correction = Correction_Rows::Other;
  int8_t spot_element = -1;
  int8_t straight_element = -1;
  Closing_Depth closing = Closing_Depth::None;
  const char* plasma_cut_as = nullptr;
};

// The joint methods of the item's ends 1 and 2, as the transfer reads them.
constexpr const char* K1 = "Inp_Koho(1)";
constexpr const char* K2 = "Inp_Koho(2)";
constexpr Term R1_0 = T(Eq("R1", 0)), R2_0 = T(Eq("R2", 0)), R1_Not_0 = T(Ne("R1", 0)), R2_Not_0 = T(Ne("R2", 0));
constexpr Term R1_Over_0 = T(Gt("R1", 0)), R2_Over_0 = T(Gt("R2", 0));

}  // namespace mrx6::mrx4
