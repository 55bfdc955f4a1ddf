/*
 * Builds compound outlines from single strokes and replays a finished plan through the drawing
 * primitives. Path and Straight_Slope_Straight only append to the stroke list, so nothing reaches
 * the picture until Draw_Sketch_Plan runs. The sketch queries read shared state afresh on each
 * call.
 */
#include "mrx6/figures/round_fittings/sketch_plan.h"

#include "mrx6/checks/maru_figure_call.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

int16_t Box_Of(int slot) { return Size_Map[static_cast<std::size_t>(slot)]; }

}  // namespace

// Joins each point to its predecessor: n points give n - 1 strokes, none or one point gives
// nothing, and a closed outline must repeat its first point.
void Sketch_Plan::Path(std::initializer_list<Sketch_Point> points, int16_t pen) {
  const Sketch_Point* last = nullptr;
  for (const Sketch_Point& p : points) {
    if (last != nullptr) Line(*last, p, pen);
    // Points at the list's own element, which outlives this turn of the loop; taking p by value
    // would leave the pointer dangling.
    last = &p;
  }
}

// Adds eight strokes and leaves the ends at x0 and x3 open. With near 200, far_low 50 and far 100,
// the lower edge rises from y 0 to 50 and the upper falls from 200 to 150.
void Sketch_Plan::Straight_Slope_Straight(double x0, double x1, double x2, double x3, double near, double far_low,
                                          double far) {
  Path({{x0, 0}, {x1, 0}, {x2, far_low}, {x3, far_low}}, Pen_Body);
  Path({{x0, near}, {x1, near}, {x2, far_low + far}, {x3, far_low + far}}, Pen_Body);
  Line({x1, 0}, {x1, near}, Pen_Body);
  Line({x2, far_low}, {x2, far_low + far}, Pen_Body);
}

void Draw_Sketch_Plan(const Sketch_Plan& plan) {
  // The plates are drawn with the stored scale, which the primitives otherwise set only as they draw; a
  // printed sheet may leave every dimension line out before them.
  Figure_Scale();
  for (const Sketch_Plan::Dim& d : plan.dims)
    Pic_DimLine(Box_Of(d.slot), 0, d.p.x, d.p.y, d.q.x, d.q.y, 99, d.side, d.distance);
  for (const Sketch_Plan::Box& b : plan.boxes) Pic_SizeBox(Box_Of(b.slot), b.p.x, b.p.y, b.code);
  for (const Sketch_Plan::End& e : plan.ends) Byouga_Maru_End(e.p.x, e.p.y, e.angle, e.diameter, e.side);
  for (const Sketch_Plan::Plate& p : plan.plates) Byouga_Maru_Box(p.p.x, p.p.y, p.q.x, p.q.y, 0, 0, 0, p.fill_style, 2);
  // Strokes follow the plates so that a plate's fill does not cover them.
  for (const Sketch_Plan::Stroke& s : plan.strokes) {
    if (!s.arc)
      Pic_Line(s.p.x, s.p.y, s.q.x, s.q.y, s.pen);
    else
      Pic_Circle(s.p.x, s.p.y, s.radius, s.start, s.end, 1, s.pen);
  }
}

double Sketch_J() { return End_Length; }
double Sketch_Siro() { return End_Siro; }
bool Sketch_First_Pass() { return First_Pass == vb::Text_True; }
bool Sketch_Printing() { return Print_Mode == vb::Text_True; }

Sketch_Point Along(Sketch_Point p, double length, double angle) {
  return {p.x + length * Cos_Deg(angle), p.y + length * Sin_Deg(angle)};
}
Sketch_Point Midpoint(Sketch_Point p, Sketch_Point q) { return {(p.x + q.x) / 2, (p.y + q.y) / 2}; }

}  // namespace mrx6
