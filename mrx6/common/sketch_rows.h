// The rows of a shape that the entry form's sketch and the printed sheets' sketch read: what the entry
// form sets up for the shape's sketch, the scale its sketch is drawn at and where it stands. Plain data,
// held by the shape's descriptor (Family_Shape).
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace mrx6 {

// When the entry form offers the openings entry (開口入力) for a shape: never; always; only while the form
// is shown, when end 2 is closed with ｸﾞﾙ巻き (left as it is while the form is hidden); by the division
// (undivided: offered, in two: not, any other count: left as it is); as that, but an undivided item only
// when end 1 stands level (no top or bottom offset); whenever end 1 stands level.
enum class Openings_Rule : uint8_t { Never, Always, Closed_End2_While_Shown, By_Division, By_Division_Level_End1,
                                     Level_End1 };
// The openings rule when the sketch is cleared and when the form is reset for the shape.
struct Openings_Offer {
  Openings_Rule on_clear = Openings_Rule::Never;
  Openings_Rule on_reset = Openings_Rule::Never;
};
constexpr Openings_Offer Openings(Openings_Rule both) { return {both, both}; }
constexpr Openings_Offer Openings(Openings_Rule on_clear, Openings_Rule on_reset) { return {on_clear, on_reset}; }

// What the entry form's sketch sets up for a shape: the openings entry, whether the 3D viewer builds the
// shape (the 3D button is offered for every shape; for one it does not build, the button says so), the
// labels of the radius-code legend it shows (bit n for label n; the legend hides none), and whether a shown
// end left unset starts at 上下芯 (centres level) instead of 地平 (bottoms level).
struct Entry_Sketch {
  Openings_Offer openings{};
  bool view3d = false;
  uint8_t radius_legend = 0;
  bool ends_centred = false;
};
constexpr uint8_t Legend_Labels(std::initializer_list<int> labels) {
  uint8_t bits = 0;
  for (int label : labels) bits |= static_cast<uint8_t>(1u << label);
  return bits;
}

// The item a printed sheet's sketch is drawn for: its stored sizes (slots of the item size block) and its
// side (左, 右). What a family's own scale or origin rule reads of it.
struct Printed_Item {
  const std::array<double, 70>& sizes;
  std::string_view side;
};

// The sketch's scale rules (mrx6/common/sketch_scales.h holds the shop's ladders).
namespace scale {

// A rule is a ladder of bands over one compared value (the governing size B unless another key is
// named): "≤t: v" is the first band whose bound t the value does not exceed (a value equal to a bound
// belongs to the lower band); the last band of every ladder is `Else`. A band's value is a fixed factor,
// K/B (K divided by B in single precision), q(C) (C per metre of B, double precision), B itself times a
// factor (single precision), a sub-ladder over another key, or a choice between two rules by a
// condition.
//
// A B of 0 (no size typed yet) or a B that is not finite has no quotient: the bands that divide by B
// then take their constant per metre of governing size (K/1000 for K/B, C for q(C)), so a sketch never
// collapses onto its origin or runs off to infinity.

inline constexpr double Else = std::numeric_limits<double>::infinity();

enum class Kind : uint8_t { Empty, Fix, KB, Q, Base, Sub, When, Cap };
// Own: a value of the shapes the ladder serves, read by the ladder's own function (`read`).
enum class Key : uint8_t { B, IS0, IS1, IS12, IS15, PS0, PS2, PS12, PS15, Own };
enum class Pred : uint8_t {
  None,
  UtiTomo_Opening,  // UtiTomoMen_Kaikou = 1: the opening entry's face layout of "内共板面指定"
  Kaikou_Opening,   // Kaikou_On = -1: the opening single-item sheets are printed
  Muki_Standing,    // Muki_Tate "立上げ" or "立下げ"
  Own,              // the ladder's own test of its shapes' item (`holds`)
  PS0_Over_400,     // PS[0] > 400
};

struct Rule;
struct Val {
  Kind kind = Kind::Empty;
  double c = 0;     // the factor, K, C, or the multiplier of B; for Cap the factor up to the limit
  double k = 0;     // Cap: K of the quotient above the limit
  double limit = 0; // Cap: the PS[12] limit
  const Rule* yes = nullptr;
  const Rule* no = nullptr;
  Pred pred = Pred::None;
  bool (*holds)(const Printed_Item& item) = nullptr;  // Pred::Own
};
constexpr Val Fix(double c) { return {Kind::Fix, c}; }
constexpr Val KB(double k) { return {Kind::KB, k}; }
constexpr Val Q(double c) { return {Kind::Q, c}; }
constexpr Val Base(double m) { return {Kind::Base, m}; }
constexpr Val By(const Rule& r) { return {Kind::Sub, 0, 0, 0, &r}; }
constexpr Val When(Pred p, const Rule& yes, const Rule& no) { return {Kind::When, 0, 0, 0, &yes, &no, p}; }
constexpr Val When(bool (*holds)(const Printed_Item&), const Rule& yes, const Rule& no) {
  return {Kind::When, 0, 0, 0, &yes, &no, Pred::Own, holds};
}
// The printed branch sheets: "PS[12] ≤ limit: c, else K/B".
constexpr Val Cap(double limit, double c, double k) { return {Kind::Cap, c, k, limit}; }

struct Band {
  double upto = Else;
  Val v;
};
struct Rule {
  Key key = Key::B;
  Band bands[10];
  double (*read)(const Printed_Item& item) = nullptr;  // Key::Own
};

constexpr Rule Just(Val v) { return {Key::B, {{Else, v}}}; }

}  // namespace scale

// The scale ladders a shape's sketch is drawn by on the entry form and on the printed sheets; none: the
// sheet's default scale.
struct Sketch_Scale {
  const scale::Rule* entry = nullptr;
  const scale::Rule* print = nullptr;
};

// Where a shape's sketch stands: its origin as an offset in picture units from the figure's base.
// Entry: from the entry form's base; a shape without one keeps the origin where it stands, its figure
// placing it itself. Faces at base: while the opening entry lays out the shape's faces, its sketch stands
// at the entry form's base itself (the inner common-plate face's). Print: from the printed sheet's base,
// which a shape without one stands at, unless its offset is worked out from the item's stored sizes by a
// function of its family (print_rule): the round-cornered and two-plate hoppers' by their stored size 2,
// the square-bent beam wrap's by its size 15, the branches' by their size 0, their side and their angle
// (size 38).
struct Sketch_Offset {
  double dx = 0;
  double dy = 0;
};
struct Entry_Origin {
  bool placed = false;
  Sketch_Offset offset{};
};
constexpr Entry_Origin Entry_At(double dx, double dy) { return {true, {dx, dy}}; }
// The printed offset of the item being printed, from its stored sizes and side.
using Print_Origin_Fn = Sketch_Offset (*)(const Printed_Item& item);
struct Sketch_Origin {
  Entry_Origin entry{};
  bool faces_at_base = false;
  Sketch_Offset print{};
  Print_Origin_Fn print_rule = nullptr;  // none: the fixed print offset
};

}  // namespace mrx6
