#include "mrx6/development/settings/lsun_size_settei_f.h"

#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

namespace {
constexpr int16_t LSun_Last_Box = 11;
}  // namespace

展開L寸サイズ設定_F_Form::展開L寸サイズ設定_F_Form() {
  Caption = "L寸法補正値";
  Move(0, 0, 6600, 2700);
  ScaleWidth = 6480;
  ScaleHeight = 2295;
  const char* thickness[6] = {"0.5t", "0.6t", "0.8t", "1.0t", "1.2t", "1.6t"};
  Label1[10].Caption = " R管ﾂﾏ板Ｌ寸";
  Label1[10].WordWrap = true;
  Label1[10].Move(60, 600, 1380, 495);  // up to the R labels: room for the English lines
  Label3[31].Caption = "内Ｒ";
  Label3[31].Move(1440, 600, 520, 255);
  Label3[30].Caption = "外Ｒ";
  Label3[30].Move(1440, 930, 520, 255);
  for (int16_t k = 0; k < 6; ++k) {
    Label2[k].Caption = thickness[k];
    Label2[k].Alignment = 2;
    Label2[k].Move(1980 + 720 * k, 300, 660, 255);
    TB_TenkaiTB[k].Move(1980 + 720 * k, 570, 660, 285);
    TB_TenkaiTB[k + 6].Move(1980 + 720 * k, 900, 660, 285);
  }
  Label1[7].Caption = "整数のみ反映";
  Label1[7].Move(120, 1500, 2700, 255);
  CB_RePair.Caption = "修　正";
  CB_RePair.Move(3300, 1440, 1380, 495);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(4860, 1440, 1380, 495);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  TB_TenkaiTB.Click = [this](int16_t i) { TB_TenkaiTB_Click(i); };
  TB_TenkaiTB.KeyPress = [this](int16_t i, int16_t& k) { TB_TenkaiTB_KeyPress(i, k); };
}

void 展開L寸サイズ設定_F_Form::展開L寸サイズ_Set(const std::string& mode) {
  const bool load = mode == "LOAD";
  if (!load && mode != "SAVE") return;
  for (std::size_t row = 1; row <= 2; ++row)
    for (std::size_t k = 1; k <= 6; ++k)
      Box_Exchange(load, TB_TenkaiTB[static_cast<int16_t>((row - 1) * 6 + k - 1)], LSun_Hosei[row][k], Box_Whole);
  if (!load) TenkaiSet_LSunHosei("SAVE");
}

void 展開L寸サイズ設定_F_Form::Form_Load() {
  Lang_展開L寸サイズ設定_F();
  展開L寸サイズ_Set("LOAD");
  Select_All(TB_TenkaiTB[0]);
}

void 展開L寸サイズ設定_F_Form::CB_RePair_Click() {
  展開L寸サイズ_Set("SAVE");
  展開L寸サイズ_Set("LOAD");
  Select_All(TB_TenkaiTB[0]);
}

void 展開L寸サイズ設定_F_Form::CB_Exit_Click() { vb::Unload(*this); }

void 展開L寸サイズ設定_F_Form::TB_TenkaiTB_Click(int16_t Index) { Select_All(TB_TenkaiTB[Index]); }

void 展開L寸サイズ設定_F_Form::TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii) {
  Box_Ring_KeyPress(TB_TenkaiTB, Index, KeyAscii, LSun_Last_Box);
}

namespace {

using P = Caption_Property;

constexpr Caption_Row kLSun_English[] = {
    Title("Length adjustment"),
    Cap("Label1", 7, "Only integers are reflected"),
    Cap("Label1", 10, "R pipe W seam\r   L dimension"),
    Set("Label1", 10, P::Height, 495),
    Set("Label1", 10, P::FontSize, 10),
    Cap("Label3", 31, "In R"),
    Set("Label3", 31, P::FontSize, 10),
    Cap("Label3", 30, "Out R"),
    Set("Label3", 30, P::FontSize, 10),
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", P::FontSize, 9),
    Cap("CB_Exit", "Return"),
};

}  // namespace

void Lang_展開L寸サイズ設定_F() { Apply_Captions(*展開L寸サイズ設定_F, kLSun_English); }

}  // namespace mrx6
