// A profile plate of the later special shapes (an elbow cheek, a paddle's top and bottom, a hood's side)
// written from one table of its edges: seam edges, seam arcs with their centres, connection edges with
// the depth of their joint, and plain moves. The outline calls, the inner-shape path and the sheet area
// all come from the same table, so the area is that of the outline drawn. An arc carries its pieces as
// the shape lines draw it and the area splits it (an arc beyond a quarter at the quarter), each piece a
// chord and a circular segment that bulges out of the plate or cuts into it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mrx6/development/core/strips.h"

namespace mrx6 {

enum class Profile_Kind : uint8_t { Seam, Arc, Connection, Plain };

// A piece of an arc: its centre and its end relative to its start, its central angle.
struct Profile_Arc_Piece {
  double cx = 0, cy = 0, ex = 0, ey = 0, angle = 0;
};

struct Profile_Edge {
  Profile_Kind Kind = Profile_Kind::Seam;
  // The edge's vector: a seam's run, an arc's end, a connection edge's drawn vector, the inner-shape
  // step of plain moves.
  double dx = 0, dy = 0;
  // Seam edges and arcs: the cuts at the start and the end; seam edges also the seam kind and length
  // and the angles at their ends (180 a straight continuation).
  std::string Cut_S, Cut_E, Seam;
  double Length = 0;
  double Angle1 = 180, Angle2 = 180;
  // Arcs: the centre relative to the start, the turn ("3" clockwise, strip outside; "2" inside), the
  // angles passed to the arc primitive, the inner single seam, the radius, +1 for a segment bulging out
  // of the plate and -1 for one cutting in, and the pieces.
  double cx = 0, cy = 0;
  std::string Turn;
  double Start_Angle = 0, End_Angle = 0;
  bool Uchi = false;
  double Radius = 0, Bulge = 1;
  std::vector<Profile_Arc_Piece> Pieces;
  std::vector<Profile_Arc_Piece> Area_Pieces;  // where the area splits the arc otherwise than the lines
  // Connection edges: end number, edge angle, corner seam, width, the inner-seam corner flags (with
  // Inner), and the joint-depth vector (its straight beyond the edge).
  int16_t End = 0;
  double Setu_Angle = 0;
  std::string Corner_Seam;
  double Width = 0;
  bool Inner = false;
  int16_t Inner1 = 0, Inner2 = 0;
  double Tx = 0, Ty = 0;
  // Plain moves with their flags (a hem along an open edge).
  std::vector<Strip_Move> Moves;
  // Seam edges: the edge marks of the seam's main run (3072 an edge the cutting route treats as a
  // connection edge), taken off after the edge; 0 none.
  double Flag = 0;
};

// A straight seam edge.
Profile_Edge Profile_Seam(double dx, double dy, const std::string& cut_s, const std::string& cut_e,
                          const std::string& seam, double length);
// A seam arc drawn as one piece of central angle `angle`.
Profile_Edge Profile_Arc(double cx, double cy, double ex, double ey, const std::string& cut_s,
                         const std::string& cut_e, const std::string& turn, double a1, double a2, double angle);
// A connection edge along (dx, dy) with its joint-depth vector (tx, ty).
Profile_Edge Profile_Setu(double dx, double dy, double angle, int16_t end, const std::string& cut_s,
                          const std::string& cut_e, double width, double tx, double ty);

struct Profile_Plate {
  int16_t Plate = 0;           // its number: the area goes to Kind_Now[8 + Plate]
  double X0 = 0, Y0 = 0;       // the contour's start
  double Kei_X0 = 0, Kei_Y0 = 0;  // the inner shape's start
  std::function<void()> Openings;  // the face's openings, cut before the start
  std::vector<Profile_Edge> Edges;
};

// Writes the plate: 99, the openings, (4, X0, Y0), the edges, 253; its inner-shape lines 99 ... 254 and
// the empty rib and fold groups; its area (m²): the polygon of the vectors (arcs as the chords of their
// pieces), the segments, and each connection edge's joint strip. Returns the area.
double Profile_Write(const Profile_Plate& plate);
// The same area alone, m².
double Profile_Area(const std::vector<Profile_Edge>& edges);

}  // namespace mrx6
