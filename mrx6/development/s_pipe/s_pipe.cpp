/*
 * Runs the whole development of an S pipe: Tenkai_SKan fixes the two ends and their straights, has
 * the curve solved, lays out ribs, both plates and the side plates, closes the outline and hands
 * the result to the marking texts and the 3D viewer. The steps pass their results to one another
 * through the shared SKan_M, so their order matters. The item's own shape name decides which
 * connection ends are used, while Tenkai_Shape decides how the S piece is drawn; for a branched
 * item the two can differ.
 */
#include "mrx6/development/s_pipe/s_pipe.h"

#include <array>
#include <cmath>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/core/double_bend_ribs.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/s_pipe/cuts.h"
#include "mrx6/development/s_pipe/drop.h"
#include "mrx6/development/s_pipe/geometry.h"
#include "mrx6/development/s_pipe/marking_texts.h"
#include "mrx6/development/s_pipe/mesh.h"
#include "mrx6/development/s_pipe/plate.h"
#include "mrx6/development/s_pipe/sides.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {
namespace skan_driver_detail {

double TyokuSun(int16_t end) {
  switch (end) {
    case 1: return TyokuSun_W1;
    case 2: return TyokuSun_W2;
    case 3: return TyokuSun_W3;
    default: return 0;
  }
}

// The item's connection ends that form end 1 and end 2 of the S piece; `margins` takes the differences
// from the ends' FG_Siro records and the joints from the item developed.
void Ends(SKan_Module& m, int16_t e1, int16_t e2, bool margins) {
  m.Piece_EndNo[1] = e1;
  m.Piece_EndNo[2] = e2;
  m.Piece_TyokuSun1 = TyokuSun(e1);
  m.Piece_TyokuSun2 = TyokuSun(e2);
  // Without margins the differences and joints are not written here. A straight length of 30
  // against an FG_W of 20 gives a difference of 10, the smallest at which Short_Ends can spare a
  // corner.
  if (!margins) return;
  const FG_Siro_Rec& f1 = FG_Siro[static_cast<std::size_t>(e1)];
  const FG_Siro_Rec& f2 = FG_Siro[static_cast<std::size_t>(e2)];
  m.Piece_SunDiff1 = m.Piece_TyokuSun1 - f1.FG_W;
  m.Piece_SunDiff2 = m.Piece_TyokuSun2 - f2.FG_W;
  m.Piece_Joint1 = Development_Joint(e1);
  m.Piece_Joint2 = Development_Joint(e2);
}

// For the branched items Part_Count[1] tells which leg is being developed: leg 1 runs from end 1
// to end 2, leg 2 from end 1 to end 3. With another count those items get no ends here.
void Piece_Ends(SKan_Module& m) {
  const std::string& n = Development_Item().shape;
  if (n == "２又_R-S" || n == "２又_KR-S") {
    Ends(m, 1, 3, true);
  } else if (n == "２又_S-S" || n == "２又_S-C") {
    if (Part_Count[1] == 1) Ends(m, 1, 2, true);
    if (Part_Count[1] == 2) Ends(m, 1, 3, true);
  } else if (n == "３又") {
    Ends(m, 1, 3, false);
  } else {
    Ends(m, 1, 2, true);
  }
}

// The straight of the S at an end: the entered straight less the end's straight length, 0 where that
// length takes it all; a negative entry counts as 0.
double Reduced(double S, double T) { return S > 0 && S >= T ? S - T : 0; }
double Unreduced(double S) { return S > 0 ? S : 0; }

// Shape names are looked up in turn, and a shape that matches none keeps the SKan_S1 and SKan_S2
// it had. The piece's straight lengths are subtracted here, so Piece_Ends must have run.
void End_Straights(const Size_View& s, SKan_Module& m) {
  const std::string& n = Development_Item().shape;
  const double r1 = Reduced(s.S1, m.Piece_TyokuSun1), r2 = Reduced(s.S2, m.Piece_TyokuSun2);
  static constexpr std::array<const char*, 8> both = {"S管_R",     "S管_R_中直", "S管_内角", "S管_両角",
                                                      "S管_ﾀｲｺ",   "２又_S-S",   "２又_R-S", "２又_S-C"};
  for (const char* b : both) {
    if (n == b) {
      m.SKan_S1 = r1, m.SKan_S2 = r2;
      return;
    }
  }
  if (n == "２又_KR-S") {
    m.SKan_S1 = Fure_Kind == "内ﾌﾚ" ? Unreduced(s.S1) : r1;
    m.SKan_S2 = r2;
  } else if (n == "３又" && (Fure_Kind == "内ﾌﾚ" || Fure_Kind == "外ﾌﾚ")) {
    // The angle belonging to the chosen Fure_Kind decides for 3又: at exactly 90 end 1 loses its
    // straight length, at another angle the entered straight is kept whole.
    const double angle = Fure_Kind == "内ﾌﾚ" ? s.Sita1 : s.Sita2;
    m.SKan_S1 = angle == 90 ? r1 : Unreduced(s.S1);
    m.SKan_S2 = r2;
  }
}

// Ends whose straight is shorter than 10 leave no room for an ear: their corners go without.
void Short_Ends(const Size_View& s, const SKan_Module& m) {
  const std::string& t = Tenkai_Shape;
  const bool square_kinds = t == "S管_内角" || t == "S管_両角" || t == "S管_ﾀｲｺ";
  // Both limits are open: 9.9 is short, but 10 is not, and neither is 0, where there is no
  // straight at all.
  const auto short_of = [](double v) { return v > 0 && v < 10; };
  struct End {
    bool examined, is_short;
    double diff;
    std::size_t e;
  };
  for (const End& e : {End{square_kinds || (t == "S管_R_中直" && s.R1 == 0),
                           short_of(m.SKan_S1) || short_of(m.SKan_KakuB1), m.Piece_SunDiff1, 1},
                       End{square_kinds || (t == "S管_R_中直" && s.R3 == 0),
                           short_of(m.SKan_S2) || short_of(m.SKan_KakuA2), m.Piece_SunDiff2, 2}}) {
    if (!e.examined || !e.is_short) continue;
    // The seam corner and the other corner are judged separately, since Mimi_Set has its own entry
    // for each. This only ever sets -1; a corner that is not short keeps its value.
    if (!(Mimi_Set[1] == 2 && e.diff >= 10)) Corner_RightCut_S[e.e] = -1;
    if (!((Mimi_Set[2] == 2 || Mimi_Set[2] == 3) && e.diff >= 10)) Corner_RightCut_W[e.e] = -1;
  }
}

bool Radiused(const std::string& t) { return t == "S管_R" || t == "S管_R_中直"; }

void Ribs(const Size_View& s, SKan_Module& m, int16_t& count) {
  const std::string& t = Tenkai_Shape;
  // Assigning the old size clears the positions but keeps the length, which the plate later uses
  // as the limit for the rib count.
  m.SKan_RibPos1.assign(m.SKan_RibPos1.size(), {});
  m.SKan_RibPos2.assign(m.SKan_RibPos2.size(), {});
  if (Radiused(t) && Rib_Ari == -1) SKan_Rib_Pos(s, count);
  if (Rib_Ari != -1) return;
  // A drop of 0 counts as not positive, giving 1 for the top and -1 for the bottom.
  m.Drop_Sign1 = s.Tenchi_Top > 0 ? -1 : 1;
  m.Drop_Sign2 = s.Tenchi_Bottom > 0 ? 1 : -1;
  for (auto* e : {&m.SKan_RibEnd1A, &m.SKan_RibEnd1B, &m.SKan_RibEnd2A, &m.SKan_RibEnd2B}) e->assign(e->size(), {});
  if (Radiused(t)) {
    SKan_Rib_Side(s, 1, count, m.Drop_Sign1, -m.Drop_Sign2, m.SKan_SlopeAngA1, m.SKan_SlopeAngA2);
    SKan_Rib_Side(s, 2, count, m.Drop_Sign1, -m.Drop_Sign2, m.SKan_SlopeAngB1, m.SKan_SlopeAngB2);
  }
}

// The plate's number, drop and angles go into SKan_M and the cut kinds are settled before the
// variant is drawn. A plate without a variant is skipped, and the loop goes on to the next.
void Plates(const Size_View& s, SKan_Module& m, int16_t ribCount) {
  const std::string& t = Tenkai_Shape;
  for (int16_t p = 1; p <= 2; ++p) {
    m.Plate_No = p;
    m.Plate_Drop = p == 1 ? s.Tenchi_Top : s.Tenchi_Bottom;
    m.SKan_PlateAngA = p == 1 ? m.SKan_DropAngA1 : m.SKan_DropAngA2;
    m.SKan_PlateAngB = p == 1 ? m.SKan_DropAngB1 : m.SKan_DropAngB2;
    double drop = m.Plate_Drop;
    double r1 = s.R1, r2 = s.R2, r3 = s.R3, r4 = s.R4;
    if (t == "S管_内角") {
      SKan_CutKinds_In(m.SKan_S1, m.SKan_S2, r2, r4, drop, m.SKan_InA1, m.SKan_InB2);
    } else if (Radiused(t) || t == "S管_両角" || t == "S管_ﾀｲｺ") {
      SKan_CutKinds(m.SKan_S1, m.SKan_S2, r1, r3, drop, m.SKan_KakuA2, m.SKan_KakuB1, m.SKan_KakuA1, m.SKan_KakuB2);
    }
    const std::string variant = SKan_Plate_Variant(s, t, m.Plate_Drop);
    if (variant.empty()) continue;
    if (variant == "平角S菅両R") {
      SKan_Plate_HiraR(s, ribCount, p);
    } else if (variant == "落ちS菅両R") {
      SKan_Plate_OchiR(s, m.Plate_Drop, m.SKan_PlateAngA, m.SKan_PlateAngB, m.SKan_PathCntA, m.SKan_PathCntB, ribCount,
                       p);
    } else if (variant == "落ちS菅両角") {
      SKan_Plate_OchiKaku(s, m.Plate_Drop, p);
    } else if (variant == "落ちS菅ﾀｲｺ") {
      SKan_Plate_OchiTaiko(s, m.Plate_Drop, m.SKan_PlateAngA, m.SKan_PlateAngB, p);
    }
  }
}

}  // namespace skan_driver_detail

// Only the size of the drop counts, so -60 and 60 choose the same variant. R1 and R3 may be 0 but
// R2 and R4 must be positive, otherwise the result is empty. Plates compares the returned names as
// text, so a name has to be changed in both places.
std::string SKan_Plate_Variant(const Size_View& s, const std::string& shape, double drop) {
  const bool drops = std::fabs(drop) > 0;
  if (shape == "S管_R" || shape == "S管_R_中直" || shape == "S管_内角") {
    if (!(s.R1 >= 0 && s.R2 > 0 && s.R3 >= 0 && s.R4 > 0)) return "";
    return drops ? "落ちS菅両R" : "平角S菅両R";
  }
  if (shape == "S管_両角") return drops ? "落ちS菅両角" : "平角S菅両R";
  if (shape == "S管_ﾀｲｺ") return drops ? "落ちS菅ﾀｲｺ" : "平角S菅両R";
  return "";
}

void Tenkai_SKan(const Size_View& s, int16_t& /*flag*/, double& radius) {
  using namespace skan_driver_detail;
  SKan_Module& m = SKan_M;
  Tenkai_ItemSetup(s);
  m.Piece_SetuEnds_Clear();
  Piece_Ends(m);
  End_Straights(s, m);
  // SKan_S1 and SKan_S2 are already reduced, so the end lengths are taken off separately: 1000
  // with straights of 100 and ends of 30 leaves 740.
  m.SKan_L = s.L1 - m.SKan_S1 - m.SKan_S2 - m.Piece_TyokuSun1 - m.Piece_TyokuSun2;
  // SKan_L and the straights are set before this clear and read after it, so the clear has to
  // leave them alone.
  m.SKan_Work_Clear();
  SKan_Curve_Solve(s);
  Short_Ends(s, m);
  radius = m.SKan_ArcA1.R;
  SKan_Side_Lengths();
  SKan_Drop_Angles(s);
  SKan_Side_Paths(s);
  int16_t ribCount = 0;
  Ribs(s, m, ribCount);
  Plates(s, m, ribCount);
  SKan_Side_Plates(s, ribCount);
  // The part's outline ends here; the count stays on the end mark.
  if (Outline_Cnt < 0 || Outline_Cnt >= static_cast<double>(Tenkai_List_Size)) {
    throw Tenkai_Error(Tenkai_Msg::List_Full, "SKan_Outline");
  }
  Outline_List[static_cast<std::size_t>(Outline_Cnt)] = Op::List_End;
  Making_SKan(s);
  SKan_Mesh_HandOff(s);
}

void Register_Tenkai_SKan() {
  // The radius of arc A1 goes back to the caller through a.V[1]; the flag is a local that ends
  // with the call.
  Register_Tenkai("Tenkai_SKan", [](Tenkai_Args& a) {
    int16_t flag = 0;
    Tenkai_SKan(a.Sizes, flag, a.V[1]);
  });
}

}  // namespace mrx6
