#include "mrx6/development/elbow/sides.h"

#include <cmath>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/elbow/plates.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/core/side_plate_area.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"

namespace mrx6 {

namespace {

bool R_Elbow_Shape(const std::string& s) {
  return s == "ｴﾙﾎﾞ" || s == "内ﾃｰﾊﾟｰｴﾙﾎﾞ" || s == "外ﾃｰﾊﾟｰｴﾙﾎﾞ" || s == "両ﾃｰﾊﾟｰｴﾙﾎﾞ";
}
bool R_Inner_Taper(const std::string& s) { return s == "内ﾃｰﾊﾟｰｴﾙﾎﾞ" || s == "両ﾃｰﾊﾟｰｴﾙﾎﾞ"; }

// How a piece of a long edge of the inner plate of an inner-tapered elbow is drawn: a straight part too
// short for its seam (the flag of its end is -1) is a plain move, every other piece is seamed. The
// flag of end B can only be set when leg B has a straight, which is then piece 1; that of end A when leg
// A has one, which is then piece n. Both long edges follow the same rule: the bottom edge is the top
// edge drawn back, and the taper between the straights is seamed to the top and bottom plates on both.
enum class R_Piece_Draw { Seam, Plain };

R_Piece_Draw R_Taper_Piece(int16_t h, int16_t n) {
  if (h == 1 && Corner_RightCut_W[2] == -1) return R_Piece_Draw::Plain;
  if (h == n && n >= 2 && Corner_RightCut_W[1] == -1) return R_Piece_Draw::Plain;
  return R_Piece_Draw::Seam;
}

// One long edge of the plate: edge 1 up over pieces 1 to n, edge 2 down over pieces n to 1.
void R_Long_Edge(const Erubo_Edge_Table& table, const std::string& Side, int16_t edge, int16_t n) {
  const bool taper = Side == "Uchi" && R_Inner_Taper(Tenkai_Shape);
  const std::string& seam = Side == "Soto" ? Tuma_Seam_Double : Tuma_Seam_Inner;
  for (int16_t i = 1; i <= n; ++i) {
    const int16_t h = edge == 1 ? i : static_cast<int16_t>(n - i + 1);
    const Erubo_Edge_Rec& p = table[static_cast<std::size_t>(h)][static_cast<std::size_t>(edge)];
    const double dy = edge == 1 ? p.dy : -p.dy;
    const R_Piece_Draw draw = taper ? R_Taper_Piece(h, n) : R_Piece_Draw::Seam;
    if (draw == R_Piece_Draw::Seam) {
      Haze_Edge(p.dx, dy, p.Cut_S, p.Cut_E, seam, p.length);
    } else {
      Outline_Add(p.dx, dy, 0);
    }
  }
}

void R_Check_Tables(int16_t n, int16_t ribs) {
  if (n < 1 || n > 3) {
    throw Tenkai_Error(Tenkai_Msg::Side_Pieces, Tenkai_Shape, n);
  }
  // The rib places come from the elbow's rib stations, which hold twenty.
  if (ribs > Erubo_RibMax) {
    throw Tenkai_Error(Tenkai_Msg::Ribs_Max, Tenkai_Shape, ribs, Erubo_RibMax);
  }
}

// The openings of the plate's face, placed from the side the item's direction measures them from.
void R_Openings(const std::string& Side, int16_t face, double SetuTyoku2) {
  if (Muki_LR == "左") Tuma_KaikouSide = Side == "Soto" ? 1 : 2;
  if (Muki_LR == "右") Tuma_KaikouSide = Side == "Soto" ? 2 : 1;
  const auto f = static_cast<std::size_t>(face);
  Tuma_KaikouOfs[f] = 0;
  Tuma_KaikouHaze[f] = SetuCut_A_End == Tuma_Cut_None ? HazeSiro_W : 0;
  Tuma_KaikouFace[f] = {face, Tuma_KaikouSide, 1, 0};
  const bool fromX = (Side == "Soto" && Muki_LR == "左") || (Side == "Uchi" && Muki_LR == "右");
  for (Tuma_KaikouNo = 0; Tuma_KaikouNo <= 9; ++Tuma_KaikouNo) {
    const Kaikou_Rec& r = Kaikou_List[f][static_cast<std::size_t>(Tuma_KaikouNo)];
    if (r.Keijyou_ID == 0) break;
    Tuma_KaikouRef = fromX ? r.X : r.X2;
    Tuma_KaikouX = Tuma_KaikouRef + Tuma_KaikouHaze[f];
    Tuma_KaikouY = r.Y - SetuTyoku2 + Tuma_KaikouOfs[f];
    Kaikou_PosTable[f][static_cast<std::size_t>(Tuma_KaikouNo)] = {Tuma_KaikouX, Tuma_KaikouY};
  }
  Kaikou_Outline_Pos(face, Tuma_KaikouSide, 1, 0);
}

}  // namespace

double Tuma_Erubo_StartX(const Size_View& s, double allowance) {
  const double s52 = s.Tenchi_Top;
  if (s52 > 0) return s52;
  if (s52 == 0) return SetuCut_A_End == Tuma_Cut_None ? allowance : 0;
  return 0;
}

int16_t Tuma_Erubo_End2Kind(const std::string& Side, bool split) {
  const bool soto = Side == "Soto";
  const int16_t p = Part_Count[1];
  const std::string& s = Development_Item().shape;
  const bool lying = Muki_Tate == "横";
  const bool rising = Muki_Tate == "立上げ" || Muki_Tate == "立下げ" || (split && !lying);
  if (s == "２又_R-R") {
    if (lying) return soto ? (p == 1 ? 2 : p == 2 ? 1 : 0) : 3;
    if (!rising) return 0;
    if (Muki_LR2 == "左") return soto ? (p == 1 ? 2 : p == 2 ? 3 : 0) : 3;
    if (Muki_LR2 == "右") return soto ? (p == 1 ? 3 : p == 2 ? 1 : 0) : 3;
    return 0;
  }
  if (s == "２又_R-S" || (split && s == "２又_R-C")) {
    const bool rises = Muki_Tate == "立上げ" || Muki_Tate == "立下げ";
    // ２又_R-C has no direction of its own: the entry lays it flat and its stored row holds none ("なし"),
    // which an item loaded back or printed carries. What does not rise lies flat.
    if (lying || (s == "２又_R-C" && !rises)) return soto ? 2 : 3;
    return rises ? 3 : 0;
  }
  if (s == "２又_KR-KR") return soto ? (p == 1 ? 2 : p == 2 ? 1 : 0) : 3;
  if (s == "２又_KR-S" || s == "３又" || s == "２又_R-C") return soto ? 2 : 3;
  return 3;
}

void Tuma_Erubo_End2(int16_t kind, const std::string& Side, double Width2, double SetuTyoku2, int16_t EndNo2) {
  if (kind == 3) {
    if (Side == "Soto") {
      Setu_Edge(270, EndNo2, Tuma_Seam_Double, Setu_Ang2, Setu_Ang1, SetuCut_A_Sta, SetuCut_A_End, Width2);
    } else {
      if (Corner_RightCut_W[2] == -1) SetuCut_A_Sta = SetuCut_A_End = Tuma_Cut_Square;
      Setu_Edge_Uchi(270, EndNo2, Tuma_Seam_Double, Setu_Ang2, Setu_Ang1, SetuCut_A_Sta, SetuCut_A_End, Width2, -1, -1);
    }
  } else if (kind == 1) {
    TumaIta_EdgeW_A(Width2, SetuTyoku2, SetuCut_A_Sta, SetuCut_A_End);
  } else if (kind == 2) {
    TumaIta_EdgeW_B(Width2, SetuTyoku2, SetuCut_A_Sta, SetuCut_A_End);
  } else {
    throw Tenkai_Error(Tenkai_Msg::Side_No_End, Development_Item().shape, Part_Count[1]);
  }
}

double Tuma_Erubo_End2Area(int16_t kind, double Width2) {
  if (kind == 1) return Mata23_Set.抱き合せ部_S * Width2 / 1000000;
  if (kind == 2) return Mata23_Set.抱き合せ部_W * Width2 / 1000000;
  return 0;
}

bool Tuma_Erubo_RibsWanted(const Size_View& s) {
  return !(s.R2 <= 0 || s.R1 < 0 || Tenkai_Shape == "外ﾃｰﾊﾟｰｴﾙﾎﾞ" || Tenkai_Shape == "両ﾃｰﾊﾟｰｴﾙﾎﾞ" ||
           Development_Item().shape == "ﾊﾘﾏｷ_分割");
}

void Tuma_Erubo_RibPoints(const Size_View& s, const std::string& Side, double ArcLen, double Ang1, double Ang2,
                          int16_t RibCount) {
  const auto& stations = Side == "Soto" ? Erubo_RibOut : Erubo_RibIn;
  const double s52 = s.Tenchi_Top, s53 = s.Tenchi_Bottom, s3 = s.H2;
  const double t1 = std::tan(Ang1 * (PI / 180)), t2 = std::tan(Ang2 * (PI / 180));
  const std::string& shape = Tenkai_Shape;
  // Rib k's place along the plate: the stations run from end A, the plate from end 2 (end B).
  auto along = [&](int16_t k) {
    if (shape == "ｴﾙﾎﾞ" || shape == "内ﾃｰﾊﾟｰｴﾙﾎﾞ") {
      TumaRib_Y = ArcLen - stations[static_cast<std::size_t>(RibCount) + 1 - static_cast<std::size_t>(k)].pos;
    } else if (shape == "可変ｴﾙﾎﾞ_半径" || shape == "可変ｴﾙﾎﾞ_内" || shape == "可変ｴﾙﾎﾞ_芯") {
      TumaRib_Y = stations[static_cast<std::size_t>(k)].pos;
    }
  };
  auto store = [](std::array<TumaRib_Rec, TumaRib_Max + 1>& pts, int16_t k) {
    const TumaRib_Rec& prev = pts[static_cast<std::size_t>(k - 1)];
    pts[static_cast<std::size_t>(k)] = {TumaRib_X, TumaRib_Y, TumaRib_X - prev.X, TumaRib_Y - prev.Y};
  };
  for (int16_t k = 1; k <= RibCount; ++k) {
    along(k);
    TumaRib_X = s52 < 0 ? TumaRib_Y / t1 : s52 == 0 ? 0 : -TumaRib_Y / t1;
    store(TumaRib_Pt1, k);
  }
  for (int16_t k = 1; k <= RibCount; ++k) {
    along(k);
    TumaRib_X = s53 < 0 ? s3 + TumaRib_Y / t2 : s53 == 0 ? s3 : s3 - TumaRib_Y / t2;
    store(TumaRib_Pt2, k);
  }
}

void Tuma_Erubo_RibZigzag(int16_t first, int16_t last) {
  for (int16_t i = first; i <= last; ++i) {
    const TumaRib_Rec& a = TumaRib_Pt1[static_cast<std::size_t>(i)];
    const TumaRib_Rec& b = TumaRib_Pt2[static_cast<std::size_t>(i)];
    Rib_Zigzag_Line(i, a, b);
  }
}

void TumaIta_Erubo_R(const Size_View& s, const Erubo_Side_Args& a) {
  const int16_t n = a.PieceCount;
  R_Check_Tables(n, a.RibCount);
  Erubo_Edge_Table* table = TumaR_PieceTable(a.Side);
  if (!table) throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_Erubo_Side " + a.Side);
  const bool soto = a.Side == "Soto";
  const double s52 = s.Tenchi_Top, s53 = s.Tenchi_Bottom;
  const double allowance = soto ? HazeSiro_W : UchiHazeSiro_W;
  Edge_Flag = 0;

  // The corner cuts: pair B at end 1, pair A at end 2.
  TumaR_Cut_Select(s, n, a.Side, 1);
  TumaR_Cut_Select(s, n, a.Side, 2);
  const auto& cut = soto ? Soto_Cut : Uchi_Cut;
  SetuCut_B_Sta = cut[1];
  SetuCut_B_End = cut[2];
  SetuCut_A_Sta = cut[3];
  SetuCut_A_End = cut[4];

  Tuma_Kaikou_Clear();
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  if (R_Elbow_Shape(Tenkai_Shape)) R_Openings(a.Side, soto ? 3 : 4, a.SetuTyoku2);
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, s52 > 0 ? s52 : 0, 0});

  // Long edge 1 and end 1: each corner square where its long edge runs straight, else at the lean.
  Edge_Angle1 = 180 - Vec_Deg(a.ArcLen, s52);
  Edge_Angle2 = 180 - Vec_Deg(a.ArcLen, s53);
  Setu_Ang1 = s52 > 0 ? 0 : std::fabs(Vec_Deg(a.ArcLen, s52));
  Setu_Ang2 = s53 > 0 ? std::fabs(Vec_Deg(a.ArcLen, s53)) : 0;
  R_Long_Edge(*table, a.Side, 1, n);
  if (soto) {
    Setu_Edge(90, a.EndNo1, Tuma_Seam_Double, Setu_Ang1, Setu_Ang2, SetuCut_B_Sta, SetuCut_B_End, a.Width1);
  } else {
    if (Corner_RightCut_W[1] == -1) SetuCut_B_Sta = SetuCut_B_End = Tuma_Cut_Square;
    Setu_Edge_Uchi(90, a.EndNo1, Tuma_Seam_Double, Setu_Ang1, Setu_Ang2, SetuCut_B_Sta, SetuCut_B_End, a.Width1, -1,
                   -1);
  }

  // Long edge 2 and end 2.
  Edge_Angle1 = Edge_Angle2 = 180 - Vec_Deg(a.ArcLen, s53);
  Setu_Ang2 = s53 > 0 ? 0 : std::fabs(Vec_Deg(a.ArcLen, s53));
  Setu_Ang1 = s52 > 0 ? std::fabs(Vec_Deg(a.ArcLen, s52)) : 0;
  R_Long_Edge(*table, a.Side, 2, n);
  const int16_t kind = Tuma_Erubo_End2Kind(a.Side, false);
  Tuma_Erubo_End2(kind, a.Side, a.Width2, a.SetuTyoku2, a.EndNo2);
  Tuma_Contour_Check(start, (soto ? "outer" : "inner") + std::string(" side plate of ") + Tenkai_Shape);

  // Shape points: the lines between pieces and the joint lines of both ends.
  const auto P = [&](int16_t h, int16_t e) -> const Erubo_Edge_Rec& {
    return (*table)[static_cast<std::size_t>(h)][static_cast<std::size_t>(e)];
  };
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, Tuma_Erubo_StartX(s, allowance), 0});
  const double across = P(n, 1).dx + a.Width1 + P(n, 2).dx;
  for (int16_t w = 1; w <= n; ++w) {
    Kei_Move(P(w, 1).dx, P(w, 1).dy);
    if (w < n) {
      Kei_Across(across);
    }
  }
  Kei_End_Straight(a.Width1, a.SetuTyoku1);
  for (int16_t h = n; h >= 1; --h) Kei_Move(P(h, 2).dx, -P(h, 2).dy);
  Kei_End_Straight(-a.Width2, -a.SetuTyoku2);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // Ribs across the plate, starting where the body starts on the side's own allowance.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1) {
    TumaRib_Pt1.fill({});
    TumaRib_Pt2.fill({});
    if (Tuma_Erubo_RibsWanted(s)) {
      Tuma_Erubo_RibPoints(s, a.Side, a.ArcLen, a.Ang1, a.Ang2, a.RibCount);
      Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, Tuma_Erubo_StartX(s, allowance), 0});
      Tuma_Erubo_RibZigzag(1, a.RibCount);
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // Area: the net outline, the straight of each end and a joined end's extension.
  const double a1 = Side_Plate_Net_Area(n, P, a.Width1, a.Width2);
  const double a2 = (a.SetuTyoku1 * a.Width1 + a.SetuTyoku2 * a.Width2) / 1000000;
  const double a3 = Tuma_Erubo_End2Area(kind, a.Width2);
  Plate_Area(soto ? 3 : (TumaIta_Bunkatu == 2 ? 5 : 4)) = a1 + a2 + a3;
}

}  // namespace mrx6
