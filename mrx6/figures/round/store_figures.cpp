/*
 * Registers the round figures by calling each figure source's own registration function in turn;
 * it holds no data and draws nothing itself.
 */
#include "mrx6/figures/round/store_figures.h"

#include "mrx6/figures/round/bent_tee_figures.h"
#include "mrx6/figures/round/collar_figure.h"
#include "mrx6/figures/round/collar_takeoff_figures.h"
#include "mrx6/figures/round/cross_figure.h"
#include "mrx6/figures/round/elbow_figures.h"
#include "mrx6/figures/round/h_pipe_figure.h"
#include "mrx6/figures/round/reducer_tee_figures.h"
#include "mrx6/figures/round/s_pipe_figures.h"
#include "mrx6/figures/round/straight_figures.h"
#include "mrx6/figures/round/wot_figure.h"
#include "mrx6/figures/round/wre_figure.h"
#include "mrx6/figures/round/wrtyb_figure.h"
#include "mrx6/figures/round/wye_figures.h"

namespace mrx6 {

// A new round figure source needs its registration call in this list as well as its header above.
// The functions take no arguments and hand nothing back, so no call here passes a result to the
// next.
void Register_Round_Figures() {
  Register_Round_Elbow_Figures();
  Register_Round_Straight_Figures();
  Register_Round_S_Figures();
  Register_Round_Collar_Figure();
  Register_Round_H_Figure();
  Register_Round_Reducer_Tee_Figures();
  Register_Round_Wye_Figures();
  Register_Round_Cross_Figure();
  Register_Round_Bent_Tee_Figures();
  Register_Round_Takeoff_Figures();
  Register_Round_WRTYB_Figure();
  Register_Round_WRE_Figure();
  Register_Round_WOT_Figure();
}

}  // namespace mrx6
