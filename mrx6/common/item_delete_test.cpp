// Item and job deletion on a real Data.mdb: which rows of which tables go, and that a failure part-way
// leaves every row in place.
#include <gtest/gtest.h>

#include "mrx6/common/job_delete.h"
#include "mrx6/common/job_data_fixture.h"
#include "platform/db/recordset.h"

namespace mrx6 {
namespace {

using testing::JobDataTest;
using Rows = std::vector<int64_t>;

class ItemDeleteTest : public JobDataTest {};

TEST_F(ItemDeleteTest, SquareItemTakesItsRelatedItemsOneLevelDeep) {
  const double job = Job();
  const double a = Kaku(job);
  const double b = Kaku(job, a);  // names a
  const double c = Kaku(job, a);  // names a
  const double d = Kaku(job, b);  // names b: not followed
  Data_DeleteItem(a, "角入力");
  EXPECT_EQ(KakuRows(a), kNone9);
  // b and c lose the five related-item tables (item row, ｻｲｽﾞ, 接続口, 天平地平, 消耗品関連); their
  // 補強, ㎡数, 開口 and 展開設定 rows stay.
  const Rows related_left{0, 0, 0, 1, 0, 1, 0, 1, 1};
  EXPECT_EQ(KakuRows(b), related_left);
  EXPECT_EQ(KakuRows(c), related_left);
  EXPECT_EQ(KakuRows(d), kAll9);
}

TEST_F(ItemDeleteTest, ModifyModesKeepTheItemRow) {
  const double job = Job();
  const double a = Kaku(job);
  const double b = Kaku(job, a);
  Data_DeleteItem(a, "角入力修正");
  EXPECT_EQ(KakuRows(a), (Rows{1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(KakuRows(b), (Rows{0, 0, 0, 1, 0, 1, 0, 1, 1}));  // its item row goes too

  const double m = Maru(job);
  Data_DeleteItem(m, "丸・副入力修正");
  EXPECT_EQ(MaruRows(m), (Rows{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));  // 消耗品関連 and 補強 by 入力ID included

  const double blk = Block(job);
  const double member = Kaku(job, 0, blk);
  const double other_blk = Block(job);
  const double other_member = Kaku(job, 0, other_blk);
  Data_DeleteItem(blk, "ﾌﾞﾛｯｸ入力修正");
  EXPECT_EQ(BlockRows(blk), (Rows{1, 0, 0}));
  EXPECT_EQ(KakuRows(member), kNone9);
  EXPECT_EQ(BlockRows(other_blk), (Rows{1, 1, 1}));
  EXPECT_EQ(KakuRows(other_member), kAll9);
}

TEST_F(ItemDeleteTest, IdZeroEmptiesTheTablesAndFindsNoMembersAfterward) {
  const double job = Job();
  Kaku(job);
  const double blk = Block(job);
  Kaku(job, 0, blk);
  Maru(job);
  Data_DeleteItem(0, "角入力");
  EXPECT_EQ(Count("Data_角_単体設定"), 0);
  EXPECT_EQ(Count("Data_角_展開設定"), 0);
  Data_DeleteItem(0, "ﾌﾞﾛｯｸ入力");
  EXPECT_EQ(Block_Item_Count, 0);
  EXPECT_EQ(Block_Item_List, std::vector<double>{0});
  EXPECT_EQ(Count("Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ"), 0);
  EXPECT_EQ(Count("Data_丸副_単体設定"), 1);  // another kind is untouched
  Data_DeleteItem(0, "角入力 ");                 // not a mode word: nothing
  EXPECT_EQ(Count("Data_丸副_補強"), 1);
}

TEST_F(ItemDeleteTest, BlockItemIdsListsMembersInQueryOrder) {
  const double job = Job();
  const double blk = Block(job);
  const double m1 = Kaku(job, 0, blk);
  Kaku(job);
  const double m2 = Kaku(job, 0, blk);
  Block_Item_IDs(blk);
  EXPECT_EQ(Block_Item_Count, 2);
  EXPECT_EQ(Block_Item_List, (std::vector<double>{0, m1, m2}));
  Block_Item_IDs(Block(job));
  EXPECT_EQ(Block_Item_Count, 0);
  EXPECT_EQ(Block_Item_List, std::vector<double>{0});
}

TEST_F(ItemDeleteTest, SiteNamesResetToTheOneRowNashi) {
  Data_Con.Execute("INSERT INTO Spec_現場名 (現場名) VALUES (?)", {"A現場"});
  Data_Con.Execute("INSERT INTO Spec_現場名 (現場名) VALUES (?)", {"B現場"});
  Data_DeleteItem(0, "Spec_現場名");
  EXPECT_EQ(Count("Spec_現場名"), 1);
  EXPECT_EQ(Data_Con.Scalar("SELECT 現場名 FROM Spec_現場名").AsString(), "なし");
}

TEST_F(ItemDeleteTest, AFailedDeleteLeavesTheItemWhole) {
  const double job = Job();
  const double a = Kaku(job);
  Data_Con.Execute("CREATE TRIGGER refuse BEFORE DELETE ON Data_角_展開設定 BEGIN SELECT RAISE(ABORT, 'refused'); END");
  EXPECT_ANY_THROW(Data_DeleteItem(a, "角入力"));  // the ninth table refuses
  EXPECT_EQ(KakuRows(a), kAll9);
}

class JobDeleteTest : public JobDataTest {
 protected:
  // A job with every item kind: a square item with a related one, a round item, a block with a member.
  struct JobRows {
    double job, kaku, related, maru, block, member;
  };
  JobRows FullJob() {
    JobRows r{};
    r.job = Job();
    r.kaku = Kaku(r.job);
    r.related = Kaku(r.job, r.kaku);
    r.maru = Maru(r.job);
    r.block = Block(r.job);
    r.member = Kaku(r.job, 0, r.block);
    return r;
  }
  std::vector<Rows> AllRows(const JobRows& r) {
    return {{Count("Data_ﾒｲﾝ_設定", "ﾃﾞｰﾀＩＤ", r.job)}, KakuRows(r.kaku), KakuRows(r.related), MaruRows(r.maru),
            BlockRows(r.block), KakuRows(r.member)};
  }
};

TEST_F(JobDeleteTest, RemovesExactlyTheJobsRows) {
  const JobRows gone = FullJob();
  const JobRows kept = FullJob();
  Data_Con.Execute("INSERT INTO Spec_現場名 (現場名) VALUES (?)", {"消える現場"});
  std::string label = "x";
  // The menu's label is the shell's, above this library: the deletion is seen clearing it.
  const auto shown_label = Start_F_L_BName;
  Start_F_L_BName = [&label, real = shown_label](const std::string& caption) {
    label = caption;
    real(caption);
  };

  Data_DeleteJob(gone.job);

  const Rows none3{0, 0, 0}, none10(10, 0), all10(10, 1);
  EXPECT_EQ(AllRows(gone), (std::vector<Rows>{{0}, kNone9, kNone9, none10, none3, kNone9}));
  EXPECT_EQ(AllRows(kept), (std::vector<Rows>{{1}, kAll9, kAll9, all10, {1, 1, 1}, kAll9}));
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Spec_現場名 WHERE 現場名 = ?", {"消える現場"}).AsInt32(), 1);
  EXPECT_EQ(Bukken_ID, 0);
  EXPECT_EQ(label, "");
  Start_F_L_BName = shown_label;
}

TEST_F(JobDeleteTest, AJobWithoutItemsLosesOnlyItsHeader) {
  const double empty = Job();
  const JobRows other = FullJob();
  Data_DeleteJob(empty);
  EXPECT_EQ(Count("Data_ﾒｲﾝ_設定"), 1);
  EXPECT_EQ(KakuRows(other.member), kAll9);
}

TEST_F(JobDeleteTest, RefusesIdsOfZeroAndBelow) {
  const JobRows r = FullJob();
  const auto before = AllRows(r);
  for (double id : {0.0, -1.0}) {
    SCOPED_TRACE(id);
    EXPECT_THROW(Data_DeleteJob(id), vb::RuntimeError);
  }
  EXPECT_EQ(AllRows(r), before);
}

TEST_F(JobDeleteTest, AFailurePartWayLeavesTheWholeJob) {
  const JobRows r = FullJob();
  const auto before = AllRows(r);
  // The block pass comes after the square and round passes: they must be undone too.
  Data_Con.Execute("CREATE TRIGGER refuse BEFORE DELETE ON Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ BEGIN SELECT RAISE(ABORT, 'refused'); END");
  EXPECT_ANY_THROW(Data_DeleteJob(r.job));
  EXPECT_EQ(AllRows(r), before);
}

}  // namespace
}  // namespace mrx6
