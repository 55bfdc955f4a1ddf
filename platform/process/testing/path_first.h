// A folder first on PATH while the guard lives, as a user puts the suite's folder, or a program's, on
// PATH; PATH goes back as it was when the guard ends. Guards end in the reverse order they began.
//
//   std::optional<vb::testing::Path_First> suite;
//   suite.emplace(MRX6_PROGRAM_FOLDER);   // in SetUp, after the base fixture's
//   suite.reset();                        // in TearDown, before the base fixture's
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace vb::testing {

class Path_First {
 public:
  explicit Path_First(const std::filesystem::path& folder) : was_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    ::setenv("PATH", (folder.string() + (was_.empty() ? "" : ":" + was_)).c_str(), 1);
  }
  ~Path_First() { ::setenv("PATH", was_.c_str(), 1); }
  Path_First(const Path_First&) = delete;
  Path_First& operator=(const Path_First&) = delete;

 private:
  std::string was_;
};

// PATH holding that folder alone while the guard lives, as on a machine where nothing of the suite is on
// PATH: a test that looks for the suite where there is none finds none, even with the suite installed in
// the machine's own folders (/usr/bin, whose share/helmcam holds its files). PATH goes back as it was.
//
//   vb::testing::Path_Only nowhere(dir / "no-suite");   // an empty folder of the test's own
class Path_Only {
 public:
  explicit Path_Only(const std::filesystem::path& folder) : was_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    std::filesystem::create_directories(folder);
    ::setenv("PATH", folder.c_str(), 1);
  }
  ~Path_Only() { ::setenv("PATH", was_.c_str(), 1); }
  Path_Only(const Path_Only&) = delete;
  Path_Only& operator=(const Path_Only&) = delete;

 private:
  std::string was_;
};

}  // namespace vb::testing
