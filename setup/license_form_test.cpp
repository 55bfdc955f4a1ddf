#include "setup/license_form.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <utility>
#include <variant>

#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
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
    Keep("XDG_DATA_HOME", (root / "data").string());
    Keep("HELMCAM_LANG", "ja");
    vb::SetPrinterHost(&printers);
  }
  void TearDown() override {
    vb::SetPrinterHost(nullptr);
    if (desktop_was.empty()) ::unsetenv("XDG_CONFIG_HOME"); else ::setenv("XDG_CONFIG_HOME", desktop_was.c_str(), 1);
    for (const auto& [name, value] : kept)
      if (value) ::setenv(name.c_str(), value->c_str(), 1); else ::unsetenv(name.c_str());
    fs::remove_all(root);
    vb::FormsTest::TearDown();
  }
  fs::path root, home, shared, apps;
  std::string desktop_was;
  vb::ScriptedPrinterHost printers;

  std::vector<std::pair<std::string, std::optional<std::string>>> kept;
  void Keep(const std::string& name, const std::string& value) {
    const char* was = std::getenv(name.c_str());
    kept.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
    ::setenv(name.c_str(), value.c_str(), 1);
  }

  // The wizard as the first start shows it, on its welcome page; 次へ to the agreement.
  License_F_Form& Open_To_Agreement(const fs::path& license) {
    Open_License_F(home, license, apps, vb::vbModeless);
    License_F->Button_Next.UserClick();
    return *License_F;
  }
  // 同意する, 次へ to the summary, インストール to the finish page, 完了.
  void Agree_And_Finish() {
    License_F->RadioButton_02_Yes.UserClick();
    License_F->Button_Next.UserClick();
    License_F->Button_Next.UserClick();
    License_F->Button_Next.UserClick();
  }
  // The user goes through the wizard with the icons as they start, both ticked.
  void Agree_With_Icon(const fs::path& license) {
    Open_To_Agreement(license);
    Agree_And_Finish();
  }
};

std::string Log(const fs::path& home) {
  std::ifstream in(home / "Setuplog.txt", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(LicenseFormTest, TheWizardWelcomesAgreesSumsUpAndFinishes) {
  Open_License_F(home, shared / "license.txt", apps, vb::vbModeless);
  License_F_Form& f = *License_F;
  const std::string title = " MRX6 " + Suite_Version() + " ";
  EXPECT_EQ(f.Caption.get(), title + "セットアップ");
  // The welcome page: 次へ and キャンセル only.
  EXPECT_TRUE(f.TabSheet01.Visible);
  EXPECT_FALSE(f.TabSheet02.Visible);
  EXPECT_EQ(f.Label_01_01.Caption.get(), " MRX6セットアップウィザードの開始");
  EXPECT_EQ(f.Memo01.Text.get(), "このプログラムはご使用のコンピューターへ" + title + "をインストールします。\n\n"
                                 "続行する前に他のアプリケーションをすべて終了してください。\n\n"
                                 "続行するのは「次へ」、セットアップを終了するには「キャンセル」をクリックしてください。");
  EXPECT_FALSE(f.Button_Prev.Visible);
  EXPECT_FALSE(f.Button_印刷.Visible);

  // The agreement: 次へ waits for 同意する.
  f.Button_Next.UserClick();
  EXPECT_TRUE(f.TabSheet02.Visible);
  EXPECT_FALSE(f.TabSheet01.Visible);
  EXPECT_TRUE(f.Button_Prev.Visible);
  EXPECT_TRUE(f.Button_印刷.Visible);
  EXPECT_EQ(f.Memo02.Text.get(), "第1条 使用許諾\n\n本ソフトウェアを使用できます。\n");
  EXPECT_TRUE(f.RadioButton_02_No.Value);
  EXPECT_FALSE(f.Button_Next.Enabled) << "次へ waits for 同意する";
  EXPECT_ANY_THROW(f.Button_Next.UserClick()) << "a disabled button takes no click";
  f.RadioButton_02_Yes.UserClick();
  EXPECT_TRUE(f.Button_Next.Enabled);
  f.RadioButton_02_No.UserClick();
  EXPECT_FALSE(f.Button_Next.Enabled) << "choosing 同意しない again holds 次へ back";
  // Back from the agreement: the welcome page, without 戻る.
  f.Button_Prev.UserClick();
  EXPECT_TRUE(f.TabSheet01.Visible);
  EXPECT_FALSE(f.Button_Prev.Visible);
  f.Button_Next.UserClick();
  f.RadioButton_02_Yes.UserClick();

  // The summary of what the first start sets up; nothing is stored before インストール.
  f.Button_Next.UserClick();
  EXPECT_TRUE(f.TabSheet06.Visible);
  EXPECT_EQ(f.Button_Next.Caption.get(), "インストール");
  EXPECT_EQ(f.Label_06_01.Caption.get(), "ご使用のコンピューターへ  MRX6をインストールする準備ができました。");
  EXPECT_EQ(f.Memo06.Text.get(), "インストール先:\n  " + home.string() + "\n\nセットアップの種類:\n  フルインストール\n\n"
                                 "スタートメニューフォルダー:\n  " +
                                     (root / "data/applications").string() +
                                     "\n\n追加タスク一覧:\n  デスクトップ上にアイコンを作成\n  クイック起動アイコンを作成\n\n");
  EXPECT_EQ(Accepted_License_Version(home), "");
  EXPECT_FALSE(fs::exists(root / "デスクトップ"));

  // インストール: the acceptance, the desktop icon (startable) and the menu entry; then the finish page.
  f.Button_Next.UserClick();
  EXPECT_TRUE(f.TabSheet08.Visible);
  EXPECT_EQ(Accepted_License_Version(home), Suite_Version());
  const fs::path icon = root / "デスクトップ/helmcam-mrx6.desktop";
  ASSERT_TRUE(fs::is_regular_file(icon));
  EXPECT_TRUE((fs::status(icon).permissions() & fs::perms::owner_exec) != fs::perms::none);
  EXPECT_TRUE(fs::is_regular_file(root / "data/applications/helmcam-mrx6.desktop"));
  EXPECT_EQ(f.Label_08_01.Caption.get(), " MRX6 セットアップウィザードの完了");
  EXPECT_EQ(f.Label_08_02.Caption.get(), "ご使用のコンピューターへ " + title +
                                             " がセットアップされました。アプリケーションを実行するには"
                                             "インストールされたアイコンを選択してください。");
  EXPECT_FALSE(f.Button_Cansel.Visible);
  EXPECT_FALSE(f.Button_Prev.Visible);
  EXPECT_EQ(f.Button_Next.Caption.get(), "完了");
  // 完了 closes without a question (an unscripted one would fail the test).
  f.Button_Next.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("License_F"));

  // Once per version: the next start asks nothing.
  EXPECT_TRUE(License_Check(home, shared / "license.txt", apps));
  EXPECT_FALSE(vb::Forms::IsLoaded("License_F"));
  // After an upgrade the agreement is asked for again; without a forms host nobody answers it, which
  // is declining, and the program closes the wizard without a question.
  std::ofstream(home / "LicenseAccepted.txt") << "3.11.8.0\n";
  EXPECT_FALSE(License_Check(home, shared / "license.txt", apps));
  EXPECT_EQ(Accepted_License_Version(home), "3.11.8.0");
  EXPECT_FALSE(vb::Forms::IsLoaded("License_F"));
}

// Leaving before the finish page asks first; only OK leaves, and leaving stores nothing.
TEST_F(LicenseFormTest, LeavingAsksFirstAndDeclinesOnlyOnOk) {
  const std::string question =
      "セットアップ作業は完了していません。ここでセットアップを中止するとプログラムはいんすとーるされません。\n\n"
      "改めてインストールする場合は、もう一度セットアップを実行してください。\n\nセットアップを終了しますか？";
  License_F_Form& f = Open_To_Agreement(shared / "license.txt");
  f.RadioButton_02_Yes.UserClick();
  dialogs.Answer(vb::vbCancel, question, "セットアップ中止確認");
  f.Button_Cansel.UserClick();
  ASSERT_TRUE(vb::Forms::IsLoaded("License_F"));
  EXPECT_TRUE(f.TabSheet02.Visible) << "the wizard stays on its page";
  EXPECT_TRUE(f.RadioButton_02_Yes.Value);
  // Esc on the summary page presses キャンセル.
  f.Button_Next.UserClick();
  dialogs.Answer(vb::vbOK, question, "セットアップ中止確認");
  f.UserEscape();
  EXPECT_FALSE(vb::Forms::IsLoaded("License_F"));
  EXPECT_EQ(Accepted_License_Version(home), "");
  EXPECT_FALSE(fs::exists(root / "デスクトップ"));
  EXPECT_FALSE(fs::exists(root / "data/applications"));
  ASSERT_EQ(dialogs.Transcript().size(), 2u);
  EXPECT_EQ(dialogs.Transcript()[0].buttons, vb::vbOKCancel | vb::vbQuestion);
}

// The set-up log tells an installer what the first start found and made: the agreement's text and the
// two icons, or what was missing.
TEST_F(LicenseFormTest, TheLogNamesTheAgreementsTextAndTheIcons) {
  const fs::path license = shared / "license.txt", entry = apps / "helmcam-mrx6.desktop";
  const fs::path icon = root / "デスクトップ/helmcam-mrx6.desktop", menu = root / "data/applications";
  Agree_With_Icon(license);
  EXPECT_EQ(Log(home), "OK : File Found : " + license.string() + "\r\n"
                       "OK : Short Cut File Save : " + icon.string() + "\r\n"
                       "OK : ShortCut : " + entry.string() + " MRX6\r\n"
                       "OK : Short Cut File Save : " + (menu / "helmcam-mrx6.desktop").string() + "\r\n"
                       "OK : ShortCut : " + menu.string() + " " + entry.string() + "\r\n");

  // An unpacked suite without its agreement and its desktop entry: the user may still agree; the log
  // names both files missing and no icon is made.
  fs::remove(home / "Setuplog.txt");
  fs::remove(home / "LicenseAccepted.txt");
  fs::remove_all(root / "デスクトップ");
  fs::remove_all(menu);
  fs::remove(license);
  fs::remove(entry);
  Agree_With_Icon(license);
  EXPECT_EQ(Accepted_License_Version(home), Suite_Version());
  EXPECT_FALSE(fs::exists(icon));
  EXPECT_FALSE(fs::exists(menu));
  EXPECT_EQ(Log(home), "NG : File Not Found : " + license.string() + "\r\n"
                       "NG : File Not Found : " + entry.string() + "\r\n"
                       "NG : ShortCut : " + entry.string() + " MRX6\r\n"
                       "NG : File Not Found : " + entry.string() + "\r\n"
                       "NG : ShortCut : " + menu.string() + " " + entry.string() + "\r\n");
}

TEST_F(LicenseFormTest, WithBothIconsClearedTheTaskListIsEmptyAndNoIconIsMade) {
  License_F_Form& f = Open_To_Agreement(shared / "license.txt");
  f.CheckBox_05_DesktopIcon.UserClick();
  f.CheckBox_05_QuickIcon.UserClick();
  f.RadioButton_02_Yes.UserClick();
  f.Button_Next.UserClick();
  const std::string summary = f.Memo06.Text;
  EXPECT_EQ(summary.substr(summary.find("追加タスク一覧:")), "追加タスク一覧:\n\n");
  f.Button_Next.UserClick();
  f.Button_Next.UserClick();
  EXPECT_EQ(Accepted_License_Version(home), Suite_Version());
  EXPECT_FALSE(fs::exists(root / "デスクトップ"));
  EXPECT_FALSE(fs::exists(root / "data/applications"));
}

// The wizard comes first on a new installation, before the program has set its language up: it speaks
// the language the shop chose, and the agreement's text is the one shipped.
TEST_F(LicenseFormTest, TheWizardSpeaksTheChosenLanguage) {
  struct Case {
    const char* lang;
    const char* setup;
    const char* welcome;
    const char* title;
    const char* yes;
    const char* next;
    const char* install;
    const char* finish;
    const char* cancel;
  };
  const Case cases[] = {{"en", "Setup", "Welcome to the MRX6 Setup Wizard", "License agreement", "I agree", "Next",
                         "Install", "Finish", "Cancel"},
                        {"ja", "セットアップ", " MRX6セットアップウィザードの開始", "使用許諾契約書の同意", "同意する", "次へ",
                         "インストール", "完了", "キャンセル"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    ::setenv("HELMCAM_LANG", c.lang, 1);
    Open_License_F(home, shared / "license.txt", apps, vb::vbModeless);
    License_F_Form& f = *License_F;
    EXPECT_EQ(f.Caption.get(), " MRX6 " + Suite_Version() + " " + c.setup);
    EXPECT_EQ(f.Label_01_01.Caption.get(), c.welcome);
    EXPECT_EQ(f.Button_Cansel.Caption.get(), c.cancel);
    f.Button_Next.UserClick();
    EXPECT_EQ(f.Label_02_Title.Caption.get(), c.title);
    EXPECT_EQ(f.RadioButton_02_Yes.Caption.get(), c.yes);
    EXPECT_EQ(f.Button_Next.Caption.get(), c.next);
    EXPECT_EQ(f.Memo02.Text.get(), "第1条 使用許諾\n\n本ソフトウェアを使用できます。\n");
    f.CheckBox_05_DesktopIcon.UserClick();
    f.CheckBox_05_QuickIcon.UserClick();
    f.RadioButton_02_Yes.UserClick();
    f.Button_Next.UserClick();
    EXPECT_EQ(f.Button_Next.Caption.get(), c.install);
    f.Button_Next.UserClick();
    EXPECT_EQ(f.Button_Next.Caption.get(), c.finish);
    // Agreeing works the same in either language.
    f.Button_Next.UserClick();
    EXPECT_EQ(Accepted_License_Version(home), Suite_Version());
    fs::remove(home / "LicenseAccepted.txt");
  }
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
  License_F_Form& f = Open_To_Agreement(shared / "license.txt");
  std::string long_line;
  for (int i = 0; i < 100; ++i) long_line += "あ";  // 45 + 45 + 10
  std::string text = long_line + "\n\n";
  for (int i = 1; i <= 60; ++i) text += "line " + std::to_string(i) + "\n";
  // The user's text on screen is what is printed, not a file looked up again.
  f.Memo02.Text = text;
  printers.default_printer = "office";
  printers.printers = {"office"};
  dialogs.AnswerPrint(vb::PrintChoice{"office", ""});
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
  dialogs.AnswerPrint(vb::PrintChoice{"office", ""});
  f.Button_印刷.UserClick();
  ASSERT_EQ(printers.jobs.size(), 2u);
  ASSERT_EQ(f.Printer.Pages.size(), 1u);
  EXPECT_EQ(Texts(*f.Printer.Pages[0]).size(), 1u);
}

// 印刷 asks where to print first: the print system's queues with its default chosen, or a PDF file. The
// document goes where the user chose, and the log names it; cancelled, nothing is printed or logged.
TEST_F(LicenseFormTest, PrintingAsksWhereAndCancelDoesNothing) {
  License_F_Form& f = Open_To_Agreement(shared / "license.txt");
  printers.printers = {"office", "plotter"};
  printers.default_printer = "office";
  const fs::path file = root / "印刷" / "契約書.pdf";
  const struct {
    const char* what;
    std::optional<vb::PrintChoice> answer;
    const char* job_printer;  // nullptr: no job
    std::string logged;       // "" nothing
  } cases[] = {
      {"cancelled", std::nullopt, nullptr, ""},
      {"another queue", vb::PrintChoice{"plotter", ""}, "plotter", "OK : Print : plotter license.txt\r\n"},
      {"a PDF file", vb::PrintChoice{"", file.string()}, nullptr, "OK : Print : " + file.string() + " license.txt\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    printers.jobs.clear();
    fs::remove(home / "Setuplog.txt");
    dialogs.AnswerPrint(c.answer);
    f.Button_印刷.UserClick();
    const auto& shown = dialogs.Transcript().back();
    ASSERT_EQ(shown.kind, vb::ScriptedDialogHost::Kind::Print);
    EXPECT_EQ(shown.print_request.printers, printers.printers);
    EXPECT_EQ(shown.print_request.default_printer, "office");
    EXPECT_EQ(shown.print_request.pdf_file, (vb::HomeFolder() / "license.pdf").string());
    ASSERT_EQ(printers.jobs.size(), c.job_printer ? 1u : 0u);
    if (c.job_printer) EXPECT_EQ(printers.jobs[0].printer, c.job_printer);
    std::ifstream log(home / "Setuplog.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(log), {}), c.logged);
  }
  std::ifstream pdf(file, std::ios::binary);
  std::string head(5, '\0');
  pdf.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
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
