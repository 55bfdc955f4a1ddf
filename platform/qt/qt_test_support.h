// What the on-screen host's tests share: one QApplication for the test executable, a fixture with the
// host installed, and screenshots into the test output folder. Header only, for the test executable.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/qt/qt_forms_host.h"

namespace vb::testing {

inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "platform_qt_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return a;
  }();
  return *app;
}

inline std::filesystem::path OutputDir() {
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  std::filesystem::path p = dir && *dir ? dir : std::filesystem::temp_directory_path() / "platform_qt";
  std::filesystem::create_directories(p);
  return p;
}

// Saves what the widget shows as a PNG for a person to look at.
inline void Screenshot(QWidget* w, const std::string& name) {
  ASSERT_NE(w, nullptr);
  const auto path = OutputDir() / name;
  EXPECT_TRUE(w->grab().save(QString::fromStdString(path.string()), "PNG")) << path;
}

// Runs `step` from the event loop as soon as `ready` holds (polling), e.g. to answer a modal dialog that
// the code under test is about to open. The timer belongs to the test's QObject `owner`.
inline void WhenReady(QObject* owner, std::function<bool()> ready, std::function<void()> step) {
  auto* timer = new QTimer(owner);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, owner, [timer, ready = std::move(ready), step = std::move(step)] {
    if (!ready()) return;
    timer->stop();
    timer->deleteLater();
    step();
  });
  timer->start();
}

// The message box on screen now, if any.
inline QMessageBox* VisibleMessageBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

class QtHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    host_ = std::make_unique<QtFormsHost>();
    host_->SetErrorHandler([this](const std::string& text) { errors_.push_back(text); });
  }
  void TearDown() override {
    Forms::Reset();
    host_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  // Brings a form's window forward and waits until Qt has it active, so focus and keys reach it.
  void Activate(Form& f) {
    QWidget* w = host_->WindowOf(f);
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w, 2000)) QApplication::setActiveWindow(w);
    ASSERT_TRUE(w->isActiveWindow());
  }

  QObject context_;
  std::unique_ptr<QtFormsHost> host_;
  std::vector<std::string> errors_;
};

}  // namespace vb::testing
