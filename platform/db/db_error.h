// The exception of the data layer: a database that will not open, a statement SQLite refuses, an
// unknown table or column, a value that does not convert. The message names the thing
// at fault (file, table, column, statement text); it never holds a bound value or a password. It is
// for the log: what a user reads is told from the file and the cause (Error_Cause), never this text.
#pragma once
#include <filesystem>
#include <string>

#include "platform/text/error.h"

namespace db {

class Error : public helmcam::Error {
 public:
  using helmcam::Error::Error;
  // An error of the database file `file`, with SQLite's extended result code when SQLite gave one (0
  // when the layer itself refused).
  Error(const std::string& what, std::filesystem::path file, int code)
      : helmcam::Error(what), file_(std::move(file)), code_(code) {}
  const std::filesystem::path& File() const { return file_; }
  int Code() const { return code_; }

 private:
  std::filesystem::path file_;
  int code_ = 0;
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

// Why a database could not be used, as a user can act on it.
enum class Cause {
  Folder_Missing,  // the folder that holds the file is gone (removed or renamed while open, or never made)
  File_Missing,    // the file is gone, its folder is there
  Read_Only,       // the file or its folder may not be written
  Disk_Full,
  In_Use,          // another program holds a lock on it
  Damaged,         // unreadable as a database
  Moved,           // deleted, moved or replaced while the program had it open: writes go nowhere
  Other,
};

// The cause of `e` for the file it names (or `file` when it names none): looked up on the disk first,
// since SQLite reports a folder removed under an open database as a read-only one.
Cause Error_Cause(const Error& e, const std::filesystem::path& file = {});

// What a statement or a read met that its database lacks or holds wrongly, as the error's text tells it
// (SQLite's words or this layer's): a table or a column it names that the file lacks, or a value that is
// no number where one is read (`name` its column when the text names it).
struct Lack {
  enum class Kind { None, Table, Column, Not_A_Number };
  Kind kind = Kind::None;
  std::string name;
};
Lack What_Is_Lacking(const Error& e);

}  // namespace db
