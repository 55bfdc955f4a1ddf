// A 3D view on a form: a control that holds a scene (platform/scene3d) and shows it through the scene's
// camera. The on-screen host draws the scene and reports the mouse over it as the control's MouseDown,
// MouseMove, MouseUp and MouseWheel, in pixels of the view (X to the right, Y down), not in twips; a
// change of the view's size fires Resized.
//
// A Viewport3D placed inside another (Container = the larger view) is drawn over it, on its own
// background, which may be transparent (Scene.Color with alpha 0): a small orientation view in a
// corner of the main one.
//
// Changes to the scene are not seen by the host until Repaint() is called.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/forms/controls.h"
#include "platform/scene3d/scene.h"

namespace vb {

class Viewport3D : public Control {
 public:
  Viewport3D(Place where, std::string name, int16_t index = -1);
  const char* TypeName() const override { return "Viewport3D"; }
  bool IsContainer() const override { return true; }

  scene3d::Scene Scene;
  // Smoothing of edges by multisampling (0: none).
  Prop<int16_t> Multisample{this, "Multisample"};
  // Raised by Repaint; the host redraws when it changes.
  Prop<int32_t> Revision{this, "Revision"};

  // The scene changed: the host draws it again.
  void Repaint() { Revision = Revision + 1; }
  // The size in pixels (Width and Height are twips, as every control's).
  double PixelWidth() const;
  double PixelHeight() const;
  // Sets Width and Height from a size in pixels.
  void SetPixelSize(double width, double height);

  std::function<void()> Resized;

 protected:
  void Stored(const char* property) override;
};

}  // namespace vb
