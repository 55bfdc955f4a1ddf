/*
 * Binds check names to the functions that carry them out, one registrar per shape family. Nothing
 * registers itself at start-up: a family's names are bound only once its registrar has been
 * called. The name is a plain string beside the function, so the compiler does not notice when the
 * two stop matching.
 */
#include "mrx6/checks/family_checks.h"

#include "mrx6/checks/beam_wrap/wrap_checks.h"
#include "mrx6/checks/elbow/elbow_check.h"
#include "mrx6/checks/fitting_checks.h"
#include "mrx6/checks/s_pipe/s_pipe_check.h"
#include "mrx6/checks/satellite_checks.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/silencer_elbow_check.h"
#include "mrx6/checks/taper_elbow_check.h"
#include "mrx6/checks/variable_elbow/variable_elbow_check.h"

namespace mrx6 {

// These four checks work on the same Erubo_Work sizes, so values left by one elbow shape are still
// there when another one runs.
void Register_Elbow_Checks() {
  Register_Check("NumSet_Erubo", NumSet_Erubo);
  Register_Check("NumSet_EruTeper", NumSet_EruTeper);
  Register_Check("NumSet_SirentE", NumSet_SirentE);
  Register_Check("NumSet_KhenEru", NumSet_KhenEru);
}

void Register_Beam_Wrap_Checks() {
  Register_Check("NumSet_Hari_R", NumSet_Hari_R);
  Register_Check("NumSet_Hari_Uchikaku", NumSet_Hari_Uchikaku);
  Register_Check("NumSet_Hari_Ryoukaku", NumSet_Hari_Ryoukaku);
  Register_Check("NumSet_Hari_Bun", NumSet_Hari_Bun);
}

void Register_U_Pipe_Checks() { Register_Check("NumSet_UjiKan", NumSet_UjiKan); }

void Register_S_Pipe_Checks() {
  Register_Check("NumSet_SKan", NumSet_SKan);
  Register_Check("NumSet_SKan_2Bun", NumSet_SKan_2Bun);
  Register_Check("NumSet_SKan_3Bun", NumSet_SKan_3Bun);
}

void Register_Straight_Checks() { Register_Check("NumSet_Tyoku", NumSet_Tyoku); }

// The boxes with a round opening have a check of their own, which also reads Kaikou_NG as the
// opening face's figure left it.
void Register_Box_Checks() {
  Register_Check("NumSet_Box", NumSet_Box);
  Register_Check("NumSet_Box_Kaikou", NumSet_Box_Kaikou);
  Register_Check("NumSet_HBox_T", NumSet_HBox_T);
}

void Register_BL_Box_Checks() {
  Register_Check("NumSet_BLBox", NumSet_BLBox);
  Register_Check("NumSet_BLBox_Bun", NumSet_BLBox_Bun);
  Register_Check("NumSet_BLBox_Kaikou", NumSet_BLBox_Kaikou);
}

void Register_Plates_Checks() { Register_Check("NumSet_KiriIta", NumSet_KiriIta); }

void Register_Tee_Cross_Checks() {
  Register_Check("NumSet_TKan", NumSet_TKan);
  Register_Check("NumSet_Cross", NumSet_Cross);
}

void Register_Hopper_Checks() {
  Register_Check("NumSet_Hopper", NumSet_Hopper);
  Register_Check("NumSet_HopperR", NumSet_HopperR);
  Register_Check("NumSet_Hopper_2Mai", NumSet_Hopper_2Mai);
  Register_Check("NumSet_Garari", NumSet_Garari);
}

// Two names cover four shapes: each check also serves the variant with the inner collar and tells
// it apart by Shape_Name.
void Register_Fixture_Pipe_Checks() {
  Register_Check("NumSet_KiguTan", NumSet_KiguTan);
  Register_Check("NumSet_KiguTan_Fure", NumSet_KiguTan_Fure);
}

void Register_Square_To_Round_Checks() { Register_Check("NumSet_Kakumaru", NumSet_Kakumaru); }

void Register_Sleeve_Checks() { Register_Check("NumSet_Sleeb", NumSet_Sleeb); }

void Register_Hood_Checks() { Register_Check("NumSet_Hood", NumSet_Hood); }

}  // namespace mrx6
