#include "platform/files/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/files/file_error.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"

namespace vb {
namespace {

const char* const kLayout =
    "; layout\r\n"
    "[frmMain]\r\n"
    "Left = 120\r\n"
    "Top=80\r\n"
    "Caption=ネスティング\r\n"
    "\r\n"
    "[MyPanel]\r\n"
    "Data=0AFF\r\n";

TEST(IniFile, ReadsSectionsAndKeysWithoutCase) {
  const IniFile ini = IniFile::Parse(kLayout);
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"frmMain", "MyPanel"}));
  EXPECT_EQ(ini.Keys("FRMMAIN"), (std::vector<std::string>{"Left", "Top", "Caption"}));
  EXPECT_EQ(ini.Get("frmmain", "left"), "120");  // blanks around the equals sign dropped
  EXPECT_EQ(ini.GetInt("frmMain", "Top", -1), 80);
  EXPECT_EQ(ini.GetInt("frmMain", "Caption", -1), -1);  // not a number
  EXPECT_EQ(ini.Get("frmMain", "Caption"), "ネスティング");
  EXPECT_EQ(ini.Get("frmMain", "Width", "600"), "600");
  EXPECT_EQ(ini.Get("Other", "Left", "x"), "x");
  EXPECT_EQ(ini.GetBinary("MyPanel", "Data"), "\x0A\xFF");
  EXPECT_FALSE(ini.HasKey("frmMain", "; layout"));
  EXPECT_TRUE(ini.HasSection("mypanel"));
}

TEST(IniFile, RoundTripKeepsOrderCommentsAndLineEnds) {
  const auto dir = testing::FreshTestFolder();
  WriteTextFile(dir / "Ruza.ini", kLayout, TextEncoding::CP932);
  IniFile ini = IniFile::Load(dir / "Ruza.ini", TextEncoding::CP932);
  ini.Save(dir / "same.ini", TextEncoding::CP932);
  EXPECT_EQ(ReadFileBytes(dir / "same.ini"), ReadFileBytes(dir / "Ruza.ini"));

  ini.SetInt("FRMMAIN", "top", 90);         // changes the line in place, keeping the stored name
  ini.Set("frmMain", "Width", "640");       // a new key after the last one, before the blank line
  ini.SetBinary("Dock", "Data", "\x01\xAB");  // a new section at the end
  ini.RemoveKey("frmMain", "Caption");
  ini.Save(dir / "Ruza.ini", TextEncoding::CP932);
  EXPECT_EQ(ReadTextFile(dir / "Ruza.ini", TextEncoding::CP932),
            "; layout\r\n"
            "[frmMain]\r\n"
            "Left = 120\r\n"
            "Top=90\r\n"
            "Width=640\r\n"
            "\r\n"
            "[MyPanel]\r\n"
            "Data=0AFF\r\n"
            "[Dock]\r\n"
            "Data=01AB\r\n");
  ini.RemoveSection("mypanel");
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"frmMain", "Dock"}));
}

TEST(IniFile, NewFileAndErrors) {
  const auto dir = testing::FreshTestFolder();
  IniFile ini;
  ini.Set("言語", "Caption", "登  録");
  ini.Save(dir / "new.ini");
  EXPECT_EQ(ReadFileBytes(dir / "new.ini"), "[言語]\nCaption=登  録\n");
  EXPECT_THROW(ini.Set("a", "k", "two\nlines"), RuntimeError);
  EXPECT_THROW(ini.Set("a", "k=v", "x"), RuntimeError);
  EXPECT_THROW(IniFile::Load(dir / "missing.ini"), FileError);
  // A value CP932 cannot hold fails before the file is touched.
  ini.Set("言語", "Face", "😀");
  EXPECT_THROW(ini.Save(dir / "new.ini", TextEncoding::CP932), FileError);
  EXPECT_EQ(ReadFileBytes(dir / "new.ini"), "[言語]\nCaption=登  録\n");
}

// A save replaces the file whole beside the old one: a program reading the settings meanwhile reads the
// old file to its end, and no temporary is left behind.
TEST(IniFile, ASaveReplacesTheFileWhole) {
  const auto dir = testing::FreshTestFolder();
  const auto file = dir / "Setting.ini";
  WriteFileBytes(file, "[Main]\nSheet=3600\n");
  std::ifstream reader(file, std::ios::binary);
  IniFile ini = IniFile::Load(file);
  ini.Set("Main", "Sheet", "1829");
  ini.Save(file);
  const std::string old((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
  EXPECT_EQ(old, "[Main]\nSheet=3600\n");
  EXPECT_EQ(ReadFileBytes(file), "[Main]\nSheet=1829\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

TEST(IniFile, ReadsLinesAsTheSizeFileReaderDoes) {
  const IniFile ini = IniFile::Parse(
      "  [サイズ]  \r\n"
      "W1 = 500\r\n"
      "w1 = 700\r\n"            // the first occurrence counts, names without case
      "; H1 = 9\r\n"            // a comment
      "  L1=  1200.5 = x \r\n"  // the key ends at the first equals sign
      "[not a section] tail\r\n"
      "F1=\r\n");
  EXPECT_EQ(ini.GetInt("サイズ", "W1", 0), 500);
  EXPECT_FALSE(ini.HasKey("サイズ", "; H1"));
  EXPECT_FALSE(ini.HasKey("サイズ", "H1"));
  EXPECT_EQ(ini.Get("サイズ", "L1"), "1200.5 = x");
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"サイズ"}));
  EXPECT_EQ(ini.Keys("サイズ"), (std::vector<std::string>{"W1", "w1", "L1", "F1"}));
}

// A file with a section twice and a key twice, as hand-edited settings files have: the first section and
// the first key of a name count for reading and setting; removing a key takes every line of it in that
// section, removing a section takes every section of the name. Only ASCII letters fold.
TEST(IniFile, DuplicateNamesAndCaseAcrossChanges) {
  IniFile ini = IniFile::Parse(
      "top=0\n"
      "[Dock]\n"
      "Left=1\n"
      "LEFT=2\n"
      "Ａ=full\n"
      "\n"
      "[dock]\n"
      "Left=3\n"
      "Top=4\n"
      "[Ｄock]\n"
      "Left=5\n");
  EXPECT_FALSE(ini.HasKey("", "top"));  // lines before the first section belong to none
  EXPECT_EQ(ini.Get("DOCK", "left"), "1");
  EXPECT_FALSE(ini.HasKey("Dock", "Top"));  // only the first [Dock] is read
  EXPECT_EQ(ini.Get("dock", "Ａ"), "full");
  EXPECT_FALSE(ini.HasKey("dock", "ａ"));  // full-width letters stay as they are
  EXPECT_EQ(ini.Get("Ｄock", "Left"), "5");
  EXPECT_FALSE(ini.HasSection("ｄock"));

  ini.Set("dock", "left", "10");   // the first line of the name in the first section
  ini.Set("dock", "Width", "20");  // after the section's last key, before its blank line
  ini.Set("Panel", "Height", "30");
  EXPECT_EQ(ini.Get("Dock", "Left"), "10");
  EXPECT_EQ(ini.Get("Dock", "WIDTH"), "20");
  EXPECT_EQ(ini.Get("panel", "height"), "30");
  EXPECT_EQ(ini.Keys("Dock"), (std::vector<std::string>{"Left", "LEFT", "Ａ", "Width"}));

  ini.RemoveKey("Dock", "left");  // both lines of the name
  EXPECT_EQ(ini.Keys("Dock"), (std::vector<std::string>{"Ａ", "Width"}));
  EXPECT_EQ(ini.Get("Dock", "Width"), "20");
  ini.RemoveSection("DOCK");  // both sections of the name, not [Ｄock]
  EXPECT_FALSE(ini.HasSection("Dock"));
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Ｄock", "Panel"}));
  EXPECT_EQ(ini.Get("Panel", "Height"), "30");
  ini.Set("Dock", "Left", "7");  // a new section at the end
  EXPECT_EQ(ini.Get("dock", "left"), "7");
  EXPECT_EQ(ini.Text(), "top=0\n[Ｄock]\nLeft=5\n[Panel]\nHeight=30\n[Dock]\nLeft=7\n");

  // A copy reads and changes on its own.
  IniFile copy = ini;
  copy.Set("Dock", "Left", "8");
  EXPECT_EQ(copy.Get("Dock", "Left"), "8");
  EXPECT_EQ(ini.Get("Dock", "Left"), "7");
}

TEST(IniFile, WholeAndFloatingNumbersWithTheirDefaults) {
  const struct {
    const char* value;
    int32_t whole;     // GetInt with default -7
    double floating;   // GetFloat with default -7.5
  } cases[] = {
      {"42", 42, 42},          {"-42", -42, -42},      {"+5", 5, 5},
      {"$1F", 31, -7.5},       {"0x1f", 31, -7.5},     {"0X10", 16, -7.5},
      {"-$10", -16, -7.5},     {"$FFFFFFFF", -1, -7.5}, {"$", -7, -7.5},
      {"1.5", -7, 1.5},        {".25", -7, 0.25},      {"-2.5e2", -7, -250},
      {"1,5", -7, -7.5},       {"abc", -7, -7.5},      {"12a", -7, -7.5},
      {"", -7, -7.5},          {"99999999999", -7, 99999999999.0}, {"inf", -7, -7.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    IniFile ini;
    ini.Set("s", "k", c.value);
    EXPECT_EQ(ini.GetInt("s", "k", -7), c.whole);
    EXPECT_DOUBLE_EQ(ini.GetFloat("s", "k", -7.5), c.floating);
  }
  const IniFile empty;
  EXPECT_EQ(empty.GetInt("s", "k", 3), 3);
  EXPECT_DOUBLE_EQ(empty.GetFloat("s", "k", 2.5), 2.5);
}

}  // namespace
}  // namespace vb
