// Copies of a job's square items, row for row under new ids: for the tests and developer tools that
// need a large job quickly, without registering every item. Header only.
#pragma once
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/quote_ident.h"
#include "platform/db/schema.h"

namespace mrx6::testing {

// Appends `count` items to the job of `con` as copies of the items `ids` (ids that run without a gap, the
// job's last), table by table, doubling the copied run at each step; the new ids go to the end of `ids`.
inline void Copy_Items(db::Connection& con, std::vector<double>& ids, int count) {
  static const char* const parts[] = {"Data_角_ｻｲｽﾞ", "Data_角_接続口", "Data_角_補強", "Data_角_天平地平",
                                      "Data_角_㎡数", "Data_角_消耗品関連", "Data_角_開口", "Data_角_展開設定"};
  if (count <= 0) return;
  if (ids.empty() || ids.back() - ids.front() + 1 != static_cast<double>(ids.size()))
    throw std::runtime_error("the job's item ids are not one run");
  const std::vector<db::ColumnInfo> header = db::Columns(con, "Data_角_単体設定");
  std::string cols;
  for (std::size_t c = 1; c < header.size(); ++c) cols += (c > 1 ? ", " : "") + db::QuoteIdent(header[c].name);
  db::Transaction tr(con);
  while (count > 0) {
    const double first = ids.front();
    const double n = std::min<double>(count, static_cast<double>(ids.size()));
    const double shift = ids.back() + 1 - first;
    con.Execute("INSERT INTO Data_角_単体設定 (" + cols + ") SELECT " + cols +
                    " FROM Data_角_単体設定 WHERE 入力ＩＤ BETWEEN ? AND ? ORDER BY 入力ＩＤ",
                {first, first + n - 1});
    if (static_cast<double>(con.LastInsertId()) != first + shift + n - 1)
      throw std::runtime_error("the copies did not take the ids after the job's");
    for (const char* table : parts) {
      const std::vector<db::ColumnInfo> columns = db::Columns(con, table);
      std::string rest;
      for (std::size_t c = 1; c < columns.size(); ++c) rest += ", " + db::QuoteIdent(columns[c].name);
      const std::string key = db::QuoteIdent(columns[0].name);
      con.Execute(std::string("INSERT INTO ") + table + " SELECT " + key + " + ?" + rest + " FROM " + table + " WHERE " +
                      key + " BETWEEN ? AND ? ORDER BY rowid",
                  {shift, first, first + n - 1});
    }
    for (double k = 0; k < n; ++k) ids.push_back(first + shift + k);
    count -= static_cast<int>(n);
  }
  tr.Commit();
}

}  // namespace mrx6::testing
