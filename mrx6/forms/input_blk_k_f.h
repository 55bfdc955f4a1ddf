// Input_Blk_K_F, the entry form of block square ducts. The figure layer sizes its picture's figures,
// moves its size boxes onto the sketch and labels them by the slot map; the block entry fills in the rest
// of the form.
#pragma once
#include "platform/forms/form.h"

namespace mrx6 {

class Input_Blk_K_F_Form : public vb::Form {
 public:
  Input_Blk_K_F_Form();

  vb::PictureBox Pic1{this, "Pic1"};
  // Entry boxes 0-13 and the spare box 99; labels 0-12, 22 and the spare label 99.
  vb::ControlArray<vb::TextBox> Size{Pic1, "Size", {vb::Range(0, 13), 99}};
  vb::ControlArray<vb::Label> LabelN{Pic1, "LabelN", {vb::Range(0, 12), 22, 99}};
  vb::ControlArray<vb::Label> Fugou{Pic1, "Fugou", {vb::Range(0, 5)}};  // "×"

  // Item number.
  vb::TextBox TB_TanpinNbr1{this, "TB_TanpinNbr1"};
  vb::TextBox TB_TanpinNbr2{this, "TB_TanpinNbr2"};

  // Specification controls filled from the job's spec (spec-set lists and presets).
  vb::TextBox TB_Siyo{this, "TB_Siyo"};
  vb::TextBox TB_Siel{this, "TB_Siel"};
  vb::ControlArray<vb::Label> LB_Keitou{this, "LB_Keitou", {0, 1}};
  vb::ControlArray<vb::CheckBox> Chk_Siel{this, "Chk_Siel", {vb::Range(0, 2)}};  // ﾊｾﾞ, ｱﾝｸﾞﾙ, ﾘﾍﾞｯﾄ
  vb::ComboBox CB_Haze{this, "CB_Haze"};
  vb::ComboBox CB_Lib{this, "CB_Lib"};
  vb::ComboBox CB_Tepp_Zai{this, "CB_Tepp_Zai"};
  vb::ComboBox CB_Tepp_Size{this, "CB_Tepp_Size"};
  vb::ComboBox CB_Angle_Zai{this, "CB_Angle_Zai"};
  vb::ComboBox CB_Angle_Size{this, "CB_Angle_Size"};
  vb::Frame F_Kouhou{this, "F_Kouhou"};                     // "接合設定"
  vb::ComboBox CB_Kouhou{F_Kouhou, "CB_Kouhou"};
  vb::Frame F_Choku_Size{this, "F_Choku_Size"};             // "直管サイズ"
  vb::ComboBox CB_Choku_Size{F_Choku_Size, "CB_Choku_Size"};
  vb::TextBox TB_Choku_Size{F_Choku_Size, "TB_Choku_Size"};
  vb::Frame F_Tankan_Size{this, "F_Tankan_Size"};           // "短管最小Ｌ寸法"
  vb::ComboBox CB_Tankan_Size{F_Tankan_Size, "CB_Tankan_Size"};
  vb::Frame F_Nobi{this, "F_Nobi"};                         // "ﾀﾞｸﾄ伸び設定"
  vb::ComboBox CB_Nobi{F_Nobi, "CB_Nobi"};

  vb::CommandButton CB_Out{this, "CB_Out"};      // "登録": registers the block and its pieces
  vb::CommandButton CB_ReDel{this, "CB_ReDel"};  // "リスト表示・削除": the job's blocks, to delete
};

inline auto& Input_Blk_K_F = vb::DefaultInstance<Input_Blk_K_F_Form>("Input_Blk_K_F");

}  // namespace mrx6
