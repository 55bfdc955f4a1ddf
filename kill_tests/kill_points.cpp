#include "kill_tests/kill_points.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "platform/text/error.h"

namespace helmcam::kill {
namespace {

bool Changes_Files(const __ptrace_syscall_info& call) {
  const auto flags = [&](int i) { return static_cast<long>(call.entry.args[i]); };
  switch (call.entry.nr) {
    case SYS_write:
    case SYS_pwrite64:
    case SYS_writev:
    case SYS_pwritev:
    case SYS_pwritev2:
    case SYS_sendfile:
    case SYS_copy_file_range:
    case SYS_rename:
    case SYS_renameat:
    case SYS_renameat2:
    case SYS_unlink:
    case SYS_unlinkat:
    case SYS_truncate:
    case SYS_ftruncate:
    case SYS_fallocate:
    case SYS_mkdir:
    case SYS_mkdirat:
    case SYS_rmdir:
    case SYS_creat:
    case SYS_link:
    case SYS_linkat:
    case SYS_symlink:
    case SYS_symlinkat:
      return true;
    case SYS_open:
      return (flags(1) & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    case SYS_openat:
      return (flags(2) & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    default:
      return false;
  }
}

// Waits for the next event of a traced thread or process; -1 only when none is left to wait for.
pid_t Wait_Any(int& status) {
  for (;;) {
    const pid_t who = ::waitpid(-1, &status, __WALL);
    if (who >= 0 || errno != EINTR) return who;
  }
}

// Every traced thread and process killed and reaped.
void Kill_All(std::set<pid_t>& traced) {
  for (const pid_t t : traced) ::kill(t, SIGKILL);
  while (!traced.empty()) {
    int status = 0;
    const pid_t who = Wait_Any(status);
    if (who < 0) break;
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      traced.erase(who);
    } else if (WIFSTOPPED(status)) {
      traced.insert(who);  // one that was starting just now: it dies with the signal it is sent
      ::kill(who, SIGKILL);
      ::ptrace(PTRACE_CONT, who, nullptr, nullptr);
    }
  }
}

}  // namespace

Killed_Run Run_Killed_At(int kill_at, const std::function<void()>& work) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) throw helmcam::Error("fork failed");
  if (pid == 0) {
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    int code = 0;
    try {
      work();
    } catch (...) {  // the copy ends here whatever stopped it, never in the caller's frames
      code = 2;
    }
    ::_exit(code);
  }
  Killed_Run run;
  int status = 0;
  ::waitpid(pid, &status, 0);  // the child's own stop
  // Threads it starts and processes it forks are traced from their first instruction on.
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr,
           PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACECLONE | PTRACE_O_TRACEFORK | PTRACE_O_TRACEVFORK |
               PTRACE_O_TRACEEXEC);
  std::set<pid_t> traced{pid};
  // New threads and processes stop once with SIGSTOP as they are attached: that stop is the tracer's.
  std::set<pid_t> starting;
  std::set<pid_t> seen{pid};
  ::ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr);
  for (;;) {
    const pid_t who = Wait_Any(status);
    if (who < 0) throw helmcam::Error("lost the traced child");
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      traced.erase(who);
      if (who != pid) continue;
      run.Traced = static_cast<int>(seen.size());
      Kill_All(traced);
      if (WIFSIGNALED(status)) throw helmcam::Error("the child died of a signal of its own");
      if (WEXITSTATUS(status) != 0) throw helmcam::Error("the work failed in the child");
      run.Finished = true;
      return run;
    }
    if (!WIFSTOPPED(status)) continue;
    if (seen.insert(who).second) starting.insert(who);
    traced.insert(who);
    const int stop = WSTOPSIG(status);
    const int event = status >> 16;
    int signal = 0;
    if (event != 0) {
      // A clone, fork or vfork of a traced one (the new one is traced already and stops on its own), or an
      // exec.
      unsigned long born = 0;
      ::ptrace(PTRACE_GETEVENTMSG, who, nullptr, &born);
      const auto child = static_cast<pid_t>(born);
      if (seen.insert(child).second) starting.insert(child);
      traced.insert(child);
    } else if (stop == (SIGTRAP | 0x80)) {
      __ptrace_syscall_info call{};
      ::ptrace(PTRACE_GET_SYSCALL_INFO, who, reinterpret_cast<void*>(sizeof call), &call);  // NOLINT(performance-no-int-to-ptr)
      if (call.op == PTRACE_SYSCALL_INFO_ENTRY && Changes_Files(call)) {
        ++run.Calls;
        if (run.Calls == kill_at) {
          --run.Calls;  // this one never ran
          run.Traced = static_cast<int>(seen.size());
          Kill_All(traced);
          return run;
        }
      }
    } else if (stop == SIGSTOP && starting.erase(who) > 0) {
      // the attach stop of a new thread or process: not passed on
    } else {
      signal = stop;  // a signal of the work's own goes on to it
    }
    // ptrace takes the signal to pass on, as it takes the size above, in its pointer argument.
    ::ptrace(PTRACE_SYSCALL, who, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));  // NOLINT(performance-no-int-to-ptr)
  }
}

}  // namespace helmcam::kill
