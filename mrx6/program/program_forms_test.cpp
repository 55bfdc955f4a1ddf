// What a user meets in the program as its start-up leaves it: the transfer form's outputs that are not
// built yet, and the sketch when one shape follows another.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/program_fixture.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

// The ops drawn on a picture since it was last cleared.
int Drawn_Since_Cleared(const vb::Picture& picture) {
  int drawn = 0;
  for (const vb::DrawOp& op : picture.DisplayList()) drawn = std::holds_alternative<vb::ClsOp>(op.op) ? 0 : drawn + 1;
  return drawn;
}

TEST_F(ProgramTest, TheTransferFormsOutputsThatAreNotBuiltYetSaySoInAMessageBox) {
  New_Job();
  Start_F->CB_Purazuma.UserClick();
  SelectNest_F_Form& form = *SelectNest_F;
  ASSERT_TRUE(form.Visible);
  for (vb::CommandButton* button : {&form.CB_DXF, &form.Command1}) {
    SCOPED_TRACE(button->Caption.get());
    dialogs.Answer(vb::vbOK, "この出力はまだ使えません。", button->Caption.get());
    button->UserClick();
    EXPECT_TRUE(form.Visible);
  }
}

// The elbow draws its sketch; the six-face box, whose sketch is not drawn yet, places its boxes on a
// blank picture, and none of the elbow's size labels is left standing without its box.
TEST_F(ProgramTest, AShapeWithoutADrawnSketchDoesNotKeepTheLastShapesSketch) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  ASSERT_TRUE(f.Visible);
  f.CBb_Erubo.UserClick();
  ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");
  ASSERT_GT(Drawn_Since_Cleared(f.Pic1), 0);

  f.CBF_Box.UserClick();
  ASSERT_EQ(Shape_Name, "6面ﾎﾞｯｸｽ");
  EXPECT_EQ(Drawn_Since_Cleared(f.Pic1), 0);
  for (int16_t i = 0; i <= 25; ++i) {
    if (f.LabelN[i].Visible) {
      EXPECT_TRUE(f.Size[i].Visible) << f.LabelN[i].Caption.get();
    }
  }
  // The box's own boxes are there to be typed into.
  EXPECT_TRUE(f.Size[0].Visible);
  EXPECT_EQ(f.LabelN[0].Caption.get(), "W1");
}

}  // namespace
}  // namespace mrx6
