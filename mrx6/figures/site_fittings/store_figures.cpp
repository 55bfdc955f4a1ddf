#include "mrx6/figures/site_fittings/store_figures.h"

#include <array>
#include <cstdint>

#include "mrx6/figures/fitting_store_figures.h"
#include "mrx6/figures/site_fittings/shaped_figures.h"
#include "mrx6/figures/site_fittings/site_figures.h"

namespace mrx6 {

namespace {

// The slot of each size in the order the check hands them over.
// W1 H1 W2 H2 W3 F1 F2 L1 L2 R1 R2 R3 R4
constexpr std::array<int16_t, 13> kS90 = {0, 1, 2, 3, 4, 8, 9, 12, 13, 16, 17, 18, 19};

}  // namespace

void Register_Site_Fitting_Figures() {
  Register_Site_Sketches();
  Register_Shaped_Site_Sketches();
  for (Routed_Shape shape : {Routed_Shape("S90"), Routed_Shape("90°S管_R"), Routed_Shape("90°S管_内角"),
                             Routed_Shape("90°S管_両角")})
    Register_Store_Figure(shape, kS90, nullptr);
}

}  // namespace mrx6
