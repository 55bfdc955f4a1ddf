#include "platform/forms/actions.h"

#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/forms/forms_fixture.h"

namespace vb {
namespace {

class MenuForm : public Form {
 public:
  Action Action_Open{this, "Action_Open"};
  Action Action_Grid{this, "Action_Grid"};
  Action Action_ViewA{this, "Action_ViewA"};
  Action Action_ViewB{this, "Action_ViewB"};
  MainMenu MainMenu1{this, "MainMenu1"};
  MenuItem Menu_File{MainMenu1, "Menu_File"};
  MenuItem Menu_Open{Menu_File, "Menu_Open"};
  MenuItem Menu_Sep{Menu_File, "Menu_Sep"};
  MenuItem Menu_Plain{Menu_File, "Menu_Plain"};
  ToolBar ToolBar1{this, "ToolBar1"};
  ToolButton Tool_Open{ToolBar1, "Tool_Open"};
  ToolButton Tool_Grid{ToolBar1, "Tool_Grid"};
  Label Label1{this, "Label1"};
  PopupMenu Popup1{this, "Popup1"};
  MenuItem Popup_Open{Popup1, "Popup_Open"};
  int opened = 0, plain = 0, popups = 0;
  MenuForm() {
    ScaleWidth = 6000;
    ScaleHeight = 4000;
    Action_Open.Caption = "開く(&O)";
    Action_Open.Hint = "ファイルを開く";
    Action_Open.ShortCut = "Ctrl+O";
    Action_Open.ImageIndex = 3;
    Action_Open.Execute = [this] { ++opened; };
    Action_Grid.AutoCheck = true;
    Action_ViewA.GroupIndex = 1;
    Action_ViewB.GroupIndex = 1;
    Menu_File.Caption = "ファイル(&F)";
    Menu_Open.Action = &Action_Open;
    Menu_Sep.Caption = "-";
    Menu_Plain.Caption = "その他";
    Menu_Plain.Click = [this] { ++plain; };
    Tool_Open.Action = &Action_Open;
    Tool_Grid.Action = &Action_Grid;
    Popup_Open.Action = &Action_Open;
    Popup1.OnPopup = [this] { ++popups; };
    Label1.PopupMenu = &Popup1;
    Label1.Move(100, 1000, 1000, 300);
  }
};

class ActionsTest : public FormsTest {};

// A linked item and button show the action's caption, hint, picture, shortcut and state, follow its
// changes, and run it from the menu, the tool bar, the popup menu and the shortcut alike; a disabled
// action runs from nowhere.
TEST_F(ActionsTest, LinkedItemsShowAndRunTheAction) {
  MenuForm f;
  EXPECT_EQ(f.Menu_Open.ShownCaption(), "開く(&O)");
  EXPECT_EQ(f.Menu_Open.ShownHint(), "ファイルを開く");
  EXPECT_EQ(f.Menu_Open.ShownShortCut(), "Ctrl+O");
  EXPECT_EQ(f.Tool_Open.ShownImageIndex(), 3);
  f.Menu_Open.UserClick();
  f.Tool_Open.UserClick();
  EXPECT_TRUE(RunShortCut(f, "Ctrl+O"));
  f.Label1.UserMouseClick(vbRightButton, 0, 50, 60);
  EXPECT_TRUE(f.Popup1.IsOpen());
  EXPECT_EQ(f.popups, 1);
  EXPECT_EQ(f.Popup1.PopupComponent(), &f.Label1);
  EXPECT_DOUBLE_EQ(f.Popup1.PopupX(), 150);
  EXPECT_DOUBLE_EQ(f.Popup1.PopupY(), 1060);
  f.Popup_Open.UserClick();
  EXPECT_FALSE(f.Popup1.IsOpen());
  EXPECT_EQ(f.opened, 4);

  f.Action_Open.Enabled = false;
  f.Action_Open.Caption = "開く";
  EXPECT_EQ(f.Menu_Open.ShownCaption(), "開く");
  EXPECT_FALSE(f.Menu_Open.ShownEnabled());
  EXPECT_FALSE(f.Tool_Open.ShownEnabled());
  f.Menu_Open.UserClick();
  f.Tool_Open.UserClick();
  EXPECT_FALSE(RunShortCut(f, "Ctrl+O"));
  EXPECT_EQ(f.opened, 4);
  // An item's or button's own caption stands in place of the action's; the rest still follows the action.
  f.Menu_Open.Caption = "開く(&O)...";
  f.Tool_Open.Caption = "開く  ";
  EXPECT_EQ(f.Menu_Open.ShownCaption(), "開く(&O)...");
  EXPECT_EQ(f.Tool_Open.ShownCaption(), "開く  ");
  EXPECT_FALSE(f.Menu_Open.ShownEnabled());
  f.Menu_Open.Caption = "";
  f.Tool_Open.Caption = "";

  // An item without an action fires its own Click; a separator does nothing.
  f.Menu_Plain.UserClick();
  f.Menu_Sep.UserClick();
  EXPECT_EQ(f.plain, 1);
  EXPECT_TRUE(f.Menu_Sep.IsSeparator());
  ASSERT_EQ(f.Menu_File.Items().size(), 3u);
  EXPECT_EQ(MenuItemsOf(f.MainMenu1).size(), 1u);
}

// Check marks: AutoCheck flips on each run and the button shows it down; a group keeps one checked.
TEST_F(ActionsTest, CheckMarksAndGroups) {
  MenuForm f;
  f.Tool_Grid.UserClick();
  EXPECT_TRUE(f.Action_Grid.Checked);
  EXPECT_TRUE(f.Tool_Grid.ShownDown());
  f.Tool_Grid.UserClick();
  EXPECT_FALSE(f.Action_Grid.Checked);
  f.Action_ViewA.Checked = true;
  f.Action_ViewB.Checked = true;
  EXPECT_FALSE(f.Action_ViewA.Checked);
  EXPECT_TRUE(f.Action_ViewB.Checked);
  f.Action_ViewB.Visible = false;
  EXPECT_FALSE(f.Action_ViewB.Run());
}

// The menu bar and the tool bar are bars at the top of the inner area; the client area is below them.
TEST_F(ActionsTest, BarsTakeTheTopOfTheInnerArea) {
  MenuForm f;
  EXPECT_DOUBLE_EQ(f.MainMenu1.Top, 0);
  EXPECT_DOUBLE_EQ(f.ToolBar1.Top, f.MainMenu1.Height);
  EXPECT_DOUBLE_EQ(f.ToolBar1.Width, 6000);
  const Rect r = f.ClientRect();
  EXPECT_DOUBLE_EQ(r.Top, f.MainMenu1.Height + f.ToolBar1.Height);
  EXPECT_DOUBLE_EQ(r.Height, 4000 - r.Top);
  f.ToolBar1.Visible = false;
  EXPECT_DOUBLE_EQ(f.ClientRect().Top, f.MainMenu1.Height);
}

}  // namespace
}  // namespace vb
