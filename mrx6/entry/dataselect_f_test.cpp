#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mrx6/common/job_header_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/item_records_fixture.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::testing {
namespace {

class DataSelectTest : public ItemRecordsTest {
 protected:
  void SetUp() override {
    ItemRecordsTest::SetUp();
    Target_Form = &Input_F.Instance();
    Input_Form_Name = "Input_F";
    Print_Mode = "False";
  }
  // The straight duct (quantity 2) first, then the elbow (quantity 1): the elbow is the newer item.
  void Two_Items() {
    Straight_Item();
    dialogs.Answer(vb::vbOK, "登録しますか?");
    Register();
    straight = Nyuryoku_ID;
    Elbow_Item();
    dialogs.Answer(vb::vbOK, "登録しますか?");
    Register();
    elbow = Nyuryoku_ID;
  }
  static void Open_List() {
    int16_t mode = 0;
    DataSelect_Make_List(Input_F->Size_Block, mode);
  }
  double straight = 0, elbow = 0;
};

TEST_F(DataSelectTest, ListsTheJobsItemsNewestFirstInFixedWidthLines) {
  Two_Items();
  Open_List();
  auto& f = *DataSelect_F;
  ASSERT_TRUE(f.Visible);
  EXPECT_EQ(f.Caption.get(), "角ﾀﾞｸﾄ　修正・削除");
  ASSERT_EQ(f.List_Data.ListCount(), 2);
  // Item number 1 in 20 bytes, number 2 as stored, the shape in 20 bytes after 10 blanks, the numbers
  // right-aligned in 5, thickness with "t", the material in 12 bytes (ｶﾞﾙﾊﾞ is five half-width
  // characters, five bytes, so seven blanks follow).
  const std::string B10(10, ' ');
  EXPECT_EQ(f.List_Data.List(0), "EL" + std::string(18, ' ') + "\t   7\t" + B10 + "ｴﾙﾎﾞ" + std::string(16, ' ') +
                                     "\t     400\t     250\t       1\t 0.5t\t ｶﾞﾙﾊﾞ" + std::string(7, ' ') +
                                     "\t2024-05-06  07:08:09");
  // 定尺 is two full-width characters: four bytes of the twenty.
  EXPECT_EQ(f.List_Data.List(1), "SA" + std::string(18, ' ') + "\t   5\t" + B10 + "定尺" + std::string(16, ' ') +
                                     "\t     500\t     300\t       2\t 0.5t\t ｶﾞﾙﾊﾞ" + std::string(7, ' ') +
                                     "\t2024-05-06  07:08:09");
  EXPECT_EQ(f.List_IDs, (std::vector<double>{elbow, straight}));
  EXPECT_EQ(f.List_Count, 2);
  EXPECT_EQ(f.List_Data.ListIndex.get(), 0);  // the newest item is chosen
  EXPECT_EQ(f.L_Num[0].Caption.get(), "2");
  EXPECT_EQ(f.L_Num[1].Caption.get(), "3");  // quantities 1 + 2
}

// The row under the list reads, left to right, its heading 合計数 ("Total"), then each total after its
// own caption: 形状数 and the two items listed, 本数計 and their quantities 2 + 1. No caption stands
// without the value it names.
TEST_F(DataSelectTest, TheTotalsRowShowsEachTotalAfterItsCaptionUnderItsHeading) {
  Two_Items();
  Open_List();
  auto& f = *DataSelect_F;
  std::vector<vb::Label*> row = {&f.L_TotalNum[0], &f.L_TotalNum[1], &f.L_TotalNum[2], &f.L_Num[0], &f.L_Num[1]};
  std::sort(row.begin(), row.end(), [](const vb::Label* a, const vb::Label* b) { return a->Left.get() < b->Left.get(); });
  std::vector<std::string> read;
  for (const vb::Label* label : row) {
    EXPECT_EQ(label->Top.get(), f.L_TotalNum[2].Top.get());
    read.push_back(label->Caption.get());
  }
  EXPECT_EQ(read, (std::vector<std::string>{"合計数", "形状数", "2", "本数計", "3"}));
  for (std::size_t i = 1; i < row.size(); ++i)
    EXPECT_LE(row[i - 1]->Left.get() + row[i - 1]->Width.get(), row[i]->Left.get()) << read[i];
}

TEST_F(DataSelectTest, LineFieldsKeepEveryDigitAndCutLongNamesByBytes) {
  struct Case {
    const char* name;
    DataSelect_Row row;
    std::string expected;
  };
  const std::string tail = "\t 0.8t\t SUS" + std::string(9, ' ') + "\td  t";
  auto row = [](double w1, double r1, double q, std::string shape) {
    return DataSelect_Row{"A", "1", std::move(shape), "0.8", "SUS", "d", "t", w1, 300, r1, q};
  };
  const std::string head = "A" + std::string(19, ' ') + "\t   1\t" + std::string(10, ' ');
  const std::vector<Case> cases = {
      {"thousands", row(500, 0, 1234, "S"), head + "S" + std::string(19, ' ') + "\t     500\t     300\t   1,234" + tail},
      // 12,345 is six characters: shown whole, not as "2,345".
      {"wide quantity", row(500, 0, 12345, "S"), head + "S" + std::string(19, ' ') + "\t     500\t     300\t   12,345" + tail},
      {"round item", row(0, 250, 1, "S"), head + "S" + std::string(19, ' ') + "\t     250\t     300\t       1" + tail},
      // Ten full-width characters fill the 20 bytes exactly; an eleventh is cut.
      {"ten wide", row(500, 0, 1, "ＡＢＣＤＥＦＧＨＩＪ"), head + "ＡＢＣＤＥＦＧＨＩＪ\t     500\t     300\t       1" + tail},
      {"too long", row(500, 0, 1, "ＡＢＣＤＥＦＧＨＩＪＫ"), head + "ＡＢＣＤＥＦＧＨＩＪ\t     500\t     300\t       1" + tail},
      // A double-byte character split by the cut is left out and its byte blank.
      {"split", row(500, 0, 1, "aＡＢＣＤＥＦＧＨＩＪ"), head + "aＡＢＣＤＥＦＧＨＩ \t     500\t     300\t       1" + tail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DataSelect_Line(c.row), c.expected);
  }
}

TEST_F(DataSelectTest, AnItemWithoutItsAreaRowOrSpecRowsIsNotListed) {
  Two_Items();
  Data_Con.Execute("DELETE FROM Data_角_㎡数 WHERE 入力ＩＤ = ?", {elbow});
  Open_List();
  ASSERT_EQ(DataSelect_F->List_IDs, std::vector<double>{straight});
  // With no listed item: message 6 and the form is not shown.
  vb::Unload(*DataSelect_F);
  Data_Con.Execute("DELETE FROM Spec_板厚 WHERE 板厚名 = '0.5'");
  dialogs.Answer(vb::vbOK, "入力データがありません", "データ選択エラー");
  Open_List();
  EXPECT_FALSE(DataSelect_F->Visible);
  EXPECT_EQ(DataSelect_F->L_Num[0].Caption.get(), "0");
}

TEST_F(DataSelectTest, TheEnglishListTakesTheEnglishNames) {
  Two_Items();
  Data_Con.Execute("UPDATE Spec_ﾀﾞｸﾄ材質 SET 材質名_英語 = 'Zinc'");
  Data_Con.Execute("UPDATE [Spec_形状名（角）] SET 形状名_英語 = 'Elbow' WHERE 形状名 = 'ｴﾙﾎﾞ'");
  UI_Language = "英語";
  Open_List();
  auto& f = *DataSelect_F;
  EXPECT_EQ(f.Caption.get(), "Duct Change / Delete");
  EXPECT_EQ(f.CB_Load.Caption.get(), "Select");
  EXPECT_EQ(f.L_TotalNum[2].Caption.get(), "Total   ");
  EXPECT_EQ(f.Label1[1].Caption.get(), "Ｗ１");
  const std::string line = f.List_Data.List(0);
  EXPECT_EQ(line.substr(line.find('\t', 25)), "\t" + std::string(10, ' ') + "Elbow" + std::string(15, ' ') +
                                                  "\t     400\t     250\t       1\t 0.5t\t Zinc" + std::string(8, ' ') +
                                                  "\t2024-05-06  07:08:09");
  UI_Language = "日本語";
}

TEST_F(DataSelectTest, DeletingAsksAndRebuildsTheList) {
  Two_Items();
  // A closing plate of the straight duct goes with it.
  Data_Con.Execute("INSERT INTO Data_角_単体設定 (ﾃﾞｰﾀＩＤ, 関連No) VALUES (?, ?)", {Bukken_ID, straight});
  Open_List();
  auto& f = *DataSelect_F;
  f.List_Data.ListIndex = 1;
  dialogs.Answer(vb::vbCancel, "削除をしてもいいですか？", "確認");
  f.CB_Del.UserClick();
  EXPECT_EQ(f.List_Data.ListCount(), 2);
  EXPECT_EQ(Count("Data_角_単体設定"), 3);

  dialogs.Answer(vb::vbOK, "削除をしてもいいですか？");
  f.CB_Del.UserClick();
  EXPECT_EQ(f.List_IDs, std::vector<double>{elbow});
  EXPECT_EQ(f.L_Num[1].Caption.get(), "1");
  EXPECT_EQ(Count("Data_角_単体設定"), 1);
  for (const char* t : kKakuParts) EXPECT_EQ(Count(t, "入力ＩＤ", straight), 0) << t;

  // The last item: message 6, and the form stays open on an empty list.
  dialogs.Answer(vb::vbOK, "削除をしてもいいですか？");
  dialogs.Answer(vb::vbOK, "入力データがありません");
  f.CB_Del.UserClick();
  EXPECT_TRUE(f.Visible);
  EXPECT_EQ(f.List_Data.ListCount(), 0);
  EXPECT_EQ(Count("Data_角_単体設定"), 0);

  // Nothing chosen: message 6 and nothing else.
  dialogs.Answer(vb::vbOK, "入力データがありません");
  f.CB_Del.UserClick();
}

TEST_F(DataSelectTest, SelectWithoutALineStillTurnsConsecutiveRegistrationOffInModifyMode) {
  Two_Items();
  Open_List();
  auto& f = *DataSelect_F;
  f.List_Data.ListIndex = -1;
  Renban_Mode = 1;
  Input_F->CB_Out.Caption = Cap_Syusei;
  dialogs.Answer(vb::vbOK, "入力データがありません", "データ選択エラー");
  f.CB_Load.UserClick();
  EXPECT_EQ(Renban_Mode, 0);
  EXPECT_EQ(Input_F->CB_Input_Continue.Caption.get(), "連番登録 OFF");
  EXPECT_EQ(Input_F->CB_Input_Continue.BackColor.get(), vb::RGB(0, 255, 0));
  EXPECT_TRUE(f.Visible);
}

// A deleted specification row or an empty value the load needs: the user is told the item cannot be
// loaded, the entry form and the list stay as they were.
TEST_F(DataSelectTest, AnIncompleteItemIsRefusedAndNothingChanges) {
  struct Case {
    const char* name;
    const char* sql;
  };
  const Case cases[] = {
      {"deleted rib row", "DELETE FROM Spec_ﾘﾌﾞ WHERE ﾘﾌﾞ名称 = '無'"},
      {"no end row", "DELETE FROM Data_角_接続口"},
      {"empty item number", "UPDATE Data_角_単体設定 SET 単品番号1 = NULL"},
      {"empty size", "UPDATE Data_角_ｻｲｽﾞ SET R5 = NULL"},
  };
  Two_Items();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data_Con.BeginTrans();
    Data_Con.Execute(c.sql);
    Open_List();
    auto& f = *DataSelect_F;
    ASSERT_GT(f.List_Data.ListCount(), 0);
    Shape_Name = "before";
    Nyuryoku_ID = 0;
    Input_F->CB_Out.Caption = Cap_Touroku;
    Input_F->Size[0].Text = "123";
    Renban_Mode = 1;
    dialogs.Answer(vb::vbOK, std::nullopt, "データ選択エラー");
    f.CB_Load.UserClick();
    ASSERT_FALSE(dialogs.Transcript().empty());
    EXPECT_EQ(dialogs.Transcript().back().prompt.rfind("この単品は読み込めません。", 0), 0u);
    EXPECT_EQ(Shape_Name, "before");
    EXPECT_EQ(Input_F->Size[0].Text.get(), "123");
    EXPECT_EQ(Input_F->CB_Out.Caption.get(), Cap_Touroku);
    EXPECT_EQ(Renban_Mode, 1);
    EXPECT_EQ(Silent_Check, 0);
    EXPECT_TRUE(f.Visible);
    Data_Con.RollbackTrans();
  }
}

// A list opened with no size block to load into refuses the load before anything changes.
TEST_F(DataSelectTest, AListHandedNoSizeBlockLoadsNothing) {
  Two_Items();
  int16_t mode = 0;
  DataSelect_Make_List(nullptr, mode);
  auto& f = *DataSelect_F;
  f.List_Data.ListIndex = 0;
  const double id = Nyuryoku_ID;
  const std::string shape = Shape_Name;
  const Item_Size sizes = Input_F->Sizes();
  EXPECT_THROW(f.CB_Load.UserClick(), vb::RuntimeError);
  EXPECT_EQ(Nyuryoku_ID, id);
  EXPECT_EQ(Shape_Name, shape);
  EXPECT_EQ(Input_F->Sizes(), sizes);
  EXPECT_EQ(Silent_Check, 0);
  EXPECT_TRUE(DataSelect_F.IsLoaded());
}

}  // namespace
}  // namespace mrx6::testing
