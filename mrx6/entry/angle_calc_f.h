// F_60進法計算 ("60進法計算"): converts an angle between degrees, minutes and seconds and decimal degrees.
// It shows its results only; nothing is copied into the entry form or any shared value.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/form.h"

namespace mrx6 {

class F_60進法計算_Form : public vb::Form {
 public:
  F_60進法計算_Form();

  // 0 "60進法 → 角度" (left), 1 "角度 → 60進法" (right).
  vb::ControlArray<vb::Frame> Frame1{this, "Frame1", {0, 1}};
  // 0 degrees, 1 minutes, 2 seconds (left frame); 3 decimal degrees (right frame).
  vb::ControlArray<vb::TextBox> TB_Time{this, "TB_Time", {vb::Range(0, 3)}};
  // 0 "分", 1 "度", 2 "秒", 3 "角度", 4 "時間", 6 "度".
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 4), 6}};
  // 0 converts to decimal degrees, 1 to degrees, minutes and seconds.
  vb::ControlArray<vb::CommandButton> Command1{this, "Command1", {0, 1}};
  vb::ControlArray<vb::Label> L_Ans{this, "L_Ans", {0, 1}};

  void Form_Load();
  void Command1_Click(int16_t Index);
  void TB_Time_KeyPress(int16_t Index, int16_t& KeyAscii);
};

inline auto& F_60進法計算 = vb::DefaultInstance<F_60進法計算_Form>("F_60進法計算");

// Round to `digits` decimals, a tie going to the even digit.
double Round_Even(double value, int16_t digits);
// The two conversions as the dialog shows them: "12.34度" and "45度7分22.8秒".
std::string Sexagesimal_To_Degrees(double degrees, double minutes, double seconds);
std::string Degrees_To_Sexagesimal(double value);

}  // namespace mrx6
