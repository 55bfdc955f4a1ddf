// Lists, grids, trees, the small input controls, and what a user does with the mouse and modal windows.
#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/forms/forms_fixture.h"

namespace vb {
namespace {

class KindsForm : public Form {
 public:
  ListView Parts{this, "Parts"};
  StringGrid Grid{this, "Grid"};
  TreeView Tree{this, "Tree"};
  SpinEdit Spin{this, "Spin"};
  TextBox Count{this, "Count"};
  UpDown Arrows{this, "Arrows"};
  DateTimePicker Day{this, "Day"};
  ProgressBar Progress{this, "Progress"};
  CheckListBox Choices{this, "Choices"};
  ButtonEdit Folder{this, "Folder"};
  CommandButton OK{this, "OK"};
  CommandButton Cancel{this, "Cancel"};
  PictureBox Pic{this, "Pic"};
  KindsForm() { Name = "Kinds"; }
};

class WindowKindsTest : public FormsTest {};

// Check boxes with a veto, row colours and pictures, multi-select by Shift and Ctrl, and column clicks.
TEST_F(WindowKindsTest, ListViewChecksSelectionAndColumns) {
  KindsForm f;
  ListView& lv = f.Parts;
  lv.AddColumn("名前", 2000);
  lv.AddColumn("数", 800, 1);
  for (const char* name : {"a", "b", "c", "d", "e"}) lv.AddItem(name);
  lv.Checkboxes = true;
  std::vector<std::string> log;
  lv.ItemChecking = [&](int32_t i, bool next, bool& allow) {
    log.push_back("asking " + std::to_string(i) + (next ? " on" : " off"));
    allow = i != 2;
  };
  lv.ItemCheck = [&](int32_t i) { log.push_back("checked " + std::to_string(i)); };
  lv.ColumnClick = [&](int32_t c) { log.push_back("column " + std::to_string(c)); };
  EXPECT_TRUE(lv.UserToggleCheck(1));
  EXPECT_FALSE(lv.UserToggleCheck(2));
  lv.SetItemChecked(2, true);  // code does not ask
  lv.UserColumnClick(1);
  EXPECT_EQ(log, (std::vector<std::string>{"asking 1 on", "checked 1", "asking 2 on", "checked 2", "column 1"}));
  EXPECT_TRUE(lv.ItemChecked(2));
  EXPECT_NE(ErrorOf([&] { lv.UserColumnClick(2); }), "");

  lv.SetItemColors(3, vbRed, vbYellow);
  lv.SetItemImage(3, 4);
  EXPECT_EQ(lv.Item(3).ForeColor, vbRed);
  EXPECT_EQ(lv.Item(3).ImageIndex, 4);

  lv.MultiSelect = true;
  lv.UserSelect(1);
  lv.UserSelect(3, vbShiftMask);
  EXPECT_EQ(lv.SelectedIndexes(), (std::vector<int32_t>{1, 2, 3}));
  lv.UserSelect(2, vbCtrlMask);
  lv.UserSelect(4, vbCtrlMask);
  EXPECT_EQ(lv.SelectedIndexes(), (std::vector<int32_t>{1, 3, 4}));
  lv.UserSelect(0);
  EXPECT_EQ(lv.SelCount(), 1);
}

// A string grid keeps texts inside its counts, refuses heading cells, and SelectCell may refuse a cell.
TEST_F(WindowKindsTest, StringGridCellsAndChoice) {
  KindsForm f;
  StringGrid& g = f.Grid;
  g.ColCount = 3;
  g.RowCount = 4;
  g.SetCells(0, 0, "No");
  g.SetCells(2, 3, "last");
  EXPECT_EQ(g.Rows(0), (std::vector<std::string>{"No", "", ""}));
  g.RowCount = 3;
  g.RowCount = 4;
  EXPECT_EQ(g.Cells(2, 3), "");  // dropped with its row
  EXPECT_NE(ErrorOf([&] { g.Cells(3, 0); }), "");
  EXPECT_NE(ErrorOf([&] { g.UserSelectCell(0, 1); }), "");
  g.SelectCell = [](int32_t c, int32_t, bool& can) { can = c != 2; };
  EXPECT_FALSE(g.UserSelectCell(2, 2));
  EXPECT_TRUE(g.UserSelectCell(1, 2));
  EXPECT_EQ(g.Col.get(), 1);
  EXPECT_EQ(g.Row.get(), 2);
  EXPECT_NE(ErrorOf([&] { g.UserEditCell(1, 1, "x"); }), "");
  g.Editing = true;
  std::string edited;
  g.SetEditText = [&](int32_t, int32_t, const std::string& v) { edited = v; };
  g.UserEditCell(1, 1, "12");
  EXPECT_EQ(g.Cells(1, 1), "12");
  EXPECT_EQ(edited, "12");
}

// Tree nodes: paths, what a user sees of collapsed nodes, vetoed expansion, and removal with the choice.
TEST_F(WindowKindsTest, TreeNodes) {
  KindsForm f;
  TreeView& t = f.Tree;
  const int32_t root = t.AddNode(-1, "材料");
  const int32_t steel = t.AddNode(root, "SPCC");
  const int32_t thin = t.AddNode(steel, "0.8");
  t.AddNode(-1, "機械");
  EXPECT_EQ(t.NodePath(thin), "材料\\SPCC\\0.8");
  EXPECT_EQ(t.VisibleNodes().size(), 2u);
  EXPECT_NE(ErrorOf([&] { t.UserSelect(thin); }), "");
  t.Expanding = [&](int32_t n, bool& allow) { allow = n != steel; };
  std::vector<std::string> told;
  t.Expanded = [&](int32_t n) { told.push_back("+" + t.Node(n).Text); };
  t.Collapsed = [&](int32_t n) { told.push_back("-" + t.Node(n).Text); };
  EXPECT_TRUE(t.UserExpand(root, true));
  EXPECT_FALSE(t.UserExpand(steel, true));  // vetoed: nothing told
  EXPECT_EQ(t.VisibleNodes(), (std::vector<int32_t>{root, steel, 3}));
  EXPECT_TRUE(t.UserExpand(root, false));
  EXPECT_TRUE(t.UserExpand(root, true));
  EXPECT_EQ(told, (std::vector<std::string>{"+材料", "-材料", "+材料"}));
  int changes = 0;
  t.Change = [&] { ++changes; };
  t.UserSelect(steel);
  t.RemoveNode(root);
  EXPECT_EQ(t.Selected.get(), -1);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(t.NodeCount(), 1);
}

// Spin edits and up-downs keep their limits; dates must be real; progress clamps; check lists fire
// ClickCheck; an edit's button fires ButtonClick.
TEST_F(WindowKindsTest, SmallControls) {
  KindsForm f;
  f.Spin.MinValue = 1;
  f.Spin.MaxValue = 988;
  f.Spin.SetValue(1000);
  EXPECT_EQ(f.Spin.Text.get(), "988");
  f.Spin.UserSpin(-2);
  EXPECT_EQ(f.Spin.Value(), 986);
  f.Spin.Text = "";
  f.Spin.Type("1a2");
  EXPECT_EQ(f.Spin.Text.get(), "12");

  f.Arrows.Associate = &f.Count;
  f.Arrows.Max = 3;
  f.Arrows.Wrap = true;
  f.Arrows.Position = 3;
  EXPECT_EQ(f.Count.Text.get(), "3");
  f.Arrows.UserClickArrow(true);
  EXPECT_EQ(f.Arrows.Position.get(), 0);
  f.Arrows.Changing = [](bool& allow, bool up) { allow = !up; };
  f.Arrows.UserClickArrow(true);
  EXPECT_EQ(f.Count.Text.get(), "0");

  f.Day.UserPick(2024, 2, 29);
  EXPECT_EQ(f.Day.Date.get(), "2024/02/29");
  EXPECT_EQ(f.Day.Month(), 2);
  EXPECT_NE(ErrorOf([&] { f.Day.Date = "2023/02/29"; }), "");
  EXPECT_NE(ErrorOf([&] { f.Day.Date = "2023-01-01"; }), "");

  f.Progress.Max = 200;
  f.Progress.Position = 250;
  EXPECT_EQ(f.Progress.Position.get(), 200);
  f.Progress.Position = 50;
  EXPECT_DOUBLE_EQ(f.Progress.Fraction(), 0.25);

  int checks = 0, clicks = 0;
  f.Choices.ClickCheck = [&] { ++checks; };
  f.Choices.Click = [&] { ++clicks; };
  f.Choices.AddItem("A");
  f.Choices.AddItem("B");
  f.Choices.UserToggleCheck(1);
  f.Choices.SetChecked(1, true);
  EXPECT_TRUE(f.Choices.Checked(1));
  EXPECT_EQ(f.Choices.CheckedCount(), 1);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(clicks, 0);

  int pressed = 0;
  f.Folder.ButtonClick = [&] { ++pressed; };
  f.Folder.UserClickButton();
  f.Folder.ButtonVisible = false;
  EXPECT_NE(ErrorOf([&] { f.Folder.UserClickButton(); }), "");
  EXPECT_EQ(pressed, 1);
}

// ShowModal answers the ModalResult that ended it: a button's, Esc's Cancel, or Cancel for a form closed
// without one; the answer hides the form.
TEST_F(WindowKindsTest, ModalResults) {
  KindsForm f;
  f.OK.ModalResult = mrOk;
  f.Cancel.Cancel = true;
  f.Cancel.ModalResult = mrCancel;
  struct Answer : FormsHost {
    std::function<void(Form&)> answer;
    void ShowModal(Form& form) override { answer(form); }
  } host;
  SetFormsHost(&host);
  host.answer = [&](Form&) { f.OK.UserClick(); };
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_FALSE(f.Visible);
  host.answer = [&](Form& form) { form.UserEscape(); };
  EXPECT_EQ(f.ShowModal(), mrCancel);
  f.Cancel.Visible = false;  // no Cancel button: Esc still answers Cancel
  EXPECT_EQ(f.ShowModal(), mrCancel);
  host.answer = [&](Form& form) { form.Hide(); };
  EXPECT_EQ(f.ShowModal(), mrCancel);
  host.answer = [&](Form&) {};
  EXPECT_EQ(f.ShowModal(), mrNone);  // still shown
  f.ModalResult = mrOk;              // outside a run it only stores
  EXPECT_TRUE(f.Visible);
  SetFormsHost(nullptr);
}

// Mouse clicks carry Shift and Ctrl; the wheel goes to the control, then the form; a drop needs a
// target that takes it, and the source hears where it ended.
TEST_F(WindowKindsTest, MouseWheelAndDragDrop) {
  KindsForm f;
  std::vector<std::string> log;
  f.Pic.MouseDown = [&](int16_t b, int16_t s, double x, double y) {
    log.push_back("down " + std::to_string(b) + " " + std::to_string(s) + " " + std::to_string(int(x)) + "," +
                  std::to_string(int(y)));
  };
  f.Pic.UserMouseClick(vbLeftButton, vbShiftMask | vbCtrlMask, 10, 20);
  f.MouseWheel = [&](int16_t, int32_t d, double, double, bool& handled) {
    log.push_back("form wheel " + std::to_string(d));
    handled = true;
  };
  EXPECT_TRUE(f.Pic.UserMouseWheel(-120));
  f.Pic.MouseWheel = [&](int16_t s, int32_t d, double, double, bool& handled) {
    log.push_back("pic wheel " + std::to_string(d) + " " + std::to_string(s));
    handled = true;
  };
  EXPECT_TRUE(f.Pic.UserMouseWheel(240, vbCtrlMask));

  f.Parts.EndDrag = [&](Control* target, double, double) { log.push_back(target ? "ended on " + target->Name : "ended nowhere"); };
  EXPECT_FALSE(f.Parts.UserDragDrop(f.Tree));  // the tree takes no drops
  f.Tree.DragOver = [&](Control& src, double, double, int16_t state, bool& accept) {
    accept = src.Name == "Parts" && state == vbEnter;
  };
  f.Tree.DragDrop = [&](Control& src, double x, double y) {
    log.push_back("drop " + src.Name + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
  };
  EXPECT_FALSE(f.Grid.UserDragDrop(f.Tree));
  EXPECT_TRUE(f.Parts.UserDragDrop(f.Tree, 5, 6));
  EXPECT_EQ(log, (std::vector<std::string>{"down 1 3 10,20", "form wheel -120", "pic wheel 240 2", "ended nowhere",
                                           "drop Parts 5,6", "ended on Tree"}));
}

// A drag begun by program goes to the host, which carries it on screen; only vbBeginDrag starts one.
TEST_F(WindowKindsTest, ADragBegunByProgramIsHandedToTheHost) {
  KindsForm f;
  struct Dragging : FormsHost {
    std::vector<Control*> begun;
    void BeginDrag(Control& c) override { begun.push_back(&c); }
  } host;
  f.Pic.Drag(0);
  SetFormsHost(&host);
  f.Pic.Drag(0);
  f.Pic.Drag(vbEndDrag);
  f.Pic.Drag();
  SetFormsHost(nullptr);
  f.Parts.Drag(vbBeginDrag);  // headless: nothing to carry it
  EXPECT_EQ(host.begun, (std::vector<Control*>{&f.Pic}));
}

}  // namespace
}  // namespace vb
