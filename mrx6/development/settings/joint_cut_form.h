// 展開接合部設定_F (ミミ・カット設定): how the joint edge is finished. Ears of the straight part and slope
// cuts by option groups, the cut widths, the 差込S return-margin cut, the ear on the double side of
// 差込W, the connection cuts (kept in 形状別設定) and the notch of butt joints. "修　正" stores into
// 接続口基本設定, then 形状別設定. The 差込S, connection-cut and notch boxes must hold whole numbers:
// otherwise the store is refused with message 85 and nothing is kept.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開接合部設定_F_Form : public vb::Form {
 public:
  展開接合部設定_F_Form();

  vb::Frame Frame5{this, "Frame5"};  // 直部分のミミ設定
  vb::Frame F_Mimi_S{Frame5, "F_Mimi_S"};
  vb::Frame F_Mimi_W{Frame5, "F_Mimi_W"};
  vb::ControlArray<vb::OptionButton> OB_Mimi_S{F_Mimi_S, "OB_Mimi_S", {0, 1}};
  vb::ControlArray<vb::OptionButton> OB_Mimi_W{F_Mimi_W, "OB_Mimi_W", {vb::Range(0, 2)}};
  vb::Label L_MimiLong{Frame5, "L_MimiLong"};
  vb::TextBox TB_MimiLong{Frame5, "TB_MimiLong"};

  vb::Frame Frame6{this, "Frame6"};  // 勾配部分のカット設定
  vb::Frame F_KoubaiCut_S{Frame6, "F_KoubaiCut_S"};
  vb::Frame F_KoubaiCut_W{Frame6, "F_KoubaiCut_W"};
  vb::ControlArray<vb::OptionButton> OB_KoubaiCut_S{F_KoubaiCut_S, "OB_KoubaiCut_S", {0, 1}};
  vb::ControlArray<vb::OptionButton> OB_KoubaiCut_W{F_KoubaiCut_W, "OB_KoubaiCut_W", {0, 1}};

  vb::Frame Frame8{this, "Frame8"};    // カット幅設定
  vb::Frame Frame7{Frame8, "Frame7"};  // ドン付けカット設定
  vb::TextBox TB_DonNUm{Frame7, "TB_DonNUm"};
  vb::Frame Frame9{Frame8, "Frame9"};  // 勾配カット幅設定
  vb::TextBox TB_SetuCut{Frame9, "TB_SetuCut"};

  vb::Frame Frame10{this, "Frame10"};  // 差込S 返しシロカット設定
  vb::ControlArray<vb::TextBox> TB_SasiCutH{Frame10, "TB_SasiCutH", {1, 2}};
  vb::Frame Frame11{this, "Frame11"};  // 差込W工法 ﾀﾞﾌﾞﾙ側ミミ設定
  vb::ControlArray<vb::OptionButton> OB_HazeSasi_Mimi{Frame11, "OB_HazeSasi_Mimi", {0, 1}};
  vb::Frame Frame12{this, "Frame12"};  // 接続口カット設定: rows 共板, その他, FGｼﾛ=0 of A and B
  vb::ControlArray<vb::TextBox> TB_SetuKuti{Frame12, "TB_SetuKuti", {vb::Range(0, 5)}};
  vb::Frame Frame13{this, "Frame13"};  // ドン付キザミカット設定
  vb::ControlArray<vb::TextBox> TB_DonCut{Frame13, "TB_DonCut", {vb::Range(0, 2)}};

  vb::CommandButton CB_RePair{this, "CB_RePair"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};
  vb::ControlArray<vb::Label> Label1{this, "Label1", {7}};  // 整数のみ反映
  // Side, box and note labels; each is moved into its frame when the form is built.
  vb::ControlArray<vb::Label> Label2{this, "Label2", {vb::Range(0, 24)}};

  // The option index last ticked in each group: what the store takes. Showing the stored values sets
  // them, so a stored value that has no option to tick is stored back unchanged.
  int16_t Mimi_S_Select = 0, Mimi_W_Select = 0, KoubaiCut_S_Select = 0, KoubaiCut_W_Select = 0;
  int16_t HazeSasi_Mimi_Select = 0;

  // "LOAD": the controls show the in-memory values; "SAVE": the controls go into them, then
  // 接続口基本設定 and 形状別設定 are written. False when a whole-number box refused the store.
  bool 展開接合部設定_Set(const std::string& mode);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
};

inline auto& 展開接合部設定_F = vb::DefaultInstance<展開接合部設定_F_Form>("展開接合部設定_F");

// The dialog's English captions when the language is English; otherwise the design stays.
void Lang_展開接合部設定_F();

}  // namespace mrx6
