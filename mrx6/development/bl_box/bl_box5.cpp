/*
 * Lays out the flat plates of an open five-face box by appending one outline group and one net
 * group per plate to the shared drawing lists. Tenkai_BL5Box prepares the shared state, then hands
 * the two seam names and the strip length to the layout the pattern selects. Within a plate the
 * order is fixed: openings, start point, edges, piece end, net, then Plate_End_Rib. Edges are
 * relative moves, so those of one plate must sum to zero for the contour to close. Ori_Blank_Add
 * finally adds as many fold groups as there are plates, which keeps the lists in step.
 */
#include "mrx6/development/bl_box/bl_box5.h"

#include <cstdint>

#include "mrx6/common/development_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/development/bl_box/common.h"
#include "mrx6/development/core/body_plates.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/face_plates.h"
#include "mrx6/development/core/flat_plates.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

// Every edge after this is a relative move, so this fixes the corner they count from; it must come
// before the first edge.
void Plate_Start() { Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0}); }

// The net outline of a rectangle w across and h up from the plate's start.
void Kei_Rect(double w, double h) {
  Kei_Move(0, h);
  Kei_Move(w, 0);
  Kei_Move(0, -h);
  Kei_Move(-w, 0);
}

// A flat side plate `across` wide and `up` high whose three seamed edges meet the folded plate; the open
// edge along the bottom leaves the fold allowance f unseamed at both side seams. With `strip` the open
// edge drops by e first and the strip is appended even when e is 0.
void Side_Plate(int16_t face, double originX, double across, double up, const std::string& seam, double f, double w,
                double wOverlap, bool strip, double e) {
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Kaikou_Outline(face, originX, 0, 2, 1, 0);
  Plate_Start();
  // The last two arguments are the unseamed lengths at the start and end of the edge in drawing
  // direction. Going up, f therefore comes first and wOverlap last; on the way down they change
  // places. With up 302, f 20 and wOverlap 30 the edge splits into 20, 252 and 30.
  Haze_EdgeR(0, up, Tuma_Cut_Corner, Tuma_Cut_Corner, seam, up, f, wOverlap);
  // Edge_Flag is shared state that Haze_EdgeR adds to the code of the seamed run: 1 becomes 3073,
  // while the unseamed ends keep plain 1. It has to return to 0 before the next side edge, or that
  // edge would carry the mark too.
  Edge_Flag = 3072;
  Haze_EdgeR(across, 0, Tuma_Cut_Corner, Tuma_Cut_Corner, seam, across, w, w);
  Edge_Flag = 0;
  Haze_EdgeR(0, -up, Tuma_Cut_Corner, Tuma_Cut_Corner, seam, up, wOverlap, f);
  // Down by e here and up by e after the open edge, so the strip cancels out and the contour still
  // ends at its start. Testing the flag rather than e keeps the number of moves the same when e is
  // 0.
  if (strip) Outline_Add(0, -e, 0);
  Outline_Add(-across, 0, 3072);
  if (strip) Outline_Add(0, e, 0);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  bl_box::Kei_Open(0);
  // The net leaves the strip out: with up 302 and e 40 the outline reaches 40 below the start, but
  // the net stays 302 high.
  Kei_Rect(across, up);
  bl_box::Plate_End_Rib();
}

}  // namespace

void Tenkai_BL5Box_U1(const Size_View& sizes, const std::string& seamA, const std::string& seamB, double e) {
  const Size_View& sz = sizes;
  double w = 0, wOverlap = 0, s = 0, sOverlap = 0;
  // The lengths stay 0 for a single seam, so faces 1 and 2 then keep just the fold allowance
  // unseamed. The folded plate does not use them.
  if (seamB == bl_box::Body_D) Box_HazeNuki_Lengths(w, wOverlap, s, sOverlap);
  const double H = sz.H1, L = sz.L1, f = sz.C1, Wc = sz[BL_Slot::W_C2];
  const double shift = -ItaAtsu_Hosei2;

  // Faces 4, 3, 5 folded across the corrected width; the face lengths stay as entered.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  // The third argument is where the face begins up the plate. With H 300 and L 800, face 4 starts
  // at 0, face 3 at 300 and face 5 at 1100.
  Kaikou_Outline(4, shift, 0, 2, 1, 0);
  Kaikou_Outline(3, shift, H, 1, 1, -1);
  Kaikou_Outline(5, shift, H + L, 1, 2, 0);
  Plate_Start();
  // The fold allowance goes to the two outer ends of the long side, which are the box's open
  // edges; at the inner ends, where the faces fold, there is a V cut and no allowance. With H 300,
  // L 800 and f 20 the side runs 20, 280, 800, 280, 20.
  Haze_EdgeR(0, H, Tuma_Cut_Corner, Tuma_Cut_V, seamA, H, f, 0);
  Haze_Edge(0, L, Tuma_Cut_V, Tuma_Cut_V, seamA, L);
  Haze_EdgeR(0, H, Tuma_Cut_V, Tuma_Cut_Corner, seamA, H, 0, f);
  Outline_Add(Wc, 0, 3072);
  Haze_EdgeR(0, -H, Tuma_Cut_Corner, Tuma_Cut_V, seamA, H, f, 0);
  Haze_Edge(0, -L, Tuma_Cut_V, Tuma_Cut_V, seamA, L);
  Haze_EdgeR(0, -H, Tuma_Cut_V, Tuma_Cut_Corner, seamA, H, 0, f);
  Outline_Add(-Wc, 0, 3072);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  bl_box::Kei_Open(0);
  for (double step : {H, L, H}) Kei_Move(0, step);
  Kei_Move(Wc, 0);
  for (double step : {H, L, H}) Kei_Move(0, -step);
  Kei_Move(-Wc, 0);
  // Kei_Line repositions without tracing a fold and Kei_Move traces. The folds lie at H and H + L,
  // and the last jump, down by H + L, brings the net back to its start.
  Kei_Line(0, H);
  Kei_Move(Wc, 0);
  Kei_Move(0, L);
  Kei_Move(-Wc, 0);
  Kei_Line(0, -(H + L));
  bl_box::Plate_End_Rib();

  // Faces 1 and 2: the double seam takes the second correction, the single the first.
  const bool dbl = seamB == bl_box::Body_D;
  // Both sizes of the side plate must come from the same correction as its seam. For H 300 and L
  // 800 with corrections 1 and 2, the double seam gives 302 × 802 and the single 301 × 801.
  const double K = dbl ? sz[BL_Slot::H_C2] : sz[BL_Slot::H_C1];
  const double I = dbl ? sz[BL_Slot::L_C2] : sz[BL_Slot::L_C1];
  for (int16_t face : {1, 2}) Side_Plate(face, 0, I, K, seamB, f, w, wOverlap, true, e);
}

void Tenkai_BL5Box_U2(const Size_View& sizes, const std::string& seamA, const std::string& seamB, double e) {
  const Size_View& sz = sizes;
  double w = 0, wOverlap = 0, s = 0, sOverlap = 0;
  // Fetched whatever seamB is; Tenkai_BL5Box calls this layout with the double seam.
  Box_HazeNuki_Lengths(w, wOverlap, s, sOverlap);
  const double W = sz.W1, H = sz.H1, L = sz.L1, f = sz.C1;
  const double shift = -ItaAtsu_Hosei2;

  // Faces 1, 3, 2 folded across the length; the extension strips of faces 1 and 2 lie at its two ends.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Kaikou_Outline(1, shift, 0, 2, 1, 0);
  Kaikou_Outline(3, shift, H, 2, 1, 0);
  Kaikou_Outline(2, shift, W + H, 1, 2, 0);
  Plate_Start();
  Haze_EdgeR(0, H, Tuma_Cut_Corner, Tuma_Cut_V, seamA, H, f, 0);
  Haze_Edge(0, W, Tuma_Cut_V, Tuma_Cut_V, seamA, W);
  Haze_EdgeR(0, H, Tuma_Cut_V, Tuma_Cut_V, seamA, H, 0, f);
  Outline_Add(0, e, 0);
  Outline_Add(L, 0, 3072);
  Outline_Add(0, -e, 0);
  Haze_EdgeR(0, -H, Tuma_Cut_Corner, Tuma_Cut_V, seamA, H, f, 0);
  Haze_Edge(0, -W, Tuma_Cut_V, Tuma_Cut_V, seamA, W);
  Haze_EdgeR(0, -H, Tuma_Cut_V, Tuma_Cut_V, seamA, H, 0, f);
  Outline_Add(0, -e, 0);
  Outline_Add(-L, 0, 3072);
  Outline_Add(0, e, 0);
  Edge_Flag = 0;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  bl_box::Kei_Open(0);
  for (double step : {H, W, H}) Kei_Move(0, step);
  Kei_Move(L, 0);
  for (double step : {H, W, H}) Kei_Move(0, -step);
  Kei_Move(-L, 0);
  Kei_Line(0, H);
  Kei_Move(L, 0);
  Kei_Line(0, W);
  Kei_Move(-L, 0);
  Kei_Line(0, -(W + H));
  bl_box::Plate_End_Rib();

  // Faces 4 and 5 get no strip, so their open edge is a single move.
  for (int16_t face : {4, 5}) Side_Plate(face, shift, W, H, seamB, f, w, wOverlap, false, 0);
}

void Tenkai_BL5Box_Bara(const Size_View& sizes, const std::string& seamA, const std::string& seamB, double e) {
  const Size_View& sz = sizes;
  double w = 0, wOverlap = 0, s = 0, sOverlap = 0;
  if (seamA == bl_box::Body_D) Box_HazeNuki_Lengths(w, wOverlap, s, sOverlap);
  const double W = sz.W1, L = sz.L1, f = sz.C1;
  const bool singleA = seamA == bl_box::Body_S;
  // S runs up the plate and R along it. Both follow seamA's correction, so the closed face grows
  // with the seam it carries: 501 × 801 for the single, 502 × 802 for the double.
  const double S = singleA ? sz[BL_Slot::W_C1] : sz[BL_Slot::W_C2];
  const double R = singleA ? sz[BL_Slot::L_C1] : sz[BL_Slot::L_C2];

  // The closed face on its own plate, seamed all round.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Kaikou_Outline(3, 0, 0, 2, 1, 0);
  Plate_Start();
  Edge_Flag = 0;
  // The upright edges leave wOverlap unseamed at both ends and the level ones w; all four lengths
  // are 0 unless seamA is double.
  Haze_EdgeR(0, S, Tuma_Cut_Corner, Tuma_Cut_Corner, seamA, S, wOverlap, wOverlap);
  Edge_Flag = 3072;
  Haze_EdgeR(R, 0, Tuma_Cut_Corner, Tuma_Cut_Corner, seamA, R, w, w);
  Edge_Flag = 0;
  Haze_EdgeR(0, -S, Tuma_Cut_Corner, Tuma_Cut_Corner, seamA, S, wOverlap, wOverlap);
  Edge_Flag = 3072;
  Haze_EdgeR(-R, 0, Tuma_Cut_Corner, Tuma_Cut_Corner, seamA, R, w, w);
  Edge_Flag = 0;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  bl_box::Kei_Open(0);
  Kei_Rect(R, S);
  bl_box::Plate_End_Rib();

  // Faces 4 and 5 (W wide, single corner seams), then 1 and 2 (L wide, double corner seams, with the
  // extension strip and, when the seam to the closed face is the double one, the unseamed lengths).
  const double K = seamB == bl_box::Body_S ? sz[BL_Slot::H_C1] : sz[BL_Slot::H_C2];
  double sw = 0, swOverlap = 0, ss = 0, ssOverlap = 0;
  // A second set of lengths, tied to seamB. The set above belongs to seamA, and the two seams
  // differ in both patterns that come here, so one set cannot serve both.
  if (seamB == bl_box::Body_D) Box_HazeNuki_Lengths(sw, swOverlap, ss, ssOverlap);
  struct Side {
    int16_t face;
    double width;
    const std::string& corner_seam;
    double strip;
    double w, wOverlap;
  };
  // The row order is the plate order, and so the order of the groups in the lists. Faces 4 and 5
  // hold zeros for the strip and the unseamed lengths, which lets one loop draw all four sides.
  const Side sides[] = {{4, W, bl_box::Body_S, 0, 0, 0}, {5, W, bl_box::Body_S, 0, 0, 0}, {1, L, bl_box::Body_D, e, sw, swOverlap},
                        {2, L, bl_box::Body_D, e, sw, swOverlap}};
  for (const Side& p : sides) {
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
    Kaikou_Outline(p.face, -ItaAtsu_Hosei2, 0, 2, 1, 0);
    Plate_Start();
    Haze_EdgeR(0, K, Tuma_Cut_Corner, Tuma_Cut_Corner, p.corner_seam, K, f, p.wOverlap);
    Edge_Flag = 3072;
    Haze_EdgeR(p.width, 0, Tuma_Cut_Corner, Tuma_Cut_Corner, seamB, p.width, p.w, p.w);
    Edge_Flag = 0;
    Haze_EdgeR(0, -K, Tuma_Cut_Corner, Tuma_Cut_Corner, p.corner_seam, K, p.wOverlap, f);
    // Here a strip of 0 adds no moves at all, unlike in Side_Plate, so the open edge is then one
    // move instead of three.
    if (p.strip > 0) Outline_Add(0, -p.strip, 0);
    Outline_Add(-p.width, 0, 3072);
    if (p.strip > 0) Outline_Add(0, p.strip, 0);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    bl_box::Kei_Open(0);
    Kei_Rect(p.width, K);
    bl_box::Plate_End_Rib();
  }
}

void Tenkai_BL5Box(const Size_View& sizes) {
  // 180 is the setting for edges that meet in a straight line. The angles are shared state, so
  // they are set before any edge is drawn.
  Edge_Angle1 = Edge_Angle2 = 180;
  const double e = Development_Item().sizes[BL5_Slot::Extension];
  Ochi_CutLen_Set();
  Tenkai_ItemSetup(sizes);
  Making_TyokkanBox(sizes, 0);
  // The pattern is read once, so the preparation in Heibei_BL5Box and the layout below work from
  // the same value.
  const int16_t pattern = BLBox_Itadori;
  Heibei_BL5Box(sizes.Copies().M, pattern);
  switch (pattern) {
    case 1:
      Tenkai_BL5Box_U1(sizes, bl_box::Body_S, bl_box::Body_D, e);
      // The count must equal the plates just laid out: the folded plate and two sides make 3, five
      // loose plates make 5.
      Ori_Blank_Add(3);
      break;
    case 2:
      Tenkai_BL5Box_U1(sizes, bl_box::Body_D, bl_box::Body_S, e);
      Ori_Blank_Add(3);
      break;
    case 3:
      Tenkai_BL5Box_U2(sizes, bl_box::Body_S, bl_box::Body_D, e);
      Ori_Blank_Add(3);
      break;
    case 4:
      Tenkai_BL5Box_Bara(sizes, bl_box::Body_S, bl_box::Body_D, e);
      Ori_Blank_Add(5);
      break;
    case 5:
      Tenkai_BL5Box_Bara(sizes, bl_box::Body_D, bl_box::Body_S, e);
      Ori_Blank_Add(5);
      break;
    case 6:
      // This layout supplies its own fold groups, hence the count of 0. It throws Tenkai_Error
      // until Install_Tenkai has run.
      Tenkai_BL5Box_P6(sizes);
      Ori_Blank_Add(0);
      break;
    // Any other pattern adds no plates and raises no error.
    default: break;
  }
}

void Register_Tenkai_BL5Box() {
  Register_Tenkai("Tenkai_BL5Box", [](Tenkai_Args& a) { Tenkai_BL5Box(a.Sizes); });
}

}  // namespace mrx6
