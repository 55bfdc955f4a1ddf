// The steps every mesh builder shares: the work points, entries counted into Mesh_PointNo, the straight
// box sections, the common start with the joint block of end 1, and the common end with the two
// connection ends and the file.
#pragma once
#include <array>
#include <cstdint>

namespace mrx6::mesh {

// Sign factor of a plate's drop: -1 for a drop of 0 or more, else +1.
int16_t Drop_Sign(double drop);

void Set_Work(int16_t n, double x, double y, double z);
// Work point `to` as work point `from` moved by (dx, dy, dz), one addition per coordinate.
void Move_Work(int16_t to, int16_t from, double dx, double dy, double dz);
// Hands work point `work` to the collector `count` times; Mesh_PointNo is raised by the count first, so
// it names the newest entry.
void Add(int16_t work, int16_t count);
// One triangle of entry numbers.
void Tri(int32_t a, int32_t b, int32_t c);

// A cross-section's four corners in the order plate 1 / wall A (bottom left), plate 1 / wall B, plate 2
// / wall A, plate 2 / wall B.
struct Ring {
  int16_t a1, b1, a2, b2;
};
// One hand-over of a box section: the corner (0-3 the start ring's a1, b1, a2, b2; 4-7 the end ring's)
// and its count.
struct Box_Entry {
  int8_t corner;
  int8_t count;
};
using Box_Entries = std::array<Box_Entry, 16>;
// The eight triangles of a box section, as entry numbers counted from the section's first entry.
using Box_Triangles = std::array<std::array<int8_t, 3>, 8>;

// The entry orders of the straight sections. I splits the plates from the left start corner to the right
// end corner; II as I with its wall faces taken across; III splits the plates the other way.
extern const Box_Entries Box_I, Box_II, Box_III;
// Their triangles; I' is I with the left wall split the other way round at its start.
extern const Box_Triangles Box_I_Triangles, Box_I2_Triangles, Box_II_Triangles, Box_III_Triangles;
// III with the inner wall's second triangle begun at another corner, for the straight before a joint part.
extern const Box_Triangles Box_III2_Triangles;

// The outer wall of a variable elbow split at its middle h = total / 2 into a first half (straight Sa on
// leg 1, arc piece a1, straight Sb on leg 2) and a second half (straight Sc, arc piece a2, straight Sd),
// with the arc angles phiA and phiB of the two pieces. Sc runs along leg 1 when leg 1 reaches past the
// middle, else along leg 2. The bend angle is taken as handed over, never worked back from the arc.
struct Outer_Split {
  double Sa, a1, Sb, Sc, a2, Sd, phiA, phiB;
  bool sc_on_leg1;
};
Outer_Split Split_Outer(double out_arc, double out_leg1, double out_leg2, double out_total, double radius,
                        double angle);
// Steps of an arc piece of length a: 1 for 0, 2 up to 10 mm, 3 up to 60 mm, 18 beyond.
int16_t Arc_Divisions(double a);

// A fan of one plate between an apex corner and the stations 1..n of an arc (`arc(0)` its start): the
// start once, then per step the apex once and the new arc station twice (once at the last step), and one
// triangle whose corners `turn` gives relative to the step's apex entry (-1 the previous station).
void Fan(int16_t start, int16_t apex, int16_t (*arc)(int), int n, std::array<int, 3> turn);

// A straight section between two rings: 24 entries and 8 triangles, whatever its length.
void Box(const Box_Entries& entries, const Box_Triangles& triangles, Ring from, Ring to);

// The common start: clears the collector, sets the sign factors, lays out the joint part of end 1 as
// work points 0-7 (0 the origin, odd points at y = J1; 0/1 bottom left, 2/3 bottom right, 4/5 top left,
// 6/7 top right) and adds it as its first 24 entries and 8 triangles.
void Start(int16_t sign1, int16_t sign2, double W1, double H1, double J1);

struct Ends {
  double W1, H1, Flange1;
  int16_t Kind1;
  double W2, H2, Flange2;
  int16_t Kind2;
};
// The common end: joint 1 at Mesh_Joint1_Inx facing 270, joint 2 at Mesh_Joint2_Inx facing `angle2`,
// then the mesh file.
bool End(const Ends& ends, double angle2);

}  // namespace mrx6::mesh
