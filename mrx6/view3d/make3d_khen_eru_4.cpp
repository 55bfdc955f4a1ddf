// The variable-angle elbow with a sharp outer corner. Each plate is one fan around the outer corner over
// the whole inner edge (a leg, 18 arc steps and a leg; one diagonal; or two legs meeting at a corner),
// closed by a triangle at each end. The outer wall is two flat bands meeting at the corner's edge.
#include <vector>

#include "mrx6/view3d/byouga_data_3d.h"
#include "mrx6/view3d/mesh_elbow.h"
#include "mrx6/view3d/mesh_steps.h"

namespace mrx6 {

namespace {

using mesh::Inner;
using mesh::Outer;

enum class Sharp_Inner { Arc, Diagonal, Corner };

struct Sharp_Plate_Points {
  int16_t I0 = 0, O0 = 0, OK = 0, IA = 0, IB = 0, OE = 0;
  std::vector<int16_t> C;  // [0] IA, then the arc's steps
};

Sharp_Plate_Points Sharp_Plate_Outline(const mesh::Elbow& e, const KhenEru4_Block& b, Sharp_Inner form, int plate) {
  Sharp_Plate_Points p;
  p.I0 = static_cast<int16_t>(plate == 0 ? 8 : 10);
  p.O0 = static_cast<int16_t>(plate == 0 ? 9 : 11);
  p.OK = e.Leg1(p.O0, b.KhenEru4_OutLeg1, plate, Outer);
  switch (form) {
    case Sharp_Inner::Arc: {
      p.IA = e.Leg1(p.I0, b.KhenEru4_InLeg1, plate, Inner);
      p.C.push_back(p.IA);
      const double step = b.KhenEru4_Angle / 18;
      double psi = 0;
      for (int k = 1; k <= 18; ++k) {
        psi += step;
        p.C.push_back(e.Arc(p.IA, b.KhenEru4_InR, psi, plate, Inner));
      }
      p.IB = e.Leg2(p.C.back(), b.KhenEru4_InLeg2, plate, Inner);
      break;
    }
    case Sharp_Inner::Diagonal:
      p.IB = e.Diagonal(p.I0, b.KhenEru4_InDX, b.KhenEru4_InDY, b.KhenEru4_InDiag, plate, Inner);
      break;
    case Sharp_Inner::Corner:
      p.IA = e.Leg1(p.I0, b.KhenEru4_InLeg1, plate, Inner);
      p.IB = e.Leg2(p.IA, b.KhenEru4_InLeg2, plate, Inner);
      break;
  }
  p.OE = e.Leg2(p.OK, b.KhenEru4_OutLeg2, plate, Outer);
  return p;
}

void Sharp_Plate(const Sharp_Plate_Points& p, Sharp_Inner form, bool swap) {
  using mesh::Row;
  Row({{p.I0, 1}, {p.O0, 1}, {p.OK, 1}}, {{0, 2, 1}}, swap);
  switch (form) {
    case Sharp_Inner::Arc:
      Row({{p.I0, 1}, {p.OK, 1}, {p.IA, 1}}, {{1, 0, 2}}, swap);
      mesh::Fan_Arc(p.IA, p.OK, p.C, {0, 2, 1}, {-1, 1, 0}, swap);
      Row({{p.C.back(), 1}, {p.OK, 1}, {p.IB, 1}}, {{0, 2, 1}}, swap);
      break;
    case Sharp_Inner::Diagonal:
      Row({{p.I0, 1}, {p.OK, 1}, {p.IB, 1}}, {{0, 2, 1}}, swap);
      break;
    case Sharp_Inner::Corner:
      Row({{p.I0, 1}, {p.OK, 1}, {p.IA, 1}}, {{1, 0, 2}}, swap);
      Row({{p.IA, 1}, {p.OK, 1}, {p.IB, 1}}, {{1, 0, 2}}, swap);
      break;
  }
  Row({{p.IB, 1}, {p.OK, 1}, {p.OE, 1}}, {{0, 2, 1}}, swap);
}

}  // namespace

bool Make3D_KhenEru_4(const KhenEru4_Block& b) {
  mesh::Start(mesh::Drop_Sign(b.KhenEru4_Drop1), mesh::Drop_Sign(b.KhenEru4_Drop2), b.KhenEru4_W1, b.KhenEru4_H1,
              b.KhenEru4_JointLen1);
  // The radius picks the inner wall exactly: only 0 and 1 themselves are the corner and the diagonal.
  const Sharp_Inner form = b.KhenEru4_InR == 0   ? Sharp_Inner::Corner
                          : b.KhenEru4_InR == 1 ? Sharp_Inner::Diagonal
                                                : Sharp_Inner::Arc;
  mesh::Elbow e;
  e.angle = b.KhenEru4_Angle;
  e.sign = {static_cast<double>(Mesh_Sign1), static_cast<double>(Mesh_Sign2)};
  e.slope = {{{b.KhenEru4_InSlope1, b.KhenEru4_OutSlope1}, {b.KhenEru4_InSlope2, b.KhenEru4_OutSlope2}}};
  mesh::Elbow_Extra1(e, b.KhenEru4_Extra1);
  const Sharp_Plate_Points p1 = Sharp_Plate_Outline(e, b, form, 0);
  const Sharp_Plate_Points p2 = Sharp_Plate_Outline(e, b, form, 1);

  Sharp_Plate(p1, form, false);
  Sharp_Plate(p2, form, true);
  switch (form) {
    case Sharp_Inner::Arc:
      mesh::Inner_Straight(p1.I0, p2.I0, p1.IA, p2.IA);
      mesh::Band_Arc(mesh::Inner_Band, p1.IA, p2.IA, p1.C, p2.C);
      mesh::Inner_Straight(p1.C.back(), p2.C.back(), p1.IB, p2.IB);
      break;
    case Sharp_Inner::Diagonal:
      mesh::Inner_Straight(p1.I0, p2.I0, p1.IB, p2.IB);
      break;
    case Sharp_Inner::Corner:
      mesh::Inner_Straight(p1.I0, p2.I0, p1.IA, p2.IA);
      mesh::Inner_Straight(p1.IA, p2.IA, p1.IB, p2.IB);
      break;
  }
  mesh::Row({{p1.O0, 2}, {p2.O0, 1}, {p1.OK, 1}, {p2.OK, 2}}, {{0, 4, 2}, {1, 3, 5}});
  mesh::Outer_Straight(p1.OK, p2.OK, p1.OE, p2.OE);

  return mesh::Elbow_End2(e, {p1.IB, p1.OE, p2.IB, p2.OE}, b.KhenEru4_Extra2, b.KhenEru4_JointLen2,
                          {b.KhenEru4_W1, b.KhenEru4_H1, b.KhenEru4_Flange1, b.KhenEru4_JointKind1, b.KhenEru4_W2,
                           b.KhenEru4_H2, b.KhenEru4_Flange2, b.KhenEru4_JointKind2});
}

}  // namespace mrx6
