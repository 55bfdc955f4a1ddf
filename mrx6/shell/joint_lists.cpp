#include "mrx6/shell/joint_lists.h"

#include <algorithm>
#include <string>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"

namespace mrx6 {

namespace {

// The lists an end can offer. A to E are the base lists; the last three are one-word or empty lists.
enum class KList : int8_t { A, B, C, D, E, CloseOnly, InBend2Only, Empty };

using Words = std::vector<const std::string*>;

// List A, the full list; B, C and E are built from it so that the order stays one order.
Words List_A() {
  return {&Word_TFD,    &Word_FG,     &Word_TFD_FG, &Word_In_TFD,  &Word_In_FG,   &Word_Free_Seam,
          &Word_Com_FG, &Word_Don_TFD, &Word_Don_FG, &Word_KD_TFD, &Word_KD_FG,   &Word_In_Bend,
          &Word_Out_Bend, &Word_Metz, &Word_Op_TFD, &Word_No_Seam, &Word_In_S,    &Word_In_W};
}

Words List_Of(KList list) {
  Words a = List_A();
  switch (list) {
    case KList::A:
      return a;
    case KList::B:  // ｸﾞﾙ巻き after 外曲げ
      a.insert(a.begin() + 13, &Word_Close);
      return a;
    case KList::C:  // without KD共板 and KDFG
      a.erase(a.begin() + 9, a.begin() + 11);
      return a;
    case KList::D:
      return {&Word_TFD, &Word_FG};
    case KList::E:  // up to 外曲げ
      a.resize(13);
      return a;
    case KList::CloseOnly:
      return {&Word_Close};
    case KList::InBend2Only:
      return {&Word_In_Bend2};
    case KList::Empty:
      break;
  }
  return {};
}

// The list an end offers, as the shape's descriptor row names it.
KList List_Of_End(Link_Ends end) {
  switch (end) {
    case Link_Ends::A: return KList::A;
    case Link_Ends::B: return KList::B;
    case Link_Ends::C: return KList::C;
    case Link_Ends::TFD_FG: return KList::D;
    case Link_Ends::Close: return KList::CloseOnly;
    case Link_Ends::In_Bend2: return KList::InBend2Only;
    case Link_Ends::No_Row:
    case Link_Ends::None: break;
  }
  return KList::Empty;
}

void Add_Words(vb::ComboBox& combo, const Words& words) {
  for (const std::string* w : words) Add_Word(combo, *w);
}

// Setu_Names(k) = word, the array grown when it is shorter.
void Set_Setu_Name(std::size_t k, const std::string& word) {
  if (Setu_Names.size() <= k) Setu_Names.resize(k + 1);
  Setu_Names[k] = word;
}

constexpr int16_t Kuti_Method_Combos[] = {0, 3, 6, 9};

}  // namespace

std::vector<std::string> Joint_Methods_Of(Link_Ends end) {
  std::vector<std::string> methods;
  for (const std::string* w : List_Of(List_Of_End(end))) methods.push_back(*w);
  return methods;
}

void Kuti_Group_Set() {
  // The shape's lists by end are its descriptor row; a shape without one leaves the combos as they are.
  const Family_Shape* row = Family_Shape_Of(Shape_Name);
  if (!row || row->link_ends[0] == Link_Ends::No_Row) return;

  auto& form = *Input_F;
  for (int16_t off : Kuti_Method_Combos) form.CB_Kuti[off].Clear();
  const int16_t ends = std::clamp<int16_t>(Setu_Count, 0, 4);
  for (int16_t k = 0; k < ends; ++k) {
    const Words list = List_Of(List_Of_End(row->link_ends[static_cast<std::size_t>(k)]));
    Add_Words(form.CB_Kuti[3 * k], list);
    // The end starts at its list's first word, or at 共板FG where the shape starts there; an empty end
    // keeps its name.
    if (!list.empty())
      Set_Setu_Name(static_cast<std::size_t>(k), row->fg_joint_first ? Word_TFD_FG : *list.front());
  }
}

void Kuti_Extra_Set() {
  auto& form = *Input_F;
  const Family_Shape* row = Family_Shape_Of(Shape_Name);
  const bool inserts = row && row->insert_joints;
  for (int16_t off : Kuti_Method_Combos) {
    vb::ComboBox& combo = form.CB_Kuti[off];
    if (combo.FindItem(Word_TFD_FG) >= 0) Add_Word(combo, Word_Metz);
    if (combo.ListCount() > 0 && combo.List(0) == Word_TFD && !(row && row->no_rim_joints)) {
      Add_Word(combo, Word_Op_TFD);
      Add_Word(combo, Word_No_Seam);
    }
    if (inserts) {
      Add_Word(combo, Word_In_S);
      Add_Word(combo, Word_In_W);
    }
  }
}

void Kuti_List_Set(int16_t Off, int16_t& K) {
  const Family_Shape* row = Family_Shape_Of(Shape_Name);
  Words words;
  switch (row ? row->first_end_list : First_End_List::None) {
    case First_End_List::TFD_FG:
      words = List_Of(KList::D);
      break;
    case First_End_List::Up_To_Out_Bend_Close:
      words = List_Of(KList::E);
      words.push_back(&Word_Close);
      break;
    case First_End_List::Up_To_Out_Bend:
      words = List_Of(KList::E);
      break;
    case First_End_List::None:
      return;
  }
  Add_Words(Input_F->CB_Kuti[Off], words);
  Set_Setu_Name(static_cast<std::size_t>(std::max<int16_t>(K, 0)), Word_TFD);
  ++K;
}

}  // namespace mrx6
