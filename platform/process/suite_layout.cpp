/*
 * Finds the suite's programs and shipped files by testing candidate paths on disk, starting from
 * the running program's folder. Suite_Program feeds the real folder and PATH into
 * Find_Suite_Program, which takes both as arguments and so works on a made-up folder tree as well.
 * A missing program is an exception, a missing file an empty path.
 */
#include "platform/process/suite_layout.h"

#include <unistd.h>

#include <system_error>
#include <vector>

#include "platform/process/launch.h"

// The shared folder of an installation as seen from its program folder; the build sets it from the
// install folders it was configured with.
#ifndef HELMCAM_SHARE_FROM_BIN
#define HELMCAM_SHARE_FROM_BIN "../share/helmcam"
#endif

namespace vb {

namespace fs = std::filesystem;

namespace {

// The regular-file test is needed because a folder usually passes X_OK too.
bool Is_Program(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec) && access(file.c_str(), X_OK) == 0;
}

}  // namespace

fs::path Own_Program() {
  char self[4096];
  // readlink adds no NUL, so one byte is kept back for it.
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  self[n] = '\0';
  return self;
}

fs::path Own_Program_Folder() { return Own_Program().parent_path(); }

fs::path Find_Suite_Program(const std::string& name, const fs::path& own_folder, std::string_view search_path) {
  // A name with a folder in it would lead out of the places below.
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
    throw LaunchError("Cannot look for a program named \"" + name + "\"", name);
  std::vector<fs::path> places;
  if (!own_folder.empty()) {
    places.push_back(own_folder / name);
    // Normalized as text: /b/apps/mrx6 and ruza give /b/apps/ruza/ruza.
    places.push_back((own_folder / ".." / name / name).lexically_normal());
  }
  // For "a::b" start runs 0, 2, 3 and then 5, which ends the loop; the entry at 2 is empty and
  // skipped.
  for (std::size_t start = 0; start <= search_path.size();) {
    std::size_t end = search_path.find(':', start);
    if (end == std::string_view::npos) end = search_path.size();
    if (end > start) places.push_back(fs::path(search_path.substr(start, end - start)) / name);
    start = end + 1;
  }
  for (const fs::path& p : places)
    if (Is_Program(p)) return p;
  std::string looked;
  // The first two places are the own-folder ones only when that folder is known.
  if (!own_folder.empty()) looked = " in " + places[0].string() + ", in " + places[1].string() + " or";
  throw LaunchError("Cannot find the program " + name + ": it is not" + looked + " on PATH", name);
}

fs::path Suite_Program(const std::string& name) {
  const char* path = std::getenv("PATH");
  return Find_Suite_Program(name, Own_Program_Folder(), path ? path : "");
}

fs::path Find_Shipped_File(const fs::path& relative, const fs::path& own_folder) {
  if (own_folder.empty()) return {};
  std::error_code ec;
  for (const fs::path& folder : {own_folder, (own_folder / HELMCAM_SHARE_FROM_BIN).lexically_normal()}) {
    fs::path file = folder / relative;
    if (fs::is_regular_file(file, ec)) return file;
  }
  return {};
}

}  // namespace vb
