// 展開L寸サイズ設定_F (L寸法補正値): the L-size corrections of R-pipe end plates, inner R and outer R by the
// six thicknesses 0.5t-1.6t, stored as whole numbers below what is typed. The spare columns are not shown
// and keep their values.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開L寸サイズ設定_F_Form : public vb::Form {
 public:
  展開L寸サイズ設定_F_Form();

  // 0-5 内Ｒ, 6-11 外Ｒ, by thickness 0.5t ... 1.6t.
  vb::ControlArray<vb::TextBox> TB_TenkaiTB{this, "TB_TenkaiTB", {vb::Range(0, 11)}};
  vb::ControlArray<vb::Label> Label1{this, "Label1", {7, 10}};        // the rounding note, " R管ﾂﾏ板Ｌ寸"
  vb::ControlArray<vb::Label> Label2{this, "Label2", {vb::Range(0, 5)}};  // the thickness columns
  vb::ControlArray<vb::Label> Label3{this, "Label3", {30, 31}};       // "外Ｒ", "内Ｒ"
  vb::CommandButton CB_RePair{this, "CB_RePair"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};

  void 展開L寸サイズ_Set(const std::string& mode);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void TB_TenkaiTB_Click(int16_t Index);
  void TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii);
};

inline auto& 展開L寸サイズ設定_F = vb::DefaultInstance<展開L寸サイズ設定_F_Form>("展開L寸サイズ設定_F");

void Lang_展開L寸サイズ設定_F();

}  // namespace mrx6
