// The item options of Input_F: reinforcement, guides, divisions and their angles, rib, seams, plate
// material and thickness, and lining. Each choice stores its value, shows or corrects what depends on
// it and runs the check of the item again where the choice changes the item.
#include "mrx6/common/development_seams.h"

#include <algorithm>
#include <string>

#include "mrx6/checks/check_options.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/entry_item.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

std::string Text_Of(const vb::EditControl& c) { return c.Text; }

// Where the program drives the form, the focus stays where it is.
bool Focus_Allowed() { return Auto_Input_ID == 0 && CADLink_Running != -1; }

void Focus_Quantity(Input_F_Form& f, bool need_visible) {
  if (Shape_Name.empty() || !Focus_Allowed()) return;
  if (need_visible && !f.Size[26].Visible) return;
  f.Size[26].SetFocus();
}

void Focus_Size(Input_F_Form& f) {
  if (!Shape_Name.empty() && Focus_Allowed()) f.Size[Size_Index].SetFocus();
}

void Classify() {
  Classify_Entry_Item();
}

// Moves the seam of `seam` to its fourth entry when a thickness combo stands beyond the five band
// thicknesses; a welded seam stays. A list of fewer than four seams is left alone.
void Seam_For_Thickness(Input_F_Form& f, vb::ComboBox& seam) {
  if (Stored_Name(kSeams, seam) == "溶接") return;
  for (int16_t k = 0; k <= 2; ++k) {
    if (f.CB_Tepp_Size[k].ListIndex > 4) {
      if (seam.ListCount() > 3) seam.ListIndex = 3;
      return;
    }
  }
}

}  // namespace

void Input_F_Entry::OB_Ho_Yoko_Ari_Click() {
  Side_Reinforcement_Taken(Sizes());
  Focus_Quantity(*this, false);
}

void Input_F_Entry::OB_Ho_Yoko_Nasi_Click() {
  Side_Reinforcement_Dropped(Sizes());
  Focus_Quantity(*this, false);
}

void Input_F_Entry::OB_Ho_Tate_Ari_Click() {
  Tate_Hokyo = -1;
  if (Size_Entered == 0) NumSet_Call(Sizes());
  Focus_Quantity(*this, true);
}

void Input_F_Entry::OB_Ho_Tate_Nasi_Click() {
  Tate_Hokyo = 0;
  Tate_Hokyo_Su = 0;
  Tate_Hokyo_Len = {0, 0};
  Tate_Hokyo_Len2 = 0;
  if (First_Pass != vb::Text_True && Size_Entered == 0) NumSet_Call(Sizes());
  Focus_Quantity(*this, false);
}

void Input_F_Entry::OB_Guide_Ari_Click() {
  Guide_Vanes_Taken(Sizes());
  Focus_Quantity(*this, true);
}

void Input_F_Entry::OB_Guide_Nasi_Click() {
  Guide_Vanes_Dropped(Sizes());
  Focus_Quantity(*this, true);
}

void Input_F_Entry::OB_Ho_Thilot_Ari_Click() { Tailot = -1; }

void Input_F_Entry::OB_Ho_Thilot_Nasi_Click() { Tailot = 0; }

void Input_F_Entry::CB_Yoko_Ho_Click() {
  static const char* const kinds[] = {"四方補強", "Wﾊﾞﾗ補強", "ﾊﾞﾗ補強", "三方W抜き補強", "三方H抜き補強", "L型補強"};
  const int16_t pos = CB_Yoko_Ho.ListIndex;
  if (pos >= 0 && pos <= 5) Yoko_Hokyo_Kind = kinds[pos];
  if (Size_Entered == 0 && Yoko_Hokyo_Su > 0 && YokoHo_Setting == 0) NumSet_Call(Sizes());
  Focus_Quantity(*this, true);
}

// A kind typed into the list's box is the item's kind as much as one chosen from it (the list holds the
// kinds by their stored names in either language); a choice from the list shows its text without Change.
void Input_F_Entry::CB_Yoko_Ho_Change() {
  Yoko_Hokyo_Kind = CB_Yoko_Ho.Text;
  // The sketch lists the reinforcement under the kind, as a choice from the list redraws it.
  if (Size_Entered == 0 && Yoko_Hokyo_Su > 0 && YokoHo_Setting == 0) NumSet_Call(Sizes());
}

void Input_F_Entry::CB_Bunkatu_Click() {
  Division_Chosen(Sizes(), [this] { OB_Ho_Yoko_Nasi_Click(); });
  Focus_Size(*this);
}

// The BL box's number of parts: its side view draws the division lines, and its round opening must keep
// clear of them.
void Input_F_Entry::CBox_Bun_Click() {
  if (const int16_t n = vb::CInt(vb::Fix(vb::Val(Text_Of(CBox_Bun)))); n > 0) BL_Bunkatu[0] = n;
  if (Size_Entered == 0) NumSet_Call(Sizes());
}

void Input_F_Entry::CB_Bunkatu2_Click() {
  if (const int16_t n = Division_Count(Stored_Name(CB_Bunkatu2)); n > 0) Bunkatu_Su[1] = n;
  if (Size_Entered == 0) NumSet_Call(Sizes());
  Focus_Size(*this);
}

void Input_F_Entry::TB_BunSita_Click(int16_t Index) {
  if (Index < 0 || Index > 1) return;
  TB_BunSita[Index].SelStart = 0;
  TB_BunSita[Index].SelLength = vb::Len(Text_Of(TB_BunSita[Index]));
}

void Input_F_Entry::TB_BunSita_LostFocus(int16_t Index) {
  if (Index < 0 || Index > 1) return;
  const auto value = [this](int16_t k) { return vb::Val(Text_Of(TB_BunSita[k])); };
  const auto refuse = [this, Index](int16_t message) {
    Msg_Show(message);
    TB_BunSita[Index].Text = vb::CStr(Div_Angle_List[static_cast<std::size_t>(Index)]);
  };
  const int16_t n = Bunkatu_Su[0];
  if (n > 2) {
    const double ends = value(0) + value(1);
    if (ends > 90) return refuse(80);
    // Each middle piece takes an equal share of what the end pieces leave of the right angle; the
    // inner joint must find room on the inner radius at that angle.
    const double middle = (90 - ends) / (n - 2);
    const double room = Mul_Tan(Sizes()[16], middle);
    const std::string joint = Setu_Names.size() > 2 ? Setu_Names[2] : std::string();
    double need = 0;
    bool needs = false;
    if (joint == Stored_Kind_TFD) {
      need = 60;
      needs = true;
    } else if (joint == Stored_Kind_FG) {
      need = vb::Val(vb::Right(Text_Of(CB_Kuti[7]), 2)) + 40;
      needs = true;
    }
    if (needs && need > room) return refuse(81);
  } else if (n == 2) {
    TB_BunSita[Index == 0 ? 1 : 0].Text = vb::CStr(90 - value(Index));
    Div_Angle_List = {value(0), value(1)};
  }
  Div_Angle_List[static_cast<std::size_t>(Index)] = value(Index);
  NumSet_Call(Sizes());
}

void Input_F_Entry::CB_Lib_Click() {
  const std::string rib = Text_Of(CB_Lib);
  Rib_Ari = rib == "無" || rib == "Nothing" ? 0 : -1;
  Focus_Size(*this);
}

void Input_F_Entry::CB_Haze_Click() {
  Haze_NG = 0;
  if (CADLink_Running != -1 && Auto_Input_ID == 0) Size[Size_Index].SetFocus();
  Haze_Name = Stored_Name(kSeams, CB_Haze);
  if (HazeSiro_Set) HazeSiro_Set("0");
}

void Input_F_Entry::CB_Haze2_Click() {
  Haze_NG = 0;
  if (CADLink_Running != -1 && Auto_Input_ID == 0 && Visible) Size[Size_Index].SetFocus();
  UchiHaze_Name = Stored_Name(kSeams, CB_Haze2);
  if (HazeSiro_Set) HazeSiro_Set("0");
}

void Input_F_Entry::CB_Tepp_Zai_Click() {
  // The material by the name behind the box: an English box shows "Bonding" for the ﾎﾞﾝﾃﾞ it stores.
  const std::string material = Stored_Name(kMaterials, CB_Tepp_Zai);
  if (material == Japanese_Word(Word_Bonding) || material == Japanese_Word(Word_Steel)) {
    // The thickness of each leg whose thickness the job's specification presets (one for a sleeve).
    const int legs = std::max<int>(Family_Rows_Of(Shape_Name).spec_preset.thickness_legs, 1);
    for (int16_t k = 0; k < legs; ++k) {
      // The seventh thickness of the list; a shorter list is left as it is.
      if (CB_Tepp_Size[k].ListCount() > 6) CB_Tepp_Size[k].ListIndex = 6;
    }
  }
  Classify();
  if (CADLink_Running != -1 && Auto_Input_ID == 0) Size[Size_Index].SetFocus();
}

void Input_F_Entry::CB_Tepp_Size_Click(int16_t /*Index*/) {
  Seam_For_Thickness(*this, CB_Haze);
  Seam_For_Thickness(*this, CB_Haze2);
  if (Auto_Input_ID != 0) return;
  Focus_Size(*this);
  Classify();
}

void Input_F_Entry::OB_Uchibari_Click(int16_t Index) {
  if (Index == 0) Uchibari_Atsu = 25;
  if (Index == 1) Uchibari_Atsu = 50;
  if (First_Pass == vb::Text_True) return;
  // The lining's thickness is in the item's area: a change after the sizes counts as an option change,
  // so the area shown and registered follows it (a reload of the item computes it with the lining too).
  Option_Changed = -1;
  NumSet_Call(Sizes());
  if (Auto_Input_ID == 0) Move_First_TB(0);
}

}  // namespace mrx6
