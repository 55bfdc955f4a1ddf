// 展開ツマ板設定_F (ツマ板設定): the end-plate settings. The lengths up to which an end plate is taken in
// one piece (and, for the paddle shapes, two), the joining-seam allowances of non-box shapes and of
// six- and five-face boxes, and the seam relief at corner joins with its ear. "整数のみ反映": every length
// is stored as its whole number below.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開ツマ板設定_F_Form : public vb::Form {
 public:
  展開ツマ板設定_F_Form();

  vb::Frame Frame11{this, "Frame11"};  // 分割長さ設定
  vb::Frame Frame2{Frame11, "Frame2"};  // 一般
  vb::Frame Frame5{Frame11, "Frame5"};  // ハゴイタ
  vb::Frame Frame1{Frame5, "Frame1"};   // 2枚取り繋ぎ
  vb::Frame Frame6{Frame11, "Frame6"};  // ハリマキ, never shown
  vb::Frame Frame13{this, "Frame13"};   // 繋ぎハゼシロサイズ設定
  vb::Frame Frame14{Frame13, "Frame14"};
  vb::ControlArray<vb::Frame> Frame15{Frame13, "Frame15", {vb::Range(0, 1)}};
  vb::ControlArray<vb::Frame> Frame12{this, "Frame12", {vb::Range(0, 1)}};
  vb::Frame Frame7{Frame12[0], "Frame7"};
  // The option groups: "ボックス以外" (1) with 0 and Frame4, "6面ボックス" (2) with 3 and Frame8,
  // "5面ボックス" (4) with 5 and Frame9.
  vb::ControlArray<vb::Frame> Frame3{this, "Frame3", {vb::Range(0, 5)}};
  vb::Frame Frame4{Frame3[1], "Frame4"};
  vb::Frame Frame8{Frame3[2], "Frame8"};
  vb::Frame Frame9{Frame3[4], "Frame9"};

  vb::ControlArray<vb::TextBox> TB_TumaLong{this, "TB_TumaLong", {vb::Range(0, 24)}};
  // The lower bounds of the next range: 一般 2枚取り, ハゴイタ 2枚取り, ハゴイタ 3枚取り.
  vb::ControlArray<vb::Label> L_TumaBun{this, "L_TumaBun", {vb::Range(0, 2)}};
  vb::ControlArray<vb::Label> Label1{
      this, "Label1", {vb::Range(1, 2), 4, vb::Range(6, 7), 12, 17, 19, vb::Range(22, 23), 26, vb::Range(30, 31),
                       vb::Range(36, 38)}};
  vb::ControlArray<vb::Label> Label2{this, "Label2", {vb::Range(0, 2)}};
  vb::ControlArray<vb::Label> L_Eng{this, "L_Eng", {0}};
  // What tells the boxes apart: the S/W heads over the seam and relief columns (0-7), the row names of
  // the relief lengths and ear heights (8-11) and the "～" of the split-length rows (12-16).
  vb::ControlArray<vb::Label> Label3{this, "Label3", {vb::Range(0, 16)}};
  // The relief pattern with its lengths Ha and Hb, and the ear with its height H.
  vb::ControlArray<vb::PictureBox> Pic_Tuma{this, "Pic_Tuma", {vb::Range(0, 1)}};

  vb::ControlArray<vb::OptionButton> OB_Tuma_2{Frame1, "OB_Tuma_2", {vb::Range(1, 2)}};
  vb::ControlArray<vb::OptionButton> OB_HazeNUki{Frame3[0], "OB_HazeNUki", {vb::Range(0, 3)}};
  vb::ControlArray<vb::OptionButton> OB_NUkiMimi{Frame4, "OB_NUkiMimi", {vb::Range(0, 1)}};
  vb::ControlArray<vb::OptionButton> OB_HazeNUki_Box{Frame3[3], "OB_HazeNUki_Box", {vb::Range(0, 3)}};
  vb::ControlArray<vb::OptionButton> OB_NUkiMimi_Box{Frame8, "OB_NUkiMimi_Box", {vb::Range(0, 1)}};
  vb::ControlArray<vb::OptionButton> OB_HazeNUki_5Box{Frame3[5], "OB_HazeNUki_5Box", {vb::Range(0, 1), 3}};
  vb::ControlArray<vb::OptionButton> OB_NUkiMimi_5Box{Frame9, "OB_NUkiMimi_5Box", {vb::Range(0, 1)}};

  vb::CommandButton CB_RePair{this, "CB_RePair"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};

  // The option last chosen in each group, by the user or by LOAD, as the value it stands for.
  int16_t HazeNUki_Value = 0, NUkiMimi_Value = 0, HazeNUki_Box_Value = 0, NUkiMimi_Box_Value = 0,
          HazeNUki_5Box_Value = 0, NUkiMimi_5Box_Value = 0, Tuma_2_Value = 0;

  // "LOAD": the in-memory end-plate settings into the boxes and options; "SAVE": the other way, then
  // both tables are saved.
  void 展開ツマ板設定_Set(const std::string& mode);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void TB_TumaLong_Click(int16_t Index);
  void TB_TumaLong_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_TumaLong_LostFocus(int16_t Index);
};

inline auto& 展開ツマ板設定_F = vb::DefaultInstance<展開ツマ板設定_F_Form>("展開ツマ板設定_F");

// The English captions (nothing unless UI_Language is "英語").
void Lang_展開ツマ板設定_F();

}  // namespace mrx6
