// A new home's first start with the databases the build ships: the home holds the same Data.mdb,
// 3DData.mdb and 展開Data.mdb, table by table and row by row, as a home whose start makes them; a shipped
// file is taken only when it is whole and made from the running program's definitions, and otherwise the
// start makes the database as before. The shipped files are found beside MRX6, a stand-in first on PATH.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "formats/job_schema.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/starting_databases.h"
#include "mrx6/program/program_install.h"
#include "mrx6/program/program_state_reset.h"
#include "mrx6/shell/shell_test_fixture.h"
#include "platform/db/connection.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"
#include "platform/files/text_file.h"
#include "platform/process/testing/path_first.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

// Every table's and index's definition and every row of a database, as text, a line each.
std::vector<std::string> Contents(const fs::path& file) {
  std::vector<std::string> lines;
  db::Connection con;
  con.Open(file, db::OpenMode::ReadOnly);
  std::vector<std::string> tables;
  {
    db::Recordset master;
    master.Open(con, "SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
    for (; !master.Eof(); master.MoveNext()) {
      lines.push_back(master[0].Get().AsString("") + " " + master[1].Get().AsString("") + ": " +
                      master[2].Get().AsString(""));
      if (master[0].Get().AsString("") == "table") tables.push_back(master[1].Get().AsString(""));
    }
  }
  for (const std::string& table : tables) {
    db::Recordset rows;
    rows.Open(con, "SELECT * FROM " + db::QuoteIdent(table) + " ORDER BY rowid");
    for (; !rows.Eof(); rows.MoveNext()) {
      std::string line = table + ":";
      for (int i = 0; i < rows.FieldCount(); ++i) {
        const db::Value v = rows[i].Get();
        char number[32];
        if (v.IsNull()) {
          line += " Null";
        } else if (const auto* d = std::get_if<double>(&v.raw())) {
          std::snprintf(number, sizeof number, "%.17g", *d);
          line += std::string(" d") + number;
        } else if (const auto* n = std::get_if<int64_t>(&v.raw())) {
          line += " i" + std::to_string(*n);
        } else {
          line += " '" + v.AsString() + "'";
        }
      }
      lines.push_back(line);
    }
  }
  return lines;
}

// A table no database of the program has, put into a shipped file to tell its copy from a made one.
constexpr const char* kMark = "CREATE TABLE 出荷の印 (x INTEGER)";

bool Marked(const fs::path& file) {
  db::Connection con;
  con.Open(file, db::OpenMode::ReadOnly);
  return !con.Scalar("SELECT name FROM sqlite_master WHERE name = '出荷の印'").IsNull();
}

class StartingDatabasesTest : public testing::ShellTest {
 protected:
  void Reset_Tested_State() override { Reset_All_State(); }
  void SetUp() override {
    testing::ShellTest::SetUp();
    suite_folder = home.parent_path() / (home.filename().string() + ".suite");
    fs::remove_all(suite_folder);
    fs::create_directories(suite_folder);
    vb::WriteFileBytes(suite_folder / "mrx6", "#!/bin/sh\nexit 0\n");
    fs::permissions(suite_folder / "mrx6", fs::perms::owner_all);
    shipped = suite_folder / Starting_Databases_Folder;
    suite.emplace(suite_folder);
  }
  void TearDown() override {
    suite.reset();
    testing::ShellTest::TearDown();
    ::setenv("HELMCAM_HOME", home.c_str(), 1);
  }

  // The program started on a new home below the test's folder, as main() starts it, up to its menu;
  // the paths of the three databases its start left there.
  std::vector<fs::path> Started_New_Home(const std::string& name) {
    Reset_All_State();
    const fs::path new_home = home / name;
    fs::create_directories(new_home);
    ::setenv("HELMCAM_HOME", new_home.c_str(), 1);
    Install_MRX6();
    Start();
    std::vector<fs::path> files = {fs::path(Default_Data_Folder()) / "Data.mdb", new_home / formats::Data3D_File_Name,
                                   fs::path(Default_Tenkai_Folder()) / "展開Data.mdb"};
    Reset_All_State();  // the program's connections closed, as at its end
    return files;
  }

  // Each shipped file with the mark in it.
  void Mark_Shipped() {
    for (const char* name : {"Data.mdb", "3DData.mdb", "展開Data.mdb"}) {
      db::Connection con;
      con.Open(shipped / name);
      con.Execute(kMark);
    }
  }

  fs::path suite_folder, shipped;
  std::optional<vb::testing::Path_First> suite;
};

TEST_F(StartingDatabasesTest, ANewHomeFromTheShippedFilesHoldsTheDatabasesItsStartWouldMake) {
  const std::vector<fs::path> made = Started_New_Home("made");
  Starting_Databases_Write(shipped);
  const std::vector<fs::path> copied = Started_New_Home("copied");
  for (std::size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(made[i].filename().string());
    const std::vector<std::string> want = Contents(made[i]);
    EXPECT_GT(want.size(), 1u);
    EXPECT_EQ(Contents(copied[i]), want);
  }
}

TEST_F(StartingDatabasesTest, AShippedFileIsTakenOnlyWhenWholeAndMadeFromTheProgramsDefinitions) {
  struct Case {
    const char* what;
    void (*spoil)(const fs::path& shipped);
    bool copied;
  } cases[] = {
      {"as the build records them", [](const fs::path&) {}, true},
      {"no record", [](const fs::path& s) { fs::remove(s / Starting_Databases_Record); }, false},
      {"made from other definitions",
       [](const fs::path& s) {
         std::string record = vb::ReadFileBytes(s / Starting_Databases_Record);
         record.replace(record.find("key ") + 4, 16, "0123456789abcdef");
         vb::WriteFileBytes(s / Starting_Databases_Record, record);
       },
       false},
      {"changed after the record",
       [](const fs::path& s) {
         for (const char* name : {"Data.mdb", "3DData.mdb", "展開Data.mdb"}) {
           db::Connection con;
           con.Open(s / name);
           con.Execute("CREATE TABLE 後の変更 (x INTEGER)");
         }
       },
       false},
      {"cut short",
       [](const fs::path& s) {
         for (const char* name : {"Data.mdb", "3DData.mdb", "展開Data.mdb"}) {
           const std::string bytes = vb::ReadFileBytes(s / name);
           vb::WriteFileBytes(s / name, bytes.substr(0, bytes.size() / 2));
         }
       },
       false},
      {"missing",
       [](const fs::path& s) {
         for (const char* name : {"Data.mdb", "3DData.mdb", "展開Data.mdb"}) fs::remove(s / name);
       },
       false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(shipped);
    Starting_Databases_Write(shipped);
    Mark_Shipped();
    Starting_Databases_Record_Write(shipped);
    c.spoil(shipped);
    for (const fs::path& file : Started_New_Home("home" + std::to_string(++n))) {
      SCOPED_TRACE(file.filename().string());
      ASSERT_TRUE(fs::is_regular_file(file));
      EXPECT_EQ(Marked(file), c.copied);
      // A made database is whole: its tables are there.
      EXPECT_GT(Contents(file).size(), 1u);
    }
  }
}

}  // namespace
}  // namespace mrx6
