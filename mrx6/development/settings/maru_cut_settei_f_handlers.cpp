/*
 * Connects the round cut dialog to the settings held in Maru_Cut, Maru_RCut and MaruInput_Pattern.
 * Loading the form fills its lists, copies memory into the controls and selects the first box. The
 * repair button runs the way back: all boxes are checked first, then memory is overwritten, then
 * TenkaiSet_MaruCut is called. The band heads are refreshed on loading and when the limit box is
 * left, without touching memory.
 */
#include "mrx6/development/settings/maru_cut_settei_f_handlers.h"

#include <array>
#include <cmath>
#include <limits>

#include "mrx6/common/development_state.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

namespace {

constexpr int16_t MaruCut_Last_Box = 16, MaruCut_Limit_Box = 8;

// A stored list position chosen in its list; a position the list does not have chooses nothing.
void MaruCut_Select(vb::ComboBox& list, int16_t index) {
  // The lists must already be filled, since ListCount decides what is accepted. With the two
  // entries of the centre-cut list, a stored 2 becomes -1, and a later save stores that -1 unless
  // the user picks an entry.
  list.ListIndex = index >= 0 && index < list.ListCount() ? index : int16_t{-1};
}

// An option pair holding the codes 1 and 2: the button of the stored code chosen, neither for another code;
// back, the chosen button's code, the stored code kept when neither is chosen.
void MaruCut_Choose(vb::ControlArray<vb::OptionButton>& pair, int16_t code) {
  pair[0].Value = code == 1;
  pair[1].Value = code == 2;
}
void MaruCut_Chosen(vb::ControlArray<vb::OptionButton>& pair, int16_t& code) {
  if (pair[0].Value) code = 1;
  else if (pair[1].Value) code = 2;
}

}  // namespace

// The lambdas capture this, so they are valid only for this very object and as long as it lives.
展開丸カット設定_F_Handlers::展開丸カット設定_F_Handlers() {
  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  TB_TenkaiTB.Click = [this](int16_t i) { TB_TenkaiTB_Click(i); };
  TB_TenkaiTB.KeyPress = [this](int16_t i, int16_t& k) { TB_TenkaiTB_KeyPress(i, k); };
  TB_TenkaiTB.LostFocus = [this](int16_t i) { TB_TenkaiTB_LostFocus(i); };
}

// The name is put together from the captions on show, so a message follows the language of the
// form.
std::string 展開丸カット設定_F_Handlers::Box_Name(int16_t box) const {
  struct Where {
    const vb::Frame* frame;
    int16_t group, head;  // elements of Label2
  };
  // One row per box 0 to 8: frame, group label, head label. Box 8 has no head of its own, hence
  // the -1.
  const Where boxes[9] = {{&Frame1, 11, 0}, {&Frame1, 11, 1}, {&Frame1, 12, 2}, {&Frame1, 12, 3}, {&Frame3, 14, 4},
                          {&Frame3, 14, 5}, {&Frame4, 16, 6}, {&Frame4, 16, 7}, {&Frame4, 27, -1}};
  if (box <= MaruCut_Limit_Box) {
    const Where& w = boxes[box];
    std::string name = w.frame->Caption.get() + " " + Label2[w.group].Caption.get();
    return w.head < 0 ? name : name + " " + Label2[w.head].Caption.get();
  }
  // From box 9 on, boxes come in pairs, band 1 then band 2. Box 12 gives n = 1 and remainder 1:
  // Label3[5], the second position, with the band 2 head.
  const int16_t n = static_cast<int16_t>((box - 9) / 2);
  const vb::Label& band = (box - 9) % 2 == 0 ? L_Size1 : L_Size2;
  return Frame4.Caption.get() + " " + Label2[17].Caption.get() + " " + Label3[static_cast<int16_t>(4 + n)].Caption.get() +
         " " + band.Caption.get();
}

void 展開丸カット設定_F_Handlers::Band_Heads(double limit) {
  // A limit of 200 shows "～200" and "201～".
  L_Size1.Caption = "～" + Box_Text(limit);
  L_Size2.Caption = Box_Text(limit + 1) + "～";
}

bool 展開丸カット設定_F_Handlers::展開丸カット設定_Set(const std::string& mode) {
  Maru_Cut_Values& c = Maru_Cut;
  Maru_RCut_Rec& first = Maru_RCut[1];
  if (mode == "LOAD") {
    MaruCut_Select(CB_Cut_Kind[0], c.重ねシロハゼカットパターン);
    TB_TenkaiTB[0].Text = Box_Text(c.重ねシロVカット_W);
    TB_TenkaiTB[1].Text = Box_Text(c.重ねシロVカット_H);
    TB_TenkaiTB[2].Text = Box_Text(c.重ねシロコーナーカットS_W);
    TB_TenkaiTB[3].Text = Box_Text(c.重ねシロコーナーカットW_W);
    MaruCut_Select(CB_Cut_Kind[1], c.センターカットパターン);
    TB_TenkaiTB[4].Text = Box_Text(c.センターカットVカット_W);
    TB_TenkaiTB[5].Text = Box_Text(c.センターカットVカット_H);
    MaruCut_Choose(OB_MaruInput_Pattern, MaruInput_Pattern);
    MaruCut_Choose(OB_Oval_Pattern, c.オーバル板取りパターン);
    for (int16_t n = 1; n <= 4; ++n) {
      // Records 1 to 4 are used, never element 0. Record n goes with list n + 1 and boxes 7 + 2n
      // and 8 + 2n, so n = 1 fills boxes 9 and 10 and n = 4 fills 15 and 16.
      const Maru_RCut_Rec& side = Maru_RCut[static_cast<std::size_t>(n)];
      MaruCut_Select(CB_Cut_Kind[static_cast<int16_t>(n + 1)], side.カットパターン);
      TB_TenkaiTB[static_cast<int16_t>(7 + 2 * n)].Text = Box_Text(side.コーナーカットW[1]);
      TB_TenkaiTB[static_cast<int16_t>(8 + 2 * n)].Text = Box_Text(side.コーナーカットW[2]);
    }
    // Record 1 speaks for all four positions here; the next save copies these values over the
    // other three.
    TB_TenkaiTB[6].Text = Box_Text(first.Vカット_W);
    TB_TenkaiTB[7].Text = Box_Text(first.Vカット_H);
    TB_TenkaiTB[MaruCut_Limit_Box].Text = Box_Text(first.上限サイズ[1]);
    Band_Heads(first.上限サイズ[1]);
    return true;
  }
  if (mode != "SAVE") return true;

  // Every box is checked, in box order, before anything is kept: the whole numbers against their 16-bit
  // columns, the band limit against its 32-bit one.
  std::array<int16_t, MaruCut_Last_Box + 1> whole{};
  for (int16_t box = 0; box <= MaruCut_Last_Box; ++box) {
    vb::TextBox& b = TB_TenkaiTB[box];
    // Rounding comes before the range check: 32767.4 becomes 32767 and fits, while 32767.5 becomes
    // 32768 and is too large for a 16-bit column.
    const double v = std::nearbyint(Box_Number(b.Text.get()));
    if (box == MaruCut_Limit_Box) {
      if (!Box_Range_Checked(b, Box_Name(box), v, std::numeric_limits<int32_t>::min(),
                             std::numeric_limits<int32_t>::max()))
        return false;
      // The limit is not put in whole, whose element 8 stays 0 and is not read.
      continue;
    }
    if (!Box_Range_Checked(b, Box_Name(box), v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()))
      return false;
    whole[static_cast<std::size_t>(box)] = static_cast<int16_t>(v);
  }

  c.重ねシロハゼカットパターン = CB_Cut_Kind[0].ListIndex;
  c.重ねシロVカット_W = whole[0];
  c.重ねシロVカット_H = whole[1];
  c.重ねシロコーナーカットS_W = whole[2];
  c.重ねシロコーナーカットW_W = whole[3];
  c.センターカットパターン = CB_Cut_Kind[1].ListIndex;
  c.センターカットVカット_W = whole[4];
  c.センターカットVカット_H = whole[5];
  MaruCut_Chosen(OB_MaruInput_Pattern, MaruInput_Pattern);
  MaruCut_Chosen(OB_Oval_Pattern, c.オーバル板取りパターン);
  // Read again from the text because the value checked above was rounded, and the limit keeps its
  // decimals.
  const double limit = Box_Number(TB_TenkaiTB[MaruCut_Limit_Box].Text.get());
  for (std::size_t n = 1; n <= 4; ++n) {
    Maru_RCut_Rec& side = Maru_RCut[n];
    side.カットパターン = CB_Cut_Kind[static_cast<int16_t>(n + 1)].ListIndex;
    side.コーナーカットW[1] = whole[7 + 2 * n];
    side.コーナーカットW[2] = whole[8 + 2 * n];
    // The V cut and the band-1 limit are one setting for all four positions; band 2's limit stays.
    side.Vカット_W = whole[6];
    side.Vカット_H = whole[7];
    side.上限サイズ[1] = limit;
  }
  // Comes last so that the records already hold the new values.
  TenkaiSet_MaruCut("SAVE");
  return true;
}

// Lang_展開丸カット設定_F fills the lists of the default instance, while LOAD reads this object's own, so
// the two must be the same object. LOAD has to follow it, or MaruCut_Select would meet empty
// lists.
void 展開丸カット設定_F_Handlers::Form_Load() {
  Lang_展開丸カット設定_F();
  展開丸カット設定_Set("LOAD");
  Select_All(TB_TenkaiTB[0]);
}

// After typing 12.4, memory holds 12 while the box goes on showing 12.4.
void 展開丸カット設定_F_Handlers::CB_RePair_Click() {
  // A refused box keeps what was typed, focused, for the user to mend. The boxes are not reloaded.
  if (!展開丸カット設定_Set("SAVE")) return;
  Select_All(TB_TenkaiTB[0]);
}

void 展開丸カット設定_F_Handlers::CB_Exit_Click() { vb::Unload(*this); }

void 展開丸カット設定_F_Handlers::TB_TenkaiTB_Click(int16_t Index) { Select_All(TB_TenkaiTB[Index]); }

void 展開丸カット設定_F_Handlers::TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii) {
  Box_Ring_KeyPress(TB_TenkaiTB, Index, KeyAscii, MaruCut_Last_Box);
}

void 展開丸カット設定_F_Handlers::TB_TenkaiTB_LostFocus(int16_t Index) {
  // Only the heads change here; the records keep the old limit until a save.
  if (Index == MaruCut_Limit_Box) Band_Heads(Box_Number(TB_TenkaiTB[Index].Text.get()));
}

void 展開丸カット設定_F_Install() { 展開丸カット設定_F.Build_As<展開丸カット設定_F_Handlers>(); }

}  // namespace mrx6
