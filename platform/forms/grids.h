// A grid of texts (string grid) and a tree of nodes (tree view).
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/controls.h"

namespace vb {

class ImageList;

// Cells(Col, Row) of ColCount x RowCount texts; the first FixedCols columns and FixedRows rows are
// headings a user cannot choose. Col, Row are the current cell. Changing the counts keeps the texts that
// stay inside. A cell outside the grid is a RuntimeError naming it.
class StringGrid : public Control {
 public:
  StringGrid(Place where, std::string name, int16_t index = -1);
  const char* TypeName() const override { return "StringGrid"; }
  bool CanFocus() const override { return true; }

  Prop<int32_t> ColCount{this, "ColCount", 5, &StringGrid::SetCount};
  Prop<int32_t> RowCount{this, "RowCount", 5, &StringGrid::SetCount};
  Prop<int32_t> FixedCols{this, "FixedCols", 1};
  Prop<int32_t> FixedRows{this, "FixedRows", 1};
  Prop<double> DefaultColWidth{this, "DefaultColWidth", 64 * 15};
  Prop<double> DefaultRowHeight{this, "DefaultRowHeight", 24 * 15};
  Prop<bool> Editing{this, "Editing"};  // a user may type into the cells
  Prop<int32_t> Col{this, "Col", 1};
  Prop<int32_t> Row{this, "Row", 1};

  // A user is about to choose (ACol, ARow); CanSelect = false refuses. Then Click fires.
  std::function<void(int32_t ACol, int32_t ARow, bool& CanSelect)> SelectCell;
  // A user changed a cell's text.
  std::function<void(int32_t ACol, int32_t ARow, const std::string& Value)> SetEditText;

  std::string Cells(int32_t col, int32_t row) const;
  void SetCells(int32_t col, int32_t row, std::string_view text);
  double ColWidths(int32_t col) const;
  void SetColWidths(int32_t col, double width);
  // One row's texts at once (the grid's Rows[i]).
  std::vector<std::string> Rows(int32_t row) const;

  bool UserSelectCell(int32_t col, int32_t row);
  // The user clicks the cell with the mouse at (X, Y): the focus comes here, MouseDown, the left button
  // chooses the cell as it goes down (SelectCell, then Click; a heading cell is not chosen), then MouseUp.
  void UserMouseClickCell(int32_t col, int32_t row, int16_t Button = vbLeftButton, int16_t Shift = 0, double X = 0,
                          double Y = 0);
  void UserEditCell(int32_t col, int32_t row, std::string_view text);

 private:
  void CheckCell(int32_t col, int32_t row, const char* what) const;
  static void SetCount(Component& owner, Prop<int32_t>& self, int32_t value);
  std::map<std::pair<int32_t, int32_t>, std::string> cells_;
  std::map<int32_t, double> widths_;
};

struct TreeNode {
  int32_t Id = -1;
  int32_t Parent = -1;  // -1: a top-level node
  std::string Text;
  int32_t ImageIndex = -1;
  int32_t SelectedIndex = -1;
  int32_t ExpandedIndex = -1;  // the picture while it is open and not chosen (-1: its ImageIndex)
  bool Expanded = false;
  int32_t Data = 0;
  std::vector<int32_t> Children;
};

// Nodes are addressed by the id AddNode gives (ids are not reused). Selected is the chosen node (-1
// none); a change fires Change. A user expanding or collapsing asks Expanding / Collapsing first and
// tells Expanded / Collapsed after.
class TreeView : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "TreeView"; }
  bool CanFocus() const override { return true; }

  Prop<int32_t> Selected{this, "Selected", -1, &TreeView::SetSelected};
  Prop<ImageList*> Images{this, "Images", nullptr};
  Prop<bool> ShowLines{this, "ShowLines", true};
  Prop<bool> ReadOnly{this, "ReadOnly", true};
  std::function<void(int32_t Node, bool& AllowExpansion)> Expanding;
  std::function<void(int32_t Node, bool& AllowCollapse)> Collapsing;
  // After a user's expanding or collapsing took place.
  std::function<void(int32_t Node)> Expanded;
  std::function<void(int32_t Node)> Collapsed;

  // Adds a node under `parent` (-1: at the top level), last among its siblings; returns its id.
  int32_t AddNode(int32_t parent, std::string_view text, int32_t image = -1);
  // Removes the node with everything under it.
  void RemoveNode(int32_t id);
  void Clear();
  const TreeNode& Node(int32_t id) const;
  std::vector<int32_t> TopNodes() const { return top_; }
  int32_t NodeCount() const { return static_cast<int32_t>(nodes_.size()); }
  void SetNodeText(int32_t id, std::string_view text);
  void SetExpanded(int32_t id, bool expanded);
  void SetNodeData(int32_t id, int32_t data);
  // The picture of a node, and the one it shows while it is the selected node.
  void SetNodeImages(int32_t id, int32_t image, int32_t selected_image);
  // The picture an open node shows while it is not the chosen one (a folder's open folder).
  void SetNodeExpandedImage(int32_t id, int32_t image);
  // The picture the node shows now: the chosen node its selected picture, an open node its open one.
  int32_t ShownImage(int32_t id) const;
  // "parent\child" texts from the top.
  std::string NodePath(int32_t id) const;
  // The nodes a user sees, top to bottom (children of collapsed nodes are hidden).
  std::vector<int32_t> VisibleNodes() const;

  void UserSelect(int32_t id);
  // The user clicks the node with the mouse at (X, Y): the focus comes here, MouseDown, the left button
  // chooses the node as it goes down (Change when it was not chosen, then Click), then MouseUp.
  void UserMouseClickNode(int32_t id, int16_t Button = vbLeftButton, int16_t Shift = 0, double X = 0, double Y = 0);
  bool UserExpand(int32_t id, bool expand);

 private:
  void CheckNode(int32_t id, const char* what) const;
  static void SetSelected(Component& owner, Prop<int32_t>& self, int32_t value);
  std::map<int32_t, TreeNode> nodes_;
  std::vector<int32_t> top_;
  int32_t next_id_ = 0;
};

}  // namespace vb
