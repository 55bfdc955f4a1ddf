#include "mrx6/common/entry_shape_state.h"

#include <gtest/gtest.h>

namespace mrx6 {
namespace {

// The kind of a horizontal reinforcement is held as ten characters, counted as characters (a
// full-width character is one), so every shape's rows carry the same text for the same kind.
TEST(YokoHokyoEntry, KindIsTenCharactersCutOrPaddedWithBlanks) {
  struct Case {
    const char* kind;
    const char* name;
  };
  const Case cases[] = {
      {"四方補強", "四方補強      "},
      {"ﾊﾞﾗ補強", "ﾊﾞﾗ補強     "},  // the half-width voiced mark is a character of its own
      {"", "          "},
      {"三方W抜き補強ABCD", "三方W抜き補強ABC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const Yoko_Hokyo_Rec rec = Yoko_Hokyo_Entry(c.kind, 650.5, 300);
    EXPECT_EQ(rec.Name, c.name);
    EXPECT_EQ(rec.W, 650.5);
    EXPECT_EQ(rec.H, 300);
  }
}

}  // namespace
}  // namespace mrx6
