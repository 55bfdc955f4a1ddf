// 展開ボックス板取り設定_F (ボックス板取り設定): how six- and five-face boxes are taken from sheet, by the
// perimeter up to which each join pattern is used, with their seams and fall-prevention seam; the
// fall-prevention cut and the end-plate relief cut sizes; the fall-prevention seam of variant boxes.
// "整数のみ反映".
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開ボックス板取り設定_F_Form : public vb::Form {
 public:
  展開ボックス板取り設定_F_Form();

  vb::Frame Frame2{this, "Frame2"};    // 6面ボックス設定
  vb::Frame Frame5{this, "Frame5"};    // ５面ボックス設定
  vb::Frame Frame10{this, "Frame10"};  // 落下防止カットサイズ設定
  vb::Frame Frame3{this, "Frame3"};    // 5面ボックス　カット設定
  vb::Frame Frame1{this, "Frame1"};    // 変形ボックス設定

  // Six-face boxes: the upper perimeters of the three- and four-plate bands, their join patterns, the
  // seams and the fall-prevention seam.
  vb::ControlArray<vb::TextBox> TB_6Box_TumaSize{Frame2, "TB_6Box_TumaSize", {vb::Range(0, 1)}};
  vb::ControlArray<vb::ComboBox> CB_6Box_Ita{Frame2, "CB_6Box_Ita", {vb::Range(0, 1)}};
  vb::ControlArray<vb::ComboBox> CB_6Box_Haze{Frame2, "CB_6Box_Haze", {vb::Range(0, 1)}};
  vb::CheckBox CK_Rakka{Frame2, "CK_Rakka"};
  // Five-face boxes: the two- and three-plate bands.
  vb::ControlArray<vb::TextBox> TB_5Box_TumaSize{Frame5, "TB_5Box_TumaSize", {vb::Range(0, 1)}};
  vb::ControlArray<vb::ComboBox> CB_5Box_Ita{Frame5, "CB_5Box_Ita", {vb::Range(0, 1)}};
  vb::ControlArray<vb::ComboBox> CB_5Box_Haze{Frame5, "CB_5Box_Haze", {vb::Range(0, 1)}};
  vb::CheckBox CK_Rakka_5{Frame5, "CK_Rakka_5"};
  // 0-2 the fall-prevention cut A, B, C; 3-4 the relief cut A, B (the W side of ﾊｾﾞｶｯﾄ設定).
  vb::ControlArray<vb::TextBox> TB_TenkaiTB{Frame10, "TB_TenkaiTB", {vb::Range(0, 4)}};
  vb::CheckBox CK_Rakka_HBox{Frame1, "CK_Rakka_HBox"};

  // Lower bounds of the bands (0 the fixed "0", 1 and 2 the bound before + 1), 3 "6枚バラ", 4 and 5 the
  // perimeter headings of both frames.
  vb::ControlArray<vb::Label> L_Box_Size{Frame2, "L_Box_Size", {vb::Range(0, 5)}};
  vb::ControlArray<vb::Label> L_5Box_Size{Frame5, "L_5Box_Size", {vb::Range(0, 2)}};
  vb::ControlArray<vb::Label> Label1{this, "Label1", {2, 12}};
  vb::ControlArray<vb::Label> Label2{this, "Label2", {0, vb::Range(2, 3), vb::Range(10, 11), vb::Range(15, 16)}};
  vb::ControlArray<vb::Label> Label3{this, "Label3", {vb::Range(0, 5)}};  // the "～" of each band
  vb::ControlArray<vb::Label> Label4{this, "Label4", {vb::Range(0, 4)}};  // A, B, C of the cut sizes
  vb::CommandButton CB_RePair{this, "CB_RePair"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};

  // "LOAD": the in-memory box settings into the lists, boxes, labels and check boxes (a stored pattern or
  // seam above its list folded back into it); "SAVE": the other way, then 板取設定_6面ﾎﾞｯｸｽ,
  // 板取設定_5面ﾎﾞｯｸｽ, ﾊｾﾞｶｯﾄ設定 and 設定_変形ボックス are saved.
  void 展開Box板取り設定_Set(const std::string& mode);
  // Focus to a box with its whole text selected: "6面" TB_6Box_TumaSize, "5面" TB_5Box_TumaSize,
  // "その他" TB_TenkaiTB.
  void TB_Box_Move(const std::string& group, int16_t index);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void TB_6Box_TumaSize_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_5Box_TumaSize_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii);
};

inline auto& 展開ボックス板取り設定_F = vb::DefaultInstance<展開ボックス板取り設定_F_Form>("展開ボックス板取り設定_F");

// The English captions (nothing unless UI_Language is "英語").
void Lang_展開ボックス板取り設定_F();

}  // namespace mrx6
