#include "platform/process/launch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/files/test_folder.h"

namespace {

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Arguments reach the program one by one, untouched by any shell: blanks, quotes, ";" and "$" stay
// literal, and the started program runs in the folder asked for.
TEST(Launch, PassesArgumentsLiterallyAndStartsInTheFolder) {
  const auto dir = vb::testing::FreshTestFolder();
  const std::vector<std::string> args = {"-c", "pwd > out.txt; for a in \"$@\"; do echo \"[$a]\" >> out.txt; done",
                                         "sh", "a b", "x;rm -rf /", "$HOME", "再起動", ""};
  const int status = vb::Launch("/bin/sh", args, {.working_folder = dir, .window = vb::WindowStyle::Normal, .wait = true});
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Slurp(dir / "out.txt"),
            std::filesystem::canonical(dir).string() + "\n[a b]\n[x;rm -rf /]\n[$HOME]\n[再起動]\n[]\n");
}

// The output can go to a file instead of memory; standard error is dropped either way.
TEST(Launch, RunAndReadCanWriteTheOutputToAFile) {
  const auto dir = vb::testing::FreshTestFolder();
  const vb::RunOutput run = vb::RunAndRead("sh", {"-c", "printf 'a,\"b\"\\n'; echo lost >&2; exit 4"}, dir / "out.csv");
  EXPECT_EQ(run.exit_status, 4);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(Slurp(dir / "out.csv"), "a,\"b\"\n");
  EXPECT_THROW(vb::RunAndRead("sh", {"-c", "true"}, dir / "no" / "such" / "out.csv"), vb::LaunchError);
}

TEST(Launch, ReportsTheExitStatusWhenWaiting) {
  EXPECT_EQ(vb::Launch("sh", {"-c", "exit 3"}, {.working_folder = {}, .window = vb::WindowStyle::Normal, .wait = true}), 3);  // found on PATH
}

TEST(Launch, AFailureToStartIsAnErrorNamingTheProgram) {
  const auto dir = vb::testing::FreshTestFolder();
  struct Case {
    std::filesystem::path program;
    vb::LaunchOptions options;
  };
  std::ofstream(dir / "not_executable") << "#!/bin/sh\n";
  const Case cases[] = {
      {dir / "Ruza", {}},                                  // missing
      {dir / "not_executable", {}},                        // no execute permission
      {"no-such-program-on-path-4711", {}},                // not on PATH
      {"/bin/true", {.working_folder = dir / "missing", .window = vb::WindowStyle::Normal, .wait = false}},  // the folder to start in is missing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program.string());
    try {
      vb::Launch(c.program, {}, c.options);
      ADD_FAILURE() << "started";
    } catch (const vb::LaunchError& e) {
      EXPECT_EQ(e.Program(), c.program.string());
      EXPECT_NE(std::string(e.what()).find(c.program.string()), std::string::npos) << e.what();
    }
  }
}

TEST(Launch, DoesNotWaitUnlessAsked) {
  const int pid = vb::Launch("/bin/sleep", {"0.2"});
  EXPECT_GT(pid, 0);
  // Still running: the call came back before the program ended.
  EXPECT_EQ(kill(pid, 0), 0);
}

// Copies run side by side, each ends with its own status, sees the caller's memory as it stood and
// changes only its own; a copy whose work throws ends with 1 and never comes back into the caller.
TEST(Launch, CopiesRunSideBySideEndWithTheirOwnStatus) {
  int shared = 7;
  const int slow = vb::Fork_Awaited([&shared] {
    ::usleep(200000);
    return shared - 3;
  });
  const int quick = vb::Fork_Awaited([&shared] {
    shared = 100;
    return shared - 95;
  });
  EXPECT_EQ(vb::Wait_Ended(quick), 5);
  EXPECT_EQ(shared, 7);
  EXPECT_EQ(kill(slow, 0), 0);  // not reaped behind the caller's back
  EXPECT_EQ(vb::Wait_Ended(slow), 4);
  EXPECT_THROW(vb::Wait_Ended(slow), vb::LaunchError);  // collected once
  const int throwing = vb::Fork_Awaited([]() -> int { throw std::runtime_error("no"); });
  EXPECT_EQ(vb::Wait_Ended(throwing), 1);
}

TEST(InstanceLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  const auto file = vb::testing::FreshTestFolder() / "mrx6.lock";
  vb::InstanceLock first, second;
  ASSERT_TRUE(first.Acquire(file));
  EXPECT_FALSE(second.Acquire(file));
  EXPECT_FALSE(second.Held());
  first.Release();
  EXPECT_TRUE(second.Acquire(file));
}

TEST(InstanceLock, ReadersShareTheLockAndKeepAWriterOut) {
  const auto file = vb::testing::FreshTestFolder() / "MRX6.lock";
  vb::InstanceLock writer, reader1, reader2;
  EXPECT_THROW(reader1.AcquireShared(file), vb::RuntimeError);  // a reader makes no lock file
  ASSERT_TRUE(writer.Acquire(file));
  EXPECT_FALSE(reader1.AcquireShared(file));
  writer.Release();
  EXPECT_TRUE(reader1.AcquireShared(file));
  EXPECT_TRUE(reader2.AcquireShared(file));
  EXPECT_FALSE(writer.Acquire(file));
  reader1.Release();
  EXPECT_FALSE(writer.Acquire(file));
  reader2.Release();
  EXPECT_TRUE(writer.Acquire(file));
}

TEST(InstanceLock, TheHolderNamesItselfInTheFile) {
  const auto file = vb::testing::FreshTestFolder() / "viewer.lock";
  EXPECT_EQ(vb::InstanceLock::HolderPid(file), 0);  // no file yet
  vb::InstanceLock lock;
  ASSERT_TRUE(lock.Acquire(file));
  EXPECT_EQ(vb::InstanceLock::HolderPid(file), getpid());
}

TEST(InstanceLock, AWaitWithATimeLimitGivesUpOrTakesTheLockWhenLetGo) {
  const auto file = vb::testing::FreshTestFolder() / "viewer.lock";
  vb::InstanceLock first, second;
  ASSERT_TRUE(first.Acquire(file));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(second.AcquireWaiting(file, std::chrono::milliseconds(150)));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
  EXPECT_FALSE(second.Held());

  std::thread letter([&first] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    first.Release();
  });
  EXPECT_TRUE(second.AcquireWaiting(file, std::chrono::seconds(5)));
  letter.join();
  EXPECT_TRUE(second.Held());
}

TEST(InstanceLock, AFileThatCannotBeOpenedIsAnError) {
  vb::InstanceLock lock;
  EXPECT_THROW(lock.Acquire(vb::testing::FreshTestFolder() / "no" / "folder" / "x.lock"), vb::RuntimeError);
}

}  // namespace
