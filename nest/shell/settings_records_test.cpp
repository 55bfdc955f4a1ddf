/*
 * Pins the byte layout of the main, machine and laser settings records and the rules their classes
 * apply to them. The expected images are built here from plain offsets, independently of the
 * classes, so a shifted field shows up as a byte difference. Where persistence matters, a test
 * saves, replaces MainSetting with a new object and loads again, so the values checked come from
 * the file and not from memory. The machine and laser tests drive a single object directly.
 * Offsets count bytes from the start of a record, and texts are stored as UTF-16LE.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/shell_test_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"

namespace nest {
namespace {

// Expected file images, put together field by field from the record layouts.
struct Golden {
  // Starts all zero, so the builders name just the fields whose default is not zero, and SameBytes
  // still checks the gaps between them.
  explicit Golden(std::size_t size) : bytes(size, '\0') {}
  // Low byte first: 988 (0x03DC) becomes DC 03. The int32_t parameter also lets negative values
  // through as two's complement, so -15 is stored as F1 FF.
  void U16(std::size_t at, int32_t v) {
    bytes[at] = static_cast<char>(v & 0xFF);
    bytes[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  }
  void Byte(std::size_t at, int v) { bytes[at] = static_cast<char>(v); }
  // Copied bytewise because a record's doubles need not be aligned; those of the laser record
  // start at offset 2.
  void Dbl(std::size_t at, double v) { std::memcpy(&bytes[at], &v, 8); }  // the test machine is little-endian
  void Ascii16(std::size_t at, std::string_view s) {  // ASCII text as UTF-16LE, the NUL already there
    for (std::size_t i = 0; i < s.size(); ++i) bytes[at + 2 * i] = s[i];
  }
  std::string bytes;
};

std::string DefaultMainRecord() {
  Golden g(4368);
  g.Ascii16(2050, "StockData");
  g.U16(2566, 2);
  g.U16(2572, 1);
  g.U16(2574, 15);
  const char* names[10] = {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09"};
  // Each name has a slot of 80 bytes, 40 UTF-16 units, so the ten names fill 2576 to 3375.
  for (int i = 0; i < 10; ++i) g.Ascii16(2576 + 80 * i, names[i]);
  g.U16(3440, 1);
  g.U16(3442, 988);
  g.U16(3444, 1);
  g.U16(3446, 2);
  g.U16(3448, 3);
  g.U16(3450, 4);
  g.U16(3452, 5);
  g.U16(3454, 1);
  g.U16(3456, 2);
  g.U16(3458, 3);
  const int confirm[11] = {1, 0, 1, 1, 1, 1, 0, 0, 1, 1, 1};
  for (int a = 0; a < 11; ++a) g.Byte(4240 + a, confirm[a]);
  for (int at : {4254, 4255, 4256, 4257, 4259, 4264}) g.Byte(at, 1);
  g.Byte(4258, 4);
  return g.bytes;
}

// The image does not depend on the machine's number: the first-start test compares machines 1, 5
// and 9 with this same record.
std::string DefaultMachineRecord() {
  Golden g(5712);
  g.Ascii16(4, "C:\\MRX\\Data");
  g.Ascii16(516, "NCWork.inf");
  g.U16(3076, 3600);
  g.U16(3078, 1830);
  g.U16(3082, 1);
  g.U16(3084, 1);
  g.U16(3086, 1);
  g.U16(3096, 200);
  g.U16(3100, 5);
  g.U16(3102, -15);
  g.U16(3104, 10);
  g.U16(3106, 1);
  g.Dbl(3116, 1.0);
  g.Dbl(3124, 1.0);
  g.Dbl(3156, -240.0);
  g.Dbl(3164, 240.0);
  struct Row {
    int w, h, space, cut;
    int speed[8];
    int last_cut;
  };
  const Row rows[7] = {
      {3600, 1830, 7, 3, {14, 12, 10, 8, 6, 4, 4, 3}, 1}, {2400, 1220, 7, 3, {14, 12, 10, 8, 6, 4, 4, 3}, 1},
      {2400, 1220, 7, 3, {14, 12, 10, 8, 6, 4, 4, 3}, 1}, {2400, 1220, 5, 3, {10, 10, 10, 10, 10, 10, 10, 10}, 0},
      {910, 1820, 7, 3, {5, 5, 5, 5, 5, 5, 5, 5}, 1},     {910, 1820, 7, 3, {5, 5, 5, 5, 5, 5, 5, 5}, 1},
      {3600, 1830, 7, 3, {14, 12, 10, 8, 6, 4, 4, 3}, 1}};
  for (int m = 1; m <= 7; ++m) {
    for (int t = 1; t <= 8; ++t) {
      // Entries are 20 bytes and a material's block is 200, both counted from 0. Material 1,
      // thickness 1 lies at 3188 + 200 + 20 = 3408. The slots of material 0 and thickness 0 exist
      // in the file but stay zero.
      const std::size_t e = 3188 + 200 * m + 20 * t;
      const Row& r = rows[m - 1];
      g.U16(e, m);
      g.U16(e + 2, t);
      g.U16(e + 4, r.w);
      g.U16(e + 6, r.h);
      g.U16(e + 8, r.space);
      g.U16(e + 10, r.cut);
      g.U16(e + 12, r.speed[t - 1]);
      g.Byte(e + 17, r.last_cut);
    }
  }
  g.U16(4996, 20);
  g.U16(5000, 2000);
  g.U16(5002, 300);
  g.U16(5004, 250);
  g.Dbl(5008, 2.5);
  g.Dbl(5016, 50.0);
  for (int at : {5592, 5593, 5594, 5595, 5597, 5603, 5604, 5607, 5610, 5613, 5614, 5615, 5616, 5617, 5618, 5619,
                 5620, 5621, 5622, 5626, 5628, 5630, 5632}) {
    g.Byte(at, 1);
  }
  return g.bytes;
}

std::string DefaultLaserRecord() {
  Golden g(4610);
  // Each factor spells its own place: row index before the point, thickness after it. A lookup
  // that returns 2.5 therefore hit row 2, thickness 5.
  const double factors[8][8] = {
      {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8}, {1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8},
      {2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 2.7, 2.8}, {3.1, 3.2, 3.3, 3.4, 3.5, 3.6, 3.7, 3.8},
      {4.1, 4.2, 4.3, 4.4, 4.5, 4.6, 4.7, 4.8}, {5.1, 5.2, 5.3, 5.4, 5.5, 5.6, 5.7, 5.8},
      {6.1, 6.2, 6.3, 6.4, 6.5, 6.6, 6.7, 6.8}, {7.1, 7.2, 7.3, 7.4, 7.5, 7.6, 7.7, 7.8}};
  const double limits[8] = {100, 200, 300, 400, 500, 600, 700, 9999};
  for (int b = 0; b < 8; ++b) {
    for (int r = 0; r < 8; ++r) {
      // A row is its length limit plus eight factors, 72 bytes; eight rows make a block of 576.
      // Eight blocks after the 2 leading bytes give 2 + 8 * 576 = 4610, the record's size.
      const std::size_t row = 2 + 576 * b + 72 * r;
      g.Dbl(row, limits[r]);
      for (int k = 0; k < 8; ++k) g.Dbl(row + 8 + 8 * k, factors[r][k]);
    }
  }
  return g.bytes;
}

// The first differing offset, for a readable failure.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  // Compared first, so the loop below can index both strings by one length.
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure() << "size " << actual.size() << ", expected " << expected.size();
  }
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] != expected[i]) {
      return ::testing::AssertionFailure() << "first difference at offset " << i << ": "
                                           << int(static_cast<unsigned char>(actual[i])) << ", expected "
                                           << int(static_cast<unsigned char>(expected[i]));
    }
  }
  return ::testing::AssertionSuccess();
}

class SettingsRecordsTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Only constructs the objects. Each test chooses between LoadFromFile and SetDefault itself,
    // because files must often be written before the load.
    MainSetting = std::make_unique<T_MainSettingClass>();
    LaserSetting = std::make_unique<T_LaserSettingClass>();
  }
  std::string Saved(const char* name) { return vb::ReadFileBytes(NestFolder / name); }
};

TEST_F(SettingsRecordsTest, FirstStartWritesTheDefaultFilesByteForByte) {
  // True reports that defaults had to be used, here because no settings file exists yet.
  EXPECT_TRUE(MainSetting->LoadFromFile());
  MainSetting->SaveToFile();
  std::string main_record = DefaultMainRecord();
  main_record[2568] = 1;  // loading selects machine 1
  EXPECT_TRUE(SameBytes(Saved("MainSetting.ini"), main_record));
  for (const char* name : {"MachinSetting01.ini", "MachinSetting05.ini", "MachinSetting09.ini"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(SameBytes(Saved(name), DefaultMachineRecord()));
  }
  EXPECT_FALSE(std::filesystem::exists(NestFolder / "MachinSetting00.ini"));  // the working copy is never saved
  // The test makes no call on LaserSetting, so loading and saving MainSetting must take the laser
  // file along.
  EXPECT_TRUE(SameBytes(Saved("LaserSetting.dat"), DefaultLaserRecord()));
}

TEST_F(SettingsRecordsTest, SavedFilesLoadAgainWithoutDefaultsAndMoveTheCutOrderNumbersOnce) {
  MainSetting->LoadFromFile();
  MainSetting->SaveToFile();
  MainSetting = std::make_unique<T_MainSettingClass>();
  // False: every file was found with its proper length, so nothing was defaulted.
  EXPECT_FALSE(MainSetting->LoadFromFile());
  // A defaulted machine has 20 at 4996 and 0 at 4998, so its next load gives 16 and marks it done.
  EXPECT_EQ(MainSetting->GetMachine(1).Record().U16(4996), 16);
  EXPECT_EQ(MainSetting->GetMachine(1).Record().U16(4998), 1);
  // With the mark at 4998 already set, 40 must come through the next save and load unchanged. A
  // conversion repeated on each load would corrupt the user's value.
  MainSetting->GetMachine(1).Record().SetU16(4996, 40);
  MainSetting->SaveToFile();
  MainSetting = std::make_unique<T_MainSettingClass>();
  MainSetting->LoadFromFile();
  EXPECT_EQ(MainSetting->GetMachine(1).Record().U16(4996), 40);
}

TEST_F(SettingsRecordsTest, AnOlderMainRecordMigratesAndTheNextSaveHasTheNewLength) {
  // Old layout: offsets 0-3407 as now, then the fields from 3440 on; give the range 5 to 10 at file
  // offsets 3408 and 3410 and a marker at the old file's last byte.
  std::string old = DefaultMainRecord();
  // Cutting 32 bytes moves each later field down by 32: the range at 3440 and 3442 lands on 3408
  // and 3410, and the last byte goes from 4367 to 4335.
  old.erase(3408, 32);
  ASSERT_EQ(old.size(), 4336u);
  old[3408] = 5;
  old[3410] = 10;
  // Clears the high byte left by the default 988 (0x03DC); with its 3 still there, the value would
  // read 3 * 256 + 10 = 778.
  old[3411] = 0;
  old[4335] = 0x5A;
  std::fill(old.begin() + 3376, old.begin() + 3408, '\x7F');  // the first half of the reserved table
  vb::WriteFileBytes(NestFolder / "MainSetting.ini", old);

  MainSetting->LoadFromFile();
  const RecordImage& r = MainSetting->Record();
  EXPECT_EQ(r.U16(3440), 5);
  EXPECT_EQ(r.U16(3442), 10);
  EXPECT_EQ(r.Byte(4367), 0x5A);
  EXPECT_EQ(r.Byte(3407), 0x7F);
  // The inserted half of the table must be zero, neither the 0x7F filler before it nor the range
  // fields that used to start at this offset.
  for (std::size_t at = 3408; at < 3440; ++at) EXPECT_EQ(r.Byte(at), 0) << at;
  MainSetting->SaveToFile();
  EXPECT_EQ(Saved("MainSetting.ini").size(), 4368u);
}

TEST_F(SettingsRecordsTest, AMainRecordOfAnyOtherLengthGivesTheDefaultsAndAsksForSetUp) {
  // One byte too long, an empty file and one byte too short. The only other length accepted is the
  // old layout's 4336.
  for (std::size_t size : {std::size_t{4369}, std::size_t{0}, std::size_t{4367}}) {
    SCOPED_TRACE(size);
    // A filler that cannot pass for defaults: if these bytes were taken over, the field at 3442
    // would read 0x1111, which is 4369, and not 988.
    std::string bytes(size, '\x11');
    vb::WriteFileBytes(NestFolder / "MainSetting.ini", bytes);
    MainSetting = std::make_unique<T_MainSettingClass>();
    EXPECT_TRUE(MainSetting->LoadFromFile());
    EXPECT_EQ(MainSetting->GetStockDataFolderName(), "StockData");
    EXPECT_EQ(MainSetting->Record().U16(3442), 988);
  }
}

TEST_F(SettingsRecordsTest, AMachineFileOfAnotherLengthDefaultsThatMachineOnly) {
  MainSetting->LoadFromFile();
  // Both machines leave the default 3600, so 2500 afterwards proves a file was read and 3600
  // proves it was rejected.
  MainSetting->GetMachine(2).Record().SetU16(3076, 2500);
  MainSetting->GetMachine(3).Record().SetU16(3076, 2500);
  MainSetting->SaveToFile();
  std::string three = Saved("MachinSetting03.ini");
  three.pop_back();
  vb::WriteFileBytes(NestFolder / "MachinSetting03.ini", three);

  MainSetting = std::make_unique<T_MainSettingClass>();
  // One defaulted machine is enough for a true result, even though the main record and the other
  // machines loaded normally.
  EXPECT_TRUE(MainSetting->LoadFromFile());
  EXPECT_EQ(MainSetting->GetMachine(2).Record().U16(3076), 2500);
  EXPECT_EQ(MainSetting->GetMachine(3).Record().U16(3076), 3600);
  MainSetting->SaveToFile();
  EXPECT_EQ(Saved("MachinSetting03.ini").size(), 5712u);
}

TEST_F(SettingsRecordsTest, LoadingSetsTheNumberingFlagWhenBothAreOffAndSelectsMachineOne) {
  MainSetting->LoadFromFile();
  // Puts 4 into the saved record, so the 1 found at 2568 after the reload can only come from
  // loading.
  MainSetting->SelectMachine(4);
  MainSetting->GetMachine(1).Record().SetByte(5612, 0);
  // By default 5613 is 1 and 5612 is 0. With both at 0, loading turns on 5612, not the default
  // one.
  MainSetting->GetMachine(1).Record().SetByte(5613, 0);
  MainSetting->SaveToFile();
  MainSetting = std::make_unique<T_MainSettingClass>();
  MainSetting->LoadFromFile();
  EXPECT_EQ(MainSetting->GetMachine(1).Record().Byte(5612), 1);
  EXPECT_EQ(MainSetting->Record().U16(2568), 1);
  EXPECT_EQ(CurrentMachineSetting, &MainSetting->GetMachine(1));
}

TEST_F(SettingsRecordsTest, SelectMachineTakesOnlyOneToNine) {
  MainSetting->SetDefault();
  MainSetting->SelectMachine(5);
  // A refused number must leave all three views of the selection on machine 5: the field at 2568,
  // GetCurrentMachine and the global pointer. Callers use them interchangeably, so they may not
  // drift apart.
  for (uint16_t number : {0, 10, 65535}) {
    MainSetting->SelectMachine(number);
    EXPECT_EQ(MainSetting->Record().U16(2568), 5);
    EXPECT_EQ(&MainSetting->GetCurrentMachine(), &MainSetting->GetMachine(5));
    EXPECT_EQ(CurrentMachineSetting, &MainSetting->GetMachine(5));
  }
  EXPECT_EQ(&MainSetting->GetMachineByText("7"), &MainSetting->GetMachine(7));
  // The work machine carries number 0, yet SelectMachine(0) does not select it.
  EXPECT_EQ(MainSetting->GetWorkMachine().MachineNumber(), 0);
}

// The counter is raised by one in 16 bits; a result above the highest or below the lowest becomes
// the lowest. With 5 to 10, a counter of 10 gives 11 and so 5, and a counter of 0 gives 1 and so
// 5.
TEST_F(SettingsRecordsTest, NextNCNumberRunsThroughItsRange) {
  struct Case {
    uint16_t counter, lowest, highest, expected;
  };
  const Case cases[] = {
      {1, 1, 988, 2},     // the defaults: the counter holds the number given out last
      {987, 1, 988, 988},
      {988, 1, 988, 1},   // past the highest: back to the lowest
      {0, 5, 10, 5},      // below the lowest
      {10, 5, 10, 5},
      {65535, 3, 988, 3},  // 16-bit wrap to 0, then below the lowest
      {65535, 0, 988, 0},
  };
  MainSetting->SetDefault();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.counter << " in " << c.lowest << ".." << c.highest);
    MainSetting->Record().SetU16(2572, c.counter);
    MainSetting->Record().SetU16(3440, c.lowest);
    MainSetting->Record().SetU16(3442, c.highest);
    EXPECT_EQ(MainSetting->NextNCNumber(), c.expected);
    // The number given out is also stored, so the next call continues from it.
    EXPECT_EQ(MainSetting->Record().U16(2572), c.expected);
  }
}

TEST_F(SettingsRecordsTest, FolderTextsKeepAtMost255CharactersAndEndInANul) {
  MainSetting->SetDefault();
  const std::string long_text(300, 'a');
  MainSetting->SetReportFolderName(long_text);
  EXPECT_EQ(MainSetting->GetReportFolderName(), std::string(255, 'a'));
  // The field holds 256 units: 255 characters and the NUL at 1026 + 510 = 1536. The next text
  // starts at 1538, so one character more would run into the DXF folder.
  EXPECT_EQ(MainSetting->Record().U16(1026 + 2 * 255), 0);
  MainSetting->SetDXFFolderName("図面/ＤＸＦ");
  EXPECT_EQ(MainSetting->GetDXFFolderName(), "図面/ＤＸＦ");
  EXPECT_EQ(MainSetting->Record().U16(1538), 0x56F3);  // 図 as one UTF-16 unit
}

TEST_F(SettingsRecordsTest, AnEmptyStockFolderReadsBackAsStockData) {
  MainSetting->LoadFromFile();
  MainSetting->SetStockDataFolderName("");
  MainSetting->SaveToFile();
  MainSetting = std::make_unique<T_MainSettingClass>();
  MainSetting->LoadFromFile();
  EXPECT_EQ(MainSetting->GetStockDataFolderName(), "StockData");
}

TEST_F(SettingsRecordsTest, AMissingCSVFolderIsEmptiedWithAWarning) {
  MainSetting->SetDefault();
  // The result tells whether the setting was changed, so an empty name and an existing folder both
  // give false.
  EXPECT_FALSE(MainSetting->CheckCSVSaveFolder());  // empty: nothing to check
  std::filesystem::create_directories(home / "csv");
  MainSetting->SetCSVSaveFolderName((home / "csv").string());
  EXPECT_FALSE(MainSetting->CheckCSVSaveFolder());
  MainSetting->SetCSVSaveFolderName((home / "gone").string());
  // The expected box and its answer are registered before the call that shows it.
  dialogs.Answer(vb::vbOK, "ＣＳＶフォルダーを変更しました。", "注意");
  EXPECT_TRUE(MainSetting->CheckCSVSaveFolder());
  EXPECT_EQ(MainSetting->GetCSVSaveFolderName(), "");
  ASSERT_FALSE(MessageLog.empty());
  EXPECT_EQ(MessageLog.front().Caption, "ＣＳＶフォルダーを変更しました。");
  EXPECT_EQ(MessageLog.front().ImageIndex, kLogImageWarning);
}

// The machine is built with the fixture and holds no defaults yet, so each test calls SetDefault
// before relying on sheet sizes or texts.
class MachineSettingTest : public testing::ShellTest {
 protected:
  T_MachineSettingClass machine{1};
};

// Bit 0 of the corner mirrors y and bit 1 mirrors x. A mirrored axis gets the factor -1.0 together
// with the full sheet size, 3600 or 1830; otherwise the pair is 1.0 and 0.0. Corner 7 is stored as
// 0 rather than masked to 3, and since it follows corner 3 on the same machine, it also shows that
// earlier mirroring is undone.
TEST_F(MachineSettingTest, SetAxisDirectionMirrorsFromTheOriginCorner) {
  struct Case {
    uint16_t corner, stored;
    bool x_mirrored, y_mirrored;
  };
  const Case cases[] = {
      {0, 0, false, false}, {1, 1, false, true}, {2, 2, true, false}, {3, 3, true, true}, {7, 0, false, false},
  };
  machine.SetDefault();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.corner);
    machine.SetAxisDirection(c.corner);
    const RecordImage& r = machine.Record();
    EXPECT_EQ(r.U16(2), c.stored);
    EXPECT_EQ(r.Byte(5599), c.x_mirrored ? 1 : 0);
    EXPECT_EQ(r.Byte(5600), c.y_mirrored ? 1 : 0);
    EXPECT_EQ(r.Double(3116), c.x_mirrored ? -1.0 : 1.0);
    EXPECT_EQ(r.Double(3124), c.y_mirrored ? -1.0 : 1.0);
    EXPECT_EQ(r.Double(3172), c.x_mirrored ? 3600.0 : 0.0);
    EXPECT_EQ(r.Double(3180), c.y_mirrored ? 1830.0 : 0.0);
  }
}

// A part fits when either size fits, straight or turned. The nominal size needs the spacing of 7
// plus 5 more on each axis, the shape only the spacing. A sum equal to the sheet size still fits:
// 3593 + 7 = 3600.
TEST_F(MachineSettingTest, IsPartFitSheetByNominalSizeOrByShape) {
  machine.SetDefault();  // 亜鉛 (1), 0.5 (1): 3600 x 1830, spacing 7
  struct Case {
    double w, h, shape_w, shape_h;
    bool fits;
  };
  const Case cases[] = {
      {3588, 1818, 3594, 1818, true},   // 3588 + 7 + 5 = 3600, 1818 + 12 = 1830
      {3589, 1818, 3594, 1818, false},  // a millimetre over, and the shape needs 3594 + 7 > 3600
      {1818, 3588, 1818, 3594, true},   // turned
      {3590, 1820, 3593, 1823, true},   // nominal too big, shape exactly 3600 x 1830 with the spacing
      {3590, 1820, 3594, 1823, false},
      {3590, 1820, 1823, 3593, true},   // shape turned
      {4000, 100, 3593, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " shape " << c.shape_w << "x" << c.shape_h);
    PartFitSize part;
    part.Material = 1;
    part.Thickness = 1;
    part.Width = c.w;
    part.Height = c.h;
    // The shape is placed off the origin so that its extent must be taken as maximum minus
    // minimum. For a width of 3593 the maximum is 3603, which would be rejected if it were used as
    // the width.
    part.ShapeMinX = 10;
    part.ShapeMinY = -5;
    part.ShapeMaxX = 10 + c.shape_w;
    part.ShapeMaxY = -5 + c.shape_h;
    EXPECT_EQ(machine.IsPartFitSheet(part), c.fits);
  }
}

TEST_F(MachineSettingTest, SheetTableLookupsAndTheCounterClear) {
  machine.SetDefault();
  uint16_t w = 0, h = 0;
  machine.GetSheetSize(5, 3, w, h);
  EXPECT_EQ(w, 910);
  EXPECT_EQ(h, 1820);
  EXPECT_EQ(machine.GetSheetMargin(4, 8), 5);
  EXPECT_EQ(machine.SelectSheet(2, 8).CutSpeed, 3);
  EXPECT_EQ(machine.GetSheet(0, 0).Width, 0);  // material 0 and thickness 0 are not defaulted
  // A copy: the changes reach the table only through SetSheet.
  SheetEntry e = machine.GetSheet(1, 5);
  e.NCNumber = 12;
  e.OldNCNumber = 7;
  machine.SetSheet(1, 5, e);
  machine.ClearTable7x8();
  EXPECT_EQ(machine.GetSheet(1, 5).NCNumber, 0);
  // The clear resets NCNumber alone; the old number has to survive it.
  EXPECT_EQ(machine.GetSheet(1, 5).OldNCNumber, 7);
  EXPECT_EQ(machine.GetMaterialName(7), "スーパーダイマ");
  EXPECT_EQ(machine.GetMaterialName(0), "新規");
  EXPECT_FALSE(machine.IsLaser());
  machine.Record().SetU16(3086, 3);
  EXPECT_TRUE(machine.IsLaser());
}

TEST_F(MachineSettingTest, NCDataFolderMapsIntoTheHomeFolderAndAMissingOneBecomesNCData) {
  machine.SetDefault();
  EXPECT_EQ(machine.GetNCDataFolderName(), (home / "MRX" / "Data").string());
  machine.SetNCDataFolderName("NC1");
  EXPECT_EQ(machine.GetNCDataFolderName(), (home / "NC1").string());
  // Once mapped, the record itself holds the full path, no longer the short text that was set.
  EXPECT_EQ(machine.Record().Text(4, 256), (home / "NC1").string());  // stored back whole

  std::filesystem::create_directories(home / "NC1");
  EXPECT_FALSE(machine.CheckNCDataFolder());
  machine.SetNCDataFolderName((home / "gone").string());
  const std::string ncdata = (home / "NCData").string();
  dialogs.Answer(vb::vbOK, "NCデータフォルダーを変更しました。( " + ncdata + " )", "注意");
  // The replacement is only a name in the settings, so code that writes there cannot count on the
  // folder being present.
  EXPECT_TRUE(machine.CheckNCDataFolder());
  EXPECT_EQ(machine.GetNCDataFolderName(), ncdata);
  EXPECT_FALSE(std::filesystem::exists(ncdata));  // not created
}

TEST(LaserSetting, LookupTakesTheFirstRowThatReachesTheLength) {
  T_LaserSettingClass laser;
  laser.SetDefault();
  // RowOffset counts material and row from 0, while thickness counts from 1 because the row's
  // limit fills the first 8 bytes. The offset is 2 + 2 * 576 + 72 + 32 = 1258. Changing one block
  // alone shows that materials are looked up separately.
  laser.Record().SetDouble(T_LaserSettingClass::RowOffset(2, 1) + 8 * 4, 42.0);  // material 3, row 1, thickness 4
  struct Case {
    int material, thickness;
    double length, factor;
  };
  const Case cases[] = {
      {1, 1, 150, 1.1},    // row 1 (limit 200)
      {1, 8, 100, 0.8},    // the limit itself is reached
      {1, 3, 100.5, 1.3},
      {1, 1, 9999, 7.1},   // the last row
      {1, 1, 10000, 0.0},  // no row reaches it
      {3, 4, 150, 42.0},
      {0, 4, 150, 1.4},    // material 0 looks in the first block
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.material << "/" << c.thickness << " " << c.length);
    // Exact comparison is fine here, since a factor is returned as stored and not calculated.
    EXPECT_EQ(laser.GetFactor(c.material, c.thickness, c.length), c.factor);
  }
}

}  // namespace
}  // namespace nest
