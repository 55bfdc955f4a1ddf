/*
 * Works the report menu through its hooks and simulated clicks, then compares three places: the
 * controls, Print_Defaults in memory and the stored row of 印刷初期値. The tests rely on ReportsTest
 * for the databases, the dialog answers and the installed menu. The last test leaves the menu
 * aside and checks the workbook template against Report_Sheet_Names.
 */
#include "mrx6/reports/print_f_entry.h"

#include <gtest/gtest.h>

#include "mrx6/common/figure_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/reports/report_sheet_names.h"
#include "mrx6/reports/reports_fixture.h"
#include "mrx6/shell/start_f.h"

namespace mrx6 {
namespace {

class PrintFEntryTest : public testing::ReportsTest {
 protected:
  // Reads the table itself and not Print_Defaults, so that a test can tell a stored value from one
  // that only stands in memory. The values come in field order, which makes index 13 the option.
  static std::vector<int16_t> Stored_Defaults() {
    std::vector<int16_t> values;
    db::Recordset rs;
    rs.OpenTable(Tenkai_Con, "印刷初期値");
    values.reserve(static_cast<std::size_t>(rs.FieldCount()));
    for (int i = 0; i < rs.FieldCount(); ++i) values.push_back(rs[i].AsInt16(0));
    return values;
  }
};

// The main menu's report button: the saved defaults on the boxes, the date list filled.
TEST_F(PrintFEntryTest, TheMenuShowsTheSavedDefaults) {
  // Entries 0, 2 and 11 tick their boxes, entry 12 ticks CK_OutTei, and the 2 in entry 13 means
  // the second option button, index 1.
  Print_Defaults = {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2};
  Square("2024-05-01", 1);
  Menu_Hooks.Print_Flag_Init(0);
  Menu_Hooks.Print_Date_Make();
  Print_F_Form& f = *Print_F;
  for (int16_t i = 0; i <= 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.CBox_Print[i].Value, (i == 0 || i == 2 || i == 11) ? vb::vbChecked : vb::vbUnchecked);
  }
  EXPECT_EQ(f.CK_OutTei.Value, vb::vbChecked);
  EXPECT_TRUE(f.OB_M2_Select[1].Value);
  EXPECT_FALSE(f.OB_M2_Select[0].Value);
  EXPECT_EQ(f.PrintList_Data.ListCount(), 1);
  EXPECT_EQ(f.Caption.get(), "印刷用");
}

TEST_F(PrintFEntryTest, SavingTheDefaultsStoresFourteenValuesAndTheOptionAloneStaysInMemory) {
  Print_Defaults = {};
  Print_Defaults[13] = 1;
  Menu_Hooks.Print_Flag_Init(0);
  Print_F_Form& f = *Print_F;
  // Taken before the clicks, since the test compares against whatever the table holds at the
  // start.
  const int16_t stored_mode = Stored_Defaults()[13];
  f.CBox_Print[4].UserClick();
  f.CBox_Print[9].UserClick();
  f.CK_OutTei.UserClick();
  f.OB_M2_Select[1].UserClick();
  EXPECT_EQ(Print_Defaults[13], 2);
  EXPECT_EQ(Stored_Defaults()[13], stored_mode);  // the option alone stores nothing
  f.CB_PrintFlag_Ini.UserClick();
  // All boxes started clear, so the ones at 4, 9 and 12 are the three clicks and the closing 2 is
  // the option.
  EXPECT_EQ(Stored_Defaults(), (std::vector<int16_t>{0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 2}));
  f.OB_M2_Select[0].UserClick();
  EXPECT_EQ(Print_Defaults[13], 1);
  // The later click put 1 in memory, while the table keeps the 2 of the last save.
  EXPECT_EQ(Stored_Defaults()[13], 2);
}

TEST_F(PrintFEntryTest, ReturnLeavesTheEntryFormsBlankAndUnloadsTheMenu) {
  Print_F->Show();
  Print_F->CB_Exit.UserClick();
  EXPECT_EQ(Target_Form, &InputMF_F.Instance());
  EXPECT_FALSE(Print_F.IsLoaded());
}

TEST_F(PrintFEntryTest, ShowingAWorkbookThatIsNotThereGivesMessage15) {
  // Set up before the click, because the message comes up while the click is still running.
  dialogs.Answer(vb::vbOK, "A工事帳票.xlsxがありません。", "印刷エラー");
  Print_F->CB_Excel.UserClick();
}

TEST_F(PrintFEntryTest, TheSummaryButtonSetsThePurposeAndShowsTheJobChoice) {
  int shown = 0;
  // The job choice is the transfers' form, above this library: the button is seen asking for it.
  Select_DataMain_Show = [&shown, real = Select_DataMain_Show] {
    // The capture real took the hook before the assignment replaced it, so the call below reaches
    // the former procedure and not this lambda again.
    ++shown;
    real();
  };
  Print_F->CB_BTotalM2.UserClick();
  EXPECT_EQ(Select_Main_Mode, "集計表");
  EXPECT_EQ(shown, 1);
}

TEST_F(PrintFEntryTest, EnglishCaptionsTheMenu) {
  // The captions are set when the form loads. Unloading first makes the next use of Print_F load
  // it again, this time under the new language.
  vb::Unload(*Print_F);
  UI_Language = "英語";
  Print_F_Form& f = *Print_F;
  EXPECT_EQ(f.Caption.get(), "For print");
  EXPECT_EQ(f.CBox_Print[11].Caption.get(), "Comparsion");
  EXPECT_EQ(f.Label1[1].Caption.get(), "Duct    Block   Sub parts");
  EXPECT_EQ(f.CB_Exit.Caption.get(), "Return");
  EXPECT_EQ(f.CB_BTotalM2.Caption.get(), "Job ㎡ list");  // not in the English list: English of its own
}

// The template opens in LibreOffice with every sheet of the sheet table; its PDF is kept for a person.
TEST_F(PrintFEntryTest, TheTemplateOpensWithEverySheet) {
  auto book = sheet::Workbook::Open(HELMCAM_BASESHEET);
  std::vector<std::string> expected;
  for (const auto& s : Report_Sheet_Names) expected.push_back(s.sheet);
  // Compares whole lists, so a sheet that is extra or out of order fails as well as one that is
  // absent.
  EXPECT_EQ(book->SheetNames(), expected);
  auto csv = sheet::testing::CsvOf(HELMCAM_BASESHEET, dir);
  for (const auto& s : Report_Sheet_Names) {
    SCOPED_TRACE(s.sheet);
    ASSERT_EQ(csv.count(s.sheet), 1u);
    EXPECT_EQ(sheet::testing::CsvCell(csv[s.sheet], 1, 1), s.title);
  }
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  // Without the environment variable the PDF goes to the test's own folder.
  const std::filesystem::path pdf_dir = out ? std::filesystem::path(out) : dir;
  sheet::testing::LibreOffice(dir, {"--convert-to", "pdf", "--outdir", pdf_dir.string(), HELMCAM_BASESHEET});
  EXPECT_TRUE(std::filesystem::exists(pdf_dir / "BaseSheet.pdf"));
}

}  // namespace
}  // namespace mrx6
