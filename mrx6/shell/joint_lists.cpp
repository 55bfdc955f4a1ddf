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

using Words = std::vector<const std::string*>;

void Add_Words(vb::ComboBox& combo, const Words& words) {
  for (const std::string* w : words) Add_Word(combo, *w);
}

// Setu_Names(k) = the stored name of `word` (one of the vocabulary's words, not a copy of one), the
// array grown when it is shorter.
void Set_Setu_Name(std::size_t k, const std::string& word) {
  if (Setu_Names.size() <= k) Setu_Names.resize(k + 1);
  Setu_Names[k] = Japanese_Word(word);
}

constexpr int16_t Kuti_Method_Combos[] = {0, 3, 6, 9};

// The row of Shape_Name when it has lists by end, nullptr otherwise.
const Family_Shape* Group_Row() {
  const Family_Shape* row = Family_Shape_Of(Shape_Name);
  return row != nullptr && row->link_ends[0] ? row : nullptr;
}

}  // namespace

std::vector<std::string> Joint_Methods_Of(const Joint_Method_List& list) {
  std::vector<std::string> methods;
  for (const std::string* w : list.words) methods.push_back(*w);
  return methods;
}

bool Kuti_Group_Lists() { return Group_Row() != nullptr; }

void Kuti_Group_Set() {
  // The shape's lists by end are its descriptor row; a shape without one leaves the combos as they are.
  const Family_Shape* row = Group_Row();
  if (!row) return;

  auto& form = *Input_F;
  for (int16_t off : Kuti_Method_Combos) form.CB_Kuti[off].Clear();
  const int16_t ends = std::clamp<int16_t>(Setu_Count, 0, 4);
  for (int16_t k = 0; k < ends; ++k) {
    const auto& words = row->link_ends[static_cast<std::size_t>(k)]->words;
    const Words list(words.begin(), words.end());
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
  const Joint_Method_List* first = row ? row->first_end_list : nullptr;
  if (!first) return;
  const Words words(first->words.begin(), first->words.end());
  Add_Words(Input_F->CB_Kuti[Off], words);
  Set_Setu_Name(static_cast<std::size_t>(std::max<int16_t>(K, 0)), Word_TFD);
  ++K;
}

}  // namespace mrx6
