/*
 * Checks the database wrapper and its data set pool against real SQLite files in a fresh folder.
 * The fixture empties the pool and builds a small database before each test, so counts of slots
 * made start at zero. The tests then go through connecting, the list of names, table and query
 * sets, reuse of slots, the move of a set from one database to another, and the way errors are
 * reported: by flag for connecting and opening tables, by exception for statements.
 */
#include "nest/data/database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "nest/data/data_state_reset.h"
#include "platform/db/schema.h"
#include "platform/files/test_folder.h"

namespace nest {
namespace {

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pool is program-wide, so sets left by an earlier test would spoil the slot counts
    // checked below.
    Reset_Nest_Data_State();
    InitDataSetPool();
    folder_ = vb::testing::FreshTestFolder();
    file_ = folder_ / "Ruza.mdb";
    db::Connection con;
    con.Open(file_, db::OpenMode::Create);
    db::CreateTable(con, {"D_NCData", {{"ID", db::ColumnType::Counter}, {"State", db::ColumnType::Long},
                                       {"NCDataName", db::ColumnType::Text, 10}}});
    db::CreateTable(con, {"M_Condition", {{"NestIndex", db::ColumnType::Long}}});
    con.Execute("CREATE VIEW NC_Names AS SELECT NCDataName FROM D_NCData");
    // The counter column numbers these rows 1 and 2, so the next row added gets ID 3.
    con.Execute("INSERT INTO D_NCData (State, NCDataName) VALUES (1, 'N0001'), (2, 'N0002')");
  }
  // Runs after the test body, whose T_DataBaseClass objects have by then closed the sets bound to
  // them.
  void TearDown() override { FreeDataSetPool(); }

  std::filesystem::path folder_;
  std::filesystem::path file_;
};

TEST_F(DatabaseTest, MissingFileSetsTheErrorFlagAndLeavesTheTableListEmpty) {
  T_DataBaseClass base(folder_ / "Nothing.mdb", "");
  EXPECT_TRUE(base.IsError());
  EXPECT_EQ(base.ErrorFlag(), T_DataBaseClass::ConnectFailed);
  EXPECT_TRUE(base.TableNames().empty());
  EXPECT_FALSE(base.TableExists("D_NCData"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Nothing.mdb"));  // opening never creates the file
}

TEST_F(DatabaseTest, FileThatIsNoDatabaseSetsTheErrorFlag) {
  // The file exists and so passes the check for a regular file; the failure has to come from
  // opening the connection.
  std::ofstream(folder_ / "Broken.mdb") << "not a database at all, only text";
  T_DataBaseClass base(folder_ / "Broken.mdb", "secret");
  EXPECT_EQ(base.ErrorFlag(), T_DataBaseClass::ConnectFailed);
  EXPECT_TRUE(base.TableNames().empty());
}

TEST_F(DatabaseTest, TableListHoldsTablesAndViewsFoundWhateverTheLetterCase) {
  T_DataBaseClass base(file_, "");
  ASSERT_FALSE(base.IsError());
  EXPECT_EQ(base.TableNames(), (std::vector<std::string>{"D_NCData", "M_Condition", "NC_Names"}));
  for (const char* name : {"M_Condition", "m_condition", "M_CONDITION", "nc_names"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(base.TableExists(name));
  }
  EXPECT_FALSE(base.TableExists("M_Conditions"));
  // The list is read once: a table made afterwards is not in it.
  base.ExecSQL("CREATE TABLE Later (A INTEGER)");
  EXPECT_FALSE(base.TableExists("Later"));
}

TEST_F(DatabaseTest, TableOpensWritableWithItsFieldsByPosition) {
  T_DataBaseClass base(file_, "");
  // The name is in another letter case than the created table, and SQLite still finds it.
  DataSet* table = base.OpenTable("d_ncdata");
  ASSERT_NE(table, nullptr);
  ASSERT_FALSE(base.IsError());
  ASSERT_TRUE(table->IsOpen());
  EXPECT_EQ(table->RecordCount(), 2);
  EXPECT_EQ(table->Fields(1).AsInt32(), 1);
  EXPECT_EQ(table->Fields(2).AsString(), "N0001");
  table->AddNew();
  table->Fields(1) = 7;
  table->Fields(2) = "N0003";
  table->Update();
  // The ID was not set by the test; it is read back from the record after Update.
  EXPECT_EQ(table->Fields(0).AsInt32(), 3);
  table->Close();
  EXPECT_EQ(base.Connection().Scalar("SELECT NCDataName FROM D_NCData WHERE State = 7").AsString(), "N0003");
}

TEST_F(DatabaseTest, TableThatCannotOpenSetsFlagTwoUntilTheNextTableOpens) {
  T_DataBaseClass base(file_, "");
  // One letter differs from D_NCData, so the open fails and the set comes back bound but closed.
  DataSet* missing = base.OpenTable("D_NCDate");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(base.ErrorFlag(), T_DataBaseClass::TableFailed);
  EXPECT_FALSE(missing->IsOpen());
  DataSet* found = base.OpenTable("M_Condition");
  EXPECT_EQ(base.ErrorFlag(), T_DataBaseClass::NoError);
  EXPECT_EQ(found, missing);  // the closed data set was the first free one
  found->Close();
}

TEST_F(DatabaseTest, PoolRefusesTheSetBeyondItsSizeAndReusesAClosedOne) {
  T_DataBaseClass base(file_, "");
  std::vector<DataSet*> open;
  open.reserve(DataSetPoolSize);
  // None of these is closed, so each call has to make a new slot until all 256 are in use.
  for (int i = 0; i < DataSetPoolSize; ++i) open.push_back(base.OpenTable("D_NCData"));
  EXPECT_EQ(TableSetsCreated(), DataSetPoolSize);
  EXPECT_EQ(base.OpenTable("D_NCData"), nullptr);
  // Slot 100 is now the one free slot, so the next request must pass the open ones before it and
  // land there.
  open[100]->Close();
  EXPECT_EQ(base.OpenTable("M_Condition"), open[100]);
  EXPECT_EQ(TableSetsCreated(), DataSetPoolSize);

  // Queries have their own half: they are handed out unopened, so they stay free until the caller opens them.
  DataSet* query = base.GetQuery("SELECT 1");
  ASSERT_NE(query, nullptr);
  EXPECT_FALSE(query->IsOpen());
  // The first query was never opened, so its slot is still free and now carries this second text.
  EXPECT_EQ(base.GetQuery("SELECT NCDataName FROM D_NCData WHERE State = ?"), query);
  query->Open({2});
  EXPECT_EQ(query->Fields(0).AsString(), "N0002");
  // The query is open by now, so this request makes a second slot, which the count of 2 below
  // confirms.
  EXPECT_NE(base.GetQuery("SELECT 1"), query);
  EXPECT_EQ(QuerySetsCreated(), 2);
}

TEST_F(DatabaseTest, DataSetServesWhicheverDatabaseAsksNext) {
  {
    T_DataBaseClass first(file_, "");
    DataSet* table = first.OpenTable("D_NCData");
    EXPECT_EQ(table->BoundConnection(), &first.Connection());
    // Leaving it open: closing its database closes it, so no data set points at a closed connection.
  }
  db::Connection con;
  con.Open(folder_ / "Data.mdb", db::OpenMode::Create);
  db::CreateTable(con, {"Data_Job", {{"JobID", db::ColumnType::Long}}});
  con.Close();
  T_DataBaseClass second(folder_ / "Data.mdb", "password");
  DataSet* table = second.OpenTable("Data_Job");
  // The first database closed its set when it left its scope, so the second one took over slot 0
  // instead of making another.
  EXPECT_EQ(TableSetsCreated(), 1);
  EXPECT_EQ(table->BoundConnection(), &second.Connection());
  EXPECT_TRUE(table->IsOpen());
}

TEST_F(DatabaseTest, StatementsReportRowsAndRaiseErrors) {
  T_DataBaseClass base(file_, "");
  // The values bind in the order of the question marks: 5 is the new State, 0 the limit. Both
  // rows, with State 1 and 2, are above 0.
  EXPECT_EQ(base.ExecSQL("UPDATE D_NCData SET State = ? WHERE State > ?", {5, 0}), 2);
  EXPECT_EQ(base.DeleteAllRows("M_Condition"), 0);  // an empty table
  EXPECT_EQ(base.DeleteAllRows("D_NCData"), 2);
  EXPECT_THROW(base.ExecSQL("DELETE FROM D_NCDate"), db::Error);
  DataSet* query = base.GetQuery("SELECT Nothing FROM D_NCData");
  // GetQuery only stores the text; the wrong column name is noticed when the statement is opened.
  EXPECT_THROW(query->Open(), db::Error);
  // A statement that failed leaves the flag clear: it reported through the exception.
  EXPECT_FALSE(base.IsError());
}

}  // namespace
}  // namespace nest
