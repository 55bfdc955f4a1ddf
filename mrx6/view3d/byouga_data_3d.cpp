/*
 * Builds the triangle mesh of a duct piece in shared file-level state and hands it to the mesh
 * file. Corner positions go into numbered work slots, Add turns a slot into one or more numbered
 * mesh entries, and Tri joins entries by number. mesh::Start clears the collector and lays the
 * first box, further Box and Fan calls continue from the running entry number, and mesh::End adds
 * both joints and writes the file. Since all of this is global, only one mesh can be in progress
 * at a time.
 */
#include "mrx6/view3d/byouga_data_3d.h"

#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/view3d/mesh_steps.h"

namespace mrx6 {

Duct3DPointClass Mesh_Collector;
std::array<double, Mesh_Work_Points> Mesh_X, Mesh_Y, Mesh_Z;
int16_t Mesh_Inx = 0;
int16_t Mesh_PointNo = 0;
std::array<int16_t, 2> Mesh_Div{};
int16_t Mesh_Sign1 = -1, Mesh_Sign2 = -1;
int16_t Mesh_Joint1_Inx = 0, Mesh_Joint2_Inx = 0;

// Mesh_PointNo becomes 0 here, but numbering needs the -1 that mesh::Start sets, so this does not
// replace Start.
void Reset_ByougaData_3D_State() {
  Mesh_Collector.Clear();
  Mesh_X.fill(0);
  Mesh_Y.fill(0);
  Mesh_Z.fill(0);
  Mesh_Inx = 0;
  Mesh_PointNo = 0;
  Mesh_Div = {};
  Mesh_Sign1 = -1;
  Mesh_Sign2 = -1;
  Mesh_Joint1_Inx = 0;
  Mesh_Joint2_Inx = 0;
}

Mesh_Builder SKan_Mesh_Choice(std::string_view tenkai_shape) {
  const Family_Shape* row = Family_Shape_Of(tenkai_shape);
  switch (row == nullptr ? 0 : row->mesh_variant) {
    case 1: return Mesh_Builder::SKan_1;
    case 2: return Mesh_Builder::SKan_2;
    case 3: return Mesh_Builder::SKan_3;
    case 4: return Mesh_Builder::SKan_4;
    default: return Mesh_Builder::None;
  }
}

// A between 0 and 1, or a negative A or B, gives None; B of 0 gives KhenEru_4 whatever A is, so A
// 50 with B 0 lands there.
Mesh_Builder KhenEru_Mesh_Choice(double A, double B) {
  // Order matters: an inner radius of exactly 1 marks the straight inner wall, 0 the sharp inner corner.
  if (A > 1 && B > 0) return Mesh_Builder::KhenEru_1;
  if (A == 0 && B > 0) return Mesh_Builder::KhenEru_3;
  if (A == 1 && B > 0) return Mesh_Builder::KhenEru_2;
  if (B == 0) return Mesh_Builder::KhenEru_4;
  return Mesh_Builder::None;
}

namespace mesh {

int16_t Drop_Sign(double drop) { return drop >= 0 ? int16_t{-1} : int16_t{1}; }

void Set_Work(int16_t n, double x, double y, double z) {
  Mesh_X.at(static_cast<std::size_t>(n)) = x;
  Mesh_Y.at(static_cast<std::size_t>(n)) = y;
  Mesh_Z.at(static_cast<std::size_t>(n)) = z;
}

// Reads the source slot before writing, so a slot can be moved onto itself.
void Move_Work(int16_t to, int16_t from, double dx, double dy, double dz) {
  const auto f = static_cast<std::size_t>(from);
  Set_Work(to, Mesh_X.at(f) + dx, Mesh_Y.at(f) + dy, Mesh_Z.at(f) + dz);
}

// Afterwards Mesh_PointNo is the last number used, so callers take Mesh_PointNo + 1 before adding.
void Add(int16_t work, int16_t count) {
  Mesh_PointNo = static_cast<int16_t>(Mesh_PointNo + count);
  const auto w = static_cast<std::size_t>(work);
  Mesh_Collector.SetPointData(Mesh_X.at(w), Mesh_Y.at(w), Mesh_Z.at(w), count);
}

void Tri(int32_t a, int32_t b, int32_t c) {
  Mesh_Collector.SetTriInxData(static_cast<int16_t>(a), static_cast<int16_t>(b), static_cast<int16_t>(c));
}

// Corners: 0 a1, 1 b1, 2 a2, 3 b2 of the start ring; 4-7 the same of the end ring.
const Box_Entries Box_I = {{{0, 2}, {4, 1}, {1, 1}, {5, 2}, {2, 2}, {6, 1}, {3, 1}, {7, 2},
                            {0, 1}, {4, 2}, {2, 2}, {6, 1}, {1, 2}, {5, 1}, {3, 1}, {7, 2}}};
const Box_Entries Box_II = {{{0, 2}, {4, 1}, {5, 2}, {1, 1}, {2, 2}, {6, 1}, {7, 2}, {3, 1},
                             {0, 1}, {2, 2}, {4, 2}, {6, 1}, {1, 2}, {3, 1}, {5, 1}, {7, 2}}};
const Box_Entries Box_III = {{{0, 1}, {4, 2}, {1, 2}, {5, 1}, {2, 1}, {6, 2}, {3, 2}, {7, 1},
                              {0, 1}, {4, 2}, {2, 2}, {6, 1}, {1, 2}, {5, 1}, {3, 1}, {7, 2}}};
// Each box table's counts add up to 24, one entry for each corner of its 8 triangles. In Box_I
// corner 0 takes 0 and 1, corner 4 takes 2, so triangle {1, 2, 5} starts at a1. A triangle table
// fits only its own entry order.
const Box_Triangles Box_I_Triangles = {
    {{0, 4, 3}, {1, 2, 5}, {6, 9, 10}, {7, 11, 8}, {15, 13, 12}, {16, 17, 14}, {18, 22, 21}, {19, 20, 23}}};
const Box_Triangles Box_I2_Triangles = {
    {{0, 4, 3}, {1, 2, 5}, {6, 9, 10}, {7, 11, 8}, {12, 15, 13}, {16, 17, 14}, {18, 22, 21}, {19, 20, 23}}};
const Box_Triangles Box_II_Triangles = {
    {{1, 2, 3}, {0, 4, 5}, {7, 9, 8}, {6, 11, 10}, {12, 13, 15}, {14, 17, 16}, {18, 23, 20}, {19, 21, 22}}};
// Splits the a1-b1 and a2-b2 faces along the other diagonal than Box_I, from b to the end ring's
// a.
const Box_Triangles Box_III_Triangles = {
    {{0, 1, 3}, {2, 5, 4}, {6, 9, 7}, {8, 10, 11}, {12, 15, 13}, {14, 16, 17}, {18, 22, 21}, {19, 20, 23}}};

const Box_Triangles Box_III2_Triangles = {
    {{0, 1, 3}, {2, 5, 4}, {6, 9, 7}, {8, 10, 11}, {12, 15, 13}, {16, 17, 14}, {18, 22, 21}, {19, 20, 23}}};

// Halves the outer wall: Sa + a1 + Sb is half of out_total, the rest is Sc + a2 + Sd, provided
// out_total is the sum of the three lengths. Arc 100, legs 30 and 50, total 180: h is 90, so Sa
// 30, a1 60, a2 40, Sd 50.
Outer_Split Split_Outer(double out_arc, double out_leg1, double out_leg2, double out_total, double radius,
                        double angle) {
  const double h = out_total / 2;
  Outer_Split s{};
  s.sc_on_leg1 = out_leg1 > h;
  if (out_arc + out_leg1 > h && h > out_leg1) {  // the middle on the arc
    s.Sa = out_leg1;
    s.a1 = h - out_leg1;
    s.a2 = out_arc - s.a1;
    s.Sd = out_leg2;
    s.phiA = Arc_Deg(s.a1, radius);
    s.phiB = Arc_Deg(s.a2, radius);
  } else if (out_arc + out_leg1 > h) {  // on leg 1
    s.Sa = h;
    s.Sc = out_leg1 - h;
    s.a2 = out_arc;
    s.Sd = out_leg2;
    s.phiB = angle;
  } else {  // on leg 2
    s.Sa = out_leg1;
    s.a1 = out_arc;
    s.Sb = h - (out_leg1 + out_arc);
    s.Sc = out_leg2 - s.Sb;
    s.phiA = angle;
  }
  return s;
}

int16_t Arc_Divisions(double a) {
  if (a == 0) return 1;
  if (a <= 10) return 2;
  if (a <= 60) return 3;
  return 18;
}

void Box(const Box_Entries& entries, const Box_Triangles& triangles, Ring from, Ring to) {
  const int16_t corners[8] = {from.a1, from.b1, from.a2, from.b2, to.a1, to.b1, to.a2, to.b2};
  const int32_t first = Mesh_PointNo + 1;
  for (const Box_Entry& e : entries) Add(corners[e.corner], e.count);
  for (const auto& t : triangles) Tri(first + t[0], first + t[1], first + t[2]);
}

// Entries are doubled on the rim because neighbouring triangles share that point; n steps give 3n
// entries. The turn offsets count from the apex entry: -1 is the previous rim point, 0 the apex, 1
// the new one.
void Fan(int16_t start, int16_t apex, int16_t (*arc)(int), int n, std::array<int, 3> turn) {
  Add(start, 1);
  for (int k = 1; k <= n; ++k) {
    const int32_t row = Mesh_PointNo + 1;
    Add(apex, 1);
    Add(arc(k), k < n ? 2 : 1);
    Tri(row + turn[0], row + turn[1], row + turn[2]);
  }
}

// Only slots 0-7 are set; higher ones keep the values of an earlier mesh until written.
void Start(int16_t sign1, int16_t sign2, double W1, double H1, double J1) {
  Mesh_Collector.Clear();
  Mesh_Sign1 = sign1;
  Mesh_Sign2 = sign2;
  Mesh_Joint1_Inx = 0;
  Mesh_PointNo = -1;  // no entry yet
  Set_Work(0, 0, 0, 0);
  Set_Work(1, 0, J1, 0);
  Set_Work(2, W1, 0, 0);
  Set_Work(3, W1, J1, 0);
  Set_Work(4, 0, 0, H1);
  Set_Work(5, 0, J1, H1);
  Set_Work(6, W1, 0, H1);
  Set_Work(7, W1, J1, H1);
  Box(Box_I, Box_I_Triangles, {0, 2, 4, 6}, {1, 3, 5, 7});
}

// Mesh_Joint2_Inx must be set before this, as Start leaves it unchanged.
bool End(const Ends& ends, double angle2) {
  const auto j1 = static_cast<std::size_t>(Mesh_Joint1_Inx);
  const auto j2 = static_cast<std::size_t>(Mesh_Joint2_Inx);
  Mesh_Collector.SetJoint(1, ends.W1, ends.H1, Mesh_X.at(j1), Mesh_Y.at(j1), Mesh_Z.at(j1), 270, ends.Flange1,
                          ends.Kind1);
  Mesh_Collector.SetJoint(2, ends.W2, ends.H2, Mesh_X.at(j2), Mesh_Y.at(j2), Mesh_Z.at(j2), angle2, ends.Flange2,
                          ends.Kind2);
  return Mesh_File_Write(Mesh_Collector, Mesh3D_File());
}

}  // namespace mesh

}  // namespace mrx6
