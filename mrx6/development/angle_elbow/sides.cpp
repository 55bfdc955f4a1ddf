#include "mrx6/development/angle_elbow/sides.h"

#include <cmath>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/item.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/curved_sides.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {
namespace kakudo_sides_detail {

void Segment(Erubo_Edge_Table& t, int16_t seg, int16_t tenchi, double rise, double run) {
  Erubo_Edge_Rec& r = t[static_cast<std::size_t>(seg)][static_cast<std::size_t>(tenchi)];
  r.dx = rise;
  r.dy = run;
  r.length = std::sqrt(run * run + rise * rise);
  r.Angle_S = r.Angle_E = 180;
}

// A straight of a sharp-cornered side rises in proportion to its length.
double Rise(double run, double slope, int16_t sign) { return sign * Div_Tan(run, slope); }

// Drop, slope and sign of the top (1) or bottom (2) edge of a side plate.
void Edge_Of(SKan_Module& m, int16_t tenchi, bool outer) {
  m.Kakudo_TenChi = tenchi;
  m.Kakudo_Drop = tenchi == 1 ? m.Kakudo_DropTop : m.Kakudo_DropBot;
  m.Kakudo_DropSign = tenchi == 1 ? m.Kakudo_DropSignTop : m.Kakudo_DropSignBot;
  if (outer) {
    m.Kakudo_OutSlope = tenchi == 1 ? m.Kakudo_OutSlopeTop : m.Kakudo_OutSlopeBot;
  } else {
    m.Kakudo_InSlope = tenchi == 1 ? m.Kakudo_InSlopeTop : m.Kakudo_InSlopeBot;
  }
}

}  // namespace kakudo_sides_detail

void Kakudo_Side_Plates(const Size_View& s) {
  using namespace kakudo_sides_detail;
  SKan_Module& m = SKan_M;
  const double s52 = s.Tenchi_Top, s53 = s.Tenchi_Bottom;
  const double H1 = s.H1, H2 = s.H2;
  const double r1 = s.R1, r2 = s.R2;
  m.Kakudo_DropTop = -s52;
  m.Kakudo_DropBot = s53;
  m.Kakudo_DropSignTop = s52 > 0 ? -1 : 1;
  m.Kakudo_DropSignBot = s53 > 0 ? 1 : -1;

  // The outer side: one segment with the whole drop, or the two straights of a sharp outer corner.
  int16_t segs = 0;
  Erubo_Edge_Clear(Erubo_SotoEdge);
  for (int16_t tc = 1; tc <= 2; ++tc) {
    Edge_Of(m, tc, true);
    if (r2 != 0) {
      segs = 1;
      Segment(Erubo_SotoEdge, 1, tc, m.Kakudo_Drop, m.Kakudo_OutLen);
    } else {
      segs = 2;
      Segment(Erubo_SotoEdge, 1, tc, Rise(m.Kakudo_OutStr1, m.Kakudo_OutSlope, m.Kakudo_DropSign), m.Kakudo_OutStr1);
      Segment(Erubo_SotoEdge, 2, tc, Rise(m.Kakudo_OutStr2, m.Kakudo_OutSlope, m.Kakudo_DropSign), m.Kakudo_OutStr2);
    }
  }
  TumaIta_KahenErubo_SKan(s, {segs, H2, H1, "Soto", m.Kakudo_OutLen, m.Kakudo_OutSlopeTop, m.Kakudo_OutSlopeBot,
                           m.Kakudo_RibCount, m.Piece_TyokuSun1, m.Piece_TyokuSun2, m.Piece_EndNo[1], m.Piece_EndNo[2],
                           0});
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The inner side: one segment for a radius or the chamfer; a sharp inner corner its straights.
  const double i1 = m.Kakudo_InStr1, i2 = m.Kakudo_InStr2;
  if (r1 == 0 && !(i1 > 0) && !(i2 > 0)) throw Tenkai_Error(Tenkai_Msg::Kahen_Inner_No_Straight, Development_Item().shape);
  Erubo_Edge_Clear(Erubo_UchiEdge);
  for (int16_t tc = 1; tc <= 2; ++tc) {
    Edge_Of(m, tc, false);
    const double S = m.Kakudo_InSlope;
    const int16_t sign = m.Kakudo_DropSign;
    if (r1 != 0) {
      segs = 1;
      Segment(Erubo_UchiEdge, 1, tc, m.Kakudo_Drop, m.Kakudo_InLen);
    } else if (i1 > 0 && i2 > 0) {
      segs = 2;
      Segment(Erubo_UchiEdge, 1, tc, Rise(i1, S, sign), i1);
      Segment(Erubo_UchiEdge, 2, tc, Rise(i2, S, sign), i2);
    } else {
      segs = 1;
      const double only = i1 > 0 ? i1 : i2;
      Segment(Erubo_UchiEdge, 1, tc, Rise(only, S, sign), only);
    }
  }
  TumaIta_KahenErubo_SKan(s, {segs, H2, H1, "Uchi", m.Kakudo_InLen, m.Kakudo_InSlopeTop, m.Kakudo_InSlopeBot,
                           m.Kakudo_RibCount, m.Piece_TyokuSun1, m.Piece_TyokuSun2, m.Piece_EndNo[1], m.Piece_EndNo[2],
                           -1});
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  // The part's outline ends with the inner plate; the count stays on the end mark, which the part's
  // closing writes again.
  if (Outline_Cnt < 0 || Outline_Cnt >= static_cast<double>(Tenkai_List_Size)) {
    throw Tenkai_Error(Tenkai_Msg::List_Full, "Kakudo_Outline");
  }
  Outline_List[static_cast<std::size_t>(Outline_Cnt)] = Op::List_End;
}

}  // namespace mrx6
