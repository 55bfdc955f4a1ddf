/*
 * Builds the seam-cut settings dialog and moves its fifteen size boxes to and from HazeCut_Table,
 * and its zero-seam choice to and from HazeCut_ZeroCut. HazeCut_Boxes drives both directions, so a
 * box's number is what ties it to its setting. Loading applies the captions, fills the boxes and
 * then selects the first one. The modify button saves and loads again, which makes the rounded and
 * shared sizes visible; the exit button only unloads, so edits not yet saved are dropped.
 */
#include "mrx6/development/settings/hazecut_settei_f.h"

#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

namespace {

// The load loop, the save loop and the key ring all run up to this index, so it has to change
// together with HazeCut_Boxes and the range of TB_TenkaiTB.
constexpr int16_t HazeCut_Last_Box = 14;

// Which side's size each box stands for.
struct HazeCut_Box {
  // Row of HazeCut_Table: 1 is S, 2 is W.
  std::size_t side;
  // Member within that row; box 3, for example, reaches HazeCut_Table[2].Vノッチ_ha2.
  double HazeCut_Rec::*size;
};
// The position in this array is the box index, so the rows cannot be reordered alone. Boxes 10 to
// 14 name side 1 only; of these, saving copies just 13 and 14 to side 2.
constexpr HazeCut_Box HazeCut_Boxes[15] = {
    {1, &HazeCut_Rec::Vノッチ_ha1},        {1, &HazeCut_Rec::Vノッチ_ha2},
    {2, &HazeCut_Rec::Vノッチ_ha1},        {2, &HazeCut_Rec::Vノッチ_ha2},
    {1, &HazeCut_Rec::コーナーカット_ha1}, {1, &HazeCut_Rec::コーナーカット_ha2},
    {2, &HazeCut_Rec::コーナーカット_ha1}, {2, &HazeCut_Rec::コーナーカット_ha2},
    {1, &HazeCut_Rec::勾配カット_ha1},     {2, &HazeCut_Rec::勾配カット_ha1},
    {1, &HazeCut_Rec::円弧勾配カット_ha1}, {1, &HazeCut_Rec::折線Ｖノッチ_ha1},
    {1, &HazeCut_Rec::折線Ｖノッチ_ha2},   {1, &HazeCut_Rec::Vノッチハゼ0_ha1},
    {1, &HazeCut_Rec::Vノッチハゼ0_ha2},
};

}  // namespace

展開ハゼカット設定_F_Form::展開ハゼカット設定_F_Form() {
  Caption = "ハゼカット設定";
  Move(0, 0, 9000, 6000);
  ScaleWidth = 8880;
  ScaleHeight = 5595;

  // A box with its "A" / "B" heading above it, inside its frame.
  auto box = [this](int16_t b, vb::Frame& frame, double left, double top, int16_t heading, const char* ab) {
    TB_TenkaiTB[b].Container = &frame;
    TB_TenkaiTB[b].Move(left, top, 700, 285);
    // The second row of boxes passes -1 because it shares the headings above the first row; L_AB
    // has no elements for it.
    if (heading < 0) return;
    L_AB[heading].Container = &frame;
    L_AB[heading].Caption = ab;
    L_AB[heading].Alignment = 2;
    L_AB[heading].Move(left, top - 270, 700, 255);
  };
  auto side = [this](int16_t label, vb::Frame& frame, double top, const char* text) {
    Label2[label].Container = &frame;
    Label2[label].Caption = text;
    Label2[label].Move(180, top, 600, 255);
  };

  Frame6.Caption = "Vノッチサイズ設定";
  Frame6.Move(120, 60, 4200, 1980);
  side(5, Frame6, 540, "S側");
  side(4, Frame6, 900, "W側");
  box(0, Frame6, 840, 510, 0, "A");
  box(1, Frame6, 1620, 510, 1, "B");
  box(2, Frame6, 840, 870, -1, "");
  box(3, Frame6, 1620, 870, -1, "");
  Label3[2].Container = &Frame6;
  Label3[2].Caption = "Bがハゼを超えるときは";
  Label3[2].Move(180, 1290, 3900, 255);
  Label3[0].Container = &Frame6;
  Label3[0].Caption = "ハゼの半分がBになります";
  Label3[0].Move(180, 1560, 3900, 255);

  Frame8.Caption = "コーナーカットサイズ設定";
  Frame8.Move(120, 2160, 4200, 1020);
  side(14, Frame8, 540, "S側");
  box(4, Frame8, 840, 510, 2, "A");
  box(5, Frame8, 1620, 510, 3, "B");
  // The W side always takes the S side's corner cut: its boxes and label are not shown.
  side(17, Frame8, 540, "W側");
  Label2[17].Visible = false;
  box(6, Frame8, 2400, 510, -1, "");
  box(7, Frame8, 3180, 510, -1, "");
  // The two hidden boxes still take part in loading and saving, so the loops need no gap. What is
  // read from them is overwritten by the S side's sizes before the table is written.
  TB_TenkaiTB[6].Visible = false;
  TB_TenkaiTB[7].Visible = false;

  Frame7.Caption = "勾配カットサイズ設定";
  Frame7.Move(120, 3300, 4200, 1620);
  side(8, Frame7, 540, "S側");
  side(11, Frame7, 900, "W側");
  box(8, Frame7, 840, 510, 4, "A");
  box(9, Frame7, 840, 870, -1, "");
  Label3[1].Container = &Frame7;
  Label3[1].Caption = "数値は1以上を入れてください";
  Label3[1].Move(180, 1260, 3900, 255);

  Frame1.Caption = "勾配斜めカット設定";
  Frame1.Move(120, 5040, 2400, 600);
  // The frame hides OB_Cut with it, and neither mode of 展開ハゼカット設定_Set touches those options.
  Frame1.Visible = false;
  OB_Cut[0].Caption = "あり";
  OB_Cut[0].Move(120, 240, 900, 255);
  OB_Cut[1].Caption = "なし";
  OB_Cut[1].Move(1140, 240, 900, 255);

  Frame2.Caption = "円弧設定";
  Frame2.Move(4440, 60, 4320, 1020);
  Label1[4].Container = &Frame2;
  Label1[4].Caption = "円弧勾配カットサイズ設定";
  Label1[4].WordWrap = true;
  Label1[4].Move(120, 510, 2280, 495);
  box(10, Frame2, 2520, 510, 5, "A");

  Frame9.Caption = "折線表示設定";
  Frame9.Move(4440, 1200, 4320, 1020);
  Label1[0].Container = &Frame9;
  Label1[0].Caption = "折線表示カットサイズ設定";
  Label1[0].WordWrap = true;
  Label1[0].Move(120, 510, 2280, 495);
  box(11, Frame9, 2520, 510, 6, "A");
  box(12, Frame9, 3300, 510, 7, "B");

  Frame12.Caption = "Ｖノッチサイズ（ハゼ無し）設定";
  Frame12.Move(4440, 2340, 4320, 1020);
  box(13, Frame12, 2520, 510, 8, "A");
  box(14, Frame12, 3300, 510, 9, "B");

  Frame10.Caption = "ハゼ0のときのカット設定";
  Frame10.Move(4440, 3480, 4320, 660);
  OB_HazeCut_0[0].Caption = "カットする";
  OB_HazeCut_0[0].Move(240, 270, 1620, 255);
  OB_HazeCut_0[1].Caption = "カットしない";
  OB_HazeCut_0[1].Move(2040, 270, 1620, 255);

  Label1[7].Caption = "整数のみ反映";
  Label1[7].Move(4560, 4380, 2700, 255);
  CB_RePair.Caption = "修　正";
  CB_RePair.Move(5700, 4980, 1440, 495);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(7320, 4980, 1440, 495);

  // The handlers capture this form. KeyPress hands the key on by reference, so a change made to it
  // further down reaches the caller.
  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  TB_TenkaiTB.Click = [this](int16_t i) { TB_TenkaiTB_Click(i); };
  TB_TenkaiTB.KeyPress = [this](int16_t i, int16_t& k) { TB_TenkaiTB_KeyPress(i, k); };
}

// A mode other than the two known ones changes nothing. Saving works on the tables in memory first
// and writes them out as its last step.
void 展開ハゼカット設定_F_Form::展開ハゼカット設定_Set(const std::string& mode) {
  if (mode == "LOAD") {
    for (int16_t b = 0; b <= HazeCut_Last_Box; ++b) {
      const HazeCut_Box& h = HazeCut_Boxes[b];
      TB_TenkaiTB[b].Text = Box_Text(HazeCut_Table[h.side].*h.size);
    }
    // A stored flag other than 0 or 1 shows neither choice.
    if (HazeCut_ZeroCut == 0 || HazeCut_ZeroCut == 1) {
      // The flag is itself the option's index: 0 is "カットする", 1 is "カットしない".
      OB_HazeCut_0[HazeCut_ZeroCut].Value = true;
    } else {
      OB_HazeCut_0[0].Value = false;
      OB_HazeCut_0[1].Value = false;
    }
    return;
  }
  if (mode != "SAVE") return;
  for (int16_t b = 0; b <= HazeCut_Last_Box; ++b) {
    const HazeCut_Box& h = HazeCut_Boxes[b];
    // Fractions are rounded down, not toward zero: "2.7" gives 2 and "-0.5" gives -1. Text after a
    // leading number is ignored, and text without a number gives 0.
    HazeCut_Table[h.side].*h.size = Box_Whole(TB_TenkaiTB[b].Text);
  }
  HazeCut_Rec& s = HazeCut_Table[1];
  HazeCut_Rec& w = HazeCut_Table[2];
  // This has to follow the loop, which has just filled the W side from the hidden boxes 6 and 7.
  // With 5 and 6.9 typed in boxes 4 and 5, both sides end up with 5 and 6.
  w.コーナーカット_ha1 = s.コーナーカット_ha1;
  w.コーナーカット_ha2 = s.コーナーカット_ha2;
  // A slope cut needs a size of at least 1 to be cut at all.
  if (s.勾配カット_ha1 <= 0) s.勾配カット_ha1 = 1;
  // The test runs on the rounded value, so "0.9" first becomes 0 and then 1, and an empty box also
  // ends as 1.
  if (w.勾配カット_ha1 <= 0) w.勾配カット_ha1 = 1;
  w.Vノッチハゼ0_ha1 = s.Vノッチハゼ0_ha1;
  w.Vノッチハゼ0_ha2 = s.Vノッチハゼ0_ha2;
  // With neither option chosen the flag keeps its value, so a stored 2 survives a save.
  if (OB_HazeCut_0[0].Value)
    HazeCut_ZeroCut = 0;
  else if (OB_HazeCut_0[1].Value)
    HazeCut_ZeroCut = 1;
  // Written last, so that the stored rows include the shared and minimum sizes.
  TenkaiSet_HazeCut("SAVE");
}

void 展開ハゼカット設定_F_Form::Form_Load() {
  Lang_展開ハゼカット設定_F();
  展開ハゼカット設定_Set("LOAD");
  Select_All(TB_TenkaiTB[0]);
}

void 展開ハゼカット設定_F_Form::CB_RePair_Click() {
  展開ハゼカット設定_Set("SAVE");
  // Loading again replaces the typed text with what was kept: "2.7" turns into "2".
  展開ハゼカット設定_Set("LOAD");
  Select_All(TB_TenkaiTB[0]);
}

void 展開ハゼカット設定_F_Form::CB_Exit_Click() { vb::Unload(*this); }

void 展開ハゼカット設定_F_Form::TB_TenkaiTB_Click(int16_t Index) { Select_All(TB_TenkaiTB[Index]); }

void 展開ハゼカット設定_F_Form::TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii) {
  // The list names the hidden boxes to pass over: Enter in box 5 leads to box 8, and '*' in box 8
  // leads back to 5.
  Box_Ring_KeyPress(TB_TenkaiTB, Index, KeyAscii, HazeCut_Last_Box, {6, 7});
}

namespace {

// Rows name their control by string and, in a control array, by index, so a renamed or renumbered
// control needs its row changed here too.
constexpr Caption_Row kHazeCut_English[] = {
    Title("Cutting Seam"),
    Cap("Label1", 7, "Only integers are reflected"),
    Cap("Frame6", "Set up V notch size"),
    Cap("Label2", 5, "S"),
    Cap("Label2", 8, "S"),
    Cap("Label2", 14, "S"),
    Cap("Label2", 4, "W"),
    Cap("Label2", 11, "W"),
    Cap("Label2", 17, "W"),
    Cap("Label3", 2, "If B exceeds the seam,"),
    Cap("Label3", 0, " B will be half the seam"),
    Cap("Frame7", "Set up gradient cuttimg size"),
    Cap("Frame1", "Gradient slanted cutting"),
    Cap("OB_Cut", 0, "Yes"),
    Cap("OB_Cut", 1, "No"),
    Cap("Frame9", "Set up broken line display"),
    Cap("Label1", 0, "Set up broken line\r  display cutting size"),
    Cap("Frame8", "Set up corner cutting size"),
    Cap("Frame2", "Set up arc"),
    Cap("Label1", 4, "Set up arc gradient\r  cutting size"),
    Cap("Frame12", "Set up V notch size (no seam)"),
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", Caption_Property::FontSize, 9),
    Cap("CB_Exit", "Return"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("Frame10", "Cut at seam 0"),
    Cap("OB_HazeCut_0", 0, "Cut"),
    Cap("OB_HazeCut_0", 1, "No cut"),
    Cap("Label3", 1, "Enter 1 or more"),
};

}  // namespace

// Acts on the default instance, not on the form whose Load called it; the two are the same as long
// as the dialog is opened through that instance.
void Lang_展開ハゼカット設定_F() { Apply_Captions(*展開ハゼカット設定_F, kHazeCut_English); }

}  // namespace mrx6
