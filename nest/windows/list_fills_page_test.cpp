// Ruza's part and sheet lists fill the page they stand on at whatever size their window is given and as
// the splitter between the list and its preview moves: a list left at the design width hides the
// columns past it in a wider dock (in English, the wider headings' columns), and one left at its first
// height leaves rows out of sight or a blank band under it.
#include <gtest/gtest.h>

#include <string>

#include "nest/windows/part_list_window.h"
#include "nest/windows/property_window.h"
#include "nest/windows/sheet_list_window.h"
#include "nest/windows/windows_test_fixture.h"

namespace nest {
namespace {

class ListFillsPageTest : public testing::WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    frmDuctPartsList->FormCreate();
    frmDuctSheetList->FormCreate();
    frmDuctProperty->FormCreate();
  }
};

TEST_F(ListFillsPageTest, EachListFillsItsPageAtTheWindowsSizeAndFollowsItsSplitter) {
  struct Case {
    std::string name;
    vb::Form& form;
    vb::PageControl& pages;
    vb::ListView& list;
    vb::Splitter& splitter;
  };
  const Case cases[] = {
      {"part list", *frmDuctPartsList, frmDuctPartsList->PageControl_List, frmDuctPartsList->ListView,
       frmDuctPartsList->Splitter},
      {"sheet list", *frmDuctSheetList, frmDuctSheetList->PageControl_List, frmDuctSheetList->ListView,
       frmDuctSheetList->Splitter},
  };
  constexpr double kPixel = 15;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.form.Show();
    const double first_width = c.list.Width;
    // The user makes the window 120 pixels wider, as a dock a third of the main window wide does.
    ASSERT_TRUE(c.form.UserResize(c.form.Width + 120 * kPixel, c.form.Height));
    EXPECT_EQ(c.pages.Width, c.form.ScaleWidth);
    EXPECT_EQ(c.list.Width, c.form.ScaleWidth);
    EXPECT_EQ(c.list.Width, first_width + 120 * kPixel);
    // The splitter under the list goes 60 pixels up: the list shrinks with its page, by as much.
    const double list_height = c.list.Height, pages_height = c.pages.Height;
    ASSERT_TRUE(c.splitter.UserDrag(-60 * kPixel));
    EXPECT_EQ(c.pages.Height, pages_height - 60 * kPixel);
    EXPECT_EQ(c.list.Height, list_height - 60 * kPixel);
    // And back narrower than it first was: the list never reaches past its page.
    ASSERT_TRUE(c.form.UserResize(c.form.Width - 200 * kPixel, c.form.Height));
    EXPECT_EQ(c.list.Width, c.form.ScaleWidth);
    c.form.Hide();
  }
}

}  // namespace
}  // namespace nest
