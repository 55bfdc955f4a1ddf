#include "mrx6/transfers/job_select.h"

#include <gtest/gtest.h>

#include "mrx6/common/msg_catalogue.h"
#include "mrx6/forms/tovan_f.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/transfers/takeoff_fixture.h"
#include "platform/db/schema.h"

namespace mrx6 {
namespace {

class JobSelectTest : public testing::TakeoffTest {
 protected:
  void SetUp() override {
    TakeoffTest::SetUp();
    if (!db::ColumnExists(Data_Con, "Data_角_単体設定", "数量")) Exec("ALTER TABLE Data_角_単体設定 ADD COLUMN 数量 DOUBLE");
  }
  // A square item of the job with its number of pieces.
  void Pieces(double job, double quantity) {
    const double id = Kaku(job);
    Exec("UPDATE Data_角_単体設定 SET 数量 = ? WHERE 入力ＩＤ = ?", {quantity, id});
  }
  // The form opened in the mode, as its two callers open it.
  Select_DataMain_Entry& Open(const char* mode) {
    Select_Main_Mode = mode;
    Select_DataMain->Show();
    return static_cast<Select_DataMain_Entry&>(*Select_DataMain);
  }
  static std::string Count_Of(const std::string& line) { return line.substr(line.rfind(' ') + 1); }
  // Start and end of the range typed into the boxes.
  static void Range(Select_DataMain_Entry& f, const char* y0, const char* m0, const char* d0, const char* y1,
                    const char* m1, const char* d1) {
    f.CBox_Year[0].Text = y0, f.CBox_Month[0].Text = m0, f.CBox_Day[0].Text = d0;
    f.CBox_Year[1].Text = y1, f.CBox_Month[1].Text = m1, f.CBox_Day[1].Text = d1;
  }
};

// Jobs 10, 9 and 8, only 10 and 9 with square items: the take-off lists all three newest first with their
// piece counts; the summary leaves 8 out, also after リスト更新, and lays itself out for its area basis.
TEST_F(JobSelectTest, CountsByJobAndTheSummaryListsOnlyJobsWithSquareDucts) {
  for (double id : {8.0, 9.0, 10.0}) New_Job(id, "現場" + vb::CStr(id));
  Pieces(10, 2);
  Pieces(10, 3);
  Pieces(9, 1);

  Select_DataMain_Entry& t = Open("トヴァン");
  ASSERT_EQ(t.List_Data.ListCount(), 3);
  EXPECT_EQ(t.Job_IDs, (std::vector<double>{10, 9, 8}));
  EXPECT_EQ(Count_Of(t.List_Data.List(0)), "5");
  EXPECT_EQ(Count_Of(t.List_Data.List(1)), "1");
  EXPECT_EQ(Count_Of(t.List_Data.List(2)), "0");
  EXPECT_FALSE(t.F_Print_Total.Visible);
  EXPECT_EQ(t.CB_Select.Caption.get(), "選　択");
  t.CB_Exit.UserClick();

  Select_DataMain_Entry& m = Open("集計表");
  EXPECT_EQ(m.Job_IDs, (std::vector<double>{10, 9}));
  EXPECT_TRUE(m.F_Print_Total.Visible);
  EXPECT_TRUE(m.OB_M2[1].Value);
  EXPECT_EQ(m.Area_Basis, 1);
  EXPECT_EQ(m.CB_Select.Caption.get(), "出　力");
  m.CB_ReList.UserClick();
  EXPECT_EQ(m.Job_IDs, (std::vector<double>{10, 9}));
}

// A counted job that the job list leaves out (its site row is gone) does not hold back the counts of
// the older jobs.
TEST_F(JobSelectTest, AJobWithoutItsNamesDoesNotTakeTheCountsOfTheOthers) {
  New_Job(9, "現場9");
  New_Job(10, "現場10");
  Pieces(10, 4);
  Pieces(9, 2);
  Exec("DELETE FROM Spec_現場名 WHERE 現場名 = '現場10'");
  Select_DataMain_Entry& m = Open("集計表");
  EXPECT_EQ(m.Job_IDs, (std::vector<double>{9}));
  EXPECT_EQ(Count_Of(m.List_Data.List(0)), "2");
}

// The range with the filter on: both ends included, the start after the end refused whether the filter is
// on or off, the list then unchanged.
TEST_F(JobSelectTest, TheDateRangeIncludesBothEndsAndRefusesAStartAfterTheEnd) {
  New_Job(1, "年末", "J-1", "1F", "2023-12-31");
  New_Job(2, "年始", "J-2", "1F", "2024-01-01");
  New_Job(3, "閏日", "J-3", "1F", "2024-02-29");
  Select_DataMain_Entry& f = Open("トヴァン");
  ASSERT_EQ(f.Job_IDs.size(), 3u);

  struct Case {
    const char* what;
    std::array<const char*, 6> range;
    bool filter;
    bool refused;
    std::vector<double> listed;
  };
  const Case cases[] = {
      {"31 December to 1 January", {"2023", "12", "31", "2024", "1", "1"}, true, false, {2, 1}},
      {"equal ends", {"2024", "1", "1", "2024", "1", "1"}, true, false, {2}},
      {"February 29 alone", {"2024", "2", "29", "2024", "2", "29"}, true, false, {3}},
      {"a day after the end", {"2024", "1", "2", "2024", "1", "1"}, true, true, {3}},
      {"a day after the end, filter off", {"2024", "1", "2", "2024", "1", "1"}, false, true, {3}},
      {"filter off lists every job", {"2020", "1", "1", "2020", "1", "1"}, false, false, {3, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.OB_Date[c.filter ? 1 : 0].UserClick();
    EXPECT_EQ(f.F_Date.Visible, c.filter);
    Range(f, c.range[0], c.range[1], c.range[2], c.range[3], c.range[4], c.range[5]);
    if (c.refused) dialogs.Answer(vb::vbOK, "開始日と終了日の期間が間違ってます", "日付エラー");
    f.CB_ReList.UserClick();
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(f.Job_IDs, c.listed);
  }
}

// The day box holds the days of the month of its year and month boxes, and shows today's day or the
// month's last; leaving a year or month box builds it again.
TEST_F(JobSelectTest, TheDayBoxFollowsTheMonthAndTheLeapYear) {
  Date_Today = [] { return std::string("2024-08-31"); };
  New_Job(1, "現場");
  Select_DataMain_Entry& f = Open("トヴァン");
  EXPECT_EQ(f.CBox_Year[0].ListCount(), 19);
  EXPECT_EQ(f.CBox_Year[0].List(0), "2012");
  EXPECT_EQ(f.CBox_Year[0].List(18), "2030");
  EXPECT_EQ(f.CBox_Year[1].Text.get(), "2024");
  EXPECT_EQ(f.CBox_Month[1].Text.get(), "8");
  EXPECT_EQ(f.CBox_Day[1].ListCount(), 31);
  EXPECT_EQ(f.CBox_Day[1].Text.get(), "31");

  f.OB_Date[1].UserClick();
  struct Case {
    const char* year;
    const char* month;
    int16_t days;
    const char* shown;
  };
  for (const Case& c : {Case{"2024", "2", 29, "29"}, Case{"2023", "2", 28, "28"}, Case{"2024", "9", 30, "30"},
                        Case{"2024", "10", 31, "31"}, Case{"x", "2", 0, ""}}) {
    SCOPED_TRACE(std::string(c.year) + "/" + c.month);
    f.CBox_Year[0].Text = c.year;
    f.CBox_Month[0].SetFocus();
    f.CBox_Month[0].Text = c.month;
    f.CBox_Day[0].Text = "";
    f.CBox_Day[0].SetFocus();  // the month box loses the focus
    EXPECT_EQ(f.CBox_Day[0].ListCount(), c.days);
    if (c.days > 0) {
      EXPECT_EQ(f.CBox_Day[0].List(c.days - 1), std::to_string(c.days));
    }
    EXPECT_EQ(f.CBox_Day[0].Text.get(), c.shown);
  }
}

// One list line: each column fitted to its CP932 width with its tab and blanks; a site of 20 double-byte
// characters shows its first 12 (24 bytes) and 6 blanks to 30 bytes.
TEST_F(JobSelectTest, AListLineFitsEachColumnToItsWidth) {
  const std::string site = "東京都千代田区丸の内一丁目再開発計画建物";  // 20 characters
  New_Job(7, site, "A-001", "3F", "2024-09-30");
  Pieces(7, 2);
  Select_DataMain_Entry& f = Open("トヴァン");
  ASSERT_EQ(f.List_Data.ListCount(), 1);
  const std::string sp5(5, ' ');
  const std::string expected = "A-001" + std::string(10, ' ') + "\t" + std::string(12, ' ') + "東京都千代田区丸の内一丁" +
                               std::string(6, ' ') + "\t" + sp5 + "3F    " + "\t" + "SA      " + "\t" + sp5 + "2024/09/30" +
                               "\t" + sp5 + "標準仕様" + "\t" + sp5 + "2";
  EXPECT_EQ(f.List_Data.List(0), expected);
  EXPECT_EQ(f.Job_Table[0][1], site);
}

// Rows 3 and 1 chosen: the ids of row 1 then row 3; the site name of the first chosen job that has one;
// the take-off form follows.
TEST_F(JobSelectTest, TheChoiceKeepsListOrderAndTheFirstSiteName) {
  for (double id = 1; id <= 4; ++id) New_Job(id, id == 3 ? std::string() : "現場" + vb::CStr(id));
  Select_DataMain_Entry& f = Open("トヴァン");
  ASSERT_EQ(f.Job_IDs, (std::vector<double>{4, 3, 2, 1}));
  f.List_Data.SetSelected(3, true);
  f.List_Data.SetSelected(1, true);
  // The take-off form opens for the jobs, which have no items: its list is empty.
  dialogs.Answer(vb::vbOK, std::nullopt, "物件選択エラー");
  f.CB_Select.UserClick();
  EXPECT_EQ(Select_BukkenIDs, (std::vector<double>{3, 1}));
  // Row 1 is job 3, whose site name is empty: the name of row 3's job 1.
  EXPECT_EQ(Select_GenbaName, "現場1");
  EXPECT_FALSE(Select_DataMain.IsLoaded());
  EXPECT_TRUE(Tovan_F.IsLoaded() && Tovan_F->Visible);
}

// ON and OFF mark every row; 選択 with nothing chosen keeps the form and stores nothing.
TEST_F(JobSelectTest, NothingChosenIsRefusedAndTheFormStays) {
  New_Job(1, "現場1");
  New_Job(2, "現場2");
  Select_DataMain_Entry& f = Open("トヴァン");
  f.CB_CKOnOFF[0].UserClick();
  EXPECT_EQ(f.List_Data.SelCount(), 2);
  f.CB_CKOnOFF[1].UserClick();
  EXPECT_EQ(f.List_Data.SelCount(), 0);
  dialogs.Answer(vb::vbOK, "物件選択を一つ以上して下さい。", "選択エラー");
  f.CB_Select.UserClick();
  EXPECT_TRUE(Select_DataMain.IsLoaded());
  EXPECT_TRUE(Select_BukkenIDs.empty());
  EXPECT_FALSE(Tovan_F.IsLoaded());
}

// No job: message 1. More jobs than the warning count: every one is listed, then message 3.
TEST_F(JobSelectTest, AnEmptyListAndALargeFileAreToldByTheCatalogue) {
  dialogs.Answer(vb::vbOK, std::nullopt, "物件選択エラー");
  Select_DataMain_Entry& empty = Open("トヴァン");
  EXPECT_EQ(empty.List_Data.ListCount(), 0);
  empty.CB_Exit.UserClick();

  {
    db::Transaction tr(Data_Con);
    for (int i = 0; i < 3002; ++i) New_Job(0, "現場");
    tr.Commit();
  }
  dialogs.Answer(vb::vbOK, std::nullopt, "物件件数注意");
  Select_DataMain_Entry& f = Open("トヴァン");
  EXPECT_EQ(f.List_Data.ListCount(), 3002);
  EXPECT_EQ(f.Listed_Count, 3002);
  EXPECT_EQ(dialogs.Pending(), 0u);
}

}  // namespace
}  // namespace mrx6
