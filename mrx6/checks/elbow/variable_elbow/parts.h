// The pieces of the variable elbow check that its frame and its variant blocks share: the run's own
// values, the per-variant table, the leg formulas and the radius rules. Only the check's own files
// include this.
//
// Geometry: each end face lies on an end line perpendicular to its leg; the two end lines meet at the
// bend centre Q at the bend angle Sita1. L1 and L2 are the distances from Q to the inner corners of the
// ends. C1/C2 are the inner edges of leg 1/leg 2 (from the end face to where the edge meets the same
// edge of the other leg), C3/C4 the centre lines and C5/C6 the outer edges.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace mrx6 {

struct Khen_Variant;

// The values of one run that are not working sizes.
struct Khen_Run {
  const Khen_Variant* variant = nullptr;
  double R1_Max = 0;  // the largest inner radius that fits between the inner edges
  double R2_Max = 0;  // the largest outer radius
  int16_t Joint_Len1 = 0;
  int16_t Joint_Len2 = 0;
  double Angle_Before = 0;  // the bend angle the pass started from, before a typed angle took its place
  double C3_Before = 0;     // the centre lines the pass started from (可変ｴﾙﾎﾞ_芯)
  double C4_Before = 0;
  double W1_Before = 0;     // the widths the pass started from
  double W2_Before = 0;
};

// A box whose entry makes a radius rule start again from its default: the symbol, and the symbol of a
// box that must hold a value above 0 for it to count (-1: always counts).
struct Radius_Reset {
  int sym = -1;
  int only_while_above_0 = -1;
};

// What tells the five variants apart.
struct Khen_Variant {
  const char* shape;
  bool angle_box;  // the bend is typed as an angle
  int pair2;       // the second box of the variant's own pair: an empty R1 box is filled after it
  std::array<Radius_Reset, 5> r1_resets;
  std::array<Radius_Reset, 6> r2_resets;
  bool radius_from_box;  // after any other box the radii are read back from their boxes
  bool whole_radius;     // the default radii are whole numbers and are shown so
  void (*first)(Khen_Run&);
  void (*second)(Khen_Run&);  // the tests of the entered box (nullptr: none)
};

// Whether the top or bottom plate drops: the ends of two heights, or end 2 set higher or lower than end 1
// (with equal heights too), as the figure last worked the ends' offsets out from the top/bottom settings.
bool Khen_Plate_Rises();
// Degree tangent as the leg formulas take it.
double Tan_Deg(double angle);
// The whole number not above x (the check's messages and boxes write whole limits this way).
double Whole(double x);
// Whether an angle may stand as a bend: not 0 and below 90.
bool Bend_Angle_Valid(double angle);

// The straight length of a leg along one of its lines: `own` is the distance from Q to that line at
// this leg's end, `other` the same at the other end.
double Leg_Length(double own, double other, double angle);
// The boxes of leg symbols (L1, L2, C1-C6) written with their working values.
void Khen_Show(std::initializer_list<int> syms);
// C1-C6 from L1, L2, W1, W2 and Sita1, except the pair the variant was given (C1 for C1/C2, C3 for
// C3/C4; -1 for none).
void Khen_Legs(int given = -1);
// The largest radius of an arc between two legs: Min(a, b) / tan(Sita1 / 2) kept to 15 significant
// digits, snapped to the next whole number when a hair below it.
double Khen_Radius_Max(double a, double b, bool snap = true);

// The R1 rule and the R2 rule of a variant (run after R1_Max and R2_Max are set), and the default of R2
// that they and the diagonal variant share.
void Khen_R1_Rule(const Khen_Run& run);
void Khen_R2_Rule(const Khen_Run& run);
void Khen_R2_Default(const Khen_Run& run);

// The least width an end is given (W1 and H1 are refused below it, W2 and H2 follow them): a width's
// range that a refusal states starts there at the least, and a width the check sets is never below it
// (a range worked out from the legs may start below 0, and an end of no width cannot be built).
inline constexpr double Khen_Width_Least = 30;

// The test of an entered W1 or W2 against the outer legs C5 and C6 (each must stay above 20, or above
// `need1` and `need2` where a variant holds its ends' legs longer): the range message with `label`, then
// either the width set to the lower bound or (empty_w2) the W2 box emptied so that W2 follows W1 on the
// next pass. Returns whether it refused.
bool Khen_Outer_Width_Test(int sym, std::string_view label, bool empty_w2, double need1 = 20, double need2 = 20);
// "<label><lo> ～ <hi>の範囲で入力するか、" CR "角度を入力するか修正して下さい！"
void Khen_Range_Message(std::string_view label, double lo, double hi);

// The variant blocks.
void Khen_Radius_First(Khen_Run& run);
void Khen_Radius_Second(Khen_Run& run);
void Khen_Inner_First(Khen_Run& run);
void Khen_Inner_Second(Khen_Run& run);
void Khen_Centre_First(Khen_Run& run);
void Khen_Centre_Second(Khen_Run& run);
void Khen_Height_First(Khen_Run& run);
void Khen_Height_Second(Khen_Run& run);
void Khen_Diagonal_First(Khen_Run& run);

}  // namespace mrx6
