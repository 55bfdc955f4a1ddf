// A GoogleTest fixture for the sketches on the later shapes' frame: a completing run on the entry form,
// the current shape chosen with its ends, a stored item laid out on the printed sheet, and arcs read back
// in model millimetres. Header only, for the test executable.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <variant>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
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
    Set_SizeSlots();
    Input_F->Pic1.Cls();
  }
  // A stored item drawn on a printed sheet: its shape, ends and the values of its boxes by symbol.
  void Printed_Item(const char* name, int16_t ends, std::initializer_list<std::pair<int, double>> values) {
    Use_Print_Form();
    Shape_Name = name;
    Setu_Count = ends;
    Set_SizeSlots();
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
};

}  // namespace mrx6::testing
