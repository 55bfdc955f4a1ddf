/*
 * Runs a dialog of twenty count boxes, two for each of ten diameter bands, over EnkoBun_Tbl in
 * memory. Loading writes the band limits into labels and the counts into boxes. Saving checks all
 * boxes before it changes the table, so a refused box leaves table and store as they were. The
 * table counts bands from 1 and the controls count from 0, which is where the index shifts come
 * from. EnkoBun_Tbl has to be filled before the form is shown.
 */
#include "mrx6/development/settings/enko_bun_form.h"

#include <limits>
#include <optional>

#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

namespace {

// Two columns of ten boxes, less one: the end of both the checking loop and the key ring.
constexpr int16_t EnkoBun_Last_Box = 19;
// The "分割" after the R and the round box of each row.
constexpr int EnkoBun_Unit_Labels[10][2] = {{0, 5},   {6, 9},   {11, 14}, {15, 17}, {20, 21},
                                            {23, 24}, {25, 26}, {27, 28}, {29, 30}, {31, 33}};
// A band cannot be divided into no parts or fewer.
constexpr int16_t EnkoBun_Min_Count = 1;
// The counts are kept as int16_t, so 32767 is the largest that fits; 40000 is refused instead of
// wrapping round.
constexpr int16_t EnkoBun_Max_Count = std::numeric_limits<int16_t>::max();

using P = Caption_Property;

// In English the title takes two lines. Top 360 and height 375 end it at 735, just above the
// column heads at 750.
constexpr Caption_Row k展開円弧分割設定_F_English[] = {
    Title("Set up"),
    Cap("Label1", 2, "Only integers are reflected"),
    Cap("L_Size", 6, "Number of divisions according\r   to circumference size"),
    Set("L_Size", 6, P::Top, 360),
    Set("L_Size", 6, P::Height, 375),
    Cap("Label1", 18, "Diameter"),
    Cap("Label1", 32, "R Divisions"),
    Cap("Label1", 0, "Divisions"),
    Cap("Label1", 5, "Divisions"),
    Cap("Label1", 6, "Divisions"),
    Cap("Label1", 9, "Divisions"),
    Cap("Label1", 11, "Divisions"),
    Cap("Label1", 14, "Divisions"),
    Cap("Label1", 15, "Divisions"),
    Cap("Label1", 17, "Divisions"),
    Cap("Label1", 20, "Divisions"),
    Cap("Label1", 21, "Divisions"),
    Cap("Label1", 23, "Divisions"),
    Cap("Label1", 24, "Divisions"),
    Cap("Label1", 25, "Divisions"),
    Cap("Label1", 26, "Divisions"),
    Cap("Label1", 27, "Divisions"),
    Cap("Label1", 28, "Divisions"),
    Cap("Label1", 29, "Divisions"),
    Cap("Label1", 30, "Divisions"),
    Cap("Label1", 31, "Divisions"),
    Cap("Label1", 33, "Divisions"),
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", P::FontSize, 9),
    Cap("CB_Exit", "Return"),
    Cap("Label1", 8, "SP Divisions"),
};

}  // namespace

void Lang_展開円弧分割設定_F() { Apply_Captions(*展開円弧分割設定_F, k展開円弧分割設定_F_English); }

展開円弧分割設定_F_Form::展開円弧分割設定_F_Form() {
  Caption = "円周分割設定";
  Move(0, 0, 5400, 6600);
  L_Size[6].Caption = "円周サイズ別分割数";
  L_Size[6].Move(240, 240, 3000, 300);
  Label1[2].Caption = "整数のみ反映";
  Label1[2].Move(3360, 240, 1620, 480);  // on two lines beside the heading
  Label1[18].Caption = "直径";
  // The column heads under the heading, which takes two lines in English.
  Label1[18].Move(240, 750, 1300, 300);
  Label1[32].Caption = "R分割数";
  Label1[32].Move(1680, 750, 1500, 300);
  Label1[8].Caption = "丸分割数";
  Label1[8].Move(3360, 750, 1500, 300);
  // Row k holds box k and box k + 10, the two counts of band k + 1. The last row starts at 4860
  // and its boxes end at 5190, clear of the buttons at 5400.
  for (int16_t k = 0; k < 10; ++k) {
    const double top = 1080 + 420.0 * k;
    L_MaxSize[k].Move(240, top, 1300, 300);
    L_MaxSize[k].Alignment = 1;
    TB_TenkaiTB[k].Move(1680, top, 800, 330);
    TB_TenkaiTB[static_cast<int16_t>(k + 10)].Move(3360, top, 800, 330);
    // Up to the next column's box: room for "Divisions".
    Label1[static_cast<int16_t>(EnkoBun_Unit_Labels[k][0])].Move(2520, top, 840, 300);
    Label1[static_cast<int16_t>(EnkoBun_Unit_Labels[k][1])].Move(4200, top, 840, 300);
    // Label1 also holds the note and the column heads, so the unit captions go by the index table
    // and not over the whole array.
    for (int u : EnkoBun_Unit_Labels[k]) Label1[static_cast<int16_t>(u)].Caption = "分割";
  }
  CB_RePair.Caption = "修　正";
  CB_RePair.Move(1680, 5400, 1300, 480);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(3360, 5400, 1300, 480);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  TB_TenkaiTB.Click = [this](int16_t i) { TB_TenkaiTB_Click(i); };
  TB_TenkaiTB.KeyPress = [this](int16_t i, int16_t& k) { TB_TenkaiTB_KeyPress(i, k); };
}

// False means only that a box was refused. A load, and a mode that is neither of the two, give
// true, the latter without doing anything.
bool 展開円弧分割設定_F_Form::展開円弧分割数設定_Set(const std::string& mode) {
  if (mode == "LOAD") {
    for (std::size_t k = 1; k <= 10; ++k) {
      const auto row = static_cast<int16_t>(k - 1);
      // The last band has no upper bound: it starts above the ninth.
      L_MaxSize[row].Caption =
          k < 10 ? "～" + Box_Text(EnkoBun_Tbl[k].最大サイズ) : Box_Text(EnkoBun_Tbl[9].最大サイズ + 1) + "～";
      // Band 1 fills boxes 0 and 10, band 10 boxes 9 and 19.
      TB_TenkaiTB[row].Text = Box_Text(EnkoBun_Tbl[k].分割数);
      TB_TenkaiTB[static_cast<int16_t>(row + 10)].Text = Box_Text(EnkoBun_Tbl[k].丸ダクト分割数);
    }
    return true;
  }
  if (mode != "SAVE") return true;
  // Holds the checked counts until all twenty have passed. Writing each one straight into
  // EnkoBun_Tbl would leave the table half changed when a later box is refused.
  std::array<int16_t, 20> counts{};
  for (int16_t i = 0; i <= EnkoBun_Last_Box; ++i) {
    // The first refused box ends the loop, so the user gets one message at a time.
    const std::optional<int16_t> n = Box_Whole_Checked(TB_TenkaiTB[i], EnkoBun_Min_Count, EnkoBun_Max_Count);
    if (!n) return false;
    counts[static_cast<std::size_t>(i)] = *n;
  }
  for (std::size_t k = 1; k <= 10; ++k) {
    EnkoBun_Tbl[k].分割数 = counts[k - 1];
    // The round counts start at index 10, hence k + 9: band 1 reads counts[10], band 10
    // counts[19].
    EnkoBun_Tbl[k].丸ダクト分割数 = counts[k + 9];
  }
  TenkaiSet_EnkoBun("SAVE");
  return true;
}

// The result of the load is not needed here, since loading cannot refuse a box.
void 展開円弧分割設定_F_Form::Form_Load() {
  Lang_展開円弧分割設定_F();
  展開円弧分割数設定_Set("LOAD");
  Select_All(TB_TenkaiTB[0]);
}

void 展開円弧分割設定_F_Form::CB_RePair_Click() {
  // A refused box keeps what was typed, focused, for the user to mend.
  if (!展開円弧分割数設定_Set("SAVE")) return;
  // Shows the counts as stored: 12.9 typed comes back as 12, and 1e2 as 100.
  展開円弧分割数設定_Set("LOAD");
  Select_All(TB_TenkaiTB[0]);
}

// Typed counts that were not saved are dropped, as only CB_RePair_Click writes them to the table.
void 展開円弧分割設定_F_Form::CB_Exit_Click() { vb::Unload(*this); }

void 展開円弧分割設定_F_Form::TB_TenkaiTB_Click(int16_t Index) { Select_All(TB_TenkaiTB[Index]); }

void 展開円弧分割設定_F_Form::TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii) {
  Box_Ring_KeyPress(TB_TenkaiTB, Index, KeyAscii, EnkoBun_Last_Box);
}

}  // namespace mrx6
