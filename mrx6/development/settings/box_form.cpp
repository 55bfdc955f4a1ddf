/*
 * Runs the dialog for taking six- and five-face boxes from sheet, together with its cut sizes and
 * fall-prevention flags. One function carries the settings both ways: on load from shared memory
 * into the controls, on save back into memory and from there into four tables. The size boxes also
 * form a keyboard ring: a key handler turns its box index into a ring position, and the ring names
 * the box that gets the focus. The settings must be in memory before the form opens, since its
 * load only copies them.
 */
#include "mrx6/development/settings/box_form.h"

#include "mrx6/common/development_state.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/bl_box_form.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

namespace {

// The keyboard ring of the size boxes, in order.
struct Ring_Box {
  // One of the names TB_Box_Move compares with; a name it does not know moves the focus nowhere.
  const char* group;
  int16_t index;
};
// The key handlers count on this layout: 6面 at positions 0-1, 5面 at 2-3, その他 from 4 on. An entry
// added or moved here shifts their offsets.
constexpr Ring_Box Box_Ring[] = {{"6面", 0}, {"6面", 1}, {"5面", 0}, {"5面", 1}, {"その他", 0},
                                 {"その他", 1}, {"その他", 2}, {"その他", 3}, {"その他", 4}};
constexpr int Box_Ring_Size = sizeof(Box_Ring) / sizeof(Box_Ring[0]);

// Clears first because the save button loads the form again, and the items would otherwise be
// added a second time.
void Fill_List(vb::ComboBox& combo, std::initializer_list<const char*> items) {
  combo.Clear();
  for (const char* item : items) combo.AddItem(item);
}

bool Checked(const vb::CheckBox& box) { return box.Value == vb::vbChecked; }
// A flag other than 0 shows as checked, while a save writes -1, the VB True.
int16_t Check_Value(int16_t flag) { return flag != 0 ? vb::vbChecked : vb::vbUnchecked; }

// The position counts from the container given here. The height is fixed at 300, so a caption
// needing two lines gets its height from the caller afterwards.
void Box_Label(vb::Label& label, const char* text, vb::Control& in, double left, double top, double width) {
  label.Caption = text;
  label.Container = &in;
  label.Move(left, top, width, 300);
}

// One face-count frame: the perimeter heading, three bands (two with their bound box and pattern list,
// the last loose plates), the seams, the fall-prevention seam and the note on openings.
struct Box_Frame {
  // The controls are held by reference, and a Box_Frame lives just for the call that places its
  // frame. It is filled by position, so two labels given in the wrong order would still compile.
  vb::Frame& frame;
  vb::ControlArray<vb::Label>& bounds;
  vb::Label& heading;
  vb::Label& loose;
  const char* loose_text;
  vb::ControlArray<vb::TextBox>& sizes;
  vb::ControlArray<vb::ComboBox>& patterns;
  vb::ControlArray<vb::ComboBox>& seams;
  vb::Label& body_label;
  vb::Label& joint_label;
  vb::CheckBox& rakka;
  vb::Label& note;
  const char* note_text;
  // First of the three tildes this frame takes from the shared array: 0 means 0-2, 3 means 3-5.
  int tilde;
};

void Place_Box_Frame(const Box_Frame& f, vb::ControlArray<vb::Label>& tildes) {
  Box_Label(f.heading, "周長サイズ (  ( W + L ) × 2  )", f.frame, 120, 240, 3600);
  for (int i = 0; i < 3; ++i) {
    const double top = 640 + i * 400;
    f.bounds[i].Move(120, top, 800, 300);
    Box_Label(tildes[f.tilde + i], "～", f.frame, 960, top, 300);
    // sizes and patterns have two elements. The last band has no upper bound, and its row at 640 +
    // 2 * 400 = 1440 takes the loose-plate label instead.
    if (i < 2) {
      f.sizes[i].Move(1320, top - 40, 1000, 330);
      f.patterns[i].Move(2520, top - 40, 1200, 330);
      f.patterns[i].Style = 2;
    }
  }
  // Only this lower bound is constant; the other two follow the size boxes.
  f.bounds[0].Caption = "0";
  Box_Label(f.loose, f.loose_text, f.frame, 2520, 1440, 1200);
  Box_Label(f.body_label, "本体ハゼ", f.frame, 120, 1960, 1100);
  Box_Label(f.joint_label, "繋ぎハゼ", f.frame, 120, 2380, 1100);
  for (int i = 0; i < 2; ++i) {
    f.seams[i].Move(1320, 1920 + i * 420, 1800, 330);
    f.seams[i].Style = 2;
  }
  f.rakka.Caption = "落下防止ハゼ";
  f.rakka.Move(120, 2820, 2400, 300);
  Box_Label(f.note, f.note_text, f.frame, 120, 3240, 5500);
  f.note.Height = 600;
}

}  // namespace

展開ボックス板取り設定_F_Form::展開ボックス板取り設定_F_Form() {
  Caption = "ボックス板取り設定";
  Move(0, 0, 12120, 7440);
  Frame2.Caption = "6面ボックス設定";
  Frame2.Move(120, 120, 5820, 3960);
  Frame5.Caption = "５面ボックス設定";
  Frame5.Move(6060, 120, 5820, 3960);
  Frame10.Caption = "落下防止カットサイズ設定";
  Frame10.Move(120, 4200, 3800, 1800);
  Frame3.Caption = "5面ボックス　カット設定";
  Frame3.Move(4060, 4200, 3800, 1800);
  Frame1.Caption = "変形ボックス設定";
  Frame1.Move(8000, 4200, 3880, 900);

  L_Box_Size[5].Container = &Frame5;
  Place_Box_Frame({Frame2, L_Box_Size, L_Box_Size[4], L_Box_Size[3], "6枚バラ", TB_6Box_TumaSize, CB_6Box_Ita, CB_6Box_Haze,
         Label2[2], Label2[3], CK_Rakka, Label2[15],
         "※3枚ｾﾝﾀｰのときは⑥面・4枚ｾﾝﾀｰのときは⑤・⑥面の開口が出来ません。", 0},
        Label3);
  Place_Box_Frame({Frame5, L_5Box_Size, L_Box_Size[5], Label2[0], "5枚バラ", TB_5Box_TumaSize, CB_5Box_Ita, CB_5Box_Haze,
         Label2[10], Label2[11], CK_Rakka_5, Label2[16],
         "※2枚ｾﾝﾀｰのときは⑤面・3枚ｾﾝﾀｰのときは④・⑤面の開口が出来ません。", 3},
        Label3);

  const char* const letters[5] = {"A", "B", "C", "A", "B"};
  for (int i = 0; i < 5; ++i) {
    vb::Frame& in = i < 3 ? Frame10 : Frame3;
    // The two boxes in Frame3 start at 780 rather than 360, because the caption above them reaches
    // down to 300 + 420 = 720.
    const double top = i < 3 ? 360 + i * 420 : 780 + (i - 3) * 420;
    Box_Label(Label4[i], letters[i], in, 240, top, 400);
    // The array is created in Frame10, so its last two boxes have to be handed to Frame3.
    TB_TenkaiTB[i].Container = &in;
    TB_TenkaiTB[i].Move(720, top - 40, 1000, 330);
  }
  Box_Label(Label1[2], "ツマ板ハゼ抜き部のカット設定", Frame3, 120, 300, 3500);
  Label1[2].Height = 420;
  CK_Rakka_HBox.Caption = "落下防止ハゼ";
  CK_Rakka_HBox.Move(240, 360, 3000, 300);

  Label1[12].Caption = "整数のみ反映";
  Label1[12].ForeColor = vb::vbRed;
  Label1[12].Move(120, 6300, 2700, 300);
  CB_RePair.Caption = "修　正";
  CB_RePair.Move(8400, 6300, 1500, 500);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(10200, 6300, 1500, 500);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  TB_6Box_TumaSize.Click = [this](int16_t i) { Select_All(TB_6Box_TumaSize[i]); };
  TB_5Box_TumaSize.Click = [this](int16_t i) { Select_All(TB_5Box_TumaSize[i]); };
  TB_TenkaiTB.Click = [this](int16_t i) { Select_All(TB_TenkaiTB[i]); };
  // The key is passed on by reference, so that a handler can cancel the character by setting it to
  // 0.
  TB_6Box_TumaSize.KeyPress = [this](int16_t i, int16_t& k) { TB_6Box_TumaSize_KeyPress(i, k); };
  TB_5Box_TumaSize.KeyPress = [this](int16_t i, int16_t& k) { TB_5Box_TumaSize_KeyPress(i, k); };
  TB_TenkaiTB.KeyPress = [this](int16_t i, int16_t& k) { TB_TenkaiTB_KeyPress(i, k); };
}

void 展開ボックス板取り設定_F_Form::展開Box板取り設定_Set(const std::string& mode) {
  ItaTori6Men_Rec& six = ItaTori6Men_Set;
  ItaTori5Men_Rec& five = ItaTori5Men_Set;
  // Row 2 holds the W-side cuts, the one row of this table that the dialog edits.
  HazeCut_Rec& cut = HazeCut_Table[2];
  // These pointer arrays give load and save the same pairing of box index and field.
  double* const six_sizes[2] = {&six.ﾂﾏ板長さ_3枚取, &six.ﾂﾏ板長さ_4枚取};
  double* const five_sizes[2] = {&five.ﾂﾏ板長さ_2枚取, &five.ﾂﾏ板長さ_3枚取};
  double* const cuts[5] = {&cut.落ち防止カット_ha1, &cut.落ち防止カット_ha2, &cut.落ち防止カット_ha3,
                           &cut.ﾊｾﾞ抜きｶｯﾄ_ha1, &cut.ﾊｾﾞ抜きｶｯﾄ_ha2};
  if (mode == "LOAD") {
    Fill_List(CB_6Box_Ita[0], {"A", "B", "C", "D", "E"});
    // The second list starts at C, so code 1 means C here but A in the list above; a stored 2
    // shows as D.
    Fill_List(CB_6Box_Ita[1], {"C", "D", "E"});
    Fill_List(CB_5Box_Ita[0], {"A", "B", "C", "D", "E", "F"});
    Fill_List(CB_5Box_Ita[1], {"C", "D", "E", "F"});
    Combo_Fill_Seams(CB_6Box_Haze[0], CB_6Box_Haze[1]);
    Combo_Fill_Seams(CB_5Box_Haze[0], CB_5Box_Haze[1]);
    Combo_Fold_Select(CB_6Box_Ita[0], six.繋ぎ_3枚, 5, 5);
    Combo_Fold_Select(CB_6Box_Ita[1], six.繋ぎ_4枚, 3, 3);
    Combo_Fold_Select(CB_6Box_Haze[0], ItaTori6Men_Haze, 4, 4);
    Combo_Fold_Select(CB_6Box_Haze[1], six.繋ぎﾊｾﾞ, 3, 3);
    Combo_Fold_Select(CB_5Box_Ita[0], five.繋ぎ_2枚, 6, 6);
    Combo_Fold_Select(CB_5Box_Ita[1], five.繋ぎ_3枚, 4, 4);
    Combo_Fold_Select(CB_5Box_Haze[0], ItaTori5Men_Haze, 4, 4);
    Combo_Fold_Select(CB_5Box_Haze[1], five.繋ぎﾊｾﾞ, 3, 3);
    for (int i = 0; i < 2; ++i) {
      TB_6Box_TumaSize[i].Text = Box_Text(*six_sizes[i]);
      TB_5Box_TumaSize[i].Text = Box_Text(*five_sizes[i]);
      // The next band begins one above this bound: 2000 gives 2001, 3000.5 gives 3001.5. Label 0
      // keeps its fixed "0", hence i + 1.
      L_Box_Size[i + 1].Caption = Box_Text(*six_sizes[i] + 1);
      L_5Box_Size[i + 1].Caption = Box_Text(*five_sizes[i] + 1);
    }
    CK_Rakka.Value = Check_Value(six.落ち防止カット);
    CK_Rakka_5.Value = Check_Value(five.落ち防止カット);
    CK_Rakka_HBox.Value = Check_Value(落ち防止カット);
    for (int i = 0; i < 5; ++i) TB_TenkaiTB[i].Text = Box_Text(*cuts[i]);
  } else if (mode == "SAVE") {
    // A list without a choice gives 0, which the next load shows as no choice again.
    six.繋ぎ_3枚 = Combo_Chosen(CB_6Box_Ita[0]);
    six.繋ぎ_4枚 = Combo_Chosen(CB_6Box_Ita[1]);
    ItaTori6Men_Haze = Combo_Chosen(CB_6Box_Haze[0]);
    six.繋ぎﾊｾﾞ = Combo_Chosen(CB_6Box_Haze[1]);
    five.繋ぎ_2枚 = Combo_Chosen(CB_5Box_Ita[0]);
    five.繋ぎ_3枚 = Combo_Chosen(CB_5Box_Ita[1]);
    ItaTori5Men_Haze = Combo_Chosen(CB_5Box_Haze[0]);
    five.繋ぎﾊｾﾞ = Combo_Chosen(CB_5Box_Haze[1]);
    for (int i = 0; i < 2; ++i) {
      *six_sizes[i] = Box_Whole(TB_6Box_TumaSize[i].Text.get());
      *five_sizes[i] = Box_Whole(TB_5Box_TumaSize[i].Text.get());
    }
    six.落ち防止カット = Checked(CK_Rakka) ? -1 : 0;
    five.落ち防止カット = Checked(CK_Rakka_5) ? -1 : 0;
    落ち防止カット = Checked(CK_Rakka_HBox) ? -1 : 0;
    for (int i = 0; i < 5; ++i) *cuts[i] = Box_Whole(TB_TenkaiTB[i].Text.get());
    // The four saves come after the last assignment, so that they find the new values in memory.
    TenkaiSet_ItaTori6Men("SAVE");
    TenkaiSet_ItaTori5Men("SAVE");
    TenkaiSet_HazeCut("SAVE");
    TenkaiSet_HenkeiBox("SAVE");
  }
}

// The names have to match those in Box_Ring; an unknown one does nothing.
void 展開ボックス板取り設定_F_Form::TB_Box_Move(const std::string& group, int16_t index) {
  if (group == "6面")
    Focus_Select_All(TB_6Box_TumaSize[index]);
  else if (group == "5面")
    Focus_Select_All(TB_5Box_TumaSize[index]);
  else if (group == "その他")
    Focus_Select_All(TB_TenkaiTB[index]);
}

void 展開ボックス板取り設定_F_Form::Form_Load() {
  Lang_展開ボックス板取り設定_F();
  展開Box板取り設定_Set("LOAD");
  // Selects last, once the load has put in the text to be selected.
  Select_All(TB_6Box_TumaSize[0]);
}

// The load after the save shows what was kept: a typed 1500.7 turns into 1500 and the next band's
// label into 1501.
void 展開ボックス板取り設定_F_Form::CB_RePair_Click() {
  展開Box板取り設定_Set("SAVE");
  展開Box板取り設定_Set("LOAD");
}

// Edits not yet saved are lost, but a number that the load folded stays folded in memory.
void 展開ボックス板取り設定_F_Form::CB_Exit_Click() { vb::Unload(*this); }

namespace {

// Enter one box on along the ring, "*" one back. The "*" only moves: typed into the box it was pressed
// in, it would stand before the size there, which then reads as 0 and is stored so.
void Box_Ring_Key(展開ボックス板取り設定_F_Form& f, int position, int16_t& key) {
  int to;
  if (key == vb::vbKeyReturn) {
    // From the last box, (8 + 1) mod 9 leads back to position 0.
    to = (position + 1) % Box_Ring_Size;
  } else if (key == '*') {
    key = 0;
    // Adding the size first keeps the remainder from going negative: position 0 gives 8.
    to = (position + Box_Ring_Size - 1) % Box_Ring_Size;
  } else {
    // Other keys reach the box unchanged.
    return;
  }
  f.TB_Box_Move(Box_Ring[to].group, Box_Ring[to].index);
}

// Has to accept the same keys as Box_Ring_Key, so that the bound label is refreshed just when the
// focus moves on.
bool Moves(int16_t key) { return key == vb::vbKeyReturn || key == '*'; }

}  // namespace

// In a band box either key first shows the next band's lower bound from the bound as typed.
void 展開ボックス板取り設定_F_Form::TB_6Box_TumaSize_KeyPress(int16_t Index, int16_t& KeyAscii) {
  // Comes before Box_Ring_Key, which sets a "*" to 0 and so would hide it from Moves. The fraction
  // is kept: 1500.7 shows 1501.7 here, and 1501 once saved.
  if (Moves(KeyAscii)) L_Box_Size[Index + 1].Caption = Box_Text(Box_Number(TB_6Box_TumaSize[Index].Text.get()) + 1);
  Box_Ring_Key(*this, Index, KeyAscii);
}

void 展開ボックス板取り設定_F_Form::TB_5Box_TumaSize_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (Moves(KeyAscii)) L_5Box_Size[Index + 1].Caption = Box_Text(Box_Number(TB_5Box_TumaSize[Index].Text.get()) + 1);
  // The two 6面 boxes come first in the ring, so 5面 box 0 stands at position 2.
  Box_Ring_Key(*this, 2 + Index, KeyAscii);
}

void 展開ボックス板取り設定_F_Form::TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii) {
  // Four bound boxes come first in the ring. The cut sizes limit no band, so there is no label to
  // refresh.
  Box_Ring_Key(*this, 4 + Index, KeyAscii);
}

namespace {

using P = Caption_Property;

// Rows find a control by the name and index it has in the header, so renaming a control there
// means changing its row too. A \r breaks a caption into two lines.
constexpr Caption_Row kBox_English[] = {
    Title("Cutting plate for Box"),
    Cap("Label1", 12, "Only integers are reflected"),
    Cap("Frame2", "6 Box set up"),
    Cap("Label2", 15, "※ An opening cannot be carried out to the divided place at the time of a center connector. "),
    Set("Label2", 15, P::FontSize, 8),
    Cap("L_Box_Size", 4, "Circumference size ( ( W + L ) × 2 ) "),
    Cap("L_Box_Size", 5, "Circumference size ( ( W + L ) × 2 ) "),
    Cap("L_Box_Size", 3, "6 plates"),
    Cap("Label2", 2, "Body seam"),
    Cap("Label2", 10, "Body seam"),
    Cap("CK_Rakka", "Fall prevention seam"),
    Cap("Frame5", "5 Box set up"),
    Cap("Label2", 16, "※ An opening cannot be carried out to the divided place at the time of a center connector. "),
    Set("Label2", 16, P::FontSize, 8),
    Cap("Label2", 0, "5 plates"),
    Cap("CK_Rakka_5", "Fall prevention seam"),
    Cap("Frame1", "Variety Box set up"),
    Cap("CK_Rakka_HBox", "Fall prevention seam"),
    Cap("Frame10", "Fall prevention cutting size"),
    Cap("Frame3", "5 Box cutting set up"),
    Cap("Label1", 2, "Cutting set up for W\r     no seam area"),
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", P::FontSize, 9),
    Cap("CB_Exit", "Return"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("Label2", 3, "Joint seam"),
    Cap("Label2", 11, "Joint seam"),
};

}  // namespace

// Captions the default instance, not the form that calls it, so the dialog has to be opened
// through that instance.
void Lang_展開ボックス板取り設定_F() { Apply_Captions(*展開ボックス板取り設定_F, kBox_English); }

}  // namespace mrx6
