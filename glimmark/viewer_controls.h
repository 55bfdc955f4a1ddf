// The viewer's own small controls on the forms model: a number box with a range and a colour box.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/controls.h"
#include "platform/scene3d/scene.h"

namespace glimmark {

// A number box with arrows: Value is kept within Min..Max (what the box shows; a value set outside is
// clamped), in steps of Increment with DecimalDigits decimals. A change of Value fires Change.
class TSpinBox : public vb::Control {
 public:
  TSpinBox(vb::Place where, std::string name, int16_t index = -1);
  const char* TypeName() const override { return "SpinBox"; }
  vb::Prop<double> Min{this, "Min", 0};
  vb::Prop<double> Max{this, "Max", 100};
  vb::Prop<double> Increment{this, "Increment", 1};
  vb::Prop<int16_t> DecimalDigits{this, "DecimalDigits", 0};
  vb::Prop<double> Value{this, "Value", 0, &TSpinBox::SetValue};
  // The text the box shows ("12.5").
  std::string Text() const;

 private:
  static void SetValue(vb::Component& owner, vb::Prop<double>& self, double value);
};

// A drop-down of colours. Setting Color fires Change every time, even with the colour it already has.
class TComboColorBox : public vb::Control {
 public:
  TComboColorBox(vb::Place where, std::string name, int16_t index = -1);
  const char* TypeName() const override { return "ComboColorBox"; }
  vb::Prop<scene3d::Argb> Color{this, "Color", 0xFF000000, &TComboColorBox::SetColor};

 private:
  static void SetColor(vb::Component& owner, vb::Prop<scene3d::Argb>& self, scene3d::Argb value);
};

}  // namespace glimmark
