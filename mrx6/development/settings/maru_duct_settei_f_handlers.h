// 展開丸ダクト設定_F with its handlers: it shows the round-duct settings held in memory, "修　正" stores the
// boxes and has 丸ダクト設定 written (the boxes keep what was typed), "戻　る" drops what was not stored, and
// its button opens the round cut settings beside it. Boxes that the store reads as a number outright (the
// take-off rows, the largest sizes, the cut widths and the corrections) must hold one: otherwise the box is
// named in a message and nothing is stored.
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/development/settings/maru_duct_settei_f.h"

namespace mrx6 {

class 展開丸ダクト設定_F_Handlers : public 展開丸ダクト設定_F_Form {
 public:
  展開丸ダクト設定_F_Handlers();

  // "LOAD": memory into the controls; "SAVE": the controls into memory, then 丸ダクト設定 is written. Any other
  // mode does nothing. False when a box was refused and nothing was stored.
  bool 展開丸ダクト設定_Set(const std::string& mode);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void CB_MaruCut_Inf_Click();
  void TB_TenkaiTB_Click(int16_t Index);
  void TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii);

 private:
  // The box as the user reads it on the form: its frame or material class, its row and column heads.
  std::string Box_Name(int16_t box) const;
};

// Has the dialog built with its handlers from now on.
void 展開丸ダクト設定_F_Install();

}  // namespace mrx6
