#include "nest/shell/old_setting_convert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "nest/shell/main_setting.h"
#include "nest/shell/shell_test_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

// Little-endian writers for the hand-made old files.
void PutI16(std::string& b, std::size_t at, int16_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void PutDouble(std::string& b, std::size_t at, double v) { std::memcpy(b.data() + at, &v, 8); }

class OldSettingConvertTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    LaserSetting = std::make_unique<T_LaserSettingClass>();
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->LoadFromFile();  // defaults, machine 1 current
  }

  // The old global file: 20 sheets opened, delete outside parts on, no interference check, yield from
  // the plate width.
  static std::string OldMain() {
    std::string b(984, '\0');
    PutI16(b, 942, 20);
    b[946] = 1;
    b[948] = 0;
    b[952] = 1;
    return b;
  }
  // The old machine file of a shop: a laser machine (type 4), origin top right, a 3600.9 x 1830.2 table.
  static std::string OldMachine() {
    std::string b(5212, '\0');
    PutI16(b, 12, 3);
    PutDouble(b, 14, 3600.9);
    PutDouble(b, 22, 1830.2);
    for (int m = 1; m <= 6; ++m) {
      for (int t = 1; t <= 8; ++t) {
        const std::size_t o = 62 + 630 * m + 70 * t;
        PutDouble(b, o, 2000.0 + m * 10 + t + 0.9);  // W: 2011.9 ... 2068.9
        PutDouble(b, o + 8, 1000.0 + t + 0.5);
        PutDouble(b, o + 16, 7.99);
        PutDouble(b, o + 24, 3.01);
        PutI16(b, o + 32, static_cast<int16_t>(20 - t));
        b[o + 36] = 1;
        b[o + 37] = static_cast<char>(t % 2);
      }
    }
    PutI16(b, 4476, 4);
    PutDouble(b, 4478, -240.5);
    PutDouble(b, 4486, 240.25);
    PutDouble(b, 4494, -15.7);
    PutDouble(b, 4502, 15.7);
    const std::string folder = vb::ToCP932("C:\\NCデータ\\機械1");
    std::memcpy(b.data() + 4640, folder.data(), folder.size());
    b[4764] = 0, b[4765] = 1, b[4766] = 0;
    PutDouble(b, 4772, 12.5);
    PutDouble(b, 4780, -0.5);
    PutDouble(b, 4788, 100.99);
    PutDouble(b, 4796, -100.99);
    PutDouble(b, 4838, 5.5);
    PutDouble(b, 4846, 10.2);
    PutDouble(b, 4854, -15.9);
    b[4988] = 0, b[4989] = 0;  // neither nesting method: the standard one is set
    b[4991] = 0, b[4992] = 0, b[4993] = 0;
    b[4997] = 0, b[5001] = 1, b[5004] = 0, b[5037] = 0, b[5099] = 1;
    b[5199] = 0, b[5200] = 1;
    b[5204] = 1, b[5205] = 0;
    b[5206] = 0, b[5207] = 1, b[5208] = 0, b[5209] = 1;
    return b;
  }
  void WriteOld(const std::string& name, const std::string& bytes) { vb::WriteFileBytes(NestFolder / name, bytes); }
};

TEST_F(OldSettingConvertTest, HandMadeOldFilesBecomeTheExpectedRecordBytes) {
  WriteOld("NestSettingMain.ini", OldMain());
  WriteOld("NestSetting1.ini", OldMachine());
  WriteOld("NestSetting3.ini", std::string(5212, '\x11'));
  WriteOld("NestMyPanel.ini", "[MyPanel]\r\n");

  // What the records must hold afterwards, from the defaults loaded at start-up.
  RecordImage main = MainSetting->Record();
  main.SetU16(2574, 20);
  main.SetByte(4255, 1);
  main.SetByte(4244, 1);
  main.SetByte(4256, 0);
  main.SetByte(4254, 1);
  main.SetByte(4253, 0);
  T_MachineSettingClass expected(1);
  expected.Assign(*CurrentMachineSetting);
  RecordImage& r = expected.Record();
  r.SetU16(3076, 3600);
  r.SetU16(3078, 1830);
  expected.SetAxisDirection(3);
  for (int m = 1; m <= 6; ++m) {
    for (int t = 1; t <= 8; ++t) {
      const std::size_t o = SheetEntryOffset(m, t);
      r.SetU16(o + 4, static_cast<uint16_t>(2000 + m * 10 + t));
      r.SetU16(o + 6, static_cast<uint16_t>(1000 + t));
      r.SetU16(o + 8, 7);
      r.SetU16(o + 10, 3);
      r.SetU16(o + 12, static_cast<uint16_t>(20 - t));
      r.SetByte(o + 16, 1);
      r.SetByte(o + 17, static_cast<uint8_t>(t % 2));
    }
  }
  r.SetByte(5622, 1), r.SetByte(5623, 0);
  r.SetByte(5593, 0), r.SetByte(5592, 0), r.SetByte(5594, 0);
  r.SetByte(5619, 0), r.SetByte(5617, 1), r.SetByte(5620, 0), r.SetByte(5616, 0), r.SetByte(5618, 1);
  r.SetDouble(3156, -240.5);
  r.SetDouble(3164, 240.25);
  r.SetU16(3086, 1);
  r.SetByte(5595, 0), r.SetByte(5597, 1), r.SetByte(5598, 0), r.SetByte(5596, 1);
  r.SetI16(3108, 100), r.SetI16(3110, -100), r.SetI16(3112, 12), r.SetI16(3114, 0);
  r.SetText(4, 256, "C:\\NCデータ\\機械1");
  r.SetByte(5602, 1), r.SetByte(5603, 0);
  r.SetI16(3096, -15), r.SetI16(3098, 15);
  r.SetI16(3100, 5), r.SetI16(3104, 10), r.SetI16(3102, -15);
  r.SetByte(5604, 0), r.SetByte(5605, 1);
  r.SetByte(5607, 0), r.SetByte(5608, 1), r.SetByte(5609, 0);
  r.SetByte(5612, 1), r.SetByte(5613, 0);

  const std::string old_machine = (NestFolder / "Old" / "NestSetting1.ini").string();
  dialogs.Answer(vb::vbOK);  // 設定ファイルを変換しますか？
  dialogs.Answer(vb::vbOK);  // 設定ファイルを変換しました。
  EXPECT_TRUE(frmOldSettingConvert->ConvertAtStart());
  EXPECT_NE(dialogs.Transcript().at(0).prompt.find("設定ファイルを変換しますか？"), std::string::npos);
  EXPECT_NE(dialogs.Transcript().at(0).prompt.find(old_machine), std::string::npos);

  EXPECT_EQ(MainSetting->Record().Bytes(), main.Bytes());
  const std::string& got = CurrentMachineSetting->Record().Bytes();
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (got[i] != r.Bytes()[i]) ADD_FAILURE() << "machine record byte " << i;
  }
  // Every old file moved, the unconverted ones too.
  for (const char* name : {"NestSettingMain.ini", "NestSetting1.ini", "NestSetting3.ini", "NestMyPanel.ini"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(fs::exists(NestFolder / name));
    EXPECT_TRUE(fs::exists(NestFolder / "Old" / name));
  }
  EXPECT_EQ(vb::ReadFileBytes(NestFolder / "Old" / "NestSetting3.ini"), std::string(5212, '\x11'));
}

TEST_F(OldSettingConvertTest, MachineTypesAboveOneBecomeOneAndMaterialSevenKeepsItsSheets) {
  for (int16_t type : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(type);
    std::string m = OldMachine();
    PutI16(m, 4476, type);
    WriteOld("NestSettingMain.ini", OldMain());
    WriteOld("NestSetting1.ini", m);
    const SheetEntry seventh = CurrentMachineSetting->GetSheet(7, 3);
    dialogs.Answer(vb::vbOK);
    dialogs.Answer(vb::vbOK);
    frmOldSettingConvert->ConvertAtStart();
    EXPECT_EQ(CurrentMachineSetting->Record().U16(3086), type >= 2 ? 1 : type);
    const SheetEntry after = CurrentMachineSetting->GetSheet(7, 3);
    EXPECT_EQ(after.Width, seventh.Width);
    EXPECT_EQ(after.CutSpeed, seventh.CutSpeed);
  }
}

TEST_F(OldSettingConvertTest, ACancelledQuestionStillMovesTheFilesSoTheNextStartAsksNothing) {
  WriteOld("NestSettingMain.ini", OldMain());
  WriteOld("NestSetting1.ini", OldMachine());
  const std::string before = CurrentMachineSetting->Record().Bytes();
  dialogs.Answer(vb::vbCancel);
  EXPECT_TRUE(frmOldSettingConvert->ConvertAtStart());
  EXPECT_EQ(CurrentMachineSetting->Record().Bytes(), before);
  EXPECT_TRUE(fs::exists(NestFolder / "Old" / "NestSetting1.ini"));
  EXPECT_TRUE(fs::exists(NestFolder / "Old" / "NestSettingMain.ini"));
  EXPECT_FALSE(frmOldSettingConvert->ConvertAtStart());  // no question scripted: none may come
}

TEST_F(OldSettingConvertTest, OnlyOneOldFileMovesNothing) {
  WriteOld("NestSetting1.ini", OldMachine());
  EXPECT_FALSE(frmOldSettingConvert->ConvertAtStart());
  EXPECT_TRUE(fs::exists(NestFolder / "NestSetting1.ini"));
  EXPECT_FALSE(fs::exists(NestFolder / "Old"));
}

TEST_F(OldSettingConvertTest, AnOldFileOfTheWrongSizeCountsAsNotFoundEvenAfterAGoodOne) {
  // A first conversion fills the buffers from good files.
  WriteOld("NestSettingMain.ini", OldMain());
  WriteOld("NestSetting1.ini", OldMachine());
  dialogs.Answer(vb::vbOK);
  dialogs.Answer(vb::vbOK);
  ASSERT_TRUE(frmOldSettingConvert->ConvertAtStart());
  const std::string converted = CurrentMachineSetting->Record().Bytes();
  CurrentMachineSetting->Record().SetU16(3076, 2400);
  const std::string edited = CurrentMachineSetting->Record().Bytes();

  // Then a machine file one byte short: not read, and nothing converted from the old buffers.
  std::string short_machine = OldMachine();
  short_machine.pop_back();
  WriteOld("NestSettingMain.ini", OldMain());
  WriteOld("NestSetting1.ini", short_machine);
  const std::string path = (NestFolder / "Old" / "NestSetting1.ini").string();
  dialogs.Answer(vb::vbOK);
  dialogs.Answer(vb::vbOK);  // the warning: not found
  EXPECT_TRUE(frmOldSettingConvert->ConvertAtStart());
  EXPECT_EQ(dialogs.Transcript().back().prompt.find("設定ファイルが見つかりませんでした。"), 0u);
  EXPECT_NE(dialogs.Transcript().back().prompt.find(path), std::string::npos);
  EXPECT_EQ(CurrentMachineSetting->Record().Bytes(), edited);
  EXPECT_NE(converted, edited);

  // A global file of the wrong size is the same.
  std::string long_main = OldMain() + "x";
  WriteOld("NestSettingMain.ini", long_main);
  WriteOld("NestSetting1.ini", OldMachine());
  dialogs.Answer(vb::vbOK);
  dialogs.Answer(vb::vbOK);
  EXPECT_TRUE(frmOldSettingConvert->ConvertAtStart());
  EXPECT_NE(dialogs.Transcript().back().prompt.find("NestSettingMain.ini"), std::string::npos);
  EXPECT_EQ(CurrentMachineSetting->Record().Bytes(), edited);
}

}  // namespace
}  // namespace nest
