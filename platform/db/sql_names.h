// Names in SQL text as Jet matched them, which the program's queries rely on: a table or column name resolves
// whatever its letter case and whatever the width of its letters, katakana and brackets (ﾃﾞｰﾀＩＤ, データID and
// データｉｄ are one column). Before a statement is prepared, every name token that matches a table or column of
// the database in that folded sense is replaced by the name as the database stores it, quoted; Jet's
// bracketed names [Spec_形状名(角）] are accepted the same way. Names that match nothing are left for SQLite,
// whose error then names them.
//
// Columns resolve against the tables the statement itself names (FROM, JOIN, INTO, UPDATE, a
// qualifier T.col or an alias). When two tables of one statement spell one column differently,
// qualify the column with its table.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db::detail {

struct TableNames {
  std::string name;   // as stored
  bool view = false;  // a stored query
  // A table's columns are read when a statement first names one of them: a program opens databases of
  // a few hundred tables and its first statements name a handful, so reading every table's columns at
  // each connection's first statement would be most of the work of its start.
  mutable bool columns_read = false;
  mutable std::vector<std::string> columns;  // as stored, in column order
  mutable std::unordered_map<std::string, std::vector<std::size_t>> by_fold;  // folded name -> column indexes
};

// The tables and columns of one database, keyed by folded name; reloaded when the schema changes. The
// names of the tables are read whole; each table's columns on first use, through the handle the catalog
// was last refreshed with.
class NameCatalog {
 public:
  NameCatalog() = default;
  ~NameCatalog() { Release(); }
  NameCatalog(const NameCatalog&) = delete;
  NameCatalog& operator=(const NameCatalog&) = delete;

  // Rereads the schema when its version has changed since the last load (or on the first call). The
  // version is read on every record set opening, so its statement is prepared once per handle.
  void Refresh(sqlite3* db);
  void Invalidate() { version_ = -1; }
  // After one statement of this connection made, altered or dropped the table or view `name` and nothing
  // else, with the catalog current at schema version `before`: that entry alone is read again (and the
  // views' columns, which a changed table may change), so that a database made table by table is not
  // read whole after each one. When the version shows another change besides (it is not `before` + 1),
  // the whole catalog is read at the next Refresh instead.
  void Reload(sqlite3* db, std::string_view name, int64_t before);
  // The same after a CREATE TABLE that made the table `name`, of no name the catalog knows in any
  // spelling, with `columns` as declared, in order: nothing is read back but the version.
  void Add_Table(sqlite3* db, std::string_view name, std::span<const std::string> columns, int64_t before);
  // The same after a statement that changed the schema but no name (an index made or dropped): the
  // catalog stays as it is, current at the new version.
  void Follow(sqlite3* db, int64_t before);
  // How many times the whole catalog has been read: for the tests of the upkeep table by table.
  int loads() const { return loads_; }
  // Finalizes the version and column statements: before their handle closes, since a live statement keeps
  // the file open.
  void Release();
  // Lets go of the version and column statements without finalizing them, the names kept: for a handle that is not this
  // process's to touch (a copy of the process), the same file then opened again. The next Refresh reads
  // the version through the new handle and keeps the names when it has not changed.
  void Forget_Handle() {
    version_stmt_ = nullptr;
    columns_stmt_ = nullptr;
    version_db_ = nullptr;
  }
  // The schema version the catalog was read under.
  int64_t version() const { return version_; }

  // The table that `name` names in either width or case (Jet brackets [name] allowed): the exact spelling wins when two stored
  // names fold alike; nullptr when none does.
  const TableNames* FindTable(std::string_view name) const;
  // The stored spelling of column `name` of `table`, or nullptr.
  const std::string* FindColumn(const TableNames& table, std::string_view name) const;
  // Every table with its columns, all read now.
  const std::vector<TableNames>& tables() const;

 private:
  // The schema version as the file has it now.
  int64_t Read_Version(sqlite3* db);
  // Whether the file stands at `before` + 1 now, the catalog having been current at `before`: then it is
  // current at the new version; otherwise it is to be read whole.
  bool Advance(sqlite3* db, int64_t before);
  void Index_Names();
  // Reads the columns of `t` unless they are read.
  void Read_Columns(const TableNames& t) const;
  // Reads the columns of `t` through `db`: on the catalog's own handle by a statement prepared once, for a
  // start reads the columns of a few dozen tables one after the other.
  void Load_Columns(sqlite3* db, const TableNames& t) const;

  int64_t version_ = -1;
  int loads_ = 0;
  sqlite3* version_db_ = nullptr;
  sqlite3_stmt* version_stmt_ = nullptr;
  mutable sqlite3_stmt* columns_stmt_ = nullptr;
  std::vector<TableNames> tables_;
  std::unordered_map<std::string, std::vector<std::size_t>> by_fold_;
};

// The SQL text with every known table and column name in its stored, quoted form.
std::string ResolveNames(std::string_view sql, const NameCatalog& catalog);

// Where the result list of a plain single SELECT ends (at its FROM), or npos when the statement is not
// one whose rows map one-to-one on rows of one table (not a SELECT, no FROM, or it uses DISTINCT,
// GROUP BY, HAVING, UNION, INTERSECT, EXCEPT, VALUES or WITH). A column added there keeps the
// positions that ORDER BY 1, 2 ... refer to.
std::size_t PlainSelectListEnd(std::string_view sql);

// True when the statement makes or drops an index (CREATE [UNIQUE] INDEX, DROP INDEX): a schema change
// that leaves every table and column name as it was.
bool IsIndexStatement(std::string_view sql);

// True when nothing but blanks, comments and semicolons is left in `tail`.
bool IsEmptyTail(std::string_view tail);

}  // namespace db::detail
