// Test fixture of the seam and size-correction dialogs: a new 展開Data.mdb, open and loaded, the Japanese
// UI, captions strict, and a few helpers to read a table cell by stored row and to type as a user does.
// Header only, for the development library's tests.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "mrx6/common/form_captions.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/development_state_reset.h"
#include "mrx6/development/tenkai_db.h"
#include "mrx6/development/tenkai_seam_settings.h"
#include "platform/files/test_folder.h"
#include "platform/forms/forms_fixture.h"
#include "platform/text/vb_string.h"

namespace mrx6::testing {

class Seam_Dialog_Test : public vb::FormsTest {
 protected:
  void SetUp() override {
    Reset_All_State();
    UI_Language = "日本語";
    Caption_Strict = true;
    const auto file = vb::testing::FreshTestFolder() / "展開Data.mdb";
    TenkaiMdb_Create(file);
    Tenkai_Con.Open(file);
  }
  void TearDown() override {
    vb::FormsTest::TearDown();
    Reset_All_State();
  }

  static void Load_All() {
    TenkaiSet_SizeHosei("LOAD");
    TenkaiSet_HazeSiro("LOAD");
    TenkaiSet_HazeCut("LOAD");
    TenkaiSet_ItaAtsuHosei("LOAD");
    TenkaiSet_LSunHosei("LOAD");
  }
  static void Exec(const std::string& sql) { Tenkai_Con.Execute(sql); }
  // Column `column` of the table's row `row` (1-based, stored order).
  static db::Value Cell(const std::string& table, int row, const std::string& column) {
    return Tenkai_Con.Scalar("SELECT [" + column + "] FROM [" + table + "] ORDER BY rowid LIMIT 1 OFFSET " +
                             std::to_string(row - 1));
  }
  static void Set_Cell(const std::string& table, int row, const std::string& column, double value) {
    Tenkai_Con.Execute("UPDATE [" + table + "] SET [" + column + "] = ? WHERE rowid = (SELECT rowid FROM [" + table +
                           "] ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(row - 1) + ")",
                       {value});
  }
  // A click into the box (which selects its text) and the keys of `text`, replacing what it held.
  static void Type_Into(vb::TextBox& box, const std::string& text) {
    box.UserClick();
    if (text.empty()) {
      box.PressKey(vb::vbKeyBack);
    } else {
      box.Type(text);
    }
    ASSERT_EQ(box.Text, text);
  }
  static bool Selected_Whole(vb::TextBox& b) { return b.SelStart == 0 && b.SelLength == vb::Len(b.Text); }
};

}  // namespace mrx6::testing
