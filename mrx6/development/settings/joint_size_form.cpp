/*
 * Builds and runs the dialog that edits the joint margins of one material class at a time, in 30
 * rows of eight boxes. Box i stands for row i / 8 and column i % 8 + 1, and layout, loading,
 * storing and copying all rely on that numbering. JS_Row_Values ties a box row to its in-memory
 * row, and 展開接合部サイズ_Set moves the whole grid through it in either direction. Choosing a material
 * loads its class over whatever the boxes hold, so edits must be stored first.
 */
#include "mrx6/development/settings/joint_size_form.h"

#include <array>

#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

namespace {

constexpr int16_t JS_Rows = 30;
// The boxes are numbered 0 to 239.
constexpr int16_t JS_Last_Box = JS_Rows * 8 - 1;

// The joint-kind label of each pair of rows (Label1 index, caption), top to bottom.
struct JS_Kind_Label {
  int index;
  const char* caption;
};
// Entry r / 2 labels box rows r and r + 1, so the order must follow JS_Row_Values: entry 11,
// ﾊｾﾞ抜き, heads rows 22 and 23, which are joint kind 5.
constexpr JS_Kind_Label JS_Kind_Labels[15] = {
    {0, " 共板"},   {1, " 共板ﾌﾗﾝｼﾞ"}, {5, " ﾄﾞﾝ付共板"}, {11, " 切放"},   {17, " FG"},
    {19, " ﾄﾞﾝ付FG"}, {25, " 相FG"},   {29, " 内FG"},     {43, " 内曲げ"}, {39, " 外曲げ"},
    {45, " ﾒｯﾂ"},   {59, " ﾊｾﾞ抜き"},  {63, " 差込 S"},   {65, " 差込 W"}, {69, " ミミ付共板"}};

// The in-memory row that box row r of the dialog shows, for material class zai (1-4).
Thickness_Row& JS_Row_Values(std::size_t zai, int16_t r) {
  // Even box rows are row 1 of a kind, odd ones row 2. The result is a reference into the global
  // arrays, so writing through it changes the settings in memory.
  const auto row = static_cast<std::size_t>(r % 2 + 1);
  // Box rows 0-7 are joint kinds 1-4.
  if (r < 8) return Siro_Setu_Ary[zai][static_cast<std::size_t>(r / 2) + 1][row];
  // Box rows 8-21 are angle kinds 1-7.
  if (r < 22) return Siro_Angle_Ary[zai][static_cast<std::size_t>((r - 8) / 2) + 1][row];
  // Box rows 22-29 return to the joint-kind table for kinds 5-8. Row 25, for example, gives (25 -
  // 22) / 2 + 5 = 6 and row 2: the return margin of 差込S.
  return Siro_Setu_Ary[zai][static_cast<std::size_t>((r - 22) / 2) + 5][row];
}

// Where a box row stands: the left column holds rows 0-19 (with two section headings), the right one
// rows 20-29.
constexpr double JS_Row_H = 270, JS_Box_W = 600;
// Rows 0-7 end at 840 + 8 * 270 = 3000; row 8 starts at 3660 to leave room for the angle headings
// at 3120 and 3390.
double JS_Row_Top(int16_t r) {
  if (r < 8) return 840 + r * JS_Row_H;
  if (r < 20) return 3660 + (r - 8) * JS_Row_H;
  return 840 + (r - 20) * JS_Row_H;
}
// ﾒｯﾂ, rows 20 and 21, is kept in the angle tables but stands on the right, under thickness
// headings, because its columns go by thickness.
double JS_Section_Left(int16_t r) { return r < 20 ? 120 : 6960; }

}  // namespace

展開接合部サイズ設定_F_Form::展開接合部サイズ設定_F_Form() {
  Caption = "接合サイズ設定";
  ScaleWidth = 13785;
  ScaleHeight = 8040;
  Width = 13785 + 240;
  Height = 8040 + 570;

  Label1[44].Caption = "整数のみ反映";
  Label1[44].Move(120, 60, 3000, 240);
  Label1[44].ForeColor = vb::vbRed;

  // Section headings and column headings.
  Label1[9].Caption = "板厚別サイズ設定";
  Label1[9].Move(120, 300, 4500, 240);
  Label1[8].Caption = "アングル別サイズ設定";
  Label1[8].Move(120, 3120, 4500, 240);
  Label1[64].Caption = "その他サイズ設定";
  Label1[64].Move(6960, 300, 4500, 240);
  Label1[16].Caption = "板厚 ";
  Label1[16].Move(1120, 570, 900, 240);
  Label1[35].Caption = "ｱﾝｸﾞﾙｻｲｽﾞ　";
  Label1[35].Move(1120, 3390, 900, 240);
  Label1[50].Caption = "板厚 ";
  Label1[50].Move(7960, 570, 900, 240);
  constexpr const char* thickness[6] = {"0.5t", "0.6t", "0.8t", "1.0t", "1.2t", "1.6t"};
  constexpr const char* angle[6] = {"25", "30", "40", "50", "65", "75"};
  struct Heading_Row {
    int first;  // of Label2
    const char* const* texts;
    double left, top;
    int spare1, spare2;  // Label3
  };
  // Each left edge is the section's left plus 1920, the same offset the boxes use, so the headings
  // stand over their columns: 120 + 1920 = 2040 and 6960 + 1920 = 8880.
  const Heading_Row headings[3] = {
      {0, thickness, 2040, 570, 1, 0}, {6, angle, 2040, 3390, 15, 14}, {12, thickness, 8880, 570, 16, 17}};
  for (const Heading_Row& h : headings) {
    for (int c = 0; c < 6; ++c) {
      vb::Label& l = Label2[h.first + c];
      l.Caption = h.texts[c];
      l.Alignment = 2;
      l.Move(h.left + c * JS_Box_W, h.top, JS_Box_W, 240);
    }
    // The two spare headings stand over columns 7 and 8.
    Label3[h.spare1].Caption = "予備1";
    Label3[h.spare1].Move(h.left + 6 * JS_Box_W, h.top, JS_Box_W, 240);
    Label3[h.spare2].Caption = "予備2";
    Label3[h.spare2].Move(h.left + 7 * JS_Box_W, h.top, JS_Box_W, 240);
  }

  // Rows: the kind label on the first row of each pair, the row label on every row, eight boxes.
  int fg = 0, kaesi = 0;
  for (int16_t r = 0; r < JS_Rows; ++r) {
    const double left = JS_Section_Left(r), top = JS_Row_Top(r);
    if (r % 2 == 0) {
      // Both rows of a pair share this label, so it is placed only once, beside the upper row.
      const JS_Kind_Label& k = JS_Kind_Labels[r / 2];
      Label1[k.index].Caption = k.caption;
      Label1[k.index].Move(left, top, 1000, 240);
    }
    vb::Label* row_label;
    // Rows 21 and 22 have labels of their own and do not advance the counters. From there on fg is
    // no longer r / 2: row 24 uses L_FGSiro[11], not 12. Both counters end at 14, the number of
    // label pairs the English captions cover.
    if (r == 21) {
      row_label = &Label1[48];
      row_label->Caption = " 控えｼﾛ";
    } else if (r == 22) {
      row_label = &Label1[58];
      row_label->Caption = " 抜きｼﾛ";
    } else if (r % 2 == 0) {
      row_label = &L_FGSiro[fg++];
      row_label->Caption = " ﾌﾗﾝｼﾞｼﾛ";
    } else {
      row_label = &L_Kaesi[kaesi++];
      row_label->Caption = " 返しｼﾛ";
    }
    row_label->Move(left + 1000, top, 900, 240);
    // The last box, row 29 and c = 7, is number 239 at 6960 + 1920 + 4200 = 13080; it ends at
    // 13680, just inside the 13785 wide window.
    for (int16_t c = 0; c < 8; ++c) TB_TenkaiTB[8 * r + c].Move(left + 1920 + c * JS_Box_W, top, JS_Box_W, JS_Row_H);
  }

  // Notes under the right-hand section.
  Label1[49].Caption = "※　ﾒｯﾂ工法の控え寸法はマイナス表記してください";
  Label1[49].Move(6960, 3720, 6600, 480);
  Label1[2].Caption = "※　KD共板はドン付共板、KDFGはドン付FGに準じます";
  Label1[2].Move(6960, 4400, 6600, 240);
  Label1[4].Caption = "（ダクト分割があるときはキザミドン付できません）";
  Label1[4].Move(6960, 4640, 6600, 240);

  Frame1.Caption = "材質選択";
  Frame1.Move(6960, 5450, 3000, 1150);
  constexpr const char* zai[4] = {"亜鉛鉄板", "SUS", "塩ビ両面", "鋼板"};
  for (int16_t i = 0; i < 4; ++i) {
    OB_Zai[i].Caption = zai[i];
    // Two by two: option 3 lands at 1550, 700.
    OB_Zai[i].Move(150 + (i % 2) * 1400, 300 + (i / 2) * 400, 1300, 300);
  }
  Label1[52].Caption = "材質分類";
  Label1[52].Move(10080, 5450, 3600, 240);
  constexpr const char* classes[4] = {"亜鉛鉄板・・・亜鉛・ｶﾞﾙﾊﾞ・ｽｰﾊﾟｰﾀﾞｲﾏ", "SUS・・・・・・・SUS304・SUS430",
                                      "塩ビ両面・・・塩ビ両面・塩ビ片面", "鋼板・・・・・・鋼板・ﾎﾞﾝﾃﾞ"};
  // 52 is left out because it is the heading above these four.
  constexpr int class_labels[4] = {51, 53, 54, 55};
  for (int i = 0; i < 4; ++i) {
    Label1[class_labels[i]].Caption = classes[i];
    Label1[class_labels[i]].Move(10200, 5720 + i * 240, 3500, 240);
  }
  CB_RePair.Caption = "修　正";
  CB_RePair.Move(9600, 7200, 1900, 600);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(11700, 7200, 1900, 600);

  // The copy group lies right of the initial window; widening the window shows it.
  Copy_Group_Layout(CB_0Clear, CB_Copy, "各0.5ｔの寸法をコピー", CK_Copy, 13920, 300);
  Label1[70].Caption = "※ｱﾝｸﾞﾙ別ｻｲｽﾞ設定のﾌﾗﾝｼﾞｼﾛは除く";
  Label1[70].Move(13920, 2700, 2400, 480);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  CB_0Clear.Click = [this] { CB_0Clear_Click(); };
  CB_Copy.Click = [this] { CB_Copy_Click(); };
  OB_Zai.Click = [this](int16_t i) { OB_Zai_Click(i); };
  TB_TenkaiTB.Click = [this](int16_t i) { TB_TenkaiTB_Click(i); };
  TB_TenkaiTB.KeyPress = [this](int16_t i, int16_t& k) { TB_TenkaiTB_KeyPress(i, k); };
}

// Moves the 30 box rows to or from one material class. They cover that class completely: 8 joint
// kinds and 7 angle kinds with two rows each.
void 展開接合部サイズ設定_F_Form::展開接合部サイズ_Set(const std::string& mode, int16_t zai) {
  const bool load = mode == "LOAD";
  // The words are matched exactly, so a different spelling returns before a box or value is
  // touched.
  if (!load && mode != "SAVE") return;
  // zai is the option index 0-3, while the arrays count material classes from 1.
  const auto z = static_cast<std::size_t>(zai + 1);
  for (int16_t r = 0; r < JS_Rows; ++r) {
    Thickness_Row& values = JS_Row_Values(z, r);
    for (int16_t c = 1; c <= 8; ++c)
      Box_Exchange(load, TB_TenkaiTB[static_cast<int16_t>(8 * r + c - 1)], values[static_cast<std::size_t>(c)],
                   Box_Whole);
  }
  // The store writes the tables of all four materials from memory, not just the one shown, so the
  // other classes must already be loaded.
  if (!load) TenkaiSet_SetuSize("SAVE");
}

void 展開接合部サイズ設定_F_Form::Form_Load() {
  Lang_展開接合部サイズ設定_F();
  OB_Zai[0].Value = true;
  // Option 0 is material class 1, so the dialog opens on 亜鉛鉄板.
  展開接合部サイズ_Set("LOAD", 0);
  Select_All(TB_TenkaiTB[0]);
}

void 展開接合部サイズ設定_F_Form::CB_RePair_Click() {
  展開接合部サイズ_Set("SAVE", Zai_Select);
  // Loading again shows the values as they were kept, in place of the typed text.
  展開接合部サイズ_Set("LOAD", Zai_Select);
}

void 展開接合部サイズ設定_F_Form::CB_Exit_Click() { vb::Unload(*this); }

void 展開接合部サイズ設定_F_Form::CB_0Clear_Click() { Boxes_Clear(TB_TenkaiTB, 0, JS_Last_Box); }

void 展開接合部サイズ設定_F_Form::CB_Copy_Click() {
  // The angle section's flange margins (rows 8, 10 ... 18) are left alone: they go by angle size, not
  // by thickness.
  for (int16_t r = 0; r < JS_Rows; ++r)
    if (r < 8 || r >= 20 || r % 2 == 1) Boxes_Copy_First_Column(TB_TenkaiTB, static_cast<int16_t>(8 * r), 1, 8, CK_Copy);
}

void 展開接合部サイズ設定_F_Form::OB_Zai_Click(int16_t Index) {
  // CB_RePair_Click stores under this index, so it must change together with the boxes; otherwise
  // one material's sizes would be written to another.
  Zai_Select = Index;
  展開接合部サイズ_Set("LOAD", Index);
}

void 展開接合部サイズ設定_F_Form::TB_TenkaiTB_Click(int16_t Index) { Select_All(TB_TenkaiTB[Index]); }

void 展開接合部サイズ設定_F_Form::TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii) {
  // The last index closes the ring over all 240 boxes, not over a single row.
  Box_Ring_KeyPress(TB_TenkaiTB, Index, KeyAscii, JS_Last_Box);
}

namespace {

using P = Caption_Property;

// Each entry finds its control by name and index, so renumbering a label in the constructor means
// changing it here too.
constexpr Caption_Row kJoint_Size_English_Head[] = {
    Title("Connection size set up"),
    Cap("Label1", 44, "Only integers are reflected"),
    Cap("Frame1", "Material selection"),
    Cap("OB_Zai", 0, "Zinc"),
    Cap("OB_Zai", 1, "SUS"),
    Cap("OB_Zai", 2, "PVC 2"),
    Cap("OB_Zai", 3, "Steel"),
    Cap("Label1", 9, "Set up size according to plate thickness"),
    Cap("Label1", 16, "Thickness"),
    Cap("Label1", 50, "Thickness"),
    Cap("Label3", 1, "Spare1"),
    Cap("Label3", 15, "Spare1"),
    Cap("Label3", 16, "Spare1"),
    Cap("Label3", 0, "Spare2"),
    Cap("Label3", 14, "Spare2"),
    Cap("Label3", 17, "Spare2"),
    Cap("Label1", 0, " TFD"),
    Cap("Label1", 1, " TFD FG"),
    Cap("Label1", 5, " Don TFD"),
    Cap("Label1", 11, " Free seam"),
    Cap("Label1", 8, "Set up size according to angle"),
    Cap("Label1", 35, "Angle size"),
    Cap("Label1", 17, " FG"),
    Cap("Label1", 19, " Don FG"),
    Cap("Label1", 25, " Com FG"),
    Cap("Label1", 29, " In FG"),
    Cap("Label1", 43, " In bend"),
    Cap("Label1", 39, " Out bend"),
    Cap("Label1", 64, "Set up other sizes"),
    Cap("Label1", 45, " Metz"),
    Cap("Label1", 59, " No seam"),
    Cap("Label1", 63, " In S"),
    Cap("Label1", 65, " In W"),
    Cap("Label1", 69, " Op TFD"),
    Cap("Label1", 48, " Sub seam"),
    Set("Label1", 48, P::FontSize, 9),
    Cap("Label1", 58, " Pull seam"),
    Set("Label1", 58, P::FontSize, 9),
};

// The fourteen flange-margin and return-margin row labels come between the two parts.
constexpr Caption_Row kJoint_Size_English_Tail[] = {
    Cap("Label1", 49, "※The recorded dimensions for the Metz connection\r     method should be in negative figures."),
    Cap("Label1", 2, "KDTFD follows Don TFD,KDFG follows Don FG."),
    Set("Label1", 2, P::Top, 4880),
    Cap("Label1", 4, "(Duct division does not come in KDTFD or KDFG."),
    Set("Label1", 4, P::Top, 5120),
    Cap("Label1", 52, "Material classifications"),
    Cap("Label1", 51, "Zinc:Zinc,Galvalume,SuperDyma"),
    Cap("Label1", 53, "SUS:SUS304,SUS430"),
    Cap("Label1", 54, "PVC 2:PVC 2,PVC 1"),
    Cap("Label1", 55, "Steel:Steel,Bonding"),
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", P::FontSize, 9),
    Cap("CB_Exit", "Return"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("CB_0Clear", "All to 0"),
    Cap("CB_Copy", "Copy the 0.5t sizes"),
    Cap("CK_Copy", 6, "Sp.1"),
    Cap("CK_Copy", 7, "Sp.2"),
    Cap("Label1", 70, "※ Angle sizes: FG seam not included"),
};

// Built at compile time: pair i fills entries 2i and 2i + 1, so i = 13 fills 26 and 27, the last
// of the 28. A new margin row in the dialog needs a larger count here.
constexpr auto kJoint_Size_English_Margins = [] {
  std::array<Caption_Row, 28> rows{};
  for (int i = 0; i < 14; ++i) {
    rows[2 * static_cast<std::size_t>(i)] = Cap("L_FGSiro", i, " FG seam");
    rows[2 * static_cast<std::size_t>(i) + 1] = Cap("L_Kaesi", i, " Re seam");
  }
  return rows;
}();

}  // namespace

void Lang_展開接合部サイズ設定_F() {
  // The captions go to the default instance, not to the form object whose Load handler made the
  // call.
  vb::Form& form = *展開接合部サイズ設定_F;
  Apply_Captions(form, kJoint_Size_English_Head);
  Apply_Captions(form, kJoint_Size_English_Margins);
  Apply_Captions(form, kJoint_Size_English_Tail);
}

}  // namespace mrx6
