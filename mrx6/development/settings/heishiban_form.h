// 展開形状別詳細設定_F (閉止板・抱合せ設定): the closing plates' flange allowances, bolt holes and corner-cut
// pattern, and the overlap and set-backs of two- and three-way branches. "整数のみ反映".
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開形状別詳細設定_F_Form : public vb::Form {
 public:
  展開形状別詳細設定_F_Form();

  vb::Frame Frame1{this, "Frame1"};    // 閉止板設定
  vb::Frame Frame3{Frame1, "Frame3"};  // 共板設定
  vb::Frame Frame4{Frame1, "Frame4"};  // フランジ設定
  vb::Frame Frame5{Frame1, "Frame5"};  // 共板コーナーカット設定
  vb::Frame Frame2{this, "Frame2"};    // 2又・3又設定
  vb::ControlArray<vb::TextBox> TB_Heisi{this, "TB_Heisi", {vb::Range(0, 5)}};
  vb::ControlArray<vb::TextBox> TB_23Mata{Frame2, "TB_23Mata", {vb::Range(0, 7)}};
  vb::CheckBox CK_AutoFLag{Frame1, "CK_AutoFLag"};
  vb::ControlArray<vb::OptionButton> OB_Heisi_Kind{Frame5, "OB_Heisi_Kind", {vb::Range(0, 1)}};
  vb::ControlArray<vb::Label> L_Size{this, "L_Size", {vb::Range(0, 13)}};
  vb::ControlArray<vb::Label> Label1{this, "Label1", {7}};
  // The thickness headings over the set-back boxes TB_23Mata 2-7.
  vb::ControlArray<vb::Label> L_Thick{Frame2, "L_Thick", {vb::Range(0, 5)}};
  vb::CommandButton CB_RePair{this, "CB_RePair"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};

  void 展開詳細設定_Set(const std::string& mode);
  // Focus to a box of a group ("閉止板": TB_Heisi, "2股・3股": TB_23Mata) with its whole text selected.
  void TB_Kind_Move(const std::string& kind, int16_t index);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void TB_Heisi_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_23Mata_KeyPress(int16_t Index, int16_t& KeyAscii);
};

inline auto& 展開形状別詳細設定_F = vb::DefaultInstance<展開形状別詳細設定_F_Form>("展開形状別詳細設定_F");

void Lang_展開形状別詳細設定_F();

}  // namespace mrx6
