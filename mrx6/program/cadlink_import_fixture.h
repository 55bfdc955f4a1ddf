// A job in the program as it starts, into which CAD-link members are imported as a user imports them: the
// rows a reader leaves in LINKBUZAI, listed in the CAD-link list window, all chosen, transferred with
// 転送開始. Header only, for the program's CAD-link import tests.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/cadlink/import/cadlink_f.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/common/job_db.h"
#include "mrx6/program/program_fixture.h"

namespace mrx6::testing {

using Link_Row = std::vector<std::pair<std::string, db::Value>>;

class CADLinkImportTest : public ProgramTest {
 protected:
  void Import(const std::vector<Link_Row>& rows) {
    LinkBuzai_OpenClose("OPEN");
    int id = 1;
    for (Link_Row row : rows) {
      row.insert(row.begin(), {"ID", id++});
      LinkBuzai_AddValues(row);
    }
    LinkBuzai_OpenClose("CLOSE");
    CADLink_SOFT_F->CADLink_転送();
    CADLink_F->CB_Start.UserClick();
  }

  // Every row of a query, each value as stored.
  static std::vector<std::vector<db::Value>> Rows_Of(db::Connection& con, const std::string& sql) {
    db::Recordset rs;
    rs.Open(con, sql);
    std::vector<std::vector<db::Value>> out;
    for (; !rs.Eof(); rs.MoveNext()) {
      std::vector<db::Value> r;
      r.reserve(static_cast<std::size_t>(rs.FieldCount()));
      for (int i = 0; i < rs.FieldCount(); ++i) r.push_back(rs[i].Get());
      out.push_back(r);
    }
    return out;
  }
  static std::vector<std::vector<db::Value>> Rows_Of(const std::string& sql) { return Rows_Of(Data_Con, sql); }
};

}  // namespace mrx6::testing
