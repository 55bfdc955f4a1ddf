/*
 * Bends a duct in two stages that share the Mesh_ globals. The moves on Elbow append work points
 * at Mesh_Inx and return their indices, from which later moves start. Row and the helpers above it
 * then copy those points into numbered entries, one per triangle corner, and add triangles by
 * entry number. Both counters run on from call to call, so the order of calls fixes the numbering.
 */
#include "mrx6/view3d/mesh_elbow.h"

#include "mrx6/common/numeric.h"
#include "mrx6/view3d/byouga_data_3d.h"

namespace mrx6::mesh {

namespace {

int16_t Next_Work(int16_t from, double dx, double dy, double dz) {
  const int16_t n = Mesh_Inx;
  Move_Work(n, from, dx, dy, dz);  // bounds-checked: an index beyond the work arrays throws
  Mesh_Inx = static_cast<int16_t>(n + 1);
  return n;
}

}  // namespace

// The slope's tangent is length over drop, so dividing by it gives the drop back: a tangent of 50
// turns a length of 1000 into 20, before the sign.
double Elbow::Lift(int plate, Wall wall, double length) const {
  return sign[static_cast<std::size_t>(plate)] *
         Div_Tan(length, slope[static_cast<std::size_t>(plate)][static_cast<std::size_t>(wall)]);
}

int16_t Elbow::Leg1(int16_t from, double length, int plate, Wall wall) const {
  return Next_Work(from, 0, length, Lift(plate, wall, length));
}

int16_t Elbow::Leg2(int16_t from, double length, int plate, Wall wall) const {
  return Next_Work(from, -Mul_Sin(length, angle), Mul_Cos(length, angle), Lift(plate, wall, length));
}

// The centre lies `radius` toward -x of `from`, and phi counts from `from`, not from the previous
// station. Radius 200 at 90 degrees moves by (-200, 200).
int16_t Elbow::Arc(int16_t from, double radius, double phi, int plate, Wall wall) const {
  return Next_Work(from, -(radius - Mul_Cos(radius, phi)), Mul_Sin(radius, phi),
                   Lift(plate, wall, Arc_Len(radius, phi)));
}

int16_t Elbow::Diagonal(int16_t from, double dx, double dy, double length, int plate, Wall wall) const {
  return Next_Work(from, -dx, dy, Lift(plate, wall, length));
}

int16_t Elbow::Joint2(int16_t from, double length) const {
  return Next_Work(from, -Mul_Sin(length, angle), Mul_Cos(length, angle), 0);
}

void Row(std::initializer_list<Entry> entries, std::initializer_list<std::array<int, 3>> triangles, bool swap) {
  // Taken before the entries are added, because the triangles' offsets count from the row's first
  // entry.
  const int32_t r = Mesh_PointNo + 1;
  for (const Entry& e : entries) Add(e.first, e.second);
  for (const auto& t : triangles) {
    if (swap)
      Tri(r + t[0], r + t[2], r + t[1]);
    else
      Tri(r + t[0], r + t[1], r + t[2]);
  }
}

void Fan_Arc(int16_t start, int16_t apex, const std::vector<int16_t>& arc, std::array<int, 3> first,
             std::array<int, 3> rest, bool swap) {
  const auto n = arc.size() - 1;
  for (std::size_t k = 1; k <= n; ++k) {
    // The next row picks up the second copy as entry -1; after the last station it would serve no
    // triangle.
    const auto copies = static_cast<int16_t>(k < n ? 2 : 1);
    if (k == 1)
      Row({{start, 1}, {apex, 1}, {arc[k], copies}}, {first}, swap);
    else
      Row({{apex, 1}, {arc[k], copies}}, {rest}, swap);
  }
}

const Band_Steps Inner_Band{1, 2, 2, 1, {{{0, 1, 3}, {4, 2, 6}}}, {{{-4, -2, 0}, {1, -1, 3}}}, {{{-4, -2, 0}, {1, -1, 2}}}};
// Negative offsets reach copies the previous row left over. A middle row here adds arc1 as 0 to 2
// and arc2 as 3 to 5, uses 0, 3 and 4, and leaves 1, 2 and 5, which the next row sees as -5, -4
// and -1.
const Band_Steps Outer_Band{2, 1, 1, 2, {{{0, 6, 2}, {1, 3, 7}}}, {{{-5, 3, -1}, {-4, 0, 4}}}, {{{-5, 1, -1}, {-4, 0, 2}}}};

// Needs at least two steps, since the first row leaves copies for a later one, and an arc2 as long
// as arc1, which alone sets the count.
void Band_Arc(const Band_Steps& s, int16_t start1, int16_t start2, const std::vector<int16_t>& arc1,
              const std::vector<int16_t>& arc2) {
  const auto n = arc1.size() - 1;
  for (std::size_t k = 1; k <= n; ++k) {
    if (k == 1)
      Row({{start1, s.start1}, {start2, s.start2}, {arc1[k], 3}, {arc2[k], 3}}, {s.first[0], s.first[1]});
    else if (k < n)
      Row({{arc1[k], 3}, {arc2[k], 3}}, {s.middle[0], s.middle[1]});
    else
      Row({{arc1[k], s.last1}, {arc2[k], s.last2}}, {s.last[0], s.last[1]});
  }
}

void Outer_Straight(int16_t x1, int16_t x2, int16_t y1, int16_t y2) {
  Row({{x1, 2}, {x2, 1}, {y1, 1}, {y2, 2}}, {{0, 5, 2}, {1, 3, 4}});
}

void Inner_Straight(int16_t x1, int16_t x2, int16_t y1, int16_t y2) {
  Row({{x1, 1}, {x2, 2}, {y1, 2}, {y2, 1}}, {{0, 1, 3}, {4, 2, 5}});
}

void Outer_First_Half(const Elbow& e, const Outer_Split& s, double radius, int16_t O0, int plate, Outer_Edge& edge) {
  edge.R.assign(1, e.Leg1(O0, s.Sa, plate, Outer));
  if (s.a1 > 0) {
    const int n = Arc_Divisions(s.a1);
    // The rounded step is summed, so the last station can miss phiA by a few millionths of a
    // degree.
    const double step = Round_Off(s.phiA / n, -6);
    double phi = 0;
    for (int k = 1; k <= n; ++k) {
      phi += step;
      edge.R.push_back(e.Arc(edge.OA(), radius, phi, plate, Outer));
    }
  }
  edge.OM = e.Leg2(edge.R.back(), s.Sb, plate, Outer);
}

void Outer_Second_Half(const Elbow& e, const Outer_Split& s, double radius, int plate, Outer_Edge& edge) {
  edge.ON = s.sc_on_leg1 ? e.Leg1(edge.OM, s.Sc, plate, Outer) : e.Leg2(edge.OM, s.Sc, plate, Outer);
  // After a first-half arc the stations and their lift still count from OA: phiA 63 and three
  // steps of 9 give 72, 81 and 90 degrees.
  const int16_t from = s.a1 > 0 ? edge.OA() : edge.ON;
  edge.S.assign(1, edge.ON);
  if (s.a2 > 0) {
    const int n = Arc_Divisions(s.a2);
    const double step = Round_Off(s.phiB / n, -6);
    double phi = s.phiA;
    for (int k = 1; k <= n; ++k) {
      phi = step + phi;
      edge.S.push_back(e.Arc(from, radius, phi, plate, Outer));
    }
  }
  edge.OE = e.Leg2(edge.S.back(), s.Sd, plate, Outer);
}

void Plate_First_Half(int16_t I0, int16_t O0, const Outer_Edge& edge, bool swap) {
  Row({{I0, 1}, {O0, 1}, {edge.OA(), 1}}, {{0, 2, 1}}, swap);
  if (edge.R.size() > 1) Fan_Arc(edge.OA(), I0, edge.R, {1, 2, 0}, {0, 1, -1}, swap);
  // Written even when Sb is zero; the triangle then collapses, but the row keeps its entries.
  Row({{I0, 1}, {edge.R.back(), 1}, {edge.OM, 1}}, {{0, 2, 1}}, swap);
}

void Plate_Second_Half(int16_t IB, const Outer_Edge& edge, bool swap) {
  Row({{IB, 1}, {edge.OM, 1}, {edge.ON, 1}}, {{0, 2, 1}}, swap);
  if (edge.S.size() > 1) Fan_Arc(edge.ON, IB, edge.S, {1, 2, 0}, {0, 1, -1}, swap);
  Row({{IB, 1}, {edge.S.back(), 1}, {edge.OE, 1}}, {{0, 2, 1}}, swap);
}

void Outer_Wall(int16_t O0_1, int16_t O0_2, const Outer_Edge& e1, const Outer_Edge& e2) {
  // Same shape as Outer_Straight, but the two copies of e2.OA() go to the opposite triangles, so
  // the entry numbers differ.
  Row({{O0_1, 2}, {O0_2, 1}, {e1.OA(), 1}, {e2.OA(), 2}}, {{0, 4, 2}, {1, 3, 5}});
  if (e1.R.size() > 1) Band_Arc(Outer_Band, e1.OA(), e2.OA(), e1.R, e2.R);
  Outer_Straight(e1.R.back(), e2.R.back(), e1.OM, e2.OM);
  Outer_Straight(e1.OM, e2.OM, e1.ON, e2.ON);
  if (e1.S.size() > 1) Band_Arc(Outer_Band, e1.ON, e2.ON, e1.S, e2.S);
  Outer_Straight(e1.S.back(), e2.S.back(), e1.OE, e2.OE);
}

void Elbow_Extra1(const Elbow& e, double extra1) {
  // The box below names points 8 to 11 literally, so the four moves must keep this order.
  Mesh_Inx = 8;
  e.Leg1(1, extra1, 0, Inner);
  e.Leg1(3, extra1, 0, Outer);
  e.Leg1(5, extra1, 1, Inner);
  e.Leg1(7, extra1, 1, Outer);
  Box(Box_I, Box_I2_Triangles, {1, 3, 5, 7}, {8, 9, 10, 11});
}

bool Elbow_End2(const Elbow& e, Ring ring, double extra2, double joint2, const Ends& ends) {
  const Ring q{e.Leg2(ring.a1, extra2, 0, Inner), e.Leg2(ring.b1, extra2, 0, Outer), e.Leg2(ring.a2, extra2, 1, Inner),
               e.Leg2(ring.b2, extra2, 1, Outer)};
  Box(Box_III, Box_III2_Triangles, ring, q);
  return Elbow_Joint2(e, q, joint2, ends);
}

bool Elbow_Joint2(const Elbow& e, Ring ring, double joint2, const Ends& ends) {
  const Ring u{e.Joint2(ring.a1, joint2), e.Joint2(ring.b1, joint2), e.Joint2(ring.a2, joint2),
               e.Joint2(ring.b2, joint2)};
  Box(Box_III, Box_III_Triangles, ring, u);
  Mesh_Joint2_Inx = u.a1;
  // Leg 2's direction measured from +x: a 60 degree bend gives 150.
  return End(ends, e.angle + 90);
}

}  // namespace mrx6::mesh
