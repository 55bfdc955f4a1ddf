/*
 * Holds a report list as a vector of columns and a vector of rows, and tells the host through
 * NotifyChanged when either changes. The chosen row is kept in SelectedIndex: assigning to it runs
 * SetSelectedIndex, which checks the range and raises Click, while Store only moves the number.
 * Code that shifts rows uses Store, as the choice then follows its row and nobody chose anew. The
 * methods for user actions first require that the user can reach the control, then check the
 * index, and only then change state or raise events.
 */
#include "platform/forms/list_view.h"

#include <algorithm>
#include <utility>

#include "platform/text/error.h"

namespace vb {

int32_t ListView::AddColumn(std::string_view text, double width, int16_t alignment) {
  columns_.push_back({std::string(text), width, alignment});
  NotifyChanged("Columns");
  return ColumnCount() - 1;
}

// The rows keep their sub-item texts, so columns added later show them again.
void ListView::ClearColumns() {
  columns_.clear();
  NotifyChanged("Columns");
}

void ListView::SetColumnWidth(int32_t column, double width) {
  if (column < 0 || column >= ColumnCount()) {
    throw RuntimeError(FullName() + ": column " + std::to_string(column) + " is outside the " +
                       std::to_string(ColumnCount()) + " columns");
  }
  columns_[static_cast<std::size_t>(column)].Width = width;
  NotifyChanged("Columns");
}

int32_t ListView::AddItem(std::string_view text, std::vector<std::string> sub_items, int32_t image,
                          std::optional<int32_t> index) {
  // An index equal to ItemCount() is valid and appends; one more is an error, thrown before
  // anything is changed.
  const int32_t pos = index.value_or(ItemCount());
  if (pos < 0 || pos > ItemCount()) {
    throw RuntimeError(FullName() + ": item index " + std::to_string(pos) + " is outside the list of " +
                       std::to_string(ItemCount()) + " items");
  }
  ListItem row;
  row.Text = std::string(text);
  row.SubItems = std::move(sub_items);
  row.ImageIndex = image;
  items_.insert(items_.begin() + pos, std::move(row));
  // With row 1 chosen, a row inserted at 0 makes the choice 2. No choice (-1) stays, since pos is
  // at least 0 here.
  if (SelectedIndex >= pos) SelectedIndex.Store(SelectedIndex + 1);  // the choice moves with its row
  NotifyChanged("Items");
  return pos;
}

void ListView::RemoveItem(int32_t index) {
  CheckItem(index, "RemoveItem");
  items_.erase(items_.begin() + index);
  // Removing the chosen row leaves no choice rather than passing it to a neighbour; removing row 0
  // while row 2 is chosen makes it 1. Neither raises Click.
  if (SelectedIndex == index) {
    SelectedIndex.Store(-1);
  } else if (SelectedIndex > index) {
    SelectedIndex.Store(SelectedIndex - 1);
  }
  NotifyChanged("Items");
}

void ListView::ClearItems() {
  items_.clear();
  shown_item_ = -1;
  SelectedIndex.Store(-1);
  NotifyChanged("Items");
}

const ListItem& ListView::Item(int32_t index) const {
  CheckItem(index, "Item");
  return items_[static_cast<std::size_t>(index)];
}

// Column 0 is the row's own text, so column 2 reads SubItems[1]. A negative column reads as column
// 0, and only the row index can throw.
std::string ListView::CellText(int32_t index, int32_t column) const {
  const ListItem& item = Item(index);
  if (column <= 0) return item.Text;
  const auto sub = static_cast<std::size_t>(column - 1);
  return sub < item.SubItems.size() ? item.SubItems[sub] : std::string();
}

void ListView::SetCellText(int32_t index, int32_t column, std::string_view text) {
  CheckItem(index, "SubItems");
  ListItem& item = items_[static_cast<std::size_t>(index)];
  if (column <= 0) {
    item.Text = std::string(text);
  } else {
    const auto sub = static_cast<std::size_t>(column - 1);
    // Writing column 2 of a row without sub-items first grows the vector to two, leaving an empty
    // text in column 1. The column is not held against ColumnCount().
    if (item.SubItems.size() <= sub) item.SubItems.resize(sub + 1);
    item.SubItems[sub] = std::string(text);
  }
  NotifyChanged("Items");
}

void ListView::UserSelect(int32_t index, int16_t Shift) {
  RequireUserReachable("select a row of");
  CheckItem(index, "UserSelect");
  SetFocus();
  if (MultiSelect) {
    // The anchor must be read before SelectedIndex moves at the end. Each choice becomes the next
    // anchor, so successive Shift clicks extend from the row clicked last.
    const int32_t anchor = SelectedIndex;
    if (Shift & vbCtrlMask) {
      items_[static_cast<std::size_t>(index)].Selected = !items_[static_cast<std::size_t>(index)].Selected;
    } else {
      // With anchor 4, a Shift click on row 2 marks rows 2 to 4 and unmarks the rest. Without an
      // anchor (-1) or without Shift the range is this row alone. Ctrl is tested first, so it wins
      // when both are held.
      const int32_t from = (Shift & vbShiftMask) && anchor >= 0 ? std::min(anchor, index) : index;
      const int32_t to = (Shift & vbShiftMask) && anchor >= 0 ? std::max(anchor, index) : index;
      for (int32_t i = 0; i < ItemCount(); ++i) items_[static_cast<std::size_t>(i)].Selected = i >= from && i <= to;
    }
    NotifyChanged("Items");
    // Assigning the same index would raise nothing, so Click is raised here by hand.
    if (SelectedIndex == index) {
      Raise(Click);  // the marks changed though the chosen row stayed
      return;
    }
  }
  // The setter raises Click, by when the marks are already up to date. Without MultiSelect,
  // choosing the chosen row again raises nothing.
  SelectedIndex = index;
}

void ListView::UserMouseClickItem(int32_t index, int16_t Button, int16_t Shift, double X, double Y) {
  RequireUserReachable("click");
  CheckItem(index, "UserMouseClickItem");
  SetFocus();
  Raise(MouseDown, Button, Shift, X, Y);
  // A MouseDown handler still sees the old choice. UserSelect checks reach and index again, which
  // matters if that handler hid the list or removed rows; its error then also skips MouseUp.
  if (Button == vbLeftButton) UserSelect(index, Shift);
  Raise(MouseUp, Button, Shift, X, Y);
}

void ListView::UserColumnClick(int32_t column) {
  RequireUserReachable("click a column of");
  if (column < 0 || column >= ColumnCount()) {
    throw RuntimeError(FullName() + ": column " + std::to_string(column) + " is outside the " +
                       std::to_string(ColumnCount()) + " columns");
  }
  Raise(ColumnClick, column);
}

bool ListView::UserToggleCheck(int32_t index) {
  RequireUserReachable("check a row of");
  CheckItem(index, "UserToggleCheck");
  if (!Checkboxes) throw RuntimeError(FullName() + " has no check boxes");
  const bool next = !items_[static_cast<std::size_t>(index)].Checked;
  // Starts as true, so a handler that leaves it alone agrees to the change.
  bool allow = true;
  Raise(ItemChecking, index, next, allow);
  if (!allow) {
    NotifyChanged("Items");  // the view shows the mark it kept
    return false;
  }
  // Checks the index again, since the ItemChecking handler may have removed rows, and raises
  // ItemCheck.
  SetItemChecked(index, next);
  return true;
}

void ListView::SetItemChecked(int32_t index, bool checked) {
  CheckItem(index, "Checked");
  // An unchanged mark raises no event, so an ItemCheck handler may set the same mark again without
  // calling itself endlessly.
  if (items_[static_cast<std::size_t>(index)].Checked == checked) return;
  items_[static_cast<std::size_t>(index)].Checked = checked;
  NotifyChanged("Items");
  Raise(ItemCheck, index);
}

bool ListView::ItemSelected(int32_t index) const {
  const ListItem& item = Item(index);
  return MultiSelect ? item.Selected : SelectedIndex == index;
}

// Without MultiSelect this works through SelectedIndex, so a change raises Click, and unselecting
// a row that is not the chosen one does nothing. With MultiSelect only the mark changes:
// SelectedIndex stays and no Click comes.
void ListView::SetItemSelected(int32_t index, bool selected) {
  CheckItem(index, "Selected");
  if (!MultiSelect) {
    if (selected) {
      SelectedIndex = index;
    } else if (SelectedIndex == index) {
      SelectedIndex = -1;
    }
    return;
  }
  items_[static_cast<std::size_t>(index)].Selected = selected;
  NotifyChanged("Items");
}

// Rows come in ascending order, in both modes, as ItemSelected decides; without MultiSelect there
// is at most one.
std::vector<int32_t> ListView::SelectedIndexes() const {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < ItemCount(); ++i) {
    if (ItemSelected(i)) out.push_back(i);
  }
  return out;
}

void ListView::SetItemColors(int32_t index, Color fore, Color back) {
  CheckItem(index, "colours");
  items_[static_cast<std::size_t>(index)].ForeColor = fore;
  items_[static_cast<std::size_t>(index)].BackColor = back;
  NotifyChanged("Items");
}

void ListView::SetCellForeColor(int32_t index, int32_t column, std::optional<Color> color) {
  CheckItem(index, "colours");
  // Column 0 is accepted even before a column was added, because a row always has its own text.
  if (column < 0 || column >= std::max<int32_t>(1, ColumnCount())) {
    throw RuntimeError(FullName() + ": column " + std::to_string(column) + " is outside the " +
                       std::to_string(ColumnCount()) + " columns");
  }
  std::vector<std::optional<Color>>& cells = items_[static_cast<std::size_t>(index)].CellForeColors;
  const auto at = static_cast<std::size_t>(column);
  // The cells skipped over become nullopt and so keep the row's colour.
  if (cells.size() <= at) cells.resize(at + 1);
  cells[at] = color;
  NotifyChanged("Items");
}

Color ListView::CellForeColor(int32_t index, int32_t column) const {
  CheckItem(index, "colours");
  const ListItem& item = items_[static_cast<std::size_t>(index)];
  const auto at = static_cast<std::size_t>(column);
  // A column outside the stored colours, even a negative one, falls back to the row's colour
  // instead of throwing.
  if (column >= 0 && at < item.CellForeColors.size() && item.CellForeColors[at]) return *item.CellForeColors[at];
  return item.ForeColor;
}

void ListView::SetItemImage(int32_t index, int32_t image) {
  CheckItem(index, "ImageIndex");
  items_[static_cast<std::size_t>(index)].ImageIndex = image;
  NotifyChanged("Items");
}

void ListView::CheckItem(int32_t index, const char* what) const {
  if (index < 0 || index >= ItemCount()) {
    throw RuntimeError(FullName() + ": " + what + " index " + std::to_string(index) + " is outside the list of " +
                       std::to_string(ItemCount()) + " items");
  }
}

void ListView::MakeVisible(int32_t index) {
  CheckItem(index, "MakeVisible");
  shown_item_ = index;
  NotifyChanged("MakeVisible");
}

void ListView::SetSelectedIndex(Component& owner, Prop<int32_t>& self, int32_t value) {
  auto& view = static_cast<ListView&>(owner);
  // -1 is let through as "no row". A bad index throws before Store, so the old choice stays.
  if (value != -1) view.CheckItem(value, "SelectedIndex");
  if (self.get() == value) return;
  // Stored before Click, so that the handler reads the new row. Changing to -1 raises Click too.
  self.Store(value);
  Raise(view.Click);
}

}  // namespace vb
