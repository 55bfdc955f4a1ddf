#include "mrx6/shell/spec_presets.h"

#include <algorithm>

#include "mrx6/common/check_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/sketch/block_sketch.h"
#include "platform/forms/forms.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

int16_t Blk_Nobi = 0;
int16_t Blk_Refresh_Busy = 0;

int16_t Spec_Band(double size, std::span<const double> limits) {
  for (std::size_t i = 0; i < limits.size(); ++i)
    if (size <= limits[i]) return static_cast<int16_t>(i);
  return -1;
}

int16_t Spec_Band(double size, std::span<const int16_t> limits) {
  for (std::size_t i = 0; i < limits.size(); ++i)
    if (size <= static_cast<double>(limits[i])) return static_cast<int16_t>(i);
  return -1;
}

void Select_Entry(vb::ListControl& box, int position) {
  if (position < -1 || position >= box.ListCount()) return;
  box.ListIndex = static_cast<int16_t>(position);
}

namespace {

// The joint-method code of the band (a 1-based list position) selected in the combo.
void Select_By_Thickness_Band(vb::ListControl& combo, double size) {
  const int16_t band = Spec_Band(size, Job_ItaThick);
  if (band >= 0) Select_Entry(combo, Job_Kouhou_Tei[static_cast<std::size_t>(band)] - 1);
}

void Select_Steel_Size(vb::ListControl& combo, double size, std::span<const int16_t> limits) {
  const int16_t band = Spec_Band(size, limits);
  if (band >= 0) Select_Entry(combo, Job_Angle_Kubun[static_cast<std::size_t>(band)] - 1);
}

void Select_Thickness(vb::ListControl& combo, double size) {
  const int16_t band = Spec_Band(size, Job_ItaThick);
  if (band >= 0) Select_Entry(combo, band);
}

// The shape's preset row; a shape no family holds takes the row of a shape the presets do not name.
const Spec_Preset& Preset_Of(const std::string& shape) { return Family_Rows_Of(shape).spec_preset; }

int16_t Box_Seam_Code() {
  const int16_t* seam = Preset_Of(Shape_Name).seam_setting;
  return seam ? *seam : 5;
}

// The BP seam of a piece shorter than 三井ﾊｾﾞ変換L: offer 三井 once, and change the seam the piece's
// kind of length concerns on OK.
void BP_Seam_Check() {
  auto& f = *Input_F;
  if (Silent_Check != 0 || vb::RTrim(Job_Haze) != Japanese_Word(Word_BP)) return;
  if (!(Haze_CheckLen < Haze_Conv_L) || Haze_CheckLenKind < 0 || Haze_CheckLenKind > 3) return;
  Msg_Value1 = Haze_Conv_L;
  switch (Haze_CheckLenKind) {
    case 0:
      Msg_Text1 = "L ";
      Msg_Show(60);
      break;
    case 1:
      if (Preset_Of(Shape_Name).seam_question_l2) {
        Msg_Text1 = "L2 ";
        Msg_Show(61);
      } else {
        Msg_Show(62);
      }
      break;
    case 2:
      Msg_Show(63);
      break;
    default:
      Msg_Show(64);
      break;
  }
  if (Msg_Answer != 1) return;
  // The seam lists show the seams in the form's language, each with its Japanese name behind it: 三井 is
  // found by that name, whichever word the list shows for it.
  const std::string pittsburgh = Japanese_Word(Word_Pittsburgh);
  const auto find = [&](const vb::ComboBox& box) -> int16_t {
    for (int16_t i = 0; i < box.ListCount(); ++i)
      if (Stored_Word(box.ItemData(i)) == pittsburgh || box.List(i) == pittsburgh) return i;
    return -1;
  };
  if (Haze_CheckLenKind == 0 || Haze_CheckLenKind == 2) {
    const int16_t at = find(f.CB_Haze);
    if (at < 0) return;
    Select_Entry(f.CB_Haze, at);
    Select_Entry(f.CB_Haze2, at);
  } else {
    const int16_t at = find(f.CB_Haze2);
    if (at >= 0) Select_Entry(f.CB_Haze2, at);
  }
}

// Bonded and steel plate, known by the name behind the box in either language.
bool Thickness_Set_Material(const vb::ComboBox& box) {
  const std::string material = Stored_Name(kMaterials, box);
  return material == Japanese_Word(Word_Bonding) || material == Japanese_Word(Word_Steel);
}

}  // namespace

void ItaAtsu_Maru_Set(const std::array<double, 5>& limits) {
  const int16_t band = Spec_Band(MaxSize_List[0], limits);
  if (band >= 0) Select_Entry(Input_F->CB_Tepp_Size[0], band);
}

void Box_Haze_Word(std::string& text) {
  switch (Box_Seam_Code()) {
    case 1: text = Word_BP; break;
    case 2: text = Word_SpotWeld; break;
    case 3: text = Word_Weld; break;
    case 4: text = Word_Pittsburgh; break;
    default: break;
  }
}

void Siyo_Apply_Input(const Item_Size& sizes) {
  auto& f = *Input_F;
  const int16_t ends = std::clamp<int16_t>(Setu_Count, 0, 4);

  const Spec_Preset preset = Preset_Of(Shape_Name);

  // Material: sleeves take the sixth plate material of the list.
  if (preset.sixth_material) {
    if (f.CB_Tepp_Zai.ListCount() > 5) f.CB_Tepp_Zai.Text = f.CB_Tepp_Zai.List(5);
  } else {
    f.CB_Tepp_Zai.Text = Job_Tepp_Zai;
  }

  // Plate thickness, per leg for the branches.
  if (preset.thickness_legs == 0) {
    Select_Entry(f.CB_Tepp_Size[0], 6);
  } else {
    for (int k = 0; k < preset.thickness_legs; ++k)
      Select_Thickness(f.CB_Tepp_Size[k], MaxSize_List[static_cast<std::size_t>(k)]);
  }

  // Round items follow the round-duct maximum sizes.
  if (Input_Kind == "角ダクト入力") ItaAtsu_Maru_Set(RoundMax_Size);

  // Joint method of each end.
  for (int16_t e = 0; e < ends; ++e) {
    vb::ComboBox& joint = f.CB_Kuti[3 * e];
    if (preset.joints_by_band >> e & 1)
      Select_By_Thickness_Band(joint, EndSize_List[static_cast<std::size_t>(e)]);
    else if (preset.joints_first >> e & 1)
      Select_Entry(joint, 0);
  }
  if (preset.end1_joint >= 0) Select_Entry(f.CB_Kuti[0], preset.end1_joint);

  Choku_Size_Set();
  Bunkatu_Kind_Set();

  // Steel material and size of each end, the specification's for the item's sizes: a hidden end's no
  // longer the steel a load took from the stored item.
  Kuti_Steel_Loaded = {};
  for (int16_t e = 0; e < ends; ++e) f.CB_Kuti[3 * e + 2].Text = Job_Angle_Zai;
  for (int16_t e = 0; e < ends; ++e)
    Select_Steel_Size(f.CB_Kuti[3 * e + 1], EndSize_List[static_cast<std::size_t>(e)], Job_Angle_Size);

  f.CB_Lib.Text = Job_Lib;
  if (preset.seam_setting) {
    std::string word;
    Box_Haze_Word(word);
    f.CB_Haze.Text = word;
  } else {
    Show_Stored_Padded(f.CB_Haze, Job_Haze);
  }
  Show_Stored_Padded(f.CB_Haze2, Job_Haze);

  BP_Seam_Check();
  Bunkatu_Defaults_Set(sizes);

  if (Thickness_Set_Material(f.CB_Tepp_Zai)) vb::Raise(f.CB_Tepp_Zai.Click);
  f.F_Setu.Visible = true;
}

void Siyo_Apply_MF() {
  auto& f = *InputMF_F;
  if (MF_Hood_Name == "ｷｬﾝﾊﾞｽ") {
    const int16_t band = Spec_Band(MaxSize_List[0], Job_ItaThick);
    if (band >= 0) {
      const int code = Job_Kouhou_Tei[static_cast<std::size_t>(band)];
      Select_Entry(f.CB_Kuti[0], code - 1);
      Select_Entry(f.CB_Kuti[1], code - 1);
    }
  }
  if (MF_Hood_Name == "ｷｬﾝﾊﾞｽ" || MF_Hood_Name == "金網")
    Select_Steel_Size(f.CB_Angle_Size, EndSize_List[0], std::span<const int16_t>(Job_Angle_Size).first(4));
}

void Siyo_Apply_Blk() {
  auto& f = *Input_Blk_K_F;
  Blk_Refresh_Busy = -1;
  struct Done {
    ~Done() { Blk_Refresh_Busy = 0; }
  } done;

  Show_Stored(f.CB_Tepp_Zai, Job_Tepp_Zai);
  const int16_t band = Spec_Band(MaxSize_List[0], Job_ItaThick);
  if (band >= 0) {
    Select_Entry(f.CB_Tepp_Size, band);
    Select_Entry(f.CB_Kouhou, Job_Kouhou_Tei[static_cast<std::size_t>(band)] - 1);
  }
  Bunkatu_Kouhou[0] = static_cast<int16_t>(f.CB_Kouhou.ListIndex + 1);
  f.CB_Angle_Zai.Text = Job_Angle_Zai;
  Select_Steel_Size(f.CB_Angle_Size, MaxSize_List[0], Job_Angle_Size);
  Choku_Size_Set();
  f.CB_Choku_Size.Enabled = true;
  f.CB_Tankan_Size.Text = vb::CStr(Job_Length[0]);
  Blk_TankanMin = vb::CLng(vb::Val(f.CB_Tankan_Size.Text));
  f.CB_Nobi.Text = vb::CStr(Job_Length[5]);
  Blk_Nobi = vb::CInt(vb::Val(f.CB_Nobi.Text));
  Show_Stored_Padded(f.CB_Haze, Job_Haze);
  Show_Stored(f.CB_Lib, Job_Lib);
  if (Thickness_Set_Material(f.CB_Tepp_Zai)) vb::Raise(f.CB_Tepp_Zai.Click);
}

void Reset_Spec_Presets_State() {
  Blk_Nobi = 0;
  Blk_Refresh_Busy = 0;
}

}  // namespace mrx6
