// For the tests of the nesting settings dialogs: a fresh 展開Data.mdb in a fresh home folder (the program
// folder of 板ｻｲｽﾞ.dat), open as the settings store, scripted message boxes and forms unloaded after each
// test. Header only, for the development test executable.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "mrx6/common/form_captions.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/development_state_reset.h"
#include "mrx6/development/tenkai_db.h"
#include "platform/db/quote_ident.h"
#include "platform/files/test_folder.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6 {

class Tenkai_Nesting_Dialog_Test : public vb::FormsTest {
 protected:
  void SetUp() override {
    vb::FormsTest::SetUp();
    Reset_All_State();
    home_ = vb::testing::FreshTestFolder();
    ::setenv("HELMCAM_HOME", home_.c_str(), 1);
    TenkaiMdb_Create(home_ / "展開Data.mdb");
    Tenkai_Con.Open(home_ / "展開Data.mdb");
    Caption_Strict = true;
    UI_Language = "日本語";
  }
  void TearDown() override {
    vb::FormsTest::TearDown();
    Reset_All_State();
    ::unsetenv("HELMCAM_HOME");
  }

  // Row `row` (from 1, stored order) of a settings table.
  static db::Value Stored(std::string_view table, std::string_view column, int row = 1) {
    return Tenkai_Con.Scalar("SELECT " + db::QuoteIdent(column) + " FROM " + db::QuoteIdent(table) +
                             " ORDER BY rowid LIMIT 1 OFFSET ?",
                             {row - 1});
  }
  static void Store(std::string_view table, std::string_view column, const db::Value& v, int row = 1) {
    Tenkai_Con.Execute("UPDATE " + db::QuoteIdent(table) + " SET " + db::QuoteIdent(column) +
                           " = ? WHERE rowid = (SELECT rowid FROM " + db::QuoteIdent(table) +
                           " ORDER BY rowid LIMIT 1 OFFSET ?)",
                       {v, row - 1});
  }

  std::filesystem::path home_;
};

}  // namespace mrx6
