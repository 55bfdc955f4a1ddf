// The two shape pads of Input_F: Btn1_F "勾配ﾀﾞｸﾄ" (sloped shapes) and Btn2_F "その他" (further shapes).
// Most buttons press a public handler of Input_F, which runs the shape-button sequence; six buttons of
// Btn2_F set their shape up themselves. A pad unloads itself after a button unless the button keeps it
// open, so a button pressed from code (the reselection of a stored item) never shows the pad.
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
  vb::CommandButton CB_JinGasa{this, "CB_JinGasa"};          // "陣笠"
  vb::CommandButton CB_Food{this, "CB_Food"};                // "フード"
  vb::CommandButton CB_YKan{this, "CB_YKan"};                // "Y字管"
  vb::CommandButton CB_Gakubuchi{this, "CB_Gakubuchi"};      // "ガクブチ"
  vb::CommandButton CBb_Hanen_Hago{this, "CBb_Hanen_Hago"};  // "半円ﾊｺﾞｲﾀ"
  vb::CommandButton CBb_KataR_Hago{this, "CBb_KataR_Hago"};  // "片Rﾊｺﾞｲﾀ"
  vb::CommandButton CBb_S_90{this, "CBb_S_90"};              // "90°S管"
  vb::CommandButton CBb_Hood{this, "CBb_Hood"};              // "ﾌｰﾄﾞ"

  void Form_Load();
  void CB_JinGasa_Click();
  void CB_Food_Click();
  void CB_YKan_Click();
  void CB_Gakubuchi_Click();
  void CBb_Hanen_Hago_Click();
  void CBb_KataR_Hago_Click();
  void CBb_S_90_Click();
  void CBb_Hood_Click();
};
inline auto& Btn2_F = vb::DefaultInstance<Btn2_F_Form>("Btn2_F");

// The pads in English when UI_Language is "英語"; nothing otherwise. Each pad's load runs its own.
void Lang_Btn1_F();
void Lang_Btn2_F();

}  // namespace mrx6
