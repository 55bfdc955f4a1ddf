// 登録 (CB_Out), its check of empty choices, 戻る, 修正・削除 and the 連番登録 toggle of Input_F.
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/item_working_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/registration_support.h"
#include "mrx6/entry/renzoku_form.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/entry_item.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/tanpin_no.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

constexpr vb::Color Box_Highlight = vb::RGB(75, 235, 240);
constexpr vb::Color Renban_On_Color = vb::RGB(0, 255, 255);
constexpr vb::Color Renban_Off_Color = vb::RGB(0, 255, 0);
// A consecutive registration takes at most this many pieces.
constexpr double Renzoku_Max = 300;

bool Any_Mekura_Ticked(Input_F_Form& f) {
  for (vb::CheckBox& tick : f.CK_Mekura)
    if (tick.Value == vb::vbChecked) return true;
  return false;
}

}  // namespace

void Entry_Focus(vb::Control& target) {
  if (Auto_Input_ID != 0 || CADLink_Running == -1) return;
  target.SetFocus();
}

void Input_F_Entry::CB_Out_Click() {
  if (Shape_Name.empty()) {
    Msg_Show(70);
    return;
  }
  if (Figure_Ready != -1) {
    Msg_Show(71);
    if (Size.Exists(Size_Index)) {
      Entry_Focus(Size[Size_Index]);
      Size[Size_Index].BackColor = Box_Highlight;
    }
    return;
  }
  if (TB_TanpinNbr1.Text->empty()) {
    Msg_Text1 = "1";
    Msg_Show(72);
    Entry_Focus(TB_TanpinNbr1);
    return;
  }
  if (vb::Val(TB_TanpinNbr2.Text.get()) == 0) {
    Msg_Text1 = "2";
    Msg_Show(72);
    Entry_Focus(TB_TanpinNbr2);
    return;
  }
  const double quantity = vb::Val(Size[26].Text.get());
  if (quantity <= 0) {
    Msg_Show(92);
    Entry_Focus(Size[26]);
    return;
  }
  int16_t missing = 0;
  CB_Err_Check(missing);
  if (missing == -1) return;

  // While a stored item is modified it keeps its own number.
  const bool taken = CB_Out.Caption != Cap_Syusei &&
                     Check_TanpinNo(TB_TanpinNbr1.Text.get(), vb::Val(TB_TanpinNbr2.Text.get()));
  if (Regist_NG == -1 || Haze_NG == -1) {
    if (CADLink_Running != -1) Msg_Show(73);
    return;
  }
  if (taken && Seigyoban_Kind == 0) {
    Msg_Show(74);
    return;
  }

  // An item too big for the development to lay is not taken: stored, it would reach the shop with no
  // plates. An option chosen since the check last laid the item may have made it so: the development is
  // asked again unless the item is the one it laid. A member the CAD-link import fills is asked as well:
  // its sizes are the drawing's, which no check of a typed size has seen, and the import lists it as not
  // transferred with this reason (the message is held, not shown, while the import runs).
  {
    const Item item = Item_Of_Entry_Form(*this);
    const std::string why = Laid.held && Laid.item == item ? std::string() : Tenkai_Not_Laid(item);
    if (!why.empty()) {
      Tenkai_NG_Text = why;
      Msg_Show(84);
      return;
    }
  }

  Kanren_No = 0;
  Tanpin2_First = 0;
  const bool mekura = Any_Mekura_Ticked(*this);
  int16_t mode = 0;
  Development_Item_Set(Item_Of_Entry_Form(*this));
  Heibei_Calc(mode);

  const bool consecutive = quantity != 1 && CADLink_Running != -1 && (Renban_Mode == 1 || Renban_Mode == 2);
  if (consecutive) {
    if (quantity > Renzoku_Max) {
      Msg_Show(90);
      return;
    }
    Renzoku_Mekura = mekura ? -1 : 0;
    // Modal: the pieces are the item as it stands now, so the entry form is held until the dialog
    // closes (its unload enables the form again).
    Enabled = false;
    連続登録2_F->Entry_Sizes = Size_Block;
    連続登録2_F->Show(vb::vbModal);
    return;
  }

  Touroku_Done = -1;
  DataKaku_Save(Sizes(), mode);
  if (Touroku_Done != -1) return;
  if (mekura) {
    // The plates belong to the item just written; whatever is registered next belongs to none.
    Kanren_No = Nyuryoku_ID;
    Mekura_Save(Sizes(), mode);
    Kanren_No = 0;
  }
  Guru_Flag = 0;
  Option_Changed = 0;
  CB_Tenkai.Enabled = false;
  TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = TyokuSun_W4 = 0;
}

void Input_F_Entry::CB_Err_Check(int16_t& flag) {
  std::string lines;
  auto missing = [&lines](vb::ComboBox& combo, bool in_use, const std::string& name) {
    if (in_use && combo.Text->empty()) lines += name + "\r\n";
  };
  missing(CB_Tepp_Zai, true, Cap_Material);
  missing(CB_Tepp_Size[0], true, Cap_Thickness + "1");
  missing(CB_Tepp_Size[1], CB_Tepp_Size[1].Visible, Cap_Thickness + "2");
  missing(CB_Tepp_Size[2], CB_Tepp_Size[2].Visible, Cap_Thickness + "3");
  missing(CB_Haze, Frame1[1].Visible, Cap_Seam);
  missing(CB_Haze2, F_Haze2.Visible, Cap_InSeam);
  missing(CB_Lib, Frame1[3].Visible, Cap_Rib);
  missing(CB_Choku_Size, F_Choku_Size.Visible, Cap_PlateSize);
  missing(CBox_R_Muki, F_Erubo.Visible, Cap_EruboDire);
  missing(CBox_Fure, F_Fure.Visible, Cap_FureDire);
  // The reinforcement kind is the item's, whatever its list shows.
  if (CB_Yoko_Ho.Visible && F_Yoko_Ho.Visible && Yoko_Hokyo_Kind.empty()) lines += Cap_Hokyo + "\r\n";
  missing(CB_Bunkatu, CB_Bunkatu.Visible && F_BunKatu.Visible, Cap_Division2);
  for (int16_t i = 0; i <= 3; ++i) missing(CBox_Tenchi[i], F_Tenchi[i].Visible, Cap_Tenchi + vb::CStr(i + 1));
  const std::string* const kuti_names[] = {&Cap_Kouhou, &Cap_SteelSize, &Cap_SteelMaterial};
  for (int16_t j = 0; j <= 11; ++j) {
    const int16_t end = j / 3 + 1;  // three combos to an end
    missing(CB_Kuti[j], CB_Kuti[j].Visible, *kuti_names[j % 3] + vb::CStr(end));
  }

  flag = 0;
  if (lines.empty()) return;
  flag = -1;
  Msg_Text1 = lines;
  Msg_Show(77);
}

void Input_F_Entry::CB_Cancel_Click() {
  Pic_Clear();
  for (vb::CheckBox& tick : CK_Mekura) {
    tick.Value = vb::vbUnchecked;
    tick.Visible = false;
  }
  Figure_Ready = 0;
  vb::Unload(*this);
  for (const char* pad : {"Btn1_F", "Btn2_F"})
    if (vb::Forms::IsLoaded(pad)) vb::Unload(vb::Forms::Get(pad));
}

void Input_F_Entry::CB_ReDel_Click() {
  Koubai_New_Entry = 0;
  int16_t mode = 0;
  DataSelect_Make_List(Size_Block, mode);
}

void Input_F_Entry::CB_Input_Continue_Click() {
  // Consecutive numbering is for new square items only.
  if (CB_Select_Input.Caption != Cap_ToMaru || CB_Out.Caption != Cap_Touroku) {
    Msg_Show(CB_Select_Input.Caption == Cap_ToKaku ? 91 : 88);
    return;
  }
  if (Renban_Mode == 0) {
    Renban_Mode = 1;
    CB_Input_Continue.Caption = Cap_RenbanOn;
    CB_Input_Continue.BackColor = Renban_On_Color;
  } else {
    Renban_Mode = 0;
    CB_Input_Continue.Caption = Cap_RenbanOff;
    CB_Input_Continue.BackColor = Renban_Off_Color;
  }
}

void Input_F_Entry::Wire_Registration() {
  CB_Out.Click = [this] { CB_Out_Click(); };
  CB_Cancel.Click = [this] { CB_Cancel_Click(); };
  CB_ReDel.Click = [this] { CB_ReDel_Click(); };
  CB_Input_Continue.Click = [this] { CB_Input_Continue_Click(); };
  CB_3D.Click = [this] { CB_3D_Click(); };
  CB_Tenkai.Click = [this] { CB_Tenkai_Click(); };
  CB_Kaikou.Click = [this] { CB_Kaikou_Click(); };
}

}  // namespace mrx6
