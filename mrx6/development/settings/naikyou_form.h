// 展開内共板設定_F (内共板設定): the inner common plate patterns A and B (flange margin, return margin,
// sizes A-D) and the sizes of the plates with a specified inner-common-plate face, with the choice of
// pattern. "修　正" first checks that each return margin holds its sizes and the face row's flange margin
// its E; a failure is told in one "入力エラー" box and nothing is stored.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開内共板設定_F_Form : public vb::Form {
 public:
  展開内共板設定_F_Form();

  vb::Frame Frame1{this, "Frame1"};  // パターン選択
  vb::ControlArray<vb::OptionButton> OB_Pattern{Frame1, "OB_Pattern", {0, 1}};
  // The pictures of patterns A and B; the chosen one is shown.
  vb::ControlArray<vb::PictureBox> Pic_UtiTomo{this, "Pic_UtiTomo", {0, 1}};
  // 0-5 pattern A, 6-11 pattern B, 12-17 the face row (FGｼﾛ, 返しｼﾛ, A-D), 18-20 its E, F, G. Boxes 12,
  // 13, 17 and 20 are hidden but loaded and stored.
  vb::ControlArray<vb::TextBox> TB_TenkaiTB{this, "TB_TenkaiTB", {vb::Range(0, 20)}};
  vb::CommandButton CB_RePair{this, "CB_RePair"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};
  // Row labels Aパターン (0), Bパターン (1), the face group (2), 整数のみ反映 (7).
  vb::ControlArray<vb::Label> Label1{this, "Label1", {0, 1, 2, 7}};
  // Notes: ※1 (0), ※2 (1), the straight length (5).
  vb::ControlArray<vb::Label> Label2{this, "Label2", {0, 1, 5}};
  // Pattern column headings: A-D (0-3), FGｼﾛ (4), 返しｼﾛ (5).
  vb::ControlArray<vb::Label> Label3{this, "Label3", {vb::Range(0, 5)}};
  // Face row headings FGｼﾛ, 返しｼﾛ, A-G (0-8; G hidden) and the marks ※1, ※1, ※2 (9-11).
  vb::ControlArray<vb::Label> Label4{this, "Label4", {vb::Range(0, 11)}};

  // "LOAD": the boxes show Naikyou_Ary and the stored pattern is ticked; "SAVE": the boxes go into
  // Naikyou_Ary, then 内共板詳細設定 and 接続口基本設定 (with the pattern number) are written.
  void 展開内共板_Set(const std::string& mode);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void OB_Pattern_Click(int16_t Index);
  void TB_TenkaiTB_Click(int16_t Index);
  void TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii);
};

inline auto& 展開内共板設定_F = vb::DefaultInstance<展開内共板設定_F_Form>("展開内共板設定_F");

// The dialog's English captions when the language is English; otherwise the design stays.
void Lang_展開内共板設定_F();

}  // namespace mrx6
