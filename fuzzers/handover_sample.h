// MRX6's sample hand-over (nest/exchange/testdata/handover_sample), which the fuzz targets of Ruza's
// hand-over reader start from: its folder and its hand-over files, read once.
#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "fuzzers/fuzz_support.h"
#include "platform/files/text_file.h"

namespace helmcam::fuzz {

inline std::filesystem::path Handover_Sample() {
  return Source_Folder() / ".." / "nest" / "exchange" / "testdata" / "handover_sample";
}

inline const std::map<std::string, std::string>& Handover_Sample_Files() {
  static const std::map<std::string, std::string> files = [] {
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(Handover_Sample() / "handover"))
      out[entry.path().filename().string()] = vb::ReadFileBytes(entry.path());
    return out;
  }();
  return files;
}

}  // namespace helmcam::fuzz
