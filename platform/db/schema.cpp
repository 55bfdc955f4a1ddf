/*
 * Turns table, column and view definitions into SQLite DDL and reads them back as Access-style
 * column types. DeclaredType and TypeOfDeclaration are the two directions of one mapping, so a
 * type word changed in one must still be recognised by the other. The functions that create, alter
 * or drop validate first, then take the catalog version, run the DDL and pass that version to
 * NamesChanged, which keeps the connection's shared name catalog in step with the database. Names
 * are matched in folded form, but the SQL sent to SQLite carries one exact spelling, because
 * SQLite itself ignores only ASCII case.
 */
#include "platform/db/schema.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "platform/db/connection.h"
#include "platform/db/sql_names.h"
#include "platform/db/quote_ident.h"
#include "platform/db/statement.h"
#include "platform/text/text_fold.h"

namespace db {
namespace {

// Folds ASCII letters only, whatever the locale; bytes of multibyte characters pass through
// unchanged.
std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

// 17 significant digits bring any finite double back unchanged: 0.1 becomes 0.10000000000000001,
// while 0 stays "0".
std::string NumberText(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

void RunDdl(Connection& con, const std::string& sql) { detail::Statement(con.native_handle(), sql).Step(); }

}  // namespace

std::string DeclaredType(const ColumnDef& c) {
  std::string decl;
  switch (c.type) {
    case ColumnType::Counter:
      // Returns at once, so Required and Default have no effect on a Counter. SQLite allows
      // AUTOINCREMENT only on a column declared INTEGER PRIMARY KEY.
      return "INTEGER PRIMARY KEY AUTOINCREMENT";
    case ColumnType::Integer:
      decl = "SMALLINT";
      break;
    case ColumnType::Long:
      decl = "INTEGER";
      break;
    case ColumnType::Single:
      decl = "FLOAT4";  // floating affinity, and read back as Single (not Double) by TypeOfDeclaration
      break;
    case ColumnType::Double:
      decl = "DOUBLE";
      break;
    case ColumnType::Text:
      // A size of 0 or less becomes 255. SQLite does not enforce the length; it is kept so that
      // TypeOfDeclaration can report it.
      decl = "TEXT(" + std::to_string(c.size > 0 ? c.size : 255) + ") COLLATE JET";
      break;
    case ColumnType::Memo:
      decl = "LONGTEXT COLLATE JET";  // not MEMO: that word would give the column numeric affinity
      break;
    case ColumnType::YesNo:
      // Any nonzero default is written as -1, so Default(1) gives DEFAULT -1. NOT NULL is already
      // included, which makes Required redundant here.
      return "YESNO NOT NULL DEFAULT " + NumberText(c.default_value.value_or(0) != 0 ? -1 : 0);
    case ColumnType::DateTime:
      decl = "DATETIME";
      break;
    case ColumnType::Other:
      throw Error("Column " + c.name + ": no declaration for a column of type Other");
  }
  // When AddColumn uses this on a table that has rows, SQLite refuses NOT NULL unless a default
  // comes with it.
  if (c.required) decl += " NOT NULL";
  if (c.default_value) decl += " DEFAULT " + NumberText(*c.default_value);
  return decl;
}

ColumnType TypeOfDeclaration(std::string_view declared, int* size) {
  const std::string up = Upper(declared);
  const std::size_t paren = up.find('(');
  // The type word ends at the first parenthesis or space. npos is the largest value, so min also
  // works when one or both are missing: "TEXT(50) COLLATE JET" gives TEXT with n = 50, and
  // "INTEGER" stays whole.
  std::string word = up.substr(0, std::min(paren, up.find(' ')));
  int n = 0;
  if (paren != std::string::npos) n = std::atoi(up.c_str() + paren + 1);
  auto is = [&](std::initializer_list<const char*> words) {
    for (const char* w : words)
      if (word == w) return true;
    return false;
  };
  // Counter is never the result, since its type word is plain INTEGER; Columns tells it apart.
  // Unknown or empty declarations stay Other with size 0.
  ColumnType type = ColumnType::Other;
  int bytes = 0;
  if (is({"SMALLINT", "SHORT", "INT2", "TINYINT"})) {
    type = ColumnType::Integer, bytes = 2;
  } else if (is({"INTEGER", "INT", "LONG", "INT4", "MEDIUMINT"})) {
    type = ColumnType::Long, bytes = 4;
  } else if (is({"FLOAT4", "SINGLE", "REAL4"})) {
    type = ColumnType::Single, bytes = 4;
  } else if (is({"DOUBLE", "FLOAT", "FLOAT8", "REAL"})) {
    type = ColumnType::Double, bytes = 8;
  } else if (is({"TEXT", "VARCHAR", "CHAR", "NVARCHAR", "NCHAR", "CHARACTER"})) {
    type = ColumnType::Text, bytes = n > 0 ? n : 255;
  } else if (is({"LONGTEXT", "MEMO", "CLOB", "NOTE"})) {
    type = ColumnType::Memo;
  } else if (is({"YESNO", "BIT", "BOOLEAN", "BOOL", "LOGICAL"})) {
    type = ColumnType::YesNo, bytes = 1;
  } else if (is({"DATETIME", "DATE", "TIME", "TIMESTAMP"})) {
    type = ColumnType::DateTime, bytes = 8;
  }
  if (size) *size = bytes;
  return type;
}

std::vector<std::string> Tables(Connection& con) {
  std::vector<std::string> out;
  if (!con.IsOpen()) throw Error("Tables: the database connection is not open");
  // The underscore is escaped because LIKE takes a bare one as any character, which would also
  // hide a user table named "sqlites".
  detail::Statement st(con.native_handle(),
                       "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                       "ESCAPE '\\' ORDER BY rowid");
  while (st.Step()) out.push_back(st.Column(0).AsString());
  return out;
}

// The catalog lists views beside tables, so this is true for a view's name too; CreateTable and
// CreateView rely on that to refuse a clash with either.
bool TableExists(Connection& con, std::string_view table) { return con.Names().FindTable(table) != nullptr; }

bool ColumnExists(Connection& con, std::string_view table, std::string_view column) {
  const detail::NameCatalog& names = con.Names();
  const detail::TableNames* t = names.FindTable(table);
  return t && names.FindColumn(*t, column);
}

std::vector<ColumnInfo> Columns(Connection& con, std::string_view table) {
  const std::string name = con.TableName(table);
  detail::Statement st(con.native_handle(), "SELECT cid, name, type, pk FROM pragma_table_info(?) ORDER BY cid");
  st.Bind({name});
  std::vector<ColumnInfo> out;
  while (st.Step()) {
    ColumnInfo c;
    c.position = st.Column(0).AsInt32();
    c.name = st.Column(1).AsString();
    c.declared_type = st.Column(2).AsString("");
    // pk is the 1-based place within the key and 0 outside it, so every column of a composite key
    // counts.
    c.primary_key = st.Column(3).AsInt32() > 0;
    c.type = TypeOfDeclaration(c.declared_type, &c.size);
    int autoinc = 0;
    // A Counter has so far been read as Long from its word INTEGER; only the autoincrement flag
    // separates the two. The flag is used only if the lookup succeeded.
    if (c.primary_key &&
        sqlite3_table_column_metadata(con.native_handle(), "main", name.c_str(), c.name.c_str(), nullptr, nullptr,
                                      nullptr, nullptr, &autoinc) == SQLITE_OK &&
        autoinc) {
      c.type = ColumnType::Counter;
      c.size = 4;
    }
    out.push_back(std::move(c));
  }
  return out;
}

void CreateTable(Connection& con, const TableDef& def) {
  if (def.name.empty()) throw Error("CreateTable: the table has no name");
  if (def.columns.empty()) throw Error("CreateTable " + def.name + ": the table has no columns");
  if (TableExists(con, def.name)) throw Error("CreateTable: table " + def.name + " already exists");
  std::set<std::string> folded;
  std::vector<std::string> names, keys;
  int counters = 0;
  std::string sql = "CREATE TABLE " + QuoteIdent(def.name) + " (";
  for (std::size_t i = 0; i < def.columns.size(); ++i) {
    const ColumnDef& c = def.columns[i];
    if (c.name.empty()) throw Error("CreateTable " + def.name + ": column " + std::to_string(i) + " has no name");
    // SQLite would accept 入力ID and 入力ＩＤ as two columns, but folded lookups could not tell them
    // apart.
    if (!folded.insert(vb::FoldForCompare(c.name)).second)
      throw Error("CreateTable " + def.name + ": column " + c.name + " is named twice");
    // A Counter's declaration already contains PRIMARY KEY; listing it in keys as well would give
    // the table two primary keys, which SQLite rejects.
    if (c.type == ColumnType::Counter) {
      ++counters;
    } else if (c.primary_key) {
      keys.push_back(QuoteIdent(c.name));
    }
    if (i) sql += ", ";
    sql += QuoteIdent(c.name) + " " + DeclaredType(c);
    names.push_back(c.name);
  }
  if (counters > 1 || (counters == 1 && !keys.empty()))
    throw Error("CreateTable " + def.name + ": a Counter must be the one key column");
  // Key columns go into one table constraint, in definition order, which allows a key of several
  // columns.
  if (!keys.empty()) {
    sql += ", PRIMARY KEY (";
    for (std::size_t i = 0; i < keys.size(); ++i) sql += (i ? ", " : "") + keys[i];
    sql += ")";
  }
  sql += ")";
  // Read before the DDL runs, so that NamesChanged receives the version from before this change.
  const int64_t before = con.Names().version();
  RunDdl(con, sql);
  con.NamesChanged(def.name, before, names);  // the catalog knows the table at once, nothing read back
}

namespace {

// The stored name of the view that `name` names in either width or case, or "" when there is none.
std::string StoredViewName(Connection& con, std::string_view name) {
  if (!con.IsOpen()) throw Error("Views: the database connection is not open");
  const std::string folded = vb::FoldForCompare(name);
  std::string found;
  detail::Statement st(con.native_handle(), "SELECT name FROM sqlite_master WHERE type = 'view' ORDER BY rowid");
  while (st.Step()) {
    std::string stored = st.Column(0).AsString();
    // An exact spelling wins over a folded match found earlier; otherwise the first folded match
    // in rowid order is returned.
    if (stored == name) return stored;
    if (found.empty() && vb::FoldForCompare(stored) == folded) found = std::move(stored);
  }
  return found;
}

}  // namespace

void CreateView(Connection& con, std::string_view name, std::string_view select_sql) {
  if (name.empty()) throw Error("CreateView: the view has no name");
  if (TableExists(con, name)) throw Error("CreateView: a table or view " + std::string(name) + " already exists");
  // Strips semicolons and whitespace in any mix: "SELECT 1;\n" loses the newline, then the
  // semicolon.
  while (!select_sql.empty() && (select_sql.back() == ';' || select_sql.back() == ' ' || select_sql.back() == '\n' ||
                                 select_sql.back() == '\r' || select_sql.back() == '\t'))
    select_sql.remove_suffix(1);
  // SQLite stores the view's text and resolves it at each use, so the names must have their stored
  // spelling before it is saved.
  const std::string sql = "CREATE VIEW " + QuoteIdent(name) + " AS " + con.ResolveNames(select_sql);
  const int64_t before = con.Names().version();
  RunDdl(con, sql);
  con.NamesChanged(name, before);
}

bool ViewExists(Connection& con, std::string_view name) { return !StoredViewName(con, name).empty(); }

void DropView(Connection& con, std::string_view name) {
  const std::string stored = StoredViewName(con, name);
  if (stored.empty()) throw Error("DropView: there is no view " + std::string(name));
  const int64_t before = con.Names().version();
  RunDdl(con, "DROP VIEW " + QuoteIdent(stored));
  con.NamesChanged(stored, before);
}

void AddColumn(Connection& con, std::string_view table, const ColumnDef& column) {
  const std::string name = con.TableName(table);
  if (column.name.empty()) throw Error("AddColumn " + name + ": the column has no name");
  // DeclaredType ignores primary_key, so without this check the key request would be silently
  // lost.
  if (column.type == ColumnType::Counter || column.primary_key)
    throw Error("AddColumn " + name + "." + column.name + ": a key column cannot be added to an existing table");
  if (ColumnExists(con, name, column.name))
    throw Error("AddColumn: column " + column.name + " already exists in " + name);
  const std::string sql =
      "ALTER TABLE " + QuoteIdent(name) + " ADD COLUMN " + QuoteIdent(column.name) + " " + DeclaredType(column);
  const int64_t before = con.Names().version();
  RunDdl(con, sql);
  // No column list is passed here, unlike in CreateTable, because the new column is only part of
  // the table's names.
  con.NamesChanged(name, before);
}

}  // namespace db
