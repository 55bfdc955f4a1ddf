/*
 * Builds the seam-margin dialog, a grid of 18 rows by six thicknesses that shows one material of
 * HazeSiro_Table at a time. Choosing a material records it in Zai_Select and reloads the grid, and
 * the modify button saves to that recorded material and loads again. Clearing and copying change
 * only the boxes until they are saved. The constructor and 展開ハゼシロ_Set number the boxes in the same
 * order, class, then side, then thickness, and have to stay in step.
 */
#include "mrx6/development/settings/hazesiro_settei_f.h"

#include <algorithm>

#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

namespace {

// Nine classes by two sides by six thicknesses make 108 boxes, 0 to 107.
constexpr int16_t HazeSiro_Last_Box = 107;
// Columns are 660 apart for boxes 600 wide, and rows 300 apart for boxes 285 high. Box 107, in row
// 17 and column 5, therefore lies at left 6000 and top 6360.
constexpr double HazeSiro_Box_Left = 2700, HazeSiro_Box_Top = 1260, HazeSiro_Box_Width = 600, HazeSiro_Box_Step = 660, HazeSiro_Row_Step = 300;

// Each seam class: its name label (classes 1-2 and 3-4 share one over their four rows) and, per row, the
// element of Label3 that tells straight from bent ducts (shown for the two seam kinds that tell them).
struct HazeSiro_Row_Labels {
  int16_t name;      // element of Label1, -1: the class above names these rows too
  int16_t kind[2];   // elements of Label3 for the S and W rows
  bool kind_shown;
};
// Indexed by seam class less one. The label numbers do not follow the order of the rows, which is
// why they are listed here and not computed.
constexpr HazeSiro_Row_Labels HazeSiro_Class_Labels[9] = {
    {0, {0, 2}, true},     // ボタンパンチ, straight
    {-1, {1, 3}, true},    // ボタンパンチ, bent
    {1, {11, 13}, true},   // 三井ハゼ, straight
    {-1, {10, 12}, true},  // 三井ハゼ, bent
    {2, {14, 15}, false},  // spot welding (lap)
    {5, {16, 17}, false},  // welding
    {3, {18, 19}, false},  // inner seam
    {4, {20, 21}, false},  // ドテハゼ
    {6, {22, 23}, false},  // spare
};
// Indexed by the element of Label1, not by class: the sixth class uses element 5 and the seventh
// element 3.
constexpr const char* HazeSiro_Class_Names[7] = {"ボタンパンチ", "三井ハゼ", "スポット溶接 　（重ね合せ）", "内部甲ハゼ",
                                        "ドテハゼ",     "溶接",     "予備"};
// The last two serve only the hidden check boxes; the column headings use the first six.
constexpr const char* HazeSiro_Thickness_Captions[8] = {"0.5t", "0.6t", "0.8t", "1.0t", "1.2t", "1.6t", "予備1", "予備2"};

}  // namespace

展開ハゼシロ設定_F_Form::展開ハゼシロ設定_F_Form() {
  Caption = "ハゼシロサイズ設定";
  Move(0, 0, 10800, 8400);
  ScaleWidth = 10680;
  ScaleHeight = 7995;

  Frame1.Caption = "材質選択";
  Frame1.Move(120, 60, 5700, 600);
  const char* materials[4] = {"亜鉛鉄板", "SUS", "塩ビ両面", "鋼板"};
  // The order of the options is the order of the materials in HazeSiro_Table, whose index is one
  // higher.
  for (int16_t i = 0; i < 4; ++i) {
    OB_Zai[i].Caption = materials[i];
    OB_Zai[i].Move(240 + 1380 * i, 240, 1260, 255);
  }
  Label1[7].Caption = "小数点第1位まで反映";
  Label1[7].Move(6000, 300, 2760, 255);

  for (int16_t k = 0; k < 6; ++k) {
    Label2[k].Caption = HazeSiro_Thickness_Captions[k];
    Label2[k].Alignment = 2;
    Label2[k].Move(HazeSiro_Box_Left + HazeSiro_Box_Step * k, HazeSiro_Box_Top - 300, HazeSiro_Box_Width, 255);
  }
  for (int16_t n = 0; n < 9; ++n) {
    const HazeSiro_Row_Labels& c = HazeSiro_Class_Labels[n];
    const double top = HazeSiro_Box_Top + HazeSiro_Row_Step * 2 * n;
    if (c.name >= 0) {
      // The classes that show straight or bent are also the ones sharing a name in pairs, so their
      // label spans four rows and is 1155 high; the others span two and are 555 high.
      const int rows = c.kind_shown ? 4 : 2;
      Label1[c.name].Caption = HazeSiro_Class_Names[c.name];
      Label1[c.name].WordWrap = true;
      Label1[c.name].Move(120, top, 1560, HazeSiro_Row_Step * rows - 45);
    }
    for (int16_t side = 0; side < 2; ++side) {
      // Rows count from 0, S before W: n = 7 on the W side is row 15, whose boxes are 90 to 95.
      const int16_t row = static_cast<int16_t>(n * 2 + side);
      vb::Label& kind = Label3[c.kind[side]];
      kind.Caption = n == 1 || n == 3 ? "曲管" : "直管";
      // The other classes get a caption as well, but it stays hidden.
      kind.Visible = c.kind_shown;
      kind.Move(1740, top + HazeSiro_Row_Step * side, 480, 255);
      L_Side[row].Caption = side == 0 ? "S" : "W";
      L_Side[row].Move(2280, top + HazeSiro_Row_Step * side, 360, 255);
      for (int16_t k = 0; k < 6; ++k)
        TB_TenkaiTB[row * 6 + k].Move(HazeSiro_Box_Left + HazeSiro_Box_Step * k, top + HazeSiro_Row_Step * side, HazeSiro_Box_Width, 285);
    }
  }

  // Just below the last row: 1260 + 18 * 300 + 120 = 6780.
  const double bottom = HazeSiro_Box_Top + HazeSiro_Row_Step * 18 + 120;
  for (int16_t k = 0; k < 8; ++k) {
    CK_Copy[k].Caption = HazeSiro_Thickness_Captions[k];
    CK_Copy[k].Visible = k < 6;  // the dialog has no spare columns
    CK_Copy[k].FontSize = 8;
    // The two hidden boxes have no column of their own and are placed on the last one.
    CK_Copy[k].Move(HazeSiro_Box_Left + HazeSiro_Box_Step * std::min<int16_t>(k, 5), bottom, HazeSiro_Box_Step - 5, 255);
  }
  CB_Copy.Caption = "各0.5ｔの寸法をコピー";
  CB_Copy.Move(120, bottom - 60, 2460, 375);
  CB_0Clear.Caption = "全て0クリア";
  CB_0Clear.Move(120, bottom + 420, 2460, 375);

  // Left edge of the notes, clear of the grid, which ends at 2700 + 5 * 660 + 600 = 6600.
  const double notes = 6840;
  Label1[52].Caption = "材質分類";
  Label1[52].Move(notes, 960, 3000, 255);
  // The order here sets the order on screen, one line every 300; element 52 is the heading above
  // them.
  const struct {
    int16_t index;
    const char* text;
  } material_notes[] = {{51, "亜鉛鉄板・・・亜鉛・ｶﾞﾙﾊﾞ・ｽｰﾊﾟｰﾀﾞｲﾏ・SS"},
                        {53, "SUS・・・・・・・SUS304・SUS430"},
                        {54, "塩ビ両面・・・塩ビ両面・塩ビ片面"},
                        {55, "鋼板・・・・・・鋼板・ﾎﾞﾝﾃﾞ"}};
  double y = 1260;
  for (const auto& m : material_notes) {
    Label1[m.index].Caption = m.text;
    Label1[m.index].Move(notes + 120, y, 3660, 255);
    y += 300;
  }
  Label6.Caption = "曲管・・・エルボ・Ｓ管・ハリマキ・Ｔ管・クロス管・角度エルボ";
  Label6.WordWrap = true;
  Label6.Move(notes, 2760, 3700, 495);
  Label7.Caption = "消音エルボ(R)・ホッパーＲ";
  Label7.Move(notes + 600, 3300, 2600, 255);
  Label5.Caption = "直管・・・曲管のダクト形状以外";
  Label5.Move(notes, 3660, 3700, 255);
  Label8.Caption = "※　Ｓ管・ハリマキの両角は直管になります";
  Label8.WordWrap = true;
  Label8.Move(notes, 4020, 3700, 495);
  Label4.Caption = "※修正は材質毎に行って下さい。";
  Label4.Move(notes, 4680, 3700, 255);

  CB_RePair.Caption = "修　正";
  CB_RePair.Move(notes, bottom - 60, 1440, 495);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(notes + 1620, bottom - 60, 1440, 495);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  CB_0Clear.Click = [this] { CB_0Clear_Click(); };
  CB_Copy.Click = [this] { CB_Copy_Click(); };
  OB_Zai.Click = [this](int16_t i) { OB_Zai_Click(i); };
  TB_TenkaiTB.Click = [this](int16_t i) { TB_TenkaiTB_Click(i); };
  TB_TenkaiTB.KeyPress = [this](int16_t i, int16_t& k) { TB_TenkaiTB_KeyPress(i, k); };
}

void 展開ハゼシロ設定_F_Form::展開ハゼシロ_Set(const std::string& mode, int16_t zai_option) {
  const bool load = mode == "LOAD";
  if (!load && mode != "SAVE") return;
  // Options count from 0 and the table from 1, so option 3 (鋼板) is HazeSiro_Table[4]. The caller
  // has to pass 0 to 3.
  auto& material = HazeSiro_Table[static_cast<std::size_t>(zai_option) + 1];
  int16_t box = 0;
  // One loop serves both directions, so loading and saving cannot disagree on which box holds
  // which margin. Class 8, side 2, thickness 6 is box 95. Saving rounds down to a tenth: 3.27
  // becomes 3.2 and -1.21 becomes -1.3.
  for (std::size_t n = 1; n <= 9; ++n)
    for (std::size_t side = 1; side <= 2; ++side)
      for (std::size_t k = 1; k <= 6; ++k, ++box) Box_Exchange(load, TB_TenkaiTB[box], material[n][side][k], Box_Tenth);
  // Written once, after all the boxes have been taken over.
  if (!load) TenkaiSet_HazeSiro("SAVE");
}

void 展開ハゼシロ設定_F_Form::Form_Load() {
  Lang_展開ハゼシロ設定_F();
  // Every load starts with the first material, whichever was chosen before the dialog was closed.
  OB_Zai[0].Value = true;
  展開ハゼシロ_Set("LOAD", 0);
  Select_All(TB_TenkaiTB[0]);
}

void 展開ハゼシロ設定_F_Form::CB_RePair_Click() {
  // Saves to the material recorded by OB_Zai_Click, the one whose margins the boxes were loaded
  // from.
  展開ハゼシロ_Set("SAVE", Zai_Select);
  展開ハゼシロ_Set("LOAD", Zai_Select);
  Select_All(TB_TenkaiTB[0]);
}

void 展開ハゼシロ設定_F_Form::CB_Exit_Click() { vb::Unload(*this); }

// Only the boxes change; leaving without the modify button keeps the stored margins.
void 展開ハゼシロ設定_F_Form::CB_0Clear_Click() { Boxes_Clear(TB_TenkaiTB, 0, HazeSiro_Last_Box); }

// Goes through 18 rows of six boxes from box 0, copying each row's 0.5t value to the columns
// ticked in CK_Copy.
void 展開ハゼシロ設定_F_Form::CB_Copy_Click() { Boxes_Copy_First_Column(TB_TenkaiTB, 0, 18, 6, CK_Copy); }

void 展開ハゼシロ設定_F_Form::OB_Zai_Click(int16_t Index) {
  // Recorded so that a later save goes to this material; the load that follows overwrites whatever
  // was typed for the previous one.
  Zai_Select = Index;
  展開ハゼシロ_Set("LOAD", Index);
}

void 展開ハゼシロ設定_F_Form::TB_TenkaiTB_Click(int16_t Index) { Select_All(TB_TenkaiTB[Index]); }

void 展開ハゼシロ設定_F_Form::TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii) {
  // No box is hidden here, so the ring gets no list of boxes to pass over.
  Box_Ring_KeyPress(TB_TenkaiTB, Index, KeyAscii, HazeSiro_Last_Box);
}

namespace {

// The column headings and check boxes have no rows here, so captions such as "0.5t" stay the same
// in English.
constexpr Caption_Row kHazeSiro_English[] = {
    Title("Seam overlap size set up"),
    Cap("Label1", 7, "Configure to one decimal place"),
    Cap("Frame1", "Material selection"),
    Cap("OB_Zai", 0, "Zinc"),
    Cap("OB_Zai", 1, "SUS"),
    Cap("OB_Zai", 2, "PVC 2"),
    Cap("OB_Zai", 3, "Steel"),
    Cap("Label1", 0, "BP"),
    Cap("Label1", 1, "Pittsburgh"),
    Cap("Label1", 2, "Spot welding\r    (overlay)"),
    Cap("Label1", 5, "Welding"),
    Cap("Label1", 3, "Internal seam"),
    Cap("Label1", 4, "Direct seam"),
    Cap("Label1", 6, "Spares"),
    Cap("Label3", 0, "St"),
    Cap("Label3", 2, "St"),
    Cap("Label3", 11, "St"),
    Cap("Label3", 13, "St"),
    Cap("Label3", 14, "St"),
    Cap("Label3", 15, "St"),
    Cap("Label3", 16, "St"),
    Cap("Label3", 17, "St"),
    Cap("Label3", 18, "St"),
    Cap("Label3", 19, "St"),
    Cap("Label3", 20, "St"),
    Cap("Label3", 21, "St"),
    Cap("Label3", 22, "St"),
    Cap("Label3", 23, "St"),
    Cap("Label3", 1, "Cu"),
    Cap("Label3", 3, "Cu"),
    Cap("Label3", 10, "Cu"),
    Cap("Label3", 12, "Cu"),
    Cap("Label5", "St:other than curved duct shapes"),
    Cap("Label6", "Cu:Elbow,S,Harimaki,T,Cross,Angle elbow"),
    Cap("Label7", "Silent elbow(R),Hopper R"),
    Cap("Label8", "※Both corners of an S and a Harimaki will be      straibht pipes"),
    Cap("Label1", 52, "Material classifications"),
    Cap("Label1", 51, "Zinc:Zinc,Galvalume,SuperDyma,SS"),
    Cap("Label1", 53, "SUS:SUS304.SUS430"),
    Cap("Label1", 54, "PVC 2:PVC 2,PVC 1"),
    Cap("Label1", 55, "Steel:Steel,Bonding"),
    Cap("Label4", "※Perform modifications for each material"),
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", Caption_Property::FontSize, 9),
    Cap("CB_Exit", "Return"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("CB_0Clear", "All to 0"),
    Cap("CB_Copy", "Copy the 0.5t sizes"),
};

}  // namespace

// Works on the default instance, which has to be the form being loaded.
void Lang_展開ハゼシロ設定_F() { Apply_Captions(*展開ハゼシロ設定_F, kHazeSiro_English); }

}  // namespace mrx6
