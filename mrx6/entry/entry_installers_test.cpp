// The entry's test program starts as the program does: the entry form is built with the entry's
// procedures attached (Input_F_Install) before any test refers to it.
#include <gtest/gtest.h>

#include "mrx6/entry/input_f_entry.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6 {
namespace {

class Entry_Start_Up : public ::testing::Environment {
 public:
  void SetUp() override { Input_F_Install(); }
};
const auto* const entry_start_up = ::testing::AddGlobalTestEnvironment(new Entry_Start_Up);

class EntryInstallers : public vb::FormsTest {};

TEST_F(EntryInstallers, InputFIsBuiltWithTheEntryProceduresAttached) {
  auto* form = dynamic_cast<Input_F_Entry*>(&*Input_F);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->CB_Out.Click);
  EXPECT_TRUE(form->Load);
  EXPECT_EQ(&*Input_F_E, form);
  // Unloaded and referred to again, the form is built afresh with the procedures.
  EXPECT_TRUE(vb::Unload(Input_F));
  EXPECT_NE(dynamic_cast<Input_F_Entry*>(&*Input_F), nullptr);
  EXPECT_TRUE(Input_F->CB_Kuti.Click);
}

}  // namespace
}  // namespace mrx6
