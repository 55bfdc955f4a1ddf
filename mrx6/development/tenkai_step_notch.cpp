#include "mrx6/development/tenkai_step_notch.h"

#include <array>

#include "mrx6/common/numeric.h"
#include "mrx6/development/tenkai_streams.h"

namespace mrx6 {

namespace step_notch {

struct Profile_Move {
  double dx, dy;
  bool opening;  // the run along the opening, which carries the caller's flags
};

// Appends the moves and returns the area between them and the straight top edge (-W, 0) in m².
double Profile_Add(const std::array<Profile_Move, 6>& moves, double W, double flags) {
  std::array<double, 8> dx{}, dy{};  // index 0 is not read
  for (std::size_t i = 0; i < moves.size(); ++i) {
    Outline_Add(moves[i].dx, moves[i].dy, moves[i].opening ? flags : 0);
    dx[i + 1] = moves[i].dx;
    dy[i + 1] = moves[i].dy;
  }
  dx[7] = -W;
  dy[7] = 0;
  return Polygon_Area(dx, dy, 7) / 1000000;
}

}  // namespace step_notch

void Step_Notch7(double W, double Wo, double L, double R, double rise, double step, double flags, double& area) {
  area = step_notch::Profile_Add({{{L, rise, false},
                                   {2, step, false},
                                   {Wo - 4, 0, true},
                                   {2, -step, false},
                                   {R - 7, 0, false},
                                   {7, -rise, false}}},
                                 W, flags);
}

void Step_Notch20(double W, double Wo, double L, double R, double rise, double step, int16_t flags, double& area) {
  area = step_notch::Profile_Add({{{20, rise, false},
                                   {L - 20, 0, false},
                                   {2, step, false},
                                   {Wo - 4, 0, true},
                                   {2, -step, false},
                                   {R, -rise, false}}},
                                 W, flags);
}

}  // namespace mrx6
