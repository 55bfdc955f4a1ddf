// What a new shop meets on the entry form of a new installation, beside the shapes it walks most: the
// square-to-round piece registered with the joints its ends start at and with one the user chose, an
// opening entered on the opening form marked for the opening-detail sheet, a two-way branch whose
// typed S1 is refused with the bound's right direction, round checks taking the limits they show, an
// angle hopper that does not stand keeping the boxes to correct it in, a divided beam wrap refused
// back to its length rule, an elbow whose outer radius would cut into its inner one refused to the
// largest that clears and registered developed, and a fixture pipe's length and a U pipe's leg shorter
// than their joints' straights refused to the length the joint needs.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/kaikou_f_entry.h"
#include "mrx6/entry/shape_pads.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/report_state.h"
#include "platform/process/testing/path_first.h"
#include "platform/sheet/workbook.h"
#include "platform/text/vb_number.h"
#include "mrx6/forms/kaikou_f.h"
#include "mrx6/program/cadlink_fresh_fixture.h"

namespace mrx6 {
namespace fresh_entry_faults_test {
namespace {

class FreshEntryTest : public testing::FreshCADLinkTest {
 protected:
  void SetUp() override {
    FreshCADLinkTest::SetUp();
    First_Specification();
    First_Job();
    Start_F->CB_KakuInput.UserClick();
  }
  // Enter in each size box from the one the form chose until the box of `symbol`, the proposals taken.
  // A click into the first size box, where the Enter chain starts again.
  static void Size_TBox_Select_First() { Input_F_E->Size[0].UserClick(); }
  static void Enter_Up_To(const std::string& symbol) {
    Input_F_Entry& f = *Input_F_E;
    for (int steps = 0; Size_Index <= 25 && steps < 30; ++steps) {
      if (f.LabelN[Size_Index].Caption.get() == symbol) return;
      f.Size[Size_Index].Type("\r");
    }
    FAIL() << "no box " << symbol;
  }
  bool Registered() {
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    dialogs.Answer(vb::vbOK, Msg_Text(34));
    Input_F_E->CB_Out.UserClick();
    return Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32() > before;
  }
  // The stored joint name of end 1 of the item registered last.
  static std::string Stored_Joint() {
    return Data_Con
        .Scalar("SELECT a.工法名 FROM Data_角_接続口 c JOIN Spec_工法 a ON a.工法ＩＤ = c.[1工法ID] "
                "WHERE c.入力ＩＤ = (SELECT MAX(入力ＩＤ) FROM Data_角_接続口)")
        .AsString("");
  }
};

// The square-to-round piece starts its square end at 共板FG, which the new installation's joint methods
// hold: it registers so, and with 共板 chosen after "+".
TEST_F(FreshEntryTest, TheSquareToRoundPieceRegistersWithTheJointsItStartsAtAndOneChosen) {
  Input_F_Entry& f = *Input_F_E;
  f.CB_Kakumaru.UserClick();
  ASSERT_EQ(Shape_Name, "角丸");
  for (const char* number : {"1", "2"}) {
    SCOPED_TRACE(number);
    Item_Number("SA", number);
    Sizes_Typed({});
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    EXPECT_EQ(f.CB_Kuti[0].Text.get(), "共板FG");
    const bool chosen = std::string_view(number) == "2";
    if (chosen) f.CB_Kuti[0].UserSelect(std::string_view("共板"));
    ASSERT_TRUE(Registered());
    EXPECT_EQ(Stored_Joint(), chosen ? "共板" : "共板FG");
  }
}

// An opening typed on the opening form of a short duct is stored marked for the opening-detail sheet,
// which then prints it.
TEST_F(FreshEntryTest, AnOpeningEnteredOnTheFormIsMarkedForTheOpeningSheet) {
  Input_F_Entry& f = *Input_F_E;
  f.CB_Tyoku.UserClick();
  f.CBs_Choku[1].UserClick();
  ASSERT_EQ(Shape_Name, "短管");
  Item_Number("SA", "1");
  Sizes_Typed({{"W1", "500"}, {"H1", "300"}, {"L1", "600"}});
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  ASSERT_TRUE(f.CB_Kaikou.Enabled);
  f.CB_Kaikou.UserClick();
  ASSERT_TRUE(Kaikou_F.IsLoaded());
  Kaikou_F_Entry& k = Kaikou_F_E();
  k.CBox_Kei[0].Text = "四角";
  k.CBox_Kei[0].Type("\r");
  for (auto [box, value] : {std::pair{&k.TB_X[0], "100"}, {&k.TB_Y[0], "100"}, {&k.TB_Size1[0], "100"},
                            {&k.TB_Size2[0], "50"}})
    box->Type(std::string(value) + "\r");
  k.CB_Exit.UserClick();
  ASSERT_TRUE(Registered());
  EXPECT_EQ(Rows_Of("SELECT 印刷ﾌﾗｸﾞ FROM Data_角_開口"), (std::vector<std::vector<db::Value>>{{true}}));
}

// 2又_R-S with W1 800: S1 may be at most W1 − 50 = 750, so a typed 900 is refused saying 以下.
TEST_F(FreshEntryTest, ATwoWayBranchTellsTheUpperBoundOfS1) {
  Input_F_Entry& f = *Input_F_E;
  f.CBb_2_Mata.UserClick();
  f.CBs_2_Mata[0].UserClick();
  ASSERT_EQ(Shape_Name, "２又_R-S");
  Item_Number("SA", "1");
  ASSERT_EQ(f.LabelN[Size_Index].Caption.get(), "W1");
  f.Size[Size_Index].Text = "";
  f.Size[Size_Index].Type("800\r");
  Enter_Up_To("S1");
  dialogs.Answer(vb::vbOK, "S1は750以下を入力して下さい");
  f.Size[Size_Index].Text = "";
  f.Size[Size_Index].Type("900\r");
  EXPECT_EQ(f.LabelN[Size_Index].Caption.get(), "S1");
}

// A limit a round check works out (a collar's depth below its saddle, a leg past the crotch) is shown
// with fifteen digits; typed as shown it is taken, on whichever side of the exact limit the shown
// digits fall. 丸ﾋﾟﾝｷｰ W1 100, W2 20: the saddle is 50 − √(50² − 10²), C3 at most W1 − saddle − 5
// = 93.98979485566356, shown 93.9897948556636. 丸WRE管 W1 310, θ 45: the main leg at least
// 30 + 155 / tan 67.5° = 94.20310216782974, shown 94.2031021678297.
TEST_F(FreshEntryTest, ARoundCheckTakesTheLimitItsRefusalShows) {
  struct Row {
    const char* shape;
    vb::ControlArray<vb::CommandButton> Input_F_Form::*button;
    std::map<std::string, std::string> sizes;
    const char* box;
    const char* beyond;
    const char* refusal;
    const char* shown;
  };
  const Row rows[] = {
      {"丸ﾋﾟﾝｷｰ", &Input_F_Form::CB_Maru_Pinky, {{"W1", "100"}, {"W2", "20"}}, "C3", "99",
       "93.9897948556636以下を入力して下さい！", "93.9897948556636"},
      {"丸WRE管", &Input_F_Form::CB_Maru_WRE, {{"W1", "310"}, {"θ", "45"}}, "F1", "90",
       "94.2031021678297以上を入力して下さい！", "94.2031021678297"},
  };
  Input_F_Entry& f = *Input_F_E;
  int number = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shape);
    Item_Number("SA", std::to_string(++number));
    f.Select_Input_Kind("丸ダクト入力");
    (f.*row.button)[0].UserClick();
    ASSERT_EQ(Shape_Name, row.shape);
    Size_TBox_Select_First();
    for (int steps = 0; Size_Index <= 25 && steps < 30; ++steps) {
      const std::string symbol = f.LabelN[Size_Index].Caption.get();
      if (symbol == row.box) break;
      const auto typed = row.sizes.find(symbol);
      if (typed != row.sizes.end()) f.Size[Size_Index].Text = "";
      f.Size[Size_Index].Type((typed != row.sizes.end() ? typed->second : std::string()) + "\r");
    }
    ASSERT_EQ(f.LabelN[Size_Index].Caption.get(), row.box);
    vb::TextBox& box = f.Size[Size_Index];
    dialogs.Answer(vb::vbOK, row.refusal);
    box.Text = "";
    box.Type(std::string(row.beyond) + "\r");
    ASSERT_EQ(&f.Size[Size_Index], &box);
    // Typed as shown: no message, and the box keeps it.
    box.Text = "";
    box.Type(std::string(row.shown) + "\r");
    EXPECT_EQ(box.Text.get(), row.shown);
  }
}

// 角度ﾎｯﾊﾟｰ with W1 1: W2 follows it at 1, too short to span a rise, and L2 is proposed level with L1;
// L2 typed 500, 150 above the L1 of 350, then has no shape, and the check says so. Its boxes stay on the sketch, so the
// user corrects W1 where it is and the hopper stands again.
TEST_F(FreshEntryTest, AnAngleHopperThatDoesNotStandKeepsItsBoxes) {
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  f.CB_Hopper.UserClick();
  f.CB_HopHago[4].UserClick();
  ASSERT_EQ(Shape_Name, "角度ﾎｯﾊﾟｰ");
  Size_TBox_Select_First();
  ASSERT_EQ(f.LabelN[Size_Index].Caption.get(), "W1");
  f.Size[0].Text = "";
  f.Size[0].Type("1\r");
  ASSERT_EQ(f.LabelN[5].Caption.get(), "L2");
  dialogs.Answer(vb::vbOK, "形状が成立しません！\rW2 か L1・L2 を修正して下さい。");
  f.Size[5].UserClick();
  f.Size[5].Text = "";
  f.Size[5].Type("500\r");
  for (int16_t i = 0; i <= 10; ++i) EXPECT_TRUE(f.Size[i].Visible) << f.LabelN[i].Caption.get();
  f.Size[0].UserClick();
  f.Size[0].Text = "";
  f.Size[0].Type("600\r");
  Sizes_Typed({});
  EXPECT_EQ(f.Size[2].Text.get(), "500");
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
}

// The pad's 90°S管 and the kind buttons Ｒ, 内角, 両角: each pipe's proposed sizes taken with Enter, "+"
// completes it on the boxes the form shows, and it registers.
TEST_F(FreshEntryTest, TheNinetyDegreeSPipesCompleteOnTheBoxesTheyShow) {
  Input_F_Entry& f = *Input_F_E;
  const char* names[] = {"90°S管_R", "90°S管_内角", "90°S管_両角"};
  for (int16_t kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(names[kind]);
    Item_Number("SA", std::to_string(kind + 1));
    f.CBb_Sonota.UserClick();
    Btn2_F->CBb_S_90.UserClick();
    f.CBs_Keijo[kind].UserClick();
    ASSERT_EQ(Shape_Name, names[kind]);
    // The straight and the radii, which the check proposes nothing for, typed.
    Sizes_Typed({{"F1", "150"}, {"R1", "100"}, {"R3", "100"}});
    for (int16_t i = 0; i <= Size_Last; ++i) EXPECT_TRUE(f.Size[i].Visible) << f.LabelN[i].Caption.get();
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    ASSERT_TRUE(Registered());
  }
}

// BL6面ﾎﾞｯｸｽ_開口, chosen by the buttons that choose it: Enter in each box takes the size the sketch
// shows (the neck 200 wide and 1300 long in the 400 × 1500 box), the neck's boxes too, and with the
// box's own sizes, the neck's height and the opening's diameter typed it registers.
TEST_F(FreshEntryTest, TheBLBoxWithAnOpeningTakesItsProposedNeck) {
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  Shape_Name = "BL6面ﾎﾞｯｸｽ_開口";
  Silent_Check = -1;
  Shape_Reselect();
  Silent_Check = 0;
  ASSERT_EQ(Shape_Name, "BL6面ﾎﾞｯｸｽ_開口");
  const auto boxes = Sizes_Typed({});
  EXPECT_EQ(f.Size[boxes.at("W2")].Text.get(), "200");
  EXPECT_EQ(f.Size[boxes.at("L2")].Text.get(), "1300");
  // The box's own sizes, the neck's height and the opening's diameter, which the check proposes nothing for, typed.
  Size_TBox_Select_First();
  Sizes_Typed({{"W1", "400"}, {"L1", "1500"}, {"H1", "500"}, {"H2", "100"}, {"R1", "200"}});
  EXPECT_EQ(f.Size[boxes.at("W2")].Text.get(), "200");
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  ASSERT_TRUE(Registered());
}

// BL6面ﾎﾞｯｸｽ分離 registered with its proposed sizes prints on the single-item sheet with its sketch.
TEST_F(FreshEntryTest, TheSeparatedBLBoxPrintsOnTheSingleItemSheet) {
  Input_F_Entry& f = *Input_F_E;
  // The report template is shipped beside MRX6: the suite's folder on PATH, as a user has it.
  const vb::testing::Path_First suite(MRX6_PROGRAM_FOLDER);
  Item_Number("SA", "1");
  f.CBF_Box.UserClick();
  f.CB_Box[5].UserClick();
  ASSERT_EQ(Shape_Name, "BL6面ﾎﾞｯｸｽ分離");
  Sizes_Typed({});
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  ASSERT_TRUE(Registered());
  f.CB_Cancel.UserClick();
  Start_F->Command1.UserClick();
  for (int16_t i = 0; i <= 11; ++i) Print_F->CBox_Print[i].Value = i == 0 ? vb::vbChecked : vb::vbUnchecked;
  dialogs.Answer(vb::vbOK, std::nullopt, "確認");
  Print_F->CB_Make.UserClick();
  const auto book = sheet::Workbook::Open(std::filesystem::path(Data_Folder) / Report_Book_Name);
  EXPECT_GT(book->Sheet("単品図_角").LastRow(), 0);
}

// The divided beam wrap whose first S is right-angled (F1 480 past L1 412) and whose leg, half of H1 + H3,
// is then wider than its length: H1 554 typed is refused, L1 goes back to its rule 1.1 · 554 = 609.4, and
// the S is worked out for that length, its straights (609.4 − (554 + 378) / 2) / 2 = 71.7 in their boxes,
// not the −27 of the refused length. Completed from there, it registers developed.
TEST_F(FreshEntryTest, ADividedBeamWrapRefusedBackToItsLengthRuleShowsTheStraightsOfThatLength) {
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  f.CBb_Hari.UserClick();
  f.CBs_Keijo[4].UserClick();
  ASSERT_EQ(Shape_Name, "ﾊﾘﾏｷ_分割");
  Sizes_Typed({});
  const auto box = [&f](const std::string& symbol) -> vb::TextBox& {
    for (int16_t i = 0; i <= 25; ++i)
      if (f.Size[i].Visible && f.LabelN[i].Caption.get() == symbol) return f.Size[i];
    throw std::runtime_error("no box " + symbol);
  };
  for (const auto& [symbol, typed] :
       std::vector<std::pair<std::string, std::string>>{{"F1", "480"}, {"L1", "412"}, {"H3", "378"}}) {
    box(symbol).UserClick();
    box(symbol).Type(typed + "\r");
  }
  dialogs.Answer(vb::vbOK, "形状成立しません！　L1かF1を修正して下さい");
  box("H1").UserClick();
  box("H1").Type("554\r");
  EXPECT_EQ(box("L1").Text.get(), "609.4");
  EXPECT_EQ(box("C1").Text.get(), "71.7");
  EXPECT_EQ(box("C4").Text.get(), "71.7");
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  EXPECT_TRUE(Registered());
}

// ｴﾙﾎﾞ on legs 31 and 69 wide, dropping 260, typed with an inner radius 173 and an outer 409 (a ２又_KR-S
// leg of the random sweep): that outer arc would cut into the inner arc, which it clears only up to
// 173 + 31 + 69 + √(2 · 31 · 69) = 338.4; the radius is refused and set to 338, and the elbow registers
// with its plates developed (a plate left open would say so at 登録).
TEST_F(FreshEntryTest, AnElbowWhoseOuterArcWouldCutIntoItsInnerOneTakesTheLargestThatClears) {
  Input_F_Entry& f = *Input_F_E;
  f.CBb_Erubo.UserClick();
  ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");
  Item_Number("SA", "1");
  const std::map<std::string, int> boxes = Sizes_Typed(
      {{"W1", "31"}, {"H1", "585"}, {"W2", "69"}, {"H2", "845"}, {"F1", "465"}, {"F2", "384"}, {"R1", "173"}});
  vb::TextBox& r2 = f.Size[static_cast<int16_t>(boxes.at("R2"))];
  EXPECT_EQ(r2.Text.get(), "204");  // the smaller width beside R1
  r2.UserClick();
  r2.Text = "";
  dialogs.Answer(vb::vbOK, "R2入力エラー 338 以下");
  r2.Type("409\r");
  EXPECT_EQ(r2.Text.get(), "338");
  r2.Type("\r");
  Sizes_Typed({});
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  for (const int16_t end : {0, 3}) f.CB_Kuti[end].UserSelect(std::string_view("共板"));
  EXPECT_TRUE(Registered());
}

// 内共板面指定 takes the length its own ends take, whatever the item before it was joined with: after a
// 短管 joined ﾊｾﾞ抜き (flanges of 50 at both ends, a least of 110) or 切放 (none), a length of 60 is taken
// as typed, the item completes with "+" (its ends 共板) and registers 60 long.
TEST_F(FreshEntryTest, TheInnerCommonPlateShapeTakesTheLengthItsOwnEndsTake) {
  Input_F_Entry& f = *Input_F_E;
  const auto box_of = [&](const char* symbol) {
    for (int16_t i = 0; i <= 25; ++i)
      if (f.Size[i].Visible && f.LabelN[i].Caption.get() == symbol) return i;
    return int16_t{-1};
  };
  const auto typed = [&](const char* symbol, const std::string& text) {
    const int16_t i = box_of(symbol);
    ASSERT_GE(i, 0) << symbol;
    f.Size[i].UserClick();
    f.Size[i].Type(text + "\r");
  };
  int number = 0;
  for (const char* joint : {"ﾊｾﾞ抜き", "切放"}) {
    SCOPED_TRACE(std::string("after a 短管 joined ") + joint);
    Item_Number("UT", std::to_string(++number));
    f.CB_Tyoku.UserClick();
    f.CBs_Choku[1].UserClick();
    ASSERT_EQ(Shape_Name, "短管");
    for (int steps = 0; Size_Index <= 25 && steps < 30; ++steps) f.Size[Size_Index].Type("\r");
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    for (int16_t end : {0, 3}) f.CB_Kuti[end].UserSelect(std::string_view(joint));
    ASSERT_TRUE(Registered());

    Item_Number("UT", std::to_string(++number));
    f.CBs_Choku[4].UserClick();
    ASSERT_EQ(Shape_Name, "内共板面指定");
    const std::size_t said = dialogs.Transcript().size();
    typed("W1", "600");
    typed("H1", "400");
    typed("L1", "60");
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    EXPECT_EQ(dialogs.Transcript().size(), said) << dialogs.Transcript().back().prompt;
    EXPECT_EQ(f.CB_Kuti[0].Text.get(), "共板");
    EXPECT_EQ(f.Size[box_of("L1")].Text.get(), "60");
    ASSERT_TRUE(Registered());
    EXPECT_EQ(Data_Con.Scalar("SELECT L1 FROM Data_角_ｻｲｽﾞ WHERE 入力ＩＤ = (SELECT MAX(入力ＩＤ) FROM Data_角_ｻｲｽﾞ)").AsDouble(), 60);
  }
}

// A fixture pipe's plates stand on what L1 leaves beyond the straight its end-1 joint lays: the flange of
// a new installation's ﾊｾﾞ抜き is 50 and of its ﾒｯﾂ 30, so L1 25 left the plates' sides running below
// their bottom edge and the item registered undeveloped (open by 32, or its side plates "マイナス"). The
// check refuses the length, whether the joint is chosen after the sizes or before them, and L1 takes the
// flange and 1 more; the item registers developed at that length.
TEST_F(FreshEntryTest, AFixturePipeShorterThanItsJointsFlangeTakesTheLengthTheFlangeNeeds) {
  Input_F_Entry& f = *Input_F_E;
  struct Case {
    const char* joint;
    bool joint_first;
    const char* need;
  } const cases[] = {
      {"ﾊｾﾞ抜き", false, "51"}, {"ﾒｯﾂ", false, "31"}, {"ﾊｾﾞ抜き", true, "51"}, {"ﾒｯﾂ", true, "31"}};
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.joint) + (c.joint_first ? ", chosen first" : ", chosen after the sizes"));
    Item_Number("KT", std::to_string(++number));
    Shape_Name = "器具短管";
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    ASSERT_EQ(Shape_Name, "器具短管");
    const auto complete = [&] {
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
      ASSERT_EQ(Figure_Ready, -1);
    };
    const std::string refused = std::string(c.need) + "以上の入力して下さい";
    const std::map<std::string, std::string> typed{{"W1", "179"}, {"H1", "109"}, {"L1", "25"}, {"C1", "197"}};
    std::map<std::string, int> boxes;
    if (c.joint_first) {
      // Completed 100 long with the joint chosen; then the length typed short.
      std::map<std::string, std::string> first = typed;
      first["L1"] = "100";
      boxes = Sizes_Typed(first);
      complete();
      f.CB_Kuti[0].UserSelect(std::string_view(c.joint));
      vb::TextBox& box = f.Size[static_cast<int16_t>(boxes.at("L1"))];
      dialogs.Answer(vb::vbOK, refused);
      box.UserClick();
      box.Text = "";
      box.Type("25\r");
    } else {
      boxes = Sizes_Typed(typed);
      complete();
      dialogs.Answer(vb::vbOK, refused);
      f.CB_Kuti[0].UserSelect(std::string_view(c.joint));
    }
    EXPECT_EQ(dialogs.Pending(), 0u);
    vb::TextBox& l1 = f.Size[static_cast<int16_t>(boxes.at("L1"))];
    EXPECT_EQ(l1.Text.get(), c.need);
    // The length the box took, entered as the refusal leaves it for the user.
    l1.UserClick();
    l1.Type("\r");
    Sizes_Typed({});
    complete();
    ASSERT_TRUE(Registered());
    EXPECT_EQ(Data_Con.Scalar("SELECT L1 FROM Data_角_ｻｲｽﾞ WHERE 入力ＩＤ = (SELECT MAX(入力ＩＤ) FROM Data_角_ｻｲｽﾞ)")
                  .AsDouble(),
              vb::Val(c.need));
  }
}

// A U pipe's legs hold their joints' straights: C1 on leg 1 and C4 on leg 2 beyond a new installation's
// ﾊｾﾞ抜き straight of 50. C1 45 left the plate open by 2·50 − 45 = 55 along the leg and registered
// undeveloped. The check refuses the straight, whether the joint is chosen after the sizes or before
// them, and it takes the joint's straight and 1 more; the item registers developed.
TEST_F(FreshEntryTest, AUPipeLegShorterThanItsJointsStraightTakesTheLengthTheJointNeeds) {
  Input_F_Entry& f = *Input_F_E;
  struct Case {
    int16_t end;         // the end joined ﾊｾﾞ抜き, 0 or 1
    const char* symbol;  // its leg's inner straight
    bool joint_first;
  } const cases[] = {{0, "C1", false}, {0, "C1", true}, {1, "C4", false}, {1, "C4", true}};
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.symbol) + (c.joint_first ? ", joint chosen first" : ", joint chosen after"));
    Item_Number("UP", std::to_string(++number));
    Shape_Name = "U字管";
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    ASSERT_EQ(Shape_Name, "U字管");
    const auto complete = [&] {
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
      ASSERT_EQ(Figure_Ready, -1);
    };
    const std::string refused = std::string(c.symbol) + "は51以上を入力して下さい";
    vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * c.end)];
    std::map<std::string, int> boxes = Sizes_Typed({});
    complete();
    vb::TextBox& leg = f.Size[static_cast<int16_t>(boxes.at(c.symbol))];
    const auto typed_short = [&] {
      leg.UserClick();
      leg.Text = "";
      leg.Type("45\r");
    };
    if (c.joint_first) {
      joint.UserSelect(std::string_view("ﾊｾﾞ抜き"));
      dialogs.Answer(vb::vbOK, refused, "入力ｴﾗｰ");
      typed_short();
    } else {
      typed_short();
      dialogs.Answer(vb::vbOK, refused, "入力ｴﾗｰ");
      joint.UserSelect(std::string_view("ﾊｾﾞ抜き"));
    }
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(leg.Text.get(), "51");
    leg.UserClick();
    leg.Type("\r");
    Sizes_Typed({});
    complete();
    ASSERT_TRUE(Registered());
  }
}

// An elbow's straight F1 runs along the leg of end 2 and must hold end 2's flange and 15 beside it. Entered
// right after a 短管 joined ﾊｾﾞ抜き (a flange of 50 at each end), the elbow's ends have no joint until "+", so
// its least F1 is 15, not the 65 of the 短管's flanges; "+" joins its ends 共板 and holds F1 to 18 + 15; once
// end 2 is joined ﾊｾﾞ抜き itself, the least is 65, and the choice puts 65 back in F1.
TEST_F(FreshEntryTest, AnElbowHoldsItsStraightToItsOwnEndsFlangeNotToTheItemBefore) {
  Input_F_Entry& f = *Input_F_E;
  Item_Number("EM", "1");
  f.CB_Tyoku.UserClick();
  f.CBs_Choku[1].UserClick();
  ASSERT_EQ(Shape_Name, "短管");
  Sizes_Typed({});
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  for (int16_t end : {0, 3}) f.CB_Kuti[end].UserSelect(std::string_view("ﾊｾﾞ抜き"));
  ASSERT_TRUE(Registered());

  Item_Number("EM", "2");
  Shape_Name = "ｴﾙﾎﾞ";
  Shape_Reselect();
  ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");
  const std::map<std::string, int> boxes = Sizes_Typed({});
  ASSERT_EQ(boxes.count("F1"), 1u);
  vb::TextBox& F1 = f.Size[static_cast<int16_t>(boxes.at("F1"))];
  // The refusal names the least and gives the box back; the least itself is taken.
  const auto least_of_F1 = [&](int least) {
    SCOPED_TRACE("least " + std::to_string(least));
    const std::size_t said = dialogs.Transcript().size();
    dialogs.Answer(vb::vbOK, std::to_string(least) + "以上の入力をして下さい");
    F1.UserClick();
    F1.Text = "";
    F1.Type(std::to_string(least - 1) + "\r");
    ASSERT_EQ(dialogs.Transcript().size(), said + 1);
    F1.UserClick();
    F1.Text = "";
    F1.Type(std::to_string(least) + "\r");
    EXPECT_EQ(dialogs.Transcript().size(), said + 1) << dialogs.Transcript().back().prompt;
    EXPECT_EQ(F1.Text.get(), std::to_string(least));
  };
  least_of_F1(15);
  // "+" joins the ends 共板 (a flange of 18 on the new installation): the F1 of 15 is refused and 33 put back.
  dialogs.Answer(vb::vbOK, "F1を33以上の入力をして下さい");
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  EXPECT_EQ(f.CB_Kuti[3].Text.get(), "共板");
  EXPECT_EQ(F1.Text.get(), "33");
  ASSERT_GE(f.CB_Kuti[3].FindItem("ﾊｾﾞ抜き"), 0);
  dialogs.Answer(vb::vbOK, "F1を65以上の入力をして下さい");
  f.CB_Kuti[3].UserSelect(std::string_view("ﾊｾﾞ抜き"));
  EXPECT_EQ(F1.Text.get(), "65");
  least_of_F1(65);
}

}  // namespace
}  // namespace fresh_entry_faults_test
}  // namespace mrx6
