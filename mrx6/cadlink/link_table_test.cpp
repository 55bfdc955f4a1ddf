/*
 * Checks the member table against real database files in the test's home folder: its layout, the
 * upgrade of older tables, failed opening, and the rows a run stores. Most tests fill the shared
 * globals through Member, run between OPEN and CLOSE, and read the rows back by position, because
 * the position is the outside format. Message boxes are answered in advance through the fixture,
 * with the exact text expected.
 */
#include "mrx6/cadlink/link_table.h"

#include <gtest/gtest.h>

#include "mrx6/cadlink/cadlink_fixture.h"
#include "mrx6/development/settings/nest_settings.h"
#include "platform/db/schema.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

using testing::CADLinkTest;

class LinkTableTest : public CADLinkTest {};

TEST_F(LinkTableTest, a_fresh_home_gets_BUZAI_MDB_with_the_link_layout_in_its_fixed_order) {
  BuzaiDB_Conn("Open");
  ASSERT_EQ(BuzaiDB_Open, -1);
  const auto cols = db::Columns(BuzaiDB_Con, "LINKBUZAI");
  BuzaiDB_Conn("Close");
  ASSERT_EQ(cols.size(), 176u);
  // Mostly the first and last columns of the groups, where a column too many or too few shows up.
  // The tenth opening starts at 36 + 4 * 9 = 72 and its size group at 76 + 3 * 9 = 103.
  const std::pair<int, const char*> at[] = {
      {0, "ID"},       {1, "Buzai_Code"},          {3, "Keitou_No"},          {5, "Windward_Shape_Fg1"},
      {9, "Buzai_Fure_Fg1"}, {21, "Haze"},         {22, "Zai"},               {23, "WA"},
      {35, "y2"},      {36, "Open_hole_Info_A01"}, {39, "Open_hole_Info_D01"}, {72, "Open_hole_Info_A10"},
      {75, "Open_hole_Info_D10"}, {76, "Open_hole_Size_A01"}, {103, "Open_hole_Size_A10"},
      {105, "Open_hole_Size_C10"}, {106, "La"},    {137, "NC"},               {138, "Reserve_01"},
      {174, "Reserve_37"}, {175, "Num"}};
  for (const auto& [pos, name] : at) EXPECT_EQ(cols[pos].name, name) << pos;
  EXPECT_EQ(cols[0].type, db::ColumnType::Long);  // IDs past 32,767
  EXPECT_EQ(cols[175].type, db::ColumnType::Long);
}

// Num goes onto an older 175-column table only; 174 or 176 columns are left as they are.
TEST_F(LinkTableTest, Num_is_added_only_to_a_table_of_exactly_175_columns) {
  // From the 175-column layout, 2 removes a column (174), 1 leaves it alone and 0 appends Num
  // (176).
  for (int drop : {2, 1, 0}) {
    std::filesystem::remove(BuzaiDB_Path());
    db::TableDef def = LinkBuzai_Def(false);
    if (drop == 2) def.columns.pop_back();
    if (drop == 0) def.columns.emplace_back("Num", db::ColumnType::Long);
    const size_t before = def.columns.size();
    {
      // The inner block ends this connection before BuzaiDB_Conn opens the same file.
      db::Connection con;
      con.Open(BuzaiDB_Path(), db::OpenMode::Create);
      db::CreateTable(con, def);
    }
    BuzaiDB_Conn("Open");
    ASSERT_EQ(BuzaiDB_Open, -1);
    const auto cols = db::Columns(BuzaiDB_Con, "LINKBUZAI");
    BuzaiDB_Conn("Close");
    // Only the 175-column table may grow; the other two must come back with the width they had.
    EXPECT_EQ(cols.size(), before == 175 ? 176u : before) << before;
    if (before == 175) EXPECT_EQ(cols.back().name, "Num");
  }
}

TEST_F(LinkTableTest, an_unreadable_BUZAI_MDB_stops_the_run_after_the_message) {
  // The file exists, so no new one is made and the failure comes from opening it.
  vb::WriteFileBytes(BuzaiDB_Path(), "not a database at all, but long enough to be read as one's header....");
  dialogs.Answer(vb::vbOK, "CADLinkファイルがありません。", "CADLinkエラー");
  LinkBuzai_OpenClose("OPEN");
  EXPECT_EQ(BuzaiDB_Open, 0);
  EXPECT_FALSE(BuzaiDB_Con.IsOpen());
  // A reader may call "CLOSE" after a failed "OPEN": there is no recordset and no transaction
  // then, and the call must pass quietly.
  LinkBuzai_OpenClose("CLOSE");
  // The unreadable file must be neither replaced nor emptied.
  EXPECT_EQ(vb::ReadFileBytes(BuzaiDB_Path()), "not a database at all, but long enough to be read as one's header....");
}

// Each function has its own spelling: "Open" works for BuzaiDB_Conn but means nothing to
// LinkBuzai_OpenClose. That no file appears shows that the call did not get as far as creating
// one.
TEST_F(LinkTableTest, mode_words_are_exact) {
  BuzaiDB_Conn("open");
  EXPECT_EQ(BuzaiDB_Open, 0);
  LinkBuzai_OpenClose("Open");
  EXPECT_FALSE(BuzaiDB_Con.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(BuzaiDB_Path()));
}

// Fills the record with values that differ enough to show a mixed-up column. The opening lists are
// left alone, so a test sets them itself, before or after this call.
void Member(const std::string& name, const std::string& number) {
  CADLink_Data_Inf = {};
  CADLink_Data_Inf.Buzai_Code = 30001;
  CADLink_Data_Inf.Kei_Str1 = name;
  CADLink_Data_Inf.Kei_Str2 = number;
  CADLink_Data_Inf.Num = 2;
  CADLink_Data_Inf.Haze = 1;
  CADLink_Data_Inf.Thick[1] = 0.8;
  CADLink_Data_Inf.Material[1] = 1;
  CADLink_Data_Inf.Shape_FgA[1] = 101;
  // Element 0 is not stored; 1, 4 and 999 end up in shape flags 2 to 4.
  CADLink_Data_Inf.Shape_FgB = {0, 1, 4, 999};
  CADLink_Size_Inf = {};
  CADLink_Size_Inf.WA = 400;
  CADLink_Size_Inf.HA = 300;
  CADLink_Size_Inf.La = 1750;
  CADLink_Size_Inf.y2 = 7;
  CADLink_Size_Inf.SD = 9;
  Fure_Fg = {0, 2, 0, 0, 0};
  Fure_Size = {0, 50, 0, 0, 0};
  Agari_Fg = {0, 3, 2, 2, 0};
}

TEST_F(LinkTableTest, a_run_replaces_the_rows_and_writes_the_record_by_column) {
  CADLink_Soft = "CADEWA";
  LinkBuzai_NextID = 1;
  LinkBuzai_OpenClose("OPEN");
  Member("SA-1", "1");
  LinkBuzai_AddRow();
  LinkBuzai_OpenClose("CLOSE");
  // Set back by hand, since opening a run does not restart the IDs.
  LinkBuzai_NextID = 1;
  LinkBuzai_OpenClose("OPEN");
  // The blanks around the name must survive, while " 12 " must still count as a number and raise
  // no warning.
  Member("  EA-2", " 12 ");
  // In field order: face, kind, X, Y, X2, Y2, then the two sizes. The round opening has its
  // diameter, 150, as the first size.
  CADEWA_Openings[1] = {4, "1", 100, 380, 0, 0, 150, 0};
  CADEWA_Openings[2] = {5, "2", 200, 50, 0, 0, 300, 200};
  LinkBuzai_AddRow();
  LinkBuzai_OpenClose("CLOSE");

  const auto rows = LinkRows();
  // The row of the first run must be gone, so only the second member is left.
  ASSERT_EQ(rows.size(), 1u);
  const auto& r = rows[0];
  EXPECT_EQ(r[0].AsDouble(), 1);
  EXPECT_EQ(r[1].AsDouble(), 30001);
  EXPECT_EQ(r[2].AsString(), "  EA-2");
  EXPECT_EQ(r[3].AsDouble(), 12);
  EXPECT_EQ(r[4].AsDouble(), 0.8);
  EXPECT_EQ(r[5].AsDouble(), 101);
  EXPECT_EQ(r[6].AsDouble(), 1);
  EXPECT_EQ(r[7].AsDouble(), 4);
  EXPECT_EQ(r[8].AsDouble(), 999);
  EXPECT_EQ(r[9].AsDouble(), 2);    // Buzai_Fure_Fg1
  EXPECT_EQ(r[12].AsDouble(), 50);  // Buzai_Fure_Size1
  EXPECT_EQ(r[15].AsDouble(), 3);   // Buzai_Agari_Fg1
  EXPECT_EQ(r[17].AsDouble(), 2);
  EXPECT_EQ(r[21].AsDouble(), 1);   // Haze
  EXPECT_EQ(r[22].AsDouble(), 1);   // Zai
  EXPECT_EQ(r[23].AsDouble(), 400);
  EXPECT_EQ(r[27].AsDouble(), 300);
  EXPECT_EQ(r[35].AsDouble(), 7);
  EXPECT_EQ(r[106].AsDouble(), 1750);
  // SD is the 23rd name of the group that starts with La at 106, hence 106 + 22 = 128.
  EXPECT_EQ(r[128].AsDouble(), 9);  // SD
  EXPECT_EQ(r[175].AsDouble(), 2);  // Num
  // Round opening: kind, 0, 0, diameter; rectangular: kind, width, height, 0; then face, X, Y.
  EXPECT_EQ(r[36].AsString(), "1");
  EXPECT_EQ(r[37].AsDouble(), 0);
  EXPECT_EQ(r[38].AsDouble(), 0);
  EXPECT_EQ(r[39].AsDouble(), 150);
  EXPECT_EQ(r[40].AsString(), "2");
  EXPECT_EQ(r[41].AsDouble(), 300);
  EXPECT_EQ(r[42].AsDouble(), 200);
  EXPECT_EQ(r[43].AsDouble(), 0);
  EXPECT_EQ(r[76].AsDouble(), 4);
  EXPECT_EQ(r[77].AsDouble(), 100);
  EXPECT_EQ(r[78].AsDouble(), 380);
  EXPECT_EQ(r[79].AsDouble(), 5);
  // Opening 3 has no size, so its kind at 36 + 8 = 44 and its face at 76 + 6 = 82 stay null rather
  // than 0.
  EXPECT_TRUE(r[44].IsNull());
  EXPECT_TRUE(r[82].IsNull());
  EXPECT_TRUE(r[138].IsNull());
  EXPECT_EQ(LinkBuzai_NextID, 2);
}

TEST_F(LinkTableTest, openings_follow_the_source_the_setting_and_the_first_empty_size) {
  // With the fourth size empty, DAITEC stores the three before it although later ones are filled.
  // With the first empty nothing is stored, nor with a setting other than 0 or with Revit as the
  // source.
  struct Case {
    const char* soft;
    int16_t kaikou;
    int first_empty;  // opening whose Size1 is 0 (0: none)
    int written;
  } cases[] = {{"CADEWA", 0, 0, 9}, {"DAITEC", 0, 0, 10}, {"Revit", 0, 0, 0},
               {"CADEWA", 1, 0, 0}, {"DAITEC", 0, 4, 3},  {"CADEWA", 0, 1, 0}};
  for (const Case& c : cases) {
    Reset_CADLink_State();
    CADLink_Settings.CAD設定3 = c.kaikou;
    CADLink_Soft = c.soft;
    LinkBuzai_OpenClose("OPEN");
    Member("A", "1");
    for (int n = 1; n <= 14; ++n) {
      // The values follow from the number: opening 10 has face 10, X 100 and diameter 110, which
      // the check for ten openings below reads back.
      LinkOpening o{static_cast<int16_t>(n), "1", 10.0 * n, 0, 0, 0, n == c.first_empty ? 0.0 : 100.0 + n, 0};
      if (n <= 14) CADEWA_Openings[n] = o;
      if (n <= 10) DAITEC_Kaikou[n] = o;
    }
    LinkBuzai_AddRow();
    LinkBuzai_OpenClose("CLOSE");
    const auto r = LinkRows().at(0);
    int written = 0;
    // An opening counts as stored when its kind column is filled.
    for (int n = 1; n <= 10; ++n)
      if (!r[LinkBuzai_OpenInfo_Pos + 4 * (n - 1)].IsNull()) ++written;
    EXPECT_EQ(written, c.written) << c.soft << " " << c.kaikou << " " << c.first_empty;
    if (c.written == 10) {
      EXPECT_EQ(r[75].AsDouble(), 110);
      EXPECT_EQ(r[103].AsDouble(), 10);
      EXPECT_EQ(r[104].AsDouble(), 100);
    }
  }
}

TEST_F(LinkTableTest, system_numbers_that_are_not_numbers_keep_their_leading_number_and_warn_once) {
  LinkBuzai_NextID = 1;
  LinkBuzai_OpenClose("OPEN");
  // One answer is queued although two of the four numbers are faulty, since the second must not
  // ask again.
  dialogs.Answer(vb::vbOK,
                 "系統番号に文字列が入っています。\r同じ番号で登録される可能性があります。\r再ナンバーリングをしてください。",
                 "Linkファイルエラー");
  for (const char* number : {"12A", "3", "B-7", "1.5E2"}) {
    Member("SA", number);
    LinkBuzai_AddRow();
  }
  LinkBuzai_OpenClose("CLOSE");
  const auto rows = LinkRows();
  ASSERT_EQ(rows.size(), 4u);
  // "1.5E2" is a valid number with an exponent and gives 150; "B-7" starts with no digit and gives
  // 0.
  const std::pair<double, const char*> expect[] = {{12, "番号違反"}, {3, "SA"}, {0, "番号違反"}, {150, "SA"}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i][3].AsDouble(), expect[i].first) << i;
    EXPECT_EQ(rows[i][2].AsString(), expect[i].second) << i;
  }
  EXPECT_EQ(KeitouNo_Warned, -1);
}

TEST_F(LinkTableTest, ids_and_the_error_list_go_past_the_old_fixed_limits) {
  // The second row gets 32768, one more than a 16-bit ID could hold.
  LinkBuzai_NextID = 32767;
  LinkBuzai_OpenClose("OPEN");
  Member("A", "1");
  LinkBuzai_AddRow();
  // The record is still filled after the first call, so the same member is stored again under the
  // next ID.
  LinkBuzai_AddRow();
  LinkBuzai_OpenClose("CLOSE");
  const auto rows = LinkRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][0].AsDouble(), 32768);
  for (int i = 0; i < 10002; ++i) CADLink_ErrAdd("不可");
  EXPECT_EQ(CADLink_ErrCount, 10002);
}

}  // namespace
}  // namespace mrx6
