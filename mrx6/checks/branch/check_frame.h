// What the input checks of the two-way branches (２又) share: the leg values they keep between runs,
// the four ways a size's box is met on a run, the inlet W1 × H1 with its split S1 + S2, the rules of an
// elbow leg, the two message forms and the S-leg fits that settle an offset second leg. The sizes
// themselves are the held sizes Check_Sizes (beam_wrap/check_frame.h), shared with the wrap checks.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

#include "mrx6/checks/beam_wrap/check_frame.h"

namespace mrx6 {

// ---- Leg values, element 1 for leg 1 and 2 for leg 2 (element 0 unused), kept between runs.
// The largest inner radius the leg accepts.
extern std::array<double, 3> Leg_RinMax;
// The leg's inner-radius default.
extern std::array<double, 3> Leg_RinDef;
// The outer radius the leg takes when its inner radius holds the code 1 (its largest outer radius).
extern std::array<double, 3> Leg_RoutMax;

// The flange margin (FGｼﾛ) of connection end n (1-3) of the current item, rounded half to even, and the
// least straight length beside that end, margin + 10, worked in 32 bits so that a margin near the top
// of a 16-bit number still gives its true minimum.
int32_t Flange_Margin(int n);
int32_t Flange_Least(int n);

// What a newly chosen shape starts from: the dispatcher calls it on every first pass.
void Branch_First_Pass_Reset();

// ---- Message forms: a plain OK box with the program's title, and the input-error box (exclamation,
// ---- "入力ｴﾗｰ"). Both stay quiet while stored items are re-evaluated.
void Branch_Plain_Box(std::string_view text);
void Branch_Error_Box(std::string_view text);

// ---- How a size's box is met on this run, in the order the cases are tested.
enum class Box_Case {
  Empty,   // the box holds no text: the size takes its empty-box value
  Derive,  // a box the size follows was just entered: the size is derived again and its box rewritten
  Own,     // the size's own box was just entered: the typed value is tested
  Read,    // any other run: the box's number is the size
};
Box_Case Branch_Case(int sym, bool derive);
// The case by the boxes the size follows (a symbol below 0 stands for a box the shape lacks).
Box_Case Branch_Case_By(int sym, std::initializer_list<int> sources);
// The common walk of one size: an empty box takes `empty_value` (shown when `fill`), a derive takes
// `derived` (shown), a read takes the box's number; an own entry is left to the caller, who gets Own.
Box_Case Branch_Size(int sym, double& value, double empty_value, bool fill, bool derive, double derived);

// The refusal of a typed value: the message box, `shown` back into the box, the focus there and, unless
// `sets_error` is false, the run marked as failed.
void Branch_Refuse(int sym, double shown, bool sets_error = true);

// A refusal that puts its fallback into the size before the box shows it.
void Branch_Fallback(int sym, double& value, double fallback);
// A typed S1 past W1 − 50, which keeps the second leg 50 wide: refused, and the held S1 put back while the
// width typed since leaves it within that, else W1 − 50 itself, which Enter takes. A width of 50 or less
// leaves no S1 to take: the focus goes to W1, the size to change.
void Split_S1_Refused(double& s1, double w1);

// What an outlet height refused as a new drop beside a square inner corner goes back to: H1, or, on a
// right-angled leg whose corner was taken beside the drop it held, that drop. Going to H1 there would leave
// the held drop, which the box takes when typed back as it stood, refused as a new one in turn.
double Drop_Fallback(double held, double h1, double sita);

// ---- The inlet and the split. Rule A: S1 follows W1, S2 follows W1 and S1. Rule B (shapes with an
// ---- offset leg): H1 is shown again when W1 is entered, and S1 and S2 also follow H1.
enum class Split_Rule { A, B };
void Branch_Inlet(Split_Rule rule);

// ---- An elbow leg: inner radius `r_in`, outer radius `r_out`, the straight parts `f_a` (first) and
// ---- `f_b` (second) and the leg's width.
struct Elbow_Leg {
  int leg;            // 1 or 2
  int f_a, f_b;       // the straight-part symbols (F1, F2 or F3, F4)
  int r_in, r_out;    // the radius symbols (R1, R2 or R3, R4)
  double a, b;        // the settled straight parts
  double outlet;      // the outlet width W2 or W3
  double split;       // the split width S1 or S2
  double width;       // the leg's width in the plane it turns in
};
// Leg_RinMax and Leg_RinDef of the leg from its settled straight parts.
void Elbow_Leg_Values(const Elbow_Leg& leg);
// The outer radius an inner radius gives: radius + width above 1, `largest` (the leg's Leg_RoutMax where
// not given) at the code 1, the width for the inner corner 0, else 0.
double Elbow_Outer_Default(const Elbow_Leg& leg, double inner, double largest = -1);
// The inner radius of the leg: `derive` the leg's trigger boxes, `own` whether its own tests run on
// this run (the inner-radius box entered, or another box the shape names).
void Elbow_Inner_Radius(const Elbow_Leg& leg, double& inner, bool derive, bool own);
// The outer radius: `limit` the largest value a typed radius keeps, `largest` what the code 1 takes (as
// Elbow_Outer_Default).
void Elbow_Outer_Radius(const Elbow_Leg& leg, double inner, double& outer, bool derive, double limit,
                        double largest = -1);

// "同径にするか" & S2 + 5 & "以上を入力して下さい": the outlet of an offset leg must be as wide as its
// split part or at least 5 wider.
void Branch_Outlet_Box(double s2);
// The outlet W3 of an offset second leg: S2 rounded up to 50, plus 100, while its box is empty (shown
// when S2 is entered) and whenever S2 is entered; a typed outlet stands when it is as wide as S2 or at
// least 5 wider, else it is refused and S2 + 100 shown.
void Branch_Outlet_W3(NumSet_M& s);
// Offsets F3 and F4 of the second leg held while S2 or W3 changed (W1, S1 or S2 entered after them, W3
// worked out again from S2): the far side follows the near side across the new widths, so that the leg
// spans from its split part to its outlet (S2 + F4 - F3 = W3). An offset it leaves of 1 to 4, or, where
// `inward_refused`, below 0, is refused as when F4 is typed so.
void Branch_Far_Offset_Follows(NumSet_M& s, bool inward_refused);
// An outlet W3 that S2 grew past (W1, H1 or S1 entered after it) can leave offsets of no kind, F3 > 0 with
// F4 <= 0 (a rising or falling leg's inward refusal leaves F4 0 and F3 = S2 - W3) or F3 = 0 with F4 < 0,
// which no fit serves: W3 is refused as when typed so narrow, S2 + 100 left in its box, and the far side
// follows the near one across it (F4 = F3 + 100). The offset kind they then make, never none.
std::string_view Branch_Outlet_Widened(NumSet_M& s);

// ---- The S-leg fits as the checks of an offset leg reach them: each takes its values in one list in
// ---- the order the check passes them (by-value sizes first, then the sizes it settles) and writes its
// ---- results into the list. They are the leg fits of branch/leg_fits.h (Fit_2Mata_Shin, _ShinTate,
// ---- _Uchi, _Soto); a test may put a recorder in their place.
using S_Leg_Fit = std::function<void(std::span<double> values)>;
extern S_Leg_Fit Mata_SKan_Shin;       // centred offset (芯ﾌﾚ) of a horizontal branch
extern S_Leg_Fit Mata_SKan_Shin_Tate;  // centred offset of a rising or falling branch
extern S_Leg_Fit Mata_SKan_Uchi;       // inner offset (内ﾌﾚ)
extern S_Leg_Fit Mata_SKan_Soto;       // outer offset (外ﾌﾚ)

// The offset kind of a leg from the shifts of its two sides, empty for a pair that fits no kind.
std::string_view Offset_Kind(double near_side, double far_side);

void Reset_Branch_Frame_State();

// Registers the two-way branch checks under their routing names.
void Register_Branch_Checks();

}  // namespace mrx6
