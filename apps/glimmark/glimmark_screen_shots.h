// What Glimmark's screen tests share once the main window is up: an item displayed from its size text as
// the program displays it, its view saved straight on and turned for a person to look at, and a count of
// the body's pixels in the middle of the view. Header only, for the screen tests.
#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <string>

#include "glimmark/glimmark_main.h"
#include "platform/files/text_file.h"
#include "platform/qt/qt_test_support.h"
#include "platform/qt/qt_view3d.h"

namespace glimmark {

// The item's size file written as the item reader writes it, then displayed.
inline void Display_Sizes(const std::string& sizes) {
  vb::WriteTextFile(AppFolder / "DuctSunpo.txt", "[サイズ]\r\n" + sizes, vb::TextEncoding::CP932);
  Glimmark_Seams.Display();
}

// The view saved as `png` in the test output, and once more as "turned_" + `png` seen from an angle, as a
// user turns it; returns the straight view.
inline QImage Save_Straight_And_Turned(TfrmGlimmark3DMain& f, const std::string& png) {
  const int w = static_cast<int>(f.Viewport3D_Main.PixelWidth());
  const int h = static_cast<int>(f.Viewport3D_Main.PixelHeight());
  QImage image = vb::RenderViewport3D(f.Viewport3D_Main, w, h);
  image.save(QString::fromStdString((vb::testing::OutputDir() / png).string()), "PNG");
  f.RotateBy(25, 35, 0);
  vb::RenderViewport3D(f.Viewport3D_Main, w, h)
      .save(QString::fromStdString((vb::testing::OutputDir() / ("turned_" + png)).string()), "PNG");
  f.AngleReset();
  return image;
}

// The body's pixels (not black) among every fourth pixel of the view's middle half.
inline int Middle_Body_Pixels(const QImage& image) {
  const int w = image.width(), h = image.height();
  int body = 0;
  for (int y = h / 4; y < 3 * h / 4; y += 4)
    for (int x = w / 4; x < 3 * w / 4; x += 4) body += image.pixelColor(x, y) != QColor(0, 0, 0);
  return body;
}

}  // namespace glimmark
