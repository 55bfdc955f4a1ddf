/*
 * Defines the variables of the entry-form blocks and, for each block, a reset that puts its start
 * values back. A start value therefore stands twice, at the definition and in the reset, and the
 * two must be changed together. The resets do not call one another, so a caller that wants the
 * whole form cleared runs each of them. Only Yoko_Hokyo_Entry computes anything: it builds a list
 * entry and leaves adding it to the caller.
 */
#include "mrx6/common/entry_state.h"

#include "platform/text/vb_string.h"

namespace mrx6 {

int16_t Silent_Check = 0;
int16_t CADLink_Running = 0;
std::string Haze_Name;
std::vector<std::string> Setu_Names;
int16_t Item_Suryo = 0;

void Reset_Entry_Values_State() {
  Silent_Check = 0;
  CADLink_Running = 0;
  Haze_Name.clear();
  // Leaves no elements at all, so a reader must check the size before indexing; Setu_Steel_Sizes,
  // a fixed array, keeps its four empty texts after a reset.
  Setu_Names.clear();
  Item_Suryo = 0;
}

std::string Shape_Name;
std::string Muki_Tate, Muki_LR;
int16_t UtiTomoMen_Kaikou = 0;
double Figure_Base_X = 0, Figure_Base_Y = 0;
std::array<double, 6> SizeBox_Dims{};
std::array<double, 2> SetuLabel_Dims{}, TenchiF_Dims{};
std::string MF_Maru_Name, MF_Kisei_Name, MF_FG_Name, MF_Hood_Name;
std::string FG_HolePosW, FG_HolePosH, FG_HolePlace;
int16_t FG_HolePitch = 0;
std::string Ami_Kouhou, Ami_Hokyo, Kyan_Spec;
std::string Blk_Scale_Axis;
std::string Kouhou_Name;
int16_t Set_Siro = 0;
std::array<int16_t, 2> Bun_Count{};
double End_Bead = 0, End_Siro = 0, End_Length = 0;
double MaruPz_MinS = 0;

void Reset_Entry_Figure_State() {
  Shape_Name.clear();
  Muki_Tate.clear();
  Muki_LR.clear();
  UtiTomoMen_Kaikou = 0;
  Figure_Base_X = Figure_Base_Y = 0;
  SizeBox_Dims = {};
  SetuLabel_Dims = {};
  TenchiF_Dims = {};
  MF_Maru_Name.clear();
  MF_Kisei_Name.clear();
  MF_FG_Name.clear();
  MF_Hood_Name.clear();
  FG_HolePosW.clear();
  FG_HolePosH.clear();
  FG_HolePlace.clear();
  FG_HolePitch = 0;
  Ami_Kouhou.clear();
  Ami_Hokyo.clear();
  Kyan_Spec.clear();
  Blk_Scale_Axis.clear();
  Kouhou_Name.clear();
  Set_Siro = 0;
  Bun_Count = {};
  End_Bead = End_Siro = End_Length = 0;
  MaruPz_MinS = 0;
}

// Shape values of the entry form.
std::string First_Pass;
int16_t Size_Index = 0;
// Starts at 99 because 0 is the index of a real box, Size(0).
int16_t Next_Size_Index = 99;
std::array<int16_t, 2> Bunkatu_Su{1, 1};
int16_t Setu_Count = 0;
std::array<std::string, 4> Setu_Steel_Sizes;
std::string Fure_Kind;
int16_t Koubai_Muki = 0;
int16_t Yoko_Hokyo_Su = 0;
std::vector<Yoko_Hokyo_Rec> Yoko_Hokyo_List;

// The length counts characters, not bytes: "四方補強" gets six blanks, an eleven-character kind loses
// its last one, and an empty kind becomes ten blanks. Name is thus not equal to the bare kind text
// when that is shorter.
Yoko_Hokyo_Rec Yoko_Hokyo_Entry(const std::string& kind, double length, double height) {
  return {vb::FixedLength(kind, 10), length, height};
}
int16_t Tate_Hokyo_Su = 0;
std::array<double, 2> Tate_Hokyo_Len{};

int16_t Size_Entered = 0;
std::string Input_Kind;
std::array<int16_t, 2> Yoko_Hokyo{};
int16_t Guide_Ari = 0;
int16_t Option_Changed = 0;
int16_t Tate_Hokyo = 0;
int16_t Tailot = 0;
int16_t Joint_Rule_NG = 0;
int16_t Uchibari_Atsu = 25;
std::array<double, 2> Div_Angle_List{};
void Reset_Entry_Option_State() {
  Size_Entered = 0;
  Input_Kind.clear();
  // This array belongs to the item's working state, so resetting the options also changes the
  // item: its division joint kinds are lost.
  Bunkatu_Kouhou = {};
  Yoko_Hokyo = {};
  Guide_Ari = 0;
  Option_Changed = 0;
  Tate_Hokyo = Tailot = 0;
  Joint_Rule_NG = 0;
  // Not 0, which is neither of the two lining thicknesses.
  Uchibari_Atsu = 25;
  Div_Angle_List = {};
}

void Reset_Entry_Shape_State() {
  First_Pass.clear();
  Size_Index = 0;
  Next_Size_Index = 99;
  // Written out because empty braces would give 0, while an undivided item counts as 1.
  Bunkatu_Su = {1, 1};
  Setu_Count = 0;
  Setu_Steel_Sizes = {};
  Fure_Kind.clear();
  Koubai_Muki = 0;
  // The count is kept apart from the list, so both are cleared together; a count left behind would
  // send a reader past the end of the empty list.
  Yoko_Hokyo_Su = 0;
  Yoko_Hokyo_List.clear();
  Tate_Hokyo_Su = 0;
  Tate_Hokyo_Len = {};
}

// Ends and options
std::string Muki_LR2, Muki_LR3;
int16_t Guru_Flag = 0;
int16_t TumaIta_Bunkatu = 0;
std::array<int16_t, 4> UchiTomo_Men_L{}, UchiTomo_Men_R{};
int16_t Tenchi_Editing = 0;
int16_t Rib_Ari = 0;
std::string UchiHaze_Name;
void Reset_Entry_Ends_State() {
  Muki_LR2.clear();
  Muki_LR3.clear();
  Guru_Flag = 0;
  TumaIta_Bunkatu = 0;
  // Zero is a real face kind here, so after the reset both ends read as 共板 faces.
  UchiTomo_Men_L = {};
  UchiTomo_Men_R = {};
  Tenchi_Editing = 0;
  Rib_Ari = 0;
  UchiHaze_Name.clear();
}

// Frame and palettes
int16_t Teijaku_Flag = 0;
int16_t Syoki_Muki = 0;
int16_t Koubai_New_Entry = 0;
std::array<int16_t, 2> BL_Bunkatu{};
int16_t Box_ItaTori = 0;
int16_t No_Confirm = 0;
std::array<std::string, 6> Choku_Size_Names;
int16_t Choku_Size_Index = 0;
int16_t Figure_Ready = 0;
void Reset_Entry_Frame_State() {
  Figure_Ready = 0;
  Teijaku_Flag = 0;
  Syoki_Muki = 0;
  Koubai_New_Entry = 0;
  BL_Bunkatu = {};
  Box_ItaTori = 0;
  No_Confirm = 0;
  Choku_Size_Names = {};
  Choku_Size_Index = 0;
}

}  // namespace mrx6
