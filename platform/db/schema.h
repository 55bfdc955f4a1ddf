// The schema catalog: tables and columns of a database with their types in Access's
// words, and the means to create a table or add a column. Each database of the suite keeps its
// schema as TableDef values in one place; column order is part of the format (rows are written and
// read by position), so CreateTable keeps the order of the definition.
//
//   const db::TableDef kVersionTable{"ﾊﾞｰｼﾞｮﾝ番号", {{"Ver_No", db::ColumnType::Integer}}};
//   db::CreateTable(con, kVersionTable);
//
// Names are looked up in either width or case. Text and Memo columns made here compare with the JET
// collation (case and width folded).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace db {

class Connection;

enum class ColumnType {
  Counter,   // Long key numbered by the database (INTEGER PRIMARY KEY AUTOINCREMENT)
  Integer,   // 16-bit whole number
  Long,      // 32-bit whole number
  Single,    // 32-bit float
  Double,    // 64-bit float
  Text,      // text of at most `size` characters
  Memo,      // long text
  YesNo,     // flag: -1 (Yes) or 0 (No); never Null, No unless written
  DateTime,  // date and time
  Other,     // a declared type Access has no word for
};

// Whether a column of this kind holds a number (a counter and a flag too), so that a text there is damage.
inline bool Holds_Number(ColumnType type) {
  switch (type) {
    case ColumnType::Counter:
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::Single:
    case ColumnType::Double:
    case ColumnType::YesNo:
      return true;
    default:
      return false;
  }
}

// {"形状名", ColumnType::Text, 50}; a key or a default is added on: ColumnDef{"表示順", ColumnType::Long}.Key()
struct ColumnDef {
  ColumnDef(std::string name_, ColumnType type_, int size_ = 0)
      : name(std::move(name_)), type(type_), size(size_) {}
  // Part of the table's key (a Counter always is the key).
  ColumnDef& Key() {
    primary_key = true;
    return *this;
  }
  // A number written into rows that do not set the column (existing rows too, by AddColumn).
  ColumnDef& Default(double v) {
    default_value = v;
    return *this;
  }
  // Refuses rows that leave the column empty (Null).
  ColumnDef& Required() {
    required = true;
    return *this;
  }

  std::string name;
  ColumnType type;
  int size;  // characters, for Text (0 = 255)
  bool primary_key = false;
  bool required = false;
  std::optional<double> default_value;
};

struct TableDef {
  std::string name;
  std::vector<ColumnDef> columns;
};

struct ColumnInfo {
  std::string name;           // as stored
  std::string declared_type;  // as declared in the database
  ColumnType type;
  int size;                   // Text: characters; numbers: bytes as Access counts them
  int position;               // 0-based, the column order of the table
  bool primary_key;
};

// Tables in creation order (views and SQLite's own tables left out).
std::vector<std::string> Tables(Connection& con);
bool TableExists(Connection& con, std::string_view table);
bool ColumnExists(Connection& con, std::string_view table, std::string_view column);
// The columns of a table in their order; an Error naming the table when it does not exist.
std::vector<ColumnInfo> Columns(Connection& con, std::string_view table);

// Creates the table with its columns in the order given. A table of that name in either spelling,
// two columns whose names fold alike, or more than one Counter is an Error.
void CreateTable(Connection& con, const TableDef& def);
// Appends a column at the end of the table. A Counter or a key column cannot be added to an existing
// table; a column of that name in either spelling is an Error.
void AddColumn(Connection& con, std::string_view table, const ColumnDef& column);

// Stored queries (views). CreateView stores `select_sql` under `name` with its table and column names
// resolved to their stored spellings first, as Execute resolves them, so the text may write a name in
// either width or case; a trailing ";" is dropped. A table or view of that name in either spelling is an
// Error. Views are read like tables (Columns, a Recordset), but Tables() does not list them.
void CreateView(Connection& con, std::string_view name, std::string_view select_sql);
bool ViewExists(Connection& con, std::string_view name);
// Drops the view of that name in either spelling; an Error when there is none.
void DropView(Connection& con, std::string_view name);

// The declaration the layer writes for a column type ("SMALLINT", "TEXT(50) COLLATE JET", ...).
std::string DeclaredType(const ColumnDef& column);
// The column type and size a declared type stands for. `size` receives the size in characters for
// Text, and Access's byte count for numbers.
ColumnType TypeOfDeclaration(std::string_view declared, int* size = nullptr);

}  // namespace db
