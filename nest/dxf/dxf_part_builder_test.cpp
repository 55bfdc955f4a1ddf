#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "nest/dxf/dxf_reader.h"
#include "nest/dxf/dxf_test_fixture.h"
#include "nest/shell/machine_setting.h"
#include "platform/dialogs/msgbox.h"
#include "platform/forms/forms.h"
#include "platform/forms/list_view.h"
#include "platform/text/cp932.h"

namespace nest {
namespace part_builder_test {
namespace {

using Pairs = std::vector<std::pair<int, std::string>>;

Pairs Entities(std::initializer_list<Pairs> parts) {
  Pairs p = {{0, "SECTION"}, {2, "ENTITIES"}};
  for (const Pairs& part : parts) p.insert(p.end(), part.begin(), part.end());
  p.push_back({0, "ENDSEC"});
  p.push_back({0, "EOF"});
  return p;
}

std::string N(double v) { return std::to_string(v); }

Pairs Line(double x1, double y1, double x2, double y2, const std::string& layer = "0") {
  return {{0, "LINE"}, {8, layer}, {10, N(x1)}, {20, N(y1)}, {11, N(x2)}, {21, N(y2)}};
}

Pairs Rectangle(double x, double y, double w, double h, const std::string& layer = "0") {
  return {{0, "LWPOLYLINE"}, {8, layer}, {90, "4"}, {70, "1"}, {10, N(x)}, {20, N(y)}, {10, N(x + w)}, {20, N(y)},
          {10, N(x + w)}, {20, N(y + h)}, {10, N(x)}, {20, N(y + h)}};
}

Pairs Circle(double x, double y, double r) { return {{0, "CIRCLE"}, {8, "0"}, {10, N(x)}, {20, N(y)}, {40, N(r)}}; }

Pairs Text(double x, double y, const std::string& text) {
  return {{0, "TEXT"}, {8, "0"}, {10, N(x)}, {20, N(y)}, {40, "5"}, {1, text}};
}

// One record of an output part, as far as the tests compare them.
struct Rec {
  int kind;
  uint32_t joint;
  double x = 0, y = 0;
  int16_t pen = -1;  // -1: not compared
};

class DXFPartBuilderTest : public testing::DXFTest {
 protected:
  void SetUp() override {
    DXFTest::SetUp();
    RecordImage& m = CurrentMachineSetting->Record();
    m.SetU16(machine_offset::CircleNoPiercing, 5);
    m.SetU16(machine_offset::CircleDot, 3);
    m.SetDouble(machine_offset::PiercingLineLength, 2.5);
    m.SetDouble(machine_offset::PiercingLineCircle, 50.0);
  }

  void Build(const std::filesystem::path& path) {
    ASSERT_EQ(reader->ReadFile(path), 0);
    reader->BuildParts();
  }

  // The part of a row written as the import window writes it: written marks cleared, layer roles
  // applied, a part begun in the output store and ended after.
  ShapeRecord Output(int32_t row, int16_t* written = nullptr) {
    reader->ClearWritten();
    Pool().ApplyLayerRoles();
    ShapeRecord part = out.BeginParts(out.NewPartsHeader());
    const int16_t n = reader->OutputPart(out, Pool().PartRows.at(static_cast<std::size_t>(row)));
    if (written != nullptr) *written = n;
    out.EndParts();
    return part;
  }

  static std::vector<ShapeRecord> Chain(ShapeRecord part) {
    std::vector<ShapeRecord> v;
    for (ShapeRecord r = part.Next(); r && r.Kind() != kKindEnd; r = r.Next()) v.push_back(r);
    return v;
  }

  // The records of a part with the circle's line chain (pen 0x4087) left out.
  static std::vector<ShapeRecord> WithoutCircleLines(ShapeRecord part) {
    std::vector<ShapeRecord> v;
    for (ShapeRecord r : Chain(part)) {
      if (r.Pen() != static_cast<int16_t>(0x4087)) v.push_back(r);
    }
    return v;
  }

  static void ExpectRecords(const std::vector<ShapeRecord>& got, const std::vector<Rec>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE(i);
      const ShapeRecord r = got[i];
      EXPECT_EQ(r.Kind(), want[i].kind);
      switch (r.Kind()) {
        case kKindControl:
          EXPECT_EQ(r.I32(kControlCode), static_cast<int32_t>(want[i].joint));
          break;
        case kKindPen:
          EXPECT_EQ(r.I32(kPenIndex), static_cast<int32_t>(want[i].joint));
          break;
        case kKindCircle:
          EXPECT_EQ(r.JointWord(), want[i].joint);
          EXPECT_NEAR(r.Double(kCircleX), want[i].x, 1e-9);
          EXPECT_NEAR(r.Double(kCircleRadius), want[i].y, 1e-9);
          break;
        case kKindTextV:
          EXPECT_NEAR(r.Double(kTextVX), want[i].x, 1e-9);
          EXPECT_NEAR(r.Double(kTextVY), want[i].y, 1e-9);
          break;
        default:
          EXPECT_EQ(r.JointWord(), want[i].joint);
          EXPECT_NEAR(r.Double(kStepX), want[i].x, 1e-9);
          EXPECT_NEAR(r.Double(kStepY), want[i].y, 1e-9);
      }
      if (want[i].pen != -1) {
        EXPECT_EQ(r.Pen(), want[i].pen);
      }
    }
  }

  T_ShapeDataClass out;
};

// Loose lines in any order and direction close into one ring: a Move at the first line's start and
// four steps. Drawn counter-clockwise from the lower left, every corner is convex: each step after the
// first starts a cut (0x2) and so does the Move, at the end of the walk.
TEST_F(DXFPartBuilderTest, LooseLinesFormARingWithConvexCorners) {
  Build(Fixture("ring_lines.dxf"));
  ASSERT_EQ(Pool().PartRows.size(), 1u);
  T_DXFPrimitiveData* head = Pool().PartRows[0];
  EXPECT_EQ(head->Kind, kDXFMove);
  EXPECT_EQ(head->Second, (DPoint{0, 0}));
  const ShapeRecord part = Output(0);
  ExpectRecords(Chain(part), {{kKindControl, 1},
                              {kKindPen, 1},
                              {kKindMove, 0x2, 0, 0},
                              {kKindLineTo, 0x0, 200, 0},
                              {kKindLineTo, 0x2, 0, 100},
                              {kKindLineTo, 0x2, -200, 0},
                              {kKindLineTo, 0x2, 0, -100},
                              {kKindControl, 2},
                              {kKindControl, 4},
                              {kKindPen, 7, 0, 0, 22},
                              {kKindControl, 8, 0, 0, 22}});
  // Areas count the whole points inside (200 x 100), then add the outline's length less its 5 points:
  // (20,000 + 600 - 5) mm².
  EXPECT_NEAR(reader->GetPartArea(head), 0.020595, 1e-12);
  EXPECT_TRUE(MessageLog.empty());
}

// A square plate with a hole and its name: one part named by the text, the circle a hole. The hole is
// written first, pierced from inside on the single line of 2.5 mm (the circle is within the 50-mm size),
// then its line chain and its Circle record, then the way out; then the outline from its head, then the
// name among the marks.
TEST_F(DXFPartBuilderTest, SquareWithHoleAndName) {
  Build(Fixture("square_hole.dxf"));
  ASSERT_EQ(Pool().PartRows.size(), 1u);
  T_DXFPrimitiveData* head = Pool().PartRows[0];
  EXPECT_EQ(head->Name, "角板１");
  const auto r = Pool().RecordsInUse();
  EXPECT_EQ(r[4]->Kind, kDXFCircle);
  EXPECT_EQ(r[4]->Hole, 1);
  EXPECT_EQ(r[4]->Owner, head);
  EXPECT_EQ(r[5]->Owner, head);
  int16_t written = 0;
  const ShapeRecord part = Output(0, &written);
  // The outline runs clockwise from (0, 100), the origin of the part: hole at (50, -50).
  ExpectRecords(WithoutCircleLines(part), {{kKindControl, 1},
                                           {kKindPen, 1},
                                           {kKindMove, 0x0800, 57.5, -50},
                                           {kKindLineTo, 0x0C02, 2.5, 0},
                                           {kKindCircle, 0, -10, 10, kPenCut},
                                           {kKindLineTo, 0x0400, -2.5, 0, 0},
                                           {kKindMove, 0x2, 0, 0},
                                           {kKindLineTo, 0x0, 100, 0},
                                           {kKindLineTo, 0x2, 0, -100},
                                           {kKindLineTo, 0x2, -100, 0},
                                           {kKindLineTo, 0x2, 0, 100},
                                           {kKindControl, 2},
                                           {kKindControl, 4},
                                           {kKindPen, 7},
                                           {kKindTextV, 0, 30, -30, 22},
                                           {kKindControl, 8}});
  EXPECT_EQ(written, 7);  // the circle, the outline's five records, the text

  // The hole's line chain starts where the pierce line ends, at the circle's right, lies on the circle
  // and closes on its start.
  DPoint at{60, -50};
  int lines = 0;
  for (ShapeRecord rec : Chain(part)) {
    if (rec.Pen() != static_cast<int16_t>(0x4087)) continue;
    ++lines;
    EXPECT_EQ(rec.JointWord(), 0x0401u);
    at = {at.x + rec.Double(kStepX), at.y + rec.Double(kStepY)};
    EXPECT_NEAR(std::hypot(at.x - 50, at.y + 50), 10.0, 1e-9);
  }
  EXPECT_GT(lines, 12);
  EXPECT_NEAR(at.x, 60, 1e-9);
  EXPECT_NEAR(at.y, -50, 1e-9);

  // The text: a cell of 5 x 5 is a factor of 5/16 of the size-16 font.
  const ShapeRecord text = WithoutCircleLines(part)[14];
  EXPECT_DOUBLE_EQ(text.Double(kTextVWidthFactor), 5.0 / 16);
  EXPECT_DOUBLE_EQ(text.Double(kTextVHeightFactor), 5.0 / 16);
  EXPECT_EQ(text.I16(kTextVSize), 16);
  // (10,000 + 400 - 5) mm²: the hole is not taken off.
  EXPECT_NEAR(reader->GetPartArea(head), 0.010395, 1e-12);
  // A second output of the same rows writes the same again.
  int16_t again = 0;
  Output(0, &again);
  EXPECT_EQ(again, 7);
}

// A part's area by its outline, whatever its size or position: the whole points inside (each standing for
// the square above and right of it, counted when the square's middle is inside) plus the outline's length
// less its points (the ring's first point comes back at its end).
TEST_F(DXFPartBuilderTest, PartAreaByItsOutline) {
  const double root2 = std::sqrt(2.0);
  struct Case {
    const char* name;
    std::vector<DPoint> outline;
    double area_mm2;
  } cases[] = {
      // Middles (x + 0.5, y + 0.5) with x + y + 1 < 10: 1 + 2 + ... + 9 = 45; those on the slope, the
      // outline's right side, are out.
      // Length 10 + 10 + 10√2 over 4 points.
      {"triangle", {{0, 0}, {10, 0}, {0, 10}}, 45 + 20 + 10 * root2 - 4},
      {"triangle clockwise", {{0, 10}, {10, 0}, {0, 0}}, 45 + 20 + 10 * root2 - 4},
      // An L of 20 x 10 and 10 x 10 left of and below the origin: 300 squares, length 80 over 7 points.
      {"L below the origin", {{-20, -20}, {0, -20}, {0, -10}, {-10, -10}, {-10, 0}, {-20, 0}}, 300 + 80 - 7},
      // Below a slope of 1 in 3 from (0, 0) to (30, 10), closed through (30, 0): row y has the middles
      // with 3 (y + 0.5) <= x + 0.5 < 30, x = 3y + 1 ... 29, 29 - 3y of them (a middle on the outline's
      // left side is in, one on its right side out, as each square is its lower left corner and not
      // its upper right); for y = 0 ... 9 that is 290 - 135 = 155.
      {"slope of 1 in 3", {{0, 0}, {30, 0}, {30, 10}}, 155 + 40 + std::sqrt(1000.0) - 4},
      // A square kilometre: 10¹² squares, far beyond a 32-bit count, and 4 km of outline over 5 points.
      {"square kilometre", {{0, 0}, {1e6, 0}, {1e6, 1e6}, {0, 1e6}}, 1e12 + 4e6 - 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reader->Reset();
    Pairs polyline = {{0, "LWPOLYLINE"}, {8, "0"}, {90, std::to_string(c.outline.size())}, {70, "1"}};
    for (const DPoint& p : c.outline) {
      polyline.push_back({10, N(p.x)});
      polyline.push_back({20, N(p.y)});
    }
    Build(WriteDXF("outline.dxf", Entities({polyline})));
    ASSERT_EQ(Pool().PartRows.size(), 1u);
    EXPECT_NEAR(reader->GetPartArea(Pool().PartRows[0]), c.area_mm2 * 1e-6, c.area_mm2 * 1e-15);
  }
}

// The count of whole points inside, taken edge by edge, agrees with asking every point of the box one
// by one, on star-shaped outlines of steep and shallow edges either way round.
TEST(DXFRegionTest, InsideCountAgreesWithEveryPointAsked) {
  uint32_t seed = 12345;
  auto next = [&seed](int32_t range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int32_t>((seed >> 16) % static_cast<uint32_t>(range));
  };
  for (int32_t shape = 0; shape < 40; ++shape) {
    SCOPED_TRACE(shape);
    const int32_t corners = 3 + next(10);
    std::vector<IPoint> points;
    for (int32_t k = 0; k < corners; ++k) {
      const double angle = 2 * kPi * (k + 0.3 * next(3)) / corners;
      const double radius = 20 + next(40);
      points.push_back({static_cast<int32_t>(std::lround(radius * std::cos(angle))) - 7,
                        static_cast<int32_t>(std::lround(radius * std::sin(angle))) + 3});
    }
    if (shape % 2 == 1) std::reverse(points.begin(), points.end());
    const DXFRegion region(points);
    int32_t asked = 0;
    for (int32_t y = -80; y <= 80; ++y) {
      for (int32_t x = -80; x <= 80; ++x) asked += region.Contains({x, y}) ? 1 : 0;
    }
    EXPECT_EQ(region.InsideCount(), asked);
  }
}

// Circles by their size (dot 3 and no piercing 5 are raised to 20 and 30 here): a dot at the centre, a
// cut without pierce line from the circle's right, or an outer circle pierced from outside; its way out
// is the long pierce (2.5, 4.3) because 50 is less than its diameter of 80.
TEST_F(DXFPartBuilderTest, CirclesByTheirSize) {
  RecordImage& m = CurrentMachineSetting->Record();
  m.SetU16(machine_offset::CircleNoPiercing, 30);
  m.SetU16(machine_offset::CircleDot, 20);
  struct Case {
    double r;
    std::vector<Rec> records;
  } cases[] = {
      {10, {{kKindMove, 0x0802, -10, 0}, {kKindLineTo, 0x0800, 0.1, 0}}},
      {12.5, {{kKindMove, 0x0802, 0, 0}, {kKindCircle, 0, -12.5, 12.5}}},
      {40,
       {{kKindMove, 0x0002, 2.5, 0}, {kKindLineTo, 0x0402, -2.5, 0}, {kKindCircle, 0, -40, 40},
        {kKindLineTo, 0x0400, 2.5, -4.3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    reader->Reset();
    Build(WriteDXF("circle.dxf", Entities({Circle(100, 100, c.r)})));
    ASSERT_EQ(Pool().PartRows.size(), 1u);
    std::vector<ShapeRecord> got = WithoutCircleLines(Output(0));
    // Between the opening control and pen and the closing controls.
    got = std::vector<ShapeRecord>(got.begin() + 2, got.end() - 4);
    ExpectRecords(got, c.records);
  }
}

// Two lines that do not meet and a text outside every outline are three parts of their own, in slot
// order; the lines log nothing, and each output warns that the drawing is not one stroke.
TEST_F(DXFPartBuilderTest, OpenChainsAndLoneTextArePartsThatWarn) {
  Build(WriteDXF("open.dxf", Entities({Line(0, 0, 50, 0), Line(0, 20, 50, 30), Text(300, 300, "T")})));
  ASSERT_EQ(Pool().PartRows.size(), 3u);
  EXPECT_EQ(Pool().PartRows[0]->Second, (DPoint{0, 0}));
  EXPECT_EQ(Pool().PartRows[2]->Kind, kDXFText);
  for (const std::string& line : LogTexts()) EXPECT_EQ(line.rfind("GetRgn", 0), 0u) << line;
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    dialogs.Answer(vb::vbOK, "このDXFデータは、一筆書きでない。");
    int16_t written = 0;
    const ShapeRecord part = Output(row, &written);
    EXPECT_EQ(written, row < 2 ? 2 : 1);
    if (row == 1) {
      // Nothing marked a corner: the first step starts the cut.
      const auto recs = Chain(part);
      EXPECT_EQ(recs[3].Kind(), kKindLineTo);
      EXPECT_EQ(recs[3].JointWord(), 0x2u);
      EXPECT_NEAR(recs[3].Double(kStepX), 50, 1e-9);
      EXPECT_NEAR(recs[3].Double(kStepY), 10, 1e-9);
    }
  }
}

// A slot of two lines and two half circles chains through its arcs. The arcs go out as 5-degree line
// chains on their circles; with no convex corner found behind a straight step, the first step starts
// the cut.
TEST_F(DXFPartBuilderTest, ArcsChainIntoTheOutline) {
  Build(Fixture("slot_arcs.dxf"));
  ASSERT_EQ(Pool().PartRows.size(), 1u);
  T_DXFPrimitiveData* head = Pool().PartRows[0];
  std::vector<uint16_t> kinds;
  T_DXFPrimitiveData* r = head;
  do {
    kinds.push_back(r->Kind);
    r = r->Next;
  } while (r != nullptr && r != head);
  EXPECT_EQ(kinds, (std::vector<uint16_t>{kDXFMove, kDXFLineTo, kDXFArc, kDXFLineTo, kDXFArc}));

  const auto recs = Chain(Output(0));
  DPoint at{0, 0};
  int arc_steps = 0;
  std::vector<uint32_t> straight;
  for (std::size_t i = 3; i < recs.size() - 4; ++i) {
    ASSERT_EQ(recs[i].Kind(), kKindLineTo);
    at = {at.x + recs[i].Double(kStepX), at.y + recs[i].Double(kStepY)};
    if (recs[i].JointWord() & kJointCurveSegment) {
      ++arc_steps;
      const DPoint centre = at.x > 50 ? DPoint{100, 20} : DPoint{0, 20};
      EXPECT_NEAR(std::hypot(at.x - centre.x, at.y - centre.y), 20.0, 1e-9);
      // A division of 72 to the full turn: no step longer than the chord of 5 degrees.
      EXPECT_LE(std::hypot(recs[i].Double(kStepX), recs[i].Double(kStepY)), 40 * std::sin(2.5 * kPi / 180) + 1e-9);
    } else {
      straight.push_back(recs[i].JointWord());
    }
  }
  EXPECT_GE(arc_steps, 72);  // two half turns of at least 36 steps each
  EXPECT_EQ(straight, (std::vector<uint32_t>{0x2, 0x0}));
  EXPECT_NEAR(at.x, 0, 1e-9);
  EXPECT_NEAR(at.y, 0, 1e-9);
}

// Steps that turn a little are pieces of a curve; a turn between 9 and 25 degrees is one when the next
// step is shorter than 12.
TEST_F(DXFPartBuilderTest, ArcPieces) {
  struct Case {
    double turn, length;
    bool piece;
  } cases[] = {{5, 100, true}, {-5, 100, true}, {20, 10, true}, {20, 15, false}, {30, 5, false}, {9, 100, true},
               {0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    SCOPED_TRACE(c.length);
    T_DXFPrimitiveData a, b;
    a.Kind = b.Kind = kDXFLineTo;
    a.Second = {10, 0};
    const double t = c.turn * kPi / 180;
    b.Second = {c.length * std::cos(t), c.length * std::sin(t)};
    a.Next = &b;
    EXPECT_EQ(a.IsArcPiece(), c.piece);
  }
}

// Layer roles: lines on a mark layer inside the plate are written among the marks, their start not cut
// (0x800) and marked (0x8); with every layer not used, the part writes nothing.
TEST_F(DXFPartBuilderTest, MarkLayerAndLayersNotUsed) {
  MainSetting->Record().SetFlag(main_offset::DXFReadLayers, true);
  Build(WriteDXF("layers.dxf", Entities({Rectangle(0, 0, 100, 50, "CUT"), Line(10, 10, 90, 10, "MARK")})));
  ASSERT_EQ(Pool().PartRows.size(), 1u);
  Pool().FillLayerList();
  ASSERT_TRUE(Pool().RaiseLayerRole(1));
  const auto recs = Chain(Output(0));
  // Origin: the head, the rectangle's last vertex (0, 50).
  ASSERT_GE(recs.size(), 4u);
  const std::vector<ShapeRecord> marks(recs.end() - 3, recs.end() - 1);
  ExpectRecords(marks, {{kKindMove, 0x808, 10, -40}, {kKindLineTo, 0x8, 80, 0}});
  ASSERT_TRUE(Pool().RaiseLayerRole(0));
  ASSERT_TRUE(Pool().RaiseLayerRole(0));
  ASSERT_TRUE(Pool().RaiseLayerRole(1));
  int16_t written = -1;
  Output(0, &written);
  EXPECT_EQ(written, 0);
}

class PartsForm : public vb::Form {
 public:
  vb::ListView ListView_Parts{this, "ListView_Parts"};
  vb::ListView ListView_Layer{this, "ListView_Layer"};
};

// Two plates from two files: the list numbers them on, with quantity 1, the file each came from and the
// management mark when new rows are managed; the preview holds each with its number at its middle. A
// picture of the preview is written for a person to look at.
TEST_F(DXFPartBuilderTest, PartsListAndPreview) {
  MainSetting->Record().SetFlag(main_offset::DXFNewRowsManaged, true);
  PartsForm form;
  Pool().PartsListView = &form.ListView_Parts;
  Pool().LayerListView = &form.ListView_Layer;
  ASSERT_EQ(reader->ReadFile(Fixture("square_hole.dxf")), 0);
  ASSERT_EQ(reader->ReadFile(Fixture("slot_arcs.dxf")), 0);
  reader->BuildParts();
  Pool().FillLayerList();
  vb::ListView& parts = form.ListView_Parts;
  ASSERT_EQ(parts.ItemCount(), 2);
  EXPECT_EQ(parts.CellText(0, 0), "1");
  EXPECT_EQ(parts.CellText(0, 1), "角板１");
  EXPECT_EQ(parts.CellText(0, 2), "1");
  EXPECT_EQ(parts.CellText(0, 3), "square_hole.dxf");
  EXPECT_EQ(parts.CellText(0, 4), "■");
  EXPECT_TRUE(parts.ItemChecked(1));
  EXPECT_EQ(parts.CellText(1, 0), "2");
  EXPECT_EQ(parts.CellText(1, 1), "");
  EXPECT_EQ(parts.CellText(1, 3), "slot_arcs.dxf");
  ASSERT_EQ(form.ListView_Layer.ItemCount(), 1);
  EXPECT_EQ(form.ListView_Layer.CellText(0, 1), "dxf_group");
  EXPECT_EQ(form.ListView_Layer.CellText(0, 2), "切断");

  EXPECT_EQ(preview.PartsCount, 2);
  int numbers = 0;
  for (int32_t slot = 1; slot <= 2; ++slot) {
    const ShapeRecord p = preview.PartsAt(slot);
    ASSERT_TRUE(p);
    EXPECT_EQ(p.Pen(), 143);
    for (ShapeRecord r = p.Next(); r && r.Kind() != kKindEnd; r = r.Next()) {
      if (r.Kind() != kKindText) continue;
      ++numbers;
      EXPECT_NEAR(r.Double(kTextX), (p.Double(kPartBoxMinX) + p.Double(kPartBoxMaxX)) / 2, 1e-9);
    }
  }
  EXPECT_EQ(numbers, 2);
  Pool().SelectPart(Pool().PartRows[1]);
  EXPECT_FALSE(preview.PartsAt(1).HasFlag(kPartSelected));
  EXPECT_TRUE(preview.PartsAt(2).HasFlag(kPartSelected));
  sink->FitAll();
  sink->DrawAllParts();
  vb::WritePng(picture, (OutputDir() / "dxf_import_preview.png").string());
  vb::Forms::Reset();
}

// The debug listing: a line per record with its links, five blanks for none.
TEST_F(DXFPartBuilderTest, DebugListing) {
  Build(Fixture("square_hole.dxf"));
  reader->DumpDebug();
  std::ifstream in(AppFolder / "Debug_DXF.txt", std::ios::binary);
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(vb::FromCP932(first), " Index   LN 分 PC  State    Pre Next Base\r");
  // The first line became the head Move (in use, linked, head, and written by the preview); its ring
  // closes from the fourth line, its step is the new record in slot 6.
  EXPECT_EQ(second, "[    0 ]  0  0  1   5201     3    6     \r");
}

}  // namespace
}  // namespace part_builder_test
}  // namespace nest
