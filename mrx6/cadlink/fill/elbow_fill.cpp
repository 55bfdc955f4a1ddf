// The elbows of the five-digit codes and the silencer elbows: their fillings of the entry form. Each types
// the converted sizes into the boxes, lets the top/bottom setter place the ends, and leaves the length along
// the elbow for the 仕様's seam check.
#include <cmath>
#include <utility>

#include "mrx6/cadlink/fill/fill_frame.h"
#include "mrx6/cadlink/fill/fill_parts.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

using namespace Sym;
using L = Link_Size_Type;

// The seam-check length as a Long, so a long elbow keeps its true length. A length that is no number or
// beyond a Long gives the member no length to check: false, and the member is refused.
bool Check_Length(double length) {
  try {
    Haze_CheckLen = vb::CLng(length);
  } catch (const vb::RuntimeError&) {
    return false;
  }
  Haze_CheckLenKind = 1;
  return true;
}

// How a series fills an elbow: whether the direction comes from the offset kind, which top/bottom setter
// places the ends, and whether the inner seam takes the seam.
struct Elbow_Series {
  bool direction;
  bool by_kind;
  bool inner_seam;
};
constexpr Elbow_Series kFiveDigit{false, false, true}, kSeries1001{false, false, false}, kSeries9999{true, true, true};

void Ends(const Elbow_Series& series) {
  if (series.by_kind)
    CADLink_TenchiSetKind();
  else
    CADLink_TenchiSet();
}

void Radius_Elbow(int16_t& filled, const Elbow_Series& series, bool exchange) {
  CADLink_ShapeSelect();
  Link_Size_Type& s = Link_Size;
  if (series.direction && !Direction_From_Offset_Kind()) return;
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {W2, &L::WB}, {H2, &L::HB}});
  // The five-digit elbows' boxes F1 and F2 take the CAD's legs the other way round; the exchange lasts
  // for the member.
  if (exchange) std::swap(s.Lx, s.Ly);
  Boxes_Set({{F1, &L::Lx}, {F2, &L::Ly}});
  Ends(series);
  // The setter's own input check may have changed the boxes.
  Boxes_Set({{F1, &L::Lx}, {F2, &L::Ly}, {R1, &L::Ri}, {R2, &L::Ro}});
  // Along the centre line of a right-angled elbow.
  if (!Check_Length(PI * s.Ri / 2 + (s.Lx - s.Ri) + (s.Ly - s.Ri))) return;
  if (series.inner_seam) {
    Input_F_Entry& f = *Input_F_E;
    f.CB_Haze2.Text = f.CB_Haze.Text.get();
  }
  Slot(16) = Box_Val(R1);
  Slot(17) = Box_Val(R2);
  Slot(8) = Box_Val(F1);
  Slot(9) = Box_Val(F2);
  filled = -1;
}

// Which boxes a taper elbow types before its one confirmation: the five-digit codes exchange the legs and
// show the CAD's own order first; 99910012 types none and is not confirmed.
enum class Taper_Start { Exchanged, Legs, None };

void Taper_Elbow(int16_t& filled, const Elbow_Series& series, Taper_Start start) {
  CADLink_ShapeSelect();
  Link_Size_Type& s = Link_Size;
  if (series.direction && !Direction_From_Offset_Kind()) return;
  if (start == Taper_Start::Exchanged) std::swap(s.Lx, s.Ly);
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {W2, &L::WB}, {H2, &L::HB}});
  if (start == Taper_Start::Exchanged) {
    Boxes_Set({{F1, &L::Ly}, {F2, &L::Lx}});
  } else if (start == Taper_Start::Legs) {
    Boxes_Set({{F1, &L::Lx}, {F2, &L::Ly}});
  }
  if (start != Taper_Start::None) NumSet_Call(Form_Sizes());
  Ends(series);
  Boxes_Set({{F1, &L::Lx}, {F2, &L::Ly}, {S1, &L::NA}, {S2, &L::Nb}});
  // R1 is left to the check, which works it out from the taper.
  Box_Set(R2, s.Ro);
  Slot(16) = Box_Val(R1);
  Slot(17) = Box_Val(R2);
  Slot(8) = Box_Val(F1);
  Slot(9) = Box_Val(F2);
  Slot(28) = Box_Val(S1);
  Slot(29) = Box_Val(S2);
  const double taper = std::sqrt((s.Ly - s.NA) * (s.Ly - s.NA) + (s.Lx - s.Nb) * (s.Lx - s.Nb));
  if (!Check_Length(taper + s.NA + s.Nb)) return;
  filled = -1;
}

// What a variable elbow types in F1/F2 before the ends are placed, what its straight boxes L1/L2 show,
// and whether the slots take the legs.
enum class Variable_Legs { Legs, Zero, None };
struct Variable_Form {
  Variable_Legs first;
  bool straight_from_legs;  // L1/L2 from La/Lb, else the inner radius
  bool leg_slots;
};

void Variable_Elbow(int16_t& filled, const Elbow_Series& series, const Variable_Form& form) {
  CADLink_ShapeSelect();
  const Link_Size_Type& s = Link_Size;
  if (series.direction && !Direction_From_Offset_Kind()) return;
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {W2, &L::WB}, {H2, &L::HB}});
  if (form.first != Variable_Legs::None) {
    Box_Set(F1, form.first == Variable_Legs::Legs ? s.Lx : 0);
    Box_Set(F2, form.first == Variable_Legs::Legs ? s.Ly : 0);
  }
  Box_Set(Sita1, s.ra);
  Ends(series);
  Box_Set(R1, s.Ri);
  Box_Set(L1, form.straight_from_legs ? s.La : s.Ri);
  Box_Set(L2, form.straight_from_legs ? s.Lb : s.Ri);
  Boxes_Set({{R2, &L::Ro}, {C1, &L::L1}, {C2, &L::L2}, {C3, &L::L3}, {C4, &L::L4}, {C5, &L::T1}, {C6, &L::T2},
      {F1, &L::Lx}, {F2, &L::Ly}});
  if (form.leg_slots) {
    Slots_Set({{8, &L::Lx}, {9, &L::Ly}});
  }
  // The arc of the inner radius over the angle and both straight parts.
  if (!Check_Length(2 * PI * s.Ri * (s.ra / 360) + s.Lx + s.Ly)) return;
  filled = -1;
}

void Silencer_Elbow(int16_t& filled) {
  CADLink_ShapeSelect();
  const Link_Size_Type& s = Link_Size;
  Input_F_Entry& f = *Input_F_E;
  if (s.TW == 50)
    f.OB_Uchibari[1].Value = true;
  else
    f.OB_Uchibari[0].Value = true;
  Boxes_Set({{W1, &L::WA}, {W2, &L::WB}, {H1, &L::HA}, {H2, &L::HB}, {F1, &L::Lx}, {F2, &L::Ly}, {L1, &L::La},
      {L2, &L::Lb}});
  // The taper kinds have no corner lengths.
  if (CADLink_BuzaiCode == 10011301 || (CADLink_BuzaiCode == 10013 && s.no == 1)) {
    Box_Set(C1, 0);
    Box_Set(C2, 0);
    Slots_Clear({31, 32});
  }
  Slots_Set({{0, &L::WA}, {1, &L::HA}, {2, &L::WB}, {3, &L::HB}, {12, &L::La}, {13, &L::Lb}, {8, &L::Lx},
      {9, &L::Ly}, {28, &L::TW}});
  filled = -1;
}

}  // namespace

bool Direction_From_Offset_Kind() {
  try {
    Link_Member.CADLink_DirFlag = vb::CInt(Link_Member.Buzai_Fure_Fg1);
  } catch (const vb::RuntimeError&) {
    return false;
  }
  return true;
}

void Fill_Elbow_Install() {
  Fill_Register(3, [](int16_t& f) { Radius_Elbow(f, kFiveDigit, true); });
  Fill_Register(31, [](int16_t& f) { Radius_Elbow(f, kSeries1001, false); });
  Fill_Register(41, [](int16_t& f) { Radius_Elbow(f, kSeries9999, false); });
  Fill_Register(52, [](int16_t& f) { Radius_Elbow(f, kSeries9999, false); });
  Fill_Register(4, [](int16_t& f) { Taper_Elbow(f, kFiveDigit, Taper_Start::Exchanged); });
  Fill_Register(32, [](int16_t& f) { Taper_Elbow(f, kSeries1001, Taper_Start::Legs); });
  Fill_Register(42, [](int16_t& f) { Taper_Elbow(f, {false, true, false}, Taper_Start::None); });
  Fill_Register(53, [](int16_t& f) { Taper_Elbow(f, kSeries9999, Taper_Start::Legs); });
  Fill_Register(5, [](int16_t& f) { Variable_Elbow(f, kFiveDigit, {Variable_Legs::Legs, false, true}); });
  Fill_Register(27, [](int16_t& f) { Variable_Elbow(f, kFiveDigit, {Variable_Legs::Legs, false, true}); });
  Fill_Register(29, [](int16_t& f) { Variable_Elbow(f, kSeries1001, {Variable_Legs::Legs, false, false}); });
  Fill_Register(43, [](int16_t& f) { Variable_Elbow(f, {false, true, false}, {Variable_Legs::Zero, false, true}); });
  Fill_Register(54, [](int16_t& f) { Variable_Elbow(f, kSeries9999, {Variable_Legs::None, true, false}); });
  Fill_Register(14, Silencer_Elbow);
}

}  // namespace mrx6
