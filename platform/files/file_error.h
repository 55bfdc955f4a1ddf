// The error of a file operation: always names the path it concerns, and keeps the system's reason (the
// errno of the call that failed, 0 when the error is no system call's) so that a program can tell its
// user the cause in the user's language (Cause_Of).
#pragma once
#include <filesystem>
#include <string>

#include "platform/text/error.h"

namespace vb {

class FileError : public RuntimeError {
 public:
  FileError(const std::string& what, const std::filesystem::path& path, int code = 0)
      : RuntimeError(what + ": " + path.string()), path_(path), code_(code) {}
  const std::filesystem::path& Path() const { return path_; }
  // The errno of the failed call; 0 when none is known.
  int Code() const { return code_; }

 private:
  std::filesystem::path path_;
  int code_ = 0;
};

// Why a file could not be written or read, as a user is told it.
enum class File_Cause {
  Disk_Full,       // no space left, a quota or a file size limit reached
  Read_Only,       // the file or its folder may not be written (permissions, a read-only disk)
  Folder_Missing,  // the folder the file is to stand in is not there
  File_Missing,    // the file itself is not there
  In_Use,          // another program holds it
  Other,
};
File_Cause Cause_Of(const FileError& e);
// The cause as a user reads it, in the suite's language (vb::UiLanguage): "ディスクに空きがありません" /
// "the disk is full", ...; a cause of no kind above is the system's own reason.
std::string Cause_Text(const FileError& e);

}  // namespace vb
