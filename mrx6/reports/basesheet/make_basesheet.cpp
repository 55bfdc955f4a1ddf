// Writes the report template BaseSheet.xlsx: one sheet per report sheet, each with its title, the job
// header block (labels beside the cells the sheet procedures fill) and a body heading with ruled rows.
// Built and run at build time; the file is placed beside the programs and copied home on first use.
// Usage: make_basesheet <output file>
#include <xlsxwriter.h>

#include <cstdio>

#include "mrx6/reports/report_sheet_names.h"

namespace {

struct Label {
  int row, col;  // 0-based
  const char* text;
};
// The job header: label cells; the value goes into the cell to the right of each label.
constexpr Label Header_Labels[] = {
    {2, 0, "物件No"}, {2, 2, "現場名"}, {2, 5, "階"},     {2, 7, "系統名"},
    {3, 0, "日付"},   {3, 2, "納期"},   {3, 5, "納品場所"}, {3, 7, "時間"},
    {4, 0, "発注先"}, {4, 2, "発注者"}, {4, 5, "自社名"},  {4, 7, "ｼｰﾙ"},
};
constexpr const char* Body_Headings[] = {"No", "単品番号", "形状名", "材質", "板厚", "W", "H", "L", "数量", "備考"};
constexpr int Columns = 10;
constexpr int Body_Rows = 4;  // rows 7 to 10, the block a sheet procedure repeats down the page

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_basesheet <output file>\n");
    return 2;
  }
  lxw_workbook* book = workbook_new(argv[1]);
  if (!book) return 1;
  lxw_format* title = workbook_add_format(book);
  format_set_bold(title);
  format_set_font_size(title, 16);
  format_set_align(title, LXW_ALIGN_CENTER);
  format_set_align(title, LXW_ALIGN_VERTICAL_CENTER);
  lxw_format* label = workbook_add_format(book);
  format_set_bold(label);
  format_set_bg_color(label, 0xDDEBF7);
  format_set_border(label, LXW_BORDER_THIN);
  lxw_format* value = workbook_add_format(book);
  format_set_bottom(value, LXW_BORDER_THIN);
  lxw_format* heading = workbook_add_format(book);
  format_set_bold(heading);
  format_set_align(heading, LXW_ALIGN_CENTER);
  format_set_bg_color(heading, 0xD9D9D9);
  format_set_border(heading, LXW_BORDER_THIN);
  lxw_format* body = workbook_add_format(book);
  format_set_border(body, LXW_BORDER_THIN);

  for (const auto& s : mrx6::Report_Sheet_Names) {
    lxw_worksheet* ws = workbook_add_worksheet(book, s.sheet);
    worksheet_set_landscape(ws);
    worksheet_set_paper(ws, 9);  // A4
    worksheet_fit_to_pages(ws, 1, 0);
    worksheet_set_column(ws, 0, 0, 6, nullptr);
    worksheet_set_column(ws, 1, Columns - 1, 12, nullptr);
    worksheet_set_row(ws, 0, 30, nullptr);
    worksheet_merge_range(ws, 0, 0, 0, Columns - 1, s.title, title);
    for (const Label& l : Header_Labels) {
      worksheet_write_string(ws, l.row, l.col, l.text, label);
      worksheet_write_blank(ws, l.row, l.col + 1, value);
    }
    for (int c = 0; c < Columns; ++c) worksheet_write_string(ws, 5, c, Body_Headings[c], heading);
    for (int r = 0; r < Body_Rows; ++r)
      for (int c = 0; c < Columns; ++c) worksheet_write_blank(ws, 6 + r, c, body);
  }
  return workbook_close(book) == LXW_NO_ERROR ? 0 : 1;
}
