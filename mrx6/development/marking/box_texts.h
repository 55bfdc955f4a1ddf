// The plate texts of the straight ducts, boxes, chambers and plates, as rows of a table by plate-taking
// kind and part: each family keeps its table in its own folder and names, in its descriptor's marking
// row, the function that walks it (`marking.plates`). The rows, the sizes their anchors are worked out
// from and the anchors more than one family takes stand here, with the one walk every table shares.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "mrx6/development/marking/texts.h"

namespace mrx6 {

// What the anchors of a straight duct or box are worked out from: the sizes of the current piece, the
// corner allowance at the start of the end-1 edge of plates 1 to 3 (a plate whose corner is not cut
// starts that much further in), and the closing-plate margins.
struct Box_Sizes {
  const std::array<double, 70>& S;
  double W, H, W2, H2;
  double E1, E2, E3;
};

using Box_Value = double (*)(const Box_Sizes&);

// Which plate-taking kind a row is chosen by: any, the straight ducts', the boxes' or the BL boxes'.
enum class Kind_Source : int8_t { Any, Teisyaku, Box, BLBox };
// Which parts of a split item a row serves.
enum class Part_Pick : int8_t { Any, First, Last, Middle };

struct Box_Entry {
  int16_t N = 0;  // 0 ends the row's entries
  Plate_Letter letter = Plate_Letter::Label_Only;
  const char* suffix = "";
  Box_Value x = nullptr;
  Box_Value y = nullptr;      // nullptr: on the base line
  Box_Value angle = nullptr;  // nullptr: 0
  bool size_hw = false;       // line 1 from here on is the H×W size text
};

struct Box_Row {
  Kind_Source source;
  std::array<int16_t, 3> kinds;  // -1 fills the unused places
  Part_Pick part;
  std::array<Box_Entry, 6> entries;
};

constexpr std::array<int16_t, 3> Kinds(int16_t a, int16_t b = -1, int16_t c = -1) { return {a, b, c}; }
inline constexpr std::array<int16_t, 3> No_Kinds = {-1, -1, -1};

// The anchors several families' plates take: half the width, half the height, half the body length S12.
constexpr double Half_W(const Box_Sizes& s) { return s.W / 2; }
constexpr double Half_H(const Box_Sizes& s) { return s.H / 2; }
constexpr double Half_S12(const Box_Sizes& s) { return s.S[12] / 2; }

// The rows of the first row of `rows` that serves the current plate-taking kind and part: line 1 by the
// shape developed (Tenkai_Shape) or, from a row marked so, the H×W size text. No row serving: no rows.
// With the development sizes given.
struct Size_View;
Marking_Texts Box_Texts(std::span<const Box_Row> rows, const Size_View& sizes);

// The deformed boxes' plates (the box family's deformed box and the variant boxes' alike), by the boxes'
// plate taking: the top and bottom plates over the body length, one end plate or two.
Marking_Texts Deformed_Box_Texts(const Size_View& sizes);

}  // namespace mrx6
