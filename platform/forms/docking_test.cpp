#include "platform/forms/docking.h"

#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/forms/forms_fixture.h"

namespace vb {
namespace {

class ListWindow : public Form, public Dockable {
 public:
  ListView List{this, "List"};
};

class Frame1 : public MDIForm {
 public:
  Panel Panel_DockSite{this, "Panel_DockSite"};
  Splitter Splitter1{this, "Splitter1"};
  PageControl TabSet{this, "TabSet"};
  StatusBar Status{this, "Status"};
  std::vector<std::string> events;
  Frame1() {
    Name = "Frame1";
    ScaleWidth = 9000;
    ScaleHeight = 6000;
    Panel_DockSite.Align = vbAlignLeft;
    Panel_DockSite.Width = 0;
    Panel_DockSite.Dock.IsDockSite = true;
    Splitter1.Align = vbAlignLeft;
    Splitter1.MinSize = 600;
    TabSet.Align = vbAlignRight;
    TabSet.Width = 1500;
    Panel_DockSite.DockOver = [this](Dockable& s, double, double, bool& accept) {
      events.push_back("over " + s.DockName());
      accept = s.DockName() != "Refused";
    };
    Panel_DockSite.DockDrop = [this](Dockable& s, double, double) {
      events.push_back("drop " + s.DockName());
      if (Panel_DockSite.Width == 0) Panel_DockSite.Width = ScaleWidth / 3;
    };
    Panel_DockSite.UnDock = [this](Dockable& c, DockSite* to, bool& allow) {
      events.push_back("undock " + c.DockName() + (to ? " to " + to->SiteControl().Name : ""));
      allow = c.DockName() != "Stuck";
      if (allow && Panel_DockSite.DockClientCount() == 1) Panel_DockSite.Width = 0;
    };
  }
};

class DockingTest : public FormsTest {};

// Aligned panels share the inner area in creation order: the left panel, the splitter beside it, the
// right tab set, the status bar at the bottom; the client area is what is left.
TEST_F(DockingTest, AlignedPanelsAndTheClientArea) {
  Frame1 f;
  EXPECT_DOUBLE_EQ(f.Status.Top, 6000 - f.Status.Height);
  EXPECT_DOUBLE_EQ(f.Status.Width, 9000);
  EXPECT_DOUBLE_EQ(f.TabSet.Left, 9000 - 1500);
  EXPECT_DOUBLE_EQ(f.TabSet.Height, 6000 - f.Status.Height);
  EXPECT_DOUBLE_EQ(f.Splitter1.Left, 0);
  const Rect r = f.ClientRect();
  EXPECT_EQ(r, (Rect{f.Splitter1.Width, 0, 9000 - 1500 - f.Splitter1.Width, 6000 - f.Status.Height}));
  f.ScaleWidth = 12000;
  EXPECT_DOUBLE_EQ(f.TabSet.Left, 12000 - 1500);
}

// A drop asks DockOver, docks, then DockDrop opens the panel at a third of the width; undocking the last
// window (UnDock may keep it) closes it again. Moving a window from one site to another asks the site it
// leaves, naming the new one.
TEST_F(DockingTest, DropAndUndockRunTheEventsInOrder) {
  Frame1 f;
  ListWindow parts, sheets, refused;
  parts.Name = "Parts";
  sheets.Name = "Stuck";
  refused.Name = "Refused";
  Panel& site = f.Panel_DockSite;
  EXPECT_FALSE(site.UserDockDrop(refused));
  EXPECT_TRUE(site.UserDockDrop(parts, 10, 20));
  EXPECT_DOUBLE_EQ(site.Width, 3000);
  EXPECT_DOUBLE_EQ(f.Splitter1.Left, 3000);
  EXPECT_TRUE(parts.Dock.Docked);
  EXPECT_EQ(parts.Dock.Host, DockHost::Other);
  EXPECT_EQ(parts.Dock.HostName, "Panel_DockSite");
  EXPECT_EQ(parts.HostDockSite(), &site);
  EXPECT_TRUE(site.UserDockDrop(sheets));
  EXPECT_EQ(site.DockClientCount(), 2);

  EXPECT_FALSE(DockSite::UserFloat(sheets, 0, 0));  // its site keeps it
  EXPECT_TRUE(f.TabSet.UserDockDrop(sheets) == false);  // nor does it let it go to the tab set
  EXPECT_TRUE(DockSite::UserFloat(parts, 300, 400));
  EXPECT_FALSE(parts.Dock.Docked);
  EXPECT_DOUBLE_EQ(site.Width, 3000);  // one window is still docked
  EXPECT_EQ(f.events, (std::vector<std::string>{"over Refused", "over Parts", "drop Parts", "over Stuck", "drop Stuck",
                                                "undock Stuck", "undock Stuck to TabSet", "undock Parts"}));
  sheets.Name = "Sheets";
  EXPECT_TRUE(f.TabSet.UserDockDrop(sheets));
  EXPECT_DOUBLE_EQ(site.Width, 0);  // the last one left
  EXPECT_EQ(sheets.Dock.Host, DockHost::TabSet);
  EXPECT_EQ(f.TabSet.ActiveClient(), &sheets);
}

// Floating takes the size kept for floating; the dock site's clients go out as bytes and come back by name.
TEST_F(DockingTest, FloatSizeAndSavedClients) {
  Frame1 f;
  ListWindow a, b;
  a.Name = "A";
  b.Name = "B";
  Load(a);
  Load(b);
  a.Dock.UndockWidth = 200;
  a.Dock.UndockHeight = 100;
  a.ManualDock(f.Panel_DockSite);
  b.ManualDock(f.Panel_DockSite);
  const std::string data = f.Panel_DockSite.DockClientsData();
  a.ManualFloat(150, 300);
  EXPECT_EQ(a.Left.get(), 150);
  EXPECT_EQ(a.Width.get(), 3000);
  EXPECT_EQ(a.Height.get(), 1500);
  b.ManualFloat(0, 0);
  Frame1 again;
  again.Panel_DockSite.RestoreDockClients(data);
  ASSERT_EQ(again.Panel_DockSite.DockClientCount(), 2);
  EXPECT_EQ(again.Panel_DockSite.DockClients()[0], &a);
  again.Panel_DockSite.RestoreDockClients("not ours");
  EXPECT_EQ(again.Panel_DockSite.DockClientCount(), 2);
}

// A splitter resizes the panel before it within the minimum on both sides; CanResize may change or
// refuse the size.
TEST_F(DockingTest, SplitterKeepsTheMinimumAndMayBeRefused) {
  Frame1 f;
  f.Panel_DockSite.Width = 3000;
  const double space = f.ClientRect().Width;  // beyond the splitter
  EXPECT_TRUE(f.Splitter1.UserDrag(-5000));
  EXPECT_DOUBLE_EQ(f.Panel_DockSite.Width, 600);
  EXPECT_TRUE(f.Splitter1.UserDrag(100000));
  EXPECT_DOUBLE_EQ(f.Panel_DockSite.Width, 600 + space + 2400 - 600);
  EXPECT_DOUBLE_EQ(f.ClientRect().Width, 600);
  f.Panel_DockSite.Width = 3000;
  f.Splitter1.CanResize = [](double& size, bool& accept) { accept = size < 3500; };
  EXPECT_FALSE(f.Splitter1.UserDrag(600));
  EXPECT_TRUE(f.Splitter1.UserDrag(300));
  EXPECT_DOUBLE_EQ(f.Panel_DockSite.Width, 3300);
}

// A splitter between rows is as thick as one between columns: a list on top, the splitter, and a preview
// that takes the rest of the 9000 x 6000 inner area.
TEST_F(DockingTest, ASplitterBetweenRowsKeepsItsThickness) {
  Form f;
  f.ScaleWidth = 9000;
  f.ScaleHeight = 6000;
  Panel list{&f, "List"};
  Splitter splitter{&f, "Splitter"};
  Panel preview{&f, "Preview"};
  list.Align = vbAlignTop;
  list.Height = 2000;
  splitter.Align = vbAlignTop;
  preview.Align = vbAlignClient;
  EXPECT_EQ((Rect{splitter.Left, splitter.Top, splitter.Width, splitter.Height}), (Rect{0, 2000, 9000, 45}));
  EXPECT_EQ((Rect{preview.Left, preview.Top, preview.Width, preview.Height}), (Rect{0, 2045, 9000, 3955}));
}

class Child : public Form {
 public:
  Child() { MDIChild = true; }
};

// Cascade steps each child from the corner with one size; tile puts them side by side without overlap
// (beyond three in columns); maximise covers the client area.
TEST_F(DockingTest, MdiCascadeTileAndMaximise) {
  Frame1 f;
  f.Show();
  Child c1, c2, c3, c4, c5;
  for (Child* c : {&c1, &c2, &c3}) c->Show();
  const Rect r = f.ClientRect();
  ASSERT_EQ(f.MDIChildCount(), 3);
  f.Cascade();
  EXPECT_DOUBLE_EQ(c2.Left, MDIForm::kCascadeStep);
  EXPECT_DOUBLE_EQ(c3.Top, 2 * MDIForm::kCascadeStep);
  EXPECT_DOUBLE_EQ(c1.Width, r.Width - 2 * MDIForm::kCascadeStep);
  EXPECT_EQ(f.ActiveMDIChild(), &c3);
  f.Tile(vbTileHorizontal);
  EXPECT_DOUBLE_EQ(c1.Top, 0);
  EXPECT_DOUBLE_EQ(c2.Top, r.Height / 3);
  EXPECT_DOUBLE_EQ(c3.Width, r.Width);
  f.Tile(vbTileVertical);
  EXPECT_DOUBLE_EQ(c3.Left, 2 * r.Width / 3);
  EXPECT_DOUBLE_EQ(c3.Height, r.Height);
  c4.Show();
  c5.Show();
  f.Arrange(vbTileHorizontal);  // 5 windows: two columns of 2 and 3
  EXPECT_DOUBLE_EQ(c2.Left, 0);
  EXPECT_DOUBLE_EQ(c2.Top, r.Height / 2);
  EXPECT_DOUBLE_EQ(c3.Left, r.Width / 2);
  EXPECT_DOUBLE_EQ(c5.Top, 2 * r.Height / 3);
  f.Maximize(c2);
  EXPECT_EQ(c2.WindowState.get(), 2);
  EXPECT_DOUBLE_EQ(c2.Width, r.Width);
  EXPECT_NE(ErrorOf([&] { f.Arrange(7); }), "");
}

// Page controls: code shows any page, a user only pages with visible tabs, and Changing may refuse.
TEST_F(DockingTest, PagesWithHiddenTabs) {
  Frame1 f;
  TabSheet a{f.TabSet, "A"}, b{f.TabSet, "B"}, c{f.TabSet, "C"};
  int changes = 0;
  f.TabSet.Change = [&] { ++changes; };
  b.TabVisible = false;
  f.TabSet.PageIndex = 1;
  EXPECT_EQ(f.TabSet.ActivePage(), &b);
  EXPECT_FALSE(a.Visible);
  EXPECT_NE(ErrorOf([&] { f.TabSet.UserSelectPage(1); }), "");
  EXPECT_NE(ErrorOf([&] { f.TabSet.PageIndex = 3; }), "");
  f.TabSet.Changing = [](bool& allow) { allow = false; };
  f.TabSet.UserSelectPage(2);
  EXPECT_EQ(f.TabSet.PageIndex.get(), 1);
  f.TabSet.Changing = nullptr;
  f.TabSet.UserSelectPage(2);
  EXPECT_EQ(f.TabSet.ActivePage(), &c);
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace vb
