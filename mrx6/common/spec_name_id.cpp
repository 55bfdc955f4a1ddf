#include "mrx6/common/spec_name_id.h"

#include <string>
#include <unordered_map>

#include "mrx6/common/job_db.h"
#include "platform/db/connection.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"

namespace mrx6 {
namespace {

// A table or column name as the callers write it, with or without Jet's brackets, quoted for SQL. A
// name that could end the quoting is refused rather than put into SQL.
std::string Quoted(std::string_view name) { return db::QuoteIdent(db::StripJetBrackets(name)); }

// The look-ups answered since the job database last changed, by table, columns and name.
struct Name_Cache {
  db::DataStamp stamp;
  std::unordered_map<std::string, std::optional<int16_t>> ids;
};
Name_Cache Spec_Name_Cache;

}  // namespace

std::optional<int16_t> Spec_NameToID(std::string_view table, std::string_view id_column,
                                     std::string_view name_column, std::string_view name) {
  const db::DataStamp stamp = Data_Con.Stamp();
  if (!(stamp == Spec_Name_Cache.stamp)) {
    Spec_Name_Cache.ids.clear();
    Spec_Name_Cache.stamp = stamp;
  }
  std::string key;
  for (std::string_view part : {table, id_column, name_column, name}) (key += part) += '\x1f';
  if (const auto kept = Spec_Name_Cache.ids.find(key); kept != Spec_Name_Cache.ids.end()) return kept->second;
  const std::string t = Quoted(table), id = Quoted(id_column), nm = Quoted(name_column);
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT " + t + "." + id + ", " + t + "." + nm + " FROM " + t + " WHERE " + t + "." + nm + " = ?",
          {name});
  std::optional<int16_t> result;
  if (!rs.Eof()) result = rs[0].AsInt16();
  rs.Close();
  Spec_Name_Cache.ids.emplace(std::move(key), result);
  return result;
}

void Reset_Spec_Name_Cache_State() { Spec_Name_Cache = {}; }

}  // namespace mrx6
