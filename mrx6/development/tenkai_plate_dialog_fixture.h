// What the plate-settings dialog tests share: a fresh 展開Data.mdb, open, with the plate settings loaded,
// and a look at one stored value.
#pragma once
#include <string>
#include <string_view>

#include "mrx6/common/form_captions.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/development_state_reset.h"
#include "mrx6/development/tenkai_db.h"
#include "mrx6/development/tenkai_plate_settings.h"
#include "platform/files/test_folder.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6::testing {

class Plate_Dialog_Test : public vb::FormsTest {
 protected:
  void SetUp() override {
    vb::FormsTest::SetUp();
    Reset_All_State();
    const auto file = vb::testing::FreshTestFolder() / "展開Data.mdb";
    TenkaiMdb_Create(file);
    Tenkai_Con.Open(file);
  }
  void TearDown() override {
    vb::FormsTest::TearDown();
    Reset_All_State();
  }

  // Sets one column of the first row of a one-row table (or of every row) and reloads through `member`.
  static void Store(std::string_view table, std::string_view column, const db::Value& value) {
    Tenkai_Con.Execute("UPDATE [" + std::string(table) + "] SET [" + std::string(column) + "] = ?", {value});
  }
  static db::Value Stored(std::string_view table, std::string_view column, int row = 1) {
    return Tenkai_Con.Scalar("SELECT [" + std::string(column) + "] FROM [" + std::string(table) +
                             "] ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(row - 1));
  }
  static void English() {
    Caption_Strict = true;
    UI_Language = "英語";
  }
};

}  // namespace mrx6::testing
