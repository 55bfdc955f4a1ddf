// The dropping top or bottom plate of an elbow whose inner and outer corners are both sharp (落ち両角).
// Along the bend the outer and the inner edge each descend evenly from end A to end B, so the plate is a
// warped surface; having no curved edge it is laid flat exactly as four triangles that share the inner
// corner of the bend as their apex, each with its true (3-D) side lengths. The outline carries single
// seams on the outer edge, inner seams on the inner edge and connection edges at both ends; the three
// triangle sides from the apex are the fold lines. No rib lines are drawn on this plate.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/elbow/drop_ends.h"
#include "mrx6/development/elbow/plates.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

void Tenkai_Erubo_OchiRyoKaku(const Size_View& s, int16_t& index, double& outAngle, double& outX, double& outY) {
  const std::string single = "ﾊｾﾞｼﾝｸﾞﾙ", inner = "ﾊｾﾞｼﾝｸﾞﾙ(内ﾊｾﾞ)";
  const double W1 = s.W1, W2 = s.W2;
  const double LegA = Erubo_LegA, LegB = Erubo_LegB;
  const double to = Erubo_OutSlope, ti = Erubo_InSlope;

  // Heights of the bend's corners below end A: a plan length s drops s / tan of its edge's angle.
  const double zK = Div_Tan(W2 + LegA, to);
  const double zI = Div_Tan(LegA, ti);
  const double zB = zK + Div_Tan(W1 + LegB, to);
  // True lengths of the four edges and of the three diagonals from the apex I.
  const double LA = Div_Sin(W2 + LegA, to);
  const double LB = Div_Sin(W1 + LegB, to);
  const double IA = Div_Sin(LegA, ti);
  const double IB = Div_Sin(LegB, ti);
  const double dA = std::sqrt(zI * zI + LegA * LegA + W1 * W1);
  const double dK = std::sqrt((zK - zI) * (zK - zI) + W1 * W1 + W2 * W2);
  const double dB = std::sqrt((zB - zI) * (zB - zI) + LegB * LegB + W2 * W2);

  // The triangles' angles: at the inner corner of end A, and the four apex angles at I.
  const double thA = Cos_Law_Deg(W1, IA, dA);
  const double a1 = Cos_Law_Deg(IA, dA, W1);
  const double a2 = Cos_Law_Deg(dA, dK, LA);
  const double a3 = Cos_Law_Deg(dK, dB, LB);
  const double a4 = Cos_Law_Deg(dB, IB, W2);
  const double phi1 = 180 - (a1 + a2);  // direction of I -> K
  const double phi2 = a3 - phi1;        // I -> Bo, below the x axis
  const double w = 90 - (phi2 + a4);    // end B, from its inner to its outer corner

  // Developed corners relative to the outer corner of end A.
  const double xI = Mul_Cos(IA, 90 - thA);
  const double yI = Mul_Sin(IA, 90 - thA) - W1;
  const double b = std::fabs(yI);
  const double Kx = xI + Mul_Cos(dK, phi1), Ky = Mul_Sin(dK, phi1) - b;
  const double Bx = xI + Mul_Cos(dB, phi2), By = -(Mul_Sin(dB, phi2) + b);
  const double Bix = xI + Mul_Sin(IB, w), Biy = -(Mul_Cos(IB, w) + b);
  const double SAx = Kx, SAy = Ky;
  const double SBx = Bx - Kx, SBy = By - Ky;
  const double Ex = -Mul_Cos(W2, w), Ey = -Mul_Sin(W2, w);
  const double TBx = xI - Bix, TBy = yI - Biy;
  const double TAx = -xI, TAy = -W1 - yI;

  // The plate's outer corner of end A stands on the seam line of the flat plates' start.
  const double y0 = Erubo_Drop_Open(s, W1);
  Haze_Edge(SAx, SAy, ErCut_OutA_S, ErCut_OutA_E, single, LA);
  Haze_Edge(SBx, SBy, ErCut_OutB_S, ErCut_OutB_E, single, LB);
  Erubo_Drop_End_B(w, single, W2);
  Edge_Angle1 = 180.0;
  Edge_Angle2 = w + 90;
  Haze_Edge(TBx, TBy, ErCut_InB_S, ErCut_InB_E, inner, IB);
  Edge_Angle1 = w + 90;
  Edge_Angle2 = 180.0;
  Haze_Edge(TAx, TAy, ErCut_InA_S, ErCut_InA_E, inner, IA);
  Erubo_Drop_End_A(single, W1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // Inner shape: the plate's edges, the connection strip of end B square to the developed end line, the
  // end lines, and the strip of end A.
  const double sB = Erubo_StraightB, sA = Erubo_StraightA;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, y0});
  Kei_Move(SAx, SAy);
  Kei_Move(SBx, SBy);
  Erubo_Drop_Net_End_B(sB, w, Ex, Ey);
  Kei_Move(TBx, TBy);
  Kei_Move(TAx, TAy);
  Erubo_Drop_Net_End_A(sA, W1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // Folds: the three diagonals from the apex, the first drawn from the outer corner of end A.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start, Op::Piece_Start, Op::Pen_Move, 0, y0});
  Ori_Line(xI, yI, 30000.0);
  Ori_Line(Kx - xI, Ky - yI, 30000.0);
  Ori_Move(xI - Kx, yI - Ky);
  Ori_Line(Bx - xI, By - yI, 30000.0);
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  std::array<double, 7> dx{0, SAx, SBx, Ex, TBx, TAx, 0};
  std::array<double, 7> dy{0, SAy, SBy, Ey, TBy, TAy, W1};
  Kind_Now.at(static_cast<std::size_t>(8 + index)) =
      Polygon_Area(dy, dx, 6) / 1000000 + (W1 * sA + W2 * sB) / 1000000;

  // The marking stands at the middle of end B, both coordinates in the outline's frame.
  Erubo_Drop_Marking(w, Bx, By, y0, W2, outAngle, outX, outY);
}

}  // namespace mrx6
