// What the screen tests over all of a program's forms share: the forms a program declares in its source,
// the check that a form shown through the on-screen host has every control the user sees in view, and a
// walk that opens each form in turn. Header only, for the test executables.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/qt/qt_caption_fit.h"
#include "platform/qt/qt_forms_host.h"
#include "platform/qt/qt_test_support.h"

namespace vb::testing {

// The names of the default instances declared in the sources under `dirs` (below `root`): what a test over
// every form must reach. Files named for tests are left out (the tests' own forms, and the developers' test
// forms nothing in a program shows).
inline std::set<std::string> DeclaredForms(const std::filesystem::path& root, const std::vector<std::string>& dirs) {
  static const std::regex declared(R"re(DefaultInstance<[^>]+>\("([^"]+)"\))re");
  std::set<std::string> names;
  for (const std::string& dir : dirs) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / dir)) {
      const std::string file = entry.path().filename().string();
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp") || file.find("test") != std::string::npos ||
          file.find("fixture") != std::string::npos) {
        continue;
      }
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      for (std::sregex_iterator m(text.begin(), text.end(), declared), end; m != end; ++m) names.insert((*m)[1]);
    }
  }
  return names;
}

// Whether the control, or a control that holds it, is one `named` names.
inline bool Within(const Control& c, const std::function<bool(const Control&)>& named) {
  for (const Control* k = &c; k; k = k->Container.get()) {
    if (named(*k)) return true;
  }
  return false;
}

// What is wrong with the layout of a form on screen: each control whose widget shows and has no room, or
// reaches past the window's inner area or past the control that holds it. Empty when all is in view.
// `excused` names the controls whose place the design answers for otherwise (and so what they hold): those
// placed past the window's first inner area, to be reached by widening the window, or a panel as wide as
// what is docked in it. They are not checked.
inline std::vector<std::string> LayoutFaults(const Form& f, QtFormsHost& host,
                                             const std::function<bool(const Control&)>& excused = {}) {
  std::vector<std::string> faults;
  QWidget* window = host.WindowOf(f);
  if (!window) return {f.Name + " has no window"};
  for (const Control* c : f.Controls()) {
    QWidget* w = host.WidgetOf(*c);
    if (!w || !w->isVisibleTo(window) || !window->isAncestorOf(w) || (excused && Within(*c, excused))) continue;
    const QRect on_window(w->mapTo(window, QPoint(0, 0)), w->size());
    const auto rect = [](const QRect& r) {
      return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
             std::to_string(r.height());
    };
    if (w->size().isEmpty()) {
      faults.push_back(c->FullName() + " has no room (" + rect(on_window) + ")");
    } else if (!window->rect().contains(on_window)) {
      faults.push_back(c->FullName() + " at " + rect(on_window) + " reaches past the window's " +
                       std::to_string(window->width()) + "x" + std::to_string(window->height()));
    } else if (w->parentWidget() != window && !w->parentWidget()->rect().contains(w->geometry())) {
      faults.push_back(c->FullName() + " at " + rect(w->geometry()) + " reaches past what holds it (" +
                       rect(w->parentWidget()->rect()) + ")");
    }
  }
  return faults;
}

// Which controls the user sees cover one another: each pair of visible controls in the same holder (the
// window, a frame, a panel) whose widgets intersect. What is drawn on a picture is the picture's business:
// a label standing on a picture, or a control wholly on a picture beside it (a logo on a background), is
// designed so, and on a picture (a sketch with its entry boxes) only a frame is compared with the rest,
// save on the pictures `whole` names, whose boxes, labels and frames are all compared with one another
// (and where a label with no text painting its background is told too).
// Controls `excused` names (and what they hold) are not compared.
inline std::vector<std::string> Overlaps(const Form& f, QtFormsHost& host,
                                         const std::function<bool(const Control&)>& excused = {},
                                         const std::function<bool(const Control&)>& whole = {}) {
  QWidget* window = host.WindowOf(f);
  if (!window) return {};
  const auto picture = [](const Control& c) {
    const std::string kind = c.TypeName();
    return kind == "PictureBox" || kind == "Image";
  };
  // Lines and shapes are drawn on what holds them, over or under the controls as designed.
  const auto drawn = [](const Control& c) {
    const std::string kind = c.TypeName();
    return kind == "Line" || kind == "Shape";
  };
  struct Shown {
    const Control* control;
    QWidget* widget;
  };
  std::map<QWidget*, std::vector<Shown>> by_holder;
  std::set<QWidget*> pictures, whole_pictures;
  for (const Control* c : f.Controls()) {
    QWidget* w = host.WidgetOf(*c);
    if (!w || !w->isVisibleTo(window) || !window->isAncestorOf(w) || w->size().isEmpty() ||
        drawn(*c) || (excused && Within(*c, excused))) {
      continue;
    }
    if (picture(*c)) pictures.insert(w);
    if (picture(*c) && whole && whole(*c)) whole_pictures.insert(w);
    by_holder[w->parentWidget()].push_back({c, w});
  }
  std::vector<std::string> faults;
  for (const auto& [holder, shown] : by_holder) {
    // On a sketch compared whole, a label that shows no text yet paints its background is a blank patch
    // over the sketch: a box's label left shown with no box beside it.
    if (whole_pictures.count(holder)) {
      for (const Shown& s : shown) {
        const auto* label = dynamic_cast<const Label*>(s.control);
        if (label && label->BackStyle != 0 && QString::fromStdString(label->Caption.get()).trimmed().isEmpty())
          faults.push_back(label->FullName() + " is a blank patch on the sketch");
      }
    }
    const bool on_picture = pictures.count(holder) > 0 && whole_pictures.count(holder) == 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const Control& a = *shown[i].control;
        const Control& b = *shown[j].control;
        const bool a_frame = std::string(a.TypeName()) == "Frame", b_frame = std::string(b.TypeName()) == "Frame";
        if (on_picture && !a_frame && !b_frame) continue;
        const bool label_on_picture = (picture(a) && std::string(b.TypeName()) == "Label") ||
                                      (picture(b) && std::string(a.TypeName()) == "Label");
        const bool on_a_picture =
            (picture(a) && shown[i].widget->geometry().contains(shown[j].widget->geometry())) ||
            (picture(b) && shown[j].widget->geometry().contains(shown[i].widget->geometry()));
        if (label_on_picture || on_a_picture) continue;
        if (shown[i].widget->geometry().intersects(shown[j].widget->geometry())) {
          faults.push_back(a.FullName() + " covers " + b.FullName());
        }
      }
    }
  }
  return faults;
}

// Which pictures the user sees are missing: an image control that shows no picture (its file not there or
// not readable), a picture box or a graphical button whose picture file does not load, and a button that
// shows neither a caption nor a picture (a blank key). Controls `excused` names (and what they hold) are
// not looked at.
inline std::vector<std::string> Missing_Pictures(const Form& f, QtFormsHost& host,
                                                 const std::function<bool(const Control&)>& excused = {}) {
  QWidget* window = host.WindowOf(f);
  if (!window) return {};
  const auto loads = [](const std::string& file) { return !file.empty() && !QImage(QString::fromStdString(file)).isNull(); };
  std::vector<std::string> missing;
  for (const Control* c : f.Controls()) {
    QWidget* w = host.WidgetOf(*c);
    if (!w || !w->isVisibleTo(window) || !window->isAncestorOf(w) || w->size().isEmpty() ||
        (excused && Within(*c, excused))) {
      continue;
    }
    if (const auto* image = dynamic_cast<const Image*>(c)) {
      const auto* shown = qobject_cast<const QLabel*>(w);
      if (!shown || shown->pixmap().isNull()) {
        missing.push_back(c->FullName() + " shows no picture" +
                          (image->Picture->empty() ? std::string(" (none set)") : " (" + image->Picture.get() + ")"));
      }
    } else if (const auto* box = dynamic_cast<const PictureBox*>(c)) {
      if (!box->Picture->empty() && !loads(box->Picture.get()))
        missing.push_back(c->FullName() + " shows no picture (" + box->Picture.get() + ")");
    } else if (const auto* button = dynamic_cast<const CommandButton*>(c)) {
      if (!button->Picture->empty() && !loads(button->Picture.get())) {
        missing.push_back(c->FullName() + " shows no picture (" + button->Picture.get() + ")");
      } else if (button->Picture->empty() && QString::fromStdString(button->Caption.get()).trimmed().isEmpty()) {
        missing.push_back(c->FullName() + " is blank: no caption and no picture");
      }
    }
  }
  return missing;
}

// How a program's forms are walked: those left out (with the reason in the caller's comment), the controls
// of each form excused from the check (see LayoutFaults), and the forms that stay loaded after their look
// (the main window, which ends the program when it goes).
struct FormWalk {
  std::set<std::string> left_out;
  std::function<bool(const std::string& form, const Control&)> excused;
  std::set<std::string> stay;
  // Forms the program opens only through a control of another form that sets them up first (an entry
  // form reset for its first item): the user's action that opens each, in place of a bare Show.
  std::map<std::string, std::function<void()>> opened_by;
  // Forms that come up over the middle of another (form, then the form it is centred on, which stays).
  std::map<std::string, std::string> centred_on;
  // The pictures (form, then the picture) on which every control is compared with every other (see
  // Overlaps).
  std::function<bool(const std::string& form, const Control& picture)> whole_pictures;
  // Whether every heading of every list stands inside what the user sees of its list at the window's
  // size (see Headings_Out_Of_View), on every page of the form.
  bool headings_in_view = false;
};

// What is wrong with the place of `window` (of `form`) against the window it is to come up centred on:
// empty when the middles of the two stand within a few pixels, give or take half of the two windows'
// frames (a virtual screen has no window manager to draw them, so a window shows its inner area where
// the frame's corner would be).
inline std::string NotCentredOn(const Form& form, QWidget* window, const std::string& owner_name, QtFormsHost& host) {
  const Form* owner = Forms::IsLoaded(owner_name) ? &Forms::Get(owner_name) : nullptr;
  QWidget* owner_window = owner ? host.WindowOf(*owner) : nullptr;
  if (!owner_window || !owner_window->isVisible()) return owner_name + ", which it is to be centred on, is not on screen";
  const QRect mine = window->frameGeometry();
  const QRect theirs = owner_window->frameGeometry();
  const QPoint off = mine.center() - theirs.center();
  const auto frame = [](double outer, double inner) { return std::max(0.0, outer - inner) / 15; };  // twips to pixels
  const double slack_x = 8 + (frame(form.Width, form.ScaleWidth) + frame(owner->Width, owner->ScaleWidth)) / 2;
  const double slack_y = 8 + (frame(form.Height, form.ScaleHeight) + frame(owner->Height, owner->ScaleHeight)) / 2;
  if (std::abs(off.x()) <= slack_x && std::abs(off.y()) <= slack_y) return {};
  const auto at = [](const QRect& r) {
    return std::to_string(r.x()) + ", " + std::to_string(r.y()) + " (" + std::to_string(r.width()) + " x " +
           std::to_string(r.height()) + ")";
  };
  return "opens at " + at(mine) + ", not over the middle of " + owner_name + " at " + at(theirs);
}

// Opens each named form in turn (built, loaded and shown modeless, as the program shows it): it must come
// on screen, not at the bare default window's 312 x 206 pixels, with every control in view. A message box
// or a modal window that a form's Load raises is closed at once; its text goes with the failure. A
// screenshot of each form goes to the test output folder as form_<name>.png.
inline void OpenEveryForm(QtFormsHost& host, const std::set<std::string>& names, const FormWalk& walk) {
  std::vector<std::string> boxes;
  QObject closer;
  QTimer timer(&closer);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (QMessageBox* box = VisibleMessageBox()) {
      boxes.push_back(box->text().toStdString());
      box->done(QMessageBox::Cancel);
    } else if (QWidget* modal = QApplication::activeModalWidget()) {
      modal->close();
    }
  });
  timer.start(20);
  // The forms that stay come first, while the windows docked in them are still there.
  std::vector<std::string> order(walk.stay.begin(), walk.stay.end());
  for (const std::string& name : names) {
    if (!walk.stay.count(name)) order.push_back(name);
  }
  for (const std::string& name : order) {
    if (walk.left_out.count(name)) continue;
    SCOPED_TRACE(name);
    if (!Forms::Exists(name)) {
      ADD_FAILURE() << name << " is not in this test program: include the header that declares it";
      continue;
    }
    boxes.clear();
    Form* form = nullptr;
    try {
      form = &Forms::Get(name);
      if (auto by = walk.opened_by.find(name); by != walk.opened_by.end()) {
        by->second();
      } else {
        form->Show();
      }
    } catch (const std::exception& e) {  // a form that fails to open is told, and the walk goes on
      ADD_FAILURE() << name << " does not open: " << e.what();
    }
    QCoreApplication::processEvents();
    if (!form || !Forms::IsLoaded(name) || !form->Visible) {
      ADD_FAILURE() << name << " is not on screen" << (boxes.empty() ? "" : ": " + boxes.front());
      continue;
    }
    QWidget* window = host.WindowOf(*form);
    if (!window) {
      ADD_FAILURE() << name << " has no window";
      continue;
    }
    EXPECT_NE(window->size(), QSize(312, 206)) << name << " opens at the bare default size";
    // A window of its own opens whole on the screen, where a user can reach its title bar.
    if (window->isWindow() && window->screen()) {
      const QRect frame = window->frameGeometry();
      const QRect free = window->screen()->availableGeometry();
      EXPECT_TRUE(free.contains(frame.topLeft()) && free.contains(frame.bottomRight()))
          << name << " opens at " << frame.x() << ", " << frame.y() << " (" << frame.width() << " x " << frame.height()
          << "), off the screen's " << free.width() << " x " << free.height();
    }
    if (auto owner = walk.centred_on.find(name); owner != walk.centred_on.end()) {
      const std::string fault = NotCentredOn(*form, window, owner->second, host);
      EXPECT_EQ(fault, "") << name;
    }
    const auto excused = [&](const Control& c) { return walk.excused && walk.excused(name, c); };
    for (const std::string& fault : LayoutFaults(*form, host, excused)) ADD_FAILURE() << fault;
    const auto whole = [&](const Control& c) { return walk.whole_pictures && walk.whole_pictures(name, c); };
    for (const std::string& fault : Overlaps(*form, host, excused, whole)) ADD_FAILURE() << fault;
    for (const std::string& cut : Cut_Off(host, *form, excused)) ADD_FAILURE() << "cut off: " << cut;
    if (walk.headings_in_view) {
      const auto look = [&] { return Headings_Out_Of_View(host, *form); };
      for (const std::string& out : On_Every_Page(host, *form, look)) ADD_FAILURE() << "out of view: " << out;
    }
    for (const std::string& fault : Missing_Pictures(*form, host, excused)) ADD_FAILURE() << fault;
    const char* language = std::getenv("HELMCAM_LANG");
    Screenshot(window, "form_" + name + (language && std::string(language) == "en" ? "_en" : "") + ".png");
    if (!walk.stay.count(name)) Unload(*form);
    Forms::DisposeUnloaded();
  }
}

}  // namespace vb::testing
