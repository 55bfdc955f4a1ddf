// The variable-angle elbow with both walls on radii. Each plate's outline: the inner edge a leg, an arc
// of radius A in 18 equal steps and a leg; the outer edge split at its middle so that the plate is three
// fans (around the inner start over the outer edge's first half, around the outer middle over the whole
// inner edge, around the inner end over the outer edge's second half). The two walls are bands between
// the plates' edges.
#include "mrx6/common/numeric.h"
#include "mrx6/view3d/byouga_data_3d.h"
#include "mrx6/view3d/mesh_elbow.h"
#include "mrx6/view3d/mesh_steps.h"

namespace mrx6 {

namespace {

using mesh::Inner;
using mesh::Outer;

struct Plate_Points {
  int16_t I0 = 0, O0 = 0, OM = 0, IA = 0, IB = 0, ON = 0, OE = 0;
  std::vector<int16_t> R, C, S;  // [0] the piece's start, then its steps
  int16_t OA() const { return R[0]; }
};

Plate_Points Plate_Outline(const mesh::Elbow& e, const KhenEru1_Block& b, const mesh::Outer_Split& s, int plate) {
  Plate_Points p;
  p.I0 = static_cast<int16_t>(plate == 0 ? 8 : 10);
  p.O0 = static_cast<int16_t>(plate == 0 ? 9 : 11);
  const double B = b.KhenEru1_OutR, A = b.KhenEru1_InR;
  p.R.push_back(e.Leg1(p.O0, s.Sa, plate, Outer));
  if (s.a1 > 0) {
    const int n = mesh::Arc_Divisions(s.a1);
    const double step = Round_Off(s.phiA / n, -6);
    double phi = 0;
    for (int k = 1; k <= n; ++k) {
      phi += step;
      p.R.push_back(e.Arc(p.OA(), B, phi, plate, Outer));
    }
  }
  p.OM = e.Leg2(p.R.back(), s.Sb, plate, Outer);
  p.C.push_back(e.Leg1(p.I0, b.KhenEru1_InLeg1, plate, Inner));
  p.IA = p.C[0];
  const double stepC = b.KhenEru1_Angle / 18;
  double psi = 0;
  for (int k = 1; k <= 18; ++k) {
    psi += stepC;
    p.C.push_back(e.Arc(p.IA, A, psi, plate, Inner));
  }
  p.IB = e.Leg2(p.C.back(), b.KhenEru1_InLeg2, plate, Inner);
  p.ON = s.sc_on_leg1 ? e.Leg1(p.OM, s.Sc, plate, Outer) : e.Leg2(p.OM, s.Sc, plate, Outer);
  // The second half's arc continues the first half's when there is one, else it begins at the middle.
  const int16_t from = s.a1 > 0 ? p.OA() : p.ON;
  p.S.push_back(p.ON);
  if (s.a2 > 0) {
    const int n = mesh::Arc_Divisions(s.a2);
    const double step = Round_Off(s.phiB / n, -6);
    double phi = s.phiA;
    for (int k = 1; k <= n; ++k) {
      phi = step + phi;
      p.S.push_back(e.Arc(from, B, phi, plate, Outer));
    }
  }
  p.OE = e.Leg2(p.S.back(), s.Sd, plate, Outer);
  return p;
}

void Plate(const Plate_Points& p, bool swap) {
  using mesh::Row;
  Row({{p.I0, 1}, {p.O0, 1}, {p.OA(), 1}}, {{0, 2, 1}}, swap);
  if (p.R.size() > 1) mesh::Fan_Arc(p.OA(), p.I0, p.R, {1, 2, 0}, {0, 1, -1}, swap);
  Row({{p.I0, 1}, {p.R.back(), 1}, {p.OM, 1}}, {{0, 2, 1}}, swap);
  Row({{p.I0, 1}, {p.OM, 1}, {p.IA, 1}}, {{1, 0, 2}}, swap);
  mesh::Fan_Arc(p.IA, p.OM, p.C, {0, 2, 1}, {-1, 1, 0}, swap);
  Row({{p.C.back(), 1}, {p.OM, 1}, {p.IB, 1}}, {{0, 2, 1}}, swap);
  Row({{p.IB, 1}, {p.OM, 1}, {p.ON, 1}}, {{0, 2, 1}}, swap);
  if (p.S.size() > 1) mesh::Fan_Arc(p.ON, p.IB, p.S, {1, 2, 0}, {0, 1, -1}, swap);
  Row({{p.IB, 1}, {p.S.back(), 1}, {p.OE, 1}}, {{0, 2, 1}}, swap);
}

}  // namespace

bool Make3D_KhenEru_1(const KhenEru1_Block& b) {
  mesh::Start(mesh::Drop_Sign(b.KhenEru1_Drop1), mesh::Drop_Sign(b.KhenEru1_Drop2), b.KhenEru1_W1, b.KhenEru1_H1,
              b.KhenEru1_JointLen1);
  mesh::Elbow e;
  e.angle = b.KhenEru1_Angle;
  e.sign = {static_cast<double>(Mesh_Sign1), static_cast<double>(Mesh_Sign2)};
  e.slope = {{{b.KhenEru1_InSlope1, b.KhenEru1_OutSlope1}, {b.KhenEru1_InSlope2, b.KhenEru1_OutSlope2}}};
  const mesh::Outer_Split s = mesh::Split_Outer(b.KhenEru1_OutArc, b.KhenEru1_OutLeg1, b.KhenEru1_OutLeg2,
                                                b.KhenEru1_OutTotal, b.KhenEru1_OutR, b.KhenEru1_Angle);
  Mesh_Div = {mesh::Arc_Divisions(s.a1), mesh::Arc_Divisions(s.a2)};
  mesh::Elbow_Extra1(e, b.KhenEru1_Extra1);
  const Plate_Points p1 = Plate_Outline(e, b, s, 0);
  const Plate_Points p2 = Plate_Outline(e, b, s, 1);

  Plate(p1, false);
  Plate(p2, true);
  // The inner wall: leg, the 18 arc steps, leg.
  mesh::Inner_Straight(p1.I0, p2.I0, p1.IA, p2.IA);
  mesh::Band_Arc(mesh::Inner_Band, p1.IA, p2.IA, p1.C, p2.C);
  mesh::Inner_Straight(p1.C.back(), p2.C.back(), p1.IB, p2.IB);
  // The outer wall: leg 1, the first half's arc, up to and past the middle, the second half's arc, leg 2.
  mesh::Row({{p1.O0, 2}, {p2.O0, 1}, {p1.OA(), 1}, {p2.OA(), 2}}, {{0, 4, 2}, {1, 3, 5}});
  if (p1.R.size() > 1) mesh::Band_Arc(mesh::Outer_Band, p1.OA(), p2.OA(), p1.R, p2.R);
  mesh::Outer_Straight(p1.R.back(), p2.R.back(), p1.OM, p2.OM);
  mesh::Outer_Straight(p1.OM, p2.OM, p1.ON, p2.ON);
  if (p1.S.size() > 1) mesh::Band_Arc(mesh::Outer_Band, p1.ON, p2.ON, p1.S, p2.S);
  mesh::Outer_Straight(p1.S.back(), p2.S.back(), p1.OE, p2.OE);

  return mesh::Elbow_End2(e, {p1.IB, p1.OE, p2.IB, p2.OE}, b.KhenEru1_Extra2, b.KhenEru1_JointLen2,
                          {b.KhenEru1_W1, b.KhenEru1_H1, b.KhenEru1_Flange1, b.KhenEru1_JointKind1, b.KhenEru1_W2,
                           b.KhenEru1_H2, b.KhenEru1_Flange2, b.KhenEru1_JointKind2});
}

}  // namespace mrx6
