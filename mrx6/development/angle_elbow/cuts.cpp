#include "mrx6/development/angle_elbow/cuts.h"

#include <cmath>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {
namespace kakudo_cuts_detail {


// The two ends of an arc between two straights: on a dropping plate an end whose straight is missing
// meets the connection edge and is cut (M); every other end is left uncut. A negative straight sets
// nothing.
void Arc_Ends(double before, double after, bool drop, const std::string& M, std::string& s, std::string& e) {
  if (before < 0 || after < 0) return;
  if (drop && (before == 0 || after == 0)) {
    s = before == 0 ? M : Tuma_Cut_None;
    e = after == 0 ? M : Tuma_Cut_None;
  } else {
    s = e = Tuma_Cut_None;
  }
}

}  // namespace kakudo_cuts_detail

void Edge_CutKind_Set(const Size_View& s, const std::string& plate) {
  using namespace kakudo_cuts_detail;
  SKan_Module& m = SKan_M;
  auto& c = m.Edge_CutKind;
  if (plate == "Ten") m.Kakudo_Drop = s.Tenchi_Top;
  if (plate == "Chi") m.Kakudo_Drop = s.Tenchi_Bottom;
  const bool drop = std::fabs(m.Kakudo_Drop) > 0;
  const std::string& M = Mimi_Set[1] == 2 ? Tuma_Cut_Slope : Tuma_Cut_Square;
  const std::string& K = Tuma_Cut_Slope;
  const std::string& at_end = drop ? M : Tuma_Cut_None;
  const double r1 = s.R1, r2 = s.R2;
  const double i1 = m.Kakudo_InStr1, i2 = m.Kakudo_InStr2, o1 = m.Kakudo_OutStr1, o2 = m.Kakudo_OutStr2;

  // Inner straight at end 1, the inner arc, the inner straight at end 2.
  if (i1 > 0) {
    c[1] = at_end;
    if (r1 > 0) c[2] = Tuma_Cut_None;
    if (r1 == 0) c[2] = K;
  }
  if (r1 > 0) Arc_Ends(i1, i2, drop, M, c[3], c[4]);
  if (i2 > 0) {
    c[5] = r1 > 0 ? Tuma_Cut_None : K;
    c[6] = at_end;
  }
  // Outer straight at end 2, the outer arc (walked from end 2 towards end 1), the outer straight at end 1.
  if (o2 > 0) {
    c[7] = at_end;
    c[8] = r2 > 0 ? Tuma_Cut_None : K;
  }
  if (r2 > 0) Arc_Ends(o2, o1, drop, M, c[9], c[10]);
  if (o1 > 0) {
    c[11] = r2 > 0 ? Tuma_Cut_None : K;
    c[12] = at_end;
  }
  // The connection corners take the cut of the seam end they meet.
  m.Setu_CutKind_2S = i2 > 0 ? c[6] : c[4];
  m.Setu_CutKind_2E = o2 > 0 ? c[7] : c[9];
  m.Setu_CutKind_1S = o1 > 0 ? c[12] : c[10];
  m.Setu_CutKind_1E = i1 > 0 ? c[1] : c[3];
}

}  // namespace mrx6
