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

  // Row i = 0-5 top to bottom: "使用ｻｲｽﾞ", "板幅", "共板", "ＦＧ".
  vb::ControlArray<vb::CheckBox> Check1{this, "Check1", {vb::Range(0, 5)}};
  vb::ControlArray<vb::Label> LB_Syaku{this, "LB_Syaku", {vb::Range(0, 5)}};
  vb::ControlArray<vb::TextBox> TB_Syaku_Tomo{this, "TB_Syaku_Tomo", {vb::Range(0, 5)}};
  vb::ControlArray<vb::TextBox> TB_Syaku_FG{this, "TB_Syaku_FG", {vb::Range(0, 5)}};
  vb::Frame F_Initial{this, "F_Initial"};  // "初期値"
  vb::ComboBox CB_Initial{F_Initial, "CB_Initial"};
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

}  // namespace mrx6
