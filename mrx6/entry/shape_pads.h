// The two shape pads of Input_F: Btn1_F "勾配ﾀﾞｸﾄ" (sloped shapes) and Btn2_F "その他" (further shapes).
// Their buttons press the public handlers of Input_F, which run the shape-button sequence; a pad
// unloads itself after a button unless the button keeps it open.
#pragma once
#include "platform/forms/form.h"

namespace mrx6 {

class Btn1_F_Form : public vb::Form {
 public:
  Btn1_F_Form();
  // "勾配直管", "勾配ｴﾙﾎﾞ", "勾配Box", "勾配S管", "勾配ﾎｯﾊﾟ", "勾配閉止", "勾配角度E".
  vb::ControlArray<vb::CommandButton> Command1{this, "Command1", {vb::Range(0, 6)}};
  void Command1_Click(int16_t Index);
};
inline auto& Btn1_F = vb::DefaultInstance<Btn1_F_Form>("Btn1_F");

class Btn2_F_Form : public vb::Form {
 public:
  Btn2_F_Form();
  // "ﾌｰﾄﾞ", "90°S管".
  vb::ControlArray<vb::CommandButton> Command1{this, "Command1", {0, 1}};
  void Command1_Click(int16_t Index);
};
inline auto& Btn2_F = vb::DefaultInstance<Btn2_F_Form>("Btn2_F");

}  // namespace mrx6
