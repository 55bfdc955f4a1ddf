// The entry form's common choices as the checks leave a galvanised 0.5 item with BP seams and a silicone
// seal, no second seam, no lining, no box, elbow or offset options and no split, ready to register: for the
// tests and developer tools that register items of their own. Header only.
#pragma once
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/input_f_entry.h"

namespace mrx6::testing {

// `rib` is the rib choice ("無": none).
inline void Galvanised_Item_Choices(Input_F_Entry& f, const char* rib) {
  f.CB_Out.Caption = Cap_Touroku;
  f.CB_Tepp_Zai.Text = "ｶﾞﾙﾊﾞ";
  f.CB_Tepp_Size[0].Text = "0.5";
  f.CB_Tepp_Size[1].Text = "";
  f.CB_Tepp_Size[2].Text = "";
  f.CB_Haze.Text = "BP";
  f.F_Haze2.Visible = false;
  f.CB_Haze2.Visible = false;
  f.CB_Lib.Text = rib;
  f.TB_Siel.Text = "ｼﾘｺﾝ";
  f.F_Uchibari.Visible = false;
  f.F_Box_BL.Visible = false;
  f.F_Erubo.Visible = false;
  f.F_Fure.Visible = false;
  f.CB_Bunkatu.Text = "";
}

}  // namespace mrx6::testing
