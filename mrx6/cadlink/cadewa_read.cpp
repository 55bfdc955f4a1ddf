/*
 * Turns the bytes of a CADEWA link file into member records and error texts. CADEWA_Read cuts the
 * text into lines, reads header, value and opening fields by byte column, and hands each member to
 * CADEWA_SetSizes. That looks the CADEWA code up in one conversion table, copies the numbered
 * values into the dimensions the row names, and then runs offset, rise, derived size, end order
 * and opening steps in a fixed order. The steps choose their cases by the converted member code,
 * so it must be set first. CADEWA_Check judges the finished sizes, and a refused member stays in
 * the result with code 0.
 */
#include "mrx6/cadlink/cadewa_read.h"
#include "mrx6/cadlink/link_lines.h"

#include <cmath>
#include <initializer_list>
#include <optional>

#include "platform/text/cp932.h"
#include "platform/text/error.h"
#include "platform/text/outside_text.h"
#include "platform/text/utf8.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using Dim = double CADLink_Size_Rec::*;
using S = CADLink_Size_Rec;

// One dimension fed by one value of the value line.
struct Slot {
  Dim dim;
  int8_t value;
};
// Holds a pointer and a count so that dimension lists of different lengths fit the same table row.
// It owns nothing; the arrays it points to are namespace constants.
struct Slots {
  const Slot* slots;
  int count;
};
template <size_t N>
constexpr Slots Of(const Slot (&s)[N]) {
  return {s, static_cast<int>(N)};
}

// Values 7 and 8 have no slot. NA and Nb are filled here, but Size_Derive clears them again for
// the member codes that use this list.
constexpr Slot Elbow[] = {{&S::WA, 1}, {&S::HA, 2}, {&S::WB, 3}, {&S::HB, 4}, {&S::Ly, 5},
                          {&S::Lx, 6}, {&S::ra, 9}, {&S::Ri, 10}, {&S::NA, 11}, {&S::Nb, 12}};
constexpr Slot Var_Elbow[] = {{&S::WA, 1}, {&S::HA, 2}, {&S::WB, 3}, {&S::HB, 4},
                              {&S::L2, 5}, {&S::L1, 6}, {&S::ra, 9}, {&S::Ri, 10}};
// HB takes value 2, the same as HA, so Agari_Set finds the two heights equal. Value 27 is not a
// field of the value line: CADEWA_SetSizes puts 1 there for code 20101.
constexpr Slot Angle_Elbow_No[] = {{&S::WA, 1}, {&S::HA, 2}, {&S::WB, 3}, {&S::HB, 2},
                                   {&S::Lx, 5}, {&S::Ly, 6}, {&S::Ri, 10}, {&S::no, 27}};
constexpr Slot Silencer_Elbow[] = {{&S::WA, 1}, {&S::HA, 2}, {&S::WB, 3}, {&S::HB, 2},
                                   {&S::Lx, 5}, {&S::Ly, 6}, {&S::Ri, 10}};
// Value 6 feeds both Lx and Ly.
constexpr Slot S_Pipe[] = {{&S::WA, 1}, {&S::HA, 2}, {&S::WB, 3}, {&S::HB, 4}, {&S::La, 5},
                           {&S::Lx, 6}, {&S::Ly, 6}, {&S::NA, 7}, {&S::Nb, 8}};
constexpr Slot Harimaki[] = {{&S::WA, 1}, {&S::HA, 2}, {&S::WB, 3}, {&S::HB, 4},  {&S::WC, 5},
                             {&S::HC, 6}, {&S::La, 7}, {&S::Lb, 8}, {&S::Lc, 9},  {&S::Lx, 10},
                             {&S::Ly, 11}, {&S::NA, 12}, {&S::Nb, 13}};
constexpr Slot Hopper[] = {{&S::WA, 1}, {&S::HA, 2}, {&S::WB, 3}, {&S::HB, 4},
                           {&S::La, 5}, {&S::Lx, 6}, {&S::NA, 7}, {&S::Nb, 8}};
// There is no HB slot, so HB stays 0. Value 5 goes to Nb, which Size_Derive adds to La.
constexpr Slot Kakumaru[] = {{&S::WA, 1}, {&S::HA, 2}, {&S::Db, 3}, {&S::La, 4},
                             {&S::Nb, 5}, {&S::Lx, 6}, {&S::NA, 7}};
// Values 3 and 4 are end C and values 5 and 6 end B, the reverse of most lists here. Swapping them
// would change what CADEWA_Check compares with SB.
constexpr Slot Fork_RS[] = {{&S::WA, 1}, {&S::HA, 2}, {&S::WC, 3},  {&S::HC, 4},  {&S::WB, 5},
                            {&S::HB, 6}, {&S::La, 7}, {&S::y1, 8},  {&S::x1, 9},  {&S::SB, 10},
                            {&S::L2, 12}, {&S::ra, 17}, {&S::Ri, 18}};
constexpr Slot Fork_RS_Angle[] = {{&S::WA, 1}, {&S::HA, 2}, {&S::WC, 3},  {&S::HC, 4},  {&S::WB, 5},
                                  {&S::HB, 6}, {&S::La, 7}, {&S::Lb, 8},  {&S::Lc, 9},  {&S::SB, 10},
                                  {&S::L2, 12}, {&S::ra, 17}, {&S::Ri, 18}};
// The Fork_RS list with Lx from value 11 added.
constexpr Slot Fork_RS_Lx[] = {{&S::WA, 1}, {&S::HA, 2}, {&S::WC, 3},  {&S::HC, 4},  {&S::WB, 5},
                               {&S::HB, 6}, {&S::La, 7}, {&S::y1, 8},  {&S::x1, 9},  {&S::SB, 10},
                               {&S::L2, 12}, {&S::ra, 17}, {&S::Ri, 18}, {&S::Lx, 11}};
// Value 10 feeds both Ri and NA: Size_Derive adds NA to La, while Ri keeps the value itself.
constexpr Slot Tee[] = {{&S::WA, 1}, {&S::HA, 2}, {&S::WB, 3}, {&S::HB, 4},  {&S::WC, 5},  {&S::HC, 6},
                        {&S::Lc, 7}, {&S::Lx, 8}, {&S::La, 9}, {&S::Ri, 10}, {&S::NA, 10}, {&S::Ro, 11}};
constexpr Slot Fork_RR[] = {{&S::WA, 1}, {&S::HA, 2}, {&S::WB, 3},  {&S::HB, 4},  {&S::WC, 5},
                            {&S::HC, 6}, {&S::y1, 7}, {&S::x1, 8},  {&S::y2, 9},  {&S::x2, 10},
                            {&S::SB, 11}, {&S::Ro, 18}, {&S::Ri, 20}};
constexpr Slot Fork_KR[] = {{&S::WA, 1},  {&S::HA, 2},   {&S::WB, 3},  {&S::HB, 4},  {&S::WC, 5},
                            {&S::HC, 6},  {&S::L2, 7},   {&S::L1, 8},  {&S::L4, 9},  {&S::L3, 10},
                            {&S::SB, 11}, {&S::RA2, 17}, {&S::Ro, 18}, {&S::ra1, 19}, {&S::Ri, 20}};
// The rows that use this list have member code 0, yet their sizes are still filled because
// CADEWA_Check works on them.
constexpr Slot Hopper_Fork[] = {{&S::WA, 1},  {&S::HA, 2},  {&S::WB, 3},   {&S::HB, 4},  {&S::WC, 5},
                                {&S::HC, 6},  {&S::WD, 7},  {&S::HD, 8},   {&S::La, 9},  {&S::L2, 10},
                                {&S::L1, 11}, {&S::L4, 12}, {&S::L3, 13},  {&S::SD, 14}, {&S::SB, 15},
                                {&S::Lx, 16}, {&S::RA2, 17}, {&S::Ro, 18}, {&S::ra1, 19}, {&S::Ri, 20},
                                {&S::NA, 21}};
// End D comes before B and C in the values. End_Rotate likewise moves the first of the three other
// end codes to the last place for these members.
constexpr Slot Cross[] = {{&S::WA, 1},  {&S::HA, 2},  {&S::WD, 3},  {&S::HD, 4},  {&S::WB, 5},  {&S::HB, 6},
                          {&S::WC, 7},  {&S::HC, 8},  {&S::Ld, 9},  {&S::Lx, 10}, {&S::La, 11}, {&S::Ri, 12},
                          {&S::Ly, 13}, {&S::Lc, 14}, {&S::Ro, 15}, {&S::NA, 16}, {&S::Nb, 17}};
constexpr Slot Hago[] = {{&S::WA, 1}, {&S::HA, 2}, {&S::WB, 3}, {&S::HB, 4}, {&S::Nb, 5}, {&S::NA, 6}, {&S::Lx, 7}};
constexpr Slot Short[] = {{&S::WA, 1}, {&S::HA, 2}, {&S::WB, 3}, {&S::HB, 4}, {&S::La, 5}};
constexpr Slot Plate[] = {{&S::WA, 1}, {&S::HA, 2}};
// Value 9 has no slot. Size_Derive later reads it into Ly, and sets L3 and L4 from values 12 and
// 14, so L3 does not keep the value given here.
constexpr Slot Fork_SS[] = {{&S::WA, 1}, {&S::HA, 2},  {&S::WB, 3},  {&S::HB, 4},  {&S::WC, 5},
                            {&S::HC, 6}, {&S::Lx, 7},  {&S::La, 8},  {&S::Lb, 10}, {&S::SB, 11},
                            {&S::L1, 12}, {&S::L2, 13}, {&S::L3, 14}};
// For a code that converts to a member code but takes no dimensions: its sizes stay 0.
constexpr Slots None{nullptr, 0};

// The conversion table: CADEWA code, the member code it becomes, the values that feed its dimensions.
struct Conversion {
  // A row with member 0 is still a known code. Its slots fill the sizes, but CADEWA_CodeConv
  // returns the same 0 as for an unknown code.
  int32_t cadewa;
  int32_t member;
  Slots slots;
};
// Several CADEWA codes may share one member code, for example 50101 and 70101 both become 30002,
// so the later steps treat them alike. Find returns the first match, so a second row for the same
// code would never be reached.
constexpr Conversion Conversions[] = {
    {10101, 10012, Of(Elbow)},          {10201, 10004, Of(Elbow)},         {10301, 10006, Of(Elbow)},
    {10401, 10005, Of(Elbow)},          {10501, 10010, Of(Elbow)},         {10102, 10099, Of(Var_Elbow)},
    {10502, 10103, Of(Var_Elbow)},      {10202, 10102, None},              {10302, 10101, None},
    {10402, 10100, None},               {20101, 0, Of(Angle_Elbow_No)},    {20201, 10007, Of(Silencer_Elbow)},
    {30101, 20001, Of(S_Pipe)},         {30201, 20011, Of(S_Pipe)},        {40101, 40101, Of(Harimaki)},
    {40201, 20003, Of(Harimaki)},       {50101, 30002, Of(Hopper)},        {50102, 30002, Of(Hopper)},
    {50103, 30002, Of(Hopper)},         {50201, 30002, Of(Hopper)},        {50202, 30002, Of(Hopper)},
    {50203, 30002, Of(Hopper)},         {70101, 30002, Of(Hopper)},        {70102, 0, Of(Hopper)},
    {70103, 0, Of(Hopper)},             {70104, 0, Of(Hopper)},            {70105, 0, Of(Hopper)},
    {60101, 60111, Of(Kakumaru)},       {60102, 60111, Of(Kakumaru)},      {60103, 60111, Of(Kakumaru)},
    {60201, 60111, Of(Kakumaru)},       {60202, 60111, Of(Kakumaru)},      {60203, 60111, Of(Kakumaru)},
    {80101, 60111, Of(Kakumaru)},       {80102, 60111, Of(Kakumaru)},      {80103, 60111, Of(Kakumaru)},
    {90101, 50100, Of(Fork_RS)},        {90111, 50111, Of(Fork_RS_Angle)}, {90202, 0, Of(Fork_RS_Lx)},
    {91001, 50301, Of(Tee)},            {91002, 50302, Of(Tee)},           {91003, 50303, Of(Tee)},
    {100201, 0, Of(Tee)},               {100101, 50401, Of(Fork_RR)},      {100102, 50402, Of(Fork_KR)},
    {100103, 50402, Of(Fork_KR)},       {110101, 0, Of(Hopper_Fork)},      {110102, 0, Of(Hopper_Fork)},
    {110103, 0, Of(Hopper_Fork)},       {110201, 0, Of(Hopper_Fork)},      {110202, 0, Of(Hopper_Fork)},
    {110203, 0, Of(Hopper_Fork)},       {110204, 0, Of(Hopper_Fork)},      {111001, 111001, Of(Cross)},
    {111002, 111002, Of(Cross)},        {111003, 111003, Of(Cross)},       {120101, 70001, Of(Hago)},
    {120102, 70001, Of(Hago)},          {120103, 70001, Of(Hago)},         {140101, 30001, Of(Short)},
    {160101, 70003, Of(Short)},         {160102, 70002, Of(Short)},        {180101, 71001, Of(Plate)},
    {270201, 271201, Of(Fork_SS)},
};

// The pointer leads into the constant table and stays valid; nullptr means the code has no row.
const Conversion* Find(int32_t cadewa) {
  for (const Conversion& c : Conversions)
    if (c.cadewa == cadewa) return &c;
  return nullptr;
}

bool Is(int32_t code, std::initializer_list<int32_t> codes) {
  for (int32_t c : codes)
    if (c == code) return true;
  return false;
}

// Nearest whole number, halves to the even one.
double Round(double v) { return std::nearbyint(v); }

// A coded field as a whole number; a value outside the codes (a corrupt file) reads as no code.
int32_t Code_Of(double v) {
  // A cast of a double beyond int32_t is undefined, so the range is cut at 2e9, below the largest
  // int32_t of 2147483647. The answer -1 has no conversion row and falls to the default of each
  // header code table.
  if (!std::isfinite(v) || v < -2e9 || v > 2e9) return -1;
  return static_cast<int32_t>(Round(v));
}

// The number at the start of a field, as the file's numeric fields are read; std::nullopt for a number
// the reader cannot hold (an overflowing exponent).
std::optional<double> Number(std::string_view line, int32_t first, int32_t length) {
  const std::string text = MidByte(line, first, length);
  try {
    const double v = vb::Val(text);
    // An infinite result and a thrown error end in the same std::nullopt, so the caller has one
    // case to handle. Text that is no number is not such a case: ABCDEF reads as 0.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
  } catch (const helmcam::Error&) {
    return std::nullopt;
  }
}

// Clears the offsets and the rises, so it has to run before Agari_Set. Just element 1 is then set,
// from the kind and from Lx as the value line gave it. Kind 1 with Lx 60 gives flag 2 and size 60;
// kind 4 gives the same flag with size 0.
void Fure_Set(CADEWA_Member& m, int32_t kind) {
  m.fure_fg = m.fure_size = m.agari_fg = m.agari_size = {};
  const bool hopper = m.data.Buzai_Code == 30002;
  switch (kind) {
    case 1: m.fure_fg[1] = 2; m.fure_size[1] = m.size.Lx; break;
    case 2: m.fure_fg[1] = 1; m.fure_size[1] = m.size.Lx; break;
    // Kind 3 on a hopper (member code 30002) is flag 4 with the size Lx; on another member it is
    // flag 3 without a size.
    case 3: m.fure_fg[1] = hopper ? 4 : 3; m.fure_size[1] = hopper ? m.size.Lx : 0; break;
    case 4: m.fure_fg[1] = 2; break;
    case 5: m.fure_fg[1] = 1; break;
    // Kind 0, the -1 of an unreadable field and other numbers leave flags and sizes at 0.
    default: break;
  }
}

// Elements 1 to 3 stand for ends B, C and D until the regrouping at the end. The rises come from
// values 24 to 26.
void Agari_Set(CADEWA_Member& m, const std::array<double, 41>& values) {
  // The leading 0 is a filler that lets heights[i] share its index with the flags.
  const double heights[] = {0, m.size.HB, m.size.HC, m.size.HD};
  for (int i = 1; i <= 3; ++i) {
    const double t = values[23 + i];
    if (t != 0) {
      m.agari_fg[i] = 2;
      m.agari_size[i] = t;
    } else {
      // Without a given rise, an end exactly as high as end A gets 3 and another height gets 2.
      // With HA 300 and HB 300 that is 3; an end the member does not have stands at height 0 and
      // so gets 2.
      m.agari_fg[i] = m.size.HA == heights[i] ? 3 : 2;
      m.agari_size[i] = 0;
    }
  }
  const int32_t code = static_cast<int32_t>(m.data.Buzai_Code);
  if (code == 50401 || code == 50402) {
    // Element 2 is also copied to element 3, so both carry the rise of end C.
    m.agari_fg[3] = m.agari_fg[2];
    m.agari_size[3] = m.agari_size[2];
  } else if (code == 50100) {
    // Element 1 is saved into element 3 before element 2 overwrites it; in the other order the
    // rise of end B would be lost. Element 2 keeps its own value.
    m.agari_fg[3] = m.agari_fg[1];
    m.agari_size[3] = m.agari_size[1];
    m.agari_fg[1] = m.agari_fg[2];
    m.agari_size[1] = m.agari_size[2];
  }
}

// Works in place on the sizes the slots filled, so a second run would add the straight ends again.
// A member with code 0 matches no branch and keeps its sizes as read.
void Size_Derive(CADEWA_Member& m, const std::array<double, 41>& values) {
  S& s = m.size;
  const int32_t code = static_cast<int32_t>(m.data.Buzai_Code);
  if (code == 60111) {
    s.La = s.La + s.Nb;
  } else if (Is(code, {50100, 50111})) {
    s.La = s.La + s.L2;
  } else if (Is(code, {50301, 50302, 50303})) {
    // La must be finished first because Lb is measured from it. With La 200, NA 30, Lc 900 and WC
    // 200, La becomes 230 and Lb 470.
    s.La = s.La + s.NA;
    s.Lb = s.Lc - s.La - s.WC;
    s.Ly = s.WA + s.Lx - s.WB;
  } else if (Is(code, {111001, 111002, 111003})) {
    // La and Lc take their straight ends first; Lb is then what Ld leaves after WB and the
    // lengthened La.
    s.La = s.La + s.Ri;
    s.Lc = s.Lc + s.Ro;
    s.Lb = s.Ld - s.WB - s.La;
    s.Lx = s.Lx + s.NA;
    s.Ly = s.Ly + s.Nb;
  } else if (Is(code, {10012, 10004, 10005, 10006})) {
    s.NA = 0;
    s.Nb = 0;
  } else if (code == 10010) {
    // Ri is copied to Ro before it is cleared: Ri 100 ends as Ro 100 and Ri 0.
    s.Ro = s.Ri;
    s.Ri = 0;
    s.NA = 0;
    s.Nb = 0;
  } else if (Is(code, {30002, 20001})) {
    // One positive end is enough for both to be added: La 500 with ends 25 and 30 becomes 555,
    // while two zero ends leave it alone.
    if (s.NA > 0 || s.Nb > 0) s.La = s.La + s.NA + s.Nb;
  } else if (code == 271201) {
    // These come straight from the value line, with 12 and 14 replacing whatever the slots put
    // into L3 and L4.
    s.Ly = values[9];
    s.L3 = values[12];
    s.L4 = values[14];
  }
}

// Turns the three other ends of a cross by one place: 2, 3, 4 becomes 3, 4, 2. The codes must
// already be in Shape_FgB, and each further run would turn them again.
void End_Rotate(CADEWA_Member& m) {
  const int32_t code = static_cast<int32_t>(m.data.Buzai_Code);
  if (!Is(code, {111001, 111002, 111003})) return;
  auto& b = m.data.Shape_FgB;
  const int16_t first = b[1];
  b[1] = b[2];
  b[2] = b[3];
  b[3] = first;
}

// Renumbers the faces and moves the positions of openings to suit the member code. It measures
// from La, WA, HA and WB, so it runs after Size_Derive.
void Opening_Conv(CADEWA_Member& m) {
  const int32_t code = static_cast<int32_t>(m.data.Buzai_Code);
  const S& s = m.size;
  for (int n = 1; n <= 14; ++n) {
    LinkOpening& o = m.openings[n];
    // The first opening without a Size1 ends the list. Those after it keep the face and position
    // of the file and an empty Kind.
    if (o.Size1 == 0) break;
    // A missing second size gives kind 1, a positive one kind 2 and a negative one no kind.
    o.Kind = o.Size2 == 0 ? "1" : o.Size2 > 0 ? "2" : "";
    if (code == 30001 || code == 70003) {
      switch (o.Face) {
        case 1: o.Face = 0; break;
        // Y is measured from the opposite edge, after rounding: WA 600 and Y 100.5 give 600 - 100
        // = 500, since halves go to the even number.
        case 2: o.Face = 5; o.Y = s.WA - Round(o.Y); break;
        case 3: o.Face = 1; break;
        case 4: o.Face = 4; o.Y = s.HA - Round(o.Y); break;
        case 5: case 6: o.Face = 0; break;
        default: break;
      }
    } else if (code == 70002) {
      switch (o.Face) {
        // Six faces map to six different new ones. X is turned round along La on faces 1 to 4 and
        // across WA on faces 5 and 6; unlike the branch above, nothing is rounded.
        case 1: o.Face = 0; o.X = s.La - o.X; o.Y = s.WA - o.Y; break;
        case 2: o.Face = 5; o.X = s.La - o.X; o.Y = s.WA - o.Y; break;
        case 3: o.Face = 4; o.X = s.La - o.X; break;
        case 4: o.Face = 1; o.X = s.La - o.X; o.Y = s.HA - o.Y; break;
        case 5: o.Face = 2; o.X = s.WA - o.X; break;
        case 6: o.Face = 3; o.X = s.WA - o.X; break;
        default: break;
      }
    } else if (code == 70001) {
      // Copies are taken first because the assignments below overwrite fields that are still
      // needed. With WB 400, X 150 and Y 100, the new X is 300 and the new Y 150.
      const double a = Round(o.Size1), b = Round(o.Size2), c = Round(o.X), d = Round(o.Y);
      // The sizes change places only if there is a second one; otherwise a 0 would move into
      // Size1, the mark of an empty opening.
      if (o.Size2 > 0) {
        o.Size1 = b;
        o.Size2 = a;
      }
      o.X = s.WB - d;
      o.Y = c;
    } else if (code == 71001) {
      o.Face = 1;
    }
  }
}

std::string Line_Note(int32_t line) { return "\r(" + std::to_string(line) + "行目)"; }

// The fields of a member stand at byte columns of the Shift_JIS export: a UTF-8 file (the export saved
// again by an editor) is put back into those bytes before its columns are cut. A character Shift_JIS has
// not is no character of the export and becomes "?".
std::string As_CP932(std::string_view utf8) {
  // The whole text is tried at once, and the slower walk by character runs only if something in it
  // cannot be converted.
  try {
    return vb::ToCP932(utf8);
  } catch (const helmcam::Error&) {
  }
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t from = i;
    // Next moves i past one character, so from up to i is exactly that character's bytes and the
    // loop always advances.
    vb::utf8::Next(utf8, i);
    try {
      out += vb::ToCP932(utf8.substr(from, i - from));
    } catch (const helmcam::Error&) {
      out += '?';
    }
  }
  return out;
}

}  // namespace

bool CADEWA_Is_PL3(std::string_view extension) { return vb::UCase(extension) == "PL3"; }

std::string MidByte(std::string_view line, int32_t first, int32_t length) {
  // first is tested before the cast, because first - 1 below zero would become a huge size_t. A
  // length past the end is shortened by substr: bytes 2 to 10 of ABC give BC.
  if (first < 1 || length <= 0 || static_cast<size_t>(first - 1) >= line.size()) return "";
  const std::string_view bytes = line.substr(first - 1, length);
  try {
    return vb::FromCP932(bytes);
  } catch (const helmcam::Error&) {
    return "";
  }
}

int32_t CADEWA_CodeConv(int32_t cadewa_code) {
  const Conversion* c = Find(cadewa_code);
  return c ? c->member : 0;
}

// Code 3 gives 101. Element 0 of the table is only a filler, since codes below 1 or above 9 return
// 0 before the lookup.
int16_t CADEWA_EndCode(int32_t file_code) {
  constexpr int16_t table[] = {0, 1, 4, 101, 999, 102, 6, 103, 14, 104};
  return file_code >= 1 && file_code <= 9 ? table[file_code] : 0;
}
// An unknown code gives 999, not 0 as in the tables for ends and material.
double CADEWA_Thickness(int32_t file_code) {
  constexpr double table[] = {999, 0.5, 0.6, 0.8, 1.0, 1.2, 1.6};
  return file_code >= 1 && file_code <= 6 ? table[file_code] : 999;
}
// Codes 4 and 5 share material 4, and 7 and 8 share 9, so the file's code cannot be recovered from
// the result.
double CADEWA_Material(int32_t file_code) {
  constexpr double table[] = {0, 1, 3, 5, 4, 4, 2, 9, 9, 0};
  return file_code >= 1 && file_code <= 9 ? table[file_code] : 0;
}
// Codes 3 and 4 cross over to 4 and 3; an unknown code counts as 1.
double CADEWA_Seam(int32_t file_code) {
  constexpr double table[] = {1, 1, 2, 4, 3};
  return file_code >= 1 && file_code <= 4 ? table[file_code] : 1;
}

// Expects cadewa_code, Buzai_Code, Shape_FgB and the openings to be set, and changes the last two
// in place. Calling it twice on one member would therefore turn the ends and convert the openings
// twice.
void CADEWA_SetSizes(CADEWA_Member& m, const std::array<double, 41>& given, int32_t offset_kind) {
  // A copy, because value 27 is set below and the caller's array is const.
  std::array<double, 41> values = given;
  // Dimensions without a slot must read 0, and Size_Derive must not add to sizes left from before.
  m.size = {};
  const Conversion* c = Find(m.cadewa_code);
  if (m.cadewa_code == 20101) values[27] = 1;
  if (c)
    for (int i = 0; i < c->slots.count; ++i) m.size.*(c->slots.slots[i].dim) = values[c->slots.slots[i].value];
  // The offset takes Lx before Size_Derive lengthens it for a cross, and the openings come last
  // because they measure from the derived La.
  Fure_Set(m, offset_kind);
  Agari_Set(m, values);
  Size_Derive(m, values);
  End_Rotate(m);
  Opening_Conv(m);
}

// Chooses its test by the CADEWA code, so members whose converted code is 0 are tested too. It
// expects sizes that CADEWA_SetSizes has finished and reports at most one reason.
std::string CADEWA_Check(const CADEWA_Member& m, int32_t end1_file_code) {
  const S& s = m.size;
  const int32_t code = m.cadewa_code;
  const char* fail = nullptr;
  if (Is(code, {90101, 90111, 90202})) {
    if (s.SB > s.WC) fail = "不可　転送不可 ﾎｯﾊﾟｰ部のWｻｲｽﾞ";
  } else if (Is(code, {110101, 110102, 110103})) {
    // The width left beside the two gaps must equal WB or be at least 5 less. With WB 300, e may
    // be 300 or 295, but 296 fails. The second test then asks that the offsets Lx and Ly are not
    // negative and still fit within WB.
    const double e = s.WA - s.SB - s.SD;
    if (e + 5 > s.WB && e != s.WB)
      fail = "不可　転送不可 ﾎｯﾊﾟｰ部のWｻｲｽﾞ";
    else if (s.Lx + s.Ly + e > s.WB || s.Lx < 0 || s.Ly < 0)
      fail = "不可　転送不可 ﾎｯﾊﾟｰ部のフレサイズ";
  } else if (Is(code, {91001, 91002, 91003, 100201})) {
    if (!(s.HA == s.HB && s.HB == s.HC)) fail = "不可　転送不可 T管のHｻｲｽﾞ";
  } else if (Is(code, {111001, 111002, 111003})) {
    if (!(s.HA == s.HB && s.HB == s.HC && s.HC == s.HD)) fail = "不可　転送不可 ｸﾛｽ管のHｻｲｽﾞ";
  } else if (code == 180101) {
    // Compares the code as the file gave it, not the converted one: file code 2 has already become
    // 4 in Shape_FgA.
    if (end1_file_code != 1 && end1_file_code != 2) fail = "不可　転送不可 閉止版の工法は[共板またはFG]にしてください。";
  }
  if (!fail) return "";
  return std::string(fail) + "  " + m.data.Kei_Str1 + "  " + m.data.Kei_Str2;
}

// Walks the lines in groups of two or four. Damage to the line structure stops the run with a
// message; damage inside a member costs just that member.
CADEWA_Result CADEWA_Read(std::string_view bytes, bool pl3) {
  CADEWA_Result result;
  const vb::OutsideText file = vb::SniffOutsideText(bytes);
  if (!vb::ReadableOutsideText(file)) return result;  // no member of UTF-16 or UTF-32; the loader refuses it
  const std::string cp932 = file.Encoding == vb::OutsideEncoding::UTF8 ? As_CP932(file.Body) : std::string(bytes);
  // The lines are views into cp932, which must stay alive and unchanged while they are in use.
  const std::vector<std::string_view> lines = Link_File_Lines(cp932);
  const int32_t count = static_cast<int32_t>(lines.size());
  int32_t at = 6;  // lines 1 to 6 are the file's head
  const int32_t per_member = pl3 ? 4 : 2;
  while (at < count) {
    const int32_t header_no = at + 1;  // line numbers from 1
    const std::string_view header = lines[at];
    // A line of blanks is not empty: it passes here and reads as code 0.
    if (header.empty()) {
      result.stop_message = CADEWA_Data_Error;
      result.lines_read = header_no;
      return result;
    }
    if (at + per_member > count) {
      // The file ends inside this member: the members before it stand, this one is not guessed at.
      result.stop_message = std::string(CADEWA_Data_Error) + Line_Note(count + 1);
      result.lines_read = count;
      return result;
    }
    // Holds the first line with an unreadable number, or 0 for none. Later ones do not replace it,
    // so the error names the earliest line.
    int32_t bad_line = 0;
    auto number = [&](std::string_view line, int32_t line_no, int32_t first, int32_t length) {
      const std::optional<double> v = Number(line, first, length);
      if (!v && !bad_line) bad_line = line_no;
      return v.value_or(0);
    };
    CADEWA_Member m;
    m.cadewa_code = Code_Of(number(header, header_no, 3, 7));
    const int32_t material = Code_Of(number(header, header_no, 30, 2));
    const int32_t seam = Code_Of(number(header, header_no, 90, 2));
    // The first code is end A; the other three fill Shape_FgB 1 to 3.
    const int32_t end_codes[] = {Code_Of(number(header, header_no, 96, 2)), Code_Of(number(header, header_no, 98, 2)),
                                 Code_Of(number(header, header_no, 102, 2)), Code_Of(number(header, header_no, 106, 2))};
    const int32_t thick = Code_Of(number(header, header_no, 126, 2));
    const int32_t offset_kind = Code_Of(number(header, header_no, 138, 1));
    const double quantity = number(header, header_no, 145, 4);
    m.data.Kei_Str1 = vb::Trim(MidByte(header, 36, 10));
    m.data.Kei_Str2 = MidByte(header, 66, 8);

    const std::string_view value_line = lines[at + 1];
    std::array<double, 41> values{};
    // Fields of six bytes from column 3: value 1 stands at 3 to 8, value 2 at 9 and value 26 at
    // 153. Elements 27 and up stay 0.
    for (int n = 1; n <= 26; ++n) values[n] = number(value_line, at + 2, 3 + 6 * (n - 1), 6);

    if (pl3) {
      for (int l = 1; l <= 2; ++l) {
        const std::string_view line = lines[at + 1 + l];
        for (int k = 1; k <= 7; ++k) {
          // Each opening takes 27 bytes, so the second starts at column 30 and the seventh at 165.
          const int32_t c = 3 + 27 * (k - 1);
          const int32_t face = Code_Of(number(line, at + 2 + l, c, 1));
          // A blank face ends this line's openings, but the next line is still read.
          if (face == 0) break;
          // The first line fills openings 1 to 7 and the second 8 to 14.
          LinkOpening& o = m.openings[(l - 1) * 7 + k];
          o.Face = static_cast<int16_t>(face < -32768 || face > 32767 ? 0 : face);
          o.Size1 = number(line, at + 2 + l, c + 3, 6);
          o.Size2 = number(line, at + 2 + l, c + 9, 6);
          o.X = number(line, at + 2 + l, c + 15, 6);
          o.Y = number(line, at + 2 + l, c + 21, 6);
        }
      }
    }

    // Must come before CADEWA_SetSizes, whose steps compare this code.
    m.data.Buzai_Code = CADEWA_CodeConv(m.cadewa_code);
    m.data.Shape_FgA[1] = CADEWA_EndCode(end_codes[0]);
    for (int i = 1; i <= 3; ++i) m.data.Shape_FgB[i] = CADEWA_EndCode(end_codes[i]);
    m.data.Material[1] = CADEWA_Material(material);
    m.data.Thick[1] = CADEWA_Thickness(thick);
    m.data.Haze = CADEWA_Seam(seam);
    m.data.Num = quantity;
    CADEWA_SetSizes(m, values, offset_kind);
    // Numbers each finite whose sums are not (a straight end and a radius near 1e308 each) are no sizes
    // either: the member is refused on its value line and keeps no size beyond a double.
    bool finite = Link_Size_Finite(m.size) && std::isfinite(m.data.Num);
    for (const LinkOpening& o : m.openings) finite = finite && Link_Opening_Finite(o);
    for (double v : m.fure_size) finite = finite && std::isfinite(v);
    for (double v : m.agari_size) finite = finite && std::isfinite(v);
    if (!finite) {
      if (!bad_line) bad_line = at + 2;
      m.size = {};
      m.openings = {};
      m.fure_size = m.agari_size = {};
    }

    // A number the reader cannot hold makes the member untransferable rather than ending the run.
    std::string error = bad_line ? "不可　転送不可 データ異常 行" + std::to_string(bad_line) + "  " + m.data.Kei_Str1 +
                                       "  " + m.data.Kei_Str2
                                 : CADEWA_Check(m, end_codes[0]);
    // The refused member keeps its place in the list with code 0, so members and errors are not
    // parallel lists.
    if (!error.empty()) {
      m.data.Buzai_Code = 0;
      result.errors.push_back(std::move(error));
    }
    result.members.push_back(std::move(m));
    at += per_member;
    result.lines_read = at;
  }
  // Reached when the lines are used up. A file no longer than its head also ends here, with no
  // members and no message.
  result.lines_read = count;
  return result;
}

}  // namespace mrx6
