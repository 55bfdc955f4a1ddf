// 展開BLボックス板取り設定_F (BLボックス板取り設定): the development pattern, seams, short-pipe pattern and
// fold-back allowances of BL five- and six-face boxes. "整数のみ反映".
#pragma once
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開BLボックス板取り設定_F_Form : public vb::Form {
 public:
  展開BLボックス板取り設定_F_Form();

  vb::Frame Frame2{this, "Frame2"};  // BL6面ボックス設定
  vb::Frame Frame5{this, "Frame5"};  // BL５面ボックス設定
  vb::ComboBox CB_BL6Box_Ita{Frame2, "CB_BL6Box_Ita"};
  vb::ComboBox CB_BLTankan{Frame2, "CB_BLTankan"};
  vb::ControlArray<vb::ComboBox> CB_BL6Box_Haze{Frame2, "CB_BL6Box_Haze", {vb::Range(0, 1)}};
  vb::ControlArray<vb::TextBox> TB_BL6_Orisiro{Frame2, "TB_BL6_Orisiro", {vb::Range(0, 1)}};
  vb::ComboBox CB_BL5Box_Ita{Frame5, "CB_BL5Box_Ita"};
  vb::ControlArray<vb::ComboBox> CB_BL5Box_Haze{Frame5, "CB_BL5Box_Haze", {vb::Range(0, 1)}};
  vb::TextBox TB_BL5_Orisiro{Frame5, "TB_BL5_Orisiro"};
  vb::ControlArray<vb::Label> Label2{this, "Label2", {vb::Range(0, 5), 10}};
  vb::ControlArray<vb::Label> Label1{this, "Label1", {12}};
  vb::CommandButton CB_RePair{this, "CB_RePair"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};

  void 展開BLBox板取り設定_Set(const std::string& mode);
  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
};

inline auto& 展開BLボックス板取り設定_F = vb::DefaultInstance<展開BLボックス板取り設定_F_Form>("展開BLボックス板取り設定_F");

void Lang_展開BLボックス板取り設定_F();

// Shows a stored pattern or seam number n in a list of `size` items: a number above the size is folded
// back (n mod `modulus`, 0 becoming `modulus`) and written back into the setting; n - 1 is chosen, none
// when n is 0 or below.
void Combo_Fold_Select(vb::ComboBox& combo, int16_t& n, int size, int modulus);
// The seam lists of the box dialogs: the body seams BP, spot welding, welding, Pittsburgh (codes 1-4)
// and the joining seams spot welding, welding, Pittsburgh (codes 1-3), in the UI language's words.
void Combo_Fill_Seams(vb::ComboBox& body, vb::ComboBox& joint);
// The code a list stands for: its item's index + 1, 0 when none is chosen.
int16_t Combo_Chosen(const vb::ComboBox& combo);

}  // namespace mrx6
