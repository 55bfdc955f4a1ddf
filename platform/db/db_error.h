// The exception of the data layer: a database that will not open, a statement SQLite refuses, an
// unknown table or column, a value that does not convert. The message names the thing
// at fault (file, table, column, statement text); it never holds a bound value or a password.
#pragma once
#include "platform/text/error.h"

namespace db {

class Error : public helmcam::Error {
 public:
  using helmcam::Error::Error;
};

// A file that opens but holds no database at all (another program's file under the name). Apart from
// other opening failures, so that "not ours" can be told from a database that is locked or unreadable.
class NotADatabase : public Error {
 public:
  using Error::Error;
};

// A write on a connection opened read only (OpenMode::ReadOnly), refused before SQLite runs it. The text
// is the one the program gave for it (SetRefusedWriteText), naming the file.
class ReadOnly : public Error {
 public:
  using Error::Error;
};

// A compaction refused for want of disk space: the folder has less free space than the copy needs, or
// the disk filled up while it was written. The file is as it was.
class NoSpace : public Error {
 public:
  using Error::Error;
};

}  // namespace db
