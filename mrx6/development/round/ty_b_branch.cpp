// The branch of the TY fittings in joint pattern B: an inclined stub from the main pipe to the first gore
// joint of a three-gore bend. Its tables give, per generator, the stub length from the main pipe's surface
// and the half gore beyond the joint; the stub plate is the stub with that half gore, its upper edge the
// saddle line (raised by the joint allowance where one is folded), its lower edge the gore cut.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/branch_b.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru2_ty {

constexpr double Curve_First = 256, Curve_Last = 512, Long_Edge = 3072;

std::size_t Rows(double n) { return Maru2_Rows(n, "Maru2 TY n "); }

// The upper edge's flags: curve runs Q1, Q2 with Q3, and Q4; the first row's test first, and Q1 starts its
// run only where no strip's corner stands before it.
double Upper_Flag(std::size_t k, std::size_t r, std::size_t last, bool strip_s) {
  if (r == 1) {
    if (k == 1) return strip_s ? 0 : Curve_First;
    if (k == 2 || k == 4) return Curve_First;
  }
  return r == last && k != 2 ? Curve_Last : 0;
}

struct Step {
  double dx = 0, dy = 0, flags = 0;
};

// The upper edge of the stub plate quarter by quarter: the offset pieces' used rows or the saddle rows.
std::array<std::vector<Step>, 5> Upper(bool haze, std::size_t n) {
  const Maru2_State& m = Maru_M.Maru2;
  const auto& t = Maru_M.Kousa.TY_Eda_Tbl;
  std::array<std::vector<Step>, 5> u;
  const std::array<int16_t, 5> last{0, m.Maru2_Cnt[1], m.Maru2_Cnt[2], m.Maru2_Cnt[4], m.Maru2_Cnt[3]};
  for (std::size_t k = 1; k <= 4; ++k) {
    if (haze) {
      const auto c = static_cast<std::size_t>(std::max<int16_t>(last[k], 0));
      if (m.TYEdaOfs[k].size() < c + 1) throw Tenkai_Error(Tenkai_Msg::Internal, "Maru2 TY allowance rows");
      for (std::size_t i = 1; i <= c; ++i) u[k].push_back({m.TYEdaOfs[k][i].DX, m.TYEdaOfs[k][i].DY, 0});
    } else {
      for (std::size_t i = 1; i <= n; ++i) u[k].push_back({t[k][i].DX, t[k][i].DY, 0});
    }
  }
  return u;
}

void Stub_Plate(bool haze, double pitch, double girth) {
  Maru2_State& m = Maru_M.Maru2;
  const std::size_t n = Rows(m.Maru2_DivQuarter);
  const auto& t = Maru_M.Kousa.TY_Eda_Tbl;
  for (std::size_t k = 1; k <= 4; ++k)
    if (t[k].size() < n + 1) throw Tenkai_Error(Tenkai_Msg::Internal, "Maru2 TY rows");
  const double S = m.Maru2_UchiHazeS, W = m.Maru2_UchiHazeW, Hs = m.Maru2_HazeS, Ht = m.Maru2_HazeS2;
  if (S < 0) throw Tenkai_Error(Tenkai_Msg::Kakumaru_Negative, Tenkai_Shape, "内ﾊｾﾞｼﾛ_S", S);
  if (W < 0) throw Tenkai_Error(Tenkai_Msg::Kakumaru_Negative, Tenkai_Shape, "内ﾊｾﾞｼﾛ_W", W);
  const int16_t CP = m.Maru2_CutPattern;
  const double VW = m.Maru2_VCutW, VH = m.Maru2_VCutH, CS = m.Maru2_CornerCutS, CW = m.Maru2_CornerCutW;
  const double CVW = m.Maru2_CenterVCutW, CVH = m.Maru2_CenterVCutH;
  const double g = m.Maru2_GoreOut - m.Maru2_GoreIn;
  const double h0 = t[1][0].Total, hc = t[2][n].Total, H = Ht + h0 + Hs;
  const double v = Mul_Tan(CVW, std::fabs(Atn_Deg(t[3][1].DShift, pitch)));
  const bool notch = m.Maru2_CenterCut == 1.0;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, S > 0 && CP == 2 ? CS : 0});
  if (S > 0 && CP == 1) {
    Outline_Add(0, H, Long_Edge), Outline_Add(S - VW, 0, 0), Outline_Add(VW, -VH, 0), Outline_Add(0, VH, 0);
  } else if (S > 0 && CP == 2) {
    Outline_Add(0, H - 2 * CS, Long_Edge), Outline_Add(S, CS, 0);
  } else if (S > 0) {
    Outline_Add(0, H, Long_Edge), Outline_Add(S, 0, 0);
  } else {
    Outline_Add(0, H, Long_Edge);
  }
  const auto upper = Upper(haze, n);
  for (std::size_t k = 1; k <= 4; ++k) {
    const auto& q = upper[k];
    for (std::size_t r = 1; r <= q.size(); ++r) {
      const double f = Upper_Flag(k, r, q.size(), S > 0);
      Outline_Add(q[r - 1].dx, q[r - 1].dy, f);
    }
  }
  if (W > 0 && CP == 1) {
    Outline_Add(0, -VH, 0), Outline_Add(VW, VH, 0), Outline_Add(W - VW, 0, 0), Outline_Add(0, -H, Long_Edge);
    Outline_Add(-(W - VW), 0, 0), Outline_Add(-VW, VH, 0), Outline_Add(0, -VH, 0);
  } else if (W > 0 && CP == 2) {
    Outline_Add(W, -CW, 0), Outline_Add(0, -(H - 2 * CW), Long_Edge), Outline_Add(-W, -CW, 0);
  } else if (W > 0) {
    Outline_Add(W, 0, 0), Outline_Add(0, -H, Long_Edge), Outline_Add(-W, 0, 0);
  } else {
    Outline_Add(0, -H, Long_Edge);
  }
  // The gore cut back along the girth; the centre notch points into the plate at the opposite generator.
  // Both shortened steps keep the cut line's slope: the rise of the step after the notch loses v, the
  // fall of the one before it v, so the edge closes.
  for (std::size_t k = 4; k >= 1; --k)
    for (std::size_t i = n; i >= 1; --i) {
      const double c5 = t[k][i].DShift;
      const double f = (k == 4 || k == 2) && i == n ? Curve_First : (k == 3 || k == 1) && i == 1 ? Curve_Last : 0;
      if (notch && k == 3 && i == 1) {
        Outline_Add(-(pitch - CVW), c5 - v, Curve_Last), Outline_Add(-CVW, CVH, 0);
      } else if (notch && k == 2 && i == n) {
        Outline_Add(-CVW, -CVH, 0), Outline_Add(-(pitch - CVW), c5 + v, Curve_First);
      } else {
        Outline_Add(-pitch, c5, f);
      }
    }
  if (S > 0 && CP == 1) {
    Outline_Add(0, VH, 0), Outline_Add(-VW, -VH, 0), Outline_Add(-(S - VW), 0, 0);
  } else if (S > 0 && CP == 2) {
    Outline_Add(-S, CS, 0);
  } else if (S > 0) {
    Outline_Add(-S, 0, 0);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, S, Hs});
  Kei_Move(0, h0);
  for (std::size_t k = 1; k <= 4; ++k)
    for (std::size_t i = 1; i <= n; ++i) Kei_Move(t[k][i].DX, t[k][i].DY);
  Kei_Move(0, -h0);
  for (std::size_t k = 4; k >= 1; --k)
    for (std::size_t i = n; i >= 1; --i) Kei_Move(-pitch, t[k][i].DShift);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, S, Hs});
  const int16_t M = Maru_Marking_Mode;
  const bool s = S > 0, w = W > 0;
  if (M == 1 || (M == 2 && !s)) {
    Rib_Move(girth / 2, hc + g), Rib_Line(0, -hc);
    if (M == 2 && w) Rib_Move(girth / 2, -g), Rib_Line(0, h0);
  } else if (M == 2) {
    Rib_Line(0, h0), Rib_Move(girth / 2, g + (hc - h0)), Rib_Line(0, -hc);
    if (w) Rib_Move(girth / 2, -g), Rib_Line(0, h0);
  } else if (M == 3) {
    if (s) Rib_Line(0, h0);
    if (s && w) Rib_Move(girth, 0), Rib_Line(0, -h0);
    if (!s && w) Rib_Move(girth, 0), Rib_Line(0, h0);
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // The sheet without the corner cuts and the notch.
  Maru2_Sheet_Begin();
  const auto inc = Maru2_Sheet_Step;
  inc(0, H);
  if (s) inc(S, 0);
  for (std::size_t k = 1; k <= 4; ++k)
    for (const Step& st : upper[k]) inc(st.dx, st.dy);
  if (w) inc(W, 0), inc(0, -H), inc(-W, 0);
  if (!w) inc(0, -H);
  for (std::size_t k = 4; k >= 1; --k)
    for (std::size_t i = n; i >= 1; --i) inc(-pitch, t[k][i].DShift);
  if (s) inc(-S, 0);
  Kind_Now[12] = Maru2_Sheet_Area();
}

}  // namespace maru2_ty

void Maru2_TYKousaTable(double R, double r, double L0, double F, double theta, double n_in, double step, double q,
                        double p, double d, int16_t& cnt1, int16_t& cnt2, int16_t& cnt3, int16_t& cnt4) {
  cnt1 = cnt2 = cnt3 = cnt4 = 0;
  Maru_Kousa_Tables& k = Maru_M.Kousa;
  // The half gore on each generator starts from the inner one's length.
  k.TY_Shift0 = Maru_M.Maru2.Maru2_GoreIn;
  Maru_KousaTableTY(R, r, L0, F, theta, n_in, step, q);
  auto& t = k.TY_Eda_Tbl;
  const std::size_t n = t[1].size() - 1;
  Maru_Quarters<Eda_Row> saddle;
  for (std::size_t j = 1; j <= 4; ++j) {
    auto& row = t[j];
    if (j == 1) {
      row[0].X = 0, row[0].DX = 0, row[0].DY = row[0].Len, row[0].Alpha = 0;
    } else {
      // Row 0 continues the quarter before.
      const TY_Eda_Row& last = t[j - 1][n];
      row[0].X = last.X, row[0].DX = last.DX, row[0].DY = last.DY, row[0].Alpha = 0;
    }
    for (std::size_t i = 1; i <= n; ++i) {
      row[i].X = row[i - 1].X + p;
      row[i].DX = p;
      row[i].DY = row[i].Len - row[i - 1].Len;
      row[i].Alpha = Maru2_Step_Alpha(row[i].DX, row[i].DY);
    }
    for (const TY_Eda_Row& y : row) {
      Eda_Row e;
      e.X = y.X, e.Len = y.Len, e.DLen = y.DY, e.DX = y.DX, e.Alpha = y.Alpha;
      saddle[j].push_back(e);
    }
  }
  std::array<int16_t, 5> c{};
  Maru2_Allowance_Line(saddle, d, Maru_M.Maru2.TYEdaOfs, c);
  cnt1 = c[1], cnt2 = c[2], cnt4 = c[3], cnt3 = c[4];
}

void Maru2_TYStubPlate_Haze(double pitch, double girth) { maru2_ty::Stub_Plate(true, pitch, girth); }
void Maru2_TYStubPlate(double pitch, double girth) { maru2_ty::Stub_Plate(false, pitch, girth); }

}  // namespace mrx6
