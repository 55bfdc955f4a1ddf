// The block of the part a test develops, its centimetre and metre copies, and its view by name: what the
// run holds for the part's procedures (Tenkai_Run, core/run.h). A fixture whose tests call a procedure, a
// plate builder or a mark without a run holds one and hands it; a procedure's set-up refills it from the
// item handed to the development, as the run's set-up refills the run's block, and the test reads it back
// from there. A test of a reader of the copies without the set-up writes the copies it hands there.
#pragma once
#include <array>

#include "mrx6/development/core/size_view.h"

namespace mrx6 {

struct Part_Block_Fixture {
  std::array<double, 70> Part_Block{};
  Size_Copies Part_Copies;
  const Size_View Part_View{Part_Block, Part_Copies};
};

}  // namespace mrx6
