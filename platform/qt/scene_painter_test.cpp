/*
 * Paints a picture into an image through PaintPicture and checks that XOR figures drawn a second
 * time restore every pixel, with spot checks of the colours after the first drawing.
 */
#include "platform/qt/scene_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/picture/picture.h"

namespace vb {
namespace {

QImage Painted(const Picture& pic) {
  QImage image(320, 240, QImage::Format_RGB32);
  QPainter painter(&image);
  PaintPicture(painter, pic);
  painter.end();
  return image;
}

TEST(ScenePainterTest, AnXorFigureDrawnTwiceGivesBackThePicture) {
  Picture pic;
  pic.SetScaleMode(3);
  pic.state.DrawWidth = 3;
  pic.Line(0, 100, 320, 100, vbBlue);
  const QImage before = Painted(pic);
  // Leaves DrawMode at vbCopyPen, so both calls add the same items. The line at x = 160.5 with
  // width 1 spans 160 to 161, exactly pixel column 160.
  auto xor_figure = [&pic] {
    pic.state.DrawMode = vbXorPen;
    pic.state.DrawWidth = 1;
    pic.Line(160.5, 20, 160.5, 220, vbYellow);
    pic.Box(100, 80, 140, 120, vbYellow, true);
    pic.state.DrawMode = vbCopyPen;
  };
  xor_figure();
  const QImage once = Painted(pic);
  xor_figure();
  EXPECT_EQ(Painted(pic), before);
  // Yellow XOR white is blue; yellow XOR the blue line is white.
  EXPECT_EQ(once.pixelColor(160, 40), QColor(0, 0, 255));
  EXPECT_EQ(once.pixelColor(160, 100), QColor(255, 255, 255));
  EXPECT_EQ(once.pixelColor(120, 90), QColor(0, 0, 255));
  EXPECT_EQ(once.pixelColor(10, 10), QColor(255, 255, 255));
}

}  // namespace
}  // namespace vb
