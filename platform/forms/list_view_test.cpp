#include "platform/forms/list_view.h"

#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/forms/forms_fixture.h"

namespace vb {
namespace {

class LogForm : public Form {
 public:
  ListView ListView_Log{this, "ListView_Log"};
  int clicks = 0;
  LogForm() {
    ListView_Log.AddColumn("メッセージ", 4000);
    ListView_Log.AddColumn("時刻", 1500, 1);
    ListView_Log.Click = [this] { ++clicks; };
  }
};

class ListViewTest : public FormsTest {};

// Rows placed on top and at the end, cells read by column (a missing sub-item reads ""), and the chosen
// row follows its item when rows are added above it or removed; a choice fires Click once.
TEST_F(ListViewTest, RowsColumnsAndTheChosenRow) {
  LogForm f;
  ListView& lv = f.ListView_Log;
  ASSERT_EQ(lv.ColumnCount(), 2);
  EXPECT_EQ(lv.Columns()[1].Text, "時刻");
  EXPECT_EQ(lv.Columns()[1].Alignment, 1);

  EXPECT_EQ(lv.AddItem("first", {"10:00"}), 0);
  EXPECT_EQ(lv.AddItem("second"), 1);
  lv.SelectedIndex = 1;
  EXPECT_EQ(f.clicks, 1);
  lv.SelectedIndex = 1;
  EXPECT_EQ(f.clicks, 1);
  EXPECT_EQ(lv.AddItem("newest", {"10:02", "detail"}, 3, 0), 0);  // on top
  EXPECT_EQ(lv.SelectedIndex, 2);  // still "second"
  EXPECT_EQ(lv.CellText(0, 0), "newest");
  EXPECT_EQ(lv.CellText(0, 2), "detail");
  EXPECT_EQ(lv.CellText(2, 1), "");
  EXPECT_EQ(lv.Item(0).ImageIndex, 3);

  lv.SetCellText(2, 2, "late detail");
  EXPECT_EQ(lv.Item(2).SubItems, (std::vector<std::string>{"", "late detail"}));
  lv.RemoveItem(0);
  EXPECT_EQ(lv.SelectedIndex, 1);
  lv.RemoveItem(1);
  EXPECT_EQ(lv.SelectedIndex, -1);
  EXPECT_EQ(lv.ItemCount(), 1);
  lv.ClearItems();
  EXPECT_EQ(lv.ItemCount(), 0);
  EXPECT_EQ(f.clicks, 1);  // moves made by code fire nothing
}

TEST_F(ListViewTest, IndexesOutsideTheListAreErrorsNamingTheControl) {
  LogForm f;
  ListView& lv = f.ListView_Log;
  lv.AddItem("only");
  EXPECT_EQ(ErrorOf([&] { lv.AddItem("x", {}, -1, 3); }), lv.FullName() + ": item index 3 is outside the list of 1 items");
  EXPECT_EQ(ErrorOf([&] { lv.RemoveItem(1); }), lv.FullName() + ": RemoveItem index 1 is outside the list of 1 items");
  EXPECT_EQ(ErrorOf([&] { lv.SelectedIndex = 5; }), lv.FullName() + ": SelectedIndex index 5 is outside the list of 1 items");
  EXPECT_EQ(ErrorOf([&] { lv.SetColumnWidth(2, 10); }), lv.FullName() + ": column 2 is outside the 2 columns");
}

// MakeVisible tells the host every time (a row the user scrolled away from comes back) and keeps the row;
// a row outside the list is an error, and clearing the list forgets it.
TEST_F(ListViewTest, MakeVisibleTellsTheHostEachTime) {
  struct Host : FormsHost {
    int asked = 0;
    void PropertyChanged(Component&, const char* property) override { asked += std::string(property) == "MakeVisible"; }
  } host;
  LogForm f;
  Load(f);
  ListView& lv = f.ListView_Log;
  for (const char* text : {"a", "b", "c"}) lv.AddItem(text);
  EXPECT_EQ(lv.ShownItem(), -1);
  SetFormsHost(&host);
  lv.MakeVisible(2);
  lv.MakeVisible(2);
  SetFormsHost(nullptr);
  EXPECT_EQ(host.asked, 2);
  EXPECT_EQ(lv.ShownItem(), 2);
  EXPECT_EQ(ErrorOf([&] { lv.MakeVisible(3); }), lv.FullName() + ": MakeVisible index 3 is outside the list of 3 items");
  lv.ClearItems();
  EXPECT_EQ(lv.ShownItem(), -1);
}

// A cell coloured on its own shows that colour; its neighbours and the other rows keep their row's, and
// a cell given back takes the row's again, even after the row's colour changed.
TEST_F(ListViewTest, ACellColouredOnItsOwnKeepsItsColourBesideTheRowsColour) {
  LogForm f;
  ListView& lv = f.ListView_Log;
  lv.AddItem("first", {"10:00"});
  lv.AddItem("second", {"10:01"});
  lv.SetCellForeColor(0, 1, vbRed);
  EXPECT_EQ(lv.CellForeColor(0, 1), vbRed);
  EXPECT_EQ(lv.CellForeColor(0, 0), vbWindowText);
  EXPECT_EQ(lv.CellForeColor(1, 1), vbWindowText);
  lv.SetItemColors(0, vbBlue, vbWhite);
  EXPECT_EQ(lv.CellForeColor(0, 1), vbRed);
  EXPECT_EQ(lv.CellForeColor(0, 0), vbBlue);
  lv.SetCellForeColor(0, 1, std::nullopt);
  EXPECT_EQ(lv.CellForeColor(0, 1), vbBlue);
  EXPECT_EQ(ErrorOf([&] { lv.SetCellForeColor(0, 2, vbRed); }), lv.FullName() + ": column 2 is outside the 2 columns");
  EXPECT_EQ(ErrorOf([&] { lv.SetCellForeColor(2, 0, vbRed); }),
            lv.FullName() + ": colours index 2 is outside the list of 2 items");
}

// A user reaches only a visible list; choosing a row fires Click.
TEST_F(ListViewTest, TheUserChoosesARow) {
  LogForm f;
  f.ListView_Log.AddItem("a");
  f.ListView_Log.AddItem("b");
  f.ListView_Log.UserSelect(1);
  EXPECT_EQ(f.ListView_Log.SelectedIndex, 1);
  EXPECT_EQ(f.clicks, 1);
  f.ListView_Log.Visible = false;
  EXPECT_NE(ErrorOf([&] { f.ListView_Log.UserSelect(0); }), "");
}

}  // namespace
}  // namespace vb
