/*
 * Converts the view's size between the form's twips and the scene's pixels, and turns a stored
 * Width or Height into Resized.
 */
#include "platform/forms/viewport3d.h"

#include <string_view>

#include "platform/picture/picture_scene.h"

namespace vb {

Viewport3D::Viewport3D(Place where, std::string name, int16_t index) : Control(where, std::move(name), index) {
  BackColor = 0;
}

void Viewport3D::Stored(const char* property) {
  // Layout (alignment, the host's window) stores sizes directly: this sees every change.
  const std::string_view p = property;
  if (p == "Width" || p == "Height") Raise(Resized);
}

double Viewport3D::PixelWidth() const { return Width / scene::kTwipsPerPixel; }
double Viewport3D::PixelHeight() const { return Height / scene::kTwipsPerPixel; }

void Viewport3D::SetPixelSize(double width, double height) {
  // Two separate stores: when both values change, Resized first fires while Height is still the
  // old one.
  Width = width * scene::kTwipsPerPixel;
  Height = height * scene::kTwipsPerPixel;
}

}  // namespace vb
