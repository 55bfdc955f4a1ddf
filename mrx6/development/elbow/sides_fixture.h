// The item of the curved side-plate tests of elbows: the shapes fixture's FG ends and seams with the elbow's
// radii, the inner allowance and the branch extensions, and helpers that fill the side's piece table, give
// the seam-cut rows a plate with cut corners needs, compare streams and walk a plate's contour.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "mrx6/common/shape_family.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/development/elbow/plates.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {

// The side plates of an elbow 300 high at both ends (slots 1 and 3), inner radius 200 and outer radius
// 500, whose curved plates are 600 long along the arc; both ends FG (flange 15, return 5, no ears), double
// seam 10, inner double seam 6; end A (end 1 of the plate) is connection end 2 with a straight of 50, end
// B (end 2 of the plate) connection end 1 with a straight of 40. Joined-end extensions 30 and 40.
class Tuma_Erubo_Test : public Tenkai_Shapes_Test {
 protected:
  static constexpr double L = 600, Hgt = 300, Inner = 6, TA = 50, TB = 40;

  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Shape("ｴﾙﾎﾞ");
    Part_Block[Sym::R1] = 200;
    Part_Block[Sym::R2] = 500;
    UchiHazeSiro_W = Inner;
    Mata23_Set.抱き合せ部_S = 30;
    Mata23_Set.抱き合せ部_W = 40;
    Muki_LR = "左";
    Muki_Tate = "横";
    Lists_Empty();
    Kind_Now = {};
  }

  // Seam cuts of both rows, for plates with cut corners: V notch 10 wide and 7 deep, slope run 1, skew
  // set-back 30 degrees.
  static void Seam_Cuts() {
    for (std::size_t row : {1, 2}) {
      HazeCut_Table[row].Vノッチ_ha1 = 10;
      HazeCut_Table[row].Vノッチ_ha2 = 7;
      HazeCut_Table[row].勾配カット_ha1 = 1;
      HazeCut_Table[row].勾配斜めカット_控え角度 = 30;
    }
  }
  // One level piece of length `len` on both long edges.
  static void Level(Erubo_Edge_Table& t, double len) {
    t = {};
    t[1][1] = {0, len, len, "", "", 180, 180};
    t[1][2] = {0, len, len, "", "", 180, 180};
  }
  void Plate(const std::string& side, int16_t n, int16_t ribs = 0, double w1 = Hgt, double w2 = Hgt) {
    TumaIta_Erubo_R(Part_View, {n, w1, w2, side, L, 0, 0, ribs, TA, TB, 2, 1});
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  }
  // The contour that starts at the first start entry of the outline.
  static Contour_Walk Contour() {
    const Entries s = Stream(Outline_List, Outline_Cnt);
    const auto at = static_cast<std::size_t>(std::find(s.begin(), s.end(), 4.0) - s.begin());
    return Walk_Contour(s, at);
  }
  // 253 ends a group in every list; each list holds `plates` of them.
  static void Expect_Groups(int plates) {
    for (auto [list, cnt] : {std::pair{&Outline_List, Outline_Cnt}, {&Rib_List, Rib_Cnt}, {&Ori_List, Ori_Cnt}}) {
      const Entries s = Stream(*list, cnt);
      EXPECT_EQ(std::count(s.begin(), s.end(), 253.0), plates);
    }
    const Entries k = Stream(Kei_List, Kei_Cnt);
    EXPECT_EQ(std::count(k.begin(), k.end(), 254.0), plates);
  }
};

}  // namespace mrx6
