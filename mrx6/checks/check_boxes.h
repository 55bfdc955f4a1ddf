// How an input check reads and writes the entry form's size boxes: each dimension symbol (Sym::W1 ...)
// is addressed through the slot map, so a symbol the current shape lacks lands in the spare box 99.
#pragma once
#include <cstdint>
#include <string>

namespace vb {
class TextBox;
}

namespace mrx6 {

// The index of the box that carries the symbol (99 when the shape has none).
int16_t Box_Index(int sym);
vb::TextBox& Box(int sym);
// Whether the box just entered (Size_Index) is the symbol's box.
bool Entered(int sym);
bool Box_Empty(int sym);
// Whether the symbol's box is on show (the sketch shows the boxes of the sizes it draws).
bool Box_Shown(int sym);
// The leading decimal number of the box text, 0 when there is none.
double Box_Value(int sym);
// Writes the value as its general number text (at most 15 significant digits).
void Box_Show(int sym, double value);
void Box_Clear(int sym);
// The common reading of a size: a box holding text gives the working value; an empty box shows the
// working value again when `refill` holds (the size it follows was just entered).
void Take_Or_Show(int sym, double& value, bool refill);
// The plain decimal text of a value inside a message.
std::string Num_Text(double value);
// A refused or corrected entry: the focus goes back to the symbol's box and the pass has an error.
void Refuse(int sym);
// A value typed into its own box that must be at least `least`: taken and shown when it is; otherwise,
// unless the pass is silent, "<least>以上の入力をして下さい", the box shows the kept value again and the
// entry is refused (a silent pass keeps the value without a word).
void Typed_At_Least(int sym, double& value, double least);
// Which side of a limit a refused value lies on, and so which word its message ends with.
enum class Bound { At_Most, At_Least };
// A value past its limit: "<symbol>入力エラー <limit> 以下" (or " 以上"), the value set to the limit and
// shown, the entry refused.
void Limit_Refuse(int sym, double& value, double limit, Bound side);
// The size a refusal puts back in a box whose check takes sizes between `least` and `most`: the one held
// while the sizes typed since leave it within them, else the nearer of the two. A held size the sizes
// typed since have moved past a limit would be refused again by the very Enter that confirms it.
double Held_Within(double held, double least, double most);
// The general number text round trip of the radius limits: keeps 15 significant digits.
double Text_Round(double value);

}  // namespace mrx6
