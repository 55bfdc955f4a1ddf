/*
 * Checks the flag update against real rows of the job database. Each test creates a job and its
 * items, makes the job current through Bukken_ID, builds the list with its limits, runs the update
 * and reads the flags back by key. The list and the current job are globals that the update reads,
 * so both must be set before the call.
 */
#include "mrx6/handover/nest_items.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_db.h"
#include "mrx6/handover/handover_fixture.h"

namespace mrx6 {
namespace {

class NestItemsTest : public testing::HandoverTest {
 protected:
  bool Kaku_Flag(double id) {
    return Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsBool(false);
  }
  bool Maru_Flag(double id) {
    return Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_丸副_単体設定 WHERE 丸副入力ID = ?", {id}).AsBool(false);
  }
  // Square entries then round ones, in the order given, with the selected keys marked.
  void List(const std::vector<double>& kaku, const std::vector<double>& maru, const std::vector<double>& selected) {
    Nest_Item_List.clear();
    for (double k : kaku) Nest_Item_List.push_back({k, 0, 1, "0.5"});
    for (double k : maru) Nest_Item_List.push_back({k, 0, 1, "0.5"});
    // Entries are marked by key alone, so a key that occurs among both the square and the round
    // entries selects both.
    for (Nest_Item_Rec& e : Nest_Item_List)
      for (double s : selected)
        if (e.Key == s) e.Selected = -1;
    // The limits follow from the counts: one square and two round entries give 0, 2 and 2. Without
    // square entries the first limit is -1, which sends every entry to the round table.
    Nest_Item_LastKaku = static_cast<int32_t>(kaku.size()) - 1;
    Nest_Item_LastMaru = static_cast<int32_t>(Nest_Item_List.size()) - 1;
    Nest_Item_Last = Nest_Item_LastMaru;
  }
};

TEST_F(NestItemsTest, SetFlagsOnlyTheSelectedItemsAndClearTakesThemBack) {
  Bukken_ID = Job();
  std::vector<double> k;
  k.reserve(5);
  for (int i = 0; i < 5; ++i) k.push_back(Kaku(Bukken_ID));
  // Selected: the second, fourth and fifth item of the job.
  List(k, {}, {k[1], k[3], k[4]});

  NestFlag_Set(1);
  const std::vector<bool> set = {false, true, false, true, true};
  for (std::size_t i = 0; i < k.size(); ++i) EXPECT_EQ(Kaku_Flag(k[i]), set[i]) << i;

  NestFlag_Set(2);
  for (double id : k) EXPECT_FALSE(Kaku_Flag(id));
}

TEST_F(NestItemsTest, ListOrderDoesNotMatterAndOtherModesChangeNothing) {
  Bukken_ID = Job();
  const double a = Kaku(Bukken_ID), b = Kaku(Bukken_ID), c = Kaku(Bukken_ID);
  List({c, a, b}, {}, {c, a});
  // Runs while all flags are still down, so a mode wrongly taken as "set" would show in a and c.
  NestFlag_Set(3);
  EXPECT_FALSE(Kaku_Flag(a));
  EXPECT_FALSE(Kaku_Flag(c));
  NestFlag_Set(1);
  EXPECT_TRUE(Kaku_Flag(a));
  EXPECT_FALSE(Kaku_Flag(b));
  EXPECT_TRUE(Kaku_Flag(c));
}

TEST_F(NestItemsTest, RoundEntriesAreClearedInTheirOwnTable) {
  Bukken_ID = Job();
  const double k = Kaku(Bukken_ID);
  const double m1 = Maru(Bukken_ID), m2 = Maru(Bukken_ID);
  // Raises the flag on every round row first; only then does m1 staying up show that the
  // unselected entry was passed over.
  Data_Con.Execute("UPDATE Data_丸副_単体設定 SET ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = ?", {true});
  List({k}, {m1, m2}, {m2});
  NestFlag_Set(2);
  EXPECT_TRUE(Maru_Flag(m1));
  EXPECT_FALSE(Maru_Flag(m2));
}

TEST_F(NestItemsTest, OnlyTheCurrentJobsRowsChange) {
  const double other = Job();
  const double theirs = Kaku(other);
  Bukken_ID = Job();
  const double ours = Kaku(Bukken_ID);
  // Both keys are selected, but the update also asks for the current job's ID, so the other job's
  // key matches no row.
  List({theirs, ours}, {}, {theirs, ours});
  NestFlag_Set(1);
  EXPECT_FALSE(Kaku_Flag(theirs));
  EXPECT_TRUE(Kaku_Flag(ours));
}

TEST_F(NestItemsTest, AFailedUpdateLeavesEveryFlagAsItWas) {
  Bukken_ID = Job();
  const double a = Kaku(Bukken_ID), b = Kaku(Bukken_ID);
  // The second row refuses the change, as a locked or damaged row would.
  Data_Con.Execute("CREATE TRIGGER refuse BEFORE UPDATE ON Data_角_単体設定 WHEN OLD.入力ＩＤ = " +
                   std::to_string(static_cast<long long>(b)) + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // The order matters: a is updated before b is refused, so a's flag being down afterwards proves
  // the rollback.
  List({a, b}, {}, {a, b});
  EXPECT_ANY_THROW(NestFlag_Set(1));
  EXPECT_FALSE(Kaku_Flag(a));
  EXPECT_FALSE(Kaku_Flag(b));
}

}  // namespace
}  // namespace mrx6
