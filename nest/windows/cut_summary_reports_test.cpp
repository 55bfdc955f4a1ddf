/*
 * Runs the summary window against a database file seeded with six sheets and checks what comes
 * out: report lines, printed PDFs, dialogs and the rows left behind. The fixture fixes today's
 * date, puts a recorder in place of the preview window and a scripted host in place of the
 * printers, so a test works the form's controls and then looks at the recorded pages or jobs. The
 * window tests' expected figures are summed from the seeded areas, so a change to a seeded row
 * moves them. The last test uses no window and exercises the report writer's page breaks alone.
 */
#include "nest/windows/cut_summary_reports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "nest/shell/main_setting.h"
#include "nest/shell/printer_selection.h"
#include "nest/shell/ruza_database.h"
#include "nest/windows/csv_export_window.h"
#include "nest/windows/windows_test_fixture.h"
#include "platform/db/connection.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"
#include "platform/process/launch.h"
#include "platform/process/printers.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

// Sheets of folder 4 made today (2026/12/18) for 東京ビル, not yet marked cut, one of them made yesterday;
// a sheet of 大阪工場 cut on 12/12 and a deleted one.
class CutSummaryReportsTest : public testing::WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    InitDataSetPool();
    RuzaToday = [] { return std::string("2026/12/18"); };
    ASSERT_EQ(OpenNestDataBase(NestFolder / "Ruza.mdb"), 0);
    AddNCDataColumns();
    // A second connection to the file the window works on; it seeds the rows and later reads back
    // what the window wrote.
    con.Open(NestFolder / "Ruza.mdb");
    // A null cut_end is stored as NULL, a sheet without a cut date. The forced completion and the
    // deletion by date both turn on that.
    struct Sheet {
      const char* created;
      int folder;
      const char* name;
      const char* site;
      int material_index;
      const char* material;
      const char* thickness;
      double work, parts, kukei, length;
      int cut, deleted;
      const char* cut_end;
      int sort_no;
    } sheets[] = {
        {"2026-12-18 09:00:00", 4, "N0001", "東京ビル", 1, "亜鉛", "0.5", 6.588, 4.25, 5.0, 12.5, 0, 0, nullptr, 1},
        {"2026-12-18 10:00:00", 4, "N0002", "東京ビル", 1, "亜鉛", "0.5", 6.588, 3.5, 4.5, 10.25, 0, 0, nullptr, 2},
        {"2026-12-18 11:00:00", 4, "N0003", "東京ビル", 2, "SUS", "1.0", 2.928, 2.0, 2.5, 8.0, 0, 0, nullptr, 1},
        {"2026-12-10 08:00:00", 2, "N0004", "大阪工場", 1, "亜鉛", "0.5", 6.588, 1.0, 1.5, 9.0, -1, 0, "2026-12-12", 1},
        {"2026-12-09 08:00:00", 2, "N0005", "大阪工場", 1, "亜鉛", "0.5", 6.588, 5.0, 5.5, 9.0, -1, -1, "2026-12-11", 2},
        {"2026-12-17 15:00:00", 4, "N0006", "東京ビル", 1, "亜鉛", "0.5", 6.588, 2.0, 2.5, 7.0, 0, 0, nullptr, 3},
    };
    for (const Sheet& s : sheets) {
      con.Execute(
          "INSERT INTO D_NCData (CreateDate, FolderNumber, NCDataName, 現場名, MaterialIndex, MaterialName, ThicknessName, "
          "WarkArea, PartsCutArea, PartsKukeiArea, 切断長, CutFg, DeleteFg, 切断終了時間, NCDataSortNo, CutWorkW, CutWorkH, "
          "CSVEndFG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 3600, 1830, 0)",
          {s.created, s.folder, s.name, s.site, s.material_index, s.material, s.thickness, Single(s.work),
           Single(s.parts), Single(s.kukei), Single(s.length), s.cut, s.deleted,
           s.cut_end ? db::Value(s.cut_end) : db::Value(), s.sort_no});
    }
    // The report arrives by reference, so a copy is kept; the tests read its pages after the call
    // that made it has returned.
    ShowReportPreview = [this](const T_BandedReport& report) { previews.push_back(report); };
    vb::SetPrinterHost(&printers);
    vb::Load(form);
  }
  // Undoes SetUp: the form is unloaded while the database is still open, and the printer host is
  // cleared because it points at a member of this fixture.
  void TearDown() override {
    vb::Unload(form);
    vb::SetPrinterHost(nullptr);
    con.Close();
    NestDataBase.reset();
    FreeDataSetPool();
    WindowsTest::TearDown();
  }
  // Turns on the switch that makes an empty summary show its message box; the tests run with it
  // off unless they call this.
  static void ConfirmEmptyResult() { MainSetting->Record().SetFlag(main_offset::ConfirmTable + 6, true); }
  // Rounds to a 32-bit float and widens again, so the seeded areas carry that type's rounding.
  // 4.25 passes unchanged, while 6.588 moves by far less than the two printed decimals.
  static double Single(double v) { return static_cast<double>(static_cast<float>(v)); }
  // Reads the first column of a query as text, in row order, so a whole table state compares as
  // one vector.
  std::vector<std::string> Column(const std::string& sql) {
    std::vector<std::string> out;
    db::Recordset rs;
    rs.Open(con, sql);
    for (; !rs.Eof(); rs.MoveNext()) out.push_back(rs[0].AsString("-"));
    return out;
  }

  db::Connection con;
  vb::ScriptedPrinterHost printers;
  std::vector<T_BandedReport> previews;
  // Declared last, so it is destroyed before the connection, the printer host and the recorded
  // previews.
  Tfrm集計表 form;
};

// N0005 carries the delete flag and must stay out of the sums: with its 5.0 m² of parts the 大阪工場
// row would read 6.00 instead of 1.00.
TEST_F(CutSummaryReportsTest, PreviewShowsTheSiteReportThenTheMaterialReportAfterForcingCutCompletion) {
  // Both date boxes start switched off, which leaves the range open at both ends and the condition
  // line without dates.
  EXPECT_FALSE(form.DateTimePicker_SDate.Enabled);
  EXPECT_EQ(form.GroupBox_開始日.ToolTipText.get(), "開始日無効状態");
  form.Action_PreView.Run();
  EXPECT_NE(LastLogLine().find("印刷プレビュー"), std::string::npos);  // the action is logged as it runs
  ASSERT_EQ(previews.size(), 2u);
  // 東京ビル 亜鉛 0.5: three sheets of 6.588 m² (19.764) with parts 4.25 + 3.5 + 2.0; the yesterday's
  // sheet counts too, cut on the day it was made. Totals: 4 × 6.588 + 2.928 = 29.28, 12.75.
  EXPECT_EQ(previews[0].Title, "現場別　材料表");
  EXPECT_EQ(previews[0].PageLines(0),
            (std::vector<std::string>{"現場別　材料表", "条件日付 ~ 出力日 2026/12/18", "現場名 大阪工場",
                                      "材質 板厚 シート㎡ 部品㎡", "亜鉛 0.5 6.59 1.00", "小　　計 6.59 1.00",
                                      "現場名 東京ビル", "材質 板厚 シート㎡ 部品㎡", "亜鉛 0.5 19.76 9.75",
                                      "SUS 1.0 2.93 2.00", "小　　計 22.69 11.75", "合　　計 29.28 12.75", "1 / 1"}));
  EXPECT_EQ(previews[1].Title, "材料別　材料表");
  // Here the sites are merged: 亜鉛 0.5 takes the three 東京ビル sheets and the 大阪工場 one, 4 × 6.588 =
  // 26.352, with parts 9.75 + 1.00 = 10.75.
  EXPECT_EQ(previews[1].PageLines(0),
            (std::vector<std::string>{"材料別　材料表", "条件日付 ~ 出力日 2026/12/18", "材質 亜鉛",
                                      "板厚 シート㎡ 部品㎡", "0.5 26.35 10.75", "小　　計 26.35 10.75", "材質 SUS",
                                      "板厚 シート㎡ 部品㎡", "1.0 2.93 2.00", "小　　計 2.93 2.00",
                                      "合　　計 29.28 12.75", "1 / 1"}));
  // The run fills a missing cut date with the day the sheet was made, so N0006 gets 12-17 and not
  // today. Dates that were already there, 12-12 and 12-11, are kept.
  EXPECT_EQ(Column("SELECT IFNULL(切断終了時間, '-') || ' ' || CutFg FROM D_NCData ORDER BY ID"),
            (std::vector<std::string>{"2026-12-18 -1", "2026-12-18 -1", "2026-12-18 -1", "2026-12-12 -1",
                                      "2026-12-11 -1", "2026-12-17 -1"}));
  EXPECT_EQ(Column("SELECT 開始日 || '|' || 終了日 FROM D_Condition"), (std::vector<std::string>{"|"}));
}

// The window may not be made narrower than 720 or lower than 570 pixels by its user; it starts at 720 x 571.
TEST_F(CutSummaryReportsTest, TheWindowRefusesASizeBelow720By570) {
  struct Case {
    double w, h;  // pixels
    bool taken;
  };
  // One case falls short in width alone, one in height alone, one sits exactly on the limit, which
  // is still accepted, and one is well above it.
  const Case cases[] = {{719, 600, false}, {800, 569, false}, {720, 570, true}, {900, 700, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    // Every case starts from 720 x 571, in twips at 15 to the pixel. The odd 571 tells a refusal
    // from a clamp: a refused 800 x 569 leaves 720 x 571, not 800 x 570.
    form.Move(0, 0, 720 * 15, 571 * 15);
    EXPECT_EQ(form.UserResize(c.w * 15, c.h * 15), c.taken);
    EXPECT_DOUBLE_EQ(form.Width, (c.taken ? c.w : 720) * 15);
    EXPECT_DOUBLE_EQ(form.Height, (c.taken ? c.h : 571) * 15);
  }
}

// The preview window of each of the three summaries carries the summary icon.
TEST_F(CutSummaryReportsTest, EveryPreviewWindowCarriesTheSummaryIcon) {
  // Notes the caption and icon of a form shown modally and returns at once, so no window waits for
  // a user.
  struct Host : vb::FormsHost {
    std::vector<std::string> shown;
    void ShowModal(vb::Form& f) override { shown.push_back(f.Caption.get() + " " + f.Icon.get()); }
  } host;
  Reset_Cut_Summary_Reports_State();  // the preview window in place of the fixture's recorder
  vb::SetFormsHost(&host);
  form.Action_PreView.Run();
  form.PrintCutSheet(4, true);
  // The host is a local of this test, so it is taken out before the function ends.
  vb::SetFormsHost(nullptr);
  EXPECT_EQ(host.shown, (std::vector<std::string>{"現場別　材料表 Icon_Sigma", "材料別　材料表 Icon_Sigma",
                                                  "㎡リスト Icon_Sigma"}));
}

TEST_F(CutSummaryReportsTest, DateConditionNarrowsTheReportsAndIsPrintedOnThem) {
  form.CheckBox_現場別.Value = vb::vbUnchecked;
  // A click on the frame switches its date picker on; without it the picked date would not count
  // as a condition.
  form.GroupBox_開始日.Click();
  form.DateTimePicker_SDate.UserPick(2026, 12, 13);
  form.Action_PreView.Run();
  ASSERT_EQ(previews.size(), 1u);
  // The 大阪工場 sheet cut on 12/12 is left out: 亜鉛 3 × 6.588 = 19.764, parts 9.75.
  EXPECT_EQ(previews[0].PageLines(0)[1], "条件日付 2026/12/13 ~ 出力日 2026/12/18");
  EXPECT_EQ(previews[0].PageLines(0)[4], "0.5 19.76 9.75");
  EXPECT_EQ(previews[0].PageLines(0)[10], "合　　計 22.69 11.75");
  // The switched-off end date is stored as an empty text, which reads as an open end.
  EXPECT_EQ(Column("SELECT 開始日 || '|' || 終了日 FROM D_Condition"), (std::vector<std::string>{"2026/12/13|"}));

  // A range with nothing cut in it shows nothing, and says so when the switch asks for it.
  form.DateTimePicker_SDate.UserPick(2027, 1, 1);
  // The switch is still off here, so the empty result adds no preview and no answer is queued for
  // a dialog.
  form.Action_PreView.Run();
  EXPECT_EQ(previews.size(), 1u);
  ConfirmEmptyResult();
  dialogs.Answer(vb::vbOK, "集計結果のデータはありませんでした。");
  form.Action_PreView.Run();
  EXPECT_EQ(previews.size(), 1u);

  // With both report boxes unticked there is nothing to run; printing says so and sends no job.
  form.CheckBox_材料別.Value = vb::vbUnchecked;
  dialogs.Answer(vb::vbOK, "印刷対象がありません。");
  form.Action_Print.Run();
  EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(CutSummaryReportsTest, SquareMetreListPrintsTodaysSheetsOfTheFolderWithThicknessSubtotals) {
  printers.printers = {"Office", "Shop"};
  printers.default_printer = "Office";
  // Selects the second printer, not the default one, so the job's printer name shows which of the
  // two was used.
  CurrentPrinterIndex = 1;
  form.PrintCutSheet(4, false);
  ASSERT_EQ(printers.jobs.size(), 1u);
  EXPECT_EQ(printers.jobs[0].printer, "Shop");

  const fs::path pdf = home / "cut_sheet.pdf";
  vb::WriteFileBytes(pdf, printers.jobs[0].pdf_bytes);
  // The printed PDF is turned back into text with the pdftotext tool, so the check covers the
  // bytes sent to the printer and not just the report's own lines.
  const vb::RunOutput text = vb::RunAndRead("pdftotext", {"-layout", pdf.string(), "-"});
  ASSERT_EQ(text.exit_status, 0);
  // 亜鉛 0.5: 2 × 6.588 = 13.176, rectangles 5 + 4.5, parts 4.25 + 3.5, lengths 12.5 + 10.25; SUS 1.0 alone;
  // totals 16.104, 12.00, 9.75, 30.75. Yesterday's N0006 is not on today's list.
  for (const char* want : {"㎡リスト", "東京ビル", "N0001", "N0002", "N0003", "2026/12/18", "13.18", "9.50", "7.75",
                           "22.75", "16.10", "12.00", "9.75", "30.75", "(最終切除く)", "1 / 1"}) {
    EXPECT_NE(text.output.find(want), std::string::npos) << want << "\n" << text.output;
  }
  EXPECT_EQ(text.output.find("N0006"), std::string::npos);
  // Its pages as pictures for a person to look at.
  vb::RunAndRead("pdftoppm", {"-png", "-r", "60", pdf.string(), (home / "cut_sheet").string()});
  EXPECT_TRUE(fs::exists(home / "cut_sheet-1.png"));

  // The list of a folder with no sheet made today asks when the switch is on, and prints nothing.
  ConfirmEmptyResult();
  dialogs.Answer(vb::vbOK, "集計結果のデータはありませんでした。");
  // Folder 2 does hold sheets, but they were made on 12/09 and 12/10, so today's list for it is
  // empty.
  form.PrintCutSheet(2, false);
  EXPECT_EQ(printers.jobs.size(), 1u);
}

TEST_F(CutSummaryReportsTest, SquareMetreListPreviewMatchesItsPrintAndNoPrinterPrintsNothing) {
  // An index of -1 means no printer is chosen: the print yields no job, while the preview below
  // still works.
  CurrentPrinterIndex = -1;
  form.PrintCutSheet(4, false);
  EXPECT_TRUE(printers.jobs.empty());
  form.PrintCutSheet(4, true);
  ASSERT_EQ(previews.size(), 1u);
  const std::vector<std::string> lines = previews[0].PageLines(0);
  EXPECT_EQ(lines[0], "㎡リスト　 出力日 2026/12/18");
  EXPECT_EQ(lines[1], "現場名 東京ビル");
  // The four figures at the end are sheet area, rectangle area, parts area and cut length; the
  // subtotals and the total keep that order.
  EXPECT_EQ(lines[4], "4 N0001 亜鉛 0.5 3600 1830 6.59 5.00 4.25 12.50");
  EXPECT_EQ(lines[6], "小　　計 13.18 9.50 7.75 22.75");
  EXPECT_EQ(lines[8], "小　　計 2.93 2.50 2.00 8.00");
  EXPECT_EQ(lines[9], "合　　計 16.10 12.00 9.75 30.75");
}

TEST_F(CutSummaryReportsTest, DeletingTheSummarySourceRemovesCutSheetsUpToTheEndDate) {
  // Just the end date is switched on, so the question names an empty start before the ～ and the
  // range reaches back without limit.
  form.GroupBox_終了日.Click();
  form.DateTimePicker_EDate.UserPick(2026, 12, 15);
  dialogs.Answer(vb::vbOK, "　～　2026/12/15　の切断集計元データを削除します。よろしいですか？");
  dialogs.Answer(vb::vbOK, "切断集計元データを削除しました。");
  form.Button_切断集計元データの削除.Click();
  // The two 大阪工場 sheets cut by 12/15 go; sheets not yet cut stay.
  EXPECT_EQ(Column("SELECT NCDataName FROM D_NCData ORDER BY ID"),
            (std::vector<std::string>{"N0001", "N0002", "N0003", "N0006"}));

  // The second click switches the end date off again; with no dates the question speaks of すべて,
  // and answering Cancel must leave the four rows in place.
  form.GroupBox_終了日.Click();
  dialogs.Answer(vb::vbCancel, "すべて　の切断集計元データを削除します。よろしいですか？");
  form.Button_切断集計元データの削除.Click();
  EXPECT_EQ(Column("SELECT COUNT(*) FROM D_NCData"), (std::vector<std::string>{"4"}));
}

TEST(BandedReport, BandsThatDoNotFitStartANewPageWithThePageAndGroupHeaders) {
  T_BandedReport report("test");
  report.PageHeader = [](T_BandedReport& r) { r.Text(10, r.Band(10), 50, "header"); };
  report.GroupHeader = [](T_BandedReport& r) { r.Text(10, r.Band(6), 50, "group"); };
  report.BeginGroup();
  // The page holds 297 - 10 - 10 - 8 = 269 mm: 10 + 6 leaves 253 mm, 42 rows of 6 mm.
  for (int i = 0; i < 43; ++i) report.Text(10, report.Band(6), 50, "row " + std::to_string(i));
  report.Finish();
  ASSERT_EQ(report.Pages.size(), 2u);
  EXPECT_EQ(report.PageLines(0).front(), "header");
  EXPECT_EQ(report.PageLines(0)[1], "group");
  EXPECT_EQ(report.PageLines(0)[43], "row 41");
  EXPECT_EQ(report.PageLines(1), (std::vector<std::string>{"header", "group", "row 42", "2 / 2"}));
}

}  // namespace
}  // namespace nest
