// The two shape pads of Input_F: Btn1_F "勾配ﾀﾞｸﾄ" (sloped shapes) and Btn2_F "その他" (further shapes).
// Their buttons press the public handlers of Input_F, which run the shape-button sequence; a pad
// unloads itself after a button unless the button keeps it open.
#pragma once
#include "platform/forms/form.h"

namespace mrx6 {

class Btn1_F_Form : public vb::Form {
 public:
  Btn1_F_Form();
  vb::CommandButton CBb_Mekura{this, "CBb_Mekura"};      // "勾配閉止"
  vb::CommandButton CBb_FErubo_K{this, "CBb_FErubo_K"};  // "勾配角度E"
  vb::CommandButton CBb_K_Box{this, "CBb_K_Box"};        // "勾配Box"
  vb::CommandButton CBb_S_K{this, "CBb_S_K"};            // "勾配S管"
  vb::CommandButton CBb_Erubo_K{this, "CBb_Erubo_K"};    // "勾配ｴﾙﾎﾞ"
  vb::CommandButton CB_Hopper_K{this, "CB_Hopper_K"};    // "勾配ﾎｯﾊﾟ"
  vb::CommandButton CB_Tyoku_K{this, "CB_Tyoku_K"};      // "勾配直管"

  void Form_Load();
  void CBb_Mekura_Click();
  void CBb_FErubo_K_Click();
  void CBb_K_Box_Click();
  void CBb_S_K_Click();
  void CBb_Erubo_K_Click();
  void CB_Hopper_K_Click();
  void CB_Tyoku_K_Click();
};
inline auto& Btn1_F = vb::DefaultInstance<Btn1_F_Form>("Btn1_F");

class Btn2_F_Form : public vb::Form {
 public:
  Btn2_F_Form();
  vb::CommandButton CBb_S_90{this, "CBb_S_90"};  // "90°S管"
  vb::CommandButton CBb_Hood{this, "CBb_Hood"};  // "ﾌｰﾄﾞ"

  void Form_Load();
  void CBb_S_90_Click();
  void CBb_Hood_Click();
};
inline auto& Btn2_F = vb::DefaultInstance<Btn2_F_Form>("Btn2_F");

// The pads in English when UI_Language is "英語"; nothing otherwise. Each pad's load runs its own.
void Lang_Btn1_F();
void Lang_Btn2_F();

}  // namespace mrx6
