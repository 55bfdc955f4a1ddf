#include "platform/forms/grids.h"

#include <algorithm>

#include "platform/text/error.h"

namespace vb {

// ---- StringGrid ------------------------------------------------------------------------------------

StringGrid::StringGrid(Place where, std::string name, int16_t index) : Control(where, std::move(name), index) {
  BackColor.Store(vbWindowBackground);
  ForeColor.Store(vbWindowText);
}

void StringGrid::CheckCell(int32_t col, int32_t row, const char* what) const {
  if (col < 0 || col >= ColCount || row < 0 || row >= RowCount) {
    throw RuntimeError(FullName() + ": " + what + " cell (" + std::to_string(col) + ", " + std::to_string(row) +
                       ") is outside the grid of " + std::to_string(ColCount.get()) + " x " +
                       std::to_string(RowCount.get()));
  }
}

void StringGrid::SetCount(Component& owner, Prop<int32_t>& self, int32_t value) {
  auto& g = static_cast<StringGrid&>(owner);
  if (value < 0) throw RuntimeError(g.FullName() + ": " + self.Name() + " " + std::to_string(value) + " is negative");
  self.Store(value);
  std::erase_if(g.cells_, [&g](const auto& kv) { return kv.first.first >= g.ColCount || kv.first.second >= g.RowCount; });
  if (g.Col >= g.ColCount) g.Col.Store(std::max(0, g.ColCount - 1));
  if (g.Row >= g.RowCount) g.Row.Store(std::max(0, g.RowCount - 1));
  g.NotifyChanged("Cells");
}

std::string StringGrid::Cells(int32_t col, int32_t row) const {
  CheckCell(col, row, "Cells");
  const auto it = cells_.find({col, row});
  return it == cells_.end() ? std::string() : it->second;
}

void StringGrid::SetCells(int32_t col, int32_t row, std::string_view text) {
  CheckCell(col, row, "Cells");
  cells_[{col, row}] = std::string(text);
  NotifyChanged("Cells");
}

double StringGrid::ColWidths(int32_t col) const {
  const auto it = widths_.find(col);
  return it == widths_.end() ? DefaultColWidth.get() : it->second;
}

void StringGrid::SetColWidths(int32_t col, double width) {
  CheckCell(col, 0, "ColWidths");
  widths_[col] = width;
  NotifyChanged("Cells");
}

std::vector<std::string> StringGrid::Rows(int32_t row) const {
  std::vector<std::string> out;
  const int32_t columns = ColCount;
  out.reserve(static_cast<std::size_t>(std::max(columns, 0)));
  for (int32_t c = 0; c < columns; ++c) out.push_back(Cells(c, row));
  return out;
}

bool StringGrid::UserSelectCell(int32_t col, int32_t row) {
  RequireUserReachable("choose a cell of");
  CheckCell(col, row, "UserSelectCell");
  if (col < FixedCols || row < FixedRows) throw RuntimeError(FullName() + ": a heading cell cannot be chosen");
  SetFocus();
  bool can = true;
  Raise(SelectCell, col, row, can);
  if (!can) return false;
  Col = col;
  Row = row;
  Raise(Click);
  return true;
}

void StringGrid::UserMouseClickCell(int32_t col, int32_t row, int16_t Button, int16_t Shift, double X, double Y) {
  RequireUserReachable("click");
  CheckCell(col, row, "UserMouseClickCell");
  SetFocus();
  Raise(MouseDown, Button, Shift, X, Y);
  if (Button == vbLeftButton && col >= FixedCols && row >= FixedRows) UserSelectCell(col, row);
  Raise(MouseUp, Button, Shift, X, Y);
}

void StringGrid::UserEditCell(int32_t col, int32_t row, std::string_view text) {
  if (!Editing) throw RuntimeError(FullName() + " is not editable: a user cannot type into it");
  if (!UserSelectCell(col, row)) return;
  SetCells(col, row, text);
  Raise(SetEditText, col, row, std::string(text));
}

// ---- TreeView --------------------------------------------------------------------------------------

void TreeView::CheckNode(int32_t id, const char* what) const {
  if (!nodes_.count(id)) throw RuntimeError(FullName() + ": " + what + ": there is no node " + std::to_string(id));
}

int32_t TreeView::AddNode(int32_t parent, std::string_view text, int32_t image) {
  if (parent != -1) CheckNode(parent, "AddNode");
  TreeNode n;
  n.Id = next_id_++;
  n.Parent = parent;
  n.Text = std::string(text);
  n.ImageIndex = image;
  n.SelectedIndex = image;
  nodes_[n.Id] = n;
  (parent == -1 ? top_ : nodes_[parent].Children).push_back(n.Id);
  NotifyChanged("Nodes");
  return n.Id;
}

void TreeView::RemoveNode(int32_t id) {
  CheckNode(id, "RemoveNode");
  std::vector<int32_t> gone{id};
  for (std::size_t i = 0; i < gone.size(); ++i) {
    for (int32_t child : nodes_[gone[i]].Children) gone.push_back(child);
  }
  const int32_t parent = nodes_[id].Parent;
  auto& siblings = parent == -1 ? top_ : nodes_[parent].Children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
  const bool lost_choice = std::find(gone.begin(), gone.end(), Selected.get()) != gone.end();
  for (int32_t g : gone) nodes_.erase(g);
  NotifyChanged("Nodes");
  if (lost_choice) Selected = -1;
}

void TreeView::Clear() {
  nodes_.clear();
  top_.clear();
  NotifyChanged("Nodes");
  Selected = -1;
}

const TreeNode& TreeView::Node(int32_t id) const {
  CheckNode(id, "Node");
  return nodes_.at(id);
}

void TreeView::SetNodeText(int32_t id, std::string_view text) {
  CheckNode(id, "Text");
  nodes_[id].Text = std::string(text);
  NotifyChanged("Nodes");
}

void TreeView::SetExpanded(int32_t id, bool expanded) {
  CheckNode(id, "Expanded");
  nodes_[id].Expanded = expanded;
  NotifyChanged("Nodes");
}

void TreeView::SetNodeData(int32_t id, int32_t data) {
  CheckNode(id, "Data");
  nodes_[id].Data = data;
}

void TreeView::SetNodeImages(int32_t id, int32_t image, int32_t selected_image) {
  CheckNode(id, "ImageIndex");
  nodes_[id].ImageIndex = image;
  nodes_[id].SelectedIndex = selected_image;
  NotifyChanged("Nodes");
}

void TreeView::SetNodeExpandedImage(int32_t id, int32_t image) {
  CheckNode(id, "ExpandedImageIndex");
  nodes_[id].ExpandedIndex = image;
  NotifyChanged("Nodes");
}

int32_t TreeView::ShownImage(int32_t id) const {
  const TreeNode& n = Node(id);
  if (Selected == id) return n.SelectedIndex;
  if (n.Expanded && n.ExpandedIndex >= 0) return n.ExpandedIndex;
  return n.ImageIndex;
}

std::string TreeView::NodePath(int32_t id) const {
  std::string path = Node(id).Text;
  for (int32_t p = Node(id).Parent; p != -1; p = Node(p).Parent) path = Node(p).Text + "\\" + path;
  return path;
}

std::vector<int32_t> TreeView::VisibleNodes() const {
  std::vector<int32_t> out;
  std::vector<int32_t> stack(top_.rbegin(), top_.rend());
  while (!stack.empty()) {
    const int32_t id = stack.back();
    stack.pop_back();
    out.push_back(id);
    const TreeNode& n = nodes_.at(id);
    if (n.Expanded) stack.insert(stack.end(), n.Children.rbegin(), n.Children.rend());
  }
  return out;
}

void TreeView::SetSelected(Component& owner, Prop<int32_t>& self, int32_t value) {
  auto& t = static_cast<TreeView&>(owner);
  if (value != -1) t.CheckNode(value, "Selected");
  if (self.get() == value) return;
  self.Store(value);
  Raise(t.Change);
}

void TreeView::UserMouseClickNode(int32_t id, int16_t Button, int16_t Shift, double X, double Y) {
  RequireUserReachable("click");
  CheckNode(id, "UserMouseClickNode");
  SetFocus();
  Raise(MouseDown, Button, Shift, X, Y);
  if (Button == vbLeftButton) UserSelect(id);
  Raise(MouseUp, Button, Shift, X, Y);
}

void TreeView::UserSelect(int32_t id) {
  RequireUserReachable("choose a node of");
  CheckNode(id, "UserSelect");
  const auto shown = VisibleNodes();
  if (std::find(shown.begin(), shown.end(), id) == shown.end()) {
    throw RuntimeError(FullName() + ": node " + std::to_string(id) + " is inside a collapsed node: a user cannot see it");
  }
  SetFocus();
  Selected = id;
  Raise(Click);
}

bool TreeView::UserExpand(int32_t id, bool expand) {
  RequireUserReachable("expand a node of");
  CheckNode(id, "UserExpand");
  if (nodes_[id].Expanded == expand || nodes_[id].Children.empty()) return false;
  bool allow = true;
  Raise(expand ? Expanding : Collapsing, id, allow);
  if (!allow) return false;
  SetExpanded(id, expand);
  Raise(expand ? Expanded : Collapsed, id);
  return true;
}

}  // namespace vb
