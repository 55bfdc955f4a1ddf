#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/job_schema.h"

namespace formats {
namespace {

std::vector<std::string> Names(const std::vector<db::TableDef>& tables) {
  std::vector<std::string> names;
  names.reserve(tables.size());
  for (const db::TableDef& t : tables) names.push_back(t.name);
  return names;
}

TEST(JobSchemaTest, KnowsTheTablesOfVersions27And28Only) {
  EXPECT_EQ(Job_Db_Version, 28);
  EXPECT_EQ(Job_Db_Version_Min, 27);
  const auto& v28 = Job_Db_Tables(28);
  ASSERT_FALSE(v28.empty());
  // The step to 28 adds rows, no table or column.
  EXPECT_EQ(Names(Job_Db_Tables(27)), Names(v28));
  EXPECT_TRUE(Job_Db_Tables(26).empty());
  EXPECT_TRUE(Job_Db_Tables(29).empty());
  // The version table comes first, so an upgrade tool reads the version before anything else.
  EXPECT_EQ(v28.front().name, Version_Table);
  ASSERT_EQ(v28.front().columns.size(), 1u);
  EXPECT_EQ(v28.front().columns[0].name, Version_Column);
}

TEST(JobSchemaTest, TheStepTo28AddsTheFourSquareShapes) {
  const auto shapes = Job_Db_Step_Shapes(28);
  ASSERT_EQ(shapes.size(), 4u);
  const int16_t ids[] = {161, 162, 163, 164};
  const char* names[] = {"内共板面指定", "ﾄﾞﾚﾝﾊﾟﾝ", "厨房ﾌｰﾄﾞ", "ﾊﾟﾈﾙ"};
  for (std::size_t k = 0; k < shapes.size(); ++k) {
    EXPECT_EQ(shapes[k].id, ids[k]);
    EXPECT_STREQ(shapes[k].name, names[k]);
  }
  EXPECT_TRUE(Job_Db_Step_Shapes(27).empty());
  EXPECT_TRUE(Job_Db_Step_Shapes(29).empty());
}

// Every index stands on a column of its table, and every part table of a square item (each but the item
// row, whose key is its counter) is indexed on the item's key, its first column.
TEST(JobSchemaTest, IndexesTheItemKeyOfEverySquarePartTable) {
  for (const Index_Def& index : Job_Db_Indexes)
    EXPECT_NO_THROW(Job_Db_Column(index.table, index.column)) << index.name;
  const std::vector<Index_Def> square = Data3D_Indexes();
  for (const db::TableDef& t : Data3D_Tables()) {
    if (t.columns[0].type == db::ColumnType::Counter) continue;
    const bool keyed = std::any_of(square.begin(), square.end(), [&](const Index_Def& i) {
      return i.table == t.name && i.column == t.columns[0].name;
    });
    EXPECT_TRUE(keyed) << t.name;
  }
  // the eight part tables, the related-item number and the block of the item row
  EXPECT_EQ(square.size(), 10u);
}

// Ruza's hand-over reader takes these fields of an item row by position.
TEST(JobSchemaTest, GivesThePositionsTheReadersTakeFieldsBy) {
  struct Case {
    const char* table;
    const char* column;
    int position;
  };
  const Case cases[] = {
      {"Data_角_単体設定", "入力ＩＤ", 0}, {"Data_角_単体設定", "ﾃﾞｰﾀＩＤ", 1}, {"Data_角_単体設定", "分割数", 9},
      {"Data_角_単体設定", "ﾊｾﾞＩＤ", 11}, {"Data_角_単体設定", "単品番号1", 19}, {"Data_角_単体設定", "単品番号2", 20},
      {"Data_角_㎡数", "㎡数", 1},         {"Data_角_㎡数", "ﾌﾟﾗｽﾞﾏ㎡数", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(Job_Db_Column(c.table, c.column), c.position) << c.table << "." << c.column;
  EXPECT_THROW(Job_Db_Column("Data_角_単体設定", "No such column"), std::out_of_range);
  EXPECT_THROW(Job_Db_Table("No such table"), std::out_of_range);
}

TEST(JobSchemaTest, The3DDatabaseHoldsTheSquareItemTablesOfTheJobDatabase) {
  const auto& data3d = Data3D_Tables();
  ASSERT_FALSE(data3d.empty());
  for (const db::TableDef& t : data3d) {
    EXPECT_EQ(t.name.rfind("Data_角_", 0), 0u) << t.name;
    const db::TableDef& same = Job_Db_Table(t.name);
    ASSERT_EQ(same.columns.size(), t.columns.size()) << t.name;
    for (std::size_t k = 0; k < t.columns.size(); ++k) EXPECT_EQ(same.columns[k].name, t.columns[k].name) << t.name;
  }
  const auto names = Names(data3d);
  for (const char* table : {"Data_角_単体設定", "Data_角_ｻｲｽﾞ", "Data_角_天平地平", "Data_角_展開設定", "Data_角_接続口",
                            "Data_角_開口", "Data_角_㎡数"})
    EXPECT_NE(std::find(names.begin(), names.end(), table), names.end()) << table;
}

TEST(JobSchemaTest, TheCompletedTablesAreTablesOfTheCurrentVersion) {
  for (std::string_view table : Job_Db_Completed_Tables) EXPECT_NO_THROW(Job_Db_Table(table)) << table;
}

}  // namespace
}  // namespace formats
