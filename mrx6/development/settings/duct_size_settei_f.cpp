/*
 * Runs a dialog of 288 correction boxes, 24 display rows by 12 columns, over the correction tables
 * held in memory. The constructor places boxes and labels with the same row and column arithmetic,
 * so they stay aligned. One routine moves the values both ways: loading fills the boxes from the
 * tables, saving writes the boxes into the tables and then stores them. SizeHosei_Display_Row
 * finds the table row behind a display row. The tables have to be filled before the dialog is
 * shown, because loading takes its values from memory.
 */
#include "mrx6/development/settings/duct_size_settei_f.h"

#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

namespace {

// 24 rows of 12 boxes, less one. It has to match the range of TB_TenkaiTB, since the key ring ends
// here.
constexpr int16_t Duct_Last_Box = 287;
constexpr double Duct_Box_Left = 2760, Duct_Box_Top = 1080, Duct_Box_Width = 540, Duct_Box_Step = 570,
                 Duct_Half_Gap = 240, Duct_Row_Step = 270;

// Columns 6-11 are pushed right by the half gap that parts the two seam kinds: column 5 starts at
// 5610, column 6 at 6420 instead of 6180.
double Duct_Column_Left(int c) { return Duct_Box_Left + Duct_Box_Step * c + (c >= 6 ? Duct_Half_Gap : 0); }
double Duct_Row_Top(int r) { return Duct_Box_Top + Duct_Row_Step * r; }

// A label over display rows first .. first + rows - 1, in one of the three label columns.
struct Duct_Group_Label {
  const char* control;
  int16_t index;
  const char* caption;
  int16_t first;
  int16_t rows;
  int16_t column;  // 0 group, 1 plate taking or box kind
};
// The row spans must agree with the branches of SizeHosei_Display_Row. A group moved in only one
// of the two places would stand beside another group's values.
constexpr Duct_Group_Label Duct_Group_Labels[] = {
    {"Label1", 0, " 直管", 0, 12, 0},
    {"Label2", 0, " 4枚取り", 0, 2, 1},
    {"Label2", 1, " L型", 2, 2, 1},
    {"Label2", 2, " コ型", 4, 4, 1},
    {"Label2", 3, " 1枚取り", 8, 4, 1},
    {"Label1", 8, " ホッパー2枚取り", 12, 2, 0},
    {"Label1", 1, " ボックス", 14, 6, 0},
    {"Label2", 4, " 6面", 14, 2, 1},
    {"Label2", 5, " 5面", 16, 2, 1},
    {"Label2", 6, " BL", 18, 2, 1},
    {"Label1", 2, " 器具短管", 20, 2, 0},
    {"Label1", 3, " その他", 22, 2, 0},
};

}  // namespace

// An even r gives side 1, an odd r side 2; in the groups with subrows, each further pair of rows
// moves one subrow on, counted from 1. Row 17 of table 2 is SizeHosei_Box[2][2][2], as (17 - 14) /
// 2 + 1 = 2 and 17 % 2 + 1 = 2. The result refers to the live table, so a write through it changes
// the setting. r must be 0-23: the last return takes whatever the tests before it let through.
Thickness_Row& SizeHosei_Display_Row(int t, int r) {
  const auto table = static_cast<std::size_t>(t);
  const auto side = static_cast<std::size_t>(r % 2 + 1);
  if (r < 12) return SizeHosei_Tyokkan[table][static_cast<std::size_t>(r / 2) + 1][side];
  if (r < 14) return SizeHosei_Hopper[table][side];
  if (r < 20) return SizeHosei_Box[table][static_cast<std::size_t>((r - 14) / 2) + 1][side];
  if (r < 22) return SizeHosei_KiguTan[table][side];
  return SizeHosei_Etc[table][side];
}

展開ダクトサイズ設定_F_Form::展開ダクトサイズ設定_F_Form() {
  Caption = "W寸法補正値設定";
  Move(0, 0, 10320, 9000);
  ScaleWidth = 10200;
  ScaleHeight = 8595;

  Label1[4].Caption = "ダクトサイズ寸法補正値";
  Label1[4].FontSize = 12;
  Label1[4].Move(120, 120, 4200, 315);
  Label1[9].Caption = "小数点第1位まで反映";
  Label1[9].Move(7380, 180, 2760, 255);
  Label1[5].Caption = "ボタンパンチ";
  Label1[5].Alignment = 2;
  // Six steps less the 30 between boxes: 3390, from the left edge of the first box to the right
  // edge of the sixth.
  Label1[5].Move(Duct_Column_Left(0), 540, Duct_Box_Step * 6 - 30, 255);
  Label1[6].Caption = "三井ハゼ";
  Label1[6].Alignment = 2;
  Label1[6].Move(Duct_Column_Left(6), 540, Duct_Box_Step * 6 - 30, 255);
  const char* thickness[6] = {"0.5t", "0.6t", "0.8t", "1.0t", "1.2t", "1.6t"};
  for (int16_t c = 0; c < 12; ++c) {
    L_Thick[c].Caption = thickness[c % 6];
    L_Thick[c].Alignment = 2;
    L_Thick[c].Move(Duct_Column_Left(c), 810, Duct_Box_Width, 255);
  }

  for (const Duct_Group_Label& g : Duct_Group_Labels) {
    auto& label = ControlAs<vb::Label>(g.control, g.index);
    label.Caption = g.caption;
    // The height covers all rows of the group less a gap of 30, so four rows give 1050.
    label.Move(g.column == 0 ? 60 : 1320, Duct_Row_Top(g.first), g.column == 0 ? 1200 : 840, Duct_Row_Step * g.rows - 30);
  }
  Label1[8].WordWrap = true;  // " ホッパー2枚取り" takes both label columns
  // Has to follow the loop, which gave this label the 1200 width of a plain group name.
  Label1[8].Move(60, Duct_Row_Top(12), 2100, Duct_Row_Step * 2 - 30);
  // The box group's name takes its first row; the note stands in the row under it.
  Label1[1].Height = Duct_Row_Step - 30;
  Label1[10].Caption = "※ハゴイタ含む";
  Label1[10].FontSize = 8;
  Label1[10].Move(60, Duct_Row_Top(15), 1260, 255);

  const char* plates[4] = {"天板", "地板", "左板", "右板"};
  for (int16_t i = 0; i < 4; ++i) {
    Label3[4 + i].Caption = plates[i];
    Label3[4 + i].Move(2220, Duct_Row_Top(4 + i), 540, 255);  // up to the boxes
    Label3[30 + i].Caption = plates[i];
    Label3[30 + i].Move(2220, Duct_Row_Top(8 + i), 540, 255);
  }
  // The array has gaps, so the loop visits just the labels that exist and takes the display row
  // from Index, not from a counter.
  for (vb::Label& s : L_Side) {
    s.Caption = s.Index % 2 == 0 ? "S" : "W";
    s.Move(2220, Duct_Row_Top(s.Index), 480, 255);
  }
  for (int16_t r = 0; r < 24; ++r)
    for (int16_t c = 0; c < 12; ++c)
      TB_TenkaiTB[12 * r + c].Move(Duct_Column_Left(c), Duct_Row_Top(r), Duct_Box_Width, 255);

  const double bottom = Duct_Row_Top(24) + 180;
  Label1[7].Caption = "※補正値はそのままダクトサイズに反映されます。";
  Label1[7].Move(120, bottom + 60, 5400, 450);  // two lines in English
  CB_RePair.Caption = "修　正";
  CB_RePair.Move(6600, bottom, 1440, 495);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(8220, bottom, 1440, 495);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  TB_TenkaiTB.Click = [this](int16_t i) { TB_TenkaiTB_Click(i); };
  TB_TenkaiTB.KeyPress = [this](int16_t i, int16_t& k) { TB_TenkaiTB_KeyPress(i, k); };
}

// Both directions share this loop, so a box cannot be loaded from one cell and saved to another.
// An unknown mode leaves boxes and tables alone.
void 展開ダクトサイズ設定_F_Form::展開ダクトサイズ_Set(const std::string& mode) {
  const bool load = mode == "LOAD";
  if (!load && mode != "SAVE") return;
  for (int r = 0; r < 24; ++r)
    for (int c = 0; c < 12; ++c) {
      // Box 214 is row 17, column 10: table 2, thickness 10 % 6 + 1 = 5. The tables count from 1,
      // the boxes from 0.
      double& value = SizeHosei_Display_Row(c < 6 ? 1 : 2, r)[static_cast<std::size_t>(c % 6 + 1)];
      Box_Exchange(load, TB_TenkaiTB[static_cast<int16_t>(12 * r + c)], value, Box_Tenth);
    }
  // Runs once, after the last box has reached the tables, so the store gets the complete set.
  if (!load) TenkaiSet_SizeHosei("SAVE");
}

// The first box is selected last, because its text must be in place before it can be selected
// whole.
void 展開ダクトサイズ設定_F_Form::Form_Load() {
  Lang_展開ダクトサイズ設定_F();
  展開ダクトサイズ_Set("LOAD");
  Select_All(TB_TenkaiTB[0]);
}

// Loading again after the save replaces the typed text with the value kept: 1.27 comes back as
// 1.2.
void 展開ダクトサイズ設定_F_Form::CB_RePair_Click() {
  展開ダクトサイズ_Set("SAVE");
  展開ダクトサイズ_Set("LOAD");
  Select_All(TB_TenkaiTB[0]);
}

// Typed values reach the tables only through CB_RePair_Click, so leaving drops the unsaved ones.
void 展開ダクトサイズ設定_F_Form::CB_Exit_Click() { vb::Unload(*this); }

void 展開ダクトサイズ設定_F_Form::TB_TenkaiTB_Click(int16_t Index) { Select_All(TB_TenkaiTB[Index]); }

void 展開ダクトサイズ設定_F_Form::TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii) {
  Box_Ring_KeyPress(TB_TenkaiTB, Index, KeyAscii, Duct_Last_Box);
}

namespace {

using P = Caption_Property;

// Keyed by control name and index. Labels without a row, such as Label2(6) and the thickness
// heads, keep the constructor's caption.
constexpr Caption_Row kDuctSize_English[] = {
    Title("Adjustment of Width size"),
    Cap("Label1", 9, "Configure to one decimal place"),
    Cap("Label1", 4, "Duct size adjustment"),
    Cap("Label1", 5, "BP(Button Punch Snap Lock)"),
    Cap("Label1", 6, "Mitsui seam"),
    Cap("Label1", 0, "Straigt"),
    Cap("Label2", 0, "4 plates"),
    Cap("Label2", 1, "L type"),
    Cap("Label2", 2, "U type"),
    Cap("Label3", 4, "Top"),
    Cap("Label3", 30, "Top"),
    Cap("Label3", 5, "Bottom"),
    Set("Label3", 5, P::FontSize, 9),
    Cap("Label3", 31, "Bottom"),
    Set("Label3", 31, P::FontSize, 9),
    Cap("Label3", 6, "Left"),
    Cap("Label3", 32, "Left"),
    Cap("Label3", 7, "Right"),
    Cap("Label3", 33, "Right"),
    Cap("Label2", 3, "1 plate"),
    Cap("Label1", 8, "Hopper cutting 2 plates"),
    Set("Label1", 8, P::FontSize, 9),
    Cap("Label1", 1, "Box"),
    Cap("Label2", 4, "6 surfaces"),
    Set("Label2", 4, P::FontSize, 10),
    Cap("Label1", 10, "Include Hago"),
    Cap("Label2", 5, "5 surfaces"),
    Set("Label2", 5, P::FontSize, 10),
    Cap("Label1", 2, "Instrument short pipe"),
    Set("Label1", 2, P::FontSize, 9),
    Cap("Label1", 3, "Others"),
    Cap("Label1", 7, "※The adjustment values will automatically be reflected\r      in the duct size"),
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", P::FontSize, 9),
    Cap("CB_Exit", "Return"),
};

}  // namespace

void Lang_展開ダクトサイズ設定_F() { Apply_Captions(*展開ダクトサイズ設定_F, kDuctSize_English); }

}  // namespace mrx6
