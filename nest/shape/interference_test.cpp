#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nest/shape/part_table.h"
#include "nest/shape/shape_data.h"
#include "nest/shape/shape_test_fixture.h"

namespace nest::interference_tests {
namespace {

using testing::ShapeTest;

// A closed square contour of side `side` from the point (x, y) of the part.
void Square(T_ShapeDataClass& s, double x, double y, double side) {
  s.AddMove({x, y}, 0);
  for (const DPoint step : {DPoint{side, 0}, DPoint{0, side}, DPoint{-side, 0}, DPoint{0, -side}}) {
    s.AddLineTo(step, kJointCutLine);
  }
}

// A part of outline and cut pen built by `body` at the origin (as parts are built) and placed at
// `position`, its whole-number box set.
ShapeRecord Part(T_ShapeDataClass& s, DPoint position, const std::function<void()>& body) {
  ShapeRecord t = s.NewPartsHeader();
  t.SetPen(0x88);
  ShapeRecord p = s.BeginParts(t);
  body();
  s.EndParts();
  p.SetDouble(kPartX, position.x);
  p.SetDouble(kPartY, position.y);
  SetIntegerBox(p);
  return p;
}

TEST_F(ShapeTest, CrossingsAndTouchesInterfereButContainmentDoesNot) {
  struct Row {
    const char* name;
    double plate_hole;  // side of a hole in the middle of a 200 plate at the origin; 0: a 100 square
    DPoint other;       // position of a 50 square
    bool hit;
  };
  const std::vector<Row> rows = {
      {"corner touch", 0, {100, 100}, true},
      {"edge on edge", 0, {100, 20}, true},
      {"overlapping", 0, {80, 80}, true},
      {"apart by one", 0, {101, 0}, false},
      {"in the hole", 100, {75, 75}, false},
      {"touching the hole's edge", 100, {50, 75}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T_ShapeDataClass s;
    const ShapeRecord a = Part(s, {0, 0}, [&] {
      if (row.plate_hole == 0) {
        Square(s, 0, 0, 100);
      } else {
        Square(s, 0, 0, 200);
        Square(s, 100 - row.plate_hole / 2, 100 - row.plate_hole / 2, row.plate_hole);
      }
    });
    const ShapeRecord b = Part(s, row.other, [&] { Square(s, 0, 0, 50); });
    EXPECT_EQ(s.MarkInterference(0x908, false), row.hit);
    // Collecting marks the later part of a crossing pair only.
    EXPECT_FALSE(a.HasFlag(kPartInterfering));
    EXPECT_EQ(b.HasFlag(kPartInterfering), row.hit);
    EXPECT_FALSE(s.CollectHits);
    EXPECT_EQ(s.ClearInterference(false), row.hit);
    EXPECT_FALSE(b.HasFlag(kPartInterfering));
  }
}

TEST_F(ShapeTest, OutsideCollectingTheWalkOfOnePartStopsAtTheFirstCrossing) {
  T_ShapeDataClass s;
  const ShapeRecord a = Part(s, {0, 0}, [&] { Square(s, 0, 0, 100); });
  Part(s, {300, 0}, [&] { Square(s, 0, 0, 50); });
  const ShapeRecord c = Part(s, {80, 80}, [&] { Square(s, 0, 0, 50); });
  s.InterferencePenMask = 0x908;
  s.SweepStart = 1;
  EXPECT_EQ(s.InterferenceWalk(a), kWalkFound);
  EXPECT_EQ(s.HitIndex, 3);
  // A's first side (0,0)-(100,0) crosses nothing; its second, x = 100 from 0 to 100, meets C's bottom.
  ASSERT_TRUE(s.Found);
  EXPECT_EQ(s.Found.Kind(), kKindLineTo);
  EXPECT_EQ(s.SegmentAStart, (DPoint{100, 0}));
  EXPECT_EQ(s.SegmentBStart, (DPoint{80, 80}));
  EXPECT_FALSE(c.HasFlag(kPartInterfering));
  // The part alone in its corner meets nothing and the walk ends at its End.
  EXPECT_EQ(s.InterferenceWalk(s.PartsAt(2)), kWalkEnd);
  EXPECT_EQ(s.HitIndex, 0);
}

TEST_F(ShapeTest, TheSheetFrameAddsFourBorderStripsThatAPartBeyondTheEdgeOverlaps) {
  T_ShapeDataClass s;
  s.AddSheetFrame(1000, 500);
  const ShapeRecord frame = s.PartsAt(1);
  const ShapeRecord beyond = Part(s, {950, 100}, [&] { Square(s, 0, 0, 100); });
  const ShapeRecord on_bottom = Part(s, {100, 0}, [&] { Square(s, 0, 0, 50); });
  s.BuildInterferenceRects();
  const T_InterferenceRectClass& r = *s.InterferenceRects;
  ASSERT_EQ(r.Count, 6);
  const std::vector<std::vector<int32_t>> expected = {
      {-100, 0, 0, 500}, {0, -100, 1000, 0}, {1000, 0, 1100, 500}, {0, 500, 1000, 600}, {950, 100, 1050, 200},
      {100, 0, 150, 50}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& rect = r.Rects[i + 1];
    EXPECT_EQ((std::vector<int32_t>{rect.left, rect.bottom, rect.right, rect.top}), expected[i]) << i + 1;
  }
  EXPECT_EQ(frame.I16(kPartRectIndex), 4);
  EXPECT_EQ(beyond.I16(kPartRectIndex), 5);

  // The part beyond the right edge meets the right strip only; a part on the bottom edge touches the lower one.
  SetPartsSelected(beyond, true);
  EXPECT_FALSE(s.InterferenceRects->UnionOfSelected());
  EXPECT_EQ(s.InterferenceRects->FindOverlap(true, 0, 0), frame);
  EXPECT_EQ(s.InterferenceRects->Cursor, 3);
  EXPECT_FALSE(s.InterferenceRects->FindOverlap(false, 0, 0));
  SetPartsSelected(beyond, false);
  SetPartsSelected(on_bottom, true);
  s.InterferenceRects->UnionOfSelected();
  EXPECT_EQ(s.InterferenceRects->FindOverlap(true, 0, 0), frame);
  EXPECT_EQ(s.InterferenceRects->Cursor, 2);
  SetPartsSelected(on_bottom, false);
  EXPECT_TRUE(s.InterferenceRects->UnionOfSelected());

  // The exact test finds the frame's right side crossing the part (and the bottom side touching the other).
  EXPECT_TRUE(s.MarkInterference(0x908, false));
  EXPECT_TRUE(beyond.HasFlag(kPartInterfering));
  EXPECT_TRUE(on_bottom.HasFlag(kPartInterfering));
  EXPECT_FALSE(frame.HasFlag(kPartInterfering));
}

TEST_F(ShapeTest, AProbeMoveOfTheSelectedPartsFindsTheFirstContact) {
  T_ShapeDataClass s;
  Part(s, {0, 0}, [&] { Square(s, 0, 0, 100); });
  const ShapeRecord moving = Part(s, {200, 0}, [&] { Square(s, 0, 0, 100); });
  SetPartsSelected(moving, true);
  s.BuildInterferenceRects();
  ASSERT_FALSE(s.InterferenceRects->UnionOfSelected());
  struct Row {
    DPoint probe;
    int32_t expected;
  };
  // -99.5 truncates to -99: the boxes stay a unit apart and no exact test runs.
  for (const Row& row : std::vector<Row>{{{-99.5, 0}, 0}, {{-100, 0}, 1}, {{-150, 50}, 1}, {{-100, 101}, 0}}) {
    SCOPED_TRACE(row.probe.x);
    EXPECT_EQ(s.FindRectInterference(row.probe), row.expected);
  }
  EXPECT_EQ(s.InterferencePenMask, 0x180);
  // Nothing moved.
  EXPECT_EQ(moving.Double(kPartX), 200.0);
}

TEST_F(ShapeTest, AMarkerOnAnOutlineFindsThePartAndMeasuresTheSegmentHit) {
  T_ShapeDataClass s;
  const ShapeRecord a = Part(s, {0, 0}, [&] { Square(s, 0, 0, 100); });
  T_ShapeDataClass scratch;
  auto marker_at = [&](DPoint p) {
    scratch.Clear();
    ShapeRecord t = scratch.NewPartsHeader();
    t.SetPen(kPenAll);
    ShapeRecord m = scratch.BeginParts(t);
    scratch.AddBox({p.x - 5, p.y - 5}, {p.x + 5, p.y + 5}, 0);
    scratch.EndParts();
    m.SetI32(kPartIntLeft, static_cast<int32_t>(p.x - 5));
    m.SetI32(kPartIntBottom, static_cast<int32_t>(p.y - 5));
    m.SetI32(kPartIntRight, static_cast<int32_t>(p.x + 5));
    m.SetI32(kPartIntTop, static_cast<int32_t>(p.y + 5));
    return m;
  };
  EXPECT_EQ(s.FindPartAtMarker(marker_at({100, 50})), a);
  double length = 0;
  double angle = 0;
  ASSERT_EQ(s.GetFoundSegmentMeasure(length, angle), 1);
  EXPECT_EQ(length, 100.0);
  EXPECT_EQ(angle, 90.0);
  DPoint start;
  DPoint end;
  s.GetFoundSegmentEnds(start, end);
  EXPECT_EQ(start, (DPoint{100, 0}));
  EXPECT_EQ(end, (DPoint{100, 100}));
  // Inside the outline, away from every side: nothing under the marker.
  EXPECT_FALSE(s.FindPartAtMarker(marker_at({50, 50})));
}

TEST_F(ShapeTest, MarkingTextsAreCheckedAgainstTheAreaEdgesInclusive) {
  struct Row {
    int32_t width, height;
    uint8_t out;
  };
  // Text of 2 characters, size 10, width factor 1, height factor 2 at (80, 0): corners x 80..100, y 0..30.
  for (const Row& row : std::vector<Row>{{100, 30, 0}, {99, 30, 1}, {100, 29, 1}}) {
    SCOPED_TRACE(row.width * 1000 + row.height);
    T_ShapeDataClass s;
    ShapeRecord t = s.NewPartsHeader();
    t.SetPen(kPenMarkingArea);
    s.BeginParts(t);
    s.AddTextV({80, 0}, 1.0, 2.0, 10, 0, "AB");
    s.EndParts();
    int sink_stand_in = 0;
    s.Sink = reinterpret_cast<T_DrawClass*>(&sink_stand_in);
    EXPECT_EQ(s.CheckMarkingArea(row.width, row.height), row.out);
  }
}

TEST_F(ShapeTest, MarkingCheckWithoutADrawingSinkLogsAndStopsAtTheParts) {
  T_ShapeDataClass s;
  ShapeRecord t = s.NewPartsHeader();
  t.SetPen(kPenMarkingArea);
  s.BeginParts(t);
  s.AddTextV({5000, 0}, 1.0, 2.0, 10, 0, "AB");
  s.EndParts();
  EXPECT_EQ(s.CheckMarkingArea(100, 100), 0);
  EXPECT_EQ(LastLogLine(), "T_ShapeDataClass::marking_area_Parts DrawClass = NULL");
}

}  // namespace
}  // namespace nest::interference_tests
