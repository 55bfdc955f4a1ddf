// The faces of the cut plates with worked corners and of the half-round and one-R paddles on their
// display lists, in item millimetres from the face's drawing origin.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/program/opening_fixture.h"
#include "mrx6/forms/print_f.h"
#include "platform/geometry/curves.h"

namespace mrx6::testing {
namespace plate_face_tests {

class PlateFacesTest : public OpeningTest {
 protected:
  void SetUp() override {
    OpeningTest::SetUp();
    Setu_Names.clear();
    Kaikou_Size = {};
  }
  void Face(int16_t index) {
    Kaikou_Men_Index = index;
    Target_Picture().Cls();
    Kaikou_Men_Set(Input_F->Sizes());
  }
  std::string Box_Text(int sym) { return Form().Size[Box(sym)].Text; }
  // Written {cx, cy, r, start, end} in the tables, the angles in degrees.
  static void Expect_Arcs(const std::vector<vb::Arc2>& want) {
    std::vector<vb::CircleOp> got;
    for (const vb::DrawOp& op : Ops())
      if (const auto* c = std::get_if<vb::CircleOp>(&op.op)) got.push_back(*c);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(MX(got[i].x), want[i].centre.x, 1e-9);
      EXPECT_NEAR(MY(got[i].y), want[i].centre.y, 1e-9);
      EXPECT_NEAR(got[i].radius, want[i].radius * K(), 1e-9);
      EXPECT_NEAR(*got[i].start * 180 / std::numbers::pi, want[i].start, 1e-9);
      EXPECT_NEAR(*got[i].end * 180 / std::numbers::pi, want[i].end, 1e-9);
    }
  }
};

TEST_F(PlateFacesTest, CornerCutsByKind) {
  // W1 1000 × H1 600. Notched and chamfered: lower left (h 50, v 30), lower right (60, 40), upper right
  // (80, 70), upper left (90, 20, the last from R8's slot).
  auto item = [] {
    Kaikou_Size = {};
    Kaikou_Size_Rec& k = Kaikou_Size;
    k.W1 = 1000, k.H1 = 600, k.C1 = 30, k.C2 = 50, k.C3 = 60, k.C4 = 40, k.C5 = 70, k.C6 = 80, k.C7 = 90, k.R[8] = 20;
  };
  const std::vector<Seg> edges = {{0, 30, 0, 580}, {90, 600, 920, 600}, {1000, 40, 1000, 530}, {50, 0, 940, 0}};
  struct Case {
    const char* shape;
    std::vector<Seg> corners;
  };
  const Case cases[] = {
      {"切板_角角",
       {{50, 0, 50, 30}, {0, 30, 50, 30}, {90, 580, 90, 600}, {0, 580, 90, 580},
        {940, 0, 940, 40}, {940, 40, 1000, 40}, {920, 530, 920, 600}, {920, 530, 1000, 530}}},
      {"切板_角直", {{50, 0, 0, 30}, {0, 580, 90, 600}, {940, 0, 1000, 40}, {920, 600, 1000, 530}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Shape(c.shape);
    item();
    Face(3);  // one face, whatever the index
    std::vector<Seg> want = edges;
    want.insert(want.end(), c.corners.begin(), c.corners.end());
    Expect_Segments(Outlines(), want);
    EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, 700, 1000, 700}));
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Kaikou_Men_W, 1000);
    EXPECT_EQ(Kaikou_Men_H, 600);
  }
  // Rounded: radii C1 50, C2 60, C3 70, C4 80 at lower left, lower right, upper right, upper left.
  Shape("切板_角R");
  Kaikou_Size = {};
  Kaikou_Size.W1 = 1000, Kaikou_Size.H1 = 600;
  Kaikou_Size.C1 = 50, Kaikou_Size.C2 = 60, Kaikou_Size.C3 = 70, Kaikou_Size.C4 = 80;
  Face(0);
  Expect_Segments(Outlines(), {{0, 50, 0, 520}, {80, 600, 930, 600}, {1000, 60, 1000, 530}, {50, 0, 940, 0}});
  Expect_Arcs({{50, 50, 50, 180, 270}, {80, 520, 80, 90, 180}, {940, 60, 60, 270, 360}, {930, 530, 70, 0, 90}});
  // No radii: a plain rectangle.
  Kaikou_Size.C1 = Kaikou_Size.C2 = Kaikou_Size.C3 = Kaikou_Size.C4 = 0;
  Face(0);
  Expect_Segments(Outlines(), {{0, 0, 0, 600}, {0, 600, 1000, 600}, {1000, 0, 1000, 600}, {0, 0, 1000, 0}});
  Expect_Arcs({});
}

TEST_F(PlateFacesTest, HalfRoundPaddle) {
  Shape("半円ﾊｺﾞｲﾀ");
  Kaikou_Size_Rec& k = Kaikou_Size;
  k.W1 = 600, k.R1 = 300, k.L1 = 400, k.L2 = 500, k.C1 = 11, k.C2 = 22;
  Face(1);
  // 2·R1 = W1: C1 = 0; C2 = L2 − R1 = 200; a half circle of radius 300 over the sides, its top at 900.
  EXPECT_EQ(k.C1, 0);
  EXPECT_EQ(k.C2, 200);
  Expect_Segments(Outlines(), {{0, 0, 0, 600}, {600, 0, 600, 600}, {300, 900, 300, 900}});
  Expect_Arcs({{300, 600, 300, 90, 180}, {300, 600, 300, 0, 90}});
  EXPECT_EQ(Scale_BaseSize, 900);
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {-150, -20, -150, 400}));  // L1 from the joint end
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {-150, 400, -150, 900}));
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, -300 / K(), 600, -300 / K()}));  // W1 300 picture units below
  EXPECT_EQ(Box_Text(Sym::L2), "500");
  EXPECT_EQ(Kaikou_Men_W, 600);
  EXPECT_EQ(Kaikou_Men_H, 900);
  EXPECT_EQ(Kaikou_Mark_DY, -20);  // an opening at Y 20 stands on the drawn lower edge
  EXPECT_DOUBLE_EQ(Kaikou_PicOfs_Y, 20 * K());
  // L1 0: L2 from the joint end; a radius too wide leaves the working C1 as taken.
  k.L1 = 0, k.R1 = 350, k.C1 = 11;
  Face(0);
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {-150, -20, -150, 500}));
  EXPECT_EQ(k.C1, 11);
  EXPECT_EQ(k.C2, 150);
}

TEST_F(PlateFacesTest, OneRoundedCornerPaddleFaces) {
  Shape("片Rﾊｺﾞｲﾀ");
  Kaikou_Size_Rec& k = Kaikou_Size;
  k.W1 = 800, k.H1 = 1200, k.L1 = 1000, k.R1 = 300;
  Face(0);
  // C1 = L1 − R1 = 700, C2 = W1 − R1 = 500: the rounded corner at the top right.
  EXPECT_EQ(k.C1, 700);
  EXPECT_EQ(k.C2, 500);
  Expect_Segments(Outlines(), {{0, 0, 0, 1000}, {0, 1000, 500, 1000}, {800, 700, 800, 0}});
  Expect_Arcs({{500, 700, 300, 0, 90}});
  Face(1);  // the corner at the top left, L1 on the right
  Expect_Segments(Outlines(), {{0, 700, 0, 0}, {800, 0, 800, 1000}, {300, 1000, 800, 1000}});
  Expect_Arcs({{300, 700, 300, 90, 180}});
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {950, -20, 950, 1000}));
  EXPECT_EQ(Kaikou_Men_W, 800);
  Face(2);  // the side band: drawn 900 wide (W1 ≤ 1000), sized 1200
  Expect_Segments(Outlines(), {{0, 0, 0, 1000}, {900, 0, 900, 1000}, {0, 1000, 900, 1000}});
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, -300 / K(), 1200, -300 / K()}));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"2面→", "←1面"}));
  EXPECT_EQ(Kaikou_Men_W, 1200);
  EXPECT_EQ(Kaikou_Men_H, 1000);
  // Beyond the faces: only the joint-end origin is set.
  Kaikou_Mark_DY = 0;
  Face(3);
  EXPECT_EQ(Ops().size(), 1u);
  EXPECT_EQ(Kaikou_Mark_DY, -20);
  EXPECT_EQ(Kaikou_Men_W, 1200);
}

TEST_F(PlateFacesTest, PrintedOpeningPositionOnRoundedPaddles) {
  Print_Mode = "True";
  Target_Form = &Print_F.Instance();
  Size_Value.fill(1);
  Kaikou_Rows[0] = {1, "四角", 100, 200, 500, 700, 50, 50, 1, 1, 1};
  Kaikou_Org_X = Kaikou_Org_Y = 0;
  Shape("半円ﾊｺﾞｲﾀ");
  Kaikou_Size.W1 = 600, Kaikou_Size.R1 = 300, Kaikou_Size.L1 = 400, Kaikou_Size.L2 = 500;
  Face(0);
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {0, -300, 100, -300}));  // X 300 below
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {700, 0, 700, 200}));     // Y right of X + X2
  Shape("片Rﾊｺﾞｲﾀ");
  Kaikou_Size.W1 = 800, Kaikou_Size.L1 = 1000, Kaikou_Size.H1 = 400;
  Face(1);  // the rounded corner on the left: Y at the left edge
  EXPECT_TRUE(Has_Segment(Dim_Lines(), {-100, 0, -100, 200}));
}

}  // namespace plate_face_tests
}  // namespace mrx6::testing
