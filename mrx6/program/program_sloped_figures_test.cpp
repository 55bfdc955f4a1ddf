// The sloped elbow, the sloped S pipe and the sloped hopper as a user draws them in the program: the shape
// buttons run the check and the sketch with its end views, and the size block keeps what the sketch worked
// out; the S pipe and the hoppers then develop. It starts the program (a new job, the main menu's button)
// and develops what it drew, so it stands with the program's tests, not with the family's figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/picture/picture.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace program_sloped_figures_test {
namespace {

using testing::Picture_Arcs;
using testing::ProgramTest;

TEST_F(ProgramTest, TheSlopedElbowButtonDrawsThePlanAndItsEndViews) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_Erubo_K_Click(0);
  ASSERT_EQ(Shape_Name, "勾配_ｴﾙﾎﾞ");
  EXPECT_EQ(Entry_Sizes()[Sym::R2], 525);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 525);
  // The seam round the inner wall, π·175/2 with no straights.
  EXPECT_EQ(Haze_CheckLen, 275);
  EXPECT_EQ(Haze_CheckLenKind, 1);
  EXPECT_GE(Picture_Arcs(f.Pic1), 2u);
  EXPECT_TRUE(f.PBox_Incline.Visible.get());
  // The end views leave the origin at the view along end 2.
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 6000);
  EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 2200);
}

TEST_F(ProgramTest, TheSlopedSPipeButtonSolvesBothWalls) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CBb_S_K_Click();
  ASSERT_EQ(Shape_Name, "勾配_S管_R");
  // The button's run of 500 gives the inner radii 150; each outer radius is the inner one plus the width.
  EXPECT_EQ(Entry_Sizes()[Sym::L1], 500);
  EXPECT_EQ(Entry_Sizes()[Sym::R1], 150);
  EXPECT_EQ(Entry_Sizes()[Sym::R2], 450);
  EXPECT_EQ(Entry_Sizes()[Sym::R4], 450);
  // Both walls bend by the same angle, each arc of a wall by its wall's angle.
  EXPECT_GT(Entry_Sizes()[41], 0);
  EXPECT_EQ(Entry_Sizes()[41], Entry_Sizes()[44]);
  EXPECT_EQ(Entry_Sizes()[42], Entry_Sizes()[43]);
  EXPECT_NEAR(Entry_Sizes()[41], Entry_Sizes()[42], 1e-9);
  EXPECT_GE(Picture_Arcs(f.Pic1), 4u);
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 6000);
  EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y - 1200);
}

// A sloped shape from its button in a new job, typed through with the straights given (every other size
// as the check proposes it), developed from the entry form: one part of its four plates.
void Expect_Four_Plates(void (*button)(Input_F_Entry&), const std::string& shape, const std::string& straights) {
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  button(f);
  ASSERT_EQ(Shape_Name, shape);
  while (Size_Index <= 25) {
    const std::string symbol = f.LabelN[Size_Index].Caption.get();
    const bool straight = !straights.empty() && (symbol == "S1" || symbol == "S2");
    if (straight) f.Size[Size_Index].Text = "";
    f.Size[Size_Index].Type((straight ? straights : std::string()) + "\r");
  }
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
  for (int p = 1; p <= 4; ++p) EXPECT_GT(Item_Kind[1][static_cast<std::size_t>(8 + p)], 0) << p;
}

TEST_F(ProgramTest, TheSlopedSPipeDevelopsIntoItsFourPlates) {
  New_Job();
  Expect_Four_Plates([](Input_F_Entry& f) { f.CBb_S_K_Click(); }, "勾配_S管_R", "");
}

// How far each stored outline contour of the item's part ends from its start, walked as the nesting program
// reads it.
std::vector<double> Stored_Outline_Gaps() {
  std::vector<double> gaps;
  const int last = static_cast<int>(Item_Zahyou_Last[1]);
  for (int i = 2; i < last; ++i) {
    if (Item_Zahyou(1, i) != Op::Piece_Start || Item_Zahyou(1, i + 1) != Op::Start_Point) continue;
    double x = 0, y = 0;
    int j = i + 4;
    for (; j <= last && Item_Zahyou(1, j) != Op::Piece_End;) {
      const int kind = static_cast<int>(Item_Zahyou(1, j)) % 256;
      x += Item_Zahyou(1, j + 1), y += Item_Zahyou(1, j + 2);
      j += kind == 2 || kind == 3 ? 5 : 3;
    }
    gaps.push_back(std::hypot(x, y));
    i = j;
  }
  return gaps;
}

// A sloped S pipe whose top falls the whole 434 between H1 529 and H2 95 beside the wall raised 45, with
// straights at both ends, typed through the form (the radii as the check proposes them): the entry lays
// the fall on the top and none on the bottom, and every plate it develops comes back to its start, the
// sloped top plate with its end-2 straight and its arcs as long as the wall edges they are seamed to.
TEST_F(ProgramTest, ASlopedSPipeFallingBesideItsRaisedWallClosesEveryPlate) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CBb_S_K_Click();
  ASSERT_EQ(Shape_Name, "勾配_S管_R");
  const std::map<std::string, std::string> typed{{"W1", "475"}, {"H1", "529"}, {"F1", "108"}, {"W2", "301"},
                                                 {"H2", "95"},  {"L1", "737"}, {"S1", "134"}, {"S2", "169"},
                                                 {"UP", "45"}};
  while (Size_Index <= 25) {
    const auto it = typed.find(f.LabelN[Size_Index].Caption.get());
    if (it != typed.end()) f.Size[Size_Index].Text = it->second;
    f.Size[Size_Index].Type("\r");
  }
  for (int16_t i = 0; i <= 25; ++i) {
    const auto it = typed.find(f.LabelN[i].Caption.get());
    if (f.Size[i].Visible && it != typed.end()) EXPECT_EQ(f.Size[i].Text.get(), it->second) << it->first;
  }
  EXPECT_EQ(Tenchi_Top[0], -434);
  EXPECT_EQ(Tenchi_Bottom[0], 0);
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  ASSERT_EQ(Part_Count[0], 1);
  const auto gaps = Stored_Outline_Gaps();
  EXPECT_EQ(gaps.size(), 4u);
  for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.02) << "contour " << k + 1;
}

// Sloped S pipes whose wall A the bend solvers would turn backwards, leaving end 1 away from end 2 and
// coming back past it: a second end wider than the first and its offset (F2 below 0) over a sharp second
// bend. Each is typed as a shop did: along the Enter chain but for the boxes `later`, typed into
// afterwards, the last of them with Enter. That box is refused with the nearest size of its own towards
// the one it held, and with that size the pipe develops into four plates that close.
void Expect_Backward_Wall_Refused(const std::map<std::string, std::string>& typed,
                                  const std::vector<std::string>& later, vb::ScriptedDialogHost& dialogs) {
  const std::string& refused = later.back();
  SCOPED_TRACE(refused + " " + typed.at(refused));
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CBb_S_K_Click();
  ASSERT_EQ(Shape_Name, "勾配_S管_R");
  std::map<std::string, int16_t> box;
  while (Size_Index <= 25) {
    const std::string label = f.LabelN[Size_Index].Caption.get();
    box[label] = Size_Index;
    const auto it = typed.find(label);
    if (std::find(later.begin(), later.end(), label) != later.end()) {
    } else if (label == "S1" || label == "S2") {
      f.Size[Size_Index].Text = "0";
    } else if (it != typed.end()) {
      f.Size[Size_Index].Text = it->second;
    }
    f.Size[Size_Index].Type("\r");
  }
  const std::size_t before = dialogs.Transcript().size();
  for (const std::string& label : later) {
    ASSERT_TRUE(box.count(label)) << label;
    f.Size[box[label]].UserClick();
    f.Size[box[label]].Text = typed.at(label);
  }
  const int16_t last = box[refused];
  dialogs.Answer(vb::vbOK);
  f.Size[last].Type("\r");
  ASSERT_EQ(dialogs.Transcript().size(), before + 1);
  const std::string said = dialogs.Transcript().back().prompt;
  EXPECT_EQ(dialogs.Transcript().back().title, "入力ｴﾗｰ");
  const std::string head = "曲げが取れません！" + refused + "は、";
  ASSERT_EQ(said.rfind(head, 0), 0u) << said;
  const std::string given = f.Size[last].Text.get();
  ASSERT_NE(given, typed.at(refused));
  EXPECT_EQ(said.substr(head.size(), given.size()), given) << said;
  // The size given is taken by the next Enter, without a word, and the pipe develops.
  f.Size[last].UserClick();
  f.Size[last].Type("\r");
  EXPECT_EQ(dialogs.Transcript().size(), before + 1);
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  ASSERT_EQ(Part_Count[0], 1);
  const auto gaps = Stored_Outline_Gaps();
  EXPECT_EQ(gaps.size(), 4u);
  for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.02) << "contour " << k + 1;
}

TEST_F(ProgramTest, ASlopedSPipeWiderThanItsOffsetOverASharpSecondBendIsRefused) {
  New_Job();
  Expect_Backward_Wall_Refused({{"W1", "234"}, {"H1", "598"}, {"F1", "79"}, {"W2", "896"}, {"H2", "329"},
                                {"L1", "431"}, {"R1", "234"}, {"R3", "0"}, {"UP", "47"}},
                               {"W2"}, dialogs);
}

TEST_F(ProgramTest, ASlopedSPipeWiderThanItsOffsetWithBothBendsSharpIsRefused) {
  New_Job();
  Expect_Backward_Wall_Refused({{"W1", "104"}, {"H1", "248"}, {"F1", "144"}, {"W2", "856"}, {"H2", "584"},
                                {"L1", "139"}, {"R1", "0"}, {"R3", "0"}, {"UP", "78"}},
                               {"W2"}, dialogs);
}

// Sloped S pipes typed along the Enter chain and completed before their joints are chosen, as the shop
// mostly does: over the run the flange margins leave their walls bend forward, but the joints' straights
// (18 a TFD end) shorten the run, and wall A would then turn backwards (L1 152 leaving 116 of the run 152
// for a wall of W1 101 across F1 200), or its two radii leave its outer arc about the first bend none. The
// run the joint choice makes refuses the length the joints took the run from, the box taking the nearest
// that bends; with that length entered the pipe develops into four plates that close.
struct Joint_Case {
  std::map<std::string, std::string> typed;
  bool refused_at[2];  // whether the choice of end 1's joint, then end 2's, refuses the length
};

void Expect_Joints_Refuse_The_Length(const Joint_Case& c, vb::ScriptedDialogHost& dialogs) {
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CBb_S_K_Click();
  ASSERT_EQ(Shape_Name, "勾配_S管_R");
  const std::size_t before = dialogs.Transcript().size();
  std::map<std::string, int16_t> box;
  while (Size_Index <= 25) {
    const std::string label = f.LabelN[Size_Index].Caption.get();
    box[label] = Size_Index;
    if (const auto it = c.typed.find(label); it != c.typed.end()) f.Size[Size_Index].Text = it->second;
    f.Size[Size_Index].Type("\r");
  }
  for (const auto& [label, size] : c.typed) EXPECT_EQ(f.Size[box[label]].Text.get(), size) << label;
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  ASSERT_EQ(dialogs.Transcript().size(), before);
  // Each joint chosen shortens the run again: one that leaves the length held no forward bend is refused.
  for (int16_t end = 0; end < 2; ++end) {
    if (c.refused_at[end]) dialogs.Answer(vb::vbOK);
    f.CB_Kuti[static_cast<int16_t>(3 * end)].UserSelect(std::string_view(Word_TFD));
  }
  const std::size_t refusals = before + (c.refused_at[0] ? 1 : 0) + (c.refused_at[1] ? 1 : 0);
  ASSERT_EQ(dialogs.Transcript().size(), refusals);
  const std::string said = dialogs.Transcript().back().prompt;
  EXPECT_EQ(dialogs.Transcript().back().title, "入力ｴﾗｰ");
  const std::string head = "曲げが取れません！L1は、";
  ASSERT_EQ(said.rfind(head, 0), 0u) << said;
  const std::string given = f.Size[box["L1"]].Text.get();
  EXPECT_EQ(said, head + given + "以上の入力をして下さい！");
  EXPECT_GT(vb::Val(given), vb::Val(c.typed.at("L1")));
  // The length given is taken by an Enter in its box without a word, and the pipe develops.
  f.Size[box["L1"]].UserClick();
  f.Size[box["L1"]].Type("\r");
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  EXPECT_EQ(dialogs.Transcript().size(), refusals);
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  ASSERT_EQ(Part_Count[0], 1);
  const auto gaps = Stored_Outline_Gaps();
  EXPECT_EQ(gaps.size(), 4u);
  for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.1) << "contour " << k + 1;
}

TEST_F(ProgramTest, ASlopedSPipeWhoseJointsLeaveASharpFirstBendBentBackwardsIsRefusedWhenTheyAreChosen) {
  New_Job();
  Expect_Joints_Refuse_The_Length({{{"W1", "101"}, {"H1", "50"}, {"F1", "200"}, {"W2", "50"}, {"H2", "50"},
                                    {"L1", "152"}, {"R1", "0"}, {"R3", "50"}, {"UP", "5"}},
                                   {true, true}},
                                  dialogs);
}

TEST_F(ProgramTest, ASlopedSPipeWhoseJointsLeaveAnOuterArcNoRadiusIsRefusedWhenTheyAreChosen) {
  New_Job();
  Expect_Joints_Refuse_The_Length({{{"W1", "599"}, {"H1", "200"}, {"F1", "200"}, {"W2", "798"}, {"H2", "200"},
                                    {"L1", "500"}, {"R1", "680"}, {"R3", "798"}, {"UP", "30"}},
                                   {true, false}},
                                  dialogs);
}

// The hoppers with straights of 100 at both ends, which their end edges meet square.
TEST_F(ProgramTest, TheAngleHopperDevelopsIntoItsFourPlates) {
  New_Job();
  Expect_Four_Plates(
      [](Input_F_Entry& f) {
        f.CB_Hopper_Click();
        f.CB_HopHago[4].UserClick();
      },
      "角度ﾎｯﾊﾟｰ", "100");
}

// An angle hopper whose top rises along both its sides, as a shop typed it: the check lays the top as the
// rectangle W2 × H2 its joint meets, so that every plate is laid from the true lengths of its edges, and it
// develops into its four plates.
void Expect_Angle_Hopper_Develops(const std::map<std::string, std::string>& typed) {
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_Hopper_Click();
  f.CB_HopHago[4].UserClick();
  ASSERT_EQ(Shape_Name, "角度ﾎｯﾊﾟｰ");
  while (Size_Index <= 25) {
    const auto it = typed.find(f.LabelN[Size_Index].Caption.get());
    if (it != typed.end()) f.Size[Size_Index].Text = it->second;
    f.Size[Size_Index].Type("\r");
  }
  // Every size stands as typed: the check took the item.
  for (int16_t i = 0; i <= 25; ++i) {
    const auto it = typed.find(f.LabelN[i].Caption.get());
    if (f.Size[i].Visible && it != typed.end()) EXPECT_EQ(f.Size[i].Text.get(), it->second) << it->first;
  }
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
}

TEST_F(ProgramTest, AnAngleHopperRisingAlongBothSidesDevelops) {
  New_Job();
  Expect_Angle_Hopper_Develops({{"W1", "1085"}, {"H1", "210"}, {"W2", "1038"}, {"H2", "119"}, {"L1", "494"},
                                {"L2", "341"}, {"F1", "53"}, {"S1", "233"}, {"S2", "54"}, {"L3", "445"},
                                {"C2", "119"}});
}

// Steeper: the top falling along W2 and rising along H2 by nearly all its side can.
TEST_F(ProgramTest, AnAngleHopperFallingAlongW2AndRisingSteeplyAlongH2Develops) {
  New_Job();
  Expect_Angle_Hopper_Develops({{"W1", "1011"}, {"H1", "156"}, {"W2", "2289"}, {"H2", "492"}, {"L1", "1126"},
                                {"L2", "906"}, {"F1", "111"}, {"S1", "226"}, {"S2", "129"}, {"L3", "1391"},
                                {"C2", "254"}});
}

// No straight at the top: the joint stands square on the tilted top.
TEST_F(ProgramTest, AnAngleHopperRisingAlongBothSidesWithoutStraightsDevelops) {
  New_Job();
  Expect_Angle_Hopper_Develops({{"W1", "1085"}, {"H1", "210"}, {"W2", "1038"}, {"H2", "119"}, {"L1", "494"},
                                {"L2", "341"}, {"F1", "53"}, {"S1", "0"}, {"S2", "0"}, {"L3", "445"},
                                {"C2", "119"}});
}

// Tops whose plates lay the higher of two top corners the lower on the flat (a deep or leaning plate):
// the top edge and its strip run as the laid corners do, and every plate closes (found on random sizes,
// where they missed their start by 570, 7.9 and 0.9 mm).
TEST_F(ProgramTest, AnAngleHopperWhoseTopEdgeFallsOnTheFlatWhereItRisesInSpaceCloses) {
  const std::map<std::string, std::string> cases[] = {
      {{"W1", "1288"}, {"H1", "737"}, {"W2", "2419"}, {"H2", "539"}, {"L1", "145"}, {"L2", "431"}, {"F1", "55"},
       {"S1", "51"}, {"S2", "206"}, {"L3", "102"}, {"C2", "11"}},
      {{"W1", "814"}, {"H1", "148"}, {"W2", "1126"}, {"H2", "223"}, {"L1", "100"}, {"L2", "391"}, {"F1", "244"},
       {"S1", "30"}, {"S2", "224"}, {"L3", "344"}, {"C2", "63"}},
      {{"W1", "1661"}, {"H1", "716"}, {"W2", "668"}, {"H2", "631"}, {"L1", "112"}, {"L2", "285"}, {"F1", "598"},
       {"S1", "0"}, {"S2", "36"}, {"L3", "480"}, {"C2", "216"}},
  };
  New_Job();
  for (const auto& typed : cases) {
    SCOPED_TRACE("W1 " + typed.at("W1"));
    Expect_Angle_Hopper_Develops(typed);
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
  }
}

// Angle hoppers whose bottom straight reaches up to their hips (found on random sizes): S1 291 beside the
// corner L1 312 that F1 152 leans out, S1 287 past the corner L2 232, S1 145 past L3 91. The check names
// the longest straight beside which every hip still rises and the top joint's corners can be cut, and
// leaves it in the box: the next Enter takes it, one more is refused alike, and the hopper develops. A
// side leaning so far out (F1 1166 on W1 1750 beside a top rising 425 on 628) that no bottom straight
// helps is given a top straight of its own past the joint's, on which the joint stands square.
TEST_F(ProgramTest, AnAngleHopperKeepsItsStraightsClearOfWhatItsCornersCanBeCutBeside) {
  struct Case {
    std::map<std::string, std::string> typed;  // S1 and S2 as they stand before the size refused
    const char* box;
    const char* refused;
    bool most;  // the bound is a most (S1); else a least (S2)
  };
  const Case cases[] = {
      {{{"W1", "454"}, {"H1", "719"}, {"W2", "628"}, {"H2", "121"}, {"L1", "312"}, {"L2", "597"}, {"F1", "152"},
        {"S1", "0"}, {"S2", "11"}, {"L3", "597"}, {"C2", "155"}},
       "S1", "291", true},
      {{{"W1", "420"}, {"H1", "655"}, {"W2", "389"}, {"H2", "137"}, {"L1", "565"}, {"L2", "232"}, {"F1", "6"},
        {"S1", "0"}, {"S2", "100"}, {"L3", "232"}, {"C2", "123"}},
       "S1", "287", true},
      // The same hopper without a top straight: its top falling 333 on 389 leans the right side plate's
      // edge so far that no bottom straight helps.
      {{{"W1", "420"}, {"H1", "655"}, {"W2", "389"}, {"H2", "137"}, {"L1", "565"}, {"L2", "232"}, {"F1", "6"},
        {"S1", "0"}, {"S2", "100"}, {"L3", "232"}, {"C2", "123"}},
       "S2", "0", false},
      {{{"W1", "1251"}, {"H1", "618"}, {"W2", "1059"}, {"H2", "464"}, {"L1", "1222"}, {"L2", "279"}, {"F1", "40"},
        {"S1", "0"}, {"S2", "100"}, {"L3", "91"}, {"C2", "198"}},
       "S1", "145", true},
      {{{"W1", "1750"}, {"H1", "502"}, {"W2", "628"}, {"H2", "342"}, {"L1", "317"}, {"L2", "742"}, {"F1", "1166"},
        {"S1", "0"}, {"S2", "300"}, {"L3", "585"}, {"C2", "121"}},
       "S2", "8", false},
  };
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.refused);
    f.CB_Hopper_Click();
    f.CB_HopHago[4].UserClick();
    ASSERT_EQ(Shape_Name, "角度ﾎｯﾊﾟｰ");
    // Every box filled first, so that no run on the way sees the last hopper's straights beside these
    // joints; then each typed again along the chain.
    for (int16_t i = 0; i <= 25; ++i) {
      const auto it = c.typed.find(f.LabelN[i].Caption.get());
      if (f.Size[i].Visible && it != c.typed.end()) f.Size[i].Text = it->second;
    }
    while (Size_Index <= 25) {
      const auto it = c.typed.find(f.LabelN[Size_Index].Caption.get());
      if (it != c.typed.end()) f.Size[Size_Index].Text = it->second;
      f.Size[Size_Index].Type("\r");
    }
    // Completed, with the joints a shop picks, whose straights the plates stand on.
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    for (int16_t end = 0; end < 2; ++end)
      f.CB_Kuti[static_cast<int16_t>(3 * end)].UserSelect(std::string_view(Word_TFD));
    int16_t at = -1;
    for (int16_t i = 0; i <= 25; ++i)
      if (f.Size[i].Visible && f.LabelN[i].Caption.get() == c.box) at = i;
    ASSERT_GE(at, 0);
    vb::TextBox& box = f.Size[at];
    const std::size_t before = dialogs.Transcript().size();
    dialogs.Answer(vb::vbOK);
    box.UserClick();
    box.Type(std::string(c.refused) + "\r");
    ASSERT_EQ(dialogs.Transcript().size(), before + 1);
    const std::string said = dialogs.Transcript().back().prompt;
    const std::string head = std::string("展開出来ません！　") + c.box + "を";
    const std::string tail = c.most ? "以下に変更して下さい" : "以上に変更して下さい";
    ASSERT_EQ(said.rfind(head, 0), 0u) << said;
    ASSERT_GT(said.size(), head.size() + tail.size());
    ASSERT_EQ(said.substr(said.size() - tail.size()), tail) << said;
    const std::string bound = said.substr(head.size(), said.size() - head.size() - tail.size());
    const double v = std::stod(bound);
    EXPECT_EQ(v < std::stod(c.refused), c.most);
    EXPECT_EQ(box.Text.get(), bound);
    EXPECT_EQ(Size_Index, at);
    // The bound is taken without a word; one further is refused with the same bound.
    box.Type("\r");
    EXPECT_EQ(dialogs.Transcript().size(), before + 1);
    // One past a hip that stands 1 clear is that corner's height, which the rule for a cut where a side
    // ends refuses first (and sets L1 − 100 in its place).
    const std::string further = vb::CStr(c.most ? v + 1 : v - 1);
    if (c.most && c.typed.at("L1") != further && (further == c.typed.at("L2") || further == c.typed.at("L3")))
      dialogs.Answer(vb::vbOK, "展開出来ません！　S1を変更して下さい");
    dialogs.Answer(vb::vbOK, said);
    box.UserClick();
    box.Type(further + "\r");
    EXPECT_EQ(box.Text.get(), bound);
    box.Type("\r");
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Tenkai.UserClick();
    EXPECT_EQ(Tenkai_Error_Text, "");
    EXPECT_EQ(Part_Count[0], 1);
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
  }
}

TEST_F(ProgramTest, TheSlopedHopperDevelopsIntoItsFourPlates) {
  New_Job();
  Expect_Four_Plates([](Input_F_Entry& f) { f.CB_Hopper_K_Click(); }, "勾配_ﾎｯﾊﾟｰ", "100");
}

// A sloped elbow whose ends differ in height: the plan lays the ends' top and bottom offsets so that the
// side strips close over the difference (地平 where the combo showed なし). A user who picks なし again is
// given those offsets back, and the item develops.
void Expect_Nashi_Keeps_Closing_Offsets(const std::string& shape) {
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Shape_Name = shape;
  Silent_Check = -1;
  Shape_Reselect();
  Silent_Check = 0;
  ASSERT_EQ(Shape_Name, shape);
  ASSERT_TRUE(f.CBox_Tenchi[0].Visible.get());
  while (Size_Index <= 25) {
    if (f.LabelN[Size_Index].Caption.get() == "H2")
      f.Size[Size_Index].Text = vb::CStr(vb::Val(f.Size[Size_Map[Sym::H1]].Text.get()) + 150);
    f.Size[Size_Index].Type("\r");
  }
  const double H1 = vb::Val(f.Size[Size_Map[Sym::H1]].Text.get());
  const double H2 = vb::Val(f.Size[Size_Map[Sym::H2]].Text.get());
  ASSERT_EQ(H2, H1 + 150);
  f.CBox_Tenchi[0].UserSelect(std::string_view(Word_Tenchi_None));
  EXPECT_NE(f.CBox_Tenchi[0].Text.get(), Word_Tenchi_None);
  // The top edge of end 1 stands that much higher than its bottom edge does, against end 2.
  EXPECT_EQ(Tenchi_Top[0] - Tenchi_Bottom[0], H1 - H2);
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  EXPECT_EQ(Tenchi_Top[0] - Tenchi_Bottom[0], H1 - H2);
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
}

TEST_F(ProgramTest, ASlopedElbowOfUnequalEndsKeepsOffsetsThatCloseWhenNashiIsPicked) {
  New_Job();
  Expect_Nashi_Keeps_Closing_Offsets("勾配_ｴﾙﾎﾞ");
}

TEST_F(ProgramTest, ASideSlopedElbowOfUnequalEndsKeepsOffsetsThatCloseWhenNashiIsPicked) {
  New_Job();
  Expect_Nashi_Keeps_Closing_Offsets("勾配ｴﾙﾎﾞ立");
}

TEST_F(ProgramTest, SlopedAngleElbowsOfUnequalEndsKeepOffsetsThatCloseWhenNashiIsPicked) {
  New_Job();
  Expect_Nashi_Keeps_Closing_Offsets("勾配角度ｴﾙﾎﾞ_R");
}

TEST_F(ProgramTest, SlopedInnerCornerAngleElbowsOfUnequalEndsKeepOffsetsThatCloseWhenNashiIsPicked) {
  New_Job();
  Expect_Nashi_Keeps_Closing_Offsets("勾配角度ｴﾙﾎﾞ_内");
}

// The plain elbow lays the same offsets: its ends of 204 and 408 with 天下り at end 1 and then なし picked at
// end 2 (which takes end 1 along) stood at offsets 0 and 0 while the form showed 地平, and the split
// outer side plate, drawn upright, was left 204 mm open at its joint to end 2.
TEST_F(ProgramTest, AnElbowOfUnequalEndsKeepsOffsetsThatCloseWhenNashiIsPicked) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Shape_Name = "ｴﾙﾎﾞ";
  Silent_Check = -1;
  Shape_Reselect();
  Silent_Check = 0;
  ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");
  const std::map<std::string, std::string> sizes{{"W1", "730"}, {"H1", "204"}, {"W2", "497"}, {"H2", "408"},
                                                 {"F1", "923"}, {"F2", "397"}, {"R1", "397"}, {"R2", "383"}};
  while (Size_Index <= 25) {
    const auto typed = sizes.find(f.LabelN[Size_Index].Caption.get());
    if (typed != sizes.end()) f.Size[Size_Index].Text = typed->second;
    f.Size[Size_Index].Type("\r");
  }
  ASSERT_EQ(vb::Val(f.Size[Size_Map[Sym::H2]].Text.get()), 408);
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Kuti[0].UserSelect(std::string_view("ﾒｯﾂ"));
  dialogs.Answer(vb::vbOK, "相ＦＧの場合ダクト寸法控えて入力して下さい。", "注意");
  f.CB_Kuti[3].UserSelect(std::string_view("相FG"));
  f.CBox_Tenchi[0].UserSelect(std::string_view("天下り"));
  f.TB_Tenchi[0].Type("20\r");
  f.CBox_Tenchi[1].UserSelect(std::string_view(Word_Tenchi_None));
  // End 1 stands 204 lower than end 2: its top edge is that much below end 2's while its bottom is level.
  EXPECT_EQ(f.CBox_Tenchi[0].Text.get(), "地平");
  EXPECT_EQ(Tenchi_Top[0], -204);
  EXPECT_EQ(Tenchi_Bottom[0], 0);
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
}

}  // namespace
}  // namespace program_sloped_figures_test
}  // namespace mrx6
