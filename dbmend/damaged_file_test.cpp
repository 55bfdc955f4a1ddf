// Dbmend on a damaged job database of an old version, table by table of the job database's format
// (formats/job_schema.h): the table removed, each of its columns removed, each number column holding a
// text. The file is chosen and, where Dbmend offers it, brought up to date, as the user does. Whatever
// Dbmend refuses, no error reaches the top of the event, and no box names nothing or speaks the engine's
// English.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dbmend/dbmend_state_reset.h"
#include "dbmend/form1.h"
#include "dbmend/old_files_fixture.h"
#include "formats/job_schema.h"
#include "mrx6/common/new_databases_fixture.h"
#include "platform/db/connection.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/dialogs/headless_dialog_host.h"
#include "platform/files/test_folder.h"
#include "platform/forms/forms_fixture.h"

namespace dbmend {
namespace {

namespace fs = std::filesystem;

// The file chosen in the open dialog; every box answered with its default button and kept.
class Chosen_File : public vb::DialogHost {
 public:
  explicit Chosen_File(fs::path file) : file_(std::move(file)) {}
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    shown.push_back(title + ": " + prompt);
    return vb::Default_Answer(buttons);
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return file_.string(); }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> shown;

 private:
  fs::path file_;
};

std::string Fault_Of(const std::string& box) {
  if (box.find(":  を読み書き") != std::string::npos || box.find("\n を読み書き") != std::string::npos) return "names no file";
  static constexpr const char* english[] = {"[SQL:", "no such table", "no such column", "No such table", "No field named",
                                            "Type mismatch", "is not a number", "holds no row", "SQLITE"};
  for (const char* e : english)
    if (box.find(e) != std::string::npos) return std::string("speaks the engine's English (") + e + ")";
  return "";
}

bool Numeric(db::ColumnType type) {
  return type != db::ColumnType::Counter && db::Holds_Number(type);
}

// The oldest data version Dbmend brings up: every step of the update runs on it.
constexpr int Old_Version = 13;

class DamagedFileTest : public vb::FormsTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    dir = vb::testing::FreshTestFolder();
    fs::create_directories(dir / "home");
    setenv("HELMCAM_HOME", (dir / "home").c_str(), 1);
    good = dir / "good.mdb";
    mrx6::testing::New_DataMdb(good);
    db::Connection con;
    con.Open(good);
    testing::Back_To_Version(con, Old_Version);
  }
  void TearDown() override {
    Reset_All_State();
    FormsTest::TearDown();
    unsetenv("HELMCAM_HOME");
  }

  // The old file with `damage` run on it, chosen and brought up to date; each fault found, a line apiece.
  std::string Faults_After(const std::vector<std::string>& damage) {
    Reset_All_State();
    const fs::path file = dir / "job" / "Data.mdb";
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    fs::copy_file(good, file);
    {
      db::Connection con;
      con.Open(file);
      for (const std::string& sql : damage) con.Execute(sql);
    }
    Chosen_File host(file);
    vb::ScopedDialogHost chosen(host);
    std::string faults;
    Form1_Form& f = *Form1;
    f.Show();
    try {
      f.CB_DataDB.Click();
      if (f.CB_DB_Up.Visible.get()) f.CB_DB_Up.Click();
    } catch (const helmcam::Error& e) {
      faults += std::string("escapes: ") + e.what() + "\n";
    }
    for (const std::string& box : host.shown)
      if (const std::string fault = Fault_Of(box); !fault.empty()) faults += "a box " + fault + ": " + box + "\n";
    Reset_All_State();
    return faults;
  }

  fs::path dir, good;
};

TEST_P(DamagedFileTest, TheChoiceAndTheUpdateRefuseByNameAndNothingEscapes) {
  const db::TableDef* def = nullptr;
  for (const db::TableDef& t : formats::Job_Db_Tables(formats::Job_Db_Version))
    if (t.name == GetParam()) def = &t;
  ASSERT_NE(def, nullptr);
  std::vector<std::string> views;
  std::vector<db::ColumnInfo> columns;
  {
    db::Connection con;
    con.Open(good);
    if (!db::TableExists(con, def->name)) GTEST_SKIP() << "no table of the old version";
    columns = db::Columns(con, def->name);
    db::Recordset rs;
    rs.Open(con, "SELECT name FROM sqlite_master WHERE type = 'view'");
    for (; !rs.Eof(); rs.MoveNext()) views.push_back("DROP VIEW " + db::QuoteIdent(rs[0].AsString("")));
  }
  const std::string table = db::QuoteIdent(def->name);
  {
    SCOPED_TRACE("the table removed");
    std::vector<std::string> removal = views;
    removal.push_back("DROP TABLE " + table);
    EXPECT_EQ(Faults_After(removal), "");
  }
  for (const db::ColumnInfo& c : columns) {
    if (c.primary_key || columns.size() < 2) continue;  // the row's key stays, and one column at least
    SCOPED_TRACE("the column " + c.name);
    std::vector<std::string> removal = views;
    {
      db::Connection con;
      con.Open(good);
      db::Recordset rs;
      rs.Open(con, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL",
              {def->name});
      for (; !rs.Eof(); rs.MoveNext())
        if (rs[1].AsString("").find(c.name) != std::string::npos)
          removal.push_back("DROP INDEX " + db::QuoteIdent(rs[0].AsString("")));
    }
    removal.push_back("ALTER TABLE " + table + " DROP COLUMN " + db::QuoteIdent(c.name));
    EXPECT_EQ(Faults_After(removal), "") << "removed";
    if (Numeric(c.type))
      EXPECT_EQ(Faults_After({"UPDATE " + table + " SET " + db::QuoteIdent(c.name) + " = 'x'"}), "") << "text";
  }
}

std::vector<std::string> Table_Names() {
  std::vector<std::string> names;
  for (const db::TableDef& t : formats::Job_Db_Tables(formats::Job_Db_Version)) names.push_back(t.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(JobTables, DamagedFileTest, ::testing::ValuesIn(Table_Names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return "table" + std::to_string(info.index); });

}  // namespace
}  // namespace dbmend
