#include "nest/nc/torvex_variants.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "nest/nc/torvex_test_fixture.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/ui_words.h"
#include "platform/files/text_file.h"
#include "platform/forms/forms.h"
#include "platform/forms/grids.h"
#include "platform/picture/picture.h"

namespace nest {
namespace {

namespace fs = std::filesystem;
namespace mo = machine_offset;
namespace to = torvex_offset;
using testing::TorvexTest;

class OldTorvexTest : public TorvexTest {
 protected:
  void SetUp() override {
    TorvexTest::SetUp();
    machine->Record().SetU16(mo::MachineType, 0);
    // The older controller brings no image of its own: the shop's file must be there.
    vb::WriteFileBytes(AppFolder / "Setup.Ent", std::string(3840, '\0'));
  }
  static bool ReadOnly(const fs::path& path) {
    return (fs::status(path).permissions() & fs::perms::owner_write) == fs::perms::none;
  }
};

TEST(OldTorvexWords, MovesAreCutTowardZeroToWholePulses) {
  T_NCDataBrenmore1Class writer;
  struct Row {
    double mm, rate;
    const char* word;
  };
  const Row rows[] = {{-12.5, 240, "-3000"}, {-0.19, 10, "-1"}, {0.09, 10, " 0"}, {0.19, 10, " 1"}, {10, -240, "-2400"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mm);
    EXPECT_EQ(PulseWord(writer.ToPulses(r.mm, r.rate)), r.word);
  }
}

TEST_F(OldTorvexTest, MarkingAndCuttingAreTwoProgramsWithTheirInformationFiles) {
  AddPlate();
  ASSERT_FALSE(Make(true, true));
  // The machine's folder 1; the old counter of 0.5 mm gives 1.
  EXPECT_EQ(sheet->FolderNumber, 1);
  EXPECT_EQ(sheet->NCDataName, "A1");
  const std::string info = "(   1,   0,   1,3600,1830, 110,  70,  11,   1,   1,   0,   0,   0,)";
  EXPECT_EQ(ProgramLines(Folder(1) / "A1P.inf"), std::vector<std::string>{info});
  EXPECT_EQ(ProgramLines(Folder(1) / "A1.inf"), std::vector<std::string>{info});
  // The marking program: every rapid (a point of the part reached from the head) is followed by the
  // pause line, every stroke too; the part's end raises and releases the marker; the marking head returns
  // to zero.
  EXPECT_EQ(ProgramLines(Folder(1) / "A1P"),
            (std::vector<std::string>{
                "DN 1 G1X 0 Y 0 F96000", "DN 2 G4T50",
                "DN 3 G1X-9600 Y 12000 F96000", "DN 4 G1X 0 Y 0 F1371", "DN 5 M40", "DN 6 G4T50", "DN 7 M01",
                "DN 8 G4T50", "DN 9 G1X 0 Y 2400 F96000", "DN 10 G1X 0 Y 0 F1371",
                "DN 11 M02", "DN 12 G4T50", "DN 13 G1X 2400 Y-7200 F96000", "DN 14 G1X 0 Y 0 F1371", "DN 15 M01",
                "DN 16 G4T50", "DN 17 G1X 0 Y 7200 F96000", "DN 18 G1X 0 Y 0 F1371",
                "DN 19 M02", "DN 20 G4T50", "DN 21 M80", "DN 22 G4T50", "DN 23 G27", "DN 24 G27", "DN 25 G99"}));
  // The cutting program: the hole's circle is passed over, so the first rapid goes straight to the
  // plate's corner (10, 20); the last cut has no "G4 T00" around it.
  EXPECT_EQ(ProgramLines(Folder(1) / "A1"),
            (std::vector<std::string>{
                "DN 1 G1X 0 Y 0 F96000", "DN 2 G4T50",
                "DN 3 G1X-2400 Y 4800 F56000", "DN 4 G1X 0 Y 0 F1371", "DN 5 G4 T1", "DN 6 M04", "DN 7 G4T50",
                "DN 8 M10", "DN 9 G4T0", "DN 10 G1X-24000 Y 0 F56000", "DN 11 G1X 0 Y 0 F1371",
                "DN 12 G1X 0 Y 12000 F56000", "DN 13 G1X 0 Y 0 F1371", "DN 14 G1X 24000 Y 0 F56000",
                "DN 15 G1X 0 Y 0 F1371", "DN 16 G1X 0 Y-12000 F56000", "DN 17 G1X 0 Y 0 F1371",
                "DN 18 M20", "DN 19 G4T50", "DN 20 M08", "DN 21 G4T50", "DN 22 G4 T2",
                "DN 23 G1X-25200 Y-4800 F56000", "DN 24 G1X 0 Y 0 F1371", "DN 25 M04", "DN 26 G4T50", "DN 27 M10",
                "DN 28 G4T0", "DN 29 G1X 0 Y-3600 F56000", "DN 30 G1X 0 Y 0 F1371", "DN 31 M20", "DN 32 G4T50",
                "DN 33 M08", "DN 34 G4T50", "DN 35 G1X 0 Y 3600 F56000", "DN 36 G1X 0 Y 0 F1371", "DN 37 M04",
                "DN 38 G4T50", "DN 39 M10", "DN 40 G4T0", "DN 41 G1X 0 Y 441600 F56000", "DN 42 G1X 0 Y 0 F1371",
                "DN 43 M20", "DN 44 G4T50", "DN 45 M08", "DN 46 G4T50", "DN 47 G1X-48000 Y 0 F56000",
                "DN 48 G1X 0 Y 0 F1371", "DN 49 G99"}));
  EXPECT_EQ(sheet->NCProgramPath, (Folder(1) / "A1").string());
  EXPECT_EQ(sheet->MarkingProgramPath, (Folder(1) / "A1P").string());
  EXPECT_TRUE(ReadOnly(Folder(1) / "A1"));
  EXPECT_TRUE(ReadOnly(Folder(1) / "A1P"));
  EXPECT_TRUE(fs::exists(Folder(1) / "A1.bmp"));
  EXPECT_TRUE(fs::exists(Folder(1) / "A1P.bmp"));
  EXPECT_TRUE(fs::exists(AppFolder / "NCTempSave" / "1" / "A1"));
  EXPECT_TRUE(fs::exists(AppFolder / "NCTempSave" / "1" / "A1PP"));
  EXPECT_EQ(fs::file_size(Folder(1) / "Setup.Ent"), 3840u);
  EXPECT_FALSE(fs::exists(Folder(1) / "Location.txt"));
  fs::create_directories(home / "pictures");
  vb::WritePng(Writer(0)->PictureBitmap, (home / "pictures" / "A1_old.png").string(), 4.0);

  // Writing the sheet again replaces the read-only programs.
  sheet->SortNumber = 0;
  machine->Record().SetU16(SheetEntryOffset(1, 1) + to::EntryOldNCNumber, 0);
  ASSERT_FALSE(Make(false, false));
  EXPECT_TRUE(ReadOnly(Folder(1) / "A1"));
}

TEST_F(OldTorvexTest, PlatesThatAllLieTheOtherWayUpGetNoMarkingProgram) {
  machine->Record().SetU16(SheetEntryOffset(1, 1) + to::EntryOldNCNumber, 11);
  ShapeRecord p = AddPlate();
  p.SetFlag(kPartMirrored, true);
  ASSERT_FALSE(Make());
  EXPECT_EQ(sheet->NCDataName, "A12");
  EXPECT_TRUE(fs::exists(Folder(1) / "A12"));
  EXPECT_TRUE(fs::exists(Folder(1) / "A12.inf"));
  EXPECT_TRUE(fs::exists(Folder(1) / "A12.bmp"));
  EXPECT_TRUE(fs::exists(Folder(1) / "A12P.inf"));
  EXPECT_FALSE(fs::exists(Folder(1) / "A12P"));
}

TEST_F(OldTorvexTest, AlternatingMarkingIsRefusedWithoutAFile) {
  machine->Record().SetFlag(to::AlternateMarking, true);
  AddPlate();
  EXPECT_TRUE(Make());
  EXPECT_FALSE(fs::exists(Folder(1) / "A1"));
  EXPECT_FALSE(fs::exists(Folder(1) / "A1P"));
}

TEST_F(OldTorvexTest, WithoutTheShopsParameterFileNoProgramIsWritten) {
  fs::remove(AppFolder / "Setup.Ent");
  AddPlate();
  EXPECT_TRUE(Make());
  // Not a system error: a run says before its first sheet which file the shop has to put in place.
  EXPECT_EQ(LastSystemError, 0);
  EXPECT_FALSE(fs::exists(Folder(1) / "A1"));
  EXPECT_FALSE(fs::exists(AppFolder / "Setup.Ent"));
}

// An empty Setup.Ent is no image of the controller either: the run is refused before a sheet with the box a
// missing file gets, naming the file and its size. A file shorter than the image is the shop's and is taken,
// the rest of the image staying zero.
TEST_F(OldTorvexTest, AnEmptyParameterFileIsRefusedLikeAMissingOneAndAShortOneIsTaken) {
  T_NCDataBrenmore2Class* writer = Writer(0);
  ASSERT_NE(writer, nullptr);
  const std::string size_words = WordsSpaced ? "(0 bytes)" : "（0 バイト）";
  vb::WriteFileBytes(AppFolder / "Setup.Ent", "");
  writer->MachineSetting = machine;
  const T_NCDataMachineClass::Refusal refusal = writer->PrepareRun();
  EXPECT_NE(refusal.Text.find("Setup.Ent"), std::string::npos) << refusal.Text;
  EXPECT_NE(refusal.Text.find(size_words), std::string::npos) << refusal.Text;
  EXPECT_NE(refusal.Text.find(AppFolder.string()), std::string::npos) << refusal.Text;
  EXPECT_EQ(refusal.File, (AppFolder / "Setup.Ent").string());
  AddPlate();
  EXPECT_TRUE(Make());
  EXPECT_FALSE(fs::exists(Folder(1) / "A1"));
  EXPECT_FALSE(fs::exists(Folder(1) / "Setup.Ent"));
  EXPECT_EQ(fs::file_size(AppFolder / "Setup.Ent"), 0u);  // the shop's file is left as it is

  vb::WriteFileBytes(AppFolder / "Setup.Ent", std::string(100, 'K'));
  EXPECT_TRUE(writer->PrepareRun().Text.empty());
  ASSERT_FALSE(Make());
  EXPECT_TRUE(fs::exists(Folder(1) / "A1"));
  const std::string written = vb::ReadFileBytes(Folder(1) / "Setup.Ent");
  ASSERT_EQ(written.size(), 3840u);
  EXPECT_EQ(written.substr(0, 100), std::string(100, 'K'));
  EXPECT_EQ(written.substr(100, 900), std::string(900, '\0'));
}

class ViewerGridForm : public vb::Form {
 public:
  vb::ListBox ListBox{this, "ListBox"};
  vb::StringGrid Grid{this, "Grid"};
  vb::TextBox Edits[kViewerEditCount] = {{this, "E0"}, {this, "E1"}, {this, "E2"}, {this, "E3"},
                                         {this, "E4"}, {this, "E5"}, {this, "E6"}, {this, "E7"},
                                         {this, "E8"}, {this, "E9"}, {this, "E10"}};
};

TEST_F(OldTorvexTest, TheViewerReadsTheInformationFileAndReplaysTheCuttingProgram) {
  SheetEntry entry = machine->GetSheet(1, 1);
  entry.ZeroReturn = 1;
  machine->SetSheet(1, 1, entry);
  AddPlate();
  ASSERT_FALSE(Make());
  ViewerGridForm form;
  form.Grid.ColCount = 2;
  form.Grid.RowCount = 16;
  T_NCDataMachineClass* w = Front().LoadNCFile((Folder(1) / "A1.bmp").string(), form.ListBox);
  auto* reader = dynamic_cast<T_NCDataBrenmore1Class*>(w);
  ASSERT_NE(reader, nullptr);
  reader->LoadNCFile(form.Grid);
  EXPECT_EQ(form.Grid.Cells(1, 1), "Brenmore１");
  EXPECT_EQ(form.Grid.Cells(1, 2), "1");
  EXPECT_EQ(form.Grid.Cells(1, 12), "○");
  EXPECT_EQ(form.Grid.Cells(1, 14), "");
  T_ShapeDataClass store;
  reader->ViewerStore = &store;
  for (int i = 0; i < kViewerEditCount; ++i) reader->Status.Edits[static_cast<std::size_t>(i)] = &form.Edits[i];
  reader->RestartView();
  ASSERT_TRUE(reader->ExecuteToEnd());
  // Cut: 300 + 15 + 1840. Rapid: |(10, 20)| + |(105, -20)| + 15 = 22.361 + 106.888 + 15 = 144.249 to the
  // last cut's top (115, 1840); the zero return from there to the origin, |(115, 1840)| = 1843.590; the
  // end move of 200: 2187.84 in all, and the head stands at (200, 0).
  EXPECT_EQ(form.Edits[kEdit切断距離].Text.get(), "2155.00");
  EXPECT_EQ(form.Edits[kEdit空走距離].Text.get(), "2187.84");
  EXPECT_EQ(form.Edits[kEdit現在位置X].Text.get(), "200.00");
  EXPECT_EQ(form.Edits[kEdit現在位置Y].Text.get(), " 0.00");
}

TEST_F(TorvexTest, TypeTwoShowsTheZeroReturnMarkInTheGrid) {
  machine->Record().SetU16(mo::MachineType, 2);
  SheetEntry entry = machine->GetSheet(1, 1);
  entry.ZeroReturn = 1;
  machine->SetSheet(1, 1, entry);
  ASSERT_FALSE(Make());
  ViewerGridForm form;
  form.Grid.ColCount = 2;
  form.Grid.RowCount = 16;
  T_NCDataMachineClass* w = Front().LoadNCFile((Folder(1) / "A1.bmp").string(), form.ListBox);
  ASSERT_NE(dynamic_cast<T_NCDataBrenmore3Class*>(w), nullptr);
  w->LoadNCFile(form.Grid);
  EXPECT_EQ(form.Grid.Cells(1, 1), "Brenmore２");
  EXPECT_EQ(form.Grid.Cells(1, 12), "○");
  EXPECT_EQ(form.Grid.Cells(1, 14), "");
}

}  // namespace
}  // namespace nest
