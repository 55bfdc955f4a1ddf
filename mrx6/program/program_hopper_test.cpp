// The hopper as a user enters and develops it in the program: the hopper button, the sizes typed with
// Enter, then the development button.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/program/program_fixture.h"

namespace mrx6 {
namespace hopper_program_test {
namespace {

using testing::ProgramTest;

// A hopper 600 × 300 at end 1 narrowing to 400 × 300 at end 2 over 1000, both sides stepping in by 100,
// straights of 100: developed from the entry form without a word, into one part of two top/bottom and two
// side plates with their areas.
TEST_F(ProgramTest, AHopperTypedOnTheEntryFormIsDeveloped) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_Hopper.UserClick();
  ASSERT_EQ(Shape_Name, "ﾎｯﾊﾟｰ");
  const std::map<std::string, std::string> typed{{"W1", "600"}, {"H1", "300"}, {"W2", "400"}, {"H2", "300"},
                                                 {"F1", "100"}, {"F2", "100"}, {"L1", "1000"}, {"S1", "100"},
                                                 {"S2", "100"}};
  while (Size_Index <= 25) {
    const std::string symbol = f.LabelN[Size_Index].Caption.get();
    const auto it = typed.find(symbol);
    if (it != typed.end()) f.Size[Size_Index].Text = "";
    f.Size[Size_Index].Type((it == typed.end() ? std::string() : it->second) + "\r");
  }
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  ASSERT_EQ(Part_Count[0], 1);
  // The plates are the groups from a piece start to its end mark, walked record by record after the part
  // header (98, n): a coordinate that happens to equal a code is no plate.
  int plates = 0;
  const int last = static_cast<int>(Item_Zahyou_Last[1]);
  for (int i = 2; i <= last;) {
    const double code = Item_Zahyou(1, i);
    const int kind = static_cast<int>(code) % 256;
    if (code == Op::Piece_Start) ++plates;
    if (code == Op::Piece_Start || code == Op::Piece_End || code == Op::List_End) ++i;
    else if (kind == 2 || kind == 3) i += 5;  // arcs: dx, dy, cx, cy
    else if (code == Op::Circle) i += 2;
    else i += 3;  // segments, start points, openings and holes: two values
  }
  EXPECT_EQ(plates, 4);
  for (std::size_t k = 9; k <= 12; ++k) EXPECT_GT(Item_Kind[1][k], 0) << "plate area " << k - 8;
}

}  // namespace
}  // namespace hopper_program_test
}  // namespace mrx6
