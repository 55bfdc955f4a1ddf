#include "mrx6/development/settings/kirihaba_hosei_settei_f.h"

#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

namespace {
constexpr int16_t Kirihaba_Last_Box = 11;
}  // namespace

展開切幅補正設定_F_Form::展開切幅補正設定_F_Form() {
  Caption = "切幅補正設定";
  Move(0, 0, 6000, 4200);
  ScaleWidth = 5880;
  ScaleHeight = 3795;
  Label1[0].Caption = "板厚別切幅補正値";
  Label1[0].FontSize = 12;
  Label1[0].Move(120, 120, 3000, 315);
  Label1[7].Caption = "小数点第1位まで反映";
  Label1[7].Move(3480, 180, 2400, 255);
  Label1[1].Caption = "通常";
  Label1[1].Alignment = 2;
  Label1[1].Move(960, 540, 900, 255);
  Label1[2].Caption = "開口";
  Label1[2].Alignment = 2;
  Label1[2].Move(1980, 540, 900, 255);
  const char* thickness[6] = {"0.5", "0.6", "0.8", "1.0", "1.2", "1.6"};
  for (int16_t k = 0; k < 6; ++k) {
    const double top = 840 + 330 * k;
    Label1[10 + k].Caption = thickness[k];
    Label1[10 + k].Move(240, top + 15, 600, 255);
    TB_Kirihaba[k].Move(960, top, 900, 285);
    TB_Kirihaba[k + 6].Move(1980, top, 900, 285);
  }
  Label1[3].Caption = "※ 外側はプラス";
  Label1[3].Move(3120, 840, 2700, 255);
  Label1[4].Caption = "　　内側はマイナス";
  Label1[4].Move(3120, 1110, 2700, 255);
  Label1[5].Caption = "切り幅は入力サイズ全体に　かかる補正値になります。";
  Label1[5].WordWrap = true;
  Label1[5].Move(3120, 1500, 2700, 495);
  Label1[6].Caption = "（例）500角に切り幅1入力時には　　　501角になります。";
  Label1[6].WordWrap = true;
  Label1[6].Move(3120, 2100, 2700, 495);
  CB_RePair.Caption = "修　正";
  CB_RePair.Move(2760, 3000, 1380, 495);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(4320, 3000, 1380, 495);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  TB_Kirihaba.Click = [this](int16_t i) { TB_Kirihaba_Click(i); };
  TB_Kirihaba.KeyPress = [this](int16_t i, int16_t& k) { TB_Kirihaba_KeyPress(i, k); };
}

void 展開切幅補正設定_F_Form::展開切幅サイズ_Set(const std::string& mode) {
  if (mode == "LOAD") {
    for (int16_t k = 0; k < 6; ++k) {
      TB_Kirihaba[k].Text = Box_Text(ItaAtsu_Hosei[static_cast<std::size_t>(k) + 1]);
      TB_Kirihaba[k + 6].Text = Box_Text(ItaAtsu_Hosei_Kaikou[static_cast<std::size_t>(k) + 1]);
    }
    return;
  }
  if (mode != "SAVE") return;
  for (int16_t k = 0; k < 6; ++k) {
    ItaAtsu_Hosei[static_cast<std::size_t>(k) + 1] = Box_Tenth(TB_Kirihaba[k].Text);
    ItaAtsu_Hosei_Kaikou[static_cast<std::size_t>(k) + 1] = Box_Tenth(TB_Kirihaba[k + 6].Text);
  }
  // The seventh row is never shown: it follows the 1.6 row.
  ItaAtsu_Hosei[7] = ItaAtsu_Hosei[6];
  ItaAtsu_Hosei_Kaikou[7] = ItaAtsu_Hosei_Kaikou[6];
  TenkaiSet_ItaAtsuHosei("SAVE");
}

void 展開切幅補正設定_F_Form::Form_Load() {
  展開切幅サイズ_Set("LOAD");
  Select_All(TB_Kirihaba[0]);
}

void 展開切幅補正設定_F_Form::CB_RePair_Click() {
  展開切幅サイズ_Set("SAVE");
  展開切幅サイズ_Set("LOAD");
}

void 展開切幅補正設定_F_Form::CB_Exit_Click() { vb::Unload(*this); }

void 展開切幅補正設定_F_Form::TB_Kirihaba_Click(int16_t Index) { Select_All(TB_Kirihaba[Index]); }

void 展開切幅補正設定_F_Form::TB_Kirihaba_KeyPress(int16_t Index, int16_t& KeyAscii) {
  Box_Ring_KeyPress(TB_Kirihaba, Index, KeyAscii, Kirihaba_Last_Box);
}

}  // namespace mrx6
