// Every reader of text files from outside the suite (the CAD-link files of Tfas, CADEWA and the CSV link,
// the Revit and Rebro XML, the names in a DXF drawing) takes one file alike whether it was saved in
// Shift_JIS, in UTF-8 or in UTF-8 with its byte-order mark, and takes nothing of a file in UTF-16 or UTF-32
// (its loader then refuses the file once, naming the encoding), where read as Shift_JIS the UTF-8 name
// 北系統 became 蛹礼ｳｻ邨ｱ and UTF-16 made one junk member of every line. XML says its own encoding, and
// the XML readers take UTF-16 and UTF-32 as the document says.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mrx6/cadlink/cadewa_load.h"
#include "mrx6/cadlink/cadewa_read.h"
#include "mrx6/cadlink/cadlink_fixture.h"
#include "mrx6/cadlink/cadewa_test_lines.h"
#include "mrx6/cadlink/csvlink_read.h"
#include "mrx6/cadlink/link_xml.h"
#include "mrx6/cadlink/tfas_load.h"
#include "mrx6/cadlink/tfas_read.h"
#include "mrx6/cadlink/tfas_test_blocks.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"
#include "platform/text/utf8.h"

namespace mrx6 {
namespace {

const std::string kName = "北系統";

// The UTF-8 text in UTF-16 or UTF-32 of either byte order (every character here is in the basic plane).
std::string Wide(const std::string& utf8, int unit, bool big_endian, bool mark) {
  std::vector<char32_t> code_points;
  if (mark) code_points.push_back(0xFEFF);
  for (std::size_t i = 0; i < utf8.size();) code_points.push_back(vb::utf8::Next(utf8, i));
  std::string out;
  for (const char32_t cp : code_points) {
    for (int k = 0; k < unit; ++k) {
      const int shift = 8 * (big_endian ? unit - 1 - k : k);
      out += static_cast<char>((cp >> shift) & 0xFF);
    }
  }
  return out;
}

std::filesystem::path Scratch_File() {
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  const std::filesystem::path folder = std::filesystem::path(dir != nullptr ? dir : "/tmp") / "outside_encoding";
  std::filesystem::create_directories(folder);
  return folder / "drawing.dxf";
}

struct Reader {
  const char* name;
  std::string text;  // the file as UTF-8 text
  // The name the reader took from the file's bytes; nullopt when it took nothing of the file.
  std::function<std::optional<std::string>(const std::string& bytes)> read;
  bool xml = false;
};

std::vector<Reader> Readers() {
  std::vector<Reader> readers;
  readers.push_back({"CSV link", "head\r\n1,0," + kName + ",7\r\n", [](const std::string& bytes) -> std::optional<std::string> {
                       const std::vector<CSVLink_Line> lines = CSVLink_Lines(bytes);
                       if (lines.empty()) return std::nullopt;
                       if (!lines[0].error.empty()) return "error: " + lines[0].error;
                       return lines[0].fields.at(2);
                     }});
  testing::Tfas_Block block;
  block.name = kName;
  block.number = "1";
  readers.push_back({"Tfas", testing::Tfas_File({block}), [](const std::string& bytes) -> std::optional<std::string> {
                       const Tfas_Result r = Tfas_Parse(bytes, {false, 1740, 100});
                       if (r.rows.empty()) return std::nullopt;
                       return r.rows[0].data.Kei_Str1;
                     }});
  // CADEWA's fields stand at Shift_JIS byte columns; its UTF-8 form is the same file saved again as UTF-8.
  const std::string cadewa = testing::Cadewa_Head() +
                             testing::Cadewa_Header_Line({"140101", "1", kName, "1"}) + "\r\n" +
                             testing::Cadewa_Value_Line({"400", "300", "400", "300", "1000"}) + "\r\n";
  readers.push_back({"CADEWA", vb::FromCP932(cadewa), [](const std::string& bytes) -> std::optional<std::string> {
                       const CADEWA_Result r = CADEWA_Read(bytes, false);
                       if (r.members.empty()) return std::nullopt;
                       return r.members[0].data.Kei_Str1;
                     }});
  readers.push_back({"DXF names",
                     "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nTEXT\r\n8\r\n" + kName + "\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n",
                     [](const std::string& bytes) -> std::optional<std::string> {
                       const std::filesystem::path file = Scratch_File();
                       vb::WriteFileBytes(file, bytes);
                       const std::vector<std::string> lines = dxf::LoadDXFLines(file);
                       if (lines.empty()) return std::nullopt;
                       return lines.at(7);
                     }});
  readers.push_back({"Revit and Rebro XML", "<root><name>" + kName + "</name></root>",
                     [](const std::string& bytes) -> std::optional<std::string> {
                       pugi::xml_document doc;
                       std::string error;
                       if (!Link_Xml_Parse(bytes, doc, error)) return std::nullopt;
                       return Link_Xml_Text(doc.child("root").child("name"));
                     },
                     true});
  return readers;
}

TEST(OutsideEncoding, every_reader_takes_shift_jis_and_utf8_alike_and_nothing_of_utf16_or_utf32) {
  for (const Reader& reader : Readers()) {
    SCOPED_TRACE(reader.name);
    struct Saved {
      const char* as;
      std::string bytes;
      bool taken;
    };
    const Saved files[] = {
        {"Shift_JIS", vb::ToCP932(reader.text), true},
        {"UTF-8", reader.text, true},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + reader.text, true},
        {"UTF-16LE with its mark", Wide(reader.text, 2, false, true), reader.xml},
        {"UTF-16BE without a mark", Wide(reader.text, 2, true, false), reader.xml},
        {"UTF-32LE with its mark", Wide(reader.text, 4, false, true), reader.xml},
    };
    for (const Saved& f : files) {
      SCOPED_TRACE(f.as);
      const std::optional<std::string> name = reader.read(f.bytes);
      if (f.taken) {
        EXPECT_EQ(name, kName);
      } else {
        EXPECT_EQ(name, std::nullopt);
      }
    }
  }
}

class OutsideEncodingLoadTest : public testing::CADLinkTest {};

// Each loader refuses the file once, before the rows of the last import are touched, naming the file and
// the encoding it is in, where the CSV link refused every line for a cause that was not the lines'.
TEST_F(OutsideEncodingLoadTest, each_loader_refuses_a_utf16_file_once_and_leaves_the_last_rows) {
  struct Loader {
    const char* name;
    std::string file;  // its name in the home folder
    std::string text;
    const char* title;
    std::function<void()> run;
  };
  testing::Tfas_Block block;
  block.name = kName;
  block.number = "1";
  const Loader loaders[] = {
      {"CSV link", "LINK.csv", "head\r\n1,0," + kName + ",7\r\n", "CADLinkエラー", [] { CSVLink_Read(); }},
      {"Tfas", "JOB.DCD", testing::Tfas_File({block}), "CADLinkエラー", [] { Tfas_Read(); }},
      {"CADEWA", "JOB.PL2", testing::Cadewa_Head(), CADEWA_Data_Error_Title, [] { CADEWA_Load(); }},
  };
  for (const Loader& l : loaders) {
    SCOPED_TRACE(l.name);
    One_Earlier_Row();
    const std::filesystem::path file = home_ / l.file;
    for (const bool big_endian : {false, true}) {
      vb::WriteFileBytes(file, Wide(l.text, 2, big_endian, !big_endian));
      CADLink_FileName = file.string();
      CADLink_FileTitle = l.file;
      CADLink_FileExt = l.file.substr(l.file.size() - 3);
      const std::size_t boxes = dialogs.Transcript().size();
      dialogs.Answer(vb::vbOK,
                     "「" + file.string() + "」はUTF-16のファイルです。Shift_JIS (CP932) か UTF-8 のファイルを読み込んでください。",
                     l.title);
      l.run();
      EXPECT_EQ(dialogs.Transcript().size(), boxes + 1);
      const auto rows = LinkRowsByName();
      ASSERT_EQ(rows.size(), 1u);
      EXPECT_EQ(rows[0].at("ID").AsDouble(), 9);
    }
  }
}

}  // namespace
}  // namespace mrx6
