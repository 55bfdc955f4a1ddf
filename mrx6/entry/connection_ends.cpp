// The connection ends of an item on Input_F: the joint method, steel size and steel material of each end
// (接続設定), the blanking-plate ticks, the face buttons of "内共板面指定", and the top/bottom setting and
// offset of each end (天地).
#include <array>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/entry_item.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr vb::Color kTomoColor = 0x0000FFFF;      // a 共板 face: yellow
constexpr vb::Color kUchiTomoColor = 0x00FF80FF;  // a 内共板 face: pink

// The focus follows the user's entry only while a person drives the form.
bool Focus_Allowed() { return Auto_Input_ID == 0 && CADLink_Running != -1; }

std::string Text_Of(const vb::EditControl& c) { return c.Text; }

// Writes a combo's text from code without choosing for the user (no click handling runs). A drop-down
// list only takes a text that is one of its items.
void Show_Text(vb::ComboBox& combo, const std::string& text) {
  if (combo.Style != 2 || combo.FindItem(text) >= 0) combo.Text = text;
}

bool Is_FG_Kind(const std::string& joint) {
  return joint == Word_FG || joint == Word_In_FG || joint == Word_Com_FG || joint == Word_Don_FG ||
         joint == Word_KD_FG;
}

int16_t Division_Joint_Kind(const std::string& joint, bool literal_words) {
  if (joint == Word_Kind_TFD || joint == Word_Op_TFD) return 1;
  if (literal_words && (joint == "共板" || joint == "ﾐﾐ付共板")) return 1;
  if (joint == Word_Kind_FG) return 2;
  return 0;
}

// Face kinds of "内共板面指定" into the item's size slots 16-19 (left end) and 20-23 (right end).
void Face_Slots(Item_Size& sizes) {
  for (std::size_t k = 0; k < 4; ++k) {
    sizes[16 + k] = UchiTomo_Men_L[k];
    sizes[20 + k] = UchiTomo_Men_R[k];
  }
}

// Caption name index of face button k: the right frame shows 右 before 左.
std::size_t Face_Name(bool right, int16_t k) {
  if (right && k == 2) return 3;
  if (right && k == 3) return 2;
  return static_cast<std::size_t>(k);
}

void Paint_Face(vb::CommandButton& button, bool right, int16_t k, int16_t kind) {
  const std::size_t name = Face_Name(right, k);
  button.BackColor = kind == 1 ? kUchiTomoColor : kTomoColor;
  button.Caption = kind == 1 ? UchiTomo_Men_Names[name] : Tomo_Men_Names[name];
}

// A joint change on "内共板面指定": the face frame of the end follows its joint.
void Faces_Follow_Joint(vb::Frame& frame, vb::ControlArray<vb::CommandButton>& buttons,
                        std::array<int16_t, 4>& kinds, bool right, const std::string& joint) {
  int16_t kind;
  if (joint == Stored_TFD) {
    kind = 0;
  } else if (joint == Stored_In_TFD) {
    kind = 1;
  } else {
    frame.Visible = false;
    return;
  }
  frame.Visible = true;
  frame.Top = 1620;
  frame.Left = right ? 9300 : 4200;
  for (int16_t k = 0; k < 4; ++k) {
    kinds[static_cast<std::size_t>(k)] = kind;
    Paint_Face(buttons[k], right, k, kind);
  }
}

void Toggle_Face(Item_Size& sizes, vb::ControlArray<vb::CommandButton>& buttons, std::array<int16_t, 4>& kinds,
                 bool right, int16_t Index) {
  if (Index < 0 || Index > 3) return;
  int16_t& kind = kinds[static_cast<std::size_t>(Index)];
  kind = kind == 0 ? 1 : 0;
  Paint_Face(buttons[Index], right, Index, kind);
  Face_Slots(sizes);
  NumSet_Call(sizes);
}

// The top/bottom entry that the other end of a pair takes: 上り and 下り swap, the rest stay.
constexpr std::array<int16_t, 8> kTenchiMirror{0, 1, 2, 3, 5, 4, 7, 6};

std::string Tenchi_Word(int16_t entry) {
  const std::array<const std::string*, 8> words{&Word_Tenchi_None, &Word_Tenchi_Middle, &Word_Bot_Even,
                                                &Word_Top_Even,    &Word_Bot_Up,        &Word_Bot_Down,
                                                &Word_Top_Up,      &Word_Top_Down};
  return entry >= 0 && entry < 8 ? *words[static_cast<std::size_t>(entry)] : std::string();
}

// The stored name of the top/bottom list's entry `entry`, in the list's order.
std::string Tenchi_Stored_Name(int16_t entry) {
  const std::array<std::string_view, 8> names{Stored_Tenchi_None, Stored_Tenchi_Middle, Stored_Bot_Even,
                                              Stored_Top_Even,    Stored_Bot_Up,        Stored_Bot_Down,
                                              Stored_Top_Up,      Stored_Top_Down};
  return entry >= 0 && entry < 8 ? std::string(names[static_cast<std::size_t>(entry)]) : std::string();
}

}  // namespace

void Input_F_Entry::CB_Kuti_Click(int16_t Index) {
  if (Index < 0 || Index > 11) return;
  const int16_t end = Index / 3;
  const int16_t column = Index % 3;
  // 1. The straight length of the end whose method or steel size changed is worked out again.
  if (column != 2) {
    double* straight[] = {&TyokuSun_W1, &TyokuSun_W2, &TyokuSun_W3, &TyokuSun_W4};
    *straight[end] = 0;
  }
  // 2. Kinds of the inner (division) joints of split shapes.
  if (L_Bunkatu[0].Visible) Bunkatu_Kouhou[0] = Division_Joint_Kind(Text_Of(CB_Kuti[6]), true);
  if (L_Bunkatu[1].Visible) Bunkatu_Kouhou[1] = Division_Joint_Kind(Text_Of(CB_Kuti[9]), false);
  // 3. The joint name of the end.
  if (column == 0) {
    if (Setu_Names.size() <= static_cast<std::size_t>(end)) Setu_Names.resize(static_cast<std::size_t>(end) + 1);
    // The copies hold the joint's stored name, whatever word the combo shows; the development's joint of
    // the end follows the combo too (the elbow faces read end 2's).
    Setu_Names[static_cast<std::size_t>(end)] = Stored_Name(kJointMethods, CB_Kuti[Index]);
    Tenkai_Setu_Names[static_cast<std::size_t>(end) + 1] = Setu_Names[static_cast<std::size_t>(end)];
  }
  // 4. 相FG: a caution only.
  if (Text_Of(CB_Kuti[Index]) == Word_Com_FG) Msg_Show(78);
  // 5. One ｸﾞﾙ巻き end at most: a second one sends the changed combo back to its first entry, whose own
  //    handling runs at once and brings the end's name back.
  const std::size_t ends = std::min<std::size_t>(static_cast<std::size_t>(std::max<int16_t>(Setu_Count, 0)),
                                                 Setu_Names.size());
  int16_t closed = 0;
  for (std::size_t j = 0; j < ends; ++j) {
    if (Setu_Names[j] != Stored_Close) continue;
    if (++closed == 2) {
      Msg_Show(79);
      Joint_Rule_NG = -1;
      if (CB_Kuti[Index].ListCount() > 0) CB_Kuti[Index].ListIndex = 0;
      break;
    }
    Joint_Rule_NG = 0;
  }
  // 6.
  Guru_Flag = 0;
  for (std::size_t j = 0; j < std::min<std::size_t>(ends, Setu_Names.size()); ++j) {
    if (Setu_Names[j] == Stored_Close) Guru_Flag = -1;
  }
  Option_Changed = -1;
  // 8. The steel boxes of an end are offered for the methods with an angle frame.
  if (column == 0) {
    const bool fg = Is_FG_Kind(Text_Of(CB_Kuti[Index]));
    CB_Kuti[Index + 1].Visible = fg;
    CB_Kuti[Index + 2].Visible = fg;
  }
  // 9. One steel material for the whole item.
  if (column == 2) {
    const std::string material = Text_Of(CB_Kuti[Index]);
    for (int16_t k : {2, 5, 8, 11}) Show_Text(CB_Kuti[k], material);
  }
  // 10.
  Setu_Steel_Sizes = {};
  for (int16_t k = 0; k < std::min<int16_t>(Setu_Count, 4); ++k) {
    Setu_Steel_Sizes[static_cast<std::size_t>(k)] = Text_Of(CB_Kuti[3 * k + 1]);
  }
  Classify_Entry_Item();
  // 12. While the "+" completion runs, it does the rest itself.
  if (Size_Entered == 0) {
    Choku_Size_Set();
    if (Yoko_Hokyo[0] == -1) Yoko_Hokyo_Set();
    if (First_Pass != vb::Text_True) NumSet_Call(Sizes());
    if (!Shape_Name.empty() && Focus_Allowed()) Size[Size_Index].SetFocus();
  }
  if (!Shape_Name.empty() && Size[26].Visible && Focus_Allowed()) Size[26].SetFocus();
  if (column == 0) TumaIta_Bunkatu = 0;
  // A joint change resets every face of that end to one kind, on a shape whose faces take joints of their own.
  if (Family_Rows_Of(Shape_Name).faces_follow_joint) {
    const std::string left = Setu_Names.size() > 0 ? Setu_Names[0] : std::string();
    const std::string right = Setu_Names.size() > 1 ? Setu_Names[1] : std::string();
    Faces_Follow_Joint(F_L_UchitomoMen, CB_L_SelectMen, UchiTomo_Men_L, false, left);
    Faces_Follow_Joint(F_R_UchitomoMen, CB_R_SelectMen, UchiTomo_Men_R, true, right);
    Face_Slots(Sizes());
    NumSet_Call(Sizes());
  }
}

void Input_F_Entry::CK_Mekura_Click(int16_t /*Index*/) {
  if (First_Pass == vb::Text_True) return;
  Option_Changed = -1;
  NumSet_Call(Sizes());
  if (Focus_Allowed()) Size[Size_Index].SetFocus();
}

void Input_F_Entry::CB_L_SelectMen_Click(int16_t Index) {
  Toggle_Face(Sizes(), CB_L_SelectMen, UchiTomo_Men_L, false, Index);
}

void Input_F_Entry::CB_R_SelectMen_Click(int16_t Index) {
  Toggle_Face(Sizes(), CB_R_SelectMen, UchiTomo_Men_R, true, Index);
}

void Input_F_Entry::CBox_Tenchi_Click(int16_t Index) {
  if (Index < 0 || Index > 3) return;
  struct Editing_Done {
    ~Editing_Done() { Tenchi_Editing = 0; }
  } done;
  const int16_t entry = CBox_Tenchi[Index].ListIndex;
  const bool with_offset = entry >= 4;
  // A shape that shows end 1 only (the louvre chamber): its figure works end 1 out from the setting held
  // for end 2.
  if (Family_Rows_Of(Shape_Name).tenchi_held_for_end2) {
    const std::string stored = Stored_Name(kTopBottom, CBox_Tenchi[0]);
    const int16_t first = CBox_Tenchi[0].ListIndex;
    Tenchi_Names[1] = stored;
    Tenchi_Names[0] = first >= 4 && first < 8 ? Tenchi_Stored_Name(kTenchiMirror[static_cast<std::size_t>(first)]) : stored;
  }
  auto rerun = [this] {
    if (Tenchi_Busy == -1) return;
    NumSet_Call(Sizes());
    if (Focus_Allowed()) Size[Size_Index].SetFocus();
  };
  vb::TextBox& own = TB_Tenchi[Index];
  if (F_Tenchi[0].Visible && F_Tenchi[1].Visible) {
    // Ends 1 and 2 stay in step; ends 3 and 4 pair with end 1.
    const int16_t partner = Index == 0 ? 1 : 0;
    TB_Tenchi[partner].Text = "";
    TB_Tenchi[partner].Visible = true;
    if (with_offset) {
      Show_Text(CBox_Tenchi[partner], Tenchi_Word(kTenchiMirror[static_cast<std::size_t>(entry)]));
    } else {
      Show_Text(CBox_Tenchi[partner], Text_Of(CBox_Tenchi[Index]));
      TB_Tenchi[partner].Visible = false;
    }
    Tenchi_Editing = -1;
    own.Text = "";
    if (with_offset) {
      // The form waits for the offset: the check runs when it is confirmed with Enter.
      own.Visible = true;
      if (CADLink_Running != -1) own.SetFocus();
      return;
    }
    own.Visible = false;
    rerun();
    return;
  }
  if ((F_Tenchi[0].Visible && !F_Tenchi[1].Visible) || F_Tenchi[2].Visible || F_Tenchi[3].Visible) {
    own.Text = "";
    if (with_offset) {
      own.Visible = true;
      if (CADLink_Running != -1) own.SetFocus();
      return;
    }
    own.Visible = false;
    rerun();
  }
}

void Input_F_Entry::TB_Tenchi_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (Index < 0 || Index > 3) return;
  // A shape whose setting is held for end 2 has its figure read the offset from element 1; it takes the
  // value confirmed now.
  if (Family_Rows_Of(Shape_Name).tenchi_held_for_end2 && KeyAscii == vb::vbKeyReturn) {
    Tenchi_Values[1] = vb::Val(Text_Of(TB_Tenchi[Index]));
  }
  Tenchi_Editing = -1;
  if (KeyAscii == vb::vbKeyReturn) {
    if (Index == 0 || Index == 1) TB_Tenchi[Index == 0 ? 1 : 0].Text = Text_Of(TB_Tenchi[Index]);
    NumSet_Call(Sizes());
    if (Focus_Allowed()) Size[Size_Index].SetFocus();
  }
  Tenchi_Editing = 0;
}

}  // namespace mrx6
