#include "mrx6/reports/print_size_call.h"

#include <algorithm>
#include <string>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/size_block.h"
#include "mrx6/common/sketch_arguments.h"
#include "mrx6/sketch/block_sketch.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/error.h"

namespace mrx6 {

namespace {

using Prep = Sketch_Prep;

double& Redraw_Slot(int n) {
  if (n < 0 || n >= static_cast<int>(Print_Size.size()))
    throw helmcam::Error("the redraw names item-size slot " + std::to_string(n));
  return Print_Size[static_cast<std::size_t>(n)];
}

// The value printed for a dimension symbol (0 for a symbol the shape lacks or an empty slot map).
double Redraw_Printed(int symbol) {
  const int16_t box = Size_Map[static_cast<std::size_t>(symbol)];
  return box >= 0 && box < static_cast<int16_t>(Size_Value.size()) ? Size_Value[static_cast<std::size_t>(box)] : 0;
}

// The box rule: fixed proportions, the real sizes appear only as printed values.
double Box_C() { return Redraw_Printed(Sym::C1) > 0 ? 150 : 0; }
double Box_L() { return Redraw_Printed(Sym::L1) < 500 ? 500 : 1300; }

// The letters of the redraw's rows: the box rule's fixed proportions.
double Redraw_Named(char name) {
  if (name == 'C') return Box_C();
  if (name == 'L') return Box_L();
  throw helmcam::Error(std::string("the redraw has no rule for the argument \"") + name + "\"");
}

std::vector<double> Redraw_Arguments_Of(std::string_view text) {
  std::vector<double> args;
  for (const Sketch_Argument& a : Sketch_Arguments_Of(text))
    args.push_back(Sketch_Argument_Value(a, Print_Size, Redraw_Named));
  return args;
}

void Redraw_Cap(int slot, double at_most) { Redraw_Slot(slot) = std::min(Redraw_Slot(slot), at_most); }

// ２又_KR-KR at 90 degrees: the arm lengths capped by the width band of W1.
void Branch_Caps_A() {
  if (Redraw_Slot(38) != 90) return;
  const double W = Redraw_Slot(0);
  if (W <= 200) {
    Redraw_Cap(31, 400), Redraw_Cap(33, 400), Redraw_Cap(32, 200), Redraw_Cap(34, 200);
  } else if (W <= 300) {
    Redraw_Cap(31, 400), Redraw_Cap(33, 400), Redraw_Cap(32, 175), Redraw_Cap(34, 175);
  } else if (W <= 800) {
    Redraw_Cap(31, 500), Redraw_Cap(33, 500), Redraw_Cap(32, 200), Redraw_Cap(34, 200);
  } else {
    Redraw_Cap(31, 500), Redraw_Cap(33, 500), Redraw_Cap(32, Redraw_Slot(2) / 2), Redraw_Cap(34, Redraw_Slot(4) / 2);
  }
}

// ３又 at 90 degrees: the middle arm capped by the width band of W1.
void Branch_Caps_B() {
  if (Redraw_Slot(38) != 90) return;
  const double W = Redraw_Slot(0);
  Redraw_Cap(32, W <= 300 ? 175 : W <= 600 ? 200 : W <= 800 ? 225 : W <= 1000 ? 250 : 300);
}

void Hopper_Rescale(double x) {
  const double f = x / Redraw_Slot(12);
  Redraw_Slot(12) = x;
  Redraw_Slot(28) *= f;
  Redraw_Slot(29) *= f;
}

void Hopper_Rule() {
  double K = Redraw_Slot(0) > Redraw_Slot(2) ? Redraw_Slot(0) : Redraw_Slot(2);
  if (K <= 300) {
    Redraw_Slot(0) += 100;
    Redraw_Slot(2) += 100;
    K += 100;
  }
  if (K <= 500 && Redraw_Slot(12) >= 500) Hopper_Rescale(500);
  if (K <= 1350 && Redraw_Slot(12) >= 1000) Hopper_Rescale(1000);
  if (K <= 3100 && Redraw_Slot(12) <= 200) Hopper_Rescale(200);
}

void T_Box_Rule() {
  const double a = Redraw_Slot(8), b = Redraw_Slot(9);
  Input_Size[8] = a > b ? 300 : a < b ? 200 : 300;
  Input_Size[9] = a > b ? 200 : 300;
  Input_Size[31] = Input_Size[32] = Input_Size[33] = 250;
  Input_Size[12] = 750;
}

// 80 and 20 towards the larger of two sizes, 30 and 30 when equal.
void Split_80_20(double a, double b, double& Prep, double& Q) {
  if (a > b) Prep = 80, Q = 20;
  else if (a < b) Prep = 20, Q = 80;
  else Prep = 30, Q = 30;
}

std::vector<double> Fixture_Arguments() {
  double X, Y, Prep, Q, R, S;
  if (Redraw_Slot(0) > Redraw_Slot(1)) X = 500, Y = 300;
  else if (Redraw_Slot(0) < Redraw_Slot(1)) X = 300, Y = 500;
  else X = 500, Y = 500;
  Split_80_20(Redraw_Slot(32), Redraw_Slot(33), Prep, Q);
  Split_80_20(Redraw_Slot(34), Redraw_Slot(35), R, S);
  const double T = Redraw_Slot(31) > 0 ? 80 : 0;
  return {X, Y, 400, X - Prep - Q, Y - R - S, T, Prep, Q, R, S, 30};
}

std::vector<double> Offset_Fixture_Arguments() {
  const double s0 = Redraw_Slot(0), s1 = Redraw_Slot(1), s2 = Redraw_Slot(2), s3 = Redraw_Slot(3);
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, Prep = 0, Q = 0, R = 0, S = 0, E = 0;
  if (s0 > s1) {
    X1 = s2 <= s0 ? 500 : 400;
    Y1 = 300;
  } else if (s0 < s1) {
    X1 = 300, Y1 = 500;
  } else {
    X1 = Y1 = s2 <= s0 ? 500 : 400;
  }
  if (s2 > s3) {
    X2 = s2 < s0 ? 400 : 500;
    Y2 = 300;
  } else if (s2 < s3) {
    Y2 = 500;
    X2 = s2 < s0 ? 200 : s2 == s0 ? 300 : 400;
  } else {
    X2 = Y2 = s2 < s0 ? 400 : 500;
  }
  Split_80_20(Redraw_Slot(32), Redraw_Slot(35), Prep, Q);
  if (Redraw_Slot(33) > Redraw_Slot(36)) R = 80, S = 20;
  else if (Redraw_Slot(34) < Redraw_Slot(35)) R = 20, S = 80;
  else if (Redraw_Slot(34) == Redraw_Slot(35)) R = 30, S = 30;
  const double f = Redraw_Slot(8);
  if (f > 0) E = std::min(s0, s2) + f > std::max(s0, s2) ? 150 : 50;
  else if (f < 0) E = -50;
  const double G = std::max(X1, X2) - (std::min(X1, X2) + E);
  const double H = Redraw_Slot(28) > 0 ? 80 : 0;
  const double J = Redraw_Slot(29) > 0 ? 50 : 0;
  const double T = Redraw_Slot(31) > 0 ? 80 : 0;
  return {X1, Y1, X2, Y2, X2 - Prep - Q, Y2 - R - S, E, G, 400, 400 - H - J, H, J, T, Prep, R, 30, Q, S};
}

void Redraw_Draw(std::string_view shape, const std::vector<double>& args) {
  Call_Figure(shape, std::span<const double>(args));
}

}  // namespace

// Each shape is drawn by its figure from its stored sizes, the closing and cut plates, hoods and sleeves
// too: their entry checks would read the entry form's boxes instead, and overwrite the sizes the entry form
// remembers.
const Sheet_Sketch* Sheet_Sketch_Of(std::string_view shape_name) {
  const Family_Shape* shape = Family_Shape_Of(shape_name);
  return shape != nullptr && shape->sheet_sketch.procedure != nullptr ? &shape->sheet_sketch : nullptr;
}

std::vector<double> Redraw_Arguments(const Sheet_Sketch& sketch) {
  switch (sketch.prep) {
    case Prep::Fixture: return Fixture_Arguments();
    case Prep::Offset_Fixture: return Offset_Fixture_Arguments();
    // The cross pipes take their body length by value from the copied block.
    case Prep::Copy_Cross: return {Input_Size[2] + Input_Size[12] + Input_Size[13]};
    default: return Redraw_Arguments_Of(sketch.arguments);
  }
}

void PrintSize_Call(int16_t) {
  const std::string shape = Shape_Name;
  const Sheet_Sketch* sketch = Sheet_Sketch_Of(shape);
  if (!sketch) return;
  // The size the sketch before this one left governs the U-pipe's cap.
  const double base_size = Scale_BaseSize;
  if (sketch->first_pass) First_Pass = "True";
  switch (sketch->prep) {
    case Prep::Copy:
    case Prep::Copy_Cross: Input_Size_FromPrint(); break;
    case Prep::Copy_Corner_Plate:
      // Besides the copied slots, the corner cut plates read their corner radius and last cut size.
      Input_Size_FromPrint();
      Input_Size[23] = Print_Size[23];
      Input_Size[37] = Print_Size[37];
      break;
    case Prep::T_Box: T_Box_Rule(); break;
    case Prep::Branch_Caps_A: Branch_Caps_A(); break;
    case Prep::Branch_Caps_B: Branch_Caps_B(); break;
    case Prep::U_Pipe_Cap: Redraw_Cap(12, base_size <= 300 ? 500 : base_size <= 800 ? 700 : 800); break;
    case Prep::Straight:
      if (Redraw_Slot(0) <= 3000 && Redraw_Slot(12) <= 200) Redraw_Slot(12) = 200;
      break;
    case Prep::Hopper: Hopper_Rule(); break;
    default: break;
  }
  Redraw_Draw(shape, Redraw_Arguments(*sketch));
}

void PrintSize_Blk(int16_t) { Byouga_Blk_Call(); }

void Reset_Print_Size_Call_State() {}

}  // namespace mrx6
