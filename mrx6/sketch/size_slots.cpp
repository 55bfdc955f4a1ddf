#include "mrx6/sketch/size_slots.h"

#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/report_state.h"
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

constexpr int Symbol_Of(std::string_view name) {
  for (int k = 0; k < Size_Symbol_Count; ++k)
    if (Symbol_Names[k] == name) return k;
  return -1;
}

// How a row's boxes are given: the plain list, the two-way branch "２又_R-S" whose further boxes follow
// from the offset kind and direction, or the round elbows whose radius box "Rx" follows the round-elbow
// input setting.
enum class Slot_Rule { Plain, Two_Way_RS, Round_Elbow };

// One row of a slot table: the names it serves and the symbols of boxes 0, 1, 2 ... in order.
struct Slot_Row {
  std::array<std::string_view, 8> names;
  std::string_view boxes;
  Slot_Rule rule = Slot_Rule::Plain;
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

// A table is sound when every token names a symbol (or is the round elbows' "Rx"), no row names a
// symbol twice and no row needs more boxes than Input_F has (0-25).
template <std::size_t N>
constexpr bool Rows_Are_Sound(const Slot_Row (&rows)[N]) {
  for (const Slot_Row& row : rows) {
    bool seen[Size_Symbol_Count + 1] = {};
    int count = 0;
    bool ok = true;
    For_Each_Token(row.boxes, [&](std::string_view tok) {
      int k = tok == "Rx" && row.rule == Slot_Rule::Round_Elbow ? Size_Symbol_Count : Symbol_Of(tok);
      if (k < 0 || seen[k]) ok = false;
      else seen[k] = true;
      ++count;
    });
    if (!ok || count == 0 || count > 26 || row.names[0].empty()) return false;
  }
  return true;
}

// Table 1: square and round duct shapes (Shape_Name).
constexpr Slot_Row Shape_Slots[] = {
    {{"ｴﾙﾎﾞ"}, "W1 H1 W2 H2 F1 F2 R1 R2"},
    {{"内ﾃｰﾊﾟｰｴﾙﾎﾞ"}, "W1 H1 W2 H2 F1 F2 S1 S2 R2"},
    {{"外ﾃｰﾊﾟｰｴﾙﾎﾞ"}, "W1 H1 W2 F1 F2 R1 C1 C2"},
    {{"両ﾃｰﾊﾟｰｴﾙﾎﾞ"}, "W1 H1 W2 F1 F2 S1 S2 C1 C2"},
    {{"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ"}, "W1 H1 W2 F1 F2 L1 C1 C3 C4 C2 L2"},
    {{"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型"}, "W1 H1 W2 W3 F1 F2 F3 F4 R1 R2"},
    {{"消音短管"}, "W1 H1 L1 L2 L3"},
    {{"可変ｴﾙﾎﾞ_内"}, "W1 H1 W2 H2 C1 C2 Sita1 R1 R2 F1 F2"},
    {{"可変ｴﾙﾎﾞ_芯"}, "W1 H1 W2 H2 C3 C4 Sita1 R1 R2 F1 F2"},
    {{"可変ｴﾙﾎﾞ_半径"}, "W1 H1 W2 H2 L1 L2 Sita1 R1 R2 F1 F2"},
    {{"可変ｴﾙﾎﾞ_高さ"}, "W1 H1 W2 H2 S1 S2 S3 R1 R2 F1 F2"},
    {{"可変ｴﾙﾎﾞ_対角"}, "W1 H1 W2 H2 S1 S3 S2 R1 R2 F1 F2"},
    {{"広角ｴﾙﾎﾞ"}, "W1 H1 W2 L1 L2 Sita1 F1 F2 F3"},
    {{"広角内角ｴﾙﾎﾞ"}, "W1 H1 W2 C1 C2 Sita1 F1 F2 F3"},
    {{"S管_R", "S管_ﾀｲｺ"}, "W1 H1 F1 W2 H2 L1 S1 S2"},
    {{"S管_R_中直"}, "W1 H1 F1 W2 H2 L1 S1 S2 R1 R3"},
    {{"S管_内角"}, "W1 H1 F1 W2 L1 S1 S2 R2 R4"},
    {{"S管_両角"}, "W1 H1 F1 W2 H2 L1 C1 C3 C2 C4"},
    {{"S管_2分割"}, "W1 H1 W2 H2 F1 L1 S1 S2 W3 H3 R1 R2"},
    {{"S管_3分割"}, "W1 H1 F1 W2 H2 L1 C1 C4 W3 H3 W4 H4 R1 R2"},
    {{"90°S管_R", "90°S管_内角", "90°S管_両角"}, "W1 H1 F1 S1 S2 R1 R3"},
    {{"ﾊﾘﾏｷ_両角"}, "H1 H2 H3 F1 F2 L1 L2 L3 C2 C1 C3 C5 C6 C4 W1 W2 W3 F3 F4"},
    {{"ﾊﾘﾏｷ_R"}, "H1 H2 H3 F1 F2 L1 L2 L3 S1 S2 Sita1 C1 C2 R2 R1 Sita2 C3 C4 R3 R4 W1"},
    {{"ﾊﾘﾏｷ_内角"}, "H1 H2 H3 F1 F2 L1 L2 L3 Sita1 C1 R1 R2 Sita2 C2 R4 R3 W1"},
    {{"U字管"}, "H1 H2 H3 L1 Sita1 C1 C2 R1 R2 Sita2 C3 C4 R3 R4 W1"},
    {{"ﾊﾘﾏｷ_分割"}, "H1 H2 H3 F1 F2 L1 L2 L3 S1 S2 Sita1 C1 C4 R2 R1 Sita2 C5 C7 R3 R4 W1"},
    {{"２又_R-R"}, "W1 H1 S1 S2 W2 H2 F1 F2 R1 R2 W3 H3 F3 F4 R3 R4"},
    {{"２又_R-S"}, "W1 H1 S1 S2 W2 H2 F1 F2 R1 R2 W3 H3 F3 F4 L1 C1 C2", Slot_Rule::Two_Way_RS},
    {{"２又_S-S"}, "W1 H1 S1 S2 W2 H2 W3 H3 F1 L1 C1 C2 R1 R3 F3 F4 L2 C3 C4 R7 R8"},
    {{"２又_S-C"}, "W1 H1 S1 S2 W2 H2 W3 H3 F1 L1 C1 C2 R1 R3 F3 F4 L2 C3 C4"},
    {{"２又_C-C"}, "W1 H1 S1 S2 W2 H2 W3 H3 F1 F2 L1 C1 C2 L2 C3 C4"},
    {{"２又_KR-KR"}, "W1 H1 S1 S2 W2 H2 Sita1 C1 C2 R1 R2 W3 H3 Sita2 C3 C4 R3 R4"},
    {{"２又_KR-S"}, "W1 H1 S1 S2 W2 H2 Sita1 C1 C2 R1 R2 W3 H3 F1 F2 L1 C3 C4 R5 R6"},
    {{"２又_R-C"}, "W1 H1 S1 S2 W2 H2 Sita1 C1 C2 R1 R2 W3 H3 F1 F2 L1 C3 C4"},
    {{"３又"}, "Sita1 Sita2 W1 H1 S1 S3 S2 W2 H2 C1 C2 R1 R2 W3 H3 C3 C4 R3 R4 W4 H4 F1 F2 L1 L2 L3"},
    {{"5面ﾎﾞｯｸｽ"}, "W1 L1 H1 C1 R1 S1 S2"},
    {{"6面ﾎﾞｯｸｽ", "ﾌｰﾄﾞ箱形"}, "W1 L1 H1"},
    {{"BL5面ﾎﾞｯｸｽ"}, "W1 H1 L1 C1 R1"},
    {{"BL6面ﾎﾞｯｸｽ"}, "W1 H1 W2 F1 H2 L1 L2 F2 R1"},
    {{"BL6面ﾎﾞｯｸｽ分割"}, "W1 H1 W2 F1 H2 L1 L2 F2 C1 C2 R1"},
    {{"BL6面ﾎﾞｯｸｽ分離"}, "W1 H1 W2 F1 H2 L1 L2 F2 C1 R1 R2 R3 R4"},
    {{"5面ﾎﾞｯｸｽ_開口"}, "W1 L1 H1 C1 R1 F1 F2"},
    {{"6面ﾎﾞｯｸｽ_開口"}, "W1 L1 H1 R1 F1 F2"},
    {{"BL5面ﾎﾞｯｸｽ_開口"}, "W1 L1 H1 R1 S1 S2"},
    {{"BL6面ﾎﾞｯｸｽ_開口"}, "W1 L1 H1 W2 L2 H2 F1 F2 R1 S1 S2"},
    {{"変形ﾎﾞｯｸｽ_L"}, "W1 H1 C1 C2 F2 F1 R1 R2"},
    {{"変形ﾎﾞｯｸｽ_U"}, "W1 H1 C1 C2 C3 F1 F2 R1 R2"},
    {{"変形ﾎﾞｯｸｽ_T", "変形ﾎﾞｯｸｽ_山"}, "W1 H1 C1 C2 C3 F1 F2 F3 F4"},
    {{"角丸"}, "W1 H1 R1 F1 F2 L1 C1 C2"},
    {{"閉止板FG", "切板_角", "閉止板共板", "定尺", "陣笠_丸"}, "W1 H1"},
    {{"切板_丸"}, "R1"},
    {{"切板_角角", "切板_角直"}, "W1 H1 C1 C2 C3 C4 C5 C6 C7 R8"},
    {{"切板_角R"}, "W1 H1 C1 C2 C3 C4"},
    {{"ｽﾘｰﾌﾞ_ﾂﾊﾞ無", "ﾁｬﾝﾊﾞｰ", "短管", "内共板面指定"}, "W1 H1 L1"},
    {{"ｽﾘｰﾌﾞ_ﾂﾊﾞ付", "器具短管"}, "W1 H1 L1 C1"},
    {{"ﾌｰﾄﾞ山形"}, "W1 L1 H1 C2 C5 C1 C3 C4 C6 S1 S2"},
    {{"ﾎｯﾊﾟｰ", "ﾊｺﾞｲﾀ"}, "W1 H1 W2 H2 L1 F1 F2 S1 S2"},
    {{"ﾎｯﾊﾟｰ天地分割"}, "W1 H1 W2 H2 L1 F1 F2 S1 S2 C1"},
    {{"ﾎｯﾊﾟｰﾂﾏ分割"}, "W1 H1 W2 H2 L1 F1 F2 S1 S2 C2"},
    {{"ﾎｯﾊﾟｰ縦分割"}, "W1 H1 W2 H2 L1 F1 F2 S1 S2 C1 C2"},
    {{"角度ﾎｯﾊﾟｰ"}, "W1 H1 W2 H2 L1 L2 F1 S1 S2 L3 C2"},
    {{"器具短管内ﾋｮｯﾄｺ"}, "W1 H1 C2 W2 C3 C4 H2 C5 L1 C6 C1"},
    {{"器具短管ﾌﾚ"}, "W1 H1 W2 H2 L1 F1 F2 S1 C1 S2"},
    {{"器具短管ﾌﾚ内ﾋｮｯﾄｺ"}, "W1 H1 W2 C2 W3 H2 C3 H3 L1 C4 F1 F2 S1 C1 S2"},
    {{"ﾎｯﾊﾟｰR"}, "W1 H1 W2 H2 F1 F2 L1 C1 C2 C3 C4 R1 R3"},
    {{"ﾎｯﾊﾟｰ2枚取り"}, "W1 H1 W2 L1 S1 S2"},
    {{"T管"}, "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2"},
    {{"T管両R"}, "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2 R1 R2"},
    {{"T管Rﾃｰﾊﾟｰ"}, "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2 R1 C2"},
    {{"T管ﾃｰﾊﾟｰR"}, "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2 R2 C1"},
    {{"T管両ﾃｰﾊﾟｰ"}, "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2 C1 C2"},
    {{"ｸﾛｽ管両R"}, "W1 H1 W2 W3 W4 L1 L2 L3 F1 F2 F3 R1 R2 R3 R4"},
    {{"ｸﾛｽ管Rﾃｰﾊﾟｰ"}, "W1 H1 W2 W3 W4 L1 L2 L3 F1 F2 F3 R1 R2 C3 R4"},
    {{"ｸﾛｽ管ﾃｰﾊﾟｰR"}, "W1 H1 W2 W3 W4 L1 L2 L3 F1 F2 F3 C1 R2 R3 R4"},
    {{"ｸﾛｽ管両ﾃｰﾊﾟｰ"}, "W1 H1 W2 W3 W4 L1 L2 L3 F1 F2 F3 C1 R2 C3 R4"},
    {{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ"}, "W1 H1 W2 H2 S2 L1 S1"},
    {{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型"}, "W1 H1 W2 H2 F1 L1 S1 S2 F3 C1 C2"},
    {{"勾配_直管"}, "W1 H1 UP"},
    {{"勾配_短管"}, "W1 H1 L1 UP"},
    {{"勾配_ｴﾙﾎﾞ", "勾配ｴﾙﾎﾞ立"}, "W1 H1 W2 H2 F1 F2 R1 R2 UP"},
    {{"勾配_S管_R"}, "W1 H1 F1 W2 H2 L1 S1 S2 R1 R3 UP"},
    {{"勾配_ﾎｯﾊﾟｰ"}, "W1 H1 W2 H2 L1 F1 F2 S1 S2 UP"},
    {{"勾配角度ｴﾙﾎﾞ_内"}, "W1 H1 W2 H2 Sita1 C1 C2 R1 R2 F1 F2 UP"},
    {{"勾配角度ｴﾙﾎﾞ_R"}, "W1 H1 W2 H2 Sita1 L1 L2 R1 R2 F1 F2 UP"},
    {{"ﾄﾞﾚﾝRR"}, "W1 H1 W2 F1 F2 R1 F3 R2 C1 C2 R5 S1 S2"},
    {{"ﾄﾞﾚﾝ直直"}, "W1 H1 W2 F1 F2 R1 F3 C1 C2 C3 R5 S1 S2"},
    {{"ﾄﾞﾚﾝR直"}, "W1 H1 W2 F1 F2 R1 F3 R2 C1 C2 R3 R5 S1 S2"},
    {{"片Rﾊｺﾞｲﾀ"}, "W1 H1 L1 R1"},
    {{"半円ﾊｺﾞｲﾀ", "短管_管末勾配"}, "W1 H1 L1 L2"},
    {{"額縁"}, "W1 H1 F1 F2 F3 F4 C1 C2 S1 S2"},
    {{"Y管"}, "W1 H1 W2 W3 L1 F1 F2 C1 C2 C3 C4 R1 R2 R3 R4"},
    {{"勾配ﾎﾞｯｸｽ"}, "W1 L1 L2 C1 H1"},
    {{"ﾌｰﾄﾞR"}, "W1 H1 L1 R1 C2 F1 F2"},
    {{"ﾌｰﾄﾞ角"}, "W1 H1 L1 C1 C2 C3 F1 F2"},
    {{"陣笠_角"}, "W1 L1 H1 S1"},
    {{"勾配閉止板_共板", "勾配閉止板_FG"}, "W1 H1 H2"},
    {{"変形短管"}, "W1 H1 F1 C1 C2 W2 C3 C4 R1 R2"},
    {{"S90"}, "W1 H1 W2 H2 F1 W3 F2 L1 R1 R2 R3 R4"},
    {{"丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_一筆書き", "丸ｴﾙﾎﾞ_外繋ぎ", "丸ｴﾙﾎﾞ_横繋ぎ"}, "W1 Rx S1 S2 Sita1 C1", Slot_Rule::Round_Elbow},
    {{"丸異径ｴﾙﾎﾞ"}, "W1 W2 Rx S1 S2 Sita1 C1", Slot_Rule::Round_Elbow},
    {{"丸R管"}, "W1 W2 S1 S2 L1 F1 F2 C1"},
    {{"丸T管"}, "W1 W2 L1 L2 F1 F2"},
    {{"丸短管"}, "W1 L1 Sita1 C1 C2"},
    {{"丸Y管"}, "Sita1 W1 W2 L1 L2 F1 F2"},
    {{"丸ｸﾛｽ管"}, "Sita1 Sita2 W1 W2 W3 L1 C1 C2 F1 F2 F3 F4"},
    {{"丸RT管"}, "Sita1 W1 W2 W3 L1 L2 L3 C1 F1 F2 F3 F4"},
    {{"丸S管", "丸S管_一筆書き"}, "W1 F1 L1 L2 L3 S1 S2 C1"},
    {{"丸ﾋﾟﾝｷｰ"}, "Sita1 W1 W2 F1 C1 C2 C3"},
    {{"丸異径S管"}, "W1 W2 F1 L1 L2 L3 F2 S1 S2 C1"},
    {{"丸FG"}, "W1 W2 W3 C1 C2 C3"},
    {{"丸WRTYB管"}, "W1 W2 W3 W4 Sita1 Sita2 L1 S1 S2 C1 C2 F1 F2 R1"},
    {{"丸WRE管"}, "W1 W2 W3 Sita1 F1 F2 F3 C2 C3 C4 C5 C6 C7"},
    {{"丸WOT"}, "W1 W2 W3 F1 S1 C1 C2 F2 S2 C4 C5 L1"},
    {{"丸Oﾋﾟﾝｷｰ"}, "W1 W2 F1 S1 C1 C2 C3 C4"},
    {{"丸Oｶﾗｰ"}, "W1 C1 F1 S1 C2 C3 C4 C5"},
    {{"丸TY管"}, "Sita1 W1 W2 F1 F2 L1 F3 R1"},
    {{"丸RTY管"}, "Sita1 W1 W2 W3 F1 F2 L1 L2 L3 F3 R1"},
    {{"丸両角度短管"}, "W1 L1 Sita1 Sita2 C1 C2 C3"},
    {{"丸H管"}, "W1 W2 W3 W4 C1 C2 C3 C4 L3 C5 L4 S1 S2 S3"},
};

// Table 2: plasma-cut round fittings (MF_Maru_Name).
constexpr Slot_Row Maru_Slots[] = {
    {{"丸_直", "丸_ﾆｯﾌﾟﾙ"}, "C1 L1"},
    {{"丸_ｴﾙﾎﾞ"}, "C1 R1 Sita1"},
    {{"丸_S"}, "C1 F1 S1 L1 S2"},
    {{"丸_T", "丸_Y"}, "C1 C2 L1 S1 F1"},
    {{"丸_ﾚｼﾞｭｰｻｰ"}, "C1 C2 S1 L1 S2"},
    {{"丸_ｸﾛｽ", "丸_WY"}, "C1 C2 C3 C4 L1 S1 S2 F1 F2"},
};

// Table 3: ready-made round fittings (MF_Kisei_Name); only box 0 is entered for all of them.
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

// Table 4: flanges, brackets, stands and the other secondary materials (MF_FG_Name).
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

// Table 5: block square ducts (Shape_Name on the block entry form).
constexpr Slot_Row Block_Slots[] = {
    {{"角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1"}, "W1 H1 R1 F1 F2"},
    {{"角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2", "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ3"}, "W1 H1 R1 F1 F2 F3"},
    {{"角ﾌﾞﾛｯｸ_直管"}, "W1 H1 F1"},
    {{"角ﾌﾞﾛｯｸ_S管"}, "W1 H1 F1 F2 R1 Sita1"},
};

// Table 6: hoods, nets and canvases (MF_Hood_Name).
constexpr Slot_Row Hood_Slots[] = {
    {{"ﾌｰﾄﾞ箱形", "ﾌｰﾄﾞ囲い", "ﾌｰﾄﾞ二重_下面ｽﾛｯﾄﾙ", "ﾌｰﾄﾞ二重_側面ｽﾛｯﾄﾙ"}, "W1 L1 H1"},
    {{"ﾌｰﾄﾞ山形"}, "W1 L1 H1 C2 C5 C1 C3 C4 C6 S1 S2"},
    {{"金網"}, "W1 H1"},
    {{"ｷｬﾝﾊﾞｽ"}, "W1 H1 L1"},
};

static_assert(Rows_Are_Sound(Shape_Slots));
static_assert(Rows_Are_Sound(Maru_Slots));
static_assert(Rows_Are_Sound(Kisei_Slots));
static_assert(Rows_Are_Sound(FG_Slots));
static_assert(Rows_Are_Sound(Block_Slots));
static_assert(Rows_Are_Sound(Hood_Slots));

// The further boxes of "２又_R-S" (boxes 17 on) by offset kind and direction; an empty direction matches
// any direction.
struct Two_Way_Row {
  std::string_view fure_kind;
  std::array<std::string_view, 2> muki_tate;
  std::string_view boxes;
};
constexpr Two_Way_Row Two_Way_RS_Tails[] = {
    {"内ﾌﾚ", {}, "R5 R6"},
    {"芯ﾌﾚ", {"横"}, "R5 R6"},
    {"芯ﾌﾚ", {"立上げ", "立下げ"}, "C5 R3 R5"},
    {"外ﾌﾚ", {"横"}, "R5 R6"},
    {"外ﾌﾚ", {"立上げ", "立下げ"}, "R5"},
};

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

// The offset kind of "２又_R-S" from the signs of F3 and F4; a sign pair that fits no kind keeps it.
void Derive_Fure_Kind() {
  const double f3 = Input_Size[Sym::F3];
  const double f4 = Input_Size[Sym::F4];
  if (f3 <= 0 && f4 >= 0) Fure_Kind = "芯ﾌﾚ";
  else if (f3 < 0 && f4 < 0) Fure_Kind = "内ﾌﾚ";
  else if (f3 > 0 && f4 > 0) Fure_Kind = "外ﾌﾚ";
}

// Applies a matched row: its boxes and Size_Last, by its rule. A rule whose conditions fit no case sets
// no entry and keeps Size_Last. Returns whether the entries were set.
bool Apply_Row(const Slot_Row& row) {
  switch (row.rule) {
    case Slot_Rule::Plain:
      Size_Last = Assign_Boxes(row.boxes, 0);
      return true;
    case Slot_Rule::Round_Elbow: {
      int rx = MaruInput_Pattern == 1 ? Sym::R1 : MaruInput_Pattern == 2 ? Sym::R2 : -1;
      if (rx < 0) return false;
      Size_Last = Assign_Boxes(row.boxes, 0, rx);
      return true;
    }
    case Slot_Rule::Two_Way_RS: {
      Derive_Fure_Kind();
      for (const Two_Way_Row& tail : Two_Way_RS_Tails) {
        if (tail.fure_kind != Fure_Kind) continue;
        bool any = tail.muki_tate[0].empty();
        for (std::string_view m : tail.muki_tate)
          if (!m.empty() && m == Muki_Tate) any = true;
        if (!any) continue;
        int16_t last = Assign_Boxes(row.boxes, 0);
        Size_Last = Assign_Boxes(tail.boxes, static_cast<int16_t>(last + 1));
        return true;
      }
      return false;
    }
  }
  return false;
}

template <std::size_t N>
bool Look_Up(const Slot_Row (&rows)[N], const std::string& name) {
  const Slot_Row* row = Find_Row(rows, name);
  return row != nullptr && Apply_Row(*row);
}

// Writes each symbol's caption into the label of its box and sets the widths of boxes 0 to Size_Last
// on the target form: 900 twips for an angle box ("θ"), 615 for the others. The smaller entry forms
// have fewer boxes than Input_F and a Size_Last left by another shape may lie beyond them: a box the
// form does not have is skipped (its caption goes to the spare label 99, as an absent symbol's does).
void Label_Size_Boxes() {
  vb::Form& form = Target();
  vb::ControlArrayBase* labels = form.Array("LabelN");
  vb::ControlArrayBase* boxes = form.Array("Size");
  // The arrays are found by name once, their elements by index.
  auto label_at = [&](int index) -> vb::Label& {
    if (labels == nullptr) return form.ControlAs<vb::Label>("LabelN", Spare_Box);  // names what is missing
    vb::Control* label = labels->Find(index);
    if (label == nullptr) return form.ControlAs<vb::Label>("LabelN", Spare_Box);
    auto* as_label = dynamic_cast<vb::Label*>(label);
    return as_label != nullptr ? *as_label : form.ControlAs<vb::Label>("LabelN", index);
  };
  for (int k = 0; k < Size_Symbol_Count; ++k) label_at(Size_Map[k]).Caption = Size_Symbol_Caption(k);
  for (int i = 0; i <= Size_Last; ++i) {
    if (labels == nullptr || boxes == nullptr || !labels->Exists(i) || !boxes->Exists(i)) continue;
    const bool angle = label_at(i).Caption == "θ";
    auto* box = dynamic_cast<vb::TextBox*>(boxes->Find(i));
    (box != nullptr ? *box : form.ControlAs<vb::TextBox>("Size", i)).Width = angle ? 900 : 615;
  }
}

}  // namespace

std::string_view Size_Symbol_Name(int k) { return Symbol_Names.at(static_cast<std::size_t>(k)); }

std::string_view Size_Symbol_Caption(int k) {
  if (k == Sym::Sita1 || k == Sym::Sita2) return "θ";
  return Size_Symbol_Name(k);
}

int Size_Symbol_Index(std::string_view name) { return Symbol_Of(name); }

void Set_SizeSlots() {
  Size_Map.fill(Spare_Box);
  if (!Shape_Name.empty()) Look_Up(Shape_Slots, Shape_Name);
  if (!MF_Maru_Name.empty()) Look_Up(Maru_Slots, MF_Maru_Name);
  if (!MF_Kisei_Name.empty()) {
    // Only the first box of a ready-made fitting is entered; its other symbols keep their boxes.
    Look_Up(Kisei_Slots, MF_Kisei_Name);
    Size_Map[Sym::C1] = 0;
    Size_Last = 0;
  }
  if (!MF_FG_Name.empty()) Look_Up(FG_Slots, MF_FG_Name);
  if (Input_Form_Name == "Input_Blk_K_F" && !Shape_Name.empty()) {
    Blk_Size_Last = 0;
    if (Look_Up(Block_Slots, Shape_Name)) Blk_Size_Last = static_cast<uint16_t>(Size_Last);
  }
  if (!MF_Hood_Name.empty()) Look_Up(Hood_Slots, MF_Hood_Name);
  if (Print_Mode != vb::Text_True) Label_Size_Boxes();
}

void Reset_Size_Slots_State() {
  Size_Map.fill(Spare_Box);
  Size_Last = 0;
  Blk_Size_Last = 0;
}

}  // namespace mrx6
