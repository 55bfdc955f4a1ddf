#include "mrx6/development/sloped_pipe/sloped_pipe.h"

#include <array>

#include "mrx6/common/development_state.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/flat_plates.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/shared_procedures.h"

namespace mrx6 {

namespace {

// The W plates seam single, the H plates double, on both long edges and their connection edges.
constexpr std::array<Straight_Plate, 4> Sloped_Plates{{
    {1, {{{1, 0, "ﾊｾﾞｼﾝｸﾞﾙ"}}}, "ﾊｾﾞｼﾝｸﾞﾙ", "ﾊｾﾞｼﾝｸﾞﾙ", false},
    {1, {{{2, 2, "ﾊｾﾞｼﾝｸﾞﾙ"}}}, "ﾊｾﾞｼﾝｸﾞﾙ", "ﾊｾﾞｼﾝｸﾞﾙ", false},
    {1, {{{3, 1, "ﾊｾﾞﾀﾞﾌﾞﾙ"}}}, "ﾊｾﾞﾀﾞﾌﾞﾙ", "ﾊｾﾞﾀﾞﾌﾞﾙ", true},
    {1, {{{4, 3, "ﾊｾﾞﾀﾞﾌﾞﾙ"}}}, "ﾊｾﾞﾀﾞﾌﾞﾙ", "ﾊｾﾞﾀﾞﾌﾞﾙ", true},
}};

}  // namespace

void Tenkai_KoubaiTankan(const Size_View& s) {
  Tenkai_ItemSetup(s);
  Heibei_KoubaiTankan(s.Copies().M);
  Ori_Blank_Add(4);
  // Unlike the straight duct, the ribs are spaced over the corrected length.
  for (const Straight_Plate& p : Sloped_Plates) Straight_Plate_Draw(s, p, s.L1, s.L1, false);
  Making_TyokkanBox(s, 0);
}

void Register_Tenkai_Sloped_Pipe() {
  Register_Tenkai(shared_tenkai::Sloped_Short_Piece, [](Tenkai_Args& a) { Tenkai_KoubaiTankan(a.Sizes); });
}

}  // namespace mrx6
