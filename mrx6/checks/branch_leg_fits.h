// The leg fits of the two-way branches whose end 3 is offset against its split part (２又_KR-S, ２又_R-S,
// ２又_S-S). Once a check has settled its main sizes and the offset kind, one fit settles the branch length and
// the straight ends of the two offset sides (side A next to the other leg, side B the far side), bends each
// side by an S of two arcs, writes what it derives into the boxes and refuses entries that leave a side no
// room for its bend.
//
// The fits name their boxes by role; which box plays a role depends on the shape (Fit_Roles_Of). The centre,
// outer and inner fits take one list of 27 values, so a check hands the same list to whichever fit its offset
// kind selects: 1-14 by value, 15-27 by reference. What arguments 20-23 hold differs per fit; the branch
// sketch draws them in that order as the first and second arc radius of side A's and of side B's S bend,
// whose arcs together cover the side's run.
#pragma once
#include <cstdint>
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

// The centre offset (芯ﾌﾚ). Results: 18 side A run, 19 side B run, 20 side A radius, 21 side A straight, 22
// side B radius, 23 side B straight, 24-25 side A angle, 26-27 side B angle. Also warns when a flange of a
// connection end may hit the other leg.
void Fit_2Mata_Shin(double W1, double W2, double W3, double S1, double S2, double Offset_A, double Offset_B,
                    double Reference1, double Reference2, double Radius, double Angle, double Offset_Reach, double Rise,
                    double Leg1_Run, double& Branch_Length, double& Leg_B_Start, double& End_Straight, double& Run_A,
                    double& Run_B, double& Result1, double& Result2, double& Result3, double& Result4, double& Angle_A1,
                    double& Angle_A2, double& Angle_B1, double& Angle_B2);

// The outer offset (外ﾌﾚ, both offsets positive). Results: 18 and 19 the common run, 20 side A straight, 21
// side A radius, 22 side B radius, 23 side B straight, 24-25 and 26-27 the angles.
void Fit_2Mata_Soto(double W1, double W2, double W3, double S1, double S2, double Offset_A, double Offset_B,
                    double Reference1, double Reference2, double Radius, double Angle, double Offset_Reach, double Rise,
                    double Leg1_Run, double& Branch_Length, double& Leg_B_Start, double& End_Straight, double& Run_A,
                    double& Run_B, double& Result1, double& Result2, double& Result3, double& Result4, double& Angle_A1,
                    double& Angle_A2, double& Angle_B1, double& Angle_B2);

// The inner offset (内ﾌﾚ, both offsets negative). Results: 18 side A run, 19 side B run, 20 side A radius (the
// radius given), 21 side A straight, 22 side B straight, 23 side B radius, 24-25 and 26-27 the angles.
void Fit_2Mata_Uchi(double W1, double W2, double W3, double S1, double S2, double Offset_A, double Offset_B,
                    double Reference1, double Reference2, double Radius, double Angle, double Offset_Reach, double Rise,
                    double Leg1_Run, double& Branch_Length, double& Leg_B_Start, double& End_Straight, double& Run_A,
                    double& Run_B, double& Result1, double& Result2, double& Result3, double& Result4, double& Angle_A1,
                    double& Angle_A2, double& Angle_B1, double& Angle_B2);

// The centre offset of ２又_R-S whose leg turns up or down (boxes W1, S1, S2, W2, W3, L1, F1, F2, C1, C2, C5,
// R3 and R5 of that shape). Offset_A and Offset_B are its F3 and F4, Reference1 and Reference2 its F1 and F2;
// W1, W2, W3, S1, Radius and Angle are not read.
void Fit_2Mata_ShinTate(double W1, double W2, double W3, double S1, double S2, double Offset_A, double Offset_B,
                        double Reference1, double Reference2, double Radius, double Angle, double Offset_Reach,
                        double Rise, double Leg1_Run, double& L1, double& C1, double& C2, double& Run_B, double& Run_A,
                        double& C5, double& Radius_A, double& Straight_A, double& Radius_B, double& Straight_B,
                        double& Angle_A1, double& Angle_A2, double& Angle_B1, double& Angle_B2);

}  // namespace mrx6
