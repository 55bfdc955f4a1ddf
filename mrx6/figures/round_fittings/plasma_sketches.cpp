// The six round fittings the shop cuts itself with the plasma cutter: elbow, S pipe, tee, Y branch,
// reducer and nipple. Their sketches follow the sizes box by box: each redraw reads only the box just
// entered, applies the kind's derived values, holds the entry to its range (the limit goes back into the
// box, which gets the focus again) and draws with what it then has. A printed sheet reads no box of the
// entry form and shows no message: it draws the default proportions with the stored values printed.
#include <string>

#include "mrx6/checks/maru_figure_call.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/round_fittings/round_fittings.h"
#include "mrx6/figures/round_fittings/sketch_plan.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"
#include "platform/forms/controls.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_fittings_plasma_sketches {
namespace {

using P = Sketch_Point;
Maru_Sketch_State& N = Maru_Sketch;

// The entry box of a size slot, or nullptr while a printed sheet is drawn (a sheet's figure must not
// read the entry form) and for a slot without a box.
vb::TextBox* Slot_Box(int slot) {
  if (Sketch_Printing()) return nullptr;
  const int16_t box = Size_Map[static_cast<std::size_t>(slot)];
  if (box == 99 || !InputMF_F->Size.Exists(box)) return nullptr;
  return &InputMF_F->Size[box];
}

// The box of the slot when it is the one just entered.
vb::TextBox* Entered(int slot) {
  vb::TextBox* box = Slot_Box(slot);
  return box != nullptr && box == MF_Entered_Box() ? box : nullptr;
}

// Reads the slot's box into `value` when it was just entered; true when it was. C1 is read only from a
// box that holds something.
bool Read(int slot, double& value) {
  vb::TextBox* box = Entered(slot);
  if (box == nullptr) return false;
  if (slot == Sym::C1 && box->Text.get().empty()) return false;
  value = vb::Val(box->Text.get());
  return true;
}

// An empty box on the entry form; a printed sheet keeps to the defaults, as if every box held a size.
bool Empty(int slot) {
  vb::TextBox* box = Slot_Box(slot);
  return box != nullptr && box->Text.get().empty();
}

void Show(int slot, double value) {
  if (vb::TextBox* box = Slot_Box(slot)) box->Text = vb::CStr(value);
}

// The connection allowance of the fitting ends.
void Allowance() {
  End_Siro = Set_Siro;
  End_Length = End_Bead + End_Siro;
}

// A value just entered below its limit: the limit in its place, in the box, and the focus back there.
void Hold_At_Least(int slot, bool entered, double& value, double limit, bool below, const char* symbol) {
  if (!entered || !below) return;
  vb::MsgBox(std::string(symbol) + "入力エラー " + vb::CStr(limit) + " ～ ", vb::vbOKOnly | vb::vbExclamation, "入力ｴﾗｰ");
  value = limit;
  Show(slot, limit);
  Next_Size_Index = Size_Map[static_cast<std::size_t>(slot)];
}

// The tee and the Y branch, which differ in their defaults, the S1 of an empty box and the checks.
struct Branch_Kind {
  double s1_default, theta, s1_share;
  bool checked;
};

void Branch(const Branch_Kind& kind) {
  if (Sketch_First_Pass()) N.D1 = 200, N.D2 = 200, N.L1 = 400, N.S1 = kind.s1_default, N.F1 = 100, N.Theta = kind.theta;
  Read(Sym::C1, N.D1);
  Read(Sym::C2, N.D2);
  // Empty boxes give the sketch a branch within the main pipe; the boxes stay empty.
  if (Empty(Sym::L1)) N.L1 = N.D2 + 200;
  const bool l1 = Read(Sym::L1, N.L1);
  if (Empty(Sym::S1)) N.S1 = (N.L1 - N.D2) * kind.s1_share;
  const bool s1 = Read(Sym::S1, N.S1);
  const bool f1 = Read(Sym::F1, N.F1);
  Allowance();
  const double J = Sketch_J();
  if (kind.checked) {
    // The main pipe must be longer than the branch and a joint at each side; the branch stands a joint
    // clear of the left end and rises at least a joint.
    Hold_At_Least(Sym::L1, l1, N.L1, 2 * J + N.D2 + 1, 2 * J + N.D2 >= N.L1, "L1");
    Hold_At_Least(Sym::S1, s1, N.S1, J, N.S1 < J, "S1");
    Hold_At_Least(Sym::F1, f1, N.F1, J, N.F1 < J, "F1");
  }
  const double C1 = N.D1, C2 = N.D2, L1 = N.L1, S1 = N.S1, F1 = N.F1, t = N.Theta;
  Scale_BaseSize = static_cast<float>(F1 + C1 >= L1 ? F1 + C1 : L1);
  N.A = {J + S1, C1};
  N.B = {N.A.x + C2 / Cos_Deg(90 - t), C1};
  N.Dc = Along(N.B, F1, t);
  N.C = Along(N.Dc, C2, t + 90);
  N.Mt = {(N.A.x + N.B.x) / 2 - (C1 / 2) * Cos_Deg(t) / Sin_Deg(t), C1 / 2};
  Sketch_Plan plan;
  plan.Dimension(Sym::C1, P{0, 0}, P{0, C1}, 180, 50);
  plan.Dimension(Sym::F1, N.B, N.Dc, 0, 100);
  plan.Dimension(Sym::S1, P{J, C1}, N.A, 90, J + F1);
  plan.Dimension(Sym::C2, N.C, N.Dc, t, J + 100);
  plan.Dimension(Sym::L1, P{J, 0}, P{J + L1, 0}, 270, 100);
  plan.Fitting_End(P{J, 0}, 90, C1, "上");
  plan.Fitting_End(P{J + L1, 0}, 90, C1, "下");
  plan.Fitting_End(N.Dc, t + 90, C2, "下");
  plan.Line(P{J, 0}, P{J + L1, 0}, Pen_Body);
  plan.Line(P{J, C1}, N.A, Pen_Body);
  plan.Line(N.B, P{J + L1, C1}, Pen_Body);
  plan.Line(N.A, N.C, Pen_Body);
  plan.Line(N.B, N.Dc, Pen_Body);
  plan.Line(N.A, N.Mt, Pen_Thin);
  plan.Line(N.B, N.Mt, Pen_Thin);
  plan.Line(P{J, C1 / 2}, P{J + L1, C1 / 2}, Pen_Centre);
  plan.Line(N.Mt, Midpoint(N.C, N.Dc), Pen_Centre);
  Draw_Sketch_Plan(plan);
}

// S1 just read into an empty S2 box is copied there, so the far straight matches the near one.
void Copy_S1_Into_Empty_S2(bool s1_read) {
  if (s1_read && Empty(Sym::S2)) {
    N.S2 = N.S1;
    Show(Sym::S2, N.S1);
  }
}

}  // namespace
}  // namespace round_fittings_plasma_sketches

void Byouga_MaruPz_Erubo() {
  using namespace round_fittings_plasma_sketches;
  if (Sketch_First_Pass()) N.D1 = 200, N.R1 = 200, N.Theta = 90;
  // A printed elbow shows the angle of the stored item.
  if (Sketch_Printing()) N.Theta = Print_Angle;
  Read(Sym::C1, N.D1);
  Read(Sym::R1, N.R1);
  Read(Sym::Sita1, N.Theta);
  Allowance();
  const double J = Sketch_J(), C1 = N.D1, R1 = N.R1, t = N.Theta;
  Scale_BaseSize = static_cast<float>(R1 + C1);
  const P O{J, J};
  Sketch_Plan plan;
  plan.Dimension(Sym::R1, P{J, 0}, P{J + R1, 0}, 270, 100);
  plan.Dimension(Sym::C1, P{J + R1, 0}, P{J + R1 + C1, 0}, 270, 100);
  plan.Size_Box(Sym::Sita1, P{0, 0}, "下左");
  plan.Line(O, P{J + 50, J}, Pen_Thin);
  plan.Line(O, Along(O, 50, t), Pen_Thin);
  plan.Fitting_End(P{J + R1, J}, 0, C1, "下");
  plan.Fitting_End(Along(O, R1, t), t, C1, "上");
  plan.Arc(O, R1, 0, t, Pen_Body);
  plan.Arc(O, R1 + C1, 0, t, Pen_Body);
  plan.Arc(O, R1 + C1 / 2, 0, t, Pen_Centre);
  // The pieces of the elbow as the shop cuts them; the last lies on the end line.
  if (!Sketch_Printing()) {
    const int pieces = Bun_Count[0];
    for (int i = 1; i <= pieces; ++i) {
      const double phi = t * i / pieces;
      plan.Line(Along(O, R1, phi), Along(O, R1 + C1, phi), Pen_Body);
    }
  }
  Draw_Sketch_Plan(plan);
}

void Byouga_MaruPz_S() {
  using namespace round_fittings_plasma_sketches;
  if (Sketch_First_Pass()) N.D1 = 200, N.L1 = 600, N.S1 = 100, N.S2 = 100, N.F1 = 300;
  Read(Sym::C1, N.D1);
  Read(Sym::F1, N.F1);
  Copy_S1_Into_Empty_S2(Read(Sym::S1, N.S1));
  Read(Sym::L1, N.L1);
  Read(Sym::S2, N.S2);
  Allowance();
  const double J = Sketch_J(), C1 = N.D1, F1 = N.F1, S1 = N.S1, L1 = N.L1, S2 = N.S2;
  Scale_BaseSize = static_cast<float>(S1 + L1 + S2 > F1 + C1 ? S1 + L1 + S2 : F1 + C1);
  // The tangent of the slope; a slope of no length is drawn as a step with upright seams.
  const double t = L1 == 0 ? 0 : F1 / L1;
  const double E = J + S1 + L1 + S2, x1 = J + S1, x2 = J + S1 + L1;
  Sketch_Plan plan;
  plan.Dimension(Sym::C1, P{0, 0}, P{0, C1}, 180, 100);
  plan.Dimension(Sym::F1, P{0, C1}, P{0, C1 + F1}, 180, 100);
  plan.Dimension(Sym::S1, P{J, 0}, P{x1, 0}, 270, 200);
  plan.Dimension(Sym::L1, P{x1, 0}, P{x2, 0}, 270, 100);
  plan.Dimension(Sym::S2, P{x2, 0}, P{E, 0}, 270, 200);
  plan.Fitting_End(P{J, 0}, 90, C1, "上");
  plan.Fitting_End(P{E, F1}, 90, C1, "下");
  plan.Path({P{J, 0}, P{x1 + C1 * t, 0}, P{x2, F1}, P{E, F1}}, Pen_Body);
  plan.Path({P{J, C1}, P{x1, C1}, P{x2 - C1 * t, F1 + C1}, P{E, F1 + C1}}, Pen_Body);
  plan.Line(P{x1 + C1 * t, 0}, P{x1, C1}, Pen_Body);
  plan.Line(P{x2, F1}, P{x2 - C1 * t, F1 + C1}, Pen_Body);
  plan.Path({P{J, C1 / 2}, P{x1 + t * C1 / 2, C1 / 2}, P{x2 - t * C1 / 2, F1 + C1 / 2}, P{E, F1 + C1 / 2}}, Pen_Centre);
  Draw_Sketch_Plan(plan);
}

void Byouga_MaruPz_T() {
  using namespace round_fittings_plasma_sketches;
  Branch({150, 90, 0.5, true});
}
void Byouga_MaruPz_Y() {
  using namespace round_fittings_plasma_sketches;
  Branch({60, 45, 0.3, false});
}

void Byouga_MaruPz_Reducer() {
  using namespace round_fittings_plasma_sketches;
  if (Sketch_First_Pass()) N.D1 = 300, N.D2 = 200, N.L1 = 300, N.S1 = 50, N.S2 = 50;
  if (Read(Sym::C1, N.D1)) {
    // A new large end sets the small end 50 smaller, whatever it was.
    N.D2 = N.D1 - 50;
    Show(Sym::C2, N.D2);
  }
  Read(Sym::C2, N.D2);
  const bool s1 = Read(Sym::S1, N.S1);
  Copy_S1_Into_Empty_S2(s1);
  Read(Sym::L1, N.L1);
  const bool s2 = Read(Sym::S2, N.S2);
  Allowance();
  Hold_At_Least(Sym::S1, s1, N.S1, MaruPz_MinS, N.S1 < MaruPz_MinS, "S1");
  Hold_At_Least(Sym::S2, s2, N.S2, MaruPz_MinS, N.S2 < MaruPz_MinS, "S2");
  const double J = Sketch_J(), C1 = N.D1, C2 = N.D2, S1 = N.S1, L1 = N.L1, S2 = N.S2;
  Scale_BaseSize = static_cast<float>(S1 + L1 + S2 <= C1 ? C1 : S1 + L1 + S2);
  const double e = (C1 - C2) / 2, E = J + S1 + L1 + S2, x1 = J + S1, x2 = J + S1 + L1;
  Sketch_Plan plan;
  plan.Dimension(Sym::C1, P{0, 0}, P{0, C1}, 180, 50);
  plan.Dimension(Sym::C2, P{E + J, e}, P{E + J, e + C2}, 0, 100);
  plan.Dimension(Sym::S1, P{J, 0}, P{x1, 0}, 270, 100);
  plan.Dimension(Sym::L1, P{x1, 0}, P{x2, 0}, 270, 200);
  plan.Dimension(Sym::S2, P{x2, 0}, P{E, 0}, 270, 100);
  plan.Fitting_End(P{J, 0}, 90, C1, "上");
  plan.Fitting_End(P{E, e}, 90, C2, "下");
  plan.Straight_Slope_Straight(J, x1, x2, E, C1, e, C2);
  plan.Line(P{J, C1 / 2}, P{E, C1 / 2}, Pen_Centre);
  Draw_Sketch_Plan(plan);
}

void Byouga_MaruPz_Nipple() {
  using namespace round_fittings_plasma_sketches;
  if (Sketch_First_Pass()) N.D1 = 300;
  Allowance();
  const double J = Sketch_J(), a = Sketch_Siro();
  Read(Sym::C1, N.D1);
  // The length follows from the connection allowance alone: a typed length is put back.
  double typed = 0;
  if (Read(Sym::L1, typed) && typed != J + a) {
    vb::MsgBox("接続ｼﾛで変更して下さい！", vb::vbOKOnly | vb::vbExclamation, "お知らせ");
    InputMF_F->TB_Set_Siro.SetFocus();
  }
  N.L1 = J + a;
  Show(Sym::L1, N.L1);
  Scale_BaseSize = 350;
  const double C1 = N.D1;
  Sketch_Plan plan;
  plan.Dimension(Sym::C1, P{0, 0}, P{0, C1}, 180, 100);
  plan.Dimension(Sym::L1, P{0, 0}, P{J + a, 0}, 270, 100);
  plan.Fitting_End(P{J, 0}, 90, C1, "上");
  plan.Line(P{J, 0}, P{J + a, 0}, Pen_Body);
  plan.Line(P{J, C1}, P{J + a, C1}, Pen_Body);
  plan.Line(P{J + a, 0}, P{J + a, C1}, Pen_Body);
  plan.Line(P{J, C1 / 2}, P{J + a, C1 / 2}, Pen_Centre);
  Draw_Sketch_Plan(plan);
}

}  // namespace mrx6
