// A fresh, empty folder per test under the test output folder (or the system's temporary folder).
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace vb::testing {

inline std::filesystem::path FreshTestFolder() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  const std::filesystem::path base =
      out != nullptr && *out != '\0' ? std::filesystem::path(out) : std::filesystem::temp_directory_path() / "platform_files_test";
  std::filesystem::path dir = base / (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Whether the tests are to write the pictures they draw for a person to look at (HELMCAM_TEST_PNG=1):
// nothing compares them, so a plain run leaves them out.
inline bool PicturesWanted() {
  const char* wanted = std::getenv("HELMCAM_TEST_PNG");
  return wanted != nullptr && std::string(wanted) == "1";
}

}  // namespace vb::testing
