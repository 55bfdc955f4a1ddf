#include "mrx6/cadlink/cadlink_inf_f.h"

#include <gtest/gtest.h>

#include "mrx6/cadlink/cadlink_fixture.h"
#include "mrx6/development/settings/nest_settings.h"

namespace mrx6 {
namespace {

using testing::CADLinkTest;

// A straight short duct becomes 定尺 only with 変換する, both ends of one method, and a length that is
// exactly one of that method's standard lengths.
TEST_F(CADLinkTest, AShortDuctIsNamedTeisyakuOnlyAtAStandardLengthOfItsJointMethod) {
  CADLink_Values& c = CADLink_Settings;
  c.定尺変換 = 2;
  c.共板 = {0, 1820, 0, 0, 0};
  c.FG = {0, 0, 0, 1500, 0};
  struct Case {
    int16_t m1, m2;
    double la;
    bool named;
  };
  const Case cases[] = {
      {4, 4, 1820, true},   {4, 4, 1819.5, false}, {4, 1, 1820, false}, {1, 1, 1820, false},
      {1, 1, 1500, true},   {2, 2, 1500, true},    {1, 2, 1500, false}, {3, 3, 1820, false},
      {4, 4, 0, false},     {1, 1, 0, false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(CADLink_Teisyaku_Convert(k.m1, k.m2, k.la), k.named) << k.m1 << " " << k.m2 << " " << k.la;
  c.定尺変換 = 1;
  EXPECT_FALSE(CADLink_Teisyaku_Convert(4, 4, 1820));
}

}  // namespace
}  // namespace mrx6
