// The BL five-face box taken in four plates ("４枚取り" "特殊"): the long side of face 2 and the top
// (face 3) in one plate folded between them, the other long side (face 1), and the two ends (faces 4 and
// 5). The sides take the extension strip R1 below H1, and the bottom R1 + C1 of each side edge stays
// without seam so that the box stands open at its foot.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/edge_words.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/face_plates.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/variant_box/marking_texts.h"
#include "mrx6/development/variant_box/variant_box.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {
namespace {

int16_t Pattern() { return Tuma_Set.Box5面ハゼ抜きパターン; }

// The unseamed lengths by the five-face box pattern. A pattern other than 1 and 2 leaves every end
// seamed, so nothing of an earlier development's lengths reaches these plates.
void Nuki_Set() {
  Box_Unit_Data& u = Box_Unit;
  Tuma_HazeNuki_Lengths_Of(Pattern(), u.Nuki_W, u.Nuki_Kasane_W, u.Nuki_S, u.Nuki_Kasane_S);
}

// A box seam edge whose unseamed ends may carry an ear: `ears` names them (10 the end, 11 both).
void Box_Edge(double dx, double dy, const char* cs, const char* ce, const std::string& seam, double len, double a,
              double b, int16_t ears) {
  Box_Edge_Sel = ears;
  Haze_EdgeR_Box(dx, dy, cs, ce, seam, len, a, b);
}

void Plate_Open(std::initializer_list<std::array<double, 5>> faces) {
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  int16_t idx = 0;
  for (const auto& f : faces) {
    Box_Face_Openings(Box_Unit.Kaikou_Faces[static_cast<std::size_t>(++idx)],
                      {static_cast<int16_t>(f[0]), static_cast<int16_t>(f[1]), static_cast<int16_t>(f[2]), f[3],
                       static_cast<int16_t>(f[4])});
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Edge_Angle1 = Edge_Angle2 = 180;
}

// The plate's end marks, its inner shape opened at the origin, and after the shape its empty rib and
// fold groups.
void Outline_Close() { Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End}); }
void Kei_Open() { Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0}); }
void Kei_Close() {
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();
}

// The bare rectangle w × h of the plate's net outline into plate p's area.
void Rect_Area(int16_t p, double w, double h) { Plate_Area(p) = Box_Rect_Area(w, h); }

// The lines across a side plate at the strip's top (R1) and, when the foot is given, at R1 + C1.
void Side_Lines(double L1, double R1, double C1) {
  Kei_Move(0, R1);
  Kei_Across(L1);
  if (C1 > 0) {
    Kei_Move(0, C1);
    Kei_Across(L1);
  }
}

}  // namespace

void Tenkai_BL5Box_4Mai(const Size_View& sizes) {
  const Size_View& s = sizes;
  Box_Unit_Data& u = Box_Unit;
  u.Box_W1 = s.W1, u.Box_H1 = s.H1, u.Box_L1 = s.L1, u.Box_C1 = s.C1, u.Box_R1 = s.R1;
  u.BoxHontaiHaze_S = "ﾎﾞｯｸｽ本体ﾊｾﾞｼﾝｸﾞﾙ";
  u.BoxHontaiHaze_W = "ﾎﾞｯｸｽ本体ﾊｾﾞﾀﾞﾌﾞﾙ";
  u.BoxTunagiHaze_S = "ﾎﾞｯｸｽ繋ぎﾊｾﾞｼﾝｸﾞﾙ";
  u.BoxTunagiHaze_W = "ﾎﾞｯｸｽ繋ぎﾊｾﾞﾀﾞﾌﾞﾙ";
  Nuki_Set();
  const double W1 = u.Box_W1, H1 = u.Box_H1, L1 = u.Box_L1, C1 = u.Box_C1, R1 = u.Box_R1;
  const double side = R1 + H1, foot = R1 + C1;
  const bool pB = Pattern() == 2, pAB = Pattern() == 1 || Pattern() == 2;
  const std::string& D = u.BoxHontaiHaze_W;
  const std::string& S = u.BoxHontaiHaze_S;

  // Plate 1: face 2 and the top, folded at R1 + H1.
  Plate_Open({{2, 2, 1, R1, 0}, {3, 1, 2, R1 + H1, 0}});
  Haze_EdgeR(0, side, Edge_Cut_Slope, Edge_Cut_V, D, side, foot, 0);
  if (pB) Box_Edge(0, W1, Edge_Cut_V, Edge_Cut_Slope, D, W1, 0, u.Nuki_Kasane_W, 10);
  else Haze_Edge(0, W1, Edge_Cut_V, Edge_Cut_Slope, D, W1);
  Edge_Flag = 3072;
  if (pAB) Box_Edge(L1, 0, Edge_Cut_Slope, Edge_Cut_Slope, D, L1, u.Nuki_W, u.Nuki_W, 11);
  else Haze_Edge(L1, 0, Edge_Cut_Slope, Edge_Cut_Slope, D, L1);
  Edge_Flag = 0;
  if (pB) Box_Edge(0, -W1, Edge_Cut_Slope, Edge_Cut_V, D, W1, u.Nuki_Kasane_W, 0, 11);
  else Haze_Edge(0, -W1, Edge_Cut_Slope, Edge_Cut_V, D, W1);
  Haze_EdgeR(0, -side, Edge_Cut_V, Edge_Cut_Slope, D, side, 0, foot);
  Outline_Add(-L1, 0, 3072);
  Outline_Close();
  Kei_Open();
  Side_Lines(L1, R1, C1);
  Kei_Move(0, H1 - C1);
  Kei_End_Straight(L1, W1);
  Kei_Move(0, -side);
  Kei_Move(-L1, 0);
  Kei_Close();
  Rect_Area(1, L1, side + W1);

  // Plate 2: face 1.
  Plate_Open({{1, 2, 1, R1, 0}});
  Box_Open_Side_Edges(L1, side, Edge_Cut_Slope, S, foot);
  Outline_Close();
  Kei_Open();
  Side_Lines(L1, R1, C1);
  Kei_Move(0, H1 - C1);
  Kei_Move(L1, 0);
  Kei_Move(0, -side);
  Kei_Move(-L1, 0);
  Kei_Close();
  Rect_Area(2, L1, side);

  // Plates 3 and 4: the ends, one double and one single side edge each, in mirror order.
  for (int16_t k = 1; k <= 2; ++k) {
    const bool first = k == 1;
    const double up = H1 - C1;
    Plate_Open({{first ? 4.0 : 5.0, 2, 1, 0, 0}});
    if (C1 > 0) Outline_Add(0, C1, 0);
    const std::string& rise = first ? D : S;
    const std::string& fall = first ? S : D;
    if (!pB) Haze_Edge(0, up, Edge_Cut_Slope, Edge_Cut_Slope, rise, up);
    else if (first) Box_Edge(0, up, Edge_Cut_Slope, Edge_Cut_Slope, rise, up, 0, u.Nuki_Kasane_S, 11);
    else Haze_EdgeR(0, up, Edge_Cut_Slope, Edge_Cut_Slope, rise, up, 0, u.Nuki_Kasane_S);
    Edge_Flag = 3072;
    if (pAB) Haze_EdgeR(W1, 0, Edge_Cut_Slope, Edge_Cut_Slope, S, W1, u.Nuki_S, u.Nuki_S);
    else Haze_Edge(W1, 0, Edge_Cut_Slope, Edge_Cut_Slope, S, W1);
    Edge_Flag = 0;
    if (!pB) Haze_Edge(0, -up, Edge_Cut_Slope, Edge_Cut_Slope, fall, up);
    else if (first) Haze_EdgeR(0, -up, Edge_Cut_Slope, Edge_Cut_Slope, fall, up, u.Nuki_Kasane_S, 0);
    else Box_Edge(0, -up, Edge_Cut_Slope, Edge_Cut_Slope, fall, up, u.Nuki_Kasane_S, 0, 11);
    if (C1 > 0) Outline_Add(0, -C1, 0);
    Outline_Add(-W1, 0, 3072);
    Outline_Close();
    Kei_Open();
    Kei_Move(0, C1);
    Kei_Across(W1);
    Kei_Move(0, up);
    Kei_Move(W1, 0);
    Kei_Move(0, -H1);
    Kei_Move(-W1, 0);
    Kei_Close();
    Rect_Area(static_cast<int16_t>(2 + k), W1, H1);
  }
  Box_Edge_Sel = 0;
  Making_BL5Box(sizes);
}

}  // namespace mrx6
