// The list view in report mode: a list of rows under column headers, each row a text in the first
// column and sub-item texts in the others (a program's log with its time and detail columns).
//
//   vb::ListView ListView_Log{this, "ListView_Log"};
//   ListView_Log.AddColumn("メッセージ", 4000);
//   ListView_Log.AddColumn("時刻", 1500);
//   ListView_Log.AddItem("ファイルを読み込みました。", {"10:00:00"}, 0, 0);  // on top
//
// Only the report view is kept (a list view's icon and list views show the same items without
// columns). Column widths are in the form's units, as control sizes are.
//
// Rows may carry a small picture (SmallImages, ImageIndex), a check box (Checkboxes), their own colours,
// and several may be selected at once (MultiSelect); SelectedIndex is then the row chosen last.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/controls.h"

namespace vb {

struct ColumnHeader {
  std::string Text;
  double Width = 0;
  int16_t Alignment = 0;  // 0 left, 1 right, 2 centre
};

struct ListItem {
  std::string Text;
  std::vector<std::string> SubItems;  // SubItems[0] shows in the second column
  int32_t ImageIndex = -1;            // the small picture before the text, -1 none
  bool Checked = false;               // its check box (Checkboxes)
  bool Selected = false;              // marked (with MultiSelect; else the SelectedIndex row)
  Color ForeColor = vbWindowText;     // the row's text and background
  Color BackColor = vbWindowBackground;
  // A cell's own text colour by column (0 the item's text), in place of the row's; none past the end.
  std::vector<std::optional<Color>> CellForeColors;
};

class ImageList;

// Item changes are news to the host as "Items", column changes as "Columns". An index outside the
// items or columns is a RuntimeError naming the control.
class ListView : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "ListView"; }
  bool CanFocus() const override { return true; }

  Prop<bool> FullRowSelect{this, "FullRowSelect", true};
  Prop<bool> GridLines{this, "GridLines"};
  Prop<bool> HideColumnHeaders{this, "HideColumnHeaders"};
  // The chosen row, -1 none. A change (from code or by the user) fires Click.
  Prop<int32_t> SelectedIndex{this, "SelectedIndex", -1, &ListView::SetSelectedIndex};
  Prop<bool> Checkboxes{this, "Checkboxes"};
  Prop<bool> MultiSelect{this, "MultiSelect"};
  Prop<ImageList*> SmallImages{this, "SmallImages", nullptr};

  // A column header was clicked (0 the first column).
  std::function<void(int32_t Column)> ColumnClick;
  // A user is about to change a row's check mark to NewValue; Allow = false refuses it.
  std::function<void(int32_t Index, bool NewValue, bool& Allow)> ItemChecking;
  // A row's check mark changed (from code or by a user).
  std::function<void(int32_t Index)> ItemCheck;

  // Columns.
  int32_t AddColumn(std::string_view text, double width, int16_t alignment = 0);
  void ClearColumns();
  const std::vector<ColumnHeader>& Columns() const { return columns_; }
  void SetColumnWidth(int32_t column, double width);
  int32_t ColumnCount() const { return static_cast<int32_t>(columns_.size()); }

  // Items. `index` places the new row (0: on top; default: at the end); returns where it went.
  int32_t AddItem(std::string_view text, std::vector<std::string> sub_items = {}, int32_t image = -1,
                  std::optional<int32_t> index = std::nullopt);
  void RemoveItem(int32_t index);
  void ClearItems();
  int32_t ItemCount() const { return static_cast<int32_t>(items_.size()); }
  const ListItem& Item(int32_t index) const;
  const std::vector<ListItem>& Items() const { return items_; }
  // The text in column `column` of a row (0: the item's own text); "" where the row has none.
  std::string CellText(int32_t index, int32_t column) const;
  void SetCellText(int32_t index, int32_t column, std::string_view text);

  // The user chooses a row. With MultiSelect, Shift (vbShiftMask) marks the rows from the last chosen one
  // to this one, Ctrl (vbCtrlMask) flips this row's mark and keeps the others, neither marks this row alone.
  void UserSelect(int32_t index, int16_t Shift = 0);
  // The user clicks the row `index` with the mouse: the focus comes here, MouseDown, the left button
  // chooses the row as it goes down (as UserSelect), then MouseUp.
  void UserMouseClickItem(int32_t index, int16_t Button = vbLeftButton, int16_t Shift = 0, double X = 0, double Y = 0);
  void UserColumnClick(int32_t column);
  // The user clicks a row's check box: ItemChecking may refuse; returns whether the mark changed.
  bool UserToggleCheck(int32_t index);

  bool ItemChecked(int32_t index) const { return Item(index).Checked; }
  void SetItemChecked(int32_t index, bool checked);
  bool ItemSelected(int32_t index) const;
  void SetItemSelected(int32_t index, bool selected);
  std::vector<int32_t> SelectedIndexes() const;
  int32_t SelCount() const { return static_cast<int32_t>(SelectedIndexes().size()); }
  void SetItemColors(int32_t index, Color fore, Color back);
  // One cell's text colour (as a list view's custom drawing of a sub-item gives it); nullopt gives the
  // cell back to the row's colour. CellForeColor is the colour the cell's text shows in.
  void SetCellForeColor(int32_t index, int32_t column, std::optional<Color> color);
  Color CellForeColor(int32_t index, int32_t column) const;
  void SetItemImage(int32_t index, int32_t image);
  // Scrolls the list so that the row is in view (a list item's MakeVisible); the host is told
  // as "MakeVisible" each time, so a row the user scrolled away from comes back. ShownItem is the row
  // asked for last, -1 none (cleared with the items).
  void MakeVisible(int32_t index);
  int32_t ShownItem() const { return shown_item_; }

 private:
  void CheckItem(int32_t index, const char* what) const;
  static void SetSelectedIndex(Component& owner, Prop<int32_t>& self, int32_t value);

  std::vector<ColumnHeader> columns_;
  std::vector<ListItem> items_;
  int32_t shown_item_ = -1;
};

}  // namespace vb
