// The error of a file operation: always names the path it concerns.
#pragma once
#include <filesystem>
#include <string>

#include "platform/text/error.h"

namespace vb {

class FileError : public RuntimeError {
 public:
  FileError(const std::string& what, const std::filesystem::path& path)
      : RuntimeError(what + ": " + path.string()), path_(path) {}
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace vb
