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
  void SetUp() override {
    TorvexTest::SetUp();
    const fs::path folder = home / "NESTData" / "1";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(SampleFolder() / "handover")) {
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
    ASSERT_EQ(list.store.PartsCount, 19);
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

}  // namespace
}  // namespace nest
