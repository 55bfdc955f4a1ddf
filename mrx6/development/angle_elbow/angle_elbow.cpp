#include "mrx6/development/angle_elbow/angle_elbow.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/item.h"
#include "mrx6/development/angle_elbow/cuts.h"
#include "mrx6/development/angle_elbow/drop_round.h"
#include "mrx6/development/angle_elbow/flat.h"
#include "mrx6/development/angle_elbow/mesh.h"
#include "mrx6/development/angle_elbow/ribs.h"
#include "mrx6/development/angle_elbow/sides.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/angle_elbow/marking_texts.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/shared_procedures.h"

namespace mrx6 {
namespace kakudo_driver_detail {

// The sizes by what they mean to an angle elbow: F1 and F2 the straights entered at end 1 and end 2;
// R1 the inner radius (1 a chamfer, 0 a sharp corner), R2 the outer radius; C1 and C2 the inner legs,
// C3 and C4 the centre legs, C5 and C6 the outer legs; Sita1 the angle; the top and bottom offsets the
// plates' drops.

// The legs of one end and the straight the entry adds beyond its joint: an entered straight at least as
// long as the joint's keeps the legs and adds the rest; none, or a shorter one, takes the joint off the
// legs. A negative straight makes no elbow.
void End_Legs(double entered, double tyoku, double in, double cen, double out, double& add, double& in_leg,
              double& cen_leg, double& out_leg) {
  if (entered > 0 && entered >= tyoku) {
    in_leg = in, cen_leg = cen, out_leg = out;
    add = entered - tyoku;
  } else if (entered >= 0) {
    in_leg = in - tyoku, cen_leg = cen - tyoku, out_leg = out - tyoku;
    add = 0;
  } else {
    throw Tenkai_Error(Tenkai_Msg::Negative_End_Straight, Development_Item().shape);
  }
}

// An end of a piece: its entered straight and its inner, centre and outer legs.
struct End_Sizes {
  double straight, in, cen, out;
};

// A piece that stands behind a straight of its item (the divided beam wrap's end elbows, which measure
// their legs from the wrap's end straight; the development that calls the piece says so) keeps that
// straight where it is shorter than the joint's: it is no straight the joint can take whole, but it is
// still duct, and the joint takes it and the rest from the legs. Dropped, it left the piece short by it
// and, where the piece narrows towards its division, its outer leg below 0, the plate open.
End_Sizes Piece_End_Sizes(bool into_legs, double straight, double tyoku, double in, double cen, double out) {
  if (into_legs && straight > 0 && straight < tyoku) return {0, in + straight, cen + straight, out + straight};
  return {straight, in, cen, out};
}

double Slope(double len, double drop) { return std::fabs(drop) > 0 ? Atn_Deg(len, std::fabs(drop)) : 0; }

bool Is_Variable(const std::string& n) {
  return n == "可変ｴﾙﾎﾞ" || n == "可変ｴﾙﾎﾞ_半径" || n == "可変ｴﾙﾎﾞ_内" || n == "可変ｴﾙﾎﾞ_芯";
}

// A variable elbow the entry form divides is developed as two half bends, each from the wall parts its
// figure worked out. The entry form's check divides only sizes whose parts hold their joints, but an item
// stored or imported divided never met that check: a piece widening faster than its half bend turns has an
// outer part below 0 (its outer corner past its end), and a part shorter than the straight its end's joint
// takes leaves that end no leg. Neither gives plates that close; the piece is refused with the edge that
// fails and the length it needs.
void Divided_Piece_Parts(const Size_View& s) {
  const SKan_Module& m = SKan_M;
  const auto need = [](double entered, double tyoku) { return entered > 0 && entered >= tyoku ? 0.0 : tyoku; };
  const double need1 = need(s.F1, m.Piece_TyokuSun1), need2 = need(s.F2, m.Piece_TyokuSun2);
  const struct {
    double part, need;
    bool inner;
  } parts[] = {{s.C1, need1, true}, {s.C2, need2, true}, {s.C5, need1, false}, {s.C6, need2, false}};
  for (const auto& p : parts) {
    if (p.part >= p.need) continue;
    throw Tenkai_Error(p.inner ? Tenkai_Msg::Kahen_Division_Inner : Tenkai_Msg::Kahen_Division_Outer,
                       Development_Item().shape, Part_Count[1], Round_Off(p.part, -2), p.need);
  }
}

}  // namespace kakudo_driver_detail

void Kakudo_Piece_Ends() {
  using namespace kakudo_driver_detail;
  SKan_Module& m = SKan_M;
  const std::string& name = Development_Item().shape;
  const int16_t n = Part_Count[1], N = Bunkatu_Su[0];
  int16_t a = 0, b = 0;
  const auto pick = [&](int16_t e1, int16_t e2) { a = e1, b = e2; };
  if (Is_Variable(name)) {
    if (N == 1) pick(1, 2);
    else if (N > 1 && n == 1) pick(1, 3);
    else if (N > 1 && n == 2) pick(3, 2);
  } else if (name == "可変ｴﾙﾎﾞ_高さ" || name == "可変ｴﾙﾎﾞ_対角") {
    pick(1, 2);
  } else if (name == "２又_R-R" || name == "２又_KR-KR") {
    if (n == 1) pick(1, 2);
    else if (n == 2) pick(1, 3);
  } else if (name == "３又") {
    if (n == 1) pick(1, 2);
    else if (n == 2) pick(1, 4);
  } else if (name == "２又_R-S" || name == "２又_KR-S" || name == "２又_R-C") {
    pick(1, 2);
  } else if (name == "S管_2分割") {
    if (n == 1) pick(1, 3);
    else if (n == 2) pick(3, 2);
  } else if (name == "S管_3分割" || name == "ﾊﾘﾏｷ_分割") {
    if (n == 1) pick(1, 3);
    else if (n == 3) pick(4, 2);
  } else if (name == "ｴﾙﾎﾞ") {
    if (n == 1) pick(1, 3);
    else if (n == N) pick(3, 2);
    else pick(3, 3);
  }
  if (a == 0) return;
  m.Piece_EndNo[1] = a;
  m.Piece_EndNo[2] = b;
  m.Piece_TyokuSun1 = End_TyokuSun(a);
  m.Piece_TyokuSun2 = End_TyokuSun(b);
}

void Kakudo_Plan(const Size_View& s) {
  using namespace kakudo_driver_detail;
  SKan_Module& m = SKan_M;
  const double th = s.Sita1, half = th / 2;
  const bool into_legs = m.Kakudo_Straight_Into_Legs;
  const End_Sizes e1 = Piece_End_Sizes(into_legs, s.F1, m.Piece_TyokuSun1, s.C1, s.C3, s.C5);
  const End_Sizes e2 = Piece_End_Sizes(into_legs, s.F2, m.Piece_TyokuSun2, s.C2, s.C4, s.C6);
  End_Legs(e1.straight, m.Piece_TyokuSun1, e1.in, e1.cen, e1.out, m.Kakudo_AddTyoku1, m.Kakudo_InLeg1,
           m.Kakudo_CenLeg1, m.Kakudo_OutLeg1);
  End_Legs(e2.straight, m.Piece_TyokuSun2, e2.in, e2.cen, e2.out, m.Kakudo_AddTyoku2, m.Kakudo_InLeg2,
           m.Kakudo_CenLeg2, m.Kakudo_OutLeg2);
  // A radius whose tangent does not fit on the shorter leg shrinks to the leg. The branches' checks lay
  // their centre legs beside the outer arc with the same routine.
  m.Kakudo_InTan = Mul_Tan(s.R1, half);
  m.Kakudo_OutTan = Mul_Tan(s.R2, half);
  const Bend_On_Legs in = Bend_Within_Legs(m.Kakudo_InLeg1, m.Kakudo_InLeg2, s.R1, th);
  const Bend_On_Legs out = Bend_Within_Legs(m.Kakudo_OutLeg1, m.Kakudo_OutLeg2, s.R2, th);
  m.Kakudo_InTanUse = in.tangent;
  m.Kakudo_OutTanUse = out.tangent;
  m.Kakudo_InR = in.radius;
  m.Kakudo_OutR = out.radius;
  m.Kakudo_InArc = Arc_Len(m.Kakudo_InR, th);
  m.Kakudo_OutArc = Arc_Len(m.Kakudo_OutR, th);
  m.Kakudo_InStr1 = in.straight1 + m.Kakudo_AddTyoku1;
  m.Kakudo_InStr2 = in.straight2 + m.Kakudo_AddTyoku2;
  m.Kakudo_OutStr1 = out.straight1 + m.Kakudo_AddTyoku1;
  m.Kakudo_OutStr2 = out.straight2 + m.Kakudo_AddTyoku2;
  m.Kakudo_DiagX = Mul_Cos(m.Kakudo_InLeg2, 90 - th);
  m.Kakudo_DiagY = Mul_Sin(m.Kakudo_InLeg2, 90 - th) + m.Kakudo_InLeg1;
  m.Kakudo_DiagLen = std::sqrt(m.Kakudo_DiagX * m.Kakudo_DiagX + m.Kakudo_DiagY * m.Kakudo_DiagY);
  if (s.R1 == 1) {
    m.Kakudo_InLen = m.Kakudo_DiagLen;
  } else if (s.R1 == 0) {
    m.Kakudo_InLen = m.Kakudo_InStr1 + m.Kakudo_InStr2;
  } else {
    m.Kakudo_InLen = m.Kakudo_InStr1 + m.Kakudo_InArc + m.Kakudo_InStr2;
  }
  m.Kakudo_OutLen = m.Kakudo_OutStr1 + m.Kakudo_OutArc + m.Kakudo_OutStr2;
  m.Kakudo_End2X = Mul_Cos(s.W2, th);
  m.Kakudo_End2Y = Mul_Sin(s.W2, th);
  m.Kakudo_OutRX = Mul_Cos(m.Kakudo_OutR, th);
  m.Kakudo_OutRY = Mul_Sin(m.Kakudo_OutR, th);
  m.Kakudo_Tyoku2X = Mul_Sin(m.Piece_TyokuSun2, th);
  m.Kakudo_Tyoku2Y = Mul_Cos(m.Piece_TyokuSun2, th);
  m.Kakudo_InArcX = m.Kakudo_InR - Mul_Cos(m.Kakudo_InR, th);
  m.Kakudo_InArcY = Mul_Sin(m.Kakudo_InR, th);
  m.Kakudo_InStr2X = Mul_Sin(m.Kakudo_InStr2, th);
  m.Kakudo_InStr2Y = Mul_Cos(m.Kakudo_InStr2, th);
  m.Kakudo_OutStr2X = Mul_Sin(m.Kakudo_OutStr2, th);
  m.Kakudo_OutStr2Y = Mul_Cos(m.Kakudo_OutStr2, th);
  m.Kakudo_OutArcX = m.Kakudo_OutR - Mul_Cos(m.Kakudo_OutR, th);
  m.Kakudo_OutArcY = Mul_Sin(m.Kakudo_OutR, th);
  m.Kakudo_OutSlopeTop = Slope(m.Kakudo_OutLen, s.Tenchi_Top);
  m.Kakudo_InSlopeTop = Slope(m.Kakudo_InLen, s.Tenchi_Top);
  m.Kakudo_OutSlopeBot = Slope(m.Kakudo_OutLen, s.Tenchi_Bottom);
  m.Kakudo_InSlopeBot = Slope(m.Kakudo_InLen, s.Tenchi_Bottom);
}

std::string Kakudo_Plate_Kind(const Size_View& s, double drop) {
  using namespace kakudo_driver_detail;
  const double r1 = s.R1, r2 = s.R2;
  const bool drops = std::fabs(drop) > 0;
  if (r1 > 1 && r2 > 0) return drops ? "落ち両R角度ｴﾙﾎﾞ" : "平角度ｴﾙﾎﾞ";
  if (r1 == 1 && r2 > 0) return drops ? "落ち内直外R角度ｴﾙﾎﾞ" : "平角度ｴﾙﾎﾞ";
  // A sharp corner on either side, or both, lies flat only: no drop plate is made for it.
  const bool flat_only = (r1 == 0 && r2 > 0) || (r1 > 0 && r2 == 0) || (r1 == 0 && r2 == 0);
  if (flat_only && !drops) return "平角度ｴﾙﾎﾞ";
  return "";
}

void Tenkai_KahenErubo(const Size_View& s, double& in_r, double& out_r, double& out_str1) {
  using namespace kakudo_driver_detail;
  SKan_Module& m = SKan_M;
  // Plain "可変ｴﾙﾎﾞ" divided in two develops its pieces from the division's sizes (the joint's W3 and H3, the
  // pieces' angle Sita2); an item stored without them has no pieces, and each would be the whole elbow.
  if (Development_Item().shape == "可変ｴﾙﾎﾞ" && Bunkatu_Su[0] == 2) {
    const Item_Size& entered = Development_Item().sizes;
    if (!(entered[Sym::W3] > 0) || !(entered[Sym::H3] > 0) || !(entered[Sym::Sita2] > 0))
      throw Tenkai_Error(Tenkai_Msg::Kahen_Two_Pieces, Development_Item().shape);
  }
  Tenkai_ItemSetup(s);
  m.Piece_SetuEnds_Clear();
  Kakudo_Piece_Ends();
  if (Is_Variable(Development_Item().shape) && Development_Item().shape != "可変ｴﾙﾎﾞ" && Bunkatu_Su[0] == 2)
    Divided_Piece_Parts(s);
  Kakudo_Plan(s);
  in_r = m.Kakudo_InR;
  out_r = m.Kakudo_OutR;
  out_str1 = m.Kakudo_OutStr1;
  // An item without ribs keeps none of the last item's.
  if (Rib_Ari == -1) {
    Kakudo_Rib_Set(s);
  } else {
    m.Kakudo_RibCount = 0;
    m.Kakudo_RibMargin = 0;
    m.Kakudo_RibOut.assign(1, {});
    m.Kakudo_RibIn.assign(1, {});
  }

  // Both plates' kinds are known before either is drawn: a plate the radii and its drop give no kind
  // would leave the piece without it (or, for the bottom plate, drawn as the top one).
  for (int16_t tc = 1; tc <= 2; ++tc) {
    const double drop = (tc == 1 ? s.Tenchi_Top : s.Tenchi_Bottom);
    const std::string kind = Kakudo_Plate_Kind(s, drop);
    if (kind.empty()) throw Tenkai_Error(Tenkai_Msg::Kahen_Plate_Kind, Development_Item().shape, s.R1, s.R2, drop);
  }
  for (m.Kakudo_TenChi = 1; m.Kakudo_TenChi <= 2; ++m.Kakudo_TenChi) {
    const bool top = m.Kakudo_TenChi == 1;
    m.Kakudo_Drop = (top ? s.Tenchi_Top : s.Tenchi_Bottom);
    m.Kakudo_OutSlope = top ? m.Kakudo_OutSlopeTop : m.Kakudo_OutSlopeBot;
    m.Kakudo_InSlope = top ? m.Kakudo_InSlopeTop : m.Kakudo_InSlopeBot;
    m.Edge_CutKind_Clear();
    Edge_CutKind_Set(s, top ? "Ten" : "Chi");
    int16_t tc = m.Kakudo_TenChi;
    const std::string kind = Kakudo_Plate_Kind(s, m.Kakudo_Drop);
    if (kind == "落ち両R角度ｴﾙﾎﾞ") TenChiIta_OchiRyouR(s, tc);
    else if (kind == "落ち内直外R角度ｴﾙﾎﾞ") TenChiIta_OchiUchiChoku(s, m.Kakudo_DiagX, m.Kakudo_DiagY, m.Kakudo_DiagLen, tc);
    else TenChiIta_HiraKahen(s, tc);
  }
  Kakudo_Side_Plates(s);
  Making_KahenErubo(s, m.Kakudo_InArcX, m.Kakudo_InStr2X, m.Piece_TyokuSun1, m.Piece_TyokuSun2, m.Piece_EndNo[1],
                    m.Piece_EndNo[2]);
  Kakudo_Mesh_HandOff(s);
}

void Register_Tenkai_KahenErubo() {
  Register_Tenkai(shared_tenkai::Bent_Piece, [](Tenkai_Args& a) { Tenkai_KahenErubo(a.Sizes, a.V[0], a.V[1], a.V[2]); });
}

}  // namespace mrx6
