#include "mrx6/common/spec_name_id.h"

#include <string>

#include "mrx6/common/job_db.h"
#include "platform/db/connection.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"

namespace mrx6 {
namespace {

// A table or column name as the callers write it, with or without Jet's brackets, quoted for SQL. A
// name that could end the quoting is refused rather than put into SQL.
std::string Quoted(std::string_view name) { return db::QuoteIdent(db::StripJetBrackets(name)); }

}  // namespace

std::optional<int16_t> Spec_NameToID(std::string_view table, std::string_view id_column,
                                     std::string_view name_column, std::string_view name) {
  const std::string t = Quoted(table), id = Quoted(id_column), nm = Quoted(name_column);
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT " + t + "." + id + ", " + t + "." + nm + " FROM " + t + " WHERE " + t + "." + nm + " = ?",
          {name});
  std::optional<int16_t> result;
  if (!rs.Eof()) result = rs[0].AsInt16();
  rs.Close();
  return result;
}

}  // namespace mrx6
