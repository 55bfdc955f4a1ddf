/*
 * Develops the six-face box by putting two end plates, then the side plates of the chosen taking,
 * into the open part. Set-up and the ear check run before any plate is drawn, because the ear
 * result E goes into the side plates' lists. Takings 1 to 4 find their side plates in the shared
 * table, while taking 5 uses the four single-face plates listed here.
 */
#include "mrx6/development/box/box6.h"

#include <array>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/development/core/body_plates.h"
#include "mrx6/development/core/face_plates.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/flat_plates.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

// The single-face plates of taking 5: faces 3 and 4 (L) with single joining seams at both ends, faces
// 5 and 6 (W) with double ones and fall prevention.
constexpr std::array<Box_Single_Plate, 4> Six_Single_Plates{{
    {3, Box_Len::L, Box_Join_S, false},
    {4, Box_Len::L, Box_Join_S, false},
    {5, Box_Len::W, Box_Join_W, true},
    {6, Box_Len::W, Box_Join_W, true},
}};

}  // namespace

void Tenkai_6Box(const Size_View& s) {
  Ochi_CutLen_Set();
  Tenkai_ItemSetup(s);
  Making_TyokkanBox(s, 0);
  const int16_t kind = Box_ItaTori;
  Heibei_6Box(s.Copies().M, kind);
  // One blank fold group per plate: the two ends plus one wrapped side (3), two sides (4) or four
  // single faces (6). Another kind yields the ends alone (2).
  Ori_Blank_Add(kind == 1 || kind == 2 ? 3 : kind == 3 || kind == 4 ? 4 : kind == 5 ? 6 : 2);
  int16_t E = 0;
  Box_NukiMimi_Check(E);

  const double W = s.W1, L = s.L1, H = s.H1;
  // The end plates carry faces 1 and 2; each passes its face number as its ribs' start.
  Box_End_Plate(1, W, L, 1);
  Box_End_Plate(2, W, L, 2);

  for (const Box_Side_Plate& p : Box6_Side_Plates()) {
    if (p.kind != kind) continue;
    std::vector<double> lengths;
    std::vector<int16_t> flags;
    std::vector<Box_Opening> openings;
    Box_Side_Lists(p, E, s[Box_Slot::W_Face], s[Box_Slot::L_Face], lengths, flags, openings);
    // Lengths and flags must pair up, or this call throws.
    Tenkai_6Box_Body(lengths, H, Box_Join_S, Box_Join_W, openings, 0, flags, p.centre ? Box_Centre_Join : Box_Corner_Join);
    Rib_Line_Tyokkan(0, 0, 0);
  }
  if (kind == 5) {
    for (const Box_Single_Plate& p : Six_Single_Plates) {
      const std::array<double, 1> lengths{Box_Side_Len(p.len, s[Box_Slot::W_Face], s[Box_Slot::L_Face])};
      const std::array<int16_t, 1> flags{static_cast<int16_t>(p.flag ? -1 : 0)};
      // The plate holds a single face, so its opening starts at offset 0.
      const std::array<Box_Opening, 1> openings{{{p.face, 1, 1, 0, -1}}};
      Tenkai_6Box_Side(lengths, H, p.seam, p.seam, openings, 0, flags);
    }
  }
}

void Register_Tenkai_Box6() {
  Register_Tenkai("Tenkai_6Box", [](Tenkai_Args& a) { Tenkai_6Box(a.Sizes); });
}

}  // namespace mrx6
