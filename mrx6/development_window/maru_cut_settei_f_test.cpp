#include "mrx6/development/settings/maru_cut_settei_f_handlers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/common/development_state.h"
#include "mrx6/development_window/maru_settei_fixture.h"
#include "mrx6/development/settings/round_settings.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6 {
namespace {

class MaruCutSetteiTest : public testing::Maru_Settei_Test {
 protected:
  static constexpr const char* kTable = "丸ダクトカット設定";
  static std::vector<std::string> Items(const vb::ComboBox& list) { return list.Items(); }
};

const std::vector<std::string> kThree = {"カットなし", "Vカット", "コーナーカット"};
const std::vector<std::string> kTwo = {"カットなし", "Vカット"};

// The lists are filled before the stored choices are shown in them: the centre-cut list has no corner cut.
// The new file's settings: V cut on straight parts (W 2, H 2, corners 5 and 7), no centre cut (3, 4), inner
// radius input, two oval plates, R-part positions V, V, V, corner with V cut 2 × 2, band 1 up to 200 with
// corner widths 3, 3, 7, 7 and band 2 5, 5, 8, 8.
TEST_F(MaruCutSetteiTest, OpensFromTheDuctDialogWithTheStoredSettings) {
  auto& f = Open_Cut_Dialog();
  EXPECT_TRUE(f.Visible);
  EXPECT_TRUE(展開丸ダクト設定_F->Visible);
  EXPECT_EQ(f.Caption.get(), "丸カット設定");
  for (int16_t i = 0; i <= 5; ++i) EXPECT_EQ(Items(f.CB_Cut_Kind[i]), i == 1 ? kTwo : kThree) << i;
  const int16_t lists[6] = {1, 0, 1, 1, 1, 2};
  for (int16_t i = 0; i <= 5; ++i) EXPECT_EQ(f.CB_Cut_Kind[i].ListIndex.get(), lists[i]) << i;
  const char* boxes[17] = {"2", "2", "5", "7", "3", "4", "2", "2", "200", "3", "5", "3", "5", "7", "8", "7", "8"};
  for (int16_t i = 0; i <= 16; ++i) EXPECT_EQ(f.TB_TenkaiTB[i].Text.get(), boxes[i]) << i;
  EXPECT_EQ(f.L_Size1.Caption.get(), "～200");
  EXPECT_EQ(f.L_Size2.Caption.get(), "201～");
  EXPECT_TRUE(f.OB_MaruInput_Pattern[0].Value);
  EXPECT_TRUE(f.OB_Oval_Pattern[1].Value);
  EXPECT_TRUE(Selected_Whole(f.TB_TenkaiTB[0]));
  // Opened again, each list is filled afresh, never twice over.
  auto& again = Reopen_Cut_Dialog();
  for (int16_t i = 0; i <= 5; ++i) EXPECT_EQ(Items(again.CB_Cut_Kind[i]), i == 1 ? kTwo : kThree) << i;
}

// 修　正 stores whole numbers, halves to the even neighbour, the number a text starts with (0 for none), and
// the chosen list positions and options; the boxes keep what was typed.
TEST_F(MaruCutSetteiTest, SaveStoresWholeNumbersAndTheChoices) {
  struct Case {
    int16_t box;
    const char* typed;
    const char* column;
    int row;
    int stored;
  };
  const Case cases[] = {
      {0, "2.5", "重ねシロVカット_W", 1, 2},         {1, "3.5", "重ねシロVカット_H", 1, 4},
      {2, "2.7", "重ねシロコーナーカットS_W", 1, 3},  {3, "abc", "重ねシロコーナーカットW_W", 1, 0},
      {4, "6", "センターカットVカット_W", 1, 6},      {5, "-1.5", "センターカットVカット_H", 1, -2},
      {9, "12abc", "R管等重ねシロコーナーカットW_S側上", 1, 12},
      {10, "9", "R管等重ねシロコーナーカットW_S側上", 2, 9},
      {15, "32767.4", "R管等重ねシロコーナーカットW_W側下", 1, 32767},
      {16, "-32768", "R管等重ねシロコーナーカットW_W側下", 2, -32768},
  };
  auto& f = Open_Cut_Dialog();
  for (const Case& c : cases) Type_Into(f.TB_TenkaiTB[c.box], c.typed);
  f.CB_Cut_Kind[0].UserSelect("コーナーカット");
  f.CB_Cut_Kind[1].UserSelect("Vカット");
  f.CB_Cut_Kind[5].UserSelect("カットなし");
  f.OB_MaruInput_Pattern[1].UserClick();
  f.OB_Oval_Pattern[0].UserClick();
  f.CB_RePair.UserClick();
  EXPECT_TRUE(f.Visible);
  EXPECT_TRUE(Selected_Whole(f.TB_TenkaiTB[0]));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(Stored(kTable, c.column, c.row).AsInt32(), c.stored);
    EXPECT_EQ(f.TB_TenkaiTB[c.box].Text.get(), c.typed);
  }
  EXPECT_EQ(Stored(kTable, "重ねシロハゼカットパターン").AsInt32(), 2);
  EXPECT_EQ(Stored(kTable, "センターカットパターン").AsInt32(), 1);
  EXPECT_EQ(Stored(kTable, "R管等重ねシロカットパターン_W側下").AsInt32(), 0);
  EXPECT_EQ(Stored(kTable, "R管等重ねシロカットパターン_W側下", 2).AsInt32(), 0);
  EXPECT_EQ(Stored(kTable, "丸ダクト入力方法").AsInt32(), 2);
  EXPECT_EQ(MaruInput_Pattern, 2);
  EXPECT_EQ(Stored(kTable, "オーバル板取りパターン").AsDouble(), 1);
  EXPECT_EQ(Maru_Cut.重ねシロVカット_H, 4);
  EXPECT_EQ(Maru_RCut[1].コーナーカットW[1], 12);
}

// The branch size that ends band 1 shows in the band heads as soon as its box is left; 修　正 makes it the
// limit of all four positions and leaves band 2's limit alone. It keeps its decimals in memory.
TEST_F(MaruCutSetteiTest, TheBandLimitShowsInTheHeadsAndIsSharedByThePositions) {
  struct Case {
    const char* typed;
    double limit;
    const char* head1;
    const char* head2;
  };
  for (const Case& c : {Case{"350", 350, "～350", "351～"}, Case{"200.5", 200.5, "～200.5", "201.5～"}}) {
    SCOPED_TRACE(c.typed);
    auto& f = Open_Cut_Dialog();
    Type_Into(f.TB_TenkaiTB[8], c.typed);
    f.TB_TenkaiTB[9].UserClick();
    EXPECT_EQ(f.L_Size1.Caption.get(), c.head1);
    EXPECT_EQ(f.L_Size2.Caption.get(), c.head2);
    EXPECT_EQ(Maru_RCut[1].上限サイズ[1], 200);  // nothing stored yet
    f.CB_RePair.UserClick();
    for (std::size_t n = 1; n <= 4; ++n) {
      EXPECT_EQ(Maru_RCut[n].上限サイズ[1], c.limit) << n;
      EXPECT_EQ(Maru_RCut[n].上限サイズ[2], 99999) << n;
    }
    EXPECT_EQ(Stored(kTable, "R管等重ねシロコーナーカットW上限サイズ", 2).AsInt32(), 99999);
    Type_Into(f.TB_TenkaiTB[8], "200");
    f.CB_RePair.UserClick();
    f.CB_Exit.UserClick();
  }
  EXPECT_EQ(Stored(kTable, "R管等重ねシロコーナーカットW上限サイズ").AsInt32(), 200);
}

// The R parts' V cut, changed and stored, shows again when the dialog is opened anew and after the settings
// are loaded again as at the next start.
TEST_F(MaruCutSetteiTest, TheRPartVCutComesBack) {
  auto& f = Open_Cut_Dialog();
  Type_Into(f.TB_TenkaiTB[6], "6");
  Type_Into(f.TB_TenkaiTB[7], "4");
  f.CB_RePair.UserClick();
  EXPECT_EQ(Stored(kTable, "R管等重ねシロVカット_W").AsInt32(), 6);
  EXPECT_EQ(Stored(kTable, "R管等重ねシロVカット_W", 2).AsInt32(), 6);
  EXPECT_EQ(Reopen_Cut_Dialog().TB_TenkaiTB[6].Text.get(), "6");
  Reload();
  auto& again = Reopen_Cut_Dialog();
  EXPECT_EQ(again.TB_TenkaiTB[6].Text.get(), "6");
  EXPECT_EQ(again.TB_TenkaiTB[7].Text.get(), "4");
}

// A whole number its 16-bit column cannot hold (or a band limit beyond its 32-bit one) refuses the whole
// store: a message names the box and the range, the box is focused, nothing is written.
TEST_F(MaruCutSetteiTest, ANumberBeyondItsColumnStoresNothing) {
  struct Case {
    int16_t box;
    const char* typed;
    const char* text;
  };
  const Case cases[] = {
      {5, "40000", "エルボ・S管センターカット設定 Vカット H入力エラー。-32768 ～ 32767"},
      {0, "32767.5", "直部　重ねﾊｾﾞｼﾛカット設定 Vカット W入力エラー。-32768 ～ 32767"},
      {12, "-32769", "R部　重ねﾊｾﾞｼﾛカット設定 コーナーカット ② 201～入力エラー。-32768 ～ 32767"},
      {8, "3e9", "R部　重ねﾊｾﾞｼﾛカット設定 分岐ダクトサイズ入力エラー。-2147483648 ～ 2147483647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto before = Rows(kTable);
    auto& f = Open_Cut_Dialog();
    Type_Into(f.TB_TenkaiTB[c.box], c.typed);
    dialogs.Answer(vb::vbOK, c.text, "入力エラー");
    f.CB_RePair.UserClick();
    EXPECT_TRUE(f.TB_TenkaiTB[c.box].HasFocus());
    EXPECT_EQ(f.TB_TenkaiTB[c.box].Text.get(), c.typed);
    EXPECT_EQ(Rows(kTable), before);
    f.CB_Exit.UserClick();
    展開丸ダクト設定_F->CB_Exit.UserClick();
  }
}

// A stored list position the list does not have chooses nothing and is stored as -1; an input code that has
// no option chooses neither and is kept.
TEST_F(MaruCutSetteiTest, StoredCodesWithoutAnEntry) {
  Store(kTable, "センターカットパターン", 2);
  Store(kTable, "丸ダクト入力方法", 3);
  Reload();
  auto& f = Open_Cut_Dialog();
  EXPECT_EQ(f.CB_Cut_Kind[1].ListIndex.get(), -1);
  EXPECT_FALSE(f.OB_MaruInput_Pattern[0].Value);
  EXPECT_FALSE(f.OB_MaruInput_Pattern[1].Value);
  f.CB_RePair.UserClick();
  EXPECT_EQ(Stored(kTable, "センターカットパターン").AsInt32(), -1);
  EXPECT_EQ(Stored(kTable, "丸ダクト入力方法").AsInt32(), 3);
}

TEST_F(MaruCutSetteiTest, EnterAndStarMoveRoundTheBoxes) {
  auto& f = Open_Cut_Dialog();
  Expect_Ring_Closes(f.TB_TenkaiTB, 16);
  EXPECT_TRUE(Selected_Whole(f.TB_TenkaiTB[16]));
  EXPECT_EQ(f.TB_TenkaiTB[0].Text.get(), "2");  // the "*" is not typed
  f.TB_TenkaiTB[7].UserClick();
  f.TB_TenkaiTB[7].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(f.TB_TenkaiTB[8].HasFocus());
  EXPECT_TRUE(Selected_Whole(f.TB_TenkaiTB[8]));
}

// Under the English UI the lists hold the English entries in the same order, so a stored corner cut shows
// as the third entry in either language.
TEST_F(MaruCutSetteiTest, EnglishCaptionsAndLists) {
  English();
  Store(kTable, "重ねシロハゼカットパターン", 2);
  Reload();
  auto& f = Open_Cut_Dialog();
  EXPECT_EQ(f.Caption.get(), "Round duct cut set up");
  const std::vector<std::string> three = {"No Cut", "V Cut", "Corner Cut"}, two = {"No Cut", "V Cut"};
  for (int16_t i = 0; i <= 5; ++i) EXPECT_EQ(Items(f.CB_Cut_Kind[i]), i == 1 ? two : three) << i;
  EXPECT_EQ(f.CB_Cut_Kind[0].Text.get(), "Corner Cut");
  EXPECT_EQ(f.Label2[2].Caption.get(), "S side W");
  EXPECT_EQ(f.Label2[2].Left.get(), 4220);
  EXPECT_EQ(f.Label2[3].Left.get(), 5180);
  EXPECT_EQ(f.Label1[2].Caption.get(), "Joint seam = 0 or\rJoint seam >= W");
  EXPECT_EQ(f.OB_Oval_Pattern[0].Caption.get(), "1 plate");
  EXPECT_EQ(f.CB_RePair.Caption.get(), "Modification");
}

}  // namespace
}  // namespace mrx6
