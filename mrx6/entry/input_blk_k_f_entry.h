// Input_Blk_K_F as the block entry builds it: the form's controls (mrx6/forms/input_blk_k_f.h) with its
// event procedures. A kind button sets the block kind up (its specification lists, empty boxes, the
// first-pass sketch); Enter, "*" and "+" in the size boxes walk the sketch and confirm the entry; the
// settings combos set the division lengths and the joint; 登録 checks the block and hands it to the
// block records (DataBK_Save); 印刷 prints the sketch with its values, 単品ﾘｽﾄ writes the piece list.
// Input_Blk_K_F_Install makes the default instance be built as this class and points the main menu's two
// services of the form and the kind-button call of the block records at it.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/forms/input_blk_k_f.h"

namespace mrx6 {

// The list positions the entry form's gallery-box option applies to its connection combos: CB_Kuti(3)
// takes element 2 for its first option and element 0 for its second, CB_Kuti(0) element 1. The block
// form's initialise writes them.
extern std::array<int16_t, 3> Garari_Kuti_Defaults;

class Input_Blk_K_F_Entry : public Input_Blk_K_F_Form {
 public:
  Input_Blk_K_F_Entry();

  void Form_Load();
  void initialise();
  // Kind buttons.
  void CB_Blk_K_Click(int16_t Index);
  void CB_Blk_K_LostFocus(int16_t Index);
  void Select_Button_Block(int16_t Index);
  // Size boxes.
  void Size_Click(int16_t Index);
  void Size_KeyPress(int16_t Index, int16_t& KeyAscii);
  // Settings.
  void CB_Choku_Size_Click();
  void TB_Choku_Size_KeyPress(int16_t& KeyAscii);
  void CB_Tankan_Size_Click();
  void CB_Tankan_Size_KeyPress(int16_t& KeyAscii);
  void CB_Nobi_Click();
  void CB_Tepp_Zai_Click();
  void CB_Tepp_Size_Click();
  void CB_Haze_Click();
  void CB_Kouhou_Click();
  void CB_Angle_Size_Click();
  void CB_Angle_Zai_Click();
  void TB_TanpinNbr1_KeyPress(int16_t& KeyAscii);
  void TB_TanpinNbr2_KeyPress(int16_t& KeyAscii);
  // Checks and actions.
  void CB_Err_Check_BLK(int16_t& flag);
  void CB_Out_Click();
  void CB_Print_Click();
  void CB_Print_Pin_Click();
  void CB_ReDel_Click();
  void CB_Cancel_Click();

  // The quantity box, which closes the walk through the size boxes.
  static constexpr int16_t Quantity_Box = 13;
  // Box reached by the size-box walk.
  int16_t Box_Index = 0;
  // Where the last print went: the printer, or the PDF kept when there was none; empty after a failure.
  std::string PrintedTo;

 private:
  void Wire();
  // The box of Size_Index takes the focus again (a settings combo hands it back), when a kind is set.
  void Back_To_Box();
  void Current_Box(int16_t k);
};

// The form as this class: a RuntimeError when it was built before Input_Blk_K_F_Install ran.
Input_Blk_K_F_Entry& Input_Blk_K_F_E();

void Input_Blk_K_F_Install();

void Reset_Input_Blk_K_F_Entry_State();

}  // namespace mrx6
