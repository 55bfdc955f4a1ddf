#include "setup/home_setup.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <vector>

#include "mrx6/common/starting_databases.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/process/suite_layout.h"
#include "platform/text/ui_language.h"

namespace setup {

namespace fs = std::filesystem;

namespace {

// The folders a first job needs, below the home folder.
const char* const kHomeFolders[] = {"Data/Main", "TenkaiData/Main", "NESTData", "src/ﾏｽﾀ"};

// A resource to copy into the home: copied whole beside its name and flushed (`part`, empty when that
// failed), then given its name, so that a copy cut short leaves no half file under the resource's name.
struct New_File {
  fs::path from, to, part;
  bool done = false;
  int error = 0;  // the system's reason when the copy or its naming failed
};

// The name a resource's copy is built under before it takes its own (what vb::Copy_Beside makes of the
// name handed to it).
fs::path Part_Name(const fs::path& to) {
  return vb::Temporary_Beside(to.parent_path() / ("." + to.filename().string() + ".part"));
}

// A set-up killed between giving a copy its name and removing the copy's own name left that copy beside
// the resource; no later start would copy the resource again, so the copy is cleared here. A copy is
// cleared only where its resource stands whole: one without it may be another program's set-up at
// work, which gives it the name in a moment (and a copy this set-up makes of it starts anew anyway).
void Clear_Killed_Copy(const fs::path& to) {
  std::error_code ec;
  const fs::path part = Part_Name(to);
  if (!fs::is_regular_file(fs::symlink_status(part, ec))) return;
  if (!fs::exists(fs::symlink_status(to, ec))) return;
  fs::remove(part, ec);
}

void Copy_Beside_Name(New_File& f) {
  try {
    f.part = vb::Copy_Beside(f.from, f.to.parent_path() / ("." + f.to.filename().string() + ".part"));
  } catch (const vb::FileError& e) {
    f.part.clear();
    f.error = e.Code();
  }
}

// A first start copies every resource, and a flush waits for the disk: the copies are made and flushed
// side by side, a few at a time, which the file system serves with a few writes of its journal instead of
// one a file. Each file is still flushed before it takes its name, and the names after every copy.
void Copy_New_Files(std::vector<New_File>& files) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < files.size(); i = next++) Copy_Beside_Name(files[i]);
  };
  std::vector<std::thread> helpers;
  const std::size_t count = std::min<std::size_t>(files.size(), 8);
  try {
    for (std::size_t i = 1; i < count; ++i) helpers.emplace_back(work);
  } catch (const std::system_error&) {  // no thread to be had: this one copies them all
  }
  work();
  for (std::thread& t : helpers) t.join();
  for (New_File& f : files) {
    if (f.part.empty()) continue;
    // Another program that made the file meanwhile keeps its own (link fails on an existing name).
    std::error_code ec;
    f.done = link(f.part.c_str(), f.to.c_str()) == 0;
    if (!f.done) f.error = errno;
    f.done = f.done || fs::exists(f.to, ec);
    fs::remove(f.part, ec);
  }
}

bool English() { return vb::UiLanguage() == vb::Ui_Language::English; }

// Why a step failed, as the user reads it: the system's reason for `path` in the user's language (the
// disk full, a folder that may not be written, ...).
std::string Reason(const fs::path& path, int error) {
  if (error == 0) return {};
  if (error == EEXIST || error == ENOTDIR) {
    // A file standing where the folder, or one of the folders above it, goes.
    std::error_code ec;
    for (fs::path p = path; !p.empty() && p != p.parent_path(); p = p.parent_path()) {
      if (!fs::exists(fs::symlink_status(p, ec)) || fs::is_directory(p, ec)) continue;
      return English() ? "the file " + p.string() + " stands in its place"
                       : "フォルダの場所にファイル " + p.string() + " があります";
    }
  }
  return vb::Cause_Text(vb::FileError("", path, error));
}

// A sentence and, after it, its reason when one is known.
std::string With_Reason(const std::string& sentence, const std::string& reason) {
  if (reason.empty()) return sentence;
  return sentence + (English() ? ": " + reason + "." : "（" + reason + "）");
}

std::string Folder_Not_Made(const fs::path& folder, int error) {
  return With_Reason(English() ? "The folder " + folder.string() + " cannot be made"
                               : "フォルダ " + folder.string() + " を作成できません。",
                     Reason(folder, error));
}

}  // namespace

bool Append_Setup_Log(const fs::path& home, const std::vector<std::string>& lines, int* error) {
  if (lines.empty()) return true;
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  try {
    vb::Append_File_Flushed(home / "Setuplog.txt", text);
  } catch (const vb::FileError& e) {
    if (error != nullptr) *error = e.Code();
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
      fail("NG : Folder Crate : " + folder.string(), Folder_Not_Made(folder, ec.value()));
    }
    lines.push_back("OK : Folder Crate : " + folder.string());
  }

  if (!shared.empty() && fs::is_directory(shared, ec)) {
    const std::string copy_line = shared.string() + " " + home.string();
    std::vector<New_File> files;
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
          fail("NG : Folder Copy : " + copy_line, Folder_Not_Made(target, kind ? kind.value() : EEXIST));
        continue;
      }
      if (fs::exists(fs::symlink_status(target, kind))) {  // the user's own copy stays
        Clear_Killed_Copy(target);
        continue;
      }
      files.push_back({walk->path(), target, {}, false});
    }
    if (ec)
      fail("NG : Folder Copy : " + copy_line,
           With_Reason(English() ? "The folder " + shared.string() + " cannot be read" : "フォルダ " + shared.string() + " を読めません。",
                       Reason(shared, ec.value())));
    Copy_New_Files(files);
    std::vector<fs::path> copied_into;  // each folder's new names flushed once, after all its copies
    for (const New_File& f : files)
      if (std::find(copied_into.begin(), copied_into.end(), f.to.parent_path()) == copied_into.end())
        copied_into.push_back(f.to.parent_path());
    for (const fs::path& folder : copied_into) vb::Sync_Folder(folder);
    const bool copied = !files.empty();
    for (const New_File& f : files)
      if (!f.done)
        fail("NG : Folder Copy : " + copy_line,
             With_Reason(English() ? "The file " + f.from.string() + " cannot be copied to " + f.to.string()
                                   : "ファイル " + f.from.string() + " を " + f.to.string() + " にコピーできません。",
                         Reason(f.to, f.error)));
    if (copied) lines.push_back("OK : Folder Copy : " + copy_line);
  }
  int log_error = 0;
  if (!Append_Setup_Log(home, lines, &log_error)) {
    const fs::path log = home / "Setuplog.txt";
    throw SetupError(With_Reason(English() ? "The set-up log " + log.string() + " cannot be written"
                                           : "セットアップの記録 " + log.string() + " を書き込めません。",
                                 Reason(log, log_error)));
  }
}

void Home_Setup() { Home_Setup(Home_Folder_Path(), Shared_Resources_Folder()); }

}  // namespace setup
