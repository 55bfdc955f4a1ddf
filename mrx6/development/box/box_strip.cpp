/*
 * Resets a strip's ends, then sets its ears and free lengths.
 */
#include "mrx6/development/box/box_strip.h"

#include "mrx6/development/core/seam_edges.h"

namespace mrx6 {

void Box5_Strip_Ends(double freeStart, double freeEnd, Strip_Ends& out) {
  out = {};
  Five_Face_Strip_Ears(out);
  if (Joining_Seams_Set()) {
    out.fs = freeStart, out.fe = freeEnd;
  } else if (Box_Edge_Sel == 1) {
    // The start length stays as the ear call left it.
    out.fe = freeEnd;
  } else if (Box_Edge_Sel == 10) {
    out.fs = freeStart;
  }
}

}  // namespace mrx6
