#include "mrx6/entry/shape_pads.h"

#include "mrx6/entry/input_f_entry.h"

namespace mrx6 {

namespace {

// One pad button: its caption, the Input_F handler it presses and whether the pad stays open.
struct Pad_Button {
  const char* caption;
  void (Input_F_Entry::*handler)();
  bool stays;
};

void Press_Angle_Elbow() { Input_F_E->CBs_FErubo_K_Click(0); }

constexpr Pad_Button Slope_Pad[] = {
    {"勾配直管", &Input_F_Entry::CB_Tyoku_K_Click, false},
    {"勾配ｴﾙﾎﾞ", &Input_F_Entry::CBb_Erubo_K_Click, false},
    {"勾配Box", &Input_F_Entry::CBb_K_Box_Click, false},
    {"勾配S管", &Input_F_Entry::CBb_S_K_Click, false},
    {"勾配ﾎｯﾊﾟ", &Input_F_Entry::CB_Hopper_K_Click, false},
    {"勾配閉止", &Input_F_Entry::CBb_Mekura_K_Click, true},
    {"勾配角度E", nullptr, true},  // presses the sloped angle elbow's kind 内
};
constexpr Pad_Button Other_Pad[] = {
    {"ﾌｰﾄﾞ", &Input_F_Entry::CBb_Hood_Click, false},
    {"90°S管", &Input_F_Entry::CBb_S_90_Click, false},
};

template <std::size_t N>
void Press(vb::Form& pad, const Pad_Button (&buttons)[N], int16_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) return;
  const Pad_Button& b = buttons[index];
  if (b.handler) {
    ((*Input_F_E).*b.handler)();
  } else {
    Press_Angle_Elbow();
  }
  if (!b.stays) vb::Unload(pad);
}

template <std::size_t N>
void Build(vb::Form& pad, vb::ControlArray<vb::CommandButton>& array, const Pad_Button (&buttons)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    auto& button = array[static_cast<int>(i)];
    button.Caption = buttons[i].caption;
    button.Move(120, 120 + 480.0 * static_cast<double>(i), 1800, 420);
  }
  pad.Left = 2100;
}

}  // namespace

Btn1_F_Form::Btn1_F_Form() {
  Caption = "勾配ﾀﾞｸﾄ";
  Build(*this, Command1, Slope_Pad);
  Command1.Click = [this](int16_t Index) { Command1_Click(Index); };
}
void Btn1_F_Form::Command1_Click(int16_t Index) { Press(*this, Slope_Pad, Index); }

Btn2_F_Form::Btn2_F_Form() {
  Caption = "その他";
  Build(*this, Command1, Other_Pad);
  Command1.Click = [this](int16_t Index) { Command1_Click(Index); };
}
void Btn2_F_Form::Command1_Click(int16_t Index) { Press(*this, Other_Pad, Index); }

}  // namespace mrx6
