// 展開丸カット設定_F with its handlers: it shows the round-duct cut settings held in memory, "修　正" stores the
// controls and has 丸ダクトカット設定 written (the boxes keep what was typed), "戻　る" drops what was not
// stored. Its boxes hold whole numbers (the number a text starts with, rounded half to even) except the
// branch size that ends the first band, which keeps its decimals and is shown in the band heads as soon as
// the box is left. A whole number that its 16-bit column cannot hold is named in a message and nothing is
// stored.
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/development/settings/maru_cut_settei_f.h"

namespace mrx6 {

class 展開丸カット設定_F_Handlers : public 展開丸カット設定_F_Form {
 public:
  展開丸カット設定_F_Handlers();

  // "LOAD": memory into the controls; "SAVE": the controls into memory, then 丸ダクトカット設定 is written.
  // Any other mode does nothing. False when a box was refused and nothing was stored.
  bool 展開丸カット設定_Set(const std::string& mode);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void TB_TenkaiTB_Click(int16_t Index);
  void TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_TenkaiTB_LostFocus(int16_t Index);

 private:
  // The box as the user reads it on the form: its frame, its group and its head.
  std::string Box_Name(int16_t box) const;
  // The band heads for the branch size that ends band 1.
  void Band_Heads(double limit);
};

// Has the dialog built with its handlers from now on.
void 展開丸カット設定_F_Install();

}  // namespace mrx6
