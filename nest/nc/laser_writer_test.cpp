#include "nest/nc/laser_writer.h"

#include <cmath>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "nest/draw/draw_class.h"
#include "nest/nc/cutting_route.h"
#include "nest/nc/torvex_test_fixture.h"
#include "nest/shape/part_table.h"
#include "nest/shell/ruza_folders.h"
#include "platform/files/text_file.h"
#include "platform/forms/forms.h"
#include "platform/forms/grids.h"
#include "platform/picture/picture.h"

namespace nest {
namespace {

namespace fs = std::filesystem;
namespace mo = machine_offset;
namespace lo = laser_offset;
using testing::MarkingFirstGolden;
using testing::TorvexTest;

class LaserTest : public TorvexTest {
 protected:
  void SetUp() override {
    TorvexTest::SetUp();
    machine->Record().SetU16(mo::MachineType, kMachineTypeLaser);
  }

  T_NCDataBrenmore4Class* Laser() { return dynamic_cast<T_NCDataBrenmore4Class*>(Front().GetMachineWriter(3)); }

  // A plate of the laser's own cases at (10, 20), turned by 90 degrees, with a marking text at (30, 30):
  // an outline whose first step is marked as not cut, runs on into a split step, takes a micro-joint
  // and an arc that may hold one, a hidden step, and a square hole 10 mm wide at (20, 20).
  void AddLaserPlate() {
    T_ShapeDataClass& s = *sheet->Store;
    ShapeRecord t = s.NewPartsHeader();
    t.SetPen(0xFF);
    ShapeRecord p = s.BeginParts(t);
    s.CurrentPen = kNCPenPartName;
    s.AddTextV({30, 30}, 2.5, 2.5, 16, 0, "1");
    s.CurrentPen = kNCPenCut;
    s.AddMove({0, 0}, 0);
    s.AddLineTo({40, 0}, kJointCutLine | kJointNotCut);
    s.AddLineTo({60, 0}, kJointCutLine | kJointEligible | kJointSplit);
    s.AddLineTo({0, 50}, kJointCutLine | kJointEligible | kJointSplit | kJointMark);
    ArcRecord arc;  // a quarter circle of radius 50 from (100, 50) to (50, 100) around (50, 50)
    arc.cx = -50;
    arc.px = -50;
    arc.py = 50;
    arc.radius = 50;
    arc.end = 90;
    s.AddArc(arc, kJointEligible);
    s.AddLineTo({-50, -100}, kJointCutLine);
    s.CurrentPen = static_cast<int16_t>(kLaserPenHidden | kNCPenCut);
    s.AddLineTo({10, 10}, kJointCutLine);
    s.CurrentPen = kNCPenCut;
    s.AddMove({20, 20}, 0);
    for (const DPoint step : {DPoint{10, 0}, DPoint{0, 10}, DPoint{-10, 0}, DPoint{0, -10}}) {
      s.AddLineTo(step, kJointCutLine);
    }
    s.EndParts();
    p.SetDouble(kPartX, 10);
    p.SetDouble(kPartY, 20);
    p.SetDouble(kPartAngle, 90);
    sheet->OrderIndex[1] = 1;
    sheet->OrderParts[1] = p;
    sheet->PartsCount = 1;
    sheet->UsedWidth = 110;
    sheet->UsedHeight = 120;
  }

  std::vector<std::string> InkJetLines() { return ProgramLines(Folder(3) / "InkJetText.txt"); }
};

// The laser plate with text marking, worked out step by step (x pulses mm x -240, y pulses mm x 240).
std::vector<std::string> LaserPlateGolden() {
  return {
      "(   3,   0,   1,3600,1830, 110, 120,  11,   1,   1,   0,   0,   3,亜鉛,0.5,)",
      "DN 1 G1X 0 Y 0 F96000",
      // The text goes to the ink-jet file: the marking pass has nothing to write.
      // Rapid to the plate's corner (10, 20), pause, pierce.
      "DN 2 G1X-2400 Y 4800 F56000", "DN 3 G4 T1", "DN 4 M04", "DN 5 G4T50", "DN 6 M10", "DN 7 G4T0",
      // The first step is marked as not cut: the right side. It runs on into the split step, which ends
      // its run before the micro-joint.
      "DN 8 G42", "DN 9 G1X-9600 Y 0 F56000", "DN 10 G1X-14400 Y 0 F56000", "DN 11 G1X 0 Y 0 F1371",
      // The micro-joint step of 50 mm: row 1 (up to 100 mm), thickness 1 holds 0.1; 240 x 0.1 = 24.
      "DN 12 G11 L24", "DN 13 G1X 0 Y 12000 F56000", "DN 14 G1X 0 Y 0 F1371",
      // The arc takes the condition of its radius 50; end and centre offsets (-50, 50) and (-50, 0).
      "DN 15 G11 L24", "DN 16 G2X 12000Y 12000I 12000 J 0 ",
      // Back to the corner from (60, 120); the hidden step after it is not cut.
      "DN 17 G1X 12000 Y-24000 F56000", "DN 18 G1X 0 Y 0 F1371",
      // The hole: up, rapid (20, 20), pierce, now on the left side.
      "DN 19 M20", "DN 20 G4T50", "DN 21 M08", "DN 22 G4T50", "DN 23 G1X-4800 Y 4800 F56000", "DN 24 M04",
      "DN 25 G4T50", "DN 26 M10", "DN 27 G4T0", "DN 28 G41", "DN 29 G1X-2400 Y 0 F56000", "DN 30 G1X 0 Y 0 F1371",
      "DN 31 G1X 0 Y 2400 F56000", "DN 32 G1X 0 Y 0 F1371", "DN 33 G1X 2400 Y 0 F56000", "DN 34 G1X 0 Y 0 F1371",
      "DN 35 G1X 0 Y-2400 F56000", "DN 36 G1X 0 Y 0 F1371",
      "DN 37 M20", "DN 38 G4T50", "DN 39 M08", "DN 40 G4T50", "DN 41 G4 T2",
      // The last cut at x = 110 + 5 from the hole's start (30, 40): rapid (85, -40); still the left side,
      // so no compensation line at either of its pierces.
      "DN 42 G4 T00", "DN 43 G1X-20400 Y-9600 F56000", "DN 44 M04", "DN 45 G4T50", "DN 46 M10", "DN 47 G4T0",
      "DN 48 G1X 0 Y-3600 F56000", "DN 49 G1X 0 Y 0 F1371", "DN 50 M20", "DN 51 G4T50", "DN 52 M08",
      "DN 53 G4T50", "DN 54 G1X 0 Y 3600 F56000", "DN 55 M04", "DN 56 G4T50", "DN 57 M10", "DN 58 G4T0",
      "DN 59 G1X 0 Y 441600 F56000", "DN 60 G1X 0 Y 0 F1371", "DN 61 M20", "DN 62 G4T50", "DN 63 M08",
      "DN 64 G4T50", "DN 65 G4 T00",
      "DN 66 G1X-48000 Y 0 F56000", "DN 67 G1X 0 Y 0 F1371", "DN 68 G99",
  };
}

TEST_F(LaserTest, TheLasersOwnCasesAreWrittenAsWorkedOut) {
  machine->Record().SetFlag(lo::TextMarking, true);
  AddLaserPlate();
  ASSERT_FALSE(Make());
  EXPECT_EQ(sheet->NCDataName, "A1");
  EXPECT_EQ(ProgramLines(Folder(3) / "A1"), LaserPlateGolden());
  // The text at (10 + 30, 20 + 30) mm on a plate turned by 90 degrees.
  EXPECT_EQ(InkJetLines(), (std::vector<std::string>{"-9600, 12000, 90.000000,\"１\""}));
  // Cut: 40 + 60 + 50 + |(-50, -100)| + 40 for the hole (the arc and the hidden step not counted).
  EXPECT_NEAR(sheet->CutLength, (150 + std::sqrt(12500.0) + 40) * 0.001, 1e-12);
}

// The fixture's plate (text, rib, round hole, outline) with text marking: the rib is still marked as a
// line; the cutting is the Torvex program's with "G41" at the outline's pierce.
TEST_F(LaserTest, TheSameSheetAsTheTorvexGetsTheCompensationAndItsInkJetText) {
  machine->Record().SetFlag(lo::TextMarking, true);
  AddPlate();
  ASSERT_FALSE(Make());
  const std::vector<std::string> expected = {
      "(   3,   0,   1,3600,1830, 110,  70,  11,   1,   1,   0,   0,   3,亜鉛,0.5,)",
      "DN 1 G1X 0 Y 0 F96000",
      // the rib: rapid to (30, 30), marking torch down, marking on, up 30 mm, off, torch up
      "DN 2 G1X-7200 Y 7200 F96000", "DN 3 M40", "DN 4 G4T50", "DN 5 M01", "DN 6 G4T50",
      "DN 7 G1X 0 Y 7200 F96000", "DN 8 G1X 0 Y 0 F1371", "DN 9 M02", "DN 10 G4T50", "DN 11 M80", "DN 12 G4T50",
      // from (30, 60) to the hole's start (70, 45), the circle: no compensation for a circle
      "DN 13 G1X-9600 Y-3600 F56000", "DN 14 G4 T1", "DN 15 M04", "DN 16 G4T50", "DN 17 M10", "DN 18 G4T0",
      "DN 19 G2X 0 Y 0I 2400 J 0 ",
      // the outline: its first step settles the side, left
      "DN 20 M20", "DN 21 G4T50", "DN 22 M08", "DN 23 G4T50", "DN 24 G1X 14400 Y-6000 F56000", "DN 25 M04",
      "DN 26 G4T50", "DN 27 M10", "DN 28 G4T0", "DN 29 G41", "DN 30 G1X-24000 Y 0 F56000", "DN 31 G1X 0 Y 0 F1371",
      "DN 32 G1X 0 Y 12000 F56000", "DN 33 G1X 0 Y 0 F1371", "DN 34 G1X 24000 Y 0 F56000",
      "DN 35 G1X 0 Y 0 F1371", "DN 36 G1X 0 Y-12000 F56000", "DN 37 G1X 0 Y 0 F1371",
      "DN 38 M20", "DN 39 G4T50", "DN 40 M08", "DN 41 G4T50", "DN 42 G4 T2",
      // the last cut as the Torvex's, on the same side
      "DN 43 G4 T00", "DN 44 G1X-25200 Y-4800 F56000", "DN 45 M04", "DN 46 G4T50", "DN 47 M10", "DN 48 G4T0",
      "DN 49 G1X 0 Y-3600 F56000", "DN 50 G1X 0 Y 0 F1371", "DN 51 M20", "DN 52 G4T50", "DN 53 M08",
      "DN 54 G4T50", "DN 55 G1X 0 Y 3600 F56000", "DN 56 M04", "DN 57 G4T50", "DN 58 M10", "DN 59 G4T0",
      "DN 60 G1X 0 Y 441600 F56000", "DN 61 G1X 0 Y 0 F1371", "DN 62 M20", "DN 63 G4T50", "DN 64 M08",
      "DN 65 G4T50", "DN 66 G4 T00",
      "DN 67 G1X-48000 Y 0 F56000", "DN 68 G1X 0 Y 0 F1371", "DN 69 G99",
  };
  EXPECT_EQ(ProgramLines(Folder(3) / "A1"), expected);
  EXPECT_EQ(InkJetLines(), (std::vector<std::string>{"-9600, 12000, 0.000000,\"１\""}));
  // The companions of the Torvex family are there too.
  EXPECT_TRUE(fs::exists(Folder(3) / "A1.bmp"));
  EXPECT_TRUE(fs::exists(Folder(3) / "Location.txt"));
  EXPECT_EQ(vb::ReadFileBytes(Folder(3) / "Setup.Ent").size(), kSetupEntSize);
}

// A pierce that starts on an arc: the arc takes its condition but the side waits for the first cut step.
TEST_F(LaserTest, AnArcAfterAPierceLeavesTheCompensationToTheNextStep) {
  SheetEntry entry = machine->GetSheet(1, 1);
  entry.LastCut = 0;
  machine->SetSheet(1, 1, entry);
  T_ShapeDataClass& s = *sheet->Store;
  ShapeRecord t = s.NewPartsHeader();
  t.SetPen(0xFF);
  ShapeRecord p = s.BeginParts(t);
  s.CurrentPen = kNCPenCut;
  s.AddMove({0, 0}, 0);
  ArcRecord arc;  // a quarter circle of radius 10 around (0, 10), ending at (10, 10)
  arc.cy = 10;
  arc.px = 10;
  arc.py = 10;
  arc.radius = 10;
  arc.end = 90;
  s.AddArc(arc, kJointEligible);
  s.AddLineTo({0, 20}, kJointCutLine);
  s.EndParts();
  p.SetDouble(kPartX, 10);
  p.SetDouble(kPartY, 20);
  sheet->OrderIndex[1] = 1;
  sheet->OrderParts[1] = p;
  sheet->PartsCount = 1;
  ASSERT_FALSE(Make());
  const std::vector<std::string> lines = ProgramLines(Folder(3) / "A1");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
            (std::vector<std::string>{"DN 2 G1X-2400 Y 4800 F56000", "DN 3 G4 T1", "DN 4 M04", "DN 5 G4T50",
                                      "DN 6 M10", "DN 7 G4T0", "DN 8 G11 L24", "DN 9 G2X-2400Y 2400I 0 J 2400 ",
                                      "DN 10 G41", "DN 11 G1X 0 Y 4800 F56000", "DN 12 G1X 0 Y 0 F1371",
                                      "DN 13 M20", "DN 14 G4T50", "DN 15 M08", "DN 16 G4T50", "DN 17 G4 T2",
                                      "DN 18 G1X-48000 Y 0 F56000", "DN 19 G1X 0 Y 0 F1371", "DN 20 G99"}));
}

// The plate with rounded corners at (10, 20), routed with a 3 mm lead-in, on the laser: the Torvex's cut
// with the compensation settled by the first cut step (left: its joint word lacks 0x800), and a corner's
// chords running on as curve steps: no pause line between its chords nor after the last one, whose next
// record, the corner's Arc (drawn only), is a curve record too.
TEST_F(LaserTest, APlateWithRoundedCornersIsCutOnceWithItsCornersRunningOn) {
  SheetEntry entry = machine->GetSheet(1, 1);
  entry.CutLine = 3;
  entry.LastCut = 0;
  machine->SetSheet(1, 1, entry);
  AddRoundedPlate({10, 20});
  T_CuttingRoteClass route;
  route.MakeRoute(sheet.get());
  ASSERT_FALSE(Make());
  const std::vector<std::string> lines = ProgramLines(Folder(3) / "A1");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
            (std::vector<std::string>{
                "DN 1 G1X 0 Y 0 F96000", "DN 2 G1X-2400 Y 6480 F56000", "DN 3 G4 T1", "DN 4 M04", "DN 5 G4T50",
                "DN 6 M10", "DN 7 G4T0", "DN 8 G41", "DN 9 G1X 0 Y 7920 F56000", "DN 10 G1X 0 Y 0 F1371",
                "DN 11 G1X-703 Y 1697 F56000", "DN 12 G1X-1697 Y 703 F56000", "DN 13 G1X-19200 Y 0 F56000",
                "DN 14 G1X 0 Y 0 F1371", "DN 15 G1X-1697 Y-703 F56000", "DN 16 G1X-703 Y-1697 F56000",
                "DN 17 G1X 0 Y-7200 F56000", "DN 18 G1X 0 Y 0 F1371", "DN 19 G1X 703 Y-1697 F56000",
                "DN 20 G1X 1697 Y-703 F56000", "DN 21 G1X 19200 Y 0 F56000", "DN 22 G1X 0 Y 0 F1371",
                "DN 23 G1X 1697 Y 703 F56000", "DN 24 G1X 703 Y 1697 F56000", "DN 25 M20", "DN 26 G4T50",
                "DN 27 M08", "DN 28 G4T50", "DN 29 G4 T2", "DN 30 G1X-48000 Y 0 F56000", "DN 31 G1X 0 Y 0 F1371",
                "DN 32 G99"}));
}

TEST_F(LaserTest, VectorMarkingIsTheTorvexProgramWithTheCompensationAndAnEmptyInkJetFile) {
  AddPlate();
  ASSERT_FALSE(Make());
  std::vector<std::string> expected = MarkingFirstGolden();
  // The information line names the laser; "G41" follows the outline's pierce ("DN 35 G4T0") and every
  // later line moves down by one.
  expected[0].replace(expected[0].rfind("   1,亜鉛"), 4, "   3");
  std::vector<std::string> renumbered(expected.begin(), expected.begin() + 36);
  renumbered.push_back("DN 36 G41");
  for (std::size_t i = 36; i < expected.size(); ++i) {
    const std::string& line = expected[i];
    const std::size_t blank = line.find(' ', 3);
    renumbered.push_back("DN " + std::to_string(std::stoi(line.substr(3, blank - 3)) + 1) + line.substr(blank));
  }
  ASSERT_EQ(renumbered[35], "DN 35 G4T0");
  EXPECT_EQ(ProgramLines(Folder(3) / "A1"), renumbered);
  EXPECT_EQ(vb::ReadFileBytes(Folder(3) / "InkJetText.txt"), "");
}

// Two sheets of one run in one folder: InkJetText.txt is the last program's, as the head reads it, and each
// program keeps its own texts beside it, so the first sheet's are still there after the second is written.
TEST_F(LaserTest, EachProgramOfARunKeepsItsInkJetTextsBesideIt) {
  machine->Record().SetFlag(lo::TextMarking, true);
  AddLaserPlate();
  ASSERT_FALSE(Make(false, true));
  ASSERT_EQ(sheet->NCDataName, "A1");
  // The run's next sheet: the plate 100 mm further along x, so its text lies at x = 140 mm, -33600 pulses.
  sheet->OrderParts[1].SetDouble(kPartX, 110);
  sheet->SortNumber = 2;
  ASSERT_FALSE(Make(false, false));
  ASSERT_EQ(sheet->NCDataName, "A2");
  const std::vector<std::string> first = {"-9600, 12000, 90.000000,\"１\""};
  const std::vector<std::string> second = {"-33600, 12000, 90.000000,\"１\""};
  EXPECT_EQ(ProgramLines(Folder(3) / "A1_InkJetText.txt"), first);
  EXPECT_EQ(ProgramLines(Folder(3) / "A2_InkJetText.txt"), second);
  EXPECT_EQ(InkJetLines(), second);
}

TEST_F(LaserTest, AnEmptySheetGetsItsProgramAndAnEmptyInkJetFileReplacingTheLastOne) {
  fs::create_directories(Folder(3));
  vb::WriteFileBytes(Folder(3) / "InkJetText.txt", "0, 0, 0.000000,\"古い\"\r\n");
  SheetEntry entry = machine->GetSheet(1, 1);
  entry.LastCut = 0;
  machine->SetSheet(1, 1, entry);
  sheet->UsedWidth = sheet->UsedHeight = 0;
  ASSERT_FALSE(Make(false, false));
  EXPECT_EQ(ProgramLines(Folder(3) / "A1"),
            (std::vector<std::string>{"(   3,   0,   1,3600,1830,   0,   0,  11,   0,   0,   0,   0,   3,亜鉛,0.5,)",
                                      "DN 1 G1X 0 Y 0 F96000", "DN 2 G1X-48000 Y 0 F56000",
                                      "DN 3 G1X 0 Y 0 F1371", "DN 4 G99"}));
  EXPECT_EQ(vb::ReadFileBytes(Folder(3) / "InkJetText.txt"), "");
}

TEST_F(LaserTest, WithoutSetupEntTheInkJetFileOfTheFolderIsLeftAsItWas) {
  machine->Record().SetFlag(lo::TextMarking, true);
  AddPlate();
  // A folder where Setup.Ent cannot be written; the last run's ink-jet file stays.
  fs::create_directories(Folder(3) / "Setup.Ent");
  vb::WriteFileBytes(Folder(3) / "InkJetText.txt", "old\r\n");
  EXPECT_TRUE(Make(false, false));
  EXPECT_EQ(vb::ReadFileBytes(Folder(3) / "InkJetText.txt"), "old\r\n");
}

// A plate of 700 x 50 mm: with the split asked for, its long sides are cut in pieces no longer than the
// split length (300 mm), which together still make the side.
TEST_F(LaserTest, TheSheetIsSplitForMicroJointsOnlyWhenTheMachineAsksForIt) {
  CurrentMachineSetting = machine;
  SheetEntry entry = machine->GetSheet(1, 1);
  entry.LastCut = 0;
  machine->SetSheet(1, 1, entry);
  const auto long_side_steps = [this](bool split) {
    sheet = std::make_unique<T_DuctSheetDataClass>(machine);
    sheet->Material = 1;
    sheet->Thickness = 1;
    sheet->SetSize(3600, 1830);
    sheet->FolderNumber = 3;
    T_ShapeDataClass& s = *sheet->Store;
    ShapeRecord t = s.NewPartsHeader();
    t.SetPen(0xFF);
    ShapeRecord p = s.BeginParts(t);
    s.CurrentPen = kNCPenCut;
    s.AddMove({0, 0}, 0);
    for (const DPoint step : {DPoint{700, 0}, DPoint{0, 50}, DPoint{-700, 0}, DPoint{0, -50}}) {
      s.AddLineTo(step, kJointCutLine | kJointEligible);
    }
    s.EndParts();
    sheet->OrderIndex[1] = 1;
    sheet->OrderParts[1] = p;
    sheet->PartsCount = 1;
    machine->Record().SetFlag(lo::SplitForMicroJoints, split);
    EXPECT_FALSE(Make());
    // The x pulses of the cut steps from the pierce up to the first step along y.
    std::vector<int32_t> steps;
    bool cutting = false;
    for (const std::string& line : ProgramLines(Folder(3) / sheet->NCDataName)) {
      if (line.ends_with(" G4T0")) cutting = true;
      const std::size_t g1 = line.find(" G1X");
      if (!cutting || g1 == std::string::npos || !line.ends_with(" F56000")) continue;
      const std::size_t y = line.find(" Y", g1);
      if (std::stoi(line.substr(y + 2)) != 0) break;
      steps.push_back(std::stoi(line.substr(g1 + 4, y - g1 - 4)));
    }
    return steps;
  };
  EXPECT_EQ(long_side_steps(false), (std::vector<int32_t>{-168000}));
  const std::vector<int32_t> pieces = long_side_steps(true);
  ASSERT_GT(pieces.size(), 1u);
  int32_t sum = 0;
  for (int32_t piece : pieces) {
    EXPECT_GE(piece, -300 * 240);
    sum += piece;
  }
  EXPECT_NEAR(sum, -168000, static_cast<double>(pieces.size()));
}

TEST(LaserRuns, APauseLineFollowsOnlyWhereARunOfJoinedSegmentsEnds) {
  struct Case {
    uint32_t joint, next;
    bool ends;
  };
  const Case cases[] = {
      {0x2, 0x2, true},          // straight steps
      {0x1, 0x1, false},         // segments of one curve
      {0x40, 0x1, false},        // a hand-over curve into a curve segment
      {0x1, 0x2, true},          // the curve's last segment
      {0x2, 0x14002, false},     // into a split step without its joint: the line goes on
      {0x802, 0x14002, false},
      {0x2, 0x1C002, true},      // into a split step that holds a joint
      {0x1000, 0x14002, true},   // a stroke of a text always ends
      {0x2, 0x4002, true},       // a step that may hold a joint but was not split
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.joint) + " -> " + std::to_string(c.next));
    EXPECT_EQ(LaserStepEndsRun(c.joint, c.next), c.ends);
  }
}

TEST_F(LaserTest, TheConditionComesFromTheRowWhoseLimitReachesTheLength) {
  T_NCDataBrenmore4Class* w = Laser();
  ASSERT_NE(w, nullptr);
  w->Sheet = sheet.get();
  w->PulseRateX = -240.0;
  // Material 2's block differs from the defaults in row 1, thickness 1.
  LaserSetting = std::make_unique<T_LaserSettingClass>();
  LaserSetting->SetDefault();
  LaserSetting->Record().SetDouble(T_LaserSettingClass::RowOffset(1, 0) + 8, 0.25);
  struct Case {
    int32_t material, thickness;
    DPoint step;
    int32_t l;
  };
  const Case cases[] = {
      {1, 5, {150, 0}, 360},   // row 2 (up to 200 mm), thickness 5: 240 x 1.5
      {1, 5, {60, 80}, 120},   // 100 mm is still row 1: 240 x 0.5
      {0, 4, {0, 250}, 576},   // no material counts as block 1; row 3, thickness 4: 240 x 2.4
      {2, 1, {30, 40}, 60},    // material 2's own block: 240 x 0.25
      {1, 1, {10000, 0}, 0},   // beyond the last limit, 9999 mm
      {9, 1, {50, 0}, 0},      // no block for the material
      {1, 0, {50, 0}, 0},      // no column for the thickness
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.material) + "/" + std::to_string(c.thickness));
    sheet->Material = c.material;
    sheet->Thickness = c.thickness;
    EXPECT_EQ(w->GetLValue(c.step), c.l);
  }
  // A sheet outside the table is told once.
  int32_t warnings = 0;
  for (const LogItem& item : MessageLog) warnings += item.Caption.find("Ｌ値") != std::string::npos ? 1 : 0;
  EXPECT_EQ(warnings, 1);
}

TEST_F(LaserTest, TheCompensationLineIsWrittenOnlyWhenTheSideChanges) {
  T_NCDataBrenmore4Class* w = Laser();
  ASSERT_NE(w, nullptr);
  w->NCLines.clear();
  w->StartingPass(false);
  // The first pierce of a pass always says its side; then only changes are written.
  EXPECT_TRUE(w->WriteCompensation(true));
  EXPECT_FALSE(w->WriteCompensation(true));
  EXPECT_TRUE(w->WriteCompensation(false));
  EXPECT_FALSE(w->WriteCompensation(false));
  EXPECT_TRUE(w->WriteCompensation(true));
  w->StartingPass(false);
  EXPECT_TRUE(w->WriteCompensation(false));
  // A marking pass forgets the side but not that one was written.
  w->StartingPass(true);
  EXPECT_FALSE(w->WriteCompensation(false));
  ASSERT_EQ(w->NCLines.size(), 4u);
  EXPECT_EQ(w->NCLines[0].substr(w->NCLines[0].rfind(' ') + 1), "G41");
  EXPECT_EQ(w->NCLines[1].substr(w->NCLines[1].rfind(' ') + 1), "G42");
  EXPECT_EQ(w->NCLines[2].substr(w->NCLines[2].rfind(' ') + 1), "G41");
  EXPECT_EQ(w->NCLines[3].substr(w->NCLines[3].rfind(' ') + 1), "G42");
}

class LaserViewerForm : public vb::Form {
 public:
  vb::ListBox ListBox{this, "ListBox"};
  vb::StringGrid Grid{this, "Grid"};
  vb::TextBox Edits[kViewerEditCount] = {{this, "E0"}, {this, "E1"}, {this, "E2"}, {this, "E3"},
                                         {this, "E4"}, {this, "E5"}, {this, "E6"}, {this, "E7"},
                                         {this, "E8"}, {this, "E9"}, {this, "E10"}};
};

// The laser plate's program replayed in the viewer: the laser's words are read, not refused.
TEST_F(LaserTest, TheViewerReplaysALaserProgramToItsEnd) {
  machine->Record().SetFlag(lo::TextMarking, true);
  AddLaserPlate();
  ASSERT_FALSE(Make());
  LaserViewerForm form;
  form.Grid.ColCount = 2;
  form.Grid.RowCount = 16;
  vb::Picture picture;
  picture.SetPictureSize(720 * 15.0, 366 * 15.0);
  T_ShapeDataClass viewer_store;
  T_DrawClass viewer_sink(&picture, &viewer_store);
  viewer_sink.SetViewSize(720, 366);
  auto* reader = dynamic_cast<T_NCDataBrenmore4Class*>(
      Front().LoadNCFile((Folder(3) / "A1.bmp").string(), form.ListBox));
  ASSERT_NE(reader, nullptr);
  reader->LoadNCFile(form.Grid);
  EXPECT_EQ(form.Grid.Cells(1, 1), "Brenmore４");
  EXPECT_EQ(form.Grid.Cells(1, 9), "120");
  reader->ViewerStore = &viewer_store;
  reader->ViewerSink = &viewer_sink;
  for (int i = 0; i < kViewerEditCount; ++i) reader->Status.Edits[static_cast<std::size_t>(i)] = &form.Edits[i];
  reader->RestartView();

  EXPECT_TRUE(reader->ExecuteToEnd());
  EXPECT_EQ(LastSystemError, 0);
  const auto shown = [&](ViewerEdit which) { return form.Edits[which].Text.get(); };
  // Cut: 40 + 60 + 50 + 111.80 (the arc counts no distance) + 4 x 10 + 15 + 1840 = 2156.80.
  // Rapid: |(10, 20)| + |(20, 20)| + |(85, -40)| + 15 + 200 = 22.36 + 28.28 + 93.94 + 215 = 359.59.
  EXPECT_EQ(shown(kEdit切断距離), "2156.80");
  EXPECT_EQ(shown(kEdit空走距離), "359.59");
  EXPECT_EQ(shown(kEditマーキング距離), " 0.00");
  EXPECT_EQ(shown(kEdit現在位置X), "315.00");
  EXPECT_EQ(shown(kEdit現在位置Y), "1840.00");
  // The last side said was "G41"; the last condition read was L24.
  EXPECT_EQ(shown(kEdit部材方向), "  41");
  EXPECT_EQ(reader->ReadL, 24);

  fs::create_directories(home / "pictures");
  vb::WritePng(picture, (home / "pictures" / "laser_A1_replay.png").string());
  vb::WritePng(reader->PictureBitmap, (home / "pictures" / "laser_A1.png").string(), 4.0);
}

}  // namespace
}  // namespace nest
