// Tests that make a small job database by hand give it only the columns they look at. The hand-over
// reader refuses a job database that lacks a table or a column it reads, so such a database is
// completed here with the rest of those tables and columns, as MRX6 declares them, before it is read.
#pragma once
#include "formats/job_schema.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"

namespace nest::testing {

inline void Complete_Job_Tables(db::Connection& con) {
  for (const char* name : {"Data_角_単体設定", "Data_角_ｻｲｽﾞ", "Data_角_天平地平", "Data_角_㎡数", "Data_ﾒｲﾝ_設定",
                           "Spec_発注者名称", "Spec_客先名"}) {
    const db::TableDef& def = formats::Job_Db_Table(name);
    if (!db::TableExists(con, name)) {
      db::CreateTable(con, def);
      continue;
    }
    for (db::ColumnDef column : def.columns) {
      if (db::ColumnExists(con, name, column.name)) continue;
      // A counter is a key a table gets when it is made; added later it is a plain number.
      if (column.type == db::ColumnType::Counter) column = db::ColumnDef(column.name, db::ColumnType::Long);
      db::AddColumn(con, name, column);
    }
  }
}

}  // namespace nest::testing
