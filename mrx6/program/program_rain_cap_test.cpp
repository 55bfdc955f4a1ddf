// The rain caps as a user develops them in the program: entered from the other shapes' pad, registered,
// opened in the development window, the joining seams typed into the window's boxes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/shape_pads.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/program/program_fixture.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

class ProgramRainCapTest : public ProgramTest {
 protected:
  // The cap entered from the pad of other shapes, registered and opened in the development window.
  void Cap_Developed(int16_t kind, const std::map<std::string, std::string>& sizes) {
    New_Job();
    Start_F->CB_KakuInput.UserClick();
    Input_F_Entry& f = *Input_F_E;
    f.CBb_Sonota.UserClick();
    Btn2_F->CB_JinGasa.UserClick();
    if (kind == 1) f.CBs_Jingasa[1].UserClick();
    ASSERT_EQ(Shape_Name, kind == 0 ? "陣笠_丸" : "陣笠_角");
    Item_Number("JG", "1");
    Sizes_Typed(sizes);
    ASSERT_NO_FATAL_FAILURE(Registered_And_Developed());
    ASSERT_TRUE(Purazuma_F->F_Jingasa.Visible);
  }
  // A click into the box, the text typed, then a click elsewhere.
  static void Type_And_Leave(int16_t box, const std::string& text) {
    Purazuma_F->TB_Jingasa[box].UserClick();
    Purazuma_F->TB_Jingasa[box].Text = text;
    Purazuma_F->List1.UserClick();
  }
  static std::string Box(int16_t i) { return Purazuma_F->TB_Jingasa[i].Text.get(); }
};

// 800 across, 100 high: a sector of 349.25°, a gap of 10.75°. With no W flange the S flange may take
// Int(Ls·sin(γ − 7)) = Int(412.311·sin 3.7487°) = 26: a wider one typed is developed 26 wide and the box
// says so. A negative width is refused and the box shows the width it had.
TEST_F(ProgramRainCapTest, TheRoundCapShowsTheSeamWidthItDeveloped) {
  ASSERT_NO_FATAL_FAILURE(Cap_Developed(0, {{"W1", "800"}, {"H1", "100"}}));
  Type_And_Leave(1, "0");
  ASSERT_EQ(Tenkai_Error_Text, "");
  Type_And_Leave(0, "100");
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Box(0), "26");
  EXPECT_EQ(TunagiHazeSiro_S, 26);
  EXPECT_EQ(Stored_Plates(), 1);

  Type_And_Leave(0, "-5");
  EXPECT_EQ(Box(0), "26");
  EXPECT_EQ(TunagiHazeSiro_S, 26);
  EXPECT_EQ(Stored_Plates(), 1);
}

// The square cap's plate takings: one plate, two halves, and "4枚取り", which has no pattern and says so.
TEST_F(ProgramRainCapTest, TheSquareCapsPlateTakingButtons) {
  ASSERT_NO_FATAL_FAILURE(Cap_Developed(1, {{"W1", "500"}, {"L1", "500"}, {"H1", "200"}, {"S1", "50"}}));
  Purazuma_F_Form& w = *Purazuma_F;
  ASSERT_TRUE(w.F_Jingasa_Kaku.Visible);
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Stored_Plates(), 1);
  w.CB_Jingasa_Kaku[1].UserClick();
  EXPECT_EQ(Jingasa_Itadori, 1);
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Stored_Plates(), 2);
  const std::string refused = Tenkai_Msg_Text(Tenkai_Msg::Plate_Taking_None, {"陣笠_角", "4枚取り"});
  dialogs.Answer(vb::vbOK, refused, "展開エラー");
  w.CB_Jingasa_Kaku[2].UserClick();
  EXPECT_EQ(Tenkai_Error_Text, refused);
  EXPECT_EQ(Part_Count[0], 0);
}

}  // namespace
}  // namespace mrx6
