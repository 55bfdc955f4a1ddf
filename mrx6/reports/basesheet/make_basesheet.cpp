// Writes the report template BaseSheet.xlsx: one sheet per report sheet, each with its title, the job
// header block (labels beside the cells the sheet procedures fill) and a body heading with ruled rows.
// Built and run at build time; the file is placed beside the programs and copied home on first use.
// Usage: make_basesheet <output file>
#include <xlsxwriter.h>

#include <cstdio>
#include <string_view>

#include "mrx6/reports/basesheet/list_layouts.h"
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

struct Formats {
  lxw_format* title;
  lxw_format* label;
  lxw_format* value;
  lxw_format* heading;
  lxw_format* body;
};

// 単品図_角: the job header in rows 1-4 (each value cell beside its label) and three bands of five rows
// (5-9, 10-14, 15-19), each band three item blocks of four columns (A-D, E-H, I-L). In a block with its
// picture cell at row r, column c: the number, material and thicknesses on r - 3; the steel, quantity
// and area on r - 2; the title from column c - 1 on r - 1; the sketch from (r, c); seams and
// reinforcement on r + 1. Later pages repeat the band rows 5-9.
// 単品図_丸副 has the same header cells and blocks under its own title.
void Square_Items_Sheet(lxw_worksheet* ws, const Formats& f, const char* title) {
  worksheet_set_column(ws, 0, 11, 11, nullptr);
  worksheet_set_row(ws, 0, 24, nullptr);
  worksheet_merge_range(ws, 0, 0, 0, 5, title, f.title);
  constexpr Label Labels[] = {
      {0, 8, "自社名"}, {1, 0, "発注先"}, {2, 0, "現場名"},   {3, 0, "物件No・階"}, {1, 5, "系統名"},
      {2, 5, "ｼｰﾙ"},    {3, 5, "発注者"}, {1, 9, "日付"},     {2, 9, "納期"},       {3, 9, "納品場所"},
  };
  for (const Label& l : Labels) worksheet_write_string(ws, l.row, l.col, l.text, f.label);
  constexpr int Values[][2] = {{0, 9}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {1, 6}, {2, 6}, {2, 7},
                               {1, 7}, {3, 6}, {1, 10}, {2, 10}, {2, 11}, {3, 10}};
  for (const auto& v : Values) worksheet_write_blank(ws, v[0], v[1], f.value);
  constexpr const char* Band_Labels[] = {"番号 / 材質 / 板厚", "鋼材 / 数量 / ㎡", "形状", "", "ﾊｾﾞ / 補強"};
  for (int band = 0; band < 3; ++band) {
    const int first = 4 + 5 * band;  // 0-based row of the band's first row
    worksheet_set_row(ws, first + 3, 150, nullptr);
    for (int r = 0; r < 5; ++r) {
      for (int c = 0; c < 12; ++c) {
        if (c % 4 == 0 && r < 2)
          worksheet_write_string(ws, first + r, c, Band_Labels[r], f.label);
        else
          worksheet_write_blank(ws, first + r, c, f.body);
      }
    }
  }
}

// ﾌﾗﾝｼﾞﾘｽﾄ: the job header in rows 1-5 (values in A3-A5, B5, E3-E5, I1, I3-I5, K4; captions in row 2),
// the column headings in row 8 and ruled list rows 9-49, which later pages repeat.
void Flange_List_Sheet(lxw_worksheet* ws, const Formats& f) {
  worksheet_set_column(ws, 0, 0, 16, nullptr);
  worksheet_set_column(ws, 1, 10, 10, nullptr);
  worksheet_set_row(ws, 0, 24, nullptr);
  worksheet_merge_range(ws, 0, 0, 0, 6, "フランジリスト", f.title);
  constexpr Label Labels[] = {{1, 0, "発注先 / 現場名 / 物件No・階"}, {1, 4, "系統名 / 塗装 / 発注者"},
                              {1, 8, "日付 / 納期 / 納品場所・時間"}, {0, 7, "自社名"}};
  for (const Label& l : Labels) worksheet_write_string(ws, l.row, l.col, l.text, f.label);
  constexpr int Values[][2] = {{2, 0}, {3, 0}, {4, 0}, {4, 1}, {2, 4}, {3, 4}, {4, 4},
                               {0, 8}, {2, 8}, {3, 8}, {4, 8}, {3, 10}};
  for (const auto& v : Values) worksheet_write_blank(ws, v[0], v[1], f.value);
  constexpr const char* Headings[] = {"名称", "材質", "鋼材ｻｲｽﾞ", "W", "H", "L", "数量", "単重", "重量", "係数", "合計"};
  for (int c = 0; c < 11; ++c) worksheet_write_string(ws, 7, c, Headings[c], f.heading);
  for (int r = 8; r < 49; ++r)
    for (int c = 0; c < 11; ++c) worksheet_write_blank(ws, r, c, f.body);
}

// 単品図_開口: site B2, system F2 and date G2; the legend picture from B4; three bands of four rows
// (8-11, 12-15, 16-19), each three blocks four columns wide: the item number on the band's first row,
// the face label on its second, the picture from its third (a tall row) and the opening size on its
// fourth. Later pages repeat the band rows 8-11.
void Opening_Sheet(lxw_worksheet* ws, const Formats& f) {
  worksheet_set_column(ws, 0, 11, 11, nullptr);
  worksheet_set_row(ws, 0, 24, nullptr);
  worksheet_merge_range(ws, 0, 0, 0, 5, "単品図（開口詳細）", f.title);
  worksheet_write_string(ws, 1, 0, "現場名", f.label);
  worksheet_write_string(ws, 1, 4, "系統名・日付", f.label);
  for (int c : {1, 5, 6}) worksheet_write_blank(ws, 1, c, f.value);
  worksheet_set_row(ws, 3, 66, nullptr);
  for (int band = 0; band < 3; ++band) {
    const int first = 7 + 4 * band;  // 0-based row of the band's first row
    worksheet_set_row(ws, first + 2, 150, nullptr);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 12; ++c) worksheet_write_blank(ws, first + r, c, f.body);
  }
}

// 総合集計㎡ﾘｽﾄ: the title in row 1 (L1 is left for the ㎡ kind), the column headings in row 2 and ruled
// rows 3 to 31, the job rows starting at row 4. Rows 3-31 are the block every later page repeats.
void Summary_Sheet(lxw_worksheet* ws, const Formats& f) {
  worksheet_set_column(ws, 0, 0, 10, nullptr);
  worksheet_set_column(ws, 1, 1, 24, nullptr);
  worksheet_set_column(ws, 2, 11, 10, nullptr);
  worksheet_set_row(ws, 0, 24, nullptr);
  worksheet_merge_range(ws, 0, 0, 0, 9, "総合集計㎡リスト", f.title);
  worksheet_write_blank(ws, 0, 11, f.label);
  constexpr const char* Headings[] = {"物件No", "現場名", "階",  "系統名", "日付",   "0.5",
                                      "0.6",    "0.8",    "1.0", "1.2",    "1.5以上", "合計"};
  for (int c = 0; c < 12; ++c) worksheet_write_string(ws, 1, c, Headings[c], f.heading);
  for (int r = 2; r <= 30; ++r)
    for (int c = 0; c < 12; ++c) worksheet_write_blank(ws, r, c, f.body);
}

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

  const Formats formats{title, label, value, heading, body};

  for (const auto& s : mrx6::Report_Sheet_Names) {
    lxw_worksheet* ws = workbook_add_worksheet(book, s.sheet);
    if (basesheet::Write_List_Layout(book, ws, s.sheet, s.title)) continue;
    worksheet_set_landscape(ws);
    worksheet_set_paper(ws, 9);  // A4
    worksheet_fit_to_pages(ws, 1, 0);
    if (std::string_view(s.sheet) == "単品図_角" || std::string_view(s.sheet) == "単品図_丸副") {
      Square_Items_Sheet(ws, formats, s.title);
      continue;
    }
    if (std::string_view(s.sheet) == "ﾌﾗﾝｼﾞﾘｽﾄ") {
      Flange_List_Sheet(ws, formats);
      continue;
    }
    if (std::string_view(s.sheet) == "単品図_開口") {
      Opening_Sheet(ws, formats);
      continue;
    }
    if (std::string_view(s.sheet) == "総合集計㎡ﾘｽﾄ") {
      Summary_Sheet(ws, formats);
      continue;
    }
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
