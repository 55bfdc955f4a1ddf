// The duct with chosen inner-flange faces: W 400, H 300, L 1000, straight parts 30 at both ends, seam
// allowances 8 (single) and 10 (double).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/joint_margins.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/special_seams.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/variant_box/variant_box.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

enum : int { Ten1 = 16, Ti1 = 17, Hidari1 = 18, Migi1 = 19, Ten2 = 20, Ti2 = 21, Migi2 = 22, Hidari2 = 23 };

class Inner_Flange_Faces_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Install_Variant_Box();
    Shape("内共板面指定");
    Sizes(400, 300, 1000);
    TyokuSun_W1 = TyokuSun_W2 = 30;
    Rib_Ari = 0;
  }
  void Develop() {
    Lists_Empty();
    Kind_Now = {};
    Tenkai_UtiTomoMen(Part_View);
  }
  // The outline of plate p (1-4) as the edges would draw it on their own: the long edges plain, each end
  // edge a plain connection edge for codes (1, 1) and an inner-flange edge with the codes otherwise.
  static Entries Expected_Outline(int16_t p, double c21, double c22, double c11, double c12) {
    const bool single = p <= 2;
    const std::string seam = single ? Edge_Seam_Single : Tuma_Seam_Double;
    const double w = single ? 400 : 300;
    Lists_Empty();
    Stream_Put(Outline_List, Outline_Cnt, {99, 4, 0, 0});
    Haze_Edge(0, 940, "カットなし", "カットなし", seam, 940);
    if (c21 == 1 && c22 == 1) Setu_Edge(90, 2, seam, 0, 0, "カットなし", "カットなし", w);
    else Haze_Edge_Naikyou(2, c21, c22, w, 90, seam);
    Haze_Edge(0, -940, "カットなし", "カットなし", seam, 940);
    if (c11 == 1 && c12 == 1) Setu_Edge(270, 1, seam, 0, 0, "カットなし", "カットなし", w);
    else Haze_Edge_Naikyou(1, c11, c12, w, 270, seam);
    Stream_Put(Outline_List, Outline_Cnt, {253});
    return Stream(Outline_List, Outline_Cnt);
  }
  static std::vector<Entries> Plates(const std::vector<double>& s, double end) {
    std::vector<Entries> out;
    Entries cur;
    for (double v : s) {
      cur.push_back(v);
      if (v == end && (cur.size() > 1 || end == 254)) {
        out.push_back(cur);
        cur.clear();
      }
    }
    return out;
  }
  struct Codes {
    double c21, c22, c11, c12;
  };
  void Expect_Codes(const std::vector<Codes>& codes) {
    Develop();
    const std::vector<Entries> got = Plates(Stream(Outline_List, Outline_Cnt), 253);
    ASSERT_EQ(got.size(), 4u);
    for (int16_t p = 1; p <= 4; ++p) {
      SCOPED_TRACE(p);
      const Codes& c = codes[static_cast<std::size_t>(p - 1)];
      EXPECT_EQ(got[static_cast<std::size_t>(p - 1)], Expected_Outline(p, c.c21, c.c22, c.c11, c.c12));
    }
  }
};

TEST_F(Inner_Flange_Faces_Test, AllFacesCommonPlateEveryEndAPlainConnectionEdge) {
  Develop();
  const std::vector<double> out = Stream(Outline_List, Outline_Cnt);
  EXPECT_EQ(Outline_List[static_cast<std::size_t>(Outline_Cnt)], 254);
  Expect_Contours_Closed(Split_Contours(out));
  Expect_Codes({{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}});

  Develop();
  // The body 940 between the two straight parts, drawn from the body's lower left corner (a, 0).
  const std::vector<Entries> kei = Plates(Stream(Kei_List, Kei_Cnt), 254);
  ASSERT_EQ(kei.size(), 4u);
  EXPECT_EQ(kei[0], (Entries{99, 4, 8, 0, 1, 0, 940, 1, 400, 0, 20, -400, 0, 1, 0, 30, 1, 400, 0, 1, 0, -30, 1, 0, -940,
                             1, -400, 0, 20, 400, 0, 1, 0, -30, 1, -400, 0, 1, 0, 30, 254}));
  EXPECT_EQ(kei[2], (Entries{99, 4, 10, 0, 1, 0, 940, 1, 300, 0, 20, -300, 0, 1, 0, 30, 1, 300, 0, 1, 0, -30, 1, 0, -940,
                             1, -300, 0, 20, 300, 0, 1, 0, -30, 1, -300, 0, 1, 0, 30, 254}));
  // Areas w·L1: the body and both straight parts.
  EXPECT_NEAR(Kind_Now[9], 0.4, 1e-12);
  EXPECT_NEAR(Kind_Now[10], 0.4, 1e-12);
  EXPECT_NEAR(Kind_Now[11], 0.3, 1e-12);
  EXPECT_NEAR(Kind_Now[12], 0.3, 1e-12);
  // No ribs: one empty group per plate in each list.
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 253, 99, 253, 99, 253, 99, 253}));
  EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (Entries{99, 253, 99, 253, 99, 253, 99, 253}));
}

TEST_F(Inner_Flange_Faces_Test, CornerCodesFollowBothFacesOfEachCorner) {
  // Only 天 at end 2: 天 4, 4; 左 3 (天 first), 1; 右 1, 3 (天 second); 地 plain.
  Entered_Sizes[Ten2] = 1;
  Expect_Codes({{4, 4, 1, 1}, {1, 1, 1, 1}, {3, 1, 1, 1}, {1, 3, 1, 1}});
  // Only 左 at end 1: 左 4, 4; 天 3, 1; 地 1, 3; 右 plain.
  Entered_Sizes[Ten2] = 0;
  Entered_Sizes[Hidari1] = 1;
  Expect_Codes({{1, 1, 3, 1}, {1, 1, 1, 3}, {1, 1, 4, 4}, {1, 1, 1, 1}});
  // All four faces inner flanges at end 2: code 2 at both corners of every end-2 edge.
  Entered_Sizes[Hidari1] = 0;
  for (int s : {Ten2, Ti2, Migi2, Hidari2}) Entered_Sizes[static_cast<std::size_t>(s)] = 1;
  Expect_Codes({{2, 2, 1, 1}, {2, 2, 1, 1}, {2, 2, 1, 1}, {2, 2, 1, 1}});
  // A neighbour flag the form never stores counts as 共板, whatever the plate before it had.
  for (int s : {Ten2, Ti2, Migi2, Hidari2}) Entered_Sizes[static_cast<std::size_t>(s)] = 0;
  Entered_Sizes[Ti2] = 1;
  Entered_Sizes[Hidari2] = 7;
  // 天: 右 0, 左 7 → 1, 1; 地 (inner): 左 7, 右 0 → 4, 4; 左: 天 0, 地 1 → 1, 3; 右: 地 1, 天 0 → 3, 1.
  Expect_Codes({{1, 1, 1, 1}, {4, 4, 1, 1}, {1, 3, 1, 1}, {3, 1, 1, 1}});
}

// Every choice of inner-flange faces at either end, on both patterns of the inner common plate: each
// plate's contour comes back to its start, a plain corner beside a flanged one standing as high as it.
TEST_F(Inner_Flange_Faces_Test, EveryChoiceOfFacesGivesClosedPlates) {
  // Inner common plates at both ends: flange 15, return 5, the straight parts 30 (15 beyond the flange);
  // the pattern's sizes 1, 1, 1, 2, the outward-bent row 3, 4, 2 and the inward-bent row 6, 7.
  for (std::size_t e : {1, 2}) {
    FG_Siro[e] = {"内共板", 15, 5};
    Entered_Joint(e, "内共板");
  }
  Naikyou_Work = {15, 5, 1, 1, 1, 2};
  Naikyou_Men_Work = {3, 4, 2, 0, 6, 7, 0, 0, 0};
  for (const int16_t pattern : {1, 2}) {
    SetuKuti.内共板設定 = pattern;
    for (const int end : {1, 2}) {
      const std::array<int, 4> slots = end == 1 ? std::array<int, 4>{Ten1, Ti1, Hidari1, Migi1}
                                                : std::array<int, 4>{Ten2, Ti2, Migi2, Hidari2};
      for (int faces = 0; faces < 16; ++faces) {
        SCOPED_TRACE("pattern " + std::to_string(pattern) + ", end " + std::to_string(end) + ", faces " +
                     std::to_string(faces));
        for (int s = Ten1; s <= Hidari2; ++s) Entered_Sizes[static_cast<std::size_t>(s)] = 0;
        for (int k = 0; k < 4; ++k) Entered_Sizes[static_cast<std::size_t>(slots[k])] = (faces >> k) & 1;
        Develop();
        const auto contours = Split_Contours(Stream(Outline_List, Outline_Cnt));
        ASSERT_EQ(contours.size(), 4u);
        Expect_Contours_Closed(contours);
      }
    }
  }
}

TEST_F(Inner_Flange_Faces_Test, RibsAtThreeHundredPitchFromTheEndOneEdge) {
  Rib_Ari = -1;
  Develop();
  const std::vector<double> rib = Stream(Rib_List, Rib_Cnt);
  // Each plate opens its rib group twice; the first rib 200 from the end-1 edge of the straight part,
  // 170 above the body's start, then two more at 300, alternately across and back.
  const Entries ten{99, 99, 4, 8, 0, 4, 0, 170, 10, 400, 0, 4, 0, 300, 10, -400, 0, 4, 0, 300, 10, 400, 0, 253};
  ASSERT_GE(rib.size(), ten.size());
  EXPECT_EQ(Entries(rib.begin(), rib.begin() + static_cast<long>(ten.size())), ten);
  // Each rib ends on both long edges of the body (x from a to a + w) and lies at 200, 500, 800 from the
  // end-1 edge.
  double x = 8, y = 0;
  std::vector<double> at;
  for (std::size_t i = 5; i + 2 < ten.size(); i += 3) {
    if (ten[i] == 10) {
      EXPECT_TRUE((x == 8 && x + ten[i + 1] == 408) || (x == 408 && x + ten[i + 1] == 8));
      at.push_back(y + 30);
    }
    x += ten[i + 1];
    y += ten[i + 2];
  }
  EXPECT_EQ(at, (std::vector<double>{200, 500, 800}));

  Sizes(400, 300, 300);
  TyokuSun_W1 = TyokuSun_W2 = 30;
  Develop();
  EXPECT_EQ(Entries(Rib_List.begin(), Rib_List.begin() + 6), (Entries{99, 99, 4, 8, 0, 253}));
}

TEST_F(Inner_Flange_Faces_Test, StraightPartsThatLeaveNoBodyAreAnError) {
  TyokuSun_W1 = 500;
  TyokuSun_W2 = 500;
  EXPECT_THROW(Develop(), Tenkai_Error);
  TyokuSun_W2 = 499;
  EXPECT_NO_THROW(Develop());
}

TEST_F(Inner_Flange_Faces_Test, DevelopedFromTheTableForAPersonToLookAt) {
  Entered_Sizes[Ten2] = 1;
  Tenkai_Call_Item();
  ASSERT_EQ(Tenkai_Error_Text, "");
  Png(1, "inner_flange_faces_top_end2");
}

}  // namespace
}  // namespace mrx6
