#include "mrx6/development/marking/texts.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "mrx6/common/development_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/marking/marking.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

std::string Plate_Label(Plate_Letter letter, const std::string& suffix) {
  if (letter == Plate_Letter::Label_Only) return Marking_ItemText;
  return Marking_ItemText + ItaNo_Hyphen + Marking_PlateText[static_cast<std::size_t>(letter)] + suffix;
}

std::string Item_Label(const std::string& label) { return Marking_ItemText + label; }

void Marking_Texts_Append(Marking_Texts& to, const Marking_Texts& rows) {
  to.insert(to.end(), rows.begin(), rows.end());
}

namespace {

// What the anchors of a straight duct or box are worked out from: the sizes of the current piece, the
// corner allowance at the start of the end-1 edge of plates 1 to 3 (a plate whose corner is not cut
// starts that much further in), and the closing-plate margins.
struct Box_Sizes {
  const std::array<double, 70>& S;
  double W, H, W2, H2;
  double E1, E2, E3;
};

using Box_Value = double (*)(const Box_Sizes&);

// Which plate-taking kind a row is chosen by.
enum class Kind_Source : int8_t { Any, Teisyaku, Box, BLBox };
// Which parts of a split item a row serves.
enum class Part_Pick : int8_t { Any, First, Last, Middle };

struct Box_Entry {
  int16_t N = 0;  // 0 ends the row's entries
  Plate_Letter letter = Plate_Letter::Label_Only;
  const char* suffix = "";
  Box_Value x = nullptr;
  Box_Value y = nullptr;      // nullptr: on the base line
  Box_Value angle = nullptr;  // nullptr: 0
  bool size_hw = false;       // line 1 from here on is the H×W size text
};

struct Box_Row {
  Marking_Rows::Plates plates;
  Kind_Source source;
  std::array<int16_t, 3> kinds;  // -1 fills the unused places
  Part_Pick part;
  std::array<Box_Entry, 6> entries;
};

constexpr std::array<int16_t, 3> Kinds(int16_t a, int16_t b = -1, int16_t c = -1) { return {a, b, c}; }
constexpr std::array<int16_t, 3> No_Kinds = {-1, -1, -1};

using L = Plate_Letter;
using MP = Marking_Rows::Plates;
constexpr auto K = Kind_Source::Any;
constexpr auto KT = Kind_Source::Teisyaku;
constexpr auto KB = Kind_Source::Box;
constexpr auto KBL = Kind_Source::BLBox;
constexpr auto PA = Part_Pick::Any;

// Narrow plates take their text across: the top and bottom plates of the four-plate kinds below 150,
// every other plate up to and including 150.
constexpr Box_Value Turn_W_Below150 = [](const Box_Sizes& s) { return s.W < 150 ? 90.0 : 0.0; };
constexpr Box_Value Turn_W_To150 = [](const Box_Sizes& s) { return s.W <= 150 ? 90.0 : 0.0; };
constexpr Box_Value Turn_H_To150 = [](const Box_Sizes& s) { return s.H <= 150 ? 90.0 : 0.0; };
// The sloped short duct turns the pair whose narrower end is 150 or less the other way round.
constexpr Box_Value Slope_TopBottom = [](const Box_Sizes& s) { return s.W > 150 && s.W2 > 150 ? 0.0 : 270.0; };
constexpr Box_Value Slope_Sides = [](const Box_Sizes& s) { return s.H > 150 && s.H2 > 150 ? 0.0 : 270.0; };

constexpr Box_Value Half_W = [](const Box_Sizes& s) { return s.W / 2; };
constexpr Box_Value Half_H = [](const Box_Sizes& s) { return s.H / 2; };
constexpr Box_Value Half_W2 = [](const Box_Sizes& s) { return s.W2 / 2; };
constexpr Box_Value Half_S12 = [](const Box_Sizes& s) { return s.S[12] / 2; };
constexpr Box_Value Half_S16 = [](const Box_Sizes& s) { return s.S[16] / 2; };
constexpr Box_Value Half_S31 = [](const Box_Sizes& s) { return s.S[31] / 2; };
constexpr Box_Value Half_S32 = [](const Box_Sizes& s) { return s.S[32] / 2; };
constexpr Box_Value Half_S33 = [](const Box_Sizes& s) { return s.S[33] / 2; };
constexpr Box_Value Half_W_E1 = [](const Box_Sizes& s) { return s.W / 2 + s.E1; };
constexpr Box_Value Half_W2_E1 = [](const Box_Sizes& s) { return s.W2 / 2 + s.E1; };
constexpr Box_Value Half_H_E3 = [](const Box_Sizes& s) { return s.H / 2 + s.E3; };
constexpr Box_Value Half_H2_E3 = [](const Box_Sizes& s) { return s.H2 / 2 + s.E3; };
// The front plate of a BL box sits past the side offset S8, the back plate at the far end of the body.
constexpr Box_Value BL_Front = [](const Box_Sizes& s) { return s.W2 / 2 + s.S[8]; };
constexpr Box_Value BL_Back = [](const Box_Sizes& s) { return s.W - s.W2 - s.S[8] + s.W2 / 2; };
constexpr Box_Value BL_Far = [](const Box_Sizes& s) { return s.S[12] - s.S[13] - s.S[9] + s.S[13] / 2; };

constexpr std::array<Box_Row, 31> Box_Rows = {{
    {MP::Straight, KT, Kinds(0, 1, 6), PA,
     {{{1, L::天板, "", Half_W_E1, nullptr, Turn_W_Below150},
       {2, L::地板, "", Half_W_E1, nullptr, Turn_W_Below150},
       {3, L::左板, "", Half_H_E3, nullptr, Turn_H_To150, true},
       {4, L::右板, "", Half_H_E3, nullptr, Turn_H_To150, true}}}},
    {MP::Straight, KT, Kinds(2), PA,
     {{{1, L::Label_Only, "", Half_W_E1}, {2, L::Label_Only, "", Half_W_E1}}}},
    {MP::Straight, KT, Kinds(3), PA,
     {{{1, L::Label_Only, "", [](const Box_Sizes& s) { return s.H + s.E1 + s.W / 2; }},
       {2, L::Label_Only, "", [](const Box_Sizes& s) { return s.W / 2 + s.E2; }, nullptr, Turn_W_To150}}}},
    {MP::Straight, KT, Kinds(4), PA,
     {{{1, L::Label_Only, "", [](const Box_Sizes& s) { return s.W / 2 + s.E1 + s.W + s.H; }}}}},
    {MP::Straight, KT, Kinds(5), PA,
     {{{1, L::天板, "", Half_W, nullptr, Turn_W_To150},
       {2, L::地板, "", Half_W, nullptr, Turn_W_To150},
       {3, L::ツマ, "", Half_H_E3, nullptr, Turn_H_To150, true}}}},
    {MP::Box6, KB, Kinds(1, 2), PA,
     {{{1, L::天板, "", Half_W}, {2, L::地板, "", Half_W}, {3, L::ツマ, "", Half_H}}}},
    {MP::Box6, KB, Kinds(3, 4), PA,
     {{{1, L::天板, "", Half_W}, {2, L::地板, "", Half_W}, {3, L::ツマ, "Ａ", Half_H}, {4, L::ツマ, "Ｂ", Half_H}}}},
    {MP::Box6, KB, Kinds(5), PA,
     {{{1, L::天板, "", Half_W},
       {2, L::地板, "", Half_W},
       {3, L::左板, "", Half_H},
       {4, L::右板, "", Half_H},
       {5, L::前板, "", Half_H},
       {6, L::後板, "", Half_H}}}},
    {MP::Box5, KB, Kinds(1, 2), PA, {{{1, L::天板, "", Half_W}, {2, L::ツマ, "", Half_H}}}},
    {MP::Box5, KB, Kinds(3, 4), PA,
     {{{1, L::天板, "", Half_W}, {2, L::ツマ, "Ａ", Half_H}, {3, L::ツマ, "Ｂ", Half_H}}}},
    {MP::Box5, KB, Kinds(5), PA,
     {{{1, L::天板, "", Half_W}, {2, L::左板, "", Half_S12}, {3, L::右板, "", Half_S12}}}},
    {MP::Box5, KB, Kinds(6), PA,
     {{{1, L::天板, "", Half_W},
       {2, L::左板, "", Half_H},
       {3, L::右板, "", Half_H},
       {4, L::前板, "", Half_H},
       {5, L::後板, "", Half_H}}}},
    {MP::Round_Plate, K, No_Kinds, PA, {{{1, L::Label_Only, "", Half_S16, Half_S16}}}},
    {MP::Closing_TFD, K, No_Kinds, PA,
     {{{1, L::Label_Only, "", Half_W,
        [](const Box_Sizes&) { return Heishiban_Set.共板立上シロ + Heishiban_Set.共板返しシロ; }}}}},
    {MP::Closing_FG, K, No_Kinds, PA,
     {{{1, L::Label_Only, "", Half_W, [](const Box_Sizes&) { return Heishiban_Set.フランジふかしシロ; }}}}},
    {MP::Chamber, K, No_Kinds, PA,
     {{{1, L::天板, "", Half_W}, {2, L::地板, "", Half_W}, {4, L::右板, "", Half_H}, {3, L::左板, "", Half_H}}}},
    {MP::BL5, KBL, Kinds(1, 2), PA,
     {{{1, L::天板, "", Half_W}, {2, L::ツマ, "１", Half_S12}, {3, L::ツマ, "２", Half_S12}}}},
    {MP::BL5, KBL, Kinds(3), PA,
     {{{1, L::天板, "", Half_S12}, {2, L::ツマ, "１", Half_W}, {3, L::ツマ, "２", Half_W}}}},
    {MP::BL5, KBL, Kinds(4, 5), PA,
     {{{1, L::天板, "", Half_S12},
       {2, L::前板, "", Half_W},
       {3, L::後板, "", Half_W},
       {4, L::右板, "", Half_S12},
       {5, L::左板, "", Half_S12}}}},
    {MP::BL6, KBL, Kinds(1), PA,
     {{{1, L::天板, "", BL_Far}, {2, L::前板, "", BL_Front}, {3, L::後板, "", BL_Back}}}},
    {MP::BL6, KBL, Kinds(2, 3), PA,
     {{{1, L::天板, "", Half_S12},
       {2, L::前板, "", BL_Front},
       {3, L::後板, "", BL_Back},
       {4, L::右板, "", BL_Far},
       {5, L::左板, "", [](const Box_Sizes& s) { return s.S[13] / 2 + s.S[9]; }}}}},
    {MP::BL6_Split, KBL, Kinds(1), Part_Pick::First,
     {{{2, L::天板, "", [](const Box_Sizes& s) { return (s.S[31] - s.S[9]) / 2 + s.S[9]; }},
       {1, L::前板, "", BL_Front}}}},
    {MP::BL6_Split, KBL, Kinds(1), Part_Pick::Last,
     {{{2, L::天板, "", [](const Box_Sizes& s) { return (s.S[32] - s.S[11]) / 2; }},
       {1, L::後板, "", [](const Box_Sizes& s) { return s.W2 / 2 + s.S[10]; }}}}},
    {MP::BL6_Split, KBL, Kinds(1), Part_Pick::Middle, {{{1, L::天板, "", Half_S33}}}},
    {MP::BL6_Split, KBL, Kinds(2, 3), Part_Pick::First,
     {{{3, L::天板, "", Half_S31},
       {1, L::前板, "", BL_Front},
       {2, L::右板, "", [](const Box_Sizes& s) { return (s.S[31] - s.S[8]) / 2 + s.S[8]; }},
       {4, L::左板, "", Half_S31}}}},
    {MP::BL6_Split, KBL, Kinds(2, 3), Part_Pick::Last,
     {{{3, L::天板, "", Half_S32},
       {1, L::後板, "", [](const Box_Sizes& s) { return s.W2 / 2 + s.S[10]; }},
       {2, L::右板, "", [](const Box_Sizes& s) { return (s.S[32] - s.S[8]) / 2; }},
       {4, L::左板, "", Half_S32}}}},
    {MP::BL6_Split, KBL, Kinds(2, 3), Part_Pick::Middle,
     {{{2, L::天板, "", Half_S33}, {1, L::右板, "", Half_S33}, {3, L::左板, "", Half_S33}}}},
    {MP::Cut_Plate, K, No_Kinds, PA, {{{1, L::Label_Only, "", Half_W}}}},
    {MP::Deformed_Box, KB, Kinds(1), PA,
     {{{1, L::天板, "", Half_S12}, {2, L::地板, "", Half_S12}, {3, L::ツマ, "", Half_H}}}},
    {MP::Deformed_Box, KB, Kinds(2), PA,
     {{{1, L::天板, "", Half_S12}, {2, L::地板, "", Half_S12}, {3, L::ツマ, "１", Half_H}, {4, L::ツマ, "２", Half_H}}}},
    {MP::Sloped_Short, K, No_Kinds, PA,
     {{{1, L::天板, "", Half_W_E1, nullptr, Slope_TopBottom},
       {2, L::地板, "", Half_W2_E1, nullptr, Slope_TopBottom},
       {3, L::左板, "", Half_H_E3, nullptr, Slope_Sides},
       {4, L::右板, "", Half_H2_E3, nullptr, Slope_Sides}}}},
}};

bool Row_Serves(const Box_Row& row, MP plates) {
  if (plates == MP::None || row.plates != plates) return false;
  int16_t kind = 0;
  switch (row.source) {
    case Kind_Source::Any: break;
    case Kind_Source::Teisyaku: kind = Teisyaku_Itadori; break;
    case Kind_Source::Box: kind = Box_ItaTori; break;
    case Kind_Source::BLBox: kind = BLBox_Itadori; break;
  }
  if (row.source != Kind_Source::Any) {
    bool listed = false;
    for (int16_t k : row.kinds) listed = listed || (k >= 0 && k == kind);
    if (!listed) return false;
  }
  const int16_t p = Part_Count[1], n = Part_Count[0];
  const bool first = p == 1, last = !first && p == n;
  switch (row.part) {
    case Part_Pick::Any: return true;
    case Part_Pick::First: return first;
    case Part_Pick::Last: return last;
    case Part_Pick::Middle: return !first && !last;
  }
  return false;
}

}  // namespace

Marking_Texts Tyokkan_Box_Texts() {
  const Box_Sizes s{Tenkai_Size,    Tenkai_Size[Sym::W1],        Tenkai_Size[Sym::H1],        Tenkai_Size[Sym::W2],
                    Tenkai_Size[Sym::H2], Setu_SiroRec[1].Start, Setu_SiroRec[2].Start, Setu_SiroRec[3].Start};
  Marking_Texts texts;
  // The plates' texts of the shape developed, from its descriptor row.
  const MP plates = Family_Rows_Of(Tenkai_Shape).marking.plates;
  for (const Box_Row& row : Box_Rows) {
    if (!Row_Serves(row, plates)) continue;
    std::string key = Tenkai_Shape;
    for (const Box_Entry& e : row.entries) {
      if (e.N == 0) break;
      if (e.size_hw) key = "マーキングH×W";
      const double y = e.y ? e.y(s) : 0.0;
      texts.push_back({e.N, key, Plate_Label(e.letter, e.suffix), e.x(s), y, e.angle ? e.angle(s) : 0.0});
    }
    break;
  }
  return texts;
}

void Marking_Texts_Store(const Marking_Texts& texts) {
  std::string text1, key;
  bool first = true;
  for (const Marking_Text& t : texts) {
    if (t.Text1_As_Is) {
      Marking_Add(t.N, t.Size_Key, t.Text2, t.X, t.Y, t.X, t.Y, t.Angle, t.Angle);
      first = true;  // the next keyed row works its size text out again
      continue;
    }
    if (first || t.Size_Key != key) {
      Marking_SizeText(text1, t.Size_Key);
      key = t.Size_Key;
      first = false;
    }
    Marking_Add(t.N, text1, t.Text2, t.X, t.Y, t.X, t.Y, t.Angle, t.Angle);
  }
}

void Marking_Texts_Install() {
  Making_TyokkanBox = [](int16_t) { Marking_Texts_Store(Tyokkan_Box_Texts()); };
}

}  // namespace mrx6
