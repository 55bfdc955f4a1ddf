#include "mrx6/development/core/connection_cuts.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/streams.h"

namespace mrx6 {
namespace {

struct Move {
  double code, dx, dy;
  bool operator==(const Move&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Move& m) {
  return os << "(" << m.code << ", " << m.dx << ", " << m.dy << ")";
}

// The moves of the work list up to its end mark.
std::vector<Move> Work_Moves() {
  std::vector<Move> out;
  for (std::size_t i = 1; i + 2 < Setu_Work.size() && Setu_Work[i] != 254 && Setu_Work[i] != 0; i += 3) {
    out.push_back({Setu_Work[i], Setu_Work[i + 1], Setu_Work[i + 2]});
  }
  return out;
}

class Connection_Cuts_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Development_And_Entry_State();
    Setu_Work_Clear();
    Setu_Siro = 10;
    Setu_Ha1 = 20;
    Setu_HazeNo = 1;
    Setu_Len = 500;
  }
  void TearDown() override { Reset_Development_And_Entry_State(); }
};

// An edge's list reads as if the list had been cleared whole before it: nothing of a longer edge before
// it, nor of a move changed in place or an end mark, is left past its own end mark.
TEST_F(Connection_Cuts_Test, ANewEdgeFindsNothingOfTheLastOne) {
  for (int k = 1; k <= 300; ++k) Setu_Work_Add(k, -k, 1);
  Setu_Work[static_cast<std::size_t>(Setu_Work_Cnt) - 2] = 7;  // the last move changed in place
  Setu_Work_End();
  ASSERT_EQ(Setu_Work_Cnt, 901);
  Setu_Work_Clear();
  for (std::size_t i = 0; i < Setu_Work.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::bit_cast<uint64_t>(Setu_Work[i]), 0u);  // +0 everywhere
  }
  Setu_Work_Add(5, 0, 1);
  Setu_Work_Add(0, 0, 1);  // a zero move writes nothing
  Setu_Work_Add(0, -3, 2049);
  Setu_Work_End();
  EXPECT_EQ(Work_Moves(), (std::vector<Move>{{1, 5, 0}, {2049, 0, -3}}));
  EXPECT_EQ(Setu_Work[7], 254);
  for (std::size_t i = 8; i < Setu_Work.size(); ++i) EXPECT_EQ(Setu_Work[i], 0) << i;
  Setu_Work_Clear();
  EXPECT_EQ(Setu_Work_Cnt, 1);
  for (double v : Setu_Work) EXPECT_EQ(std::bit_cast<uint64_t>(v), 0u);
}

TEST_F(Connection_Cuts_Test, CornerValuesAt45Degrees) {
  // Allowance 10, slope cut 20, straight length 30 + return 10 (m = 40), flange T = 20. At 45 degrees
  // φ = 45, α = atan(10/20) = 26.565, γ = 180 - 45 - 63.435 = 71.565 and o = 10/sin 45 - 10 = 4.142136:
  // V0 = 40 - 10 - o, V1 = V0 / tan 45, V2 = 40 - V1 - 20, V3 = 20 - o, V4 = 10 - V3, V5 = 20,
  // V6 = 20 - o, V7 = sin 45 · V6 / sin γ = 11.820, V8 = 20 / cos α - V7 = 22.361 - 11.820,
  // V9 = sin α · V8, V10 = cos α · V8, V11 = 20 - V10, V12 = 10 - V9.
  Setu_Flange = 20;
  SetuKuti.接続口カット幅 = 30;
  Setu_Corner_Calc(45, 30, 10, 15, 2);
  const std::array<double, 13> want = {25.858, 25.858, -5.858, 15.858, -5.858, 20,    15.858,
                                       11.82,  10.541, 4.714,  9.428,  10.572, 5.286};
  for (int k = 0; k <= 12; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(Setu_V(2, k), want[static_cast<std::size_t>(k)], 1e-9);
    EXPECT_EQ(Setu_V(1, k), 0);  // the other corner is left alone
  }
  // A chamfer wider than the connection cut width is not cut; an equal one is.
  SetuKuti.接続口カット幅 = 25.857;
  Setu_Corner_Calc(45, 30, 10, 15, 1);
  EXPECT_EQ(Setu_V(1, 0), 0);
  EXPECT_EQ(Setu_V(1, 1), 0);
  EXPECT_NEAR(Setu_V(1, 2), -5.858, 1e-9);
  SetuKuti.接続口カット幅 = 25.858;
  Setu_Corner_Calc(45, 30, 10, 15, 1);
  EXPECT_NEAR(Setu_V(1, 0), 25.858, 1e-9);
}

TEST_F(Connection_Cuts_Test, CornerOfNinetyDegreesOrMoreEndsTheRun) {
  Setu_Corner_Calc(0, 30, 10, 15, 1);  // a square corner writes nothing
  for (double v : Setu_Cut) EXPECT_EQ(v, 0);
  for (double angle : {90.0, 120.0, -90.0}) {
    SCOPED_TRACE(angle);
    EXPECT_THROW(Setu_Corner_Calc(angle, 30, 10, 15, 1), Tenkai_Error);
    EXPECT_THROW(Setu_Corner_CalcMimi(angle, 30, 10, 15, 2), Tenkai_Error);
  }
  for (double v : Setu_Cut) EXPECT_EQ(v, 0);
  EXPECT_THROW(Setu_V(3, 0), Tenkai_Error);
  EXPECT_THROW(Setu_V(1, 13), Tenkai_Error);
}

// A seam whose slope cut size was never set (0; the seam cut settings store 1 or more) gives a leaning
// corner no slope to lay its cut against: the development stops and tells which size to set, for every
// corner form, where the division by that size used to end it without a word of why.
TEST_F(Connection_Cuts_Test, LeaningCornerOnAnUnsetSlopeCutSaysWhatToSet) {
  Setu_Ha1 = 0;
  Setu_Flange = 20;
  Setu_Corner_Calc(0, 30, 10, 15, 1);  // a square corner needs no slope
  for (double v : Setu_Cut) EXPECT_EQ(v, 0);
  for (const auto& [row, side] : {std::pair<int16_t, std::string>{1, "S"}, {2, "W"}}) {
    Setu_HazeNo = row;
    for (bool half : {false, true}) {
      SCOPED_TRACE(side + (half ? " half ears" : ""));
      try {
        half ? Setu_Corner_CalcMimi(20, 30, 10, 15, 1) : Setu_Corner_Calc(20, 30, 10, 15, 1);
        ADD_FAILURE() << "no error";
      } catch (const Tenkai_Error& e) {
        EXPECT_EQ(e.id(), Tenkai_Msg::Slope_Cut_Zero);
        EXPECT_EQ(e.values(), (std::vector<std::string>{side, "20"}));
        EXPECT_EQ(std::string(e.what()), "ハゼカットの勾配カットサイズ（" + side +
                                             "側）が0のため、角度のある接続口の角（20°）がカットできません。"
                                             "勾配カットサイズを1以上にしてください。");
      }
    }
  }
}

TEST_F(Connection_Cuts_Test, StepSidesByFlangeCut) {
  Setu_TabH = 35;
  Setu_Flange = 15;
  struct Case {
    int16_t fgc;
    std::string cut;
    std::vector<Move> want;
  };
  const std::vector<Case> cases = {
      {1, "カットなし", {{1, 0, 35}, {3073, 500, 0}, {1, 0, -35}}},
      // A seam cut: the seam strip beside it has come back to the plate corner, so the side stands out 10
      // to the seam line, rises by the flange 15, steps back over the allowance and rises the 20 left;
      // the right side mirrors it back to the far corner, and the edge spans its 500 alone.
      {1, "ハゼ直角カット",
       {{1, -10, 0}, {1, 0, 15}, {1, 10, 0}, {1, 0, 20}, {3073, 500, 0}, {1, 0, -20}, {1, 10, 0}, {1, 0, -15},
        {1, -10, 0}}},
      // Flange cut 2 marks the start of the edge mark where the right side leaves the flange.
      {2, "ハゼ直角カット",
       {{1, -10, 0}, {1, 0, 15}, {1, 10, 0}, {1, 0, 20}, {3073, 500, 0}, {2049, 0, -20}, {1, 10, 0}, {1, 0, -15},
        {1, -10, 0}}},
      // A flange cut setting neither 1 nor 2 leaves only the connection part.
      {3, "ハゼ直角カット", {{3073, 500, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fgc);
    Setu_Work_Clear();
    Setu_FGCut = c.fgc;
    Setu_Side_Step("左辺", c.cut);
    Setu_Side_Step("接続口部", "");
    Setu_Side_Step("右辺", c.cut);
    EXPECT_EQ(Work_Moves(), c.want);
  }
  // Flange cut 2 without a seam cut: the chamfer (V0, V1) tops the side and shortens the connection part.
  Setu_Work_Clear();
  Setu_FGCut = 2;
  Setu_V(1, 0) = 6;
  Setu_V(1, 1) = 4;
  Setu_V(2, 1) = -1;  // a negative chamfer height keeps the right side straight
  Setu_Side_Step("左辺", "カットなし");
  Setu_Side_Step("接続口部", "");
  Setu_Side_Step("右辺", "カットなし");
  EXPECT_EQ(Work_Moves(), (std::vector<Move>{{1, 0, 31}, {1, 6, 4}, {3073, 494, 0}, {1, 0, -35}}));
  EXPECT_EQ(Setu_PortLen, 494);
}

TEST_F(Connection_Cuts_Test, SlopeSidesFromCornerValues) {
  Setu_TabH = 35;
  Setu_Flange = 15;
  Setu_CornerSiro = 10;
  Setu_FGCut = 2;
  // Corner values as the corner calculation leaves them (chamfer 3 × 2, tab side 25 below it, the slope
  // (V9, V10) = (4, 8) out of the corner, the rise V3 - V12 = 1 by V11 = 7, the step V4 = 6).
  const std::array<double, 13> v = {3, 2, 25, 7, 6, 0, 0, 0, 0, 4, 8, 7, 6};
  for (int k = 0; k <= 12; ++k) Setu_V(1, k) = Setu_V(2, k) = v[static_cast<std::size_t>(k)];
  Setu_Side_Slope("左辺");
  Setu_Side_Slope("接続口部");
  Setu_Side_Slope("右辺");
  EXPECT_EQ(Work_Moves(), (std::vector<Move>{{1, -4, 8},
                                             {1, 1, 7},
                                             {1, 6, 0},
                                             {1, 0, 25},
                                             {1, 3, 2},
                                             {3073, 494, 0},
                                             {1, 3, -2},
                                             {1, 0, -25},
                                             {1, 6, 0},
                                             {1, -2, -7},
                                             {1, -4, -8}}));
  // Flange cut 1: the plain slope over the allowance, the step and the full height.
  Setu_Work_Clear();
  for (int k = 0; k <= 12; ++k) Setu_V(1, k) = v[static_cast<std::size_t>(k)];
  Setu_FGCut = 1;
  Setu_Side_Slope("左辺");
  EXPECT_EQ(Work_Moves(), (std::vector<Move>{{1, -10, 20}, {1, 0, -5}, {1, 10, 0}, {1, 0, 35}}));
}

TEST_F(Connection_Cuts_Test, PlainSidesAndTheDoubleSeamSlope) {
  Setu_SiroStart = 10;
  Setu_SiroEnd = 8;
  Setu_Tyoku = 30;
  Setu_FGSiro = 12;
  HazeCut_Table[2].勾配カット_ha1 = 5;
  Setu_HazeNo = 1;
  Setu_Side_Plain("左辺");
  Setu_Side_Plain("右辺");
  EXPECT_EQ(Work_Moves(), (std::vector<Move>{{1, 0, 30}, {1, 10, 0}, {1, 0, 12}, {1, 0, -12}, {1, 8, 0}, {1, 0, -30}}));
  // A double seam crosses its allowance rising by the double row's slope cut (5).
  Setu_Work_Clear();
  Setu_HazeNo = 2;
  Setu_Side_Length("左辺", 30, 12);
  Setu_Side_Length("右辺", 4, 12);  // below the slope rise: square step
  EXPECT_EQ(Work_Moves(), (std::vector<Move>{{1, 0, 25}, {1, 10, 5}, {1, 0, 12}, {1, 0, -12}, {1, 8, 0}, {1, 0, -4}}));
  // A zero allowance leaves a straight side of the same height.
  Setu_Work_Clear();
  Setu_HazeNo = 1;
  Setu_SiroStart = 0;
  Setu_Side_Plain("左辺");
  EXPECT_EQ(Work_Moves(), (std::vector<Move>{{1, 0, 30}, {1, 0, 12}}));
}

TEST_F(Connection_Cuts_Test, PortCutTakesWhatTheDiagonalsLeave) {
  Edge_Flag = 2048;
  Setu_FGCut = 1;
  Setu_Side_PortCut("左辺", 40, 15);
  Setu_Side_PortCut("接続口部", 40, 15);
  Setu_Side_PortCut("右辺", 40, 15);
  EXPECT_EQ(Work_Moves(), (std::vector<Move>{{4097, 20, 15}, {2049, 460, 0}, {4097, 20, -15}}));
  Setu_Work_Clear();
  Setu_Side_PortCut("接続口部", 20, 15);  // one cut corner: half the width
  EXPECT_EQ(Setu_PortLen, 480);
}

TEST_F(Connection_Cuts_Test, PortCutSizeByReturnMarginAndJoint) {
  KeijoBetu_Set.直管短管接続サイズ_共板 = 40;
  KeijoBetu_Set.直管短管接続サイズ_その他 = 30;
  KeijoBetu_Set.FG0幅 = 20;
  KeijoBetu_Set.接合部カットH_共板 = 7;
  KeijoBetu_Set.接合部カットH_その他 = 6;
  KeijoBetu_Set.接合部カットH_0 = 5;
  struct Case {
    double ret;
    std::string joint;
    double w, d;
  } cases[] = {{8, "共板", 40, 15}, {8, "", 30, 14}, {0, "共板", 20, 5}, {-3, "共板", 20, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ret);
    FG_Siro[2].FG_Kaesi = c.ret;
    double w = -1, d = -1;
    Setu_PortCut_Size(w, d, 2, "", "", c.joint);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(d, c.d);
  }
}

TEST_F(Connection_Cuts_Test, MovesRotateAndTheCrossingCheck) {
  std::array<double, 21> list{};
  list[1] = 1, list[2] = 3, list[3] = 4, list[4] = 7, list[5] = 1, list[6] = 1, list[7] = 1, list[8] = 0,
  list[9] = 2, list[10] = 254;
  std::array<double, 21> same = list;
  Moves_Rotate(0, same);
  EXPECT_EQ(same[2], 3);
  EXPECT_EQ(same[3], 4);
  EXPECT_EQ(same[4], 0);  // a code that is not a line is dropped
  EXPECT_EQ(same[8], 0);  // and not summed: the next move stays (0, 2)
  EXPECT_EQ(same[9], 2);
  EXPECT_EQ(same[10], 0);  // the end mark is not kept
  Moves_Rotate(90, list);
  EXPECT_EQ(list[2], -4);
  EXPECT_EQ(list[3], 3);
  EXPECT_EQ(list[8], -2);
  EXPECT_EQ(list[9], 0);

  int16_t flag = 5;
  Cut_Cross_Check(0, 0, 10, 5, -1, 2, -11, 2, flag);  // y = 2 meets y = x/2 at x = 4
  EXPECT_EQ(flag, 0);
  Cut_Cross_Check(0, 0, 10, 5, -1, 8, -11, 8, flag);  // at x = 16, beyond the allowance
  EXPECT_EQ(flag, -1);
  flag = 0;
  Cut_Cross_Check(0, 0, 10, 5, 0, 1, 10, 6, flag);  // parallel
  EXPECT_EQ(flag, -1);
}

}  // namespace
}  // namespace mrx6
