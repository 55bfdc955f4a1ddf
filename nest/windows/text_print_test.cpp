#include "nest/windows/text_print.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "nest/windows/windows_test_fixture.h"
#include "platform/process/printers.h"

namespace nest {
namespace {

struct Written {
  double x, y;
  std::string text;
  bool operator==(const Written&) const = default;
};

std::vector<Written> TextsOf(const vb::Picture& page) {
  std::vector<Written> out;
  for (const vb::DrawOp& op : page.DisplayList()) {
    if (const auto* t = std::get_if<vb::TextOp>(&op.op)) out.push_back({t->x, t->y, t->text});
  }
  return out;
}

class TextPrintTest : public testing::WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    printers.printers = {"事務所"};
    printers.default_printer = "事務所";
    vb::SetPrinterHost(&printers);
  }
  void TearDown() override {
    vb::SetPrinterHost(nullptr);
    WindowsTest::TearDown();
  }
  vb::ScriptedPrinterHost printers;
};

TEST_F(TextPrintTest, LinesRunDownThePageAndEveryFurtherPageStartsWithTheTitle) {
  T_TextPrintClass print;
  // 12-point lines are 1.2 x 12 points = 288 twips high, which is 50 units at 250 units an inch.
  print.Page = {2000, 3000, 250};
  print.Title = "一覧";
  for (int i = 1; i <= 100; ++i) print.Lines.push_back("行" + std::to_string(i));
  print.Print();

  ASSERT_EQ(print.Pages.size(), 2u);
  // Page 1: the first line at 200 + 50; line k at 200 + 50 k while it fits above 3000 - 200, so 52 lines.
  const std::vector<Written> one = TextsOf(*print.Pages[0]);
  ASSERT_EQ(one.size(), 52u);
  EXPECT_EQ(one.front(), (Written{200, 250, "行1"}));
  EXPECT_EQ(one.back(), (Written{200, 2800, "行52"}));
  // Page 2: the title at the top margin, then lines 53 to 100 from 250 on.
  const std::vector<Written> two = TextsOf(*print.Pages[1]);
  ASSERT_EQ(two.size(), 1u + 48u);
  EXPECT_EQ(two[0], (Written{200, 200, "一覧"}));
  EXPECT_EQ(two[1], (Written{200, 250, "行53"}));
  EXPECT_EQ(two.back(), (Written{200, 250 + 47 * 50, "行100"}));
  // Afterwards the pen stands two lines below the last one; a rule would end at the width less 400.
  EXPECT_EQ(print.y, 2600 + 100);
  EXPECT_EQ(print.right, 1600);
  EXPECT_EQ(print.Pages[0]->state.FontName, "ＭＳ ゴシック");

  ASSERT_EQ(printers.jobs.size(), 1u);
  EXPECT_EQ(printers.jobs[0].title, "一覧");
  EXPECT_EQ(printers.jobs[0].printer, "事務所");
  EXPECT_EQ(printers.jobs[0].pdf_bytes.substr(0, 5), "%PDF-");
}

TEST_F(TextPrintTest, RuledLinesFromTheThirdOnAndAnEmptyListMakesAnEmptyDocument) {
  T_TextPrintClass print;
  print.Page = {2000, 3000, 250};
  print.Print();
  ASSERT_EQ(print.Pages.size(), 1u);
  EXPECT_TRUE(TextsOf(*print.Pages[0]).empty());
  EXPECT_EQ(printers.jobs.size(), 1u);

  print.PrintLines({"a", "b", "c", "d"}, true);
  int rules = 0;
  for (const vb::DrawOp& op : print.Pages[0]->DisplayList()) {
    if (const auto* l = std::get_if<vb::LineOp>(&op.op)) {
      ++rules;
      EXPECT_EQ(l->x1, 200);
      EXPECT_EQ(l->x2, 1600);
      EXPECT_EQ(l->y1, l->y2);
    }
  }
  EXPECT_EQ(rules, 2);  // under lines 2 and 3 (counted from 0)
}

}  // namespace
}  // namespace nest
