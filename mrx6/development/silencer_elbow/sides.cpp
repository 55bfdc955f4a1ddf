#include "mrx6/development/silencer_elbow/sides.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

Sirent_Piece_Table SirentE_RPiece_Soto, SirentE_RPiece_Uchi;
Sirent_Piece_Table SirentBun_RPiece_Soto1, SirentBun_RPiece_Soto2, SirentBun_RPiece_Uchi1, SirentBun_RPiece_Uchi2;

namespace tuma_sirent {

// The rise of the slanted step between a neck and its shoulder.
constexpr double Sirent_Rise = 5;
// The neck ear of the split and divided plates.
constexpr double Sirent_Ear = 20;

const std::string Sirent_Seam_Tuma_S = "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ";
const std::string Sirent_Seam_Join_W = "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ";

// The plain edges of a plate's area polygon, in contour order from its start point (index 0 unused).
struct Sirent_Polygon {
  std::vector<double> dx{0}, dy{0};
  void Add(double x, double y) {
    dx.push_back(x);
    dy.push_back(y);
  }
  double Area() const { return Polygon_Area(dx, dy, static_cast<int16_t>(dx.size() - 1)) / 1000000; }
};

// A plain outline move that is also an edge of the area polygon.
void Sirent_Move(Sirent_Polygon& poly, double x, double y) {
  Outline_Add(x, y, 0);
  poly.Add(x, y);
}

// Whether end `end` of the item developed is a 共板 joint.
bool Sirent_TFD(int end) { return Development_Joint(end) == Stored_TFD; }

// The flange tab of end `end`, drawn up (sign +1) or down (sign -1, every move negated). A 共板 tab is only
// the duct width wide over its whole height; for the other joints the flange margin spans the neck and
// only the return narrows to the duct width. The move across the end is its connection edge.
void Sirent_Tab(double sign, double width, double ear, int end) {
  const FG_Siro_Rec& fg = FG_Siro[static_cast<std::size_t>(end)];
  const double s = sign, F = fg.FG_W, R = fg.FG_Kaesi;
  if (Sirent_TFD(end)) {
    Outline_Add(s * ear, 0, 0);
    Outline_Add(0, s * (F + R), 0);
    Outline_Add(s * width, 0, 3072);
    Outline_Add(0, -s * (F + R), 0);
    Outline_Add(s * ear, 0, 0);
  } else {
    Outline_Add(0, s * F, 0);
    Outline_Add(s * ear, 0, 0);
    Outline_Add(0, s * R, 0);
    Outline_Add(s * width, 0, 3072);
    Outline_Add(0, -s * R, 0);
    Outline_Add(s * ear, 0, 0);
    Outline_Add(0, -s * F, 0);
  }
}

// The tab's edges in the area polygon of a plate in one piece or split: the heights of a tab count only
// when connection strips are counted (接続口㎡), except a stepped tab's margin strip, which is plate.
void Sirent_Tab_Area(Sirent_Polygon& poly, double sign, double width, double ear, int end) {
  const FG_Siro_Rec& fg = FG_Siro[static_cast<std::size_t>(end)];
  const double s = sign, F = fg.FG_W, R = fg.FG_Kaesi;
  const bool strips = 接続口M2 == -1;
  if (Sirent_TFD(end)) {
    poly.Add(s * ear, 0);
    if (strips) poly.Add(0, s * (F + R));
    poly.Add(s * width, 0);
    if (strips) poly.Add(0, -s * (F + R));
    poly.Add(s * ear, 0);
  } else {
    poly.Add(0, s * F);
    poly.Add(s * ear, 0);
    if (strips) poly.Add(0, s * R);
    poly.Add(s * width, 0);
    if (strips) poly.Add(0, -s * R);
    poly.Add(s * ear, 0);
    poly.Add(0, -s * F);
  }
}

// The tab's edges in the area polygon of a divided plate: a 共板 tab always counts its flange margin, its
// return only with 接続口㎡; a stepped tab counts whole.
void Sirent_Tab_Area_Bun(Sirent_Polygon& poly, double sign, double width, double ear, int end) {
  const FG_Siro_Rec& fg = FG_Siro[static_cast<std::size_t>(end)];
  const double s = sign, F = fg.FG_W, R = fg.FG_Kaesi;
  if (Sirent_TFD(end)) {
    const double h = 接続口M2 == -1 ? F + R : F;
    poly.Add(s * ear, 0);
    poly.Add(0, s * h);
    poly.Add(s * width, 0);
    poly.Add(0, -s * h);
    poly.Add(s * ear, 0);
  } else {
    for (const auto& [x, y] : {std::pair{0.0, F}, {ear, 0.0}, {0.0, R}, {width, 0.0}, {0.0, -R}, {ear, 0.0}, {0.0, -F}}) {
      poly.Add(s * x, s * y);
    }
  }
}

bool Sirent_Side_Known(const std::string& Side) { return Side == "Soto" || Side == "Uchi"; }

const std::string& Sirent_Seam(const std::string& Side) { return Side == "Soto" ? Tuma_Seam_Double : Tuma_Seam_Inner; }

// The unseamed body runs at the top and the bottom: the inner plate of an inner taper gives its own.
void Sirent_Plain_Runs(const Size_View& sizes, const std::string& Side, double Plain2, double Plain1, double& Ta, double& Tb) {
  const double t = sizes.S1;
  const bool own = Tenkai_Shape == "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ" && Side == "Uchi";
  Ta = own ? Plain2 : t;
  Tb = own ? Plain1 : t;
}

void Sirent_Check(int16_t n, const std::string& Side, [[maybe_unused]] const std::string& plate) {
  if (!Sirent_Side_Known(Side)) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_Sirent_Side " + Side);
  }
  if (n < 1 || n > 3) {
    throw Tenkai_Error(Tenkai_Msg::Side_Pieces, Tenkai_Shape, n);
  }
}

// Both end widths meet across the same body, so a plate whose ends differ does not close.
void Sirent_Widths_Check(double Wt, double Wb, [[maybe_unused]] const std::string& plate) {
  if (Wt != Wb) {
    throw Tenkai_Error(Tenkai_Msg::Side_Widths_Open, Tenkai_Shape, Wt, Wb);
  }
}

std::string Sirent_Plate_Name(const std::string& Side) {
  return Side == "Soto" ? "outer silencer plate" : "inner silencer plate";
}

const Erubo_Edge_Rec& Sirent_Piece(const Sirent_Piece_Table& t, int h, int e) {
  return t[static_cast<std::size_t>(h)][static_cast<std::size_t>(e)];
}

// The fold and finish lines common to the left side of the one-piece and split plates: from the start
// entry to the line across the body where the seamed part begins.
void Sirent_Kei_Bottom(double E, double t, double Wb, double Neck1, double Tb) {
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, E, t + Neck1});
  Kei_Across(Wb);
  Kei_Move(0, Neck1);
  Kei_Across(Wb);
  Kei_Line(-t, Tb);
  Kei_Move(2 * t + Wb, 0);
  Kei_Line(-(2 * t + Wb), 0);
}

// Their close back down the right side: the shoulder's line, down the neck and round end 1's flange
// allowance, then the plate's empty rib and fold groups.
void Sirent_Kei_Bottom_Close(double t, double Wb, double Neck1, double Tb) {
  Kei_Line(-t, -Tb);
  Kei_Move(0, -Neck1);
  Kei_Move(0, -FG_Siro[1].FG_W);
  Kei_Move(-Wb, 0);
  Kei_Move(0, FG_Siro[1].FG_W);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();
}

// The fold and finish lines round the top of the one-piece and split plates alike: up the shoulder to
// end 2, a line across the neck at its foot and at its top, round end 2's flange allowance and back down
// the neck and the other shoulder.
void Sirent_Kei_Top(double t, double Ta, double Wt, double Neck2) {
  Kei_Line(t, Ta);
  Kei_Across(Wt);
  Kei_Move(0, Neck2);
  Kei_End_Straight(Wt, FG_Siro[2].FG_W);
  Kei_Move(0, -Neck2);
  Kei_Line(t, -Ta);
}

// Seam-free lengths of the split outer plate's joint and long edges (single NS and OS, double NW and OW):
// none unless both end-plate seam allowances are set.
struct Sirent_Free {
  double NS = 0, NW = 0, OS = 0, OW = 0;
};
Sirent_Free Sirent_Free_Lengths() {
  Sirent_Free f;
  Tuma_HazeNuki_Lengths(f.NW, f.OW, f.NS, f.OS);
  return f;
}

}  // namespace tuma_sirent

void TumaIta_SirentE(const Size_View& sizes, int16_t PieceCount, double Neck2, double Neck1, double Plain2, double Plain1,
                     const std::string& Side) {
  using namespace tuma_sirent;
  const int16_t n = PieceCount;
  const std::string plate = Sirent_Plate_Name(Side);
  Sirent_Check(n, Side, plate);
  const double t = sizes.S1, Wt = sizes.H1, Wb = sizes.H2, P = Sirent_Rise;
  Sirent_Widths_Check(Wt, Wb, plate);
  double Ta = 0, Tb = 0;
  Sirent_Plain_Runs(sizes, Side, Plain2, Plain1, Ta, Tb);
  const Sirent_Piece_Table& table = Side == "Soto" ? SirentE_RPiece_Soto : SirentE_RPiece_Uchi;
  const std::string& seam = Sirent_Seam(Side);

  Sirent_NeckEar = 20;
  const double E = Sirent_NeckEar;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, t + Neck1});
  Edge_Angle1 = Edge_Angle2 = 180;
  Setu_Ang1 = Setu_Ang2 = 0;

  Sirent_Polygon poly;
  for (auto [x, y] : {std::pair{0.0, Neck1 - P}, {E, P}, {-t, 0.0}, {0.0, Tb}}) Sirent_Move(poly, x, y);
  for (Tuma_Idx = 1; Tuma_Idx <= n; ++Tuma_Idx) {
    const Erubo_Edge_Rec& q = Sirent_Piece(table, Tuma_Idx, 1);
    Haze_Edge(q.dx, q.dy, q.Cut_S, q.Cut_E, seam, q.length);
    poly.Add(q.dx, q.dy);
  }
  for (auto [x, y] : {std::pair{0.0, Ta}, {t, 0.0}, {-E, P}, {0.0, Neck2 - P}}) Sirent_Move(poly, x, y);
  Sirent_Tab(+1, Wt, E, 2);
  Sirent_Tab_Area(poly, +1, Wt, E, 2);
  for (auto [x, y] : {std::pair{0.0, -(Neck2 - P)}, {-E, -P}, {t, 0.0}, {0.0, -Ta}}) Sirent_Move(poly, x, y);
  for (Tuma_Idx = n; Tuma_Idx >= 1; --Tuma_Idx) {
    const Erubo_Edge_Rec& q = Sirent_Piece(table, Tuma_Idx, 2);
    Haze_Edge(q.dx, -q.dy, q.Cut_S, q.Cut_E, seam, q.length);
    poly.Add(q.dx, -q.dy);
  }
  for (auto [x, y] : {std::pair{0.0, -Tb}, {-t, 0.0}, {E, -P}, {0.0, -(Neck1 - P)}}) Sirent_Move(poly, x, y);
  Sirent_Tab(-1, Wb, E, 1);
  Sirent_Tab_Area(poly, -1, Wb, E, 1);
  Tuma_Contour_Check(start, plate + " of " + Tenkai_Shape);

  // Fold and finish lines: the tab feet, the shoulders, the lining bevels and a line across the body at
  // the start of the seamed part and at the end of every piece.
  Sirent_Kei_Bottom(E, t, Wb, Neck1, Tb);
  for (int h = 1; h <= n; ++h) {
    const Erubo_Edge_Rec& q = Sirent_Piece(table, h, 1);
    Kei_Move(q.dx, q.dy);
    Kei_Move(2 * t + Wb, 0);
    Kei_Line(-(2 * t + Wb), 0);
  }
  Sirent_Kei_Top(t, Ta, Wt, Neck2);
  for (int h = n; h >= 1; --h) {
    const Erubo_Edge_Rec& q = Sirent_Piece(table, h, 2);
    Kei_Move(q.dx, -q.dy);
  }
  Sirent_Kei_Bottom_Close(t, Wb, Neck1, Tb);

  // The inner plate follows the outer plate's one or two elements.
  int element = 3;
  if (Side == "Uchi") element = TumaIta_Bunkatu == 2 ? 5 : 4;
  Plate_Area(element) = poly.Area();
}

void TumaIta_SirentE_SotoBun(const Size_View& sizes, int16_t PieceCount, double Neck2, double Neck1, double Plain2, double Plain1,
                             const std::string& Side) {
  using namespace tuma_sirent;
  // Only the two legs are read, whatever the count says; the caller always draws the outer plate here.
  (void)PieceCount;
  const std::string plate = "split outer silencer plate";
  Sirent_Check(2, Side, plate);
  const double t = sizes.S1, Wt = sizes.H1, Wb = sizes.H2, P = Sirent_Rise, E = Sirent_Ear;
  Sirent_Widths_Check(Wt, Wb, plate);
  double Ta = 0, Tb = 0;
  Sirent_Plain_Runs(sizes, Side, Plain2, Plain1, Ta, Tb);
  const Sirent_Piece_Table& table = SirentE_RPiece_Soto;
  const Sirent_Free f = Sirent_Free_Lengths();
  const bool overlap = Tuma_Set.ハゼ抜きパターン == 2;
  const double across = 2 * t + Wb;

  // Plate 1: the end-1 leg, closed across the top by the single end-plate seam.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, t + Neck1});
  Edge_Angle1 = Edge_Angle2 = 180;
  Setu_Ang1 = Setu_Ang2 = 0;
  Sirent_Polygon poly1;
  for (auto [x, y] : {std::pair{0.0, Neck1 - P}, {E, P}, {-t, 0.0}, {0.0, Tb}}) Sirent_Move(poly1, x, y);
  const Erubo_Edge_Rec& a1 = Sirent_Piece(table, 1, 1);
  if (overlap) {
    Haze_EdgeR_Box(a1.dx, a1.dy, a1.Cut_S, Tuma_Cut_Slope, Tuma_Seam_Double, a1.length, 0, f.OS);
  } else {
    Haze_Edge(a1.dx, a1.dy, a1.Cut_S, Tuma_Cut_Square, Tuma_Seam_Double, a1.length);
  }
  poly1.Add(a1.dx, a1.dy);
  Edge_Flag = 3072;
  Haze_EdgeR(across, 0, Tuma_Cut_Square, Tuma_Cut_Square, Sirent_Seam_Tuma_S, across, f.NS, f.NS);
  Edge_Flag = 0;
  poly1.Add(across, 0);
  const Erubo_Edge_Rec& b1 = Sirent_Piece(table, 1, 2);
  if (overlap) {
    Haze_EdgeR_Box(b1.dx, -b1.dy, Tuma_Cut_Slope, b1.Cut_E, Tuma_Seam_Double, b1.length, f.OS, 0);
  } else {
    Haze_Edge(b1.dx, -b1.dy, Tuma_Cut_Square, b1.Cut_E, Tuma_Seam_Double, b1.length);
  }
  poly1.Add(b1.dx, -b1.dy);
  for (auto [x, y] : {std::pair{0.0, -Tb}, {-t, 0.0}, {E, -P}, {0.0, -(Neck1 - P)}}) Sirent_Move(poly1, x, y);
  Sirent_Tab(-1, Wb, E, 1);
  Sirent_Tab_Area(poly1, -1, Wb, E, 1);
  Tuma_Contour_Check(start, "lower " + plate + " of " + Tenkai_Shape);

  Sirent_Kei_Bottom(E, t, Wb, Neck1, Tb);
  Kei_Move(a1.dx, a1.dy);
  Kei_Move(across, 0);
  Kei_Move(b1.dx, -b1.dy);
  Sirent_Kei_Bottom_Close(t, Wb, Neck1, Tb);
  Plate_Area(3) = poly1.Area() + Wb * TumaHazeSiro_S / 1000000;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // Plate 2: the end-2 leg from the same start point, closed across the bottom by the double joining seam.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, t + Neck1});
  Edge_Angle1 = Edge_Angle2 = 180;
  Setu_Ang1 = Setu_Ang2 = 0;
  Sirent_Polygon poly2;
  const Erubo_Edge_Rec& a2 = Sirent_Piece(table, 2, 1);
  if (overlap) {
    Haze_EdgeR_Box(a2.dx, a2.dy, Tuma_Cut_Square, a2.Cut_E, Tuma_Seam_Double, a2.length, f.OW, 0);
  } else {
    Haze_Edge(a2.dx, a2.dy, Tuma_Cut_Square, a2.Cut_E, Tuma_Seam_Double, a2.length);
  }
  poly2.Add(a2.dx, a2.dy);
  for (auto [x, y] : {std::pair{0.0, Ta}, {t, 0.0}, {-E, P}, {0.0, Neck2 - P}}) Sirent_Move(poly2, x, y);
  Sirent_Tab(+1, Wt, E, 2);
  Sirent_Tab_Area(poly2, +1, Wt, E, 2);
  for (auto [x, y] : {std::pair{0.0, -(Neck2 - P)}, {-E, -P}, {t, 0.0}, {0.0, -Ta}}) Sirent_Move(poly2, x, y);
  const Erubo_Edge_Rec& b2 = Sirent_Piece(table, 2, 2);
  if (overlap) {
    Haze_EdgeR_Box(b2.dx, -b2.dy, b2.Cut_S, Tuma_Cut_Square, Tuma_Seam_Double, b2.length, 0, f.OW);
  } else {
    Haze_Edge(b2.dx, -b2.dy, b2.Cut_S, Tuma_Cut_Square, Tuma_Seam_Double, b2.length);
  }
  poly2.Add(b2.dx, -b2.dy);
  Edge_Flag = 3072;
  Haze_EdgeR_Box(-across, 0, Tuma_Cut_Square, Tuma_Cut_Square, Sirent_Seam_Join_W, across, f.NW, f.NW);
  Edge_Flag = 0;
  poly2.Add(-across, 0);
  Tuma_Contour_Check(start, "upper " + plate + " of " + Tenkai_Shape);

  // Plate 2's lines go on from where plate 1's ended, without a new start entry.
  Kei_Move(a2.dx, a2.dy);
  Kei_Across(across);
  Sirent_Kei_Top(t, Ta, Wt, Neck2);
  Kei_Move(b2.dx, -b2.dy);
  Kei_Move(-across, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();
  Plate_Area(4) = poly2.Area() + Wb * TumaHazeSiro_W / 1000000;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

void TumaIta_SirentE_Bun(const Size_View& sizes, int16_t PieceCount, double Neck2, double Neck1, double Plain2, double Plain1,
                         const std::string& Side, double PieceNo, double& EarOut) {
  using namespace tuma_sirent;
  const int16_t n = PieceCount;
  const std::string plate = Sirent_Plate_Name(Side);
  Sirent_Check(n, Side, plate);
  if (PieceNo != 1 && PieceNo != 2) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_Sirent_Piece " + vb::CStr(PieceNo));
  }
  const bool first = PieceNo == 1;
  const double t = sizes.S1, Wt = sizes.H1, P = Sirent_Rise;
  const double W = first ? Wt : sizes.H2;
  // The division flange is as wide as the body at end 2, the piece's own end as its duct: they meet only
  // when both are equal.
  if (!first) Sirent_Widths_Check(Wt, W, "piece 2 " + plate);
  double Ta = 0, Tb = 0;
  Sirent_Plain_Runs(sizes, Side, Plain2, Plain1, Ta, Tb);
  const double N = first ? Neck2 : Neck1, U = first ? Ta : Tb;
  const int end = first ? 2 : 1;
  const FG_Siro_Rec& fg = FG_Siro[static_cast<std::size_t>(end)];
  const FG_Siro_Rec& fg3 = FG_Siro[3];
  const double Ed = Side == "Soto" ? HazeSiro_W : UchiHazeSiro_W;
  const Sirent_Piece_Table& table = Side == "Soto" ? (first ? SirentBun_RPiece_Soto1 : SirentBun_RPiece_Soto2)
                                                   : (first ? SirentBun_RPiece_Uchi1 : SirentBun_RPiece_Uchi2);
  const std::string& seam = Sirent_Seam(Side);

  EarOut = 20;
  const double E = EarOut;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  // The seam edges keep the corner angles the caller left.
  Sirent_Polygon poly;
  for (auto [x, y] : {std::pair{0.0, N - P}, {E, P}, {-t, 0.0}, {0.0, U}}) Sirent_Move(poly, x, y);
  for (Tuma_Idx = 1; Tuma_Idx <= n; ++Tuma_Idx) {
    const Erubo_Edge_Rec& q = Sirent_Piece(table, Tuma_Idx, 1);
    Haze_Edge(q.dx, q.dy, q.Cut_S, q.Cut_E, seam, q.length);
    poly.Add(q.dx, q.dy);
  }
  Sirent_Tab(+1, 2 * t + Wt, Ed, 3);
  Sirent_Tab_Area_Bun(poly, +1, 2 * t + Wt, Ed, 3);
  for (Tuma_Idx = n; Tuma_Idx >= 1; --Tuma_Idx) {
    const Erubo_Edge_Rec& q = Sirent_Piece(table, Tuma_Idx, 2);
    Haze_Edge(q.dx, -q.dy, q.Cut_S, q.Cut_E, seam, q.length);
    poly.Add(q.dx, -q.dy);
  }
  for (auto [x, y] : {std::pair{0.0, -U}, {-t, 0.0}, {E, -P}, {0.0, -(N - P)}}) Sirent_Move(poly, x, y);
  Sirent_Tab(-1, W, E, end);
  Sirent_Tab_Area_Bun(poly, -1, W, E, end);
  Tuma_Contour_Check(start, "piece " + vb::CStr(PieceNo) + " " + plate + " of " + Tenkai_Shape);

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, E, 0});
  Kei_Move(0, N);
  Kei_Across(W);
  Kei_Line(-t, U);
  Kei_Move(2 * t + W, 0);
  Kei_Line(-(2 * t + W), 0);
  for (int h = 1; h <= n; ++h) {
    const Erubo_Edge_Rec& q = Sirent_Piece(table, h, 1);
    Kei_Move(q.dx, q.dy);
    Kei_Move(2 * t + Wt, 0);
    Kei_Line(-(2 * t + Wt), 0);
  }
  Kei_Move(0, fg3.FG_W);
  Kei_Move(2 * t + Wt, 0);
  Kei_Move(0, -fg3.FG_W);
  for (int h = n; h >= 1; --h) {
    const Erubo_Edge_Rec& q = Sirent_Piece(table, h, 2);
    Kei_Move(q.dx, -q.dy);
  }
  Kei_Line(-t, -U);
  Kei_Move(0, -N);
  Kei_End_Straight(-W, -fg.FG_W);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();
  Plate_Area(Side == "Soto" ? 3 : 4) = poly.Area();
}

void Reset_Tenkai_Tuma_Sirent_State() {
  for (Sirent_Piece_Table* t : {&SirentE_RPiece_Soto, &SirentE_RPiece_Uchi, &SirentBun_RPiece_Soto1,
                                &SirentBun_RPiece_Soto2, &SirentBun_RPiece_Uchi1, &SirentBun_RPiece_Uchi2}) {
    *t = {};
  }
}

}  // namespace mrx6
