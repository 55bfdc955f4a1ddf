#include "mrx6/development/settings/straight_length_form.h"

#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

namespace {

// Ten rows of eight give 79, the end of the keyboard ring and of the clearing range.
constexpr int16_t SL_Last_Box = TyokuSun_Rows * 8 - 1;

// The shape groups top to bottom (Label1 index, caption).
struct SL_Row_Label {
  int index;
  const char* caption;
};
// Position here is the row of the grid and of TyokuSun_Ary, while the index merely picks the
// label: entry 2 names array row 3 through Label1[3]. Reordering entries would put names beside
// other rows' lengths.
constexpr SL_Row_Label SL_Row_Labels[TyokuSun_Rows] = {
    {0, "内Rエルボ"}, {1, "内直エルボ"}, {3, "ホッパー(ガラリ）"}, {12, "角度エルボ"},   {4, "S管"},
    {5, "T管"},       {2, "クロス管"},   {8, "ハリマキ内R部"},     {9, "二又内R部"}, {10, "三又内R部"}};

}  // namespace

展開接合部形状別直寸法設定_F_Form::展開接合部形状別直寸法設定_F_Form() {
  Caption = "共板直寸法設定";
  // Columns 540 wide: room for the English heads "Spare1" and "Spare2".
  ScaleWidth = 6160;
  ScaleHeight = 4590;
  Width = 6160 + 240;
  Height = 4590 + 570;

  Label1[13].Caption = "整数のみ反映";
  Label1[13].ForeColor = vb::vbRed;
  Label1[13].Move(120, 60, 2700, 240);
  Label1[11].Caption = "板厚 ";
  Label1[11].Move(120, 330, 1650, 240);
  constexpr const char* thickness[6] = {"0.5t", "0.6t", "0.8t", "1.0t", "1.2t", "1.6t"};
  for (int c = 0; c < 6; ++c) {
    Label2[c].Caption = thickness[c];
    Label2[c].Alignment = 2;
    Label2[c].Move(1800 + c * 540, 330, 540, 240);
  }
  Label3[1].Caption = "予備1";
  Label3[1].Move(1800 + 6 * 540, 330, 540, 240);
  Label3[0].Caption = "予備2";
  Label3[0].Move(1800 + 7 * 540, 330, 540, 240);
  // Row 1, column 4 is box 12, at left 1800 + 4 * 540 = 3960 and top 600 + 270 = 870, under the
  // heading 1.2t.
  for (int16_t r = 0; r < TyokuSun_Rows; ++r) {
    const double top = 600 + r * 270;
    Label1[SL_Row_Labels[r].index].Caption = SL_Row_Labels[r].caption;
    Label1[SL_Row_Labels[r].index].Move(120, top, 1650, 240);
    for (int16_t c = 0; c < 8; ++c) TB_TenkaiTB[8 * r + c].Move(1800 + c * 540, top, 540, 270);
  }
  Label3[2].Caption = "※　FGｼﾛの長さが直寸法を超えるときはＦGｼﾛが直寸法            になります。";
  Label3[2].WordWrap = true;
  Label3[2].Move(120, 3360, 5760, 480);
  CB_RePair.Caption = "修　正";
  CB_RePair.Move(2400, 3930, 1600, 500);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(4200, 3930, 1600, 500);

  // Right of the initial window: shown when the user widens it.
  Copy_Group_Layout(CB_0Clear, CB_Copy, "内R0.5ｔの寸法をコピー", CK_Copy, 6280, 330);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  CB_0Clear.Click = [this] { CB_0Clear_Click(); };
  CB_Copy.Click = [this] { CB_Copy_Click(); };
  TB_TenkaiTB.Click = [this](int16_t i) { TB_TenkaiTB_Click(i); };
  TB_TenkaiTB.KeyPress = [this](int16_t i, int16_t& k) { TB_TenkaiTB_KeyPress(i, k); };
}

void 展開接合部形状別直寸法設定_F_Form::展開接合部形状別直寸法_Set(const std::string& mode) {
  const bool load = mode == "LOAD";
  if (!load && mode != "SAVE") return;
  // Array cell [2][5] belongs to box 8 * 1 + 5 - 1 = 12, and [10][8] to box 79. Box_Whole takes
  // the whole number below on saving: 25.8 becomes 25 and -1.5 becomes -2.
  for (std::size_t r = 1; r <= TyokuSun_Rows; ++r)
    for (std::size_t c = 1; c <= 8; ++c)
      Box_Exchange(load, TB_TenkaiTB[static_cast<int>(8 * (r - 1) + c - 1)], TyokuSun_Ary[r][c], Box_Whole);
  if (!load) TenkaiSet_TyokuSun("SAVE");
}

void 展開接合部形状別直寸法設定_F_Form::Form_Load() {
  Lang_展開接合部形状別直寸法設定_F();
  展開接合部形状別直寸法_Set("LOAD");
  Select_All(TB_TenkaiTB[0]);
}

// The order matters: the table is written and read back first, so that TyokuSun_Set works from the
// lengths as stored, and the last load replaces typed text such as "25.8" with "25".
void 展開接合部形状別直寸法設定_F_Form::CB_RePair_Click() {
  展開接合部形状別直寸法_Set("SAVE");
  TenkaiSet_TyokuSun("LOAD");
  // The item classified last gets the new lengths where it has none yet.
  TyokuSun_Set();
  展開接合部形状別直寸法_Set("LOAD");
  Select_All(TB_TenkaiTB[0]);
}

void 展開接合部形状別直寸法設定_F_Form::CB_Exit_Click() { vb::Unload(*this); }

void 展開接合部形状別直寸法設定_F_Form::CB_0Clear_Click() { Boxes_Clear(TB_TenkaiTB, 0, SL_Last_Box); }

void 展開接合部形状別直寸法設定_F_Form::CB_Copy_Click() {
  // Every row takes the 内Rエルボ 0.5 mm value, read once before any box changes.
  const std::string value = Box_Text(Box_Number(TB_TenkaiTB[0].Text));
  // Columns without a tick keep their text. With "35.0" in box 0 and column 5 ticked, boxes 5, 13
  // ... 77 become "35" while box 0 stays "35.0" unless column 0 is ticked too.
  for (int16_t r = 0; r < TyokuSun_Rows; ++r)
    for (int16_t k = 0; k < 8; ++k)
      if (CK_Copy[k].Value == vb::vbChecked) TB_TenkaiTB[8 * r + k].Text = value;
}

void 展開接合部形状別直寸法設定_F_Form::TB_TenkaiTB_Click(int16_t Index) { Select_All(TB_TenkaiTB[Index]); }

// Enter in box 79 goes on to box 0, and "*" in box 0 goes back to box 79.
void 展開接合部形状別直寸法設定_F_Form::TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii) {
  Box_Ring_KeyPress(TB_TenkaiTB, Index, KeyAscii, SL_Last_Box);
}

namespace {

// The headings 0.5t to 1.6t have no rows because they read the same in both languages.
constexpr Caption_Row kStraight_Length_English[] = {
    Title("Size of linear dimension of TFD duct"),
    Cap("Label1", 13, "Only integers are reflected"),
    Cap("Label1", 11, "Thickness"),
    Cap("Label3", 1, "Spare1"),
    Cap("Label3", 0, "Spare2"),
    Cap("Label1", 0, "In R elbow"),
    Cap("Label1", 1, "In S elbow"),
    Cap("Label1", 3, "Hopper(Louver)"),
    Cap("Label1", 12, "Angle E"),
    Cap("Label1", 4, "S"),
    Cap("Label1", 5, "T"),
    Cap("Label1", 2, "Cross"),
    Cap("Label1", 8, "WS(In R)"),
    Cap("Label1", 9, "Forked(In R)"),
    Cap("Label1", 10, "Three(In R)"),
    Cap("Label3", 2, "※ FG seam will be the linear dimensions if FG seam\r   length exceeds the lineardimensions."),
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", Caption_Property::FontSize, 9),
    Cap("CB_Exit", "Return"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("CB_0Clear", "All to 0"),
    Cap("CB_Copy", "Copy the In R 0.5t sizes"),
    Cap("CK_Copy", 6, "Spare1"),
    Cap("CK_Copy", 7, "Spare2"),
};

}  // namespace

void Lang_展開接合部形状別直寸法設定_F() { Apply_Captions(*展開接合部形状別直寸法設定_F, kStraight_Length_English); }

}  // namespace mrx6
