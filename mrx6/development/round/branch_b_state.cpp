/*
 * Turns the entered sizes and the shop settings into the working state Maru_M.Maru2, which the
 * plate routines then read. Maru2_Begin comes first because it resets that state; Maru2_Copy_Sizes
 * follows, and Maru2_Derive works from the copied diameters. Maru2_Bend_Fields, Maru2_HoleCorr_TY
 * and Maru2_RTY_Fields build on both, while Maru2_Allowances and Maru2_Cut_Copies need only the
 * settings and the item's shape. The shape name, reduced to one bit, decides which fields are
 * filled; the others keep their reset values.
 */
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/branch_b.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace maru2_state {

// The pattern-B shapes and the sizes each has, in the order of the shop's state table.
enum Shape_Bit : uint8_t { T = 1, Y = 2, X = 4, RT = 8, TY = 16, RTY = 32, Pinky = 64, Every = 127 };

uint8_t Shape_Bit_Of(const std::string& name) {
  static const std::array<std::pair<const char*, uint8_t>, 7> kShapes{{
      {"丸T管", T}, {"丸Y管", Y}, {"丸ｸﾛｽ管", X}, {"丸RT管", RT}, {"丸TY管", TY}, {"丸RTY管", RTY}, {"丸ﾋﾟﾝｷｰ", Pinky}}};
  for (const auto& [n, bit] : kShapes)
    if (name == n) return bit;
  // No bit matches no mask, so an unlisted shape copies no sizes and skips the shape-dependent
  // parts without an error.
  return 0;
}

struct Copy_Row {
  double Maru2_State::*field;
  int slot;
  uint8_t shapes;
};

// A size is copied when its mask shares a bit with the shape. W3's mask is 4 + 8 + 32 = 44: 丸RT管
// (8) gets it, 丸T管 (1) does not.
constexpr Copy_Row kCopies[] = {
    {&Maru2_State::Maru2_W1, Sym::W1, Every},
    {&Maru2_State::Maru2_W2, Sym::W2, Every},
    {&Maru2_State::Maru2_W3, Sym::W3, X | RT | RTY},
    {&Maru2_State::Maru2_L1, Sym::L1, Every},
    {&Maru2_State::Maru2_L2, Sym::L2, T | Y | RT | RTY},
    {&Maru2_State::Maru2_L3, Sym::L3, T | Y | RT | RTY},
    {&Maru2_State::Maru2_L4, Sym::L4, Y},
    {&Maru2_State::Maru2_F1, Sym::F1, Every},
    {&Maru2_State::Maru2_F2, Sym::F2, Every},
    {&Maru2_State::Maru2_F3, Sym::F3, Y | X | RT | TY | RTY},
    {&Maru2_State::Maru2_F4, Sym::F4, X | RT | TY | RTY},
    {&Maru2_State::Maru2_R1, Sym::R1, TY | RTY},
    {&Maru2_State::Maru2_C1, Sym::C1, X | RT | TY | RTY | Pinky},
    {&Maru2_State::Maru2_C2, Sym::C2, X | RT | TY | RTY | Pinky},
    {&Maru2_State::Maru2_C3, Sym::C3, X | RT | TY | RTY | Pinky},
    {&Maru2_State::Maru2_C4, Sym::C4, X | Pinky},
    {&Maru2_State::Maru2_C5, Sym::C5, X},
    {&Maru2_State::Maru2_C6, Sym::C6, X},
    {&Maru2_State::Maru2_Sita1, Sym::Sita1, Y | X | RT | TY | RTY | Pinky},
    {&Maru2_State::Maru2_Sita2, Sym::Sita2, X},
};

// A negative width has no strip to draw: the plate's outline would lose its rows and stay open.
void Not_Negative(const char* setting, double v) {
  // Zero passes: the plate then simply has no strip on that edge.
  if (v < 0) throw Tenkai_Error(Tenkai_Msg::Kakumaru_Negative, Tenkai_Shape, setting, v);
}

}  // namespace maru2_state

void Maru2_Begin(const Size_View& sizes) {
  Rib_Ari = -1;
  Tenkai_ItemSetup(sizes);
  // Later steps write only the fields their shape has, so without this reset an earlier item's
  // sizes would remain in the rest.
  Maru_M.Maru2 = Maru2_State{};
  Maru_Kousa_Erase();
}

void Maru2_Copy_Sizes(const Size_View& sizes) {
  using namespace maru2_state;
  Maru2_State& m = Maru_M.Maru2;
  const uint8_t bit = Shape_Bit_Of(Development_Item().shape);
  for (const Copy_Row& c : kCopies)
    if (c.shapes & bit) m.*c.field = sizes[c.slot];
}

// N counts the steps round the whole girth: 48 gives 24 to the half, 12 to the quarter and 7.5° a
// step. N3 is the third diameter's own count; at zero or below that diameter shares N.
void Maru2_Derive(double N, double N3) {
  using namespace maru2_state;
  Maru2_State& m = Maru_M.Maru2;
  // A division of fewer than four steps has no quarter to walk; Maru_BunkatuSu gives none, a caller's
  // own count is held to the same.
  if (!(N >= 4)) throw Tenkai_Error(Tenkai_Msg::Internal, "Maru2_Derive N " + vb::CStr(N));
  const uint8_t bit = Shape_Bit_Of(Development_Item().shape);
  // The same shapes that copy W3; for the others the third girth, radius and pitch stay untouched.
  const bool three = (bit & (X | RT | RTY)) != 0;
  m.Maru2_DivHalf = N / 2;
  m.Maru2_Circ1 = PI * m.Maru2_W1;
  m.Maru2_Circ2 = PI * m.Maru2_W2;
  if (three) m.Maru2_Circ3 = PI * m.Maru2_W3;
  m.Maru2_Pitch2 = (m.Maru2_Circ2 / 2) / m.Maru2_DivHalf;
  if (N3 > 0) {
    if (!(N3 >= 4)) throw Tenkai_Error(Tenkai_Msg::Internal, "Maru2_Derive N3 " + vb::CStr(N3));
    m.Maru2_DivHalf3 = N3 / 2;
    m.Maru2_StepAng3 = 180 / m.Maru2_DivHalf3;
  }
  if (three) m.Maru2_Pitch3 = (m.Maru2_Circ3 / 2) / (N3 > 0 ? m.Maru2_DivHalf3 : m.Maru2_DivHalf);
  m.Maru2_StepAng = 180 / m.Maru2_DivHalf;
  m.Maru2_Rad1 = m.Maru2_W1 / 2;
  m.Maru2_Rad2 = m.Maru2_W2 / 2;
  if (three) m.Maru2_Rad3 = m.Maru2_W3 / 2;
  m.Maru2_DivQuarter = m.Maru2_DivHalf / 2;
  if (N3 > 0) m.Maru2_DivQuarter3 = vb::CInt(m.Maru2_DivHalf3 / 2);
}

// Needs the copied sizes and Maru2_Rad1 from Maru2_Derive; r2 is the radius of the bent pipe.
void Maru2_Bend_Fields(double r2) {
  Maru2_State& m = Maru_M.Maru2;
  // The turn of 90 − th is split into q, 2q, q. At th = 45, q is 11.25° and the middle gore takes
  // 22.5°.
  const double th = m.Maru2_Sita1, R = m.Maru2_R1, q = (90 - th) / 4;
  m.Maru2_BendRIn = R - r2;
  m.Maru2_BendROut = R + r2;
  m.Maru2_BendHalf = (90 - th) / 2;
  m.Maru2_BendQuarter = q;
  m.Maru2_BendHalf2 = 2 * q;
  m.Maru2_BendTan = Mul_Tan(R, (90 - th) / 2);
  m.Maru2_Straight = m.Maru2_F4 - m.Maru2_BendTan;
  m.Maru2_GoreIn = Mul_Tan(R - r2, q);
  m.Maru2_GoreIn2 = 2 * m.Maru2_GoreIn;
  m.Maru2_StraightIn = m.Maru2_Straight + m.Maru2_GoreIn;
  m.Maru2_GoreOut = Mul_Tan(R + r2, q);
  m.Maru2_GoreOut2 = 2 * m.Maru2_GoreOut;
  m.Maru2_StraightOut = m.Maru2_Straight + m.Maru2_GoreOut;
  m.Maru2_F2Slant = Div_Cos(m.Maru2_F2, th);
  m.Maru2_Rad1Slant = Div_Sin(m.Maru2_Rad1, th);
  // With F2 400, Rad1 175, R 250 and th 45 this is 565.685 − 247.487 − 103.553 = 214.645.
  m.Maru2_StubLen = m.Maru2_F2Slant - m.Maru2_Rad1Slant - m.Maru2_BendTan;
  m.Maru2_StubRise = Mul_Sin(m.Maru2_StubLen, th);
  // The pipe's edges lie r2·sin(90 − th) above and below the axis; dividing by sin th brings the
  // heights back to lengths along the slant. In the case above, r2 = 125 gives 339.645 outside and
  // 89.645 inside.
  m.Maru2_StubRiseOut = m.Maru2_StubRise + Mul_Sin(r2, 90 - th);
  m.Maru2_StubRiseIn = m.Maru2_StubRise - Mul_Sin(r2, 90 - th);
  m.Maru2_StubLenOut = Div_Sin(m.Maru2_StubRiseOut, th);
  m.Maru2_StubLenIn = Div_Sin(m.Maru2_StubRiseIn, th);
}

void Maru2_Allowances() {
  using namespace maru2_state;
  Maru2_State& m = Maru_M.Maru2;
  Not_Negative("内ﾊｾﾞｼﾛ_S", UchiHazeSiro_S_Org);
  Not_Negative("内ﾊｾﾞｼﾛ_W", UchiHazeSiro_W_Org);
  Not_Negative("取出口ﾊｾﾞ", Maru_Haze_TY);
  m.Maru2_UchiHazeS = UchiHazeSiro_S_Org;
  m.Maru2_UchiHazeW = UchiHazeSiro_W_Org;
  // Only these shapes are held to the circumferential allowances, so a negative value there does
  // not stop the others.
  if (Shape_Bit_Of(Development_Item().shape) & (TY | RTY)) {
    Not_Negative("ﾊｾﾞｼﾛ_S", HazeSiro_S_Org);
    Not_Negative("ﾊｾﾞｼﾛ_W", HazeSiro_W_Org);
    m.Maru2_HazeS = HazeSiro_S_Org;
    m.Maru2_HazeW = HazeSiro_W_Org;
  }
  m.Maru2_HazeS2 = Maru_Haze_TY;
}

void Maru2_Cut_Copies() {
  using namespace maru2_state;
  Maru2_State& m = Maru_M.Maru2;
  m.Maru2_CutPattern = Maru_Cut.重ねシロハゼカットパターン;
  m.Maru2_VCutW = Maru_Cut.重ねシロVカット_W;
  m.Maru2_VCutH = Maru_Cut.重ねシロVカット_H;
  m.Maru2_CornerCutS = Maru_Cut.重ねシロコーナーカットS_W;
  m.Maru2_CornerCutW = Maru_Cut.重ねシロコーナーカットW_W;
  m.Maru2_RVCutW = Maru_RCut[1].Vカット_W;
  m.Maru2_RVCutH = Maru_RCut[1].Vカット_H;
  if (Shape_Bit_Of(Development_Item().shape) & (TY | RTY)) {
    m.Maru2_CenterCut = Maru_Cut.センターカットパターン;
    m.Maru2_CenterVCutW = Maru_Cut.センターカットVカット_W;
    m.Maru2_CenterVCutH = Maru_Cut.センターカットVカット_H;
  }
}

void Maru2_HoleCorr_TY(double r) {
  Maru2_State& m = Maru_M.Maru2;
  const double h = Maru_Duct.Y管開口補正ｻｲｽﾞ / 2;
  // A widened radius beyond the main pipe's drops the whole correction instead of trimming it;
  // equality still keeps it. With h = 10 and Rad1 = 175, r = 165 keeps 10 and r = 166 gives 0.
  m.Maru2_HoleCorrY = h + r > m.Maru2_Rad1 ? 0 : h;
}

// Maru2_DivHalf must already be set, as it is the divisor of the pitch.
void Maru2_RTY_Fields() {
  Maru2_State& m = Maru_M.Maru2;
  m.Maru2_Pitch1 = (m.Maru2_Circ1 / 2) / m.Maru2_DivHalf;
  m.Maru2_Ang = 0;
  const double S = HazeSiro_S_Org, W = HazeSiro_W_Org;
  // Form 1 turns the main pipe's and the cone's large-end allowances round; any other form is read as 0,
  // so that no allowance of an earlier item is left standing.
  const bool turned = Maru_Duct.R_RTﾊｾﾞ形式 == 1;
  // C1 and E1 take opposite sides in either form: with S 7 and W 12 they are 12 and 7 when turned,
  // otherwise 7 and 12. E2 and C2 do not turn.
  m.Maru2_SeamC1 = turned ? W : S;
  m.Maru2_SeamE1 = turned ? S : W;
  m.Maru2_SeamE2 = S;
  m.Maru2_SeamC2 = W;
  m.Maru2_RCutSU = Maru_RCut[1].カットパターン;
  m.Maru2_RCutSL = Maru_RCut[2].カットパターン;
  m.Maru2_RCutWU = Maru_RCut[3].カットパターン;
  m.Maru2_RCutWL = Maru_RCut[4].カットパターン;
  // The first row's limit alone sets the class for all four corner cuts, and a diameter equal to
  // it stays in class 1.
  m.Maru2_SizeClass = m.Maru2_W1 > Maru_RCut[1].上限サイズ[1] ? 2 : 1;
  const auto k = static_cast<std::size_t>(m.Maru2_SizeClass);
  m.Maru2_RCornerSU = Maru_RCut[1].コーナーカットW[k];
  m.Maru2_RCornerSL = Maru_RCut[2].コーナーカットW[k];
  m.Maru2_RCornerWU = Maru_RCut[3].コーナーカットW[k];
  m.Maru2_RCornerWL = Maru_RCut[4].コーナーカットW[k];
}

}  // namespace mrx6
