#include "mrx6/development/straight/straight.h"

#include <array>
#include <cstddef>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/edge_words.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/flat_plates.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

constexpr const char* Single = "ﾊｾﾞｼﾝｸﾞﾙ";

// Size slots of the faces' widths.
constexpr int16_t W1 = 0, H1 = 1, W2 = 2, H2 = 3;

// The plates of each plate-taking, in drawing order: faces left to right with their width slot and the
// seam of their connection edges, the two long seams, and whether the left seam's allowance is the
// single (S) or the double (W) one.
struct Straight_Row {
  int16_t taking;
  Straight_Plate plate;
};
constexpr Straight_Face F(int16_t face, int16_t slot, const char* seam) { return {face, slot, seam}; }
constexpr std::array<Straight_Row, 9> Straight_Table{{
    // 4枚: two W plates with single seams, two H plates with double seams.
    {1, {1, {F(1, W1, Single)}, Single, Single, false}},
    {1, {1, {F(2, W1, Single)}, Single, Single, false}},
    {1, {1, {F(3, H1, Edge_Seam_Double)}, Edge_Seam_Double, Edge_Seam_Double, true}},
    {1, {1, {F(4, H1, Edge_Seam_Double)}, Edge_Seam_Double, Edge_Seam_Double, true}},
    // L型: W and H faces on each plate, both taking W1 and H1.
    {2, {2, {F(1, W1, Single), F(3, H1, Edge_Seam_Double)}, Single, Edge_Seam_Double, false}},
    {2, {2, {F(2, W1, Single), F(4, H1, Edge_Seam_Double)}, Single, Edge_Seam_Double, false}},
    // コ型: the U of the H1, W2 and H2 faces, and the flat W1 plate.
    {3, {3, {F(3, H1, Edge_Seam_Double), F(2, W2, Edge_Seam_Double), F(4, H2, Edge_Seam_Double)}, Edge_Seam_Double, Edge_Seam_Double, true}},
    {3, {1, {F(1, W1, Single)}, Single, Single, false}},
    // 1枚: the wrap plate of all four faces.
    {4, {4, {F(1, W1, Single), F(3, H1, Edge_Seam_Double), F(2, W2, Single), F(4, H2, Edge_Seam_Double)}, Single, Edge_Seam_Double, false}},
}};

// 0 and 1 are both the four-plate taking; 5 and 6 (the ｸﾞﾙ巻き sets) have no row and draw no plate.
int16_t Straight_Taking(int16_t t) { return t == 0 ? 1 : t; }

}  // namespace

void Tenkai_Tyokkan(const Size_View& s) {
  Tenkai_ItemSetup(s);
  Heibei_Tyokkan(s.Copies().M);
  const int16_t taking = Straight_Taking(Teisyaku_Itadori);
  int16_t plates = 0;
  for (const Straight_Row& r : Straight_Table)
    if (r.taking == taking) ++plates;
  Ori_Blank_Add(plates);
  // The plates are as long as the corrected duct; the ribs keep the pitch of the entered length.
  const double length = s.L1;
  for (const Straight_Row& r : Straight_Table)
    if (r.taking == taking) Straight_Plate_Draw(s, r.plate, length, Development_Item().sizes[Sym::L1], true);
  Making_TyokkanBox(s, 0);
}

void Register_Tenkai_Straight() {
  Register_Tenkai("Tenkai_Tyokkan", [](Tenkai_Args& a) { Tenkai_Tyokkan(a.Sizes); });
}

}  // namespace mrx6
