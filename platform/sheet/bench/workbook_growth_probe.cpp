// A sheet laid out as the reports' item sheet is: a template of a header and a band of five rows (with
// merges), the band repeated three times for every page of nine items, and each item a block of cells
// (a quote-prefixed number, a title, a number, a formula, a smaller font) and a picture; then the pages
// set for print and the workbook saved. What it costs per item must not grow with the items: CTest
// counts the instructions of two sizes under callgrind (count_growth.cmake).
//   workbook_growth_probe <items> <workbook to write>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sheet/workbook.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: workbook_growth_probe <items> <workbook>\n");
    return 2;
  }
  const int items = std::atoi(argv[1]);
  const std::filesystem::path out = argv[2];
  // A picture of 2 x 1 pixels, placed from its file as a report places a picture.
  static const unsigned char png[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
      0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x7b, 0x40, 0xe8, 0xdd, 0x00, 0x00, 0x00,
      0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xff, 0xff, 0x3f, 0x03, 0x03, 0x03, 0x00, 0x0e, 0xf8,
      0x02, 0xfe, 0xc9, 0x8b, 0x83, 0xf5, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  const std::filesystem::path picture = out.string() + ".png";
  std::ofstream(picture, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
  try {
    auto tmpl = sheet::Workbook::Create();
    sheet::Worksheet& t = tmpl->Sheet("Sheet1");
    for (int32_t r = 1; r <= 19; ++r)
      for (int32_t c = 1; c <= 12; ++c) t.SetText(r, c, "t" + std::to_string(r) + "." + std::to_string(c));
    t.MergeCenter("B5:D5");
    t.MergeCenter("F6:H6");
    t.MergeCenter("J7:L7");

    auto book = sheet::Workbook::Create();
    sheet::Worksheet& s = book->Sheet("Sheet1");
    s.CopyRows(t, 1, 19, 1, 19);
    std::vector<int32_t> page_ends{19};
    for (int page = 1; page <= items / 9; ++page) {
      s.CopyRows(t, 5, 9, 19 + (page - 1) * 15 + 1, 19 + page * 15);
      page_ends.push_back(19 + page * 15);
    }
    for (int k = 0; k < items; ++k) {
      const int32_t page = k / 9, slot = k % 9;
      const int32_t row = 8 + page * 15 + (slot / 3) * 5, col = 2 + (slot % 3) * 4;
      s.Set(row - 3, col, "'SA - " + std::to_string(k + 1));
      s.SetText(row - 1, col - 1, "ｴﾙﾎﾞ (25t) " + std::to_string(k));
      s.SetNumber(row - 2, col + 1, 1 + k % 3);
      s.SetFormula(row - 2, col + 2, "=RoundUp(0.5,2)*" + sheet::ColumnLetters(col + 1) + std::to_string(row - 2));
      if (k % 11 == 0) s.SetFontSize(sheet::Address(row - 3, col), 9);
      s.AddPicture(picture, sheet::Address(row, col));
    }
    s.SetActiveCell("A1");
    s.PrintPages(page_ends);
    book->Save(out);
  } catch (const sheet::Error& e) {
    std::fprintf(stderr, "workbook_growth_probe: %s\n", e.what());
    return 1;
  }
  std::filesystem::remove(picture);
  return 0;
}
