// Items whose options the entry form offers develop on a new installation with the shop's first
// specification and job: a short duct wrapped at one end (ｸﾞﾙ巻き), whose split wrap plate the settings give
// no join place; a hopper divided in two; a variable elbow divided after a completion ("+").
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "mrx6/checks/check_options.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/handover/nest_items.h"
#include "mrx6/handover/nest_transfer.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/program/sizes_develop_fixture.h"

namespace mrx6 {
namespace wrapped_divided_develop_test {
namespace {

class WrappedDividedDevelopTest : public testing::SizesDevelopTest {
 protected:
  // Registered as the form shows it (no further "+", which would set the options anew) and developed:
  // stored, with its plates' plasma area. The ends left without a joint take TFD, as the shop leaves them.
  void Expect_Developed() {
    const std::string shown = Shown();
    Input_F_Entry& f = *Input_F_E;
    for (int16_t end = 0; end < 4; ++end) {
      vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
      if (joint.Visible && joint.Enabled && joint.Text.get().empty()) joint.UserSelect(std::string_view(Word_TFD));
    }
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    host.undeveloped.clear();
    f.CB_Out.UserClick();
    EXPECT_GT(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before) << shown;
    EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();
    EXPECT_GT(Last_Stored("SELECT ﾌﾟﾗｽﾞﾏ㎡数 FROM Data_角_㎡数"), 0) << shown;
  }
  // A value of the item registered last.
  double Last_Stored(const std::string& select) {
    return Data_Con.Scalar(select + " WHERE 入力ＩＤ = (SELECT MAX(入力ＩＤ) FROM Data_角_単体設定)").AsDouble();
  }
  // The piece completed with "+", which shows its ends' joints and its options.
  static void Completed() {
    Input_F_E->Size[26].Text = "";
    Input_F_E->Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
  }
  double Stored_Size(const char* column) { return Last_Stored(std::string("SELECT ") + column + " FROM Data_角_ｻｲｽﾞ"); }
  static double Stored_Division_Id(const char* word) {
    return Data_Con.Scalar("SELECT 分割数ID FROM [Spec_分割数] WHERE 分割数 = ?", {std::string(word)}).AsDouble();
  }
};

// A new installation's end-plate settings take no wrap plate whole (its one-piece length is 0) and set no
// join place for the two halves, which no dialog edits: the short duct wrapped at end 2 develops its wrap in
// two halves joined at the corner, its cheek plates and the two halves in the sheet area.
TEST_F(WrappedDividedDevelopTest, AShortDuctWrappedAtOneEndDevelops) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("短管", {{"W1", 1, "500", ""}, {"H1", 1, "300", ""}, {"L1", 1, "600", ""}});
  Completed();
  Input_F_E->CB_Kuti[3].UserSelect(std::string_view("ｸﾞﾙ巻き"));
  Expect_Developed();
  EXPECT_EQ(Data_Con
                .Scalar("SELECT a.工法名 FROM Data_角_接続口 c JOIN Spec_工法 a ON a.工法ＩＤ = c.[2工法ID] "
                        "WHERE c.入力ＩＤ = (SELECT MAX(入力ＩＤ) FROM Data_角_接続口)")
                .AsString(""),
            "ｸﾞﾙ巻き");
}

// ﾎｯﾊﾟｰ divided in two: the division's whole offsets leave the width at the division, so that both parts
// close. W1 600 to W2 480 over L1 1000 with S1 100 (F1 = F2 = 60) moves each side 26.51 by the division:
// R1 26 and R2 27 leave 547, not the 546 the division line measures.
TEST_F(WrappedDividedDevelopTest, ADividedHopperDevelopsBothParts) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("SA", "1");
  Typed_Sizes("ﾎｯﾊﾟｰ", {});
  Completed();
  Input_F_E->CB_Bunkatu.UserSelect(std::string_view("2分割"));
  Expect_Developed();

  Item_Number("SA", "2");
  Typed_Sizes("ﾎｯﾊﾟｰ", {{"W1", 1, "600", ""}, {"W2", 1, "480", ""}, {"L1", 1, "1000", ""}, {"F1", 1, "60", ""},
                        {"S1", 1, "100", ""}, {"S2", 1, "0", ""}});
  Completed();
  Input_F_E->CB_Bunkatu.UserSelect(std::string_view("2分割"));
  Expect_Developed();
  EXPECT_EQ(Last_Stored("SELECT 分割数 FROM Data_角_単体設定"), Stored_Division_Id("2分割"));
  EXPECT_EQ(Stored_Size("W3"), 547);
  EXPECT_EQ(Stored_Size("R1") + Stored_Size("R2"), 600 - 547);
}

// A division chosen after a completion ("+") lasts until the next completion, which sets the division
// anew from the sizes (undivided, for these sizes) and shows it: 可変ｴﾙﾎﾞ_内 on its proposals, "+", 2分割, H1
// typed again, "+", 登録 is stored undivided, as its list then shows, with the sizes worked out for that.
// Divided after the last "+" it is stored with its division's sizes: the joint between the pieces as wide
// and high as the ends' means, each piece turning half the bend. Either way the item stored is handed over
// to NEST.
TEST_F(WrappedDividedDevelopTest, AVariableElbowIsStoredWithTheDivisionItsListShows) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  Typed_Sizes("可変ｴﾙﾎﾞ_内", {});
  Completed();
  f.CB_Bunkatu.UserSelect(std::string_view("2分割"));
  const std::string h1 = f.Size[Box_Of("H1", 1)].Text.get();
  Type_Sizes({{"H1", 1, h1.c_str(), ""}});
  Completed();
  EXPECT_EQ(f.CB_Bunkatu.Text.get(), "無");
  Expect_Developed();
  EXPECT_EQ(Last_Stored("SELECT 分割数 FROM Data_角_単体設定"), Stored_Division_Id("無"));
  const double undivided = Last_Stored("SELECT 入力ＩＤ FROM Data_角_単体設定");

  Item_Number("SA", "2");
  Typed_Sizes("可変ｴﾙﾎﾞ_内", {});
  Completed();
  f.CB_Bunkatu.UserSelect(std::string_view("2分割"));
  Expect_Developed();
  EXPECT_EQ(Last_Stored("SELECT 分割数 FROM Data_角_単体設定"), Stored_Division_Id("2分割"));
  EXPECT_EQ(Stored_Size("W3"), (Stored_Size("W1") + Stored_Size("W2")) / 2);
  EXPECT_EQ(Stored_Size("H3"), (Stored_Size("H1") + Stored_Size("H2")) / 2);
  EXPECT_GT(Stored_Size("W3"), 0);
  EXPECT_EQ(Stored_Size("Sita2"), Stored_Size("Sita1") / 2);
  EXPECT_GT(Stored_Size("Sita2"), 0);
  const double divided = Last_Stored("SELECT 入力ＩＤ FROM Data_角_単体設定");

  Nest_Target = "NEST";
  Nest_Folder = home.string();
  Nest_Item_List = {{undivided, -1, 1, "0.5"}, {divided, -1, 1, "0.5"}};
  Nest_Item_LastKaku = Nest_Item_LastMaru = Nest_Item_Last = 1;
  ASSERT_TRUE(Nest_Items_Handover());
  EXPECT_EQ(NestItem_Skip_Reasons, std::vector<std::string>{});
  for (double id : {undivided, divided})
    EXPECT_TRUE(Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsBool(false)) << id;
}

// Every shape the entry form offers whose rows divide it, on its proposed sizes: a division chosen in its
// list after a completion and the item completed again leave the list showing the division the item now
// has, the one it is stored with.
TEST_F(WrappedDividedDevelopTest, EveryDivisionListShowsTheDivisionAfterACompletion) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  int listed = 0, n = 0;
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Family_Shape& shape : family.shapes) {
      const Division_Options& o = shape.division_options;
      const Division_Rows& d = shape.division;
      const bool divides = o.reinforcement_while_undivided || o.angles || d.count_shown || d.split || d.own_count ||
                           d.by_bend != nullptr;
      if (shape.check == nullptr || !divides) continue;
      SCOPED_TRACE(shape.name);
      Item_Number("SA", std::to_string(++n));
      Typed_Sizes(shape.name, {});
      // Shapes that do not complete on their proposals (the opening boxes, which wait for their
      // openings) show no options to choose.
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
      if (Figure_Ready != -1) continue;
      if (!f.F_BunKatu.Visible || !f.CB_Bunkatu.Visible || f.CB_Bunkatu.ListCount() < 2) continue;
      ++listed;
      const int16_t other = f.CB_Bunkatu.ListIndex == 1 ? int16_t{0} : int16_t{1};
      f.CB_Bunkatu.UserSelect(std::string_view(f.CB_Bunkatu.List(other)));
      Completed();
      EXPECT_EQ(Division_Count(f.CB_Bunkatu.Text.get()), Bunkatu_Su[0]) << f.CB_Bunkatu.Text.get();
    }
  EXPECT_GT(listed, 0);
}


// A double taper elbow divides only while its ends are as wide. 2分割 chosen on its proposals (300 wide at
// either end), then W2 typed 400 and 登録 without another "+": the list is back on 無 and the item is stored
// undivided, not with a division its two pieces cannot close on, and is developed and handed over.
TEST_F(WrappedDividedDevelopTest, ADoubleTaperElbowMadeOfTwoWidthsIsStoredUndivided) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  Typed_Sizes("両ﾃｰﾊﾟｰｴﾙﾎﾞ", {});
  ASSERT_EQ(f.Size[Box_Of("W1", 1)].Text.get(), f.Size[Box_Of("W2", 1)].Text.get());
  Completed();
  f.CB_Bunkatu.UserSelect(std::string_view("2分割"));
  Type_Sizes({{"W2", 1, "400", "45°しか分割できません！\r(F1-S2) = (F2-S1) にして下さい。"}});
  EXPECT_EQ(f.CB_Bunkatu.Text.get(), "無");
  Expect_Developed();
  EXPECT_EQ(Last_Stored("SELECT 分割数 FROM Data_角_単体設定"), Stored_Division_Id("無"));
  EXPECT_EQ(Stored_Size("W2"), 400);
  const double id = Last_Stored("SELECT 入力ＩＤ FROM Data_角_単体設定");

  Nest_Target = "NEST";
  Nest_Folder = home.string();
  Nest_Item_List = {{id, -1, 1, "0.5"}};
  Nest_Item_LastKaku = Nest_Item_LastMaru = Nest_Item_Last = 1;
  ASSERT_TRUE(Nest_Items_Handover());
  EXPECT_EQ(NestItem_Skip_Reasons, std::vector<std::string>{});
  EXPECT_TRUE(Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsBool(false));
}

// A variable elbow divided in two turns each piece half the bend. On the proposals (400 wide at either end,
// 45°), W2 typed 440 still divides: both pieces are developed. W2 typed 603 widens each piece faster than
// its 22.5° turns (the first piece's outer corner lies some 105 mm past the joint), so 2分割 is refused
// and put back on 無, and the item is developed undivided instead of being stored with pieces that do not
// close.
TEST_F(WrappedDividedDevelopTest, AVariableElbowWideningTooFastForItsHalfBendsIsNotDivided) {
  struct Case {
    const char* shape;
    const char* w2;
    bool divides;
  };
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  int n = 0;
  for (const Case& c : {Case{"可変ｴﾙﾎﾞ_内", "440", true}, Case{"可変ｴﾙﾎﾞ_内", "603", false}}) {
    SCOPED_TRACE(std::string(c.shape) + " W2 " + c.w2);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes(c.shape, {});
    ASSERT_EQ(f.Size[Box_Of("W1", 1)].Text.get(), "400");
    Type_Sizes({{"W2", 1, c.w2, ""}});
    Completed();
    host.said.clear();
    f.CB_Bunkatu.UserSelect(std::string_view("2分割"));
    if (c.divides) {
      EXPECT_EQ(host.said, std::vector<std::string>{});
      EXPECT_EQ(f.CB_Bunkatu.Text.get(), "2分割");
    } else {
      EXPECT_EQ(host.said, std::vector<std::string>{"MRX6: このｻｲｽﾞでは分割展開できません！"});
      EXPECT_EQ(f.CB_Bunkatu.Text.get(), "無");
    }
    Expect_Developed();
    EXPECT_EQ(Last_Stored("SELECT 分割数 FROM Data_角_単体設定"), Stored_Division_Id(c.divides ? "2分割" : "無"));
    EXPECT_EQ(Stored_Size("W3"), c.divides ? 420 : 0);
  }
}

}  // namespace
}  // namespace wrapped_divided_develop_test
}  // namespace mrx6
