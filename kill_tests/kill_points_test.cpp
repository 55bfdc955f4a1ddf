// The kill points themselves, and the platform's writers of whole files cut at each of them: the work's
// threads and the processes it forks are traced and cut like the work itself, so a write made by a
// thread of the hand-over's join counts; and wherever the plain writers (WriteFileBytes, WriteTextFile,
// FileCopy, Write_File_Whole) are killed, the file under its name is the old one or the new one whole.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "kill_tests/kill_points.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"

namespace {

namespace fs = std::filesystem;
using helmcam::kill::Killed_Run;
using helmcam::kill::Run_Killed_At;

// The bytes of each file, "" for one that is not there.
std::vector<std::string> Contents(const std::vector<fs::path>& files) {
  std::vector<std::string> out;
  for (const fs::path& f : files) out.push_back(fs::exists(f) ? vb::ReadFileBytes(f) : "");
  return out;
}

// Work that writes nothing itself: a thread of it replaces two files, a process it forks a third.
void Work_Of_Others(const fs::path& dir) {
  std::thread writer([&dir] {
    vb::WriteFileBytes(dir / "thread1", std::string(3000, 'T'));
    vb::WriteFileBytes(dir / "thread2", std::string(3000, 'U'));
  });
  writer.join();
  const pid_t child = ::fork();
  if (child == 0) {
    try {
      vb::WriteFileBytes(dir / "child", std::string(3000, 'C'));
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the child's write failed");
}

TEST(KillPoints, TheWorksThreadsAndChildrenAreTracedAndCutAtTheirWrites) {
  const fs::path dir = vb::testing::FreshTestFolder();
  const std::vector<fs::path> files = {dir / "thread1", dir / "thread2", dir / "child"};
  for (const fs::path& f : files) vb::WriteFileBytes(f, "old");
  const std::vector<std::string> before = Contents(files);
  const auto work = [&dir] { Work_Of_Others(dir); };

  const Killed_Run whole = Run_Killed_At(0, work);
  ASSERT_TRUE(whole.Finished);
  const std::vector<std::string> after = Contents(files);
  ASSERT_NE(after, before);
  // The work itself, its thread and its child; each file made beside its name, written and renamed in:
  // three calls a file at least, all of them by the thread and the child.
  EXPECT_GE(whole.Traced, 3);
  ASSERT_GE(whole.Calls, 9);
  RecordProperty("kill_points", whole.Calls);

  std::vector<bool> new_seen(files.size(), false), old_seen(files.size(), false);
  for (int n = 1; n <= whole.Calls; ++n) {
    SCOPED_TRACE("killed before file-changing call " + std::to_string(n) + " of " + std::to_string(whole.Calls));
    for (const fs::path& f : files) vb::WriteFileBytes(f, "old");
    const Killed_Run run = Run_Killed_At(n, work);
    ASSERT_FALSE(run.Finished);
    const std::vector<std::string> now = Contents(files);
    for (std::size_t k = 0; k < files.size(); ++k) {
      ASSERT_TRUE(now[k] == before[k] || now[k] == after[k]) << files[k] << ": " << now[k].size() << " bytes";
      (now[k] == after[k] ? new_seen : old_seen)[k] = true;
    }
  }
  // Each file's writes were cut before it took its name, the thread's after it too (the child's rename is
  // the work's last call).
  for (std::size_t k = 0; k < files.size(); ++k) {
    EXPECT_TRUE(old_seen[k]) << files[k];
    if (k < 2) { EXPECT_TRUE(new_seen[k]) << files[k]; }
  }
}

TEST(KillPoints, ThePlainWritersLeaveTheOldFileOrTheNewOneWhereverTheyAreKilled) {
  const fs::path dir = vb::testing::FreshTestFolder();
  const fs::path file = dir / "Setup.Ent";
  const std::string old(3840, 'o'), fresh = std::string(5000, 'n');
  vb::WriteFileBytes(dir / "source", fresh);
  struct Writer {
    const char* name;
    std::function<void()> write;
  };
  const Writer writers[] = {
      {"WriteFileBytes", [&] { vb::WriteFileBytes(file, fresh); }},
      {"WriteTextFile", [&] { vb::WriteTextFile(file, fresh, vb::TextEncoding::CP932); }},
      {"FileCopy", [&] { vb::FileCopy(dir / "source", file); }},
      {"Write_File_Whole", [&] { vb::Write_File_Whole(file, fresh); }},
  };
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    vb::WriteFileBytes(file, old);
    const Killed_Run whole = Run_Killed_At(0, w.write);
    ASSERT_TRUE(whole.Finished);
    ASSERT_EQ(vb::ReadFileBytes(file), fresh);
    ASSERT_GE(whole.Calls, 3);
    for (int n = 1; n <= whole.Calls; ++n) {
      SCOPED_TRACE("killed before file-changing call " + std::to_string(n));
      vb::WriteFileBytes(file, old);
      ASSERT_FALSE(Run_Killed_At(n, w.write).Finished);
      const std::string now = vb::ReadFileBytes(file);
      ASSERT_TRUE(now == old || now == fresh) << now.size() << " bytes";
    }
  }
}

}  // namespace
