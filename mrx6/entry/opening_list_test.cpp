// The opening list: loading the stored openings of an item, the corner conversions and the rule that
// decides which rows of the opening form are stored.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_data_fixture.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/entry/entry_state_reset.h"
#include "mrx6/entry/item_settings_load.h"
#include "mrx6/entry/opening_list.h"

namespace mrx6::testing {
namespace {

class KaikouLoadTest : public JobDataTest {
 protected:
  void Reset_Tested_State() override { Reset_Entry_State(); }
  // A stored opening of item 7: face, position, remaining distances, shape id, sizes, base point.
  void Row(int face, double x, double y, int shape, std::optional<int> kijyun = 1, int kiten = 1) {
    Data_Con.Execute(
        "INSERT INTO Data_角_開口 (入力ＩＤ, 開口面, 開口座標Ｘ, 開口座標Ｙ, 開口座標Ｘ2, 開口座標Ｙ2, 開口形状ID, "
        "Ｗ（φ）ｻｲｽﾞ, Ｈｻｲｽﾞ, 基準点, 開口基点) VALUES (7, ?, ?, ?, 11, 12, ?, 100, 50, ?, ?)",
        {face, x, y, shape, kijyun ? db::Value(*kijyun) : db::Value(), kiten});
  }
};

TEST_F(KaikouLoadTest, RowsTakeTheNextFreePlaceOfTheirFace) {
  Kaikou_List[4][3] = {4, "丸", 1, 1, 1, 1, 1, 0, 2, 1, 1};  // the previous item's opening goes
  Kaikou_Rows.assign(3, Kaikou_Rec{3, "丸"});
  Row(2, 10, 20, 1);
  Row(5, 30, 40, 4);
  Row(2, 50, 60, 7);
  Row(0, 1, 1, 1);                  // no face: not placed
  Row(3, 70, 80, 2, std::nullopt, 2);  // no base point: 1 and 1 whatever the origin holds
  double id = 7;
  Kaikou_Load(id);

  ASSERT_EQ(Kaikou_Rows.size(), 10u);
  for (const Kaikou_Rec& r : Kaikou_Rows) EXPECT_EQ(r.Men, 0);
  EXPECT_EQ(Kaikou_List[4][3].Men, 0);
  // Face 2 keeps its two rows in table order even with face 5 between them.
  EXPECT_EQ(Kaikou_List[2][0].X, 10);
  EXPECT_EQ(Kaikou_List[2][0].Keijyou, "四角");
  EXPECT_EQ(Kaikou_List[2][1].X, 50);
  EXPECT_EQ(Kaikou_List[2][1].Keijyou, "");  // id 7 names no shape
  EXPECT_EQ(Kaikou_List[2][1].Keijyou_ID, 7);
  EXPECT_EQ(Kaikou_List[5][0].Keijyou, "ｵｰﾊﾞﾙ横指定");
  EXPECT_EQ(Kaikou_List[5][0].Y2, 12);
  EXPECT_EQ(Kaikou_List[5][0].W, 100);
  EXPECT_EQ(Kaikou_List[5][0].H, 50);
  EXPECT_EQ(Kaikou_List[3][0].Kijyun, 1);
  EXPECT_EQ(Kaikou_List[3][0].Kiten, 1);
  EXPECT_EQ(Kaikou_List[0][0].Men, 0);
}

TEST_F(KaikouLoadTest, AnItemWithoutOpeningsLoadsEmpty) {
  Kaikou_List[1][0].Men = 1;
  double id = 99;
  Kaikou_Load(id);
  for (const auto& face : Kaikou_List)
    for (const Kaikou_Rec& r : face) EXPECT_EQ(r.Men, 0);
  EXPECT_EQ(Kaikou_Rows.size(), 10u);
}

// Items of a job loaded one after another take their own openings, as each loaded alone: none for an
// item without any, a face's rows in table order, another job's item by its own rows, and an opening
// stored between two loads.
TEST_F(KaikouLoadTest, ItemsLoadedInARowTakeTheirOwnOpenings) {
  Bukken_ID = 3;
  for (const auto& [item, job] : {std::pair{7, 3}, {8, 3}, {9, 3}, {20, 4}})
    Data_Con.Execute("INSERT INTO Data_角_単体設定 (入力ＩＤ, ﾃﾞｰﾀＩＤ) VALUES (?, ?)", {item, job});
  Row(2, 10, 20, 1);
  Row(5, 30, 40, 4);
  Row(2, 50, 60, 2);
  const auto other = [this](double item, int face, double x) {
    Data_Con.Execute("INSERT INTO Data_角_開口 (入力ＩＤ, 開口面, 開口座標Ｘ, 開口形状ID) VALUES (?, ?, ?, 1)",
                     {item, face, x});
  };
  other(9, 1, 5);
  other(20, 6, 66);
  other(7, 2, 90);  // stored after item 9's: still item 7's third on face 2
  // (face, place on the face, X) of every opening loaded.
  using Placed = std::vector<std::array<double, 3>>;
  const auto loaded = [](double id) {
    Kaikou_Load(id);
    Placed placed;
    for (int face = 0; face < static_cast<int>(Kaikou_List.size()); ++face)
      for (int k = 0; k < static_cast<int>(Kaikou_List[face].size()); ++k)
        if (Kaikou_List[face][k].Men > 0) placed.push_back({double(face), double(k), Kaikou_List[face][k].X});
    return placed;
  };
  const std::pair<double, Placed> items[] = {{7, {{2, 0, 10}, {2, 1, 50}, {2, 2, 90}, {5, 0, 30}}},
                                             {8, {}},
                                             {9, {{1, 0, 5}}},
                                             {20, {{6, 0, 66}}}};
  for (int round = 0; round < 3; ++round)
    for (const auto& [id, expected] : items) {
      if (round == 0) Reset_Item_Settings_Load_State();  // alone: nothing loaded before
      EXPECT_EQ(loaded(id), expected) << "item " << id << ", round " << round;
    }
  other(8, 3, 33);
  EXPECT_EQ(loaded(7), items[0].second);
  EXPECT_EQ(loaded(8), (Placed{{3, 0, 33}}));
}

// Opening 100 × 50 on a face, entered 30 and 40 from the corner with 470 and 260 remaining.
TEST(KaikouCorners, ToCenterByCornerAndApplyAndBackAgain) {
  struct Case {
    int16_t corner, apply;
    double x, y, x2, y2;  // after ToCenter
  };
  const Case cases[] = {
      {0, 1, 80, 65, 420, 235},   // A: + half the size
      {0, 0, 30, 40, 470, 260},
      {1, 1, 420, 65, 80, 235},   // B: X with X2, then X − 50
      {1, 0, 470, 40, 30, 260},
      {2, 1, 80, 235, 420, 65},   // C: Y with Y2, then Y − 25
      {2, 0, 30, 260, 470, 40},
      {3, 1, 420, 235, 80, 65},   // D: both swapped, both shifted back
      {3, 0, 470, 260, 30, 40},
      {4, 1, 30, 40, 30, 40},     // E: the remaining distances are the position itself
      {4, 0, 30, 40, 30, 40},
      {5, 1, 30, 40, 470, 260},   // no corner: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "corner " << c.corner << " apply " << c.apply);
    double x = 30, y = 40, x2 = 470, y2 = 260;
    Kaikou_ToCenter(x, y, x2, y2, 100, 50, c.corner, c.apply);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(x2, c.x2);
    EXPECT_EQ(y2, c.y2);
    if (c.corner > 3) continue;
    Kaikou_FromCenter(x, y, x2, y2, 100, 50, c.corner, c.apply);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(x2, 470);
    EXPECT_EQ(y2, 260);
  }
}

TEST(KaikouCorners, FromCenterOfCornerEChangesNothing) {
  double x = 30, y = 40, x2 = 470, y2 = 260;
  Kaikou_FromCenter(x, y, x2, y2, 100, 50, 4, 1);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(x2, 470);
  EXPECT_EQ(y2, 260);
}

TEST(KaikouRows, OnlyCompleteRowsAreStored) {
  struct Case {
    const char* shape;
    double x, y, x2, y2, w, h;
    bool stored;
  };
  const Case cases[] = {
      {"四角", 100, 100, 400, 200, 100, 50, true},
      {"□", 100, 100, 400, 200, 100, 50, true},
      {"四角", 100, 100, 400, 200, 100, 0, false},  // a square needs its height
      {"丸", 100, 100, 400, 200, 80, 0, true},      // a round one does not
      {"○", 100, 100, 400, 200, 80, -5, true},
      {"丸", 0, 100, 400, 200, 80, 0, false},       // centred on the left edge
      {"丸", 100, 100, 400, 0, 80, 0, false},
      {"四角", 100, 100, 400, 200, 0, 50, false},
      {"ｵｰﾊﾞﾙ", 100, 100, 400, 200, 100, 50, false},
      {"", 100, 100, 400, 200, 100, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    EXPECT_EQ(Kaikou_Row_Complete(c.shape, c.x, c.y, c.x2, c.y2, c.w, c.h), c.stored);
  }
}

}  // namespace
}  // namespace mrx6::testing
