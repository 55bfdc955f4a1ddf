// Helpers of the data layer's tests.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/db/db_error.h"

namespace db::test {

// A fresh folder per test for the database files it writes: under $HELMCAM_TEST_OUTPUT when the test
// runs from CTest (so the files can be looked at afterwards), else under the system temp folder.
inline std::filesystem::path FreshDir() {
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  const std::filesystem::path base =
      out && *out ? std::filesystem::path(out) : std::filesystem::temp_directory_path() / "helmcam-db-test";
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  std::filesystem::path dir = base / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The message of the db::Error that `f` throws, so a test can check that it names the culprit.
inline std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Error& e) {
    return e.what();
  }
  return "(no error)";
}

}  // namespace db::test
