#include "mrx6/cadlink/daitec_inf_f.h"

#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/cadlink/tfas_load.h"
#include "mrx6/common/form_captions.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

constexpr Caption_Row kDAITEC_Inf_F_English[] = {
    Title("CADLink settings"),
    Cap("Frame1", "Short pipe division"),
    Cap("L_App", 0, "Division size"),
    Cap("L_App", 1, "Minimum size"),
    Cap("CB_DataMade", "Start transfer"),
};

}  // namespace

DAITEC_Inf_F_Form::DAITEC_Inf_F_Form() {
  Caption = "CADLink 設定";
  Move(0, 0, 4200, 2700);
  Frame1.Caption = "短管分割";
  Frame1.Move(120, 60, 1740, 1200);  // wide enough for the English title
  OB_TanBun[0].Caption = "ON";
  OB_TanBun[0].Move(240, 300, 1080, 270);
  OB_TanBun[1].Caption = "OFF";
  OB_TanBun[1].Move(240, 720, 1080, 270);
  L_App[0].Caption = "分割サイズ";
  L_App[0].Move(1860, 180, 1200, 255);
  TB_Size[0].Move(3090, 120, 870, 300);
  L_App[1].Caption = "最小サイズ";
  L_App[1].Move(1860, 660, 1200, 255);
  TB_Size[1].Move(3090, 600, 870, 300);
  CB_DataMade.Caption = "転送開始";
  CB_DataMade.Move(1200, 1500, 1800, 495);

  Load = [this] { Form_Load(); };
  OB_TanBun.Click = [this](int16_t i) { OB_TanBun_Click(i); };
  CB_DataMade.Click = [this] { CB_DataMade_Click(); };
}

void Lang_DAITEC_Inf_F() { Apply_Captions(*DAITEC_Inf_F, kDAITEC_Inf_F_English); }

void DAITEC_Inf_F_Form::Form_Load() {
  Lang_DAITEC_Inf_F();
  TB_Size[0].Text = "1740";
  TB_Size[1].Text = "100";
  OB_TanBun[0].Value = true;
  OB_TanBun_Click(0);
}

void DAITEC_Inf_F_Form::OB_TanBun_Click(int16_t Index) {
  const bool on = Index == 0;
  for (int16_t i : {0, 1}) {
    L_App[i].Visible = on;
    TB_Size[i].Visible = on;
  }
  DAITEC_TanBun = on ? -1 : 0;
}

void DAITEC_Inf_F_Form::CB_DataMade_Click() {
  // Both sizes are taken even while hidden: they are only used with division on.
  DAITEC_TanBunSize[1] = vb::Val(TB_Size[0].Text.get());
  DAITEC_TanBunSize[2] = vb::Val(TB_Size[1].Text.get());
  // A run that was refused (a size that cannot cut, no file) leaves the window open to correct it.
  if (!Tfas_Read()) return;
  if (CADLink_Hooks.ErrList_Visible && CADLink_Hooks.ErrList_Visible()) return;
  if (CADLink_Hooks.SelectList_Make) CADLink_Hooks.SelectList_Make();
  vb::Unload(*this);
}

}  // namespace mrx6
