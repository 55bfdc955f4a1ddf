// Set_Slit_F (定尺 設定): for each of the six plate widths (3尺, 4尺, 6尺, ｽﾘｯﾀ1-3) whether the shop uses
// it and the standard length of a straight duct made from it, for 共板 and for FG joints, and which
// width is the default. The rows are held in Siyo_Slit_Ary; 修正 saves all six. The default chosen in
// 初期値 reaches the current job's standard-length table at once.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class Set_Slit_F_Form : public vb::Form {
 public:
  Set_Slit_F_Form();

  vb::Label Label2{this, "Label2"};  // what the form sets
  // The column headings: Label1 0 "使用ｻｲｽﾞ" and 1 "板幅", LB_Kouhou 0 "共板" and 1 "ＦＧ".
  vb::ControlArray<vb::Label> Label1{this, "Label1", {0, 1}};
  vb::ControlArray<vb::Label> LB_Kouhou{this, "LB_Kouhou", {0, 1}};
  // Row i = 0-5 top to bottom, in the columns above.
  vb::ControlArray<vb::CheckBox> Check1{this, "Check1", {vb::Range(0, 5)}};
  vb::ControlArray<vb::Label> LB_Syaku{this, "LB_Syaku", {vb::Range(0, 5)}};
  vb::ControlArray<vb::TextBox> TB_Syaku_Tomo{this, "TB_Syaku_Tomo", {vb::Range(0, 5)}};
  vb::ControlArray<vb::TextBox> TB_Syaku_FG{this, "TB_Syaku_FG", {vb::Range(0, 5)}};
  vb::Frame Frame1{this, "Frame1"};  // "初期値"
  vb::ComboBox CB_Initial{Frame1, "CB_Initial"};
  vb::Label Label3{Frame1, "Label3"};  // what the initial width is for
  vb::CommandButton CB_Input{this, "CB_Input"};  // 修正
  vb::CommandButton CB_Close{this, "CB_Close"};  // 戻る

  // Fills the form from the six rows.
  void initialise();

  void Form_Load();
  void Check1_Click(int16_t Index);
  void CB_Initial_Click();
  void CB_Input_Click();
  void CB_Close_Click();
  void TB_Syaku_Tomo_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_Syaku_FG_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_Syaku_Tomo_Click(int16_t Index);
  void TB_Syaku_FG_Click(int16_t Index);

 private:
  void Syoki_List_Set();
  // State 1 paints the row's boxes white, 0 light grey; other states change nothing.
  void Syaku_Color_Set(int16_t row, int16_t state);

  bool ready_ = false;
  std::string initial_name_;
};

inline auto& Set_Slit_F = vb::DefaultInstance<Set_Slit_F_Form>("Set_Slit_F");

// The standard-length editor's English captions, run first by its load; in Japanese it leaves the design.
void Lang_Set_Slit_F();

}  // namespace mrx6
