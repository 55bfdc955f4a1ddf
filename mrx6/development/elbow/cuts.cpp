#include "mrx6/development/elbow/cuts.h"

#include <cmath>

#include "mrx6/common/development_state.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

namespace {


// The cut kinds of a curved corner between two straights by which of them is there: a missing straight
// leaves the curve to meet the connection edge itself, cut as the connection ends of the plate are. A
// negative straight is neither there nor missing: both ends stay as they are.
void Curve_Cuts(double before, double after, const std::string& end_cut, std::string& s, std::string& e) {
  const bool b_pos = before > 0, b_zero = before == 0, a_pos = after > 0, a_zero = after == 0;
  if (b_pos && a_pos) {
    s = Tuma_Cut_None;
    e = Tuma_Cut_None;
  } else if (b_pos && a_zero) {
    s = Tuma_Cut_None;
    e = end_cut;
  } else if (b_zero && a_pos) {
    s = end_cut;
    e = Tuma_Cut_None;
  } else if (b_zero && a_zero) {
    s = end_cut;
    e = end_cut;
  }
}

// The outer corner of a taper elbow is a straight taper line: sloped cuts, skewed where the taper runs
// into the connection edge.
void Taper_Cuts(double before, double after, std::string& s, std::string& e) {
  if (before > 0 && after > 0) {
    s = Tuma_Cut_Slope;
    e = Tuma_Cut_Slope;
  } else if (before > 0 && after == 0) {
    s = Tuma_Cut_Slope;
    e = Tuma_Cut_Skew;
  } else if (before == 0 && after > 0) {
    s = Tuma_Cut_Skew;
    e = Tuma_Cut_Slope;
  } else if (before == 0 && after == 0) {
    s = Tuma_Cut_Skew;
    e = Tuma_Cut_Skew;
  }
}

}  // namespace

void Erubo_EdgeCut_Set(const Size_View& s, const std::string& Which) {
  Erubo_Drop = Which == "Ten" ? s.Tenchi_Top : s.Tenchi_Bottom;
  const bool drop = std::abs(Erubo_Drop) > 0;
  // A dropping plate's connection ends meet the side plates at a slope: cut sloped where the single-seam
  // side takes ears, square where it does not.
  const std::string V = Mimi_Set[1] == 2 ? Tuma_Cut_Slope : "ハゼ直角カット";
  const std::string end_cut = drop ? V : Tuma_Cut_None;
  const double R1 = s.R1, R2 = s.R2;
  const bool out_r = Tenkai_Shape == "ｴﾙﾎﾞ" || Tenkai_Shape == "内ﾃｰﾊﾟｰｴﾙﾎﾞ";
  const bool in_r = Tenkai_Shape == "ｴﾙﾎﾞ" || Tenkai_Shape == "外ﾃｰﾊﾟｰｴﾙﾎﾞ";

  if (Erubo_OutStraightA > 0) {
    ErCut_OutA_S = end_cut;
    ErCut_OutA_E = out_r ? (R2 > 0 ? Tuma_Cut_None : Tuma_Cut_Corner) : Tuma_Cut_Slope;
  }
  if (out_r) {
    if (R2 > 0) Curve_Cuts(Erubo_OutStraightA, Erubo_OutStraightB, end_cut, ErCut_OutArc_S, ErCut_OutArc_E);
  } else {
    Taper_Cuts(Erubo_OutStraightA, Erubo_OutStraightB, ErCut_OutArc_S, ErCut_OutArc_E);
  }
  if (Erubo_OutStraightB > 0) {
    ErCut_OutB_S = out_r ? (R2 > 0 ? Tuma_Cut_None : Tuma_Cut_Corner) : Tuma_Cut_Slope;
    ErCut_OutB_E = end_cut;
  }

  if (Erubo_InStraightB > 0) {
    ErCut_InB_S = end_cut;
    ErCut_InB_E = in_r ? (R1 > 0 ? Tuma_Cut_None : Tuma_Cut_Slope) : Tuma_Cut_Slope;
  }
  if (in_r) {
    if (R1 > 0) Curve_Cuts(Erubo_InStraightB, Erubo_InStraightA, end_cut, ErCut_InArc_S, ErCut_InArc_E);
  } else {
    ErCut_InArc_S = Tuma_Cut_Slope;
    ErCut_InArc_E = Tuma_Cut_Slope;
  }
  if (Erubo_InStraightA > 0) {
    ErCut_InA_S = in_r ? (R1 > 0 ? Tuma_Cut_None : Tuma_Cut_Slope) : Tuma_Cut_Slope;
    ErCut_InA_E = end_cut;
  }

  ErCut_EndB_Out = Erubo_OutStraightB > 0 ? ErCut_OutB_E : ErCut_OutArc_E;
  ErCut_EndB_In = Erubo_InStraightB > 0 ? ErCut_InB_S : ErCut_InArc_S;
  ErCut_EndA_In = Erubo_InStraightA > 0 ? ErCut_InA_E : ErCut_InArc_E;
  ErCut_EndA_Out = Erubo_OutStraightA > 0 ? ErCut_OutA_S : ErCut_OutArc_S;
}

}  // namespace mrx6
