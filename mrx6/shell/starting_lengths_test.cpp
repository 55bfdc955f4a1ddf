// A new installation's length lists, as a new shop meets them on its first start: the other-settings
// editor offers real lengths for the bend lengths, the block's shortest short pipe and duct stretch and
// the minimum inner radius, not a column of zeros.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/shell/shell_test_fixture.h"
#include "mrx6/shell/sonota_editor_form.h"
#include "mrx6/shell/spec_menu_form.h"

namespace mrx6 {
namespace {

using testing::ShellTest;

TEST_F(ShellTest, ANewInstallationsOtherSettingsOfferLengths) {
  Start();
  Start_F->CB_Set.UserClick();
  Set_Start_F->CB_Sonota.UserClick();
  Set_Sonota_F_Form& f = *Set_Sonota_F;
  const std::vector<std::string> bends{"900",  "1000", "1100", "1200", "1300", "1400", "1500", "1600",
                                       "1700", "1800", "1900", "2000", "2100", "2200", "2300"};
  const std::vector<std::string> shorts{"100", "150", "200", "250", "300", "350", "400", "450", "500", "550",
                                        "600", "650", "700", "750", "800", "850", "900", "950", "1000"};
  const std::vector<std::string> stretches{"0", "1", "2", "3", "4", "5", "6", "8"};
  // 共板 and FG R曲長さ, ﾌﾞﾛｯｸ 短管L, ﾌﾞﾛｯｸ ﾀﾞｸﾄ伸び, 最低内R.
  const std::vector<std::string>* expected[] = {&bends, &bends, &shorts, &stretches, &shorts};
  for (int16_t c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(f.CB_Size[c].Items(), *expected[c]);
  }
}

}  // namespace
}  // namespace mrx6
