/*
 * Builds and runs the form that edits standard lengths for six plate widths. The constructor sets
 * captions, places the controls and routes their events to the methods, and the load step adds the
 * English captions and input limits. `initialise` copies Siyo_Slit_Ary into the controls. From
 * then on, a row's tick decides whether its two boxes can be edited and whether its width is
 * offered as the default. Picking a default changes Teisyaku_List immediately, while ticks and
 * lengths stay in the controls until 修正 writes them back and saves.
 */
#include "mrx6/shell/teisyaku_form.h"

#include <array>

#include "mrx6/common/form_captions.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_editor_support.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

bool Ticked(const vb::CheckBox& box) { return box.Value == vb::vbChecked; }

using P = Caption_Property;

// In the order of the form's English caption list; the initial width's note breaks after its first
// piece, its second line indented five blanks.
constexpr Caption_Row kSet_Slit_F_English[] = {
    Title("Standard set up"),
    Cap("Label2", "L size of standard is set up according to board width."),
    Cap("Label1", 1, "Plate width"),
    Cap("LB_Kouhou", 0, "TFD"),
    Cap("Label3", "Standard size automatically displayed" "\r" "     " "at the time of an input."),
    Cap("Frame1", "Initialise"),
    Cap("CB_Input", "Modification"),
    Set("CB_Input", P::FontSize, 9),
    Cap("CB_Close", "Return"),
};

}  // namespace

void Lang_Set_Slit_F() { Apply_Captions(*Set_Slit_F, kSet_Slit_F_English); }

Set_Slit_F_Form::Set_Slit_F_Form() {
  Caption = "定尺 設定";
  Label2.Caption = "板幅別に定尺のＬ寸法を設定します。";
  Label1[0].Caption = "使用ｻｲｽﾞ";
  Label1[1].Caption = "板幅";
  LB_Kouhou[0].Caption = "共板";
  LB_Kouhou[1].Caption = "ＦＧ";
  Frame1.Caption = "初期値";
  Label3.Caption = "入力時に自動表示される定尺寸法";
  // Style 2 is a pick-only drop-down, so the text can only be one of the listed widths, never
  // something typed.
  CB_Initial.Style = 2;
  CB_Input.Caption = "修正";
  CB_Close.Caption = "戻る";
  // Boxes start disabled to match unticked rows; Check1_Click is what enables them.
  for (int i = 0; i < 6; ++i) {
    TB_Syaku_Tomo[i].Enabled = false;
    TB_Syaku_FG[i].Enabled = false;
  }

  // What the form sets; the four column headings over the six rows; the 初期値 frame with its list over
  // its note; the buttons at the foot. The note and the form's text run to two lines in English.
  Form_Size(*this, 5640, 5700);
  Label2.Move(240, 120, 5160, 480);
  vb::Label* const headings[] = {&Label1[0], &Label1[1], &LB_Kouhou[0], &LB_Kouhou[1]};
  for (int c = 0; c < 4; ++c) {
    // Columns step by 1320: c = 0 to 3 gives lefts of 240, 1560, 2880 and 4200, the same lefts the
    // row controls below use. The narrower tick box sits at 690 so that its centre (840) matches
    // that of the first heading.
    headings[c]->Move(240 + c * 1320.0, 720, 1200, 255);
    headings[c]->Alignment = 2;
  }
  for (int16_t i = 0; i < 6; ++i) {
    const double top = 1020 + i * 420.0;
    Check1[i].Move(690, top, 300, 300);
    LB_Syaku[i].Move(1560, top + 30, 1200, 255);
    LB_Syaku[i].Alignment = 2;
    TB_Syaku_Tomo[i].Move(2880, top, 1200, 300);
    TB_Syaku_FG[i].Move(4200, top, 1200, 300);
  }
  Frame1.Move(240, 3600, 5160, 1260);
  CB_Initial.Move(120, 300, 1800, 300);
  Label3.Move(120, 690, 4920, 480);
  CB_Input.Move(2550, 5040, 1380, 495);
  CB_Close.Move(4020, 5040, 1380, 495);
  // Tab runs along a row (tick, 共板, FG) before dropping to the next one.
  Tab_Order(*this, {&Check1[0], &TB_Syaku_Tomo[0], &TB_Syaku_FG[0], &Check1[1], &TB_Syaku_Tomo[1], &TB_Syaku_FG[1],
                    &Check1[2], &TB_Syaku_Tomo[2], &TB_Syaku_FG[2], &Check1[3], &TB_Syaku_Tomo[3], &TB_Syaku_FG[3],
                    &Check1[4], &TB_Syaku_Tomo[4], &TB_Syaku_FG[4], &Check1[5], &TB_Syaku_Tomo[5], &TB_Syaku_FG[5],
                    &CB_Initial, &CB_Input, &CB_Close});

  Load = [this] { Form_Load(); };
  Check1.Click = [this](int16_t i) { Check1_Click(i); };
  CB_Initial.Click = [this] { CB_Initial_Click(); };
  CB_Input.Click = [this] { CB_Input_Click(); };
  CB_Close.Click = [this] { CB_Close_Click(); };
  // 戻る and the window's close command alike hand the settings menu back.
  Unload = [](int16_t& /*Cancel*/) { Settings_Menu_Return(); };
  TB_Syaku_Tomo.KeyPress = [this](int16_t i, int16_t& k) { TB_Syaku_Tomo_KeyPress(i, k); };
  TB_Syaku_FG.KeyPress = [this](int16_t i, int16_t& k) { TB_Syaku_FG_KeyPress(i, k); };
  TB_Syaku_Tomo.Click = [this](int16_t i) { TB_Syaku_Tomo_Click(i); };
  TB_Syaku_FG.Click = [this](int16_t i) { TB_Syaku_FG_Click(i); };
}

void Set_Slit_F_Form::Form_Load() {
  Lang_Set_Slit_F();
  for (int i = 0; i < 6; ++i) {
    TB_Syaku_Tomo[i].MaxLength = 4;
    TB_Syaku_FG[i].MaxLength = 4;
    // Lengths are digits only: no Japanese input method in the boxes.
    TB_Syaku_Tomo[i].IMEMode = vb::vbIMEOff;
    TB_Syaku_FG[i].IMEMode = vb::vbIMEOff;
  }
}

void Set_Slit_F_Form::initialise() {
  // Holds off the list rebuild and repainting in Check1_Click while the rows are only partly
  // filled.
  ready_ = false;
  const auto words = Teisyaku_Words();  // the row captions in row order
  for (int i = 0; i < 6; ++i) LB_Syaku[i].Caption = *words[static_cast<std::size_t>(i)];
  for (int16_t i = 0; i < 6; ++i) {
    // Table entries 1 to 6 belong to form rows 0 to 5, hence the shift by one here and in
    // CB_Input_Click.
    const Siyo_Slit_Type& row = Siyo_Slit_Ary[static_cast<std::size_t>(i + 1)];
    const bool in_use = row.使用ﾌﾗｸﾞ != 0;
    Syaku_Color_Set(i, in_use ? 1 : 0);
    if (in_use) Check1[i].Value = vb::vbChecked;
    TB_Syaku_Tomo[i].Text = vb::CStr(row.ｻｲｽﾞ_共板);
    TB_Syaku_FG[i].Text = vb::CStr(row.ｻｲｽﾞ_FG);
    if (row.初期ﾌﾗｸﾞ != 0) initial_name_ = row.仕様名;
  }
  // Has to follow the loop, because the list is built from the ticks and captions of all six rows.
  Syoki_List_Set();
  const int16_t at = CB_Initial.FindItem(initial_name_);
  // A negative index means the default's name is not among the ticked widths; whatever selection
  // the list already has then stays.
  if (at >= 0) CB_Initial.ListIndex = at;
  CB_Input.SetFocus();
  ready_ = true;
}

void Set_Slit_F_Form::Syaku_Color_Set(int16_t row, int16_t state) {
  if (state != 0 && state != 1) return;
  const vb::Color colour = state == 1 ? vb::RGB(255, 255, 255) : vb::RGB(192, 192, 192);
  TB_Syaku_Tomo[row].BackColor = colour;
  TB_Syaku_FG[row].BackColor = colour;
}

void Set_Slit_F_Form::Check1_Click(int16_t Index) {
  const bool on = Ticked(Check1[Index]);
  TB_Syaku_Tomo[Index].Enabled = on;
  TB_Syaku_FG[Index].Enabled = on;
  // Focus can only go to an enabled box, so this comes after the Enabled lines.
  if (on) TB_Syaku_Tomo[Index].SetFocus();
  if (!ready_) return;
  Syoki_List_Set();
  Syaku_Color_Set(Index, on ? 1 : 0);
}

// Rebuilds the default list from the ticked rows, top to bottom, and selects the row marked in
// Teisyaku_List again, since clearing the list drops the selection.
void Set_Slit_F_Form::Syoki_List_Set() {
  CB_Initial.Clear();
  for (int16_t i = 0; i < 6; ++i) {
    if (!Ticked(Check1[i])) continue;
    CB_Initial.AddItem(LB_Syaku[i].Caption);
    // List positions differ from row numbers when rows are skipped: with rows 0 and 2 ticked and
    // row 2 the default, NewIndex is 1.
    if (Teisyaku_List[static_cast<std::size_t>(i)].Init == 1) CB_Initial.ListIndex = CB_Initial.NewIndex();
  }
}

void Set_Slit_F_Form::CB_Initial_Click() {
  // Matches by caption, not list position, as unticked rows are absent from the list. Rows that
  // don't match are set to 0, which clears the previous default.
  for (int16_t i = 0; i < 6; ++i)
    Teisyaku_List[static_cast<std::size_t>(i)].Init = CB_Initial.Text == LB_Syaku[i].Caption ? 1 : 0;
  CB_Input.SetFocus();
}

void Set_Slit_F_Form::CB_Input_Click() {
  for (int16_t i = 0; i < 6; ++i) {
    Siyo_Slit_Type& row = Siyo_Slit_Ary[static_cast<std::size_t>(i + 1)];
    // Val reads an empty box as 0. Unticked rows are stored too, so their lengths survive being
    // switched off.
    row.ｻｲｽﾞ_共板 = vb::Val(TB_Syaku_Tomo[i].Text);
    row.ｻｲｽﾞ_FG = vb::Val(TB_Syaku_FG[i].Text);
    // Flags are stored as -1 for yes and 0 for no, and `initialise` accepts any non-zero value as
    // yes.
    row.使用ﾌﾗｸﾞ = Check1[i].Value != vb::vbUnchecked ? -1 : 0;
    row.初期ﾌﾗｸﾞ = CB_Initial.Text == row.仕様名 ? -1 : 0;
  }
  // Saves once, after all six rows have been updated.
  Siyo_Slit_LoadSave("SAVE");
}

void Set_Slit_F_Form::CB_Close_Click() { vb::Unload(*this); }

void Set_Slit_F_Form::TB_Syaku_Tomo_KeyPress(int16_t Index, int16_t& KeyAscii) {
  KeyAscii = Key_Filter(KeyAscii, "0123456789");
  // Enter moves from the 共板 length to the FG length of the same row.
  if (KeyAscii == vb::vbKeyReturn) Focus_Select_All(TB_Syaku_FG[Index]);
}

// Enter moves on to the 共板 box of the next ticked row, so the lengths can be keyed in without the
// mouse. With fewer than two rows ticked it returns to this row's own 共板 box.
void Set_Slit_F_Form::TB_Syaku_FG_KeyPress(int16_t Index, int16_t& KeyAscii) {
  KeyAscii = Key_Filter(KeyAscii, "0123456789");
  if (KeyAscii != vb::vbKeyReturn) return;
  int ticked = 0;
  for (int i = 0; i < 6; ++i) ticked += Ticked(Check1[i]) ? 1 : 0;
  int16_t next = Index;
  if (ticked >= 2) {
    // The next ticked row after this one, wrapping to the first.
    for (int step = 1; step <= 6; ++step) {
      // With rows 0, 2 and 5 ticked, Enter in row 2 tries 3 and 4, then stops at 5; from row 5, (5
      // + 1) % 6 leads straight to row 0.
      const int16_t r = static_cast<int16_t>((Index + step) % 6);
      if (Ticked(Check1[r])) {
        next = r;
        break;
      }
    }
  }
  Focus_Select_All(TB_Syaku_Tomo[next]);
}

void Set_Slit_F_Form::TB_Syaku_Tomo_Click(int16_t Index) { Select_All(TB_Syaku_Tomo[Index]); }
void Set_Slit_F_Form::TB_Syaku_FG_Click(int16_t Index) { Select_All(TB_Syaku_FG[Index]); }

}  // namespace mrx6
