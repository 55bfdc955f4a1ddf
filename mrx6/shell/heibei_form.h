// Set_Heibei_F (㎡係数): the square-metre coefficients, one factor per shape group (13 rows) and plate
// thickness (6 columns), by which the sheet area of an item is multiplied. The rows are held in
// Siyo_Heibei_Ary; 修正 saves all thirteen, and refuses while any box is empty.
#pragma once
#include <cstdint>

#include "platform/forms/forms.h"

namespace mrx6 {

class Set_Heibei_F_Form : public vb::Form {
 public:
  Set_Heibei_F_Form();

  // The box of row r (0-12) and column c (0-5) is TB_Kazu(6r + c).
  vb::ControlArray<vb::TextBox> TB_Kazu{this, "TB_Kazu", {vb::Range(0, 77)}};
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 12)}};  // the row labels
  vb::ControlArray<vb::Label> LB_Column{this, "LB_Column", {vb::Range(0, 5)}};
  vb::ControlArray<vb::Label> Label{this, "Label", {0}};  // 0 "形状名", the rows' heading
  vb::CommandButton CB_Input{this, "CB_Input"};  // 修正
  vb::CommandButton CB_Close{this, "CB_Close"};  // 戻る

  // Focus to the first box with its text selected.
  void initialise();

  void Form_Load();
  void CB_Input_Click();
  void CB_Close_Click();
  void TB_Kazu_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_Kazu_Click(int16_t Index);
};

inline auto& Set_Heibei_F = vb::DefaultInstance<Set_Heibei_F_Form>("Set_Heibei_F");

// The coefficient grid's English captions, run first by its load; in Japanese it leaves the design.
void Lang_Set_Heibei_F();

}  // namespace mrx6
