#include "mrx6/development/marking/size.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

#include "mrx6/common/development_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/common/item.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

std::string Free_Text;

namespace {

// Which two centimetre slots an order word shows, first row first.
struct Size_Text_Row {
  int First, Second;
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

std::string Size_Text_Of(const std::string& kind, const Size_View& cm) {
  std::optional<Size_Text_Row> slots;
  for (const Size_Key_Row& row : Size_Key_Rows)
    if (row.Key == kind) slots = row.Slots;
  if (slots) return Size_Pair_Text(cm[slots->First], cm[slots->Second]);
  if (const Size_Text_Fn own = Family_Rows_Of(kind).marking.size_text) return own(cm);
  return "";
}

// The texts of the two sizes shown last: the parts of an item and their plates show the same two sizes,
// W×H or H×W, part after part, and formatting a number costs more than the rest of the line. A text
// stands for a value of the same bits, which CStr always turns into that text.
struct Size_Number_Texts {
  std::array<uint64_t, 2> bits{};
  std::array<std::string, 2> texts;
  std::size_t held = 0, next = 0;
};
Size_Number_Texts Size_Numbers_Shown;

const std::string& Size_Number_Text(double v) {
  Size_Number_Texts& shown = Size_Numbers_Shown;
  const auto bits = std::bit_cast<uint64_t>(v);
  for (std::size_t k = 0; k < shown.held; ++k)
    if (shown.bits[k] == bits) return shown.texts[k];
  const std::size_t k = shown.next;
  shown.texts[k] = vb::CStr(v);
  shown.bits[k] = bits;
  shown.held = std::max(shown.held, k + 1);
  shown.next = (k + 1) % shown.bits.size();
  return shown.texts[k];
}

}  // namespace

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
  const std::string& joint = Development_Joint(end);
  return !joint.empty() && joint == Stored_Close;
}

std::string Size_Pair_Text(double a, double b) {
  // Each number's text is copied before the next is looked up, which may take its place.
  std::string text = Size_Number_Text(a);
  text += "ｘ";
  text += Size_Number_Text(b);
  return text;
}

std::string Diameter_Text(double d) { return vb::CStr(d) + "φ"; }

std::string W_H_Size_Text(const Size_View& cm) { return Size_Pair_Text(cm.W1, cm.H1); }

std::string W_L_Size_Text(const Size_View& cm) { return Size_Pair_Text(cm.W1, cm.L1); }

void Marking_SizeText(std::string& Text, const std::string& Kind, const Size_View& cm) {
  const Marking_Values& s = Marking_Settings;
  Text = "";
  std::string separator;
  if (s.文字列2_サイズ >= 1) {
    Text = Size_Text_Of(Kind, cm);
    separator = " ";
  }
  if (s.文字列2_自由文字 > 0 && !Free_Text.empty()) Text = Text + separator + Free_Text;
}

void Marking_SmallSize_Adjust_Item() {
  if (const Small_Piece_Fn own = Family_Rows_Of(Development_Item().shape).marking.small_piece) own(Development_Item().sizes[Sym::L1]);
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

void Reset_Tenkai_Marking_Size_State() {
  Free_Text.clear();
  Size_Numbers_Shown = {};
}

}  // namespace mrx6
