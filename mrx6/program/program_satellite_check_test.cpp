// The satellite checks of the straight pieces, the boxes, the BL boxes and the plates, driven as the
// user drives them: a shape chosen, sizes typed with Enter, the catalogue messages answered. The
// figures that store the sizes are the real ones, so the size block shows what registration will read.
#include "mrx6/checks/satellite_checks.h"

#include <gtest/gtest.h>

#include "mrx6/checks/bl_box/bl_box_checks.h"
#include "mrx6/checks/box/box_checks.h"
#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/checks/hopper/hopper_checks.h"
#include "mrx6/checks/plates/plates_checks.h"
#include "mrx6/checks/satellite_frame.h"
#include "mrx6/checks/straight/straight_checks.h"
#include "mrx6/checks/tee_cross/tee_cross_checks.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/entry/satellite_check_fixture.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/figures/satellite_figures.h"
#include "mrx6/figures/straight/straight_figure.h"
#include "mrx6/figures/box/box_figure.h"
#include "mrx6/figures/box/deformed_box_figure.h"
#include "mrx6/figures/plates/plate_figures.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/shell/division_defaults.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

using namespace Sym;

class SatelliteCheckTest : public testing::SatelliteCheckTest {
 protected:
  void SetUp() override {
    Input_F_Install();
    testing::SatelliteCheckTest::SetUp();
    testing::Program_Shape_Rows();
  }
};

constexpr const char* kMsg45 = "サイズ入力エラーです。もう一度入力してください。";

// ---- The remembered-size frame.

TEST_F(SatelliteCheckTest, KeepThenSetLeavesTheSizeBlockAsItWas) {
  Item_Size block;
  for (int k = 0; k < Item_Size_Slots; ++k) block[static_cast<std::size_t>(k)] = k + 0.5;
  const Item_Size before = block;
  const Item_Size entry_form = Input_F->Sizes();
  Sumi_Size_Keep_Slots(block);
  EXPECT_EQ(Sumi_Size.W2, 2.5);
  EXPECT_EQ(Sumi_Size.R8, 23.5);
  EXPECT_EQ(Sumi_Size.S2, 29.5);
  EXPECT_EQ(Sumi_Size.UP, 40.5);
  block[40] = -1;  // Set leaves the slope's slot alone
  Sumi_Size_Set(block);
  Item_Size expected = before;
  expected[40] = -1;
  EXPECT_EQ(block, expected);
  EXPECT_EQ(Input_F->Sizes(), entry_form);  // the block handed is the one set

  Sumi_Size_Clear();
  EXPECT_EQ(Sumi_Size.W1, 0);
  EXPECT_EQ(Sumi_Size.C7, 0);
  EXPECT_EQ(Sumi_Size.UP, 40.5);
}

TEST_F(SatelliteCheckTest, ReadingABoxIntoARememberedSize) {
  Choose("短管");
  struct Case {
    const char* text;
    bool zero_taken;
    double field;       // afterwards, from 300
    const char* shown;  // the box afterwards
    bool refused;       // message 45 and the focus back
  } cases[] = {
      {"12abc", false, 12, "12abc", false}, {"-5", false, 300, "", true}, {"", false, 300, "300", false},
      {"0", false, 300, "300", false},      {"0", true, 0, "0", false},   {"", true, 300, "300", false},
      {"-5", true, 300, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.zero_taken ? " (0 taken)" : ""));
    double field = 300;
    Next_Size_Index = 99;
    Box(H1).Text = c.text;
    if (c.refused) Expect_Msg(kMsg45);
    (c.zero_taken ? Sumi_Size_Read0 : Sumi_Size_Read)(Box_Index(H1), field);
    EXPECT_EQ(field, c.field);
    EXPECT_EQ(Shown(H1), c.shown);
    EXPECT_EQ(Next_Size_Index, c.refused ? Box_Index(H1) : 99);
  }
}

TEST_F(SatelliteCheckTest, RefusalReportByMode) {
  Choose("短管");
  struct Case {
    int16_t mode;
    const char* message;  // "" for none
    const char* shown;
  } cases[] = {{0, kMsg45, ""}, {1, "250以上にして下さい。", "250"}, {2, "250φ以下にして下さい。", "250"}, {3, "", "77"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Box(L1).Text = "77";
    Next_Size_Index = 99;
    if (*c.message) Expect_Msg(c.message);
    Sumi_Size_Error(Box_Index(L1), 250, c.mode);
    EXPECT_EQ(Shown(L1), c.shown);
    EXPECT_EQ(Next_Size_Index, Box_Index(L1));
  }
  EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(SatelliteCheckTest, JointMinimumByJointKind) {
  struct Case {
    const char* joint;
    const char* steel;
    int16_t min;
  } cases[] = {{"FG", "L-40", 52}, {"共板", "", 30}, {"共板FG", "", 50}, {"ﾄﾞﾝ付共板", "", 50},
               {"切放", "", 12},   {"FG", "L-ab", 12}, {"KDFG", "L-25", 37}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.joint) + " " + c.steel);
    Setu_Names = {"", c.joint, ""};
    Input_F->CB_Kuti[4].Text = c.steel;
    std::vector<int16_t> min(3, 0);
    Kuti_MinLen_Set(min, 1);
    EXPECT_EQ(min, (std::vector<int16_t>{12, c.min, 0}));  // end 0 has no joint; end 2 beyond the last
  }
}

TEST_F(SatelliteCheckTest, DividedBoxPieceLengths) {
  Choose("BL6面ﾎﾞｯｸｽ分割");
  struct Case {
    int16_t n;
    double L1, L2, F2, C1, C2, C3;
  } cases[] = {
      {2, 1500, 1300, 100, 750, 750, 0},
      // Int(2000/3) = 666 each end; the middle takes the rest, 668.
      {3, 2000, 1800, 100, 666, 666, 668},
      // 1501/4 = 375; (1501 - 750)/2 = 375.5, rounded up to 376.
      {4, 1501, 1300, 100, 375, 375, 376},
      // The first piece at least F2 + 50, the last at least L1 - L2 - F2 + 50: 250 and 550, the middle 100.
      {4, 1000, 400, 100, 250, 550, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    Bunkatu_Su[0] = c.n;
    Sumi_Size.L1 = c.L1, Sumi_Size.L2 = c.L2, Sumi_Size.F2 = c.F2;
    BL6Bun_C_Calc();
    EXPECT_EQ(Sumi_Size.C1, c.C1);
    EXPECT_EQ(Sumi_Size.C2, c.C2);
    EXPECT_EQ(Sumi_Size.C3, c.C3);
    EXPECT_EQ(Shown(C1), vb::CStr(c.C1));
    EXPECT_EQ(Shown(C2), vb::CStr(c.C2));
    EXPECT_EQ(Tenkai_Bunkatu_Su, c.n);
  }
}

// ---- Straight pieces.

TEST_F(SatelliteCheckTest, StraightPiecesFirstPass) {
  struct Case {
    const char* shape;
    double W1, H1, L1, UP;
  } cases[] = {{"定尺", 700, 300, 1740, 0},   {"勾配_直管", 700, 300, 1740, 50}, {"短管", 500, 300, 1000, 0},
               {"ﾁｬﾝﾊﾞｰ", 500, 300, 1000, 0}, {"勾配_短管", 500, 300, 1000, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Choose(c.shape);
    EXPECT_EQ(Slot(W1), c.W1);
    EXPECT_EQ(Slot(H1), c.H1);
    EXPECT_EQ(Slot(L1), c.L1);
    EXPECT_EQ(Slot(UP), c.UP);
    EXPECT_EQ(Shown(W1), "");
  }
}

TEST_F(SatelliteCheckTest, StraightPieceEntries) {
  struct Case {
    const char* name;
    int sym;
    const char* typed;
    const char* message;  // "" for none
    double value;         // the size block afterwards
    const char* shown;
    bool focus;  // the focus held on the box
  } cases[] = {
      {"W1 taken", W1, "650", "", 650, "650", false},
      {"W1 of 0 shows the remembered", W1, "0", "", 500, "500", false},
      {"H1 negative", H1, "-5", kMsg45, 300, "", true},
      {"L1 taken", L1, "1200", "", 1200, "1200", false},
      {"L1 empty shows the remembered", L1, "", "", 1000, "1000", false},
      {"L1 negative", L1, "-1", kMsg45, 1000, "", true},
      {"slope 3 becomes 5", UP, "3", "5以上にして下さい。", 5, "5", false},
      {"slope -3 becomes 5", UP, "-3", "5以上にして下さい。", 5, "5", false},
      {"slope -12 stays", UP, "-12", "", -12, "-12", false},
      {"slope 0 shows the remembered", UP, "0", "", 50, "50", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose("勾配_短管");
    if (*c.message) Expect_Msg(c.message);
    Enter(c.sym, c.typed);
    EXPECT_EQ(Slot(c.sym), c.value);
    EXPECT_EQ(Shown(c.sym), c.shown);
    EXPECT_EQ(Next_Size_Index, c.focus ? Box_Index(c.sym) : 99);
  }
}

TEST_F(SatelliteCheckTest, CompleteEntryRaisesTheLengthToTheFlangeMargins) {
  FG_Siro[1].FG_W = 30;
  FG_Siro[2].FG_W = 40;
  Choose("短管");
  Figure_Ready = -1;
  Expect_Msg("70以上にして下さい。");
  Enter(L1, "50");
  EXPECT_EQ(Slot(L1), 70);
  EXPECT_EQ(Shown(L1), "70");
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
}

TEST_F(SatelliteCheckTest, StraightPieceConversionConditions) {
  struct Case {
    const char* shape;
    const char* end1;
    const char* end2;
    const char* steel2;  // the steel size of end 2 (end 1 "L-30"), both combos shown
    const char* reason;  // "" when the piece converts
  } cases[] = {
      {"勾配_直管", "FG", "FG", "L-30", "勾配定尺 の時 "},
      {"勾配_短管", "共板", "FG", "L-30", "接続①と②の種類が違う時 "},
      {"勾配_短管", "共板", "FG", "L-40", "①と②の鋼材ｻｲｽﾞが違う時 "},
      {"短管", "共板", "FG", "L-30", ""},
      {"短管", "FG", "FG", "L-40", "①と②の鋼材ｻｲｽﾞが違う時 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.end1 + "/" + c.end2 + " " + c.steel2);
    Input_F->CB_Kuti[1].Visible = true;
    Input_F->CB_Kuti[4].Visible = true;
    Choose(c.shape);
    // The ends as the user sets them once the shape is chosen (its first pass has applied the job's
    // specification to them), checked again.
    Setu_Names = {c.end1, c.end2};
    Setu_Steel_Sizes = {"L-30", c.steel2, "", ""};
    NumSet_Call(Input_F->Sizes());
    EXPECT_EQ(MRX_Reason, c.reason);
    EXPECT_EQ(MRX_NG, *c.reason ? -1 : 0);
  }
  // With one steel-size combo hidden the sizes are not compared.
  Input_F->CB_Kuti[4].Visible = false;
  Choose("短管");
  Setu_Names = {"FG", "FG"};
  Setu_Steel_Sizes = {"L-30", "L-40", "", ""};
  NumSet_Call(Input_F->Sizes());
  EXPECT_EQ(MRX_NG, 0);
}

// ---- Five- and six-face boxes.

TEST_F(SatelliteCheckTest, BoxesFirstPass) {
  Choose("6面ﾎﾞｯｸｽ");
  EXPECT_EQ((std::vector<double>{Slot(W1), Slot(H1), Slot(L1), Slot(C1)}), (std::vector<double>{400, 300, 400, 0}));
  Choose("5面ﾎﾞｯｸｽ");
  EXPECT_EQ((std::vector<double>{Slot(W1), Slot(H1), Slot(L1), Slot(C1), Slot(R1), Slot(S1), Slot(S2)}),
            (std::vector<double>{250, 500, 250, 50, 0, 0, 0}));
}

TEST_F(SatelliteCheckTest, TopPlateOpeningStaysInsideThePlate) {
  Choose("5面ﾎﾞｯｸｽ");
  Enter(R1, "200");
  EXPECT_EQ(Shown(S1), "125");
  EXPECT_EQ(Shown(S2), "125");
  Enter(W1, "150");  // the opening follows the narrower side: centred at 75, at most 150 across
  EXPECT_EQ(Shown(S1), "75");
  EXPECT_EQ(Slot(R1), 150);
  EXPECT_EQ(Slot(S2), 125);

  struct Case {
    const char* name;
    int sym;
    const char* typed;
    const char* message;
    double value;
    const char* shown;
  } cases[] = {
      // W1 250, R1 100: the centre lies within 50 and 200.
      {"S1 too near the edge", S1, "40", "50以上にして下さい。", 125, ""},
      {"S1 too far", S1, "210", "200φ以下にして下さい。", 125, ""},
      {"S1 at the far limit", S1, "200", "", 200, "200"},
      {"R1 below 5", R1, "3", "5φ以上にして下さい。", 100, ""},
      {"R1 negative", R1, "-10", "5φ以上にして下さい。", 100, ""},
      {"C1 above H1 - 10", C1, "491", "490より小さくしてください。もう一度入力してください。", 50, ""},
      {"C1 at H1 - 10", C1, "490", "", 490, "490"},
      {"C1 typed 0", C1, "0", "", 0, "0"},
      {"C1 empty", C1, "", "", 50, "50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose("5面ﾎﾞｯｸｽ");
    Enter(R1, "100");
    if (*c.message) Expect_Msg(c.message);
    Next_Size_Index = 99;
    Enter(c.sym, c.typed);
    EXPECT_EQ(Slot(c.sym), c.value);
    EXPECT_EQ(Shown(c.sym), c.shown);
    EXPECT_EQ(Next_Size_Index, *c.message ? Box_Index(c.sym) : 99);
  }

  Enter(R1, "0");  // no opening: R1, S1 and S2 all show 0
  for (int sym : {R1, S1, S2}) {
    EXPECT_EQ(Shown(sym), "0");
    EXPECT_EQ(Slot(sym), 0);
  }
}

// ---- BL boxes.

TEST_F(SatelliteCheckTest, BLBoxesFirstPassTakeTheFoldReturnOfTheirRow) {
  ItaToriBL_Kaesi = {15, 25};
  Choose("BL5面ﾎﾞｯｸｽ");
  EXPECT_EQ((std::vector<double>{Slot(W1), Slot(H1), Slot(L1), Slot(W2), Slot(C1), Slot(R1)}),
            (std::vector<double>{400, 500, 1500, 0, 0, 15}));
  Choose("BL6面ﾎﾞｯｸｽ");
  EXPECT_EQ((std::vector<double>{Slot(W1), Slot(H1), Slot(L1), Slot(W2), Slot(H2), Slot(L2), Slot(F1), Slot(F2), Slot(R1)}),
            (std::vector<double>{400, 500, 1500, 200, 100, 1300, 100, 100, 25}));
}

TEST_F(SatelliteCheckTest, BL6DerivesTheOpeningAndWarnsAfterDrawing) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> typed;
    std::vector<std::pair<int, double>> sizes;
  } cases[] = {
      {"narrow W1 halves", {{W1, "200"}}, {{W2, 100}, {F1, 50}}},
      {"wide W1 keeps its rims", {{F1, "100"}, {W1, "600"}}, {{W2, 400}, {F1, 100}}},
      // The read refuses W1, the widths follow the held 400: W2 = 400 - 2·100.
      {"refused W1 still derives", {{W1, "-5"}}, {{W1, 400}, {W2, 200}, {F1, 100}}},
      {"L1 keeps its rims", {{L1, "2000"}}, {{L2, 1800}, {F2, 100}}},
      {"W2 centres the opening", {{W2, "300"}}, {{F1, 50}}},
      {"F1 of 0 taken", {{F1, "0"}}, {{F1, 0}, {W2, 200}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose("BL6面ﾎﾞｯｸｽ");
    for (const auto& [sym, text] : c.typed) {
      if (std::string(text) == "-5") Expect_Msg(kMsg45);
      Enter(sym, text);
    }
    for (const auto& [sym, value] : c.sizes) {
      EXPECT_EQ(Slot(sym), value) << Size_Symbol_Name(sym);
    }
  }

  // Out of range: drawn as entered, then warned and the focus sent to the box named.
  Choose("BL6面ﾎﾞｯｸｽ");
  Expect_Msg("W2入力エラー。20 ～ 400");
  Enter(W2, "10");
  EXPECT_EQ(Slot(W2), 10);
  EXPECT_EQ(Next_Size_Index, Box_Index(W2));
  // A silent pass skips the warnings.
  Silent_Check = -1;
  First_Pass = vb::Text_False;
  Size_Index = Box_Index(H2);
  Box(H2).Text = "5";
  NumSet_BLBox();
  EXPECT_EQ(Sumi_Size.H2, 5);
  Silent_Check = 0;
  // H2 below 20 once the widths are back in range.
  Expect_Msg("20以上にして下さい。");
  Enter(W2, "200");
  EXPECT_EQ(Next_Size_Index, Box_Index(H2));

  Choose("BL5面ﾎﾞｯｸｽ");
  Expect_Msg("490φ以下にして下さい。");
  Enter(C1, "495");
  EXPECT_EQ(Slot(C1), 495);
  EXPECT_EQ(Next_Size_Index, Box_Index(C1));
}

// ---- Plates.

TEST_F(SatelliteCheckTest, PlatesFirstPass) {
  Choose("閉止板共板");
  EXPECT_EQ((std::vector<double>{Slot(W1), Slot(H1), Slot(C1), Slot(C2)}), (std::vector<double>{600, 600, 20, 20}));
  Choose("切板_丸");
  EXPECT_EQ(Slot(R1), 600);
  Choose("切板_角角");
  EXPECT_EQ(Slot(C7), 20);
  EXPECT_EQ(Slot(R8), 20);
}

TEST_F(SatelliteCheckTest, CornersStayWithinTheirSides) {
  // A fresh 600 × 600 切板_角角: the first corner at most 600/2 - 10.
  Choose("切板_角角");
  Expect_Msg("290φ以下にして下さい。");
  Enter(C1, "300");
  EXPECT_EQ(Shown(C1), "290");
  EXPECT_EQ(Slot(C1), 20);
  EXPECT_EQ(Next_Size_Index, Box_Index(C1));
  Enter(C1, "100");  // the first corner fills the rest
  for (int sym : {C1, C2, C3, C4, C5, C6, C7, R8}) {
    EXPECT_EQ(Shown(sym), "100") << Size_Symbol_Name(sym);
    EXPECT_EQ(Slot(sym), 100) << Size_Symbol_Name(sym);
  }

  struct Case {
    const char* shape;
    int sym;
    const char* typed;
    double bound;  // 0: accepted
  } cases[] = {
      {"切板_角直", R8, "500", 0},  // H1 - C1 - 0
      {"切板_角直", R8, "501", 500},
      {"切板_角角", C2, "500", 490},  // W1 - C3 - 10
      {"切板_角R", C1, "500", 0},     // min(600 - 100, 600 - 100)
      {"切板_角R", C1, "501", 500},
      {"切板_角R", C3, "0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + std::string(Size_Symbol_Name(c.sym)) + " " + c.typed);
    Choose(c.shape);
    Enter(C1, "100");
    if (c.bound > 0) Expect_Msg(vb::CStr(c.bound) + "φ以下にして下さい。");
    Enter(c.sym, c.typed);
    EXPECT_EQ(Slot(c.sym), c.bound > 0 ? 100 : vb::Val(c.typed));
    EXPECT_EQ(Shown(c.sym), c.bound > 0 ? vb::CStr(c.bound) : std::string(c.typed));
  }
  // 切板_角R fills only its four corners.
  Choose("切板_角R");
  Enter(C1, "80");
  EXPECT_EQ(Slot(C4), 80);
  EXPECT_EQ(Slot(R8), 0);
  // A negative corner is refused, an empty one shows the remembered.
  Expect_Msg(kMsg45);
  Enter(C2, "-3");
  EXPECT_EQ(Shown(C2), "");
  Enter(C2, "");
  EXPECT_EQ(Shown(C2), "80");
}

// An opening wider or longer than the box, or a rim past the room the opening leaves, leaves a rim below 0
// and plates whose outline cannot close (W1 112 with W2 115: both rims -1.5, a plate 6 mm open). Such a
// size is refused with its box's range message before it is drawn, the message stating the range the box
// takes (an opening from 20 to the box itself); the box takes the size last drawn, which the range holds.
TEST_F(SatelliteCheckTest, BL6RimsNeverGoBelowZero) {
  struct Case {
    const char* shape;
    std::vector<std::pair<int, const char*>> typed;
    const char* said;
    std::vector<std::pair<int, double>> sizes;
  } cases[] = {
      {"BL6面ﾎﾞｯｸｽ", {{W1, "300"}, {W2, "310"}}, "W2入力エラー。20 ～ 300", {{W2, 100}, {F1, 100}}},
      {"BL6面ﾎﾞｯｸｽ", {{W1, "50"}, {W2, "55"}}, "W2入力エラー。20 ～ 50", {{W2, 25}, {F1, 12.5}}},
      {"BL6面ﾎﾞｯｸｽ", {{L2, "1510"}}, "L2入力エラー。20 ～ 1500", {{L2, 1300}, {F2, 100}}},
      {"BL6面ﾎﾞｯｸｽ", {{F1, "250"}}, "F1入力エラー。0 ～ 200", {{F1, 100}, {W2, 200}}},
      {"BL6面ﾎﾞｯｸｽ", {{F2, "201"}}, "F2入力エラー。0 ～ 200", {{F2, 100}, {L2, 1300}}},
      {"BL6面ﾎﾞｯｸｽ分割", {{W1, "300"}, {W2, "310"}}, "W2入力エラー。20 ～ 300", {{W2, 100}, {F1, 100}}},
      {"BL6面ﾎﾞｯｸｽ分割", {{L2, "1510"}}, "L2入力エラー。20 ～ 1500", {{L2, 1300}, {F2, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.said);
    Choose(c.shape);
    for (std::size_t k = 0; k < c.typed.size(); ++k) {
      if (k + 1 == c.typed.size()) Expect_Msg(c.said);
      Enter(c.typed[k].first, c.typed[k].second);
    }
    EXPECT_EQ(Next_Size_Index, Box_Index(c.typed.back().first));
    for (const auto& [sym, value] : c.sizes) EXPECT_EQ(Slot(sym), value) << Size_Symbol_Name(sym);
    EXPECT_EQ(Shown(c.sizes.front().first), vb::CStr(c.sizes.front().second));
    // Nothing left in range is warned again when the box is entered once more.
    Enter(c.typed.back().first, Shown(c.typed.back().first).c_str());
  }
  // An opening as wide and long as the box is taken: its rims are 0.
  Choose("BL6面ﾎﾞｯｸｽ分割");
  Enter(W1, "300");
  Enter(W2, "300");
  EXPECT_EQ(Slot(F1), 0);
}

// ---- The divided BL box.

TEST_F(SatelliteCheckTest, DividedBLBoxPieces) {
  Bunkatu_Su[0] = 2;
  Choose("BL6面ﾎﾞｯｸｽ分割");
  // The count (2) differs from the 3 of the first pass: the length is divided at once, 750 each.
  EXPECT_EQ(Slot(C1), 750);
  EXPECT_EQ(Tenkai_Bunkatu_Su, 2);
  Enter(C1, "600");
  EXPECT_EQ(Shown(C2), "900");
  EXPECT_EQ(Slot(C2), 900);
  // At least F2 + 50 = 150, at most what leaves C2 its least (1500 - 150): the value last drawn comes back.
  Expect_Msg("C1入力エラー。150 ～ 1350");
  Enter(C1, "40");
  EXPECT_EQ(Shown(C1), "600");
  EXPECT_EQ(Sumi_Size.C1, 600);
  EXPECT_EQ(Next_Size_Index, Box_Index(C1));
  // The last piece at least L1 - L2 - F2 + 50 = 150, which is taken as the division lays it; C1 untouched.
  Expect_Msg("C2入力エラー。150 ～ 1350");
  Enter(C2, "149");
  EXPECT_EQ(Shown(C2), "900");
  EXPECT_EQ(Slot(C1), 600);
  EXPECT_EQ(Next_Size_Index, Box_Index(C2));

  Bunkatu_Su[0] = 4;
  Choose("BL6面ﾎﾞｯｸｽ分割");
  Enter(C1, "500");
  Enter(C2, "500");
  EXPECT_EQ(Slot(C3), 250);  // (1500 - 1000) / 2
  Enter(C1, "700");
  EXPECT_EQ(Slot(C3), 150);
  // A piece leaving the middle ones below 100 is out of its range (at most 1500 - 700 - 2·100), and goes
  // back.
  Expect_Msg("C2入力エラー。150 ～ 600");
  Enter(C2, "700");
  EXPECT_EQ(Shown(C2), "500");
  EXPECT_EQ(Slot(C3), 150);
  EXPECT_EQ(Next_Size_Index, Box_Index(C2));
  // A new count divides the length again, whatever box was entered: 1500/3 = 500 each.
  Bunkatu_Su[0] = 3;
  Enter(H1, "600");
  EXPECT_EQ(Shown(C1), "500");
  EXPECT_EQ(Slot(C3), 500);
  EXPECT_EQ(Tenkai_Bunkatu_Su, 3);
}

TEST_F(SatelliteCheckTest, DividedBLBoxPutsBackRefusedSizes) {
  Bunkatu_Su[0] = 3;
  Choose("BL6面ﾎﾞｯｸｽ分割");
  Enter(W1, "200");
  EXPECT_EQ(Slot(W2), 100);
  EXPECT_EQ(Slot(F1), 50);
  Enter(F1, "100");  // within W1 - W2 = 100
  Enter(W1, "800");  // the rims kept: W2 = 800 - 2·100
  EXPECT_EQ(Slot(W2), 600);

  dialogs.Answer(vb::vbOK, "入力エラー 20 ～ ", "入力ｴﾗｰ");
  Enter(H2, "10");
  EXPECT_EQ(Shown(H2), "100");
  EXPECT_EQ(Slot(H2), 100);
  EXPECT_EQ(Next_Size_Index, Box_Index(H2));
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbOKOnly + vb::vbExclamation);

  Expect_Msg("L2入力エラー。20 ～ 1500");
  Enter(L2, "10");
  EXPECT_EQ(Shown(L2), "1300");
  EXPECT_EQ(Sumi_Size.L2, 1300);
  EXPECT_EQ(Slot(L1), 1500);
  // The rims left beside the opening.
  EXPECT_EQ(Slot(F3), 800 - 600 - 100);
  EXPECT_EQ(Slot(F4), 1500 - 1300 - 100);
}

}  // namespace
}  // namespace mrx6
