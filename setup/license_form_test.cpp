#include "setup/license_form.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <variant>

#include "platform/forms/forms_fixture.h"
#include "platform/process/printers.h"
#include "setup/program_version.h"

namespace setup {
namespace {

namespace fs = std::filesystem;

class LicenseFormTest : public vb::FormsTest {
 protected:
  void SetUp() override {
    vb::FormsTest::SetUp();
    root = fs::temp_directory_path() / ("license_form_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    home = root / "home";
    shared = root / "share/helmcam";
    apps = root / "share/applications";
    fs::create_directories(home);
    fs::create_directories(shared);
    fs::create_directories(apps);
    std::ofstream(shared / "license.txt") << "第1条 使用許諾\n\n本ソフトウェアを使用できます。\n";
    std::ofstream(apps / "helmcam-mrx6.desktop") << "[Desktop Entry]\nType=Application\nName=MRX6\nExec=mrx6\n";
    desktop_was = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    fs::create_directories(root / "config");
    std::ofstream(root / "config/user-dirs.dirs") << "XDG_DESKTOP_DIR=\"" << (root / "デスクトップ").string() << "\"\n";
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    vb::SetPrinterHost(&printers);
  }
  void TearDown() override {
    vb::SetPrinterHost(nullptr);
    if (desktop_was.empty()) ::unsetenv("XDG_CONFIG_HOME"); else ::setenv("XDG_CONFIG_HOME", desktop_was.c_str(), 1);
    fs::remove_all(root);
    vb::FormsTest::TearDown();
  }
  fs::path root, home, shared, apps;
  std::string desktop_was;
  vb::ScriptedPrinterHost printers;

  // The user agrees, the desktop icon ticked as it starts.
  void Agree_With_Icon(const fs::path& license) {
    Open_License_F(home, license, apps, vb::vbModeless);
    License_F->RadioButton_02_Yes.UserClick();
    License_F->Button_Next.UserClick();
  }
};

TEST_F(LicenseFormTest, NextOnlyAfterAgreeingThenStoredForThisVersion) {
  Open_License_F(home, shared / "license.txt", apps, vb::vbModeless);
  License_F_Form& f = *License_F;
  EXPECT_EQ(f.Memo02.Text.get(), "第1条 使用許諾\n\n本ソフトウェアを使用できます。\n");
  EXPECT_TRUE(f.RadioButton_02_No.Value);
  EXPECT_FALSE(f.Button_Next.Enabled) << "次へ waits for 同意する";
  EXPECT_ANY_THROW(f.Button_Next.UserClick()) << "a disabled button takes no click";
  EXPECT_TRUE(vb::Forms::IsLoaded("License_F"));
  EXPECT_EQ(Accepted_License_Version(home), "");

  f.RadioButton_02_Yes.UserClick();
  EXPECT_TRUE(f.Button_Next.Enabled);
  f.RadioButton_02_No.UserClick();
  EXPECT_FALSE(f.Button_Next.Enabled) << "choosing 同意しない again holds 次へ back";
  f.RadioButton_02_Yes.UserClick();
  f.Button_Next.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("License_F"));
  EXPECT_EQ(Accepted_License_Version(home), Suite_Version());
  // The desktop icon was ticked at start: the MRX6 entry is on the user's desktop, startable.
  const fs::path icon = root / "デスクトップ/helmcam-mrx6.desktop";
  ASSERT_TRUE(fs::is_regular_file(icon));
  EXPECT_TRUE((fs::status(icon).permissions() & fs::perms::owner_exec) != fs::perms::none);

  // Once per version: the next start asks nothing.
  EXPECT_TRUE(License_Check(home, shared / "license.txt", apps));
  EXPECT_FALSE(vb::Forms::IsLoaded("License_F"));
  // After an upgrade the agreement is asked for again; without a forms host nobody answers it, which
  // is declining.
  std::ofstream(home / "LicenseAccepted.txt") << "3.11.8.0\n";
  EXPECT_FALSE(License_Check(home, shared / "license.txt", apps));
  EXPECT_EQ(Accepted_License_Version(home), "3.11.8.0");
}

TEST_F(LicenseFormTest, DecliningStoresNothingAndMakesNoIcon) {
  Open_License_F(home, shared / "license.txt", apps, vb::vbModeless);
  License_F->Button_Cansel.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("License_F"));
  EXPECT_EQ(Accepted_License_Version(home), "");
  EXPECT_FALSE(fs::exists(root / "デスクトップ"));
}

TEST_F(LicenseFormTest, AgreeingWithoutTheIconLeavesTheDesktopAlone) {
  Open_License_F(home, shared / "license.txt", apps, vb::vbModeless);
  License_F->CheckBox_05_DesktopIcon.UserClick();
  License_F->RadioButton_02_Yes.UserClick();
  License_F->Button_Next.UserClick();
  EXPECT_EQ(Accepted_License_Version(home), Suite_Version());
  EXPECT_FALSE(fs::exists(root / "デスクトップ/helmcam-mrx6.desktop"));
}

std::string Log(const fs::path& home) {
  std::ifstream in(home / "Setuplog.txt", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The set-up log tells an installer what the first start found and made: the agreement's text and the
// desktop icon, or what was missing.
TEST_F(LicenseFormTest, TheLogNamesTheAgreementsTextAndTheDesktopIcon) {
  const fs::path license = shared / "license.txt", entry = apps / "helmcam-mrx6.desktop";
  const fs::path icon = root / "デスクトップ/helmcam-mrx6.desktop";
  Agree_With_Icon(license);
  EXPECT_EQ(Log(home), "OK : File Found : " + license.string() + "\r\n"
                       "OK : Short Cut File Save : " + icon.string() + "\r\n"
                       "OK : ShortCut : " + entry.string() + " MRX6\r\n");

  // An unpacked suite without its agreement and its desktop entry: the user may still agree; the log
  // names both files missing and no icon is made.
  fs::remove(home / "Setuplog.txt");
  fs::remove(home / "LicenseAccepted.txt");
  fs::remove(icon);
  fs::remove(license);
  fs::remove(entry);
  Agree_With_Icon(license);
  EXPECT_EQ(Accepted_License_Version(home), Suite_Version());
  EXPECT_FALSE(fs::exists(icon));
  EXPECT_EQ(Log(home), "NG : File Not Found : " + license.string() + "\r\n"
                       "NG : File Not Found : " + entry.string() + "\r\n"
                       "NG : ShortCut : " + entry.string() + " MRX6\r\n");
}

// The agreement comes first on a new installation, before the program has set its language up: it
// speaks the language the shop chose, and the agreement's text is the one shipped.
TEST_F(LicenseFormTest, TheAgreementSpeaksTheChosenLanguage) {
  const char* was = std::getenv("HELMCAM_LANG");
  const std::string kept = was ? was : "";
  struct Case {
    const char* lang;
    const char* title;
    const char* yes;
    const char* no;
    const char* next;
    const char* cancel;
  };
  const Case cases[] = {{"en", "License agreement", "I agree", "I do not agree", "Next", "Cancel"},
                        {"ja", "使用許諾契約書の同意", "同意する", "同意しない", "次へ", "キャンセル"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    ::setenv("HELMCAM_LANG", c.lang, 1);
    Open_License_F(home, shared / "license.txt", apps, vb::vbModeless);
    License_F_Form& f = *License_F;
    EXPECT_EQ(f.Caption.get(), c.title);
    EXPECT_EQ(f.Label_02_Title.Caption.get(), c.title);
    EXPECT_EQ(f.RadioButton_02_Yes.Caption.get(), c.yes);
    EXPECT_EQ(f.RadioButton_02_No.Caption.get(), c.no);
    EXPECT_EQ(f.Button_Next.Caption.get(), c.next);
    EXPECT_EQ(f.Button_Cansel.Caption.get(), c.cancel);
    EXPECT_EQ(f.Memo02.Text.get(), "第1条 使用許諾\n\n本ソフトウェアを使用できます。\n");
    // Agreeing works the same in either language.
    f.RadioButton_02_Yes.UserClick();
    f.Button_Next.UserClick();
    EXPECT_EQ(Accepted_License_Version(home), Suite_Version());
    fs::remove(home / "LicenseAccepted.txt");
  }
  if (was) ::setenv("HELMCAM_LANG", kept.c_str(), 1); else ::unsetenv("HELMCAM_LANG");
}

// The text ops of one printed page.
std::vector<vb::TextOp> Texts(const vb::Picture& page) {
  std::vector<vb::TextOp> out;
  for (const vb::DrawOp& op : page.DisplayList())
    if (const auto* t = std::get_if<vb::TextOp>(&op.op); t && !t->text.empty()) out.push_back(*t);
  return out;
}

TEST_F(LicenseFormTest, PrintingLaysTheShownTextOnPagesCutByCharacters) {
  // At 12 points on a 600-unit-an-inch page a full-width character is 100 units wide and a line 120
  // high; the printable width 4960 - 2 x 200 = 4560 takes 45 full-width characters. A page takes the
  // lines while PosY + 120 + 200 <= 7016 with PosY = 200 + 120 n: 55 lines.
  Open_License_F(home, shared / "license.txt", apps, vb::vbModeless);
  License_F_Form& f = *License_F;
  std::string long_line;
  for (int i = 0; i < 100; ++i) long_line += "あ";  // 45 + 45 + 10
  std::string text = long_line + "\n\n";
  for (int i = 1; i <= 60; ++i) text += "line " + std::to_string(i) + "\n";
  // The user's text on screen is what is printed, not a file looked up again.
  f.Memo02.Text = text;
  printers.default_printer = "office";
  printers.printers = {"office"};
  f.Button_印刷.UserClick();

  ASSERT_EQ(printers.jobs.size(), 1u);
  EXPECT_EQ(printers.jobs[0].printer, "office");
  EXPECT_EQ(printers.jobs[0].pdf_bytes.substr(0, 5), "%PDF-");
  std::ifstream log(home / "Setuplog.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(log), {}),
            "OK : File Found : " + (shared / "license.txt").string() + "\r\n"
            "OK : Print : office license.txt\r\n");
  const auto& pages = f.Printer.Pages;
  // 3 pieces of the long line + 1 empty line + 60 lines = 64 printed lines: 55 on the first page.
  ASSERT_EQ(pages.size(), 2u);
  const std::vector<vb::TextOp> first = Texts(*pages[0]);
  ASSERT_EQ(first.size(), 55u);
  EXPECT_EQ(first[0].text, long_line.substr(0, 45 * 3));
  EXPECT_EQ(first[1].text, long_line.substr(45 * 3, 45 * 3));
  EXPECT_EQ(first[2].text, long_line.substr(90 * 3));
  EXPECT_EQ(first[3].text, " ") << "an empty line takes the height of a space";
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(first[i].x, 200) << "each piece starts at the left margin";
    EXPECT_DOUBLE_EQ(first[i].y, 320 + 120 * i);
  }
  EXPECT_EQ(first[54].text, "line 51");
  EXPECT_DOUBLE_EQ(first[54].y, 200 + 120 * 55);
  // The next page: the title's line (empty here) at the top margin, the rest from one line below it.
  const std::vector<vb::TextOp> second = Texts(*pages[1]);
  ASSERT_EQ(second.size(), 9u);
  EXPECT_EQ(second[0].text, "line 52");
  EXPECT_DOUBLE_EQ(second[0].y, 320);
  EXPECT_EQ(second[8].text, "line 60");

  // Printed twice, the second print replaces the lines of the first.
  f.Memo02.Text = "short\n";
  f.Button_印刷.UserClick();
  ASSERT_EQ(printers.jobs.size(), 2u);
  ASSERT_EQ(f.Printer.Pages.size(), 1u);
  EXPECT_EQ(Texts(*f.Printer.Pages[0]).size(), 1u);
}

TEST_F(LicenseFormTest, ADocumentEndingAtTheBottomStartsNoEmptyPage) {
  T_TextPrintClass p;
  p.Lines.assign(55, "x");
  p.Layout();
  EXPECT_EQ(p.Pages.size(), 1u);
  p.Lines.assign(56, "x");
  p.Layout();
  EXPECT_EQ(p.Pages.size(), 2u);
}

}  // namespace
}  // namespace setup
