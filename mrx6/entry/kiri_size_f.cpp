/*
 * Asks for one whole size in a small dialog and stores it in Job_Kiri_Size[0]. initialize disables
 * the entry form; both a valid OK and Dialog_End unload the dialog and then enable and show that
 * form again, while a refused entry leaves the dialog open.
 */
#include "mrx6/entry/kiri_size_f.h"

#include <string>

#include "mrx6/common/numeric.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/job_header.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr int16_t Key_Enter = 13;
// The size is kept as a 16-bit whole number: a larger entry is refused like any other non-size.
constexpr double Largest_Size = 32767;

void Back_To_Entry_Form() {
  // Enabled before shown, because a disabled form cannot become active.
  Input_F->Enabled = true;
  Input_F->Show();  // active again, with the focus
}

}  // namespace

Kiri_Size_F_Form::Kiri_Size_F_Form() {
  Caption = "ﾊｾﾞ抜き寸法入力";
  Move(0, 0, 3000, 1500);
  TB_Size.Move(240, 300, 1200, 360);
  CB_OK.Caption = "OK";
  CB_OK.Move(1680, 270, 900, 420);
  Load = [this] { Form_Load(); };
  TB_Size.KeyPress = [this](int16_t& k) { TB_Size_KeyPress(k); };
  CB_OK.Click = [this] { CB_OK_Click(); };
}

void Kiri_Size_F_Form::Form_Load() { TB_Size.Text = "100"; }

void Kiri_Size_F_Form::initialize() {
  Input_F->Enabled = false;
  TB_Size.SetFocus();
  TB_Size.SelStart = 0;
  TB_Size.SelLength = vb::Len(TB_Size.Text.get());
}

void Kiri_Size_F_Form::Dialog_End() {
  vb::Unload(*this);
  Back_To_Entry_Form();
}

void Kiri_Size_F_Form::TB_Size_KeyPress(int16_t& KeyAscii) {
  // The filter's result is written back through the reference, so it replaces the key that was
  // typed.
  KeyAscii = Key_Filter(KeyAscii, "0123456789");
  if (KeyAscii == Key_Enter) CB_OK.SetFocus();
}

void Kiri_Size_F_Form::CB_OK_Click() {
  const std::string text = TB_Size.Text;
  // Text that is not a number becomes 0 and is refused below together with a typed 0.
  const double v = vb::IsNumeric(text) ? vb::Val(text) : 0;
  // The upper bound is tested before CInt, which would overflow: 32767 is accepted, 32768 is
  // refused.
  if (!(v > 0) || v > Largest_Size) {
    vb::MsgBox("数値を入力してください", vb::vbExclamation + vb::vbOKOnly);
    return;
  }
  Job_Kiri_Size[0] = vb::CInt(v);
  CB_OK.SetFocus();
  vb::Unload(*this);
  Back_To_Entry_Form();
}

}  // namespace mrx6
