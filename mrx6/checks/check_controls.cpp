/*
 * Gives the checks the joint, steel and option controls of the entry form, keeping no state of its
 * own beyond an empty string to return. Connection ends count from 1, while the combo array counts
 * from 0 in groups of three.
 */
#include "mrx6/checks/check_controls.h"

#include <cstdint>

#include "mrx6/common/entry_values_state.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/lang_spec.h"

namespace mrx6 {

namespace {

// Each connection end has three combos in a row: joint method, steel size, steel material.
std::string End_Combo_Text(int end, int column) {
  // End 2, column 1 gives index 3 * 1 + 1 = 4.
  return std::string(Input_F->CB_Kuti[static_cast<int16_t>(3 * (end - 1) + column)].Text);
}

}  // namespace

std::string End_Joint_Text(int end) {
  return Stored_Name(kJointMethods, Input_F->CB_Kuti[static_cast<int16_t>(3 * (end - 1))]);
}

std::string End_Steel_Size(int end) { return End_Combo_Text(end, 1); }

bool End_Steel_Size_Shown(int end) { return Input_F->CB_Kuti[static_cast<int16_t>(3 * (end - 1) + 1)].Visible; }

std::string Choku_Size_Text() { return std::string(Input_F->TB_Choku_Size.Text); }

bool End_Joint_Is(std::string_view name) { return End_Joint_Text(1) == name || End_Joint_Text(2) == name; }

// The static empty string keeps the returned reference valid when k is negative or past the list.
const std::string& Setu_Name(int k) {
  static const std::string none;
  return k >= 0 && static_cast<std::size_t>(k) < Setu_Names.size() ? Setu_Names[static_cast<std::size_t>(k)] : none;
}

// Element 1 of either option pair is the taper choice.
bool Branch_Taper(int side) { return (side == 0 ? Input_F->OB_TKanL : Input_F->OB_TKanR)[1].Value; }

void Guide_Vanes_Off() { Input_F->OB_Guide_Nasi.Value = true; }

void Yoko_Reinforcement_Off(bool hide_frame) {
  Input_F->OB_Ho_Yoko_Nasi.Value = true;
  if (hide_frame) Input_F->F_Yoko_Ho.Visible = false;
}

}  // namespace mrx6
