/*
 * Checks the text rows that KiguTan_Texts returns for the stub shapes and plate takings, going
 * through the descriptor lookup. The offset stubs give the same four rows whatever the plate
 * taking, while the plain ones change their row count with it. An unknown taking or a shape
 * outside the family must give no rows.
 */
#include "mrx6/development/fixture_pipe/marking_texts.h"

#include <gtest/gtest.h>

#include "mrx6/common/development_state.h"
#include "mrx6/development/marking/texts_fixture.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

// S8 = -50 leans toward the narrower end 2: flanged stubs at 200 + 50; S52 = 20 moves their sides.
TEST_F(Marking_Later_Test, FixtureStubsByShapeAndPlateTaking) {
  // Both sizes stay set for the plain stubs too, whose texts must ignore them and stay at 400/2
  // and 200/2.
  Part_Block[8] = -50;
  Part_Block[52] = 20;
  // The globals are set inside the returned function, so each case sets its own shape and taking
  // just before its rows are computed.
  auto stub = [&](const char* shape, int16_t taking) {
    return [this, shape, taking] {
      Tenkai_Shape = shape;
      Kigu_Itadori = taking;
      return KiguTan_Texts(Part_View);
    };
  };
  // Taken in one or two sheets the text stands past the first side face: 400/2 + 200.
  Check({
      {"flanged stub", stub("器具短管ﾌﾚ", 2),
       {{1, Later_WH, "12-T", 250, 0, 0}, {2, Later_WH, "12-B", 250, 0, 0}, {3, Later_HW, "12-L", 120, 0, 0}, {4, Later_HW, "12-R", 120, 0, 0}}},
      {"flanged stub with inner ears", stub("器具短管ﾌﾚ内ﾋｮｯﾄｺ", 0),
       {{1, Later_WH, "12-T", 250, 0, 0}, {2, Later_WH, "12-B", 250, 0, 0}, {3, Later_HW, "12-L", 120, 0, 0}, {4, Later_HW, "12-R", 120, 0, 0}}},
      {"four plates", stub("器具短管", 1),
       {{1, Later_WH, "12-T", 200, 0, 0}, {2, Later_WH, "12-B", 200, 0, 0}, {3, Later_HW, "12-L", 100, 0, 0}, {4, Later_HW, "12-R", 100, 0, 0}}},
      {"two sheets", stub("器具短管内ﾋｮｯﾄｺ", 2), {{1, Later_WH, "12-1", 400, 0, 0}, {2, Later_WH, "12-2", 400, 0, 0}}},
      {"one sheet: the part label alone", stub("器具短管", 3), {{1, Later_WH, "12", 400, 0, 0}}},
      {"plate taking out of range", stub("器具短管", 4), {}},
      {"not a stub", stub("ﾄﾞﾚﾝRR", 1), {}},
  });
}

}  // namespace
}  // namespace mrx6
