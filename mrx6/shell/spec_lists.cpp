#include "mrx6/shell/spec_lists.h"


#include "mrx6/common/data_folders.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/shell/job_header.h"
#include "platform/forms/controls.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

std::string List_Key;
vb::ListControl* List_Combo = nullptr;
std::string Master_Path;
ItaThick_Rec_Type ItaThick_Rec;
Angle_Rec_Type Angle_Rec;
Kouhou_Rec_Type Kouhou_Rec;
Hokyo_Rec_Type Hokyo_Rec;
Weight_Rec_Type Weight_Rec;

namespace {

struct List_By_Key {
  const char* key;
  int list;
};
// The name lists a key can fill; lists 9, 10, 14 and 15 are read directly by their users.
constexpr List_By_Key Name_Keys[] = {
    {"Lib_M.txt", 2},        {"Haze_M.txt", 1},       {"Angle_Color_M.txt", 3}, {"Angle_Zai_M.txt", 5},
    {"Tepp_Zai_M.txt", 13},  {"Syomo_M.txt", 12},     {"Siel_M.txt", 11},       {"Ita_Size_M.txt", 8},
    {"Angle_Size_M.txt", 4}, {"Fureki1_M.txt", 6},    {"Fureki2_M.txt", 7},
};

struct Lengths_By_Key {
  const char* key;
  int list;
  int entries;  // always this many, whatever the list holds
};
constexpr Lengths_By_Key Size_Keys[] = {
    {"Nobi_M.txt", 3, 8},
    {"Tan_L_M.txt", 4, 19},
};

vb::ListControl& Target_Box() {
  if (!List_Combo) throw vb::RuntimeError("List_Combo: the box to fill is not set");
  return *List_Combo;
}

std::string Blanks(int width) { return std::string(static_cast<std::size_t>(width), ' '); }

}  // namespace

int Name_List_Of(std::string_view key) {
  for (const auto& k : Name_Keys)
    if (key == k.key) return k.list;
  return 0;
}

void NameList_Set() {
  const int list = Name_List_Of(List_Key);
  if (list == 0) return;
  vb::ListControl& box = Target_Box();
  for (int i = 1; i <= Siyo_Name_Entries; ++i) {
    const std::string& entry = Siyo_Name_Entry(list, i);
    if (entry.empty()) break;
    box.AddItem(entry);
  }
}

void SizeList_Set() {
  for (const auto& k : Size_Keys) {
    if (List_Key != k.key) continue;
    vb::ListControl& box = Target_Box();
    for (int i = 1; i <= k.entries; ++i) box.AddItem(vb::CStr(Siyo_Size_Entry(k.list, i)));
    return;
  }
}

// The folder joined by text, as a path would join it: the first pass of every entry and item load sets
// it, and parsing the data folder as a path there was near half the cost of the pass's list set-up.
void Master_Path_Set() {
  Master_Path = Data_Folder;
  if (!Master_Path.empty() && Master_Path.back() != '/') Master_Path += '/';
  Master_Path += "ﾏｽﾀ/";
}

void ItaThick_Rec_Clear() {
  ItaThick_Rec.Name = Blanks(20);
  ItaThick_Rec.Value = {};
}

void Angle_Rec_Clear() {
  Angle_Rec.Name = Blanks(20);
  Angle_Rec.Size = {};
  Angle_Rec.Kubun = {};
}

void Kouhou_Rec_Clear() { Kouhou_Rec = Kouhou_Rec_Type{}; }

void Hokyo_Rec_Clear() { Hokyo_Rec = Hokyo_Rec_Type{}; }

void Pak_Rec_Clear() {
  Pak_Rec.Name = Blanks(20);
  Pak_Rec.KyoZai = Blanks(15);
  Pak_Rec.KyoSize = Blanks(4);
  Pak_Rec.FGZai = Blanks(15);
  for (std::string& size : Pak_Rec.FGSize) size = std::string(4, '\0');
}

void Sonota_Rec_Clear() {
  Sonota_Rec.Name = Blanks(20);
  for (int k = 0; k < 5; ++k) Sonota_Rec.Value[static_cast<std::size_t>(k)] = 0;
}

void Weight_Rec_Clear() { Weight_Rec = Weight_Rec_Type{}; }

void Reset_Spec_Lists_State() {
  List_Key.clear();
  List_Combo = nullptr;
  Master_Path.clear();
  ItaThick_Rec = {};
  Angle_Rec = {};
  Kouhou_Rec = {};
  Hokyo_Rec = {};
  Weight_Rec = {};
}

}  // namespace mrx6
