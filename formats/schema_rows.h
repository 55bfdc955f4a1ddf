// The way the databases' tables are written down: a Table row names a table and the column rows after it
// are its columns, in order. Add_Tables turns a list of rows into the platform's table definitions, so the
// lists themselves are constant data rather than code that builds them. Shared by the schemas of Data.mdb,
// 3DData.mdb (formats/job_schema.h) and 展開Data.mdb (MRX6's own).
#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/schema.h"

namespace formats::schema_rows {

using db::ColumnType;

struct Row {
  const char* name;
  ColumnType type = ColumnType::Other;
  int size = 0;        // characters, for Text
  bool key = false;    // a key column whose values the program gives (shape ids, fixed spec positions)
  bool zero = false;   // reads 0 where a writer left it
  bool table = false;  // starts a table
  bool required = false;  // refuses rows that leave it empty
};

inline constexpr Row Table(const char* name) { return {name, ColumnType::Other, 0, false, false, true}; }
inline constexpr Row Counter(const char* name) { return {name, ColumnType::Counter}; }
inline constexpr Row Int(const char* name) { return {name, ColumnType::Integer}; }
inline constexpr Row Lng(const char* name) { return {name, ColumnType::Long}; }
inline constexpr Row Dbl(const char* name) { return {name, ColumnType::Double}; }
inline constexpr Row Txt(const char* name, int size = 50) { return {name, ColumnType::Text, size}; }
inline constexpr Row YesNo(const char* name) { return {name, ColumnType::YesNo}; }
inline constexpr Row Date(const char* name) { return {name, ColumnType::DateTime}; }
inline constexpr Row Key(const char* name, ColumnType type) { return {name, type, 0, true}; }
// The key of a master table: an Integer id the program gives.
inline constexpr Row Id(const char* name) { return Key(name, ColumnType::Integer); }
// Number columns of the item tables read 0 where a writer left them (as Access's number
// columns did): an unassigned id then names the "no setting" row of its master table.
inline constexpr Row Required(Row r) {
  r.required = true;
  return r;
}
inline constexpr Row Int0(const char* name) { return {name, ColumnType::Integer, 0, false, true}; }
inline constexpr Row Lng0(const char* name) { return {name, ColumnType::Long, 0, false, true}; }
inline constexpr Row Dbl0(const char* name) { return {name, ColumnType::Double, 0, false, true}; }

inline void Add_Tables(std::vector<db::TableDef>& tables, std::span<const Row> rows) {
  for (const Row& r : rows) {
    if (r.table) {
      tables.push_back({r.name, {}});
      continue;
    }
    db::ColumnDef c(r.name, r.type, r.size);
    if (r.key) c.Key();
    if (r.zero) c.Default(0);
    if (r.required) c.Required();
    tables.back().columns.push_back(std::move(c));
  }
}

// Inserts one row: `columns` a list of column names, `marks` the matching "?" (or literal) list.
inline void Insert(db::Connection& con, std::string_view table, std::string_view columns, std::string_view marks,
                   const std::vector<db::Value>& values) {
  con.Execute("INSERT INTO [" + std::string(table) + "] (" + std::string(columns) + ") VALUES (" +
                  std::string(marks) + ")",
              values);
}

// The values of a starting row that are not the defaults, by column name.
using Cells = std::initializer_list<std::pair<const char*, db::Value>>;

// One starting row of `table` as `rows` write it down: every column of the table gets a value, so that no
// setting reads Null: 0 for numbers, No for flags, "" for texts, unless `given` names it.
inline void Insert_Starting_Row(db::Connection& con, std::span<const Row> rows, std::string_view table,
                                Cells given = {}) {
  std::string columns, marks;
  std::vector<db::Value> values;
  bool in_table = false;
  for (const Row& r : rows) {
    if (r.table) {
      in_table = table == r.name;
      continue;
    }
    if (!in_table) continue;
    db::Value v = r.type == ColumnType::Text ? db::Value("") : r.type == ColumnType::YesNo ? db::Value(false)
                                                                                           : db::Value(0);
    for (const auto& [name, value] : given)
      if (std::string_view(name) == r.name) v = value;
    if (!columns.empty()) {
      columns += ", ";
      marks += ", ";
    }
    columns += "[" + std::string(r.name) + "]";
    marks += "?";
    values.push_back(std::move(v));
  }
  Insert(con, table, columns, marks, values);
}

}  // namespace formats::schema_rows
