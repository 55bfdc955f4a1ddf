#include "mrx6/development/round/wrtyb.h"

#include <cmath>
#include <cstddef>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru_wrtyb {

// A strip or an allowance below 0 would turn its edge into the piece; the shop must correct it.
void Not_Negative(const char* name, double v) {
  if (v < 0) throw Tenkai_Error(Tenkai_Msg::Kakumaru_Negative, Tenkai_Shape, name, v);
}

// Half the opening clearance of a branch, or 0 when the widened opening would reach past the cone's
// radius at the opening's far side.
double Clearance(double W, double angle, double pos, double open, double r1, double taper) {
  if (!(W > 0)) return 0;
  const double c = (angle == 90 ? Maru_Duct.T管開口補正ｻｲｽﾞ : Maru_Duct.Y管開口補正ｻｲｽﾞ) / 2;
  const double far_side = r1 - Mul_Sin(pos + open, taper);
  return W / 2 + c > far_side ? 0 : c;
}

// What one branch brings to its tables.
struct Branch {
  double W, angle, pos, F, pitch, clear;
  std::vector<Wrtyb_Saddle_Row>&Br, &BrH;
  std::vector<Wrtyb_Pipe_Row>& Pipe;
  std::vector<Wrtyb_Hole_Row>& Hole;
  double& RadAt;
};

// Where the generator at `u` across the branch (radius rr, its W1-side generator starting on the cone
// at the opening's start) and `w` off the plane of the axes meets the cone. In the plane of the cone's
// axis and the branch's generator: y radial, z axial from the W1 edge; the branch axis leans from the
// radial by its angle towards the W2 end. The cone x² + y² = (r1 − z·tan T)² and the line give a
// quadratic in the distance s along the generator; the root nearest the opening is the saddle.
Wrtyb_Saddle_Row Meet(const Maru_Wrtyb& st, const Branch& b, double rr, double theta) {
  const double T = st.Maru_Taper, tT = std::tan(T * PI / 180);
  const double sS = std::sin(b.angle * PI / 180), cS = std::cos(b.angle * PI / 180);
  Wrtyb_Saddle_Row r;
  r.u = rr - Mul_Cos(rr, theta);
  r.w = std::fabs(Mul_Sin(rr, theta));
  r.v = 2 * rr - r.u;
  const double z0 = Mul_Cos(b.pos, T);
  const double yb = b.RadAt - r.u * cS, zb = z0 + r.u * sS;
  const double R0 = st.Maru_Rad1 - zb * tT;
  const double A = sS * sS - cS * cS * tT * tT, B = yb * sS + R0 * cS * tT, C = r.w * r.w + yb * yb - R0 * R0;
  const double disc = B * B - A * C;
  const double den = disc >= 0 ? B + std::sqrt(disc) : 0;
  if (!(den > 0)) throw Tenkai_Error(Tenkai_Msg::Maru_Branch_Outside, Tenkai_Shape, b.W, b.pos, st.Maru_W1);
  r.s = -C / den;
  const double y = yb + r.s * sS, z = zb + r.s * cS;
  r.a = z - z0;
  r.R = st.Maru_Rad1 - z * tT;
  r.phi = std::atan2(r.w, y);
  return r;
}

void Saddle(const Maru_Wrtyb& st, const Branch& b, double rr, std::vector<Wrtyb_Saddle_Row>& out) {
  const auto H = static_cast<std::size_t>(st.Maru_DivHalf);
  out.assign(H + 1, {});
  double theta = 0;
  for (std::size_t i = 0; i <= H; ++i, theta += st.Maru_StepAng) {
    out[i] = Meet(st, b, rr, theta);
    const Wrtyb_Saddle_Row prev = i == 0 ? Wrtyb_Saddle_Row{} : out[i - 1];
    out[i].da = out[i].a - prev.a, out[i].dw = out[i].w - prev.w;
    out[i].len = std::hypot(out[i].da, out[i].dw);
  }
  // The pipe's end is square to its axis, F from the cone along its W2-side generator.
  const double end = b.F + out[H].s;
  for (auto& row : out) row.g = end - row.s;
}

void Build_Branch(Maru_Wrtyb& st, const Branch& b) {
  const auto H = static_cast<std::size_t>(st.Maru_DivHalf);
  b.RadAt = st.Maru_Rad1 - Mul_Sin(b.pos, st.Maru_Taper);
  Saddle(st, b, b.W / 2, b.Br);
  Saddle(st, b, b.W / 2 + b.clear, b.BrH);

  // The pipe: half its girth, each generator from the end to the saddle, the seam allowance beyond.
  b.Pipe.assign(H + 1, {});
  st.Maru_PipeX = 0;
  for (std::size_t i = 0; i <= H; ++i) {
    Wrtyb_Pipe_Row& p = b.Pipe[i];
    if (i > 0) st.Maru_PipeX += b.pitch;
    p[0] = p[2] = st.Maru_PipeX;
    p[1] = b.Br[i].g;
    p[3] = p[1] + st.Maru_SeamOut;
    if (i > 0) {
      const Wrtyb_Pipe_Row& q = b.Pipe[i - 1];
      for (std::size_t k = 0; k < 4; ++k) p[4 + k] = p[k] - q[k];
      p[8] = Atn_Deg(p[7], p[6]);
    }
  }

  // The opening: each point of the widened saddle unrolled with the cone, its slant distance from the
  // apex R / sin T and its angle about the apex the plan angle times sin T, measured from the branch's
  // generator; x across it (towards the left half), y up the slant from the W1 edge.
  const double sT = std::sin(st.Maru_Taper * PI / 180), rho1 = st.Maru_Rad1 / sT;
  b.Hole.assign(H + 1, {});
  double px = 0, py = b.pos;
  for (std::size_t i = 1; i <= H; ++i) {
    const double rho = b.BrH[i].R / sT, psi = b.BrH[i].phi * sT;
    const double x = -rho * std::sin(psi), y = rho1 - rho * std::cos(psi);
    b.Hole[i] = {0, b.BrH[i].w, y, x - px, y - py};
    px = x, py = y;
  }
}

Cone_Pt Plus(Cone_Pt a, Cone_Pt b) { return {a.x + b.x, a.y + b.y}; }
Cone_Pt Minus(Cone_Pt a, Cone_Pt b) { return {a.x - b.x, a.y - b.y}; }
Cone_Pt At(const Cone_Dev_Row& r) { return {r.x, r.y}; }
Cone_Pt Pos_Of(const Wrtyb_Place_Row& r) { return {r[5], r[6]}; }

// The W4 opening laid along one end generator: the local steps turned by `angle` and summed from `start`.
void Place(const std::vector<Wrtyb_Hole_Row>& hole, bool mirror, double angle, Cone_Pt start,
           std::vector<Wrtyb_Place_Row>& out) {
  out.assign(hole.size(), {});
  for (std::size_t i = 0; i < hole.size(); ++i) {
    Wrtyb_Place_Row& p = out[i];
    p[0] = angle;
    p[1] = mirror ? -hole[i][3] : hole[i][3], p[2] = hole[i][4];
    if (i == 0) {
      p[3] = p[4] = 0, p[5] = start.x, p[6] = start.y;
    } else {
      Point_Rotate(p[1], p[2], angle, p[3], p[4]);
      p[5] = out[i - 1][5] + p[3], p[6] = out[i - 1][6] + p[4];
    }
  }
}

Cone_Pt Cross(Cone_Pt a, Cone_Pt b, Cone_Pt c, Cone_Pt d) {
  Cone_Pt p;
  Line_Cross(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, p.x, p.y);
  return p;
}

// The end line from its W1 corner c1 up to its W2 corner c2, broken round the half opening.
void End_Lines(const std::vector<Wrtyb_Place_Row>& o, Cone_Pt c1, Cone_Pt c2, bool strip,
               std::array<Cone_Pt, 2>& cross, std::array<Cone_Pt, 4>& end) {
  const std::size_t H = o.size() - 1;
  const Cone_Pt O0 = Pos_Of(o[0]), OH = Pos_Of(o[H]);
  end = {};
  if (strip) {
    cross[0] = Cross(c2, c1, O0, Pos_Of(o[1]));
    cross[1] = Cross(c2, c1, OH, Pos_Of(o[H - 1]));
    end = {Minus(cross[0], c1), Minus(O0, cross[0]), Minus(cross[1], OH), Minus(c2, cross[1])};
  } else {
    end[0] = Minus(O0, c1), end[2] = Minus(c2, OH);
  }
}

}  // namespace maru_wrtyb

void MaruWrtyb_Branch_Tables() {
  using namespace maru_wrtyb;
  Maru_Wrtyb& st = Maru_M.WRTYB;
  const Maru_Cone_Tables& t = st.Cone;
  const auto H = static_cast<std::size_t>(st.Maru_DivHalf);
  if (st.Maru_W3 > 0)
    Build_Branch(st, {st.Maru_W3, st.Maru_Sita1, st.Maru_Pos3, st.Maru_F1, st.Maru_Pitch3, st.Maru_Clear3,
                      st.Maru_Br3, st.Maru_Br3H, st.Maru_Pipe3, st.Maru_Hole3, st.Maru_RadAt3});
  if (!(st.Maru_W4 > 0)) return;
  Build_Branch(st, {st.Maru_W4, st.Maru_Sita2, st.Maru_Pos4, st.Maru_F2, st.Maru_Pitch4, st.Maru_Clear4,
                    st.Maru_Br4, st.Maru_Br4H, st.Maru_Pipe4, st.Maru_Hole4, st.Maru_RadAt4});

  const double gL = t.gL[H], gR = t.gR[H], P4 = st.Maru_Pos4;
  st.Maru_Hole4StartL = Plus(At(t.Dev1L[H]), {Mul_Cos(P4, gL), Mul_Sin(P4, gL)});
  Place(st.Maru_Hole4, true, 360 - (90 - gL), st.Maru_Hole4StartL, st.Maru_Hole4L);
  st.Maru_Hole4StartR = Minus(At(t.Dev1R[H]), {Mul_Cos(P4, gR), Mul_Sin(P4, gR)});
  st.Maru_Hole4AngR = t.Dev2L[H].y >= t.Dev1L[H].y ? 90 - gL : gR + 90;
  Place(st.Maru_Hole4, false, st.Maru_Hole4AngR, st.Maru_Hole4StartR, st.Maru_Hole4R);

  End_Lines(st.Maru_Hole4L, t.Cor1L, t.Cor2L, st.Maru_SideS > 0, st.Maru_Cross4L, st.Maru_End4L);
  End_Lines(st.Maru_Hole4R, t.Cor1R, t.Cor2R, st.Maru_SideW > 0, st.Maru_Cross4R, st.Maru_End4R);
  // At a corner cut the end line stops at the cut point.
  st.Maru_End4LCut = {Minus(st.Maru_End4L[0], t.CutVec1L), Minus(st.Maru_End4L[3], t.CutVec2L)};
  st.Maru_End4RCut = {Minus(st.Maru_End4R[0], t.CutVec1R), Minus(st.Maru_End4R[3], t.CutVec2R)};
}

Maru_Cone_Input MaruWrtyb_Cone_Input() {
  const Maru_Wrtyb& s = Maru_M.WRTYB;
  Maru_Cone_Input in;
  in.L = s.Maru_L1, in.r1 = s.Maru_Rad1, in.r2 = s.Maru_Rad2;
  in.H = s.Maru_DivHalf;
  in.StepAng = s.Maru_StepAng, in.Pitch1 = s.Maru_Pitch1, in.Pitch2 = s.Maru_Pitch2;
  in.OffsX = s.Maru_OffsX, in.OffsY = s.Maru_OffsY;
  in.e1 = s.Maru_SeamE1, in.e2 = s.Maru_SeamE2;
  in.sS = s.Maru_SideS, in.sW = s.Maru_SideW;
  in.vw = s.Maru_RVCutW, in.vh = s.Maru_RVCutH;
  in.kSU = s.Maru_RCornerSU, in.kSL = s.Maru_RCornerSL, in.kWU = s.Maru_RCornerWU, in.kWL = s.Maru_RCornerWL;
  in.RCutSU = s.Maru_RCutSU, in.RCutSL = s.Maru_RCutSL, in.RCutWU = s.Maru_RCutWU, in.RCutWL = s.Maru_RCutWL;
  return in;
}

void MaruWrtyb_State(const Size_View& sizes) {
  using namespace maru_wrtyb;
  Maru_Wrtyb& s = Maru_M.WRTYB;
  s = Maru_Wrtyb{};
  const auto& t = sizes.slot;
  s.Maru_W1 = t[Sym::W1], s.Maru_W2 = t[Sym::W2], s.Maru_W3 = t[Sym::W3], s.Maru_W4 = t[Sym::W4];
  s.Maru_Sita1 = t[Sym::Sita1], s.Maru_Sita2 = t[Sym::Sita2];
  s.Maru_L1 = t[Sym::L1], s.Maru_L2 = t[Sym::L2], s.Maru_Taper = t[Size_Slot::SitaR1];
  s.Maru_R1 = t[Sym::R1];
  s.Maru_Collar1 = t[Sym::S1], s.Maru_Collar2 = t[Sym::S2];
  s.Maru_Pos3 = t[Sym::C1], s.Maru_Pos4 = t[Sym::C2];
  s.Maru_Open3 = t[Sym::C3], s.Maru_Rest3 = t[Sym::C4], s.Maru_Open4 = t[Sym::C5], s.Maru_Rest4 = t[Sym::C6];
  s.Maru_F1 = t[Sym::F1], s.Maru_F2 = t[Sym::F2], s.Maru_F3 = t[Sym::F3], s.Maru_F4 = t[Sym::F4];
  // Only one sheet or two halves can carry the cone; any other value would leave the pieces and the
  // marking out of step.
  if (s.Maru_R1 != 1 && s.Maru_R1 != 2) throw Tenkai_Error(Tenkai_Msg::Maru_No_Layout, Tenkai_Shape, "主管板取り", s.Maru_R1);

  // One division count for every circle, from W2, so that the cone's edges and the branches' saddles
  // pair up step for step.
  const int H = vb::CInt(Maru_BunkatuSu(s.Maru_W2) / 2);
  s.Maru_DivHalf = H;
  s.Maru_DivQuarter = H / 2;
  s.Maru_HalfCirc1 = PI * s.Maru_W1 / 2, s.Maru_HalfCirc2 = PI * s.Maru_W2 / 2;
  s.Maru_HalfCirc3 = PI * s.Maru_W3 / 2, s.Maru_HalfCirc4 = PI * s.Maru_W4 / 2;
  s.Maru_Pitch1 = s.Maru_HalfCirc1 / H, s.Maru_Pitch2 = s.Maru_HalfCirc2 / H;
  s.Maru_Pitch3 = s.Maru_HalfCirc3 / H, s.Maru_Pitch4 = s.Maru_HalfCirc4 / H;
  s.Maru_StepAng = 180.0 / H;
  s.Maru_Rad1 = s.Maru_W1 / 2, s.Maru_Rad2 = s.Maru_W2 / 2, s.Maru_Rad3 = s.Maru_W3 / 2, s.Maru_Rad4 = s.Maru_W4 / 2;

  Not_Negative("内ﾊｾﾞｼﾛ_S", UchiHazeSiro_S_Org);
  Not_Negative("内ﾊｾﾞｼﾛ_W", UchiHazeSiro_W_Org);
  Not_Negative("ﾊｾﾞｼﾛ_S", HazeSiro_S_Org);
  Not_Negative("ﾊｾﾞｼﾛ_W", HazeSiro_W_Org);
  Not_Negative("取出口ﾊｾﾞ", Maru_Haze_TY);
  // Form 1 turns the W1 joint round; any other form is read as 0, so that no allowance of an earlier
  // item is left standing. The W2 end is the same in both.
  s.Maru_HazeForm = static_cast<int16_t>(Maru_Duct.R_RTﾊｾﾞ形式 + 1);
  const bool turned = Maru_Duct.R_RTﾊｾﾞ形式 == 1;
  const double S = HazeSiro_S_Org, W = HazeSiro_W_Org;
  s.Maru_SeamE1 = turned ? S : W;
  s.Maru_SeamC1 = turned ? W : S;
  s.Maru_SeamE2 = S;
  s.Maru_SeamC2 = W;
  s.Maru_SideS = UchiHazeSiro_S_Org, s.Maru_SideW = UchiHazeSiro_W_Org, s.Maru_SeamOut = Maru_Haze_TY;

  s.Maru_Clear3 = Clearance(s.Maru_W3, s.Maru_Sita1, s.Maru_Pos3, s.Maru_Open3, s.Maru_Rad1, s.Maru_Taper);
  s.Maru_Clear4 = Clearance(s.Maru_W4, s.Maru_Sita2, s.Maru_Pos4, s.Maru_Open4, s.Maru_Rad1, s.Maru_Taper);

  s.Maru_CutPattern = Maru_Cut.重ねシロハゼカットパターン;
  s.Maru_VCutW = Maru_Cut.重ねシロVカット_W, s.Maru_VCutH = Maru_Cut.重ねシロVカット_H;
  s.Maru_CornerCutS = Maru_Cut.重ねシロコーナーカットS_W, s.Maru_CornerCutW = Maru_Cut.重ねシロコーナーカットW_W;
  s.Maru_RCutSU = Maru_RCut[1].カットパターン, s.Maru_RCutSL = Maru_RCut[2].カットパターン;
  s.Maru_RCutWU = Maru_RCut[3].カットパターン, s.Maru_RCutWL = Maru_RCut[4].カットパターン;
  s.Maru_RVCutW = Maru_RCut[1].Vカット_W, s.Maru_RVCutH = Maru_RCut[1].Vカット_H;
  s.Maru_SizeClass = s.Maru_W1 > Maru_RCut[1].上限サイズ[1] ? 2 : 1;
  const auto k = static_cast<std::size_t>(s.Maru_SizeClass);
  s.Maru_RCornerSU = Maru_RCut[1].コーナーカットW[k], s.Maru_RCornerSL = Maru_RCut[2].コーナーカットW[k];
  s.Maru_RCornerWU = Maru_RCut[3].コーナーカットW[k], s.Maru_RCornerWL = Maru_RCut[4].コーナーカットW[k];
  s.Marking = Maru_Marking_Mode;

  Maru_ConeTable(MaruWrtyb_Cone_Input(), s.Cone);
  MaruWrtyb_Branch_Tables();
}

}  // namespace mrx6
