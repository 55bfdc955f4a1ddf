#include "mrx6/development/core/mirror.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

std::array<Mirror_Rec, Mirror_Pieces + 1> Mirror_List{};
std::function<void(int16_t, double, double)> Marking_Rotate = [](int16_t, double, double) {};

Mirror_Face_Pieces Mirror_By_Side(Mirror_Face_Pieces left, Mirror_Face_Pieces right) {
  if (Muki_LR == "左") return left;
  if (Muki_LR == "右") return right;
  return {};
}

Mirror_Face_Pieces Mirror_Turned(Mirror_Face_Pieces left) { return Mirror_By_Side(left, {left.omote, left.ura}); }

bool Mirror_End2_Wrapped() { return Development_Joint(2) == Stored_Close; }

namespace {

// ---- The decision: which pieces of the current part each cut face mirrors.

// Pieces 1-20 as bits.
using Piece_Set = uint32_t;
constexpr Piece_Set None = 0;

Piece_Set Mirror_Choice(const Size_View& s, bool ura) {
  // The shape's row in its family's descriptor: a rule names the pieces, a direction row mirrors nothing
  // when the direction is neither 左 nor 右, any other row holds its 左 pair (none for a shape without
  // a row).
  const Family_Shape* shape = Family_Shape_Of(Tenkai_Shape);
  if (shape == nullptr) return None;
  const Mirror_Faces& row = shape->mirror;
  if (row.rule != nullptr) {
    const Mirror_Face_Pieces pair =
        row.rule({Bunkatu_Su[0], Part_Count[1], TumaIta_Bunkatu, Mirror_End2_Wrapped(), Muki_Tate, Muki_LR3, s});
    return ura ? pair.ura : pair.omote;
  }
  if (!row.by_direction || Muki_LR == "左") return ura ? row.ura_left : row.omote_left;
  if (Muki_LR == "右") return ura ? row.ura_right : row.omote_right;
  return None;
}

void Mirror_Flag(Piece_Set pieces) {
  Mirror_List = {};
  for (int k = 1; k <= Mirror_Pieces; ++k) {
    if (pieces & (Piece_Set{1} << k)) Mirror_List[static_cast<std::size_t>(k)].Mirrored = -1;
  }
}

// ---- The mirroring itself.

constexpr int Mirror_Last = static_cast<int>(Tenkai_List_Size) - 1;
constexpr int Mirror_Ports_Max = 60;

bool Is_Mirrored(int k) {
  if (k < 1 || k > Mirror_Pieces) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Mirror_Piece " + std::to_string(k));
  }
  return Mirror_List[static_cast<std::size_t>(k)].Mirrored != 0;
}

double Piece_Width(int k) {
  Is_Mirrored(k);
  return Mirror_List[static_cast<std::size_t>(k)].Width;
}

// An entry of `n` values at i must lie inside the list.
void Entry_Fits(int i, int n) {
  if (i + n - 1 > Mirror_Last) {
    throw Tenkai_Error(Tenkai_Msg::List_Full, "Mirror_Index " + std::to_string(i));
  }
}

double& At(Tenkai_List& list, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Mirror_Index " + std::to_string(i));
  }
  return list[static_cast<std::size_t>(i)];
}

// One past the list's last entry that is not 0. The walks below pass over 0 without a change, so they stop
// there: a part fills a few hundred of the 5,001 entries, and every part was walked to the end four times.
int Used_End(const Tenkai_List& L) {
  return List_Used_End({L.data(), std::min<std::size_t>(L.reach(), Mirror_Last + 1)});
}

bool Is_Outline_Line(double c) {
  return c == Op::Line || c == Op::Line_Curve_First || c == Op::Line_Curve_Last || c == Op::Line_Mark_End ||
         c == Op::Line_Mark_Start || c == Op::Line_Mark_Both || c == Op::Line_Seam;
}

void Negate(double& v) { v = -v; }

void Mirror_Outline() {
  Tenkai_List& L = Outline_List;
  int k = 1;
  double sx = 0, max_x = 0;
  int px = 0, p3 = 0, p5 = 0;
  std::array<int, Mirror_Ports_Max> ports{};
  int port_cnt = 0;
  auto note_port = [&](int x_index) {
    if (port_cnt == Mirror_Ports_Max) {
      throw Tenkai_Error(Tenkai_Msg::List_Full, "Mirror_Openings 60");
    }
    ports[static_cast<std::size_t>(port_cnt++)] = x_index;
  };
  // An opening's contour is reversed once the next opening or the plate contour begins; its edge marks
  // go back to its first and last segment.
  auto reverse_pending = [&](int i) {
    Run_Reverse(p5, i - 2, L);
    double& first = At(L, p5);
    if (first == Op::Line_Mark_End || first == Op::Line_Mark_Start) std::swap(first, At(L, i - 3));
  };
  auto run_x = [&](double dx) {
    sx += dx;
    if (sx > max_x) max_x = sx;
  };
  int i = 0;
  const int end = Used_End(L);
  while (i < end) {
    const double c = L[static_cast<std::size_t>(i)];
    if (c == Op::Part_Head || c == Op::Circle) {
      i += 2;
    } else if (c == Op::Opening_Start) {
      Entry_Fits(i, 3);
      if (Is_Mirrored(k)) {
        if (p5 > 0) reverse_pending(i);
        note_port(i + 1);
        p5 = i + 3;
      }
      i += 3;
    } else if (c == Op::Small_Hole) {
      Entry_Fits(i, 3);
      if (Is_Mirrored(k)) {
        note_port(i + 1);
        p5 = 0;
      }
      i += 3;
    } else if (c == Op::Start_Point) {
      Entry_Fits(i, 3);
      if (Is_Mirrored(k)) {
        if (p5 > 0) reverse_pending(i);
        sx = 0;
        max_x = 0;
        px = i + 1;
        p3 = i + 3;
        p5 = 0;
      }
      i += 3;
    } else if (Is_Outline_Line(c)) {
      Entry_Fits(i, 3);
      run_x(L[static_cast<std::size_t>(i) + 1]);
      if (Is_Mirrored(k)) Negate(L[static_cast<std::size_t>(i) + 1]);
      i += 3;
    } else if (c == Op::Arc_CCW || c == Op::Arc_CW) {
      Entry_Fits(i, 5);
      run_x(L[static_cast<std::size_t>(i) + 1]);
      i += 5;
    } else if (c == Op::Piece_End) {
      if (px > 0) {
        for (int n = 0; n < port_cnt; ++n) {
          double& x = L[static_cast<std::size_t>(ports[static_cast<std::size_t>(n)])];
          x = max_x - x;
        }
        port_cnt = 0;
        L[static_cast<std::size_t>(px)] = max_x - L[static_cast<std::size_t>(px)];
        Mirror_List[static_cast<std::size_t>(k)].Width = max_x;
        Run_Reverse(p3, i - 1, L);
      }
      k += 1;
      px = 0;
      i += 2;  // the next piece's separator goes with it
    } else {
      i += 1;
    }
  }
}

// How far a run of lines and arcs moves the pen, from its first entry up to `end`.
std::pair<double, double> Run_Sum(int start, int end, Tenkai_List& list) {
  double x = 0, y = 0;
  int p = start;
  while (p < end) {
    const double c = At(list, p);
    if (c == Op::Arc_CCW || c == Op::Arc_CW) {
      x += At(list, p + 1);
      y += At(list, p + 2);
      p += 5;
    } else if (c == Op::Circle) {
      p += 2;
    } else {
      x += At(list, p + 1);
      y += At(list, p + 2);
      p += 3;
    }
  }
  return {x, y};
}

// Returns the number of pieces' start entries met, which the marking pass walks.
int Mirror_Kei() {
  Tenkai_List& L = Kei_List;
  int k = 1;
  int px = 0, p3 = 0, starts = 0;
  int i = 0;
  const int end = Used_End(L);
  while (i < end) {
    const double c = L[static_cast<std::size_t>(i)];
    if (c == Op::Start_Point) {
      Entry_Fits(i, 3);
      starts += 1;
      if (Is_Mirrored(k)) {
        px = i + 1;
        p3 = i + 3;
      }
      i += 3;
    } else if (c == Op::Line || c == Op::Kei_Pen_Move) {
      Entry_Fits(i, 3);
      if (Is_Mirrored(k)) Negate(L[static_cast<std::size_t>(i) + 1]);
      i += 3;
    } else if (c == Op::Arc_CCW || c == Op::Arc_CW) {
      i += 5;
    } else if (c == Op::Kei_Piece_End) {
      if (px > 0) {
        // Walked backwards, the lines must start where they used to end: an inner shape is an open path
        // (corner lines, marks), and starting the reversed path at the old start would draw it beside the
        // piece. For a path that returns to its start this is the old start placed across the width.
        const double x0 = L[static_cast<std::size_t>(px)];
        const double y0 = L[static_cast<std::size_t>(px) + 1];
        Run_Reverse(p3, i - 1, L);
        const auto [dx, dy] = Run_Sum(p3, i - 1, L);
        L[static_cast<std::size_t>(px)] = Piece_Width(k) - x0 - dx;
        L[static_cast<std::size_t>(px) + 1] = y0 - dy;
      }
      k += 1;
      px = 0;
      i += 2;
    } else {
      i += 1;  // 99 and anything unknown
    }
  }
  return starts;
}

// Fold and rib lines are mirrored in x, their piece starts placed across the piece width; they are not
// reversed (a fold has no cutting direction).
void Mirror_Lines(Tenkai_List& L, std::initializer_list<double> line_codes) {
  int k = 1;
  int px = 0;
  int i = 0;
  auto is_line = [&](double c) {
    for (double code : line_codes) {
      if (c == code) return true;
    }
    return false;
  };
  const int end = Used_End(L);
  while (i < end) {
    const double c = L[static_cast<std::size_t>(i)];
    if (c == Op::Part_Head) {
      i += 2;
    } else if (c == Op::Piece_Start) {
      i += 1;
      if (i <= Mirror_Last && L[static_cast<std::size_t>(i)] == Op::Piece_Start) i += 1;
      if (i <= Mirror_Last && Is_Mirrored(k) && L[static_cast<std::size_t>(i)] != Op::Piece_End) {
        Entry_Fits(i, 3);
        px = i + 1;
        i += 3;
      } else {
        px = 0;
      }
    } else if (is_line(c)) {
      Entry_Fits(i, 3);
      if (Is_Mirrored(k)) Negate(L[static_cast<std::size_t>(i) + 1]);
      i += 3;
    } else if (c == Op::Piece_End) {
      if (px > 0) L[static_cast<std::size_t>(px)] = Piece_Width(k) - L[static_cast<std::size_t>(px)];
      k += 1;
      px = 0;
      i += 1;
    } else {
      i += 1;
    }
  }
}

bool Is_Reversible_Line(double c) {
  // 10 and 20 are also the rib line and the inner-shape pen-up move.
  return c == Op::Line || c == Op::Line_Mark_End || c == Op::Line_Mark_Start || c == Op::Line_Mark_Both ||
         c == Op::Line_Seam || c == Op::Line_Curve_First || c == Op::Line_Curve_Last || c == Op::Fold_Kind1 ||
         c == Op::Fold_Kind2 || c == Op::Fold_Kind3;
}

// Walking a run backwards turns its first segment into its last: the marks that say "first" and "last"
// change places.
double Reversed_Code(double c) {
  if (c == Op::Line_Mark_End) return Op::Line_Mark_Start;
  if (c == Op::Line_Mark_Start) return Op::Line_Mark_End;
  if (c == Op::Line_Curve_First) return Op::Line_Curve_Last;
  if (c == Op::Line_Curve_Last) return Op::Line_Curve_First;
  return c;
}

// A whole-number index from a Double position.
int Run_Index(double v) {
  if (!(v >= 0) || v != std::floor(v) || v > Mirror_Last + 1) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Reverse_Position " + vb::CStr(v));
  }
  return static_cast<int>(v);
}

}  // namespace

void Mirror_Set(const Size_View& s) {
  if (Hanten_Sentaku == -1) {
    Mirror_Set_Ura(s);
  } else if (Hanten_Sentaku == 0) {
    Mirror_Set_Omote(s);
  }
}

void Mirror_Set_Ura(const Size_View& s) { Mirror_Flag(Mirror_Choice(s, true)); }
void Mirror_Set_Omote(const Size_View& s) { Mirror_Flag(Mirror_Choice(s, false)); }

void Part_Mirror() {
  Mirror_Outline();
  const int starts = Mirror_Kei();
  Mirror_Lines(Ori_List, {Op::Pen_Move, Op::Fold_Kind1, Op::Fold_Kind2, Op::Fold_Kind3});
  Mirror_Lines(Rib_List, {Op::Pen_Move, Op::Rib_Line});
  for (int k = 1; k <= starts; ++k) {
    if (Is_Mirrored(k)) Marking_Rotate(static_cast<int16_t>(k), Piece_Width(k), 0);
  }
  Kei_Cnt = 0;
  Rib_Cnt = 0;
  Ori_Cnt = 0;
}

void Run_Reverse(double start, double end, Tenkai_List& list) {
  struct Rec {
    int n;  // values of the entry, code included
    std::array<double, 5> v;
  };
  // A run holds as many entries as its list lets it: a side of several metres with KD ends writes more
  // than a thousand, and a fixed buffer short of the list stopped such a plate from being mirrored.
  std::vector<Rec> recs;
  const int first = Run_Index(start);
  const int stop = Run_Index(end);
  int p = first;
  while (p < stop) {
    const double c = At(list, p);
    Rec& r = recs.emplace_back();
    if (Is_Reversible_Line(c)) {
      r = {3, {Reversed_Code(c), At(list, p + 1), At(list, p + 2), 0, 0}};
    } else if (c == Op::Arc_CCW || c == Op::Arc_CW) {
      r = {5, {c, At(list, p + 1), At(list, p + 2), At(list, p + 3), At(list, p + 4)}};
    } else if (c == Op::Circle) {
      r = {2, {Op::Circle, At(list, p + 1) + 0.0000001, 0, 0, 0}};
    } else {
      throw Tenkai_Error(Tenkai_Msg::Internal, "Reverse_Code " + vb::CStr(c) + "/" + std::to_string(p));
    }
    p += r.n;
  }
  int w = first;
  for (auto it = recs.rbegin(); it != recs.rend(); ++it) {
    const Rec& r = *it;
    const double c = r.v[0];
    if (r.n == 3) {
      At(list, w) = c;
      At(list, w + 1) = -r.v[1];
      At(list, w + 2) = -r.v[2];
    } else if (r.n == 5) {
      // The arc mirrored in x and walked from its old end: end (ex, -ey), centre (ex - cx, cy - ey) from
      // the new start.
      const double ex = r.v[1], ey = r.v[2], cx = r.v[3], cy = r.v[4];
      At(list, w) = c;
      At(list, w + 1) = ex;
      At(list, w + 2) = -ey;
      At(list, w + 3) = ex - cx;
      At(list, w + 4) = cy - ey;
    } else {
      At(list, w) = Op::Circle;
      At(list, w + 1) = r.v[1];
    }
    w += r.n;
  }
}

void Reset_Tenkai_Mirror_State() {
  Mirror_List = {};
  Marking_Rotate = [](int16_t, double, double) {};
}

}  // namespace mrx6
