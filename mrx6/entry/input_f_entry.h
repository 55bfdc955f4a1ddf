// Input_F as the entry builds it: the form's controls and layout (mrx6/forms/input_f.h) with the entry's
// event procedures, which its constructor attaches to the controls. Input_F_Install makes the default
// instance Input_F be built as this class; entry code reaches it through Input_F_E.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/common/figure_state.h"
#include "mrx6/common/item.h"
#include "mrx6/forms/input_f.h"

namespace mrx6 {

class Input_F_Entry : public Input_F_Form {
 public:
  Input_F_Entry();

  // 1 while a shape button presets OB_Muki; -1 while OB_Muki_Click presses a slope-direction button.
  int16_t Muki_Lock = 0;
  int16_t Incline_Lock = 0;
  // Branch set-up and the direction option.
  void CBb_2_Mata_Click();
  void CBb_3_Mata_Click();
  void CBs_2_Mata_Click(int16_t Index);
  void CBox_R_Muki_Click();
  void CBox_Fure_Click();
  void OB_Muki_Click(int16_t Index);
  void OB_Muki_MouseUp(int16_t Index, int16_t Button, int16_t Shift, double X, double Y);
  void OB_Muki_LostFocus(int16_t Index);
  void Mata2_M();
  // Connection ends and joints.
  void CB_Kuti_Click(int16_t Index);
  void CK_Mekura_Click(int16_t Index);
  void CB_L_SelectMen_Click(int16_t Index);
  void CB_R_SelectMen_Click(int16_t Index);
  // Top and bottom settings of the ends.
  void CBox_Tenchi_Click(int16_t Index);
  void TB_Tenchi_KeyPress(int16_t Index, int16_t& KeyAscii);
  // Slope directions.
  void CB_Incline_Click(int16_t Index);
  void CB_Incline_E_Click(int16_t Index);
  void CB_Incline_ER_Click(int16_t Index);
  void CB_Incline_Ekt_Click(int16_t Index);
  // Each direction button shows the arrow of its own direction.
  void Slope_Arrows_On_Buttons();
  // Item options.
  void OB_Ho_Yoko_Ari_Click();
  void OB_Ho_Yoko_Nasi_Click();
  void OB_Ho_Tate_Ari_Click();
  void OB_Ho_Tate_Nasi_Click();
  void OB_Guide_Ari_Click();
  void OB_Guide_Nasi_Click();
  void OB_Ho_Thilot_Ari_Click();
  void OB_Ho_Thilot_Nasi_Click();
  void CB_Yoko_Ho_Click();
  void CB_Yoko_Ho_Change();
  void CB_Bunkatu_Click();
  void CB_Bunkatu2_Click();
  void CBox_Bun_Click();
  void TB_BunSita_Click(int16_t Index);
  void TB_BunSita_LostFocus(int16_t Index);
  void CB_Lib_Click();
  void CB_Haze_Click();
  void CB_Haze2_Click();
  void CB_Tepp_Zai_Click();
  void CB_Tepp_Size_Click(int16_t Index);
  void OB_Uchibari_Click(int16_t Index);
  // The sexagesimal angle calculator.
  void CB_60進法_Click();
  // Attaches the handlers above to their controls (called once from the constructor).
  void Wire_Ends_Options();
  // The hopper's plate splits: -1 有, 0 無 (天地縦分割, ツマ縦分割).
  int16_t Hopper_Tenbun = 0;
  int16_t Hopper_Tumabun = 0;
  // The frame: opening, reset and palette switch.
  void Form_Load();
  void InputF_Call(int16_t& mode);
  // Fills each top/bottom combo with the settings in their list order.
  void Tenchi_Lists();
  // Fills the reinforcement-kind combo with the kinds in their list order.
  void Yoko_Ho_List();
  void Syoki_Set();
  void Select_Input_Kind(const std::string& kind);
  void CB_Select_Input_Click();
  void Move_First_TB(int16_t mode = 0);
  // Size boxes and item number.
  void Size_TBox_Select(int16_t index);
  void Size_KeyPress(int16_t Index, int16_t& KeyAscii);
  // Whether the development lays the complete item as its sizes stand after a pass (a size box's Enter,
  // "+"), asked only of a complete item the check took. An item too big to lay is refused: the user is
  // told the development's reason, the size typed in box `typed` (-1 at "+") and what it is put back to;
  // the sizes the item had when it was last laid are put back, or, with none, the item is left to be
  // completed again. False when it was refused.
  bool Laid_After_Pass(int16_t typed);
  // The item as the development last laid it, with each box's text and the size block: what a refusal of
  // an item too big to lay puts back, and what 登録 need not ask about again; none for a new shape or an
  // item not yet laid.
  struct Laid_Sizes {
    bool held = false;
    std::array<std::string, 26> texts;
    Item_Size block{};
    Item item;
  };
  Laid_Sizes Laid;
  void Size_LostFocus(int16_t Index);
  void Size_Click(int16_t Index);
  void Pic1_Click();
  void Pic1_MouseMove(int16_t Button, int16_t Shift, double X, double Y);
  void TB_TanpinNbr1_KeyPress(int16_t& KeyAscii);
  void TB_TanpinNbr2_KeyPress(int16_t& KeyAscii);
  void TB_YobiNo_KeyPress(int16_t& KeyAscii);
  // Highlight of the chosen kind, one per kind frame.
  void Select_Button_Tyoku(int16_t index);
  void Select_Button_Erubo(int16_t index);
  void Select_Button_Doren(int16_t index);
  void Select_Button_EruboK(int16_t index);
  void Select_Button_FEruboK(int16_t index);
  void Select_Button_Hopper(int16_t index);
  void Select_Button_Hopper_Tenbun(int16_t index);
  void Select_Button_Hopper_Tumabun(int16_t index);
  void Select_Button_Garari(int16_t index);
  void Select_Button_KakudoE(int16_t index);
  void Select_Button_Hari(int16_t index);
  void Select_Button_2Mata(int16_t index);
  void Select_Button_SirentE(int16_t index);
  void Select_Button_Box(int16_t index);
  void Select_Button_HBox(int16_t index);
  void Select_Button_Heisiban(int16_t index);
  void Select_Button_Heisiban_K(int16_t index);
  void Select_Button_Kiriita(int16_t index);
  void Select_Button_Sleeb(int16_t index);
  void Select_Button_KiguTan(int16_t index);
  void Select_Button_SKan(int16_t index);
  void Select_Button_Food(int16_t index);
  void Select_Button_Jingasa(int16_t index);
  void Select_Button_M_Erubo(int16_t index);
  void Select_Button_M_Skan(int16_t index);
  void Select_Button_M_Ykan(int16_t index);
  void Select_Button_M_RTkan(int16_t index);
  void Select_Button_M_Nipple(int16_t index);
  void Select_Button_Inc1(int16_t index);
  void Select_Button_Inc2(int16_t index);
  void Select_Button_Inc3(int16_t index);
  void Select_Button_Inc4(int16_t index);
  // Square palette buttons, the hidden sleeve button and the handlers the shape pads press.
  void CB_Tyoku_Click();
  void CBb_Erubo_Click();
  void CBb_S_Erubo_Click();
  void CB_FErubo_Click();
  void CBb_Doren_Click();
  void CB_Hopper_Click();
  void CBF_Box_Click();
  void CBb_HBox_Click();
  void CBb_S_Click();
  void CBb_Hari_Click();
  void CB_Kakumaru_Click();
  void CBF_Mekura_Click();
  void CBb_KiriIta_Click();
  void CB_Sleeb_Click();
  void CBb_KiguTan_Click();
  void CBb_Hood_Click();
  void CBb_S_90_Click();
  void CB_TKan_Click();
  void CB_Cross_Click();
  void CB_Cyanba_Click();
  void CB_Garari_Click();
  void CBb_Koubai_Click();
  void CBb_Sonota_Click();
  void CB_Tyoku_K_Click();
  void CBb_Erubo_K_Click();
  void CBb_S_K_Click();
  void CB_Hopper_K_Click();
  void CBb_K_Box_Click();
  void CBb_Mekura_K_Click();
  // Kind buttons.
  void CB_EruTeper_Click(int16_t Index);
  void CBs_S_Erubo_Click(int16_t Index);
  void CB_KhenEru_Click(int16_t Index);
  void CB_Doren_Click(int16_t Index);
  void CB_Erubo_K_Click(int16_t Index);
  void CBs_FErubo_K_Click(int16_t Index);
  void CB_HopHago_Click(int16_t Index);
  void CB_Tenbun_Click(int16_t Index);
  void CB_TumaBun_Click(int16_t Index);
  void CB_Box_Click(int16_t Index);
  void CBs_HBox_Click(int16_t Index);
  void CBs_S_Click(int16_t Index);
  void CB_Garari_K_Click(int16_t Index);
  void CBs_Keijo_Click(int16_t Index);
  void CB_Mekura_Click(int16_t Index);
  void CBs_KiriIta_Kaku_Click(int16_t Index);
  void CB_Tsuba_Click(int16_t Index);
  void CBs_Hood_Click(int16_t Index);
  void CB_kigu_Click(int16_t Index);
  void CBs_Food_Click(int16_t Index);
  void CBs_Jingasa_Click(int16_t Index);
  void CBs_Choku_Click(int16_t Index);
  void CB_Choku_Size_Click();
  void CB_Heisi_K_Click(int16_t Index);
  void OB_TKanL_Click(int16_t Index);
  void OB_TKanR_Click(int16_t Index);
  // Round palette buttons (the index is not read) and round kinds.
  void CB_Maru_Nipple_Click(int16_t Index);
  void CB_Maru_RKan_Click(int16_t Index);
  void CB_Maru_Erubo_Click(int16_t Index);
  void CB_Maru_SKan_Click(int16_t Index);
  void CB_Maru_IkeiErubo_Click(int16_t Index);
  void CB_Maru_IkeiSkan_Click(int16_t Index);
  void CB_Maru_TKan_Click(int16_t Index);
  void CB_Maru_YKan_Click(int16_t Index);
  void CB_Maru_RTKan_Click(int16_t Index);
  void CB_Maru_CrossKan_Click(int16_t Index);
  void CB_Maru_WRTYB_Click(int16_t Index);
  void CB_Maru_WRE_Click(int16_t Index);
  void CB_Maru_Pinky_Click(int16_t Index);
  void CB_Maru_FG_Click(int16_t Index);
  void CB_Maru_HKan_Click(int16_t Index);
  void CB_Maru_Ocollar_Click(int16_t Index);
  void CB_Maru_Opinky_Click(int16_t Index);
  void CB_Maru_WOT_Click(int16_t Index);
  void CB_Maru_RB_Click(int16_t Index);
  void CB_Maru_Erubo_Kei_Click(int16_t Index);
  void CB_Maru_Nipple_Kei_Click(int16_t Index);
  void CB_Maru_RTkan_Kei_Click(int16_t Index);
  void CB_Maru_Ykan_Kei_Click(int16_t Index);
  void CB_Maru_Skan_Kei_Click(int16_t Index);
  // Attach the handlers above to their controls (called once from the constructor).
  void Wire_Frame();
  void Wire_Palette();
  // 登録: checks the item and its numbers, then writes it (or opens the consecutive registration).
  void CB_Out_Click();
  // The empty choices in use, each named in message 77; flag -1 when there is any, else 0.
  void CB_Err_Check(int16_t& flag);
  void CB_Cancel_Click();
  void CB_ReDel_Click();
  void CB_Input_Continue_Click();
  // 3D描画, 展開図, 開口入力: hand the completed item to the viewer, the development window, the openings.
  void CB_3D_Click();
  void CB_Tenkai_Click();
  void CB_Kaikou_Click();
  // Attaches the handlers above to their controls (called once from the constructor).
  void Wire_Registration();
};

// From start-up on, Input_F is built as Input_F_Entry (each time it is built afresh after an Unload), and
// the main menu's square-input button reaches the entry's procedures (Input_F_Menu_Hooks). Called once
// at start-up, before Input_F is first referenced; again does no harm.
void Input_F_Install();
// Points the main menu's seams to the entry form (Menu_Hooks.InputF_*) at the entry's procedures. The
// install and the form's own wiring both call it: the menu's first press, before the form is first
// built, must reach them as every later press does.
void Input_F_Menu_Hooks();

// Input_F with the entry's procedures: `Input_F_E->Syoki_Set()`. The form is built (and loaded) when
// needed; a form built before Input_F_Install ran is a RuntimeError here.
struct Input_F_Entry_Handle {
  Input_F_Entry* operator->() const { return &**this; }
  Input_F_Entry& operator*() const;
};
inline constexpr Input_F_Entry_Handle Input_F_E{};

}  // namespace mrx6
