#include "platform/qt/qt_application.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <utility>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWindow>

#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"
#include "platform/forms/form.h"
#include "platform/qt/qt_forms_host.h"

namespace vb {

namespace {

// The run in progress, for EndQtApplication.
struct Run {
  QEventLoop* loop = nullptr;
  QtFormsHost* host = nullptr;
  bool end_requested = false;
};
Run* g_run = nullptr;

bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// The start-up benchmark's clock: the wall-clock time at which the X server first exposes a top-level
// window of this process (mapped and drawn to), taken here in the process as the event arrives, so that
// no outside poller's delay is in the figure. It is written, in nanoseconds since the epoch, to the file
// HELMCAM_FIRST_WINDOW_TIME names; without that variable the filter is never installed.
class First_Window_Clock : public QObject {
 public:
  explicit First_Window_Clock(std::string file) : file_(std::move(file)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window || !window->isTopLevel() || !window->isExposed()) return false;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    QCoreApplication::instance()->removeEventFilter(this);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    try {
      WriteTextFile(file_, std::to_string(ns) + "\n");
    } catch (const std::exception&) {
      // A benchmark's file that cannot be written leaves the benchmark waiting; the program goes on.
    }
    deleteLater();
    return false;
  }

 private:
  std::string file_;
};

void Start_First_Window_Clock() {
  const char* file = std::getenv("HELMCAM_FIRST_WINDOW_TIME");
  if (!file || !*file) return;
  QCoreApplication::instance()->installEventFilter(new First_Window_Clock(file));
}
}  // namespace

std::string NoDisplayReason() {
  if (Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return {};
  return "There is no display to show the program's windows on: neither DISPLAY nor WAYLAND_DISPLAY is set. "
         "Run it in a desktop session, or under a virtual X server (xvfb-run -a <program>).";
}

bool UseQtTranslation(Ui_Language language) {
  static QTranslator* installed = nullptr;
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  if (language != Ui_Language::Japanese) return true;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  installed = translator.release();
  QCoreApplication::installTranslator(installed);
  return true;
}

QtRunResult RunQtApplication(int& argc, char** argv, const std::function<void()>& startup) {
  if (std::string reason = NoDisplayReason(); !reason.empty()) return {1, reason};
  std::unique_ptr<QApplication> owned;
  if (!QApplication::instance()) owned = std::make_unique<QApplication>(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);  // the forms decide when the program ends
  Start_First_Window_Clock();
  UseQtTranslation(UiLanguage());

  QtFormsHost host;
  QtRunResult result;
  bool ended = false;
  QEventLoop loop;
  Run run{&loop, &host, false};
  Run* const outer = std::exchange(g_run, &run);
  host.SetAllUnloadedHandler([&] {
    ended = true;
    loop.quit();
  });
  bool starting = true;
  host.SetErrorHandler([&result, &starting](const std::string& text) {
    QMessageBox::critical(QApplication::activeWindow(), QString::fromStdString(App_Title()), QString::fromStdString(text));
    if (starting && result.error.empty()) result.error = text;  // later errors were shown; the program goes on
  });
  bool failed = false;
  host.RunUserCode([&] {
    try {
      startup();
    } catch (...) {
      failed = true;
      throw;  // shown by the error handler
    }
  });
  starting = false;
  if (failed) result.exit_code = 1;
  if (!failed && !ended && !run.end_requested && !Forms::Loaded().empty()) loop.exec();
  Forms::Reset();  // what is still loaded goes without its events, as at the End statement
  g_run = outer;
  return result;
}

void SetQtMainForm(const Form& form) {
  if (g_run) g_run->host->SetMainForm(&form);
}

void RunQtUserCode(const std::function<void()>& code) {
  if (!g_run) return code();
  g_run->host->RunUserCode(code);
}

void EndQtApplication() {
  if (!g_run) return;
  g_run->end_requested = true;
  g_run->host->StopModalRuns();
  g_run->loop->quit();
}

}  // namespace vb
