#include "mrx6/reports/print_dates.h"

#include <gtest/gtest.h>

#include "mrx6/reports/reports_fixture.h"

namespace mrx6 {
namespace {

class PrintDatesTest : public testing::ReportsTest {
 protected:
  // Two square items on 05-01 (quantities 5 and 1), a block of quantity 3 that day, and a secondary
  // item of quantity 2 on 05-02; an item of another job on 05-03 stays out.
  void SetUp() override {
    ReportsTest::SetUp();
    Square("2024-05-01", 5);
    Square("2024-05-01", 1);
    BlockItem("2024-05-01", 3);
    Secondary("2024-05-02", 2);
    Square("2024-05-03", 1, Job());
  }

  struct Flag_Row {
    std::string date;
    double duct, block, parts;
    bool chosen;
  };
  static std::vector<Flag_Row> Flag_Rows() {
    std::vector<Flag_Row> rows;
    db::Recordset rs;
    rs.OpenTable(Data_Con, "印刷_フラグ");
    for (; !rs.Eof(); rs.MoveNext())
      rows.push_back({rs["日付"].AsString(""), rs["ダクト数量"].AsDouble(), rs["ブロック数量"].AsDouble(),
                      rs["副資材数量"].AsDouble(), rs["日付フラグ"].AsBool()});
    return rows;
  }
};

TEST_F(PrintDatesTest, TheRebuildListsTheDatesNewestFirstWithOnlyTheNewestChosen) {
  Print_Date_Make();
  // A square item counts once whatever its quantity; a block and a secondary item count their quantity.
  const std::vector<Flag_Row> rows = Flag_Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].date, "2024-05-02");
  EXPECT_EQ(rows[0].duct, 0);
  EXPECT_EQ(rows[0].block, 0);
  EXPECT_EQ(rows[0].parts, 2);
  EXPECT_TRUE(rows[0].chosen);
  EXPECT_EQ(rows[1].date, "2024-05-01");
  EXPECT_EQ(rows[1].duct, 2);
  EXPECT_EQ(rows[1].block, 3);
  EXPECT_EQ(rows[1].parts, 0);
  EXPECT_FALSE(rows[1].chosen);

  vb::ListBox& list = Print_F->PrintList_Data;
  ASSERT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.List(0), "  2024/05/02     \t        0   \t        0   \t        2   \t");
  EXPECT_EQ(list.List(1), "  2024/05/01     \t        2   \t        3   \t        0   \t");
  EXPECT_TRUE(list.Selected(0));
  EXPECT_FALSE(list.Selected(1));
  // Counts in the order duct, secondary, block.
  EXPECT_EQ(Print_DateCounts[0], (std::array<double, 3>{0, 2, 0}));
  EXPECT_EQ(Print_DateCounts[1], (std::array<double, 3>{2, 0, 3}));

  int16_t flag = 5;
  Print_DateFlag_Get("2024-05-02", flag);
  EXPECT_EQ(flag, -1);
  Print_DateFlag_Get("2024-05-01", flag);
  EXPECT_EQ(flag, 0);
  flag = 5;
  Print_DateFlag_Get("2024-05-03", flag);
  EXPECT_EQ(flag, 0);
}

TEST_F(PrintDatesTest, OnAndOffChooseEveryDateAndTheSaveWritesTheChoice) {
  Print_Date_Make();
  Print_F->CB_CKOnOFF[0].UserClick();
  int16_t flag = 0;
  Print_DateFlag_Get("2024-05-01", flag);
  EXPECT_EQ(flag, -1);
  // Both dates: 2 square items, 3 blocks, 2 secondary items due.
  Print_DateTotals();
  EXPECT_EQ(Print_Total_Duct, 2);
  EXPECT_EQ(Print_Total_Block, 3);
  EXPECT_EQ(Print_Total_Parts, 2);

  Print_F->CB_CKOnOFF[1].UserClick();
  Print_DateFlag_Get("2024-05-02", flag);
  EXPECT_EQ(flag, 0);
  Print_DateFlags_Save();
  for (const Flag_Row& r : Flag_Rows()) {
    SCOPED_TRACE(r.date);
    EXPECT_FALSE(r.chosen);
  }
  // A click on one row chooses it alone, in the flags and, at the next save, in the table.
  Print_F->PrintList_Data.SetSelected(1, true);
  Print_DateFlag_Get("2024-05-01", flag);
  EXPECT_EQ(flag, -1);
  Print_DateFlags_Save();
  EXPECT_FALSE(Flag_Rows()[0].chosen);
  EXPECT_TRUE(Flag_Rows()[1].chosen);
}

TEST_F(PrintDatesTest, RowTextsAreCutToTheirColumnsByShiftJisBytes) {
  struct Case {
    const char* date;
    double duct, block, parts;
    const char* text;
  };
  const Case cases[] = {
      {"2024-05-01", 12345, 0, 1.5, "  2024/05/01     \t        1234\t        0   \t        1.5 \t"},
      // A date text that is no stored date is shown as it stands, cut at 15 bytes: the full-width
      // characters take two bytes each, so seven of them fit.
      {"２０２４年五月一日", 1, 2, 3, "  ２０２４年五月\t        1   \t        2   \t        3   \t"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(Print_DateRow_Text(c.date, c.duct, c.block, c.parts), c.text);
  }
}

TEST_F(PrintDatesTest, AJobWithoutItemsListsNothing) {
  Bukken_ID = Job();
  Print_Date_Make();
  EXPECT_TRUE(Flag_Rows().empty());
  EXPECT_EQ(Print_F->PrintList_Data.ListCount(), 0);
  Print_DateTotals();
  EXPECT_EQ(Print_Total_Duct + Print_Total_Block + Print_Total_Parts, 0);
}

TEST_F(PrintDatesTest, AnOlderJobDatabaseGetsTheDateTablesWhenItIsOpened) {
  Data_Con.Execute("DROP TABLE 印刷_日付");
  Data_Con.Execute("DROP TABLE 印刷_フラグ");
  DataMdb_Complete(Data_Con);
  // A count that no item of the date supplies reads 0.
  Data_Con.Execute("INSERT INTO 印刷_フラグ (日付) VALUES (?)", {"2024-05-01"});
  EXPECT_EQ(Data_Con.Scalar("SELECT ダクト数量 + ブロック数量 + 副資材数量 FROM 印刷_フラグ").AsDouble(), 0);
  EXPECT_FALSE(Data_Con.Scalar("SELECT 日付フラグ FROM 印刷_フラグ").AsBool());
}

}  // namespace
}  // namespace mrx6
