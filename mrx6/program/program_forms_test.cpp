// What a user meets in the program as its start-up leaves it: the transfer form's outputs that are not
// built yet.
#include <gtest/gtest.h>

#include <string>

#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/program_fixture.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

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

}  // namespace
}  // namespace mrx6
