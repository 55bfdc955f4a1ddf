// Where the columns of a list box's rows stand. The rows are the program's texts: fields joined by TAB,
// each padded with blanks to a byte width so that a fixed-pitch font on the list's tab stops lined
// them up. Here the labels that head the list are the tab stops: each field starts under its heading,
// its padding blanks left out, so that no padded field pushes the next one off its heading whatever font
// shows it. The on-screen view draws the rows by this layout; tests measure it on the model.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/controls.h"

namespace vb {

// The left edges (twips, in the list's container) of the row of labels that heads the list: the visible
// labels in its container whose lower edges stand nearest above its top, within its width, left to right.
// None when fewer than two labels head it.
std::vector<double> List_Heading_Lefts(const ListControl& list);

struct List_Cell {
  std::string text;  // the field without its padding blanks
  int heading = 0;   // index into List_Heading_Lefts
  double left = 0;   // twips, in the list's container
};

// The fields of `row` laid out under the list's headings, `width` measuring a text in twips. Field k
// stands under heading Field_Headings[k] of the list; without that (or beyond it), with more fields than
// headings the first heading heads the first few, as an item number written as its system and its number
// stands under one "Item No". The first field under a heading starts at its left edge, the others after
// the field before and a blank; a field that does not fit before its heading starts after the field
// before it. Empty without headings or without a TAB.
std::vector<List_Cell> List_Row_Cells(const ListControl& list, std::string_view row,
                                      const std::function<double(std::string_view)>& width);

}  // namespace vb
