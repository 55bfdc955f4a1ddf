// Kaikou_F, the opening form (開口設定): one face of the current item at a time, its sketch with the
// openings drawn on it, a picture of the shape with its face numbers, the face buttons ① to ⑦ and ten rows
// of openings (shape, centre position, size, remaining distances). The opening entry (mrx6/entry) builds
// it as its Kaikou_F_Entry, which attaches the event procedures; here are the controls and their places.
#pragma once
#include <vector>

#include "platform/forms/form.h"

namespace mrx6 {

class Kaikou_F_Form : public vb::Form {
 public:
  Kaikou_F_Form();

  // The face sketch. The size boxes and their labels stand on it as on the entry form's sketch, so the
  // dimension lines of the face layouts place them the same way; 99 is the spare box of absent symbols.
  vb::PictureBox Pic1{this, "Pic1"};
  vb::ControlArray<vb::TextBox> Size{Pic1, "Size", {vb::Range(0, 12), 99}};
  vb::ControlArray<vb::Label> LabelN{Pic1, "LabelN", {vb::Range(0, 12), 99}};
  vb::ControlArray<vb::Label> Fugou{Pic1, "Fugou", {vb::Range(0, 5)}};
  vb::Label L_Inf{Pic1, "L_Inf"};    // a face layout's note (the louvre chamber's)
  vb::Label L_Inf2{Pic1, "L_Inf2"};  // "※ 開口面を正面にした入力になります。"
  vb::Label Label6{Pic1, "Label6"};  // "注意）　基準座標は左下になります。"
  vb::Label Label7{Pic1, "Label7"};  // "開口の基準座標はｾﾝﾀｰになります。"
  vb::Label Label10{Pic1, "Label10"};  // "Y軸"
  vb::Label Label11{Pic1, "Label11"};  // "X軸"

  // The shape with its face numbers (a picture file), and the replacement picture of the sloped box.
  vb::PictureBox Pic_Front{this, "Pic_Front"};
  vb::ControlArray<vb::PictureBox> KeiPic{this, "KeiPic", {0}};

  // 表示面: the face whose openings the rows show; element i is face i + 1.
  vb::Frame Frame1{this, "Frame1"};
  vb::ControlArray<vb::OptionButton> OB_Men{Frame1, "OB_Men", {vb::Range(0, 6)}};

  // The ten rows. Label3 are the column headings (0, 10, 16-21), Label1 the face heading "開 口 面",
  // L_Row the row numbers ① to ⑩.
  vb::Label Label1{this, "Label1"};
  vb::ControlArray<vb::Label> Label3{this, "Label3", {0, 10, vb::Range(16, 21)}};
  vb::ControlArray<vb::Label> L_Row{this, "L_Row", {vb::Range(0, 9)}};
  vb::ControlArray<vb::ComboBox> CBox_Kei{this, "CBox_Kei", {vb::Range(0, 9)}};
  vb::ControlArray<vb::ComboBox> CBox_Men{this, "CBox_Men", {vb::Range(0, 9)}};
  vb::ControlArray<vb::TextBox> TB_X{this, "TB_X", {vb::Range(0, 9)}};
  vb::ControlArray<vb::TextBox> TB_Y{this, "TB_Y", {vb::Range(0, 9)}};
  vb::ControlArray<vb::TextBox> TB_Size1{this, "TB_Size1", {vb::Range(0, 9)}};
  vb::ControlArray<vb::TextBox> TB_Size2{this, "TB_Size2", {vb::Range(0, 9)}};
  // The remaining distances (残り座標), filled by the sketch, and their copies.
  vb::ControlArray<vb::TextBox> TB_X2{this, "TB_X2", {vb::Range(0, 9)}};
  vb::ControlArray<vb::TextBox> TB_Y2{this, "TB_Y2", {vb::Range(0, 9)}};
  vb::ControlArray<vb::Label> L_XPlus{this, "L_XPlus", {vb::Range(0, 9)}};
  vb::ControlArray<vb::Label> L_YPlus{this, "L_YPlus", {vb::Range(0, 9)}};

  vb::CommandButton CB_Clear{this, "CB_Clear"};  // 開口データクリア
  vb::CommandButton CB_Exit{this, "CB_Exit"};    // 戻　　る

  // The face (1-7) whose openings the rows show now.
  int16_t Cur_Men = 0;
};

inline auto& Kaikou_F = vb::DefaultInstance<Kaikou_F_Form>("Kaikou_F");

// The English captions of the opening form passed in (the one chosen at start-up) when the language is
// English; then the base-point words become "1" and "2". Nothing changes in Japanese.
void Lang_Kaikou_F(vb::Form& form);

// Gives `controls`, in their order, the tab places they hold between them, lowest first: a group of
// controls reordered among themselves, every other control of the form keeping its place.
void Tab_By_Rows(const std::vector<vb::Control*>& controls);

}  // namespace mrx6
