// The seam check list window: its lines, and its print of 52 lines a page with the file name at the foot.
#include "mrx6/cadlink/fill/cadlink_ck_f.h"

#include <gtest/gtest.h>

#include <fstream>

#include "mrx6/cadlink/cadewa_load.h"
#include "mrx6/cadlink/cadlink_fixture.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/common/ui_language.h"
#include "platform/files/text_file.h"
#include "platform/picture/picture.h"
#include "platform/process/launch.h"
#include "platform/process/printers.h"

namespace mrx6 {
namespace {

// The texts stand in the record's order, with the material last at index 12. Without an inner
// seam, 9 to 11 stay empty but present, since the line reads all thirteen.
CADLink_Check_Rec Record(const std::string& shape, bool inner) {
  CADLink_Check_Rec r;
  r.Texts = {"SA", "12", shape, "共板", "FG", "0.8", "ピッツ", "7", "25", inner ? "ピッツ" : "", inner ? "7" : "",
             inner ? "25" : "", "GI"};
  r.Num = 3;
  return r;
}

using CheckListTest = testing::CADLinkTest;

TEST_F(CheckListTest, LinesWithAndWithoutAnInnerSeam) {
  EXPECT_EQ(CADLink_CheckLine(Record("短管", false)),
            "  SA        \t    12      短管                \t   GI      \t0.8t  \t  3      共板       FG         ピッツ     7      25"
            "                           ");  // "25" to 4, then three blanks and 8, three and 4, three and 4
  // The widths count a full-width letter as two: ピッツ takes 6 of its 8, so 2 blanks of padding and
  // 3 of spacing stand before the 7.
  EXPECT_EQ(CADLink_CheckLine(Record("短管", true)),
            "  SA        \t    12      短管                \t   GI      \t0.8t  \t  3      共板       FG         ピッツ     7      25"
            "     ピッツ     7      25  ");
  // 21 bytes of shape: the cut at 20 splits the last double-byte letter, which becomes a blank.
  const std::string cut = CADLink_CheckLine(Record("ABCDEFGHIJKLMNOPQRSﾀﾞ", false));
  // Half-width kana count one each: nineteen letters and ﾀ fill the 20, and the mark after it is
  // dropped whole, leaving no blank.
  EXPECT_NE(cut.find("   ABCDEFGHIJKLMNOPQRSﾀ\t"), std::string::npos);
  EXPECT_NE(CADLink_CheckLine(Record("ABCDEFGHIJKLMNOPQRS空", false)).find("   ABCDEFGHIJKLMNOPQRS \t"), std::string::npos);
}

// Both sides of the page limit: 52 and 104 lines fill their pages exactly and must not add an
// empty one, while the 53rd line opens a second.
TEST_F(CheckListTest, PagesOf52Lines) {
  EXPECT_EQ(CADLink_CheckPages({}).size(), 1u);
  EXPECT_EQ(CADLink_CheckPages(std::vector<std::string>(52, "x")).size(), 1u);
  EXPECT_EQ(CADLink_CheckPages(std::vector<std::string>(53, "x")).size(), 2u);
  EXPECT_EQ(CADLink_CheckPages(std::vector<std::string>(104, "x")).size(), 2u);
}

TEST_F(CheckListTest, PrintedWithHeadingPagesAndFileName) {
  // One record more than a page holds. The count is set as well, because the list stops at the
  // smaller of the two.
  for (int i = 0; i < 53; ++i) CADLink_CheckList.push_back(Record("短管", i % 2 == 0));
  CADLink_CheckCount = 53;
  CADLink_FileTitle = "JOB.PL3";
  UI_Language = "日本語";  // as the program's start-up sets it
  vb::ScriptedPrinterHost printers;
  printers.printers = {"office"};
  printers.default_printer = "office";
  vb::SetPrinterHost(&printers);
  CADLink_CK_F->Show();
  EXPECT_EQ(CADLink_CK_F->Caption.get(), "CADLinkチェック");
  EXPECT_EQ(CADLink_CK_F->List_Data.ListCount(), 53);
  // The answer is queued before the click, since the question comes up while the click is being
  // handled. Cancel must leave without a print job.
  dialogs.Answer(vb::vbCancel, "リスト印刷しますか?", "確認");
  CADLink_CK_F->CB_Print.UserClick();
  EXPECT_TRUE(printers.jobs.empty());
  dialogs.Answer(vb::vbOK, "リスト印刷しますか?", "確認");
  CADLink_CK_F->CB_Print.UserClick();
  // The host is a local object known by its address. It is taken out before the ASSERT below,
  // which leaves the test on failure and would otherwise leave a pointer to a destroyed object.
  vb::SetPrinterHost(nullptr);
  ASSERT_EQ(printers.jobs.size(), 1u);
  const auto pdf = home_ / "list.pdf";
  std::ofstream(pdf, std::ios::binary) << printers.jobs[0].pdf_bytes;
  // The text is read back from the printed PDF itself, so the heading, page number and file name
  // are checked as they reach the paper.
  vb::RunAndRead("pdftotext", {pdf.string(), (home_ / "list.txt").string()});
  const std::string text = vb::ReadFileBytes(home_ / "list.txt");
  EXPECT_NE(text.find("単品番号"), std::string::npos);
  EXPECT_NE(text.find("2/2"), std::string::npos);
  EXPECT_NE(text.find("JOB.PL3"), std::string::npos);
  EXPECT_EQ(text.find("3/"), std::string::npos);
}

}  // namespace
}  // namespace mrx6
