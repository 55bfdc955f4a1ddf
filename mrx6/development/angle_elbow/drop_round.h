// The dropping top or bottom plate of an angle-elbow piece with both sides radiused (落ち両R角度ｴﾙﾎﾞ).
// Both long edges of the plate fall evenly by the plate's drop from end 1 to end 2, so the plate is
// warped: the shop lays it out in triangles between true lengths. The outer side is cut at its middle
// point M; the outer side from the outer corner P0 of end 1 to M (run A) is fanned from the inner corner
// O of end 1, the whole inner side (run B) from M, the outer side from M to the outer corner F of end 2
// (run C) from the inner corner E of end 2. Each triangle is laid flat with its true sides: the apex
// distances in space and, along a side, the straight line in space between the side's two points, so
// that the arcs fitted through the flat points make the flat outer edge as long as the developed edge of
// the outer side plate it is seamed to. Each two steps on an arc become one circular arc through their
// three flat points.
//
// Flat frame: O at (0, 0), P0 at (W1, 0); the contour places O at (|E'x| + 50, 0) on the sheet.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mrx6 {

struct Size_View;

// One point of a run: its plan position along the run, its arc angle on the side (0 on a straight), its
// point in space, the true distance in space from the run's previous point, the true distance from the run's fan
// apex, and its flat point with the segment from the run's previous flat point.
struct Kakudo_Drop_Point {
  double Pos = 0, Phi = 0, X = 0, Y = 0, Z = 0, Step = 0, D = 0;
  double FX = 0, FY = 0, DX = 0, DY = 0, Len = 0, Cum = 0, Deg = 0;
};

// A circular arc fitted through three flat points: from P1 to P3 (centre = P1 + (CX, -CY)), its radius,
// chord, central angle, length and the cumulative arc length of its run's arcs up to it.
struct Kakudo_Drop_Arc {
  double CX = 0, CY = 0, R = 0, ChordX = 0, ChordY = 0, Deg = 0, Len = 0, Cum = 0;
  double X1 = 0, Y1 = 0, X3 = 0, Y3 = 0;
};

// A run of points: its plan length, the lengths of its straight part A, arc part C and straight part E,
// the division count and step, the points (element 0 the run's start: P0, O or M), the last point of the
// straight part A (0 when none) and the number of arc points; the fitted arcs by the point index they are
// stored at.
struct Kakudo_Drop_Run {
  double Length = 0, A = 0, C = 0, E = 0, W = 0;
  int16_t N = 0, Base = 0, Tangent = 0, Arc_Points = 0;
  bool Short_Arc = false;
  bool Tail_From_Start = false;  // past a short arc, the straight's points count from the run's start
  std::vector<Kakudo_Drop_Point> P;
  std::vector<int16_t> Arc_At;            // the point indices of the fitted arcs, in the order fitted
  std::vector<Kakudo_Drop_Arc> Arcs;      // by point index (sized with P)
};

// The most points a run holds, its start not counted. The runs are lists of their own that grow as
// needed: a long side whose arc is short takes more points than its division band's count before the
// arc has an even count of them, and it develops. The bound only stops a chain no shop would roll (a bend
// of a few degrees on a small radius takes hundreds).
inline constexpr std::size_t Kakudo_Drop_Max_Points = 50;

// A rib end laid flat: its point, the move from the previous rib's point on the same side (rib 1: from O)
// and its developed position along the side.
struct Kakudo_Drop_Rib {
  double X = 0, Y = 0, DX = 0, DY = 0, Pos = 0;
};

// The layout of the plate last developed; nothing reads it after the plate is written.
struct Kakudo_Drop_Layout {
  double H = 0, H1 = 0, H2 = 0;
  Kakudo_Drop_Run Run_A, Run_B, Run_C;
  std::vector<Kakudo_Drop_Rib> Rib_Out, Rib_In;  // rib i at element i, sized by the rib count
  double X0 = 0;                                  // where the contour places O on the sheet
  double Point_Polygon = 0;  // mm², the polygon through every flat point: the fan triangles together
  double Chord_Polygon = 0;  // mm², the contour with every fitted arc replaced by its chord
};
extern Kakudo_Drop_Layout Kakudo_DropW;

// The division count of a run: the first count from `base` up whose step leaves an even number of points
// on the arc part (a short arc of one step or less gets two points when `short_arc` allows it; a run
// without arc takes the base). Fills N, W, Arc_Points and Short_Arc of the run, whose A, C, E and Length
// are set.
void Kakudo_Drop_Divide(Kakudo_Drop_Run& run, int16_t base, bool short_arc);
// The plan positions of the run's points along the run (from its start, excluded, to its end).
std::vector<double> Kakudo_Drop_Positions(const Kakudo_Drop_Run& run);

// What the plate kinds differ in: the chamfer in place of the inner run, the heights of the outer side
// (Hp0 + rate × path length from P0), of the inner side (from O), of O and of E, the true lengths of the
// two connection edges (End1 is also the first fan's side O-P0) and the chamfer's true length and cut.
struct Kakudo_Drop_Form {
  bool Chamfer = false;
  double Hp0 = 0, Out_Rate = 0, In_Rate = 0, Ho = 0, He = 0;
  double End1 = 0, End2 = 0, Li3 = 0;
  std::string Chamfer_Cut;
  // The variable elbow's plate moves M 10 off a tangent point closer than 10 to it; the sloped plate
  // halves the outer side exactly.
  bool M_Off_Tangent = true;
  // Past a short arc, the second outer run's points count from the run's start (the chamfered plate
  // always does), else from the arc's middle.
  bool Tail_From_Start2 = false;
};
// Lays out and writes one plate of the form into the current part, its area into element `tenchi`. A
// run of more than 25 points (the shop's lists hold no more) is a development error before anything is
// written.
void Kakudo_Drop_Plate(const Size_View& s, int16_t tenchi, const Kakudo_Drop_Form& f);

// Lays out and writes the plate: tenchi 1 the top plate, 2 the bottom plate (the element of the plate
// areas it fills). The caller has set the plan, the plate's drop and slopes and its cut kinds. Half an
// outer side or an inner side longer than 9,999 has no division: a development error.
void TenChiIta_OchiRyouR(const Size_View& s, int16_t& tenchi);

// The same for a plate whose inner side is one straight chamfer from O to E (落ち内直外R角度ｴﾙﾎﾞ): the
// outer side in two fans, from O and from E, joined by the middle triangle O-M-E; the chamfer takes the
// cut of the item's single-seam ear setting at both ends. The chamfer's plan vector and length are the
// plan's; they are passed as the shop's routine takes them.
void TenChiIta_OchiUchiChoku(const Size_View& s, double diag_x, double diag_y, double diag_len, int16_t tenchi);

}  // namespace mrx6
