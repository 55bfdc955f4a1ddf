#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "nest/shape/shape_data.h"
#include "nest/shape/shape_test_fixture.h"

namespace nest::shape_builders_tests {
namespace {

using testing::ShapeTest;

std::vector<ShapeRecord> ChainAfter(ShapeRecord from) {
  std::vector<ShapeRecord> out;
  for (ShapeRecord r = from.Next(); r && r.Kind() != kKindEnd; r = r.Next()) out.push_back(r);
  return out;
}

ShapeRecord Begin(T_ShapeDataClass& s, int16_t pen = 0x88) {
  ShapeRecord t = s.NewPartsHeader();
  t.SetPen(pen);
  return s.BeginParts(t);
}

TEST_F(ShapeTest, CirclesBecomeClosedChainsOfCurveSteps) {
  struct Row {
    double radius;
    int32_t n;
  };
  // Radius 1 is divided into 12 (the least); radius 100 into 31.4: 31 whole steps and a short one.
  for (const Row& row : std::vector<Row>{{1, 13}, {100, 33}}) {
    SCOPED_TRACE(row.radius);
    T_ShapeDataClass s;
    const ShapeRecord part = Begin(s);
    s.AddMove({10 + row.radius, 20}, 0);
    EXPECT_EQ(s.AddCircleAsLines({10, 20}, row.radius, kJointCutLine), row.n);
    s.EndParts();
    const auto chain = ChainAfter(part);
    ASSERT_EQ(static_cast<int32_t>(chain.size()), 1 + row.n + 1);
    EXPECT_EQ(chain[1].Double(kStepX), 0.0);
    EXPECT_EQ(chain[1].Double(kStepY), 0.0);
    DPoint sum;
    double longest = 0;
    for (std::size_t i = 1; i < chain.size(); ++i) {
      EXPECT_EQ(chain[i].Kind(), kKindLineTo);
      EXPECT_EQ(chain[i].JointWord(), kJointCutLine | kJointCurveSegment);
      sum.x += chain[i].Double(kStepX);
      sum.y += chain[i].Double(kStepY);
      longest = std::max(longest, std::hypot(chain[i].Double(kStepX), chain[i].Double(kStepY)));
    }
    // The chain closes onto its start, and no chord strays more than half a unit from the circle.
    EXPECT_NEAR(sum.x, 0.0, 1e-9);
    EXPECT_NEAR(sum.y, 0.0, 1e-9);
    const double sagitta = row.radius - std::sqrt(row.radius * row.radius - longest * longest / 4);
    EXPECT_LE(sagitta, 0.5 + 1e-6);
    // The first step clockwise from 0 degrees goes down.
    EXPECT_LT(chain[2].Double(kStepY), 0.0);
  }
}

TEST_F(ShapeTest, ArcsBecomeStepsToTheirEndAngle) {
  T_ShapeDataClass s;
  const ShapeRecord part = Begin(s);
  // Division 72: one point every 5 degrees over the quarter from 0 to 90 counter-clockwise. Eighteen steps
  // of 5 degrees may fall a hair short of 90 in doubles; a last step of almost nothing then reaches it.
  const int32_t n = s.AddArcAsLines({100, 0}, 50, 0, 90, kJointCutLine, false, 72, true);
  EXPECT_GE(n, 19);
  EXPECT_LE(n, 20);
  s.EndParts();
  auto chain = ChainAfter(part);
  ASSERT_EQ(static_cast<int32_t>(chain.size()), n);
  EXPECT_EQ(chain[0].Kind(), kKindMove);
  EXPECT_EQ(chain[0].Double(kStepX), 150.0);
  EXPECT_EQ(chain[0].JointWord(), kJointCutLine | kJointCurveSegment);
  DPoint p{150, 0};
  for (std::size_t i = 1; i < chain.size(); ++i) {
    p.x += chain[i].Double(kStepX);
    p.y += chain[i].Double(kStepY);
    EXPECT_NEAR(std::atan2(p.y, p.x - 100) * 180 / kPi, std::min(5.0 * static_cast<double>(i), 90.0), 1e-9);
  }
  EXPECT_NEAR(p.x, 100.0, 1e-9);
  EXPECT_NEAR(p.y, 50.0, 1e-9);

  // Steps longer than a hair (the last step of a stepped arc may be almost nothing, as above).
  auto real_steps = [](ShapeRecord from) {
    int n = 0;
    for (ShapeRecord r = from.Next(); r; r = r.Next()) {
      if (std::hypot(r.Double(kStepX), r.Double(kStepY)) > 1e-6) ++n;
    }
    return n;
  };
  // A radius within the tolerance keeps the division of the curve before it (12 per circle after radius 1).
  T_ShapeDataClass t;
  Begin(t);
  t.AddCircleAsLines({0, 0}, 1, 0);
  ShapeRecord before = t.Head;
  t.AddArcAsLines({0, 0}, 10, 90, 0, 0, true, 0, false);
  EXPECT_EQ(real_steps(before), 3);
  // Over the tolerance the radius decides: 100 gives at least 12 per circle.
  before = t.Head;
  t.AddArcAsLines({0, 0}, 100, 0, 180, 0, false, 0, false);
  EXPECT_EQ(real_steps(before), 6);
}

TEST_F(ShapeTest, TheSheetFrameAndAxesAreFramePartsOfPen262) {
  T_ShapeDataClass s;
  s.AddSheetFrame(1219, 2438);
  const ShapeRecord frame = s.PartsAt(1);
  EXPECT_EQ(frame.Pen(), kPenSheetFrame);
  EXPECT_TRUE(s.HasFrame);
  auto chain = ChainAfter(frame);
  ASSERT_EQ(chain.size(), 2u);
  EXPECT_EQ(chain[0].Kind(), kKindPen);
  EXPECT_EQ(chain[0].I32(kPenIndex), 8);
  EXPECT_EQ(chain[1].Kind(), kKindBox);
  EXPECT_EQ(chain[1].Double(kLineX2), 1219.0);
  EXPECT_EQ(chain[1].Double(kLineY2), 2438.0);
  EXPECT_EQ(frame.Double(kPartRelMaxX), 1219.0);
  EXPECT_EQ(frame.Double(kPartRelMaxY), 2438.0);
  EXPECT_EQ(frame.Double(kPartRelMinX), 0.0);

  T_ShapeDataClass t;
  t.AddSheetAxes(300, 200);
  const ShapeRecord axes = t.PartsAt(1);
  EXPECT_EQ(axes.Pen(), kPenSheetFrame);
  EXPECT_FALSE(t.HasFrame);
  chain = ChainAfter(axes);
  ASSERT_EQ(chain.size(), 3u);
  EXPECT_EQ(chain[2].Double(kLineY2), 200.0);
  EXPECT_EQ(axes.Double(kPartRelMaxX), 300.0);
  EXPECT_EQ(axes.Double(kPartRelMaxY), 200.0);
}

TEST_F(ShapeTest, ThePartNumberTextGoesIntoTheLastPartAtItsBoxCentre) {
  T_ShapeDataClass s;
  const ShapeRecord part = Begin(s, 0x88);
  s.AddMove({10, 20}, 0);
  s.AddLineTo({100, 0}, 0);
  s.AddLineTo({0, 40}, 0);
  s.EndParts();
  s.AddPartsNumberText();
  const ShapeRecord end = s.Head;
  EXPECT_EQ(end.Kind(), kKindEnd);
  EXPECT_EQ(part.U32(kPartEndLink), end.Link());
  const ShapeRecord text = end.Prev();
  ASSERT_EQ(text.Kind(), kKindTextV);
  EXPECT_EQ(text.Pen(), kPenPartNumber);
  EXPECT_EQ(text.Double(kTextVX), 60.0);
  EXPECT_EQ(text.Double(kTextVY), 40.0);
  EXPECT_EQ(text.Double(kTextVBaseX), 60.0);
  EXPECT_EQ(text.Double(kTextVWidthFactor), 3.0);
  EXPECT_EQ(text.Double(kTextVHeightFactor), 3.0);
  EXPECT_EQ(text.I16(kTextVSize), 10);
  EXPECT_EQ(text.I16(kTextVLength), 3);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.Bytes() + kTextVChars), 6), "\x82\x58\x82\x57\x82\x56");
  // The old End is now a pass-through: the walk reaches the text and the new End.
  EXPECT_EQ(text.Prev().Kind(), kKindPointer);
  auto chain = ChainAfter(part);
  EXPECT_EQ(chain.back(), text);
}

TEST_F(ShapeTest, DxfTextFactorsAreScaledToSixteenths) {
  double w = 16;
  double h = 32;
  double size = 0;
  T_ShapeDataClass::ScaleTextHeight(w, h, size);
  EXPECT_EQ(w, 1.0);
  EXPECT_EQ(h, 2.0);
  EXPECT_EQ(size, 10.0);
  size = 7;
  T_ShapeDataClass::ScaleTextHeight(w, h, size);
  EXPECT_EQ(size, 7.0);
}

TEST_F(ShapeTest, TheDumpListsEveryRecordInItsFormat) {
  T_ShapeDataClass s;
  std::vector<std::string> lines;
  s.DumpToList(lines);
  EXPECT_TRUE(lines.empty());

  ShapeRecord t = s.NewPartsHeader();
  t.SetPen(0x88);
  t.SetU16(kPartNumber, 7);
  t.SetDouble(kPartX, 12.5);
  t.SetDouble(kPartY, 3);
  t.SetDouble(kPartAngle, 90);
  s.BeginParts(t);
  s.AddPen(8);
  s.AddControlCurrentPen(0x80, -1, 2);
  s.AddMove({1, 2}, 0);
  s.AddMoveTo({-3.5, 0}, 0);
  s.AddLine({1, 2}, {3, 4}, 0);
  s.AddLineTo({10, 0}, 2);
  s.AddCircle(1, 2, 5, 0);
  s.AddCircleHere(5);
  s.AddArc(ArcRecord{-5, 0, -10, 0, 5, 0, 180}, 0);
  s.AddBox({0, 0}, {20, 10}, 0);
  s.AddText({1, 1}, "ab", 0);
  s.AddTextV({2, 3}, 1, 1, 10, 45, "AB");
  s.EndParts();
  const ShapeRecord hidden = s.PartsAt(1).Next();  // a Pen record hidden from every walk
  s.DumpToList(lines);
  const std::vector<std::string> expected = {
      "[Parts  ]  0007",
      "   12.5     3.0 90.0",
      "",
      "[Pen    ]         8",
      "[Control]        80 ffffffff        2 ",
      "[Move   ]      1.0     2.0",
      "[MoveTo ]     -3.5     0.0",
      "[Line   ]      1.0     2.0     3.0     4.0",
      "[LineTo ]     10.0     0.0",
      "[Circle ]      1.0     2.0     5.0",
      "[UnKnoun]   10",
      "[Arc    ]     -5.0     0.0   -10.0     0.0     5.0     0.0   180.0",
      "[Box    ]      0.0     0.0    20.0    10.0",
      "[Text   ]      1.0     1.0 ab",
      "[TextV  ]      2.0     3.0 45.0 ＡＢ",
      "[End    ] ",
      "",
  };
  EXPECT_EQ(lines, expected);
  lines.clear();
  hidden.SetPen(static_cast<int16_t>(0x8088));
  s.DumpToList(lines);
  EXPECT_EQ(lines.size(), expected.size() - 1);
}

}  // namespace
}  // namespace nest::shape_builders_tests
