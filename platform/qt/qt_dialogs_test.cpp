/*
 * Opens the dialogs and runs the application for real, then plays the user from inside their event
 * loops. A modal call such as MsgBox blocks until its dialog closes, so a dialog test first queues
 * a WhenReady pair of condition and action, then makes the call. The action notes what is on
 * screen in the test's locals and closes the dialog, and the expectations are checked once the
 * call has returned. The RunQtApplication tests do the same with timers set in the start-up
 * function. They share the form Lone_F, so those that show it also check that it ends unloaded.
 */
#include <QAbstractButton>
#include <QPushButton>
#include <QFileDialog>
#include <QLabel>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <cstdlib>
#include <fstream>

#include "platform/dialogs/msgbox.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_test_support.h"

namespace vb::testing {
namespace {

using QtDialogsTest = QtHostTest;

TEST_F(QtDialogsTest, MessageBoxesShowTheStylesButtonsAndReturnTheAnswer) {
  struct Case {
    int style;
    int buttons_shown;
    QMessageBox::StandardButton click;
    int answer;
    QMessageBox::StandardButton default_button;  // the first of the set, unless the style names another
  };
  // A style is a sum of fields that RunMessageBox takes apart again. vbYesNo + vbQuestion +
  // vbDefaultButton2 is 4 + 32 + 256 = 292: 292 & 7 gives 4, the Yes and No pair, 292 & 0x70 gives
  // 32, the question icon, and (292 >> 8) & 3 gives 1, so the second button, No, is the default.
  // Without a default-button term that index is 0, the first button.
  const Case cases[] = {
      {vbOKOnly, 1, QMessageBox::Ok, vbOK, QMessageBox::Ok},
      {vbOKCancel + vbExclamation, 2, QMessageBox::Cancel, vbCancel, QMessageBox::Ok},
      {vbAbortRetryIgnore, 3, QMessageBox::Ignore, vbIgnore, QMessageBox::Abort},
      {vbYesNoCancel + vbQuestion, 3, QMessageBox::Yes, vbYes, QMessageBox::Yes},
      {vbYesNo + vbQuestion + vbDefaultButton2, 2, QMessageBox::No, vbNo, QMessageBox::No},
      {vbRetryCancel + vbCritical, 2, QMessageBox::Retry, vbRetry, QMessageBox::Retry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ButtonSetName(c.style));
    int shown = 0;
    QString text, title;
    bool right_default = false;
    // The captures by reference hold because MsgBox returns, and the action has run, before this
    // round's locals go out of scope.
    WhenReady(&context_, [] { return VisibleMessageBox() != nullptr; }, [&] {
      QMessageBox* box = VisibleMessageBox();
      shown = static_cast<int>(box->buttons().size());
      text = box->text();
      title = box->windowTitle();
      right_default = static_cast<QAbstractButton*>(box->defaultButton()) == box->button(c.default_button);
      if (c.style == vbOKOnly) Screenshot(box, "message_box.png");
      box->button(c.click)->click();
    });
    EXPECT_EQ(MsgBox("データを保存しますか？\r\nｷｬﾝｾﾙで戻ります。", c.style, "確認"), c.answer);
    EXPECT_EQ(shown, c.buttons_shown);
    // The prompt's "\r\n" reaches the box as a single "\n". Shown replaces the pair before it
    // turns lone "\r" into "\n"; the other way round, one line break would become two.
    EXPECT_EQ(text, QString("データを保存しますか？\nｷｬﾝｾﾙで戻ります。"));
    EXPECT_EQ(title, QString("確認"));
    EXPECT_TRUE(right_default);
  }
}

// In the vbOKCancel set Cancel is the button given to setEscapeButton, so Escape counts as a click
// on it and the answer comes from the same lookup as a mouse click's. The call passes no title,
// which must then show as App_Title().
TEST_F(QtDialogsTest, EscapeAnswersCancelAndAnEmptyTitleIsTheApplications) {
  QString title;
  WhenReady(&context_, [] { return VisibleMessageBox() != nullptr; }, [&] {
    title = VisibleMessageBox()->windowTitle();
    QTest::keyClick(VisibleMessageBox(), Qt::Key_Escape);
  });
  EXPECT_EQ(MsgBox("中止しますか？", vbOKCancel), vbCancel);
  EXPECT_EQ(title, QString::fromStdString(App_Title()));
}

TEST(QtFileFilter, TheProgramsFilterBecomesQts) {
  struct Case {
    const char* vb;
    const char* qt;
  };
  // The first row splits at the bars into four parts, two pairs joined by ";;"; each description's
  // own brackets are cut off and Qt's put in their place. The second has no brackets to cut, and
  // its ';' becomes a space. The third splits into three parts, the last one empty and without a
  // partner, so the pair loop stops before it. An empty filter is one part, hence no pair and an
  // empty result.
  const Case cases[] = {
      {"Access (*.mdb)|*.mdb|All files (*.*)|*.*", "Access (*.mdb);;All files (*.*)"},
      {"画像|*.jpg;*.bmp", "画像 (*.jpg *.bmp)"},
      {"Text (*.txt)|*.txt|", "Text (*.txt)"},  // a trailing bar adds nothing
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vb);
    EXPECT_EQ(QtFileFilter(c.vb), c.qt);
  }
}

TEST_F(QtDialogsTest, AFileDialogReturnsTheChosenPathOrNothing) {
  const auto folder = OutputDir() / "dialog";
  std::filesystem::create_directories(folder);
  const std::string chosen = (folder / "Data.mdb").string();
  QStringList filters;
  WhenReady(&context_, [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; }, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    filters = dialog->nameFilters();
    dialog->selectFile(QString::fromStdString(chosen));
    // QFileDialog declares accept() protected, while QDialog's is public. The call through the
    // base still reaches the file dialog's override, as the function is virtual.
    static_cast<QDialog*>(dialog)->accept();
  });
  // A save dialog takes a name that has no file behind it, so Data.mdb need not be created first.
  EXPECT_EQ(SaveFileDialog("保存先", folder.string(), "Data.mdb", "Access (*.mdb)|*.mdb|All files (*.*)|*.*"), chosen);
  EXPECT_EQ(filters, (QStringList{"Access (*.mdb)", "All files (*.*)"}));

  WhenReady(&context_, [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
            [] { static_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
  // Rejecting makes getExistingDirectory return an empty string, which Chosen turns into nullopt.
  EXPECT_EQ(SelectFolder("フォルダ", folder.string()), std::nullopt);
}

// Qt's own texts follow the program's language; a file dialog the program gives no title shows the dialog's
// own, and a whole path typed into its name box replaces the preset name there.
TEST_F(QtDialogsTest, AFileDialogSpeaksTheProgramsLanguageAndTakesAPathTypedIntoItsNameBox) {
  const auto folder = OutputDir() / "dialog_typed";
  std::filesystem::create_directories(folder / "old");
  const std::string typed = (folder / "old" / "Data.mdb").string();
  // The open dialog accepts existing files only, so the typed path needs a real file. The preset
  // name has one too: if typing failed to replace it, the dialog could return the wrong Data.mdb,
  // and the comparison with typed would show it.
  for (const auto& file : {folder / "Data.mdb", folder / "old" / "Data.mdb"}) std::ofstream(file) << "x";
  struct Language {
    Ui_Language language;
    QString open, cancel;
  };
  for (const Language& l : {Language{Ui_Language::Japanese, "開く", "キャンセル"}, Language{Ui_Language::English, "Open", "Cancel"}}) {
    // The translation has to be in place before the dialog is built, since its title and button
    // texts are fetched then.
    ASSERT_TRUE(UseQtTranslation(l.language));
    QString title, preset, cancel;
    WhenReady(
        &context_,
        [] {
          auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
          auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
          // RunFileDialog sets the focus and the selection from a zero timer, after the dialog is
          // up. Keys sent before that would not replace the preset name, so a visible dialog alone
          // is not enough to go on.
          return name && name->hasFocus() && name->hasSelectedText();
        },
        [&] {
          auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
          auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
          title = dialog->windowTitle();
          preset = name->text();
          for (auto* b : dialog->findChildren<QPushButton*>()) {
            // Stays empty when no button carries the expected text, and the check after the call
            // then fails.
            if (b->text() == l.cancel) cancel = b->text();
          }
          // Typed where the keyboard is, as a user types.
          QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(typed));
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    // Bounds the wait: if the typed path did not close the dialog, exec() would block for good.
    // Rejecting it lets OpenFileDialog return, and the name box's state goes into the failure
    // message. With no file dialog open, the timer does nothing.
    QTimer::singleShot(5000, &context_, [] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ADD_FAILURE() << "still open: name box " << (name ? name->text().toStdString() : "none") << " selected "
                      << (name && name->hasSelectedText());
        dialog->reject();
      }
    });
    EXPECT_EQ(OpenFileDialog("", folder.string(), "Data.mdb", "ﾃﾞｰﾀﾌｧｲﾙ (*.mdb)|*.mdb"), typed);
    EXPECT_EQ(title, l.open);
    EXPECT_EQ(preset, QString("Data.mdb"));
    EXPECT_EQ(cancel, l.cancel);

    QString no;
    WhenReady(&context_, [] { return VisibleMessageBox() != nullptr; }, [&] {
      QMessageBox* box = VisibleMessageBox();
      no = box->button(QMessageBox::No)->text();
      box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(MsgBox("?", vbYesNo), vbYes);
    // The '&' marks the shortcut letter and is not part of the word. Only the start is compared,
    // because a translation may append the shortcut in brackets, as in "いいえ(&N)".
    EXPECT_TRUE(no.remove('&').startsWith(l.language == Ui_Language::Japanese ? "いいえ" : "No")) << no.toStdString();
  }
  UseQtTranslation(Ui_Language::English);
  std::filesystem::remove_all(folder);
}

// The print dialog on screen: the queues with the default chosen and a PDF file last; the user picks a
// queue, or cancels, or prints into a file whose name is typed.
TEST_F(QtDialogsTest, ThePrintDialogChoosesAQueueOrAFileOrNothing) {
  const auto dialog_up = [] {
    QWidget* w = QApplication::activeModalWidget();
    return w && w->objectName() == "printDialog";
  };
  // This and the next helper look into the active modal widget without a null check, so they may
  // be called only from actions that dialog_up has let through.
  const auto list = [] { return QApplication::activeModalWidget()->findChild<QListWidget*>("printers"); };
  const auto button = [](QDialogButtonBox::StandardButton which) {
    return QApplication::activeModalWidget()->findChild<QDialogButtonBox*>()->button(which);
  };
  // Gives the rows office 0, plotter 1 and the PDF file 2, so the dialog opens on row 0 and counts
  // three.
  const PrintDialogRequest request{"license", {"office", "plotter"}, "office", "/home/u/license.pdf"};

  int opened_on = -1, rows = 0;
  WhenReady(&context_, dialog_up, [&] {
    QListWidget* printers = list();
    opened_on = printers->currentRow();
    rows = printers->count();
    Screenshot(QApplication::activeModalWidget(), "print_dialog.png");
    // The list draws its items in the viewport, and visualItemRect gives viewport coordinates, so
    // the click must go there and not to the list widget itself.
    QTest::mouseClick(printers->viewport(), Qt::LeftButton, {}, printers->visualItemRect(printers->item(1)).center());
    QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  EXPECT_EQ(PrintDialog(request), (PrintChoice{"plotter", ""}));
  EXPECT_EQ(opened_on, 0);
  EXPECT_EQ(rows, 3);

  WhenReady(&context_, dialog_up, [&] { QTest::mouseClick(button(QDialogButtonBox::Cancel), Qt::LeftButton); });
  EXPECT_EQ(PrintDialog(request), std::nullopt);

  const std::string typed = (OutputDir() / "license-copy.pdf").string();
  QString offered;
  // Starts as true so that the final check fails if the action never ran.
  bool ok_without_name = true;
  WhenReady(&context_, dialog_up, [&] {
    opened_on = list()->currentRow();
    auto* file = QApplication::activeModalWidget()->findChild<QLineEdit*>("pdfFile");
    offered = file->text();
    file->clear();
    // Clearing the text disables OK at once, through textChanged. Typing a name enables it again,
    // without which the click below would have no effect.
    ok_without_name = button(QDialogButtonBox::Ok)->isEnabled();
    QTest::keyClicks(file, QString::fromStdString(typed));
    QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  // The empty default matches no queue, so the start row stays at the PDF row, which is 1 after
  // the single queue. The choice then has an empty printer name and the typed path.
  EXPECT_EQ(PrintDialog(PrintDialogRequest{"license", {"office"}, "", "/home/u/license.pdf"}), (PrintChoice{"", typed}));
  EXPECT_EQ(opened_on, 1) << "no default queue: the dialog opens on the file";
  EXPECT_EQ(offered, QString("/home/u/license.pdf"));
  EXPECT_FALSE(ok_without_name);
}

// RunQtApplication with the environment of a machine without a display.
class NoDisplay {
 public:
  NoDisplay() {
    for (const char* name : kNames) {
      const char* v = std::getenv(name);
      // The value is copied before unsetenv, which may invalidate getenv's pointer. A variable
      // that was not set is kept as nullopt, so the destructor leaves it unset instead of making
      // it empty.
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(name);
    }
  }
  ~NoDisplay() {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) setenv(kNames[i], saved_[i]->c_str(), 1);
    }
  }

 private:
  // QT_QPA_PLATFORM is removed as well, since a platform such as offscreen would let Qt start
  // without a display. saved_ runs parallel to this array, index by index.
  static constexpr const char* kNames[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
  std::vector<std::optional<std::string>> saved_;
};

class LoneForm : public Form {
 public:
  Label L_Msg{this, "L_Msg"};
};
inline auto& Lone_F = DefaultInstance<LoneForm>("Lone_F");

TEST(RunQtApplication, WithoutADisplayItReturnsAClearErrorAndNeverStarts) {
  NoDisplay no_display;
  int argc = 1;
  char name[] = "mrx6";
  char* argv[] = {name, nullptr};
  bool started = false;
  const QtRunResult r = RunQtApplication(argc, argv, [&] { started = true; });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.error.find("DISPLAY"), std::string::npos) << r.error;
  EXPECT_FALSE(started);
}

TEST(RunQtApplication, RunsUntilTheLastFormUnloads) {
  TestApp();
  int argc = 1;
  char name[] = "mrx6";
  char* argv[] = {name, nullptr};
  QObject context;
  bool was_shown = false;
  const QtRunResult r = RunQtApplication(argc, argv, [&] {
    Lone_F->Show();
    // The start-up function returns right after queuing this, so the timer fires inside the run's
    // event loop. Unloading the only form is what ends the run here.
    QTimer::singleShot(20, &context, [&] {
      was_shown = Lone_F.IsLoaded() && Lone_F->Visible;
      vb::Unload(Lone_F);
    });
  });
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.error, "");
  EXPECT_TRUE(was_shown);
  EXPECT_FALSE(Lone_F.IsLoaded());
  EXPECT_EQ(CurrentFormsHost(), nullptr);  // the host it installed is gone with it
}

// These add nothing to LoneForm but a type of their own for DefaultInstance, so that several forms
// can be loaded side by side.
class HiddenForm : public LoneForm {};
class ShownForm : public LoneForm {};
class OpenForm : public LoneForm {};
inline auto& Hidden_F = DefaultInstance<HiddenForm>("Hidden_F");
inline auto& Shown_F = DefaultInstance<ShownForm>("Shown_F");
inline auto& Open_F = DefaultInstance<OpenForm>("Open_F");

// A program keeps forms loaded that it never shows or has hidden again; the user's closing of its main
// window ends the run all the same, and what is still loaded goes with it.
TEST(RunQtApplication, ClosingTheMainWindowEndsTheRunWhateverFormsStayLoaded) {
  TestApp();
  int argc = 1;
  char name[] = "ruza";
  char* argv[] = {name, nullptr};
  QObject context;
  bool ran_on = false;
  const QtRunResult r = RunQtApplication(argc, argv, [&] {
    Lone_F->Show();
    SetQtMainForm(*Lone_F);
    Load(*Hidden_F);  // loaded hidden, its window never built
    Shown_F->Show();  // shown, then hidden as a dialog's cancel hides it
    Shown_F->Hide();
    Open_F->Show();  // still on screen
    auto* host = static_cast<QtFormsHost*>(CurrentFormsHost());
    // Closes the window itself, as a user would, instead of unloading the form from code. The host
    // is fetched during the run, since it is gone once the run ends.
    QTimer::singleShot(50, &context, [host] { host->WindowOf(*Lone_F)->close(); });
    // Ends a run that the closing did not end, so the test fails instead of hanging. The timer
    // belongs to context and dies with it, so it cannot fire later into locals that are gone.
    QTimer::singleShot(5000, &context, [&ran_on] {
      ran_on = true;
      EndQtApplication();
    });
  });
  EXPECT_FALSE(ran_on) << "the run went on after its main window closed";
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_FALSE(Lone_F.IsLoaded());
  EXPECT_FALSE(Hidden_F.IsLoaded());
  EXPECT_FALSE(Shown_F.IsLoaded());
  EXPECT_FALSE(Open_F.IsLoaded());
}

TEST(RunQtApplication, EndStopsTheRunAndUnloadsTheFormsWithoutTheirEvents) {
  TestApp();
  int argc = 1;
  char name[] = "mrx6";
  char* argv[] = {name, nullptr};
  QObject context;
  int asked = 0;
  const QtRunResult r = RunQtApplication(argc, argv, [&] {
    // Counts the times the form is asked whether it may unload. Ending the program must not ask,
    // so the count has to stay 0.
    Lone_F->QueryUnload = [&asked](int16_t&, int16_t) { ++asked; };
    Lone_F->L_Msg.Click = [] { EndQtApplication(); };
    // Gives the label a known area to click: at 15 units to the pixel, 1500 by 300 is 100 by 20
    // px, and mouseClick without a position hits the centre.
    Lone_F->L_Msg.Move(120, 120, 1500, 300);
    QTimer::singleShot(3000, &context, [] { vb::Unload(Lone_F); });  // a failed test ends all the same
    Lone_F->Show();
    auto* host = static_cast<QtFormsHost*>(CurrentFormsHost());  // the one RunQtApplication installed
    QTimer::singleShot(20, &context, [host] { QTest::mouseClick(host->WidgetOf(Lone_F->L_Msg), Qt::LeftButton); });
  });
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_FALSE(Lone_F.IsLoaded());
  EXPECT_EQ(asked, 0);
}

TEST(RunQtApplication, AStartUpThatFailsIsShownAndReturned) {
  TestApp();
  int argc = 1;
  char name[] = "mrx6";
  char* argv[] = {name, nullptr};
  QObject context;
  QString shown;
  // Queued before the run starts, because the box appears inside RunQtApplication, which cannot
  // return until it is closed.
  WhenReady(&context, [] { return VisibleMessageBox() != nullptr; }, [&] {
    shown = VisibleMessageBox()->text();
    VisibleMessageBox()->accept();
  });
  const QtRunResult r = RunQtApplication(argc, argv, [] {
    // The form is shown before the throw so that the failure leaves one loaded, which the run must
    // still unload.
    Lone_F->Show();
    throw RuntimeError("Data.mdb を開けません");
  });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.error, "Data.mdb を開けません");
  EXPECT_EQ(shown, QString("Data.mdb を開けません"));
  EXPECT_FALSE(Lone_F.IsLoaded());
}

}  // namespace
}  // namespace vb::testing
