// The leg fits of the two-way branches whose end 3 is offset against its split part (２又_KR-S, ２又_R-S,
// ２又_S-S). Once a check has settled its main sizes and the offset kind, one fit settles the branch length and
// the straight ends of the two offset sides (side A next to the other leg, side B the far side), bends each
// side by an S of two arcs, writes what it derives into the boxes and refuses entries that leave a side no
// room for its bend.
//
// The fits name their boxes by role; which box plays a role depends on the shape (Fit_Roles_Of). The centre,
// outer and inner fits take one list of 27 values, so a check hands the same list to whichever fit its offset
// kind selects (Leg_Fit_Values): 1-14 read, 15-27 written back. What values 20-23 hold differs per fit; the
// branch sketch draws them in that order as the first and second arc radius of side A's and of side B's S
// bend, whose arcs together cover the side's run.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace mrx6 {

// The default cut angle of a two-way branch from a size pair (W2 and S1): 60 when the two differ by more than
// the threshold of the smaller one's size class, else 45.
int16_t Branch_Angle(double a, double b);

// The fits as the S-leg seams of the branch frame call them, with their values in one list.
void Install_Leg_Fits();

// The box that plays each role for one shape (a dimension symbol; No_Role where the shape has none).
inline constexpr int No_Role = -1;
struct Fit_Roles {
  int main_width, split1, split2, width2, width3;
  int offset_a, offset_b;
  int reference1, reference2;
  int branch_length, leg_b_start, end_straight;
  int radius_box1, radius_box2;
  int elbow1_shin, elbow2_shin;  // the elbow radii as the centre fit names them
  int elbow1_uchi, elbow2_uchi;  // and as the inner fit names them
  int angle_uchi;                // the angle box of the inner fit
};
// The roles of ２又_KR-S, ２又_R-S or ２又_S-S; nullptr for any other shape name.
const Fit_Roles* Fit_Roles_Of(std::string_view shape_name);

// The list of a horizontal leg's fit, member by member in the list's order: 1-14 read, 15-27 written.
struct Leg_Fit_Values {
  double W1 = 0, W2 = 0, W3 = 0, S1 = 0, S2 = 0, Offset_A = 0, Offset_B = 0, Reference1 = 0, Reference2 = 0;
  double Radius = 0, Angle = 0, Offset_Reach = 0, Rise = 0, Leg1_Run = 0;
  double Branch_Length = 0, Leg_B_Start = 0, End_Straight = 0, Run_A = 0, Run_B = 0;
  double Result1 = 0, Result2 = 0, Result3 = 0, Result4 = 0;
  double Angle_A1 = 0, Angle_A2 = 0, Angle_B1 = 0, Angle_B2 = 0;
  // From a list of at least 27 values; Into writes 15-27 back.
  static Leg_Fit_Values From(std::span<const double> a);
  void Into(std::span<double> a) const;
};
// The list of the turned leg's fit: 1-14 as above, 15-28 written.
struct Leg_Fit_Tate_Values {
  double W1 = 0, W2 = 0, W3 = 0, S1 = 0, S2 = 0, Offset_A = 0, Offset_B = 0, Reference1 = 0, Reference2 = 0;
  double Radius = 0, Angle = 0, Offset_Reach = 0, Rise = 0, Leg1_Run = 0;
  double L1 = 0, C1 = 0, C2 = 0, Run_B = 0, Run_A = 0, C5 = 0;
  double Radius_A = 0, Straight_A = 0, Radius_B = 0, Straight_B = 0;
  double Angle_A1 = 0, Angle_A2 = 0, Angle_B1 = 0, Angle_B2 = 0;
  // From a list of at least 28 values; Into writes 15-28 back.
  static Leg_Fit_Tate_Values From(std::span<const double> a);
  void Into(std::span<double> a) const;
};

// The centre offset (芯ﾌﾚ). Results: 18 side A run, 19 side B run, 20 side A radius, 21 side A straight, 22
// side B radius, 23 side B straight, 24-25 side A angle, 26-27 side B angle. Also warns when a flange of a
// connection end may hit the other leg.
void Fit_2Mata_Shin(Leg_Fit_Values& v);

// Whether a length typed into the centre offset's length box is taken by the box's own tests, the start of
// side B and the straight end derived anew as the length's entry derives them: past the elbow leg's run and
// the reach the other leg asks for, each offset side keeping a straight past 50 between its arcs on the
// elbow's radius, and ２又_KR-S's side A the run its hopper lays it over beside the angled leg's outer arc.
// The sizes are those of `v` as the fit reads them (1-14, and the straight end held).
bool Shin_Length_Taken(const Leg_Fit_Values& v, double length);
// The least length from `from` on, in steps of `step`, that those tests take; `from` where none does.
double Shin_Least_Length_Taken(const Leg_Fit_Values& v, double from, double step);
// The message of a centre offset whose sides have no room for their bends.
void Shin_No_Room_Box();

// The outer offset (外ﾌﾚ, both offsets positive). Results: 18 and 19 the common run, 20 side A straight, 21
// side A radius, 22 side B radius, 23 side B straight, 24-25 and 26-27 the angles.
void Fit_2Mata_Soto(Leg_Fit_Values& v);

// The inner offset (内ﾌﾚ, both offsets negative). Results: 18 side A run, 19 side B run, 20 side A radius (the
// radius given), 21 side A straight, 22 side B straight, 23 side B radius, 24-25 and 26-27 the angles.
void Fit_2Mata_Uchi(Leg_Fit_Values& v);

// The centre offset of ２又_R-S whose leg turns up or down (boxes W1, S1, S2, W2, W3, L1, F1, F2, C1, C2, C5,
// R3 and R5 of that shape). Offset_A and Offset_B are its F3 and F4, Reference1 and Reference2 its F1 and F2;
// W1, W2, W3, S1, Radius and Angle are not read.
void Fit_2Mata_ShinTate(Leg_Fit_Tate_Values& v);

// The straight end an offset side needs beside the straight run of its S bend, for a turned leg of ２又_R-S
// and for the centre leg of ３又: none below 3500, then 150, 200, 300 up to 4500, 5500, 6500, and 350 above.
double End_Straight_Ladder(double straight);

// ---- The centre leg of the three-way branch ３又 (boxes W4, L1, L2, L3): its length L1, the straight ends L2
// ---- and L3 of its left and right side, and each side's S bend (runs F3 and F4, R5-R8 and the angles).

// What one run of the ３又 check works out for the centre leg: what each bent leg takes from L1 and how high
// it rises, how far the centre leg must reach to clear the outer arcs, and the bend angles of its two sides.
struct Centre_Leg_Run {
  double Bend1_Rest = 0, Bend2_Rest = 0, Bend1_Rise = 0, Bend2_Rise = 0;
  double Bend1_Clear = 0, Bend2_Clear = 0, Clear_Need = 0;
  double Offset_Angle1 = 0, Offset_Angle2 = 0, Offset_Angle3 = 0, Offset_Angle4 = 0;
};

// The centre offset (芯ﾌﾚ, F1 <= 0 <= F2). Works on the held sizes itself: reads F1, F2, C1-C4 and the outer
// radii R2, R4 of the two bent legs (each side bends on the outer radius of its neighbour), writes L1-L3, F3,
// F4 and R5 (left radius), R6 (left straight), R7 (right radius), R8 (right straight). Of the run,
// Clear_Need is the least L1, the clearances the most L2 and L3 may leave, the rises the base of L1's
// default, the rests what the bent legs take from L1 before the runs start; the fit writes the four angles
// and leaves the rest of the run as it was.
void Fit_3Mata_Shin(Centre_Leg_Run& run);

// The inner (内ﾌﾚ) and the outer (外ﾌﾚ) offset, both sides shifted the same way. Side A bends on the radius
// given, side B on the S-bend radius of its own run; the straight end of side B is read from the L2 box for
// 内ﾌﾚ and from the L3 box for 外ﾌﾚ (Fure_Kind).
// S2, the angle, the two straights and Clear_Need are not read; L1 to Angle_B2 are written.
struct Leg_Fit_3Mata_Values {
  double S2 = 0, W4 = 0, Offset_A = 0, Offset_B = 0, Angle = 0, Straight1 = 0, Straight2 = 0, Radius = 0;
  double Clear_Need = 0, Rise = 0, Rest = 0;
  // Side A's radius and the straight before it as the bent leg's elbow lays them (at 90° its outer radius
  // is held to its shorter inner leg and narrower width, and the straight grows by what the radius loses);
  // a radius of 0 where the leg is not laid so (below 90°).
  double Laid_Radius = 0, Laid_Rest = 0;
  double L1 = 0, Leg_B_Length = 0, Run_A = 0, Run_B = 0, Radius_A = 0, Straight_A = 0, Straight_B = 0, Radius_B = 0;
  double Angle_A1 = 0, Angle_A2 = 0, Angle_B1 = 0, Angle_B2 = 0;
};
void Fit_3Mata_UchiSoto(Leg_Fit_3Mata_Values& v);

}  // namespace mrx6
