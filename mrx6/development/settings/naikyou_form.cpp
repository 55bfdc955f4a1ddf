#include "mrx6/development/settings/naikyou_form.h"

#include <array>

#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/shell/spec_editor_support.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6 {

namespace {

constexpr int16_t NK_Last_Box = 20;

// Box i of the dialog and the in-memory value it stands for: boxes 0-17 rows 1-3 in column order,
// boxes 18-20 size1, size2, Size3 of row 4.
double& NK_Value(int16_t box) {
  if (box >= 18) {
    Naikyou_Rec& r = Naikyou_Ary[4];
    return box == 18 ? r.Size1 : box == 19 ? r.Size2 : r.Size3;
  }
  Naikyou_Rec& r = Naikyou_Ary[static_cast<std::size_t>(box / 6) + 1];
  switch (box % 6) {
    case 0: return r.FG_Siro;
    case 1: return r.Kaesi_Siro;
    case 2: return r.Size1;
    case 3: return r.Size2;
    case 4: return r.Size3;
    default: return r.Size4;
  }
}

// The five checks, each a digit of the error code from the ones upward, with its line.
struct NK_Check {
  int16_t margin, first, second;  // fails when box `margin` < box `first` + box `second` (second < 0: none)
  const char* line;
};
constexpr NK_Check NK_Checks[5] = {
    {1, 2, 3, "パターンAの設定 ut1・ut2がFGシロより大きいです。"},
    {1, 4, 5, "パターンAの設定 ut3・ut4がFGシロより大きいです。"},
    {7, 8, 9, "パターンBの設定 ut5・ut6がFGシロより大きいです。"},
    {7, 10, 11, "パターンBの設定 ut7・ut8がFGシロより大きいです。"},
    {12, 18, -1, "共板外曲げ側 E寸法がFGシロより大きいです。"},
};

}  // namespace

展開内共板設定_F_Form::展開内共板設定_F_Form() {
  Caption = "内共板設定";
  ScaleWidth = 9000;
  ScaleHeight = 5500;
  Width = 9000 + 240;
  Height = 5500 + 570;

  Label1[7].Caption = "整数のみ反映";
  Label1[7].ForeColor = vb::vbRed;
  Label1[7].Move(6240, 60, 2700, 240);
  Frame1.Caption = "パターン選択";
  Frame1.Move(120, 300, 2600, 800);
  OB_Pattern[0].Caption = "Aパターン";
  OB_Pattern[0].Move(150, 330, 1150, 300);
  OB_Pattern[1].Caption = "Bパターン";
  OB_Pattern[1].Move(1350, 330, 1150, 300);
  for (int16_t i = 0; i < 2; ++i) Pic_UtiTomo[i].Move(2880, 300, 3600, 1500);

  // The pattern rows.
  constexpr const char* pattern_heads[6] = {"A", "B", "C", "D", "FGｼﾛ", "返しｼﾛ"};
  constexpr double pattern_lefts[6] = {3390, 4365, 5340, 6315, 1440, 2415};
  for (int i = 0; i < 6; ++i) {
    Label3[i].Caption = pattern_heads[i];
    Label3[i].Alignment = 2;
    Label3[i].Move(pattern_lefts[i], 1950, 975, 240);
  }
  Label1[0].Caption = "Aパターン";
  Label1[0].Move(120, 2250, 900, 240);
  Label1[1].Caption = "Bパターン";
  Label1[1].Move(120, 2580, 900, 240);
  for (int16_t i = 0; i < 12; ++i) TB_TenkaiTB[i].Move(1440 + (i % 6) * 975, 2220 + (i / 6) * 330, 975, 300);

  // The face row: FGｼﾛ, 返しｼﾛ, A-G, one column each.
  Label1[2].Caption = "内共板面指定時";
  Label1[2].Move(120, 3060, 2000, 240);
  constexpr const char* face_heads[9] = {"FGｼﾛ", "返しｼﾛ", "A", "B", "C", "D", "E", "F", "G"};
  for (int i = 0; i < 9; ++i) {
    Label4[i].Caption = face_heads[i];
    Label4[i].Alignment = 2;
    Label4[i].Move(1440 + i * 800, 3360, 800, 240);
  }
  for (int16_t i = 12; i <= 20; ++i) TB_TenkaiTB[i].Move(1440 + (i - 12) * 800, 3630, 800, 300);
  // FGｼﾛ and 返しｼﾛ of the face plates come from the end's own joint margins, D from 返しｼﾛ - C.
  for (int16_t i : {12, 13, 17, 20}) TB_TenkaiTB[i].Visible = false;
  Label4[8].Visible = false;
  constexpr const char* marks[3] = {"※1", "※1", "※2"};
  constexpr int mark_columns[3] = {0, 1, 5};
  for (int i = 0; i < 3; ++i) {
    Label4[9 + i].Caption = marks[i];
    Label4[9 + i].Alignment = 2;
    Label4[9 + i].Move(1440 + mark_columns[i] * 800, 3660, 800, 240);
  }
  Label2[0].Caption = "※1　共板設定に準ずる";
  Label2[0].Move(1440, 4020, 3000, 240);
  Label2[1].Caption = "※2　返しシロ - C";
  Label2[1].Move(4640, 4020, 3000, 240);
  Label2[5].Caption = "※直寸法は共板の直寸法に準じます。";
  Label2[5].Move(120, 4380, 5000, 480);

  CB_RePair.Caption = "修　正";
  CB_RePair.Move(5400, 4800, 1600, 500);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(7200, 4800, 1600, 500);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  OB_Pattern.Click = [this](int16_t i) { OB_Pattern_Click(i); };
  TB_TenkaiTB.Click = [this](int16_t i) { TB_TenkaiTB_Click(i); };
  TB_TenkaiTB.KeyPress = [this](int16_t i, int16_t& k) { TB_TenkaiTB_KeyPress(i, k); };
}

void 展開内共板設定_F_Form::展開内共板_Set(const std::string& mode) {
  if (mode == "LOAD") {
    for (int16_t i = 0; i <= NK_Last_Box; ++i) TB_TenkaiTB[i].Text = Box_Text(NK_Value(i));
    const int16_t choice = static_cast<int16_t>(SetuKuti.内共板設定 - 1);
    // A stored pattern without an option ticks none and shows no picture.
    for (int16_t i = 0; i < 2; ++i) {
      if (i != choice) OB_Pattern[i].Value = false;
      Pic_UtiTomo[i].Visible = i == choice;
    }
    if (OB_Pattern.Exists(choice)) OB_Pattern[choice].Value = true;
  } else if (mode == "SAVE") {
    for (int16_t i = 0; i <= NK_Last_Box; ++i) NK_Value(i) = Box_Whole(TB_TenkaiTB[i].Text);
    TenkaiSet_Naikyou("SAVE");
    // The pattern number lives in 接続口基本設定.
    TenkaiSet_SetuKuti("SAVE");
  }
}

void 展開内共板設定_F_Form::Form_Load() {
  Lang_展開内共板設定_F();
  展開内共板_Set("LOAD");
  Select_All(TB_TenkaiTB[0]);
}

void 展開内共板設定_F_Form::CB_RePair_Click() {
  // The checks take the typed numbers as they stand, before they are cut to whole numbers.
  std::string lines;
  for (const NK_Check& c : NK_Checks) {
    const double sizes = Box_Number(TB_TenkaiTB[c.first].Text) +
                         (c.second < 0 ? 0.0 : Box_Number(TB_TenkaiTB[c.second].Text));
    if (Box_Number(TB_TenkaiTB[c.margin].Text) < sizes) lines += std::string(lines.empty() ? "" : "\r") + c.line;
  }
  if (!lines.empty()) {
    vb::MsgBox(lines, vb::vbOKOnly, "入力エラー");
    return;
  }
  展開内共板_Set("SAVE");
  // The item classified last takes its margins with the pattern values it had; the new pattern's
  // values serve from the next classification on.
  Naikyou_Set();
  展開内共板_Set("LOAD");
  Naikyou_Pattern_Get();
}

void 展開内共板設定_F_Form::CB_Exit_Click() { vb::Unload(*this); }

void 展開内共板設定_F_Form::OB_Pattern_Click(int16_t Index) {
  // The choice holds in memory at once; the file gets it with the next store of 接続口基本設定.
  SetuKuti.内共板設定 = static_cast<int16_t>(Index + 1);
  Pic_UtiTomo[Index].Visible = true;
  Pic_UtiTomo[1 - Index].Visible = false;
}

void 展開内共板設定_F_Form::TB_TenkaiTB_Click(int16_t Index) { Select_All(TB_TenkaiTB[Index]); }

void 展開内共板設定_F_Form::TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii) {
  Box_Ring_KeyPress(TB_TenkaiTB, Index, KeyAscii, NK_Last_Box, {12, 13, 17, 20});
}

namespace {

using P = Caption_Property;

constexpr Caption_Row kNaikyou_English[] = {
    Title("In TFD set up"),
    Cap("Label1", 7, "Only integers are reflected"),
    Cap("Frame1", "Pattern selection"),
    Cap("OB_Pattern", 0, "Pattern A"),
    Cap("OB_Pattern", 1, "Pattern B"),
    Cap("Label1", 0, "Pattern A"),
    Set("Label1", 0, P::Left, 600),
    Cap("Label1", 1, "Pattern B"),
    Set("Label1", 1, P::Left, 600),
    Cap("Label3", 4, "FG seam"),
    Set("Label3", 4, P::Left, 1560),
    Set("Label3", 4, P::Width, 855),
    Set("Label3", 4, P::FontSize, 8),
    Cap("Label3", 5, "Re seam"),
    Set("Label3", 5, P::FontSize, 8),
    Set("TB_TenkaiTB", 0, P::Left, 1560),
    Set("TB_TenkaiTB", 0, P::Width, 855),
    Set("TB_TenkaiTB", 6, P::Left, 1560),
    Set("TB_TenkaiTB", 6, P::Width, 855),
    Cap("Label2", 5, "※ Linear dimensions will conform to\r          TFD linear dimensions."),
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", P::FontSize, 9),
    Cap("CB_Exit", "Return"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("Label1", 2, "In TFD faces"),
    Cap("Label2", 0, "※1 As the TFD settings"),
    Cap("Label2", 1, "※2 Re seam - C"),
    Cap("Label4", 0, "FG seam"),
    Cap("Label4", 1, "Re seam"),
};

}  // namespace

void Lang_展開内共板設定_F() { Apply_Captions(*展開内共板設定_F, kNaikyou_English); }

}  // namespace mrx6
