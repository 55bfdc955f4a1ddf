#include "mrx6/checks/shape_dispatch.h"

#include <gtest/gtest.h>

#include <string>

#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/forms/entry_sizes.h"

namespace mrx6 {
namespace {

// The dispatcher's reinforcement rules with the entry form's own option handlers: when the rules choose
// なし from code, the handler clears the flags.
class DispatchTest : public testing::CheckTest {};

TEST_F(DispatchTest, ReinforcementThatCannotBeMadeFallsBackToNasi) {
  Choose("S管_R");
  auto& form = *Input_F;
  Preset(form.OB_Ho_Yoko_Ari);
  EXPECT_EQ(Yoko_Hokyo[0], -1);
  // No reinforcement computed and not divided: the notice, なし, and a nested pass.
  Expect_Box("このｻｲｽﾞの時は\r横補強入りません！", "お知らせ");
  NumSet_Call(Input_F->Sizes());
  EXPECT_TRUE(form.OB_Ho_Yoko_Nasi.Value);
  EXPECT_EQ(Yoko_Hokyo[0], 0);

  Preset(form.OB_Ho_Tate_Ari);
  Expect_Box("仕様の範囲以下の為\r縦補強入りません！", "お知らせ");
  NumSet_Call(Input_F->Sizes());
  EXPECT_TRUE(form.OB_Ho_Tate_Nasi.Value);
  EXPECT_EQ(Tate_Hokyo, 0);
}

}  // namespace
}  // namespace mrx6
