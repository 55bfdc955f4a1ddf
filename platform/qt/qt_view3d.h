// The on-screen face of vb::Viewport3D: an OpenGL widget that draws the control's scene (lit meshes,
// planes and disks through the scene's camera), with the views placed inside it drawn over it, and the
// same drawing into an image without a window, for tests and pictures.
//
// Every face is lit from whichever side looks at the camera, so a triangle wound the wrong way round is
// never hidden or left dark.
#pragma once

class QImage;
class QWidget;

namespace vb {

class Viewport3D;

// The widget the forms host shows for a Viewport3D standing on a form or a frame.
QWidget* NewViewport3DWidget(Viewport3D& view, QWidget* parent);

// The view drawn into an image of `width` × `height` pixels (an off-screen framebuffer): its scene, then
// the views inside it. A RuntimeError when no OpenGL context can be made.
QImage RenderViewport3D(Viewport3D& view, int width, int height);

}  // namespace vb
