/*
 * Checks the two-language vocabulary against a hand-written table that pairs the address of each
 * listed word with its Japanese and English forms. The words are program-wide variables, so a
 * fixture resets the shared state and pins the language choice before each test, then puts the
 * environment back. The first tests set the language through start-up or by hand and compare the
 * whole table through one helper, with caption words and other words expected separately because
 * different calls set them. The later ones go from a word to the code behind a list item, to its
 * stored Japanese name, and back to the word shown.
 */
#include "mrx6/common/ui_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "mrx6/common/common_state_reset.h"
#include "platform/forms/forms.h"

namespace mrx6 {
namespace {

// One row of the expected vocabulary. The forms are written out here rather than read from the
// code under test, so a changed blank or letter in a word shows up as a mismatch.
struct Vocabulary_Word {
  const char* name;
  // Points at the live variable, not a copy: the row follows each language switch, and the list
  // tests need the word itself because Add_Word gives a copy the code 0.
  const std::string* word;
  const char* japanese;
  const char* english;
  bool caption;  // set by Lang_Caption_Words rather than Lang_Words_Set
};

// Every word with its two forms as the vocabulary lists them; blanks are part of the word.
const Vocabulary_Word kVocabulary[] = {
    {"Cap_Touroku", &Cap_Touroku, "登  録", "Entry", true},
    {"Cap_Syusei", &Cap_Syusei, "修  正", "Modification", true},
    {"Cap_TenkaiLineOn", &Cap_TenkaiLineOn, "展開線表示", "Deployment line ON", true},
    {"Cap_TenkaiLineOff", &Cap_TenkaiLineOff, "展開線非表示", "Deployment line OFF ", true},
    {"Cap_Omote", &Cap_Omote, "オモテ面", "Front surface", true},
    {"Cap_Ura", &Cap_Ura, "ウラ面", "Back surface", true},
    {"Cap_Honme", &Cap_Honme, "本目", "", true},
    {"Cap_RakkaHazeOn", &Cap_RakkaHazeOn, "落下防止ハゼあり", "Fall prevention seam ON", true},
    {"Cap_RakkaHazeOff", &Cap_RakkaHazeOff, "落下防止ハゼなし", "Fall prevention seam OFF", true},
    {"Cap_ToKaku", &Cap_ToKaku, "角ダクトへ", "Duct", true},
    {"Cap_ToMaru", &Cap_ToMaru, "丸ダクトへ", "Round duct", true},
    {"Cap_RenbanOn", &Cap_RenbanOn, "連番登録 ON ", "Serial Number ON", true},
    {"Cap_RenbanOff", &Cap_RenbanOff, "連番登録 OFF", "Serial Number OFF", true},
    {"Word_BP", &Word_BP, "BP", "BP", false},
    {"Word_Pittsburgh", &Word_Pittsburgh, "三井", "Pittsburgh", false},
    {"Word_SpotWeld", &Word_SpotWeld, "ｽﾎﾟｯﾄ溶接", "Spot welding", false},
    {"Word_Weld", &Word_Weld, "溶接", "Welding", false},
    {"Word_Seam7", &Word_Seam7, "", "", false},
    {"Word_Seam8", &Word_Seam8, "", "", false},
    {"Word_3Shaku", &Word_3Shaku, "3尺", "3 width", false},
    {"Word_4Shaku", &Word_4Shaku, "4尺", "4 width", false},
    {"Word_6Shaku", &Word_6Shaku, "6尺", "6 width", false},
    {"Word_Slit1", &Word_Slit1, "ｽﾘｯﾀ1", "Slit 1", false},
    {"Word_Slit2", &Word_Slit2, "ｽﾘｯﾀ2", "Slit 2", false},
    {"Word_Slit3", &Word_Slit3, "ｽﾘｯﾀ3", "Slit 3", false},
    {"Word_Plasma", &Word_Plasma, "ﾌﾟﾗｽﾞﾏ", "Plasma", false},
    {"Word_Zinc", &Word_Zinc, "亜鉛", "Zinc", false},
    {"Word_SUS", &Word_SUS, "SUS", "SUS", false},
    {"Word_SS", &Word_SS, "SS", "SS", false},
    {"Word_Steel", &Word_Steel, "鋼板", "Steel", false},
    {"Word_Bonding", &Word_Bonding, "ﾎﾞﾝﾃﾞ", "Bonding", false},
    {"Word_SUS304", &Word_SUS304, "SUS304", "SUS304", false},
    {"Word_SUS430", &Word_SUS430, "SUS430", "SUS430", false},
    {"Word_Iron", &Word_Iron, "鉄", "Iron", false},
    {"Word_TFD", &Word_TFD, "共板", "TFD", false},
    {"Word_TFD_FG", &Word_TFD_FG, "共板FG", "TFD FG", false},
    {"Word_FG", &Word_FG, "FG", "FG", false},
    {"Word_In_FG", &Word_In_FG, "内FG", "In FG", false},
    {"Word_In_TFD", &Word_In_TFD, "内共板", "In TFD", false},
    {"Word_Free_Seam", &Word_Free_Seam, "切放", "Free seam", false},
    {"Word_Com_FG", &Word_Com_FG, "相FG", "Com FG", false},
    {"Word_Don_TFD", &Word_Don_TFD, "ﾄﾞﾝ付共板", "Don TFD", false},
    {"Word_Don_FG", &Word_Don_FG, "ﾄﾞﾝ付FG", "Don FG", false},
    {"Word_In_Bend2", &Word_In_Bend2, "内ﾋｮｯﾄｺ", "In bend2", false},
    {"Word_In_Bend", &Word_In_Bend, "内曲げ", "In bend", false},
    {"Word_Out_Bend", &Word_Out_Bend, "外曲げ", "Out bend", false},
    {"Word_Close", &Word_Close, "ｸﾞﾙ巻き", "Close", false},
    {"Word_Metz", &Word_Metz, "ﾒｯﾂ", "Metz", false},
    {"Word_Op_TFD", &Word_Op_TFD, "ﾐﾐ付共板", "Op TFD", false},
    {"Word_No_Seam", &Word_No_Seam, "ﾊｾﾞ抜き", "No Seam", false},
    {"Word_In_S", &Word_In_S, "差込S", "In S", false},
    {"Word_In_W", &Word_In_W, "差込W", "In W", false},
    {"Word_KD_TFD", &Word_KD_TFD, "KD共板", "KD TFD", false},
    {"Word_KD_FG", &Word_KD_FG, "KDFG", "KD FG", false},
    {"Word_Kind_TFD", &Word_Kind_TFD, "共板", "TFD", false},
    {"Word_Kind_FG", &Word_Kind_FG, "FG", "FG", false},
    {"Word_Kind_Insert", &Word_Kind_Insert, "差込", "差込", false},
    {"Word_Tenchi_None", &Word_Tenchi_None, "なし", "Flat", false},
    {"Word_Tenchi_Middle", &Word_Tenchi_Middle, "上下芯", "Middle", false},
    {"Word_Bot_Even", &Word_Bot_Even, "地平", "Bot Even", false},
    {"Word_Top_Even", &Word_Top_Even, "天平", "Top Even", false},
    {"Word_Bot_Up", &Word_Bot_Up, "地上り", "Bot Up", false},
    {"Word_Bot_Down", &Word_Bot_Down, "地下り", "Bot Down", false},
    {"Word_Top_Up", &Word_Top_Up, "天上り", "Top Up", false},
    {"Word_Top_Down", &Word_Top_Down, "天下り", "Top Down", false},
    {"Word_Div_None", &Word_Div_None, "無", "Nothing", false},
    {"Word_Div2", &Word_Div2, "2分割", "2 division", false},
    {"Word_Div3", &Word_Div3, "3分割", "3 division", false},
    {"Word_Div4", &Word_Div4, "4分割", "4 division", false},
    {"Word_Div5", &Word_Div5, "5分割", "5 division", false},
    {"Word_Div6", &Word_Div6, "6分割", "6 division", false},
    {"Cap_TopRight", &Cap_TopRight, "天→", "Top→", false},
    {"Cap_TopDown", &Cap_TopDown, "天↓", "Top↓", false},
    {"Cap_Angle", &Cap_Angle, "角度", "Angle", false},
    {"Cap_LAngle", &Cap_LAngle, "左側角度", "L Angle", false},
    {"Cap_RAngle", &Cap_RAngle, "右側角度", "R Angle", false},
    {"Cap_DrainHole", &Cap_DrainHole, "水抜穴φ", "Drain holeφ", false},
    {"Cap_Pieces", &Cap_Pieces, "ピース数", "Division", false},
    {"Cap_UpAngle", &Cap_UpAngle, "上側角度", "Up Angle", false},
    {"Cap_DnAngle", &Cap_DnAngle, "下側角度", "Dn Angle", false},
    {"Cap_Division", &Cap_Division, "分割数", "Division", false},
    {"Cap_BoltHoles", &Cap_BoltHoles, "ボルト穴数", "Bolt Hole", false},
    {"Cap_BoltSize", &Cap_BoltSize, "ボルト穴径", "Bolt Size", false},
    {"Cap_CuffSeam", &Cap_CuffSeam, "折返ﾊｾﾞ", "Cuff seam", false},
    {"Cap_Material", &Cap_Material, "鉄板材質", "Material", false},
    {"Cap_Thickness", &Cap_Thickness, "板厚", "Thickness", false},
    {"Cap_Seam", &Cap_Seam, "ハゼ", "Seam", false},
    {"Cap_InSeam", &Cap_InSeam, "内ハゼ", "In seam", false},
    {"Cap_Rib", &Cap_Rib, "リブ", "Rib", false},
    {"Cap_PlateSize", &Cap_PlateSize, "板寸法", "Straight size", false},
    {"Cap_EruboDire", &Cap_EruboDire, "エルボ向き", "Erubo Dire", false},
    {"Cap_FureDire", &Cap_FureDire, "フレ向き", "Direction", false},
    {"Cap_Hokyo", &Cap_Hokyo, "補強形状", "Horizontal rib", false},
    {"Cap_Division2", &Cap_Division2, "分割数", "Division", false},
    {"Cap_Tenchi", &Cap_Tenchi, "天地設定", "Top and bottom set up", false},
    {"Cap_Kouhou", &Cap_Kouhou, "接合工法", "Connection Method", false},
    {"Cap_SteelSize", &Cap_SteelSize, "鋼材サイズ", "Steel materials size", false},
    {"Cap_SteelMaterial", &Cap_SteelMaterial, "鋼材材質", "Steel materials Material", false},
};

// The state a group of words is expected to be in; Empty is the state before start-up, when no
// language has been set.
enum class Form { Japanese, English, Empty };

// Compares every row with the form expected of its group. The two groups are separate arguments
// because Lang_Words_Set changes one and leaves the other: with (Japanese, English), Cap_Touroku
// must read "登  録" while Word_Zinc reads "Zinc".
void Expect_Words(Form caption_form, Form word_form) {
  for (const Vocabulary_Word& row : kVocabulary) {
    SCOPED_TRACE(row.name);
    const Form form = row.caption ? caption_form : word_form;
    const char* expected = form == Form::Japanese ? row.japanese : form == Form::English ? row.english : "";
    // A mismatch does not stop the loop, so one run reports every wrong word, each under the row
    // name from the trace.
    EXPECT_EQ(*row.word, expected);
  }
}

// Gives each test the same start: shared state reset, language choice Japanese. Tests that need
// English change the variable or UI_Language in their own body.
class UiLanguageTest : public ::testing::Test {
 protected:
  // The suite's language choice is pinned to Japanese, whatever the locale of the machine running the
  // tests; a test that starts in English sets it itself.
  void SetUp() override {
    // The words outlive a test, so without this reset the words left by one test would be seen by
    // the next; the Japanese start-up test relies on finding them empty.
    Reset_Common_State();
    // The value is copied into a string before setenv runs, since the pointer getenv returns may
    // not survive a change to the same variable.
    if (const char* v = std::getenv("HELMCAM_LANG")) saved_ = v;
    ::setenv("HELMCAM_LANG", "ja", 1);
  }
  void TearDown() override {
    // A variable that was unset before the test is removed again rather than set to an empty text,
    // which a later getenv would report as present.
    if (saved_) {
      ::setenv("HELMCAM_LANG", saved_->c_str(), 1);
    } else {
      ::unsetenv("HELMCAM_LANG");
    }
  }
  // Holds no value when the variable was not set; a variable set to an empty text still counts as
  // set and is restored as such.
  std::optional<std::string> saved_;
};

TEST_F(UiLanguageTest, TheVocabularyHoldsNinetyEightDistinctWords) {
  // A word table that named one variable twice would leave another word unset.
  std::vector<const std::string*> seen;
  for (const Vocabulary_Word& row : kVocabulary) {
    // Compares addresses, not texts: Word_TFD and Word_Kind_TFD both read "共板" and are still two
    // different words.
    for (const std::string* other : seen) EXPECT_NE(other, row.word) << row.name;
    seen.push_back(row.word);
  }
  // The count is 13 caption rows plus 85 others. A row added to or dropped from the table has to
  // change this number too.
  EXPECT_EQ(seen.size(), 98u);
}

TEST_F(UiLanguageTest, StartUpSelectsJapaneseAndSetsEveryWord) {
  EXPECT_EQ(UI_Language, "");
  // Proves that the words start empty, so the forms found after Lang_Init were set by that call.
  Expect_Words(Form::Empty, Form::Empty);

  Lang_Init();

  EXPECT_EQ(UI_Language, "日本語");
  Expect_Words(Form::Japanese, Form::Japanese);
  EXPECT_EQ(Cap_Touroku, "登  録");  // two half-width blanks
  EXPECT_EQ(Word_Seam7, "");
  EXPECT_EQ(Word_Seam8, "");
}

TEST_F(UiLanguageTest, StartUpSelectsEnglishWhenTheSuiteIsSetToEnglish) {
  ::setenv("HELMCAM_LANG", "en", 1);
  // The variable must already be "en" here, because Lang_Init takes UI_Language from the suite's
  // choice.
  Lang_Init();

  EXPECT_EQ(UI_Language, "英語");
  Expect_Words(Form::English, Form::English);
  EXPECT_EQ(Cap_Touroku, "Entry");
  EXPECT_EQ(Cap_TenkaiLineOff, "Deployment line OFF ");
}

TEST_F(UiLanguageTest, EnglishSetsEveryWordInEnglish) {
  // Sets the language directly instead of through Lang_Init, so this covers Lang_Words_All without
  // the rest of start-up.
  UI_Language = "英語";
  Lang_Words_All();

  Expect_Words(Form::English, Form::English);
  EXPECT_EQ(Cap_Honme, "");
  EXPECT_EQ(Cap_TenkaiLineOff, "Deployment line OFF ");
}

TEST_F(UiLanguageTest, SwitchingTheWordsAndBackRestoresThemAndLeavesTheCaptions) {
  Lang_Init();

  Lang_Words_Set("英語");
  Expect_Words(Form::Japanese, Form::English);  // the caption words stay with UI_Language
  // Lang_Words_Set works from its argument alone; UI_Language has to stay put because callers pass
  // it back in to undo a temporary switch.
  EXPECT_EQ(UI_Language, "日本語");

  Lang_Words_Set("日本語");
  Expect_Words(Form::Japanese, Form::Japanese);

  // What the report button and the duct-entry button do in English mode.
  UI_Language = "英語";
  Lang_Words_All();
  Lang_Words_Set("日本語");
  Expect_Words(Form::English, Form::Japanese);
  // The way back from a temporary switch: UI_Language still says "英語", so the words return to
  // English, and the captions never left it.
  Lang_Words_Set(UI_Language);
  Expect_Words(Form::English, Form::English);
}

TEST_F(UiLanguageTest, AnyOtherLanguageTextChangesNothing) {
  Lang_Init();
  // Leaves the captions Japanese and the words English, so a rejected text that reset either group
  // to one language would be noticed.
  Lang_Words_Set("英語");

  // The last entry is "英語" with a trailing blank: the language is matched as exact text, without
  // trimming.
  for (const char* language : {"", "English", "日本", "英語 "}) {
    SCOPED_TRACE(language);
    Lang_Words_Set(language);
    // Lang_Caption_Words takes no argument and reads UI_Language, so the rejected text has to be
    // put there to reach it.
    UI_Language = language;
    Lang_Caption_Words();
    Expect_Words(Form::Japanese, Form::English);
  }
}

// A list filled from the words keeps behind each item the word it shows, in either language: the item's
// code gives the word's Japanese form, which is what an item stores. A copy of a word and a caption word
// are plain text to the list (code 0), so their stored name is the text itself.
TEST_F(UiLanguageTest, AWordAddedToAListKeepsItsJapaneseFormInEitherLanguage) {
  vb::Form form;
  vb::ComboBox list{&form, "list"};
  for (const char* language : {"日本語", "英語"}) {
    SCOPED_TRACE(language);
    UI_Language = language;
    Lang_Words_All();
    std::vector<int32_t> codes;
    for (const Vocabulary_Word& row : kVocabulary) {
      SCOPED_TRACE(row.name);
      // Empties the list for each word so that the item under test is at index 0.
      list.Clear();
      Add_Word(list, *row.word);
      ASSERT_EQ(list.ListCount(), 1);
      EXPECT_EQ(list.List(0), *row.word);
      if (row.caption) {
        EXPECT_EQ(list.ItemData(0), 0);
        EXPECT_EQ(Japanese_Word(*row.word), *row.word);
        continue;
      }
      // Holds even for Word_Seam7 and Word_Seam8, whose text is empty: the code depends on which
      // word was passed, not on what it reads.
      EXPECT_NE(list.ItemData(0), 0);
      EXPECT_EQ(Stored_Word(list.ItemData(0)), row.japanese);
      EXPECT_EQ(Japanese_Word(*row.word), row.japanese);
      // Codes must differ between words with equal text, such as Word_FG and Word_Kind_FG, both
      // "FG". The collected codes start afresh for each language.
      for (const int32_t other : codes) EXPECT_NE(other, list.ItemData(0));
      codes.push_back(list.ItemData(0));
    }
    // Same text, different object: in English the copy reads "Out bend", gets code 0 and comes
    // back from Japanese_Word as "Out bend", not as "外曲げ".
    const std::string copy = Word_Out_Bend;
    list.Clear();
    Add_Word(list, copy);
    EXPECT_EQ(list.ItemData(0), 0);
    EXPECT_EQ(Word_Code(copy), 0);
    EXPECT_EQ(Japanese_Word(copy), copy);
  }
  EXPECT_EQ(Stored_Word(0), "");
}

// A form shows a stored name as its word in the current language: the English word for the 共板 an item
// holds, the name itself in Japanese, and where the word has no English form; a name of no word stays.
TEST_F(UiLanguageTest, AStoredNameIsShownAsItsWordInTheLanguage) {
  for (const char* language : {"日本語", "英語"}) {
    SCOPED_TRACE(language);
    UI_Language = language;
    Lang_Words_All();
    const bool english = std::string(language) == "英語";
    for (const Vocabulary_Word& row : kVocabulary) {
      // Caption words are not looked up by stored name, and an empty Japanese form gives no name
      // to look up.
      if (row.caption || std::string(row.japanese).empty()) continue;
      SCOPED_TRACE(row.name);
      const std::string shown = Shown_Word(row.japanese);
      // Two words may share a stored name (共板 is a joint method and a joint kind): either word's form.
      bool found = false;
      // Accepts the form of any non-caption row with the same Japanese text. A row without an
      // English form is expected to show its Japanese one.
      for (const Vocabulary_Word& same : kVocabulary)
        if (!same.caption && std::string(same.japanese) == row.japanese)
          found = found || shown == (english && std::string(same.english).empty() ? same.japanese
                                                                                 : english ? same.english : same.japanese);
      EXPECT_TRUE(found) << shown;
    }
    // The name is matched whole: "SS" is a word, but "SS400" only begins with it and comes back
    // unchanged.
    EXPECT_EQ(Shown_Word("SS400"), "SS400");
    EXPECT_EQ(Shown_Word(""), "");
  }
  // Sets English again so that the fixed examples below do not depend on which language the loop
  // ended with.
  UI_Language = "英語";
  Lang_Words_All();
  EXPECT_EQ(Shown_Word("共板"), "TFD");
  EXPECT_EQ(Shown_Word("三井"), "Pittsburgh");
  EXPECT_EQ(Shown_Word("天平"), "Top Even");
}

}  // namespace
}  // namespace mrx6
