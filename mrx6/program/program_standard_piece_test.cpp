// The straight length of a standard piece as the satellite checks take it, with the shapes' rows the
// program registers: which shape's length is the standard length is its descriptor row.
#include <gtest/gtest.h>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/entry/satellite_check_fixture.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/division_defaults.h"

namespace mrx6 {
namespace {

using namespace Sym;

class StandardPieceTest : public testing::SatelliteCheckTest {
 protected:
  void SetUp() override {
    SatelliteCheckTest::SetUp();
    Register_Shape_Families(MRX6_Catalogue());
  }
};

TEST_F(StandardPieceTest, StraightLengthOfAStandardPieceComesFromItsLengthBox) {
  Input_Form_Name = "Input_F";
  Choose("定尺");
  // The straight-length choice: the job's standard length goes into the box and into L1.
  Teisyaku_List[2].Kyo = Teisyaku_List[2].FG = 1820;
  Teisyaku_Index = 2;
  Choku_Size_Set();
  EXPECT_EQ(Input_F->TB_Choku_Size.Text.get(), "1820");
  NumSet_Call(Input_F->Sizes());
  EXPECT_EQ(Slot(L1), 1820);
  // 勾配_直管 reads the same box when its length is asked for (the import enters the spare box).
  Choose("勾配_直管");
  Input_F->TB_Choku_Size.Text = "2000";
  Size_Index = 99;
  NumSet_Call(Input_F->Sizes());
  EXPECT_EQ(Slot(L1), 2000);
}

}  // namespace
}  // namespace mrx6
