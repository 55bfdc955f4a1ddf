// InputMF_F, the entry form of secondary materials and round fittings. The figure layer moves its size
// boxes onto the sketch, clears and resets them and labels them by the slot map; the secondary-material
// entry fills in the rest of the form.
#pragma once
#include "platform/forms/form.h"

namespace mrx6 {

class InputMF_F_Form : public vb::Form {
 public:
  InputMF_F_Form();

  vb::PictureBox Pic1{this, "Pic1"};
  // Entry boxes 0-13 and the spare box 99; labels 0-12, 22 and the spare label 99.
  vb::ControlArray<vb::TextBox> Size{Pic1, "Size", {vb::Range(0, 13), 99}};
  vb::ControlArray<vb::Label> LabelN{Pic1, "LabelN", {vb::Range(0, 12), 22, 99}};
  vb::ControlArray<vb::Label> Fugou{Pic1, "Fugou", {vb::Range(0, 5)}};  // "×"

  // Item number.
  vb::TextBox TB_TanpinNbr1{this, "TB_TanpinNbr1"};
  vb::TextBox TB_TanpinNbr2{this, "TB_TanpinNbr2"};

  vb::CommandButton CB_Out{this, "CB_Out"};                        // 登録
  vb::ControlArray<vb::Frame> F_Siyo{this, "F_Siyo", {0}};         // specification frame
  vb::ControlArray<vb::Label> L_Kg{this, "L_Kg", {vb::Range(0, 1)}};  // 重量

  // Specification controls filled from the job's spec (spec-set lists and presets).
  vb::TextBox TB_Siyo{this, "TB_Siyo"};
  vb::ControlArray<vb::Label> LB_Keitou{this, "LB_Keitou", {0, 1}};
  vb::ComboBox CB_Tepp_Zai{this, "CB_Tepp_Zai"};
  vb::ComboBox CB_Tepp_Size{this, "CB_Tepp_Size"};
  vb::Frame F_Angle{this, "F_Angle"};                       // "ｱﾝｸﾞﾙ"
  vb::ComboBox CB_Angle_Zai{F_Angle, "CB_Angle_Zai"};
  vb::ComboBox CB_Angle_Size{F_Angle, "CB_Angle_Size"};
  vb::Frame F_Kisei{this, "F_Kisei"};                       // "丸-接続設定"
  vb::ControlArray<vb::ComboBox> CB_Kisei_Angle_Zai{F_Kisei, "CB_Kisei_Angle_Zai", {vb::Range(0, 3)}};
  vb::ControlArray<vb::ComboBox> CB_Kisei_Angle_Size{F_Kisei, "CB_Kisei_Angle_Size", {vb::Range(0, 3)}};
  // Joint-method combos of the canvas kinds, which the specification presets set.
  vb::ControlArray<vb::ComboBox> CB_Kuti{this, "CB_Kuti", {vb::Range(0, 1)}};
};

inline auto& InputMF_F = vb::DefaultInstance<InputMF_F_Form>("InputMF_F");

}  // namespace mrx6
