/*
 * Checks the BL box dialog against a test database: how stored numbers show in the lists, what the
 * save button writes, and the English captions. The tests put their values into the five-face row
 * and open the form over them through Open_With.
 */
#include "mrx6/development/settings/bl_box_form.h"

#include <gtest/gtest.h>

#include "mrx6/common/development_state.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/settings_fixture.h"

namespace mrx6 {
namespace {

class BL_Box_Form_Test : public testing::Tenkai_Settings_Test {
 protected:
  void SetUp() override {
    Tenkai_Settings_Test::SetUp();
    Lang_Words_Set("日本語");
    TenkaiSet_BoxItaToriKeijo("LOAD");
  }
  static 展開BLボックス板取り設定_F_Form& f() { return *展開BLボックス板取り設定_F; }
  // The row with the lowest rowid is the five-face one, read as ItaToriBL_Set[1]. Memory is
  // reloaded before Show because the form fills its controls from memory, not from the table.
  static void Open_With(int16_t bl5_pattern) {
    Tenkai_Con.Execute("UPDATE [板取設定_BLﾎﾞｯｸｽ] SET [展開ﾊﾟﾀｰﾝ] = ?, [本体ﾊｾﾞ] = 4, [繋ぎﾊｾﾞ] = 1, "
                       "[ＢＬ返しシロ] = 6.5 WHERE rowid = (SELECT MIN(rowid) FROM [板取設定_BLﾎﾞｯｸｽ])",
                       {bl5_pattern});
    TenkaiSet_ItaToriBL("LOAD");
    f().Show();
  }
};

// A number above the list folds back: the five-face list of six folds by five (7 -> 2, 10 -> 5).
TEST_F(BL_Box_Form_Test, StoredPatternsFoldIntoTheirLists) {
  // Pairs of stored number and expected ListIndex, which is one below the folded number: 7 folds
  // to 2 and shows at 1.
  const std::pair<int16_t, int16_t> cases[] = {{3, 2}, {6, 5}, {7, 1}, {10, 4}, {0, -1}};
  for (const auto& [stored, shown] : cases) {
    SCOPED_TRACE(stored);
    // Drops the form of the case before, so that Show runs Load again over the new number.
    vb::Forms::Reset();
    Open_With(stored);
    EXPECT_EQ(f().CB_BL5Box_Ita.ListIndex.get(), shown);
    EXPECT_EQ(f().CB_BL5Box_Ita.ListCount(), 6);
    EXPECT_EQ(f().CB_BL6Box_Ita.ListCount(), 3);
    EXPECT_EQ(ItaToriBL_Set[1].展開ﾊﾟﾀｰﾝ, stored == 0 ? 0 : shown + 1);
  }
  EXPECT_EQ(f().CB_BL5Box_Haze[0].Text.get(), "三井");
  EXPECT_EQ(f().CB_BL5Box_Haze[1].Text.get(), "ｽﾎﾟｯﾄ溶接");
  EXPECT_EQ(f().TB_BL5_Orisiro.Text.get(), "6.5");
}

TEST_F(BL_Box_Form_Test, SaveWritesBothRows) {
  Open_With(7);
  f().CB_BL6Box_Ita.UserSelect(int16_t{2});
  f().CB_BLTankan.UserSelect(int16_t{1});
  f().CB_BL6Box_Haze[0].UserSelect(int16_t{1});
  f().TB_BL6_Orisiro[1].Text = "12.9";
  f().CB_RePair.UserClick();
  EXPECT_EQ(Stored("板取設定_BLﾎﾞｯｸｽ", "展開ﾊﾟﾀｰﾝ", 1).AsInt16(), 2);  // the folded value
  // The test never touches this box; the save still turns its 6.5 into 6.
  EXPECT_EQ(Stored("板取設定_BLﾎﾞｯｸｽ", "ＢＬ返しシロ", 1).AsDouble(), 6);
  EXPECT_EQ(Stored("板取設定_BLﾎﾞｯｸｽ", "展開ﾊﾟﾀｰﾝ", 2).AsInt16(), 3);
  EXPECT_EQ(Stored("板取設定_BLﾎﾞｯｸｽ", "短管板取り設定", 2).AsInt16(), 2);
  EXPECT_EQ(Stored("板取設定_BLﾎﾞｯｸｽ", "本体ﾊｾﾞ", 2).AsInt16(), 2);
  EXPECT_EQ(Stored("板取設定_BLﾎﾞｯｸｽ", "短管返しシロ", 2).AsDouble(), 12);
  EXPECT_EQ(ItaToriBL_Haze[1], 2);
}

TEST_F(BL_Box_Form_Test, EnglishCaptions) {
  English();
  Open_With(1);
  EXPECT_EQ(f().Caption.get(), "Cuttting plate for BL Box");
  EXPECT_EQ(f().Label2[1].Top.get(), 3120);
}

}  // namespace
}  // namespace mrx6
