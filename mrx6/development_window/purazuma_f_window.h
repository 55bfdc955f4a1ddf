// The development window's handlers: its commands (development lines, print, append to and clear of the
// hand-over files, back to the entry form, the maker's CAD program, the settings hub), the option buttons
// that store one development value of the item each and develop it again, and the value boxes that store
// theirs when they lose the focus and move the focus along a fixed chain on Enter.
//
// The window is opened by the entry form's 展開図 (CB_Tenkai_Click) through the hook Purazuma_F_Show;
// every way out passes Form_QueryUnload, which makes the entry form the drawing target again and enables
// it; 戻る offers to save a corrected item only when a setting of the window was changed. The part shown is Tenkai_Bun_No, the development lines are drawn while Tenkai_Line_Show is -1.
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/development/core/view.h"
#include "mrx6/development/core/window_panel.h"
#include "mrx6/development/core/window_values.h"
#include "mrx6/development/core/select.h"

namespace mrx6 {

// ---- Development values that only the window writes.
// Plate taking of the oval round fittings (丸WOT, 丸Oﾋﾟﾝｷｰ, 丸Oｶﾗｰ): 1 one plate, 2 two.
extern int16_t MaruOval_Itadori;

class Purazuma_F_Window : public Purazuma_F_Panel {
 public:
  Purazuma_F_Window();

  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode);
  void CB_TenkaiLine_Click();
  void Command1_Click();
  void CB_Zahyo_Save_Click();
  void CB_Zahyo_Cls_Click();
  void CB_Zahyo_Write_Click();
  void CB_CAD_Click();
  void CB_Inf_Click();
  void CB_Cancel_Click();

  // Highlights: the group's buttons back to the button face, then the given one lit.
  void BoxKind_5_Select(int16_t Index) override;
  void BoxKind_Select(int16_t Index) override;
  void BoxKind_BL5_Select(int16_t Index) override;
  void BoxKind_BL6_Select(int16_t Index) override;
  void BoxKind_K_Select(int16_t Index) override;
  void CB_KBox_Bun_Select(int16_t Index);
  void HBoxKind_Select(int16_t Index) override;
  void LBoxKind_Select(int16_t Index) override;
  void UBoxKind_Select(int16_t Index) override;
  void TyokuKind_Select(int16_t Index);
  void CB_Gaku_Ita_Select(int16_t Index) override;
  void CB_KiguTan_Ita_Select(int16_t Index) override;
  void CB_Jingasa_Ita_Select(int16_t Index) override;
  void CB_Maru_Oval_Select(int16_t Index);
  void CB_SelectHopper_Haze_Select(int16_t Index) override;
  void KakuMaru_Select(int16_t Index) override;
  void TumaIta_Bun_Select(int16_t Index);
  void TumaIta_Bun2_Select(int16_t Index);
  void TumaIta_Bun3_Select(int16_t Index);
  void CB_SelectBun_Select(int16_t Index) override;
  void CB_SelectBun_BL_Select(int16_t Index) override;
  void MimiInf_Select(int16_t Index);
  void FGCutInf_Select(int16_t Index);
  // The 板分割ハゼ buttons from the two-digit code: the ones digit is the 天地板 choice (1 なし, button 0;
  // 2 あり, button 1), the tens digit the ツマ板 choice (1 あり, button 2; 2 なし, button 3). A one-digit
  // code is read as both digits.
  void Bunkatu_Select(int16_t code) override;

  // Option presses.
  void CB_5Box_Click(int16_t Index);
  void CB_6Box_Click(int16_t Index);
  void CB_BL5Box_Click(int16_t Index);
  void CB_BL6Box_Click(int16_t Index);
  void CB_KBox_Bun_Click(int16_t Index);
  void CB_Hbox_Bun_Click(int16_t Index);
  void CB_Lbox_Bun_Click(int16_t Index);
  void CB_Ubox_Bun_Click(int16_t Index);
  void CB_TyokuIta_Click(int16_t Index);
  void CB_Gaku_Click(int16_t Index);
  void CB_KiguTan_Ita_Click(int16_t Index);
  void CB_Jingasa_Kaku_Click(int16_t Index);
  void CB_Maru_Oval_Click(int16_t Index);
  void CB_Slect_Hopper_Haze_Click(int16_t Index);
  void CB_SlectKakuMaru_Click(int16_t Index);
  void CB_TumaBun_Click(int16_t Index);
  void CB_TumaBun2_Click(int16_t Index);
  void CB_TumaBun3_Click(int16_t Index);
  void OB_TumaBun_Click(int16_t Index);
  void CB_Bunkatu_Click(int16_t Index);
  void OB_Maru_Bun_Click(int16_t Index);
  void CB_SlectBun_Click(int16_t Index);
  void CB_SlectBun_BL_Click(int16_t Index);
  void CB_MimiInf_Click(int16_t Index);
  void CB_FGCutInf_Click(int16_t Index);
  void CB_Mimi_Click(int16_t Index);
  void CB_FGCut_Click(int16_t Index);
  void CB_Box_Rakka_Click();

  // Value boxes.
  void Move_TextBox(std::string kind, int16_t index);
  void Move_TextBox_Check(std::string& kind, int16_t& index);
  void FGSiro_直寸法_チェック(int16_t i);
  void TB_FG_Siro_LostFocus(int16_t Index);
  void TB_FG_Kaesi_LostFocus(int16_t Index);
  void TB_FG_TyokuSun_LostFocus(int16_t Index);
  void TB_Haze_Siro_LostFocus(int16_t Index);
  void TB_TunagiH_Siro_LostFocus(int16_t Index);
  void TB_Bunkatu_Siro_LostFocus(int16_t Index);
  void TB_Box_Haze_LostFocus(int16_t Index);
  void TB_Box_TunagiHaze_LostFocus(int16_t Index);
  void TB_Jingasa_LostFocus(int16_t Index);
  void TB_Box_Sep_LostFocus(int16_t Index);
  void TB_Box_Bun_LostFocus(int16_t Index);
  void TB_KakuMaru_Size_LostFocus(int16_t Index);
  void TB_Setu_KakuMaru_LostFocus(int16_t Index);
  void TB_Maru_Haze_LostFocus(int16_t Index);
  void TB_Maru_Haze_TY_LostFocus(int16_t Index);
  void TB_Maru_Haze_RT_LostFocus(int16_t Index);
  void TB_Maru_Haze_Pinky_LostFocus(int16_t Index);
  void TB_TumaLong_Num_LostFocus();
  // Enter in a box: the chain of the box kind.
  void Box_Enter(const std::string& box, int16_t Index);

 private:
  // The box of a kind word and index, nullptr when there is none.
  vb::TextBox* Box_Of(const std::string& kind, int16_t index);
  // Visible through its frames (the window itself may still be hidden).
  bool Box_Shown(const std::string& kind, int16_t index);
  // Enter in a round-duct box: the focus to `target` of the same array with its text selected.
  void Focus_Select(vb::TextBox& box);
  void Window_Close();
};

// Builds Purazuma_F with these handlers (and the view's) from now on, and points the entry form's hook
// Purazuma_F_Show and the run's Tenkai_Selector_Apply at the window.
void Purazuma_F_Install();

// The window's English texts, run as the last step of every set-up of the window for an item: nothing
// unless UI_Language is "英語"; frames and the controls in them only while the frame is visible; the
// toggle buttons by their flags; the third and fourth end labels by their current text.
void Lang_Purazuma_F();

void Reset_Purazuma_F_Window_State();

}  // namespace mrx6
