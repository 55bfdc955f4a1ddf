/*
 * Exercises the load and save frame against a small table created afresh for each test. The shared
 * Walk names the columns once and is passed to Tenkai_Member for both directions, as a real member
 * would do. The tests then compare the in-memory values with what SQL reads back, covering row
 * order, read-only columns, rounding, mode words and failures partway through a walk.
 */
#include "mrx6/development/settings/set_frame.h"

#include <gtest/gtest.h>

#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/settings/db.h"
#include "platform/files/test_folder.h"

namespace mrx6 {
namespace {

// A two-row table of the settings kind, with a column the member leaves alone.
class Tenkai_Frame_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Development_And_Entry_State();
    Tenkai_Con.Open(vb::testing::FreshTestFolder() / "展開Data.mdb", db::OpenMode::Create);
    // ID is a plain column with no key, so it has no say in the row order; the inserts below put 2
    // before 1 to make the two orders differ.
    Tenkai_Con.Execute("CREATE TABLE [設定_例] (ID INTEGER, [05t] REAL, [件数] INTEGER, [可否] INTEGER, [名前] TEXT, "
                       "[寸法] TEXT, [予備] REAL)");
    Tenkai_Con.Execute("INSERT INTO [設定_例] VALUES (2, 1.5, 3, -1, 'ａ', '12.5mm', 7)");
    Tenkai_Con.Execute("INSERT INTO [設定_例] VALUES (1, 2.25, 4, 0, 'b', 'x', 8)");
  }
  void TearDown() override { Reset_Development_And_Entry_State(); }

  struct Values {
    double t05 = 0;
    int16_t count = 0;
    int16_t flag = 0;
    std::string name;
    double size = 0;
  };
  // rows is separate from the array's size, so a test can ask for more rows than the table has and
  // make Table itself fail.
  static void Walk(Tenkai_Walk& w, std::array<Values, 2>& v, int rows = 2) {
    w.Table("設定_例", rows);
    for (Values& r : v) {
      w.Next_Row();
      w.Dbl("05T", r.t05);  // names fold case and width
      w.Int("件数", r.count);
      w.Bool("可否", r.flag);
      w.Text("名前", r.name);
      w.Lead("寸法", r.size, Tenkai_Walk::Access::Read_Only);
    }
  }
};

TEST_F(Tenkai_Frame_Test, LoadWalksStoredOrderAndSaveWritesOnlyTheMembersColumns) {
  std::array<Values, 2> v;
  Tenkai_Member("LOAD", [&](Tenkai_Walk& w) { Walk(w, v); });
  // Stored order, not key order: the row with ID 2 was stored first.
  EXPECT_EQ(v[0].t05, 1.5);
  EXPECT_EQ(v[0].count, 3);
  EXPECT_EQ(v[0].flag, -1);
  EXPECT_EQ(v[0].name, "ａ");
  EXPECT_EQ(v[0].size, 12.5);
  EXPECT_EQ(v[1].size, 0);  // no number at the start of the text
  v[1].t05 = 9.75;
  v[1].flag = -1;
  // Walk names 寸法 as Read_Only, so this 99 must never reach the table.
  v[1].size = 99;
  Tenkai_Member("SAVE", [&](Tenkai_Walk& w) { Walk(w, v); });
  EXPECT_EQ(Tenkai_Con.Scalar("SELECT [05t] FROM [設定_例] WHERE ID = 1").AsDouble(), 9.75);
  EXPECT_EQ(Tenkai_Con.Scalar("SELECT [可否] FROM [設定_例] WHERE ID = 1").AsInt16(), -1);
  EXPECT_EQ(Tenkai_Con.Scalar("SELECT [寸法] FROM [設定_例] WHERE ID = 1").AsString(), "x");  // read only
  // Walk doesn't name 予備, so its 8 has to survive the UPDATE of the same row.
  EXPECT_EQ(Tenkai_Con.Scalar("SELECT [予備] FROM [設定_例] WHERE ID = 1").AsDouble(), 8);
  EXPECT_EQ(Tenkai_Con.Scalar("SELECT COUNT(*) FROM [設定_例]").AsInt32(), 2);
}

TEST_F(Tenkai_Frame_Test, IntegerReadsRoundHalfToEven) {
  // Both values are needed to pin the rule: rounding half up would give 3 and 4, cutting the
  // fraction 2 and 3, and only half to even gives 2 and 4.
  Tenkai_Con.Execute("UPDATE [設定_例] SET [件数] = 2.5 WHERE ID = 2");
  Tenkai_Con.Execute("UPDATE [設定_例] SET [件数] = 3.5 WHERE ID = 1");
  std::array<Values, 2> v;
  Tenkai_Member("LOAD", [&](Tenkai_Walk& w) { Walk(w, v); });
  EXPECT_EQ(v[0].count, 2);
  EXPECT_EQ(v[1].count, 4);
}

TEST_F(Tenkai_Frame_Test, OtherModeWordsDoNothing) {
  std::array<Values, 2> v;
  bool walked = false;
  // Each word misses an exact match by letter case, by being empty or by a trailing blank.
  for (const char* mode : {"load", "Save", "", "LOAD "})
    Tenkai_Member(mode, [&](Tenkai_Walk&) { walked = true; });
  EXPECT_FALSE(walked);
}

TEST_F(Tenkai_Frame_Test, ShortTableOrMissingColumnIsReportedByNameAndChangesNothing) {
  std::array<Values, 2> v;
  v[0].name = "kept";
  try {
    // Table finds two rows where three are expected and throws before a single column is named.
    Tenkai_Member("LOAD", [&](Tenkai_Walk& w) { Walk(w, v, 3); });
    FAIL() << "a table of two rows walked as three";
  } catch (const Tenkai_Table_Error& e) {
    EXPECT_EQ(e.table(), "設定_例");
  }
  EXPECT_EQ(v[0].name, "kept");

  // The first row's values were read before the missing column: none of them may be kept.
  auto missing = [&](Tenkai_Walk& w) {
    w.Table("設定_例", 2);
    w.Next_Row();
    w.Text("名前", v[0].name);
    w.Dbl("10t", v[0].t05);
  };
  EXPECT_THROW(Tenkai_Member("LOAD", missing), Tenkai_Table_Error);
  EXPECT_EQ(v[0].name, "kept");
  // The first column has already queued "kept" for 名前 when "10t" fails. The UPDATE statements are
  // built only after the walk, so the table still holds its old text.
  EXPECT_THROW(Tenkai_Member("SAVE", missing), Tenkai_Table_Error);
  EXPECT_EQ(Tenkai_Con.Scalar("SELECT [名前] FROM [設定_例] WHERE ID = 2").AsString(), "ａ");
  EXPECT_THROW(Tenkai_Member("LOAD", [&](Tenkai_Walk& w) { w.Table("設定_無い", 1); }), Tenkai_Table_Error);
}

TEST_F(Tenkai_Frame_Test, NullInAReadColumnIsTheTablesFault) {
  // ID 1 is the second stored row, so the first row's 1.5 has been read and queued when the Null
  // throws. v[0].t05 staying 0 shows that the queue was dropped.
  Tenkai_Con.Execute("UPDATE [設定_例] SET [05t] = NULL WHERE ID = 1");
  std::array<Values, 2> v;
  EXPECT_THROW(Tenkai_Member("LOAD", [&](Tenkai_Walk& w) { Walk(w, v); }), Tenkai_Table_Error);
  EXPECT_EQ(v[0].t05, 0);
}

}  // namespace
}  // namespace mrx6
