// A shape row's sketch arguments as the row writes them (mrx6/common/sketch_arguments.h reads them), and
// the size names they use: a Sketch_Text is read when the program is built, so that a row naming a size
// the item does not have, or an item that does not read, stops the build.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mrx6 {

// The stored item's size slots by name, slot n the n-th: the 41 size symbols in their fixed order, then
// the slots stored past them.
inline constexpr std::array<std::string_view, 52> Sketch_Slot_Names = {
    "W1",     "H1",     "W2",     "H2",     "W3",     "H3",     "W4",     "H4",     "F1",     "F2",     "F3",
    "F4",     "L1",     "L2",     "L3",     "L4",     "R1",     "R2",     "R3",     "R4",     "R5",     "R6",
    "R7",     "R8",     "R9",     "R10",    "R11",    "R12",    "S1",     "S2",     "S3",     "C1",     "C2",
    "C3",     "C4",     "C5",     "C6",     "C7",     "Sita1",  "Sita2",  "UP",     "SitaR1", "SitaR2", "SitaR3",
    "SitaR4", "SitaR5", "SitaR6", "SitaR7", "SitaR8", "R1_Max", "R2_Max", "Sin_Fure",
};

// The slot of a size name, -1 for a name no slot has.
constexpr int Sketch_Slot_Of(std::string_view name) {
  for (std::size_t n = 0; n < Sketch_Slot_Names.size(); ++n)
    if (Sketch_Slot_Names[n] == name) return static_cast<int>(n);
  return -1;
}

// The values a check works out and hands its figure that the item keeps in no slot, in their fixed order
// (Handed::Error ... of mrx6/checks/shape_dispatch.h).
inline constexpr std::array<std::string_view, 31> Handed_Value_Names = {
    "Error", "Leg1_Straight", "Leg2_Straight", "Leg3_Straight", "Leg4_Straight", "Common_Run", "Run_A",
    "Run_B", "Split_Length", "Offset_Angle1", "Offset_Angle2", "Offset_Angle3", "Offset_Angle4", "C8",
    "R3_Max", "R4_Max", "Bend1_Rest", "Bend2_Rest", "Offset_Side", "Lfree_A", "Lfree_B", "Ca1", "Ca2",
    "Ca3", "Ca4", "Cb1", "Cb2", "Cb3", "Cb4", "Rise", "Body_Length"};

// The size a figure names for its parameter by the name a row's text gives it: the slot of a size name,
// or, past the slots, the handed value's place after them (Sketch_Slot_Names.size() + n for handed value
// n); -1 for a name that is neither.
constexpr int Sketch_Size_Of(std::string_view name) {
  if (const int slot = Sketch_Slot_Of(name); slot >= 0) return slot;
  for (std::size_t n = 0; n < Handed_Value_Names.size(); ++n)
    if (Handed_Value_Names[n] == name) return static_cast<int>(Sketch_Slot_Names.size() + n);
  return -1;
}

// The name of a size a family hands its figure by value (a slot's or a handed value's, Sketch_Size_Of),
// read when the program is built: a name the item does not have stops the build.
class Sketch_Name {
 public:
  // Not explicit: a size is written by its name, `{"W1", x}`.
  consteval Sketch_Name(const char* name) : size_(static_cast<int16_t>(Sketch_Size_Of(name))) {
    // Reached only when building: a name of no size is no constant, and the build stops here.
    if (size_ < 0) throw "a size is handed by a name the item does not have";
  }
  constexpr int16_t size() const { return size_; }

 private:
  int16_t size_;
};
// One size a family works out for its figure itself, under its name.
struct Sketch_Sized {
  Sketch_Name name;
  double value = 0;
};

// The most terms an item adds or takes off ("L1-S1-S2").
inline constexpr std::size_t Sketch_Max_Terms = 4;

// Whether one item of a row's text reads (the constant's value aside, which only the run reads). An item
// may name the size it stands for, before an `=` ("Sita1=0d", "Body_Length=W2+L1+L2").
constexpr bool Sketch_Item_Reads(std::string_view item) {
  if (const std::size_t eq = item.find('='); eq != std::string_view::npos) {
    if (Sketch_Size_Of(item.substr(0, eq)) < 0) return false;
    item.remove_prefix(eq + 1);
    if (item.find('=') != std::string_view::npos) return false;
  }
  if (item.empty()) return false;
  if (item == "0d" || item == "0i") return true;
  if (item.size() == 1 && item[0] >= 'A' && item[0] <= 'Z') return true;
  if (item.front() == '#') {
    std::string_view v = item.substr(1);
    if (!v.empty() && v.front() == '-') v.remove_prefix(1);
    bool digits = false, point = false;
    for (const char c : v) {
      if (c >= '0' && c <= '9') digits = true;
      else if (c == '.' && !point) point = true;
      else return false;
    }
    return digits;
  }
  std::size_t terms = 0, at = 0;
  while (true) {
    const std::size_t op = item.find_first_of("+-", at);
    if (++terms > Sketch_Max_Terms) return false;
    if (Sketch_Slot_Of(item.substr(at, op == std::string_view::npos ? op : op - at)) < 0) return false;
    if (op == std::string_view::npos) return true;
    at = op + 1;
  }
}

constexpr bool Sketch_Text_Reads(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find(' ', at) < text.size() ? text.find(' ', at) : text.size();
    if (end > at && !Sketch_Item_Reads(text.substr(at, end - at))) return false;
    at = end + 1;
  }
  return true;
}

// A row's argument text, read when the program is built; none (the default) is no text at all.
class Sketch_Text {
 public:
  constexpr Sketch_Text() = default;
  // Not explicit: a row writes its text as it stands, `.arguments = "W1 R1 #40"`.
  consteval Sketch_Text(const char* text) : text_(text) {
    // Reached only when building: a text that does not read is no constant, and the build stops here.
    if (!Sketch_Text_Reads(text)) throw "a row's sketch arguments do not read";
  }
  constexpr bool given() const { return text_ != nullptr; }
  // The text; empty for none.
  constexpr std::string_view text() const { return text_ != nullptr ? std::string_view(text_) : std::string_view(); }

 private:
  const char* text_ = nullptr;
};

}  // namespace mrx6
