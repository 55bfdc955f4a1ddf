/*
 * Fills the run's writer registry by calling one registrar per writer family. A registrar enters
 * its functions under string names, and a shape's descriptor rows refer to a writer by such a
 * name, which Find_MRX4_Writer looks up. The install therefore has to come before the first item
 * is written.
 */
#include "mrx6/transfers/writers/catalogue.h"

#include "mrx6/transfers/writers/angle_elbow.h"
#include "mrx6/transfers/writers/beam_wrap.h"
#include "mrx6/transfers/writers/box.h"
#include "mrx6/transfers/writers/branch.h"
#include "mrx6/transfers/writers/cross_chamber.h"
#include "mrx6/transfers/writers/elbow.h"
#include "mrx6/transfers/writers/outlet.h"
#include "mrx6/transfers/writers/parts.h"
#include "mrx6/transfers/writers/round.h"
#include "mrx6/transfers/writers/s_curve.h"
#include "mrx6/transfers/writers/short_pipe.h"
#include "mrx6/transfers/writers/silencer_elbow.h"
#include "mrx6/transfers/writers/sleeve_hopper.h"
#include "mrx6/transfers/writers/sloped.h"
#include "mrx6/transfers/writers/taper_elbow.h"
#include "mrx6/transfers/writers/tee_pipe.h"

namespace mrx6::mrx4 {

// A new family needs its header included above and its registrar called here, or its items end up
// skipped.
void Install_MRX4_Writers() {
  Register_Short_Pipe_Writers();
  Register_Elbow_Writers();
  Register_Beam_Wrap_Writers();
  Register_Taper_Elbow_Writers();
  Register_Angle_Elbow_Writers();
  Register_S_Curve_Writers();
  Register_Tee_Pipe_Writers();
  Register_Box_Writers();
  Register_Parts_Writers();
  Register_Sleeve_Hopper_Writers();
  Register_Round_Writers();
  Register_Silencer_Elbow_Writers();
  Register_Sloped_Writers();
  Register_Cross_Chamber_Writers();
  Register_Outlet_Writers();
  Register_Branch_Writers();
}

}  // namespace mrx6::mrx4
