#include "mrx6/checks/check_options.h"

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_state.h"
#include "mrx6/forms/input_f.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

bool Later_Pass_Not_Completing() { return First_Pass != vb::Text_True && Size_Entered == 0; }

void Wire(std::function<void()>& event, std::function<void()> handler) {
  if (!event) event = std::move(handler);
}

void Bunkatu_Click() {
  auto& form = *Input_F;
  const int16_t n = vb::CInt(vb::Val(std::string(form.CB_Bunkatu.Text)));
  Bunkatu_Su[0] = n > 1 ? n : 1;
  const double angle = 90.0 / Bunkatu_Su[0];
  for (int16_t k = 0; k < 2; ++k) form.TB_BunSita[k].Text = vb::CStr(angle);
  Div_Angle_List = {angle, angle};
  for (int16_t k = 0; k <= 5; ++k) form.L_Num[k].Visible = false;
  if (Bunkatu_Su[0] >= 2) {
    form.F_Yoko_Ho.Visible = false;
    Yoko_Hokyo[0] = 0;
  }
  Option_Changed = -1;
  NumSet_Call();
}

}  // namespace

void Wire_Check_Options() {
  auto& form = *Input_F;
  Wire(form.OB_Ho_Yoko_Ari.Click, [] { Yoko_Hokyo[0] = -1; });
  Wire(form.OB_Ho_Yoko_Nasi.Click, [] {
    Yoko_Hokyo[0] = 0;
    Input_F->CB_Yoko_Ho.Visible = false;
    Input_F->LB_Yoko_Ho.Visible = false;
    Yoko_Hokyo_Su = 0;
    if (Later_Pass_Not_Completing()) NumSet_Call();
  });
  Wire(form.OB_Ho_Tate_Ari.Click, [] { Tate_Hokyo = -1; });
  Wire(form.OB_Ho_Tate_Nasi.Click, [] {
    Tate_Hokyo = 0;
    Tate_Hokyo_Su = 0;
    Tate_Hokyo_Len[0] = 0;
    Tate_Hokyo_Len2 = 0;
    if (Later_Pass_Not_Completing()) NumSet_Call();
  });
  Wire(form.OB_Guide_Ari.Click, [] {
    Guide_Vane = -1;
    if (Size_Entered == 0) NumSet_Call();
  });
  Wire(form.OB_Guide_Nasi.Click, [] {
    Guide_Vane = 0;
    Guide_Len = 0;
    if (Size_Entered == 0) NumSet_Call();
  });
  Wire(form.OB_Ho_Thilot_Ari.Click, [] { Tailot = -1; });
  Wire(form.OB_Ho_Thilot_Nasi.Click, [] { Tailot = 0; });
  for (vb::CheckBox& box : form.CK_Mekura) {
    Wire(box.Click, [] {
      if (First_Pass == vb::Text_True) return;
      Option_Changed = -1;
      NumSet_Call();
    });
  }
  Wire(form.CB_Bunkatu.Click, Bunkatu_Click);
}

void Division_To_First() {
  auto& form = *Input_F;
  if (form.CB_Bunkatu.ListCount() > 0 && form.CB_Bunkatu.ListIndex != 0) {
    form.CB_Bunkatu.ListIndex = 0;
  } else {
    Bunkatu_Su[0] = 1;
  }
}

}  // namespace mrx6
