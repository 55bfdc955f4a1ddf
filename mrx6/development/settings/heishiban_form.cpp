#include "mrx6/development/settings/heishiban_form.h"

#include <cmath>

#include "mrx6/common/development_state.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/shell/spec_editor_support.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

constexpr const char* Heisi_Labels[6] = {"共板立上シロ", "共板返しシロ", "A", "B", "ﾎﾞﾙﾄ穴φ", "FGふかしシロ"};
constexpr const char* Mata_Labels[8] = {"ダクト1", "ダクト2", "0.5t", "0.6t", "0.8t", "1.0t", "1.2t", "1.6t"};

}  // namespace

展開形状別詳細設定_F_Form::展開形状別詳細設定_F_Form() {
  Caption = "閉止板・抱合せ設定 ";
  Move(0, 0, 9600, 6960);  // the buttons 250 twips above the foot of the inner area
  Frame1.Caption = "閉止板設定";
  Frame1.Move(120, 120, 4500, 5400);
  Frame3.Caption = "共板設定";
  Frame3.Move(120, 240, 4260, 1200);
  Frame4.Caption = "フランジ設定";
  Frame4.Move(120, 3600, 4260, 720);
  Frame5.Caption = "共板コーナーカット設定";
  Frame5.Move(120, 4400, 4260, 840);
  Frame2.Caption = "2又・3又設定";
  Frame2.Move(4740, 120, 4740, 5400);
  L_Size[0].Caption = "ﾎﾞﾙﾄ穴設定";
  L_Size[0].Container = &Frame1;
  L_Size[0].Move(120, 1560, 1500, 300);
  for (int i = 0; i < 6; ++i) {
    vb::Control* in = i < 2 ? static_cast<vb::Control*>(&Frame3) : i == 5 ? &Frame4 : &Frame1;
    const double top = i < 2 ? 300 + i * 420 : i == 5 ? 300 : 1920 + (i - 2) * 420;
    TB_Heisi[i].Container = in;
    TB_Heisi[i].Move(2400, top, 1000, 330);
  }
  const int heisi_label[6] = {4, 5, 1, 2, 3, 8};
  for (int i = 0; i < 6; ++i) {
    vb::Label& l = L_Size[heisi_label[i]];
    l.Caption = Heisi_Labels[i];
    l.Container = TB_Heisi[i].Container.get();
    l.Move(240, TB_Heisi[i].Top, 2000, 300);
  }
  CK_AutoFLag.Caption = "展開時ﾎﾞﾙﾄ穴開口つき";
  CK_AutoFLag.Move(240, 3200, 3540, 300);
  OB_Heisi_Kind[0].Caption = "A";
  OB_Heisi_Kind[0].Move(360, 360, 800, 300);
  OB_Heisi_Kind[1].Caption = "B";
  OB_Heisi_Kind[1].Move(1560, 360, 800, 300);
  L_Size[6].Caption = "抱合せ重ねシロ";
  L_Size[9].Caption = "ダクト1";
  L_Size[10].Caption = "ダクト2";
  L_Size[13].Caption = "三又のとき　ダクト1 = ①・③　ダクト2 = ②";
  L_Size[7].Caption = "控え寸法";
  L_Size[11].Caption = "入力された寸法がﾀﾞｸﾄWｻｲｽﾞからﾏｲﾅｽされます。";
  L_Size[12].Caption = "控え寸法はﾀﾞｸﾄ1本ずつにﾏｲﾅｽされます。";
  // The overlap allowance: duct 1 and duct 2 each on its own row under the heading, the three-way note
  // under them; the set-backs: a row of boxes under their thickness headings, the notes under it.
  const struct {
    int label;
    double left, top;
  } mata_labels[] = {{6, 120, 300}, {9, 360, 720}, {10, 360, 1140}, {13, 120, 1620},
                     {7, 120, 2220}, {11, 120, 3420}, {12, 120, 3840}};
  for (const auto& m : mata_labels) {
    L_Size[m.label].Container = &Frame2;
    L_Size[m.label].Move(m.left, m.top, 4740 - 120 - m.left, 300);
  }
  // The two notes at the foot take two lines each in English.
  L_Size[11].Height = 420;
  L_Size[12].Height = 420;
  L_Size[9].Width = 1000;
  L_Size[10].Width = 1000;
  for (int i = 0; i < 8; ++i) {
    if (i < 2) {
      TB_23Mata[i].Move(1440, 690 + i * 420, 900, 330);
    } else {
      TB_23Mata[i].Move(120 + (i - 2) * 740, 2880, 700, 330);
      L_Thick[i - 2].Caption = Mata_Labels[i];
      L_Thick[i - 2].Alignment = 2;
      L_Thick[i - 2].Move(120 + (i - 2) * 740, 2580, 700, 255);
    }
    TB_23Mata[i].ToolTipText = Mata_Labels[i];
  }
  Label1[7].Caption = "整数のみ反映";
  Label1[7].ForeColor = vb::vbRed;
  Label1[7].Move(120, 5700, 2700, 300);
  CB_RePair.Caption = "修　正";
  CB_RePair.Move(6000, 5700, 1500, 500);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(7800, 5700, 1500, 500);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  TB_Heisi.Click = [this](int16_t i) { Select_All(TB_Heisi[i]); };
  TB_23Mata.Click = [this](int16_t i) { Select_All(TB_23Mata[i]); };
  TB_Heisi.KeyPress = [this](int16_t i, int16_t& k) { TB_Heisi_KeyPress(i, k); };
  TB_23Mata.KeyPress = [this](int16_t i, int16_t& k) { TB_23Mata_KeyPress(i, k); };
}

void 展開形状別詳細設定_F_Form::展開詳細設定_Set(const std::string& mode) {
  Heishiban_Rec& h = Heishiban_Set;
  Mata23_Rec& m = Mata23_Set;
  double* const heisi[6] = {&h.共板立上シロ, &h.共板返しシロ, &h.穴距離X, &h.穴距離Y, &h.穴φ, &h.フランジふかしシロ};
  double* const mata[8] = {&m.抱き合せ部_S, &m.抱き合せ部_W, &m.控え寸法05, &m.控え寸法06,
                           &m.控え寸法08, &m.控え寸法10, &m.控え寸法12, &m.控え寸法16};
  if (mode == "LOAD") {
    for (int i = 0; i < 6; ++i) TB_Heisi[i].Text = Box_Text(*heisi[i]);
    for (int i = 0; i < 8; ++i) TB_23Mata[i].Text = Box_Text(*mata[i]);
    // A flag that is off leaves the check box as it stands.
    if (h.自動発生フラグ != 0) CK_AutoFLag.Value = vb::vbChecked;
    // A pattern other than A and B has no option: none is chosen and a save keeps the value.
    const double kind = std::nearbyint(Tomo_Heishiban_Kind);  // halves to even
    if (kind == 0 || kind == 1) {
      OB_Heisi_Kind[static_cast<int>(kind)].Value = true;
    } else {
      for (int i = 0; i < 2; ++i) OB_Heisi_Kind[i].Value = false;
    }
  } else if (mode == "SAVE") {
    for (int i = 0; i < 6; ++i) *heisi[i] = Box_Whole(TB_Heisi[i].Text.get());
    for (int i = 0; i < 8; ++i) *mata[i] = Box_Whole(TB_23Mata[i].Text.get());
    h.自動発生フラグ = CK_AutoFLag.Value != vb::vbUnchecked ? -1 : 0;
    if (OB_Heisi_Kind[0].Value) Tomo_Heishiban_Kind = 0;
    if (OB_Heisi_Kind[1].Value) Tomo_Heishiban_Kind = 1;
    TenkaiSet_Heishiban("SAVE");
    TenkaiSet_Mata23("SAVE");
  }
}

void 展開形状別詳細設定_F_Form::TB_Kind_Move(const std::string& kind, int16_t index) {
  if (kind == "閉止板")
    Focus_Select_All(TB_Heisi[index]);
  else if (kind == "2股・3股")
    Focus_Select_All(TB_23Mata[index]);
}

void 展開形状別詳細設定_F_Form::Form_Load() {
  Lang_展開形状別詳細設定_F();
  展開詳細設定_Set("LOAD");
  Select_All(TB_Heisi[0]);
}

void 展開形状別詳細設定_F_Form::CB_RePair_Click() {
  展開詳細設定_Set("SAVE");
  展開詳細設定_Set("LOAD");
  Select_All(TB_Heisi[0]);
}

void 展開形状別詳細設定_F_Form::CB_Exit_Click() { vb::Unload(*this); }

// One ring through TB_Heisi 0-5 and TB_23Mata 0-7. The "*" only moves back: typed into the box it was
// pressed in, it would stand before the size there, which then reads as 0 and is stored so.
void 展開形状別詳細設定_F_Form::TB_Heisi_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii == vb::vbKeyReturn)
    Index < 5 ? TB_Kind_Move("閉止板", static_cast<int16_t>(Index + 1)) : TB_Kind_Move("2股・3股", 0);
  else if (KeyAscii == '*') {
    KeyAscii = 0;
    Index > 0 ? TB_Kind_Move("閉止板", static_cast<int16_t>(Index - 1)) : TB_Kind_Move("2股・3股", 7);
  }
}

void 展開形状別詳細設定_F_Form::TB_23Mata_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii == vb::vbKeyReturn)
    Index < 7 ? TB_Kind_Move("2股・3股", static_cast<int16_t>(Index + 1)) : TB_Kind_Move("閉止板", 0);
  else if (KeyAscii == '*') {
    KeyAscii = 0;
    Index > 0 ? TB_Kind_Move("2股・3股", static_cast<int16_t>(Index - 1)) : TB_Kind_Move("閉止板", 5);
  }
}

namespace {

using P = Caption_Property;

constexpr Caption_Row kHeishiban_English[] = {
    Title("Closure plate branch"),
    Cap("Label1", 7, "Only integers are reflected"),
    Cap("Frame1", "Closure plate set up"),
    Cap("Frame3", "TFD set up"),
    Cap("L_Size", 4, "TFD Up seam"),
    Cap("L_Size", 5, "TFD Re seam"),
    Cap("L_Size", 0, "Bolt hole set up"),
    Cap("L_Size", 3, "Bolt hole diameter"),
    Cap("CK_AutoFLag", "With bolt hole opening during expansion"),
    Set("CK_AutoFLag", P::FontSize, 8),
    Cap("Frame4", "Flange set up"),
    Cap("L_Size", 8, "FG overlap"),
    Cap("Frame5", "TFD corner cutting set up"),
    Cap("Frame2", "Forked and Three pronged set up"),
    Cap("L_Size", 6, "Branch seam"),
    Cap("L_Size", 9, "Duct 1"),
    Cap("L_Size", 10, "Duct 2"),
    Cap("L_Size", 13, "At the time of Three　Duct 1 = ①・③　Duct 2 = ②"),
    Cap("L_Size", 7, "Recorded dimensions"),
    Cap("L_Size", 11, "Entered dimensions are subtracted\r          from the duct width."),
    Cap("L_Size", 12, "Recorded dimensions are subtracted\r          from each duct."),
    // (The English list raises this note to Top 2760 of its own layout; here that is the row of the
    // set-back boxes, so the note keeps its place under the other.)
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", P::FontSize, 9),
    Cap("CB_Exit", "Return"),
};

}  // namespace

void Lang_展開形状別詳細設定_F() { Apply_Captions(*展開形状別詳細設定_F, kHeishiban_English); }

}  // namespace mrx6
