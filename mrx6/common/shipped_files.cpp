#include "mrx6/common/shipped_files.h"

#include <system_error>

#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/process/launch.h"
#include "platform/process/suite_layout.h"

namespace mrx6 {

namespace fs = std::filesystem;

// The shipped file: beside the running program or in the installation's shared folder; for another
// program of the suite (Ruza, a tool of the shop's), beside MRX6 as the suite finds it (its own folder,
// the build tree, PATH).
fs::path Shipped_File(const fs::path& relative) {
  if (fs::path file = vb::Find_Shipped_File(relative, Program_Folder()); !file.empty()) return file;
  try {
    return vb::Find_Shipped_File(relative, vb::Suite_Program("mrx6").parent_path());
  } catch (const vb::LaunchError&) {
    return {};
  }
}

fs::path Program_Folder() { return vb::Own_Program_Folder(); }

fs::path Shipped_File_At_Home(const fs::path& relative) {
  // A name that leads out of the home folder names no shipped file.
  if (relative.empty() || relative.is_absolute() || relative.lexically_normal().string().starts_with("..")) return {};
  fs::path home = vb::HomeFolder() / relative;
  std::error_code ec;
  if (fs::is_regular_file(home, ec)) return home;
  if (fs::exists(home, ec)) return {};  // a folder of that name is not ours to replace
  const fs::path shipped = Shipped_File(relative);
  if (shipped.empty() || !fs::is_regular_file(shipped, ec)) return {};
  fs::create_directories(home.parent_path(), ec);
  if (ec) return {};
  // Copied beside its name and swapped in whole, so a copy cut off never stands as the shop's file; a file
  // that appeared in the meantime is the user's and stays as it is.
  try {
    if (!fs::exists(home, ec)) vb::Copy_File_Whole(shipped, home);
  } catch (const vb::FileError&) {
    return {};
  }
  if (!fs::is_regular_file(home, ec)) return {};
  return home;
}

}  // namespace mrx6
