/*
 * Checks the layout file functions by running forms and controls through them and reading back the
 * ini text, the keys or the restored properties. A test opens a path under NestFolder first,
 * because the reads, writes, saves and loads all work on the one shared LayoutFile. Forms hold
 * twips and the file holds pixels, 15 twips to a pixel, so the expected numbers on the two sides
 * differ by that factor. Most tests save from one form object and load into a second one of the
 * same name, so that nothing but the file can carry the values over.
 */
#include <string>

#include <gtest/gtest.h>

#include "nest/shell/layout_file.h"
#include "nest/shell/message_log.h"
#include "nest/shell/shell_test_fixture.h"
#include "platform/files/text_file.h"
#include "platform/forms/docking.h"
#include "platform/forms/form.h"
#include "platform/forms/grids.h"
#include "platform/forms/list_view.h"

namespace nest {
namespace {

struct ListForm : vb::Form, vb::Dockable {
  explicit ListForm(std::string name) { Name = std::move(name); }
};

// A dock site reduced to one string: what DockClientsData hands out is what gets written, and what
// RestoreDockClients receives is kept unchanged, so a test can compare the bytes before and after.
struct DockPanelForm : vb::Form, vb::Dockable {
  DockPanelForm() { Name = "MyPanel"; }
  std::string DockClientsData() const override { return clients; }
  void RestoreDockClients(std::string_view data) override { clients = std::string(data); }
  std::string clients;
};

struct MainForm : vb::Form {
  MainForm() { Name = "frmNestMain"; }
};

class LayoutFileTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    InitGlobalProcess(main);
  }
  std::filesystem::path IniPath() const { return NestFolder / "Ruza.ini"; }
  MainForm main;
};

TEST_F(LayoutFileTest, TheDefaultFileHoldsTheDefaultSectionsInOrder) {
  WriteDefaultLayoutFile(IniPath());
  const std::string bytes = vb::ReadFileBytes(IniPath());
  // The 28 bytes are the header with its line end (15), "Left=133" with its line end (10) and
  // "Top" (3).
  EXPECT_EQ(bytes.substr(0, 28), "[frmNestMain]\r\nLeft=133\r\nTop");
  EXPECT_NE(bytes.find("TBDockHeight=784\r\nWindowState=0\r\nPanel_BottomTop=809"), std::string::npos);
  EXPECT_NE(bytes.find("Panel_BottomHieght=61\r\n\r\n[frmDuctPartsList]"), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");

  // The file has just been written, hence 0; the test of the second open expects 1 where no
  // default file was written beforehand.
  EXPECT_EQ(OpenLayoutFile(IniPath()), 0);
  const std::vector<std::string> sections = LayoutFile->Sections();
  EXPECT_EQ(sections, (std::vector<std::string>{"frmNestMain", "frmDuctPartsList", "frmDuctSheetList",
                                                "frmDuctProperty", "MyPanel", "frm集計表", "frmDXFMain",
                                                "frmNCDataView", "frm全体設定", "frm機械設定"}));
  EXPECT_EQ(LayoutFile->Keys("MyPanel"),
            (std::vector<std::string>{"Left", "Top", "Width", "Height", "Docking", "DockSiteName", "DockSite",
                                      "DockSiteData", "Visible", "UndockWidth", "UndockHeight", "LRDockWidth",
                                      "TBDockHeight"}));
  // Two lists stacked in MyPanel, the parts list on top, as upper-case hexadecimal after the mark.
  EXPECT_EQ(ReadLayoutString("MyPanel", "DockSiteData", "").substr(0, 8), "444F434B");  // "DOCK"
  EXPECT_EQ(ReadLayoutStream("MyPanel", "DockSiteData"), kDefaultMyPanelDockData);
  // A negative position has to survive reading, sign included.
  EXPECT_EQ(ReadLayoutInteger("frmNCDataView", "Left", 0), -8);
  // The general settings open beside the machine settings, wholly on a screen of 1600 x 900 pixels.
  EXPECT_EQ(ReadLayoutInteger("frm全体設定", "Left", 0), 328);
  EXPECT_EQ(ReadLayoutInteger("frm全体設定", "Top", 0), 134);
  // The fallback is 1, so a result of 0 can only come from the stored key.
  EXPECT_EQ(ReadLayoutInteger("frm機械設定", "CategoryPanel_ＮＣデータ", 1), 0);
  EXPECT_EQ(LoadListViewColumnWidths("frmDuctPartsList", "ListView", 7),
            (std::vector<int32_t>{47, 80, 47, 36, 37, 46, 50}));  // a seventh column has no key: 50
}

TEST_F(LayoutFileTest, AFormIsSavedWithTheKeysInOrderAndComesBackMaximizedWhenSavedMinimized) {
  OpenLayoutFile(IniPath());
  ListForm view("frmNCDataView");
  view.Move(150, 300, 7500, 4500);  // twips: 10, 20, 500 x 300 pixels
  // State 1 is written as it stands, yet loading turns it into 2 further down; the file text and
  // the restored form therefore show different numbers.
  view.WindowState = 1;
  view.Dock.UndockWidth = 400;
  SaveDockState(view);
  // The layout is freed before the file is read from disk and opened again; an open while one is
  // still held counts as a second open and is refused.
  FreeLayoutFile();
  const std::string text = vb::ReadTextFile(IniPath(), vb::TextEncoding::CP932);
  EXPECT_EQ(text,
            "[frmNCDataView]\r\nLeft=10\r\nTop=20\r\nWidth=500\r\nHeight=300\r\nDocking=0\r\nDockSiteName=\r\n"
            "DockSite=0\r\nVisible=0\r\nUndockWidth=400\r\nUndockHeight=0\r\nLRDockWidth=0\r\nTBDockHeight=0\r\n"
            "WindowState=1\r\n");

  OpenLayoutFile(IniPath());
  ListForm again("frmNCDataView");
  // False for this floating form, while the form docked in the tab set gets true in the next test.
  EXPECT_FALSE(LoadDockState(again));
  EXPECT_EQ(again.Left.get(), 150);
  EXPECT_EQ(again.Width.get(), 7500);
  EXPECT_EQ(again.WindowState.get(), 2);
  EXPECT_EQ(again.Dock.UndockWidth, 400);
}

TEST_F(LayoutFileTest, AListInTheDockTabSetIsSavedShownAndReturnsIntoTheTabSet) {
  OpenLayoutFile(IniPath());
  ListForm property("frmDuctProperty");
  property.Dock.Docked = true;
  property.Dock.Host = vb::DockHost::TabSet;
  property.Dock.HostName = "DockTabSet";
  SaveDockState(property);  // its tab was not the active one: not visible
  EXPECT_EQ(ReadLayoutString("frmDuctProperty", "DockSiteName", "?"), "DockTabSet");
  // Visible was left unset on the form, but membership of the tab set makes the save write 1. The
  // fallback of 0 shows that the key really was written.
  EXPECT_EQ(ReadLayoutInteger("frmDuctProperty", "Visible", 0), 1);
  EXPECT_EQ(ReadLayoutInteger("frmDuctProperty", "Docking", 0), 1);

  ListForm restored("frmDuctProperty");
  EXPECT_TRUE(LoadDockState(restored));
  EXPECT_TRUE(restored.Dock.Docked);
  EXPECT_EQ(restored.Dock.Host, vb::DockHost::TabSet);
  EXPECT_TRUE(restored.Visible.get());
}

TEST_F(LayoutFileTest, ADockSiteKeepsItsClientsAsAStream) {
  OpenLayoutFile(IniPath());
  DockPanelForm panel;
  panel.Dock.Docked = true;
  panel.Dock.IsDockSite = true;
  // The length is given because the third byte is zero and would otherwise end the string after
  // two bytes. Two hexadecimal digits a byte give 01 AB 00 7A.
  panel.clients = std::string("\x01\xAB\x00z", 4);
  SaveDockState(panel);
  EXPECT_EQ(ReadLayoutString("MyPanel", "DockSiteData", ""), "01AB007A");
  // The fallback "?" tells a key that is present but empty from a key that is absent.
  EXPECT_EQ(ReadLayoutString("MyPanel", "DockSiteName", "?"), "");
  DockPanelForm restored;
  LoadDockState(restored);
  EXPECT_EQ(restored.clients, panel.clients);
}

TEST_F(LayoutFileTest, ANonNumericValueTakesItsDefaultWithAWarning) {
  vb::WriteTextFile(IniPath(), "[frmNestMain]\r\nLeft=abc\r\nTop=12.5\r\nWidth=700\r\n", vb::TextEncoding::CP932);
  OpenLayoutFile(IniPath());
  // The form gets known values first, so that a rejected entry can be seen to leave its property
  // alone: Left stays 300 and Top 450.
  main.Move(300, 450, 9000, 6000);
  LoadDockState(main);
  EXPECT_EQ(main.Left.get(), 300);   // kept
  EXPECT_EQ(main.Top.get(), 450);
  EXPECT_EQ(main.Width.get(), 10500);  // 700 pixels
  // One message for each rejected value. The newest stands at index 0: Left is read before Top, so
  // Top's warning comes first.
  ASSERT_EQ(MessageLog.size(), 2u);
  EXPECT_EQ(MessageLog[1].Caption, "Ruza.ini [frmNestMain] Left=abc ( 対象外 )");
  EXPECT_EQ(MessageLog[0].Caption, "Ruza.ini [frmNestMain] Top=12.5 ( 対象外 )");
  EXPECT_EQ(MessageLog[0].ImageIndex, kLogImageWarning);
}

struct PartsListForm : vb::Form {
  PartsListForm() {
    Name = "frmDuctPartsList";
    for (int i = 0; i < 3; ++i) ListView.AddColumn("c", 1500);
  }
  vb::ListView ListView{this, "ListView"};
};

TEST_F(LayoutFileTest, ListViewColumnsAreKeptInPixelsAndAColumnWithoutAKeyGetsFifty) {
  OpenLayoutFile(IniPath());
  PartsListForm form;
  // 1200 twips are 80 pixels, the number the key must hold; the untouched columns of 1500 stay at
  // 100.
  form.ListView.SetColumnWidth(1, 1200);
  SaveControlLayout(form.ListView, form.Name);
  EXPECT_EQ(LayoutFile->Keys("frmDuctPartsList"),
            (std::vector<std::string>{"ListViewListColumn0", "ListViewListColumn1", "ListViewListColumn2"}));
  EXPECT_EQ(ReadLayoutInteger("frmDuctPartsList", "ListViewListColumn1", 0), 80);
  // Without its key the third column falls back to 50 pixels, which is 750 twips, although the
  // form made it 1500 wide.
  LayoutFile->RemoveKey("frmDuctPartsList", "ListViewListColumn2");
  PartsListForm again;
  LoadControlLayout(again.ListView, again.Name);
  EXPECT_EQ(again.ListView.Columns()[0].Width, 1500);
  EXPECT_EQ(again.ListView.Columns()[1].Width, 1200);
  EXPECT_EQ(again.ListView.Columns()[2].Width, 750);  // 50 pixels, not its design width
}

struct GridForm : vb::Form {
  GridForm() {
    Name = "frmNCDataView";
    StringGrid.ColCount = 2;
  }
  vb::StringGrid StringGrid{this, "StringGrid"};
};

// The default layout gives the NC viewer's grid columns of 120 pixels; a width the user dragged is kept,
// and a column without a key keeps the width it has.
TEST_F(LayoutFileTest, StringGridColumnsAreKeptInPixels) {
  WriteDefaultLayoutFile(IniPath());
  OpenLayoutFile(IniPath());
  GridForm form;
  LoadControlLayout(form.StringGrid, form.Name);
  EXPECT_EQ(form.StringGrid.ColWidths(0), 120 * 15);
  EXPECT_EQ(form.StringGrid.ColWidths(1), 120 * 15);
  form.StringGrid.SetColWidths(1, 200 * 15);
  SaveControlLayout(form.StringGrid, form.Name);
  EXPECT_EQ(ReadLayoutInteger("frmNCDataView", "StringGridColumn1", 0), 200);
  // Unlike a list view column, a grid column without a key is left alone, so the new grid still
  // has its own 64 pixels there.
  LayoutFile->RemoveKey("frmNCDataView", "StringGridColumn0");
  GridForm again;
  LoadControlLayout(again.StringGrid, again.Name);
  EXPECT_EQ(again.StringGrid.ColWidths(0), 64 * 15);  // the grid's own default
  EXPECT_EQ(again.StringGrid.ColWidths(1), 200 * 15);
}

TEST_F(LayoutFileTest, ASecondOpenIsSystemErrorThree) {
  EXPECT_EQ(OpenLayoutFile(IniPath()), 1);
  WriteLayoutInteger("A", "B", 1);
  // A different path does not help: the open is refused with error 3 while the first file is held,
  // and the value written before stays readable.
  OpenLayoutFile(home / "other.ini");
  EXPECT_EQ(LastSystemError, 3);
  EXPECT_EQ(ReadLayoutInteger("a", "b", 0), 1);  // the first stays, names compare case-blind
}

TEST_F(LayoutFileTest, ShowingHidingAndResettingTheDockableLists) {
  ListForm sheets("frmDuctSheetList");
  // Starts as true so that the false checked below proves that InitDockFormEntry itself reported
  // the state.
  bool checked = true;
  DockFormEntry entry;
  InitDockFormEntry(entry, sheets, [&](bool on) { checked = on; });
  EXPECT_FALSE(checked);  // floating and hidden

  EXPECT_TRUE(ToggleDockForm(entry));
  EXPECT_TRUE(sheets.Visible.get());
  EXPECT_TRUE(checked);

  // Hidden beforehand, so that the visibility checked next is the work of the reset. The reset
  // also places the form at 100, 100 with 300 x 500 pixels.
  sheets.Visible = false;
  ResetDockForm(entry);
  EXPECT_TRUE(sheets.Visible.get());
  EXPECT_TRUE(checked);
  EXPECT_EQ(sheets.Left.get(), 1500);
  EXPECT_EQ(sheets.Top.get(), 1500);
  EXPECT_EQ(sheets.Width.get(), 4500);
  EXPECT_EQ(sheets.Height.get(), 7500);

  sheets.Dock.Docked = true;
  sheets.Dock.Host = vb::DockHost::Other;
  sheets.Dock.HostName = "MyPanel";
  EXPECT_FALSE(ToggleDockForm(entry));  // docked in MyPanel: hidden, not floating
  EXPECT_FALSE(sheets.Visible.get());
  EXPECT_FALSE(checked);
  EXPECT_FALSE(IsDockFormShown(entry));

  sheets.Dock.Host = vb::DockHost::None;  // docked without a parent: always shown, not toggled
  EXPECT_TRUE(IsDockFormShown(entry));
  EXPECT_FALSE(ToggleDockForm(entry));
  EXPECT_FALSE(sheets.Visible.get());
}

}  // namespace
}  // namespace nest
