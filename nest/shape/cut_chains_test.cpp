/*
 * Builds small parts record by record and checks the chain operations of the store on them:
 * finding cut points, chain start and end, restarting a contour, lead-ins and joint marks. Most
 * tests open a part with Begin, add steps, close it with EndParts and then compare record handles,
 * so that a moved record is told from an equal one. The joint tests first register KindServices,
 * through which the duct kind reaches the store, and call CollectCutSegments before SetJointMarks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "nest/shape/cut_chains.h"
#include "nest/shape/part_table.h"
#include "nest/shape/rounded_plate_fixture.h"
#include "nest/shape/shape_data.h"
#include "nest/shape/shape_test_fixture.h"
#include "nest/shell/main_setting.h"

namespace nest::cut_chains_tests {
namespace {

using testing::AddRoundedOutline;
using testing::AppendRun;
using testing::RoundedPlate;
using testing::ShapeTest;

// Only the duct kind and the parts record carry real data; the other answers are empty, since the
// joint rules ask for nothing but HeaderDuctKind.
class KindServices : public ShapeModelServices {
 public:
  ShapeRecord PartsRecordOf(T_DuctPartsDataClass* d) override { return d->Parts; }
  void SetPartsRecordOf(T_DuctPartsDataClass* d, ShapeRecord p) override { d->Parts = p; }
  void ReturnPiece(T_DuctPartsDataClass*) override {}
  std::string HeaderText(T_DuctPartsDataClass*, PartsHeaderText) override { return {}; }
  int32_t HeaderJobID(T_DuctPartsDataClass*) override { return 0; }
  bool HeaderMirror(T_DuctPartsDataClass*) override { return false; }
  int32_t HeaderDuctKind(T_DuctPartsDataClass* d) override { return d->DuctKind; }
  std::string PartsName(T_DuctPartsDataClass*) override { return {}; }
  void SheetTakePartOff(T_DuctSheetDataClass*, ShapeRecord) override {}
  void SheetRefresh(T_DuctSheetDataClass*) override {}
  void SheetClearParts(T_DuctSheetDataClass*) override {}
  DPoint SheetPlacePosition(T_DuctSheetDataClass*, int16_t, int16_t, const DRect&) override { return {}; }
};

constexpr uint32_t kCut = kJointCutLine;

// Opens a part of cut pen at `position` whose header has duct kind `kind` (through `data`).
ShapeRecord Begin(T_ShapeDataClass& s, DPoint position, T_DuctPartsDataClass* data = nullptr) {
  ShapeRecord t = s.NewPartsHeader();
  t.SetPen(0x88);
  t.SetDouble(kPartX, position.x);
  t.SetDouble(kPartY, position.y);
  t.SetU32(kPartData, PartsDataHandle(data));
  return s.BeginParts(t);
}

// Adds a closed contour, its four steps adding up to zero, and returns the LineTos only. The Move
// is not among them, so index 0 is the first side.
std::vector<ShapeRecord> Square(T_ShapeDataClass& s, double x, double y, double side, uint32_t joint = kCut) {
  std::vector<ShapeRecord> steps;
  s.AddMove({x, y}, 0);
  for (const DPoint step : {DPoint{side, 0}, DPoint{0, side}, DPoint{-side, 0}, DPoint{0, -side}}) {
    steps.push_back(s.AddLineTo(step, joint));
  }
  return steps;
}

// Expected starts are the part's position plus the contour's corners: the inner square's Move (10,
// 10) gives (110, 60). The pen-up step before it leaves no trace, because a Move is counted from
// the part's origin and not from the pen.
TEST_F(ShapeTest, CutPointsFollowOneAnotherThroughBothContours) {
  T_ShapeDataClass s;
  const ShapeRecord part = Begin(s, {100, 50});
  const auto outer = Square(s, 0, 0, 40);
  s.AddMoveTo({5, 5}, 0);  // a pen-up step is no cut
  const auto inner = Square(s, 10, 10, 20);
  s.EndParts();
  // The second side, which starts at (140, 50), becomes a joint. That start is missing from the
  // second row, and the count without joints drops from 8 to 7.
  outer[1].SetJointWord(kCut | kJointMark);

  struct Row {
    bool skip_joints;
    std::vector<DPoint> starts;
  };
  const std::vector<Row> rows = {
      {false, {{100, 50}, {140, 50}, {140, 90}, {100, 90}, {110, 60}, {130, 60}, {130, 80}, {110, 80}}},
      {true, {{100, 50}, {140, 90}, {100, 90}, {110, 60}, {130, 60}, {130, 80}, {110, 80}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.skip_joints);
    ShapeRecord cursor = part;
    std::vector<DPoint> starts;
    DPoint start;
    while (ShapeRecord found = s.GetNextCutPoint(cursor, start, row.skip_joints)) starts.push_back(start);
    EXPECT_EQ(starts, row.starts);
    // An exhausted search has to leave the cursor empty, or a caller's loop would not end.
    EXPECT_FALSE(cursor);
  }
  ShapeRecord none;
  // The start is given a value beforehand to show that an empty cursor also resets it.
  DPoint start{1, 1};
  EXPECT_FALSE(s.GetNextCutPointAll(none, start));
  EXPECT_EQ(start, (DPoint{}));
  EXPECT_EQ(CountCutSegmentsAll(part), 8);
  EXPECT_EQ(CountCutSegments(part, true), 7);
}

TEST_F(ShapeTest, TheChainStartIsTheFirstMoveAndItsEndTheSumOfTheSteps) {
  T_ShapeDataClass s;
  const ShapeRecord part = Begin(s, {100, 50});
  s.AddMove({5, 5}, 0);
  s.AddLineTo({10, 0}, 0);
  s.AddLineTo({0, 10}, 0);
  s.AddControlCurrentPen(128, 0, 0);
  s.AddLineTo({1000, 0}, 0);  // behind the chain's end code
  s.EndParts();
  DPoint start;
  DPoint end;
  s.GetChainStartEnd(part, 0x8, start, end);
  EXPECT_EQ(start, (DPoint{105, 55}));
  EXPECT_EQ(end, (DPoint{110, 60}));
  // With mask 0 no record is looked at, and the results of the call before must not remain.
  s.GetChainStartEnd(part, 0, start, end);
  EXPECT_EQ(start, (DPoint{}));

  // A marking text without a Move: from its position to its far corner.
  T_ShapeDataClass t;
  const ShapeRecord text_part = Begin(t, {100, 50});
  t.AddTextV({7, 8}, 2.0, 3.0, 10, 0, "ABC");
  t.EndParts();
  t.GetChainStartEnd(text_part, 0x8, start, end);
  EXPECT_EQ(start, (DPoint{107, 58}));
  // Three characters at width factor 2 make 60 and height factor 3 makes 30, so the far corner is
  // (167, 28).
  EXPECT_EQ(end, (DPoint{100 + 7 + 3 * 2.0 * 10, 50 + 8 - 30}));
}

// The records between `from` and the End, both left out. Comparing these lists shows the order as
// well as records lost or doubled.
std::vector<ShapeRecord> ChainAfter(ShapeRecord from) {
  std::vector<ShapeRecord> out;
  for (ShapeRecord r = from.Next(); r && r.Kind() != kKindEnd; r = r.Next()) out.push_back(r);
  return out;
}

// The contour holds two Moves. The first stays in front and takes the new start, while the second
// is moved along with the steps like any other record of the run.
TEST_F(ShapeTest, AContourRestartsAtTheChosenSegment) {
  T_ShapeDataClass s;
  const ShapeRecord part = Begin(s, {0, 0});
  const ShapeRecord move = s.AddMove({0, 0}, 0);
  const auto steps = Square(s, 0, 0, 10);  // its own Move follows the first one
  s.EndParts();
  const ShapeRecord end = s.Head;
  const ShapeRecord second_move = move.Next();
  const std::vector<ShapeRecord> before = ChainAfter(part);

  ShapeRecord previous;
  // A test run names the record before the target but must change neither the links nor the Move.
  EXPECT_EQ(s.SetChainStart(part, steps[2], {10, 10}, previous, true), 0);
  EXPECT_EQ(previous, steps[1]);
  EXPECT_EQ(ChainAfter(part), before);
  EXPECT_EQ(move.Double(kStepX), 0.0);

  s.SetChainStart(part, steps[2], {10, 10}, previous, false);
  EXPECT_EQ(ChainAfter(part),
            (std::vector<ShapeRecord>{move, steps[2], steps[3], second_move, steps[0], steps[1]}));
  EXPECT_EQ(steps[1].Next(), end);
  // The links backwards are checked as well, at both seams where the turned run was joined.
  EXPECT_EQ(end.Prev(), steps[1]);
  EXPECT_EQ(steps[2].Prev(), move);
  EXPECT_EQ(move.Double(kStepX), 10.0);
  EXPECT_EQ(move.Double(kStepBaseY), 10.0);
}

RoundedPlate BuildRoundedPlate(T_ShapeDataClass& s) {
  RoundedPlate p;
  p.part = Begin(s, {0, 0});
  AddRoundedOutline(s, p, 0, 0);
  s.EndParts();
  return p;
}

// The outline starts at (10, 0) with the bottom-left corner, followed by the left side. Restarting
// at that side sends the whole corner, from its Control to its Arc, to the end of the contour,
// just before the piece end.
TEST_F(ShapeTest, AContourRestartsAfterACurveWithEveryCurveKeptWhole) {
  T_ShapeDataClass s;
  const RoundedPlate p = BuildRoundedPlate(s);

  ShapeRecord previous;
  ASSERT_EQ(s.SetChainStart(p.part, p.sides[0], {0, 10}, previous, false), 0);
  // The left side first; the bottom-left corner, once the first, now closes the contour.
  std::vector<ShapeRecord> expected{p.move, p.sides[0]};
  AppendRun(expected, p.corners[1]);
  expected.push_back(p.sides[1]);
  AppendRun(expected, p.corners[2]);
  expected.push_back(p.sides[2]);
  AppendRun(expected, p.corners[3]);
  expected.push_back(p.sides[3]);
  AppendRun(expected, p.corners[0]);
  expected.push_back(p.piece_end);
  EXPECT_EQ(ChainAfter(p.part), expected);
  // The record before the new start is the corner's Arc and not its last chord, since the Arc
  // closes the curve.
  EXPECT_EQ(previous, p.corners[0].arc);
  EXPECT_EQ(p.move.Double(kStepX), 0.0);
  EXPECT_EQ(p.move.Double(kStepY), 10.0);

  // Still closed: the steps add up to nothing, and the sides start where the plate's geometry puts them.
  DPoint sum;
  for (ShapeRecord r = p.move.Next(); r.Kind() != kKindEnd; r = r.Next()) {
    if (r.Kind() != kKindLineTo) continue;
    sum.x += r.Double(kStepX);
    sum.y += r.Double(kStepY);
  }
  EXPECT_NEAR(sum.x, 0.0, 1e-9);
  EXPECT_NEAR(sum.y, 0.0, 1e-9);
  ShapeRecord cursor = p.part;
  DPoint start;
  // Only the four sides are found as cut points here. Their starts come out right only if the
  // chords passed over in between still move the pen: the left side ends at (0, 40), and the next
  // corner brings it to (10, 50).
  for (const DPoint expected_start : {DPoint{0, 10}, DPoint{10, 50}, DPoint{100, 40}, DPoint{90, 0}}) {
    ASSERT_TRUE(s.GetNextCutPointAll(cursor, start));
    EXPECT_NEAR(start.x, expected_start.x, 1e-9);
    EXPECT_NEAR(start.y, expected_start.y, 1e-9);
  }
}

// A refused target returns 1 in a test run and in a real one alike, and the contour keeps its
// order and its Move at (10, 0).
TEST_F(ShapeTest, NoCutStartsInsideACurveNorOutsideTheContour) {
  T_ShapeDataClass s;
  const RoundedPlate p = BuildRoundedPlate(s);
  T_ShapeDataClass other;
  Begin(other, {0, 0});
  // These steps belong to another store's part, so the search through this contour never meets
  // them.
  const auto foreign = Square(other, 0, 0, 10);
  other.EndParts();
  const std::vector<ShapeRecord> before = ChainAfter(p.part);

  struct Row {
    const char* what;
    ShapeRecord target;
  };
  const std::vector<Row> rows = {
      {"the first chord of a corner", p.corners[1].chords[0]},
      {"the last chord of a corner", p.corners[2].chords[1]},
      {"a segment of another part", foreign[1]},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    for (const bool test_only : {true, false}) {
      ShapeRecord previous;
      EXPECT_EQ(s.SetChainStart(p.part, row.target, {50, 50}, previous, test_only), 1);
      EXPECT_EQ(ChainAfter(p.part), before);
      EXPECT_EQ(p.move.Double(kStepX), 10.0);
      EXPECT_EQ(p.move.Double(kStepY), 0.0);
    }
  }
  // A side after a corner can start the contour; the corner then ends it.
  ShapeRecord previous;
  EXPECT_EQ(s.SetChainStart(p.part, p.sides[2], {100, 40}, previous, true), 0);
  EXPECT_EQ(previous, p.corners[2].arc);
  EXPECT_EQ(ChainAfter(p.part), before);
}

// The step points straight up, so the whole lead-in goes into y: 20 + 5 = 25, with the base step
// still 20. Zero length changes nothing, and a Move is refused with 1.
TEST_F(ShapeTest, ALeadInLengthensTheFirstCutStep) {
  T_ShapeDataClass s;
  Begin(s, {0, 0});
  const ShapeRecord move = s.AddMove({0, 0}, 0);
  const ShapeRecord step = s.AddLineTo({0, 20}, kCut);
  s.EndParts();
  // Starts with a value other than zero, so that the check below shows the call clearing it.
  DPoint offset{9, 9};
  EXPECT_EQ(s.AddLeadIn(step, 0, offset), 0);
  EXPECT_EQ(offset, (DPoint{}));
  EXPECT_EQ(step.Double(kStepY), 20.0);
  EXPECT_EQ(s.AddLeadIn(move, 5, offset), 1);

  EXPECT_EQ(s.AddLeadIn(step, 5, offset), 0);
  EXPECT_NEAR(offset.x, 0.0, 1e-12);
  EXPECT_NEAR(offset.y, 5.0, 1e-12);
  EXPECT_NEAR(step.Double(kStepY), 25.0, 1e-12);
  EXPECT_EQ(step.Double(kStepBaseY), 20.0);
  EXPECT_EQ(step.JointWord(), kCut | kJointLeadIn);

  // While a sheet is written as DXF, no lead-in unless the DXF piercing option is on.
  MainSetting = std::make_unique<T_MainSettingClass>();
  MainSetting->Record().SetByte(main_offset::DXFWriting, 1);
  // Leaving the lead-in out is no error: the result is 0, and only the zero offset and the
  // unchanged step show it.
  EXPECT_EQ(s.AddLeadIn(step, 5, offset), 0);
  EXPECT_EQ(offset, (DPoint{}));
  EXPECT_NEAR(step.Double(kStepY), 25.0, 1e-12);
  MainSetting->Record().SetByte(main_offset::DXFWritePiercing, 1);
  s.AddLeadIn(step, 5, offset);
  // The lead-in is added to the step as it stands, already lengthened to 25, which gives 30.
  EXPECT_NEAR(step.Double(kStepY), 30.0, 1e-12);
}

// The default duct kind follows the general rule. Sides of the outer and inner squares become
// eligible, except the one marked "no joint"; the two steps after the opening's Move stay as they
// were.
TEST_F(ShapeTest, JointEligibleMarksGoOnCutStepsOutsideOpenings) {
  KindServices services;
  Register_Shape_Model_Services(&services);
  T_DuctPartsDataClass data;
  T_ShapeDataClass s;
  Begin(s, {0, 0}, &data);
  const auto outer = Square(s, 0, 0, 100);
  outer[3].SetJointWord(kCut | kJointNoJoint);
  s.AddMove({20, 20}, kJointNotCut);  // an opening
  const ShapeRecord in_opening = s.AddLineTo({10, 0}, kCut);
  // CurrentPen applies to the records added after it, so it is put back before the inner square,
  // which has to be cut.
  s.CurrentPen = 0x80;  // drawn, not cut
  const ShapeRecord drawn = s.AddLineTo({0, 10}, kCut);
  s.CurrentPen = 0x88;
  // The Move of this square has no "not cut" bit, which ends the opening for the steps behind it.
  const auto inner = Square(s, 50, 50, 10);
  s.EndParts();
  s.CollectCutSegments();
  // Moves and LineTos in chain order: 3 Moves and 4 + 2 + 4 LineTos.
  EXPECT_EQ(s.CutSegmentCount, 13);
  // Entry 1 is the first Move, so the sides of the outer square begin at entry 2.
  EXPECT_EQ(s.CutSegments[2].Start, (DPoint{0, 0}));
  EXPECT_EQ(s.CutSegments[3].Start, (DPoint{100, 0}));
  s.SetJointMarks();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(outer[i].JointWord(), kCut | kJointEligible) << i;
  EXPECT_EQ(outer[3].JointWord(), kCut | kJointNoJoint);
  EXPECT_EQ(in_opening.JointWord(), kCut);
  EXPECT_EQ(drawn.JointWord(), kCut);
  for (const ShapeRecord r : inner) EXPECT_EQ(r.JointWord(), kCut | kJointEligible);
  // Index 2 is the corner with both maxima, here that of the outer square.
  EXPECT_EQ(s.PartFrame[2], (DPoint{100, 100}));
}

// Both kinds take the rule of two opposite joints. The first joint is the first cut step, at (1,
// 0), and the second has to start at distance 2 from it.
TEST_F(ShapeTest, ARoundPlateGetsTwoOppositeJoints) {
  KindServices services;
  Register_Shape_Model_Services(&services);
  for (int32_t kind : {38, 129}) {
    SCOPED_TRACE(kind);
    T_DuctPartsDataClass data;
    data.DuctKind = kind;
    T_ShapeDataClass s;
    Begin(s, {0, 0}, &data);
    s.AddMove({1, 0}, 0);
    // Radius 1: twelve 30-degree steps; the one starting at 180 degrees lies farthest from the start.
    ASSERT_EQ(s.AddCircleAsLines({0, 0}, 1, kCut), 13);
    s.EndParts();
    s.CollectCutSegments();
    s.SetJointMarks();
    std::vector<int> marked;
    int i = 0;
    for (const ShapeRecord r : ChainAfter(s.CurrentParts)) {
      if (r.Kind() == kKindLineTo && (r.JointWord() & kJointMark) != 0) {
        marked.push_back(i);
        EXPECT_EQ(r.JointWord(), kCut | kJointCurveSegment | kJointEligible | kJointMark);
      }
      ++i;
    }
    // Record 0 is the Move; LineTo 1 is the zero first step at (1, 0); LineTo 8 starts at (-1, 0).
    EXPECT_EQ(marked, (std::vector<int>{1, 8}));
    EXPECT_NEAR(s.FarthestPoint.x, -1.0, 1e-9);
  }
}

// One candidate means that the edge is looked for at the second Move. The first contour only
// supplies the candidate's height, 40, which is the end of its step and not its start.
TEST_F(ShapeTest, AOneStrokeEdgeIsCutIntoPiecesWithJointsHalfwayBetweenCandidates) {
  KindServices services;
  Register_Shape_Model_Services(&services);
  T_DuctPartsDataClass data;
  data.DuctKind = 106;
  T_ShapeDataClass s;
  Begin(s, {0, 0}, &data);
  constexpr uint32_t kCandidate = kJointCurveSegment | kJointNoJoint | kJointStartCandidate | kCut;
  s.AddMove({0, 0}, 0);
  s.AddLineTo({10, 40}, kCandidate);  // ends at y 40
  s.AddLineTo({-10, -40}, kCut);
  s.AddMove({50, 0}, 0);
  const ShapeRecord up = s.AddLineTo({0, 100}, kCut);
  const ShapeRecord across = s.AddLineTo({10, 0}, kCut);
  const ShapeRecord down = s.AddLineTo({0, -100}, kCut);
  const ShapeRecord back = s.AddLineTo({-10, 0}, kCut);
  s.EndParts();
  s.CollectCutSegments();
  ASSERT_EQ(s.CandidateCount, 1);
  s.SetJointMarks();
  // Values 0, 40, 100: half gaps 20 and 30; pieces 20 | 50 | 30 up and 30 | 50 | 20 down.
  std::vector<double> ys;
  // The walk from `up` to `back` covers both split edges and the step across, which is the 0 in
  // the middle. The seven values add up to zero, so the contour still closes.
  for (ShapeRecord r = up; r != back; r = r.Next()) ys.push_back(r.Double(kStepY));
  EXPECT_EQ(ys, (std::vector<double>{20, 50, 30, 0, -30, -50, -20}));
  EXPECT_EQ(up.Double(kStepBaseY), 20.0);
  EXPECT_EQ(down.Double(kStepBaseY), -30.0);
  EXPECT_EQ(up.Next().JointWord(), kCut | kJointEligible | kJointMark);
  // This is the last piece on the way down; inserted pieces carry the joint bits in both
  // directions.
  EXPECT_EQ(down.Next().Next().JointWord(), kCut | kJointEligible | kJointMark);
  EXPECT_EQ(across.JointWord(), kCut);
}

// Shows that a full list stops the walk: the failed append makes the handler return an error,
// without which this chain would be walked for ever. The list counts from 1 and its limit is
// exclusive, so 199999 is both the count and the last index.
TEST_F(ShapeTest, TheCutSegmentListStopsAtItsLimitWithSystemError41) {
  T_ShapeDataClass s;
  const ShapeRecord part = Begin(s, {0, 0});
  s.AddMove({0, 0}, 0);
  const ShapeRecord step = s.AddLineTo({1, 0}, kCut);
  s.EndParts();
  // A chain that never reaches its End (a step linked to itself) fills the list to the limit.
  step.SetNextLink(step.Link());
  s.CurrentParts = part;
  s.CollectCutSegments();
  EXPECT_EQ(s.CutSegmentCount, 199999);
  EXPECT_EQ(s.CutSegments[199999].Record, step);
  EXPECT_EQ(LastSystemError, 41);
  EXPECT_EQ(LastLogLine(), "システムエラー ( 41 )");
}

}  // namespace
}  // namespace nest::cut_chains_tests
