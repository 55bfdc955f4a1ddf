/*
 * Finds the labels that stand as column headings above a list box and places the TAB-joined fields
 * of a row under them. List_Row_Cells asks List_Heading_Lefts anew on each call, so a heading that
 * moved or was hidden counts at the next layout. An empty result from either means that there are
 * no columns to lay out.
 */
#include "platform/forms/list_columns.h"

#include <algorithm>

#include "platform/forms/form.h"

namespace vb {

namespace {

constexpr double kPixel = 15;  // twips

}  // namespace

std::vector<double> List_Heading_Lefts(const ListControl& list) {
  struct Head {
    double left, bottom;
  };
  std::vector<Head> heads;
  const double top = list.Top, left = list.Left, right = list.Left + list.Width;
  for (const Control* c : list.Parent().Controls()) {
    const auto* l = dynamic_cast<const Label*>(c);
    if (!l || l->Container.get() != list.Container.get() || !l->Visible) continue;
    const double bottom = l->Top + l->Height;
    // Just above the list (a few pixels of overlap allowed), and starting within its width.
    if (bottom > top + 4 * kPixel || bottom < top - 40 * kPixel || l->Left < left - 4 * kPixel || l->Left >= right)
      continue;
    heads.push_back({l->Left, bottom});
  }
  if (heads.empty()) return {};
  // The lowest edge wins, as y grows downwards. Labels ending up to 8 pixels (120 twips) higher
  // still belong to the same row; a line of text further up is dropped.
  const double nearest =
      std::max_element(heads.begin(), heads.end(), [](const Head& a, const Head& b) { return a.bottom < b.bottom; })->bottom;
  std::vector<double> lefts;
  for (const Head& h : heads)
    if (h.bottom >= nearest - 8 * kPixel) lefts.push_back(h.left);
  if (lefts.size() < 2) return {};
  std::sort(lefts.begin(), lefts.end());
  return lefts;
}

std::vector<List_Cell> List_Row_Cells(const ListControl& list, std::string_view row,
                                      const std::function<double(std::string_view)>& width) {
  if (row.find('\t') == std::string_view::npos) return {};
  const std::vector<double> stops = List_Heading_Lefts(list);
  if (stops.empty()) return {};
  std::vector<std::string_view> fields;
  // A trailing TAB leaves `at` equal to row.size(), which substr accepts, so the row ends in an
  // empty field.
  for (std::size_t at = 0;;) {
    const std::size_t tab = row.find('\t', at);
    fields.push_back(row.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
    if (tab == std::string_view::npos) break;
    at = tab + 1;
  }
  const std::size_t headings = stops.size();
  const std::size_t surplus = fields.size() > headings ? fields.size() - headings : 0;
  std::vector<List_Cell> cells;
  cells.reserve(fields.size());
  double x = list.Left;
  const double blank = width(" ");
  for (std::size_t k = 0; k < fields.size(); ++k) {
    std::string_view f = fields[k];
    const std::size_t b = f.find_first_not_of(' ');
    // A field of blanks only becomes empty but keeps its cell, so later fields keep their number
    // k.
    f = b == std::string_view::npos ? std::string_view() : f.substr(b, f.find_last_not_of(' ') - b + 1);
    // Four fields under three headings give surplus 1: fields 0 and 1 go to heading 0, field 2 to
    // heading 1, field 3 to heading 2. The clamps keep a Field_Headings entry that is negative or
    // too large inside stops.
    const std::size_t h = std::min(k < list.Field_Headings.size() ? static_cast<std::size_t>(std::max<int16_t>(list.Field_Headings[k], 0))
                                                                   : k <= surplus ? 0 : k - surplus,
                                   headings - 1);
    // x never moves left, so a field that ran past the next heading pushes that heading's field
    // along instead of being overlapped.
    if (cells.empty() || static_cast<std::size_t>(cells.back().heading) != h) x = std::max(x, stops[h]);
    cells.push_back({std::string(f), static_cast<int>(h), x});
    x += width(f) + blank;
  }
  return cells;
}

}  // namespace vb
