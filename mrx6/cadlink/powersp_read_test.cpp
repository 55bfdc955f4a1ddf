/*
 * Tests the CSV parser and the layout check on plain strings, then the whole import on SQLite
 * files built in the test's home folder. The fixture's Source writes such a file and returns its
 * path, which a test puts in CADLink_FileName before it calls PowerSP_Read. The results are read
 * back through the fixture's LinkRows, and the expected message boxes are queued with
 * dialogs.Answer before the run. The export program itself is not started by these tests on
 * purpose-built files, except that its output format is imitated in the parser's input.
 */
#include "mrx6/cadlink/powersp_read.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "mrx6/cadlink/cadewa_load.h"
#include "mrx6/cadlink/cadlink_fixture.h"
#include "mrx6/cadlink/link_table.h"
#include "platform/db/schema.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

using testing::CADLinkTest;

// Column names taken from the table definition, so the layout tests follow it when it changes;
// with_num chooses between the two accepted lengths.
std::vector<std::string> Names(bool with_num) {
  std::vector<std::string> names;
  for (const db::ColumnDef& c : LinkBuzai_Def(with_num).columns) names.push_back(c.name);
  return names;
}

TEST(MdbExport, quoted_fields_line_ends_in_quotes_and_empty_cells) {
  // Record 7 has a comma, doubled quotes and a line end inside one quoted field, so the text spans
  // two lines and still makes one row. Record 8 has two empty cells and record 9 stops after the
  // first.
  const auto t = MdbExport_Parse("ID,Name,La\n7,\"a,\"\"b\"\"\nc\",1000\n8,,\n9\n");
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->columns, (std::vector<std::string>{"ID", "Name", "La"}));
  ASSERT_EQ(t->rows.size(), 3u);
  EXPECT_EQ(t->rows[0][1].AsString(), "a,\"b\"\nc");
  EXPECT_EQ(t->rows[0][2].AsString(), "1000");
  EXPECT_TRUE(t->rows[1][1].IsNull());
  EXPECT_EQ(t->rows[1].size(), 3u);
  EXPECT_EQ(t->rows[2].size(), 1u);  // ragged: the missing cells are left to the copy
  EXPECT_FALSE(MdbExport_Parse("ID\n\"open").has_value());
  EXPECT_FALSE(MdbExport_Parse("").has_value());
}

TEST(MdbExport, the_layout_check) {
  EXPECT_TRUE(PowerSP_Layout_Ok(Names(true)));
  EXPECT_TRUE(PowerSP_Layout_Ok(Names(false)));
  // One name goes in near the front and the last is dropped, so the count still fits and only the
  // names at the two fixed positions can give the shift away.
  std::vector<std::string> shifted = Names(false);
  shifted.insert(shifted.begin() + 3, "Extra");
  shifted.pop_back();
  EXPECT_FALSE(PowerSP_Layout_Ok(shifted));
  // Two names are refused by their count, before the fixed positions are looked up.
  EXPECT_FALSE(PowerSP_Layout_Ok({"ID", "Buzai_Code"}));
}

TEST(MdbExport, seeded_mutations_never_throw) {
  std::string seed;
  for (const std::string& n : Names(true)) seed += n + ",";
  seed += "\n7,30001,\"SA\",1\n";
  // The fixed seed makes every run of the test try the same 300 strings, so a failure can be
  // repeated.
  std::mt19937 rng(107);
  for (int run = 0; run < 300; ++run) {
    std::string s = seed;
    // Inserts one of the four characters that steer the parser, so quotes open or close in odd
    // places and records split. Each run starts from a fresh copy of the seed.
    for (int k = 0; k < 4; ++k) s.insert(rng() % s.size(), 1, ",\"\n\r"[rng() % 4]);
    const auto t = MdbExport_Parse(s);
    // The layout check also runs on the damaged headers, since it reads fixed positions from a
    // list of any length.
    if (t) (void)PowerSP_Layout_Ok(t->columns);
  }
}

class PowerSPTest : public CADLinkTest {
 protected:
  // A converted POWER-SP file: LINKBUZAI of the older 175-column layout with the given rows.
  std::filesystem::path Source(const std::vector<std::vector<std::pair<const char*, db::Value>>>& rows,
                               bool layout = true) {
    std::filesystem::path file = home_ / "POWERSP.mdb";
    // A test may call Source more than once with the same path, and the table could not be created
    // again in the old file.
    std::filesystem::remove(file);
    db::Connection con;
    con.Open(file, db::OpenMode::Create);
    if (layout) {
      db::CreateTable(con, LinkBuzai_Def(false));
    } else {
      // A table with the right name and one column passes the table lookup and fails at the layout
      // check.
      db::CreateTable(con, {"LINKBUZAI", {db::ColumnDef("ID", db::ColumnType::Long)}});
    }
    for (const auto& row : rows) {
      std::string names, marks;
      std::vector<db::Value> values;
      for (const auto& [name, v] : row) {
        names += std::string(names.empty() ? "" : ", ") + name;
        // Values are bound to marks and not written into the SQL; the columns a row does not name
        // are left to the table.
        marks += marks.empty() ? "?" : ", ?";
        values.push_back(v);
      }
      con.Execute("INSERT INTO LINKBUZAI (" + names + ") VALUES (" + marks + ")", values);
    }
    return file;
  }
  // Puts one row in the target through the normal open, add and close, so that a test can tell
  // whether a refused file left it alone.
  static void Existing_Row() {
    LinkBuzai_OpenClose("OPEN");
    CADLink_Data_Inf.Buzai_Code = 30001;
    CADLink_Data_Inf.Kei_Str2 = "1";
    LinkBuzai_NextID = 1;
    LinkBuzai_AddRow();
    LinkBuzai_OpenClose("CLOSE");
  }
};

TEST_F(PowerSPTest, rows_are_copied_by_position_with_num_one) {
  // Starts with another program's name, so the POWERSP expected below must come from this run.
  CADLink_Soft = "CADEWA";
  CADLink_FileName = Source({{{"ID", 7}, {"Buzai_Code", 30001}, {"Keitou_Name", "SA"}, {"La", 1000.0}, {"Reserve_37", 5.5}},
                             {{"ID", 8}, {"Buzai_Code", 10010101}, {"Open_hole_Info_A01", "2"}}});
  PowerSP_Read();
  EXPECT_TRUE(dialogs.Transcript().empty());
  const auto rows = LinkRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0].AsDouble(), 7);
  EXPECT_EQ(rows[0][1].AsDouble(), 30001);
  EXPECT_EQ(rows[0][2].AsString(), "SA");
  EXPECT_EQ(rows[0][174].AsDouble(), 5.5);  // the last layout column
  EXPECT_EQ(rows[0][LinkBuzai_Num_Pos].AsDouble(), 1);
  EXPECT_EQ(rows[1][LinkBuzai_OpenInfo_Pos].AsString(), "2");
  EXPECT_EQ(rows[1][LinkBuzai_Num_Pos].AsDouble(), 1);
  EXPECT_EQ(CADLink_Soft, "POWERSP");
  // A source with the right layout and no rows is a valid import: it empties the table of the two
  // rows just copied.
  CADLink_FileName = Source({});
  PowerSP_Read();
  EXPECT_TRUE(LinkRows().empty());
}

TEST_F(PowerSPTest, a_missing_file_or_another_layout_leaves_the_table) {
  Existing_Row();
  struct Case {
    std::string file;
    const char* message;
  } cases[] = {
      {(home_ / "none.mdb").string(), "CADLinkファイルがありません。"},
      {Source({{{"ID", 7}}}, false).string(), PowerSP_Layout_Error},
  };
  // The row is added once before the loop, so a case that emptied the table would also fail the
  // cases after it.
  for (const Case& c : cases) {
    CADLink_FileName = c.file;
    dialogs.Answer(vb::vbOK, c.message, "CADLinkエラー");
    PowerSP_Read();
    EXPECT_EQ(LinkRows().size(), 1u) << c.message;
  }
  // A SQLite file without LINKBUZAI is no POWER-SP file.
  const std::filesystem::path other = home_ / "other.mdb";
  db::Connection con;
  con.Open(other, db::OpenMode::Create);
  db::CreateTable(con, {"OTHER", {db::ColumnDef("ID", db::ColumnType::Long)}});
  // Closed first, so the import opens the finished file. Its header sends it down the SQLite path,
  // where the missing table ends in the no-file message.
  con.Close();
  CADLink_FileName = other.string();
  dialogs.Answer(vb::vbOK, "CADLinkファイルがありません。", "CADLinkエラー");
  PowerSP_Read();
  EXPECT_EQ(LinkRows().size(), 1u);
}

}  // namespace
}  // namespace mrx6
