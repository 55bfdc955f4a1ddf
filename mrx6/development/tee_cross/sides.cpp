#include "mrx6/development/tee_cross/sides.h"

#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/side_plate_area.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {

namespace tuma_tkan {

// What a corner plate is made of besides its edges: the first connection edge (where long side 1 ends)
// and the second (where long side 2 ends), each with its end number, width and straight length; the width
// of the lines across the plate on long side 1 (c) and the width the pen crosses beyond the straight part
// at the end of long side 1 (u). That crossing is the first connection edge itself, so u is its width w1:
// the inner shape then walks long side 2 from the plate corner where the outline has it, and the joint
// line at the end of long side 2 lies on the seam of the folded pipe whatever the two ends' widths.
struct Corner_Row {
  Tuma_Seg_Table* table;
  int16_t end1;
  double w1, t1;
  int16_t end2;
  double w2, t2;
  double c, u;
};

Corner_Row Cross_Row(const Size_View& sizes, const std::string& corner) {
  const Size_View& s = sizes;
  if (corner == "LD") return {&Tuma_Seg_LD, 2, s.H2, TyokuSun_W2, 1, s.H1, TyokuSun_W1, s.H2, s.H2};
  if (corner == "LU") return {&Tuma_Seg_LU, 4, s.H4, TyokuSun_W4, 2, s.H2, TyokuSun_W2, s.H4, s.H4};
  if (corner == "RD") return {&Tuma_Seg_RD, 3, s.H3, TyokuSun_W3, 1, s.H1, TyokuSun_W1, s.H3, s.H3};
  if (corner == "RU") return {&Tuma_Seg_RU, 4, s.H4, TyokuSun_W4, 3, s.H3, TyokuSun_W3, s.H4, s.H4};
  throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_Cross_Corner " + corner);
}

Corner_Row TKan_Row(const Size_View& sizes, const std::string& corner) {
  const Size_View& s = sizes;
  if (corner == "LD") return {&Tuma_Seg_LD, 3, s.H3, TyokuSun_W3, 1, s.H1, TyokuSun_W1, s.H1, s.H3};
  if (corner == "LU") return {&Tuma_Seg_LU, 2, s.H2, TyokuSun_W2, 3, s.H3, TyokuSun_W3, s.H3, s.H2};
  if (corner == "RZ") return {&Tuma_Seg_RZ, 2, s.H2, TyokuSun_W2, 1, s.H1, TyokuSun_W1, s.H1, s.H2};
  throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_T_Corner " + corner);
}

// Both families draw the same contour; the T pipe's plates beside the branch fold inwards.
void Corner_Plate(int16_t n, const std::string& corner, const Corner_Row& r, bool inner, std::string& CutS2End,
                  std::string& CutS1Sta, std::string& CutS1End, std::string& CutS2Sta, int16_t AreaIdx) {
  if (n < 0 || n > Tuma_Seg_Max) {
    throw Tenkai_Error(Tenkai_Msg::Side_Edges_Max, Tenkai_Shape, n, n, Tuma_Seg_Max);
  }
  if (AreaIdx < 0 || AreaIdx > 8) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_TKan_Area " + std::to_string(AreaIdx));
  }
  const Tuma_Seg_Table& t = *r.table;
  auto E = [&](int16_t k, int s) -> const Tuma_Seg& {
    return t[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)];
  };
  const std::string& seam = inner ? Tuma_Seam_Inner : Tuma_Seam_Double;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  if (n >= 1) {
    CutS1Sta = E(1, 1).Cut_S;
    CutS1End = E(n, 1).Cut_E;
    CutS2Sta = E(n, 2).Cut_S;
    CutS2End = E(1, 2).Cut_E;
  }
  Edge_Angle1 = Edge_Angle2 = 180;
  Setu_Ang1 = Setu_Ang2 = 0;

  // The connection edges hang on the edge loops: with no edges there are none.
  auto connection = [&](double angle, int16_t end, const std::string& cut1, const std::string& cut2, double w) {
    if (inner) {
      Setu_Edge_Uchi(angle, end, Tuma_Seam_Double, Setu_Ang1, Setu_Ang2, cut1, cut2, w, -1, -1);
    } else {
      Setu_Edge(angle, end, Tuma_Seam_Double, Setu_Ang1, Setu_Ang2, cut1, cut2, w);
    }
  };
  for (Tuma_Idx = 1; Tuma_Idx <= n; ++Tuma_Idx) {
    const Tuma_Seg& e = E(Tuma_Idx, 1);
    Haze_Edge(e.dx, e.dy, e.Cut_S, e.Cut_E, seam, e.length);
    if (Tuma_Idx == n) connection(90, r.end1, CutS1End, CutS2Sta, r.w1);
  }
  for (Tuma_Idx = n; Tuma_Idx >= 1; --Tuma_Idx) {
    const Tuma_Seg& e = E(Tuma_Idx, 2);
    Haze_Edge(e.dx, -e.dy, e.Cut_S, e.Cut_E, seam, e.length);
    if (Tuma_Idx == 1) connection(270, r.end2, CutS2End, CutS1Sta, r.w2);
  }
  Tuma_Contour_Check(start, Tenkai_Shape);

  // Shape points: a line across the plate after every edge of long side 1, round the straight part at
  // its end, down long side 2 and the joint line of the second connection end round its straight part.
  const double allowance = inner ? UchiHazeSiro_W : HazeSiro_W;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, CutS1Sta == Tuma_Cut_None ? allowance : 0, 0});
  for (Tuma_Idx = 1; Tuma_Idx <= n; ++Tuma_Idx) {
    Kei_Move(E(Tuma_Idx, 1).dx, E(Tuma_Idx, 1).dy);
    Kei_Across(r.c);
  }
  Kei_Move(0, r.t1);
  Kei_Move(r.u, 0);
  Kei_Move(0, -r.t1);
  for (Tuma_Idx = n; Tuma_Idx >= 1; --Tuma_Idx) Kei_Move(E(Tuma_Idx, 2).dx, -E(Tuma_Idx, 2).dy);
  Kei_End_Straight(-r.w2, -r.t2);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // No rib lines on these plates.
  Rib_Fold_Groups_Empty();

  // The net plate and both ends' straight parts.
  Plate_Area(AreaIdx) = Side_Plate_Net_Area(n, E, r.w1, r.w2) +
                        (r.t1 * r.w1 + r.t2 * r.w2) / 1000000;
}

}  // namespace tuma_tkan

void TumaIta_Cross(const Size_View& sizes, int16_t EdgeCnt, const std::string& Corner, std::string& CutS2End, std::string& CutS1Sta,
                   std::string& CutS1End, std::string& CutS2Sta, int16_t AreaIdx) {
  tuma_tkan::Corner_Plate(EdgeCnt, Corner, tuma_tkan::Cross_Row(sizes, Corner), false, CutS2End, CutS1Sta, CutS1End,
                          CutS2Sta, AreaIdx);
}

void TumaIta_TKan(const Size_View& sizes, int16_t EdgeCnt, const std::string& Corner, std::string& CutS2End, std::string& CutS1Sta,
                  std::string& CutS1End, std::string& CutS2Sta, int16_t AreaIdx) {
  tuma_tkan::Corner_Plate(EdgeCnt, Corner, tuma_tkan::TKan_Row(sizes, Corner), Corner != "RZ", CutS2End, CutS1Sta,
                          CutS1End, CutS2Sta, AreaIdx);
}

}  // namespace mrx6
