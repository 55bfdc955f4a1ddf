// The blocks of a drawing are read back from memory at their INSERTs: the read writes no file of them,
// in the folder of the drawing or in the one the program runs in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_recording_sink_test_support.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"

namespace dxf {
namespace block_files_test {
namespace {

namespace fs = std::filesystem;

// Three blocks of one line each, inserted once each: the lines arrive after their insertion points.
TEST(DXFBlockFilesTest, TheBlocksOfADrawingAreReadBackWithoutAFileOfTheirOwn) {
  const fs::path folder = vb::testing::FreshTestFolder();
  std::string text;
  const auto pair = [&text](int code, const std::string& value) {
    char c[8];
    std::snprintf(c, sizeof c, "%3d", code);
    text += std::string(c) + "\r\n" + value + "\r\n";
  };
  pair(0, "SECTION");
  pair(2, "BLOCKS");
  for (int b = 1; b <= 3; ++b) {
    pair(0, "BLOCK");
    pair(2, "B" + std::to_string(b));
    pair(0, "LINE");
    pair(8, "0");
    pair(10, "0");
    pair(20, std::to_string(b));
    pair(11, "10");
    pair(21, std::to_string(b));
    pair(0, "ENDBLK");
  }
  pair(0, "ENDSEC");
  pair(0, "SECTION");
  pair(2, "ENTITIES");
  for (int b = 1; b <= 3; ++b) {
    pair(0, "INSERT");
    pair(2, "B" + std::to_string(b));
    pair(8, "0");
    pair(10, std::to_string(100 * b));
    pair(20, "0");
  }
  pair(0, "ENDSEC");
  pair(0, "EOF");
  const fs::path drawing = folder / "blocks.dxf";
  vb::WriteFileBytes(drawing, text);

  testing::RecordingSink sink;
  Reader reader(sink);
  // Read from within the drawing's folder, so that a file named without a folder lands there too.
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  const int32_t rc = reader.ReadFile(drawing);
  fs::current_path(before);
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"INSERT 0 (100,0)", "LINE 0 (0,1)-(10,1)", "INSERT 0 (200,0)",
                                                  "LINE 0 (0,2)-(10,2)", "INSERT 0 (300,0)", "LINE 0 (0,3)-(10,3)",
                                                  "END"}));
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"blocks.dxf"});
}

}  // namespace
}  // namespace block_files_test
}  // namespace dxf
