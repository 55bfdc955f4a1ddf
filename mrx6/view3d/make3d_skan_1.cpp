// The radius-bend S-pipe ("S管_R", and "S管_R_中直" with a straight between its bends): two opposite
// bends whose four corner lines are arcs. The corner lines are BL, BR, TL and TR (bottom/top plate,
// left/right wall). Bend 1 turns toward +x with the left lines outside, bend 2 turns back with the right
// lines outside. An outer side has 24 stations, an inner side 12; each plate of a bend is covered by
// three fans between its outer and inner line, each wall by a strip between its bottom and top line.
#include "mrx6/common/numeric.h"
#include "mrx6/view3d/byouga_data_3d.h"
#include "mrx6/view3d/mesh_steps.h"

namespace mrx6 {

namespace {

using mesh::Add;
using mesh::Tri;
using Line = int16_t (*)(int);

// Work points: 0-7 the rings of end 1, 8-11 ring 2 (the start of bend 1), 84-87 ring 3 (the start of
// bend 2), 160-163 ring 4, 164-167 ring 5 (end 2); the bend stations in between. Station 0 of a bend
// line is its corner of the ring the bend starts from.
int16_t BL1(int k) { return static_cast<int16_t>(k == 0 ? 8 : k <= 12 ? 11 + k : 23 + k); }
int16_t BR1(int k) { return static_cast<int16_t>(k == 0 ? 9 : 23 + k); }
int16_t TL1(int k) { return static_cast<int16_t>(k == 0 ? 10 : k <= 12 ? 47 + k : 59 + k); }
int16_t TR1(int k) { return static_cast<int16_t>(k == 0 ? 11 : 59 + k); }
int16_t BL2(int k) { return static_cast<int16_t>(k == 0 ? 84 : 99 + k); }
int16_t BR2(int k) { return static_cast<int16_t>(k == 0 ? 85 : k <= 12 ? 87 + k : 99 + k); }
int16_t TL2(int k) { return static_cast<int16_t>(k == 0 ? 86 : 135 + k); }
int16_t TR2(int k) { return static_cast<int16_t>(k == 0 ? 87 : k <= 12 ? 123 + k : 135 + k); }

// Corner turns of a plate face's triangles, as distances back from the step's newest entry, by the kind
// of step: fan a, the first step of fan b, fan b, the first step of fan c, fan c, its last step.
struct Face_Turns {
  std::array<int8_t, 3> a, b1, b, c13, c, c24;
};
constexpr Face_Turns Bend1_Bottom{{3, 1, 2}, {3, 1, 2}, {3, 2, 1}, {2, 1, 3}, {3, 1, 2}, {2, 0, 1}};
constexpr Face_Turns Bend1_Top{{3, 2, 1}, {3, 2, 1}, {3, 1, 2}, {2, 3, 1}, {3, 2, 1}, {2, 1, 0}};
constexpr Face_Turns Bend2_Bottom{{3, 2, 1}, {2, 1, 3}, {3, 1, 2}, {2, 3, 1}, {3, 2, 1}, {2, 1, 0}};
constexpr Face_Turns Bend2_Top{{3, 1, 2}, {2, 3, 1}, {3, 2, 1}, {2, 1, 3}, {3, 1, 2}, {2, 0, 1}};

void Face_Tri(const std::array<int8_t, 3>& t) {
  Tri(Mesh_PointNo - t[0], Mesh_PointNo - t[1], Mesh_PointNo - t[2]);
}

// One plate of a bend: fan a from the start of the inner line over the first half of the outer line,
// fan b from the middle of the outer line over the whole inner line, fan c from the end of the inner
// line over the second half of the outer line.
void Bend_Face(Line outer, Line inner, const Face_Turns& turns) {
  Add(outer(0), 1);
  for (int k = 1; k <= 12; ++k) {
    Add(inner(0), 1);
    Add(outer(k), 2);
    Face_Tri(turns.a);
  }
  Add(inner(0), 1);
  Add(inner(1), 2);
  Face_Tri(turns.b1);
  for (int k = 2; k <= 12; ++k) {
    Add(outer(12), 1);
    Add(inner(k), 2);
    Face_Tri(turns.b);
  }
  Add(outer(12), 1);
  Add(outer(13), 2);
  Face_Tri(turns.c13);
  for (int k = 14; k <= 23; ++k) {
    Add(inner(12), 1);
    Add(outer(k), 2);
    Face_Tri(turns.c);
  }
  Add(inner(12), 1);
  Add(outer(24), 1);
  Face_Tri(turns.c24);
}

// One wall of a bend between its bottom line b and top line t, stations 0 to m. The first step adds the
// start stations with the counts its two triangles need; later steps add each station three times, the
// last one twice on one line and once on the other.
struct Strip_Rule {
  int m;
  struct Item {
    bool top;
    int8_t station, count;
  };
  std::array<Item, 4> first;
  std::array<std::array<int8_t, 3>, 2> step1, step2, steps, last;
  int8_t last_bottom, last_top;
};
constexpr Strip_Rule Bend1_Left{24,
                                {{{false, 0, 1}, {true, 0, 2}, {false, 1, 3}, {true, 1, 3}}},
                                {{{8, 7, 5}, {4, 6, 2}}},
                                {{{9, 7, 5}, {4, 6, 2}}},
                                {{{9, 7, 5}, {4, 6, 2}}},
                                {{{6, 4, 2}, {1, 3, 0}}},
                                2,
                                1};
constexpr Strip_Rule Bend1_Right{12,
                                 {{{false, 0, 2}, {true, 0, 1}, {false, 1, 3}, {true, 1, 3}}},
                                 {{{8, 2, 6}, {7, 5, 1}}},
                                 {{{10, 2, 6}, {9, 5, 1}}},
                                 {{{10, 2, 6}, {9, 5, 1}}},
                                 {{{7, 1, 3}, {6, 2, 0}}},
                                 1,
                                 2};
constexpr Strip_Rule Bend2_Left{12,
                                {{{false, 0, 1}, {false, 1, 3}, {true, 0, 2}, {true, 1, 3}}},
                                {{{8, 4, 7}, {6, 3, 2}}},
                                {{{11, 7, 5}, {4, 6, 2}}},
                                {{{9, 7, 5}, {4, 6, 2}}},
                                {{{6, 4, 2}, {1, 3, 0}}},
                                2,
                                1};
constexpr Strip_Rule Bend2_Right{24,
                                 {{{false, 0, 2}, {false, 1, 3}, {true, 0, 1}, {true, 1, 3}}},
                                 {{{8, 2, 3}, {7, 6, 1}}},
                                 {{{11, 2, 6}, {10, 5, 1}}},
                                 {{{10, 2, 6}, {9, 5, 1}}},
                                 {{{7, 1, 3}, {6, 2, 0}}},
                                 1,
                                 2};

void Bend_Strip(Line bottom, Line top, const Strip_Rule& rule) {
  auto two = [](const std::array<std::array<int8_t, 3>, 2>& t) {
    Face_Tri(t[0]);
    Face_Tri(t[1]);
  };
  for (const auto& item : rule.first) Add(item.top ? top(item.station) : bottom(item.station), item.count);
  two(rule.step1);
  for (int k = 2; k < rule.m; ++k) {
    Add(bottom(k), 3);
    Add(top(k), 3);
    two(k == 2 ? rule.step2 : rule.steps);
  }
  Add(bottom(rule.m), rule.last_bottom);
  Add(top(rule.m), rule.last_top);
  two(rule.last);
}

}  // namespace

bool Make3D_SKan_1(const SKan1_Block& b) {
  mesh::Start(mesh::Drop_Sign(b.SKan1_Drop1), mesh::Drop_Sign(b.SKan1_Drop2), b.SKan1_W1, b.SKan1_H1,
              b.SKan1_JointLen1);
  Mesh_Div[0] = 24;
  Mesh_Div[1] = static_cast<int16_t>(Round_Off(24.0 / 2, 0));
  const int outer = Mesh_Div[0], inner = Mesh_Div[1];
  const double s1 = Mesh_Sign1, s2 = Mesh_Sign2;
  // The lift of each corner line grows with the developed length along that line from the end of the
  // joint part of end 1.
  auto lift_BL = [&](double L) { return s1 * Mul_Tan(L, b.SKan1_Slope1L); };
  auto lift_BR = [&](double L) { return s1 * Mul_Tan(L, b.SKan1_Slope1R); };
  auto lift_TL = [&](double L) { return s2 * Mul_Tan(L, b.SKan1_Slope2L); };
  auto lift_TR = [&](double L) { return s2 * Mul_Tan(L, b.SKan1_Slope2R); };
  const double H1 = b.SKan1_H1;

  // Lead-in.
  mesh::Move_Work(8, 1, 0, b.SKan1_Extra1, lift_BL(b.SKan1_Extra1));
  mesh::Move_Work(9, 3, 0, b.SKan1_Extra1, lift_BR(b.SKan1_Extra1));
  mesh::Move_Work(10, 5, 0, b.SKan1_Extra1, lift_TL(b.SKan1_Extra1));
  mesh::Move_Work(11, 7, 0, b.SKan1_Extra1, lift_TR(b.SKan1_Extra1));
  mesh::Box(mesh::Box_I, mesh::Box_I2_Triangles, {1, 3, 5, 7}, {8, 9, 10, 11});

  // Bend 1: the steps of each side are rounded to 6 decimals and run as sums.
  const double s1L = Round_Off(b.SKan1_Angle1L / outer, -6);
  const double s1R = Round_Off(b.SKan1_Angle1R / inner, -6);
  double a = 0;
  for (int k = 1; k <= outer; ++k) {
    a += s1L;
    const double dx = b.SKan1_R1L - Mul_Cos(b.SKan1_R1L, a), dy = Mul_Sin(b.SKan1_R1L, a);
    const double L = Arc_Len(b.SKan1_R1L, a) + b.SKan1_Extra1;
    mesh::Set_Work(BL1(k), Mesh_X[8] + dx, Mesh_Y[8] + dy, 0 + lift_BL(L));
    mesh::Set_Work(TL1(k), Mesh_X[10] + dx, Mesh_Y[10] + dy, H1 + lift_TL(L));
  }
  double c = 0;
  for (int k = 1; k <= inner; ++k) {
    c += s1R;
    const double dx = b.SKan1_R1R - Mul_Cos(b.SKan1_R1R, c), dy = Mul_Sin(b.SKan1_R1R, c);
    const double L = Arc_Len(b.SKan1_R1R, c) + b.SKan1_Extra1;
    mesh::Set_Work(BR1(k), Mesh_X[9] + dx, Mesh_Y[9] + dy, 0 + lift_BR(L));
    mesh::Set_Work(TR1(k), Mesh_X[11] + dx, Mesh_Y[11] + dy, H1 + lift_TR(L));
  }
  Bend_Face(BL1, BR1, Bend1_Bottom);
  Bend_Face(TL1, TR1, Bend1_Top);
  Bend_Strip(BL1, TL1, Bend1_Left);
  Bend_Strip(BR1, TR1, Bend1_Right);

  // Middle straight.
  mesh::Move_Work(84, BL1(outer), b.SKan1_MidLX, b.SKan1_MidLY, lift_BL(b.SKan1_MidL));
  mesh::Move_Work(85, BR1(inner), b.SKan1_MidRX, b.SKan1_MidRY, lift_BR(b.SKan1_MidR));
  mesh::Move_Work(86, TL1(outer), b.SKan1_MidLX, b.SKan1_MidLY, lift_TL(b.SKan1_MidL));
  mesh::Move_Work(87, TR1(inner), b.SKan1_MidRX, b.SKan1_MidRY, lift_TR(b.SKan1_MidR));
  mesh::Box(mesh::Box_II, mesh::Box_II_Triangles, {BL1(outer), BR1(inner), TL1(outer), TR1(inner)},
            {84, 85, 86, 87});

  // Bend 2: counted down from the full angle, so that it ends heading along +y.
  const double s2R = Round_Off(b.SKan1_Angle2R / outer, -6);
  const double s2L = Round_Off(b.SKan1_Angle2L / inner, -6);
  double d = b.SKan1_Angle2R;
  for (int k = 1; k <= outer; ++k) {
    d -= s2R;
    const double dx = Mul_Cos(b.SKan1_R2R, d) - Mul_Cos(b.SKan1_R2R, b.SKan1_Angle2R);
    const double dy = Mul_Sin(b.SKan1_R2R, b.SKan1_Angle2R) - Mul_Sin(b.SKan1_R2R, d);
    const double L = (((b.SKan1_Arc2R - Arc_Len(b.SKan1_R2R, d)) + b.SKan1_MidR) + b.SKan1_Arc1R) + b.SKan1_Extra1;
    mesh::Set_Work(BR2(k), Mesh_X[85] + dx, Mesh_Y[85] + dy, 0 + lift_BR(L));
    mesh::Set_Work(TR2(k), Mesh_X[87] + dx, Mesh_Y[87] + dy, H1 + lift_TR(L));
  }
  double f = b.SKan1_Angle2L;
  for (int k = 1; k <= inner; ++k) {
    f -= s2L;
    const double dx = Mul_Cos(b.SKan1_R2L, f) - Mul_Cos(b.SKan1_R2L, b.SKan1_Angle2L);
    const double dy = Mul_Sin(b.SKan1_R2L, b.SKan1_Angle2L) - Mul_Sin(b.SKan1_R2L, f);
    const double L = (((b.SKan1_Arc2L - Arc_Len(b.SKan1_R2L, f)) + b.SKan1_MidL) + b.SKan1_Arc1L) + b.SKan1_Extra1;
    mesh::Set_Work(BL2(k), Mesh_X[84] + dx, Mesh_Y[84] + dy, 0 + lift_BL(L));
    mesh::Set_Work(TL2(k), Mesh_X[86] + dx, Mesh_Y[86] + dy, H1 + lift_TL(L));
  }
  Bend_Face(BR2, BL2, Bend2_Bottom);
  Bend_Face(TR2, TL2, Bend2_Top);
  Bend_Strip(BL2, TL2, Bend2_Left);
  Bend_Strip(BR2, TR2, Bend2_Right);

  // Lead-out and joint part of end 2, along +y.
  const mesh::Ring r3{BL2(inner), BR2(outer), TL2(inner), TR2(outer)};
  mesh::Move_Work(160, r3.a1, 0, b.SKan1_Extra2, lift_BL(b.SKan1_Extra2));
  mesh::Move_Work(161, r3.b1, 0, b.SKan1_Extra2, lift_BR(b.SKan1_Extra2));
  mesh::Move_Work(162, r3.a2, 0, b.SKan1_Extra2, lift_TL(b.SKan1_Extra2));
  mesh::Move_Work(163, r3.b2, 0, b.SKan1_Extra2, lift_TR(b.SKan1_Extra2));
  mesh::Box(mesh::Box_III, mesh::Box_III_Triangles, r3, {160, 161, 162, 163});
  for (int16_t i = 0; i < 4; ++i)
    mesh::Move_Work(static_cast<int16_t>(164 + i), static_cast<int16_t>(160 + i), 0, b.SKan1_JointLen2, 0);
  mesh::Box(mesh::Box_III, mesh::Box_III_Triangles, {160, 161, 162, 163}, {164, 165, 166, 167});

  Mesh_Joint2_Inx = 164;
  return mesh::End({b.SKan1_W1, b.SKan1_H1, b.SKan1_Flange1, b.SKan1_JointKind1, b.SKan1_W2, b.SKan1_H2,
                    b.SKan1_Flange2, b.SKan1_JointKind2},
                   90);
}

}  // namespace mrx6
