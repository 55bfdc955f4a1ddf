#include "mrx6/development/silencer_elbow/marking_texts.h"

#include <gtest/gtest.h>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/marking/texts_fixture.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

// End 2 has a straight run of 50 and a flange return of 5; the neck ear is 20 and S9 = 15, S3 = 250.
// Top and bottom at S2/2 + S9 = 165, 50 + 5 up; end plates on the neck at 20 + 250/2 = 145, 5 up; the
// second piece of a divided end plate at H/2 + 8 = 108, 55 up.
TEST_F(Marking_Later_Test, SilencerElbowInOnePieceByDirectionAndDivision) {
  Part_Block[3] = 250;
  Part_Block[9] = 15;
  TyokuSun_W2 = 50;
  FG_Siro[2].FG_Kaesi = 5;
  Sirent_NeckEar = 20;
  const Marking_Texts tenchi = {{1, Later_WH, "12-T", 165, 55, 0}, {2, Later_WH, "12-B", 165, 55, 0}};
  auto with = [&](const Marking_Texts& rest, bool tb = true) {
    Marking_Texts all = tb ? tenchi : Marking_Texts{};
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  auto case_of = [&](const char* dir, int16_t div) {
    return [this, dir, div] {
      Muki_LR = dir;
      TumaIta_Bunkatu = div;
      return SirentE_Texts(Part_View);
    };
  };
  Check({
      {"left, end plate whole", case_of("左", 1), with({{3, Later_HW, "12-L", 145, 5, 0}, {4, Later_HW, "12-R", 145, 5, 0}})},
      {"left, end plate in two: the pieces take the right letter", case_of("左", 2),
       with({{3, Later_HW, "12-R1", 145, 5, 0}, {4, Later_HW, "12-R2", 108, 55, 0}, {5, Later_HW, "12-L", 145, 5, 0}})},
      {"right, end plate in two: the pieces take the left letter", case_of("右", 2),
       with({{3, Later_HW, "12-L1", 145, 5, 0}, {4, Later_HW, "12-L2", 108, 55, 0}, {5, Later_HW, "12-R", 145, 5, 0}})},
      {"no direction: end plates only", case_of("", 1),
       with({{3, Later_HW, "12-L", 145, 5, 0}, {4, Later_HW, "12-R", 145, 5, 0}}, false)},
      {"no direction, division 2: nothing", case_of("", 2), {}},
      {"division 3: top and bottom only", case_of("右", 3), tenchi},
  });
}

// Piece 1 below end 1's flange margin 30: W/2 = 200, H/2 + 7 = 107. Piece 2 below end 2's 35: S2/2 = 150,
// S3/2 + 7 = 137, in either direction.
TEST_F(Marking_Later_Test, SilencerElbowPiecesSitBelowTheirOwnFlange) {
  Part_Block[3] = 260;
  FG_Siro[1].FG_W = 30;
  FG_Siro[2].FG_W = 35;
  auto piece = [&](const char* dir, int16_t p) {
    return [this, dir, p] {
      Muki_LR = dir;
      return SirentE_Bun_Texts(Part_View, p, 7);
    };
  };
  const Marking_Texts second = {{1, Later_WH, "12-T", 150, -35, 0}, {2, Later_WH, "12-B", 150, -35, 0},
                                {3, Later_HW, "12-L", 137, -35, 0}, {4, Later_HW, "12-R", 137, -35, 0}};
  Check({
      {"piece 1", piece("右", 1),
       {{1, Later_WH, "12-T", 200, -30, 0}, {2, Later_WH, "12-B", 200, -30, 0},
        {3, Later_HW, "12-L", 107, -30, 0}, {4, Later_HW, "12-R", 107, -30, 0}}},
      {"piece 2, left", piece("左", 2), second},
      {"piece 2, right", piece("右", 2), second},
      {"no direction: side plates only", piece("", 2), {{3, Later_HW, "12-L", 137, -35, 0}, {4, Later_HW, "12-R", 137, -35, 0}}},
      {"piece 3: no sizes, only the shift", piece("", 3), {{3, Later_HW, "12-L", 7, 0, 0}, {4, Later_HW, "12-R", 7, 0, 0}}},
  });
}

}  // namespace
}  // namespace mrx6
