// 展開接合部形状別直寸法設定_F (共板直寸法設定): the straight lengths kept before the bend at common-plate
// ends, ten shape groups by eight thickness columns. "修　正" stores the whole numbers below the typed
// ones, reloads the table and fills the straight lengths still 0 of the item classified last.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開接合部形状別直寸法設定_F_Form : public vb::Form {
 public:
  展開接合部形状別直寸法設定_F_Form();

  // Box 8r + c - 1 is shape group r + 1 (0-9), thickness column c.
  vb::ControlArray<vb::TextBox> TB_TenkaiTB{this, "TB_TenkaiTB", {vb::Range(0, 79)}};
  vb::CommandButton CB_RePair{this, "CB_RePair"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};
  vb::CommandButton CB_0Clear{this, "CB_0Clear"};
  vb::CommandButton CB_Copy{this, "CB_Copy"};
  vb::ControlArray<vb::CheckBox> CK_Copy{this, "CK_Copy", {vb::Range(0, 7)}};
  // Shape-group labels, the thickness heading (11) and the note (13).
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 5), vb::Range(8, 13)}};
  // 予備2 (0), 予備1 (1), the note under the grid (2).
  vb::ControlArray<vb::Label> Label3{this, "Label3", {vb::Range(0, 2)}};
  // The column headings 0.5t ... 1.6t.
  vb::ControlArray<vb::Label> Label2{this, "Label2", {vb::Range(0, 5)}};

  // "LOAD": the boxes show TyokuSun_Ary; "SAVE": the boxes go into it and the table is written.
  void 展開接合部形状別直寸法_Set(const std::string& mode);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void CB_0Clear_Click();
  void CB_Copy_Click();
  void TB_TenkaiTB_Click(int16_t Index);
  void TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii);
};

inline auto& 展開接合部形状別直寸法設定_F =
    vb::DefaultInstance<展開接合部形状別直寸法設定_F_Form>("展開接合部形状別直寸法設定_F");

// The dialog's English captions when the language is English; otherwise the design stays.
void Lang_展開接合部形状別直寸法設定_F();

}  // namespace mrx6
