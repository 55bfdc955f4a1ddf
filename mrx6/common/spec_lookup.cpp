#include <string>

#include "mrx6/common/job_db.h"
#include "mrx6/common/ui_language.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"

namespace mrx6 {
namespace {

// A table or column name as the callers write it, with or without Jet's brackets, quoted for SQL.
std::string Quoted(std::string_view name) { return db::QuoteIdent(db::StripJetBrackets(name)); }

}  // namespace

void Spec_Lookup(const std::string& table, const std::string& result_column, const std::string& key_column,
                 std::string& value) {
  db::Recordset rs;
  rs.Open(Data_Con,
          "SELECT " + Quoted(result_column) + ", " + Quoted(key_column) + " FROM " + Quoted(table) + " WHERE " +
              Quoted(key_column) + " = ?",
          {value});
  if (!rs.Eof()) {
    const std::string result = rs[0].AsString("");
    if (!result.empty()) value = result;
  }
  rs.Close();
}

}  // namespace mrx6
