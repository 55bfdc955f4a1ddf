/*
 * Moves the CAD-link settings between the shared CADLink_Settings and the window's controls, and
 * tests whether a straight duct has one of the standard lengths. Loading the form applies the
 * captions and fills the controls; after that a click changes only the matching Sel_ field, and
 * typed text stays in its box. The 修正 button copies both back into CADLink_Settings, has them
 * stored and then asks for the list to be rebuilt. The length test reads CADLink_Settings
 * directly, so edits still pending in the window do not affect it.
 */
#include "mrx6/cadlink/cadlink_inf_f.h"

#include <array>

#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

namespace {

// Highest index of TB_Teisyaku, whose boxes run from 0 to 7; it must change together with that
// range.
constexpr int16_t Teisyaku_Last_Box = 7;

// The button of a group whose index is the stored value is chosen; a value naming no button leaves none.
void Choose(vb::ControlArray<vb::OptionButton>& group, int16_t value, int16_t& kept) {
  // Cleared first, so that a value without a button does not leave the previous choice showing.
  for (int16_t i : group.Indexes()) group[i].Value = false;
  // Kept even when no button matches: a stored 9 shows no choice, and a save without a click
  // writes 9 back.
  kept = value;
  if (group.Exists(value)) group[value].Value = true;
}

// Two option buttons in a frame of their own, top to bottom as the frame lists them.
void Group_Layout(vb::Frame& frame, const char* caption, double top, vb::OptionButton& first, const char* first_text,
                  vb::OptionButton& second, const char* second_text, double left = 3840) {
  frame.Caption = caption;
  frame.Move(left, top, 3600, 960);
  first.Caption = first_text;
  first.Move(240, 300, 3120, 270);
  second.Caption = second_text;
  second.Move(240, 600, 3120, 270);
}

// Rows find a control by the name string given in its declaration, plus the index for an array, so
// a renamed control needs its row changed too. The OB_CADEWA buttons have no row, so PL2 and PL3
// read the same in English.
constexpr Caption_Row kCADLinkInf_F_English[] = {
    Title("CADLink settings"),
    Cap("Frame_Heisi", "Blanking plate"),
    Cap("OB_Heisi_Kind", 2, "Square-square blanking plate"),
    Cap("OB_Heisi_Kind", 1, "Normal"),
    Cap("Frame_Tomo", "Common-plate joint"),
    Cap("OB_Tomo_Mimi", 1, "No lug"),
    Cap("OB_Tomo_Mimi", 2, "With lug"),
    Cap("Frame_Teisyaku", "Standard length"),
    Cap("OB_Teisyaku", 2, "Convert"),
    Cap("OB_Teisyaku", 1, "Do not convert"),
    Cap("Label1", 0, "Common plate"),
    Cap("Label1", 1, "FG"),
    Cap("Label1", 2, "Only these sizes become 定尺"),
    Cap("Label1", 3, "Both ends common plate or FG"),
    Cap("Label1", 4, "Enter 0 where not needed"),
    Cap("Frame_Bunkatu", "Elbow division"),
    Cap("OB_Bunkatu", 1, "Divide"),
    Cap("OB_Bunkatu", 0, "Do not divide"),
    Cap("Frame_Kaikou", "Opening data"),
    Cap("OB_Kaikou", 0, "With openings"),
    Cap("OB_Kaikou", 1, "Without openings"),
    Cap("Frame_CADEWA", "CADEWA version"),
    Cap("Frame_PowerSP", "POWER-SP transfer file"),
    Cap("OB_PowerSP", 0, "Normal"),
    Cap("OB_PowerSP", 1, "Select"),
    Cap("Frame_Rebro", "Rebro link setting"),
    Cap("Label2", "Enter 0 or more"),
    Cap("CB_RePair", "Modification"),
    Cap("CB_Exit", "Return"),
};

}  // namespace

CADLinkInf_F_Form::CADLinkInf_F_Form() {
  Caption = "CADLink設定";
  Move(0, 0, 7800, 6900);

  // The buttons are passed in display order, not index order: here index 2 stands above index 1.
  Group_Layout(Frame_Heisi, "閉止版選択", 60, OB_Heisi_Kind[2], "角角閉止板", OB_Heisi_Kind[1], "通常", 120);
  Group_Layout(Frame_Tomo, "共板工法選択", 1080, OB_Tomo_Mimi[1], "ミミなし", OB_Tomo_Mimi[2], "ミミ付", 120);
  Frame_Teisyaku.Caption = "定尺サイズ選択";
  Frame_Teisyaku.Move(120, 2100, 3600, 3540);
  OB_Teisyaku[2].Caption = "変換する";
  OB_Teisyaku[2].Move(240, 300, 1560, 270);
  OB_Teisyaku[1].Caption = "変換しない";
  OB_Teisyaku[1].Move(1800, 300, 1560, 270);
  // A borderless inner frame holds the headings, boxes and notes, so one Visible switch hides them
  // all while the two option buttons stay in view.
  F_Teisyaku.Caption = "";
  F_Teisyaku.BorderStyle = 0;
  F_Teisyaku.Move(120, 600, 3360, 2820);
  Label1[0].Caption = "共板";
  Label1[0].Alignment = 2;
  Label1[0].Move(240, 0, 1320, 255);
  Label1[1].Caption = "FG";
  Label1[1].Alignment = 2;
  Label1[1].Move(1800, 0, 1320, 255);
  // Row r holds box 2r on the left and box 2r + 1 on the right; the last row, 3, holds boxes 6 and
  // 7 at top 300 + 3 * 360 = 1380.
  for (int16_t row = 0; row < 4; ++row) {
    TB_Teisyaku[static_cast<int16_t>(2 * row)].Move(240, 300 + row * 360, 1320, 300);
    TB_Teisyaku[static_cast<int16_t>(2 * row + 1)].Move(1800, 300 + row * 360, 1320, 300);
  }
  Label1[2].Caption = "各工法設定サイズのみ1形状名定尺に変換";
  Label1[2].Move(0, 1800, 3360, 255);
  Label1[3].Caption = "両端とも共板及びFGのみ対応";
  Label1[3].Move(0, 2100, 3360, 255);
  Label1[4].Caption = "必要ないときは「0」を入力して下さい";
  Label1[4].Move(0, 2400, 3360, 255);

  Group_Layout(Frame_Bunkatu, "エルボ分割選択", 60, OB_Bunkatu[1], "分割あり", OB_Bunkatu[0], "分割なし");
  Group_Layout(Frame_Kaikou, "開口データ作成選択", 1080, OB_Kaikou[0], "開口あり", OB_Kaikou[1], "開口なし");
  // PL2 is index 1 and PL3 index 0; the index is what gets stored, so swapping them would reverse
  // the meaning of saved settings.
  Group_Layout(Frame_CADEWA, "CADEWAバージョン選択", 2100, OB_CADEWA[1], "PL2", OB_CADEWA[0], "PL3");
  Group_Layout(Frame_PowerSP, "POWER-SP転送ファイル選択", 3120, OB_PowerSP[0], "通常", OB_PowerSP[1], "選択");
  Frame_Rebro.Caption = "Rebroリンク用　設定";
  Frame_Rebro.Move(3840, 4140, 3600, 1500);
  TB_Rebro_Wait.Move(240, 360, 1560, 300);
  Label2.Caption = "「0」以上を入力して下さい";
  Label2.Move(240, 840, 3120, 255);

  CB_RePair.Caption = "修　正";
  CB_RePair.Move(1800, 5880, 1800, 495);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(4200, 5880, 1800, 495);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  OB_Heisi_Kind.Click = [this](int16_t i) { OB_Heisi_Kind_Click(i); };
  OB_Tomo_Mimi.Click = [this](int16_t i) { OB_Tomo_Mimi_Click(i); };
  OB_Teisyaku.Click = [this](int16_t i) { OB_Teisyaku_Click(i); };
  OB_Bunkatu.Click = [this](int16_t i) { OB_Bunkatu_Click(i); };
  OB_Kaikou.Click = [this](int16_t i) { OB_Kaikou_Click(i); };
  OB_CADEWA.Click = [this](int16_t i) { OB_CADEWA_Click(i); };
  OB_PowerSP.Click = [this](int16_t i) { OB_PowerSP_Click(i); };
  TB_Teisyaku.Click = [this](int16_t i) { TB_Teisyaku_Click(i); };
  TB_Teisyaku.KeyPress = [this](int16_t i, int16_t& k) { TB_Teisyaku_KeyPress(i, k); };
}

void Lang_CADLinkInf_F() { Apply_Captions(*CADLinkInf_F, kCADLinkInf_F_English); }

void CADLinkInf_F_Form::Form_Load() {
  Lang_CADLinkInf_F();
  CADLink設定_Set("LOAD");
}

void CADLinkInf_F_Form::CADLink設定_Set(const std::string& mode) {
  // LOAD shows what CADLink_Settings holds in memory and does not read the table here, so the
  // settings must be filled before the form loads.
  CADLink_Values& c = CADLink_Settings;
  if (mode == "LOAD") {
    Choose(OB_Heisi_Kind, c.閉止板種類, Sel_Heisi_Kind);
    Choose(OB_Tomo_Mimi, c.CAD設定1, Sel_Tomo_Mimi);
    Choose(OB_Teisyaku, c.定尺変換, Sel_Teisyaku);
    // Set from the stored value itself, so the lengths are also hidden when that value names no
    // button.
    F_Teisyaku.Visible = Sel_Teisyaku == 2;
    // Places count from 1 and boxes from 0: place 3 goes to boxes 4 (共板) and 5 (FG). Element 0 of
    // the arrays is not used.
    for (std::size_t i = 1; i <= 4; ++i) {
      TB_Teisyaku[static_cast<int16_t>(2 * i - 2)].Text = Box_Text(c.共板[i]);
      TB_Teisyaku[static_cast<int16_t>(2 * i - 1)].Text = Box_Text(c.FG[i]);
    }
    // CAD設定1 to CAD設定6 are paired by number with the 共板, elbow, opening, CADEWA, POWER-SP and
    // Rebro controls; LOAD and SAVE must keep the same pairing.
    Choose(OB_Bunkatu, c.CAD設定2, Sel_Bunkatu);
    Choose(OB_Kaikou, c.CAD設定3, Sel_Kaikou);
    Choose(OB_CADEWA, c.CAD設定4, Sel_CADEWA);
    Choose(OB_PowerSP, c.CAD設定5, Sel_PowerSP);
    TB_Rebro_Wait.Text = Box_Text(c.CAD設定6);
  } else if (mode == "SAVE") {
    c.閉止板種類 = Sel_Heisi_Kind;
    c.CAD設定1 = Sel_Tomo_Mimi;
    c.定尺変換 = Sel_Teisyaku;
    // The lengths are stored even while their frame is hidden, so choosing 変換しない does not lose
    // them.
    for (std::size_t i = 1; i <= 4; ++i) {
      c.共板[i] = Box_Number(TB_Teisyaku[static_cast<int16_t>(2 * i - 2)].Text.get());
      c.FG[i] = Box_Number(TB_Teisyaku[static_cast<int16_t>(2 * i - 1)].Text.get());
    }
    c.CAD設定2 = Sel_Bunkatu;
    c.CAD設定3 = Sel_Kaikou;
    c.CAD設定4 = Sel_CADEWA;
    c.CAD設定5 = Sel_PowerSP;
    c.CAD設定6 = Box_Number(TB_Rebro_Wait.Text.get());
    // Must come last: the call is handed no values, only the mode, so the settings have to be
    // complete by then.
    TenkaiSet_CADLink("SAVE");
  }
}

// The list names its short ducts by the conversion settings, so it is rebuilt from the stored ones; the
// window stays open for further changes.
void CADLinkInf_F_Form::CB_RePair_Click() {
  CADLink設定_Set("SAVE");
  // The hook may be unset; the settings are then stored without a rebuild.
  if (CADLink_Hooks.SelectList_Rebuild) CADLink_Hooks.SelectList_Rebuild();
}

// Nothing is copied back here; the next load fills the fields and boxes from CADLink_Settings
// again.
void CADLinkInf_F_Form::CB_Exit_Click() { vb::Unload(*this); }

void CADLinkInf_F_Form::OB_Heisi_Kind_Click(int16_t Index) { Sel_Heisi_Kind = Index; }
void CADLinkInf_F_Form::OB_Tomo_Mimi_Click(int16_t Index) { Sel_Tomo_Mimi = Index; }

void CADLinkInf_F_Form::OB_Teisyaku_Click(int16_t Index) {
  Sel_Teisyaku = Index;
  // Only the visibility changes, so the typed lengths are still there when 変換する is chosen again.
  F_Teisyaku.Visible = Index == 2;
}

void CADLinkInf_F_Form::OB_Bunkatu_Click(int16_t Index) { Sel_Bunkatu = Index; }
void CADLinkInf_F_Form::OB_Kaikou_Click(int16_t Index) { Sel_Kaikou = Index; }
void CADLinkInf_F_Form::OB_CADEWA_Click(int16_t Index) { Sel_CADEWA = Index; }
void CADLinkInf_F_Form::OB_PowerSP_Click(int16_t Index) { Sel_PowerSP = Index; }

void CADLinkInf_F_Form::TB_Teisyaku_Click(int16_t Index) { Select_All(TB_Teisyaku[Index]); }

void CADLinkInf_F_Form::TB_Teisyaku_KeyPress(int16_t Index, int16_t& KeyAscii) {
  Box_Ring_KeyPress(TB_Teisyaku, Index, KeyAscii, Teisyaku_Last_Box);
}

bool CADLink_Teisyaku_Convert(int16_t method1, int16_t method2, double length) {
  const CADLink_Values& c = CADLink_Settings;
  // The methods must be equal, not merely of the same family: 1 and 2 both use the FG lengths, yet
  // a duct with ends 1 and 2 is refused. Length 0 is refused here because it would otherwise match
  // an unused place.
  if (c.定尺変換 != 2 || method1 != method2 || length == 0) return false;
  const std::array<double, 5>* lengths = nullptr;
  if (method1 == 1 || method1 == 2) lengths = &c.FG;
  if (method1 == 4) lengths = &c.共板;
  // A method other than 1, 2 or 4 has no list, so two ends of method 3 give false at any length.
  if (!lengths) return false;
  // The comparison is exact, with no tolerance: with 1200 in the list, 1200 matches and 1200.5
  // does not.
  for (std::size_t i = 1; i <= 4; ++i)
    if ((*lengths)[i] == length) return true;
  return false;
}

}  // namespace mrx6
