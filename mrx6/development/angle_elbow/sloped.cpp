#include "mrx6/development/angle_elbow/sloped.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/angle_elbow/angle_elbow.h"
#include "mrx6/development/angle_elbow/drop_round.h"
#include "mrx6/development/angle_elbow/flat.h"
#include "mrx6/development/angle_elbow/ribs.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/angle_elbow/marking_texts.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

Koubai_Values Koubai_M;

namespace koubai_detail {


double Slope(double len, double drop) { return std::fabs(drop) > 0 ? Atn_Deg(len, std::fabs(drop)) : 0; }

// One flat side plate: the top edge falling by `drop` along `len`, the second end `h2` high, the bottom
// edge by the bottom drop, the first end `h1` high; its area into element `element`.
void Side_Plate(const Size_View& s, bool inner, double len, double drop, double h1, double h2, int16_t sign_top, double b, int element) {
  SKan_Module& m = SKan_M;
  Koubai_Values& k = Koubai_M;
  const double R1 = s.R1;
  m.Edge_CutKind_Clear();
  auto& c = m.Edge_CutKind;
  c[1] = c[2] = Tuma_Cut_Slope;
  if (!inner || R1 > 1 || R1 == 0) c[3] = c[4] = b != 0 ? Tuma_Cut_Slope : Tuma_Cut_None;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  k.TumaDeg1 = drop > 0 ? std::fabs(Vec_Deg(len, drop)) : 0;
  k.TumaDeg2 = b > 0 ? 0 : std::fabs(Vec_Deg(len, b));
  const double V = Vec_Deg(std::fabs(len), std::fabs(drop));
  if (drop >= 0) Edge_Angle1 = 180, Edge_Angle2 = 180 - V;
  else Edge_Angle1 = 180 - V, Edge_Angle2 = 180;
  const int16_t sb = -1;  // the bottom edge's sign
  const std::string& seam = inner ? Tuma_Seam_Inner : Tuma_Seam_Double;
  const double T1 = m.Piece_TyokuSun1, T2 = m.Piece_TyokuSun2;
  Haze_Edge(sign_top * drop, len, c[1], c[2], seam, std::sqrt(drop * drop + len * len));
  if (inner) {
    Setu_Edge_Uchi(90, m.Piece_EndNo[2], Tuma_Seam_Double, k.TumaDeg1, k.TumaDeg2, c[2], c[3], h2, -1, -1);
  } else {
    Setu_Edge(90, m.Piece_EndNo[2], Tuma_Seam_Double, k.TumaDeg1, k.TumaDeg2, c[2], c[3], h2);
  }
  Haze_Edge(sb * b, -len, c[3], c[4], seam, std::sqrt(b * b + len * len));
  if (inner) {
    Setu_Edge_Uchi(270, m.Piece_EndNo[1], Tuma_Seam_Double, k.TumaDeg1, k.TumaDeg2, c[4], c[1], h1, -1, -1);
  } else {
    Setu_Edge(270, m.Piece_EndNo[1], Tuma_Seam_Double, k.TumaDeg1, k.TumaDeg2, c[4], c[1], h1);
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Kei_Move(sign_top * drop, len);
  Kei_End_Straight(h2, T2);
  Kei_Move(sb * b, -len);
  Kei_End_Straight(-h1, -T1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();
  const std::vector<double> dy{0, len, 0, -len, 0}, dx{0, sign_top * drop, h2, sb * b, -h1};
  Plate_Area(element) = Polygon_Area(dy, dx, 4) / 1e6 + (h2 * T2 + h1 * T1) / 1e6;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

}  // namespace koubai_detail

void Koubai_Heights(const Size_View& s) {
  using namespace koubai_detail;
  Koubai_Values& k = Koubai_M;
  const double H1 = s.H1, H2 = s.H2, W1 = s.W1, W2 = s.W2;
  const double h = s.UP, d = s.Tenchi_Top, b = s.Tenchi_Bottom;
  const int16_t code = Development_Item().options.slope;
  const bool known = code == 1 || code == 2 || code == 3 || code == 5 || code == 6 || code == 7;
  // Another code has no heights: the last item's would be used.
  if (!known) throw Tenkai_Error(Tenkai_Msg::Koubai_Slope_Code, Development_Item().shape, code);
  const int16_t c = Muki_LR == "右" ? static_cast<int16_t>(8 - code) : code;
  k.SotoH1 = H1, k.SotoH2 = H2, k.UchiH1 = H1, k.UchiH2 = H2, k.SotoDrop = d, k.UchiDrop = d;
  switch (c) {
    case 1: k.SotoH2 = H2 + h, k.SotoDrop = d - h; break;
    case 2: k.SotoH1 = H1 + h, k.SotoH2 = H2 + h; break;
    case 3: k.SotoH1 = H1 + h, k.SotoDrop = d + h; break;
    case 5: k.UchiH1 = H1 + h, k.UchiDrop = d + h; break;
    case 6: k.UchiH1 = H1 + h, k.UchiH2 = H2 + h; break;
    default: k.UchiH2 = H2 + h, k.UchiDrop = d - h; break;  // 7
  }
  // The connection edges on the slope follow the code as entered.
  const double s1 = std::sqrt(W1 * W1 + h * h), s2 = std::sqrt(W2 * W2 + h * h);
  if (code == 1 || code == 7) k.EndLen1 = W1, k.EndLen2 = s2;
  else if (code == 2 || code == 6) k.EndLen1 = s1, k.EndLen2 = s2;
  else k.EndLen1 = s1, k.EndLen2 = W2;
  if (b >= 0) {
    k.HgtOut1 = b + k.SotoH1, k.HgtOut2 = k.SotoH2, k.HgtIn1 = b + k.UchiH1, k.HgtIn2 = k.UchiH2;
  } else {
    k.HgtOut1 = k.SotoH1, k.HgtOut2 = std::fabs(b) + k.SotoH2, k.HgtIn1 = k.UchiH1, k.HgtIn2 = std::fabs(b) + k.UchiH2;
  }
}

void TenIta_KoubaiUchiChoku(const Size_View& s, int16_t& plate) {
  using namespace koubai_detail;
  SKan_Module& m = SKan_M;
  const Koubai_Values& k = Koubai_M;
  // The plate's own cuts: sloped where the outer side meets a connection edge or a straight meets the arc
  // at a connection end.
  auto& c = m.Edge_CutKind;
  const bool s2 = m.Kakudo_OutStr2 > 0, s1 = m.Kakudo_OutStr1 > 0;
  c[7] = s2 ? Tuma_Cut_Slope : "";
  c[8] = s2 ? Tuma_Cut_None : "";
  c[9] = s2 ? Tuma_Cut_None : Tuma_Cut_Slope;
  c[10] = s1 ? Tuma_Cut_None : Tuma_Cut_Slope;
  c[11] = s1 ? Tuma_Cut_None : "";
  c[12] = s1 ? Tuma_Cut_Slope : "";
  m.Setu_CutKind_2S = m.Setu_CutKind_1E = Tuma_Cut_Slope;
  m.Setu_CutKind_2E = s2 ? c[7] : c[9];
  m.Setu_CutKind_1S = s1 ? c[12] : c[10];
  // Heights: the outer side from P0's height falling by the plate's outer drop; O and E at their own.
  Kakudo_Drop_Form f;
  f.Chamfer = true;
  f.Hp0 = k.HgtOut1;
  f.Out_Rate = m.Kakudo_OutLen > 0 ? -k.DropOut / m.Kakudo_OutLen : 0;
  f.Ho = k.HgtIn1;
  f.He = k.HgtIn2;
  f.Li3 = std::hypot(m.Kakudo_InLen, k.DropIn);
  // The end-1 edge O-P0 in space is as long as the connection edge on the slope: the first fan starts on
  // it, so the outline returns to O.
  f.End1 = k.EndLen1;
  f.End2 = k.EndLen2;
  f.Chamfer_Cut = Tuma_Cut_Slope;
  Kakudo_Drop_Plate(s, plate, f);
}

void KoubaiErubo_PlateR(const Size_View& s, int16_t& plate) {
  using namespace koubai_detail;
  SKan_Module& m = SKan_M;
  const Koubai_Values& k = Koubai_M;
  // Each straight of the plate is cut sloped where it meets a plate corner; where it is missing, its arc
  // takes the sloped cut at that corner. A straight below 0 keeps what it had.
  auto& c = m.Edge_CutKind;
  struct Straight_Cuts {
    int first;          // its first entry of Edge_CutKind
    double len;         // its length
    bool corner_first;  // the plate corner comes first in the outline
  };
  const Straight_Cuts rows[] = {
      {1, m.Kakudo_InStr1, true},
      {4, m.Kakudo_InStr2, false},
      {7, m.Kakudo_OutStr2, true},
      {10, m.Kakudo_OutStr1, false},
  };
  for (const Straight_Cuts& r : rows) {
    auto e = c.begin() + r.first;
    if (r.len > 0) {
      e[0] = r.corner_first ? Tuma_Cut_Slope : Tuma_Cut_None, e[1] = Tuma_Cut_None, e[2] = r.corner_first ? Tuma_Cut_None : Tuma_Cut_Slope;
    } else if (r.len == 0) {
      e[0] = r.corner_first ? "" : Tuma_Cut_Slope, e[1] = "", e[2] = r.corner_first ? Tuma_Cut_Slope : "";
    }
  }
  m.Setu_CutKind_1S = m.Kakudo_OutStr1 > 0 ? c[12] : c[10];
  m.Setu_CutKind_1E = m.Kakudo_InStr1 > 0 ? c[1] : c[3];
  m.Setu_CutKind_2S = m.Kakudo_InStr2 > 0 ? c[6] : c[4];
  m.Setu_CutKind_2E = m.Kakudo_OutStr2 > 0 ? c[7] : c[9];
  // Both edges fall evenly along their plan length from their end-1 corners. The end-1 edge O-P0 in space
  // is as long as the connection edge on the slope, so the first fan starts on it and the outline closes.
  Kakudo_Drop_Form f;
  f.Hp0 = k.HgtOut1;
  f.Out_Rate = m.Kakudo_OutLen > 0 ? -k.DropOut / m.Kakudo_OutLen : 0;
  f.Ho = k.HgtIn1;
  f.In_Rate = m.Kakudo_InLen > 0 ? -k.DropIn / m.Kakudo_InLen : 0;
  f.He = k.HgtIn1 - k.DropIn;
  f.End1 = k.EndLen1;
  f.End2 = k.EndLen2;
  f.M_Off_Tangent = false;
  f.Tail_From_Start2 = true;
  Kakudo_Drop_Plate(s, plate, f);
}

void TenChiIta_HiraKoubai(const Size_View& s, int16_t& tenchi) {
  using namespace koubai_detail;
  SKan_Module& m = SKan_M;
  const double R1 = s.R1;
  auto& c = m.Edge_CutKind;
  const std::string C = Mimi_Set[1] == 2 || Mimi_Set[1] == 3 ? Tuma_Cut_Slope : "ハゼ直角カット";
  if (R1 > 1) {
    if (m.Kakudo_InStr1 >= 0) {
      c[1] = c[2] = m.Kakudo_InStr1 > 0 ? Tuma_Cut_None : "";
      c[3] = Tuma_Cut_None;
    }
    if (m.Kakudo_InStr2 > 0) c[4] = c[5] = c[6] = Tuma_Cut_None;
    else if (m.Kakudo_InStr2 == 0) c[4] = Tuma_Cut_None, c[5] = c[6] = "";
  } else if (R1 == 1) {
    c[3] = c[4] = C;
    c[1] = c[2] = c[5] = c[6] = "";
  }
  if (m.Kakudo_OutStr2 >= 0) {
    c[7] = c[8] = m.Kakudo_OutStr2 > 0 ? Tuma_Cut_None : "";
    c[9] = Tuma_Cut_None;
  }
  if (m.Kakudo_OutStr1 >= 0) {
    c[10] = Tuma_Cut_None;
    c[11] = c[12] = m.Kakudo_OutStr1 > 0 ? Tuma_Cut_None : "";
  }
  m.Setu_CutKind_2S = m.Kakudo_InStr2 > 0 ? c[6] : c[4];
  m.Setu_CutKind_2E = m.Kakudo_OutStr2 > 0 ? c[7] : c[9];
  m.Setu_CutKind_1E = m.Kakudo_InStr1 > 0 ? c[1] : c[3];
  m.Setu_CutKind_1S = m.Kakudo_OutStr1 > 0 ? c[12] : c[10];
  // The flat plate as the variable elbow draws it, without its ribs.
  const int16_t ribs = Rib_Ari;
  Rib_Ari = 0;
  struct Restore {
    int16_t v;
    ~Restore() { Rib_Ari = v; }
  } restore{ribs};
  TenChiIta_HiraKahen(s, tenchi);
}

void Tenkai_KoubaiErubo(const Size_View& s) {
  using namespace koubai_detail;
  SKan_Module& m = SKan_M;
  Koubai_Values& k = Koubai_M;
  Tenkai_ItemSetup(s);
  m.Piece_SetuEnds_Clear();
  m.Piece_EndNo[1] = 1, m.Piece_EndNo[2] = 2;
  m.Piece_TyokuSun1 = End_TyokuSun(1);
  m.Piece_TyokuSun2 = End_TyokuSun(2);
  const double R1 = s.R1;
  // Only the chamfer (1) and a radius above 1 have a top plate; neither an inner radius of 0 nor one
  // below 1 has an inner length either.
  if (!(R1 == 1 || R1 > 1)) throw Tenkai_Error(Tenkai_Msg::Koubai_Inner_Radius, Development_Item().shape, R1);
  Kakudo_Plan(s);
  // The warped top plate with both radii carries the item's ribs; the chamfered one draws none, and no
  // plate sees the last item's.
  if (R1 > 1 && Rib_Ari == -1) {
    Kakudo_Rib_Set(s);
  } else {
    m.Kakudo_RibCount = 0;
    m.Kakudo_RibOut.assign(1, {});
    m.Kakudo_RibIn.assign(1, {});
  }
  Koubai_Heights(s);
  const double d = s.Tenchi_Top, b = s.Tenchi_Bottom;
  m.Kakudo_OutSlopeTop = Slope(m.Kakudo_OutLen, k.SotoDrop);
  m.Kakudo_InSlopeTop = Slope(m.Kakudo_InLen, k.UchiDrop);
  m.Kakudo_OutSlopeBot = Slope(m.Kakudo_OutLen, b);
  m.Kakudo_InSlopeBot = Slope(m.Kakudo_InLen, b);

  // Top plate.
  m.Kakudo_TenChi = 1;
  m.Kakudo_Drop = d;
  k.DropIn = k.UchiDrop, k.DropOut = k.SotoDrop;
  m.Kakudo_OutSlope = m.Kakudo_OutSlopeTop, m.Kakudo_InSlope = m.Kakudo_InSlopeTop;
  int16_t tc = 1;
  if (R1 > 1) KoubaiErubo_PlateR(s, tc);
  else TenIta_KoubaiUchiChoku(s, tc);
  // Bottom plate, on the cut kinds the top plate left.
  m.Kakudo_TenChi = 2;
  m.Kakudo_Drop = k.DropIn = k.DropOut = b;
  m.Kakudo_OutSlope = m.Kakudo_OutSlopeBot, m.Kakudo_InSlope = m.Kakudo_InSlopeBot;
  tc = 2;
  if (b != 0) {
    if (R1 == 1) TenChiIta_OchiUchiChoku(s, m.Kakudo_DiagX, m.Kakudo_DiagY, m.Kakudo_DiagLen, tc);
    else TenChiIta_OchiRyouR(s, tc);
  } else {
    TenChiIta_HiraKoubai(s, tc);
  }

  // The two side plates, flat strips with sloped top and bottom edges.
  // Each side's top edge runs across by its own drop, signed: a top the slope raises past the ends'
  // difference (a drop below 0 beside a higher end 1) leans the other way by that much. Turned over there,
  // both sides missed their start by twice the difference of the ends' heights.
  m.Kakudo_DropSignTop = 1;
  m.Kakudo_DropSignBot = -1;
  Side_Plate(s, false, m.Kakudo_OutLen, k.SotoDrop, k.SotoH1, k.SotoH2, m.Kakudo_DropSignTop, b, 3);
  Side_Plate(s, true, m.Kakudo_InLen, k.UchiDrop, k.UchiH1, k.UchiH2, m.Kakudo_DropSignTop, b, 4);
  // The inner side plate ends the part's outline; the count stays on the end mark, which the part's
  // closing writes again.
  if (Outline_Cnt < 0 || Outline_Cnt >= static_cast<double>(Tenkai_List_Size)) {
    throw Tenkai_Error(Tenkai_Msg::List_Full, "Koubai_Outline");
  }
  Outline_List[static_cast<std::size_t>(Outline_Cnt)] = Op::List_End;
  Making_KoubaiKakudoErubo(s, m.Kakudo_InArcX, m.Kakudo_InStr2X, m.Piece_TyokuSun1, m.Piece_TyokuSun2, k.EndLen1, k.UchiH1,
                           k.SotoH1);
}

void Register_Tenkai_KoubaiErubo() {
  Register_Tenkai("Tenkai_KoubaiErubo", [](Tenkai_Args& a) { Tenkai_KoubaiErubo(a.Sizes); });
}

}  // namespace mrx6
