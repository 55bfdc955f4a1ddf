// The block of the part a test develops, and its view by name: what the run holds for the part's
// procedures (Tenkai_Run, core/run.h). A fixture whose tests call a procedure, a plate builder or a mark
// without a run holds one and hands it; a procedure's set-up refills it from the item handed to the
// development, as the run's set-up refills the run's block, and the test reads it back from there.
#pragma once
#include <array>

#include "mrx6/development/core/size_view.h"

namespace mrx6 {

struct Part_Block_Fixture {
  std::array<double, 70> Part_Block{};
  const Size_View Part_View{Part_Block};
};

}  // namespace mrx6
