#include "mrx6/entry/renzoku_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mrx6/entry/registration_fixture.h"

namespace mrx6 {
namespace {

class RenzokuTest : public testing::RegistrationTest {
 protected:
  void SetUp() override {
    RegistrationTest::SetUp();
    // The program's consecutive writer, observed: the rows it is handed, then the user's answer to its
    // confirmation.
    DataKaku_Save_Ren = [this, real = DataKaku_Save_Ren](Item_Size& sizes, int16_t mekura) {
      EXPECT_EQ(&sizes, &Input_F->Sizes());  // the pieces copy the entry form's item
      ren_calls.push_back({mekura, Input_F->Size[26].Text, {}});
      const int n = static_cast<int>(vb::Val(Input_F->Size[26].Text.get()));
      for (int i = 0; i < n; ++i)
        ren_calls.back().rows.push_back(Renzoku_Rows[i].Tanpin1 + "/" + vb::CStr(Renzoku_Rows[i].Tanpin2) + " " +
                                        Renzoku_Rows[i].Free);
      Confirm_Answer();
      real(sizes, mekura);
    };
  }

  // 登録 of a completed item with 連番登録 on: the dialog opens on its n pieces.
  連続登録2_F_Form& Open_Run(const char* nbr1, const char* nbr2, const char* quantity, const char* free_text = "K1",
                           bool with_opening = false) {
    Complete_Straight();
    if (with_opening) Kaikou_List[2][3].Men = 2;  // one opening on face 2, as the opening entry leaves it
    auto& f = *Input_F_E;
    f.TB_TanpinNbr1.Text = nbr1;
    f.TB_TanpinNbr2.Text = nbr2;
    f.TB_YobiNo.Text = free_text;
    f.Size[26].Text = quantity;
    Renban_Mode = 1;
    f.CB_Out.UserClick();
    EXPECT_TRUE(vb::Forms::IsLoaded("連続登録2_F"));
    return *連続登録2_F;
  }

  static std::vector<std::string> Shown(vb::ControlArray<vb::TextBox>& boxes) {
    std::vector<std::string> texts;
    for (vb::TextBox& box : boxes)
      if (box.Visible) texts.push_back(box.Text);
    return texts;
  }

  struct Ren_Call {
    int16_t mekura;
    std::string quantity;
    std::vector<std::string> rows;
  };
  std::vector<Ren_Call> ren_calls;
};

TEST_F(RenzokuTest, ThreeNumberedPiecesAreRegisteredRowByRow) {
  Complete_Straight();
  Input_F->CK_Mekura[0].Value = vb::vbChecked;
  auto& d = Open_Run("A1", "5", "3");

  // One row per piece: the form's number 1 and free text, number 2 counted on from the form's.
  EXPECT_EQ(Shown(d.TB_Tanpin1), (std::vector<std::string>{"A1", "A1", "A1"}));
  EXPECT_EQ(Shown(d.TB_Tanpin2), (std::vector<std::string>{"5", "6", "7"}));
  EXPECT_EQ(Shown(d.TB_Free), (std::vector<std::string>{"K1", "K1", "K1"}));
  EXPECT_EQ(d.L_Number[2].Caption, "3");
  EXPECT_FALSE(d.L_Number[3].Visible);
  EXPECT_FALSE(d.CB_BeforeNext[0].Visible);
  EXPECT_FALSE(d.CB_BeforeNext[1].Visible);
  EXPECT_TRUE(saved.empty());  // 登録 hands over; it writes nothing itself

  // Modal: the entry form is out of the user's reach, and a change made to it from code meanwhile
  // does not change how many pieces are registered.
  EXPECT_FALSE(Input_F->Enabled);
  EXPECT_THROW(Input_F->CB_Out.UserClick(), vb::RuntimeError);
  Input_F->Size[26].Text = "5";

  d.CB_DXF_Make.UserClick();

  ASSERT_EQ(ren_calls.size(), 1u);
  EXPECT_EQ(ren_calls[0].mekura, -1);
  EXPECT_EQ(ren_calls[0].quantity, "3");
  EXPECT_EQ(ren_calls[0].rows, (std::vector<std::string>{"A1/5 K1", "A1/6 K1", "A1/7 K1"}));
  // Stored: the three pieces A1 5 to 7, each with the closing plate of its blanked end 1 under it.
  EXPECT_EQ(Data_Con.Scalar("SELECT GROUP_CONCAT(n) FROM (SELECT CAST(単品番号2 AS INTEGER) AS n FROM Data_角_単体設定 "
                            "WHERE 単品番号1 = 'A1' AND 関連No = 0 ORDER BY 単品番号2)")
                .AsString(),
            "5,6,7");
  EXPECT_EQ(Count("Data_角_単体設定", "関連No", Stored_Id()), 1);
  EXPECT_FALSE(vb::Forms::IsLoaded("連続登録2_F"));
  EXPECT_TRUE(Input_F->Enabled);
}

// Every row's number is checked as a single registration checks one: nothing is registered, the dialog
// stays open on the row at fault.
TEST_F(RenzokuTest, RowNumbersAreCheckedBeforeAnythingIsRegistered) {
  struct Case {
    const char* name;
    std::function<void(連続登録2_F_Form&)> arrange;
    const char* prompt;  // nullptr: accepted
    std::function<vb::TextBox&(連続登録2_F_Form&)> focus;
  };
  const std::vector<Case> cases = {
      {"number already in the job", [this](連続登録2_F_Form&) { Stored_Item("A1", "6"); },
       "同じ単品番号がある為登録出来ません。", [](連続登録2_F_Form& d) -> vb::TextBox& { return d.TB_Tanpin2[1]; }},
      {"the same number twice in the run",
       [](連続登録2_F_Form& d) {
         d.TB_Tanpin2[2].Text = "5";
         d.TB_Tanpin2[2].PressKey(vb::vbKeyReturn);  // row 3 renumbered to 5, the number of row 1
       },
       "同じ単品番号がある為登録出来ません。", [](連続登録2_F_Form& d) -> vb::TextBox& { return d.TB_Tanpin2[2]; }},
      {"number 2 emptied without Enter", [](連続登録2_F_Form& d) { d.TB_Tanpin2[1].Text = ""; },
       "入力値は 1 ～　998 にしてください。", [](連続登録2_F_Form& d) -> vb::TextBox& { return d.TB_Tanpin2[1]; }},
      {"number 1 emptied without Enter", [](連続登録2_F_Form& d) { d.TB_Tanpin1[0].Text = ""; },
       "単品番号1が正常に入力されていない為登録出来ません。",
       [](連続登録2_F_Form& d) -> vb::TextBox& { return d.TB_Tanpin1[0]; }},
      {"最新制御盤 takes repeated numbers",
       [this](連続登録2_F_Form& d) {
         Stored_Item("A1", "6");
         Seigyoban_Kind = 1;
         d.TB_Tanpin2[2].Text = "5";
         d.TB_Tanpin2[2].PressKey(vb::vbKeyReturn);
       },
       nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    Seigyoban_Kind = 0;
    ren_calls.clear();
    auto& d = Open_Run("A1", "5", "3");
    c.arrange(d);
    if (c.prompt) dialogs.Answer(vb::vbOK, c.prompt, "入力エラー");
    d.CB_DXF_Make.UserClick();
    if (!c.prompt) {
      EXPECT_EQ(ren_calls.size(), 1u);
      continue;
    }
    EXPECT_TRUE(ren_calls.empty());
    ASSERT_TRUE(vb::Forms::IsLoaded("連続登録2_F"));
    EXPECT_TRUE(c.focus(d).HasFocus());
    EXPECT_FALSE(Input_F->Enabled);
    d.CB_Return.UserClick();
    EXPECT_TRUE(Input_F->Enabled);
  }
  EXPECT_TRUE(saved.empty());
}

TEST_F(RenzokuTest, AnEmptiedNumberKeepsThePage) {
  auto& d = Open_Run("A1", "5", "25");
  d.TB_Tanpin2[4].Text = "";
  dialogs.Answer(vb::vbOK, "入力値は 1 ～　998 にしてください。", "入力エラー");
  d.CB_BeforeNext[1].UserClick();
  EXPECT_EQ(d.Page, 0);
  EXPECT_EQ(Renzoku_Rows[4].Tanpin2, 9);  // the row keeps its number
  EXPECT_TRUE(d.TB_Tanpin2[4].HasFocus());
}

TEST_F(RenzokuTest, PagesOfTwentyRows) {
  struct Page_View {
    bool back;
    const char* back_caption;
    bool forward;
    const char* forward_caption;
    int rows;
  };
  struct Case {
    const char* quantity;
    std::vector<Page_View> pages;
  };
  const std::vector<Case> cases = {
      {"20", {{false, nullptr, false, nullptr, 20}}},
      {"21", {{false, nullptr, true, "21 ～ 21 →", 20}, {true, "← 1 ～ 20", false, nullptr, 1}}},
      {"45",
       {{false, nullptr, true, "21 ～ 40 →", 20},
        {true, "← 1 ～ 20", true, "41 ～ 45 →", 20},
        {true, "← 21 ～ 40", false, nullptr, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quantity);
    auto& d = Open_Run("A1", "1", c.quantity);
    for (std::size_t p = 0; p < c.pages.size(); ++p) {
      SCOPED_TRACE(p);
      const Page_View& v = c.pages[p];
      if (p > 0) d.CB_BeforeNext[1].UserClick();
      EXPECT_EQ(d.Page, static_cast<int16_t>(p));
      EXPECT_EQ(d.CB_BeforeNext[0].Visible, v.back);
      if (v.back) {
        EXPECT_EQ(d.CB_BeforeNext[0].Caption, v.back_caption);
      }
      EXPECT_EQ(d.CB_BeforeNext[1].Visible, v.forward);
      if (v.forward) {
        EXPECT_EQ(d.CB_BeforeNext[1].Caption, v.forward_caption);
      }
      EXPECT_EQ(static_cast<int>(Shown(d.TB_Tanpin2).size()), v.rows);
      // The first row of page p is piece 20p + 1, number 2 counted on from 1.
      EXPECT_EQ(d.L_Number[0].Caption, vb::CStr(20.0 * p + 1));
      EXPECT_EQ(d.TB_Tanpin2[0].Text, vb::CStr(20.0 * p + 1));
    }
    d.CB_Return.UserClick();
  }
  auto& d = Open_Run("A1", "1", "300");
  EXPECT_EQ(d.Page_Count, 15);
}

TEST_F(RenzokuTest, EnterInNumberTwoRenumbersFromThatRowOn) {
  struct Case {
    int16_t row;
    const char* typed;
    std::vector<std::string> numbers;
    const char* refusal;
    int16_t focus;
  };
  const std::vector<Case> cases = {
      {2, "10", {"5", "6", "10", "11", "12"}, nullptr, 3},
      {0, "998", {"998", "999", "1000", "1001", "1002"}, nullptr, 1},  // only the typed value is limited
      {4, "3", {"5", "6", "7", "8", "3"}, nullptr, 0},                  // after the last row: row 1 of the page
      {1, "0", {"5", "6", "7", "8", "9"}, "入力値は 1 ～　998 にしてください。", 1},
      {1, "999", {"5", "6", "7", "8", "9"}, "入力値は 1 ～　998 にしてください。", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    auto& d = Open_Run("A1", "5", "5");
    d.TB_Tanpin2[c.row].Text = c.typed;
    d.TB_Tanpin2[c.row].PressKey('x');  // not a digit: dropped
    if (c.refusal) dialogs.Answer(vb::vbOK, c.refusal, "入力エラー");
    d.TB_Tanpin2[c.row].PressKey(vb::vbKeyReturn);
    std::vector<std::string> rows;
    rows.reserve(5);
    for (int i = 0; i < 5; ++i) rows.push_back(vb::CStr(Renzoku_Rows[i].Tanpin2));
    EXPECT_EQ(rows, c.numbers);
    if (!c.refusal) {
      EXPECT_EQ(Shown(d.TB_Tanpin2), c.numbers);
    }
    EXPECT_TRUE(d.TB_Tanpin2[c.focus].HasFocus());
    d.CB_Return.UserClick();
  }
}

TEST_F(RenzokuTest, OpeningsGoWithTheFirstPieceUntilChosenOtherwise) {
  auto& r = Open_Run("A1", "5", "25", "K1", /*with_opening=*/true);
  EXPECT_EQ(r.CK_Kaikou[0].Value, vb::vbChecked);
  EXPECT_EQ(r.CK_Kaikou[1].Value, vb::vbUnchecked);

  r.CB_CKOnOFF[1].UserClick();  // ON: every row of every page
  EXPECT_EQ(Renzoku_Rows[24].Kaikou, -1);
  EXPECT_EQ(r.CK_Kaikou[19].Value, vb::vbChecked);
  r.CK_Kaikou[3].UserClick();  // one piece without
  EXPECT_EQ(Renzoku_Rows[3].Kaikou, 0);
  r.CB_CKOnOFF[0].UserClick();  // OFF
  for (int i = 0; i < 25; ++i) EXPECT_EQ(Renzoku_Rows[i].Kaikou, 0) << i;

  // Text typed but not confirmed with Enter gives way to the stored rows when the page is redrawn.
  r.TB_Free[1].Text = "typed";
  r.CB_CKOnOFF[1].UserClick();
  EXPECT_EQ(r.TB_Free[1].Text, "K1");
  r.CB_Return.UserClick();

  // An item without openings starts with no piece ticked.
  auto& d = Open_Run("A1", "5", "3");
  EXPECT_EQ(d.CK_Kaikou[0].Value, vb::vbUnchecked);
}

TEST_F(RenzokuTest, CopyGivesEveryPieceTheFirstPiecesNumber) {
  auto& d = Open_Run("A1", "5", "25");
  d.TB_Free[0].Text = "Z";
  d.CK_Kaikou[0].Value = vb::vbChecked;
  d.CB_BeforeNext[1].UserClick();  // leaving page 1 stores what its boxes showed
  d.CB_Copy.UserClick();           // on page 2: taken from the stored row 1
  for (int i = 0; i < 25; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Renzoku_Rows[i].Tanpin2, 5);
    EXPECT_EQ(Renzoku_Rows[i].Free, "Z");
    EXPECT_EQ(Renzoku_Rows[i].Kaikou, -1);
    EXPECT_EQ(Renzoku_Rows[i].Tanpin1, "A1");
  }
  EXPECT_EQ(d.TB_Tanpin2[4].Text, "5");  // row 25 on page 2
}

TEST_F(RenzokuTest, CancelRegistersNothing) {
  auto& d = Open_Run("A1", "5", "3");
  d.CB_Return.UserClick();
  EXPECT_TRUE(ren_calls.empty());
  EXPECT_FALSE(vb::Forms::IsLoaded("連続登録2_F"));
  EXPECT_TRUE(Input_F->Enabled);
}

}  // namespace
}  // namespace mrx6
