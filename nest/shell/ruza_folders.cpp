#include "nest/shell/ruza_folders.h"

#include <string>

#include "platform/files/paths.h"

namespace nest {
namespace fs = std::filesystem;

fs::path AppFolder;
fs::path NestFolder;

void SetRuzaFolders(const fs::path& app_folder) {
  AppFolder = app_folder;
  NestFolder = app_folder / "Ruza";
}

namespace {

bool IsDriveLetter(std::string_view text) {
  return text.size() >= 2 && text[1] == ':' &&
         ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// "a\b/c" -> a/b/c below `base`; empty parts and "." skipped, ".." one folder up but never above `base`.
fs::path Below(const fs::path& base, std::string_view rest) {
  fs::path p = base;
  std::string part;
  auto take = [&] {
    if (part == "..") {
      if (p != base) p = p.parent_path();
    } else if (!part.empty() && part != ".") {
      p /= part;
    }
    part.clear();
  };
  for (char c : rest) {
    if (IsSeparator(c)) {
      take();
    } else {
      part += c;
    }
  }
  take();
  return p;
}

// The rest of a drive path without the suite's own folder of a Windows installation, which is the
// home folder here; the text unchanged when it lies elsewhere.
std::string_view WithoutOwnFolder(std::string_view rest) {
  static constexpr std::string_view own = "\\program files\\brenmore\\mrx6";
  if (rest.size() < own.size()) return rest;
  for (std::size_t i = 0; i < own.size(); ++i) {
    const char c = rest[i];
    const char lower = IsSeparator(c) ? '\\' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower != own[i]) return rest;
  }
  if (rest.size() > own.size() && !IsSeparator(rest[own.size()])) return rest;
  return rest.substr(own.size());
}

}  // namespace

bool HasFolderRoot(std::string_view text) {
  return IsDriveLetter(text) || text.starts_with("\\\\") || text.starts_with("/");
}

fs::path MapStoredFolder(std::string_view text) {
  const fs::path home = vb::HomeFolder();
  if (IsDriveLetter(text)) return Below(home, WithoutOwnFolder(text.substr(2)));
  if (text.starts_with("\\\\")) {
    // The server's name is dropped: the share is a folder of the home folder.
    std::string_view rest = text.substr(2);
    const std::size_t slash = rest.find_first_of("\\/");
    return Below(home, slash == std::string_view::npos ? std::string_view() : rest.substr(slash));
  }
  if (text.starts_with("/")) {
    fs::path own = fs::path(text).lexically_normal();
    // A folder is named without its trailing separator.
    if (!own.has_filename() && own != own.root_path()) own = own.parent_path();
    return own;
  }
  const fs::path& base = AppFolder.empty() ? home : AppFolder;
  return Below(base, text);
}

void Reset_Ruza_Folders_State() {
  AppFolder.clear();
  NestFolder.clear();
}

}  // namespace nest
