#include "mrx6/entry/angle_calc_f.h"

#include <cfenv>
#include <cmath>

#include "mrx6/common/numeric.h"
#include "mrx6/entry/input_f_entry.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr vb::Color kFormColor = 0xC0FFC0;    // RGB(192, 255, 192)
constexpr vb::Color kButtonColor = 0xFFFFC0;  // RGB(192, 255, 255)

// The fraction part cut to three decimals; the small addition keeps a fraction held a hair below its
// decimal value from being cut one step too low.
double Cut_Thousandths(double fraction) { return std::trunc(1000 * (fraction + 0.0000001)) / 1000; }

}  // namespace

double Round_Even(double value, int16_t digits) {
  const double scale = std::pow(10.0, digits);
  // nearbyint rounds halves to even in the default rounding mode.
  return std::nearbyint(value * scale) / scale;
}

std::string Sexagesimal_To_Degrees(double degrees, double minutes, double seconds) {
  const double m = Round_Even(minutes / 60, 2);
  const double s = Round_Even(seconds / 3600, 4);
  return vb::CStr(Round_Off(degrees + m + s, -2)) + "度";
}

std::string Degrees_To_Sexagesimal(double value) {
  const double d = std::floor(value);
  const double q = Cut_Thousandths(value - d) * 60;
  const double m = std::floor(q);
  const double s = Cut_Thousandths(q - m) * 60;
  return vb::CStr(d) + "度" + vb::CStr(m) + "分" + vb::CStr(s) + "秒";
}

F_60進法計算_Form::F_60進法計算_Form() {
  Caption = "60進法計算";
  BackColor = kFormColor;
  Frame1[0].Caption = "60進法 → 角度";
  Frame1[1].Caption = "角度 → 60進法";
  Frame1[0].Move(120, 120, 3255, 1695);
  Frame1[1].Move(3480, 120, 2175, 1695);
  for (vb::Frame& f : Frame1) f.BackColor = kFormColor;
  static const char* const units[] = {"分", "度", "秒", "角度", "時間"};
  for (int16_t k = 0; k <= 4; ++k) Label1[k].Caption = units[k];
  Label1[6].Caption = "度";
  for (vb::Label& l : Label1) l.BackColor = kFormColor;
  for (vb::Label& l : L_Ans) l.BackColor = kFormColor;
  for (int16_t k = 0; k <= 2; ++k) TB_Time[k].Container = &Frame1[0];
  TB_Time[3].Container = &Frame1[1];
  for (int16_t k : {0, 1, 2, 3, 4}) Label1[k].Container = &Frame1[k == 4 ? 1 : 0];
  Label1[6].Container = &Frame1[1];
  Command1[0].Container = &Frame1[0];
  Command1[1].Container = &Frame1[1];
  L_Ans[0].Container = &Frame1[0];
  L_Ans[1].Container = &Frame1[1];
  for (vb::CommandButton& b : Command1) {
    b.Caption = "計算";
    b.BackColor = kButtonColor;
  }
  // Each frame: the unit labels over their boxes, the button under them, the result row at the foot.
  ScaleWidth = 5775;
  ScaleHeight = 1935;
  for (int16_t k = 0; k <= 2; ++k) {
    const double left = 120 + 960 * k;
    Label1[k == 0 ? 1 : k == 1 ? 0 : 2].Move(left, 300, 855, 255);  // 度, 分, 秒
    TB_Time[k].Move(left, 570, 855, 330);
  }
  Label1[6].Move(120, 300, 855, 255);
  TB_Time[3].Move(120, 570, 1335, 330);
  for (vb::CommandButton& b : Command1) b.Move(120, 960, 975, 330);
  Label1[3].Move(120, 1380, 540, 255);
  L_Ans[0].Move(720, 1380, 2415, 255);
  Label1[4].Move(120, 1380, 540, 255);
  L_Ans[1].Move(720, 1380, 1395, 255);
  // Design placeholders, cleared when the dialog loads.
  for (vb::TextBox& t : TB_Time) t.Text = "99";
  for (vb::Label& l : L_Ans) l.Caption = "角度";
  Load = [this] { Form_Load(); };
  Command1.Click = [this](int16_t i) { Command1_Click(i); };
  TB_Time.KeyPress = [this](int16_t i, int16_t& k) { TB_Time_KeyPress(i, k); };
}

void F_60進法計算_Form::Form_Load() {
  for (vb::TextBox& t : TB_Time) t.Text = "";
  for (vb::Label& l : L_Ans) l.Caption = "";
}

void F_60進法計算_Form::Command1_Click(int16_t Index) {
  auto empty = [this](int16_t k) { return std::string(TB_Time[k].Text).empty(); };
  auto value = [this](int16_t k) { return vb::Val(std::string(TB_Time[k].Text)); };
  auto refuse = [] { vb::MsgBox("未入力の項目があるため変換できません。", vb::vbOKOnly, "入力エラー"); };
  if (Index == 0) {
    if (empty(0) || empty(1) || empty(2)) return refuse();
    L_Ans[0].Caption = Sexagesimal_To_Degrees(value(0), value(1), value(2));
  } else if (Index == 1) {
    if (empty(3)) return refuse();
    L_Ans[1].Caption = Degrees_To_Sexagesimal(value(3));
  }
}

void F_60進法計算_Form::TB_Time_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii != vb::vbKeyReturn || Index < 0 || Index > 3) return;
  vb::TextBox& next = TB_Time[Index == 3 ? 0 : Index + 1];
  next.SetFocus();
  next.SelStart = 0;
  next.SelLength = vb::Len(std::string(next.Text));
}

void Input_F_Entry::CB_60進法_Click() { F_60進法計算->Show(vb::vbModeless); }

}  // namespace mrx6
