// The inner-corner S-pipe: each bend a sharp corner on its inner wall and an arc on its outer wall. In a
// bend the plates are fans from the inner corner to the arc, and the outer wall a strip between the arcs
// of the two plates. Work points: P0-P11 the rings of end 1 and the lead-in, M1(k) 12-35, M2(k) 36-59,
// Q1-Q4 60-63, N1(k) 64-87, N2(k) 88-111, T1-T4 112-115, U1-U4 116-119.
#include "mrx6/common/numeric.h"
#include "mrx6/view3d/byouga_data_3d.h"
#include "mrx6/view3d/mesh_steps.h"

namespace mrx6 {

namespace {

using mesh::Add;
using mesh::Tri;

constexpr int16_t P8 = 8, P9 = 9, P10 = 10, P11 = 11;
constexpr int16_t Q1 = 60, Q2 = 61, Q3 = 62, Q4 = 63;
int16_t M1(int k) { return static_cast<int16_t>(k == 0 ? P8 : 11 + k); }
int16_t M2(int k) { return static_cast<int16_t>(k == 0 ? P10 : 35 + k); }
int16_t N1(int k) { return static_cast<int16_t>(k == 0 ? Q2 : 63 + k); }
int16_t N2(int k) { return static_cast<int16_t>(k == 0 ? Q4 : 87 + k); }

}  // namespace

bool Make3D_SKan_2(const SKan2_Block& b) {
  mesh::Start(mesh::Drop_Sign(b.SKan2_Drop1), mesh::Drop_Sign(b.SKan2_Drop2), b.SKan2_W1, b.SKan2_H1,
              b.SKan2_JointLen1);
  Mesh_Div[0] = 24;
  Mesh_Div[1] = static_cast<int16_t>(Round_Off(24.0 / 2, 0));
  const int n = Mesh_Div[0];
  const double s1 = Mesh_Sign1, s2 = Mesh_Sign2;
  // Each plate rises or falls with the developed length along the wall it meets.
  auto lift_1A = [&](double L) { return s1 * Mul_Tan(L, b.SKan2_Slope1A); };
  auto lift_1B = [&](double L) { return s1 * Mul_Tan(L, b.SKan2_Slope1B); };
  auto lift_2A = [&](double L) { return s2 * Mul_Tan(L, b.SKan2_Slope2A); };
  auto lift_2B = [&](double L) { return s2 * Mul_Tan(L, b.SKan2_Slope2B); };
  const double R1 = b.SKan2_R1, R2 = b.SKan2_R2;

  // Lead-in: wall A up to its arc, wall B up to its inner corner.
  mesh::Move_Work(P8, 1, 0, b.SKan2_LegA1, lift_1A(b.SKan2_LegA1));
  mesh::Move_Work(P9, 3, 0, b.SKan2_Extra1, lift_1B(b.SKan2_Extra1));
  mesh::Move_Work(P10, 5, 0, b.SKan2_LegA1, lift_2A(b.SKan2_LegA1));
  mesh::Move_Work(P11, 7, 0, b.SKan2_Extra1, lift_2B(b.SKan2_Extra1));
  mesh::Box(mesh::Box_I, mesh::Box_I2_Triangles, {1, 3, 5, 7}, {P8, P9, P10, P11});

  // Bend 1: the arc of wall A, centre on its +x side.
  const double step1 = Round_Off(b.SKan2_Angle1 / n, -6);
  double a = 0;
  for (int k = 1; k <= n; ++k) {
    a += step1;
    const double dx = R1 - Mul_Cos(R1, a), dy = Mul_Sin(R1, a);
    const double L = b.SKan2_LegA1 + Arc_Len(R1, a);
    mesh::Set_Work(M1(k), Mesh_X[P8] + dx, Mesh_Y[P8] + dy, Mesh_Z[1] + lift_1A(L));
    mesh::Set_Work(M2(k), Mesh_X[P10] + dx, Mesh_Y[P10] + dy, Mesh_Z[5] + lift_2A(L));
  }
  mesh::Fan(P8, P9, M1, n, {-1, 1, 0});
  mesh::Fan(P10, P11, M2, n, {-1, 0, 1});
  // Wall A along the arc.
  const int32_t strip_a = Mesh_PointNo + 1;
  Add(P8, 1);
  Add(P10, 2);
  for (int k = 1; k <= n; ++k) {
    const int32_t e = strip_a + 6 * k - 3;  // first entry of M1(k)
    Add(M1(k), k < n ? 3 : 2);
    Add(M2(k), k < n ? 3 : 1);
    const int32_t f = k < n ? e + 3 : e + 2;  // first entry of M2(k)
    if (k == 1) {
      Tri(strip_a + 0, strip_a + 1, strip_a + 3);
      Tri(strip_a + 4, strip_a + 2, strip_a + 6);
    } else {
      Tri(e - 4, e - 2, e);
      Tri(e + 1, e - 1, f);
    }
  }

  // The diagonals: wall A from the end of its arc to the second inner corner, wall B from its inner
  // corner to the start of its arc.
  mesh::Move_Work(Q1, M1(n), b.SKan2_DiagAX, b.SKan2_DiagAY, lift_1A(b.SKan2_DiagA));
  mesh::Move_Work(Q2, P9, b.SKan2_DiagBX, b.SKan2_DiagBY, lift_1B(b.SKan2_DiagB));
  mesh::Move_Work(Q3, M2(n), b.SKan2_DiagAX, b.SKan2_DiagAY, lift_2A(b.SKan2_DiagA));
  mesh::Move_Work(Q4, P11, b.SKan2_DiagBX, b.SKan2_DiagBY, lift_2B(b.SKan2_DiagB));
  mesh::Box(mesh::Box_II, mesh::Box_II_Triangles, {M1(n), P9, M2(n), P11}, {Q1, Q2, Q3, Q4});

  // Bend 2: the arc of wall B, laid out back from its end so that it ends along +y.
  const double step2 = Round_Off(b.SKan2_Angle2 / n, -6);
  double bk = b.SKan2_Angle2;
  for (int k = 1; k <= n; ++k) {
    bk -= step2;
    const double L = b.SKan2_Extra1 + b.SKan2_DiagB + (b.SKan2_Arc2 - Arc_Len(R2, bk));
    const double c = Mul_Cos(R2, bk), c2 = Mul_Cos(R2, b.SKan2_Angle2);
    const double s = Mul_Sin(R2, b.SKan2_Angle2), sk = Mul_Sin(R2, bk);
    mesh::Set_Work(N1(k), Mesh_X[Q2] + c - c2, Mesh_Y[Q2] + s - sk, Mesh_Z[3] + lift_1B(L));
    mesh::Set_Work(N2(k), Mesh_X[Q4] + c - c2, Mesh_Y[Q4] + s - sk, Mesh_Z[7] + lift_2B(L));
  }
  mesh::Fan(Q2, Q1, N1, n, {-1, 0, 1});
  mesh::Fan(Q4, Q3, N2, n, {-1, 1, 0});
  // Wall B along the arc.
  const int32_t strip_b = Mesh_PointNo + 1;
  Add(Q2, 2);
  Add(Q4, 1);
  for (int k = 1; k <= n; ++k) {
    const int32_t e = strip_b + 6 * k - 3;  // first entry of N1(k)
    Add(N1(k), k < n ? 3 : 1);
    Add(N2(k), k < n ? 3 : 2);
    const int32_t g = k < n ? e + 3 : e + 1;  // first entry of N2(k)
    if (k == 1) {
      Tri(strip_b + 0, strip_b + 6, strip_b + 2);
      Tri(strip_b + 1, strip_b + 3, strip_b + 7);
    } else {
      Tri(e - 5, g, e - 1);
      Tri(e - 4, e, g + 1);
    }
  }

  // Lead-out and joint part of end 2, along +y.
  constexpr int16_t T1 = 112, T2 = 113, T3 = 114, T4 = 115;
  mesh::Move_Work(T1, Q1, 0, b.SKan2_Extra2, lift_1A(b.SKan2_Extra2));
  mesh::Move_Work(T2, N1(n), 0, b.SKan2_LegB2, lift_1B(b.SKan2_LegB2));
  mesh::Move_Work(T3, Q3, 0, b.SKan2_Extra2, lift_2A(b.SKan2_Extra2));
  mesh::Move_Work(T4, N2(n), 0, b.SKan2_LegB2, lift_2B(b.SKan2_LegB2));
  mesh::Box(mesh::Box_III, mesh::Box_III_Triangles, {Q1, N1(n), Q3, N2(n)}, {T1, T2, T3, T4});
  constexpr int16_t U1 = 116, U2 = 117, U3 = 118, U4 = 119;
  for (int16_t i = 0; i < 4; ++i) mesh::Move_Work(static_cast<int16_t>(U1 + i), static_cast<int16_t>(T1 + i), 0, b.SKan2_JointLen2, 0);
  mesh::Box(mesh::Box_III, mesh::Box_III_Triangles, {T1, T2, T3, T4}, {U1, U2, U3, U4});

  Mesh_Joint2_Inx = U1;
  return mesh::End({b.SKan2_W1, b.SKan2_H1, b.SKan2_Flange1, b.SKan2_JointKind1, b.SKan2_W2, b.SKan2_H2,
                    b.SKan2_Flange2, b.SKan2_JointKind2},
                   90);
}

}  // namespace mrx6
