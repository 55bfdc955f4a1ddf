#include "mrx6/shell/spec_apply.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <vector>

#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/shell/entry_item.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/joint_lists.h"
#include "mrx6/shell/spec_lists.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/forms/forms.h"

namespace mrx6 {

double R_Min = 0;
int16_t Haze_Conv_L = 0;
int16_t Teisyaku_Index = 0;

namespace {

// Choku_List_Set on the form's own standard-length boxes, which the specification's fill of a form it knows
// hands over without looking them up by name.
void Choku_List_Fill(vb::ComboBox& combo, vb::TextBox& length) {
  combo.Clear();
  length.Text = "";
  const auto words = Teisyaku_Words();
  for (int16_t i = 0; i < 6; ++i) {
    const Teisyaku_Type& row = Teisyaku_List[static_cast<std::size_t>(i)];
    const std::string& name = Teisyaku_Names[static_cast<std::size_t>(i)];
    // The length's word itself, so that its Japanese name stays behind the item shown.
    if (row.Use == 1) Add_Word(combo, *words[static_cast<std::size_t>(i)]);
    if (row.Init == 1) {
      combo.Text = name;
      Teisyaku_Index = i;
    }
  }
}

// Target_Form as the entry form that Input_Form_Name names.
template <class F>
F& Target_As() {
  auto* form = dynamic_cast<F*>(Target_Form);
  if (!form) throw vb::RuntimeError("Siyo_Set: Target_Form is not " + Input_Form_Name);
  return *form;
}

// Fills one box from a name or length list key.
void Fill(vb::ListControl& box, const char* key, void (*fill)() = NameList_Set) {
  List_Key = key;
  List_Combo = &box;
  fill();
}

// Adds entries 1, 2, ... of name list n, up to the first empty one, to each box in turn per entry.
void Direct_Fill(int n, std::initializer_list<vb::ListControl*> boxes) {
  for (int i = 1; i <= Siyo_Name_Entries; ++i) {
    const std::string& entry = Siyo_Name_Entry(n, i);
    if (entry.empty()) break;
    for (vb::ListControl* box : boxes) box->AddItem(entry);
  }
}

// The seam kinds of the name list, each a seam word of the vocabulary when it is one: the list then shows
// the seam in the form's language while the Japanese name stays behind the item, the name an item stores.
// A seam of the shop's own that no word stands for is shown as its list holds it.
void Fill_Seams(vb::ComboBox& box) {
  for (int i = 1; i <= Siyo_Name_Entries; ++i) {
    const std::string& entry = Siyo_Name_Entry(1, i);
    if (entry.empty()) break;
    const std::string* word = nullptr;
    for (const std::string* seam : {&Word_BP, &Word_Pittsburgh, &Word_SpotWeld, &Word_Weld})
      if (!seam->empty() && Japanese_Word(*seam) == entry) word = seam;
    if (word != nullptr) Add_Word(box, *word);
    else box.AddItem(entry);
  }
}

// The names of the name list `key` fills, each shown in the screen's language by its specification table while the name
// stays behind the item, the name a block stores: an English screen shows a plate material or a rib by
// the table's English name, and a name the table has no English for as its list holds it.
void Fill_Spec_Names(vb::ComboBox& box, std::string_view key, const Spec_Table& spec) {
  const int n = Name_List_Of(key);
  if (n == 0) return;
  const bool english = UI_Language == "英語";
  for (int i = 1; i <= Siyo_Name_Entries; ++i) {
    const std::string& entry = Siyo_Name_Entry(n, i);
    if (entry.empty()) break;
    std::string shown = entry;
    if (english) To_English(spec, shown);
    Add_Named(box, shown, entry);
  }
}

// The sealant places of the job, shown and not changeable.
void Siel_Places(vb::ControlArray<vb::CheckBox>& Chk_Siel) {
  for (int16_t i = 0; i < 3; ++i) {
    Chk_Siel[i].Value = Job_Siel_Place[static_cast<std::size_t>(i)] != 0 ? vb::vbChecked : vb::vbUnchecked;
    Chk_Siel[i].Enabled = false;
  }
}

std::string& Setu_Name(int k) {
  if (k < 0 || k >= static_cast<int>(Setu_Names.size()))
    throw vb::RuntimeError("Setu_Names(" + std::to_string(k) + "): subscript out of range");
  return Setu_Names[static_cast<std::size_t>(k)];
}

void Setu_Names_Redim() { Setu_Names.assign(static_cast<std::size_t>(Setu_Count > 0 ? Setu_Count : 0), ""); }

// For Input_F: the joint kinds of the shapes the groups do not cover, as their rows give them.
void Kuti_Own_Lists(Input_F_Form& f) {
  for (int k : {0, 3, 6, 9}) f.CB_Kuti[k].Clear();
  const Own_Joint_Kinds& own = Family_Rows_Of(Shape_Name).own_joint_kinds;
  if (own.bare) {
    Setu_Names_Redim();
    return;
  }
  if (own.words.empty()) return;
  if (own.resize) Setu_Names_Redim();
  const int ends = own.ends > 0 ? own.ends : Setu_Count;
  for (int k = 0; k < ends; ++k) {
    for (const std::string* word : own.words) Add_Word(f.CB_Kuti[3 * k], *word);
    Setu_Name(k) = Japanese_Word(*own.start);
  }
}

void Siyo_Set_Input_F() {
  Input_F_Form& f = Target_As<Input_F_Form>();
  f.TB_Siyo.Text = "";
  f.LB_Keitou[1].Caption = "";
  f.TB_Siel.Text = "";
  for (vb::ComboBox* box : {&f.CB_Lib, &f.CB_Haze, &f.CB_Haze2, &f.CB_Tepp_Zai}) box->Clear();
  for (vb::ComboBox& box : f.CB_Tepp_Size) box.Clear();
  for (vb::ComboBox& box : f.CB_Kuti) box.Clear();

  R_Min = Job_Length[1];
  f.LB_Keitou[1].Caption = Job_Keitou;
  f.TB_Siyo.Text = Job_Siyo_Name;
  Master_Path_Set();
  Fill(f.CB_Lib, "Lib_M.txt");
  f.TB_Siel.Text = Job_Siel_Zai;
  Siel_Places(f.Chk_Siel);
  Haze_Conv_L = Sonota_Rec.Value[6];
  Fill_Seams(f.CB_Haze);
  Fill_Seams(f.CB_Haze2);
  Fill(f.CB_Tepp_Zai, "Tepp_Zai_M.txt");
  Direct_Fill(8, {&f.CB_Tepp_Size[0], &f.CB_Tepp_Size[1], &f.CB_Tepp_Size[2]});
  Choku_List_Fill(f.CB_Choku_Size, f.TB_Choku_Size);
  Kuti_Own_Lists(f);
  Direct_Fill(4, {&f.CB_Kuti[1], &f.CB_Kuti[4], &f.CB_Kuti[7], &f.CB_Kuti[10]});
  Direct_Fill(5, {&f.CB_Kuti[2], &f.CB_Kuti[5], &f.CB_Kuti[8], &f.CB_Kuti[11]});
  Yoko_Hokyo[1] = Job_YokoHokyo[2];
}

void Siyo_Set_Blk() {
  Input_Blk_K_F_Form& f = Target_As<Input_Blk_K_F_Form>();
  f.TB_Siyo.Text = "";
  f.TB_Siel.Text = "";
  f.LB_Keitou[1].Caption = "";
  for (vb::ComboBox* box : {&f.CB_Haze, &f.CB_Tepp_Zai, &f.CB_Tepp_Size, &f.CB_Angle_Zai, &f.CB_Angle_Size,
                            &f.CB_Kouhou, &f.CB_Choku_Size})
    box->Clear();
  f.TB_Choku_Size.Text = "";
  f.CB_Tankan_Size.Clear();
  f.CB_Nobi.Clear();

  R_Min = Job_Length[1];
  f.LB_Keitou[1].Caption = Job_Keitou;
  f.TB_Siyo.Text = Job_Siyo_Name;
  f.TB_Siel.Text = Job_Siel_Zai;
  Siel_Places(f.Chk_Siel);
  Fill_Seams(f.CB_Haze);
  Fill_Spec_Names(f.CB_Tepp_Zai, "Tepp_Zai_M.txt", kMaterials);
  Fill(f.CB_Tepp_Size, "Ita_Size_M.txt");
  Add_Word(f.CB_Kouhou, Word_TFD);
  Add_Word(f.CB_Kouhou, Word_FG);
  Kouhou_Name = Stored_Kind_TFD;
  Fill(f.CB_Angle_Zai, "Angle_Zai_M.txt");
  Fill(f.CB_Angle_Size, "Angle_Size_M.txt");
  Choku_List_Fill(f.CB_Choku_Size, f.TB_Choku_Size);
  Add_Word(f.CB_Choku_Size, Word_Plasma);
  Fill(f.CB_Tankan_Size, "Tan_L_M.txt", SizeList_Set);
  Fill(f.CB_Nobi, "Nobi_M.txt", SizeList_Set);
  f.CB_Lib.Clear();
  Fill_Spec_Names(f.CB_Lib, "Lib_M.txt", kRibs);
}

void Siyo_Set_MF() {
  InputMF_F_Form& f = Target_As<InputMF_F_Form>();
  f.TB_Siyo.Text = "";
  f.LB_Keitou[1].Caption = "";
  for (vb::ComboBox* box : {&f.CB_Tepp_Zai, &f.CB_Tepp_Size, &f.CB_Angle_Zai, &f.CB_Angle_Size}) box->Clear();
  for (vb::ComboBox& box : f.CB_Kisei_Angle_Zai) box.Clear();
  for (vb::ComboBox& box : f.CB_Kisei_Angle_Size) box.Clear();

  f.LB_Keitou[1].Caption = Job_Keitou;
  f.TB_Siyo.Text = Job_Siyo_Name;
  Fill(f.CB_Tepp_Zai, "Tepp_Zai_M.txt");
  Fill(f.CB_Tepp_Size, "Ita_Size_M.txt");
  for (vb::ComboBox& box : f.CB_Kisei_Angle_Zai) Fill(box, "Angle_Zai_M.txt");
  Fill(f.CB_Angle_Zai, "Angle_Zai_M.txt");
  for (vb::ComboBox& box : f.CB_Kisei_Angle_Size) Fill(box, "Angle_Size_M.txt");
  Fill(f.CB_Angle_Size, "Angle_Size_M.txt");
}

}  // namespace

void Siyo_Set() {
  if (Input_Form_Name == "Input_Blk_K_F")
    Siyo_Set_Blk();
  else if (Input_Form_Name == "Input_F")
    Siyo_Set_Input_F();
  else if (Input_Form_Name == "InputMF_F")
    Siyo_Set_MF();
  // A shape with lists by end has the four joint-method combos refilled from them, which would clear the
  // extras again at once.
  if (!Kuti_Group_Lists()) Kuti_Extra_Set();
  Kuti_Group_Set();
  // The new shape's ends have no joints until "+" chooses them. Its first check runs before any Enter
  // classifies the item, so its ends are classified here as the form now shows them; else that check read
  // the flange margins and straights the item classified before had left. Only the ends: the material box
  // stands empty until the shop chooses, and the material classified last stays.
  if (Input_Form_Name == "Input_F" && Input_F.IsLoaded() && Kei_Classify_Ends) {
    TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = TyokuSun_W4 = 0;
    Kei_Classify_Ends(Item_Of_Entry_Form(*Input_F));
  }
}

void Choku_List_Set() {
  if (!Target_Form) throw vb::RuntimeError("Choku_List_Set: no target form");
  Choku_List_Fill(Target_Form->ControlAs<vb::ComboBox>("CB_Choku_Size"),
                  Target_Form->ControlAs<vb::TextBox>("TB_Choku_Size"));
}

void Reset_Spec_Apply_State() {
  R_Min = 0;
  Haze_Conv_L = 0;
  Teisyaku_Index = 0;
}

}  // namespace mrx6
