#include "platform/files/ini_file.h"

#include <gtest/gtest.h>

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
