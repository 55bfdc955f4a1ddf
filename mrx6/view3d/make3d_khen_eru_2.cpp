// The variable-angle elbow with a straight inner wall: one flat inner wall from the end of joint part 1
// to the start of joint part 2, the outer wall on a radius split at its middle. Each plate is a fan
// around the inner start over the outer edge's first half, one triangle across the middle, and a fan
// around the inner end over the second half. No extra straights: the bend joins the joint parts directly.
#include "mrx6/view3d/byouga_data_3d.h"
#include "mrx6/view3d/mesh_elbow.h"
#include "mrx6/view3d/mesh_steps.h"

namespace mrx6 {

namespace {

struct Straight_Plate_Points {
  int16_t I0 = 0, O0 = 0, IB = 0;
  mesh::Outer_Edge edge;
};

Straight_Plate_Points Straight_Plate_Outline(const mesh::Elbow& e, const KhenEru2_Block& b,
                                             const mesh::Outer_Split& s, int plate) {
  Straight_Plate_Points p;
  p.I0 = static_cast<int16_t>(plate == 0 ? 1 : 5);
  p.O0 = static_cast<int16_t>(plate == 0 ? 3 : 7);
  mesh::Outer_First_Half(e, s, b.KhenEru2_OutR, p.O0, plate, p.edge);
  p.IB = e.Diagonal(p.I0, b.KhenEru2_InDX, b.KhenEru2_InDY, b.KhenEru2_InDiag, plate, mesh::Inner);
  mesh::Outer_Second_Half(e, s, b.KhenEru2_OutR, plate, p.edge);
  return p;
}

void Straight_Plate(const Straight_Plate_Points& p, bool swap) {
  mesh::Plate_First_Half(p.I0, p.O0, p.edge, swap);
  mesh::Row({{p.I0, 1}, {p.edge.OM, 1}, {p.IB, 1}}, {{1, 0, 2}}, swap);
  mesh::Plate_Second_Half(p.IB, p.edge, swap);
}

}  // namespace

bool Make3D_KhenEru_2(const KhenEru2_Block& b) {
  mesh::Start(mesh::Drop_Sign(b.KhenEru2_Drop1), mesh::Drop_Sign(b.KhenEru2_Drop2), b.KhenEru2_W1, b.KhenEru2_H1,
              b.KhenEru2_JointLen1);
  mesh::Elbow e;
  e.angle = b.KhenEru2_Angle;
  e.sign = {static_cast<double>(Mesh_Sign1), static_cast<double>(Mesh_Sign2)};
  e.slope = {{{b.KhenEru2_InSlope1, b.KhenEru2_OutSlope1}, {b.KhenEru2_InSlope2, b.KhenEru2_OutSlope2}}};
  const mesh::Outer_Split s = mesh::Split_Outer(b.KhenEru2_OutArc, b.KhenEru2_OutLeg1, b.KhenEru2_OutLeg2,
                                                b.KhenEru2_OutTotal, b.KhenEru2_OutR, b.KhenEru2_Angle);
  Mesh_Div = {mesh::Arc_Divisions(s.a1), mesh::Arc_Divisions(s.a2)};
  Mesh_Inx = 8;
  const Straight_Plate_Points p1 = Straight_Plate_Outline(e, b, s, 0);
  const Straight_Plate_Points p2 = Straight_Plate_Outline(e, b, s, 1);

  Straight_Plate(p1, false);
  Straight_Plate(p2, true);
  mesh::Inner_Straight(p1.I0, p2.I0, p1.IB, p2.IB);
  mesh::Outer_Wall(p1.O0, p2.O0, p1.edge, p2.edge);

  return mesh::Elbow_Joint2(e, {p1.IB, p1.edge.OE, p2.IB, p2.edge.OE}, b.KhenEru2_JointLen2,
                            {b.KhenEru2_W1, b.KhenEru2_H1, b.KhenEru2_Flange1, b.KhenEru2_JointKind1, b.KhenEru2_W2,
                             b.KhenEru2_H2, b.KhenEru2_Flange2, b.KhenEru2_JointKind2});
}

}  // namespace mrx6
