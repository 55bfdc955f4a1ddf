// Test fixture of the CAD-link readers: a home folder of its own (HELMCAM_HOME), every library state
// reset, scripted dialogs. Header only, for test executables.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "mrx6/cadlink/cadlink_state_reset.h"
#include "mrx6/cadlink/link_table.h"
#include "platform/db/recordset.h"
#include "platform/files/test_folder.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6::testing {

class CADLinkTest : public vb::FormsTest {
 protected:
  void SetUp() override {
    vb::FormsTest::SetUp();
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
      for (int i = 0; i < rs.FieldCount(); ++i) row.push_back(rs[i].Get());
      rows.push_back(std::move(row));
    }
    rs.Close();
    return rows;
  }

  std::filesystem::path home_;
};

}  // namespace mrx6::testing
