/*
 * Fills records for a band's strip and its joint ends, returned by value for the caller to
 * complete.
 */
#include "mrx6/development/set5/band.h"

#include "mrx6/development/core/streams.h"
#include "mrx6/development/set5/frame.h"

namespace mrx6 {

Strip_Plate Band_Strip(int16_t plate, const std::string& seam) {
  Dev5_Angles_Start();
  Strip_Plate s;
  s.Plate = plate;
  s.Seam = seam;
  s.Folds = Strip_Folds::After_Each;
  return s;
}

Strip_End Band_Joint(Strip_End_Kind kind, const std::string& seam, const std::string& cut, double free,
                     double depth) {
  Strip_End e;
  e.Kind = kind;
  // Read from the shared Dev5, so its dimensions must be set before this call.
  e.Width = Dev5.Dims.H1;
  e.Cut1 = e.Cut2 = cut;
  e.Seam = seam;
  e.Free = free;
  e.Depth = depth;
  return e;
}

}  // namespace mrx6
