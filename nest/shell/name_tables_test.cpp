/*
 * Checks the name lookups at both edges of their tables, the split of the combined number, and the
 * renaming of materials with the lists built from it. The tables are globals that the material
 * tests overwrite, so each test starts from a reset shell state.
 */
#include "nest/shell/name_tables.h"

#include <gtest/gtest.h>

#include <map>

#include "nest/shell/shell_state_reset.h"

namespace nest {
namespace {

class NameTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Nest_Shell_State(); }
};

TEST_F(NameTablesTest, DuctKindNamesByNumber) {
  // 180 is the last kind, and 181 and -1 fall just outside. Names from the middle of the table
  // would show entries that had slipped by one.
  const struct {
    int32_t kind;
    const char* name;
  } cases[] = {
      {0, "不定"},           {1, "直管"},           {14, "９０°Ｓ管Ｒ"},      {33, "角丸"},
      {56, "勾配　直管"},    {100, "半円ハゴイタ"}, {102, "半円ハゴイタ"},    {148, "丸ＲＢ管"},
      {155, "丸ＲＢ管"},     {160, "ガラリチャンバーボックス"}, {161, "ＤＸＦ部品"},
      {162, "不明１６２"},   {180, "不明１８０"},   {181, ""},                {-1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(ShapeKindName(c.kind), c.name);
  }
}

TEST_F(NameTablesTest, ThicknessAndJointNamesByIndex) {
  const struct {
    int32_t index;
    const char* code;
    const char* text;
  } thicknesses[] = {{0, "  ", "   "}, {1, "05", "0.5"}, {4, "10", "1.0"}, {8, "23", "2.3"}, {9, "", ""}, {-1, "", ""}};
  for (const auto& c : thicknesses) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(ThicknessCode(c.index), c.code);
    EXPECT_EQ(ThicknessText(c.index), c.text);
  }
  const struct {
    int32_t code;
    const char* name;
    const char* short_name;
  } joints[] = {{0, "　", "　"}, {1, "ボタンパンチ", "ＢＰ"}, {3, "スポット", "スポ"}, {4, "溶接", "溶接"}, {5, "", ""}};
  for (const auto& c : joints) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(JointName(c.code), c.name);
    EXPECT_EQ(JointShortName(c.code), c.short_name);
  }
}

TEST_F(NameTablesTest, MaterialsTakeTheirWordsAndFillTheLists) {
  // Has to come before ApplyMaterialWords, which overwrites the built-in text.
  EXPECT_EQ(MaterialName(2), "SUS ");  // the built-in text, before the words are applied
  // The built-in words: the table's texts, but SUS without its blank; the language file renamed 鋼板.
  const std::map<int16_t, std::string> words{{17, "新規"}, {18, "亜鉛"}, {19, "SUS"},  {20, "ガルバ"},
                                             {21, "塩ビ"}, {22, "ボンデ"}, {23, "SPCC"}, {148, "スーパーダイマ"}};
  // at() throws for a number missing from the map, so asking for a word outside these eight fails
  // the test.
  ApplyMaterialWords([&](int16_t word) { return words.at(word); });
  // Seven names for eight materials, because index 0 is left out; it is still renamed, as the
  // check of MaterialName(0) shows.
  EXPECT_EQ(MaterialNameList,
            (std::vector<std::string>{"亜鉛", "SUS", "ガルバ", "塩ビ", "ボンデ", "SPCC", "スーパーダイマ"}));
  EXPECT_EQ(ThicknessCodeList, (std::vector<std::string>{"05", "06", "08", "10", "12", "15", "16", "23"}));
  EXPECT_EQ(MaterialName(0), "新規");
  EXPECT_EQ(MaterialName(8), "");
  // One number for both: material 2 (SUS) and thickness 3 (0.8).
  EXPECT_EQ(MaterialNameOfCombined(23), "SUS");
  // 23 % 10 is 3, the fourth entry of the thickness table.
  EXPECT_EQ(ThicknessCodeOfCombined(23), "08");
}

TEST_F(NameTablesTest, BuiltInWordsDropOnlyTheBlankAfterSUS) {
  // Takes the words from GetWord instead of a map, so material 6 keeps its built-in name here.
  ApplyMaterialWords();
  EXPECT_EQ(MaterialNameList,
            (std::vector<std::string>{"亜鉛", "SUS", "ガルバ", "塩ビ", "ボンデ", "鋼板", "スーパーダイマ"}));
  EXPECT_EQ(MaterialName(0), "新規");
}

}  // namespace
}  // namespace nest
