#include "apps/e2e/walk_hands.h"

#include <QAbstractItemView>
#include <QAbstractButton>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QInputMethodEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>
#include <utility>

namespace walk {

std::string Out_Dir() {
  const char* d = std::getenv("SHOP_WALK_OUT");
  return d ? d : "";
}

namespace {

// Whether the program has closed, and whether the script has ended; a call of the script waiting for the
// GUI thread waits on the same lock.
std::mutex closing_mutex;
std::condition_variable closing_changed;
bool closing = false;
bool script_ended = false;

// How long a closing program waits for its script to write its end: the script's last step only has to
// notice the close.
constexpr auto kScriptEndWait = std::chrono::seconds(30);
// How long one input may keep the program busy (a nesting of many parts, a report workbook).
constexpr auto kBusyLimit = std::chrono::seconds(300);

}  // namespace

void Run_On_Gui(std::function<void()> call) {
  struct Pending {
    std::function<void()> call;
    bool done = false;
    bool dropped = false;
  };
  auto pending = std::make_shared<Pending>();
  pending->call = std::move(call);
  std::unique_lock lock(closing_mutex);
  if (closing) throw Program_Closed();
  // Posted under the lock: the program cannot start closing, and the application object cannot go, before
  // the call is in its queue. Once the program closes the queue runs no more; a call left in it is dropped.
  QMetaObject::invokeMethod(
      qApp,
      [pending] {
        {
          std::lock_guard guard(closing_mutex);
          if (pending->dropped || closing) return;
        }
        pending->call();
        std::lock_guard guard(closing_mutex);
        pending->done = true;
        closing_changed.notify_all();
      },
      Qt::QueuedConnection);
  closing_changed.wait(lock, [&] { return pending->done || closing; });
  if (!pending->done) {
    pending->dropped = true;
    throw Program_Closed();
  }
}

namespace {

// The inputs the GUI thread is handling now, innermost last, each with the modal window that was up when
// it began: an input whose handler is still running (a long command that keeps the screen alive between
// its passes) leaves the program busy, unless it has opened a modal window of its own and waits in it.
std::vector<QPointer<QWidget>> inputs_running;
// The events delivered on the GUI thread, but for timer ticks (a caret's blink).
long events_delivered = 0;

class Event_Counter : public QObject {
 public:
  // Owned by the application, so that it goes with it when the program ends.
  explicit Event_Counter(QObject* application) : QObject(application) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::Timer) ++events_delivered;
    return false;
  }
};

// On the GUI thread: no input handled any more but in a modal window it opened.
bool Inputs_Done() {
  return inputs_running.empty() || inputs_running.back() != QApplication::activeModalWidget();
}

}  // namespace

void Post(std::function<void()> f) {
  std::lock_guard lock(closing_mutex);
  if (closing) throw Program_Closed();
  QMetaObject::invokeMethod(
      qApp,
      [f = std::move(f)] {
        inputs_running.emplace_back(QApplication::activeModalWidget());
        f();
        inputs_running.pop_back();
      },
      Qt::QueuedConnection);
}

void Program_Closing() {
  std::unique_lock lock(closing_mutex);
  closing = true;
  closing_changed.notify_all();
  closing_changed.wait_for(lock, kScriptEndWait, [] { return script_ended; });
}

void Script_Ended() {
  std::lock_guard lock(closing_mutex);
  script_ended = true;
  closing_changed.notify_all();
}

std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }
QString Q(const std::string& s) { return QString::fromUtf8(s.c_str(), static_cast<qsizetype>(s.size())); }

void Log(const std::string& program, const std::string& kind, const std::string& name, const std::string& detail) {
  static std::mutex m;
  std::lock_guard lock(m);
  QJsonObject o;
  o["kind"] = Q(kind);
  o["name"] = Q(name);
  o["detail"] = Q(detail);
  // When, for a person reading where the walk spends its time.
  o["ms"] = static_cast<double>(QDateTime::currentMSecsSinceEpoch());
  std::ofstream(Out_Dir() + "/" + program + ".log", std::ios::app)
      << QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() << "\n";
}

long Ink_Beyond(const QImage& image, int colours) {
  if (image.isNull()) return 0;
  QHash<QRgb, long> counts;
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) ++counts[line[x]];
  }
  std::vector<long> sizes;
  long all = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    sizes.push_back(it.value());
    all += it.value();
  }
  std::sort(sizes.rbegin(), sizes.rend());
  for (int i = 0; i < colours && i < static_cast<int>(sizes.size()); ++i) all -= sizes[static_cast<std::size_t>(i)];
  return all;
}

long Ink(const QImage& image) { return Ink_Beyond(image, 1); }

bool Step_Left_Out(const std::string& name) {
  const char* skip = std::getenv("SHOP_WALK_SKIP");
  if (!skip) return false;
  const std::string list = std::string(",") + skip + ",";
  return list.find("," + name + ",") != std::string::npos;
}

bool Hands::Step(const std::string& name, const std::function<void()>& body) {
  step_ = name;
  if (Step_Left_Out(name)) {
    Log(program_, "skip", name, "");
    return false;
  }
  Log(program_, "step", name, "");
  bool ok = true;
  try {
    body();
    Clear_Unexpected_Boxes();
  } catch (const Program_Closed&) {
    // The step closed the program (Ruza's close, MRX6's exit), or the program went on its own: the step
    // ends here and the script with it; a step the walk then never reaches is the checker's to judge.
    See("closed", "");
    Log(program_, "end", name, "");
    throw;
  } catch (const std::exception& e) {
    // The top of a step: whatever stops it, the walk's own Stuck or a fault of the program, is a failed
    // step in the log, and the walk goes on with the next one.
    ok = false;
    Check(false, std::string("stuck: ") + e.what());
    // The next step starts with no message box of this one left open.
    try {
      Dump(name + "-stuck.txt");
      Clear_Unexpected_Boxes();
    } catch (const Stuck&) {
      // A box that will not go: the next step meets it and says so.
    } catch (const Program_Closed&) {
      // The program closed meanwhile: the next step's first wait ends the script.
    }
  }
  Log(program_, "end", name, "");
  return ok;
}

void Hands::See(const std::string& key, const std::string& value) { Log(program_, "see", step_ + "/" + key, value); }

void Hands::Check(bool ok, const std::string& what) {
  if (!ok) ++failures_;
  Log(program_, ok ? "pass" : "fail", step_, what);
}

bool Hands::Wait_For(const std::function<bool()>& condition, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
  while (true) {
    if (On_Gui([&] { return condition(); })) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::vector<QWidget*> Hands::Find_All(const std::string& name) {
  return On_Gui([&] {
    std::vector<QWidget*> found;
    const QString n = Q(name);
    for (QWidget* w : QApplication::allWidgets())
      if (w->objectName() == n && w->isVisible()) found.push_back(w);
    return found;
  });
}

QWidget* Hands::Find_Now(const std::string& name) {
  const auto all = Find_All(name);
  return all.empty() ? nullptr : all.front();
}

QWidget* Hands::Find(const std::string& name, double seconds) {
  QWidget* w = nullptr;
  Wait_For(
      [&] {
        const QString n = Q(name);
        for (QWidget* c : QApplication::allWidgets())
          if (c->objectName() == n && c->isVisible()) {
            w = c;
            return true;
          }
        return false;
      },
      seconds);
  if (!w) throw Stuck("no " + name + " on screen");
  return w;
}

void Hands::Settle() {
  // The count of events each round on the GUI thread sees: a round is one event (its own call) when
  // nothing else came; two such rounds in a row with every input handled and the program is idle.
  static const bool counting = On_Gui([] {
    qApp->installEventFilter(new Event_Counter(qApp));
    return true;
  });
  (void)counting;
  const auto end = std::chrono::steady_clock::now() + kBusyLimit;
  long before = -1;
  int quiet = 0;
  while (quiet < 2) {
    const auto [count, done] = On_Gui([] {
      QCoreApplication::processEvents(QEventLoop::AllEvents);
      return std::pair<long, bool>(events_delivered, Inputs_Done());
    });
    quiet = done && count == before + 1 ? quiet + 1 : 0;
    before = count;
    if (quiet < 2 && std::chrono::steady_clock::now() > end)
      throw Stuck("the program was still busy with the last input after " +
                  std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kBusyLimit).count()) + " s");
    // A program busy between its passes is asked again a moment later, not flooded.
    if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void Hands::Activate(QWidget* window) {
  On_Gui([&] {
    QWidget* top = window->window();
    top->raise();
    top->activateWindow();
    if (!QTest::qWaitForWindowActive(top, 2000)) QApplication::setActiveWindow(top);
  });
}

bool Hands::In_View(QWidget* w) {
  return On_Gui([&] {
    if (!w->isVisible() || w->size().isEmpty()) return false;
    const QRect on_window(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    return w->window()->rect().contains(on_window);
  });
}

void Hands::Click_Widget(QWidget* w) {
  Activate(w);
  if (!On_Gui([&] { return w->isEnabled(); })) throw Stuck(Utf8(w->objectName()) + " is greyed out");
  if (!In_View(w)) {
    // A fault of its own, noted; the walk goes on with the keyboard, which reaches a button a user cannot
    // see, so that the later steps are still walked.
    const std::string where = On_Gui([&] {
      return std::to_string(w->width()) + "x" + std::to_string(w->height()) + " at " +
             std::to_string(w->mapTo(w->window(), QPoint(0, 0)).x()) + "," +
             std::to_string(w->mapTo(w->window(), QPoint(0, 0)).y()) + " in " + std::to_string(w->window()->width()) +
             "x" + std::to_string(w->window()->height());
    });
    Check(false, Utf8(w->objectName()) + " is out of view (" + where + ")");
    if (On_Gui([&] { return qobject_cast<QAbstractButton*>(w) != nullptr; })) {
      Post([w] { QTest::keyClick(w, Qt::Key_Space); });
      Settle();
      return;
    }
  }
  Post([w] { QTest::mouseClick(w, Qt::LeftButton); });
  Settle();
}

void Hands::Menu_Pick(QWidget* window, const std::string& item) {
  Activate(window);
  QMenuBar* bar = nullptr;
  QMenu* menu = nullptr;
  QAction* top = nullptr;
  QAction* action = nullptr;
  On_Gui([&] {
    bar = window->findChild<QMenuBar*>();
    if (!bar) return;
    for (QAction* t : bar->actions()) {
      QMenu* m = t->menu();
      if (!m) continue;
      for (QAction* a : m->actions()) {
        QString text = a->text();
        text.remove(QRegularExpression("\\(&.\\)$")).remove('&');
        if (text == Q(item)) {
          menu = m;
          top = t;
          action = a;
          return;
        }
      }
    }
  });
  if (!action) throw Stuck("no menu item " + item);
  if (!On_Gui([&] { return action->isEnabled(); })) throw Stuck("menu item " + item + " is greyed out");
  Post([bar, top] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center()); });
  if (!Wait_For([&] { return menu->isVisible(); }, 3)) throw Stuck("the menu of " + item + " did not open");
  Post([menu, action] { QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center()); });
  Settle();
}

void Hands::Popup_Pick(QWidget* w, QPoint at, const std::string& item) {
  Activate(w);
  Post([w, at] { QTest::mouseClick(w->window()->windowHandle(), Qt::RightButton, {}, w->mapTo(w->window(), at)); });
  QMenu* menu = nullptr;
  if (!Wait_For(
          [&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->isVisible();
          },
          5))
    throw Stuck("no pop-up menu opened at the right click");
  QAction* action = On_Gui([&]() -> QAction* {
    for (QAction* a : menu->actions()) {
      QString text = a->text();
      text.remove(QRegularExpression("\\(&.\\)$")).remove('&');
      if (text == Q(item)) return a;
    }
    return nullptr;
  });
  if (!action) throw Stuck("no item " + item + " in the pop-up menu");
  if (!On_Gui([&] { return action->isEnabled(); })) throw Stuck("pop-up item " + item + " is greyed out");
  Post([menu, action] { QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center()); });
  Settle();
}

void Hands::Click(const std::string& name) { Click_Widget(Find(name)); }

void Hands::Click_At(QWidget* w, QPoint at) {
  Activate(w);
  Post([w, at] { QTest::mouseClick(w, Qt::LeftButton, {}, at); });
  Settle();
}

void Hands::Double_Click_At(QWidget* w, QPoint at) {
  Activate(w);
  Post([w, at] { QTest::mouseDClick(w, Qt::LeftButton, {}, at); });
  Settle();
}

static bool Ascii(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

void Hands::Type_Keys(QWidget* w, const std::string& text) {
  if (Ascii(text)) {
    Post([w, text] { QTest::keyClicks(w, QString::fromLatin1(text.c_str())); });
  } else {
    Post([w, text] {
      QInputMethodEvent committed;
      committed.setCommitString(Q(text));
      QCoreApplication::sendEvent(w, &committed);
    });
  }
  Settle();
}

void Hands::Type_Into(const std::string& name, const std::string& text) {
  QWidget* w = Find(name);
  QWidget* edit = On_Gui([&]() -> QWidget* {
    if (auto* box = qobject_cast<QComboBox*>(w); box && box->lineEdit()) return box->lineEdit();
    return w;
  });
  Click_Widget(edit);
  Activate(edit);
  Key(edit, Qt::Key_A, Qt::ControlModifier);
  Type_Keys(edit, text);
}

void Hands::Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods) {
  Post([w, key, mods] { QTest::keyClick(w, key, mods); });
  Settle();
}

void Hands::Choose_Row(const std::string& name, int row) {
  auto* box = qobject_cast<QComboBox*>(Find(name));
  if (!box) throw Stuck(name + " is not a list box");
  Activate(box);
  On_Gui([&] { box->showPopup(); });
  if (!Wait_For([&] { return box->view()->isVisible(); }, 10)) throw Stuck("the list of " + name + " did not open");
  Post([box, row] {
    QAbstractItemView* popup = box->view();
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(popup->model()->index(row, 0)).center());
  });
  Settle();
}

void Hands::Choose(const std::string& name, const std::string& entry) {
  auto* box = qobject_cast<QComboBox*>(Find(name));
  if (!box) throw Stuck(name + " is not a list box");
  const int row = On_Gui([&] { return box->findText(Q(entry)); });
  if (row < 0) {
    std::string have;
    for (const auto& r : List_Rows(name)) have += " [" + r + "]";
    throw Stuck("no entry " + entry + " in " + name + ":" + have);
  }
  Choose_Row(name, row);
}

std::string Hands::Box_Text() {
  return On_Gui([] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box ? Utf8(box->text()) : std::string();
  });
}

bool Hands::Wait_Box(double seconds) {
  return Wait_For([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }, seconds);
}

void Hands::Press_Box(const std::string& button) {
  auto* b = On_Gui([&]() -> QAbstractButton* {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box->buttons().isEmpty()) return nullptr;
    for (QAbstractButton* x : box->buttons())
      if (!button.empty() && x->text().remove('&').startsWith(Q(button))) return x;
    return box->buttons().front();
  });
  if (!b) throw Stuck("no message box to answer");
  const QPointer<QWidget> box = On_Gui([&] { return QPointer<QWidget>(b->window()); });
  Post([b] { QTest::mouseClick(b, Qt::LeftButton); });
  Settle();
  if (!Wait_For([&] { return !box || !box->isVisible(); }, 10)) throw Stuck("the message box stayed after its button");
}

void Hands::Press_Box_Cancel() {
  // By its role, not its text: Qt names the button in the program's language.
  const std::string text = On_Gui([&]() -> std::string {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return "";
    QAbstractButton* cancel = box->button(QMessageBox::Cancel);
    if (!cancel) cancel = box->escapeButton();
    return cancel ? Utf8(cancel->text().remove('&')) : "";
  });
  Press_Box(text);
}

void Hands::Clear_Unexpected_Boxes() {
  for (int i = 0; i < 10; ++i) {
    const std::string text = Box_Text();
    if (text.empty()) return;
    Check(false, "unexpected message: " + text);
    Press_Box();
  }
}

std::string Hands::Text_Of(const std::string& name) {
  QWidget* w = Find(name, 3);
  return On_Gui([&] {
    if (auto* l = qobject_cast<QLabel*>(w)) return Utf8(l->text());
    if (auto* e = qobject_cast<QLineEdit*>(w)) return Utf8(e->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return Utf8(b->text());
    if (auto* c = qobject_cast<QComboBox*>(w)) return Utf8(c->currentText());
    if (auto* t = qobject_cast<QTextEdit*>(w)) return Utf8(t->toPlainText());
    return Utf8(w->windowTitle());
  });
}

std::vector<std::string> Rows_Of(QWidget* w) {
  std::vector<std::string> rows;
  if (auto* l = qobject_cast<QListWidget*>(w))
    for (int i = 0; i < l->count(); ++i) rows.push_back(Utf8(l->item(i)->text()));
  if (auto* c = qobject_cast<QComboBox*>(w))
    for (int i = 0; i < c->count(); ++i) rows.push_back(Utf8(c->itemText(i)));
  if (auto* t = qobject_cast<QTreeWidget*>(w))
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
      std::string row;
      for (int k = 0; k < t->columnCount(); ++k) row += (k ? "\t" : "") + Utf8(t->topLevelItem(i)->text(k));
      rows.push_back(row);
    }
  return rows;
}

std::vector<std::string> Hands::List_Rows(const std::string& name) {
  QWidget* w = Find(name, 3);
  return On_Gui([&] { return Rows_Of(w); });
}

long Hands::Shot(QWidget* w, const std::string& file) {
  return On_Gui([&] {
    const QImage image = w->grab().toImage();
    image.save(Q(Out_Dir() + "/" + file), "PNG");
    return Ink(image);
  });
}

long Hands::Shot_Detail(QWidget* w, const std::string& file) {
  return On_Gui([&] {
    const QImage image = w->grab().toImage();
    image.save(Q(Out_Dir() + "/" + file), "PNG");
    return Ink_Beyond(image, 2);
  });
}

long Hands::Shot_Screen(const std::string& file) {
  return On_Gui([&] {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage image = screen ? screen->grabWindow(0).toImage() : QImage();
    image.save(Q(Out_Dir() + "/" + file), "PNG");
    return Ink(image);
  });
}

void Hands::Dump(const std::string& file) {
  On_Gui([&] {
    std::ofstream out(Out_Dir() + "/" + file);
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible()) continue;
      std::function<void(QWidget*, int)> walk = [&](QWidget* w, int depth) {
        if (!w->isVisible()) return;
        const QRect g(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        std::string text;
        if (auto* l = qobject_cast<QLabel*>(w)) text = Utf8(l->text());
        if (auto* e = qobject_cast<QLineEdit*>(w)) text = Utf8(e->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = Utf8(b->text());
        if (auto* c = qobject_cast<QComboBox*>(w)) text = Utf8(c->currentText()) + " #" + std::to_string(c->count());
        if (w->isWindow()) text = Utf8(w->windowTitle());
        if (!w->objectName().isEmpty() || !text.empty())
          out << std::string(depth * 2, ' ') << Utf8(w->objectName()) << " <" << w->metaObject()->className() << "> "
              << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << (w->isEnabled() ? "" : " disabled")
              << " '" << text << "'\n";
        for (QObject* o : w->children())
          if (auto* c = qobject_cast<QWidget*>(o)) walk(c, depth + 1);
      };
      walk(top, 0);
    }
  });
}

}  // namespace walk
