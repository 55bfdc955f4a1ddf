// MRX6's first start on a fresh home, on a screen, in Japanese and in English: the set-up wizard's pages
// (welcome, agreement, summary, finish) each at the wizard's size with every control in view and every
// caption whole, the welcome text unframed on the white page and the summary without lines of nothing;
// closing it early asks first, and Cancel keeps it. Screenshots of each page go to the test output folder.
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "apps/mrx6/mrx6_screen_fixture.h"
#include "platform/files/paths.h"
#include "platform/qt/qt_caption_fit.h"
#include "platform/qt/qt_layout_check.h"

namespace mrx6 {
namespace {

using testing::Mrx6ScreenTest;
using vb::testing::Screenshot;

class FirstStartScreenTest : public Mrx6ScreenTest {
 protected:
  void TearDown() override {
    ::setenv("HELMCAM_LANG", "ja", 1);
    Mrx6ScreenTest::TearDown();
  }

  // The page on screen: the wizard's window at its designed 502 x 391, every control in view, nothing
  // cut off; a screenshot of it.
  static void Look(const std::string& lang, const char* page) {
    SCOPED_TRACE(page);
    setup::License_F_Form& f = *setup::License_F;
    QCoreApplication::processEvents();
    QWidget& window = Window(f);
    EXPECT_EQ(window.size(), QSize(502, 391));
    EXPECT_EQ(vb::testing::LayoutFaults(f, *Host()), std::vector<std::string>{});
    EXPECT_EQ(vb::testing::Cut_Off(*Host(), f), std::vector<std::string>{});
    if (f.TabSheet01.Visible) {
      EXPECT_EQ(Widget<QPlainTextEdit>(f.Memo01).frameShape(), QFrame::NoFrame) << "the welcome text has a frame";
    }
    if (f.TabSheet06.Visible) {
      const std::string summary = Widget<QPlainTextEdit>(f.Memo06).toPlainText().toStdString();
      EXPECT_EQ(summary.find("\n  \n"), std::string::npos) << "a line of nothing in the summary: " << summary;
    }
    Screenshot(&window, "first_start_" + lang + "_" + page + ".png");
  }

  // Clicks `button` with a question expected; answers it with its button `answer` (0 OK, 1 Cancel) and
  // returns the box's title and text.
  static std::string Click_Asked(QWidget& button, int answer) {
    std::string asked;
    QTimer answering;
    answering.setInterval(10);
    QObject::connect(&answering, &QTimer::timeout, [&] {
      QMessageBox* box = vb::testing::VisibleMessageBox();
      if (!box || !asked.empty()) return;
      asked = box->windowTitle().toStdString() + ": " + box->text().toStdString();
      Click(*box->buttons().at(answer));
    });
    answering.start();
    Click(button);
    answering.stop();
    return asked;
  }

  void Walk_In(const std::string& lang, const char* question) {
    ::setenv("HELMCAM_LANG", lang.c_str(), 1);
    bool finished = false;
    First_Start = [&] {
      setup::License_F_Form& f = *setup::License_F;
      Look(lang, "welcome");
      Click(Widget<QPushButton>(f.Button_Next));
      Look(lang, "agreement");
      // No icon on the tester's desktop or menu.
      Click(Widget<QCheckBox>(f.CheckBox_05_DesktopIcon));
      Click(Widget<QCheckBox>(f.CheckBox_05_QuickIcon));
      Click(Widget<QRadioButton>(f.RadioButton_02_Yes));
      // 印刷 asks where to print, in the wizard's language; cancelled, nothing is printed.
      QString print_title;
      QTimer cancelling;
      cancelling.setInterval(10);
      QObject::connect(&cancelling, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != "printDialog" || !print_title.isEmpty()) return;
        print_title = dialog->windowTitle();
        Screenshot(dialog, "first_start_" + lang + "_print.png");
        Click(*dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
      });
      cancelling.start();
      Click(Widget<QPushButton>(f.Button_印刷));
      cancelling.stop();
      EXPECT_EQ(print_title, QString(lang == "en" ? "Print" : "印刷"));
      // キャンセル asks first; answered Cancel, the wizard stays on its page.
      const std::string asked = Click_Asked(Widget<QPushButton>(f.Button_Cansel), 1);
      EXPECT_EQ(asked.substr(0, asked.find(':')), question);
      ASSERT_TRUE(vb::Forms::IsLoaded("License_F"));
      EXPECT_TRUE(f.TabSheet02.Visible);
      Click(Widget<QPushButton>(f.Button_Next));
      Look(lang, "summary");
      Click(Widget<QPushButton>(f.Button_Next));
      Look(lang, "finish");
      Click(Widget<QPushButton>(f.Button_Next));
      finished = !vb::Forms::IsLoaded("License_F");
    };
    const int code = Run_Mrx6([&] {
      EXPECT_TRUE(finished) << "the finish page's button closes the wizard";
      // The first start was agreed for this version, and the log tells what it found and made.
      std::ifstream log(vb::HomeFolder() / "Setuplog.txt", std::ios::binary);
      const std::string text{std::istreambuf_iterator<char>(log), {}};
      EXPECT_NE(text.find("OK : File Found : "), std::string::npos) << text;
      EXPECT_EQ(text.find("ShortCut"), std::string::npos) << "no icon was chosen: " << text;
      EXPECT_EQ(text.find("Print"), std::string::npos) << "the print was cancelled: " << text;
      Window(*Start_F).close();
    });
    EXPECT_EQ(code, 0);
  }
};

TEST_F(FirstStartScreenTest, TheWizardInJapanese) { Walk_In("ja", "セットアップ中止確認"); }

TEST_F(FirstStartScreenTest, TheWizardInEnglish) { Walk_In("en", "Exit Setup"); }

}  // namespace
}  // namespace mrx6
