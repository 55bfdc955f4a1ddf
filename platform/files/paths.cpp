/*
 * Works out the suite's and the user's folders from environment variables, the password database
 * and user-dirs.dirs, and wraps std::filesystem calls so that failures become FileError.
 * HomeFolder and Documents_Folder both start from UserHome, but only HomeFolder creates what it
 * returns. The existence tests never throw on a file-system error; they answer false, and Kill,
 * MkDirs and FileCopy build on them.
 */
#include "platform/files/paths.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <pwd.h>
#include <unistd.h>

#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"

namespace vb {
namespace fs = std::filesystem;

namespace {

fs::path UserHome() {
  // An empty HOME counts as unset, and the password entry is asked next.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
  throw RuntimeError("The user's home folder is unknown: set HOME or HELMCAM_HOME");
}

// The folder of an XDG_..._DIR line of user-dirs.dirs ("$HOME/..." or an absolute path, in double quotes);
// empty when the line names none.
fs::path Xdg_Dir_Value(std::string value, const fs::path& home) {
  const auto first = value.find('"'), last = value.rfind('"');
  // Also true for a single quote mark, where first and last are the same place.
  if (first == std::string::npos || last <= first) return {};
  value = value.substr(first + 1, last - first - 1);
  while (value.size() > 1 && value.back() == '/') value.pop_back();
  if (value.rfind("$HOME", 0) == 0) {
    // "$HOME/Docs" leaves "/Docs"; without relative_path, joining that absolute path to home would
    // give "/Docs" alone.
    const fs::path rest = fs::path(value.substr(5)).relative_path();
    return rest.empty() ? home : home / rest;
  }
  if (value.empty() || value.front() != '/') return {};
  return value;
}

}  // namespace

fs::path Documents_Folder() {
  const fs::path home = UserHome();
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored in favour of ~/.config. If the file cannot be opened,
  // the loop below reads nothing and the default is returned.
  const fs::path dirs = (config != nullptr && *config == '/' ? fs::path(config) : home / ".config") / "user-dirs.dirs";
  std::ifstream in(dirs);
  for (std::string line; std::getline(in, line);) {
    const std::string key = "XDG_DOCUMENTS_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    fs::path folder = Xdg_Dir_Value(line.substr(key.size()), home);
    // A folder the same as home means the user has none of its own.
    if (!folder.empty() && folder.lexically_normal() != home.lexically_normal()) return folder;
  }
  return home / "Documents";
}

fs::path HomeFolder() {
  fs::path home;
  if (const char* env = std::getenv("HELMCAM_HOME"); env != nullptr && *env != '\0') {
    home = env;
  } else {
    home = UserHome() / ".local" / "share" / "helmcam";
  }
  MkDirs(home);
  return home;
}

fs::path JoinPath(const fs::path& base, std::initializer_list<std::string_view> parts) {
  fs::path p = base;
  // A part that starts with a slash replaces everything joined before it.
  for (std::string_view part : parts) p /= fs::path(part);
  return p;
}

bool Dir_Exists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool File_Exists(const fs::path& path) {
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  // Anything that exists and is not a folder counts, a device or pipe included. Links are
  // followed, so a dangling one is false.
  return !ec && fs::exists(st) && !fs::is_directory(st);
}

void Kill(const fs::path& path) {
  // Needed up front: fs::remove would delete an empty folder, and reports no error for a missing
  // path.
  if (!File_Exists(path)) throw FileError("File not found", path, ENOENT);
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) throw FileError("Cannot delete file (" + ec.message() + ")", path, ec.value());
}

void MkDir(const fs::path& path) {
  std::error_code ec;
  // create_directory reports no error for a folder that is already there, so this test has to
  // raise it.
  if (fs::exists(path, ec)) throw FileError("Path/File access error: already exists", path);
  fs::create_directory(path, ec);
  if (ec) throw FileError("Cannot create folder (" + ec.message() + ")", path, ec.value());
}

void MkDirs(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // ENOTDIR stands in when no error was reported and yet no folder is at the path.
  if (ec || !Dir_Exists(path)) throw FileError("Cannot create folder (" + ec.message() + ")", path, ec ? ec.value() : ENOTDIR);
}

void FileCopy(const fs::path& source, const fs::path& destination) {
  if (!File_Exists(source)) throw FileError("File not found", source, ENOENT);
  Copy_File_Whole(source, destination);
}

}  // namespace vb
