#include "mrx6/reports/report_rows.h"

#include <gtest/gtest.h>

#include "mrx6/common/data_schema.h"
#include "mrx6/reports/reports_fixture.h"

namespace mrx6 {
namespace {

// The row copier and the job header on the template built with the programs, written straight into the
// driver's workbooks as a run leaves them for a sheet procedure.
class ReportRowsTest : public testing::ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    Report_TemplateBook = sheet::Workbook::Open(HELMCAM_BASESHEET);
    Report_Book = sheet::Workbook::Create();
  }

  // The template sheet of that name, with marks of the test's own in its job-number and floor cells and
  // in the first two rows of its body.
  void Use(const char* name) {
    Report_TemplateSheet = &Report_TemplateBook->Sheet(name);
    Report_TemplateSheet->Set("B2", "物件No欄");
    Report_TemplateSheet->Set("D2", "階欄");
    Report_TemplateSheet->Set("A5", "本体");
    Report_TemplateSheet->Set("A6", "No");
  }

  // A job header with every name set; 物件No "-" and 階 "-" are the markers of fields not set.
  void Job_Header(bool h, bool a, bool r, const char* supplier_maru = "丸屋") {
    const std::pair<const char*, const char*> names[] = {
        {"INSERT INTO Spec_現場名 (物件名ID, 現場名) VALUES (100, ?)", "東病院"},
        {"INSERT INTO Spec_制限時間 (制限時間ID, 時間名称) VALUES (100, ?)", "午前"},
        {"INSERT INTO Spec_納品場所 (納品場所ID, 場所名) VALUES (100, ?)", "現場"},
        {"INSERT INTO Spec_系統名 (系統ID, 系統名) VALUES (100, ?)", "SA"},
        {"INSERT INTO Spec_ｱﾝｸﾞﾙ塗装 (ｱﾝｸﾞﾙ塗装ID, 名称) VALUES (100, ?)", "錆止め"},
        {"INSERT INTO Spec_ｼｰﾙ (ｼｰﾙＩＤ, ｼｰﾙ名称) VALUES (100, ?)", "なし"},
        {"INSERT INTO Spec_客先名 (客先名ID, 客先名) VALUES (100, ?)", "客"},
        {"INSERT INTO Spec_発注者名称 (発注者ID, 名称) VALUES (100, ?)", "山田"},
        {"INSERT INTO Spec_自社名 (自社名ID, 会社名) VALUES (100, ?)", "自社"},
        {"INSERT INTO [Spec_発注先（角ﾀﾞｸﾄ）] (角ﾀﾞｸﾄ発注先ID, 角ﾀﾞｸﾄ発注先名) VALUES (100, ?)", "角屋"},
        {"INSERT INTO [Spec_発注先（丸・副資材）] (丸・副資材発注先ID, 丸・副資材発注先名) VALUES (100, ?)", supplier_maru},
        {"INSERT INTO [Spec_発注先（FG）] (FG発注先ID, FG発注先名) VALUES (100, ?)", "FG屋"},
    };
    for (const auto& [sql, name] : names) Data_Con.Execute(sql, {name});
    Data_Con.Execute(
        "UPDATE Data_ﾒｲﾝ_設定 SET 物件No = '-', 階 = '-', 物件名ID = 100, 納期時間ID = 100, 納期場所ID = 100, "
        "系統ID = 100, ｱﾝｸﾞﾙ塗装ID = 100, ｼｰﾙ材質ID = 100, 客先名ID = 100, 発注者ID = 100, 自社名ID = 100, "
        "角ﾀﾞｸﾄ発注先ID = 100, [丸・副資材発注先ID] = 100, FG発注先ID = 100, 日付 = '2024-05-01', 養生ID = ?, "
        "[ｼｰﾙ場所(ﾊｾﾞ)] = ?, [ｼｰﾙ場所(ｱﾝｸﾞﾙ)] = ?, [ｼｰﾙ場所(ﾘﾍﾞｯﾄ)] = ? WHERE ﾃﾞｰﾀＩＤ = ?",
        {true, h, a, r, job});
    Header_Cells = {};
    Header_Cells.Cell_Supplier = "H1";
    Header_Cells.Cell_Site = "C2";
    Header_Cells.Cell_JobNo = "B2";
    Header_Cells.Cell_Floor = "D2";
    Header_Cells.Cell_System = "E2";
    Header_Cells.Cell_Seal = "F2";
    Header_Cells.Cell_SealPlace = "G2";
    Header_Cells.Cell_Curing = "H2";
    Header_Cells.Cell_Orderer = "B3";
    Header_Cells.Cell_Company = "C3";
    Header_Cells.Cell_Date = "D3";
    Header_Cells.Cell_DuePlace = "E3";
    Header_Cells.Cell_DueTime = "F3";
    Header_Cells.Cell_AnglePaint = "G3";
  }
};

TEST_F(ReportRowsTest, AFirstPreparationCopiesTheSheetInFirstWithTheHeaderRowsAlone) {
  Use("ﾌﾗﾝｼﾞﾘｽﾄ");
  Report_CopyRows(0, 0, 1, 4, "ﾌﾗﾝｼﾞﾘｽﾄ");
  ASSERT_NE(Report_Sheet, nullptr);
  EXPECT_EQ(Report_Book->SheetNames(), (std::vector<std::string>{"ﾌﾗﾝｼﾞﾘｽﾄ", "Sheet1"}));
  EXPECT_EQ(Report_Sheet->Text("A1"), "フランジリスト");
  EXPECT_EQ(Report_Sheet->Text("B2"), "物件No欄");
  EXPECT_EQ(Report_Sheet->Text("A5"), "");  // below the header rows nothing was copied
  EXPECT_EQ(Report_Sheet->LastRow(), 4);

  // A block: template rows 5 to 9 onto 20 to 34 are three copies, one under the other.
  Report_CopyRows(5, 9, 20, 34, "");
  for (int r : {20, 25, 30}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Report_Sheet->Text(sheet::Address(r, 1)), "本体");
    EXPECT_EQ(Report_Sheet->Text(sheet::Address(r + 1, 1)), "No");  // row 6 of the template
  }

  // Preparing it again empties it where it stands, with the pictures of the earlier run gone.
  Report_Book->CopySheetFirst(Report_TemplateBook->Sheet("定尺ﾘｽﾄ"));
  const std::filesystem::path png = dir / "figure.png";
  sheet::testing::MakePng(png, 20, 20);
  Report_Sheet->AddPicture(png, "B12");
  Report_CopyRows(0, 0, 1, 2, "ﾌﾗﾝｼﾞﾘｽﾄ");
  EXPECT_EQ(Report_Book->SheetNames(), (std::vector<std::string>{"定尺ﾘｽﾄ", "ﾌﾗﾝｼﾞﾘｽﾄ", "Sheet1"}));
  EXPECT_EQ(Report_Sheet->PictureCount(), 0);
  EXPECT_EQ(Report_Sheet->Text("A20"), "");
  EXPECT_EQ(Report_Sheet->LastRow(), 2);
}

TEST_F(ReportRowsTest, AMissingTemplateSheetReachesTheCaller) {
  Report_TemplateSheet = nullptr;
  EXPECT_THROW(Report_CopyRows(0, 0, 1, 4, "ﾌﾗﾝｼﾞﾘｽﾄ"), helmcam::Error);
}

TEST_F(ReportRowsTest, TheJobHeaderWritesTheSetFieldsAndTheSupplierOfTheKind) {
  Use("ﾌﾗﾝｼﾞﾘｽﾄ");
  Report_CopyRows(0, 0, 1, 4, "ﾌﾗﾝｼﾞﾘｽﾄ");
  Job_Header(true, false, true);
  Report_JobHeader("ﾌﾗﾝｼﾞﾘｽﾄ");
  sheet::Worksheet& s = *Report_Sheet;
  EXPECT_EQ(s.Text("B2"), "物件No欄");  // 物件No "-": the template's cell stays
  EXPECT_EQ(s.Text("D2"), "階欄");      // 階 "-" likewise
  EXPECT_EQ(s.Text("C2"), "東病院");
  EXPECT_EQ(s.Text("E2"), "SA");
  EXPECT_EQ(s.Text("F2"), "");  // the seal "なし" is not written
  EXPECT_EQ(s.Text("G2"), "ﾊｾﾞ・ﾘﾍﾞｯﾄ");
  EXPECT_EQ(s.Text("H2"), "養生あり");
  EXPECT_EQ(s.Text("B3"), "山田");
  EXPECT_EQ(s.Text("C3"), "自社");
  // The date a date cell: 2024-05-01 is day 45413 counted from 30 December 1899 (45292 for 1 January
  // 2024, then 31 + 29 + 31 + 30 days), shown yyyy/mm/dd.
  EXPECT_EQ(s.Number("D3"), 45413);
  EXPECT_EQ(s.Text("E3"), "現場");
  EXPECT_EQ(s.Text("F3"), "午前");
  EXPECT_EQ(s.Text("H1"), "FG屋");
  EXPECT_EQ(s.Text("G3"), "錆止め");  // the angle paint, on the flange list only
  const std::filesystem::path saved = dir / "header.xlsx";
  Report_Book->Save(saved);
  EXPECT_EQ(sheet::testing::ReadBack(saved)["ﾌﾗﾝｼﾞﾘｽﾄ!D3.format"], "yyyy/mm/dd");
}

TEST_F(ReportRowsTest, AStoredDateBecomesADateCellAndOtherTextStaysText) {
  Use("ﾌﾗﾝｼﾞﾘｽﾄ");
  Report_CopyRows(0, 0, 1, 4, "ﾌﾗﾝｼﾞﾘｽﾄ");
  sheet::Worksheet& s = *Report_Sheet;
  const struct {
    const char* stored;
    std::optional<double> day;
  } cases[] = {
      {"2024-05-01", 45413},
      {"2024-05-01 13:45:00", 45413},  // the day alone
      {"1900-03-01", 61},              // past the spreadsheet's 29 February 1900
      {"2024-02-30", std::nullopt},    // no such day
      {"未定", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Report_Put_Date(s, "A1", c.stored);
    EXPECT_EQ(s.Number("A1"), c.day);
    if (!c.day) {
      EXPECT_EQ(s.Text("A1"), c.stored);
    }
  }
}

TEST_F(ReportRowsTest, SealPlacesAndSuppliersByKind) {
  struct Case {
    bool h, a, r;
    const char* places;
  };
  const Case seals[] = {
      {true, true, true, "全周"}, {false, false, false, "四角"}, {true, false, true, "ﾊｾﾞ・ﾘﾍﾞｯﾄ"}, {false, true, false, "ｱﾝｸﾞﾙ"},
      {false, true, true, "ｱﾝｸﾞﾙ・ﾘﾍﾞｯﾄ"},
  };
  Use("単品図_角");
  Report_CopyRows(0, 0, 1, 4, "単品図_角");
  Job_Header(false, false, false);
  for (const Case& c : seals) {
    SCOPED_TRACE(c.places);
    Data_Con.Execute("UPDATE Data_ﾒｲﾝ_設定 SET [ｼｰﾙ場所(ﾊｾﾞ)] = ?, [ｼｰﾙ場所(ｱﾝｸﾞﾙ)] = ?, [ｼｰﾙ場所(ﾘﾍﾞｯﾄ)] = ?",
                     {c.h, c.a, c.r});
    Report_JobHeader("単品図_角");
    EXPECT_EQ(Report_Sheet->Text("G2"), c.places);
  }

  struct Kind {
    const char* kind;
    const char* supplier;
  };
  const Kind kinds[] = {{"単品図_角", "角屋"}, {"単品図_ﾌﾞﾛｯｸ", "角屋"}, {"単品図_丸副", "丸屋"},
                        {"消耗品ﾘｽﾄ", ""},     {"単品図_開口", ""}};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.kind);
    Report_Sheet->Set("H1", "");
    Report_Sheet->Set("G3", "");
    Report_JobHeader(k.kind);
    EXPECT_EQ(Report_Sheet->Text("H1"), k.supplier);
    EXPECT_EQ(Report_Sheet->Text("G3"), "");  // no angle paint but on the flange list
  }
}

// The job form stores 0 for every typed name left blank; a new database, and an older one once opened,
// has the row 0 "なし" in each of those tables, so the header is written with those fields left off.
TEST_F(ReportRowsTest, BlankNamesOfANewDatabaseAreLeftOffTheHeader) {
  // A database from before the row 0: two tables lack it until the opening completes the database.
  Data_Con.Execute("DELETE FROM Spec_客先名");
  Data_Con.Execute("DELETE FROM [Spec_発注先（角ﾀﾞｸﾄ）]");
  DataMdb_Complete(Data_Con);
  // Angle paint 0 is the new database's first paint, 無塗装.
  Data_Con.Execute(
      "UPDATE Data_ﾒｲﾝ_設定 SET 物件No = 'K-7', 階 = '2', 物件名ID = 0, 納期時間ID = 0, 納期場所ID = 0, 系統ID = 2, "
      "ｱﾝｸﾞﾙ塗装ID = 0, ｼｰﾙ材質ID = 0, 客先名ID = 0, 発注者ID = 0, 自社名ID = 0, 角ﾀﾞｸﾄ発注先ID = 0, "
      "[丸・副資材発注先ID] = 0, FG発注先ID = 0, 日付 = '2026-12-18' WHERE ﾃﾞｰﾀＩＤ = ?",
      {job});
  Use("単品図_角");
  Report_CopyRows(0, 0, 1, 4, "単品図_角");
  Header_Cells = {};
  Header_Cells.Cell_Supplier = "H1";
  Header_Cells.Cell_Site = "C2";
  Header_Cells.Cell_JobNo = "B2";
  Header_Cells.Cell_Floor = "D2";
  Header_Cells.Cell_System = "E2";
  Header_Cells.Cell_Orderer = "B3";
  Header_Cells.Cell_Company = "C3";
  Header_Cells.Cell_DueTime = "F3";
  ASSERT_NO_THROW(Report_JobHeader("単品図_角"));
  sheet::Worksheet& s = *Report_Sheet;
  EXPECT_EQ(s.Text("B2"), "K-7");
  EXPECT_EQ(s.Text("D2"), "2");
  EXPECT_EQ(s.Text("E2"), "RA");  // the second system of a new database
  // The blank fields keep the template's cells.
  for (const char* blank : {"C2", "B3", "C3", "F3", "H1"})
    EXPECT_EQ(s.Text(blank), Report_TemplateSheet->Text(blank)) << blank;
}

TEST_F(ReportRowsTest, AJobWhoseHeaderNamesAGoneRowIsAnErrorForTheRun) {
  Use("単品図_角");
  Report_CopyRows(0, 0, 1, 4, "単品図_角");
  Job_Header(true, true, true);
  Data_Con.Execute("DELETE FROM Spec_現場名 WHERE 物件名ID = 100");
  EXPECT_THROW(Report_JobHeader("単品図_角"), helmcam::Error);
}

}  // namespace
}  // namespace mrx6
