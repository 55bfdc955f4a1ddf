#include "platform/db/compact.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <optional>
#include <system_error>

#include "platform/db/db_error.h"
#include "platform/db/statement.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"

namespace db {
namespace {

// How long to wait for another program's lock before giving up with "in use".
constexpr int kLockWaitMs = 1000;

struct Handle {
  sqlite3* db = nullptr;
  ~Handle() { sqlite3_close_v2(db); }
};

void Run(sqlite3* db, const std::string& sql, const std::vector<Value>& params = {}) {
  detail::Statement st(db, sql);
  st.Bind(params);
  while (st.Step()) {
  }
}

// The first column of the first row of `sql`, as text; the statement has ended when it returns.
std::string Run_Text(sqlite3* db, const std::string& sql) {
  detail::Statement st(db, sql);
  return st.Step() ? st.Column(0).AsString("") : std::string();
}

// Opens the compacted copy on its own and lets SQLite check its structure.
void CheckCopy(const std::filesystem::path& copy) {
  Handle h;
  if (sqlite3_open_v2(copy.c_str(), &h.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    detail::ThrowSqliteError(h.db, "Compact: the compacted copy will not open");
  detail::RegisterJetCollation(h.db);
  detail::Statement st(h.db, "PRAGMA quick_check");
  if (!st.Step() || st.Column(0).AsString("") != "ok")
    throw Error("Compact: the compacted copy " + copy.string() + " fails its check");
}

// The first 100 bytes of the file: its header, which SQLite keeps the counts below in. Read under the
// exclusive lock, so nobody writes between the look and the decision. Empty when it cannot be read.
std::optional<std::array<unsigned char, 100>> Read_Header(const std::filesystem::path& path) {
  std::array<unsigned char, 100> header{};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  return header;
}

uint32_t Header_Word(const std::array<unsigned char, 100>& header, std::size_t at) {
  return (uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) | (uint32_t{header[at + 2]} << 8) |
         uint32_t{header[at + 3]};
}

// A write-ahead log, by the file format's read and write versions (2 for a log).
bool Header_Says_Log(const std::array<unsigned char, 100>& header) { return header[18] == 2 || header[19] == 2; }

// Whether the file is still as a compaction made it: nobody has committed to it since (SQLite counts every
// commit in the header's change counter, and a compacted copy is born of one commit), it keeps no free
// page and it is not a write-ahead log (whose commits the counter does not see). Compacting such a file
// again makes the same file, so it is left as it is: the opening at every start then costs no copy. All
// of it stands in the header, so the look reads no schema: a job database's schema of a hundred tables
// would be most of an opening's work.
bool Still_Compacted(const std::array<unsigned char, 100>& header) {
  const bool rollback_journal = header[18] == 1 && header[19] == 1;
  return rollback_journal && Header_Word(header, 36) == 0 && Header_Word(header, 24) == 1 &&
         Header_Word(header, 92) == 1;
}

// The copy takes at most the file's own size. A folder with less free space is refused before a byte is
// written, so the copy never fills the disk the other programs write to. Free space that cannot be read
// is left to the copy itself to find out.
void Require_Space(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  struct statvfs fs {};
  if (::statvfs(folder.c_str(), &fs) != 0) return;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return;
  const std::uintmax_t free = static_cast<std::uintmax_t>(fs.f_bavail) * fs.f_frsize;
  if (free < size)
    throw NoSpace("Compact: " + folder.string() + " has " + std::to_string(free) + " bytes free; the copy of " +
                  path.string() + " needs up to " + std::to_string(size));
}

}  // namespace

void Compact(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw Error("Compact: database file not found: " + path.string());
  std::filesystem::path temp = path;
  temp += ".compacting";
  // A copy left by an earlier run that stopped half-way is never the database itself: clear it.
  if (std::filesystem::exists(std::filesystem::symlink_status(temp, ec)) && !std::filesystem::remove(temp, ec))
    throw Error("Compact: the leftover " + temp.string() + " cannot be removed: " + ec.message());

  Handle src;
  try {
    if (sqlite3_open_v2(path.c_str(), &src.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
      detail::ThrowSqliteError(src.db, "Compact: " + path.string() + " will not open");
    sqlite3_busy_timeout(src.db, kLockWaitMs);
    detail::RegisterJetCollation(src.db);
    // Hold the file alone for the whole copy, so nobody writes to it between copy and rename.
    Run(src.db, "PRAGMA locking_mode = EXCLUSIVE");
    try {
      Run(src.db, "BEGIN EXCLUSIVE");
      Run(src.db, "COMMIT");
    } catch (const Error& e) {
      const int code = sqlite3_errcode(src.db);
      if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        throw Error("Compact: " + path.string() + " is in use by another program", path, code);
      throw Error("Compact: " + path.string() + ": " + e.what(), path, code);
    }
    std::optional<std::array<unsigned char, 100>> header = Read_Header(path);
    if (!header || Header_Says_Log(*header)) {
      // A write-ahead log is folded into the file first, so no log is left beside the new file. The
      // mode is read by a statement of its own that has ended before the change: a statement still
      // stepping holds a read transaction, inside which the engine refuses to leave the log.
      if (Run_Text(src.db, "PRAGMA journal_mode") == "wal") Run(src.db, "PRAGMA journal_mode = DELETE");
      header = Read_Header(path);
    }
    if (header && Still_Compacted(*header)) return;
    Require_Space(path);
    try {
      Run(src.db, "VACUUM INTO ?", {temp.string()});
    } catch (const Error& e) {
      // A full disk, a used-up quota, a file larger than the file system or the process may write.
      const int err = sqlite3_system_errno(src.db);
      if (sqlite3_errcode(src.db) == SQLITE_FULL || err == ENOSPC || err == EDQUOT || err == EFBIG)
        throw NoSpace("Compact: no room for the copy of " + path.string() + ": " + e.what());
      throw;
    }
    CheckCopy(temp);
    try {
      // Flushed, renamed over the file in one step (the name holds either the old or the new file) and
      // the folder flushed, as every replaced file of the suite is.
      vb::Swap_Into_Place(temp, path);
    } catch (const vb::FileError& e) {
      throw Error(std::string("Compact: ") + e.what());
    }
  } catch (const std::filesystem::filesystem_error& e) {
    std::filesystem::remove(temp, ec);
    throw Error(std::string("Compact: ") + e.what());
  } catch (...) {
    std::filesystem::remove(temp, ec);
    throw;
  }
}

}  // namespace db
