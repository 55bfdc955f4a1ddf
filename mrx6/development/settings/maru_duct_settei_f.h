// 展開丸ダクト設定_F (展開設定), the round-duct development settings: the seam allowances of round ducts by
// material class, seam kind, side and plate thickness, the largest duct size and the one-stroke cut width
// per thickness, the opening-size corrections of T and Y branches, the marking lines and the pattern
// switches, with a button to the round cut settings. Its handlers belong to the development library,
// which builds it with them (Build_As).
#pragma once
#include <cstdint>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開丸ダクト設定_F_Form : public vb::Form {
 public:
  展開丸ダクト設定_F_Form();

  vb::Frame Frame1{this, "Frame1"};    // ﾊｾﾞｼﾛ設定
  vb::Frame Frame2{this, "Frame2"};    // 板厚設定
  vb::Frame Frame4{this, "Frame4"};    // 一筆切幅設定
  vb::Frame Frame7{this, "Frame7"};    // T・Y・RT管・ピンキー開口サイズ補正
  vb::Frame Frame3{this, "Frame3"};    // ﾏｰｷﾝｸﾞ設定
  vb::Frame Frame9{this, "Frame9"};    // 丸ダクトカット設定
  vb::Frame Frame6{this, "Frame6"};    // R・RT管ﾊｾﾞ形状設定
  vb::Frame Frame8{this, "Frame8"};    // ｴﾙﾎﾞ板割ﾊﾟﾀｰﾝ設定
  vb::Frame Frame10{this, "Frame10"};  // T・Y管繋ぎ部パターン
  vb::Frame Frame5{this, "Frame5"};    // 重ねシロ線印字設定, never shown

  // One array over the frames: 0-143 the seam grid (dialog row r of the seam table holds 6r to 6r + 5,
  // 0.5t to 1.6t), 144-148 the largest sizes, 149-154 the cut widths, 155 and 156 the T and Y corrections.
  vb::ControlArray<vb::TextBox> TB_TenkaiTB{this, "TB_TenkaiTB", {vb::Range(0, 156)}};
  vb::ControlArray<vb::CheckBox> CK_SP_Marking{Frame3, "CK_SP_Marking", {vb::Range(0, 1)}};  // 繋ぎ線, センター線
  vb::CommandButton CB_MaruCut_Inf{Frame9, "CB_MaruCut_Inf"};
  vb::ControlArray<vb::OptionButton> OB_Maru_Pattern{Frame6, "OB_Maru_Pattern", {vb::Range(0, 1)}};
  vb::ControlArray<vb::OptionButton> OB_Sp_Erubo_Pattern{Frame8, "OB_Sp_Erubo_Pattern", {vb::Range(0, 1)}};
  vb::ControlArray<vb::OptionButton> OB_TY_Tunagi{Frame10, "OB_TY_Tunagi", {vb::Range(0, 1)}};
  vb::ControlArray<vb::OptionButton> OB_App{Frame5, "OB_App", {vb::Range(0, 1)}};  // 印字する, 印字しない
  vb::CommandButton CB_RePair{this, "CB_RePair"};  // 修　正
  vb::CommandButton CB_Exit{this, "CB_Exit"};      // 戻　る

  // The seam grid's class, seam-kind and take-off labels (0-23 but 2, 13, 14, 16), the notes (2, 13, 14,
  // 16, 25-28) and the material classes under the grid (51-55).
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 23), vb::Range(25, 28), vb::Range(51, 55)}};
  // Column heads: 0-5 the seam grid, 17-21 the largest sizes (16 their row), 22-27 the cut widths; 29-32
  // the T and Y corrections.
  vb::ControlArray<vb::Label> Label2{this, "Label2", {vb::Range(0, 5), vb::Range(16, 27), vb::Range(29, 32)}};
  // "S" / "W" of the 接合 and 繋ぎ rows, four per material class.
  vb::ControlArray<vb::Label> L_Side{Frame1, "L_Side", {vb::Range(0, 15)}};
};

inline auto& 展開丸ダクト設定_F = vb::DefaultInstance<展開丸ダクト設定_F_Form>("展開丸ダクト設定_F");

// The round-duct settings grid: for each material class (0 亜鉛鉄板 ... 3 鋼板) the Label1 elements of its
// name and of its 接合ﾊｾﾞｼﾛ, 繋ぎﾊｾﾞｼﾛ, T and Y take-off rows.
struct Maru_Duct_Class_Labels {
  int16_t name, setu, tunagi, take_t, take_y;
};
inline constexpr Maru_Duct_Class_Labels Maru_Duct_Classes[4] = {
    {5, 4, 0, 15, 17}, {6, 7, 3, 18, 19}, {1, 8, 9, 20, 21}, {10, 11, 12, 22, 23}};

// The dialog's English captions (under the English UI only).
void Lang_展開丸ダクト設定_F();

}  // namespace mrx6
