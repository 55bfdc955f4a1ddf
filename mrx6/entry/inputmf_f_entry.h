// InputMF_F as the secondary-material entry builds it: the form's controls (mrx6/forms/inputmf_f.h) with
// its event procedures. A kind button of one of the four groups sets the kind, shows and presets the
// kind's option frames, resets the size boxes and draws the sketch once; the option handlers record the
// choices the sketches, the registration and the reports read; Enter, "*" and "+" in the size boxes move
// through the sketch and confirm the entry; 登録 checks the entry and hands the item to DataMF_Save.
// InputMF_F_Install makes the default instance be built as this class and points the main menu's two
// services of the form at it.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "mrx6/forms/inputmf_f.h"

namespace mrx6 {

// ---- Where the form hands an item on to the round and secondary item records.

// Asks "登録しますか?" or "修正しますか?", writes the item of InputMF_F, advances the item number and
// presses the same kind's buttons again. Default: writes nothing.
extern std::function<void(int16_t& mode)> DataMF_Save;
// Lists the job's round and secondary items for modification or deletion. Default: nothing.
extern std::function<void()> Make_ListMF;

class InputMF_F_Entry : public InputMF_F_Form {
 public:
  InputMF_F_Entry();

  // Set-up.
  void Form_Load();
  void initialise();
  void InputMF_Clear_M();
  // The four group buttons.
  void CB_Maru_Click(int16_t Index);
  void CB_Maru_Kisei_Click(int16_t Index);
  void CB_Fureki_Click(int16_t Index);
  void CB_FG_Click(int16_t Index);
  void MF_Start_Set(int16_t Index);
  void MF_Select_Bottan(int16_t Index);
  // Option controls.
  void OB_Ana_Click(int16_t Index);
  void CB_Ana_Point_Click(int16_t Index);
  void CB_Ana_Kazu_Click();
  void CB_Ana_Basyo_Click();
  void CB_Ana_Size_Click(int16_t Index);
  void TB_Ana_Pich_Click();
  void TB_Ana_Pich_KeyPress(int16_t& KeyAscii);
  void TB_Ana_Pich_LostFocus();
  void CBs_Number_Click(int16_t Index);
  void CBs_Asi_Click(int16_t Index);
  void CB_Sukima_Click(int16_t Index);
  void Select_Button_Blaket(int16_t Index);
  void Select_Button_WAngle(int16_t Index);
  void Select_Button_UmaNum(int16_t Index);
  void CB_Tepp_Zai_Click();
  void CB_Tepp_Size_Click();
  void CB_Angle_Zai_Click();
  void CB_Angle_Size_Click();
  void CB_Maru_Bun_Click();
  void CB_Maru_Kouhou_Click();
  void TB_Set_Siro_Click();
  void TB_Set_Siro_KeyPress(int16_t& KeyAscii);
  void TB_Set_Siro_LostFocus();
  void CB_Kisei_Kouhou_Click(int16_t Index);
  void CB_Fureki_Zai_Click();
  void CB_Fureki_L_Click();
  void CB_Hood_Kata_Click();
  void CB_Hood_Kuchi_Click();
  void CB_Hood_Siage_Click();
  void CB_Hood_Bun_Click();
  void OB_Ami_Zai_Click(int16_t Index);
  void OB_Ami_Kata_Click(int16_t Index);
  void OB_Ami_Kouhou_Click(int16_t Index);
  void OB_Ami_Ho_Click(int16_t Index);
  void CB_Kyan_Zai_Click();
  void CB_Kyan_Spec_Click();
  void CB_Kuti_Click(int16_t Index);
  // Keys, check, registration and the command buttons.
  void TB_TanpinNbr1_KeyPress(int16_t& KeyAscii);
  void TB_TanpinNbr2_KeyPress(int16_t& KeyAscii);
  void Size_Click(int16_t Index);
  void Size_KeyPress(int16_t Index, int16_t& KeyAscii);
  void CB_Err_Check_MF(int16_t& flag);
  void FG_Kg(int16_t unused = 0);
  void CB_Out_Click();
  void CB_Print_Click();
  void CB_Cancel_Click();
  void CB_ReDel_Click();

  // Box reached by the size-box navigation; the quantity box.
  int16_t Box_Index = 0;
  int16_t Last_Box = 13;
  // Which kinds the hole option switches between: 0 none, 1 square flange, 2 round flange.
  int16_t Ana_Mode = 0;
  // 0 right after the hood button, then 1.
  int16_t Hood_Ready = 0;
  // -1 while the flexible-duct button presets its combos.
  int16_t Fureki_Setting = 0;
  // Per flexible kind (0 ﾌﾚｷ一般, 1 ﾌﾚｷ消音) the list positions last chosen; -1 none yet.
  std::array<int16_t, 2> Fureki_Zai_Memo{-1, -1};
  std::array<int16_t, 2> Fureki_L_Memo{-1, -1};
  // Where the last print went: the printer, or the PDF kept when there was none.
  std::string PrintedTo;

 private:
  void Wire_Kinds();
  void Wire_Options();
  void Wire_Keys();
  bool TanpinNo_Missing();
  void Redraw_If_Not_First();
  void Focus_Box(int16_t k);
  void Focus_Box_If_Not_First(int16_t k);
};

// Chooses entry `index` of a list as a user's click would, its handler included, also when the entry is
// already chosen (the run time fired Click on every assignment). An entry the job's lists do not hold is
// left unchosen: a specification with fewer entries must not stop a kind button.
void MF_Choose(vb::ListControl& list, int16_t index);

// The button index of a plasma-cut kind (CB_Maru) or a ready-made kind (CB_Maru_Kisei); -1 for a name
// no button selects.
int16_t MF_MaruPz_Index(const std::string& kind);
int16_t MF_Kisei_Index(const std::string& kind);

// The form as this class: a RuntimeError when it was built before InputMF_F_Install ran.
InputMF_F_Entry& InputMF_F_E();

void InputMF_F_Install();

// The colours of the round form: the box with the focus, boxes left behind, the chosen and other buttons.
inline constexpr vb::Color MF_Box_Current = vb::RGB(75, 235, 240);
inline constexpr vb::Color MF_Box_Grey = vb::RGB(224, 224, 224);
inline constexpr vb::Color MF_Button_Chosen = vb::RGB(255, 0, 0);
inline constexpr vb::Color MF_Button_Other = vb::RGB(0, 255, 0);

void Reset_InputMF_Entry_State();

}  // namespace mrx6
