#include "nest/nc/torvex_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nest/model/parts_model.h"
#include "nest/nc/cutting_route.h"
#include "nest/nc/torvex_test_fixture.h"
#include "nest/shape/part_table.h"
#include "nest/nc/torvex_variants.h"
#include "nest/shell/ruza_folders.h"
#include "platform/files/text_file.h"
#include "platform/picture/picture.h"

namespace nest {
namespace {

namespace fs = std::filesystem;
namespace mo = machine_offset;
namespace to = torvex_offset;
using testing::MarkingFirstGolden;
using testing::TorvexTest;

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

void WriteProgramPicture(const T_NCDataMachineClass& writer, const fs::path& png) {
  fs::create_directories(png.parent_path());
  vb::WritePng(writer.PictureBitmap, png.string(), 4.0);
}

TEST(TorvexWords, PulseWordsRoundHalfAwayFromZeroWithABlankBeforeNonNegativeValues) {
  struct Row {
    double mm, rate;
    const char* word;
  };
  const Row rows[] = {
      {10, -240, "-2400"},     // the edge case of a negative rate: +10 mm is -2400 pulses
      {-0.002, -240, " 0"},    // 0.48 pulses
      {0.5 / 240, 240, " 1"},  // exactly half a pulse rounds away from zero
      {-0.5 / 240, 240, "-1"},
      {0.3 / 240, 240, " 0"},
      {-12.5, 240, "-3000"},
      {0, -240, " 0"},
      {1840, 240, " 441600"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mm);
    EXPECT_EQ(PulseWord(PulseRound(r.mm, r.rate)), r.word);
  }
}

TEST_F(TorvexTest, MarkingFirstProgramAndItsCompanionsAreWrittenAsWorkedOut) {
  AddPlate();
  ASSERT_FALSE(Make());
  const fs::path program = Folder(3) / "A1";
  EXPECT_EQ(ProgramLines(program), MarkingFirstGolden());
  EXPECT_EQ(sheet->NCDataName, "A1");
  EXPECT_EQ(sheet->SortNumber, 1);
  EXPECT_EQ(sheet->NCProgramPath, program.string());
  // The plate's four sides, 100 + 50 + 100 + 50 mm; the hole's circle and the last cut do not count.
  EXPECT_DOUBLE_EQ(sheet->CutLength, 0.3);
  EXPECT_EQ(sheet->GetParts(1).U16(kPartCutOrder), 1);
  // The information line carries the material name as CP932 bytes.
  const std::string bytes = vb::ReadFileBytes(program);
  EXPECT_NE(bytes.find(Bytes({0x88, 0x9F, 0x89, 0x94}) + ",0.5,)\r\nDN 1 "), std::string::npos);

  // The temporary copy holds the same bytes.
  EXPECT_EQ(vb::ReadFileBytes(AppFolder / "NCTempSave" / "3" / "A1"), bytes);

  // The picture: a 180 x 90 Windows bitmap of 24 bits beside the program.
  const std::string bmp = vb::ReadFileBytes(program.string() + ".bmp");
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(bmp.size(), 54u + 540u * 90u);  // rows of 180 x 3 = 540 bytes, already a multiple of four
  EXPECT_EQ(static_cast<uint8_t>(bmp[18]), 180);
  EXPECT_EQ(static_cast<uint8_t>(bmp[22]), 90);
  EXPECT_EQ(static_cast<uint8_t>(bmp[28]), 24);
  WriteProgramPicture(*Writer(1), home / "pictures" / "A1.png");

  // Location.txt: the job line of the run's first sheet; this sheet's parts carry no job texts.
  EXPECT_EQ(ProgramLines(Folder(3) / "Location.txt"),
            std::vector<std::string>{"\"-\",\"-\",2026/12/18 07:23:03,\"-\",\"-\",\"-\""});

  // Setup.Ent: 3,840 bytes, Ruza's image of zeros with the five sheet sizes of material 1 patched in as
  // MBF singles. 3600 = 1.7578125 x 2^11: MBF exponent 128 + 11 + 1 = 0x8C, mantissa 0x610000 -> 00 00 61 8C;
  // 1830 = 1.787109375 x 2^10: exponent 0x8B, mantissa 0x64C000 -> 00 C0 64 8B.
  const std::string ent = vb::ReadFileBytes(Folder(3) / "Setup.Ent");
  ASSERT_EQ(ent.size(), 3840u);
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ent.substr(256 * i + 808, 4), Bytes({0x00, 0x00, 0x61, 0x8C}));
    EXPECT_EQ(ent.substr(256 * i + 812, 4), Bytes({0x00, 0xC0, 0x64, 0x8B}));
  }
  EXPECT_EQ(ent.find_first_not_of('\0', 0), 256u + 808u + 2u);  // the first size's two zero bytes
  EXPECT_EQ(ent.find_first_not_of('\0', 256 * 5 + 816), std::string::npos);
}

TEST_F(TorvexTest, SetupEntTakesEachSheetEntrysOwnSize) {
  // Entry [1][2] holds 2400 x 1220: 2400 = 1.171875 x 2^11 -> 00 00 16 8C; 1220 = 1.19140625 x 2^10 ->
  // mantissa 0x188000 -> 00 80 18 8B.
  SheetEntry entry = machine->GetSheet(1, 2);
  entry.Width = 2400;
  entry.Height = 1220;
  machine->SetSheet(1, 2, entry);
  AddPlate();
  ASSERT_FALSE(Make());
  const std::string ent = vb::ReadFileBytes(Folder(3) / "Setup.Ent");
  EXPECT_EQ(ent.substr(256 * 2 + 808, 8), Bytes({0x00, 0x00, 0x16, 0x8C, 0x00, 0x80, 0x18, 0x8B}));
  EXPECT_EQ(ent.substr(256 * 1 + 808, 4), Bytes({0x00, 0x00, 0x61, 0x8C}));
}

TEST_F(TorvexTest, AlternatingMarkingMarksAndCutsEachPartInTurn) {
  machine->Record().SetFlag(to::AlternateMarking, true);
  AddPlate();
  ASSERT_FALSE(Make());
  // As the marking-first program but: every move has the cutting feed, the pause follows the part's first
  // rapid (now the marking one), the hole's rapid has none, and the marker is released once more at the
  // end. Lines 2 to 20 are the marking with the pause after line 2.
  std::vector<std::string> golden = {
      "(   3,   0,   1,3600,1830, 110,  70,  11,   1,   1,   0,   0,   1,亜鉛,0.5,)",
      "DN 1 G1X 0 Y 0 F96000",
      "DN 2 G1X-9600 Y 12000 F56000", "DN 3 G4 T1", "DN 4 M40", "DN 5 G4T50", "DN 6 M01", "DN 7 G4T50",
      "DN 8 G1X 0 Y 2400 F56000", "DN 9 G1X 0 Y 0 F1371", "DN 10 M02", "DN 11 G4T50",
      "DN 12 G1X 2400 Y-7200 F56000", "DN 13 M01", "DN 14 G4T50", "DN 15 G1X 0 Y 7200 F56000",
      "DN 16 G1X 0 Y 0 F1371", "DN 17 M02", "DN 18 G4T50", "DN 19 M80", "DN 20 G4T50",
      "DN 21 G1X-9600 Y-3600 F56000", "DN 22 M04", "DN 23 G4T50", "DN 24 M10", "DN 25 G4T0",
      "DN 26 G2X 0 Y 0I 2400 J 0 ",
  };
  // From the hole's head-up on, the lines are those of the marking-first program up to its end move.
  const std::vector<std::string> base = MarkingFirstGolden();
  golden.insert(golden.end(), base.begin() + 27, base.begin() + 73);
  for (const char* line : {"DN 73 M80", "DN 74 G4T50", "DN 75 G1X-48000 Y 0 F56000", "DN 76 G1X 0 Y 0 F1371",
                           "DN 77 G99"}) {
    golden.push_back(line);
  }
  EXPECT_EQ(ProgramLines(Folder(3) / "A1"), golden);
}

TEST_F(TorvexTest, MirroredXAxisStartsAtTheFarCornerAndCutsCirclesTheOtherWay) {
  machine->SetAxisDirection(2);
  AddPlate({3490, 20});
  ASSERT_FALSE(Make());
  // The head starts at x = 3600: the text stroke lies 3600 - 3520 = 80 mm back (+19200 pulses at -240).
  // Every later increment is that of the unmirrored program, since the plate keeps its shape; the circle
  // is G3, and the last cut lies 5 mm before the lowest x 3490, 5 mm back from the plate's corner.
  std::vector<std::string> golden = MarkingFirstGolden();
  golden[0] = "(   3,   0,   1,3600,1830, 110,  70,  11,   1,   1,   0,   2,   1,亜鉛,0.5,)";
  golden[2] = "DN 2 G1X 19200 Y 12000 F96000";
  golden[26] = "DN 26 G3X 0 Y 0I 2400 J 0 ";
  golden[50] = "DN 50 G1X 1200 Y-4800 F56000";
  EXPECT_EQ(ProgramLines(Folder(3) / "A1"), golden);
}

TEST_F(TorvexTest, AnEmptySheetStillGetsTheStartAndTheEnd) {
  SheetEntry entry = machine->GetSheet(1, 1);
  entry.LastCut = 0;
  machine->SetSheet(1, 1, entry);
  sheet->UsedWidth = sheet->UsedHeight = 0;
  ASSERT_FALSE(Make());
  EXPECT_EQ(ProgramLines(Folder(3) / "A1"),
            (std::vector<std::string>{"(   3,   0,   1,3600,1830,   0,   0,  11,   0,   0,   0,   0,   1,亜鉛,0.5,)",
                                      "DN 1 G1X 0 Y 0 F96000", "DN 2 G1X-48000 Y 0 F56000",
                                      "DN 3 G1X 0 Y 0 F1371", "DN 4 G99"}));
}

TEST_F(TorvexTest, ZeroReturnAndNoEndMove) {
  SheetEntry entry = machine->GetSheet(1, 1);
  entry.LastCut = 0;
  entry.ZeroReturn = 1;
  machine->SetSheet(1, 1, entry);
  machine->Record().SetI16(mo::MoveAfterCutX, 0);
  sheet->UsedWidth = sheet->UsedHeight = 0;
  ASSERT_FALSE(Make());
  EXPECT_EQ(ProgramLines(Folder(3) / "A1"),
            (std::vector<std::string>{"(   3,   0,   1,3600,1830,   0,   0,  11,   0,   0,   1,   0,   1,亜鉛,0.5,)",
                                      "DN 1 G1X 0 Y 0 F96000", "DN 2 G27", "DN 3 G27", "DN 4 G99"}));
}

TEST_F(TorvexTest, CurveSegmentsRunOnWithoutThePauseLineAndArcsMoveTheHead) {
  T_ShapeDataClass& s = *sheet->Store;
  ShapeRecord t = s.NewPartsHeader();
  t.SetPen(0xFF);
  ShapeRecord p = s.BeginParts(t);
  s.CurrentPen = kNCPenCut;
  s.AddMove({0, 0}, 0);
  s.AddLineTo({1, 0}, kJointCurveSegment);
  s.AddLineTo({0, 1}, kJointCurveSegment);
  s.AddLineTo({-1, 0}, 0);
  // A half circle of radius 5 to the left, then back to the part's origin.
  ArcRecord arc;
  arc.cx = -5;
  arc.px = -10;
  arc.radius = 5;
  arc.end = 180;
  s.AddArc(arc, 0);
  s.AddMove({0, 0}, 0);
  s.AddLineTo({0, -1}, 0);
  s.EndParts();
  sheet->OrderIndex[1] = 1;
  sheet->OrderParts[1] = p;
  sheet->PartsCount = 1;
  SheetEntry entry = machine->GetSheet(1, 1);
  entry.LastCut = 0;
  machine->SetSheet(1, 1, entry);
  ASSERT_FALSE(Make());
  const std::vector<std::string> lines = ProgramLines(Folder(3) / "A1");
  // After the rapid and the head-down: the two segments run on, the pause follows the second (its next
  // step is no segment) and the straight step.
  const std::vector<std::string> cut(lines.begin() + 8, lines.begin() + 13);
  EXPECT_EQ(cut, (std::vector<std::string>{"DN 8 G1X-240 Y 0 F56000", "DN 9 G1X 0 Y 240 F56000",
                                           "DN 10 G1X 0 Y 0 F1371", "DN 11 G1X 240 Y 0 F56000",
                                           "DN 12 G1X 0 Y 0 F1371"}));
  // The arc: end and centre offsets, no feed; the head then stands at (-10, 1), 10 mm left of the origin.
  EXPECT_EQ(lines[13], "DN 13 G2X 2400Y 0I 1200 J 0 ");
  EXPECT_EQ(lines[18], "DN 18 G1X-2400 Y-240 F56000");
}

// The plate with rounded corners at (10, 20), routed with a 3 mm lead-in: from the origin the nearest start
// is its left side, at (10, 30) after the bottom-left corner, led in from (10, 27). Each corner is cut once,
// along its two chords through the arc's middle, 10 (1 - 1/√2) = 2.929 and 10/√2 = 7.071 mm along the
// axes, 703 and 1697 pulses (x pulses mm x -240, y pulses mm x 240); its Arc record is not cut. The chords
// are no circle segments, so each is followed by the pause line. The corner the contour began with
// closes it.
TEST_F(TorvexTest, APlateWithRoundedCornersIsCutOnceRoundFromTheRoutesStart) {
  SheetEntry entry = machine->GetSheet(1, 1);
  entry.CutLine = 3;
  entry.LastCut = 0;
  machine->SetSheet(1, 1, entry);
  AddRoundedPlate({10, 20});
  T_CuttingRoteClass route;
  route.MakeRoute(sheet.get());
  ASSERT_FALSE(Make());
  const std::vector<std::string> lines = ProgramLines(Folder(3) / "A1");
  const std::vector<std::string> want = {
      "DN 1 G1X 0 Y 0 F96000",
      // nothing to mark; the rapid to (10, 27), the pause, the cut torch down
      "DN 2 G1X-2400 Y 6480 F56000", "DN 3 G4 T1", "DN 4 M04", "DN 5 G4T50", "DN 6 M10", "DN 7 G4T0",
      // the left side with its lead-in, 30 + 3 up to (10, 60)
      "DN 8 G1X 0 Y 7920 F56000", "DN 9 G1X 0 Y 0 F1371",
      // top left, to (20, 70), then the top side
      "DN 10 G1X-703 Y 1697 F56000", "DN 11 G1X 0 Y 0 F1371", "DN 12 G1X-1697 Y 703 F56000",
      "DN 13 G1X 0 Y 0 F1371", "DN 14 G1X-19200 Y 0 F56000", "DN 15 G1X 0 Y 0 F1371",
      // top right, to (110, 60), then the right side
      "DN 16 G1X-1697 Y-703 F56000", "DN 17 G1X 0 Y 0 F1371", "DN 18 G1X-703 Y-1697 F56000",
      "DN 19 G1X 0 Y 0 F1371", "DN 20 G1X 0 Y-7200 F56000", "DN 21 G1X 0 Y 0 F1371",
      // bottom right, to (100, 20), then the bottom side
      "DN 22 G1X 703 Y-1697 F56000", "DN 23 G1X 0 Y 0 F1371", "DN 24 G1X 1697 Y-703 F56000",
      "DN 25 G1X 0 Y 0 F1371", "DN 26 G1X 19200 Y 0 F56000", "DN 27 G1X 0 Y 0 F1371",
      // bottom left, back to (10, 30): the contour is closed
      "DN 28 G1X 1697 Y 703 F56000", "DN 29 G1X 0 Y 0 F1371", "DN 30 G1X 703 Y 1697 F56000",
      "DN 31 G1X 0 Y 0 F1371",
      "DN 32 M20", "DN 33 G4T50", "DN 34 M08", "DN 35 G4T50", "DN 36 G4 T2",
      "DN 37 G1X-48000 Y 0 F56000", "DN 38 G1X 0 Y 0 F1371", "DN 39 G99",
  };
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), want);
}

TEST_F(TorvexTest, EachPartStartsFromThePulsesActuallyEmitted) {
  // The first part cuts three steps of 0.002 mm, each -0.48 pulses and written as " 0": the head has not moved.
  // The second part lies 10 mm along x, so its rapid is -2400 pulses; from the unrounded 0.006 mm it would be
  // (10 - 0.006) x -240 = -2398.56, written -2399.
  T_ShapeDataClass& s = *sheet->Store;
  for (int k = 1; k <= 2; ++k) {
    ShapeRecord t = s.NewPartsHeader();
    t.SetPen(0xFF);
    ShapeRecord p = s.BeginParts(t);
    s.CurrentPen = kNCPenCut;
    s.AddMove({0, 0}, 0);
    for (int i = 0; i < (k == 1 ? 3 : 1); ++i) s.AddLineTo({k == 1 ? 0.002 : 1.0, 0}, 0);
    s.EndParts();
    p.SetDouble(kPartX, k == 1 ? 0.0 : 10.0);
    sheet->OrderIndex[static_cast<std::size_t>(k)] = static_cast<uint16_t>(k);
    sheet->OrderParts[static_cast<std::size_t>(k)] = p;
  }
  sheet->PartsCount = 2;
  ASSERT_FALSE(Make());
  const std::vector<std::string> lines = ProgramLines(Folder(3) / "A1");
  ASSERT_GT(lines.size(), 20u);
  EXPECT_EQ(lines[8], "DN 8 G1X 0 Y 0 F56000");
  EXPECT_EQ(lines[18], "DN 18 G4 T2");
  EXPECT_EQ(lines[19], "DN 19 G1X-2400 Y 0 F56000");
  EXPECT_EQ(lines[20], "DN 20 G4 T1");
}

TEST_F(TorvexTest, APlateLyingTheOtherWayUpKeepsOnlyItsRibInTheAlternatingOrder) {
  machine->Record().SetFlag(to::AlternateMarking, true);
  ShapeRecord p = AddPlate();
  p.SetFlag(kPartMirrored, true);
  ASSERT_FALSE(Make());
  const std::vector<std::string> lines = ProgramLines(Folder(3) / "A1");
  // The first marking move is the rapid to the rib's start (30, 30): -7200, 7200.
  EXPECT_EQ(lines[2], "DN 2 G1X-7200 Y 7200 F56000");
}

TEST_F(TorvexTest, APlateLyingTheOtherWayUpIsNotMarkedWhenMarkingFirst) {
  ShapeRecord p = AddPlate();
  p.SetFlag(kPartMirrored, true);
  ASSERT_FALSE(Make());
  const std::vector<std::string> lines = ProgramLines(Folder(3) / "A1");
  // No marking at all: the cutting rapid to the hole (70, 45) comes first.
  EXPECT_EQ(lines[2], "DN 2 G1X-16800 Y 10800 F56000");
  EXPECT_EQ(lines[3], "DN 3 G4 T1");
}

// The job texts and the header's side of a plate, as the part list would answer for them.
class JobTextServices : public ShapeModelServices {
 public:
  ShapeRecord PartsRecordOf(T_DuctPartsDataClass*) override { return {}; }
  void SetPartsRecordOf(T_DuctPartsDataClass*, ShapeRecord) override {}
  void ReturnPiece(T_DuctPartsDataClass*) override {}
  std::string HeaderText(T_DuctPartsDataClass*, PartsHeaderText which) override {
    switch (which) {
      case PartsHeaderText::物件NO: return "  K-12 ";
      case PartsHeaderText::GenbaName: return "現場Ａ";
      case PartsHeaderText::伝票NO: return "";
      case PartsHeaderText::客先名: return "東京ダクト";
      case PartsHeaderText::発注者: return "   ";
      default: return "";
    }
  }
  int32_t HeaderJobID(T_DuctPartsDataClass*) override { return 0; }
  bool HeaderMirror(T_DuctPartsDataClass*) override { return header_mirror; }
  int32_t HeaderDuctKind(T_DuctPartsDataClass*) override { return 0; }
  std::string PartsName(T_DuctPartsDataClass*) override { return ""; }
  void SheetTakePartOff(T_DuctSheetDataClass*, ShapeRecord) override {}
  void SheetRefresh(T_DuctSheetDataClass*) override {}
  void SheetClearParts(T_DuctSheetDataClass*) override {}
  DPoint SheetPlacePosition(T_DuctSheetDataClass*, int16_t, int16_t, const DRect&) override { return {}; }
  bool header_mirror = false;
};

TEST_F(TorvexTest, LocationCarriesTheFirstPlacedPlatesJobTextsTrimmedAndQuoted) {
  JobTextServices services;
  Register_Shape_Model_Services(&services);
  T_DuctPartsHeaderDataClass header;
  T_DuctPartsDataClass data(&header);
  ShapeRecord p = AddPlate();
  p.SetU32(kPartData, PartsDataHandle(&data));
  SetPartsPlaced(p, true);
  ASSERT_FALSE(Make());
  // Value 3, the date and time, is the only one without quotes; empty texts are written as "-".
  EXPECT_EQ(ProgramLines(Folder(3) / "Location.txt"),
            std::vector<std::string>{"\"K-12\",\"現場Ａ\",2026/12/18 07:23:03,\"-\",\"東京ダクト\",\"-\""});
  // A plate lying the other way up as its header says it should shows its face: it is marked, and its
  // program is the one worked out.
  services.header_mirror = true;
  p.SetFlag(kPartMirrored, true);
  ASSERT_FALSE(Make(false, false));
  EXPECT_EQ(ProgramLines(Folder(3) / "A2"), MarkingFirstGolden());
  Register_Shape_Model_Services(nullptr);
}

// ---- names, counters and folders ----

TEST(TorvexNames, ProgramLettersFollowTheThickness) {
  const char letters[] = {'A', 'A', 'B', 'C', 'D', 'E', 'F', 'E', 'C', 'A'};
  for (int t = 0; t <= 9; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(ProgramLetter(t), letters[t]);
  }
}

TEST_F(TorvexTest, ThicknessesOfOneLetterShareOneCounterWhichWrapsAfter987) {
  struct Row {
    uint16_t thickness;
    const char* name;
  };
  // Counter 5 at 11: 1.2 mm gets E12, 1.6 mm counts on in the same counter (E13). Counter 3 at 986:
  // 2.3 mm, of the same letter C as 0.8 mm, counts in it (C987, then C1 after the wrap) and 0.8 mm goes
  // on from there (C2), so no two sheets of the folder are named alike. A thickness the table lacks (0
  // or 9) is named A and counts with 0.5 mm.
  auto set_counter = [&](int t, uint16_t v) { machine->Record().SetU16(SheetEntryOffset(1, t) + 14, v); };
  auto counter = [&](int t) { return machine->Record().U16(SheetEntryOffset(1, t) + 14); };
  set_counter(5, 11);
  set_counter(3, 986);
  const Row rows[] = {{5, "E12"}, {7, "E13"}, {8, "C987"}, {8, "C1"}, {3, "C2"}, {6, "F1"},
                      {9, "A1"},  {1, "A2"},  {0, "A3"},   {2, "B1"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    sheet->Thickness = r.thickness;
    ASSERT_FALSE(Make(false, false));
    EXPECT_EQ(sheet->NCDataName, r.name);
    EXPECT_TRUE(fs::exists(Folder(3) / r.name));
  }
  EXPECT_EQ(counter(5), 13);
  EXPECT_EQ(counter(3), 2);
  EXPECT_EQ(counter(1), 3);
  for (const int t : {7, 8, 0, 9}) EXPECT_EQ(counter(t), 0) << t;
  // Other materials count in material 1's counters.
  sheet->Material = 2;
  sheet->Thickness = 5;
  ASSERT_FALSE(Make(false, false));
  EXPECT_EQ(sheet->NCDataName, "E14");
}

TEST_F(TorvexTest, TheMachineWideCounterServesEveryThickness) {
  machine->Record().SetFlag(to::SingleCounter, true);
  machine->Record().SetU16(mo::MachineNCNumber, 40);
  for (const auto& [t, name] : std::vector<std::pair<uint16_t, std::string>>{{1, "A41"}, {4, "D42"}, {7, "E43"}}) {
    sheet->Thickness = t;
    ASSERT_FALSE(Make(false, false));
    EXPECT_EQ(sheet->NCDataName, name);
  }
  // The information line's second value is that counter.
  EXPECT_EQ(ProgramLines(Folder(3) / "E43")[0].substr(0, 11), "(   3,  43,");
}

TEST_F(TorvexTest, AGroupChangeAdvancesTheFolderEmptiesItAndRestartsTheNumbers) {
  MainSetting->Record().SetU16(main_offset::NCDataFolderNoStart, 1);
  MainSetting->Record().SetU16(main_offset::NCDataFolderNoEnd, 4);
  AddPlate();
  // First sheet of the run in folder 3: the folder is emptied first.
  fs::create_directories(Folder(3));
  vb::WriteTextFile(Folder(3) / "old", "x");
  ASSERT_FALSE(Make(false, true));
  EXPECT_FALSE(fs::exists(Folder(3) / "old"));
  EXPECT_TRUE(fs::exists(Folder(3) / "Location.txt"));
  // The second sheet of the same group: same folder, next number, the folder kept.
  ASSERT_FALSE(Make(false, false));
  EXPECT_EQ(sheet->NCDataName, "A2");
  EXPECT_TRUE(fs::exists(Folder(3) / "A1"));
  // A group change: folder 4, emptied, numbers from 1 again, no Location.txt there.
  fs::create_directories(Folder(4));
  vb::WriteTextFile(Folder(4) / "old", "x");
  ASSERT_FALSE(Make(true, false));
  EXPECT_EQ(sheet->FolderNumber, 4);
  EXPECT_EQ(MainSetting->Record().U16(main_offset::NewNCDataFolderNo), 4);
  EXPECT_EQ(sheet->NCDataName, "A1");
  EXPECT_FALSE(fs::exists(Folder(4) / "old"));
  EXPECT_TRUE(fs::exists(Folder(4) / "A1"));
  EXPECT_FALSE(fs::exists(Folder(4) / "Location.txt"));
  // Past the end of the range the folder number starts again at 1.
  ASSERT_FALSE(Make(true, false));
  EXPECT_EQ(sheet->FolderNumber, 1);
}

TEST_F(TorvexTest, WithoutTheFolderResetTheNumbersGoOnInTheNextFolder) {
  MainSetting->Record().SetU16(main_offset::NCDataFolderNoStart, 1);
  MainSetting->Record().SetU16(main_offset::NCDataFolderNoEnd, 9);
  machine->Record().SetFlag(to::FolderReset, false);
  ASSERT_FALSE(Make(false, true));
  ASSERT_FALSE(Make(true, false));
  EXPECT_EQ(sheet->FolderNumber, 4);
  EXPECT_EQ(sheet->NCDataName, "A2");
}

TEST_F(TorvexTest, LocationIsWrittenOnceAFolderAndOnlyByTheRunsFirstSheet) {
  ASSERT_FALSE(Make(false, true));
  vb::WriteTextFile(Folder(3) / "Location.txt", "kept\r\n");
  ASSERT_FALSE(Make(false, false));
  EXPECT_EQ(vb::ReadTextFile(Folder(3) / "Location.txt"), "kept\r\n");
  // A new run into the same folder empties it and writes the line again.
  ASSERT_FALSE(Make(false, true));
  EXPECT_EQ(ProgramLines(Folder(3) / "Location.txt").size(), 1u);
  EXPECT_NE(vb::ReadTextFile(Folder(3) / "Location.txt"), "kept\r\n");
}

TEST_F(TorvexTest, AProgramFolderThatCannotBeMadeFailsAndLeavesTheSheetWithoutAProgram) {
  // A file stands where the program folder would be.
  vb::WriteTextFile(Folder(3), "x");
  AddPlate();
  EXPECT_TRUE(Make());
  EXPECT_TRUE(sheet->NCProgramPath.empty());
  EXPECT_FALSE(fs::exists(AppFolder / "NCTempSave" / "3" / "A1"));
}

TEST_F(TorvexTest, AParameterImageLargerThanTheControllersStopsEveryProgram) {
  vb::WriteFileBytes(AppFolder / "Setup.Ent", std::string(3841, 'x'));
  AddPlate();
  EXPECT_TRUE(Make());
  EXPECT_EQ(LastSystemError, 16);
  EXPECT_FALSE(fs::exists(Folder(3) / "A1"));
}

TEST_F(TorvexTest, AShopsOwnParameterImageIsWrittenAsFoundApartFromTheSizes) {
  std::string image(3840, '\x5A');
  vb::WriteFileBytes(AppFolder / "Setup.Ent", image);
  ASSERT_FALSE(Make());
  const std::string ent = vb::ReadFileBytes(Folder(3) / "Setup.Ent");
  EXPECT_EQ(ent.substr(0, 1064), std::string(1064, '\x5A'));
  EXPECT_EQ(ent.substr(1064, 4), Bytes({0x00, 0x00, 0x61, 0x8C}));
  EXPECT_EQ(ent.substr(2096), std::string(3840 - 2096, '\x5A'));
}

TEST_F(TorvexTest, TypeTwoWritesIntoTheMachinesFixedFolderAndNeverEmptiesIt) {
  machine->Record().SetU16(mo::MachineType, 2);
  machine->Record().SetU16(mo::OldNCDataFolderNo, 7);
  AddPlate();
  fs::create_directories(Folder(7));
  vb::WriteTextFile(Folder(7) / "old", "x");
  ASSERT_FALSE(Make(true, true));
  EXPECT_EQ(sheet->FolderNumber, 7);
  // The folder number of the newer machines stays as the user stored it.
  EXPECT_EQ(MainSetting->Record().U16(main_offset::NewNCDataFolderNo), 3);
  EXPECT_TRUE(fs::exists(Folder(7) / "old"));
  // The program itself is type 1's, with its machine type in the information line.
  std::vector<std::string> golden = MarkingFirstGolden();
  golden[0] = "(   7,   0,   1,3600,1830, 110,  70,  11,   1,   1,   0,   0,   2,亜鉛,0.5,)";
  EXPECT_EQ(ProgramLines(Folder(7) / "A1"), golden);
  ASSERT_FALSE(Make(true, false));
  EXPECT_EQ(sheet->FolderNumber, 7);
  EXPECT_EQ(sheet->NCDataName, "A2");
}

// The sheet list's sheets with NC data: names another sheet still shows in the folder are passed over, and
// a letter whose every number is shown there refuses the sheet, naming both, before any file is written
// or the folder is started anew.
TEST_F(TorvexTest, ANameAnotherSheetStillShowsIsPassedOverAndALetterFullyTakenIsRefused) {
  std::vector<std::unique_ptr<T_DuctSheetDataClass>> others;
  auto shown = [&](const std::string& name, int folder) {
    auto other = std::make_unique<T_DuctSheetDataClass>(machine);
    other->SheetNumber = static_cast<int32_t>(others.size() + 10);
    other->Material = 1;
    other->Thickness = 3;
    other->NCMade = 1;
    other->FolderNumber = folder;
    other->NCDataName = name;
    other->NCProgramPath = (Folder(folder) / name).string();
    others.push_back(std::move(other));
  };
  Torvex_Writer_Seams.ForEachSheet = [&](const std::function<void(const T_DuctSheetDataClass&)>& each) {
    each(*sheet);
    for (const auto& other : others) each(*other);
  };
  AddPlate();
  sheet->Thickness = 8;
  machine->Record().SetU16(SheetEntryOffset(1, 3) + 14, 5);
  // C6 and C7 shown in folder 3, C8 only in another folder; a released sheet's C8 shows nothing. The
  // sheet goes on in the folder its run is filling.
  shown("C6", 3);
  shown("C7", 3);
  shown("C8", 4);
  shown("C8", 3);
  others.back()->NCMade = 0;
  ASSERT_FALSE(Make(false, false));
  EXPECT_EQ(sheet->NCDataName, "C8");
  EXPECT_EQ(sheet->SortNumber, 8);

  // Every C of folder number 3 shown by a sheet of another NC data folder, whose temporary copies share
  // NCTempSave's folder 3: the next sheet is refused and the counter stays at 8.
  others.clear();
  for (int n = 1; n <= kLastNCNumber; ++n) shown("C" + std::to_string(n) + (n % 2 ? "" : ".dxf"), 3);
  for (const auto& other : others) other->NCProgramPath = (home / "NC2" / "3" / other->NCDataName).string();
  sheet->NCMade = 0;
  sheet->SheetNumber = 4;
  sheet->NCDataName.clear();
  const std::string text = "NCデータ名 C9 とその文字のほかの番号は、フォルダー 3 でNCデータのあるシート（" +
                           others[8]->GetSheetName() + " ほか）が使っているので、シート " + sheet->GetSheetName() +
                           " のNCデータを作成できません。先にそのフォルダーのNCデータを解除してください。";
  dialogs.Answer(vb::vbOK, text);
  // Refused as the first sheet of a run, the folder is left as it was, its programs with it.
  const std::vector<std::string> before = ProgramLines(Folder(3) / "C8");
  EXPECT_TRUE(Make(false, true));
  EXPECT_EQ(machine->Record().U16(SheetEntryOffset(1, 3) + 14), 8);
  EXPECT_EQ(sheet->SortNumber, 8);
  ASSERT_TRUE(fs::exists(Folder(3) / "C8"));
  EXPECT_EQ(ProgramLines(Folder(3) / "C8"), before);
  EXPECT_FALSE(fs::exists(Folder(3) / "C9"));
}

}  // namespace
}  // namespace nest
