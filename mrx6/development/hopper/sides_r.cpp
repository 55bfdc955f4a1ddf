#include "mrx6/development/hopper/sides_r.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

HopRRib_Table HopRRibL_Pt1(HopRRib_Max + 1), HopRRibL_Pt2(HopRRib_Max + 1), HopRRibR_Pt1(HopRRib_Max + 1),
    HopRRibR_Pt2(HopRRib_Max + 1);

namespace tuma_hopper_r {

const std::string HopR_Seam_Tuma_S = "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ";
const std::string HopR_Seam_Join_W = "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ";
const std::string HopR_Seam_Center_S = "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ ｾﾝﾀｰ繋ぎ";
const std::string HopR_Seam_Center_W = "ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ ｾﾝﾀｰ繋ぎ";
// The pitch of the rib lines across the closing face.
constexpr double HopR_Rib_Pitch = 300;

// The rib ends come from the body's development, which sizes the tables for its ribs; a count beyond
// what they hold would draw ribs to nowhere, so it stops the run instead.
void HopR_Rib_Check(int16_t RibCnt) {
  const std::size_t held =
      std::min({HopRRibL_Pt1.size(), HopRRibL_Pt2.size(), HopRRibR_Pt1.size(), HopRRibR_Pt2.size()});
  if (RibCnt > 0 && static_cast<std::size_t>(RibCnt) >= held) {
    throw Tenkai_Error(Tenkai_Msg::Ribs_Max, Tenkai_Shape, RibCnt, held == 0 ? 0 : held - 1);
  }
}

// The ribs of one wall, zigzagging across from its long edge 1.
void HopR_Wall_Ribs(const HopRRib_Table& p1, const HopRRib_Table& p2, int16_t RibCnt) {
  for (Tuma_Idx = 1; Tuma_Idx <= RibCnt; ++Tuma_Idx) {
    const TumaRib_Rec& a = p1[static_cast<std::size_t>(Tuma_Idx)];
    const TumaRib_Rec& b = p2[static_cast<std::size_t>(Tuma_Idx)];
    Rib_Zigzag_Line(Tuma_Idx, a, b);
  }
}

// The rib lines of the closing face, s2 long between its folds or cut edges: n lines at a 300 pitch,
// centred with the margin m, alternately across and back; the first reached by the entry move.
struct HopR_Face_Ribs {
  int16_t n = 0;
  double m = 0;
};
HopR_Face_Ribs HopR_Face_Layout(double s2) {
  HopR_Face_Ribs f;
  f.n = static_cast<int16_t>(Round_Up(s2 / HopR_Rib_Pitch, 0) - 1);
  f.m = f.n > 0 ? (s2 - (f.n - 1) * HopR_Rib_Pitch) / 2 : s2;
  return f;
}
void HopR_Face_Lines(const HopR_Face_Ribs& f, double s1, double entryX, double entryY) {
  for (int16_t k = 1; k <= f.n; ++k) {
    if (k % 2 == 1) {
      if (k == 1) {
        Rib_Move(entryX, entryY);
      } else {
        Rib_Move(0, HopR_Rib_Pitch);
      }
      Rib_Line(s1, 0);
    } else {
      Rib_Move(0, HopR_Rib_Pitch);
      Rib_Line(-s1, 0);
    }
  }
}
// From the last face line to the left edge at the far end of the face.
void HopR_Face_Leave(const HopR_Face_Ribs& f, double s1) {
  if (f.n % 2 == 1) {
    Rib_Move(-s1, f.m);
  } else {
    Rib_Move(0, f.m);
  }
}

// Double seam edge along v, of its own length.
void HopR_Edge(double x, double y, const std::string& a, const std::string& b) {
  Haze_Edge(x, y, a, b, Tuma_Seam_Double, std::hypot(x, y));
}
void HopR_EdgeBox(double x, double y, const std::string& a, const std::string& b, double p, double q) {
  Haze_EdgeR_Box(x, y, a, b, Tuma_Seam_Double, std::hypot(x, y), p, q);
}
// A cut edge between pieces, marked as a connection edge of both kinds.
void HopR_Cut_EdgeR(double x, const std::string& kind, double nw) {
  Edge_Flag = 3072;
  Haze_EdgeR(x, 0, Tuma_Cut_Square, Tuma_Cut_Square, kind, std::fabs(x), nw, nw);
  Edge_Flag = 0;
}
void HopR_Cut_EdgeR_Box(double x, double nw) {
  Edge_Flag = 3072;
  Haze_EdgeR_Box(x, 0, Tuma_Cut_Square, Tuma_Cut_Square, HopR_Seam_Join_W, std::fabs(x), nw, nw);
  Edge_Flag = 0;
}
void HopR_Cut_Tuma(double x, const std::string& kind) {
  Edge_Flag = 3072;
  Haze_Edge_Tuma(x, 0, Tuma_Cut_Square, kind, std::fabs(x));
  Edge_Flag = 0;
}
// The two short edges of the strip: connection end 1 across the top of the right wall and the bottom of
// the left wall, square corners without cuts.
void HopR_Top(int16_t end, double s1) {
  Setu_Edge(90, end, Tuma_Seam_Double, 0, 0, Tuma_Cut_None, Tuma_Cut_None, s1);
}
void HopR_Bottom(int16_t end, double s1) {
  Setu_Edge(270, end, Tuma_Seam_Double, 0, 0, Tuma_Cut_None, Tuma_Cut_None, s1);
}

// The inner-shape moves: 'M' Kei_Move, 'L' Kei_Line.
struct HopR_Kei {
  char op;
  double x, y;
};
void HopR_Kei_List(double x0, std::initializer_list<HopR_Kei> moves) {
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0, 0});
  for (const HopR_Kei& k : moves) {
    if (k.op == 'M') {
      Kei_Move(k.x, k.y);
    } else {
      Kei_Line(k.x, k.y);
    }
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
}

double HopR_Area(std::initializer_list<std::pair<double, double>> edges) {
  std::vector<double> dx{0}, dy{0};
  for (auto [x, y] : edges) {
    dx.push_back(x);
    dy.push_back(y);
  }
  return Polygon_Area(dx, dy, static_cast<int16_t>(dx.size() - 1));
}

// A piece of the wrap-around strip: its contour start and corner state, then, once its outline is drawn,
// its lists and its end.
double HopR_Piece_Start() {
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Edge_Angle1 = Edge_Angle2 = 180;
  Setu_Ang1 = Setu_Ang2 = 0;
  return start;
}
void HopR_Ribs_Open() {
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, HazeSiro_W, 0});
}
void HopR_Ribs_Close() {
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
}

// Seam-free lengths of the cut edges (NW) and of the long edges beside them (OW): none unless both
// end-plate seam allowances are set.
void HopR_Free(double& NW, double& OW) {
  double single = 0, single_overlap = 0;
  Tuma_HazeNuki_Lengths(NW, OW, single, single_overlap);
}

bool HopR_Ribs_On() { return Rib_Ari == -1; }

}  // namespace tuma_hopper_r

void TumaIta_HopperR(const Size_View& sz, const std::string& Side, int16_t Kind, double PlateH, double SetuTyoku1, double SetuTyoku2,
                     int16_t SetuNo1, int16_t SetuNo2, int16_t RibCnt) {
  using namespace tuma_hopper_r;
  const bool left = Side == "Hidari";
  if (!left && Side != "Migi") {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_HopperR_Side " + Side);
  }
  HopR_Rib_Check(RibCnt);
  const double s1 = sz.H1, s3 = sz.H2, s52 = sz.Tenchi_Top, s53 = sz.Tenchi_Bottom;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});

  // An acute corner takes the slanted slope cut, an obtuse one the square cut at end 1 and the ear
  // setting's cut at end 2; a level edge runs its allowance through both corners.
  TumaCut_Clear();
  const std::string top = Mimi_Set[2] == 2 || Mimi_Set[2] == 3 ? Tuma_Cut_Slope : Tuma_Cut_Square;
  if (s52 > 0) {
    TumaCut1_Sta = Tuma_Cut_Square;
    TumaCut1_End = Tuma_Cut_Skew;
  } else if (s52 == 0) {
    TumaCut1_Sta = TumaCut1_End = Tuma_Cut_None;
  } else {
    TumaCut1_Sta = Tuma_Cut_Skew;
    TumaCut1_End = top;
  }
  if (s53 > 0) {
    TumaCut2_Sta = top;
    TumaCut2_End = Tuma_Cut_Skew;
  } else if (s53 == 0) {
    TumaCut2_Sta = TumaCut2_End = Tuma_Cut_None;
  } else {
    TumaCut2_Sta = Tuma_Cut_Skew;
    TumaCut2_End = Tuma_Cut_Square;
  }
  Edge_Angle1 = Edge_Angle2 = 180;
  Setu_Ang1 = s52 < 0 ? Vec_Deg(PlateH, std::fabs(s52)) : 0;
  Setu_Ang2 = s53 >= 0 ? Vec_Deg(PlateH, std::fabs(s53)) : 0;

  Edge_Flag = 3072;
  Haze_Edge(-s52, PlateH, TumaCut1_Sta, TumaCut1_End, Tuma_Seam_Double, std::hypot(s52, PlateH));
  Edge_Flag = 0;
  Setu_Edge(90, SetuNo2, Tuma_Seam_Double, Setu_Ang1, Setu_Ang2, TumaCut1_End, TumaCut2_Sta, s3);
  Edge_Flag = 3072;
  Haze_Edge(s53, -PlateH, TumaCut2_Sta, TumaCut2_End, Tuma_Seam_Double, std::hypot(s53, PlateH));
  Edge_Flag = 0;
  const bool joined = (left && (Kind == 2 || Kind == 4)) || (!left && (Kind == 3 || Kind == 4));
  if (joined) {
    TumaIta_EdgeW_A(s1, SetuTyoku1, TumaCut2_End, TumaCut1_Sta);
  } else {
    Setu_Edge(270, SetuNo1, Tuma_Seam_Double, Setu_Ang2, Setu_Ang1, TumaCut2_End, TumaCut1_Sta, s1);
  }
  Tuma_Contour_Check(start, (left ? "left" : "right") + std::string(" side plate of ") + Development_Item().shape);

  const double x0 = TumaCut1_Sta == Tuma_Cut_None ? HazeSiro_W : 0;
  HopR_Kei_List(x0, {{'M', -s52, PlateH}, {'M', s3, 0}, {'L', -s3, 0}, {'M', 0, SetuTyoku2}, {'M', s3, 0},
                     {'M', 0, -SetuTyoku2}, {'M', s53, -PlateH}, {'M', -s1, 0}, {'L', s1, 0},
                     {'M', 0, -SetuTyoku1}, {'M', -s1, 0}, {'M', 0, SetuTyoku1}});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, x0, 0});
  HopR_Wall_Ribs(left ? HopRRibL_Pt1 : HopRRibR_Pt1, left ? HopRRibL_Pt2 : HopRRibR_Pt2, RibCnt);
  HopR_Ribs_Close();

  // The body, both straights and, on every plate of a branch piece, the joined end's extension.
  double area = HopR_Area({{-s52, PlateH}, {s3, 0}, {s53, -PlateH}, {-s1, 0}}) / 1000000;
  area += (s1 * SetuTyoku1 + s3 * SetuTyoku2) / 1000000;
  if (Kind == 2 || Kind == 3 || Kind == 4) area += s1 * Mata23_Set.抱き合せ部_S / 1000000;
  Plate_Area(left ? 3 : 4) = area;
}

void TumaIta_HopperR_1Mai(const Size_View& sz, const std::string& Text, int16_t Number, double HeightL, double HeightR, double SetuTyoku1,
                          double SetuTyoku2, int16_t SetuNo1, int16_t SetuNo2, int16_t RibCnt) {
  using namespace tuma_hopper_r;
  (void)Text, (void)Number, (void)SetuTyoku2, (void)SetuNo2;
  HopR_Rib_Check(RibCnt);
  const double s1 = sz.H1, s2 = sz.W2, HL = HeightL, HR = HeightR, T1 = SetuTyoku1;
  const std::string &N = Tuma_Cut_None, &V = Tuma_Cut_V;

  const double start = HopR_Piece_Start();
  HopR_Edge(0, HL, N, V);
  HopR_Edge(0, s2, V, V);
  HopR_Edge(0, HR, V, N);
  HopR_Top(SetuNo1, s1);
  HopR_Edge(0, -HR, N, V);
  HopR_Edge(0, -s2, V, V);
  HopR_Edge(0, -HL, V, N);
  HopR_Bottom(SetuNo1, s1);
  Tuma_Contour_Check(start, "wrap-around side plate of " + Development_Item().shape);

  HopR_Kei_List(HazeSiro_W, {{'M', 0, HL},   {'M', s1, 0},  {'L', -s1, 0}, {'M', 0, s2},  {'M', s1, 0},
                             {'L', -s1, 0},  {'M', 0, HR},  {'M', s1, 0},  {'L', -s1, 0}, {'M', 0, T1},
                             {'M', s1, 0},   {'M', 0, -T1}, {'M', 0, -HR}, {'M', 0, -s2}, {'M', 0, -HL},
                             {'M', -s1, 0},  {'L', s1, 0},  {'M', 0, -T1}, {'M', -s1, 0}});
  HopR_Ribs_Open();
  if (HopR_Ribs_On()) {
    HopR_Wall_Ribs(HopRRibL_Pt1, HopRRibL_Pt2, RibCnt);
    // From the left wall's last rib to the closing face: the pen stands on the right edge after an odd
    // count of wall ribs, on the left after an even one.
    const bool odd = RibCnt % 2 == 1;
    const auto last = static_cast<std::size_t>(RibCnt < 0 ? 0 : RibCnt);
    const double y0 = HL - (odd ? HopRRibL_Pt2[last].Y : HopRRibL_Pt1[last].Y);
    const double ex = odd ? -s1 : 0;
    const HopR_Face_Ribs f = HopR_Face_Layout(s2);
    if (f.n == 0) {
      Rib_Move(ex, y0);
    } else {
      HopR_Face_Lines(f, s1, ex, y0 + f.m);
    }
    if (f.n >= 0) HopR_Face_Leave(f, s1);
    HopR_Wall_Ribs(HopRRibR_Pt1, HopRRibR_Pt2, RibCnt);
  }
  HopR_Ribs_Close();
  Plate_Area(3) = (HopR_Area({{0, HL}, {0, s2}, {0, HR}, {s1, 0}, {0, -HR}, {0, -s2}, {0, -HL}, {-s1, 0}}) +
                   s1 * T1) /
                  1000000;
}

void TumaIta_HopperR_2Mai_Corner(const Size_View& sz, const std::string& Text, int16_t Number, double HeightL, double HeightR,
                                 double SetuTyoku1, double SetuTyoku2, int16_t SetuNo1, int16_t SetuNo2,
                                 int16_t RibCnt) {
  using namespace tuma_hopper_r;
  (void)Text, (void)Number, (void)SetuTyoku2, (void)SetuNo2;
  HopR_Rib_Check(RibCnt);
  const double s1 = sz.H1, s2 = sz.W2, HL = HeightL, HR = HeightR, T1 = SetuTyoku1;
  const std::string &N = Tuma_Cut_None, &V = Tuma_Cut_V, &Q = Tuma_Cut_Square;
  double NW = 0, OW = 0;
  HopR_Free(NW, OW);

  // Piece 1: the left wall, cut at the first fold.
  double start = HopR_Piece_Start();
  HopR_Edge(0, HL, N, Q);
  HopR_Cut_EdgeR(s1, HopR_Seam_Tuma_S, NW);
  HopR_Edge(0, -HL, Q, N);
  HopR_Bottom(SetuNo1, s1);
  Tuma_Contour_Check(start, "left piece of the wrap-around side plate of " + Development_Item().shape);
  HopR_Kei_List(HazeSiro_W, {{'M', 0, HL}, {'M', s1, 0}, {'M', 0, -HL}, {'M', -s1, 0}, {'L', s1, 0},
                             {'M', 0, -T1}, {'M', -s1, 0}, {'L', 0, T1}});
  HopR_Ribs_Open();
  if (HopR_Ribs_On()) HopR_Wall_Ribs(HopRRibL_Pt1, HopRRibL_Pt2, RibCnt);
  HopR_Ribs_Close();
  Plate_Area(3) = (HopR_Area({{0, HL}, {s1, 0}, {0, -HL}, {-s1, 0}}) + s1 * T1 + s1 * TumaHazeSiro_S) / 1000000;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // Piece 2: the closing face and the right wall, closed across the bottom by the double joining seam.
  start = HopR_Piece_Start();
  HopR_EdgeBox(0, s2, Q, V, OW, 0);
  HopR_Edge(0, HR, V, N);
  HopR_Top(SetuNo1, s1);
  HopR_Edge(0, -HR, N, V);
  HopR_EdgeBox(0, -s2, V, Q, 0, OW);
  HopR_Cut_EdgeR_Box(-s1, NW);
  Tuma_Contour_Check(start, "right piece of the wrap-around side plate of " + Development_Item().shape);
  HopR_Kei_List(HazeSiro_W, {{'M', 0, s2}, {'M', s1, 0}, {'L', -s1, 0}, {'M', 0, HR}, {'M', s1, 0},
                             {'L', -s1, 0}, {'M', 0, T1}, {'M', s1, 0}, {'M', 0, -T1}, {'M', 0, -HR},
                             {'M', 0, -s2}, {'M', -s1, 0}});
  HopR_Ribs_Open();
  if (HopR_Ribs_On()) {
    const HopR_Face_Ribs f = HopR_Face_Layout(s2);
    if (f.n == 0) {
      Rib_Move(0, s2);
    } else {
      HopR_Face_Lines(f, s1, 0, f.m);
      HopR_Face_Leave(f, s1);
    }
    HopR_Wall_Ribs(HopRRibR_Pt1, HopRRibR_Pt2, RibCnt);
  }
  HopR_Ribs_Close();
  Plate_Area(4) = (HopR_Area({{0, s2}, {0, HR}, {s1, 0}, {0, -HR}, {0, -s2}, {-s1, 0}}) + s1 * T1 +
                   s1 * TumaHazeSiro_W) /
                  1000000;
}

void TumaIta_HopperR_2Mai_Center(const Size_View& sz, const std::string& Text, int16_t Number, double HeightL, double HeightR,
                                 double SetuTyoku1, double SetuTyoku2, int16_t SetuNo1, int16_t SetuNo2,
                                 int16_t RibCnt) {
  using namespace tuma_hopper_r;
  (void)Text, (void)Number, (void)SetuTyoku2, (void)SetuNo2;
  HopR_Rib_Check(RibCnt);
  const double s1 = sz.H1, s2 = sz.W2, HL = HeightL, HR = HeightR, T1 = SetuTyoku1, h = s2 / 2;
  const std::string &N = Tuma_Cut_None, &V = Tuma_Cut_V, &Q = Tuma_Cut_Square;

  // Piece 1: the left wall and the first half of the closing face.
  double start = HopR_Piece_Start();
  HopR_Edge(0, HL, N, V);
  HopR_Edge(0, h, V, Q);
  HopR_Cut_Tuma(s1, HopR_Seam_Center_S);
  HopR_Edge(0, -h, Q, V);
  HopR_Edge(0, -HL, V, N);
  HopR_Bottom(SetuNo1, s1);
  Tuma_Contour_Check(start, "left piece of the wrap-around side plate of " + Development_Item().shape);
  HopR_Kei_List(HazeSiro_W, {{'M', 0, HL}, {'M', s1, 0}, {'L', -s1, 0}, {'M', 0, h}, {'M', s1, 0},
                             {'M', 0, -h}, {'M', 0, -HL}, {'M', -s1, 0}, {'L', s1, 0}, {'M', 0, -T1},
                             {'M', -s1, 0}, {'L', 0, T1}});
  HopR_Ribs_Open();
  if (HopR_Ribs_On()) HopR_Wall_Ribs(HopRRibL_Pt1, HopRRibL_Pt2, RibCnt);
  HopR_Ribs_Close();
  Plate_Area(3) =
      (HopR_Area({{0, HL}, {0, h}, {s1, 0}, {0, -h}, {0, -HL}, {-s1, 0}}) + s1 * T1 + s1 * Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S) /
      1000000;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // Piece 2: the second half and the right wall.
  start = HopR_Piece_Start();
  HopR_Edge(0, h, Q, V);
  HopR_Edge(0, HR, V, N);
  HopR_Top(SetuNo1, s1);
  HopR_Edge(0, -HR, N, V);
  HopR_Edge(0, -h, V, Q);
  HopR_Cut_Tuma(-s1, HopR_Seam_Center_W);
  Tuma_Contour_Check(start, "right piece of the wrap-around side plate of " + Development_Item().shape);
  HopR_Kei_List(HazeSiro_W, {{'M', 0, h}, {'M', s1, 0}, {'L', -s1, 0}, {'M', 0, HR}, {'M', s1, 0},
                             {'L', -s1, 0}, {'M', 0, T1}, {'M', s1, 0}, {'M', 0, -T1}, {'M', 0, -HR},
                             {'M', 0, -h}, {'M', -s1, 0}});
  HopR_Ribs_Open();
  if (HopR_Ribs_On()) {
    Rib_Move(0, h);
    HopR_Wall_Ribs(HopRRibR_Pt1, HopRRibR_Pt2, RibCnt);
  }
  HopR_Ribs_Close();
  Plate_Area(4) =
      (HopR_Area({{0, h}, {0, HR}, {s1, 0}, {0, -HR}, {0, -h}, {-s1, 0}}) + s1 * T1 + s1 * Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W) /
      1000000;
}

void TumaIta_HopperR_3Mai(const Size_View& sz, const std::string& Text, int16_t Number, double HeightL, double HeightR, double SetuTyoku1,
                          double SetuTyoku2, int16_t SetuNo1, int16_t SetuNo2, int16_t RibCnt) {
  using namespace tuma_hopper_r;
  (void)Text, (void)Number, (void)SetuTyoku2, (void)SetuNo2;
  HopR_Rib_Check(RibCnt);
  const double s1 = sz.H1, s2 = sz.W2, HL = HeightL, HR = HeightR, T1 = SetuTyoku1;
  const std::string &N = Tuma_Cut_None, &Q = Tuma_Cut_Square;
  double NW = 0, OW = 0;
  HopR_Free(NW, OW);

  // Piece 1: the left wall.
  double start = HopR_Piece_Start();
  HopR_EdgeBox(0, HL, N, Q, 0, OW);
  HopR_Cut_EdgeR_Box(s1, NW);
  HopR_EdgeBox(0, -HL, Q, N, OW, 0);
  HopR_Bottom(SetuNo1, s1);
  Tuma_Contour_Check(start, "left piece of the wrap-around side plate of " + Development_Item().shape);
  HopR_Kei_List(HazeSiro_W, {{'M', 0, HL}, {'M', s1, 0}, {'M', 0, -HL}, {'M', -s1, 0}, {'L', s1, 0},
                             {'M', 0, -T1}, {'M', -s1, 0}, {'L', 0, T1}});
  HopR_Ribs_Open();
  if (HopR_Ribs_On()) HopR_Wall_Ribs(HopRRibL_Pt1, HopRRibL_Pt2, RibCnt);
  HopR_Ribs_Close();
  Plate_Area(3) = (HopR_Area({{0, HL}, {s1, 0}, {0, -HL}, {-s1, 0}}) + s1 * T1 + s1 * TumaHazeSiro_S) / 1000000;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // Piece 2: the closing face, single end-plate seams across both cut edges.
  start = HopR_Piece_Start();
  HopR_Edge(0, s2, Q, Q);
  HopR_Cut_EdgeR(s1, HopR_Seam_Tuma_S, NW);
  HopR_Edge(0, -s2, Q, Q);
  HopR_Cut_EdgeR(-s1, HopR_Seam_Tuma_S, NW);
  Tuma_Contour_Check(start, "middle piece of the wrap-around side plate of " + Development_Item().shape);
  HopR_Kei_List(HazeSiro_W, {{'M', 0, s2}, {'M', s1, 0}, {'M', 0, -s2}, {'M', -s1, 0}});
  HopR_Ribs_Open();
  if (HopR_Ribs_On()) {
    const HopR_Face_Ribs f = HopR_Face_Layout(s2);
    HopR_Face_Lines(f, s1, 0, f.m);
  }
  HopR_Ribs_Close();
  Plate_Area(4) = (HopR_Area({{0, s2}, {s1, 0}, {0, -s2}, {-s1, 0}}) + s1 * TumaHazeSiro_W) / 1000000;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // Piece 3: the right wall, closed across the bottom by the double joining seam.
  start = HopR_Piece_Start();
  HopR_EdgeBox(0, HR, Q, N, OW, 0);
  HopR_Top(SetuNo1, s1);
  HopR_EdgeBox(0, -HR, N, Q, 0, OW);
  HopR_Cut_EdgeR_Box(-s1, NW);
  Tuma_Contour_Check(start, "right piece of the wrap-around side plate of " + Development_Item().shape);
  HopR_Kei_List(HazeSiro_W, {{'M', 0, HR}, {'M', s1, 0}, {'L', -s1, 0}, {'M', 0, T1}, {'M', s1, 0},
                             {'M', 0, -T1}, {'M', 0, -HR}, {'M', -s1, 0}});
  HopR_Ribs_Open();
  if (HopR_Ribs_On()) HopR_Wall_Ribs(HopRRibR_Pt1, HopRRibR_Pt2, RibCnt);
  HopR_Ribs_Close();
  Plate_Area(5) = (HopR_Area({{0, HR}, {s1, 0}, {0, -HR}, {-s1, 0}}) + s1 * T1 + s1 * TumaHazeSiro_S) / 1000000;
}

void Reset_Tenkai_Tuma_HopperR_State() {
  for (HopRRib_Table* t : {&HopRRibL_Pt1, &HopRRibL_Pt2, &HopRRibR_Pt1, &HopRRibR_Pt2}) {
    t->assign(HopRRib_Max + 1, TumaRib_Rec{});
  }
}

}  // namespace mrx6
