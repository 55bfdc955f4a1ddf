// The arguments a shape's row hands its figure procedure, written as text in the row (the printed sheet's
// redraw and the entry form's recalculation both): the items of the text, space-separated, in the
// figure's parameter order. A size is named as the entry form shows it ("W1", "Sita1", "UP") or, past the
// 41 size symbols, as the stored item names it ("SitaR1" ... "SitaR8", "R1_Max", "R2_Max", "Sin_Fure");
// "A-B" or "A+B-C" size A plus or less the others; "0d" and "0i" a Double and an Integer 0; "#V" the
// constant V; a single capital letter a value the reading library resolves by a rule of its own (the
// redraw's box proportions "C" and "L"). An item may be preceded by the name of the size it stands for
// among the figure's parameters, "Name=" ("Sita1=0d", "C3=C4", "Body_Length=W2+L1+L2", a handed value's
// name as well as a slot's): handed by name, the figure gets it as that size; an item of a single size
// and no name stands for that size. A row's text is a Sketch_Text, read when the program is built:
// a size name that is none of these, or an item that does not read, stops the build, so that no row
// hands its figure a size by a name the item does not have. The text is read once into a list of
// arguments, which is worked out over a block of slot values at each call.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "mrx6/common/sketch_text.h"

namespace mrx6 {

struct Sketch_Argument {
  enum class Kind : uint8_t { Slots, Constant, Named };
  Kind kind = Kind::Constant;
  // The size it stands for by name (Sketch_Size_Of): the one the row names, else the one size it is,
  // else -1 (a constant, a sum or a letter the row does not name).
  int16_t size = -1;
  // Constant: the value.
  double constant = 0;
  // Named: the letter.
  char name = 0;
  // Slots: the terms, the first added and each other added (+1) or taken off (-1).
  static constexpr std::size_t Max_Terms = Sketch_Max_Terms;
  uint8_t terms = 0;
  std::array<int16_t, Max_Terms> slot{};
  std::array<int8_t, Max_Terms> sign{};
};

// The arguments of a row's text; a helmcam::Error names an item that cannot be read.
std::vector<Sketch_Argument> Sketch_Arguments_Of(std::string_view text);

// The value of an argument over the slot values `slots`; a named argument takes `named` of its letter.
// A slot past the block is a helmcam::Error.
using Sketch_Named_Value = double (*)(char name);
double Sketch_Argument_Value(const Sketch_Argument& argument, std::span<const double> slots,
                             Sketch_Named_Value named = nullptr);


}  // namespace mrx6
