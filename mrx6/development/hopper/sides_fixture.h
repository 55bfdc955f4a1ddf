// The hopper side plates of the tests: the shapes fixture's FG ends (flange 15, return 5, no ears) and
// double seam 10, with a slope-cut run of 5 on both seam rows; the joint allowances of end 1 and end 2
// are 40 and 50. Helpers set a piece's sizes as the hopper development hands them over and compare
// streams.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/development/hopper/work_state.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/hopper/sides.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {

class Tuma_Hopper_Test : public Tenkai_Shapes_Test {
 protected:
  static constexpr double A1 = 40, A2 = 50;  // joint allowances of end 1 and end 2

  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Shape("ﾎｯﾊﾟｰ");
    for (std::size_t row : {1, 2}) HazeCut_Table[row].勾配カット_ha1 = 5;
    Mata23_Set.抱き合せ部_S = 30;
    Mata23_Set.抱き合せ部_W = 40;
    Muki_LR = "左";
    Rib_Ari = 0;
    Corner_RightCut_W = {0, 0, 0};
    Lists_Empty();
    Kind_Now = {};
  }

  // A piece w1 wide at end 1 and w3 at end 2 (slot 52 the left flare, slot 53 = w1 + s52 - w3), `len`
  // long, with straight run-outs t1 and t2 beyond the allowances; offsets s8 and s9.
  void Piece(double w1, double s52, double w3, double len, double t1, double t2, double s8 = 0, double s9 = 0) {
    Part_Block[Sym::H1] = w1;
    Part_Block[Sym::H2] = w3;
    Part_Block[Size_Slot::Tenchi_Top] = s52;
    Part_Block[Size_Slot::Tenchi_Bottom] = w1 + s52 - w3;
    Part_Block[Sym::L1] = len;
    Part_Block[Sym::S1] = t1 + A1;
    Part_Block[Sym::S2] = t2 + A2;
    Part_Block[Sym::F1] = s8;
    Part_Block[Sym::F2] = s9;
  }
  // The arguments the hopper development gives plate `no` of the piece.
  struct Args {
    double t1, len, t2, offset, slant1, slant2;
  };
  Args Plate_Args(int16_t no) {
    const double t1 = Part_Block[Sym::S1] - A1, t2 = Part_Block[Sym::S2] - A2;
    const double off = no == 1 ? Part_Block[Sym::F1] : Part_Block[Sym::F2];
    const double axial = Part_Block[Sym::L1] - t1 - t2 - A1 - A2;
    const double len = std::hypot(axial, off);
    return {t1, len, t2, off, std::hypot(len, Part_Block[Size_Slot::Tenchi_Top]), std::hypot(Part_Block[Size_Slot::Tenchi_Bottom], len)};
  }
  void Hopper_Plate(int16_t no) {
    const Args a = Plate_Args(no);
    TumaIta_Hopper(Part_View, {a.t1, a.len, a.t2, a.offset, a.slant1, a.slant2, no, A1, A2, 1, 2});
  }

  // Every contour of the outline (each start entry to its 253) comes back to its start.
  static int Closed_Contours() {
    const Entries s = Stream(Outline_List, Outline_Cnt);
    const auto at = Contour_Starts(s);
    for (std::size_t a : at) EXPECT_TRUE(Walk_Contour(s, a).closed) << "contour at " << a - 1;
    return static_cast<int>(at.size());
  }
};

}  // namespace mrx6
