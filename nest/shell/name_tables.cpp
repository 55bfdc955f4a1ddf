/*
 * Answers name lookups from arrays indexed by the stored number, all through one bounds check that
 * turns a bad index into empty text. MaterialNames is the table that changes:
 * Reset_Name_Tables_State puts the built-in texts in, and ApplyMaterialWords overwrites them with
 * UI words and rebuilds the two combo box lists. Those lists are copies, so a change to
 * MaterialNames shows in them only after FillNameLists has run again.
 */
#include "nest/shell/name_tables.h"

#include "nest/shell/ui_words.h"

namespace nest {

namespace {

// Before the word table renames them. "SUS " keeps its blank here; its UI word has none.
constexpr std::array<std::string_view, 8> BuiltInMaterialNames{"新規", "亜鉛", "SUS ", "ガルバ", "塩ビ", "ボンデ", "鋼板",
                                                               "スーパーダイマ"};

// The last valid index is size - 1: with 181 duct kinds, 180 passes and 181 does not. Negative
// numbers are turned away before the cast to an unsigned type.
template <typename Table>
bool InTable(const Table& table, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < table.size();
}

}  // namespace

// Holds eight empty strings until a reset or ApplyMaterialWords fills it. Positions must stay in
// step with MaterialWordNumbers and BuiltInMaterialNames, which are matched to it by index.
std::array<std::string, 8> MaterialNames;
// Leaves out index 0, so position n here is material n + 1; a combo box position needs that shift
// before it is used as a material index. ThicknessCodeList is shifted the same way.
std::vector<std::string> MaterialNameList;
std::vector<std::string> ThicknessCodeList;

// The position is the stored thickness number, so inserting or reordering entries would rename
// existing data. The combined number keeps only one decimal digit for it, which leaves room for
// indexes 0 to 9.
const std::array<ThicknessName, 9> ThicknessNames{{
    {"  ", "   "},
    {"05", "0.5"},
    {"06", "0.6"},
    {"08", "0.8"},
    {"10", "1.0"},
    {"12", "1.2"},
    {"15", "1.5"},
    {"16", "1.6"},
    {"23", "2.3"},
}};

// Entry 0 is a full-width blank, not empty text, so code 0 can be told from a code outside the
// table.
const std::array<JointKindName, 5> JointKindNames{{
    {"　", "　"},
    {"ボタンパンチ", "ＢＰ"},
    {"三井", "三井"},
    {"スポット", "スポ"},
    {"溶接", "溶接"},
}};

// Full-width letters, digits and signs as they stand; 100 and 102, 148 and 155 are equal names.
const std::array<std::string_view, 181> ShapeKindNames{
    "不定", "直管", "短管", "エルボ", "内テーパーエルボ", "外テーパーエルボ",  // 0
    "両テーパーエルボ", "可変エルボ内", "可変エルボ半径", "可変エルボ芯", "Ｓ管Ｒ", "Ｓ管内角",  // 6
    "Ｓ管両角", "Ｓ管タイコ", "９０°Ｓ管Ｒ", "９０°Ｓ管内角", "９０°Ｓ管両角", "ハリマキ両角",  // 12
    "ハリマキＲ", "ハリマキ内角", "２又Ｒ－Ｓ", "２又Ｒ－Ｒ", "２又Ｓ－Ｓ", "２又Ｃ－Ｃ",  // 18
    "３又", "５面ボックス", "ＢＬ５面ボックス", "６面ボックス", "ＢＬ６面ボックス", "変形ボックスＬ",  // 24
    "変形ボックスＵ", "変形ボックスＴ", "変形ボックス山", "角丸", "閉止板ＦＧ", "閉止板共板",  // 30
    "閉止板丸", "切板角", "切板丸", "スリーブツバ無", "スリーブツバ付", "フード箱形",  // 36
    "フード山形", "ホッパー", "ハゴ板", "空欄", "Ｔ管両Ｒ", "Ｔ管Ｒテーパー",  // 42
    "Ｔ管テーパーＲ", "Ｔ管両テーパー", "クロス管両Ｒ", "クロス管Ｒテーパー", "クロス管テーパーＲ", "クロス管両テーパー",  // 48
    "チャンバー", "ガラリチャンバー", "勾配　直管", "勾配　短管", "勾配　エルボ", "勾配　Ｓ管Ｒ",  // 54
    "勾配　ホッパー", "消音エルボＲ", "消音エルボ内角", "消音エルボ内テーパー", "６面ボックス開口", "５面ボックス開口",  // 60
    "ＢＬ６面ボックス開口", "ＢＬ５面ボックス開口", "Ｓ管Ｒ中直", "ＴＷＣＡＤ", "２又ＫＲ－ＫＲ", "２又ＫＲ－Ｓ",  // 66
    "ホッパーＲ", "ホッパー２枚取り", "器具短管", "器具短管フレ", "器具短管内ヒョットコ", "器具短管フレ内ヒョットコ",  // 72
    "Ｓ管２分割", "Ｓ管３分割", "可変エルボ高さ", "Ｕ字管", "ハリマキ分割", "ドレインＲＲ",  // 78
    "ドレイン直直", "ドレインＲ直", "広角エルボ", "可変エルボ対角", "角度ホッパー", "消音エルボ内無",  // 84
    "消音短管", "勾配エルボ立", "２又ＫＲ－Ｈ", "切板角角", "切板角Ｒ", "切板角直",  // 90
    "ホッパー天地分割", "ホッパーツマ分割", "ホッパー縦分割", "ＢＬ６面ボックス分割", "半円ハゴイタ", "片Ｒハゴイタ",  // 96
    "半円ハゴイタ", "消音エルボボックス型", "丸エルボ内繋ぎ", "丸エルボ内外繋ぎ", "丸エルボ一筆書き", "丸異径エルボ",  // 102
    "短管_管末勾配", "丸Ｒ管", "丸Ｔ管", "丸ＲＴ管", "丸Ｙ管", "丸Ｓ管",  // 108
    "丸Ｓ管Ｒ", "丸クロス管", "丸ネック管", "丸ネック板付", "丸短管", "丸エルボ外繋ぎ",  // 114
    "丸エルボ分割", "丸Ｓ管一筆書き", "丸ピンキー", "丸異径Ｓ管", "丸ＷＲＥ管", "丸ＷＲＥ９０°管",  // 120
    "丸ＲＴＢ管", "丸ＷＲＴＢ管", "額縁", "丸ＦＧ", "２又Ｒ－Ｃ", "Ｙ管",  // 126
    "分割分岐", "抱き短管", "２又Ｓ－Ｃ", "フード角", "フードＲ", "陣笠_角",  // 132
    "陣笠_丸", "丸コニカルＴ管", "切板三角", "勾配ボックス", "勾配角度エルボＲ", "勾配角度エルボ内",  // 138
    "勾配閉止板", "勾配閉止板　共板", "勾配閉止板　ＦＧ", "丸ＷＲＴＹＢ管", "丸ＲＢ管", "丸ＷＯＴ",  // 144
    "丸Ｏピンキー", "丸Ｏカラー", "Ｓ９０", "変形短管", "丸ＴＹ管", "丸ＲＢ管",  // 150
    "丸両角度短管", "丸Ｈ管", "ＢＬ６面ボックス分離", "丸エルボ横繋ぎ", "ガラリチャンバーボックス", "ＤＸＦ部品",  // 156
    "不明１６２", "不明１６３", "不明１６４", "不明１６５", "不明１６６", "不明１６７",  // 162
    "不明１６８", "不明１６９", "不明１７０", "不明１７１", "不明１７２", "不明１７３",  // 168
    "不明１７４", "不明１７５", "不明１７６", "不明１７７", "不明１７８", "不明１７９",  // 174
    "不明１８０",  // 180
};

std::string MaterialName(int32_t index) { return InTable(MaterialNames, index) ? MaterialNames[index] : ""; }

std::string ThicknessCode(int32_t index) {
  // The table holds string_view, which does not convert to std::string implicitly, hence the
  // explicit copy.
  return InTable(ThicknessNames, index) ? std::string(ThicknessNames[index].code) : "";
}

std::string ThicknessText(int32_t index) {
  return InTable(ThicknessNames, index) ? std::string(ThicknessNames[index].text) : "";
}

std::string JointName(int32_t code) { return InTable(JointKindNames, code) ? std::string(JointKindNames[code].name) : ""; }

std::string JointShortName(int32_t code) {
  return InTable(JointKindNames, code) ? std::string(JointKindNames[code].short_name) : "";
}

std::string ShapeKindName(int32_t kind) { return InTable(ShapeKindNames, kind) ? std::string(ShapeKindNames[kind]) : ""; }

// Integer division drops the thickness digit: 23 gives material 2. From 80 up the index leaves the
// table and the name is empty.
std::string MaterialNameOfCombined(int32_t combined) { return MaterialName(combined / 10); }

// The remainder is the thickness index: 23 gives 3, code 08, while 29 gives 9, which has no entry
// and yields empty text.
std::string ThicknessCodeOfCombined(int32_t combined) { return ThicknessCode(combined % 10); }

void ApplyMaterialWords(const std::function<std::string(int16_t)>& get_word) {
  // Entry i takes word MaterialWordNumbers[i], index 0 included, so material 7 asks for word 148.
  // The lookup must hold a callable, as calling an empty std::function throws.
  for (std::size_t i = 0; i < MaterialNames.size(); ++i) MaterialNames[i] = get_word(MaterialWordNumbers[i]);
  FillNameLists();
}

void ApplyMaterialWords() {
  ApplyMaterialWords([](int16_t word) { return GetWord(word); });
}

void FillNameLists() {
  // Starts at the second entry to skip the "no material" name. Both lists are replaced, not
  // extended, so repeated calls leave no duplicates.
  MaterialNameList.assign(MaterialNames.begin() + 1, MaterialNames.end());
  ThicknessCodeList.clear();
  for (std::size_t i = 1; i < ThicknessNames.size(); ++i) ThicknessCodeList.emplace_back(ThicknessNames[i].code);
}

// Empties the lists instead of filling them, so they stay empty until FillNameLists or
// ApplyMaterialWords runs. Material 2 has its trailing blank again.
void Reset_Name_Tables_State() {
  for (std::size_t i = 0; i < MaterialNames.size(); ++i) MaterialNames[i] = BuiltInMaterialNames[i];
  MaterialNameList.clear();
  ThicknessCodeList.clear();
}

}  // namespace nest
