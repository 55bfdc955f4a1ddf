/*
 * Develops the five-face box into flat plates, adding their outlines, inner shapes, ribs and Ori
 * groups to shared lists. Tenkai_5Box sets up the item and reads the taking, then either folds the
 * top and W sides from one plate and returns, or makes the top plate and picks the side plates
 * from the two tables. Each plate must leave one group in each list, or the lists fall out of
 * step.
 */
#include "mrx6/development/box/box5.h"

#include <array>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/face_plates.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/core/flat_plates.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

namespace {

// The side plates by taking, as the six-face box's with faces 2 and 3 the L sides and 4 and 5 the W
// sides; the body plates of takings 1 and 2 put their rib section at 0, the others at 1.
constexpr std::array<Box_Side_Plate, 6> Five_Side_Plates{{
    {1, {Box_Face(Box_Len::W, 5, false, false), Box_Face(Box_Len::L, 2, true, true), Box_Face(Box_Len::W, 4, false, false), Box_Face(Box_Len::L, 3, false, true)}, 4, false, 0},
    {2, {Box_Face(Box_Len::Half_W, 0, false, false), Box_Face(Box_Len::L, 2, true, true), Box_Face(Box_Len::W, 4, false, false), Box_Face(Box_Len::L, 3, true, true),
         Box_Face(Box_Len::Half_W, 0, false, false)}, 5, true, 0},
    {3, {Box_Face(Box_Len::W, 5, false, false), Box_Face(Box_Len::L, 2, false, true)}, 2, false, 1},
    {3, {Box_Face(Box_Len::W, 4, false, false), Box_Face(Box_Len::L, 3, false, true)}, 2, false, 1},
    {4, {Box_Face(Box_Len::Half_W, 0, false, false), Box_Face(Box_Len::L, 2, true, true), Box_Face(Box_Len::Half_W, 0, false, false)}, 3, true, 1},
    {4, {Box_Face(Box_Len::Half_W, 0, false, false), Box_Face(Box_Len::L, 3, true, true), Box_Face(Box_Len::Half_W, 0, false, false)}, 3, true, 1},
}};
// Taking 6, in plate order after the top. The seam named here goes on both ends of the face, and
// the last field turns into flag -1 for the W sides and 0 for the L sides.
constexpr std::array<Box_Single_Plate, 4> Five_Single_Plates{{
    {2, Box_Len::L, Box_Join_S, false},
    {3, Box_Len::L, Box_Join_S, false},
    {4, Box_Len::W, Box_Join_W, true},
    {5, Box_Len::W, Box_Join_W, true},
}};

// Taking 5: faces 4, 1 (the top) and 5 folded from one plate W across, its long sides seamed to the L
// sides, the open edges of faces 4 and 5 plain; then the L sides 2 and 3 on their own.
void Five_Folded_Plates(const Size_View& s, double phi, double X, double Y, double a) {
  // This plate takes its heights from H2 and the top's length from the L face slot, while the
  // separate L sides further down use H1 and L1, so a size correction can move the folds here.
  const double W = s.W1, Hs = s.H2, L = s[Box_Slot::L_Face];
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  // Openings go between the plate's start mark and its start point. Each is measured from its own
  // face's start along the plate: with Hs 300 and L 1000, faces 4, 1 and 5 begin at 0, 300 and
  // 1300.
  Kaikou_Outline(4, 0, 0, 2, 1, 0);
  Kaikou_Outline(1, 0, Hs, 2, 1, 0);
  Kaikou_Outline(5, 0, Hs + L, 1, 2, 0);
  // Y counts from the fold where the top begins, and X shifts by half the correction: X 150 with
  // correction 6 lands at 153. A diameter of 0 adds no opening.
  if (phi > 0) Port_Add(Hosei_H / 2 + X, Hs + Y, phi, phi, "丸");
  const char* V = Development_Item().seam == Stored_SpotWeld ? "ハゼVノッチカット45度" : Edge_Cut_V;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Edge_Flag = 0;
  Edge_Angle1 = Edge_Angle2 = 180;
  // One strip per face, so that a V notch falls on each fold and the slope cuts only on the
  // plate's ends. The unseamed length a is given just at the open edges: first in the first strip,
  // last in the third.
  Haze_EdgeR(0, Hs, Edge_Cut_Slope, V, Box_Body_W, Hs, a, 0);
  Haze_Edge(0, L, V, V, Box_Body_W, L);
  Haze_EdgeR(0, Hs, V, Edge_Cut_Slope, Box_Body_W, Hs, 0, a);
  Outline_Add(W, 0, 3072);
  Edge_Angle1 = Edge_Angle2 = 270;
  // The way back down has negative moves but positive strip lengths. It starts at face 5's open
  // edge, so a comes first again.
  Haze_EdgeR(0, -Hs, Edge_Cut_Slope, V, Box_Body_W, Hs, a, 0);
  Haze_Edge(0, -L, V, V, Box_Body_W, L);
  Haze_EdgeR(0, -Hs, V, Edge_Cut_Slope, Box_Body_W, Hs, 0, a);
  Outline_Add(-W, 0, 3072);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Kei_Move(0, Hs);
  Kei_Move(0, L);
  Kei_Move(0, Hs);
  Kei_Move(W, 0);
  Kei_Move(0, -Hs);
  Kei_Move(0, -L);
  Kei_Move(0, -Hs);
  Kei_Move(-W, 0);
  // The two folds across the plate.
  Kei_Line(0, Hs);
  // Kei_Line travels with the pen up and Kei_Move draws: up Hs, draw across, up L, draw back, then
  // travel down Hs + L to end at the start point.
  Kei_Move(W, 0);
  Kei_Line(0, L);
  Kei_Move(-W, 0);
  Kei_Line(0, -(Hs + L));
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Line_Tyokkan(0, 0, 1);

  const double H = s.H1, Lf = s.L1;
  for (int16_t face : {2, 3}) {
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
    Kaikou_Outline(face, 0, 0, 2, 1, 0);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
    Edge_Flag = 0;
    Edge_Angle1 = Edge_Angle2 = 180;
    Box_Open_Side_Edges(Lf, H, Edge_Cut_Corner, Box_Body_S, a);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    Box_Kei_Rectangle(Lf, H);
    Rib_Line_Tyokkan(0, 0, 1);
  }
}

}  // namespace

void Tenkai_5Box_Body(std::span<const double> lengths, double H, const std::string& topSeam,
                      const std::string& bottomSeam, std::span<const Box_Opening> openings, double a,
                      std::span<const int16_t> flags, const std::string& join) {
  // {true, a} makes the first long side the open edge. With a 50 and a cut-out width of 8, a W
  // face of 400 runs 396, slants 50 inward over its last 4, and the next face slants back out over
  // its first 4.
  Box_Body_Plate(lengths, H, topSeam, bottomSeam, openings, flags, join, {true, a}, "Box5_Side_Flags");
}

void Tenkai_5Box_Side(std::span<const double> lengths, double H, const std::string& topSeam,
                      const std::string& bottomSeam, std::span<const Box_Opening> openings, double a,
                      std::span<const int16_t> flags) {
  Box_Body_Single(lengths, H, topSeam, bottomSeam, openings, flags, {true, a}, "Box5_Single_Face");
}

void Tenkai_5Box(const Size_View& s) {
  Ochi_CutLen_Set();
  Tenkai_ItemSetup(s);
  Making_TyokkanBox(s, 0);
  const int16_t kind = Box_ItaTori;
  Heibei_5Box(s.Copies().M, kind);
  // One blank Ori group per plate made below: the top and one body, three plates for takings 3 to
  // 5, the top and four sides for 6, the top alone otherwise. A change in the plates of a taking
  // must change this count too.
  Ori_Blank_Add(kind == 1 || kind == 2 ? 2 : kind >= 3 && kind <= 5 ? 3 : kind == 6 ? 5 : 1);
  int16_t E = 0;
  Box_NukiMimi_Check(E);

  const double H = s.H1, a = s.C1;
  const double phi = s.R1, X = s.S1, Y = s.S2;
  // Face 1 is part of the folded plate here, so going on would make the top a second time.
  if (kind == 5) {
    Five_Folded_Plates(s, phi, X, Y, a);
    return;
  }
  // The top plate W × L as an end plate of the six-face box, with the round top opening; its ribs from
  // the plate's edge.
  Box_End_Plate(1, s.W1, s.L1, 0, phi, X, Y);

  // Takings 3 and 4 match two rows and so give two body plates; a taking with no row adds none.
  for (const Box_Side_Plate& p : Five_Side_Plates) {
    if (p.kind != kind) continue;
    std::vector<double> lengths;
    std::vector<int16_t> flags;
    std::vector<Box_Opening> openings;
    // Half faces carry face number 0 and no openings. In taking 2 with W 400, face 2 starts at
    // 200, so an opening 50 along it lands at 250.
    Box_Side_Lists(p, E, s[Box_Slot::W_Face], s[Box_Slot::L_Face], lengths, flags, openings);
    Tenkai_5Box_Body(lengths, H, Box_Join_S, Box_Join_W, openings, a, flags, p.centre ? Box_Centre_Join : Box_Corner_Join);
    Rib_Line_Tyokkan(0, 0, p.rib_x0);
  }
  if (kind == 6) {
    for (const Box_Single_Plate& p : Five_Single_Plates) {
      const std::array<double, 1> lengths{Box_Side_Len(p.len, s[Box_Slot::W_Face], s[Box_Slot::L_Face])};
      const std::array<int16_t, 1> flags{static_cast<int16_t>(p.flag ? -1 : 0)};
      const std::array<Box_Opening, 1> openings{{{p.face, 1, 1, 0, -1}}};
      Tenkai_5Box_Side(lengths, H, p.seam, p.seam, openings, a, flags);
    }
  }
}

void Register_Tenkai_Box5() {
  // Fits the run's common argument bundle to a development that needs only the sizes.
  Register_Tenkai("Tenkai_5Box", [](Tenkai_Args& a) { Tenkai_5Box(a.Sizes); });
}

}  // namespace mrx6
