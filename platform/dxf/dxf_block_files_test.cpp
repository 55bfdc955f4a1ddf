// The blocks of a drawing are scratch files of the read: kept in the block folder only while the drawing
// is read and looked up by the names the reader holds, nothing reads them after a kill, so none is
// flushed to the disk or built beside its name first. Every flush the test program asks of the system is
// seen here: this program's own fsync and fdatasync stand in front of the C library's.
#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_recording_sink_test_support.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"

namespace {

// The paths flushed while `Counting` is set.
bool Counting = false;
std::vector<std::string>& Flushed() {
  static std::vector<std::string> paths;
  return paths;
}

void Note(int fd) {
  if (!Counting) return;
  char link[PATH_MAX] = {};
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(proc.c_str(), link, sizeof link - 1);
  Flushed().push_back(n > 0 ? std::string(link, static_cast<std::size_t>(n)) : proc);
}

}  // namespace

extern "C" int fsync(int fd) {
  Note(fd);
  static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
  return real(fd);
}

extern "C" int fdatasync(int fd) {
  Note(fd);
  static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fdatasync"));
  return real(fd);
}

namespace dxf {
namespace block_files_test {
namespace {

namespace fs = std::filesystem;

// Three blocks of one line each, inserted once each: the lines arrive after their insertion points.
TEST(DXFBlockFilesTest, TheBlocksOfADrawingAreKeptWithoutAFlushAndReadBack) {
  const fs::path folder = vb::testing::FreshTestFolder();
  const fs::path blocks = folder / "Temp";
  fs::create_directories(blocks);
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
  reader.BlockFolder = blocks;
  Flushed().clear();
  Counting = true;
  const int32_t rc = reader.ReadFile(drawing);
  Counting = false;
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"INSERT 0 (100,0)", "LINE 0 (0,1)-(10,1)", "INSERT 0 (200,0)",
                                                  "LINE 0 (0,2)-(10,2)", "INSERT 0 (300,0)", "LINE 0 (0,3)-(10,3)",
                                                  "END"}));
  EXPECT_EQ(Flushed(), std::vector<std::string>{});
  // Each block under its own name, and nothing beside it.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(blocks)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Block01.dxf", "Block02.dxf", "Block03.dxf"}));
}

}  // namespace
}  // namespace block_files_test
}  // namespace dxf
