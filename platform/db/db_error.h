// The one exception type of the data layer: a database that will not open, a statement SQLite
// refuses, an unknown table or column, a value that does not convert. The message names the thing
// at fault (file, table, column, statement text); it never holds a bound value or a password.
#pragma once
#include <stdexcept>

namespace db {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace db
