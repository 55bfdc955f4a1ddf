// The frame of Input_F: its opening (InputF_Call), the shape reset every shape button runs
// (Syoki_Set), the square/round palette switch, and the keys of the size boxes and item-number boxes.
#include <algorithm>
#include <cmath>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/forms/input_f_sketch_area.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/entry_item.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// Backgrounds of the size boxes: the current box is highlighted, and every move through the boxes
// paints the one being left grey again.
constexpr vb::Color Box_Current = vb::RGB(75, 235, 240);
constexpr vb::Color Box_Grey = vb::RGB(224, 224, 224);
// Character codes as KeyPress delivers them. Key_Back is the asterisk (42), which steps to the
// previous box; it is not the Backspace key, whose code is 8.
constexpr int16_t Key_Enter = 13, Key_Plus = 43, Key_Back = 42;
// The Enter chain ends at the quantity box.
constexpr int16_t Last_Box = 26;

// The program drives the form: the handlers leave the keyboard focus alone.
bool Driven() { return Auto_Input_ID != 0 || CADLink_Running == -1; }

// Skips the focus only. Callers still set the highlight and Size_Index, so the walk through the
// boxes keeps its place while the form is driven.
void Focus(vb::Control& c) {
  if (!Driven()) c.SetFocus();
}

void Select_All(vb::EditControl& box) {
  box.SelStart = 0;
  box.SelLength = static_cast<int32_t>(vb::Len(std::string(box.Text)));
}

// Focus, whole text selected, highlight, and the box becomes the current one.
void Make_Current(Input_F_Form& f, int16_t i) {
  // The box being left is not repainted here; callers grey it before they come here, or two boxes
  // would stay highlighted.
  Focus(f.Size[i]);
  Select_All(f.Size[i]);
  f.Size[i].BackColor = Box_Current;
  Size_Index = i;
}

}  // namespace

void Input_F_Entry::Form_Load() {
  // Item numbers are letters and digits: no Japanese input method in their boxes.
  for (vb::TextBox* box : {&TB_TanpinNbr1, &TB_TanpinNbr2, &TB_YobiNo}) {
    box->MaxLength = 8;
    box->IMEMode = vb::vbIMEOff;
  }
  F_Setu.Visible = false;
  CK_TextClear.Value = vb::vbChecked;
  Slope_Arrows_On_Buttons();
  // A hand-over loads stored items into the form without opening it; their figures preset and select
  // top/bottom settings and the reinforcement kind by list position.
  Tenchi_Lists();
  Yoko_Ho_List();
}

// Clearing first makes the fill repeatable, since both Form_Load and InputF_Call run it. The order
// is fixed because kinds are chosen by position: 四方補強 is 0 and L型補強 is 5.
void Input_F_Entry::Yoko_Ho_List() {
  CB_Yoko_Ho.Clear();
  for (const char* kind : {"四方補強", "Wﾊﾞﾗ補強", "ﾊﾞﾗ補強", "三方W抜き補強", "三方H抜き補強", "L型補強"})
    CB_Yoko_Ho.AddItem(kind);
}

// Gives the four ends identical lists, from Word_Tenchi_None at position 0 to Word_Top_Down at 7.
// Inserting a word in the middle would shift the meaning of each position after it.
void Input_F_Entry::Tenchi_Lists() {
  for (vb::ComboBox& combo : CBox_Tenchi) {
    combo.Clear();
    for (const std::string* word : {&Word_Tenchi_None, &Word_Tenchi_Middle, &Word_Bot_Even, &Word_Top_Even,
                                    &Word_Bot_Up, &Word_Bot_Down, &Word_Top_Up, &Word_Top_Down})
      Add_Word(combo, *word);
  }
}

void Input_F_Entry::InputF_Call(int16_t& mode) {
  Shape_Name.clear();
  Figure_Base_X = 2000;
  // The sketch origin stands 2000 units from the left edge and 2000 above the bottom strip: a
  // scale height of 9000 with a strip of 500 puts it at 6500.
  Figure_Base_Y = Pic1.ScaleHeight() - Input_F_Frame_Strip - 2000;
  // Element 0 of each control array supplies the normal measurements, so its size must still be
  // the normal one when this runs.
  SizeBox_Dims = {Size[0].Width, Size[0].Height, LabelN[0].Width, LabelN[0].Height, Fugou[0].Width, Fugou[0].Height};
  SetuLabel_Dims = {L_SetuNum[0].Width, L_SetuNum[0].Height};
  TenchiF_Dims = {F_Tenchi[0].Width, F_Tenchi[0].Height};
  for (const char* n : {"1", "2", "3", "4", "5"}) CBox_Bun.AddItem(n);
  Add_Word(CBox_Setu, Word_TFD);
  Add_Word(CBox_Setu, Word_FG);
  Bunkatu_Su = {1, 1};
  Yoko_Ho_List();
  Tenchi_Lists();
  // Mode 0 opens the form for the user. Any other value prepares the lists and the sketch origin
  // but neither shows the form nor moves the focus.
  if (mode == 0) {
    Show();
    TB_YobiNo.SetFocus();
  }
}

// Puts the form back to a shape without confirmed sizes. The option frames hidden here come back
// in Size_KeyPress, when "+" confirms a complete item and the job's settings allow them.
void Input_F_Entry::Syoki_Set() {
  for (vb::Control* c : {static_cast<vb::Control*>(&F_BunKatu), static_cast<vb::Control*>(&F_Bunkatu2),
                         static_cast<vb::Control*>(&F_Yoko_Ho), static_cast<vb::Control*>(&F_Tate_Ho),
                         static_cast<vb::Control*>(&F_Guide), static_cast<vb::Control*>(&F_Haze2)})
    c->Visible = false;
  LB_Tepp_Size[1].Visible = false;
  LB_Tepp_Size[2].Visible = false;
  LB_Tepp_Size[0].Visible = false;
  CB_Tepp_Size[1].Visible = false;
  CB_Tepp_Size[2].Visible = false;
  // Three combos per end: joint method, steel size, steel material.
  const int16_t ends = std::clamp<int16_t>(Setu_Count, 0, 4);
  // With Setu_Count 2 this shows CB_Kuti 0 to 5, and the next line shows end labels 0 and 1. The
  // clamp keeps the index within the twelve combos whatever the count holds.
  for (int16_t i = 0; i < ends * 3; ++i) CB_Kuti[i].Visible = true;
  for (int16_t end = 0; end < 4; ++end) LB_SetuEnd[end].Visible = end < ends;
  if (Print_Mode != vb::Text_True) Koubai_Muki = 9;
  Teijaku_Flag = 0;
  // While this is 0, Laid_After_Pass lets each pass through without asking the development; "+" on
  // a complete item sets it to -1.
  Figure_Ready = 0;
  // Dropping the snapshot keeps a later refusal from putting the previous shape's sizes into the
  // new shape's boxes.
  Laid = {};
  Guru_Flag = 0;
  Option_Changed = 0;
  TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = TyokuSun_W4 = 0;
}

// Shows the palette named by kind and leaves the opposite name in Input_Kind, so that variable
// holds what the next press switches to, not what is on screen. An unknown name changes nothing.
void Input_F_Entry::Select_Input_Kind(const std::string& kind) {
  if (kind == "角ダクト入力") {
    F_Kaku.Visible = true;
    F_Maru.Visible = false;
    Frame1[1].Visible = true;
    CB_Haze.Visible = true;
    Frame1[3].Visible = true;
    CB_Lib.Visible = true;
    CB_Select_Input.BackColor = vb::RGB(0, 255, 255);
    CB_Select_Input.Caption = Cap_ToMaru;
    Input_Kind = "丸ダクト入力";
  } else if (kind == "丸ダクト入力") {
    F_Kaku.Visible = false;
    F_Maru.Visible = true;
    Input_Kind = "角ダクト入力";
    CB_Select_Input.BackColor = vb::RGB(0, 255, 0);
    CB_Select_Input.Caption = Cap_ToKaku;
    // Going round also switches consecutive registration off; returning to square does not switch
    // it on again.
    Renban_Mode = 0;
    CB_Input_Continue.Caption = Cap_RenbanOff;
    CB_Input_Continue.BackColor = vb::RGB(0, 255, 0);
  }
}

void Input_F_Entry::CB_Select_Input_Click() {
  // The argument may be the very string that Select_Input_Kind rewrites. Its two cases must
  // therefore stay an if / else if: two separate ifs could switch to round and straight back.
  Select_Input_Kind(Input_Kind);
  Pic_Clear();
  InputF_Reset();
}

void Input_F_Entry::Move_First_TB(int16_t) {
  TB_TanpinNbr1.SetFocus();
  Select_All(TB_TanpinNbr1);
}

// Greying comes before highlighting, so selecting the box that is already current leaves it
// highlighted. The existence test is needed because the indexes run 0 to 26 and then jump to 99.
void Input_F_Entry::Size_TBox_Select(int16_t index) {
  if (Size.Exists(Size_Index)) Size[Size_Index].BackColor = Box_Grey;
  Size_Index = index;
  Focus(Size[index]);
  Size[index].BackColor = Box_Current;
}

void Input_F_Entry::Size_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii == Key_Enter) {
    Size[Index].Alignment = vb::Len(std::string(Size[0].Text)) >= 6 ? 0 : 1;
    Size[Index].SelStart = 0;
  }
  if (KeyAscii == Key_Plus) {
    // Swallows the "+" so that it does not end up in the size text.
    KeyAscii = 0;
    bool complete = !Size[26].Text->empty();
    // Hidden boxes count as well: each one from 0 to Size_Last needs some text, as does the
    // quantity box. Only emptiness is tested here, not whether the text is a number.
    for (int16_t i = 0; i <= Size_Last && complete; ++i)
      if (Size[i].Text->empty()) complete = false;
    if (!complete) {
      Msg_Show(82);
      return;
    }
    // Must be set before the check and Laid_After_Pass run, because the latter asks the
    // development only about an item marked -1.
    Figure_Ready = -1;
    Size_Entered = -1;
    Siyo_Refresh(Sizes());
    if (Bunkatu_Enable == -1) {
      F_BunKatu.Visible = Bunkatu_Use != 0;
      F_Bunkatu2.Visible = Bunkatu_Use2 != 0;
    } else {
      F_BunKatu.Visible = false;
      F_Bunkatu2.Visible = false;
    }
    if (Job_Hokyo_Yoko == -1) F_Yoko_Ho.Visible = YokoHo_Enable == -1;
    if (Job_Hokyo_Tate[0] == -1) F_Tate_Ho.Visible = TateHo_Enable == -1;
    if (Family_Rows_Of(Shape_Name).guide_vanes) F_Guide.Visible = true;
    if (Job_Hokyo_Tate[1] == -1) F_Thilot.Visible = true;
    NumSet_Call(Sizes());
    // The -1 says that no single box was typed, so a refusal here restores no sizes. 登録 is enabled
    // only after this passes.
    if (!Laid_After_Pass(-1)) {
      Size_Entered = 0;
      return;
    }
    CB_Out.Enabled = true;
    Focus(CB_Out);
    Size_Entered = 0;
    return;
  }
  if (KeyAscii == Key_Enter) {
    if (Index >= Last_Box) return;
    Size[Index].BackColor = Box_Grey;
    // Looks for the next visible box, but the check runs before the move and may redirect it.
    // Enter in box 3 normally leads to the next visible box; if the check sets Next_Size_Index to
    // 7, box 7 becomes current instead.
    for (int16_t i = static_cast<int16_t>(Index + 1); i <= Last_Box; ++i) {
      if (!Size[i].Visible) continue;
      // The item is classified again first: the check reads the joints and settings as the form shows
      // them now.
      Classify_Entry_Item();
      NumSet_Call(Sizes());
      if (!Laid_After_Pass(Index)) {
        // 99 means that no box is requested. Resetting it here keeps a request from the refused
        // pass from diverting the next Enter.
        Next_Size_Index = 99;
        Make_Current(*this, Index);
        return;
      }
      if (Next_Size_Index != 99) {
        const int16_t next = Next_Size_Index;
        Next_Size_Index = 99;
        Make_Current(*this, next);
        return;
      }
      // Tested again because the check may have hidden this box. The loop then goes on to the next
      // visible one and runs the check again for it.
      if (Size[i].Visible) {
        Make_Current(*this, i);
        return;
      }
    }
    return;
  }
  // Steps backward without any check, wrapping from box 0 to the quantity box. The key is not
  // swallowed, which is why Size_LostFocus strips asterisks from the text.
  if (KeyAscii == Key_Back) {
    if (Index == 0) {
      Focus(Size[26]);
      Size[26].BackColor = Box_Current;
      Size[0].BackColor = Box_Grey;
      Size_Index = 26;
      return;
    }
    Size[Index].BackColor = Box_Grey;
    for (int16_t i = static_cast<int16_t>(Index - 1); i >= 0; --i) {
      if (!Size.Exists(i) || !Size[i].Visible) continue;
      Focus(Size[i]);
      Size[i].BackColor = Box_Current;
      Size_Index = i;
      return;
    }
  }
}

bool Input_F_Entry::Laid_After_Pass(int16_t typed) {
  // Incomplete items, silent checks and program-driven entry are not asked about: they count as
  // laid, and no message interrupts them.
  if (Figure_Ready != -1 || Silent_Check != 0 || Driven()) return true;
  // A size the check refused has been told already, and the check has put back sizes of its own: those
  // must lay as well, since the user may take them as they stand.
  const bool taken = Regist_NG != -1;
  // At "+" a refusal by the check has already been reported and no typed box is involved, so there
  // is nothing to add.
  if (!taken && typed < 0) return true;
  Item item = Item_Of_Entry_Form(*this);
  const std::string why = Tenkai_Not_Laid(item);
  if (why.empty()) {
    // Only sizes the check accepted become the snapshot. Sizes it substituted itself may lay, but
    // they do not replace the last accepted ones.
    if (taken) {
      Laid.held = true;
      for (int16_t i = 0; i <= 25; ++i) Laid.texts[static_cast<std::size_t>(i)] = Size[i].Text.get();
      Laid.block = Sizes();
      Laid.item = std::move(item);
    }
    return true;
  }
  const bool back = typed >= 0 && Laid.held;
  // Builds one message from the typed size, the reason and the restored value. In English, label W
  // with 5000 typed and 800 held gives "With W 5000", the reason, then "W is put back to 800".
  if (taken) {
    const bool english = UI_Language == "英語";
    std::string text;
    if (typed >= 0) {
      const std::string size = LabelN[typed].Caption.get() + " " + Size[typed].Text.get();
      text = (english ? "With " + size : size + " の時") + "\r  ";
    }
    text += why;
    if (back) {
      const std::string label = LabelN[typed].Caption.get();
      const std::string was = Laid.texts[static_cast<std::size_t>(typed)];
      text += "\r  " + (english ? label + " is put back to " + was : label + "を " + was + " に戻します");
    }
    Tenkai_NG_Text = text;
    Msg_Show(84);
  }
  if (!back) {
    // Nothing laid to go back to: the item is completed again once its sizes lay.
    Figure_Ready = 0;
    // False only when the check had accepted the item. If the check had refused it, the caller
    // goes on, so that it can still move to the box the check asked for.
    return !taken;
  }
  // The item as it was last laid: its boxes, its block, and the sketch and working values of a pass on
  // them. An option chosen since may keep even those from laying: then the item is completed again.
  const int16_t next = Next_Size_Index;
  for (int16_t i = 0; i <= 25; ++i) Size[i].Text = Laid.texts[static_cast<std::size_t>(i)];
  Sizes() = Laid.block;
  // Restoring texts and block is not enough: this pass rebuilds the sketch and the working values
  // from them.
  NumSet_Call(Sizes());
  Next_Size_Index = next;
  if (Figure_Ready == -1 && !Tenkai_Not_Laid(Item_Of_Entry_Form(*this)).empty()) Figure_Ready = 0;
  return !taken;
}

// Strips at most one asterisk from each end: "*120*" becomes "120", while "12*0" stays as it is.
// The box is written only when the text really changed.
void Input_F_Entry::Size_LostFocus(int16_t Index) {
  std::string text = Size[Index].Text;
  if (vb::Right(text, 1) == "*") text = vb::Left(text, vb::Len(text) - 1);
  if (vb::Left(text, 1) == "*") text = vb::Mid(text, 2);
  if (text != std::string(Size[Index].Text)) Size[Index].Text = text;
}

void Input_F_Entry::Size_Click(int16_t Index) {
  if (Size.Exists(Size_Index)) Size[Size_Index].BackColor = Box_Grey;
  Size_Index = Index;
  Size[Index].BackColor = Box_Current;
  Select_All(Size[Index]);
}

// Moves to the first visible size box; the quantity box, 26, is left out of the search.
void Input_F_Entry::Pic1_Click() {
  for (int16_t i = 0; i <= 25; ++i) {
    if (Size[i].Visible) {
      Size[i].SetFocus();
      return;
    }
  }
}

void Input_F_Entry::Pic1_MouseMove(int16_t, int16_t, double X, double Y) {
  LabelX.Caption = vb::CStr(X);
  LabelY.Caption = vb::CStr(Y);
}

void Input_F_Entry::TB_TanpinNbr1_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii != Key_Enter) return;
  TB_TanpinNbr2.SetFocus();
  Select_All(TB_TanpinNbr2);
}

void Input_F_Entry::TB_TanpinNbr2_KeyPress(int16_t& KeyAscii) {
  // The filter runs before the Enter test, so the move to the next box depends on Key_Filter
  // passing code 13 through.
  KeyAscii = Key_Filter(KeyAscii, "0123456789");
  if (KeyAscii != Key_Enter) return;
  TB_YobiNo.SetFocus();
  Select_All(TB_YobiNo);
}

void Input_F_Entry::TB_YobiNo_KeyPress(int16_t& KeyAscii) {
  // With box 0 hidden there is no size to go to, and Enter leaves the focus where it is.
  if (KeyAscii != Key_Enter || !Size[0].Visible) return;
  Size[0].SetFocus();
  Size[0].BackColor = Box_Current;
}

void Input_F_Entry::Wire_Frame() {
  // Attached during construction, so that it is in place when the form loads and Form_Load fills
  // the lists.
  Load = [this] { Form_Load(); };
  Size.KeyPress = [this](int16_t Index, int16_t& KeyAscii) { Size_KeyPress(Index, KeyAscii); };
  Size.LostFocus = [this](int16_t Index) { Size_LostFocus(Index); };
  Size.Click = [this](int16_t Index) { Size_Click(Index); };
  Pic1.Click = [this] { Pic1_Click(); };
  Pic1.MouseMove = [this](int16_t b, int16_t s, double x, double y) { Pic1_MouseMove(b, s, x, y); };
  TB_TanpinNbr1.KeyPress = [this](int16_t& k) { TB_TanpinNbr1_KeyPress(k); };
  TB_TanpinNbr2.KeyPress = [this](int16_t& k) { TB_TanpinNbr2_KeyPress(k); };
  TB_YobiNo.KeyPress = [this](int16_t& k) { TB_YobiNo_KeyPress(k); };
  CB_Select_Input.Click = [this] { CB_Select_Input_Click(); };

  Input_F_Menu_Hooks();
  Wire_Palette();
}

void Input_F_Menu_Hooks() {
  // Each hook looks the form up through Input_F_E when it is called instead of keeping a pointer,
  // so it reaches the current instance even after an Unload and a rebuild.
  Menu_Hooks.InputF_Syoki_Set = [] { Input_F_E->Syoki_Set(); };
  // InputF_Call takes its mode by reference; the lambda's own copy is what it binds to, so the
  // menu's value cannot be altered.
  Menu_Hooks.InputF_Call = [](int16_t mode) { Input_F_E->InputF_Call(mode); };
  Menu_Hooks.InputF_Select_Input_Kind = [](const std::string& kind) { Input_F_E->Select_Input_Kind(kind); };
}

}  // namespace mrx6
