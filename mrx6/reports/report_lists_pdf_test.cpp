#include <gtest/gtest.h>

#include "mrx6/reports/report_lists_fixture.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

using ReportListsPdfTest = testing::ListsTest;

// One job with items of every kind, all the list sheets and the block sheet built, and the workbook
// turned into a PDF by LibreOffice for a person to look at (in the test output folder).
TEST_F(ReportListsPdfTest, EveryListOfOneJobIsKeptAsAPdf) {
  for (double n : {1, 2, 3}) Duct({.no1 = "A", .no2 = n, .area = 1.25 + n / 10, .block = n == 3 ? 0.0 : 4.0});
  Duct({.shape = 3, .no1 = "B", .no2 = 1, .thickness = 3, .area = 2.345, .plasma = 2.6});
  Block_Item(Chosen, 1, "K", 1);
  Block_Item(Chosen, 2, "K", 2, 2);
  Round({.c1 = 200, .c2 = 150, .c4 = 100, .j3 = 0, .j4 = 2});
  Round({.name = 2, .c1 = 200, .l1 = 1000, .f1 = 150});
  Flex(Chosen, 2.5, 2);
  Choose();
  auto v = Run({2, 3, 4, 6, 8, 9, 10, 11});
  EXPECT_EQ(message, "印刷完了\r単品図(ブロック)　2 / 2");
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  const fs::path pdf_dir = out ? fs::path(out) : home;
  const fs::path work = home / "lo";
  fs::create_directories(work);
  const fs::path named = work / "ReportLists.xlsx";
  fs::copy_file(Book(), named, fs::copy_options::overwrite_existing);
  sheet::testing::LibreOffice(work, {"--convert-to", "pdf", "--outdir", pdf_dir.string(), named.string()});
  EXPECT_TRUE(fs::exists(pdf_dir / "ReportLists.pdf"));
  // Each of the eight sheets holds one page, and prints on one sheet of paper.
  EXPECT_EQ(sheet::testing::PdfPages(named, work), 8);
  // Every sheet prints the job's date (2024-05-01) as a date a reader can read, none as "###": its
  // column is wide enough for the day the cell's format shows.
  const std::string text = sheet::testing::PdfText(pdf_dir / "ReportLists.pdf");
  EXPECT_EQ(text.find("###"), std::string::npos) << text;
  std::size_t dates = 0;
  for (std::size_t at = text.find("2024/05/01"); at != std::string::npos; at = text.find("2024/05/01", at + 1)) ++dates;
  EXPECT_EQ(dates, 8u) << text;
}

}  // namespace
}  // namespace mrx6
