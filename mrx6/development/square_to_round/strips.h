// What the one- and two-piece layouts of a square-to-round transition share: the pen that follows the
// outline in pattern coordinates, the rows by name, the small marks of the round edge and the two
// bottom-seam strips (allowance W beside key point 5, allowance S beside key point 10).
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

#include "mrx6/development/core/streams.h"
#include "mrx6/development/square_to_round/state.h"
#include "platform/geometry/point2.h"

namespace mrx6::kakumaru {

using V2 = vb::Point2;
inline V2 Of(const std::array<double, 2>& a) { return {a[0], a[1]}; }

// Key point k, fan rows by number, and a row's flat point, net step and allowance chord and point.
const KakuMaru_Row& P(int k);
const KakuMaru_Row& Q(int fan, int k);
inline V2 Pos(const KakuMaru_Row& r) { return {r[KM::X], r[KM::Y]}; }
inline V2 Net(const KakuMaru_Row& r) { return {r[KM::Sdx], r[KM::Sdy]}; }
inline V2 Chord(const KakuMaru_Row& r) { return {r[KM::Cdx], r[KM::Cdy]}; }
inline V2 Out(const KakuMaru_Row& r) { return {r[KM::Ox], r[KM::Oy]}; }

// The pen of the outline in pattern coordinates (the piece's reference corner at the origin).
extern V2 Pen;
void Add(V2 d, double flags = 0);
// A connection strip along the side d from the pen, its end angles from the corner angles a and b.
void Side(V2 d, double a, double b, double length, double f1, double f2);
// The run from the pen straight to the point p.
inline void Add_To(V2 p, double flags = 0) { Add(p - Pen, flags); }

// Mark_Points1 to 5 as the round edge needs them: the helper `which` for the chord (dx, dy); a chord in a
// direction the helper has no rule for cannot carry its mark and stops the run.
void Mark(int which, double dx, double dy, double angle = 0);
// m1 and m2 of the last mark into the outline.
void Mark_Head();

// The round edge as allowance chords, marked (small marks at the quarter points, one curve run per fan)
// or not (one curve run over all fans of the plate). Fans 3 and 4 are walked backwards from the W seam,
// fans 2 and 1 forwards to the S seam. An unmarked plate whose run ends with fan 4 or starts with fan 2
// passes `run_end` so that the fan closes or opens the curve run.
void Round_Fan3(bool marked);
void Round_Fan4(bool marked, bool run_end);
void Round_Fan2(bool marked, bool run_start);
// Fan 1 and, on a marked plate with an S allowance, the end mark at P9 whose m3 the S seam run takes over.
void Round_Fan1(bool marked);

// One fan's quarter of the round edge as allowance chords, one curve run (first chord 256, last 512); with
// `mark` (the Mark_Points helper, 0 for none) the small mark is cut where the run begins.
void Round_Quarter(int fan, bool backwards, int mark);

// The sides of the rectangular end from corner 4 down to P5, and from P10 up to corner 2.
void Sides_To_P5();
void Sides_From_P10();

// The head of a plate's contour in a list: a further closed contour starting at (x, y).
inline void Header(Tenkai_List& list, double& count, double x, double y) {
  Stream_Put(list, count, {Op::Piece_Start, Op::Start_Point, x, y});
}

// The crossing of the line through a1, a2 with the line through b1, b2; lines that do not cross give no
// strip corner and stop the run.
V2 Cross(V2 a1, V2 a2, V2 b1, V2 b2);

// A joint strip of width w along the seam line from `foot` (on the rectangular end) to `head` (on the
// round edge), on the side away from `inside`: its corners where its outer edge meets the side of the
// rectangular end (from `side_from` through foot), the net chord of the round edge at the head (from
// `chord_from` through head) and, with an arc allowance E, the allowance line through out_a and out_b.
// The offsets are from foot, from head and from the chord corner.
struct Strip_Corners {
  V2 foot_off, head_off, arc_off;
};
Strip_Corners Strip(V2 foot, V2 head, V2 inside, double w, V2 side_from, V2 chord_from, V2 out_a, V2 out_b,
                    double E);

// The W strip of the bottom seam P5 - P4: o1, o2 and e2 (Sw > 0), the corners where the strip's outer
// edge meets the side P3 - P5, the last chord of fan 3 and the allowance line; then its outline from P5
// to the first point of the round edge. `clip` lets the strip be cut 3 mm beside the S seam where it would reach over
// it (the one-piece layout, where both ends of the cut lie in one plate).
void W_Strip_Offsets();
void W_Seam_Run(bool clip);
// The S strip of the bottom seam P9 - P10: o3, o4 and e4 (Ss > 0), built the same way on the side P8 -
// P10 and the last chord of fan 1; then its outline from the last point
// of the round edge (and its end mark) to P10; `first_flag` is the flag of its first run when E = 0.
void S_Strip_Offsets();
void S_Seam_Run(double first_flag);

// The corner angle at P5 between the sides P3 - P5 and P5 - P4 and at P10 likewise, as the first two
// and the last three sides of the bottom edge take them.
double Beta_P5();
double Beta_P10();

// The net outline's edge increments, from index 1, and the area they enclose in square metres.
struct Increments {
  std::array<double, 401> x{}, y{};
  int16_t n = 0;
  void Put(V2 d);
  double Area_M2() const;
};

// The net plate: each edge into the inner-shape lines (drawn, or a pen-up move where the outline runs
// along it) and into the area increments.
struct Net_Plate {
  Increments inc;
  void Edge(V2 d, bool drawn);
  // From corner 4 down the left side to P5, up the W seam to P4 and along fans 3 and 4 to the top point.
  void Left_Half();
  // From the top point along fans 2 and 1 to P9, down the S seam to P10 and up the right side to corner 2.
  void Right_Half();
};

// The fold lines of the left half from P4 to the top point, and of the right half from the top point to
// P9: the triangulation's lines, each once (the fan spokes drawn out from the corner and back).
void Folds_Left();
void Folds_Right();
// A fold line, and a fan spoke drawn out from its corner and back.
void Fold(V2 d);
void Spoke(V2 d);
// Rib lines along a zig-zag of points.
void Ribs(std::initializer_list<V2> pts);

// The four-piece layout with corner seams: P10, the bottom W side's far end laid from corner 1, and P11,
// the far end of the corner line at P10 (circles that do not meet raise MathError).
void Corner_Points();
// The shift of the allowance line of a plate's seam (1 first, 2 second) of width w: square to the seam,
// on the far side from the plate.
V2 Seam_Shift(int plate, int seam, double w);
// The crossing of the allowance line a1 - a2 with the line c - d, by Line_Cross taken about c.
V2 Seam_Cut(V2 a1, V2 a2, V2 c, V2 d);

}  // namespace mrx6::kakumaru

namespace mrx6 {
void Kakumaru_1Mai();
void Kakumaru_2Mai();
void Kakumaru_4MaiNaka();
void Kakumaru_4MaiKado();
}  // namespace mrx6
