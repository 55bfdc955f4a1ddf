#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/opening_state.h"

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

// A new item starts with no openings: every entry of the list and every loose row is empty again,
// whatever the last item's openings held, and the loose rows are ten again after the sheet that keeps
// one.
TEST(OpeningList, NewItemEmptiesEveryOpening) {
  const Kaikou_Rec held{.Men = 3, .Keijyou = "角穴の長い名前で文字列の外に置かれるもの", .X = 120.5, .Y = 80,
                        .X2 = 30, .Y2 = 45.5, .W = 200, .H = 150, .Keijyou_ID = 2, .Kijyun = 1, .Kiten = 2};
  for (auto& face : Kaikou_List) face.fill(held);
  Kaikou_Rows.assign(10, held);
  Kaikou_List_Erase();
  Kaikou_Rows_New();
  for (const auto& face : Kaikou_List)
    for (const Kaikou_Rec& rec : face) EXPECT_EQ(rec, Kaikou_Rec{});
  ASSERT_EQ(Kaikou_Rows.size(), 10u);
  for (const Kaikou_Rec& rec : Kaikou_Rows) EXPECT_EQ(rec, Kaikou_Rec{});

  Kaikou_Rows.assign(1, held);
  Kaikou_Rows_New();
  EXPECT_EQ(Kaikou_Rows, std::vector<Kaikou_Rec>(10));
  Reset_Opening_State();
}

}  // namespace
}  // namespace mrx6
