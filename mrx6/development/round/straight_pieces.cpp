// The round straight pieces: the short pipe (丸短管) with one end cut at an angle and an optional row of
// V notches on the other, the short pipe with both ends angled (丸両角度短管), and the flange ring (丸FG),
// whole with its bolt holes or in two or four sectors.
//
// A short pipe is one band of width π·D with a seam strip on each long edge; its cut ends are walked from
// division to division of the circumference as the elbows' gores are, from the seam line (the shortest
// line of the pipe) to the longest line half a girth away and back.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru_straight {

using namespace Sym;

// The outline flags of a cut curve and of the straight long edges.
constexpr double Curve_First = 256, Curve_Last = 512, Long_Edge = 3072;

void Out(double dx, double dy, double flags = 0) { Outline_Add(dx, dy, flags); }
void Put(Tenkai_List& list, double& count, std::initializer_list<double> values) {
  Stream_Put(list, count, values);
}

// The increments of an area polygon, grown as they are added: a finely divided large pipe needs more
// than any fixed count would give.
struct Area_Polygon {
  std::vector<double> x{0}, y{0};  // index 0 is not read
  void Add(double dx, double dy) {
    x.push_back(dx);
    y.push_back(dy);
  }
  double Square_Metres() const {
    return Polygon_Area(y, x, static_cast<int16_t>(x.size() - 1)) / 1e6;
  }
};

// The division of the circumference of D and what follows from it, into the round frame.
void Division(double D) {
  Maru_Module& m = Maru_M;
  m.D = D;
  m.N = Maru_BunkatuSu(D);
  m.n = m.N / 2;
  m.N4 = m.n / 2;
  m.G = PI * D / 2;
  m.s = m.G / m.n;
  m.dPhi = 180 / m.n;
}

int Rows() { return vb::CInt(Maru_M.n); }

// Rib and fold lists as every piece without lines of its own leaves them.
void No_Lines(bool with_start) {
  Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (with_start) Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, 0, 0});
  Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Put(Ori_List, Ori_Cnt, {Op::Piece_End});
}

// ---- 丸短管 ---------------------------------------------------------------------------------------------

// The cut end's 2n moves, which advance by exactly the girth: up table A from the seam line, down table B.
void Cut_Run(Area_Polygon* area) {
  const Maru_Module& m = Maru_M;
  const int n = Rows();
  for (int i = 1; i <= n; ++i) {
    const Maru_CutRow& a = m.Maru_CutTable_A[static_cast<std::size_t>(i)];
    if (area != nullptr) {
      area->Add(a.GirthStep, a.HeightStep);
    } else {
      Out(a.GirthStep, a.HeightStep, i == 1 ? Curve_First : 0);
    }
  }
  for (int j = 1; j <= n; ++j) {
    const Maru_CutRow& b = m.Maru_CutTable_B[static_cast<std::size_t>(j)];
    if (area != nullptr) {
      area->Add(b.GirthStep, b.HeightStep);
    } else {
      Out(b.GirthStep, b.HeightStep, j == n ? Curve_Last : 0);
    }
  }
}

}  // namespace maru_straight

void Tenkai_MaruTankan(const Size_View& sizes) {
  using namespace maru_straight;
  Rib_Ari = -1;
  Tenkai_ItemSetup(sizes);
  const auto& t = sizes.slot;
  const double D = t[W1], L = t[L1], NP = t[C1], ND = t[C2], theta = t[Sita1];
  const double C = PI * D, H = L + ND;
  // A square end reads no cut table: the division rule is not consulted at 90.
  const bool square = theta == 90;
  if (!square) {
    Division(D);
    Maru_CutTables_Build(90 - theta);
  }
  Maru_Strip_Settings_Copy();
  const Maru_Module& m = Maru_M;
  const double US = m.US, UW = m.UW, VW = m.VW, VH = m.VH, CSW = m.CSW, CWW = m.CWW;
  const int16_t KP = m.KP;

  auto cut_end = [&] {
    if (square) {
      Out(C, 0);
    } else {
      Cut_Run(nullptr);
    }
  };
  // The end slipped over the next duct: V notches pointing up into the piece, symmetric about the middle.
  auto notched_end = [&] {
    if (NP != 0) {
      Notch_Edge(-C, NP, 5, ND, 5, 0, 0, -1, -1);
    } else {
      Out(-C, 0);
    }
  };

  Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, US > 0 && KP == 2 ? CSW : 0});
  if (KP == 1) {
    Out(0, H, Long_Edge);
    if (US > 0) Out(US - VW, 0), Out(VW, -VH), Out(0, VH);
    cut_end();
    if (UW > 0) Out(0, -VH), Out(VW, VH), Out(UW - VW, 0);
    Out(0, -H, Long_Edge);
    if (UW > 0) Out(-(UW - VW), 0), Out(-VW, VH), Out(0, -VH);
    notched_end();
    if (US > 0) Out(0, VH), Out(-VW, -VH), Out(-(US - VW), 0);
  } else if (KP == 2) {
    if (US > 0) {
      Out(0, H - 2 * CSW, Long_Edge);
      Out(US, CSW);
    } else {
      Out(0, H, Long_Edge);
    }
    cut_end();
    if (UW > 0) {
      Out(UW, -CWW);
      Out(0, -(H - 2 * CWW), Long_Edge);
      Out(-UW, -CWW);
    } else {
      Out(0, -H, Long_Edge);
    }
    notched_end();
    if (US > 0) Out(-US, CSW);
  } else {
    Out(0, H, Long_Edge);
    if (square) {
      Out(US + C + UW, 0);
    } else {
      if (US > 0) Out(US, 0);
      Cut_Run(nullptr);
      if (UW > 0) Out(UW, 0);
    }
    Out(0, -H, Long_Edge);
    if (UW > 0) Out(-UW, 0);
    notched_end();
    if (US > 0) Out(-US, 0);
  }
  Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The two seam fold lines, L long from the notched end.
  Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, US, 0});
  Kei_Move(0, L);
  Kei_Line(C, 0);
  Kei_Move(0, -L);
  Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (US > 0 || UW > 0) {
    Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, US, 0});
    if (Maru_Marking_Mode == 2 || Maru_Marking_Mode == 3) {
      if (US > 0 && UW > 0) {
        Rib_Line(0, H);
        Rib_Move(C, 0);
        Rib_Line(0, -H);
      } else if (UW > 0) {
        Rib_Move(C, 0);
        Rib_Line(0, H);
      } else {
        Rib_Line(0, H);
      }
    }
  } else {
    Rib_Ari = 0;
  }
  Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  double area = 0;
  if (square) {
    area = (US + C + UW) * H / 1e6;
  } else {
    Area_Polygon p;
    p.Add(0, H);
    if (US > 0) p.Add(US, 0);
    Cut_Run(&p);
    if (UW > 0) p.Add(UW, 0);
    p.Add(0, -H);
    p.Add(-(US + C + UW), 0);
    area = p.Square_Metres();
  }
  Kind_Now[9] = area;  // piece 1
  Making_MaruTankan(C);
}

// ---- 丸両角度短管 -----------------------------------------------------------------------------------------

void Tenkai_MaruRyoKakudoTankan(const Size_View& sizes) {
  using namespace maru_straight;
  Rib_Ari = -1;
  Tenkai_ItemSetup(sizes);
  const auto& t = sizes.slot;
  const double D = t[W1], L = t[L1], rho1 = t[L2], rho2 = t[L3], T = t[L4];
  const double E1 = t[C1], E2 = t[C2], J = t[C3], theta1 = t[Sita1], theta2 = t[Sita2];
  // Only the two joint positions have a layout: any other closes an empty outline the shop would take
  // for a developed pipe.
  if (J != 1 && J != 2) throw Tenkai_Error(Tenkai_Msg::Maru_No_Layout, Tenkai_Shape, "繋ぎ位置", J);
  const double C = PI * D;
  Division(D);
  const Maru_Module& m = Maru_M;
  const int n = Rows();
  const double s = m.s;
  // The rise of each end from division to division; its steps are symmetric about the middle.
  std::vector<double> d(static_cast<std::size_t>(n) + 1, 0), u1(d.size(), 0), u2(d.size(), 0);
  double phi = 0;
  for (int k = 1; k <= n; ++k) {
    phi += m.dPhi;
    d[static_cast<std::size_t>(k)] = D / 2 - Mul_Cos(D / 2, phi);
  }
  auto steps = [&](double theta, std::vector<double>& u) {
    if (theta == 0) return;
    for (int k = 1; k <= n; ++k) {
      const auto i = static_cast<std::size_t>(k);
      u[i] = Mul_Tan(d[i], theta) - Mul_Tan(d[i - 1], theta);
    }
  };
  steps(theta1, u1);
  steps(theta2, u2);
  Maru_Strip_Settings_Copy();
  const double US = m.US, UW = m.UW, VW = m.VW, VH = m.VH, CSW = m.CSW, CWW = m.CWW;
  const int16_t KP = m.KP;
  const bool j1 = J == 1;
  const double Hj = j1 ? E1 + L + E2 : E1 + T + E2;
  auto U = [](const std::vector<double>& u, int k) { return u[static_cast<std::size_t>(k)]; };

  // The ends as runs of 2n moves, each advancing by the girth: from the seam on the short side the top
  // end rises to the long side and falls back (the bottom end the mirror); from the long side the other
  // way round.
  using Emit = void (*)(double, double, double);
  auto top_run = [&](Emit emit) {
    if (j1) {
      for (int k = 1; k <= n; ++k) emit(s, U(u1, k), k == 1 ? Curve_First : 0);
      for (int k = n; k >= 1; --k) emit(s, -U(u1, k), k == 1 ? Curve_Last : 0);
    } else {
      for (int k = n; k >= 1; --k) emit(s, -U(u1, k), k == n ? Curve_First : 0);
      for (int k = 1; k <= n; ++k) emit(s, U(u1, k), k == n ? Curve_Last : 0);
    }
  };
  auto bottom_run = [&](Emit emit) {
    if (j1) {
      for (int k = 1; k <= n; ++k) emit(-s, -U(u2, k), k == 1 ? Curve_First : 0);
      for (int k = n; k >= 1; --k) emit(-s, U(u2, k), k == 1 ? Curve_Last : 0);
    } else {
      for (int k = n; k >= 1; --k) emit(-s, U(u2, k), k == n ? Curve_First : 0);
      for (int k = 1; k <= n; ++k) emit(-s, -U(u2, k), k == n ? Curve_Last : 0);
    }
  };
  Emit to_outline = [](double dx, double dy, double f) { Outline_Add(dx, dy, f); };
  Emit to_kei = [](double dx, double dy, double) { Kei_Move(dx, dy); };

  Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, US > 0 && KP == 2 ? CSW : 0});
  if (KP == 1) {
    Out(0, Hj, Long_Edge);
    if (US > 0) Out(US - VW, 0), Out(VW, -VH), Out(0, VH);
  } else if (KP == 2) {
    if (US > 0) {
      Out(0, Hj - 2 * CSW, Long_Edge);
      Out(US, CSW);
    } else {
      Out(0, Hj, Long_Edge);
    }
  } else {
    Out(0, Hj, Long_Edge);
    Out(US, 0);  // stored also when there is no strip
  }
  // The top end of the short-side seam is one move only for a square end; that of the long-side seam
  // only at 90, as the shop's layouts have always had it.
  if ((j1 && theta1 == 0) || (!j1 && theta1 == 90)) {
    Out(C, 0);
  } else {
    top_run(to_outline);
  }
  if (KP == 1) {
    if (UW > 0) Out(0, -VH), Out(VW, VH), Out(UW - VW, 0);
    Out(0, -Hj, Long_Edge);
    if (UW > 0) Out(-(UW - VW), 0), Out(-VW, VH), Out(0, -VH);
  } else if (KP == 2) {
    if (UW > 0) {
      Out(UW, -CWW);
      Out(0, -(Hj - 2 * CWW), Long_Edge);
      Out(-UW, -CWW);
    } else {
      Out(0, -Hj, Long_Edge);
    }
  } else {
    if (UW > 0) Out(UW, 0);
    Out(0, -Hj, Long_Edge);
    if (UW > 0) Out(-UW, 0);
  }
  if (theta2 == 90) {
    Out(-C, 0);
  } else {
    bottom_run(to_outline);
  }
  if (US > 0) {
    if (KP == 1) {
      Out(0, VH), Out(-VW, -VH), Out(-(US - VW), 0);
    } else if (KP == 2) {
      Out(-US, CSW);
    } else {
      Out(-US, 0);
    }
  }
  Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The pipe body between the two end allowances, from the left seam fold line at the height E2.
  Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, US, E2});
  const double side = j1 ? L : T;
  Kei_Move(0, side);
  if (theta1 != 0) {
    top_run(to_kei);
  } else {
    Kei_Move(C, 0);
  }
  Kei_Move(0, -side);
  if (theta2 != 0) {
    bottom_run(to_kei);
  } else {
    Kei_Move(-C, 0);
  }
  Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // Seam fold lines (marking 3), the line opposite the seam (1), or both (2).
  Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, US, E2});
  const int16_t ms = Maru_Marking_Mode;
  const bool sp = US > 0, wp = UW > 0;
  const double near = j1 ? L : T;                    // the seam's own side
  const double far = j1 ? T : L;                     // the opposite generatrix
  const double up1 = j1 ? rho1 : -rho1, up2 = j1 ? rho2 : -rho2;
  const double to_middle = j1 ? L + rho1 : L + rho2;
  if (ms == 3) {
    if (sp && wp) {
      Rib_Line(0, near);
      Rib_Move(C, 0);
      Rib_Line(0, -near);
    } else if (wp) {
      Rib_Move(C, 0);
      Rib_Line(0, near);
    } else if (sp) {
      Rib_Line(0, near);
    }
  } else if (ms == 2) {
    if (sp) {
      Rib_Line(0, near);
      Rib_Move(C / 2, up1);
    } else {
      Rib_Move(C / 2, to_middle);
    }
    Rib_Line(0, -far);
    if (wp) {
      Rib_Move(C / 2, up2);
      Rib_Line(0, near);
    }
  } else if (ms == 1) {
    Rib_Move(C / 2, to_middle);
    Rib_Line(0, -far);
  }
  Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // The sheet area: always the short-side seam's shape, the same for both joint positions.
  Area_Polygon p;
  const double H1 = E1 + L + E2;
  p.Add(0, H1);
  if (US > 0) p.Add(US, 0);
  if (theta1 == 0) {
    p.Add(C, 0);
  } else {
    for (int k = 1; k <= n; ++k) p.Add(s, U(u1, k));
    for (int k = n; k >= 1; --k) p.Add(s, -U(u1, k));
  }
  if (UW > 0) p.Add(UW, 0);
  p.Add(0, -H1);
  if (UW > 0) p.Add(-UW, 0);
  for (int k = 1; k <= n; ++k) p.Add(-s, -U(u2, k));
  for (int k = n; k >= 1; --k) p.Add(-s, U(u2, k));
  if (US > 0) p.Add(-US, 0);
  Kind_Now[9] = p.Square_Metres();  // piece 1
  Making_MaruRyoKakudoTankan(sizes, C);
}

// ---- 丸FG --------------------------------------------------------------------------------------------

void MaruFG_Ring() {
  using namespace maru_straight;
  const Maru_Flange& f = Maru_M.FG;
  Kaikou_FlatList = {};
  const int16_t holes = vb::CInt(f.Nh);
  if (f.Nh > 0 && f.dh > 0) {
    const double step = 360 / f.Nh;
    double angle = 0;
    for (int16_t i = 1; i <= holes; ++i) {
      Kaikou_Rec& h = Kaikou_FlatList[static_cast<std::size_t>(i)];
      h.Keijyou = "丸";
      h.X = f.R - Mul_Cos(f.rp, angle);
      h.Y = f.R + Mul_Sin(f.rp, angle);
      h.W = f.dh;
      angle += step;
    }
  }
  const int16_t inner = vb::CInt(f.Nh + 1);
  if (f.r > 0) {
    Kaikou_Rec& h = Kaikou_FlatList[static_cast<std::size_t>(inner)];
    h.Keijyou = "丸";
    h.X = f.R;
    h.Y = f.R;
    h.W = f.D;
  }
  Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Kaikou_Outline_List(inner);
  Put(Outline_List, Outline_Cnt, {Op::Start_Point, f.R, f.R});
  Circle_Add(f.R + f.c);
  Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0, Op::Kei_Piece_End});
  No_Lines(true);
  // The ring's nominal area, as the sectors store theirs: whole and divided rings take the same sheet.
  Kind_Now[9] = PI * (f.R * f.R - f.r * f.r) / 1e6;  // piece 1
}

void MaruFG_Bunkatu() {
  using namespace maru_straight;
  const Maru_Flange& f = Maru_M.FG;
  const double psi = 360 / f.Nd;
  const double Ro = f.R + f.c, ri = f.r - f.c, Ws = (f.Do - f.D) / 2 + 2 * f.c;
  const double A1 = Ro - Mul_Cos(Ro, psi), B1 = Mul_Sin(Ro, psi);
  const double A2 = ri - Mul_Cos(ri, psi), B2 = Mul_Sin(ri, psi);
  const int16_t sectors = vb::CInt(f.Nd);
  for (int16_t i = 1; i <= sectors; ++i) {
    Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
    Outline_Add5(A1, B1, Ro, 0, Op::Arc_CW);
    Out(A2 + Ws - A1, B2 - B1, Long_Edge);
    if (f.Nd == 2) {
      Outline_Add5(-A2, -B2, -ri, 0, Op::Arc_CCW);
    } else {
      Outline_Add5(-A2, -B2, 0, -ri, Op::Arc_CCW);
    }
    Out(-Ws, 0, Long_Edge);
    Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0, Op::Kei_Piece_End});
    No_Lines(true);
    Kind_Now[static_cast<std::size_t>(8 + i)] = PI * f.R * f.R / f.Nd / 1e6 - PI * f.r * f.r / f.Nd / 1e6;
  }
}

void Tenkai_MaruFG(const Size_View& sizes) {
  using namespace maru_straight;
  Tenkai_ItemSetup(sizes);
  const auto& t = sizes.slot;
  Maru_Flange& f = Maru_M.FG;
  f = Maru_Flange{};
  f.D = t[W1];
  f.Do = t[W2];
  f.Dp = t[W3];
  f.Nd = t[C1];
  f.Nh = t[C2];
  f.dh = t[C3];
  f.r = f.D / 2;
  f.R = f.Do / 2;
  f.rp = f.Dp / 2;
  if (f.Nd == 0) {
    MaruFG_Ring();
  } else if (f.Nd == 2 || f.Nd == 4) {
    MaruFG_Bunkatu();
  } else {
    // Only halves and quarters have an inner arc: another count would leave an open contour or none.
    throw Tenkai_Error(Tenkai_Msg::Maru_No_Layout, Tenkai_Shape, "分割数", f.Nd);
  }
}

void Register_Tenkai_Maru_Straight() {
  Register_Tenkai("Tenkai_MaruTankan", [](Tenkai_Args& a) { Tenkai_MaruTankan(a.Sizes); });
  Register_Tenkai("Tenkai_MaruRyoKakudoTankan", [](Tenkai_Args& a) { Tenkai_MaruRyoKakudoTankan(a.Sizes); });
  Register_Tenkai("Tenkai_MaruFG", [](Tenkai_Args& a) { Tenkai_MaruFG(a.Sizes); });
}

}  // namespace mrx6
