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

// "a\b/c" -> a/b/c below `base`, empty parts skipped.
fs::path Below(const fs::path& base, std::string_view rest) {
  fs::path p = base;
  std::string part;
  for (char c : rest) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) p /= part;
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) p /= part;
  return p;
}

}  // namespace

bool HasFolderRoot(std::string_view text) {
  return IsDriveLetter(text) || text.starts_with("\\\\") || text.starts_with("/");
}

fs::path MapStoredFolder(std::string_view text) {
  if (IsDriveLetter(text)) return Below(vb::HomeFolder(), text.substr(2));
  if (text.starts_with("\\\\")) {
    // The server's name is dropped: the share is a folder of the home folder.
    std::string_view rest = text.substr(2);
    const std::size_t slash = rest.find_first_of("\\/");
    return Below(vb::HomeFolder(), slash == std::string_view::npos ? std::string_view() : rest.substr(slash));
  }
  if (text.starts_with("/")) return fs::path(text);
  return Below(AppFolder, text);
}

void Reset_Ruza_Folders_State() {
  AppFolder.clear();
  NestFolder.clear();
}

}  // namespace nest
