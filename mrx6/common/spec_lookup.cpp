#include <string>

#include "mrx6/common/job_db.h"
#include "mrx6/common/ui_language.h"
#include "platform/db/recordset.h"

namespace mrx6 {
namespace {

// A column name in Jet's brackets, unless it already stands in them.
std::string Bracketed(const std::string& name) {
  if (!name.empty() && name.front() == '[') return name;
  return "[" + name + "]";
}

}  // namespace

void Spec_Lookup(std::string table, std::string result_column, std::string key_column, std::string& value) {
  db::Recordset rs;
  rs.Open(Data_Con,
          "SELECT " + Bracketed(result_column) + ", " + Bracketed(key_column) + " FROM " + table + " WHERE " +
              Bracketed(key_column) + " = ?",
          {value});
  if (!rs.Eof()) {
    const std::string result = rs[0].AsString("");
    if (!result.empty()) value = result;
  }
  rs.Close();
}

}  // namespace mrx6
