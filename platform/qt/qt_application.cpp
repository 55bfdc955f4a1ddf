#include "platform/qt/qt_application.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <memory>
#include <utility>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/dialogs/msgbox.h"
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

void EndQtApplication() {
  if (!g_run) return;
  g_run->end_requested = true;
  g_run->host->StopModalRuns();
  g_run->loop->quit();
}

}  // namespace vb
