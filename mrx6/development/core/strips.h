// The seamed strip: a wrap plate whose long sides follow a developed wall from one end to the other as
// straight segments, both sides seamed, an edge across each end. The drains and sloped shapes and the
// later special shapes (wide-angle elbows, paddles, hoods) all write their strips through Strip_Write, so
// a strip is as long as the wall it wraps and carries its notches where the wall bends.
//
// An end of the strip is a connection edge (its joint and the joint's straight), or, where the strip is
// taken in pieces or ends free, a centre seam, a joint seam with its unseamed lengths, or plain moves
// (a hem). Fields added for the later shapes default to what the drains write.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/opening_state.h"

namespace mrx6 {

// The primitive a segment's side edges are drawn with: the strip's rule (box record edges when the strip
// has Box_Sides, else plain seam edges), or for this segment alone a plain seam edge (Haze_Edge), a record
// edge (Haze_EdgeR) or a box record edge (Haze_EdgeR_Box) with its unseamed lengths.
enum class Strip_Side_Kind : uint8_t { Strip, Seam, Record, Record_Box };

struct Strip_Segment {
  double Length = 0;
  std::string Cut_A;  // at its end-1 side
  std::string Cut_B;  // at its end-2 side
  // Lengths left unseamed at the end-1 and end-2 side (the sides are then box record edges).
  double Free_A = 0, Free_B = 0;
  Strip_Side_Kind Side = Strip_Side_Kind::Strip;
  // The edge marks of its side edge going up (left side) and coming down (right side): 5120 on an edge
  // that leaves a joint corner, 4096 on one that arrives at it; 0 none. A mark is taken off after its edge.
  double Flag_Up = 0, Flag_Down = 0;
};

// What closes an end of the strip.
enum class Strip_End_Kind : uint8_t {
  Connection,  // the connection edge of end `End`, with its joint straight
  Centre,      // a centre seam to the strip's other piece (Haze_Edge_Tuma, cut Cut1)
  Joint,       // a joint seam (Haze_EdgeR) flagged as both connection marks, unseamed `Free` at both ends
  Joint_Box,   // the same through the box record edge (Haze_EdgeR_Box)
  Free,        // plain moves (a hem), written as they stand
};

struct Strip_Move {
  double dx = 0, dy = 0, flags = 0;
};

struct Strip_End {
  int16_t End = 0;     // connection-end number
  double Width = 0;    // the edge's length across the strip
  double Tyoku = 0;    // the joint straight beyond the edge (its box of inner-shape lines and its area)
  std::string Cut1, Cut2;  // corner cuts at the edge's start and end
  bool Inner = false;  // the corners may be inner seams: Setu_Edge_Uchi with the two flags
  int16_t Inner1 = 0, Inner2 = 0;
  std::string Corner_Seam = "ﾊｾﾞﾀﾞﾌﾞﾙ";  // the seam kind of its corners
  Strip_End_Kind Kind = Strip_End_Kind::Connection;
  std::string Seam = "";  // the seam kind of a centre or joint end
  double Free = 0;     // a joint end's unseamed length at either end
  double Depth = 0;    // what the end adds to the sheet area across its width (a seam allowance, a hem)
  double Area_Width = -1;  // the width the joint straight counts in the area; below 0 the edge's width
  std::vector<Strip_Move> Moves = {};  // a free end's moves
};

// Where the fold lines across the strip go: after the first segment when there are more, or after
// every segment but the last.
enum class Strip_Folds : uint8_t { After_First, After_Each };

// A long side developed as a chain rather than straight up the y axis (the side plates of the sloped
// elbows): its increments from end 1 to end 2 and the cuts where it is drawn from and to (the left side
// from end 1, the right side from end 2). One increment is one seam edge with any cut kinds; more are one
// mitred seam run, square-cut ("ハゼ直角カット") or uncut at its two ends.
struct Strip_Run {
  std::vector<std::pair<double, double>> Steps;
  std::string Cut_Start, Cut_End;
};

struct Strip_Plate {
  int16_t Plate = 0;  // its number: the sheet area goes to Kind_Now[8 + Plate]
  std::vector<Strip_Segment> Segments;  // from end 1
  std::string Seam;  // the seam kind of the long sides
  Strip_End End1, End2;
  bool Plain_First = false;  // the first segment's sides without seam (its ear dropped)
  Strip_Folds Folds = Strip_Folds::After_First;
  std::vector<Kaikou_Rec> Openings;  // cut before the start entry, X and Y from the strip's net corner
  double Offset_X = 0;  // the x of the net corner, where the inner-shape lines start
  // The entered openings of an item face (1-7) cut before the start entry, from (Face_X, Face_Y) with the
  // reference pair Face_Ref (1 or 2) across and the first pair along; 0 none.
  int16_t Face = 0;
  double Face_X = 0, Face_Y = 0;
  int16_t Face_Ref = 1;
  bool Box_Sides = false;  // the long sides as box record edges with the segments' unseamed lengths
  // Sides as chains: when Left has steps, both sides are drawn from Left and Right in place of the
  // segments, end 2 lies along End2_Angle (degrees from +x), the outline starts at (Start_X, 0) and the
  // sheet area is the outline's polygon plus the joint strips.
  Strip_Run Left, Right;
  double End2_Angle = 0;
  double Start_X = 0;
  // Openings the strip's owner places itself (several faces, or centres worked out along the strip),
  // cut after the ones above and before the start entry.
  std::function<void()> Face_Openings;
};

// Writes the strip into the open part: 99, its openings, (4, Start_X, 0), the left side up, end 2, the
// right side down, end 1, 253; the inner-shape lines of the net strip with the fold lines and the joint
// boxes, 254; empty rib and fold groups; and its area, the developed length times the width of end 1 (the
// outline's polygon for sides as chains) plus the joint strips and what the ends add. Returns the
// developed length (of the left side).
double Strip_Write(const Strip_Plate& strip);

}  // namespace mrx6
