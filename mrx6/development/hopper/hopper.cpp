#include "mrx6/development/core/size_view.h"
#include "mrx6/development/hopper/hopper.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/hopper/piece.h"
#include "mrx6/development/hopper/plate.h"
#include "mrx6/development/hopper/plate_split.h"
#include "mrx6/development/hopper/side_ribs.h"
#include "mrx6/development/hopper/sides.h"
#include "mrx6/development/hopper/sides_split.h"
#include "mrx6/development/hopper/work_state.h"
#include "mrx6/development/hopper/marking_texts.h"
#include "mrx6/development/hopper/paddle.h"
#include "mrx6/development/hopper/paddle2.h"
#include "mrx6/development/hopper/paddle3.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/shared_procedures.h"

namespace mrx6 {

namespace hopper_run {



bool Is(const std::string& s, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (s == n) return true;
  return false;
}

// The item's connection ends that form end 1 and end 2 of the piece, by the item's shape; {0, 0} where
// none applies. A ﾎｯﾊﾟｰR without radii is developed as a plain hopper and takes the hopper's ends 1 and 2:
// without them its plates would have no joint straights and no end numbers.
std::pair<int16_t, int16_t> Piece_Ends() {
  const std::string& s = Development_Item().shape;
  const int16_t part = Part_Count[1];
  if (Is(s, {"ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割"})) {
    const int16_t n = Bunkatu_Su[0];
    if (n == 1) return {1, 2};
    if (n == 2 && part == 1) return {1, 3};
    if (n == 2 && part == 2) return {3, 2};
    return {0, 0};
  }
  if (Is(s, {"２又_R-S", "２又_KR-S", "２又_R-C", "２又_S-S", "２又_S-C", "３又"})) return {1, 3};
  if (Is(s, {"ﾊｺﾞｲﾀ", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", "ﾎｯﾊﾟｰR"})) return {1, 2};
  if (s == "S管_3分割") return {3, 4};
  if (s == "２又_C-C") {
    if (part == 1) return {1, 2};
    if (part == 2) return {1, 3};
  }
  return {0, 0};
}

double TyokuSun_Of(int16_t end) {
  const std::array<double, 5> t{0, TyokuSun_W1, TyokuSun_W2, TyokuSun_W3, TyokuSun_W4};
  return end >= 1 && end <= 4 ? t[static_cast<std::size_t>(end)] : 0;
}

void Ends() {
  Hopper_Module& m = Hop_M;
  const auto [e1, e2] = Piece_Ends();
  if (e1 != 0) {
    const FG_Siro_Rec& f = FG_Siro[static_cast<std::size_t>(e1)];
    m.Piece_TyokuSun1 = TyokuSun_Of(e1);
    m.Piece_EndNo[1] = e1;
    m.Piece_TyokuNet1 = m.Piece_TyokuSun1 - f.FG_W;
    m.Piece_SetuKind1 = Development_Joint(e1);
  }
  if (e2 != 0) {
    const FG_Siro_Rec& f = FG_Siro[static_cast<std::size_t>(e2)];
    m.Piece_TyokuSun2 = TyokuSun_Of(e2);
    m.Piece_EndNo[2] = e2;
    m.Piece_TyokuNet2 = m.Piece_TyokuSun2 - f.FG_W;
    m.Piece_SetuKind2 = Development_Joint(e2);
  }
}

// A straight part shorter than 10 mm beyond its joint cannot carry a seam: with ears it is drawn without
// seam only beside a 共板 joint whose own straight is short too.
void Short_Straights() {
  const Hopper_Module& m = Hop_M;
  for (std::size_t e : {1, 2}) {
    const double straight = e == 1 ? m.Hop_Straight1 : m.Hop_Straight2;
    if (!(straight > 0 && straight < 10)) continue;
    const std::string& kind = e == 1 ? m.Piece_SetuKind1 : m.Piece_SetuKind2;
    const double net = e == 1 ? m.Piece_TyokuNet1 : m.Piece_TyokuNet2;
    const bool short_joint = kind == Stored_Kind_TFD && net < 10;
    if (Mimi_Set[1] != 2 || short_joint) Corner_RightCut_S[e] = -1;
    if ((Mimi_Set[2] != 2 && Mimi_Set[2] != 3) || short_joint) Corner_RightCut_W[e] = -1;
  }
}

// The lengths and angles of the sides from the sloped part's axial length.
void Side_Lengths(const Size_View& sz, double T, double B) {
  Hopper_Module& m = Hop_M;
  const double K = m.Hop_SlopeLen, F1 = sz.F1, F2 = sz.F2;
  m.Hop_SideLenL = std::sqrt(K * K + F1 * F1);
  m.Hop_SideLenR = std::sqrt(K * K + F2 * F2);
  m.Hop_SideEdgeLT = std::sqrt(m.Hop_SideLenL * m.Hop_SideLenL + T * T);
  m.Hop_SideEdgeLB = std::sqrt(m.Hop_SideLenL * m.Hop_SideLenL + B * B);
  m.Hop_SideEdgeRT = std::sqrt(m.Hop_SideLenR * m.Hop_SideLenR + T * T);
  m.Hop_SideEdgeRB = std::sqrt(m.Hop_SideLenR * m.Hop_SideLenR + B * B);
  m.Hop_AtnSlopeDrop1 = Atn_Deg(K, std::fabs(T));
  m.Hop_AtnSlopeDrop2 = Atn_Deg(K, std::fabs(B));
  m.Hop_AtnSideLT = Atn_Deg(m.Hop_SideLenL, std::fabs(T));
  m.Hop_AtnSideLB = Atn_Deg(m.Hop_SideLenL, std::fabs(B));
  m.Hop_AtnSideRT = Atn_Deg(m.Hop_SideLenR, std::fabs(T));
  m.Hop_AtnSideRB = Atn_Deg(m.Hop_SideLenR, std::fabs(B));
}

void Geometry(const Size_View& sz) {
  Hopper_Module& m = Hop_M;
  const bool own_widths = Development_Item().shape == "ﾎｯﾊﾟｰ";
  const double w1 = own_widths ? Development_Item().sizes[Sym::W1] : sz.W1;
  const double w2 = own_widths ? Development_Item().sizes[Sym::W2] : sz.W2;
  const double F1 = sz.F1, F2 = sz.F2;
  m.Hop_FureL = w1 >= w2 ? F1 : -F1;
  m.Hop_FureR = w1 >= w2 ? F2 : -F2;
  const double S1 = sz.S1, S2 = sz.S2;
  m.Hop_Straight1 = S1 > m.Piece_TyokuSun1 ? S1 - m.Piece_TyokuSun1 : 0;
  m.Hop_Straight2 = S2 > m.Piece_TyokuSun2 ? S2 - m.Piece_TyokuSun2 : 0;
  // A stepped piece whose one straight fills its length (S1 = L1, S2 = 0) still has the other end's
  // joint straight: the long straight stops where that joint begins, so the step lies between the two
  // and the piece keeps its length. Left as typed, the straights and joints would run past the piece's
  // length, its sloped part would be negative and no plate would meet its neighbour at the step.
  const double over = m.Hop_Straight1 + m.Hop_Straight2 + m.Piece_TyokuSun1 + m.Piece_TyokuSun2 - sz.L1;
  if (Hopper_Case_Now(sz) == Hopper_Case::B && over > 0) {
    (m.Hop_Straight1 >= m.Hop_Straight2 ? m.Hop_Straight1 : m.Hop_Straight2) -= over;
  }
  Short_Straights();

  const double T = sz.Tenchi_Top, B = sz.Tenchi_Bottom;
  const double K = sz.L1 - m.Hop_Straight1 - m.Hop_Straight2 - m.Piece_TyokuSun1 - m.Piece_TyokuSun2;
  m.Hop_SlopeLen = K;
  m.Hop_Slant1 = std::sqrt(K * K + T * T);
  m.Hop_Slant2 = std::sqrt(K * K + B * B);
  m.Hop_TopEdgeL = std::sqrt(m.Hop_Slant1 * m.Hop_Slant1 + F1 * F1);
  m.Hop_TopEdgeR = std::sqrt(m.Hop_Slant1 * m.Hop_Slant1 + F2 * F2);
  m.Hop_BotEdgeL = std::sqrt(m.Hop_Slant2 * m.Hop_Slant2 + F1 * F1);
  m.Hop_BotEdgeR = std::sqrt(m.Hop_Slant2 * m.Hop_Slant2 + F2 * F2);
  m.Hop_AtnSlopeF1 = Atn_Deg(K, std::fabs(m.Hop_FureL));
  m.Hop_AtnSlopeF2 = Atn_Deg(K, std::fabs(m.Hop_FureR));
  m.Hop_AtnSlant1F1 = Atn_Deg(m.Hop_Slant1, std::fabs(m.Hop_FureL));
  m.Hop_AtnSlant1F2 = Atn_Deg(m.Hop_Slant1, std::fabs(m.Hop_FureR));
  m.Hop_AtnSlant2F1 = Atn_Deg(m.Hop_Slant2, std::fabs(m.Hop_FureL));
  m.Hop_AtnSlant2F2 = Atn_Deg(m.Hop_Slant2, std::fabs(m.Hop_FureR));
  Side_Lengths(sz, T, B);
}

// Sizes that cannot close: straights longer than the piece leave its sides without edges, and widths
// that differ by other than the two offsets leave a gap at the plates' ends. Either would reach the shop
// as a plate that does not meet its neighbours, so the development stops before any plate.
void Closing_Check(const Size_View& sz) {
  const Hopper_Module& m = Hop_M;
  const double S1 = sz.S1, S2 = sz.S2, L1 = sz.L1;
  if (S1 + S2 > L1) throw Tenkai_Error(Tenkai_Msg::Hopper_Straights_Long, Tenkai_Shape, S1, S2, L1);
  const double W1 = sz.W1, W2 = sz.W2;
  if (std::fabs((W1 - W2) - (m.Hop_FureL + m.Hop_FureR)) > 1e-6) {
    throw Tenkai_Error(Tenkai_Msg::Hopper_Widths_Open, Tenkai_Shape, W1, W2, sz.F1, sz.F2);
  }
}

// The cut kinds of the six side-edge pieces of plate Hop_PlateNo.
void Plate_Cuts() {
  Hopper_Module& m = Hop_M;
  auto& K = m.Edge_CutKind;
  const double T1 = m.Hop_Straight1, T2 = m.Hop_Straight2;
  const bool drop = std::fabs(m.Hop_Drop) > 0;
  const bool bends1 = std::fabs(m.Hop_FureL) > 0 || drop, bends2 = std::fabs(m.Hop_FureR) > 0 || drop;
  if (T1 > 0) {
    K[1] = Tuma_Cut_None, K[2] = bends1 ? Tuma_Cut_Slope : Tuma_Cut_None;
    K[11] = bends2 ? Tuma_Cut_Slope : Tuma_Cut_None, K[12] = Tuma_Cut_None;
  }
  if (T2 > 0) {
    K[5] = bends1 ? Tuma_Cut_Slope : Tuma_Cut_None, K[6] = Tuma_Cut_None;
    K[7] = Tuma_Cut_None, K[8] = bends2 ? Tuma_Cut_Slope : Tuma_Cut_None;
  }
  // Where a sloped piece meets a connection end directly its corner takes the ear's cut.
  const std::string& ear = Mimi_Set[1] == 2 ? Tuma_Cut_Slope : Tuma_Cut_Square;
  const std::string& K1 = T1 > 0 ? Tuma_Cut_Slope : ear;
  const std::string& K2 = T2 > 0 ? Tuma_Cut_Slope : ear;
  const std::string& Z1 = Corner_RightCut_S[1] == -1 ? Tuma_Cut_Square : Tuma_Cut_None;
  const std::string& Z2 = Corner_RightCut_S[2] == -1 ? Tuma_Cut_Square : Tuma_Cut_None;
  if (m.Hop_FureL < 0) {
    K[3] = K1, K[4] = Tuma_Cut_Skew;
  } else if (m.Hop_FureL == 0) {
    K[3] = drop ? K1 : Z1, K[4] = drop ? K2 : Z2;
  } else {
    K[3] = Tuma_Cut_Skew, K[4] = K2;
  }
  if (m.Hop_FureR > 0) {
    K[9] = K2, K[10] = Tuma_Cut_Skew;
  } else if (m.Hop_FureR == 0) {
    K[9] = drop ? K2 : Z2, K[10] = drop ? K1 : Z1;
  } else {
    K[9] = Tuma_Cut_Skew, K[10] = K1;
  }
}

// The top/bottom plate split at C1, measured from side 1 at the narrower end.
void Tenbun_Widths(const Size_View& sz) {
  Hopper_Module& m = Hop_M;
  const double W1 = sz.W1, W2 = sz.W2, C1 = sz.C1, F1 = sz.F1;
  if (W1 >= W2) {
    m.Tenbun_A2 = C1, m.Tenbun_B2 = W2 - C1, m.Tenbun_A1 = C1 + F1, m.Tenbun_B1 = W1 - m.Tenbun_A1;
  } else {
    m.Tenbun_A1 = C1, m.Tenbun_B1 = W1 - C1, m.Tenbun_A2 = C1 + F1, m.Tenbun_B2 = W2 - m.Tenbun_A2;
  }
}

void Top_Bottom_Plates(const Size_View& sz) {
  Hopper_Module& m = Hop_M;
  const std::string& t = Tenkai_Shape;
  const double T = sz.Tenchi_Top, B = sz.Tenchi_Bottom;
  for (m.Hop_PlateNo = 1; m.Hop_PlateNo <= 2; ++m.Hop_PlateNo) {
    m.Edge_CutKind_Clear();
    const bool top = m.Hop_PlateNo == 1;
    m.Hop_Slant = top ? m.Hop_Slant1 : m.Hop_Slant2;
    m.Hop_Drop = top ? T : B;
    m.Hop_EdgeLenL = top ? m.Hop_TopEdgeL : m.Hop_BotEdgeL;
    m.Hop_EdgeLenR = top ? m.Hop_TopEdgeR : m.Hop_BotEdgeR;
    Plate_Cuts();
    if (Is(t, {"ﾎｯﾊﾟｰ", "S管_3分割", "ﾊｺﾞｲﾀ", "ﾎｯﾊﾟｰﾂﾏ分割"})) {
      Tenkai_HopperPlate(sz, m.Hop_PlateNo);
    } else if (Is(t, {"ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰ縦分割"})) {
      Tenbun_Widths(sz);
      m.Tenbun_PieceNo = top ? 1 : 3;
      int16_t second = static_cast<int16_t>(m.Tenbun_PieceNo + 1);
      TenchiIta_Hopper_Bun1(sz, m.Tenbun_A1, m.Tenbun_A2, m.Tenbun_PieceNo);
      TenchiIta_Hopper_Bun2(sz, m.Tenbun_B1, m.Tenbun_B2, second);
    }
  }
}

// The box size correction of a ﾊｺﾞｲﾀ for the item's seam type and thickness: the first box value.
double Box_Correction() {
  const std::string& name = Development_Item().seam;
  const std::size_t seam = name == Stored_BP ? 1 : name == Stored_Pittsburgh ? 2 : 0;
  const int t = Tenkai_ItaAtsu_Code;
  return t >= 1 && t <= 8 ? SizeHosei_Box[seam][1][1][static_cast<std::size_t>(t)] : 0;
}

// The end plate of a ﾊｺﾞｲﾀ is bent round the box corners: its straight and sloped parts are shortened by
// half the box size correction; only the values the end plate reads are worked out again.
void Hagoita_Correction(const Size_View& sz, double v) {
  Hopper_Module& m = Hop_M;
  const double h = v / 2, S1 = sz.S1, S2 = sz.S2, L1 = sz.L1;
  const bool narrow = sz.W1 <= sz.W2;
  double d = 0;
  if (S1 + S2 == L1) {
    if (narrow) {
      m.Hop_Straight1 += h;
      m.Hop_Straight2 -= 2 * h;
    } else {
      m.Hop_Straight1 -= h;
    }
    d = h;
  } else if (S2 == 0) {
    d = h;
  } else if (S1 == 0) {
    m.Hop_Straight2 -= h;
    d = h;
  }
  m.Hop_SlopeLen = L1 - m.Hop_Straight1 - m.Hop_Straight2 - m.Piece_TyokuSun1 - m.Piece_TyokuSun2 - d;
  Side_Lengths(sz, sz.Tenchi_Top, sz.Tenchi_Bottom);
}

void Tumabun_Heights(const Size_View& sz) {
  Hopper_Module& m = Hop_M;
  const double H1 = sz.H1, H2 = sz.H2, C2 = sz.C2, T = sz.Tenchi_Top;
  if (H1 >= H2) {
    m.Tumabun_A2 = C2, m.Tumabun_B2 = H2 - C2;
    m.Tumabun_A1 = T > 0 ? C2 - std::fabs(T) : C2 + std::fabs(T);
    m.Tumabun_B1 = H1 - m.Tumabun_A1;
  } else {
    m.Tumabun_A1 = C2, m.Tumabun_B1 = H1 - C2;
    m.Tumabun_A2 = T > 0 ? C2 + std::fabs(T) : C2 - std::fabs(T);
    m.Tumabun_B2 = H2 - m.Tumabun_A2;
  }
}

void Side_Values() {
  Hopper_Module& m = Hop_M;
  if (m.Hop_PlateNo == 1) {
    m.Hop_Slant = m.Hop_SideLenL, m.Hop_Fure = m.Hop_FureL;
    m.Hop_EdgeLenL = m.Hop_SideEdgeLT, m.Hop_EdgeLenR = m.Hop_SideEdgeLB;
    m.Tuma_AtnTop = m.Hop_AtnSideLT, m.Tuma_AtnBottom = m.Hop_AtnSideLB, m.Tuma_AtnFure = m.Hop_AtnSlopeF1;
  } else {
    m.Hop_Slant = m.Hop_SideLenR, m.Hop_Fure = m.Hop_FureR;
    m.Hop_EdgeLenL = m.Hop_SideEdgeRT, m.Hop_EdgeLenR = m.Hop_SideEdgeRB;
    m.Tuma_AtnTop = m.Hop_AtnSideRT, m.Tuma_AtnBottom = m.Hop_AtnSideRB, m.Tuma_AtnFure = m.Hop_AtnSlopeF2;
  }
}

bool Split_Sides() { return Is(Tenkai_Shape, {"ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割"}); }

void Side_Rib_Points(const Size_View& sz) {
  Hopper_Module& m = Hop_M;
  HopRib_Clear(Rib_Pitch_Count);
  for (m.Hop_PlateNo = 1; m.Hop_PlateNo <= 2; ++m.Hop_PlateNo) {
    Side_Values();
    if (Split_Sides()) {
      TumaRib_Set_Bun1(sz, m.Hop_PlateNo, m.Tumabun_A1, m.Tumabun_A2);
      TumaRib_Set_Bun2(sz, m.Hop_PlateNo, m.Tumabun_B1, m.Tumabun_B2);
    } else {
      TumaRib_Set(sz, m.Hop_PlateNo);
    }
  }
}

void Side_Plates(const Size_View& sz) {
  Hopper_Module& m = Hop_M;
  const std::string& t = Tenkai_Shape;
  for (m.Hop_PlateNo = 1; m.Hop_PlateNo <= 2; ++m.Hop_PlateNo) {
    Side_Values();
    Hopper_Plate_Args a{m.Hop_Straight1,   m.Hop_Slant,       m.Hop_Straight2,   m.Hop_Fure,
                        m.Hop_EdgeLenL,    m.Hop_EdgeLenR,    m.Hop_PlateNo,     m.Piece_TyokuSun1,
                        m.Piece_TyokuSun2, m.Piece_EndNo[1],  m.Piece_EndNo[2]};
    if (Is(t, {"ﾎｯﾊﾟｰ", "S管_3分割", "ﾎｯﾊﾟｰ天地分割"})) {
      TumaIta_Hopper(sz, a);
    } else if (Split_Sides()) {
      Hopper_Plate_Args upper = a, lower = a;
      upper.SlantLen2 = m.Hop_Slant;
      lower.SlantLen1 = m.Hop_Slant;
      TumaIta_Hopper_Bun1(sz, upper, m.Tumabun_A1, m.Tumabun_A2);
      TumaIta_Hopper_Bun2(sz, lower, m.Tumabun_B1, m.Tumabun_B2);
    }
  }
}

// The end plate of a ﾊｺﾞｲﾀ, in as many pieces as its developed length asks for unless the user chose.
void End_Plate(const Size_View& sz, double v) {
  const Hopper_Module& m = Hop_M;
  const double length = 2 * sz.S2 + 2 * sz.S1 + m.Hop_SideLenL + sz.W2 + m.Hop_SideLenR;
  if (TumaIta_Bunkatu == 0) {
    if (length <= TumaHago_Set.ﾂﾏ板長さ_1枚取) {
      TumaIta_Bunkatu = 1;
    } else if (length <= TumaHago_Set.ﾂﾏ板長さ_2枚取) {
      TumaIta_Bunkatu = static_cast<int16_t>(TumaHago_Set.繋ぎ種類_2枚取 + 1);
    } else {
      TumaIta_Bunkatu = 4;
    }
  }
  if (Tenkai_Shape != "ﾊｺﾞｲﾀ") return;
  const Hagoita_Args a{m.Hop_SideLenL,   m.Hop_SideLenR,   m.Hop_SideEdgeLT, m.Hop_SideEdgeLB, m.Hop_SideEdgeRT,
                       m.Hop_SideEdgeRB, m.Hop_Straight1,  m.Hop_Straight2,  m.Hop_SlopeLen,   m.Piece_TyokuSun1,
                       m.Piece_TyokuSun2, m.Piece_EndNo[1], m.Piece_EndNo[2], -v};
  switch (TumaIta_Bunkatu) {
    case 1: TumaIta_Hagoita_1Mai(sz, a); break;
    case 2: TumaIta_Hagoita_2Mai_Corner(sz, a); break;
    case 3: TumaIta_Hagoita_2Mai_Center(sz, a); break;
    case 4: TumaIta_Hagoita_3Mai(sz, a); break;
    default: break;
  }
}

void Marking(const Size_View& sz) {
  const Hopper_Module& m = Hop_M;
  const std::string& t = Tenkai_Shape;
  const double a1 = m.Piece_TyokuSun1, a2 = m.Piece_TyokuSun2, e1 = m.Piece_EndNo[1], e2 = m.Piece_EndNo[2];
  if (Is(t, {"ﾎｯﾊﾟｰ", "S管_3分割"})) {
    Making_Hopper(sz, a1, a2, e1, e2);
  } else if (t == "ﾊｺﾞｲﾀ") {
    Making_Hagoita(sz, TumaIta_Bunkatu, m.Hop_Straight1, m.Hop_Straight2, m.Hop_SideLenR, a1);
  } else if (t == "ﾎｯﾊﾟｰ天地分割") {
    Making_HopperTenti(sz, a1, a2, e1, e2, m.Tenbun_A1, m.Tenbun_A2, m.Tenbun_B1, m.Tenbun_B2);
  } else if (t == "ﾎｯﾊﾟｰﾂﾏ分割") {
    Making_HopperTuma(sz, a1, a2, e1, e2, m.Tumabun_A1, m.Tumabun_A2, m.Tumabun_B1, m.Tumabun_B2);
  } else if (t == "ﾎｯﾊﾟｰ縦分割") {
    Making_HopperTate(sz, a1, a2, e1, e2, m.Tenbun_A1, m.Tenbun_A2, m.Tenbun_B1, m.Tenbun_B2, m.Tumabun_A1,
                      m.Tumabun_A2, m.Tumabun_B1, m.Tumabun_B2);
  }
}

void Run(const Size_View& sz) {
  Hopper_Module& m = Hop_M;
  Tenkai_ItemSetup(sz);
  m.Piece_SetuEnds_Clear();
  Ends();
  Geometry(sz);
  Rib_Pitch_Set(sz.L1);
  Closing_Check(sz);
  Top_Bottom_Plates(sz);
  const double v = Tenkai_Shape == "ﾊｺﾞｲﾀ" ? Box_Correction() : 0;
  if (Tenkai_Shape == "ﾊｺﾞｲﾀ") Hagoita_Correction(sz, v);
  m.Tuma_SgnTop = sz.Tenchi_Top > 0 ? -1 : 1;
  m.Tuma_SgnBottom = sz.Tenchi_Bottom > 0 ? -1 : 1;
  if (Split_Sides()) Tumabun_Heights(sz);
  if (Rib_Ari == -1) Side_Rib_Points(sz);
  Side_Plates(sz);
  End_Plate(sz, v);
  Marking(sz);
}

}  // namespace hopper_run

void Tenkai_Hopper(const Size_View& sz, int16_t& /*unused*/) { hopper_run::Run(sz); }

void Register_Tenkai_Hopper() {
  Register_Tenkai(shared_tenkai::Hopper_Piece, [](Tenkai_Args& a) {
    int16_t unused = 0;
    Tenkai_Hopper(a.Sizes, unused);
  });
}

}  // namespace mrx6
