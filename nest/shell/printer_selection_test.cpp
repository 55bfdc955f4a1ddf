/*
 * Runs the printer choice list and its window against a scripted printer host, and checks the
 * vectors, the text of the choice file and the message log. The fixture installs the host in SetUp
 * and takes it out in TearDown, so the code under test sees the printers a test has put into it.
 * The window test goes through Show and the UserClick and UserToggleCheck calls, so the form's own
 * event handlers do the work.
 */
#include "nest/shell/printer_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nest/shell/message_log.h"
#include "nest/shell/shell_test_fixture.h"
#include "platform/files/text_file.h"
#include "platform/process/printers.h"
#include "platform/text/cp932.h"

namespace nest {
namespace {

class PrinterSelectionTest : public testing::ShellTest {
 protected:
  // The system's printers as the test sets them.
  void SetUp() override {
    // The base fixture is set up first and torn down last, with the printer host installed only in
    // between.
    ShellTest::SetUp();
    vb::SetPrinterHost(&printers);
  }
  void TearDown() override {
    // The host is a member of this fixture, so the global pointer to it must be gone before the
    // fixture is destroyed.
    vb::SetPrinterHost(nullptr);
    ShellTest::TearDown();
  }
  void SystemPrinters(std::vector<std::string> names, std::string default_printer) {
    printers.printers = std::move(names);
    printers.default_printer = std::move(default_printer);
  }
  // Encodes the text in the code page the loader expects, so that Japanese printer names can be
  // written as plain literals in the tests.
  void WriteChoices(std::string_view utf8) { vb::WriteFileBytes(PrinterChoiceFile(), vb::ToCP932(utf8)); }
  vb::ScriptedPrinterHost printers;
  std::string ChoiceFileText() { return vb::FromCP932(vb::ReadFileBytes(PrinterChoiceFile())); }
};

TEST_F(PrinterSelectionTest, LoadReadsFlagsAndNamesAndANonNumericFlagCountsAsUnmarked) {
  // Four cases in one file: a plain 1, a plain 0, a word that falls back to 0 with a warning, and
  // a 7 that becomes 1. The last line also shows that text after the second comma is dropped.
  WriteChoices("1,事務所プリンタ\r\n0,Plotter\r\nyes,Shop\r\n7,Laser,extra\r\n");
  LoadPrinterChoices(PrinterChoiceFile());
  EXPECT_EQ(PrinterChoiceNames, (std::vector<std::string>{"事務所プリンタ", "Plotter", "Shop", "Laser"}));
  EXPECT_EQ(PrinterChoiceFlags, (std::vector<uint8_t>{1, 0, 0, 1}));
  ASSERT_EQ(MessageLog.size(), 1u);
  EXPECT_NE(MessageLog[0].Caption.find("yes,Shop"), std::string::npos);
  EXPECT_EQ(MessageLog[0].ImageIndex, kLogImageWarning);

  std::string many;
  // 105 lines are five more than the list holds, so P0 to P99 are read and P100 to P104 are not.
  for (int i = 0; i < 105; ++i) many += "0,P" + std::to_string(i) + "\r\n";
  WriteChoices(many);
  LoadPrinterChoices(PrinterChoiceFile());
  EXPECT_EQ(PrinterChoiceNames.size(), 100u);
  EXPECT_EQ(PrinterChoiceNames.back(), "P99");
}

TEST_F(PrinterSelectionTest, SaveWritesFlagCommaNameLinesInTheJapaneseCodePage) {
  PrinterChoiceNames = {"事務所プリンタ", "Plotter"};
  PrinterChoiceFlags = {0, 1};
  SavePrinterChoiceFile();
  EXPECT_EQ(vb::ReadFileBytes(PrinterChoiceFile()), vb::ToCP932("0,事務所プリンタ\r\n1,Plotter\r\n"));
}

TEST_F(PrinterSelectionTest, TheListChangesOnlyWhenTheSystemsPrintersDiffer) {
  // The vectors are filled directly, as the comparison needs no file.
  PrinterChoiceNames = {"Office", "Plotter", "Shop"};
  PrinterChoiceFlags = {1, 0, 0};
  struct Case {
    const char* name;
    std::vector<std::string> system;
    bool changed;
  };
  const Case cases[] = {
      {"the same printers", {"Office", "Plotter", "Shop"}, false},
      {"another order", {"Shop", "Office", "Plotter"}, false},
      {"another letter case", {"OFFICE", "plotter", "Shop"}, false},
      {"one more printer", {"Office", "Plotter", "Shop", "New"}, true},
      {"one printer fewer", {"Office", "Plotter"}, true},
      {"one printer renamed", {"Office", "Plotter", "Shop2"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SystemPrinters(c.system, "Office");
    EXPECT_EQ(PrinterChoicesChanged(), c.changed);
  }
}

TEST_F(PrinterSelectionTest, StartUpKeepsAnUnchangedFileAndRebuildsAMissingOrChangedOne) {
  SystemPrinters({"Office", "Plotter"}, "Plotter");
  // Missing: built from the system, the default printer marked.
  InitPrinterChoices();
  EXPECT_EQ(ChoiceFileText(), "0,Office\r\n1,Plotter\r\n");
  EXPECT_TRUE(MessageLog.empty());
  // The same printers in another order with the user's own marks: kept as they are.
  WriteChoices("1,Plotter\r\n1,Office\r\n");
  InitPrinterChoices();
  EXPECT_EQ(ChoiceFileText(), "1,Plotter\r\n1,Office\r\n");
  EXPECT_EQ(PrinterChoiceFlags, (std::vector<uint8_t>{1, 1}));
  // A printer was added: rebuilt, and the user is told.
  SystemPrinters({"Office", "Plotter", "Shop"}, "Office");
  InitPrinterChoices();
  // The two marks from before are gone: a rebuild marks the default printer alone, here Office.
  EXPECT_EQ(ChoiceFileText(), "1,Office\r\n0,Plotter\r\n0,Shop\r\n");
  // One entry in total, so neither the missing file nor the unchanged one left a message.
  ASSERT_EQ(MessageLog.size(), 1u);
  EXPECT_EQ(MessageLog[0].Caption, "プリンタ情報が更新されました。( " + PrinterChoiceFile().string() + " )");
}

TEST_F(PrinterSelectionTest, TheWindowTogglesMarksRefreshesAndSavesOnClose) {
  SystemPrinters({"Office", "Plotter", "Shop"}, "Plotter");
  WriteChoices("1,Office\r\n0,Plotter\r\n1,Shop\r\n");
  // Only the list is loaded here; CurrentPrinterIndex is set later, when the window fills itself.
  LoadPrinterChoices(PrinterChoiceFile());

  // Opened and closed untouched: the file is written back as it was.
  frmプリンタ情報->Show();
  Tfrmプリンタ情報& f = *frmプリンタ情報;
  // The system's default printer is shown although its own row is unmarked, as the marks and the
  // default are separate things.
  EXPECT_EQ(f.Edit_PrinterName.Text.get(), "Plotter");
  EXPECT_EQ(f.CheckListBox_Printer.ListCount(), 3);
  EXPECT_TRUE(f.Checked(0));
  EXPECT_FALSE(f.Checked(1));
  EXPECT_EQ(f.CheckBox_印刷部数.Value.get(), vb::vbChecked);
  EXPECT_EQ(f.CheckBox_部単位での印刷.Value.get(), vb::vbChecked);
  f.Button_閉じる.UserClick();
  EXPECT_EQ(ChoiceFileText(), "1,Office\r\n0,Plotter\r\n1,Shop\r\n");

  // A click toggles a row's mark, a second click takes it off again.
  frmプリンタ情報->Show();
  // The form is fetched again after each Show, because the close button has unloaded it.
  Tfrmプリンタ情報& g = *frmプリンタ情報;
  g.CheckListBox_Printer.UserToggleCheck(1);
  EXPECT_TRUE(g.Checked(1));
  g.CheckListBox_Printer.UserToggleCheck(1);
  EXPECT_FALSE(g.Checked(1));
  // An odd number of toggles leaves the mark on, so the saved file must differ from the previous
  // one in Plotter's line.
  g.CheckListBox_Printer.UserToggleCheck(1);
  EXPECT_TRUE(g.Checked(1));
  g.Button_閉じる.UserClick();
  EXPECT_EQ(ChoiceFileText(), "1,Office\r\n1,Plotter\r\n1,Shop\r\n");

  // The refresh button rebuilds the list: only the default printer stays marked.
  frmプリンタ情報->Show();
  Tfrmプリンタ情報& h = *frmプリンタ情報;
  // The button changes the list in memory; the file follows when the window closes.
  h.Button_更新.UserClick();
  EXPECT_FALSE(h.Checked(0));
  EXPECT_TRUE(h.Checked(1));
  EXPECT_FALSE(h.Checked(2));
  EXPECT_EQ(CurrentPrinterIndex, 1);
  h.Button_閉じる.UserClick();
  EXPECT_EQ(ChoiceFileText(), "0,Office\r\n1,Plotter\r\n0,Shop\r\n");
}

}  // namespace
}  // namespace nest
