// The straight duct with chosen inner-flange faces "内共板面指定": four plates 天, 地 (the single seam on
// both long edges) and 左, 右 (the double seam), each face finished at each end as 共板 or as an inner
// flange (内共板) by the face flags of the entry form. Where two faces meet at an end, the corner profile
// follows both faces' flags, so the two plates of a corner agree on it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/edge_words.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/special_seams.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/variant_box/marking_texts.h"
#include "mrx6/development/variant_box/variant_box.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {
namespace {


enum Face : int16_t { Ten = 0, Ti = 1, Hidari = 2, Migi = 3 };

// The slot of a face's flag at an end: end 1 holds 天, 地, 左, 右 in slots 16 to 19, end 2 天, 地, 右, 左 in
// slots 20 to 23.
double Flag(const Size_View& sizes, Face f, int end) {
  static constexpr std::array<int, 4> end1{16, 17, 18, 19}, end2{20, 21, 23, 22};
  const int slot = end == 1 ? end1[static_cast<std::size_t>(f)] : end2[static_cast<std::size_t>(f)];
  return sizes[slot];
}

// The corner code of a plate's face against its neighbour at one end: 1 both 共板, 2 both inner flanges,
// 3 this 共板 face against an inner flange, 4 this inner flange against a 共板 face. The form stores only
// 0 and 1; any other neighbour value counts as 共板, so a corner's code never comes from another plate.
double Corner_Code(const Size_View& sizes, Face own, Face neighbour, int end) {
  const bool inner = Flag(sizes, own, end) == 1;
  const bool nb_inner = Flag(sizes, neighbour, end) == 1;
  if (!inner) return nb_inner ? 3 : 1;
  return nb_inner ? 2 : 4;
}

struct Plate_Def {
  Face face;
  Face end2_first, end2_second, end1_first, end1_second;
  bool single;  // the single seam (天, 地) or the double (左, 右)
};

// The neighbours at each end in the order the end edges run: end 2 in +x, end 1 in -x.
constexpr std::array<Plate_Def, 4> Plates{{{Ten, Migi, Hidari, Hidari, Migi, true},
                                          {Ti, Hidari, Migi, Migi, Hidari, true},
                                          {Hidari, Ten, Ti, Ti, Ten, false},
                                          {Migi, Ti, Ten, Ten, Ti, false}}};

void End_Edge(int end, double c1, double c2, double w, double angle, const std::string& seam) {
  if (c1 == 1 && c2 == 1) {
    Setu_Edge(angle, end, seam, 0, 0, Edge_Cut_None, Edge_Cut_None, w);
  } else {
    Haze_Edge_Naikyou(end, c1, c2, w, angle, seam);
  }
}

void Plate_Write(const Size_View& sizes, int16_t p, const Plate_Def& d) {
  Box_Unit_Data& u = Box_Unit;
  const std::string seam = d.single ? "ﾊｾﾞｼﾝｸﾞﾙ" : "ﾊｾﾞﾀﾞﾌﾞﾙ";
  const double a = d.single ? HazeSiro_S : HazeSiro_W;
  const double w1 = d.single ? u.Box_W1 : u.Box_H1, w2 = d.single ? u.Box_W2 : u.Box_H2;
  const double c21 = Corner_Code(sizes, d.face, d.end2_first, 2), c22 = Corner_Code(sizes, d.face, d.end2_second, 2);
  const double c11 = Corner_Code(sizes, d.face, d.end1_first, 1), c12 = Corner_Code(sizes, d.face, d.end1_second, 1);
  const double body = u.Box_BodyLen, t1 = u.Box_Choku1, t2 = u.Box_Choku2;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  // The face's openings turned a quarter: along the plate from the end-1 edge of its straight part,
  // across it from the body's left edge.
  Kaikou_Outline(p, a, -t1, 1, 1, -1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Haze_Edge(0, body, Edge_Cut_None, Edge_Cut_None, seam, body);
  End_Edge(2, c21, c22, w2, 90, seam);
  Haze_Edge(0, -body, Edge_Cut_None, Edge_Cut_None, seam, body);
  End_Edge(1, c11, c12, w1, 270, seam);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The body and the two straight parts, the line between body and straight part drawn once per end.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, a, 0});
  Kei_Move(0, body);
  Kei_End_Straight(w2, t2);
  Kei_Move(0, -body);
  Kei_End_Straight(-w1, -t1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // A plate with ribs opens its rib group twice, as the shop's lists have always held it.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Start_Point, a, 0});
    Rib_Pitch_Set(u.Box_L1);
    for (int16_t i = 1; i <= Rib_Pitch_Count; ++i) {
      if (i % 2 == 1) {
        Rib_Move(0, i == 1 ? Rib_Pitch_Margin - t1 : 300);
        Rib_Line(w1, 0);
      } else {
        Rib_Move(0, 300);
        Rib_Line(-w1, 0);
      }
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  u.Area_X = {};
  u.Area_Y = {};
  u.Area_Cnt = 4;
  u.Area_Y[1] = body, u.Area_X[2] = w2, u.Area_Y[3] = -body, u.Area_X[4] = -w1;
  u.Area_Poly = Polygon_Area(u.Area_X, u.Area_Y, u.Area_Cnt) / 1000000;
  Plate_Area(p) = u.Area_Poly + (t2 * w2 + t1 * w1) / 1000000;
}

}  // namespace

void Tenkai_UtiTomoMen(const Size_View& sizes) {
  Tenkai_ItemSetup(sizes);
  Box_Unit_Data& u = Box_Unit;
  u.Box_W1 = sizes.W1, u.Box_W2 = sizes.W2, u.Box_H1 = sizes.H1, u.Box_H2 = sizes.H2;
  u.Box_L1 = sizes.L1;
  u.Box_Choku1 = TyokuSun_W1, u.Box_Choku2 = TyokuSun_W2;
  u.Box_BodyLen = u.Box_L1 - u.Box_Choku1 - u.Box_Choku2;
  // Straight parts that meet or pass each other leave no body to seam: the plates would fold back on
  // themselves.
  if (u.Box_BodyLen <= 0) {
    throw Tenkai_Error(Tenkai_Msg::Naikyou_Body_None, Tenkai_Shape, u.Box_Choku1, u.Box_Choku2, u.Box_L1);
  }
  for (int16_t p = 1; p <= 4; ++p) {
    u.Face_Loop = static_cast<int16_t>(p <= 2 ? p : p - 2);
    Plate_Write(sizes, p, Plates[static_cast<std::size_t>(p - 1)]);
  }
  Outline_List[static_cast<std::size_t>(Outline_Cnt)] = Op::List_End;
  Making_UchiTomoMen(sizes);
}

}  // namespace mrx6
