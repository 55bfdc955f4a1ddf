/*
 * Assigning to Value or Color runs the setters here, which store first and then raise Change, so a
 * handler already reads the new value.
 */
#include "glimmark/viewer_controls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace glimmark {

TSpinBox::TSpinBox(vb::Place where, std::string name, int16_t index) : vb::Control(where, std::move(name), index) {}

void TSpinBox::SetValue(vb::Component& owner, vb::Prop<double>& self, double value) {
  auto& box = static_cast<TSpinBox&>(owner);
  // Clamped before it is compared: at Value 100 and Max 100, setting 130 raises nothing. Min must
  // not exceed Max, as std::clamp requires.
  const double kept = std::clamp(value, box.Min.get(), box.Max.get());
  if (kept == self.get()) return;
  self.Store(kept);
  vb::Raise(box.Change);
}

std::string TSpinBox::Text() const {
  char text[64];
  // Rounds the text only: 12.34 with one decimal reads 12.3.
  std::snprintf(text, sizeof text, "%.*f", static_cast<int>(DecimalDigits.get()), Value.get());
  return text;
}

TComboColorBox::TComboColorBox(vb::Place where, std::string name, int16_t index)
    : vb::Control(where, std::move(name), index) {}

void TComboColorBox::SetColor(vb::Component& owner, vb::Prop<scene3d::Argb>& self, scene3d::Argb value) {
  self.Store(value);
  vb::Raise(static_cast<TComboColorBox&>(owner).Change);
}

}  // namespace glimmark
