#include <gtest/gtest.h>

#include <array>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/hopper/paddle.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace hagoita_chooser_test {

// Cut kinds by letter: g slope, s skew, c square, v V notch, n uncut, - left as it was.
std::string Cut_Of(char k) {
  switch (k) {
    case 'g': return "ハゼ勾配カット";
    case 's': return "ハゼ勾配斜めカット";
    case 'c': return "ハゼ直角カット";
    case 'v': return "ハゼVノッチカット";
    case 'n': return "カットなし";
    default: return "?";
  }
}

class Hagoita_Chooser_Test : public Tenkai_Shapes_Test {};

// The strip 1000 long (slot 12) with straights of 100 at both ends (slots 28, 29: a taper); a case changes
// the slots it names. Each expectation lists the fourteen pieces E1 ... E14 as start and end letters.
TEST_F(Hagoita_Chooser_Test, CutKindsOfEveryPiece) {
  struct Case {
    const char* name;
    double s28, s29, f8, f9, f52, f53, t1, t2;
    int16_t ear, split, nh;
    const char* want;  // 14 pairs
  };
  const Case cases[] = {
      // Offsets on both sides, level edges: V notches at every bend, the S1 ends uncut at connection end 1.
      {"offsets, level", 100, 100, 50, 50, 0, 0, 60, 60, 1, 1, 0, "nv vv vv vv vv vv vn nv vv vv vv vv vv vn"},
      // The first edge leans out (52 > 0), the second in (53 < 0): slope and skew cuts along the taper.
      {"offsets, flared", 100, 100, 50, 50, 30, -20, 60, 60, 1, 1, 0, "ng gs gv vv vg sg gn ng gs gv vv vg sg gn"},
      // No S1 and no S2: the slanted pieces meet the ends, square without ears, slope with them.
      {"no straights, no ears", 100, 100, 50, 50, 30, -20, 0, 0, 1, 1, 0, "-- cs -- gg -- sc -- -- cs -- gg -- sc --"},
      {"no straights, half ears", 100, 100, 50, 50, 30, -20, 0, 0, 3, 1, 0, "-- gs -- gg -- sg -- -- gs -- gg -- sg --"},
      // No offsets, level: nothing bends at the taper, so it stays uncut.
      {"no offsets", 100, 100, 0, 0, 0, 0, 60, 60, 1, 1, 0, "nn nn nv vv vn nn nn nn nn nv vv vn nn nn"},
      // The same with S1 drawn without seam: each side's taper is cut square where it meets S1.
      {"no offsets, plain S1", 100, 100, 0, 0, 0, 0, 60, 60, 1, 1, -1, "nn cn nv vv vn nc nn nn cn nv vv vn nc nn"},
      // No S2: the crossing bends V notches, square into the crossing part of a three-piece strip.
      {"no S2", 100, 100, 0, 0, 0, 0, 60, 0, 1, 1, 0, "nn nv -- vv -- vn nn nn nv -- vv -- vn nn"},
      {"no S2, three pieces", 100, 100, 0, 0, 0, 0, 60, 0, 1, 4, 0, "nn nc -- vv -- vn nn nn nv -- vv -- cn nn"},
      // Offsets with flares on a side without offset: skew then slope on side 1 (the other way round than
      // with an offset), slope and skew on side 2.
      {"no offsets, flared", 100, 100, 0, 0, 30, 20, 60, 60, 1, 1, 0, "ng sg gv vv vg sg gn ng sg gv vv vg gs gn"},
      // Step case (28 + 29 = 12): V notches on side 1, slope cuts where side 2 steps.
      {"step", 500, 500, 20, 30, 0, 0, 60, 60, 1, 1, 0, "nv vv vv vv vv vg g- -g gv vv vv vv vv vn"},
      // 28 + 29 above 12: no slanted pieces to cut; the S1 ends and the middle keep their rules.
      {"over-long", 600, 500, 50, 50, 0, 0, 60, 60, 1, 1, 0, "n- -- vv vv vv -- -- -- -- vv vv vv -- -n"},
      // Neither offsets nor straights at all: the far end (slot 29) decides whether the crossing bends.
      {"bare, no far straight", 100, 0, 0, 0, 0, 0, 0, 60, 1, 1, 0, "-- nv nv vv vn vn -- -- nv nv vv vn vn --"},
      {"bare, far straight", 100, 100, 0, 0, 0, 0, 0, 60, 1, 1, 0, "-- nn nv vv vn nn -- -- nn nv vv vn nn --"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Part_Block[12] = 1000;
    Part_Block[28] = c.s28;
    Part_Block[29] = c.s29;
    Part_Block[8] = c.f8;
    Part_Block[9] = c.f9;
    Part_Block[52] = c.f52;
    Part_Block[53] = c.f53;
    Mimi_Set[2] = c.ear;
    TumaIta_Bunkatu = c.split;
    Corner_RightCut_W[1] = c.nh;
    for (int k = 1; k <= 14; ++k) TumaCut_Sta_Of(k) = TumaCut_End_Of(k) = "?";
    Tuma_Cuts cuts = Tuma_Cuts::Now();
    TumaHaze_Hagoita(Part_View, c.t1, c.t2, cuts);
    cuts.Keep();
    const std::string want = c.want;
    for (int k = 1; k <= 14; ++k) {
      SCOPED_TRACE("E" + std::to_string(k));
      const auto at = 3 * (static_cast<std::size_t>(k) - 1);
      EXPECT_EQ(TumaCut_Sta_Of(k), Cut_Of(want[at]));
      EXPECT_EQ(TumaCut_End_Of(k), Cut_Of(want[at + 1]));
    }
  }
}

}  // namespace hagoita_chooser_test
}  // namespace mrx6
