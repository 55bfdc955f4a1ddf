#include "mrx6/checks/shape_dispatch.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/checks/elbow/elbow_check.h"
#include "mrx6/checks/hopper/hopper_checks.h"
#include "mrx6/checks/straight/straight_checks.h"
#include "mrx6/checks/tee_cross/tee_cross_checks.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/program/changed_row_fixture.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/error.h"

namespace mrx6 {
namespace {

using testing::CheckTest;

TEST(ShapeRoutes, EveryNameGoesToItsCheckByExactText) {
  // From the checks a fresh start has registered (none): a test before this one in the same run may have
  // started the whole program, which registers every family's checks.
  Reset_Shape_Dispatch_State();
  testing::Register_Built_Routes();
  struct Case {
    const char* shape;
    const char* check;
  } cases[] = {
      {"ｴﾙﾎﾞ", "NumSet_Erubo"},
      {"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "NumSet_SirentE"},
      {"可変ｴﾙﾎﾞ_対角", "NumSet_KhenEru"},
      {"ﾃｰﾊﾟｰｴﾙﾎﾞ", "NumSet_EruTeper"},
      {"切板_角直", "NumSet_KiriIta"},  // one of seven names of a check
      {"S90", "NumSet_S90"},            // one check of four shapes
      {"90°S管_両角", "NumSet_S90"},
      {"丸H管", "NumSet_MaruHKan"},
      {"エルボ", ""},                   // full-width katakana is another name
      {"ｴﾙﾎﾞ ", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    EXPECT_EQ(Route_Check_Name(c.shape), c.check);
  }
  Register_Elbow_Checks();
  EXPECT_NE(Route_Check("ｴﾙﾎﾞ"), nullptr);
  EXPECT_NE(Route_Check("両ﾃｰﾊﾟｰｴﾙﾎﾞ"), nullptr);
  // A shape whose family is not built yet runs nothing, like a name in no row.
  EXPECT_EQ(Route_Check("ﾄﾞﾚﾝRR"), nullptr);
  EXPECT_EQ(Route_Check("unknown"), nullptr);
}

// A literal name is looked up in the names the build read from the descriptors when the program is built:
// these compile, and a misspelt literal does not (shape_route_literal_bad.cpp, built by CTest to fail).
static_assert(Routed_Shape("ｴﾙﾎﾞ").name() == "ｴﾙﾎﾞ");
static_assert(Routed_Shape("丸H管").name() == "丸H管");
static_assert(Routed_Check("NumSet_S90").name() == "NumSet_S90");
static_assert(Is_Routed_Shape("切板_角直") && !Is_Routed_Shape("エルボ") && !Is_Routed_Shape("ｴﾙﾎﾞ "));
static_assert(!Is_Routed_Check("NumSet_Nothing") && !Is_Routed_Check("ｴﾙﾎﾞ"));

// Which of the stand-in checks below ran last; each test clears it first.
std::string last_check;
void First_Doren_Check() { last_check = "first"; }
void Later_Doren_Check() { last_check = "later"; }
void Later_Erubo_Check() { last_check = "later elbow"; }

TEST(ShapeRoutes, AFamilyRegistersItsCheckByNameAndALaterRegistrationReplacesIt) {
  Reset_Shape_Dispatch_State();
  testing::Register_Built_Routes();
  Register_Elbow_Checks();  // a built family first, so that it registers over nothing that follows
  last_check.clear();
  Item_Size typed{};  // the stand-in checks read nothing of it
  // A family not built yet: its check becomes reachable by every shape of its row.
  Register_Check("NumSet_Doren", &First_Doren_Check);
  for (const char* shape : {"ﾄﾞﾚﾝ直直", "ﾄﾞﾚﾝRR"}) {
    SCOPED_TRACE(shape);
    last_check.clear();
    const Check_Proc routed = Route_Check(shape);
    ASSERT_EQ(routed, &First_Doren_Check);
    routed(typed);
    EXPECT_EQ(last_check, "first");
  }
  // Registered again under the same check name: the later procedure runs, the earlier one no more.
  Register_Check("NumSet_Doren", &Later_Doren_Check);
  last_check.clear();
  const Check_Proc routed = Route_Check("ﾄﾞﾚﾝ直直");
  ASSERT_EQ(routed, &Later_Doren_Check);
  routed(typed);
  EXPECT_EQ(last_check, "later");
  // A built family is replaced the same way.
  const Check_Proc built = Route_Check("ｴﾙﾎﾞ");
  ASSERT_NE(built, nullptr);
  Register_Check("NumSet_Erubo", &Later_Erubo_Check);
  EXPECT_EQ(Route_Check("ｴﾙﾎﾞ"), &Later_Erubo_Check);
  EXPECT_NE(Route_Check("ｴﾙﾎﾞ"), built);
  Reset_Shape_Dispatch_State();
  EXPECT_EQ(Route_Check("ﾄﾞﾚﾝ直直"), nullptr);  // a reset forgets what tests registered
}

// The dispatcher with the checks of the families its tests choose shapes of.
class DispatchTest : public CheckTest {
 protected:
  DispatchTest()
      : CheckTest({Register_Elbow_Checks, Register_Straight_Checks, Register_Hopper_Checks, Register_Tee_Cross_Checks}) {}
  // The first pass's closing plates and the blanked-ends rule are the shapes' rows the program's
  // start-up registers.
  void SetUp() override {
    testing::Plain_Entry_Forms();
    CheckTest::SetUp();
    testing::Program_Shape_Rows();
  }
};

TEST_F(DispatchTest, AShapeWithoutACheckStillRunsTheWholePass) {
  Shape_Name = "ﾄﾞﾚﾝRR";
  First_Pass = "True";
  Option_Changed = -1;
  Input_Error = 1;
  MRX_NG = Tenkai_NG = -1;
  Tenkai_NG_Text = "old";
  Haze_CheckLen = 5;
  Kaikou_List[1][0].Men = 1;
  Item_Length = {1, 2, 3};
  NumSet_Call(Entry_Sizes());
  EXPECT_TRUE(figures.empty());
  EXPECT_EQ(Input_Error, 0);
  EXPECT_EQ(MRX_NG, 0);
  EXPECT_EQ(Tenkai_NG, 0);
  EXPECT_EQ(Tenkai_NG_Text, "");
  EXPECT_EQ(Haze_CheckLen, 9999);
  EXPECT_EQ(Kaikou_List[1][0].Men, 0);
  EXPECT_EQ(Item_Length, (std::vector<double>{0, 0}));
  EXPECT_EQ(Regist_NG, 0);
  EXPECT_EQ(First_Pass, "False");
  EXPECT_EQ(Option_Changed, 0);
  // The first pass chose なし for every option.
  EXPECT_TRUE(Input_F->OB_Ho_Yoko_Nasi.Value);
  EXPECT_TRUE(Input_F->OB_Ho_Tate_Nasi.Value);
  EXPECT_TRUE(Input_F->OB_Guide_Nasi.Value);
  EXPECT_TRUE(Input_F->OB_Ho_Thilot_Nasi.Value);
}

// The English notes are placed before anything else, also on a silent later pass that checks nothing.
TEST_F(DispatchTest, EveryPassPlacesTheEnglishNotesFirst) {
  Choose("ｴﾙﾎﾞ");
  UI_Language = "英語";
  Shape_Name = "U字管";
  Silent_Check = -1;
  Input_F->LB_Caution[4].FontSize = 12;
  NumSet_Call(Entry_Sizes());
  EXPECT_EQ(Input_F->LB_Caution[4].Left.get(), 4440);
  EXPECT_EQ(Input_F->LB_Caution[4].FontSize.get(), 9);
}

TEST_F(DispatchTest, ASilentLaterPassChangesNothing) {
  Choose("ｴﾙﾎﾞ");
  figures.clear();
  Silent_Check = -1;
  Option_Changed = -1;
  Input_Error = 1;
  Enter(Sym::W1, "500");
  EXPECT_TRUE(figures.empty());
  EXPECT_EQ(Option_Changed, -1);
  EXPECT_EQ(Input_Error, 1);
  EXPECT_EQ(Erubo_Work.W1, 350);
}

TEST_F(DispatchTest, ASilentFirstPassRunsTheCheckButShowsNoBox) {
  // Two ﾄﾞﾝ付 ends and a development condition would show boxes on the entry form.
  Setu_Names = {Word_Don_FG, Word_Don_FG};
  MRX_Flag = -1;
  Silent_Check = -1;
  Choose("ｴﾙﾎﾞ");
  // The check ran (twice: the guide-vane なし option runs a nested pass of its own).
  EXPECT_FALSE(figures.empty());
  EXPECT_EQ(MRX_NG, 0);  // the rules of every shape are skipped
  EXPECT_EQ(First_Pass, "False");
}

TEST_F(DispatchTest, ChamberShowsTwoClosingPlatesOtherShapesNone) {
  Input_F->CK_Mekura[3].Visible = true;
  Input_F->CK_Mekura[3].Value = vb::vbChecked;
  Choose("ﾁｬﾝﾊﾞｰ");
  for (int16_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(static_cast<bool>(Input_F->CK_Mekura[k].Visible), k < 2);
    EXPECT_EQ(Input_F->CK_Mekura[k].Value, k < 2 ? vb::vbChecked : vb::vbUnchecked);
  }
  Choose("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ");
  for (int16_t k = 0; k < 4; ++k) EXPECT_FALSE(Input_F->CK_Mekura[k].Visible);
}

TEST_F(DispatchTest, TwoDonEndsBlockTheMrxConversionExceptOnStraightPiecesAndHoppers) {
  // The ends as the user sets them once the shape is chosen (its first pass has applied the job's
  // specification to them), checked again.
  const auto choose_blanked = [this](const std::string& shape) {
    Choose(shape);
    Setu_Names = {Word_Don_FG, Word_Don_TFD};
    NumSet_Call(Entry_Sizes());
  };
  choose_blanked("短管");
  EXPECT_EQ(MRX_NG, 0);
  choose_blanked("ﾎｯﾊﾟｰ");
  EXPECT_EQ(MRX_NG, 0);
  choose_blanked("S管_R");
  EXPECT_EQ(MRX_NG, -1);
  EXPECT_EQ(MRX_Reason, "ﾄﾞﾝ付は片方しか指定できません。\rどちらかの接続形状を修正して下さい。");
  EXPECT_EQ(Regist_NG, 0);  // no box unless the job asks for it

  MRX_Flag = -1;
  Expect_Box("ﾄﾞﾝ付は片方しか指定できません。\rどちらかの接続形状を修正して下さい。\r\r上記条件の為MRX変換出来ません！",
             "入力ﾁｪｯｸ");
  Expect_Box("\r\r上記条件の形状は展開できません。", "入力チェック");
  choose_blanked("S管_R");
  EXPECT_EQ(dialogs.Transcript()[0].buttons, vb::vbOKOnly + vb::vbCritical);
  EXPECT_EQ(Regist_NG, -1);
}

// The closing plates of the first pass and the blanked-ends rule follow the shape's rows, not its name: a
// row that gives them to another shape, or takes them from the chamber or the short duct, moves them.
TEST_F(DispatchTest, TheClosingPlatesAndTheBlankedEndsRuleFollowTheShapesRows) {
  {
    testing::Catalogue_With_Row rows("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", [](Family_Shape& r) { r.closing_plate_boxes = true; });
    Choose("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ");
    for (int16_t k = 0; k < 4; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(static_cast<bool>(Input_F->CK_Mekura[k].Visible), k < 2);
      EXPECT_EQ(Input_F->CK_Mekura[k].Value, k < 2 ? vb::vbChecked : vb::vbUnchecked);
    }
  }
  {
    testing::Catalogue_With_Row rows("ﾁｬﾝﾊﾞｰ", [](Family_Shape& r) { r.closing_plate_boxes = false; });
    Input_F->CK_Mekura[0].Visible = true;
    Input_F->CK_Mekura[0].Value = vb::vbChecked;
    Choose("ﾁｬﾝﾊﾞｰ");
    for (int16_t k = 0; k < 4; ++k) EXPECT_FALSE(Input_F->CK_Mekura[k].Visible) << k;
    EXPECT_EQ(Input_F->CK_Mekura[0].Value, vb::vbUnchecked);
  }
  const auto blanked_ng = [this](const char* shape, bool allowed) {
    testing::Catalogue_With_Row rows(shape, [allowed](Family_Shape& r) { r.two_blank_ends = allowed; });
    Choose(shape);
    Setu_Names = {Word_Don_FG, Word_Don_TFD};
    NumSet_Call(Entry_Sizes());
    return MRX_NG;
  };
  EXPECT_EQ(blanked_ng("S管_R", true), 0);
  EXPECT_EQ(blanked_ng("短管", false), -1);
}

TEST_F(DispatchTest, ADividedItemRefusesEveryGuruMakiEnd) {
  Choose("S管_R");
  Setu_Count = 3;
  Setu_Names = {Word_Close, "FG", Word_Close};
  Bunkatu_Su[0] = 2;
  Expect_Box("分割時ｸﾞﾙ巻き出来ません！", "お知らせ");
  Expect_Box("分割時ｸﾞﾙ巻き出来ません！", "お知らせ");
  NumSet_Call(Entry_Sizes());
  EXPECT_EQ(Regist_NG, -1);
}

TEST_F(DispatchTest, JointRuleFailureAloneBlocksRegistration) {
  Joint_Rule_NG = -1;
  Choose("S管_R");
  EXPECT_EQ(Input_Error, 0);
  EXPECT_EQ(Regist_NG, -1);
}

TEST_F(DispatchTest, TPipeWithUnequalSidesRefusesEachReinforcementByItsOwnName) {
  Choose("T管");
  auto& form = *Input_F;
  // The T check derives the side difference: W1 + F1 = 500 against W2 + F2 = 450 puts 50 into F4.
  Sumi_Size.F1 = 200;
  Preset(form.OB_Ho_Yoko_Ari);
  Expect_Box("T管サイズ違いのときは横補強入りません！", "お知らせ");
  NumSet_Call(Entry_Sizes());
  Preset(form.OB_Ho_Tate_Ari);
  Expect_Box("T管サイズ違いのときは縦補強入りません！", "お知らせ");
  NumSet_Call(Entry_Sizes());
  EXPECT_TRUE(form.OB_Ho_Tate_Nasi.Value);
}

TEST_F(DispatchTest, AfterAnInputErrorTheReinforcementRulesAreSkipped) {
  Choose("S管_R");
  Preset(Input_F->OB_Ho_Yoko_Ari);
  Tenkai_NG_Text = "x";
  // The development condition of the check would come first; here the ﾄﾞﾝ rule with the job flag.
  Setu_Names = {Word_Don_FG, Word_Don_FG};
  MRX_Flag = -1;
  Expect_Box("ﾄﾞﾝ付は片方しか指定できません。\rどちらかの接続形状を修正して下さい。\r\r上記条件の為MRX変換出来ません！",
             "入力ﾁｪｯｸ");
  Expect_Box("\r\r上記条件の形状は展開できません。", "入力チェック");
  NumSet_Call(Entry_Sizes());
  EXPECT_TRUE(Input_F->OB_Ho_Yoko_Ari.Value);  // no "横補強入りません" notice
}

TEST_F(DispatchTest, ACompletingPassClearsTheSizeBlockItWasHandedFirst) {
  std::vector<const Item_Size*> cleared;
  Size_Block_Clear_Hook = [&cleared, real = Size_Block_Clear_Hook](Item_Size& sizes) {
    cleared.push_back(&sizes);
    real(sizes);
  };
  Choose("S管_R");
  EXPECT_TRUE(cleared.empty());
  Size_Entered = -1;
  Item_Size block = Entry_Sizes();
  NumSet_Call(block);
  EXPECT_EQ(cleared, std::vector<const Item_Size*>{&block});
}

TEST_F(DispatchTest, TheFigureTableCallsOnlyTheShapeRegistered) {
  Register_Figure("ｴﾙﾎﾞ", nullptr);
  Choose("ｴﾙﾎﾞ");
  EXPECT_TRUE(figures.empty());
  // The U pipe's 23 sizes, by position as a stored item's redraw hands them.
  std::vector<double> sizes(23);
  for (std::size_t k = 0; k < sizes.size(); ++k) sizes[k] = static_cast<double>(k + 1);
  Call_Figure("U字管", std::span<const double>(sizes));
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].sizes, sizes);
}

// A check hands its figure the sizes by name: the figure gets those it names in its own parameter order
// (0 handed is handed); a size it names and is not handed, one handed it does not name, and a figure that
// takes its sizes by position only are faults of the hand-over, not sizes read as 0 or dropped. A recorder
// in its place gets them as it would; one in place of no such figure gets them in the order of the slots.
TEST_F(DispatchTest, AFigureTakesTheSizesItNamesInItsOwnOrder) {
  std::vector<double> seen;
  const auto record = [&seen](Figure_Args a) { seen.assign(a.begin(), a.end()); };
  constexpr std::array<int16_t, 3> slots = {Sym::R1, Sym::W1, Sym::UP};
  Register_Figure("ｴﾙﾎﾞ", slots, record);
  EXPECT_EQ(Figure_Arg_Count("ｴﾙﾎﾞ"), 3u);
  Call_Figure("ｴﾙﾎﾞ", {.W1 = 400, .R1 = 150, .UP = 9});
  EXPECT_EQ(seen, (std::vector<double>{150, 400, 9}));
  Call_Figure("ｴﾙﾎﾞ", {.W1 = 0, .R1 = 0, .UP = 0});
  EXPECT_EQ(seen, (std::vector<double>{0, 0, 0}));
  seen.clear();
  EXPECT_THROW(Call_Figure("ｴﾙﾎﾞ", {.W1 = 400, .R1 = 150}), vb::RuntimeError);
  EXPECT_THROW(Call_Figure("ｴﾙﾎﾞ", {.W1 = 400, .H1 = 300, .R1 = 150, .UP = 9}), vb::RuntimeError);
  EXPECT_TRUE(seen.empty());
  // The positional call of the printed sheet's redraw still hands them in the figure's order.
  Call_Figure("ｴﾙﾎﾞ", {1, 2, 3});
  EXPECT_EQ(seen, (std::vector<double>{1, 2, 3}));
  Register_Figure("ｴﾙﾎﾞ", record);
  Call_Figure("ｴﾙﾎﾞ", {.W1 = 400, .R1 = 150, .UP = 9});
  EXPECT_EQ(seen, (std::vector<double>{150, 400, 9}));
  EXPECT_THROW(Call_Figure("ｴﾙﾎﾞ", {.W1 = 400, .UP = 9}), vb::RuntimeError);

  Register_Figure("ｴﾙﾎﾞ", 2, record);
  EXPECT_THROW(Call_Figure("ｴﾙﾎﾞ", {.W1 = 400, .R1 = 150}), vb::RuntimeError);
  Register_Figure("ｴﾙﾎﾞ", record);
  Call_Figure("ｴﾙﾎﾞ", {.W1 = 400, .R1 = 150, .UP = 9});
  EXPECT_EQ(seen, (std::vector<double>{400, 150, 9}));
  constexpr std::array<int16_t, 1> no_slot = {Size_Slot::Tenchi_Top};
  EXPECT_THROW(Register_Figure("ｴﾙﾎﾞ", no_slot, record), vb::RuntimeError);

  // A figure that reads no sizes, or one whose redraw may hand it none (`least` 0), is handed none by
  // name and runs; handed some, the one whose redraw may hand it none still wants all it names, and the
  // one that reads none refuses them. A stored item's recalculation names each size it hands, as a row's
  // text names it (Figure_Size_Named), and runs the sizes part by name alike.
  std::vector<std::vector<double>> runs;
  const auto run = [&runs](Figure_Args a) { runs.emplace_back(a.begin(), a.end()); };
  constexpr std::array<int16_t, 2> tee_slots = {Sym::W1, Handed::Error};
  Register_Figure("T管", tee_slots, 0, run);
  Register_Figure("ﾌｰﾄﾞ箱形", 0, run);
  Call_Figure("T管", Figure_Sizes{});
  Call_Figure("ﾌｰﾄﾞ箱形", Figure_Sizes{});
  EXPECT_EQ(runs, (std::vector<std::vector<double>>{{}, {}}));
  EXPECT_THROW(Call_Figure("T管", {.W1 = 400}), vb::RuntimeError);
  EXPECT_THROW(Call_Figure("ﾌｰﾄﾞ箱形", {.W1 = 400}), vb::RuntimeError);
  EXPECT_EQ(runs.size(), 2u);

  Figure_Sizes named;
  Figure_Size_Named(named, Sketch_Size_Of("Error")) = 0;
  Figure_Size_Named(named, Sketch_Size_Of("W1")) = 400;
  Call_Figure("T管", named);
  EXPECT_EQ(runs.back(), (std::vector<double>{400, 0}));
  EXPECT_THROW(Figure_Size_Named(named, -1), vb::RuntimeError);
  EXPECT_THROW(Figure_Size_Named(named, Sketch_Size_Of("Body_Length") + 1), vb::RuntimeError);

  std::vector<double> worked;
  Register_Figure_Sizes("T管", [&worked](Figure_Args a) { worked.assign(a.begin(), a.end()); });
  EXPECT_TRUE(Call_Figure_Sizes("T管", named));
  EXPECT_EQ(worked, (std::vector<double>{400, 0}));
  EXPECT_FALSE(Call_Figure_Sizes("ﾌｰﾄﾞ箱形", Figure_Sizes{}));
  // A recorder in the place of the one whose redraw may hand it none is handed none as it would be.
  Register_Figure("T管", run);
  Call_Figure("T管", Figure_Sizes{});
  EXPECT_EQ(runs.back(), std::vector<double>{});
  EXPECT_THROW(Call_Figure("T管", {.W1 = 400}), vb::RuntimeError);
}

}  // namespace
}  // namespace mrx6
