// What the screen tests over all of a program's forms share: the forms a program declares in its source,
// and the check that a form shown through the on-screen host has every control the user sees in view.
// Header only, for the test executables.
#pragma once
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/qt/qt_forms_host.h"

namespace vb::testing {

// The names of the default instances declared in the sources under `dirs` (below `root`), the tests'
// own forms left out: what a test over every form must reach.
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

// Whether the control, or a control that holds it, is one `beyond` names.
inline bool Beyond(const Control& c, const std::function<bool(const Control&)>& beyond) {
  for (const Control* k = &c; k; k = k->Container.get()) {
    if (beyond(*k)) return true;
  }
  return false;
}

// What is wrong with the layout of a form on screen: each control whose widget shows and has no room, or
// reaches past the window's inner area or past the control that holds it. Empty when all is in view.
// `beyond` names the controls the design places past the window's first inner area (and what they hold),
// to be reached by widening the window; they are not checked against the window.
inline std::vector<std::string> LayoutFaults(const Form& f, QtFormsHost& host,
                                             const std::function<bool(const Control&)>& beyond = {}) {
  std::vector<std::string> faults;
  QWidget* window = host.WindowOf(f);
  if (!window) return {f.Name + " has no window"};
  for (const Control* c : f.Controls()) {
    QWidget* w = host.WidgetOf(*c);
    if (!w || !w->isVisibleTo(window) || !window->isAncestorOf(w)) continue;
    const QRect on_window(w->mapTo(window, QPoint(0, 0)), w->size());
    const auto rect = [](const QRect& r) {
      return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
             std::to_string(r.height());
    };
    if (w->size().isEmpty()) {
      faults.push_back(c->FullName() + " has no room (" + rect(on_window) + ")");
    } else if (!window->rect().contains(on_window) && !(beyond && Beyond(*c, beyond))) {
      faults.push_back(c->FullName() + " at " + rect(on_window) + " reaches past the window's " +
                       std::to_string(window->width()) + "x" + std::to_string(window->height()));
    } else if (w->parentWidget() != window && !w->parentWidget()->rect().contains(w->geometry())) {
      faults.push_back(c->FullName() + " at " + rect(w->geometry()) + " reaches past what holds it (" +
                       rect(w->parentWidget()->rect()) + ")");
    }
  }
  return faults;
}

}  // namespace vb::testing
