// Real Glimmark processes, run headless in a home folder of their own: a second viewer replaces the first,
// and one that does not close (stopped) is ended after the wait. A headless viewer writes its log lines
// ("LOG <text>") to standard output, "RUNNING <pid>" after its one-shot start and "ENDED <pid>" last.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/test_folder.h"
#include "platform/process/launch.h"
#include "platform/process/local_socket.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Viewer {
  int pid = 0;
  fs::path out;
  std::string Output() const { return Slurp(out); }
  bool Ended() const {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
  }
};

class GlimmarkProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = vb::testing::FreshTestFolder() / "home";
    fs::create_directories(home_);
    setenv("HELMCAM_HOME", home_.c_str(), 1);
    setenv("HELMCAM_HEADLESS", "1", 1);
  }
  void TearDown() override {
    for (Viewer& v : started_) {
      // One that has ended was reaped by the launcher, and its process id may name another program's
      // process by now: only one still running is woken and asked to close.
      if (v.Ended()) continue;
      kill(v.pid, SIGCONT);
      vb::SendLocalMessage(Lock(), "close");
      for (int i = 0; i < 100 && !v.Ended(); ++i) std::this_thread::sleep_for(50ms);
      if (!v.Ended()) kill(v.pid, SIGKILL);
    }
  }
  fs::path Lock() const { return home_ / "Glimmark3DByQuenlor.lock"; }

  // A viewer a test stops is started in a session of its own. A stopped process is exposed to job
  // control: when the process group it shares with this test program is orphaned (the shell that started
  // the run in the background ends, as a batch job or a CI step does, while the run goes on), the system
  // hangs up the group's stopped members, the viewer ends without a word, and the new viewer rightly
  // takes over at once, long before its wait. Alone in its session the viewer stays stopped until the new
  // viewer ends it. setsid execs the viewer in place (the shell is no group leader), so the process id
  // stays the one Launch returned.
  enum class Session { Shared, Own };
  Viewer Start(const std::vector<std::string>& args, Session session = Session::Shared) {
    const char* exe = std::getenv("GLIMMARK_EXECUTABLE");
    EXPECT_NE(exe, nullptr);
    Viewer v;
    v.out = home_.parent_path() / ("glimmark" + std::to_string(started_.size()) + ".out");
    std::vector<std::string> sh = {"-c", "out=$1; shift; exec \"$@\" > \"$out\" 2>&1", "sh", v.out.string()};
    if (session == Session::Own) sh.push_back("setsid");
    sh.push_back(exe);
    sh.insert(sh.end(), args.begin(), args.end());
    v.pid = vb::Launch("/bin/sh", sh);
    started_.push_back(v);
    return v;
  }
  static bool WaitFor(const Viewer& v, const std::string& text, int seconds = 30) {
    for (int i = 0; i < seconds * 20; ++i) {
      if (Has(v.Output(), text)) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
  static bool WaitEnd(const Viewer& v, int seconds = 20) {
    for (int i = 0; i < seconds * 20; ++i) {
      if (v.Ended()) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

  fs::path home_;
  std::vector<Viewer> started_;
};

TEST_F(GlimmarkProcessTest, ASecondViewerReplacesTheFirstWhichClosesAsByExit) {
  Viewer first = Start({"5"});
  ASSERT_TRUE(WaitFor(first, "RUNNING")) << first.Output();
  EXPECT_TRUE(Has(first.Output(), "LOG 5\n"));
  EXPECT_FALSE(fs::exists(home_ / "Glimmark3D" / "Glimmark3D.ini"));

  Viewer second = Start({"6", "1"});
  ASSERT_TRUE(WaitFor(second, "RUNNING")) << second.Output();
  // By the time the second runs, the first has closed through its normal close: its settings are
  // written, and it let the lock go only after that.
  ASSERT_TRUE(WaitEnd(first)) << first.Output();
  EXPECT_TRUE(Has(first.Output(), "ENDED")) << first.Output();
  EXPECT_TRUE(fs::exists(home_ / "Glimmark3D" / "Glimmark3D.ini"));
  EXPECT_TRUE(fs::exists(home_ / "Glimmark3D" / "DuctMaterial10.bmp"));
  const std::string out = second.Output();
  EXPECT_TRUE(Has(out, "LOG 6\nLOG 1\nLOG BF : ")) << out;
  EXPECT_TRUE(Has(out, "LOG File not : Open Data Base ( " + (home_ / "3DData.mdb").string() + " )")) << out;
  EXPECT_FALSE(second.Ended());

  ASSERT_TRUE(vb::SendLocalMessage(Lock(), "close"));
  ASSERT_TRUE(WaitEnd(second));
  EXPECT_TRUE(Has(second.Output(), "ENDED"));
}

TEST_F(GlimmarkProcessTest, AStoppedViewerIsEndedAfterTheWaitAndTheNewOneTakesOver) {
  Viewer first = Start({"5"}, Session::Own);
  ASSERT_TRUE(WaitFor(first, "RUNNING")) << first.Output();
  EXPECT_TRUE(Has(first.Output(), "RUNNING " + std::to_string(first.pid) + "\n"));  // the id the new one ends
  ASSERT_EQ(kill(first.pid, SIGSTOP), 0);
  const auto start = std::chrono::steady_clock::now();
  Viewer second = Start({"6"});
  ASSERT_TRUE(WaitFor(second, "RUNNING", 40)) << second.Output();
  // Ten seconds for the close request, then the old viewer is ended by its process id. An earlier
  // takeover means the old viewer let its lock go: its output tells whether it closed by itself (ENDED,
  // so something resumed it) or went without a word (something else ended it).
  EXPECT_GE(std::chrono::steady_clock::now() - start, 10s) << "old viewer:\n"
                                                           << first.Output() << "new viewer:\n"
                                                           << second.Output();
  EXPECT_TRUE(Has(second.Output(), "LOG Kill : Glimmark ( " + std::to_string(first.pid) + " )")) << second.Output();
  ASSERT_TRUE(WaitEnd(first));
  EXPECT_FALSE(Has(first.Output(), "ENDED"));  // it never got to close
  EXPECT_FALSE(second.Ended());
}

}  // namespace
