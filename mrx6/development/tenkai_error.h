// The error that ends a development run. A development that would write past a list or a table, divide an
// arc it has no division for, or compute a value that is not a number cannot give a flat pattern a shop may
// cut; the run stops, stores no part of the item and keeps the reason for its caller (the window shows it,
// a silent caller reads it).
#pragma once
#include "platform/text/error.h"

namespace mrx6 {

class Tenkai_Error : public helmcam::Error {
 public:
  using helmcam::Error::Error;
};

}  // namespace mrx6
