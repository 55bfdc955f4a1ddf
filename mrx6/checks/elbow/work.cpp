/*
 * Holds the one set of elbow working sizes and lets tables and rules reach a size by its dimension
 * symbol instead of by field. Set_Work_Defaults writes through Erubo_Value, so both accept the
 * same symbols, and the reset puts every field back to 0.
 */
#include "mrx6/checks/elbow/work.h"

#include <string>

#include "mrx6/checks/elbow/elbow_check.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/elbow/silencer_elbow_check.h"
#include "mrx6/checks/elbow/taper_elbow_check.h"
#include "mrx6/checks/elbow/variable_elbow/variable_elbow_check.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/error.h"

namespace mrx6 {

Erubo_Work_Values Erubo_Work;

double& Erubo_Value(int sym) {
  auto& w = Erubo_Work;
  using namespace Sym;
  switch (sym) {
    case W1: return w.W1;
    case H1: return w.H1;
    case W2: return w.W2;
    case H2: return w.H2;
    case F1: return w.F1;
    case F2: return w.F2;
    case R1: return w.R1;
    case R2: return w.R2;
    case L1: return w.L1;
    case L2: return w.L2;
    case C1: return w.C1;
    case C2: return w.C2;
    case C3: return w.C3;
    case C4: return w.C4;
    case C5: return w.C5;
    case C6: return w.C6;
    case S1: return w.S1;
    case S2: return w.S2;
    case S3: return w.S3;
    case UP: return w.UP;
    case Sita1: return w.Sita1;
    default: break;
  }
  // S4, R and R2_Entered have no case above, so they can be reached only as fields of Erubo_Work.
  throw vb::RuntimeError("the elbows keep no working size for symbol " + std::to_string(sym));
}

// Rows are written in order; an unknown symbol throws and leaves the rows before it already set.
void Set_Work_Defaults(std::span<const Work_Default> defaults) {
  for (const Work_Default& row : defaults) Erubo_Value(row.sym) = row.value;
}

void Reset_Erubo_Work_State() { Erubo_Work = Erubo_Work_Values{}; }

}  // namespace mrx6
