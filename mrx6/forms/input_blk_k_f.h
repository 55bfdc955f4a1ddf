// Input_Blk_K_F, the entry form of block square ducts (角ﾌﾞﾛｯｸ入力): the item numbers, the six kind
// buttons, the sketch Pic1 with its size boxes, piece numbers and short-piece frames, the plate, seam,
// rib, straight-size, short-pipe, extension and joint settings, the job header and the action buttons.
// The figure layer sizes its picture's figures, moves its size boxes onto the sketch and labels them by
// the slot map; the block entry attaches the handlers.
#pragma once
#include "mrx6/forms/entry_sizes.h"
#include "platform/forms/form.h"

namespace mrx6 {

class Input_Blk_K_F_Form : public vb::Form, public Sized_Form {
 public:
  Input_Blk_K_F_Form();

  // Item number: up to three letters or digits, then up to two digits.
  vb::Frame Frame2{this, "Frame2"};  // "単品No."
  vb::TextBox TB_TanpinNbr1{Frame2, "TB_TanpinNbr1"};
  vb::Label Label3{Frame2, "Label3"};  // "-"
  vb::TextBox TB_TanpinNbr2{Frame2, "TB_TanpinNbr2"};

  // Kind buttons: エルボ １-３, S　管, 直　管, 予備.
  vb::ControlArray<vb::CommandButton> CB_Blk_K{this, "CB_Blk_K", {vb::Range(0, 5)}};

  vb::PictureBox Pic1{this, "Pic1"};
  // Entry boxes 0-13 and the spare box 99; labels 0-12, 22 ("数量") and the spare label 99.
  vb::ControlArray<vb::TextBox> Size{Pic1, "Size", {vb::Range(0, 13), 99}};
  vb::ControlArray<vb::Label> LabelN{Pic1, "LabelN", {vb::Range(0, 12), 22, 99}};
  vb::ControlArray<vb::Label> Fugou{Pic1, "Fugou", {vb::Range(0, 5)}};  // "×"
  // The piece numbers "1" to "40" the sketch places.
  vb::ControlArray<vb::Label> LB_Number{Pic1, "LB_Number", {vb::Range(0, 39)}};
  // Number and length of a short piece. The frames hold their labels crosswise: F_Tankan(0) holds
  // LB_TanNbr(1) and LB_Tan_L(0), F_Tankan(1) LB_TanNbr(0) and LB_Tan_L(1), F_Tankan(2) both of index 2.
  vb::ControlArray<vb::Frame> F_Tankan{Pic1, "F_Tankan", {vb::Range(0, 2)}};  // "No.     L寸法"
  vb::ControlArray<vb::Label> LB_TanNbr{Pic1, "LB_TanNbr", {vb::Range(0, 2)}};
  vb::ControlArray<vb::Label> LB_Tan_L{Pic1, "LB_Tan_L", {vb::Range(0, 3)}};  // 3: "mm/本" in F_Nobi

  // Plate.
  vb::Frame F_Teppan{this, "F_Teppan"};  // "鉄板"
  vb::ControlArray<vb::Label> Label12{F_Teppan, "Label12", {vb::Range(0, 1)}};  // "材質", "板厚"
  vb::ComboBox CB_Tepp_Zai{F_Teppan, "CB_Tepp_Zai"};
  vb::ComboBox CB_Tepp_Size{F_Teppan, "CB_Tepp_Size"};
  // 0 "仕様", 1 "ハゼ", 2 "リブ" (a text box no code reads), 3 "リブ".
  vb::ControlArray<vb::Frame> Frame1{this, "Frame1", {vb::Range(0, 3)}};
  vb::TextBox TB_Siyo{Frame1[0], "TB_Siyo"};
  vb::ComboBox CB_Haze{Frame1[1], "CB_Haze"};
  vb::TextBox TB_Lib{Frame1[2], "TB_Lib"};
  vb::ComboBox CB_Lib{Frame1[3], "CB_Lib"};
  // Seal of the job, shown and not changed here.
  vb::Frame F_Siel{this, "F_Siel"};  // "シール"
  vb::ControlArray<vb::Label> LB_Siel{F_Siel, "LB_Siel", {vb::Range(0, 1)}};  // "材質", "場所"
  vb::TextBox TB_Siel{F_Siel, "TB_Siel"};
  vb::ControlArray<vb::CheckBox> Chk_Siel{F_Siel, "Chk_Siel", {vb::Range(0, 2)}};  // ﾊｾﾞ, ｱﾝｸﾞﾙ, ﾘﾍﾞｯﾄ

  // Division settings: the straight piece's plate size and length, the shortest short piece, the duct
  // extension per piece.
  vb::Frame F_Choku_Size{this, "F_Choku_Size"};  // "直管サイズ"
  vb::ControlArray<vb::Label> Label4{F_Choku_Size, "Label4", {vb::Range(0, 1)}};  // "板寸法", "サイズ"
  vb::ComboBox CB_Choku_Size{F_Choku_Size, "CB_Choku_Size"};
  vb::TextBox TB_Choku_Size{F_Choku_Size, "TB_Choku_Size"};
  vb::Frame F_Tankan_Size{this, "F_Tankan_Size"};  // "短管最小Ｌ寸法"
  vb::ComboBox CB_Tankan_Size{F_Tankan_Size, "CB_Tankan_Size"};
  vb::Frame F_Nobi{this, "F_Nobi"};  // "ﾀﾞｸﾄ伸び設定"
  vb::ComboBox CB_Nobi{F_Nobi, "CB_Nobi"};
  // Joint: method, and the angle steel of the flange methods.
  vb::Frame F_Kouhou{this, "F_Kouhou"};  // "接合設定"
  vb::ControlArray<vb::Label> Label5{F_Kouhou, "Label5", {vb::Range(0, 2)}};  // "接合工法", "鋼材ｻｲｽﾞ", "鋼材材質"
  vb::ComboBox CB_Kouhou{F_Kouhou, "CB_Kouhou"};
  vb::ComboBox CB_Angle_Size{F_Kouhou, "CB_Angle_Size"};
  vb::ComboBox CB_Angle_Zai{F_Kouhou, "CB_Angle_Zai"};
  vb::Frame Frame4{this, "Frame4"};  // "自由文字": a free text no code reads
  vb::TextBox TB_YobiNo{Frame4, "TB_YobiNo"};

  // Job header.
  vb::ControlArray<vb::Label> LB_Keitou{this, "LB_Keitou", {0, 1}};  // "系統", the system name
  vb::ControlArray<vb::Label> Label1{this, "Label1", {1}};          // "現場名"
  vb::Label L_BName{this, "L_BName"};
  vb::ControlArray<vb::Label> Label2{this, "Label2", {1}};  // "物件No"
  vb::Label L_BCode{this, "L_BCode"};

  vb::CommandButton CB_Out{this, "CB_Out"};              // "登録"
  vb::CommandButton CB_Print{this, "CB_Print"};          // "印刷(&P)"
  vb::CommandButton CB_Print_Pin{this, "CB_Print_Pin"};  // "単品ﾘｽﾄ(&L)"
  vb::CommandButton CB_ReDel{this, "CB_ReDel"};          // "リスト表示・削除"
  vb::CommandButton CB_Cancel{this, "CB_Cancel"};        // "戻る"
};

inline auto& Input_Blk_K_F = vb::DefaultInstance<Input_Blk_K_F_Form>("Input_Blk_K_F");

}  // namespace mrx6
