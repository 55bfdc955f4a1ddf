// Test fixture of the CAD-link readers: a home folder of its own (HELMCAM_HOME), every library state
// reset, scripted dialogs. Header only, for test executables.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "mrx6/cadlink/cadlink_state_reset.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/forms/entry_sizes.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/test_folder.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6::testing {

class CADLinkTest : public vb::FormsTest {
 protected:
  void SetUp() override {
    vb::FormsTest::SetUp();
    Entry_Sizes_Hand();
    home_ = vb::testing::FreshTestFolder();
    ::setenv("HELMCAM_HOME", home_.c_str(), 1);
    Reset_CADLink_State();
  }
  void TearDown() override {
    Reset_CADLink_State();
    vb::FormsTest::TearDown();
    ::unsetenv("HELMCAM_HOME");
  }

  // Every row of LINKBUZAI in ID order, each as its values by column position.
  static std::vector<std::vector<db::Value>> LinkRows() {
    db::Connection con;
    con.Open(BuzaiDB_Path());
    db::Recordset rs;
    rs.Open(con, "SELECT * FROM LINKBUZAI ORDER BY ID");
    std::vector<std::vector<db::Value>> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
      std::vector<db::Value> row;
      row.reserve(static_cast<std::size_t>(rs.FieldCount()));
      for (int i = 0; i < rs.FieldCount(); ++i) row.push_back(rs[i].Get());
      rows.push_back(std::move(row));
    }
    rs.Close();
    return rows;
  }

  // The same rows, each by column name.
  static std::vector<std::map<std::string, db::Value>> LinkRowsByName() {
    const db::TableDef def = LinkBuzai_Def();
    std::vector<std::map<std::string, db::Value>> out;
    for (const auto& r : LinkRows()) {
      std::map<std::string, db::Value> m;
      for (size_t i = 0; i < r.size() && i < def.columns.size(); ++i) m[def.columns[i].name] = r[i];
      out.push_back(std::move(m));
    }
    return out;
  }

  // LINKBUZAI holding one row of an earlier import (ID 9), for runs that must leave it as it was.
  static void One_Earlier_Row() {
    LinkBuzai_OpenClose("OPEN");
    LinkBuzai_AddValues({{"ID", 9}, {"Buzai_Code", 30001}});
    LinkBuzai_OpenClose("CLOSE");
  }

  std::filesystem::path home_;
};

}  // namespace mrx6::testing
