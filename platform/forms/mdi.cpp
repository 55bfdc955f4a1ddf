/*
 * Finds the visible child windows of an MDI form and arranges them inside its client area. No list
 * of children is kept: MDIChildren filters the loaded forms on each call, and the other methods
 * build on it. The arranging methods set WindowState before Move, so the position given last is
 * the one computed here.
 */
#include "platform/forms/mdi.h"

#include <algorithm>
#include <cmath>

#include "platform/text/error.h"

namespace vb {

MDIForm::MDIForm() { BackColor.Store(static_cast<Color>(0x8000000Cu)); }  // the application workspace

std::vector<Form*> MDIForm::MDIChildren() const {
  std::vector<Form*> out;
  for (Form* f : Forms::Loaded()) {
    if (f != this && f->MDIChild && f->Visible) out.push_back(f);
  }
  return out;
}

std::vector<Form*> MDIForm::MDIChildrenFrontToBack() const {
  std::vector<Form*> out = MDIChildren();
  // A higher stacking_ is further in front; equal values keep the order of the loaded forms.
  std::stable_sort(out.begin(), out.end(), [](const Form* a, const Form* b) { return a->stacking_ > b->stacking_; });
  return out;
}

// When the active form is not a visible child, the child with the highest activated_ is taken, the
// later one on a tie. Null when there are no visible children.
Form* MDIForm::ActiveMDIChild() const {
  Form* active = Forms::ActiveForm();
  if (active && active->MDIChild && active->Visible) return active;
  Form* last = nullptr;
  for (Form* f : MDIChildren()) {
    if (!last || f->activated_ >= last->activated_) last = f;
  }
  return last;
}

void MDIForm::Cascade() {
  auto children = MDIChildren();
  if (children.empty()) return;
  Form* front = ActiveMDIChild();
  // The front window goes last and so gets the lowest, rightmost place; the others keep their
  // order.
  std::stable_partition(children.begin(), children.end(), [front](Form* f) { return f != front; });
  const Rect r = ClientRect();
  const double steps = kCascadeStep * static_cast<double>(children.size() - 1);
  // Three windows give up two steps of size, so the last one ends at the client area's edge. Half
  // the area is the lower limit, and with many windows the last ones then reach beyond it.
  const double w = std::max(r.Width - steps, r.Width / 2), h = std::max(r.Height - steps, r.Height / 2);
  for (std::size_t i = 0; i < children.size(); ++i) {
    Form* f = children[i];
    f->WindowState = 0;
    f->Move(kCascadeStep * static_cast<double>(i), kCascadeStep * static_cast<double>(i), w, h);
  }
  front->Show();
}

void MDIForm::Tile(int16_t how) {
  const auto children = MDIChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const Rect r = ClientRect();
  // Lines (columns for a horizontal tile) of up to three windows each, the windows spread evenly.
  const int lines = n <= 3 ? 1 : static_cast<int>(std::floor(std::sqrt(static_cast<double>(n))));
  const bool horizontal = how != vbTileVertical;
  // Five windows tiled horizontally make two columns of half the width: the first holds two
  // windows, the second three, and each column fills the height.
  const double line_len = horizontal ? r.Width / lines : r.Height / lines;
  int k = 0;
  for (int line = 0; line < lines; ++line) {
    // The later lines take the windows that do not divide evenly.
    const int count = n / lines + (line >= lines - n % lines ? 1 : 0);
    const double cell = (horizontal ? r.Height : r.Width) / count;
    for (int i = 0; i < count; ++i, ++k) {
      Form* f = children[static_cast<std::size_t>(k)];
      f->WindowState = 0;
      if (horizontal) {
        f->Move(line * line_len, i * cell, line_len, cell);
      } else {
        f->Move(i * cell, line * line_len, cell, line_len);
      }
    }
  }
}

void MDIForm::Arrange(int16_t how) {
  if (how == vbCascade) {
    Cascade();
  } else if (how == vbTileHorizontal || how == vbTileVertical) {
    Tile(how);
  } else {
    throw RuntimeError(Name + ": Arrange " + std::to_string(how) + " is no arrangement");
  }
}

void MDIForm::Maximize(Form& child) {
  if (!child.MDIChild) throw RuntimeError(child.Name + " is no MDI child of " + Name);
  const Rect r = ClientRect();
  child.WindowState = 2;
  child.Move(0, 0, r.Width, r.Height);
}

}  // namespace vb
