// The handlers of the branch set-up, directions, connection ends, top/bottom settings, slope directions and
// item options of Input_F attached to their controls' events.
#include "mrx6/entry/input_f_entry.h"

namespace mrx6 {

// Each event holds one handler, so an assignment here replaces whatever was attached before, and
// the order of the lines does not matter. The lambdas capture this form and must not outlive it.
// Control arrays pass the index of the element that raised the event.
void Input_F_Entry::Wire_Ends_Options() {
  CBb_2_Mata.Click = [this] { CBb_2_Mata_Click(); };
  CBb_3_Mata.Click = [this] { CBb_3_Mata_Click(); };
  CBs_2_Mata.Click = [this](int16_t i) { CBs_2_Mata_Click(i); };
  CBox_R_Muki.Click = [this] { CBox_R_Muki_Click(); };
  CBox_Fure.Click = [this] { CBox_Fure_Click(); };
  OB_Muki.Click = [this](int16_t i) { OB_Muki_Click(i); };
  OB_Muki.MouseUp = [this](int16_t i, int16_t b, int16_t s, double x, double y) { OB_Muki_MouseUp(i, b, s, x, y); };
  OB_Muki.LostFocus = [this](int16_t i) { OB_Muki_LostFocus(i); };

  // One array serves all ends with three combos each: 3 * end is the joint, the next the steel
  // size, the third the material. Index 7 is thus the steel size of end 2.
  CB_Kuti.Click = [this](int16_t i) { CB_Kuti_Click(i); };
  CK_Mekura.Click = [this](int16_t i) { CK_Mekura_Click(i); };
  CB_L_SelectMen.Click = [this](int16_t i) { CB_L_SelectMen_Click(i); };
  CB_R_SelectMen.Click = [this](int16_t i) { CB_R_SelectMen_Click(i); };
  CBox_Tenchi.Click = [this](int16_t i) { CBox_Tenchi_Click(i); };
  // The key code comes by reference, so the handler can change the key before the box takes it.
  TB_Tenchi.KeyPress = [this](int16_t i, int16_t& k) { TB_Tenchi_KeyPress(i, k); };

  CB_Incline.Click = [this](int16_t i) { CB_Incline_Click(i); };
  CB_Incline_E.Click = [this](int16_t i) { CB_Incline_E_Click(i); };
  CB_Incline_ER.Click = [this](int16_t i) { CB_Incline_ER_Click(i); };
  CB_Incline_Ekt.Click = [this](int16_t i) { CB_Incline_Ekt_Click(i); };

  // Both options of a pair are attached, because choosing なし from code must also run its handler,
  // which clears the reinforcement flags.
  OB_Ho_Yoko_Ari.Click = [this] { OB_Ho_Yoko_Ari_Click(); };
  OB_Ho_Yoko_Nasi.Click = [this] { OB_Ho_Yoko_Nasi_Click(); };
  OB_Ho_Tate_Ari.Click = [this] { OB_Ho_Tate_Ari_Click(); };
  OB_Ho_Tate_Nasi.Click = [this] { OB_Ho_Tate_Nasi_Click(); };
  OB_Guide_Ari.Click = [this] { OB_Guide_Ari_Click(); };
  OB_Guide_Nasi.Click = [this] { OB_Guide_Nasi_Click(); };
  OB_Ho_Thilot_Ari.Click = [this] { OB_Ho_Thilot_Ari_Click(); };
  OB_Ho_Thilot_Nasi.Click = [this] { OB_Ho_Thilot_Nasi_Click(); };
  CB_Yoko_Ho.Click = [this] { CB_Yoko_Ho_Click(); };
  // In a VB combo box a pick from the list raises Click and typed text raises Change, so both are
  // attached.
  CB_Yoko_Ho.Change = [this] { CB_Yoko_Ho_Change(); };
  CB_Bunkatu.Click = [this] { CB_Bunkatu_Click(); };
  CB_Bunkatu2.Click = [this] { CB_Bunkatu2_Click(); };
  CBox_Bun.Click = [this] { CBox_Bun_Click(); };
  TB_BunSita.Click = [this](int16_t i) { TB_BunSita_Click(i); };
  TB_BunSita.LostFocus = [this](int16_t i) { TB_BunSita_LostFocus(i); };
  CB_Lib.Click = [this] { CB_Lib_Click(); };
  CB_Haze.Click = [this] { CB_Haze_Click(); };
  CB_Haze2.Click = [this] { CB_Haze2_Click(); };
  CB_Tepp_Zai.Click = [this] { CB_Tepp_Zai_Click(); };
  CB_Tepp_Size.Click = [this](int16_t i) { CB_Tepp_Size_Click(i); };
  OB_Uchibari.Click = [this](int16_t i) { OB_Uchibari_Click(i); };
  CB_60進法.Click = [this] { CB_60進法_Click(); };
}

}  // namespace mrx6
