// The rules of a duct's legs and of the bend between them that the input checks share: the straight part
// a leg gets from its width, the radius limits of a bend, guide vanes against the division joints, and
// parts along a wall that must fit in the room the other leg leaves. The elbow family uses them, and the
// three-way branch's and the angled-elbow branches' checks the radius limits of a leg's corner; a later
// family with legs takes them as they are.
#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace mrx6 {

// Half a leg's width, at least 150: the straight part a leg gets by default.
double Half_Width(double w);

// W1, H1 and W2 of a two-ended item: a filled box is taken; an empty W1 or H1 box shows its working size
// again when H1 was entered, an empty W2 box takes W1 when W1 was just typed above 0 (`w1_typed`) or W2
// itself was entered.
void End_Sizes(double& w1, double& h1, double& w2, bool w1_typed);

// The straight part F of a leg (F1 of the leg of W1, F2 of W2), `w` the leg's working width. An empty box
// gets Half_Width(w) when W1 was just typed above 0 (`w1_typed`) or the box itself was entered. A filled
// box is recomputed from the W box when that was entered, taken when at least `least` when the box itself
// was entered (Typed_At_Least), read otherwise.
void Leg_Straight(int f_sym, int w_sym, double& f, double w, double least, bool w1_typed);

// The straight the joint of end `end` (1 or 2) takes at the item's end, as the development lays it: the
// straight length the item's classification gives the end, at least the end's flange margin. A part along
// the wall shorter than it at that end is taken up by it.
// Ends 3 and 4 are the division joints of a divided item, whose pieces take their straights as the ends do.
double End_Joint_Straight(int end);
// The least straight a part along the wall may leave beside joint `end` (1 to 4): the joint's straight
// (End_Joint_Straight) and `margin`, none without a joint. Every check that holds a straight to its joint
// reads the joint's straight here, each with its own margin.
double Joint_Straight_Need(int end, double margin);
// The least outer straight a bend may leave beside joint `end`: the joint's straight and 1 mm. A shorter
// one is laid as long as the joint's while the inner side keeps its own length, and the plate does not
// close.
inline double Outer_Straight_Need(int end) { return Joint_Straight_Need(end, 1); }

// Warns ("Ｒ最低値") when the radius box is the box just entered and the radius is neither 0 nor at
// least the job's minimum R_Min. The value is accepted either way.
void R_Min_Check(const int16_t& box, const double& value);

// The radius limits of a 90-degree bend whose legs are F1 + W1 and F2 + W2 long: the minimum warnings;
// the inner radius no longer than either straight part (set back to it); the outer radius within both
// legs (refused but kept as typed, so that the user sees what was wrong).
void Bend_Radius_Limits(double& r1, double r2, double f1, double f2, double w1, double w2);

// The largest radii of a branch leg's corner at `angle` (90 or below), and the outer side's straight on
// either side of its corner, when the leg's straights are c_a and c_b and the widths beside them w_a and
// w_b: at 90 the inner radius is the shorter straight and the outer sides are straight plus width; below
// 90 the inner radius is the one whose tangent the shorter straight reaches, the outer sides follow from
// it, and the outer radius is the one the shorter outer side reaches. Lengths are cut to three places as
// the shop's drawings give them.
struct Leg_Corner_Limits {
  double inner_max = 0, outer_max = 0;
  double side_a = 0, side_b = 0;
};
Leg_Corner_Limits Leg_Corner_Radius_Limits(double c_a, double c_b, double w_a, double w_b, double angle);

// The largest whole outer radius of a 90-degree bend whose outer arc stays clear of its inner arc (radius
// `inner`, 0 for a square corner) on legs `w_a` and `w_b` wide. The outer arc's centre lies g = R2 - inner
// beyond the inner one's less each width, (g - w_b, g - w_a) from it, and the inner arc stays inside the
// outer one while (g - w_a)² + (g - w_b)² <= g², which holds up to g = w_a + w_b + √(2·w_a·w_b). Past it
// the sides of the duct cross in the bend and no top or bottom plate can be laid between them.
double Outer_Radius_Clearing_Inner(double inner, double w_a, double w_b);

// Guide vanes where a division joint would cut through them (`clash`): told, and the guide vanes set to
// none.
void Guide_Vanes_Clash(bool clash);

// The symbol slot of a Fit_Rule that holds none.
inline constexpr int No_Sym = -1;

// Parts laid along a wall (`part`, summed) that must stay inside the room another leg leaves (`room`,
// summed): refused when they reach it (`touching`) or only when they pass it. The first box of `fixes`
// that was entered takes the correction: a part is lowered to the room less the other parts and `gap`,
// a room is raised to the parts less the rest of the room plus `gap`.
struct Fit_Rule {
  std::array<int, 2> part;
  std::array<int, 2> room;
  double gap;
  bool touching;
  std::array<int, 2> fixes;
};
// The working size of a symbol in the shape's own working values.
using Work_Ref = double& (*)(int sym);
// Applies the rules in their order, each to the values the ones before it left (Limit_Refuse tells).
void Fit_Rules(std::span<const Fit_Rule> rules, Work_Ref value);
// The limit that the rule gives the box `fix` (one of its part or room symbols) and the side it bounds.
double Fit_Limit(const Fit_Rule& rule, int fix, Work_Ref value);

}  // namespace mrx6
