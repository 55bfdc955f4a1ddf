#include "mrx6/development/straight/guru.h"

#include <array>
#include <cstddef>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/edge_words.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/flat_plates.h"
#include "mrx6/development/straight/straight.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/select.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace straight_guru_detail {

constexpr const char* Guru_Single = "ﾊｾﾞｼﾝｸﾞﾙ";
constexpr const char* Join_Cut = "ﾂﾏ板繋ぎカット";
// The joining edge of a corner-joined half carries both edge marks.
constexpr double Join_Flag = 3072;

bool End1_Closed() { return Development_Joint(1) == Stored_Close; }
// The allowance of the joint of end e (0 at the closed end).
double Allowance(std::size_t e) { return FG_Siro[e].FG_W; }
// The open end and its allowance.
int16_t Open_End() { return End1_Closed() ? 2 : 1; }

// Where the two halves of a split wrap plate join: 1 at a corner of the closed end, 2 at its middle. The
// settings dialog does not edit the place, and a new installation's settings leave it 0; a wrap split
// there would lose its end plate altogether, so the halves are then joined at the corner, the first of the
// two places. Any other value is no place at all and stops the development.
int16_t Join_Place() { return Tuma_Set.繋ぎ箇所 == 0 ? int16_t{1} : Tuma_Set.繋ぎ箇所; }

void D(double dx, double dy) { Kei_Move(dx, dy); }
void M(double dx, double dy) { Kei_Line(dx, dy); }

// The connection edge of an open end across the wrap plate's width, tab up (90) or down (270).
void Open_Edge(double angle, int end, double width) {
  Setu_Edge(angle, end, Edge_Seam_Double, 0, 0, Edge_Cut_None, Edge_Cut_None, width);
}

// A joining edge that carries the joint marks.
template <class Edge>
void Marked(Edge edge) {
  Edge_Flag = Join_Flag;
  edge();
  Edge_Flag = 0;
}

void Cheek_Plate(const Size_View& s, int16_t face, double x0) {
  const double W = s.W1, L = s.L1, a1 = Allowance(1), a2 = Allowance(2);
  const bool c1 = End1_Closed();
  // The corner cuts stand at the closed end of each long edge.
  const char* first_start = c1 ? Edge_Cut_Corner : Edge_Cut_None;
  const char* first_end = c1 ? Edge_Cut_None : Edge_Cut_Corner;
  const char* second_start = c1 ? Edge_Cut_None : Edge_Cut_Corner;
  const char* second_end = c1 ? Edge_Cut_Corner : Edge_Cut_None;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Kaikou_Outline(face, x0, 0, 1, 1, -1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, a1});
  Haze_Edge(0, L, first_start, first_end, Guru_Single, L);
  if (!c1) {
    Haze_Edge_Tuma(W, 0, Edge_Cut_Corner, Guru_Single, W);
  } else {
    Setu_Edge(90, 2, Guru_Single, 0, 0, Edge_Cut_None, Edge_Cut_None, W);
  }
  Haze_Edge(0, -L, second_start, second_end, Guru_Single, L);
  if (c1) {
    Haze_Edge_Tuma(-W, 0, Edge_Cut_Corner, Guru_Single, W);
  } else {
    Setu_Edge(270, 1, Guru_Single, 0, 0, Edge_Cut_None, Edge_Cut_None, W);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  const double T = a1 + L + a2;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0, 0});
  D(0, T), D(W, 0), D(0, -T), D(-W, 0);
  M(0, a1);
  if (a1 > 0) D(W, 0), M(-W, 0);
  M(0, L);
  if (a2 > 0) D(W, 0);
  M(0, -L);
  M(0, -a1);
  if (c1) M(-W, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Rib_Line_Tyokkan(W, Development_Item().sizes[Sym::L1], x0);
}

// The wrap plate in one piece: up face 3, across the closed end, up face 4 (as laid flat), the open
// end's edge at the top, and back down.
void Wrap_Whole(const Size_View& s, double length) {
  const double W = s.W1, H = s.H1, L = s.L1;
  const int P = Open_End();
  const double aP = Allowance(static_cast<std::size_t>(P));
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, aP});
  Haze_Edge(0, L, Edge_Cut_None, Edge_Cut_V, Edge_Seam_Double, L);
  Haze_Edge(0, W, Edge_Cut_V, Edge_Cut_V, Edge_Seam_Double, W);
  Haze_Edge(0, L, Edge_Cut_V, Edge_Cut_None, Edge_Seam_Double, L);
  Open_Edge(90, P, H);
  Haze_Edge(0, -L, Edge_Cut_None, Edge_Cut_V, Edge_Seam_Double, L);
  Haze_Edge(0, -W, Edge_Cut_V, Edge_Cut_V, Edge_Seam_Double, W);
  Haze_Edge(0, -L, Edge_Cut_V, Edge_Cut_None, Edge_Seam_Double, L);
  Open_Edge(270, P, H);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  const double T = 2 * aP + length;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, HazeSiro_W, 0});
  D(0, T), D(H, 0), D(0, -T), D(-H, 0);
  M(0, aP);
  if (aP > 0) D(H, 0), M(-H, 0);
  M(0, L), D(H, 0), M(0, W), D(-H, 0), M(0, L), D(H, 0);
  M(0, -(2 * L + W)), M(-H, 0), M(0, -aP);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Line_Guru(H, L, W, L, HazeSiro_W);
}

// ---- Two halves joined at a corner of the closed end.
void Wrap_Corner(const Size_View& s, int half) {
  const double W = s.W1, H = s.H1, L = s.L1, a1 = Allowance(1), a2 = Allowance(2);
  double UW = 0, UOW = 0, U = 0, UO = 0;
  HazeNuki_Lengths(UW, UOW, U, UO);
  Edge_Angle1 = 180;
  Edge_Angle2 = 180;
  if (!End1_Closed()) {
    // Half 1 is face 3 and the closed end, half 2 face 4; both start at the open end 1.
    Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, a1});
    if (half == 1) {
      Haze_Edge(0, L, Edge_Cut_None, Edge_Cut_V, Edge_Seam_Double, L);
      Haze_EdgeR_Box(0, W, Edge_Cut_V, Edge_Cut_Slope, Edge_Seam_Double, W, 0, UO);
      Marked([&] { Haze_EdgeR(H, 0, Edge_Cut_Slope, Edge_Cut_Slope, "繋ぎﾊｾﾞｼﾝｸﾞﾙ", H, U, U); });
      Haze_EdgeR_Box(0, -W, Edge_Cut_Slope, Edge_Cut_V, Edge_Seam_Double, W, UO, 0);
      Haze_Edge(0, -L, Edge_Cut_V, Edge_Cut_None, Edge_Seam_Double, L);
    } else {
      if (UOW == 0) {
        Haze_Edge(0, L, Edge_Cut_None, Edge_Cut_Corner, Edge_Seam_Double, L);
      } else {
        Haze_EdgeR_Box(0, L, Edge_Cut_None, Edge_Cut_Slope, Edge_Seam_Double, L, 0, UOW);
      }
      if (UW == 0) {
        Haze_Edge_Tuma(H, 0, Join_Cut, "ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ", H);
      } else if (UW > 0) {
        Marked([&] { Haze_EdgeR_Box(H, 0, Edge_Cut_Slope, Edge_Cut_Slope, "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", H, UW, UW); });
      }
      if (UOW == 0) {
        Haze_Edge(0, -L, Edge_Cut_Corner, Edge_Cut_None, Edge_Seam_Double, L);
      } else {
        Haze_EdgeR_Box(0, -L, Edge_Cut_Slope, Edge_Cut_None, Edge_Seam_Double, L, UOW, 0);
      }
    }
    Open_Edge(270, 1, H);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

    Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, HazeSiro_W, 0});
    if (half == 1) {
      D(0, L + a1), D(0, W), D(H, 0), D(0, -W), D(0, -(L + a1)), D(-H, 0);
      M(0, a1);
      if (a1 > 0) {
        D(H, 0);
      } else {
        M(H, 0);
      }
      M(0, L), D(-H, 0), M(0, -L), M(0, -a1);
    } else {
      D(0, L + a1), D(H, 0), D(0, -(L + a1)), D(-H, 0);
      M(0, a1);
      if (a1 > 0) D(H, 0);
      M(-H, 0), M(0, -a1);
    }
    Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
    Rib_Line_Guru(H, L, half == 1 ? W : 0, 0, HazeSiro_W);
    return;
  }
  // End 1 closed: half 1 is face 3 alone, half 2 the closed end and face 4; both start at the closed end.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  if (half == 1) {
    Haze_EdgeR_Box(0, L, Edge_Cut_Slope, Edge_Cut_None, Edge_Seam_Double, L, UO, 0);
    Open_Edge(90, 2, H);
    Haze_EdgeR_Box(0, -L, Edge_Cut_None, Edge_Cut_Slope, Edge_Seam_Double, L, 0, UO);
    Marked([&] { Haze_EdgeR(-H, 0, Edge_Cut_Slope, Edge_Cut_Slope, "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", H, U, U); });
  } else {
    if (UOW == 0) {
      Haze_Edge(0, W, Edge_Cut_Corner, Edge_Cut_V, Edge_Seam_Double, W);
    } else {
      Haze_EdgeR_Box(0, W, Edge_Cut_Slope, Edge_Cut_V, Edge_Seam_Double, W, UOW, 0);
    }
    Haze_Edge(0, L, Edge_Cut_V, Edge_Cut_None, Edge_Seam_Double, L);
    Open_Edge(90, 2, H);
    Haze_Edge(0, -L, Edge_Cut_None, Edge_Cut_V, Edge_Seam_Double, L);
    if (UOW == 0) {
      Haze_Edge(0, -W, Edge_Cut_V, Edge_Cut_Corner, Edge_Seam_Double, W);
    } else {
      Haze_EdgeR_Box(0, -W, Edge_Cut_V, Edge_Cut_Slope, Edge_Seam_Double, W, 0, UOW);
    }
    if (UW == 0) {
      Haze_Edge_Tuma(-H, 0, Join_Cut, "ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ", H);
    } else if (UW > 0) {
      Marked([&] { Haze_EdgeR_Box(-H, 0, Edge_Cut_Slope, Edge_Cut_Slope, "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", H, UW, UW); });
    }
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  if (half == 1) {
    D(0, L + a2), D(H, 0), D(0, -(L + a2)), D(-H, 0);
    M(0, L), D(H, 0), M(0, -L), M(-H, 0);
  } else {
    D(0, W), D(0, L + a2), D(H, 0), D(0, -(L + a2)), D(0, -W), D(-H, 0);
    M(0, W), D(H, 0), M(0, L), D(-H, 0), M(0, -(L + W));
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  if (half == 1) {
    Rib_Line_Guru(H, L, 0, 0, 0);
  } else {
    Rib_Line_Guru(H, W, L, 0, 0);
  }
}

// ---- Two halves joined at the middle of the closed end: each a side face and half the closed end.
void Wrap_Centre(const Size_View& s, int half) {
  const double W = s.W1, H = s.H1, L = s.L1, a1 = Allowance(1), a2 = Allowance(2);
  const double W2 = W / 2;
  const char* seam = half == 1 ? "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ" : "ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ";
  if (!End1_Closed()) {
    Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, a1});
    Haze_Edge(0, L, Edge_Cut_None, Edge_Cut_V, Edge_Seam_Double, L);
    Haze_Edge(0, W2, Edge_Cut_V, Edge_Cut_Corner, Edge_Seam_Double, W2);
    Haze_Edge_Tuma(H, 0, Join_Cut, seam, H);
    Haze_Edge(0, -W2, Edge_Cut_Corner, Edge_Cut_V, Edge_Seam_Double, W2);
    Haze_Edge(0, -L, Edge_Cut_V, Edge_Cut_None, Edge_Seam_Double, L);
    Open_Edge(270, 1, H);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

    Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, HazeSiro_W, 0});
    D(0, L + a1), D(0, W2), D(H, 0), D(0, -W2), D(0, -(L + a1)), D(-H, 0);
    M(0, a1);
    if (a1 > 0) D(H, 0), M(-H, 0);
    M(0, L), D(H, 0), M(0, W2), D(-H, 0), M(0, -L);
    Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
    Rib_Line_Guru(H, L, W2, 0, HazeSiro_W);
    return;
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Haze_Edge(0, W2, Edge_Cut_Corner, Edge_Cut_V, Edge_Seam_Double, W2);
  Haze_Edge(0, L, Edge_Cut_V, Edge_Cut_None, Edge_Seam_Double, L);
  Open_Edge(90, 2, H);
  Haze_Edge(0, -L, Edge_Cut_None, Edge_Cut_V, Edge_Seam_Double, L);
  Haze_Edge(0, -W2, Edge_Cut_V, Edge_Cut_Corner, Edge_Seam_Double, W2);
  Haze_Edge_Tuma(-H, 0, Join_Cut, seam, H);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  D(0, W2), D(0, L + a2), D(H, 0), D(0, -(L + a2)), D(0, -W2), D(-H, 0);
  M(0, W2), D(H, 0), M(0, L), D(-H, 0), M(0, -L);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Line_Guru(H, W2, L, 0, 0);
}

// The openings of faces 3 and 4 on each plate of the wrap.
struct Wrap_Openings {
  int16_t face;
  double x, y;
  int16_t refX, refY;
};
void Openings_Put(const Wrap_Openings& o) { Kaikou_Outline(o.face, o.x, o.y, o.refX, o.refY, -1); }

}  // namespace straight_guru_detail

void Rib_Line_Guru(double width, double seg1, double seg2, double seg3, double offset) {
  using namespace straight_guru_detail;
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1) {
    // Increments from one rib to the next; a segment too short for a rib hands its length on.
    std::array<double, 21> steps{};
    std::size_t i = 0;
    double carry = 0;
    auto add = [&](double v) {
      if (i >= steps.size() - 1) throw Tenkai_Error(Tenkai_Msg::Ribs_Max, Tenkai_Shape, 21, 20);
      steps[i++] = v;
    };
    for (const double seg : {seg1, seg2}) {
      Rib_Pitch_Set(seg);
      const int16_t k = Rib_Pitch_Count;
      const double m = Rib_Pitch_Margin;
      if (k >= 1) {
        add(carry + m);
        for (int16_t n = 1; n < k; ++n) add(300);
        carry = seg - (m + 300.0 * (k - 1));
      } else {
        carry += seg;
      }
    }
    Rib_Pitch_Set(seg3);
    if (Rib_Pitch_Count > 10) throw Tenkai_Error(Tenkai_Msg::Ribs_Max, Tenkai_Shape, Rib_Pitch_Count, 10);
    if (Rib_Pitch_Count >= 1) {
      add(carry + Rib_Pitch_Margin);
      for (int16_t n = 1; n < Rib_Pitch_Count; ++n) add(300);
    }
    if (steps[0] > 0) {
      // The ribs are measured from the joint line of the plate's open end.
      if (offset > 0) Rib_Move(offset, Allowance(static_cast<std::size_t>(Open_End())));
      double side = 1;
      for (std::size_t j = 0; j < steps.size() && steps[j] != 0; ++j) {
        Rib_Move(0, steps[j]);
        Rib_Line(side * width, 0);
        side = -side;
      }
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
}

void Tenkai_Guru_TumaIta(const Size_View& s, int16_t& plates, double& half, double& length) {
  using namespace straight_guru_detail;
  if (plates == 3) {
    Wrap_Whole(s, length);
  } else if (plates == 4 && (half == 1 || half == 2)) {
    if (Join_Place() == 1) {
      Wrap_Corner(s, half == 1 ? 1 : 2);
    } else if (Join_Place() == 2) {
      Wrap_Centre(s, half == 1 ? 1 : 2);
    }
  }
}

void Tenkai_Tyokkan_Guru(const Size_View& s) {
  using namespace straight_guru_detail;
  Tenkai_ItemSetup(s);
  // The split as the item chose it (0 for none) stays the item's: this run takes its own from it, and a
  // later run of the item with other sizes decides again rather than taking this run's for a choice.
  const int16_t chosen = TumaIta_Bunkatu;
  if (chosen < 0 || chosen > 2) {
    throw Tenkai_Error(Tenkai_Msg::Guru_End_Split, chosen);
  }
  const double W = s.W1, L = s.L1, a2 = Allowance(2);
  const double d = 2 * L + W;
  // Not chosen: a wrap longer than the longest plate taken whole is split.
  const int16_t n = chosen == 2 || (chosen == 0 && d > Tuma_Set.ﾂﾏ板長さ_1枚取) ? int16_t{4} : int16_t{3};
  const int16_t split = static_cast<int16_t>(n - 2);
  if (chosen == 0) Tenkai_TumaIta_Split = split;
  // The plates are taken as the split of this run takes them: whole 5, in two 6.
  Teisyaku_Itadori = n == 3 ? int16_t{5} : int16_t{6};
  double len = d;
  if (n == 4) {
    len = d / 2;
    if (Join_Place() != 1 && Join_Place() != 2) {
      throw Tenkai_Error(Tenkai_Msg::Guru_End_Join, Tuma_Set.繋ぎ箇所);
    }
  }
  TumaIta_Bun_Select(static_cast<int16_t>(split - 1));
  Ori_Blank_Add(n);
  Heibei_Tyokkan_Guru(s.Copies().M, n, len);

  const bool c1 = End1_Closed();
  const double x0 = c1 ? 0 : HazeSiro_S;
  for (int16_t face : {1, 2}) Cheek_Plate(s, face, x0);

  const double HW = HazeSiro_W;
  if (n == 3) {
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
    if (c1) {
      Openings_Put({4, HW, 0, 2, 2});
      Openings_Put({3, HW, a2 + L + W, 1, 1});
    } else {
      Openings_Put({3, HW, 0, 1, 1});
      Openings_Put({4, HW, a2 + L + W, 2, 2});
    }
    int16_t plates = 3;
    double half = 1;
    Tenkai_Guru_TumaIta(s, plates, half, len);
  } else {
    // The openings of each half: face 3 on half 1, face 4 on half 2.
    const bool corner = Join_Place() == 1;
    const std::array<Wrap_Openings, 2> halves =
        corner ? (c1 ? std::array<Wrap_Openings, 2>{{{3, 0, 0, 1, 1}, {4, 0, W, 1, 1}}}
                     : std::array<Wrap_Openings, 2>{{{3, HW, 0, 1, 1}, {4, HW, 0, 1, 1}}})
               : (c1 ? std::array<Wrap_Openings, 2>{{{3, W / 2 + HW, 0, 1, 1}, {4, W / 2 + HW, 0, 2, 1}}}
                     : std::array<Wrap_Openings, 2>{{{3, HW, 0, 1, 1}, {4, HW, 0, 2, 1}}});
    for (int h = 1; h <= 2; ++h) {
      Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
      Openings_Put(halves[static_cast<std::size_t>(h - 1)]);
      int16_t plates = 4;
      double half = h;
      Tenkai_Guru_TumaIta(s, plates, half, len);
    }
  }
  Making_TyokkanBox(s, 0);
}

void Register_Tenkai_Straight_Guru() {
  Register_Tenkai("Tenkai_Tyokkan_Guru", [](Tenkai_Args& a) { Tenkai_Tyokkan_Guru(a.Sizes); });
}

}  // namespace mrx6
