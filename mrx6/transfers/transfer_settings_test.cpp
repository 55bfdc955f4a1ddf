#include "mrx6/transfers/transfer_settings.h"

#include <gtest/gtest.h>

#include "mrx6/shell/spec_lists.h"
#include "mrx6/transfers/transfers_fixture.h"
#include "platform/files/paths.h"
#include "platform/text/cp932.h"

namespace mrx6::mrx4 {
namespace {

using TransferSettingsTest = testing::TransfersTest;

void Save(const char* name) {
  List_Key = name;
  TransSetting_Save();
}
void Load(const char* name) {
  List_Key = name;
  TransSetting_Load();
}

TEST_F(TransferSettingsTest, EachRecordIsStoredAsExactlyItsBytesWithElementsAtTheirOffsets) {
  Hosei_Tbl(2, 3) = -7;       // 直管2枚取り Ｗ, 0.8t: 2 x ((2 - 1) + 10 x (3 - 1)) = 42
  Hosei_Tbl(10, 7) = 999;     // the last element: 2 x (9 + 60) = 138
  ChokuSun_Tbl[20] = 12;      // ドン付共板: 40
  TumaBun_Tbl[22] = 3;        // 角丸 繋ぎシロ２: 44
  Fukasi_Tbl(2, 1) = 9;       // ＦＧ 0.5t: 2 x 1 = 2
  Fukasi_Tbl(3, 1) = 5;       // 共板返しシロ: 2 x 2 = 4
  Fukasi_Tbl(1, 7) = 300;     // 共板 1.6t: 2 x 18 = 36
  Tyokkan_Rec = {1, 1200};
  SetuKuti_Tbl = {-5, 1, 2, 3};
  KaesiSiro_Tbl = {0, 15, 0, 0};
  const struct {
    const char* name;
    std::size_t size;
    std::size_t offset;
    int value;
  } files[] = {{"ダクト補正.txt", 140, 42, -7},   {"ダクト補正.txt", 140, 138, 999}, {"形状別直寸法.txt", 42, 40, 12},
               {"ツマ板分割.txt", 46, 44, 3},      {"閉止板フカシ.txt", 42, 2, 9},    {"閉止板フカシ.txt", 42, 4, 5},
               {"閉止板フカシ.txt", 42, 36, 300},  {"直管短管.txt", 4, 0, 1},        {"直管短管.txt", 4, 2, 1200},
               {"接続口寸法.txt", 8, 0, -5},       {"返しシロ.txt", 8, 2, 15}};
  for (const auto& f : files) {
    SCOPED_TRACE(std::string(f.name) + " @" + std::to_string(f.offset));
    Save(f.name);
    const std::string bytes = Bytes(Masters() / f.name);
    ASSERT_EQ(bytes.size(), f.size);
    EXPECT_EQ(Int16_At(bytes, f.offset), f.value);
  }
  EXPECT_EQ(Master_Path, (home / "src" / "ﾏｽﾀ").string() + "/");
}

TEST_F(TransferSettingsTest, LoadsFullShortAndMissingFilesAndStoringKeepsALongerTail) {
  // A hand-built 閉止板フカシ image: element e of the 21 holds 100 + e.
  std::string image;
  for (int e = 0; e < 21; ++e) image += {static_cast<char>(100 + e), 0};
  Put(Masters() / "閉止板フカシ.txt", image);
  Load("閉止板フカシ.txt");
  EXPECT_EQ(Fukasi_Tbl(1, 1), 100);
  EXPECT_EQ(Fukasi_Tbl(3, 1), 102);  // offset 4
  EXPECT_EQ(Fukasi_Tbl(2, 7), 119);  // 1 + 3 x 6 = 19

  // Short: the three bytes there give element 0, element 1 reads 0x0001 from its one byte; the rest 0.
  Tyokkan_Rec = {7, 7};
  Put(Masters() / "直管短管.txt", std::string("\x01\x00\x01", 3));
  Load("直管短管.txt");
  EXPECT_EQ(Tyokkan_Rec.Plasma_Cut, 1);
  EXPECT_EQ(Tyokkan_Rec.Nimai_WH, 1);

  // Missing: every value 0, also after values were loaded.
  SetuKuti_Tbl = {1, 2, 3, 4};
  Load("接続口寸法.txt");
  EXPECT_EQ(SetuKuti_Tbl, (std::array<int16_t, 4>{0, 0, 0, 0}));

  // A longer file: record 1 is rewritten, the tail stays.
  Put(Masters() / "返しシロ.txt", std::string(8, '\0') + "TAIL");
  KaesiSiro_Tbl = {1, 2, 3, 4};
  Save("返しシロ.txt");
  EXPECT_EQ(Bytes(Masters() / "返しシロ.txt"), std::string("\x01\x00\x02\x00\x03\x00\x04\x00TAIL", 12));

  // An unknown name does nothing.
  Load("Haze_M.txt");
  Save("Haze_M.txt");
  EXPECT_FALSE(std::filesystem::exists(Masters() / "Haze_M.txt"));
}

TEST_F(TransferSettingsTest, FolderFilesKeepAPathWithABlankAndTheStartOption) {
  Tensou_Folder = "/mnt/mrx 4/転送";
  MRX4_Folder = "/opt/MRX 4";
  MRX4_Kidou = 1;
  Save("ファイル保存.txt");
  Save("MRX保存.txt");
  EXPECT_EQ(Bytes(Masters() / "ファイル保存.txt"), vb::ToCP932("/mnt/mrx 4/転送") + "\r\n");
  EXPECT_EQ(Bytes(Masters() / "MRX保存.txt"), "\"/opt/MRX 4\"\r\n1\r\n");
  Reset_Transfer_Settings_State();
  Load("ファイル保存.txt");
  Load("MRX保存.txt");
  EXPECT_EQ(Tensou_Folder, "/mnt/mrx 4/転送");
  EXPECT_EQ(MRX4_Folder, "/opt/MRX 4");
  EXPECT_EQ(MRX4_Kidou, 1);

  MRX4_Kidou = 0;
  Save("MRX保存.txt");
  EXPECT_EQ(Bytes(Masters() / "MRX保存.txt"), "\"/opt/MRX 4\"\r\n0\r\n");
}

// The two folder files are made at their first use, naming the default transfer folder (made as well, and
// taken too for a file that names none) and no MRX4 start; a MRX保存.txt cut short stops the start with a
// message naming it.
TEST_F(TransferSettingsTest, TheFolderFilesAreMadeAtFirstUseAndAFileCutShortIsNamed) {
  const std::string folder = (vb::HomeFolder() / "MRX4転送").string();
  EXPECT_TRUE(TransSetting_LoadAll());
  EXPECT_EQ(Tensou_Folder, folder);
  EXPECT_TRUE(vb::Dir_Exists(folder));
  EXPECT_EQ(MRX4_Kidou, 0);
  EXPECT_EQ(Bytes(Masters() / "ファイル保存.txt"), vb::ToCP932(folder) + "\r\n");
  EXPECT_EQ(Bytes(Masters() / "MRX保存.txt"), "\"\"\r\n0\r\n");

  Put(Masters() / "ファイル保存.txt", "/tmp/x\r\n");
  Put(Masters() / "MRX保存.txt", "\"/opt/m\"\r\n");
  dialogs.Answer(vb::vbOK);
  EXPECT_FALSE(TransSetting_LoadAll());
  ASSERT_EQ(dialogs.Transcript().size(), 1U);
  EXPECT_NE(dialogs.Transcript()[0].prompt.find("MRX保存.txt"), std::string::npos);

  Put(Masters() / "MRX保存.txt", "\"/opt/m\"\r\n1\r\n");
  EXPECT_TRUE(TransSetting_LoadAll());
  EXPECT_EQ(Tensou_Folder, "/tmp/x");
  EXPECT_EQ(MRX4_Kidou, 1);

  Put(Masters() / "ファイル保存.txt", "");
  EXPECT_TRUE(TransSetting_LoadAll());
  EXPECT_EQ(Tensou_Folder, folder);
}

}  // namespace
}  // namespace mrx6::mrx4
