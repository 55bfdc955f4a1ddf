/*
 * Runs the block entry form from the choice of a kind, through sizes and settings, to saving,
 * printing or closing. Wire ties the controls to the procedures; a kind button sets Shape_Name and
 * draws the first figure, and later changes to sizes or lengths redraw it through Byouga_Blk_Call.
 * A "+" in a size box, with the sizes and quantity filled in, sets Figure_Ready, without which
 * CB_Out_Click refuses to save. Size_Index follows the current size box so that the settings can
 * hand the focus back to it. Input_Blk_K_F_Install must run before the form is first referred to.
 */
#include "mrx6/entry/input_blk_k_f_entry.h"

#include <ctime>
#include <filesystem>
#include <iterator>
#include <string>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/entry/block_piece_list.h"
#include "mrx6/entry/block_records.h"
#include "mrx6/entry/dataselectbk_f.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/figures/block/block_straight_figure.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/shell/spec_lists.h"
#include "mrx6/shell/spec_presets.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/block_sketch.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tanpin_no.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/process/printers.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

// All zero until initialise fills it, and again after Reset_Input_Blk_K_F_Entry_State.
std::array<int16_t, 3> Garari_Kuti_Defaults{};

namespace {

constexpr char Nbr1_Keys[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr char Digit_Keys[] = "0123456789";
constexpr vb::Color Button_Chosen = vb::RGB(255, 0, 0);
constexpr vb::Color Button_Other = vb::RGB(0, 255, 0);
constexpr vb::Color Choku_Free_Colour = vb::RGB(255, 255, 255);
constexpr vb::Color Choku_Fixed_Colour = vb::RGB(192, 192, 192);

void Select_All(vb::TextBox& box) {
  box.SelStart = 0;
  box.SelLength = vb::Len(box.Text.get());
}

bool Kind_Set() { return !Shape_Name.empty(); }

// The joint methods that take angle steel at their flanges.
bool Takes_Angle(const std::string& joint) {
  // These are the words as the form shows them, so the caller passes the text of the joint box and
  // not its stored name.
  return joint == Word_FG || joint == Word_In_FG || joint == Word_Com_FG || joint == Word_Don_FG;
}

// The indent of a printed size value by the length of its text, right-aligning it in its box.
constexpr double Print_Indent[] = {520, 420, 320, 220, 120, 20};

// The time a print is named by: 20261219_231502.
std::string Print_Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &local);
  return text;
}

}  // namespace

Input_Blk_K_F_Entry::Input_Blk_K_F_Entry() {
  Load = [this] { Form_Load(); };
  Wire();
}

// The procedures capture this form's address, so they hold only as long as the form stays where it
// was built. The key procedures take the key by reference: what they leave in it is what the box
// receives, and 0 drops the key.
void Input_Blk_K_F_Entry::Wire() {
  CB_Blk_K.Click = [this](int16_t i) { CB_Blk_K_Click(i); };
  CB_Blk_K.LostFocus = [this](int16_t i) { CB_Blk_K_LostFocus(i); };
  Size.Click = [this](int16_t i) { Size_Click(i); };
  Size.KeyPress = [this](int16_t i, int16_t& k) { Size_KeyPress(i, k); };
  CB_Choku_Size.Click = [this] { CB_Choku_Size_Click(); };
  TB_Choku_Size.KeyPress = [this](int16_t& k) { TB_Choku_Size_KeyPress(k); };
  CB_Tankan_Size.Click = [this] { CB_Tankan_Size_Click(); };
  CB_Tankan_Size.KeyPress = [this](int16_t& k) { CB_Tankan_Size_KeyPress(k); };
  CB_Nobi.Click = [this] { CB_Nobi_Click(); };
  CB_Tepp_Zai.Click = [this] { CB_Tepp_Zai_Click(); };
  CB_Tepp_Size.Click = [this] { CB_Tepp_Size_Click(); };
  CB_Haze.Click = [this] { CB_Haze_Click(); };
  CB_Kouhou.Click = [this] { CB_Kouhou_Click(); };
  CB_Angle_Size.Click = [this] { CB_Angle_Size_Click(); };
  CB_Angle_Zai.Click = [this] { CB_Angle_Zai_Click(); };
  TB_TanpinNbr1.KeyPress = [this](int16_t& k) { TB_TanpinNbr1_KeyPress(k); };
  TB_TanpinNbr2.KeyPress = [this](int16_t& k) { TB_TanpinNbr2_KeyPress(k); };
  CB_Out.Click = [this] { CB_Out_Click(); };
  CB_Print.Click = [this] { CB_Print_Click(); };
  CB_Print_Pin.Click = [this] { CB_Print_Pin_Click(); };
  CB_ReDel.Click = [this] { CB_ReDel_Click(); };
  CB_Cancel.Click = [this] { CB_Cancel_Click(); };
}

void Input_Blk_K_F_Entry::Form_Load() {
  TB_TanpinNbr1.MaxLength = 3;
  TB_TanpinNbr2.MaxLength = 2;
}

void Input_Blk_K_F_Entry::initialise() {
  // With no kind chosen, Back_To_Box leaves the focus alone and a change of joint does not redraw.
  Shape_Name = "";
  Init_PI();
  Figure_Base_X = 1500;
  // Measured up from the lower edge of the picture: a scale height of 9000 puts the base at 7500.
  Figure_Base_Y = Pic1.ScaleHeight() - 1500;
  // The first box, label and sign of each array give the dimensions kept for the rest.
  SizeBox_Dims = {Size[0].Width, Size[0].Height, LabelN[0].Width, LabelN[0].Height, Fugou[0].Width, Fugou[0].Height};
  F_Kouhou.Visible = true;
  F_Choku_Size.Visible = true;
  Blk_Number_Hide();
  Garari_Kuti_Defaults = {0, 6, 8};
  TB_TanpinNbr1.SetFocus();
}

// Marks only the box being entered; the caller has already greyed the one being left.
void Input_Blk_K_F_Entry::Current_Box(int16_t k) {
  vb::TextBox& box = Size[k];
  box.SetFocus();
  Select_All(box);
  box.BackColor = Blk_Box_Current;
  Size_Index = k;
}

void Input_Blk_K_F_Entry::Back_To_Box() {
  if (Kind_Set() && Size.Exists(Size_Index)) Size[Size_Index].SetFocus();
}

// ---- Kind buttons.

void Input_Blk_K_F_Entry::CB_Blk_K_Click(int16_t Index) {
  if (TB_TanpinNbr1.Text.get().empty() || TB_TanpinNbr2.Text.get().empty()) {
    vb::MsgBox("単品No.を入力してください", vb::vbExclamation + vb::vbOKOnly);
    TB_TanpinNbr1.SetFocus();
  } else {
    // 予備 sets the current kind up again.
    if (Index >= 0 && Index < static_cast<int16_t>(std::size(Blk_Kind_Names)))
      Shape_Name = std::string(Blk_Kind_Names[Index]);
    Siyo_Set();
    First_Pass = "True";
    Choku_Fixed = 1;
    // A new kind starts unconfirmed: with both flags at 0, the "+" must be pressed again before
    // CB_Out_Click will save.
    Blk_Entry_Done = 0;
    CB_Choku_Size.Enabled = false;
    Choku_Free = 0;
    Size_Check_Error = 0;
    Figure_Ready = 0;
    for (vb::Label& number : LB_TanNbr) number.Caption = "";
    Blk_SizeBox_Reset();
    Byouga_Blk_Call(Sizes());
    Size[0].SetFocus();
    Size[0].BackColor = Blk_Box_Current;
  }
  Select_Button_Block(Index);
}

void Input_Blk_K_F_Entry::CB_Blk_K_LostFocus(int16_t Index) {
  // Focus leaving the button of index 5 goes to the first one, so tabbing goes round the kinds.
  if (Index == 5) CB_Blk_K[0].SetFocus();
}

void Input_Blk_K_F_Entry::Select_Button_Block(int16_t Index) {
  // All buttons are put back first, so at most one is left in the chosen colour; an index without
  // a button leaves none chosen.
  for (vb::CommandButton& b : CB_Blk_K) b.BackColor = Button_Other;
  if (CB_Blk_K.Exists(Index)) CB_Blk_K[Index].BackColor = Button_Chosen;
}

// ---- Size boxes.

void Input_Blk_K_F_Entry::Size_Click(int16_t Index) {
  // Size_Index still names the box being left here, so it is greyed before the index moves on.
  if (Size.Exists(Size_Index)) Size[Size_Index].BackColor = Blk_Box_Grey;
  Size_Index = Index;
  Size[Index].BackColor = Blk_Box_Current;
  Select_All(Size[Index]);
}

// Three keys steer the entry: "+" confirms it, Enter goes on to the next box with a redraw, and
// "*" goes back without one. Other keys pass through unchanged.
void Input_Blk_K_F_Entry::Size_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii == 43) {  // "+": the entry is confirmed and the block divided
    KeyAscii = 0;
    // The quantity and every box from 0 to Blk_Size_Last must hold text, hidden boxes included;
    // the search stops at the first empty one.
    bool complete = !Size[Quantity_Box].Text.get().empty();
    for (int16_t b = 0; complete && b <= static_cast<int16_t>(Blk_Size_Last); ++b)
      if (Size[b].Text.get().empty()) complete = false;
    if (!complete) {
      vb::MsgBox("ｻｲｽﾞ・数量を全て入力して下さい！", vb::vbExclamation + vb::vbOKOnly, "確認！");
      Blk_Entry_Done = 0;
      return;
    }
    // The flags and the material's stored name are set before the refresh and the redraw, so both
    // run with the confirmed entry. In these flags -1 means yes and 0 no.
    Blk_Entry_Done = -1;
    Figure_Ready = -1;
    Kei_Material = Stored_Name(kMaterials, CB_Tepp_Zai);
    Siyo_Refresh(Sizes());
    Byouga_Blk_Call(Sizes());
    CB_Out.SetFocus();
    return;
  }
  if (KeyAscii == 13) {
    Size[Index].Alignment = vb::Len(Size[0].Text.get()) < 6 ? 1 : 0;
    Size[Index].SelStart = 0;
    // Enter on the quantity closes the round: back to the first box, with no redraw.
    if (Index == Quantity_Box) {
      Size[0].SetFocus();
      Select_All(Size[0]);
      Size[Quantity_Box].BackColor = Blk_Box_Grey;
      Size[0].BackColor = Blk_Box_Current;
      Size_Index = 0;
      return;
    }
    if (Index < 0 || Index > 12) return;
    Size[Index].BackColor = Blk_Box_Grey;
    // The redraw comes before the move because it may hide the candidate box or name another in
    // Next_Size_Index, where 99 means none. For example, Enter in box 3 with box 4 hidden and box
    // 5 visible redraws at 5; if Next_Size_Index is then 7 the focus goes to box 7, and if it is
    // 99 and box 5 is still visible, to box 5.
    for (Box_Index = static_cast<int16_t>(Index + 1); Box_Index <= Quantity_Box; ++Box_Index) {
      if (!Size[Box_Index].Visible) continue;
      Byouga_Blk_Call(Sizes());
      if (Next_Size_Index != 99 && Size.Exists(Next_Size_Index)) {
        // The named box is copied and 99 put back before the move, so one request steers one move
        // only.
        const int16_t named = Next_Size_Index;
        Next_Size_Index = 99;
        Current_Box(named);
        return;
      }
      // A box the redraw hid is passed by; the walk redraws again at the next visible one.
      if (Size[Box_Index].Visible) {
        Current_Box(Box_Index);
        return;
      }
    }
    return;
  }
  if (KeyAscii == 42) {  // "*": back one box, no redraw
    // A move, not a character: typed into the box it would make the size read as 0.
    KeyAscii = 0;
    // From the first box the step back wraps round to the quantity, the reverse of Enter there.
    if (Index == 0) {
      Size[Quantity_Box].SetFocus();
      Size[Quantity_Box].BackColor = Blk_Box_Current;
      Size[0].BackColor = Blk_Box_Grey;
      Size_Index = Quantity_Box;
    } else if (Index >= 1 && Index <= Quantity_Box) {
      Size[Index].BackColor = Blk_Box_Grey;
      // Looks downwards for the nearest visible box, passing hidden ones.
      for (Box_Index = static_cast<int16_t>(Index - 1); Box_Index >= 0; --Box_Index) {
        if (!Size[Box_Index].Visible) continue;
        Size[Box_Index].SetFocus();
        Size[Box_Index].BackColor = Blk_Box_Current;
        Size_Index = Box_Index;
        return;
      }
    }
  }
}

// ---- Settings.

void Input_Blk_K_F_Entry::CB_Choku_Size_Click() {
  // The plasma entry opens the free length box (Choku_Fixed 0, Choku_Free -1); any other entry
  // closes it (1 and 0) and takes a standard length.
  if (CB_Choku_Size.Text.get() == Word_Plasma) {
    Choku_Fixed = 0;
    TB_Choku_Size.Enabled = true;
    TB_Choku_Size.SetFocus();
    Select_All(TB_Choku_Size);
    Choku_Free = -1;
  } else {
    Choku_Fixed = 1;
    // The entry is found by its text; a text that matches no name leaves Teisyaku_Index as it was.
    // The index is settled before Choku_Size_Set is called.
    for (int16_t i = 0; i < static_cast<int16_t>(Teisyaku_Names.size()); ++i)
      if (CB_Choku_Size.Text.get() == Teisyaku_Names[static_cast<std::size_t>(i)]) Teisyaku_Index = i;
    TB_Choku_Size.Enabled = false;
    Choku_Free = 0;
    Choku_Size_Set();
    Back_To_Box();
  }
  TB_Choku_Size.BackColor = Choku_Free == -1 ? Choku_Free_Colour : Choku_Fixed_Colour;
  Byouga_Blk_Call(Sizes());
}

void Input_Blk_K_F_Entry::TB_Choku_Size_KeyPress(int16_t& KeyAscii) {
  KeyAscii = Key_Filter(KeyAscii, Digit_Keys);
  if (KeyAscii != 13) return;
  const int32_t length = vb::CLng(vb::Val(TB_Choku_Size.Text.get()));
  // The length must be greater than the least short-duct length, not equal to it: with a least
  // length of 200, 200 is refused and the box then offers 201, which passes.
  if (Blk_TankanMin < length) {
    Blk_ChokuSize = length;
    Byouga_Blk_Call(Sizes());
    Back_To_Box();
  } else {
    vb::MsgBox("短管最小Ｌ寸法より大きくして下さい", vb::vbExclamation + vb::vbOKOnly, "入力ｴﾗｰ");
    // The box offers the least length it would take; the division keeps the length it had, so a
    // refused length (0 with no extension would divide by nothing) never reaches it.
    TB_Choku_Size.Text = vb::CStr(Blk_TankanMin + 1);
  }
}

void Input_Blk_K_F_Entry::CB_Tankan_Size_Click() {
  // Val reads a text that does not start with a number as 0, so an emptied box sets the least
  // length to 0.
  Blk_TankanMin = vb::CLng(vb::Val(CB_Tankan_Size.Text.get()));
  Byouga_Blk_Call(Sizes());
  Back_To_Box();
}

void Input_Blk_K_F_Entry::CB_Tankan_Size_KeyPress(int16_t& KeyAscii) {
  // A typed value takes effect on Enter, by the same path as one picked from the list.
  if (KeyAscii == 13) CB_Tankan_Size_Click();
}

void Input_Blk_K_F_Entry::CB_Nobi_Click() {
  Blk_Nobi = vb::CInt(vb::Val(CB_Nobi.Text.get()));
  Byouga_Blk_Call(Sizes());
  Back_To_Box();
}

void Input_Blk_K_F_Entry::CB_Tepp_Zai_Click() {
  // Bonded and steel plate come in the thickness of entry 6 only.
  const std::string material = Stored_Name(kMaterials, CB_Tepp_Zai);
  // The stored material name is compared with the Japanese words, so the test does not depend on
  // the language the list is shown in.
  if (material == Japanese_Word(Word_Bonding) || material == Japanese_Word(Word_Steel)) Select_Entry(CB_Tepp_Size, 6);
  // While Blk_Refresh_Busy is set the focus stays where it is, so refilling the settings does not
  // pull it into a size box.
  if (Blk_Refresh_Busy == 0) Back_To_Box();
}

void Input_Blk_K_F_Entry::CB_Tepp_Size_Click() {
  // The thick plates (past entry 4) are not seamed by hand: seam entry 3 unless they are welded.
  if (Stored_Name(kSeams, CB_Haze) != "溶接" && CB_Tepp_Size.ListIndex > 4) Select_Entry(CB_Haze, 3);
  if (Blk_Refresh_Busy == 0) Back_To_Box();
}

void Input_Blk_K_F_Entry::CB_Haze_Click() {
  // Cleared first, so going back to entry 0 or 1 lifts the block on saving. Entries from 2 on set
  // it to -1: the user is told here, and CB_Out_Click refuses later.
  Haze_NG = 0;
  if (CB_Haze.ListIndex > 1) {
    vb::MsgBox(std::string("ｽﾎﾟｯﾄ溶接・溶接 の時 ") + "\r" + "\r" + "上記条件の為展開出来ません！",
               vb::vbCritical + vb::vbOKOnly, "入力ﾁｪｯｸ");
    Haze_NG = -1;
  }
  Back_To_Box();
}

void Input_Blk_K_F_Entry::CB_Kouhou_Click() {
  const std::string joint = CB_Kouhou.Text;
  // The block's joint by its stored name, for the sketches; the form goes on with the word it shows.
  Kouhou_Name = Stored_Name(CB_Kouhou);
  // 1 for the TFD joint, 2 for all others.
  Bunkatu_Kouhou[0] = Kouhou_Name == Stored_Kind_TFD ? 1 : 2;
  if (Blk_Refresh_Busy == 0) {
    // The straight length follows the joint.
    Choku_Size_Set();
    if (Kind_Set()) Byouga_Blk_Call(Sizes());
    Back_To_Box();
  }
  // Done even during a refresh, so the angle boxes always agree with the joint. CB_Err_Check_BLK
  // asks only for visible joint boxes, so hiding these two also stops them from being required.
  const bool angle = Takes_Angle(joint);
  CB_Angle_Size.Visible = angle;
  CB_Angle_Zai.Visible = angle;
}

void Input_Blk_K_F_Entry::CB_Angle_Size_Click() { Back_To_Box(); }
void Input_Blk_K_F_Entry::CB_Angle_Zai_Click() { Back_To_Box(); }

void Input_Blk_K_F_Entry::TB_TanpinNbr1_KeyPress(int16_t& KeyAscii) {
  KeyAscii = Key_Filter(KeyAscii, Nbr1_Keys);
  // Enter is tested after the filter, on the key the filter returned.
  if (KeyAscii == 13) {
    TB_TanpinNbr2.SetFocus();
    Select_All(TB_TanpinNbr2);
  }
}

void Input_Blk_K_F_Entry::TB_TanpinNbr2_KeyPress(int16_t& KeyAscii) {
  KeyAscii = Key_Filter(KeyAscii, Digit_Keys);
  if (KeyAscii == 13) CB_Blk_K[0].SetFocus();
}

// ---- Checks and actions.

void Input_Blk_K_F_Entry::CB_Err_Check_BLK(int16_t& flag) {
  // Seven single checks and the three joint boxes make ten, so the limit is just reached and
  // nothing is dropped; one more check needs a higher limit to be sure of being listed.
  static constexpr std::size_t Most = 10;
  std::vector<std::string> missing;
  const auto need = [&missing](bool wanting, const char* item) {
    if (wanting && missing.size() < Most) missing.emplace_back(item);
  };
  const auto empty = [](const vb::ComboBox& c) { return c.Text.get().empty(); };
  // Material and thickness are always required; the other settings count only while their box or
  // frame is visible.
  need(empty(CB_Tepp_Zai), "鉄板材質");
  need(empty(CB_Tepp_Size), "板厚");
  need(empty(CB_Haze) && Frame1[1].Visible, "ハゼ");
  need(empty(CB_Lib) && Frame1[3].Visible, "リブ");
  need(empty(CB_Choku_Size) && CB_Choku_Size.Visible, "板寸法");
  need(empty(CB_Tankan_Size) && CB_Tankan_Size.Visible, "短管最小Ｌ寸法");
  need(empty(CB_Nobi) && CB_Nobi.Visible, "ﾀﾞｸﾄ伸び設定");
  // The three boxes share one item name, so it can appear in the message up to three times.
  for (const vb::ComboBox* joint : {&CB_Kouhou, &CB_Angle_Size, &CB_Angle_Zai})
    need(empty(*joint) && joint->Visible, "接合工法");
  if (missing.empty()) {
    flag = 0;
    return;
  }
  flag = -1;
  std::string text;
  for (const std::string& item : missing) text += item + "\r\n";
  vb::MsgBox(text + "\r\n" + "以上の項目にエラーがあるため登録できません。", vb::vbOKOnly, "入力ﾁｪｯｸ");
}

// The checks run from the entry itself to the job: confirmed figure, both parts of the piece
// number, settings, size and seam errors, then a number already in use. The first that fails
// reports its reason and ends the save, where it can with the focus on the box to correct.
void Input_Blk_K_F_Entry::CB_Out_Click() {
  const auto refuse = [](const std::string& text, const char* title) {
    vb::MsgBox(text, vb::vbCritical + vb::vbOKOnly, title);
  };
  if (Figure_Ready == 0) {
    refuse(std::string(" ＋ キー") + "\r" + "が入力されていない為登録出来ません！", "入力ﾁｪｯｸ");
    if (Size.Exists(Size_Index)) {
      Size[Size_Index].SetFocus();
      Size[Size_Index].BackColor = Blk_Box_Current;
    }
    return;
  }
  if (TB_TanpinNbr1.Text.get().empty()) {
    refuse(" 単品番号1が正常に入力されていない為登録出来ません！", "入力ﾁｪｯｸ");
    TB_TanpinNbr1.SetFocus();
    return;
  }
  const double nbr2 = vb::Val(TB_TanpinNbr2.Text.get());
  // An empty box reads as 0 too, so this one test covers both a missing number and a typed 0 or
  // 00.
  if (nbr2 == 0) {
    refuse(" 単品番号2が正常に入力されていない為登録出来ません！", "入力ﾁｪｯｸ");
    TB_TanpinNbr2.SetFocus();
    return;
  }
  int16_t flag = 0;
  CB_Err_Check_BLK(flag);
  if (flag == -1) return;
  // Only looked up here; the result is weighed after the size and seam errors, so those are
  // reported first.
  const bool taken = Check_TanpinNo_Blk(TB_TanpinNbr1.Text.get(), nbr2);
  // A size or seam error always stops the block: its pieces would be cut wrong. The shop's newest
  // control panel only lets a number the job already has through, as on the other entry forms.
  if (Size_Check_Error == -1 || Haze_NG == -1) {
    refuse(std::string("入力ｴﾗｰがある為") + "\r" + "登録出来ません！", "登録ﾁｪｯｸ");
    return;
  }
  if (taken && Seigyoban_Kind == 0) {
    refuse(std::string("同じ系統番号があります。") + "\r" + "登録出来ません！", "登録ﾁｪｯｸ");
    return;
  }
  DataBK_Save(Sizes());
}

// The labels, sizes and piece numbers are controls over the picture, so their texts are drawn onto
// Pic1 at the controls' own positions before that picture alone is sent to print.
void Input_Blk_K_F_Entry::CB_Print_Click() {
  Pic1.AutoRedraw = true;
  Pic1.FontBold = true;
  const int16_t last = static_cast<int16_t>(Blk_Size_Last);
  for (int16_t i = 0; i <= last; ++i) {
    Pic1.CurrentX = LabelN[i].Left;
    Pic1.CurrentY = LabelN[i].Top;
    Pic1.Print(LabelN[i].Caption.get());
  }
  double indent = 0;
  for (int16_t i = 0; i <= last; ++i) {
    const std::string text = Size[i].Text;
    const auto length = static_cast<std::size_t>(vb::Len(text));
    // A text of 3 characters is set in by 220 and one of 5 by 20, so shorter texts start further
    // right.
    if (length < std::size(Print_Indent)) indent = Print_Indent[length];
    Pic1.CurrentX = Size[i].Left + indent;
    Pic1.CurrentY = Size[i].Top;
    Pic1.Print(text);
  }
  Pic1.FontBold = false;
  Blk_SizeBox_Reset();
  // At most 40 numbers are drawn: a count of 45 prints those of index 0 to 39.
  const int16_t placed = std::min<int16_t>(Blk_Number_Count, 40);
  for (int16_t i = 0; i < placed; ++i) {
    Pic1.CurrentX = LB_Number[i].Left;
    Pic1.CurrentY = LB_Number[i].Top;
    Pic1.Print(LB_Number[i].Caption.get());
  }
  // One page of the sketch; with no printer the PDF is kept in the home folder's print folder under the
  // form's name and the time. A page that cannot be written is reported, not passed over.
  const std::filesystem::path kept = vb::HomeFolder() / "Print" / ("Input_Blk_K_F_" + Print_Stamp() + ".pdf");
  try {
    PrintedTo = vb::PrintPages({&Pic1}, "Input_Blk_K_F", {}, kept);
  } catch (const helmcam::Error& e) {
    // Emptied on failure, so PrintedTo does not go on naming an earlier print.
    PrintedTo.clear();
    vb::MsgBox(e.what(), vb::vbCritical + vb::vbOKOnly, "印刷");
  }
}

void Input_Blk_K_F_Entry::CB_Print_Pin_Click() { Blk_Pin_Output(); }

void Input_Blk_K_F_Entry::CB_ReDel_Click() { DataSelectBK_F_E().Make_ListBK(); }

void Input_Blk_K_F_Entry::CB_Cancel_Click() {
  Figure_Ready = 0;
  // Cleared before the unload, so it cannot be left pointing at a control of the closed form.
  List_Combo = nullptr;
  // Kept last: after the unload the form may be gone, and nothing of it may be used.
  vb::Unload(*this);
}

Input_Blk_K_F_Entry& Input_Blk_K_F_E() {
  // Referring to the form builds it if need be. Built before the install it is the plain form, the
  // cast gives null, and the error names the cause instead of letting a null pointer be used.
  auto* form = dynamic_cast<Input_Blk_K_F_Entry*>(&*Input_Blk_K_F);
  if (!form) throw vb::RuntimeError("Input_Blk_K_F was built before Input_Blk_K_F_Install ran: it has no entry procedures");
  return *form;
}

void Input_Blk_K_F_Install() {
  // Comes first, so that any form built from here on has the entry procedures. The hooks below
  // look the form up at each call rather than keeping its address, so they still reach the right
  // one after it has been unloaded and built again.
  Input_Blk_K_F.Build_As<Input_Blk_K_F_Entry>();
  Menu_Hooks.Blk_SizeBox_Reset = Blk_SizeBox_Reset;
  Menu_Hooks.Blk_Initialise = [] { Input_Blk_K_F_E().initialise(); };
  CB_Blk_K_Click = [](int16_t index) { Input_Blk_K_F_E().CB_Blk_K_Click(index); };
  Register_Block_Figures();
}

void Reset_Input_Blk_K_F_Entry_State() { Garari_Kuti_Defaults = {}; }

}  // namespace mrx6
