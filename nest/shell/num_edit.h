// The numeric edit box of Ruza's dialogs: only digits, one leading minus sign and one decimal point can be
// typed, up to a number of digits; a click selects the whole text so that typing replaces the value;
// Enter moves on to the next control. The value reads and writes as a whole number or a Double, and 0
// shows as an empty box.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/forms/controls.h"

namespace nest {

// Moves the focus to the next (or previous) control of the form in tab order that can take it, going
// round at the end; nothing when there is none.
void FocusNextControl(vb::Control& from, bool forward);

class TNumEdit : public vb::TextBox {
 public:
  TNumEdit(vb::Place where, std::string name, int16_t index = -1);
  const char* TypeName() const override { return "TextBox"; }

  // The most digits the text may hold (the minus sign and the decimal point do not count).
  int32_t 桁数 = 0;
  bool Subtract禁止 = false;
  bool Decimal禁止 = false;

  // The box's own events run after the key filter (with key 0 for a refused key) and after the whole
  // text was selected by a mouse press.
  std::function<void(int16_t& KeyAscii)> OnKeyPress;
  std::function<void(int16_t Button, int16_t Shift, double X, double Y)> OnMouseDown;

  // 0 for an empty box; a text that is no whole number (or no number) empties the box and reads 0.
  int32_t get_Int();
  void set_Int(int32_t value);
  double get_Real();
  void set_Real(double value);

  // The key filter alone: the key as it goes on to the box (0 when refused). Over a wholly selected
  // text a key that is let through first empties the box.
  int16_t FilterKey(int16_t KeyAscii);
};

}  // namespace nest
