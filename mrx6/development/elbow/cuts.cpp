#include "mrx6/development/elbow/cuts.h"

#include <cmath>

#include "mrx6/common/development_state.h"
#include "mrx6/development/core/elbow_state.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

const std::string kNone = "カットなし";
const std::string kSlope = "ハゼ勾配カット";
const std::string kSlopeSkew = "ハゼ勾配斜めカット";
const std::string kCorner = "ハゼコーナーカット";

// The cut kinds of a curved corner between two straights by which of them is there: a missing straight
// leaves the curve to meet the connection edge itself, cut as the connection ends of the plate are. A
// negative straight is neither there nor missing: both ends stay as they are.
void Curve_Cuts(double before, double after, const std::string& end_cut, std::string& s, std::string& e) {
  const bool b_pos = before > 0, b_zero = before == 0, a_pos = after > 0, a_zero = after == 0;
  if (b_pos && a_pos) {
    s = kNone;
    e = kNone;
  } else if (b_pos && a_zero) {
    s = kNone;
    e = end_cut;
  } else if (b_zero && a_pos) {
    s = end_cut;
    e = kNone;
  } else if (b_zero && a_zero) {
    s = end_cut;
    e = end_cut;
  }
}

// The outer corner of a taper elbow is a straight taper line: sloped cuts, skewed where the taper runs
// into the connection edge.
void Taper_Cuts(double before, double after, std::string& s, std::string& e) {
  if (before > 0 && after > 0) {
    s = kSlope;
    e = kSlope;
  } else if (before > 0 && after == 0) {
    s = kSlope;
    e = kSlopeSkew;
  } else if (before == 0 && after > 0) {
    s = kSlopeSkew;
    e = kSlope;
  } else if (before == 0 && after == 0) {
    s = kSlopeSkew;
    e = kSlopeSkew;
  }
}

}  // namespace

void Erubo_EdgeCut_Set(const std::string& Which) {
  Erubo_Drop = Which == "Ten" ? Tenkai_Size[Size_Slot::Tenchi_Top] : Tenkai_Size[Size_Slot::Tenchi_Bottom];
  const bool drop = std::abs(Erubo_Drop) > 0;
  // A dropping plate's connection ends meet the side plates at a slope: cut sloped where the single-seam
  // side takes ears, square where it does not.
  const std::string V = Mimi_Set[1] == 2 ? kSlope : "ハゼ直角カット";
  const std::string end_cut = drop ? V : kNone;
  const double R1 = Tenkai_Size[Sym::R1], R2 = Tenkai_Size[Sym::R2];
  const bool out_r = Tenkai_Shape == "ｴﾙﾎﾞ" || Tenkai_Shape == "内ﾃｰﾊﾟｰｴﾙﾎﾞ";
  const bool in_r = Tenkai_Shape == "ｴﾙﾎﾞ" || Tenkai_Shape == "外ﾃｰﾊﾟｰｴﾙﾎﾞ";

  if (Erubo_OutStraightA > 0) {
    ErCut_OutA_S = end_cut;
    ErCut_OutA_E = out_r ? (R2 > 0 ? kNone : kCorner) : kSlope;
  }
  if (out_r) {
    if (R2 > 0) Curve_Cuts(Erubo_OutStraightA, Erubo_OutStraightB, end_cut, ErCut_OutArc_S, ErCut_OutArc_E);
  } else {
    Taper_Cuts(Erubo_OutStraightA, Erubo_OutStraightB, ErCut_OutArc_S, ErCut_OutArc_E);
  }
  if (Erubo_OutStraightB > 0) {
    ErCut_OutB_S = out_r ? (R2 > 0 ? kNone : kCorner) : kSlope;
    ErCut_OutB_E = end_cut;
  }

  if (Erubo_InStraightB > 0) {
    ErCut_InB_S = end_cut;
    ErCut_InB_E = in_r ? (R1 > 0 ? kNone : kSlope) : kSlope;
  }
  if (in_r) {
    if (R1 > 0) Curve_Cuts(Erubo_InStraightB, Erubo_InStraightA, end_cut, ErCut_InArc_S, ErCut_InArc_E);
  } else {
    ErCut_InArc_S = kSlope;
    ErCut_InArc_E = kSlope;
  }
  if (Erubo_InStraightA > 0) {
    ErCut_InA_S = in_r ? (R1 > 0 ? kNone : kSlope) : kSlope;
    ErCut_InA_E = end_cut;
  }

  ErCut_EndB_Out = Erubo_OutStraightB > 0 ? ErCut_OutB_E : ErCut_OutArc_E;
  ErCut_EndB_In = Erubo_InStraightB > 0 ? ErCut_InB_S : ErCut_InArc_S;
  ErCut_EndA_In = Erubo_InStraightA > 0 ? ErCut_InA_E : ErCut_InArc_E;
  ErCut_EndA_Out = Erubo_OutStraightA > 0 ? ErCut_OutA_S : ErCut_OutArc_S;
}

}  // namespace mrx6
