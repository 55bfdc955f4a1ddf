// The cutting route and the Torvex program over a plate as MRX6 really hands it over (the sample hand-over
// of nest/exchange/testdata/handover_sample): the top plate of the straight duct SA-1, 500 x 1820 with its
// seams and flanges, and its six rib lines.
//
// The route restarts a part's cut contour by re-linking the run of Move and LineTo records that follows the
// part's first Move that is no opening. That is sound only while that run holds the cut contour alone: a
// marking line inside the run would be cut, or the contour's start moved into it. A hand-over piece keeps
// them apart: its outline (openings first, the outer contour last) is closed by the piece's end, which
// writes control records before anything else, and the marking texts and the rib lines follow behind
// control records and a pen record of their own. These tests hold the reader and the route to that.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "nest/exchange/handover_reader.h"
#include "nest/exchange/handover_test_fixture.h"
#include "nest/nc/cutting_route.h"
#include "nest/nc/torvex_test_fixture.h"
#include "nest/shape/part_table.h"
#include "nest/shape/shape_data.h"

namespace nest {
namespace {

namespace fs = std::filesystem;
namespace to = torvex_offset;

constexpr int16_t kOutlinePen = 143;  // the pen the reader builds a piece's outline with
constexpr int16_t kRibPen = 38;

fs::path SampleFolder() {
  const char* source = std::getenv("HELMCAM_SOURCE_DIR");
  return fs::path(source != nullptr ? source : ".") / "nest" / "exchange" / "testdata" / "handover_sample";
}

struct Segment {
  DPoint from, to;
  bool operator==(const Segment& o) const {
    return from.x == o.from.x && from.y == o.from.y && to.x == o.to.x && to.y == o.to.y;
  }
};

std::ostream& operator<<(std::ostream& os, const Segment& s) {
  return os << "(" << s.from.x << ", " << s.from.y << ")-(" << s.to.x << ", " << s.to.y << ")";
}

class HandoverRouteTest : public testing::TorvexTest {
 protected:
  // The hand-over files the test reads, and how many pieces they hold.
  virtual fs::path HandoverFiles() const { return SampleFolder() / "handover"; }
  virtual int32_t Pieces() const { return 19; }

  void SetUp() override {
    TorvexTest::SetUp();
    const fs::path folder = home / "NESTData" / "1";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(HandoverFiles())) {
      fs::copy_file(entry.path(), folder / entry.path().filename());
    }
    const fs::path job = home / "Data" / "Main";
    fs::create_directories(job);
    fs::copy_file(SampleFolder() / "job" / "Data.mdb", job / "Data.mdb");
    std::string address = job.string();
    address.resize(200, ' ');
    vb::WriteFileBytes(folder / "DBAddress.dat", address);
    reader = std::make_unique<T_DuctDataClass>(&list);
    ASSERT_FALSE(reader->Load(folder));
    ASSERT_EQ(list.store.PartsCount, Pieces());
  }
  void TearDown() override {
    reader.reset();
    TorvexTest::TearDown();
  }

  ShapeRecord ListPart(int slot) { return list.parts.Slots[static_cast<std::size_t>(slot)]->PartsRecord; }

  // The hand-over part copied onto the sheet at `at`, as a placed part.
  ShapeRecord PlaceOnSheet(ShapeRecord source, DPoint at) {
    ShapeRecord p = sheet->Store->CopyParts(source);
    p.SetDouble(kPartX, at.x);
    p.SetDouble(kPartY, at.y);
    SetPartsPlaced(p, true);
    SetIntegerBox(p);
    sheet->PartsCount++;
    return p;
  }

  testing::PartsListStandIn list;
  std::unique_ptr<T_DuctDataClass> reader;
};

// Every piece of the sample: the run that starts at the first Move that is no opening holds the outline's
// records only and ends at the control record of the piece's end (code 2); every rib line and marking
// text lies behind it.
TEST_F(HandoverRouteTest, EachPiecesCutContourEndsAtAControlRecordBeforeAnyMarking) {
  for (int slot = 1; slot <= 19; ++slot) {
    SCOPED_TRACE(slot);
    ShapeRecord r = ListPart(slot).Next();
    while (r.Kind() != kKindEnd && !(r.Kind() == kKindMove && (r.JointWord() & kJointNotCut) == 0)) r = r.Next();
    ASSERT_EQ(r.Kind(), kKindMove);
    int cut_steps = 0;
    for (r = r.Next(); r.Kind() == kKindLineTo || r.Kind() == kKindMove || r.Kind() == kKindMoveTo; r = r.Next()) {
      EXPECT_EQ(r.Pen(), kOutlinePen);
      if (r.Kind() == kKindLineTo && (r.JointWord() & kJointCutLine) != 0) ++cut_steps;
    }
    EXPECT_GT(cut_steps, 0);  // the route has somewhere to start
    ASSERT_EQ(r.Kind(), kKindControl);
    EXPECT_EQ(r.I32(kControlCode), 2);
    int markings = 0;
    for (; r.Kind() != kKindEnd; r = r.Next()) {
      if (r.Kind() == kKindLineTo) {
        EXPECT_NE(r.Pen(), kOutlinePen);  // no outline step behind it
      }
      if (r.Kind() == kKindTextV || r.Pen() == kRibPen) ++markings;
    }
    EXPECT_GT(markings, 0);
  }
}

// SA-1's top plate on a sheet at (10, 20), routed and written for the Torvex machine with all marking first
// (rib lines marked on every part, part names not, no last cut). The six rib lines are marked and only the outline is
// cut, starting where the route chose.
//
// The outline, relative to the part, from the hand-over: from (516, 0) along -x by 8 to (508, 0), down the
// flange 5, along -x by 500 (a seam edge, a cut-start candidate), up 5 (candidate: it follows a seam edge
// flagged so), -8 to (0, 0), up 1820, +8, up 5, +500 (candidate), down 5 (candidate), +8 to (516, 1820),
// down 1820. On the sheet the candidates start at (518, 15), (18, 15), (18, 1845) and (518, 1845); from the
// origin corner (0, 0) the nearest is (18, 15), the step up by 5. With the 3 mm lead-in that step is
// lengthened to 8 and starts at (18, 12); the step before it (the 500 seam edge, now the contour's last)
// gets 3 mm more as well and ends at (15, 15).
//
// The ribs, from the rib file: a point (508, 0), then up 160 to (508, 160) and -500; up 300 to (8, 460) and
// +500; and so on every 300 mm to 1660, alternating direction.
TEST_F(HandoverRouteTest, TheTopPlateOfSA1IsMarkedOnItsRibsAndCutOnItsOutlineOnly) {
  SheetEntry entry = machine->GetSheet(1, 1);
  entry.CutLine = 3;
  entry.LastCut = 0;
  machine->SetSheet(1, 1, entry);
  machine->Record().SetFlag(to::MarkPartName, false);
  machine->Record().SetFlag(to::MarkRib, true);
  // The sample's plates are handed over mirrored (cut face down) and this copy lies unmirrored: marks are
  // asked for on every part whichever face is up.
  machine->Record().SetFlag(to::MarkAllParts, true);
  sheet->SetSize(3600, 1900);
  ShapeRecord part = PlaceOnSheet(ListPart(1), {10, 20});
  sheet->UsedWidth = 526;
  sheet->UsedHeight = 1845;

  T_CuttingRoteClass route;
  route.MakeRoute(sheet.get());
  ASSERT_FALSE(sheet->MirrorX);
  ASSERT_EQ(sheet->GetParts(1), part);
  ASSERT_FALSE(Make());

  // Follow the program: x pulses are mm x -240, y pulses mm x 240; marking is on from M01 to M02, the cut
  // from M10 to M20.
  std::vector<Segment> marked, cut;
  DPoint at{0, 0};
  bool marking = false, cutting = false;
  const std::regex move(R"(G1X\s*(-?\d+)\s*Y\s*(-?\d+))");
  for (const std::string& line : ProgramLines(Folder(3) / "A1")) {
    std::smatch m;
    if (line.find(" M01") != std::string::npos) marking = true;
    if (line.find(" M02") != std::string::npos) marking = false;
    if (line.find(" M10") != std::string::npos) cutting = true;
    if (line.find(" M20") != std::string::npos) cutting = false;
    EXPECT_EQ(line.find(" G2"), std::string::npos) << line;
    EXPECT_EQ(line.find(" G3"), std::string::npos) << line;
    if (!std::regex_search(line, m, move)) continue;
    const DPoint to{at.x + std::stod(m[1]) / -240.0, at.y + std::stod(m[2]) / 240.0};
    if (to.x == at.x && to.y == at.y) continue;
    if (marking) marked.push_back({at, to});
    if (cutting) cut.push_back({at, to});
    at = to;
  }

  const std::vector<Segment> ribs = {
      {{518, 180}, {18, 180}},   {{18, 480}, {518, 480}},   {{518, 780}, {18, 780}},
      {{18, 1080}, {518, 1080}}, {{518, 1380}, {18, 1380}}, {{18, 1680}, {518, 1680}},
  };
  EXPECT_EQ(marked, ribs);
  const std::vector<Segment> outline = {
      {{18, 12}, {18, 20}},       {{18, 20}, {10, 20}},       {{10, 20}, {10, 1840}},   {{10, 1840}, {18, 1840}},
      {{18, 1840}, {18, 1845}},   {{18, 1845}, {518, 1845}},  {{518, 1845}, {518, 1840}}, {{518, 1840}, {526, 1840}},
      {{526, 1840}, {526, 20}},   {{526, 20}, {518, 20}},     {{518, 20}, {518, 15}},   {{518, 15}, {15, 15}},
  };
  EXPECT_EQ(cut, outline);
}

// A cut plate with rounded corners as MRX6 develops and hands it over (testdata/handover_rounded_plate,
// made by make_handover_sample --rounded-plate; its job database is the sample job's, from which the
// reader takes only the item's texts and areas): 500 x 300 with corner radii 50 bottom left, 40 top left,
// 30 top right and 20 bottom right. MRX6 hands each corner over as a run of nine chords of 10 degrees,
// the sides as seam edges (cut-start candidates); the outline starts at (50, 0) with the bottom-left
// corner.
class RoundedPlateRouteTest : public HandoverRouteTest {
 protected:
  fs::path HandoverFiles() const override {
    return SampleFolder().parent_path() / "handover_rounded_plate" / "handover";
  }
  int32_t Pieces() const override { return 1; }
};

// Placed at (10, 20) and routed with a 3 mm lead-in, the plate is cut in one pass from its left side, the
// candidate nearest the origin at (10, 20 + 50), round the whole outline once and back to where it began.
TEST_F(RoundedPlateRouteTest, ThePlateIsCutOnceRoundItsWholeOutline) {
  SheetEntry entry = machine->GetSheet(1, 1);
  entry.CutLine = 3;
  entry.LastCut = 0;
  machine->SetSheet(1, 1, entry);
  machine->Record().SetFlag(to::MarkPartName, false);
  sheet->SetSize(3600, 1830);
  const ShapeRecord part = PlaceOnSheet(ListPart(1), {10, 20});
  sheet->UsedWidth = 510;
  sheet->UsedHeight = 320;
  T_CuttingRoteClass route;
  route.MakeRoute(sheet.get());
  ASSERT_EQ(sheet->GetParts(1), part);
  ASSERT_FALSE(Make());

  // The cut, followed through the program: x pulses are mm x -240, y pulses mm x 240.
  std::vector<DPoint> cut;  // the head's points from the pierce on
  int pierces = 0;
  DPoint at{0, 0};
  bool cutting = false;
  const std::regex move(R"(G1X\s*(-?\d+)\s*Y\s*(-?\d+))");
  for (const std::string& line : ProgramLines(Folder(3) / "A1")) {
    if (line.find(" M10") != std::string::npos) {
      cutting = true;
      ++pierces;
      cut.push_back(at);
    }
    if (line.find(" M20") != std::string::npos) cutting = false;
    std::smatch m;
    if (!std::regex_search(line, m, move)) continue;
    const DPoint to{at.x + std::stod(m[1]) / -240.0, at.y + std::stod(m[2]) / 240.0};
    if (to.x == at.x && to.y == at.y) continue;
    if (cutting) cut.push_back(to);
    at = to;
  }
  ASSERT_EQ(pierces, 1);
  ASSERT_GE(cut.size(), 3u);

  // The plate's outline on the sheet: a point lies on it when it lies on a side or on a corner's arc.
  constexpr double x0 = 10, y0 = 20, w = 500, h = 300;
  struct Corner {
    double cx, cy, r;
    bool left, bottom;
  };
  const Corner corners[] = {{x0 + 50, y0 + 50, 50, true, true},
                            {x0 + 40, y0 + h - 40, 40, true, false},
                            {x0 + w - 30, y0 + h - 30, 30, false, false},
                            {x0 + w - 20, y0 + 20, 20, false, true}};
  const auto off_outline = [&](DPoint p) {
    for (const Corner& c : corners) {
      const bool in_x = c.left ? p.x <= c.cx : p.x >= c.cx;
      const bool in_y = c.bottom ? p.y <= c.cy : p.y >= c.cy;
      if (in_x && in_y) return std::abs(std::hypot(p.x - c.cx, p.y - c.cy) - c.r);
    }
    return std::min({std::abs(p.x - x0), std::abs(p.x - (x0 + w)), std::abs(p.y - y0), std::abs(p.y - (y0 + h))});
  };

  // The pierce 3 mm below the left side's start, then the left side up to the top-left corner.
  constexpr double pulse = 1.0 / 240;
  EXPECT_NEAR(cut[0].x, 10, pulse);
  EXPECT_NEAR(cut[0].y, 67, pulse);
  EXPECT_NEAR(cut[1].x, 10, pulse);
  EXPECT_NEAR(cut[1].y, 20 + h - 40, pulse);
  // Every point after the pierce lies on the outline (the chords' ends on the arcs), but the last: the
  // closing chord runs on 3 mm past the left side's start, along the chord.
  for (std::size_t k = 1; k + 1 < cut.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_LT(off_outline(cut[k]), 0.05) << cut[k].x << ", " << cut[k].y;
  }
  const DPoint closing{cut[cut.size() - 2].x, cut[cut.size() - 2].y};
  const DPoint last = cut.back();
  EXPECT_NEAR(std::hypot(last.x - 10, last.y - 70), 3.0, 0.02);
  EXPECT_NEAR(std::hypot(last.x - closing.x, last.y - closing.y), std::hypot(10 - closing.x, 70 - closing.y) + 3.0,
              0.02);

  // Once round: the length cut is the outline's, with its corners as nine chords of 10 degrees each
  // (a chord 2 r sin 5°), plus the two 3 mm runs past the start.
  double length = 0;
  for (std::size_t k = 1; k < cut.size(); ++k) length += std::hypot(cut[k].x - cut[k - 1].x, cut[k].y - cut[k - 1].y);
  const double radii = 50 + 40 + 30 + 20;
  const double outline = 2 * (w + h) - 2 * radii + 9 * 2 * std::sin(kPi / 36) * radii;
  EXPECT_NEAR(length, outline + 6, 0.1);
}

}  // namespace
}  // namespace nest
