// Files that many tests start from (a new database with its tables and starting rows) are built once per
// test program and copied for each test, instead of being built again by every test: a copy costs a
// file's bytes, a build costs hundreds of statements and the disk syncs of their commits. A template lives
// in a folder of this process under the system's temporary folder and goes when the program ends.
// Header only, for test executables.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace vb::testing {

namespace detail {

struct Template_Folder {
  std::filesystem::path dir;
  std::map<std::string, std::filesystem::path> built;
  ~Template_Folder() {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
};

inline Template_Folder& Templates() {
  static Template_Folder folder;
  if (folder.dir.empty()) {
    folder.dir = std::filesystem::temp_directory_path() / ("helmcam-test-templates-" + std::to_string(::getpid()));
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
