// 展開板取り設定_F (形状別板取り設定): how straight and short ducts, fixture short pipes and square-to-round
// pieces are taken from sheet, by the size up to which each pattern is used, and the seams and nipple
// sizes of square-to-round pieces. "整数のみ反映": every size is stored as its whole number below.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開板取り設定_F_Form : public vb::Form {
 public:
  展開板取り設定_F_Form();

  vb::Frame Frame1{this, "Frame1"};   // 定尺・短管
  vb::Frame Frame2{this, "Frame2"};   // 器具短管 板取りﾊﾟﾀｰﾝ
  vb::Frame Frame7{this, "Frame7"};   // 角丸設定
  vb::Frame Frame4{Frame7, "Frame4"};  // ４枚取り繋ぎ初期設定
  vb::Frame Frame5{Frame7, "Frame5"};  // 折線印字設定

  vb::ControlArray<vb::TextBox> TB_Tyoku{Frame1, "TB_Tyoku", {0}};
  vb::ComboBox CB_Ita_Tyoku{Frame1, "CB_Ita_Tyoku"};
  vb::ControlArray<vb::TextBox> TB_KakuMaru{Frame7, "TB_KakuMaru", {vb::Range(0, 1)}};
  vb::ControlArray<vb::TextBox> TB_KakuMaru_Size{Frame7, "TB_KakuMaru_Size", {vb::Range(0, 6)}};
  vb::TextBox TB_KiguTan{Frame2, "TB_KiguTan"};
  vb::ComboBox CB_Ita_KiguTan{Frame2, "CB_Ita_KiguTan"};
  vb::ControlArray<vb::OptionButton> OB_Kakumaru_Link{Frame4, "OB_Kakumaru_Link", {vb::Range(0, 1)}};
  vb::ControlArray<vb::OptionButton> OB_Kakumaru_App{Frame5, "OB_Kakumaru_App", {vb::Range(0, 1)}};

  // The lower bound of each size band: (0) the fixed "0", (1) and (2) the bound of the band before + 1.
  vb::ControlArray<vb::Label> L_Tyoku{Frame1, "L_Tyoku", {vb::Range(0, 1)}};
  vb::ControlArray<vb::Label> L_KakuMaru{Frame7, "L_KakuMaru", {vb::Range(0, 2)}};
  vb::ControlArray<vb::Label> L_KiguTan{Frame2, "L_KiguTan", {vb::Range(0, 1)}};
  vb::ControlArray<vb::Label> L_Size{this, "L_Size", {vb::Range(0, 11)}};
  // 1 the pattern heading; 2-4 the V-cut width headings, whose boxes now live in the joint dialog.
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(1, 4), 12}};
  vb::ControlArray<vb::Label> Label2{Frame7, "Label2", {vb::Range(6, 7), vb::Range(17, 21)}};
  vb::ControlArray<vb::Label> Label3{this, "Label3", {vb::Range(0, 6)}};  // the "～" of each band
  vb::CommandButton CB_RePair{this, "CB_RePair"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};

  // "LOAD": the in-memory plate takings into the lists, boxes, labels and options; "SAVE": the boxes and
  // options into memory, then 形状別設定 and 板取設定_角丸 are saved. The two patterns are not taken
  // here: each list writes its pattern when it loses the focus.
  void 展開板取り設定_Set(const std::string& mode);
  // Focus to a box with its whole text selected: "直管" TB_Tyoku, "角丸上限サイズ" TB_KakuMaru,
  // "角丸サイズ" TB_KakuMaru_Size (by index), "器具短管" TB_KiguTan (index ignored).
  void TB_Ita_Move(const std::string& kind, int16_t index);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void CB_Ita_Tyoku_LostFocus();
  void CB_Ita_KiguTan_LostFocus();
  void TB_KakuMaru_LostFocus(int16_t Index);
  void TB_Tyoku_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_Kakumaru_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_Kakumaru_Size_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_KiguTan_KeyPress(int16_t& KeyAscii);
};

inline auto& 展開板取り設定_F = vb::DefaultInstance<展開板取り設定_F_Form>("展開板取り設定_F");

// The English captions (nothing unless UI_Language is "英語").
void Lang_展開板取り設定_F();

}  // namespace mrx6
