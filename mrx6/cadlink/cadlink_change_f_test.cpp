// The batch correction driven as a user: the main menu's CAD変換 over a job of two square items, the
// list rows and their formats, the edit row in both modes with the methods each shape offers and the
// count rule of the method combos, 修　正 in both modes, and a failure in the second table that leaves
// both tables as they were.
#include "mrx6/cadlink/cadlink_change_f.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/cadlink/cadlink_install.h"
#include "mrx6/cadlink/cadlink_state_reset.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/job_data_fixture.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/shell/start_f.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace cadlink_change_f_test {
namespace {

using Texts = std::vector<std::string>;

TEST(CADLinkChangeTexts, NumbersAndSeamsAsTheListShowsThem) {
  struct Case {
    double v;
    bool zero_blank;
    const char* want;
  };
  // "##,##0" shows 0, "##,###" does not; five characters right-aligned, a wider number whole.
  for (const Case& c : {Case{0, false, "    0"}, Case{0, true, "     "}, Case{500, false, "  500"},
                        Case{1234.5, false, "1,235"}, Case{12345, false, "12,345"}, Case{123456, true, "123,456"}})
    EXPECT_EQ(Change_Number_Text(c.v, c.zero_blank), c.want) << c.v;
  // "#,###.0" where the value has a fraction (no zero before the point), else "##,###".
  const std::pair<double, const char*> seams[] = {{0, "     "}, {0.5, "   .5"}, {7.26, "  7.3"}, {12, "   12"},
                                                  {1234.25, "1,234.3"}};
  for (auto [v, want] : seams) EXPECT_EQ(Change_Seam_Text(v), want) << v;
  std::string name;
  for (auto [id, want] : {std::pair{1.0, "0.5t"}, {8.0, "2.3t"}, {0.0, ""}, {9.0, ""}}) {
    板厚名称変換_M(id, name);
    EXPECT_EQ(name, want) << id;
  }
}

TEST(CADLinkChangeMethods, ListsByShapeGroup) {
  Reset_CADLink_State();
  Lang_Init();
  // The lists are the shapes' descriptor rows, as the program's start-up registers them.
  Register_Shape_Families(MRX6_Catalogue());
  bool known = false;
  auto has = [](const Texts& l, const std::string& w) { return std::find(l.begin(), l.end(), w) != l.end(); };
  auto lists = Change_Methods_Of("ｴﾙﾎﾞ", known);
  ASSERT_TRUE(known);
  EXPECT_EQ(lists[0].size(), 18u);  // list A
  EXPECT_EQ(lists[1].size(), 19u);  // list B: ｸﾞﾙ巻き between 外曲げ and ﾒｯﾂ
  EXPECT_EQ(lists[1][12], "外曲げ");
  EXPECT_EQ(lists[1][13], "ｸﾞﾙ巻き");
  EXPECT_EQ(lists[1][14], "ﾒｯﾂ");
  EXPECT_FALSE(has(lists[0], "ｸﾞﾙ巻き"));
  lists = Change_Methods_Of("T管両R", known);
  EXPECT_TRUE(has(lists[2], "ｸﾞﾙ巻き"));
  EXPECT_FALSE(has(lists[1], "ｸﾞﾙ巻き"));
  lists = Change_Methods_Of("角丸", known);
  EXPECT_EQ(lists[3].size(), 16u);
  EXPECT_FALSE(has(lists[0], "KD共板"));
  EXPECT_FALSE(has(lists[0], "KDFG"));
  lists = Change_Methods_Of("BL6面ﾎﾞｯｸｽ分割", known);
  EXPECT_EQ(lists[2], (Texts{"共板", "FG"}));
  lists = Change_Methods_Of("ﾊｺﾞｲﾀ", known);
  EXPECT_EQ(lists[1], Texts{"ｸﾞﾙ巻き"});
  EXPECT_TRUE(lists[2].empty());
  lists = Change_Methods_Of("定尺", known);
  EXPECT_EQ(lists[3].size(), 18u);
  Change_Methods_Of("切板_角", known);
  EXPECT_FALSE(known);
}

class CADLinkChangeTest : public testing::JobDataTest {
 protected:
  void Reset_Tested_State() override { Reset_CADLink_State(); }
  void SetUp() override {
    JobDataTest::SetUp();
    CADLink_Install();
    Register_Shape_Families(MRX6_Catalogue());
    Siyo_NameList_Load();
    for (auto [id, name] : {std::pair{0, "なし"}, {1, "共板"}, {2, "FG"}, {14, "ﾒｯﾂ"}})
      Data_Con.Execute("INSERT OR REPLACE INTO Spec_工法 (工法ＩＤ, 工法名) VALUES (?, ?)", {id, name});
    for (int id = 1; id <= 8; ++id)
      Data_Con.Execute("INSERT OR REPLACE INTO Spec_板厚 (板厚ＩＤ, 板厚名) VALUES (?, ?)", {id, std::to_string(id)});
    Data_Con.Execute("INSERT OR REPLACE INTO Spec_ﾀﾞｸﾄ材質 (ﾀﾞｸﾄ材質ＩＤ, 材質名) VALUES (2, '亜鉛鉄板')");
    Bukken_ID = Job();
    // The elbow SA-1: W1 0 (its R1 450 shows), H1 12,345, thicknesses 1 and none, end 2 without a method,
    // end 3 FG with its steel; seams 7.26, 0.5, 0, 10.
    elbow = Kaku(Bukken_ID, 0, 0, "SA", "1");
    Item(elbow, 3, 1, 0, 0, {0, 450, 12345, 2}, {1, 0, 2, 1}, {7.26, 0.5, 0, 10});
    // The straight duct SB-2, the newest item: the list's first row.
    straight = Kaku(Bukken_ID, 0, 0, "SB", "2");
    Item(straight, 1, 3, 2, 5, {500, 0, 300, 4}, {1, 1, 14, 1}, {8, 8, 0, 0});
  }
  static void Item(double id, int shape, double t1, double t2, double t3, std::vector<double> size,
                   std::vector<double> methods, std::vector<double> seams) {
    Data_Con.Execute("UPDATE Data_角_単体設定 SET 形状名ID = ?, 板厚ＩＤ1 = ?, 板厚ＩＤ2 = ?, 板厚ＩＤ3 = ?, ﾀﾞｸﾄ材質ＩＤ = 2, "
                     "数量 = ? WHERE 入力ＩＤ = ?",
                     {shape, t1, t2, t3, size[3], id});
    Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET W1 = ?, R1 = ?, H1 = ? WHERE 入力ＩＤ = ?", {size[0], size[1], size[2], id});
    Data_Con.Execute("UPDATE Data_角_接続口 SET [1工法ID] = ?, [2工法ID] = ?, [3工法ID] = ?, [4工法ID] = ?, "
                     "[3鋼材ｻｲｽﾞID] = 2, [3鋼材材質ID] = 1 WHERE 入力ＩＤ = ?",
                     {methods[0], methods[1], methods[2], methods[3], id});
    Data_Con.Execute("UPDATE Data_角_展開設定 SET ﾊｾﾞｼﾛ_S = ?, ﾊｾﾞｼﾛ_W = ?, 内ﾊｾﾞｼﾛ_S = ?, 内ﾊｾﾞｼﾛ_W = ? WHERE 入力ＩＤ = ?",
                     {seams[0], seams[1], seams[2], seams[3], id});
  }
  static db::Value Stored(const char* table, const char* column, double id) {
    return Data_Con.Scalar(std::string("SELECT [") + column + "] FROM " + table + " WHERE 入力ＩＤ = ?", {id});
  }
  double elbow = 0, straight = 0;
};

TEST_F(CADLinkChangeTest, TheMenuListsTheJobNewestFirstAndShowsRowZero) {
  Start_F->Command2.UserClick();
  CADLinkChange_F_Form& f = *CADLinkChange_F;
  EXPECT_TRUE(f.Visible.get());
  EXPECT_EQ(f.Caption.get(), "Form1");
  ASSERT_EQ(f.List_Data.ListCount(), 2);
  const std::string bar = "\t  |  ";
  // SA-1: W1 0 shows R1 450; H1 12,345 whole; ends 1-4 共板, なし, FG, 共板 fitted to 9 bytes.
  EXPECT_EQ(f.List_Data.List(1), "SA" + vb::Space(14) + bar + "   1" + bar + "   ｴﾙﾎﾞ" + vb::Space(16) + bar + "  450" +
                                     bar + "12,345" + bar + "    2" + bar + " 0.5t" + bar + " " + bar + " " + bar +
                                     " 亜鉛鉄板    " + bar + "共板     " + bar + "なし     " + bar + "FG       " + bar +
                                     "共板     " + bar + "  7.3" + bar + "   .5" + bar + "     " + bar + "   10" + bar);
  EXPECT_EQ(f.List_ID, (std::vector<double>{straight, elbow}));
  // Row 0, the straight duct, in the edit row.
  EXPECT_EQ(f.TB_Name[0].Text.get(), "SB");
  EXPECT_EQ(f.TB_Name[1].Text.get(), "2");
  EXPECT_EQ(f.L_Name[2].Caption.get(), "定尺");
  EXPECT_EQ(f.CB_List[0].Text.get(), "0.8t");
  EXPECT_EQ(f.CB_List[1].Text.get(), "0.6t");
  EXPECT_EQ(f.CB_List[2].Text.get(), "1.2t");
  EXPECT_EQ(f.CB_List[6].Text.get(), "ﾒｯﾂ");
  EXPECT_EQ(f.CB_List[4].ListCount(), 18);

  // The elbow: its second and third thickness combos hidden; end 2 without a method hides its combo,
  // yet three combos are shown and so CB_List(4)-(6) get lists, the hidden end 2 one included, and end
  // 4's stays empty; end 3 (FG) shows its steel combos; the seam boxes hold the stored values.
  f.List_Data.UserSelect(1);
  EXPECT_FALSE(f.CB_List[1].Visible.get());
  EXPECT_FALSE(f.CB_List[2].Visible.get());
  EXPECT_FALSE(f.CB_List[5].Visible.get());
  EXPECT_EQ(f.CB_List[4].ListCount(), 18);  // end 1, list A
  EXPECT_EQ(f.CB_List[5].ListCount(), 19);  // end 2's list B, though hidden
  EXPECT_EQ(f.CB_List[6].ListCount(), 18);
  EXPECT_EQ(f.CB_List[7].ListCount(), 0);
  EXPECT_TRUE(f.CB_FG[4].Visible.get());
  EXPECT_TRUE(f.CB_FG[5].Visible.get());
  EXPECT_FALSE(f.CB_FG[0].Visible.get());
  EXPECT_EQ(f.CB_FG[4].ListIndex.get(), f.CB_FG[4].ListCount() >= 2 ? 1 : -1);
  EXPECT_EQ((Texts{f.TB_Size[0].Text.get(), f.TB_Size[1].Text.get(), f.TB_Size[2].Text.get(), f.TB_Size[3].Text.get()}),
            (Texts{"7.26", "0.5", "0", "10"}));

  // Enter walks 単品番号1 → 単品番号2 → the seam boxes, each text selected whole.
  f.TB_Name[0].SetFocus();
  f.TB_Name[0].Type("\r");
  EXPECT_EQ(f.ActiveControl(), &f.TB_Name[1]);
  f.TB_Name[1].Type("\r");
  EXPECT_EQ(f.ActiveControl(), &f.TB_Size[0]);
  EXPECT_EQ(f.TB_Size[0].SelLength.get(), 4);
}

// In English the list and the label show the shape's English name, and the joint lists still come from
// the shape the item stores: the elbow's ends get their lists as in Japanese.
TEST_F(CADLinkChangeTest, InEnglishTheElbowShowsItsEnglishNameAndStillGetsItsJointLists) {
  UI_Language = "英語";
  const std::string english = Data_Con.Scalar("SELECT 形状名_英語 FROM [Spec_形状名(角）] WHERE 形状名ＩＤ = 3").AsString("");
  ASSERT_FALSE(english.empty());
  ASSERT_NE(english, "ｴﾙﾎﾞ");
  Start_F->Command2.UserClick();
  CADLinkChange_F_Form& f = *CADLinkChange_F;
  f.List_Data.UserSelect(1);
  EXPECT_EQ(f.L_Name[2].Caption.get(), english);
  EXPECT_NE(f.List_Data.List(1).find(english), std::string::npos);
  EXPECT_EQ(f.CB_List[4].ListCount(), 18);  // end 1, list A
  EXPECT_EQ(f.CB_List[5].ListCount(), 19);  // end 2, list B
  EXPECT_EQ(f.CB_List[6].ListCount(), 18);
  UI_Language = "日本語";
}

// 単体: one item gets the edited thicknesses, material, both numbers and the seams; an untouched seam box
// writes the stored 7.26, not the list's 7.3; a plate the item lacks stays absent.
TEST_F(CADLinkChangeTest, SingleModeWritesTheOneItem) {
  Start_F->Command2.UserClick();
  CADLinkChange_F_Form& f = *CADLinkChange_F;
  f.List_Data.UserSelect(1);
  f.CB_List[0].UserSelect("1.6t");
  f.TB_Name[0].Text = "SC";
  f.TB_Name[1].Text = "7";
  f.TB_Size[1].Text = "1,5";  // a comma ends the number: 1
  f.CB_Rerpair.UserClick();
  EXPECT_EQ(Stored("Data_角_単体設定", "板厚ＩＤ1", elbow).AsDouble(), 7);
  EXPECT_EQ(Stored("Data_角_単体設定", "板厚ＩＤ2", elbow).AsDouble(), 0);
  EXPECT_EQ(Stored("Data_角_単体設定", "単品番号1", elbow).AsString(), "SC");
  EXPECT_EQ(Stored("Data_角_単体設定", "単品番号2", elbow).AsDouble(), 7);
  EXPECT_EQ(Stored("Data_角_展開設定", "ﾊｾﾞｼﾛ_S", elbow).AsDouble(), 7.26);
  EXPECT_EQ(Stored("Data_角_展開設定", "ﾊｾﾞｼﾛ_W", elbow).AsDouble(), 1);
  // The other item is untouched; the rebuilt list shows row 0 again.
  EXPECT_EQ(Stored("Data_角_単体設定", "単品番号1", straight).AsString(), "SB");
  EXPECT_EQ(f.TB_Name[0].Text.get(), "SB");
}

// 複数: every chosen item gets the same thicknesses, material and 単品番号1; 単品番号2 and the seams stay.
TEST_F(CADLinkChangeTest, MultipleModeWritesEveryChosenItem) {
  Start_F->Command2.UserClick();
  CADLinkChange_F_Form& f = *CADLinkChange_F;
  f.OB_Sel_P[1].UserClick();
  EXPECT_TRUE(f.List_DataSel.Visible.get());
  EXPECT_FALSE(f.List_Data.Visible.get());
  EXPECT_FALSE(f.TB_Name[1].Visible.get());
  EXPECT_FALSE(f.TB_Size[0].Visible.get());
  EXPECT_EQ(f.CB_List[0].Text.get(), "0.5t");
  f.List_DataSel.SetSelected(0, true);
  f.List_DataSel.SetSelected(1, true);
  f.CB_List[0].UserSelect("1.0t");
  f.CB_List[1].UserSelect("1.2t");
  f.TB_Name[0].Text = "SX";
  f.CB_Rerpair.UserClick();
  for (double id : {elbow, straight}) {
    EXPECT_EQ(Stored("Data_角_単体設定", "板厚ＩＤ1", id).AsDouble(), 4);
    EXPECT_EQ(Stored("Data_角_単体設定", "単品番号1", id).AsString(), "SX");
  }
  EXPECT_EQ(Stored("Data_角_単体設定", "板厚ＩＤ2", straight).AsDouble(), 5);
  EXPECT_EQ(Stored("Data_角_単体設定", "板厚ＩＤ2", elbow).AsDouble(), 0);
  EXPECT_EQ(Stored("Data_角_単体設定", "単品番号2", elbow).AsDouble(), 1);
  EXPECT_EQ(Stored("Data_角_展開設定", "ﾊｾﾞｼﾛ_S", elbow).AsDouble(), 7.26);
  EXPECT_EQ(f.List_DataSel.SelCount(), 0);
}

// A failure in the second table takes back the first: both tables as they were, and the user told.
TEST_F(CADLinkChangeTest, AFailureInTheSecondTableLeavesBothUnchanged) {
  Data_Con.Execute("CREATE TRIGGER fail_tenkai BEFORE UPDATE ON Data_角_展開設定 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  Start_F->Command2.UserClick();
  CADLinkChange_F_Form& f = *CADLinkChange_F;
  f.TB_Name[0].Text = "ZZ";
  f.TB_Size[0].Text = "99";
  dialogs.Answer(vb::vbOK, std::nullopt, "修正エラー");
  f.CB_Rerpair.UserClick();
  EXPECT_EQ(Stored("Data_角_単体設定", "単品番号1", straight).AsString(), "SB");
  EXPECT_EQ(Stored("Data_角_展開設定", "ﾊｾﾞｼﾛ_S", straight).AsDouble(), 8);
}

TEST_F(CADLinkChangeTest, AJobWithoutSquareItemsShowsMessage6AndNoForm) {
  Bukken_ID = Job();
  dialogs.Answer(vb::vbOK, "入力データがありません", "データ選択エラー");
  Start_F->Command2.UserClick();
  EXPECT_FALSE(CADLinkChange_F->Visible.get());
}

}  // namespace
}  // namespace cadlink_change_f_test
}  // namespace mrx6
