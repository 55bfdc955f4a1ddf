#include "mrx6/checks/pass_state.h"
#include "mrx6/figures/division_marks.h"

#include <algorithm>
#include <cmath>

#include "mrx6/common/numeric.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/sketch/figure_primitives.h"

namespace mrx6 {
namespace {

constexpr int16_t Mark_Pen = 2;
constexpr int16_t Guide_Pen = 1;

// A segment moved sideways by `side` (left of its direction when positive).
void Side_Line(double x1, double y1, double x2, double y2, double angle, double side, int16_t pen) {
  const double nx = Mul_Cos(side, angle + 90), ny = Mul_Sin(side, angle + 90);
  Pic_Line(x1 + nx, y1 + ny, x2 + nx, y2 + ny, pen);
}

}  // namespace

void Bunkatu_Mark_Edge(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double along = std::hypot(dx, dy);
  if (!(along > 0)) {
    Guide_Len = 0;
    return;
  }
  const double angle = std::atan2(dy, dx) * 180 / PI;
  const double ux = dx / along, uy = dy / along;
  const double ax = x1 + 50 * ux, ay = y1 + 50 * uy, bx = x2 - 50 * ux, by = y2 - 50 * uy;
  Side_Line(ax, ay, bx, by, angle, 10, Guide_Pen);
  Side_Line(ax, ay, bx, by, angle, -10, Guide_Pen);
  Pic_Line(ax + Mul_Cos(10, angle + 90), ay + Mul_Sin(10, angle + 90), ax - Mul_Cos(10, angle + 90),
           ay - Mul_Sin(10, angle + 90), Guide_Pen);
  Pic_Line(bx + Mul_Cos(10, angle + 90), by + Mul_Sin(10, angle + 90), bx - Mul_Cos(10, angle + 90),
           by - Mul_Sin(10, angle + 90), Guide_Pen);
  const double sine = Sin_Deg(angle);
  const double length = sine != 0 ? std::fabs(dy / sine) : along;
  // The record keeps a 16-bit whole number: a vane longer than that is kept at the largest value.
  Guide_Len = vb::CLng(length);
}

void Bunkatu_Mark_Erubo(double x, double y, double distance, double angle, double length, int16_t kind) {
  const double c = Cos_Deg(angle), s = Sin_Deg(angle);
  const double x1 = x + distance * c, y1 = y + distance * s;
  const double x2 = x1 + length * c, y2 = y1 + length * s;
  if (kind == 2) {
    Pic_Line(x1 - 20 * c, y1 - 20 * s, x2 + 20 * c, y2 + 20 * s, Mark_Pen);
    Side_Line(x1, y1, x2, y2, angle, 20, Mark_Pen);
    Side_Line(x1, y1, x2, y2, angle, -20, Mark_Pen);
    Pic_Line(x1 - 20 * s, y1 + 20 * c, x1 + 20 * s, y1 - 20 * c, Mark_Pen);
    Pic_Line(x2 - 20 * s, y2 + 20 * c, x2 + 20 * s, y2 - 20 * c, Mark_Pen);
  } else if (kind == 1) {
    Pic_Line(x1, y1, x2, y2, Mark_Pen);
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    for (double shift : {-10.0, 10.0})
      Pic_Line(mx + shift * c - 20 * s, my + shift * s + 20 * c, mx + shift * c + 20 * s,
               my + shift * s - 20 * c, Mark_Pen);
  }
}

void Bunkatu_Mark_LR(double x1, double y1, double x2, double y2, double angle, int16_t kind) {
  Bunkatu_Mark_Erubo(x1, y1, 0, angle, std::hypot(x2 - x1, y2 - y1), kind);
}

void Bunkatu_Mark_R(double cx, double cy, double r, double angle, double length) {
  const double c = Cos_Deg(angle), s = Sin_Deg(angle);
  const double x1 = cx + r * c, y1 = cy + r * s, x2 = cx + (r + length) * c, y2 = cy + (r + length) * s;
  Pic_Line(x1, y1, x2, y2, Mark_Pen);
  Side_Line(x1, y1, x2, y2, angle, 20, Guide_Pen);
}

}  // namespace mrx6
