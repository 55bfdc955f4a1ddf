#include "setup/home_setup.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "mrx6/common/starting_databases.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/process/suite_layout.h"

namespace setup {

namespace fs = std::filesystem;

namespace {

// The folders a first job needs, below the home folder.
const char* const kHomeFolders[] = {"Data/Main", "TenkaiData/Main", "NESTData", "src/ﾏｽﾀ"};

// Copies `from` to `to` through a file beside it, copied whole and flushed before it takes the name, so
// that a copy cut short leaves no half file under the resource's name. The name itself lasts once the
// caller has flushed the folder: a first start copies every resource, and one flush of each folder after
// them all costs a fraction of one flush per file.
bool Copy_New_File(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::path part;
  try {
    part = vb::Copy_Beside(from, to.parent_path() / ("." + to.filename().string() + ".part"));
    // Another program that made the file meanwhile keeps its own (link fails on an existing name).
    if (link(part.c_str(), to.c_str()) != 0 && !fs::exists(to, ec)) ec = std::make_error_code(std::errc::io_error);
  } catch (const vb::FileError& e) {
    ec = std::error_code(e.Code() != 0 ? e.Code() : EIO, std::generic_category());
  }
  std::error_code ignored;
  if (!part.empty()) fs::remove(part, ignored);
  return !ec;
}

}  // namespace

bool Append_Setup_Log(const fs::path& home, const std::vector<std::string>& lines) {
  if (lines.empty()) return true;
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  try {
    vb::Append_File_Flushed(home / "Setuplog.txt", text);
  } catch (const vb::FileError&) {
    return false;
  }
  return true;
}

fs::path Home_Folder_Path() {
  if (const char* home = std::getenv("HELMCAM_HOME"); home && *home) return home;
  const char* user = std::getenv("HOME");
  return fs::path(user && *user ? user : ".") / ".local" / "share" / "helmcam";
}

fs::path Shared_Resources_Folder() {
  const fs::path own = vb::Own_Program_Folder();
  if (own.empty()) return {};
  return (own / ".." / "share" / "helmcam").lexically_normal();
}

void Home_Setup(const fs::path& home, const fs::path& shared) {
  std::vector<std::string> lines;
  std::error_code ec;
  auto fail = [&](const std::string& line, const std::string& message) {
    lines.push_back(line);
    Append_Setup_Log(home, lines);
    throw SetupError(message);
  };

  std::vector<fs::path> folders{home};
  for (const char* f : kHomeFolders) folders.push_back(home / fs::path(f));
  for (const fs::path& folder : folders) {
    if (fs::is_directory(folder, ec)) continue;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
      fail("NG : Folder Crate : " + folder.string(),
           "The folder " + folder.string() + " cannot be made" + (ec ? ": " + ec.message() : std::string()));
    }
    lines.push_back("OK : Folder Crate : " + folder.string());
  }

  if (!shared.empty() && fs::is_directory(shared, ec)) {
    const std::string copy_line = shared.string() + " " + home.string();
    bool copied = false;
    std::vector<fs::path> copied_into;  // the folders whose new names are flushed after the copies
    fs::recursive_directory_iterator walk(shared, ec);
    for (; !ec && walk != fs::recursive_directory_iterator(); walk.increment(ec)) {
      const fs::path relative = walk->path().lexically_relative(shared);
      const fs::path target = home / relative;
      std::error_code kind;
      // The databases a new home starts with are the program's to copy where it makes a database, not
      // resources of the home.
      if (relative == mrx6::Starting_Databases_Folder) {
        walk.disable_recursion_pending();
        continue;
      }
      if (walk->is_directory(kind)) {
        if (!fs::is_directory(target, kind) && !fs::create_directories(target, kind))
          fail("NG : Folder Copy : " + copy_line, "The folder " + target.string() + " cannot be made");
        continue;
      }
      if (fs::exists(fs::symlink_status(target, kind))) continue;  // the user's own copy stays
      const bool done = Copy_New_File(walk->path(), target);
      if (std::find(copied_into.begin(), copied_into.end(), target.parent_path()) == copied_into.end())
        copied_into.push_back(target.parent_path());
      if (!done) {
        for (const fs::path& folder : copied_into) vb::Sync_Folder(folder);
        fail("NG : Folder Copy : " + copy_line,
             "The file " + walk->path().string() + " cannot be copied to " + target.string());
      }
      copied = true;
    }
    for (const fs::path& folder : copied_into) vb::Sync_Folder(folder);
    if (ec) fail("NG : Folder Copy : " + copy_line, "The folder " + shared.string() + " cannot be read: " + ec.message());
    if (copied) lines.push_back("OK : Folder Copy : " + copy_line);
  }
  if (!Append_Setup_Log(home, lines)) throw SetupError("The set-up log " + (home / "Setuplog.txt").string() + " cannot be written");
}

void Home_Setup() { Home_Setup(Home_Folder_Path(), Shared_Resources_Folder()); }

}  // namespace setup
