// Enter in a size box classifies the item again before its check runs, so that the check and the sketch
// see the joints as the boxes now show them, not as they were at the last classification.
#include <gtest/gtest.h>

#include "mrx6/common/development_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/shell/start_f.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

TEST_F(ProgramTest, EnterInASizeBoxClassifiesTheItemBeforeItsCheck) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_Tyoku.UserClick();
  Item_Number("SA", "1");
  const std::string before = Tenkai_Setu_Names[1];
  // End 1's joint changed without the combo's own click, which would classify it there and then.
  const std::string other = before == "FG" ? "共板" : "FG";
  f.CB_Kuti[0].Text = other;
  ASSERT_LE(Size_Index, 25);
  const int16_t box = Size_Index;
  f.Size[box].Text = "";
  f.Size[box].Type("500\r");
  EXPECT_EQ(Tenkai_Setu_Names[1], other);
}

}  // namespace
}  // namespace mrx6
