// The CAD openings into the item's opening list: grouped by face, a face ended by an empty entry, the
// positions cut down, the distances to the far edges, and the exchanges by member code and source.
#include <gtest/gtest.h>

#include "mrx6/cadlink/cadlink_fixture.h"
#include "mrx6/cadlink/fill/fill_parts.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/common/opening_state.h"

namespace mrx6 {
namespace {

using OpeningsTest = testing::CADLinkTest;

Link_Hole_Type Hole(double kind, double w, double h, double d, double face, double x, double y) {
  return {kind, w, h, d, face, x, y};
}

TEST_F(OpeningsTest, ByFaceInCADOrder) {
  CADLink_BuzaiCode = 10011;
  Link_FaceSize[1] = {1000, 400};
  Link_FaceSize[3] = {1000, 300};
  Link_Hole[0] = Hole(2, 150, 100, 0, 3, 120.7, -0.5);
  Link_Hole[1] = Hole(1, 0, 0, 125, 1, 300, 150);
  Link_Hole[2] = Hole(0, 0, 0, 0, 1, 0, 0);         // an empty entry of face 1 ends it
  Link_Hole[3] = Hole(1, 0, 0, 80, 1, 500, 100);    // so this one is not taken
  Link_Hole[4] = Hole(3, 0, 0, 0, 3, 10, 20);       // a kind without a shape: position only
  Link_Hole[5] = Hole(1, 0, 0, 50, 7, 10, 20);      // no face size for face 7: left out
  CADLink_KaikouSet();
  const Kaikou_Rec& a = Kaikou_List[1][0];
  EXPECT_EQ(a.Men, 1);
  EXPECT_EQ(a.Keijyou, "丸");
  EXPECT_EQ(a.W, 125);
  EXPECT_EQ(a.X2, 700);
  EXPECT_EQ(a.Y2, 250);
  EXPECT_EQ(Kaikou_List[1][1].Men, 0);
  const Kaikou_Rec& b = Kaikou_List[3][0];
  EXPECT_EQ(b.Keijyou, "四角");
  EXPECT_EQ(b.W, 150);
  EXPECT_EQ(b.H, 100);
  EXPECT_EQ(b.X, 120);   // 120.7 cut down
  EXPECT_EQ(b.Y, -1);    // -0.5 cut down
  EXPECT_EQ(b.X2, 880);
  EXPECT_EQ(b.Y2, 301);
  const Kaikou_Rec& c = Kaikou_List[3][1];
  EXPECT_EQ(c.Men, 3);
  EXPECT_EQ(c.Keijyou, "");
  EXPECT_EQ(c.X, 10);
  EXPECT_EQ(Kaikou_List[7][0].Men, 0);
}

TEST_F(OpeningsTest, ExchangesByCodeAndSource) {
  const auto one = [](double code, double face, const char* soft, const char* rebro) {
    Link_Hole = {};
    Link_FaceSize = {};
    Link_FaceSize[static_cast<std::size_t>(face)] = {1000, 400};
    Link_Hole[0] = Hole(2, 100, 50, 0, face, 100, 150);
    CADLink_BuzaiCode = code;
    CADLink_Soft = soft;
    CADLink_RebroFlag = rebro;
    CADLink_KaikouSet();
    return Kaikou_List[static_cast<std::size_t>(face)][0];
  };
  Kaikou_Rec r = one(30001, 2, "CADEWA", "");
  EXPECT_EQ(r.Y, 250);  // faces 2 and 3 of a straight duct: Y and Y2 change places
  EXPECT_EQ(r.Y2, 150);
  r = one(30001, 2, "Revit", "Rebro");
  EXPECT_EQ(r.Y, 150);  // Rebro's rows keep Y
  r = one(70002, 1, "CADEWA", "");
  EXPECT_EQ(r.X, 900);
  EXPECT_EQ(r.Y, 250);
  r = one(70002, 4, "CADEWA", "");
  EXPECT_EQ(r.X, 900);
  EXPECT_EQ(r.Y, 150);
  r = one(70002, 6, "Revit", "Rebro");
  EXPECT_EQ(r.X, 900);
  EXPECT_EQ(r.Y, 250);
  r = one(70002, 1, "Revit", "Rebro");
  EXPECT_EQ(r.X, 100);
}

TEST_F(OpeningsTest, TheCutPlateMovesThemBy14) {
  CADLink_BuzaiCode = 77778;
  Link_FaceSize[1] = {428, 328};
  Link_Hole[0] = Hole(1, 0, 0, 100, 1, 200, 150);
  CADLink_KaikouSet_Shift();
  const Kaikou_Rec& r = Kaikou_List[1][0];
  EXPECT_EQ(r.X, 214);
  EXPECT_EQ(r.Y, 164);
  EXPECT_EQ(r.X2, 214);  // (428 - 200) - 14
  EXPECT_EQ(r.Y2, 164);  // (328 - 150) - 14
}

}  // namespace
}  // namespace mrx6
