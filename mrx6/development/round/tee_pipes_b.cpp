// The round T pipe (丸T管), Y pipe (丸Y管) and cross pipe (丸ｸﾛｽ管) in joint pattern B: the main pipe rolled with its seam on the
// crown line on the branch side, so a hole that reaches the seam line is cut open into the two long edges
// of the flat main pipe, down through the seam strips to their folds; a hole wholly to one side of the seam
// line is cut inside the sheet as in pattern A. The branch is the pattern-B branch plate, its joint edge
// the saddle offset outwards by the take-off allowance.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/marking/round.h"
#include "mrx6/development/round/branch_b.h"
#include "mrx6/development/round/branch_parts.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru2_tee {

using maru_tee::Curve_First;
using maru_tee::Curve_Last;
using maru_tee::Long_Edge;

// One half of a hole cut open by the seam line: rows 1..last, three curve runs' ends flagged.
void Half(const std::vector<Ana_Row>& h, int16_t last, int16_t mid) {
  for (int16_t i = 1; i <= last; ++i) {
    double flag = 0;
    if (i == 1) {
      flag = Curve_First;
    } else if (i == mid) {
      flag = Curve_Last;
    } else if (i == mid + 1) {
      flag = Curve_First;
    } else if (i == last) {
      flag = Curve_Last;
    }
    const Ana_Row& r = h[static_cast<std::size_t>(i)];
    Outline_Add(r.DH, r.DS, flag);
  }
}

// The top long edge with half 1 dropped through the double-side strip, and the bottom one with half 2
// through the single-side strip; `w1`, `w2` shorten the straight runs beside the corner cuts.
void Top_Edge(double A1, double A2, double HS2, double w1, double w2) {
  const Maru2_State& m = Maru_M.Maru2;
  Outline_Add(A1 - w1, 0, Long_Edge), Outline_Add(0, -HS2, 0);
  Half(m.Kaikou_Half1, m.Maru2_EdgeCnt1, m.Maru2_EdgeMid1);
  Outline_Add(0, HS2, 0), Outline_Add(A2 - w2, 0, Long_Edge);
}
void Bottom_Edge(double A1, double A2, double HS1, double w1, double w2) {
  const Maru2_State& m = Maru_M.Maru2;
  Outline_Add(-(A2 - w2), 0, Long_Edge), Outline_Add(0, HS1, 0);
  Half(m.Kaikou_Half2, m.Maru2_EdgeCnt2, m.Maru2_EdgeMid2);
  Outline_Add(0, -HS1, 0), Outline_Add(-(A1 - w1), 0, Long_Edge);
}

// The main pipe's contour with the hole cut open into its long edges (mode 0), by the strip corners'
// pattern; the V notches and corner cuts stay at the pipe's two ends.
void Open_Contour(double G1) {
  const Maru2_State& m = Maru_M.Maru2;
  const Maru_Module& f = Maru_M;
  const double HS1 = f.US, HS2 = f.UW, VW = f.VW, VH = f.VH, CS = f.CSW, CW = f.CWW;
  const double A1 = m.Maru2_SideLen1, A2 = m.Maru2_SideLen2;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, f.KP == 2 && HS1 > 0 ? HS1 : 0});
  if (f.KP == 1) {
    if (HS1 > 0) Outline_Add(0, HS1 - VW, 0), Outline_Add(VH, VW, 0), Outline_Add(-VH, 0, 0);
    Outline_Add(0, G1, 0);
    if (HS2 > 0) Outline_Add(VH, 0, 0), Outline_Add(-VH, VW, 0), Outline_Add(0, HS2 - VW, 0);
    Top_Edge(A1, A2, HS2, 0, 0);
    if (HS2 > 0) Outline_Add(0, -(HS2 - VW), 0), Outline_Add(-VH, -VW, 0), Outline_Add(VH, 0, 0);
    Outline_Add(0, -G1, 0);
    if (HS1 > 0) Outline_Add(-VH, 0, 0), Outline_Add(VH, -VW, 0), Outline_Add(0, -(HS1 - VW), 0);
    Bottom_Edge(A1, A2, HS1, 0, 0);
  } else if (f.KP == 2) {
    Outline_Add(0, G1, 0);
    if (HS2 > 0) {
      Outline_Add(CW, HS2, 0);
      Top_Edge(A1, A2, HS2, CW, CW);
      Outline_Add(CW, -HS2, 0);
    } else {
      Outline_Add(A1, 0, Long_Edge);
      Half(m.Kaikou_Half1, m.Maru2_EdgeCnt1, m.Maru2_EdgeMid1);
      Outline_Add(A2, 0, Long_Edge);
    }
    Outline_Add(0, -G1, 0);
    if (HS1 > 0) {
      Outline_Add(-CS, -HS1, 0);
      Bottom_Edge(A1, A2, HS1, CS, CS);
      Outline_Add(-CS, HS1, 0);
    } else {
      Outline_Add(-A2, 0, Long_Edge);
      Half(m.Kaikou_Half2, m.Maru2_EdgeCnt2, m.Maru2_EdgeMid2);
      Outline_Add(-A1, 0, Long_Edge);
    }
  } else {
    Outline_Add(0, HS1 + G1 + HS2, 0);
    Top_Edge(A1, A2, HS2, 0, 0);
    Outline_Add(0, -(HS1 + G1 + HS2), 0);
    Bottom_Edge(A1, A2, HS1, 0, 0);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

// The seam fold lines of a main pipe whose hole is cut open: each fold leaves out the hole's width.
void Open_Ribs(double G1) {
  const Maru2_State& m = Maru_M.Maru2;
  const double HS1 = Maru_M.US, HS2 = Maru_M.UW, A1 = m.Maru2_SideLen1, A2 = m.Maru2_SideLen2;
  const auto& h1 = m.Kaikou_Half1;
  const auto& h2 = m.Kaikou_Half2;
  const double w1 = h1.front().H - h1[static_cast<std::size_t>(m.Maru2_EdgeCnt1)].H;
  const double w2 = h2.front().H - h2[static_cast<std::size_t>(m.Maru2_EdgeCnt2)].H;
  maru_pieces::Rib_Start(0, HS1, false);
  if (maru_tee::Marking_Lines()) {
    if (HS1 > 0 && HS2 > 0) {
      Rib_Line(A1, 0), Rib_Move(w2, 0), Rib_Line(A2, 0);
      Rib_Move(0, G1), Rib_Line(-A2, 0), Rib_Move(w1, 0), Rib_Line(-A1, 0);
    } else if (HS1 > 0 && HS2 == 0) {
      Rib_Line(A1, 0), Rib_Move(w2, 0), Rib_Line(A2, 0);
    } else if (HS1 == 0 && HS2 > 0) {
      Rib_Move(0, G1), Rib_Line(A1, 0), Rib_Move(-w1, 0), Rib_Line(A2, 0);
    }
  }
  maru_pieces::Rib_End();
}

// Both pipes: the state, the tables for the hole enlarged by e and for the branch, the hole cut open or
// inside, the main pipe L long and the branch plate.
void Tee_Or_Wye_B(double L, double theta, double e) {
  Maru2_State& m = Maru_M.Maru2;
  const double R = m.Maru2_Rad1, r = m.Maru2_Rad2, P = m.Maru2_F2, n = m.Maru2_DivQuarter;
  Maru_KousaTable(R, r + e, m.Maru2_F1, P, theta, n, m.Maru2_StepAng);
  Maru2_BranchCutTable(R, r, m.Maru2_F1, P, theta, n, m.Maru2_StepAng, m.Maru2_Pitch2, m.Maru2_HazeS2, m.Maru2_Cnt[1],
                       m.Maru2_Cnt[2], m.Maru2_Cnt[3], m.Maru2_Cnt[4]);
  m.Maru2_Offset = P - R;
  m.Maru2_OffsetAng = Asin_Deg(m.Maru2_Offset, R);
  m.Maru2_OffsetArc = Arc_Len(R, m.Maru2_OffsetAng);
  Maru2_KaikouSet();

  const double G1 = m.Maru2_Circ1, HS1 = Maru_M.US, HS2 = Maru_M.UW;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  if (m.Maru2_HoleInner == 1) {
    Stream_Put(Outline_List, Outline_Cnt, {Op::Opening_Start, m.Maru2_HoleX, m.Maru2_HoleY + HS1});
    maru_tee::Hole_Forward(Maru_M.Kousa.Ana_Tbl, maru_tee::Rows(n));
    maru_tee::Main_Contour(L, G1);
  } else {
    Open_Contour(G1);
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, HS1});
  Kei_Move(0, G1), Kei_Move(L, 0), Kei_Move(0, -G1), Kei_Move(-L, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  if (m.Maru2_HoleInner == 1) {
    maru_tee::Main_Ribs(L, G1);
  } else {
    Open_Ribs(G1);
  }
  Kind_Now[9] = (HS1 + G1 + HS2) * L / 1000000;
  if (m.Maru2_HazeS2 > 0) {
    Maru2_BranchPlate_Haze(m.Maru2_Circ2);
  } else {
    Maru2_BranchPlate(m.Maru2_Circ2);
  }
}

// The pattern-B start: the state and the sizes of the shape, the branch's division, the allowances and
// cuts; the main pipe's strips and marking lines as pattern A draws them.
void Start_B() {
  Maru2_Begin();
  Maru2_Copy_Sizes();
  Maru2_State& m = Maru_M.Maru2;
  Maru2_Derive(Maru_BunkatuSu(m.Maru2_W2));
  Maru2_Allowances();
  Maru2_Cut_Copies();
  Maru_Strip_Settings_Copy();
  Maru_M.BR.Maru_MarkingSet = Maru_Marking_Mode;
}

}  // namespace maru2_tee

void Tenkai_MaruTKan_B() {
  using namespace maru2_tee;
  Start_B();
  Maru2_State& m = Maru_M.Maru2;
  const double R = m.Maru2_Rad1, r = m.Maru2_Rad2, P = m.Maru2_F2, t = Maru_Duct.T管開口補正ｻｲｽﾞ / 2;
  const double e = r + t <= R && P - (r + t) >= 0 && P + (r + t) <= m.Maru2_W1 ? t : 0;
  m.Maru2_HoleCorrT = e;
  Tee_Or_Wye_B(m.Maru2_L3, 90, e);
  Making_MaruTKan(m.Maru2_Circ1, m.Maru2_Circ2);
}

void Tenkai_MaruYKan_B() {
  using namespace maru2_tee;
  Start_B();
  Maru2_State& m = Maru_M.Maru2;
  const double R = m.Maru2_Rad1, r = m.Maru2_Rad2, c = std::fabs(m.Maru2_F2 - R);
  const double t = Maru_Duct.Y管開口補正ｻｲｽﾞ / 2;
  // The enlarged hole stays within the main pipe's outline: the whole enlargement where it fits, else as
  // much as reaches the pipe's side (for a centred branch the full main diameter).
  const double e = c + r + t <= R ? t : R - c - r;
  m.Maru2_HoleCorrY = e;
  Tee_Or_Wye_B(m.Maru2_L1, m.Maru2_Sita1, e);
  Making_MaruYKan(m.Maru2_Circ1, m.Maru2_Circ2);
}

void Tenkai_MaruCross_B() {
  using namespace maru2_tee;
  Maru2_Begin();
  Maru2_Copy_Sizes();
  Maru2_State& m = Maru_M.Maru2;
  Maru2_Derive(Maru_BunkatuSu(m.Maru2_W2), Maru_BunkatuSu(m.Maru2_W3));
  Maru2_Allowances();
  Maru2_Cut_Copies();
  Maru_Strip_Settings_Copy();
  Maru_M.BR.Maru_MarkingSet = Maru_Marking_Mode;
  const double R = m.Maru2_Rad1, r2 = m.Maru2_Rad2, r3 = m.Maru2_Rad3, D1 = m.Maru2_W1;
  const double A1 = m.Maru2_Sita1, A2 = m.Maru2_Sita2, C1 = m.Maru2_F3, C2 = m.Maru2_F4;
  auto k_of = [](double angle) { return (angle == 90.0 ? Maru_Duct.T管開口補正ｻｲｽﾞ : Maru_Duct.Y管開口補正ｻｲｽﾞ) / 2; };
  const double k1 = k_of(A1), k2 = k_of(A2);
  const double e1 = m.Maru2_HoleCorrX1 = maru_tee::Enlargement(k1, r2, R, C1);
  // The lower branch's hole is enlarged only where it stays clear of both sides of the main pipe.
  const double e2 = m.Maru2_HoleCorrX2 = r3 + k2 <= R && C2 - (r3 + k2) > 0 && C2 + (r3 + k2) < D1 ? k2 : 0;
  const double Q2 = m.Maru2_DivQuarter, Q3 = m.Maru2_DivQuarter3;
  Maru_Kousa_Tables& tb = Maru_M.Kousa;
  // The routines fill one set of shared tables per call: each branch's are kept before the next call.
  auto empty = [&tb] { tb.Kousa_Tbl = {}, tb.Ana_Tbl = {}, tb.Eda_Tbl = {}; };
  Maru_KousaTable(R, r2 + e1, m.Maru2_F1, C1, A1, Q2, m.Maru2_StepAng);
  tb.Cross_AnaU = tb.Ana_Tbl;
  empty();
  Maru_KousaTable(R, r3 + e2, m.Maru2_F2, C2, A2, Q3, m.Maru2_StepAng3);
  tb.Cross_AnaL = tb.Ana_Tbl;
  empty();
  auto& c = m.Maru2_Cnt;
  Maru2_BranchCutTable(R, r2, m.Maru2_F1, C1, A1, Q2, m.Maru2_StepAng, m.Maru2_Pitch2, m.Maru2_HazeS2, c[5], c[6], c[7],
                       c[8]);
  tb.Cross_EdaU = tb.Eda_Tbl;
  m.Eda2Ofs = m.EdaOfs;
  empty();
  Maru2_BranchCutTable(R, r3, m.Maru2_F2, C2, A2, Q3, m.Maru2_StepAng3, m.Maru2_Pitch3, m.Maru2_HazeS2, c[9], c[10],
                       c[11], c[12]);
  tb.Cross_EdaL = tb.Eda_Tbl;
  m.Eda3Ofs = m.EdaOfs;

  m.Maru2_Offset = C1 - R;
  m.Maru2_OffsetAng = Asin_Deg(m.Maru2_Offset, R);
  m.Maru2_OffsetArc = Arc_Len(R, m.Maru2_OffsetAng);
  Maru2_KaikouSet_Cross();
  // The lower branch on the far side of the main pipe, half a girth round from the seam on the crown.
  const double o2 = C2 - R;
  const double th2 = 180 + (o2 > 0 ? Asin_Deg(std::fabs(o2), R) : o2 < 0 ? -Asin_Deg(std::fabs(o2), R) : 0);
  const double X2 = o2 == 0 ? m.Maru2_C2 - e2 : (m.Maru2_C2 - e2) - Div_Tan(R - Sqrt_Checked(R * R - o2 * o2), A2);
  const double HS1 = Maru_M.US, HS2 = Maru_M.UW, G1 = m.Maru2_Circ1, L = m.Maru2_L1;
  const double Y2 = HS1 + Arc_Len(R, th2);

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  if (m.Maru2_HoleInner == 1) {
    Stream_Put(Outline_List, Outline_Cnt, {Op::Opening_Start, m.Maru2_HoleX, m.Maru2_HoleY + HS1});
    maru_tee::Hole_Forward(tb.Cross_AnaU, maru_tee::Rows(Q2));
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Opening_Start, X2, Y2});
  maru_tee::Hole_Mirrored(tb.Cross_AnaL, maru_tee::Rows(Q3));
  if (m.Maru2_HoleInner == 1) {
    maru_tee::Main_Contour(L, G1);
  } else {
    Open_Contour(G1);
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, HS1});
  Kei_Move(0, G1), Kei_Move(L, 0), Kei_Move(0, -G1), Kei_Move(-L, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  if (m.Maru2_HoleInner == 1) {
    maru_tee::Main_Ribs(L, G1);
  } else {
    Open_Ribs(G1);
  }
  Kind_Now[9] = (HS1 + G1 + HS2) * L / 1000000;
  if (m.Maru2_HazeS2 > 0) {
    Maru2_CrossPlate1_Haze();
    Maru2_CrossPlate2_Haze();
  } else {
    Maru2_CrossPlate1();
    Maru2_CrossPlate2();
  }
  Making_MaruCross(G1, m.Maru2_Circ2, m.Maru2_Circ3);
}

void Register_Tenkai_Maru_Tee_B() {
  Register_Tenkai("Tenkai_MaruTKan_B", [](Tenkai_Args&) { Tenkai_MaruTKan_B(); });
  Register_Tenkai("Tenkai_MaruYKan_B", [](Tenkai_Args&) { Tenkai_MaruYKan_B(); });
  Register_Tenkai("Tenkai_MaruCross_B", [](Tenkai_Args&) { Tenkai_MaruCross_B(); });
}

}  // namespace mrx6
