// Files that many tests start from (a new database with its tables and starting rows) are built once per
// test program and copied for each test, instead of being built again by every test: a copy costs a
// file's bytes, a build costs hundreds of statements and the disk syncs of their commits. A template lives
// in a folder of this process under the system's temporary folder and goes when the program ends.
// Header only, for test executables.
#pragma once
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <system_error>

namespace vb::testing {

// Removes the folders `<prefix><pid>...` in the system's temporary folder whose process has ended more
// than ten minutes ago: what a test program that was killed (a time-out, a crash) left behind. A folder of
// a process still running is kept, and so is a recent one, in case its process id names a process this
// one cannot see.
inline void Remove_Folders_Of_Ended_Processes(const std::string& prefix) {
  std::error_code ec;
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size() || !std::isdigit(static_cast<unsigned char>(name[prefix.size()])))
      continue;
    const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
    if (pid == ::getpid()) continue;
    if (std::filesystem::exists(std::filesystem::path("/proc") / std::to_string(pid), ec)) continue;
    const auto changed = std::filesystem::last_write_time(entry.path(), ec);
    if (ec || now - changed < std::chrono::minutes(10)) continue;
    std::filesystem::remove_all(entry.path(), ec);
  }
}

namespace detail {

// The templates of this process. A copy of the process (a fork that ends through exit) inherits the
// folder and must leave it to the process that made it.
struct Template_Folder {
  std::filesystem::path dir;
  pid_t owner = 0;
  std::map<std::string, std::filesystem::path> built;
  ~Template_Folder() {
    std::error_code ec;
    if (!dir.empty() && owner == ::getpid()) std::filesystem::remove_all(dir, ec);
  }
};

inline Template_Folder& Templates() {
  static Template_Folder folder;
  if (folder.dir.empty()) {
    Remove_Folders_Of_Ended_Processes("helmcam-test-templates-");
    folder.owner = ::getpid();
    folder.dir = std::filesystem::temp_directory_path() / ("helmcam-test-templates-" + std::to_string(folder.owner));
    std::filesystem::remove_all(folder.dir);
    std::filesystem::create_directories(folder.dir);
  }
  return folder;
}

}  // namespace detail

// Copies the template `key` to `target` (which must not exist yet), building the template first with
// `build(path)` when this program has not built it. `build` must make the same file whenever it runs,
// and is given a path under the name `file_name` in a folder of its own, since some builders care for the
// name. A build that throws leaves no template, and the next call tries again.
inline void Copy_Template(const std::string& key, const std::string& file_name, const std::filesystem::path& target,
                          const std::function<void(const std::filesystem::path&)>& build) {
  auto& t = detail::Templates();
  auto it = t.built.find(key);
  if (it == t.built.end()) {
    const std::filesystem::path folder = t.dir / std::to_string(t.built.size());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    build(folder / file_name);
    it = t.built.emplace(key, folder / file_name).first;
  }
  std::filesystem::copy_file(it->second, target);
}

}  // namespace vb::testing
