// The on-screen views of the window kinds beyond the intrinsic controls: menus and tool bars from
// actions, aligned panels with a dock site and a docked window, pages, the status bar, the splitter,
// lists, grids, trees, the small input controls, MDI children, and what a user does with them.
#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QDateEdit>
#include <QGuiApplication>
#include <QScreen>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "platform/qt/qt_test_support.h"

namespace vb::testing {
namespace {

class ListWindow : public Form, public Dockable {
 public:
  ListView List{this, "List"};
  ListWindow() {
    Caption = "部品リスト";
    ScaleWidth = 3000;
    ScaleHeight = 3000;
    List.Align = vbAlignClient;
    List.AddColumn("部品", 1500);
    List.AddColumn("数", 900, 1);
    List.Checkboxes = true;
    List.AddItem("ｴﾙﾎﾞ", {"2"});
    List.AddItem("直管", {"5"});
    List.SetItemChecked(1, true);
    List.SetItemColors(0, vbRed, vbYellow);
    List.SetCellForeColor(1, 1, vbBlue);
  }
};

class MainWindow : public MDIForm {
 public:
  Action Action_Open{this, "Action_Open"};
  Action Action_Grid{this, "Action_Grid"};
  MainMenu MainMenu1{this, "MainMenu1"};
  MenuItem Menu_File{MainMenu1, "Menu_File"};
  MenuItem Menu_Open{Menu_File, "Menu_Open"};
  MenuItem Menu_Sep{Menu_File, "Menu_Sep"};
  MenuItem Menu_Grid{Menu_File, "Menu_Grid"};
  ToolBar ToolBar1{this, "ToolBar1"};
  ToolButton Tool_Open{ToolBar1, "Tool_Open"};
  ToolButton Tool_Grid{ToolBar1, "Tool_Grid"};
  Panel Panel_DockSite{this, "Panel_DockSite"};
  Splitter Splitter1{this, "Splitter1"};
  PageControl Pages{this, "Pages"};
  TabSheet Sheet_Grid{Pages, "Sheet_Grid"};
  TabSheet Sheet_Tree{Pages, "Sheet_Tree"};
  TabSheet Sheet_Hidden{Pages, "Sheet_Hidden"};
  StringGrid Grid{Sheet_Grid, "Grid"};
  TreeView Tree{Sheet_Tree, "Tree"};
  StatusBar Status{this, "Status"};  // created before the input panel: the outer of the two bottom bars
  Panel Panel_Input{this, "Panel_Input"};
  SpinEdit Spin{Panel_Input, "Spin"};
  TextBox Count{Panel_Input, "Count"};
  UpDown Arrows{Panel_Input, "Arrows"};
  DateTimePicker Day{Panel_Input, "Day"};
  ProgressBar Progress{Panel_Input, "Progress"};
  CheckListBox Choices{Panel_Input, "Choices"};
  ButtonEdit Folder{Panel_Input, "Folder"};
  PopupMenu Popup1{this, "Popup1"};
  MenuItem Popup_Open{Popup1, "Popup_Open"};
  int opened = 0;

  MainWindow() {
    Name = "MainWindow";
    Caption = "Ruza";
    ScaleWidth = 12000;
    ScaleHeight = 8250;
    Move(0, 0, 12000, 8250);
    Action_Open.Caption = "開く(&O)";
    Action_Open.ShortCut = "Ctrl+O";
    Action_Open.Hint = "開く";
    Action_Open.Execute = [this] { ++opened; };
    Action_Grid.Caption = "グリッド";
    Action_Grid.AutoCheck = true;
    Menu_File.Caption = "ファイル(&F)";
    Menu_Open.Action = &Action_Open;
    Menu_Sep.Caption = "-";
    Menu_Grid.Action = &Action_Grid;
    Tool_Open.Action = &Action_Open;
    Tool_Grid.Action = &Action_Grid;
    Popup_Open.Action = &Action_Open;
    Panel_DockSite.Align = vbAlignLeft;
    Panel_DockSite.Width = 3000;
    Panel_DockSite.Dock.IsDockSite = true;
    Splitter1.Align = vbAlignLeft;
    Splitter1.MinSize = 900;
    Pages.Align = vbAlignRight;
    Pages.Width = 4500;
    Sheet_Grid.Caption = "グリッド";
    Sheet_Tree.Caption = "ツリー";
    Sheet_Hidden.Caption = "隠し";
    Sheet_Hidden.TabVisible = false;
    Pages.PageIndex = 0;
    Grid.Move(0, 0, 4400, 2400);
    Grid.ColCount = 3;
    Grid.RowCount = 4;
    Grid.SetCells(0, 0, "No");
    Grid.SetCells(1, 0, "材料");
    Grid.SetCells(1, 1, "SPCC");
    Tree.Move(0, 0, 4400, 2400);
    const int32_t root = Tree.AddNode(-1, "材料");
    Tree.AddNode(root, "SPCC");
    Tree.SetExpanded(root, true);
    Panel_Input.Align = vbAlignBottom;
    Panel_Input.Height = 1500;
    Spin.Move(150, 150, 1200, 360);
    Spin.MinValue = 1;
    Spin.MaxValue = 988;
    Spin.SetValue(5);
    Count.Move(1500, 150, 900, 360);
    Arrows.Move(2400, 150, 255, 360);
    Arrows.Associate = &Count;
    Arrows.Max = 10;
    Day.Move(2850, 150, 1800, 360);
    Day.Date = "2024/02/29";
    Progress.Move(4800, 150, 2400, 300);
    Progress.Position = 40;
    Choices.Move(7350, 150, 1800, 1200);
    Choices.AddItem("SPCC");
    Choices.AddItem("SUS");
    Choices.SetChecked(1, true);
    Folder.Move(150, 750, 3000, 360);
    Folder.Text = "/home";
    Status.AddPanel(3000, "準備完了");
    Status.AddPanel(3000, "展開フォルダー");
    Panel_Input.PopupMenu = &Popup1;
  }
};

class Child : public Form {
 public:
  Child() {
    MDIChild = true;
    Caption = "シート";
  }
};

class WindowKindsQtTest : public QtHostTest {};

// The action of that text the menu bar shows now, searched through its drop-down menus.
QAction* ActionTitled(QWidget* w, const QString& text) {
  std::function<QAction*(const QList<QAction*>&)> find = [&](const QList<QAction*>& actions) -> QAction* {
    for (QAction* a : actions) {
      if (a->text() == text) return a;
      if (a->menu()) {
        if (QAction* inner = find(a->menu()->actions())) return inner;
      }
    }
    return nullptr;
  };
  return find(w->actions());
}

// Everything on screen at once, docked and floating, as a picture to look at; then the menu, the tool
// button and the shortcut run the action, the tab bar hides the hidden page, and the status bar and panels
// stand where the model aligned them.
TEST_F(WindowKindsQtTest, MainWindowWithMenusDockingAndPanels) {
  MainWindow main;
  ListWindow parts;
  parts.Name = "Parts";
  main.Show();
  parts.Show();
  ASSERT_TRUE(main.Panel_DockSite.UserDockDrop(parts));
  Child sheet;
  sheet.Move(300, 300, 4000, 3000);
  sheet.Show();
  QCoreApplication::processEvents();
  QWidget* w = host_->WindowOf(main);
  ASSERT_NE(w, nullptr);
  Screenshot(w, "window_kinds_docked.png");

  // The docked list stands in the dock site's widget, its list filling the site; floated it is a window
  // again.
  EXPECT_EQ(host_->WindowOf(parts)->parentWidget(), host_->WidgetOf(main.Panel_DockSite));
  EXPECT_EQ(host_->WidgetOf(parts.List)->height(), host_->WidgetOf(main.Panel_DockSite)->contentsRect().height());
  ASSERT_TRUE(DockSite::UserFloat(parts, 600, 600));
  QCoreApplication::processEvents();
  EXPECT_EQ(host_->WindowOf(parts)->parentWidget(), nullptr);
  EXPECT_TRUE(host_->WindowOf(parts)->isVisible());
  Screenshot(host_->WindowOf(parts), "window_kinds_floating.png");

  auto* bar = qobject_cast<QMenuBar*>(host_->WidgetOf(main.MainMenu1));
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(bar->actions()[0]->text(), "ファイル(&F)");
  QAction* open = ActionTitled(bar, "開く(&O)");
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->shortcut(), QKeySequence("Ctrl+O"));
  open->trigger();
  auto* tools = qobject_cast<QToolBar*>(host_->WidgetOf(main.ToolBar1));
  ASSERT_NE(tools, nullptr);
  ASSERT_EQ(tools->actions().size(), 2);
  tools->actions()[0]->trigger();
  EXPECT_EQ(main.opened, 2);
  tools->actions()[1]->trigger();
  EXPECT_TRUE(main.Action_Grid.Checked);
  // A change of the action shows in the menu and the tool bar, built afresh.
  main.Action_Open.Enabled = false;
  EXPECT_FALSE(ActionTitled(bar, "開く(&O)")->isEnabled());
  EXPECT_FALSE(qobject_cast<QToolBar*>(host_->WidgetOf(main.ToolBar1))->actions()[0]->isEnabled());
  EXPECT_TRUE(ActionTitled(bar, "グリッド")->isChecked());

  auto* tabs = host_->WidgetOf(main.Pages)->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_FALSE(tabs->isTabVisible(2));
  EXPECT_TRUE(host_->WidgetOf(main.Sheet_Grid)->isVisible());
  main.Pages.PageIndex = 1;
  EXPECT_FALSE(host_->WidgetOf(main.Sheet_Grid)->isVisible());
  EXPECT_TRUE(host_->WidgetOf(main.Sheet_Tree)->isVisible());

  // The status bar along the bottom, the input panel above it, the tab set at the right.
  EXPECT_EQ(host_->WidgetOf(main.Status)->geometry().bottom() + 1, 550);
  EXPECT_EQ(host_->WidgetOf(main.Pages)->geometry().right() + 1, 800);
  EXPECT_EQ(host_->WidgetOf(main.Panel_Input)->geometry().bottom() + 1, host_->WidgetOf(main.Status)->geometry().top());

  // Small controls show the model.
  EXPECT_EQ(qobject_cast<QProgressBar*>(host_->WidgetOf(main.Progress))->value(), 40);
  EXPECT_EQ(qobject_cast<QDateEdit*>(host_->WidgetOf(main.Day))->date(), QDate(2024, 2, 29));
  auto* checks = qobject_cast<QListWidget*>(host_->WidgetOf(main.Choices));
  ASSERT_EQ(checks->count(), 2);
  EXPECT_EQ(checks->item(1)->checkState(), Qt::Checked);
  auto* grid = qobject_cast<QTableWidget*>(host_->WidgetOf(main.Grid));
  EXPECT_EQ(grid->item(1, 1)->text(), "SPCC");
  auto* tree = qobject_cast<QTreeWidget*>(host_->WidgetOf(main.Tree));
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
  EXPECT_TRUE(errors_.empty());
}

// What a user does: the up-down's arrow, the spin edit's arrow key, the edit's button, a list row's check
// box with the model's veto, a column click, the splitter dragged within its minimum, the wheel.
TEST_F(WindowKindsQtTest, UserActionsReachTheModel) {
  MainWindow main;
  ListWindow parts;
  main.Show();
  parts.Show();
  QCoreApplication::processEvents();
  auto arrows = host_->WidgetOf(main.Arrows)->findChildren<QToolButton*>();
  ASSERT_EQ(arrows.size(), 2);
  arrows[0]->click();
  arrows[0]->click();
  EXPECT_EQ(main.Arrows.Position.get(), 2);
  EXPECT_EQ(qobject_cast<QLineEdit*>(host_->WidgetOf(main.Count))->text(), "2");

  int pressed = 0;
  main.Folder.ButtonClick = [&] { ++pressed; };
  auto* edit = qobject_cast<QLineEdit*>(host_->WidgetOf(main.Folder));
  ASSERT_NE(edit, nullptr);
  edit->findChild<QAction*>("button")->trigger();
  EXPECT_EQ(pressed, 1);

  std::vector<int32_t> asked;
  parts.List.ItemChecking = [&](int32_t row, bool, bool& allow) {
    asked.push_back(row);
    allow = row != 0;
  };
  auto* list = qobject_cast<QTreeWidget*>(host_->WidgetOf(parts.List));
  ASSERT_NE(list, nullptr);
  // A coloured row shows its colours in every cell; a coloured cell only in itself.
  EXPECT_EQ(list->topLevelItem(0)->foreground(1).color(), QColor(255, 0, 0));
  EXPECT_EQ(list->topLevelItem(0)->background(0).color(), QColor(255, 255, 0));
  EXPECT_EQ(list->topLevelItem(1)->foreground(1).color(), QColor(0, 0, 255));
  EXPECT_EQ(list->topLevelItem(1)->foreground(0).style(), Qt::NoBrush);
  list->topLevelItem(0)->setCheckState(0, Qt::Checked);  // refused
  list->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
  QCoreApplication::processEvents();
  EXPECT_EQ(asked, (std::vector<int32_t>{0, 1}));
  EXPECT_FALSE(parts.List.ItemChecked(0));
  EXPECT_FALSE(parts.List.ItemChecked(1));
  EXPECT_EQ(qobject_cast<QTreeWidget*>(host_->WidgetOf(parts.List))->topLevelItem(0)->checkState(0), Qt::Unchecked);
  int32_t clicked = -1;
  parts.List.ColumnClick = [&](int32_t col) { clicked = col; };
  emit list->header()->sectionClicked(1);
  EXPECT_EQ(clicked, 1);

  QWidget* splitter = host_->WidgetOf(main.Splitter1);
  ASSERT_NE(splitter, nullptr);
  QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(1, 10));
  QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(-300, 10));
  EXPECT_DOUBLE_EQ(main.Panel_DockSite.Width, 900);  // stopped at the minimum
  EXPECT_EQ(host_->WidgetOf(main.Panel_DockSite)->width(), 60);

  int32_t wheel = 0;
  int16_t shift = 0;
  main.Grid.MouseWheel = [&](int16_t s, int32_t d, double, double, bool& handled) {
    wheel = d;
    shift = s;
    handled = true;
  };
  QWidget* g = host_->WidgetOf(main.Grid);
  QWheelEvent e(QPointF(10, 10), g->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(g, &e);
  EXPECT_EQ(wheel, -120);
  EXPECT_EQ(shift, vbCtrlMask);
  EXPECT_TRUE(errors_.empty());
}

// MDI children live in the frame's client area: tiled side by side there, one maximised over it.
TEST_F(WindowKindsQtTest, MdiChildrenInTheClientArea) {
  MainWindow main;
  main.Show();
  Child a, b;
  a.Show();
  b.Show();
  QCoreApplication::processEvents();
  auto* area = host_->WindowOf(main)->findChild<QMdiArea*>();
  ASSERT_NE(area, nullptr);
  const Rect r = main.ClientRect();
  EXPECT_EQ(area->geometry(), QRect(r.Left / 15, r.Top / 15, r.Width / 15, r.Height / 15));
  ASSERT_EQ(area->subWindowList().size(), 2);
  main.Tile(vbTileVertical);
  QCoreApplication::processEvents();
  const QRect ga = area->subWindowList()[0]->geometry(), gb = area->subWindowList()[1]->geometry();
  EXPECT_EQ(ga.left(), 0);
  EXPECT_EQ(gb.left(), static_cast<int>(std::lround(r.Width / 2 / 15)));
  EXPECT_FALSE(ga.intersects(gb));
  Screenshot(host_->WindowOf(main), "window_kinds_mdi_tiled.png");
  Unload(b);
  QCoreApplication::processEvents();
  EXPECT_EQ(area->subWindowList().size(), 1);
}

// The mouse over a list's rows reaches the list's MouseDown, MouseMove and MouseUp (a drag of a row starts
// from them), in the order they happen; its click still comes once, from the row chosen.
TEST_F(WindowKindsQtTest, AListHearsTheMouseOverItsRows) {
  ListWindow parts;
  parts.Show();
  QCoreApplication::processEvents();
  std::vector<std::string> heard;
  parts.List.MouseDown = [&](int16_t button, int16_t, double, double) { heard.push_back("down " + std::to_string(button)); };
  parts.List.MouseMove = [&](int16_t button, int16_t, double, double) { heard.push_back("move " + std::to_string(button)); };
  parts.List.MouseUp = [&](int16_t button, int16_t, double, double) { heard.push_back("up " + std::to_string(button)); };
  parts.List.Click = [&] { heard.push_back("click"); };
  auto* list = qobject_cast<QTreeWidget*>(host_->WidgetOf(parts.List));
  ASSERT_NE(list, nullptr);
  const QPoint row = list->visualItemRect(list->topLevelItem(1)).center();
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, row);
  QTest::mouseMove(list->viewport(), row + QPoint(1, 0));
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, row + QPoint(1, 0));
  QCoreApplication::processEvents();
  for (const char* what : {"down 1", "move 1", "up 1", "click"}) {
    EXPECT_EQ(std::count(heard.begin(), heard.end(), what), 1) << what;
  }
  EXPECT_LT(std::find(heard.begin(), heard.end(), "down 1"), std::find(heard.begin(), heard.end(), "move 1"));
  EXPECT_LT(std::find(heard.begin(), heard.end(), "move 1"), std::find(heard.begin(), heard.end(), "up 1"));
  EXPECT_EQ(parts.List.SelectedIndex.get(), 1);
  EXPECT_TRUE(errors_.empty());
}

// A child window with a picture box that things are dragged from and onto.
class DragChild : public Form {
 public:
  PictureBox Box{this, "Box"};
  explicit DragChild(const std::string& caption) {
    MDIChild = true;
    Caption = caption;
    Box.Align = vbAlignClient;
  }
};

// A drag of one of our controls across the children: each picture box hears the drag enter, move over it
// and leave it again when the pointer goes on to the next, so what it drew for the drag can go; the box
// let go over takes the drop, with no leave, and the source hears where the drag ended.
TEST_F(WindowKindsQtTest, ADraggedControlEntersMovesOverAndLeavesEachBoxItCrosses) {
  MainWindow main;
  main.Show();
  DragChild a("A"), b("B");
  a.Show();
  b.Show();
  QCoreApplication::processEvents();
  std::vector<std::string> heard;
  for (DragChild* c : {&a, &b}) {
    const std::string name = c->Caption.get();
    c->Box.DragOver = [&heard, name](Control& source, double, double, int16_t state, bool& accept) {
      const char* what = state == vbEnter ? " enter " : state == vbLeave ? " leave " : " over ";
      heard.push_back(name + what + source.Parent().Caption.get());
      accept = true;
    };
    c->Box.DragDrop = [&heard, name](Control&, double, double) { heard.push_back(name + " drop"); };
  }
  a.Box.EndDrag = [&heard](Control* target, double, double) {
    heard.push_back(std::string("ended on ") + (target ? target->Parent().Caption.get() : "nothing"));
  };
  QMimeData mime;
  mime.setData("application/x-helmcam-control", QByteArray::number(reinterpret_cast<quintptr>(&a.Box)));
  QWidget* wa = host_->WidgetOf(a.Box);
  QWidget* wb = host_->WidgetOf(b.Box);
  ASSERT_NE(wa, nullptr);
  ASSERT_NE(wb, nullptr);
  QDragEnterEvent enter_a(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(wa, &enter_a);
  QDragMoveEvent move_a(QPoint(8, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(wa, &move_a);
  QDragLeaveEvent leave_a;
  QCoreApplication::sendEvent(wa, &leave_a);
  QDragEnterEvent enter_b(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(wb, &enter_b);
  QDropEvent drop_b(QPointF(6, 6), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(wb, &drop_b);
  // After the drop no box is being dragged over: a stray leave is nobody's business.
  QDragLeaveEvent leave_b;
  QCoreApplication::sendEvent(wb, &leave_b);
  EXPECT_EQ(heard, (std::vector<std::string>{"A enter A", "A over A", "A leave A", "B enter A", "B drop", "ended on B"}));
  EXPECT_TRUE(errors_.empty());
}

// A child brought to the front by ZOrder goes on top of the others in the frame without becoming the active
// child, and the window that has the focus (a floating list beside the frame) keeps it and stays active.
TEST_F(WindowKindsQtTest, ZOrderRaisesAChildWithoutActivatingIt) {
  class Floating : public Form {
   public:
    TextBox Find{this, "Find"};
    Floating() {
      Move(20000, 0, 4800, 3600);
      Find.Move(150, 150, 2400, 360);
    }
  } list;
  MainWindow main;
  main.Show();
  Child a, b, c;
  for (Child* f : {&a, &b, &c}) f->Show();
  main.Cascade();
  list.Show();
  Activate(list);
  QCoreApplication::processEvents();
  auto* area = host_->WindowOf(main)->findChild<QMdiArea*>();
  ASSERT_NE(area, nullptr);
  auto sub = [&](Form& f) { return qobject_cast<QMdiSubWindow*>(host_->WindowOf(f)->parentWidget()); };
  ASSERT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), sub(c));
  const QRect place = sub(a)->geometry();

  a.ZOrder();
  QCoreApplication::processEvents();
  EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), sub(a));
  EXPECT_EQ(area->currentSubWindow(), sub(c));
  EXPECT_EQ(sub(a)->geometry(), place);
  EXPECT_EQ(QApplication::activeWindow(), host_->WindowOf(list));
  EXPECT_EQ(QApplication::focusWidget(), host_->WidgetOf(list.Find));
  EXPECT_EQ(Forms::ActiveForm(), &list);

  a.ZOrder(vbSendToBack);
  QCoreApplication::processEvents();
  EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).first(), sub(a));
  Screenshot(host_->WindowOf(main), "window_kinds_mdi_raised.png");
  EXPECT_TRUE(errors_.empty());
}

// A modal dialog answers what its button or Esc gives; borderless, on-top and translucent windows.
TEST_F(WindowKindsQtTest, ModalAnswersAndWindowStyles) {
  class Dialog : public Form {
   public:
    TextBox Edit{this, "Edit"};
    CommandButton OK{this, "OK"};
    Dialog() {
      Edit.Move(150, 150, 1500, 360);
      OK.Move(150, 750, 1200, 450);
      OK.Caption = "OK";
      OK.ModalResult = mrOk;
    }
  } dialog;
  WhenReady(&context_, [&] { return dialog.Visible.get() && host_->WindowOf(dialog)->isVisible(); }, [&] {
    QTest::keyClick(host_->WidgetOf(dialog.Edit), Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  WhenReady(&context_, [&] { return dialog.Visible.get() && host_->WindowOf(dialog)->isVisible(); }, [&] {
    qobject_cast<QAbstractButton*>(host_->WidgetOf(dialog.OK))->click();
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);

  dialog.BorderStyle = vbBSNone;
  dialog.StayOnTop = true;
  dialog.AlphaBlend = true;
  dialog.AlphaBlendValue = 128;
  dialog.Show();
  QWidget* w = host_->WindowOf(dialog);
  EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_NEAR(w->windowOpacity(), 128 / 255.0, 0.01);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(errors_.empty());
}

// A window the program places off the screen comes into view whole, on each side; a tool window placed
// over the main window's menu bar stands below the bar.
TEST_F(WindowKindsQtTest, WindowsOpenWithinTheScreenAndToolWindowsLeaveTheMenuBarFree) {
  class Plain : public Form {
   public:
    Plain() { Move(0, 0, 12000, 6000); }  // 800 x 400 pixels
  };
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  const struct {
    const char* where;
    double left, top;
  } places[] = {
      {"off the right", (free.right() - 70) * 15.0, 1500},  // as a window saved on a wider screen
      {"off the bottom", 1500, (free.bottom() - 50) * 15.0},
      {"off the top left", -3000, -1500},
  };
  for (const auto& p : places) {
    SCOPED_TRACE(p.where);
    Plain f;
    f.Left = p.left;
    f.Top = p.top;
    f.Show();
    QCoreApplication::processEvents();
    const QRect shown = host_->WindowOf(f)->frameGeometry();
    EXPECT_TRUE(free.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    EXPECT_EQ(f.Left, p.left);  // the program's own placement stays as it gave it
    vb::Unload(f);
  }

  MainWindow main;
  main.Move(0, 0, 15000, 9000);
  main.Show();
  class Tool : public Form {
   public:
    Tool() {
      BorderStyle = vbSizableToolWindow;
      Move(300, 0, 3000, 4500);
    }
  } tool;
  tool.Show();
  QCoreApplication::processEvents();
  auto* bar = qobject_cast<QMenuBar*>(host_->WidgetOf(main.MainMenu1));
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isVisible());
  const QRect menus(bar->mapToGlobal(QPoint(0, 0)), bar->size());
  EXPECT_FALSE(host_->WindowOf(tool)->frameGeometry().intersects(menus));
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace vb::testing
