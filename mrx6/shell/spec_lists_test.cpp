#include "mrx6/shell/spec_lists.h"

#include <string>
#include <vector>

#include "mrx6/shell/spec_test_fixture.h"
#include "platform/forms/forms.h"

namespace mrx6 {
namespace {

using testing::SpecTest;
using Words = std::vector<std::string>;

class ListFillTest : public SpecTest {
 protected:
  vb::Form form;
  vb::ComboBox box{&form, "box"};

  Words Fill(const char* key, void (*fill)() = NameList_Set) {
    box.Clear();
    List_Key = key;
    List_Combo = &box;
    fill();
    return box.Items();
  }
};

TEST_F(ListFillTest, NameListsByKeyUpToTheFirstGap) {
  Name_List("ﾊｾﾞ名称", {"ﾎﾞﾀﾝ", "ﾋﾟｯﾂ", "", "三井"});  // a gap after entry 2
  Name_List("ｱﾝｸﾞﾙｻｲｽﾞ", {"3*25", "3*30"});
  Name_List("ﾌﾚｷ種類2", {"", "B"});                 // entry 1 empty
  Name_List("ﾊﾟｯｷﾝ", {"ｽﾎﾟﾝｼﾞ"});                   // a list without a key
  Words texts;
  for (int i = 1; i <= 19; ++i) texts.push_back("M" + std::to_string(i));
  // 20 rows, so the sealant list has a 20th entry that no list takes.
  Name_List("ｼｰﾙ", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t"});
  for (int i = 1; i <= 19; ++i) Exec("UPDATE 仕様_名称 SET 鉄板材質 = ? WHERE rowid = ?", {texts[i - 1], i});
  Spec_LoadAll();

  struct Case {
    const char* key;
    Words expected;
  };
  const Case cases[] = {
      {"Haze_M.txt", {"ﾎﾞﾀﾝ", "ﾋﾟｯﾂ"}},
      {"Angle_Size_M.txt", {"3*25", "3*30"}},
      {"Tepp_Zai_M.txt", texts},                                      // all 19
      {"Siel_M.txt", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s"}},
      {"Fureki2_M.txt", {}},
      {"haze_m.txt", {}},  // keys compare case included
      {"Pak_M.txt", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(Fill(c.key), c.expected);
  }

  // Without clearing, a second fill adds the list again.
  Fill("Angle_Size_M.txt");
  NameList_Set();
  EXPECT_EQ(box.Items(), (Words{"3*25", "3*30", "3*25", "3*30"}));
}

TEST_F(ListFillTest, LengthListsAlwaysAddTheirFixedCount) {
  Exec("DELETE FROM 仕様_ｻｲｽﾞ");  // the shop's lists in place of the installation's
  Exec("INSERT INTO 仕様_ｻｲｽﾞ (伸びLｻｲｽﾞ, 短管Lｻｲｽﾞ) VALUES (600, 100), (1.5, 150), (NULL, 200)");
  Spec_LoadAll();
  EXPECT_EQ(Fill("Nobi_M.txt", SizeList_Set), (Words{"600", "1.5", "0", "0", "0", "0", "0", "0"}));
  const Words tan = Fill("Tan_L_M.txt", SizeList_Set);
  ASSERT_EQ(tan.size(), 19u);
  EXPECT_EQ((Words{tan[0], tan[1], tan[2], tan[18]}), (Words{"100", "150", "200", "0"}));
  EXPECT_EQ(Fill("Haze_M.txt", SizeList_Set), Words{});
}

TEST_F(ListFillTest, AFillWithoutABoxIsARunTimeError) {
  List_Key = "Haze_M.txt";
  List_Combo = nullptr;
  EXPECT_THROW(NameList_Set(), vb::RuntimeError);
}

TEST_F(SpecTest, RecordClearsKeepWhatTheyShould) {
  Sonota_Rec.Name = "その他";
  Sonota_Rec.Value = {1, 2, 3, 4, 5, 6, 7};
  Sonota_Rec_Clear();
  EXPECT_EQ(Sonota_Rec.Name, std::string(20, ' '));
  EXPECT_EQ(Sonota_Rec.Value, (std::array<int16_t, 7>{0, 0, 0, 0, 0, 6, 7}));

  Pak_Rec.FGSize = {"3t", "3t", "5t", "5t"};
  Pak_Rec_Clear();
  EXPECT_EQ(Pak_Rec.KyoZai, std::string(15, ' '));
  EXPECT_EQ(Pak_Rec.KyoSize, std::string(4, ' '));
  EXPECT_EQ(Pak_Rec.FGSize[3], std::string(4, '\0'));

  ItaThick_Rec.Value = {1, 2, 3, 4, 5};
  ItaThick_Rec.Kouatu = -1;
  Angle_Rec.Kubun = {1, 1, 1, 1, 1};
  Angle_Rec.Option = 2;
  ItaThick_Rec_Clear();
  Angle_Rec_Clear();
  EXPECT_EQ(ItaThick_Rec.Value, (std::array<int16_t, 5>{}));
  EXPECT_EQ(ItaThick_Rec.Kouatu, -1);
  EXPECT_EQ(Angle_Rec.Kubun, (std::array<int16_t, 5>{}));
  EXPECT_EQ(Angle_Rec.Option, 2);
}

}  // namespace
}  // namespace mrx6
