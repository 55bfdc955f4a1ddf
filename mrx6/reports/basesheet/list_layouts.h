// The template sheets of the block single-item sheet and of the list sheets: the header labels beside
// the cells the job header fills, the column headings, and the ruled body rows that each sheet repeats
// down its pages. Used by make_basesheet only.
#pragma once
#include <xlsxwriter.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace basesheet {

struct Label {
  int row, col;  // 1-based, as the sheets address them
  const char* text;
};

struct List_Layout {
  const char* sheet;
  int columns;
  double width;         // of every column but A
  int title_last_col;   // the title spans A1 to this column
  std::vector<Label> labels;
  int heading_row;
  std::vector<Label> headings;  // on heading_row (row ignored)
  int body_first, body_last;    // ruled rows
  bool portrait;
};

inline const std::vector<List_Layout>& List_Layouts() {
  static const std::vector<List_Layout> layouts = [] {
    const std::vector<Label> area_labels = {{2, 4, "系統名"}, {3, 4, "ｼｰﾙ"},   {4, 4, "発注者"},  {2, 6, "養生"},
                                            {3, 6, "ｼｰﾙ場所"}, {1, 10, "自社名"}, {2, 10, "日付"}, {3, 10, "納期"},
                                            {3, 12, "時間"},   {4, 10, "納品場所"}};
    const std::vector<Label> area_headings = {{0, 1, "単品番号"}, {0, 2, "形状名"}, {0, 3, "材質"}, {0, 4, "接続"},
                                              {0, 5, "ﾘﾌﾞ"},     {0, 6, "ﾊｾﾞ"},   {0, 7, "㎡"},   {0, 8, "数量"},
                                              {0, 9, "0.5t"},    {0, 10, "0.6t"},  {0, 11, "0.8t"}, {0, 12, "1.0t"},
                                              {0, 13, "1.2t"},   {0, 14, "その他"}};
    std::vector<Label> compare_headings = {{0, 1, "単品番号"}, {0, 2, "形状名"}, {0, 3, "材質"},    {0, 4, "接続"},
                                           {0, 5, "ﾘﾌﾞ"},     {0, 6, "ﾊｾﾞ"},   {0, 7, "周長㎡"}, {0, 8, "ﾌﾟﾗｽﾞﾏ㎡"},
                                           {0, 9, "数量"}};
    const char* classes[] = {"0.5t", "0.6t", "0.8t", "1.0t", "1.2t", "その他"};
    for (int i = 0; i < 6; ++i) {
      compare_headings.push_back({0, 10 + i, classes[i]});
      compare_headings.push_back({0, 16 + i, classes[i]});
    }
    const std::vector<Label> consumable_labels = {{2, 5, "日付"}, {3, 5, "納期"}};
    const std::vector<Label> consumable_headings = {{0, 1, "品名"}, {0, 2, "材質"}, {0, 3, "寸法"}, {0, 6, "数量"}};
    return std::vector<List_Layout>{
        {"単品図_ﾌﾞﾛｯｸ", 10, 11, 6,
         {{2, 1, "発注先"}, {3, 1, "現場名"}, {4, 1, "物件No"}, {2, 5, "系統名"}, {4, 5, "発注者"}, {1, 7, "自社名"},
          {2, 8, "日付"}, {3, 8, "納期"}, {4, 8, "納品場所"},
          {5, 2, "単品番号"}, {5, 3, "材質"}, {5, 4, "板厚"}, {5, 5, "数量"},
          {13, 2, "単品番号"}, {13, 3, "材質"}, {13, 4, "板厚"}, {13, 5, "数量"}},
         0, {}, 0, 0, false},
        {"ﾀﾞｸﾄ㎡ﾘｽﾄ", 14, 9, 9, area_labels, 6, area_headings, 7, 45, false},
        {"ﾀﾞｸﾄ㎡ﾘｽﾄ(ﾌﾟﾗｽﾞﾏ)", 14, 9, 9, area_labels, 6, area_headings, 7, 45, false},
        {"ﾀﾞｸﾄ㎡比較ﾘｽﾄ", 21, 8, 9, area_labels, 6, compare_headings, 7, 31, false},
        {"丸ﾀﾞｸﾄﾘｽﾄ", 15, 8, 8,
         {{2, 5, "系統名"}, {4, 5, "発注者"}, {1, 9, "自社名"}, {2, 11, "日付"}, {3, 11, "納期"}, {3, 14, "時間"},
          {4, 11, "納品場所"}},
         12,
         {{0, 2, "形状名"}, {0, 3, "材質"}, {0, 4, "板厚"}, {0, 5, "接続"}, {0, 6, "C1"}, {0, 7, "サイズ"},
          {0, 15, "数量"}},
         13, 48, false},
        {"定尺ﾘｽﾄ", 14, 8, 11,
         {{2, 6, "系統名"}, {3, 6, "ｼｰﾙ"}, {3, 8, "ｼｰﾙ場所"}, {2, 8, "養生"}, {4, 6, "発注者"}, {2, 12, "日付"},
          {3, 12, "納期"}, {4, 12, "納品場所"}},
         7,
         {{0, 1, "単品番号"}, {0, 2, "材質"}, {0, 3, "接続"}, {0, 4, "板取"}, {0, 5, "ﾊｾﾞ"}, {0, 6, "ﾘﾌﾞ"},
          {0, 7, "板厚"}, {0, 8, "W"}, {0, 9, "H"}, {0, 10, "L"}, {0, 11, "数量"}, {0, 12, "㎡"}, {0, 13, "合計㎡"},
          {0, 14, "構成"}},
         8, 45, false},
        {"消耗品ﾘｽﾄ", 6, 12, 6, consumable_labels, 5, consumable_headings, 6, 45, true},
        {"消耗品ﾘｽﾄ(丸副資材)", 6, 12, 6, consumable_labels, 5, consumable_headings, 6, 45, true},
    };
  }();
  return layouts;
}

// Writes the sheet's layout when it is one of these; false for any other sheet.
inline bool Write_List_Layout(lxw_workbook* book, lxw_worksheet* ws, const char* sheet, const char* title) {
  const List_Layout* layout = nullptr;
  for (const List_Layout& l : List_Layouts())
    if (std::strcmp(l.sheet, sheet) == 0) layout = &l;
  if (!layout) return false;

  lxw_format* title_format = workbook_add_format(book);
  format_set_bold(title_format);
  format_set_font_size(title_format, 14);
  format_set_align(title_format, LXW_ALIGN_CENTER);
  lxw_format* label = workbook_add_format(book);
  format_set_bold(label);
  format_set_bg_color(label, 0xDDEBF7);
  lxw_format* heading = workbook_add_format(book);
  format_set_bold(heading);
  format_set_align(heading, LXW_ALIGN_CENTER);
  format_set_bg_color(heading, 0xD9D9D9);
  format_set_border(heading, LXW_BORDER_THIN);
  lxw_format* body = workbook_add_format(book);
  format_set_border(body, LXW_BORDER_THIN);
  format_set_font_size(body, 10);
  lxw_format* area_edge = workbook_add_format(book);
  format_set_bottom(area_edge, LXW_BORDER_MEDIUM);

  if (layout->portrait)
    worksheet_set_portrait(ws);
  else
    worksheet_set_landscape(ws);
  worksheet_set_paper(ws, 9);  // A4
  worksheet_fit_to_pages(ws, 1, 0);
  worksheet_set_column(ws, 0, 0, 14, nullptr);
  // The job's dates stand right of their labels as yyyy/mm/dd: a narrower column shows them as "###".
  // Each column is set on its own: overlapping column ranges are not valid in the file.
  constexpr double date_width = 11;
  for (int c = 1; c < layout->columns; ++c) {
    double width = layout->width;
    for (const Label& l : layout->labels)
      if (l.col == c && (std::strcmp(l.text, "日付") == 0 || std::strcmp(l.text, "納期") == 0))
        width = std::max(width, date_width);
    worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width, nullptr);
  }
  worksheet_set_row(ws, 0, 24, nullptr);
  worksheet_merge_range(ws, 0, 0, 0, static_cast<lxw_col_t>(layout->title_last_col - 1), title, title_format);
  for (const Label& l : layout->labels)
    worksheet_write_string(ws, static_cast<lxw_row_t>(l.row - 1), static_cast<lxw_col_t>(l.col - 1), l.text,
                           l.row >= 5 ? heading : label);
  for (const Label& h : layout->headings)
    worksheet_write_string(ws, static_cast<lxw_row_t>(layout->heading_row - 1), static_cast<lxw_col_t>(h.col - 1),
                           h.text, heading);
  for (int r = layout->body_first; r >= 1 && r <= layout->body_last; ++r)
    for (int c = 0; c < layout->columns; ++c)
      worksheet_write_blank(ws, static_cast<lxw_row_t>(r - 1), static_cast<lxw_col_t>(c), body);
  if (layout->body_first == 0) {
    // The block sheet: two areas of eight rows a page, each closed by a rule, the sketch rows tall.
    for (int r : {12, 20})
      for (int c = 0; c < layout->columns; ++c)
        worksheet_write_blank(ws, static_cast<lxw_row_t>(r - 1), static_cast<lxw_col_t>(c), area_edge);
    for (int r = 7; r <= 20; ++r)
      if (r != 13) worksheet_set_row(ws, static_cast<lxw_row_t>(r - 1), 30, nullptr);
  }
  return true;
}

}  // namespace basesheet
