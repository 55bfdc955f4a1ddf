// The pattern-B branch plate: the branch rolled from one sheet and cut open along its seam, a strip on
// each long edge (S on the left, W on the right), the straight free end at y = 0 and the saddle line as
// the opposite edge, raised by the joint allowance where the shop folds one. Its inner shape is always the
// true saddle line, so the fold of the allowance is marked where the branch meets the main pipe.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/branch_b.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru2_plates {

constexpr double Long_Edge = 3072;

struct Step {
  double dx = 0, dy = 0;
};

// The line the outline follows: its steps quarter by quarter and its heights at the two seam lines.
struct Line {
  std::array<std::vector<Step>, 5> q;
  double t = 0, t_end = 0;
};

Line True_Line(const Maru_Quarters<Eda_Row>& e, std::size_t n) {
  Line l;
  for (std::size_t k = 1; k <= 4; ++k) {
    if (e[k].size() < n + 1) throw Tenkai_Error(Tenkai_Msg::Internal, "Maru2 saddle rows");
    for (std::size_t i = 1; i <= n; ++i) l.q[k].push_back({e[k][i].DX, e[k][i].DLen});
  }
  l.t = e[1][0].Len;
  l.t_end = e[4][n].Len;
  return l;
}

// The offset pieces in the order Q1, Q2, Q3, Q4 with their last rows.
Line Offset_Line(const Maru_Quarters<EdaOfs_Row>& o, std::array<int16_t, 5> last) {
  Line l;
  for (std::size_t k = 1; k <= 4; ++k) {
    const auto c = static_cast<std::size_t>(last[k] < 0 ? 0 : last[k]);
    if (o[k].size() < c + 1) throw Tenkai_Error(Tenkai_Msg::Internal, "Maru2 allowance rows");
    for (std::size_t i = 1; i <= c; ++i) l.q[k].push_back({o[k][i].DX, o[k][i].DY});
  }
  l.t = o[1][0].Y;
  l.t_end = o[4].empty() ? 0 : o[4][static_cast<std::size_t>(last[4] < 0 ? 0 : last[4])].Y;
  return l;
}

// One branch plate: the outline along `line`, the true saddle line `e` (rows 1..n) as inner shape, the
// joint lines, and the area into Kind_Now_Area(area_k). `offset` says the outline is the allowance line.
void Plate(const Line& line, bool offset, const Maru_Quarters<Eda_Row>& e, std::size_t n, double a, int area_k) {
  Maru2_State& m = Maru_M.Maru2;
  const double S = m.Maru2_UchiHazeS, W = m.Maru2_UchiHazeW, F = m.Maru2_HazeS2;
  const double e1 = m.Maru2_VCutW, e2 = m.Maru2_VCutH, c1 = m.Maru2_CornerCutS, c2 = m.Maru2_CornerCutW;
  const int16_t P = m.Maru2_CutPattern;
  const double t = line.t, t_end = line.t_end;
  // Strips narrower than nothing would drop rows of the outline and leave it open.
  if (S < 0) throw Tenkai_Error(Tenkai_Msg::Kakumaru_Negative, Tenkai_Shape, "内ﾊｾﾞｼﾛ_S", S);
  if (W < 0) throw Tenkai_Error(Tenkai_Msg::Kakumaru_Negative, Tenkai_Shape, "内ﾊｾﾞｼﾛ_W", W);

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, S > 0 && P == 2 ? c1 : 0});
  if (S > 0 && P == 1) {
    Outline_Add(0, t, Long_Edge), Outline_Add(S - e1, 0, 0), Outline_Add(e1, -e2, 0), Outline_Add(0, e2, 0);
  } else if (S > 0 && P == 2) {
    Outline_Add(0, t - 2 * c1, Long_Edge), Outline_Add(S, c1, 0);
  } else if (S > 0) {
    Outline_Add(0, t, Long_Edge), Outline_Add(S, 0, 0);
  } else {
    Outline_Add(0, t, Long_Edge);
  }
  for (std::size_t k = 1; k <= 4; ++k) {
    const std::vector<Step>& q = line.q[k];
    for (std::size_t r = 1; r <= q.size(); ++r) Outline_Add(q[r - 1].dx, q[r - 1].dy, Maru2_Quarter_Flag(k, r, q.size()));
  }
  if (W > 0 && P == 1) {
    Outline_Add(0, -e2, 0), Outline_Add(e1, e2, 0), Outline_Add(W - e1, 0, 0), Outline_Add(0, -t, Long_Edge);
    Outline_Add(-(W - e1), 0, 0), Outline_Add(-e1, e2, 0), Outline_Add(0, -e2, 0);
  } else if (W > 0 && P == 2) {
    Outline_Add(W, -c2, 0), Outline_Add(0, -(t - 2 * c2), Long_Edge), Outline_Add(-W, -c2, 0);
  } else if (W > 0) {
    Outline_Add(W, 0, 0), Outline_Add(0, -t, Long_Edge), Outline_Add(-W, 0, 0);
  } else {
    Outline_Add(0, -t, Long_Edge);
  }
  if (S > 0 && P == 1) {
    Outline_Add(-a, 0, 0), Outline_Add(0, e2, 0), Outline_Add(-e1, -e2, 0), Outline_Add(-(S - e1), 0, 0);
  } else if (S > 0 && P == 2) {
    Outline_Add(-a, 0, 0), Outline_Add(-S, c1, 0);
  } else if (S > 0) {
    Outline_Add(-(S + a), 0, 0);
  } else {
    Outline_Add(-a, 0, 0);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, S, 0});
  Kei_Move(0, e[1][0].Len);
  for (std::size_t k = 1; k <= 4; ++k)
    for (std::size_t i = 1; i <= n; ++i) Kei_Move(e[k][i].DX, e[k][i].DLen);
  Kei_Move(0, -e[4][n].Len);
  Kei_Line(-(S + a + W), 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, S, 0});
  if (Maru_Marking_Mode == 2 || Maru_Marking_Mode == 3) {
    // The joint lines stand on the seam lines up to the joint allowance's outer edge.
    const double hS = offset ? t : F + t, hW = offset ? t_end : F + t_end;
    if (S > 0) Rib_Line(0, hS);
    if (W > 0) {
      Rib_Move(a, S > 0 ? hW - hS : hW);
      Rib_Line(0, -hW);
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // The sheet: strips and body as full rectangles up to the traced line, notches and corners not taken
  // off.
  Maru2_Sheet_Begin();
  const auto inc = Maru2_Sheet_Step;
  inc(0, t);
  if (S > 0) inc(S, 0);
  for (std::size_t k = 1; k <= 4; ++k)
    for (const Step& s : line.q[k]) inc(s.dx, s.dy);
  if (W > 0) inc(W, 0);
  inc(0, -t_end);
  inc(-(S + a + W), 0);
  Kind_Now[static_cast<std::size_t>(8 + area_k)] = Maru2_Sheet_Area();
}

std::size_t Rows(double n) { return Maru2_Rows(n, "Maru2 plate n "); }

int Single_Area() { return Development_Item().shape == "丸RT管" ? 3 : 2; }

std::array<int16_t, 5> Counts(int first) {
  const auto& c = Maru_M.Maru2.Maru2_Cnt;
  const auto f = static_cast<std::size_t>(first);
  // The third and fourth pieces' rows come back in the other order.
  return {0, c[f], c[f + 1], c[f + 3], c[f + 2]};
}

// The cross pipe's branch 1 (its copies Cross_EdaU, Eda2Ofs with the rows of counts 5-8, girth π·W2,
// area 2) or branch 2 (Cross_EdaL, Eda3Ofs, counts 9-12, its own quarter count, π·W3, area 3).
void Cross_Plate(int branch, bool haze) {
  const Maru2_State& m = Maru_M.Maru2;
  const bool first = branch == 1;
  const std::size_t n = Rows(first ? m.Maru2_DivQuarter : m.Maru2_DivQuarter3);
  const auto& e = first ? Maru_M.Kousa.Cross_EdaU : Maru_M.Kousa.Cross_EdaL;
  const Line line = haze ? Offset_Line(first ? m.Eda2Ofs : m.Eda3Ofs, Counts(first ? 5 : 9)) : True_Line(e, n);
  Plate(line, haze, e, n, first ? m.Maru2_Circ2 : m.Maru2_Circ3, first ? 2 : 3);
}

}  // namespace maru2_plates

std::size_t Maru2_Rows(double n, const char* what) {
  const double q = std::nearbyint(n);
  if (!(q >= 1)) throw Tenkai_Error(Tenkai_Msg::Internal, what + vb::CStr(n));
  return static_cast<std::size_t>(vb::CInt(q));
}

void Maru2_Sheet_Begin() {
  Maru2_State& m = Maru_M.Maru2;
  m.Maru2_AreaX.assign(1, 0), m.Maru2_AreaY.assign(1, 0);
}

void Maru2_Sheet_Step(double dx, double dy) {
  Maru2_State& m = Maru_M.Maru2;
  m.Maru2_AreaX.push_back(dx), m.Maru2_AreaY.push_back(dy);
}

double Maru2_Sheet_Area() {
  Maru2_State& m = Maru_M.Maru2;
  m.Maru2_Idx4 = vb::CInt(static_cast<double>(m.Maru2_AreaX.size()) - 1);
  m.Maru2_AreaLen = Polygon_Area(m.Maru2_AreaY, m.Maru2_AreaX, m.Maru2_Idx4) / 1000000;
  return m.Maru2_AreaLen;
}

double Maru2_Quarter_Flag(std::size_t q, std::size_t r, std::size_t last) {
  constexpr double Curve_First = 256, Curve_Last = 512;
  if (r == 1 && q != 3) return Curve_First;
  return r == last && q != 2 ? Curve_Last : 0;
}

void Maru2_BranchPlate_Haze(double a) {
  using namespace maru2_plates;
  const Maru2_State& m = Maru_M.Maru2;
  const std::size_t n = Rows(m.Maru2_DivQuarter);
  Plate(Offset_Line(m.EdaOfs, Counts(1)), true, Maru_M.Kousa.Eda_Tbl, n, a, Single_Area());
}

void Maru2_BranchPlate(double a) {
  using namespace maru2_plates;
  const std::size_t n = Rows(Maru_M.Maru2.Maru2_DivQuarter);
  const auto& e = Maru_M.Kousa.Eda_Tbl;
  Plate(True_Line(e, n), false, e, n, a, Single_Area());
}

void Maru2_CrossPlate1_Haze() { maru2_plates::Cross_Plate(1, true); }
void Maru2_CrossPlate1() { maru2_plates::Cross_Plate(1, false); }
void Maru2_CrossPlate2_Haze() { maru2_plates::Cross_Plate(2, true); }
void Maru2_CrossPlate2() { maru2_plates::Cross_Plate(2, false); }

}  // namespace mrx6
