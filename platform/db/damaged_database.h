// The damage a database file of the suite meets outside the programs that write it (a table lost, a
// column lost, a text where a number belongs, another file under its name), done to a copy of a good
// file, for the tests and fuzz targets that show what each reader makes of it. Header only, for test and
// fuzz executables.
//
//   db::Connection con;
//   con.Open(copy);
//   db::damage::Drop_Column(con, "Data_角_単体設定", "分割数");
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"

namespace db::damage {

// The table goes, with its indexes and the views that read it.
inline void Drop_Table(Connection& con, std::string_view table) {
  const std::string name = con.TableName(table);
  std::vector<std::string> views;
  {
    Recordset rs;
    rs.Open(con, "SELECT name FROM sqlite_master WHERE type = 'view'");
    for (; !rs.Eof(); rs.MoveNext()) views.push_back(rs[0].AsString());
    rs.Close();
  }
  for (const std::string& view : views) con.Execute("DROP VIEW IF EXISTS " + QuoteIdent(view));
  con.Execute("DROP TABLE " + QuoteIdent(name));
}

// The table is made again without the column, its other columns and rows kept in their order: how a
// table another program rebuilt, or an older layout, lacks one.
inline void Drop_Column(Connection& con, std::string_view table, std::string_view column) {
  const std::string name = con.TableName(table);
  std::string kept;
  for (const ColumnInfo& c : Columns(con, name)) {
    if (c.name == column) continue;
    if (!kept.empty()) kept += ", ";
    kept += QuoteIdent(c.name);
  }
  std::vector<std::string> views;
  {
    Recordset rs;
    rs.Open(con, "SELECT name FROM sqlite_master WHERE type = 'view'");
    for (; !rs.Eof(); rs.MoveNext()) views.push_back(rs[0].AsString());
    rs.Close();
  }
  for (const std::string& view : views) con.Execute("DROP VIEW IF EXISTS " + QuoteIdent(view));
  const std::string rebuilt = QuoteIdent(name + "_without");
  con.Execute("CREATE TABLE " + rebuilt + " AS SELECT " + (kept.empty() ? std::string("1 AS x") : kept) + " FROM " +
              QuoteIdent(name));
  con.Execute("DROP TABLE " + QuoteIdent(name));
  con.Execute("ALTER TABLE " + rebuilt + " RENAME TO " + QuoteIdent(name));
}

// Every row of the column holds `text`; false when the column cannot hold a text at all (a table's
// counter key, which SQLite keeps as the row's number).
inline bool Put_Text(Connection& con, std::string_view table, std::string_view column, std::string_view text) {
  try {
    con.Execute("UPDATE " + QuoteIdent(con.TableName(table)) + " SET " + QuoteIdent(column) + " = ?",
                {std::string(text)});
    return true;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace db::damage
