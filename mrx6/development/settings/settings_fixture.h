// What the tests of the development settings share: a fresh home folder (the program folder of the files
// kept beside the programs), every state reset, the Japanese UI, scripted message boxes and forms unloaded
// after each test; Tenkai_Settings_Test adds a new 展開Data.mdb open as the settings store, and the helpers
// to read and write its cells by stored row, to fill and zero its tables, and to type into a box as a user
// does. Header only, for the development library's tests.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/common/form_captions.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/settings/db.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/files/test_folder.h"
#include "platform/forms/forms_fixture.h"
#include "platform/text/vb_string.h"

namespace mrx6::testing {

// A fresh home folder as HELMCAM_HOME, all state reset, the UI in Japanese; typing into a box as a user does.
class Tenkai_Home_Test : public vb::FormsTest {
 protected:
  void SetUp() override {
    vb::FormsTest::SetUp();
    home_ = vb::testing::FreshTestFolder();
    ::setenv("HELMCAM_HOME", home_.c_str(), 1);
    Reset_Development_And_Entry_State();
    UI_Language = "日本語";
  }
  void TearDown() override {
    vb::FormsTest::TearDown();
    Reset_Development_And_Entry_State();
    ::unsetenv("HELMCAM_HOME");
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
  // The keyboard ring of boxes 0 .. last closes: Enter in the last box (clicked into) goes to the first, "*"
  // there back to the last.
  static void Expect_Ring_Closes(vb::ControlArray<vb::TextBox>& boxes, int16_t last) {
    boxes[last].UserClick();
    boxes[last].PressKey(vb::vbKeyReturn);
    EXPECT_TRUE(boxes[0].HasFocus());
    boxes[0].PressKey('*');
    EXPECT_TRUE(boxes[last].HasFocus());
  }
  // The whole text of the box selected, as a click or a move of the focus leaves it.
  static bool Selected_Whole(const vb::TextBox& box) {
    return box.SelStart == 0 && box.SelLength == vb::Len(box.Text.get());
  }

  std::filesystem::path home_;
};

// A new 展開Data.mdb in the home folder, open as Tenkai_Con; captions strict, so a caption row naming a
// control the form lacks fails the test.
class Tenkai_Settings_Test : public Tenkai_Home_Test {
 protected:
  void SetUp() override {
    Tenkai_Home_Test::SetUp();
    Caption_Strict = true;
    mrx6::testing::New_TenkaiMdb(home_ / "展開Data.mdb");
    Tenkai_Con.Open(home_ / "展開Data.mdb");
  }

  static void English() { UI_Language = "英語"; }

  // The table as the new file is built.
  static const db::TableDef& Def(std::string_view table) {
    for (const db::TableDef& t : TenkaiMdb_Tables())
      if (t.name == table) return t;
    throw std::runtime_error("no table " + std::string(table));
  }

  // The rows' ids, in stored order.
  static std::vector<int64_t> Rowids(std::string_view table) {
    db::Recordset rs;
    rs.Open(Tenkai_Con, "SELECT rowid FROM " + db::QuoteIdent(table) + " ORDER BY rowid");
    std::vector<int64_t> rowids;
    for (; !rs.Eof(); rs.MoveNext()) rowids.push_back(rs[0].Get().AsInt32());
    return rowids;
  }

  // Column `column` of the table's row `row` (from 1, stored order).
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

  // The table's rows as text, in stored order.
  static std::vector<std::string> Rows(std::string_view table) {
    db::Recordset rs;
    rs.Open(Tenkai_Con, "SELECT * FROM " + db::QuoteIdent(table) + " ORDER BY rowid");
    std::vector<std::string> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
      std::string row;
      for (int i = 0; i < rs.FieldCount(); ++i) row += rs[i].Get().AsString("<Null>") + "|";
      rows.push_back(row);
    }
    return rows;
  }

  // Every number column of every row gets its own value: column k of row r (both from 1) holds 100 r + k,
  // plus 0.5 in a Double column; Yes/No columns Yes.
  static void Distinct_Values(std::string_view table) {
    const db::TableDef& t = Def(table);
    const auto rowids = Rowids(table);
    db::Transaction tr(Tenkai_Con);  // one commit for the table, not one per cell
    for (std::size_t r = 0; r < rowids.size(); ++r)
      for (std::size_t k = 0; k < t.columns.size(); ++k) {
        const db::ColumnDef& c = t.columns[k];
        const int n = static_cast<int>(100 * (r + 1) + k + 1);
        db::Value v;
        if (c.type == db::ColumnType::Double) v = n + 0.5;
        else if (c.type == db::ColumnType::Integer || c.type == db::ColumnType::Long) v = n;
        else if (c.type == db::ColumnType::YesNo) v = true;
        else continue;
        Tenkai_Con.Execute("UPDATE " + db::QuoteIdent(t.name) + " SET " + db::QuoteIdent(c.name) +
                               " = ? WHERE rowid = ?",
                           {v, rowids[r]});
      }
    tr.Commit();
  }

  // The table without its last stored row, as a file that lost it.
  static void Delete_Last_Row(std::string_view table) {
    Tenkai_Con.Execute("DELETE FROM " + db::QuoteIdent(table) + " WHERE rowid = (SELECT MAX(rowid) FROM " +
                       db::QuoteIdent(table) + ")");
  }

  // Every number column of every row 0.
  static void Zero_Numbers(std::string_view table) {
    db::Transaction tr(Tenkai_Con);
    for (const db::ColumnDef& c : Def(table).columns)
      if (c.type != db::ColumnType::Text)
        Tenkai_Con.Execute("UPDATE " + db::QuoteIdent(table) + " SET " + db::QuoteIdent(c.name) + " = 0");
    tr.Commit();
  }

  // LOAD takes every column of the table into memory and SAVE puts each back in its own place: with the
  // table's numbers zeroed between them, SAVE restores exactly the rows that were loaded, their count and
  // order unchanged. Returns those rows.
  static std::vector<std::string> Expect_Save_Restores_Load(std::string_view table,
                                                            void (*member)(const std::string& mode)) {
    auto before = Rows(table);
    member("LOAD");
    Zero_Numbers(table);
    member("SAVE");
    EXPECT_EQ(Rows(table), before);
    return before;
  }
};

}  // namespace mrx6::testing
