// 展開ハゼカット設定_F (ハゼカット設定): the notch sizes cut out of seam margins, whole millimetres. The S and
// W sides share the corner-cut and zero-seam V-notch sizes (the W side takes the S side's on saving), and a
// slope cut is never smaller than 1; the zero-seam flag chooses whether a V notch is cut where the seam
// width is 0.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開ハゼカット設定_F_Form : public vb::Form {
 public:
  展開ハゼカット設定_F_Form();

  // 0-3 V notch S A, S B, W A, W B; 4, 5 corner cut A, B; 6, 7 the W side's corner cut (not shown);
  // 8, 9 slope cut S, W; 10 arc slope cut; 11, 12 fold-line notch A, B; 13, 14 V notch at seam width 0.
  vb::ControlArray<vb::TextBox> TB_TenkaiTB{this, "TB_TenkaiTB", {vb::Range(0, 14)}};
  vb::Frame Frame6{this, "Frame6"};    // "Vノッチサイズ設定"
  vb::Frame Frame8{this, "Frame8"};    // "コーナーカットサイズ設定"
  vb::Frame Frame7{this, "Frame7"};    // "勾配カットサイズ設定"
  vb::Frame Frame1{this, "Frame1"};    // "勾配斜めカット設定": edited elsewhere, not shown here
  vb::ControlArray<vb::OptionButton> OB_Cut{Frame1, "OB_Cut", {vb::Range(0, 1)}};
  vb::Frame Frame2{this, "Frame2"};    // "円弧設定"
  vb::Frame Frame9{this, "Frame9"};    // "折線表示設定"
  vb::Frame Frame12{this, "Frame12"};  // "Ｖノッチサイズ（ハゼ無し）設定"
  vb::Frame Frame10{this, "Frame10"};  // "ハゼ0のときのカット設定"
  vb::ControlArray<vb::OptionButton> OB_HazeCut_0{Frame10, "OB_HazeCut_0", {vb::Range(0, 1)}};
  vb::ControlArray<vb::Label> Label1{this, "Label1", {0, 4, 7}};
  // "S側" (5, 8, 14) and "W側" (4, 11, 17) beside the boxes of each side.
  vb::ControlArray<vb::Label> Label2{this, "Label2", {4, 5, 8, 11, 14, 17}};
  vb::ControlArray<vb::Label> Label3{this, "Label3", {vb::Range(0, 2)}};  // the frames' notes
  vb::ControlArray<vb::Label> L_AB{this, "L_AB", {vb::Range(0, 9)}};     // "A" / "B" over the boxes
  vb::CommandButton CB_RePair{this, "CB_RePair"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};

  // "LOAD": the boxes and the zero-seam option show the seam-cut settings; "SAVE": the boxes' whole numbers
  // become them (with the shared and minimum sizes) and the table is written.
  void 展開ハゼカット設定_Set(const std::string& mode);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void TB_TenkaiTB_Click(int16_t Index);
  void TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii);
};

inline auto& 展開ハゼカット設定_F = vb::DefaultInstance<展開ハゼカット設定_F_Form>("展開ハゼカット設定_F");

void Lang_展開ハゼカット設定_F();

}  // namespace mrx6
