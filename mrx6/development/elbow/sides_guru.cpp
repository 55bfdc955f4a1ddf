#include "mrx6/development/elbow/sides_guru.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

// The strip's working helpers live in their own namespace, so a unity batch that joins this file with
// the other side plates finds no second set of cut and seam words.
namespace tuma_guru_detail {

// The joint seams between the pieces of a split strip.
const std::string Seam_Tuma_W = "ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ";
const std::string Seam_Tuma_S = "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ";

// Faces of the strip for the openings.
constexpr int16_t Face_Outer = 3, Face_Inner = 4, Face_Closing = 5;

// A segment as the outline takes it: its vector and its seam length.
struct Seg {
  double dx = 0, dy = 0, len = 0;
};

// The strip of one call and the values every piece shares.
struct Strip {
  int16_t nA = 0, nB = 0, n = 0;
  double H = 0, H2 = 0, LB = 0, LA = 0;
  double W = 0;    // the closing face along the strip
  double H3 = 0;   // the split edge of a later piece
  double JA1 = 0;  // the straight run beyond each short edge
  // Unseamed lengths at the joints between pieces: double side first and second, single side first and
  // second.
  double NW = 0, OW = 0, NS = 0, OS = 0;
  // Edge marks of the record-form seam edges next to and along the joints.
  double MW_up = 0, MW_dn = 0, MW_cut = 0, MS_up = 0, MS_dn = 0, MS_cut = 0, MS_side = 0;
};

// Segment k of a side going up (long edge 1) and coming down (long edge 2, turned back).
Seg Up(const Erubo_Edge_Table& side, int k) {
  const Erubo_Edge_Rec& r = side[static_cast<std::size_t>(k)][1];
  return {r.dx, r.dy, r.length};
}
Seg Down(const Erubo_Edge_Table& side, int k) {
  const Erubo_Edge_Rec& r = side[static_cast<std::size_t>(k)][2];
  return {r.dx, -r.dy, r.length};
}
const Erubo_Edge_Table& Side_A() { return Erubo_UchiEdge; }
const Erubo_Edge_Table& Side_B() { return Erubo_SotoEdge; }

Strip Strip_Of(const Size_View& sizes, int16_t nA, int16_t nB, double H, double H2, int16_t n, double LB, double LA,
               int16_t maxA, int16_t maxB) {
  if (nA < 1 || nA > maxA || nB < 1 || nB > maxB) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_Guru_Segments " + std::to_string(nA) + "/" + std::to_string(nB));
  }
  if (n < 0 || n > Erubo_RibMax) {
    throw Tenkai_Error(Tenkai_Msg::List_Full, "Tuma_Guru_Ribs " + std::to_string(n));
  }
  Strip s;
  s.nA = nA, s.nB = nB, s.n = n, s.H = H, s.H2 = H2, s.LB = LB, s.LA = LA;
  s.W = sizes.W1;
  s.H3 = sizes.H2;
  s.JA1 = TyokuSun_W1;
  // The joints leave unseamed lengths only when both joint allowances are set.
  if (TumaHazeSiro_S != 0 && TumaHazeSiro_W != 0) HazeNuki_Lengths(s.NW, s.OW, s.NS, s.OS);
  const bool w = TumaHazeSiro_W > 0, sg = TumaHazeSiro_S > 0;
  // Without a joint allowance the joint itself is not seamed: the edges beside it carry the marks.
  s.MW_up = w ? 0 : 4096;
  s.MW_dn = w ? 0 : 5120;
  s.MW_cut = w ? 3072 : 0;
  s.MS_up = sg ? 0 : 5120;
  s.MS_dn = sg ? 0 : 4096;
  s.MS_cut = sg ? 3072 : 0;
  s.MS_side = sg ? 0 : 3072;
  return s;
}

// A taper elbow with a wrap has no rib lines, nor an elbow or inner taper elbow with a sharp outer
// corner; the flag stays cleared for the rest of the run.
void Rib_Option(const Size_View& sizes) {
  if (Rib_Ari != -1) return;
  if (Development_Item().shape == "ｴﾙﾎﾞ" || Development_Item().shape == "内ﾃｰﾊﾟｰｴﾙﾎﾞ") {
    if (sizes.R2 == 0) Rib_Ari = 0;
  } else if (Development_Item().shape == "外ﾃｰﾊﾟｰｴﾙﾎﾞ" || Development_Item().shape == "両ﾃｰﾊﾟｰｴﾙﾎﾞ") {
    Rib_Ari = 0;
  }
}

// The rib points of the strip along its left edge, with the first index of each piece's points in `first`
// (pieces 1 to `pieces`, first[pieces + 1] one past the last point). The inner cheek's stations are counted
// back from the closed end, the closing face takes ribs at the pitch 300 centred on it, the outer cheek's
// stations run back towards end 1; a point's Y is measured from the start of its piece.
void Rib_Points(const Strip& s, int16_t pieces, std::vector<int>& first) {
  first.assign(static_cast<std::size_t>(pieces) + 2, 0);
  if (Rib_Ari != -1) {
    for (int p = 1; p <= pieces + 1; ++p) first[static_cast<std::size_t>(p)] = 1;
    return;
  }
  for (TumaRib_Rec& r : TumaRib_Pt1) r = {};
  Rib_Pitch_Set(s.W);
  const int n = s.n, c = Rib_Pitch_Count > 0 ? Rib_Pitch_Count : 0;
  const int total = 2 * n + c;
  if (total > TumaRib_Max) {
    throw Tenkai_Error(Tenkai_Msg::List_Full, "Tuma_Guru_Ribs " + std::to_string(total));
  }
  // Piece of each stretch and the start of each piece along the strip.
  const int face_piece = pieces == 3 ? 2 : 1;
  const int outer_piece = pieces;
  std::vector<double> start(static_cast<std::size_t>(pieces) + 1, 0);
  if (pieces == 2) start[2] = s.LA + s.W;
  if (pieces == 3) start[2] = s.LA, start[3] = s.LA + s.W;

  int prev_piece = 0;
  double prev_y = 0;
  for (int k = 1; k <= total; ++k) {
    double y = 0;
    int piece = 1;
    if (k <= n) {
      y = s.LA - Erubo_RibIn[static_cast<std::size_t>(n + 1 - k)].pos;
    } else if (k <= n + c) {
      y = s.LA + Rib_Pitch_Margin + (k - n - 1) * 300.0;
      piece = face_piece;
    } else {
      y = s.LA + s.W + s.LB - Erubo_RibOut[static_cast<std::size_t>(2 * n + c + 1 - k)].pos;
      piece = outer_piece;
    }
    TumaRib_Rec& r = TumaRib_Pt1[static_cast<std::size_t>(k)];
    r.X = 0;
    r.Y = y;
    if (piece != prev_piece) {
      r.dX = 0;
      r.dY = y - start[static_cast<std::size_t>(piece)];
      for (int p = prev_piece + 1; p <= piece; ++p) first[static_cast<std::size_t>(p)] = k;
    } else {
      r.dX = 0;
      r.dY = y - prev_y;
    }
    prev_piece = piece;
    prev_y = y;
  }
  for (int p = prev_piece + 1; p <= pieces + 1; ++p) first[static_cast<std::size_t>(p)] = total + 1;
}

// Openings of one face of the strip: e is added across the strip, o along it.
void Openings(const Strip& s, int16_t face, double e, double o) {
  const bool left = Muki_LR == "左";
  Tuma_KaikouFace_Rec row;
  row.Face = face;
  switch (face) {
    case Face_Inner: row.SideX = left ? 2 : 1, row.SideY = 1, row.Turn = 0; break;
    case Face_Closing: row.SideX = left ? 2 : 1, row.SideY = 2, row.Turn = -1; break;
    default: row.SideX = left ? 1 : 2, row.SideY = 2, row.Turn = 0; break;
  }
  Tuma_KaikouFace[static_cast<std::size_t>(face)] = row;
  Tuma_KaikouHaze[static_cast<std::size_t>(face)] = e;
  Tuma_KaikouOfs[static_cast<std::size_t>(face)] = o;
  for (Tuma_KaikouNo = 0; Tuma_KaikouNo <= 9; ++Tuma_KaikouNo) {
    const Kaikou_Rec& k = Kaikou_List[static_cast<std::size_t>(face)][static_cast<std::size_t>(Tuma_KaikouNo)];
    if (k.Keijyou_ID == 0) break;
    switch (face) {
      case Face_Inner:
        Tuma_KaikouX = (left ? k.X2 : k.X) + HazeSiro_W;
        Tuma_KaikouY = k.Y - s.JA1;
        break;
      case Face_Closing:
        Tuma_KaikouX = k.Y2 + e;
        Tuma_KaikouY = (left ? k.X2 : k.X) + o;
        break;
      default:
        Tuma_KaikouX = (left ? k.X : k.X2) + e;
        Tuma_KaikouY = k.Y2 + o;
        break;
    }
    Kaikou_PosTable[static_cast<std::size_t>(face)][static_cast<std::size_t>(Tuma_KaikouNo)] = {Tuma_KaikouX,
                                                                                              Tuma_KaikouY};
  }
  Kaikou_Outline_Pos(row.Face, row.SideX, row.SideY, row.Turn);
}

void Openings_Clear() {
  for (auto& face : Kaikou_PosTable) face.fill({});
  Tuma_KaikouFace.fill({});
  Tuma_KaikouOfs.fill(0);
  Tuma_KaikouHaze.fill(0);
}

// ---- Edges.

void Seam(const Seg& v, const std::string& cs, const std::string& ce, const std::string& kind) {
  Haze_Edge(v.dx, v.dy, cs, ce, kind, v.len);
}
// A record-form seam edge of length len with its edge mark, unseamed for f1 at its start and f2 at its end.
void Record(double dx, double dy, const std::string& cs, const std::string& ce, const std::string& kind, double len,
            double f1, double f2, double mark) {
  Edge_Flag = mark;
  Haze_EdgeR_Box(dx, dy, cs, ce, kind, len, f1, f2);
  Edge_Flag = 0;
}
void Record_R(double dx, double dy, const std::string& cs, const std::string& ce, const std::string& kind,
              double len, double f1, double f2, double mark) {
  Edge_Flag = mark;
  Haze_EdgeR(dx, dy, cs, ce, kind, len, f1, f2);
  Edge_Flag = 0;
}

// Side A up from end 1: V notches between segments and into the closing face.
void Inner_Up(const Strip& s) {
  for (int k = 1; k <= s.nA; ++k)
    Seam(Up(Side_A(), k), k == 1 ? Tuma_Cut_None : Tuma_Cut_V, Tuma_Cut_V, Tuma_Seam_Double);
}
// Side A back down to end 1.
void Inner_Down(const Strip& s) {
  for (int k = s.nA; k >= 1; --k)
    Seam(Down(Side_A(), k), Tuma_Cut_V, k == 1 ? Tuma_Cut_None : Tuma_Cut_V, Tuma_Seam_Double);
}
void End1_Edge(double angle, double width) {
  Setu_Edge(angle, 1, Tuma_Seam_Double, 0, 0, Tuma_Cut_None, Tuma_Cut_None, width);
}

// The outer side of a later piece up from its joint and back down to it: its first segment is a record
// edge that may leave the joint end unseamed, a second segment a plain seam edge.
void Outer_Piece_Edges(const Strip& s, const std::string& joint_cut, double free, double mark_up,
                       double mark_dn) {
  const std::string mid = s.nB == 2 ? Tuma_Cut_V : Tuma_Cut_None;
  const Seg b1 = Up(Side_B(), 1);
  Record(b1.dx, b1.dy, joint_cut, mid, Tuma_Seam_Double, b1.len, free, 0, mark_up);
  if (s.nB == 2) Seam(Up(Side_B(), 2), Tuma_Cut_V, Tuma_Cut_None, Tuma_Seam_Double);
  End1_Edge(90, s.H);
  Edge_Angle1 = Edge_Angle2 = 180;
  if (s.nB == 2) Seam(Down(Side_B(), 2), Tuma_Cut_None, Tuma_Cut_V, Tuma_Seam_Double);
  const Seg d1 = Down(Side_B(), 1);
  Record(d1.dx, d1.dy, mid, joint_cut, Tuma_Seam_Double, d1.len, 0, free, mark_dn);
}

// ---- Inner-shape marks. M is a move, L a marking line.

void M(double dx, double dy) { Kei_Move(dx, dy); }
void L(double dx, double dy) { Kei_Line(dx, dy); }
void Kei_Start(double x) { Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x, 0}); }
// Each segment up, with a mark across the strip at its top.
void Kei_Up_Marked(const Erubo_Edge_Table& side, int count, double H) {
  for (int k = 1; k <= count; ++k) {
    const Seg v = Up(side, k);
    M(v.dx, v.dy), M(H, 0), L(-H, 0);
  }
}
void Kei_Down(const Erubo_Edge_Table& side, int count) {
  for (int k = count; k >= 1; --k) {
    const Seg v = Down(side, k);
    M(v.dx, v.dy);
  }
}
// The end-1 line across the bottom and its straight run beyond it.
void Kei_Bottom_End(const Strip& s) {
  M(-s.H2, 0), L(s.H2, 0), M(0, -s.JA1), M(-s.H2, 0), M(0, s.JA1);
}
// The end-1 straight run beyond the top edge.
void Kei_Top_End(const Strip& s) { M(0, s.JA1), M(s.H, 0), M(0, -s.JA1); }

// ---- Ribs and folds.

// The rib points first..last of a piece across the strip in a zigzag, from x0 at the piece's start.
void Rib_Group(const Strip& s, int first, int last, double x0) {
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, x0, 0});
    for (int k = first; k <= last; ++k) {
      const TumaRib_Rec& r = TumaRib_Pt1[static_cast<std::size_t>(k)];
      Rib_Move(r.dX, r.dY);
      Rib_Line((k - first) % 2 == 0 ? s.H : -s.H, 0);
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start, Op::Piece_End});
}

// ---- Area.

// The sheet area (m²) of the polygon of the given edge increments.
double Polygon_M2(const std::vector<std::pair<double, double>>& edges) {
  std::vector<double> xs(edges.size() + 1, 0), ys(edges.size() + 1, 0);
  for (std::size_t i = 0; i < edges.size(); ++i) xs[i + 1] = edges[i].first, ys[i + 1] = edges[i].second;
  return Polygon_Area(ys, xs, static_cast<int16_t>(edges.size())) / 1e6;
}
void Add_Up(std::vector<std::pair<double, double>>& e, const Erubo_Edge_Table& side, int count) {
  for (int k = 1; k <= count; ++k) e.emplace_back(Up(side, k).dx, Up(side, k).dy);
}
void Add_Down(std::vector<std::pair<double, double>>& e, const Erubo_Edge_Table& side, int count) {
  for (int k = count; k >= 1; --k) e.emplace_back(Down(side, k).dx, Down(side, k).dy);
}

// ---- Contour frame.

// Opens a piece: its start mark, its openings, its start entry; returns where the start entry stands.
std::size_t Piece_Open(const Strip& s, const std::vector<std::pair<int16_t, std::pair<double, double>>>& faces) {
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  for (const auto& f : faces) Openings(s, f.first, f.second.first, f.second.second);
  const auto at = static_cast<std::size_t>(Outline_Cnt);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Edge_Angle1 = Edge_Angle2 = 180;
  return at;
}

void Piece_Close(std::size_t at, int piece, int area_plate, double area) {
  Tuma_Contour_Check(static_cast<double>(at), "piece " + std::to_string(piece) + " of the wrap-around side plate");
  Plate_Area(area_plate) = area;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

// The outer cheek of a side plate split into pieces, once its edges are drawn: its net outline and fold
// lines, its rib lines (rib points first_rib to last_rib) and its area, which adds the end-1 joint
// allowance over H2 and the seam allowance `seam_w` to the piece before it over H; piece `piece` closes
// with its area on plate piece + 2.
void Outer_Cheek_Close(const Strip& s, double H, double H2, std::size_t at, int piece, int first_rib, int last_rib,
                       double seam_w) {
  Kei_Start(0);
  Kei_Up_Marked(Side_B(), s.nB, H);
  Kei_Top_End(s);
  Kei_Down(Side_B(), s.nB);
  M(-H, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Rib_Group(s, first_rib, last_rib, 0);

  std::vector<std::pair<double, double>> e;
  Add_Up(e, Side_B(), s.nB);
  e.emplace_back(H, 0);
  Add_Down(e, Side_B(), s.nB);
  e.emplace_back(-H2, 0);
  Piece_Close(at, piece, piece + 2, Polygon_M2(e) + s.JA1 * H2 / 1e6 + seam_w * H / 1e6);
}

// The strip of one call with the rib option settled, the rib points of its `pieces` pieces (the first index
// of each piece's points in `first`) and the openings cleared.
Strip Strip_Start(const Size_View& sizes, int16_t nA, int16_t nB, double H, double H2, int16_t n, double LB, double LA,
                  int16_t maxA, int16_t maxB, int16_t pieces, std::vector<int>& first) {
  const Strip s = Strip_Of(sizes, nA, nB, H, H2, n, LB, LA, maxA, maxB);
  Rib_Option(sizes);
  Rib_Points(s, pieces, first);
  Openings_Clear();
  return s;
}

// The inner cheek, piece 1, once its edges are drawn and its net outline has come back to the top of side
// A: down side A and across the bottom end, its rib lines (the first piece's rib points) and its area on
// plate 3, the polygon up side A, along the edges `top`, down side A and back over H2, with the end-1
// joint allowance `joint_m2` and the seam allowance `seam_m2` added.
void Inner_Cheek_Close(const Strip& s, std::size_t at, const std::vector<int>& first,
                       const std::vector<std::pair<double, double>>& top, double joint_m2, double seam_m2) {
  Kei_Down(Side_A(), s.nA);
  Kei_Bottom_End(s);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Rib_Group(s, first[1], first[2] - 1, HazeSiro_W);

  std::vector<std::pair<double, double>> e;
  Add_Up(e, Side_A(), s.nA);
  e.insert(e.end(), top.begin(), top.end());
  Add_Down(e, Side_A(), s.nA);
  e.emplace_back(-s.H2, 0);
  Piece_Close(at, 1, 3, Polygon_M2(e) + joint_m2 + seam_m2);
}

void Guru1(const Size_View& sizes, int16_t nA, int16_t nB, double H, double H2, int16_t n, double LB, double LA) {
  std::vector<int> first;
  const Strip s = Strip_Start(sizes, nA, nB, H, H2, n, LB, LA, 3, 3, 1, first);

  const std::size_t at = Piece_Open(
      s, {{Face_Inner, {0, 0}}, {Face_Closing, {HazeSiro_W, LA}}, {Face_Outer, {HazeSiro_W, LA + s.W}}});
  Inner_Up(s);
  Seam({0, s.W, s.W}, Tuma_Cut_V, Tuma_Cut_V, Tuma_Seam_Double);
  for (int k = 1; k <= s.nB; ++k)
    Seam(Up(Side_B(), k), Tuma_Cut_V, k == s.nB ? Tuma_Cut_None : Tuma_Cut_V, Tuma_Seam_Double);
  End1_Edge(90, H);
  Edge_Angle1 = Edge_Angle2 = 180;
  for (int k = s.nB; k >= 1; --k)
    Seam(Down(Side_B(), k), k == s.nB ? Tuma_Cut_None : Tuma_Cut_V, Tuma_Cut_V, Tuma_Seam_Double);
  Seam({0, -s.W, s.W}, Tuma_Cut_V, Tuma_Cut_V, Tuma_Seam_Double);
  Inner_Down(s);
  End1_Edge(270, H);

  Kei_Start(HazeSiro_W);
  Kei_Up_Marked(Side_A(), s.nA, H);
  M(0, s.W), M(H, 0), L(-H, 0);
  Kei_Up_Marked(Side_B(), s.nB, H);
  Kei_Top_End(s);
  Kei_Down(Side_B(), s.nB);
  M(0, -s.W);
  std::vector<std::pair<double, double>> top{{0, s.W}};
  Add_Up(top, Side_B(), s.nB);
  top.emplace_back(H2, 0);
  Add_Down(top, Side_B(), s.nB);
  top.emplace_back(0, -s.W);
  Inner_Cheek_Close(s, at, first, top, 2 * s.JA1 * H2 / 1e6, 0);
}

void Guru2(const Size_View& sizes, int16_t nA, int16_t nB, double H, double H2, int16_t n, double LB, double LA) {
  std::vector<int> first;
  const Strip s = Strip_Start(sizes, nA, nB, H, H2, n, LB, LA, 3, 2, 2, first);

  // Piece 1: the inner cheek and the closing face, cut where the closing face meets the outer cheek.
  std::size_t at = Piece_Open(s, {{Face_Inner, {0, 0}}, {Face_Closing, {HazeSiro_W, LA}}});
  Inner_Up(s);
  Record(0, s.W, Tuma_Cut_V, Tuma_Cut_Square, Tuma_Seam_Double, s.W, 0, s.OW, s.MW_up);
  Record(H, 0, Tuma_Cut_Square, Tuma_Cut_Square, Seam_Tuma_W, H, s.NW, s.NW, s.MW_cut);
  Record(0, -s.W, Tuma_Cut_Square, Tuma_Cut_V, Tuma_Seam_Double, s.W, s.OW, 0, s.MW_dn);
  Inner_Down(s);
  End1_Edge(270, H);

  Kei_Start(HazeSiro_W);
  Kei_Up_Marked(Side_A(), s.nA, H);
  M(0, s.W), M(H, 0), M(0, -s.W);
  Inner_Cheek_Close(s, at, first, {{0, s.W}, {H, 0}, {0, -s.W}}, s.JA1 * H2 / 1e6, TumaHazeSiro_W * H / 1e6);

  // Piece 2: the outer cheek, joined to piece 1 by a single seam.
  at = Piece_Open(s, {{Face_Outer, {0, 0}}});
  Outer_Piece_Edges(s, Tuma_Cut_Slope, s.OS, s.MS_up, s.MS_dn);
  Record_R(-s.H3, 0, Tuma_Cut_Square, Tuma_Cut_Square, Seam_Tuma_S, s.H3, s.NS, s.NS, s.MS_cut);

  Outer_Cheek_Close(s, H, H2, at, 2, first[2], first[3] - 1, TumaHazeSiro_S);
}

void Guru3(const Size_View& sizes, int16_t nA, int16_t nB, double H, double H2, int16_t n, double LB, double LA) {
  std::vector<int> first;
  const Strip s = Strip_Start(sizes, nA, nB, H, H2, n, LB, LA, 2, 2, 3, first);

  // Piece 1: the inner cheek alone, with inner seams.
  std::size_t at = Piece_Open(s, {{Face_Inner, {0, 0}}});
  if (s.nA == 2) {
    Seam(Up(Side_A(), 1), Tuma_Cut_None, Tuma_Cut_V, Tuma_Seam_Inner);
    const Seg a2 = Up(Side_A(), 2);
    Record(a2.dx, a2.dy, Tuma_Cut_V, Tuma_Cut_Square, Tuma_Seam_Inner, a2.len, 0, s.OW, s.MW_up);
  } else {
    const Seg a1 = Up(Side_A(), 1);
    Record(a1.dx, a1.dy, Tuma_Cut_None, Tuma_Cut_Square, Tuma_Seam_Inner, a1.len, 0, s.OW, s.MW_up);
  }
  Record(H, 0, Tuma_Cut_Square, Tuma_Cut_Square, Tuma_Seam_Inner, H, s.NW, s.NW, s.MW_cut);
  if (s.nA == 2) {
    const Seg a2 = Down(Side_A(), 2);
    Record(a2.dx, a2.dy, Tuma_Cut_Square, Tuma_Cut_V, Tuma_Seam_Inner, a2.len, s.OW, 0, s.MW_dn);
    Seam(Down(Side_A(), 1), Tuma_Cut_V, Tuma_Cut_None, Tuma_Seam_Inner);
  } else {
    const Seg a1 = Down(Side_A(), 1);
    Record(a1.dx, a1.dy, Tuma_Cut_Square, Tuma_Cut_None, Tuma_Seam_Inner, a1.len, s.OW, 0, s.MW_dn);
  }
  Setu_Edge_Uchi(270, 1, Tuma_Seam_Double, 0, 0, Tuma_Cut_None, Tuma_Cut_None, H, -1, -1);

  Kei_Start(UchiHazeSiro_W);
  for (int k = 1; k <= s.nA; ++k) {
    const Seg v = Up(Side_A(), k);
    M(v.dx, v.dy), M(H, 0);
    if (k < s.nA) L(-H, 0);
  }
  Inner_Cheek_Close(s, at, first, {{H, 0}}, s.JA1 * H2 / 1e6, TumaHazeSiro_W * H / 1e6);

  // Piece 2: the closing face, sloped cuts at both corners going up and square cuts coming down.
  at = Piece_Open(s, {{Face_Closing, {0, 0}}});
  Record(0, s.W, Tuma_Cut_Slope, Tuma_Cut_Slope, Tuma_Seam_Double, s.W, s.OS, s.OS, s.MS_side);
  Record_R(H, 0, Tuma_Cut_Square, Tuma_Cut_Square, Seam_Tuma_S, H, s.NS, s.NS, s.MS_cut);
  Record(0, -s.W, Tuma_Cut_Square, Tuma_Cut_Square, Tuma_Seam_Double, s.W, s.OS, s.OS, s.MS_side);
  Record_R(-H, 0, Tuma_Cut_Square, Tuma_Cut_Square, Seam_Tuma_S, H, s.NS, s.NS, s.MS_cut);

  Kei_Start(0);
  M(0, s.W), M(H, 0), M(0, -s.W), M(-H, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Rib_Group(s, first[2], first[3] - 1, 0);
  Piece_Close(at, 2, 4, Polygon_M2({{0, s.W}, {H, 0}, {0, -s.W}, {-H, 0}}) + 2 * TumaHazeSiro_S * H / 1e6);

  // Piece 3: the outer cheek, joined to the closing face by a double seam.
  at = Piece_Open(s, {{Face_Outer, {0, 0}}});
  Outer_Piece_Edges(s, Tuma_Cut_Square, s.OW, s.MW_dn, s.MW_up);
  Record(-s.H3, 0, Tuma_Cut_Square, Tuma_Cut_Square, Seam_Tuma_W, s.H3, s.NW, s.NW, s.MW_cut);

  Outer_Cheek_Close(s, H, H2, at, 3, first[3], first[4] - 1, TumaHazeSiro_W);
}

}  // namespace tuma_guru_detail

void TumaIta_Erubo_Guru1(const Size_View& sizes, int16_t nA, int16_t nB, double H, double H2, int16_t n, double LB,
                         double LA) {
  tuma_guru_detail::Guru1(sizes, nA, nB, H, H2, n, LB, LA);
}
void TumaIta_Erubo_Guru2(const Size_View& sizes, int16_t nA, int16_t nB, double H, double H2, int16_t n, double LB,
                         double LA) {
  tuma_guru_detail::Guru2(sizes, nA, nB, H, H2, n, LB, LA);
}
void TumaIta_Erubo_Guru3(const Size_View& sizes, int16_t nA, int16_t nB, double H, double H2, int16_t n, double LB,
                         double LA) {
  tuma_guru_detail::Guru3(sizes, nA, nB, H, H2, n, LB, LA);
}

}  // namespace mrx6
