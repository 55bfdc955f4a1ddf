#include "platform/qt/scene_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <numbers>

#include "platform/picture/picture_scene.h"

namespace vb {
namespace {

QColor ColorOf(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

constexpr double kDegrees = 180 / std::numbers::pi;

QPainterPath PathOf(const std::vector<scene::PathEl>& path) {
  QPainterPath p;
  bool has_point = false;
  for (const auto& el : path) {
    switch (el.kind) {
      case scene::PathEl::kMove:
        p.moveTo(el.x, el.y);
        has_point = true;
        break;
      case scene::PathEl::kLine:
        if (has_point) {
          p.lineTo(el.x, el.y);
        } else {
          p.moveTo(el.x, el.y);
        }
        has_point = true;
        break;
      case scene::PathEl::kClose: p.closeSubpath(); break;
      case scene::PathEl::kArc: {
        // An arc with no point before it starts the path at its own start, not at the origin.
        if (!has_point) p.moveTo(el.x + el.rx * std::cos(el.start), el.y - el.ry * std::sin(el.start));
        has_point = true;
        // Qt's angles run counter-clockwise on the screen, as the scene's do.
        p.arcTo(QRectF(el.x - el.rx, el.y - el.ry, 2 * el.rx, 2 * el.ry), el.start * kDegrees, el.sweep * kDegrees);
        break;
      }
    }
  }
  return p;
}

QBrush HatchBrush(const scene::Fill& fill, double zoom) {
  const int n = std::max(1, static_cast<int>(std::lround(scene::kHatchCell * zoom)));
  const double k = n / scene::kHatchCell;
  QPixmap cell(n, n);
  cell.fill(Qt::transparent);
  QPainter cp(&cell);
  cp.setRenderHint(QPainter::Antialiasing);
  cp.setPen(QPen(ColorOf(fill.rgb), zoom));
  for (const auto& seg : scene::HatchCell(fill.hatch)) cp.drawLine(QPointF(seg[0] * k, seg[1] * k), QPointF(seg[2] * k, seg[3] * k));
  cp.end();
  return QBrush(cell);
}

void DrawShape(QPainter& painter, const scene::Shape& shape, double zoom) {
  // An XOR shape is drawn without smoothing as a raster XOR of source and destination, so that the same
  // shape drawn again gives back the pixels of before (as the PNG writer renders it).
  painter.save();
  if (shape.xor_pen) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  }
  const QPainterPath path = PathOf(shape.path);
  if (shape.fill.kind == scene::Fill::kSolid) {
    painter.fillPath(path, ColorOf(shape.fill.rgb));
  } else if (shape.fill.kind == scene::Fill::kHatch) {
    painter.fillPath(path, HatchBrush(shape.fill, zoom));
  }
  if (!shape.pen.on) {
    painter.restore();
    return;
  }
  QPen pen(ColorOf(shape.pen.rgb), shape.pen.width);
  if (shape.pen.dash.empty()) {
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  } else {
    // Qt measures dashes in pen widths; the scene gives pixels.
    QList<qreal> dashes;
    for (double d : shape.pen.dash) dashes.push_back(d / shape.pen.width);
    pen.setDashPattern(dashes);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
  }
  painter.strokePath(path, pen);
  painter.restore();
}

void DrawText(QPainter& painter, const scene::Text& t) {
  // The Japanese Gothic face for every text, whatever FontName the program asked for, as the writers do.
  QFont font(scene::kJapaneseFont);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(t.size_px))));
  painter.setFont(font);
  painter.setPen(ColorOf(t.rgb));
  painter.drawText(QPointF(t.x, t.baseline), QString::fromStdString(t.text));
}

}  // namespace

void PaintScene(QPainter& painter, const scene::Scene& sc, const QPixmap* under) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.fillRect(QRectF(0, 0, sc.width, sc.height), ColorOf(sc.background));
  painter.setClipRect(QRectF(0, 0, sc.width, sc.height), Qt::IntersectClip);
  if (under && !under->isNull()) painter.drawPixmap(0, 0, *under);
  for (const auto& item : sc.items) {
    if (const auto* shape = std::get_if<scene::Shape>(&item)) {
      DrawShape(painter, *shape, sc.zoom);
    } else {
      DrawText(painter, std::get<scene::Text>(item));
    }
  }
  painter.restore();
}

void PaintPicture(QPainter& painter, const Picture& picture, const QPixmap* under) {
  PaintScene(painter, scene::Build(picture, 1.0), under);
}

}  // namespace vb
