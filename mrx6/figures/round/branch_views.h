// What the round branch sketches share: the curve along which a branch meets its main pipe in the side
// view (where the shop marks and cuts the hole) and the end view along the main pipe, with the branch
// standing on its circle. The curve's stations come from Round_Station_Curve, so the sketch, its tests and
// the development agree on where the hole lies.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "mrx6/figures/round/round_frame.h"
#include "platform/geometry/point2.h"

namespace mrx6 {

using Round_Pt = vb::Point2;

// ---- The side view's meeting curve ---------------------------------------------------------------------
//
// A branch of radius r whose near (left) edge leaves the main pipe's top line (Upper; the bottom line for
// Lower) at `foot`, at the angle θ to the main axis, leaning towards the far end (the lower branch
// downwards), with its axis F across a main pipe of radius r1. Point 1 is the foot itself; point k (2-13)
// is where the station's generator, crossing the top (bottom) line at foot + K / sin θ, is followed along
// the branch to its height H. A branch standing at exactly 90° follows its generators straight down.
using Round_Curve = std::array<Round_Pt, Station_Count>;
struct Round_Branch_Curve {
  Round_Curve Points{};
  Round_Stations Stations{};
};
Round_Branch_Curve Round_Branch_Curve_Of(double foot, double r, double F, double r1, double theta,
                                         Station_Surface surface);

// The 12 segments in pen 2. A branch whose axis stands nearer than the main axis (F < r1) meets the top
// (bottom) line at the foot's far end, which the sketch dimensions as the rounded span: the last segment
// then ends there instead of at station 13.
void Draw_Round_Branch_Curve(const Round_Branch_Curve& c, double F, double r1, Round_Pt far_foot);
// All 12 segments from the foot to station 13, for a branch whose far foot the sketch does not dimension.
void Draw_Round_Branch_Curve(const Round_Branch_Curve& c);

// The across position of station k's generator in the end view: F − r·sin φ.
double Round_Station_Across(double F, double r, const Round_Station& s);

// ---- The end view ---------------------------------------------------------------------------------------

// Moves the figure origin to the end view beside the side view: Figure_Base_X + dx, Figure_Base_Y + dy.
// The origin stays there after the sketch.
void Round_End_View_At(double dy, double dx = 5700);
// The main pipe seen along its axis: an arc of 357° about (r1, r1), the gap at its seam.
void Draw_Round_End_Main(double r1, int16_t pen);
// Its centre lines: across from −20 to W1 + 20 and upright from W1 + 20 down to −20.
void Draw_Round_End_Main_Centres(double r1);

struct Round_End_Branch {
  double F = 0;    // the branch axis across the main pipe from its left side
  double r = 0;    // branch radius
  double end = 0;  // height of the centre of the branch end
  // An upright branch shows its end as a line; a leaning one as the ellipse of its end circle, half axes r
  // across and r·cos θ up and down, with the end's cross line.
  bool upright = true;
  double theta = 90;
  Station_Surface surface = Station_Surface::Upper;
  // The branch axis from this far beyond the end to 30 into the main pipe; none when empty.
  std::optional<double> axis_beyond = 80;
};
// The branch's sides from its end down (a lower branch: up) to the circle at x = F ∓ r, its end and its axis.
// A branch wider than the room its axis leaves (sizes that never passed the check) ends its sides on the
// main axis rather than on no point at all.
void Draw_Round_End_Branch(double r1, const Round_End_Branch& b);

}  // namespace mrx6
