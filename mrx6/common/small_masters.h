// Small specification masters in place of a shop's, for the tests and developer tools that build a
// Data.mdb of their own: a master table replaced by one of the caller's columns, and rows put into it.
// Header only.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/job_db.h"
#include "platform/db/quote_ident.h"
#include "platform/db/schema.h"

namespace mrx6::testing {

// Columns of a small master: a whole number, a number, a text of 50 characters.
inline db::ColumnDef I(const char* n) { return {n, db::ColumnType::Integer}; }
inline db::ColumnDef D(const char* n) { return {n, db::ColumnType::Double}; }
inline db::ColumnDef T(const char* n) { return {n, db::ColumnType::Text, 50}; }

// The master `name` of Data_Con dropped, if there is one, and made anew with `cols`, empty.
inline void Table(const std::string& name, std::vector<db::ColumnDef> cols) {
  Data_Con.Execute("DROP TABLE IF EXISTS " + db::QuoteIdent(name));
  db::CreateTable(Data_Con, {name, std::move(cols)});
}

// Each row's values, bound in the order of `columns`, added to the table (named bare or in Jet's brackets).
inline void Rows(const std::string& table, const std::string& columns, const std::vector<std::vector<db::Value>>& rows) {
  for (const auto& r : rows) {
    std::string marks;
    for (std::size_t i = 0; i < r.size(); ++i) marks += i ? ",?" : "?";
    Data_Con.Execute("INSERT INTO " + db::QuoteIdent(db::StripJetBrackets(table)) + " (" + columns + ") VALUES (" + marks + ")", r);
  }
}

// The master made anew and filled in one go.
inline void Table(const std::string& name, std::vector<db::ColumnDef> cols, const std::string& columns,
                  const std::vector<std::vector<db::Value>>& rows) {
  Table(name, std::move(cols));
  Rows(name, columns, rows);
}

}  // namespace mrx6::testing
