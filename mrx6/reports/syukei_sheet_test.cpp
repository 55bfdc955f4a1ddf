#include "mrx6/reports/syukei_sheet.h"

#include <gtest/gtest.h>

#include "mrx6/reports/square_sheets_fixture.h"
#include "mrx6/shell/start_f.h"

namespace mrx6 {
namespace {

class SyukeiTest : public testing::SquareSheetsTest {
 protected:
  // A job with its header; its number is "J-<n>".
  double New_Job(int n) {
    const double id = Job();
    Job_Header(id, ("J-" + std::to_string(n)).c_str(), "1F");
    return id;
  }
  double Item(double of_job, int thickness, double quantity, double area, double plasma = 0) {
    testing::Square_Item it;
    it.thickness_id_for_summary = thickness;
    it.quantity = quantity;
    it.area = area;
    it.plasma = plasma;
    return Store(it, of_job);
  }
  void Choose(const std::vector<double>& ids) {
    Select_BukkenIDs = ids;
  }
  void Run(int16_t mode) {
    for (int16_t i = 0; i <= 11; ++i) Print_F->CBox_Print[i].Value = vb::vbUnchecked;
    Select_Main_Mode = "集計表";
    dialogs.Answer(vb::vbOK);
    Print_Make(mode);
  }
  std::unique_ptr<sheet::Workbook> Open_Book() { return sheet::Workbook::Open(Book()); }
};

// One job with thicknesses 1, 3 and 7: 7 goes to the sixth column; the total row two rows below.
TEST_F(SyukeiTest, GoldenSheetOfOneJob) {
  Item(job, 1, 2, 1.5, 9);   // 3
  Item(job, 3, 1, 2.25, 9);  // 2.25
  Item(job, 7, 3, 0.5, 9);   // 1.5
  Item(job, 1, 1, 1, 9);     // + 1 into the same cell
  Choose({job});
  Run(0);
  EXPECT_EQ(Last_Message(), "印刷完了");
  auto v = sheet::testing::ReadBack(Book());
  const std::string S = "総合集計㎡ﾘｽﾄ!";
  EXPECT_EQ(v[S + "L1.value"], "周長㎡");
  EXPECT_EQ(v[S + "A4.value"], " J-100");
  EXPECT_EQ(v[S + "B4.value"], " 東病院");
  EXPECT_EQ(v[S + "C4.value"], " 3F");
  EXPECT_EQ(v[S + "D4.value"], "SA-1");
  EXPECT_EQ(v[S + "E4.value"], "2024-05-01 00:00:00");  // a date cell
  EXPECT_EQ(v[S + "E4.format"], "yyyy/mm/dd");
  const char* buckets[] = {"4", "0", "2.25", "0", "0", "1.5"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(v[S + std::string(1, static_cast<char>('F' + c)) + "4.value"], buckets[c]);
  EXPECT_EQ(v[S + "L4.value"], "=SUM(F4:K4)");
  EXPECT_EQ(v[S + "A5.value"], "");
  EXPECT_EQ(v[S + "A6.value"], "合           計");
  EXPECT_EQ(v[S + "A6.halign"], "center");
  EXPECT_EQ(v[S + "F6.value"], "=SUM(F3:F5)");
  EXPECT_EQ(v[S + "L6.value"], "=SUM(L3:L5)");
  EXPECT_NE(v["総合集計㎡ﾘｽﾄ.merges"].find("A6:E6"), std::string::npos);
  EXPECT_EQ(v["総合集計㎡ﾘｽﾄ.activecell"], "A1");
  auto csv = sheet::testing::CsvOf(Book(), dir);
  const auto& rows = csv["総合集計㎡ﾘｽﾄ"];
  EXPECT_EQ(sheet::testing::CsvCell(rows, 4, 12), "7.75");  // 4 + 2.25 + 1.5
  EXPECT_EQ(sheet::testing::CsvCell(rows, 6, 6), "4");
  EXPECT_EQ(sheet::testing::CsvCell(rows, 4, 5), "2024/05/01");
  EXPECT_EQ(sheet::testing::CsvCell(rows, 6, 12), "7.75");
  Sheet_Pictures("syukei");
}

TEST_F(SyukeiTest, PlasmaModeSumsThePlasmaArea) {
  Item(job, 2, 2, 9, 0.75);
  Data_Con.Execute("UPDATE Data_角_㎡数 SET ﾌﾟﾗｽﾞﾏ㎡数 = NULL WHERE 入力ＩＤ = ?", {Item(job, 2, 5, 9, 1)});
  Choose({job});
  Run(1);
  auto v = sheet::testing::ReadBack(Book());
  EXPECT_EQ(v["総合集計㎡ﾘｽﾄ!L1.value"], "プラズマ㎡");
  EXPECT_EQ(v["総合集計㎡ﾘｽﾄ!G4.value"], "1.5");  // 2 × 0.75; the empty area counts 0
  EXPECT_EQ(v["総合集計㎡ﾘｽﾄ!A6.value"], "合           計");
}

// The total row after the last job row: one blank row between, none two rows above the page end, on
// the row after the page end one row above it, and on the second row of a new page after the page end.
TEST_F(SyukeiTest, TotalRowPlacementAndPageCopies) {
  struct Case {
    int jobs;
    int last_row, total_row, last_sheet_row;
  };
  constexpr Case cases[] = {{1, 4, 6, 31}, {26, 29, 30, 31}, {27, 30, 32, 32}, {28, 31, 33, 60}, {29, 32, 34, 60}};
  std::vector<double> ids{job};
  Item(job, 1, 1, 1);
  for (int n = 2; n <= 29; ++n) {
    ids.push_back(New_Job(n));
    Item(ids.back(), 1, 1, n);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jobs);
    Choose(std::vector<double>(ids.begin(), ids.begin() + c.jobs));
    Run(0);
    auto book = Open_Book();
    const sheet::Worksheet& s = book->Sheet("総合集計㎡ﾘｽﾄ");
    EXPECT_EQ(s.Text("A" + std::to_string(c.last_row)), c.jobs == 1 ? " J-100" : " J-" + std::to_string(c.jobs));
    EXPECT_EQ(s.Text("A" + std::to_string(c.total_row)), "合           計");
    EXPECT_EQ(s.Formula("F" + std::to_string(c.total_row)), "=SUM(F3:F" + std::to_string(c.total_row - 1) + ")");
    EXPECT_EQ(s.LastRow(), c.last_sheet_row);
    if (c.jobs >= 28) { EXPECT_EQ(s.Text("B60"), ""); }  // a copied, empty page
  }
}

TEST_F(SyukeiTest, EveryChosenJobIsSummedAndNoItemGivesTheEmptyList) {
  // 3,001 chosen ids that hold no job, then one that does: it is summed.
  const double other = New_Job(2);
  Item(other, 1, 2, 2.5);
  Select_BukkenIDs.clear();
  for (int i = 0; i <= 3000; ++i) Select_BukkenIDs.push_back(900000 + i);
  Select_BukkenIDs.push_back(other);
  Run(0);
  auto book = Open_Book();
  const sheet::Worksheet& s = book->Sheet("総合集計㎡ﾘｽﾄ");
  EXPECT_EQ(s.Text("A4"), " J-2");
  EXPECT_EQ(s.Number("F4").value_or(-1), 5);

  // No square item in the chosen jobs: the list is empty and its total row stands on row 5.
  Choose({job});
  Run(0);
  EXPECT_EQ(Last_Message(), "印刷完了");
  book = Open_Book();
  const sheet::Worksheet& empty = book->Sheet("総合集計㎡ﾘｽﾄ");
  EXPECT_EQ(empty.Text("A4"), "");
  EXPECT_EQ(empty.Text("A5"), "合           計");
  EXPECT_EQ(empty.Formula("L5"), "=SUM(L3:L4)");
}

}  // namespace
}  // namespace mrx6
