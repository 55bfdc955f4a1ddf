// The variable-angle elbow with both walls on radii. Each plate's outline: the inner edge a leg, an arc
// of radius A in 18 equal steps and a leg; the outer edge split at its middle so that the plate is three
// fans (around the inner start over the outer edge's first half, around the outer middle over the whole
// inner edge, around the inner end over the outer edge's second half). The two walls are bands between
// the plates' edges.
#include <vector>

#include "mrx6/view3d/byouga_data_3d.h"
#include "mrx6/view3d/mesh_elbow.h"
#include "mrx6/view3d/mesh_steps.h"

namespace mrx6 {

namespace {

using mesh::Inner;

struct Round_Plate_Points {
  int16_t I0 = 0, O0 = 0, IA = 0, IB = 0;
  std::vector<int16_t> C;  // [0] IA, then the inner arc's steps
  mesh::Outer_Edge edge;
};

Round_Plate_Points Round_Plate_Outline(const mesh::Elbow& e, const KhenEru1_Block& b, const mesh::Outer_Split& s,
                                       int plate) {
  Round_Plate_Points p;
  p.I0 = static_cast<int16_t>(plate == 0 ? 8 : 10);
  p.O0 = static_cast<int16_t>(plate == 0 ? 9 : 11);
  mesh::Outer_First_Half(e, s, b.KhenEru1_OutR, p.O0, plate, p.edge);
  p.IA = e.Leg1(p.I0, b.KhenEru1_InLeg1, plate, Inner);
  p.C.assign(1, p.IA);
  const double step = b.KhenEru1_Angle / 18;
  double psi = 0;
  for (int k = 1; k <= 18; ++k) {
    psi += step;
    p.C.push_back(e.Arc(p.IA, b.KhenEru1_InR, psi, plate, Inner));
  }
  p.IB = e.Leg2(p.C.back(), b.KhenEru1_InLeg2, plate, Inner);
  mesh::Outer_Second_Half(e, s, b.KhenEru1_OutR, plate, p.edge);
  return p;
}

void Round_Plate(const Round_Plate_Points& p, bool swap) {
  using mesh::Row;
  const int16_t OM = p.edge.OM;
  mesh::Plate_First_Half(p.I0, p.O0, p.edge, swap);
  Row({{p.I0, 1}, {OM, 1}, {p.IA, 1}}, {{1, 0, 2}}, swap);
  mesh::Fan_Arc(p.IA, OM, p.C, {0, 2, 1}, {-1, 1, 0}, swap);
  Row({{p.C.back(), 1}, {OM, 1}, {p.IB, 1}}, {{0, 2, 1}}, swap);
  mesh::Plate_Second_Half(p.IB, p.edge, swap);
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
  const Round_Plate_Points p1 = Round_Plate_Outline(e, b, s, 0);
  const Round_Plate_Points p2 = Round_Plate_Outline(e, b, s, 1);

  Round_Plate(p1, false);
  Round_Plate(p2, true);
  // The inner wall: leg, the 18 arc steps, leg.
  mesh::Inner_Straight(p1.I0, p2.I0, p1.IA, p2.IA);
  mesh::Band_Arc(mesh::Inner_Band, p1.IA, p2.IA, p1.C, p2.C);
  mesh::Inner_Straight(p1.C.back(), p2.C.back(), p1.IB, p2.IB);
  mesh::Outer_Wall(p1.O0, p2.O0, p1.edge, p2.edge);

  return mesh::Elbow_End2(e, {p1.IB, p1.edge.OE, p2.IB, p2.edge.OE}, b.KhenEru1_Extra2, b.KhenEru1_JointLen2,
                          {b.KhenEru1_W1, b.KhenEru1_H1, b.KhenEru1_Flange1, b.KhenEru1_JointKind1, b.KhenEru1_W2,
                           b.KhenEru1_H2, b.KhenEru1_Flange2, b.KhenEru1_JointKind2});
}

}  // namespace mrx6
