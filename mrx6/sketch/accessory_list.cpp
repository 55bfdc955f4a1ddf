#include "mrx6/sketch/accessory_list.h"

#include <algorithm>
#include <stdexcept>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/item_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"

namespace mrx6 {


std::vector<Accessory_Rec> Accessory_List(1);
int16_t Accessory_Last = -1;
int16_t Accessory_Pos = 0;
int16_t Accessory_FG_Count = 0;
int16_t Accessory_Tate_Count = 0;
int16_t Accessory_Count = 0;
double Accessory_End_W = 0;
double Accessory_End_H = 0;
double Accessory_Extra = 0;
std::string Accessory_Dir;
std::string Accessory_Steel_Max;
int16_t Accessory_Flag = 0;

namespace {

// The steel-size combos of the two inner joints of a divided item (the rows of ends 3 and 4).
constexpr int16_t Inner_Joint1_Steel = 7;
constexpr int16_t Inner_Joint2_Steel = 10;
// The joint-kind code of an FG joint in Accessory_AddS3Joint.
constexpr int16_t Joint_Kind_FG = 2;

// The FG-type joint methods by their stored names.
constexpr std::string_view FG_Joints[] = {Stored_FG, Stored_In_FG, Stored_Com_FG, Stored_Don_FG, Stored_KD_FG};

// Writes one entry at index p. Accessory_Last follows the entries actually written, so that an entry a
// figure planned but never filled is not stored as an empty row.
void Write_At(int16_t p, Accessory_Rec rec) {
  if (p < 0 || p >= static_cast<int16_t>(Accessory_List.size()))
    throw std::out_of_range("accessory entry " + std::to_string(p) + " lies beyond the " +
                            std::to_string(Accessory_List.size()) + " entries planned for the item");
  rec.Count = 1;
  Accessory_List[static_cast<std::size_t>(p)] = std::move(rec);
  Accessory_Last = std::max(Accessory_Last, p);
}

// The end entry of end k + 1 with the given sizes.
Accessory_Rec End_Entry(int16_t k, double w, double h) {
  Accessory_Rec rec;
  rec.Name = Setu_Names.at(static_cast<std::size_t>(k));
  rec.Stored = rec.Name;  // the entry form keeps each end's joint by its stored name
  rec.W = w;
  rec.H = h;
  rec.Extra = Accessory_Extra;
  rec.Dir = Accessory_Dir;
  rec.SteelSize = Setu_Steel_Sizes.at(static_cast<std::size_t>(k));
  return rec;
}

// Adds one flange-angle entry of a division joint at Accessory_Pos.
void Add_Joint_Angle(const Div_Joint_Size& joint, std::string steel) {
  Accessory_Rec rec;
  rec.Name = "FG";
  rec.Stored = rec.Name;
  rec.W = vb::Int(joint.W);
  rec.H = vb::Int(joint.H);
  rec.Extra = Accessory_Extra;
  rec.Dir = Accessory_Dir;
  rec.SteelSize = std::move(steel);
  rec.Flag = Accessory_Flag;
  Write_At(Accessory_Pos, std::move(rec));
  ++Accessory_Pos;
}

std::string Steel_Of_Combo(int16_t index) { return Input_F->CB_Kuti[index].Text; }

// The numbers a steel size is written with, in order ("L-40x40x5" gives 40, 40, 5); full-width digits
// count as digits.
std::vector<double> Size_Numbers(std::string_view s) {
  std::vector<double> numbers;
  std::string digits;
  auto flush = [&] {
    if (!digits.empty() && digits != ".") numbers.push_back(vb::Val(digits));
    digits.clear();
  };
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if ((c >= '0' && c <= '9') || (c == '.' && !digits.empty())) {
      digits += static_cast<char>(c);
      ++i;
    } else if (c == 0xEF && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xBC &&
               static_cast<unsigned char>(s[i + 2]) >= 0x90 && static_cast<unsigned char>(s[i + 2]) <= 0x99) {
      digits += static_cast<char>('0' + (static_cast<unsigned char>(s[i + 2]) - 0x90));  // ０-９
      i += 3;
    } else {
      flush();
      ++i;
    }
  }
  flush();
  return numbers;
}

}  // namespace

bool Is_FG_Joint(std::string_view joint) {
  for (const std::string_view name : FG_Joints)
    if (joint == name) return true;
  return false;
}

bool Steel_Size_Greater(std::string_view a, std::string_view b) {
  const std::vector<double> na = Size_Numbers(a);
  const std::vector<double> nb = Size_Numbers(b);
  if (na != nb) return std::lexicographical_compare(nb.begin(), nb.end(), na.begin(), na.end());
  return a > b;
}

void Accessory_Clear() {
  Accessory_FG_Count = 0;
  Accessory_Tate_Count = 0;
  Accessory_Count = 0;
  Accessory_End_W = 0;
  Accessory_End_H = 0;
  Accessory_Extra = 0;
  Accessory_Flag = 0;
  Accessory_Pos = 0;
  Accessory_Dir.clear();
  Accessory_Steel_Max.clear();
  // Nothing is written for the item being drawn yet: the previous item's entries must not be stored
  // with it.
  Accessory_List.assign(1, Accessory_Rec{});
  Accessory_Last = -1;
  // Nor the division steel the largest angle named: an item whose ends take no angle names none.
  Hokyo_Sizes[0].clear();
}

int16_t FG_End_Count() {
  const std::size_t ends = std::min<std::size_t>(static_cast<std::size_t>(std::max<int16_t>(Setu_Count, 0)),
                                                 Setu_Names.size());
  for (std::size_t k = 0; k < ends; ++k)
    if (Is_FG_Joint(Setu_Names[k])) ++Accessory_FG_Count;
  return Accessory_FG_Count;
}

int16_t Tate_Hokyo_Count() { return Tate_Hokyo_Su != 0 ? 1 : 0; }

void Accessory_Redim() {
  Accessory_Count =
      static_cast<int16_t>(2 * Div_Joint_Count + Accessory_FG_Count + Yoko_Hokyo_Su + Accessory_Tate_Count);
  Accessory_List.assign(static_cast<std::size_t>(std::max<int16_t>(Accessory_Count, 1)), Accessory_Rec{});
  Accessory_Last = -1;
}

std::string Angle_Size_Max() {
  for (int16_t k = 0; k < Setu_Count && k < 4; ++k) {
    const std::string& size = Setu_Steel_Sizes[static_cast<std::size_t>(k)];
    if (Steel_Size_Greater(size, Accessory_Steel_Max)) {
      Accessory_Steel_Max = size;
      Hokyo_Sizes[0] = size;
    }
  }
  return Accessory_Steel_Max;
}

void Accessory_AddEnd(int16_t K) { Write_At(Accessory_Pos, End_Entry(K, Accessory_End_W, Accessory_End_H)); }

void Accessory_SetEnd(int16_t K, double W, double H, int16_t P) { Write_At(P, End_Entry(K, W, H)); }

void Accessory_PutEnd(int16_t K, double W, double H, int16_t& P) {
  Write_At(P, End_Entry(K, W, H));
  ++P;
}

void Accessory_AddDivFG() {
  // The S pipe in three is the one shape whose second inner joint has a steel of its own; its sketch lists
  // its joints by Accessory_AddS3Joint, and this rule by position stays for a list built here under its name.
  const bool three_part_s = Shape_Name == "S管_3分割";
  for (int16_t j = 0; j < Div_Joint_Count; ++j) {
    const Div_Joint_Size joint = Div_Joint_Sizes.at(static_cast<std::size_t>(j));
    for (int twice = 0; twice < 2; ++twice) {
      std::string steel;
      if (!three_part_s || Accessory_Pos == 1 || Accessory_Pos == 2) steel = Steel_Of_Combo(Inner_Joint1_Steel);
      else if (Accessory_Pos == 3 || Accessory_Pos == 4) steel = Steel_Of_Combo(Inner_Joint2_Steel);
      Add_Joint_Angle(joint, steel);
    }
  }
}

void Accessory_AddS3Joint(int16_t K1, int16_t K2) {
  std::size_t next_joint = 0;
  if (K1 == Joint_Kind_FG) {
    const Div_Joint_Size joint = Div_Joint_Sizes.at(0);
    Add_Joint_Angle(joint, Steel_Of_Combo(Inner_Joint1_Steel));
    Add_Joint_Angle(joint, Steel_Of_Combo(Inner_Joint1_Steel));
    next_joint = 1;
  }
  if (K2 == Joint_Kind_FG) {
    const Div_Joint_Size joint = Div_Joint_Sizes.at(next_joint);
    Add_Joint_Angle(joint, Steel_Of_Combo(Inner_Joint2_Steel));
    Add_Joint_Angle(joint, Steel_Of_Combo(Inner_Joint2_Steel));
  }
}

void Accessory_AddYoko() {
  for (int16_t i = 0; i < Yoko_Hokyo_Su; ++i) {
    const Yoko_Hokyo_Rec& yoko = Yoko_Hokyo_List.at(static_cast<std::size_t>(i));
    Accessory_Rec rec;
    rec.Name = yoko.Name;
    rec.Stored = yoko.Name;  // the reinforcement kinds are kept by their Japanese names
    rec.W = vb::Int(yoko.W);
    rec.H = vb::Int(yoko.H);
    rec.Extra = Accessory_Extra;
    rec.Dir = Accessory_Dir;
    rec.SteelSize = Accessory_Steel_Max;
    rec.Flag = Accessory_Flag;
    Write_At(Accessory_Pos, std::move(rec));
    ++Accessory_Pos;
  }
}

void Accessory_AddTate() {
  Accessory_Rec rec;
  rec.Name = "縦補強";
  rec.Stored = rec.Name;
  // A loaded item drawn again from counts that place no piece keeps the length it was stored with.
  rec.L = 2 * vb::Int(Tate_Hokyo_Len[0] > 0 ? Tate_Hokyo_Len[0] : Tate_Hokyo_Loaded_Len);
  rec.SteelSize = Accessory_Steel_Max;
  rec.Flag = Accessory_Flag;
  Write_At(Accessory_Pos, std::move(rec));
  ++Accessory_Pos;
}

void Accessory_Make(const Figure_Item& item) {
  Accessory_Clear();
  Accessory_FG_Count = FG_End_Count();
  Accessory_Tate_Count = Tate_Hokyo_Count();
  Accessory_Redim();
  if (Accessory_FG_Count == 0) return;
  for (int16_t k = 0; k < Setu_Count && k < 4; ++k) {
    if (!Is_FG_Joint(Setu_Names.at(static_cast<std::size_t>(k)))) continue;
    Accessory_End_W = item[2 * k];
    Accessory_End_H = item[2 * k + 1];
    Accessory_Dir.clear();
    Accessory_AddEnd(k);
    ++Accessory_Pos;
  }
}

void Reset_Accessory_State() {
  Accessory_Clear();
  Accessory_Last = -1;
  Hokyo_Sizes = {};
}

}  // namespace mrx6
