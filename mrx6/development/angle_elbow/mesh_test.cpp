// The angle elbow's choice of 3D case by the radii used. What the pieces hand the viewer's builders
// runs among the program's tests, where the program installs those builders
// (mrx6/program/program_mesh_handoff_test.cpp).
#include "mrx6/development/angle_elbow/mesh.h"

#include <gtest/gtest.h>

#include <vector>

namespace mrx6 {
namespace kakudo_mesh_test {

TEST(Kakudo_Mesh, TheCaseFollowsTheRadiiUsed) {
  struct Case {
    double in_r, out_r;
    int16_t c;
  };
  for (const Case& c : std::vector<Case>{{200, 500, 1}, {1, 500, 2}, {0, 500, 3}, {200, 0, 4}, {1, 0, 4}, {0, 0, 4},
                                         {0.5, 500, 0}, {-1, 500, 0}}) {
    EXPECT_EQ(Kakudo_Mesh_Case(c.in_r, c.out_r), c.c) << c.in_r << " / " << c.out_r;
  }
}

}  // namespace kakudo_mesh_test
}  // namespace mrx6
