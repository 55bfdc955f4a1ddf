// The main menu's CADLink button in the program as it starts.
#include <gtest/gtest.h>

#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/shell/start_f.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

TEST_F(ProgramTest, TheCADLinkButtonOpensTheSourceWindow) {
  Start_F->CB_CADLink.UserClick();
  ASSERT_TRUE(CADLink_SOFT_F.IsLoaded());
  EXPECT_TRUE(CADLink_SOFT_F->Visible.get());
  EXPECT_EQ(CADLink_SOFT_F->Caption.get(), "CADリンクファイル選択");
  CADLink_SOFT_F->CB_Exit.UserClick();
  EXPECT_FALSE(CADLink_SOFT_F.IsLoaded());
}

}  // namespace
}  // namespace mrx6
