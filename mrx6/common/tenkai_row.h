// A row of the development table: the shape names it develops, how (its entry: one part, or several
// with a part change between them), the procedures it calls by their registered names and the view scale
// of a part. The rows belong to the shape families' descriptors (shape_family.h); the development run
// reads the rows of the registered families. Data, names and the entry's address only, so that a
// descriptor holds its rows as constants.
#pragma once
#include <array>
#include <cstdint>

namespace mrx6 {

struct Tenkai_Row;
struct Tenkai_Run;
// How a row develops its parts: a function of the development that calls the row's procedures, opens,
// closes and scales the parts, for the run of one item it is handed (the block of the part being
// developed and the arguments of the calls over it, mrx6/development/core/run.h). Most rows name one of
// the entries every family may use (tenkai_entry::Plain ...); a row developed in a way of its own names
// its family's function. A row without one develops as tenkai_entry::Plain.
using Tenkai_Entry = void (*)(Tenkai_Run& run, const Tenkai_Row& row);

// The view scale of a part: PS (Preview_Scale), PS2, PSM of two sums of item-size slots, PS with the
// larger of two slots, a fixed scale, or none (the scale stays).
enum class Scale_Kind : uint8_t { PS, PS2, PSM, PS_Max, Fixed, None };
struct Scale_Rule {
  Scale_Kind kind = Scale_Kind::None;
  std::array<int8_t, 4> a{-1, -1, -1, -1};  // slots summed; -1 ends the list; none = 0
  std::array<int8_t, 4> b{-1, -1, -1, -1};
  double fixed = 0;
};

struct Tenkai_Row {
  std::array<const char*, 5> names{};
  Tenkai_Entry entry = nullptr;
  const char* proc = nullptr;
  const char* proc2 = nullptr;
  const char* text = nullptr;
  Scale_Rule scale{};
};

// The scale rules as the rows write them: Sl lists the slots summed.
namespace tenkai_scale {
constexpr std::array<int8_t, 4> Sl(int a = -1, int b = -1, int c = -1, int d = -1) {
  return {static_cast<int8_t>(a), static_cast<int8_t>(b), static_cast<int8_t>(c), static_cast<int8_t>(d)};
}
constexpr Scale_Rule PS(std::array<int8_t, 4> a, std::array<int8_t, 4> b) { return {Scale_Kind::PS, a, b, 0}; }
constexpr Scale_Rule PS2(std::array<int8_t, 4> a, std::array<int8_t, 4> b) { return {Scale_Kind::PS2, a, b, 0}; }
constexpr Scale_Rule PSM(std::array<int8_t, 4> a, std::array<int8_t, 4> b) { return {Scale_Kind::PSM, a, b, 0}; }
constexpr Scale_Rule Fixed(double v) { return {Scale_Kind::Fixed, Sl(), Sl(), v}; }
constexpr Scale_Rule None() { return {}; }
// The sums the rows use most: slot 0 alone, slot 2 alone, slots 0 and 12, none.
inline constexpr std::array<int8_t, 4> s0 = Sl(0), s2 = Sl(2), s0_12 = Sl(0, 12), Z = Sl();
}  // namespace tenkai_scale

}  // namespace mrx6
