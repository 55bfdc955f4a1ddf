#include "platform/picture/bmp_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/text/error.h"

namespace vb {
namespace {

uint32_t Le32(const std::vector<uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// The test's own scratch folder: two runs of the suite at once must not write one file in the shared
// temporary folder.
std::filesystem::path Scratch() {
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  std::filesystem::path p = std::filesystem::path(dir && *dir ? dir : ::testing::TempDir()) / "bmp_file";
  std::filesystem::create_directories(p);
  return p;
}

TEST(BmpFile, ASolidBitmapHasItsSizePaddedRowsAndTheColourInBlueGreenRedOrder) {
  const auto file = Scratch() / "solid.bmp";
  WriteSolidBmp(file, 3, 2, 0xFF99D9EA);
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Rows of 3 pixels take 9 bytes, padded to 12; 54 + 2 × 12 = 78 bytes.
  ASSERT_EQ(b.size(), 78u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(Le32(b, 2), 78u);
  EXPECT_EQ(Le32(b, 10), 54u);
  EXPECT_EQ(Le32(b, 18), 3u);
  EXPECT_EQ(Le32(b, 22), 2u);
  EXPECT_EQ(b[28], 24);
  for (std::size_t y = 0; y < 2; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      const std::size_t at = 54 + y * 12 + x * 3;
      EXPECT_EQ(b[at], 0xEA);
      EXPECT_EQ(b[at + 1], 0xD9);
      EXPECT_EQ(b[at + 2], 0x99);
    }
    EXPECT_EQ(b[54 + y * 12 + 9], 0);
  }
  std::filesystem::remove(file);
  EXPECT_THROW(WriteSolidBmp(Scratch() / "no" / "such" / "x.bmp", 1, 1, 0), RuntimeError);
}

}  // namespace
}  // namespace vb
