// The top/bottom rows of an imported item from the member's rise flags and sizes, with the top and
// bottom offsets of its ends that the square-item writer stores while the import runs.
#include <cmath>
#include <string>

#include "mrx6/cadlink/fill/fill_parts.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/import/member_codes.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {

namespace {

// One calculator: the top and bottom offsets of each setting, from the sizes a, b and the value v.
struct Offsets {
  double top, bottom;
};
using Rule = Offsets (*)(double a, double b, double v);
struct Calculator {
  Rule none, middle, bot_even, top_even, bot_up, bot_down, top_up, top_down;
};

constexpr Calculator kCalc = {
    [](double, double, double) { return Offsets{0, 0}; },
    [](double a, double b, double) { return Offsets{(b - a) / 2, (a - b) / 2}; },
    [](double a, double b, double) { return Offsets{b - a, 0}; },
    [](double a, double b, double) { return Offsets{0, a - b}; },
    [](double a, double b, double v) { return Offsets{b - a + v, v}; },
    [](double a, double b, double v) { return Offsets{b - a - v, -v}; },
    [](double a, double b, double v) { return Offsets{v, a - b + v}; },
    [](double a, double b, double v) { return Offsets{-v, a - b - v}; },
};
constexpr Calculator kCalcMax = {
    [](double, double, double) { return Offsets{0, 0}; },
    [](double a, double b, double) { return Offsets{(b - a) / 2, (a - b) / 2}; },
    [](double a, double b, double) { return Offsets{b - a, 0}; },
    [](double a, double b, double) { return Offsets{0, a - b}; },
    [](double a, double b, double v) { return Offsets{b - a - v, -v}; },
    [](double a, double b, double v) { return Offsets{b - a + v, v}; },
    [](double a, double b, double v) { return Offsets{v, std::fabs(a - b) + v}; },
    [](double a, double b, double v) { return Offsets{-v, std::fabs(a - b) - v}; },
};
constexpr Calculator kCalcRev = {
    [](double, double, double) { return Offsets{0, 0}; },
    [](double a, double b, double) { return Offsets{(b - a) / 2, (a - b) / 2}; },
    [](double a, double b, double) { return Offsets{b - a, 0}; },
    [](double a, double b, double) { return Offsets{0, a - b}; },
    [](double a, double b, double v) { return Offsets{a - b - v, -v}; },
    [](double a, double b, double v) { return Offsets{a - b + v, v}; },
    [](double a, double b, double v) { return Offsets{-v, a - b - v}; },
    [](double a, double b, double v) { return Offsets{-v, b - a - v}; },
};
constexpr Calculator kCalcFwd = {
    [](double, double, double) { return Offsets{0, 0}; },
    [](double a, double b, double) { return Offsets{(a - b) / 2, (b - a) / 2}; },
    [](double a, double b, double) { return Offsets{a - b, 0}; },
    [](double a, double b, double) { return Offsets{0, b - a}; },
    [](double a, double b, double v) { return Offsets{a - b - v, -v}; },
    [](double a, double b, double v) { return Offsets{a - b + v, v}; },
    [](double a, double b, double v) { return Offsets{-v, a - b - v}; },
    [](double a, double b, double v) { return Offsets{-v, b - a - v}; },
};

void Apply(const Calculator& c, int16_t i, int16_t j, double a, double b) {
  const std::string& s = Tenchi_Names.at(static_cast<std::size_t>(j - 1));
  const double v = Tenchi_Values.at(static_cast<std::size_t>(j - 1));
  Rule rule = nullptr;
  if (s == Stored_Tenchi_None) rule = c.none;
  else if (s == Stored_Tenchi_Middle) rule = c.middle;
  else if (s == Stored_Bot_Even) rule = c.bot_even;
  else if (s == Stored_Top_Even) rule = c.top_even;
  else if (s == Stored_Bot_Up) rule = c.bot_up;
  else if (s == Stored_Bot_Down) rule = c.bot_down;
  else if (s == Stored_Top_Up) rule = c.top_up;
  else if (s == Stored_Top_Down) rule = c.top_down;
  if (!rule) return;
  const Offsets o = rule(a, b, v);
  Tenchi_Top.at(static_cast<std::size_t>(i - 1)) = o.top;
  Tenchi_Bottom.at(static_cast<std::size_t>(i - 1)) = o.bottom;
}

CADLink_Tenchi_Rec& Row(int n) { return CADLink_Tenchi.at(static_cast<std::size_t>(n - 1)); }

// The stored name of row n's setting, which the offsets are worked out by.
std::string Row_Stored(int n) {
  const std::string stored = Stored_Word(Row(n).Word);
  return stored.empty() ? Row(n).Name : stored;
}

// A row's setting is one of the program's words: its code goes with it, so that the row stores the
// setting's Japanese name whatever language the word is shown in.
void Set_Setting(CADLink_Tenchi_Rec& row, const std::string& word) {
  row.Name = word;
  row.Word = Word_Code(word);
}

void Row1_Offsets() {
  Row(1).Top = Tenchi_Top[0];
  Row(1).Bottom = Tenchi_Bottom[0];
}

// The setting of a rise: flag 1 the top, 2 the bottom, 3 centred; by the sign of the size.
const std::string* Rise_Setting(double flag, double s) {
  if (flag == 1) return s == 0 ? &Word_Top_Even : s < 0 ? &Word_Top_Down : &Word_Top_Up;
  if (flag == 2) return s == 0 ? &Word_Bot_Even : s < 0 ? &Word_Bot_Down : &Word_Bot_Up;
  if (flag == 3) return s == 0 ? &Word_Tenchi_None : &Word_Tenchi_Middle;
  return nullptr;
}

// The setting of a rise kind of the 9995 series: 5 reads as 1, 4 is always 地上り, and 2 with a positive size
// falls; a negative size of kind 2 sets nothing.
const std::string* Rise_Kind_Setting(double flag, double s) {
  if (flag == 1 || flag == 5) return s == 0 ? &Word_Top_Even : s < 0 ? &Word_Top_Down : &Word_Top_Up;
  if (flag == 2) return s == 0 ? &Word_Bot_Even : s < 0 ? nullptr : &Word_Bot_Down;
  if (flag == 3) return s == 0 ? &Word_Tenchi_None : &Word_Tenchi_Middle;
  if (flag == 4) return &Word_Bot_Up;
  return nullptr;
}

// Each rise with a flag above 0 into the row `target` gives it (1-4): its setting, and its size as the
// row's value (none for a centred rise, flag 3).
template <typename Target>
void Rises_Into_Rows(Target target, const std::string* (*setting)(double flag, double s)) {
  const Link_Member_Type& m = Link_Member;
  const double flags[3] = {m.Buzai_Agari_Fg1, m.Buzai_Agari_Fg2, m.Buzai_Agari_Fg3};
  const double sizes[3] = {m.Buzai_Agari_Size1, m.Buzai_Agari_Size2, m.Buzai_Agari_Size3};
  for (int r = 0; r < 3; ++r) {
    if (!(flags[r] > 0)) continue;
    CADLink_Tenchi_Rec& row = Row(target(r));
    if (const std::string* s = setting(flags[r], sizes[r])) Set_Setting(row, *s);
    row.Value = flags[r] == 3 ? 0 : std::fabs(sizes[r]);
  }
}

// The offsets of a branch's ends against its inlet: setting 1 (HB) into row 1, setting 3 (HC) into row 2,
// and for a three-way setting 4 (HD) into row 3. Each setting goes with its own row's value before the
// offsets are worked out.
void Branch_Offsets(void (*offset)(int16_t, int16_t, double, double), bool three_way) {
  for (int n : {1, 3, 4}) {
    Tenchi_Names[static_cast<std::size_t>(n - 1)] = Row_Stored(n);
    Tenchi_Values[static_cast<std::size_t>(n - 1)] = Row(n).Value;
  }
  const Link_Size_Type& z = Link_Size;
  const double ends[] = {z.HB, z.HC, z.HD};
  for (int k = 0; k < (three_way ? 3 : 2); ++k) {
    offset(1, static_cast<int16_t>(k == 0 ? 1 : k + 2), z.HA, ends[k]);
    Row(k + 1).Top = Tenchi_Top[0];
    Row(k + 1).Bottom = Tenchi_Bottom[0];
  }
}

}  // namespace

void CADLink_TenchiCalc(int16_t i, int16_t j, double a, double b) { Apply(kCalc, i, j, a, b); }
void CADLink_TenchiCalcMax(int16_t i, int16_t j, double a, double b) { Apply(kCalcMax, i, j, a, b); }
void CADLink_TenchiCalcRev(int16_t i, int16_t j, double a, double b) { Apply(kCalcRev, i, j, a, b); }
void CADLink_TenchiCalcFwd(int16_t i, int16_t j, double a, double b) { Apply(kCalcFwd, i, j, a, b); }

void CADLink_TenchiSet() {
  const Link_Member_Type& m = Link_Member;
  const double flag = m.Buzai_Agari_Fg1;
  const double s = m.Buzai_Agari_Size1;
  if (flag > 0) {
    const std::string *first = nullptr, *second = nullptr;
    if (flag == 1) {
      first = s == 0 ? &Word_Top_Even : s < 0 ? &Word_Top_Up : &Word_Top_Down;
      second = s == 0 ? &Word_Top_Even : s < 0 ? &Word_Top_Down : &Word_Top_Up;
    } else if (flag == 2) {
      first = s == 0 ? &Word_Bot_Even : s < 0 ? &Word_Bot_Up : &Word_Bot_Down;
      second = s == 0 ? &Word_Bot_Even : s < 0 ? &Word_Bot_Down : &Word_Bot_Up;
    } else if (flag == 3) {
      first = second = s == 0 ? &Word_Tenchi_None : &Word_Tenchi_Middle;
    }
    if (first) {
      Set_Setting(Row(1), *first);
      Set_Setting(Row(2), *second);
    }
    Row(1).Value = Row(2).Value = flag == 3 ? 0 : std::fabs(s);
  }
  Tenchi_Names[1] = Row_Stored(2);
  Tenchi_Values[1] = Row(2).Value;
  const Link_Size_Type& z = Link_Size;
  if (Code_In({10004, 10005, 10006, 10007, 10008, 10011, 10012, 10013, 10010101, 10010701, 10011301, 99910011},
              CADLink_BuzaiCode)) {
    if (CADLink_Soft == "CADEWA" || CADLink_Soft == "DAITEC" || CADLink_Soft == "Revit")
      CADLink_TenchiCalcMax(1, 2, z.HB, z.HA);
    else
      CADLink_TenchiCalc(1, 2, z.HB, z.HA);
  } else {
    CADLink_TenchiCalc(1, 2, z.HA, z.HB);
  }
  Row1_Offsets();
}

void CADLink_TenchiSetKind() {
  const Link_Member_Type& m = Link_Member;
  const double kind = m.Buzai_Agari_Fg1;
  if (kind >= 0) {
    Row(1).Value = Row(2).Value = 0;
    const std::string* pairs[8][2] = {
        {&Word_Tenchi_None, &Word_Tenchi_None}, {&Word_Top_Even, &Word_Top_Even},   {&Word_Bot_Even, &Word_Bot_Even},
        {&Word_Tenchi_Middle, &Word_Tenchi_Middle}, {&Word_Bot_Down, &Word_Bot_Up}, {&Word_Bot_Up, &Word_Bot_Down},
        {&Word_Top_Down, &Word_Top_Up},         {&Word_Top_Up, &Word_Top_Down},
    };
    for (int k = 0; k < 8; ++k) {
      if (kind != k) continue;
      Set_Setting(Row(1), *pairs[k][0]);
      Set_Setting(Row(2), *pairs[k][1]);
      if (k >= 4) Row(1).Value = Row(2).Value = m.Buzai_Agari_Size1;
    }
  }
  Tenchi_Names[1] = Row_Stored(2);
  Tenchi_Values[1] = Row(2).Value;
  const Link_Size_Type& z = Link_Size;
  if (CADLink_BuzaiCode == 99910011)
    CADLink_TenchiCalcRev(1, 2, z.HB, z.HA);
  else if (CADLink_BuzaiCode == 99950201 || CADLink_BuzaiCode == 99950202)
    CADLink_TenchiCalcFwd(1, 2, z.HA, z.HB);
  else
    CADLink_TenchiCalc(1, 2, z.HA, z.HB);
  Row1_Offsets();
}

void CADLink_TenchiSet3() {
  Link_Member_Type& m = Link_Member;
  const double c = CADLink_BuzaiCode;
  const bool outlet_first =
      Code_In({50002, 50012, 50401, 50402, 10050101, 10050201, 10050202, 10050301, 10050302, 10055101}, c);
  const bool main_first = Code_In({50001, 50100, 271201}, c);
  const bool three_way = Code_In({40001, 40011}, c);
  if (main_first && m.CADLink_DirFlag == 1) m.Buzai_Agari_Size1 = -m.Buzai_Agari_Size1;
  Rises_Into_Rows(
      [&](int r) {
        if (outlet_first) return r == 0 ? 3 : 1;
        if (main_first) return r == 0 ? 1 : 3;
        if (three_way) return r == 0 ? 3 : r == 1 ? 4 : 1;
        return 1;
      },
      Rise_Setting);
  Branch_Offsets(Tenchi_Offset, three_way);
}

void CADLink_TenchiSet3Kind() {
  const double c = CADLink_BuzaiCode;
  const bool outlet_first = c == 99950701 || c == 99950702;
  Rises_Into_Rows([&](int r) { return outlet_first && r == 0 ? 3 : 1; }, Rise_Kind_Setting);
  Branch_Offsets(Tenchi_Offset_CAD, false);
}

}  // namespace mrx6
