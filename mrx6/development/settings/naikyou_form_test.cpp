// The inner-common-plate dialog driven as a user drives it: the five checks and their "入力エラー" box,
// the store of both tables, the pattern choice held in memory at once, the ring over the visible boxes
// and the English captions.
#include "mrx6/development/settings/naikyou_form.h"

#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/install.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/development/settings/joint_settings.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6 {
namespace {

constexpr const char* Line_A1 = "パターンAの設定 ut1・ut2がFGシロより大きいです。";
constexpr const char* Line_A2 = "パターンAの設定 ut3・ut4がFGシロより大きいです。";
constexpr const char* Line_B1 = "パターンBの設定 ut5・ut6がFGシロより大きいです。";
constexpr const char* Line_B2 = "パターンBの設定 ut7・ut8がFGシロより大きいです。";
constexpr const char* Line_E = "共板外曲げ側 E寸法がFGシロより大きいです。";

class Naikyou_Dialog_Test : public testing::Tenkai_Settings_Test {
 protected:
  void SetUp() override {
    Tenkai_Settings_Test::SetUp();
    // Patterns A and B that pass: 返しｼﾛ 40 against sizes of 20 + 20 and 15 + 15.
    for (int row = 1; row <= 2; ++row)
      Tenkai_Con.Execute("UPDATE [内共板詳細設定] SET [ﾌﾗﾝｼﾞｼﾛ] = 12, [返しｼﾛ] = 40, [size1] = 20, [size2] = 20, "
                         "[Size3] = 15, [Size4] = 15 WHERE rowid = " + std::to_string(row));
    TenkaiSet_Naikyou("LOAD");
    TenkaiSet_SetuKuti("LOAD");
  }
  static vb::TextBox& Box(int16_t i) { return 展開内共板設定_F->TB_TenkaiTB[i]; }
};

TEST_F(Naikyou_Dialog_Test, ASizeSumAboveTheReturnMarginIsRefusedLineByLine) {
  struct Case {
    std::vector<std::pair<int16_t, const char*>> typed;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{{3, "21"}}, Line_A1},
      {{{8, "20.5"}}, Line_B1},  // the check takes the typed number, fraction included
      {{{10, "30"}, {11, "11"}}, Line_B2},
      {{{18, "19"}}, Line_E},    // the face row's FGｼﾛ is 18 in a new file
      {{{1, "0"}, {7, "x"}}, std::string(Line_A1) + "\r" + Line_A2 + "\r" + Line_B1 + "\r" + Line_B2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    展開内共板設定_F->Show();
    for (const auto& [box, text] : c.typed) Box(box).Text = text;
    Box(0).Text = "99";  // an edit that must not be stored
    dialogs.Answer(vb::vbOK, c.message, "入力エラー");
    展開内共板設定_F->CB_RePair.UserClick();
    EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbOKOnly);
    EXPECT_EQ(Stored("内共板詳細設定", "ﾌﾗﾝｼﾞｼﾛ", 1).AsDouble(), 12);
    EXPECT_EQ(Naikyou_Ary[1].FG_Siro, 12);
    EXPECT_EQ(Box(0).Text.get(), "99");
    for (const auto& [box, text] : c.typed) EXPECT_EQ(Box(box).Text.get(), text);
    展開内共板設定_F->CB_Exit.UserClick();
  }
}

TEST_F(Naikyou_Dialog_Test, EqualSumsPassAndTheStoreWritesBothTablesAndRefreshesTheWorkingValues) {
  // The joint steps the store refreshes, as the program's start-up installs them, for the item classified
  // last: its end 1 joined 内TFD takes its margins from the working pattern.
  Tenkai_Settings_Install();
  Lang_Words_Set("日本語");
  Entered_Joint(1, Word_In_TFD);
  std::vector<std::string> calls;
  Naikyou_Set = [&, real = Naikyou_Set] {
    calls.push_back("Naikyou_Set " + vb::CStr(Naikyou_Ary[2].Kaesi_Siro));
    real();
  };
  Naikyou_Pattern_Get = [&, real = Naikyou_Pattern_Get] {
    calls.push_back("Naikyou_Pattern_Get " + vb::CStr(SetuKuti.内共板設定));
    real();
  };
  展開内共板設定_F->Show();
  auto& f = *展開内共板設定_F;
  EXPECT_TRUE(f.OB_Pattern[0].Value);
  EXPECT_TRUE(f.Pic_UtiTomo[0].Visible);
  EXPECT_FALSE(f.Pic_UtiTomo[1].Visible);
  EXPECT_EQ(Box(12).Text.get(), "18");  // hidden, loaded all the same
  EXPECT_EQ(Box(20).Text.get(), "0");
  f.OB_Pattern[1].UserClick();
  EXPECT_TRUE(f.Pic_UtiTomo[1].Visible);
  EXPECT_FALSE(f.Pic_UtiTomo[0].Visible);
  Box(7).Text = "45.9";
  Box(8).Text = "25";  // 45.9 >= 25 + 20: passes; stored 45
  Box(14).Text = "31.5";
  Box(18).Text = "18";  // E equal to the face row's FGｼﾛ passes
  Box(19).Text = "-0.5";
  f.CB_RePair.UserClick();
  EXPECT_EQ(Stored("内共板詳細設定", "返しｼﾛ", 2).AsDouble(), 45);
  EXPECT_EQ(Stored("内共板詳細設定", "size1", 2).AsDouble(), 25);
  EXPECT_EQ(Stored("内共板詳細設定", "size1", 3).AsDouble(), 31);
  EXPECT_EQ(Stored("内共板詳細設定", "size1", 4).AsDouble(), 18);
  EXPECT_EQ(Stored("内共板詳細設定", "size2", 4).AsDouble(), -1);
  EXPECT_EQ(Stored("内共板詳細設定", "Size4", 3).AsDouble(), 30);  // hidden D stored as loaded
  EXPECT_EQ(Stored("接続口基本設定", "内共板設定").AsDouble(), 2);
  EXPECT_EQ(Naikyou_Men_Work, (std::array<double, 9>{31, 10, 15, 30, 18, -1, 0, 18, 45}));
  EXPECT_EQ(calls, (std::vector<std::string>{"Naikyou_Set 45", "Naikyou_Pattern_Get 2"}));
  // The item kept the margins of the pattern it had (none yet); pattern B, now the working one, gives them
  // at the next store: ﾌﾗﾝｼﾞｼﾛ 12 and 返しｼﾛ 45.
  EXPECT_EQ(FG_Siro[1].Kouhou, Word_In_TFD);
  EXPECT_EQ(FG_Siro[1].FG_W, 0);
  EXPECT_EQ(FG_Siro[1].FG_Kaesi, 0);
  EXPECT_EQ(Box(7).Text.get(), "45");
  f.CB_RePair.UserClick();
  EXPECT_EQ(FG_Siro[1].FG_W, 12);
  EXPECT_EQ(FG_Siro[1].FG_Kaesi, 45);
}

TEST_F(Naikyou_Dialog_Test, APatternClickedAndLeftHoldsInMemoryOnly) {
  展開内共板設定_F->Show();
  展開内共板設定_F->OB_Pattern[1].UserClick();
  展開内共板設定_F->CB_Exit.UserClick();
  EXPECT_EQ(SetuKuti.内共板設定, 2);
  EXPECT_EQ(Stored("接続口基本設定", "内共板設定").AsDouble(), 1);
  展開内共板設定_F->Show();
  EXPECT_TRUE(展開内共板設定_F->OB_Pattern[1].Value);
}

TEST_F(Naikyou_Dialog_Test, EnterAndStarPassOverTheHiddenBoxes) {
  展開内共板設定_F->Show();
  struct Move {
    int16_t from;
    int16_t key;
    int16_t to;
  };
  const Move moves[] = {{11, vb::vbKeyReturn, 14}, {16, vb::vbKeyReturn, 18}, {19, vb::vbKeyReturn, 0},
                        {14, '*', 11},              {18, '*', 16},              {0, '*', 19},
                        {3, vb::vbKeyReturn, 4},    {4, '*', 3}};
  for (const Move& m : moves) {
    SCOPED_TRACE(std::to_string(m.from) + " " + std::to_string(m.key));
    Box(m.from).SetFocus();
    Box(m.from).PressKey(m.key);
    EXPECT_TRUE(Box(m.to).HasFocus());
    EXPECT_TRUE(Selected_Whole(Box(m.to)));
  }
  EXPECT_EQ(Box(0).Text.get(), "12");  // "*" never typed
}

TEST_F(Naikyou_Dialog_Test, EnglishCaptions) {
  UI_Language = "英語";
  展開内共板設定_F->Show();
  auto& f = *展開内共板設定_F;
  EXPECT_EQ(f.Caption.get(), "In TFD set up");
  EXPECT_EQ(f.Label1[0].Caption.get(), "Pattern A");
  EXPECT_EQ(f.Label1[0].Left.get(), 600);
  EXPECT_EQ(f.Label3[4].Width.get(), 855);
  EXPECT_EQ(f.Label3[5].FontSize.get(), 8);
  EXPECT_EQ(f.TB_TenkaiTB[6].Left.get(), 1560);
  EXPECT_EQ(f.Label2[5].Caption.get(), "※ Linear dimensions will conform to\r          TFD linear dimensions.");
  EXPECT_EQ(f.TB_TenkaiTB[0].Text.get(), "12");
}

}  // namespace
}  // namespace mrx6
