// The work values of the S90 offset-pipe development: the item's sizes and the plan values of the crank
// that the driver works out, the per-plate values the plate routines hand the seam primitives, the sheet
// area work, and the tables of the warped (rising) top or bottom plate: its boundary points in three
// dimensions, the same points unfolded into the plane, and the arcs fitted through them. One record, one
// reset: the driver starts every item from an empty record, so nothing of an earlier item survives.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mrx6 {

// One boundary point of a warped plate in three dimensions, with the segment that ends at it and the rung
// or diagonal to its partner on the other side.
struct S90_Point3 {
  double X = 0, Y = 0, Z = 0;
  double Rise = 0;      // rise of the segment that ends here
  double Plan = 0;      // plan length of that segment (the arc length on a bend)
  double PlanSum = 0;   // plan length from end 1 along the side
  double Rise2 = 0;     // the segment's rise again
  double True = 0;      // true length of the segment
  double PartnerPlan = 0, PartnerTrue = 0, PartnerDz = 0;
};

// The same point unfolded: where it lies, the step from the previous point of its side, that step's length
// and the unfolded length from end 1.
struct S90_FlatPoint {
  double X = 0, Y = 0, Dx = 0, Dy = 0, Step = 0, Sum = 0;
};

// An arc through three unfolded points: centre and chord seen from the first point, radius, central
// angle, arc length and the running length of its set, and the first, third and middle point.
struct S90_FitArc {
  double Cx = 0, Cy = 0, R = 0, Chx = 0, Chy = 0, Angle = 0, Len = 0, Sum = 0, X1 = 0, Y1 = 0, X3 = 0, Y3 = 0;
  double X2 = 0, Y2 = 0;
};

// A stretch of one side: its points from element 0 (a later stretch repeats where the one before it
// ended), in three dimensions and unfolded; N the last element filled.
struct S90_Stretch {
  std::array<S90_Point3, 51> Pt{};
  std::array<S90_FlatPoint, 51> Fl{};
  int16_t N = 0;
};

// The arcs fitted to one curved run, from element 1; Cnt of them.
struct S90_Fit_Set {
  std::array<S90_FitArc, 21> Arc{};
  int16_t Cnt = 0;
};

struct S90_Module {
  // ---- The item's sizes, the straight lengths of the ends and the end numbers.
  double S90_W1 = 0, S90_W2 = 0, S90_W3 = 0, S90_H1 = 0, S90_H2 = 0, S90_L1 = 0, S90_L2 = 0;
  double S90_F1 = 0, S90_F2 = 0, S90_R1 = 0, S90_R2 = 0, S90_R3 = 0, S90_R4 = 0, S90_T1 = 0, S90_T2 = 0;
  int16_t S90_End1 = 1, S90_End2 = 2;
  double S90_TopUp = 0, S90_BotUp = 0;  // 天板UP(1), 地板UP(1)

  // ---- The plan of the crank, in the order it is worked out.
  double S90_F1Net = 0, S90_F2Net = 0, S90_Rad1 = 0, S90_Rad2 = 0, S90_Rad3 = 0, S90_Rad4 = 0;
  double S90_Shift1 = 0, S90_Leg1In = 0, S90_Leg1Out = 0, S90_Extra1 = 0;
  double S90_Shift2 = 0, S90_Leg2In = 0, S90_Leg2Out = 0, S90_Extra2 = 0;
  double S90_Mid = 0, S90_MidA = 0, S90_MidB = 0;
  // The warped plate's layout of the same plan: what one side of a bend has beyond the other, on the
  // side that has it (leg 1's outer straight beyond the inner on A, or the inner beyond the outer on B;
  // bend 1's shift on A, or on B when its outer radius passes the inner plus the width; bend 2 the other
  // way round), and the stretches both sides share: the legs and the middle run.
  double S90_ExA1 = 0, S90_ExB1 = 0, S90_ShA1 = 0, S90_ShB1 = 0, S90_ShA2 = 0, S90_ShB2 = 0;
  double S90_ExA2 = 0, S90_ExB2 = 0, S90_Leg1 = 0, S90_Leg2 = 0, S90_MidC = 0;
  double S90_Arc1 = 0, S90_Arc2 = 0, S90_Arc3 = 0, S90_Arc4 = 0;
  double S90_SideA = 0, S90_SideB = 0;
  double S90_SideA_TopHyp = 0, S90_SideA_BotHyp = 0, S90_SideB_TopHyp = 0, S90_SideB_BotHyp = 0;
  double S90_SlopeA_Top = 0, S90_SlopeA_Bot = 0, S90_SlopeB_Top = 0, S90_SlopeB_Bot = 0;

  // ---- The plate being built.
  int16_t S90_PlateNo = 0;
  double S90_Rise = 0, S90_SideLen = 0, S90_SideTopHyp = 0, S90_SideBotHyp = 0;
  double S90_Corner1 = 0, S90_Corner2 = 0;
  std::string S90_SideCut;
  std::array<std::string, 17> S90_Cut{};  // 1-16; a side plate uses 1-4
  double S90_End2Ang = 0;

  // ---- Sheet area: the net outline as increments from element 1 (as many as the plate needs).
  std::vector<double> S90_AreaDX, S90_AreaDY;
  int16_t S90_AreaN = 0;
  double S90_AreaPoly = 0, S90_AreaStraight = 0;
  int16_t S90_AreaSlot = 0;

  // ---- The warped plate: zones, parts, divisions, steps and step angles of the bends.
  double S90_Zone1 = 0, S90_Zone2 = 0, S90_Part1A = 0, S90_Part1B = 0, S90_Part2A = 0, S90_Part2B = 0;
  int16_t S90_Div1A = 0, S90_Div1B = 0, S90_Div2A = 0, S90_Div2B = 0, S90_DivR1 = 0, S90_DivR3 = 0;
  double S90_Step1A = 0, S90_Step1B = 0, S90_Step2A = 0, S90_Step2B = 0, S90_StepR1 = 0, S90_StepR3 = 0;
  double S90_Deg1A = 0, S90_Deg1B = 0, S90_Deg2A = 0, S90_Deg2B = 0, S90_DegR1 = 0, S90_DegR3 = 0;
  double S90_SlopeA = 0, S90_SlopeB = 0, S90_Ang = 0;
  S90_Stretch S90_A1, S90_B1, S90_A2, S90_B2, S90_A3, S90_B3;
  S90_Fit_Set S90_Fit_A1, S90_Fit_A2, S90_Fit_A3, S90_Fit_B1, S90_Fit_B2, S90_Fit_B3;
  int16_t S90_FitCnt = 0;
  // Where each stretch's pieces lie (element numbers), for the outline and the fitting; 0 where absent.
  int16_t S90_A1_Leg = 0, S90_A1_Extra = 0, S90_A1_ArcFrom = 0;
  int16_t S90_B1_Leg = 0, S90_B1_Extra = 0, S90_B1_ArcFrom = 0, S90_B1_ArcTo = 0, S90_B1_Shift = 0, S90_B1_Mid = 0;
  int16_t S90_A2_ArcTo = 0, S90_A2_Shift = 0, S90_A2_Mid = 0, S90_A2_Shift2 = 0;
  int16_t S90_B2_Shift = 0, S90_B2_ArcFrom = 0;
  int16_t S90_A3_ArcTo = 0, S90_A3_Extra = 0, S90_A3_Leg = 0;
  int16_t S90_B3_ArcTo = 0, S90_B3_Extra = 0, S90_B3_Leg = 0;
};

extern S90_Module S90_M;

void Reset_Tenkai_S90_State();

}  // namespace mrx6
