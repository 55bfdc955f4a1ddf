// The round T pipe (丸T管), Y pipe (丸Y管), cross pipe (丸ｸﾛｽ管) and RT pipe (丸RT管) in joint pattern B:
// the main pipe rolled with its seam on the crown line on the branch side, so a hole that reaches the
// seam line is cut open into the two long edges of the flat main pipe, down through the seam strips to
// their folds; a hole wholly to one side of the seam line is cut inside the sheet as in pattern A. The
// branch is the pattern-B branch plate, its joint edge the saddle offset outwards by the take-off
// allowance. The RT pipe's main pipe carries its joint allowance at the reducer end, and its reducer and
// outlet are those of pattern A.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/branch_b.h"
#include "mrx6/development/round/branch_parts.h"
#include "mrx6/development/round/reducer.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/tenkai_setting_state.h"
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
// pattern; the V notches and corner cuts stay at the pipe's two ends. J is a joint allowance the sheet
// carries beyond the body's far end (the RT pipe's reducer end), 0 for a pipe without one.
void Open_Contour(double G1, double J = 0) {
  const Maru2_State& m = Maru_M.Maru2;
  const Maru_Module& f = Maru_M;
  const double HS1 = f.US, HS2 = f.UW, VW = f.VW, VH = f.VH, CS = f.CSW, CW = f.CWW;
  const double A1 = m.Maru2_SideLen1, A2 = m.Maru2_SideLen2 + J;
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
// `end_line` also draws the line across the body's far end, where the RT pipe's reducer joins.
void Open_Ribs(double G1, bool end_line = false) {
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
      end_line ? Rib_Line(0, G1) : Rib_Move(0, G1);
      Rib_Line(-A2, 0), Rib_Move(w1, 0), Rib_Line(-A1, 0);
    } else if (HS1 > 0 && HS2 == 0) {
      Rib_Line(A1, 0), Rib_Move(w2, 0), Rib_Line(A2, 0);
      if (end_line) Rib_Line(0, G1);
    } else if (HS1 == 0 && HS2 > 0) {
      Rib_Move(0, G1), Rib_Line(A1, 0), Rib_Move(-w1, 0), Rib_Line(A2, 0);
      if (end_line) Rib_Line(0, -G1);
    }
  }
  maru_pieces::Rib_End();
}

// The RT pipe's seam fold lines round a hole inside the sheet: along the body's edges where a strip
// hangs and across its reducer end.
void Inner_Ribs_End_Line(double L, double G1) {
  const double HS1 = Maru_M.US, HS2 = Maru_M.UW;
  maru_pieces::Rib_Start(0, HS1, false);
  if (maru_tee::Marking_Lines()) {
    if (HS1 > 0 && HS2 > 0) {
      Rib_Line(L, 0), Rib_Line(0, G1), Rib_Line(-L, 0);
    } else if (HS1 > 0 && HS2 == 0) {
      Rib_Line(L, 0), Rib_Line(0, G1);
    } else if (HS1 == 0 && HS2 > 0) {
      Rib_Move(0, G1), Rib_Line(L, 0), Rib_Line(0, -G1);
    }
  }
  maru_pieces::Rib_End();
}

// The tables for the hole of the branch of radius r enlarged by e and for the branch itself (girth step
// `pitch`, at theta to the main pipe), and the hole cut open or inside.
void Tables_And_Hole(double r, double pitch, double theta, double e) {
  Maru2_State& m = Maru_M.Maru2;
  const double R = m.Maru2_Rad1, P = m.Maru2_F2, n = m.Maru2_DivQuarter;
  Maru_KousaTable(R, r + e, m.Maru2_F1, P, theta, n, m.Maru2_StepAng);
  Maru2_BranchCutTable(R, r, m.Maru2_F1, P, theta, n, m.Maru2_StepAng, pitch, m.Maru2_HazeS2, m.Maru2_Cnt[1],
                       m.Maru2_Cnt[2], m.Maru2_Cnt[3], m.Maru2_Cnt[4]);
  m.Maru2_Offset = P - R;
  m.Maru2_OffsetAng = Asin_Deg(m.Maru2_Offset, R);
  m.Maru2_OffsetArc = Arc_Len(R, m.Maru2_OffsetAng);
  Maru2_KaikouSet();
}

// The main pipe: a body L long with the joint allowance J beyond its far end, the hole cut open or
// inside, the body rectangle, the seam fold lines (`end_line` across the far end too) and the sheet's
// area, the hole not taken off.
void Main_Pipe_B(double L, double J, bool end_line) {
  const Maru2_State& m = Maru_M.Maru2;
  const double G1 = m.Maru2_Circ1, HS1 = Maru_M.US, HS2 = Maru_M.UW;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  if (m.Maru2_HoleInner == 1) {
    Stream_Put(Outline_List, Outline_Cnt, {Op::Opening_Start, m.Maru2_HoleX, m.Maru2_HoleY + HS1});
    maru_tee::Hole_Forward(Maru_M.Kousa.Ana_Tbl, maru_tee::Rows(m.Maru2_DivQuarter));
    maru_tee::Main_Contour(L + J, G1);
  } else {
    Open_Contour(G1, J);
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, HS1});
  Kei_Move(0, G1), Kei_Move(L, 0), Kei_Move(0, -G1), Kei_Move(-L, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  if (m.Maru2_HoleInner == 1) {
    end_line ? Inner_Ribs_End_Line(L, G1) : maru_tee::Main_Ribs(L, G1);
  } else {
    Open_Ribs(G1, end_line);
  }
  Kind_Now[9] = (HS1 + G1 + HS2) * (L + J) / 1000000;
}

// The branch plate of girth G: with the take-off allowance its edge is the allowance line, else the saddle.
void Branch_Plate(double G) {
  if (Maru_M.Maru2.Maru2_HazeS2 > 0) {
    Maru2_BranchPlate_Haze(G);
  } else {
    Maru2_BranchPlate(G);
  }
}

// Both pipes: the tables for the hole enlarged by e and for the branch, the main pipe L long and the
// branch plate.
void Tee_Or_Wye_B(double L, double theta, double e) {
  const Maru2_State& m = Maru_M.Maru2;
  Tables_And_Hole(m.Maru2_Rad2, m.Maru2_Pitch2, theta, e);
  Main_Pipe_B(L, 0, false);
  Branch_Plate(m.Maru2_Circ2);
}

// The pattern-B start: the state and the sizes of the shape, the division of the branch of diameter
// `branch` (W2, the RT pipe's W3), the allowances and cuts; the main pipe's strips and marking lines as
// pattern A draws them.
void Start_B(const Size_View& sizes, double Maru2_State::*branch = &Maru2_State::Maru2_W2) {
  Maru2_Begin(sizes);
  Maru2_Copy_Sizes(sizes);
  Maru2_State& m = Maru_M.Maru2;
  Maru2_Derive(Maru_BunkatuSu(m.*branch));
  Maru2_Allowances();
  Maru2_Cut_Copies();
  Maru_Strip_Settings_Copy();
  Maru_M.BR.Maru_MarkingSet = Maru_Marking_Mode;
}

}  // namespace maru2_tee

void Tenkai_MaruTKan_B(const Size_View& sizes) {
  using namespace maru2_tee;
  Start_B(sizes);
  Maru2_State& m = Maru_M.Maru2;
  const double R = m.Maru2_Rad1, r = m.Maru2_Rad2, P = m.Maru2_F2, t = Maru_Duct.T管開口補正ｻｲｽﾞ / 2;
  const double e = r + t <= R && P - (r + t) >= 0 && P + (r + t) <= m.Maru2_W1 ? t : 0;
  m.Maru2_HoleCorrT = e;
  Tee_Or_Wye_B(m.Maru2_L3, 90, e);
  Making_MaruTKan(sizes, m.Maru2_Circ1, m.Maru2_Circ2);
}

void Tenkai_MaruYKan_B(const Size_View& sizes) {
  using namespace maru2_tee;
  Start_B(sizes);
  Maru2_State& m = Maru_M.Maru2;
  const double R = m.Maru2_Rad1, r = m.Maru2_Rad2, c = std::fabs(m.Maru2_F2 - R);
  const double t = Maru_Duct.Y管開口補正ｻｲｽﾞ / 2;
  // The enlarged hole stays within the main pipe's outline: the whole enlargement where it fits, else as
  // much as reaches the pipe's side (for a centred branch the full main diameter).
  const double e = c + r + t <= R ? t : R - c - r;
  m.Maru2_HoleCorrY = e;
  Tee_Or_Wye_B(m.Maru2_L1, m.Maru2_Sita1, e);
  Making_MaruYKan(sizes, m.Maru2_Circ1, m.Maru2_Circ2);
}

void Tenkai_MaruCross_B(const Size_View& sizes) {
  using namespace maru2_tee;
  Maru2_Begin(sizes);
  Maru2_Copy_Sizes(sizes);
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
  Making_MaruCross(sizes, G1, m.Maru2_Circ2, m.Maru2_Circ3);
}

void Tenkai_MaruRTKan_B(const Size_View& sizes) {
  using namespace maru2_tee;
  // The branch W3 sets the division of the hole and the branch plate; the reducer divides by W1 itself.
  Start_B(sizes, &Maru2_State::Maru2_W3);
  Tenkai_DrawMode = "描画_任意上左";
  Draw_Count = 2;
  Maru_M.RJ = Maru_Rejyu{};
  Maru2_State& m = Maru_M.Maru2;
  const double R1 = m.Maru2_Rad1, R3 = m.Maru2_Rad3, theta = m.Maru2_Sita1;
  const double L1 = m.Maru2_L1, L2 = m.Maru2_L2, L3 = m.Maru2_L3;
  // The joint allowances of the main pipe's reducer end (Jm), the reducer's large and small ends and the
  // outlet: R・RTﾊｾﾞ形式 1 exchanges the main pipe's and the reducer's large end's; any other value keeps
  // the rule of 0, never the last development's.
  const double A = HazeSiro_S_Org, B = HazeSiro_W_Org;
  const bool exchanged = Maru_Duct.R_RTﾊｾﾞ形式 == 1;
  const double Jm = exchanged ? B : A, Jr = exchanged ? A : B, Js = A, Jd = B;
  // A square branch takes the T pipe's opening setting, an inclined one the Y pipe's; only a hole that
  // stays within the main pipe's sides is enlarged.
  const double k = (theta == 90 ? Maru_Duct.T管開口補正ｻｲｽﾞ : Maru_Duct.Y管開口補正ｻｲｽﾞ) / 2;
  const double e = maru_tee::Enlargement(k, R3, R1, m.Maru2_F2);
  (theta == 90 ? m.Maru2_HoleCorrT : m.Maru2_HoleCorrY) = e;
  Tables_And_Hole(R3, m.Maru2_Pitch3, theta, e);
  Main_Pipe_B(L1, Jm, true);

  Maru_Rejyu& rj = Maru_M.RJ;
  Rejyu_Settings(rj, m.Maru2_W1, m.Maru2_W2, L2, R1 - m.Maru2_F3, R1 - m.Maru2_F4);
  rj.Jr = Jr, rj.Js = Js;
  Rejyu_Build(rj);
  Kind_Now[10] = Rejyu_Piece(rj);
  Branch_Plate(m.Maru2_Circ3);
  if (L3 > 0) Kind_Now[12] = Outlet_Piece(m.Maru2_Circ2, L3, Jd, Maru_M.US, Maru_M.UW, false);
  Making_MaruRTKan(sizes, 0, m.Maru2_Circ1, m.Maru2_Circ2, m.Maru2_Circ3, Rejyu_Mark_X(rj));
}

void Register_Tenkai_Maru_Tee_B() {
  Register_Tenkai("Tenkai_MaruTKan_B", [](Tenkai_Args& a) { Tenkai_MaruTKan_B(a.Sizes); });
  Register_Tenkai("Tenkai_MaruYKan_B", [](Tenkai_Args& a) { Tenkai_MaruYKan_B(a.Sizes); });
  Register_Tenkai("Tenkai_MaruCross_B", [](Tenkai_Args& a) { Tenkai_MaruCross_B(a.Sizes); });
  Register_Tenkai("Tenkai_MaruRTKan_B", [](Tenkai_Args& a) { Tenkai_MaruRTKan_B(a.Sizes); });
}

}  // namespace mrx6
