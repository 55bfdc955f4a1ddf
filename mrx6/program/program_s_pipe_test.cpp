// The S pipe as a user enters it in the program: the kind chosen with the S-pipe buttons, the sizes typed
// with Enter, drawn, registered and loaded again.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/program/program_fixture.h"

namespace mrx6 {
namespace s_pipe_check_test {
namespace {

using testing::ProgramTest;

TEST_F(ProgramTest, AnSPipeTypedOnTheEntryFormIsDrawnStoredAndLoadedAgainWithoutAWord) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CBb_S.UserClick();

  // S管_内角 keeps its second height in the hidden box, which the next choice of a kind empties.
  f.CBs_S[1].UserClick();
  ASSERT_EQ(Shape_Name, "S管_内角");
  for (const auto& [box, text] : {std::pair{0, "300"}, std::pair{1, "250"}}) {
    ASSERT_EQ(Size_Index, box);
    f.Size[box].Text = "";
    f.Size[box].Type(std::string(text) + "\r");
  }
  EXPECT_EQ(f.Size[99].Text.get(), "250");
  EXPECT_EQ(Input_Size[3], 250);

  f.CBs_S[0].UserClick();
  ASSERT_EQ(Shape_Name, "S管_R");
  EXPECT_EQ(f.Size[99].Text.get(), "");
  Item_Number("SK", "1");
  const std::map<std::string, std::string> typed{{"W1", "400"}, {"H1", "250"}, {"F1", "300"},
                                                 {"W2", "400"}, {"H2", "250"}, {"L1", "900"}};
  while (Size_Index <= 25) {
    const std::string symbol = f.LabelN[Size_Index].Caption.get();
    const auto it = typed.find(symbol);
    if (it != typed.end()) f.Size[Size_Index].Text = "";
    f.Size[Size_Index].Type((it == typed.end() ? std::string() : it->second) + "\r");
  }
  // R1 = (900² + 300² − 2·400·300) / 1200 = 550, the arcs turn by asin(900 / (400 + 1100)), the outer
  // radius 550 + 400.
  const double a1 = std::asin(0.6) * 180 / 3.14159265358979323846;
  const struct {
    int slot;
    double value;
  } stored[] = {{0, 400}, {1, 250}, {2, 400}, {3, 250}, {8, 300}, {9, 300}, {12, 900}, {13, 900},
                {16, 550}, {17, 950}, {18, 550}, {19, 950}, {41, a1}, {42, a1}, {43, a1}, {44, a1}};
  for (const auto& s : stored) EXPECT_NEAR(Input_Size[s.slot], s.value, 1e-9) << "slot " << s.slot;
  const std::size_t shown = dialogs.Transcript().size();

  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view("共板"));
  for (const auto& s : stored) EXPECT_NEAR(Input_Size[s.slot], s.value, 1e-9) << "slot " << s.slot;
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  f.CB_Out.UserClick();
  ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), 1);

  f.CB_ReDel.UserClick();
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(Shape_Name, "S管_R");
  // The only box of the whole round trip is the registration's question.
  EXPECT_EQ(dialogs.Transcript().size(), shown + 1);
  for (const auto& s : stored) EXPECT_NEAR(Input_Size[s.slot], s.value, 1e-9) << "slot " << s.slot;
  EXPECT_EQ(f.Size[0].Text.get(), "400");
  EXPECT_EQ(f.Size[5].Text.get(), "900");
}

}  // namespace
}  // namespace s_pipe_check_test
}  // namespace mrx6
