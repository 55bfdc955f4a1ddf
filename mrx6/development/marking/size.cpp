#include "mrx6/development/marking/size.h"

#include <array>
#include <string_view>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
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
  std::string_view Kind;
  int First, Second;  // Second < 0: a diameter
};

constexpr std::array<Size_Text_Row, 25> Size_Text_Rows = {{
    {"定尺", 0, 1},
    {"短管", 0, 1},
    {"閉止板共板", 0, 1},
    {"閉止板FG", 0, 1},
    {"ﾁｬﾝﾊﾞｰ", 0, 1},
    {"BL5面ﾎﾞｯｸｽ", 0, 1},
    {"BL6面ﾎﾞｯｸｽ", 0, 1},
    {"切板_角", 0, 1},
    {"変形ﾎﾞｯｸｽ_U", 0, 1},
    {"変形ﾎﾞｯｸｽ_T", 0, 1},
    {"変形ﾎﾞｯｸｽ_L", 0, 1},
    {"勾配_短管", 0, 1},
    {"マーキングW×H", 0, 1},
    {"切板_角角", 0, 1},
    {"切板_角直", 0, 1},
    {"切板_角R", 0, 1},
    {"BL6面ﾎﾞｯｸｽ分割", 0, 1},
    {"角丸", 0, 1},
    {"マーキングW2×H2", 2, 3},
    {"マーキングH×W", 1, 0},
    {"マーキングH2×W2", 3, 2},
    {"6面ﾎﾞｯｸｽ", 0, 12},
    {"5面ﾎﾞｯｸｽ", 0, 12},
    {"陣笠_角", 0, 12},
    {"切板_丸", 16, -1},
}};

std::string Size_Text_Slot(int slot) { return vb::CStr(Tenkai_Size_CM[static_cast<std::size_t>(slot)]); }

std::string Size_Text_Of(const std::string& kind) {
  for (const Size_Text_Row& row : Size_Text_Rows) {
    if (row.Kind != kind) continue;
    if (row.Second < 0) return Size_Text_Slot(row.First) + "φ";
    return Size_Text_Slot(row.First) + "ｘ" + Size_Text_Slot(row.Second);
  }
  return "";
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
  if ((Shape_Name == "ﾊｺﾞｲﾀ" || Shape_Name == "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ") && length < 100) {
    Small_Size_Hide_Line1(-20.0);
  } else if ((Shape_Name == "定尺" || Shape_Name == "短管") &&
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
