#include "mrx6/development/settings/rib_form.h"

#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

展開リブ設定_F_Form::展開リブ設定_F_Form() {
  Caption = "リブ設定";
  Move(0, 0, 4800, 3300);
  L_Title.Caption = "リブのサイズ制限とハゼの設定";
  L_Title.Move(240, 180, 4200, 300);
  L_Size.Caption = "リブがかかるサイズ";
  L_Size.Move(240, 660, 1800, 300);
  TB_Long.Move(2100, 630, 1000, 330);
  L_From.Caption = "～";
  L_From.Move(3180, 660, 300, 300);
  Frame1.Caption = "リブを掛ける場所";
  Frame1.Move(240, 1140, 4200, 780);
  OB_Rib[0].Caption = "本体のみ";
  OB_Rib[1].Caption = "本体+ハゼ";
  for (int16_t i = 0; i < 2; ++i) {
    OB_Rib[i].Container = &Frame1;
    OB_Rib[i].Move(240 + 2000.0 * i, 360, 1700, 300);
  }
  CB_RePair.Caption = "修　正";
  CB_RePair.Move(1800, 2160, 1200, 450);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(3240, 2160, 1200, 450);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  TB_Long.Click = [this] { TB_Long_Click(); };
}

void 展開リブ設定_F_Form::展開リブ設定_Set(const std::string& mode) {
  if (mode == "LOAD") {
    TB_Long.Text = Box_Text(リブサイズ);
    OB_Rib[1].Value = リブ_ハゼ != 0;
  } else if (mode == "SAVE") {
    // The box may hold more than digits: "1500.55mm" is stored as 1500.55 and the text stays as
    // typed.
    リブサイズ = Box_Number(TB_Long.Text);
    リブ_ハゼ = OB_Rib[1].Value ? -1 : 0;
    TenkaiSet_Rib("SAVE");
  }
}

void 展開リブ設定_F_Form::Form_Load() { 展開リブ設定_Set("LOAD"); }

void 展開リブ設定_F_Form::CB_RePair_Click() { 展開リブ設定_Set("SAVE"); }

void 展開リブ設定_F_Form::CB_Exit_Click() { vb::Unload(*this); }

void 展開リブ設定_F_Form::TB_Long_Click() { Select_All(TB_Long); }

}  // namespace mrx6
