#include "mrx6/development/settings/maru_duct_settei_f_handlers.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/settings/maru_cut_settei_f_handlers.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

namespace {

constexpr int16_t MaruDuct_Last_Box = 156;
constexpr int16_t MaruDuct_First_Size = 144, MaruDuct_First_Kirihaba = 149, MaruDuct_T_Hosei = 155,
                  MaruDuct_Y_Hosei = 156;

// Dialog row r of the seam grid: material class r / 6 + 1 and within it 接合 S, 接合 W, 繋ぎ S, 繋ぎ W, then
// the take-off seams of T and Y pipes (side S only).
int MaruDuct_Kind(int16_t box) { return box / 6 % 6; }
double& MaruDuct_Seam(int16_t box) {
  const int row = box / 6, m = row / 6 + 1, kind = row % 6;
  const std::size_t k = static_cast<std::size_t>(box % 6 + 1);
  if (kind < 4) return Maru_HazeSiro[static_cast<std::size_t>(kind % 2 + 1)][static_cast<std::size_t>(2 * m - 1 + kind / 2)][k];
  return Maru_HazeSiro[1][static_cast<std::size_t>(8 + 2 * m - 1 + (kind - 4))][k];
}

// The boxes the store reads as a number outright: the take-off rows and every box from the largest sizes on.
bool MaruDuct_Strict(int16_t box) { return box >= MaruDuct_First_Size || MaruDuct_Kind(box) >= 4; }

// An option pair: the button of the stored code 0 or 1 chosen; any other code chooses neither.
void MaruDuct_Choose(vb::ControlArray<vb::OptionButton>& pair, double code) {
  const double n = std::nearbyint(code);
  if (n == 0 || n == 1) {
    pair[static_cast<int16_t>(n)].Value = true;
  } else {
    pair[0].Value = false;
    pair[1].Value = false;
  }
}
// The code of the chosen button, 0 for the first and 1 for the second; with neither chosen (a stored code
// that has no button) the stored code stays.
template <typename T>
void MaruDuct_Chosen(vb::ControlArray<vb::OptionButton>& pair, T& code) {
  if (pair[0].Value) code = 0;
  else if (pair[1].Value) code = 1;
}

}  // namespace

展開丸ダクト設定_F_Handlers::展開丸ダクト設定_F_Handlers() {
  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  CB_MaruCut_Inf.Click = [this] { CB_MaruCut_Inf_Click(); };
  TB_TenkaiTB.Click = [this](int16_t i) { TB_TenkaiTB_Click(i); };
  TB_TenkaiTB.KeyPress = [this](int16_t i, int16_t& k) { TB_TenkaiTB_KeyPress(i, k); };
}

std::string 展開丸ダクト設定_F_Handlers::Box_Name(int16_t box) const {
  if (box < MaruDuct_First_Size) {
    const int row = box / 6, kind = row % 6;
    const Maru_Duct_Class_Labels& c = Maru_Duct_Classes[row / 6];
    const int16_t label = kind < 2 ? c.setu : kind < 4 ? c.tunagi : kind == 4 ? c.take_t : c.take_y;
    std::string name = Label1[c.name].Caption.get() + " " + Label1[label].Caption.get();
    if (kind < 4) name += " " + L_Side[static_cast<int16_t>(row / 6 * 4 + kind)].Caption.get();
    return name + " " + Label2[static_cast<int16_t>(box % 6)].Caption.get();
  }
  if (box < MaruDuct_First_Kirihaba)
    return Frame2.Caption.get() + " " + Label2[static_cast<int16_t>(17 + box - MaruDuct_First_Size)].Caption.get();
  if (box < MaruDuct_T_Hosei)
    return Frame4.Caption.get() + " " + Label2[static_cast<int16_t>(22 + box - MaruDuct_First_Kirihaba)].Caption.get();
  return Frame7.Caption.get() + " " + Label2[static_cast<int16_t>(29 + box - MaruDuct_T_Hosei)].Caption.get();
}

bool 展開丸ダクト設定_F_Handlers::展開丸ダクト設定_Set(const std::string& mode) {
  Maru_Duct_Values& d = Maru_Duct;
  if (mode == "LOAD") {
    for (int16_t box = 0; box < MaruDuct_First_Size; ++box) TB_TenkaiTB[box].Text = Box_Text(MaruDuct_Seam(box));
    for (int16_t i = 0; i < 5; ++i)
      TB_TenkaiTB[static_cast<int16_t>(MaruDuct_First_Size + i)].Text = Box_Text(RoundMax_Size[static_cast<std::size_t>(i)]);
    for (int16_t i = 0; i < 6; ++i)
      TB_TenkaiTB[static_cast<int16_t>(MaruDuct_First_Kirihaba + i)].Text = Box_Text(d.切幅[static_cast<std::size_t>(i + 1)]);
    TB_TenkaiTB[MaruDuct_T_Hosei].Text = Box_Text(d.T管開口補正ｻｲｽﾞ);
    TB_TenkaiTB[MaruDuct_Y_Hosei].Text = Box_Text(d.Y管開口補正ｻｲｽﾞ);
    MaruDuct_Choose(OB_App, d.重ねシロ線);
    MaruDuct_Choose(OB_Maru_Pattern, d.R_RTﾊｾﾞ形式);
    CK_SP_Marking[0].Value = vb::vbUnchecked;
    CK_SP_Marking[1].Value = vb::vbUnchecked;
    const double marking = d.丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定;
    if (marking == 1 || marking == 2) CK_SP_Marking[1].Value = vb::vbChecked;  // センター線
    if (marking == 3 || marking == 2) CK_SP_Marking[0].Value = vb::vbChecked;  // 繋ぎ線
    MaruDuct_Choose(OB_Sp_Erubo_Pattern, d.丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ);
    MaruDuct_Choose(OB_TY_Tunagi, d.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定);
    return true;
  }
  if (mode != "SAVE") return true;

  // Every box read as a number outright is checked, in box order, before anything is kept.
  std::array<double, MaruDuct_Last_Box + 1> strict{};
  for (int16_t box = 0; box <= MaruDuct_Last_Box; ++box) {
    if (!MaruDuct_Strict(box)) continue;
    vb::TextBox& b = TB_TenkaiTB[box];
    const std::optional<double> n = Box_Number_Checked(b, Box_Name(box));
    if (!n) return false;
    // The largest sizes go to whole-number columns of 32 bits.
    if (box < MaruDuct_First_Kirihaba &&
        !Box_Range_Checked(b, Box_Name(box), std::floor(*n), std::numeric_limits<int32_t>::min(),
                           std::numeric_limits<int32_t>::max()))
      return false;
    strict[static_cast<std::size_t>(box)] = *n;
  }

  // The 接合 and 繋ぎ rows take the number the text starts with, all to one decimal below; the largest
  // sizes and the corrections their whole number below.
  for (int16_t box = 0; box < MaruDuct_First_Size; ++box)
    MaruDuct_Seam(box) = MaruDuct_Strict(box) ? Round_Down(strict[static_cast<std::size_t>(box)], -1)
                                             : Box_Tenth(TB_TenkaiTB[box].Text.get());
  for (std::size_t i = 0; i < 5; ++i) RoundMax_Size[i] = std::floor(strict[MaruDuct_First_Size + i]);
  for (std::size_t i = 0; i < 6; ++i) d.切幅[i + 1] = Round_Down(strict[MaruDuct_First_Kirihaba + i], -1);
  d.T管開口補正ｻｲｽﾞ = std::floor(strict[MaruDuct_T_Hosei]);
  d.Y管開口補正ｻｲｽﾞ = std::floor(strict[MaruDuct_Y_Hosei]);
  MaruDuct_Chosen(OB_App, d.重ねシロ線);
  MaruDuct_Chosen(OB_Maru_Pattern, d.R_RTﾊｾﾞ形式);
  const bool joint = CK_SP_Marking[0].Value == vb::vbChecked, centre = CK_SP_Marking[1].Value == vb::vbChecked;
  d.丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定 = joint && centre ? 2 : joint ? 3 : centre ? 1 : 0;
  MaruDuct_Chosen(OB_Sp_Erubo_Pattern, d.丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ);
  MaruDuct_Chosen(OB_TY_Tunagi, d.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定);
  TenkaiSet_MaruDuct("SAVE");
  return true;
}

void 展開丸ダクト設定_F_Handlers::Form_Load() {
  Lang_展開丸ダクト設定_F();
  展開丸ダクト設定_Set("LOAD");
  Select_All(TB_TenkaiTB[0]);
}

void 展開丸ダクト設定_F_Handlers::CB_RePair_Click() {
  // A refused box keeps what was typed, focused, for the user to mend. The boxes are not reloaded.
  if (!展開丸ダクト設定_Set("SAVE")) return;
  Select_All(TB_TenkaiTB[0]);
}

void 展開丸ダクト設定_F_Handlers::CB_Exit_Click() { vb::Unload(*this); }

void 展開丸ダクト設定_F_Handlers::CB_MaruCut_Inf_Click() { 展開丸カット設定_F->Show(); }

void 展開丸ダクト設定_F_Handlers::TB_TenkaiTB_Click(int16_t Index) { Select_All(TB_TenkaiTB[Index]); }

void 展開丸ダクト設定_F_Handlers::TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii) {
  Box_Ring_KeyPress(TB_TenkaiTB, Index, KeyAscii, MaruDuct_Last_Box);
}

void 展開丸ダクト設定_F_Install() { 展開丸ダクト設定_F.Build_As<展開丸ダクト設定_F_Handlers>(); }

}  // namespace mrx6
