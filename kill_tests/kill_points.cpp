#include "kill_tests/kill_points.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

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
      return true;
    case SYS_open:
      return (flags(1) & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    case SYS_openat:
      return (flags(2) & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    default:
      return false;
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
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int signal = 0;
  for (;;) {
    // ptrace takes the signal to pass on, as it takes the size below, in its pointer argument.
    ::ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));  // NOLINT(performance-no-int-to-ptr)
    signal = 0;
    if (::waitpid(pid, &status, 0) < 0) throw helmcam::Error("lost the traced child");
    if (WIFEXITED(status)) {
      if (WEXITSTATUS(status) != 0) throw helmcam::Error("the work failed in the child");
      run.Finished = true;
      return run;
    }
    if (WIFSIGNALED(status)) throw helmcam::Error("the child died of a signal of its own");
    if (!WIFSTOPPED(status)) continue;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      signal = WSTOPSIG(status);  // a signal of the child's own goes on to it
      continue;
    }
    __ptrace_syscall_info call{};
    ::ptrace(PTRACE_GET_SYSCALL_INFO, pid, reinterpret_cast<void*>(sizeof call), &call);  // NOLINT(performance-no-int-to-ptr)
    if (call.op == PTRACE_SYSCALL_INFO_ENTRY) {
      if (Changes_Files(call)) {
        ++run.Calls;
        if (run.Calls == kill_at) {
          --run.Calls;  // this one never ran
          ::kill(pid, SIGKILL);
          ::waitpid(pid, &status, 0);
          return run;
        }
      }
    }
  }
}

}  // namespace helmcam::kill
