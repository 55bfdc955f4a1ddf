/*
 * Runs the development window: a pressed option or a value box that loses the focus writes its
 * setting into shared globals, and Redevelop then develops the item again from them. The globals,
 * not the controls, carry the choices into the run, so a handler has to store before it calls
 * Redevelop. Lighting a button is kept apart from storing its value, and Enter stores mostly by
 * moving the focus, which makes the box left behind report its value. The commands append the item
 * to the hand-over files, clear those files, print or go back to the entry form.
 * Purazuma_F_Install ties the window to the form object and gives the development run its hooks
 * into it.
 */
#include "mrx6/development_window/purazuma_f_window.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/development/handover/zahyou_rewrite.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/joining_seam.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/item_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/tenkai_settei_f.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/picture/picture.h"
#include "platform/process/printers.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

// The cutting chosen with CB_Maru_Oval, counted from 1: button 0 stores 1, button 1 stores 2.
// Reset_Purazuma_F_Window_State puts it back to 1.
int16_t MaruOval_Itadori = 1;

namespace {

// Develops the item from the globals as they stand, then gives the error report its turn. Anything
// changed after this call waits for the next run.
void Redevelop() {
  int16_t mode = 0;
  Tenkai_Call(mode);
  Tenkai_Error_Tell();
}

// Lights button `index` of the group after putting buttons first-last back to the button face.
void Light(vb::ControlArray<vb::CommandButton>& group, int first, int last, int16_t index) {
  // Numbers in the range that the group does not have are passed over, so a caller may give a
  // wider range than there are buttons.
  for (int j = first; j <= last; ++j)
    if (group.Exists(j)) group[j].BackColor = vb::vbButtonFace;
  // An index the group lacks, such as the -1 of Bunkatu_Select, leaves the buttons of the range
  // unlit. An index outside first-last that exists is lit without ever being reset by this range.
  if (group.Exists(index)) group[index].BackColor = Purazuma_Chosen_Color;
}

// The work folder of the hand-over files; before any nest hand-over has chosen one, the program folder.
std::filesystem::path Handover_Folder() {
  // The default is written into Nest_Folder itself, not only returned, so later users of that
  // global get the same folder.
  if (Nest_Folder.empty()) Nest_Folder = vb::HomeFolder().string();
  return std::filesystem::path(Nest_Folder);
}

// The digit of a choice of the 板分割ハゼ code: 1 or 2, anything else read as 1.
int16_t Code_Digit(char c) { return c == '2' ? 2 : 1; }

// Rounded down to 0.1 when the text is a number; a text that is none leaves `value` and shows it again.
void Store_Tenth(vb::TextBox& box, double& value) {
  // The box keeps the text as typed: 12.37 stores 12.3, and the box is not rewritten here. Only a
  // text that is no number is replaced, by the value still in force.
  if (vb::IsNumeric(box.Text.get())) {
    value = Round_Down(vb::Val(box.Text.get()), -1);
  } else {
    box.Text = vb::CStr(value);
  }
}

// As VB's Val does, this reads the leading number and gives 0 for a text without one. A box stored
// through it turns to 0 when emptied, while Store_Tenth keeps the old value.
double Val_Of(const vb::TextBox& box) { return vb::Val(box.Text.get()); }

// Returns a reference, so assigning to the result changes the global. Ends count from 1 while the
// text boxes count from 0, hence the Index + 1 of the callers; a number other than 1 to 3 gives
// the fourth end.
double& TyokuSun_Of(int16_t end) {
  switch (end) {
    case 1: return TyokuSun_W1;
    case 2: return TyokuSun_W2;
    case 3: return TyokuSun_W3;
    default: return TyokuSun_W4;
  }
}

}  // namespace

// Binds the controls to the methods below. The handlers capture this, so they are valid only as
// long as the window object. Array handlers receive the control's own number, counted from 0,
// which many methods raise by one before storing.
Purazuma_F_Window::Purazuma_F_Window() {
  // Every development opens on the first part: the window a development opens lights its button, as a
  // classification lights it in a window that stands.
  Light(CB_SlectBun, 0, 4, 0);
  QueryUnload = [this](int16_t& Cancel, int16_t UnloadMode) { Form_QueryUnload(Cancel, UnloadMode); };
  CB_TenkaiLine.Click = [this] { CB_TenkaiLine_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  CB_Zahyo_Save.Click = [this] { CB_Zahyo_Save_Click(); };
  CB_Zahyo_Cls.Click = [this] { CB_Zahyo_Cls_Click(); };
  CB_Zahyo_Write.Click = [this] { CB_Zahyo_Write_Click(); };
  CB_CAD.Click = [this] { CB_CAD_Click(); };
  CB_Inf.Click = [this] { CB_Inf_Click(); };
  CB_Cancel.Click = [this] { CB_Cancel_Click(); };

  CB_5Box.Click = [this](int16_t i) { CB_5Box_Click(i); };
  CB_6Box.Click = [this](int16_t i) { CB_6Box_Click(i); };
  CB_BL5Box.Click = [this](int16_t i) { CB_BL5Box_Click(i); };
  CB_BL6Box.Click = [this](int16_t i) { CB_BL6Box_Click(i); };
  CB_KBox_Bun.Click = [this](int16_t i) { CB_KBox_Bun_Click(i); };
  CB_Hbox_Bun.Click = [this](int16_t i) { CB_Hbox_Bun_Click(i); };
  CB_Lbox_Bun.Click = [this](int16_t i) { CB_Lbox_Bun_Click(i); };
  CB_Ubox_Bun.Click = [this](int16_t i) { CB_Ubox_Bun_Click(i); };
  CB_TyokuIta.Click = [this](int16_t i) { CB_TyokuIta_Click(i); };
  CB_Gaku.Click = [this](int16_t i) { CB_Gaku_Click(i); };
  CB_KiguTan_Ita.Click = [this](int16_t i) { CB_KiguTan_Ita_Click(i); };
  CB_Jingasa_Kaku.Click = [this](int16_t i) { CB_Jingasa_Kaku_Click(i); };
  CB_Maru_Oval.Click = [this](int16_t i) { CB_Maru_Oval_Click(i); };
  CB_Slect_Hopper_Haze.Click = [this](int16_t i) { CB_Slect_Hopper_Haze_Click(i); };
  CB_SlectKakuMaru.Click = [this](int16_t i) { CB_SlectKakuMaru_Click(i); };
  CB_TumaBun.Click = [this](int16_t i) { CB_TumaBun_Click(i); };
  CB_TumaBun2.Click = [this](int16_t i) { CB_TumaBun2_Click(i); };
  CB_TumaBun3.Click = [this](int16_t i) { CB_TumaBun3_Click(i); };
  OB_TumaBun.Click = [this](int16_t i) { OB_TumaBun_Click(i); };
  CB_Bunkatu.Click = [this](int16_t i) { CB_Bunkatu_Click(i); };
  OB_Maru_Bun.Click = [this](int16_t i) { OB_Maru_Bun_Click(i); };
  CB_SlectBun.Click = [this](int16_t i) { CB_SlectBun_Click(i); };
  CB_SlectBun_BL.Click = [this](int16_t i) { CB_SlectBun_BL_Click(i); };
  CB_MimiInf.Click = [this](int16_t i) { CB_MimiInf_Click(i); };
  CB_FGCutInf.Click = [this](int16_t i) { CB_FGCutInf_Click(i); };
  CB_Mimi.Click = [this](int16_t i) { CB_Mimi_Click(i); };
  CB_FGCut.Click = [this](int16_t i) { CB_FGCut_Click(i); };
  CB_Box_Rakka.Click = [this] { CB_Box_Rakka_Click(); };

  // Values are taken when a box loses the focus, not while the user types, so a half-typed number
  // never starts a development.
  TB_FG_Siro.LostFocus = [this](int16_t i) { TB_FG_Siro_LostFocus(i); };
  TB_FG_Kaesi.LostFocus = [this](int16_t i) { TB_FG_Kaesi_LostFocus(i); };
  TB_FG_TyokuSun.LostFocus = [this](int16_t i) { TB_FG_TyokuSun_LostFocus(i); };
  TB_Haze_Siro.LostFocus = [this](int16_t i) { TB_Haze_Siro_LostFocus(i); };
  TB_TunagiH_Siro.LostFocus = [this](int16_t i) { TB_TunagiH_Siro_LostFocus(i); };
  TB_Bunkatu_Siro.LostFocus = [this](int16_t i) { TB_Bunkatu_Siro_LostFocus(i); };
  TB_Box_Haze.LostFocus = [this](int16_t i) { TB_Box_Haze_LostFocus(i); };
  TB_Box_TunagiHaze.LostFocus = [this](int16_t i) { TB_Box_TunagiHaze_LostFocus(i); };
  TB_Jingasa.LostFocus = [this](int16_t i) { TB_Jingasa_LostFocus(i); };
  TB_Box_Sep.LostFocus = [this](int16_t i) { TB_Box_Sep_LostFocus(i); };
  TB_Box_Bun.LostFocus = [this](int16_t i) { TB_Box_Bun_LostFocus(i); };
  TB_KakuMaru_Size.LostFocus = [this](int16_t i) { TB_KakuMaru_Size_LostFocus(i); };
  TB_Setu_KakuMaru.LostFocus = [this](int16_t i) { TB_Setu_KakuMaru_LostFocus(i); };
  TB_Maru_Haze.LostFocus = [this](int16_t i) { TB_Maru_Haze_LostFocus(i); };
  TB_Maru_Haze_TY.LostFocus = [this](int16_t i) { TB_Maru_Haze_TY_LostFocus(i); };
  TB_Maru_Haze_RT.LostFocus = [this](int16_t i) { TB_Maru_Haze_RT_LostFocus(i); };
  TB_Maru_Haze_Pinky.LostFocus = [this](int16_t i) { TB_Maru_Haze_Pinky_LostFocus(i); };
  // The one value box here without an Enter handler below: it is stored only when the focus leaves
  // it.
  TB_TumaLong_Num.LostFocus = [this] { TB_TumaLong_Num_LostFocus(); };

  // Only Enter does anything; every key reaches the box as typed.
  auto enter = [this](const char* box) {
    // The returned handler outlives this call, so it copies the name pointer. That is sound
    // because the names passed in are string literals, which last for the whole program.
    return [this, box](int16_t i, int16_t& key) {
      if (key == 13) Box_Enter(box, i);
    };
  };
  TB_FG_Siro.KeyPress = enter("TB_FG_Siro");
  TB_FG_Kaesi.KeyPress = enter("TB_FG_Kaesi");
  TB_FG_TyokuSun.KeyPress = enter("TB_FG_TyokuSun");
  TB_Haze_Siro.KeyPress = enter("TB_Haze_Siro");
  TB_TunagiH_Siro.KeyPress = enter("TB_TunagiH_Siro");
  TB_Bunkatu_Siro.KeyPress = enter("TB_Bunkatu_Siro");
  TB_Box_Haze.KeyPress = enter("TB_Box_Haze");
  TB_Box_TunagiHaze.KeyPress = enter("TB_Box_TunagiHaze");
  TB_Jingasa.KeyPress = enter("TB_Jingasa");
  TB_Box_Sep.KeyPress = enter("TB_Box_Sep");
  TB_Box_Bun.KeyPress = enter("TB_Box_Bun");
  TB_KakuMaru_Size.KeyPress = enter("TB_KakuMaru_Size");
  TB_Setu_KakuMaru.KeyPress = enter("TB_Setu_KakuMaru");
  TB_Maru_Haze.KeyPress = enter("TB_Maru_Haze");
  TB_Maru_Haze_TY.KeyPress = enter("TB_Maru_Haze_TY");
  TB_Maru_Haze_RT.KeyPress = enter("TB_Maru_Haze_RT");
  TB_Maru_Haze_Pinky.KeyPress = enter("TB_Maru_Haze_Pinky");
}

// ---- Commands.

void Purazuma_F_Window::Form_QueryUnload(int16_t& /*Cancel*/, int16_t /*UnloadMode*/) {
  // Runs on an unload, however it was started. Cancel is left as it came, so the unload is not
  // stopped here, and the entry form can be used again afterwards.
  Target_Form = &static_cast<vb::Form&>(*Input_F);
  Input_F->Enabled = true;
}

// The unload comes first, so Form_QueryUnload has enabled the entry form by the time it is shown.
// After the unload only globals are touched, no member of the window; callers keep this as their
// last step for the same reason.
void Purazuma_F_Window::Window_Close() {
  vb::Unload(*this);
  Target_Form = &static_cast<vb::Form&>(*Input_F);
  Input_F->Show();
}

void Purazuma_F_Window::CB_TenkaiLine_Click() {
  // The flag is -1 for on and 0 for off. Caption, colour and flag change together, and the drawing
  // follows through the new run.
  if (Tenkai_Line_Show == -1) {
    CB_TenkaiLine.Caption = Cap_TenkaiLineOff;
    CB_TenkaiLine.BackColor = vb::vbButtonFace;
    Tenkai_Line_Show = 0;
  } else if (Tenkai_Line_Show == 0) {
    CB_TenkaiLine.Caption = Cap_TenkaiLineOn;
    CB_TenkaiLine.BackColor = Purazuma_Chosen_Color;
    Tenkai_Line_Show = -1;
  }
  Redevelop();
}

void Purazuma_F_Window::Command1_Click() {
  // One page, the drawing at its own size from the page's top-left corner; without a printer the job is
  // kept as a PDF in the home folder.
  try {
    vb::PrintPages({&Pic1}, "展開");
  } catch (const helmcam::Error& e) {
    vb::MsgBox(e.what(), vb::vbOKOnly, "印刷");
  }
}

void Purazuma_F_Window::CB_Zahyo_Save_Click() {
  // An item whose development gave no plates, or with a part that cannot be written as cut paths (an arc
  // without sweep, one no arc-division setting covers: the drawing shows one part only), is not appended:
  // the user is told which item and why, as the nest hand-over tells it, and the window stays for another
  // try. Nothing of it reaches the files.
  std::string refused = Tenkai_Error_Text;
  // The error text of the last run is reason enough, so the check is made only when there is none.
  // Either way `refused` holds the reason, and empty means the item may be appended.
  if (refused.empty()) {
    try {
      Zahyou_Item_Check();
    } catch (const helmcam::Error& e) {
      refused = e.what();
    }
  }
  if (!refused.empty()) {
    const Item& item = Development_Item();
    Handover_Left_Out_Tell({{item.number1 + " " + item.number2, refused}});
    return;
  }
  // Records built by the last run keep the 入力ID they were built with.
  Item_NyuryokuID = 0;
  // Called for its side effect: Nest_Folder has its default before the files are opened.
  Handover_Folder();
  try {
    TenkaiFile_Open("OPEN");
    TenkaiFile_Append();
  } catch (const helmcam::Error& e) {
    // Nothing was appended (the writer puts every file back): the window stays for another try.
    TenkaiFile_Open("CLOSE");
    // CLOSE has already run by now, so the files are not held open while the message waits for the
    // user.
    vb::MsgBox(e.what(), vb::vbOKOnly, "ERR");
    return;
  }
  // The first part of the next item gets a number that no appended part has.
  Part_Serial += 1;
  // Both counters move only after the append went through. A refused or failed item leaves them
  // alone, so the next try uses the same numbers.
  Tenkai_Item_Seq += 1;
  TenkaiFile_Open("CLOSE");
  Msg_Show(67);
  // The run comes after the counters have moved and before the window is closed, while its form
  // still stands.
  Redevelop();
  Window_Close();
}

void Purazuma_F_Window::CB_Zahyo_Cls_Click() {
  const std::filesystem::path folder = Handover_Folder();
  for (std::string_view name : Handover_File_Names) {
    std::error_code ignored;  // a missing or locked file is passed over
    std::filesystem::remove(folder / std::filesystem::path(std::string(name)), ignored);
  }
  // The removal reports through an error code and does not throw for a missing or locked file, so
  // the counters go back to 1 in that case too. The run after them then works with the restarted
  // numbers.
  Part_Serial = 1.0;
  Tenkai_Item_Seq = 1.0;
  Redevelop();
}

// Goes back without appending and, unlike CB_Cancel_Click, without offering to store the item.
void Purazuma_F_Window::CB_Zahyo_Write_Click() { Window_Close(); }

void Purazuma_F_Window::CB_CAD_Click() { Program_Start(TWCAD_Program(), {}); }

void Purazuma_F_Window::CB_Inf_Click() {
  展開設定_F->Frame9.Visible = true;
  展開設定_F->Show();
}

void Purazuma_F_Window::CB_Cancel_Click() {
  // Done before the offer, since the press of CB_Out further down works on the entry form, which
  // must be enabled by then.
  Input_F->Enabled = true;
  // A stored item being corrected is offered to be stored with the settings the window shows, changed
  // here or not; a new item is registered only from the entry form.
  if (Input_F->CB_Out.Caption == Cap_Syusei) {
    Msg_Show(66);
    if (Msg_Answer == 1) {
      // Raised for this one press and lowered right after it, so that later presses of CB_Out are
      // not affected.
      No_Confirm = -1;
      Target_Form = &static_cast<vb::Form&>(*Input_F);
      // As in VB, setting Value to true presses the button and runs its Click handler. The item is
      // thus stored by the entry form's own code, and the window closes only afterwards.
      Input_F->CB_Out.Value = true;
      No_Confirm = 0;
    }
  }
  Window_Close();
}

// ---- Highlights.

void Purazuma_F_Window::BoxKind_5_Select(int16_t Index) { Light(CB_5Box, 0, 5, Index); }
void Purazuma_F_Window::BoxKind_Select(int16_t Index) { Light(CB_6Box, 0, 4, Index); }
// The ranges of this method and the next go up to 5 for both groups; Light skips the numbers a
// group does not have.
void Purazuma_F_Window::BoxKind_BL5_Select(int16_t Index) { Light(CB_BL5Box, 0, 5, Index); }
void Purazuma_F_Window::BoxKind_BL6_Select(int16_t Index) { Light(CB_BL6Box, 0, 5, Index); }
void Purazuma_F_Window::BoxKind_K_Select(int16_t Index) { Light(CB_KBox_Bun, 0, 3, Index); }
void Purazuma_F_Window::CB_KBox_Bun_Select(int16_t Index) { Light(CB_KBox_Bun, 0, 3, Index); }
void Purazuma_F_Window::HBoxKind_Select(int16_t Index) { Light(CB_Hbox_Bun, 0, 1, Index); }
void Purazuma_F_Window::LBoxKind_Select(int16_t Index) { Light(CB_Lbox_Bun, 0, 3, Index); }
void Purazuma_F_Window::UBoxKind_Select(int16_t Index) { Light(CB_Ubox_Bun, 0, 3, Index); }
void Purazuma_F_Window::TyokuKind_Select(int16_t Index) { Light(CB_TyokuIta, 0, 3, Index); }
void Purazuma_F_Window::CB_Gaku_Ita_Select(int16_t Index) { Light(CB_Gaku, 0, 2, Index); }
void Purazuma_F_Window::CB_KiguTan_Ita_Select(int16_t Index) { Light(CB_KiguTan_Ita, 0, 2, Index); }
// Button 3 stands in the oval frame: the three of the cap frame are reset, never it.
void Purazuma_F_Window::CB_Jingasa_Ita_Select(int16_t Index) { Light(CB_Jingasa_Kaku, 0, 2, Index); }
void Purazuma_F_Window::CB_Maru_Oval_Select(int16_t Index) { Light(CB_Maru_Oval, 0, 1, Index); }
void Purazuma_F_Window::CB_SelectHopper_Haze_Select(int16_t Index) { Light(CB_Slect_Hopper_Haze, 0, 1, Index); }
void Purazuma_F_Window::KakuMaru_Select(int16_t Index) { Light(CB_SlectKakuMaru, 0, 3, Index); }
// The namespace is needed: without it the name would find this member first, and the method would
// call itself.
void Purazuma_F_Window::TumaIta_Bun_Select(int16_t Index) { mrx6::TumaIta_Bun_Select(Index); }
void Purazuma_F_Window::TumaIta_Bun2_Select(int16_t Index) { Light(CB_TumaBun2, 0, 3, Index); }
void Purazuma_F_Window::TumaIta_Bun3_Select(int16_t Index) { Light(CB_TumaBun3, 0, 2, Index); }
void Purazuma_F_Window::CB_SelectBun_Select(int16_t Index) { Light(CB_SlectBun, 0, 4, Index); }
void Purazuma_F_Window::CB_SelectBun_BL_Select(int16_t Index) { Light(CB_SlectBun_BL, 0, 4, Index); }
// The single and the double side are groups of their own.
void Purazuma_F_Window::MimiInf_Select(int16_t Index) {
  // Lighting button 3 resets only 2 to 4, so the choice of the single side, 0 or 1, stays lit.
  if (Index <= 1) Light(CB_MimiInf, 0, 1, Index);
  else Light(CB_MimiInf, 2, 4, Index);
}
void Purazuma_F_Window::FGCutInf_Select(int16_t Index) {
  if (Index <= 1) Light(CB_FGCutInf, 0, 1, Index);
  else Light(CB_FGCutInf, 2, 3, Index);
}

// The ones digit lights button 0 or 1, the tens digit button 2 or 3: code 21 lights 0 and 3. A
// one-digit code is read as both digits, so 1 lights 0 and 2. Digits other than 1 and 2 light
// nothing. Buttons 0 to 3 have to exist, as they are used without a test.
void Purazuma_F_Window::Bunkatu_Select(int16_t code) {
  const std::string digits = vb::CStr(code);
  // An index of -1 matches no button, so this only puts the four back to the button face.
  Light(CB_Bunkatu, 0, 3, -1);
  const char ones = digits.back(), tens = digits.front();
  if (ones == '1') CB_Bunkatu[0].BackColor = Purazuma_Chosen_Color;
  if (ones == '2') CB_Bunkatu[1].BackColor = Purazuma_Chosen_Color;
  if (tens == '1') CB_Bunkatu[2].BackColor = Purazuma_Chosen_Color;
  if (tens == '2') CB_Bunkatu[3].BackColor = Purazuma_Chosen_Color;
}

// ---- Option presses: light the button, store the value, develop again.

void Purazuma_F_Window::CB_5Box_Click(int16_t Index) {
  BoxKind_5_Select(Index);
  Box_ItaTori = static_cast<int16_t>(Index + 1);
  // The CB_5Box and CB_6Box presses pass 1, the end-plate divisions 2. Both call it after storing
  // the choice and before the run, which then works with the result.
  TunagiHaze_Set(1);
  Redevelop();
}

void Purazuma_F_Window::CB_6Box_Click(int16_t Index) {
  BoxKind_Select(Index);
  Box_ItaTori = static_cast<int16_t>(Index + 1);
  TunagiHaze_Set(1);
  Redevelop();
}

void Purazuma_F_Window::CB_BL5Box_Click(int16_t Index) {
  BoxKind_BL5_Select(Index);
  // Shared with CB_BL6Box_Click, so the same number stands for another cutting there.
  BLBox_Itadori = static_cast<int16_t>(Index + 1);
  Redevelop();
}

void Purazuma_F_Window::CB_BL6Box_Click(int16_t Index) {
  BoxKind_BL6_Select(Index);
  BLBox_Itadori = static_cast<int16_t>(Index + 1);
  // The one-piece three-plate box has no joining seam.
  F_Box_Tunagi.Visible = Index != 0;
  Redevelop();
}

void Purazuma_F_Window::CB_KBox_Bun_Click(int16_t Index) {
  CB_KBox_Bun_Select(Index);
  TumaIta_Bunkatu = static_cast<int16_t>(Index + 1);
  Redevelop();
  // Focus and captions are set after the run, so that they stand on what the run left in the
  // window.
  CB_KBox_Bun[Index].SetFocus();
  Face_Caption_Set();
}

void Purazuma_F_Window::CB_Hbox_Bun_Click(int16_t Index) {
  HBoxKind_Select(Index);
  // Button 0, no division, gives 1 and the other gives 2. Box_ItaTori is also written by the
  // CB_5Box, CB_6Box, CB_Lbox_Bun and CB_Ubox_Bun presses.
  Box_ItaTori = Index == 0 ? 1 : 2;
  Redevelop();
}

void Purazuma_F_Window::CB_Lbox_Bun_Click(int16_t Index) {
  LBoxKind_Select(Index);
  Box_ItaTori = static_cast<int16_t>(Index + 1);
  Redevelop();
}

void Purazuma_F_Window::CB_Ubox_Bun_Click(int16_t Index) {
  UBoxKind_Select(Index);
  Box_ItaTori = static_cast<int16_t>(Index + 1);
  Redevelop();
}

void Purazuma_F_Window::CB_TyokuIta_Click(int16_t Index) {
  TyokuKind_Select(Index);
  Teisyaku_Itadori = static_cast<int16_t>(Index + 1);
  Redevelop();
}

void Purazuma_F_Window::CB_Gaku_Click(int16_t Index) {
  CB_Gaku_Ita_Select(Index);
  // Stored without the + 1 of CB_TyokuIta_Click, though the variable is the same. "コ type" is 2
  // from here and 3 from there.
  Teisyaku_Itadori = Index;
  Redevelop();
}

void Purazuma_F_Window::CB_KiguTan_Ita_Click(int16_t Index) {
  CB_KiguTan_Ita_Select(Index);
  Kigu_Itadori = static_cast<int16_t>(Index + 1);
  Redevelop();
}

void Purazuma_F_Window::CB_Jingasa_Kaku_Click(int16_t Index) {
  CB_Jingasa_Ita_Select(Index);
  // Counted from 0, unlike most of the cutting choices; adding one here would shift each button to
  // the next cutting.
  Jingasa_Itadori = Index;
  Redevelop();
}

void Purazuma_F_Window::CB_Maru_Oval_Click(int16_t Index) {
  CB_Maru_Oval_Select(Index);
  MaruOval_Itadori = static_cast<int16_t>(Index + 1);
  Redevelop();
}

void Purazuma_F_Window::CB_Slect_Hopper_Haze_Click(int16_t Index) {
  CB_SelectHopper_Haze_Select(Index);
  // Also counted from 0: the choices are 0 for button 0 and 1 for button 1.
  Hopper2Mai_Pattern = Index;
  Redevelop();
}

void Purazuma_F_Window::CB_SlectKakuMaru_Click(int16_t Index) {
  KakuMaru_Select(Index);
  KakuMaru_Set.Itadori = static_cast<int16_t>(Index + 1);
  Redevelop();
}

void Purazuma_F_Window::CB_TumaBun_Click(int16_t Index) {
  TumaIta_Bun_Select(Index);
  TumaIta_Bunkatu = static_cast<int16_t>(Index + 1);
  TunagiHaze_Set(2);
  // The split length is asked only for an elbow split in two with an outer R: a shape whose end plates
  // show their split lengths.
  const Item& item = Development_Item();
  const bool split_lengths = Family_Rows_Of(item.shape).window.split_lengths;
  // Set on each press, so button 0, which stores 1, hides the frame again after button 1 had shown
  // it.
  F_TumaBun_L.Visible = TumaIta_Bunkatu == 2 && split_lengths && item.sizes[Sym::R2] != 0;
  Redevelop();
}

void Purazuma_F_Window::CB_TumaBun2_Click(int16_t Index) {
  TumaIta_Bun2_Select(Index);
  // TumaIta_Bunkatu is one variable for several groups. From this group "2 Cor", button 1, is 2
  // and "2 Cen", button 2, is 3.
  TumaIta_Bunkatu = static_cast<int16_t>(Index + 1);
  TunagiHaze_Set(2);
  Redevelop();
}

void Purazuma_F_Window::CB_TumaBun3_Click(int16_t Index) {
  TumaIta_Bun3_Select(Index);
  TumaIta_Bunkatu = static_cast<int16_t>(Index + 1);
  TunagiHaze_Set(2);
  Redevelop();
}

void Purazuma_F_Window::OB_TumaBun_Click(int16_t Index) {
  // The option's number is stored as it is, and no colour is set for it.
  TumaIta_Bunkatu = Index;
  TunagiHaze_Set(2);
  Redevelop();
}

// A 天地板 button sets the ones digit, a ツマ板 button the tens digit; the other choice is kept as the
// code reads it, so the button pressed is the one lit.
void Purazuma_F_Window::CB_Bunkatu_Click(int16_t Index) {
  // With 21 stored, pressing button 1 changes only the ones digit and gives 22. With a plain 1
  // stored, both digits read as 1, so pressing button 3 gives 21.
  const std::string digits = vb::CStr(TumaIta_Bunkatu);
  int16_t tens = Code_Digit(digits.front()), ones = Code_Digit(digits.back());
  switch (Index) {
    case 0: ones = 1; break;  // 天地板 なし
    case 1: ones = 2; break;  // 天地板 あり
    case 2: tens = 1; break;  // ツマ板 あり
    case 3: tens = 2; break;  // ツマ板 なし
    default: break;
  }
  // Both digits are 1 or 2 by now, so the result is 11, 12, 21 or 22, whatever code was there
  // before.
  TumaIta_Bunkatu = static_cast<int16_t>(tens * 10 + ones);
  Bunkatu_Select(TumaIta_Bunkatu);
  Redevelop();
}

void Purazuma_F_Window::OB_Maru_Bun_Click(int16_t Index) {
  Maru_Bun = static_cast<int16_t>(Index + 1);
  Redevelop();
}

void Purazuma_F_Window::CB_SlectBun_Click(int16_t Index) {
  CB_SelectBun_Select(Index);
  // The number of the part, counted from 1. CB_SlectBun_BL_Click writes the same variable from its
  // own group of buttons.
  Tenkai_Bun_No = static_cast<int16_t>(Index + 1);
  Redevelop();
  CB_SlectBun[Index].SetFocus();
  Face_Caption_Set();
}

void Purazuma_F_Window::CB_SlectBun_BL_Click(int16_t Index) {
  CB_SelectBun_BL_Select(Index);
  Tenkai_Bun_No = static_cast<int16_t>(Index + 1);
  Redevelop();
  CB_SlectBun_BL[Index].SetFocus();
  Face_Caption_Set();
}

void Purazuma_F_Window::CB_MimiInf_Click(int16_t Index) {
  MimiInf_Select(Index);
  // Slot 1 is the single side and slot 2 the double side. The values are 1 for No, 2 for Yes and 3
  // for Half, so button 3 puts 2 in slot 2.
  switch (Index) {
    case 0: Mimi_Set[1] = 1; break;
    case 1: Mimi_Set[1] = 2; break;
    case 2: Mimi_Set[2] = 1; break;
    case 3: Mimi_Set[2] = 2; break;
    case 4: Mimi_Set[2] = 3; break;  // half ear: the double side only
    default: break;
  }
  Redevelop();
}

void Purazuma_F_Window::CB_FGCutInf_Click(int16_t Index) {
  FGCutInf_Select(Index);
  // Same slots as for the ears, with 1 for No and 2 for Yes; there is no third value.
  switch (Index) {
    case 0: FG_Cut[1] = 1; break;
    case 1: FG_Cut[1] = 2; break;
    case 2: FG_Cut[2] = 1; break;
    case 3: FG_Cut[2] = 2; break;
    default: break;
  }
  Redevelop();
}

void Purazuma_F_Window::CB_Mimi_Click(int16_t Index) {
  // List 0 fills slot 1, and its first entry stores 1, so lists and CB_MimiInf buttons share one
  // numbering. With no entry chosen, VB's ListIndex is -1 and 0 is stored.
  Mimi_Set[static_cast<std::size_t>(Index + 1)] = static_cast<int16_t>(CB_Mimi[Index].ListIndex + 1);
  Redevelop();
}

void Purazuma_F_Window::CB_FGCut_Click(int16_t Index) {
  FG_Cut[static_cast<std::size_t>(Index + 1)] = static_cast<int16_t>(CB_FGCut[Index].ListIndex + 1);
  Redevelop();
}

void Purazuma_F_Window::CB_Box_Rakka_Click() {
  // Toggles between -1, on, and 0, off. With any other value the button stays as it is and only
  // the run is made.
  if (Rakka_Haze == -1) {
    CB_Box_Rakka.BackColor = vb::vbButtonFace;
    CB_Box_Rakka.Caption = Cap_RakkaHazeOff;
    Rakka_Haze = 0;
  } else if (Rakka_Haze == 0) {
    CB_Box_Rakka.BackColor = Purazuma_Chosen_Color;
    CB_Box_Rakka.Caption = Cap_RakkaHazeOn;
    Rakka_Haze = -1;
  }
  Redevelop();
}

// ---- Value boxes.

vb::TextBox* Purazuma_F_Window::Box_Of(const std::string& kind, int16_t index) {
  // The kinds are plain text keys and must match letter for letter, half-width kana included, what
  // Box_Enter and Move_TextBox_Check pass. The round-duct boxes have no kind and are reached
  // directly.
  vb::ControlArray<vb::TextBox>* boxes = nullptr;
  if (kind == "FGｼﾛ") boxes = &TB_FG_Siro;
  else if (kind == "FG返しｼﾛ") boxes = &TB_FG_Kaesi;
  else if (kind == "直寸法") boxes = &TB_FG_TyokuSun;
  else if (kind == "ﾊｾﾞｼﾛ") boxes = &TB_Haze_Siro;
  else if (kind == "繋ぎﾊｾﾞｼﾛ") boxes = &TB_TunagiH_Siro;
  else if (kind == "Box本体ﾊｾﾞ") boxes = &TB_Box_Haze;
  else if (kind == "Box繋ぎﾊｾﾞ") boxes = &TB_Box_TunagiHaze;
  else if (kind == "角丸ﾊｾﾞｻｲｽﾞ") boxes = &TB_KakuMaru_Size;
  else if (kind == "角丸接続口") boxes = &TB_Setu_KakuMaru;
  else if (kind == "板分割ハゼサイズ") boxes = &TB_Bunkatu_Siro;
  else if (kind == "ボックス分割シロサイズ") boxes = &TB_Box_Bun;
  else if (kind == "陣笠繋ぎハゼシロ") boxes = &TB_Jingasa;
  // An unknown kind and a number the group lacks both give null, so the group is never indexed
  // with a missing number.
  if (boxes == nullptr || !boxes->Exists(index)) return nullptr;
  return &(*boxes)[index];
}

bool Purazuma_F_Window::Box_Shown(const std::string& kind, int16_t index) {
  const vb::TextBox* box = Box_Of(kind, index);
  // Asks for the effective visibility, not the box's own flag, because a whole frame of boxes can
  // be hidden at once.
  return box != nullptr && box->EffectiveVisible(false);
}

// Moves kind and index forward, in place, to the next box that is shown. The order is margin,
// return margin and straight length of each end, then the seams ﾊｾﾞｼﾛ, 繋ぎﾊｾﾞｼﾛ, Box本体ﾊｾﾞ and
// 角丸ﾊｾﾞｻｲｽﾞ. It never turns back, so the loop ends. A kind outside this order stops at once, so
// the result may still be a hidden box.
void Purazuma_F_Window::Move_TextBox_Check(std::string& kind, int16_t& index) {
  for (;;) {
    if (Box_Shown(kind, index)) return;
    if (kind == "FGｼﾛ") {
      kind = "FG返しｼﾛ";
    } else if (kind == "FG返しｼﾛ") {
      kind = "直寸法";
    } else if (kind == "直寸法") {
      // Ends are numbered 0 to 3 here. From 直寸法 1 the walk goes to FGｼﾛ 2, from 直寸法 3 to ﾊｾﾞｼﾛ 0.
      if (index >= 3) {
        kind = "ﾊｾﾞｼﾛ";
        index = 0;
      } else {
        kind = "FGｼﾛ";
        index = static_cast<int16_t>(index + 1);
      }
    } else if (kind == "ﾊｾﾞｼﾛ") {
      if (index >= 3) {
        kind = "繋ぎﾊｾﾞｼﾛ";
        index = 0;
      } else {
        index = static_cast<int16_t>(index + 1);
      }
    } else if (kind == "繋ぎﾊｾﾞｼﾛ") {
      kind = "Box本体ﾊｾﾞ";
      index = 0;
    } else if (kind == "Box本体ﾊｾﾞ") {
      kind = "角丸ﾊｾﾞｻｲｽﾞ";
      index = 0;
    } else {
      return;
    }
  }
}

void Purazuma_F_Window::Move_TextBox(std::string kind, int16_t index) {
  Move_TextBox_Check(kind, index);
  // The walk can stop at a hidden or absent box. The focus then stays where it is, and the pointer
  // from Box_Of is never null below.
  if (!Box_Shown(kind, index)) return;
  vb::TextBox& box = *Box_Of(kind, index);
  Focus_Select(box);
}

void Purazuma_F_Window::Focus_Select(vb::TextBox& box) {
  box.SetFocus();
  // In VB a new SelStart drops the selected length, so the length is set last. With the whole text
  // selected, the next key typed replaces the old value.
  box.SelStart = 0;
  box.SelLength = static_cast<int32_t>(vb::Len(box.Text.get()));
}

// Picks where Enter leads from box i of the named group. Except for TB_Maru_Haze_Pinky it stores
// nothing itself: moving the focus makes the box left behind store its value. The name given is
// the control's, while Move_TextBox takes the kinds of Box_Of.
void Purazuma_F_Window::Box_Enter(const std::string& box, int16_t i) {
  auto shown = [](vb::Control& c) { return c.EffectiveVisible(false); };
  const auto next = static_cast<int16_t>(i + 1);
  if (box == "TB_FG_Siro") {
    Move_TextBox("FG返しｼﾛ", i);
  } else if (box == "TB_FG_Kaesi") {
    // A shown straight length of the same end comes first, then the next end, then the seams. The
    // test i <= 2 stands before the lookup, because after the fourth end `next` would be 4.
    if (shown(TB_FG_TyokuSun[i])) Move_TextBox("直寸法", i);
    else if (i == 0) Move_TextBox(shown(TB_FG_Siro[1]) ? "FGｼﾛ" : "FG返しｼﾛ", 1);
    else if (i <= 2 && shown(TB_FG_Siro[next])) Move_TextBox("FGｼﾛ", next);
    else Move_TextBox("ﾊｾﾞｼﾛ", 0);
  } else if (box == "TB_FG_TyokuSun") {
    if (i < 3 && shown(TB_FG_Siro[next])) Move_TextBox("FGｼﾛ", next);
    else Move_TextBox("ﾊｾﾞｼﾛ", 0);
  } else if (box == "TB_Haze_Siro") {
    // The way back to the start of the round: the margin of end 1, or its return margin when the
    // margin box is hidden.
    const char* first_end = shown(TB_FG_Siro[0]) ? "FGｼﾛ" : "FG返しｼﾛ";
    switch (i) {
      case 0: shown(TB_Haze_Siro[1]) ? Move_TextBox("ﾊｾﾞｼﾛ", 1) : Move_TextBox("繋ぎﾊｾﾞｼﾛ", 0); break;
      case 1:
        // The division seams take precedence over the inner seams when their frame is visible.
        // Without either, the round starts again at the first end.
        if (F_BunKatu.Visible) Move_TextBox("板分割ハゼサイズ", 0);
        else if (!shown(TB_Haze_Siro[2])) Move_TextBox(first_end, 0);
        else Move_TextBox("ﾊｾﾞｼﾛ", 2);
        break;
      case 2: shown(TB_Haze_Siro[3]) ? Move_TextBox("ﾊｾﾞｼﾛ", 3) : Move_TextBox("繋ぎﾊｾﾞｼﾛ", 0); break;
      case 3: shown(TB_TunagiH_Siro[0]) ? Move_TextBox("繋ぎﾊｾﾞｼﾛ", 0) : Move_TextBox(first_end, 0); break;
      // The end-plate seams of Frame4 go on to the first end.
      default: Move_TextBox(first_end, 0); break;
    }
  } else if (box == "TB_TunagiH_Siro") {
    if (i == 0) Move_TextBox("繋ぎﾊｾﾞｼﾛ", 1);
    else Move_TextBox(Frame2.Visible ? "FGｼﾛ" : "ﾊｾﾞｼﾛ", 0);
  } else if (box == "TB_Bunkatu_Siro") {
    if (i == 0) Move_TextBox("板分割ハゼサイズ", 1);
    else Move_TextBox("FGｼﾛ", 0);
  } else if (box == "TB_Box_Haze") {
    // From the second box the joint seams come first, then the division sizes. With neither frame
    // shown the two body boxes take turns.
    if (i == 0) Move_TextBox("Box本体ﾊｾﾞ", 1);
    else if (F_Box_Tunagi.EffectiveVisible(false)) Move_TextBox("Box繋ぎﾊｾﾞ", 0);
    else if (F_BLBun.EffectiveVisible(false)) Move_TextBox("ボックス分割シロサイズ", 0);
    else Move_TextBox("Box本体ﾊｾﾞ", 0);
  } else if (box == "TB_Box_TunagiHaze") {
    if (i == 0) Move_TextBox("Box繋ぎﾊｾﾞ", 1);
    else Move_TextBox("Box本体ﾊｾﾞ", 0);
  } else if (box == "TB_Box_Bun" || box == "TB_Box_Sep") {
    // Only box 0 of either group leads on; Enter in another one keeps the focus there.
    if (i == 0) Move_TextBox("Box本体ﾊｾﾞ", 0);
  } else if (box == "TB_Jingasa") {
    Move_TextBox("陣笠繋ぎハゼシロ", i == 0 ? 1 : 0);
  } else if (box == "TB_KakuMaru_Size") {
    // Boxes 0 to 6 in turn, then the three of 角丸接続口, whose last leads back to box 0 here.
    if (i < 6) Move_TextBox("角丸ﾊｾﾞｻｲｽﾞ", next);
    else Move_TextBox("角丸接続口", 0);
  } else if (box == "TB_Setu_KakuMaru") {
    if (i < 2) Move_TextBox("角丸接続口", next);
    else Move_TextBox("角丸ﾊｾﾞｻｲｽﾞ", 0);
  } else if (box == "TB_Maru_Haze") {
    int16_t to = next;
    // After the last box the round restarts at 0, or at 2 when box 0 is hidden. The target is
    // focused directly, without the search for a shown box.
    if (i == 3) to = shown(TB_Maru_Haze[0]) ? 0 : 2;
    Focus_Select(TB_Maru_Haze[to]);
  } else if (box == "TB_Maru_Haze_TY") {
    Focus_Select(TB_Maru_Haze_TY[i == 2 ? 0 : next]);
  } else if (box == "TB_Maru_Haze_RT") {
    Focus_Select(TB_Maru_Haze_RT[i == 4 ? 0 : next]);
  } else if (box == "TB_Maru_Haze_Pinky") {
    // Enter puts the focus back into this same box, so the value is stored and developed here
    // without waiting for a focus loss.
    Store_Tenth(TB_Maru_Haze_Pinky[0], Maru_Haze_TY);
    Redevelop();
    Focus_Select(TB_Maru_Haze_Pinky[0]);
  }
}

// Keeps the straight length from falling below the flange margin. With 20 against a margin of 30
// the user is told, the box shows 30 and the global takes the stored margin; equal values pass.
// The margin must already be in FG_Siro, as both callers leave it.
void Purazuma_F_Window::FGSiro_直寸法_チェック(int16_t i) {
  const double a = Val_Of(TB_FG_TyokuSun[i]);
  const double b = Val_Of(TB_FG_Siro[i]);
  if (!(a < b)) return;
  Msg_Show(69);
  TB_FG_TyokuSun[i].Text = vb::CStr(b);
  const auto end = static_cast<int16_t>(i + 1);
  TyokuSun_Of(end) = FG_Siro[static_cast<std::size_t>(end)].FG_W;
}

void Purazuma_F_Window::TB_FG_Siro_LostFocus(int16_t Index) {
  const auto end = static_cast<int16_t>(Index + 1);
  const double fg = Val_Of(TB_FG_Siro[Index]);
  FG_Siro[static_cast<std::size_t>(end)].FG_W = fg;
  // With the straight length on show the user decides it, and it is only checked against the new
  // margin. Otherwise it is derived below.
  if (TB_FG_TyokuSun[Index].EffectiveVisible(false)) {
    FGSiro_直寸法_チェック(Index);
  } else {
    // Without its box the straight length follows the flange margin, unless it was set off on purpose
    // (negative), or is 0 with no flange to follow. A shape without end straights has none at ends 1 and 2
    // whatever its flanges, as its classification leaves them: the window's box losing the focus (戻る
    // does) would else store a straight the item never had.
    double& straight = TyokuSun_Of(end);
    const bool none = end <= 2 && Family_Rows_Of(Development_Item().shape).no_end_straights;
    // In the other case, with a new margin of 30, a straight of 25 or 0 becomes 30 and one of -5
    // stays. A straight of 0 with a margin of 0 stays 0.
    if (none) straight = 0;
    else if (straight > 0 || (straight == 0 && fg > 0)) straight = fg;
  }
  Redevelop();
}

void Purazuma_F_Window::TB_FG_Kaesi_LostFocus(int16_t Index) {
  FG_Siro[static_cast<std::size_t>(Index + 1)].FG_Kaesi = Val_Of(TB_FG_Kaesi[Index]);
  Redevelop();
}

void Purazuma_F_Window::TB_FG_TyokuSun_LostFocus(int16_t Index) {
  TyokuSun_Of(static_cast<int16_t>(Index + 1)) = Val_Of(TB_FG_TyokuSun[Index]);
  // The development makes no ear where the straight length exceeds the flange by 10 or less.
  if (Val_Of(TB_FG_TyokuSun[Index]) - Val_Of(TB_FG_Siro[Index]) < 10 && CB_Mimi[0].EffectiveVisible(false)) {
    Msg_Show(68);
  }
  // Comes after the store, so a length below the margin is put right in both the box and the
  // global before the run.
  FGSiro_直寸法_チェック(Index);
  Redevelop();
}

void Purazuma_F_Window::TB_Haze_Siro_LostFocus(int16_t Index) {
  switch (Index) {
    case 0: Store_Tenth(TB_Haze_Siro[0], HazeSiro_S); break;
    case 1: Store_Tenth(TB_Haze_Siro[1], HazeSiro_W); break;
    case 2: Store_Tenth(TB_Haze_Siro[2], UchiHazeSiro_S); break;
    case 3: Store_Tenth(TB_Haze_Siro[3], UchiHazeSiro_W); break;
    default: break;  // the end-plate seams of Frame4 store nothing
  }
  Redevelop();
}

void Purazuma_F_Window::TB_TunagiH_Siro_LostFocus(int16_t Index) {
  (Index == 0 ? TumaHazeSiro_S : TumaHazeSiro_W) = Val_Of(TB_TunagiH_Siro[Index]);
  Redevelop();
}

// Writes the same two widths as TB_TunagiH_Siro, so the box left last decides them.
void Purazuma_F_Window::TB_Bunkatu_Siro_LostFocus(int16_t Index) {
  (Index == 0 ? TumaHazeSiro_S : TumaHazeSiro_W) = Val_Of(TB_Bunkatu_Siro[Index]);
  Redevelop();
}

void Purazuma_F_Window::TB_Box_Haze_LostFocus(int16_t Index) {
  (Index == 0 ? BoxHazeSiro_S : BoxHazeSiro_W) = Val_Of(TB_Box_Haze[Index]);
  Redevelop();
}

// TB_Jingasa stores into this same pair, but turns negative widths away first.
void Purazuma_F_Window::TB_Box_TunagiHaze_LostFocus(int16_t Index) {
  (Index == 0 ? TunagiHazeSiro_S : TunagiHazeSiro_W) = Val_Of(TB_Box_TunagiHaze[Index]);
  Redevelop();
}

void Purazuma_F_Window::TB_Jingasa_LostFocus(int16_t Index) {
  double& width = Index == 0 ? TunagiHazeSiro_S : TunagiHazeSiro_W;
  // A seam has no negative width: the box goes back to the width it had, and nothing is developed again.
  if (Val_Of(TB_Jingasa[Index]) < 0) {
    TB_Jingasa[Index].Text = vb::CStr(width);
    return;
  }
  width = Val_Of(TB_Jingasa[Index]);
  // Notes which of the two boxes was edited last. It is set before the run and only for a width
  // that was accepted.
  Jingasa_EditSide = Index;
  Redevelop();
}

// Both boxes at index 0 hold the return margin of end 1; their ＦＧシロ boxes store nothing.
void Purazuma_F_Window::TB_Box_Sep_LostFocus(int16_t Index) {
  // The same field as TB_FG_Kaesi 0, TB_Box_Bun 0 and TB_Setu_KakuMaru 1.
  if (Index == 0) FG_Siro[1].FG_Kaesi = Val_Of(TB_Box_Sep[0]);
  Redevelop();
}

void Purazuma_F_Window::TB_Box_Bun_LostFocus(int16_t Index) {
  if (Index == 0) FG_Siro[1].FG_Kaesi = Val_Of(TB_Box_Bun[0]);
  Redevelop();
}

void Purazuma_F_Window::TB_KakuMaru_Size_LostFocus(int16_t Index) {
  // The order of the addresses is the order of the boxes: box 2 stores Arc_Haze, box 6
  // Nipple_Hosei. A field put in elsewhere would shift the boxes after it.
  double* fields[7] = {&KakuMaru_Set.Haze_S,     &KakuMaru_Set.Haze_W,         &KakuMaru_Set.Arc_Haze,
                       &KakuMaru_Set.Nipple_Siro, &KakuMaru_Set.Bore_Minus,     &KakuMaru_Set.Nipple_Overlap,
                       &KakuMaru_Set.Nipple_Hosei};
  if (Index >= 0 && Index <= 6) *fields[Index] = Val_Of(TB_KakuMaru_Size[Index]);
  Redevelop();
}

void Purazuma_F_Window::TB_Setu_KakuMaru_LostFocus(int16_t Index) {
  const double v = Val_Of(TB_Setu_KakuMaru[Index]);
  // The three boxes are margin, return margin and straight length of end 1. The straight length is
  // stored as typed, without the check against the margin that TB_FG_TyokuSun makes.
  if (Index == 0) FG_Siro[1].FG_W = v;
  else if (Index == 1) FG_Siro[1].FG_Kaesi = v;
  else if (Index == 2) TyokuSun_W1 = v;
  Redevelop();
}

void Purazuma_F_Window::TB_Maru_Haze_LostFocus(int16_t Index) {
  // The round-duct boxes store into the _Org widths, while TB_Haze_Siro stores into the names
  // without that ending.
  double* fields[4] = {&HazeSiro_S_Org, &HazeSiro_W_Org, &UchiHazeSiro_S_Org, &UchiHazeSiro_W_Org};
  if (Index >= 0 && Index <= 3) Store_Tenth(TB_Maru_Haze[Index], *fields[Index]);
  Redevelop();
}

void Purazuma_F_Window::TB_Maru_Haze_TY_LostFocus(int16_t Index) {
  // Numbered differently from TB_Maru_Haze: box 0 here is the width that box 2 holds there, and
  // box 2 is Maru_Haze_TY.
  double* fields[3] = {&UchiHazeSiro_S_Org, &UchiHazeSiro_W_Org, &Maru_Haze_TY};
  if (Index >= 0 && Index <= 2) Store_Tenth(TB_Maru_Haze_TY[Index], *fields[Index]);
  Redevelop();
}

void Purazuma_F_Window::TB_Maru_Haze_RT_LostFocus(int16_t Index) {
  // The four widths of TB_Maru_Haze in the same order, followed by Maru_Haze_TY, which
  // TB_Maru_Haze_TY and TB_Maru_Haze_Pinky store as well.
  double* fields[5] = {&HazeSiro_S_Org, &HazeSiro_W_Org, &UchiHazeSiro_S_Org, &UchiHazeSiro_W_Org,
                       &Maru_Haze_TY};
  if (Index >= 0 && Index <= 4) Store_Tenth(TB_Maru_Haze_RT[Index], *fields[Index]);
  Redevelop();
}

void Purazuma_F_Window::TB_Maru_Haze_Pinky_LostFocus(int16_t /*Index*/) {
  Store_Tenth(TB_Maru_Haze_Pinky[0], Maru_Haze_TY);
  Redevelop();
}

void Purazuma_F_Window::TB_TumaLong_Num_LostFocus() {
  const double v = std::floor(Val_Of(TB_TumaLong_Num));
  // Leaves at least 100 for the second piece. With a total of 1250.5 the limit is 1150, and a
  // typed 400.7 counts as 400 and leaves 850.5. A total below 200 accepts no value.
  const double most = std::floor(TumaLong_SotoR) - 100;
  if (v >= 100 && v <= most) {
    TumaLong_Split[0] = v;
    TumaLong_Split[1] = TumaLong_SotoR - v;
    L_TumaLong_Size[2].Caption = vb::CStr(Round_Off(TumaLong_Split[1], -2));
    Redevelop();
  } else {
    // The limits go into the message values before the message is shown; the stored split is
    // unchanged and no run is made.
    Msg_Value1 = 100;
    Msg_Value2 = most;
    Msg_Show(85);
  }
  // Done in both cases: an accepted 400.7 shows as 400, and a refused value gives way to the split
  // still in force.
  TB_TumaLong_Num.Text = vb::CStr(TumaLong_Split[0]);
}

// ---- Install.

void Purazuma_F_Install() {
  // Makes the form object build this class, whose constructor binds the handlers. The three
  // assignments after it are the hooks through which other code reaches the window.
  Purazuma_F.Build_As<Purazuma_F_Window>();
  Purazuma_F_Show = []() -> vb::Form* {
    Purazuma_F->Show();
    return &static_cast<vb::Form&>(*Purazuma_F);
  };
  Part_Buttons_First = [] {
    // The window may not be loaded when the hook is called; the test keeps it from reaching into a
    // form that is not there.
    if (vb::Forms::IsLoaded("Purazuma_F")) Light(Purazuma_F->CB_SlectBun, 0, 4, 0);
  };
  // The run leaves the part buttons and the joint-cut frame for the item; the window shows them.
  Tenkai_Selector_Apply = [] {
    if (!vb::Forms::IsLoaded("Purazuma_F")) return;
    Purazuma_F->F_BunNum.Visible = BunNum_Visible == -1;
    // Buttons 2 to 4 stand for parts 3 to 5 and follow the flags, with -1 meaning visible. Buttons
    // 0 and 1 are not touched here.
    for (int16_t j = 2; j <= 4; ++j) Purazuma_F->CB_SlectBun[j].Visible = SlectBun_Visible[j] == -1;
    // This hook only hides the frame. With another value the frame keeps the visibility it has.
    if (SetuCut_Visible == 0) Purazuma_F->F_SetuCut.Visible = false;
  };
}

// Restores the start value of the one setting defined here; the other globals the handlers write
// are left alone.
void Reset_Purazuma_F_Window_State() { MaruOval_Itadori = 1; }

}  // namespace mrx6
