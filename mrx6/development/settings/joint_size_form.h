// 展開接合部サイズ設定_F (接合サイズ設定): the joint margins of one material class in 30 rows of eight
// boxes. Rows 0-7 are the joint kinds 共板 to 切放 by thickness, rows 8-19 the angle joints FG to 外曲げ
// by angle size, rows 20-21 ﾒｯﾂ by thickness and rows 22-29 the joint kinds ﾊｾﾞ抜き to ミミ付共板 by
// thickness. "修　正" stores the whole numbers below the typed ones and writes the tables of every class.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開接合部サイズ設定_F_Form : public vb::Form {
 public:
  展開接合部サイズ設定_F_Form();

  vb::Frame Frame1{this, "Frame1"};  // 材質選択
  vb::ControlArray<vb::OptionButton> OB_Zai{Frame1, "OB_Zai", {vb::Range(0, 3)}};
  // Box 8r + c - 1 is column c of row r.
  vb::ControlArray<vb::TextBox> TB_TenkaiTB{this, "TB_TenkaiTB", {vb::Range(0, 239)}};
  vb::CommandButton CB_RePair{this, "CB_RePair"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};
  vb::CommandButton CB_0Clear{this, "CB_0Clear"};
  vb::CommandButton CB_Copy{this, "CB_Copy"};
  vb::ControlArray<vb::CheckBox> CK_Copy{this, "CK_Copy", {vb::Range(0, 7)}};
  // Kind labels, section and column headings, notes and the material classes.
  vb::ControlArray<vb::Label> Label1{this, "Label1", {0, 1, 2, 4, 5, 8, 9, 11, 16, 17, 19, 25, 29, 35, 39, 43, 44,
                                                      45, 48, 49, 50, 51, 52, 53, 54, 55, 58, 59, 63, 64, 65, 69,
                                                      70}};
  // The spare column headings: 予備1 (1), (15), (16); 予備2 (0), (14), (17).
  vb::ControlArray<vb::Label> Label3{this, "Label3", {0, 1, vb::Range(14, 17)}};
  // The other column headings: 0.5t-1.6t (0-5), 25-75 (6-11), 0.5t-1.6t (12-17).
  vb::ControlArray<vb::Label> Label2{this, "Label2", {vb::Range(0, 17)}};
  vb::ControlArray<vb::Label> L_FGSiro{this, "L_FGSiro", {vb::Range(0, 13)}};
  vb::ControlArray<vb::Label> L_Kaesi{this, "L_Kaesi", {vb::Range(0, 13)}};

  // The dialog's material class: the option index (0-3) last clicked.
  int16_t Zai_Select = 0;

  // "LOAD": the boxes show class zai + 1 from memory; "SAVE": the boxes go into class zai + 1, then all
  // eight tables are written. Any other mode does nothing.
  void 展開接合部サイズ_Set(const std::string& mode, int16_t zai);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void CB_0Clear_Click();
  void CB_Copy_Click();
  void OB_Zai_Click(int16_t Index);
  void TB_TenkaiTB_Click(int16_t Index);
  void TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii);
};

inline auto& 展開接合部サイズ設定_F = vb::DefaultInstance<展開接合部サイズ設定_F_Form>("展開接合部サイズ設定_F");

// The dialog's English captions when the language is English; otherwise the design stays.
void Lang_展開接合部サイズ設定_F();

}  // namespace mrx6
