// The item reader: 3DData.mdb's rows of one item written as the size file, and the whole road from a
// stored item to the part on show.
#include "glimmark/item_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "formats/job_schema.h"
#include "platform/db/schema.h"

#include "glimmark/glimmark_fixture.h"
#include "glimmark/hopper_part.h"
#include "glimmark/part_dispatcher.h"
#include "mrx6/common/new_databases_fixture.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"

namespace glimmark {
namespace {

class ItemReaderTest : public GlimmarkTest {
 protected:
  std::string SizeFile() { return vb::ReadFileBytes(home / "DuctSunpo.txt"); }
  // The text as the file holds it: CP932, CR LF after every line.
  static std::string Cp932(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return vb::ToCP932(text);
  }
  // A small 3DData.mdb made by hand: a few columns per table, 入力ＩＤ in each.
  void HandMadeDatabase(int openings) {
    db::Connection c;
    c.Open(home / "3DData.mdb", db::OpenMode::Create);
    c.Execute("CREATE TABLE Data_角_単体設定 (入力ＩＤ INTEGER, 形状名ID INTEGER, 単品番号1 TEXT, 開口ﾌﾗｸﾞ INTEGER)");
    c.Execute("CREATE TABLE Data_角_ｻｲｽﾞ (入力ＩＤ INTEGER, W1 REAL, H1 REAL, L1 REAL)");
    c.Execute("CREATE TABLE Data_角_天平地平 (入力ＩＤ INTEGER, 天板UP（1） REAL)");
    c.Execute("CREATE TABLE Data_角_展開設定 (入力ＩＤ INTEGER, FGｼﾛ_W1 REAL)");
    c.Execute("CREATE TABLE Data_角_接続口 (入力ＩＤ INTEGER, [1工法ID] INTEGER, [2工法ID] INTEGER)");
    c.Execute("CREATE TABLE Data_角_開口 (入力ＩＤ INTEGER, 開口面 INTEGER, 開口座標Ｘ REAL, 開口座標Ｙ REAL, "
              "Ｗ（φ）ｻｲｽﾞ REAL, 印刷ﾌﾗｸﾞ INTEGER, 基準点 INTEGER)");
    for (int id : {6, 7}) {
      c.Execute("INSERT INTO Data_角_単体設定 VALUES (?, 1, ?, ?)", {id, "SA-" + std::to_string(id), -1});
      c.Execute("INSERT INTO Data_角_ｻｲｽﾞ VALUES (?, 500.0, 400, 1200.5)", {id});
      c.Execute("INSERT INTO Data_角_天平地平 VALUES (?, 0.0)", {id});
      c.Execute("INSERT INTO Data_角_展開設定 VALUES (?, 30)", {id});
      c.Execute("INSERT INTO Data_角_接続口 VALUES (?, 1, NULL)", {id});
    }
    // The item's openings with another item's between them: stored order counts, not the key.
    for (int n = 0; n < openings; ++n) {
      c.Execute("INSERT INTO Data_角_開口 VALUES (7, ?, ?, 0.25, NULL, -1, 0)", {n % 6 + 1, 100 + n});
      if (n == 0) c.Execute("INSERT INTO Data_角_開口 VALUES (6, 1, 1, 1, 1, 0, 0)");
    }
    c.Close();
    CompleteTables();
  }
  // The columns of the suite's layout a table made by hand lacks are added at its end (with their
  // defaults), as the reader takes only a table that holds every column MRX6 writes.
  void CompleteTables() {
    db::Connection c;
    c.Open(home / "3DData.mdb");
    db::Transaction all(c);
    for (const db::TableDef& t : formats::Data3D_Tables()) {
      if (!db::TableExists(c, t.name)) continue;  // a table the reader does not read
      for (const db::ColumnDef& column : t.columns) {
        if (db::ColumnExists(c, t.name, column.name)) continue;
        db::AddColumn(c, t.name, column.type == db::ColumnType::Counter ? db::ColumnDef(column.name, db::ColumnType::Long)
                                                                      : column);
        added[t.name].push_back(column.name + " = " +
                                (column.type == db::ColumnType::YesNo ? std::string("0")
                                 : column.default_value ? Size_File_Value(db::Value(*column.default_value))
                                                        : std::string()));
      }
    }
    all.Commit();
  }
  std::vector<std::string> SizeLines() {
    const std::pair<const char*, std::vector<std::string>> tables[] = {
        {"Data_角_単体設定", {"入力ＩＤ = 7", "形状名ID = 1", "単品番号1 = SA-7", "開口ﾌﾗｸﾞ = -1"}},
        {"Data_角_ｻｲｽﾞ", {"入力ＩＤ = 7", "W1 = 500", "H1 = 400", "L1 = 1200.5"}},
        {"Data_角_天平地平", {"入力ＩＤ = 7", "天板UP（1） = 0"}},
        {"Data_角_展開設定", {"入力ＩＤ = 7", "FGｼﾛ_W1 = 30"}},
        {"Data_角_接続口", {"入力ＩＤ = 7", "1工法ID = 1", "2工法ID = "}},
    };
    std::vector<std::string> lines = {"[サイズ]"};
    for (const auto& [table, own] : tables) {
      lines.insert(lines.end(), own.begin(), own.end());
      lines.insert(lines.end(), added[table].begin(), added[table].end());
    }
    return lines;
  }
  // What the added opening columns put at the end of each opening line.
  std::string AddedOpeningValues() {
    std::string tail;
    for (const std::string& line : added["Data_角_開口"]) tail += line.substr(line.find(" = ") + 3) + ",";
    return tail;
  }
  std::map<std::string, std::vector<std::string>> added;
  std::string OpeningLine(int n) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d=", n);
    return number + std::string("7,") + std::to_string((n - 1) % 6 + 1) + "," + std::to_string(99 + n) + ",0.25,,-1,0," +
           AddedOpeningValues();
  }
};

TEST_F(ItemReaderTest, TheSizeFileHoldsTheJoinedRowAndTheOpeningsInStoredOrder) {
  HandMadeDatabase(2);
  TfrmGlimmark3DMain& f = Main();
  f.OpenItemDatabase(home / "3DData.mdb");
  T_DuctDataClass& reader = *f.ItemReader;
  reader.LoadSizes(7);
  std::vector<std::string> expected = SizeLines();
  expected.push_back("[開口]");
  expected.push_back("01=7,1,100,0.25,,-1,0," + AddedOpeningValues());
  expected.push_back("02=7,2,101,0.25,,-1,0," + AddedOpeningValues());
  EXPECT_EQ(reader.Lines, expected);
  const std::string bytes = SizeFile();
  EXPECT_EQ(bytes, Cp932(expected));
  EXPECT_EQ(bytes.substr(0, 10), "[\x83\x54\x83\x43\x83\x59]\r\n");  // [サイズ] in CP932, no mark before it
  // The same item again: the same bytes.
  reader.LoadSizes(7);
  EXPECT_EQ(SizeFile(), bytes);
}

TEST_F(ItemReaderTest, AHundredOpeningsNumberOnInThreeDigits) {
  HandMadeDatabase(100);
  TfrmGlimmark3DMain& f = Main();
  f.OpenItemDatabase(home / "3DData.mdb");
  f.ItemReader->LoadSizes(7);
  std::vector<std::string> expected = SizeLines();
  expected.push_back("[開口]");
  for (int n = 1; n <= 100; ++n) expected.push_back(OpeningLine(n));
  EXPECT_EQ(expected[expected.size() - 1].substr(0, 6), "100=7,");
  EXPECT_EQ(SizeFile(), Cp932(expected));
}

TEST_F(ItemReaderTest, NoRowsOrNoDatabase) {
  HandMadeDatabase(0);
  TfrmGlimmark3DMain& f = Main();
  f.OpenItemDatabase(home / "3DData.mdb");
  f.ItemReader->LoadSizes(99);
  EXPECT_TRUE(LogHas("サイズデータがありません。"));
  EXPECT_EQ(SizeFile(), "[\x83\x54\x83\x43\x83\x59]\r\n");
  // The user is told that the item is not there, not left with an empty view.
  EXPECT_EQ(f.ItemReader->Refusal, (home / "3DData.mdb").string() + " : 入力ＩＤ ( 99 ) : この入力ＩＤの品目はありません");
  f.ItemReader->LoadSizes(6);  // no openings: no opening section
  EXPECT_EQ(f.ItemReader->Lines.back(), SizeLines().back());
  EXPECT_EQ(std::count(f.ItemReader->Lines.begin(), f.ItemReader->Lines.end(), "[開口]"), 0);

  // Without a connection nothing is read and nothing is written; the view is left empty.
  ItemDatabase.Close();
  std::filesystem::remove(home / "DuctSunpo.txt");
  // Each read asks, the automatic one of the new id and the button's, and each is told the file will
  // not open.
  for (int read = 0; read < 2; ++read) dialogs.Answer(vb::vbOK, (home / "3DData.mdb").string() + " : 開けません", "Glimmark3D");
  f.SpinBox_入力ID.Value = 6;
  f.Button_DBからサイズ読み込み.Value = true;
  EXPECT_TRUE(LogHas("NG"));
  EXPECT_FALSE(std::filesystem::exists(home / "DuctSunpo.txt"));
  EXPECT_EQ(f.CurrentPart->Part, nullptr);
}

TEST_F(ItemReaderTest, AnItemStoredInTheSuitesTablesIsShown) {
  mrx6::testing::New_Data3D(home / "3DData.mdb");
  {
    db::Connection c;
    c.Open(home / "3DData.mdb");
    c.Execute("INSERT INTO Data_角_単体設定 (形状名ID, 向きID, 単品番号1) VALUES (1, 1, 'SA')");
    const int64_t id = c.LastInsertId();
    c.Execute("INSERT INTO Data_角_ｻｲｽﾞ (入力ＩＤ, W1, H1, L1) VALUES (?, 600, 450, 1820)", {id});
    c.Execute("INSERT INTO Data_角_天平地平 (入力ＩＤ) VALUES (?)", {id});
    c.Execute("INSERT INTO Data_角_展開設定 (入力ＩＤ, FGｼﾛ_W1, FGｼﾛ_W2) VALUES (?, 35, 35)", {id});
    c.Execute("INSERT INTO Data_角_接続口 (入力ＩＤ, 1工法ID, 2工法ID) VALUES (?, 2, 2)", {id});
    c.Execute("INSERT INTO Data_角_開口 (入力ＩＤ, 開口面, 開口座標Ｘ, 開口座標Ｙ, 開口形状ID, Ｗ（φ）ｻｲｽﾞ, Ｈｻｲｽﾞ, 印刷ﾌﾗｸﾞ, "
              "基準点, 開口基点) VALUES (?, 1, 300, 200, 1, 250, 150, -1, 1, 2)",
              {id});
    ASSERT_EQ(id, 1);
  }
  Viewer_Params = {"1"};
  TfrmGlimmark3DMain& f = Main();
  f.StartFromCommandLine();
  const std::vector<std::string>& lines = f.ItemReader->Lines;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "W1 = 600"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "FGｼﾛ_W2 = 35"), lines.end());
  // The opening row in the table's column order: ..., Ｈｻｲｽﾞ, 印刷ﾌﾗｸﾞ, 基準点, 開口基点.
  EXPECT_EQ(lines.back(), "01=1,1,300,200,0,0,1,250,150,-1,1,2,");
  EXPECT_EQ(f.ListBox_Size.ListCount(), static_cast<int>(lines.size()));

  auto* part = dynamic_cast<T_DuctHopa*>(f.CurrentPart->Part.get());
  ASSERT_NE(part, nullptr);
  EXPECT_FLOAT_EQ(part->L1, 1820);
  EXPECT_FLOAT_EQ(part->JointWidth1, 35);
  EXPECT_EQ(part->Joints.FG.Pieces.size(), 8u);
  ASSERT_EQ(part->Apertures.Planes.size(), 1u);
  EXPECT_EQ(part->Apertures.Records[0].KijunTen, 1);
  EXPECT_TRUE(LogHas("直管"));
  // 600 wide, 1820 long (the box's y): -24 × 1.82.
  EXPECT_NEAR(f.Camera_Main.Position.z, -43.68f, 1e-4);
}

}  // namespace
}  // namespace glimmark
