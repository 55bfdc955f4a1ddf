// The one exception type of the data layer: a database that will not open, a statement SQLite
// refuses, an unknown table or column, a value that does not convert. The message names the thing
// at fault (file, table, column, statement text); it never holds a bound value or a password.
#pragma once
#include "platform/text/error.h"

namespace db {

class Error : public helmcam::Error {
 public:
  using helmcam::Error::Error;
};

}  // namespace db
