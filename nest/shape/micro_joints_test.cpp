#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nest/shape/shape_data.h"
#include "nest/shape/shape_test_fixture.h"
#include "nest/shell/machine_setting.h"

namespace nest::micro_joints_tests {
namespace {

using testing::ShapeTest;

constexpr uint32_t kCut = kJointCutLine;
constexpr uint32_t kEligibleCut = kJointCutLine | kJointEligible;

ShapeRecord Begin(T_ShapeDataClass& s, DPoint position = {}) {
  ShapeRecord t = s.NewPartsHeader();
  t.SetPen(0x88);
  t.SetDouble(kPartX, position.x);
  t.SetDouble(kPartY, position.y);
  return s.BeginParts(t);
}

// The visible records after the part (those a walk would handle), up to its End.
std::vector<ShapeRecord> Visible(ShapeRecord part) {
  std::vector<ShapeRecord> out;
  for (ShapeRecord r = part.Next(); r && r.Kind() != kKindEnd; r = r.Next()) {
    if (r.Pen() >= 0) out.push_back(r);
  }
  return out;
}

// The machine settings of the micro-joints, from the defaults.
struct Machine {
  T_MachineSettingClass m{1};
  Machine() {
    m.SetDefault();
    CurrentMachineSetting = &m;
  }
};

TEST_F(ShapeTest, JointsArePlacedAlongACutContourAtThePitch) {
  struct Row {
    const char* name;
    bool force;
    std::vector<int> marked;  // 1-based places of the steps that get a joint
  };
  const std::vector<Row> rows = {
      {"pitch 250 over steps of 100", false, {4, 7, 10}},
      {"forced at every cut step but the first", true, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Machine machine;
    machine.m.Record().SetFlag(5629, row.force);
    T_ShapeDataClass s;
    Begin(s);
    s.AddMove({0, 0}, 0);
    std::vector<ShapeRecord> steps;
    steps.reserve(12);
    for (int i = 0; i < 12; ++i) steps.push_back(s.AddLineTo({i < 6 ? 100.0 : -100.0, 0}, kEligibleCut));
    s.EndParts();
    s.PlaceJointsByPitch();
    std::vector<int> marked;
    for (int i = 0; i < 12; ++i) {
      if ((steps[static_cast<std::size_t>(i)].JointWord() & kJointMark) != 0) marked.push_back(i + 1);
    }
    EXPECT_EQ(marked, row.marked);
  }
}

TEST_F(ShapeTest, APitchJointFallsOnlyOnAJointEligibleStep) {
  T_ShapeDataClass s;  // no machine: the default pitch of 250
  Begin(s);
  s.AddMove({0, 0}, 0);
  std::vector<ShapeRecord> steps;
  steps.reserve(5);
  for (int i = 0; i < 5; ++i) steps.push_back(s.AddLineTo({100, 0}, i == 3 ? kCut : kEligibleCut));
  s.EndParts();
  s.PlaceJointsByPitch();
  // The 4th step is due but not eligible; the pitch starts again from it all the same.
  for (const ShapeRecord r : steps) EXPECT_EQ(r.JointWord() & kJointMark, 0u);
}

TEST_F(ShapeTest, PickingAnEligibleStepTwiceTogglesItsJointAndBack) {
  T_ShapeDataClass s;
  Begin(s, {1000, 0});
  s.AddMove({0, 0}, 0);
  const ShapeRecord first = s.AddLineTo({100, 0}, kEligibleCut);
  const ShapeRecord second = s.AddLineTo({0, 100}, kEligibleCut);
  s.EndParts();
  // The second step starts at (1100, 0): 5.9 away picks it, 6 away does not.
  EXPECT_EQ(s.PickJoint({1100, 6}), kWalkEnd);
  EXPECT_FALSE(s.PickFound);
  EXPECT_EQ(s.PickJoint({1104, 4}), kWalkFound);
  EXPECT_TRUE(s.PickFound);
  EXPECT_EQ(second.JointWord(), kEligibleCut | kJointMark);
  EXPECT_EQ(s.FoundPickPoint, (DPoint{1100, 0}));
  EXPECT_EQ(first.JointWord(), kEligibleCut);
  s.PickJoint({1104, 4});
  EXPECT_EQ(second.JointWord(), kEligibleCut);
  // A step without the eligible mark is never picked.
  second.SetJointWord(kCut);
  EXPECT_EQ(s.PickJoint({1100, 0}), kWalkEnd);
  EXPECT_EQ(second.JointWord(), kCut);
}

TEST_F(ShapeTest, LongCutStepsAreSplitByTheSplitLength) {
  struct Row {
    uint16_t split_length;
    std::vector<double> pieces;
  };
  // 700 by 300: three pieces; a split length below 100 leaves the contour whole.
  for (const Row& row : std::vector<Row>{{300, {700.0 / 3, 700.0 / 3, 700.0 / 3}}, {99, {700}}}) {
    SCOPED_TRACE(row.split_length);
    Machine machine;
    machine.m.Record().SetU16(machine_offset::MicroJointDivideLength, row.split_length);
    T_ShapeDataClass s;
    const ShapeRecord part = Begin(s);
    s.AddMove({0, 0}, 0);
    const ShapeRecord step = s.AddLineTo({700, 0}, kEligibleCut | kJointLeadIn);
    s.EndParts();
    s.SplitForJoints();
    s.SplitForJoints();  // pieces are never split again
    const auto visible = Visible(part);
    ASSERT_EQ(visible.size(), row.pieces.size() + 1);
    for (std::size_t i = 0; i < row.pieces.size(); ++i) {
      EXPECT_NEAR(visible[i + 1].Double(kStepX), row.pieces[i], 1e-9);
    }
    if (row.pieces.size() == 1) {
      EXPECT_EQ(visible[1], step);
      continue;
    }
    EXPECT_EQ(step.Pen(), static_cast<int16_t>((0x88 ^ 0x88F) | 0x8000));
    // The first piece keeps the cut start (after a Move it is no split piece); later ones are split pieces.
    EXPECT_EQ(visible[1].JointWord(), kEligibleCut);
    EXPECT_EQ(visible[2].JointWord(), kJointEligible | kJointSplit);
    EXPECT_EQ(visible[3].JointWord(), kJointEligible | kJointSplit);
  }
}

TEST_F(ShapeTest, SquareOpeningsAreHalvedForJointsOnTheirSecondAndFourthSides) {
  struct Row {
    uint16_t square_reference;
    bool openings_on;
    std::vector<int> halved;  // 1-based sides
  };
  const std::vector<Row> rows = {
      {1000, true, {2, 4}},
      {100, true, {2, 3, 4}},
      {0, false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.square_reference);
    Machine machine;
    machine.m.Record().SetU16(5006, row.square_reference);
    machine.m.Record().SetFlag(5632, row.openings_on);
    T_ShapeDataClass s;
    const ShapeRecord part = Begin(s);
    s.AddMove({10, 10}, kJointNotCut);
    std::vector<ShapeRecord> sides;
    for (const DPoint step : {DPoint{100, 0}, DPoint{0, 100}, DPoint{-100, 0}, DPoint{0, -100}}) {
      sides.push_back(s.AddLineTo(step, kCut));
    }
    s.EndParts();
    s.SplitForJoints();
    std::vector<int> halved;
    for (int i = 0; i < 4; ++i) {
      const ShapeRecord side = sides[static_cast<std::size_t>(i)];
      if (side.Pen() >= 0) continue;
      halved.push_back(i + 1);
      EXPECT_EQ(side.Pen(), static_cast<int16_t>((0x88 ^ 0x8F) | 0x8000));
      const ShapeRecord a = side.Next();
      const ShapeRecord b = a.Next();
      EXPECT_EQ(a.Double(kStepX), side.Double(kStepX) / 2);
      EXPECT_EQ(b.Double(kStepY), side.Double(kStepY) / 2);
      EXPECT_EQ(a.JointWord(), kCut);
      EXPECT_EQ(b.JointWord(), kJointSplit | kJointMark);
    }
    EXPECT_EQ(halved, row.halved);
    EXPECT_EQ(Visible(part).size(), 1 + 4 + row.halved.size());
  }
}

TEST_F(ShapeTest, AnOpeningStepWithoutJointsLosesItsJointMarks) {
  Machine machine;
  T_ShapeDataClass s;
  Begin(s);
  s.AddMove({0, 0}, kJointNotCut);
  const ShapeRecord step = s.AddLineTo({100, 0}, kCut | kJointNoJoint | kJointEligible | kJointMark | 0x10000u);
  const ShapeRecord plain = s.AddLineTo({0, 100}, kCut | kJointNoJoint | kJointMark);
  s.EndParts();
  s.SplitForJoints();
  // A split piece is left alone; the other loses its marks.
  EXPECT_EQ(step.JointWord(), kCut | kJointNoJoint | kJointEligible | kJointMark | 0x10000u);
  EXPECT_EQ(plain.JointWord(), kCut | kJointNoJoint);
}

TEST_F(ShapeTest, ARoundOpeningGetsOneJointHalfwayRoundWhenItIsLargeEnough) {
  struct Row {
    uint16_t round_reference;
    bool joint;
  };
  // A whole circle's following steps sum to (almost) nothing: half size 0, enough only for reference 0 or 1.
  for (const Row& row : std::vector<Row>{{0, true}, {1, true}, {2, false}}) {
    SCOPED_TRACE(row.round_reference);
    Machine machine;
    machine.m.Record().SetU16(5064, row.round_reference);
    T_ShapeDataClass s;
    const ShapeRecord part = Begin(s);
    s.AddMove({1, 0}, kJointNotCut);
    ASSERT_EQ(s.AddCircleAsLines({0, 0}, 1, kCut), 13);
    s.EndParts();
    std::vector<ShapeRecord> steps = Visible(part);
    steps.erase(steps.begin());  // the Move
    steps[0].SetJointWord(steps[0].JointWord() | kJointCircleFirst);
    s.SplitForJoints();
    EXPECT_EQ(Visible(part).size(), 15u);  // nothing halved: the circle start is the first after the Move
    // 13 steps follow the start: the countdown of 6 runs out at the 7th, whose joint word the one before
    // gives up.
    for (std::size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE(i);
      const uint32_t joint = steps[i].JointWord();
      if (row.joint && i == 7) {
        EXPECT_EQ(joint, kCut | kJointCurveSegment | kJointMark);
      } else if (row.joint && i == 6) {
        EXPECT_EQ(joint, 0u);
      } else {
        EXPECT_EQ(joint & kJointMark, 0u);
      }
    }
  }
}

TEST_F(ShapeTest, CircleSegmentsAreCountedWithTheHalfSizeOfTheirExtent) {
  T_ShapeDataClass s;
  Begin(s);
  s.AddMove({0, 0}, kJointNotCut);
  const ShapeRecord start = s.AddLineTo({0, 0}, kCut | kJointCurveSegment | kJointCircleFirst);
  s.AddLineTo({-30, 40}, kCut | kJointCurveSegment);
  s.AddLineTo({-31.5, -10}, kCut | kJointCurveSegment);
  s.AddLineTo({0, 5}, kCut | kJointCurveSegment | kJointCircleFirst);  // the next circle
  s.EndParts();
  EXPECT_EQ(s.CountCircleSegments(start), 2);
  // |Σdx| = 61.5 is the larger: truncated 61, half 30.
  EXPECT_EQ(s.CircleHalfSize, 30);
}

}  // namespace
}  // namespace nest::micro_joints_tests
