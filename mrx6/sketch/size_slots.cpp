#include "mrx6/sketch/size_slots.h"

#include <algorithm>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/sketch/figure_controls.h"
#include "platform/forms/form.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

std::array<int16_t, Size_Symbol_Count> Size_Map = [] {
  std::array<int16_t, Size_Symbol_Count> m{};
  m.fill(Spare_Box);
  return m;
}();
int16_t Size_Last = 0;
uint16_t Blk_Size_Last = 0;

namespace {

constexpr std::array<std::string_view, Size_Symbol_Count> Symbol_Names = {
    "W1", "H1", "W2", "H2", "W3", "H3", "W4", "H4",
    "F1", "F2", "F3", "F4",
    "L1", "L2", "L3", "L4",
    "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12",
    "S1", "S2", "S3",
    "C1", "C2", "C3", "C4", "C5", "C6", "C7",
    "Sita1", "Sita2", "UP",
};

// The symbol of a name. A shape's box list is read again on every new item, so a name is not compared
// with each symbol's: its letter gives the symbol's run, its number (without a leading zero) the symbol
// in the run.
constexpr int Symbol_Of(std::string_view name) {
  if (name == "Sita1") return Sym::Sita1;
  if (name == "Sita2") return Sym::Sita2;
  if (name == "UP") return Sym::UP;
  if (name.size() < 2 || name.size() > 3 || name[1] < '1' || name[1] > '9') return -1;
  int n = name[1] - '0';
  if (name.size() == 3) {
    if (name[2] < '0' || name[2] > '9') return -1;
    n = n * 10 + (name[2] - '0');
  }
  struct Run {
    char letter;
    int first, count, step;
  };
  // W and H alternate: W1 H1 W2 H2 ...
  constexpr Run runs[] = {{'W', Sym::W1, 4, 2}, {'H', Sym::H1, 4, 2}, {'F', Sym::F1, 4, 1}, {'L', Sym::L1, 4, 1},
                          {'R', Sym::R1, 12, 1}, {'S', Sym::S1, 3, 1}, {'C', Sym::C1, 7, 1}};
  for (const Run& run : runs)
    if (name[0] == run.letter) return n <= run.count ? run.first + (n - 1) * run.step : -1;
  return -1;
}

constexpr bool Every_Name_Is_Its_Symbol() {
  for (int k = 0; k < Size_Symbol_Count; ++k)
    if (Symbol_Of(Symbol_Names[k]) != k) return false;
  return true;
}
static_assert(Every_Name_Is_Its_Symbol());

// One row of the tables of the kinds that are no family's shape (the secondary materials, the block
// ducts): the names it serves and the symbols of boxes 0, 1, 2 ... in order.
struct Slot_Row {
  std::array<std::string_view, 8> names;
  std::string_view boxes;
};

// Calls f(token) for each blank-separated token of a box list.
template <class F>
constexpr void For_Each_Token(std::string_view list, F f) {
  std::size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && list[i] == ' ') ++i;
    std::size_t j = i;
    while (j < list.size() && list[j] != ' ') ++j;
    if (j > i) f(list.substr(i, j - i));
    i = j;
  }
}

// A list is sound when every token names a symbol (or is "Rx", where the list takes it), it names no
// symbol twice and it needs no more boxes than Input_F has (0-25).
constexpr bool List_Is_Sound(std::string_view boxes, bool takes_rx = false) {
  bool seen[Size_Symbol_Count + 1] = {};
  int count = 0;
  bool ok = true;
  For_Each_Token(boxes, [&](std::string_view tok) {
    int k = tok == "Rx" && takes_rx ? Size_Symbol_Count : Symbol_Of(tok);
    if (k < 0 || seen[k]) ok = false;
    else seen[k] = true;
    ++count;
  });
  return ok && count > 0 && count <= 26;
}

template <std::size_t N>
constexpr bool Rows_Are_Sound(const Slot_Row (&rows)[N]) {
  for (const Slot_Row& row : rows)
    if (!List_Is_Sound(row.boxes) || row.names[0].empty()) return false;
  return true;
}

// The plasma-cut round fittings (MF_Maru_Name).
constexpr Slot_Row Maru_Slots[] = {
    {{"丸_直", "丸_ﾆｯﾌﾟﾙ"}, "C1 L1"},
    {{"丸_ｴﾙﾎﾞ"}, "C1 R1 Sita1"},
    {{"丸_S"}, "C1 F1 S1 L1 S2"},
    {{"丸_T", "丸_Y"}, "C1 C2 L1 S1 F1"},
    {{"丸_ﾚｼﾞｭｰｻｰ"}, "C1 C2 S1 L1 S2"},
    {{"丸_ｸﾛｽ", "丸_WY"}, "C1 C2 C3 C4 L1 S1 S2 F1 F2"},
};

// The ready-made round fittings (MF_Kisei_Name); only box 0 is entered for all of them.
constexpr Slot_Row Kisei_Slots[] = {
    {{"丸_90", "丸_45", "丸_90ﾌﾟﾚｽ", "丸_45ﾌﾟﾚｽ", "丸_ﾆｯﾌﾟﾙ", "丸_ﾈｯｸ", "丸_ｷｬｯﾌﾟ", "丸_ｶﾗｰ"}, "C1"},
    {{"丸_ﾚｼﾞｭｰｻｰ", "丸_ﾋﾟﾝｷｰ"}, "C1 C2"},
    {{"丸_直", "丸_ｽﾘｰﾌﾞ", "丸_1.6"}, "C1 L1"},
    {{"丸_S"}, "C1 F1 L1"},
    {{"丸_T", "丸_TM", "丸_Y", "丸_TY"}, "C1 C3"},
    {{"丸_RT", "丸_RY", "丸_RTY"}, "C1 C2 C3"},
    {{"丸_Rｸﾛｽ"}, "C1 C2 C3 C4"},
    {{"丸_ｸﾛｽ", "丸_ｸﾛｽM"}, "C1 C3 C4"},
};

// The flanges, brackets, stands and the other secondary materials (MF_FG_Name).
constexpr Slot_Row FG_Slots[] = {
    {{"FG_穴有", "FG_穴無", "共板ﾌﾗﾝｼﾞ"}, "W1 H1"},
    {{"ﾌﾞﾗｹｯﾄ1", "ﾌﾞﾗｹｯﾄ2", "L型"}, "W1 H1 W2 W3 H2 H3"},
    {{"ﾌﾞﾗｹｯﾄ3"}, "W1 H1 W2 W3 H2 H3 L1 L2"},
    {{"ﾌﾞﾗｹｯﾄ4"}, "W1 L1 H1 W2 W3 H2 H3"},
    {{"合丸FG_穴有", "合丸FG_穴無"}, "W1 W2"},
    {{"ﾌﾚ止め"}, "W1 L1 L2 L3"},
    {{"ｽﾞﾘ止め"}, "L1 L2 L3 C1 C2"},
    {{"Wｱﾝｸﾞﾙ3分", "Wｱﾝｸﾞﾙ4分"}, "L1"},
    {{"ｳﾏ_2本足"}, "W1 L1 C1 C2 W2"},
    {{"ｳﾏ_4本足"}, "W1 H1 L1 W2"},
    {{"ﾀﾞｸﾄ足"}, "W1 L1 C1 C2"},
};

// The block square ducts (Shape_Name on the block entry form), which are no family's shapes.
constexpr Slot_Row Block_Slots[] = {
    {{"角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1"}, "W1 H1 R1 F1 F2"},
    {{"角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2", "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ3"}, "W1 H1 R1 F1 F2 F3"},
    {{"角ﾌﾞﾛｯｸ_直管"}, "W1 H1 F1"},
    {{"角ﾌﾞﾛｯｸ_S管"}, "W1 H1 F1 F2 R1 Sita1"},
};

// The hoods, nets and canvases (MF_Hood_Name). ﾌｰﾄﾞ箱形 and ﾌｰﾄﾞ山形 are kinds the secondary-material form
// offers under the names of the hood shapes: the form's kind keeps its own row.
constexpr Slot_Row Hood_Slots[] = {
    {{"ﾌｰﾄﾞ箱形", "ﾌｰﾄﾞ囲い", "ﾌｰﾄﾞ二重_下面ｽﾛｯﾄﾙ", "ﾌｰﾄﾞ二重_側面ｽﾛｯﾄﾙ"}, "W1 L1 H1"},
    {{"ﾌｰﾄﾞ山形"}, "W1 L1 H1 C2 C5 C1 C3 C4 C6 S1 S2"},
    {{"金網"}, "W1 H1"},
    {{"ｷｬﾝﾊﾞｽ"}, "W1 H1 L1"},
};

static_assert(Rows_Are_Sound(Maru_Slots));
static_assert(Rows_Are_Sound(Kisei_Slots));
static_assert(Rows_Are_Sound(FG_Slots));
static_assert(Rows_Are_Sound(Block_Slots));
static_assert(Rows_Are_Sound(Hood_Slots));

template <std::size_t N>
const Slot_Row* Find_Row(const Slot_Row (&rows)[N], const std::string& name) {
  for (const Slot_Row& row : rows)
    for (std::string_view n : row.names)
      if (!n.empty() && n == name) return &row;
  return nullptr;
}

// Gives the symbols of `list` the boxes first, first + 1 ... and returns the last box index given.
// "Rx" stands for the symbol `rx`.
int16_t Assign_Boxes(std::string_view list, int16_t first, int rx = -1) {
  int16_t box = first;
  For_Each_Token(list, [&](std::string_view tok) {
    int k = tok == "Rx" ? rx : Symbol_Of(tok);
    Size_Map[k] = box++;
  });
  return static_cast<int16_t>(box - 1);
}

// Applies a shape's slot list: its boxes, the boxes after them and Size_Last. A row whose functions fit
// no case, or a list that is not sound, sets no entry and keeps Size_Last. Returns whether the entries
// were set.
bool Apply_Row(const Item_Size& sizes, std::string_view boxes, int (*rx_symbol)(const Size_Slot_Item&) = nullptr,
               const char* (*more_boxes)(const Size_Slot_Item&) = nullptr) {
  if (!List_Is_Sound(boxes, rx_symbol != nullptr)) return false;
  const Size_Slot_Item item{sizes, MaruInput_Pattern, Muki_Tate};
  const int rx = rx_symbol ? rx_symbol(item) : -1;
  if (rx_symbol && rx < 0) return false;
  const char* more = more_boxes ? more_boxes(item) : nullptr;
  if (more_boxes && !more) return false;
  const int16_t last = Assign_Boxes(boxes, 0, rx);
  Size_Last = more ? Assign_Boxes(more, static_cast<int16_t>(last + 1)) : last;
  return true;
}

template <std::size_t N>
bool Look_Up(const Item_Size& sizes, const Slot_Row (&rows)[N], const std::string& name) {
  const Slot_Row* row = Find_Row(rows, name);
  return row != nullptr && Apply_Row(sizes, row->boxes);
}

// A shape's boxes are its family's row; a name no family holds, or a shape whose row maps no boxes,
// sets nothing.
void Look_Up_Shape(const Item_Size& sizes, const std::string& name) {
  const Size_Slot_Row& row = Family_Rows_Of(name).size_slots;
  if (row.boxes != nullptr) Apply_Row(sizes, row.boxes, row.rx_symbol, row.more_boxes);
}

// Writes each symbol's caption into the label of its box and sets the widths of boxes 0 to Size_Last
// on the target form: 900 twips for an angle box ("θ"), 615 for the others. The smaller entry forms
// have fewer boxes than Input_F and a Size_Last left by another shape may lie beyond them: a box the
// form does not have is skipped (its caption goes to the spare label 99, as an absent symbol's does).
void Label_Size_Boxes() {
  vb::Form& form = Target();
  vb::ControlArrayBase* labels = form.Array("LabelN");
  vb::ControlArrayBase* boxes = form.Array("Size");
  // The arrays are found by name once, their elements by index; the entry forms' arrays are of the
  // plain controls, whose elements need no cast each.
  const auto* plain_labels = dynamic_cast<const vb::ControlArray<vb::Label>*>(labels);
  const auto* plain_boxes = dynamic_cast<const vb::ControlArray<vb::TextBox>*>(boxes);
  auto label_at = [&](int index) -> vb::Label& {
    if (labels == nullptr) return form.ControlAs<vb::Label>("LabelN", Spare_Box);  // names what is missing
    vb::Control* label = labels->Find(index);
    if (label == nullptr) return form.ControlAs<vb::Label>("LabelN", Spare_Box);
    if (plain_labels != nullptr) return static_cast<vb::Label&>(*label);
    auto* as_label = dynamic_cast<vb::Label*>(label);
    return as_label != nullptr ? *as_label : form.ControlAs<vb::Label>("LabelN", index);
  };
  auto box_at = [&](int index) -> vb::TextBox& {
    vb::Control* box = boxes->Find(index);
    if (plain_boxes != nullptr) return static_cast<vb::TextBox&>(*box);
    auto* as_box = dynamic_cast<vb::TextBox*>(box);
    return as_box != nullptr ? *as_box : form.ControlAs<vb::TextBox>("Size", index);
  };
  // Every symbol the shape lacks has the spare label, so most symbols share one: a label shows the
  // caption of the last symbol that has it, and is given that one alone, once.
  std::array<vb::Label*, Size_Symbol_Count> label_of{};
  for (int k = 0; k < Size_Symbol_Count; ++k) label_of[k] = &label_at(Size_Map[k]);
  for (int k = Size_Symbol_Count - 1; k >= 0; --k) {
    const auto later = label_of.begin() + k + 1;
    if (std::find(later, label_of.end(), label_of[k]) == label_of.end()) label_of[k]->Caption = Size_Symbol_Caption(k);
  }
  for (int i = 0; i <= Size_Last; ++i) {
    if (labels == nullptr || boxes == nullptr || !labels->Exists(i) || !boxes->Exists(i)) continue;
    const bool angle = label_at(i).Caption == "θ";
    box_at(i).Width = angle ? 900 : 615;
  }
}

}  // namespace

std::string_view Size_Symbol_Name(int k) { return Symbol_Names.at(static_cast<std::size_t>(k)); }

std::string_view Size_Symbol_Caption(int k) {
  if (k == Sym::Sita1 || k == Sym::Sita2) return "θ";
  return Size_Symbol_Name(k);
}

int Size_Symbol_Index(std::string_view name) { return Symbol_Of(name); }

void Set_SizeSlots(const Item_Size& sizes) {
  Size_Map.fill(Spare_Box);
  if (!Shape_Name.empty()) Look_Up_Shape(sizes, Shape_Name);
  if (!MF_Maru_Name.empty()) Look_Up(sizes, Maru_Slots, MF_Maru_Name);
  if (!MF_Kisei_Name.empty()) {
    // Only the first box of a ready-made fitting is entered; its other symbols keep their boxes.
    Look_Up(sizes, Kisei_Slots, MF_Kisei_Name);
    Size_Map[Sym::C1] = 0;
    Size_Last = 0;
  }
  if (!MF_FG_Name.empty()) Look_Up(sizes, FG_Slots, MF_FG_Name);
  if (Input_Form_Name == "Input_Blk_K_F" && !Shape_Name.empty()) {
    Blk_Size_Last = 0;
    if (Look_Up(sizes, Block_Slots, Shape_Name)) Blk_Size_Last = static_cast<uint16_t>(Size_Last);
  }
  if (!MF_Hood_Name.empty()) Look_Up(sizes, Hood_Slots, MF_Hood_Name);
  // Captions and widths are for the eye alone: a sketch drawn for no one leaves them.
  if (Print_Mode != vb::Text_True && Sketch_Seen()) Label_Size_Boxes();
}

void Reset_Size_Slots_State() {
  Size_Map.fill(Spare_Box);
  Size_Last = 0;
  Blk_Size_Last = 0;
}

}  // namespace mrx6
