#include "nest/nc/cutting_route.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "nest/model/sheet_model.h"
#include "nest/nc/nc_state_reset.h"
#include "nest/shape/part_table.h"
#include "nest/shape/rounded_plate_fixture.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"

namespace nest {
namespace {

namespace mo = machine_offset;

constexpr std::size_t kAlternatePerPart = 5602;
constexpr std::size_t kAllMarkingFirst = 5603;

// Squares of side 100 on sheets of material 1, thickness 1; the default entry's cut-line (lead-in) length
// is 3 mm.
class CuttingRouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Nest_Nc_State();
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->SetDefault();
    machine.SetDefault();
    SetLastCut(false);
    sheet = std::make_unique<T_DuctSheetDataClass>(&machine);
    sheet->Material = 1;
    sheet->Thickness = 1;
    sheet->SetSize(1000, 1830);
  }
  void TearDown() override {
    sheet.reset();
    MainSetting.reset();
    Reset_Nest_Nc_State();
  }

  void SetLastCut(bool on) {
    SheetEntry e = machine.GetSheet(1, 1);
    e.LastCut = on ? 1 : 0;
    machine.SetSheet(1, 1, e);
  }

  // A square whose lower left corner is at `at`; its four sides are cut lines with the joint bits given
  // (side 1 along +x from the corner, then counter-clockwise). With `rib` a rib line follows the contour,
  // inside the square from (20, 50) by (60, 0).
  ShapeRecord Square(DPoint at, std::array<uint32_t, 4> extra = {}, bool rib = false) {
    T_ShapeDataClass& s = *sheet->Store;
    ShapeRecord t = s.NewPartsHeader();
    t.SetPen(0x88);
    ShapeRecord p = s.BeginParts(t);
    s.AddMove({0, 0}, 0);
    const DPoint steps[] = {{100, 0}, {0, 100}, {-100, 0}, {0, -100}};
    for (int i = 0; i < 4; ++i) s.AddLineTo(steps[i], kJointCutLine | extra[static_cast<std::size_t>(i)]);
    if (rib) {
      // The rib line has its own pen record, which ends the cut contour.
      s.CurrentPen = 0x20;
      s.AddPen(3);
      s.AddMove({20, 50}, 0);
      s.AddLineTo({60, 0}, 0);
      s.CurrentPen = 0x88;
    }
    s.EndParts();
    p.SetDouble(kPartX, at.x);
    p.SetDouble(kPartY, at.y);
    SetPartsPlaced(p, true);
    SetIntegerBox(p);
    sheet->PartsCount++;
    return p;
  }

  // The 100 x 50 plate with corners of radius 10 placed at `at`; `chord_joint` goes onto its corners'
  // chords.
  testing::RoundedPlate Rounded(DPoint at, uint32_t chord_joint = 0) {
    T_ShapeDataClass& s = *sheet->Store;
    ShapeRecord t = s.NewPartsHeader();
    t.SetPen(0x88);
    testing::RoundedPlate p;
    p.part = s.BeginParts(t);
    testing::AddRoundedOutline(s, p, chord_joint, 0);
    s.EndParts();
    p.part.SetDouble(kPartX, at.x);
    p.part.SetDouble(kPartY, at.y);
    SetPartsPlaced(p.part, true);
    SetIntegerBox(p.part);
    sheet->PartsCount++;
    return p;
  }

  // The part's contour as it will be cut: the Move's point, then each step's end, relative to the part.
  static std::vector<DPoint> Contour(ShapeRecord part) {
    std::vector<DPoint> points;
    DPoint at;
    for (ShapeRecord r = part.Next(); r && r.Kind() != kKindEnd; r = r.Next()) {
      if (r.Pen() != 0x88) continue;
      if (r.Kind() == kKindMove) at = {r.Double(kStepX), r.Double(kStepY)};
      if (r.Kind() == kKindLineTo) at = {at.x + r.Double(kStepX), at.y + r.Double(kStepY)};
      points.push_back({std::round(at.x * 1000) / 1000, std::round(at.y * 1000) / 1000});
    }
    return points;
  }

  // The starts of the route's nodes after the origin, in route order.
  std::vector<DPoint> RouteStarts(const T_CuttingRoteClass& route) const {
    std::vector<DPoint> starts;
    for (int32_t i = 2; i <= route.BestCount; ++i) starts.push_back(route.Nodes[route.Best[i]].Start);
    return starts;
  }

  T_MachineSettingClass machine{1};
  std::unique_ptr<T_DuctSheetDataClass> sheet;
  T_CuttingRoteClass route;
};

// A near the origin corner is cut first; from A the nearest part is B, but C lies more than 100 mm behind
// B along X, so the head sweeps back to C before B. Mirrored along X the sheet is the same picture
// reflected and the sweep runs from high x to low x.
TEST_F(CuttingRouteTest, TheNearestPartFirstUnlessOneLiesMoreThan100mmBehindAlongX) {
  struct Case {
    const char* name;
    uint16_t axes;
    DPoint a, b, c;  // lower left corners
    std::vector<DPoint> starts;
  };
  const Case cases[] = {
      // From (0, 0): A's corner (500, 100) at 509.9. From there B's (700, 100) at 200 is nearest, but C's
      // key 100 < 700 - 100, so C at (100, 1500); from there B's nearest corner is (700, 200) at 1431.8.
      {"plain", 0, {500, 100}, {700, 100}, {100, 1500}, {{500, 100}, {100, 1500}, {700, 200}}},
      // From (1000, 0): A's (500, 100); B's (300, 100) is nearest, but C's key 900 > 300 + 100 (its corner
      // (900, 1500) is the most extreme); from there B's (300, 200).
      {"x mirrored", 2, {400, 100}, {200, 100}, {800, 1500}, {{500, 100}, {900, 1500}, {300, 200}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    machine.SetAxisDirection(c.axes);
    const ShapeRecord a = Square(c.a), b = Square(c.b), cc = Square(c.c);
    route.MakeRoute(sheet.get());
    EXPECT_EQ(route.XDirection, c.axes == 2 ? -1.0 : 1.0);
    EXPECT_EQ(RouteStarts(route), c.starts);
    EXPECT_EQ(sheet->GetParts(1), a);
    EXPECT_EQ(sheet->GetParts(2), cc);
    EXPECT_EQ(sheet->GetParts(3), b);
    TearDown();
  }
}

TEST_F(CuttingRouteTest, OfTwoPartsAtEqualDistanceTheEarlierIsTaken) {
  // Both nearest corners lie sqrt(100² + 300²) from the origin.
  const ShapeRecord first = Square({100, 300});
  const ShapeRecord second = Square({300, 100});
  route.MakeRoute(sheet.get());
  EXPECT_EQ(sheet->GetParts(1), first);
  EXPECT_EQ(sheet->GetParts(2), second);
  // From (100, 300) the second square's nearest corner is (300, 200), at 223.6.
  EXPECT_EQ(RouteStarts(route), (std::vector<DPoint>{{100, 300}, {300, 200}}));
}

TEST_F(CuttingRouteTest, TheChosenStartGetsTheLeadInAndTheContourStaysClosed) {
  // The route starts at the square's corner (700, 200): the fourth side, (0, -100). Its lead-in of 3 mm
  // lies along that side, so the contour starts 3 mm above the corner; the last side (now the third,
  // (-100, 0)) runs on 3 mm past the corner it closes at.
  Square({500, 100});
  const ShapeRecord b = Square({700, 100});
  Square({100, 1500});
  route.MakeRoute(sheet.get());
  EXPECT_EQ(Contour(b), (std::vector<DPoint>{{0, 103}, {0, 0}, {100, 0}, {100, 100}, {-3, 100}}));
  EXPECT_NEAR(b.Double(kPartLeadInX), 0.0, 1e-12);
  EXPECT_NEAR(b.Double(kPartLeadInY), -3.0, 1e-12);
  EXPECT_NEAR(b.Double(kPartLastLeadInX), -3.0, 1e-12);
  EXPECT_NEAR(b.Double(kPartLastLeadInY), 0.0, 1e-12);
}

TEST_F(CuttingRouteTest, AStartWithAJointMarkGetsNoLeadIn) {
  const uint32_t m = kJointMark;
  const ShapeRecord p = Square({100, 100}, {m, m, m, m});
  route.MakeRoute(sheet.get());
  EXPECT_EQ(Contour(p), (std::vector<DPoint>{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}));
  EXPECT_EQ(p.Double(kPartLeadInX), 0.0);
  EXPECT_EQ(p.Double(kPartLastLeadInY), 0.0);
}

TEST_F(CuttingRouteTest, UncutSidesJustBeforeATakePrecedingStartAreCutFirstInTheirOrder) {
  // Sides 1, 2 and 4 are not cut and no start of their own; side 3 takes the sides before it.
  const uint32_t n = kJointNotCut | kJointNoJoint;
  Square({100, 100}, {n, n, kJointCountedWithCut, n});
  route.MakeRoute(sheet.get());
  EXPECT_EQ(RouteStarts(route), (std::vector<DPoint>{{100, 100}, {200, 100}, {200, 200}}));
  EXPECT_EQ(sheet->OrderIndex[1], 1);
  EXPECT_EQ(sheet->OrderIndex[2], 0);
}

TEST_F(CuttingRouteTest, WithTheLastCutTheRouteEndsAtTheUsedLengthOnTheNearerEdge) {
  struct Case {
    DPoint part;
    DPoint end;
  };
  // Used width 900, sheet height 1830: from the square's start the nearer of (900, 0) and (900, 1830).
  const Case cases[] = {{{100, 100}, {900, 0}}, {{100, 1600}, {900, 1830}}};
  for (const Case& c : cases) {
    SetUp();
    SetLastCut(true);
    sheet->UsedWidth = 900;
    Square(c.part);
    route.MakeRoute(sheet.get());
    ASSERT_EQ(route.BestCount, 3);
    const T_CuttingRoteClass::Node& last = route.Nodes[route.Best[3]];
    EXPECT_EQ(last.Part, 0);
    EXPECT_EQ(last.Start, c.end);
    TearDown();
  }
}

TEST_F(CuttingRouteTest, MarkingAndCuttingPartByPartStartEachCutWhereTheHeadTravelsLeast) {
  machine.Record().SetFlag(kAlternatePerPart, true);
  machine.Record().SetFlag(kAllMarkingFirst, false);
  const ShapeRecord p1 = Square({100, 100}, {}, true);
  const ShapeRecord p2 = Square({400, 100}, {}, true);
  route.MakeRoute(sheet.get());
  // A rib chain starts at the part position + (20, 50) and ends at the position + its step (60, 0).
  // After P1's rib (ending at (160, 100)) and before P2's (starting at (420, 150)), P1's corner (200, 100)
  // costs 40 + 225.6, less than (100, 100) 60 + 323.9, (200, 200) 107.7 + 225.6 or (100, 200) 116.6 +
  // 323.9. After P2's rib (ending at (460, 100)) only the way there counts: (500, 100) at 40.
  EXPECT_EQ(RouteStarts(route), (std::vector<DPoint>{{120, 150}, {200, 100}, {420, 150}, {500, 100}}));
  EXPECT_EQ(sheet->GetParts(1), p1);
  EXPECT_EQ(sheet->GetParts(2), p2);
  // P1 starts on its second side (0, 100), led in 3 mm from below.
  EXPECT_EQ(Contour(p1).front(), (DPoint{100, -3}));
}

TEST_F(CuttingRouteTest, PartByPartWithTheLastCutDropsTheLastCutNode) {
  machine.Record().SetFlag(kAlternatePerPart, true);
  SetLastCut(true);
  sheet->UsedWidth = 600;
  Square({100, 100}, {}, true);
  route.MakeRoute(sheet.get());
  // The origin, the rib and the cut start; the last cut at (600, 0) only weighed the cut start's choice:
  // (200, 100) costs 40 + 412.3, less than (100, 100) at 60 + 509.9.
  EXPECT_EQ(RouteStarts(route), (std::vector<DPoint>{{120, 150}, {200, 100}}));
}

TEST_F(CuttingRouteTest, TheRouteTakesAtMost199PartsAndNothingCarriesOverToTheNextSheet) {
  // 200 squares in a row along the bottom edge, each 1 mm past the last.
  sheet->SetSize(30000, 1830);
  for (int i = 0; i < 200; ++i) Square({101.0 * i, 0});
  route.MakeRoute(sheet.get());
  EXPECT_EQ(route.PartsCount, 200);
  int32_t stored = 0;
  for (int32_t k = 1; k <= kSheetPartsLimit; ++k) stored += sheet->OrderIndex[static_cast<std::size_t>(k)] != 0;
  EXPECT_EQ(stored, 199);
  EXPECT_EQ(sheet->OrderIndex[199], 199);
  EXPECT_EQ(sheet->OrderIndex[200], 0);

  T_DuctSheetDataClass empty(&machine);
  empty.Material = 1;
  empty.Thickness = 1;
  empty.SetSize(1000, 1000);
  route.MakeRoute(&empty);
  EXPECT_EQ(route.BestCount, 0);
  EXPECT_EQ(empty.OrderIndex[1], 0);
}

// A, a rounded plate B and C along the bottom of the sheet, entered in that order; B lies nearest the
// origin corner. B's nearest start is the left side after its bottom-left corner, at (100, 110), 148.7 from
// (0, 0) (its bottom side starts at (190, 100), 214.7 away); then A's corner (400, 100), 300.2 on, and C's
// (700, 100), 300 further.
TEST_F(CuttingRouteTest, APlateWithRoundedCornersStartsAfterACornerAndEveryPartIsCutOnce) {
  const ShapeRecord a = Square({400, 100});
  const testing::RoundedPlate b = Rounded({100, 100});
  const ShapeRecord c = Square({700, 100});
  route.MakeRoute(sheet.get());

  EXPECT_EQ(RouteStarts(route), (std::vector<DPoint>{{100, 110}, {400, 100}, {700, 100}}));
  EXPECT_EQ(sheet->GetParts(1), b.part);
  EXPECT_EQ(sheet->GetParts(2), a);
  EXPECT_EQ(sheet->GetParts(3), c);

  // B starts 3 mm below its left side, led in along it; its bottom-left corner now closes the contour and
  // gets no lead-in of its own.
  std::vector<ShapeRecord> chain{b.move, b.sides[0]};
  for (int k : {1, 2, 3}) {
    testing::AppendRun(chain, b.corners[static_cast<std::size_t>(k)]);
    chain.push_back(b.sides[static_cast<std::size_t>(k)]);
  }
  testing::AppendRun(chain, b.corners[0]);
  chain.push_back(b.piece_end);
  std::vector<ShapeRecord> stored;
  for (ShapeRecord r = b.part.Next(); r.Kind() != kKindEnd; r = r.Next()) stored.push_back(r);
  EXPECT_EQ(stored, chain);
  EXPECT_NEAR(b.move.Double(kStepX), 0.0, 1e-12);
  EXPECT_NEAR(b.move.Double(kStepY), 7.0, 1e-12);
  EXPECT_NEAR(b.sides[0].Double(kStepY), 33.0, 1e-12);
  EXPECT_NEAR(b.part.Double(kPartLeadInY), 3.0, 1e-12);
  EXPECT_EQ(b.part.Double(kPartLastLeadInX), 0.0);
  EXPECT_EQ(b.part.Double(kPartLastLeadInY), 0.0);
  // From (0, 7) the steps reach (0, 10) again, where the closing corner ends: 3 mm of lead-in in all.
  DPoint sum;
  for (ShapeRecord r : stored) {
    if (r.Kind() != kKindLineTo) continue;
    sum.x += r.Double(kStepX);
    sum.y += r.Double(kStepY);
  }
  EXPECT_NEAR(sum.x, 0.0, 1e-9);
  EXPECT_NEAR(sum.y, 3.0, 1e-9);

  // A and C, after B, still get their starts: their first sides led in from 3 mm before their corners.
  EXPECT_EQ(Contour(a).front(), (DPoint{-3, 0}));
  EXPECT_EQ(Contour(c).front(), (DPoint{-3, 0}));
}

// The hand-over marks an arc's chords as cut lines when the arc lies on a seam edge. B's nearest start is
// then the second chord of its bottom-left corner, at (110 - 7.07, 110 - 7.07), 146.0 from the origin, in
// the middle of the curve: B is cut from its own start, (10, 0) with no lead-in, and the route goes on.
TEST_F(CuttingRouteTest, AStartInsideACurveLeavesThePartToItsOwnStartAndTheRouteGoesOn) {
  const ShapeRecord a = Square({400, 100});
  const testing::RoundedPlate b = Rounded({100, 100}, kJointCutLine);
  const ShapeRecord c = Square({700, 100});
  std::vector<ShapeRecord> before;
  for (ShapeRecord r = b.part.Next(); r.Kind() != kKindEnd; r = r.Next()) before.push_back(r);
  route.MakeRoute(sheet.get());

  ASSERT_GE(route.BestCount, 2);
  EXPECT_EQ(route.Nodes[route.Best[2]].Record, b.corners[0].chords[1]);
  EXPECT_EQ(sheet->GetParts(1), b.part);
  EXPECT_EQ(sheet->GetParts(2), a);
  EXPECT_EQ(sheet->GetParts(3), c);
  std::vector<ShapeRecord> after;
  for (ShapeRecord r = b.part.Next(); r.Kind() != kKindEnd; r = r.Next()) after.push_back(r);
  EXPECT_EQ(after, before);
  EXPECT_EQ(b.move.Double(kStepX), 10.0);
  EXPECT_EQ(b.move.Double(kStepY), 0.0);
  EXPECT_EQ(b.corners[0].chords[1].JointWord() & kJointLeadIn, 0u);
  EXPECT_EQ(Contour(a).front(), (DPoint{-3, 0}));
  EXPECT_EQ(Contour(c).front(), (DPoint{-3, 0}));
}

// Order entries of an earlier route never survive: a sheet routed once and then again with a part that
// has no start at all still lists each of its parts once.
TEST_F(CuttingRouteTest, APartWithoutAStartIsStillListedOnceAfterTheRoutedParts) {
  const ShapeRecord a = Square({400, 100});
  const ShapeRecord b = Square({100, 100});
  route.MakeRoute(sheet.get());
  ASSERT_EQ(sheet->GetParts(1), b);
  ASSERT_EQ(sheet->GetParts(2), a);
  // B's sides lose their cut: B has no start, and A alone is routed.
  for (ShapeRecord r = b.Next(); r.Kind() != kKindEnd; r = r.Next()) r.SetJointWord(r.JointWord() & ~kJointCutLine);
  route.MakeRoute(sheet.get());
  EXPECT_EQ(sheet->GetParts(1), a);
  EXPECT_EQ(sheet->GetParts(2), b);
}

}  // namespace
}  // namespace nest
