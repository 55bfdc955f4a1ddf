// The checks of the T and cross pipes, the louvre chamber and the T- and mountain-shaped boxes, driven
// as the user drives them: a shape chosen with its branch options, sizes typed with Enter, the catalogue
// messages answered; the size block shows what registration will read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/checks/bl_box/bl_box_checks.h"
#include "mrx6/checks/box/box_checks.h"
#include "mrx6/checks/hopper/hopper_checks.h"
#include "mrx6/checks/satellite_checks.h"
#include "mrx6/checks/tee_cross/tee_cross_checks.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/figures/satellite_figures.h"
#include "mrx6/program/shape_rows_fixture.h"

namespace mrx6 {
namespace {

using namespace Sym;

constexpr const char* kMsg45 = "サイズ入力エラーです。もう一度入力してください。";
constexpr const char* kMsg42 = "Rがとれません。もう一度入力してください。";

class TeeCrossCheckTest : public testing::CheckTest {
 protected:
  TeeCrossCheckTest()
      : CheckTest({Register_Tee_Cross_Checks, Register_Hopper_Checks, Register_Box_Checks, Register_BL_Box_Checks}) {}
  void SetUp() override {
    Input_F_Install();
    CheckTest::SetUp();
    testing::Program_Shape_Rows();
    Register_BL_Box_Figures();
    Register_Garari_Figure();
    Register_Tee_Cross_Figures();
    Entry_Sizes().fill(0);
  }
  // A shape with its branch options (0 "角・丸", 1 "ﾃｰﾊﾟｰ") and its connection ends' joints; the options
  // are set while the form is still in its first pass, so their handlers change nothing.
  void Choose(const std::string& shape, int16_t left = 0, int16_t right = 0, std::vector<std::string> joints = {}) {
    First_Pass = "True";
    Input_F->OB_TKanL[left].Value = true;
    Input_F->OB_TKanR[right].Value = true;
    joints.resize(4);
    Sumi_Size_Clear();
    CheckTest::Choose(shape);
    // The ends as the user sets them once the shape is chosen: its first pass has applied the job's
    // specification to them.
    Setu_Names = joints;
  }
  void Expect_Msg(const std::string& text, const std::string& title = "入力エラー") {
    dialogs.Answer(vb::vbOK, text, title);
  }
  // Typed with Enter, with the message it must bring ("" for none).
  void Type(int sym, const std::string& text, const std::string& message = "") {
    if (!message.empty()) Expect_Msg(message);
    Enter(sym, text);
    EXPECT_EQ(dialogs.Pending(), 0u) << "message not shown: " << message;
  }
  double Slot(int sym) { return Entry_Sizes()[static_cast<std::size_t>(sym)]; }
  static std::string At_Least(double v) { return vb::CStr(v) + "以上にして下さい。"; }
};

// ---- T pipes.

TEST_F(TeeCrossCheckTest, TeeFirstPassDefaults) {
  Choose("T管ﾃｰﾊﾟｰR", 1, 0);
  const std::vector<std::pair<int, double>> expected = {
      {W1, 300}, {W2, 300}, {W3, 200}, {H1, 200}, {H2, 200}, {H3, 200}, {L1, 400}, {L2, 200},
      {L3, 800}, {F1, 150}, {F2, 150}, {F3, 0},   {F4, 0},   {R1, 0},   {R2, 0},   {C1, 100},
      {C2, 100}, {S1, 0},   {S2, 0},   {L4, 0},
  };
  for (const auto& [sym, v] : expected) EXPECT_EQ(Slot(sym), v) << Size_Symbol_Name(sym);
  EXPECT_EQ(Shown(W1), "");
}

TEST_F(TeeCrossCheckTest, TeeWidthFollowRule) {
  Choose("T管両R");
  Type(W1, "");
  EXPECT_EQ(Shown(W1), "300");  // the remembered W1
  EXPECT_EQ(Shown(W2), "");     // W2 keeps its own value and box
  Type(W1, "450");
  EXPECT_EQ(Slot(W2), 450);
  EXPECT_EQ(Shown(W2), "450");
  Type(W1, "500");  // W2's box holds text now: left alone
  EXPECT_EQ(Slot(W1), 500);
  EXPECT_EQ(Slot(W2), 450);
}

TEST_F(TeeCrossCheckTest, TeeLengthsHeldAboveCornerAndJoint) {
  // Left taper: L1 at least C1 = 100; the next Enter on the bound takes it.
  Choose("T管ﾃｰﾊﾟｰR", 1, 0);
  Type(L1, "80", At_Least(100));
  EXPECT_EQ(Shown(L1), "100");
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
  EXPECT_EQ(Slot(L1), 400);
  Type(L1, "100");
  EXPECT_EQ(Slot(L1), 100);
  EXPECT_EQ(Slot(L3), 100 + 200 + 200);

  // Radius corners of 0 and an FG end of a 40 mm flange: L1 at least 40 + 12 = 52.
  Choose("T管両R", 0, 0, {"FG"});
  Input_F->CB_Kuti[1].Text = "L-40";
  Type(L1, "50", At_Least(52));
  EXPECT_EQ(Shown(L1), "52");
  EXPECT_EQ(Slot(L1), 400);

  // Taken on a 共板 end (minimum 30), then the joint changes: the next Enter anywhere raises L1.
  Choose("T管両R", 0, 0, {"共板"});
  Type(L1, "50");
  EXPECT_EQ(Slot(L1), 50);
  Setu_Names[0] = "FG";
  Input_F->CB_Kuti[1].Text = "L-40";
  Next_Size_Index = 99;
  Type(H1, "250", "L1を52以上にしてください。もう一度入力してください。");
  EXPECT_EQ(Slot(L1), 52);
  EXPECT_EQ(Shown(L1), "52");
  EXPECT_EQ(Next_Size_Index, 99);  // the correction leaves the focus alone
  EXPECT_EQ(Slot(H2), 250);
  EXPECT_EQ(Slot(H3), 250);
}

TEST_F(TeeCrossCheckTest, TeeCornerEntries) {
  struct Case {
    const char* name;
    const char* shape;
    int16_t left, right;
    int sym;
    const char* typed;
    const char* message;
    double field;
    const char* shown;
  } cases[] = {
      // R1 within Min_Of(F1 150, L1 400) = 150.
      {"R1 beyond both sides", "T管両R", 0, 0, R1, "151", kMsg42, 0, ""},
      {"R1 taken", "T管両R", 0, 0, R1, "150", "", 150, "150"},
      {"R1 empty is a square corner", "T管両R", 0, 0, R1, "", "", 0, "0"},
      {"R1 negative", "T管両R", 0, 0, R1, "-5", kMsg45, 0, ""},
      {"R2 beyond Min_Of(F2, L2)", "T管両R", 0, 0, R2, "151", kMsg42, 0, ""},
      {"C1 beyond L1", "T管両ﾃｰﾊﾟｰ", 1, 1, C1, "401", "L1より小さくしてください。もう一度入力してください。", 100, ""},
      {"C1 short taper", "T管両ﾃｰﾊﾟｰ", 1, 1, C1, "10", "テーパーは20以上にしてください。もう一度入力してください。", 100, ""},
      {"C1 typed 0 is a square corner", "T管両ﾃｰﾊﾟｰ", 1, 1, C1, "0", "", 0, "0"},
      {"C1 empty shows the remembered", "T管両ﾃｰﾊﾟｰ", 1, 1, C1, "", "", 100, "100"},
      {"C2 beyond L2", "T管両ﾃｰﾊﾟｰ", 1, 1, C2, "201", "L2より小さくしてください。もう一度入力してください。", 100, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(c.shape, c.left, c.right);
    Type(c.sym, c.typed, c.message);
    EXPECT_EQ(Slot(c.sym), c.field);
    EXPECT_EQ(Shown(c.sym), c.shown);
  }
  // An empty C1 box shows the remembered taper cut to L1.
  Choose("T管両ﾃｰﾊﾟｰ", 1, 1);
  Sumi_Size.C1 = 500;
  Type(C1, "");
  EXPECT_EQ(Slot(C1), 400);
  EXPECT_EQ(Shown(C1), "400");
}

TEST_F(TeeCrossCheckTest, TeeEndLengthsAndSides) {
  Choose("T管両R");
  // The sketch shows the end-length boxes once the two ends' lower edges differ: W2 250 puts end 2's 50 up.
  Type(W2, "250");
  // L3 = 400 + 200 + 200 = 800; S1 at most L3 - S2 - 20 = 780.
  Type(S1, "781", "テーパーは780以下にしてください。もう一度入力してください。");
  EXPECT_EQ(Shown(S1), "");
  EXPECT_EQ(Slot(S1), 0);
  Type(S1, "780");
  EXPECT_EQ(Slot(S1), 780);
  EXPECT_EQ(Slot(L4), 800 - 780);
  Type(S2, "1", "テーパーは0以下にしてください。もう一度入力してください。");

  // W1 + F1 = 450 against W2 + F2 = 400: the right side carries 50; the other way round the left.
  Choose("T管両R");
  Type(W2, "250");
  EXPECT_EQ(Slot(F3), 0);
  EXPECT_EQ(Slot(F4), 50);
  Type(W2, "350");
  EXPECT_EQ(Slot(F3), 50);
  EXPECT_EQ(Slot(F4), 0);

  // An end length whose box is not on show has no end piece.
  Sumi_Size.S1 = 100;
  Box(S1).Visible = false;
  Type(H1, "300");
  EXPECT_EQ(Slot(S1), 0);
  EXPECT_EQ(Shown(S1), "0");
}

TEST_F(TeeCrossCheckTest, PlainTeeStillDerives) {
  Choose("T管");
  EXPECT_EQ(Box_Index(R1), Spare_Box);
  EXPECT_EQ(Box_Index(C1), Spare_Box);
  Type(W3, "300");
  EXPECT_EQ(Slot(L3), 400 + 200 + 300);
  EXPECT_EQ(Slot(L4), 900);
}

// ---- Cross pipes.

TEST_F(TeeCrossCheckTest, CrossFirstPassAndConditions) {
  Choose("ｸﾛｽ管両ﾃｰﾊﾟｰ", 1, 1);
  // L4 = 650 - (300 + 200), F4 = 650 - (150 + 350).
  EXPECT_EQ(Slot(L4), 150);
  EXPECT_EQ(Slot(F4), 150);
  EXPECT_EQ(Slot(W4), 350);
  EXPECT_EQ(Slot(H4), 200);
  EXPECT_EQ(Slot(C3), 100);
  EXPECT_EQ(MRX_Reason, "R1・R3 ﾃｰﾊﾟｰ時");
  EXPECT_EQ(MRX_NG, -1);

  Choose("ｸﾛｽ管両R");
  EXPECT_EQ(MRX_Reason, "R=0 時");
  // Radii within their sides: R1 ≤ min(F1, L1), R2 ≤ min(F3, L2), R3 ≤ min(F2, L3), R4 ≤ min(F4, L4).
  for (int sym : {R1, R2, R3, R4}) Type(sym, "50");
  EXPECT_EQ(MRX_NG, 0);
  EXPECT_EQ(MRX_Reason, "");
  Type(R3, "0");
  EXPECT_EQ(Slot(R3), 0);
  EXPECT_EQ(MRX_Reason, "R=0 時");
  EXPECT_EQ(MRX_NG, -1);
}

TEST_F(TeeCrossCheckTest, CrossEndWidthAgainstBodyWidth) {
  Choose("ｸﾛｽ管両R");
  // Body width 150 + 350 + 150 = 650: W4 at most 550.
  Type(W4, "551", "W4が大きすぎます。");
  EXPECT_EQ(Shown(W4), "");
  EXPECT_EQ(Slot(W4), 350);
  Type(W4, "550");
  EXPECT_EQ(Slot(F3), 50);
  EXPECT_EQ(Slot(F4), 50);
  EXPECT_EQ(Shown(F3), "");  // an empty F3 box stays empty
}

// End 4 as wide as the body allows (W4 550 of Fb 650), then the body narrowed by F1 60: Fb = 60 + 350
// + 150 = 560 leaves 10 beside W4, less than F3 and F4 need (12 each with these joints), so W4 comes
// down to 560 - 50 - 50 = 460 with its bound, F3 to 50, and F4 = 560 - (50 + 460) = 50 stays above 0.
TEST_F(TeeCrossCheckTest, CrossEndFourNarrowedWithTheBody) {
  for (const char* shape : {"ｸﾛｽ管両ﾃｰﾊﾟｰ", "ｸﾛｽ管Rﾃｰﾊﾟｰ"}) {
    SCOPED_TRACE(shape);
    Choose(shape, shape == std::string("ｸﾛｽ管両ﾃｰﾊﾟｰ") ? 1 : 0, 1);
    Type(W4, "550");
    Type(F1, "60", "460φ以下にして下さい。");
    EXPECT_EQ(Slot(W4), 460);
    EXPECT_EQ(Shown(W4), "460");
    EXPECT_EQ(Slot(F3), 50);
    EXPECT_EQ(Slot(F4), 50);
    EXPECT_EQ(Next_Size_Index, Box_Index(W4));
  }
}

TEST_F(TeeCrossCheckTest, CrossFollowRules) {
  Choose("ｸﾛｽ管両ﾃｰﾊﾟｰ", 1, 1);
  Type(W1, "400");
  EXPECT_EQ(Shown(W4), "400");
  EXPECT_EQ(Slot(F4), (150 + 400 + 150) - (150 + 400));
  Type(W2, "250");
  EXPECT_EQ(Shown(W3), "250");
  Type(H1, "300");
  for (int sym : {H2, H3, H4}) EXPECT_EQ(Slot(sym), 300);
  // L1 is copied into L3 also when it is refused (below C1 = 100).
  Type(L1, "80", At_Least(100));
  EXPECT_EQ(Shown(L3), "300");
  Type(L1, "350");
  EXPECT_EQ(Shown(L3), "350");
  // Lb = 350 + 250 + 150 = 750; L4 = 750 - (350 + 250).
  EXPECT_EQ(Slot(L4), 150);
  // F1 is copied into F3, and the right taper is cut to F2: min(150, 100) = 100, shown.
  Type(F1, "200");
  EXPECT_EQ(Shown(F3), "200");
  EXPECT_EQ(Shown(C3), "100");
}

TEST_F(TeeCrossCheckTest, CrossLengthsAndWidthsAgainstTheBody) {
  Choose("ｸﾛｽ管両R");
  // Lb = 650: L3 + W3 + the end-4 minimum 12 at most 650, so L3 at most 438.
  Type(L3, "500", "438φ以下にして下さい。");
  EXPECT_EQ(Shown(L3), "438");
  EXPECT_EQ(Slot(L3), 300);
  Type(L3, "438");
  EXPECT_EQ(Slot(L3), 438);
  EXPECT_EQ(Slot(L4), 650 - 438 - 200);
  // Fb = 650: F3 + W4 + 12 at most 650, so F3 at most 288.
  Type(F3, "300", "288φ以下にして下さい。");
  EXPECT_EQ(Shown(F3), "288");
  // L2 at least R2: a radius of 100 makes 50 too short.
  Type(R2, "100");
  Type(L2, "50", At_Least(100));
}

// The run beside the right branch keeps room for L3 and L4 at their least (12 each with these joints):
// a wider W3, or a shorter L1, L2 or W2 beside a wide W3, that leaves less is refused with the bound
// that leaves it; typed again, the bound is taken, L3 comes down and L4 keeps its least, so the top
// plate's two long sides end where the run does. W3 500 first, on Lb 650: L3 comes down to 138.
TEST_F(TeeCrossCheckTest, CrossRunKeepsRoomBesideTheRightBranch) {
  struct Case {
    int sym;
    const char* typed;
    double bound;
    bool most;
  };
  const Case cases[] = {
      {W3, "700", 650 - 24, true},          // Lb 650 less both leasts
      {L2, "20", 500 + 24 - 300 - 200, false},  // L1 300, W2 200
      {W2, "40", 500 + 24 - 300 - 150, false},  // L1 300, L2 150
      {L1, "40", 500 + 24 - 200 - 150, false},  // W2 200, L2 150
  };
  for (const char* shape : {"ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(shape) + " " + c.typed);
      Choose(shape, 0, shape == std::string("ｸﾛｽ管Rﾃｰﾊﾟｰ") ? 1 : 0);
      if (c.sym != W3) {
        Type(W3, "500", "138φ以下にして下さい。");
        EXPECT_EQ(Slot(L3), 138);
      }
      const double before = Slot(c.sym);
      const std::string bound = vb::CStr(c.bound);
      Type(c.sym, c.typed, c.most ? bound + "φ以下にして下さい。" : At_Least(c.bound));
      EXPECT_EQ(Shown(c.sym), bound);
      EXPECT_EQ(Slot(c.sym), before);
      EXPECT_EQ(Next_Size_Index, Box_Index(c.sym));
      // The bound typed again is taken; L3 comes down where it must, with its own bound.
      Type(c.sym, bound, "12φ以下にして下さい。");
      EXPECT_EQ(Slot(c.sym), c.bound);
      EXPECT_GE(Slot(L3), 12);
      EXPECT_GE(Slot(L4), 12);
      EXPECT_EQ(Slot(L3) + Slot(W3) + Slot(L4), Slot(L1) + Slot(W2) + Slot(L2));
    }
  }
}

TEST_F(TeeCrossCheckTest, CrossCornerEntries) {
  Choose("ｸﾛｽ管両R");
  Type(R2, "0");
  EXPECT_EQ(Shown(R2), "0");
  Type(R2, "100");
  Type(R2, "");  // an empty box keeps the remembered radius
  EXPECT_EQ(Slot(R2), 100);
  EXPECT_EQ(Shown(R2), "100");
  Type(R2, "151", kMsg42);  // min(F3 150, L2 150)
  EXPECT_EQ(Slot(R2), 100);
  // A negative R4 left in the block is put back to 0.
  Sumi_Size.R4 = -5;
  Type(H1, "200");
  EXPECT_EQ(Slot(R4), 0);
  EXPECT_EQ(Shown(R4), "0");

  Choose("ｸﾛｽ管両ﾃｰﾊﾟｰ", 1, 1);
  Type(C1, "0", "テーパーは20以上にしてください。もう一度入力してください。");
  EXPECT_EQ(Shown(C1), "");
  EXPECT_EQ(Slot(C1), 100);
  Sumi_Size.C1 = 500;
  Type(C1, "");
  EXPECT_EQ(Slot(C1), 300);  // cut to L1
  EXPECT_EQ(Shown(C1), "300");
  Type(C3, "301", "L3より小さくしてください。もう一度入力してください。");
}

TEST_F(TeeCrossCheckTest, CrossL1HeldAtTheEndOneJoint) {
  Choose("ｸﾛｽ管両R", 0, 0, {"共板"});
  Type(L1, "30");
  EXPECT_EQ(Slot(L1), 30);
  Setu_Names[0] = "FG";
  Input_F->CB_Kuti[1].Text = "L-40";
  // L3, which followed L1 to 30, stands beside end 1 as well and is raised with it.
  Expect_Msg(At_Least(52));
  Expect_Msg("L3を52以上にしてください。もう一度入力してください。");
  Enter(H1, "200");
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(Slot(L1), 52);
  EXPECT_EQ(Shown(L1), "52");
  EXPECT_EQ(Slot(L3), 52);
  EXPECT_EQ(Shown(L3), "52");
  EXPECT_EQ(Next_Size_Index, Box_Index(L1));
}

// ---- Louvre chamber.

TEST_F(TeeCrossCheckTest, LouvreShortestLengthByJoint) {
  struct Case {
    const char* joint;
    const char* steel;
    double least;  // allowance + 10
  } cases[] = {{"共板", "", 28},      {"共板FG", "", 48}, {"ﾄﾞﾝ付共板", "", 48}, {"KD共板", "", 48},
               {"FG", "L-40", 50},   {"内FG", "L-30", 40}, {"切放", "", 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.joint);
    Choose("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", 0, 0, {c.joint});
    Input_F->CB_Kuti[1].Text = c.steel;
    Type(L1, "5", "L1を" + vb::CStr(c.least) + "以上にしてください。もう一度入力してください。");
    EXPECT_EQ(Slot(L1), c.least);
    EXPECT_EQ(Shown(L1), vb::CStr(c.least));
    EXPECT_EQ(Next_Size_Index, Box_Index(L1));
    EXPECT_EQ(Slot(S1), 0);  // shorter than 100: no upper length
  }
}

TEST_F(TeeCrossCheckTest, LouvreEntries) {
  Choose("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", 0, 0, {"共板"});
  Type(L1, "20", "L1を28以上にしてください。もう一度入力してください。");
  EXPECT_EQ(Shown(L1), "28");
  EXPECT_EQ(Shown(S1), "0");

  Choose("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ");
  Type(W1, "800");
  EXPECT_EQ(Slot(W2), 750);
  EXPECT_EQ(Slot(S1), 50);
  EXPECT_EQ(Slot(S2), 50);
  EXPECT_EQ(Shown(W2), "");
  EXPECT_EQ(Shown(S1), "");
  EXPECT_EQ(Shown(S2), "");
  Type(H1, "400");
  EXPECT_EQ(Slot(H2), 400);

  Choose("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ");
  Type(W2, "500");  // equal to W1
  EXPECT_EQ(Slot(S1), 0);
  EXPECT_EQ(Slot(S2), 0);
  EXPECT_EQ(Shown(S1), "0");
  EXPECT_EQ(Shown(S2), "0");
  Choose("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ");
  Type(W2, "300");
  EXPECT_EQ(Shown(S1), "50");
  EXPECT_EQ(Slot(S2), 200);
  EXPECT_EQ(Shown(S2), "200");

  Choose("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ");
  Type(L1, "80");
  EXPECT_EQ(Slot(L1), 80);
  EXPECT_EQ(Slot(S1), 0);
}

TEST_F(TeeCrossCheckTest, LouvreUpperAndLowerLengths) {
  struct Case {
    int sym;
    const char* typed;
    const char* message;
    double field;
    const char* shown;
  } cases[] = {
      {S1, "30", kMsg45, 50, ""},   {S1, "-5", kMsg45, 50, ""},  {S1, "0", "", 0, "0"}, {S1, "60", "", 60, "60"},
      {S2, "-20", "", -20, "-20"},  {W1, "-5", kMsg45, 500, ""},
      {C1, "-5", kMsg45, 0, "0"},  // C1 has no box of its own: the spare box gets the old C1 back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Size_Symbol_Name(c.sym)) + " " + c.typed);
    Choose("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ");
    Type(c.sym, c.typed, c.message);
    EXPECT_EQ(Slot(c.sym), c.field);
    EXPECT_EQ(Shown(c.sym), c.shown);
  }
}

// ---- Deformed boxes.

TEST_F(TeeCrossCheckTest, TeeBoxSideOffsetsPairAcrossTheWidth) {
  Choose("変形ﾎﾞｯｸｽ_T");
  EXPECT_EQ(Slot(F3), 300);
  EXPECT_EQ(Slot(L1), 750);
  // F1 at most W1 - 30 = 570.
  Type(F1, "580", "F3との合計サイズがW1のサイズを超えます。もう一度入力してください。");
  EXPECT_EQ(Shown(F1), "");
  EXPECT_EQ(Shown(F3), "300");  // completed from the F1 still held
  Type(F1, "570");
  EXPECT_EQ(Slot(F3), 30);
  EXPECT_EQ(Shown(F3), "30");
  Type(F4, "100");
  EXPECT_EQ(Slot(F2), 500);
  EXPECT_EQ(Shown(F2), "500");

  // W1 with an empty F1 box halves it for F1 and F2; F3 and F4 stay.
  Choose("変形ﾎﾞｯｸｽ_T");
  Type(W1, "800");
  EXPECT_EQ(Slot(F1), 400);
  EXPECT_EQ(Slot(F2), 400);
  EXPECT_EQ(Slot(F3), 300);
  EXPECT_EQ(Slot(F4), 300);
}

TEST_F(TeeCrossCheckTest, DeformedBoxLengthIsTheSumOfItsParts) {
  Choose("変形ﾎﾞｯｸｽ_T");
  Type(C1, "300");
  EXPECT_EQ(Slot(L1), 800);
  // L1 has no box: a caller that pushes a value into the spare box as L1 is told.
  Expect_Msg("L1を変更できません。", "注意");
  Enter(L1, "700");
  EXPECT_EQ(Shown(L1), "800");
  EXPECT_EQ(Slot(L1), 800);
}

TEST_F(TeeCrossCheckTest, MountainBox) {
  Choose("変形ﾎﾞｯｸｽ_山");
  EXPECT_EQ(Slot(F3), 0);
  EXPECT_EQ(Slot(F1), 300);
  EXPECT_EQ(MRX_Reason, "山形");
  EXPECT_EQ(MRX_NG, -1);
  Type(H1, "400");
  EXPECT_EQ(MRX_Reason, "山形");

  // The F boxes are not read for this shape; F1 = 300 is held against W1 once F1's box is entered.
  Type(F1, "300");
  Type(W1, "250");
  EXPECT_EQ(Slot(F1), 300);
  Type(F1, "300", "200より小さくしてください。もう一度入力してください。");
  EXPECT_EQ(Slot(F1), 200);
  EXPECT_EQ(Shown(F1), "200");

  // Silent: no conversion condition.
  Silent_Check = -1;
  Choose("変形ﾎﾞｯｸｽ_山");
  Silent_Check = 0;
  EXPECT_EQ(MRX_NG, 0);
}

}  // namespace
}  // namespace mrx6
