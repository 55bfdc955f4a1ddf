#include "mrx6/entry/shape_pads.h"

#include "mrx6/common/form_captions.h"
#include "mrx6/entry/input_f_entry.h"

namespace mrx6 {

namespace {

// One pad button: the button, its caption, the Input_F handler it presses and whether the pad stays open.
template <class Pad>
struct Pad_Button {
  vb::CommandButton Pad::*button;
  const char* caption;
  void (Input_F_Entry::*handler)();
  bool stays;
};

void Press_Angle_Elbow() { Input_F_E->CBs_FErubo_K_Click(0); }

// In the order of the pad, top to bottom.
constexpr Pad_Button<Btn1_F_Form> Slope_Pad[] = {
    {&Btn1_F_Form::CBb_Mekura, "勾配閉止", &Input_F_Entry::CBb_Mekura_K_Click, true},
    {&Btn1_F_Form::CBb_FErubo_K, "勾配角度E", nullptr, true},  // presses the sloped angle elbow's kind 内
    {&Btn1_F_Form::CBb_K_Box, "勾配Box", &Input_F_Entry::CBb_K_Box_Click, false},
    {&Btn1_F_Form::CBb_S_K, "勾配S管", &Input_F_Entry::CBb_S_K_Click, false},
    {&Btn1_F_Form::CBb_Erubo_K, "勾配ｴﾙﾎﾞ", &Input_F_Entry::CBb_Erubo_K_Click, false},
    {&Btn1_F_Form::CB_Hopper_K, "勾配ﾎｯﾊﾟ", &Input_F_Entry::CB_Hopper_K_Click, false},
    {&Btn1_F_Form::CB_Tyoku_K, "勾配直管", &Input_F_Entry::CB_Tyoku_K_Click, false},
};
constexpr Pad_Button<Btn2_F_Form> Other_Pad[] = {
    {&Btn2_F_Form::CBb_S_90, "90°S管", &Input_F_Entry::CBb_S_90_Click, false},
    {&Btn2_F_Form::CBb_Hood, "ﾌｰﾄﾞ", &Input_F_Entry::CBb_Hood_Click, false},
};

// The pads' English captions, in the order their caption lists assign them. 勾配閉止 keeps its caption.
constexpr Caption_Row kBtn1_F_English[] = {
    Title("Gradient Duct"),
    Cap("CB_Tyoku_K", "Straight"),
    Cap("CBb_Erubo_K", "Elbow"),
    Cap("CB_Hopper_K", "Hopper"),
    Cap("CBb_S_K", "S"),
    Cap("CBb_K_Box", "Box"),
    Cap("CBb_FErubo_K", "Angle E"),
};
// The further-shapes pad's own buttons (ガクブチ, Y字管, フード, 陣笠 and the two paddles) come with their
// shapes; until then only the pad's title is English, and 90°S管 and ﾌｰﾄﾞ keep theirs.
constexpr Caption_Row kBtn2_F_English[] = {
    Title("Others"),
};

template <class Pad, std::size_t N>
void Press(Pad& pad, const Pad_Button<Pad> (&buttons)[N], vb::CommandButton Pad::*button) {
  for (const Pad_Button<Pad>& b : buttons) {
    if (b.button != button) continue;
    if (b.handler) {
      ((*Input_F_E).*b.handler)();
    } else {
      Press_Angle_Elbow();
    }
    if (!b.stays) vb::Unload(pad);
    return;
  }
}

template <class Pad, std::size_t N>
void Build(Pad& pad, const Pad_Button<Pad> (&buttons)[N]) {
  double top = 120;
  for (const Pad_Button<Pad>& b : buttons) {
    vb::CommandButton& button = pad.*b.button;
    button.Caption = b.caption;
    button.Move(120, top, 1800, 420);
    top += 480;
  }
  pad.Left = 2100;
}

}  // namespace

void Lang_Btn1_F() { Apply_Captions(*Btn1_F, kBtn1_F_English); }
void Lang_Btn2_F() { Apply_Captions(*Btn2_F, kBtn2_F_English); }

Btn1_F_Form::Btn1_F_Form() {
  Caption = "勾配ﾀﾞｸﾄ";
  Build(*this, Slope_Pad);
  Load = [this] { Form_Load(); };
  CBb_Mekura.Click = [this] { CBb_Mekura_Click(); };
  CBb_FErubo_K.Click = [this] { CBb_FErubo_K_Click(); };
  CBb_K_Box.Click = [this] { CBb_K_Box_Click(); };
  CBb_S_K.Click = [this] { CBb_S_K_Click(); };
  CBb_Erubo_K.Click = [this] { CBb_Erubo_K_Click(); };
  CB_Hopper_K.Click = [this] { CB_Hopper_K_Click(); };
  CB_Tyoku_K.Click = [this] { CB_Tyoku_K_Click(); };
}
void Btn1_F_Form::Form_Load() { Apply_Captions(*this, kBtn1_F_English); }
void Btn1_F_Form::CBb_Mekura_Click() { Press(*this, Slope_Pad, &Btn1_F_Form::CBb_Mekura); }
void Btn1_F_Form::CBb_FErubo_K_Click() { Press(*this, Slope_Pad, &Btn1_F_Form::CBb_FErubo_K); }
void Btn1_F_Form::CBb_K_Box_Click() { Press(*this, Slope_Pad, &Btn1_F_Form::CBb_K_Box); }
void Btn1_F_Form::CBb_S_K_Click() { Press(*this, Slope_Pad, &Btn1_F_Form::CBb_S_K); }
void Btn1_F_Form::CBb_Erubo_K_Click() { Press(*this, Slope_Pad, &Btn1_F_Form::CBb_Erubo_K); }
void Btn1_F_Form::CB_Hopper_K_Click() { Press(*this, Slope_Pad, &Btn1_F_Form::CB_Hopper_K); }
void Btn1_F_Form::CB_Tyoku_K_Click() { Press(*this, Slope_Pad, &Btn1_F_Form::CB_Tyoku_K); }

Btn2_F_Form::Btn2_F_Form() {
  Caption = "その他";
  Build(*this, Other_Pad);
  Load = [this] { Form_Load(); };
  CBb_S_90.Click = [this] { CBb_S_90_Click(); };
  CBb_Hood.Click = [this] { CBb_Hood_Click(); };
}
void Btn2_F_Form::Form_Load() { Apply_Captions(*this, kBtn2_F_English); }
void Btn2_F_Form::CBb_S_90_Click() { Press(*this, Other_Pad, &Btn2_F_Form::CBb_S_90); }
void Btn2_F_Form::CBb_Hood_Click() { Press(*this, Other_Pad, &Btn2_F_Form::CBb_Hood); }

}  // namespace mrx6
