// Dropping elbow plates whose outer edge runs straight, round a quarter arc and straight again, and whose
// inner edge is developed about one apex: the sharp inner corner (落ち内角外R) or one end of the inner taper
// line (落ち内ﾃｰﾊﾟｰ外R, elbow/drop_taper.h). The plate is a twisted surface between the sloping outer
// and inner edges. It is cut into a fan of triangles from the apex to points at an even pitch along the
// outer edge; each triangle is laid flat with its true side lengths, the curved run of the flat outer edge
// becomes circular arcs through point triples, and the plate is written with its seams, shape lines, fold
// lines (one per triangle side), rib lines and area.
//
// The working tables below are the last plate's; the tests read them, nothing else does.
#pragma once
#include <array>
#include <cstdint>

namespace mrx6 {

struct Size_View;

// Where the fan has its apex.
enum class Ochi_Apex : uint8_t {
  Corner,   // the sharp inner corner; heights fall from end A
  Taper_A,  // the inner corner of end A ("Ori_A"); heights rise from 0 at end A
  Taper_B,  // the inner corner of end B ("Ori_B"); heights fall from the drop at end A to 0 at end B
};

// A division of the outer edge: n pitches of P over the plan length; m whole pitches on outer straight
// A; point c1 the tangent point of straight A (0 when there is no straight A), c2 the first point inside
// the arc, I the arc's end, N the last point (on end B). rem is straight A's remainder next to the arc,
// first the arc piece from its start to point c2, arc_piece the pieces after it (P, or the arc's own
// piece when it is divided on its own), last the arc piece before its end, offset the distance of the
// first point after the arc from its end. A last arc piece moved onto the arc's end counts one
// pitch (Last_Is_Pitch).
struct Ochi_Division {
  int16_t n = 0, m = 0, c1 = 0, c2 = 0, I = 0, N = 0;
  double P = 0, rem = 0, first = 0, last = 0, offset = 0, arc_piece = 0;
  bool Last_Is_Pitch = false;
};

// A point of the outer edge in space: its angle round the outer arc, plan x and y (end A's outer corner
// at the origin, y negative towards the inside), height, plan and space distance to the apex, the slant
// step from the previous point along the edge and the running slant length.
struct Ochi_Point_Rec {
  double theta = 0, x = 0, y = 0, z = 0, plan = 0, r = 0, s = 0, run = 0;
};
// The same point laid flat: fan angle at the apex, developed u and v (end A's outer corner at the
// origin), the step from the previous point, its length, the running length and its direction
// |atan(dv / du)| in degrees.
struct Ochi_Dev_Rec {
  double phi = 0, u = 0, v = 0, du = 0, dv = 0, len = 0, run = 0, dir = 0;
};
// An arc through three developed points: the eight results of Arc_3Point, the running arc length, and
// its first and third point.
struct Ochi_Arc_Rec {
  double cx = 0, cy = 0, r = 0, chord_x = 0, chord_y = 0, angle = 0, len = 0, start = 0;
  double run = 0, x1 = 0, y1 = 0, x3 = 0, y3 = 0;
};
// The end of a rib line on the developed edge and its step from the previous rib's end (rib 1: from
// end A's outer corner).
struct Ochi_RibEnd_Rec {
  double u = 0, v = 0, du = 0, dv = 0;
};

// The tables hold points 1 to 50 (point 0 is end A's outer corner) and arcs 0 to 24: a short outer radius
// beside long legs takes more than twenty points before its arc has an even count of pieces. A plate takes
// at most 20 ribs.
inline constexpr int16_t Ochi_PointMax = 50;
inline constexpr int16_t Ochi_RibMax = 20;
extern Ochi_Division Ochi_Div;
extern std::array<Ochi_Point_Rec, Ochi_PointMax + 1> Ochi_Point;
extern std::array<Ochi_Dev_Rec, Ochi_PointMax + 1> Ochi_Dev;
extern std::array<Ochi_Arc_Rec, Ochi_PointMax / 2> Ochi_Arc;
extern int16_t Ochi_ArcCount;
extern std::array<Ochi_RibEnd_Rec, Ochi_PointMax + 1> Ochi_RibOut, Ochi_RibIn;

// The count of equal pieces a finely divided outer arc takes: 5.625° each, which keeps the developed
// edge of a plate whose arc all but touches its apex within a tenth of a millimetre of the edge it wraps
// on ducts up to 150 wide on legs up to 1000, and within 0.6 mm on ten times those sizes dropping 3 m;
// the inner taper's plates, their apex a width from the arc, within 0.05 mm on the same small ducts.
inline constexpr int16_t Ochi_ArcPieces = 16;

// The division of the outer edge of the current plate: the first count of pitches from 12 up whose
// arc takes an even number of pieces, and the points after the arc. With fineArc an arc the pitch lays
// in fewer than Ochi_ArcPieces pieces takes that many equal ones instead, the straights' points kept. A
// division that finds no even arc or needs more points than the tables hold cannot be held: Tenkai_Error.
void Ochi_Division_Set(bool fineArc = false);

// Develops the current plate (index 1 top, 2 bottom: the area goes to Kind_Now[8 + index]) about the
// apex given, and returns the developed angle of the end-B connection edge and the middle of that edge.
void Tenkai_Erubo_OchiFan(const Size_View& s, Ochi_Apex apex, int16_t& index, double& endAngle, double& endX,
                          double& endY);

void Reset_Tenkai_Erubo_Drop_Inner_State();

}  // namespace mrx6
