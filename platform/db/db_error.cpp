#include "platform/db/db_error.h"

#include <sqlite3.h>
#include <unistd.h>

#include <string_view>
#include <system_error>

namespace db {

namespace fs = std::filesystem;

Cause Error_Cause(const Error& e, const fs::path& file) {
  const fs::path named = e.File().empty() ? file : e.File();
  fs::path folder = named.parent_path();
  if (!named.empty()) {
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return Cause::Folder_Missing;
    // The engine's own finding that the file it has open is no longer the one under its name: whatever
    // stands there now (nothing, or a copy put back) is not what this connection would write to.
    if (e.Code() == SQLITE_READONLY_DBMOVED) return Cause::Moved;
    if (!fs::exists(named, ec) && !ec) return Cause::File_Missing;
  }
  if (dynamic_cast<const NotADatabase*>(&e) != nullptr) return Cause::Damaged;
  switch (e.Code() & 0xFF) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return Cause::Read_Only;
    case SQLITE_CANTOPEN:
      // The file is there: refused by its rights or its folder's (the journal is made beside it).
      if (!named.empty() && (::access(named.c_str(), R_OK | W_OK) != 0 || ::access(folder.c_str(), W_OK) != 0))
        return Cause::Read_Only;
      return Cause::Other;
    case SQLITE_FULL:
      return Cause::Disk_Full;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Cause::In_Use;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Cause::Damaged;
    default:
      return Cause::Other;
  }
}

namespace {

// The name that follows `lead` in `text`, up to the first of " in ", " [" and `end` (or the text's end),
// its quotes and a schema's "main." taken off; empty when `lead` is not in the text.
std::string Name_After(std::string_view text, std::string_view lead, std::string_view end = {}) {
  const std::size_t at = text.find(lead);
  if (at == std::string_view::npos) return {};
  const std::string_view rest = text.substr(at + lead.size());
  std::size_t stop = rest.size();
  for (const std::string_view s : {std::string_view(" in "), std::string_view(" ["), end}) {
    if (s.empty()) continue;
    const std::size_t found = rest.find(s);
    if (found != std::string_view::npos && found < stop) stop = found;
  }
  std::string name(rest.substr(0, stop));
  if (name.rfind("main.", 0) == 0) name.erase(0, 5);
  std::erase(name, '"');
  return name;
}

}  // namespace

Lack What_Is_Lacking(const Error& e) {
  const std::string_view text = e.what();
  for (const std::string_view lead : {std::string_view("no such table: "), std::string_view("No such table: ")})
    if (std::string name = Name_After(text, lead); !name.empty()) return {Lack::Kind::Table, name};
  for (const std::string_view lead : {std::string_view("no such column: "), std::string_view("No field named ")})
    if (std::string name = Name_After(text, lead); !name.empty()) return {Lack::Kind::Column, name};
  if (text.find("Type mismatch") != std::string_view::npos || text.find("is not a number") != std::string_view::npos)
    return {Lack::Kind::Not_A_Number, Name_After(text, "Field ", ":")};
  return {};
}

}  // namespace db
