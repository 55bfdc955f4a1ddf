/*
 * Returns the figures' modules to their starting state by running their own resets one after
 * another, with the checks' reset first because it belongs to a library below this one.
 */
#include "mrx6/figures/figures_state_reset.h"

#include "mrx6/checks/checks_state_reset.h"
#include "mrx6/figures/block/block_division.h"
#include "mrx6/figures/block/block_elbow_figure.h"
#include "mrx6/figures/block/block_s_figure.h"
#include "mrx6/figures/block/block_straight_figure.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/round_fittings/sketch_state.h"

namespace mrx6 {

void Reset_Figures_State() {
  Reset_Checks_State();
  Reset_Figure_Outputs_State();
  Reset_Maru_Sketch_State();
  Reset_Block_Division_State();
  Reset_Block_Straight_State();
  Reset_Block_SKan_State();
  Reset_Block_Elbow_State();
}

}  // namespace mrx6
