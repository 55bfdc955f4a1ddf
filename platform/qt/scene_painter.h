// A picture's display list painted with QPainter, from the same scene the SVG and PNG writers draw, so
// what a picture box shows on screen stands where the written pictures have it.
#pragma once

class QPainter;
class QPixmap;

namespace vb {
class Picture;
namespace scene {
struct Scene;
}

// Paints the scene with its top-left corner at the painter's origin (background included).
void PaintScene(QPainter& painter, const scene::Scene& scene, const QPixmap* under = nullptr);
// Builds the picture's scene at 15 twips a pixel and paints it.
// `under`: the file picture the box shows on its background, under the drawing.
void PaintPicture(QPainter& painter, const Picture& picture, const QPixmap* under = nullptr);

}  // namespace vb
