// A prepared SQLite statement with bound values, for the layer's own files (not for product code,
// which goes through Connection and Recordset).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db::detail {

class Statement {
 public:
  // Prepares the first statement of `sql` as it stands (no name resolution); `tail` receives what
  // follows it. A refusal is an Error naming SQLite's reason and the statement text.
  Statement(sqlite3* db, std::string_view sql, std::string_view* tail = nullptr);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Binds the values to the ? placeholders in order; their number must match.
  void Bind(const std::vector<Value>& params);
  // Advances one row: true while a row is there, false when the statement is done.
  bool Step();
  int ColumnCount() const;
  std::string ColumnName(int i) const;
  Value Column(int i) const;
  sqlite3_stmt* get() const { return stmt_; }
  const std::string& sql() const { return sql_; }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  std::string sql_;
};

// Registers the collation JET (case and width folded, as the original engine compared text) on a
// database handle; every handle that touches tables made by the layer needs it.
void RegisterJetCollation(sqlite3* db);

// A rowid as read back (whole numbers only).
int64_t RowidOf(const Value& v);

// SQLite's message for the last failure on `db`, with the statement text when one is given.
[[noreturn]] void ThrowSqliteError(sqlite3* db, std::string_view what, std::string_view sql = {});

}  // namespace db::detail
