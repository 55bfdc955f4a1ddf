#include "mrx6/entry/shape_pads.h"

#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/palette_tables.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/sketch/entry_reset.h"

namespace mrx6 {

namespace {

using palette::Own_Button;
using palette::Own_Frame;
using palette::Own_Shapes;

// One pad button that presses a handler of Input_F: the button, its caption, the handler and whether
// the pad stays open.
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

// After them, the two that press the entry form's handlers.
constexpr Pad_Button<Btn2_F_Form> Other_Pad[] = {
    {&Btn2_F_Form::CBb_S_90, "90°S管", &Input_F_Entry::CBb_S_90_Click, false},
    {&Btn2_F_Form::CBb_Hood, "ﾌｰﾄﾞ", &Input_F_Entry::CBb_Hood_Click, false},
};

// The pads' English captions, in the order their caption lists assign them. 勾配閉止 keeps its caption,
// and so do 90°S管 and ﾌｰﾄﾞ.
constexpr Caption_Row kBtn1_F_English[] = {
    Title("Gradient Duct"),
    Cap("CB_Tyoku_K", "Straight"),
    Cap("CBb_Erubo_K", "Elbow"),
    Cap("CB_Hopper_K", "Hopper"),
    Cap("CBb_S_K", "S"),
    Cap("CBb_K_Box", "Box"),
    Cap("CBb_FErubo_K", "Angle E"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("CBb_Mekura", "Closure"),
};
constexpr Caption_Row kBtn2_F_English[] = {
    Title("Others"),
    Cap("CBb_KataR_Hago", "One Side R Hagoita"),
    Set("CBb_KataR_Hago", Caption_Property::FontSize, 7),
    Cap("CBb_Hanen_Hago", "Half Round Box"),
    Set("CBb_Hanen_Hago", Caption_Property::FontSize, 7),
    Cap("CB_Gakubuchi", "Gakubuchi"),
    Cap("CB_YKan", "Y"),
    Cap("CB_Food", "Hood"),
    Cap("CB_JinGasa", "Jingasa"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("CBb_S_90", "90° S"),
    Cap("CBb_Hood", "Box hood"),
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

constexpr double Button_Left = 120, Button_Width = 1800, Button_Height = 420, Button_Pitch = 480;

void Place_Button(vb::CommandButton& button, const char* caption, double& top) {
  button.Caption = caption;
  button.Move(Button_Left, top, Button_Width, Button_Height);
  top += Button_Pitch;
}

// The pad's inner area holds its column of buttons with the same margin all round; `top` is where a
// next button would stand.
void Fit_Pad(vb::Form& pad, double top) {
  pad.ScaleWidth = Button_Left + Button_Width + Button_Left;
  pad.ScaleHeight = top - Button_Pitch + Button_Height + Button_Left;
}

// A frame of the figure box in its lower left corner, 200 twips in from the edges.
void Frame_At_Foot(vb::Frame& frame, double left) {
  frame.Top = Input_F->Pic1.Height - frame.Height - 200;
  frame.Left = left;
  frame.Visible = true;
}

// The set-up of one of the pad's own shapes, as a shape button of the entry form sets a shape up.
void Own_Setup(Btn2_F_Form& pad, const Own_Button& b) {
  Input_F_Entry& f = *Input_F_E;
  // A stored item is laid out before its numbers are put back: nobody is there to answer while the
  // program drives the form, as with the entry form's own shape buttons.
  if ((f.TB_TanpinNbr1.Text->empty() || f.TB_TanpinNbr2.Text->empty()) && Silent_Check != -1) {
    Msg_Show(1000);
    f.TB_TanpinNbr1.SetFocus();
    vb::Unload(pad);
    return;
  }
  // A reloaded item keeps its stored name (ﾌｰﾄﾞ角 through the ﾌｰﾄﾞ button, for one).
  if (Silent_Check == 0) Shape_Name = b.name;
  palette::Set_Shape_Ends(b.name);
  InputF_Reset();
  f.Syoki_Set();
  palette::Direction_None(f);
  if (b.frame == Own_Frame::Jingasa) {
    f.Select_Button_Jingasa(0);
    Frame_At_Foot(f.F_Jingasa, 200);
  } else if (b.frame == Own_Frame::Food) {
    f.Select_Button_Food(0);
    Frame_At_Foot(f.F_Food, 200);
  }
  Bunkatu_Type = 0;
  Bunkatu_Set();
  Bunkatu_Type2 = 0;
  Bunkatu_Set2();
  if (b.frame == Own_Frame::Jingasa || b.frame == Own_Frame::Food) Size_Entered = 0;
  NumSet_Call(f.Sizes());
  if (b.frame == Own_Frame::SotoR) {
    // Beside the taper and direction frames, after the check has laid the sketch out.
    Frame_At_Foot(f.F_SotoR, f.F_EruTeper.Width + 200 + f.F_Muki.Width + 120);
  }
  if (CADLink_Running == 0) f.Move_First_TB(0);
  f.CB_Kaikou.Enabled = false;
  vb::Unload(pad);
}

void Press_Own(Btn2_F_Form& pad, vb::CommandButton Btn2_F_Form::*button) {
  for (const Own_Button& b : Own_Shapes)
    if (b.button == button) return Own_Setup(pad, b);
}

}  // namespace

void Lang_Btn1_F() { Apply_Captions(*Btn1_F, kBtn1_F_English); }
void Lang_Btn2_F() { Apply_Captions(*Btn2_F, kBtn2_F_English); }

Btn1_F_Form::Btn1_F_Form() {
  Caption = "勾配ﾀﾞｸﾄ";
  double top = 120;
  for (const Pad_Button<Btn1_F_Form>& b : Slope_Pad) Place_Button(this->*b.button, b.caption, top);
  Fit_Pad(*this, top);
  Load = [this] { Form_Load(); };
  CBb_Mekura.Click = [this] { CBb_Mekura_Click(); };
  CBb_FErubo_K.Click = [this] { CBb_FErubo_K_Click(); };
  CBb_K_Box.Click = [this] { CBb_K_Box_Click(); };
  CBb_S_K.Click = [this] { CBb_S_K_Click(); };
  CBb_Erubo_K.Click = [this] { CBb_Erubo_K_Click(); };
  CB_Hopper_K.Click = [this] { CB_Hopper_K_Click(); };
  CB_Tyoku_K.Click = [this] { CB_Tyoku_K_Click(); };
}
void Btn1_F_Form::Form_Load() {
  Form_MoveLeft(*this, 2100);
  Apply_Captions(*this, kBtn1_F_English);
}
void Btn1_F_Form::CBb_Mekura_Click() { Press(*this, Slope_Pad, &Btn1_F_Form::CBb_Mekura); }
void Btn1_F_Form::CBb_FErubo_K_Click() { Press(*this, Slope_Pad, &Btn1_F_Form::CBb_FErubo_K); }
void Btn1_F_Form::CBb_K_Box_Click() { Press(*this, Slope_Pad, &Btn1_F_Form::CBb_K_Box); }
void Btn1_F_Form::CBb_S_K_Click() { Press(*this, Slope_Pad, &Btn1_F_Form::CBb_S_K); }
void Btn1_F_Form::CBb_Erubo_K_Click() { Press(*this, Slope_Pad, &Btn1_F_Form::CBb_Erubo_K); }
void Btn1_F_Form::CB_Hopper_K_Click() { Press(*this, Slope_Pad, &Btn1_F_Form::CB_Hopper_K); }
void Btn1_F_Form::CB_Tyoku_K_Click() { Press(*this, Slope_Pad, &Btn1_F_Form::CB_Tyoku_K); }

Btn2_F_Form::Btn2_F_Form() {
  Caption = "その他";
  double top = 120;
  for (const Own_Button& b : Own_Shapes) Place_Button(this->*b.button, b.caption, top);
  for (const Pad_Button<Btn2_F_Form>& b : Other_Pad) Place_Button(this->*b.button, b.caption, top);
  Fit_Pad(*this, top);
  Load = [this] { Form_Load(); };
  CB_JinGasa.Click = [this] { CB_JinGasa_Click(); };
  CB_Food.Click = [this] { CB_Food_Click(); };
  CB_YKan.Click = [this] { CB_YKan_Click(); };
  CB_Gakubuchi.Click = [this] { CB_Gakubuchi_Click(); };
  CBb_Hanen_Hago.Click = [this] { CBb_Hanen_Hago_Click(); };
  CBb_KataR_Hago.Click = [this] { CBb_KataR_Hago_Click(); };
  CBb_S_90.Click = [this] { CBb_S_90_Click(); };
  CBb_Hood.Click = [this] { CBb_Hood_Click(); };
}
void Btn2_F_Form::Form_Load() {
  Form_MoveLeft(*this, 2100);
  Apply_Captions(*this, kBtn2_F_English);
}
void Btn2_F_Form::CB_JinGasa_Click() { Press_Own(*this, &Btn2_F_Form::CB_JinGasa); }
void Btn2_F_Form::CB_Food_Click() { Press_Own(*this, &Btn2_F_Form::CB_Food); }
void Btn2_F_Form::CB_YKan_Click() { Press_Own(*this, &Btn2_F_Form::CB_YKan); }
void Btn2_F_Form::CB_Gakubuchi_Click() { Press_Own(*this, &Btn2_F_Form::CB_Gakubuchi); }
void Btn2_F_Form::CBb_Hanen_Hago_Click() { Press_Own(*this, &Btn2_F_Form::CBb_Hanen_Hago); }
void Btn2_F_Form::CBb_KataR_Hago_Click() { Press_Own(*this, &Btn2_F_Form::CBb_KataR_Hago); }
void Btn2_F_Form::CBb_S_90_Click() { Press(*this, Other_Pad, &Btn2_F_Form::CBb_S_90); }
void Btn2_F_Form::CBb_Hood_Click() { Press(*this, Other_Pad, &Btn2_F_Form::CBb_Hood); }

}  // namespace mrx6
