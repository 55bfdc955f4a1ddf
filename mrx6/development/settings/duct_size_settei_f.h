// 展開ダクトサイズ設定_F (W寸法補正値設定): the duct-size corrections of both seam kinds side by side, 24 rows
// of shape group and side or plate, six thicknesses each, kept to one decimal below. A correction is added
// to the duct size as it stands. The hoppers in two plates are listed after the straight ducts, though
// their rows are stored last.
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/development/settings/set_frame.h"
#include "platform/forms/forms.h"

namespace mrx6 {

class 展開ダクトサイズ設定_F_Form : public vb::Form {
 public:
  展開ダクトサイズ設定_F_Form();

  // Box 12 r + c: display row r (0-23), column c: 0-5 ボタンパンチ, 6-11 三井ハゼ, by thickness 0.5t-1.6t.
  vb::ControlArray<vb::TextBox> TB_TenkaiTB{this, "TB_TenkaiTB", {vb::Range(0, 287)}};
  // Group names (0-3, 8), title (4), seam kinds (5, 6), notes (7, 10) and the rounding note (9).
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 10)}};
  // Straight-duct plate takings (0-3), box kinds (4-6).
  vb::ControlArray<vb::Label> Label2{this, "Label2", {vb::Range(0, 6)}};
  // The plates of the コ型 rows (4-7) and the 1枚取り rows (30-33).
  vb::ControlArray<vb::Label> Label3{this, "Label3", {vb::Range(4, 7), vb::Range(30, 33)}};
  // "S" / "W" of the other display rows.
  vb::ControlArray<vb::Label> L_Side{this, "L_Side", {vb::Range(0, 3), vb::Range(12, 23)}};
  vb::ControlArray<vb::Label> L_Thick{this, "L_Thick", {vb::Range(0, 11)}};  // the thickness columns
  vb::CommandButton CB_RePair{this, "CB_RePair"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};

  void 展開ダクトサイズ_Set(const std::string& mode);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void TB_TenkaiTB_Click(int16_t Index);
  void TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii);
};

inline auto& 展開ダクトサイズ設定_F = vb::DefaultInstance<展開ダクトサイズ設定_F_Form>("展開ダクトサイズ設定_F");

// The correction row of table t (1 ボタンパンチ, 2 三井ハゼ) that display row r (0-23) of the dialog shows.
Thickness_Row& SizeHosei_Display_Row(int t, int r);

void Lang_展開ダクトサイズ設定_F();

}  // namespace mrx6
