// 展開丸カット設定_F (丸カット設定), the round-duct cut settings: how the overlap allowance of a round piece
// is cut back at its corners on straight parts and on the R parts of branch pipes (two size bands), the
// centre V cut of elbows and S pipes, how round elbows are entered and how oval fittings take their plate.
// Its handlers belong to the development library, which builds it with them (Build_As).
#pragma once
#include <cstdint>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開丸カット設定_F_Form : public vb::Form {
 public:
  展開丸カット設定_F_Form();

  vb::Frame Frame1{this, "Frame1"};  // 直部　重ねﾊｾﾞｼﾛカット設定
  vb::Frame Frame3{this, "Frame3"};  // エルボ・S管センターカット設定
  vb::Frame Frame2{this, "Frame2"};  // エルボ入力設定
  vb::Frame Frame5{this, "Frame5"};  // オーバル板取り設定
  vb::Frame Frame4{this, "Frame4"};  // R部　重ねﾊｾﾞｼﾛカット設定

  // 0 the straight parts, 1 the centre cut (no corner cut), 2-5 the R-part positions ① to ④.
  vb::ControlArray<vb::ComboBox> CB_Cut_Kind{this, "CB_Cut_Kind", {vb::Range(0, 5)}};
  // 0-3 the straight parts' V cut W, H and corner cuts S側W, W側W; 4, 5 the centre V cut W, H; 6, 7 the
  // R parts' V cut W, H; 8 the branch size that ends band 1; 9-16 the corner-cut widths, position ① band 1
  // (9) and band 2 (10) to position ④ (15, 16).
  vb::ControlArray<vb::TextBox> TB_TenkaiTB{this, "TB_TenkaiTB", {vb::Range(0, 16)}};
  vb::ControlArray<vb::OptionButton> OB_MaruInput_Pattern{Frame2, "OB_MaruInput_Pattern", {vb::Range(0, 1)}};
  vb::ControlArray<vb::OptionButton> OB_Oval_Pattern{Frame5, "OB_Oval_Pattern", {vb::Range(0, 1)}};
  vb::Label L_Size1{Frame4, "L_Size1"};  // "～" and the band-1 limit
  vb::Label L_Size2{Frame4, "L_Size2"};  // the limit + 1 and "～"
  vb::CommandButton CB_RePair{this, "CB_RePair"};  // 修　正
  vb::CommandButton CB_Exit{this, "CB_Exit"};      // 戻　る

  // 0 "整数のみ反映", 1 and 27 the oval and elbow-input notes, 2 and 3 the advice on the V-cut width.
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 3), 27}};
  // Heads: 0, 1 W and H of the straight V cut, 2, 3 its corner cuts, 4, 5 W and H of the centre cut, 6, 7
  // those of the R parts, 8 the corner-cut widths' "W", 10-17 the groups, 27 the branch size.
  vb::ControlArray<vb::Label> Label2{this, "Label2", {vb::Range(0, 8), vb::Range(10, 17), 27}};
  // The positions ① to ④: 0-3 beside their lists, 4-7 beside their corner-cut widths.
  vb::ControlArray<vb::Label> Label3{Frame4, "Label3", {vb::Range(0, 7)}};
};

inline auto& 展開丸カット設定_F = vb::DefaultInstance<展開丸カット設定_F_Form>("展開丸カット設定_F");

// Fills the six cut-kind lists, in Japanese or in English, and under the English UI sets the English
// captions; the dialog selects its stored entries in the lists afterwards.
void Lang_展開丸カット設定_F();

}  // namespace mrx6
