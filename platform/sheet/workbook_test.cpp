/*
 * Checks the sheet library from outside: a test builds a workbook, saves it and then examines the
 * saved file, so a value that is right in memory but lost on saving still fails. The fixture
 * supplies an emptied directory and a freshly made template workbook, from which rows and sheets
 * are copied. ReadBack gives stored values, formulas and formats under string keys, CsvOf gives
 * the texts as displayed, PdfPages the printed page count, and PartOf the raw bytes of one part
 * inside the zip. Expected contents such as 行5 in A5 come from MakeTemplate, so a change to that
 * template changes what these tests must expect.
 */
#include "platform/sheet/workbook.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/sheet/testing/sheet_readback.h"

namespace {

namespace fs = std::filesystem;
using sheet::Workbook;
using ::testing::HasSubstr;

class WorkbookTest : public ::testing::Test {
 protected:
  // The directory carries the running test's name, so fixture tests do not overwrite one another's
  // files. It is emptied first because a leftover, such as the lock file one test writes, would
  // change the outcome of the next run.
  void SetUp() override {
    const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Without the environment variable the files go under the system's temporary directory.
    dir_ = fs::path(out ? out : fs::temp_directory_path().string()) / "workbook" / info->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    tmpl_path_ = dir_ / "template.xlsx";
    // The template has to be on disk before Open can read it.
    sheet::testing::MakeTemplate(tmpl_path_);
    tmpl_ = Workbook::Open(tmpl_path_);
  }
  // Reads in binary mode so that the bytes compare exactly. A file that cannot be opened gives "",
  // the same as an empty one.
  static std::string Bytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_, tmpl_path_;
  // Stays open for the whole test as the source that CopyRows and CopySheetFirst read from.
  std::unique_ptr<Workbook> tmpl_;
};

TEST(SheetAddressTest, ColumnsAndAddressesReadAsTheSpreadsheetWritesThem) {
  struct Case {
    int col;
    const char* letters;
  };
  // The columns sit where the letters gain a place or carry. There is no zero letter, so 26 is Z
  // and 27 is 1 x 26 + 1, AA; 702 is 26 x 26 + 26, ZZ, and 703 starts the three-letter names.
  for (const Case c : {Case{1, "A"}, Case{26, "Z"}, Case{27, "AA"}, Case{52, "AZ"}, Case{53, "BA"}, Case{702, "ZZ"},
                       Case{703, "AAA"}}) {
    SCOPED_TRACE(c.letters);
    EXPECT_EQ(sheet::ColumnLetters(c.col), c.letters);
    // The way back needs a whole address, so a row is added: "AA7" must give column 27.
    EXPECT_EQ(sheet::ParseAddress(std::string(c.letters) + "7").col, c.col);
  }
  // The dollar signs of an absolute address are accepted and do not change the row or column.
  const sheet::CellRef fixed = sheet::ParseAddress("$B$3");
  EXPECT_EQ(fixed.row, 3);
  EXPECT_EQ(fixed.col, 2);
  // The corners are given in reverse; first must still be the upper left one and last the lower
  // right one.
  const sheet::RangeRef r = sheet::ParseRange("D5:B2");
  EXPECT_EQ(sheet::Address(r.first.row, r.first.col), "B2");
  EXPECT_EQ(sheet::Address(r.last.row, r.last.col), "D5");
  // In order: nothing at all, digits before letters, row 0, no row, a letter after the row, and a
  // column of four letters.
  for (const char* bad : {"", "3B", "A0", "B", "A1B", "ABCD1"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(sheet::ParseAddress(bad), sheet::Error);
  }
}

// Template rows 5-9 onto 20-34: fifteen rows are three whole copies of five, one under the other, with
// their values, number formats, the height of row 7 and the merge of C6:D6.
TEST_F(WorkbookTest, RowsFiveToNineFillTwentyToThirtyFourThreeTimes) {
  auto book = Workbook::Create();
  sheet::Worksheet& s = book->Sheet("Sheet1");
  s.CopyRows(tmpl_->Sheet("雛形"), 5, 9, 20, 34);
  // Five rows onto seven are no whole multiple: one copy from row 40.
  s.CopyRows(tmpl_->Sheet("雛形"), 5, 9, 40, 46);
  const fs::path file = dir_ / "rows.xlsx";
  book->Save(file);

  auto v = sheet::testing::ReadBack(file);
  for (int block = 0; block < 3; ++block) {
    for (int k = 0; k < 5; ++k) {
      // With block 1 and k 2 this is row 20 + 5 + 2 = 27, which must hold template row 7: 行7 and
      // 7.
      const std::string row = std::to_string(20 + 5 * block + k);
      SCOPED_TRACE("row " + row);
      EXPECT_EQ(v["Sheet1!A" + row + ".value"], "行" + std::to_string(5 + k));
      EXPECT_EQ(v["Sheet1!B" + row + ".value"], std::to_string(5 + k));
      EXPECT_EQ(v["Sheet1!B" + row + ".format"], "0 \"個\"");
    }
    // Template row 7 is the third of its block.
    EXPECT_EQ(v["Sheet1.height." + std::to_string(22 + 5 * block)], "20");
  }
  // Row 35 is the first below the three copies. The single copy fills 40 to 44, so 44 holds the
  // last template row and 45, though inside the requested target, stays blank.
  EXPECT_EQ(v["Sheet1!A35.value"], "");
  EXPECT_EQ(v["Sheet1!A44.value"], "行9");
  EXPECT_EQ(v["Sheet1!A45.value"], "");
  // The merge is in the second row of the block, so it lands one row below each start: 20, 25, 30
  // and 40 give 21, 26, 31 and 41.
  EXPECT_EQ(v["Sheet1.merges"], "C21:D21,C26:D26,C31:D31,C41:D41");

  auto csv = sheet::testing::CsvOf(file, dir_);
  // An assertion, because the lines below index this sheet's rows.
  ASSERT_EQ(csv.count("Sheet1"), 1u);
  // The CSV carries the displayed text: the stored 5 under its number format reads "5 個".
  EXPECT_EQ(sheet::testing::CsvCell(csv["Sheet1"], 20, 2), "5 個");
  EXPECT_EQ(sheet::testing::CsvCell(csv["Sheet1"], 34, 1), "行9");
}

TEST_F(WorkbookTest, ACopiedSheetStandsFirstWithItsWidthsStylesAndMerges) {
  auto book = Workbook::Create();
  book->CopySheetFirst(tmpl_->Sheet("雛形"));
  // A later copy goes in front of an earlier one, which is why 別紙 precedes 雛形 in the saved order.
  book->CopySheetFirst(tmpl_->Sheet("別紙"));
  book->Activate("別紙");
  // A second sheet of the same name is refused, and the list of sheets read back below shows that
  // the refusal adds none.
  EXPECT_THROW(book->CopySheetFirst(tmpl_->Sheet("別紙")), sheet::Error);
  const fs::path file = dir_ / "copied.xlsx";
  book->Save(file);

  auto v = sheet::testing::ReadBack(file);
  EXPECT_EQ(v["sheets"], "別紙,雛形,Sheet1");
  EXPECT_EQ(v["active"], "別紙");
  EXPECT_EQ(v["雛形.width.B"], "20");
  EXPECT_EQ(v["雛形.height.1"], "30");
  EXPECT_EQ(v["雛形!A1.value"], "見出し");
  EXPECT_EQ(v["雛形!A1.size"], "14");
  EXPECT_EQ(v["雛形!A1.bold"], "1");
  EXPECT_EQ(v["雛形!A1.halign"], "center");
  EXPECT_EQ(v["雛形!B9.format"], "0 \"個\"");
  EXPECT_EQ(v["雛形.merges"], "A1:D1,C6:D6");
  EXPECT_EQ(v["別紙!A1.value"], "残す");
}

TEST_F(WorkbookTest, AClearLeavesNoCellMergeOrPictureAndKeepsTheWidths) {
  auto book = Workbook::Create();
  sheet::Worksheet& s = book->CopySheetFirst(tmpl_->Sheet("雛形"));
  const fs::path png = dir_ / "figure.png";
  sheet::testing::MakePng(png, 40, 30);
  s.AddPicture(png, "B3");
  const fs::path file = dir_ / "cleared.xlsx";
  book->Save(file);
  // The picture must be in the file first, or finding none after the clear would prove nothing.
  ASSERT_EQ(sheet::testing::ReadBack(file)["雛形.pictures"], "B3");

  // Reopening makes the clear work on a picture and merges loaded from a file, not on ones still
  // in memory from being added.
  auto again = Workbook::Open(file);
  EXPECT_EQ(again->Sheet("雛形").PictureCount(), 1);
  again->Sheet("雛形").Clear();
  again->Save(file);
  auto v = sheet::testing::ReadBack(file);
  EXPECT_EQ(v["雛形.pictures"], "");
  EXPECT_EQ(v["雛形.merges"], "");
  EXPECT_EQ(v["雛形!A1.value"], "");
  // The number format goes with the cell, while the column width below belongs to the sheet and
  // survives.
  EXPECT_EQ(v["雛形!B5.format"], "");
  EXPECT_EQ(v["雛形.width.B"], "20");
}

// The text of one part of a saved workbook, "" when it has none.
std::string PartOf(const fs::path& file, const char* name) {
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &err);
  // An unreadable archive gives "" just as an absent part does, so a caller looking for text in
  // the part fails in either case.
  if (!z) return {};
  std::string text;
  zip_stat_t st;
  if (zip_stat(z, name, 0, &st) == 0) {
    if (zip_file_t* f = zip_fopen(z, name, 0)) {
      // The size from zip_stat is the unpacked one, so the buffer holds the whole part and one
      // read is asked to fill it.
      text.resize(st.size);
      zip_fread(f, text.data(), st.size);
      zip_fclose(f);
    }
  }
  zip_close(z);
  return text;
}

// A sheet's pictures, from a file and from memory, take the first free picture names and relationship
// ids; a clear frees the drawing's name and the sheet's id for the next picture, while the pictures'
// images stay in the workbook.
TEST_F(WorkbookTest, PicturesTakeTheFirstFreeNamesAndIdsAlsoAfterAClear) {
  auto book = Workbook::Create();
  sheet::Worksheet& s = book->CopySheetFirst(tmpl_->Sheet("雛形"));
  const fs::path png = dir_ / "figure.png";
  sheet::testing::MakePng(png, 40, 30);
  s.AddPicture(png, "B3");
  s.AddPngPicture(Bytes(png), "D5");
  // Bytes that are no image are refused without being counted: the count stays at the two pictures
  // added before.
  EXPECT_THROW(s.AddPngPicture("not a picture", "E5"), sheet::Error);
  EXPECT_EQ(s.PictureCount(), 2);
  const fs::path file = dir_ / "pictures.xlsx";
  book->Save(file);
  EXPECT_EQ(sheet::testing::ReadBack(file)["雛形.pictures"], "B3,D5");
  // Both pictures share one drawing part, whose relationships number them rId1 and rId2.
  const std::string rels = PartOf(file, "xl/drawings/_rels/drawing1.xml.rels");
  EXPECT_THAT(rels, HasSubstr(R"(Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="/xl/media/image1.png")"));
  EXPECT_THAT(rels, HasSubstr(R"(Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="/xl/media/image2.png")"));
  // The image added from memory is stored byte for byte as it was given.
  EXPECT_EQ(PartOf(file, "xl/media/image2.png"), Bytes(png));

  // The same workbook object goes on being used after a save, so the names it hands out next
  // depend on what the clear released.
  s.Clear();
  s.AddPngPicture(Bytes(png), "F7");
  book->Save(file);
  EXPECT_EQ(sheet::testing::ReadBack(file)["雛形.pictures"], "F7");
  // The copied sheet stands before Sheet1, yet its part is sheet2.xml: the part number does not
  // follow the sheet order.
  EXPECT_THAT(PartOf(file, "xl/worksheets/_rels/sheet2.xml.rels"),
              HasSubstr(R"(Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing" Target="/xl/drawings/drawing1.xml")"));
  // The relationship id starts again at rId1, but image1 and image2 are still taken, so the new
  // image becomes image3.
  EXPECT_THAT(PartOf(file, "xl/drawings/_rels/drawing1.xml.rels"),
              HasSubstr(R"(Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="/xl/media/image3.png")"));
}

// What a sheet procedure writes, as openpyxl finds it in the file and as LibreOffice computes and shows it.
TEST_F(WorkbookTest, TextsNumbersFormulasAndFormatsReadAsASpreadsheetShowsThem) {
  auto book = Workbook::Create();
  sheet::Worksheet& s = book->Sheet("Sheet1");
  // Text that reads as a number is stored as one; otherwise the number format and the sum checked
  // below would not apply to it.
  s.Set("A1", "5");
  s.Set("A2", "2.5");
  // The leading apostrophe keeps the zeros by making the entry text. It is held as the cell's
  // quote prefix and is not part of the text.
  s.Set("A3", "'0012");
  s.Set("A4", "現場");
  // Row comes before column here: this is A5 with the value 3.
  s.SetNumber(5, 1, 3);
  s.Set("B1", "=Sum(A1:A2)");
  s.Set("B2", "=RoundUp(A2/2,0)");  // 2.5 / 2 = 1.25, up to 2
  s.SetNumberFormat("A1", "0 \"個\"");
  s.SetNumberFormat("A2", "0.00 \"m\"");
  s.SetNumberFormat("A5", "0 \"台\"");
  s.SetFontSize("A4", 16);
  s.Set("D1", "題");
  s.MergeCenter("D1:F1");
  s.SetActiveCell("B2");
  const fs::path png = dir_ / "figure.png";
  sheet::testing::MakePng(png, 40, 30);
  s.AddPicture(png, "C5");
  EXPECT_EQ(s.Text("A3"), "0012");
  EXPECT_TRUE(s.QuotePrefixed("A3"));
  // Function names are turned to upper case when the formula is set, already before saving.
  EXPECT_EQ(s.Formula("B1"), "=SUM(A1:A2)");
  const fs::path file = dir_ / "values.xlsx";
  book->Save(file);

  auto v = sheet::testing::ReadBack(file);
  EXPECT_EQ(v["Sheet1!A1.value"], "5");
  EXPECT_EQ(v["Sheet1!A1.format"], "0 \"個\"");
  EXPECT_EQ(v["Sheet1!A2.format"], "0.00 \"m\"");
  EXPECT_EQ(v["Sheet1!A5.format"], "0 \"台\"");
  EXPECT_EQ(v["Sheet1!A3.value"], "0012");
  EXPECT_EQ(v["Sheet1!A3.quote"], "1");
  EXPECT_EQ(v["Sheet1!A4.size"], "16");
  // For a formula cell the read-back gives the formula itself; its result, 5 + 2.5 = 7.5, is
  // checked through the CSV.
  EXPECT_EQ(v["Sheet1!B1.value"], "=SUM(A1:A2)");
  EXPECT_EQ(v["Sheet1!B2.value"], "=ROUNDUP(A2/2,0)");
  EXPECT_EQ(v["Sheet1.merges"], "D1:F1");
  EXPECT_EQ(v["Sheet1!D1.halign"], "center");
  EXPECT_EQ(v["Sheet1.activecell"], "B2");
  EXPECT_EQ(v["Sheet1.pictures"], "C5");

  auto csv = sheet::testing::CsvOf(file, dir_);
  ASSERT_EQ(csv.count("Sheet1"), 1u);
  const auto& rows = csv["Sheet1"];
  EXPECT_EQ(sheet::testing::CsvCell(rows, 1, 1), "5 個");
  EXPECT_EQ(sheet::testing::CsvCell(rows, 2, 1), "2.50 m");
  EXPECT_EQ(sheet::testing::CsvCell(rows, 3, 1), "0012");
  EXPECT_EQ(sheet::testing::CsvCell(rows, 5, 1), "3 台");
  EXPECT_EQ(sheet::testing::CsvCell(rows, 1, 2), "7.5");
  EXPECT_EQ(sheet::testing::CsvCell(rows, 2, 2), "2");
}

TEST_F(WorkbookTest, AWorkbookResavedByLibreOfficeStillOpensAndKeepsItsOtherSheets) {
  // A directory of its own, because the converted file keeps the name template.xlsx and would
  // otherwise replace its source.
  const fs::path resaved = dir_ / "lo";
  fs::create_directories(resaved);
  sheet::testing::LibreOffice(dir_, {"--convert-to", "xlsx:Calc MS Excel 2007 XML", "--outdir", resaved.string(),
                                     tmpl_path_.string()});
  auto book = Workbook::Open(resaved / "template.xlsx");
  book->Sheet("別紙").Set("B1", "追加");
  // Source and target are the same sheet but do not overlap. Row 16 is 12 + 4 and so receives
  // template row 9, while row 5 must stay as it was.
  book->Sheet("雛形").CopyRows(book->Sheet("雛形"), 5, 9, 12, 16);
  const fs::path file = dir_ / "after.xlsx";
  book->Save(file);

  auto v = sheet::testing::ReadBack(file);
  EXPECT_EQ(v["sheets"], "雛形,式,別紙");
  EXPECT_EQ(v["別紙!A1.value"], "残す");
  EXPECT_EQ(v["別紙!B1.value"], "追加");
  EXPECT_EQ(v["雛形!A5.value"], "行5");
  EXPECT_EQ(v["雛形!A16.value"], "行9");
  EXPECT_EQ(v["式!B2.value"], "=A2*2");
  auto csv = sheet::testing::CsvOf(file, dir_);
  // The formula =A2*2 is not just kept as text but still computes after the edit and the save.
  EXPECT_EQ(sheet::testing::CsvCell(csv["式"], 2, 2), "8");
}

// Sixty rows of 15 points are 900 points, taller than the 734 an upright A4 sheet prints in its margins:
// as three pages of twenty rows each page is a sheet of paper; as one page the scale shrinks it onto one.
TEST_F(WorkbookTest, EachPagePrintsOnASheetOfPaperOfItsOwn) {
  const struct {
    // The last row of each page, in ascending order: 20, 40, 60 means rows 1-20, 21-40 and 41-60.
    std::vector<int32_t> pages;
    int sheets_of_paper;
  } cases[] = {{{20, 40, 60}, 3}, {{60}, 1}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheets_of_paper);
    auto book = Workbook::Create();
    sheet::Worksheet& s = book->Sheet("Sheet1");
    // Numbers in all sixty rows give the pages content down to their last row.
    for (int32_t row = 1; row <= 60; ++row)
      for (int32_t col = 1; col <= 3; ++col) s.SetNumber(row, col, row);
    s.PrintPages(c.pages);
    const fs::path file = dir_ / ("pages" + std::to_string(++n) + ".xlsx");
    book->Save(file);
    EXPECT_EQ(sheet::testing::PdfPages(file, dir_), c.sheets_of_paper);
  }
}

TEST_F(WorkbookTest, AFormulaInACopiedTemplateRowIsRefusedNamingTheCell) {
  auto book = Workbook::Create();
  // Caught by hand because the message must be examined too: it has to name B2, the formula cell
  // in the copied rows.
  try {
    book->Sheet("Sheet1").CopyRows(tmpl_->Sheet("式"), 1, 2, 1, 2);
    FAIL() << "a formula row was copied";
  } catch (const sheet::Error& e) {
    EXPECT_THAT(e.what(), HasSubstr("B2"));
  }
  // The refusal leaves the target without a single row, so no part of the copy remains.
  EXPECT_EQ(book->Sheet("Sheet1").LastRow(), 0);
}

TEST_F(WorkbookTest, AWorkbookOpenInASpreadsheetProgramIsLeftAsItWas) {
  const fs::path file = dir_ / "帳票.xlsx";
  auto book = Workbook::Create();
  book->Sheet("Sheet1").Set("A1", "old");
  book->Save(file);
  // Taken before the lock appears, as the state the refused save must preserve.
  const std::string before = Bytes(file);
  // LibreOffice marks an open document with a file of this name beside it. The temporary stream
  // closes at the end of the statement, so the lock is on disk before the check.
  std::ofstream(dir_ / ".~lock.帳票.xlsx#") << "user,host";
  EXPECT_TRUE(Workbook::IsOpenElsewhere(file));
  // The changed cell makes a save that slipped through visible in the file's bytes.
  book->Sheet("Sheet1").Set("A1", "new");
  EXPECT_THROW(book->Save(file), sheet::LockedError);
  EXPECT_EQ(Bytes(file), before);
  // Nothing half-written is left beside it either.
  for (const auto& e : fs::directory_iterator(dir_)) EXPECT_THAT(e.path().filename().string(), ::testing::Not(HasSubstr(".~save.")));
}

TEST_F(WorkbookTest, AFileThatIsNoWorkbookIsAnErrorNamingIt) {
  const fs::path file = dir_ / "text.xlsx";
  std::ofstream(file) << "not a zip";
  try {
    Workbook::Open(file);
    FAIL();
  } catch (const sheet::Error& e) {
    EXPECT_THAT(e.what(), HasSubstr("text.xlsx"));
  }
  // A path with no file raises the same error type instead of opening an empty workbook.
  EXPECT_THROW(Workbook::Open(dir_ / "missing.xlsx"), sheet::Error);
}

}  // namespace
