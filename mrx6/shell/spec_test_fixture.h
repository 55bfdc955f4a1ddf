// Test fixture of spec-set editors, the list fills and the application of the job's spec to the
// entry forms: a home folder of its own under the test output, a fresh Data.mdb opened on Data_Con,
// the Japanese words and messages, a scripted dialog host, and every module of spec masters reset.
// Header only, for the shell's tests.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/shell/shell_state_reset.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/data_schema.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/shell/spec_lists.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/tanpin_no.h"
#include "platform/db/connection.h"
#include "platform/files/test_folder.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6::testing {

class SpecTest : public vb::FormsTest {
 protected:
  void SetUp() override {
    dir = vb::testing::FreshTestFolder();
    ::setenv("HELMCAM_HOME", (dir / "home").c_str(), 1);
    Reset_All();
    Lang_Init();
    Data_Folder = (dir / "Data").string();
    std::filesystem::create_directories(Data_Folder);
    New_DataMdb(std::filesystem::path(Data_Folder) / "Data.mdb");
    Data_Con.Open(std::filesystem::path(Data_Folder) / "Data.mdb");
  }
  void TearDown() override {
    vb::FormsTest::TearDown();
    Reset_All();
    ::unsetenv("HELMCAM_HOME");
  }
  static void Reset_All() { Reset_Shell_State(); }

  static void Exec(const std::string& sql, const std::vector<db::Value>& params = {}) {
    Data_Con.Execute(sql, params);
  }
  static db::Value Cell(const std::string& table, int row, const std::string& column) {
    return Data_Con.Scalar("SELECT [" + column + "] FROM [" + table + "] WHERE rowid = ?", {row});
  }
  // A name list (a column of 仕様_名称, entry i in row i) holding entries 1, 2, ... and no more: the shop's
  // list in place of the one a new database ships.
  static void Name_List(const std::string& column, std::initializer_list<const char*> entries) {
    Exec("UPDATE 仕様_名称 SET [" + column + "] = NULL");
    int row = 0;
    for (const char* e : entries) {
      ++row;
      while (Data_Con.Scalar("SELECT COUNT(*) FROM 仕様_名称").AsInt32() < row)
        Exec("INSERT INTO 仕様_名称 (工法) VALUES (NULL)");
      Exec("UPDATE 仕様_名称 SET [" + column + "] = ? WHERE rowid = ?", {e[0] ? db::Value(e) : db::Null, row});
    }
  }
  // The names of spec sets 1 .. of a table (by row position).
  static void Set_Names(const std::string& table, std::initializer_list<const char*> names) {
    int row = 0;
    for (const char* n : names) Exec("UPDATE [" + table + "] SET 仕様名 = ? WHERE rowid = ?", {n, ++row});
  }

  std::filesystem::path dir;
};

}  // namespace mrx6::testing
