// A GoogleTest fixture for the sketches on the later shapes' frame: a completing run on the entry form,
// the current shape chosen with its ends, a stored item laid out on the printed sheet, and arcs read back
// in model millimetres, lines by their pen, the entry boxes shown and the area label. Header only, for the test executable.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/figure_point.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_origin.h"

namespace mrx6::testing {

class LaterFigureTest : public ElbowFigureTest {
 protected:
  static constexpr double kPi = 3.14159265358979323846;

  void SetUp() override {
    ElbowFigureTest::SetUp();
    Size_Entered = -1;
    Figure_Ready = -1;
    Heibei_Keisu = {1, 1, 1};
  }
  void Shape(const char* name, int16_t ends) {
    Shape_Name = name;
    Setu_Count = ends;
    Set_SizeSlots(Entry_Sizes());
    Input_F->Pic1.Cls();
  }
  // A stored item drawn on a printed sheet: its shape, ends and the values of its boxes by symbol.
  void Printed_Item(const char* name, int16_t ends, std::initializer_list<std::pair<int, double>> values) {
    Use_Print_Form();
    Shape_Name = name;
    Setu_Count = ends;
    Set_SizeSlots(Entry_Sizes());
    for (const auto& [sym, value] : values) Size_Value[static_cast<std::size_t>(Slot(sym))] = value;
  }
  // Back on the plan's origin after a run whose side view moved it.
  static void Plan() { Figure_Origin(0); }
  // An arc of the model centre and radius from and to the angles given.
  static bool Has_Arc(double x, double y, double r, double from, double to) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* c = std::get_if<vb::CircleOp>(&op.op))
        if (std::fabs(c->x - PX(x)) < 1e-6 && std::fabs(c->y - PY(y)) < 1e-6 &&
            std::fabs(c->radius - Pic_Scale(r)) < 1e-6 && c->start && c->end &&
            std::fabs(*c->start - from * kPi / 180) < 1e-9 && std::fabs(*c->end - to * kPi / 180) < 1e-9)
          return true;
    return false;
  }
  // On the second view's origin, (dx, dy) picture units from the figure base.
  static void View(double dx, double dy) {
    Figure_Origin_X = Figure_Base_X + dx;
    Figure_Origin_Y = Figure_Base_Y - dy;
  }
  // The line op between two model points, in that order, or none.
  static const vb::DrawOp* Line_At(double x1, double y1, double x2, double y2) {
    for (const vb::DrawOp& op : Ops())
      if (const auto* l = std::get_if<vb::LineOp>(&op.op))
        if (std::fabs(l->x1 - PX(x1)) < 1e-6 && std::fabs(l->y1 - PY(y1)) < 1e-6 && std::fabs(l->x2 - PX(x2)) < 1e-6 &&
            std::fabs(l->y2 - PY(y2)) < 1e-6)
          return &op;
    return nullptr;
  }
  // Outline (pen 2), thin (pen 1) and dotted (pens 6, 16, 26) strokes.
  static bool Outline(double x1, double y1, double x2, double y2) {
    const vb::DrawOp* op = Line_At(x1, y1, x2, y2);
    return op && op->state.DrawStyle == 0 && op->state.DrawWidth == 2;
  }
  static bool Thin(double x1, double y1, double x2, double y2) {
    const vb::DrawOp* op = Line_At(x1, y1, x2, y2);
    return op && op->state.DrawStyle == 0 && op->state.DrawWidth == 1;
  }
  static bool Dotted(double x1, double y1, double x2, double y2) {
    const vb::DrawOp* op = Line_At(x1, y1, x2, y2);
    return op && op->state.DrawStyle == 2;
  }
  static int Count_Lines(bool (*which)(const vb::DrawOp&)) {
    int n = 0;
    for (const vb::DrawOp& op : Ops())
      if (std::holds_alternative<vb::LineOp>(op.op) && which(op)) ++n;
    return n;
  }
  static int Dotted_Count() {
    return Count_Lines([](const vb::DrawOp& op) { return op.state.DrawStyle == 2; });
  }
  static int Outline_Count() {
    return Count_Lines([](const vb::DrawOp& op) { return op.state.DrawStyle == 0 && op.state.DrawWidth == 2; });
  }
  static int Arc_Count() { return static_cast<int>(All<vb::CircleOp>().size()); }
  static bool Box_Shown(int symbol) { return Input_F->Size[Slot(symbol)].Visible.get(); }
  static std::string Caption() { return Input_F->LB_Heibei.Caption.get(); }
  static void Expect_Point(Figure_Point p, double x, double y) {
    EXPECT_NEAR(p.x, x, 5e-4);
    EXPECT_NEAR(p.y, y, 5e-4);
  }
  static void Mark() { Target_Picture().Line(1, 1, 2, 2); }
  static bool Marked() {
    for (const vb::LineOp& l : Lines())
      if (l.x1 == 1 && l.y1 == 1 && l.x2 == 2 && l.y2 == 2) return true;
    return false;
  }
};

}  // namespace mrx6::testing
