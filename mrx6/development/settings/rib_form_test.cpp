/*
 * Drives the rib dialog through user clicks and checks both the table and the shared variables
 * behind it. One test follows load, save and reopening; the other leaves without saving.
 */
#include "mrx6/development/settings/rib_form.h"

#include <gtest/gtest.h>

#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/development/settings/other_settings.h"

namespace mrx6 {
namespace {

using RibFormTest = testing::Tenkai_Settings_Test;

TEST_F(RibFormTest, BodyOnlyOpensWithNoChoiceAndSavesTheSizeUnrounded) {
  リブサイズ = 1200;
  auto& f = *展開リブ設定_F;
  f.Show();
  EXPECT_EQ(f.Caption.get(), "リブ設定");
  EXPECT_EQ(f.TB_Long.Text.get(), "1200");
  EXPECT_FALSE(f.OB_Rib[0].Value.get());
  // With リブ_ハゼ at 0 loading only clears the second button, so neither is chosen.
  EXPECT_FALSE(f.OB_Rib[1].Value.get());

  f.TB_Long.Text = "1500.55mm";
  f.CB_RePair.UserClick();
  EXPECT_EQ(Stored("設定_リブ", "リブサイズ").AsDouble(), 1500.55);
  EXPECT_EQ(Stored("設定_リブ", "リブ_ハゼ").AsInt16(), 0);
  EXPECT_EQ(f.TB_Long.Text.get(), "1500.55mm");  // no reload

  f.OB_Rib[1].UserClick();
  f.CB_RePair.UserClick();
  EXPECT_EQ(Stored("設定_リブ", "リブ_ハゼ").AsInt16(), -1);
  EXPECT_EQ(リブ_ハゼ, -1);
  f.CB_Exit.UserClick();

  // Opened again: 本体+ハゼ chosen.
  展開リブ設定_F->Show();
  // The form was unloaded, so it is reached through the default instance again instead of the
  // earlier reference.
  EXPECT_TRUE(展開リブ設定_F->OB_Rib[1].Value.get());
  EXPECT_EQ(展開リブ設定_F->TB_Long.Text.get(), "1500.55");
  展開リブ設定_F->OB_Rib[0].UserClick();
  展開リブ設定_F->CB_RePair.UserClick();
  EXPECT_EQ(Stored("設定_リブ", "リブ_ハゼ").AsInt16(), 0);
}

TEST_F(RibFormTest, ExitDropsTheEdits) {
  auto& f = *展開リブ設定_F;
  f.Show();
  f.TB_Long.Text = "800";
  f.OB_Rib[1].UserClick();
  f.CB_Exit.UserClick();
  // Leaving runs no SAVE, so memory and table both keep 0.
  EXPECT_EQ(リブサイズ, 0);
  EXPECT_EQ(Stored("設定_リブ", "リブサイズ").AsDouble(), 0);
  EXPECT_EQ(Stored("設定_リブ", "リブ_ハゼ").AsInt16(), 0);
}

}  // namespace
}  // namespace mrx6
