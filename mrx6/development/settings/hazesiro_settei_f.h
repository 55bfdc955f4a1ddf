// 展開ハゼシロ設定_F (ハゼシロサイズ設定): the seam margins of one material at a time, 18 rows (seam class
// 1-9, S then W) of the six thicknesses 0.5t-1.6t. "修　正" stores the chosen material's boxes to one
// decimal below and writes all four material tables; choosing another material drops unsaved edits.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開ハゼシロ設定_F_Form : public vb::Form {
 public:
  展開ハゼシロ設定_F_Form();

  // Box ((n - 1) * 2 + (side - 1)) * 6 + (k - 1): thickness k of seam class n on side S (1) or W (2).
  vb::ControlArray<vb::TextBox> TB_TenkaiTB{this, "TB_TenkaiTB", {vb::Range(0, 107)}};
  vb::Frame Frame1{this, "Frame1"};  // "材質選択"
  vb::ControlArray<vb::OptionButton> OB_Zai{Frame1, "OB_Zai", {vb::Range(0, 3)}};
  vb::CommandButton CB_0Clear{this, "CB_0Clear"};
  vb::CommandButton CB_Copy{this, "CB_Copy"};
  vb::ControlArray<vb::CheckBox> CK_Copy{this, "CK_Copy", {vb::Range(0, 7)}};
  vb::CommandButton CB_RePair{this, "CB_RePair"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};
  // Seam class names (0-6), the rounding note (7) and the material classes (51-55).
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 7), vb::Range(51, 55)}};
  vb::ControlArray<vb::Label> Label2{this, "Label2", {vb::Range(0, 5)}};  // the thickness columns
  // "直管" / "曲管" of each box row: the seam kinds that tell straight from bent ducts.
  vb::ControlArray<vb::Label> Label3{this, "Label3", {vb::Range(0, 3), vb::Range(10, 23)}};
  vb::ControlArray<vb::Label> L_Side{this, "L_Side", {vb::Range(0, 17)}};  // "S" / "W" of each box row
  vb::Label Label4{this, "Label4"};
  vb::Label Label5{this, "Label5"};
  vb::Label Label6{this, "Label6"};
  vb::Label Label7{this, "Label7"};
  vb::Label Label8{this, "Label8"};

  // The option index of the material last chosen here (0 亜鉛鉄板 ... 3 鋼板); "修　正" saves it.
  int16_t Zai_Select = 0;

  // "LOAD": the boxes show the chosen material's margins; "SAVE": the boxes, to one decimal below, become
  // that material's margins and all four tables are written.
  void 展開ハゼシロ_Set(const std::string& mode, int16_t zai_option);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void CB_0Clear_Click();
  void CB_Copy_Click();
  void OB_Zai_Click(int16_t Index);
  void TB_TenkaiTB_Click(int16_t Index);
  void TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii);
};

inline auto& 展開ハゼシロ設定_F = vb::DefaultInstance<展開ハゼシロ設定_F_Form>("展開ハゼシロ設定_F");

// The dialog's English captions (under the English UI only).
void Lang_展開ハゼシロ設定_F();

}  // namespace mrx6
