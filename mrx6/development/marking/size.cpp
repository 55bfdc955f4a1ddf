#include "mrx6/development/marking/size.h"

#include <array>
#include <optional>
#include <string_view>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

std::string Free_Text;

namespace {

// Which two centimetre slots a kind shows, first row first; a diameter kind shows one slot and "φ".
struct Size_Text_Row {
  int First, Second;  // Second < 0: a diameter
};

// The size keys the marking builders name for a plate's line 1.
struct Size_Key_Row {
  std::string_view Key;
  Size_Text_Row Slots;
};
constexpr std::array<Size_Key_Row, 4> Size_Key_Rows = {{
    {"マーキングW×H", {0, 1}},
    {"マーキングW2×H2", {2, 3}},
    {"マーキングH×W", {1, 0}},
    {"マーキングH2×W2", {3, 2}},
}};

// A shape's own line 1, from its descriptor row.
std::optional<Size_Text_Row> Shape_Size_Text(const std::string& shape) {
  switch (Family_Rows_Of(shape).marking.size_text) {
    case Marking_Rows::Size_Text::W_H: return Size_Text_Row{0, 1};
    case Marking_Rows::Size_Text::W_L: return Size_Text_Row{0, 12};
    case Marking_Rows::Size_Text::Diameter: return Size_Text_Row{16, -1};
    case Marking_Rows::Size_Text::None: break;
  }
  return std::nullopt;
}

std::string Size_Text_Slot(int slot) { return vb::CStr(Tenkai_Size_CM[static_cast<std::size_t>(slot)]); }

std::string Size_Text_Of(const std::string& kind) {
  std::optional<Size_Text_Row> slots;
  for (const Size_Key_Row& row : Size_Key_Rows)
    if (row.Key == kind) slots = row.Slots;
  if (!slots) slots = Shape_Size_Text(kind);
  if (!slots) return "";
  if (slots->Second < 0) return Size_Text_Slot(slots->First) + "φ";
  return Size_Text_Slot(slots->First) + "ｘ" + Size_Text_Slot(slots->Second);
}

// Line 1 hidden, line 2 moved to height y, on plates 1 and 2 of the item's first part.
void Small_Size_Hide_Line1(double y) {
  Tenkai_Marking_Rec& r = Item_Marking[1];
  for (auto* entries : {&r.Print, &r.Marking}) {
    for (std::size_t n : {1u, 2u}) {
      (*entries)[n].Y2 = y;
      (*entries)[n].Len1 = 0;
    }
  }
}

bool Small_Size_Wrapped_End(int end) {
  const std::string& joint = Tenkai_Setu_Names[static_cast<std::size_t>(end)];
  return !joint.empty() && joint == Word_Close;
}

}  // namespace

void Marking_SizeText(std::string& Text, const std::string& Kind) {
  const Marking_Values& s = Marking_Settings;
  Text = "";
  std::string separator;
  if (s.文字列2_サイズ >= 1) {
    Text = Size_Text_Of(Kind);
    separator = " ";
  }
  if (s.文字列2_自由文字 > 0 && !Free_Text.empty()) Text = Text + separator + Free_Text;
}

void Marking_SmallSize_Adjust_Item() {
  const double length = Input_Size[Sym::L1];
  const Marking_Rows::Small_Piece rule = Family_Rows_Of(Shape_Name).marking.small_piece;
  if (rule == Marking_Rows::Small_Piece::Paddle && length < 100) {
    Small_Size_Hide_Line1(-20.0);
  } else if (rule == Marking_Rows::Small_Piece::Straight &&
             (Small_Size_Wrapped_End(1) || Small_Size_Wrapped_End(2)) && length < 70) {
    Small_Size_Hide_Line1(0.0);
  }
}

void Marking_Moji2_Adjust_Item() {
  const Marking_Values& s = Marking_Settings;
  if (s.文字列2_サイズ != 2 && s.文字列2_自由文字 != 2) return;
  for (int p = 1; p <= Part_Count[0] && p < Tenkai_Part_Slots; ++p) {
    std::array<Tenkai_Marking_Entry, 9>& e = Item_Marking[static_cast<std::size_t>(p)].Marking;
    // Only a part whose bottom plate shows line 1 gives it up elsewhere.
    if (e[2].Len1 <= 0) continue;
    for (std::size_t n : {1u, 3u, 4u, 5u, 6u, 7u, 8u}) {
      if (e[n].Len1 == 0) break;
      e[n].Text1 = vb::Space(40);
      e[n].Len1 = 0;
    }
  }
}

void Reset_Tenkai_Marking_Size_State() { Free_Text.clear(); }

}  // namespace mrx6
