/*
 * Keeps the families in one static array and installs them in its order: descriptors registered,
 * installers run, then both marks set. A development run takes the same path first when the mark
 * is not set.
 */
#include "mrx6/development/catalogue.h"

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/development/core/run.h"

namespace mrx6 {

std::span<const Family> MRX6_Catalogue() {
  // Copied on the first call, when every family's descriptor holds its constant value.
  static const Family families[] = {
      Straight_Family,
      Sloped_Pipe_Family,
      Plates_Family,
      Box_Family,
      BL_Box_Family,
      Elbow_Family,
      Silencer_Elbow_Family,
      S_Pipe_Family,
      Beam_Wrap_Family,
      U_Pipe_Family,
      Hopper_Family,
      Tee_Cross_Family,
      Fixture_Pipe_Family,
      Branch_Family,
      Square_To_Round_Family,
      Sleeve_Family,
      Hood_Family,
      Drain_Slope_Family,
      Variant_Box_Family,
      S90_Family,
      Set5_Family,
      Angle_Elbow_Family,
      Round_Family,
      Round_Fittings_Family,
  };
  // The span stays valid after the return because the array is static.
  return families;
}

void Install_Catalogue(std::span<const Family> families) {
  Register_Shape_Families(families);
  for (const Family& family : families) family.install();
  // Marked only after the last installer returns, so one that throws sets neither mark.
  Mark_Families_Installed();
  Mark_Tenkai_Installed();
}

void Install_Tenkai() { Install_Catalogue(); }

void Tenkai_Call_Item() {
  // A catalogue installed with fewer families also counts, and is not filled up here.
  if (!Tenkai_Installed()) Install_Tenkai();
  Tenkai_Run_Item();
}

}  // namespace mrx6
