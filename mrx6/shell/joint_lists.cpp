#include "mrx6/shell/joint_lists.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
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
// An end's default joint word.
enum class KWord : int8_t { TFD, TFD_FG, Close, InBend2, None };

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

const std::string* Word_Of(KWord word) {
  switch (word) {
    case KWord::TFD: return &Word_TFD;
    case KWord::TFD_FG: return &Word_TFD_FG;
    case KWord::Close: return &Word_Close;
    case KWord::InBend2: return &Word_In_Bend2;
    case KWord::None: break;
  }
  return nullptr;
}

constexpr std::string_view Group1_Names[] = {
    "定尺", "勾配_直管", "ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰ2枚取り", "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割", "勾配_ﾎｯﾊﾟｰ",
    "角度ﾎｯﾊﾟｰ", "器具短管", "器具短管ﾌﾚ", "勾配_ｴﾙﾎﾞ", "勾配ｴﾙﾎﾞ立", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ",
    "両ﾃｰﾊﾟｰｴﾙﾎﾞ", "可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_高さ", "可変ｴﾙﾎﾞ_対角",
    "勾配角度ｴﾙﾎﾞ_内", "勾配角度ｴﾙﾎﾞ_R", "広角ｴﾙﾎﾞ", "広角内角ｴﾙﾎﾞ", "S管_R", "S管_内角", "S管_両角",
    "S管_ﾀｲｺ", "勾配_S管_R", "S管_R_中直", "S管_2分割", "S管_3分割", "90°S管_R", "90°S管_内角",
    "90°S管_両角", "ﾁｬﾝﾊﾞｰ", "ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_内角", "ﾊﾘﾏｷ_両角", "U字管", "ﾊﾘﾏｷ_分割", "２又_R-S",
    "２又_R-R", "２又_S-S", "２又_C-C", "２又_KR-KR", "２又_KR-S", "２又_R-C", "２又_S-C", "３又", "ｸﾛｽ管",
    "ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ", "ｸﾛｽ管ﾃｰﾊﾟｰR", "ｸﾛｽ管両ﾃｰﾊﾟｰ", "ｽﾘｰﾌﾞ_ﾂﾊﾞ無", "ｽﾘｰﾌﾞ_ﾂﾊﾞ付", "消音ｴﾙﾎﾞ内Ｒ",
    "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "消音短管", "ﾄﾞﾚﾝRR", "ﾄﾞﾚﾝ直直", "ﾄﾞﾚﾝR直", "片Rﾊｺﾞｲﾀ",
    "半円ﾊｺﾞｲﾀ", "Y管", "ﾌｰﾄﾞR", "ﾌｰﾄﾞ角", "勾配_短管"};
constexpr std::string_view Group2_Names[] = {"短管"};
constexpr std::string_view Group3_Names[] = {"短管_管末勾配", "ﾎｯﾊﾟｰR", "ｴﾙﾎﾞ"};
constexpr std::string_view Group4_Names[] = {"BL6面ﾎﾞｯｸｽ分割"};
constexpr std::string_view Group5_Names[] = {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", "ﾊｺﾞｲﾀ", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型"};
constexpr std::string_view Group6_Names[] = {"器具短管内ﾋｮｯﾄｺ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ"};
constexpr std::string_view Group7_Names[] = {"角丸"};
constexpr std::string_view Group8_Names[] = {"T管", "T管両R", "T管Rﾃｰﾊﾟｰ", "T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ"};

struct Kuti_Group {
  std::span<const std::string_view> names;
  std::array<KList, 4> ends;
  std::array<KWord, 4> defaults;
};

// Tested in this order; ends 1 to 4.
constexpr Kuti_Group Kuti_Groups[] = {
    {Group1_Names, {KList::A, KList::A, KList::A, KList::A}, {KWord::TFD, KWord::TFD, KWord::TFD, KWord::TFD}},
    {Group2_Names, {KList::B, KList::B, KList::B, KList::B}, {KWord::TFD, KWord::TFD, KWord::TFD, KWord::TFD}},
    {Group3_Names, {KList::A, KList::B, KList::A, KList::A}, {KWord::TFD, KWord::TFD, KWord::TFD, KWord::TFD}},
    {Group4_Names, {KList::D, KList::D, KList::D, KList::D}, {KWord::TFD, KWord::TFD, KWord::TFD, KWord::TFD}},
    {Group5_Names, {KList::A, KList::CloseOnly, KList::Empty, KList::Empty},
     {KWord::TFD, KWord::Close, KWord::None, KWord::None}},
    {Group6_Names, {KList::InBend2Only, KList::InBend2Only, KList::InBend2Only, KList::InBend2Only},
     {KWord::InBend2, KWord::InBend2, KWord::InBend2, KWord::InBend2}},
    {Group7_Names, {KList::C, KList::C, KList::C, KList::C},
     {KWord::TFD_FG, KWord::TFD_FG, KWord::TFD_FG, KWord::TFD_FG}},
    {Group8_Names, {KList::A, KList::A, KList::B, KList::A}, {KWord::TFD, KWord::TFD, KWord::TFD, KWord::TFD}},
};

// The shapes whose ends also take the insert joints 差込S and 差込W.
constexpr std::string_view Insert_Joint_Shapes[] = {
    "短管", "定尺", "ｴﾙﾎﾞ", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ", "ﾃｰﾊﾟｰｴﾙﾎﾞ", "可変ｴﾙﾎﾞ",
    "可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_高さ", "ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰR", "ﾎｯﾊﾟｰ2枚取り",
    "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割", "S管_", "S管_R", "S管_内角", "S管_両角", "S管_ﾀｲｺ",
    "S管_R_中直", "角度ﾎｯﾊﾟｰ", "広角ｴﾙﾎﾞ", "広角内角ｴﾙﾎﾞ", "可変ｴﾙﾎﾞ_対角", "S管_2分割", "S管_3分割", "T管",
    "T管両R", "T管Rﾃｰﾊﾟｰ", "T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ", "ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ", "ｸﾛｽ管ﾃｰﾊﾟｰR",
    "ｸﾛｽ管両ﾃｰﾊﾟｰ", "２又_R-S", "２又_R-R", "２又_S-S", "２又_C-C", "２又_KR-KR", "２又_KR-S", "３又", "角丸",
    "２又_R-C", "２又_S-C"};

bool Named(std::span<const std::string_view> names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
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

void Kuti_Group_Set() {
  const Kuti_Group* group = nullptr;
  for (const Kuti_Group& g : Kuti_Groups)
    if (Named(g.names, Shape_Name)) {
      group = &g;
      break;
    }
  if (!group) return;

  auto& form = *Input_F;
  for (int16_t off : Kuti_Method_Combos) form.CB_Kuti[off].Clear();
  const int16_t ends = std::clamp<int16_t>(Setu_Count, 0, 4);
  for (int16_t k = 0; k < ends; ++k) {
    Add_Words(form.CB_Kuti[3 * k], List_Of(group->ends[static_cast<std::size_t>(k)]));
    if (const std::string* word = Word_Of(group->defaults[static_cast<std::size_t>(k)]))
      Set_Setu_Name(static_cast<std::size_t>(k), *word);
  }
}

void Kuti_Extra_Set() {
  auto& form = *Input_F;
  const bool inserts = Named(Insert_Joint_Shapes, Shape_Name);
  for (int16_t off : Kuti_Method_Combos) {
    vb::ComboBox& combo = form.CB_Kuti[off];
    if (combo.FindItem(Word_TFD_FG) >= 0) Add_Word(combo, Word_Metz);
    if (combo.ListCount() > 0 && combo.List(0) == Word_TFD && Shape_Name != "BL6面ﾎﾞｯｸｽ分離") {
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
  Words words;
  if (Shape_Name == "定尺" || Shape_Name == "勾配_直管" || Shape_Name == "勾配_短管" ||
      Shape_Name == "BL6面ﾎﾞｯｸｽ分割") {
    words = List_Of(KList::D);
  } else if (Shape_Name == "短管") {
    words = List_Of(KList::E);
    words.push_back(&Word_Close);
  } else if (Shape_Name == "ﾎｯﾊﾟｰ" || Shape_Name == "ﾎｯﾊﾟｰ2枚取り") {
    words = List_Of(KList::E);
  } else {
    return;
  }
  Add_Words(Input_F->CB_Kuti[Off], words);
  Set_Setu_Name(static_cast<std::size_t>(std::max<int16_t>(K, 0)), Word_TFD);
  ++K;
}

}  // namespace mrx6
