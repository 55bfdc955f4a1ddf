#include "nest/nc/nc_run_folders.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>
#include <vector>
#include <system_error>

#include "nest/shell/message_log.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/folder_swap.h"

namespace nest {

namespace fs = std::filesystem;

NCRunFolders NC_Run_Folders;

void Reset_NC_Run_Folders_State() { NC_Run_Folders = {}; }

namespace {

// A file system error told as a file error is: the cause in the user's language.
std::string Cause(const fs::filesystem_error& e) { return vb::Cause_Text(vb::FileError(e.what(), e.path1(), e.code().value())); }

fs::path Normal(const fs::path& folder) {
  fs::path n = folder.lexically_normal();
  if (!n.has_filename() && n.has_parent_path()) n = n.parent_path();
  return n;
}

// The sub-folders of `from` that `into` lacks, moved into it: a shop's own folders inside a program
// folder are not the run's, and stay with the folder whichever set of programs it holds.
void Move_Sub_Folders(const fs::path& from, const fs::path& into) {
  std::error_code ec;
  std::vector<fs::path> folders;
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec) && !fs::exists(fs::symlink_status(into / it->path().filename(), ec))) {
      folders.push_back(it->path());
    }
  }
  for (const fs::path& folder : folders) fs::rename(folder, into / folder.filename());
}

// What a killed run left beside `folder`: a folder half built (only the run's files, which the new run
// writes again) or, once exchanged, the old folder on its way out (whose sub-folders are the shop's).
void Clear_Leftover(const fs::path& folder, const fs::path& leftover) {
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(leftover, ec))) return;
  Move_Sub_Folders(leftover, folder);
  fs::remove_all(leftover);
}

// Where the two folders cannot change places in one step: every new file renamed over its old one, the
// old files the run did not write again removed after, the built folder last.
void Move_Files_Into(const fs::path& built, const fs::path& folder) {
  std::set<fs::path> names;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(built)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  for (const fs::path& file : files) {
    names.insert(file.filename());
    fs::rename(file, folder / file.filename());
  }
  vb::Sync_Folder(folder);
  std::vector<fs::path> stale;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && !names.count(entry.path().filename())) stale.push_back(entry.path());
  }
  for (const fs::path& file : stale) fs::remove(file);
  vb::Sync_Folder(folder);
  fs::remove_all(built);
}

void Put_In_Place(const fs::path& folder, const fs::path& built) {
  vb::Sync_Tree(built);
  const fs::path parent = folder.parent_path();
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(folder, ec))) {
    fs::rename(built, folder);
    vb::Sync_Folder(parent);
    return;
  }
  if (!vb::Exchange_Folders(built, folder)) {
    Move_Files_Into(built, folder);
    return;
  }
  vb::Sync_Folder(parent);
  // The old folder now stands under the built one's name, on its way out.
  Clear_Leftover(folder, built);
}

}  // namespace

fs::path Run_Folder_Beside(const fs::path& folder) {
  const fs::path n = Normal(folder);
  return n.parent_path() / ("." + n.filename().string() + ".~run");
}

namespace {

bool Start_Run_Folder_With(const fs::path& folder, const std::vector<std::string>& kept, std::string* why) {
  const fs::path own = Normal(folder);
  auto& built = NC_Run_Folders.Built;
  built.erase(std::remove_if(built.begin(), built.end(), [&](const auto& b) { return b.first == own; }), built.end());
  // A folder that could not be made is not built beside: the run's saves into it fail and tell so.
  std::error_code ec;
  if (!fs::is_directory(own, ec)) return false;
  const fs::path beside = Run_Folder_Beside(own);
  std::string failed;
  try {
    Clear_Leftover(own, beside);
    fs::create_directory(beside);
    for (const std::string& name : kept) {
      if (fs::is_regular_file(own / name, ec)) vb::Copy_File_Whole(own / name, beside / name);
    }
  } catch (const vb::FileError& e) {
    failed = (e.Path().empty() ? beside : e.Path()).string() + " : " + vb::Cause_Text(e);
  } catch (const fs::filesystem_error& e) {
    failed = beside.string() + " : " + Cause(e);
  }
  if (!failed.empty()) {
    std::error_code ec;
    fs::remove_all(beside, ec);
    if (why) *why = failed;
    return true;
  }
  built.emplace_back(own, beside);
  return false;
}

bool Is_Swap_Temporary(const std::string& name) { return name.ends_with(".new") || name.starts_with(".~save."); }

bool All_Digits(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool Start_Run_Folder(const fs::path& folder, std::span<const char* const> kept, std::string* why) {
  return Start_Run_Folder_With(folder, std::vector<std::string>(kept.begin(), kept.end()), why);
}

bool Start_Run_Folder_Keeping_All(const fs::path& folder, std::string* why) {
  std::vector<std::string> kept;
  std::error_code ec;
  for (fs::directory_iterator it(Normal(folder), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->is_regular_file(ec) && !Is_Swap_Temporary(name)) kept.push_back(name);
  }
  return Start_Run_Folder_With(folder, kept, why);
}

bool Run_Folder_Built(const fs::path& folder) {
  const fs::path own = Normal(folder);
  return std::any_of(NC_Run_Folders.Built.begin(), NC_Run_Folders.Built.end(), [&](const auto& b) { return b.first == own; });
}

void Clear_Run_Leftovers(const std::vector<fs::path>& parents) {
  for (const fs::path& parent : parents) {
    std::error_code ec;
    std::vector<fs::path> leftovers, folders;
    for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (!it->is_directory(ec)) continue;
      if (name.size() > 6 && name[0] == '.' && name.ends_with(".~run") && All_Digits(name.substr(1, name.size() - 6))) {
        leftovers.push_back(it->path());
      } else if (All_Digits(name)) {
        folders.push_back(it->path());
      }
    }
    for (const fs::path& leftover : leftovers) {
      const std::string name = leftover.filename().string();
      const fs::path folder = parent / name.substr(1, name.size() - 6);
      try {
        // A folder whose run was cut off before it first went in: only the run's files, none the shop's.
        if (!fs::is_directory(fs::symlink_status(folder, ec))) {
          fs::remove_all(leftover);
        } else {
          Clear_Leftover(folder, leftover);
        }
      } catch (const fs::filesystem_error& e) {
        ErrorWords(93, 5, 2, 0, leftover.string() + " : " + Cause(e));
      }
    }
    for (const fs::path& folder : folders) Clear_Swap_Temporaries(folder);
  }
}

void Clear_Swap_Temporaries(const fs::path& folder) {
  std::error_code ec;
  std::vector<fs::path> temporaries;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && Is_Swap_Temporary(it->path().filename().string())) temporaries.push_back(it->path());
  }
  for (const fs::path& t : temporaries) fs::remove(t, ec);
}

fs::path Written_At(const fs::path& file) {
  const fs::path folder = Normal(file.parent_path());
  for (const auto& [own, beside] : NC_Run_Folders.Built) {
    if (own == folder) return beside / file.filename();
  }
  return file;
}

std::string Put_Run_Folders_In_Place() {
  std::string failed;
  auto built = std::move(NC_Run_Folders.Built);
  NC_Run_Folders.Built.clear();
  for (const auto& [own, beside] : built) {
    try {
      Put_In_Place(own, beside);
    } catch (const vb::FileError& e) {
      failed += own.string() + " : " + vb::Cause_Text(e) + "\n";
    } catch (const fs::filesystem_error& e) {
      failed += own.string() + " : " + Cause(e) + "\n";
    }
  }
  return failed;
}

NCRunScope::NCRunScope() { ++NC_Run_Folders.Open; }

NCRunScope::~NCRunScope() {
  if (--NC_Run_Folders.Open > 0 || NC_Run_Folders.Built.empty()) return;
  try {
    std::string failed = Put_Run_Folders_In_Place();
    if (!failed.empty()) {
      failed.pop_back();
      ErrorWords(93, 5, 2, 0, failed);
    }
  } catch (const std::exception&) {
    // A log that cannot be written must not end the program from a destructor; the folders stand.
  }
}

}  // namespace nest
