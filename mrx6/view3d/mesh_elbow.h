// What the variable-elbow mesh builders share: the moves that make every point after end 1's rings
// (along leg 1, along leg 2, round an arc), each lifting its plate by the plate's slope along the wall it
// runs on; the rows of entries and triangles; the arc fans of the cheek plates and the arc steps of the
// wall bands; and the straights of end 2 with the joint record.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "mrx6/view3d/mesh_steps.h"

namespace mrx6::mesh {

enum Wall : int { Inner = 0, Outer = 1 };

struct Elbow {
  double angle = 0;                         // the bend angle as handed over
  std::array<std::array<double, 2>, 2> slope{};  // [plate 0/1][Inner/Outer]
  std::array<double, 2> sign{};             // the plates' sign factors

  double Lift(int plate, Wall wall, double length) const;
  // A new work point at the next free index, moved from `from` (plate 0 or 1, on `wall`).
  int16_t Leg1(int16_t from, double length, int plate, Wall wall) const;
  int16_t Leg2(int16_t from, double length, int plate, Wall wall) const;
  int16_t Arc(int16_t from, double radius, double phi, int plate, Wall wall) const;
  // Across the bend by (-dx, dy), lifted by the diagonal's length.
  int16_t Diagonal(int16_t from, double dx, double dy, double length, int plate, Wall wall) const;
  // Flat along leg 2 (the joint part of end 2 does not drop).
  int16_t Joint2(int16_t from, double length) const;
};

// A point handed over with its count.
using Entry = std::pair<int16_t, int16_t>;
// One row: its entries, then its triangles relative to the row's first entry (-1 the entry before the
// row). Plate 2's rows are written with the triangle's last two corners swapped.
void Row(std::initializer_list<Entry> entries, std::initializer_list<std::array<int, 3>> triangles,
         bool swap = false);
// A plate's fan over an arc piece arc[1..n] (arc[0] its start), around `apex`: the first triangle takes
// `start`, the apex and the first station twice, the later ones the apex and the station twice (once at the last).
void Fan_Arc(int16_t start, int16_t apex, const std::vector<int16_t>& arc, std::array<int, 3> first,
             std::array<int, 3> rest, bool swap);
// The band of a wall between the two plates' arcs arc1[1..n], arc2[1..n], starting at start1/start2.
struct Band_Steps {
  int16_t start1, start2, last1, last2;
  std::array<std::array<int, 3>, 2> first, middle, last;
};
extern const Band_Steps Inner_Band, Outer_Band;
void Band_Arc(const Band_Steps& steps, int16_t start1, int16_t start2, const std::vector<int16_t>& arc1,
              const std::vector<int16_t>& arc2);
// A flat row of the outer wall from x1/x2 (plates 1/2) to y1/y2.
void Outer_Straight(int16_t x1, int16_t x2, int16_t y1, int16_t y2);
// A flat row of the inner wall from x1/x2 to y1/y2.
void Inner_Straight(int16_t x1, int16_t x2, int16_t y1, int16_t y2);

// The outer edge of one plate when the outer wall is on a radius, split at its middle: OA (R[0]) and
// the first half's arc steps R[1..], the middle OM, the point ON after the middle, the second half's arc
// steps S[1..] (S[0] is ON) and the end OE.
struct Outer_Edge {
  std::vector<int16_t> R, S;
  int16_t OM = 0, ON = 0, OE = 0;
  int16_t OA() const { return R[0]; }
};
// OA, the first half's arc and OM from O0.
void Outer_First_Half(const Elbow& e, const Outer_Split& s, double radius, int16_t O0, int plate, Outer_Edge& edge);
// ON, the second half's arc and OE. That arc goes on round the first half's circle when there is one.
void Outer_Second_Half(const Elbow& e, const Outer_Split& s, double radius, int plate, Outer_Edge& edge);
// A plate's fan around the inner start I0 over the first half, and around the inner end IB over the
// second half.
void Plate_First_Half(int16_t I0, int16_t O0, const Outer_Edge& edge, bool swap);
void Plate_Second_Half(int16_t IB, const Outer_Edge& edge, bool swap);
// The outer wall between the two plates' edges, from O0 of plate 1 and of plate 2.
void Outer_Wall(int16_t O0_1, int16_t O0_2, const Outer_Edge& e1, const Outer_Edge& e2);

// The straights of end 1 beyond its joint part: P8-P11 and their block.
void Elbow_Extra1(const Elbow& e, double extra1);
// The extra straight and the joint part of end 2 from `ring` (inner and outer corner of plate 1, then of
// plate 2); the joint record of end 2 goes to U1, the inner corner of plate 1 at the far end.
bool Elbow_End2(const Elbow& e, Ring ring, double extra2, double joint2, const Ends& ends);
// The joint part of end 2 alone, for an elbow without extra straights.
bool Elbow_Joint2(const Elbow& e, Ring ring, double joint2, const Ends& ends);

}  // namespace mrx6::mesh
