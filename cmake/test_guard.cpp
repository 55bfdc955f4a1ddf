// Built into every test program that runs on GoogleTest's main (cmake/test_run.cmake adds it), so that
// no test of the run depends on the machine it runs on or can hold the run up:
//  - A suite installed on the machine is not found. Each folder of PATH outside the source and build
//    trees that holds a program of the suite (/usr/bin after `apt install`, and /bin beside it) stands,
//    for this test program, as a folder of links to everything else it holds: the system's tools are
//    there, the installed mrx6, ruza, glimmark and dbmend (and their share/helmcam beside them) are not.
//    A test finds the build tree's programs and the stand-ins it puts on PATH itself, nothing else.
//  - What it started ends with it: at its end every process it started and left running (a program a
//    test launched and never closed) is ended with its own children, so that none keeps the output CTest
//    reads open after the test program is gone, which would stall the run past any time limit.
//  - It ends itself within its limit, a little before CTest's, telling so, and ends what it started.
//  - A test that passed leaves nothing in the scratch: its own folder (HELMCAM_TEST_OUTPUT/<suite>.<name>,
//    the one vb::testing::FreshTestFolder makes) goes at its end. The scratch is RAM, and a whole run's
//    passing tests had left several GB in it. A failed test keeps its folder for a look, and a run asked
//    for the pictures (HELMCAM_TEST_PNG=1) keeps every folder.
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kSuitePrograms[] = {"mrx6", "ruza", "glimmark", "dbmend"};

bool Inside(const fs::path& folder, const char* tree) {
  const std::string f = folder.lexically_normal().string(), t = fs::path(tree).lexically_normal().string();
  return f == t || f.rfind(t + "/", 0) == 0;
}

bool Holds_Suite_Program(const fs::path& folder) {
  for (const char* name : kSuitePrograms)
    if (::access((folder / name).c_str(), X_OK) == 0) return true;
  return false;
}

// The folder of links to everything `folder` holds but the suite's programs.
bool Make_Shadow(const fs::path& folder, const fs::path& shadow) {
  std::error_code ec;
  fs::remove_all(shadow, ec);
  fs::create_directories(shadow, ec);
  if (ec) return false;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    bool suite = false;
    for (const char* p : kSuitePrograms) suite = suite || name == p;
    if (!suite) fs::create_symlink(it->path(), shadow / name, ec), ec.clear();
  }
  return true;
}

fs::path Shadow_Root() {
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  const fs::path base = out != nullptr && *out != '\0' ? fs::path(out) : fs::temp_directory_path();
  return base / ("installed-suite-hidden." + std::to_string(::getpid()));
}

void Hide_Installed_Suite() {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return;
  std::string kept;
  bool changed = false;
  int n = 0;
  const std::string list = path;
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    std::string entry = list.substr(start, end - start);
    start = end + 1;
    if (!entry.empty() && !Inside(entry, HELMCAM_TEST_GUARD_SOURCE_DIR) && !Inside(entry, HELMCAM_TEST_GUARD_BUILD_DIR) &&
        Holds_Suite_Program(entry)) {
      const fs::path shadow = Shadow_Root() / std::to_string(n++);
      if (Make_Shadow(entry, shadow)) {
        entry = shadow.string();
        changed = true;
      }
    }
    kept += (kept.empty() ? "" : ":") + entry;
  }
  if (changed) ::setenv("PATH", kept.c_str(), 1);
}

// Every process below this one (its children, theirs, ...), from /proc.
std::vector<pid_t> Descendants() {
  std::multimap<pid_t, pid_t> children;
  if (DIR* d = ::opendir("/proc")) {
    while (dirent* e = ::readdir(d)) {
      const pid_t pid = static_cast<pid_t>(std::atoi(e->d_name));
      if (pid <= 0) continue;
      char file[64];
      std::snprintf(file, sizeof file, "/proc/%d/stat", pid);
      if (std::FILE* f = std::fopen(file, "r")) {
        char line[1024] = {};
        const std::size_t got = std::fread(line, 1, sizeof line - 1, f);
        std::fclose(f);
        line[got] = '\0';
        // pid (name) state ppid ...: the name may hold spaces and parentheses; it ends at the last ')'.
        if (const char* close = std::strrchr(line, ')')) {
          char state = 0;
          int ppid = 0;
          if (std::sscanf(close + 1, " %c %d", &state, &ppid) == 2) children.emplace(ppid, pid);
        }
      }
    }
    ::closedir(d);
  }
  std::vector<pid_t> found;
  std::vector<pid_t> todo{::getpid()};
  while (!todo.empty()) {
    const pid_t p = todo.back();
    todo.pop_back();
    const auto [first, last] = children.equal_range(p);
    for (auto it = first; it != last; ++it) {
      found.push_back(it->second);
      todo.push_back(it->second);
    }
  }
  return found;
}

void End_What_It_Started() {
  for (const pid_t p : Descendants()) ::kill(p, SIGKILL);
}

void Remove_Shadow() {
  std::error_code ec;
  fs::remove_all(Shadow_Root(), ec);
}

void At_End() {
  End_What_It_Started();
  Remove_Shadow();
}

// Ends the program a little before CTest's limit, saying so, with what it started.
void Watch(int seconds) {
  std::thread([seconds] {
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    std::fprintf(stderr, "\nthe test program ran past its limit of %d s and ends itself\n", seconds);
    std::fflush(nullptr);
    At_End();
    std::_Exit(124);
  }).detach();
}

class Passed_Folders_Removed : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo& info) override {
    const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
    const char* png = std::getenv("HELMCAM_TEST_PNG");
    if (out == nullptr || *out == '\0' || (png != nullptr && std::strcmp(png, "1") == 0)) return;
    if (info.result() == nullptr || info.result()->Failed()) return;
    std::error_code ec;
    fs::remove_all(fs::path(out) / (std::string(info.test_suite_name()) + "." + info.name()), ec);
  }
};

const bool guarded = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new Passed_Folders_Removed);
  Hide_Installed_Suite();
  std::atexit(At_End);
  Watch(HELMCAM_TEST_GUARD_LIMIT);
  return true;
}();

}  // namespace
