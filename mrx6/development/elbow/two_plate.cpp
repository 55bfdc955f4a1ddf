/*
 * Develops one piece of a two-piece taper elbow into four plates. It first derives the edge
 * lengths P, Q, J, K and O from the sizes and the three straights, and all plates draw on these,
 * so that mating edges agree in length. Each plate then follows one order: outline with seams,
 * shape lines without them, closing of its groups, area into Kind_Now 9 to 12. The lists, the edge
 * angles and Kind_Now are global state shared with the drawing helpers. A wrong piece, shape or
 * height pair throws before the first outline entry.
 */
#include "mrx6/development/elbow/two_plate.h"

#include <array>
#include <cmath>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/elbow/plates.h"
#include "mrx6/development/core/edge_words.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {


double RD(double x) { return Round_Down(x, -3); }
double RO(double x) { return Round_Off(x, -3); }

// The polygon of a plate's edge steps, from index 1 as Polygon_Area reads it.
struct Mai2_Polygon {
  // Index 0 stays unused, so 14 steps fit; at() throws beyond that. The longest plate here takes
  // 7.
  std::array<double, 15> x{}, y{};
  int16_t n = 0;
  void Step(double dx, double dy) {
    ++n;
    x.at(static_cast<std::size_t>(n)) = dx;
    y.at(static_cast<std::size_t>(n)) = dy;
  }
  // The axes are handed over swapped, which mirrors the clockwise walk of these plates into a
  // counterclockwise one. The division turns mm² into m².
  double Area_M2() const { return Polygon_Area(y, x, n) / 1000000; }
};

// Closes the plate's outline group and gives it an empty rib and fold group, so that the n-th
// group of each list belongs to the same plate.
void Mai2_Groups() {
  Rib_Fold_Groups_Empty();
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

}  // namespace

void Tenkai_Erubo_2Mai(const Size_View& s, int16_t piece) {
  if (piece != 1 && piece != 2) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Erubo_2Mai_Piece " + std::to_string(piece));
  }
  Tenkai_ItemSetup(s);
  const bool outer = Tenkai_Shape == "外ﾃｰﾊﾟｰｴﾙﾎﾞ";
  if (!outer && Tenkai_Shape != "両ﾃｰﾊﾟｰｴﾙﾎﾞ") {
    throw Tenkai_Error(Tenkai_Msg::Two_Piece_Shape, Tenkai_Shape);
  }
  const double W1 = s.W1, H1 = s.H1, W2 = s.W2, H2 = s.H2;
  const double F1 = s.F1, F2 = s.F2, R1 = s.R1;
  // The side plates run straight from the split joint, H1 across, to the piece's end, H2 across: they
  // close only when the two heights are one. The entry check keeps them equal for these shapes.
  if (H1 != H2) {
    throw Tenkai_Error(Tenkai_Msg::Two_Piece_Heights, H1, H2);
  }
  const double S1 = s.S1, S2 = s.S2, C1 = s.C1, C2 = s.C2;

  // The straights of the piece's own end and of the split joint, which is connection end 3.
  double t1 = 0, t2 = 0, t3 = 0;
  // The straights stay 0 unless the item's own shape is one of the two tapers.
  if (Development_Item().shape == "外ﾃｰﾊﾟｰｴﾙﾎﾞ" || Development_Item().shape == "両ﾃｰﾊﾟｰｴﾙﾎﾞ") {
    t1 = TyokuSun_W1;
    t2 = TyokuSun_W2;
    t3 = TyokuSun_W3;
  }
  const int16_t end_own = piece, end_split = 3;
  const double G1 = F1 - t1, G2 = F2 - t2;
  // The least outer taper that leaves room for the split joint's straight on the outer side.
  const double D3 = RD(std::sqrt(t3 * t3 + t3 * t3));
  double CR = 0, K = 0;
  // CR is the taper left after the split straight, and K this piece's half of it, measured along
  // the 45-degree slope. With C1 = 200 and t3 = 30, D3 is 42.426, CR 157.574 and K 111.421. A
  // smaller C1 leaves K at 0, and the plates then have no taper edge.
  if (C1 >= D3) {
    CR = C1 - D3;
    K = RD(std::sqrt((CR / 2) * (CR / 2) + (CR / 2) * (CR / 2)));
  }
  // The cut where an edge meets a connection edge directly: sloped when the single seam has ears.
  const std::string SC = (Mimi_Set[1] == 2 || Mimi_Set[1] == 3) ? Edge_Cut_Slope : "ハゼ直角カット";
  const double Ep = piece == 1 ? t1 : t2;
  // The widths cross over: piece 1 ends on an edge W2 wide, while its outer side O runs past W1.
  const double We = piece == 1 ? W2 : W1;
  const double half = 45.0 / 2;

  // ---- The inner edge of the top and bottom plate.
  const double Dsub = C1 >= D3 ? std::sqrt((C1 / 2) * (C1 / 2) + (C2 / 2) * (C2 / 2)) : t3;
  double J = 0, P = 0, Q = 0, r = 0, ax = 0, ay = 0, Ea = 0, Eb = 0, Lin = 0, x0 = 0, xk = 0;
  double Vx = 0, Vy = 0, a = 0;
  std::string k1, k2, k3;
  if (outer) {
    // J is the length of the split joint: the diagonal from the arc's centre to the square outer
    // corner, less the radius and less what the outer taper takes off. With R1 = 100, W2 = 300 and
    // C1 = C2 = 200 that is 565.685 - 100 - 141.421 = 324.264.
    J = RD(std::sqrt((R1 + W2) * (R1 + W2) + (R1 + W2) * (R1 + W2)) - R1 - Dsub);
    const double X1 = R1 < F1 ? F1 - R1 : 0, X2 = R1 < F2 ? F2 - R1 : 0;
    const double T = RD(Mul_Tan(R1, half));
    // P and Q are the tangent lengths on the end's side and on the split's side, each without its
    // straight. F1 = 400, R1 = 100 and straights of 30 give P = 300 + 41.421 - 30 = 311.421 and Q
    // = 11.421.
    P = piece == 1 ? X1 + T - t1 : X2 + T - t2;
    Q = T - t3;
    // The shorter tangent sets the radius so that the arc fits on both sides. The surplus of the
    // longer one becomes a straight, Ea before the arc or Eb after it, and equal tangents leave
    // neither.
    r = RD(Div_Tan(Min_Of(P, Q), half));
    ay = RD(Mul_Sin(r, 45));
    ax = piece == 1 ? RD(r - Mul_Cos(r, 45)) : RO(r - Mul_Cos(r, 45));
    if (P > Q) Ea = P - Q;
    if (P < Q) Eb = Q - P;
    Lin = Arc_Len(r, 45) + Ea + Eb;
    x0 = Mul_Cos(Q, 45);
    xk = x0 + UchiHazeSiro_S;
  } else {
    const double U1 = S1 > 0 ? S1 - t2 : 0, U2 = S2 > 0 ? S2 - t1 : 0;
    double Lx = 0, Ly = 0;
    // With both inner straights the connection straights cancel out: Lx is F1 - S2 and Ly is F2 -
    // S1, 300 each for legs of 400 and S1 = S2 = 100. In the other cases the two legs are equal.
    if (S1 > 0 && S2 > 0) {
      Lx = G1 - U2;
      Ly = G2 - U1;
    } else if (S1 > 0) {
      Lx = Ly = G1;
    } else if (S2 > 0) {
      Lx = Ly = G2;
    } else {
      Lx = Ly = Min_Of(G1, G2);
    }
    const double Ch = std::sqrt(Lx * Lx + Ly * Ly);
    // Half the chord Ch is the distance from the inner corner to the inner taper along the
    // diagonal, so it takes the place the radius has for the outer taper elbow. W2 = 300 and Lx =
    // Ly = 300 give J = 494.974.
    J = RD(std::sqrt((W2 + Lx) * (W2 + Lx) + (W2 + Ly) * (W2 + Ly)) - Ch / 2 - Dsub);
    if (piece == 1) {
      P = G1 - Ly;
      Q = RD(Ch / 2) - t3;
    } else {
      P = G2 - Lx;
      Q = Ch / 2 - t3;
    }
    const double cx = RD(Mul_Cos(Q, 45)), cy = RD(Mul_Sin(Q, 45));
    Vx = piece == 1 ? -cx : -cy;
    Vy = piece == 1 ? cy : cx;
    a = piece == 1 ? Vec_Deg(cy, cx) : Vec_Deg(cx, cy);
    // P > 0 means a straight comes before the taper, and their corner gets slope cuts. Otherwise
    // the taper starts at the connection edge and takes the seam's cut; k1 and k2 stay empty
    // because that edge is not drawn.
    if (P > 0) {
      k1 = Edge_Cut_None;
      k2 = Edge_Cut_Slope;
      k3 = Edge_Cut_Slope;
    } else {
      k3 = SC;
    }
    x0 = Mul_Cos(Q, 45);
    xk = P > 0 ? x0 + UchiHazeSiro_S : x0;
  }
  const double Jx = RD(Mul_Cos(J, 45)), Jy = RD(Mul_Sin(J, 45));

  // ---- The outer edge.
  const double Kx = K > 0 ? RD(Mul_Cos(K, 45)) : 0, Ky = K > 0 ? RD(Mul_Sin(K, 45)) : 0;
  // The outer straight is the whole outer side less the taper and the end's straight: 400 + 300 -
  // 157.574 - 42.426 - 30 = 470.
  const double O = piece == 1 ? F1 + W1 - CR - D3 - t1 : F2 + W2 - CR - D3 - t2;
  const std::string o1 = K > 0 ? Edge_Cut_None : SC;
  const std::string o3 = K > 0 ? Edge_Cut_Slope : Edge_Cut_Skew;
  const double t3x = Mul_Cos(t3, 45), t3y = Mul_Sin(t3, 45);
  const double Ebx = Mul_Cos(Eb, 45), Eby = Mul_Sin(Eb, 45);

  // ---- Plates 1 and 2, the top and the bottom plate: from the inner corner of the piece's end up the
  // inner side, across the split joint, down the outer side and back along the end.
  for (int16_t n = 1; n <= 2; ++n) {
    // Both passes draw the same plate; this number and the Kind_Now slot tell them apart.
    Erubo_TenChi = n;
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, x0, 0});
    if (outer) {
      Edge_Angle1 = Edge_Angle2 = 180;
      if (Ea > 0) Haze_Edge(0, Ea, Edge_Cut_None, Edge_Cut_None, Edge_Seam_InnerSingle, Ea);
      // Set for this one arc and put back at once, so that the setting does not carry over to
      // later edges.
      ArcHaze_Uchi = -1;
      Haze_Arc(-r, 0, -ax, ay, Edge_Cut_None, Edge_Cut_None, "2", 0, 45);
      ArcHaze_Uchi = 0;
      if (Eb > 0) Haze_Edge(-Ebx, Eby, Edge_Cut_None, Edge_Cut_None, Edge_Seam_InnerSingle, Eb);
    } else {
      if (P > 0) {
        Edge_Angle1 = 180;
        // The corner's angle is given twice, as the end of this edge and as the start of the next:
        // 135 degrees for a = 45. The two must agree.
        Edge_Angle2 = 180 - a;
        Haze_Edge(0, P, k1, k2, Edge_Seam_InnerSingle, P);
      }
      Edge_Angle1 = P > 0 ? 180 - a : 180;
      Edge_Angle2 = 180;
      Haze_Edge(Vx, Vy, k3, Edge_Cut_None, Edge_Seam_InnerSingle, Q);
    }
    Setu_Edge_Uchi(135, end_split, Edge_Seam_Single, 0, 0, Edge_Cut_None, o1, J, -1, 0);
    if (K > 0) Haze_Edge(Kx, -Ky, Edge_Cut_None, Edge_Cut_Slope, Edge_Seam_Single, K);
    Haze_Edge(0, -O, o3, Edge_Cut_None, Edge_Seam_Single, O);
    if (outer) {
      Setu_Edge_Uchi(270, end_own, Edge_Seam_Single, 0, 0, Edge_Cut_None, Edge_Cut_None, We, 0, -1);
    } else {
      Setu_Edge_Uchi(270, end_own, Edge_Seam_Single, 0, P > 0 ? 0 : a, Edge_Cut_None, P > 0 ? k1 : k3, We, 0, -1);
    }

    // The plate without seams, the split joint's straight t3 deep and the end's straight Ep deep.
    Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, xk, 0});
    if (outer) {
      if (Ea > 0) Kei_Move(0, Ea);
      Arc_Edge(-r, 0, -ax, ay, "2");
      if (Eb > 0) Kei_Move(-Ebx, Eby);
    } else {
      if (P > 0) Kei_Move(0, P);
      Kei_Move(Vx, Vy);
    }
    Kei_Move(Jx, Jy);
    // The pen returns along the joint, goes round the strip t3 deep and ends at the outer corner
    // again, where the outer edge continues.
    Kei_Line(-Jx, -Jy);
    Kei_Move(-t3x, t3y);
    Kei_Move(Jx, Jy);
    Kei_Move(t3x, -t3y);
    if (K > 0) Kei_Move(Kx, -Ky);
    Kei_Move(0, -O);
    Kei_End_Straight(-We, -Ep);
    Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
    Mai2_Groups();

    Mai2_Polygon poly;
    if (outer) {
      if (Ea > 0) poly.Step(0, Ea);
      poly.Step(-ax, ay);
      if (Eb > 0) poly.Step(-Ebx, Eby);
    } else {
      if (P > 0) poly.Step(0, P);
      poly.Step(Vx, Vy);
    }
    poly.Step(Jx, Jy);
    if (K > 0) poly.Step(Kx, -Ky);
    poly.Step(0, -O);
    poly.Step(-We, 0);
    // The polygon runs along the arc's chord, but the arc bulges into the plate, so the segment
    // between them is taken off. For r = 27.572 it is 29.76 mm², rounded to 0.00003 m².
    const double seg = outer && R1 > 0 ? Round_Off(Segment_Area(r, 45, ax, ay) / 1000000, -5) : 0;
    const double strips = (We * Ep + J * t3) / 1000000;
    Kind_Now[static_cast<std::size_t>(8 + n)] = strips + poly.Area_M2() - seg;
  }

  // ---- Plate 3, the outer side plate: the outer straight and the piece's part of the outer taper, the
  // fold between them marked by V notches.
  {
    const std::string c1 = K > 0 ? Edge_Cut_V : SC;
    const std::string c2 = K > 0 ? Edge_Cut_None : SC;
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
    Edge_Angle1 = Edge_Angle2 = 180;
    Haze_Edge(0, O, Edge_Cut_None, c1, Edge_Seam_Double, O);
    if (K > 0) Haze_Edge(0, K, Edge_Cut_V, Edge_Cut_None, Edge_Seam_Double, K);
    Setu_Edge(90, end_split, Edge_Seam_Double, 0, 0, c2, c2, H1);
    // The way down repeats the edges in reverse order with their two cuts exchanged, so that both
    // long sides match at the fold.
    if (K > 0) Haze_Edge(0, -K, Edge_Cut_None, Edge_Cut_V, Edge_Seam_Double, K);
    Haze_Edge(0, -O, c1, Edge_Cut_None, Edge_Seam_Double, O);
    Setu_Edge(270, end_own, Edge_Seam_Double, 0, 0, Edge_Cut_None, Edge_Cut_None, H2);

    Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, HazeSiro_W, 0});
    Kei_Move(0, O);
    // Kei_Across draws the fold and comes back, so the next move climbs from the same side.
    Kei_Across(H1);
    if (K > 0) {
      Kei_Move(0, K);
      Kei_Across(H1);
    }
    Kei_Move(0, t3);
    Kei_Move(H1, 0);
    Kei_Move(0, -t3);
    if (K > 0) Kei_Move(0, -K);
    Kei_Move(0, -O);
    Kei_End_Straight(-H1, -Ep);
    Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
    Mai2_Groups();

    Mai2_Polygon poly;
    poly.Step(0, O);
    if (K > 0) poly.Step(0, K);
    poly.Step(H1, 0);
    if (K > 0) poly.Step(0, -K);
    poly.Step(0, -O);
    poly.Step(-H1, 0);
    Kind_Now[11] = poly.Area_M2() + (H1 * t3 + H1 * Ep) / 1000000;
  }

  // ---- Plate 4, the inner side plate, as long as the top plate's inner edge between the two straights.
  double x4 = 0;
  {
    std::string u1 = Edge_Cut_None, u2 = Edge_Cut_None, u3 = Edge_Cut_None, u4 = Edge_Cut_None;
    std::string u5 = Edge_Cut_None, u6 = Edge_Cut_None, u7 = Edge_Cut_None, u8 = Edge_Cut_None;
    if (!outer) {
      // The V notches mark the fold between straight and taper. Without a straight, u1 and u2 go
      // unread and the taper meets the end edge with the seam's cut. The outer taper elbow has no
      // fold here and keeps all cuts at none.
      if (P > 0) {
        u2 = u3 = Edge_Cut_V;
      } else {
        u1 = u2 = "";
        u3 = SC;
        u7 = u8 = SC;
      }
    }
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
    Edge_Angle1 = Edge_Angle2 = 180;
    if (outer) {
      Haze_Edge(0, Lin, Edge_Cut_None, Edge_Cut_None, Edge_Seam_InnerDouble, Lin);
    } else {
      if (P > 0) Haze_Edge(0, P, u1, u2, Edge_Seam_InnerDouble, P);
      Haze_Edge(0, Q, u3, u4, Edge_Seam_InnerDouble, Q);
    }
    Setu_Edge_Uchi(90, end_split, Edge_Seam_Double, 0, 0, u5, u6, H1, -1, -1);
    if (outer) {
      Haze_Edge(0, -Lin, Edge_Cut_None, Edge_Cut_None, Edge_Seam_InnerDouble, Lin);
    } else {
      Haze_Edge(0, -Q, u4, u3, Edge_Seam_InnerDouble, Q);
      if (P > 0) Haze_Edge(0, -P, u2, u1, Edge_Seam_InnerDouble, P);
    }
    Setu_Edge_Uchi(270, end_own, Edge_Seam_Double, 0, 0, u7, u8, H2, -1, -1);

    // The shape lines are set in by the inner seam allowance, except where the end edge carries
    // the seam's cut; there they start at 0.
    x4 = u8 == Edge_Cut_None ? UchiHazeSiro_W : 0;
    const double along = outer ? Lin : Q;
    Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x4, 0});
    if (!outer && P > 0) {
      Kei_Move(0, P);
      Kei_Across(H2);
    }
    Kei_Move(0, along);
    Kei_End_Straight(H2, t3);
    Kei_Move(0, -along);
    if (!outer && P > 0) Kei_Move(0, -P);
    Kei_End_Straight(-H2, -Ep);
    Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
    Mai2_Groups();

    Mai2_Polygon poly;
    if (!outer && P > 0) poly.Step(0, P);
    poly.Step(0, along);
    poly.Step(H2, 0);
    poly.Step(0, -along);
    if (!outer && P > 0) poly.Step(0, -P);
    poly.Step(-H2, 0);
    // For P = 70, Q = 182.132, H2 = 200 and straights of 30 this is 252.132 × 200 + 12000 =
    // 62426.4 mm², or 0.0624264 m².
    Kind_Now[12] = poly.Area_M2() + (H2 * t3 + H2 * Ep) / 1000000;
  }

  // The marking builder is optional and runs last, when all four plates are in the lists. It gets
  // the x starts of the shape lines of the top, outer and inner plates.
  if (Making_Erubo2Mai) Making_Erubo2Mai(s, xk, HazeSiro_W, x4, t1, t2, t3);
}

void Register_Tenkai_Erubo_2Mai() {
  Register_Tenkai("Tenkai_Erubo_2Mai", [](Tenkai_Args& a) { Tenkai_Erubo_2Mai(a.Sizes, a.Piece); });
}

}  // namespace mrx6
