// The variable-angle elbow with a sharp inner corner: the inner wall two legs meeting at the corner, the
// outer wall on a radius split at its middle. Each plate is a fan around the inner start over the outer
// edge's first half, two triangles from the outer middle to the inner legs, and a fan around the inner
// end over the second half.
#include "mrx6/view3d/byouga_data_3d.h"
#include "mrx6/view3d/mesh_elbow.h"
#include "mrx6/view3d/mesh_steps.h"

namespace mrx6 {

namespace {

using mesh::Inner;

struct Corner_Plate_Points {
  int16_t I0 = 0, O0 = 0, IA = 0, IB = 0;
  mesh::Outer_Edge edge;
};

Corner_Plate_Points Corner_Plate_Outline(const mesh::Elbow& e, const KhenEru3_Block& b, const mesh::Outer_Split& s,
                                         int plate) {
  Corner_Plate_Points p;
  p.I0 = static_cast<int16_t>(plate == 0 ? 8 : 10);
  p.O0 = static_cast<int16_t>(plate == 0 ? 9 : 11);
  mesh::Outer_First_Half(e, s, b.KhenEru3_OutR, p.O0, plate, p.edge);
  p.IA = e.Leg1(p.I0, b.KhenEru3_InLeg1, plate, Inner);
  p.IB = e.Leg2(p.IA, b.KhenEru3_InLeg2, plate, Inner);
  mesh::Outer_Second_Half(e, s, b.KhenEru3_OutR, plate, p.edge);
  return p;
}

void Corner_Plate(const Corner_Plate_Points& p, bool swap) {
  mesh::Plate_First_Half(p.I0, p.O0, p.edge, swap);
  mesh::Row({{p.I0, 1}, {p.edge.OM, 1}, {p.IA, 1}}, {{1, 0, 2}}, swap);
  mesh::Row({{p.IA, 1}, {p.edge.OM, 1}, {p.IB, 1}}, {{1, 0, 2}}, swap);
  mesh::Plate_Second_Half(p.IB, p.edge, swap);
}

}  // namespace

bool Make3D_KhenEru_3(const KhenEru3_Block& b) {
  mesh::Start(mesh::Drop_Sign(b.KhenEru3_Drop1), mesh::Drop_Sign(b.KhenEru3_Drop2), b.KhenEru3_W1, b.KhenEru3_H1,
              b.KhenEru3_JointLen1);
  mesh::Elbow e;
  e.angle = b.KhenEru3_Angle;
  e.sign = {static_cast<double>(Mesh_Sign1), static_cast<double>(Mesh_Sign2)};
  e.slope = {{{b.KhenEru3_InSlope1, b.KhenEru3_OutSlope1}, {b.KhenEru3_InSlope2, b.KhenEru3_OutSlope2}}};
  const mesh::Outer_Split s = mesh::Split_Outer(b.KhenEru3_OutArc, b.KhenEru3_OutLeg1, b.KhenEru3_OutLeg2,
                                                b.KhenEru3_OutTotal, b.KhenEru3_OutR, b.KhenEru3_Angle);
  Mesh_Div = {mesh::Arc_Divisions(s.a1), mesh::Arc_Divisions(s.a2)};
  mesh::Elbow_Extra1(e, b.KhenEru3_Extra1);
  const Corner_Plate_Points p1 = Corner_Plate_Outline(e, b, s, 0);
  const Corner_Plate_Points p2 = Corner_Plate_Outline(e, b, s, 1);

  Corner_Plate(p1, false);
  Corner_Plate(p2, true);
  mesh::Inner_Straight(p1.I0, p2.I0, p1.IA, p2.IA);
  mesh::Inner_Straight(p1.IA, p2.IA, p1.IB, p2.IB);
  mesh::Outer_Wall(p1.O0, p2.O0, p1.edge, p2.edge);

  return mesh::Elbow_End2(e, {p1.IB, p1.edge.OE, p2.IB, p2.edge.OE}, b.KhenEru3_Extra2, b.KhenEru3_JointLen2,
                          {b.KhenEru3_W1, b.KhenEru3_H1, b.KhenEru3_Flange1, b.KhenEru3_JointKind1, b.KhenEru3_W2,
                           b.KhenEru3_H2, b.KhenEru3_Flange2, b.KhenEru3_JointKind2});
}

}  // namespace mrx6
