// The list view in report mode: a list of rows under column headers, each row a text in the first
// column and sub-item texts in the others (a program's log with its time and detail columns).
//
//   vb::ListView ListView_Log{this, "ListView_Log"};
//   ListView_Log.AddColumn("メッセージ", 4000);
//   ListView_Log.AddColumn("時刻", 1500);
//   ListView_Log.AddItem("ファイルを読み込みました。", {"10:00:00"}, 0, 0);  // on top
//
// Only the report view is kept (the original's icon and list views show the same items without
// columns). Column widths are in the form's units, as control sizes are.
#pragma once
#include <cstdint>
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
};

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

  // The user chooses a row.
  void UserSelect(int32_t index);

 private:
  void CheckItem(int32_t index, const char* what) const;
  static void SetSelectedIndex(Component& owner, Prop<int32_t>& self, int32_t value);

  std::vector<ColumnHeader> columns_;
  std::vector<ListItem> items_;
};

}  // namespace vb
