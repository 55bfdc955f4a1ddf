// The keyboard side and the command buttons of InputMF_F: the item-number filters, the size boxes'
// Enter / "*" / "+" keys, the completeness check, 登録 with its refusals, the weight label of a
// flange-type item, printing the sketch, the item list and leaving the form.
#include <ctime>
#include <filesystem>
#include <string>

#include "mrx6/checks/maru_figure_call.h"
#include "mrx6/common/entry_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/spec_name_id.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/entry/mf_weight.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "mrx6/shell/spec_lists.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tanpin_no.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/process/printers.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// Neither set holds Enter, yet both handlers test for code 13 after filtering, so Key_Filter has
// to let that code through.
constexpr char MF_Nbr1_Keys[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr char MF_Nbr2_Keys[] = "0123456789";

// With the whole text selected, the next character typed replaces the old value instead of being
// added to it.
void MF_Select_All(vb::TextBox& box) {
  box.SelStart = 0;
  box.SelLength = vb::Len(box.Text.get());
}

// Whether box b is one the kind uses: up to the last box the slot map gives, and every box a slot of
// the map stands in (the ready-made fittings keep their last box at 0 although their map uses more).
bool MF_Box_Used(int16_t b) {
  // With Size_Last at 4 and one slot of the map standing in box 9, boxes 0 to 4 and box 9 count as
  // used, while 5 to 8 do not.
  if (b <= Size_Last) return true;
  for (int16_t box : Size_Map)
    if (box == b) return true;
  return false;
}

// The time a print is named by: 20261219_231502.
std::string MF_Print_Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &local);
  return text;
}

}  // namespace

// Each handler holds the bare this pointer, so the form must stay at its address as long as its
// controls can raise events.
void InputMF_F_Entry::Wire_Keys() {
  TB_TanpinNbr1.KeyPress = [this](int16_t& k) { TB_TanpinNbr1_KeyPress(k); };
  TB_TanpinNbr2.KeyPress = [this](int16_t& k) { TB_TanpinNbr2_KeyPress(k); };
  Size.Click = [this](int16_t i) { Size_Click(i); };
  Size.KeyPress = [this](int16_t i, int16_t& k) { Size_KeyPress(i, k); };
  CB_Out.Click = [this] { CB_Out_Click(); };
  CB_Print.Click = [this] { CB_Print_Click(); };
  CB_Cancel.Click = [this] { CB_Cancel_Click(); };
  CB_ReDel.Click = [this] { CB_ReDel_Click(); };
}

void InputMF_F_Entry::TB_TanpinNbr1_KeyPress(int16_t& KeyAscii) {
  // KeyAscii is a reference: the filtered code goes back to the text box, and the Enter test works
  // on that result, not on the raw key.
  KeyAscii = Key_Filter(KeyAscii, MF_Nbr1_Keys);
  if (KeyAscii == 13) {
    TB_TanpinNbr2.SetFocus();
    MF_Select_All(TB_TanpinNbr2);
  }
}

void InputMF_F_Entry::TB_TanpinNbr2_KeyPress(int16_t& KeyAscii) {
  KeyAscii = Key_Filter(KeyAscii, MF_Nbr2_Keys);
  if (KeyAscii == 13) CB_Maru_Kisei[0].SetFocus();
}

void InputMF_F_Entry::Size_Click(int16_t Index) {
  // The old mark is cleared before Size_Index is overwritten, otherwise two boxes would stay
  // coloured. Clicking the box that is already current turns it grey and then back again.
  if (Size.Exists(Size_Index)) Size[Size_Index].BackColor = MF_Box_Grey;
  Size_Index = Index;
  Size[Index].BackColor = MF_Box_Current;
  MF_Select_All(Size[Index]);
}

void InputMF_F_Entry::Size_KeyPress(int16_t Index, int16_t& KeyAscii) {
  Last_Box = 13;
  // "+" (43) closes the size entry. The code is set to 0 so that the sign is not typed into the
  // box.
  if (KeyAscii == 43) {
    KeyAscii = 0;
    // Box 13 must be filled for every kind, so it is tested apart; boxes 0 to 12 count only when
    // MF_Box_Used says so. The loop stops at the first gap.
    bool complete = !Size[13].Text.get().empty();
    for (int16_t b = 0; complete && b <= 12; ++b)
      if (MF_Box_Used(b) && Size[b].Text.get().empty()) complete = false;
    if (!complete) {
      vb::MsgBox("ｻｲｽﾞ・数量を全て入力して下さい！", vb::vbExclamation + vb::vbOKOnly, "確認！");
      return;
    }
    // CB_Out_Click refuses to register while Figure_Ready is 0, so this may be set only after the
    // completeness check has passed.
    Figure_Ready = -1;
    Siyo_Refresh(Sizes());
    CB_Out.SetFocus();
    FG_Kg(0);
    return;
  }
  if (KeyAscii == 13) {
    Size[Index].Alignment = vb::Len(Size[0].Text.get()) < 6 ? 1 : 0;
    Size[Index].SelStart = 0;
    if (Index < 13) {
      Size[Index].BackColor = MF_Box_Grey;
      // The counter is the member Box_Index, not a local, so it still names the box reached after
      // the return; OB_Ana_Click puts the focus there. Enter in box 3 with box 4 hidden and box 5
      // visible draws with Box_Index at 5.
      for (Box_Index = static_cast<int16_t>(Index + 1); Box_Index <= 13; ++Box_Index) {
        if (!Size[Box_Index].Visible) continue;
        Byouga_Maru_Call();
        // 99 means that no particular box is asked for. A request is honoured ahead of the normal
        // order and put back to 99, so it serves a single Enter.
        if (Next_Size_Index != 99 && Size.Exists(Next_Size_Index)) {
          vb::TextBox& box = Size[Next_Size_Index];
          box.SetFocus();
          MF_Select_All(box);
          box.BackColor = MF_Box_Current;
          Next_Size_Index = 99;
          return;
        }
        // Visibility is tested again because the drawing ran since the first test. If the box is
        // hidden by now, the search goes on and draws again for the next visible one.
        if (Size[Box_Index].Visible) {
          vb::TextBox& box = Size[Box_Index];
          box.SetFocus();
          MF_Select_All(box);
          box.BackColor = MF_Box_Current;
          Size_Index = Box_Index;
          return;
        }
      }
    } else if (Index == 13) {
      Size[0].SetFocus();
      MF_Select_All(Size[0]);
      Size[13].BackColor = MF_Box_Grey;
      Size[0].BackColor = MF_Box_Current;
      Size_Index = 0;
    }
    return;
  }
  // "*" (42) walks backwards without drawing: from box 5 with box 4 hidden it lands on 3, and from
  // box 0 it wraps to 13.
  if (KeyAscii == 42) {
    if (Index > 0 && Index <= 13) {
      Size[Index].BackColor = MF_Box_Grey;
      for (Box_Index = static_cast<int16_t>(Index - 1); Box_Index >= 0; --Box_Index) {
        if (!Size[Box_Index].Visible) continue;
        Size[Box_Index].SetFocus();
        Size[Box_Index].BackColor = MF_Box_Current;
        Size_Index = Box_Index;
        return;
      }
    } else if (Index == 0) {
      Size[13].SetFocus();
      Size[13].BackColor = MF_Box_Current;
      Size[0].BackColor = MF_Box_Grey;
      Size_Index = 13;
    }
  }
}

// Gathers every gap into one message instead of stopping at the first. The flag returns 0 when
// nothing is missing and -1 after the message; fields in hidden frames are not asked for.
void InputMF_F_Entry::CB_Err_Check_MF(int16_t& flag) {
  std::string missing;
  auto need = [&missing](bool empty, const std::string& item) {
    if (empty) missing += item + "\r\n";
  };
  if (F_Teppan.Visible) {
    need(CB_Tepp_Zai.Text.get().empty(), "鉄板材質");
    need(CB_Tepp_Size.Text.get().empty(), "鉄板板厚");
  }
  if (F_Angle.Visible) {
    need(CB_Angle_Zai.Text.get().empty(), "アングル材質");
    need(CB_Angle_Size.Text.get().empty(), "アングルサイズ");
  }
  if (F_Maru_Kisei_Kouhou.Visible) {
    for (int16_t n = 1; n <= 4; ++n) {
      // n counts from 1 for the message and the controls from 0: n = 3 tests control 2 and reports
      // "工法 C3".
      const vb::ComboBox& c = CB_Kisei_Kouhou[static_cast<int16_t>(n - 1)];
      need(c.Visible && c.Text.get().empty(), "工法 C" + std::to_string(n));
    }
    for (int16_t n = 1; n <= 4; ++n) {
      const vb::ComboBox& c = CB_Kisei_Angle_Size[static_cast<int16_t>(n - 1)];
      // CB_Kisei_Kouhou_Click shows the angle boxes of a joint only for the flange method, so the
      // visibility test keeps other joints from being refused.
      need(c.Visible && c.Text.get().empty(), "アングルサイズ C" + std::to_string(n));
    }
    for (int16_t n = 1; n <= 4; ++n) {
      const vb::ComboBox& c = CB_Kisei_Angle_Zai[static_cast<int16_t>(n - 1)];
      need(c.Visible && c.Text.get().empty(), "アングル材質 C" + std::to_string(n));
    }
  }
  if (missing.empty()) {
    flag = 0;
    return;
  }
  flag = -1;
  vb::MsgBox(missing + "\r\n" + "以上の項目にエラーがあるため登録・修正できません。", vb::vbOKOnly, "入力ﾁｪｯｸ");
}

void InputMF_F_Entry::FG_Kg(int16_t) {
  // A blank size skips the lookup and an unknown name also gives 0, so the ID of an earlier choice
  // does not linger.
  const std::string size = vb::RTrim(CB_Angle_Size.Text.get());
  FG_AngleSize_ID =
      size.empty() ? 0 : Spec_NameToID("[Spec_補強_ｻｲｽﾞ]", "補強鋼材ｻｲｽﾞID", "鋼材ｻｲｽﾞ", size).value_or(0);
  double w = 0;
  try {
    w = FG_Kg_Calc(MF_FG_Name);
  } catch (const Item_Record_Error&) {
    w = 0;  // no angle row: no weight is better than a plate-only one
  }
  // Zero stands for "no weight", whether calculated or set after the missing angle row, and hides
  // both labels.
  const bool shown = w != 0;
  L_Kg[0].Visible = shown;
  L_Kg[1].Visible = shown;
  if (shown) L_Kg[1].Caption = vb::CStr(Round_Up(w, -2));
}

// Each refusal returns before DataMF_Save, so nothing is saved until all tests have passed.
void InputMF_F_Entry::CB_Out_Click() {
  if (Figure_Ready == 0) {
    vb::MsgBox(std::string(" ＋ キー") + "\r" + "が入力されていない為登録出来ません！", vb::vbCritical, "入力ﾁｪｯｸ");
    return;
  }
  if (TB_TanpinNbr1.Text.get().empty()) {
    vb::MsgBox(" 単品番号1が正常に入力されていない為登録出来ません！", vb::vbCritical, "入力ﾁｪｯｸ");
    TB_TanpinNbr1.SetFocus();
    return;
  }
  // Val gives 0 for empty text as well as for "0" or "00", so one test refuses them all.
  if (vb::Val(TB_TanpinNbr2.Text.get()) == 0) {
    vb::MsgBox(" 単品番号2が正常に入力されていない為登録出来ません！", vb::vbCritical, "入力ﾁｪｯｸ");
    TB_TanpinNbr2.SetFocus();
    return;
  }
  int16_t flag = 0;
  CB_Err_Check_MF(flag);
  if (flag == -1) return;
  // The conditions stop at the first false one, so the search for an equal number runs only when
  // the button does not show Cap_Syusei and Seigyoban_Kind is 0. An item under correction would
  // otherwise collide with its own number.
  if (CB_Out.Caption.get() != Cap_Syusei && Seigyoban_Kind == 0 &&
      Check_TanpinNo_MF(TB_TanpinNbr1.Text.get(), vb::Val(TB_TanpinNbr2.Text.get()))) {
    vb::MsgBox(std::string("同じ系統番号があります。") + "\r" + "登録出来ません！", vb::vbCritical, "登録ﾁｪｯｸ");
    return;
  }
  int16_t mode = 0;
  DataMF_Save(mode);
}

void InputMF_F_Entry::CB_Print_Click() {
  // One page of the sketch at its own size from the page's corner; with no printer the PDF is kept in
  // the home folder's print folder under the form's name and the time.
  const std::filesystem::path kept = vb::HomeFolder() / "Print" / ("InputMF_F_" + MF_Print_Stamp() + ".pdf");
  try {
    PrintedTo = vb::PrintPages({&Pic1}, "InputMF_F", {}, kept);
  } catch (const helmcam::Error& e) {
    // Cleared so that a failed print does not leave the target of an earlier one behind.
    PrintedTo.clear();
    vb::MsgBox(e.what(), vb::vbCritical + vb::vbOKOnly, "印刷");
  }
}

void InputMF_F_Entry::CB_Cancel_Click() {
  // The state is reset before Unload, while the form is still loaded. Figure_Ready at 0 makes "+"
  // necessary again before registering, and -1 in the memos is the list index for "nothing
  // chosen".
  InputMF_Clear_M();
  Figure_Ready = 0;
  Fureki_Zai_Memo = {-1, -1};
  Fureki_L_Memo = {-1, -1};
  List_Combo = nullptr;
  vb::Unload(*this);
}

void InputMF_F_Entry::CB_ReDel_Click() { Make_ListMF(); }

}  // namespace mrx6
