#include "mrx6/development/angle_elbow/flat.h"

#include <algorithm>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {
namespace kakudo_flat_detail {

const std::string Seam_Inner = "ﾊｾﾞｼﾝｸﾞﾙ(内ﾊｾﾞ)";
const std::string Seam_Single = "ﾊｾﾞｼﾝｸﾞﾙ";

// The cut at both ends of the chamfer and at the corners it meets: sloped where the single seam takes
// ears, square otherwise.
std::string Chamfer_Cut() { return Mimi_Set[1] == 2 || Mimi_Set[1] == 3 ? "ハゼ勾配カット" : "ハゼ直角カット"; }

}  // namespace kakudo_flat_detail

void TenChiIta_HiraKahen(const Size_View& s, int16_t& tenchi) {
  using namespace kakudo_flat_detail;
  SKan_Module& m = SKan_M;
  const auto& c = m.Edge_CutKind;
  const double W1 = s.W1, W2 = s.W2;
  const double R1 = s.R1, R2 = s.R2, th = s.Sita1;
  const bool chamfer = R1 == 1;
  const std::string C = Chamfer_Cut();
  const double x0 = m.Kakudo_InStr2X + m.Kakudo_InArcX + m.Kakudo_Tyoku2X;

  // ---- Outline: from the inner corner of end 1 up the inner side, across end 2, back down the outer
  // side and across end 1.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, x0, 0});
  Edge_Angle1 = Edge_Angle2 = 180 - th;
  m.Kakudo_End1Deg = m.Kakudo_End2Deg = 0;
  if (chamfer) m.Kakudo_End2Deg = Vec_Deg(m.Kakudo_DiagY, m.Kakudo_DiagX);
  if (!chamfer) {
    if (m.Kakudo_InStr1 > 0) Haze_Edge(0, m.Kakudo_InStr1, c[1], c[2], Seam_Inner, m.Kakudo_InStr1);
    ArcHaze_Uchi = -1;
    if (R1 > 1) Haze_Arc(-m.Kakudo_InR, 0, -m.Kakudo_InArcX, m.Kakudo_InArcY, c[3], c[4], "2", 0, th);
    ArcHaze_Uchi = 0;
    if (m.Kakudo_InStr2 > 0) {
      Haze_Edge(-m.Kakudo_InStr2X, m.Kakudo_InStr2Y, c[5], c[6], Seam_Inner, m.Kakudo_InStr2);
    }
  } else {
    ArcHaze_Uchi = -1;
    Haze_Edge(-m.Kakudo_DiagX, m.Kakudo_DiagY, C, C, Seam_Inner, m.Kakudo_DiagLen);
    ArcHaze_Uchi = 0;
  }
  if (chamfer) m.Setu_CutKind_2S = C;
  // The corner at the inner side takes the inner seam's allowance.
  Setu_Edge_Uchi(th + 90, m.Piece_EndNo[2], Seam_Single, m.Kakudo_End2Deg, 0, m.Setu_CutKind_2S, m.Setu_CutKind_2E,
                 W2, -1, 0);
  if (m.Kakudo_OutStr2 > 0) {
    Haze_Edge(m.Kakudo_OutStr2X, -m.Kakudo_OutStr2Y, c[7], c[8], Seam_Single, m.Kakudo_OutStr2);
  }
  if (R2 > 0) Haze_Arc(-m.Kakudo_OutRX, -m.Kakudo_OutRY, m.Kakudo_OutArcX, -m.Kakudo_OutArcY, c[9], c[10], "3", th, 0);
  if (m.Kakudo_OutStr1 > 0) Haze_Edge(0, -m.Kakudo_OutStr1, c[11], c[12], Seam_Single, m.Kakudo_OutStr1);
  if (chamfer) {
    m.Setu_CutKind_1E = C;
    m.Kakudo_End1Deg = Vec_Deg(m.Kakudo_DiagY, m.Kakudo_DiagX);
  }
  // End 1 runs back along -x to the start.
  Setu_Edge_Uchi(270, m.Piece_EndNo[1], Seam_Single, 0, m.Kakudo_End1Deg, m.Setu_CutKind_1S, m.Setu_CutKind_1E, W1, 0,
                 -1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // ---- Shape lines: the plate without allowances (its inner side starts past the inner seam, unless the
  // chamfer or an uncut inner corner of an elbow piece begins at the outline's start), with the straight
  // runs beyond both connection edges.
  const bool at_start = chamfer || (Tenkai_Shape == "可変ｴﾙﾎﾞ_内" && m.Kakudo_InStr1 == 0 && m.Setu_CutKind_1E != Tuma_Cut_None);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0 + (at_start ? 0 : UchiHazeSiro_S), 0});
  if (!chamfer) {
    if (m.Kakudo_InStr1 > 0) Kei_Move(0, m.Kakudo_InStr1);
    if (R1 > 0) Arc_Edge(-m.Kakudo_InR, 0, -m.Kakudo_InArcX, m.Kakudo_InArcY, "2");
    if (m.Kakudo_InStr2 > 0) Kei_Move(-m.Kakudo_InStr2X, m.Kakudo_InStr2Y);
  } else {
    Kei_Move(-m.Kakudo_DiagX, m.Kakudo_DiagY);
  }
  const double ex = m.Kakudo_End2X, ey = m.Kakudo_End2Y, tx = m.Kakudo_Tyoku2X, ty = m.Kakudo_Tyoku2Y;
  Kei_Move(ex, ey);
  Kei_Line(-ex, -ey);
  Kei_Move(-tx, ty);
  Kei_Move(ex, ey);
  Kei_Move(tx, -ty);
  if (m.Kakudo_OutStr2 > 0) Kei_Move(m.Kakudo_OutStr2X, -m.Kakudo_OutStr2Y);
  if (R2 > 0) Arc_Edge(-m.Kakudo_OutRX, -m.Kakudo_OutRY, m.Kakudo_OutArcX, -m.Kakudo_OutArcY, "3");
  if (m.Kakudo_OutStr1 > 0) Kei_Move(0, -m.Kakudo_OutStr1);
  const double T1 = m.Piece_TyokuSun1;
  Kei_End_Box(W1, -1, 0, T1, 0, -1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // ---- Rib lines across the plate, the pen zigzagging from rib to rib; the plate has no fold lines.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1 && m.Kakudo_OutR > 0) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, x0 + (chamfer ? 0 : UchiHazeSiro_S), 0});
    // Only ribs with both ends placed are drawn.
    const std::size_t held = std::min(m.Kakudo_RibOut.size(), m.Kakudo_RibIn.size()) - 1;
    const int16_t n = static_cast<int16_t>(std::min<std::size_t>(held, static_cast<std::size_t>(std::max<int16_t>(m.Kakudo_RibCount, 0))));
    SKan_Zigzag_Ribs(m.Kakudo_RibIn, m.Kakudo_RibOut, n);
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // ---- Area: the polygon of the straights and chords, the outer arc's segment added and the inner
  // arc's taken off, and the straight runs of both joints.
  std::vector<double> dx{0}, dy{0};
  const auto edge = [&](double x, double y) { dx.push_back(x), dy.push_back(y); };
  if (!chamfer) {
    if (m.Kakudo_InStr1 > 0) edge(0, m.Kakudo_InStr1);
    if (R1 > 0) edge(-m.Kakudo_InArcX, m.Kakudo_InArcY);
    if (m.Kakudo_InStr2 > 0) edge(-m.Kakudo_InStr2X, m.Kakudo_InStr2Y);
  } else {
    edge(-m.Kakudo_DiagX, m.Kakudo_DiagY);
  }
  edge(ex, ey);
  if (m.Kakudo_OutStr2 > 0) edge(m.Kakudo_OutStr2X, -m.Kakudo_OutStr2Y);
  if (R2 > 0) edge(m.Kakudo_OutArcX, -m.Kakudo_OutArcY);
  if (m.Kakudo_OutStr1 > 0) edge(0, -m.Kakudo_OutStr1);
  edge(-W1, 0);
  const double polygon = Polygon_Area(dy, dx, static_cast<int16_t>(dx.size() - 1)) / 1e6;
  const auto segment = [th](double r, double cx, double cy) {
    return r > 0 ? Round_Off(Segment_Area(r, th, cx, cy) / 1e6, -5) : 0.0;
  };
  const double inner = segment(m.Kakudo_InR, m.Kakudo_InArcX, m.Kakudo_InArcY);
  const double outer = segment(m.Kakudo_OutR, m.Kakudo_OutArcX, m.Kakudo_OutArcY);
  const double joints = (m.Piece_TyokuSun2 * W2 + T1 * W1) / 1e6;
  Plate_Area(tenchi) = outer + polygon + joints - inner;
}

}  // namespace mrx6
