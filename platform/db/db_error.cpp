#include "platform/db/db_error.h"

#include <sqlite3.h>
#include <unistd.h>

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

}  // namespace db
