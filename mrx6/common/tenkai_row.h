// A row of the development table: the shape names it develops, how (one part, or several with a part
// change between them), the procedures it calls by their registered names and the view scale of a part.
// The rows belong to the shape families' descriptors (shape_family.h); the development run reads the
// rows of the registered families. Data and names only, so that a descriptor holds its rows as constants.
#pragma once
#include <array>
#include <cstdint>

namespace mrx6 {

// How a row develops its parts.
enum class Tenkai_Entry : uint8_t {
  Plain,       // the procedure, the scale, the close
  Ears,        // ears 1 (Mimi_Set 1 and 2 = 1, the joint-cut frame hidden), then as Plain
  Straight,    // ears 1; the wrap-around procedure (proc2) when end 1 or end 2 is ｸﾞﾙ巻き
  Chamber,     // as Straight, then a closing plate per blanked end
  Text,        // the procedure with the row's fixed shape text
  Remap,       // remap, one part, Tenkai_Shape = the row's text when it has one
  HopperR,     // "ﾎｯﾊﾟｰ" (remapped) when both R sizes are 0, else the R hopper
  Hopper_Div,  // by Bunkatu_Su: 1 or 2 parts of the hopper
  Erubo,       // by Bunkatu_Su: the elbow, or n pieces as variable elbows
  Taper_Div,   // by Bunkatu_Su: the elbow, or its two pieces (proc2)
  Kahen_Div,   // by Bunkatu_Su: 1 or 2 parts of the variable elbow
  Sirent_Div,  // by Bunkatu_Su: the silencer elbow, or its two pieces (proc2)
  SKan_2,      // two variable-elbow parts, one to each side
  SKan_3,      // as SKan_2 with a hopper between
  Hari_Div,    // elbow, U-pipe, elbow
  BL6_Bunkatu, // the procedure develops, closes and advances its parts itself
  BL6_Bunri,   // two parts (proc, proc2)
  Branch,      // two- and three-way branches
  Maru_AB,     // pattern A (proc) or B (proc2) by the round T/Y joint pattern; other values nothing
};

// The view scale of a part: PS (Preview_Scale), PS2, PSM of two sums of Input_Size slots, PS with the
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
  Tenkai_Entry entry = Tenkai_Entry::Plain;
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
