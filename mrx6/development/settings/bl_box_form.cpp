/*
 * Runs the dialog that edits how BL five- and six-face boxes are taken from sheet, and supplies
 * three list helpers that the general box dialog uses too. Loading copies the in-memory settings
 * into the controls and folds numbers too high for their list; saving reads the controls back into
 * the same settings and then has them stored. The settings are shared globals that must be in
 * memory before the dialog opens, since its own load only copies them.
 */
#include "mrx6/development/settings/bl_box_form.h"

#include "mrx6/common/development_state.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

// The list must be filled before the call, as n is checked against ListCount. Only a number above
// size changes: with size 6 and modulus 5, 6 stays and picks index 5, while 10 gives remainder 0,
// becomes 5 and picks index 4. A negative n is left as it is and shows as no choice.
void Combo_Fold_Select(vb::ComboBox& combo, int16_t& n, int size, int modulus) {
  if (n > size) {
    n = static_cast<int16_t>(n % modulus);
    if (n == 0) n = static_cast<int16_t>(modulus);
  }
  combo.ListIndex = n >= 1 && n <= combo.ListCount() ? static_cast<int16_t>(n - 1) : int16_t{-1};
}

// An item's place is its stored code, so one word has two codes: welding is 3 in the body list and
// 2 in the joining list. Reordering a list changes the meaning of numbers already stored. The
// words are read through pointers at each call, so a refill shows their current text.
void Combo_Fill_Seams(vb::ComboBox& body, vb::ComboBox& joint) {
  body.Clear();
  for (const std::string* w : {&Word_BP, &Word_SpotWeld, &Word_Weld, &Word_Pittsburgh}) body.AddItem(*w);
  joint.Clear();
  for (const std::string* w : {&Word_SpotWeld, &Word_Weld, &Word_Pittsburgh}) joint.AddItem(*w);
}

int16_t Combo_Chosen(const vb::ComboBox& combo) { return static_cast<int16_t>(combo.ListIndex + 1); }

展開BLボックス板取り設定_F_Form::展開BLボックス板取り設定_F_Form() {
  Caption = "BLボックス板取り設定";
  Move(0, 0, 8400, 5760);  // the buttons 260 twips above the foot of the inner area
  Frame2.Caption = "BL6面ボックス設定";
  Frame2.Move(120, 120, 4000, 4200);
  Frame5.Caption = "BL５面ボックス設定";
  Frame5.Move(4260, 120, 4000, 4200);
  // Array order is row order, from 360 down in steps of 540. The label tops below repeat these
  // numbers by hand (900 is row 1, 2520 row 4) and have to move with them.
  vb::Control* const six[] = {&CB_BL6Box_Ita, &CB_BLTankan, &CB_BL6Box_Haze[0], &CB_BL6Box_Haze[1],
                              &TB_BL6_Orisiro[0], &TB_BL6_Orisiro[1]};
  for (int i = 0; i < 6; ++i) six[i]->Move(1800, 360 + i * 540, 1900, 330);
  vb::Control* const five[] = {&CB_BL5Box_Ita, &CB_BL5Box_Haze[0], &CB_BL5Box_Haze[1], &TB_BL5_Orisiro};
  for (int i = 0; i < 4; ++i) five[i]->Move(1800, 360 + i * 540, 1900, 330);
  Label2[0].Caption = "展開パターン";
  // Label2 is created on the form, so each label is put into its frame; its Left and Top then
  // count from there.
  Label2[0].Container = &Frame2;
  Label2[0].Move(120, 360, 1600, 420);  // two lines in English
  Label2[3].Caption = "短管ﾊﾟﾀｰﾝ";
  Label2[3].Container = &Frame2;
  Label2[3].Move(120, 900, 1600, 300);
  Label2[2].Caption = "本体ハゼ";
  Label2[2].Container = &Frame2;
  Label2[2].Move(120, 1440, 1600, 300);
  Label2[5].Caption = "BL折シロ";
  Label2[5].Container = &Frame2;
  Label2[5].Move(120, 2520, 1600, 300);
  Label2[1].Caption = "展開パターン";
  Label2[1].Container = &Frame5;
  Label2[1].Move(120, 360, 1600, 420);
  Label2[10].Caption = "本体ハゼ";
  Label2[10].Container = &Frame5;
  Label2[10].Move(120, 900, 1600, 300);
  Label2[4].Caption = "折シロ";
  Label2[4].Container = &Frame5;
  Label2[4].Move(120, 1980, 1600, 300);
  // Style 2 is the VB drop-down list without free typing, so ListIndex alone tells the choice.
  for (auto* c : {&CB_BL6Box_Ita, &CB_BLTankan, &CB_BL5Box_Ita}) c->Style = 2;
  for (int i = 0; i < 2; ++i) CB_BL6Box_Haze[i].Style = CB_BL5Box_Haze[i].Style = 2;
  Label1[12].Caption = "整数のみ反映";
  Label1[12].ForeColor = vb::vbRed;
  Label1[12].Move(120, 4500, 2700, 300);
  CB_RePair.Caption = "修　正";
  CB_RePair.Move(4800, 4500, 1500, 500);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(6600, 4500, 1500, 500);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  TB_BL6_Orisiro.Click = [this](int16_t i) { Select_All(TB_BL6_Orisiro[i]); };
  TB_BL5_Orisiro.Click = [this] { Select_All(TB_BL5_Orisiro); };
}

void 展開BLボックス板取り設定_F_Form::展開BLBox板取り設定_Set(const std::string& mode) {
  // The indexes differ between the settings: five- and six-face are 1 and 2 in ItaToriBL_Set, but
  // 0 and 1 in ItaToriBL_Haze and ItaToriBL_Kaesi.
  ItaToriBL_Rec& five = ItaToriBL_Set[1];
  ItaToriBL_Rec& six = ItaToriBL_Set[2];
  if (mode == "LOAD") {
    CB_BL6Box_Ita.Clear();
    CB_BLTankan.Clear();
    for (std::size_t r = 1; r <= 3; ++r) {
      CB_BL6Box_Ita.AddItem(Box_ItaTori_Names[r].BL6面Box);
      CB_BLTankan.AddItem(Box_ItaTori_Names[r].BL6面Box短管);
    }
    CB_BL5Box_Ita.Clear();
    for (std::size_t r = 1; r <= 6; ++r) CB_BL5Box_Ita.AddItem(Box_ItaTori_Names[r].BL5面Box);
    Combo_Fill_Seams(CB_BL6Box_Haze[0], CB_BL6Box_Haze[1]);
    Combo_Fill_Seams(CB_BL5Box_Haze[0], CB_BL5Box_Haze[1]);
    Combo_Fold_Select(CB_BL6Box_Ita, six.展開ﾊﾟﾀｰﾝ, 3, 3);
    Combo_Fold_Select(CB_BLTankan, six.短管板取り設定, 3, 3);
    Combo_Fold_Select(CB_BL6Box_Haze[0], ItaToriBL_Haze[1], 4, 4);
    Combo_Fold_Select(CB_BL6Box_Haze[1], six.繋ぎﾊｾﾞ, 3, 3);
    // The five-face list has six patterns, but a number above six folds by five.
    Combo_Fold_Select(CB_BL5Box_Ita, five.展開ﾊﾟﾀｰﾝ, 6, 5);
    Combo_Fold_Select(CB_BL5Box_Haze[0], ItaToriBL_Haze[0], 4, 4);
    Combo_Fold_Select(CB_BL5Box_Haze[1], five.繋ぎﾊｾﾞ, 3, 3);
    TB_BL6_Orisiro[0].Text = Box_Text(ItaToriBL_Kaesi[1]);
    TB_BL6_Orisiro[1].Text = Box_Text(six.短管返しシロ);
    TB_BL5_Orisiro.Text = Box_Text(ItaToriBL_Kaesi[0]);
  } else if (mode == "SAVE") {
    six.展開ﾊﾟﾀｰﾝ = Combo_Chosen(CB_BL6Box_Ita);
    six.短管板取り設定 = Combo_Chosen(CB_BLTankan);
    ItaToriBL_Haze[1] = Combo_Chosen(CB_BL6Box_Haze[0]);
    six.繋ぎﾊｾﾞ = Combo_Chosen(CB_BL6Box_Haze[1]);
    five.展開ﾊﾟﾀｰﾝ = Combo_Chosen(CB_BL5Box_Ita);
    ItaToriBL_Haze[0] = Combo_Chosen(CB_BL5Box_Haze[0]);
    five.繋ぎﾊｾﾞ = Combo_Chosen(CB_BL5Box_Haze[1]);
    // The allowances lose their fraction here, not at load: 6.5 is shown as 6.5 and saved as 6.
    ItaToriBL_Kaesi[1] = Box_Whole(TB_BL6_Orisiro[0].Text.get());
    six.短管返しシロ = Box_Whole(TB_BL6_Orisiro[1].Text.get());
    ItaToriBL_Kaesi[0] = Box_Whole(TB_BL5_Orisiro.Text.get());
    // Comes last, when the fields above have their new values in memory.
    TenkaiSet_ItaToriBL("SAVE");
  }
}

void 展開BLボックス板取り設定_F_Form::Form_Load() {
  Lang_展開BLボックス板取り設定_F();
  展開BLBox板取り設定_Set("LOAD");
}

// The load after the save shows what was kept, such as 12 for a typed 12.9.
void 展開BLボックス板取り設定_F_Form::CB_RePair_Click() {
  展開BLBox板取り設定_Set("SAVE");
  展開BLBox板取り設定_Set("LOAD");
}

void 展開BLボックス板取り設定_F_Form::CB_Exit_Click() { vb::Unload(*this); }

namespace {

using P = Caption_Property;

constexpr Caption_Row kBLBox_English[] = {
    Title("Cuttting plate for BL Box"),
    Cap("Label1", 12, "Only integers are reflected"),
    Cap("Frame2", "BL 6 box set up"),
    Cap("Label2", 0, "Expansion\r   pattern"),
    Set("Label2", 0, P::Top, 3000),
    Cap("Label2", 1, "Expansion\r   pattern"),
    Set("Label2", 1, P::Top, 3120),
    Cap("Label2", 2, "Body seam"),
    Cap("Label2", 10, "Body seam"),
    Cap("Label2", 5, "BL fold seam"),
    Cap("Frame5", "BL 5 box set up"),
    Cap("Label2", 4, "Fold seam"),
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", P::FontSize, 9),
    Cap("CB_Exit", "Return"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("Label2", 3, "Short pattern"),
};

}  // namespace

// Works on the default instance, whichever form calls it, so the dialog has to be opened through
// that instance.
void Lang_展開BLボックス板取り設定_F() { Apply_Captions(*展開BLボックス板取り設定_F, kBLBox_English); }

}  // namespace mrx6
