// Kaikou2_F, the opening form with base points (開口設定): as Kaikou_F, one face of the current item at a
// time with up to ten openings, but each opening is placed from a corner of the face chosen per row (基準点
// A-D, or E for the centre of the face's dimensions), to the opening's centre or to its nearest corner
// (開口基点 芯 / 角), and marked rows can be deleted. The opening entry (mrx6/entry) builds it as its
// Kaikou2_F_Entry, which attaches the event procedures; here are the controls and their places.
#pragma once
#include "platform/forms/form.h"

namespace mrx6 {

class Kaikou2_F_Form : public vb::Form {
 public:
  Kaikou2_F_Form();

  // The face sketch, with the entry boxes and labels the face layouts place on their dimension lines (99
  // is the spare box of absent symbols), the base-point letters A-D at the corners and the notes.
  vb::PictureBox Pic1{this, "Pic1"};
  vb::ControlArray<vb::TextBox> Size{Pic1, "Size", {vb::Range(0, 12), 99}};
  vb::ControlArray<vb::Label> LabelN{Pic1, "LabelN", {vb::Range(0, 12), 99}};
  vb::ControlArray<vb::Label> Fugou{Pic1, "Fugou", {vb::Range(0, 5)}};
  vb::ControlArray<vb::Label> Kijyun_L{Pic1, "Kijyun_L", {vb::Range(0, 4)}};
  vb::Label L_Inf{Pic1, "L_Inf"};      // a face layout's note
  vb::Label L_Inf2{Pic1, "L_Inf2"};    // "※ 開口面を正面にした入力になります。"
  vb::Label Label6{Pic1, "Label6"};    // "注意）　基準座標は『基準点』で選択になります。"
  vb::Label Label7{Pic1, "Label7"};    // "開口の基点座標は 1 = 芯 2 = 角　になります。"
  vb::Label Label12{Pic1, "Label12"};  // "開口座標・開口サイズには負数（-）を入れないでください。"
  vb::Label Label10{Pic1, "Label10"};  // "Y軸"
  vb::Label Label11{Pic1, "Label11"};  // "X軸"

  // The shape with its face numbers: a picture file, or one of the drawn pictures KeiPic (KeiPic(1)
  // stands inside KeiPic(0)); and the side view with the face numbers.
  vb::PictureBox Pic_Front{this, "Pic_Front"};
  vb::ControlArray<vb::PictureBox> KeiPic{this, "KeiPic", {vb::Range(0, 7)}};
  vb::PictureBox Pic_Side{this, "Pic_Side"};
  vb::ControlArray<vb::Label> Side_L{Pic_Side, "Side_L", {vb::Range(0, 5)}};

  // 表示面: the face whose openings the rows show; element i is face i + 1.
  vb::Frame Frame1{this, "Frame1"};
  vb::ControlArray<vb::OptionButton> OB_Men{Frame1, "OB_Men", {vb::Range(0, 6)}};

  // The ten rows in two groups of five, each group under its own column headings (Label3). Label1 is the
  // face heading, Label2 the row numbers ① to ⑩.
  vb::Label Label1{this, "Label1"};
  vb::ControlArray<vb::Label> Label3{this, "Label3", {vb::Range(0, 8), vb::Range(10, 14), vb::Range(16, 25)}};
  vb::ControlArray<vb::Label> Label2{this, "Label2", {vb::Range(0, 9)}};
  vb::ControlArray<vb::ComboBox> CBox_Kei{this, "CBox_Kei", {vb::Range(0, 9)}};
  vb::ControlArray<vb::ComboBox> CBox_Kijyun{this, "CBox_Kijyun", {vb::Range(0, 9)}};
  vb::ControlArray<vb::ComboBox> CBox_KaikouKiten{this, "CBox_KaikouKiten", {vb::Range(0, 9)}};
  vb::ControlArray<vb::ComboBox> CBox_Men{this, "CBox_Men", {vb::Range(0, 9)}};
  vb::ControlArray<vb::TextBox> TB_X{this, "TB_X", {vb::Range(0, 9)}};
  vb::ControlArray<vb::TextBox> TB_Y{this, "TB_Y", {vb::Range(0, 9)}};
  vb::ControlArray<vb::TextBox> TB_Size1{this, "TB_Size1", {vb::Range(0, 9)}};
  vb::ControlArray<vb::TextBox> TB_Size2{this, "TB_Size2", {vb::Range(0, 9)}};
  // 残り座標: the distances to the far edges, written by the sketch, and their copies.
  vb::Frame Frame2{this, "Frame2"};
  vb::ControlArray<vb::TextBox> TB_X2{Frame2, "TB_X2", {vb::Range(0, 9)}};
  vb::ControlArray<vb::TextBox> TB_Y2{Frame2, "TB_Y2", {vb::Range(0, 9)}};
  vb::ControlArray<vb::Label> L_XPlus{Frame2, "L_XPlus", {vb::Range(0, 9)}};
  vb::ControlArray<vb::Label> L_YPlus{Frame2, "L_YPlus", {vb::Range(0, 9)}};
  vb::ControlArray<vb::CheckBox> CK_Del{this, "CK_Del", {vb::Range(0, 9)}};

  vb::CommandButton CB_Del_Ent{this, "CB_Del_Ent"};  // 選択中開口の削除
  vb::CommandButton CB_Clear{this, "CB_Clear"};      // 全ての開口を削除
  vb::CommandButton CB_Exit{this, "CB_Exit"};        // 戻　　る

  // The face (1-7) whose openings the rows show now; every load of a face sets it.
  int16_t Cur_Men = 0;
};

inline auto& Kaikou2_F = vb::DefaultInstance<Kaikou2_F_Form>("Kaikou2_F");

}  // namespace mrx6
