/*
 * Each profile is a table of six relative moves handed to Profile_Add, which appends them to the
 * shared outline in order and measures their area in the same pass. Nothing here sets a position,
 * so the outline must already stand at the profile's start.
 */
#include "mrx6/development/fixture_pipe/step_notch.h"

#include <array>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/streams.h"

namespace mrx6 {

namespace step_notch {

struct Profile_Move {
  double dx, dy;
  bool opening;  // the run along the opening, which carries the caller's flags
};

// Appends the moves and returns the area between them and the closing move (-total, 0) in m².
double Profile_Add(const std::array<Profile_Move, 6>& moves, double total, double flags) {
  // Moves fill 1 to 6 and the closing move 7, hence the count of 7 below.
  std::array<double, 8> dx{}, dy{};  // index 0 is not read
  for (std::size_t i = 0; i < moves.size(); ++i) {
    Outline_Add(moves[i].dx, moves[i].dy, moves[i].opening ? flags : 0);
    dx[i + 1] = moves[i].dx;
    dy[i + 1] = moves[i].dy;
  }
  // The closing move serves the area only and is not appended to the outline.
  dx[7] = -total;
  dy[7] = 0;
  return Polygon_Area(dx, dy, 7) / 1000000;
}

}  // namespace step_notch

void Step_Notch7(double total, double collar, double lead, double tail, double rise, double step, double flags,
                 double& area) {
  // The steps' 2 mm come out of the collar and the fall's 7 out of the tail: 200 gives 2 + 196 +
  // 2.
  area = step_notch::Profile_Add({{{lead, rise, false},
                                   {2, step, false},
                                   {collar - 4, 0, true},
                                   {2, -step, false},
                                   {tail - 7, 0, false},
                                   {7, -rise, false}}},
                                 total, flags);
}

void Step_Notch20(double total, double collar, double lead, double tail, double rise, double step, int16_t flags,
                  double& area) {
  area = step_notch::Profile_Add({{{20, rise, false},
                                   {lead - 20, 0, false},
                                   {2, step, false},
                                   {collar - 4, 0, true},
                                   {2, -step, false},
                                   {tail, -rise, false}}},
                                 total, flags);
}

}  // namespace mrx6
