#include "mrx6/common/spec_name_id.h"

#include <string>

#include "mrx6/common/job_db.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace mrx6 {
namespace {

// A table or column name in Jet's brackets. Callers pass fixed names; one that could close the
// brackets is refused rather than put into SQL.
std::string Bracketed(std::string_view name) {
  if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
  if (name.empty() || name.find_first_of("[]") != std::string_view::npos)
    throw db::Error("Not a table or column name: " + std::string(name));
  return "[" + std::string(name) + "]";
}

}  // namespace

std::optional<int16_t> Spec_NameToID(std::string_view table, std::string_view id_column,
                                     std::string_view name_column, std::string_view name) {
  const std::string t = Bracketed(table), id = Bracketed(id_column), nm = Bracketed(name_column);
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT " + t + "." + id + ", " + t + "." + nm + " FROM " + t + " WHERE " + t + "." + nm + " = ?",
          {name});
  std::optional<int16_t> result;
  if (!rs.Eof()) result = rs[0].AsInt16();
  rs.Close();
  return result;
}

}  // namespace mrx6
