#include "kill_tests/kill_points.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stddef.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/text/error.h"

namespace helmcam::kill {
namespace {

// The calls that can change a file; an open among them only where its flags write (Changes_Files).
constexpr std::array<long, 25> kFileCalls{
    SYS_write,    SYS_pwrite64, SYS_writev,  SYS_pwritev, SYS_pwritev2,  SYS_sendfile, SYS_copy_file_range,
    SYS_rename,   SYS_renameat, SYS_renameat2, SYS_unlink, SYS_unlinkat, SYS_truncate, SYS_ftruncate,
    SYS_fallocate, SYS_mkdir,   SYS_mkdirat, SYS_rmdir,   SYS_creat,     SYS_link,     SYS_linkat,
    SYS_symlink,  SYS_symlinkat, SYS_open,   SYS_openat};

bool Changes_Files(long nr, const std::uint64_t* args) {
  const auto flags = [&](int i) { return static_cast<long>(args[i]); };
  if (nr == SYS_open) return (flags(1) & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
  if (nr == SYS_openat) return (flags(2) & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
  for (const long call : kFileCalls)
    if (call == nr) return true;
  return false;
}

// In the child, before the work: the kernel stops the work for its tracer at the calls that can change a
// file and at no other, so the tracer is woken only where it counts (not twice at every read and poll).
// The filter holds for every thread and process the work starts, across exec too.
void Stop_At_File_Calls() {
  std::vector<sock_filter> filter{
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRACE),  // another call table: the tracer sorts it out
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  for (const long call : kFileCalls) {
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(call), 0, 1));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRACE));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
    ::_exit(3);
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
    Stop_At_File_Calls();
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
           PTRACE_O_TRACESECCOMP | PTRACE_O_EXITKILL | PTRACE_O_TRACECLONE | PTRACE_O_TRACEFORK |
               PTRACE_O_TRACEVFORK | PTRACE_O_TRACEEXEC);
  std::set<pid_t> traced{pid};
  // New threads and processes stop once with SIGSTOP as they are attached: that stop is the tracer's.
  std::set<pid_t> starting;
  std::set<pid_t> seen{pid};
  ::ptrace(PTRACE_CONT, pid, nullptr, nullptr);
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
    if (event == PTRACE_EVENT_SECCOMP) {
      // A call the filter stops at, before it runs.
      __ptrace_syscall_info call{};
      ::ptrace(PTRACE_GET_SYSCALL_INFO, who, reinterpret_cast<void*>(sizeof call), &call);  // NOLINT(performance-no-int-to-ptr)
      if (call.op == PTRACE_SYSCALL_INFO_SECCOMP && call.arch == AUDIT_ARCH_X86_64 &&
          Changes_Files(static_cast<long>(call.seccomp.nr), call.seccomp.args)) {
        ++run.Calls;
        if (run.Calls == kill_at) {
          --run.Calls;  // this one never ran
          run.Traced = static_cast<int>(seen.size());
          Kill_All(traced);
          return run;
        }
      }
    } else if (event != 0) {
      // A clone, fork or vfork of a traced one (the new one is traced already and stops on its own), or an
      // exec.
      unsigned long born = 0;
      ::ptrace(PTRACE_GETEVENTMSG, who, nullptr, &born);
      const auto child = static_cast<pid_t>(born);
      if (seen.insert(child).second) starting.insert(child);
      traced.insert(child);
    } else if (stop == SIGSTOP && starting.erase(who) > 0) {
      // the attach stop of a new thread or process: not passed on
    } else {
      signal = stop;  // a signal of the work's own goes on to it
    }
    // ptrace takes the signal to pass on, as it takes the size above, in its pointer argument.
    ::ptrace(PTRACE_CONT, who, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));  // NOLINT(performance-no-int-to-ptr)
  }
}

}  // namespace helmcam::kill
