// Edges that are not straight seam or connection edges: a curved plate edge with its seam strip
// (Haze_Arc) or without one as an inner-shape line (Arc_Edge), the connection-port edge of a
// square-to-round plate, the drop-prevention tab at the side of a box plate, and an edge notched at a
// pitch. They write into the lists of the open part and leave the seam-edge state (core/streams.h,
// core/seam_edges.h) as the next primitive reads it.
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

// -1 while an elbow development appends an arc seam edge that is an inner single seam (it sets the flag
// just before Haze_Arc and back to 0 right after); 0 otherwise.
extern int16_t ArcHaze_Uchi;

// -1 while a development draws arcs through end points it has laid out itself (the S-pipe plates, whose
// arcs are solved or rebuilt through developed points): Haze_Arc and Arc_Edge then take the radius as it
// is and the angles of the given start and end exactly, so each arc ends on the point it was given and the
// plate's contour closes; 0 otherwise (the radius kept to 4 decimals, the angles to 3, near-axis angles
// snapped onto the axis).
extern int16_t Arc_Through;

// Arcs drawn through their given end points (Arc_Through -1) while one of these lives, the flag as it was
// after: a plate that lays out its own points and fits its arcs through them has each arc end where the
// next edge starts, so its cutting contour closes exactly.
class Arcs_Through {
 public:
  Arcs_Through() : was_(Arc_Through) { Arc_Through = -1; }
  ~Arcs_Through() { Arc_Through = was_; }
  Arcs_Through(const Arcs_Through&) = delete;
  Arcs_Through& operator=(const Arcs_Through&) = delete;

 private:
  int16_t was_;
};

// An arc from the current point to (ex, ey) about the centre (cx, cy), both relative to the current point,
// direction "2" counter-clockwise or "3" clockwise, with its seam strip: the start cut's move, the arc on
// the seam line (the allowance outside the arc for "3", inside for "2") and the end cut's move, then the
// strip's ring sector booked as seam area. The wide elbows and the half-round paddle pass their own start
// and end angles (degrees about the centre); every other shape's are taken from the points.
void Haze_Arc(const double& cx, const double& cy, const double& ex, const double& ey, const std::string& cutStart,
              const std::string& cutEnd, const std::string& direction, const double& startAngle,
              const double& endAngle);
// The same arc without a seam, as one arc entry of the inner-shape lines. Like every inner-shape line it
// ends the open corner-allowance record and the open sheet-area entry; it leaves the seam allowance 0.
void Arc_Edge(const double& cx, const double& cy, const double& ex, const double& ey, const std::string& direction);
// The port edge of a square-to-round plate along (dx, dy): a tab of the straight length and return margin
// of end 1, sloped at its ends by the angles given (degrees between the plate side and the port edge); the
// main run carries the larger of the two flags.
void Setu_Edge_KakuMaru(double dx, double dy, double startAngle, double endAngle, double length, double flagA,
                        double flagB);
// The three moves of the drop-prevention tab on side "左", "右", "上" or "下" of a box plate.
void Haze_Notch(const std::string& side);
// An edge of `length` along x (sign xSign) with V notches of width × depth at the pitch, centred on the
// edge, the notches pointing to -ySign; the end pieces are at least leastEnd long. An edge too short for
// a notch is one straight run with the combined flags.
void Notch_Edge(double length, double pitch, double width, double depth, double leastEnd, double startFlag,
                double endFlag, int16_t xSign, int16_t ySign);

void Reset_Tenkai_Arc_Edges_State();

}  // namespace mrx6
