// What the tests of the joint settings dialogs share: a fresh 展開Data.mdb open and loaded into memory,
// a scripted dialog host, and reading one stored cell back by its table, column and stored row.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "mrx6/common/form_captions.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/development_state_reset.h"
#include "mrx6/development/tenkai_db.h"
#include "platform/files/test_folder.h"
#include "platform/forms/forms_fixture.h"
#include "platform/text/vb_string.h"

namespace mrx6::testing {

class Tenkai_Dialog_Test : public vb::FormsTest {
 protected:
  void SetUp() override {
    vb::FormsTest::SetUp();
    Reset_All_State();
    Caption_Strict = true;
    UI_Language = "日本語";
    const auto file = vb::testing::FreshTestFolder() / "展開Data.mdb";
    TenkaiMdb_Create(file);
    Tenkai_Con.Open(file);
  }
  void TearDown() override {
    vb::FormsTest::TearDown();
    Reset_All_State();
  }

  // Row `row` (1-based, stored order) of a settings table.
  static double Cell(const std::string& table, const std::string& column, int row = 1) {
    return Tenkai_Con
        .Scalar("SELECT [" + column + "] FROM [" + table + "] ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(row - 1))
        .AsDouble();
  }
  static void Set_Cell(const std::string& table, const std::string& column, int row, double value) {
    Tenkai_Con.Execute("UPDATE [" + table + "] SET [" + column +
                           "] = ? WHERE rowid = (SELECT rowid FROM [" + table + "] ORDER BY rowid LIMIT 1 OFFSET " +
                           std::to_string(row - 1) + ")",
                       {value});
  }
  // The whole text of the box selected, as a click or a move of the focus leaves it.
  static bool All_Selected(const vb::TextBox& box) {
    return box.SelStart == 0 && box.SelLength == static_cast<int32_t>(vb::Len(box.Text.get()));
  }
};

}  // namespace mrx6::testing
