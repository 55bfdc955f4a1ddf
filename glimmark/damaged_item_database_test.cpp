// Glimmark started on a straight duct with a square and a round opening, stored in a 3DData.mdb as MRX6
// makes it, after damage to the file: each table of the 3D database's layout removed in turn, each column
// of every table whose loss the start notices removed, each number column filled with a text, and the
// numbers and files a shop has met. Whatever the damage, the start returns with no error escaping it, and
// it either shows the item as from the whole file or tells the user, naming the file and the table or
// column, why it shows nothing. The cases come from the layout (formats/job_schema.h), not from a list
// kept here.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "formats/job_schema.h"
#include "glimmark/glimmark_fixture.h"
#include "glimmark/item_reader.h"
#include "glimmark/part_dispatcher.h"
#include "mrx6/common/new_databases_fixture.h"
#include "platform/db/connection.h"
#include "platform/db/damaged_database.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/files/text_file.h"

namespace glimmark {
namespace {

namespace fs = std::filesystem;

// Every box is taken with OK, and what it said is kept.
class Telling_Dialogs : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int, const std::string&) override {
    told.push_back(prompt);
    return vb::vbOK;
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> told;
};

struct Start {
  std::string escaped;
  std::vector<std::string> lines;  // the size file's
  bool built = false;
  std::size_t openings = 0;  // opening objects made
  std::vector<std::string> told;

  bool Tells(const std::vector<std::string>& parts) const {
    for (const std::string& box : told) {
      bool all = true;
      for (const std::string& p : parts) all = all && box.find(p) != std::string::npos;
      if (all) return true;
    }
    return false;
  }
};

class DamagedItemDatabaseTest : public GlimmarkTest {
 protected:
  void SetUp() override {
    GlimmarkTest::SetUp();
    whole_file = home.parent_path() / "whole.mdb";
    mrx6::testing::New_Data3D(whole_file);
    db::Connection c;
    c.Open(whole_file);
    c.Execute("INSERT INTO Data_角_単体設定 (形状名ID, 向きID, 単品番号1, 開口ﾌﾗｸﾞ) VALUES (1, 1, 'SA', -1)");
    c.Execute("INSERT INTO Data_角_ｻｲｽﾞ (入力ＩＤ, W1, H1, L1) VALUES (1, 600, 450, 1820)");
    c.Execute("INSERT INTO Data_角_天平地平 (入力ＩＤ) VALUES (1)");
    c.Execute("INSERT INTO Data_角_展開設定 (入力ＩＤ, FGｼﾛ_W1, FGｼﾛ_W2) VALUES (1, 35, 35)");
    c.Execute("INSERT INTO Data_角_接続口 (入力ＩＤ, 1工法ID, 2工法ID) VALUES (1, 2, 2)");
    // A square opening 250 × 150 on the top and a round one of 200 on the bottom.
    c.Execute("INSERT INTO Data_角_開口 (入力ＩＤ, 開口面, 開口座標Ｘ, 開口座標Ｙ, 開口形状ID, Ｗ（φ）ｻｲｽﾞ, Ｈｻｲｽﾞ) "
              "VALUES (1, 1, 300, 200, 1, 250, 150), (1, 2, 300, 900, 2, 200, 0)");
  }

  // The viewer started as MRX6 starts it on item `id`, on the item's file with `damage` done to it.
  template <class Damage>
  Start Run(Damage&& damage, const std::string& id = "1") {
    vb::Forms::Reset();
    const fs::path file = home / formats::Data3D_File_Name;
    fs::remove_all(file);
    fs::copy_file(whole_file, file);
    damage(file);
    user.told.clear();
    Start s;
    try {
      Viewer_Params = {id};
      TfrmGlimmark3DMain& f = Main();
      f.StartFromCommandLine();
      s.lines = f.ItemReader->Lines;
      if (f.CurrentPart && f.CurrentPart->Part) {
        s.built = true;
        s.openings = f.CurrentPart->Part->Apertures.Planes.size() + f.CurrentPart->Part->Apertures.Disks.size();
      }
    } catch (const std::exception& e) {
      s.escaped = e.what();
    }
    s.told = user.told;
    return s;
  }
  static auto On_Database(std::function<void(db::Connection&)> damage) {
    return [damage](const fs::path& file) {
      db::Connection c;
      c.Open(file);
      damage(c);
    };
  }

  fs::path whole_file;
  Telling_Dialogs user;
  vb::ScopedDialogHost telling{user};
};

class DamagedItemTableTest : public DamagedItemDatabaseTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(DamagedItemTableTest, LostOrHoldingTextItIsShownAsBeforeOrNamed) {
  const db::TableDef& table = formats::Data3D_Tables().at(GetParam());
  SCOPED_TRACE(table.name);
  const Start whole = Run([](const fs::path&) {});
  ASSERT_EQ(whole.escaped, "");
  ASSERT_TRUE(whole.built);
  ASSERT_EQ(whole.openings, 2u);
  ASSERT_TRUE(whole.told.empty()) << whole.told.front();

  const std::string file = formats::Data3D_File_Name.data();
  auto check = [&](const Start& s, const std::vector<std::string>& names) {
    EXPECT_EQ(s.escaped, "");
    const bool otherwise = s.lines != whole.lines || s.built != whole.built || s.openings != whole.openings;
    std::vector<std::string> parts = {file};
    parts.insert(parts.end(), names.begin(), names.end());
    if (otherwise) {
      EXPECT_TRUE(s.Tells(parts)) << "the viewer shows the item otherwise, and tells no reason naming it";
      EXPECT_FALSE(s.built) << "a refused item is not built";
    }
    return otherwise;
  };
  const bool noticed = check(Run(On_Database([&](db::Connection& c) { db::damage::Drop_Table(c, table.name); })),
                             {table.name});
  if (!noticed) return;
  for (const db::ColumnDef& column : table.columns) {
    {
      SCOPED_TRACE(column.name + " removed");
      check(Run(On_Database([&](db::Connection& c) { db::damage::Drop_Column(c, table.name, column.name); })),
            {table.name, column.name});
    }
    if (!Holds_Number(column.type)) continue;
    SCOPED_TRACE(column.name + " holding text");
    bool put = true;
    const Start s = Run(On_Database([&](db::Connection& c) { put = db::damage::Put_Text(c, table.name, column.name, "x"); }));
    if (put) check(s, {column.name});
  }
}

std::vector<std::size_t> Table_Indexes() {
  std::vector<std::size_t> out(formats::Data3D_Tables().size());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = i;
  return out;
}
INSTANTIATE_TEST_SUITE_P(Layout, DamagedItemTableTest, ::testing::ValuesIn(Table_Indexes()));

// What shops have met: each is told, naming the file and what is wrong, and nothing is built.
TEST_F(DamagedItemDatabaseTest, ANumberNoItemHoldsAMissingItemOrAnEmptyFileIsTold) {
  const std::string file = (home / formats::Data3D_File_Name).string();
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
    std::string id;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {"L1 1e308", On_Database([](db::Connection& c) { c.Execute("UPDATE Data_角_ｻｲｽﾞ SET L1 = 1e308"); }), "1",
       {file, "入力ＩＤ ( 1 ) : L1 = 1e+308 : 100 km を超えています"}},
      {"R1 -1e300", On_Database([](db::Connection& c) { c.Execute("UPDATE Data_角_ｻｲｽﾞ SET R1 = -1e300"); }), "1",
       {file, "R1 = -1e+300 : 100 km を超えています"}},
      {"W1 'x'", On_Database([](db::Connection& c) { c.Execute("UPDATE Data_角_ｻｲｽﾞ SET W1 = 'x'"); }), "1",
       {file, "W1 = x : 数値ではありません"}},
      {"W1 -600", On_Database([](db::Connection& c) { c.Execute("UPDATE Data_角_ｻｲｽﾞ SET W1 = -600"); }), "1",
       {file, "入力ＩＤ ( 1 ) : W1 = -600 : 負の寸法は表示できません"}},
      {"L1 just below 0", On_Database([](db::Connection& c) { c.Execute("UPDATE Data_角_ｻｲｽﾞ SET L1 = -0.5"); }), "1",
       {file, "入力ＩＤ ( 1 ) : L1 = -0.5 : 負の寸法は表示できません"}},
      {"an elbow's R2 -1",
       On_Database([](db::Connection& c) {
         c.Execute("UPDATE Data_角_単体設定 SET 形状名ID = 3");
         c.Execute("UPDATE Data_角_ｻｲｽﾞ SET W2 = 600, H2 = 450, R1 = 150, R2 = -1");
       }),
       "1", {file, "入力ＩＤ ( 1 ) : R2 = -1 : 負の寸法は表示できません"}},
      {"an opening's size infinite",
       On_Database([](db::Connection& c) { c.Execute("UPDATE Data_角_開口 SET Ｗ（φ）ｻｲｽﾞ = 9e999 WHERE 開口面 = 2"); }), "1",
       {file, "Data_角_開口 2 : Ｗ（φ）ｻｲｽﾞ = inf : 数値ではありません"}},
      {"an unknown shape", On_Database([](db::Connection& c) { c.Execute("UPDATE Data_角_単体設定 SET 形状名ID = 9999"); }),
       "1", {"形状名ID ( 9999 ) : この形状は表示できません"}},
      {"no such item", [](const fs::path&) {}, "2", {file, "入力ＩＤ ( 2 ) : この入力ＩＤの品目はありません"}},
      {"a file of 0 bytes", [](const fs::path& f) { vb::WriteFileBytes(f, ""); }, "1",
       {file, "Data_角_単体設定 : テーブルがありません"}},
      {"Data_角_ｻｲｽﾞ missing", On_Database([](db::Connection& c) { db::damage::Drop_Table(c, "Data_角_ｻｲｽﾞ"); }), "1",
       {file, "Data_角_ｻｲｽﾞ : テーブルがありません"}},
      {"Data_角_開口 missing", On_Database([](db::Connection& c) { db::damage::Drop_Table(c, "Data_角_開口"); }), "1",
       {file, "Data_角_開口 : テーブルがありません"}},
      {"a folder in its place", [](const fs::path& f) { fs::remove(f); fs::create_directory(f); }, "1",
       {file, "開けません"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Start s = Run(c.damage, c.id);
    EXPECT_EQ(s.escaped, "");
    EXPECT_FALSE(s.built);
    EXPECT_TRUE(s.Tells(c.told)) << (s.told.empty() ? std::string("nothing told") : s.told.front());
  }
}

}  // namespace
}  // namespace glimmark
