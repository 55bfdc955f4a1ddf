#include "mrx6/development/core/face_plates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/stored_names.h"

namespace mrx6 {
namespace box_plates_tests {

class Box_Plates_Test : public testing::Tenkai_Home_Test {
 protected:
  void SetUp() override {
    Tenkai_Home_Test::SetUp();
    // The boxes' seam rows are their descriptors', as the program's start-up registers them.
    Register_Shape_Families(MRX6_Catalogue());
    Tuma_Set.ハゼ抜き長さ_W = 30;
    Tuma_Set.ハゼ抜き長さ_重ね回避_W = 25;
    Tuma_Set.ハゼ抜き長さ = 20;
    Tuma_Set.ハゼ抜き長さ_重ね回避 = 15;
    TunagiHazeSiro_S = 7;
    TunagiHazeSiro_W = 12;
    BoxHazeSiro_W = 10;
    HazeCut_Table[2].落ち防止カット_ha1 = 4;
    HazeCut_Table[2].落ち防止カット_ha2 = 6;
    HazeCut_Table[2].落ち防止カット_ha3 = 20;
    HazeCut_Table[2].Vノッチ_ha1 = 8;
    HazeCut_Table[2].Vノッチ_ha2 = 3;
    HazeCut_Table[2].勾配カット_ha1 = 5;
    Outline_Cnt = 0;
  }

  struct Move {
    double code, dx, dy;
  };
  static std::vector<Move> Moves(double from = 0) {
    std::vector<Move> m;
    for (auto i = static_cast<std::size_t>(from); i + 2 < static_cast<std::size_t>(Outline_Cnt) + 1; i += 3)
      m.push_back({Outline_List[i], Outline_List[i + 1], Outline_List[i + 2]});
    return m;
  }
};

TEST_F(Box_Plates_Test, Unseamed_Lengths_Follow_The_Pattern_Of_The_Box_Group) {
  struct Case {
    const char* shape;
    int16_t six, five;  // the two groups' patterns
    double w, wo, s, so;
  };
  const Case cases[] = {
      // Pattern A: only the plain lengths; B: all four; 45° cut and none: nothing.
      {"6面ﾎﾞｯｸｽ", 1, 2, 30, 0, 20, 0},
      {"6面ﾎﾞｯｸｽ", 2, 1, 30, 25, 20, 15},
      {"6面ﾎﾞｯｸｽ", 3, 2, 0, 0, 0, 0},
      {"6面ﾎﾞｯｸｽ", 4, 2, 0, 0, 0, 0},
      {"変形ﾎﾞｯｸｽ_T", 2, 4, 30, 25, 20, 15},
      {"変形ﾎﾞｯｸｽ_U", 1, 4, 30, 0, 20, 0},
      {"変形ﾎﾞｯｸｽ_L", 2, 4, 30, 25, 20, 15},
      {"BL6面ﾎﾞｯｸｽ", 1, 4, 30, 0, 20, 0},
      {"BL6面ﾎﾞｯｸｽ分割", 2, 4, 30, 25, 20, 15},
      // The five-face boxes read their own pattern.
      {"5面ﾎﾞｯｸｽ", 4, 2, 30, 25, 20, 15},
      {"5面ﾎﾞｯｸｽ", 2, 4, 0, 0, 0, 0},
      {"BL5面ﾎﾞｯｸｽ", 4, 1, 30, 0, 20, 0},
      // A shape of no box group has pattern 0.
      {"定尺", 2, 2, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " six " + std::to_string(c.six) + " five " + std::to_string(c.five));
    Tenkai_Shape = c.shape;
    Tuma_Set.Boxハゼ抜きパターン = c.six;
    Tuma_Set.Box5面ハゼ抜きパターン = c.five;
    double w = 0, wo = 0, s = 0, so = 0;
    Box_HazeNuki_Lengths(w, wo, s, so);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(wo, c.wo);
    EXPECT_EQ(s, c.s);
    EXPECT_EQ(so, c.so);
  }
}

TEST_F(Box_Plates_Test, Ear_Check_Needs_Pattern_B_And_Both_Joining_Allowances) {
  struct Case {
    const char* shape;
    int16_t six, five;
    double tunagi_s, tunagi_w;
    int16_t expected;
  };
  const Case cases[] = {
      {"6面ﾎﾞｯｸｽ", 2, 1, 7, 12, -1},
      {"変形ﾎﾞｯｸｽ_T", 2, 1, 7, 12, -1},
      {"変形ﾎﾞｯｸｽ_U", 2, 1, 7, 12, -1},
      {"変形ﾎﾞｯｸｽ_L", 2, 1, 7, 12, -1},
      {"6面ﾎﾞｯｸｽ", 1, 2, 7, 12, 0},
      {"6面ﾎﾞｯｸｽ", 2, 1, 0, 12, 0},
      {"6面ﾎﾞｯｸｽ", 2, 1, 7, 0, 0},
      // The BL boxes never make the ear, whatever their pattern.
      {"BL6面ﾎﾞｯｸｽ", 2, 2, 7, 12, 0},
      {"BL6面ﾎﾞｯｸｽ分割", 2, 2, 7, 12, 0},
      {"BL5面ﾎﾞｯｸｽ", 2, 2, 7, 12, 0},
      {"5面ﾎﾞｯｸｽ", 1, 2, 7, 12, -1},
      {"5面ﾎﾞｯｸｽ", 2, 1, 7, 12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " six " + std::to_string(c.six) + " S " + std::to_string(c.tunagi_s));
    Tenkai_Shape = c.shape;
    Tuma_Set.Boxハゼ抜きパターン = c.six;
    Tuma_Set.Box5面ハゼ抜きパターン = c.five;
    TunagiHazeSiro_S = c.tunagi_s;
    TunagiHazeSiro_W = c.tunagi_w;
    int16_t e = 99;
    Box_NukiMimi_Check(e);
    EXPECT_EQ(e, c.expected);
  }
}

TEST_F(Box_Plates_Test, Fall_Prevention_Length_Is_Ha3_Of_The_Double_Seam_Row) {
  HazeCut_Table[1].落ち防止カット_ha3 = 99;
  Ochi_CutLen_Set();
  EXPECT_EQ(Ochi_CutLen, 20);
}

// A side segment spans its face whatever it carries: the moves add up to the face length along the side,
// the seam strip stands the double body allowance outside the plate, and a notch takes its three moves
// at the upper end of the segment (the last moves going up, the first going down).
TEST_F(Box_Plates_Test, Side_Segment_Spans_The_Face_With_Or_Without_Notch) {
  Tenkai_Shape = "6面ﾎﾞｯｸｽ";
  Edge_Angle1 = Edge_Angle2 = 180;
  Ochi_CutLen_Set();
  struct Case {
    const char* side;
    int16_t rakka, notch;
    bool notched;
  };
  const Case cases[] = {
      {"左", -1, -1, true}, {"左", 0, -1, false}, {"左", -1, 0, false},
      {"右", -1, -1, true}, {"右", 0, -1, false}, {"右", -1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.side) + " rakka " + std::to_string(c.rakka) + " notch " + std::to_string(c.notch));
    const bool up = std::string(c.side) == "左";
    Edge_Angle1 = Edge_Angle2 = up ? 180 : 270;
    Rakka_Haze = c.rakka;
    Outline_Cnt = 0;
    // The 45° V notch is as wide as the sloped cut at the other end, so the side closes across.
    Box_HazeNuki_Edge(c.notch, 400, "ハゼ勾配カット", "ハゼVノッチカット45度", c.side, 2048, 0, "ハゼ抜き　全部");
    const auto m = Moves();
    double x = 0, y = 0, x_min = 0, x_max = 0;
    for (const Move& v : m) {
      x += v.dx;
      y += v.dy;
      x_min = std::min(x_min, x);
      x_max = std::max(x_max, x);
    }
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, up ? 400 : -400, 1e-9);
    // The strip of the double body seam (10) lies outside: left of an upward side, right of a downward one.
    EXPECT_NEAR(up ? -x_min : x_max, 10, 1e-9);
    EXPECT_EQ(Edge_Flag, 0);
    ASSERT_GE(m.size(), 3U);
    // The notch: up "左": (-6, 16), (0, 4), (6, 0); down "右": (6, 0), (0, -4), (-6, -16).
    const std::vector<std::vector<double>> notch =
        up ? std::vector<std::vector<double>>{{-6, 16}, {0, 4}, {6, 0}}
           : std::vector<std::vector<double>>{{6, 0}, {0, -4}, {-6, -16}};
    const std::size_t at = up ? m.size() - 3 : 0;
    bool found = true;
    for (std::size_t k = 0; k < 3; ++k)
      found = found && m[at + k].dx == notch[k][0] && m[at + k].dy == notch[k][1];
    EXPECT_EQ(found, c.notched);
  }
}

TEST_F(Box_Plates_Test, Unseamed_Part_Sits_Where_The_Mode_Says) {
  Tenkai_Shape = "6面ﾎﾞｯｸｽ";
  Edge_Angle1 = Edge_Angle2 = 180;
  Rakka_Haze = 0;
  struct Case {
    const char* mode;
    bool at_start, at_end;
  };
  const Case cases[] = {
      {"ハゼ抜き　前", true, false},
      {"ハゼ抜き　後", false, true},
      {"ハゼ抜き　全部", true, true},
      {"ハゼ抜き 前", false, false},  // a half-width space is no mode
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Outline_Cnt = 0;
    Box_HazeNuki_Edge(0, 400, "ハゼ勾配カット", "ハゼ勾配カット", "左", 0, 30, c.mode);
    const auto m = Moves();
    // An unseamed end is a plain run of 30 along the plate edge before the slope cut rises off it.
    EXPECT_EQ(m.front().dx == 0 && m.front().dy == 30, c.at_start);
    EXPECT_EQ(m.back().dx == 0 && m.back().dy == 30, c.at_end);
  }
}

TEST_F(Box_Plates_Test, Spot_Welded_Item_Cuts_V_Notches_At_45_Degrees) {
  Tenkai_Shape = "6面ﾎﾞｯｸｽ";
  Edge_Angle1 = Edge_Angle2 = 180;
  Rakka_Haze = 0;
  Entered_Seam("BP");
  Box_HazeNuki_Edge(0, 400, "ハゼVノッチカット45度", "ハゼ勾配カット", "左", 0, 0, "");
  const auto expected = Moves();
  Box_HazeNuki_Edge(0, 400, "ハゼVノッチカット", "ハゼ勾配カット", "左", 0, 0, "");
  const auto plain = Moves(static_cast<double>(expected.size() * 3));
  Outline_Cnt = 0;
  Entered_Seam(std::string(Stored_SpotWeld));
  Box_HazeNuki_Edge(0, 400, "ハゼVノッチカット", "ハゼ勾配カット", "左", 0, 0, "");
  const auto welded = Moves();
  ASSERT_EQ(welded.size(), expected.size());
  for (std::size_t k = 0; k < welded.size(); ++k) {
    EXPECT_EQ(welded[k].code, expected[k].code);
    EXPECT_NEAR(welded[k].dx, expected[k].dx, 1e-9);
    EXPECT_NEAR(welded[k].dy, expected[k].dy, 1e-9);
  }
  // The plain V notch runs 4 up while it rises, the 45-degree one as far as it rises (10).
  EXPECT_NE(plain.front().dy, welded.front().dy);
}

TEST_F(Box_Plates_Test, An_Unknown_Side_Appends_Nothing) {
  Tenkai_Shape = "6面ﾎﾞｯｸｽ";
  Box_HazeNuki_Edge(-1, 400, "ハゼ勾配カット", "ハゼ勾配カット", "上", 2048, 0, "ハゼ抜き　全部");
  EXPECT_EQ(Outline_Cnt, 0);
  EXPECT_EQ(Edge_Flag, 0);
}

TEST_F(Box_Plates_Test, Plate_Area_From_The_Net_Outline) {
  // Position 0-3: 99, 4, 0, 0; the steps from position 4.
  auto put = [](std::initializer_list<double> steps) {
    Kei_Cnt = 0;
    Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
    for (auto it = steps.begin(); it != steps.end(); it += 2) Kei_Move(*it, *(it + 1));
  };
  double a = 0;
  // A body plate of the six-face box: H 300 across, S 2600 along: 0.78 m².
  put({0, 2600, 300, 0, 0, -2600, -300, 0});
  Kei_Area(a, 4, 13);
  EXPECT_NEAR(a, 0.78, 1e-12);
  // The T end plate: the base 1000 × 350 and the stem 400 × 250 on it: 0.45 m².
  put({0, 350, 300, 0, 0, 250, 400, 0, 0, -250, 300, 0, 0, -350, -1000, 0});
  Kei_Area(a, 4, 25);
  EXPECT_NEAR(a, 0.45, 1e-12);
  // Positions past the end of the list read as zero steps.
  Kei_Area(a, 4998, 5010);
  EXPECT_EQ(a, 0);
}

TEST_F(Box_Plates_Test, More_Than_A_Hundred_Steps_Is_A_Development_Error) {
  double a = 7;
  EXPECT_NO_THROW(Kei_Area(a, 1, 1 + 3 * 99));
  EXPECT_THROW(Kei_Area(a, 1, 1 + 3 * 100), Tenkai_Error);
}

}  // namespace box_plates_tests
}  // namespace mrx6
