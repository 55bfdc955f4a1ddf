/*
 * Puts the two end edges of a dropping elbow plate into the outline and shape-line streams, while
 * the caller draws the long edges between them. The opening call resets the shared edge angles and
 * end extensions, so it comes before the outline's end edges. The strip moves are relative and
 * continue from the pen's last position.
 */
#include "mrx6/development/elbow/drop_ends.h"

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

double Erubo_Drop_Open(const Size_View& s, double W1) {
  const double y0 = W1 + s.F1 + HazeSiro_S - Erubo_StraightB;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, y0});
  Edge_Angle1 = Edge_Angle2 = 180.0;
  Erubo_ExtA = Erubo_ExtB = 0;
  return y0;
}

void Erubo_Drop_End_B(double w, const std::string& seam, double W2) {
  Setu_Edge_Uchi(w + 270, Erubo_EndNo[1], seam, 0.0, Erubo_ExtB, ErCut_EndB_Out, ErCut_EndB_In, W2, 0, -1);
}

void Erubo_Drop_End_A(const std::string& seam, double W1) {
  Setu_Edge_Uchi(180.0, Erubo_EndNo[0], seam, Erubo_ExtA, 0.0, ErCut_EndA_In, ErCut_EndA_Out, W1, -1, 0);
}

void Erubo_Drop_Net_End_B(double sB, double w, double Ex, double Ey) {
  // At w = 90 this is (sB, 0), square to a vertical end line.
  Kei_Move(Mul_Sin(sB, w), -Mul_Cos(sB, w));
  Kei_Move(Ex, Ey);
  Kei_Move(-Mul_Sin(sB, w), Mul_Cos(sB, w));
  Kei_Move(-Ex, -Ey);
  // The four moves above return to the outer corner, so this line leaves the pen at the inner
  // corner.
  Kei_Line(Ex, Ey);
}

void Erubo_Drop_Net_End_A(double sA, double W1) {
  Kei_Move(-sA, 0);
  Kei_Move(0, W1);
  Kei_Move(sA, 0);
  Kei_Move(0, -W1);
  Kei_Line(0, W1);
}

void Erubo_Drop_Net_End_A_Line_First(double sA, double W1) {
  Kei_Move(0, W1);
  Kei_Line(0, -W1);
  Kei_Move(-sA, 0);
  Kei_Move(0, W1);
  Kei_Move(sA, 0);
}

void Erubo_Drop_Marking(double w, double Bx, double By, double y0, double W2, double& outAngle, double& outX,
                        double& outY) {
  outAngle = w;
  // With W2 = 200 and w = 90 the point lies 100 below the outer corner.
  outX = Bx - Mul_Cos(W2 / 2, w);
  outY = y0 + By - Mul_Sin(W2 / 2, w);
}

}  // namespace mrx6
